// Forwarding of the window callbacks, the map and status sent as changes, and the wait for an
// answer: bounded in time, watching the followed game's log, and where a fault is planned.
#include "forward.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "encode.h"
#include "menulist.h"
#include "session.h"
#include "status_members.h"
#include "zandrel.h"

namespace {

// The engine's buffer is indexed row first, dbuf[y][x], while the client is sent 79 columns of 21
// cells each.
constexpr int rows = 21, columns = 79;
// How long the client may take over an answer before it counts as gone.
constexpr int answer_wait_ms = 60000;
// How often a watched game's log is looked at while the watcher thinks.
constexpr int watch_poll_ms = 100;
// Longer than the client waits for a reply.
constexpr int stall_ms = 12000;
// Queries answered while one answer is awaited.
constexpr int nested_query_limit = 1000;

// The last map and status sent, against which the next ones are compared. While a known flag is
// false the matching copy is ignored and everything counts as changed.
struct forward_state {
    zd_dbuf_entry dbuf[rows][columns];
    zd_player_info player;
    bool map_known, status_known; // the client holds the copies above
    off_t watched_size;           // of the watched game's log when last looked at, or -1
};
// Starts out zeroed, so watched_size is 0 until forget_client_copies() makes it -1. That call has
// to come before the first prompt of a watched game, or a log that already has content would count
// as having grown.
forward_state forwarded;

// ---- The map and the status as changes

json_t *json_cell(const zd_dbuf_entry &c)
{
    // The client gets the values by position, so their order here is part of the protocol.
    return json_pack("[i,i,i,i,i,i,i,i,i,i]", c.effect, c.bg, c.trap, c.obj, c.obj_mn, c.mon,
                     c.monflags, c.branding, c.invis, c.visible);
}

// Compares raw bytes, padding included if there is any. A difference in padding alone costs no
// more than sending a cell again.
bool same_cell(const zd_dbuf_entry &a, const zd_dbuf_entry &b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Blank means that each byte of the cell is zero.
bool blank_cell(const zd_dbuf_entry &c) { return same_cell(c, zd_dbuf_entry{}); }

// A column as 1 (unchanged), 0 (all blank) or its 21 cells, each 1, 0 or its values.
json_t *column_change(const zd_dbuf_entry dbuf[rows][columns], int x, bool known)
{
    // Starting from known means that a column can never be reported as unchanged while the client
    // holds no copy.
    bool unchanged = known, blank = true;
    for (int y = 0; y < rows; y++) {
        unchanged = unchanged && same_cell(dbuf[y][x], forwarded.dbuf[y][x]);
        blank = blank && blank_cell(dbuf[y][x]);
    }
    // Unchanged is tested before blank, so a blank column that was blank before is sent as 1, and
    // 0 is left for one that has just become blank or is not yet known.
    if (unchanged)
        return json_integer(1);
    if (blank)
        return json_integer(0);
    json_t *cells = json_array();
    for (int y = 0; y < rows; y++) {
        const zd_dbuf_entry &cell = dbuf[y][x];
        // The same precedence for each cell. If the client knows the map and only row 5 of a
        // column has been cleared while others hold something, the array has 0 at index 5 and 1 at
        // the other 20 places.
        json_array_append_new(cells, known && same_cell(cell, forwarded.dbuf[y][x])
                                         ? json_integer(1)
                                     : blank_cell(cell) ? json_integer(0)
                                                        : json_cell(cell));
    }
    return cells;
}

// Adds the member when the text differs or the client has no copy; otherwise it is left out, and
// its absence means no change. Both arrays must have the same size N, which bounds the comparison.
// Bytes after the terminator do not count.
template <size_t N>
void text_change(json_t *change, const char *name, const char (&now)[N], const char (&was)[N],
                 bool known)
{
    if (!known || std::strncmp(now, was, N) != 0)
        json_object_set_new(change, name, json_string(now));
}

// The counterpart of text_change() for numbers; narrower members widen to int when they are
// passed.
void number_change(json_t *change, const char *name, int now, int was, bool known)
{
    if (!known || now != was)
        json_object_set_new(change, name, json_integer(now));
}

// Collects just the members that differ from was, so an unchanged status gives an empty object.
// With known false, was has no influence and all members are included.
json_t *status_change(const zd_player_info &p, const zd_player_info &was, bool known)
{
    json_t *change = json_object();
    text_change(change, "plname", p.plname, was.plname, known);
    text_change(change, "rank", p.rank, was.rank, known);
    text_change(change, "rolename", p.rolename, was.rolename, known);
    text_change(change, "gendername", p.gendername, was.gendername, known);
    text_change(change, "racename", p.racename, was.racename, known);
    text_change(change, "level_desc", p.level_desc, was.level_desc, known);
    // Each table entry pairs a member name with a pointer to the member, so one entry serves to
    // read the new value and the old one alike.
    for (const status_number &n : status_numbers)
        number_change(change, n.name, p.*n.field, was.*n.field, known);
    number_change(change, "coinsym", p.coinsym, was.coinsym, known);
    number_change(change, "can_enhance", p.can_enhance, was.can_enhance, known);
    // The items are sent as a whole list or not at all. A different count settles it; with equal
    // counts the loop looks for the first item that differs, within at most 24 items of 12
    // characters.
    bool items_changed = !known || p.nr_items != was.nr_items;
    for (int i = 0; !items_changed && i < p.nr_items && i < 24; i++)
        items_changed = std::strncmp(p.statusitems[i], was.statusitems[i], 12) != 0;
    if (items_changed) {
        json_t *items = json_array();
        // Measuring with strnlen() keeps an item that fills all 12 characters without a terminator
        // from being read past its end. With no items left, the empty array tells the client that
        // the list is now empty.
        for (int i = 0; i < p.nr_items && i < 24; i++)
            json_array_append_new(items, json_stringn(p.statusitems[i],
                                                      strnlen(p.statusitems[i], 12)));
        json_object_set_new(change, "statusitems", items);
    }
    return change;
}

// ---- Waiting for the client

// Whether the log of the followed game has grown since last asked: then whoever plays it
// has moved, and the watcher's prompt is withdrawn so that the engine reads the move.
bool watched_log_grew()
{
    struct stat st;
    const session &s = current_session();
    // When the game is not being watched, or its log cannot be examined, the recorded size stays
    // as it was.
    if (s.followmode != FM_WATCH || fstat(s.game_fd, &st) != 0)
        return false;
    // The first look merely records a size. From -1, a log of 500 bytes gives false; at 520 the
    // next look gives true, and another at 520 gives false again, so one growth is reported once.
    const bool grew = forwarded.watched_size >= 0 && st.st_size > forwarded.watched_size;
    forwarded.watched_size = st.st_size;
    return grew;
}

// Waits for a message from the client, withdrawing the prompt whenever a watched game moves.
client_message next_message()
{
    session &s = current_session();
    // 600 turns of 100 ms make up the 60 seconds. The wait is cut into turns so that the log can
    // be looked at between them.
    for (int waited = 0; waited < answer_wait_ms; waited += watch_poll_ms) {
        if (s.client.readable(watch_poll_ms))
            return s.client.receive(answer_wait_ms);
        // Withdrawing the prompt does not end the wait: the loop carries on until the client sends
        // something in response or the time runs out.
        if (watched_log_grew())
            s.client.send("server_cancel", json_object());
    }
    // An empty message stands for a client that sent nothing in time.
    return {};
}

// The client has gone, or spoke out of turn: the game is saved and the connection ends.
[[noreturn]] void leave_game()
{
    // The session is marked as left and the connection closed before the engine is told to exit,
    // because during a game control does not come back from zd_exit_game().
    session &s = current_session();
    s.left = true;
    s.client.close();
    zd_exit_game(EXIT_SAVE);
    // Only reached outside a game, where no callback waits for an answer.
    std::abort();
}

// An answer is recognized by carrying the name of the command it belongs to. While "yn" is
// awaited, a query is answered and the wait goes on, until a message named "yn" hands over its
// value. A message that is neither the answer, nor exit_game, nor a query that answer_query()
// accepts ends the game, and so does reaching the query limit.
json_ptr await_answer(const char *command)
{
    for (int queries = 0; queries < nested_query_limit; queries++) {
        client_message msg = next_message();
        if (msg.name == command)
            return std::move(msg.value);
        if (msg.name == "exit_game")
            answer_exit_game(msg);
        else if (!answer_query(msg))
            break;
    }
    leave_game();
}

// Sends command with params and returns the client's answer.
json_ptr ask(const char *command, json_t *params)
{
    // Callbacks that show something queue it for the next message, so what was shown before a
    // question reaches the client along with it.
    current_session().client.send(command, params);
    return await_answer(command);
}

// Gives otherwise when the member is missing or no integer, and also when answer is null or no
// object, since Jansson's lookups accept those. Callers rely on this to turn an incomplete answer
// into a cancel or a default.
int integer_of(const json_t *answer, const char *name, int otherwise)
{
    const json_t *value = json_object_get(answer, name);
    return json_is_integer(value) ? static_cast<int>(json_integer_value(value)) : otherwise;
}

// Does not wait for the client: the command is handed to display(), not to send().
void show(const char *command, json_t *params) { current_session().client.display(command, params); }

// ---- The faults of the fault tests

bool fault_due()
{
    session &s = current_session();
    // The request is counted inside the condition, so this must run exactly once for each command
    // request. With at_request 3, the third call passes and the counter is beyond the mark from
    // then on. Without a planned fault nothing is counted.
    if (s.fault.kind == fault_kind::none || ++s.command_requests != s.fault.at_request)
        return false;
    // O_EXCL makes creating the file and checking for it one step, so of several connection
    // processes sharing the folder just one can succeed and show the fault.
    const int flag = open(s.fault.flag.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (flag < 0)
        return false; // another connection showed it already
    close(flag);
    return true;
}

// Shows the planned fault in place of a command request. Every fault leaves the game saved.
void show_fault(json_t *request)
{
    // Takes over request and does not return, except when no fault is planned.
    session &s = current_session();
    switch (s.fault.kind) {
    // Nothing is sent here; the closing itself happens in leave_game().
    case fault_kind::close:
        break;
    case fault_kind::garbage:
        s.client.send_raw(std::string("this is no message") + '\0' + '\0');
        break;
    case fault_kind::stall:
        // Waits for up to 12 seconds without replying, or until the client sends something, and
        // then the connection closes.
        s.client.readable(stall_ms);
        break;
    case fault_kind::sequence:
        // The client gets a reply to get_commands in place of the command request it expects. The
        // wait that follows gives it time to read this before the connection closes.
        s.client.send("get_commands", json_pack("{s:[]}", "cmdlist"));
        s.client.readable(stall_ms);
        break;
    case fault_kind::none:
        // The request is left untouched here, as the caller goes on to send it.
        return;
    }
    // The request was never sent, so its reference has to be dropped here.
    json_decref(request);
    leave_game();
}

// ---- The callbacks

void fw_pause(zd_pause_reason reason) { show("pause", json_integer(reason)); }

void fw_display_buffer(const char *buf, zd_bool trymove)
{
    show("display_buffer", json_pack("{s:s,s:i}", "buf", buf, "trymove", trymove));
}

void fw_update_status(zd_player_info *pi)
{
    // The difference is taken before the copy is replaced; the other way round each status would
    // be compared with itself and come out empty.
    show("update_status", status_change(*pi, forwarded.player, forwarded.status_known));
    forwarded.player = *pi;
    forwarded.status_known = true;
}

void fw_print_message(msg_channel msgc, const char *msg)
{
    show("print_message", json_pack("{s:i,s:s}", "channel", msgc, "msg", msg));
}

void fw_update_screen(zd_dbuf_entry dbuf[rows][columns], int ux, int uy)
{
    json_t *change = json_array();
    // All columns are compared before the copy below is overwritten, since column_change() reads
    // the old map from there.
    for (int x = 0; x < columns; x++)
        json_array_append_new(change, column_change(dbuf, x, forwarded.map_known));
    // The size is taken from the stored copy because dbuf, as a parameter, is a pointer and its
    // sizeof would not be that of the map.
    std::memcpy(forwarded.dbuf, dbuf, sizeof forwarded.dbuf);
    forwarded.map_known = true;
    show("update_screen", json_pack("{s:i,s:i,s:o}", "ux", ux, "uy", uy, "dbuf", change));
}

void fw_raw_print(const char *str) { show("raw_print", json_string(str)); }

void fw_delay() { show("delay_output", json_object()); }

void fw_level_changed(int dmode) { show("level_changed", json_integer(dmode)); }

void fw_list_items(zd_objlist *objlist, zd_bool invent)
{
    show("list_items", json_pack("{s:o,s:i,s:i}", "items", json_objitems(*objlist), "icount",
                                 objlist->icount, "invent", invent));
    // The callback has to dispose of the list, which it can do right away because the message
    // holds its own encoding.
    dealloc_objmenulist(objlist);
}

void fw_outrip(zd_menulist *ml, zd_bool tombstone, const char *plname, int gold,
               const char *killbuf, int end_how, int year)
{
    show("outrip", json_pack("{s:o,s:i,s:i,s:i,s:i,s:i,s:s,s:s}", "items", json_menuitems(*ml),
                             "icount", ml->icount, "tombstone", tombstone, "gold", gold, "year",
                             year, "how", end_how, "name", plname, "killbuf", killbuf));
    // Released after encoding, as in fw_list_items(), but with the function for menu lists.
    dealloc_menulist(ml);
}

// Asks the client for the next command and passes it to the engine's callback, translating each
// argument member that is present into a field and its bit in argtype.
void fw_request_command(zd_bool debug, zd_bool completed, zd_bool interrupted, void *callbackarg,
                        void (*callback)(const zd_cmd_and_arg *cmd, void *arg))
{
    json_t *request = json_pack("{s:b,s:b,s:b}", "debug", debug != 0, "completed",
                                completed != 0, "interrupted", interrupted != 0);
    // The request is built first because show_fault() takes it over. When a fault is shown,
    // control does not get past this point.
    if (fault_due())
        show_fault(request);
    json_ptr answer = ask("request_command", request);
    // Without an "arg" member this is null, the lookups below find nothing, and the command goes
    // out with no argument bits set.
    const json_t *arg = json_object_get(answer.get(), "arg");
    const char *name = json_string_value(json_object_get(answer.get(), "command"));
    // The name, like the string argument further down, points into answer, which therefore has to
    // live until the callback has returned. A missing command becomes an empty name.
    zd_cmd_and_arg cmd{.cmd = name ? name : "", .arg = {}};
    // Bits accumulate, so {"d":2,"limit":5} sets ARG_DIR and ARG_LIMIT together. Presence alone
    // sets the bit: a "d" that is no integer still counts as a direction, namely DIR_NONE.
    if (json_object_get(arg, "d")) {
        cmd.arg.argtype |= ARG_DIR;
        cmd.arg.dir = static_cast<zd_direction>(integer_of(arg, "d", DIR_NONE));
    }
    // The "x" member decides whether there is a position; a missing "y" is then read as 0.
    if (json_object_get(arg, "x")) {
        cmd.arg.argtype |= ARG_POS;
        cmd.arg.pos = {static_cast<int16_t>(integer_of(arg, "x", 0)),
                       static_cast<int16_t>(integer_of(arg, "y", 0))};
    }
    if (json_object_get(arg, "invlet")) {
        cmd.arg.argtype |= ARG_OBJ;
        cmd.arg.invlet = static_cast<char>(integer_of(arg, "invlet", 0));
    }
    // Unlike the numeric arguments, this one is skipped altogether when the member has another
    // type.
    if (const char *str = json_string_value(json_object_get(arg, "str"))) {
        cmd.arg.argtype |= ARG_STR;
        cmd.arg.str = str;
    }
    if (json_object_get(arg, "spelllet")) {
        cmd.arg.argtype |= ARG_SPELL;
        cmd.arg.spelllet = static_cast<char>(integer_of(arg, "spelllet", 0));
    }
    if (json_object_get(arg, "limit")) {
        cmd.arg.argtype |= ARG_LIMIT;
        cmd.arg.limit = integer_of(arg, "limit", 0);
    }
    callback(&cmd, callbackarg);
}

// The chosen entries of a menu's answer; false when the client closed the menu.
template <class Read> bool read_choices(const json_t *answer, const char *member, Read read)
{
    // Zero means that the menu was confirmed. The fallback of 1 makes an answer without the member
    // count as closed.
    if (integer_of(answer, "howclosed", 1) != 0)
        return false;
    const json_t *chosen = json_object_get(answer, member);
    // A missing or malformed list has size 0, which is a confirmed menu with nothing chosen and
    // not a closed one.
    for (size_t i = 0; i < json_array_size(chosen); i++)
        read(json_array_get(chosen, i));
    return true;
}

// Reports -1 to the callback when the menu was closed and 0 when it was confirmed with no choice.
// The ids live in a local vector, so the callback must use or copy them before it returns. Unlike
// fw_list_items(), this does not free the list.
void fw_display_menu(zd_menulist *ml, const char *title, int how, int hint, void *callbackarg,
                     void (*callback)(const int *results, int nresults, void *arg))
{
    json_ptr answer = ask("display_menu", json_pack("{s:o,s:i,s:s,s:i}", "items",
                                                    json_menuitems(*ml), "how", how, "title",
                                                    title ? title : "", "plhint", hint));
    std::vector<int> ids;
    const bool chose = read_choices(answer.get(), "results", [&](const json_t *id) {
        ids.push_back(static_cast<int>(json_integer_value(id)));
    });
    callback(ids.data(), chose ? static_cast<int>(ids.size()) : -1, callbackarg);
}

// Works as fw_display_menu() does, but each pick pairs an object's id with a count; either one
// reads as 0 when the client leaves it out.
void fw_display_objects(zd_objlist *objlist, const char *title, int how, int hint,
                        void *callbackarg,
                        void (*callback)(const zd_objresult *results, int nresults, void *arg))
{
    json_ptr answer = ask("display_objects", json_pack("{s:o,s:i,s:s,s:i}", "items",
                                                       json_objitems(*objlist), "how", how,
                                                       "title", title ? title : "", "plhint",
                                                       hint));
    std::vector<zd_objresult> picks;
    const bool chose = read_choices(answer.get(), "pick_list", [&](const json_t *pick) {
        picks.push_back({integer_of(pick, "id", 0), integer_of(pick, "count", 0)});
    });
    callback(picks.data(), chose ? static_cast<int>(picks.size()) : -1, callbackarg);
}

zd_query_key_result fw_query_key(const char *query, zd_query_key_flags flags,
                                 zd_bool allow_count)
{
    json_ptr answer = ask("query_key", json_pack("{s:s,s:i,s:b}", "query", query, "flags",
                                                 flags, "allow_count", allow_count != 0));
    // An answer without a key counts as Escape, and one without a count gives -1, which sets it
    // apart from an entered 0.
    return {integer_of(answer.get(), "return", '\x1b'), integer_of(answer.get(), "count", -1)};
}

zd_getpos_result fw_getpos(int xorig, int yorig, zd_bool force, const char *goal)
{
    json_ptr answer = ask("getpos", json_pack("{s:s,s:i,s:i,s:i}", "goal", goal ? goal : "",
                                              "force", force, "x", xorig, "y", yorig));
    // Without a usable answer the result is a cancel at the position where the cursor started.
    return {static_cast<zd_client_response>(
                integer_of(answer.get(), "return", ZDCR_CLIENT_CANCEL)),
            static_cast<int16_t>(integer_of(answer.get(), "x", xorig)),
            static_cast<int16_t>(integer_of(answer.get(), "y", yorig))};
}

zd_direction fw_getdir(const char *query, zd_bool restricted)
{
    json_ptr answer = ask("getdir", json_pack("{s:s,s:i}", "query", query, "restricted",
                                              restricted));
    // A missing direction reads as DIR_NONE.
    return static_cast<zd_direction>(integer_of(answer.get(), "return", DIR_NONE));
}

char fw_yn_function(const char *query, const char *resp, char def)
{
    json_ptr answer = ask("yn", json_pack("{s:s,s:s,s:i}", "query", query, "set", resp, "def",
                                          def));
    // The default goes out as a character code and comes back the same way; it is also the result
    // when the answer has no integer.
    return static_cast<char>(integer_of(answer.get(), "return", def));
}

void fw_getlin(const char *query, void *callbackarg,
               void (*callback)(const char *line, void *arg))
{
    json_ptr answer = ask("getline", json_pack("{s:s}", "query", query));
    const char *line = json_string_value(json_object_get(answer.get(), "line"));
    // An answer without a line is passed on as a string holding just Escape, which keeps it
    // distinct from an empty line. The text belongs to answer and is valid only during the
    // callback.
    callback(line ? line : "\x1b", callbackarg);
}

void fw_load_progress(int progress)
{
    // Uses send() and not show(), so the progress does not have to wait for a later message to
    // carry it.
    current_session().client.send("load_progress", json_pack("{s:i}", "progress", progress));
}

// Sent at once for the same reason: a withdrawal that waited for the next question would come too
// late for the prompt it concerns.
void fw_server_cancel() { current_session().client.send("server_cancel", json_object()); }

} // namespace

// The extern declaration in forward.h gives this table external linkage, which a const object at
// namespace scope would otherwise lack.
const zd_window_procs forwarding_procs = {
    .win_pause = fw_pause,
    .win_display_buffer = fw_display_buffer,
    .win_update_status = fw_update_status,
    .win_print_message = fw_print_message,
    .win_request_command = fw_request_command,
    .win_display_menu = fw_display_menu,
    .win_display_objects = fw_display_objects,
    .win_list_items = fw_list_items,
    .win_update_screen = fw_update_screen,
    .win_raw_print = fw_raw_print,
    .win_query_key = fw_query_key,
    .win_getpos = fw_getpos,
    .win_getdir = fw_getdir,
    .win_yn_function = fw_yn_function,
    .win_getlin = fw_getlin,
    .win_delay = fw_delay,
    .win_load_progress = fw_load_progress,
    .win_level_changed = fw_level_changed,
    .win_outrip = fw_outrip,
    .win_server_cancel = fw_server_cancel,
};

void forget_client_copies()
{
    // Clearing the flags is enough: the old copies stay in memory but are not consulted until an
    // update has replaced them.
    forwarded.map_known = forwarded.status_known = false;
    // With -1 the next look at a watched log sets a new starting size and reports no growth.
    forwarded.watched_size = -1;
}
