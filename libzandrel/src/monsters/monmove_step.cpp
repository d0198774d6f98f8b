// The monster movement step: one step toward or away from the goal its strategy chose,
// through the special movers of pets, shopkeepers, guards and priests, and what the step
// brings about afterwards: traps, doors, iron bars, digging, eating, picking up and hiding.

#include "monmove.h"

#include <algorithm>

#include "attrib.h"
#include "combat_msg.h"
#include "display.h"
#include "dog.h"
#include "dungeon.h"
#include "gamestate.h"
#include "hole.h"
#include "level.h"
#include "level_types.h"
#include "mathutil.h"
#include "messagechannel.h"
#include "messages.h"
#include "mhitm.h"
#include "mhitu.h"
#include "mon_eat.h"
#include "mon_goal.h"
#include "mon_names.h"
#include "mon_react.h"
#include "mondata.h"
#include "monmove_internal.h"
#include "monst_types.h"
#include "move.h"
#include "mthrowu.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "priest.h"
#include "prop.h"
#include "region.h"
#include "rng.h"
#include "shk.h"
#include "teleport.h"
#include "teleport_pos.h"
#include "terrain.h"
#include "terrain_change.h"
#include "terrain_query.h"
#include "trap.h"
#include "travel.h"
#include "vault.h"
#include "vision.h"
#include "weapon.h"
#include "weapon_mon.h"
#include "worm.h"
#include "you.h"
#include "zap.h"

namespace {

bool is_long_worm(const permonst *ptr) { return ptr == &mons[PM_LONG_WORM]; }

// What the monster can do to what stands in its way (step 4).
struct move_abilities {
    bool tunnel, open_doors, unlock_doors, bust_doors;
};

// Tunnelling is off on a Rogue level whatever the species. A skeleton key counts only for a
// monster that has hands and is not tiny, since the key is looked for after open_doors; iswiz and
// riders unlock with neither hands nor key. The result is used twice: request_of turns it into
// square requests, and pass_door uses it to decide what becomes of the door.
move_abilities abilities_of(const monst *mon)
{
    const permonst *ptr = mon->data;
    move_abilities a{};
    a.tunnel = (ptr->mflags1 & FlTunnel) && !on_rogue_level();
    a.open_doors = !(ptr->mflags1 & FlNoHands) && ptr->msize != MzTiny;
    a.unlock_doors = (a.open_doors && carries_type(mon, SKELETON_KEY)) || mon->iswiz || is_rider(ptr);
    a.bust_doors = ptr->mflags2 & FlGiant;
    return a;
}

// The goal square and whether the monster goes toward it (1), away (-1) or anywhere (0).
struct goal_choice {
    // The coordinates still matter when approach is 0, because request_of measures the digging
    // distance to them.
    int x, y, approach;
};

// Without a goal in mstrategy the monster's own square stands in for one. With approach 1 the
// distance before the step is then 0, so ordinary_step counts the step as no progress and may ask
// for a new strategy.
goal_choice goal_of(const monst *mon)
{
    goal_choice g{mon->mx, mon->my, 1};
    if (mon->mstrategy & MSTRAT_GOAL_MASK) {
        g.x = mstrat_goal_x(mon->mstrategy);
        g.y = mstrat_goal_y(mon->mstrategy);
    }
    const permonst *ptr = mon->data;
    // Confusion is tested before flight, so a confused monster that is also fleeing wanders
    // instead of running away.
    if (mon->mconf)
        g.approach = 0;
    else if (mon->mflee || (mon->mstrategy & MSTRAT_ESCAPE))
        g.approach = -1;
    // This comes after the flight test on purpose: a monster holding the hero inside it drifts at
    // random even while it flees.
    if (engulfs_hero(mon))
        g.approach = 0;
    // The roll comes last in the condition, so random numbers are drawn for these erratic kinds
    // and for no others. One time in three they forget the goal for this step.
    if ((ptr == &mons[PM_STALKER] || ptr->mlet == McBat || ptr == &mons[PM_YELLOW_LIGHT] ||
         ptr == &mons[PM_BLACK_LIGHT]) &&
        rn2(3) == 0)
        g.approach = 0;
    return g;
}

// Decides before the step whether objects on the new square may be taken. A peaceful monster gets
// the chance one time in ten. Others lose it when they are approaching, lined up and within range,
// so that they keep closing in instead of stopping for loot.
bool may_pick_up_after(monst *mon, int approach)
{
    if ((mon->mpeaceful && rn2(10) != 0) || on_rogue_level())
        return false;
    if (!lined_up(mon) || approach != 1)
        return true;
    // With a strength of 16 the range is 16 / 2 + 1 = 9: at distance 9 the monster ignores
    // objects, at 10 it may take them. The distance runs to mux, muy, the square where the monster
    // takes the hero to be.
    const int range = (youmonst.data->mflags2 & FlRockThrow) ? 20 : acurr(A_STR) / 2 + 1;
    return distmin(mon->mx, mon->my, mon->mux, mon->muy) > range;
}

// Builds the mask of special squares that mfndpos is asked to offer. Bits are only ever added, so
// the order of the tests below does not change the result, apart from the resist roll made first.
uint32_t request_of(monst *mon, const move_abilities &a, const goal_choice &g)
{
    const permonst *ptr = mon->data;
    // The resist roll is made only for a peaceful monster while conflict is in force; one that
    // fails it is treated as hostile for this step.
    const bool hostile = !mon->mpeaceful || (conflict_in_force() && !resist(mon, OCLASS_RING, 0, 0));
    uint32_t req = hostile ? SQ_HERO : SQ_SANCTUARY | SQ_SCARY;
    if ((ptr->mflags3 & FlDisplaces) || (ptr->mflags2 & FlMinion))
        req |= SQ_SANCTUARY;
    if (jewel_loving_unicorn(ptr) && !level->flags.noteleport)
        req |= SQ_NOT_IN_LINE;
    if (ptr->mflags1 & FlWallwalk)
        req |= SQ_WALL | SQ_BOULDER;
    if (passes_bars(ptr))
        req |= SQ_BARS;
    if (a.tunnel) {
        const bool needs_pick = ptr->mflags1 & FlNeedPick;
        // This looks at conflict alone and not at the resist roll above, so a peaceful monster
        // that resisted conflict is still not calm here.
        const bool calm = mon->mpeaceful && !conflict_in_force();
        // dist2 is a squared distance. A goal two squares off diagonally gives 4 + 4 = 8 and adds
        // no digging for a hostile pick user, while three squares straight gives 9 and does.
        // Monsters that need no pick dig at any distance.
        if (!needs_pick || calm || dist2(mon->mx, mon->my, g.x, g.y) > 8)
            req |= SQ_DIG;
    }
    if ((ptr->mflagsr & FlHuman) || ptr == &mons[PM_MINOTAUR])
        req |= SQ_SCARY;
    if ((ptr->mflags2 & FlUndead) && ptr != &mons[PM_GHOST] &&
        ptr != &mons[PM_SHADE])
        req |= SQ_NO_GARLIC;
    if (ptr->mflags2 & FlRockThrow)
        req |= SQ_BOULDER;
    if (a.open_doors)
        req |= SQ_OPEN_DOOR;
    if (a.unlock_doors)
        req |= SQ_UNLOCK_DOOR;
    if (a.bust_doors)
        req |= SQ_BUST_DOOR;
    return req;
}

// Step 12: the candidate the monster takes, or -1.
int choose_square(monst *mon, const coord *pos, const uint32_t *info, int count,
                  const goal_choice &g)
{
    // Where teleporting is barred request_of does not ask for SQ_NOT_IN_LINE, so the choice is
    // made here from the info bits. Squares carrying the bit are skipped, but only if at least one
    // candidate lacks it; otherwise the unicorn would be left with no square at all.
    bool avoid_line = false;
    if (jewel_loving_unicorn(mon->data) && level->flags.noteleport)
        for (int i = 0; i < count; i++)
            avoid_line |= !(info[i] & SQ_NOT_IN_LINE);
    // The distances from the goal of the monster's square and of each candidate after it.
    coord squares[1 + max_candidate_squares];
    int distances[1 + max_candidate_squares];
    // The monster's own square takes slot 0, which is why candidate i is found at distances[1 +
    // i]. The arrays hold max_candidate_squares candidates, so count must not exceed that.
    squares[0] = {mon->mx, mon->my};
    std::copy(pos, pos + count, squares + 1);
    distances_to(g.x, g.y, mon, squares, 1 + count, distances);
    // The search starts from the monster's present distance with nothing chosen, and the first
    // candidate not skipped is taken whatever its distance. With approach 1, a present distance of
    // 5 and candidates 7, 6, 6, it takes 7, then 6, then rolls between the two sixes. The result
    // is therefore -1 only when count is 0.
    int best = distances[0], ties = 0, chosen = -1;
    for (int i = 0; i < count; i++) {
        if (avoid_line && (info[i] & SQ_NOT_IN_LINE))
            continue;
        const int d = distances[1 + i];
        if ((g.approach == 1 && d < best) || (g.approach == -1 && d > best)) {
            chosen = i;
            best = d;
            ties = 1;
        } else if ((d == best && g.approach != 0) || g.approach == 0) {
            // The nth equal candidate replaces the current one with chance 1 in n, which gives all
            // of them the same chance without storing them. Of three, the first survives with 1/2
            // * 2/3 = 1/3. With approach 0 every candidate counts as equal.
            if (rn2(++ties) == 0) {
                chosen = i;
                best = d;
            }
        } else if (chosen < 0) {
            if (g.approach != 0 && d != best)
                ties = 1;
            chosen = i;
            best = d;
        }
    }
    return chosen;
}

// Step 15: a monster digging with a tool makes sure it wields one; true when that took
// its move.
bool wield_digging_tool(monst *mon, int x, int y, const move_abilities &a)
{
    const permonst *ptr = mon->data;
    if (!a.tunnel || !(ptr->mflags1 & FlNeedPick))
        return false;
    const int typ = level->locations[x][y].typ;
    const bool door = closed_door(level, x, y);
    // Rock counts only if may_dig allows it on this square; for a closed door that question is not
    // asked.
    const bool rock = typ >= STONE && typ <= SCORR && may_dig(level, xchar(x), xchar(y));
    if (!door && !rock)
        return false;
    const int skill = weapon_type(mon->mw);
    // With empty hands both flags are false, whatever weapon_type returned for the null weapon.
    const bool axe = mon->mw && skill == skill_of_type(AXE);
    const bool pick = mon->mw && skill == skill_of_type(PICK_AXE);
    int wanted;
    bool suitable;
    // Either tool will do for a door, only an axe for a tree or for stone on an arboreal level,
    // and only a pick for other rock.
    if (door) {
        wanted = 6;
        suitable = axe || pick;
    } else if (typ == TREE || (typ == STONE && level->flags.arboreal)) {
        wanted = 5;
        suitable = axe;
    } else {
        wanted = 4;
        suitable = pick;
    }
    // The right tool in hand is enough only while weapon_check is 3 or less. Above that the wish
    // is stored again and mon_wield_item runs even though the tool already fits.
    if (suitable && mon->weapon_check <= 3)
        return false;
    mon->weapon_check = xchar(wanted);
    return mon_wield_item(mon) != 0;
}

// Step 16: the step lands on the hero or on another monster; -1 when it does not.
int step_onto_creature(monst *mon, int x, int y, uint32_t info)
{
    // No attack is made here. The monster stays put and mm_stayed goes back to the caller of
    // m_move.
    if (info & SQ_HERO)
        return mm_stayed;
    // The hero stands here although the square was not offered as SQ_HERO. An engulfer shares the
    // hero's square, so for it this is no collision.
    if (x == u.ux && y == u.uy) {
        if (engulfs_hero(mon))
            return mm_stayed;
        // The bump tells the monster where the hero really is, even when the hero is hidden and no
        // message follows.
        mon->mux = u.ux;
        mon->muy = u.uy;
        if (u.uundetected)
            return mm_stayed;
        pline(combat_msgc(mon, &youmonst, cr_miss), "%s bumps right into you!", Monnam(mon));
        return mm_busy;
    }
    if (info & SQ_MONSTER)
        return mattackq(mon, x, y) == 2 ? mm_died : mm_busy;
    return -1;
}

// The cell is cleared only if it really points to this monster, so another occupant is never wiped
// out. The sight check runs after the clearing, when a disguised monster no longer fills the
// square.
void remove_from_grid(monst *mon)
{
    if (!isok_position(mon->mx, mon->my) || level->monsters[mon->mx][mon->my] != mon)
        return;
    level->monsters[mon->mx][mon->my] = nullptr;
    if (mon->m_ap_type)
        recheck_sight_block(mon->mx, mon->my);
}

// The door words "You see a door ..." and "You hear a door ...".
void door_news(const monst *mon, const char *what)
{
    if (cansee(mon->mx, mon->my))
        pline(msgc_levelsound, "You see a door %s.", what);
    else
        You_hear(msgc_levelsound, "a door %s.", what);
}

// A monster on a door square opens, unlocks or breaks it; mm_died when a trap killed it.
int pass_door(monst *mon, const move_abilities &a)
{
    const rm &loc = level->locations[mon->mx][mon->my];
    // The state is copied out before any change_terrain call, because loc refers to the live
    // square and the choices below depend on the door as it was.
    const unsigned state = loc.flags & D_STATE_MASK;
    if (state != D_CLOSED && state != D_LOCKED)
        return mm_moved;
    const permonst *ptr = mon->data;
    // An amorphous monster leaves the door as it is, and since this test comes before the trap
    // test, it does not set off a trapped door either.
    if (ptr->mflags1 & FlAmorphous) {
        if (hero_spots(mon))
            pline(msgc_monneutral, "%s %s under the door.", Monnam(mon),
                  ptr == &mons[PM_FOG_CLOUD] || ptr == &mons[PM_YELLOW_LIGHT] ? "flows"
                                                                                : "oozes");
        return mm_moved;
    }
    // The door is removed before the trap goes off, so it is gone whether or not the monster
    // survives.
    if (loc.flags & D_TRAPPED) {
        change_terrain(level, mon->mx, mon->my, DOOR, D_NODOOR);
        return mb_trapped(mon) ? mm_died : mm_moved;
    }
    unsigned opened = D_ISOPEN;
    if (state == D_LOCKED && a.unlock_doors) {
        door_news(mon, "unlock and open");
    } else if (state == D_CLOSED && a.open_doors) {
        door_news(mon, "open");
    } else {
        // bust_doors is not consulted: a monster that reached the door with no way to open it
        // breaks it. A locked door vanishes half the time and is otherwise left broken; a closed
        // one is left broken without a roll.
        door_news(mon, "crash open");
        opened = state == D_LOCKED && rn2(2) == 0 ? D_NODOOR : D_BROKEN;
        if (in_any_shop(mon->mx, mon->my))
            add_damage(mon->mx, mon->my, 0);
    }
    change_terrain(level, mon->mx, mon->my, DOOR, opened);
    return mm_moved;
}

void pass_bars(const monst *mon)
{
    if (!hero_spots(mon))
        return;
    const bool wallwalk = mon->data->mflags1 & FlWallwalk;
    pline_once(msgc_monneutral, "%s %s %s the iron bars.", Monnam(mon),
               vtense("it", locomotion(mon->data, "pass")), wallwalk ? "through" : "between");
}

void carry_engulfed_hero(const monst *mon)
{
    // The old position has to be saved before ux and uy are overwritten, and swallowed runs last
    // so that it works with the new one.
    u.ux0 = u.ux;
    u.uy0 = u.uy;
    u.ux = mon->mx;
    u.uy = mon->my;
    swallowed(0);
}

// Step 20: eating and picking up on the new square; the step's result afterwards.
int pick_up_after_step(monst *mon, int result)
{
    const permonst *ptr = mon->data;
    if (!level->objects[mon->mx][mon->my] || !mon->mcanmove)
        return result;
    if (((ptr->mflags1 & FlMetallivore) && meatmetal(mon) == 2) ||
        (ptr == &mons[PM_GELATINOUS_CUBE] && meatobj(mon) == 2))
        return mm_died;
    // Inside a shop the monster tries to pick things up one time in 25. A successful pickup turns
    // any earlier result into mm_busy.
    if ((!in_any_shop(mon->mx, mon->my) || rn2(25) == 0) && mpickstuff(mon))
        result = mm_busy;
    newsym(mon->mx, mon->my);
    if (is_long_worm(ptr))
        see_wsegs(mon);
    return result;
}

// Step 21: a hider goes into hiding or comes out of it.
void update_hiding(monst *mon)
{
    const permonst *ptr = mon->data;
    const bool sea = ptr->mlet == McEel;
    if ((!(ptr->mflags1 & FlConceal) && !sea) || !isok_position(mon->mx, mon->my))
        return;
    // A hidden monster is checked again on each call, so it comes out as soon as its cover is
    // gone. A visible one must be awake and able to move, and then tries to hide four times in
    // five.
    if (!mon->mundetected && !(mon->mcanmove && !mon->msleeping && rn2(5) != 0))
        return;
    if (sea)
        mon->mundetected = is_pool(level, mon->mx, mon->my) &&
                           !on_level(&u.uz, &gamestate.topology.d_water_level);
    else
        mon->mundetected = level->objects[mon->mx][mon->my] != nullptr;
    newsym(mon->mx, mon->my);
}

// Steps 18 to 21, after the monster moved (or one of the special movers ran).
int postmove_steps(monst *mon, int result, int oldx, int oldy, bool may_pick_up,
                   const move_abilities &a)
{
    const permonst *ptr = mon->data;
    if (!isok_position(mon->mx, mon->my))
        return result;
    if (result == mm_moved) {
        newsym(oldx, oldy);
        // A monster a trap door or hole sent off the level is gone from here as if dead.
        if (const int trapped = mintrap(mon); trapped == 2 || trapped == 3)
            return mm_died;
        // Read after mintrap from the monster's current coordinates, so the terrain steps use the
        // square where it stands now and not the one it first stepped on.
        const int typ = level->locations[mon->mx][mon->my].typ;
        // Wall-walkers and tunnellers skip the door handling, so pass_door never sees a monster
        // with the tunnel ability.
        if (typ == DOOR && !(ptr->mflags1 & FlWallwalk) && !a.tunnel &&
            pass_door(mon, a) == mm_died)
            return mm_died;
        if (typ == IRONBARS)
            pass_bars(mon);
        if (a.tunnel && mdig_tunnel(mon))
            return mm_died;
        if (engulfs_hero(mon))
            carry_engulfed_hero(mon);
    }
    // This runs for every result that reaches it, not just mm_moved, and the position is tested
    // again because the steps above may have changed it.
    if (may_pick_up && isok_position(mon->mx, mon->my))
        result = pick_up_after_step(mon, result);
    if (result == mm_died)
        return result;
    update_hiding(mon);
    // The creature shows on its new square, whether or not it hides there.
    if (result == mm_moved && isok_position(mon->mx, mon->my))
        newsym(mon->mx, mon->my);
    return result;
}

int postmove(monst *mon, int result, int oldx, int oldy, bool may_pick_up,
             const move_abilities &a)
{
    result = postmove_steps(mon, result, oldx, oldy, may_pick_up, a);
    // The monster is still read after a result of mm_died, so its struct must outlive the steps
    // above; deadmonster keeps a killed shopkeeper out of after_shk_move.
    if (mon->isshk && !mon->deadmonster)
        after_shk_move(mon);
    return result;
}

// Step 6: the special movers; -1 when the ordinary step follows.
int special_mover(monst *mon, bool *to_postmove, bool *may_pick_up)
{
    const permonst *ptr = mon->data;
    // Long worms leave before all the branches below, including the one for monsters that want an
    // item, and take the ordinary step.
    if (mon->mtame || is_long_worm(ptr))
        return -1;
    int r = -1;
    if (mon->isshk)
        r = shk_move(mon);
    else if (mon->isgd)
        r = gd_move(mon);
    else if (mon->ispriest)
        r = pri_move(mon);
    if (r == -2)
        return mm_died;
    // A result of 0 or more is final but still goes through postmove. -2 meant death, and any
    // other negative value falls through to the checks below.
    if (r >= 0) {
        *to_postmove = true;
        return r;
    }
    const int32_t word = mon->mstrategy;
    if ((ptr->mflags3 & FlWantsAll) && (word & MSTRAT_PLACE_MASK) && (word & MSTRAT_ITEM_MASK)) {
        const int gx = mstrat_goal_x(word), gy = mstrat_goal_y(word);
        monst *there = isok_position(gx, gy) ? level->monsters[gx][gy] : nullptr;
        // The monster only attacks a holder on its own or a neighbouring square; with nobody else
        // on the goal square it waits.
        if (!there || there == mon || distmin(mon->mx, mon->my, gx, gy) > 1)
            return mm_stayed;
        if (mattackm(mon, there) & 0x4)
            return mm_died;
        *to_postmove = true;
        *may_pick_up = false;
        // The result is mm_moved although no step was made here, so postmove runs the trap and
        // door steps on the square where the monster stands, without picking anything up.
        return mm_moved;
    }
    if (ptr == &mons[PM_TENGU] && rn2(5) == 0 && !mon->mcan && !tele_restrict(mon)) {
        // A weak or peaceful tengu goes to a random place; a healthy hostile one does so half the
        // time and otherwise arrives next to the hero.
        if (mon->mhp < 7 || mon->mpeaceful || rn2(2) == 0)
            rloc(mon, true);
        else
            mnexto(mon);
        *to_postmove = true;
        return mm_moved;
    }
    return -1;
}

// Steps 9 to 17: the ordinary step; the result, with *stepped set when the monster stepped.
int ordinary_step(monst *mon, const move_abilities &a, bool *may_pick_up, bool *stepped)
{
    const goal_choice g = goal_of(mon);
    *may_pick_up = may_pick_up_after(mon, g.approach);
    const uint32_t request = request_of(mon, a, g);
    coord pos[max_candidate_squares];
    uint32_t info[max_candidate_squares];
    const int count = mfndpos(mon, pos, info, request);
    const int chosen = choose_square(mon, pos, info, count, g);
    if (chosen < 0) {
        // A cornered unicorn teleports half the time. stepped stays false, so m_move returns this
        // mm_moved without running postmove.
        if (jewel_loving_unicorn(mon->data) && rn2(2) == 0 && !tele_restrict(mon)) {
            rloc(mon, true);
            return mm_moved;
        }
        if (is_long_worm(mon->data))
            worm_nomove(mon);
        return mm_stayed;
    }
    const int nx = pos[chosen].x, ny = pos[chosen].y;
    const int before = dist2(mon->mx, mon->my, g.x, g.y), after = dist2(nx, ny, g.x, g.y);
    // A step that gains nothing makes the monster rethink half the time. The goal in g is a copy,
    // so the new strategy affects later moves while this step still goes to the chosen square.
    if (((g.approach == 1 && after >= before) || (g.approach == -1 && after <= before)) &&
        rn2(2) == 0) {
        mon->mstrategy = 0;
        strategy(mon, false);
    }
    // From here on each check can use up the move before the grid is touched, so a monster that
    // returns early still stands on its old square.
    if ((nx != u.ux || ny != u.uy) && itsstuck(mon))
        return mm_busy;
    if (wield_digging_tool(mon, nx, ny, a))
        return mm_busy;
    if (const int r = step_onto_creature(mon, nx, ny, info[chosen]); r >= 0)
        return r;
    if (!m_in_out_region(mon, xchar(nx), xchar(ny)))
        return mm_busy;
    // The old cell is found through mx and my, so it must be cleared before place_monster puts the
    // monster on its new square. worm_move follows once the head has moved.
    remove_from_grid(mon);
    place_monster(mon, nx, ny);
    if (is_long_worm(mon->data))
        worm_move(mon);
    *stepped = true;
    return mm_moved;
}

}  // namespace

// Conditions that hold the monster in place come first, then the pet and special movers, then the
// ordinary step. The parameter after is passed on to dog_move alone.
int m_move(monst *mon, int after)
{
    const permonst *ptr = mon->data;
    // Results other than 1 and 2 let the monster go on with its move in the same call.
    if (mon->mtrapped) {
        const int r = mintrap(mon);
        if (r == 2) {
            newsym(mon->mx, mon->my);
            return mm_died;
        }
        if (r == 1)
            return mm_stayed;
    }
    if (mon->meating > 0) {
        mon->meating--;
        return mm_busy;
    }
    // A peaceful hider stays hidden every time, a hostile one nine times in ten.
    if ((ptr->mflags1 & FlConceal) && mon->mundetected && (mon->mpeaceful || rn2(10) != 0))
        return mm_stayed;
    const move_abilities a = abilities_of(mon);
    // Saved before any mover runs, so that postmove can redraw the square the monster left.
    const int oldx = mon->mx, oldy = mon->my;
    bool may_pick_up = true;
    if (mon->mtame) {
        const int r = dog_move(mon, after);
        if (r != mm_moved && r != mm_busy)
            return r;
        return postmove(mon, r, oldx, oldy, may_pick_up, a);
    }
    bool to_postmove = false;
    if (const int r = special_mover(mon, &to_postmove, &may_pick_up); r >= 0) {
        if (!to_postmove)
            return r;
        return postmove(mon, r, oldx, oldy, may_pick_up, a);
    }
    // While another monster holds the hero inside, the rest do not step unless they are fleeing,
    // yet the result is still mm_moved.
    if (u.uswallow && u.ustuck != mon && !mon->mflee)
        return mm_moved;
    // A parked vault guard has nowhere to step; anyone else off the map is a fault.
    if (!isok_position(mon->mx, mon->my)) {
        if (!mon->isgd)
            impossible("monster AI run with an off-level monster: %s (%d, %d)", mon_nam(mon),
                       mon->mx, mon->my);
        return mm_stayed;
    }
    // A special mover may have moved it already: the step starts where it stands now.
    const int stepx = mon->mx, stepy = mon->my;
    bool stepped = false;
    const int r = ordinary_step(mon, a, &may_pick_up, &stepped);
    return stepped ? postmove(mon, r, stepx, stepy, may_pick_up, a) : r;
}

