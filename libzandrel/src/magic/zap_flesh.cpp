// Stone to flesh on an object of stone or gemstone: rings, wands, gems and boulders turn to
// meat, statues and figurines come to life, and a statue that cannot live becomes a corpse.

#include "zap.h"

#include "display.h"
#include "invent.h"
#include "makemon.h"
#include "messages.h"
#include "mkobj.h"
#include "objchain.h"
#include "obj_location.h"
#include "permonst.h"
#include "role.h"
#include "trap.h"
#include "vision.h"
#include "wield.h"
#include "worn.h"
#include "zap_internal.h"

namespace {

bool of_stone(const obj *o)
{
    const int material = objects[o->otyp].oc_material;
    return material == MAT_GEMSTONE || material == MAT_STONE;
}

// Species with no flesh to come back to: their statues turn to meat instead.
bool fleshless_species(const permonst *ptr)
{
    switch (ptr->mlet) {
    case McJelly: case McVortex: case McFungus:
        return true;
    case McEye:
        return ptr != &mons[PM_FLOATING_EYE];
    case McElemental:
        return ptr != &mons[PM_STALKER];
    case McGolem:
        return ptr != &mons[PM_LEATHER_GOLEM] && ptr != &mons[PM_FLESH_GOLEM];
    case McPudding:
        return ptr != &mons[PM_BLACK_PUDDING] && ptr != &mons[PM_BLOOD_PUDDING];
    default:
        return ptr == &mons[PM_GHOST] || ptr == &mons[PM_SHADE];
    }
}

// Whether meat smells good to the hero as she is now.
bool meat_tempts_hero()
{
    const uint32_t diet = youmonst.data->mflags1;
    if (!(diet & FlHerbivore))
        return true;
    return (diet & FlCarnivore) && urole.malenum != PM_MONK && urace.malenum != PM_SYLPH &&
           u.uconduct[conduct_vegetarian];
}

// The object becomes the meat of type otyp, and the hero smells it.
void turn_to_meat(obj *o, int otyp)
{
    poly_obj(o, otyp);
    pline_once(msgc_levelsound, meat_tempts_hero() ? "You smell a delicious smell."
                                                   : "You smell the odor of meat.");
}

// A figurine comes to life as a monster of its species beside where it lies.
bool animate_figurine(obj *figurine, int x, int y)
{
    monst *mon = makemon(&mons[figurine->corpsenm], level, x, y, MKMON_NEARBY_OK);
    if (!mon)
        return false;
    if (figurine == which_armor(&youmonst, os_wep))
        uwepgone();
    delobj(figurine);
    if (cansee(mon->mx, mon->my))
        pline(msgc_consequence, "The figurine animates!");
    return true;
}

// A statue or figurine whose monster could not be made is left as the corpse of its species
// (none for uniques and species without corpses), its contents spilled where it lay.
bool leave_corpse(obj *o, int x, int y)
{
    const permonst &species = mons[o->corpsenm];
    if (species.geno & (G_UNIQ | G_NOCORPSE))
        return false;
    while (obj *item = o->cobj) {
        obj_extract_self(item);
        place_object(item, level, x, y);
    }
    poly_obj(o, CORPSE);
    return true;
}

bool flesh_for_likeness(obj *o, int x, int y)
{
    if (fleshless_species(&mons[o->corpsenm])) {
        turn_to_meat(o, MEATBALL);
        return true;
    }
    const bool animated = o->otyp == STATUE
                              ? animate_statue(o, xchar(x), xchar(y), cause_stone_to_flesh,
                                               nullptr) != nullptr
                              : animate_figurine(o, x, y);
    return animated || leave_corpse(o, x, y);
}

}  // namespace

bool hito_stone_to_flesh(obj *o)
{
    if (!of_stone(o))
        return false;
    xchar x = 0, y = 0;
    if (!get_obj_location(o, &x, &y, 0))
        return false;
    bool changed = true;
    if (o->oclass == OCLASS_RING)
        turn_to_meat(o, MEAT_RING);
    else if (o->oclass == OCLASS_WAND)
        turn_to_meat(o, MEAT_STICK);
    else if (o->otyp == BOULDER)
        turn_to_meat(o, HUGE_CHUNK_OF_MEAT);
    else if (o->otyp == STATUE || o->otyp == FIGURINE)
        changed = flesh_for_likeness(o, x, y);
    else if (o->oclass == OCLASS_GEM)
        turn_to_meat(o, MEATBALL);
    else
        changed = false;
    newsym(x, y);
    return changed;
}
