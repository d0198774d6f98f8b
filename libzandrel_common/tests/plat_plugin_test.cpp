/*
 * Checks the plug-in helpers in three steps: which names are accepted, how a library is opened by
 * path, and how the folder holding a code address is found. The fixture library's path comes from
 * the PLAT_PLUGIN_FIXTURE macro, and its one function serves both as proof of loading and as the
 * address to look up.
 */
#include "plat.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include <dlfcn.h>

namespace {

struct name_case {
    const char *name;
    bool ok;
};

// clang-format off
//  name            ok
constexpr name_case name_cases[] = {
    {"sdl",         true},
    {"wincon",      true},
    {"My_Plugin2",  true},
    {"",            false},
    {"../sdl",      false},
    {"/tmp/evil",   false},
    {"sdl.so",      false},
    {"s d l",       false},
    {"sd-l",        false},
    {"sdl\n",       false},
    {"\xc3\xa9t\xc3\xa9", false},
};
static_assert(std::size(name_cases) == 11);
// clang-format on

TEST(PlatPlugin, NamesAreLettersDigitsAndUnderscoresOnly)
{
    for (const name_case &c : name_cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(plat_plugin_name_ok(c.name), c.ok);
    }
}

// Keeps the trailing slash: "/a/b.so" gives "/a/". Without a slash, rfind returns npos, npos + 1
// wraps to 0 and the result is empty.
std::string folder_of_file(const std::string &path) { return path.substr(0, path.rfind('/') + 1); }

TEST(PlatPlugin, LoadsALibraryByItsFullPath)
{
    void *library = plat_plugin_open(PLAT_PLUGIN_FIXTURE);
    ASSERT_NE(library, nullptr) << dlerror();
    auto answer = reinterpret_cast<int (*)()>(dlsym(library, "plat_fixture_answer"));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 42);

    std::string folder;
    ASSERT_TRUE(plat_folder_of_address(reinterpret_cast<const void *>(answer), folder));
    EXPECT_EQ(folder, folder_of_file(PLAT_PLUGIN_FIXTURE));

    // The library stays mapped after the close: a thread it started could still run in it.
    plat_plugin_close(library);
    // RTLD_NOLOAD loads nothing: it yields a handle only if the library is already in the process.
    // That handle counts as a reference, so it is closed again below.
    void *still_loaded = dlopen(PLAT_PLUGIN_FIXTURE, RTLD_NOW | RTLD_NOLOAD);
    EXPECT_NE(still_loaded, nullptr);
    if (still_loaded)
        dlclose(still_loaded);
}

TEST(PlatPlugin, RefusesRelativePathsAndMissingFiles)
{
    for (const char *path : {"libplat_plugin_fixture.so", "./libplat_plugin_fixture.so"}) {
        SCOPED_TRACE(path);
        errno = 0;
        EXPECT_EQ(plat_plugin_open(path), nullptr);
        EXPECT_EQ(errno, EINVAL);
    }
    EXPECT_EQ(plat_plugin_open(nullptr), nullptr);
    EXPECT_EQ(plat_plugin_open("/nonexistent/libscrivet_none.so"), nullptr);
}

TEST(PlatPlugin, FolderOfAnAddressInTheProgramIsTheProgramsFolder)
{
    char program[PATH_MAX];
    ASSERT_NE(realpath("/proc/self/exe", program), nullptr);
    std::string folder;
    // The address of a function compiled into this test stands for the program itself, so the
    // answer must match the folder of /proc/self/exe.
    ASSERT_TRUE(plat_folder_of_address(reinterpret_cast<const void *>(&folder_of_file), folder));
    EXPECT_EQ(folder, folder_of_file(program));
}

} // namespace
