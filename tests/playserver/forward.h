#pragma once
// The engine's window callbacks, each sent to the client as the command of its name. The
// callbacks that ask something wait for the client's answer, answering the client's own
// queries meanwhile; those that only show something ride on the next message.

#include "zandrel_types.h"

extern const zd_window_procs forwarding_procs;

// Forgets what the client was last sent of the map and the status, so that the next update
// sends them whole: the client's copies may be anyone's after a new connection or game.
void forget_client_copies();
