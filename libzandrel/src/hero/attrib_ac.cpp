// The hero's armour class and the stealth of the hero and of monsters.

#include <algorithm>

#include "artifact.h"
#include "attrib.h"
#include "encumbrance.h"
#include "gamestate.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objclass.h"
#include "permonst.h"
#include "polyself.h"
#include "prop.h"
#include "role.h"
#include "u_init_kits.h"
#include "worn.h"

namespace {

// What a worn piece of armour takes off the armour class: its base, its enchantment, less
// the erosion (never more than the base).
int armour_bonus(const obj *item)
{
    int base = objects[item->otyp].oc_oc1;
    int erosion = std::max<int>(item->oeroded, item->oeroded2);
    return base + item->spe - std::min(erosion, base);
}

int worn_armour_bonus(objslot slot)
{
    const obj *item = which_armor(&youmonst, slot);
    return item ? armour_bonus(item) : 0;
}

// The shield counts by the hero's shield skill; one of no positive bonus counts as it is.
int shield_bonus()
{
    const obj *shield = which_armor(&youmonst, os_arms);
    if (!shield)
        return 0;
    int bonus = armour_bonus(shield);
    if (bonus <= 0)
        return bonus;
    return bonus * u.weapon_skills[P_SHIELD].skill / 2;
}

int protection_ring_bonus(objslot slot)
{
    const obj *ring = which_armor(&youmonst, slot);
    return ring && ring->otyp == RIN_PROTECTION ? ring->spe : 0;
}

// The stealth the worn items give, and the weight of the ones that give none.
struct equipment_stealth {
    int stealth = 0;
    int32_t weight = 0;
};

equipment_stealth worn_equipment_stealth(const monst *mon)
{
    constexpr int32_t slots = slot_bit(os_wep) * 2 - 1;  // slots 0..11: not quiver or swap
    equipment_stealth result;
    const obj *chain = mon == &youmonst ? invent : mon->minvent;
    for (const obj *item = chain; item; item = item->nobj) {
        if (!(item->owornmask & slots))
            continue;
        if (!item_provides_extrinsic(item, STEALTH, nullptr))
            result.weight += int32_t(item->owt);
        else
            result.stealth += item->oclass == OCLASS_RING ? item->spe : 1;
    }
    return result;
}

// An unburdened hero moves quieter the further it is from being burdened: one point per
// step of 5/3 more weight it could still carry. The weight grows strictly at every step, so
// the count ends even for a weight that 5/3 would leave unchanged.
int unburdened_stealth()
{
    int32_t capacity_tenth = weight_cap() / 10;
    int32_t w = inv_weight();
    if (w <= capacity_tenth)
        w = capacity_tenth + 1;
    int gain = 1;
    while (calc_capacity(w) == enc_unencumbered) {
        gain++;
        w = std::max(w + 1, w * 5 / 3);
    }
    return gain;
}

}  // namespace

int get_player_ac()
{
    int ac = u.uac + mons[u.umonnum].ac - 10;
    ac -= protection_ring_bonus(os_ringl) + protection_ring_bonus(os_ringr);
    ac -= u.uspellprot + u.ublessed;
    if (!uskin())
        ac -= worn_armour_bonus(os_arm);
    for (objslot slot : {os_armc, os_armh, os_armf, os_armg, os_armu})
        ac -= worn_armour_bonus(slot);
    ac -= shield_bonus();
    return std::clamp(ac, -128, 127);
}

int get_stealth(const monst *mon)
{
    bool own_form = mon == &youmonst && !hero_is_polymorphed();
    int s = own_form ? mons[urace.malenum].stealth : mon->data->stealth;
    equipment_stealth worn = worn_equipment_stealth(mon);
    s += worn.stealth;
    if (mon == &youmonst) {
        int burden = calc_capacity(worn.weight);
        if (burden == 0)
            s += unburdened_stealth();
        else if (burden <= 5)
            s -= burden - 1 + near_capacity();
        s += u.weapon_skills[P_STEALTH].skill;
    }
    return s < 2 ? 0 : s - 1;
}
