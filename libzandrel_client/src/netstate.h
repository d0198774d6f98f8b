#pragma once
// The login state of the network library and the pattern every remote call follows: fail at
// once on a broken connection, arm the checkpoint in the outermost call only, free the last
// call's results, exchange the request.

#include <string>

#include <jansson.h>

#include "xmalloc.h"
#include "zandrel_types.h"

struct login_state {
    bool net_active;     // logged in: every call goes to the server
    bool conn_err;       // the connection is broken: remote calls fail at once
    int depth;           // remote calls in progress; the outermost holds the checkpoint
    int current_game;    // the server's game while zdnet_play_game waits, else 0
    bool error_retry_ok; // set by the server's error command
    // The last login, for re-establishing a lost connection; the password only in memory.
    std::string saved_hostname, saved_username, saved_password;
    int saved_port;
    zd_window_procs client_windowprocs;
    xmalloc_block *xm_blocklist; // what remote calls returned, freed by the next one
};

extern login_state net;

// Thrown where the exchange gives up on the connection, at any depth; only the outermost
// remote call catches it and returns its failure value.
struct connection_lost {};

// Runs the remote branch of a call: the exchange of the named request, whose reply the
// request layer decodes. Returns failure while the connection is broken or when it fails.
template <class T> T remote_call(T failure, bool free_results, const char *request);

// The exchange proper; null when it failed without giving up the connection.
json_t *exchange_request(const char *request, bool free_results);

template <class T> T remote_call(T failure, bool free_results, const char *request)
{
    if (net.conn_err)
        return failure;
    const bool outermost = net.depth++ == 0;
    json_t *reply = nullptr;
    if (!outermost) {
        reply = exchange_request(request, free_results);
    } else {
        try {
            reply = exchange_request(request, free_results);
        } catch (const connection_lost &) {
            net.depth = 0;
            return failure;
        }
    }
    net.depth--;
    // No reply shape is decoded yet, so every reply counts as malformed.
    json_decref(reply);
    return failure;
}
