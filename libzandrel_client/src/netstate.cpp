// The login state, the library's start and end, and the exchange step of remote calls.
#include "netstate.h"

#include "transport.h"
#include "zandrel_client.h"

#include <cstdarg>
#include <cstdio>

login_state net = {
    .net_active = false, .conn_err = false, .reconnecting = false, .depth = 0, .current_game = 0,
    .error_retry_ok = false, .saved_hostname = {}, .saved_username = {}, .saved_password = {},
    .saved_port = 0, .client_windowprocs = {}, .xm_blocklist = nullptr,
};

zdnet_server_version zdnet_server_ver;

void print_error(const char *msg)
{
    if (net.client_windowprocs.win_raw_print)
        net.client_windowprocs.win_raw_print(msg);
}

void print_errorf(const char *format, ...)
{
    char line[256];
    va_list args;
    va_start(args, format);
    vsnprintf(line, sizeof line, format, args);
    va_end(args);
    print_error(line);
}

json_unique exchange_request(const char *request, json_t *args, bool free_results)
{
    if (free_results)
        xmalloc_cleanup(&net.xm_blocklist);
    return json_unique(send_receive_msg(request, args));
}

void zdnet_lib_init(const zd_window_procs *winprocs) { net.client_windowprocs = *winprocs; }

void zdnet_lib_exit(void)
{
    xmalloc_cleanup(&net.xm_blocklist);
    // A broken login ends too, or the local branches would stay switched off.
    if (zdnet_connected() || net.net_active)
        zdnet_disconnect();
    net.conn_err = false;
}

int zdnet_active(void) { return net.net_active; }
