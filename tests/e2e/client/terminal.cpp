// The pseudo-terminal session and its small screen model.
#include "terminal.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs a program on a pseudo-terminal and replays its output into a grid of characters that tests
// can search. Bytes go from read_some() through feed(), which splits text from escape sequences,
// to put() and control_sequence(), which change the grid; row() and screen() turn it back into
// UTF-8. The grid advances only while something reads, so the waiting methods all pump output as
// they poll. settle() decides that drawing is over from three signs together: no output, no unread
// key, and no started program busy according to /proc.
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
            // Three bytes carry 4, 6 and 6 bits: the box corner U+250C becomes E2 94 8C.
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// The fields of a /proc stat file (a process's or a thread's) after the command name, which
// ends at the last ')': the first is the state, the second the parent.
std::vector<std::string> stat_fields(const std::string &stat_file)
{
    // Read with the system call: a stream throws when the process ends while it reads.
    std::string text;
    const int fd = open(stat_file.c_str(), O_RDONLY);
    if (fd >= 0) {
        char buf[1024];
        const ssize_t got = read(fd, buf, sizeof buf);
        if (got > 0)
            text.assign(buf, static_cast<size_t>(got));
        close(fd);
    }
    const size_t end = text.rfind(')');
    std::vector<std::string> fields;
    // A process that has gone leaves the text empty, and the caller gets no fields. The second
    // test keeps substr within the text, as the fields start two characters after the bracket.
    if (end == std::string::npos || end + 2 > text.size())
        return fields;
    std::istringstream in(text.substr(end + 2));
    for (std::string field; in >> field;)
        fields.push_back(field);
    return fields;
}

// The numeric entries of a /proc folder (processes or threads); none once it is gone.
std::vector<std::string> numbered_entries(const std::string &folder)
{
    std::vector<std::string> names;
    DIR *dir = opendir(folder.c_str());
    if (!dir)
        return names;
    while (const dirent *entry = readdir(dir))
        if (entry->d_name[0] >= '0' && entry->d_name[0] <= '9')
            names.emplace_back(entry->d_name);
    closedir(dir);
    return names;
}

// Whether every program this test started (and what they started) is blocked, none of its
// threads running, waiting to run, in a disk wait or stopped: a busy machine can leave a
// program unscheduled for longer than any quiet pause.
bool all_programs_blocked()
{
    const std::string self = std::to_string(getpid());
    std::set<std::string> ours = {self};
    std::vector<std::pair<std::string, std::string>> parent_of; // (pid, parent pid)
    for (const std::string &pid : numbered_entries("/proc")) {
        const std::vector<std::string> fields = stat_fields("/proc/" + pid + "/stat");
        if (fields.size() > 1)
            parent_of.emplace_back(pid, fields[1]);
    }
    // Repeats until a pass adds nothing, because a child can be listed before its parent. With 300
    // (parent 200) listed before 200 (parent this test), the first pass adds 200, the second 300,
    // and the third ends the loop.
    for (bool grown = true; grown;) {
        grown = false;
        for (const auto &[pid, parent] : parent_of)
            if (ours.count(parent) && ours.insert(pid).second)
                grown = true;
    }
    // The test itself is running while it looks, so leaving it in would make the answer false each
    // time.
    ours.erase(self);
    for (const std::string &pid : ours)
        for (const std::string &task : numbered_entries("/proc/" + pid + "/task")) {
            const std::vector<std::string> fields =
                stat_fields("/proc/" + pid + "/task/" + task + "/stat");
            // A thread that ended since the listing has no fields and does not count as busy. A
            // sleeping one, state S, passes.
            if (!fields.empty() && std::string("RDTt").find(fields[0]) != std::string::npos)
                return false;
        }
    return true;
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
        // putenv keeps the pointer it is given instead of copying the text, so each entry needs
        // storage of its own that stays. Coming after the preload setting, an LD_PRELOAD entry in
        // env replaces it.
        for (const std::string &e : env)
            putenv(strdup(e.c_str()));
        // Set after the entries of env, so the terminal type is xterm whatever they say.
        setenv("TERM", "xterm", 1);
        std::vector<char *> argv;
        for (const std::string &a : args)
            argv.push_back(strdup(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stream buffers this
        // child inherited from the test process; wait_exit then reports 127.
        _exit(127);
    }
    if (master_ >= 0) {
        // read_some reads until nothing is left, and on a blocking descriptor its last read would
        // hang.
        fcntl(master_, F_SETFL, O_NONBLOCK);
        slave_name_ = ptsname(master_);
    }
}

terminal_session::~terminal_session()
{
    // A status_ of 0 or more means wait_exit has already collected the process. Its number may
    // belong to another process by then, so it must not be signalled.
    if (pid_ > 0 && status_ < 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0)
        close(master_);
}

bool terminal_session::read_some(int timeout_ms)
{
    pollfd p{master_, POLLIN, 0};
    if (master_ < 0 || poll(&p, 1, timeout_ms) <= 0)
        return false;
    unsigned char buf[4096];
    ssize_t got;
    bool any = false;
    // Drains everything available, not just one buffer. The loop ends when read reports an error,
    // which on this descriptor includes having no data at the moment.
    while ((got = read(master_, buf, sizeof buf)) > 0) {
        any = true;
        for (ssize_t i = 0; i < got; i++)
            feed(buf[i]);
    }
    return any;
}

int terminal_session::keys_unread() const
{
    // The count has to be taken on the program's side of the terminal, where typed keys queue up.
    // O_NOCTTY keeps the test from acquiring it as its controlling terminal.
    const int slave = open(slave_name_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (slave < 0)
        return 0;
    int count = 0;
    if (ioctl(slave, FIONREAD, &count) != 0)
        count = 0;
    close(slave);
    return count;
}

bool terminal_session::idle() const
{
    int pending = 0;
    if (master_ >= 0 && ioctl(master_, FIONREAD, &pending) == 0 && pending > 0)
        return false;
    // The walk through /proc comes last because it is the costly check, and it is skipped while a
    // key is still unread.
    return keys_unread() == 0 && all_programs_blocked();
}

bool terminal_session::wait_for(const std::string &text, std::chrono::milliseconds limit)
{
    // screen() ends each row with a line feed, so a text that continues on the next row is not
    // found.
    return wait_until([&] { return screen().find(text) != std::string::npos; }, limit);
}

bool terminal_session::wait_until(const std::function<bool()> &done,
                                  std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // The text can show before the rest of its drawing: the test reads the whole of it.
        if (done()) {
            settle();
            return true;
        }
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        read_some(50);
    }
}

void terminal_session::settle()
{
    // Quiet for a while with every program blocked and every key read, twice in a row: a
    // typed key can take a moment to reach the program's input queue.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (int quiet = 0; quiet < 2 && std::chrono::steady_clock::now() < deadline;) {
        // Any output or activity starts the count again: quiet, output, quiet, quiet gives 1, 0,
        // 1, 2.
        if (read_some(50) || !idle())
            quiet = 0;
        else
            quiet++;
    }
}

bool terminal_session::press_until(const std::string &text, const std::string &key, int times)
{
    // The screen is looked at once more than the key is typed, so the effect of the last press
    // still counts. With times at 0 it only looks.
    for (int pressed = 0;; pressed++) {
        settle();
        if (screen().find(text) != std::string::npos)
            return true;
        if (pressed == times)
            return false;
        type(key);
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
    // Setting a new size on the terminal makes the kernel send SIGWINCH to its foreground
    // programs, which is how the client learns of it.
    ioctl(master_, TIOCSWINSZ, &size);
    rows_ = rows;
    cols_ = cols;
    cells_.assign(rows, std::u32string(cols, U' '));
    y_ = x_ = 0;
}

void terminal_session::hang_up()
{
    close(master_);
    // The -1 tells the other methods that the terminal is gone: read_some returns false, wait_exit
    // sleeps instead of reading, and the destructor does not close the descriptor twice.
    master_ = -1;
}

std::chrono::milliseconds terminal_session::cpu_time() const
{
    const std::vector<std::string> fields = stat_fields("/proc/" + std::to_string(pid_) + "/stat");
    if (fields.size() < 13)
        return std::chrono::milliseconds(-1);
    // The list starts at the third field of the stat file, so indexes 11 and 12 are its fields 14
    // and 15. At 100 ticks a second, 25 ticks give 250 ms.
    const long ticks = std::stol(fields[11]) + std::stol(fields[12]); // utime and stime
    return std::chrono::milliseconds(ticks * 1000 / sysconf(_SC_CLK_TCK));
}

int terminal_session::wait_exit(std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        int status;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            // A signal is reported as 128 plus its number, so SIGKILL gives 137. Storing the
            // status also tells the destructor that the process is collected, which can happen
            // only once per session.
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return status_;
        }
        // Output is still read while waiting: a program that fills the terminal's buffer on its
        // way out would block in write and not end.
        if (master_ >= 0)
            read_some(20);
        else
            usleep(20000);
    }
    return -1;
}

// at() throws for a row outside the screen. The result is UTF-8, so a byte offset in it equals the
// column only while the text before it is ASCII.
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
    // The state is kept in members because one read can end in the middle of an escape sequence or
    // a character, and the next call has to carry on from there.
    switch (mode_) {
    case mode::escape:
        mode_ = c == '[' ? mode::csi : mode::text;
        params_.clear();
        return;
    case mode::csi:
        // Parameter characters are collected until any other byte comes, which is the final one
        // that names the command.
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
        // Each continuation byte adds six bits: E2 94 8C goes from 0x2 through 0x94 to 0x250C, and
        // is put on the screen once no byte is left to come.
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
        // Moves down without changing the column, and stays on the last row: the model does not
        // scroll.
        y_ = std::min(y_ + 1, rows_ - 1);
    } else if (c >= 0x20) {
        put(c);
    }
}

void terminal_session::control_sequence(char final)
{
    if (final == 'H') {
        // Positions count from 1, and sscanf leaves what is not given at 1, so a bare H goes to
        // the top left corner and "5;10H" to y 4, x 9. Clamping keeps y_ a valid row for put.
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
    // Text past the right edge is dropped, not wrapped; x_ still moves on until a carriage return
    // or a cursor move brings it back.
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
    // Reads to the end of the output before pclose waits, so a command with much to print does not
    // block on a full pipe.
    while ((got = fread(buf, 1, sizeof buf, out)) > 0)
        text.append(buf, got);
    const int status = pclose(out);
    return {text, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

std::vector<std::string> file_lines(const std::string &path, size_t count)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::vector<std::string> lines;
    for (;;) {
        // Each turn reads the file afresh from its start. One that does not exist yet counts as
        // having no lines, so this also waits for it to be created.
        lines.clear();
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        if (lines.size() >= count || std::chrono::steady_clock::now() > deadline)
            return lines;
        usleep(25000);
    }
}
