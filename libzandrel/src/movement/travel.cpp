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

// A creature the hero notices there that autoexplore cannot swap places with.
bool blocking_creature(int x, int y)
{
    if (x == u.ux && y == u.uy)
        return false;
    const monst *mon = level->monsters[x][y];
    return mon && !mon->mburied && !mon->mtame && (msensem(&youmonst, mon) & ordinary_senses);
}

// The search of one planner call; it lives on the caller's stack and allocates nothing.
class travel_search {
public:
    travel_search(const test_move_cache &cache, bool (*guess)(int, int))
        : cache_(cache), guess_(guess)
    {
    }

    // Breadth-first from origin; true when the goal was met in plain travel (the step is
    // then set).
    bool run(coord origin, coord goal);
    // The reached square with the best score for the guess modes; the hero's own square when
    // none beats it.
    coord best_guess(coord goal) const;

private:
    bool passable(int x, int y, int dx, int dy) const
    {
        // Autoexplore's own step refuses seen traps, water and lava and halts before a
        // creature that will not make way; a plan through them would stop in front of the same
        // square on every try, with no time passing for anything to change.
        if (flags.occupation == occ_autoexplore)
            return !blocking_creature(x + dx, y + dy) &&
                   test_move(x, y, dx, dy, 0, TEST_MOVE_TRAVEL, &cache_);
        return test_move(x, y, dx, dy, 0, TEST_MOVE_SLOW, &cache_) ||
               test_move(x, y, dx, dy, 0, TEST_MOVE_TRAVEL, &cache_);
    }
    bool known(int x, int y) const
    {
        return level->locations[x][y].seenv || (!cache_.blind && couldsee(x, y));
    }
    bool reached_goal(int x, int y) const;
    int explore_score(int x, int y) const;

    const test_move_cache &cache_;
    bool (*guess_)(int, int);
    int travel_[map_cols][map_rows];
    xchar stepx_[2][square_count];
    xchar stepy_[2][square_count];
};

bool travel_search::reached_goal(int x, int y) const
{
    if (guess_)
        return false;
    move_info &mv = turnstate.move;
    mv.dx = schar(x - u.ux);
    mv.dy = schar(y - u.uy);
    if (x == u.tx && y == u.ty) {
        action_completed();
        flags.travelcc = {-1, -1};
    }
    return true;
}

bool travel_search::run(coord origin, coord goal)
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
                    if (reached_goal(x, y))
                        return true;
                    continue;
                }
                if (travel_[nx][ny] == 0 && next < square_count) {
                    travel_[nx][ny] = radius;
                    append(nx, ny);
                }
            }
        }
        set = 1 - set;
        count = next;
    }
    return false;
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

bool nothing_to_do()
{
    turnstate.move.dx = turnstate.move.dy = 0;
    action_completed();
    return false;
}

// The hero steps straight towards the target when no reached square is better placed.
bool head_for_target(const test_move_cache &cache)
{
    const int dx = sign(u.tx - u.ux), dy = sign(u.ty - u.uy);
    if ((!dx && !dy) || !test_move(u.ux, u.uy, dx, dy, 0, TEST_MOVE_ONLY, &cache))
        return nothing_to_do();
    turnstate.move.dx = schar(dx);
    turnstate.move.dy = schar(dy);
    return true;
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
    if (remembered_closed_door(loc.mem_bg) && loc.mem_door_l && (loc.flags & D_LOCKED))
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
    const coord hero = {u.ux, u.uy}, target = {u.tx, u.ty};
    const bool at_target = hero.x == target.x && hero.y == target.y;
    travel_search search(cache, guess);
    if (!guess) {
        const int dx = target.x - hero.x, dy = target.y - hero.y;
        if (turnstate.continue_message && distmin(hero.x, hero.y, target.x, target.y) == 1 &&
            test_move(hero.x, hero.y, dx, dy, 0, TEST_MOVE_ONLY, &cache)) {
            turnstate.move.dx = schar(dx);
            turnstate.move.dy = schar(dy);
            action_completed();
            flags.travelcc = {-1, -1};
            return true;
        }
        if (at_target)
            return nothing_to_do();
        return search.run(target, hero);
    }
    if (at_target && guess != unexplored)
        return nothing_to_do();
    if (search.run(hero, target))
        return true;
    const coord best = search.best_guess(target);
    if (best.x != hero.x || best.y != hero.y) {
        travel_search plain(cache, nullptr);
        return plain.run(best, hero);
    }
    return head_for_target(cache);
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
    ds->mmflags = GP_ALLOW_OCCUPIED | GP_IGNORE_BOULDERS;
    const permonst *ptr = mtmp->data;
    const obj *weapon = mtmp->mw;
    const bool digs_with_tool =
        weapon && (weapon->oclass == OCLASS_WEAPON || weapon->oclass == OCLASS_TOOL) &&
        objects[weapon->otyp].oc_subtyp == pick_axe_skill;
    if ((ptr->mflags1 & FlTunnel) && (!(ptr->mflags1 & FlNeedPick) || digs_with_tool))
        ds->mmflags |= GP_ALLOW_DIGGABLE;
}

namespace {

// Moves the frontier one step out: the squares next to it the monster may stand on.
void extend_distmap(distmap_state *ds)
{
    const int from = ds->curdist % 2, to = 1 - from;
    int next = 0;
    for (int i = 0; i < ds->frontier_len; i++) {
        const coord at = ds->frontier[from][i];
        for (int nx = at.x - 1; nx <= at.x + 1; nx++)
            for (int ny = at.y - 1; ny <= at.y + 1; ny++) {
                if (!isok_position(nx, ny) || ds->onmap[nx][ny])
                    continue;
                if (!goodpos(ds->mon->dlevel, nx, ny, ds->mon, ds->mmflags)) {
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

int distmap(distmap_state *ds, int x2, int y2)
{
    if (!isok_position(x2, y2))
        return distmap_unreachable;
    while (!ds->onmap[x2][y2] && ds->frontier_len > 0)
        extend_distmap(ds);
    return ds->onmap[x2][y2] > 0 ? ds->onmap[x2][y2] - 1 : distmap_unreachable;
}
