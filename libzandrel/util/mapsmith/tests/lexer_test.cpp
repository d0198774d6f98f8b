// The scanner: longest-match keywords, literal forms, map blocks and line counting.
#include "lexer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace mapsmith {
namespace {

// Holds the two parts of a token the table compares. The text of strings and map blocks is
// dropped, so tests that care about it call the lexer directly.
struct scanned_token {
    int kind;
    int value;
    bool operator==(const scanned_token &) const = default;
};

// Reads until END_OF_INPUT and leaves that token out, so an empty input gives an empty list and
// expected lists never name the end.
std::vector<scanned_token> scan_all(std::string_view text, diagnostics &diag)
{
    lexer lex(text, diag);
    std::vector<scanned_token> out;
    for (token tok = lex.next(); tok.kind != END_OF_INPUT; tok = lex.next())
        out.push_back({tok.kind, tok.value});
    return out;
}

struct token_case {
    const char *text;
    std::vector<scanned_token> tokens;
};

// Keywords need no word boundary: "randomly" gives RANDOM_TYPE and then 'l' and 'y' as single
// characters. "[50%]" is one token, while "[50]" is three. A quote with no closing partner stands
// for itself, so the word after it is scanned as a keyword.
const token_case token_cases[] = {
    {"MAZEWALK", {{MAZEWALK_ID, 0}}},
    {"MAZE", {{MAZE_ID, 0}}},
    {"randomly", {{RANDOM_TYPE, -1}, {'l', 0}, {'y', 0}}},
    {"'x'", {{CHAR, 'x'}}},
    {"'\\''", {{CHAR, '\''}}},
    {"'\\'", {{CHAR, '\\'}}},
    {"[50%]", {{PERCENT, 50}}},
    {"[50]", {{'[', 0}, {INTEGER, 50}, {']', 0}}},
    {"-12 +3", {{INTEGER, -12}, {INTEGER, 3}}},
    {"- 1", {{'-', 0}, {INTEGER, 1}}},
    {"half-left half-right", {{LEFT_OR_RIGHT, 2}, {LEFT_OR_RIGHT, 4}}},
    {"noncoaligned noalign none nodoor",
     {{ALIGNMENT, 7}, {ALIGNMENT, 0}, {NONE, -2}, {DOOR_STATE, 0}}},
    {"levregion(", {{LEV, 0}, {'(', 0}}},
    {"unfilled filled", {{FILLING, 1}, {FILLING, 0}}},
    {"Random", {{'R', 0}, {'a', 0}, {'n', 0}, {'d', 0}, {'o', 0}, {'m', 0}}},
    {"ENDMAP", {{'E', 0}, {'N', 0}, {'D', 0}, {'M', 0}, {'A', 0}, {'P', 0}}},
    {"a # b", {{'a', 0}, {'#', 0}, {'b', 0}}},
    {"# comment line\nNOMAP", {{NOMAP_ID, 0}}},
    {"\"open", {{'"', 0}, {DOOR_STATE, 2}}},
};

TEST(LevelLexer, TokensTakeTheLongestMatch)
{
    diagnostics diag(stderr);
    for (const token_case &c : token_cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(scan_all(c.text, diag), c.tokens);
    }
}

TEST(LevelLexer, StringKeepsLineEndsAndTheyCountAsLines)
{
    diagnostics diag(stderr);
    lexer lex("\"two\nlines\" :", diag);
    token str = lex.next();
    EXPECT_EQ(str.kind, STRING);
    EXPECT_EQ(str.text, "two\nlines");
    EXPECT_EQ(lex.next().kind, ':');
    EXPECT_EQ(diag.colon_line_number, 2);
}

TEST(LevelLexer, ColonRecordsItsLine)
{
    diagnostics diag(stderr);
    lexer lex("A\r\nB :\n\nC", diag);
    // Four tokens are read: A, B, the colon and C. The carriage return gives none, and reading C
    // moves line_number to 4 while the colon's line stays 2.
    for (int i = 0; i < 4; i++)
        lex.next();
    EXPECT_EQ(diag.colon_line_number, 2);
    EXPECT_EQ(diag.line_number, 4);
}

TEST(LevelLexer, MapBlockCollectsRowsUntilEndmap)
{
    diagnostics diag(stderr);
    lexer lex("GEOMETRY\nMAP\r\n--12-\n#.#\n\n ENDMAP\nNOMAP", diag);
    EXPECT_EQ(lex.next().kind, GEOMETRY_ID);
    token map = lex.next();
    EXPECT_EQ(map.kind, MAP_ID);
    // A line of map characters that starts with '#' is a row, not a comment; an empty line
    // is an empty row.
    EXPECT_EQ(map.text, "--12-\n#.#\n\n");
    // ENDMAP gives no token of its own; the block's single MAP_ID token already covers it.
    EXPECT_EQ(lex.next().kind, NOMAP_ID);
    EXPECT_EQ(diag.line_number, 7);
}

TEST(LevelLexer, OtherLinesInsideAMapAreTokens)
{
    diagnostics diag(stderr);
    // 'x' is no map character, so its line comes out as three tokens. MAP_ID follows them because
    // it is returned only when ENDMAP closes the block.
    EXPECT_EQ(scan_all("MAP\n.x.\nENDMAP\n", diag),
              (std::vector<scanned_token>{{'.', 0}, {'x', 0}, {'.', 0}, {MAP_ID, 0}}));
}

TEST(LevelLexer, MapWordMustBeAWholeLine)
{
    diagnostics diag(stderr);
    EXPECT_EQ(scan_all("MAP x\n", diag),
              (std::vector<scanned_token>{{'M', 0}, {'A', 0}, {'P', 0}, {'x', 0}}));
}

TEST(LevelLexer, OverlongMapBlockIsAnError)
{
    // 80 rows of 60 characters and a line feed make 4880 characters of block text.
    std::string text = "MAP\n";
    for (int i = 0; i < 80; i++)
        text += std::string(60, '.') + "\n";
    text += "ENDMAP\n";
    char *buf = nullptr;
    size_t size = 0;
    FILE *err = open_memstream(&buf, &size);
    diagnostics diag(err);
    lexer lex(text, diag);
    token map = lex.next();
    // Closing the stream brings buf and size up to date, so it comes before the message is
    // searched.
    std::fclose(err);
    EXPECT_EQ(map.kind, MAP_ID);
    EXPECT_LE(map.text.size(), static_cast<size_t>(max_map_text));
    EXPECT_EQ(diag.errors(), 1);
    EXPECT_NE(std::string(buf, size).find("Map block too long"), std::string::npos);
    std::free(buf);
}

} // namespace
} // namespace mapsmith
