// What an artifact does without being hit with: whether a creature may handle it (the wrong
// hero is blasted), its to-hit and damage bonuses, what it defends against, and the properties
// it grants worn, wielded, carried or invoked.

#include "artifact.h"

#include <iterator>

#include "attrib.h"
#include "do_drop.h"
#include "dothrow.h"
#include "engrave.h"
#include "gamestate.h"
#include "invent.h"
#include "mathutil.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_names.h"
#include "mondata.h"
#include "monst_types.h"
#include "move.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "steal_inv.h"
#include "terrain.h"
#include "weapon.h"
#include "worn.h"
#include "you.h"

// Shared result of the latest spec_dbon() call: whether the artifact's special attack took hold on
// that target. The next call overwrites it, so it has to be read before another hit is worked out.
bool spec_dbon_applies;

namespace {

// The slots in which an object counts as worn or wielded.
constexpr uint32_t worn_or_wielded = uint32_t(worn_item_mask) | uint32_t(slot_bit(os_wep));
constexpr uint32_t invoked_bit = reason_bit(os_invoked);
constexpr uint32_t carried_bit = reason_bit(os_carried);

// The hero is recognised by address. The tests below branch on this because the hero's properties,
// role, race and alignment are read from hero state and not from the monst fields used for other
// creatures.
bool yours(const monst *mon) { return mon == &youmonst; }

// Bits of monst::mintrinsics: bit n is property n + 1.
bool mon_intrinsic(const monst *mon, youprop property)
{
    // Property 1 is bit 0 and property 32 is bit 31, so the property must lie in 1..32 for the
    // shift to be valid.
    return mon->mintrinsics & (1u << (property - 1));
}

// The result may be null for a bare-handed creature, so callers test it before use.
const obj *wielded_by(const monst *mon) { return yours(mon) ? which_armor(mon, os_wep) : mon->mw; }

bool is_species(const permonst *ptr, int mndx) { return monsndx(ptr) == mndx; }

// The damage-bonus tests of spec_applies.
bool bonus_applies(const artifact *weap, const monst *mon)
{
    // The meaning of mtype depends on which target bit is set: a species index, a class letter or
    // a mask of monster flags. The first bit found decides alone, so a row should carry one target
    // bit together with an mtype of the matching kind.
    const permonst *ptr = mon->data;
    const uint32_t m = weap->mtype;
    if (weap->spfx & SPFX_DMONS)
        return is_species(ptr, int(m));
    if (weap->spfx & SPFX_DCLAS)
        return uint32_t(ptr->mlet) == m;
    if (weap->spfx & SPFX_DFLAG1)
        return ptr->mflags1 & m;
    // The hero can match in three ways: by the flags of the current form, by race while not
    // polymorphed, or as a lycanthrope even in normal form. Werebane therefore counts against a
    // hero whose u.ulycn is set.
    if (weap->spfx & SPFX_DFLAG2)
        return (ptr->mflags2 & m) ||
               (yours(mon) && ((!hero_is_polymorphed() && (uint32_t(urace.selfmask) & m)) ||
                               ((m & FlWere) && u.ulycn >= 0)));
    // With none of the target bits above, the bonus works against whoever does not share the
    // artifact's alignment.
    if (yours(mon))
        return weap->alignment != u.ualign.type;
    // A monster's alignment is graded, so sgn() reduces it first: -7 becomes -1 and is then
    // comparable with the artifact's value. A monster of alignment A_NONE counts as opposed
    // whatever the artifact's alignment is.
    return ptr->maligntyp == A_NONE || weap->alignment != sgn(ptr->maligntyp);
}

// The resistance tests of a special attack.
bool attack_lands(uint8_t adtyp, const monst *mon)
{
    struct element {
        uint8_t adtyp;
        youprop resistance;
    };
    // clang-format off
    //   damage type     resistance
    static constexpr element elements[] = {
        {AdFire,         FIRE_RES},
        {AdCold,         COLD_RES},
        {AdElectricity,  SHOCK_RES},
        {AdStrDrain,     POISON_RES},
        {AdStone,        STONE_RES},
    };
    // clang-format on
    static_assert(std::size(elements) == 5);
    // Types in this list are settled by a single resistance and return here; the switch handles
    // those that need a roll or further tests.
    for (const element &e : elements)
        if (e.adtyp == adtyp)
            return yours(mon) ? !hero_has(e.resistance) : !mon_intrinsic(mon, e.resistance);
    switch (adtyp) {
    case AdMagicMissile:
    case AdStun:
        // The hero's magic resistance is absolute, while a monster's mr is a percentage. With mr
        // 30, rolls 0 to 29 resist and 30 to 99 let the attack land. The roll is made afresh at
        // each call.
        return yours(mon) ? !hero_has(ANTIMAGIC) : rn2(100) >= mon->data->mr;
    case AdSleep:
        if (yours(mon))
            return !hero_has(SLEEP_RES);
        // Besides the intrinsic, mindless monsters, succubi and incubi also withstand sleep.
        return !mon_intrinsic(mon, SLEEP_RES) && !(mon->data->mflags1 & FlMindless) &&
               !is_species(mon->data, PM_SUCCUBUS) && !is_species(mon->data, PM_INCUBUS);
    case AdLevelDrain:
        return yours(mon) ? !hero_has(DRAIN_RES) : !resists_drli(mon);
    default:
        // Reached when a row has SPFX_ATTK with a type handled neither in the list nor in the
        // switch. A new attack type needs an entry in one of them.
        impossible("Weird weapon special attack.");
        return false;
    }
}

// The sum of count draws of rn2(die), plus count.
int blast_damage(int count, int die)
{
    // Starting at count turns each draw of 0..die-1 into 1..die. With count 4 and die 10 the total
    // lies in 4..40.
    int total = count;
    for (int i = 0; i < count; i++)
        total += rn2(die);
    return total;
}

// The hero is blasted by the artifact: intelligent ones always, others one time in four.
void blast_hero(obj *otmp, const artifact *a, bool self_willed)
{
    pline(msgc_substitute, "You are blasted by %s power!", s_suffix(the(xname(otmp))));
    // Magic resistance halves the number of dice. An intelligent artifact deals 2 to 20 with it
    // and 4 to 40 without; another deals 2 to 8 or 4 to 16.
    const int count = hero_has(ANTIMAGIC) ? 2 : 4;
    const int dmg = blast_damage(count, self_willed ? 10 : 4);
    losehp(dmg, msgprintf("touching %s", a->name));
}

// The property a defence entry grants, or 0.
int defence_property(uint8_t adtyp)
{
    // clang-format off
    //   damage type      property
    static constexpr struct { uint8_t adtyp; youprop property; } defences[] = {
        {AdFire,          FIRE_RES},
        {AdCold,          COLD_RES},
        {AdElectricity,   SHOCK_RES},
        {AdDisintegrate,  DISINT_RES},
        {AdStrDrain,      POISON_RES},
        {AdSleep,         SLEEP_RES},
        {AdMagicMissile,  ANTIMAGIC},
        {AdDisease,       SICK_RES},
        {AdArtSpeed,      FAST},
        {AdArtDigging,    FAST_DIGGING},
    };
    // clang-format on
    static_assert(std::size(defences) == 10);
    for (const auto &d : defences)
        if (d.adtyp == adtyp)
            return d.property;
    // Level drain and AdWere are not listed, so the defence entries of Excalibur and Werebane
    // grant no property through this function, though defends() still matches them.
    return 0;
}

// The power bits that grant a property on their own.
struct power_property {
    uint32_t bit;
    youprop property;
};
// clang-format off
//   bit            property
constexpr power_property power_properties[] = {
    {SPFX_SEARCHING, SEARCHING},
    {SPFX_ESP,      TELEPAT},
    {SPFX_STLTH,    STEALTH},
    {SPFX_REGEN,    REGENERATION},
    {SPFX_TCTRL,    TELEPORT_CONTROL},
    {SPFX_EREGEN,   ENERGY_REGENERATION},
    {SPFX_HSPDAM,   HALF_SPDAM},
    {SPFX_HPHDAM,   HALF_PHDAM},
    {SPFX_HALRES,   HALLUC_RES},
    {SPFX_REFLECT,  REFLECTING},
    {SPFX_STORM,    STORMPRONE},
    {SPFX_FREEACT,  FREE_ACTION},
    {SPFX_XRAY,     XRAY_VISION},
};
// clang-format on
static_assert(std::size(power_properties) == 13);

// The power bits among bits that grant the property; WARN_OF_MON also reports its target.
bool bits_grant(const artifact *a, uint32_t bits, int property, int32_t *warntype)
{
    // One bit serves two properties. With a target in mtype it grants WARN_OF_MON, and with mtype
    // 0 it grants general WARNING, never both. The caller's warntype is written only on a
    // WARN_OF_MON match and may be null.
    if (bits & SPFX_WARN) {
        if (a->mtype && property == WARN_OF_MON) {
            if (warntype)
                *warntype = int32_t(a->mtype);
            return true;
        }
        if (!a->mtype && property == WARNING)
            return true;
    }
    for (const power_property &p : power_properties)
        if ((bits & p.bit) && p.property == property)
            return true;
    return false;
}

bool is_silver(const obj *otmp) { return objects[otmp->otyp].oc_material == MAT_SILVER; }

}  // namespace

bool spec_applies(const artifact *weap, const monst *mon)
{
    // With neither a target restriction nor a special attack bit, a physical attack applies to
    // everyone and any other type to no one.
    if (!(weap->spfx & (SPFX_DBONUS | SPFX_ATTK)))
        return weap->attk.adtyp == AdPhys;
    // A target restriction is tested before the attack type and decides alone, so a row with both
    // kinds of bit, whatever its damage type, never reaches the resistance tests.
    if (weap->spfx & SPFX_DBONUS)
        return bonus_applies(weap, mon);
    // A wielded artifact that defends against this damage type cancels the attack before any
    // resistance is looked at. Frost Brand, for example, protects its wielder from another Frost
    // Brand's cold.
    if (const obj *defender = wielded_by(mon); defender && defends(weap->attk.adtyp, defender))
        return false;
    return attack_lands(weap->attk.adtyp, mon);
}

int spec_abon(const obj *otmp, const monst *mon)
{
    const artifact *a = get_artifact(otmp);
    // The damn test comes first because rn2() needs a positive bound and a zero means no bonus.
    // Excalibur's damn of 5 gives 1 to 5.
    if (a && a->attk.damn && spec_applies(a, mon))
        return rn2(a->attk.damn) + 1;
    return 0;
}

int spec_dbon(const obj *otmp, const monst *mon, int tmp)
{
    const artifact *a = get_artifact(otmp);
    // The flag is cleared here too, so that a hit with an ordinary object does not leave the
    // previous hit's answer behind.
    if (!a || !(a->attk.adtyp || a->attk.damn || a->attk.damd)) {
        spec_dbon_applies = false;
        return 0;
    }
    spec_dbon_applies = spec_applies(a, mon);
    if (!spec_dbon_applies)
        return 0;
    // A nonzero damd is rolled as one die: Mjollnir's 24 gives 1 to 24. Zero returns the base
    // damage tmp instead, so adding the bonus doubles it, with at least 1.
    return a->attk.damd ? rn2(a->attk.damd) + 1 : std::max(tmp, 1);
}

int touch_artifact(obj *otmp, const monst *mon)
{
    const artifact *a = get_artifact(otmp);
    if (!a)
        return 1;
    const bool self_willed = a->spfx & SPFX_INTEL;
    // An artifact of alignment A_NONE is left out of the alignment comparison even when it is
    // restricted.
    const bool aligned_restricted = (a->spfx & SPFX_RESTR) && a->alignment != A_NONE;
    bool badclass = false, badalign = false;
    if (yours(mon)) {
        // Role and race matter only for intelligent artifacts, and NON_PM in either field means no
        // demand. One mismatch is enough.
        badclass = self_willed && ((a->role != NON_PM && a->role != urole.malenum) ||
                                   (a->race != NON_PM && a->race != urace.malenum));
        // Sharing the alignment is not sufficient: the hero's record, adjusted by what is carried,
        // must not be negative. A record of 2 with an adjustment of -3 fails.
        badalign = aligned_restricted && (a->alignment != u.ualign.type ||
                                          u.ualign.record + carried_alignment() < 0);
    } else if (!(mon->data->mflags3 & FlWantsAll) &&
               !(monsndx(mon->data) >= PM_ARCHEOLOGIST && monsndx(mon->data) <= PM_WIZARD)) {
        // Monsters are tested for role but not for race, and Excalibur is exempt. Those with
        // FlWantsAll and those in the range from archeologist to wizard skip both this test and
        // the alignment one.
        badclass = self_willed && a->role != NON_PM && otmp->oartifact != ART_EXCALIBUR;
        badalign = aligned_restricted && a->alignment != sgn(mon->data->maligntyp);
    }
    // An artifact made to harm a kind of creature also counts as misaligned for a member of that
    // kind, even when the alignments agree.
    if (!badalign && (a->spfx & SPFX_DBONUS)) {
        artifact bonus_only = *a;
        // The bits are masked in a local copy, so the artifact's own entry stays as it was.
        bonus_only.spfx &= SPFX_DBONUS;
        badalign = spec_applies(&bonus_only, mon);
    }
    // A monster is simply allowed or refused; the blast and the messages below are for the hero.
    if (!yours(mon))
        return !(badclass || badalign);
    if (!badclass && !badalign)
        return 1;
    // A mismatch with an intelligent artifact blasts every time. For the rest only badalign can be
    // set, and one time in four it blasts.
    if (self_willed || (badalign && !rn2(4)))
        blast_hero(otmp, a, self_willed);
    // Only a wrong role or race makes the hero lose hold. A hero of the right class but the wrong
    // alignment is blasted and still gets 1, so the return value does not tell whether damage was
    // done.
    if (badclass && self_willed) {
        if (otmp->where == OBJ_INVENT)
            pline(msgc_failcurse, "%s beyond your control!", Tobjnam(otmp, "are"));
        else
            pline(msgc_failcurse, "%s your grasp!", Tobjnam(otmp, "evade"));
        return 0;
    }
    return 1;
}

int retouch_object(obj **objp, bool loseit)
{
    obj *otmp = *objp;
    // This call may blast the hero and print messages, so it is made once and its answer kept.
    const bool allowed = touch_artifact(otmp, &youmonst);
    // Silver is judged apart from artifact rules, so an ordinary silver object can be refused too,
    // to a lycanthrope or to a form that hates silver.
    const bool silver_hurts =
        is_silver(otmp) && (u.ulycn >= 0 || hates_silver(youmonst.data));
    if (allowed && !silver_hurts)
        return 1;
    // Said only for the silver case, since a refusal by touch_artifact() has already given its own
    // message.
    if (allowed)
        pline(msgc_consequence, "You can't handle %s anymore!", the(xname(otmp)));
    // The object comes off before anything else happens to it. When the removal reports failure,
    // the caller's pointer is cleared and must not be used again.
    if (otmp->owornmask && !remove_worn_item(otmp, false)) {
        *objp = nullptr;
        return 0;
    }
    // Here the object is off the body but still held by the hero, so *objp stays set although the
    // result is 0. Callers must look at both.
    if (!loseit)
        return 0;
    // A levitating hero does not go through dropx(): the object is taken out of the inventory
    // first and then hits the floor.
    if (hero_has(LEVITATION)) {
        freeinv(otmp);
        hitfloor(otmp);
    } else {
        if (level->locations[u.ux][u.uy].typ != ALTAR)
            pline(msgc_consequence, "%s to the %s.", Tobjnam(otmp, "drop"), surface(u.ux, u.uy));
        dropx(otmp);
    }
    *objp = nullptr;
    return 0;
}

bool defends(int adtyp, const obj *otmp)
{
    // An empty entry reads as physical damage, which no artifact defends against.
    const artifact *a = get_artifact(otmp);
    return a && adtyp != AdPhys && a->defn.adtyp == adtyp;
}

bool protects(int adtyp, const obj *otmp)
{
    const artifact *a = get_artifact(otmp);
    return a && adtyp != AdPhys && a->cary.adtyp == adtyp;
}

uint32_t item_provides_extrinsic(const obj *otmp, int property, int32_t *warntype)
{
    if (!may_provide_extrinsic(otmp, property))
        return 0;
    // Gathers the reasons for which the object grants the property as a bit mask; 0 means it does
    // not. Several sources may add their bits to the same result.
    const bool by_type = type_grants(otmp, property);
    const bool amulet_sight = amulet_gives_sight(otmp, property);
    const bool weaponlike = otmp->oclass == OCLASS_WEAPON || is_weptool(otmp);
    const uint32_t slots = uint32_t(otmp->owornmask) & (weaponlike ? 0x10fffu : 0x107ffu);
    // Without the invoked bit, an object that is only invoked does not count as worn for the tests
    // below.
    const uint32_t worn = slots & ~invoked_bit;
    uint32_t granted = 0;
    if (by_type)
        granted |= worn;
    if (amulet_sight)
        granted |= slots | carried_bit;
    const artifact *a = get_artifact(otmp);
    if (!a)
        return granted;
    // An invoked power counts only while the invoked bit is set on the object.
    if (a->inv_prop == property && (slots & invoked_bit))
        granted |= slots;
    // A carry entry works without the object being worn. The test for physical damage keeps an
    // empty entry from matching.
    if (defence_property(a->cary.adtyp) == property && a->cary.adtyp != AdPhys)
        granted |= carried_bit;
    if (worn && defence_property(a->defn.adtyp) == property && a->defn.adtyp != AdPhys)
        granted |= worn | carried_bit;
    // The powers in cspfx work from the pack, while those in spfx, tested next, need the object
    // worn or wielded.
    if (bits_grant(a, a->cspfx, property, warntype))
        granted |= carried_bit;
    if (worn && bits_grant(a, a->spfx, property, warntype))
        granted |= worn;
    return granted;
}

bool confers_luck(const obj *otmp)
{
    if (otmp->otyp == LUCKSTONE)
        return true;
    const artifact *a = get_artifact(otmp);
    return a && (a->spfx & SPFX_LUCK);
}

bool arti_reflects(const obj *otmp)
{
    const artifact *a = get_artifact(otmp);
    if (!a)
        return false;
    // Reflection from spfx needs the object in use, while reflection from cspfx works wherever it
    // is carried.
    return ((uint32_t(otmp->owornmask) & worn_or_wielded) && (a->spfx & SPFX_REFLECT)) ||
           (a->cspfx & SPFX_REFLECT);
}

bool shade_glare(const obj *otmp)
{
    if (is_silver(otmp))
        return true;
    const artifact *a = get_artifact(otmp);
    // The mask must be exactly FlUndead; a wider mask that included the undead would not count.
    return a && (a->spfx & SPFX_DFLAG2) && a->mtype == FlUndead;
}

bool spec_ability(const obj *otmp, unsigned abilities)
{
    const artifact *a = get_artifact(otmp);
    return a && (a->spfx & abilities);
}
