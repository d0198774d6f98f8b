// The per-user folders. Without -U the option files follow the XDG configuration folder and
// everything else the XDG data folder, each under "ZandrelOskel"; with -U every kind lives
// in that one folder, the configuration kind being the folder itself.
#include "gamedirs.h"

#include <iterator>

#include "cmdline.h"
#include "plat.h"

namespace {

constexpr const char *program_folder = "ZandrelOskel";

// clang-format off
// Indexed by game_dirs.
//   subfolder
constexpr const char *subfolders[] = {
    "",          // CONFIG_DIR
    "save/",     // SAVE_DIR
    "log/",      // LOG_DIR
    "dumps/",    // DUMP_DIR
    "tilesets/", // TILESET_DIR
};
// clang-format on
static_assert(std::size(subfolders) == TILESET_DIR + 1);

bool base_folder(game_dirs kind, std::string &base)
{
    if (cmdline.userdir) {
        base = cmdline.userdir;
        if (base.empty())
            return false;
        if (base.back() != '/')
            base += '/';
        return plat_make_folders(base.c_str(), 0700);
    }
    return kind == CONFIG_DIR ? plat_user_config_folder(program_folder, base)
                              : plat_user_data_folder(program_folder, base);
}

} // namespace

bool get_gamedir(game_dirs kind, std::string &folder)
{
    if (kind < CONFIG_DIR || kind > TILESET_DIR)
        return false;
    std::string path;
    if (!base_folder(kind, path))
        return false;
    path += subfolders[kind];
    if (!plat_make_folders(path.c_str(), 0700))
        return false;
    folder = std::move(path);
    return true;
}
