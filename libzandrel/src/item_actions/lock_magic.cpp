// Magic on doors and boxes: opening, locking and striking by wand or spell, secret doors
// revealed or made, and the level whose doors time holds in place.

#include "lock.h"

#include "display.h"
#include "level.h"
#include "lock_internal.h"
#include "messages.h"
#include "mkobj.h"
#include "mklev.h"
#include "mon_react.h"
#include "monmove.h"
#include "move.h"
#include "objclass.h"
#include "shk.h"
#include "terrain.h"
#include "terrain_change.h"
#include "terrain_query.h"
#include "trap.h"
#include "vision.h"
#include "zap.h"

namespace {

// A message about the door that the hero sees; seeing it also teaches its lock.
void seen_door_message(int x, int y, const char *text)
{
    if (!cansee(x, y))
        return;
    pline(msgc_actionok, "%s", text);
    // The memory is taken from the door as it stands, so callers change the door before they call
    // this. A door out of sight changes without the hero's memory following.
    remember_door_lock(x, y);
}

// The door's new state; its trap stays.
void set_door_state(int x, int y, unsigned state)
{
    // Everything outside the state bits is carried over, so state must hold state bits only.
    const unsigned trapped = level->locations[x][y].flags & ~D_STATE_MASK;
    change_terrain(level, x, y, DOOR, trapped | state);
}

// Opening or striking magic finds a secret door: 1 or 0 when that settles the beam, -1 when
// striking goes on to break the new door.
int reveal_secret_door(int otyp, int x, int y)
{
    if (lock_protected_level())
        change_terrain(level, x, y, DOOR);
    else
        set_door_state(x, y, D_CLOSED);
    if (cansee(x, y))
        pline(msgc_youdiscover, "A door appears in the wall!");
    // The revealed door is closed but not locked, so opening magic has nothing more to do and the
    // beam is settled.
    if (is_opening_magic(otyp))
        return 1;
    if (lock_protected_level()) {
        pline(msgc_yafm, "The door vibrates violently in the seven dimensions of space, but "
                         "time holds it firmly in place.");
        return 1;
    }
    // The new door is D_CLOSED, a state that strike_door accepts, so the same beam can break it at
    // once.
    return -1;
}

// Returns true only when the door was destroyed. Open, broken and missing doors are left alone, as
// is each door on a protected level.
bool strike_door(int x, int y)
{
    rm &door = level->locations[x][y];
    const unsigned state = door.flags & D_STATE_MASK;
    if (lock_protected_level() || (state != D_CLOSED && state != D_LOCKED))
        return false;
    int noise = 20;
    unsigned opened = D_BROKEN;
    // A trapped door explodes instead of crashing open: a monster in the doorway sets it off,
    // otherwise the hero sees or hears it. The blast leaves no door at all and doubles the noise
    // from 20 to 40.
    if (door.flags & D_TRAPPED) {
        monst *mon = level->monsters[x][y];
        if (mon && !mon->mburied)
            mb_trapped(mon);
        else if (cansee(x, y))
            pline(msgc_substitute, "KABOOM!!  You see a door explode.");
        else
            You_hear(msgc_levelsound, "a distant explosion.");
        opened = D_NODOOR;
        noise = 40;
    } else {
        if (cansee(x, y))
            pline(msgc_actionok, "The door crashes open!");
        else
            You_hear(msgc_levelsound, "a crashing sound.");
    }
    // The new flags are the bare state, so the trap bit goes along with the door.
    change_terrain(level, x, y, DOOR, opened);
    // A pending recalculation is done now, so that what lies behind the fallen door is in view
    // before the noise and the shop damage are dealt with.
    if (turnstate.vision_full_recalc)
        vision_recalc(0);
    wake_nearto(x, y, noise);
    if (*in_rooms(level, xchar(x), xchar(y), RTYPE_SHOP))
        add_damage(xchar(x), xchar(y), 400);
    return true;
}

// Returns whether the magic had something to show. A protected door counts even though it stays as
// it was; a door that was not locked returns false without a message.
bool open_door_by_magic(int x, int y)
{
    rm &door = level->locations[x][y];
    if (lock_protected_level()) {
        seen_door_message(x, y, "The door seems unaffected.");
        return true;
    }
    if ((door.flags & D_STATE_MASK) != D_LOCKED)
        return false;
    // Unlocking leaves the door closed; it does not swing open.
    set_door_state(x, y, D_CLOSED);
    seen_door_message(x, y, "The door unlocks!");
    return true;
}

// The doorway vanishes into the wall.
void hide_doorway(int x, int y)
{
    change_terrain(level, x, y, SDOOR);
}

// On this level locking turns the doorway into a secret door rather than giving it a lock.
bool lock_rogue_doorway(int x, int y)
{
    // Sight is read once, before the square changes, so that all the messages agree on whether the
    // hero was watching.
    const bool seen = cansee(x, y);
    if (seen)
        pline(msgc_actionok, "%s springs up in the older, more primitive doorway.",
              "A cloud of dust");
    else
        You_hear(msgc_actionok, "a swoosh.");
    if (obstructed(x, y, msgc_yafm)) {
        if (seen)
            pline(msgc_yafm, "The cloud %s.", "quickly dissipates");
        return false;
    }
    hide_doorway(x, y);
    if (seen)
        pline(msgc_actionok, "The doorway vanishes!");
    return true;
}

// The order of the tests matters: the rogue level has its own rule, then anything in the doorway
// or a trap on its square stops the magic, and only then may the door be hidden or locked.
bool lock_door_by_magic(const obj *otmp, int x, int y)
{
    if (is_rogue_level(level))
        return lock_rogue_doorway(x, y);
    if (obstructed(x, y, msgc_yafm))
        return false;
    if (t_at(level, x, y)) {
        pline(msgc_yafm, "%s springs up in the doorway, but %s.", "A cloud of dust",
              "quickly dissipates");
        return false;
    }
    const bool timeless = lock_protected_level();
    // Only a wand of level 5 or more hides the door, never a spell. The class is tested first, so
    // getwandlevel is asked about wands alone.
    if (otmp->oclass == OCLASS_WAND && getwandlevel(&youmonst, otmp) >= 5 && !timeless) {
        pline(msgc_actionok, "%s springs up in the doorway and conceals it!", "A cloud of dust");
        hide_doorway(x, y);
        return true;
    }
    rm &door = level->locations[x][y];
    const unsigned state = door.flags & D_STATE_MASK;
    const char *text = nullptr;
    // The message has to be picked from the old state before the door is changed below. A door
    // that was already locked gets no message, which is also how the function knows to return
    // false.
    switch (state) {
    case D_NODOOR: text = "A cloud of dust springs up and assembles itself into a door!"; break;
    case D_BROKEN:
        text = timeless ? "The broken door reassembles!" : "The broken door reassembles and locks!";
        break;
    case D_ISOPEN: text = timeless ? "The door swings shut!" : "The door swings shut, and locks!"; break;
    case D_CLOSED: text = timeless ? "The door closes!" : "The door locks!"; break;
    default: break;
    }
    // On the timeless level the magic can shut or rebuild a door but not lock it.
    set_door_state(x, y, timeless ? D_CLOSED : D_LOCKED);
    if (!text)
        return false;  // it was locked already
    seen_door_message(x, y, text);
    return true;
}

}  // namespace

// Returns whether the lock clicked. Magic that neither opens nor locks leaves the box untouched.
bool boxlock(obj *box, obj *otmp)
{
    if (is_opening_magic(otmp->otyp)) {
        if (box->olocked) {
            pline(msgc_actionok, "Klick!");
            box->olocked = 0;
            return true;
        }
        // Opening magic on an unlocked box silently mends a broken lock and still reports that
        // nothing happened.
        box->obroken = 0;
        return false;
    }
    if (is_locking_magic(otmp->otyp) && !box->olocked) {
        pline(msgc_actionok, "Klunk!");
        box->olocked = 1;
        // Locking also mends: a box that was forced open, unlocked and broken, ends up locked with
        // a whole lock.
        box->obroken = 0;
        return true;
    }
    return false;
}

bool doorlock(obj *otmp, int x, int y)
{
    const int otyp = otmp->otyp;
    // Locking magic has no effect on a secret door and does not reveal it.
    if (level->locations[x][y].typ == SDOOR) {
        if (!is_opening_magic(otyp) && !is_striking_magic(otyp))
            return false;
        // A result of -1 is not returned: control falls through to the striking case below, which
        // breaks the door just revealed.
        if (const int settled = reveal_secret_door(otyp, x, y); settled >= 0)
            return settled;
    }
    if (is_striking_magic(otyp))
        return strike_door(x, y);
    if (is_opening_magic(otyp))
        return open_door_by_magic(x, y);
    if (is_locking_magic(otyp))
        return lock_door_by_magic(otmp, x, y);
    impossible("magic (%d) attempted on door.", otyp);
    return true;
}
