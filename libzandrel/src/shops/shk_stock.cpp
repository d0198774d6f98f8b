// Making a shop: placing and naming the keeper, preparing the door and laying out the goods;
// and which goods a shop type deals in. Level generation calls stock_room.

#include "shk.h"

#include <cstdlib>
#include <cstring>

#include "detect.h"
#include "display.h"
#include "dungeon.h"
#include "engrave.h"
#include "gamestate.h"
#include "level.h"
#include "level_types.h"
#include "makemon.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_react.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objclass.h"
#include "permonst.h"
#include "prop_internal.h"
#include "rng.h"
#include "shk_internal.h"
#include "teleport.h"
#include "terrain.h"
#include "terrain_query.h"

namespace {

// Turns a generated room into a working shop, and answers which goods a shop deals in. stock_room
// finds the square behind the door, puts the keeper there, readies the door and then fills the
// remaining squares one by one. Without such a square or a keeper it stops before touching the
// door or laying out goods. The row number handed down indexes shtypes, whose stock entries drive
// both the random goods and the later test of what the keeper trades in.
constexpr int first_room = 3;
constexpr int name_tries = 50;
// Positions in shtypes: reordering that table without changing these would give the special cases
// below to the wrong shops.
constexpr int row_general = 0, row_deli = 5, row_jeweler = 6, row_hardware = 8, row_light = 10;

int name_count(const char *const *names)
{
    int n = 0;
    while (names[n])
        n++;
    return n;
}

bool on_our_side(const struct level *lev, const mkroom &room, int x, int y)
{
    if (!isok_position(x, y) || lev->locations[x][y].edge)
        return false;
    // Squares store the room's index plus 3, so the first room's squares carry 3.
    return lev->locations[x][y].roomno == int(&room - lev->rooms) + first_room;
}

// The square inside the shop next to its door; false when there is none.
bool find_post(const struct level *lev, const mkroom &room, coord door, coord &post)
{
    const int sx = door.x, sy = door.y;
    if (!room.irregular) {
        // With lx = 10 and a door at x = 9, the post is x = 10 on the door's row.
        if (sx == room.lx - 1 || sx == room.hx + 1)
            post = {xchar(sx == room.lx - 1 ? room.lx : room.hx), xchar(sy)};
        else if (sy == room.ly - 1 || sy == room.hy + 1)
            post = {xchar(sx), xchar(sy == room.ly - 1 ? room.ly : room.hy)};
        else
            return false;
        return true;
    }
    constexpr int dx[] = {-1, 1, 0, 0}, dy[] = {0, 0, -1, 1};
    for (int i = 0; i < 4; i++)
        if (on_our_side(lev, room, sx + dx[i], sy + dy[i])) {
            post = {xchar(sx + dx[i]), xchar(sy + dy[i])};
            return true;
        }
    return false;
}

bool name_in_use(const struct level *lev, const monst *self, const char *name)
{
    // Only living keepers on this level count, so keepers on different levels may share a name.
    for (monst *m = lev->monlist; m; m = m->nmon)
        if (m != self && !m->deadmonster && m->isshk && ESHK(m) &&
            !std::strcmp(ESHK(m)->shknam, name))
            return true;
    return false;
}

// One try at a name from the keeper's list; switches *names to the general store's list
// when the draw asks for it (returning null for that try). The name the level asks for is
// only the first try's: repeating it could never avoid a name already in use.
const char *try_name(int row, const char *const *&names, int wanted, bool female, bool first)
{
    const int n = name_count(names);
    if (row == row_hardware && names == shtypes[row_hardware].shknms)
        return names[rn2(n)];
    if (first && wanted < n)
        return names[wanted];
    // Zero means leaving this list, so a draw of 7 gives names[6].
    const int i = rn2(n);
    if (i)
        return names[i - 1];
    if (names != shtypes[row_general].shknms) {
        names = shtypes[row_general].shknms;
        return nullptr;
    }
    return female ? "Lucrezia" : "Dirk";
}

void name_keeper(monst *shk, struct level *lev, int row)
{
    eshk &e = shk_ext(shk);
    const char *name = nullptr;
    const s_level *special = Is_special(&lev->z);
    if (row == row_deli && dlev_in_sokoban(&lev->z)) {
        name = "Shumar";
    } else if (row == row_light && special && special->flags.town) {
        name = "Tobrien";
        shk->female = 0;
    } else {
        const uint32_t s = uint32_t(uint64_t(u.ubirthday)) / 257u;
        // The birthday shifts the ledger number by -4 to 12. With ledger 2 and s = 29 this is 2 +
        // 3 - 4 = 1, an odd number, hence a woman and the list's second name.
        int wanted = ledger_no(&lev->z) + int(s % 13) - int(s % 5);
        if (wanted < 0)
            wanted += 18;
        shk->female = wanted & 1;
        const char *const *names = shtypes[row].shknms;
        for (int tries = 0; tries < name_tries; tries++) {
            const char *candidate = try_name(row, names, wanted, shk->female, tries == 0);
            if (!candidate)
                continue;
            // The mark is stripped before the name is compared or stored, so name_in_use sees
            // plain names on both sides.
            if (*candidate == '_') {
                shk->female = 1;
                candidate++;
            } else if (row == row_hardware && names == shtypes[row_hardware].shknms) {
                shk->female = 0;
            }
            // Set before the check, so if all tries collide the last candidate is kept and the
            // name is shared.
            name = candidate;
            if (!name_in_use(lev, shk, name))
                break;
        }
        if (!name)
            name = shk->female ? "Lucrezia" : "Dirk";
    }
    std::strncpy(e.shknam, name, shk_name_size - 1);
    e.shknam[shk_name_size - 1] = 0;
}

monst *place_keeper(struct level *lev, mkroom &room, coord door, coord post, int row)
{
    // The post must be free for the keeper; a buried monster does not block it and stays.
    if (monst *in_way = lev->monsters[post.x][post.y]; in_way && !in_way->mburied)
        rloc(in_way, false, lev);
    monst *shk = makemon(&mons[PM_SHOPKEEPER], lev, post.x, post.y, MKMON_RNG_ALL_LEVEL);
    if (!shk || !ESHK(shk))
        return nullptr;
    shk->isshk = 1;
    msethostility(shk, false, false);
    shk->msleeping = 0;
    shk->mcanmove = 1;
    shk->mtrapseen = ~0u;
    room.resident = shk;
    eshk &e = shk_ext(shk);
    // Wipes whatever makemon left in the extension, so it has to come before the fields below and
    // before name_keeper writes the name.
    std::memset(&e, 0, sizeof e);
    e.shoproom = schar(&room - lev->rooms + first_room);
    e.shoptype = room.rtype;
    e.shoplevel = lev->z;
    e.shk = post;
    e.shd = door;
    // The draw is 0 to 99, giving 1030 to 4000 in steps of 30.
    mkmonmoney(shk, 1030 + 30 * mklev_rn2(100, lev), rng_for_level(&lev->z));
    if (row == row_jeweler)
        mongets(shk, TOUCHSTONE, rng_for_level(&lev->z));
    name_keeper(shk, lev, row);
    return shk;
}

void prepare_door(struct level *lev, const mkroom &room, coord door)
{
    rm &loc = lev->locations[door.x][door.y];
    const bool here = lev == level;
    if (loc.typ == DOOR && (loc.flags & D_STATE_MASK) == D_NODOOR) {
        loc.flags = (loc.flags & ~D_STATE_MASK) | D_ISOPEN;
        if (here)
            newsym(door.x, door.y);
    }
    if (loc.typ == SDOOR) {
        cvt_sdoor_to_door(lev, door.x, door.y);
        if (here)
            newsym(door.x, door.y);
    }
    // Assigns the whole field, so the trap bit goes and the door ends up locked, which also earns
    // it the engraving below.
    if (loc.flags & D_TRAPPED)
        loc.flags = D_LOCKED;
    if ((loc.flags & D_STATE_MASK) != D_LOCKED)
        return;
    // The engraving goes one step beyond the door, away from the shop: with lx = 10 and the door
    // at x = 9 it lands on x = 8.
    int ex = door.x, ey = door.y;
    if (door.x == room.lx - 1)
        ex--;
    else if (door.x == room.hx + 1)
        ex++;
    else if (door.y == room.ly - 1)
        ey--;
    else
        ey++;
    if (isok_position(ex, ey))
        make_engr_at(lev, ex, ey, "Closed for inventory", 0, 1);
}

bool keeps_clear(const struct level *lev, const mkroom &room, coord door, int x, int y)
{
    // In a regular room the whole line along the door's wall stays empty, not just the post: a
    // door at lx - 1 clears all of column lx.
    if (!room.irregular)
        return (door.x == room.lx - 1 && x == room.lx) || (door.x == room.hx + 1 && x == room.hx) ||
               (door.y == room.ly - 1 && y == room.ly) || (door.y == room.hy + 1 && y == room.hy);
    return !on_our_side(lev, room, x, y) || (std::abs(x - door.x) <= 1 && std::abs(y - door.y) <= 1);
}

void stock_square(struct level *lev, int row, int x, int y)
{
    const enum rng stream = rng_for_level(&lev->z);
    const monst *there = lev->monsters[x][y];
    // At depth 12 this is a 12 in 100 chance. The draw comes first, so it is made even where a
    // monster stands.
    if (mklev_rn2(100, lev) < depth(&lev->z) && (!there || there->mburied)) {
        const permonst *mimic = mkclass(&lev->z, McMimic, 0, stream);
        if (monst *m = mimic ? makemon(mimic, lev, x, y, MKMON_RNG_ALL_LEVEL) : nullptr) {
            // At depth 3, seven mimics in ten take this disguise; from depth 10 on none do.
            if (mklev_rn2(10, lev) >= depth(&lev->z)) {
                m->m_ap_type = M_AP_OBJECT;
                m->mappearance = STRANGE_OBJECT;
            }
            // A mimic replaces the goods; if none could be made, the square is stocked as usual.
            return;
        }
    }
    // A negative result is one object type negated, anything else an object class.
    const int atype = get_shop_item(row, stream);
    if (atype < 0)
        mksobj_at(-atype, lev, x, y, true, true, stream);
    else
        mkobj_at(atype, lev, x, y, true, stream);
}

}  // namespace

// Expects a room with at least one door, since fdoor is used unchecked as an index, and shp_indx
// must be a row of shtypes.
void stock_room(int shp_indx, struct level *lev, mkroom *sroom)
{
    const coord door = lev->doors[sroom->fdoor];
    coord post;
    if (!find_post(lev, *sroom, door, post))
        return;
    if (!place_keeper(lev, *sroom, door, post, shp_indx))
        return;
    prepare_door(lev, *sroom, door);
    for (int x = sroom->lx; x <= sroom->hx; x++)
        for (int y = sroom->ly; y <= sroom->hy; y++)
            if (!keeps_clear(lev, *sroom, door, x, y))
                stock_square(lev, shp_indx, x, y);
}

bool saleable(monst *shk, const obj *otmp)
{
    const shclass &type = shtypes[shk_ext(shk).shoptype - RTYPE_SHOP];
    if (type.symb == 0)
        return true;
    for (const shop_item_prob &entry : type.iprobs) {
        if (!entry.iprob)
            break;
        // So a delicatessen takes all food but, among potions, just fruit juice, booze and water.
        if (entry.itype < 0 ? -entry.itype == otmp->otyp : entry.itype == otmp->oclass)
            return true;
    }
    return false;
}

int get_shop_item(int shop_row, enum rng stream)
{
    const int j = rn2_on_rng(100, stream) + 1;
    int sum = 0;
    for (const shop_item_prob &entry : shtypes[shop_row].iprobs) {
        // Running total against a draw of 1 to 100. For the delicatessen the totals go 83, 88, 92,
        // 97, 100, so a draw of 90 picks booze.
        sum += entry.iprob;
        if (sum >= j)
            return entry.itype;
    }
    impossible("get_shop_item: shop row %d stock does not reach %d", shop_row, j);
    return 0;
}
