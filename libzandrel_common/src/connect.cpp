// The connection utility of the network library: address lookup and a connected stream socket
// by host name and port. It knows nothing of the protocol spoken over the socket.
#include "plat.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <netdb.h>

namespace {

// A server that never answers the connection request would otherwise hold the client for the
// kernel's own limit of about two minutes; this is the patience an exchange gives a reply.
constexpr int connect_timeout_ms = 10000;

struct addrinfo_freer {
    void operator()(addrinfo *list) const { freeaddrinfo(list); }
};

void report(char *errmsg, int msglen, const char *format, const char *reason)
{
    if (errmsg && msglen > 0)
        snprintf(errmsg, static_cast<size_t>(msglen), format, reason);
}

const char *lookup_error_text(int code)
{
    return code == EAI_SYSTEM ? strerror(errno) : gai_strerror(code);
}

// Connects the non-blocking socket within the time-out, then makes it blocking again.
bool connect_within(int fd, const sockaddr_storage &address, int timeout_ms)
{
    socklen_t length = address.ss_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
    if (connect(fd, reinterpret_cast<const sockaddr *>(&address), length) != 0) {
        // An interrupted connect goes on in the background, like one in progress.
        if (errno != EINPROGRESS && errno != EINTR)
            return false;
        pollfd writable = {.fd = fd, .events = POLLOUT, .revents = 0};
        int ready = plat_poll(&writable, 1, timeout_ms);
        if (ready <= 0) {
            if (ready == 0)
                errno = ETIMEDOUT;
            return false;
        }
        int failure = 0;
        socklen_t size = sizeof failure;
        if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &failure, &size) != 0)
            return false;
        if (failure != 0) {
            errno = failure;
            return false;
        }
    }
    int flags = fcntl(fd, F_GETFL);
    return flags >= 0 && fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

} // namespace

int parse_ip_addr(const char *host, int port, int want_v4, sockaddr_storage *out, int *errcode)
{
    // getaddrinfo would take a larger number modulo 65536 and quietly reach another port.
    if (port < 1 || port > 65535) {
        if (errcode)
            *errcode = EAI_SERVICE;
        return 0;
    }
    char service[16];
    snprintf(service, sizeof service, "%d", port);
    addrinfo hints{};
    hints.ai_family = want_v4 ? AF_INET : AF_INET6;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo *found = nullptr;
    int code = getaddrinfo(host, service, &hints, &found);
    std::unique_ptr<addrinfo, addrinfo_freer> owner(found);
    if (code == 0 && (!found || found->ai_addrlen > sizeof *out))
        code = EAI_NONAME;
    if (errcode)
        *errcode = code;
    if (code != 0)
        return 0;
    *out = {};
    memcpy(out, found->ai_addr, found->ai_addrlen);
    return 1;
}

int connect_server(const char *host, int port, int want_v4, char *errmsg, int msglen)
{
    if (errmsg && msglen > 0)
        errmsg[0] = '\0';
    sockaddr_storage address;
    int code = 0;
    if (!parse_ip_addr(host, port, want_v4, &address, &code)) {
        report(errmsg, msglen, "could not parse hostname: %s\n", lookup_error_text(code));
        return -1;
    }
    unique_fd sock(socket(address.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!sock) {
        report(errmsg, msglen, "failed to create a socket: %s\n", strerror(errno));
        return -1;
    }
    if (!connect_within(sock.get(), address, connect_timeout_ms)) {
        report(errmsg, msglen, "could not connect: %s\n", strerror(errno));
        return -1;
    }
    return sock.release();
}
