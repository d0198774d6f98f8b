// The recording callback table of the network library's tests.
#include "recording_client.h"

#include <cstdlib>
#include <cstring>

// Writes down what the library asks of its client and answers from values the test prepared. The
// callbacks are plain functions without a context of their own, so they all work on the one global
// rec. Each notes its line before it runs a hook or a continuation, so the lines of nested calls
// follow the line of the outer one. recording_procs() empties rec and hands out the table, so
// answers and hooks must be set after it.
recording_client rec;

namespace {

void note(std::string line) { rec.calls.push_back(std::move(line)); }

void run_inside()
{
    if (!rec.inside_callback)
        return;
    // The hook is taken out of rec before it runs, so a callback reached from inside it finds none
    // and does not run it again.
    auto inside = std::move(rec.inside_callback);
    // A moved-from std::function may still hold something, so it is emptied explicitly for the
    // check above.
    rec.inside_callback = nullptr;
    inside();
}

void win_pause(zd_pause_reason reason) { note("pause " + std::to_string(reason)); }

void win_display_buffer(const char *buf, zd_bool trymove)
{
    note("display_buffer " + std::string(buf) + " " + std::to_string(trymove));
}

void win_update_status(zd_player_info *pi)
{
    rec.last_status = *pi;
    note("update_status");
}

void win_print_message(msg_channel msgc, const char *msg)
{
    note("print_message " + std::to_string(msgc) + " " + msg);
    run_inside();
}

void win_request_command(zd_bool debug, zd_bool completed, zd_bool interrupted, void *arg,
                         void (*callback)(const zd_cmd_and_arg *, void *))
{
    // The three flags are joined without blanks: debug 0, completed 1, interrupted 0 gives
    // "request_command 010".
    note("request_command " + std::to_string(debug) + std::to_string(completed) +
         std::to_string(interrupted));
    // Nested calls run here while the request is still unanswered; the continuation comes after
    // them.
    run_inside();
    if (rec.answer_prompts)
        callback(&rec.command, arg);
}

void win_display_menu(zd_menulist *ml, const char *title, int how, int hint, void *arg,
                      void (*callback)(const int *, int, void *))
{
    // A null title becomes "(none)", as a std::string cannot be built from null. An untitled menu
    // with how 1, hint 0 and an item 5 "Apply" is noted as "display_menu (none) 1 0 [5:Apply]".
    std::string line = "display_menu " + std::string(title ? title : "(none)") + " " +
                       std::to_string(how) + " " + std::to_string(hint);
    for (int i = 0; i < ml->icount; i++)
        line += std::string(" [") + std::to_string(ml->items[i].id) + ":" + ml->items[i].caption +
                "]";
    note(line);
    // The count is passed apart from the vector so that -1 can stand for a closed menu. A positive
    // count must not exceed the number of results the test stored.
    if (rec.answer_prompts)
        callback(rec.menu_results.data(), rec.menu_result_count, arg);
}

void win_display_objects(zd_objlist *ol, const char *title, int how, int hint, void *arg,
                         void (*callback)(const zd_objresult *, int, void *))
{
    std::string line = "display_objects " + std::string(title ? title : "(none)") + " " +
                       std::to_string(how) + " " + std::to_string(hint);
    for (int i = 0; i < ol->icount; i++)
        line += std::string(" [") + std::to_string(ol->items[i].id) + ":" + ol->items[i].caption +
                "]";
    note(line);
    // Objects have no count of their own: menu_result_count serves both kinds of prompt.
    if (rec.answer_prompts)
        callback(rec.object_results.data(), rec.menu_result_count, arg);
}

// The line is built before the items are freed, since it reads their captions and weights; a
// dagger of weight 10 with invent 1 gives "list_items 1 [dagger w10]".
void win_list_items(zd_objlist *ol, zd_bool invent)
{
    std::string line = "list_items " + std::to_string(invent);
    for (int i = 0; i < ol->icount; i++)
        line += std::string(" [") + ol->items[i].caption + " w" +
                std::to_string(ol->items[i].weight) + "]";
    note(line);
    free(ol->items); // the client releases this list
}

void win_update_screen(zd_dbuf_entry dbuf[21][79], int ux, int uy)
{
    // The size is taken from rec.last_screen because dbuf, an array parameter, is really a pointer
    // and its sizeof would be that of a pointer.
    memcpy(rec.last_screen, dbuf, sizeof rec.last_screen);
    rec.screen_updates++;
    note("update_screen " + std::to_string(ux) + " " + std::to_string(uy));
}

void win_raw_print(const char *str)
{
    rec.raw_prints.emplace_back(str);
    note(std::string("raw_print ") + str);
    // Unlike inside_callback this hook stays set, so one that causes another raw print is entered
    // again and has to end the recursion itself.
    if (rec.on_raw_print)
        rec.on_raw_print();
}

zd_query_key_result win_query_key(const char *query, zd_query_key_flags flags, zd_bool count)
{
    note("query_key " + std::string(query) + " " + std::to_string(flags) + " " +
         std::to_string(count));
    // Key, position, direction and yn prompts return their answer directly, so answer_prompts has
    // no effect on them.
    return rec.key;
}

zd_getpos_result win_getpos(int x, int y, zd_bool force, const char *goal)
{
    note("getpos " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(force) +
         " " + goal);
    return rec.pos;
}

zd_direction win_getdir(const char *query, zd_bool restricted)
{
    note("getdir " + std::string(query) + " " + std::to_string(restricted));
    return rec.dir;
}

char win_yn_function(const char *query, const char *resp, char def)
{
    note("yn " + std::string(query) + " " + resp + " " + std::string(1, def));
    return rec.yn;
}

void win_getlin(const char *query, void *arg, void (*callback)(const char *, void *))
{
    note("getlin " + std::string(query));
    // The continuation gets rec.line's own buffer, valid while the line is unchanged; a line
    // nobody set arrives as an empty text, not as null.
    if (rec.answer_prompts)
        callback(rec.line.c_str(), arg);
}

void win_delay() { note("delay"); }
void win_load_progress(int progress) { note("load_progress " + std::to_string(progress)); }
void win_level_changed(int dmode) { note("level_changed " + std::to_string(dmode)); }

void win_outrip(zd_menulist *ml, zd_bool tombstone, const char *plname, int gold,
                const char *killbuf, int end_how, int year)
{
    note("outrip " + std::to_string(ml->icount) + " " + std::to_string(tombstone) + " " + plname +
         " " + std::to_string(gold) + " " + killbuf + " " + std::to_string(end_how) + " " +
         std::to_string(year));
    free(ml->items); // the client releases this list
}

void win_server_cancel() { note("server_cancel"); }

} // namespace

zd_window_procs recording_procs()
{
    // Replacing the whole object also resets the hooks and answers, so nothing an earlier test set
    // reaches the next one.
    rec = recording_client{};
    // C++ wants the designators in the order in which zd_window_procs declares its members.
    return zd_window_procs{
        .win_pause = win_pause, .win_display_buffer = win_display_buffer,
        .win_update_status = win_update_status, .win_print_message = win_print_message,
        .win_request_command = win_request_command, .win_display_menu = win_display_menu,
        .win_display_objects = win_display_objects, .win_list_items = win_list_items,
        .win_update_screen = win_update_screen, .win_raw_print = win_raw_print,
        .win_query_key = win_query_key, .win_getpos = win_getpos, .win_getdir = win_getdir,
        .win_yn_function = win_yn_function, .win_getlin = win_getlin, .win_delay = win_delay,
        .win_load_progress = win_load_progress, .win_level_changed = win_level_changed,
        .win_outrip = win_outrip, .win_server_cancel = win_server_cancel};
}
