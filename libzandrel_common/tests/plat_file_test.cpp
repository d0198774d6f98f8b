/*
 * Works on real files in a scratch folder to check renaming, whole-file rewriting and opening with
 * an exact mode. A rewrite goes through a temporary file that takes the place of the old one, so
 * readers see either the old or the new content. The tests count folder entries to find leftovers,
 * and compare an open descriptor with its path to see the replacement.
 */
#include "plat.h"
#include "plat_test_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// When stat fails the zeroed struct is used, so a missing file gives 0, as the "missing" case
// below expects.
mode_t permissions(const std::string &path)
{
    struct stat file {};
    stat(path.c_str(), &file);
    return file.st_mode & 07777;
}

class PlatFile : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.ok()); }
    plat_test_folder folder;
};

TEST_F(PlatFile, RenameRefusesAnExistingTarget)
{
    folder.write("1hero.bn", "new bones");
    folder.write("bonD0.1", "old bones");
    errno = 0;
    EXPECT_FALSE(
        plat_rename_noreplace(folder.at("1hero.bn").c_str(), folder.at("bonD0.1").c_str()));
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(folder.read("1hero.bn"), "new bones");
    EXPECT_EQ(folder.read("bonD0.1"), "old bones");
}

TEST_F(PlatFile, RenameMovesToAFreeName)
{
    folder.write("1hero.bn", "new bones");
    EXPECT_TRUE(plat_rename_noreplace(folder.at("1hero.bn").c_str(), folder.at("bonD0.1").c_str()));
    EXPECT_EQ(folder.read("bonD0.1"), "new bones");
    EXPECT_EQ(folder.entry_count(), 1u);
}

TEST_F(PlatFile, RewriteReplacesContentAndKeepsPermissions)
{
    folder.write("record", "a much longer old score list\n");
    ASSERT_EQ(chmod(folder.at("record").c_str(), 0640), 0);
    // The mode 0600 is for a new file only; the 0640 of the existing one has to be carried over to
    // its replacement.
    ASSERT_TRUE(plat_rewrite_file(folder.at("record").c_str(), "short\n", 0600));
    EXPECT_EQ(folder.read("record"), "short\n");
    EXPECT_EQ(permissions(folder.at("record")), 0640u);
    EXPECT_EQ(folder.entry_count(), 1u) << "no temporary file is left";
}

TEST_F(PlatFile, RewriteCreatesANewFileWithTheModeLessTheUmask)
{
    // 0660 less 022 leaves 0640. The mask belongs to the whole process, so it is put back before
    // an assertion can leave the test.
    mode_t old_mask = umask(022);
    bool ok = plat_rewrite_file(folder.at("keymap.conf").c_str(), "keys\n", 0660);
    umask(old_mask);
    ASSERT_TRUE(ok);
    EXPECT_EQ(folder.read("keymap.conf"), "keys\n");
    EXPECT_EQ(permissions(folder.at("keymap.conf")), 0640u);
}

// A shared file is created with exactly its mode, whatever the player's umask; a file that
// exists keeps its own.
TEST_F(PlatFile, OpenWithExactModeSetsTheModeOfWhatItCreatesOnly)
{
    folder.write("record", "");
    ASSERT_EQ(chmod(folder.at("record").c_str(), 0600), 0);
    struct open_case {
        const char *name;
        int flags;
        mode_t umask;
        bool opens;
        mode_t mode; // afterwards, 0 when there is no file
    };
    // A plain open under mask 077 would create the log as 0600, so 0660 shows that the mask was
    // overruled. The two "record" rows find the file made above: one opens it, the other fails
    // because of O_EXCL, and both leave it at 0600.
    const open_case cases[] = {
        {"logfile", O_WRONLY | O_APPEND | O_CREAT, 077, true, 0660},
        {"paniclog", O_WRONLY | O_APPEND | O_CREAT, 022, true, 0660},
        {"bones.bn", O_WRONLY | O_CREAT | O_EXCL, 027, true, 0660},
        {"record", O_RDWR | O_CREAT, 0, true, 0600},
        {"record", O_WRONLY | O_CREAT | O_EXCL, 0, false, 0600},
        {"missing", O_RDONLY, 0, false, 0},
    };
    for (const open_case &c : cases) {
        const mode_t old_mask = umask(c.umask);
        const int fd = plat_open_exact_mode(folder.at(c.name).c_str(), c.flags | O_CLOEXEC, 0660);
        umask(old_mask);
        EXPECT_EQ(fd >= 0, c.opens) << c.name;
        if (fd >= 0)
            close(fd);
        EXPECT_EQ(permissions(folder.at(c.name)), c.mode) << c.name;
    }
}

TEST_F(PlatFile, FailedRewriteLeavesTheOldContent)
{
    folder.write("record", "the old scores\n");
    // A child with a small file-size limit meets the error a full disk gives half way.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // Done in a child because the limit holds for the whole process and a lowered hard limit
    // cannot normally be raised again.
    if (child == 0) {
        // Unless ignored, this signal would end the child before the write could return EFBIG.
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = {.rlim_cur = 4096, .rlim_max = 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        // 65536 bytes against a limit of 4096, so the failure comes after part of the data is
        // written.
        std::string huge(1 << 16, 'n');
        bool ok = plat_rewrite_file(folder.at("record").c_str(), huge, 0660);
        // errno must still be EFBIG after the temporary file is removed. _exit skips the exit
        // handlers inherited from the test program.
        _exit(!ok && errno == EFBIG ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the rewrite reported EFBIG";
    EXPECT_EQ(folder.read("record"), "the old scores\n");
    EXPECT_EQ(folder.entry_count(), 1u) << "the partial temporary file is removed";
}

TEST_F(PlatFile, RewriteIntoAMissingFolderFails)
{
    errno = 0;
    EXPECT_FALSE(plat_rewrite_file(folder.at("gone/record").c_str(), "x", 0600));
    EXPECT_EQ(errno, ENOENT);
    EXPECT_EQ(folder.entry_count(), 0u);
}

TEST_F(PlatFile, AnOpenFileIsNoLongerThePathAfterARewrite)
{
    folder.write("record", "old\n");
    unique_fd held(open(folder.at("record").c_str(), O_RDWR | O_CLOEXEC));
    ASSERT_TRUE(held);
    EXPECT_TRUE(plat_same_file(held.get(), folder.at("record").c_str()));
    ASSERT_TRUE(plat_rewrite_file(folder.at("record").c_str(), "new\n", 0600));
    // The descriptor still refers to the replaced file. Code that keeps a file open across a
    // rewrite has to make this check and open the path again.
    EXPECT_FALSE(plat_same_file(held.get(), folder.at("record").c_str()));
}

} // namespace
