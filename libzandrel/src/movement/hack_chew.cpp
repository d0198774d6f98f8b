// A form that tunnels without a tool eats its way through rock, trees, doors and boulders,
// one turn at a time; the effort so far is kept as the hero's dig progress.

#include "move.h"

#include "attrib.h"
#include "dig.h"
#include "display.h"
#include "dungeon.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "monmove.h"
#include "obj_types.h"
#include "objclass.h"
#include "rng.h"
#include "shk.h"
#include "terrain.h"
#include "terrain_change.h"
#include "terrain_query.h"
#include "trap.h"
#include "turnloop.h"
#include "vision.h"
#include "you.h"

namespace {

constexpr int32_t chewing_done = 100;   // effort above this eats through
constexpr int32_t bite_effort = 30;     // added each turn on top of the damage bonus
constexpr int32_t easy_start = 60;      // a first bite at a tree, door or loose boulder
constexpr int32_t shop_door_cost = 400;

bool is_rock(int typ) { return typ >= STONE && typ <= SCORR; }

// The plain stone of a forest level is a tree to eat.
bool is_treelike(const rm &loc)
{
    return loc.typ == TREE || (loc.typ == STONE && level->flags.arboreal);
}

const char *obstacle_word(const rm &loc, bool boulder)
{
    if (boulder)
        return "boulder";
    if (is_treelike(loc))
        return "tree";
    return is_rock(loc.typ) ? "rock" : "door";
}

int32_t &chew_effort() { return u.uoccupation_progress[tos_dig]; }

uint32_t bites_taken = 0;  // only ever compared within one step; see chewing_bites

// A turn that leaves the obstacle standing; the town watch may object.
int keeps_blocking(xchar x, xchar y)
{
    watch_warn(nullptr, x, y, false);
    return 1;
}

int start_chewing(xchar x, xchar y, bool boulder)
{
    const rm &loc = level->locations[x][y];
    u.utracked_location[tl_dig] = {x, y};
    bites_taken++;
    const bool hard_rock = is_rock(loc.typ) && !is_treelike(loc);
    chew_effort() = u.udaminc + (hard_rock ? bite_effort : easy_start);
    if (boulder)
        pline(msgc_occstart, "You start chewing on a boulder.");
    else if (is_treelike(loc))
        pline(msgc_occstart, "You start chewing on a tree.");
    else
        pline(msgc_occstart, "You start chewing a hole in the %s.", obstacle_word(loc, false));
    return keeps_blocking(x, y);
}

// The last boulder of a square eaten; 1 while something else still blocks the way.
int eat_boulder(obj *boulder, xchar x, xchar y)
{
    pline(msgc_actionok, "You eat the boulder.");
    delobj(boulder);
    chew_effort() = 0;
    const rm &loc = level->locations[x][y];
    const bool closed_door = loc.typ == DOOR && (loc.flags & (D_CLOSED | D_LOCKED));
    if (is_rock(loc.typ) || closed_door || sobj_at(BOULDER, level, x, y))
        return 1;
    recheck_sight_block(x, y);
    newsym(x, y);
    return 0;
}

struct eaten_through {
    const char *message;   // null when a trap went off instead
    const char *shop_bill; // the word of the payment owed, or null
};

// Turns a trapped door or secret door into an empty doorway, setting its trap off.
void spring_door_trap(xchar x, xchar y, const char *what)
{
    change_terrain(level, x, y, DOOR, D_NODOOR);
    b_trapped(what, 0);
}

eaten_through chew_terrain(const rm &loc, xchar x, xchar y)
{
    const bool in_shop = *in_rooms(level, x, y, RTYPE_SHOP) != 0;
    if (is_solid_terrain(loc.typ) && !is_treelike(loc)) {
        const char *bill = nullptr;
        if (in_shop) {
            add_damage(x, y, 10 * int32_t(acurrstr()));
            bill = "damage";
        }
        if (level->flags.is_maze_lev)
            change_terrain(level, x, y, ROOM);
        else if (!level->flags.is_cavernous_lev || in_town(x, y))
            change_terrain(level, x, y, DOOR, D_NODOOR);
        else
            change_terrain(level, x, y, CORR);
        return {"You chew a hole in the wall.", bill};
    }
    if (is_treelike(loc)) {
        change_terrain(level, x, y, ROOM);
        return {"You chew through the tree.", nullptr};
    }
    if (loc.typ == SDOOR) {
        if (loc.flags & D_TRAPPED) {
            spring_door_trap(x, y, "secret door");
            return {nullptr, nullptr};
        }
        change_terrain(level, x, y, DOOR, D_BROKEN);
        return {"You chew through the secret door.", nullptr};
    }
    if (loc.typ == DOOR) {
        const char *bill = nullptr;
        if (in_shop) {
            add_damage(x, y, shop_door_cost);
            bill = "break";
        }
        if (loc.flags & D_TRAPPED) {
            spring_door_trap(x, y, "door");
            return {nullptr, bill};
        }
        change_terrain(level, x, y, DOOR, D_BROKEN);
        return {"You chew through the door.", bill};
    }
    change_terrain(level, x, y, CORR);
    return {"You chew a passage through the rock.", nullptr};
}

// The effort is done: the obstacle is eaten. 1 while the way stays blocked.
int finish_chewing(xchar x, xchar y, obj *boulder)
{
    break_conduct(conduct_food);
    u.uhunger += rnd(20);
    if (boulder)
        return eat_boulder(boulder, x, y);
    const eaten_through result = chew_terrain(level->locations[x][y], x, y);
    if (result.message)
        pline(msgc_actionok, "%s", result.message);
    if (result.shop_bill)
        pay_for_damage(result.shop_bill, false);
    chew_effort() = 0;
    return 0;
}

}  // namespace

int still_chewing(xchar x, xchar y)
{
    const rm &loc = level->locations[x][y];
    obj *boulder = sobj_at(BOULDER, level, x, y);
    if (!boulder && is_solid_terrain(loc.typ) && (loc.flags & wall_nondiggable)) {
        pline(msgc_yafm, "You hurt your teeth on the %s.",
              is_treelike(loc) ? "tree" : "hard stone");
        action_completed();
        return 1;
    }
    const coord &dig = u.utracked_location[tl_dig];
    if (dig.x != x || dig.y != y || !chew_effort())
        return start_chewing(x, y, boulder != nullptr);
    chew_effort() += u.udaminc + bite_effort;
    bites_taken++;
    if (chew_effort() <= chewing_done) {
        pline(msgc_occstart, "You continue chewing on the %s.", obstacle_word(loc, boulder));
        return keeps_blocking(x, y);
    }
    return finish_chewing(x, y, boulder);
}

uint32_t chewing_bites() { return bites_taken; }
