// Folder listings for the save, log and tileset folders, in an order that does not depend on
// the file system.
#include "plat.h"

#include "ascii.h"

#include <algorithm>
#include <cerrno>
#include <memory>

#include <dirent.h>
#include <sys/stat.h>

namespace {

struct dir_closer {
    void operator()(DIR *dir) const { closedir(dir); }
};

// Matches the way the original platform compared file extensions: without regard to case.
bool ends_with_suffix(std::string_view name, std::string_view suffix)
{
    if (name.size() <= suffix.size())
        return false;
    std::string_view tail = name.substr(name.size() - suffix.size());
    return std::equal(tail.begin(), tail.end(), suffix.begin(),
                      [](char a, char b) { return ascii_tolower(a) == ascii_tolower(b); });
}

int64_t mtime_us(const struct stat &file)
{
    return static_cast<int64_t>(file.st_mtim.tv_sec) * 1000000 + file.st_mtim.tv_nsec / 1000;
}

} // namespace

bool plat_list_folder(const char *folder, std::string_view suffix,
                      std::vector<plat_dir_entry> &entries)
{
    entries.clear();
    std::unique_ptr<DIR, dir_closer> dir(opendir(folder));
    if (!dir)
        return false;
    for (;;) {
        errno = 0; // readdir reports an error only through errno
        const dirent *entry = readdir(dir.get());
        if (!entry)
            break;
        std::string_view name = entry->d_name;
        if (!ends_with_suffix(name, suffix))
            continue;
        // A file removed meanwhile or a dangling link is simply not listed.
        struct stat file;
        if (fstatat(dirfd(dir.get()), entry->d_name, &file, 0) != 0 || !S_ISREG(file.st_mode))
            continue;
        entries.push_back({.name = std::string(name), .mtime_us = mtime_us(file)});
    }
    if (errno != 0) {
        entries.clear();
        return false;
    }
    std::sort(entries.begin(), entries.end(),
              [](const plat_dir_entry &a, const plat_dir_entry &b) { return a.name < b.name; });
    return true;
}
