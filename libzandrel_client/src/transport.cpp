// Framing and the exchange loop: requests go out as bare compact JSON objects, messages come
// back NUL-terminated; server commands that arrive while a request waits run and are answered
// under their own names until the reply named after the request comes.
#include "transport.h"

#include "netcmd.h"
#include "netstate.h"
#include "plat.h"

#include <cstring>
#include <string>

#include <unistd.h>

transport_state transport = {
    .sockfd = -1, .in_connect_disconnect = false, .playgame_valid = false,
    .recent_response = nullptr,
};

namespace {

constexpr int receive_wait_ms = 10000;
constexpr int exchange_retries = 3;
constexpr size_t receive_buffer_size = 16 * 1024 * 1024;
constexpr size_t max_key_length = 255;

// Messages are parsed where they lie; a partial message at the tail moves to the front only
// when the space behind it runs out, so a steady stream never loses complete messages.
struct receive_buffer {
    char data[receive_buffer_size];
    size_t start; // first byte not yet parsed
    size_t end;   // end of the data received so far

    void discard() { start = end = 0; }
};

receive_buffer unread_messages;

bool send_message(const std::string &key, json_t *value)
{
    json_unique framed(json_object());
    if (!framed || json_object_set(framed.get(), key.c_str(), value) != 0)
        return false;
    std::unique_ptr<char, decltype(&free)> text(json_dumps(framed.get(), JSON_COMPACT), free);
    return text && transport.sockfd != -1 &&
           plat_send_all(transport.sockfd, text.get(), strlen(text.get()));
}

// The first member of msg besides "display", taken out of it; false when there is none.
bool first_member(json_t *msg, std::string &key, json_unique &value)
{
    void *iter = json_object_iter(msg);
    if (!iter)
        return false;
    key.assign(json_object_iter_key(iter), strnlen(json_object_iter_key(iter), max_key_length));
    value.reset(json_incref(json_object_iter_value(iter)));
    if (json_object_size(msg) > 1)
        print_error("Too many JSON objects in response data.");
    return true;
}

void run_display_member(json_t *msg)
{
    json_t *display = json_object_get(msg, "display");
    if (!display)
        return;
    json_unique list(json_incref(display));
    json_object_del(msg, "display");
    if (json_is_array(list.get()))
        handle_display_list(list.get());
    else
        print_error("New display list doesn't have the right data type.");
}

// The progress report, when it has its shape, goes to the client.
void show_load_progress(json_t *value)
{
    json_int_t progress = 0;
    if (json_unpack(value, "{s:I!}", "progress", &progress) == 0 &&
        net.client_windowprocs.win_load_progress)
        net.client_windowprocs.win_load_progress(static_cast<int>(progress));
}

// One request's exchange; see send_receive_msg.
class exchange {
public:
    exchange(const char *msgtype, json_unique msg)
        : msgtype_(msgtype), send_key_(msgtype), msg_(std::move(msg))
    {
    }
    ~exchange()
    {
        // The checkpoint goes with the exchange that armed it, however that exchange ends.
        if (armed_)
            transport.playgame_valid = false;
    }
    exchange(const exchange &) = delete;
    exchange &operator=(const exchange &) = delete;

    json_t *run()
    {
        try {
            return converse();
        } catch (const play_game_over &) {
            if (!armed_)
                throw;
            return transport.recent_response.release();
        }
    }

private:
    enum class outcome { reply, resend, receive, retry, give_up };

    json_t *converse()
    {
        for (;;) {
            json_unique reply;
            outcome next = send_message(send_key_, msg_.get()) ? receive(reply) : outcome::retry;
            if (next == outcome::reply)
                return reply.release();
            if (next == outcome::give_up || (next == outcome::retry && !retry()))
                break;
        }
        msg_.reset();
        give_up_connection();
        return nullptr;
    }

    // Sends the current message again on a new connection, a limited number of times.
    bool retry() { return retries_-- > 0 && restart_connection(); }

    // Reads messages until the reply comes (reply), a command's answer is to be sent
    // (resend) or the exchange failed (retry, or give_up when retrying is not allowed).
    outcome receive(json_unique &reply)
    {
        for (;;) {
            json_unique msg = receive_json_msg();
            if (!msg)
                return outcome::retry;
            run_display_member(msg.get());
            std::string key;
            json_unique value;
            if (!first_member(msg.get(), key, value)) {
                print_error("Empty return object.");
                reply.reset(json_object());
                return outcome::reply;
            }
            msg.reset();
            if (key == "server_cancel") {
                if (net.client_windowprocs.win_server_cancel)
                    net.client_windowprocs.win_server_cancel();
                continue;
            }
            if (key == "load_progress") {
                show_load_progress(value.get());
                continue;
            }
            outcome next = answer(key, std::move(value), reply);
            if (next != outcome::receive)
                return next;
        }
    }

    outcome answer(const std::string &key, json_unique value, json_unique &reply)
    {
        transport.recent_response.reset(json_incref(value.get()));
        if (send_key_ == "play_game" && !armed_) {
            armed_ = true;
            transport.playgame_valid = true;
        }
        if (key == "play_game" && transport.playgame_valid && !armed_)
            throw play_game_over{};
        if (key == msgtype_) {
            transport.recent_response.reset();
            reply = std::move(value);
            return outcome::reply;
        }
        json_unique command_answer = handle_netcmd(key.c_str(), msgtype_, value.release());
        if (command_answer) {
            msg_ = std::move(command_answer);
            send_key_ = key;
            return outcome::resend;
        }
        // A command that only shows something has no answer by design: wait on.
        if (netcmd_shows_only(key.c_str()))
            return outcome::receive;
        // A command that needed an answer and got none: only the server's error command
        // allows another attempt.
        return net.error_retry_ok ? outcome::retry : outcome::give_up;
    }

    const char *msgtype_;
    std::string send_key_;
    json_unique msg_;
    int retries_ = exchange_retries;
    bool armed_ = false;
};

// Parses the text before the first NUL of the buffer, if there is one. False with msg empty
// when more data is needed.
bool parse_buffered(json_unique &msg)
{
    receive_buffer &buf = unread_messages;
    for (;;) {
        char *begin = buf.data + buf.start;
        auto *nul = static_cast<char *>(memchr(begin, '\0', buf.end - buf.start));
        if (!nul)
            return false;
        json_error_t error;
        json_unique parsed(json_loadb(begin, static_cast<size_t>(nul - begin),
                                      JSON_REJECT_DUPLICATES, &error));
        buf.start = static_cast<size_t>(nul - buf.data) + 1;
        if (buf.start == buf.end)
            buf.discard();
        if (json_is_object(parsed.get())) {
            msg = std::move(parsed);
            return true;
        }
        if (!parsed && error.position <= 0) {
            buf.discard();
            print_error("Broken response received from server");
            msg.reset(json_object());
            return true;
        }
        // Text that is not a message is dropped quietly; the next one may be good.
    }
}

} // namespace

json_unique receive_json_msg()
{
    receive_buffer &buf = unread_messages;
    for (;;) {
        json_unique msg;
        if (parse_buffered(msg))
            return msg;
        if (buf.end == receive_buffer_size && buf.start > 0) {
            memmove(buf.data, buf.data + buf.start, buf.end - buf.start);
            buf.end -= buf.start;
            buf.start = 0;
        }
        if (buf.end == receive_buffer_size) {
            buf.discard();
            print_error("The server is sending messages too quickly.");
            return json_unique(json_object());
        }
        int fd = transport.sockfd;
        if (fd == -1 || plat_wait_readable({&fd, 1}, receive_wait_ms) <= 0) {
            buf.discard();
            return nullptr;
        }
        ssize_t got = plat_read_some(fd, buf.data + buf.end, receive_buffer_size - buf.end);
        if (got <= 0) {
            buf.discard();
            return nullptr;
        }
        buf.end += static_cast<size_t>(got);
    }
}

json_t *send_receive_msg(const char *msgtype, json_t *msg)
{
    json_unique owned(msg);
    if (net.conn_err && net.depth > 0)
        throw connection_lost{};
    if ((transport.sockfd == -1 || plat_peer_gone(transport.sockfd)) && !restart_connection()) {
        // A login that could not be re-established ends the request as a failed exchange does.
        if (net.conn_err)
            give_up_connection();
        return nullptr;
    }
    if (!owned)
        return nullptr;
    exchange ex(msgtype, std::move(owned));
    return ex.run();
}

void close_socket()
{
    if (transport.sockfd != -1)
        close(transport.sockfd);
    transport.sockfd = -1;
    // What the old connection left unread must never be read as the next one's.
    unread_messages.discard();
}

void give_up_connection()
{
    close_socket();
    net.conn_err = true;
    transport.playgame_valid = false;
    if (net.depth > 0)
        throw connection_lost{};
}
