/*
 * Points the XDG variables and HOME at a scratch folder and checks which user folders are chosen
 * and created, then how missing parents are made. An absolute XDG value wins; an unset, empty or
 * relative one falls back to a folder below HOME, and without HOME the lookup fails. The guard
 * undoes the environment changes after each case, because they hold for the whole process.
 */
#include "plat.h"
#include "plat_test_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <optional>

#include <sys/stat.h>

namespace {

// Sets or clears environment variables for one test and puts the old values back.
class environment_guard {
public:
    // Goes backwards so that the oldest value is written last. If a name was set twice, the second
    // entry holds the value from the first set, and only the first entry holds the original.
    ~environment_guard()
    {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }
    void set(const char *name, std::optional<std::string> value)
    {
        // Copied before the change, since setenv or unsetenv may invalidate the text that getenv
        // returned.
        const char *old = getenv(name);
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

using folder_lookup = bool (*)(const char *, std::string &);

// One lookup with its environment and the folder it should give.
struct xdg_case {
    const char *label;
    folder_lookup lookup;
    const char *variable;
    const char *value; // null: unset; "@" stands for the scratch folder
    bool with_home;
    const char *expected; // below the scratch folder; null: the lookup fails
};

// clang-format off
//  label                   lookup                   variable           value       home   expected
constexpr xdg_case xdg_cases[] = {
    {"data from XDG",       plat_user_data_folder,   "XDG_DATA_HOME",   "@/xdg",    true,  "/xdg/zd/"},
    {"data, slash at end",  plat_user_data_folder,   "XDG_DATA_HOME",   "@/xdg/",   true,  "/xdg/zd/"},
    {"data default",        plat_user_data_folder,   "XDG_DATA_HOME",   nullptr,    true,  "/home/.local/share/zd/"},
    {"data, empty XDG",     plat_user_data_folder,   "XDG_DATA_HOME",   "",         true,  "/home/.local/share/zd/"},
    {"data, relative XDG",  plat_user_data_folder,   "XDG_DATA_HOME",   "rel/xdg",  true,  "/home/.local/share/zd/"},
    {"data without home",   plat_user_data_folder,   "XDG_DATA_HOME",   nullptr,    false, nullptr},
    {"config from XDG",     plat_user_config_folder, "XDG_CONFIG_HOME", "@/cfg",    true,  "/cfg/zd/"},
    {"config default",      plat_user_config_folder, "XDG_CONFIG_HOME", nullptr,    true,  "/home/.config/zd/"},
    {"config without home", plat_user_config_folder, "XDG_CONFIG_HOME", "",         false, nullptr},
};
// Makes the build fail when a row is lost or added without notice.
static_assert(std::size(xdg_cases) == 9);
// clang-format on

TEST(PlatFolders, UserFoldersFollowXdgWithHomeFallbacks)
{
    for (const xdg_case &c : xdg_cases) {
        SCOPED_TRACE(c.label);
        plat_test_folder scratch;
        ASSERT_TRUE(scratch.ok());
        // Declared after scratch, so it is destroyed first and the variables no longer name the
        // folder when that goes.
        environment_guard env;
        // "@/xdg" becomes the scratch path followed by "/xdg". An empty value is set as it is,
        // which differs from a null one that unsets the variable.
        std::optional<std::string> value;
        if (c.value)
            value = c.value[0] == '@' ? scratch.path() + (c.value + 1) : c.value;
        env.set(c.variable, value);
        env.set("HOME", c.with_home ? std::optional(scratch.at("home")) : std::nullopt);

        // A failed lookup must leave the caller's string as it was, and this text makes a change
        // visible.
        std::string folder = "unchanged";
        bool found = c.lookup("zd", folder);
        if (!c.expected) {
            EXPECT_FALSE(found);
            EXPECT_EQ(folder, "unchanged");
            continue;
        }
        ASSERT_TRUE(found);
        EXPECT_EQ(folder, scratch.path() + c.expected);
        // Nothing here creates the home or XDG folder beforehand, so the lookup has to make the
        // missing parents as well.
        struct stat made {};
        ASSERT_EQ(stat(folder.c_str(), &made), 0) << "the folder is created";
        EXPECT_TRUE(S_ISDIR(made.st_mode));
        EXPECT_EQ(made.st_mode & 0777, 0700u);
    }
}

TEST(PlatFolders, PluginFolderIsAnAbsoluteFolderPath)
{
    const std::string folder = plat_plugin_folder();
    // Two characters at least, so that the first and last slash are not the same one.
    ASSERT_GE(folder.size(), 2u);
    EXPECT_EQ(folder.front(), '/');
    EXPECT_EQ(folder.back(), '/');
}

class PlatMakeFolders : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.ok()); }
    plat_test_folder folder;
};

TEST_F(PlatMakeFolders, CreatesEveryMissingParent)
{
    // The slash at the end must not count as another, empty folder name.
    std::string deep = folder.at("a/b/c/");
    ASSERT_TRUE(plat_make_folders(deep.c_str(), 0700));
    struct stat made {};
    ASSERT_EQ(stat(deep.c_str(), &made), 0);
    EXPECT_TRUE(S_ISDIR(made.st_mode));
    EXPECT_TRUE(plat_make_folders(deep.c_str(), 0700)) << "an existing folder is fine";
}

TEST_F(PlatMakeFolders, RefusesAFileInTheWay)
{
    folder.write("file", "x");
    // The file is the last part of one path and a parent in the other. Both must report ENOTDIR,
    // although a bare mkdir on the first would give EEXIST.
    for (const char *path : {"file", "file/sub"}) {
        SCOPED_TRACE(path);
        errno = 0;
        EXPECT_FALSE(plat_make_folders(folder.at(path).c_str(), 0700));
        EXPECT_EQ(errno, ENOTDIR);
    }
}

} // namespace
