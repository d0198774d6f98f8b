// The property model: the reasons a creature has a property, helplessness, and the stand-by
// queries on the hero's condition built on them. Senses between creatures are in prop_sense.

#include "prop.h"

#include <array>
#include <cstring>

#include "artifact.h"
#include "dungeon.h"
#include "flag.h"
#include "gamestate.h"
#include "mondata.h"
#include "monst_types.h"
#include "obj_types.h"
#include "permonst.h"
#include "prop_internal.h"
#include "terrain.h"
#include "worn.h"
#include "you.h"

namespace {

bool is_hero(const monst *mon) { return mon == &youmonst; }

// The property that each resistance bit of mintrinsics stands for, bit 0 first.
// clang-format off
constexpr youprop intrinsic_resistances[] = {
//  bit 0     1         2           3           4           5           6         7
    FIRE_RES, COLD_RES, SLEEP_RES, DISINT_RES, SHOCK_RES, POISON_RES, ACID_RES, STONE_RES,
};
// clang-format on
static_assert(std::size(intrinsic_resistances) == 8);

// The bit of mintrinsics for each resistance property, 0 for any other property: a lookup,
// since every sense and step asks.
constexpr auto intrinsic_resistance_bits = [] {
    std::array<uint8_t, num_property_slots> bits{};
    for (unsigned bit = 0; bit < std::size(intrinsic_resistances); bit++)
        bits[intrinsic_resistances[bit]] = uint8_t(1u << bit);
    return bits;
}();

unsigned intrinsic_resistance_bit(youprop property) { return intrinsic_resistance_bits[property]; }

// The species flag that alone gives a property, with the word it lives in.
struct species_flag_reason {
    youprop property;
    int word;  // 1 or 3: mflags1 or mflags3
    uint32_t flag;
};

// clang-format off
constexpr species_flag_reason species_flag_reasons[] = {
//   property           word  flag
    {REGENERATION,      1,    FlRegen},
    {SEE_INVIS,         1,    FlSeeInvis},
    {TELEPORT,          1,    FlTeleport},
    {TELEPORT_CONTROL,  1,    FlTeleportControl},
    {FLYING,            1,    FlFly},
    {SWIMMING,          1,    FlSwim},
    {PASSES_WALLS,      1,    FlWallwalk},
    {MAGICAL_BREATHING, 1,    FlAmphibious | FlBreathless},
    {INFRAVISION,       3,    FlInfravision},
    {XRAY_VISION,       3,    FlXray},
    {BLINDED,           1,    FlNoEyes},
};
// clang-format on
static_assert(std::size(species_flag_reasons) == 11);

// The row of species_flag_reasons for each property, -1 for none.
constexpr auto species_flag_rows = [] {
    std::array<int8_t, num_property_slots> rows{};
    rows.fill(-1);
    for (unsigned row = 0; row < std::size(species_flag_reasons); row++)
        rows[species_flag_reasons[row].property] = int8_t(row);
    return rows;
}();

bool has_hallucinating_attack(const permonst *form)
{
    for (const attack &a : form->mattk)
        if (a.adtyp == AdHallucination && (a.aatyp || a.adtyp || a.damn || a.damd))
            return true;
    return false;
}

// Step 4: whether the creature's current form gives the property.
bool form_gives(const monst *mon, youprop property)
{
    const permonst *form = creature_form(mon);
    const int pm = int(form - mons);
    if (const int index = species_flag_rows[property]; index >= 0) {
        const species_flag_reason &row = species_flag_reasons[index];
        return ((row.word == 1 ? form->mflags1 : form->mflags3) & row.flag) != 0;
    }
    if (unsigned bit = intrinsic_resistance_bit(property); bit && property != SLEEP_RES)
        return (mon->mintrinsics & bit) != 0;
    switch (property) {
    case SLEEP_RES:
        return (mon->mintrinsics & intrinsic_resistance_bit(SLEEP_RES)) ||
               (form->mflags1 & FlMindless) ||
               ((form->mflags2 & FlDemon) && (pm == PM_INCUBUS || pm == PM_SUCCUBUS));
    case INVIS:
        return pm == PM_STALKER || pm == PM_BLACK_LIGHT;
    case LEVITATION:
        return form->mlet == McEye;
    case TELEPAT:
        return pm == PM_FLOATING_EYE || pm == PM_MIND_FLAYER || pm == PM_MASTER_MIND_FLAYER;
    case REFLECTING:
        return pm == PM_SILVER_DRAGON;
    case SICK_RES:
        return form->mlet == McFungus || pm == PM_GHOUL;
    case STUNNED:
        return form->mlet == McBat || (is_hero(mon) && pm == PM_STALKER);
    case HALLUC:
        return is_hero(mon) && u.umonnum != u.umonster && has_hallucinating_attack(form);
    // The monster predicates read the record's form, which a new hero gets only with set_uasmon.
    case ANTIMAGIC:
        return mon->data && resists_magm(mon);
    case DRAIN_RES:
        return mon->data && resists_drli(mon);
    default:
        return false;
    }
}

// Step 2: the hero's intrinsic word and birth options. Returns false when the form is not
// to be asked (a game started polymorphed cannot change form).
bool hero_own_reasons(youprop property, unsigned &rv)
{
    const uint32_t word = u.uintrinsic[property];
    if (word & intrinsic_timeout_mask)
        rv |= reason_bit(os_timeout);
    rv |= word & intrinsic_source_bits;
    if ((property == BLINDED && flags.permablind) || (property == HALLUC && flags.permahallu))
        rv |= reason_bit(os_birthopt);
    if (property == UNCHANGING) {
        if (flags.polyinit_mnum != -1)
            rv |= reason_bit(os_birthopt);
        return false;
    }
    return true;
}

// Step 3: the state a monster record keeps. Returns false when the form is not to be asked.
bool monster_own_reasons(const monst *mon, youprop property, unsigned &rv)
{
    const int pm = int(mon->data - mons);
    switch (property) {
    case BLINDED:
        if (!mon->mcansee || mon->mblinded)
            rv |= reason_bit(os_timeout);
        return true;
    case FAST:
        if (mon->mspeed == 2)
            rv |= reason_bit(os_outside);
        return false;
    case INVIS:
        if (mon->perminvis && pm != PM_STALKER && pm != PM_BLACK_LIGHT)
            rv |= reason_bit(os_outside);
        return true;
    case STUNNED:
        if (mon->mstun)
            rv |= reason_bit(os_timeout);
        return true;
    case CONFUSION:
        if (mon->mconf)
            rv |= reason_bit(os_timeout);
        return false;
    default:
        return true;
    }
}

// Step 5: what the hero's situation adds.
unsigned hero_circumstances(youprop property)
{
    if (property == BLINDED && u_helpless(hm_unconscious))
        return reason_bit(os_circumstance);
    const bool steed_flies = u.usteed && (u.usteed->data->mflags1 & FlFly);
    const bool steed_swims = u.usteed && (u.usteed->data->mflags1 & FlSwim);
    if ((property == FLYING && steed_flies) || (property == SWIMMING && steed_swims))
        return reason_bit(os_saddle);
    return 0;
}

bool wears_eyes_of_the_overworld(const monst *mon)
{
    const obj *chain = is_hero(mon) ? invent : mon->minvent;
    for (const obj *o = chain; o; o = o->nobj)
        if (o->oartifact && (o->owornmask & reason_bit(os_tool)) &&
            !std::strcmp(artiname(o->oartifact), "The Eyes of the Overworld"))
            return true;
    return false;
}

// Step 6: what items and places cancel.
unsigned apply_blockers(const monst *mon, youprop property, unsigned rv, bool worn_blocked)
{
    if (property == BLINDED && wears_eyes_of_the_overworld(mon))
        rv &= reason_bit(os_birthopt) | reason_bit(os_circumstance);
    if (property == WWALKING) {
        const d_level *where = creature_level_id(mon);
        if (where && on_level(where, &gamestate.topology.d_water_level))
            rv &= reason_bit(os_birthopt);
    }
    if (worn_blocked)
        rv &= reason_bit(os_birthopt);
    return rv;
}

}  // namespace

const permonst *creature_form(const monst *mon)
{
    if (mon->data)
        return mon->data;
    // The hero's record gets its form when a game starts or loads; before that, its number.
    const int pm = u.umonnum >= 0 && u.umonnum < num_species ? u.umonnum : PM_HUMAN;
    return &mons[pm];
}

const d_level *creature_level_id(const monst *mon)
{
    if (is_hero(mon))
        return &u.uz;
    return mon->dlevel ? &mon->dlevel->z : nullptr;
}

unsigned m_has_property(const monst *mon, youprop property, unsigned reasons,
                        bool even_if_blocked)
{
    if (property <= 0 || property > LAST_PROP)
        return 0;
    worn_extrinsics worn;
    mworn_extrinsics(mon, property, worn);
    unsigned rv = worn.reasons;
    const bool ask_form =
        is_hero(mon) ? hero_own_reasons(property, rv) : monster_own_reasons(mon, property, rv);
    if (ask_form && form_gives(mon, property))
        rv |= reason_bit(os_polyform);
    if (is_hero(mon))
        rv |= hero_circumstances(property);
    if (!even_if_blocked)
        rv = apply_blockers(mon, property, rv, worn.blocked);
    return rv & reasons;
}

unsigned u_have_property(youprop property, unsigned reasons, bool even_if_blocked)
{
    return m_has_property(&youmonst, property, reasons, even_if_blocked);
}

bool u_helpless(int mask)
{
    for (int reason = 0; reason < num_helpless_reasons; reason++)
        if ((mask & (1 << reason)) && turnstate.helpless_causes[reason][0])
            return true;
    return false;
}

bool m_helpless(const monst *mon, int mask)
{
    if (is_hero(mon))
        return u_helpless(mask);
    return ((mask & hm_asleep) && mon->msleeping) || ((mask & hm_paralyzed) && !mon->mcanmove) ||
           ((mask & hm_busy) && mon->meating) ||
           ((mask & hm_mimicking) && (mon->m_ap_type == M_AP_FURNITURE ||
                                      mon->m_ap_type == M_AP_OBJECT));
}

bool hero_is_stunned() { return u_have_property(STUNNED, any_reason, false) != 0; }

bool hero_is_confused() { return u_have_property(CONFUSION, any_reason, false) != 0; }
