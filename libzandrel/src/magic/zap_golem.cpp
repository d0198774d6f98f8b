// A pile that polymorph made shudder melds into a golem of the material that shuddered: the
// golem's kind by material, and the objects of the pile it is made of.

#include "zap.h"

#include "invent.h"
#include "makemon.h"
#include "messages.h"
#include "mon_names.h"
#include "objchain.h"
#include "permonst.h"
#include "rng.h"
#include "shk.h"
#include "vision.h"
#include "zap_internal.h"

namespace {

struct golem_kind {
    int pm;
    const char *word;  // what the melding objects are called
};

golem_kind golem_of_material(int material)
{
    switch (material) {
    case MAT_FLESH: case MAT_MYSTERIOUS:
        return {PM_FLESH_GOLEM, "organic "};
    case MAT_PAPER:
        return {PM_PAPER_GOLEM, "paper "};
    case MAT_CLOTH:
        return {PM_ROPE_GOLEM, "cloth "};
    case MAT_LEATHER:
        return {PM_LEATHER_GOLEM, "leather "};
    case MAT_WOODEN:
        return {PM_WOOD_GOLEM, "wood "};
    case MAT_BONE:
        return {PM_SKELETON, "bony "};
    case MAT_IRON: case MAT_METAL: case MAT_MITHRIL:
        return {PM_IRON_GOLEM, "metal "};
    case MAT_COPPER: case MAT_SILVER: case MAT_PLATINUM: case MAT_GEMSTONE: case MAT_STONE:
        return {rn2(2) ? PM_STONE_GOLEM : PM_CLAY_GOLEM, "lithic "};
    case MAT_GOLD:
        return {PM_GOLD_GOLEM, "gold "};
    case MAT_GLASS:
        return {PM_GLASS_GOLEM, "glassy "};
    default:
        return {PM_STRAW_GOLEM, ""};
    }
}

// The golem's body is taken from the pile at (x, y), up to its corpse weight in units.
void polyuse(int x, int y, int material, int budget)
{
    for (obj *o = level->objects[x][y], *next; o && budget > 0; o = next) {
        next = o->nexthere;
        if (o == u.utracked[tos_ball] || o == u.utracked[tos_chain] || obj_resists(o, 0, 0))
            continue;
        const bool odd_one = rn2(budget + 1) == 0;
        const bool used = objects[o->otyp].oc_material == material ? !odd_one : odd_one;
        if (!used)
            continue;
        if (costly_spot(x, y)) {
            if (*u.ushops)
                addtobill(o, false, false, false);
            else
                stolen_value(o, xchar(x), xchar(y), false, false);
        }
        budget = o->quan >= 32767 ? 0 : budget - o->quan;
        delobj(o);
    }
}

}  // namespace

void create_polymon(int x, int y, int material)
{
    const golem_kind kind = golem_of_material(material);
    const bool gone = mvitals[kind.pm].mvflags & MV_GENOCIDED;
    monst *golem = makemon(gone ? nullptr : &mons[kind.pm], level, x, y, 0);
    polyuse(x, y, material, mons[kind.pm].cwt);
    if (golem && cansee(golem->mx, golem->my))
        pline(msgc_substitute, "Some %sobjects meld, and %s arises from the pile!", kind.word,
              a_monnam(golem));
}
