#pragma once
// The per-user folders of the client: option files in the configuration folder, games,
// logs, dumps and tilesets in the data folder, or all of them in the -U folder.

#include <string>

enum game_dirs {
    CONFIG_DIR = 0,
    SAVE_DIR = 1,
    LOG_DIR = 2,
    DUMP_DIR = 3,
    TILESET_DIR = 4,
};

// The folder of that kind, ending in '/', created (with its base) when missing; false for an
// unknown kind or when no home folder is known or the folder cannot be made.
bool get_gamedir(game_dirs kind, std::string &folder);
