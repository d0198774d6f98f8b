#pragma once
// What the units of the monsters' traps share: the situation of one monster entering a trap
// and the handlers of the table in trap_monster.

#include "combat_msg.h"
#include "trap.h"

struct monst;

// One monster meeting one trap, and what the hero perceives of it.
struct mon_trap_ctx {
    trap *t;
    monst *mon;
    struct level *lev;
    monst *culprit;  // the hero for a trap the hero made, else null
    bool seen;       // the hero sees the monster
    bool sensed;     // seen, or the hero's steed
    bool in_view;    // the monster's square is in sight
    bool forced;     // the monster could not avoid the trap
};

// The channel of a message about the trap acting on the monster.
msg_channel trap_msgc(const mon_trap_ctx &c, combatresult cr);
// Deletes the trap, redrawing its square on the hero's level.
void delete_mon_trap(mon_trap_ctx &c);
// Whether the monster is a long worm of more than five segments.
bool is_long_worm(const monst *mon);
// A monster's resistance to sleep: its own, a mindless species, a succubus or incubus.
bool mon_resists_sleep(const monst *mon);

// One kind's effect on the monster: the result of mintrap.
using mon_trap_handler = int (*)(mon_trap_ctx &c);
int mon_land_mine(mon_trap_ctx &c);
int mon_rolling_boulder(mon_trap_ctx &c);
int mon_rust_trap(mon_trap_ctx &c);
int mon_fire_trap(mon_trap_ctx &c);
int mon_pit(mon_trap_ctx &c);
int mon_hole(mon_trap_ctx &c);
int mon_web(mon_trap_ctx &c);
