// The login state, the library's start and end, and the exchange step of remote calls.
#include "netstate.h"

#include "standin/transport.h"
#include "zandrel_client.h"

login_state net = {
    .net_active = false, .conn_err = false, .depth = 0, .current_game = 0,
    .error_retry_ok = false, .saved_hostname = {}, .saved_username = {}, .saved_password = {},
    .saved_port = 0, .client_windowprocs = {}, .xm_blocklist = nullptr,
};

zdnet_server_version zdnet_server_ver;

json_t *exchange_request(const char *request, bool free_results)
{
    if (free_results)
        xmalloc_cleanup(&net.xm_blocklist);
    return send_receive_msg(request, json_object());
}

void zdnet_lib_init(const zd_window_procs *winprocs) { net.client_windowprocs = *winprocs; }

void zdnet_lib_exit(void)
{
    xmalloc_cleanup(&net.xm_blocklist);
    if (zdnet_connected())
        zdnet_disconnect();
    net.conn_err = false;
}

int zdnet_active(void) { return net.net_active; }
