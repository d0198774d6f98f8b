// Loading rendering plug-ins: the name check, loading by absolute path and finding the folder
// of a loaded library. Which file a name maps to is left to the plug-in loader.
#include "plat.h"

#include "ascii.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>

#include <dlfcn.h>
#include <link.h>

namespace {

struct malloc_freer {
    void operator()(char *text) const { free(text); }
};

// The path of the file that holds the main program: dladdr names it by argv[0], which may be a
// bare name found through PATH.
constexpr const char *main_program_path = "/proc/self/exe";

} // namespace

bool plat_plugin_name_ok(std::string_view name)
{
    return !name.empty() && std::all_of(name.begin(), name.end(),
                                        [](char c) { return ascii_isalnum(c) || c == '_'; });
}

void *plat_plugin_open(const char *path)
{
    if (!path || path[0] != '/') {
        errno = EINVAL;
        return nullptr;
    }
    // RTLD_NODELETE: a plug-in may run threads (the graphical back end's timer) that are still
    // alive when the loader lets the library go at exit.
    return dlopen(path, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
}

void plat_plugin_close(void *handle) { dlclose(handle); }

bool plat_folder_of_address(const void *address, std::string &folder)
{
    Dl_info info;
    link_map *library = nullptr;
    if (!dladdr1(address, &info, reinterpret_cast<void **>(&library), RTLD_DL_LINKMAP) || !library)
        return false;
    // The main program's link map has an empty name.
    const char *file = library->l_name[0] ? library->l_name : main_program_path;
    std::unique_ptr<char, malloc_freer> resolved(realpath(file, nullptr));
    if (!resolved)
        return false;
    std::string path = resolved.get();
    folder = path.substr(0, path.rfind('/') + 1);
    return true;
}
