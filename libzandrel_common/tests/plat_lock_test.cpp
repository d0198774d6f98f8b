/*
 * Exercises plat_lock and plat_unlock on one 100-byte file in a scratch folder. The fixture opens
 * that file twice, so a test takes the lock through one descriptor and probes it through another,
 * as two unrelated users of the file would. The last argument of plat_lock is the number of
 * retries: 0 makes a single attempt, and larger values are checked against the monotonic clock.
 * Refusal by another holder shows as EAGAIN, while a descriptor that cannot take the lock shows as
 * EBADF.
 */
#include "plat.h"
#include "plat_test_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class PlatLock : public ::testing::Test {
protected:
    // The file has to be written before open_log runs, since the flags passed here carry no
    // O_CREAT.
    void SetUp() override
    {
        ASSERT_TRUE(folder.ok());
        folder.write("game.dirura", std::string(100, 'x'));
        first = open_log(O_RDWR);
        second = open_log(O_RDWR);
        ASSERT_TRUE(first && second);
    }
    unique_fd open_log(int flags) const
    {
        return unique_fd(open(folder.at("game.dirura").c_str(), flags | O_CLOEXEC));
    }

    // Declared before the descriptors, so it is destroyed after them: both are closed by the time
    // the folder is removed.
    plat_test_folder folder;
    unique_fd first, second;
};

constexpr auto exclusive = plat_lock_kind::exclusive;
constexpr auto shared = plat_lock_kind::shared;

TEST_F(PlatLock, SecondDescriptorOfOneProcessIsRefusedUntilUnlock)
{
    ASSERT_TRUE(plat_lock(first.get(), exclusive, 0));
    EXPECT_TRUE(plat_lock(first.get(), exclusive, 0)) << "a holder is not in its own way";
    // Cleared first, so that EAGAIN below can only come from the refused call.
    errno = 0;
    EXPECT_FALSE(plat_lock(second.get(), exclusive, 0));
    EXPECT_EQ(errno, EAGAIN);

    ASSERT_TRUE(plat_unlock(first.get()));
    EXPECT_TRUE(plat_lock(second.get(), exclusive, 0));
}

TEST_F(PlatLock, ClosingAnotherDescriptorOfTheFileKeepsTheLock)
{
    // The client opens a game log a second time to read its status; closing that descriptor
    // must not free the engine's lock (the fault of per-process record locks).
    ASSERT_TRUE(plat_lock(first.get(), exclusive, 0));
    open_log(O_RDONLY).reset();
    EXPECT_FALSE(plat_lock(second.get(), exclusive, 0));
}

TEST_F(PlatLock, SharedLocksAdmitEachOtherButNotAnExclusiveOne)
{
    unique_fd reader = open_log(O_RDONLY);
    ASSERT_TRUE(plat_lock(first.get(), shared, 0));
    EXPECT_TRUE(plat_lock(reader.get(), shared, 0));
    EXPECT_FALSE(plat_lock(second.get(), exclusive, 0));
    EXPECT_TRUE(plat_lock(second.get(), shared, 0));
    // This shared lock has to go as well, or it would block the conversion below just as the
    // reader's would.
    ASSERT_TRUE(plat_unlock(second.get()));

    // A held shared lock converts in place to an exclusive one once the other reader has gone.
    ASSERT_TRUE(plat_unlock(reader.get()));
    ASSERT_TRUE(plat_lock(first.get(), exclusive, 0));
    EXPECT_FALSE(plat_lock(reader.get(), shared, 0));
}

TEST_F(PlatLock, WaitGivesUpAfterItsRetriesOneMillisecondApart)
{
    ASSERT_TRUE(plat_lock(first.get(), exclusive, 0));
    int64_t start = plat_monotonic_us();
    EXPECT_FALSE(plat_lock(second.get(), exclusive, 2));
    int64_t waited = plat_monotonic_us() - start;
    // Two retries one millisecond apart take at least 2000 microseconds; the upper bound is loose
    // to leave room for a busy machine.
    EXPECT_GE(waited, 2000);
    EXPECT_LT(waited, 500000);
}

TEST_F(PlatLock, WaitSucceedsOnceTheHolderLetsGo)
{
    ASSERT_TRUE(plat_lock(first.get(), exclusive, 0));
    std::thread holder([this] {
        plat_sleep_us(20000);
        plat_unlock(first.get());
    });
    int64_t start = plat_monotonic_us();
    EXPECT_TRUE(plat_lock(second.get(), exclusive, 5000));
    // The clock starts after the thread does, so part of its 20 ms sleep may already be over;
    // hence 15 ms and not 20.
    EXPECT_GE(plat_monotonic_us() - start, 15000);
    // The checks above are EXPECT, not ASSERT, so this join is reached even when they fail;
    // destroying a joinable thread would end the program.
    holder.join();
}

TEST_F(PlatLock, AnotherProcessIsRefused)
{
    ASSERT_TRUE(plat_lock(first.get(), exclusive, 0));
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child opens the file anew because its inherited copy of first shares the parent's
        // open file description, and with it the lock.
        unique_fd own = open_log(O_RDWR);
        // _exit skips destructors, so the child does not remove the folder the parent still uses.
        // Status 0 means refused with EAGAIN after one retry.
        _exit(!plat_lock(own.get(), exclusive, 1) && errno == EAGAIN ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(PlatLock, ErrorsFailAtOnceWithoutWaiting)
{
    int64_t start = plat_monotonic_us();
    errno = 0;
    EXPECT_FALSE(plat_lock(-1, exclusive, 1000));
    EXPECT_EQ(errno, EBADF);
    // An exclusive lock needs a descriptor open for writing.
    unique_fd reader = open_log(O_RDONLY);
    errno = 0;
    EXPECT_FALSE(plat_lock(reader.get(), exclusive, 1000));
    EXPECT_EQ(errno, EBADF);
    // A thousand retries would last about a second, so staying under 100 ms for both calls shows
    // that neither waited.
    EXPECT_LT(plat_monotonic_us() - start, 100000);
    EXPECT_FALSE(plat_unlock(-1));
}

} // namespace
