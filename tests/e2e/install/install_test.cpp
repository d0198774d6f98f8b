// The install under a scratch prefix: what it holds, a C program built against it through
// pkg-config and through the CMake package, and the installed client started from it to its
// main menu with nothing in its environment pointing back at the build. Then the README's
// install beside `./setup play` in one checkout, and an install without a state folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <string>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include "terminal.h"

namespace {

bool exists(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// Where the symbolic link path points, empty when it is no link.
std::string link_target(const std::string &path)
{
    char target[PATH_MAX];
    const ssize_t length = readlink(path.c_str(), target, sizeof target);
    return length < 0 ? std::string() : std::string(target, size_t(length));
}

// The dynamic section of an ELF file as readelf lists it, empty when it cannot be read.
std::string dynamic_section(const std::string &path)
{
    const auto [listing, status] = run_command("readelf -d '" + path + "'");
    return status == 0 ? listing : std::string();
}

class Install : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        char tmpl[] = "/tmp/zandrel_install_XXXXXX";
        prefix = mkdtemp(tmpl);
        installed = run_command("'" CMAKE_PROGRAM "' --install '" BUILD_FOLDER "' --prefix '" +
                                prefix + "'");
    }
    static void TearDownTestSuite()
    {
        const std::string cmd = "rm -rf '" + prefix + "'";
        EXPECT_EQ(system(cmd.c_str()), 0);
    }
    void SetUp() override { ASSERT_EQ(installed.second, 0) << installed.first; }

    static std::string libdir() { return prefix + "/" INSTALLED_LIBDIR; }
    static std::string state_folder() { return prefix + "/" INSTALLED_STATEDIR "/"; }

    static std::string prefix;
    static std::pair<std::string, int> installed;
};
std::string Install::prefix;
std::pair<std::string, int> Install::installed;

TEST_F(Install, HoldsTheLibrariesProgramsAndDataButNoScoresOrLogs)
{
    for (const char *program : {"zdoskel", "mapsmith", "delvesmith", "mosaicor"})
        EXPECT_TRUE(exists(prefix + "/" INSTALLED_BINDIR "/" + program)) << program;
    for (const char *library : {"libzandrel.so", "libzandrel_client.so", "libscrivet.so",
                                "zandrel/libscrivet_sdl.so", "pkgconfig/libzandrel.pc",
                                "pkgconfig/libzandrel_client.pc", "pkgconfig/libscrivet.pc",
                                "cmake/Zandrel/ZandrelConfig.cmake"})
        EXPECT_TRUE(exists(libdir() + "/" + library)) << library;
    for (const char *header : {"zandrel/zandrel.h", "zandrel/zandrel_client.h",
                               "zandrel/zandrel_types.h", "scrivet/scrivet.h"})
        EXPECT_TRUE(exists(prefix + "/include/" + header)) << header;
    for (const char *page : {"man6/zdoskel.6", "man1/mapsmith.1", "man1/delvesmith.1",
                             "man1/mosaicor.1"})
        EXPECT_TRUE(exists(prefix + "/" INSTALLED_MANDIR "/" + page)) << page;

    const std::string data = prefix + "/" INSTALLED_DATADIR "/";
    for (const char *file : {"zddat", "textascii.zd4ct", "textunicode.zd4ct", "font14.png"})
        EXPECT_TRUE(exists(data + file)) << file;
    const auto [listing, status] = run_command("ls -A '" + data + "'");
    EXPECT_EQ(listing, "font14.png\ntextascii.zd4ct\ntextunicode.zd4ct\nzddat\n");

    if (!INSTALLED_STATEDIR[0])
        return; // scores, bones and locks stay in the data folder
    // Writable for the players' group, which every file made in them takes on; in lock/ only
    // a file's owner may remove it. Only root can hand the folders to the group.
    const group *games = getgrnam(GAMES_GROUP);
    for (const auto &[folder, bits] : {std::pair{"save", 02775u}, std::pair{"lock", 03775u}}) {
        struct stat st;
        ASSERT_EQ(stat((state_folder() + folder).c_str(), &st), 0) << folder;
        EXPECT_TRUE(S_ISDIR(st.st_mode)) << folder;
        EXPECT_EQ(st.st_mode & 07777, bits) << folder;
        if (geteuid() == 0 && games) {
            EXPECT_EQ(st.st_gid, games->gr_gid) << folder;
        }
    }
}

// Two players of a shared install, each under a strict umask, end a game each: both reach
// the score list and the log of finished games, and the shared files stay writable for the
// group, so the second player's game is counted like the first's.
TEST_F(Install, TwoPlayersShareTheScoreFiles)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "playing as two users needs root";
    if (!INSTALLED_STATEDIR[0])
        GTEST_SKIP() << "this build keeps its scores in the data folder";
    const group *games = getgrnam(GAMES_GROUP);
    ASSERT_NE(games, nullptr) << GAMES_GROUP;
    ASSERT_EQ(chmod(prefix.c_str(), 0755), 0);
    const std::string gid = std::to_string(games->gr_gid);
    const std::string program = prefix + "/" INSTALLED_BINDIR "/zdoskel";
    for (const auto &[name, uid] : {std::pair{"Alice", 60101}, std::pair{"Bob", 60102}}) {
        const std::string home = prefix + "/home-" + name, id = std::to_string(uid);
        ASSERT_EQ(run_command("mkdir -p '" + home + "/config/ZandrelOskel' && echo "
                              "'networkmotd=\"off\"' > '" + home + "/config/ZandrelOskel/ZDOUI.conf' "
                              "&& chown -R " + id + ":" + id + " '" + home + "'").second, 0);
        terminal_session t(24, 80,
                           {"/usr/bin/setpriv", "--reuid=" + id, "--regid=" + id,
                            "--groups=" + gid, "--", "/bin/sh", "-c",
                            "umask 077 && exec \"$0\" -p Bar -r hum", program},
                           {"HOME=" + home, "XDG_CONFIG_HOME=" + home + "/config",
                            "XDG_DATA_HOME=" + home + "/data", "LD_LIBRARY_PATH=",
                            "LD_PRELOAD=", "ZANDRELDIR="});
        ASSERT_TRUE(t.wait_for("new game")) << t.screen();
        t.type("n");
        ASSERT_TRUE(t.wait_for("Shall I pick")) << t.screen();
        t.type("y");
        ASSERT_TRUE(t.wait_for("What is your name?")) << t.screen();
        t.type(std::string(name) + "\r");
        ASSERT_TRUE(t.wait_for("Go well, ")) << t.screen();
        t.type(" ");
        ASSERT_TRUE(t.wait_for("welcome to Zandrel!")) << t.screen();
        t.settle();
        t.type("S");
        ASSERT_TRUE(t.wait_for("Do you want to stop playing?")) << t.screen();
        t.type("!");
        ASSERT_TRUE(t.wait_for("Really delete the save file?")) << t.screen();
        t.type("y");
        ASSERT_TRUE(t.wait_for("Do you want your possessions identified?")) << t.screen();
        t.type("q");
        ASSERT_TRUE(t.wait_for("You quit in ")) << t.screen();
        t.type(" ");
        ASSERT_TRUE(t.wait_for("Top scores:")) << t.screen();
        EXPECT_TRUE(t.wait_for(std::string(name) + " Bar-Hum-")) << t.screen();
        // The second player reads the record the first one wrote.
        EXPECT_TRUE(t.wait_for("Alice Bar-Hum-")) << t.screen();
        t.type(" ");
        ASSERT_TRUE(t.wait_for("new game")) << t.screen();
        t.type("q");
        EXPECT_EQ(t.wait_exit(), 0);
    }
    const std::string save = state_folder() + "save/";
    const std::string record = run_command("cat '" + save + "record'").first;
    EXPECT_NE(record.find("Alice"), std::string::npos) << record;
    EXPECT_NE(record.find("Bob"), std::string::npos) << record;
    for (const char *log : {"logfile", "xlogfile"}) {
        const std::string lines = run_command("cat '" + save + log + "'").first;
        EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 2) << log << ":\n" << lines;
        EXPECT_NE(lines.find("Alice"), std::string::npos) << log;
        EXPECT_NE(lines.find("Bob"), std::string::npos) << log;
    }
    EXPECT_FALSE(exists(save + "paniclog")) << run_command("cat '" + save + "paniclog'").first;
    for (const char *file : {"record", "logfile", "xlogfile"}) {
        struct stat st;
        ASSERT_EQ(stat((save + file).c_str(), &st), 0) << file;
        EXPECT_EQ(st.st_mode & 0777, 0660u) << file;
        EXPECT_EQ(st.st_gid, games->gr_gid) << file;
    }
}

// An installer outside the players' group still gets the state folders with their bits, in
// the installer's own group, and is told why the players' group was not given them.
TEST_F(Install, InstallerOutsideTheGroupIsToldTheFoldersKeepItsGroup)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "installing as another user needs root";
    if (!INSTALLED_STATEDIR[0])
        GTEST_SKIP() << "this build installs no state folder";
    ASSERT_EQ(chmod(prefix.c_str(), 0755), 0);
    constexpr gid_t installer = 60103;
    const std::string stage = prefix + "/stage", id = std::to_string(installer);
    // The installer may not enter the checkout (a home only its owner can enter): it gets
    // the script in the stage, and starts there.
    const std::string script = stage + "/state_folder.cmake";
    ASSERT_EQ(run_command("mkdir -p '" + stage + "/state/save' '" + stage + "/state/lock' && "
                          "cp '" STATE_FOLDER_SCRIPT "' '" + script + "' && "
                          "chown -R " + id + ":" + id + " '" + stage + "'").second, 0);
    const auto [output, status] = run_command(
        "cd '" + stage + "' && /usr/bin/setpriv --reuid=" + id + " --regid=" + id +
        " --clear-groups -- '" CMAKE_PROGRAM "' -DCMAKE_INSTALL_PREFIX='" + stage +
        "' -DZANDREL_STATEDIR=state -DZANDREL_GAMES_GROUP=" GAMES_GROUP " -P '" + script + "'");
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("keeps the installer's group"), std::string::npos) << output;
    EXPECT_NE(output.find("chgrp: "), std::string::npos) << "the refusal itself: " << output;
    for (const auto &[folder, bits] : {std::pair{"save", 02775u}, std::pair{"lock", 03775u}}) {
        struct stat st;
        ASSERT_EQ(stat((stage + "/state/" + folder).c_str(), &st), 0) << folder;
        EXPECT_EQ(st.st_mode & 07777, bits) << folder;
        EXPECT_EQ(st.st_gid, installer) << folder;
    }
}

// Each library is installed under its full version, with the SONAME link that programs
// record and the development link beside it; the installed client and the plug-in ask for
// the SONAMEs, never the development links. The plug-in, loaded by its file name, has none.
TEST_F(Install, LibrariesCarryVersionedSonames)
{
    const std::string plugin = libdir() + "/zandrel/libscrivet_sdl.so";
    const std::string plugin_dynamic = dynamic_section(plugin);
    const std::string needed =
        dynamic_section(prefix + "/" INSTALLED_BINDIR "/zdoskel") + plugin_dynamic;
    EXPECT_EQ(plugin_dynamic.find("(SONAME)"), std::string::npos) << plugin_dynamic;
    EXPECT_NE(plugin_dynamic.find("[libscrivet.so." LIBRARY_SOVERSION "]"), std::string::npos)
        << plugin_dynamic;
    for (const std::string library : {"libzandrel", "libzandrel_client", "libscrivet"}) {
        const std::string soname = library + ".so." LIBRARY_SOVERSION;
        const std::string file = library + ".so." LIBRARY_VERSION;
        EXPECT_EQ(link_target(libdir() + "/" + library + ".so"), soname);
        EXPECT_EQ(link_target(libdir() + "/" + soname), file);
        EXPECT_NE(dynamic_section(libdir() + "/" + file).find("Library soname: [" + soname + "]"),
                  std::string::npos) << file;
        EXPECT_NE(needed.find("[" + soname + "]"), std::string::npos) << needed;
        EXPECT_EQ(needed.find("[" + library + ".so]"), std::string::npos) << needed;
    }
}

TEST_F(Install, CProgramBuildsAgainstTheInstalledLibraries)
{
    const std::string program = prefix + "/tiny";
    const std::string flags = "PKG_CONFIG_PATH='" + libdir() + "/pkgconfig' '" PKG_CONFIG_PROGRAM
                              "' --cflags --libs libscrivet libzandrel";
    const auto [compiled, status] =
        run_command("'" C_COMPILER "' " C_FLAGS " -o '" + program + "' '" TINY_PROGRAM_SOURCE
                    "' $(" + flags + ") -Wl,-rpath,'" + libdir() + "'");
    ASSERT_EQ(status, 0) << compiled;
    const auto [output, ran] = run_command("'" + program + "'");
    EXPECT_EQ(ran, 0) << output;
    EXPECT_EQ(output.rfind("tab 8, ", 0), 0u) << output;
    EXPECT_GT(output.size(), std::string("tab 8, \n").size()) << "the engine's banner";
}

// Configures the package user in its own build folder, asking for the version request.
std::pair<std::string, int> configure_package_user(const std::string &prefix,
                                                   const std::string &request)
{
    return run_command("'" CMAKE_PROGRAM "' -S '" PACKAGE_USER_SOURCE "' -B '" + prefix +
                       "/package-build-" + request + "' -G Ninja -DCMAKE_C_COMPILER='" C_COMPILER
                       "' -DCMAKE_C_FLAGS='" C_FLAGS "' -DCMAKE_PREFIX_PATH='" + prefix +
                       "' -DZANDREL_REQUEST=" + request);
}

TEST_F(Install, CMakeProjectFindsTheInstalledPackage)
{
    const auto [configured, status] = configure_package_user(prefix, LIBRARY_SOVERSION);
    ASSERT_EQ(status, 0) << configured;
    const std::string build = prefix + "/package-build-" LIBRARY_SOVERSION;
    const auto [built, made] = run_command("'" CMAKE_PROGRAM "' --build '" + build + "'");
    ASSERT_EQ(made, 0) << built;
    const auto [output, ran] = run_command("'" + build + "/tiny'");
    EXPECT_EQ(ran, 0) << output;
    EXPECT_EQ(output.rfind("tab 8, ", 0), 0u) << output;
}

// The package answers as its SONAME does: a request for the major version, or for an older
// or the same release of it, is served; a newer release or another major version is not.
TEST_F(Install, CMakePackageServesEveryRequestItsSonameServes)
{
    const struct {
        const char *request;
        bool served;
    } cases[] = {
        {LIBRARY_SOVERSION ".0", true},
        {LIBRARY_VERSION, true},
        {NEWER_MINOR_VERSION, false},
        {NEXT_MAJOR_VERSION, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.request);
        const auto [configured, status] = configure_package_user(prefix, c.request);
        EXPECT_EQ(status == 0, c.served) << configured;
    }
}

TEST_F(Install, InstalledClientStartsToItsMainMenu)
{
    const std::string home = prefix + "/home";
    ASSERT_EQ(mkdir(home.c_str(), 0700), 0);
    std::string config = home + "/config/ZandrelOskel";
    ASSERT_EQ(run_command("mkdir -p '" + config + "'").second, 0);
    std::ofstream(config + "/ZDOUI.conf") << "networkmotd=\"off\"\n";
    terminal_session t(24, 80, {prefix + "/" INSTALLED_BINDIR "/zdoskel"},
                       {"HOME=" + home, "XDG_CONFIG_HOME=" + home + "/config",
                        "XDG_DATA_HOME=" + home + "/data", "LD_LIBRARY_PATH=", "LD_PRELOAD=",
                        "ZANDRELDIR="});
    ASSERT_TRUE(t.wait_for("show score list")) << t.screen();
    t.type("q");
    EXPECT_EQ(t.wait_exit(), 0);
}

// A scratch folder, removed with what it holds.
class ScratchFolder : public testing::Test {
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/zandrel_scratch_XXXXXX";
        folder_ = mkdtemp(tmpl);
    }
    void TearDown() override
    {
        const std::string cmd = "rm -rf '" + folder_ + "'";
        EXPECT_EQ(system(cmd.c_str()), 0);
    }
    std::string folder_;
};

// The value of a variable in a build folder's CMake cache, or "(unset)".
std::string cached(const std::string &build, const std::string &variable)
{
    std::ifstream cache(build + "/CMakeCache.txt");
    for (std::string line; std::getline(cache, line);)
        if (line.rfind(variable + ":", 0) == 0)
            return line.substr(line.find('=') + 1);
    return "(unset)";
}

// `./setup play` and then the README's install in the same checkout: the install's build
// folder is configured afresh, with the default state folder, whatever setup configured for
// playing from the build tree. The checkout is a scratch one whose entries link to this one's
// (build folders left out), and setup runs with stand-ins for the package check and for the
// build, so that only its configuration happens.
using InstallAfterPlay = ScratchFolder;
TEST_F(InstallAfterPlay, TheReadmesInstallFolderGetsTheStateFolder)
{
    const std::string checkout = folder_ + "/checkout", bin = folder_ + "/bin";
    const std::string calls = folder_ + "/cmake-calls";
    ASSERT_EQ(run_command("mkdir '" + checkout + "' '" + bin + "' && for entry in '" SOURCE_FOLDER
                          "'/*; do [ -e \"$entry/CMakeCache.txt\" ] || ln -s \"$entry\" '" +
                          checkout + "'; done").second, 0);
    std::ofstream(bin + "/dpkg") << "#!/bin/sh\n";
    // Each call's arguments, one a line, under a line of its own.
    std::ofstream(bin + "/cmake") << "#!/bin/sh\nprintf '%s\\n' -- \"$@\" >> '" << calls
                                  << "'\n[ \"$1\" = --build ] && exit 0\nexec '" CMAKE_PROGRAM
                                     "' \"$@\"\n";
    ASSERT_EQ(chmod((bin + "/dpkg").c_str(), 0755), 0);
    ASSERT_EQ(chmod((bin + "/cmake").c_str(), 0755), 0);
    const auto [played, status] =
        run_command("PATH='" + bin + "':\"$PATH\" '" + checkout + "/setup' play </dev/null");
    const std::string setup_calls = run_command("cat '" + calls + "'").first;
    ASSERT_NE(setup_calls.find("\n-DZANDREL_STATEDIR=\n"), std::string::npos)
        << "setup configures its play folder without a state folder\n" << setup_calls << played;

    const auto [configured, made] = run_command(
        "cd '" + checkout + "' && '" CMAKE_PROGRAM "' -S . -B build -G Ninja "
        "-DCMAKE_BUILD_TYPE=RelWithDebInfo");
    ASSERT_EQ(made, 0) << configured;
    EXPECT_EQ(cached(checkout + "/build", "ZANDREL_STATEDIR"), "var/games/zandrel")
        << setup_calls;
}

// An install configured without a state folder says so at install time, once, naming the
// option that sets one, and installs no state folder.
using InstallWithoutStateFolder = ScratchFolder;
TEST_F(InstallWithoutStateFolder, SaysSoInOneLineNamingTheOption)
{
    const auto [output, status] =
        run_command("'" CMAKE_PROGRAM "' -DCMAKE_INSTALL_PREFIX='" + folder_ +
                    "' -DZANDREL_STATEDIR= -DZANDREL_GAMES_GROUP=" GAMES_GROUP
                    " -P '" STATE_FOLDER_SCRIPT "'");
    EXPECT_EQ(status, 0) << output;
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
    EXPECT_EQ(output.rfind("-- No state folder is installed (ZANDREL_STATEDIR is empty)", 0), 0u)
        << output;
    EXPECT_EQ(run_command("ls -A '" + folder_ + "'").first, "");
}

} // namespace
