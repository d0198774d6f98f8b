// Error and warning lines of the dungeon compiler, and the error limit per input.

#include "diagnostics.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace delvesmith {
namespace {

// Errors past this many in one input end the run.
constexpr int max_errors = 25;

void print_line(const std::string &fname, int line, std::string_view prefix, std::string_view msg)
{
    std::fprintf(stderr, "%s : line %d : %.*s%.*s\n", fname.c_str(), line,
                 static_cast<int>(prefix.size()), prefix.data(), static_cast<int>(msg.size()),
                 msg.data());
}

} // namespace

void diagnostics::error(int line, std::string_view msg)
{
    print_line(fname_, line, "", msg);
    if (++fatal_error_ > max_errors)
        stop_run("Too many errors, good bye!\n");
}

void diagnostics::warning(int line, std::string_view msg)
{
    print_line(fname_, line, "WARNING : ", msg);
}

void diagnostics::fatal(int line, std::string_view msg)
{
    print_line(fname_, line, "", msg);
    ++fatal_error_;
    throw run_stopped{};
}

void stop_run(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stderr);
    throw run_stopped{};
}

void report_system_error(const std::string &name)
{
    std::fprintf(stderr, "%s: %s\n", name.c_str(), std::strerror(errno));
}

} // namespace delvesmith
