/*
 * Lists scratch folders by suffix and checks names, order, times and failure. Each listing
 * replaces what the vector held before, also when it fails.
 */
#include "plat.h"
#include "plat_test_folder.h"

#include <gtest/gtest.h>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

std::vector<std::string> names_of(const std::vector<plat_dir_entry> &entries)
{
    std::vector<std::string> names;
    for (const auto &entry : entries)
        names.push_back(entry.name);
    return names;
}

class PlatDir : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.ok()); }
    plat_test_folder folder;
};

TEST_F(PlatDir, ListsRegularFilesBySuffixInNameOrder)
{
    // The suffix matches without regard to case, but a name that is only the suffix is left out,
    // and so is one that goes on after it.
    for (const char *name :
         {"zed.dirura", "Abe.DIRURA", "mid.dirura", "notes.txt", ".dirura", "mid.dirura.tmp1.0"})
        folder.write(name, "x");
    ASSERT_EQ(mkdir(folder.at("folder.dirura").c_str(), 0700), 0);
    ASSERT_EQ(symlink(folder.at("gone").c_str(), folder.at("dangling.dirura").c_str()), 0);

    std::vector<plat_dir_entry> entries;
    ASSERT_TRUE(plat_list_folder(folder.path().c_str(), ".dirura", entries));
    EXPECT_EQ(names_of(entries),
              (std::vector<std::string>{"Abe.DIRURA", "mid.dirura", "zed.dirura"}));

    // The vector still holds three names, so a count of 6, one for each file written above, also
    // shows that nothing was appended.
    ASSERT_TRUE(plat_list_folder(folder.path().c_str(), "", entries));
    EXPECT_EQ(entries.size(), 6u) << "every regular file, but no folder or dangling link";
}

TEST_F(PlatDir, EntriesCarryTheModificationTime)
{
    folder.write("old.zd4ct", "x");
    const struct timespec times[2] = {{.tv_sec = 1500000000, .tv_nsec = 250000000},
                                      {.tv_sec = 1500000000, .tv_nsec = 250000000}};
    ASSERT_EQ(utimensat(AT_FDCWD, folder.at("old.zd4ct").c_str(), times, 0), 0);
    std::vector<plat_dir_entry> entries;
    ASSERT_TRUE(plat_list_folder(folder.path().c_str(), ".zd4ct", entries));
    ASSERT_EQ(entries.size(), 1u);
    // 1500000000 seconds make 1500000000000000 microseconds, and 250000000 nanoseconds add 250000.
    EXPECT_EQ(entries[0].mtime_us, INT64_C(1500000000250000));
}

TEST_F(PlatDir, MissingFolderFailsAndLeavesNoEntries)
{
    // The stale entry shows that a failed listing clears the vector too.
    std::vector<plat_dir_entry> entries = {{.name = "stale", .mtime_us = 0}};
    errno = 0;
    EXPECT_FALSE(plat_list_folder(folder.at("none").c_str(), "", entries));
    EXPECT_EQ(errno, ENOENT);
    EXPECT_TRUE(entries.empty());
}

} // namespace
