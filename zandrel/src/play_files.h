#pragma once
// The game log files of local games: naming and creating them in the save folder, listing
// and describing saved games, and moving finished ones to the log folder.

#include <string>
#include <string_view>
#include <vector>

#include "plat.h"
#include "zandrel_types.h"

// text made fit to be part of a file name: every byte but ASCII letters, digits, '-' and '_'
// becomes '_', so that no name can reach another folder; empty text gives "_".
std::string safe_file_name_part(std::string_view text);

// Creates a new game log in folder (ending in '/') for the hero name at time seconds, never
// replacing a file: "<time>_<name>.dirura", then "<time>_<name>-2.dirura" and so on. The open
// descriptor (read-write, mode 0600) and its path; no descriptor on failure.
struct new_game_file {
    unique_fd fd;
    std::string path;
};
new_game_file create_game_file(const std::string &folder, std::string_view name, int64_t time);

// The game logs of folder ("*.dirura", at least 64 bytes, not LS_INVALID but for a game of
// another version), newest first, as full paths.
std::vector<std::string> list_gamefiles(const std::string &folder);

// Whether the status and summary of a game log are those of a game of another version, which
// this build cannot load: LS_INVALID, and yet the header names the game.
bool from_another_version(zd_log_status status, const zd_game_info &gi);
// One menu caption for a saved game: name, role-race-gender-alignment, state and mode,
// separated by tabs.
std::string describe_game(zd_log_status status, const zd_game_info &gi);
// The status and summary of the game log at path; LS_INVALID when it cannot be opened.
zd_log_status read_game_summary(const std::string &path, zd_game_info &gi);

// Moves a finished game log from the save folder to the same name in the log folder. Paths
// outside the save folder stay; an existing file there is never replaced (the game then stays
// in the save folder and false is returned).
bool move_to_log_folder(const std::string &path, const std::string &save_folder,
                        const std::string &log_folder);
