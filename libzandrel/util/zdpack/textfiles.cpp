// The scrambled text files: "rumors" (a skipped line, the true section's size as six hex
// digits, the true then the false rumours) and "oracles" (a skipped line, the passage count,
// one five-digit hex position per passage, then the passages, each ended by "---"). Every
// text line is scrambled with the engine's own line scrambler.
#include "zdpack.h"

#include <cstdio>
#include <utility>

#include "xcrypt.h"

namespace {

constexpr size_t rumor_width = 255;
constexpr size_t oracle_width = 78;
constexpr const char passage_end[] = "---";
constexpr const char passage_separator[] = "-----";

// The lines of a source, without line ends; '#' lines are comments.
std::vector<std::string> source_lines(const std::string &source)
{
    std::vector<std::string> lines;
    for (std::string &line : text_lines(source))
        if (line.empty() || line.front() != '#')
            lines.push_back(std::move(line));
    return lines;
}

std::string scrambled(const std::string &line, size_t width, const char *what)
{
    if (line.size() > width)
        throw zdpack_error(std::string(what) + " line longer than " + std::to_string(width) +
                           " characters: " + line);
    std::string out(line.size(), '\0');
    xcrypt(line.c_str(), out.data());
    return out + "\n";
}

std::string scrambled_section(const std::string &source)
{
    std::string section;
    for (const std::string &line : source_lines(source))
        if (!line.empty())
            section += scrambled(line, rumor_width, "rumor");
    return section;
}

std::string hex(unsigned value, int digits)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*x", digits, value);
    return buf;
}

}  // namespace

std::string build_rumors(const std::string &true_source, const std::string &false_source)
{
    std::string true_section = scrambled_section(true_source);
    std::string false_section = scrambled_section(false_source);
    // The engine draws a byte of each section, so neither may be empty.
    if (true_section.empty())
        throw zdpack_error("no true rumors");
    if (false_section.empty())
        throw zdpack_error("no false rumors");
    if (true_section.size() > 0xffffff)
        throw zdpack_error("the true rumors exceed six hex digits");
    return "# rumors, scrambled by zdpack\n" + hex(unsigned(true_section.size()), 6) + "\n" +
           true_section + false_section;
}

std::string build_oracles(const std::string &source)
{
    std::vector<std::string> passages(1);
    for (const std::string &line : source_lines(source)) {
        if (line == passage_separator) {
            passages.emplace_back();
            continue;
        }
        std::string text = scrambled(line, oracle_width, "oracle");
        if (text == std::string(passage_end) + "\n")
            throw zdpack_error("oracle line scrambles into the passage end: " + line);
        passages.back() += text;
    }
    if (passages.size() > 99999)
        throw zdpack_error("too many oracle passages");
    char count[16];
    std::snprintf(count, sizeof count, "%05zu\n", passages.size());
    std::string head = std::string("# oracles, scrambled by zdpack\n") + count;
    size_t position = head.size() + passages.size() * 6;  // "%05x\n" per passage
    std::string positions, body;
    for (const std::string &passage : passages) {
        if (position > 0xfffff)
            throw zdpack_error("the oracles exceed five hex digits of positions");
        positions += hex(unsigned(position), 5) + "\n";
        body += passage + passage_end + "\n";
        position += passage.size() + sizeof passage_end;
    }
    return head + positions + body;
}
