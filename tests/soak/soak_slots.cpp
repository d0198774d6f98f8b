// The soak client's callback table: each slot passes its call to the current soak client,
// which answers through the bot. Nothing here catches: the engine's unwind out of
// zd_exit_game passes through these frames as through a real client's.

#include <string>
#include <vector>

#include "menulist.h"
#include "soak_client.h"
#include "zandrel.h"

namespace {

// Adapts the engine's window callbacks to soak_client. Output slots hand what they get to the
// current client or drop it, while prompt slots first ask may_ask and go to the bot only if it
// agrees, otherwise giving a fixed refusal. Menus, lines and commands are answered through the
// callback that came with the call, the others by return value. No state is kept here:
// soak_client::current() is looked up on each call, so a client must exist while the engine runs.
constexpr int escape_key = 27;

void soak_pause(zd_pause_reason) {}
void soak_display_buffer(const char *, zd_bool) {}

void soak_update_status(zd_player_info *pi)
{
    if (pi)
        soak_client::current().status(*pi);
}

void soak_print_message(msg_channel msgc, const char *msg)
{
    soak_client::current().message(msgc, msg);
}

void soak_request_command(zd_bool, zd_bool completed, zd_bool interrupted, void *callbackarg,
                          void (*callback)(const zd_cmd_and_arg *, void *))
{
    soak_client::current().request_command(completed, interrupted, callbackarg, callback);
}

// The captions of a list and the ids of its items that can be picked (0 for the others).
template <typename List>
void read_list(const List *list, std::vector<std::string> &captions, std::vector<int> &ids)
{
    // A null list gives two empty vectors. captions[i] and ids[i] must describe the same item, so
    // both are pushed even for an item that can't be picked.
    for (int i = 0; list && i < list->icount; i++) {
        captions.emplace_back(list->items[i].caption);
        ids.push_back(list->items[i].role == MI_NORMAL ? list->items[i].id : 0);
    }
}

void soak_display_menu(zd_menulist *ml, const char *title, int how, int,
                       void *callbackarg, void (*callback)(const int *, int, void *))
{
    std::vector<std::string> captions;
    std::vector<int> ids;
    read_list(ml, captions, ids);
    std::optional<std::vector<int>> picks = soak_client::current().menu(title, captions, ids, how);
    // This tests whether there is an answer, not whether something was picked: an empty vector
    // goes back as count 0, a missing answer as a null pointer and -1.
    if (picks)
        callback(picks->data(), static_cast<int>(picks->size()), callbackarg);
    else
        callback(nullptr, -1, callbackarg);
}

void soak_display_objects(zd_objlist *objlist, const char *title, int how, int,
                          void *callbackarg, void (*callback)(const zd_objresult *, int, void *))
{
    std::vector<std::string> captions;
    std::vector<int> ids;
    read_list(objlist, captions, ids);
    std::optional<std::vector<int>> picks = soak_client::current().menu(title, captions, ids, how);
    if (!picks) {
        callback(nullptr, -1, callbackarg);
        return;
    }
    // This callback takes zd_objresult, so the picked ids are wrapped one by one. The vector is
    // local, and its data is valid only until the callback returns.
    std::vector<zd_objresult> results;
    for (int id : *picks)
        results.push_back({id, -1});
    callback(results.data(), static_cast<int>(results.size()), callbackarg);
}

// The list is freed without being shown to the client. The menu slots above only read theirs and
// free nothing.
void soak_list_items(zd_objlist *objlist, zd_bool)
{
    dealloc_objmenulist(objlist);  // handed over owned
}

// The row length 79 must equal map_cols, or dbuf would not convert to the row pointer that screen
// takes. The compiler does not check the 21 rows, since the outer dimension decays to a pointer.
void soak_update_screen(zd_dbuf_entry dbuf[21][79], int ux, int uy)
{
    soak_client::current().screen(dbuf, ux, uy);
}

void soak_raw_print(const char *str) { soak_client::current().raw_print(str); }

// On a refusal the bot is not called at all, and the prompt gets the Escape key as its answer.
zd_query_key_result soak_query_key(const char *query, zd_query_key_flags flags,
                                   zd_bool allow_count)
{
    soak_client &client = soak_client::current();
    if (!client.may_ask("a key", query))
        return {escape_key, -1};
    return client.player().key(query, flags, allow_count);
}

// A refusal hands back the starting position along with the cancel code. The casts are there
// because braces reject an implicit narrowing from int. The bot also gets the client's present
// view of the map to choose from.
zd_getpos_result soak_getpos(int xorig, int yorig, zd_bool, const char *goal)
{
    soak_client &client = soak_client::current();
    if (!client.may_ask("a position", goal))
        return {ZDCR_CLIENT_CANCEL, static_cast<int16_t>(xorig), static_cast<int16_t>(yorig)};
    return client.player().position(xorig, yorig, client.view());
}

zd_direction soak_getdir(const char *query, zd_bool)
{
    soak_client &client = soak_client::current();
    if (!client.may_ask("a direction", query))
        return DIR_NONE;
    return client.player().direction();
}

// A refused question is answered with the engine's own default, not with Escape as for a key or a
// line.
char soak_yn_function(const char *query, const char *resp, char def)
{
    soak_client &client = soak_client::current();
    if (!client.may_ask("an answer", query))
        return def;
    return client.player().yes_no(query, resp, def);
}

void soak_getlin(const char *query, void *callbackarg, void (*callback)(const char *, void *))
{
    soak_client &client = soak_client::current();
    // Starts as a string of one Escape character, which stands if may_ask refuses. The callback
    // runs once on either path, and its text lives only as long as this local.
    std::string answer(1, static_cast<char>(escape_key));
    if (client.may_ask("a line", query))
        answer = client.player().line(query);
    callback(answer.c_str(), callbackarg);
}

void soak_delay() {}
void soak_load_progress(int) {}
void soak_level_changed(int) {}

void soak_outrip(zd_menulist *ml, zd_bool, const char *, int, const char *, int, int)
{
    dealloc_menulist(ml);  // handed over owned
}

void soak_server_cancel() {}

// Designated initialisers must follow the order in which zd_window_procs declares its members. A
// slot left out here would compile and stay empty.
constexpr zd_window_procs soak_procs = {
    .win_pause = soak_pause,
    .win_display_buffer = soak_display_buffer,
    .win_update_status = soak_update_status,
    .win_print_message = soak_print_message,
    .win_request_command = soak_request_command,
    .win_display_menu = soak_display_menu,
    .win_display_objects = soak_display_objects,
    .win_list_items = soak_list_items,
    .win_update_screen = soak_update_screen,
    .win_raw_print = soak_raw_print,
    .win_query_key = soak_query_key,
    .win_getpos = soak_getpos,
    .win_getdir = soak_getdir,
    .win_yn_function = soak_yn_function,
    .win_getlin = soak_getlin,
    .win_delay = soak_delay,
    .win_load_progress = soak_load_progress,
    .win_level_changed = soak_level_changed,
    .win_outrip = soak_outrip,
    .win_server_cancel = soak_server_cancel,
};

}  // namespace

// Defined in this file because soak_procs and its functions are local to it. The table is static,
// so the reference stays valid for the whole run.
const zd_window_procs &soak_client::procs() { return soak_procs; }
