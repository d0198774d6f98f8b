#pragma once
// The server's replies turned into the records the engine's own calls return. Each reader
// takes the reply's value (null when there was none), shows the call's error text when the
// reply lacks its shape and then gives the call's failure value. Records live on the result
// chain, except the option list.

#include <jansson.h>

#include "zandrel_client.h"

zd_bool read_exit_reply(json_t *reply);
zdnet_game *read_games_reply(json_t *reply, int *count);
int read_play_reply(json_t *reply);
int read_create_reply(json_t *reply);
// call names the zdnet_ call in the error text.
zd_cmd_desc *read_cmdlist_reply(json_t *reply, int *count, const char *call);
zd_drawing_info *read_drawing_reply(json_t *reply);
// Never null: a failure gives a list holding only the terminating entry.
zd_option_desc *read_options_reply(json_t *reply);
zd_roles_info *read_roles_reply(json_t *reply);
char *read_prompt_reply(json_t *reply, char *buf, int buflen, const char *call);
zd_topten_entry *read_topten_reply(json_t *reply, int *out_len, char *statusbuf);
// Clears the description when the reply lacks its shape.
void read_describe_reply(json_t *reply, zd_desc_buf *bufs, int *is_in);
// The integer "return" of an account reply, 0 when there is none.
int read_return_reply(json_t *reply);
