// The command table, dispatch of single commands and display lists, and the commands that
// only show something or concern the connection.
#include "netcmd.h"

#include "netcmd_handlers.h"
#include "netstate.h"
#include "transport.h"
#include "zandrel_client.h"

#include <cstring>
#include <iterator>

namespace {

// Shows only: the server expects no answer, so the client simply waits on for the reply.
enum class reply : bool { none, awaited };

// One row ties a command's name on the wire to its handler and to whether the server waits for an
// answer. Dispatch uses the first two; netcmd_shows_only uses the last.
struct netcmd {
    const char *name;
    netcmd_handler func;
    reply answer;
};

// clang-format off
//  name               handler              answer
constexpr netcmd netcmd_list[] = {
    {"raw_print",       cmd_raw_print,       reply::none},
    {"pause",           cmd_pause,           reply::none},
    {"display_buffer",  cmd_display_buffer,  reply::none},
    {"update_status",   cmd_update_status,   reply::none},
    {"print_message",   cmd_print_message,   reply::none},
    {"update_screen",   cmd_update_screen,   reply::none},
    {"delay_output",    cmd_delay_output,    reply::none},
    {"level_changed",   cmd_level_changed,   reply::none},
    {"outrip",          cmd_outrip,          reply::none},
    {"request_command", cmd_request_command, reply::awaited},
    {"display_menu",    cmd_display_menu,    reply::awaited},
    {"display_objects", cmd_display_objects, reply::awaited},
    {"list_items",      cmd_list_items,      reply::none},
    {"query_key",       cmd_query_key,       reply::awaited},
    {"getpos",          cmd_getpos,          reply::awaited},
    {"getdir",          cmd_getdir,          reply::awaited},
    {"yn",              cmd_yn_function,     reply::awaited},
    {"getline",         cmd_getline,         reply::awaited},
    {"server_error",    cmd_server_error,    reply::awaited},
};
// clang-format on
static_assert(std::size(netcmd_list) == 19);

// Compares the exact name, row by row. name must not be null.
const netcmd *find_netcmd_row(const char *name)
{
    for (const netcmd &cmd : netcmd_list)
        if (strcmp(cmd.name, name) == 0)
            return &cmd;
    return nullptr;
}

netcmd_handler find_netcmd(const char *name)
{
    const netcmd *row = find_netcmd_row(name);
    return row ? row->func : nullptr;
}

} // namespace

// Returns a reference to the table in net, not a copy, so handlers see its present slots. A slot
// may be null, which is why they test it before calling.
const zd_window_procs &client_procs() { return net.client_windowprocs; }

bool netcmd_shows_only(const char *key)
{
    // An unknown name gives false, the same as a command that awaits an answer.
    const netcmd *row = find_netcmd_row(key);
    return row && row->answer == reply::none;
}

json_unique handle_netcmd(const char *key, const char *expected, json_t *params)
{
    // Ownership is taken before the lookup so that params is released on the unknown command path
    // too. Handlers only borrow it, and texts they unpack from it last until this function
    // returns.
    json_unique owned(params);
    netcmd_handler handler = find_netcmd(key);
    if (!handler) {
        print_errorf("Unknown command '%s' received from server (expecting '%s')", key, expected);
        return nullptr;
    }
    // The 0 says that the command did not come from a display list, so a menu handler keeps the
    // player's choice. The new reference the handler returns is adopted here.
    return json_unique(handler(owned.get(), 0));
}

void handle_display_list(json_t *list)
{
    if (!json_is_array(list)) {
        print_error("Invalid display list data type.");
        return;
    }
    size_t i;
    json_t *entry;
    json_array_foreach(list, i, entry)
    {
        // The iterator is null for an empty object and also for an entry that is no object at all,
        // so both are skipped here.
        void *first = json_object_iter(entry);
        if (!first) {
            print_error("Odd: Empty display list entry.");
            continue;
        }
        // This only reports the surplus; the first command the iterator gives still runs.
        if (json_object_size(entry) > 1)
            print_error("Unsupported: more than one command in a single display list entry.");
        netcmd_handler handler = find_netcmd(json_object_iter_key(first));
        if (!handler) {
            print_error("Unknown display list entry type.");
            continue;
        }
        // The 1 tells the handler that nobody reads its answer. json_decref accepts null, so
        // handlers with no answer need no special case.
        json_decref(handler(json_object_iter_value(first), 1));
    }
}

json_t *cmd_raw_print(json_t *params, int)
{
    if (!json_is_string(params)) {
        print_error("Incorrect parameter type in cmd_raw_print");
        return nullptr;
    }
    print_error(json_string_value(params));
    return nullptr;
}

json_t *cmd_pause(json_t *params, int)
{
    // Only the two known reasons pass, and the test comes before the cast so the client gets no
    // other value.
    if (!json_is_integer(params) ||
        (json_integer_value(params) != P_MESSAGE && json_integer_value(params) != P_MAP)) {
        print_error("Incorrect parameter type in cmd_pause");
        return nullptr;
    }
    if (client_procs().win_pause)
        client_procs().win_pause(static_cast<zd_pause_reason>(json_integer_value(params)));
    return nullptr;
}

json_t *cmd_display_buffer(json_t *params, int)
{
    const char *buf;
    int trymove;
    // buf points into params, so it is good only during the callback; a client that wants the text
    // later has to copy it.
    if (json_unpack(params, "{s:s,s:i!}", "buf", &buf, "trymove", &trymove) != 0) {
        print_error("Incorrect parameters in cmd_display_buffer");
        return nullptr;
    }
    if (client_procs().win_display_buffer)
        client_procs().win_display_buffer(buf, static_cast<zd_bool>(trymove));
    return nullptr;
}

json_t *cmd_print_message(json_t *params, int)
{
    int channel;
    const char *msg;
    // Channels run from 0 to msgc_mail, both included. The range is checked on the plain integer,
    // before it is cast to the enum.
    if (json_unpack(params, "{s:i,s:s!}", "channel", &channel, "msg", &msg) != 0 ||
        channel < 0 || channel > msgc_mail) {
        print_error("Incorrect parameters in cmd_print_message");
        return nullptr;
    }
    if (client_procs().win_print_message)
        client_procs().win_print_message(static_cast<msg_channel>(channel), msg);
    return nullptr;
}

json_t *cmd_delay_output(json_t *, int)
{
    if (client_procs().win_delay)
        client_procs().win_delay();
    return nullptr;
}

json_t *cmd_level_changed(json_t *params, int)
{
    if (!json_is_integer(params)) {
        print_error("Incorrect parameter type in cmd_level_changed");
        return nullptr;
    }
    if (client_procs().win_level_changed)
        client_procs().win_level_changed(static_cast<int>(json_integer_value(params)));
    return nullptr;
}

// Records whether a retry is allowed, then restarts the connection whether or not error is set.
// Parameters of the wrong shape return before either step, leaving the connection and the retry
// flag as they were.
json_t *cmd_server_error(json_t *params, int)
{
    int error;
    const char *message;
    if (json_unpack(params, "{s:b,s:s!}", "error", &error, "message", &message) != 0)
        return nullptr;
    // A message with error false allows the retry; one with error true forbids it and shows the
    // server's text, cut to 255 bytes.
    net.error_retry_ok = !error;
    if (error)
        print_errorf("Server reports error: %.255s", message);
    // The connection is given up only when the restart fails.
    if (!restart_connection()) {
        print_error("Connection to server could not be re-established.");
        give_up_connection();
    }
    return nullptr;
}
