#pragma once
// One client's connection: the client's messages come as compact JSON objects of one member
// each, with nothing between them; the server's go out as JSON texts each ended by a NUL.
// Display-only commands wait to ride on the next message as its "display" list.

#include <memory>
#include <string>

#include <jansson.h>

struct json_releaser {
    void operator()(json_t *value) const { json_decref(value); }
};
using json_ptr = std::unique_ptr<json_t, json_releaser>;

struct client_message {
    std::string name; // empty: the connection ended, went quiet or sent no message
    json_ptr value;
};

class wire {
public:
    explicit wire(int fd) : fd_(fd) {}
    ~wire() { close(); }
    wire(const wire &) = delete;
    wire &operator=(const wire &) = delete;

    // The next message, waiting at most quiet_ms for each piece of it.
    client_message receive(int quiet_ms);
    // Whether a message or the end of the connection arrives within timeout_ms.
    bool readable(int timeout_ms) const;
    // Queues {command: params} (taken over) for the display list of the next message.
    void display(const char *command, json_t *params);
    // Sends {name: value} (taken over) with the waiting display list.
    void send(const char *name, json_t *value);
    // Sends bytes as they are.
    void send_raw(const std::string &bytes);
    void close();
    bool open() const { return fd_ >= 0; }

private:
    bool parse_pending(client_message &msg);

    int fd_;
    std::string pending_;
    json_ptr display_;
};
