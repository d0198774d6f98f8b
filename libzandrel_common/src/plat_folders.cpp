// Where files live: the per-user XDG data and configuration folders, the installed plug-in
// folder, and creation of folder paths. Which files go where is left to the callers.
#include "plat.h"

#include <cerrno>
#include <cstdlib>

#include <sys/stat.h>

#ifndef ZANDREL_INSTALL_PLUGINDIR
#error "the build must define ZANDREL_INSTALL_PLUGINDIR (the installed plug-in folder)"
#endif

namespace {

void append_slash(std::string &path)
{
    if (!path.empty() && path.back() != '/')
        path += '/';
}

// An XDG base folder: the variable when it holds an absolute path (the XDG rules ignore a
// relative one), else the home folder followed by home_relative.
bool xdg_base_folder(const char *variable, const char *home_relative, std::string &base)
{
    const char *value = getenv(variable);
    if (value && value[0] == '/') {
        base = value;
        return true;
    }
    const char *home = getenv("HOME");
    if (!home || !home[0]) {
        errno = ENOENT;
        return false;
    }
    base = home;
    append_slash(base);
    base += home_relative;
    return true;
}

bool user_folder(const char *variable, const char *home_relative, const char *program,
                 std::string &folder)
{
    std::string path;
    if (!xdg_base_folder(variable, home_relative, path))
        return false;
    append_slash(path);
    path += program;
    // Private to the user, as the XDG rules ask of folders they create.
    if (!plat_make_folders(path.c_str(), 0700))
        return false;
    append_slash(path);
    folder = std::move(path);
    return true;
}

} // namespace

bool plat_make_folders(const char *path, mode_t mode)
{
    std::string whole(path);
    if (whole.empty()) {
        errno = ENOENT;
        return false;
    }
    // Each prefix that ends before a '/' is a parent; the leading '/' of an absolute path is
    // the root, which exists.
    for (size_t slash = whole.find('/', 1);; slash = whole.find('/', slash + 1)) {
        std::string prefix = whole.substr(0, slash);
        if (mkdir(prefix.c_str(), mode) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            break;
    }
    struct stat made;
    if (stat(path, &made) != 0)
        return false;
    if (!S_ISDIR(made.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    return true;
}

bool plat_user_data_folder(const char *program, std::string &folder)
{
    return user_folder("XDG_DATA_HOME", ".local/share", program, folder);
}

bool plat_user_config_folder(const char *program, std::string &folder)
{
    return user_folder("XDG_CONFIG_HOME", ".config", program, folder);
}

std::string plat_plugin_folder()
{
    std::string folder = ZANDREL_INSTALL_PLUGINDIR;
    append_slash(folder);
    return folder;
}
