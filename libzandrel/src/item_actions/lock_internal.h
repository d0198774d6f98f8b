#pragma once
// What the files of the lock unit share: the hero's state that decides what a door or a lock
// allows, and the clearing of the lock action's tracked state.

#include "gamestate.h"
#include "permonst.h"
#include "prop.h"
#include "trap.h"
#include "you.h"

inline bool lock_hero_has(youprop p) { return u_have_property(p, any_reason, false) != 0; }
inline bool lock_hero_blind() { return lock_hero_has(BLINDED); }
inline bool lock_hero_handless() { return (youmonst.data->mflags1 & FlNoHands) != 0; }
inline bool lock_hero_in_pit() { return u.utrap && u.utraptype == UTT_PIT; }

// Forgets the box or door being worked on.
inline void reset_lock_action()
{
    u.utracked[tos_lock] = nullptr;
    u.uoccupation_progress[tos_lock] = 0;
}

// A monster posing as a closed door at (x, y) is bumped into and shows itself, unless the
// hero is protected from shape changers; whether that happened (it takes the turn).
bool stumble_on_door_mimic(int x, int y);
// The hero now knows the lock of the door at (x, y): its remembered background shows the lock
// state, and the square is drawn again with everything else on it, so that an object or a
// creature in the doorway stays shown.
void remember_door_lock(int x, int y);
// "You see no door there." ("feel" when blind).
void say_no_door_there();
// Whether (x, y) is the level that keeps its doors against magic and force.
bool lock_protected_level();

struct obj;
// Asks "There is <box> here<tail>" ("ynq", default 'q'), the box's name shrunk to fit.
char ask_about_box(const obj *box, const char *tail);
// The lock-bearing boxes: the large box and the chest.
bool is_lock_box(const obj *o);
// The unlocking tools: skeleton key, lock pick, credit card.
bool is_unlocking_tool(const obj *o);
