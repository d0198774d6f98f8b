// The path prefixes: where data, shared state and dumps come from, and what -H and -U move.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "cmdline.h"
#include "gamedirs.h"
#include "gamepaths.h"

namespace {

bool is_folder(const std::string &path)
{
    struct stat st;
    // A path that does not exist makes stat fail and counts as no folder.
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

class GamePaths : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char tmpl[] = "/tmp/zdoskel_paths_XXXXXX";
        root_ = mkdtemp(tmpl);
        // Both XDG folders lie under the temporary root, which keeps the tests out of the user's
        // own data and configuration.
        setenv("XDG_DATA_HOME", (root_ + "/data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (root_ + "/config").c_str(), 1);
        // The environment and cmdline belong to the whole process, so an override from an earlier
        // test has to be cleared here.
        unsetenv("ZANDRELDIR");
        cmdline.hackdir = cmdline.userdir = nullptr;
    }
    void TearDown() override
    {
        // A test may have pointed userdir into one of its own strings, which is gone by the time
        // this runs.
        cmdline.hackdir = cmdline.userdir = nullptr;
        std::string cmd = "rm -rf '" + root_ + "'";
        EXPECT_EQ(system(cmd.c_str()), 0);
    }
    // What the build's state folder makes of a prefix: the state folder when there is one.
    static std::string shared(const char *option, const std::string &otherwise)
    {
        // A null option means that the build has no such folder. A folder gets a closing slash,
        // while otherwise must already end in one.
        const char *folder = tamarak_get_option(option);
        return folder ? std::string(folder) + "/" : otherwise;
    }
    std::string root_;
};

TEST_F(GamePaths, DataFromTheEnvironmentStateFromTheBuild)
{
    setenv("ZANDRELDIR", "/opt/zd/data", 1);
    const game_paths p = init_game_paths("/usr/games/zdoskel");
    EXPECT_EQ(p[DATAPREFIX], "/opt/zd/data/");
    // Bones, scores and trouble files share one folder, and the locks have an option of their own.
    // Without a state folder they all fall back to the data folder.
    EXPECT_EQ(p[BONESPREFIX], shared("gamesstatedir", "/opt/zd/data/"));
    EXPECT_EQ(p[SCOREPREFIX], p[BONESPREFIX]);
    EXPECT_EQ(p[TROUBLEPREFIX], p[BONESPREFIX]);
    EXPECT_EQ(p[LOCKPREFIX], shared("specificlockdir", "/opt/zd/data/"));
    EXPECT_EQ(p[DUMPPREFIX], root_ + "/data/ZandrelOskel/dumps/");
    // The path is not just worked out: init_game_paths has also created the folder.
    EXPECT_TRUE(is_folder(p[DUMPPREFIX]));
}

TEST_F(GamePaths, EmptyEnvironmentCountsAsUnset)
{
    // This sets the variable to an empty string, which getenv reports differently from a variable
    // that is unset.
    setenv("ZANDRELDIR", "", 1);
    const game_paths p = init_game_paths("zdoskel");
    // Building a std::string from null is undefined, so the test has to stop here when the option
    // is missing.
    ASSERT_NE(tamarak_get_option("gamesdatadir"), nullptr);
    EXPECT_EQ(p[DATAPREFIX], std::string(tamarak_get_option("gamesdatadir")) + "/");
}

TEST_F(GamePaths, InstalledFoldersFollowTheRunningProgram)
{
    char exe[4096];
    // readlink adds no closing zero, so the string is built from the returned length. A failure
    // gives -1, which the check on len catches.
    const ssize_t len = readlink("/proc/self/exe", exe, sizeof exe - 1);
    ASSERT_GT(len, 0);
    const std::string program(exe, static_cast<size_t>(len));
    // Keeps the last slash: "/a/b/test" gives "/a/b/". Without it "/a/bc" would also pass as lying
    // under the folder.
    const std::string folder = program.substr(0, program.rfind('/') + 1);
    for (const char *option : {"gamesdatadir", "gamesstatedir", "specificlockdir"}) {
        if (const char *path = tamarak_get_option(option)) {
            EXPECT_EQ(std::string(path).rfind(folder, 0), 0u) << option << ": " << path;
        }
    }
    // Whatever folder the program was started from.
    setenv("ZANDRELDIR", "", 1);
    EXPECT_EQ(init_game_paths("/elsewhere/zdoskel")[DATAPREFIX],
              std::string(tamarak_get_option("gamesdatadir")) + "/");
    EXPECT_EQ(tamarak_get_option("no such option"), nullptr);
}

TEST_F(GamePaths, PlayfieldOverrideKeepsTheDumpFolder)
{
    // ZANDRELDIR is set as well, which shows that hackdir wins over the environment.
    setenv("ZANDRELDIR", "/opt/zd/data", 1);
    cmdline.hackdir = "/play";
    const game_paths p = init_game_paths("zdoskel");
    for (zd_path_prefix k : {BONESPREFIX, DATAPREFIX, SCOREPREFIX, LOCKPREFIX, TROUBLEPREFIX})
        EXPECT_EQ(p[k], "/play/") << k;
    EXPECT_EQ(p[DUMPPREFIX], root_ + "/data/ZandrelOskel/dumps/");
}

TEST_F(GamePaths, UserFolderHoldsEveryKind)
{
    const std::string user = root_ + "/user";
    // cmdline keeps a bare pointer, so user has to outlive the calls below.
    cmdline.userdir = user.c_str();
    const game_paths p = init_game_paths("zdoskel");
    EXPECT_EQ(p[DUMPPREFIX], user + "/dumps/");
    std::string folder;
    ASSERT_TRUE(get_gamedir(CONFIG_DIR, folder));
    // The configuration sits in the user folder itself, while saves and dumps get subfolders.
    EXPECT_EQ(folder, user + "/");
    ASSERT_TRUE(get_gamedir(SAVE_DIR, folder));
    EXPECT_EQ(folder, user + "/save/");
    EXPECT_TRUE(is_folder(folder));
}

TEST_F(GamePaths, ConfigurationAndDataFollowXdg)
{
    std::string folder;
    ASSERT_TRUE(get_gamedir(CONFIG_DIR, folder));
    EXPECT_EQ(folder, root_ + "/config/ZandrelOskel/");
    ASSERT_TRUE(get_gamedir(TILESET_DIR, folder));
    EXPECT_EQ(folder, root_ + "/data/ZandrelOskel/tilesets/");
    EXPECT_TRUE(is_folder(folder));
    // A value that names no folder kind gives false.
    EXPECT_FALSE(get_gamedir(static_cast<game_dirs>(5), folder));
}

TEST_F(GamePaths, NoHomeGivesTheDocumentsFallbackForDumps)
{
    unsetenv("XDG_DATA_HOME");
    const char *home = getenv("HOME");
    // The text is copied before HOME is removed, since the pointer from getenv may not survive
    // that.
    const std::string saved = home ? home : "";
    unsetenv("HOME");
    setenv("XDG_DOCUMENTS_DIR", "/docs", 1);
    const game_paths documents = init_game_paths("zdoskel");
    unsetenv("XDG_DOCUMENTS_DIR");
    // With the documents folder gone too, nothing is left to build a path from, and the dumps go
    // to the current folder.
    const game_paths bare = init_game_paths("zdoskel");
    // HOME is restored before the results are compared. If it was unset or empty at the start, it
    // stays unset.
    if (!saved.empty())
        setenv("HOME", saved.c_str(), 1);
    EXPECT_EQ(documents[DUMPPREFIX], "/docs/");
    EXPECT_EQ(bare[DUMPPREFIX], "./");
}

} // namespace
