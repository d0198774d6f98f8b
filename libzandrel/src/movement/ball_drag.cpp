// Dragging the ball and chain: where they go when the punished hero steps (drag_ball), and the
// thrown or dropped ball that pulls the hero after it (drop_ball).

#include "ball.h"

#include "attrib.h"
#include "body_part.h"
#include "display.h"
#include "dothrow.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "monst_types.h"
#include "move.h"
#include "obj_types.h"
#include "objchain.h"
#include "prop.h"
#include "rng.h"
#include "terrain.h"
#include "terrain_query.h"
#include "trap.h"
#include "turnloop.h"
#include "uhitm.h"
#include "vision.h"
#include "worn.h"
#include "you.h"
#include "zap.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Works out where the ball and chain go when a punished hero moves, and pulls the hero after a
// ball that has landed. drag_ball tries the mildest answer first: neither moves, then the chain
// alone, then both. It makes the lifting call of move_bc itself and hands back a plan, and after a
// true result the caller must make the laying-down call with those values. After a false result
// nothing is left lifted. drop_ball works without move_bc: it updates the blind hero's glyphs
// itself and moves the chain directly to the hero's new square.
constexpr int thrown_by_hero = 1;

obj *ball() { return u.utracked[tos_ball]; }
obj *chain() { return u.utracked[tos_chain]; }

// Squared distance: 1 is a straight neighbour, 2 a diagonal one, 4 two squares straight, 5 a
// knight's move and 8 two squares diagonally. The tests below rely on these values.
int dist2(int x0, int y0, int x1, int y1)
{
    return (x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0);
}
int distmin(int x0, int y0, int x1, int y1)
{
    return std::max(std::abs(x1 - x0), std::abs(y1 - y0));
}

// The chain cannot lie in stone, walls, trees, secret passages or a shut door.
bool chain_rock(int x, int y)
{
    const rm &loc = level->locations[x][y];
    // The comparison depends on the order of the terrain codes: whatever stops the chain must be
    // numbered below POOL.
    return loc.typ < POOL || (loc.typ == DOOR && (loc.flags & (D_CLOSED | D_LOCKED)));
}

// A null trap gives false, so the result of t_at can be passed straight in.
bool pit_or_hole(const trap *t)
{
    return t && (t->ttyp == PIT || t->ttyp == SPIKED_PIT || t->ttyp == HOLE ||
                 t->ttyp == TRAPDOOR);
}

// Where the ball and chain are asked to go, and what moves.
struct bc_plan {
    // The BC_BALL and BC_CHAIN bits for move_bc; 0 means both return to their old squares.
    int control;
    xchar bx, by, cx, cy;
};

// With drag, no place was found for the chain alone, and drag_ball must put it back before both
// are moved.
enum class chain_step { done, drag };

// The d = 5 case: the chain goes to one of the two squares of the L between the new square and
// the ball.
chain_step chain_around_corner(bc_plan &p, xchar x, xchar y, bool in_rock, bool allow_drag)
{
    const obj *b = ball();
    int ax, ay, bx2, by2;
    // Square a lies straight beside the hero's new square and b straight beside the ball. For a
    // step to (5,5) with the ball at (6,7), a is (5,6) and b is (6,6). The halved sum is exact
    // because the two ends differ by 2.
    if (std::abs(x - b->ox) == 1) {
        ax = x, bx2 = b->ox;
        ay = by2 = (y + b->oy) / 2;
    } else {
        ax = bx2 = (x + b->ox) / 2;
        ay = y, by2 = b->oy;
    }
    const bool rock_a = chain_rock(ax, ay), rock_b = chain_rock(bx2, by2);
    const int hero_to_ball = dist2(u.ux, u.uy, b->ox, b->oy);
    // Tells whether the chain would have to slip past the blocked corner (rx, ry). With the ball
    // at (10,10), a hero stepping from (11,12) to (12,11) and rock at (11,11), the old distance is
    // 5 and the rock is 1 from the new square, so the ball is dragged instead of the chain jumping
    // to (11,10). Without allow_drag this test does not apply.
    auto corner_trap = [&](int rx, int ry) {
        return allow_drag && ((hero_to_ball == 5 && dist2(x, y, rx, ry) == 1) ||
                              (hero_to_ball == 4 && dist2(x, y, rx, ry) == 2));
    };
    if (rock_a && !rock_b && !in_rock) {
        if (corner_trap(ax, ay))
            return chain_step::drag;
        p.cx = xchar(bx2), p.cy = xchar(by2);
    } else if (!rock_a && rock_b && !in_rock) {
        if (corner_trap(bx2, by2))
            return chain_step::drag;
        p.cx = xchar(ax), p.cy = xchar(ay);
    } else if (rock_a && rock_b && !in_rock) {
        return chain_step::drag;
    } else {
        // Either both squares are free or something already lies in rock, in which case rock is
        // disregarded. The square nearer to the chain wins, and a tie is settled at random.
        const int da = dist2(ax, ay, chain()->ox, chain()->oy);
        const int db = dist2(bx2, by2, chain()->ox, chain()->oy);
        const bool first = da < db || (da == db && rn2(2));
        p.cx = xchar(first ? ax : bx2), p.cy = xchar(first ? ay : by2);
    }
    return chain_step::done;
}

// Only the chain moves: it must end between the hero's new square and the ball.
chain_step move_chain_only(bc_plan &p, xchar x, xchar y, bool allow_drag)
{
    const obj *b = ball(), *c = chain();
    // Once the hero, chain or ball is in rock, a rocky square no longer forces a drag; otherwise a
    // chain already inside rock could not follow at all.
    const bool in_rock =
        chain_rock(u.ux, u.uy) || chain_rock(c->ox, c->oy) || chain_rock(b->ox, b->oy);
    auto near_both = [&](int cx, int cy) {
        return distmin(x, y, cx, cy) <= 1 && distmin(cx, cy, b->ox, b->oy) <= 1;
    };
    const int d = dist2(x, y, b->ox, b->oy);
    switch (d) {
    case 8:
        // Only the midpoint touches both ends: a hero at (5,5) and a ball at (7,7) put the chain
        // at (6,6).
        p.cx = xchar((x + b->ox) / 2), p.cy = xchar((y + b->oy) / 2);
        break;
    case 4:
        // Two squares apart in a straight line, three squares touch both ends, so a chain already
        // on one of them stays there.
        if (!near_both(c->ox, c->oy))
            p.cx = xchar((x + b->ox) / 2), p.cy = xchar((y + b->oy) / 2);
        break;
    case 5:
        return chain_around_corner(p, x, y, in_rock, allow_drag);
    case 2:
        // The chain is two squares straight from the hero, beside the ball. With the hero going to
        // (5,5), the ball at (6,6) and the chain at (7,5), only cx changes and the chain slides to
        // (6,5).
        if (dist2(x, y, c->ox, c->oy) == 4) {
            if (c->oy == y)
                p.cx = b->ox;
            else
                p.cy = b->oy;
            break;
        }
        [[fallthrough]];
    case 0:
    case 1:
        if (near_both(c->ox, c->oy))
            break;
        // The square the hero is leaving is preferred; the new square serves when the old one is
        // out of reach, as after a long jump. Both are the hero's own squares, and the rock test
        // is skipped for them.
        if (near_both(u.ux, u.uy))
            p.cx = u.ux, p.cy = u.uy;
        else
            p.cx = x, p.cy = y;
        return chain_step::done;
    // Not reached from drag_ball, which checks that the ball is at most two squares away: that
    // leaves 0, 1, 2, 4, 5 and 8.
    default:
        impossible("bad chain movement");
        return chain_step::done;
    }
    if (chain_rock(p.cx, p.cy) && !in_rock)
        return chain_step::drag;
    return chain_step::done;
}

// The ball stays behind: the hero is jerked back onto the chain's square, hitting whatever
// stands there with the ball.
void jerked_back(bc_plan &p)
{
    pline(msgc_interrupted, "You are jerked back by the iron ball!");
    const xchar cx = chain()->ox, cy = chain()->oy;
    if (monst *victim = level->monsters[cx][cy]; victim && !victim->mburied) {
        // The ball hits when the total is at least a roll of 1 to 20. With no luck, armour class 5
        // and no adjustment the total is 3, so rolls 1 to 3 hit.
        const int tmp = u.uluck + u.moreluck + find_mac(victim) +
                        omon_adj(victim, ball(), true) - 2;
        const int dieroll = 1 + rn2(20);
        if (tmp >= dieroll)
            hmon(victim, ball(), thrown_by_hero, dieroll, nullptr);
        else
            miss("iron ball", victim, &youmonst);
    }
    // Looked up again because the blow may have killed the monster. If one still stands there
    // unburied, the hero stays put.
    if (const monst *still = level->monsters[cx][cy]; !still || still->mburied) {
        const xchar ox = u.ux, oy = u.uy;
        u.ux = cx, u.uy = cy;
        newsym(ox, oy);
        turnstate.vision_full_recalc = true;  // the view follows the hero to the new square
    }
    action_interrupted();
    // The chain stays and the ball joins it. Both calls of move_bc are made here, so the false
    // result leaves the caller nothing to lay down, and spoteffects runs once hero and ball are in
    // place.
    p.control = BC_BALL;
    move_bc(1, BC_BALL, p.bx, p.by, p.cx, p.cy);
    p.bx = cx, p.by = cy;
    move_bc(0, BC_BALL, p.bx, p.by, p.cx, p.cy);
    spoteffects(true);
}

// Dragging: false when the ball does not follow.
bool drag_the_ball(bc_plan &p, xchar x, xchar y, bool *cause_delay)
{
    const bool adjacent = dist2(x, y, u.ux, u.uy) <= 2;
    // Load stops an ordinary step but not a longer jump. The refusal comes before this function
    // lifts anything, so it can simply return.
    if (near_capacity() >= enc_stressed && adjacent) {
        pline(msgc_cancelled1, "You cannot %sdrag the heavy iron ball.",
              invent ? "carry all that and also " : "");
        action_completed();
        return false;
    }
    const xchar cx = chain()->ox, cy = chain()->oy;
    const xchar bx = ball()->ox, by = ball()->oy;
    trap *t = t_at(level, cx, cy);
    // Water under the chain holds it unless the ball is in water too and neither square is of type
    // POOL; then the two can be dragged on through it.
    const bool chain_in_water =
        is_pool(level, cx, cy) && (level->locations[cx][cy].typ == POOL ||
                                   !is_pool(level, bx, by) || level->locations[bx][by].typ == POOL);
    if (chain_in_water || pit_or_hole(t)) {
        if (!hero_has(LEVITATION)) {
            jerked_back(p);
            return false;
        }
        pline(msgc_nonmongood, "You feel a tug from the iron ball.");
        if (t)
            seetrap(t);
    }
    p.control = BC_BALL | BC_CHAIN;
    move_bc(1, p.control, p.bx, p.by, p.cx, p.cy);
    // On a single step each part takes the place of the one ahead. With the ball at (3,5), the
    // chain at (4,5) and the hero going from (5,5) to (6,5), the ball goes to (4,5) and the chain
    // to (5,5). After a longer jump both land on the hero's new square.
    if (adjacent) {
        p.bx = cx, p.by = cy;
        p.cx = u.ux, p.cy = u.uy;
    } else {
        p.bx = p.cx = x;
        p.by = p.cy = y;
    }
    *cause_delay = true;
    return true;
}

// The pull of a landed ball frees a trapped hero, except from the floor.
void pulled_out_of_trap()
{
    constexpr const char *pullmsg = "The ball pulls you out of the %s!";
    switch (u.utraptype) {
    case UTT_PIT: pline(msgc_actionok, pullmsg, "pit"); break;
    case UTT_WEB:
        pline(msgc_actionok, pullmsg, "web");
        pline_implied(msgc_consequence, "The web is destroyed!");
        if (trap *web = t_at(level, u.ux, u.uy))
            deltrap(level, web);
        break;
    case UTT_LAVA: pline(msgc_actionok, pullmsg, "lava"); break;
    case UTT_BEAR_TRAP: {
        // The left leg is hurt two times in three, and the value passed for the wound runs from
        // 500 to 1499.
        const int side = rn2(3) ? LEFT_SIDE : RIGHT_SIDE;
        pline(msgc_badidea, pullmsg, "bear trap");
        set_wounded_legs(side, 500 + rn2(1000));
        if (!u.usteed) {
            pline_implied(msgc_badidea, "Your %s %s is severely damaged.",
                          side == LEFT_SIDE ? "left" : "right", body_part(PART_LEG));
            losehp(2, "leg damage from being pulled out of a bear trap");
        }
        break;
    }
    // Returns with u.utrap still set, which drop_ball checks before letting the hero be pulled
    // into a pit or water.
    default: return;
    }
    u.utrap = 0;
    fill_pit(level, u.ux, u.uy);
}

}  // namespace

bool drag_ball(xchar x, xchar y, int *bc_control, xchar *ballx, xchar *bally, xchar *chainx,
               xchar *chainy, bool *cause_delay, bool allow_drag)
{
    const bool carried = ball()->where == OBJ_INVENT;
    bc_plan p{0, carried ? u.ux : ball()->ox, carried ? u.uy : ball()->oy, chain()->ox,
              chain()->oy};
    *cause_delay = false;
    bool allowed = true;
    // The chain is still next to the new square, so neither part has to move; control 0 lifts both
    // and keeps their order.
    if (dist2(x, y, chain()->ox, chain()->oy) <= 2) {
        move_bc(1, 0, p.bx, p.by, p.cx, p.cy);
    } else if (carried || distmin(x, y, ball()->ox, ball()->oy) <= 2) {
        p.control = BC_CHAIN;
        move_bc(1, BC_CHAIN, p.bx, p.by, p.cx, p.cy);
        if (carried) {
            // A carried ball sets no limit, so the chain moves only when it would be more than one
            // square away, and then to the square the hero is leaving.
            if (distmin(x, y, chain()->ox, chain()->oy) > 1)
                p.cx = u.ux, p.cy = u.uy;
        } else if (move_chain_only(p, x, y, allow_drag) == chain_step::drag) {
            // Put the chain back where it was before dragging lifts both.
            move_bc(0, BC_CHAIN, p.bx, p.by, chain()->ox, chain()->oy);
            // The plan is rebuilt from the objects themselves, because the failed attempt may have
            // changed its chain square.
            p = {0, ball()->ox, ball()->oy, chain()->ox, chain()->oy};
            allowed = drag_the_ball(p, x, y, cause_delay);
        }
    } else {
        allowed = drag_the_ball(p, x, y, cause_delay);
    }
    *bc_control = p.control;
    *ballx = p.bx, *bally = p.by, *chainx = p.cx, *chainy = p.cy;
    return allowed;
}

void drop_ball(xchar x, xchar y, schar dx, schar dy)
{
    const bool blind = u_have_property(BLINDED, any_reason, false) != 0;
    if (blind) {
        u.bc_order = bc_order();
        // If the two share a square, the memory there may show the chain, so the glyph saved for
        // the chain is used for the ball as well.
        u.bglyph = u.bc_order != BC_ORDER_APART ? u.cglyph
                                                : int32_t(level->locations[x][y].mem_obj);
    }
    if (x == u.ux && y == u.uy)
        return;
    if (u.utrap)
        pulled_out_of_trap();
    u.ux0 = u.ux, u.uy0 = u.uy;
    const monst *there = level->monsters[x][y];
    const bool pulled_in = !hero_has(LEVITATION) && !(there && !there->mburied) && !u.utrap &&
                           (is_pool(level, x, y) || pit_or_hole(t_at(level, x, y)));
    if (pulled_in)
        u.ux = x, u.uy = y;
    else
        u.ux = xchar(x - dx), u.uy = xchar(y - dy);
    turnstate.vision_full_recalc = true;
    if (blind) {
        // Done before movobj, while the chain's fields still name the square it leaves.
        if (u.bc_felt & BC_CHAIN)
            level->locations[chain()->ox][chain()->oy].mem_obj = uint32_t(u.cglyph);
        u.bc_felt = 0;
        u.cglyph = u.bc_order != BC_ORDER_APART ? u.bglyph
                                                : int32_t(level->locations[u.ux][u.uy].mem_obj);
    }
    movobj(chain(), u.ux, u.uy);
    if (blind)
        u.bc_order = bc_order();
    newsym(u.ux0, u.uy0);
    if (u.ux0 != u.ux || u.uy0 != u.uy) {
        spoteffects(true);
        sokoban_guilt();
    }
}
