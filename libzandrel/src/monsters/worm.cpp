// Long worms: the segment chains, growing and shrinking as the worm moves, laying out a body,
// the body's attacks, and showing it.

#include "worm.h"

#include "display.h"
#include "gamestate.h"
#include "level.h"
#include "messages.h"
#include "mhitu.h"
#include "teleport_pos.h"
#include "zandrel_types.h"

#include <algorithm>
#include <vector>

namespace {

// Keeps a long worm's body in step with its head. Each level stores the chains by wormno: wtails
// points at the tail, nseg leads toward the head and wheads points at the last segment. A move
// appends a segment at the head and, unless the worm grows, drops the one at the tail, so the body
// slides along without its other segments changing place. Chain and monster grid must agree:
// put_segment and place_wsegs enter the worm on its squares, toss_wsegs and remove_worm clear
// them. worm_number gives 0 for a worm without a body, and its callers then leave the chains
// alone.
constexpr int32_t max_worm_hp = 500;
constexpr int placement_tries = 50;
constexpr xchar last_column = 78, last_row = 20;

wseg *new_segment(xchar x, xchar y) { return new wseg{nullptr, x, y}; }

// The worm's number when it is a valid one with a body on its level, else 0.
int worm_number(const monst *worm)
{
    const int wnum = worm->wormno;
    if (wnum <= 0 || wnum >= max_worms || !worm->dlevel || !worm->dlevel->wtails[wnum])
        return 0;
    return wnum;
}

void put_segment(monst *worm, const wseg *seg)
{
    worm->dlevel->monsters[seg->wx][seg->wy] = worm;
    if (worm->dlevel == level)
        newsym(seg->wx, seg->wy);
}

// Drops the tail segment of worm wnum of lev; nothing when only the head is left.
void drop_tail(struct level *lev, int wnum)
{
    wseg *tail = lev->wtails[wnum];
    if (!tail || tail == lev->wheads[wnum])
        return;
    lev->wtails[wnum] = tail->nseg;
    // Cut loose before the call, since toss_wsegs frees everything it can reach through nseg.
    tail->nseg = nullptr;
    toss_wsegs(lev, tail, true);
}

// A column or row step from pos within 0..last that a random draw picks.
int random_step(int pos, int last, rng stream)
{
    // At the low edge the step is 0 or 1, at the high edge 0 or -1, and in between -1, 0 or 1, so
    // the result stays within 0..last.
    if (pos <= 0)
        return rn2_on_rng(2, stream);
    if (pos >= last)
        return -rn2_on_rng(2, stream);
    return rn2_on_rng(3, stream) - 1;
}

// A square next to (x, y) for the next segment, drawn by the body layout's rules.
void next_square(xchar x, xchar y, rng stream, xchar *nx, xchar *ny)
{
    const int dx = random_step(x, last_column, stream);
    int dy;
    // A zero column step forces a row step, so the square drawn is never (x, y) itself. From
    // column 78, row 20, a dx of 0 gives dy -1.
    if (dx != 0)
        dy = random_step(y, last_row, stream);
    else if (y <= 0)
        dy = 1;
    else if (y >= last_row)
        dy = -1;
    else
        dy = rn2_on_rng(2, stream) ? 1 : -1;
    *nx = xchar(x + dx);
    *ny = xchar(y + dy);
}

bool find_segment_square(monst *worm, xchar x, xchar y, rng stream, xchar *nx, xchar *ny)
{
    // The draws are blind and may repeat a bad square, so the tries are bounded; on failure nx and
    // ny hold the last rejected square.
    for (int tries = 0; tries < placement_tries; tries++) {
        next_square(x, y, stream, nx, ny);
        if (isok_position(*nx, *ny) && goodpos(worm->dlevel, *nx, *ny, worm, 0))
            return true;
    }
    return false;
}

}  // namespace

int get_wormno(struct level *lev)
{
    // Number 0 is skipped because it means no worm. A number counts as taken once wheads is set,
    // so two calls without an initworm between them return the same one.
    for (int wnum = 1; wnum < max_worms; wnum++)
        if (!lev->wheads[wnum])
            return wnum;
    return 0;
}

void initworm(monst *worm, int segments)
{
    const int wnum = worm->wormno;
    struct level *lev = worm->dlevel;
    if (wnum <= 0 || wnum >= max_worms || !lev)
        return;
    // With segments 3 this makes one head and three more behind it, all at column 0, and
    // count_wsegs then gives 3. Nothing is entered on the grid yet.
    wseg *head = segments == 0 ? new_segment(worm->mx, worm->my) : new_segment(0, 0);
    wseg *tail = head;
    for (int i = 0; i < segments; i++) {
        wseg *seg = new_segment(0, 0);
        seg->nseg = tail;
        tail = seg;
    }
    lev->wheads[wnum] = head;
    lev->wtails[wnum] = tail;
    lev->wgrowtime[wnum] = 0;
}

void worm_move(monst *worm)
{
    const int wnum = worm_number(worm);
    if (!wnum)
        return;
    struct level *lev = worm->dlevel;
    wseg *old_head = lev->wheads[wnum];
    // The worm's mx and my already hold the new square, so the old head's square becomes body and
    // has to name the worm again.
    if (old_head->wx > 0)  // a head taken off the map leaves no body square
        put_segment(worm, old_head);
    wseg *head = new_segment(worm->mx, worm->my);
    old_head->nseg = head;
    lev->wheads[wnum] = head;

    int32_t &growtime = lev->wgrowtime[wnum];
    // Not yet time to grow: the segment added at the head is paid for with the tail, and the
    // length stays the same.
    if (int64_t(moves) < growtime) {
        drop_tail(lev, wnum);
        return;
    }
    // A growtime of 0 marks a new body, which grows on its first move: at turn 100 the next growth
    // is set for 101 to 105. Later dates count from the previous date, not from the current turn,
    // and lie 3 to 17 turns after it.
    growtime = growtime == 0 ? int32_t(moves) + 1 + rn2(5) : growtime + 3 + rn2(15);
    // Growing heals 3 up to the cap, so 499 becomes 500; the maximum is then raised if the worm
    // has passed it.
    worm->mhp = std::min(worm->mhp + 3, max_worm_hp);
    worm->mhpmax = std::max(worm->mhpmax, worm->mhp);
}

void worm_nomove(monst *worm)
{
    if (const int wnum = worm_number(worm))
        drop_tail(worm->dlevel, wnum);
    // Weakening alone never kills: from 3 hit points the worm goes to 1, not 0.
    worm->mhp = std::max(worm->mhp - 3, 1);
}

void shrink_worm(int wnum)
{
    if (wnum > 0 && wnum < max_worms)
        drop_tail(level, wnum);
}

void toss_wsegs(struct level *lev, wseg *seg, bool redraw)
{
    while (seg) {
        // Read before the segment is deleted below.
        wseg *next = seg->nseg;
        if (seg->wx > 0 && isok_position(seg->wx, seg->wy)) {
            monst *&there = lev->monsters[seg->wx][seg->wy];
            // The check for a worm leaves any other monster standing on the square in place.
            // Unplaced segments, at column 0, do not touch the grid at all.
            if (there && there->wormno)
                there = nullptr;
            if (redraw && lev == level)
                newsym(seg->wx, seg->wy);
        }
        delete seg;
        seg = next;
    }
}

void wormgone(monst *worm)
{
    const int wnum = worm->wormno;
    if (wnum <= 0 || wnum >= max_worms || !worm->dlevel) {
        worm->wormno = 0;
        return;
    }
    struct level *lev = worm->dlevel;
    wseg *head = lev->wheads[wnum];
    // The head's square holds the worm itself, which stays where it is.
    for (wseg *seg = lev->wtails[wnum]; seg && seg != head; seg = seg->nseg)
        if (seg->nseg == head)
            seg->nseg = nullptr;
    // The segments' squares still name the worm, which is how toss_wsegs finds them.
    if (lev->wtails[wnum] != head)
        toss_wsegs(lev, lev->wtails[wnum], true);
    worm->wormno = 0;
    delete head;
    lev->wheads[wnum] = lev->wtails[wnum] = nullptr;
    lev->wgrowtime[wnum] = 0;
}

int wormhitu(monst *worm)
{
    const int wnum = worm_number(worm);
    // The worm must have the hero's real position in mux and muy; if it guesses wrong, its body
    // does not attack.
    if (!wnum || worm->mux != u.ux || worm->muy != u.uy || (u.uswallow && u.ustuck == worm))
        return 0;
    struct level *lev = worm->dlevel;
    for (wseg *seg = lev->wtails[wnum]; seg && seg != lev->wheads[wnum]; seg = seg->nseg) {
        const int dx = seg->wx - u.ux, dy = seg->wy - u.uy;
        // Squared distance 2 is a diagonal neighbour, 1 + 1; two squares straight away gives 4 and
        // is passed over.
        if (dx * dx + dy * dy > 2)
            continue;
        const int result = mattackq(worm, worm->mux, worm->muy);
        if (result == 1 || result == 2)
            return 1;
    }
    return 0;
}

void walk_wsegs(const monst *worm, const std::function<void(xchar x, xchar y)> &fn)
{
    const int wnum = worm_number(worm);
    if (!wnum)
        return;
    const struct level *lev = worm->dlevel;
    // Stops short of the head, whose square belongs to the worm itself. The next link is read
    // after fn returns, so fn must not free segments.
    for (const wseg *seg = lev->wtails[wnum]; seg && seg != lev->wheads[wnum]; seg = seg->nseg)
        if (seg->wx > 0)
            fn(seg->wx, seg->wy);
}

int count_wsegs(const monst *worm)
{
    const int wnum = worm_number(worm);
    if (!wnum)
        return 0;
    int count = 0;
    // Counts links, not segments, which leaves out the head; unplaced segments are included.
    for (const wseg *seg = worm->dlevel->wtails[wnum]; seg && seg->nseg; seg = seg->nseg)
        count++;
    return count;
}

void see_wsegs(monst *worm)
{
    if (worm->dlevel == level)
        walk_wsegs(worm, [](xchar x, xchar y) { newsym(x, y); });
}

void detect_wsegs(monst *worm, bool use_detection_glyph)
{
    const int flags_shown = use_detection_glyph ? MON_DETECTED : 0;
    walk_wsegs(worm, [flags_shown](xchar x, xchar y) {
        // Draws the tail's species, since the worm's own glyph belongs at its head.
        dbuf_set(x, y, 0, 0, 0, 0, false, PM_LONG_WORM_TAIL + 1, flags_shown, 0, 0);
    });
}

void place_wsegs(monst *worm)
{
    walk_wsegs(worm, [worm](xchar x, xchar y) { worm->dlevel->monsters[x][y] = worm; });
}

void remove_worm(monst *worm)
{
    const int wnum = worm_number(worm);
    if (!wnum)
        return;
    struct level *lev = worm->dlevel;
    for (wseg *seg = lev->wtails[wnum]; seg; seg = seg->nseg) {
        if (seg->wx <= 0 || !isok_position(seg->wx, seg->wy))
            continue;
        if (lev->monsters[seg->wx][seg->wy] == worm)
            lev->monsters[seg->wx][seg->wy] = nullptr;
        if (lev == level)
            newsym(seg->wx, seg->wy);
        // Column 0 marks the segment as unplaced but keeps it in the chain, so the body can be
        // laid out again at full length.
        seg->wx = 0;
    }
}

void place_worm_tail_randomly(monst *worm, xchar x, xchar y, enum rng stream)
{
    const int wnum = worm->wormno;
    struct level *lev = worm->dlevel;
    if (wnum <= 0 || wnum >= max_worms || !lev)
        return;
    wseg *seg = lev->wtails[wnum];
    if (!seg) {
        impossible("place_worm_tail_randomly: wormno is set without a tail!");
        return;
    }
    // The old chain, from its tail, is laid out anew from the head backwards.
    wseg *rest = seg->nseg;
    // The old tail becomes the new head on the worm's square; the other segments wait in rest.
    seg->nseg = nullptr;
    seg->wx = x;
    seg->wy = y;
    lev->wheads[wnum] = lev->wtails[wnum] = seg;
    xchar ox = x, oy = y;
    while (rest) {
        xchar nx, ny;
        if (!find_segment_square(worm, ox, oy, stream, &nx, &ny)) {
            // Their old coordinates must go first, or toss_wsegs would clear whatever worm now
            // stands on those squares. The worm keeps the part laid out so far and ends up
            // shorter.
            for (wseg *unplaced = rest; unplaced; unplaced = unplaced->nseg)
                unplaced->wx = 0;
            toss_wsegs(lev, rest, false);
            return;
        }
        wseg *next = rest->nseg;
        // Each segment goes in behind the current tail and points at it, so nseg still leads
        // toward the head.
        rest->nseg = lev->wtails[wnum];
        rest->wx = nx;
        rest->wy = ny;
        lev->wtails[wnum] = rest;
        put_segment(worm, rest);
        ox = nx;
        oy = ny;
        rest = next;
    }
}
