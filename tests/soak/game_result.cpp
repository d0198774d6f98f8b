// Failure names and the record in which a child hands its result to the run.

#include "game_result.h"

#include <array>
#include <charconv>
#include <sstream>

namespace {

// Indexed by the value of failure_kind, so the order must follow the enum. A missing entry would
// still compile and leave a null name at the end.
constexpr std::array<const char *, failure_kind_count> failure_names = {
    "none",           "crash",           "hang",          "create failure",
    "panic",          "internal error",  "load failure",  "load difference",
    "load messages",  "replay failure",  "replay difference", "damaged log",
    "wrong marks",
};

bool parse_int(const std::string &text, int &value)
{
    // The whole text must be the number: "12" passes, while "", "12 " and "+12" fail, as does a
    // value too large for int.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size();
}

// A line break inside a field would shift the fields after it, as the record is read by line
// position.
std::string one_line(std::string text)
{
    for (char &c : text)
        if (c == '\n' || c == '\r')
            c = ' ';
    return text;
}

}  // namespace

const char *failure_name(failure_kind kind) { return failure_names[static_cast<size_t>(kind)]; }

std::string result_record(const game_result &result)
{
    std::ostringstream out;
    out << static_cast<int>(result.kind) << '\n'
        << result.commands << '\n'
        << result.turns << '\n'
        << one_line(result.character) << '\n'
        << one_line(result.first_line) << '\n'
        << result.damaged_loaded << ' ' << result.damaged_refused << '\n';
    return out.str();
}

// On false, result may be partly filled, so the caller must not rely on its fields.
bool parse_result_record(const std::string &text, game_result &result)
{
    std::istringstream in(text);
    std::string kind, commands, turns;
    int kind_value = 0;
    // An empty character or failure line still counts as read; only a record cut short fails here.
    if (!std::getline(in, kind) || !std::getline(in, commands) || !std::getline(in, turns) ||
        !std::getline(in, result.character) || !std::getline(in, result.first_line))
        return false;
    // The range is checked before the cast because failure_name uses the kind as an unchecked
    // array index.
    if (!parse_int(kind, kind_value) || kind_value < 0 || kind_value >= failure_kind_count ||
        !parse_int(commands, result.commands) || !parse_int(turns, result.turns))
        return false;
    result.kind = static_cast<failure_kind>(kind_value);
    return static_cast<bool>(in >> result.damaged_loaded >> result.damaged_refused);
}
