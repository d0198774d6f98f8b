#pragma once
// How a monster chooses its weapons and readies them: the ranged choice with the launcher it
// needs, the hand-to-hand choice, the preference tests of item collecting, the wielding
// move, and taking a weapon out of a monster's hands.

struct monst;
struct obj;

// What the monster's weapon_check asks for.
enum weapon_need : int {
    NO_WEAPON_WANTED = 0,
    NEED_WEAPON = 1,
    NEED_RANGED_WEAPON = 2,
    NEED_HTH_WEAPON = 3,
    NEED_PICK_AXE = 4,
    NEED_AXE = 5,
    NEED_PICK_OR_AXE = 6,
};

// The launcher or polearm the last select_rwep needs wielded; &zeroobj when it needs none.
extern obj *propellor;

// The object the monster would throw, fire or thrust with at range, or null; sets propellor.
obj *select_rwep(monst *mtmp);
obj *select_hwep(monst *mtmp);
// Whether the monster would rather use otmp than its present choice.
bool would_prefer_rwep(monst *mtmp, obj *otmp);
bool would_prefer_hwep(monst *mtmp, obj *otmp);
// The wielding move: 1 when the monster spent its move (wielding or failing to).
int mon_wield_item(monst *mon);
// Puts the monster's weapon right after a change of form.
void possibly_unwield(monst *mon, bool polyspot);
// The monster's wielded weapon is gone.
void mwepgone(monst *mon);
// The object is no longer wielded by mon (mon->mw is the caller's).
void setmnotwielded(monst *mon, obj *otmp);
