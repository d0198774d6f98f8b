// The zdnet_ calls: each goes to the local engine while no login is active and to the server
// while one is, returning the failure value of its row when the connection is broken.
#include <cstdlib>
#include <cstring>

#include "common_options.h"
#include "netstate.h"
#include "zandrel.h"
#include "zandrel_client.h"

namespace {

// The option list a failed call returns: only the terminating entry.
zd_option_desc *empty_option_list()
{
    return static_cast<zd_option_desc *>(calloc(1, sizeof(zd_option_desc)));
}

// The integer member "return" of a reply (released here), 0 when it has none.
int reply_return(json_t *reply)
{
    const json_t *value = json_object_get(reply, "return");
    const int result = json_is_integer(value) ? static_cast<int>(json_integer_value(value)) : 0;
    json_decref(reply);
    return result;
}

} // namespace

zd_bool zdnet_exit_game(int exit_type)
{
    xmalloc_cleanup(&net.xm_blocklist);
    if (!net.net_active)
        return zd_exit_game(exit_type);
    if (net.current_game == 0 || net.conn_err)
        return 1;
    remote_call<zd_bool>(1, false, "exit_game");
    net.current_game = 0;
    return 1;
}

zdnet_game *zdnet_list_games(int, int, int *count)
{
    *count = 0;
    return remote_call<zdnet_game *>(nullptr, true, "list_games");
}

int zdnet_play_game(int gid, zd_followmode followmode)
{
    if (!net.net_active)
        return zd_play_game(gid, followmode);
    net.current_game = gid;
    const int status = remote_call<int>(ERR_NETWORK_ERROR, true, "play_game");
    net.current_game = 0;
    return status;
}

int zdnet_create_game(zd_option_desc *)
{
    return remote_call<int>(0, true, "create_game");
}

zd_cmd_desc *zdnet_get_commands(int *count)
{
    if (!net.net_active)
        return zd_get_commands(count);
    return remote_call<zd_cmd_desc *>(nullptr, true, "get_commands");
}

zd_cmd_desc *zdnet_get_object_commands(int *count, char invlet)
{
    if (!net.net_active)
        return zd_get_object_commands(count, invlet);
    return remote_call<zd_cmd_desc *>(nullptr, true, "get_obj_commands");
}

zd_drawing_info *zdnet_get_drawing_info(void)
{
    if (!net.net_active)
        return zd_get_drawing_info();
    return remote_call<zd_drawing_info *>(nullptr, true, "get_drawing_info");
}

zd_option_desc *zdnet_get_options(void)
{
    if (!net.net_active)
        return zd_get_options();
    zd_option_desc *options = remote_call<zd_option_desc *>(nullptr, false, "get_options");
    return options ? options : empty_option_list();
}

zd_bool zdnet_set_option(const char *name, zd_optvalue value)
{
    const zd_bool local = zd_set_option(name, value);
    if (!net.net_active)
        return local;
    if (net.conn_err)
        return 0;
    // Only an option the server knows is sent, encoded by the server's own type for it.
    zd_option_desc *server_options = zdnet_get_options();
    const bool known = server_options && zdlib_find_option(server_options, name);
    zdlib_free_optlist(server_options);
    if (net.conn_err)
        return 0;
    if (!known)
        return local;
    return remote_call<zd_bool>(local, true, "set_option");
}

void zdnet_describe_pos(int x, int y, zd_desc_buf *bufs, int *is_in)
{
    if (!net.net_active) {
        zd_describe_pos(x, y, bufs, is_in);
        return;
    }
    remote_call<bool>(false, true, "describe_pos");
}

zd_roles_info *zdnet_get_roles(void)
{
    if (!net.net_active)
        return zd_get_roles();
    return remote_call<zd_roles_info *>(nullptr, true, "get_roles");
}

char *zdnet_build_plselection_prompt(char *buf, int buflen, int rolenum, int racenum,
                                     int gendnum, int alignnum)
{
    if (!net.net_active)
        return zd_build_plselection_prompt(buf, buflen, rolenum, racenum, gendnum, alignnum);
    return remote_call<char *>(nullptr, true, "get_pl_prompt");
}

const char *zdnet_root_plselection_prompt(char *buf, int buflen, int rolenum, int racenum,
                                          int gendnum, int alignnum)
{
    if (!net.net_active)
        return zd_root_plselection_prompt(buf, buflen, rolenum, racenum, gendnum, alignnum);
    return remote_call<const char *>(nullptr, true, "get_root_pl_prompt");
}

zd_topten_entry *zdnet_get_topten(int *out_len, char *statusbuf, const char *player, int top,
                                  int around, zd_bool own)
{
    if (!net.net_active)
        return zd_get_topten(out_len, statusbuf, player, top, around, own);
    *out_len = 0;
    return remote_call<zd_topten_entry *>(nullptr, true, "get_topten");
}

// The account calls arm no checkpoint and ignore a broken connection: they only ask.
int zdnet_change_email(const char *)
{
    return reply_return(exchange_request("set_email", true));
}

int zdnet_change_password(const char *password)
{
    const int result = reply_return(exchange_request("set_password", true));
    if (result)
        net.saved_password = password;
    return result;
}
