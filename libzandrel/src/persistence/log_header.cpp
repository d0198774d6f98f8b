// The game log's header: line 1 (status, recovery count, format version), the summary line,
// the character line, and the status query that the client asks before it opens a game.

#include <cstdio>
#include <cstring>

#include "log.h"
#include "log_internal.h"
#include "memfile.h"
#include "version.h"
#include "zandrel.h"

namespace {

// The name field of line 3 is read into this many characters at most.
constexpr size_t name_field_width = 64;

bool parse_line1(const std::string &line, log_header &header)
{
    char status[5] = {};
    unsigned count = 0;
    int major, minor, patch, used = -1;
    if (line.size() != size_t(log_line1_length - 1) ||
        std::sscanf(line.c_str(), "DIRURA %4s %8x %d.%3d.%3d%n", status, &count, &major, &minor,
                    &patch, &used) != 5 ||
        used != int(line.size()))
        return false;
    header.recovery_count = int32_t(count);
    header.status = !std::strcmp(status, "save")   ? LS_SAVED
                    : !std::strcmp(status, "done") ? LS_DONE
                                                   : LS_INVALID;
    return true;
}

bool parse_summary(const std::string &line, zd_game_info &info)
{
    if (line.size() != size_t(log_summary_width))
        return false;
    size_t first = line.find_first_not_of(' ');
    std::string text = first == std::string::npos ? "" : line.substr(first);
    std::snprintf(info.game_state, sizeof info.game_state, "%s", text.c_str());
    return true;
}

// The name is a payload; one that decodes to 32 bytes or more does not fit and is refused.
bool parse_character(const std::string &line, zd_game_info &info)
{
    char name[name_field_width + 1] = {};
    int mode;
    if (std::sscanf(line.c_str(), "%*x %*x %d %64s %6s %6s %6s %6s", &mode, name, info.plrole,
                    info.plrace, info.plgend, info.plalign) != 6)
        return false;
    std::vector<uint8_t> decoded;
    if (decode_payload(name, sizeof info.name, decoded) != payload_error::none ||
        decoded.size() >= sizeof info.name || std::memchr(decoded.data(), 0, decoded.size()))
        return false;
    std::memcpy(info.name, decoded.data(), decoded.size());
    info.name[decoded.size()] = '\0';
    if (mode < MODE_NORMAL || mode > MODE_SETSEED)
        return false;
    info.playmode = static_cast<zd_game_modes>(mode);
    return true;
}

// Whether this build reads a save layout that the stamp of the snapshot a load starts from
// names. A snapshot that cannot be decoded is the load's to report, as damage.
bool first_snapshot_readable(int fd, const log_header &header)
{
    int64_t pos = first_snapshot_offset(fd, header.line3_end);
    std::string line;
    std::vector<uint8_t> snapshot;
    if (pos < 0 || lgetline(fd, pos, line) != line_read::ok ||
        decode_payload(std::string_view(line).substr(size_t(backup_head_length)),
                       size_t(memfile_max_size), snapshot) != payload_error::none ||
        snapshot.size() < size_t(version_info_size))
        return true;
    memfile stamp;
    mnew(&stamp, nullptr);
    mwrite(&stamp, snapshot.data(), size_t(version_info_size));
    stamp.pos = 0;
    const bool readable = !readable_layouts(read_stamp(&stamp)).empty();
    mfree(&stamp);
    return readable;
}

// The header's status under a read lock, and with check_snapshot a saved game whose snapshot
// this build cannot read as LS_INVALID; info, when given, gets the header's summary even then.
zd_log_status locked_status(int fd, zd_game_info *info, bool check_snapshot)
{
    if (info)
        *info = zd_game_info{};
    if (fd < 0)
        return LS_INVALID;
    if (!change_fd_lock(fd, true, LT_READ, 1))
        return LS_IN_PROGRESS;
    log_header header = read_log_header(fd);
    const bool readable =
        !check_snapshot || header.status != LS_SAVED || first_snapshot_readable(fd, header);
    change_fd_lock(fd, true, LT_MONITOR, 0);
    if (info && header.status != LS_INVALID)
        *info = header.info;
    return readable ? header.status : LS_INVALID;
}

}  // namespace

log_header read_log_header(int fd)
{
    log_header header;
    int64_t pos = 0;
    std::string line;
    if (lgetline(fd, pos, line) != line_read::ok || !parse_line1(line, header) ||
        lgetline(fd, pos, line) != line_read::ok || !parse_summary(line, header.info) ||
        lgetline(fd, pos, line) != line_read::ok || !parse_character(line, header.info)) {
        header.status = LS_INVALID;
        return header;
    }
    header.line3_end = pos;
    return header;
}

std::string format_line1(const char *status, int32_t recovery_count)
{
    char line[64];
    std::snprintf(line, sizeof line, "DIRURA %4.4s %08x %d.%03d.%03d\n", status,
                  unsigned(recovery_count), log_version_major, log_version_minor,
                  log_version_patch);
    return line;
}

bool write_summary(int fd, const char *text)
{
    char line[log_summary_width + 2];
    std::snprintf(line, sizeof line, "%78.78s\n", text);
    return log_pwrite(fd, line, size_t(log_summary_width + 1), log_summary_offset);
}

extern "C" zd_log_status zd_get_savegame_status(int fd, zd_game_info *info)
{
    return locked_status(fd, info, true);
}

zd_log_status log_header_status(int fd) { return locked_status(fd, nullptr, false); }
