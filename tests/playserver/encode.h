#pragma once
// The engine's records in the JSON shapes that the client library reads.

#include <jansson.h>

#include "zandrel_types.h"

json_t *json_drawing_info(const zd_drawing_info &d);
json_t *json_commands(const zd_cmd_desc *cmds, int count);
// The descriptions of an option list ended by an entry with no name.
json_t *json_options(const zd_option_desc *options);
json_t *json_roles(const zd_roles_info &r);
json_t *json_topten(const zd_topten_entry *entries, int count);
json_t *json_desc_buf(const zd_desc_buf &d, int in);
json_t *json_menuitems(const zd_menulist &ml);
json_t *json_objitems(const zd_objlist &ol);
json_t *json_game_entry(int gameid, zd_log_status status, const zd_game_info &i);
