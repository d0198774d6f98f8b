// The picture a detection shows before the normal map comes back, the forgetting of
// remembered objects that are gone, and the object queries the detections share.

#include "detect.h"

#include "detect_internal.h"
#include "display.h"
#include "dungeon.h"
#include "gamestate.h"
#include "level.h"
#include "level_types.h"
#include "messages.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "rng.h"
#include "terrain.h"
#include "terrain_query.h"
#include "zandrel_types.h"

#include <cstdio>

namespace {

constexpr int bear_trap = 5;

// Whether some object of the chain, followed through next (nobj, or nexthere for a floor
// pile), holds what the test looks for.
template <typename Test>
bool chain_holds(obj *first, obj *obj::*next, Test test)
{
    for (obj *o = first; o; o = o->*next)
        if (test(o))
            return true;
    return false;
}

// Whether the square, or an unburied monster on it, still holds what the test looks for.
template <typename Test>
bool square_holds(int x, int y, Test test)
{
    if (chain_holds(level->objects[x][y], &obj::nexthere, test))
        return true;
    const monst *mon = detection::unburied_monster_at(x, y);
    return mon && chain_holds(mon->minvent, &obj::nobj, test);
}

// Whether the object remembered at (x, y) is stale for a detection of the class or material.
bool check_map_spot(int x, int y, int oclass, int material)
{
    const int remembered = int(level->locations[x][y].mem_obj) - 1;
    if (oclass == all_object_classes)
        return !square_holds(x, y, [](obj *) { return true; });
    if (remembered < 0 || remembered >= num_object_types)
        return false;
    if (material && objects[remembered].oc_material == material)
        return !square_holds(x, y, [material](obj *o) { return o_material(o, material); });
    if (oclass && objects[remembered].oc_class == oclass)
        return !square_holds(x, y, [oclass](obj *o) { return o_in(o, oclass); });
    return false;
}

}  // namespace

// ---- The picture

detection_view::detection_view() : was_underwater_(u.uinwater)
{
    cls();
    u.uinwater = 0;
}

detection_view::~detection_view() { u.uinwater = was_underwater_; }

void detection_view::draw_hero() const { display_self(); }

void detection_view::finish()
{
    if (finished_)
        return;
    finished_ = true;
    flush_screen();
    windowprocs.win_pause(P_MAP);
    doredraw();
    u.uinwater = was_underwater_;
    if (u.uinwater)
        under_water(2);
    if (u.uburied)
        under_ground(2);
}

namespace detection {

void show_object_at(const obj &what, int x, int y)
{
    obj shown = what;
    shown.ox = int8_t(x);
    shown.oy = int8_t(y);
    map_object(&shown, true, false);
}

void show_gold_at(int x, int y)
{
    obj gold{};
    gold.otyp = GOLD_PIECE;
    gold.oclass = OCLASS_COIN;
    gold.quan = 1;
    show_object_at(gold, x, y);
}

obj *first_coins(obj *chain)
{
    for (obj *o = chain; o; o = o->nobj)
        if (o->oclass == OCLASS_COIN)
            return o;
    return nullptr;
}

monst *unburied_monster_at(int x, int y)
{
    if (!isok_position(x, y))
        return nullptr;
    monst *mon = level->monsters[x][y];
    return mon && !mon->mburied && !mon->deadmonster ? mon : nullptr;
}

}  // namespace detection

// ---- Objects and their contents

void do_dknown_of(obj *otmp)
{
    otmp->dknown = 1;
    for (obj *inside = otmp->cobj; inside; inside = inside->nobj)
        do_dknown_of(inside);
}

obj *o_in(obj *otmp, int oclass)
{
    if (otmp->oclass == oclass)
        return otmp;
    for (obj *inside = otmp->cobj; inside; inside = inside->nobj)
        if (obj *found = o_in(inside, oclass))
            return found;
    return nullptr;
}

obj *o_material(obj *otmp, int material)
{
    if (otmp->otyp >= 0 && otmp->otyp < num_object_types &&
        int(objects[otmp->otyp].oc_material) == material)
        return otmp;
    for (obj *inside = otmp->cobj; inside; inside = inside->nobj)
        if (obj *found = o_material(inside, material))
            return found;
    return nullptr;
}

bool clear_stale_map(int oclass, int material)
{
    bool forgot = false;
    for (int x = 0; x < map_cols; x++)
        for (int y = 0; y < map_rows; y++)
            if (level->locations[x][y].mem_obj && check_map_spot(x, y, oclass, material)) {
                unmap_object(x, y);
                forgot = true;
            }
    return forgot;
}

void sense_trap(trap *found, int x, int y, bool src_cursed)
{
    if (found) {
        x = found->tx;
        y = found->ty;
    }
    if (src_cursed || detection::hero_hallucinating()) {
        obj fake{};
        fake.otyp = int16_t(src_cursed ? GOLD_PIECE : rnd(num_object_types - 1));
        fake.oclass = objects[fake.otyp].oc_class;
        fake.corpsenm = rn2(num_species);
        fake.quan = 1;
        detection::show_object_at(fake, x, y);
    } else if (found) {
        map_trap(found, true, false);
        found->tseen = 1;
    } else {
        // A trapped door or box shows as a bear trap.
        trap shown{};
        shown.tx = xchar(x);
        shown.ty = xchar(y);
        shown.ttyp = bear_trap;
        map_trap(&shown, true, false);
    }
}
