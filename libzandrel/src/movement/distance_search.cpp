// A monster's step distances from one origin to a few squares, by a search that heads for
// them: each square is taken in order of its distance from the origin plus the fewest steps
// still needed to the nearest square asked for, so the search stops once it has reached them
// all instead of flooding every square nearer the origin.

#include "travel.h"

#include <algorithm>
#include <cstdlib>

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
    bool asked;  // one of the squares whose distance is wanted
};

// The map with a border of blocked squares round it, so a neighbour needs no bounds check.
constexpr int grid_rows = map_rows + 2;
constexpr int grid_size = (map_cols + 2) * grid_rows;

constexpr int grid_index(int x, int y) { return (x + 1) * grid_rows + y + 1; }
int grid_x(int index) { return index / grid_rows - 1; }
int grid_y(int index) { return index % grid_rows - 1; }

struct neighbour {
    int dx, dy, offset;  // offset: the change of grid index
};

// clang-format off
constexpr neighbour neighbours[] = {
    {-1, -1, -grid_rows - 1}, {-1, 0, -grid_rows}, {-1, 1, -grid_rows + 1}, {0, -1, -1},
    {0, 1, 1}, {1, -1, grid_rows - 1}, {1, 0, grid_rows}, {1, 1, grid_rows + 1},
};
// clang-format on

// A step adds one to the distance and changes the steps left by at most one, so the key of a
// square joining the queue is the current key or one of the next two.
constexpr int key_spread = 3;

// The queue: for each key in play a list of squares, the newest first, linked through the
// squares themselves, so that the search needs no allocation and a square whose steps fall
// simply moves to the list of its new key. Each list is a ring through a head of its own.
class key_ring {
public:
    key_ring()
    {
        for (int16_t head = grid_size; head < grid_size + key_spread; head++)
            next_[head] = prev_[head] = head;
    }
    void push(int key, int index)
    {
        const int head = head_of(key);
        next_[index] = next_[head];
        prev_[index] = int16_t(head);
        prev_[next_[head]] = int16_t(index);
        next_[head] = int16_t(index);
    }
    void remove(int index)
    {
        next_[prev_[index]] = next_[index];
        prev_[next_[index]] = prev_[index];
    }
    // The newest square of the key's list, taken out of it; -1 when the list is empty.
    int pop(int key)
    {
        const int index = next_[head_of(key)];
        if (index == head_of(key))
            return -1;
        remove(index);
        return index;
    }

private:
    static int head_of(int key) { return grid_size + key % key_spread; }

    // Written as squares join the queue; a square's links are read only while it is in it.
    int16_t next_[grid_size + key_spread], prev_[grid_size + key_spread];
};

}  // namespace

void distances_to(int x1, int y1, monst *mtmp, const coord *to, int count, int *steps)
{
    std::fill(steps, steps + count, distmap_unreachable);
    if (!isok_position(x1, y1))
        return;
    struct level *lev = mtmp->dlevel;
    const unsigned flags = distmap_flags(mtmp);
    square_state squares[grid_size] = {};
    int16_t square_steps[grid_size];  // set as a square joins the queue
    for (int x = -1; x <= map_cols; x++)
        squares[grid_index(x, -1)].state = squares[grid_index(x, map_rows)].state = judged::blocked;
    for (int y = 0; y < map_rows; y++)
        squares[grid_index(-1, y)].state = squares[grid_index(map_cols, y)].state = judged::blocked;
    auto judge = [&](int index, int x, int y) {
        judged &state = squares[index].state;
        if (state == judged::not_yet)
            state = goodpos(lev, x, y, mtmp, flags) ? judged::open : judged::blocked;
        return state;
    };
    const int origin = grid_index(x1, y1);
    squares[origin].state = judged::queued;
    square_steps[origin] = 0;
    // A square the monster cannot stand on is out of reach, as the flood finds; only the
    // others are waited for.
    target_box box;
    int waiting = 0;
    for (int i = 0; i < count; i++) {
        const coord t = to[i];
        if (!isok_position(t.x, t.y))
            continue;
        const int index = grid_index(t.x, t.y);
        if (judge(index, t.x, t.y) != judged::blocked) {
            squares[index].asked = true;
            box.add(t);
            waiting++;
        }
    }
    key_ring ring;
    int key = box.fewest_steps(x1, y1), in_queue = 1;
    ring.push(key, origin);
    while (waiting > 0 && in_queue > 0) {
        const int index = ring.pop(key);
        if (index < 0) {
            key++;
            continue;
        }
        in_queue--;
        square_state &here = squares[index];
        here.state = judged::taken;
        const int x = grid_x(index), y = grid_y(index);
        if (here.asked) {
            for (int i = 0; i < count; i++)
                if (to[i].x == x && to[i].y == y) {
                    steps[i] = square_steps[index];
                    waiting--;
                }
        }
        const int next = square_steps[index] + 1;
        for (const neighbour &n : neighbours) {
            const int beside = index + n.offset, nx = x + n.dx, ny = y + n.dy;
            const judged state = judge(beside, nx, ny);
            if (state == judged::blocked || state == judged::taken)
                continue;
            if (state == judged::queued) {
                if (square_steps[beside] <= next)
                    continue;
                ring.remove(beside);
                in_queue--;
            }
            squares[beside].state = judged::queued;
            square_steps[beside] = int16_t(next);
            ring.push(next + box.fewest_steps(nx, ny), beside);
            in_queue++;
        }
    }
}
