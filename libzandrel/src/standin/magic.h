#pragma once
// Stand-ins for artifacts.

#include <cstdint>

#include "zandrel_types.h"

void init_artilist();
void init_artifacts();

// Command handlers of magic; until they land each takes no time and does nothing.
int docast(const zd_cmd_arg *arg);
int dodip(const zd_cmd_arg *arg);
int dodrink(const zd_cmd_arg *arg);
int doinvoke(const zd_cmd_arg *arg);
int dopray(const zd_cmd_arg *arg);
int doread(const zd_cmd_arg *arg);
int dosacrifice(const zd_cmd_arg *arg);
int doturn(const zd_cmd_arg *arg);
int dovspell(const zd_cmd_arg *arg);
int dozap(const zd_cmd_arg *arg);

// ---- What the turn loop and the debug commands use of magic
void make_sick(int32_t xtime, const char *cause, bool talk, int type);
void age_spells();
void prayer_done();
void makewish(int wishquality);
// Creates the monsters the argument describes; whether any was made.
bool create_particular(const zd_cmd_arg *arg);
void do_level_genocide();
// Set the timeout of a trouble (0 ends it), with its message when talk is set.
void make_vomiting(int32_t xtime, bool talk);
void make_hallucinated(int32_t xtime, bool talk);
void make_stunned(int32_t xtime, bool talk);
void make_confused(int32_t xtime, bool talk);
void make_blinded(int32_t xtime, bool talk);

// ---- Artifacts as object creation and names use them
struct obj;
struct level;
enum rng : int;
// Turns the object into a random artifact of its type that does not exist yet; returns it
// (possibly moved), or the object unchanged when none fits.
obj *mk_artifact(struct level *lev, obj *otmp, int8_t alignment, enum rng stream);
// A luckstone, or an artifact that gives luck.
bool confers_luck(const obj *otmp);
// Whether artifact number art is not yet in the discovered-artifacts list.
bool undiscovered_artifact(int art);
// Appends the discovered artifacts to the menu; their number.
int disp_artifact_discoveries(zd_menulist *menu);

struct obj;
struct monst;
// Brings the corpse back to life; the monster, or null when it stays dead. The stand-in makes
// a plain monster of the corpse's species where the corpse (or whoever holds it) is, and uses
// the corpse up.
monst *revive(obj *corpse);

struct coord;
// Rebuilds the monster whose traits the object stores at *cc; null when none could be made.
// The stand-in makes a fresh monster of the stored species there, as peaceful as it was.
monst *montraits(obj *item, coord *cc);

// The name of artifact number artinum; "" until the artifact table lands.
const char *artiname(int artinum);

// Whether the object is an artifact that defends its wielder against damage kind adtyp, and
// whether it protects its carrier against it; no artifact does until the table lands.
bool defends(int adtyp, const obj *otmp);
bool protects(int adtyp, const obj *otmp);

// Whether the object is the artifact that gives light; none until the artifact table lands.
bool artifact_light(const obj *otmp);

// ---- What worn and carried items grant, as the equipment slots ask
// The reasons for which the object grants the property: the type's own property through the
// slots that count for its class; no artifact power until the artifact table lands.
uint32_t item_provides_extrinsic(const obj *otmp, int property, int32_t *warntype);
// Switches an artifact's invoked power off; no artifact has one until the table lands.
void uninvoke_artifact(obj *otmp);
// Recomputes the hero's supernatural abilities; none exists until the spell list lands.
void update_supernatural_abilities();
// Ends the hero's punishment; no ball and chain exist until punishment lands.
void unpunish();
// Whether the object can be recharged: wands, rings and tools that carry charges.
bool is_chargeable(const obj *otmp);

// ---- What the thunderstorms use of rays
// A ray of the given type and dice from (sx, sy) in the direction (dx, dy); the stand-in sends none.
void buzz(int type, int nd, int sx, int sy, int dx, int dy);

// ---- What monsters use of artifacts
// Whether the creature may handle the object; every creature may until artifacts land.
bool touch_artifact(obj *otmp, const monst *mon);

// ---- What weapon hits call of artifacts, rays and potions.
struct monst;
// An artifact's to-hit bonus against mon; the stand-in gives none.
int spec_abon(const obj *otmp, const monst *mon);
// An artifact's damage bonus against mon out of tmp; the stand-in gives none.
int spec_dbon(const obj *otmp, const monst *mon, int tmp);
// Whether the object can hurt a shade (silver and a few artifacts).
bool shade_glare(const obj *otmp);
// An artifact's special hit; whether it did something special. The stand-in never does.
bool artifact_hit(monst *magr, monst *mdef, obj *otmp, int *dmgptr, int dieroll);
// "!" for heavy damage, "." otherwise.
const char *exclam(int force);
// The hit message of a missile: "The <str> hits <mon><force>".
void hit(const char *str, monst *mdef, const char *force, monst *magr);
// Whether the object resists destruction (ochance% for an ordinary object, achance% for an
// artifact); the stand-in draws the ordinary chance.
bool obj_resists(const obj *otmp, int ochance, int achance);
// A potion shatters on the monster; the stand-in just frees it.
void potionhit(monst *mon, obj *potion, monst *magr);

// ---- What detection uses of magic and artifacts
// Tells the player that the item did nothing visible: text (msgc_hint), or the strange-feeling
// line when text is null or the beginner option is set; then the item is used up.
void strange_feeling(obj *otmp, const char *text);
// Whether the object is an artifact with one of the abilities; none is until artifacts land.
bool spec_ability(const obj *otmp, unsigned abilities);
inline constexpr unsigned SPFX_SEARCH = 0x10;

// ---- What traps and erosion use of elemental item destruction
// Objects of the class in the hero's (or mon's) inventory suffer the damage kind; the number
// destroyed. The stand-ins destroy none.
int destroy_item(int oclass, int dmgtyp);
int destroy_mitem(struct monst *mon, int oclass, int dmgtyp);
// ---- What the score uses of artifacts
// The object's base price; until the artifact table lands, its type's price.
int arti_cost(const struct obj *otmp);

// ---- What the wish parser uses of artifacts
// The artifact named name (any case, leading "the " optional) and its base type in *otyp,
// or null; none until the artifact table lands.
const char *artifact_name(const char *name, int16_t *otyp);
// How many artifacts exist in the game.
int nartifact_exist();
// Marks the artifact as existing or not; clearing also clears the object's artifact number.
void mark_artifact_extant(obj *otmp, bool exists);
// Splits the creature (the hero for youmonst) in two; the copy, or null. The stand-in makes
// none.
struct monst *split_mon(struct monst *mon, struct monst *other);
// Scrolls and spellbooks on the square burn; how many. The stand-in burns none.
int burn_floor_paper(int x, int y, bool give_feedback, bool u_caused);
// The ice at (x, y) melts; the stand-in makes it a pool with no further effect.
void melt_ice(int x, int y);
// The effect of reading an uncursed scroll of remove curse; the stand-in does nothing.
void remove_curse_effect();
// The alignment of the object's artifact; A_NONE until the artifact table lands.
int8_t artifact_alignment(const obj *otmp);
// Candles catch fire; the stand-in lights none.
void set_candles_afire();
// An object loses its enchantment; whether it did. The stand-in drains nothing.
bool drain_item(obj *otmp);
// The hero must touch the object again after a change; the stand-in lets it be.
void retouch_object(obj **objp, bool loseit);

// ---- What wielding uses of artifacts
// A speaking artifact speaks when wielded; the stand-in has none that speaks.
void arti_speak(obj *otmp);
// Whether the artifact's name refuses an enchantment; the stand-in: never.
bool restrict_name(const obj *otmp, const char *name);
// ---- What the quest texts use of the gods
// "goddess" when the hero's role's god of that alignment is female, else "god".
const char *align_gtitle(int8_t alignment);
// ---- What the "teleport" command uses of spells
// Whether the supernatural ability (a negative spell id) is in the hero's spell list.
bool supernatural_ability_available(int ability);
// Casts the spell of the slot; the stand-in casts nothing and takes no time.
int spelleffects(int spell, bool atme, const zd_cmd_arg *arg);

// Whether the artifact of this type and name already exists in this game; none does until
// the artifact table lands.
bool exist_artifact(int otyp, const char *name);
