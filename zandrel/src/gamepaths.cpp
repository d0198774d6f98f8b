// The path prefixes handed to the engine and the build-option table behind them. The build
// writes each installed folder as seen from the program's own folder, so that an install moved
// to another prefix finds its data and state folders.
#include "gamepaths.h"

#include <cstdlib>
#include <cstring>
#include <iterator>

#include <unistd.h>

#include "cmdline.h"
#include "gamedirs.h"

#ifndef ZANDREL_DATA_FROM_PROGRAM
#error "the build must define ZANDREL_DATA_FROM_PROGRAM (the installed game data folder)"
#endif
#ifndef ZANDREL_STATE_FROM_PROGRAM
#error "the build must define ZANDREL_STATE_FROM_PROGRAM (the shared state folder, or empty)"
#endif

namespace {

struct build_option {
    const char *name;
    const char *value; // relative to the program's folder; empty: the build chose no such folder
    std::string working; // the resolved path of the last lookup
};

// clang-format off
//   name               value
build_option build_options[] = {
    {"gamesdatadir",    ZANDREL_DATA_FROM_PROGRAM, {}},
    {"gamesstatedir",   ZANDREL_STATE_FROM_PROGRAM[0] ? ZANDREL_STATE_FROM_PROGRAM "/save" : "", {}},
    {"specificlockdir", ZANDREL_STATE_FROM_PROGRAM[0] ? ZANDREL_STATE_FROM_PROGRAM "/lock" : "", {}},
};
// clang-format on
static_assert(std::size(build_options) == 3);

// The folder of a program path, "./" when it names none.
std::string folder_of(const std::string &path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

// The folder of the program file the kernel runs: argv[0] may be a bare name found through
// PATH or a link elsewhere.
std::string running_program_folder()
{
    char exe[4096];
    const ssize_t len = readlink("/proc/self/exe", exe, sizeof exe - 1);
    return folder_of(len > 0 ? std::string(exe, static_cast<size_t>(len)) : std::string());
}

// The folder of the running program as argv[0] names it, else as the kernel does.
std::string program_folder(const char *argv0)
{
    const std::string path = argv0 ? std::string(argv0).substr(0, 1023) : std::string();
    return path.find('/') == std::string::npos ? running_program_folder() : folder_of(path);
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
    for (build_option &row : build_options) {
        if (strcmp(row.name, name) != 0)
            continue;
        if (!row.value[0])
            return nullptr;
        row.working = running_program_folder() + row.value;
        return row.working.c_str();
    }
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
