// What a cave holds once its terrain is written: traps, boulders, statues with their old
// owners' kit, demons, a theme of monsters, random monsters and objects; the squares they
// are put on; and the vibrating square of the invocation level.

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "dungeon.h"
#include "gamestate.h"
#include "level.h"
#include "makemon.h"
#include "messages.h"
#include "mkcave_internal.h"
#include "mklev.h"
#include "mkobj.h"
#include "mkroom.h"
#include "mon_death.h"
#include "objchain.h"
#include "objclass.h"
#include "permonst.h"
#include "steal_inv.h"
#include "trap.h"

namespace {

// Puts creatures, traps and objects on the finished cave. tivcav_populate runs the steps in a
// fixed order, and they ask tivplace for squares, which reads the cell values in the shared grid
// rather than the level's terrain. The grid must therefore still belong to this level. Many of the
// counts grow with tiv_scale. The vibrating square has its own entry point, which uses the same
// placement and falls back on a scan of the map.
constexpr int level_stream = MKMON_RNG_ALL_LEVEL;

// Budgets of the vibrating square's search: occupied squares are allowed after the first,
// and after the second the map is scanned in order.
constexpr int vibrating_occupied_after = 500;
constexpr int vibrating_draw_limit = 20000;

monst *make_here(const permonst *ptr, struct level *lev, int mmflags = 0)
{
    const coord at = tivplace();
    return makemon(ptr, lev, at.x, at.y, mmflags | level_stream);
}

void make_traps(struct level *lev)
{
    // At depth 50 this is a draw of 0 to 149 over 12, plus 5: from 5 to 17 traps.
    const int count = tiv_rn2(tiv_scale() + 100) / 12 + 5;
    for (int i = 0; i < count; i++) {
        int k;
        // Draws again until the kind is usable. The portal and the vibrating square are not random
        // traps: one needs a destination, the other its own search.
        do
            k = tiv_rn2(max_trap_kind + 1);
        while (k == NO_TRAP || k == VIBRATING_SQUARE || k == MAGIC_PORTAL ||
               ((k == HOLE || k == TRAPDOOR) && !can_fall_thru(lev)));
        const coord at = tivplace();
        maketrap(lev, at.x, at.y, k, tivcav().rng);
    }
}

void make_boulders(struct level *lev)
{
    // The division leaves no boulders down to depth 15; depth 45 gives 0 to 2.
    for (int n = tiv_rn2(tiv_scale()) / 15; n > 0; n--) {
        const coord at = tivplace();
        mksobj_at(BOULDER, lev, at.x, at.y, true, false, tivcav().rng);
    }
}

// The statue's creature is made off the map only to hand over what it carried.
void make_statue(struct level *lev)
{
    const enum rng stream = tivcav().rng;
    const int species = rndmonnum(&lev->z, stream);
    const coord at = tivplace();
    obj *statue = mkcorpstat(STATUE, nullptr, &mons[species], lev, at.x, at.y, true, stream);
    monst *owner = makemon(&mons[species], lev, map_cols, map_rows,
                           MKMON_UNCOUNTED | level_stream);
    if (!owner)
        return;
    // Each pass takes the head of the list, so obj_extract_self is what lets the loop end. A worn
    // item is taken off first, while the owner still has it.
    while (obj *item = owner->minvent) {
        if (item->owornmask)
            mon_unwear(owner, item);
        obj_extract_self(item);
        add_to_container(statue, item);
    }
    statue->owt = weight(statue);
    mongone(owner);
}

void make_statues(struct level *lev)
{
    if (tiv_rn2(3))
        return;
    for (int n = tiv_rn2(6); n > 0; n--)
        make_statue(lev);
}

void make_several(struct level *lev, int n, const permonst *ptr)
{
    for (; n > 0; n--)
        make_here(ptr, lev);
}

void make_of_class(struct level *lev, int n, char mclass)
{
    for (; n > 0; n--)
        make_here(mkclass(&lev->z, mclass, 0, tivcav().rng), lev);
}

void make_weres(struct level *lev, int n)
{
    // Odd numbers are wolves and even multiples of 3 are rats: counting down from 6 gives wererat,
    // werewolf, werejackal, werewolf, werejackal, werewolf.
    for (int k = n; k > 0; k--) {
        const int pm = k % 2 ? PM_WEREWOLF : k % 3 == 0 ? PM_WERERAT : PM_WEREJACKAL;
        make_here(&mons[pm], lev);
    }
}

void make_theme(struct level *lev)
{
    const int d = tiv_scale();
    const enum rng stream = tivcav().rng;
    // Outcomes 0 and 12 share a theme, which doubles its odds, and the default is reached by 11
    // alone. Outcome 1 adds a titan to whatever outcome 2 makes, which may be nothing since that
    // count starts at 0.
    switch (tiv_rn2(13)) {
    case 0:
    case 12: make_several(lev, tiv_rn2(d / 25 + 1) + 3, &mons[PM_DOPPELGANGER]); break;
    case 1: make_here(&mons[PM_TITAN], lev); [[fallthrough]];
    case 2: {
        const int pm = tivcav().liquid == tiv_lava ? PM_FIRE_ELEMENTAL : PM_GREMLIN;
        make_several(lev, tiv_rn2(d / 8 + 1), &mons[pm]);
        break;
    }
    case 3: make_of_class(lev, tiv_rn2(d / 25 + 1) + 3, McXorn); break;
    case 4: make_of_class(lev, tiv_rn2(d / 18 + 1) + 3, McDragon); break;
    case 5: make_of_class(lev, tiv_rn2(d / 30 + 1) + 1, McJabberwock); break;
    case 6: make_of_class(lev, tiv_rn2(d / 40 + 1) + 1, McLich); break;
    case 7: make_of_class(lev, tiv_rn2(d / 15 + 1) + 4, McRustMonster); break;
    case 8: make_of_class(lev, tiv_rn2(d / 10 + 1) + 5, McTroll); break;
    case 9:
        lev->flags.graveyard = 1;
        for (int n = tiv_rn2(d / 10 + 10) + 10; n > 0; n--)
            make_here(morguemon(&lev->z, stream), lev);
        break;
    case 10: make_weres(lev, tiv_rn2(d / 15 + 1) + 5); break;
    default:
        for (int n = tiv_rn2(d / 15 + 1) + 10; n > 0; n--)
            make_here(squadmon(&lev->z), lev);
        break;
    }
}

void make_random_monsters(struct level *lev)
{
    const int d = tiv_scale();
    // At depth 60 this tries 5 + 2 monsters plus 0 to 2 more. One that may sleep does so when a
    // draw of 0 to 149 exceeds the depth, so at depth 49 two times in three.
    for (int n = tiv_rn2(d / 30 + 1) + 5 + d / 25; n > 0; n--)
        if (monst *mon = make_here(nullptr, lev))
            if (tiv_rn2(150) > tivcav().tivdepth && mklev_may_sleep(mon))
                mon->msleeping = 1;
}

bool vibrating_square_fits(struct level *lev, int x, int y, bool allow_occupied)
{
    // The square must share no row, column or diagonal with the up stairs and lie more than 11
    // squares off along the longer axis. With the up stairs at (20, 10), (32, 12) is far enough
    // and (31, 12) is not.
    const coord up = tivcav().upstair;
    return x != up.x && y != up.y && std::abs(x - up.x) != std::abs(y - up.y) && x >= 7 &&
           x <= 72 && y >= 5 && y <= 16 && std::max(std::abs(x - up.x), std::abs(y - up.y)) > 11 &&
           lev->locations[x][y].typ != STAIRS && (allow_occupied || !occupied(lev, x, y));
}

coord find_vibrating_square(struct level *lev)
{
    coord at = tivcav().dnstair;
    for (int draws = 0; draws < vibrating_draw_limit; draws++, at = tivplace())
        if (vibrating_square_fits(lev, at.x, at.y, draws >= vibrating_occupied_after))
            return at;
    // Every draw failed: the first fitting square in map order, if any.
    for (int x = 1; x < map_cols - 1; x++)
        for (int y = 1; y < map_rows - 1; y++)
            if (vibrating_square_fits(lev, x, y, true))
                return {xchar(x), xchar(y)};
    // A fitting square has an x of at least 7, so a zero x tells the caller that there is none.
    return {0, 0};
}

}  // namespace

coord tivplace()
{
    const tivcav_state &st = tivcav();
    for (int draws = 1;; draws++) {
        const int x = tiv_rn2(map_cols - 4) + 2;
        const int y = tiv_rn2(map_rows - 2) + 1;
        // Up to draw 399 only a plain floor cell passes. Corridors and stairs pass from draw 400,
        // water from 600, rock from 800 and lava from 9999. Occupancy is not looked at, so the
        // same square can be handed out more than once.
        const int v = st.map[x][y];
        // The tolerances widen with the draws, so the loop ends by draw 9999.
        const bool refused = ((v & tiv_lava) && draws <= 9998) ||
                             ((v & tiv_solid) && draws <= 799) ||
                             ((v & tiv_water) && draws <= 599) ||
                             (!(v & tiv_water) && v != tiv_floor && draws <= 399);
        if (!refused)
            return {xchar(x), xchar(y)};
    }
}

void tivcav_vibrating_square(struct level *lev)
{
    // Cleared first, so that a failed search leaves (0, 0) and not an earlier position.
    gamestate.inv_pos = {0, 0};
    const coord at = find_vibrating_square(lev);
    if (!at.x) {
        impossible("no place for the vibrating square");
        return;
    }
    gamestate.inv_pos = at;
    // The search can settle on rock or liquid, so floor is laid before the trap is made.
    lev->locations[at.x][at.y].typ = ROOM;
    maketrap(lev, at.x, at.y, VIBRATING_SQUARE, tivcav().rng);
}

void tivcav_populate(struct level *lev)
{
    make_traps(lev);
    make_boulders(lev);
    make_statues(lev);
    if (In_hell(&lev->z)) {
        const int d = tiv_scale();
        make_of_class(lev, tiv_rn2(d / 10 + 2) + 3, McDemon);
    }
    make_theme(lev);
    make_random_monsters(lev);
    for (int n = tiv_rn2(8) + 12; n > 0; n--) {
        const coord at = tivplace();
        mkobj_at(RANDOM_CLASS, lev, at.x, at.y, true, tivcav().rng);
    }
}
