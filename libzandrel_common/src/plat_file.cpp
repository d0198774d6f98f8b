// Renames that never replace a file, and whole-file rewrites that never lose the old content.
#include "plat.h"

#include <atomic>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Creates a new, empty file beside path with a name nobody else uses; -1 on failure.
unique_fd create_temporary_beside(const char *path, mode_t mode, std::string &temp)
{
    static std::atomic<unsigned> serial{0};
    constexpr int max_attempts = 100;
    for (int attempt = 0; attempt < max_attempts; attempt++) {
        char suffix[48];
        snprintf(suffix, sizeof suffix, ".tmp%ld.%u", static_cast<long>(getpid()), serial++);
        temp = std::string(path) + suffix;
        // O_EXCL: a name left over from a crash, or one that another process has just taken,
        // is never written through.
        int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return unique_fd(fd);
    }
    return unique_fd();
}

// An existing file keeps its permissions through a rewrite.
bool keep_permissions(int fd, const char *path)
{
    struct stat old_file;
    if (stat(path, &old_file) != 0)
        return errno == ENOENT;
    return fchmod(fd, old_file.st_mode & 07777) == 0;
}

} // namespace

int plat_open_exact_mode(const char *path, int flags, mode_t mode)
{
    if (!(flags & O_CREAT))
        return open(path, flags);
    // Whether this call creates the file decides whether its mode is set; a file removed
    // between the two opens is created again.
    constexpr int max_attempts = 10;
    for (int attempt = 0; attempt < max_attempts; attempt++) {
        int fd = open(path, flags | O_EXCL, mode);
        if (fd >= 0) {
            // A file system without permission bits refuses this; the file serves all the same.
            (void)fchmod(fd, mode);
            return fd;
        }
        if (errno != EEXIST || (flags & O_EXCL))
            return -1;
        fd = open(path, flags & ~O_CREAT);
        if (fd >= 0 || errno != ENOENT)
            return fd;
    }
    return -1;
}

bool plat_rename_noreplace(const char *from, const char *to)
{
    if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // The file system cannot rename without replacing; a hard link refuses an existing target
    // in the same way.
    if (link(from, to) != 0)
        return false;
    if (unlink(from) != 0) {
        int saved = errno;
        unlink(to);
        errno = saved;
        return false;
    }
    return true;
}

bool plat_rewrite_file(const char *path, std::string_view content, mode_t mode)
{
    std::string temp;
    unique_fd fd = create_temporary_beside(path, mode, temp);
    if (!fd)
        return false;
    bool ok = keep_permissions(fd.get(), path) &&
              plat_write_full(fd.get(), content.data(), content.size()) && fsync(fd.get()) == 0;
    // A failed close can report a late write error, so its result counts too.
    if (ok)
        ok = close(fd.release()) == 0;
    if (ok)
        ok = rename(temp.c_str(), path) == 0;
    if (!ok) {
        int saved = errno;
        unlink(temp.c_str());
        errno = saved;
    }
    return ok;
}

bool plat_same_file(int fd, const char *path)
{
    struct stat by_fd, by_path;
    if (fstat(fd, &by_fd) != 0 || stat(path, &by_path) != 0)
        return false;
    return by_fd.st_dev == by_path.st_dev && by_fd.st_ino == by_path.st_ino;
}
