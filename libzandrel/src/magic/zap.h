#pragma once
// Wands and directional magic: the zap command and wand levels, beams and their effects on
// monsters and objects, rays, the elemental destruction of carried items, ice blocks and
// wishes.

#include <cstdint>

#include "zandrel_types.h"

struct obj;
struct monst;
struct level;

// ---- The zap command and wand levels
// The "zap" command: 0 when no time passed (nothing chosen), 1 otherwise.
int dozap(const zd_cmd_arg *arg);
// Uses one charge: 1 if the wand may be zapped now, 0 when it is empty.
int zappable(obj *wand);
// 1 exactly when the wand's last charge could still be wrested (spe 0).
int wrestable(const obj *wand);
// The power level 0..5 of the wand in the hands of user (youmonst or a monster).
int getwandlevel(const monst *user, const obj *wand);
// The wand explodes in the hero's hands.
void backfire(obj *wand);
// A zapped wand or cast directional spell in the direction (dz > 0 down, dz < 0 up).
void weffects(obj *wand, int dx, int dy, int dz);
// A non-directional wand or spell.
void zapnodir(obj *wand);
// A wand or spell aimed at the hero; the hit points the caller must take with losehp.
int zapyourself(obj *wand, bool ordinary);
// A flash of light blinds the hero for turns unless she resists blinding.
void blinding_flash(int32_t turns);

// ---- Beams
// The kind of a beam_hit walk.
enum beam_kind : int {
    beam_zapped = 0,
    beam_thrown = 1,
    beam_kicked = 2,
    beam_flash = 3,
    beam_gaze = 4,
};
using beam_monster_fn = int (*)(monst *user, monst *target, obj *otmp);
using beam_object_fn = int (*)(obj *hit, obj *otmp);
// Walks a beam from the hero's square; the monster that stops a physical beam, or null.
// *obj_destroyed (when given) tells whether the object is gone: broken on the way, or, when
// kicked, fallen off the level.
monst *beam_hit(int ddx, int ddy, int range, int weapon, beam_monster_fn fhitm,
                beam_object_fn fhito, obj *otmp, bool *obj_destroyed);
// The wand or spell otmp, used by user, on mtmp (a monster or youmonst); always 0.
int bhitm(monst *user, monst *mtmp, obj *otmp);
// Shows a monster's status and inventory.
void probe_monster(monst *mtmp);
// Cancels the creature after its resistance roll; 1 if it took effect.
int cancel_monst(monst *mdef, obj *otmp, monst *magr, bool allow_cancel_kill, bool self_cancel);
// fhito with the zapped object on every object of (tx, ty); how many were affected.
int bhitpile(obj *otmp, beam_object_fn fhito, int tx, int ty);
// The wand or spell otmp on the object hit; non-zero when something happened.
int bhito(obj *hit, obj *otmp);
// Whether the object resists: ochance per cent, achance for an artifact; the few
// indestructible objects always resist.
bool obj_resists(const obj *otmp, int ochance, int achance);
// Objects that never polymorph.
bool poly_proof(const obj *otmp);
// The object becomes one of type id (0: a random one of its class); the new object, or null
// when it was worn and could not be worn again.
obj *poly_obj(obj *otmp, int id);
// Cancellation and draining of an item's magic; drain_item tells whether it lost a point.
void cancel_item(obj *otmp);
bool drain_item(obj *otmp);
// The object becomes a pile of 7..66 rocks where it lies.
void fracture_rock(obj *otmp);
// A statue breaks, spilling its contents; false when a statue trap woke it instead.
bool break_statue(obj *otmp);
// Revives the corpses and eggs the creature (or youmonst) carries; how many came back.
int unturn_dead(monst *mon);
// Every candle the hero carries catches fire.
void set_candles_afire();

// ---- Rays
// A ray of type (0..9 the hero's wand, 10..19 spell, 20..29 breath, negative a monster's)
// with nd damage dice from (sx, sy) in the direction (dx, dy); raylevel is the wand level.
void buzz(int type, int nd, int sx, int sy, int dx, int dy, int raylevel = 0);
// Whether a ray hits a target of armour class ac; spell_otyp is the spell's book or 0.
int zap_hit_check(int ac, int spell_otyp);
// The resistance roll of a monster against magic of class oclass (0 for spells); applies
// damage, halved when it resisted, and kills the monster when it drops to 0 hit points.
bool resist(monst *mtmp, char oclass, int damage, int domsg);
// The hit and miss messages of a ray or missile called str; magr sets the channel.
void hit(const char *str, monst *mtmp, const char *force, monst *magr);
void miss(const char *str, monst *mtmp, monst *magr);
// "?" below 0, "!" above 4, "." otherwise.
const char *exclam(int force);
int spell_damage_bonus();
// A ray of type over the terrain, objects and ice-bound monster of (x, y); the change to the
// ray's range. *shopdamage is set when a shop door was destroyed by the hero's ray.
int zap_over_floor(int x, int y, int type, bool *shopdamage);
// Scrolls and spellbooks on the square burn; how many pieces burned.
int burn_floor_paper(struct level *lev, int x, int y, bool give_feedback, bool u_caused);

// ---- Item destruction by fire (kind 2), cold (3) and electricity (6)
// Items of class osym in the hero's pack; how many units were destroyed.
int destroy_item(int osym, int dmgtyp);
// The same for a monster's pack (the hero's for youmonst, then 0); how many stacks count.
int destroy_mitem(monst *mtmp, int osym, int dmgtyp);

// ---- Ice blocks
void remove_iceblock(int x, int y, const char *message);
void weaken_iceblock(int x, int y);
void strengthen_iceblock(int x, int y);
void poly_iceblock(int x, int y);
// Ice terrain at (x, y) of lev turns back into what lay beneath it.
void melt_ice(struct level *lev, int x, int y);

// ---- Wishes
// One wish of the given quality: asks, parses, records and hands over the object.
void makewish(int wishquality);
