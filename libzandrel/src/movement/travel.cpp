// The travel planner and autoexplore's choice of where to go next, both over the hero's memory
// of the level, and the step-distance map that monster movement asks.

#include "travel.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "cmd.h"
#include "drawing.h"
#include "gamestate.h"
#include "level.h"
#include "messages.h"
#include "mondata.h"
#include "move.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"
#include "teleport_pos.h"
#include "terrain_query.h"
#include "trap.h"
#include "turnloop.h"
#include "vision.h"

namespace {

constexpr int square_count = map_cols * map_rows;
constexpr int remembered_boulder = BOULDER + 1;  // mem_obj holds the object type plus one
constexpr int any_shop = 16;
constexpr int pick_axe_skill = 4;

// The four orthogonal directions first; a grid bug uses only those.
constexpr int ordered[] = {0, 2, 4, 6, 1, 3, 5, 7};
constexpr schar xdir[] = {-1, -1, 0, 1, 1, 1, 0, -1};
constexpr schar ydir[] = {0, -1, -1, -1, 0, 1, 1, 1};

int distmin(int x0, int y0, int x1, int y1) { return std::max(std::abs(x1 - x0), std::abs(y1 - y0)); }
int dist2(int x0, int y0, int x1, int y1) { return (x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0); }
int sign(int v) { return (v > 0) - (v < 0); }

bool remembered_feature(unsigned bg)
{
    return (bg >= S_upstair && bg <= S_altar) || (bg >= S_throne && bg <= S_fountain);
}

bool remembered_closed_door(unsigned bg) { return bg == S_vcdoor || bg == S_hcdoor; }

// A creature the hero notices on (x, y) that his step there would halt at, with no time
// passing for it to move away: anything but one that travel's mode swaps places with.
bool creature_in_the_way(int x, int y, const test_move_cache &cache)
{
    const monst *mon = level->monsters[x][y];
    if (!mon || mon->mburied || !(msensem(&youmonst, mon) & (ordinary_senses | SENSE_WARNING)))
        return false;
    const bool displaceable = mon->mtame || (mon->mpeaceful && mon->data->msound == MsGuardian);
    return !displaceable || cache.halluc || exploration_interaction_status() < uim_displace;
}

bool known_locked_door(int x, int y)
{
    const rm &loc = level->locations[x][y];
    return remembered_closed_door(loc.mem_bg) && loc.mem_door_l && (loc.flags & D_LOCKED);
}

// What one planning pass found; nothing is changed until the plan is taken.
struct travel_plan {
    enum { step, exhausted, nothing } outcome = nothing;
    schar dx = 0, dy = 0;
    bool arrives = false;  // the step reaches the travel target
};

travel_plan step_plan(int dx, int dy, bool arrives)
{
    travel_plan plan;
    plan.outcome = travel_plan::step;
    plan.dx = schar(dx);
    plan.dy = schar(dy);
    plan.arrives = arrives;
    return plan;
}

// The search of one planner call; it lives on the caller's stack and allocates nothing.
// A strict search keeps off the ways that the step would refuse on every try, no time
// passing; a lenient one takes them, so that the step itself says why the hero cannot go on.
// Creatures move, so neither plans round them; only the step itself sidesteps one.
class travel_search {
public:
    travel_search(const test_move_cache &cache, bool (*guess)(int, int), bool lenient)
        : cache_(cache), guess_(guess), lenient_(lenient)
    {
    }

    // Breadth-first from origin; in plain travel the step once the goal is met.
    travel_plan run(coord origin, coord goal);
    // The reached square with the best score for the guess modes; the hero's own square when
    // none beats it.
    coord best_guess(coord goal) const;

private:
    bool passable(int x, int y, int dx, int dy) const
    {
        // The step halts in front of a door the hero knows is locked, a seen trap, water and
        // lava on every try (autoexplore's own step refuses the last three). A lenient travel
        // plan goes that way, so that the step says why; autoexplore gives up on them.
        const bool exploring = flags.occupation == occ_autoexplore;
        if (known_locked_door(x + dx, y + dy) && (exploring || !lenient_))
            return false;
        if (test_move(x, y, dx, dy, 0, TEST_MOVE_TRAVEL, &cache_))
            return true;
        return lenient_ && !exploring && test_move(x, y, dx, dy, 0, TEST_MOVE_SLOW, &cache_);
    }
    bool known(int x, int y) const
    {
        return level->locations[x][y].seenv || (!cache_.blind && couldsee(x, y));
    }
    int explore_score(int x, int y) const;

    const test_move_cache &cache_;
    bool (*guess_)(int, int);
    bool lenient_;
    int travel_[map_cols][map_rows];
    xchar stepx_[2][square_count];
    xchar stepy_[2][square_count];
};

travel_plan travel_search::run(coord origin, coord goal)
{
    std::memset(travel_, 0, sizeof travel_);
    const int directions = hero_is_grid_bug() ? 4 : 8;
    int set = 0, count = 1;
    stepx_[0][0] = origin.x;
    stepy_[0][0] = origin.y;
    for (int radius = 1; count > 0; radius++) {
        int next = 0;
        auto append = [&](int x, int y) {
            stepx_[1 - set][next] = xchar(x);
            stepy_[1 - set][next] = xchar(y);
            next++;
        };
        // A first step into a creature that will not make way is kept in reserve while another
        // square of the same layer may lead to the hero: a step as short, round it.
        travel_plan blocked;
        for (int i = 0; i < count; i++) {
            const int x = stepx_[set][i], y = stepy_[set][i];
            bool delayed = false;
            for (int d = 0; d < directions; d++) {
                const int dx = xdir[ordered[d]], dy = ydir[ordered[d]];
                const int nx = x + dx, ny = y + dy;
                if (!isok_position(nx, ny))
                    continue;
                if (guess_ == couldsee_func && !couldsee(nx, ny))
                    continue;
                // A slow step is taken only from the fifth layer after its square was reached.
                if (test_move(x, y, dx, dy, 0, TEST_MOVE_SLOW, &cache_) &&
                    travel_[x][y] >= radius - 4) {
                    if (!delayed && next < square_count)
                        append(x, y);
                    delayed = true;
                    continue;
                }
                if (!passable(x, y, dx, dy) || !known(nx, ny))
                    continue;
                if (nx == goal.x && ny == goal.y) {
                    // In the guess modes the goal is never entered.
                    if (guess_)
                        continue;
                    const travel_plan plan = step_plan(x - u.ux, y - u.uy, x == u.tx && y == u.ty);
                    if (!creature_in_the_way(x, y, cache_))
                        return plan;
                    if (blocked.outcome != travel_plan::step)
                        blocked = plan;
                    continue;
                }
                if (travel_[nx][ny] == 0 && next < square_count) {
                    travel_[nx][ny] = radius;
                    append(nx, ny);
                }
            }
        }
        if (blocked.outcome == travel_plan::step)
            return blocked;
        set = 1 - set;
        count = next;
    }
    return {travel_plan::exhausted};
}

// Autoexplore's weighting: nearby objects and furniture first, then room floor, corridors
// and closed doors last.
int travel_search::explore_score(int x, int y) const
{
    const rm &loc = level->locations[x][y];
    int weight = 2;
    if (loc.mem_obj || remembered_feature(loc.mem_bg))
        weight = 1;
    else if (loc.roomno == 0 || remembered_closed_door(loc.mem_bg))
        weight = 10;
    return travel_[x][y] * weight;
}

coord travel_search::best_guess(coord goal) const
{
    const bool exploring = guess_ == unexplored;
    coord best = {u.ux, u.uy};
    int score = exploring ? INT_MAX : distmin(goal.x, goal.y, u.ux, u.uy);
    int tie = exploring ? INT_MAX : dist2(goal.x, goal.y, u.ux, u.uy);
    for (int x = 0; x < map_cols; x++)
        for (int y = 0; y < map_rows; y++) {
            if (!travel_[x][y])
                continue;
            const int s = exploring ? explore_score(x, y) : distmin(x, y, goal.x, goal.y);
            const int t = dist2(x, y, goal.x, goal.y);
            if ((s < score || (s == score && t < tie)) && guess_(x, y)) {
                best = {xchar(x), xchar(y)};
                score = s;
                tie = t;
            }
        }
    return best;
}

// The hero steps straight towards the target when no reached square is better placed.
travel_plan head_for_target(const test_move_cache &cache)
{
    const int dx = sign(u.tx - u.ux), dy = sign(u.ty - u.uy);
    if ((!dx && !dy) || !test_move(u.ux, u.uy, dx, dy, 0, TEST_MOVE_ONLY, &cache))
        return {};
    return step_plan(dx, dy, false);
}

// One planning pass; a lenient one is given a cache that lets any load squeeze through.
travel_plan plan_travel(bool (*guess)(int, int), const test_move_cache &cache, bool lenient)
{
    const coord hero = {u.ux, u.uy}, target = {u.tx, u.ty};
    const bool at_target = hero.x == target.x && hero.y == target.y;
    travel_search search(cache, guess, lenient);
    if (!guess) {
        const int dx = target.x - hero.x, dy = target.y - hero.y;
        if (turnstate.continue_message && distmin(hero.x, hero.y, target.x, target.y) == 1 &&
            test_move(hero.x, hero.y, dx, dy, 0, TEST_MOVE_ONLY, &cache))
            return step_plan(dx, dy, true);
        if (at_target)
            return {};
        return search.run(target, hero);
    }
    if (at_target && guess != unexplored)
        return {};
    search.run(hero, target);
    const coord best = search.best_guess(target);
    if (best.x != hero.x || best.y != hero.y)
        return travel_search(cache, nullptr, lenient).run(best, hero);
    return head_for_target(cache);
}

bool remembered_in_shop(int x, int y)
{
    return *in_rooms(level, xchar(x), xchar(y), any_shop) && !level->locations[x][y].edge;
}

// Whether a square of the 3 x 3 block around (x, y) was stepped on.
bool stepped_near(int x, int y)
{
    for (int i = x - 1; i <= x + 1; i++)
        for (int j = y - 1; j <= y + 1; j++)
            if (isok_position(i, j) && level->locations[i][j].mem_stepped)
                return true;
    return false;
}

bool frontier(int x, int y)
{
    return isok_position(x, y) && level->locations[x][y].mem_bg == S_unexplored &&
           !stepped_near(x, y);
}

}  // namespace

bool couldsee_func(int x, int y) { return isok_position(x, y) && couldsee(x, y); }

bool unexplored(int x, int y)
{
    if (!isok_position(x, y))
        return false;
    const rm &loc = level->locations[x][y];
    if (loc.mem_stepped)
        return false;
    if (known_locked_door(x, y))
        return false;
    const trap *t = t_at(level, x, y);
    if ((t && t->tseen) || loc.mem_obj == remembered_boulder ||
        (loc.mem_obj && remembered_in_shop(x, y)))
        return false;
    if (remembered_feature(loc.mem_bg) || loc.mem_obj)
        return true;
    if (loc.mem_bg == S_corr)
        return frontier(x, y) || frontier(x - 1, y) || frontier(x + 1, y) ||
               frontier(x, y - 1) || frontier(x, y + 1);
    for (int i = x - 1; i <= x + 1; i++)
        for (int j = y - 1; j <= y + 1; j++)
            if (frontier(i, j))
                return true;
    return false;
}

bool findtravelpath(bool (*guess)(int x, int y))
{
    test_move_cache cache;
    init_test_move_cache(&cache);
    travel_plan plan = plan_travel(guess, cache, false);
    if (plan.outcome != travel_plan::step) {
        // The only way on may be one the step refuses; heading that way lets it say why.
        test_move_cache any_load = cache;
        any_load.squeeze_any_load = true;
        const travel_plan lenient = plan_travel(guess, any_load, true);
        if (lenient.outcome == travel_plan::step)
            plan = lenient;
    }
    move_info &mv = turnstate.move;
    switch (plan.outcome) {
    case travel_plan::step:
        mv.dx = plan.dx;
        mv.dy = plan.dy;
        if (plan.arrives) {
            action_completed();
            flags.travelcc = {-1, -1};
        }
        return true;
    case travel_plan::exhausted:
        return false;
    case travel_plan::nothing:
        mv.dx = mv.dy = 0;
        action_completed();
        return false;
    }
    return false;
}

void clear_travel_direction()
{
    turnstate.move.dx = turnstate.move.dy = 0;
    std::memset(turnstate.move.stepped_on, 0, sizeof turnstate.move.stepped_on);
}

void autoexplore_msg(const char *text)
{
    pline(msgc_interrupted, "%s blocks your way.", msgupcasefirst(text));
}

void distmap_init(distmap_state *ds, int x1, int y1, monst *mtmp)
{
    std::memset(ds->onmap, 0, sizeof ds->onmap);
    ds->curdist = 0;
    // A goal off the map (a monster with nowhere in mind) reaches nothing.
    ds->frontier_len = 0;
    if (isok_position(x1, y1)) {
        ds->onmap[x1][y1] = 1;
        ds->frontier[0][0] = {xchar(x1), xchar(y1)};
        ds->frontier_len = 1;
    }
    ds->mon = mtmp;
    ds->mmflags = distmap_flags(mtmp);
}

unsigned distmap_flags(const monst *mtmp)
{
    unsigned flags = GP_ALLOW_OCCUPIED | GP_IGNORE_BOULDERS;
    const permonst *ptr = mtmp->data;
    const obj *weapon = mtmp->mw;
    const bool digs_with_tool =
        weapon && (weapon->oclass == OCLASS_WEAPON || weapon->oclass == OCLASS_TOOL) &&
        objects[weapon->otyp].oc_subtyp == pick_axe_skill;
    if ((ptr->mflags1 & FlTunnel) && (!(ptr->mflags1 & FlNeedPick) || digs_with_tool))
        flags |= GP_ALLOW_DIGGABLE;
    return flags;
}

namespace {

// Moves the frontier one step out: the squares next to it the monster may stand on.
void extend_distmap(distmap_state *ds)
{
    const int from = ds->curdist % 2, to = 1 - from;
    struct level *lev = ds->mon->dlevel;
    int next = 0;
    for (int i = 0; i < ds->frontier_len; i++) {
        const coord at = ds->frontier[from][i];
        const int ylo = std::max(at.y - 1, 0), yhi = std::min(at.y + 1, map_rows - 1);
        for (int nx = std::max(at.x - 1, 0); nx <= std::min(at.x + 1, map_cols - 1); nx++)
            for (int ny = ylo; ny <= yhi; ny++) {
                if (ds->onmap[nx][ny])
                    continue;
                if (!goodpos(lev, nx, ny, ds->mon, ds->mmflags)) {
                    ds->onmap[nx][ny] = distmap_blocked;
                    continue;
                }
                ds->onmap[nx][ny] = ds->curdist + 2;
                ds->frontier[to][next++] = {xchar(nx), xchar(ny)};
            }
    }
    ds->frontier_len = next;
    ds->curdist++;
}

}  // namespace

int distmap_within(distmap_state *ds, int x2, int y2, int limit)
{
    int steps = distmap_unreachable;
    if (isok_position(x2, y2)) {
        while (!ds->onmap[x2][y2] && ds->frontier_len > 0 && ds->curdist < limit)
            extend_distmap(ds);
        if (ds->onmap[x2][y2] > 0)
            steps = ds->onmap[x2][y2] - 1;
    }
    return std::min(steps, limit + 1);
}

int distmap(distmap_state *ds, int x2, int y2)
{
    return distmap_within(ds, x2, y2, distmap_unreachable);
}
