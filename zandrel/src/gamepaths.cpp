// The path prefixes handed to the engine and the build-option table behind them. The build
// writes full folder paths into the table, so no row needs resolving at run time.
#include "gamepaths.h"

#include <cstdlib>
#include <cstring>
#include <iterator>

#include <unistd.h>

#include "cmdline.h"
#include "gamedirs.h"

#ifndef ZANDREL_INSTALL_DATADIR
#error "the build must define ZANDREL_INSTALL_DATADIR (the installed game data folder)"
#endif
#ifndef ZANDREL_STATEDIR
#error "the build must define ZANDREL_STATEDIR (the shared state folder, or empty for none)"
#endif

namespace {

struct build_option {
    const char *name;
    const char *value; // empty: the build chose no such folder
};

// clang-format off
//   name               value
constexpr build_option build_options[] = {
    {"gamesdatadir",    ZANDREL_INSTALL_DATADIR},
    {"gamesstatedir",   ZANDREL_STATEDIR[0] ? ZANDREL_STATEDIR "/save" : ""},
    {"specificlockdir", ZANDREL_STATEDIR[0] ? ZANDREL_STATEDIR "/lock" : ""},
};
// clang-format on
static_assert(std::size(build_options) == 3);

// The folder of the running program. A bare argv[0] was found through PATH, so the program
// file the kernel names is asked instead; "./" when neither tells.
std::string program_folder(const char *argv0)
{
    std::string path = argv0 ? std::string(argv0).substr(0, 1023) : std::string();
    if (path.find('/') == std::string::npos) {
        char exe[4096];
        const ssize_t len = readlink("/proc/self/exe", exe, sizeof exe - 1);
        path = len > 0 ? std::string(exe, static_cast<size_t>(len)) : std::string();
    }
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

std::string data_folder(const char *argv0)
{
    const char *env = getenv("ZANDRELDIR");
    if (env && env[0])
        return env;
    const char *installed = tamarak_get_option("gamesdatadir");
    if (installed)
        return installed;
    return program_folder(argv0);
}

std::string dump_folder()
{
    std::string folder;
    if (get_gamedir(DUMP_DIR, folder))
        return folder;
    for (const char *variable : {"XDG_DOCUMENTS_DIR", "HOME"}) {
        const char *value = getenv(variable);
        if (value && value[0] == '/')
            return value;
    }
    return "./";
}

} // namespace

const char *tamarak_get_option(const char *name)
{
    for (const build_option &row : build_options)
        if (strcmp(row.name, name) == 0)
            return row.value[0] ? row.value : nullptr;
    return nullptr;
}

void append_slash(std::string &path)
{
    if (!path.empty() && path.back() != '/')
        path += '/';
}

game_paths init_game_paths(const char *argv0)
{
    game_paths paths;
    const std::string data = data_folder(argv0);
    for (zd_path_prefix p : {BONESPREFIX, DATAPREFIX, SCOREPREFIX, LOCKPREFIX, TROUBLEPREFIX})
        paths[p] = data;
    paths[DUMPPREFIX] = dump_folder();
    if (const char *state = tamarak_get_option("gamesstatedir"))
        paths[BONESPREFIX] = paths[SCOREPREFIX] = paths[TROUBLEPREFIX] = state;
    if (const char *lock = tamarak_get_option("specificlockdir"))
        paths[LOCKPREFIX] = lock;
    if (cmdline.hackdir)
        for (zd_path_prefix p : {BONESPREFIX, DATAPREFIX, SCOREPREFIX, LOCKPREFIX, TROUBLEPREFIX})
            paths[p] = cmdline.hackdir;
    for (std::string &path : paths)
        append_slash(path);
    return paths;
}
