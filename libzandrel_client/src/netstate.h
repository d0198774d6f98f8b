#pragma once
// The login state of the network library and the pattern every remote call follows: fail at
// once on a broken connection, arm the checkpoint in the outermost call only, free the last
// call's results, exchange the request and decode its reply.

#include <string>

#include <jansson.h>

#include "json_util.h"
#include "xmalloc.h"
#include "zandrel_types.h"

struct login_state {
    bool net_active;     // logged in: every call goes to the server
    bool conn_err;       // the connection is broken: remote calls fail at once
    bool reconnecting;   // the connection is being re-established: remote calls fail at once
    int depth;           // remote calls in progress; the outermost holds the checkpoint
    int current_game;    // the server's game while zdnet_play_game waits, else 0
    bool error_retry_ok; // set by the server's error command
    // The last login, for re-establishing a lost connection; the password only in memory.
    // Kept whole: a long password cut short would make every automatic re-login fail.
    std::string saved_hostname, saved_username, saved_password;
    int saved_port;
    zd_window_procs client_windowprocs;
    xmalloc_block *xm_blocklist; // what remote calls returned, freed by the next one
};

extern login_state net;

// Thrown where the exchange gives up on the connection, at any depth; only the outermost
// remote call catches it and returns its failure value.
struct connection_lost {};

// Every message of the library goes to the client's raw-print slot.
void print_error(const char *msg);
void print_errorf(const char *format, ...) __attribute__((format(printf, 1, 2)));

// Holds a flag raised for the life of the scope, however the scope ends.
class raised_flag {
public:
    explicit raised_flag(bool &flag) : flag_(flag) { flag_ = true; }
    ~raised_flag() { flag_ = false; }
    raised_flag(const raised_flag &) = delete;
    raised_flag &operator=(const raised_flag &) = delete;

private:
    bool &flag_;
};

// Counts a remote call in progress for as long as it lives, however the call ends.
class remote_depth {
public:
    remote_depth() : outermost_(net.depth++ == 0) {}
    ~remote_depth() { net.depth--; }
    remote_depth(const remote_depth &) = delete;
    remote_depth &operator=(const remote_depth &) = delete;
    bool outermost() const { return outermost_; }

private:
    bool outermost_;
};

// The exchange of one request (its arguments taken over): the reply's value, or null when
// the exchange failed without giving up the connection. Frees the last results first when
// free_results is set.
json_unique exchange_request(const char *request, json_t *args, bool free_results);

// The remote branch of a call: exchanges the request and hands the reply (null when there
// was none) to decode, which shows the call's error text itself when the reply has the wrong
// shape. Returns failure at once while the connection is broken or being re-established (a
// call from a callback that shows the re-establishment's messages), and when it fails.
template <class T, class Decode>
T remote_call(T failure, bool free_results, const char *request, json_t *args, Decode decode)
{
    if (net.conn_err || net.reconnecting) {
        json_decref(args);
        return failure;
    }
    remote_depth depth;
    if (!depth.outermost()) {
        json_unique reply = exchange_request(request, args, free_results);
        return decode(reply.get());
    }
    try {
        json_unique reply = exchange_request(request, args, free_results);
        return decode(reply.get());
    } catch (const connection_lost &) {
        return failure;
    }
}
