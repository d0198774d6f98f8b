// The scripted loopback server of the network library's tests.
#include "test_server.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Plays the server's side of a connection with one script on one thread. accept() puts a
// connection in conn_, receive() collects its bytes in pending_ until a whole JSON value parses,
// and send() writes a text with its NUL. Waits for the client are bounded, so a client that stays
// away fails the test instead of hanging it. The members have no lock; finish() joins the thread,
// after which what the script recorded is settled.
constexpr int quiet_limit_ms = 15000;

// A closed or broken connection counts as readable too, and the read that follows tells which it
// is. An interrupted poll starts over with the full timeout.
bool wait_readable(int fd, int timeout_ms)
{
    pollfd p = {.fd = fd, .events = POLLIN, .revents = 0};
    int ready;
    do
        ready = poll(&p, 1, timeout_ms);
    while (ready < 0 && errno == EINTR);
    return ready > 0;
}

} // namespace

json_ref js(const char *text)
{
    std::string json(text);
    // Every single quote is replaced, so a text cannot contain an apostrophe: {'a': 1} is parsed
    // as {"a": 1}.
    for (char &c : json)
        if (c == '\'')
            c = '"';
    json_error_t error;
    json_ref parsed(json_loads(json.c_str(), JSON_DECODE_ANY, &error));
    if (!parsed)
        ADD_FAILURE() << "bad test JSON " << json << ": " << error.text;
    return parsed;
}

test_server::test_server(bool ipv6, int port)
{
    listener_ = socket(ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int on = 1;
    // Lets a fixed port be bound again while connections of an earlier run linger in TIME_WAIT.
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_storage address{};
    socklen_t length;
    if (ipv6) {
        auto *v6 = reinterpret_cast<sockaddr_in6 *>(&address);
        v6->sin6_family = AF_INET6;
        v6->sin6_addr = in6addr_loopback;
        v6->sin6_port = htons(static_cast<uint16_t>(port));
        length = sizeof *v6;
    } else {
        auto *v4 = reinterpret_cast<sockaddr_in *>(&address);
        v4->sin_family = AF_INET;
        v4->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        v4->sin_port = htons(static_cast<uint16_t>(port));
        length = sizeof *v4;
    }
    // getsockname() reads back the port the system chose when port was 0. From listen() on the
    // system queues connections, so a client may connect before the script reaches accept(). On
    // failure listener_ is -1 and port_ stays 0.
    if (bind(listener_, reinterpret_cast<sockaddr *>(&address), length) != 0 ||
        listen(listener_, 4) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        close(listener_);
        listener_ = -1;
        return;
    }
    port_ = ntohs(ipv6 ? reinterpret_cast<sockaddr_in6 *>(&address)->sin6_port
                       : reinterpret_cast<sockaddr_in *>(&address)->sin_port);
}

test_server::~test_server()
{
    // The script uses this object and its listener, so its thread must end before anything is
    // closed.
    finish();
    if (listener_ >= 0)
        close(listener_);
}

void test_server::run(std::function<void(test_server &)> script)
{
    // Assigning to a thread that is still joinable ends the program, so finish() has to come
    // between two scripts. Whatever the script captured by reference must live until then.
    thread_ = std::thread([this, script = std::move(script)] { script(*this); });
}

void test_server::finish()
{
    // The join comes before drop() because the script may still be using conn_. A second call
    // finds nothing left to do; names_ and connections_ are kept and add up over several scripts.
    if (thread_.joinable())
        thread_.join();
    drop();
    for (int fd : silent_)
        close(fd);
    silent_.clear();
}

bool test_server::accept(bool keep_current)
{
    // Parking the socket in silent_ leaves it open, so the client meets silence rather than a
    // close. Its unread bytes are cleared so that they do not mix with the next connection's.
    if (keep_current && conn_ >= 0) {
        silent_.push_back(conn_);
        conn_ = -1;
        pending_.clear();
    }
    drop();
    // After a silent connection the client comes back only once its own wait has run out, so this
    // limit must be longer than that wait.
    if (!wait_readable(listener_, quiet_limit_ms)) {
        ADD_FAILURE() << "the client did not connect";
        return false;
    }
    conn_ = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (conn_ >= 0)
        connections_++;
    return conn_ >= 0;
}

bool test_server::incoming(int timeout_ms) { return wait_readable(listener_, timeout_ms); }

json_ref test_server::receive(std::string &name)
{
    name.clear();
    for (;;) {
        size_t start = pending_.find_first_not_of(" \t\r\n");
        if (start != std::string::npos) {
            json_error_t error;
            // Without the end check the parser stops after the first value, even when more
            // follows. An incomplete value fails to parse and the loop reads on; malformed text
            // looks the same and ends with the close or the time limit.
            json_ref msg(json_loadb(pending_.data() + start, pending_.size() - start,
                                    JSON_DISABLE_EOF_CHECK | JSON_REJECT_DUPLICATES, &error));
            if (msg) {
                // On success position is the number of bytes parsed: one leading newline and the 7
                // bytes of {"a":1} remove 8 bytes, and a following message stays.
                pending_.erase(0, start + static_cast<size_t>(error.position));
                void *iter = json_object_iter(msg.get());
                if (!iter || json_object_size(msg.get()) != 1) {
                    ADD_FAILURE() << "a client message must have one member";
                    return nullptr;
                }
                name = json_object_iter_key(iter);
                names_.push_back(name);
                // The iterator's value is borrowed from msg, which is released on return, so it
                // needs a reference of its own.
                return json_ref(json_incref(json_object_iter_value(iter)));
            }
        }
        if (conn_ < 0 || !wait_readable(conn_, quiet_limit_ms))
            return nullptr;
        char chunk[65536];
        ssize_t got = read(conn_, chunk, sizeof chunk);
        if (got <= 0)
            return nullptr;
        pending_.append(chunk, static_cast<size_t>(got));
    }
}

json_ref test_server::expect(const char *name)
{
    std::string got;
    json_ref value = receive(got);
    // A closed connection leaves got empty, so it fails here as well as a wrong name does.
    EXPECT_EQ(got, name) << "the client sent another message than expected";
    return got == name ? std::move(value) : nullptr;
}

void test_server::login(int result)
{
    if (!expect("auth"))
        return;
    json_ref reply(json_pack("{s:{s:i,s:[i,i,i]}}", "auth", "return", result, "version", 4, 3, 2));
    send(reply);
}

void test_server::send(const json_ref &msg)
{
    char *text = json_dumps(msg.get(), JSON_COMPACT);
    std::string bytes(text ? text : "");
    free(text);
    bytes.push_back('\0');
    send_raw(bytes);
}

void test_server::send_raw(const std::string &bytes)
{
    size_t done = 0;
    while (conn_ >= 0 && done < bytes.size()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error; otherwise SIGPIPE would
        // end the test program. The loop goes on after partial writes.
        ssize_t sent = ::send(conn_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return;
        done += static_cast<size_t>(sent);
    }
}

void test_server::drop()
{
    if (conn_ >= 0)
        close(conn_);
    conn_ = -1;
    pending_.clear();
}

void test_server::refuse()
{
    if (listener_ >= 0)
        close(listener_);
    listener_ = -1;
}

bool test_server::client_closes(int timeout_ms)
{
    if (conn_ < 0 || !wait_readable(conn_, timeout_ms))
        return false;
    // The byte is only peeked at and stays for receive(). Data from the client makes the result
    // false at once, so true means that it closed without sending anything more.
    char byte;
    return recv(conn_, &byte, 1, MSG_PEEK) == 0;
}
