// Game paths, openers, the trouble log, bones files and the 64-byte lock between processes.
#include "files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "frozen_clock.h"
#include "prefix_fixture.h"
#include "version.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class Files : public prefix_fixture {};

TEST_F(Files, FqnameJoinsPrefixAndNameOrKeepsTheBareName)
{
    set_prefix(DUMPPREFIX, "/dumps/");
    fqn_prefix[LOCKPREFIX] = nullptr;
    const char *bare = "record";
    EXPECT_STREQ(fqname(bare, DUMPPREFIX, 0), "/dumps/record");
    // EXPECT_EQ compares the pointers here: with a null prefix, or an index past the last one, the
    // caller gets its own string back and not a copy.
    EXPECT_EQ(fqname(bare, LOCKPREFIX, 0), bare);
    EXPECT_EQ(fqname(bare, PREFIX_COUNT, 0), bare);
    EXPECT_EQ(fqname(nullptr, DUMPPREFIX, 0), nullptr);
    // Separate buffers keep both names of a rename.
    const char *first = fqname("a", DUMPPREFIX, 0);
    const char *second = fqname("b", DUMPPREFIX, 1);
    EXPECT_STREQ(first, "/dumps/a");
    EXPECT_STREQ(second, "/dumps/b");
}

TEST_F(Files, OverlongNameNamesNoFileInsteadOfTheBareName)
{
    const std::string name = "bonD0.5.N3";
    // Two slashes, 500 letters and the 10 characters of the name make 512, one more than fits. The
    // second prefix is one letter shorter and gives the longest accepted path, 511 characters.
    set_prefix(BONESPREFIX, std::string("/").append(510 - name.size(), 'p') + "/");  // 512 in all
    EXPECT_STREQ(fqname(name.c_str(), BONESPREFIX, 0), "");
    EXPECT_THAT(paniclog_text(), HasSubstr(": impossible fqname too long: /ppp"));
    // O_CREAT makes this check matter: falling back to the bare name would create a stray file in
    // the current folder.
    EXPECT_EQ(open_datafile(name.c_str(), O_WRONLY | O_CREAT, BONESPREFIX), -1);
    EXPECT_NE(access(name.c_str(), F_OK), 0) << "created in the current folder";

    set_prefix(BONESPREFIX, std::string("/").append(509 - name.size(), 'p') + "/");  // 511 fits
    EXPECT_EQ(std::string(fqname(name.c_str(), BONESPREFIX, 0)).size(), 511u);
}

TEST_F(Files, OmittedPrefixDisablesEveryFileOfItsKind)
{
    // The prefix "$OMIT" switches off a kind of file. Openers fail even with O_CREAT, and
    // create_bonesfile() names the prefix in its reason.
    set_prefix(BONESPREFIX, "$OMIT");
    set_prefix(SCOREPREFIX, "$OMIT");
    const char *reason = nullptr;
    EXPECT_EQ(create_bonesfile("D0.5.N3", &reason), -1);
    EXPECT_STREQ(reason, "omitted per fqn_prefix[BONESPREFIX]");
    EXPECT_FALSE(delete_bonesfile("D0.5.N3"));
    EXPECT_EQ(open_bonesfile("D0.5.N3"), -1);
    EXPECT_EQ(open_datafile("record", O_RDWR | O_CREAT, SCOREPREFIX), -1);
    EXPECT_EQ(fopen_datafile("record", "a", SCOREPREFIX), nullptr);
    EXPECT_EQ(paniclog_text(), "") << "an omitted file is not a missing one";
}

TEST_F(Files, MissingFileIsNotedAsNofileButNotTheTroubleLogItself)
{
    EXPECT_EQ(fopen_datafile("quest.dat", "r", DATAPREFIX), nullptr);
    EXPECT_THAT(paniclog_text(), HasSubstr(": nofile " + path("quest.dat") + "\n"));

    // The trouble log itself now lies in a folder that does not exist. Failing to open it must
    // neither be noted nor create the folder.
    set_prefix(TROUBLEPREFIX, folder() + "missing/");
    EXPECT_EQ(fopen_datafile("paniclog", "r", TROUBLEPREFIX), nullptr);
    paniclog("panic", "lost");  // a trouble log that cannot be opened stays silent
    EXPECT_THAT(paniclog_text(), Not(HasSubstr("lost")));
    EXPECT_NE(access((folder() + "missing").c_str(), F_OK), 0);
}

TEST_F(Files, NewFilesGetTheModeOfTheirPrefix)
{
    // The process's umask would clear bits of the requested modes, so it is set to 0 for the
    // comparison and put back afterwards, because it applies to the whole process.
    mode_t old_mask = umask(0);
    struct {
        int prefix;
        const char *name;
        mode_t mode;
    } cases[] = {{SCOREPREFIX, "record", 0660}, {TROUBLEPREFIX, "tlog", 0660},
                 {DUMPPREFIX, "dump", 0600}, {BONESPREFIX, "bones", 0600}};
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        int fd = open_datafile(c.name, O_WRONLY | O_CREAT, c.prefix);
        ASSERT_GE(fd, 0);
        struct stat st;
        ASSERT_EQ(fstat(fd, &st), 0);
        // The mask drops the file type bits that st_mode also holds.
        EXPECT_EQ(st.st_mode & 0777, c.mode);
        close(fd);
    }
    umask(old_mask);
}

TEST_F(Files, LoadfileReadsTheRestOfTheFile)
{
    write_file("whole", std::string("head\0tail", 9));
    int fd = open(path("whole").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    // Loading starts at the descriptor's position, so 5 bytes are left: the zero byte and "tail".
    ASSERT_EQ(lseek(fd, 4, SEEK_SET), 4);
    int32_t size = -1;
    char *data = loadfile(fd, &size);
    ASSERT_NE(data, nullptr);
    // One byte more than the size is compared, because the buffer ends in an added zero that the
    // size does not count. The caller frees the buffer, and the descriptor stays open.
    EXPECT_EQ(std::string(data, size + 1), std::string("\0tail\0", 6));
    std::free(data);
    // Nothing left, and no descriptor at all, give no buffer.
    EXPECT_EQ(loadfile(fd, &size), nullptr);
    EXPECT_EQ(size, 0);
    EXPECT_EQ(loadfile(-1, &size), nullptr);
    close(fd);
}

TEST_F(Files, TroubleLogLineHasVersionDateTypeAndReason)
{
    // Noon UTC falls on the same date in every time zone less than twelve hours away.
    const wall_clock_date leap_day(1709208000);  // 2024-02-29 12:00 UTC
    paniclog("panic", "Error reading game data.");
    EXPECT_EQ(paniclog_text(),
              std::string(version_string()) + " 20240229: panic Error reading game data.\n");
}

TEST_F(Files, BonesFilenameIsCutToFourteenCharacters)
{
    // The limit counts the "bon" in front, so 11 characters of the id remain. The caller frees the
    // returned name.
    struct {
        const char *id, *name;
    } cases[] = {{"D0.5.N3", "bonD0.5.N3"}, {"QRan.2", "bonQRan.2"},
                 {"ABCDEFGHIJKLMNOP", "bonABCDEFGHIJK"}};
    for (auto c : cases) {
        char *name = bones_filename(c.id);
        EXPECT_STREQ(name, c.name);
        std::free(name);
    }
}

class Bones : public prefix_fixture {
protected:
    // Writes a complete bones file with content, committed under id.
    void make_bones(const char *id, const std::string &content)
    {
        const char *reason = nullptr;
        // The bytes go to a temporary file and get the bones name only on commit, after the file
        // is closed. A failed ASSERT leaves this helper but not the test that called it.
        int fd = create_bonesfile(id, &reason);
        ASSERT_GE(fd, 0) << reason;
        EXPECT_STREQ(reason, "");
        ASSERT_EQ(write(fd, content.data(), content.size()), ssize_t(content.size()));
        close(fd);
        commit_bonesfile(id);
    }
    // Holds only for tests that set u.uplname to "Mal/col\\m:X": the slash, the backslash and the
    // colon each become '_', and the process id goes in front.
    std::string temporary_name() const
    {
        return std::to_string(getpid()) + "Mal_col_m_X.bn";
    }
};

TEST_F(Bones, FileAppearsOnlyWhenCommittedAndIsRemovedAfterLoading)
{
    // The player's name goes into the temporary file's name, so it has to be set before
    // create_bonesfile(). Left in, its slash would point into another folder.
    std::snprintf(u.uplname, sizeof u.uplname, "Mal/col\\m:X");
    const char *reason = nullptr;
    int fd = create_bonesfile("D0.5.N3", &reason);
    ASSERT_GE(fd, 0) << reason;
    EXPECT_EQ(access(path(temporary_name()).c_str(), F_OK), 0) << "name made one file name";
    EXPECT_EQ(open_bonesfile("D0.5.N3"), -1) << "seen half written";
    ASSERT_EQ(write(fd, "bones!", 6), 6);
    close(fd);
    commit_bonesfile("D0.5.N3");
    EXPECT_NE(access(path(temporary_name()).c_str(), F_OK), 0);

    fd = open_bonesfile("D0.5.N3");
    ASSERT_GE(fd, 0);
    int32_t size = 0;
    char *data = loadfile(fd, &size);
    close(fd);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::string(data, size), "bones!");
    std::free(data);
    // The first call removes the file and the second finds none, so the result tells whether
    // something was deleted.
    EXPECT_TRUE(delete_bonesfile("D0.5.N3"));
    EXPECT_FALSE(delete_bonesfile("D0.5.N3"));
    EXPECT_EQ(open_bonesfile("D0.5.N3"), -1);
}

TEST_F(Bones, CommitNeverReplacesAnExistingBonesFile)
{
    std::snprintf(u.uplname, sizeof u.uplname, "Mal/col\\m:X");
    make_bones("D0.5.N3", "first");
    flags.debug = true;  // the debug channel is shown only in debug mode
    // Drops what the first commit may have sent, so that the list below holds the second commit's
    // message alone.
    client.forget_calls();
    // Creating the second file succeeds although the bones file exists; the clash shows only at
    // the commit, which keeps the first file and removes the temporary one.
    make_bones("D0.5.N3", "second");
    EXPECT_EQ(read_file("bonD0.5.N3"), "first");
    EXPECT_THAT(client.messages_on(msgc_debug),
                ::testing::ElementsAre("Couldn't rename " + path(temporary_name()) + " to " +
                                       path("bonD0.5.N3") + "."));
    EXPECT_NE(access(path(temporary_name()).c_str(), F_OK), 0) << "temporary file left";
}

TEST_F(Bones, LeftoverTemporaryFileIsReplacedAndUncreatableOneIsReported)
{
    std::snprintf(u.uplname, sizeof u.uplname, "Mal/col\\m:X");
    // The stale text is longer than the new content, so writing over it without emptying the file
    // would leave a tail behind "new".
    write_file(temporary_name(), "stale bytes of a crashed game");
    make_bones("D0.5.N3", "new");
    EXPECT_EQ(read_file("bonD0.5.N3"), "new");

    // The folder does not exist, so creation fails with ENOENT, and the reason must carry that
    // number.
    set_prefix(BONESPREFIX, folder() + "gone/");
    const char *reason = nullptr;
    EXPECT_EQ(create_bonesfile("D0.5.N3", &reason), -1);
    EXPECT_EQ(std::string(reason),
              "Cannot create bones id D0.5.N3 (errno " + std::to_string(ENOENT) + ").");
}

// ---- The lock, contended by a second process

class Lock : public prefix_fixture {
protected:
    void SetUp() override
    {
        prefix_fixture::SetUp();
        write_file("logfile", std::string(64, 'x'));
        // Both pipes must exist before the fork, so that the child inherits their ends. One
        // carries the child's report, the other the signal to let go.
        ASSERT_EQ(pipe(to_parent_), 0);
        ASSERT_EQ(pipe(to_child_), 0);
    }
    void TearDown() override
    {
        for (int fd : {to_parent_[0], to_parent_[1], to_child_[0], to_child_[1]})
            close(fd);
        // Only a child that release() has not yet waited for is still above 0 here.
        if (child_ > 0)
            waitpid(child_, nullptr, 0);
        prefix_fixture::TearDown();
    }

    // A second process opens the log with oflags, takes type and holds it until release().
    void hold_in_child(int oflags, locktype type)
    {
        std::string log = path("logfile");
        child_ = fork();
        ASSERT_GE(child_, 0);
        if (child_ == 0) {
            // The child opens the log itself and tries the lock without waiting. It then blocks in
            // read() until release() sends a byte, and its exit drops the lock. _exit() keeps the
            // copied test program from running its exit handlers.
            int fd = open(log.c_str(), oflags);
            char ok = fd >= 0 && change_fd_lock(fd, true, type, 0) ? 'y' : 'n';
            char go;
            if (write(to_parent_[1], &ok, 1) == 1)
                (void)!read(to_child_[0], &go, 1);
            _exit(0);
        }
        // Waiting for the report ensures that the lock is held when this returns; an 'n' fails the
        // test here.
        char ok = 0;
        ASSERT_EQ(read(to_parent_[0], &ok, 1), 1);
        ASSERT_EQ(ok, 'y');
    }
    void release()
    {
        ASSERT_EQ(write(to_child_[1], "g", 1), 1);
        // Waiting for the child's end means the lock is gone when this returns. Setting child_ to
        // -1 keeps TearDown() from waiting for it again.
        waitpid(child_, nullptr, 0);
        child_ = -1;
    }
    int open_log(int oflags) const { return open(path("logfile").c_str(), oflags); }

private:
    int to_parent_[2] = {-1, -1};
    int to_child_[2] = {-1, -1};
    pid_t child_ = -1;
};

TEST_F(Lock, WriterWaitsItsTimeoutWhileAnotherProcessHoldsTheLock)
{
    hold_in_child(O_RDWR, LT_WRITE);
    int fd = open_log(O_RDWR);
    ASSERT_GE(fd, 0);
    EXPECT_TRUE(change_fd_lock(fd, true, LT_MONITOR, 0)) << "the monitor lock holds nothing";
    // A held write lock refuses readers as well as writers. The wait must last at least the 2 ms
    // asked for; the upper bound is wide to allow for a busy machine.
    for (locktype type : {LT_WRITE, LT_READ}) {
        auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(change_fd_lock(fd, true, type, 2));
        auto waited = std::chrono::steady_clock::now() - start;
        EXPECT_GE(waited, std::chrono::milliseconds(2));
        EXPECT_LT(waited, std::chrono::milliseconds(500));
    }
    release();
    EXPECT_TRUE(change_fd_lock(fd, true, LT_WRITE, 1000));
    EXPECT_TRUE(change_fd_lock(fd, true, LT_NONE, 0));
    close(fd);
    // A bad descriptor fails even for the monitor type, which succeeded above while another
    // process held the lock.
    EXPECT_FALSE(change_fd_lock(-1, true, LT_MONITOR, 0));
}

TEST_F(Lock, LockReleasedByTheHolderIsTakenWithinTheTimeout)
{
    hold_in_child(O_RDWR, LT_WRITE);
    int fd = open_log(O_RDWR);
    ASSERT_GE(fd, 0);
    // The release comes from a thread because the main thread is by then waiting for the lock. The
    // 20 ms let that wait begin first, and 2000 ms leave ample room for it to succeed.
    std::thread releaser([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        release();
    });
    EXPECT_TRUE(change_fd_lock(fd, true, LT_READ, 2000));
    releaser.join();
    close(fd);
}

TEST_F(Lock, ReadOnlyReaderStillExcludesAWriter)
{
    int reader = open_log(O_RDONLY);
    ASSERT_GE(reader, 0);
    ASSERT_TRUE(change_fd_lock(reader, false, LT_READ, 0));
    // Both descriptors belong to this process, so the lock must belong to the open file: a lock
    // owned by the process would not keep the writer out. Each open_log() call opens the file
    // anew, which gives the two sides separate locks.
    int writer = open_log(O_RDWR);
    ASSERT_GE(writer, 0);
    EXPECT_FALSE(change_fd_lock(writer, false, LT_WRITE, 2));
    EXPECT_TRUE(change_fd_lock(reader, false, LT_NONE, 0));
    // With a timeout of 0 there is no waiting, so the reader's lock must be gone as soon as
    // LT_NONE returns.
    EXPECT_TRUE(change_fd_lock(writer, false, LT_WRITE, 0));
    close(reader);
    close(writer);
}

}  // namespace
