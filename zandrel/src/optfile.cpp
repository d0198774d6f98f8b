// Writing and reading the option file text. Values are written so that the reader gives the
// same value back: a text loses the characters that would end its line or start a comment.
#include "optfile.h"

#include <cstdlib>
#include <memory>

#include "ascii.h"
#include "common_options.h"

namespace {

constexpr std::string_view header =
    "# note: this file is rewritten whenever options are\n"
    "# changed and a game is not running\n";

// A '#' would start a comment and a line end a new line when the file is read back, so they
// are written as '?', as the rule writer does for the characters its form cannot hold (in a
// rule's pattern '?' still matches the character it replaced).
std::string file_safe(std::string text)
{
    for (char &c : text)
        if (c == '#' || c == '\n' || c == '\r')
            c = '?';
    return text;
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && ascii_isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && ascii_isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

void parse_line(std::string_view line, std::vector<std::pair<std::string, std::string>> &out)
{
    line = line.substr(0, line.find('#'));
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return;
    std::string_view value = trimmed(line.substr(equals + 1));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    out.emplace_back(std::string(trimmed(line.substr(0, equals))), std::string(value));
}

} // namespace

std::string format_option_file(const zd_option_desc *list)
{
    std::string text(header);
    for (const zd_option_desc *opt = list; opt && opt->name; ++opt) {
        const std::unique_ptr<char, decltype(&free)> value(zdlib_optvalue_to_string(opt), free);
        if (!value)
            continue;
        const bool quoted = opt->type == OPTTYPE_ENUM || opt->type == OPTTYPE_STRING;
        const std::string shown = file_safe(value.get());
        text += opt->name;
        text += quoted ? "=\"" + shown + "\"\n" : "=" + shown + "\n";
    }
    return text;
}

std::vector<std::pair<std::string, std::string>> parse_option_file(std::string_view text)
{
    std::vector<std::pair<std::string, std::string>> lines;
    while (!text.empty()) {
        const size_t end = text.find_first_of("\r\n");
        parse_line(text.substr(0, end), lines);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end);
        while (!text.empty() && (text.front() == '\r' || text.front() == '\n'))
            text.remove_prefix(1);
    }
    return lines;
}
