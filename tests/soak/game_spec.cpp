// Names of the flavours and the seeds a game spec stands for.

#include "game_spec.h"

#include <array>

namespace {

struct flavour_row {
    flavour kind;
    const char *name;
    char seed_letter;
};

constexpr std::array<flavour_row, 3> flavours = {{
    {flavour::plain, "plain", 'P'},
    {flavour::sturdy, "sturdy", 'S'},
    {flavour::debug, "debug", 'D'},
}};

const flavour_row &row_of(flavour kind)
{
    for (const flavour_row &row : flavours)
        if (row.kind == kind)
            return row;
    return flavours[0];
}

}  // namespace

const char *flavour_name(flavour kind) { return row_of(kind).name; }

std::optional<flavour> flavour_named(std::string_view name)
{
    for (const flavour_row &row : flavours)
        if (name == row.name)
            return row.kind;
    return std::nullopt;
}

std::string seed_text(const game_spec &spec)
{
    std::string text = "SOAK";
    text += row_of(spec.kind).seed_letter;
    // The number in base 26, eleven letters wide: every number a run can reach fits.
    uint64_t rest = static_cast<uint64_t>(spec.number);
    std::string digits(11, 'A');
    for (auto it = digits.rbegin(); it != digits.rend() && rest; ++it, rest /= 26)
        *it = static_cast<char>('A' + rest % 26);
    return text + digits;
}

uint64_t bot_seed(const game_spec &spec)
{
    return (static_cast<uint64_t>(spec.number) << 8) ^
           static_cast<uint64_t>(row_of(spec.kind).seed_letter);
}

int64_t game_date(const game_spec &spec)
{
    constexpr int64_t first_of_2026 = 1767225600;
    constexpr int64_t hours_in_year = 365 * 24;
    // A step of 97 hours walks the days of the year and the hours of the day alike.
    const int64_t hour = static_cast<int64_t>(bot_seed(spec) * 97 % hours_in_year);
    return first_of_2026 + hour * 3600;
}
