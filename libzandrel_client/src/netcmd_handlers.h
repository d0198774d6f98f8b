#pragma once
// The handlers of the server's commands. Each reads its parameters (borrowed), calls the
// client and returns the answer to send back (a new reference) or null. With display_only
// set the command came in a display list and nobody waits for an answer.

#include <jansson.h>

#include "zandrel_types.h"

using netcmd_handler = json_t *(*)(json_t *params, int display_only);

json_t *cmd_raw_print(json_t *params, int display_only);
json_t *cmd_pause(json_t *params, int display_only);
json_t *cmd_display_buffer(json_t *params, int display_only);
json_t *cmd_update_status(json_t *params, int display_only);
json_t *cmd_print_message(json_t *params, int display_only);
json_t *cmd_update_screen(json_t *params, int display_only);
json_t *cmd_delay_output(json_t *params, int display_only);
json_t *cmd_level_changed(json_t *params, int display_only);
json_t *cmd_outrip(json_t *params, int display_only);
json_t *cmd_request_command(json_t *params, int display_only);
json_t *cmd_display_menu(json_t *params, int display_only);
json_t *cmd_display_objects(json_t *params, int display_only);
json_t *cmd_list_items(json_t *params, int display_only);
json_t *cmd_query_key(json_t *params, int display_only);
json_t *cmd_getpos(json_t *params, int display_only);
json_t *cmd_getdir(json_t *params, int display_only);
json_t *cmd_yn_function(json_t *params, int display_only);
json_t *cmd_getline(json_t *params, int display_only);
json_t *cmd_server_error(json_t *params, int display_only);

// The client's callback table as zdnet_lib_init copied it.
const zd_window_procs &client_procs();
