// The encyclopedia file "data" from its source: groups of pattern lines, each followed by
// its entry's text lines (which begin with a tab); '#' lines are comments, blank lines are
// ignored. The output has a header line, the text section's offset as eight hex digits, the
// index (each group's patterns and "<offset>,<line count>"), a "." line and the texts.
#include "zdpack.h"

#include <cstdio>

namespace {

constexpr size_t longest_line = 255;

struct group {
    std::vector<std::string> patterns;
    std::vector<std::string> text;
};

std::string fault_at(size_t line_no, const std::string &what)
{
    return "encyclopedia line " + std::to_string(line_no) + ": " + what;
}

void check_pattern(const std::string &pattern, size_t line_no)
{
    if (pattern.size() > longest_line)
        throw zdpack_error(fault_at(line_no, "pattern longer than 255 characters"));
    const unsigned char first = static_cast<unsigned char>(pattern[0]);
    if (first == '.' || (first >= '0' && first <= '9'))
        throw zdpack_error(fault_at(line_no, "a pattern may not begin with a digit or '.'"));
    for (char c : pattern)
        if (c >= 'A' && c <= 'Z')
            throw zdpack_error(fault_at(line_no, "patterns are written in lower case"));
}

std::vector<group> read_groups(const std::string &source)
{
    std::vector<group> groups;
    size_t line_no = 0;
    for (const std::string &line : text_lines(source)) {
        line_no++;
        if (line.empty() || line[0] == '#')
            continue;
        if (line.size() > longest_line)
            throw zdpack_error(fault_at(line_no, "line longer than 255 characters"));
        if (line[0] == '\t') {
            if (groups.empty())
                throw zdpack_error(fault_at(line_no, "entry text before any pattern"));
            groups.back().text.push_back(line);
            continue;
        }
        check_pattern(line, line_no);
        if (groups.empty() || !groups.back().text.empty())
            groups.emplace_back();
        groups.back().patterns.push_back(line);
    }
    if (!groups.empty() && groups.back().text.empty())
        throw zdpack_error("encyclopedia: the last patterns have no entry text");
    return groups;
}

}  // namespace

std::string build_encyclopedia(const std::string &source)
{
    const std::vector<group> groups = read_groups(source);
    std::string index, texts;
    for (const group &g : groups) {
        for (const std::string &pattern : g.patterns)
            index += pattern + "\n";
        index += std::to_string(texts.size()) + "," + std::to_string(g.text.size()) + "\n";
        for (const std::string &line : g.text)
            texts += line + "\n";
    }
    index += ".\n";
    const std::string header = "# The encyclopedia; made by zdpack from its source.\n";
    const size_t text_start = header.size() + 9 + index.size();  // 9: eight digits and "\n"
    char offset[16];
    std::snprintf(offset, sizeof offset, "%08zx\n", text_start);
    return header + offset + index + texts;
}
