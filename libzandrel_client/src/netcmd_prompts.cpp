// The server's questions to the player: the next command, keys, positions, directions,
// yes/no answers and lines of text. Each answers under the command's own name; none can be
// answered from a display list, where nobody waits for the answer.
#include "json_util.h"
#include "netcmd_handlers.h"
#include "netstate.h"

namespace {

// Guards the prompts that must hand back a value: true tells the caller to stop before it unpacks
// anything or opens the prompt. cmd_request_command does without it, because it can show the
// client through a null argument that no answer is wanted.
bool unexpected(int display_only, const char *name)
{
    if (display_only)
        print_errorf("%s called when a return value was not expected.", name);
    return display_only != 0;
}

// The parts of a command's argument that its type bits say are present.
json_t *json_cmd_arg(const zd_cmd_arg &arg)
{
    // The bits are tested independently, so an argument with none of them set becomes an empty
    // object, and one with both ARG_DIR and ARG_POS carries d, x and y. The caller owns the new
    // object.
    json_t *json = json_object();
    if (arg.argtype & ARG_DIR)
        json_object_set_new(json, "d", json_integer(arg.dir));
    if (arg.argtype & ARG_POS) {
        json_object_set_new(json, "x", json_integer(arg.pos.x));
        json_object_set_new(json, "y", json_integer(arg.pos.y));
    }
    if (arg.argtype & ARG_OBJ)
        json_object_set_new(json, "invlet", json_integer(arg.invlet));
    // json_string fails on a null pointer, and the key would then be missing from the object; an
    // empty text keeps it there.
    if (arg.argtype & ARG_STR)
        json_object_set_new(json, "str", json_string(arg.str ? arg.str : ""));
    if (arg.argtype & ARG_SPELL)
        json_object_set_new(json, "spelllet", json_integer(arg.spelllet));
    if (arg.argtype & ARG_LIMIT)
        json_object_set_new(json, "limit", json_integer(arg.limit));
    return json;
}

// Callback for win_request_command. arg is the pointer that cmd_request_command passed along, null
// for a display list, in which case the chosen command is dropped. The command is turned into JSON
// at once, so cmd need not outlive this call.
void cmd_request_command_inner(const zd_cmd_and_arg *cmd, void *arg)
{
    auto *answer = static_cast<json_unique *>(arg);
    if (!answer)
        return;
    // The o format takes over the reference that json_cmd_arg returns, so nothing has to be
    // released here.
    answer->reset(json_pack("{s:s,s:o}", "command", cmd->cmd ? cmd->cmd : "", "arg",
                            json_cmd_arg(cmd->arg)));
}

void cmd_getline_inner(const char *line, void *arg)
{
    // No null test is needed: cmd_getline refuses display lists first and then passes the address
    // of its own answer.
    auto *answer = static_cast<json_unique *>(arg);
    answer->reset(json_pack("{s:s}", "line", line ? line : ""));
}

bool valid_query_flags(int flags)
{
    // Tested as a plain int, before the cast to the enum. The range relies on these two being the
    // lowest and highest accepted enumerators, so one added outside them is refused until a bound
    // moves.
    return flags >= NQKF_INVENTORY_ITEM && flags <= NQKF_LETTER_REASSIGNMENT;
}

} // namespace

json_t *cmd_request_command(json_t *params, int display_only)
{
    // The b format of json_unpack stores an int, hence these types and the casts to zd_bool in the
    // call.
    int debug, completed, interrupted;
    if (json_unpack(params, "{s:b,s:b,s:b}", "debug", &debug, "completed", &completed,
                    "interrupted", &interrupted) != 0) {
        print_error("Incorrect parameter type in cmd_request_command");
        return nullptr;
    }
    // Stays null, and so gives a null result, when the slot is unset or the client never calls
    // back. It lives on this stack frame, so the callback has to run before win_request_command
    // returns.
    json_unique answer;
    if (client_procs().win_request_command)
        client_procs().win_request_command(static_cast<zd_bool>(debug),
                                           static_cast<zd_bool>(completed),
                                           static_cast<zd_bool>(interrupted),
                                           display_only ? nullptr : &answer,
                                           cmd_request_command_inner);
    return answer.release();
}

json_t *cmd_query_key(json_t *params, int display_only)
{
    if (unexpected(display_only, "cmd_query_key"))
        return nullptr;
    const char *query;
    int flags, allow_count;
    // The flags are examined only once the unpack has succeeded, since they are unset before that.
    // The ! refuses a message with further keys.
    if (json_unpack(params, "{s:s,s:i,s:b!}", "query", &query, "flags", &flags, "allow_count",
                    &allow_count) != 0 ||
        !valid_query_flags(flags)) {
        print_error("Incorrect parameter type in cmd_query_key");
        return nullptr;
    }
    if (!client_procs().win_query_key)
        return nullptr;
    zd_query_key_result result = client_procs().win_query_key(
        query, static_cast<zd_query_key_flags>(flags), static_cast<zd_bool>(allow_count));
    return json_pack("{s:i,s:i}", "return", result.key, "count", result.count);
}

json_t *cmd_getpos(json_t *params, int display_only)
{
    if (unexpected(display_only, "cmd_getpos"))
        return nullptr;
    const char *goal;
    int force, x, y;
    if (json_unpack(params, "{s:s,s:i,s:i,s:i!}", "goal", &goal, "force", &force, "x", &x, "y",
                    &y) != 0) {
        print_error("Incorrect parameter type in cmd_getpos");
        return nullptr;
    }
    if (!client_procs().win_getpos)
        return nullptr;
    // The client takes the position first and the goal last, another order than in the message.
    // Its answer reuses the keys x and y for the chosen position, with howclosed under return.
    zd_getpos_result result =
        client_procs().win_getpos(x, y, static_cast<zd_bool>(force), goal);
    return json_pack("{s:i,s:i,s:i}", "return", result.howclosed, "x", result.x, "y", result.y);
}

json_t *cmd_getdir(json_t *params, int display_only)
{
    if (unexpected(display_only, "cmd_getdir"))
        return nullptr;
    const char *query;
    int restricted;
    if (json_unpack(params, "{s:s,s:i!}", "query", &query, "restricted", &restricted) != 0) {
        print_error("Incorrect parameter type in cmd_getdir");
        return nullptr;
    }
    if (!client_procs().win_getdir)
        return nullptr;
    zd_direction dir = client_procs().win_getdir(query, static_cast<zd_bool>(restricted));
    return json_pack("{s:i}", "return", dir);
}

json_t *cmd_yn_function(json_t *params, int display_only)
{
    if (unexpected(display_only, "cmd_yn_function"))
        return nullptr;
    const char *query, *set;
    int def;
    if (json_unpack(params, "{s:s,s:s,s:i!}", "query", &query, "set", &set, "def", &def) != 0) {
        print_error("Incorrect parameter type in cmd_yn_function");
        return nullptr;
    }
    if (!client_procs().win_yn_function)
        return nullptr;
    char answer = client_procs().win_yn_function(query, set, static_cast<char>(def));
    // Where char is signed, a byte such as 0xE9 is -23; going through unsigned char sends 233
    // instead.
    return json_pack("{s:i}", "return", static_cast<unsigned char>(answer));
}

json_t *cmd_getline(json_t *params, int display_only)
{
    if (unexpected(display_only, "cmd_getline"))
        return nullptr;
    const char *query;
    if (json_unpack(params, "{s:s!}", "query", &query) != 0) {
        print_error("Incorrect parameter type in cmd_getline");
        return nullptr;
    }
    json_unique answer;
    if (client_procs().win_getlin)
        client_procs().win_getlin(query, &answer, cmd_getline_inner);
    return answer.release();
}
