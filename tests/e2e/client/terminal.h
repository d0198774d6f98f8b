#pragma once
// A program in a pseudo-terminal of its own, and the screen its output draws: enough of a
// VT terminal to follow what the console back end writes (cursor moves, colours, text).

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

class terminal_session {
public:
    // Starts program with args (argv[0] included) in a rows by cols terminal, its wall clock
    // frozen at the ordinary test date; env holds "NAME=value" entries added to the
    // environment.
    terminal_session(int rows, int cols, const std::vector<std::string> &args,
                     const std::vector<std::string> &env);
    ~terminal_session();
    terminal_session(const terminal_session &) = delete;
    terminal_session &operator=(const terminal_session &) = delete;

    // Reads output until text shows on the screen, then until the screen is drawn (settle);
    // false after the time-out, which is generous because a sanitizer build on a busy machine
    // can take seconds to answer a key.
    bool wait_for(const std::string &text, std::chrono::milliseconds limit = std::chrono::seconds(30));
    // Reads output until done() holds of what it shows; false after the time-out, as above.
    bool wait_until(const std::function<bool()> &done,
                    std::chrono::milliseconds limit = std::chrono::seconds(30));
    // Reads output until the screen is drawn: no output for a while, every typed key read and
    // every program the test started blocked (given up after a time-out).
    void settle();
    // Types key each time the screen is drawn without text, at most times; whether text showed.
    bool press_until(const std::string &text, const std::string &key, int times);
    void type(const std::string &keys);
    void resize(int rows, int cols);
    // Closes the terminal as a hang-up does.
    void hang_up();
    // The processor time the program has used so far (user and system), -1 once it ended.
    std::chrono::milliseconds cpu_time() const;
    // The exit status, or -1 when the program did not end within the time-out (generous, as
    // a sanitizer build checks for leaks on the way out).
    int wait_exit(std::chrono::milliseconds limit = std::chrono::seconds(30));

    std::string row(int y) const;
    std::string screen() const;
    int rows() const { return rows_; }

private:
    // Reads what output there is, waiting up to timeout_ms for some; whether there was any.
    bool read_some(int timeout_ms);
    // The typed keys the program has not read yet.
    int keys_unread() const;
    // No output waiting, no key unread and every program the test started blocked.
    bool idle() const;
    void feed(unsigned char c);
    void control_sequence(char final);
    void put(char32_t ch);

    int master_ = -1;
    std::string slave_name_;
    pid_t pid_ = -1;
    int status_ = -1;
    int rows_, cols_;
    std::vector<std::u32string> cells_;
    int y_ = 0, x_ = 0;
    enum class mode { text, escape, csi } mode_ = mode::text;
    std::string params_;
    char32_t pending_ = 0;
    int pending_left_ = 0;
};

// The output (standard output and error) and exit status of a shell command, -1 when it did
// not exit normally.
std::pair<std::string, int> run_command(const std::string &command);
// The lines of the file once it has at least count of them, or what it holds after a generous
// time-out.
std::vector<std::string> file_lines(const std::string &path, size_t count);
