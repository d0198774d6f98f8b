#pragma once
// The one connection to the game server: logging in, exchanging framed JSON messages while
// running the server's commands, re-establishing a lost connection with the saved login.

#include <jansson.h>

#include "json_util.h"

struct transport_state {
    int sockfd;                 // the connected socket, -1 when there is none
    bool in_connect_disconnect; // a login or the goodbye is being exchanged: no reconnection
    bool playgame_valid;        // a "play_game" exchange waits and may be ended from any depth
    json_unique recent_response; // the play-game reply handed to that exchange
};

extern transport_state transport;

// Thrown to end the waiting "play_game" exchange from a nested one (or after a reconnection),
// which then returns transport.recent_response as its reply.
struct play_game_over {};

// Sends msg (taken over) as the message msgtype and returns the value of the reply of that
// name (the caller owns it), an empty object after an empty message, or null when the
// exchange failed without throwing connection_lost (thrown only inside a remote call).
json_t *send_receive_msg(const char *msgtype, json_t *msg);

// The next complete message: null when the server closed the connection, failed or stayed
// silent for the whole wait; an empty object after a broken or flooding stream.
json_unique receive_json_msg();

// Connects and logs in (or registers); the authresult. The login is saved whatever the result.
int do_connect(const char *host, int port, const char *user, const char *pass, const char *email,
               bool reg_user);

// Logs in again with the saved login: true on success; a failed attempt marks the connection
// broken. When a "play_game" exchange waits it does not return on success but ends that
// exchange with the reply {"return": 3}.
bool restart_connection();

// Closes the socket and marks the connection broken; throws connection_lost when a remote call
// is in progress.
void give_up_connection();

// Closes the socket, if one is open.
void close_socket();
