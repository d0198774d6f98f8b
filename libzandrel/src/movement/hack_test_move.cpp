// Step legality: whether the hero can take one step, and in the acting mode the messages of
// a refused or special step (doors, squeezing, boulders). Shared rock tests live here too.

#include "move.h"

#include "attrib.h"
#include "body_part.h"
#include "checkpoint.h"
#include "display.h"
#include "drawing.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "flag.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "lock.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_names.h"
#include "mondata.h"
#include "monmove.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"
#include "shk.h"
#include "terrain.h"
#include "terrain_query.h"
#include "trap.h"
#include "travel.h"
#include "u_init_kits.h"
#include "you.h"

namespace {

constexpr int remembered_boulder = BOULDER + 1;  // mem_obj holds the object type plus one
constexpr int32_t squeeze_weight_limit = 600;
constexpr int32_t boulder_slack = -850;  // inv_weight() at most this gets past a boulder

bool is_rock(int typ) { return typ >= STONE && typ <= SCORR; }

bool tunnels_without_tool(const permonst *pm)
{
    return (pm->mflags1 & FlTunnel) && !(pm->mflags1 & FlNeedPick);
}

bool in_sokoban() { return u.uz.dnum == gamestate.topology.d_sokoban_dnum; }

bool on_rogue_level() { return on_level(&u.uz, &gamestate.topology.d_rogue_level); }

bool on_castle_level() { return on_level(&u.uz, &gamestate.topology.d_stronghold_level); }

// A door with a door in it: open, closed, locked (not none or broken).
bool has_door(const rm &loc)
{
    const unsigned state = loc.flags & D_STATE_MASK;
    return state != D_NODOOR && state != D_BROKEN;
}

bool remembered_water_or_lava(const rm &loc)
{
    return loc.mem_bg == S_pool || loc.mem_bg == S_water || loc.mem_bg == S_lava;
}

bool remembered_rock(const rm &loc) { return loc.mem_bg >= S_stone && loc.mem_bg <= S_trwall; }

// The rock rule of step 1; true when the step goes on.
bool rock_rule(int x, int y, int mode, const test_move_cache *cache)
{
    const permonst *form = hero_form();
    if (tunnels_without_tool(form))
        return mode != TEST_MOVE_ACT || !still_chewing(xchar(x), xchar(y));
    if (mode == TEST_MOVE_ACT) {
        const rm &loc = level->locations[x][y];
        if (on_castle_level() && is_db_wall(x, y))
            pline(msgc_cancelled, "The drawbridge is up!");
        else if (cache->passwall && in_sokoban() && is_solid_terrain(loc.typ) &&
                 (loc.flags & wall_nonpasswall))
            pline(msgc_cancelled, "The Sokoban walls resist your ability.");
    }
    return false;
}

// An orthogonal step bumps into the closed door; said only in the acting mode.
void bump_into_door(bool sealed, const test_move_cache *cache)
{
    if (!cache->blind && !cache->stunned && !cache->fumbling && acurr(A_DEX) > 9) {
        pline(sealed ? msgc_cancelled1 : msgc_cancelled, "That door is closed.");
    } else if (u.usteed && !sealed) {
        pline(msgc_cancelled, "You can't lead %s through that closed door.", y_monnam(u.usteed));
    } else {
        pline(sealed ? msgc_badidea : msgc_cancelled,
              sealed ? "Ouch!  You bump into a heavy door." : "Ouch!  You bump into a door.");
        exercise(A_DEX, false);
    }
}

// Where the rock and closed-door rules send a step.
enum class obstacle_verdict {
    refused,
    doorway_check,  // on to the doorway rule
    squeeze_check,  // past the doorway rule, on to the diagonal squeeze
};

// The verdict of a rule that either lets the step on past the doorway rule or refuses it.
obstacle_verdict past_doorway_if(bool passes)
{
    return passes ? obstacle_verdict::squeeze_check : obstacle_verdict::refused;
}

// A door sealed against the hero: fails in every mode.
obstacle_verdict sealed_door(int ux, int uy, int x, int y, int mode, const test_move_cache *cache)
{
    if (mode != TEST_MOVE_ACT)
        return obstacle_verdict::refused;
    const permonst *form = hero_form();
    if (form->mflags1 & FlAmorphous)
        pline(msgc_yafm, "You try to ooze under the door, but the gap is too small.");
    else if (tunnels_without_tool(form))
        pline(msgc_badidea, "You hurt yourself on the reinforced door.");
    else if (x == ux || y == uy)
        bump_into_door(true, cache);
    return obstacle_verdict::refused;
}

// Step 2: a closed or locked door. An ooze flows past it in every mode, so even travel
// planning may take it diagonally.
obstacle_verdict closed_door_rule(int ux, int uy, int x, int y, int mode,
                                  const test_move_cache *cache)
{
    const permonst *form = hero_form();
    const bool act = mode == TEST_MOVE_ACT;
    if (cache->blind && act)
        feel_location(x, y);
    if (artifact_door(level, x, y))
        return sealed_door(ux, uy, x, y, mode, cache);
    if (cache->passwall)
        return obstacle_verdict::squeeze_check;
    if (can_ooze(&youmonst)) {
        if (act)
            pline(msgc_actionok, "You ooze %s the door.", cache->grounded ? "under" : "around");
        return obstacle_verdict::squeeze_check;
    }
    if (tunnels_without_tool(form))
        return past_doorway_if(!act || !still_chewing(xchar(x), xchar(y)));
    if (mode == TEST_MOVE_TRAVEL || mode == TEST_MOVE_SLOW)
        return obstacle_verdict::doorway_check;
    if (!act)
        return obstacle_verdict::refused;
    if (form->mflags1 & FlAmorphous)
        pline(msgc_cancelled, "You try to ooze %s the door, but can't squeeze your "
                              "possessions through.",
              cache->grounded ? "under" : "around");
    else if (x == ux || y == uy)
        bump_into_door(false, cache);
    return obstacle_verdict::refused;
}

// Steps 1 and 2: rock, bars and closed doors.
obstacle_verdict solid_obstacle(int ux, int uy, int x, int y, int mode,
                                const test_move_cache *cache)
{
    const rm &loc = level->locations[x][y];
    const permonst *form = hero_form();
    const bool act = mode == TEST_MOVE_ACT;
    if (is_rock(loc.typ) || loc.typ == IRONBARS) {
        if (cache->blind && act)
            feel_location(x, y);
        if (!cache->passwall) {
            if (loc.typ == IRONBARS)
                return past_doorway_if(passes_bars(form));
            return past_doorway_if(rock_rule(x, y, mode, cache));
        }
        if (is_solid_terrain(loc.typ) && (loc.flags & wall_nonpasswall))
            return past_doorway_if(rock_rule(x, y, mode, cache));
        return obstacle_verdict::squeeze_check;
    }
    if (loc.typ != DOOR || !(loc.flags & (D_CLOSED | D_LOCKED)))
        return obstacle_verdict::doorway_check;
    return closed_door_rule(ux, uy, x, y, mode, cache);
}

// Step 4: squeezing between two rock corners.
bool diagonal_squeeze_ok(int ux, int uy, int x, int y, int mode, const test_move_cache *cache)
{
    const permonst *form = hero_form();
    if (!bad_rock(form, xchar(ux), xchar(y)) || !bad_rock(form, xchar(x), xchar(uy)))
        return true;
    const bool act = mode == TEST_MOVE_ACT;
    if (in_sokoban()) {
        if (act)
            pline(msgc_cancelled, "You cannot pass that way.");
        return false;
    }
    if (form->msize <= MzMedium || (form->mflags1 & FlAmorphous)) {
        if (!cache->squeeze_any_load && invent &&
            inv_weight() + weight_cap() > squeeze_weight_limit) {
            if (act)
                pline(msgc_cancelled, "You are carrying too much to get through.");
            return false;
        }
        return true;
    }
    if (act)
        pline(msgc_cancelled, "Your %s is too large to fit through.", body_part(PART_BODY));
    return false;
}

// Step 5: travel and autoexplore keep away from traps, water, lava and rock. The planner
// searches from the far end towards the hero, so its last step enters the hero's own square:
// whatever lies there is no reason to stay on it.
int exploration_refusal(int x, int y, int mode, const test_move_cache *cache)
{
    if ((flags.occupation != occ_travel && flags.occupation != occ_autoexplore) ||
        (x == u.ux && y == u.uy))
        return -1;
    const rm &loc = level->locations[x][y];
    const trap *t = t_at(level, x, y);
    const bool seen_trap = t && t->tseen;
    const bool wet = remembered_water_or_lava(loc) && cache->grounded;
    if (!seen_trap && !wet && !remembered_rock(loc))
        return -1;
    if (mode == TEST_MOVE_SLOW)
        return seen_trap || wet;
    if (mode == TEST_MOVE_ACT && flags.occupation == occ_autoexplore && !seen_trap)
        autoexplore_msg(is_pool(level, x, y)   ? "a body of water"
                        : is_lava(level, x, y) ? "a pool of lava"
                                               : "solid rock");
    return 0;
}

bool light_enough_for_boulders(const permonst *form)
{
    return !u.usteed && (form->msize == MzTiny || !invent || inv_weight() <= boulder_slack);
}

// Step 7: getting past a boulder on the target.
bool boulder_rule(int ux, int uy, int x, int y, int mode, const test_move_cache *cache)
{
    const permonst *form = hero_form();
    if ((form->mflags2 & FlRockThrow) || light_enough_for_boulders(form))
        return true;
    const rm &here = level->locations[ux][uy], &there = level->locations[x][y];
    switch (mode) {
    case TEST_MOVE_ACT:
        if (sobj_at(BOULDER, level, x, y) && (in_sokoban() || !cache->passwall)) {
            if (tunnels_without_tool(form) && !in_sokoban() && !still_chewing(xchar(x), xchar(y)))
                return true;
            if (!cache->instead_of_pushing_boulder)
                pline(msgc_cancelled, "There isn't space to move around the boulder.");
            return false;
        }
        return true;
    case TEST_MOVE_TRAVEL:
        if (there.mem_obj == remembered_boulder && in_sokoban())
            return false;
        if (here.mem_obj == remembered_boulder && !cache->passwall)
            return tunnels_without_tool(form);
        return true;
    default:
        return true;
    }
}

// Step 8: the hero gets past a boulder, unless riding without the skill for it.
bool pass_boulder(const test_move_cache *cache)
{
    if (u.usteed && u.weapon_skills[P_RIDING].skill < P_BASIC) {
        pline(msgc_cancelled, "You aren't skilled enough to move past boulders from %s.",
              y_monnam(u.usteed));
        return false;
    }
    const permonst *form = hero_form();
    const bool thrower = form->mflags2 & FlRockThrow;
    pline(msgc_actionok, "You %s the boulder%s%s.",
          thrower ? "push" : form->msize == MzTiny ? "slip under" : "squeeze past",
          thrower ? " aside" : "", cache->instead_of_pushing_boulder ? " instead" : "");
    if (in_sokoban())
        change_luck(-1);
    return true;
}

}  // namespace

void init_test_move_cache(test_move_cache *cache)
{
    const permonst *form = hero_form();
    cache->blind = u_have_property(BLINDED, any_reason, false);
    cache->stunned = u_have_property(STUNNED, any_reason, false);
    cache->fumbling = u_have_property(FUMBLING, any_reason, false);
    cache->halluc = u_have_property(HALLUC, any_reason, false);
    cache->passwall = u_have_property(PASSES_WALLS, any_reason, false);
    cache->grounded = !u_have_property(LEVITATION, any_reason, false) &&
                      !u_have_property(FLYING, any_reason, false) &&
                      !(form->mflags1 & FlCling);
    cache->instead_of_pushing_boulder = false;
    cache->squeeze_any_load = false;
}

bool bad_rock(const permonst *mdat, xchar x, xchar y)
{
    if (!isok_position(x, y))
        return true;
    if (in_sokoban() && sobj_at(BOULDER, level, x, y))
        return true;
    const rm &loc = level->locations[x][y];
    if (!is_rock(loc.typ))
        return false;
    const bool stone_or_wall = is_solid_terrain(loc.typ);
    const bool walls = mdat->mflags1 & FlWallwalk;
    if (tunnels_without_tool(mdat))
        return stone_or_wall && (loc.flags & wall_nondiggable) &&
               (!walls || (loc.flags & wall_nonpasswall));
    return !(walls && !(stone_or_wall && (loc.flags & wall_nonpasswall)));
}

bool may_dig(const struct level *lev, xchar x, xchar y)
{
    const rm &loc = lev->locations[x][y];
    return !(is_solid_terrain(loc.typ) && (loc.flags & wall_nondiggable));
}

bool may_passwall(const struct level *lev, xchar x, xchar y)
{
    const rm &loc = lev->locations[x][y];
    return !(is_solid_terrain(loc.typ) && (loc.flags & wall_nonpasswall));
}

bool test_move(int ux, int uy, int dx, int dy, int, int mode, const test_move_cache *cache)
{
    const int x = ux + dx, y = uy + dy;
    if (!in_playing_area(x, y))
        return false;
    const rm &loc = level->locations[x][y];
    const bool act = mode == TEST_MOVE_ACT;
    const bool diagonal = dx && dy;
    const obstacle_verdict obstacle = solid_obstacle(ux, uy, x, y, mode, cache);
    if (obstacle == obstacle_verdict::refused)
        return false;
    // A shopkeeper says so when he blocks a doorway, so only a real step asks him.
    if (obstacle == obstacle_verdict::doorway_check && loc.typ == DOOR) {
        if (diagonal && !cache->passwall &&
            (has_door(loc) || on_rogue_level() || (act && block_door(xchar(x), xchar(y))))) {
            if (cache->blind && act)
                feel_location(x, y);
            return false;
        }
        if (mode == TEST_MOVE_SLOW)
            return true;
    }
    if (diagonal && !diagonal_squeeze_ok(ux, uy, x, y, mode, cache))
        return false;
    const int refusal = exploration_refusal(x, y, mode, cache);
    if (refusal >= 0)
        return refusal == 1;
    const rm &from = level->locations[ux][uy];
    if (diagonal && !cache->passwall && from.typ == DOOR &&
        (has_door(from) || on_rogue_level() || (act && block_entry(xchar(x), xchar(y))))) {
        if (act && flags.occupation == occ_autoexplore)
            autoexplore_msg("the doorway");
        return false;
    }
    if (mode == TEST_MOVE_SLOW)
        return loc.mem_obj == remembered_boulder;
    if (!boulder_rule(ux, uy, x, y, mode, cache))
        return false;
    if (act && sobj_at(BOULDER, level, x, y))
        return pass_boulder(cache);
    return true;
}
