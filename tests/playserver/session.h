#pragma once
// One client's visit, from its login to the end of its connection. Each connection is served
// by a process of its own, which holds the engine and one session.

#include <string>

#include "wire.h"
#include "zandrel_types.h"

// A fault that the server shows once, at a command request of a game, for the fault tests.
enum class fault_kind { none, close, garbage, stall, sequence };

struct fault_plan {
    fault_kind kind = fault_kind::none;
    int at_request = 0;   // which command request of a connection's games it replaces
    std::string flag;     // created by the one connection that shows the fault
};

struct session {
    wire client;
    std::string user;
    fault_plan fault;
    int game_fd = -1;            // the log of the game played or watched, else -1
    zd_followmode followmode = FM_PLAY;
    bool left = false;           // the client left during a game: the connection is over
    int command_requests = 0;

    explicit session(int fd) : client(fd) {}
};

// The session of this process.
session &current_session();

// Serves the connection on fd until it ends.
void serve_connection(int fd, const fault_plan &fault);

// Answers a query that may come at any time, also while the engine waits for an answer.
// False when msg is no such query.
bool answer_query(const client_message &msg);
// Answers a request to leave the game; inside a game it does not return.
void answer_exit_game(const client_message &msg);
