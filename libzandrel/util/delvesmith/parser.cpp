// Grammar of the dungeon-description language: a flat sequence of statements, each read
// whole (optional parts decided by the next token) and then handed to its action. The
// first token that fits no statement is a syntax error and ends the parse.

#include "parser.h"

#include "lexer.h"
#include "statements.h"

#include <iterator>
#include <optional>

namespace delvesmith {
namespace {

// Thrown from inside a statement; caught once, at the top of the parse.
struct syntax_error_stop {};

class statement_parser {
public:
    statement_parser(std::string_view source, diagnostics &diag)
        : lex_(source), diag_(diag), actions_(diag)
    {
    }

    parse_result run();

private:
    struct statement_rule {
        token_kind keyword;
        void (statement_parser::*parse)();
    };
    static const statement_rule statement_rules[];

    // After each step `last_line_` is the line of the last token consumed, where the
    // diagnostics of a statement are reported.
    void advance()
    {
        last_line_ = cur_.line;
        cur_ = lex_.next();
    }
    bool at(token_kind kind) const { return cur_.kind == kind; }
    token expect(token_kind kind);
    void expect_char(char c);
    std::string expect_string() { return expect(token_kind::string).text; }
    int expect_integer() { return expect(token_kind::integer).value; }
    int expect_descriptor() { return expect(token_kind::descriptor).value; }
    std::optional<int> optional_integer();
    char bones();
    couple position(bool absolute);
    couple placement(bool chained, std::string &chain_name);
    void statement();

    void parse_dungeon();
    // The value is read before `last_line_` so that the report names its line.
    void parse_entry()
    {
        int entry = expect_integer();
        actions_.set_entry(last_line_, entry);
    }
    void parse_protofile()
    {
        std::string name = expect_string();
        actions_.set_protofile(last_line_, name);
    }
    void parse_descriptor(void (description_builder::*action)(int, int))
    {
        int value = expect_descriptor();
        (actions_.*action)(last_line_, value);
    }
    void parse_dungeon_description()
    {
        parse_descriptor(&description_builder::add_dungeon_description);
    }
    void parse_alignment() { parse_descriptor(&description_builder::add_dungeon_alignment); }
    void parse_leveldesc() { parse_descriptor(&description_builder::add_level_description); }
    void parse_levalign() { parse_descriptor(&description_builder::add_level_alignment); }
    void parse_level_of(bool chained, bool random);
    void parse_level() { parse_level_of(false, false); }
    void parse_rndlevel() { parse_level_of(false, true); }
    void parse_chlevel() { parse_level_of(true, false); }
    void parse_rndchlevel() { parse_level_of(true, true); }
    void parse_branch_of(bool chained);
    void parse_branch() { parse_branch_of(false); }
    void parse_chbranch() { parse_branch_of(true); }

    lexer lex_;
    diagnostics &diag_;
    description_builder actions_;
    token cur_;
    int last_line_ = 1;
};

// clang-format off
const statement_parser::statement_rule statement_parser::statement_rules[] = {
//   keyword                  parse
    {token_kind::a_dungeon,   &statement_parser::parse_dungeon},
    {token_kind::entry,       &statement_parser::parse_entry},
    {token_kind::description, &statement_parser::parse_dungeon_description},
    {token_kind::alignment,   &statement_parser::parse_alignment},
    {token_kind::protofile,   &statement_parser::parse_protofile},
    {token_kind::level,       &statement_parser::parse_level},
    {token_kind::rndlevel,    &statement_parser::parse_rndlevel},
    {token_kind::leveldesc,   &statement_parser::parse_leveldesc},
    {token_kind::levalign,    &statement_parser::parse_levalign},
    {token_kind::chlevel,     &statement_parser::parse_chlevel},
    {token_kind::rndchlevel,  &statement_parser::parse_rndchlevel},
    {token_kind::branch,      &statement_parser::parse_branch},
    {token_kind::chbranch,    &statement_parser::parse_chbranch},
};
// clang-format on

token statement_parser::expect(token_kind kind)
{
    if (!at(kind))
        throw syntax_error_stop{};
    token t = cur_;
    advance();
    return t;
}

void statement_parser::expect_char(char c)
{
    if (!at(token_kind::character) || cur_.ch != c)
        throw syntax_error_stop{};
    advance();
}

std::optional<int> statement_parser::optional_integer()
{
    if (!at(token_kind::integer))
        return std::nullopt;
    return expect_integer();
}

char statement_parser::bones()
{
    std::string text = expect_string();
    return actions_.bones_letter(last_line_, text);
}

couple statement_parser::position(bool absolute)
{
    expect_char('(');
    int base = expect_integer();
    expect_char(',');
    int rand = expect_integer();
    expect_char(')');
    return absolute ? actions_.absolute_position(last_line_, base, rand)
                    : actions_.relative_position(last_line_, base, rand);
}

void statement_parser::parse_dungeon()
{
    std::string name = expect_string();
    char letter = bones();
    couple pos = position(false);
    int chance = optional_integer().value_or(0);
    actions_.add_dungeon(last_line_, name, letter, pos, chance);
}

// The chained forms name the level chained to and give a position relative to it after
// "+"; the others give an absolute position after "@".
couple statement_parser::placement(bool chained, std::string &chain_name)
{
    if (chained) {
        chain_name = expect_string();
        expect_char('+');
    } else {
        expect_char('@');
    }
    return position(!chained);
}

void statement_parser::parse_level_of(bool chained, bool random)
{
    level_statement s;
    s.chained = chained;
    s.name = expect_string();
    s.bones = bones();
    s.pos = placement(chained, s.chain_name);
    std::optional<int> first = optional_integer();
    if (random) {
        // The last integer is the number of alternatives; one before it is the chance.
        if (!first)
            throw syntax_error_stop{};
        std::optional<int> second = optional_integer();
        s.chance = second ? *first : 100;
        s.rndlevs = second ? *second : *first;
    } else {
        s.chance = first.value_or(100);
    }
    actions_.add_level(last_line_, s);
}

void statement_parser::parse_branch_of(bool chained)
{
    branch_statement s;
    s.chained = chained;
    s.target = expect_string();
    s.pos = placement(chained, s.chain_name);
    if (at(token_kind::stair) || at(token_kind::no_up) || at(token_kind::no_down) ||
        at(token_kind::portal)) {
        s.type = at(token_kind::stair)     ? tbr_stair
                 : at(token_kind::no_up)   ? tbr_no_up
                 : at(token_kind::no_down) ? tbr_no_down
                                           : tbr_portal;
        advance();
    }
    if (at(token_kind::up_or_down))
        s.up = expect(token_kind::up_or_down).value;
    actions_.add_branch(last_line_, s);
}

// Every statement is a keyword, a colon and the keyword's own parts.
void statement_parser::statement()
{
    static_assert(std::size(statement_rules) == 13);
    for (const statement_rule &rule : statement_rules) {
        if (at(rule.keyword)) {
            advance();
            expect_char(':');
            (this->*rule.parse)();
            return;
        }
    }
    throw syntax_error_stop{};
}

parse_result statement_parser::run()
{
    parse_result result;
    advance();
    try {
        bool any = false;
        while (!at(token_kind::end)) {
            statement();
            any = true;
        }
        if (any) {
            result.records = actions_.finish(last_line_);
            result.outcome = parse_outcome::compiled;
        }
    } catch (const syntax_error_stop &) {
        diag_.error(cur_.line, "syntax error");
        result = parse_result{.outcome = parse_outcome::syntax_error, .records = {}};
    }
    result.end_line = last_line_;
    return result;
}

} // namespace

parse_result parse_description(std::string_view source, diagnostics &diag)
{
    return statement_parser(source, diag).run();
}

} // namespace delvesmith
