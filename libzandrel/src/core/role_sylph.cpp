// The sylph's bond with the ground: feeling it through bare feet and drawing strength from
// the surroundings while wearing nothing but natural materials.

#include "dungeon.h"
#include "gamestate.h"
#include "level_types.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"
#include "quest_text.h"
#include "role.h"
#include "terrain.h"
#include "turnloop.h"
#include "worn.h"

namespace {

constexpr objslot armour_slots[] = {os_arm, os_armc, os_armh, os_arms, os_armg, os_armf, os_armu};

bool is_sylph(const monst *mon)
{
    if (mon == &youmonst)
        return urace.malenum == PM_SYLPH && u.umonnum == u.umonster;
    return mon->data == &mons[PM_SYLPH];
}

bool dressed_in_natural_materials(const monst *mon)
{
    for (objslot slot : armour_slots) {
        const obj *worn = which_armor(mon, slot);
        if (!worn || is_quest_artifact(worn))
            continue;
        const unsigned material = objects[worn->otyp].oc_material;
        if (material != MAT_CLOTH && material != MAT_WOODEN)
            return false;
    }
    return true;
}

}  // namespace

bool can_feel_ground(const monst *mon)
{
    if (which_armor(mon, os_armf))
        return false;
    if (mon == &youmonst && u_have_property(LEVITATION, any_reason, false))
        return false;
    const struct level *lev = mon == &youmonst ? level : mon->dlevel;
    if (!lev)
        return false;
    const xchar x = mon == &youmonst ? u.ux : mon->mx;
    const xchar y = mon == &youmonst ? u.uy : mon->my;
    return !terrain_hides_ground(lev->locations[x][y].typ);
}

bool can_draw_from_environment(const monst *mon, bool healing)
{
    if (!is_sylph(mon) || !dressed_in_natural_materials(mon) || !can_feel_ground(mon))
        return false;
    if (healing && In_hell(&u.uz) && moves % 7)
        return false;
    // The hunger test reads the hero's state for monster sylphs too.
    return u.uhs < 3;
}
