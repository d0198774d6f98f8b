#pragma once
// The timer queue: events due a known number of turns after something else, kept on the list
// of the level they belong to and sorted by due turn, with the timer users that live with it:
// burning light sources, hatching eggs and the figurine timer. Saving and freeing the lists
// are declared in save.h.

#include <cstdint>

#include "gamestate.h"

// Timer kinds.
inline constexpr int TIMER_LEVEL = 0;
inline constexpr int TIMER_GLOBAL = 1;
inline constexpr int TIMER_OBJECT = 2;

// Indices of timeout_funcs; the index is what a save stores.
inline constexpr int ROT_ORGANIC = 0;
inline constexpr int ROT_CORPSE = 1;
inline constexpr int REVIVE_MON = 2;
inline constexpr int BURN_OBJECT = 3;
inline constexpr int HATCH_EGG = 4;
inline constexpr int FIG_TRANSFORM = 5;
inline constexpr int num_timeout_funcs = 6;

struct timer_element {
    timer_element *next;
    void *arg;         // the object of an object timer; otherwise an integer in the pointer
    uint32_t timeout;  // the turn the timer falls due
    uint32_t tid;
    int16_t kind;
    uint8_t func_index;
    uint8_t needs_fixup : 1;  // arg holds a saved o_id, not yet a pointer
};

// A timer function: its argument and the turn it was (or would have been) due.
using timeout_proc = void (*)(void *arg, int32_t timeout);

// Queues a timer due at moves + when on lev; a func_index above 5 is fatal. Always true.
bool start_timer(struct level *lev, int32_t when, int kind, int func_index, void *arg);
// Removes the first matching timer, runs its cleanup and returns its due turn; 0 if none.
int32_t stop_timer(struct level *lev, int func_index, const void *arg);
// The due turn of the first matching timer; 0 if none.
int32_t report_timer(struct level *lev, int func_index, const void *arg);
// Runs the current level's due timers, including those a timer function queues as due.
void run_timers();

// Object timers follow the object: to a replacement record, to a split-off part, or away.
void obj_move_timers(obj *src, obj *dest);
void obj_split_timers(obj *src, obj *dest);
void obj_stop_timers(obj *otmp);
// Moves the timers of the object with that id (obj_id != 0), or every non-local timer.
void transfer_timers(struct level *oldlev, struct level *newlev, uint32_t obj_id);
// Whether the object belongs to its level (floor, buried, a local container or a carrier
// that stays); a free or billed object is fatal.
bool obj_is_local(const obj *otmp);

// ---- Burning light sources
void begin_burn(obj *otmp, bool already_lit);
void end_burn(obj *otmp, bool timer_attached);
void burn_object(void *arg, int32_t timeout);
void cleanup_burn(void *arg, int32_t expire_time);
void lantern_message(obj *otmp);

// ---- Eggs and figurines
void attach_egg_hatch_timeout(obj *egg);
void kill_egg(obj *egg);
void hatch_egg(void *arg, int32_t timeout);
void learn_egg_type(int mnum);
void attach_fig_transform_timeout(obj *figurine);

// Command handler of the debug listing "timeout"; takes no time.
int wiz_timeout_queue(const zd_cmd_arg *arg);
