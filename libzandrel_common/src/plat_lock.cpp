// Byte-range locks on the first 64 bytes of game logs and score files, owned by the open file
// description so that two descriptors of one process exclude each other; how long to wait and
// what the lock protects is left to the callers.
#include "plat.h"

#include <cerrno>

#include <fcntl.h>

namespace {

constexpr off_t locked_bytes = 64;
constexpr int64_t retry_pause_us = 1000;

struct flock lock_request(short type)
{
    struct flock request {};
    request.l_type = type;
    request.l_whence = SEEK_SET;
    request.l_start = 0;
    request.l_len = locked_bytes;
    request.l_pid = 0; // must be 0 for open-file-description locks
    return request;
}

short lock_type(plat_lock_kind kind) { return kind == plat_lock_kind::shared ? F_RDLCK : F_WRLCK; }

} // namespace

bool plat_lock(int fd, plat_lock_kind kind, int retries)
{
    struct flock request = lock_request(lock_type(kind));
    for (int attempt = 0;; attempt++) {
        if (fcntl(fd, F_OFD_SETLK, &request) == 0)
            return true;
        bool held_elsewhere = errno == EAGAIN || errno == EACCES;
        if (!held_elsewhere)
            return false;
        if (attempt >= retries) {
            errno = EAGAIN;
            return false;
        }
        plat_sleep_us(retry_pause_us);
    }
}

bool plat_unlock(int fd)
{
    struct flock request = lock_request(F_UNLCK);
    return fcntl(fd, F_OFD_SETLK, &request) == 0;
}
