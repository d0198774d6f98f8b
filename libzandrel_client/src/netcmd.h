#pragma once
// The server's commands to the client, which arrive while a request waits for its reply:
// each calls a slot of the client's callback table and may build the answer sent back.

#include <jansson.h>

#include "json_util.h"

// Runs the command key with params (released here); its answer, or null when it has none.
// expected names the reply being waited for, for the message about an unknown command.
json_unique handle_netcmd(const char *key, const char *expected, json_t *params);

// Whether the command only shows something, so that the server waits for no answer. The
// error command counts as answered: the exchange's retry follows it.
bool netcmd_shows_only(const char *key);

// Runs each entry of a display list, a command that only shows something; answers are
// dropped and a bad entry does not stop the list.
void handle_display_list(json_t *list);
