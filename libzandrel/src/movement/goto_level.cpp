// The one routine through which the hero moves to another level: leaving the old level,
// switching (generating the new level the first time), arriving at the right place, and the
// change scheduled in the middle of an action.

#include "golevel.h"
#include "goto_level_internal.h"

#include <cstring>

#include "ball.h"
#include "checkpoint.h"
#include "display.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "end.h"
#include "gamestate.h"
#include "history.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "light.h"
#include "makemon.h"
#include "mathutil.h"
#include "messagechannel.h"
#include "messages.h"
#include "migrate.h"
#include "mklev.h"
#include "mkmaze.h"
#include "mon.h"
#include "mon_cham.h"
#include "mon_eat.h"
#include "mon_react.h"
#include "monst_types.h"
#include "move.h"
#include "obj_fall.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "pickup.h"
#include "prop.h"
#include "quest_prog.h"
#include "region.h"
#include "ride.h"
#include "rng.h"
#include "save.h"
#include "sp_lev.h"
#include "sp_lev_format.h"
#include "teleport.h"
#include "teleport_pos.h"
#include "terrain.h"
#include "timer.h"
#include "track.h"
#include "trap.h"
#include "turnloop.h"
#include "vision.h"
#include "water.h"
#include "wield.h"
#include "wizard.h"
#include "you.h"

// Carries the hero from one level to another, at once through goto_level or later through
// schedule_goto and deferred_goto. goto_level settles the destination, clears the hero's ties to
// the old level, makes the new one current, finds her a square by portal, stairs or region, and
// only then brings in followers, redraws and greets. The order matters because the helpers read
// the globals level and u.uz, which change halfway; facts about the departure are therefore saved
// in a level_change first. at_ladder is shared state that selects ladders over stairs for both
// placement and wording.
bool at_ladder = false;

namespace {

// Bits of deferred_goto_info::flags.
constexpr uint8_t goto_at_stairs = 0x01;
constexpr uint8_t goto_falling = 0x02;
constexpr uint8_t goto_portal = 0x04;
// Set on every request, so flags is nonzero even for a plain move with no other bit; deferred_goto
// tests for that.
constexpr uint8_t goto_pending = 0x40;
// Comes from a negative portal_flag and asks for the trap at the arrival square to be deleted.
constexpr uint8_t goto_remove_trap = 0x80;

// makemon flags of the monsters that greet a newly made level.
constexpr int new_level_makemon_flags = 0x800;
// Region kinds of place_lregion for the hero's arrival.
constexpr int lregion_arrive_up = 5;
constexpr int lregion_arrive_down = 6;

const char *stairs_word() { return at_ladder ? "ladder" : "stairs"; }

// Clamps, redirects or refuses the destination; false when the hero stays where it is.
bool settle_destination(d_level *newlevel, bool new_dungeon)
{
    // The dungeon number is checked before it is used for a lookup. In a dungeon of 10 levels a
    // request for level 13 becomes level 10, and the caller's d_level is rewritten.
    if (newlevel->dnum >= 0 && newlevel->dnum < n_dgns &&
        newlevel->dlevel > dunlevs_in_dungeon(newlevel))
        newlevel->dlevel = dunlevs_in_dungeon(newlevel);
    // Entry from outside needs the Amulet and leads to the earth level, whichever endgame level
    // was asked for.
    if (new_dungeon && In_endgame(newlevel)) {
        if (!carrying(AMULET_OF_ZADUZI))
            return false;
        assign_level(newlevel, &gamestate.topology.d_earth_level);
    }
    // A level above the top of its dungeon (or a ledger before the first) is not a place:
    // leave the game as escaped without ever looking it up in levels.
    if (newlevel->dnum < 0 || newlevel->dnum >= n_dgns || newlevel->dlevel < 1 ||
        ledger_no(newlevel) < 1) {
        impossible("Escaping via goto_level?");
        done(ESCAPED, nullptr);
        return false;
    }
    if (on_level(newlevel, &u.uz))
        return false;
    // The quest's leave is needed only for moving from its first level deeper into the same
    // dungeon; going out to another dungeon is not checked.
    return new_dungeon || !on_level(&u.uz, &gamestate.topology.d_qstart_level) || ok_to_quest(true);
}

void leave_level()
{
    check_special_room(true);
    // The ball and chain come off the map here and go back at the end of place_hero, so the two
    // calls must stay paired.
    if (is_punished())
        unplacebc();
    u.utrap = 0;
    fill_pit(level, u.ux, u.uy);
    u.ustuck = nullptr;
    u.uinwater = 0;
    u.uundetected = 0;
    keepdogs(false);
    if (u.uswallow) {
        u.uswldtim = 0;
        u.uswallow = 0;
    }
    vision_recalc(2);
    dmonsfree(level);
    // Stamps each monster with the turn on which the hero left it.
    for (monst *mon = level->monlist; mon; mon = mon->nmon)
        mon->mlstmv = moves;
}

// Keeps the furthest level reached, measured from where the dungeon is entered. With entry at
// level 1, further means a larger number. With entry at 4, say, visits to 4, 3 and 4 again leave
// 3, and zero means that nothing is recorded yet.
void update_reached(const d_level *dest)
{
    dungeon &dgn = gamestate.dungeons[dest->dnum];
    if (dgn.entry_lev == 1) {
        if (dest->dlevel > dgn.dunlev_ureached)
            dgn.dunlev_ureached = dest->dlevel;
    } else if (dgn.dunlev_ureached == 0 || dest->dlevel < dgn.dunlev_ureached) {
        dgn.dunlev_ureached = dest->dlevel;
    }
}

// Makes dest the current level; true when it had to be generated.
bool switch_to(const d_level *dest)
{
    update_reached(dest);
    reset_rndmonst(-1);
    level = nullptr;
    struct level *known = levels[ledger_no(dest)];
    // A null entry means that the level has never been generated.
    if (known) {
        level = known;
        for (monst *mon = level->monlist; mon; mon = mon->nmon) {
            // Monsters live through the time the hero was away: left on turn 1000 and entered on
            // 1300, they catch up 300 turns. A level last active this very turn needs none.
            if (level->lastmoves < int32_t(moves))
                mon_catchup_elapsed_time(mon, int32_t(moves) - level->lastmoves);
            restore_cham(mon);
        }
        // A level made before the hero came (for something that fell) greets her now.
        greet_arrival(level);
        return false;
    }
    // Of the endgame only its first plane and its last are news for the live log.
    const dgn_topology &top = gamestate.topology;
    // Reached only when the level is generated now, so a return visit adds nothing to the history.
    const bool news = on_level(dest, &top.d_earth_level) || on_level(dest, &top.d_astral_level);
    historic_event(false, news, "reached %s.", hist_lev_name(dest, false));
    level = mklev(dest);
    greet_arrival(level);
    return true;
}

// A hard landing at the foot of the stairs.
void fall_down_stairs()
{
    // Runs on every arrival down stairs or a ladder; a hero who is unburdened, unpunished and not
    // fumbling leaves it silently.
    if (u_have_property(FLYING, any_reason, false)) {
        pline(msgc_actionboring, "You fly down along the %s.", stairs_word());
        return;
    }
    if (near_capacity() == enc_unencumbered && !is_punished() &&
        !u_have_property(FUMBLING, any_reason, false))
        return;
    pline(msgc_substitute, "You fall down the %s.", stairs_word());
    if (obj *ball = u.utracked[tos_ball]) {
        drag_down();
        // A carried ball must leave the hand before it leaves the pack, or the weapon slot would
        // still point at it. placebc in place_hero then sets it on the map.
        if (ball->where == OBJ_INVENT) {
            unwield_silently(ball);
            freeinv(ball);
        }
    }
    // A rider is thrown from the steed and skips the 1 to 3 points of damage taken on foot.
    if (u.usteed)
        dismount_steed(DISMOUNT_FELL);
    else
        losehp(1 + rn2(3), "falling downstairs");
    selftouch("Falling, you", "falling downstairs while wielding");
}

// The Castle has no stairs from below the drawbridge side: a free square near its east end.
void arrive_in_castle()
{
    // The first tries cover columns 72 to 76 and rows 3 to 19. Every 20 failures widen the range
    // one column westward, down to column 25 after 47 widenings.
    int range = 5;
    for (int tries = 0;; tries++) {
        const int x = 76 - rn2(range);
        const int y = 3 + rn2(17);
        const rm &loc = level->locations[x][y];
        // From try 948 on any square is taken, which ends the loop; clear_arrival_square sorts out
        // an occupant later.
        if (tries >= 948 || (!level->monsters[x][y] && (loc.typ == STONE || loc.typ > DBWALL))) {
            u_on_newpos(x, y);
            return;
        }
        if (tries % 20 == 19)
            range++;
    }
}

void arrive_by_stairs(const level_change &change, const d_level *dest)
{
    // Equal depth counts as going down, so a branch level at the same depth is entered by its
    // upper stairs or the special staircase.
    if (change.new_depth >= change.old_depth) {
        // Both conditions are needed: the hero may have left by a ladder while this level has only
        // stairs.
        if (at_ladder && stairway_exists(level->upladder))
            u_on_newpos(level->upladder.sx, level->upladder.sy);
        else if (change.new_dungeon)
            u_on_sstairs();
        else
            u_on_upstairs();
        fall_down_stairs();
        return;
    }
    if (at_ladder && stairway_exists(level->dnladder))
        u_on_newpos(level->dnladder.sx, level->dnladder.sy);
    else if (!change.new_dungeon)
        u_on_dnstairs();
    else if (on_level(dest, &gamestate.topology.d_stronghold_level))
        arrive_in_castle();
    else
        u_on_sstairs();
    if (is_punished() && !u_have_property(LEVITATION, any_reason, false))
        pline(msgc_actionboring, "With great effort you climb the %s.", stairs_word());
}

void arrive_by_portal()
{
    // The first magic portal in the list is used. A portal arrival on a level without one is fatal
    // to the game, so the caller must know that the far end exists.
    for (trap *t = level->lev_traps; t; t = t->ntrap)
        if (t->ttyp == magic_portal_trap) {
            t->tseen = 1;
            u_on_newpos(t->tx, t->ty);
            return;
        }
    panic("goto_level: no corresponding portal!");
}

void arrive_in_region(const level_change &change)
{
    const dest_area &dn = level->dndest;
    const dest_area &up = level->updest;
    // Coming from inside the tower, the hero lands in the inner rectangle, which the other two
    // calls pass second as the area to keep out of. u.uz is already the new level here.
    if (change.was_in_wtower && On_W_tower_level(&u.uz))
        place_lregion(level, dn.nlx, dn.nly, dn.nhx, dn.nhy, 0, 0, 0, 0, lregion_arrive_down,
                      nullptr);
    else if (change.new_depth > change.old_depth)
        place_lregion(level, dn.lx, dn.ly, dn.hx, dn.hy, dn.nlx, dn.nly, dn.nhx, dn.nhy,
                      lregion_arrive_down, nullptr);
    else
        place_lregion(level, up.lx, up.ly, up.hx, up.hy, up.nlx, up.nly, up.nhx, up.nhy,
                      lregion_arrive_up, nullptr);
}

// Something already stands where the hero arrived: one of the two makes way.
void clear_arrival_square()
{
    monst *mon = level->monsters[u.ux][u.uy];
    if (!mon || mon == u.usteed)
        return;
    coord cc;
    // Half the time the hero steps aside, but only to a touching square: a diagonal neighbour has
    // dist2 1 + 1 = 2, a square two columns away 4. Otherwise the monster is moved.
    if (rn2(2) && enexto(&cc, level, u.ux, u.uy, youmonst.data) &&
        dist2(cc.x, cc.y, u.ux, u.uy) <= 2)
        u_on_newpos(cc.x, cc.y);
    else
        mnexto(mon);
    // Looked up again because either of them may have moved, or neither. A monster still in the
    // way is relocated, and if that fails it leaves the level.
    mon = level->monsters[u.ux][u.uy];
    if (mon && mon != u.usteed) {
        pline(msgc_debug, "(monster in hero's way)");
        if (!rloc(mon, true))
            migrate_to_level(mon, xchar(ledger_no(&u.uz)), ARRIVE_RANDOM, nullptr);
    }
}

void place_hero(const level_change &change, const d_level *dest, bool at_stairs, bool falling,
                bool portal)
{
    // Endgame levels ignore both portal and stairs and place the hero by region.
    if (portal && !In_endgame(dest)) {
        arrive_by_portal();
    } else if (at_stairs && !In_endgame(dest)) {
        arrive_by_stairs(change, dest);
    } else {
        arrive_in_region(change);
        // A fall has its effects only on a region arrival; stairs have their own in
        // fall_down_stairs.
        if (falling) {
            if (is_punished())
                ballfall();
            selftouch("Falling, you", msgprintf("falling through a %s while wielding",
                                                change.from_trapdoor ? "trap door" : "hole"));
        }
    }
    if (is_punished())
        placebc();
}

}  // namespace

void populate_new_level(struct level *lev)
{
    // At depth 1 this gives 3 + 0..2, so 3 to 5 monsters; at depth 30, 3 + 0..12, so 3 to 15.
    const int count = 3 + mklev_rn2(depth(&lev->z) / 3 + 3, lev);
    for (int i = 0; i < count; i++)
        makemon(nullptr, lev, map_cols, map_rows, new_level_makemon_flags);
}

void goto_level(d_level *newlevel, boolean at_stairs, boolean falling, boolean portal)
{
    level_change change{};
    assign_level(&change.from, &u.uz);
    // Compared before settle_destination, which takes the answer as an argument.
    change.new_dungeon = newlevel->dnum != u.uz.dnum;
    if (!settle_destination(newlevel, change.new_dungeon))
        return;
    // Both depths, the tower test and the trap underfoot must be taken before u.uz and level
    // change. The new depth is read after settling, when the level number has been clamped.
    change.old_depth = depth(&u.uz);
    change.new_depth = depth(newlevel);
    change.was_in_wtower = In_W_tower(u.ux, u.uy, &u.uz);
    const trap *under = t_at(level, u.ux, u.uy);
    change.from_trapdoor = under && under->ttyp == TRAPDOOR;

    // Objects falling along with the hero are handled while the old level is still current.
    if (falling)
        impact_drop(nullptr, u.ux, u.uy, newlevel->dlevel);
    leave_level();
    // Keeps the old level in reach for the transfers below, since switch_to replaces the global.
    struct level *oldlev = level;
    // The level left is no longer the hero's: the next turn boundary must save it again.
    mark_level_changed(ledger_no(&oldlev->z));
    // This is the turn from which switch_to counts the elapsed time on the next visit.
    level->lastmoves = int32_t(moves);
    assign_level(&u.uz, newlevel);
    const bool made = switch_to(newlevel);
    transfer_timers(oldlev, level, 0);
    transfer_lights(oldlev, level, 0);
    vision_reset();
    turnstate.vision_full_recalc = false;
    // Held until flush_screen_enable below, so that no half-arranged level is shown.
    flush_screen_disable();
    // The new level's own monsters are there before the hero and the followers arrive.
    if (made)
        populate_new_level(level);

    place_hero(change, newlevel, at_stairs, falling, portal);
    deliver_migrating_objects();
    // Carried objects have changed level with the hero, and their level pointers must follow
    // before timers run.
    for (obj *o = invent; o; o = o->nobj)
        set_obj_level(level, o);
    // Followers come after the hero has her square, and before clear_arrival_square, which also
    // settles any clash they cause.
    losedogs();
    kill_genocided_monsters();
    run_timers();
    initrack();
    clear_arrival_square();
    // Marked only now, because the hero may just have been moved aside.
    level->locations[u.ux][u.uy].mem_stepped = 1;
    if (on_level(&u.uz, &gamestate.topology.d_water_level))
        movebubbles();

    // Read and cleared before the greeting, so the sense of deja vu comes once for each time the
    // level is forgotten.
    const bool forgotten = level->flags.forgotten;
    level->flags.forgotten = 0;
    notify_levelchange(nullptr);
    vision_reset();
    doredraw();
    flush_screen_enable();
    flush_screen();
    check_special_room(false);
    arrival_messages(change, made, forgotten);
    reset_occupations(true);
    in_out_region(level, u.ux, u.uy);
    pickup(1, flags.interaction_mode);
}

// Only one request is kept: a second call before deferred_goto runs replaces the level, the flags
// and both messages. portal_flag is zero for no portal, positive for a portal, and negative for a
// portal whose trap is removed on arrival.
void schedule_goto(const d_level *tolev, boolean at_stairs, boolean falling, int portal_flag,
                   const char *pre_msg, const char *post_msg)
{
    deferred_goto_info &go = turnstate.goto_info;
    go.flags = goto_pending;
    if (at_stairs)
        go.flags |= goto_at_stairs;
    if (falling)
        go.flags |= goto_falling;
    if (portal_flag)
        go.flags |= goto_portal;
    if (portal_flag < 0)
        go.flags |= goto_remove_trap;
    assign_level(&go.dlevel, tolev);
    go.pre_msg[0] = go.post_msg[0] = '\0';
    // Copied because the caller's text may not last until the move. A long message is cut to fit
    // the buffer.
    if (pre_msg)
        snprintf(go.pre_msg, sizeof go.pre_msg, "%s", pre_msg);
    if (post_msg)
        snprintf(go.post_msg, sizeof go.post_msg, "%s", post_msg);
}

bool deferred_goto()
{
    deferred_goto_info &go = turnstate.goto_info;
    if (!go.flags)
        return false;
    bool moved = false;
    // A request for the level the hero is already on is dropped without messages.
    if (!on_level(&u.uz, &go.dlevel)) {
        const d_level before = u.uz;
        // goto_level may rewrite its argument, so it gets a copy.
        d_level dest = go.dlevel;
        if (go.pre_msg[0])
            pline_implied(msgc_branchchange, "%s", go.pre_msg);
        goto_level(&dest, go.flags & goto_at_stairs, go.flags & goto_falling,
                   go.flags & goto_portal);
        if (go.flags & goto_remove_trap) {
            if (trap *t = t_at(level, u.ux, u.uy)) {
                deltrap(level, t);
                newsym(u.ux, u.uy);
            }
        }
        if (go.post_msg[0])
            pline_implied(msgc_consequence, "%s", go.post_msg);
        // goto_level returns nothing, so a refused move shows only as an unchanged u.uz.
        moved = !on_level(&u.uz, &before);
    }
    // Cleared last, since the flags and the second message are still needed after the move.
    go.dlevel = {-1, -1};
    go.flags = 0;
    go.pre_msg[0] = go.post_msg[0] = '\0';
    return moved;
}

namespace {

// The level-kind codes of win_level_changed.
enum level_kind : int {
    // The values go to the window interface as plain numbers, so they are spelled out, and 11 is
    // left without a name.
    kind_other = 0, kind_hell = 1, kind_quest_home = 2, kind_mines = 3, kind_sokoban = 4,
    kind_rogue = 5, kind_knox = 6, kind_quest_upper = 7, kind_quest_locate = 8,
    kind_quest_lower = 9, kind_quest_nemesis = 10, kind_astral = 12,
};

// Expects a quest level. The three named levels are tested first; the rest split at the locate
// level, so with that at 5, level 3 is upper and level 6 lower.
int quest_kind(const d_level *dlev)
{
    const dgn_topology &top = gamestate.topology;
    if (on_level(dlev, &top.d_qstart_level))
        return kind_quest_home;
    if (on_level(dlev, &top.d_qlocate_level))
        return kind_quest_locate;
    if (on_level(dlev, &top.d_nemesis_level))
        return kind_quest_nemesis;
    return dlev->dlevel > top.d_qlocate_level.dlevel ? kind_quest_lower : kind_quest_upper;
}

// The first match wins, so the whole-dungeon tests come before those for single levels.
int level_kind_of(const d_level *dlev)
{
    const dgn_topology &top = gamestate.topology;
    if (In_hell(dlev))
        return kind_hell;
    if (In_quest(dlev))
        return quest_kind(dlev);
    if (In_mines(dlev))
        return kind_mines;
    if (dlev->dnum == top.d_sokoban_dnum)
        return kind_sokoban;
    if (on_level(dlev, &top.d_rogue_level))
        return kind_rogue;
    if (on_level(dlev, &top.d_knox_level))
        return kind_knox;
    if (on_level(dlev, &top.d_astral_level))
        return kind_astral;
    return kind_other;
}

}  // namespace

// Null stands for the hero's current level, which is how goto_level calls it once u.uz is set.
void notify_levelchange(const d_level *dlev)
{
    windowprocs.win_level_changed(level_kind_of(dlev ? dlev : &u.uz));
}
