// The console back end end to end: a small program on the real library runs in a
// pseudo-terminal; the tests type key sequences, resize and stop it, and read both what
// it reports and the bytes it writes to the terminal.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// The probe program in a pseudo-terminal of its own, with its report pipe.
class probe_session {
public:
    // The window size is set before the fork, so the probe finds it at its first look. If openpty
    // or pipe fails, pid_ and report_ stay -1 and the first next_report gives an empty line
    // instead of "ready".
    probe_session(int rows, int cols)
    {
        winsize size{};
        size.ws_row = static_cast<unsigned short>(rows);
        size.ws_col = static_cast<unsigned short>(cols);
        int slave = -1, reports[2];
        if (openpty(&master_, &slave, nullptr, nullptr, &size) != 0 || pipe(reports) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            // Only a session leader without a controlling terminal can take one, so setsid must
            // come before TIOCSCTTY. Without both, resizing or closing the terminal would not
            // signal the probe.
            setsid();
            ioctl(slave, TIOCSCTTY, 0);
            dup2(slave, STDIN_FILENO);
            dup2(slave, STDOUT_FILENO);
            // If the child kept this copy of the master side, hang_up in the parent would not
            // close the last one and the probe would see no hang-up.
            close(master_);
            close(reports[0]);
            // The pipe's write end stays open across execl, and its number goes along as the
            // argument. Reports thus never mix with the bytes read from the terminal.
            const std::string fd = std::to_string(reports[1]);
            execl(WINCON_PROBE, "wincon_probe", fd.c_str(), static_cast<char *>(nullptr));
            // Reached only when execl fails. _exit skips the exit handlers and buffered output the
            // child copied from the test process.
            _exit(127);
        }
        // With the parent's copies closed, the probe holds the only slave and write ends, so its
        // death shows as end of input here.
        close(slave);
        close(reports[1]);
        report_ = reports[0];
        // Writes are covered too: when the terminal's input queue is full, type fails its
        // assertion instead of blocking the test.
        fcntl(master_, F_SETFL, O_NONBLOCK);
    }
    ~probe_session()
    {
        hang_up();
        // The test matters: kill with -1 would signal every process the user may signal.
        // exit_status sets pid_ to -1 once it has collected the probe.
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (report_ >= 0)
            close(report_);
    }

    // The next report line; empty after two seconds without one. The terminal is read
    // meanwhile, so the probe never waits on a full terminal.
    std::string next_report()
    {
        const auto deadline = std::chrono::steady_clock::now() + 2s;
        for (;;) {
            if (const size_t end = reports_.find('\n'); end != std::string::npos) {
                std::string line = reports_.substr(0, end);
                // One read can bring several lines. The rest stays in reports_ for the next call,
                // which returns it without reading again.
                reports_.erase(0, end + 1);
                return line;
            }
            if (std::chrono::steady_clock::now() > deadline)
                return "";
            read_some(50);
        }
    }

    // What the probe wrote to the terminal since the last call, once it has been quiet
    // for a while.
    std::string take_screen_bytes()
    {
        // Report lines that arrive meanwhile also prolong the wait, but they are kept in reports_
        // and not lost.
        while (read_some(150)) {
        }
        std::string bytes;
        bytes.swap(screen_);
        return bytes;
    }

    void type(std::string_view keys)
    {
        ASSERT_EQ(write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    }

    void resize(int rows, int cols)
    {
        winsize size{};
        size.ws_row = static_cast<unsigned short>(rows);
        size.ws_col = static_cast<unsigned short>(cols);
        // Changing the size through the master makes the kernel send SIGWINCH to the terminal's
        // foreground process group.
        ioctl(master_, TIOCSWINSZ, &size);
    }

    termios modes() const
    {
        termios modes{};
        // Both sides of a pseudo-terminal share one set of modes, so the master shows what the
        // probe set on its side.
        tcgetattr(master_, &modes);
        return modes;
    }

    void hang_up()
    {
        if (master_ >= 0)
            close(master_);
        // Makes a second call harmless, as when the destructor follows a test that hung up itself,
        // and makes poll skip the entry.
        master_ = -1;
    }

    // The probe's exit status, -1 when it does not end within two seconds.
    int exit_status()
    {
        for (int tries = 0; tries < 200; ++tries) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                // A death by signal becomes 128 plus its number, so SIGHUP gives 129 and cannot
                // pass for a normal exit with 0.
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            read_some(10);
            usleep(10000);
        }
        return -1;
    }

    pid_t pid() const { return pid_; }

private:
    // Reads what is there from the terminal and the report pipe; false when nothing came
    // within timeout_ms.
    bool read_some(int timeout_ms)
    {
        // The order counts: entry 0 feeds screen_ and entry 1 reports_. poll ignores entries with
        // a negative descriptor and leaves their revents 0.
        pollfd fds[2] = {{master_, POLLIN, 0}, {report_, POLLIN, 0}};
        if (poll(fds, 2, timeout_ms) <= 0)
            return false;
        char buffer[4096];
        bool got = false;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP)))
                continue;
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            // End of the pipe gives 0 and a terminal without a slave side gives an error. Neither
            // counts as progress, so take_screen_bytes ends after the probe has gone.
            if (n > 0) {
                (i == 0 ? screen_ : reports_).append(buffer, static_cast<size_t>(n));
                got = true;
            }
        }
        return got;
    }

    int master_ = -1, report_ = -1;
    pid_t pid_ = -1;
    std::string screen_, reports_;
};

class WinconTerminal : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Nothing may be typed before this line arrives. Taking the first painting right after it
        // leaves later calls with only the bytes a test itself causes.
        ASSERT_EQ(probe.next_report(), "ready 10 30");
        ready_bytes = probe.take_screen_bytes();
    }
    probe_session probe{10, 30};
    std::string ready_bytes;
};

TEST_F(WinconTerminal, StartsRawOnTheAlternateScreenAndPaintsItOnce)
{
    EXPECT_EQ(ready_bytes.find("\x1b[?1049h"), 0u);
    EXPECT_NE(ready_bytes.find("\x1b[1;1H\x1b[0;37;40mprobe"), std::string::npos);
    EXPECT_NE(ready_bytes.find("\x1b[10;1H"), std::string::npos);
    // One painting needs at least 10 * 30 = 300 characters, so a second full one would reach 600
    // and fail.
    EXPECT_LT(ready_bytes.size(), 600u);
    const termios modes = probe.modes();
    EXPECT_EQ(modes.c_lflag & (ICANON | ECHO | ISIG), 0u);
}

struct typed_key {
    std::string_view bytes;
    const char *report;
};

// In these reports the first number is 0 for characters and 2 for other keys. Modifiers add to the
// key value: Ctrl-Up is 833 + 8192 = 9025, Alt-x is 120 + 4096 = 4216.
constexpr typed_key typed_keys[] = {
    {"\x1b[A", "key 2 833"},          {"\x1b[1;5A", "key 2 9025"}, // Ctrl-Up
    {"\x1b[15~", "key 2 1349"},       {"\x1bOP", "key 2 848"},
    {"\x1b[Z", "key 2 858"},          {"\x1bx", "key 2 4216"},  // Alt-x
    {"\x1b", "key 2 795"},            {"\x7f", "key 2 895"},
    {"\r", "key 0 13"},               {"\x03", "key 0 3"},      // Ctrl-C, signals off
    {"\x1a", "key 0 26"},             {"\xc3\xa9", "key 0 233"},
    {"\xe4\xb8\xad", "key 0 20013"},  {"\xff", "key 2 1285"},
};

TEST_F(WinconTerminal, KeySequencesArriveDecoded)
{
    for (const typed_key &k : typed_keys) {
        SCOPED_TRACE(k.report);
        probe.type(k.bytes);
        // Waiting for each report keeps the sequences apart. A byte sent right after the lone
        // Escape could join it, as "x" does in Alt-x.
        EXPECT_EQ(probe.next_report(), k.report);
    }
    // Three keys in one write: the bytes left over after each decoded key must be kept for the
    // next.
    probe.type("ab\x1b[B");
    EXPECT_EQ(probe.next_report(), "key 0 97");
    EXPECT_EQ(probe.next_report(), "key 0 98");
    EXPECT_EQ(probe.next_report(), "key 2 834");
}

TEST_F(WinconTerminal, OneChangedCellWritesOnlyThatCell)
{
    probe.type("7");
    EXPECT_EQ(probe.next_report(), "key 0 55");
    EXPECT_EQ(probe.next_report(), "drawn");
    // Terminal positions count from 1, so this is cell (2, 5). No colour sequence appears because
    // the colours have not changed.
    EXPECT_EQ(probe.take_screen_bytes(), "\x1b[3;6H7");
    probe.type("8");
    probe.next_report();
    EXPECT_EQ(probe.next_report(), "drawn");
    EXPECT_EQ(probe.take_screen_bytes(), "\x1b[3;6H8");
}

TEST_F(WinconTerminal, ResizeGivesTheResizeKeyAndRepaintsTheNewSize)
{
    probe.resize(20, 50);
    EXPECT_EQ(probe.next_report(), "key 2 1282");
    EXPECT_EQ(probe.next_report(), "size 20 50");
    const std::string repaint = probe.take_screen_bytes();
    // Row 20 exists only in the new size, so addressing it shows that the grid grew too.
    EXPECT_NE(repaint.find("\x1b[20;1H"), std::string::npos);
    EXPECT_NE(repaint.find("probe"), std::string::npos);
}

TEST_F(WinconTerminal, AKeyWaitWithATimeOutWaitsThatLongOrUntilAKey)
{
    probe.type("t");
    EXPECT_EQ(probe.next_report(), "key 0 116");
    const std::string timed_out = probe.next_report();
    // The prefix is 11 characters long and the milliseconds follow it. The assertion must stop the
    // test first, since substr and stoi throw on an empty report.
    ASSERT_EQ(timed_out.rfind("timed -1 0 ", 0), 0u) << timed_out;
    const int waited = std::stoi(timed_out.substr(11));
    EXPECT_GE(waited, 295);
    EXPECT_LT(waited, 1500);

    probe.type("t");
    EXPECT_EQ(probe.next_report(), "key 0 116");
    probe.type("k");
    const std::string answered = probe.next_report();
    ASSERT_EQ(answered.rfind("timed 0 107 ", 0), 0u) << answered;
    // The key, 107 for 'k', must end the wait before the 295 ms that the timed-out wait has to
    // reach.
    EXPECT_LT(std::stoi(answered.substr(12)), 295);
}

TEST_F(WinconTerminal, StopGivesTheTerminalBackAndContinuingRepaints)
{
    // The probe leads its own session, so the system may discard the stop itself; what
    // the handler does around it shows either way.
    kill(probe.pid(), SIGTSTP);
    // Reading until quiet gives the stop handler time to run. A SIGCONT sent at once could discard
    // the stop signal while it is still pending.
    std::string bytes = probe.take_screen_bytes();
    kill(probe.pid(), SIGCONT);
    bytes += probe.take_screen_bytes();
    const size_t left = bytes.find("\x1b[?1049l");
    ASSERT_NE(left, std::string::npos);
    // The search starts at the leave sequence, so only a later return to the alternate screen
    // counts.
    const size_t back = bytes.find("\x1b[?1049h", left);
    ASSERT_NE(back, std::string::npos);
    EXPECT_NE(bytes.find("probe", back), std::string::npos);
    EXPECT_EQ(probe.modes().c_lflag & (ICANON | ECHO), 0u);
}

TEST_F(WinconTerminal, QuittingRestoresTheTerminal)
{
    probe.type("q");
    EXPECT_EQ(probe.next_report(), "key 0 113");
    EXPECT_EQ(probe.exit_status(), 0);
    EXPECT_NE(probe.take_screen_bytes().find("\x1b[?1049l"), std::string::npos);
    EXPECT_NE(probe.modes().c_lflag & ECHO, 0u);
}

TEST_F(WinconTerminal, AClosedTerminalIsAHangUp)
{
    probe.hang_up();
    // The report still arrives because the pipe does not depend on the terminal. The exit status
    // of 0 then shows that the probe ended by itself and was not killed by SIGHUP.
    EXPECT_EQ(probe.next_report(), "key 2 1286");
    EXPECT_EQ(probe.exit_status(), 0);
}

} // namespace
