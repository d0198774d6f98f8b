// Stand-in for the connection and message transport: no connection can be made, so no
// login is ever active and every call takes its local branch.
#include "standin/transport.h"

#include "netstate.h"
#include "zandrel_client.h"

json_t *send_receive_msg(const char *, json_t *request)
{
    json_decref(request);
    return nullptr;
}

int zdnet_connect(const char *host, int port, const char *user, const char *pass,
                  const char *, int)
{
    net.saved_hostname = host ? host : "";
    net.saved_port = port;
    net.saved_username = user ? user : "";
    net.saved_password = pass ? pass : "";
    return NO_CONNECTION;
}

void zdnet_disconnect(void)
{
    net.net_active = false;
    net.conn_err = false;
    zdnet_server_ver = {};
}

int zdnet_connected(void) { return 0; }
int zdnet_get_socket_fd(void) { return -1; }
void zdnet_check_socket_fd(void) {}
