// Printing of the compiler's diagnostics.
#include "diag.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

// Formats printf-style messages, sending errors to stderr and progress to stdout, which is flushed
// after each message. The system form reads errno, so it must run before another library call can
// change it.
void diag_error(const char *fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    std::vfprintf(stderr, fmt, args);
    va_end(args);
}

void diag_line_error(int line, const char *fmt, ...)
{
    std::fprintf(stderr, "line %d: ", line);
    va_list args;
    va_start(args, fmt);
    std::vfprintf(stderr, fmt, args);
    va_end(args);
}

void diag_info(const char *fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    std::vfprintf(stdout, fmt, args);
    va_end(args);
    std::fflush(stdout);
}

void diag_system_error(const char *name)
{
    std::fprintf(stderr, "%s: %s\n", name, std::strerror(errno));
}
