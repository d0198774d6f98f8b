#pragma once
// A scripted game server on the loopback interface for the network library's tests. A test
// gives it a script that runs on its own thread while the test makes zdnet_ calls: the script
// accepts connections, expects the client's messages by name and sends replies, commands or
// any bytes at all. Every message the client sent is recorded.

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <jansson.h>

struct json_free {
    void operator()(json_t *value) const { json_decref(value); }
};
using json_ref = std::unique_ptr<json_t, json_free>;

// Parses JSON text made of single quotes for readability ('a' is "a"); the test fails on bad
// text.
json_ref js(const char *text);

class test_server {
public:
    // Listens on 127.0.0.1 (or ::1) at port, 0 for any free port.
    explicit test_server(bool ipv6 = false, int port = 0);
    ~test_server();
    test_server(const test_server &) = delete;
    test_server &operator=(const test_server &) = delete;

    bool listening() const { return listener_ >= 0; }
    int port() const { return port_; }

    // Runs script on the server thread; finish() waits for it and closes the connection.
    void run(std::function<void(test_server &)> script);
    void finish();

    // ---- For scripts
    // Waits for the next connection. The current one, if any, is closed first, or with
    // keep_current left open and silent until finish().
    bool accept(bool keep_current = false);
    // Whether a connection waits to be accepted within timeout_ms (no failure when none).
    bool incoming(int timeout_ms);
    // The next message of the client: its one member's name into name, its value returned;
    // null (and name empty) when the client closed the connection or went quiet for 15 s.
    json_ref receive(std::string &name);
    // The value of the next message, which must be named name.
    json_ref expect(const char *name);
    // Expects a login ("auth") and answers it with result and a version.
    void login(int result = 3);
    // Sends the message followed by a NUL.
    void send(const json_ref &msg);
    void send(const char *text) { send(js(text)); }
    void send(const std::string &text) { send(js(text.c_str())); }
    // Sends bytes as they are.
    void send_raw(const std::string &bytes);
    // Closes the connection.
    void drop();
    // Stops listening: every later attempt to connect is refused.
    void refuse();
    // Whether the client closes the connection within timeout_ms.
    bool client_closes(int timeout_ms);
    // Every message name the client sent, in order.
    std::vector<std::string> received_names() const { return names_; }
    // Connections accepted so far.
    int connections() const { return connections_; }

private:
    int listener_ = -1;
    int conn_ = -1;
    int port_ = 0;
    int connections_ = 0;
    std::vector<int> silent_;
    std::string pending_;
    std::vector<std::string> names_;
    std::thread thread_;
};
