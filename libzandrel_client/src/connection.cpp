// Connecting and logging in, re-establishing a lost connection with the saved login, ending
// the connection, and data that arrives while no request is in progress.
#include "transport.h"

#include "netstate.h"
#include "plat.h"
#include "zandrel_client.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int default_port = 53440;
constexpr int connect_message_size = 120;
constexpr int shown_message_size = 256;

void show_cut(const char *format, const char *text)
{
    char line[shown_message_size];
    snprintf(line, sizeof line, format, text);
    print_error(line);
}

int open_connection(const char *host, int port)
{
    char v6_message[connect_message_size];
    char v4_message[connect_message_size];
    int fd = connect_server(host, port, 0, v6_message, sizeof v6_message);
    if (fd != -1)
        return fd;
    fd = connect_server(host, port, 1, v4_message, sizeof v4_message);
    if (fd != -1)
        return fd;
    if (v6_message[0])
        show_cut("IPv6: %s", v6_message);
    if (v4_message[0])
        show_cut("IPv4: %s", v4_message);
    if (!v6_message[0] && !v4_message[0])
        show_cut("No address for \"%s\" found!", host);
    return -1;
}

json_t *login_request(const char *user, const char *pass, const char *email, bool reg_user)
{
    json_t *request = json_pack("{s:s,s:s}", "username", user, "password", pass);
    if (request && reg_user && email && email[0])
        json_object_set_new(request, "email", json_string(email));
    return request;
}

void read_server_version(const json_t *reply)
{
    const json_t *version = json_object_get(reply, "version");
    if (!json_is_array(version) || json_array_size(version) <= 2)
        return;
    int numbers[3];
    for (size_t i = 0; i < 3; i++) {
        const json_t *number = json_array_get(version, i);
        if (!json_is_integer(number))
            return;
        numbers[i] = static_cast<int>(json_integer_value(number));
    }
    zdnet_server_ver = {.major = numbers[0], .minor = numbers[1], .patchlevel = numbers[2]};
}

void end_login(int result)
{
    if (result == AUTH_SUCCESS_NEW) {
        net.conn_err = false;
        net.net_active = true;
        return;
    }
    close_socket();
    net.net_active = false;
}

} // namespace

int do_connect(const char *host, int port, const char *user, const char *pass, const char *email,
               bool reg_user)
{
    // The login is kept before anything can fail: a re-establishment that ends up here
    // passes its own saved strings in.
    const std::string saved_host = host, saved_user = user, saved_pass = pass;
    // The old connection ends whether or not the new one can be made.
    close_socket();
    int fd = open_connection(host, port);
    if (fd == -1) {
        net.net_active = false;
        return NO_CONNECTION;
    }
    transport.sockfd = fd;
    json_unique reply;
    {
        raised_flag no_reconnection(transport.in_connect_disconnect);
        reply.reset(send_receive_msg(reg_user ? "register" : "auth",
                                     login_request(user, pass, email, reg_user)));
    }
    const json_t *result = json_object_get(reply.get(), "return");
    if (!json_is_integer(result)) {
        end_login(NO_CONNECTION);
        return NO_CONNECTION;
    }
    read_server_version(reply.get());
    net.saved_hostname = saved_host;
    net.saved_username = saved_user;
    net.saved_password = saved_pass;
    net.saved_port = port;
    const int auth = static_cast<int>(json_integer_value(result));
    end_login(auth);
    return auth;
}

bool restart_connection()
{
    close_socket();
    // Without a login there is nothing to re-establish.
    if (transport.in_connect_disconnect || net.saved_hostname.empty())
        return false;
    // The client may answer a message shown on the way with a remote call of its own (a box
    // whose key wait meets a hang-up): it fails at once rather than reconnect again inside.
    raised_flag under_way(net.reconnecting);
    const std::string host = net.saved_hostname, user = net.saved_username,
                      pass = net.saved_password;
    if (do_connect(host.c_str(), net.saved_port, user.c_str(), pass.c_str(), nullptr, false) !=
        AUTH_SUCCESS_NEW) {
        // The login is lost for good. Marked broken, the calls fail at once and never turn
        // local: a server's game id in the caller's hands names no local game log.
        net.conn_err = true;
        return false;
    }
    if (!transport.playgame_valid)
        return true;
    transport.recent_response.reset(json_pack("{s:i}", "return", RESTART_PLAY));
    throw play_game_over{};
}

int zdnet_connect(const char *host, int port, const char *user, const char *pass,
                  const char *email, int reg_user)
{
    return do_connect(host ? host : "", port ? port : default_port, user ? user : "",
                      pass ? pass : "", email, reg_user != 0);
}

void zdnet_disconnect(void)
{
    if (transport.sockfd != -1) {
        raised_flag no_reconnection(transport.in_connect_disconnect);
        try {
            json_decref(send_receive_msg("shutdown", json_object()));
        } catch (const connection_lost &) {
            // The goodbye failed; the connection ends here all the same.
        }
    }
    close_socket();
    net.conn_err = false;
    net.net_active = false;
    zdnet_server_ver = {};
}

int zdnet_connected(void) { return transport.sockfd != -1; }

int zdnet_get_socket_fd(void) { return transport.sockfd; }

void zdnet_check_socket_fd(void)
{
    if (transport.sockfd == -1)
        return;
    json_unique msg = receive_json_msg();
    if (!msg) {
        if (!restart_connection())
            give_up_connection();
        return;
    }
    void *first = json_object_iter(msg.get());
    if (first && strcmp(json_object_iter_key(first), "server_cancel") == 0) {
        if (net.client_windowprocs.win_server_cancel)
            net.client_windowprocs.win_server_cancel();
        return;
    }
    print_error("Server sent a JSON object out of sequence");
    if (net.depth > 0) {
        transport.playgame_valid = false;
        throw connection_lost{};
    }
}
