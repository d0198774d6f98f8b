// delvesmith: compiles dungeon descriptions ("name.pdf") into the binary dungeon file the
// engine reads. Usage: delvesmith [-o outprefix] file.pdf ...; without arguments it compiles
// standard input to standard output.

#include "diagnostics.h"
#include "parser.h"
#include "writer.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace delvesmith {
namespace {

constexpr std::string_view source_suffix = ".pdf";

// Whether prefix + name stays inside the prefix's folder: the input's own folders are kept
// below it, but ".." components must never climb above it.
bool stays_below_prefix(std::string_view name)
{
    int depth = 0;
    while (!name.empty()) {
        std::size_t slash = name.find('/');
        std::string_view part = name.substr(0, slash);
        if (part == "..")
            depth--;
        else if (!part.empty() && part != ".")
            depth++;
        if (depth < 0)
            return false;
        if (slash == std::string_view::npos)
            break;
        name.remove_prefix(slash + 1);
    }
    return true;
}

// Reads a whole descriptor; false with errno set on failure.
bool read_all(int fd, std::string &out)
{
    char buf[8192];
    for (;;) {
        ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        out.append(buf, static_cast<std::size_t>(n));
    }
}

bool read_input(const std::string &name, bool from_stdin, std::string &out)
{
    if (from_stdin)
        return read_all(STDIN_FILENO, out);
    int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = read_all(fd, out);
    int saved = errno;
    close(fd);
    errno = saved;
    return ok;
}

bool finish_output(output_file &out, const std::string &out_name)
{
    if (out.commit())
        return true;
    std::fprintf(stderr, "Can't finish output file.\n");
    report_system_error(out_name);
    return false;
}

// Compiles one input; true when it compiled without any error. An empty path pair means
// standard input and output. A run stopped by the parse leaves the output empty, as a
// syntax error does, and passes the stop on.
bool compile_file(const std::string &in_name, const std::string &out_name)
{
    bool stdio = in_name.empty();
    std::string source;
    if (!read_input(in_name, stdio, source)) {
        std::fprintf(stderr, "Can't open %s for input.\n", in_name.c_str());
        report_system_error(in_name);
        return false;
    }
    output_file out(out_name);
    if (!out.open()) {
        std::fprintf(stderr, "Can't open %s for output.\n", out_name.c_str());
        report_system_error(out_name);
        return false;
    }
    diagnostics diag(stdio ? "(stdin)" : in_name);
    parse_result result;
    try {
        result = parse_description(source, diag);
    } catch (const run_stopped &) {
        finish_output(out, out_name);
        throw;
    }
    // A failed write is never committed: the temporary file goes with `out`.
    if (result.outcome == parse_outcome::compiled &&
        !out.write(encode_dungeon_file(result.records)))
        diag.fatal(result.end_line, "FATAL - output failure.");
    bool finished = finish_output(out, out_name);
    return finished && diag.errors() == 0;
}

int run(const std::vector<std::string> &args)
{
    if (args.empty())
        return compile_file("", "") ? 0 : 1;

    std::string prefix;
    std::size_t first = 0;
    if (args.size() >= 3 && args[0] == "-o") {
        prefix = args[1];
        first = 2;
    }
    bool failed = false;
    for (std::size_t i = first; i < args.size(); ++i) {
        const std::string &name = args[i];
        if (!name.ends_with(source_suffix)) {
            std::fprintf(stderr, "Error - file name \"%s\" in wrong format.\n", name.c_str());
            failed = true;
            continue;
        }
        if (!prefix.empty() && !stays_below_prefix(name)) {
            std::fprintf(stderr, "Error - output for \"%s\" would leave the output folder.\n",
                         name.c_str());
            failed = true;
            continue;
        }
        std::string out_name = prefix + name.substr(0, name.size() - source_suffix.size());
        failed = !compile_file(name, out_name) || failed;
    }
    return failed ? 1 : 0;
}

} // namespace
} // namespace delvesmith

int main(int argc, char **argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        return delvesmith::run(args);
    } catch (const delvesmith::run_stopped &) {
        return 1;
    }
}
