// Mimic disguises, and the two effects that create several monsters around the hero: the
// "create monster" effect and the bag of tricks.

#include "makemon.h"

#include "drawing.h"
#include "dungeon.h"
#include "gamestate.h"
#include "level.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "monst_types.h"
#include "o_init.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "shk.h"
#include "teleport_pos.h"
#include "terrain.h"
#include "terrain_query.h"
#include "trap.h"
#include "vision.h"

#include <array>
#include <iterator>

namespace {

constexpr uint8_t ap_furniture = 1;
constexpr uint8_t ap_object = 2;
constexpr int room_number_base = 3;  // a square's roomno is its room's slot plus this

// What a mimic outside any special room imitates. The stairs entries (the first, and the three
// mimic codes at the end) show stairs; coins a gold piece; other classes a random object.
enum class disguise : int8_t { up_stairs, down_stairs, object_class };
struct disguise_entry {
    disguise kind;
    int8_t oclass;
};
// clang-format off
constexpr std::array<disguise_entry, 18> disguises = {{
//   kind                        class
    {disguise::up_stairs,        0},
    {disguise::down_stairs,      0},
    {disguise::object_class,     OCLASS_RING},
    {disguise::object_class,     OCLASS_WAND},
    {disguise::object_class,     OCLASS_WEAPON},
    {disguise::object_class,     OCLASS_FOOD},
    {disguise::object_class,     OCLASS_COIN},
    {disguise::object_class,     OCLASS_SCROLL},
    {disguise::object_class,     OCLASS_POTION},
    {disguise::object_class,     OCLASS_ARMOR},
    {disguise::object_class,     OCLASS_AMULET},
    {disguise::object_class,     OCLASS_TOOL},
    {disguise::object_class,     OCLASS_LARGE_STONE},
    {disguise::object_class,     OCLASS_GEM},
    {disguise::object_class,     OCLASS_SPELLBOOK},
    {disguise::down_stairs,      0},
    {disguise::down_stairs,      0},
    {disguise::down_stairs,      0},
}};
// clang-format on
// Shops choose among the entries after the two stairs.
constexpr int shop_disguise_first = 2;

bool horizontal_wall_piece(int typ)
{
    return typ == HWALL || typ == TLCORNER || typ == BLCORNER || typ == CROSSWALL ||
           typ == TUWALL || typ == TDWALL || typ == TRWALL;
}

void disguise_as(monst *mtmp, uint8_t kind, uint32_t appearance)
{
    mtmp->m_ap_type = kind;
    mtmp->mappearance = appearance;
}

// Step 10: the disguise an entry of the class list gives.
void disguise_from_entries(monst *mtmp, struct level *lev, bool trapped, int first, rng stream)
{
    const int count = int(disguises.size()) - first;
    disguise_entry entry = disguises[size_t(first + rn2_on_rng(count, stream))];
    while (trapped && entry.kind != disguise::object_class)
        entry = disguises[size_t(rn2_on_rng(int(disguises.size()), stream))];
    if (entry.kind == disguise::up_stairs)
        return disguise_as(mtmp, ap_furniture, S_upstair);
    if (entry.kind == disguise::down_stairs)
        return disguise_as(mtmp, ap_furniture, S_dnstair);
    if (entry.oclass == OCLASS_COIN)
        return disguise_as(mtmp, ap_object, GOLD_PIECE);
    obj *sample = mkobj(lev, entry.oclass, false, stream);
    disguise_as(mtmp, ap_object, uint32_t(sample->otyp));
    // A sample statue may hold a spellbook, freed with it.
    delete_contents(sample);
    dealloc_obj(sample);
}

bool trap_shows_through(struct level *lev, int x, int y)
{
    const trap *t = t_at(lev, x, y);
    return t && t->ttyp != PIT && t->ttyp != SPIKED_PIT && t->ttyp != HOLE &&
           t->ttyp != TRAPDOOR;
}

// Steps 5 to 9 by the room the mimic is in; false when none of them applied.
bool room_disguise(monst *mtmp, struct level *lev, int roomno, bool trapped, rng stream)
{
    const int rtype = lev->rooms[roomno - room_number_base].rtype;
    if (rtype == RTYPE_VAULT || rtype == RTYPE_ZOO) {
        disguise_as(mtmp, ap_object, GOLD_PIECE);
    } else if (rtype == RTYPE_DELPHI && !trapped) {
        if (rn2_on_rng(2, stream))
            disguise_as(mtmp, ap_object, STATUE);
        else
            disguise_as(mtmp, ap_furniture, S_fountain);
    } else if (rtype == RTYPE_TEMPLE) {
        disguise_as(mtmp, ap_furniture, S_altar);
    } else if (rtype >= RTYPE_SHOP) {
        const int item = get_shop_item(rtype - RTYPE_SHOP, stream);
        if (item < 0)
            disguise_as(mtmp, ap_object, uint32_t(-item));
        else
            disguise_from_entries(mtmp, lev, trapped, shop_disguise_first, stream);
    } else {
        return false;
    }
    return true;
}

}  // namespace

void set_mimic_sym(monst *mtmp, struct level *lev, enum rng stream)
{
    if (!mtmp)
        return;
    const int x = mtmp->mx, y = mtmp->my;
    const int typ = lev->locations[x][y].typ;
    const int roomno = lev->locations[x][y].roomno;
    const bool trapped = trap_shows_through(lev, x, y);
    if (const obj *here = lev->objects[x][y]) {
        disguise_as(mtmp, ap_object, uint32_t(here->otyp));
    } else if (typ == DOOR || is_wall_terrain(typ) || typ == SDOOR || typ == SCORR) {
        if (dlev_is_rogue(&lev->z))
            disguise_as(mtmp, ap_furniture, S_ndoor);
        else if (x > 0 && horizontal_wall_piece(lev->locations[x - 1][y].typ))
            disguise_as(mtmp, ap_furniture, S_hcdoor);
        else
            disguise_as(mtmp, ap_furniture, S_vcdoor);
    } else if (lev->flags.is_maze_lev && !trapped && rn2_on_rng(2, stream)) {
        disguise_as(mtmp, ap_object, STATUE);
    } else if (roomno < room_number_base && !trapped) {
        disguise_as(mtmp, ap_object, BOULDER);
    } else if (roomno < room_number_base ||
               !room_disguise(mtmp, lev, roomno, trapped, stream)) {
        disguise_from_entries(mtmp, lev, trapped, 0, stream);
    }
    // A closed door or a boulder hides the square, whichever step chose it (a sample of the
    // rock class can be a boulder), just as the sight tables built at a load have it.
    if (lev == level)
        recheck_sight_block(x, y);
}

bool create_critters(int cnt, const permonst *mptr)
{
    bool sensed = false;
    constexpr unsigned sensing = 0x3003ff;
    while (cnt-- > 0) {
        coord cc{u.ux, u.uy};
        if (!mptr && u.uinwater)
            enexto(&cc, level, u.ux, u.uy, &mons[PM_GIANT_EEL]);
        monst *mon = makemon(mptr, level, cc.x, cc.y, MKMON_CREATE_EFFECT | MKMON_RNG_ALL_LEVEL);
        if (mon && (msensem(&youmonst, mon) & sensing))
            sensed = true;
    }
    return sensed;
}

void bagotricks(obj *bag)
{
    if (!bag || bag->otyp != BAG_OF_TRICKS) {
        impossible("bad bag o' tricks");
        return;
    }
    if (bag->spe <= 0) {
        pline(bag->known ? msgc_cancelled1 : msgc_failcurse,
              "You feel an absence of magical power.");
        bag->known = 1;
        return;
    }
    bag->spe--;
    const int n = rn2(23) == 0 ? 2 + rn2(7) : 1;
    if (create_critters(n, nullptr))
        discover_object(BAG_OF_TRICKS, true, true, false);
}
