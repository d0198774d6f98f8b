// Game log files of local games: names that cannot leave the save folder or replace another
// game, the saved-game list and its captions, and the move of finished games.
#include "play_files.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "ascii.h"
#include "zandrel.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace {

constexpr const char *game_suffix = ".dirura";
constexpr off_t min_game_file = 64;
constexpr int max_name_attempts = 100;

// The mode comes from a game log, so it may be outside the enumeration.
const char *mode_suffix(int mode)
{
    switch (mode) {
    case MODE_NORMAL:
    case MODE_CHALLENGE:
        return "";
    case MODE_EXPLORE:
        return "\t[explore]";
    case MODE_WIZARD:
        return "\t[wizard]";
    case MODE_SETSEED:
        return "\t[set seed]";
    }
    return "\t[unknown game mode]";
}

// The kept game logs, sorted newest first by their last change; a game of another version is
// kept too, for the list to say why it cannot be loaded.
bool is_game_log(const std::string &path)
{
    struct stat st {};
    if (stat(path.c_str(), &st) != 0 || st.st_size < min_game_file)
        return false;
    const unique_fd fd(open(path.c_str(), O_RDWR | O_CLOEXEC));
    zd_game_info gi;
    if (!fd)
        return false;
    const zd_log_status status = zd_get_savegame_status(fd.get(), &gi);
    return status != LS_INVALID || from_another_version(status, gi);
}

int stored_mode(const zd_game_info &gi)
{
    int mode;
    static_assert(sizeof mode == sizeof gi.playmode);
    memcpy(&mode, &gi.playmode, sizeof mode);
    return mode;
}

} // namespace

std::string safe_file_name_part(std::string_view text)
{
    std::string out;
    for (char c : text)
        out += ascii_isalnum(c) || c == '-' || c == '_' ? c : '_';
    return out.empty() ? "_" : out;
}

new_game_file create_game_file(const std::string &folder, std::string_view name, int64_t time)
{
    const std::string stem = folder + std::to_string(time) + "_" + safe_file_name_part(name);
    for (int attempt = 1; attempt <= max_name_attempts; attempt++) {
        std::string path = stem;
        if (attempt > 1)
            path.append("-").append(std::to_string(attempt));
        path += game_suffix;
        unique_fd fd(open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (fd)
            return {std::move(fd), std::move(path)};
        if (errno != EEXIST)
            break;
    }
    return {};
}

std::vector<std::string> list_gamefiles(const std::string &folder)
{
    std::vector<plat_dir_entry> entries;
    if (!plat_list_folder(folder.c_str(), game_suffix, entries))
        return {};
    std::erase_if(entries, [&](const plat_dir_entry &e) { return !is_game_log(folder + e.name); });
    std::stable_sort(entries.begin(), entries.end(),
                     [](const plat_dir_entry &a, const plat_dir_entry &b) {
                         return a.mtime_us > b.mtime_us;
                     });
    std::vector<std::string> paths;
    for (const plat_dir_entry &e : entries)
        paths.push_back(folder + e.name);
    return paths;
}

bool from_another_version(zd_log_status status, const zd_game_info &gi)
{
    return status == LS_INVALID && gi.plrole[0] != '\0';
}

std::string describe_game(zd_log_status status, const zd_game_info &gi)
{
    const char *state = status == LS_CRASHED                ? "(crashed)"
                        : status == LS_IN_PROGRESS          ? "(status unavailable)"
                        : from_another_version(status, gi) ? "(saved by another version)"
                                                            : gi.game_state;
    char buf[256];
    snprintf(buf, sizeof buf, "%.32s\t%3.3s-%3.3s-%3.3s-%3.3s\t%.79s%s", gi.name, gi.plrole,
             gi.plrace, gi.plgend, gi.plalign, state, mode_suffix(stored_mode(gi)));
    return buf;
}

zd_log_status read_game_summary(const std::string &path, zd_game_info &gi)
{
    gi = zd_game_info{};
    const unique_fd fd(open(path.c_str(), O_RDWR | O_CLOEXEC));
    if (!fd)
        return LS_INVALID;
    const zd_log_status status = zd_get_savegame_status(fd.get(), &gi);
    // The summary is read from the file: make sure every text ends inside its field.
    for (char *field : {gi.plrole, gi.plrace, gi.plgend, gi.plalign})
        field[sizeof gi.plrole - 1] = '\0';
    gi.name[sizeof gi.name - 1] = '\0';
    gi.game_state[sizeof gi.game_state - 1] = '\0';
    return status;
}

bool move_to_log_folder(const std::string &path, const std::string &save_folder,
                        const std::string &log_folder)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos || path.compare(0, save_folder.size(), save_folder) != 0)
        return false;
    const std::string target = log_folder + path.substr(slash + 1);
    return plat_rename_noreplace(path.c_str(), target.c_str());
}
