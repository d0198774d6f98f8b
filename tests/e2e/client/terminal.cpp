// The pseudo-terminal session and its small screen model.
#include "terminal.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string to_utf8(const std::u32string &text)
{
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace

terminal_session::terminal_session(int rows, int cols, const std::vector<std::string> &args,
                                   const std::vector<std::string> &env)
    : rows_(rows), cols_(cols), cells_(rows, std::u32string(cols, U' '))
{
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(cols);
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
        // The program dates its games from the frozen clock, unless env says otherwise.
        setenv("LD_PRELOAD", FROZEN_CLOCK_PRELOAD, 1);
        for (const std::string &e : env)
            putenv(strdup(e.c_str()));
        setenv("TERM", "xterm", 1);
        std::vector<char *> argv;
        for (const std::string &a : args)
            argv.push_back(strdup(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    if (master_ >= 0)
        fcntl(master_, F_SETFL, O_NONBLOCK);
}

terminal_session::~terminal_session()
{
    if (pid_ > 0 && status_ < 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0)
        close(master_);
}

void terminal_session::read_some(int timeout_ms)
{
    pollfd p{master_, POLLIN, 0};
    if (master_ < 0 || poll(&p, 1, timeout_ms) <= 0)
        return;
    unsigned char buf[4096];
    const ssize_t got = read(master_, buf, sizeof buf);
    for (ssize_t i = 0; i < got; i++)
        feed(buf[i]);
}

bool terminal_session::wait_for(const std::string &text, std::chrono::milliseconds limit)
{
    return wait_until([&] { return screen().find(text) != std::string::npos; }, limit);
}

bool terminal_session::wait_until(const std::function<bool()> &done,
                                  std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        read_some(50);
    }
    return true;
}

void terminal_session::settle()
{
    for (int quiet = 0; quiet < 4;) {
        pollfd p{master_, POLLIN, 0};
        if (poll(&p, 1, 50) > 0)
            read_some(0), quiet = 0;
        else
            quiet++;
    }
}

void terminal_session::type(const std::string &keys)
{
    if (write(master_, keys.data(), keys.size()) < 0)
        return;
}

void terminal_session::resize(int rows, int cols)
{
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(cols);
    ioctl(master_, TIOCSWINSZ, &size);
    rows_ = rows;
    cols_ = cols;
    cells_.assign(rows, std::u32string(cols, U' '));
    y_ = x_ = 0;
}

void terminal_session::hang_up()
{
    close(master_);
    master_ = -1;
}

std::chrono::milliseconds terminal_session::cpu_time() const
{
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the command name, which ends at the last ')': utime and stime are the
    // 12th and 13th of them.
    const size_t end = text.rfind(')');
    if (end == std::string::npos)
        return std::chrono::milliseconds(-1);
    std::istringstream fields(text.substr(end + 2));
    std::string field;
    long ticks = 0;
    for (int i = 1; i <= 13 && fields >> field; i++)
        if (i >= 12)
            ticks += std::stol(field);
    return std::chrono::milliseconds(ticks * 1000 / sysconf(_SC_CLK_TCK));
}

int terminal_session::wait_exit(std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        int status;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return status_;
        }
        if (master_ >= 0)
            read_some(20);
        else
            usleep(20000);
    }
    return -1;
}

std::string terminal_session::row(int y) const { return to_utf8(cells_.at(y)); }

std::string terminal_session::screen() const
{
    std::string all;
    for (int y = 0; y < rows_; y++)
        all += row(y) + '\n';
    return all;
}

void terminal_session::feed(unsigned char c)
{
    switch (mode_) {
    case mode::escape:
        mode_ = c == '[' ? mode::csi : mode::text;
        params_.clear();
        return;
    case mode::csi:
        if ((c >= '0' && c <= '9') || c == ';' || c == '?' || c == ' ')
            params_ += static_cast<char>(c);
        else {
            control_sequence(static_cast<char>(c));
            mode_ = mode::text;
        }
        return;
    case mode::text:
        break;
    }
    if (c == 0x1b) {
        mode_ = mode::escape;
    } else if (pending_left_ > 0 && (c & 0xC0) == 0x80) {
        pending_ = (pending_ << 6) | (c & 0x3F);
        if (--pending_left_ == 0)
            put(pending_);
    } else if (c >= 0xF0) {
        pending_ = c & 0x07, pending_left_ = 3;
    } else if (c >= 0xE0) {
        pending_ = c & 0x0F, pending_left_ = 2;
    } else if (c >= 0xC0) {
        pending_ = c & 0x1F, pending_left_ = 1;
    } else if (c == '\r') {
        x_ = 0;
    } else if (c == '\n') {
        y_ = std::min(y_ + 1, rows_ - 1);
    } else if (c >= 0x20) {
        put(c);
    }
}

void terminal_session::control_sequence(char final)
{
    if (final == 'H') {
        int row = 1, col = 1;
        sscanf(params_.c_str(), "%d;%d", &row, &col);
        y_ = std::clamp(row - 1, 0, rows_ - 1);
        x_ = std::clamp(col - 1, 0, cols_ - 1);
    } else if (final == 'J' || (final == 'h' && params_ == "?1049")) {
        cells_.assign(rows_, std::u32string(cols_, U' '));
    }
}

void terminal_session::put(char32_t ch)
{
    if (x_ < cols_)
        cells_[y_][x_] = ch;
    x_++;
}

std::pair<std::string, int> run_command(const std::string &command)
{
    FILE *out = popen((command + " 2>&1").c_str(), "r");
    std::string text;
    char buf[512];
    size_t got;
    while ((got = fread(buf, 1, sizeof buf, out)) > 0)
        text.append(buf, got);
    const int status = pclose(out);
    return {text, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}
