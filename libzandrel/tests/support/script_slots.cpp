// The scripted client's callback table: each slot records its call on the current client and
// answers from that client's script. Nothing here catches: the engine's unwind out of a
// nested zd_exit_game passes through these frames as through a real client's.

#include <string>

#include "menulist.h"
#include "script_client.h"
#include "zandrel.h"

namespace {

// Turns each engine callback into a record on the current client and, where a reply is due, an
// answer popped from that client's script, with a fixed fallback once the queue of that kind is
// empty. The record comes first, so a call is logged even when answering it leaves the game. A
// client must exist before the engine calls in, as script_client::current aborts without one. The
// table at the end binds the functions to the engine's slots.
constexpr int escape_key = 27;

void record(slot which, std::string text = {}, std::vector<int> values = {},
            std::vector<std::string> items = {})
{
    script_client::current().record({which, std::move(text), std::move(values), std::move(items)});
}

// The captions of a menu or object list.
template <typename List>
std::vector<std::string> captions_of(const List *list)
{
    std::vector<std::string> captions;
    // A null list gives no captions. The strings are copies, so a record stays readable after its
    // list is freed.
    for (int i = 0; list && i < list->icount; i++)
        captions.emplace_back(list->items[i].caption);
    return captions;
}

void script_pause(zd_pause_reason reason) { record(slot::pause, {}, {reason}); }

void script_display_buffer(const char *buf, zd_bool trymove)
{
    record(slot::display_buffer, buf ? buf : "", {trymove});
}

void script_update_status(zd_player_info *pi)
{
    record(slot::update_status, pi ? pi->plname : "", {pi ? pi->hp : 0, pi ? pi->moves : 0});
}

void script_print_message(msg_channel msgc, const char *msg)
{
    record(slot::print_message, msg ? msg : "", {msgc});
}

void script_request_command(zd_bool debug, zd_bool completed, zd_bool interrupted,
                            void *callbackarg,
                            void (*callback)(const zd_cmd_and_arg *, void *))
{
    record(slot::request_command, {}, {debug, completed, interrupted});
    script_client &client = script_client::current();
    // Asked before the queue is touched, so a repeat uses up no scripted command.
    if (client.take_repeat(completed, interrupted)) {
        zd_cmd_and_arg repeat{};
        repeat.cmd = "repeat";
        callback(&repeat, callbackarg);
        return;
    }
    for (;;) {
        std::optional<script_client::command_step> step = client.next_command();
        if (step && step->action) {
            // The step has already left the queue, so if the action starts a nested engine call
            // that asks for commands, that call goes on with the steps after this one and does not
            // run the action again.
            step->action();
            continue;
        }
        if (step) {
            // The pointer refers to a step local to this pass of the loop, so it is good only
            // until the callback returns.
            step->cmd.cmd = step->name.c_str();
            callback(&step->cmd, callbackarg);
            return;
        }
        zd_exit_game(client.exit_type());
        // Outside a running game the exit returns: answer with nothing.
        zd_cmd_and_arg none{};
        none.cmd = "";
        callback(&none, callbackarg);
        return;
    }
}

void script_display_menu(zd_menulist *ml, const char *title, int how, int hint,
                         void *callbackarg, void (*callback)(const int *, int, void *))
{
    record(slot::display_menu, title ? title : "", {how, hint}, captions_of(ml));
    std::optional<std::vector<int>> ids = script_client::current().next_menu();
    // An empty scripted list and a spent queue are different answers: menu({}) reports a count of
    // 0, while no script reports null with -1, which cancels.
    if (ids)
        callback(ids->data(), static_cast<int>(ids->size()), callbackarg);
    else
        callback(nullptr, -1, callbackarg);
}

void script_display_objects(zd_objlist *objlist, const char *title, int how, int hint,
                            void *callbackarg,
                            void (*callback)(const zd_objresult *, int, void *))
{
    record(slot::display_objects, title ? title : "", {how, hint}, captions_of(objlist));
    std::optional<std::vector<zd_objresult>> picks = script_client::current().next_objects();
    if (picks)
        callback(picks->data(), static_cast<int>(picks->size()), callbackarg);
    else
        callback(nullptr, -1, callbackarg);
}

void script_list_items(zd_objlist *objlist, zd_bool invent)
{
    record(slot::list_items, {}, {invent}, captions_of(objlist));
    dealloc_objmenulist(objlist);  // handed over owned
}

void script_update_screen(zd_dbuf_entry[21][79], int ux, int uy)
{
    record(slot::update_screen, {}, {ux, uy});
}

void script_raw_print(const char *str) { record(slot::raw_print, str ? str : ""); }

zd_query_key_result script_query_key(const char *query, zd_query_key_flags flags,
                                     zd_bool allow_count)
{
    record(slot::query_key, query ? query : "", {flags, allow_count});
    // With no scripted key the answer is escape with a count of -1, the count key() also uses by
    // default.
    return script_client::current().next_key().value_or(zd_query_key_result{escape_key, -1});
}

zd_getpos_result script_getpos(int xorig, int yorig, zd_bool force, const char *goal)
{
    record(slot::getpos, goal ? goal : "", {xorig, yorig, force});
    // The cancelled answer carries the starting position back. The casts are needed because brace
    // initialisation refuses to narrow an int to 16 bits.
    return script_client::current().next_position().value_or(
        zd_getpos_result{ZDCR_CLIENT_CANCEL, static_cast<int16_t>(xorig),
                         static_cast<int16_t>(yorig)});
}

zd_direction script_getdir(const char *query, zd_bool restricted)
{
    record(slot::getdir, query ? query : "", {restricted});
    return script_client::current().next_direction().value_or(DIR_NONE);
}

char script_yn_function(const char *query, const char *resp, char def)
{
    // resp goes into items, so texts_of(slot::yn_function) gives just the queries. Without a
    // scripted answer the engine's own default is returned.
    record(slot::yn_function, query ? query : "", {def}, {resp ? resp : ""});
    return script_client::current().next_yes_no().value_or(def);
}

void script_getlin(const char *query, void *callbackarg, void (*callback)(const char *, void *))
{
    record(slot::getlin, query ? query : "");
    // A spent queue answers with a one-character string holding escape. The string is a local that
    // lives through the callback, so the pointer must not be kept beyond it.
    std::string answer = script_client::current().next_line().value_or(std::string(1, escape_key));
    callback(answer.c_str(), callbackarg);
}

void script_delay() { record(slot::delay); }

void script_load_progress(int progress) { record(slot::load_progress, {}, {progress}); }

void script_level_changed(int dmode) { record(slot::level_changed, {}, {dmode}); }

void script_outrip(zd_menulist *ml, zd_bool tombstone, const char *plname, int gold,
                   const char *killbuf, int end_how, int year)
{
    // The values stand in the order tombstone, gold, end_how, year; plname is the one argument a
    // record leaves out.
    record(slot::outrip, killbuf ? killbuf : "", {tombstone, gold, end_how, year},
           captions_of(ml));
    (void)plname;
    dealloc_menulist(ml);  // handed over owned
}

void script_server_cancel() { record(slot::server_cancel); }

// Designated initialisers must follow the order in which zd_window_procs declares its members, so
// a new slot has to go in at its matching place.
constexpr zd_window_procs script_procs = {
    .win_pause = script_pause,
    .win_display_buffer = script_display_buffer,
    .win_update_status = script_update_status,
    .win_print_message = script_print_message,
    .win_request_command = script_request_command,
    .win_display_menu = script_display_menu,
    .win_display_objects = script_display_objects,
    .win_list_items = script_list_items,
    .win_update_screen = script_update_screen,
    .win_raw_print = script_raw_print,
    .win_query_key = script_query_key,
    .win_getpos = script_getpos,
    .win_getdir = script_getdir,
    .win_yn_function = script_yn_function,
    .win_getlin = script_getlin,
    .win_delay = script_delay,
    .win_load_progress = script_load_progress,
    .win_level_changed = script_level_changed,
    .win_outrip = script_outrip,
    .win_server_cancel = script_server_cancel,
};

}  // namespace

// One constant table serves all clients. The client a call reaches is looked up when the call is
// made, so a nested client needs no table of its own.
const zd_window_procs &script_client::procs() { return script_procs; }
