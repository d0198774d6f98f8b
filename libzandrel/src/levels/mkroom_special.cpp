// Special rooms that reshape or dress their room: swamps, temples, shops and dragon halls.

#include "mkroom.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "dungeon.h"
#include "gamestate.h"
#include "level.h"
#include "level_types.h"
#include "makemon.h"
#include "messages.h"
#include "mklev.h"
#include "mkobj.h"
#include "monst_types.h"
#include "objclass.h"
#include "permonst.h"
#include "priest.h"
#include "rng.h"
#include "shk.h"
#include "terrain.h"
#include "trap.h"

namespace {

// Builds swamps, temples and shops inside rooms that already exist. Each maker finds an ordinary
// room, changes its rtype so that later searches for ordinary rooms pass it by, then alters or
// fills its squares. The draws come from mklev_rn2 or from the level's own stream. Swamps may take
// several rooms in one call, the other two at most one.
constexpr unsigned altar_temple_bit = 8;

// Squares beside a door stay dry, as do those with an object, a trap or a monster that is not
// buried.
bool swamp_square_free(struct level *lev, int x, int y)
{
    const monst *mon = lev->monsters[x][y];
    return !lev->objects[x][y] && (!mon || mon->mburied) && !t_at(lev, x, y) &&
           !nexttodoor(lev, x, y);
}

void make_swamp_square(struct level *lev, int x, int y, int &eels)
{
    const enum rng stream = rng_for_level(&lev->z);
    rm &loc = lev->locations[x][y];
    // Pools and puddles form a chequerboard: (10, 5) is a pool and (11, 5) a puddle. Pools
    // therefore meet only at their corners.
    if ((x + y) % 2) {
        loc.typ = POOL;
        // The first pool gets a swimmer for certain and later ones with one chance in four. The
        // count carries over between rooms, so that certainty holds once per mkswamp call.
        if (!eels || !mklev_rn2(4, lev)) {
            // Eight in ten are giant eels, with one in ten each for piranhas and electric eels.
            const int pm = mklev_rn2(5, lev)   ? PM_GIANT_EEL
                           : mklev_rn2(2, lev) ? PM_PIRANHA
                                               : PM_ELECTRIC_EEL;
            makemon(&mons[pm], lev, x, y, MKMON_RNG_ALL_LEVEL);
            eels++;
        }
    } else {
        loc.typ = PUDDLE;
        if (!mklev_rn2(4, lev))
            makemon(mkclass(&lev->z, McFungus, 0, stream), lev, x, y, MKMON_RNG_ALL_LEVEL);
    }
}

// The most open floor square near the room's middle, for the altar.
coord shrine_pos(struct level *lev, int roomno)
{
    const mkroom &r = lev->rooms[roomno - 3];
    const coord c = {xchar(r.lx + (r.hx - r.lx) / 2), xchar(r.ly + (r.hy - r.ly) / 2)};
    // The middle is good enough when it is floor. The size tests also keep an inverted rectangle
    // away from the array below.
    if (lev->locations[c.x][c.y].typ == ROOM || r.hx < r.lx || r.hy < r.ly)
        return c;
    const int w = r.hx - r.lx + 1, h = r.hy - r.ly + 1;
    auto is_floor = [lev](int x, int y) {
        return isok_position(x, y) && lev->locations[x][y].typ == ROOM;
    };
    std::vector<int> openness(size_t(w * h));
    int afmax = 0;
    for (int x = r.lx; x <= r.hx; x++)
        for (int y = r.ly; y <= r.hy; y++) {
            // Counts the floor in the three by three block, the square included, so openness runs
            // from 0 to 9.
            int n = 0;
            for (int dx = -1; dx <= 1; dx++)
                for (int dy = -1; dy <= 1; dy++)
                    n += is_floor(x + dx, y + dy);
            openness[size_t((x - r.lx) * h + (y - r.ly))] = n;
            afmax = std::max(afmax, n);
        }
    // Scores a floor square by how many squares of its block reach the highest openness in the
    // room. Anything else scores 0 and can never be chosen.
    auto score = [&](int x, int y) {
        if (!is_floor(x, y))
            return 0;
        int s = 0;
        for (int dx = -1; dx <= 1; dx++)
            for (int dy = -1; dy <= 1; dy++) {
                const int nx = x + dx, ny = y + dy;
                if (nx >= r.lx && nx <= r.hx && ny >= r.ly && ny <= r.hy &&
                    openness[size_t((nx - r.lx) * h + (ny - r.ly))] == afmax)
                    s++;
            }
        return s;
    };
    int valmax = 0;
    std::vector<coord> best;
    for (int x = r.lx; x <= r.hx; x++)
        for (int y = r.ly; y <= r.hy; y++) {
            const int s = score(x, y);
            if (s > valmax) {
                valmax = s;
                best.clear();
            }
            if (s == valmax && s > 0)
                best.push_back({xchar(x), xchar(y)});
        }
    // Without any floor in the room the middle is returned, whatever it is.
    if (!valmax)
        return c;
    return best[size_t(mklev_rn2(int(best.size()), lev))];
}

int shop_kind_row(struct level *lev, const mkroom &room)
{
    // Subtracts row weights from a roll of 1 to 100 until nothing is left. If the first weight
    // were 40, a roll of 40 would stay on row 0 and 41 would move to row 1. The weights must add
    // up to at least 100, or the walk would leave the table.
    int j = mklev_rn2(100, lev) + 1, i = 0;
    j -= shtypes[0].prob;
    while (j > 0)
        j -= shtypes[++i].prob;
    // Counts floor squares: 5 by 4 is 20 and still small, 7 by 3 is 21 and big. Big rooms turn
    // bookshops and wand shops into row 0.
    const bool big = (room.hx - room.lx + 1) * (room.hy - room.ly + 1) > 20;
    if (big && (shtypes[i].symb == OCLASS_SPELLBOOK || shtypes[i].symb == OCLASS_WAND))
        i = 0;
    return i;
}

// The room the shop goes into, or null. The list ends at the slot after the last room; only
// a list with no end mark there is damaged.
mkroom *find_shop_room(struct level *lev)
{
    for (int i = 0;; i++) {
        // The slot at index nroom may still be read, as it should hold the end mark.
        if (i > lev->nroom) {
            impossible("lev->rooms not closed by -1?");
            return nullptr;
        }
        mkroom *sroom = &lev->rooms[i];
        if (sroom->hx < 0)
            return nullptr;
        if (sroom->rtype == RTYPE_ORDINARY && !has_dnstairs(lev, sroom) &&
            !has_upstairs(lev, sroom) && !sroom->irregular && sroom->doorct == 1)
            return sroom;
    }
}

}  // namespace

void mkswamp(struct level *lev)
{
    int eels = 0;
    for (int round = 0; round < 5; round++) {
        // Rooms are drawn independently, so a room can come up twice; its changed rtype then makes
        // the round pass without effect. Five is thus the upper limit.
        mkroom *sroom = &lev->rooms[mklev_rn2(lev->nroom, lev)];
        if (sroom->hx < 0 || sroom->rtype != RTYPE_ORDINARY || has_upstairs(lev, sroom) ||
            has_dnstairs(lev, sroom))
            continue;
        sroom->rtype = RTYPE_SWAMP;
        for (int x = sroom->lx; x <= sroom->hx; x++)
            for (int y = sroom->ly; y <= sroom->hy; y++)
                if (swamp_square_free(lev, x, y))
                    make_swamp_square(lev, x, y, eels);
    }
}

void mktemple(struct level *lev)
{
    mkroom *sroom = pick_room(lev, true, rng_for_level(&lev->z));
    if (!sroom)
        return;
    sroom->rtype = RTYPE_TEMPLE;
    const coord p = shrine_pos(lev, int(sroom - lev->rooms) + 3);
    rm &altar = lev->locations[p.x][p.y];
    altar.typ = ALTAR;
    // Replaces whatever flags the square had and keeps the low five bits of the alignment.
    altar.flags = unsigned(induced_align(&lev->z, 80, rng_for_level(&lev->z))) & 31;
    priestini(lev, sroom, p.x, p.y, false);
    // Added with an OR after the priest is placed, so the alignment bits survive.
    altar.flags = altar.flags | altar_temple_bit;
}

void mkshop(struct level *lev)
{
    if (lev->rooms[0].hx < 0)
        return;
    mkroom *sroom = find_shop_room(lev);
    if (!sroom)
        return;
    if (!sroom->rlit) {
        // The lit area reaches one square past the floor on every side, to take in the walls.
        for (int x = sroom->lx - 1; x <= sroom->hx + 1; x++)
            for (int y = sroom->ly - 1; y <= sroom->hy + 1; y++)
                lev->locations[x][y].lit = 1;
        sroom->rlit = 1;
    }
    const int i = shop_kind_row(lev, *sroom);
    // The table row doubles as the offset from RTYPE_SHOP, so the order of shtypes and of the shop
    // room types must agree.
    sroom->rtype = schar(RTYPE_SHOP + i);
    topologize(lev, sroom);
    stock_room(i, lev, sroom);
}
