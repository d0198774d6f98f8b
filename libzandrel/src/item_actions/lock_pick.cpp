// Picking and setting locks with a skeleton key, a lock pick or a credit card: choosing the
// door or box, resuming an attempt, and the turns of the lock-picking action.

#include "lock.h"

#include <cstdio>
#include <cstring>

#include "attrib.h"
#include "body_part.h"
#include "cmd.h"
#include "display.h"
#include "dungeon.h"
#include "engrave.h"
#include "flag.h"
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
#include "objnam.h"
#include "permonst.h"
#include "pickup.h"
#include "prompts.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "shk.h"
#include "terrain.h"
#include "terrain_change.h"
#include "terrain_query.h"
#include "trap.h"
#include "trap_disarm.h"
#include "turnloop.h"
#include "uhitm.h"
#include "you.h"
#include "zandrel_types.h"

namespace {

// The count is tested before it is raised, so 50 turns get a roll and the next one gives up.
constexpr int give_up_after = 50;

// Decides only the wording in lock_action; having no tool counts as unlocking.
bool picks_rather_than_unlocks(const obj *tool)
{
    return tool && (tool->otyp == LOCK_PICK || tool->otyp == CREDIT_CARD);
}

// The unlocking tool used most recently; the first in the pack on a tie.
obj *latest_unlocking_tool()
{
    obj *latest = nullptr;
    // The strict comparison keeps the earlier tool on equal times. pick_lock stamps the applied
    // tool with the current move, which is how picklock, having no argument, finds the tool in
    // use.
    for (obj *o = invent; o; o = o->nobj)
        if (is_unlocking_tool(o) && (!latest || o->lastused > latest->lastused))
            latest = o;
    return latest;
}

// A door is no object, so the address of zeroobj stands in the shared slot to mean "a door", and
// the door's place is kept in utracked_location.
bool tracking_door() { return u.utracked[tos_lock] == &zeroobj; }

// Meaningful only while tracking_door holds, because the stored coordinates are not cleared by
// reset_lock_action.
rm &tracked_door()
{
    const coord &at = u.utracked_location[tl_lock];
    return level->locations[at.x][at.y];
}

// The chance in 100 per turn of working the lock with the tool.
int picking_chance(const obj *tool)
{
    // 0 is the signal for "no tool", which picklock turns into the message about lost tools.
    if (!tool)
        return 0;
    const int dex = acurr(A_DEX);
    const bool rogue = urole.malenum == PM_ROGUE;
    // With dexterity 16 a lock pick gives 48, a credit card 32 and a key 86; a rogue gets 78 with
    // the pick and 52 with the card. A cursed tool halves the result, so that key drops to 43.
    int chance = tool->otyp == LOCK_PICK     ? 3 * dex + (rogue ? 30 : 0)
                 : tool->otyp == CREDIT_CARD ? 2 * dex + (rogue ? 20 : 0)
                                             : 70 + dex;
    if (tool->cursed)
        chance /= 2;
    return chance;
}

// Short name for the message when the hero has lost the use of hands; whatever is neither pick nor
// card is called a key.
const char *tool_word(const obj *pick)
{
    return pick->otyp == LOCK_PICK ? "pick" : pick->otyp == CREDIT_CARD ? "card" : "key";
}

// Continues with the old target and count, so turns already spent still count towards giving up.
// Returns 1 when work went on and 0 when the attempt had to be dropped.
int resume_picking(const obj *pick)
{
    const bool no_hands = lock_hero_handless();
    // A door is worked standing up; only a box needs the floor within reach.
    if (no_hands || u.uswallow || (!tracking_door() && !can_reach_floor())) {
        pline(msgc_interrupted, "Unfortunately, you can no longer %s %s.",
              no_hands ? "hold the" : "reach the", no_hands ? tool_word(pick) : "lock");
        reset_lock_action();
        return 0;
    }
    if (turnstate.continue_message)
        pline(msgc_occstart, "You resume your attempt at %s.", lock_action());
    one_occupation_turn(picklock, "picking the lock", occ_lock);
    return 1;
}

// Why a door cannot have its lock worked, or null when it can.
const char *door_refusal(const rm &door, const obj *pick)
{
    switch (door.flags & D_STATE_MASK) {
    case D_BROKEN: return "This door is broken.";
    case D_NODOOR: return "This doorway has no door.";
    case D_ISOPEN: return "You cannot lock an open door.";
    default: break;
    }
    // At this point the door is closed or locked. A card can open a locked door but cannot lock a
    // closed one.
    if (pick->otyp == CREDIT_CARD && (door.flags & D_STATE_MASK) != D_LOCKED)
        return "You can't lock a door with a credit card.";
    return nullptr;
}

// Starts work on the door next to the hero. Returns 1 when the turn is spent, either on the first
// try at the lock or on bumping into a mimic, and 0 for each refusal.
int pick_door(obj *pick, int x, int y)
{
    if (lock_hero_in_pit()) {
        pline(msgc_cancelled, "You can't reach over the edge of the pit.");
        return 0;
    }
    if (monst *mon = level->monsters[x][y]; mon && !mon->mburied) {
        if (stumble_on_door_mimic(x, y))
            return 1;
        // Only a monster the hero perceives in one of these ways stops the attempt; one that goes
        // unnoticed does not give itself away.
        if (msensem(&youmonst, mon) & (visual_senses | SENSE_WORM_TAIL)) {
            // The form's index is its distance from the start of the mons table.
            const int pm = int(mon->data - mons);
            if (pick->otyp == CREDIT_CARD && (pm == PM_SHOPKEEPER || pm == PM_ORACLE))
                verbalize(msgc_npcvoice, "No checks, no credit, no problem.");
            else
                pline(msgc_mispaste, "I don't think %s would appreciate that.", mon_nam(mon));
            return 0;
        }
    }
    rm &door = level->locations[x][y];
    if (door.typ != DOOR) {
        if (drawbridge_wall_direction(x, y) >= 0)
            pline(msgc_cancelled, "You %s no lock on the drawbridge.",
                  lock_hero_blind() ? "feel" : "see");
        else
            say_no_door_there();
        return 0;
    }
    if (const char *refusal = door_refusal(door, pick)) {
        pline(msgc_cancelled, "%s", refusal);
        return 0;
    }
    // Examining the door teaches its lock state even if the lock is never worked successfully.
    remember_door_lock(x, y);
    u.uoccupation_progress[tos_lock] = 0;
    // Target, place and count must all be set before the occupation starts, because picklock reads
    // them on its first turn.
    u.utracked[tos_lock] = &zeroobj;
    u.utracked_location[tl_lock] = coord{xchar(x), xchar(y)};
    one_occupation_turn(picklock, "picking the lock", occ_lock);
    return 1;
}

// Why the hero cannot work a lock above or below; null when the floor holds boxes to try.
const char *vertical_refusal(const obj *pick, schar dz, char *buf, size_t size)
{
    // Upward is always refused. Downward and "here" are treated alike and go on to the floor.
    if (dz < 0) {
        snprintf(buf, size, "There isn't any sort of lock up %s.",
                 lock_hero_has(LEVITATION) ? "here" : "there");
        return buf;
    }
    if (is_lava(level, u.ux, u.uy)) {
        snprintf(buf, size, "Doing that would probably melt your %s.", xname(pick));
        return buf;
    }
    // A hero who is in the water can still reach boxes there; one above it cannot.
    if (is_pool(level, u.ux, u.uy) && !u.uinwater)
        return "Canals might have locks, but this water doesn't.";
    return nullptr;
}

// What would be done to the box's lock, for the question about it.
const char *box_question_tail(const obj *box, const obj *pick)
{
    // Broken is tested first, since a broken lock is also an unlocked one and would otherwise be
    // offered for locking.
    if (box->obroken)
        return ", fix its lock?";
    if (!box->olocked)
        return ", lock it?";
    return pick->otyp == LOCK_PICK ? ", pick its lock?" : ", unlock it?";
}

// 1: the box is chosen and work began (or was set up); 0: stop; -1: declined, try the next.
int try_box(obj *box, obj *pick)
{
    if (!can_reach_floor()) {
        pline(msgc_cancelled, "You can't reach %s from up here.", the(xname(box)));
        return 0;
    }
    const char answer = ask_about_box(box, box_question_tail(box, pick));
    if (answer == 'q')
        return 0;
    if (answer == 'n')
        return -1;
    // A broken lock is refused only after the question, and this ends the search instead of moving
    // on to the next box.
    if (box->obroken) {
        pline(msgc_cancelled, "You can't fix its broken lock with %s.", doname(pick));
        return 0;
    }
    if (pick->otyp == CREDIT_CARD && !box->olocked) {
        pline(msgc_cancelled, "You can't do that with %s.", doname(pick));
        return 0;
    }
    u.utracked[tos_lock] = box;
    u.uoccupation_progress[tos_lock] = 0;
    one_occupation_turn(picklock, "picking the lock", occ_lock);
    return 1;
}

// Offers the boxes under the hero one by one until one is taken or the search is stopped.
int pick_box(obj *pick, schar dz)
{
    // A refusal may point into this buffer, so it has to stay alive until the message is printed.
    char buf[256];
    if (const char *refusal = vertical_refusal(pick, dz, buf, sizeof buf)) {
        pline(msgc_cancelled, "%s", refusal);
        return 0;
    }
    bool any_box = false;
    for (obj *o = level->objects[u.ux][u.uy], *next; o; o = next) {
        next = o->nexthere;
        if (!is_lock_box(o))
            continue;
        // Remembers that a box was offered, so a hero who declined them all is not told that there
        // is no lock here.
        any_box = true;
        const int result = try_box(o, pick);
        if (result >= 0)
            return result;
    }
    if (!any_box)
        pline(msgc_cancelled, "There doesn't seem to be any sort of lock here.");
    return 0;
}

// Why a door being worked on can no longer be; null when it still can.
const char *lost_door_reason()
{
    // Asked on every turn, because the door may be opened or broken by something else while the
    // hero works on it.
    if (lock_protected_level())
        return "You cannot find the locking mechanism on this door.";
    switch (tracked_door().flags & D_STATE_MASK) {
    case D_BROKEN: return "This door is broken.";
    case D_ISOPEN: return "You cannot lock an open door.";
    case D_NODOOR: return "This doorway has no door.";
    default: return nullptr;
    }
}

// Completes work on a door. lost_door_reason has just ruled out open, broken and missing doors, so
// the state here is closed or locked.
void finish_door()
{
    const coord at = u.utracked_location[tl_lock];
    rm &door = tracked_door();
    // A trapped door goes off in the hero's fingers and is destroyed instead of changing its lock.
    // In a shop the damage is recorded with a cost of 0.
    if (door.flags & D_TRAPPED) {
        b_trapped("door", PART_FINGER);
        change_terrain(level, at.x, at.y, DOOR, D_NODOOR);
        if (*in_rooms(level, at.x, at.y, RTYPE_SHOP))
            add_damage(at.x, at.y, 0);
    } else {
        // The same action works both ways: a locked door becomes closed and a closed one becomes
        // locked. Bits outside the state are kept.
        const unsigned state = (door.flags & D_STATE_MASK) == D_LOCKED ? D_CLOSED : D_LOCKED;
        door.flags = (door.flags & ~D_STATE_MASK) | state;
    }
    // The remembered background is refreshed before the square is redrawn, so the map shows the
    // new lock state.
    magic_map_background(at.x, at.y, false);
    newsym(at.x, at.y);
}

}  // namespace

bool is_unlocking_tool(const obj *o)
{
    return o->otyp == SKELETON_KEY || o->otyp == LOCK_PICK || o->otyp == CREDIT_CARD;
}

bool is_lock_box(const obj *o) { return o->otyp == LARGE_BOX || o->otyp == CHEST; }

char ask_about_box(const obj *box, const char *tail)
{
    // The fixed words and the tail are passed on for their length; a full name that would not fit
    // gives way to the plain type name and at last to "a box".
    const char *name = safe_qbuf("There is  here", unsigned(strlen(tail)),
                                 doname(const_cast<obj *>(box)), an(simple_typename(box->otyp)),
                                 "a box");
    char question[256];
    snprintf(question, sizeof question, "There is %s here%s", name, tail);
    return yn_function(question, "ynq", 'q');
}

// Describes the work from the present state of the lock, so it must be called before the lock is
// changed: afterwards "unlocking" would read as "locking".
const char *lock_action()
{
    const obj *tool = latest_unlocking_tool();
    const bool picks = picks_rather_than_unlocks(tool);
    if (tracking_door()) {
        if ((tracked_door().flags & D_STATE_MASK) != D_LOCKED)
            return "locking the door";
        return picks ? "picking the lock" : "unlocking the door";
    }
    const obj *box = u.utracked[tos_lock];
    const bool chest = box && box->otyp == CHEST;
    if (box && !box->olocked)
        return chest ? "locking the chest" : "locking the box";
    if (picks)
        return "picking the lock";
    return chest ? "unlocking the chest" : "unlocking the box";
}

// Entry point for applying an unlocking tool. It resumes a matching attempt first, then refuses
// what cannot work, and at last goes to a door for a sideways direction or to the boxes underfoot
// otherwise.
int pick_lock(obj *pick, const zd_cmd_arg *arg)
{
    schar dx = 0, dy = 0, dz = 0;
    if (!getargdir(arg, nullptr, &dx, &dy, &dz))
        return 0;
    const int x = u.ux + dx, y = u.uy + dy;
    if (!isok_position(x, y))
        return 0;
    // Must happen before any work starts, or picklock could roll with another tool from the pack.
    pick->lastused = moves;

    // An attempt is resumed only if at least one turn was spent on it and the direction matches:
    // the same square for a door, no sideways step for a box. Anything else starts afresh.
    if (u.uoccupation_progress[tos_lock] && u.utracked[tos_lock]) {
        const coord &at = u.utracked_location[tl_lock];
        if (tracking_door() ? at.x == x && at.y == y : !dx && !dy)
            return resume_picking(pick);
    }
    // These tests come after resuming, which has its own messages for a hero who can no longer
    // hold the tool or reach the lock.
    if (lock_hero_handless()) {
        pline(msgc_cancelled, "You can't hold %s -- you have no hands!", doname(pick));
        return 0;
    }
    if (u.uswallow) {
        pline(msgc_cancelled, "You can't %sunlock %s.",
              pick->otyp == CREDIT_CARD ? "" : "lock or ", mon_nam(u.ustuck));
        return 0;
    }
    if (!is_unlocking_tool(pick)) {
        impossible("picking lock with object %d?", pick->otyp);
        return 0;
    }
    if (dx || dy)
        return pick_door(pick, x, y);
    return pick_box(pick, dz);
}

// One turn of the occupation: 1 means go on, 0 means finished or dropped. Each path that ends it
// clears the shared target and count.
int picklock()
{
    const obj *tool = latest_unlocking_tool();
    const int chance = picking_chance(tool);
    if (tracking_door()) {
        if (const char *reason = lost_door_reason()) {
            pline(msgc_cancelled, "%s", reason);
            reset_lock_action();
            return 0;
        }
    } else if (!u.utracked[tos_lock] || !obj_with_u(u.utracked[tos_lock])) {
        // A box that is gone or no longer with the hero ends the work without a message.
        reset_lock_action();
        return 0;
    }
    if (chance == 0) {
        pline(msgc_interrupted, "You seem to have lost your unlocking tools.");
        reset_lock_action();
        return 0;
    }
    if (u.uoccupation_progress[tos_lock]++ >= give_up_after || lock_hero_handless()) {
        pline(msgc_failrandom, "You give up your attempt at %s.", lock_action());
        if (!lock_hero_handless())
            exercise(A_DEX, true);
        reset_lock_action();
        return 0;
    }
    // A chance of 48 succeeds on rolls 0 to 47; a failed roll just costs the turn.
    if (rn2(100) >= chance)
        return 1;

    // Printed before the lock changes, because lock_action reads the lock's current state to
    // choose its words.
    pline(msgc_actionok, "You succeed in %s.", lock_action());
    if (tracking_door()) {
        finish_door();
    } else {
        obj *box = u.utracked[tos_lock];
        box->olocked = !box->olocked;
        // The trap is sprung after the lock has turned, and the box is not used again afterwards,
        // so it does not matter here whether it survives.
        if (box->otrapped)
            chest_trap(box, PART_FINGER, false);
    }
    exercise(A_DEX, true);
    reset_lock_action();
    return 0;
}
