// The ball and chain on the map: placing and lifting them, the order in which they lie, and
// the map memory a blind hero keeps of them. Dragging is in ball_drag.cpp, falling in
// ball_fall.cpp.

#include "ball.h"

#include "display.h"
#include "do_drop.h"
#include "gamestate.h"
#include "level.h"
#include "messages.h"
#include "move.h"
#include "objchain.h"
#include "prop.h"
#include "you.h"

namespace {

// Keeps the punished hero's ball and chain on the level's object lists and, for a blind hero, in
// step with what the map remembers. The shared state sits in u: the two tracked objects, their
// stacking order, the bits for which of them are felt, and one saved glyph for the square under
// each. A move calls move_bc twice, first to lift and then to lay down, with the new places worked
// out in between. Without blindness the objects really leave the map in the first call; with it,
// the second call does all the work.
obj *ball() { return u.utracked[tos_ball]; }
obj *chain() { return u.utracked[tos_chain]; }
bool ball_on_floor() { return ball()->where == OBJ_FLOOR; }

uint32_t remembered_object(int x, int y) { return level->locations[x][y].mem_obj; }
// The saved glyphs in u are signed and the map's memory is unsigned, hence the casts in both
// directions.
void remember_object(int x, int y, int32_t value)
{
    level->locations[x][y].mem_obj = uint32_t(value);
}

// Puts the two back on one square in the order bc_order records.
void place_in_order(xchar x, xchar y)
{
    // The object placed last comes first in the square's list, where bc_order looks first, so the
    // one meant to lie on top goes second.
    if (u.bc_order == BC_ORDER_BALL_ON_TOP) {
        place_object(chain(), level, x, y);
        place_object(ball(), level, x, y);
    } else {
        place_object(ball(), level, x, y);
        place_object(chain(), level, x, y);
    }
}

// Blind set_bc: lift the objects so that the memory shows what lies beneath them.
void remember_beneath()
{
    const xchar cx = chain()->ox, cy = chain()->oy;
    // Worked out before the lift, since the test needs the ball to be still on the floor.
    const bool together = ball_on_floor() && ball()->ox == cx && ball()->oy == cy;
    // Both come off before the redraw; if one stayed on a shared square, it would be remembered as
    // the thing beneath the other.
    remove_object(chain());
    if (ball_on_floor())
        remove_object(ball());
    newsym(cx, cy);
    u.cglyph = int32_t(remembered_object(cx, cy));
    if (together) {
        u.bglyph = u.cglyph;
        place_in_order(cx, cy);
        newsym(cx, cy);
        return;
    }
    place_object(chain(), level, cx, cy);
    newsym(cx, cy);
    if (ball()->where != OBJ_INVENT) {
        const xchar bx = u.utracked[tos_ball]->ox, by = u.utracked[tos_ball]->oy;
        newsym(bx, by);
        u.bglyph = int32_t(remembered_object(bx, by));
        place_object(ball(), level, bx, by);
        newsym(bx, by);
    }
}

// Blind move_bc after both objects moved.
void move_both_blind(xchar ballx, xchar bally, xchar chainx, xchar chainy)
{
    // The old squares get their glyphs back while ox and oy still name them; movobj changes those
    // fields.
    if (u.bc_felt & BC_BALL)
        remember_object(ball()->ox, ball()->oy, u.bglyph);
    if (u.bc_felt & BC_CHAIN)
        remember_object(chain()->ox, chain()->oy, u.cglyph);
    u.bc_felt = 0;
    // Read only after the old squares are restored, because a new square can be an old one. When
    // the ball is dragged to the chain's former square, it must pick up what lay under the chain,
    // not the chain.
    u.bglyph = int32_t(remembered_object(ballx, bally));
    u.cglyph = int32_t(remembered_object(chainx, chainy));
    movobj(chain(), chainx, chainy);
    movobj(ball(), ballx, bally);
}

// Blind move_bc of one object; other is the one that stays.
void move_one_blind(obj *mover, int felt_bit, int32_t &glyph, obj *other, int other_bit,
                    int32_t &other_glyph, xchar x, xchar y)
{
    if (u.bc_felt & felt_bit) {
        if (u.bc_order == BC_ORDER_APART)
            remember_object(mover->ox, mover->oy, glyph);
        else if (u.bc_felt & other_bit)
            map_object(other, true, false);
        u.bc_felt &= ~felt_bit;
    }
    // On the other object's square the memory may show that object, so the mover shares the glyph
    // already saved for the other one.
    const bool lands_apart = other->ox != x || other->oy != y;
    glyph = lands_apart ? int32_t(remembered_object(x, y)) : other_glyph;
    movobj(mover, x, y);
}

}  // namespace

bool is_punished() { return u.utracked[tos_ball] != nullptr; }

void placebc()
{
    if (!ball() || !chain()) {
        impossible("Where are your ball and chain?");
        return;
    }
    // The result is ignored for the chain: it is placed below in either case, unlike the ball,
    // which is placed only if flooreffects returns false.
    flooreffects(chain(), u.ux, u.uy, "");
    if (ball()->where != OBJ_INVENT) {
        if (!flooreffects(ball(), u.ux, u.uy, ""))
            place_object(ball(), level, u.ux, u.uy);
        u.bc_order = BC_ORDER_CHAIN_ON_TOP;
    } else {
        u.bc_order = BC_ORDER_APART;
    }
    place_object(chain(), level, u.ux, u.uy);
    // Taken before newsym redraws the square, so both glyphs hold what was remembered there before
    // the two were laid down.
    u.bglyph = u.cglyph = int32_t(remembered_object(u.ux, u.uy));
    newsym(u.ux, u.uy);
}

void unplacebc()
{
    if (!ball() || !chain())
        return;
    const bool blind = hero_blind();
    if (ball_on_floor()) {
        const xchar x = ball()->ox, y = ball()->oy;
        remove_object(ball());
        // Only a felt object has a saved glyph worth putting back. The square was noted before the
        // removal, and the memory is restored before the redraw.
        if (blind && (u.bc_felt & BC_BALL))
            remember_object(x, y, u.bglyph);
        newsym(x, y);
    }
    if (chain()->where == OBJ_FLOOR) {
        const xchar x = chain()->ox, y = chain()->oy;
        remove_object(chain());
        if (blind && (u.bc_felt & BC_CHAIN))
            remember_object(x, y, u.cglyph);
        newsym(x, y);
    }
    u.bc_felt = 0;
}

int bc_order()
{
    if (!ball() || !chain() || chain()->where != OBJ_FLOOR || !ball_on_floor() || u.uswallow ||
        ball()->ox != chain()->ox || ball()->oy != chain()->oy)
        return BC_ORDER_APART;
    // The list runs from the top down, so whichever of the two is met first lies on the other.
    for (const obj *o = level->objects[ball()->ox][ball()->oy]; o; o = o->nexthere) {
        if (o == chain())
            return BC_ORDER_CHAIN_ON_TOP;
        if (o == ball())
            return BC_ORDER_BALL_ON_TOP;
    }
    impossible("bc_order:  ball&chain not in same location!");
    return BC_ORDER_APART;
}

void set_bc(int already_blind)
{
    if (!is_punished())
        return;
    // Must precede remember_beneath, which lifts both objects and relies on this order to stack
    // them again.
    u.bc_order = bc_order();
    u.bc_felt = BC_CHAIN | (ball_on_floor() ? BC_BALL : 0);
    if (!already_blind && !u.uswallow && chain()->where == OBJ_FLOOR)
        remember_beneath();
    else
        u.bglyph = u.cglyph = int32_t(remembered_object(u.ux, u.uy));
}

void move_bc(int before, int control, xchar ballx, xchar bally, xchar chainx, xchar chainy)
{
    if (!is_punished() || chain()->where == OBJ_INVENT)
        return;
    if (!hero_blind()) {
        if (before) {
            // With control 0 both go back where they were, so their order is noted now for the
            // second call to rebuild.
            if (!control)
                u.bc_order = bc_order();
            const xchar cx = chain()->ox, cy = chain()->oy;
            if (chain()->where == OBJ_FLOOR)
                remove_object(chain());
            newsym(cx, cy);
            if (ball_on_floor()) {
                const xchar bx = ball()->ox, by = ball()->oy;
                remove_object(ball());
                newsym(bx, by);
            }
            return;
        }
        // A chain that moves is laid last and ends on top; a ball that moves alone ends on top of
        // the chain. If neither moves, the order saved by the lifting call decides.
        const bool ball_first = (control & BC_CHAIN) ||
                                (!control && u.bc_order == BC_ORDER_CHAIN_ON_TOP);
        // A carried ball was not lifted and is not free, so it stays out of the placing.
        const bool ball_free = ball()->where == OBJ_FREE;
        if (ball_first && ball_free)
            place_object(ball(), level, ballx, bally);
        place_object(chain(), level, chainx, chainy);
        if (!ball_first && ball_free)
            place_object(ball(), level, ballx, bally);
        newsym(chainx, chainy);
        if (ball_free || ball_on_floor())
            newsym(ballx, bally);
        return;
    }
    // Nothing is lifted for a blind hero, so between the two calls the objects are still on the
    // map at their old squares.
    if (before)
        return;
    if ((control & (BC_BALL | BC_CHAIN)) == (BC_BALL | BC_CHAIN))
        move_both_blind(ballx, bally, chainx, chainy);
    else if (control & BC_BALL)
        move_one_blind(ball(), BC_BALL, u.bglyph, chain(), BC_CHAIN, u.cglyph, ballx, bally);
    else if (control & BC_CHAIN)
        move_one_blind(chain(), BC_CHAIN, u.cglyph, ball(), BC_BALL, u.bglyph, chainx, chainy);
    // Recomputed from the map, since either object may have joined or left the other's square.
    u.bc_order = bc_order();
}
