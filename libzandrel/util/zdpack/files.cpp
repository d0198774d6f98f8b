// Whole-file input and output of the data packer.
#include "zdpack.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>

#include "plat.h"

// Reads and writes files whole, as raw bytes, and cuts text into lines; a failed open or write is
// thrown as zdpack_error with the path, so callers have no result to check.
std::string read_whole_file(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw zdpack_error("cannot read " + path + ": " + std::strerror(errno));
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        throw zdpack_error("cannot read " + path);
    return bytes;
}

std::vector<std::string> text_lines(const std::string &text)
{
    std::vector<std::string> lines;
    std::string_view rest = text;
    while (!rest.empty()) {
        // Without a newline, end is npos and the line is all that remains. "a\r\n\nb" gives "a",
        // "" and "b"; a final newline adds no empty line.
        size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.emplace_back(line);
    }
    return lines;
}

void write_whole_file(const std::string &path, const std::string &bytes)
{
    if (!plat_rewrite_file(path.c_str(), bytes, 0644))
        throw zdpack_error("cannot write " + path + ": " + std::strerror(errno));
}
