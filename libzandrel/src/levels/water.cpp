// The water level's air bubbles: their shapes, creation, the pick-up and move passes of each
// turn, their save record, and the drift of the hero's steps in water.

#include "water.h"

#include <array>
#include <cstdint>
#include <iterator>
#include <vector>

#include "ball.h"
#include "checkpoint.h"
#include "display.h"
#include "drawing.h"
#include "dungeon.h"
#include "gamestate.h"
#include "level.h"
#include "level_types.h"
#include "memfile.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_react.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "prop.h"
#include "rng.h"
#include "save.h"
#include "teleport_pos.h"
#include "terrain.h"
#include "terrain_query.h"
#include "trap.h"
#include "vision.h"
#include "worm.h"
#include "you.h"

// Drifts the air bubbles of the water level through its water, carrying along what lies inside
// them. A turn makes two passes over the bubbles in the shared state: pick_up first empties each
// bubble's squares into its list and floods them, then mv_bubble shifts the bubble, turns its new
// squares to air and sets the contents down. The passes must stay apart, since a bubble moved
// early could have its air flooded or its cargo lifted again by an overlapping one. Setup and
// restore both clear the state before filling it.
bool was_waterlevel = false;

namespace {

struct bubble_shape {
    int width, height;
    std::array<uint8_t, 4> rows;
};
constexpr int bubble_shape_count = 7;

// The box in which bubbles move, and the water around it.
constexpr int bubble_xmin = 4, bubble_xmax = 77, bubble_ymin = 2, bubble_ymax = 19;
// One square wider than the bubble box on each side, so a rim of water stays around even a bubble
// that touches the border.
constexpr int water_xmin = 3, water_xmax = 78, water_ymin = 1, water_ymax = 20;

// clang-format off
// Bit i of a row is column x + i of the bubble.
//   width height rows
constexpr bubble_shape shapes[] = {
    {2, 1, {3}},
    {3, 2, {7, 7}},
    {4, 3, {6, 15, 6}},
    {5, 3, {14, 31, 14}},
    {6, 4, {30, 63, 63, 30}},
    {7, 4, {62, 127, 127, 62}},
    {8, 4, {126, 255, 255, 126}},
};
// clang-format on
static_assert(std::size(shapes) == bubble_shape_count);

enum carried_kind { carried_objects = 0, carried_monster = 1, carried_hero = 2, carried_trap = 3 };

// One thing a bubble carries while it is being moved.
struct carried {
    // The square where the thing was picked up; drop_contents adds the bubble's step to it.
    xchar x, y;
    carried_kind what;
    std::vector<obj *> pile;  // an object pile, top first
    monst *mon = nullptr;
    trap *ttmp = nullptr;
};

struct bubble {
    // The upper left corner of the shape's rectangle, whose corner squares may lie outside the
    // bubble itself.
    xchar x, y;
    schar dx, dy;
    int shape;
    // Filled by pick_up and emptied by drop_contents within one call of movebubbles, so it is
    // empty between turns and is not saved.
    std::vector<carried> cons;  // the last entry is the head of the list
};

struct water_state {
    // The order matters: where bubbles overlap, it decides which one picks up first and which one
    // sets down last.
    std::vector<bubble> bubbles;  // front is the first bubble, back the last
    // The direction of the next pick-up pass, true for front to back; movebubbles flips it between
    // its two passes.
    bool bubble_up = false;
    trap *wportal = nullptr;
};
water_state state;

template <typename F> void for_each_square(const bubble &b, F &&f)
{
    // In the third shape, for example, the first row is 6, binary 0110, so only columns x + 1 and
    // x + 2 are visited there.
    const bubble_shape &s = shapes[b.shape];
    for (int j = 0; j < s.height; j++)
        for (int i = 0; i < s.width; i++)
            if (s.rows[j] & (1 << i))
                f(b.x + i, b.y + j);
}

int sign(int v) { return (v > 0) - (v < 0); }

// Border contact before the move: 2 for a side, 1 for the top or bottom.
int border_contact(const bubble &b, const bubble_shape &s)
{
    int contact = 0;
    // A bubble 6 wide at x = 72 ends at column 77 and so touches the side. In a corner both bits
    // are set, giving 3.
    if (b.x <= bubble_xmin || b.x + s.width - 1 >= bubble_xmax)
        contact |= 2;
    if (b.y <= bubble_ymin || b.y + s.height - 1 >= bubble_ymax)
        contact |= 1;
    return contact;
}

void clamp_position(bubble &b, const bubble_shape &s)
{
    if (b.x < bubble_xmin) {
        pline(msgc_debug, "bubble xmin: x = %d, xmin = %d", b.x, bubble_xmin);
        b.x = bubble_xmin;
    }
    if (b.y < bubble_ymin) {
        pline(msgc_debug, "bubble ymin: y = %d, ymin = %d", b.y, bubble_ymin);
        b.y = bubble_ymin;
    }
    if (b.x + s.width > bubble_xmax + 1) {
        pline(msgc_debug, "bubble xmax: x = %d, xmax = %d", b.x + s.width - 1, bubble_xmax);
        b.x = xchar(bubble_xmax + 1 - s.width);
    }
    if (b.y + s.height > bubble_ymax + 1) {
        pline(msgc_debug, "bubble ymax: y = %d, ymax = %d", b.y + s.height - 1, bubble_ymax);
        b.y = xchar(bubble_ymax + 1 - s.height);
    }
}

void drop_monster(struct level *lev, monst *mon, int x, int y)
{
    // The hero's engulfer is relocated as anywhere else, which takes the hero inside along.
    const bool holds_hero = mon == u.ustuck && u.uswallow;
    // When the square will not do, because another monster holds it for instance, mnearto finds
    // the place instead.
    if (goodpos(lev, x, y, mon, 0) && !holds_hero)
        place_monster(mon, x, y);
    else
        mnearto(mon, xchar(x), xchar(y), true);
}

void drop_hero(struct level *lev, int x, int y)
{
    const int oldx = u.ux, oldy = u.uy;
    // The position changes before the old square is redrawn, so that the hero is no longer shown
    // there.
    u.ux = xchar(x), u.uy = xchar(y);
    if (lev == level)
        newsym(oldx, oldy);
    // A bubble set down earlier in the pass may have left a monster here; it has to make room for
    // the hero.
    monst *there = lev->monsters[x][y];
    if (there && !there->mburied)
        mnexto(there);
}

void drop_contents(struct level *lev, bubble &b, int dx, int dy)
{
    for (auto it = b.cons.rbegin(); it != b.cons.rend(); ++it) {
        const int x = it->x + dx, y = it->y + dy;
        switch (it->what) {
        case carried_objects:
            for (obj *o : it->pile)
                place_object(o, lev, x, y);
            break;
        case carried_monster: drop_monster(lev, it->mon, x, y); break;
        case carried_hero: drop_hero(lev, x, y); break;
        // The trap stayed in the level's trap list all along, so changing its coordinates is the
        // whole move.
        case carried_trap: it->ttmp->tx = xchar(x), it->ttmp->ty = xchar(y); break;
        }
    }
    b.cons.clear();
}

// A new direction: reflected from the border touched, else now and then redrawn.
void turn_bubble(bubble &b, int contact, bool moved, bool ini)
{
    switch (contact) {
    case 1: b.dy = schar(-b.dy); break;
    case 2: b.dx = schar(-b.dx); break;
    case 3: b.dy = schar(-b.dy), b.dx = schar(-b.dx); break;
    default:
        // With no border touched, the chance of a new direction is 1 in 20 after a real step and 1
        // in 5 after standing still. While the bubble is being created, ini skips the draw
        // altogether.
        if (!ini && rn2_on_rng(moved ? 20 : 5, rng_main) == 0) {
            // Each part comes out as 1, 0 or -1 with equal chance; both may be 0, which leaves the
            // bubble to the random drift of drift_step.
            b.dx = schar(1 - rn2_on_rng(3, rng_main));
            b.dy = schar(1 - rn2_on_rng(3, rng_main));
        }
        break;
    }
}

void mv_bubble(struct level *lev, bubble &b, int dx, int dy, bool ini)
{
    // drift_step can hand over a 2; a step is cut to one square so that the border tests below
    // suffice to keep the bubble in its box.
    if (dx < -1 || dx > 1 || dy < -1 || dy > 1)
        dx = sign(dx), dy = sign(dy);
    const bubble_shape &s = shapes[b.shape];
    // Taken before the clamp and the step change anything, because turn_bubble needs to know what
    // the bubble touched at the start of the move.
    const int contact = border_contact(b, s);
    // The contents are shifted by the step alone, not by a correction made here. Creation,
    // restoring and every earlier move therefore have to leave the bubble inside the box already.
    clamp_position(b, s);
    // A step into a border is turned back at once: a bubble 2 wide at x = 76 with dx = 1 goes to
    // 75.
    if ((b.x == bubble_xmin && dx < 0) || (b.x + s.width - 1 == bubble_xmax && dx > 0))
        dx = -dx;
    if ((b.y == bubble_ymin && dy < 0) || (b.y + s.height - 1 == bubble_ymax && dy > 0))
        dy = -dy;
    b.x = xchar(b.x + dx), b.y = xchar(b.y + dy);
    // The air must be in place before the contents are set down, as the choice of a monster's
    // square may depend on the terrain.
    for_each_square(b, [lev](int x, int y) {
        rm &loc = lev->locations[x][y];
        loc.typ = AIR;
        loc.lit = 1;
        if (lev == level)
            unblock_point(x, y);
    });
    drop_contents(lev, b, dx, dy);
    turn_bubble(b, contact, dx || dy, ini);
}

void make_bubble(struct level *lev, int x, int y, int n)
{
    if (n >= bubble_shape_count) {
        impossible("n too large (mk_bubble)");
        n = bubble_shape_count - 1;
    }
    const bubble_shape &s = shapes[n];
    bubble b{};
    // A start too near the edge is pulled back: a bubble 8 wide drawn at x = 74 would reach 82, so
    // it starts at 70 and ends at column 77, the last of the box.
    b.x = xchar(x + s.width > water_xmax ? water_xmax - s.width : x);
    b.y = xchar(y + s.height > water_ymax ? water_ymax - s.height : y);
    b.dx = schar(1 - mklev_rn2(3, lev));
    b.dy = schar(1 - mklev_rn2(3, lev));
    b.shape = n;
    state.bubbles.push_back(std::move(b));
    // A step of 0, 0 moves nothing and only turns the squares to air. The bubble is passed from
    // within the vector, so that a direction reflected at a border is kept.
    mv_bubble(lev, state.bubbles.back(), 0, 0, true);
}

void wipe_to_water(struct level *lev, int x, int y)
{
    rm &loc = lev->locations[x][y];
    loc.mem_bg = S_water;
    loc.mem_trap = loc.mem_obj = loc.mem_obj_mn = 0;
    loc.mem_invis = loc.mem_stepped = loc.mem_door_l = loc.mem_door_t = 0;
    loc.seenv = 0;
    loc.typ = WATER;
    loc.flags = loc.horizontal = loc.lit = loc.waslit = loc.roomno = loc.edge = 0;
    // Water blocks the line of sight; mv_bubble unblocks the squares that become air again.
    block_point(x, y);
    // The square may lie out of sight after the move, where nothing else redraws it.
    newsym(x, y);
}

void take_off_map(struct level *lev, monst *mon, int x, int y)
{
    if (mon->wormno)
        remove_worm(mon);
    else
        lev->monsters[x][y] = nullptr;
    newsym(x, y);
    // A position just past the map marks the monster as being nowhere until drop_monster places
    // it.
    mon->mx = map_cols, mon->my = map_rows;
}

// Everything inside the bubble goes into its carried list; its squares become water again.
void pick_up(struct level *lev, bubble &b)
{
    // A list still filled here would mean that the last move never set its contents down, and
    // going on would mix two turns' cargo.
    if (!b.cons.empty())
        panic("movebubbles: cons != null");
    for_each_square(b, [lev, &b](int x, int y) {
        if (!isok_position(x, y)) {
            impossible("movebubbles: bad pos (%d,%d)", x, y);
            return;
        }
        if (lev->objects[x][y]) {
            carried c{xchar(x), xchar(y), carried_objects, {}};
            // Each removal brings up the next object of the square, so the loop ends once the pile
            // is gone.
            while (obj *o = lev->objects[x][y]) {
                remove_object(o);
                c.pile.push_back(o);
            }
            b.cons.push_back(std::move(c));
        }
        monst *mon = lev->monsters[x][y];
        if (mon && !mon->mburied) {
            take_off_map(lev, mon, x, y);
            b.cons.push_back({xchar(x), xchar(y), carried_monster, {}, mon});
        }
        // Unlike objects and monsters, the hero and traps are not taken off the map here. Every
        // bubble covering their square lists them, and the one set down last decides where they
        // end up.
        if (x == u.ux && y == u.uy && !u.uswallow)
            b.cons.push_back({xchar(x), xchar(y), carried_hero, {}});
        if (trap *t = t_at(lev, x, y))
            b.cons.push_back({xchar(x), xchar(y), carried_trap, {}, nullptr, t});
        wipe_to_water(lev, x, y);
    });
}

// The step of a move pass: the bubble's own direction, sometimes turned by one.
int drift_step(int dir, int draw)
{
    // With draws 0, 1, 2 a direction of 0 gives steps 1, 0, -1. A direction of -1 gives 0, -1, -1,
    // so it pauses one time in three. A direction of 1 gives 2, 1, 1, and mv_bubble cuts the 2 to
    // 1.
    const int k = dir == 0 ? draw : draw != 0 ? 1 : 0;
    return dir + 1 - k;
}

template <typename F> void walk_bubbles(bool forward, F &&f)
{
    if (forward)
        for (bubble &b : state.bubbles)
            f(b);
    else
        for (auto it = state.bubbles.rbegin(); it != state.bubbles.rend(); ++it)
            f(*it);
}

void find_portal(struct level *lev)
{
    // Cleared first, so that a failed search leaves null and movebubbles searches again on its
    // next call.
    state.wportal = nullptr;
    for (trap *t = lev ? lev->lev_traps : nullptr; t; t = t->ntrap)
        if (t->ttyp == MAGIC_PORTAL) {
            state.wportal = t;
            return;
        }
    impossible("set_wportal(): no portal!");
}

// Every bubble the level's layout can hold: one per starting spot of setup_waterlevel.
constexpr int max_bubbles = ((bubble_xmax - bubble_xmin) / 10 + 1) *
                            ((bubble_ymax - bubble_ymin) / 4 + 1);
constexpr int bubble_record_bytes = 5;

bool hero_on_water_level() { return on_level(&u.uz, &gamestate.topology.d_water_level); }

}  // namespace

void setup_waterlevel(struct level *lev)
{
    free_waterlevel();
    for (int x = water_xmin; x <= water_xmax; x++)
        for (int y = water_ymin; y <= water_ymax; y++)
            lev->locations[x][y].mem_bg = S_water;
    // Columns lie 10 to 19 apart and rows 4 to 7. The closest spacing gives 8 columns and 5 rows,
    // hence the limit of 40 in max_bubbles.
    const int xskip = rn2_on_rng(10, rng_main) + 10;
    const int yskip = rn2_on_rng(4, rng_main) + 4;
    for (int x = bubble_xmin; x <= bubble_xmax; x += xskip)
        for (int y = bubble_ymin; y <= bubble_ymax; y += yskip) {
            // Drawn before the position is tested, so a rejected spot uses up a random number as
            // well.
            const int n = rn2_on_rng(bubble_shape_count, rng_main);
            if (y <= bubble_ymax - 1 && x <= bubble_xmax - 1)
                make_bubble(lev, x, y, n);
        }
    was_waterlevel = true;
}

void movebubbles()
{
    if (!state.wportal)
        set_wportal();
    vision_recalc(2);
    // The ball and chain are lifted while the squares under them change.
    const bool punished = u.utracked[tos_ball] != nullptr;
    if (punished)
        unplacebc();
    // If bubble_up is false, this pass runs back to front and the move pass front to back. The
    // flag stays flipped, so the next turn does the reverse.
    walk_bubbles(state.bubble_up, [](bubble &b) { pick_up(level, b); });
    state.bubble_up = !state.bubble_up;
    walk_bubbles(state.bubble_up, [](bubble &b) {
        const int rx = rn2_on_rng(3, rng_main);
        const int ry = rn2_on_rng(3, rng_main);
        mv_bubble(level, b, drift_step(b.dx, rx), drift_step(b.dy, ry), false);
    });
    if (punished)
        placebc();
    turnstate.vision_full_recalc = 1;
}

void water_friction(schar *dx, schar *dy)
{
    // A swimmer escapes the turbulence three times in four; for anyone else the second draw is not
    // made.
    if (u_have_property(SWIMMING, any_reason, false) && rn2_on_rng(4, rng_main))
        return;
    // A redraw ends at 0 at the latest, so the searches below always stop.
    const auto redraw = [](int along_x) {
        int d;
        do
            d = rn2_on_rng(3, rng_main) - 1;
        // The position is checked before is_pool looks at the square, which keeps the lookup on
        // the map.
        while (d && (along_x ? !isok_position(u.ux + d, u.uy) || !is_pool(level, u.ux + d, u.uy)
                             : !isok_position(u.ux, u.uy + d) || !is_pool(level, u.ux, u.uy + d)));
        return schar(d);
    };
    // A diagonal step is disturbed as often as a straight one: 1/6 here plus 5/6 times 1/5 in the
    // next branch makes 1/3. What remains is a step along the other axis, or none if the redraw
    // gives 0.
    if (*dx && !rn2_on_rng(*dy ? 6 : 3, rng_main)) {
        *dx = 0;
        *dy = redraw(false);
    } else if (*dy && !rn2_on_rng(*dx ? 5 : 3, rng_main)) {
        *dy = 0;
        *dx = redraw(true);
    } else {
        return;
    }
    pline(msgc_substitute, "Water turbulence affects your movements.");
}

void set_wportal() { find_portal(level); }

void free_waterlevel()
{
    state = water_state{};
    was_waterlevel = false;
}

void save_waterlevel(memfile *mf)
{
    if (!hero_on_water_level())
        return;
    mtag(mf, 0, MTAG_WATERLEVEL);
    // Count, walking direction and five bytes per bubble, front to back; restore_waterlevel reads
    // them in the same order. The portal is not written, since restoring searches for it again.
    mwrite32(mf, int32_t(state.bubbles.size()));
    mwrite8(mf, state.bubble_up);
    for (const bubble &b : state.bubbles) {
        mwrite8(mf, b.x);
        mwrite8(mf, b.y);
        mwrite8(mf, b.dx);
        mwrite8(mf, b.dy);
        mwrite8(mf, int8_t(b.shape));
    }
}

// Every field is checked: a bubble must lie inside its box, so that no later move writes
// off the map.
void restore_waterlevel(memfile *mf, struct level *lev)
{
    if (!on_level(&lev->z, &gamestate.topology.d_water_level))
        return;
    free_waterlevel();
    // The count is bounded by what setup_waterlevel can create, and the record size has to match
    // the five bytes read per bubble below.
    const int32_t n = mread_count(mf, max_bubbles, bubble_record_bytes, "bubble count");
    state.bubble_up = mread8_in(mf, 0, 1, "bubble direction");
    for (int32_t i = 0; i < n; i++) {
        const int8_t x = mread8(mf), y = mread8(mf);
        const schar dx = mread8_in(mf, -1, 1, "bubble dx");
        const schar dy = mread8_in(mf, -1, 1, "bubble dy");
        const int shape = mread8_in(mf, 0, bubble_shape_count - 1, "bubble shape");
        // The shape is needed before the position can be judged, because the limits depend on its
        // size: a bubble 8 wide may start at column 70 at most.
        const bubble_shape &s = shapes[shape];
        if (x < bubble_xmin || x + s.width - 1 > bubble_xmax)
            damaged_record("bubble x", x);
        if (y < bubble_ymin || y + s.height - 1 > bubble_ymax)
            damaged_record("bubble y", y);
        state.bubbles.push_back({x, y, dx, dy, shape, {}});
    }
    // Searches the level being restored, which need not be the current one that set_wportal uses.
    find_portal(lev);
    was_waterlevel = true;
}
