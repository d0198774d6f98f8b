#pragma once
// Where the engine's files live: names formed from the client's six path prefixes, the openers
// that use them, the byte-range lock that serialises processes on a game log or score file,
// bones file names with their two-step creation, and the trouble log "paniclog".

#include <cstdint>
#include <cstdio>

#include "zandrel_types.h"

// A prefix of exactly this text disables every file of its kind.
inline constexpr const char omitted_prefix[] = "$OMIT";

inline constexpr int fqn_buffer_count = 4;
inline constexpr int fqn_buffer_size = 512;
// Buffer 0 serves most names, 1 the second name of a rename, 3 the trouble log, so that a name
// formed for one purpose survives the forming of the next.
extern char fqn_filename_buffer[fqn_buffer_count][fqn_buffer_size];

enum locktype {
    LT_NONE = 0,
    LT_MONITOR = 1,
    LT_READ = 2,
    LT_WRITE = 3,
};

// Prefix whichprefix + filename in buffer buffnum. The bare filename comes back when it is
// null, when whichprefix is PREFIX_COUNT or more, or when that prefix is null. A name of 512
// characters or more is reported as an internal error and "" comes back: it names no file, so
// every open of it fails instead of reaching the current folder.
const char *fqname(const char *filename, int whichprefix, int buffnum);
// Whether that prefix is "$OMIT".
bool prefix_omitted(int whichprefix);

// Opens a stream on filename under prefix; null when the prefix is "$OMIT" or the open fails.
// A failed open of anything but the trouble log is noted there as "nofile".
FILE *fopen_datafile(const char *filename, const char *mode, int prefix);
// Opens a descriptor on filename under prefix with oflags; a new file gets permissions 0660
// under the trouble and score prefixes and 0600 under the others. -1 on failure or "$OMIT".
int open_datafile(const char *filename, int oflags, int prefix);
// Everything from fd's position to its end in a new malloc'd buffer with a NUL appended; the
// length goes to *datasize. Null (and nothing allocated) for fd -1, an empty rest, a read
// error or a rest of 2 GiB or more. The caller frees the buffer.
char *loadfile(int fd, int32_t *datasize);

// Changes this process's lock on the first 64 bytes of fd. LT_NONE and LT_MONITOR hold
// nothing; LT_READ and LT_WRITE take the one exclusive lock, retrying every 1 ms up to timeout
// more times while another holder has it. Every change first releases what was held. False
// for fd -1 or when the lock stays taken. on_logfile is accepted for the callers' sake.
bool change_fd_lock(int fd, bool on_logfile, locktype type, int timeout);

// Appends "<version> <yyyymmdd>: <type> <reason>" to the trouble log; silent on failure and
// while a line is being written already.
void paniclog(const char *type, const char *reason);

// "bon" followed by bonesid, cut to 14 characters, in a new malloc'd 15-byte buffer that the
// caller frees.
char *bones_filename(const char *bonesid);
// Creates the temporary bones file for bonesid (write-only, permissions 0660) and returns its
// descriptor, or -1 with the reason in *errbuf (a turn-lived text, "" on success).
int create_bonesfile(const char *bonesid, const char **errbuf);
// Renames the temporary bones file to its final name; an existing bones file is never
// replaced. A failure is reported on the debug channel and the temporary file removed.
void commit_bonesfile(const char *bonesid);
// Removes the temporary bones file of a write that failed, so that it is never committed.
void discard_bonesfile();
// The final bones file opened read-only, or -1.
int open_bonesfile(const char *bonesid);
// Removes the final bones file; true when it was removed.
bool delete_bonesfile(const char *bonesid);

// Called after a game is loaded, playing when the player (not a watcher) plays it; nothing
// records where players are on this platform.
void update_whereis(bool playing);
