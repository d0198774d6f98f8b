// A thrown boomerang turns one eighth of a circle at each step after the first, so that ten
// steps bring it back to the hero unless a monster, a wall or a sink stops it.

#include "boomerang.h"

#include "attrib.h"
#include "display_effects.h"
#include "gamestate.h"
#include "level.h"
#include "messages.h"
#include "mon_react.h"
#include "monmove.h"
#include "mthrowu.h"
#include "prop.h"
#include "rng.h"
#include "terrain.h"

namespace {

// The eight directions in turning order: west, north-west, north, ... south-west.
constexpr int turn_dx[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
constexpr int turn_dy[8] = {0, -1, -1, -1, 0, 1, 1, 1};
constexpr int flight_steps = 10;
// The misc effects "boomleft" and "boomright", shown by turns.
constexpr int32_t boomerang_effect[2] = {1 + (E_MISC << 16 | 2), 1 + (E_MISC << 16 | 3)};

int direction_index(int dx, int dy)
{
    for (int i = 0; i < 8; i++)
        if (turn_dx[i] == dx && turn_dy[i] == dy)
            return i;
    return 0;
}

bool blocks_boomerang(int x, int y)
{
    return !isok_position(x, y) || level->locations[x][y].typ < POOL ||
           closed_door(level, x, y);
}

}  // namespace

monst *boomhit(int dx, int dy)
{
    int dir = direction_index(dx, dy);
    bhitpos = coord{u.ux, u.uy};
    tmp_sym *display = tmpsym_init(DISP_FLASH, boomerang_effect[0]);
    monst *hit = nullptr;
    for (int ct = 0; ct < flight_steps; ct++) {
        tmpsym_change(display, boomerang_effect[ct % 2]);
        const int x = bhitpos.x + turn_dx[dir], y = bhitpos.y + turn_dy[dir];
        if (blocks_boomerang(x, y))
            break;
        bhitpos = coord{xchar(x), xchar(y)};
        if (monst *mon = level->monsters[x][y]; mon && !mon->mburied) {
            m_respond(mon);
            hit = mon;
            break;
        }
        if (x == u.ux && y == u.uy) {
            if (!hero_has(FUMBLING) && rn2(20) < acurr(A_DEX)) {
                pline(msgc_actionok, "You skillfully catch the boomerang.");
                hit = &youmonst;
            } else {
                thitu(10, rnd(10), nullptr, "boomerang");
            }
            break;
        }
        tmpsym_at(display, x, y);
        windowprocs.win_delay();
        if (level->locations[x][y].typ == SINK)
            break;
        if (ct != 0 && ct != 5)
            dir = (dir + 1) % 8;
    }
    tmpsym_end(display);
    return hit;
}
