// mapsmith [ -o prefix ] { -w | file } ...: compiles level descriptions into ".lev" files.
#include "diag.h"
#include "parser.h"
#include "writer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

using mapsmith::diagnostics;

bool read_input(std::istream &in, std::string &text)
{
    std::ostringstream all;
    all << in.rdbuf();
    text = std::move(all).str();
    return !in.bad();
}

// Parses one input; true when it had no errors.
bool compile(const std::string &text, diagnostics &diag, mapsmith::file_writer &out)
{
    mapsmith::parse_levels(text, diag, out);
    bool clean = diag.errors() == 0;
    diag.clear_errors();
    return clean;
}

// Reads a whole named file; false, with errno telling why, when it cannot be read. A folder
// opens but fails on its first read, so read errors count as well as opening ones.
bool read_named_file(const char *name, std::string &text)
{
    std::FILE *file = std::fopen(name, "rb");
    if (!file)
        return false;
    char chunk[8192];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        text.append(chunk, got);
    const bool read_all = !std::ferror(file);
    const int err = errno;
    std::fclose(file);
    errno = err;
    return read_all;
}

bool compile_file(const char *name, diagnostics &diag, mapsmith::file_writer &out)
{
    std::string text;
    if (!read_named_file(name, text)) {
        int err = errno;
        std::fprintf(stderr, "Can't open \"%s\" for input.\n", name);
        std::fprintf(stderr, "%s: %s\n", name, std::strerror(err));
        return false;
    }
    diag.begin_input(name);
    return compile(text, diag, out);
}

int run(int argc, char **argv)
{
    diagnostics diag(stderr);
    int first = 1;
    std::string prefix;
    // "-o" counts only as the first argument and with a prefix and one more argument after it.
    if (argc > 3 && std::strcmp(argv[1], "-o") == 0) {
        prefix = argv[2];
        first = 3;
    }
    mapsmith::file_writer out(prefix, stdout);
    if (argc == 1) {
        std::string text;
        if (!read_input(std::cin, text))
            return 1;
        return compile(text, diag, out) ? 0 : 1;
    }
    bool ok = true;
    for (int i = first; i < argc; i++) {
        if (std::strcmp(argv[i], "-w") == 0)
            diag.want_warnings++;
        else if (!compile_file(argv[i], diag, out))
            ok = false;
    }
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    try {
        return run(argc, argv);
    } catch (const mapsmith::run_stopped &) {
        return 1;
    }
}
