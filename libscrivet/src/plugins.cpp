// The plug-in loader: marking a registered back end used by name, or loading the library
// libscrivet_<name>.so whose load-time code registers it, and letting the libraries go
// at exit. Which name to load is the back-end choice's.
#include "libscrivet.h"

#include "plat.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int max_plugins = 10;

struct loader_state {
    std::array<void *, max_plugins> handles{}; // in loading order
    int loaded = 0;
    bool unload_at_exit = false;
};
loader_state loader;

scrivet_hooks *find_registered(const char *name)
{
    for (scrivet_hooks *table = scrivet_hook_list; table != nullptr; table = table->next_hook)
        if (table->hook_name != nullptr && std::strcmp(table->hook_name, name) == 0)
            return table;
    return nullptr;
}

#ifndef SCRIVET_PLUGIN_SUBFOLDER
#error "the build must define SCRIVET_PLUGIN_SUBFOLDER (the plug-in folder seen from the library's)"
#endif

// Plug-ins are looked for beside libscrivet itself (a build folder), in the plug-in folder of
// the install libscrivet belongs to, and then in the plug-in folder of the configured install;
// never in the current folder or along a search path.
void *open_library(const char *name)
{
    const std::string file = std::string("libscrivet_") + name + ".so";
    std::string beside;
    if (plat_folder_of_address(&scrivet_hook_list, beside))
        for (const std::string &folder : {beside, beside + SCRIVET_PLUGIN_SUBFOLDER})
            if (void *handle = plat_plugin_open((folder + file).c_str()))
                return handle;
    return plat_plugin_open((plat_plugin_folder() + file).c_str());
}

} // namespace

int scrivet_load_plugin(const char *name)
{
    if (name == nullptr)
        return 0;
    if (scrivet_hooks *table = find_registered(name)) {
        hooks_mark_used(table);
        return 1;
    }
    // A name that is more than a word could reach another folder or file.
    if (loader.loaded == max_plugins || !plat_plugin_name_ok(name))
        return 0;
    scrivet_hooks *const head_before = scrivet_hook_list;
    void *handle = open_library(name);
    if (handle == nullptr)
        return 0;
    scrivet_hooks *table = find_registered(name);
    if (table == nullptr) {
        // Whatever tables the library's load-time code pushed go with the library: the
        // list must never point into a library that is let go.
        scrivet_hook_list = head_before;
        plat_plugin_close(handle);
        return 0;
    }
    loader.handles[loader.loaded++] = handle;
    if (!loader.unload_at_exit)
        loader.unload_at_exit = std::atexit(unload_dynamic_plugins) == 0;
    hooks_mark_used(table);
    return 1;
}

void scrivet_load_plugin_or_error(const char *name)
{
    if (scrivet_load_plugin(name))
        return;
    std::fprintf(stderr,
                 "Error initializing rendering library: could not find plugin '%s'\n"
                 "Press <return> to end.\n",
                 name != nullptr ? name : "");
    std::fgetc(stdin);
    std::exit(5);
}

void scrivet_load_default_plugin_or_error() { scrivet_load_plugin_or_error("wincon"); }

void unload_dynamic_plugins()
{
    while (loader.loaded > 0)
        plat_plugin_close(loader.handles[--loader.loaded]);
}
