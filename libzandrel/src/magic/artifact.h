#pragma once
// Artifacts: the table of the 33 named objects, the game's record of which exist and which the
// hero has identified, their creation, names and prices (artifact.cpp); what they do when
// handled, worn, carried or hit with (artifact_touch.cpp, artifact_hit.cpp); and their invoked
// powers (artifact_invoke.cpp).

#include <cstdint>

#include "obj_types.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"
#include "you.h"
#include "zandrel_types.h"

struct level;
struct monst;
struct obj;
enum rng : int;

// Power bits of artifact::spfx (wielded or worn) and artifact::cspfx (carried).
inline constexpr uint32_t SPFX_NOGEN = 0x1;       // never made at random
inline constexpr uint32_t SPFX_RESTR = 0x2;       // no naming into it; needs the right hands
inline constexpr uint32_t SPFX_INTEL = 0x4;       // self-willed
inline constexpr uint32_t SPFX_SPEAK = 0x8;       // whispers rumours
inline constexpr uint32_t SPFX_SEARCH = 0x10;     // helps searching while wielded
inline constexpr uint32_t SPFX_WARN = 0x20;       // warning (of mtype when it is set)
inline constexpr uint32_t SPFX_ATTK = 0x40;       // a special attack
inline constexpr uint32_t SPFX_DEFN = 0x80;       // a defence entry
inline constexpr uint32_t SPFX_DRLI = 0x100;      // drains life
inline constexpr uint32_t SPFX_SEARCHING = 0x200; // the searching property
inline constexpr uint32_t SPFX_BEHEAD = 0x400;    // beheads or cuts in half
inline constexpr uint32_t SPFX_HALRES = 0x800;    // hallucination resistance
inline constexpr uint32_t SPFX_ESP = 0x1000;      // telepathy
inline constexpr uint32_t SPFX_STLTH = 0x2000;    // stealth
inline constexpr uint32_t SPFX_REGEN = 0x4000;    // regeneration
inline constexpr uint32_t SPFX_EREGEN = 0x8000;   // energy regeneration
inline constexpr uint32_t SPFX_HSPDAM = 0x10000;  // half spell damage
inline constexpr uint32_t SPFX_HPHDAM = 0x20000;  // half physical damage
inline constexpr uint32_t SPFX_TCTRL = 0x40000;   // teleport control
inline constexpr uint32_t SPFX_LUCK = 0x80000;    // counts as a luckstone
inline constexpr uint32_t SPFX_DMONS = 0x100000;  // bonus against the species mtype
inline constexpr uint32_t SPFX_DCLAS = 0x200000;  // bonus against the class mtype
inline constexpr uint32_t SPFX_DFLAG1 = 0x400000; // bonus against mflags1 bits mtype
inline constexpr uint32_t SPFX_DFLAG2 = 0x800000; // bonus against mflags2 bits mtype
inline constexpr uint32_t SPFX_DALIGN = 0x1000000; // bonus against another alignment
inline constexpr uint32_t SPFX_XRAY = 0x2000000;
inline constexpr uint32_t SPFX_REFLECT = 0x4000000;
inline constexpr uint32_t SPFX_STORM = 0x8000000;
inline constexpr uint32_t SPFX_FREEACT = 0x10000000;
inline constexpr uint32_t SPFX_DBONUS = 0x1f00000;  // every damage-bonus bit

// The artifact-only defence codes: speed and fast digging.
inline constexpr uint8_t AdArtSpeed = 60;
inline constexpr uint8_t AdArtDigging = 61;

// The one-shot invoked powers; an inv_prop below 'G' is a toggled property number.
enum artifact_power : uint8_t {
    TAMING = 'G', HEALING, ENERGY_BOOST, UNTRAP, CHARGE_OBJ, LEV_TELE, CREATE_PORTAL,
    ENLIGHTENING, CREATE_AMMO, REMOVE_CURSES,
};

struct artifact {
    const char *name;
    int32_t cost;     // 0: 100 times the base type's price
    uint32_t spfx;    // SPFX_ bits while wielded or worn
    uint32_t cspfx;   // SPFX_ bits while carried
    uint32_t mtype;   // the target of the damage bonus or warning
    attack attk;      // special attack: damage type, to-hit die, damage die
    attack defn;      // defended damage type while wielded or worn
    attack cary;      // protected damage type while carried
    aligntyp alignment;
    uint8_t inv_prop;
    int16_t role;     // species number of the role it belongs to, NON_PM for none
    int16_t race;
    int16_t otyp;     // base object type; 0 in the two empty rows
};

// Rows 0 and 34 are empty; an artifact's number is its row.
inline constexpr int num_artifacts = 33;
inline constexpr int artifact_rows = num_artifacts + 2;
inline constexpr int16_t ART_EXCALIBUR = 1, ART_STORMBRINGER = 2, ART_STING = 7, ART_MAGICBANE = 8,
                         ART_TROLLSBANE = 18, ART_VORPAL_BLADE = 19, ART_EYES_OF_THE_OVERWORLD = 27,
                         ART_TSURUGI_OF_MURAMASA = 30;

// The read-only table (artifact_table.cpp).
extern const artifact const_artilist[artifact_rows];

// ---- Table and state (artifact.cpp)

// The game's working copy of the table, made at start-up and adjusted to the hero.
void init_artilist();
// A new game: nothing exists, nothing is known, the table fits the hero.
void init_artifacts();
// Gives the hero's role its artifacts' alignment and the quest artifact; frees Excalibur for
// non-Knights.
void hack_artifacts();
// save_artifacts and restore_artifacts (save.h) write and read the record; a damaged one
// ends through the damaged-record panic.

// The row of the object's artifact, or null for an ordinary object.
const artifact *get_artifact(const obj *otmp);
// The name of artifact 1..33, else "".
const char *artiname(int artinum);
// With alignment A_NONE and an object: makes it a random artifact of its own type that does
// not exist yet (or returns it unchanged). Otherwise makes a new artifact suitable for the
// alignment on lev, the hero's role first; null when none is left. One draw on stream.
obj *mk_artifact(struct level *lev, obj *otmp, aligntyp alignment, enum rng stream);
// The artifact's name as the table writes it and its base type in *otyp, or null.
const char *artifact_name(const char *name, int16_t *otyp);
bool exist_artifact(int otyp, const char *name);
// Records that the artifact of the object's type and exactly this name exists (mod) or not,
// and makes the object that artifact or an ordinary object.
void mark_artifact_extant(obj *otmp, const char *name, bool mod);
int nartifact_exist();
// Whether the player may not give the object this name.
bool restrict_name(const obj *otmp, const char *name);
// The alignment of the object's artifact; A_NONE for an ordinary object.
aligntyp artifact_alignment(const obj *otmp);
void discover_artifact(int artinum);
bool undiscovered_artifact(int artinum);
// Appends the known artifacts to the menu; the number of lines added.
int disp_artifact_discoveries(zd_menulist *menu);
int arti_cost(const obj *otmp);

// ---- Touch, bonuses and carried powers (artifact_touch.cpp)

// Set by spec_dbon: whether the special damage applied to its last target.
extern bool spec_dbon_applies;

// Whether the artifact's special damage reaches mon (youmonst for the hero); a magic or stun
// attack on a monster draws for its magic resistance.
bool spec_applies(const artifact *weap, const monst *mon);
// The to-hit bonus, and the damage bonus on a base of tmp (a damage die of 0 doubles it).
int spec_abon(const obj *otmp, const monst *mon);
int spec_dbon(const obj *otmp, const monst *mon, int tmp);
// 1 when mon (youmonst for the hero) may handle the object; a wrong hero may be blasted.
int touch_artifact(obj *otmp, const monst *mon);
// Whether the hero may keep holding the inventory object; when not, it is taken off and,
// with loseit, dropped (*objp becomes null).
int retouch_object(obj **objp, bool loseit);
// Whether the artifact guards against the damage type wielded or worn, or merely carried.
bool defends(int adtyp, const obj *otmp);
bool protects(int adtyp, const obj *otmp);
// The slot and reason bits by which the object grants the property (0: it does not).
uint32_t item_provides_extrinsic(const obj *otmp, int property, int32_t *warntype);
// Whether the object grants no property at all: neither worn nor wielded, no artifact, and not
// the Amulet, which gives clairvoyance merely carried. Most of what a creature carries is so.
inline bool grants_no_extrinsic(const obj *otmp)
{
    return !otmp->owornmask && !otmp->oartifact && otmp->otyp != AMULET_OF_ZADUZI;
}
// Whether the object's type gives the property when worn or wielded.
inline bool type_grants(const obj *otmp, int property)
{
    return (objects[otmp->otyp].oc_oprop == property && property != WARN_OF_MON) ||
           (otmp->otyp == ALCHEMY_SMOCK && property == ACID_RES);
}
inline bool amulet_gives_sight(const obj *otmp, int property)
{
    return otmp->otyp == AMULET_OF_ZADUZI && property == CLAIRVOYANT;
}
// Whether item_provides_extrinsic may find the property on the object at all. Inline, since
// every property question asks it of each thing the creature carries.
inline bool may_provide_extrinsic(const obj *otmp, int property)
{
    return property && !grants_no_extrinsic(otmp) &&
           (otmp->oartifact || type_grants(otmp, property) || amulet_gives_sight(otmp, property));
}
bool confers_luck(const obj *otmp);
bool arti_reflects(const obj *otmp);
bool shade_glare(const obj *otmp);
bool spec_ability(const obj *otmp, unsigned abilities);

// ---- Special hits (artifact_hit.cpp)

// The special effect of the artifact otmp in magr's hands (null: a missile with no thrower)
// hitting mdef; may change *dmgptr. True when a message was given.
bool artifact_hit(monst *magr, monst *mdef, obj *otmp, int *dmgptr, int dieroll);

// ---- Invoking (artifact_invoke.cpp)

// The "invoke" command: invokes an artifact, breaks a wand, rubs a lamp; 1 when time passed.
int doinvoke(const zd_cmd_arg *arg);
// The artifact's invoked power, or its refusal while it rests; 0 when no time passed.
int arti_invoke(obj *otmp);
// Turns an invoked toggled power off as the artifact leaves use.
void uninvoke_artifact(obj *otmp);
// Whether the object is the artifact that sheds light.
bool artifact_light(const obj *otmp);
// A speaking artifact whispers a rumour, true when blessed and false when cursed.
void arti_speak(obj *otmp);
bool artifact_has_invprop(const obj *otmp, uint8_t inv_prop);
