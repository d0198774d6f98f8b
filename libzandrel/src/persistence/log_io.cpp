// Positioned reads and writes on the game log, line reading, and the lock scopes that every
// read and write of the log takes.

#include <cerrno>
#include <ctime>

#include <sys/stat.h>
#include <unistd.h>

#include "checkpoint.h"
#include "gamestate.h"
#include "log.h"
#include "log_internal.h"

namespace {

// Lines are read in blocks of this size; a line grows its buffer as the text grows.
constexpr size_t line_block = 4096;

}  // namespace

int64_t log_file_size(int fd)
{
    struct stat st;
    return fstat(fd, &st) == 0 ? int64_t{st.st_size} : -1;
}

line_read lgetline(int fd, int64_t &pos, std::string &line)
{
    line.clear();
    char block[line_block];
    int64_t at = pos;
    for (;;) {
        ssize_t got = pread(fd, block, sizeof block, at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return line.empty() ? line_read::end_of_file : line_read::partial;
        std::string_view chunk(block, size_t(got));
        size_t newline = chunk.find('\n');
        if (newline != std::string_view::npos) {
            line.append(chunk.substr(0, newline));
            pos = at + int64_t(newline) + 1;
            return line_read::ok;
        }
        line.append(chunk);
        at += got;
    }
}

bool log_pwrite(int fd, const void *data, size_t len, int64_t offset)
{
    const auto *bytes = static_cast<const char *>(data);
    while (len > 0) {
        ssize_t done = pwrite(fd, bytes, len, offset);
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
        bytes += done;
        len -= size_t(done);
        offset += done;
    }
    return true;
}

void log_reread_pause()
{
    timespec wait{0, long{log_reread_delay_ms} * 1000000L};
    while (nanosleep(&wait, &wait) != 0 && errno == EINTR) {
    }
}

log_lock_scope::log_lock_scope(locktype type, const char *fail_message)
{
    // Every read or write of the log sees the backup line of the last boundary.
    finish_pending_backup();
    int wait = type == LT_WRITE ? log_write_lock_wait : log_read_lock_wait;
    if (!change_fd_lock(program_state.logfile, true, type, wait))
        panic("%s", fail_message);
}

// Returning to the monitor lock releases the byte range; it cannot fail for a held lock.
log_lock_scope::~log_lock_scope() { change_fd_lock(program_state.logfile, true, LT_MONITOR, 0); }
