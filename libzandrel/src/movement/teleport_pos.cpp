// Position finding: whether a creature may stand on a square, and the nearest square where
// it may. Teleporting the hero and monsters builds on these.

#include "teleport_pos.h"

#include "checkpoint.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "messages.h"
#include "monst_types.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "terrain.h"
#include "terrain_query.h"
#include "vision.h"
#include "you.h"

#include <algorithm>

namespace {

// Levitation from a timeout or an intrinsic source: the property word of the hero itself.
bool hero_levitates_by_itself() { return u.uintrinsic[LEVITATION] != 0; }

bool hero_safe_on_water()
{
    return hero_levitates_by_itself() || u_have_property(FLYING, any_reason, false) ||
           u_have_property(WWALKING, any_reason, false) ||
           u_have_property(SWIMMING, any_reason, false) ||
           u_have_property(MAGICAL_BREATHING, any_reason, false);
}

bool species_stands_in_lava(const permonst *pm)
{
    return pm == &mons[PM_FIRE_ELEMENTAL] || pm == &mons[PM_SALAMANDER] ||
           (pm->mflags1 & FlFly);
}

// Steps 2 and 3: the hero's square and other creatures.
bool square_taken(struct level *lev, int x, int y, const monst *mtmp, unsigned gpflags)
{
    if (gpflags & GP_ALLOW_OCCUPIED)
        return false;
    if (mtmp != &youmonst && mtmp != u.usteed && lev == level && x == u.ux && y == u.uy)
        return true;
    const monst *there = lev->monsters[x][y];
    if (there && !there->mburied)
        return !(there == mtmp && mtmp->wormno == 0);
    return false;
}

// Steps 4 to 6 for a given creature: 1 yes, 0 no, -1 not decided by the terrain.
int terrain_answer(struct level *lev, int x, int y, const monst *mtmp, unsigned gpflags)
{
    const bool hero = mtmp == &youmonst;
    const permonst *pm = mtmp->data;
    const int typ = lev->locations[x][y].typ;
    // Only these kinds of square can be water or lava: most squares skip both questions.
    const bool may_be_liquid = is_pool_terrain(typ) || typ == LAVAPOOL;
    if (!(gpflags & GP_IGNORE_WATER)) {
        if (may_be_liquid && is_pool(lev, x, y)) {
            if (hero)
                return hero_safe_on_water();
            return (pm->mflags1 & (FlFly | FlSwim | FlCling)) != 0;
        }
        if (pm->mlet == McEel && !(is_puddle(lev, x, y) && pm->msize <= MzMedium))
            return 0;
    }
    if (may_be_liquid && is_lava(lev, x, y))
        return hero ? hero_levitates_by_itself() : species_stands_in_lava(pm);
    if (is_solid_terrain(typ)) {
        const rm &loc = lev->locations[x][y];
        if ((pm->mflags1 & FlWallwalk) && !(loc.flags & wall_nonpasswall))
            return 1;
        if ((gpflags & GP_ALLOW_DIGGABLE) && !(loc.flags & wall_nondiggable))
            return 1;
    }
    return -1;
}

}  // namespace

bool goodpos(struct level *lev, int x, int y, monst *mtmp, unsigned gpflags)
{
    if (!in_playing_area(x, y))
        return false;
    if (mtmp) {
        if (square_taken(lev, x, y, mtmp, gpflags))
            return false;
        const int answer = terrain_answer(lev, x, y, mtmp, gpflags);
        if (answer >= 0)
            return answer == 1;
    }
    const int typ = lev->locations[x][y].typ;
    if (!accessible_terrain(typ) && !((gpflags & GP_IGNORE_WATER) && is_pool(lev, x, y)))
        return false;
    if ((gpflags & GP_IGNORE_BOULDERS) || !sobj_at(BOULDER, lev, x, y))
        return true;
    return mtmp && (mtmp->data->mflags2 & FlRockThrow);
}

bool enexto_core(coord *cc, struct level *lev, xchar xx, xchar yy, const permonst *mdat,
                 unsigned entflags)
{
    monst fake{};
    fake.data = mdat ? mdat : &mons[u.umonster];
    constexpr int max_candidates = 15;
    coord good[max_candidates];
    for (int range = 1; range < map_cols; range++) {
        const int xmin = std::max(0, xx - range), xmax = std::min(map_cols - 1, xx + range);
        const int ymin = std::max(0, yy - range), ymax = std::min(map_rows - 1, yy + range);
        int count = 0;
        auto consider = [&](int x, int y) {
            if (count < max_candidates && goodpos(lev, x, y, &fake, entflags))
                good[count++] = {xchar(x), xchar(y)};
        };
        for (int x = xmin; x <= xmax; x++)
            consider(x, ymin);
        for (int x = xmin; x <= xmax; x++)
            consider(x, ymax);
        for (int y = ymin + 1; y < ymax; y++)
            consider(xmin, y);
        for (int y = ymin + 1; y < ymax; y++)
            consider(xmax, y);
        if (count) {
            *cc = good[rn2(count)];
            return true;
        }
    }
    return false;
}

bool enexto(coord *cc, struct level *lev, xchar xx, xchar yy, const permonst *mdat)
{
    return enexto_core(cc, lev, xx, yy, mdat, 0);
}

void place_monster(monst *mon, int x, int y)
{
    if (mon == u.usteed || mon->mhp <= 0) {
        impossible("placing %s onto map?", mon == u.usteed ? "steed" : "defunct monster");
        return;
    }
    mon->mx = xchar(x);
    mon->my = xchar(y);
    if (!isok_position(x, y)) {
        impossible("placing monster on invalid spot (%d,%d)", x, y);
        return;
    }
    mon->dlevel->monsters[x][y] = mon;
    // A mimic disguised as a door or a boulder hides what lies behind it wherever it goes.
    if (mon->m_ap_type && mon->dlevel == level)
        recheck_sight_block(x, y);
    // A monster standing where it believed the hero to be knows better now.
    if (mon->mux == x && mon->muy == y) {
        mon->mux = map_cols;
        mon->muy = map_rows;
    }
}
