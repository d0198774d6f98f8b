#pragma once
// The command table and its dispatcher: which handler a command name runs, what argument
// parts it accepts, the bookkeeping of the last command for "repeat", the helpers through
// which handlers read their argument or ask for what is missing, and the direction tables.
// Running the world after a command is the turn loop's.

#include <cstdint>

#include "dungeon.h"
#include "zandrel_types.h"

struct obj;

// One row of cmdlist. Keys from 128 up are Meta keys (Meta-a is 'a' + 128).
struct cmd_desc {
    const char *name;  // null only in the terminating row
    const char *desc;
    unsigned char defkey;
    unsigned char altkey;  // 0 for none
    bool can_if_buried;
    int (*func)(const zd_cmd_arg *arg);  // 1 when game time passed; null for "repeat"
    unsigned int flags;                  // CMDF_* and the ARG_* parts the command accepts
};

// The rows in their saved order (flags.last_cmd is an index), then a row with a null name.
inline constexpr int num_commands = 111;
extern const cmd_desc cmdlist[num_commands + 1];

// What do_command returns.
enum do_command_result : int {
    DOCMD_DEBUG_ONLY = 0,     // a debug command outside debug mode: nothing happened
    DOCMD_BAD_INDEX = 1,      // not a command of the table: nothing happened
    DOCMD_TOOK_TIME = 3,
    DOCMD_NO_TIME = 4,
};

// The row index of name (exact, first match), or -1 for a null, empty or unknown name.
int get_command_idx(const char *name);
// The row of an index that get_command_idx returned.
const cmd_desc &command_at(int idx);
// Whether the last command stored for "repeat" is name.
zd_bool last_command_was(const char *name);

// Runs command idx (0 to num_commands - 1) with arg; a do_command_result. An index outside
// the table, the terminator included, gives DOCMD_BAD_INDEX.
int do_command(int command, const zd_cmd_arg *arg);

// ---- Argument helpers: each uses the pre-supplied part when present and valid, otherwise
// asks through the prompts and records the answer as the command's argument.

// 1 with the direction's deltas, 0 when the player gave none.
int getargdir(const zd_cmd_arg *arg, const char *query, schar *dx, schar *dy, schar *dz);
// 0 when a position was chosen (stored in cc); otherwise getpos's answer.
int getargpos(const zd_cmd_arg *arg, coord *cc, zd_bool force, const char *goal);
// The object the argument's letter names, zeroobj for an allowed "nothing", or getobj's.
obj *getargobj(const zd_cmd_arg *arg, const char *let, const char *word);
// The argument's text in the per-turn arena, or getlin's answer.
const char *getarglin(const zd_cmd_arg *arg, const char *query);

// ---- Directions (index = zd_direction 0 to 10)

// Whether dir is one of the eleven directions of the tables (DIR_W to DIR_SELF).
bool valid_direction(int dir);
// FALSE for DIR_NONE or any value outside the tables, else the deltas.
zd_bool dir_to_delta(zd_direction dir, schar *dx, schar *dy, schar *dz);
// An argument with ARG_DIR and the direction of the deltas, DIR_NONE when none matches.
void arg_from_delta(schar dx, schar dy, schar dz, zd_cmd_arg *arg);
// The compass direction 0 to 7 of a delta, -1 for none; dtoxy is the reverse (0 to 7 only).
int xytod(schar x, schar y);
void dtoxy(coord *cc, int dd);
// A random compass direction on rng_main: orthogonal only for a grid bug.
void confdir(schar *dx, schar *dy);
// Notes the chosen deltas as the intended direction; without a vertical part a stunned hero,
// or a confused one at one chance in 5 on rng_main, goes a random way instead.
void set_intended_direction(schar *dx, schar *dy, schar dz);
// Asks a direction and gives 1 with the neighbour of (x, y) in cc when it lies on the map.
int get_adjacent_loc(const char *prompt, const char *emsg, xchar x, xchar y, coord *cc,
                     schar *dz);

// Whether the hero's current form is a grid bug, which moves orthogonally only.
bool hero_is_grid_bug();

// ---- Handlers of the engine core's own commands.

int dotravel(const zd_cmd_arg *arg);
int doautoexplore(const zd_cmd_arg *arg);
int dowelcome(const zd_cmd_arg *arg);
int dointerrupt(const zd_cmd_arg *arg);
int doservercancel(const zd_cmd_arg *arg);
int doquit(const zd_cmd_arg *arg);
