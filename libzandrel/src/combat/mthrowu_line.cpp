// Whether a monster is lined up with a target: straight lines of at most 11 squares, the
// friends and the quest leader a line must not pass through, and the search of the eight
// lines around a monster for a target.

#include "dothrow_internal.h"
#include "mthrowu.h"

#include <algorithm>
#include <cstdlib>

#include "gamestate.h"
#include "level.h"
#include "monmove.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "terrain.h"
#include "vision.h"
#include "zap.h"

schar tbx, tby;

namespace {

constexpr int max_line = 11;
constexpr uint32_t attacks_monster = 0x80000;
constexpr unsigned all_but_disguise = ~SENSE_DISGUISE;

// The eight directions of the search, south first, turning to the east.
// clang-format off
constexpr coord directions[] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
// clang-format on
static_assert(std::size(directions) == 8);



// The hero radiates conflict and the shooter gives in to it.
bool conflicted(monst *magr)
{
    return hero_has(CONFLICT) && !hero_has(STORMPRONE) && !resist(magr, OCLASS_RING, 0, 0);
}

void record(monst **mdef, monst *target, const monst *magr, int x, int y)
{
    if (!mdef)
        return;
    *mdef = target;
    tbx = schar(x - magr->mx);
    tby = schar(y - magr->my);
}

enum class verdict { go_on, accept, refuse };

// The hero stands on the square of a line from magr.
verdict meets_hero(monst *magr, monst **mdef, int x, int y, bool helpful)
{
    record(mdef, &youmonst, magr, x, y);
    if (conflicted(magr))
        return verdict::go_on;
    if (helpful)
        return magr->mpeaceful ? verdict::go_on : verdict::refuse;
    return !magr->mpeaceful || hero_has(STORMPRONE) ? verdict::go_on : verdict::refuse;
}

// A monster the shooter perceives stands on the square of the line.
verdict meets_monster(monst *magr, monst *mon, monst **mdef, int x, int y, bool helpful)
{
    const bool stormprone = m_has_property(mon, STORMPRONE, any_reason, false) != 0;
    if (conflicted(magr) && couldsee(magr->mx, magr->my) &&
        dist2(magr->mx, magr->my, u.ux, u.uy) <= 144) {
        record(mdef, mon, magr, x, y);
        return verdict::go_on;
    }
    if (stormprone && magr->mcansee && clear_path(magr->mx, magr->my, x, y, nullptr)) {
        record(mdef, mon, magr, x, y);
        return verdict::go_on;
    }
    const bool same_side = magr->mpeaceful == mon->mpeaceful;
    if (mm_aggression(magr, mon) & attacks_monster) {
        if (!helpful || same_side)
            record(mdef, mon, magr, x, y);
        return verdict::go_on;
    }
    if (helpful) {
        if (same_side)
            record(mdef, mon, magr, x, y);
        return verdict::go_on;
    }
    if ((!magr->mpeaceful && !mon->mpeaceful) || stormprone)
        return verdict::go_on;
    if (mdef)
        *mdef = mon;
    return verdict::refuse;
}

}  // namespace

bool linedup(xchar ax, xchar ay, xchar bx, xchar by)
{
    tbx = schar(ax - bx);
    tby = schar(ay - by);
    if (!tbx && !tby)
        return false;
    if (tbx && tby && std::abs(tbx) != std::abs(tby))
        return false;
    if (std::max(std::abs(tbx), std::abs(tby)) > max_line)
        return false;
    return clear_path(ax, ay, bx, by, viz_array);
}

bool lined_up(monst *mtmp)
{
    if (u.uswallow && u.ustuck == mtmp)
        return false;
    if (!isok_position(mtmp->mux, mtmp->muy))
        return false;
    return linedup(mtmp->mux, mtmp->muy, mtmp->mx, mtmp->my);
}

bool qlined_up(monst *mtmp, int ax, int ay, bool breath, bool helpful)
{
    if (!linedup(xchar(ax), xchar(ay), mtmp->mx, mtmp->my))
        return false;
    // without a target to record, m_beam_ok leaves tbx and tby as linedup set them
    const int sx = sgn(ax - mtmp->mx), sy = sgn(ay - mtmp->my);
    return m_beam_ok(mtmp, sx, sy, nullptr, helpful) &&
           (!breath || m_beam_ok(mtmp, -sx, -sy, nullptr, helpful));
}

bool m_beam_ok(monst *magr, int dx, int dy, monst **mdef, bool helpful)
{
    if (mdef)
        *mdef = nullptr;
    int x = magr->mx, y = magr->my;
    for (int i = 0; i < max_line + 1; i++) {
        x += dx;
        y += dy;
        if (!in_playing_area(x, y) || level->locations[x][y].typ <= SCORR || closed_door(level, x, y))
            return true;
        const bool hero_here = !u.uswallow && !magr->mconf &&
                               ((x == magr->mux && y == magr->muy && msensem(magr, &youmonst)) ||
                                (magr->mtame && x == u.ux && y == u.uy));
        if (hero_here && meets_hero(magr, mdef, x, y, helpful) == verdict::refuse)
            return false;
        monst *mon = level->monsters[x][y];
        if (!mon || mon->mburied || mon == magr)
            continue;
        if (mon->data->msound == MsLeader && !helpful) {
            if (mdef)
                *mdef = mon;
            return false;
        }
        if (magr->mconf || !(msensem(magr, mon) & all_but_disguise))
            continue;
        if (meets_monster(magr, mon, mdef, x, y, helpful) == verdict::refuse)
            return false;
    }
    return true;
}

monst *mfind_target(monst *mtmp, bool helpful)
{
    if (!helpful && (!mtmp->mpeaceful || hero_has(STORMPRONE)) && lined_up(mtmp))
        return &youmonst;
    const int start = rn2(8);
    for (int i = 0; i < 8; i++) {
        const coord d = directions[(start + i) % 8];
        monst *target = nullptr;
        if (m_beam_ok(mtmp, d.x, d.y, &target, helpful) && target &&
            m_beam_ok(mtmp, -d.x, -d.y, nullptr, helpful))
            return target;
    }
    tbx = tby = 0;
    return nullptr;
}

obj *m_carrying(const monst *mtmp, int type)
{
    for (obj *o = mtmp->minvent; o; o = o->nobj)
        if (o->otyp == type)
            return o;
    return nullptr;
}
