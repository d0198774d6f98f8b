#pragma once
// The one key wait of the client.

#include "keyreq.h"
#include "scrivet.h"

// Reads one key for a prompt of the given kind, keeping the screen up to date meanwhile:
// resizes, hang-ups, mouse hovering, server data and cancels, and, during a game, command
// keys that the prompt cannot use, which run as nested commands.
int zd_wgetch(WINDOW *win, keyreq_context context);
