// Opening and closing doors by hand: the "open" and "close" commands, doors that resist or are
// locked, monsters posing as doors, and what blocks a doorway. Unlocking is lock_pick's.

#include "lock.h"

#include "attrib.h"
#include "body_part.h"
#include "cmd.h"
#include "detect.h"
#include "display.h"
#include "drawing.h"
#include "dungeon.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "lock_internal.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_names.h"
#include "monst_types.h"
#include "move.h"
#include "obj_types.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"
#include "prop_internal.h"
#include "rng.h"
#include "shk.h"
#include "terrain.h"
#include "terrain_change.h"
#include "terrain_query.h"
#include "trap.h"
#include "uhitm.h"
#include "you.h"
#include "zandrel_types.h"

namespace {

// Redraws a door square the hero changed: felt when blind, else seen.
void show_door(int x, int y)
{
    if (lock_hero_blind())
        feel_location(x, y);
    else
        newsym(x, y);
}


// The door trap goes off in the hero's hands and leaves an empty doorway.
void explode_door(int x, int y)
{
    b_trapped("door", PART_FINGER);
    // Replacing all the flags also clears D_TRAPPED, so the trap goes off only once.
    change_terrain(level, x, y, DOOR, D_NODOOR);
    // in_rooms returns a string of room numbers, and an empty one means the door belongs to no
    // shop. Shop doors are recorded as damage at a cost of 0.
    if (*in_rooms(level, xchar(x), xchar(y), RTYPE_SHOP))
        add_damage(xchar(x), xchar(y), 0);
}

// "open" on a door already known to be locked unlocks it with the tool used last. A tool
// never applied keeps the object's initial -1 (or 0) in lastused: it does not count as used.
int unlock_known_door(const zd_cmd_arg *arg)
{
    obj *latest = nullptr;
    bool any_tool = false;
    for (obj *o = invent; o; o = o->nobj) {
        if (!is_unlocking_tool(o))
            continue;
        any_tool = true;
        // The highest lastused wins: among 40, 90 and -1 the tool with 90 is chosen. On a tie the
        // strict comparison keeps the one found first in the inventory.
        if (o->lastused > 0 && (!latest || o->lastused > latest->lastused))
            latest = o;
    }
    if (latest)
        return pick_lock(latest, arg);
    if (any_tool)
        pline(msgc_hint, "Use an unlocking tool manually so I know which one you want to use.");
    else
        pline(msgc_cancelled, "You have nothing to unlock that with.");
    // Negative so that the caller can tell "no tool chosen" from the 0 or 1 that pick_lock
    // returns.
    return -1;
}

// A door the hand cannot open: broken, missing or locked. Time is never taken.
int door_wont_open(const zd_cmd_arg *arg, int x, int y)
{
    rm &door = level->locations[x][y];
    const unsigned state = door.flags & D_STATE_MASK;
    // doopen has already dealt with open and closed doors, so what is left here is broken, missing
    // or locked. The text is glued straight to "This door", which is how " is locked" and "way has
    // no door" (giving "This doorway has no door") both fit one format.
    const char *what = state == D_BROKEN ? " is broken" : state == D_NODOOR ? "way has no door"
                                                                            : " is locked";
    if (lock_hero_blind())
        feel_location(x, y);
    if (state == D_LOCKED) {
        // Read before remember_door_lock sets the flag. The first "open" therefore only reports
        // the lock, and a repeated one goes on to unlock. In that case the result of pick_lock is
        // passed on, so time can pass after all.
        const bool known = door.mem_door_l;
        remember_door_lock(x, y);
        if (known && last_command_was("open")) {
            const int result = unlock_known_door(arg);
            if (result >= 0)
                return result;
        }
    }
    pline(msgc_cancelled, "This door%s.", what);
    return 0;
}

int open_closed_door(int x, int y)
{
    rm &door = level->locations[x][y];
    if (youmonst.data->msize == MzTiny) {
        pline(msgc_cancelled, "You're too small to pull the door open.");
        return 0;
    }
    // The limit is the average of strength, dexterity and constitution: 16, 12 and 14 give 42 / 3
    // = 14, so rolls of 0 to 13 succeed, about 70% with neutral luck, as rnl shifts the roll by
    // luck. An average of 20 or more cannot fail.
    if (rnl(20) < (acurrstr() + acurr(A_DEX) + acurr(A_CON)) / 3) {
        pline(msgc_actionok, "The door opens.");
        // The trap flag is tested before the terrain changes, because setting D_ISOPEN alone
        // discards the other flags. show_door comes last so that it draws the new state.
        if (door.flags & D_TRAPPED)
            explode_door(x, y);
        else
            change_terrain(level, x, y, DOOR, D_ISOPEN);
        show_door(x, y);
    } else {
        exercise(A_STR, true);
        // A door that resists has shown that it is not locked, so its lock state counts as known
        // from now on. The failed pull still takes the turn.
        remember_door_lock(x, y);
        pline(msgc_failrandom, "The door resists!");
    }
    return 1;
}

// The direction of a door command; false when there is none, it leaves the map or, for
// "open", it points at the hero's own square.
bool door_direction(const zd_cmd_arg *arg, bool allow_here, int *x, int *y)
{
    schar dx = 0, dy = 0, dz = 0;
    if (!getargdir(arg, nullptr, &dx, &dy, &dz))
        return false;
    *x = u.ux + dx;
    *y = u.uy + dy;
    // Must hold before the callers index the level's arrays with these coordinates. x and y are
    // already written when this fails, so they may be used only after a true result.
    if (!isok_position(*x, *y))
        return false;
    // doclose allows the hero's own square so that it can answer that the hero is in the way.
    return allow_here || *x != u.ux || *y != u.uy;
}

// The hands and reach that opening and closing need; says what is missing.
bool can_work_doors(const char *no_hands_text)
{
    if (lock_hero_handless()) {
        pline(msgc_cancelled, "%s", no_hands_text);
        return false;
    }
    if (lock_hero_in_pit()) {
        pline(msgc_cancelled, "You can't reach over the edge of the pit.");
        return false;
    }
    return true;
}

}  // namespace

void remember_door_lock(int x, int y)
{
    // The flag is set first, so that the remembered square and its redrawing both reflect the new
    // knowledge.
    level->locations[x][y].mem_door_l = 1;
    map_background(x, y, false);
    newsym(x, y);
}

bool stumble_on_door_mimic(int x, int y)
{
    // Only a monster posing as a closed door counts, and not when the hero is protected from shape
    // changers. Both commands ask this before looking at the terrain, since the square under the
    // mimic need not be a door, and a true result costs the turn.
    monst *mon = level->monsters[x][y];
    if (!mon || mon->m_ap_type != M_AP_FURNITURE ||
        (mon->mappearance != S_vcdoor && mon->mappearance != S_hcdoor) ||
        lock_hero_has(PROT_FROM_SHAPE_CHANGERS))
        return false;
    stumble_onto_mimic(mon, schar(x - u.ux), schar(y - u.uy));
    return true;
}

void say_no_door_there()
{
    pline(msgc_mispaste, "You %s no door there.", lock_hero_blind() ? "feel" : "see");
}

bool lock_protected_level() { return on_level(&u.uz, &gamestate.topology.d_advcal_level); }

bool artifact_door(struct level *lev, int, int)
{
    // Tests the level passed in, where lock_protected_level tests the hero's own. The position
    // plays no part, and a null level gives false.
    return lev && on_level(&lev->z, &gamestate.topology.d_advcal_level);
}

bool obstructed(int x, int y, msg_channel msgc)
{
    monst *mon = level->monsters[x][y];
    // Buried monsters and those posing as furniture do not block by themselves, but objects on
    // their square still do. One posing as an object gets the same words as a real object, so the
    // message does not give it away.
    if (mon && !mon->mburied && mon->m_ap_type != M_AP_FURNITURE) {
        if (mon->m_ap_type != M_AP_OBJECT) {
            reveal_monster_at(x, y, true);
            const bool sensed = msensem(&youmonst, mon) & ordinary_senses;
            pline(msgc, "%s stands in the way!", sensed ? Monnam(mon) : "Some creature");
            return true;
        }
        pline(msgc, "Something's in the way.");
        return true;
    }
    if (level->objects[x][y]) {
        pline(msgc, "Something's in the way.");
        return true;
    }
    return false;
}

int doopen(const zd_cmd_arg *arg)
{
    if (!can_work_doors("You can't open, close, or unlock anything -- you have no hands!"))
        return 0;
    int x = 0, y = 0;
    if (!door_direction(arg, false, &x, &y))
        return 0;
    if (stumble_on_door_mimic(x, y))
        return 1;
    rm &door = level->locations[x][y];
    if (door.typ != DOOR) {
        if (drawbridge_wall_direction(x, y) >= 0)
            pline(msgc_cancelled, "There is no obvious way to open the drawbridge.");
        else
            say_no_door_there();
        return 0;
    }
    const unsigned state = door.flags & D_STATE_MASK;
    // Opening an open door closes it instead. The target is turned back into a direction argument,
    // so doclose makes all its own checks and its result tells whether time passed.
    if (state == D_ISOPEN) {
        zd_cmd_arg closing{};
        arg_from_delta(schar(x - u.ux), schar(y - u.uy), 0, &closing);
        return doclose(&closing);
    }
    if (state == D_CLOSED)
        return open_closed_door(x, y);
    return door_wont_open(arg, x, y);
}

int doclose(const zd_cmd_arg *arg)
{
    if (!can_work_doors("You can't close anything -- you have no hands!"))
        return 0;
    int x = 0, y = 0;
    if (!door_direction(arg, true, &x, &y))
        return 0;
    if (x == u.ux && y == u.uy) {
        pline(msgc_cancelled1, "You are in the way!");
        return 1;
    }
    if (stumble_on_door_mimic(x, y))
        return 1;
    rm &door = level->locations[x][y];
    if (door.typ != DOOR) {
        if (door.typ == DRAWBRIDGE_DOWN)
            pline(msgc_cancelled, "There is no obvious way to close the drawbridge.");
        else
            say_no_door_there();
        return 0;
    }
    const unsigned state = door.flags & D_STATE_MASK;
    if (state == D_NODOOR) {
        pline(msgc_cancelled, "This doorway has no door.");
        return 0;
    }
    // Asked after the missing door but before the broken one, so a broken door with something in
    // the way reports the obstacle.
    if (obstructed(x, y, msgc_cancelled))
        return 0;
    if (state == D_BROKEN) {
        pline(msgc_cancelled, "This door is broken.");
        return 0;
    }
    // Both closed and locked doors end up here and get the same answer, so the message does not
    // reveal a lock.
    if (state != D_ISOPEN) {
        pline(msgc_cancelled, "This door is already closed.");
        return 0;
    }
    const bool riding = u.usteed != nullptr;
    if (youmonst.data->msize == MzTiny && !riding) {
        pline(msgc_cancelled, "You're too small to push the door closed.");
        return 0;
    }
    // A rider always succeeds. On foot the average of the three attributes is compared with a roll
    // of 0 to 24: an average of 14 closes the door on 0 to 13, which is 14 times in 25, and luck
    // plays no part. A failure still takes the turn.
    if (!riding && rn2(25) >= (acurrstr() + acurr(A_DEX) + acurr(A_CON)) / 3) {
        exercise(A_STR, true);
        pline(msgc_failrandom, "The door resists!");
        return 1;
    }
    pline(msgc_actionok, "The door closes.");
    // Only the state bits are replaced, so a trapped door is still trapped once closed. Opening,
    // by contrast, sets the flags afresh.
    change_terrain(level, x, y, DOOR, (door.flags & ~D_STATE_MASK) | D_CLOSED);
    // The hero has just closed the door and so knows it is not locked.
    remember_door_lock(x, y);
    show_door(x, y);
    return 1;
}
