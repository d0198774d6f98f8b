// Framing of the remote-play protocol, seen from the server's side.
#include "wire.h"

#include "plat.h"

#include <cstdlib>

#include <poll.h>
#include <unistd.h>

namespace {

// A client that sends this much without completing a message is sending no message.
constexpr size_t longest_message = 1 << 20;

bool wait_readable(int fd, int timeout_ms)
{
    pollfd p = {.fd = fd, .events = POLLIN, .revents = 0};
    return plat_poll(&p, 1, timeout_ms) > 0;
}

} // namespace

bool wire::parse_pending(client_message &msg)
{
    const size_t start = pending_.find_first_not_of(" \t\r\n");
    if (start == std::string::npos)
        return false;
    json_error_t error;
    json_ptr parsed(json_loadb(pending_.data() + start, pending_.size() - start,
                               JSON_DISABLE_EOF_CHECK | JSON_REJECT_DUPLICATES, &error));
    if (!parsed)
        return false; // not complete yet, or broken: the caller reads on or gives up
    pending_.erase(0, start + static_cast<size_t>(error.position));
    void *member = json_object_iter(parsed.get());
    if (member && json_object_size(parsed.get()) == 1) {
        msg.name = json_object_iter_key(member);
        msg.value.reset(json_incref(json_object_iter_value(member)));
    }
    return true;
}

client_message wire::receive(int quiet_ms)
{
    client_message msg;
    while (fd_ >= 0) {
        if (parse_pending(msg) || pending_.size() > longest_message)
            return msg;
        if (!wait_readable(fd_, quiet_ms))
            return msg;
        char chunk[65536];
        const ssize_t got = plat_read_some(fd_, chunk, sizeof chunk);
        if (got <= 0)
            return msg;
        pending_.append(chunk, static_cast<size_t>(got));
    }
    return msg;
}

bool wire::readable(int timeout_ms) const
{
    return fd_ < 0 || !pending_.empty() || wait_readable(fd_, timeout_ms);
}

void wire::display(const char *command, json_t *params)
{
    if (!display_)
        display_.reset(json_array());
    json_array_append_new(display_.get(), json_pack("{s:o}", command, params));
}

void wire::send(const char *name, json_t *value)
{
    json_ptr msg(json_pack("{s:o}", name, value));
    if (display_)
        json_object_set_new(msg.get(), "display", display_.release());
    char *text = json_dumps(msg.get(), JSON_COMPACT);
    if (!text)
        return;
    std::string bytes(text);
    free(text);
    bytes.push_back('\0');
    send_raw(bytes);
}

void wire::send_raw(const std::string &bytes)
{
    // A client that has gone is found at the next receive.
    if (fd_ >= 0)
        plat_send_all(fd_, bytes.data(), bytes.size());
}

void wire::close()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    pending_.clear();
}
