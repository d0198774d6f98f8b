#pragma once
// The POSIX platform layer: descriptors and their I/O loops, byte-range locks, safe renames and
// whole-file rewrites, entropy, clocks, user and install folders, folder listings, plug-in
// loading and sockets. Every call reports failure through its result and leaves errno as the
// failing system call set it; nothing here throws.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/types.h>

// ---- Descriptors (plat_io.cpp)

// Owns one file descriptor and closes it when it goes; -1 means none.
class unique_fd {
public:
    unique_fd() = default;
    explicit unique_fd(int fd) : fd_(fd) {}
    unique_fd(unique_fd &&other) noexcept : fd_(other.release()) {}
    unique_fd &operator=(unique_fd &&other) noexcept
    {
        reset(other.release());
        return *this;
    }
    unique_fd(const unique_fd &) = delete;
    unique_fd &operator=(const unique_fd &) = delete;
    ~unique_fd() { reset(); }

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // Gives up ownership without closing.
    int release()
    {
        int fd = fd_;
        fd_ = -1;
        return fd;
    }
    // Closes the descriptor held (if any) and takes fd instead.
    void reset(int fd = -1);

private:
    int fd_ = -1;
};

// Reads until len bytes arrived or the end of the file: the count read (below len only at the
// end), or -1 on an error. Interrupted and short reads are continued.
ssize_t plat_read_full(int fd, void *buf, size_t len);
// One read of at most len bytes, repeated while a signal interrupts it: the count (0 at the end
// of the file or when the peer closed a socket), or -1 on an error.
ssize_t plat_read_some(int fd, void *buf, size_t len);
// Writes all len bytes, continuing interrupted and short writes; false on an error.
bool plat_write_full(int fd, const void *buf, size_t len);
// plat_write_full for a socket: a peer that has gone gives false with EPIPE, never SIGPIPE.
bool plat_send_all(int fd, const void *buf, size_t len);

// ---- Files (plat_file.cpp)

// Opens path as open() does; a file that this call creates gets exactly the permissions mode,
// whatever the umask, so that a file the players of a shared install share stays writable for
// each of them.
int plat_open_exact_mode(const char *path, int flags, mode_t mode);
// Renames from to to, failing with EEXIST when to exists (the old file is then untouched).
bool plat_rename_noreplace(const char *from, const char *to);
// Replaces the whole content of path: a temporary file in the same folder is written, flushed
// to the disk and renamed over path, so any failure leaves the old content (or no file) and no
// temporary file behind. A new file gets the permissions mode (less the umask).
bool plat_rewrite_file(const char *path, std::string_view content, mode_t mode);
// Whether fd is still the file that path names. A rewrite renames a new file over the old one,
// so a process that waited for a lock on the old file finds out that it must open path again.
bool plat_same_file(int fd, const char *path);

// ---- Byte-range locks (plat_lock.cpp)
// Locks cover bytes 0 to 63 and belong to the open file description: a second descriptor opened
// on the same file, even in this process, contends for them, and closing another descriptor of
// the file does not drop them.

enum class plat_lock_kind {
    shared,    // excludes exclusive holders only; needs a descriptor open for reading
    exclusive, // excludes every other holder; needs a descriptor open for writing
};

// Takes (or converts to) the lock of that kind. While another holder has it, waits 1 ms and
// tries again, up to retries more times; false when it stays taken (errno EAGAIN) or on an
// error.
bool plat_lock(int fd, plat_lock_kind kind, int retries);
// Releases the lock held through fd; releasing a lock that is not held succeeds.
bool plat_unlock(int fd);

// ---- Entropy and clocks (plat_entropy.cpp, plat_clock.cpp)

// Fills len bytes from the kernel's cryptographic random source; false on failure.
bool plat_entropy(void *buf, size_t len);
// Microseconds of a clock that never goes back, for waits and durations.
int64_t plat_monotonic_us();
// Microseconds since 1970-01-01 00:00:00 UTC.
int64_t plat_realtime_us();
// Sleeps at least us microseconds, also when signals interrupt the sleep.
void plat_sleep_us(int64_t us);

// ---- Folders (plat_folders.cpp)
// Every folder path handed out ends in '/', since callers form file names by concatenation.

// Creates path and each missing parent with the permissions mode; an existing folder is fine.
bool plat_make_folders(const char *path, mode_t mode);
// The per-user data folder of program, $XDG_DATA_HOME/<program>/ (default
// ~/.local/share/<program>/), created when missing; false when no home folder is known.
bool plat_user_data_folder(const char *program, std::string &folder);
// The per-user configuration folder, $XDG_CONFIG_HOME/<program>/ (default ~/.config/<program>/),
// created when missing; false when no home folder is known.
bool plat_user_config_folder(const char *program, std::string &folder);
// The installed rendering plug-in folder chosen by the build.
std::string plat_plugin_folder();

// ---- Folder listing (plat_dir.cpp)

struct plat_dir_entry {
    std::string name; // file name without the folder
    int64_t mtime_us; // last modification, microseconds since 1970 (UTC)
};

// Lists the regular files of folder (symbolic links followed) whose names end in suffix,
// compared without regard to ASCII case, and are longer than it; an empty suffix lists every
// regular file. Entries are sorted by name, byte by byte. False when the folder cannot be read.
bool plat_list_folder(const char *folder, std::string_view suffix,
                      std::vector<plat_dir_entry> &entries);

// ---- Plug-ins (plat_plugin.cpp)

// Whether name may name a plug-in: not empty, only ASCII letters, digits and '_', so that it
// can never reach another folder or another kind of file.
bool plat_plugin_name_ok(std::string_view name);
// Loads the library at the absolute path (a relative one is refused, so the current folder and
// the system search are never used); null on failure. The library stays mapped until the
// process ends, so threads it started can outlive a close.
void *plat_plugin_open(const char *path);
void plat_plugin_close(void *handle);
// The folder of the loaded program or library that contains address, as an absolute path.
bool plat_folder_of_address(const void *address, std::string &folder);

// ---- Sockets (plat_socket.cpp, connect.cpp)

// poll, resumed with the time left when a signal interrupts it (timeout_ms negative: no limit).
int plat_poll(pollfd *fds, size_t count, int timeout_ms);
// Waits until one of fds is readable (data, end of stream or an error to collect) or timeout_ms
// pass (negative: no limit); negative descriptors are skipped. The number of readable
// descriptors, 0 after the time-out, -1 on an error. Signals do not shorten the wait.
int plat_wait_readable(std::span<const int> fds, int timeout_ms);
// Whether the peer of a connected socket has closed it or it failed: a readable socket with no
// byte to peek at. Never blocks and consumes nothing.
bool plat_peer_gone(int fd);

// Looks up host for a stream connection to port, IPv6 or with want_v4 IPv4, and copies the
// first address into *out; 1 on success, else 0. The lookup's result code goes to *errcode when
// it is given (EAI_SERVICE for a port outside 1 to 65535).
int parse_ip_addr(const char *host, int port, int want_v4, sockaddr_storage *out, int *errcode);
// Connects a stream socket to host and port (family as for parse_ip_addr): the socket, or -1
// with the reason in errmsg (cut to msglen - 1 characters; empty on success).
int connect_server(const char *host, int port, int want_v4, char *errmsg, int msglen);
