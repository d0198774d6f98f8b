#pragma once
// Scanner of the dungeon-description language: splits the text into tokens, longest match
// first and case-sensitive, and keeps line numbers for the diagnostics.

#include <string>
#include <string_view>

namespace delvesmith {

// Token codes; a single character that is no token is returned as `character`.
enum class token_kind : int {
    end = 0,
    integer = 258,
    a_dungeon = 259,
    branch = 260,
    chbranch = 261,
    level = 262,
    rndlevel = 263,
    chlevel = 264,
    rndchlevel = 265,
    up_or_down = 266,
    protofile = 267,
    description = 268,
    descriptor = 269,
    leveldesc = 270,
    alignment = 271,
    levalign = 272,
    entry = 273,
    stair = 274,
    no_up = 275,
    no_down = 276,
    portal = 277,
    string = 278,
    character = 279,
};

struct token {
    token_kind kind = token_kind::end;
    int value = 0;    // integer, up_or_down and descriptor tokens
    std::string text; // string tokens: the text between the quotes
    char ch = 0;      // character tokens
    int line = 1;     // line on which the token ends
};

class lexer {
public:
    // The source must outlive the lexer.
    explicit lexer(std::string_view source) : src_(source) {}

    token next();

private:
    void skip_blanks_and_comments();
    bool at_line_start() const { return pos_ == 0 || src_[pos_ - 1] == '\n'; }
    token scan_integer();
    token scan_string_or_quote();
    token scan_word();

    std::string_view src_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

} // namespace delvesmith
