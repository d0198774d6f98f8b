// A client written from the window-callback table's own declarations, one function per slot
// with the table's parameter types. It only has to compile: if the header's slots drift from
// those declarations, a C++ client like this one stops building, and so does this unit.
#include "zandrel_types.h"

namespace {

void on_pause(zd_pause_reason) {}
void on_display_buffer(const char *, zd_bool) {}
void on_update_status(zd_player_info *) {}
void on_print_message(msg_channel, const char *) {}
void on_request_command(zd_bool, zd_bool, zd_bool, void *,
                     void (*)(const zd_cmd_and_arg *, void *)) {}
void on_display_menu(zd_menulist *, const char *, int, int, void *,
                  void (*)(const int *, int, void *)) {}
void on_display_objects(zd_objlist *, const char *, int, int, void *,
                     void (*)(const zd_objresult *, int, void *)) {}
void on_list_items(zd_objlist *, zd_bool) {}
void on_update_screen(zd_dbuf_entry[21][79], int, int) {}
void on_raw_print(const char *) {}
zd_query_key_result on_query_key(const char *, zd_query_key_flags, zd_bool) { return {}; }
zd_getpos_result on_getpos(int, int, zd_bool, const char *) { return {}; }
zd_direction on_getdir(const char *, zd_bool) { return DIR_NONE; }
char on_yn_function(const char *, const char *, char def) { return def; }
void on_getlin(const char *, void *, void (*)(const char *, void *)) {}
void on_delay() {}
void on_load_progress(int) {}
void on_level_changed(int) {}
void on_outrip(zd_menulist *, zd_bool, const char *, int, const char *, int, int) {}
void on_server_cancel() {}

} // namespace

extern const zd_window_procs table_client_procs;
const zd_window_procs table_client_procs = {
    .win_pause = on_pause,
    .win_display_buffer = on_display_buffer,
    .win_update_status = on_update_status,
    .win_print_message = on_print_message,
    .win_request_command = on_request_command,
    .win_display_menu = on_display_menu,
    .win_display_objects = on_display_objects,
    .win_list_items = on_list_items,
    .win_update_screen = on_update_screen,
    .win_raw_print = on_raw_print,
    .win_query_key = on_query_key,
    .win_getpos = on_getpos,
    .win_getdir = on_getdir,
    .win_yn_function = on_yn_function,
    .win_getlin = on_getlin,
    .win_delay = on_delay,
    .win_load_progress = on_load_progress,
    .win_level_changed = on_level_changed,
    .win_outrip = on_outrip,
    .win_server_cancel = on_server_cancel,
};
