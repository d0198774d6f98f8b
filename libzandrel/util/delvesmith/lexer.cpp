// Scanner of the dungeon-description language. Keywords match even when letters follow
// them (the rest is scanned anew), so "DUNGEONS" is the keyword and then the character 'S'.

#include "lexer.h"

#include "ascii.h"

#include <array>
#include <climits>
#include <cstddef>

namespace delvesmith {
namespace {

struct keyword {
    std::string_view text;
    token_kind kind;
    int value;
};

// clang-format off
constexpr std::array keywords = {
//          text           kind                      value
    keyword{"DUNGEON",     token_kind::a_dungeon,    0},
    keyword{"BRANCH",      token_kind::branch,       0},
    keyword{"CHAINBRANCH", token_kind::chbranch,     0},
    keyword{"LEVEL",       token_kind::level,        0},
    keyword{"RNDLEVEL",    token_kind::rndlevel,     0},
    keyword{"CHAINLEVEL",  token_kind::chlevel,      0},
    keyword{"RNDCHLEVEL",  token_kind::rndchlevel,   0},
    keyword{"up",          token_kind::up_or_down,   1},
    keyword{"down",        token_kind::up_or_down,   0},
    keyword{"PROTOFILE",   token_kind::protofile,    0},
    keyword{"DESCRIPTION", token_kind::description,  0},
    keyword{"town",        token_kind::descriptor,   1},
    keyword{"hellish",     token_kind::descriptor,   2},
    keyword{"mazelike",    token_kind::descriptor,   4},
    keyword{"roguelike",   token_kind::descriptor,   8},
    keyword{"unaligned",   token_kind::descriptor,   0},
    keyword{"noalign",     token_kind::descriptor,   0},
    keyword{"lawful",      token_kind::descriptor,   64},
    keyword{"neutral",     token_kind::descriptor,   32},
    keyword{"chaotic",     token_kind::descriptor,   16},
    keyword{"LEVELDESC",   token_kind::leveldesc,    0},
    keyword{"ALIGNMENT",   token_kind::alignment,    0},
    keyword{"LEVALIGN",    token_kind::levalign,     0},
    keyword{"ENTRY",       token_kind::entry,        0},
    keyword{"stair",       token_kind::stair,        0},
    keyword{"no_up",       token_kind::no_up,        0},
    keyword{"no_down",     token_kind::no_down,      0},
    keyword{"portal",      token_kind::portal,       0},
};
// clang-format on
static_assert(keywords.size() == 28);

bool is_integer_char(char c) { return ascii_isdigit(c) || c == '-'; }

// The leading integer of a run of digits and minus signs, as atoi reads it ("-" and "--5"
// give 0), saturated at the int range instead of overflowing.
int leading_integer(std::string_view run)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < run.size() && run[i] == '-') {
        negative = true;
        ++i;
    }
    long long value = 0;
    for (; i < run.size() && ascii_isdigit(run[i]); ++i) {
        value = value * 10 + (run[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        value = INT_MAX;
    return static_cast<int>(value);
}

} // namespace

void lexer::skip_blanks_and_comments()
{
    while (pos_ < src_.size()) {
        char c = src_[pos_];
        if (c == '#' && at_line_start()) {
            // A comment runs up to and including its line break, which still counts.
            std::size_t eol = src_.find('\n', pos_);
            pos_ = eol == std::string_view::npos ? src_.size() : eol + 1;
            if (eol != std::string_view::npos)
                ++line_;
        } else if (c == ' ' || c == '\t') {
            ++pos_;
        } else if (c == '\n') {
            ++pos_;
            ++line_;
        } else if (c == '\r' && pos_ + 1 < src_.size() && src_[pos_ + 1] == '\n') {
            pos_ += 2;
            ++line_;
        } else {
            return;
        }
    }
}

token lexer::scan_integer()
{
    std::size_t start = pos_;
    while (pos_ < src_.size() && is_integer_char(src_[pos_]))
        ++pos_;
    token t;
    t.kind = token_kind::integer;
    t.value = leading_integer(src_.substr(start, pos_ - start));
    return t;
}

token lexer::scan_string_or_quote()
{
    token t;
    std::size_t close = src_.find('"', pos_ + 1);
    if (close == std::string_view::npos) {
        // An unterminated quote is no string: it is a character of its own.
        t.kind = token_kind::character;
        t.ch = src_[pos_++];
        return t;
    }
    t.kind = token_kind::string;
    t.text = std::string(src_.substr(pos_ + 1, close - pos_ - 1));
    for (char c : t.text) {
        // Line breaks inside a string are counted so that later lines are reported right.
        if (c == '\n')
            ++line_;
    }
    pos_ = close + 1;
    return t;
}

token lexer::scan_word()
{
    const keyword *best = nullptr;
    std::string_view rest = src_.substr(pos_);
    for (const keyword &k : keywords) {
        if (rest.starts_with(k.text) && (!best || k.text.size() > best->text.size()))
            best = &k;
    }
    token t;
    if (!best) {
        t.kind = token_kind::character;
        t.ch = src_[pos_++];
        return t;
    }
    t.kind = best->kind;
    t.value = best->value;
    pos_ += best->text.size();
    return t;
}

token lexer::next()
{
    skip_blanks_and_comments();
    token t;
    if (pos_ >= src_.size()) {
        t.kind = token_kind::end;
    } else if (is_integer_char(src_[pos_])) {
        t = scan_integer();
    } else if (src_[pos_] == '"') {
        t = scan_string_or_quote();
    } else {
        t = scan_word();
    }
    t.line = line_;
    return t;
}

} // namespace delvesmith
