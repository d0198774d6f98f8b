// Descriptor ownership and the read, write and send loops that every file and socket user
// goes through; what the bytes mean is left to the callers.
#include "plat.h"

#include <cerrno>

#include <sys/socket.h>
#include <unistd.h>

namespace {

// Feeds all len bytes to put(data, count), which returns what it took or -1; interrupted and
// short transfers are continued.
template <typename Put> bool put_all(const void *buf, size_t len, Put put)
{
    auto *data = static_cast<const char *>(buf);
    while (len > 0) {
        ssize_t done = put(data, len);
        if (done < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (done == 0) { // no progress on a non-empty request: give up instead of spinning
            errno = EIO;
            return false;
        }
        data += done;
        len -= static_cast<size_t>(done);
    }
    return true;
}

} // namespace

void unique_fd::reset(int fd)
{
    // close is not retried after EINTR: on Linux the descriptor is gone either way, and a retry
    // could close a descriptor that another thread has opened meanwhile.
    if (fd_ >= 0)
        close(fd_);
    fd_ = fd;
}

ssize_t plat_read_full(int fd, void *buf, size_t len)
{
    auto *data = static_cast<char *>(buf);
    size_t got = 0;
    while (got < len) {
        ssize_t n = plat_read_some(fd, data + got, len - got);
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        got += static_cast<size_t>(n);
    }
    return static_cast<ssize_t>(got);
}

ssize_t plat_read_some(int fd, void *buf, size_t len)
{
    ssize_t n;
    do
        n = read(fd, buf, len);
    while (n < 0 && errno == EINTR);
    return n;
}

bool plat_write_full(int fd, const void *buf, size_t len)
{
    return put_all(buf, len,
                   [fd](const char *data, size_t count) { return write(fd, data, count); });
}

bool plat_send_all(int fd, const void *buf, size_t len)
{
    return put_all(buf, len, [fd](const char *data, size_t count) {
        return send(fd, data, count, MSG_NOSIGNAL);
    });
}
