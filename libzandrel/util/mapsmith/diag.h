#pragma once
// Diagnostics of the level compiler: error and warning lines, the error count of the
// current input and the line numbers the scanner keeps for them.

#include <cstdio>
#include <string>

namespace mapsmith {

// Thrown to end the run at once (too many errors, an output file that cannot be written);
// only main catches it.
struct run_stopped {};

class diagnostics {
public:
    explicit diagnostics(FILE *err) : err_(err) {}

    // Starts a new input: its name for the messages, line numbers back at 1.
    void begin_input(std::string name);
    const std::string &input_name() const { return fname_; }

    // An error: "<input>: line <n> : <msg>". The line is that of the last colon when the
    // message begins with a capital letter, else the scanner's current line. The 26th error
    // of an input ends the run.
    void error(const char *msg);
    [[gnu::format(printf, 2, 3)]] void errorf(const char *fmt, ...);
    // A warning, at the line of the last colon; never counted.
    void warning(const char *msg);
    [[gnu::format(printf, 2, 3)]] void warningf(const char *fmt, ...);
    // Announces that a completed level is not written because of earlier errors.
    void report_discarded();
    // Reports an error and ends the run.
    [[noreturn]] void fatal(const char *msg);

    int errors() const { return fatal_error_; }
    void clear_errors() { fatal_error_ = 0; }

    int line_number = 1;
    int colon_line_number = 1;
    // Number of "-w" options seen; non-zero enables the optional region warnings.
    int want_warnings = 0;

private:
    FILE *err_;
    std::string fname_ = "(stdin)";
    int fatal_error_ = 0;
};

} // namespace mapsmith
