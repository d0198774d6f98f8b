// A monster's step distances from one origin to a few squares, by a search that heads for
// them: each square is taken in order of its distance from the origin plus the fewest steps
// still needed to the nearest square asked for, so the search stops once it has reached them
// all instead of flooding every square nearer the origin.

#include "travel.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "level.h"
#include "monst_types.h"
#include "teleport_pos.h"

namespace {

// The squares asked for lie within this box; the steps to it as if nothing stood in the way
// are never more than the real distance to any of them, and change by at most one a step,
// so a square taken from the queue has its final distance and no key falls below the current.
struct target_box {
    int left = map_cols, right = -1, top = map_rows, bottom = -1;

    void add(coord c)
    {
        left = std::min(left, int(c.x));
        right = std::max(right, int(c.x));
        top = std::min(top, int(c.y));
        bottom = std::max(bottom, int(c.y));
    }
    int fewest_steps(int x, int y) const
    {
        const int dx = std::max({left - x, x - right, 0}), dy = std::max({top - y, y - bottom, 0});
        return std::max(dx, dy);
    }
};

// What the search knows of a square: not judged yet, one the monster cannot stand on, one it
// can but the search has not reached, one waiting in the queue with the fewest steps found so
// far, or one taken from the queue with its distance.
enum class judged : uint8_t { not_yet, blocked, open, queued, taken };

struct square_state {
    judged state;
    int16_t steps;
};

struct queue_entry {
    coord at;
    int steps;
};

// A step adds one to the distance and changes the steps left by at most one, so the key of a
// square joining the queue is the current key or one of the next two.
constexpr int key_spread = 3;

}  // namespace

void distances_to(int x1, int y1, monst *mtmp, const coord *to, int count, int *steps)
{
    std::fill(steps, steps + count, distmap_unreachable);
    if (!isok_position(x1, y1))
        return;
    struct level *lev = mtmp->dlevel;
    const unsigned flags = distmap_flags(mtmp);
    square_state squares[map_cols][map_rows];
    std::memset(squares, 0, sizeof squares);
    auto judge = [&](int x, int y) {
        judged &state = squares[x][y].state;
        if (state == judged::not_yet)
            state = goodpos(lev, x, y, mtmp, flags) ? judged::open : judged::blocked;
        return state;
    };
    squares[x1][y1] = {judged::queued, 0};
    // A square the monster cannot stand on is out of reach, as the flood finds; only the
    // others are waited for.
    target_box box;
    int waiting = 0;
    for (int i = 0; i < count; i++) {
        const coord t = to[i];
        if (!isok_position(t.x, t.y))
            continue;
        if (judge(t.x, t.y) != judged::blocked) {
            box.add(t);
            waiting++;
        }
    }
    std::vector<queue_entry> ring[key_spread];
    int key = box.fewest_steps(x1, y1), in_queue = 1;
    ring[key % key_spread].push_back({{xchar(x1), xchar(y1)}, 0});
    while (waiting > 0 && in_queue > 0) {
        std::vector<queue_entry> &bucket = ring[key % key_spread];
        if (bucket.empty()) {
            key++;
            continue;
        }
        const queue_entry q = bucket.back();
        bucket.pop_back();
        in_queue--;
        const int x = q.at.x, y = q.at.y;
        square_state &here = squares[x][y];
        if (here.state == judged::taken || q.steps != here.steps)
            continue;
        here.state = judged::taken;
        for (int i = 0; i < count; i++)
            if (to[i].x == x && to[i].y == y) {
                steps[i] = q.steps;
                waiting--;
            }
        const int next = q.steps + 1;
        for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, map_cols - 1); nx++)
            for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, map_rows - 1); ny++) {
                const judged state = judge(nx, ny);
                square_state &there = squares[nx][ny];
                if (state == judged::blocked || state == judged::taken ||
                    (state == judged::queued && there.steps <= next))
                    continue;
                there = {judged::queued, int16_t(next)};
                const int next_key = next + box.fewest_steps(nx, ny);
                ring[next_key % key_spread].push_back({{xchar(nx), xchar(ny)}, next});
                in_queue++;
            }
    }
}
