// Bones file names and the two-step creation that keeps a half-written bones file out of
// sight: written under a temporary name of this process, then renamed to the final name.
#include "files.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "checkpoint.h"
#include "gamestate.h"
#include "messages.h"
#include "plat.h"

namespace {

constexpr size_t bones_name_length = 14;

// "<pid><name>.bn" with the hero's name made one file name. The process id keeps two games of
// the same name, each making bones at once, from writing into one temporary file.
std::string temporary_bones_name()
{
    std::string name = std::to_string(getpid());
    for (const char *c = u.uplname; *c && c < u.uplname + sizeof u.uplname; c++)
        name += *c == '/' || *c == '\\' || *c == ':' ? '_' : *c;
    return name + ".bn";
}

int create_exclusive(const char *path)
{
    return plat_open_exact_mode(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0660);
}

}  // namespace

char *bones_filename(const char *bonesid)
{
    char *name = static_cast<char *>(std::malloc(bones_name_length + 1));
    if (!name)
        panic("Memory allocation failure; cannot get %zu bytes", bones_name_length + 1);
    std::snprintf(name, bones_name_length + 1, "bon%s", bonesid);
    return name;
}

int create_bonesfile(const char *bonesid, const char **errbuf)
{
    *errbuf = "";
    if (prefix_omitted(BONESPREFIX)) {
        *errbuf = "omitted per fqn_prefix[BONESPREFIX]";
        return -1;
    }
    const std::string temporary = temporary_bones_name();
    const char *path = fqname(temporary.c_str(), BONESPREFIX, 0);
    int fd = create_exclusive(path);
    int error = errno;
    // Our own process id on an existing file: a leftover of an earlier game of this process or
    // of a dead process that had the same id. Nobody else writes it.
    if (fd < 0 && error == EEXIST && unlink(path) == 0) {
        fd = create_exclusive(path);
        error = errno;
    }
    if (fd < 0)
        *errbuf = msgprintf("Cannot create bones id %s (errno %d).", bonesid, error);
    return fd;
}

void commit_bonesfile(const char *bonesid)
{
    if (prefix_omitted(BONESPREFIX))
        return;
    const std::string temporary = temporary_bones_name();
    char *final_name = bones_filename(bonesid);
    const char *from = fqname(temporary.c_str(), BONESPREFIX, 0);
    const char *to = fqname(final_name, BONESPREFIX, 1);
    std::free(final_name);
    if (!plat_rename_noreplace(from, to)) {
        pline(msgc_debug, "Couldn't rename %s to %s.", from, to);
        unlink(from);
    }
}

void discard_bonesfile()
{
    if (!prefix_omitted(BONESPREFIX))
        unlink(fqname(temporary_bones_name().c_str(), BONESPREFIX, 0));
}

int open_bonesfile(const char *bonesid)
{
    char *name = bones_filename(bonesid);
    int fd = open_datafile(name, O_RDONLY, BONESPREFIX);
    std::free(name);
    return fd;
}

bool delete_bonesfile(const char *bonesid)
{
    if (prefix_omitted(BONESPREFIX))
        return false;
    char *name = bones_filename(bonesid);
    bool removed = unlink(fqname(name, BONESPREFIX, 0)) == 0;
    std::free(name);
    return removed;
}
