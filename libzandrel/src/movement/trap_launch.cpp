// The run of a rolling boulder: who it hits, what traps and doors it meets on its way, and
// where it comes to rest.

#include "trap.h"

#include <algorithm>
#include <cstdlib>

#include "display.h"
#include "display_effects.h"
#include "do_drop.h"
#include "dungeon.h"
#include "engrave.h"
#include "explode.h"
#include "gamestate.h"
#include "invent.h"
#include "level_tele.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_names.h"
#include "mon_react.h"
#include "monst_types.h"
#include "move.h"
#include "mthrowu.h"
#include "obj_fall.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "permonst.h"
#include "rng.h"
#include "steal_inv.h"
#include "teleport.h"
#include "terrain.h"
#include "terrain_change.h"
#include "terrain_query.h"
#include "trap_hero_internal.h"
#include "trap_internal.h"
#include "turnloop.h"
#include "vision.h"
#include "weapon.h"
#include "zap.h"

namespace {

// Moves one boulder square by square along a straight line and settles what it meets. launch_obj
// lifts the boulder off the map and describes its path in a boulder_run, which roll advances and
// passes first to meet_creature and then to meet_square. Each of these answers with a run_end, and
// anything but rolling ends the loop. The boulder in the record can be exchanged on the way, so
// later steps must read it from there and not keep an earlier pointer. When the run is over,
// launch_obj puts down what is left and only then hurts the hero.
constexpr int ship_down_flag = 0;

// After stopped, the boulder is still loose and launch_obj must place it. After gone, it has been
// destroyed or handed elsewhere, and nobody may touch it again.
enum class run_end { rolling, stopped, gone };

// The boulder lies on no map square while it is in this record. dx and dy are -1, 0 or 1, and dist
// counts the steps still to go. Without roll, the squares' traps and ship_object are skipped.
struct boulder_run {
    obj *boulder;
    int x, y, dx, dy;
    int dist;
    bool roll;
    int hero_damage;  // dealt when the hero was hit, taken at the end
};

bool in_view(int x, int y) { return cansee(x, y); }

int sign(int v) { return (v > 0) - (v < 0); }

// A monster that is not buried hides the hero's test, and a boulder that is not used up by the hit
// carries on past its victim.
run_end meet_creature(boulder_run &run)
{
    monst *mon = level->monsters[run.x][run.y];
    if (mon && !mon->mburied) {
        // A rock thrower catches the boulder on two draws in three and then owns it, so the run
        // ends without a hit.
        if ((mon->data->mflags2 & FlRockThrow) && rn2(3)) {
            pline(msgc_consequence, "%s snatches the boulder.", Monnam(mon));
            mpickobj(mon, run.boulder);
            return run_end::gone;
        }
        if (ohitmon(mon, run.boulder, nullptr, run.roll ? -1 : run.dist, false))
            return run_end::gone;
        return run_end::rolling;
    }
    if (run.x == u.ux && run.y == u.uy) {
        action_interrupted();
        // The damage is just noted here, so the boulder can finish its run before the hero suffers
        // it.
        if (thitu(9 + run.boulder->spe, 0, run.boulder, nullptr))
            run.hero_damage = dmgval(run.boulder, &youmonst);
    }
    return run_end::rolling;
}

// Trap kinds not named here let the boulder roll across.
run_end meet_trap(boulder_run &run)
{
    trap *t = t_at(level, run.x, run.y);
    if (!t)
        return run_end::rolling;
    const bool seen = in_view(run.x, run.y);
    switch (t->ttyp) {
    case LANDMINE:
        // Draws of 7, 8 and 9 miss the trigger, so the mine goes off seven times in ten.
        if (rn2(10) >= 7)
            return run_end::rolling;
        if (seen)
            pline(msgc_consequence, "KAABLAMM!!! The rolling boulder triggers a land mine.");
        else
            pline(msgc_levelsound, "KAABLAMM!!!");
        deltrap(level, t);
        del_engr_at(level, run.x, run.y);
        // The boulder must lie on the square before it is broken up, and it is broken up before
        // scatter, so that its pieces are there to be flung.
        place_object(run.boulder, level, run.x, run.y);
        fracture_rock(run.boulder);
        scatter(run.x, run.y, 4, 0x1 | 0x2 | 0x4, nullptr);
        if (seen)
            newsym(run.x, run.y);
        return run_end::gone;
    case PIT: case SPIKED_PIT: case HOLE: case TRAPDOOR:
        // A true answer means that the boulder was used up by the floor; otherwise it comes to
        // rest at this trap.
        if (flooreffects(run.boulder, run.x, run.y, "fall"))
            return run_end::gone;
        return run_end::stopped;
    case TELEPORTATION_TRAP:
    case LEVEL_TELEPORTER: {
        if (seen)
            pline(msgc_consequence, "Suddenly the rolling boulder disappears!");
        else
            You_hear(msgc_levelsound, "a rumbling stop abruptly.");
        if (t->ttyp == TELEPORTATION_TRAP) {
            // rloco moves an object that is already on the map, so the loose boulder is put down
            // first.
            place_object(run.boulder, level, run.x, run.y);
            rloco(run.boulder);
        } else {
            const int newlev = random_teleport_level();
            // A draw that names the current depth, or a run in the endgame, leaves the boulder on
            // this level and rolling.
            if (newlev == depth(&u.uz) || In_endgame(&u.uz)) {
                if (!t->tseen)
                    seetrap(t);
                return run_end::rolling;
            }
            deliver_object(run.boulder, u.uz.dnum, xchar(newlev), ship_down_flag);
        }
        if (!t->tseen)
            seetrap(t);
        return run_end::gone;
    }
    default: return run_end::rolling;
    }
}

// Another boulder on the square stops this one and rolls on in its place.
void hand_over_to(boulder_run &run, obj *other)
{
    // Whether the next square is open decides the wording of the crash alone.
    const int nx = run.x + run.dx, ny = run.y + run.dy;
    const bool next_open = run.dist > 0 && nx >= 0 && nx < map_cols && ny >= 0 && ny < map_rows &&
                           level->locations[nx][ny].typ >= POOL;
    if (in_view(run.x, run.y))
        You_hear(msgc_consequence, "a loud crash%s!",
                 next_open ? " as one boulder sets another in motion" : " as one boulder hits another");
    else
        You_hear(msgc_levelsound, "a loud crash!");
    wake_nearto(run.x, run.y, 100);
    obj_extract_self(other);
    // The otrapped mark moves to the boulder that rolls on. That one inherits the direction and
    // the remaining steps, while the first is laid down here.
    other->otrapped = run.boulder->otrapped;
    run.boulder->otrapped = 0;
    place_object(run.boulder, level, run.x, run.y);
    run.boulder = other;
}

// Falling out of the level and traps come first, then the floor's own effects, another boulder, a
// door, and last the bars ahead. Each step relies on the earlier ones having left the boulder in
// play.
run_end meet_square(boulder_run &run)
{
    if (run.roll) {
        if (ship_object(run.boulder, xchar(run.x), xchar(run.y), false))
            return run_end::gone;
        if (const run_end e = meet_trap(run); e != run_end::rolling)
            return e;
    }
    if (flooreffects(run.boulder, run.x, run.y, "fall"))
        return run_end::gone;
    if (obj *other = sobj_at(BOULDER, level, run.x, run.y))
        hand_over_to(run, other);
    if (closed_door_at(level, run.x, run.y)) {
        if (in_view(run.x, run.y))
            pline(msgc_consequence, "The boulder crashes through a door.");
        change_terrain(level, run.x, run.y, DOOR, D_BROKEN);
        if (run.dist == 0)
            return run_end::stopped;
    }
    // Bars are tested one square ahead, so the boulder stops in front of them. hits_bars gets the
    // address of the pointer and may clear it when the boulder breaks, which is what tells stopped
    // from gone.
    const int nx = run.x + run.dx, ny = run.y + run.dy;
    if (run.dist > 0 && nx >= 0 && nx < map_cols && ny >= 0 && ny < map_rows &&
        level->locations[nx][ny].typ == IRONBARS &&
        hits_bars(&run.boulder, run.x, run.y, !rn2(20), 0))
        return run.boulder ? run_end::stopped : run_end::gone;
    return run_end::rolling;
}

run_end roll(boulder_run &run)
{
    tmp_sym *tsym = tmpsym_initobj(run.boulder);
    const int delay_steps = run.roll ? 2 : 1;
    run_end end = run_end::rolling;
    while (run.dist > 0 && end == run_end::rolling) {
        // The symbol is drawn before the step, so the starting square is shown too.
        tmpsym_at(tsym, run.x, run.y);
        if (in_view(run.x, run.y))
            for (int i = 0; i < delay_steps; i++)
                windowprocs.win_delay();
        // Position and distance change before anything is met, so the meeting code sees the new
        // square and the steps left after it.
        run.x += run.dx;
        run.y += run.dy;
        run.dist--;
        // The hit code lands the boulder where the flight has reached.
        bhitpos = {xchar(run.x), xchar(run.y)};
        // The creature comes first, so a boulder that is snatched or used up there sets off no
        // trap on that square.
        end = meet_creature(run);
        if (end == run_end::rolling)
            end = meet_square(run);
    }
    tmpsym_end(tsym);
    return end;
}

}  // namespace

int launch_obj(int otyp, int x1, int y1, int x2, int y2, int style)
{
    obj *pile = sobj_at(otyp, level, x1, y1);
    if (!pile) {
        pile = sobj_at(otyp, level, x2, y2);
        if (!pile)
            return 0;
        // With the boulder at the far end the two ends change places, and the run goes the other
        // way.
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    // One boulder is split off a stack, and the rest stay where they are.
    obj *boulder = pile->quan > 1 ? splitobj(pile, 1) : pile;
    obj_extract_self(boulder);
    newsym(x1, y1);
    // From (10, 5) to (4, 5) the step is (-1, 0) and the distance 6. The ends must share a row, a
    // column or a diagonal: (2, 2) to (8, 4) would step (1, 1) six times and finish at (8, 8).
    boulder_run run{boulder, x1, y1, sign(x2 - x1), sign(y2 - y1),
                    std::max(std::abs(x2 - x1), std::abs(y2 - y1)), (style & LAUNCH_ROLL) != 0, 0};
    // LAUNCH_UNSEEN wins when both flags are given, and then otrapped is not set.
    if ((style & LAUNCH_ROLL) && (style & LAUNCH_UNSEEN))
        You_hear(msgc_levelsound, hero_hallucinates() ? "someone bowling." : "rumbling in the distance.");
    else if ((style & LAUNCH_ROLL) && (style & LAUNCH_KNOWN))
        boulder->otrapped = 1;
    if (!in_view(x1, y1))
        flush_screen();
    const run_end end = roll(run);
    int result = 2;
    // The pointer is tested as well, because hits_bars may have cleared it.
    if (end != run_end::gone && run.boulder) {
        run.boulder->otrapped = 0;
        place_object(run.boulder, level, run.x, run.y);
        newsym(run.x, run.y);
        result = 1;
    }
    // The damage comes after the boulder is back on the map, so the level is in order even if this
    // ends the game.
    if (run.hero_damage) {
        if (u.uinvulnerable)
            pline(msgc_playerimmune, "You are unharmed!");
        else
            losehp(run.hero_damage, "a rolling boulder");
    }
    return result;
}
