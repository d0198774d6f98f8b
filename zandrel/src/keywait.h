#pragma once
// The one key wait of the client.

#include "keyreq.h"
#include "scrivet.h"

// Reads one key for a prompt of the given kind, keeping the screen up to date meanwhile:
// resizes, hang-ups, mouse hovering, server data and cancels, and, during a game, command
// keys that the prompt cannot use, which run as nested commands.
int zd_wgetch(WINDOW *win, keyreq_context context);

// While the screen is smaller than cols by rows, says so and waits for a resize, q or a
// hang-up. In a game q saves and closes it, and a hang-up also ends the client. True once
// the screen is large enough, with everything laid out again; false when the player gave up.
bool wait_for_screen_room(int cols, int rows);

// Ends the client with status 1 after a hang-up, the game it was in (if any) saved.
[[noreturn]] void end_after_hang_up();
