// Scanner of the level-description language. Keywords are case-sensitive and the longest
// match wins at each point, so "MAZEWALK" is one keyword and "randomly" is "random"
// followed by two single-character tokens.
#include "lexer.h"

#include "mapgrid.h"

#include "ascii.h"

#include <charconv>
#include <cstdint>
#include <iterator>

namespace mapsmith {

namespace {

// The text is matched as a prefix of the remaining input, and kind and value are copied into the
// token. The order of the table does not matter, because the longest match wins.
struct keyword {
    std::string_view text;
    int kind;
    int value;
};

// clang-format off
constexpr keyword keywords[] = {
//   text                 kind                value
    {"MESSAGE",           MESSAGE_ID,         0},
    {"HALLUMSG",          HALLUMSG_ID,        0},
    {"MAZE",              MAZE_ID,            0},
    {"LEVEL",             LEVEL_ID,           0},
    {"INIT_MAP",          LEV_INIT_ID,        0},
    {"GEOMETRY",          GEOMETRY_ID,        0},
    {"NOMAP",             NOMAP_ID,           0},
    {"OBJECT",            OBJECT_ID,          0},
    {"CONTAINER",         COBJECT_ID,         0},
    {"MONSTER",           MONSTER_ID,         0},
    {"TRAP",              TRAP_ID,            0},
    {"DOOR",              DOOR_ID,            0},
    {"DRAWBRIDGE",        DRAWBRIDGE_ID,      0},
    {"MAZEWALK",          MAZEWALK_ID,        0},
    {"WALLIFY",           WALLIFY_ID,         0},
    {"REGION",            REGION_ID,          0},
    {"RANDOM_OBJECTS",    RANDOM_OBJECTS_ID,  0},
    {"RANDOM_MONSTERS",   RANDOM_MONSTERS_ID, 0},
    {"RANDOM_PLACES",     RANDOM_PLACES_ID,   0},
    {"ALTAR",             ALTAR_ID,           0},
    {"LADDER",            LADDER_ID,          0},
    {"STAIR",             STAIR_ID,           0},
    {"NON_DIGGABLE",      NON_DIGGABLE_ID,    0},
    {"NON_PASSWALL",      NON_PASSWALL_ID,    0},
    {"ROOM",              ROOM_ID,            0},
    {"PORTAL",            PORTAL_ID,          0},
    {"TELEPORT_REGION",   TELEPRT_ID,         0},
    {"BRANCH",            BRANCH_ID,          0},
    {"levregion",         LEV,                0},
    {"CHANCE",            CHANCE_ID,          0},
    {"CORRIDOR",          CORRIDOR_ID,        0},
    {"GOLD",              GOLD_ID,            0},
    {"ENGRAVING",         ENGRAVING_ID,       0},
    {"FOUNTAIN",          FOUNTAIN_ID,        0},
    {"POOL",              POOL_ID,            0},
    {"SINK",              SINK_ID,            0},
    {"none",              NONE,               -2},
    {"RANDOM_CORRIDORS",  RAND_CORRIDOR_ID,   0},
    {"SUBROOM",           SUBROOM_ID,         0},
    {"NAME",              NAME_ID,            0},
    {"FLAGS",             FLAGS_ID,           0},
    {"contained",         CONTAINED,          0},
    {"true",              BOOLEAN,            1},
    {"false",             BOOLEAN,            0},
    {"filled",            FILLING,            0},
    {"unfilled",          FILLING,            1},
    {"nodoor",            DOOR_STATE,         0},
    {"broken",            DOOR_STATE,         1},
    {"open",              DOOR_STATE,         2},
    {"closed",            DOOR_STATE,         4},
    {"locked",            DOOR_STATE,         8},
    {"lit",               LIGHT_STATE,        1},
    {"unlit",             LIGHT_STATE,        0},
    {"blessed",           CURSE_TYPE,         1},
    {"uncursed",          CURSE_TYPE,         2},
    {"cursed",            CURSE_TYPE,         3},
    {"dust",              ENGRAVING_TYPE,     1},
    {"engrave",           ENGRAVING_TYPE,     2},
    {"burn",              ENGRAVING_TYPE,     3},
    {"mark",              ENGRAVING_TYPE,     4},
    {"north",             DIRECTION,          1},
    {"south",             DIRECTION,          2},
    {"east",              DIRECTION,          4},
    {"west",              DIRECTION,          8},
    {"random",            RANDOM_TYPE,        -1},
    {"object",            O_REGISTER,         0},
    {"monster",           M_REGISTER,         0},
    {"place",             P_REGISTER,         0},
    {"align",             A_REGISTER,         0},
    {"noalign",           ALIGNMENT,          0},
    {"chaos",             ALIGNMENT,          1},
    {"neutral",           ALIGNMENT,          2},
    {"coaligned",         ALIGNMENT,          3},
    {"law",               ALIGNMENT,          4},
    {"noncoaligned",      ALIGNMENT,          7},
    {"left",              LEFT_OR_RIGHT,      1},
    {"half-left",         LEFT_OR_RIGHT,      2},
    {"half-right",        LEFT_OR_RIGHT,      4},
    {"right",             LEFT_OR_RIGHT,      5},
    {"center",            CENTER,             3},
    {"top",               TOP_OR_BOT,         1},
    {"bottom",            TOP_OR_BOT,         5},
    {"altar",             ALTAR_TYPE,         0},
    {"shrine",            ALTAR_TYPE,         1},
    {"sanctum",           ALTAR_TYPE,         2},
    {"down",              UP_OR_DOWN,         0},
    {"up",                UP_OR_DOWN,         1},
    {"noteleport",        FLAG_TYPE,          1},
    {"hardfloor",         FLAG_TYPE,          2},
    {"nommap",            FLAG_TYPE,          4},
    {"shortsighted",      FLAG_TYPE,          8},
    {"arboreal",          FLAG_TYPE,          16},
    {"hostile",           MON_ATTITUDE,       0},
    {"peaceful",          MON_ATTITUDE,       1},
    {"awake",             MON_ALERTNESS,      0},
    {"asleep",            MON_ALERTNESS,      1},
    {"m_feature",         MON_APPEARANCE,     1},
    {"m_object",          MON_APPEARANCE,     2},
    {"m_monster",         MON_APPEARANCE,     3},
};
// clang-format on
static_assert(std::size(keywords) == 99);

// Recognised only inside a map block, where it ends the block.
constexpr std::string_view end_map = "ENDMAP";

// The cast keeps bytes above 127 from reaching the classifier as negative numbers where char is
// signed.
bool is_digit(char c) { return ascii_isdigit(static_cast<unsigned char>(c)); }

// Parses digits into an int; a number too large for 32 bits saturates.
int parse_number(std::string_view digits, bool negative)
{
    // 64 bits leave room for one more digit on top of INT32_MAX before the check below stops the
    // loop, so the sum cannot overflow however long the digit string is.
    int64_t value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
        // The test looks at the magnitude before the sign is applied. For -2147483648 it fires on
        // the last digit and returns INT32_MIN, which is the exact value.
        if (value > INT32_MAX)
            return negative ? INT32_MIN : INT32_MAX;
    }
    return static_cast<int>(negative ? -value : value);
}

} // namespace

// The skipping must come first: it guarantees that an unread character is left, and scan_token
// reads in_[pos_] without a check. At the end of the input the result is a default token.
token lexer::next()
{
    if (!skip_blanks_and_line_ends())
        return token{};
    return scan_token();
}

// Skips blanks, line ends, comment lines, map rows and the MAP line that opens a block.
// False at the end of the input.
bool lexer::skip_blanks_and_line_ends()
{
    // Each pass consumes one item and starts again, so blanks, comments and map rows may follow
    // one another in any order.
    for (;;) {
        if (at_line_start_) {
            // Both functions consume the line end as well and leave at_line_start_ set, so the
            // next pass tests the following line in the same way. When they return false, nothing
            // has been consumed.
            if (in_map_ ? take_map_row() : take_map_start())
                continue;
            // A comment must begin in the first column; after a leading blank, '#' is an ordinary
            // character. Inside a map block the line has already been tried as a row.
            if (pos_ < in_.size() && in_[pos_] == '#') {
                pos_ += line_length(pos_);
                at_line_start_ = false; // the line end is taken below
                continue;
            }
        }
        if (pos_ == in_.size())
            return false;
        char c = in_[pos_];
        if (c == ' ' || c == '\t') {
            pos_++;
            // Clearing the flag means that an indented MAP line does not open a block, and an
            // indented line inside a block is not retried as a row from its middle.
            at_line_start_ = false;
        } else if (c == '\n' || (c == '\r' && pos_ + 1 < in_.size() && in_[pos_ + 1] == '\n')) {
            // A carriage return counts as part of a line end only when a line feed follows. A lone
            // one falls through and is scanned as a token.
            pos_ += c == '\n' ? 1 : 2;
            diag_.line_number++;
            at_line_start_ = true;
        } else {
            at_line_start_ = false;
            return true;
        }
    }
}

// Characters from `from` up to the line end (not included) or the end of the input.
size_t lexer::line_length(size_t from) const
{
    size_t end = from;
    while (end < in_.size() && in_[end] != '\n')
        end++;
    // The carriage return of a CR LF pair is left out, so "MAP\r\n" has length 3. One that stands
    // last in the input, with no line feed, is counted. The test against `from` prevents a look at
    // the character before the line.
    if (end < in_.size() && end > from && in_[end - 1] == '\r')
        end--;
    return end - from;
}

// A line made only of map characters and digits, with its line end, is a map row.
bool lexer::take_map_row()
{
    // An empty line has length 0 and passes the character loop, so inside a block it becomes an
    // empty row. A line with any other character is refused whole and goes to the token scanner,
    // while the block stays open.
    size_t len = line_length(pos_);
    size_t end = pos_ + len;
    if (end == in_.size())
        return false; // a row needs its line end
    for (size_t i = pos_; i < end; i++) {
        if (!is_map_line_char(in_[i]))
            return false;
    }
    // The extra 1 is for the line feed stored after each row. A row that does not fit is left out
    // of the text but still consumed and counted as a line, and the flag limits the error to one
    // per block.
    if (map_text_.size() + len + 1 > max_map_text) {
        if (!map_overflow_)
            diag_.errorf("Map block too long (more than %d characters)!", max_map_text);
        map_overflow_ = true;
    } else {
        map_text_.append(in_.substr(pos_, len));
        map_text_ += '\n';
    }
    // line_length stops at a carriage return only when a line feed follows it, so skipping 2
    // characters is right in that case.
    pos_ = end + (in_[end] == '\r' ? 2 : 1);
    diag_.line_number++;
    return true;
}

// A line that is exactly "MAP" opens a map block.
bool lexer::take_map_start()
{
    constexpr std::string_view map_word = "MAP";
    // The length test refuses longer lines such as "MAPS" or "MAP" with a trailing blank.
    if (in_.substr(pos_, map_word.size()) != map_word || line_length(pos_) != map_word.size())
        return false;
    size_t end = pos_ + map_word.size();
    if (end == in_.size())
        return false;
    pos_ = end + (in_[end] == '\r' ? 2 : 1);
    diag_.line_number++;
    in_map_ = true;
    // The state of the previous block is reset here, so a new block can report its own overflow
    // and starts with no rows.
    map_overflow_ = false;
    map_text_.clear();
    return true;
}

token lexer::scan_token()
{
    // This comes before the normal scanners, because ENDMAP is not in the keyword table. The match
    // is by prefix, so characters right after it form the next token.
    if (in_map_ && in_.substr(pos_, end_map.size()) == end_map) {
        pos_ += end_map.size();
        in_map_ = false;
        token tok{.kind = MAP_ID, .value = 0, .text = std::move(map_text_)};
        // A moved-from string has an unspecified value, so it is cleared explicitly.
        map_text_.clear();
        return tok;
    }
    token best;
    size_t best_len = 0;
    if (!scan_string(best, best_len)) {
        // The longest match is kept. Keywords start with a letter, integers with a sign or digit,
        // percentages with '[' and characters with a quote, so at most one of the four succeeds at
        // a given position. Strings start with a double quote and need none of them.
        for (auto scan : {&lexer::scan_keyword, &lexer::scan_integer, &lexer::scan_percent,
                          &lexer::scan_char}) {
            token tok;
            size_t len = 0;
            if ((this->*scan)(tok, len) && len > best_len) {
                best = std::move(tok);
                best_len = len;
            }
        }
    }
    // A character that fits no scanner becomes a token whose kind is its own code, so ',' gives
    // 44. This also covers a double quote that is never closed, and it guarantees that the scanner
    // moves on.
    if (best_len == 0) {
        best.kind = static_cast<unsigned char>(in_[pos_]);
        best_len = 1;
    }
    // Diagnostics whose text begins with a capital letter use this line. A colon inside a string
    // or character literal does not count, as those tokens have other kinds.
    if (best.kind == ':')
        diag_.colon_line_number = diag_.line_number;
    pos_ += best_len;
    return best;
}

bool lexer::scan_keyword(token &tok, size_t &len) const
{
    std::string_view rest = in_.substr(pos_);
    for (const keyword &k : keywords) {
        // `len` starts at 0 and holds the best length so far. On "MAZEWALK" the entry "MAZE" sets
        // it to 4, and the full word then replaces it with 8. Near the end of the input substr
        // returns a shorter view, which simply does not match.
        if (k.text.size() > len && rest.substr(0, k.text.size()) == k.text) {
            tok = token{.kind = k.kind, .value = k.value, .text = {}};
            len = k.text.size();
        }
    }
    return len > 0;
}

bool lexer::scan_integer(token &tok, size_t &len) const
{
    size_t i = pos_;
    bool negative = false;
    if (i < in_.size() && (in_[i] == '+' || in_[i] == '-'))
        negative = in_[i++] == '-';
    size_t digits = i;
    while (i < in_.size() && is_digit(in_[i]))
        i++;
    // A sign without digits is not a number, so a lone '-' becomes a single-character token.
    if (i == digits)
        return false;
    tok = token{.kind = INTEGER,
                .value = parse_number(in_.substr(digits, i - digits), negative),
                .text = {}};
    len = i - pos_;
    return true;
}

// [digits%] with no blanks.
bool lexer::scan_percent(token &tok, size_t &len) const
{
    size_t i = pos_;
    if (i >= in_.size() || in_[i] != '[')
        return false;
    size_t digits = ++i;
    while (i < in_.size() && is_digit(in_[i]))
        i++;
    // Both closing characters must follow the digits directly. "[75%]" gives 75 with length 5,
    // while "[75]" is refused and its '[' becomes a token of its own.
    if (i == digits || in_.substr(i, 2) != "%]")
        return false;
    tok = token{
        .kind = PERCENT, .value = parse_number(in_.substr(digits, i - digits), false), .text = {}};
    len = i + 2 - pos_;
    return true;
}

// 'c' or '\c'; so '\' is a backslash and '\'' a quote.
bool lexer::scan_char(token &tok, size_t &len) const
{
    std::string_view rest = in_.substr(pos_);
    // The escaped form must be tried first. In '\'' the three-character form would also match,
    // taking the backslash as the character and leaving a stray quote behind.
    if (rest.size() >= 4 && rest[0] == '\'' && rest[1] == '\\' && rest[2] != '\n' &&
        rest[3] == '\'') {
        tok = token{.kind = CHAR, .value = static_cast<unsigned char>(rest[2]), .text = {}};
        len = 4;
        return true;
    }
    if (rest.size() >= 3 && rest[0] == '\'' && rest[1] != '\n' && rest[2] == '\'') {
        // Going through unsigned char gives values from 0 to 255, even where char is signed.
        tok = token{.kind = CHAR, .value = static_cast<unsigned char>(rest[1]), .text = {}};
        len = 3;
        return true;
    }
    return false;
}

// A double quote, anything but a double quote, a double quote. Line feeds inside count as
// lines, so later diagnostics name the right line.
bool lexer::scan_string(token &tok, size_t &len)
{
    if (in_[pos_] != '"')
        return false;
    // The search runs across line ends up to the next double quote; there is no escape for one.
    // Without a closing quote it fails before any line is counted, so the line number stays right.
    size_t close = in_.find('"', pos_ + 1);
    if (close == std::string_view::npos)
        return false;
    std::string_view body = in_.substr(pos_ + 1, close - pos_ - 1);
    for (char c : body) {
        if (c == '\n')
            diag_.line_number++;
    }
    tok = token{.kind = STRING, .value = 0, .text = std::string(body)};
    // The length includes both quotes, which the token text leaves out: "abc" has 3 characters of
    // text and length 5.
    len = close + 1 - pos_;
    return true;
}

} // namespace mapsmith
