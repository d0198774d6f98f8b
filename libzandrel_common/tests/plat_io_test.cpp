/*
 * Sends data through pipes and sockets to check that the read and write loops go on after short
 * counts and signals, and that unique_fd closes just what it owns. A second thread takes one side
 * of the pipe while the test thread works the other. Closing the write end is what tells the
 * reader that the data is over.
 */
#include "plat.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <string>
#include <thread>

#include <fcntl.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Atomic because the handler runs on the signalled thread while the test thread reads the count.
std::atomic<int> interruptions{0};
void count_interruption(int) { interruptions++; }

// Makes SIGUSR1 interrupt blocking calls (no SA_RESTART), as a real handler may; restores the
// old disposition when it goes.
class interrupting_signal {
public:
    interrupting_signal()
    {
        struct sigaction action {};
        action.sa_handler = count_interruption;
        sigemptyset(&action.sa_mask);
        sigaction(SIGUSR1, &action, &old_);
        interruptions = 0;
    }
    ~interrupting_signal() { sigaction(SIGUSR1, &old_, nullptr); }
    // Interrupts thread a few times while it is blocked.
    static void pester(std::thread &thread)
    {
        // The pauses give the thread time to block, and to block again after each signal.
        // pthread_kill picks that thread, where a signal to the process could land on another.
        for (int i = 0; i < 5; i++) {
            plat_sleep_us(10000);
            pthread_kill(thread.native_handle(), SIGUSR1);
        }
        plat_sleep_us(10000);
    }

private:
    struct sigaction old_ {};
};

std::string pattern(size_t size)
{
    std::string text(size, '\0');
    // i * 7 alone repeats every 256 bytes; i / 251 shifts it, so that byte 0 is 0 but byte 256 is
    // 1. Lost or swapped blocks then show up in the comparison.
    for (size_t i = 0; i < size; i++)
        text[i] = static_cast<char>(i * 7 + i / 251);
    return text;
}

// If pipe2 fails both ends stay empty, which the tests notice by checking read_end.
struct pipe_ends {
    unique_fd read_end, write_end;
    pipe_ends()
    {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) == 0) {
            read_end.reset(fds[0]);
            write_end.reset(fds[1]);
        }
    }
};

// More than a pipe holds, so both sides see short counts and block.
constexpr size_t big = 1 << 20;

TEST(PlatIo, LoopsMoveEverythingThroughAPipeAndStopAtTheEnd)
{
    pipe_ends pipe;
    ASSERT_TRUE(pipe.read_end);
    const std::string sent = pattern(big);
    std::thread writer([&] {
        EXPECT_TRUE(plat_write_full(pipe.write_end.get(), sent.data(), sent.size()));
        // Without this the reader, which asks for more than was sent, would wait for ever.
        pipe.write_end.reset();
    });
    // 100 bytes more than are sent, so the read loop has to stop at the end of the data and return
    // the smaller count.
    std::string got(big + 100, '\0');
    EXPECT_EQ(plat_read_full(pipe.read_end.get(), got.data(), got.size()),
              static_cast<ssize_t>(big));
    writer.join();
    got.resize(big);
    EXPECT_TRUE(got == sent);
    EXPECT_EQ(plat_read_some(pipe.read_end.get(), got.data(), 1), 0);
}

TEST(PlatIo, ReadLoopSurvivesSignals)
{
    interrupting_signal signal;
    pipe_ends pipe;
    ASSERT_TRUE(pipe.read_end);
    const std::string sent = pattern(4096);
    std::string got(sent.size(), '\0');
    ssize_t count = -1;
    std::thread reader(
        [&] { count = plat_read_full(pipe.read_end.get(), got.data(), got.size()); });
    // The pipe is still empty, so the reader is blocked while the signals arrive; the data follows
    // only afterwards.
    interrupting_signal::pester(reader);
    ASSERT_TRUE(plat_write_full(pipe.write_end.get(), sent.data(), sent.size()));
    reader.join();
    EXPECT_GT(interruptions.load(), 0);
    EXPECT_EQ(count, static_cast<ssize_t>(sent.size()));
    EXPECT_TRUE(got == sent);
}

TEST(PlatIo, WriteLoopSurvivesSignals)
{
    interrupting_signal signal;
    pipe_ends pipe;
    ASSERT_TRUE(pipe.read_end);
    const std::string sent = pattern(big);
    bool written = false;
    // Blocks on the full pipe, where signals cut writes short or interrupt them.
    std::thread writer([&] {
        written = plat_write_full(pipe.write_end.get(), sent.data(), sent.size());
        pipe.write_end.reset();
    });
    // Nobody reads yet, so the writer fills the pipe and is stuck there when the signals arrive.
    interrupting_signal::pester(writer);
    std::string got(big, '\0');
    EXPECT_EQ(plat_read_full(pipe.read_end.get(), got.data(), got.size()),
              static_cast<ssize_t>(big));
    writer.join();
    EXPECT_GT(interruptions.load(), 0);
    EXPECT_TRUE(written);
    EXPECT_TRUE(got == sent);
}

TEST(PlatIo, SendToAGonePeerFailsWithoutSigpipe)
{
    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
    unique_fd ours(pair[0]);
    // Closes the peer before anything is sent, so the send itself meets the broken connection.
    close(pair[1]);
    errno = 0;
    // With the default SIGPIPE action a plain write would end the test program here.
    EXPECT_FALSE(plat_send_all(ours.get(), "hello", 5));
    EXPECT_EQ(errno, EPIPE);
}

TEST(PlatIo, UniqueFdClosesWhatItOwns)
{
    pipe_ends pipe;
    int raw = pipe.read_end.get();
    ASSERT_GE(raw, 0);
    // Moving must empty the source; otherwise both objects would close the same number, which may
    // by then belong to another file.
    unique_fd moved = std::move(pipe.read_end);
    EXPECT_FALSE(pipe.read_end);
    EXPECT_EQ(moved.get(), raw);
    moved.reset();
    EXPECT_EQ(fcntl(raw, F_GETFD), -1) << "the descriptor is closed once";

    // After release the test owns the descriptor and has to close it itself.
    int kept = pipe.write_end.release();
    EXPECT_NE(fcntl(kept, F_GETFD), -1) << "a released descriptor stays open";
    close(kept);
}

} // namespace
