// The requests of one connection: the login, the game lists, creating, playing, watching and
// replaying games, the engine's queries and the account's settings.
#include "session.h"

#include <optional>

#include <unistd.h>

#include "common_options.h"
#include "encode.h"
#include "forward.h"
#include "json_option.h"
#include "store.h"
#include "zandrel.h"
#include "zandrel_client.h"

namespace {

// How long a logged-in client may stay silent between requests, and how many it may make.
constexpr int idle_wait_ms = 120000;
constexpr int request_limit = 100000;
constexpr int login_wait_ms = 10000;
constexpr int prompt_size = 256;

// Set by serve_connection to its own local session, so it points at something only while that
// function runs. reply goes through it, so it must be set before the first answer is sent.
session *the_session;

// A missing member and one that is no string both read as "". The pointer is borrowed from params,
// so the message must outlive every use of it.
const char *text_of(const json_t *params, const char *name)
{
    const char *text = json_string_value(json_object_get(params, name));
    return text ? text : "";
}

// Jansson yields 0 for a missing member and for one that is no integer, so 0 also stands for "not
// given". A JSON true reads as 0 here too; flags sent as booleans need json_is_true.
int int_of(const json_t *params, const char *name)
{
    return static_cast<int>(json_integer_value(json_object_get(params, name)));
}

// An answer goes out under the name of its request. The reference to value is taken over, so
// callers pass a fresh object and never release it.
void reply(const client_message &msg, json_t *value)
{
    current_session().client.send(msg.name.c_str(), value);
}

// Any name but "register" is treated as a login, so the caller must have ruled out other requests
// first.
int login_result(const client_message &msg)
{
    const std::string user = text_of(msg.value.get(), "username");
    const std::string password = text_of(msg.value.get(), "password");
    if (msg.name == "register")
        return register_account(user, password, text_of(msg.value.get(), "email"));
    return check_login(user, password);
}

// ---- Queries

void answer_set_option(const client_message &msg)
{
    const char *name = text_of(msg.value.get(), "name");
    // option points into this list, so the list has to stay alive until option has been used for
    // the last time.
    zd_option_desc *options = zd_get_options();
    const zd_option_desc *option = zdlib_const_find_option(options, name);
    zd_bool set = false;
    json_t *now = nullptr;
    if (option) {
        // The client's value, read through the option's own description.
        json_ptr description(json_option(option));
        json_object_set(description.get(), "value", json_object_get(msg.value.get(), "value"));
        // "O" adds a reference where "o" would take one over: description keeps its own and
        // releases it at the end of the block.
        json_ptr one(json_pack("[O]", description.get()));
        zd_option_desc *read = read_json_optlist(one.get());
        if (read && read[0].name)
            set = zd_set_option(name, read[0].value);
        zdlib_free_optlist(read);
        // The old list goes, and option with it. Both are fetched again so that the reply shows
        // the value the engine holds after the attempt, whether or not it was accepted.
        zdlib_free_optlist(options);
        options = zd_get_options();
        option = zdlib_const_find_option(options, name);
    }
    // An unknown option leaves set false and is answered with an empty object.
    now = option ? json_option(option) : json_object();
    zdlib_free_optlist(options);
    reply(msg, json_pack("{s:i,s:o}", "return", set, "option", now));
}

void answer_prompt(const client_message &msg, bool root)
{
    char buf[prompt_size] = "";
    const json_t *p = msg.value.get();
    const int role = int_of(p, "role"), race = int_of(p, "race"), gend = int_of(p, "gend"),
              align = int_of(p, "align");
    // The reply uses the returned pointer, not buf, and turns a null into an empty prompt.
    const char *prompt = root ? zd_root_plselection_prompt(buf, sizeof buf, role, race, gend, align)
                              : zd_build_plselection_prompt(buf, sizeof buf, role, race, gend,
                                                            align);
    reply(msg, json_pack("{s:s}", "prompt", prompt ? prompt : ""));
}

void answer_topten(const client_message &msg)
{
    const json_t *p = msg.value.get();
    const char *player = text_of(p, "player");
    char status[prompt_size] = "";
    int count = 0;
    // An empty or missing player name is passed on as null, not as an empty string.
    const zd_topten_entry *entries = zd_get_topten(&count, status, player[0] ? player : nullptr,
                                                   int_of(p, "top"), int_of(p, "around"),
                                                   int_of(p, "own") != 0);
    reply(msg, json_pack("{s:o,s:s}", "toplist", json_topten(entries, entries ? count : 0), "msg",
                         status));
}

void answer_describe_pos(const client_message &msg)
{
    const json_t *p = msg.value.get();
    zd_desc_buf bufs{};
    int in = 0;
    // The engine is given somewhere to store the inside flag only when the client asked with a
    // nonzero "is_in"; otherwise in stays 0 in the reply.
    zd_describe_pos(int_of(p, "x"), int_of(p, "y"), &bufs, int_of(p, "is_in") ? &in : nullptr);
    reply(msg, json_desc_buf(bufs, in));
}

void answer_commands(const client_message &msg, const zd_cmd_desc *cmds, int count)
{
    reply(msg, json_pack("{s:o}", "cmdlist", json_commands(cmds, cmds ? count : 0)));
}

// ---- Requests outside a game

void answer_list_games(const client_message &msg)
{
    const session &s = current_session();
    const bool completed = json_is_true(json_object_get(msg.value.get(), "completed"));
    const bool show_all = json_is_true(json_object_get(msg.value.get(), "show_all"));
    json_t *games = json_array();
    // With show_all false, a game of another owner gives true != false and is skipped. With
    // show_all true, the user's own game gives false != true and is skipped. The two lists
    // therefore never overlap.
    for (const stored_game &g : stored_games()) {
        // Every player's list holds only their own games; the others' are shown to them all.
        if ((g.owner != s.user) != show_all)
            continue;
        const int fd = open_game_file(g.id, false);
        zd_game_info info{};
        zd_log_status status = zd_get_savegame_status(fd, &info);
        if (fd >= 0)
            close(fd);
        // A finished game stays LS_DONE even if its play lock is still held; any other status
        // gives way to the lock.
        if (status != LS_DONE && game_in_play(g.id))
            status = LS_IN_PROGRESS;
        // Without "completed" the list holds every status except LS_DONE, not just the games in
        // progress.
        if ((status == LS_DONE) == completed)
            json_array_append_new(games, json_game_entry(g.id, status, info));
    }
    reply(msg, json_pack("{s:o}", "games", games));
}

// The file is claimed first, then filled by the engine, and only then entered in the index. Since
// stored_games reads the index alone, a half-made game is never listed, and a failure at either
// later step removes the file again.
void answer_create_game(const client_message &msg)
{
    zd_option_desc *options = read_json_optlist(json_object_get(msg.value.get(), "options"));
    int id = 0;
    const int fd = options ? create_game_file(id) : -1;
    int result = ZDCREATE_FAIL;
    if (fd >= 0) {
        result = zd_create_game(fd, options);
        close(fd);
        if (result == ZDCREATE_OK && !keep_game(id, current_session().user))
            result = ZDCREATE_FAIL;
        if (result != ZDCREATE_OK)
            discard_game_file(id);
    }
    zdlib_free_optlist(options);
    // "return" carries two meanings: the new game's number, which starts at 1, or the engine's
    // failure code.
    reply(msg, json_pack("{s:i}", "return", result == ZDCREATE_OK ? id : result));
}

zd_play_status play(int id, zd_followmode mode)
{
    session &s = current_session();
    const std::string owner = game_owner(id);
    // These two modes open the log for writing, so they need ownership and the play lock. The
    // other modes only read, and are open to every user for any game that has an owner.
    const bool plays = mode == FM_PLAY || mode == FM_RECOVERQUIT;
    if (owner.empty() || (plays && owner != s.user))
        return ERR_BAD_ARGS;
    // Stays empty for a watcher. It is declared at function level so that the lock outlasts the
    // engine's work and is released only after the log has been closed.
    std::optional<play_lock> lock;
    if (plays && !lock.emplace(id).held())
        return ERR_IN_PROGRESS;
    s.game_fd = open_game_file(id, plays);
    if (s.game_fd < 0)
        return ERR_BAD_FILE;
    s.followmode = mode;
    forget_client_copies();
    // The whole game runs inside this call, with serve_connection's request loop suspended below
    // it on the stack.
    const zd_play_status status = zd_play_game(s.game_fd, mode);
    close(s.game_fd);
    s.game_fd = -1;
    return status;
}

void answer_play_game(const client_message &msg)
{
    const int id = int_of(msg.value.get(), "gameid");
    const int mode = int_of(msg.value.get(), "followmode");
    // The range is checked before the cast, so no number outside the enum's span reaches play.
    const zd_play_status status = mode >= FM_PLAY && mode <= FM_RECOVERQUIT
                                      ? play(id, static_cast<zd_followmode>(mode))
                                      : ERR_BAD_ARGS;
    if (!current_session().left)
        reply(msg, json_pack("{s:i}", "return", status));
}

void answer_account_change(const client_message &msg)
{
    // The account is the one logged in with; the message has no say in whose record changes.
    const std::string &user = current_session().user;
    const bool changed = msg.name == "set_password"
                             ? set_account_password(user, text_of(msg.value.get(), "password"))
                             : set_account_email(user, text_of(msg.value.get(), "email"));
    reply(msg, json_pack("{s:i}", "return", changed ? 1 : 0));
}

// A request of the top level; false when the connection is to end.
bool answer_request(const client_message &msg)
{
    // Queries come first because they are valid both here and during a game; the names below are
    // tried only when answer_query has sent nothing.
    if (answer_query(msg))
        return true;
    if (msg.name == "exit_game")
        answer_exit_game(msg);
    else if (msg.name == "list_games")
        answer_list_games(msg);
    else if (msg.name == "create_game")
        answer_create_game(msg);
    else if (msg.name == "play_game")
        answer_play_game(msg);
    else if (msg.name == "set_password" || msg.name == "set_email")
        answer_account_change(msg);
    else
        return false;
    return true;
}

} // namespace

session &current_session() { return *the_session; }

// A false result means that no reply was sent, so the caller may still handle msg itself.
bool answer_query(const client_message &msg)
{
    const std::string &name = msg.name;
    int count = 0;
    if (name == "get_drawing_info") {
        const zd_drawing_info *drawing = zd_get_drawing_info();
        reply(msg, drawing ? json_drawing_info(*drawing) : json_object());
    } else if (name == "get_commands") {
        const zd_cmd_desc *cmds = zd_get_commands(&count);
        answer_commands(msg, cmds, count);
    } else if (name == "get_obj_commands") {
        // The letter travels as its character code: 97 asks about the item 'a'.
        const char invlet = static_cast<char>(int_of(msg.value.get(), "invlet"));
        const zd_cmd_desc *cmds = zd_get_object_commands(&count, invlet);
        answer_commands(msg, cmds, count);
    } else if (name == "get_options") {
        zd_option_desc *options = zd_get_options();
        reply(msg, json_pack("{s:o}", "options", json_options(options)));
        zdlib_free_optlist(options);
    } else if (name == "set_option") {
        answer_set_option(msg);
    } else if (name == "describe_pos") {
        answer_describe_pos(msg);
    } else if (name == "get_roles") {
        const zd_roles_info *roles = zd_get_roles();
        reply(msg, roles ? json_roles(*roles) : json_object());
    } else if (name == "get_pl_prompt" || name == "get_root_pl_prompt") {
        answer_prompt(msg, name == "get_root_pl_prompt");
    } else if (name == "get_topten") {
        answer_topten(msg);
    } else {
        return false;
    }
    return true;
}

void answer_exit_game(const client_message &msg)
{
    // Inside a game this does not return: the game's play request is answered instead.
    const zd_bool left = zd_exit_game(int_of(msg.value.get(), "exit_type"));
    reply(msg, json_pack("{s:b}", "return", left != 0));
}

void serve_connection(int fd, const fault_plan &fault)
{
    session s(fd);
    s.fault = fault;
    the_session = &s;
    // The wait applies to each piece of the message, not to the login as a whole. Silence or a
    // closed connection gives an empty name, which the next test turns away.
    const client_message login = s.client.receive(login_wait_ms);
    if (login.name != "auth" && login.name != "register")
        return;
    const int result = login_result(login);
    reply(login, json_pack("{s:i,s:[i,i,i]}", "return", result, "version", 3, 0, 4));
    // The client has been told the result by now, so a refused one learns why before the
    // connection ends. A successful registration goes straight on without a separate login.
    if (result != AUTH_SUCCESS_NEW)
        return;
    // Set only after success, since the ownership checks and account changes rely on this name.
    s.user = text_of(login.value.get(), "username");
    for (int requests = 0; requests < request_limit && !s.left; requests++) {
        const client_message msg = s.client.receive(idle_wait_ms);
        if (msg.name == "shutdown")
            reply(msg, json_object());
        // An unknown request and the empty name left by a timeout or a lost client both end the
        // connection here; s closes the descriptor as it goes out of scope.
        if (msg.name == "shutdown" || !answer_request(msg))
            return;
    }
}
