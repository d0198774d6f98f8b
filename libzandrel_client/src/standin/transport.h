#pragma once
// Stand-in for the connection and message transport until it is built.

#include <jansson.h>

// Sends request (taking its reference) as the named message and returns the reply's value,
// or null when there is none.
json_t *send_receive_msg(const char *name, json_t *request);
