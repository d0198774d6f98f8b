#pragma once
// Diagnostics of the dungeon compiler: error and warning lines for the current input and
// its error count. Everything goes to standard error.

#include <string>
#include <string_view>
#include <utility>

namespace delvesmith {

// Thrown to end the whole run at once with status 1 (a limit passed, too many errors, an
// output that cannot be written); only main catches it.
struct run_stopped {};

class diagnostics {
public:
    explicit diagnostics(std::string input_name) : fname_(std::move(input_name)) {}

    // "<input> : line <n> : <msg>"; the 26th error of the input ends the run.
    void error(int line, std::string_view msg);
    // "<input> : line <n> : WARNING : <msg>"; never counted.
    void warning(int line, std::string_view msg);
    // Reports an error and ends the run.
    [[noreturn]] void fatal(int line, std::string_view msg);

    int errors() const { return fatal_error_; }

private:
    std::string fname_;
    int fatal_error_ = 0;
};

// Prints text to standard error as it stands and ends the run.
[[noreturn]] void stop_run(std::string_view text);

// Prints "<name>: <system error text>" for the current errno, as perror does.
void report_system_error(const std::string &name);

} // namespace delvesmith
