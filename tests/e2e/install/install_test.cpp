// The install under a scratch prefix: what it holds, a C program built against it through
// pkg-config and through the CMake package, and the installed client started from it to its
// main menu with nothing in its environment pointing back at the build.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <sys/stat.h>

#include "terminal.h"

namespace {

bool exists(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

mode_t mode_of(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? st.st_mode : 0;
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
    for (const char *folder : {"save", "lock"}) {
        const mode_t mode = mode_of(prefix + "/" INSTALLED_STATEDIR "/" + folder);
        EXPECT_TRUE(S_ISDIR(mode)) << folder;
        EXPECT_EQ(mode & 0777, 0777u) << folder << ": writable for every player";
    }
}

// Each library is installed under its versioned name with the SONAME programs record, and
// the installed client asks for the versioned names, never the development links.
TEST_F(Install, LibrariesCarryVersionedSonames)
{
    const auto [needed, listed] =
        run_command("readelf -d '" + prefix + "/" INSTALLED_BINDIR "/zdoskel' | grep NEEDED");
    ASSERT_EQ(listed, 0) << needed;
    EXPECT_NE(needed.find("[libscrivet.so." LIBRARY_SOVERSION "]"), std::string::npos) << needed;
    for (const std::string library : {"libzandrel", "libzandrel_client", "libscrivet"}) {
        const std::string soname = library + ".so." LIBRARY_SOVERSION;
        EXPECT_TRUE(exists(libdir() + "/" + soname)) << soname;
        const auto [dynamic, status] =
            run_command("readelf -d '" + libdir() + "/" + library + ".so'");
        ASSERT_EQ(status, 0) << dynamic;
        EXPECT_NE(dynamic.find("Library soname: [" + soname + "]"), std::string::npos)
            << dynamic;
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

TEST_F(Install, CMakeProjectFindsTheInstalledPackage)
{
    const std::string build = prefix + "/package-build";
    const auto [configured, status] =
        run_command("'" CMAKE_PROGRAM "' -S '" PACKAGE_USER_SOURCE "' -B '" + build +
            "' -G Ninja -DCMAKE_C_COMPILER='" C_COMPILER "' -DCMAKE_C_FLAGS='" C_FLAGS
            "' -DCMAKE_PREFIX_PATH='" + prefix + "'");
    ASSERT_EQ(status, 0) << configured;
    const auto [built, made] = run_command("'" CMAKE_PROGRAM "' --build '" + build + "'");
    ASSERT_EQ(made, 0) << built;
    const auto [output, ran] = run_command("'" + build + "/tiny'");
    EXPECT_EQ(ran, 0) << output;
    EXPECT_EQ(output.rfind("tab 8, ", 0), 0u) << output;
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

} // namespace
