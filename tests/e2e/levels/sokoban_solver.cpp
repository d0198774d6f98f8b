// Greedy best-first search over boulder pushes: states are the boulder squares, the holes
// still open and the area the hero can walk to; the state with the fewest open holes, then the
// one with a boulder fewest pushes from a hole, is tried first. Only states that provably cannot be solved are dropped, so when the open
// states run out no plan exists.
#include "sokoban_solver.h"

#include "compiled_level.h"

#include "objclass.h"
#include "terrain.h"

#include <algorithm>
#include <map>
#include <queue>
#include <tuple>
#include <unordered_set>

namespace level_test {

namespace {

// Pits, spiked pits, holes and trap doors (trap numbers 11 to 14) swallow a boulder.
constexpr int trap_pit = 11, trap_trap_door = 14;

bool fills_with_boulder(int trap_type)
{
    return trap_type >= trap_pit && trap_type <= trap_trap_door;
}

square square_of_terrain(int typ)
{
    if (typ == DOOR)
        return square::door;
    bool open = typ == CORR || typ == ROOM || typ == STAIRS || typ == ICE || typ == PUDDLE;
    return open ? square::floor : square::wall;
}

struct state {
    std::vector<int> boulders; // sorted square indexes
    std::vector<int> holes;    // sorted square indexes of the open holes
    int hero = 0;              // the smallest square the hero can reach
    int pushes = 0;
};

class solver {
public:
    explicit solver(const sokoban_puzzle &p) : p_(p)
    {
        for (int i = 0; i < static_cast<int>(p.squares.size()); i++)
            if (p.squares[static_cast<size_t>(i)] == square::hole)
                holes_.push_back(i);
    }

    solve_result run(long max_states)
    {
        state first{sorted(p_.boulders), holes_, p_.start, 0};
        solve_result result;
        push_state(std::move(first));
        while (!open_.empty()) {
            if (result.states >= max_states) {
                result.gave_up = true;
                return result;
            }
            state s = pop_state();
            result.states++;
            std::vector<bool> reach = reachable(s, s.hero);
            if (std::any_of(p_.goals.begin(), p_.goals.end(),
                            [&](int g) { return reach[static_cast<size_t>(g)]; })) {
                result.solved = true;
                result.pushes = s.pushes;
                return result;
            }
            expand(s, reach);
        }
        return result;
    }

private:
    static std::vector<int> sorted(std::vector<int> v)
    {
        std::sort(v.begin(), v.end());
        return v;
    }
    static bool has(const std::vector<int> &v, int i)
    {
        return std::binary_search(v.begin(), v.end(), i);
    }

    static bool stops_boulders(square sq) { return sq == square::wall || sq == square::door; }

    int step(int from, int dir) const
    {
        static constexpr int dx[] = {0, 1, 0, -1}, dy[] = {-1, 0, 1, 0};
        int x = from % p_.width + dx[dir], y = from / p_.width + dy[dir];
        if (x < 0 || y < 0 || x >= p_.width || y >= p_.height)
            return -1;
        return y * p_.width + x;
    }

    bool walkable(const state &s, int i) const
    {
        return i >= 0 && p_.squares[static_cast<size_t>(i)] != square::wall && !has(s.holes, i) &&
               !has(s.boulders, i);
    }

    std::vector<bool> reachable(const state &s, int from) const
    {
        std::vector<bool> seen(p_.squares.size(), false);
        std::vector<int> todo{from};
        seen[static_cast<size_t>(from)] = true;
        while (!todo.empty()) {
            int at = todo.back();
            todo.pop_back();
            for (int dir = 0; dir < 4; dir++) {
                int next = step(at, dir);
                if (walkable(s, next) && !seen[static_cast<size_t>(next)]) {
                    seen[static_cast<size_t>(next)] = true;
                    todo.push_back(next);
                }
            }
        }
        return seen;
    }

    void expand(const state &s, const std::vector<bool> &reach)
    {
        for (int b : s.boulders) {
            for (int dir = 0; dir < 4; dir++) {
                int hero = step(b, (dir + 2) % 4), beyond = step(b, dir);
                if (hero < 0 || !reach[static_cast<size_t>(hero)] || beyond < 0 ||
                    stops_boulders(p_.squares[static_cast<size_t>(beyond)]) ||
                    has(s.boulders, beyond))
                    continue;
                state next = s;
                next.pushes++;
                next.boulders.erase(std::find(next.boulders.begin(), next.boulders.end(), b));
                if (has(s.holes, beyond))
                    next.holes.erase(std::find(next.holes.begin(), next.holes.end(), beyond));
                else
                    next.boulders.insert(std::upper_bound(next.boulders.begin(),
                                                          next.boulders.end(), beyond),
                                         beyond);
                next.hero = b;
                push_state(std::move(next));
            }
        }
    }

    // Pushes that a lone boulder on each square needs to reach one of the open holes, where
    // holes already filled are floor and other boulders are ignored; -1 where none can. No
    // real plan does better, so a boulder on a -1 square can never fill a hole.
    const std::vector<int> &push_distances(const std::vector<int> &holes)
    {
        auto known = distances_.find(holes);
        if (known != distances_.end())
            return known->second;
        std::vector<int> dist(p_.squares.size(), -1);
        std::vector<int> todo;
        for (int h : holes) {
            dist[static_cast<size_t>(h)] = 0;
            todo.push_back(h);
        }
        for (size_t i = 0; i < todo.size(); i++) {
            int to = todo[i];
            for (int dir = 0; dir < 4; dir++) {
                // A boulder reaches `to` from `from`, pushed by a hero standing at `hero`.
                int from = step(to, (dir + 2) % 4);
                int hero = from < 0 ? -1 : step(from, (dir + 2) % 4);
                if (hero < 0 || stops_boulders(p_.squares[static_cast<size_t>(from)]) ||
                    p_.squares[static_cast<size_t>(hero)] == square::wall ||
                    dist[static_cast<size_t>(from)] >= 0)
                    continue;
                dist[static_cast<size_t>(from)] = dist[static_cast<size_t>(to)] + 1;
                todo.push_back(from);
            }
        }
        return distances_.emplace(holes, std::move(dist)).first->second;
    }

    // How near the state is to filling its next hole: the pushes that the boulder nearest
    // to an open hole still needs. -1 when fewer boulders than open holes can still reach
    // one: a dead state.
    int next_fill_distance(const state &s)
    {
        const std::vector<int> &dist = push_distances(s.holes);
        size_t usable = 0;
        int nearest = 0;
        for (int b : s.boulders) {
            int d = dist[static_cast<size_t>(b)];
            if (d < 0)
                continue;
            nearest = usable++ == 0 ? d : std::min(nearest, d);
        }
        return usable < s.holes.size() ? -1 : nearest;
    }

    // Equal walkable areas are one state: the hero is named by the area's smallest square.
    void push_state(state s)
    {
        std::vector<bool> reach = reachable(s, s.hero);
        s.hero = static_cast<int>(std::find(reach.begin(), reach.end(), true) - reach.begin());
        std::string key;
        for (const std::vector<int> *list : {&s.boulders, &s.holes}) {
            for (int i : *list)
                key.append(reinterpret_cast<const char *>(&i), sizeof i);
            key.push_back('|');
        }
        key.append(reinterpret_cast<const char *>(&s.hero), sizeof s.hero);
        if (!seen_.insert(std::move(key)).second)
            return;
        int estimate = next_fill_distance(s);
        if (estimate < 0)
            return;
        open_.emplace(s.holes.size(), estimate, s.pushes, states_.size());
        states_.push_back(std::move(s));
    }

    state pop_state()
    {
        size_t index = std::get<3>(open_.top());
        open_.pop();
        return std::move(states_[index]);
    }

    const sokoban_puzzle &p_;
    std::vector<int> holes_;
    std::vector<state> states_;
    std::unordered_set<std::string> seen_;
    std::map<std::vector<int>, std::vector<int>> distances_; // by the open holes
    // Open holes, pushes to the next fill, pushes made, state index.
    using entry = std::tuple<size_t, int, int, size_t>;
    std::priority_queue<entry, std::vector<entry>, std::greater<>> open_;
};

int index_in(const sokoban_puzzle &p, int x, int y)
{
    if (x < 0 || y < 0 || x >= p.width || y >= p.height)
        throw bad_level_file("square (" + std::to_string(x) + "," + std::to_string(y) +
                             ") outside the map");
    return y * p.width + x;
}

int start_square(const sokoban_puzzle &p, const sp_lev::mazepart &part)
{
    for (const sp_lev::stair &s : part.stairs)
        if (!s.up)
            return index_in(p, s.x, s.y);
    for (const sp_lev::lev_region &lr : part.lregions)
        if (lr.rtype == sp_lev::lr_branch && !lr.in_islev && lr.inarea.x1 == lr.inarea.x2 &&
            lr.inarea.y1 == lr.inarea.y2)
            return index_in(p, lr.inarea.x1, lr.inarea.y1);
    throw bad_level_file("no down stairs and no one-square branch area");
}

std::vector<int> goal_squares(const sokoban_puzzle &p, const sp_lev::mazepart &part)
{
    std::vector<int> goals;
    for (const sp_lev::stair &s : part.stairs)
        if (s.up)
            goals.push_back(index_in(p, s.x, s.y));
    for (const sp_lev::region &r : part.regions)
        if (r.rtype % sp_lev::region_unfilled_offset == RTYPE_ZOO)
            for (int y = r.y1; y <= r.y2; y++)
                for (int x = r.x1; x <= r.x2; x++)
                    goals.push_back(index_in(p, x, y));
    if (goals.empty())
        throw bad_level_file("no up stairs and no treasure zoo");
    return goals;
}

} // namespace

sokoban_puzzle puzzle_of_level(const sp_lev::maze_level &level)
{
    if (level.parts.size() != 1)
        throw bad_level_file("a Sokoban level has exactly one map part");
    const sp_lev::mazepart &part = level.parts.front();
    sokoban_puzzle p;
    p.width = part.xsize;
    p.height = part.ysize;
    for (int y = 0; y < p.height; y++)
        for (int x = 0; x < p.width; x++)
            p.squares.push_back(square_of_terrain(part_terrain(part, x, y)));
    for (const sp_lev::trap &t : part.traps)
        if (fills_with_boulder(t.type))
            p.squares[static_cast<size_t>(index_in(p, t.x, t.y))] = square::hole;
    for (const sp_lev::object &o : part.objects)
        if (o.id == BOULDER)
            p.boulders.push_back(index_in(p, o.x, o.y));
    p.start = start_square(p, part);
    p.goals = goal_squares(p, part);
    return p;
}

sokoban_puzzle puzzle_of_text(const std::vector<std::string> &rows)
{
    sokoban_puzzle p;
    p.height = static_cast<int>(rows.size());
    for (const std::string &row : rows)
        p.width = std::max(p.width, static_cast<int>(row.size()));
    for (int y = 0; y < p.height; y++) {
        const std::string &row = rows[static_cast<size_t>(y)];
        for (int x = 0; x < p.width; x++) {
            char c = x < static_cast<int>(row.size()) ? row[static_cast<size_t>(x)] : '#';
            int i = y * p.width + x;
            p.squares.push_back(c == '#'   ? square::wall
                                : c == '^' ? square::hole
                                : c == '+' ? square::door
                                           : square::floor);
            if (c == '0')
                p.boulders.push_back(i);
            else if (c == '@')
                p.start = i;
            else if (c == '>')
                p.goals.push_back(i);
        }
    }
    return p;
}

solve_result solve_sokoban(const sokoban_puzzle &puzzle, long max_states)
{
    return solver(puzzle).run(max_states);
}

} // namespace level_test
