#pragma once
// What the units of the hero's traps share: the handlers of the table in trap_hero, the
// articles of trap messages, the rolling boulder's run and the steed's part.

#include <cstdint>

#include "trap.h"

struct obj;

// Launch styles of launch_obj.
inline constexpr int LAUNCH_ROLL = 1;
inline constexpr int LAUNCH_UNSEEN = 0x40;
inline constexpr int LAUNCH_KNOWN = 0x80;

// One kind's effect on the hero.
using hero_trap_handler = void (*)(trap *ttmp, int trflags);
void bear_trap(trap *ttmp, int trflags);
void land_mine(trap *ttmp, int trflags);
void pit_trap(trap *ttmp, int trflags);
void web_trap(trap *ttmp, int trflags);
void magic_trap(trap *ttmp, int trflags);
void anti_magic_field(trap *ttmp, int trflags);
void polymorph_trap(trap *ttmp, int trflags);
void stinking_cloud_trap(trap *ttmp, int trflags);

// "a"/"your" and "A"/"Your" by who made the trap.
const char *a_your(const trap *ttmp);
const char *A_Your(const trap *ttmp);
// Deletes a trap of the hero's level and redraws its square.
void remove_trap_here(trap *ttmp);
// The hero's steed as trap messages name it, "poor" when asked for.
const char *steed_name(bool poor);
// The verb of the hero's step: leading the steed, floating, or the form's way of moving.
const char *hero_strides(const char *plain);
// What rust costs an iron-golem hero.
int rusted_golem_damage();

// One missile of an arrow, dart or falling-rock trap (an arrow may come out silver).
obj *make_trap_missile(int otyp);
// A boulder rolls from (x1, y1) to (x2, y2): 0 no boulder at either end, 1 it came to rest,
// 2 it is gone.
int launch_obj(int otyp, int x1, int y1, int x2, int y2, int style);
// The steed suffers the trap: 0 not affected, 1 it took the effect, 2 it died.
int steedintrap(trap *ttmp, obj *missile);
// A saddle lying where the steed died goes with its corpse, when the chain holds one.
bool keep_saddle_with_steedcorpse(uint32_t steed_mid, obj *objchn, obj *saddle);
// The poison gas cloud of a stinking-cloud trap at (x, y); its damage grows on 1 in 3 draws.
void stinking_cloud_at(int x, int y);
