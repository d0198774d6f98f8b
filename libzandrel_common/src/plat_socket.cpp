// Waiting on sockets: readiness with a time-out that signals cannot shorten, and noticing a
// peer that has gone. Reading and writing are in plat_io.cpp.
#include "plat.h"

#include <cerrno>

namespace {

constexpr int64_t us_per_ms = 1000;

} // namespace

int plat_poll(pollfd *fds, size_t count, int timeout_ms)
{
    int64_t deadline_us = plat_monotonic_us() + timeout_ms * us_per_ms;
    int wait_ms = timeout_ms;
    for (;;) {
        int ready = poll(fds, count, wait_ms);
        if (ready >= 0 || errno != EINTR)
            return ready;
        if (timeout_ms >= 0) {
            // Round up, so that the wait never ends before the deadline.
            int64_t left_us = deadline_us - plat_monotonic_us();
            wait_ms = left_us > 0 ? static_cast<int>((left_us + us_per_ms - 1) / us_per_ms) : 0;
        }
    }
}

int plat_wait_readable(std::span<const int> fds, int timeout_ms)
{
    std::vector<pollfd> polled;
    polled.reserve(fds.size());
    // poll skips negative descriptors by itself.
    for (int fd : fds)
        polled.push_back({.fd = fd, .events = POLLIN, .revents = 0});
    return plat_poll(polled.data(), polled.size(), timeout_ms);
}

bool plat_peer_gone(int fd)
{
    int ready = plat_wait_readable({&fd, 1}, 0);
    if (ready <= 0)
        return ready < 0;
    char byte;
    ssize_t peeked;
    do
        peeked = recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    while (peeked < 0 && errno == EINTR);
    return peeked == 0 || (peeked < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
}
