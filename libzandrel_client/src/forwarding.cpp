// The zdnet_ calls: each goes to the local engine while no login is active and to the server
// while one is, returning the failure value of its row when the connection is broken.
#include "common_options.h"
#include "json_option.h"
#include "netstate.h"
#include "replies.h"
#include "zandrel.h"
#include "zandrel_client.h"

#include <cstdlib>

namespace {

// The option list a failed call returns: only the terminating entry.
zd_option_desc *empty_option_list()
{
    return static_cast<zd_option_desc *>(calloc(1, sizeof(zd_option_desc)));
}

// Shared by the two prompt calls below, so that both send the four numbers under the same names.
json_t *character_args(int role, int race, int gend, int align)
{
    return json_pack("{s:i,s:i,s:i,s:i}", "role", role, "race", race, "gend", gend, "align",
                     align);
}

// The "return" of a "set_option" reply, or fallback when it has none.
zd_bool read_set_option_reply(json_t *reply, zd_bool fallback)
{
    int result;
    json_t *option;
    // The "!" demands that the reply hold these two keys and no others. The option is only
    // borrowed from the reply, so nothing is released here.
    if (json_unpack(reply, "{s:i,s:o!}", "return", &result, "option", &option) == 0)
        return static_cast<zd_bool>(result);
    print_error("Bad response in zdnet_set_option");
    const json_t *value = json_object_get(reply, "return");
    // A reply of the wrong shape still counts if its "return" is an integer: with "return" 1 and
    // no "option" the message is printed and the result is 1, while an empty object gives the
    // fallback.
    return json_is_integer(value) ? static_cast<zd_bool>(json_integer_value(value)) : fallback;
}

} // namespace

zd_bool zdnet_exit_game(int exit_type)
{
    // Comes before the branches, so the cleanup happens for a local game, a remote one and a
    // broken connection alike.
    xmalloc_cleanup(&net.xm_blocklist);
    if (!net.net_active)
        return zd_exit_game(exit_type);
    // zdnet_play_game sets current_game around its request. With no game running there, or with
    // the connection broken, nothing is sent and the exit counts as done.
    if (net.current_game == 0 || net.conn_err)
        return 1;
    const zd_bool result = remote_call<zd_bool>(1, false, "exit_game",
                                                json_pack("{s:i}", "exit_type", exit_type),
                                                read_exit_reply);
    // Cleared at once, so that a second exit call returns 1 without another request.
    net.current_game = 0;
    return result;
}

// Has no local branch: the request goes to remote_call even without a login. The count is zeroed
// first, so a call that gets no reply leaves a null list with a count of 0.
zdnet_game *zdnet_list_games(int done, int show_all, int *count)
{
    *count = 0;
    json_t *args = json_pack("{s:i,s:b,s:b}", "limit", 0, "completed", done != 0, "show_all",
                             show_all != 0);
    return remote_call<zdnet_game *>(nullptr, true, "list_games", args,
                                     [count](json_t *reply) { return read_games_reply(reply, count); });
}

int zdnet_play_game(int gid, zd_followmode followmode)
{
    // A login lost mid-game leaves the server's game id with the caller; it names no local
    // game log, so it goes to the engine only once no login is left at all.
    if (!net.net_active && !net.conn_err)
        return zd_play_game(gid, followmode);
    // Must be set before the request, because zdnet_exit_game sends nothing while it is 0.
    net.current_game = gid;
    json_t *args = json_pack("{s:i,s:i}", "gameid", gid, "followmode", followmode);
    const int status = remote_call<int>(ERR_NETWORK_ERROR, true, "play_game", args, read_play_reply);
    // Cleared whatever status came back, the network error included, so that a later exit call
    // does not refer to this game.
    net.current_game = 0;
    return status;
}

int zdnet_create_game(zd_option_desc *opts)
{
    // A null opts gives an empty array; otherwise the list ends at the entry whose name is null.
    // The "s:o" format below takes over the reference to the array, so it is not released here.
    json_t *options = json_array();
    for (const zd_option_desc *option = opts; option && option->name; option++)
        json_array_append_new(options, json_option(option));
    // No reply at all is a failed connection, not a refused game.
    return remote_call<int>(0, true, "create_game", json_pack("{s:o}", "options", options),
                            [](json_t *reply) {
                                // The reader is run on a null reply as well, but its result is
                                // then replaced by 0, the same value remote_call is given for
                                // failure.
                                const int result = read_create_reply(reply);
                                return reply ? result : 0;
                            });
}

zd_cmd_desc *zdnet_get_commands(int *count)
{
    if (!net.net_active)
        return zd_get_commands(count);
    *count = 0;
    return remote_call<zd_cmd_desc *>(nullptr, true, "get_commands", json_object(),
                                      [count](json_t *reply) {
                                          return read_cmdlist_reply(reply, count,
                                                                    "zdnet_get_commands");
                                      });
}

zd_cmd_desc *zdnet_get_object_commands(int *count, char invlet)
{
    if (!net.net_active)
        return zd_get_object_commands(count, invlet);
    *count = 0;
    // The letter travels as its character code: 'a' is sent as 97.
    return remote_call<zd_cmd_desc *>(nullptr, true, "get_obj_commands",
                                      json_pack("{s:i}", "invlet", invlet),
                                      [count](json_t *reply) {
                                          return read_cmdlist_reply(reply, count,
                                                                    "zdnet_get_object_commands");
                                      });
}

// A failed remote call gives nullptr here, unlike zdnet_get_options, which puts an empty list in
// its place.
zd_drawing_info *zdnet_get_drawing_info(void)
{
    if (!net.net_active)
        return zd_get_drawing_info();
    return remote_call<zd_drawing_info *>(nullptr, true, "get_drawing_info", json_object(),
                                          read_drawing_reply);
}

zd_option_desc *zdnet_get_options(void)
{
    if (!net.net_active)
        return zd_get_options();
    zd_option_desc *options = remote_call<zd_option_desc *>(nullptr, false, "get_options",
                                                            json_object(), read_options_reply);
    // Lets zdnet_set_option search and free the result of a failed call in the same way as a real
    // list.
    return options ? options : empty_option_list();
}

// Sets the option locally in every case and also sends it to the server while a login is active.
// The local result is the answer without a login, for an option the server does not list and for a
// reply without an integer "return". A broken connection gives 0, although the local setting
// stands.
zd_bool zdnet_set_option(const char *name, zd_optvalue value)
{
    const zd_bool local = zd_set_option(name, value);
    if (!net.net_active)
        return local;
    if (net.conn_err)
        return 0;
    // Only an option the server knows is sent, encoded by the server's own type for it.
    zd_option_desc *server_options = zdnet_get_options();
    const zd_option_desc *server_option = zdlib_find_option(server_options, name);
    // server_option points into server_options, so the value has to be encoded before the list is
    // freed.
    json_t *encoded = server_option ? json_option_value(server_option, value) : nullptr;
    zdlib_free_optlist(server_options);
    // Fetching the options can itself break the connection and then yields an empty list. Without
    // this second test that would pass for an option unknown to the server and return the local
    // result. json_decref accepts a null value.
    if (net.conn_err) {
        json_decref(encoded);
        return 0;
    }
    if (!encoded)
        return local;
    // The "s:o" format takes over the reference to encoded, so it must not be released after this
    // line.
    json_t *args = json_pack("{s:s,s:o}", "name", name, "value", encoded);
    return remote_call<zd_bool>(0, true, "set_option", args, [local](json_t *reply) {
        return read_set_option_reply(reply, local);
    });
}

void zdnet_describe_pos(int x, int y, zd_desc_buf *bufs, int *is_in)
{
    if (!net.net_active) {
        zd_describe_pos(x, y, bufs, is_in);
        return;
    }
    // A null is_in is allowed: the server is told by 1 or 0 whether the caller asked for it.
    json_t *args = json_pack("{s:i,s:i,s:i}", "x", x, "y", y, "is_in", is_in ? 1 : 0);
    // The function returns nothing; the bool only gives remote_call a result type and is dropped.
    remote_call<bool>(false, true, "describe_pos", args, [bufs, is_in](json_t *reply) {
        read_describe_reply(reply, bufs, is_in);
        return true;
    });
}

zd_roles_info *zdnet_get_roles(void)
{
    if (!net.net_active)
        return zd_get_roles();
    // The reader needs nothing beyond the reply and is passed as it is; the calls with output
    // parameters wrap theirs in a lambda.
    return remote_call<zd_roles_info *>(nullptr, true, "get_roles", json_object(),
                                        read_roles_reply);
}

char *zdnet_build_plselection_prompt(char *buf, int buflen, int rolenum, int racenum,
                                     int gendnum, int alignnum)
{
    if (!net.net_active)
        return zd_build_plselection_prompt(buf, buflen, rolenum, racenum, gendnum, alignnum);
    // Only the four choices are sent; buf and buflen stay on this side for the reader. On a broken
    // connection the result is nullptr, not buf, so callers must go by the returned pointer.
    return remote_call<char *>(nullptr, true, "get_pl_prompt",
                               character_args(rolenum, racenum, gendnum, alignnum),
                               [buf, buflen](json_t *reply) {
                                   return read_prompt_reply(reply, buf, buflen,
                                                            "zdnet_build_plselection_prompt");
                               });
}

const char *zdnet_root_plselection_prompt(char *buf, int buflen, int rolenum, int racenum,
                                          int gendnum, int alignnum)
{
    if (!net.net_active)
        return zd_root_plselection_prompt(buf, buflen, rolenum, racenum, gendnum, alignnum);
    // Differs from the prompt call above only in the request's name, the name given to the reader
    // and the const result.
    return remote_call<const char *>(nullptr, true, "get_root_pl_prompt",
                                     character_args(rolenum, racenum, gendnum, alignnum),
                                     [buf, buflen](json_t *reply) {
                                         return read_prompt_reply(reply, buf, buflen,
                                                                  "zdnet_root_plselection_prompt");
                                     });
}

zd_topten_entry *zdnet_get_topten(int *out_len, char *statusbuf, const char *player, int top,
                                  int around, zd_bool own)
{
    if (!net.net_active)
        return zd_get_topten(out_len, statusbuf, player, top, around, own);
    *out_len = 0;
    // The "s" format of json_pack rejects a null string, so a null player is sent as an empty one.
    json_t *args = json_pack("{s:s,s:i,s:i,s:i}", "player", player ? player : "", "top", top,
                             "around", around, "own", own ? 1 : 0);
    return remote_call<zd_topten_entry *>(nullptr, true, "get_topten", args,
                                          [out_len, statusbuf](json_t *reply) {
                                              return read_topten_reply(reply, out_len, statusbuf);
                                          });
}

// The account calls arm no checkpoint and ignore a broken connection: they only ask.
int zdnet_change_email(const char *email)
{
    // There is no test for an active login and no local branch. The json_unique owns the reply and
    // only lends it to the reader.
    json_unique reply =
        exchange_request("set_email", json_pack("{s:s}", "email", email ? email : ""), true);
    return read_return_reply(reply.get());
}

int zdnet_change_password(const char *password)
{
    json_unique reply = exchange_request(
        "set_password", json_pack("{s:s}", "password", password ? password : ""), true);
    const int result = read_return_reply(reply.get());
    // restart_connection logs in again with the saved password, so an accepted change must replace
    // it; after a refused one the old password still holds.
    if (result)
        net.saved_password = password;
    return result;
}
