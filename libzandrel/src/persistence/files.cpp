// File names from the path prefixes, the data, score and trouble-log openers, whole-file
// loading, the 64-byte lock and the trouble log. Bones file names and
// their life cycle are in files_bones.cpp; the data archive is dlb.cpp.
#include "files.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "calendar.h"
#include "gamestate.h"
#include "messages.h"
#include "plat.h"
#include "terrain.h"
#include "version.h"
#include "zandrel_types.h"

char fqn_filename_buffer[fqn_buffer_count][fqn_buffer_size];

namespace {

constexpr int trouble_buffer = 3;
constexpr const char paniclog_name[] = "paniclog";
constexpr int64_t loadfile_limit = INT32_MAX;  // file sizes and offsets are 32-bit here

// Sets program_state.in_paniclog for as long as it lives.
class paniclog_guard {
public:
    paniclog_guard() { program_state.in_paniclog = 1; }
    ~paniclog_guard() { program_state.in_paniclog = 0; }
    paniclog_guard(const paniclog_guard &) = delete;
    paniclog_guard &operator=(const paniclog_guard &) = delete;
};

struct file_closer {
    void operator()(FILE *fp) const { std::fclose(fp); }
};

mode_t creation_mode(int prefix)
{
    return prefix == TROUBLEPREFIX || prefix == SCOREPREFIX ? 0660 : 0600;
}

// Whether fd was opened for reading only, so that it cannot hold an exclusive lock.
bool read_only(int fd)
{
    int status = fcntl(fd, F_GETFL);
    return status != -1 && (status & O_ACCMODE) == O_RDONLY;
}

}  // namespace

bool prefix_omitted(int whichprefix)
{
    if (whichprefix < 0 || whichprefix >= PREFIX_COUNT || !fqn_prefix[whichprefix])
        return false;
    return std::strcmp(fqn_prefix[whichprefix], omitted_prefix) == 0;
}

const char *fqname(const char *filename, int whichprefix, int buffnum)
{
    if (!filename || whichprefix < 0 || whichprefix >= PREFIX_COUNT || !fqn_prefix[whichprefix])
        return filename;
    if (buffnum < 0 || buffnum >= fqn_buffer_count) {
        impossible("Invalid fqn_filename_buffer specified: %d", buffnum);
        buffnum = 0;
    }
    char *buffer = fqn_filename_buffer[buffnum];
    const char *prefix = fqn_prefix[whichprefix];
    const size_t prefix_length = std::strlen(prefix), name_length = std::strlen(filename);
    if (prefix_length + name_length >= fqn_buffer_size) {
        buffer[0] = '\0';
        impossible("fqname too long: %s + %s", prefix, filename);
        return buffer;
    }
    std::memcpy(buffer, prefix, prefix_length);
    std::memcpy(buffer + prefix_length, filename, name_length + 1);
    return buffer;
}

FILE *fopen_datafile(const char *filename, const char *mode, int prefix)
{
    if (prefix_omitted(prefix))
        return nullptr;
    const char *name = fqname(filename, prefix, 0);
    FILE *fp = std::fopen(name, mode);
    if (!fp && !program_state.in_paniclog)
        paniclog("nofile", name);
    return fp;
}

int open_datafile(const char *filename, int oflags, int prefix)
{
    if (prefix_omitted(prefix))
        return -1;
    return plat_open_exact_mode(fqname(filename, prefix, 0), oflags | O_CLOEXEC,
                                creation_mode(prefix));
}

char *loadfile(int fd, int32_t *datasize)
{
    *datasize = 0;
    if (fd == -1)
        return nullptr;
    std::vector<char> data;
    char chunk[8192];
    for (;;) {
        ssize_t got = plat_read_some(fd, chunk, sizeof chunk);
        if (got < 0)
            return nullptr;
        if (got == 0)
            break;
        if (static_cast<int64_t>(data.size()) + got >= loadfile_limit)
            return nullptr;
        data.insert(data.end(), chunk, chunk + got);
    }
    if (data.empty())
        return nullptr;
    char *buffer = static_cast<char *>(std::malloc(data.size() + 1));
    if (!buffer)
        return nullptr;
    std::memcpy(buffer, data.data(), data.size());
    buffer[data.size()] = '\0';
    *datasize = static_cast<int32_t>(data.size());
    return buffer;
}

bool change_fd_lock(int fd, [[maybe_unused]] bool on_logfile, locktype type, int timeout)
{
    if (fd == -1)
        return false;
    plat_unlock(fd);
    if (type == LT_NONE || type == LT_MONITOR)
        return plat_unlock(fd);
    // Read and write locks are the one exclusive lock. A descriptor open only for reading
    // cannot hold that, so it reads under a shared lock, which still excludes every writer.
    plat_lock_kind kind = type == LT_READ && read_only(fd) ? plat_lock_kind::shared
                                                           : plat_lock_kind::exclusive;
    return plat_lock(fd, kind, timeout < 0 ? 0 : timeout);
}

void paniclog(const char *type, const char *reason)
{
    if (program_state.in_paniclog)
        return;
    paniclog_guard guard;
    if (prefix_omitted(TROUBLEPREFIX))
        return;
    // A buffer of its own: the reason may be a path in the buffer the other files use.
    const int fd = plat_open_exact_mode(fqname(paniclog_name, TROUBLEPREFIX, trouble_buffer),
                                        O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC,
                                        creation_mode(TROUBLEPREFIX));
    if (fd < 0)
        return;
    std::unique_ptr<FILE, file_closer> log(fdopen(fd, "a"));
    if (!log) {
        close(fd);
        return;
    }
    std::fprintf(log.get(), "%s %08ld: %s %s\n", version_string(),
                 static_cast<long>(yyyymmdd(time_for_time_line())), type, reason);
}

void update_whereis(bool) {}
