// The room-bound step of shopkeepers and temple priests, and the temple priest's walk around
// its altar (or its attack on a hero who angered it).

#include "priest.h"

#include <cstdlib>
#include <cstring>

#include "display.h"
#include "gamestate.h"
#include "level.h"
#include "messages.h"
#include "mhitu.h"
#include "mon.h"
#include "mon_names.h"
#include "monmove.h"
#include "monmove_internal.h"
#include "mthrowu.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "shk.h"
#include "shk_internal.h"
#include "teleport_pos.h"
#include "terrain.h"
#include "zap.h"

namespace {

bool in_line_with_hero(int x, int y)
{
    const int dx = x - u.ux, dy = y - u.uy;
    return !dx || !dy || std::abs(dx) == std::abs(dy);
}

// What the monster may do on its way: the hero's sanctuary is closed to shopkeepers only.
uint32_t room_bound_permissions(monst *mtmp)
{
    const permonst *ptr = mtmp->data;
    uint32_t allow = SQ_SCARY;
    if (!mtmp->isshk)
        allow |= SQ_SANCTUARY;
    if (ptr->mflags1 & FlWallwalk)
        allow |= SQ_WALL | SQ_BOULDER;
    if (ptr->mflags2 & FlRockThrow)
        allow |= SQ_BOULDER;
    if (ptr->mflags1 & FlTunnel)
        allow |= SQ_DIG;
    if (!(ptr->mflags1 & FlNoHands) && ptr->msize != MzTiny) {
        allow |= SQ_OPEN_DOOR;
        if (m_carrying(mtmp, SKELETON_KEY))
            allow |= SQ_BUST_DOOR;
    }
    if (ptr->mflags2 & FlGiant)
        allow |= SQ_BUST_DOOR;
    return allow;
}

// A keeper away from its shop or following the hero may use any square; others keep to
// room floor.
bool counts_any_square(monst *mtmp, bool in_his_shop)
{
    const eshk *e = mtmp->isshk ? ESHK(mtmp) : nullptr;
    return e && (!in_his_shop || e->following);
}

// A confused monster's candidates include the squares of the creatures it would attack, and
// the hero's own square is one when the hero is displaced; this step only moves.
bool holds_creature(uint32_t info, int x, int y)
{
    return (info & (SQ_HERO | SQ_MONSTER)) || (x == u.ux && y == u.uy);
}

// The squares the monster may step to, found once for the whole step.
struct candidates {
    coord pos[max_candidate_squares];
    uint32_t info[max_candidate_squares];
    int count;
};

struct step_choice {
    coord square;
    bool found;
};

step_choice choose_square(monst *mtmp, const candidates &c, bool in_his_shop, schar appr,
                          bool avoid, xchar omx, xchar omy, xchar ggx, xchar ggy)
{
    const bool anywhere = counts_any_square(mtmp, in_his_shop);
    step_choice best{{omx, omy}, false};
    int counted = 0;
    for (int i = 0; i < c.count; i++) {
        const int nx = c.pos[i].x, ny = c.pos[i].y;
        if (level->locations[nx][ny].typ <= CORR && !anywhere)
            continue;
        if (holds_creature(c.info[i], nx, ny))
            continue;
        if (avoid && (c.info[i] & SQ_NOT_IN_LINE))
            continue;
        const bool better = appr ? dist2(nx, ny, ggx, ggy) < dist2(best.square.x, best.square.y,
                                                                   ggx, ggy)
                                 : !rn2(++counted);
        if (better)
            best = {c.pos[i], true};
    }
    return best;
}

bool every_square_in_line(const candidates &c)
{
    for (int i = 0; i < c.count; i++)
        if (!(c.info[i] & SQ_NOT_IN_LINE))
            return false;
    return true;
}

bool hero_in_temple(const epri &e) { return e.shroom && std::strchr(u.urooms, e.shroom); }

}  // namespace

int move_special(monst *mtmp, bool in_his_shop, schar appr, bool uondoor, bool avoid, xchar omx,
                 xchar omy, xchar ggx, xchar ggy)
{
    if (omx == ggx && omy == ggy)
        return 0;
    if (mtmp->mconf) {
        avoid = false;
        appr = 0;
    }
    candidates c;
    c.count = mfndpos(mtmp, c.pos, c.info, room_bound_permissions(mtmp));
    // A keeper told to avoid the hero on its door gives up when no square is out of line.
    if (mtmp->isshk && avoid && uondoor && every_square_in_line(c))
        avoid = false;
    step_choice step = choose_square(mtmp, c, in_his_shop, appr, avoid, omx, omy, ggx, ggy);
    if (!step.found && mtmp->ispriest && avoid && in_line_with_hero(omx, omy))
        step = choose_square(mtmp, c, in_his_shop, appr, false, omx, omy, ggx, ggy);
    if (!step.found || (step.square.x == omx && step.square.y == omy))
        return 0;
    if (mtmp->dlevel->monsters[omx][omy] == mtmp)
        mtmp->dlevel->monsters[omx][omy] = nullptr;
    place_monster(mtmp, step.square.x, step.square.y);
    newsym(omx, omy);
    newsym(step.square.x, step.square.y);
    if (mtmp->isshk)
        after_shk_move(mtmp);
    return 1;
}

int pri_move(monst *priest)
{
    if (!histemple_at(priest, priest->mx, priest->my))
        return -1;
    const epri &e = *EPRI(priest);
    xchar gx = xchar(e.shrpos.x + rn2(3) - 1);
    xchar gy = xchar(e.shrpos.y + rn2(3) - 1);
    bool avoid = true;
    // The resistance check is drawn only for a peaceful priest under conflict.
    if (priest->mpeaceful && !(conflict_in_force() && !resist(priest, OCLASS_RING, 0, 0)) &&
        !hero_has(STORMPRONE)) {
        avoid = !hero_has(INVIS);
    } else {
        if (monnear(priest, u.ux, u.uy)) {
            if (hero_has(DISPLACED))
                pline(msgc_notresisted, "Your displaced image doesn't fool %s!",
                      mon_nam(priest));
            // A priest that dies of the hero's passive defence must not take its step.
            return mattacku(priest) ? -2 : 0;
        }
        if (hero_in_temple(e)) {
            avoid = false;
            if (msensem(priest, &youmonst) & ordinary_senses) {
                gx = u.ux;
                gy = u.uy;
            }
        }
    }
    return move_special(priest, false, true, false, avoid, priest->mx, priest->my, gx, gy);
}
