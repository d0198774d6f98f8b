// Species and creature predicates: attacks, resistances, body shape and movement words,
// gender, identity. Name lookup and the growth table are in mondata_names.cpp.

#include "mondata.h"

#include <cstring>

#include "artifact.h"
#include "checkpoint.h"
#include "gamestate.h"
#include "messages.h"
#include "mon_goal.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "shk.h"

namespace {

bool is_you(const monst *mon) { return mon == &youmonst; }

// Compares addresses, so a per-game record such as pm_leader matches no species number here.
bool is_species(const permonst *ptr, int mndx) { return ptr == &mons[mndx]; }

// The objects a creature carries: the hero's inventory for youmonst.
const obj *carried(const monst *mon) { return is_you(mon) ? invent : mon->minvent; }

// owornmask has one bit for each slot, at the position given by the slot's number.
bool worn_in(const obj *o, objslot slot) { return o->owornmask & (int32_t(1) << slot); }

const obj *worn_item(const monst *mon, objslot slot)
{
    for (const obj *o = carried(mon); o; o = o->nobj)
        if (worn_in(o, slot))
            return o;
    return nullptr;
}

// The hero's weapon is found through the worn mask in the inventory, a monster's through its own
// mw pointer; either may be null.
const obj *wielded(const monst *mon) { return is_you(mon) ? worn_item(mon, os_wep) : mon->mw; }

bool carries_type(const obj *chain, int otyp)
{
    for (const obj *o = chain; o; o = o->nobj)
        if (o->otyp == otyp)
            return true;
    return false;
}

// Any artifact in the pack counts here, worn or not, unlike wields_defence, which looks only at
// the wielded one.
bool carries_protection(const monst *mon, int adtyp)
{
    for (const obj *o = carried(mon); o; o = o->nobj)
        if (o->oartifact && protects(adtyp, o))
            return true;
    return false;
}

bool wields_defence(const monst *mon, int adtyp)
{
    const obj *weapon = wielded(mon);
    return weapon && weapon->oartifact && defends(adtyp, weapon);
}

bool slot_is(const attack &a, int aatyp, int adtyp) { return a.aatyp == aatyp && a.adtyp == adtyp; }

// The test is a plain function pointer, so only lambdas without captures can be passed.
bool any_slot(const permonst *ptr, bool (*test)(const attack &))
{
    for (const attack &a : ptr->mattk)
        if (test(a))
            return true;
    return false;
}

bool hero_blindfolded()
{
    const obj *tool = worn_item(&youmonst, os_tool);
    return tool && (tool->otyp == BLINDFOLD || tool->otyp == TOWEL);
}

bool engulfed_by(const monst *mon) { return u.uswallow && u.ustuck == mon; }

// No when a visored helmet is worn; the appearance is what the wearer shows.
bool helmet_lets_blind(const monst *mdef)
{
    for (const obj *o = carried(mdef); o; o = o->nobj) {
        if (!worn_in(o, os_armh))
            continue;
        // The description is reached through oc_descr_idx, not the object type, so the test
        // follows the appearance the type has in this game. A type without a description has a
        // null look.
        const char *look = obj_descr[size_t(objects[o->otyp].oc_descr_idx)].oc_descr;
        if (look && !std::strcmp(look, "visored helmet"))
            return false;
    }
    return true;
}

bool blinded_by_object(const monst *magr, const monst *mdef, const obj *otmp)
{
    // A pie is stopped by a blindfold or towel on the hero but not by a helmet, and is useless
    // when the hero throws it from inside an engulfer.
    if (otmp->otyp == CREAM_PIE) {
        if (is_you(mdef) && hero_blindfolded())
            return false;
        return !(is_you(magr) && u.uswallow);
    }
    if (otmp->otyp == BLINDING_VENOM && is_you(mdef)) {
        // A face already covered in cream protects the hero from venom, as does being inside the
        // attacker.
        if (hero_blindfolded() || u.ucreamed || engulfed_by(magr))
            return false;
        return helmet_lets_blind(mdef);
    }
    if (otmp->otyp == BLINDING_VENOM)
        return !(is_you(magr) && u.uswallow) && helmet_lets_blind(mdef);
    return otmp->otyp == POT_BLINDNESS;
}

}  // namespace

// Flag 0 replaces the intrinsics with those of the new species, a positive flag adds them to the
// present ones, and a negative flag leaves them alone.
void set_mon_data(monst *mon, const permonst *species, int flag)
{
    mon->data = species;
    if (flag == 0)
        mon->mintrinsics = species->mresists;
    else if (flag > 0)
        mon->mintrinsics |= species->mresists;
}

bool attacktype(const permonst *ptr, int aatyp) { return attacktype_fordmg(ptr, aatyp, -1); }

// An adtyp of -1 matches any damage type. The result points into the species' own attack table and
// is null when no slot matches.
const attack *attacktype_fordmg(const permonst *ptr, int aatyp, int adtyp)
{
    for (const attack &a : ptr->mattk)
        if (a.aatyp == aatyp && (adtyp == -1 || a.adtyp == adtyp))
            return &a;
    return nullptr;
}

bool dmgtype(const permonst *ptr, int adtyp)
{
    for (const attack &a : ptr->mattk)
        if (a.adtyp == adtyp)
            return true;
    return false;
}

bool ranged_attk(const permonst *ptr)
{
    return any_slot(ptr, [](const attack &a) {
        return a.aatyp == AtSpit || a.aatyp == AtBreath || a.aatyp == AtGaze ||
               a.aatyp == AtWeapon || a.aatyp == AtCast;
    });
}

bool sticks(const permonst *ptr)
{
    return any_slot(ptr, [](const attack &a) {
        return a.adtyp == AdSticking || a.adtyp == AdWrap || a.aatyp == AtHug;
    });
}

// An upper estimate of what hitting mdef in one full round can cost magr: the passive damage once
// for each of the attacker's active attacks.
int max_passive_dmg(const monst *mdef, const monst *magr)
{
    // Counts the attacks before the first passive slot; with every slot active the count stays at
    // max_attacks.
    int sequence = max_attacks;
    for (int i = 0; i < max_attacks; i++) {
        const uint8_t at = magr->data->mattk[i].aatyp;
        if (at == AtNone || at == AtSuicideExplode) {
            sequence = i;
            break;
        }
    }
    // Only the defender's first passive slot decides, and the loop returns at it either way.
    // Resistance is read from mintrinsics alone.
    for (const attack &a : mdef->data->mattk) {
        if (a.aatyp != AtNone && a.aatyp != AtSuicideExplode)
            continue;
        const unsigned resists = magr->mintrinsics;
        const bool hurts = a.adtyp == AdPhys || (a.adtyp == AdFire && !(resists & MR_FIRE)) ||
                           (a.adtyp == AdCold && !(resists & MR_COLD)) ||
                           (a.adtyp == AdElectricity && !(resists & MR_ELEC)) ||
                           (a.adtyp == AdAcid && !(resists & MR_ACID));
        if (!hurts)
            return 0;
        // Without a dice count the defender's level + 1 is used: level 3, damd 6 and an attacker
        // with two attacks give 4 * 6 * 2 = 48. A slot with damd 0 gives 0.
        const int dice = a.damn ? a.damn : mdef->data->mlevel + 1;
        return dice * a.damd * sequence;
    }
    return 0;
}

bool resists_drli(const monst *mon)
{
    const permonst *ptr = mon->data;
    if ((ptr->mflags2 & (FlUndead | FlWere | FlDemon)) || is_species(ptr, PM_DEATH))
        return true;
    return wields_defence(mon, AdLevelDrain);
}

bool resists_magm(const monst *mon)
{
    const permonst *ptr = mon->data;
    if (dmgtype(ptr, AdMagicMissile) || dmgtype(ptr, AdRandomBreath) ||
        is_species(ptr, PM_BABY_GRAY_DRAGON) || wields_defence(mon, AdMagicMissile))
        return true;
    // Any nonzero worn mask will do, whatever the slot; an item merely carried does not count, but
    // the artifact test below accepts it.
    for (const obj *o = carried(mon); o; o = o->nobj)
        if (o->owornmask && objects[o->otyp].oc_oprop == ANTIMAGIC)
            return true;
    return carries_protection(mon, AdMagicMissile);
}

bool resists_blnd(const monst *mon)
{
    const permonst *ptr = mon->data;
    // Being blind already counts as resistance. The hero's blindness is asked of the property
    // system, a monster's is read from its fields, where sleep and lack of eyes count too.
    if (is_you(mon)) {
        if (u_have_property(BLINDED, any_reason, false))
            return true;
    } else if (mon->mblinded || !mon->mcansee || (ptr->mflags1 & FlNoEyes) || mon->msleeping) {
        return true;
    }
    if (any_slot(ptr, [](const attack &a) {
            return slot_is(a, AtExplode, AdBlind) || slot_is(a, AtGaze, AdBlind);
        }))
        return true;
    return wields_defence(mon, AdBlind) || carries_protection(mon, AdBlind);
}

bool can_blnd(const monst *magr, const monst *mdef, int aatyp, const obj *otmp)
{
    if (mdef->data->mflags1 & FlNoEyes)
        return false;
    switch (aatyp) {
    case AtNone:
    case AtSpit:
    case AtWeapon:
        // Without an object these attack types cannot blind.
        return otmp && blinded_by_object(magr, mdef, otmp);
    case AtClaw:
        // For a hero defending, a blindfold or being inside the attacker prevents it; for a
        // monster, only being clawed by a hero who is engulfed.
        if (is_you(mdef) ? hero_blindfolded() || engulfed_by(magr) : is_you(magr) && u.uswallow)
            return false;
        return helmet_lets_blind(mdef);
    case AtTouch:
    case AtSting:
        return !magr->mcan;
    case AtEngulf:
        if (is_you(mdef))
            return !hero_blindfolded() && !u_helpless(hm_asleep) && !u.ucreamed;
        return !mdef->msleeping;
    case AtBreath:
    case AtExplode:
    case AtSuicideExplode:
    case AtGaze:
    case AtCast:
        // These are the only attack types for which resists_blnd is asked; the cases above depend
        // on cover, sleep or cancellation.
        return !magr->mcan && !resists_blnd(mdef);
    default:
        return true;
    }
}

bool poly_when_stoned(const permonst *ptr)
{
    // Turning into a stone golem is possible only while that species is not genocided, and is
    // pointless for one that already is.
    return ptr->mlet == McGolem && !is_species(ptr, PM_STONE_GOLEM) &&
           !(mvitals[PM_STONE_GOLEM].mvflags & MV_GENOCIDED);
}

bool hates_silver(const permonst *ptr)
{
    if ((ptr->mflags2 & (FlWere | FlDemon)) || ptr->mlet == McVampire ||
        is_species(ptr, PM_SHADE))
        return true;
    // The whole imp class hates silver except these two species.
    return ptr->mlet == McImp && !is_species(ptr, PM_LEPRECHAUN) && !is_species(ptr, PM_TENGU);
}

bool passes_bars(const permonst *ptr)
{
    if ((ptr->mflags1 & (FlWallwalk | FlAmorphous)) || ptr->mlet == McVortex ||
        is_species(ptr, PM_AIR_ELEMENTAL) || ptr->msize == MzTiny)
        return true;
    // A slithy body passes up to the size just below MzLarge; other shapes have to be tiny or
    // qualify above.
    return (ptr->mflags1 & FlSlithy) && ptr->msize < MzLarge;
}

bool can_track(const permonst *ptr)
{
    const obj *weapon = wielded(&youmonst);
    if (weapon && weapon->oartifact == 1)
        return true;
    // A species without eyes can still track if it follows scent.
    return !(ptr->mflags1 & FlNoEyes) || (ptr->mflags3 & FlScentTracker);
}

namespace {

bool never_in_armour(const permonst *ptr)
{
    return ptr->mlet == McVortex || is_species(ptr, PM_AIR_ELEMENTAL) ||
           is_species(ptr, PM_GHOST) || is_species(ptr, PM_SHADE);
}

}  // namespace

bool sliparm(const permonst *ptr, const objclass *armour)
{
    // Armour falls off a body that can never fill it, or one smaller than oc_wsdam.
    return never_in_armour(ptr) || ptr->msize < armour->oc_wsdam;
}

bool breakarm(const permonst *ptr, const objclass *armour)
{
    if (!ptr) {
        impossible("breakarm called with invalid permonst pointer");
        return false;
    }
    if (!armour) {
        impossible("breakarm called with invalid object class pointer");
        return false;
    }
    // Size is not the only cause: non-humanoids from medium size up burst armour, and so do two
    // species named for their shape.
    const bool bursts = ptr->msize > armour->oc_wldam ||
                        (ptr->msize >= MzMedium && !(ptr->mflags1 & FlHumanoid)) ||
                        is_species(ptr, PM_MARILITH) || is_species(ptr, PM_WINGED_GARGOYLE);
    // The last two tests are the negation of sliparm, so for the same species and armour the two
    // functions are never both true.
    return bursts && !never_in_armour(ptr) && ptr->msize >= armour->oc_wsdam;
}

int num_horns(const permonst *ptr)
{
    for (int one : {PM_WHITE_UNICORN, PM_GRAY_UNICORN, PM_BLACK_UNICORN, PM_KI_RIN})
        if (is_species(ptr, one))
            return 1;
    for (int two : {PM_MINOTAUR, PM_HORNED_DEVIL, PM_BALROG, PM_ASMODEUS})
        if (is_species(ptr, two))
            return 2;
    return 0;
}

// Besides the mons table, the per-game records are mapped to species numbers through the role or,
// for the hero's two, through u.umonnum. Any other pointer panics, so a result is always usable as
// an index.
int monsndx(const permonst *ptr)
{
    if (ptr >= mons && ptr < mons + num_species)
        return int(ptr - mons);
    if (ptr == &pm_leader)
        return urole.ldrnum;
    if (ptr == &pm_guardian)
        return urole.guardnum;
    if (ptr == &pm_nemesis)
        return urole.neminum;
    if (ptr == &pm_you_male || ptr == &pm_you_female)
        return u.umonnum;
    panic("monsndx - could not index monster (%p)", static_cast<const void *>(ptr));
}

// 0 is male, 1 female and 2 neuter; the species flag outranks the individual's female bit.
int gender(const monst *mon)
{
    if (mon->data->mflags2 & FlNeuter)
        return 2;
    return mon->female;
}

int pronoun_gender(const monst *mon)
{
    constexpr unsigned any_perception = 0x5003ff;
    const permonst *ptr = mon->data;
    // A monster the hero does not perceive is an "it", so its sex is not given away by a pronoun.
    if ((ptr->mflags2 & FlNeuter) || !(msensem(&youmonst, mon) & any_perception))
        return 2;
    // Perceived animals and the like stay "it" as well; only humanoids, unique monsters and those
    // with proper names get a gendered pronoun.
    if ((ptr->mflags1 & FlHumanoid) || (ptr->geno & G_UNIQ) || (ptr->mflags2 & FlProperName))
        return mon->female;
    return 2;
}

bool levl_follower(const monst *mon)
{
    // Tested first, so carrying the Amulet keeps even a tame monster from following.
    if (mon_has_amulet(mon))
        return false;
    if (mon->mtame || mon->iswiz || is_fshk(mon))
        return true;
    // A fleeing stalker follows only when the hero carries this amulet; a steady one follows
    // regardless.
    return (mon->data->mflags2 & FlStalk) &&
           (!mon->mflee || carries_type(invent, AMULET_OF_ZADUZI));
}

const permonst *raceptr(const monst *mon)
{
    // Equal numbers mean the hero is in natural form, where the race's species is wanted; a
    // polymorphed hero answers with the current form.
    if (is_you(mon) && u.umonnum == u.umonster)
        return &mons[urace.malenum];
    return mon->data;
}

// The ratings are packed as base-4 digits, and unit is the power of 4 that picks one: a mskill of
// 27 with unit 4 gives 27 / 4 = 6, then 6 % 4 = 2.
int mprof(const monst *mon, uint32_t unit) { return int((mon->data->mskill / unit) % 4); }

namespace {

// The word pairs: locomotion takes the first two, stagger the last two; the second of each
// pair is capitalised.
struct movement_words {
    const char *words[4];
};

const movement_words *movement_words_of(const permonst *ptr)
{
    // clang-format off
    static constexpr movement_words levitate  = {{"float",   "Float",   "wobble",  "Wobble"}};
    static constexpr movement_words flit      = {{"fly",     "Fly",     "flutter", "Flutter"}};
    static constexpr movement_words fly       = {{"fly",     "Fly",     "stagger", "Stagger"}};
    static constexpr movement_words slither   = {{"slither", "Slither", "falter",  "Falter"}};
    static constexpr movement_words ooze      = {{"ooze",    "Ooze",    "tremble", "Tremble"}};
    static constexpr movement_words immobile  = {{"wiggle",  "Wiggle",  "pulsate", "Pulsate"}};
    static constexpr movement_words crawl     = {{"crawl",   "Crawl",   "falter",  "Falter"}};
    // clang-format on
    if (ptr->mlet == McEye)
        return &levitate;
    // The order of tests decides for species with several traits: a small flier flutters before
    // the general flier entry is reached, and a flier that is also slithy flies.
    if ((ptr->mflags1 & FlFly) && ptr->msize <= MzSmall)
        return &flit;
    if (ptr->mflags1 & FlFly)
        return &fly;
    if (ptr->mflags1 & FlSlithy)
        return &slither;
    if (ptr->mflags1 & FlAmorphous)
        return &ooze;
    if (ptr->mmove == 0)
        return &immobile;
    // The comparison with the whole mask demands every bit of FlNoLimbs, not just one of them.
    if ((ptr->mflags1 & FlNoLimbs) == FlNoLimbs)
        return &crawl;
    // Null means that the caller's own word fits.
    return nullptr;
}

// A default word that starts with a character upper-casing leaves unchanged asks for the
// capitalised entry.
const char *movement_word(const permonst *ptr, const char *def, int pair)
{
    const movement_words *w = movement_words_of(ptr);
    if (!w)
        return def;
    // For "Walk" and pair 1 the index is 1 * 2 + 1 = 3, which for a floating eye gives "Wobble";
    // "walk" gives index 2, "wobble".
    const bool capital = def[0] < 'a' || def[0] > 'z';
    return w->words[pair * 2 + (capital ? 1 : 0)];
}

}  // namespace

const char *locomotion(const permonst *ptr, const char *def) { return movement_word(ptr, def, 0); }

const char *stagger(const permonst *ptr, const char *def) { return movement_word(ptr, def, 1); }

const char *on_fire(const permonst *ptr, const attack *mattk)
{
    // Unlike monsndx, this sends every record outside mons to the default text instead of mapping
    // it or panicking.
    const int mndx = ptr >= mons && ptr < mons + num_species ? int(ptr - mons) : NON_PM;
    switch (mndx) {
    case PM_FLAMING_SPHERE: case PM_SALAMANDER: case PM_FIRE_VORTEX: case PM_FIRE_ELEMENTAL:
        return "already on fire";
    case PM_FOG_CLOUD: case PM_STEAM_VORTEX: case PM_WATER_ELEMENTAL:
        return "boiling";
    case PM_DUST_VORTEX: case PM_ENERGY_VORTEX: case PM_AIR_ELEMENTAL: case PM_EARTH_ELEMENTAL:
    case PM_GOLD_GOLEM: case PM_CLAY_GOLEM: case PM_STONE_GOLEM:
        return "heating up";
    case PM_ICE_VORTEX: case PM_GLASS_GOLEM:
        return "melting";
    default:
        // The attack matters only here: for the species listed above the text is the same whatever
        // hit them.
        return mattk->aatyp == AtHug ? "being roasted" : "on fire";
    }
}
