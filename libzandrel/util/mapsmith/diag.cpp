// Error and warning lines of the level compiler, and its error limit.
#include "diag.h"

#include "ascii.h"

#include <cstdarg>

namespace mapsmith {

namespace {

constexpr int max_errors = 25;

struct formatted {
    char text[512];
};

// Text beyond 511 characters is cut off. The buffer is returned by value, so the message stays
// valid after the call.
formatted format(const char *fmt, va_list args)
{
    formatted out;
    std::vsnprintf(out.text, sizeof out.text, fmt, args);
    return out;
}

} // namespace

void diagnostics::begin_input(std::string name)
{
    // The error count is left alone here; clear_errors() resets it.
    fname_ = std::move(name);
    line_number = 1;
    colon_line_number = 1;
}

void diagnostics::error(const char *msg)
{
    // The choice depends on the formatted text, so changing the first letter of a message from
    // "Map" to "map" also changes the line it reports.
    int line = ascii_isupper(static_cast<unsigned char>(msg[0])) ? colon_line_number : line_number;
    std::fprintf(err_, "%s: line %d : %s\n", fname_.c_str(), line, msg);
    if (++fatal_error_ > max_errors) {
        std::fputs("Too many errors, good bye!\n", err_);
        throw run_stopped{};
    }
}

void diagnostics::errorf(const char *fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    formatted msg = format(fmt, args);
    va_end(args);
    error(msg.text);
}

void diagnostics::warning(const char *msg)
{
    std::fprintf(err_, "%s: line %d : WARNING : %s\n", fname_.c_str(), colon_line_number, msg);
}

void diagnostics::warningf(const char *fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    formatted msg = format(fmt, args);
    va_end(args);
    warning(msg.text);
}

void diagnostics::report_discarded()
{
    std::fprintf(err_, "%s : %d errors detected. No output created!\n", fname_.c_str(),
                 fatal_error_);
}

void diagnostics::fatal(const char *msg)
{
    // error() may itself throw once the limit is passed; callers see the same run_stopped either
    // way.
    error(msg);
    throw run_stopped{};
}

} // namespace mapsmith
