// Searching a door or the boxes underfoot for traps and disarming what is found. A confused
// hero may "find" a trap that is not there; force finds and disarms every trap.

#include "attrib.h"
#include "body_part.h"
#include "display.h"
#include "dungeon.h"
#include "gamestate.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "move.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "pickup.h"
#include "prompts.h"
#include "prop.h"
#include "role.h"
#include "shk.h"
#include "terrain.h"
#include "terrain_change.h"
#include "terrain_query.h"
#include "trap.h"
#include "trap_disarm.h"
#include "trap_disarm_internal.h"
#include "trap_internal.h"
#include "you.h"

namespace {

// Looks for traps on a door or on the boxes underfoot and tries to disarm what turns up.
// search_door and check_box follow the same path: trap_found decides whether the hero sees a trap,
// real or imagined, the player confirms, and a skill number is set against disarm_draw. A failure
// sets the real trap off through door_goes_off or chest_trap. search_boxes_here walks the pile and
// turns each box_result into going on or ending the command with or without time spent.
bool hero_is_rogue() { return urole.malenum == PM_ROGUE; }

// Whether the search finds a trap: a real one is found with force or by a clear-headed draw
// against span; a confused hero may imagine one.
bool trap_found(bool trapped, bool force, bool confused, int span)
{
    // Level shrinks the range: with a span of 31 a level 1 hero finds the trap 10 times in 30, and
    // from level 21 without fail. The span must stay above the highest level, 30, or rn2 would get
    // an argument below 1.
    if (trapped && (force || (!confused && rn2(span - u.ulevel) < 10)))
        return true;
    // A confused hero reports a trap 1 time in 3, whether or not there is one. Under force nothing
    // is imagined.
    return !force && confused && !rn2(3);
}

// The disarming draw against the level's difficulty.
int disarm_draw() { return rn2(level_difficulty(&u.uz) / 2 + 75); }

void door_goes_off(int x, int y)
{
    pline(msgc_substitute, "You set it off!");
    b_trapped("door", PART_FINGER);
    // The door is lost along with its trap, leaving an empty doorway.
    change_terrain(level, x, y, DOOR, D_NODOOR);
    if (*in_rooms(level, xchar(x), xchar(y), RTYPE_SHOP))
        add_damage(xchar(x), xchar(y), 0);
}

const char *box_question(obj *box)
{
    // The gap of two spaces marks where the name goes. safe_qbuf uses this text to see whether the
    // full name fits or a shorter one is needed, so it must match the format below.
    static constexpr char frame[] = "There is  here. Check it for traps?";
    const char *name = safe_qbuf(frame, 0, doname(box), an(simple_typename(box->otyp)), "a box");
    return msgprintf("There is %s here. Check it for traps?", name);
}

// next and skipped both go on to the following box, but skipped records that a trap was found and
// left. The other two end the search, and just done uses the turn.
enum class box_result { next, skipped, done_no_time, done };

box_result check_box(obj *box, bool force, bool confused)
{
    const char answer = yn_function(box_question(box), "ynq", 'q');
    if (answer == 'q')
        return box_result::done_no_time;
    if (answer == 'n')
        return box_result::next;
    // The reach of a rider is the same for the whole pile, so a refusal ends the search instead of
    // moving on.
    if (!rider_reaches())
        return box_result::done_no_time;
    if (!trap_found(box->otrapped, force, confused, 31)) {
        pline(msgc_notarget, "You find no traps on %s.", the(xname(box)));
        // A completed check uses the turn, so one command examines one box at most.
        return box_result::done;
    }
    pline(msgc_youdiscover, "You find a trap on %s!", the(xname(box)));
    const char disarm = yn_function("Disarm it?", "ynq", 'q');
    if (disarm == 'q')
        return box_result::done;
    if (disarm == 'n')
        return box_result::skipped;
    // The trap was imagined by a confused hero, and the attempt reveals it.
    if (!box->otrapped) {
        pline(msgc_yafm, "That %s was not trapped.", xname(box));
        return box_result::done;
    }
    exercise(A_DEX, true);
    // Dexterity 14 at level 6 gives 20, or 40 for a rogue. At difficulty 10 the draw is from 0 to
    // 79, so the chances are 1 in 4 and 1 in 2.
    const int skill = (acurr(A_DEX) + u.ulevel) * (hero_is_rogue() ? 2 : 1);
    if (!force && (confused || hero_has(FUMBLING) || disarm_draw() >= skill)) {
        // The box may have exploded, so it is not touched after this call.
        chest_trap(box, PART_FINGER, true);
    } else {
        pline(msgc_actionok, "You disarm it!");
        box->otrapped = 0;
    }
    return box_result::done;
}

}  // namespace

int search_door(int x, int y, bool force, bool confused)
{
    rm &door = level->locations[x][y];
    // Just a closed door, locked or not, gets past this switch; the other states return without
    // using time.
    switch (door.flags & D_STATE_MASK) {
    case D_BROKEN: pline(msgc_cancelled, "This door is broken."); return 0;
    case D_NODOOR:
        pline(msgc_cancelled, "You %s no door there.", hero_is_blind() ? "feel" : "see");
        return 0;
    case D_ISOPEN: pline(msgc_cancelled, "This door is safely open."); return 0;
    default: break;
    }
    const bool trapped = door.flags & D_TRAPPED;
    if (!trap_found(trapped, force, confused, 41)) {
        pline(msgc_notarget, "You find no traps on the door.");
        return 1;
    }
    pline(msgc_youdiscover, "You find a trap on the door!");
    // Any answer but yes leaves the trap in place, yet the turn is spent because the search has
    // already been made.
    if (yn_function("Disarm it?", "ynq", 'q') != 'y')
        return 1;
    if (!trapped) {
        pline(msgc_yafm, "This door was not trapped.");
        return 1;
    }
    exercise(A_DEX, true);
    // Dexterity plays no part here. At level 10 the skill is 25, or 45 for a rogue, against a draw
    // from 0 to 79 at difficulty 10.
    const int skill = (hero_is_rogue() ? 3 : 1) * u.ulevel + 15;
    if (force || (!confused && !hero_has(FUMBLING) && disarm_draw() < skill)) {
        pline(msgc_actionok, "You disarm it!");
        // Just the trap bit is cleared, so the door stays closed or locked as it was.
        door.flags &= ~D_TRAPPED;
    } else {
        door_goes_off(x, y);
    }
    return 1;
}

int search_boxes_here(bool force, bool confused, bool trap_skipped)
{
    obj *next = nullptr;
    for (obj *o = level->objects[u.ux][u.uy]; o; o = next) {
        next = o->nexthere;
        if (o->otyp != LARGE_BOX && o->otyp != CHEST)
            continue;
        switch (check_box(o, force, confused)) {
        case box_result::next: break;
        case box_result::skipped: trap_skipped = true; break;
        case box_result::done_no_time: return 0;
        case box_result::done: return 1;
        }
    }
    // Reached when no box ended the search. The wording admits to a known trap if one was passed
    // over, either by untrap before the call or in the loop.
    pline(msgc_notarget, "%s", trap_skipped ? "You find no other traps here." : "You know of no traps here.");
    return 0;
}
