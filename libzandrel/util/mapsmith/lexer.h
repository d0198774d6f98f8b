#pragma once
// Scanner of the level-description language: turns the text of one input into tokens,
// collecting MAP ... ENDMAP blocks into map texts.

#include "diag.h"

#include <string>
#include <string_view>

namespace mapsmith {

// Token numbers; a single character is its own token, 0 ends the input.
enum token_kind : int {
    END_OF_INPUT = 0,
    CHAR = 258,
    INTEGER = 259,
    BOOLEAN = 260,
    PERCENT = 261,
    MESSAGE_ID = 262,
    HALLUMSG_ID = 263,
    MAZE_ID = 264,
    LEVEL_ID = 265,
    LEV_INIT_ID = 266,
    GEOMETRY_ID = 267,
    NOMAP_ID = 268,
    OBJECT_ID = 269,
    COBJECT_ID = 270,
    MONSTER_ID = 271,
    TRAP_ID = 272,
    DOOR_ID = 273,
    DRAWBRIDGE_ID = 274,
    MAZEWALK_ID = 275,
    WALLIFY_ID = 276,
    REGION_ID = 277,
    FILLING = 278,
    RANDOM_OBJECTS_ID = 279,
    RANDOM_MONSTERS_ID = 280,
    RANDOM_PLACES_ID = 281,
    ALTAR_ID = 282,
    LADDER_ID = 283,
    STAIR_ID = 284,
    NON_DIGGABLE_ID = 285,
    NON_PASSWALL_ID = 286,
    ROOM_ID = 287,
    PORTAL_ID = 288,
    TELEPRT_ID = 289,
    BRANCH_ID = 290,
    LEV = 291,
    CHANCE_ID = 292,
    CORRIDOR_ID = 293,
    GOLD_ID = 294,
    ENGRAVING_ID = 295,
    FOUNTAIN_ID = 296,
    POOL_ID = 297,
    SINK_ID = 298,
    NONE = 299,
    RAND_CORRIDOR_ID = 300,
    DOOR_STATE = 301,
    LIGHT_STATE = 302,
    CURSE_TYPE = 303,
    ENGRAVING_TYPE = 304,
    DIRECTION = 305,
    RANDOM_TYPE = 306,
    O_REGISTER = 307,
    M_REGISTER = 308,
    P_REGISTER = 309,
    A_REGISTER = 310,
    ALIGNMENT = 311,
    LEFT_OR_RIGHT = 312,
    CENTER = 313,
    TOP_OR_BOT = 314,
    ALTAR_TYPE = 315,
    UP_OR_DOWN = 316,
    SUBROOM_ID = 317,
    NAME_ID = 318,
    FLAGS_ID = 319,
    FLAG_TYPE = 320,
    MON_ATTITUDE = 321,
    MON_ALERTNESS = 322,
    MON_APPEARANCE = 323,
    CONTAINED = 324,
    STRING = 325,
    MAP_ID = 326,
};

struct token {
    int kind = END_OF_INPUT;
    int value = 0;    // integer, character or keyword value
    std::string text; // STRING text or map text
};

// Longest number of characters of a map block, line feeds included.
constexpr int max_map_text = 4095;

class lexer {
public:
    // The lexer reads `input`, which must outlive it, and counts lines in `diag`.
    lexer(std::string_view input, diagnostics &diag) : in_(input), diag_(diag) {}

    token next();

private:
    bool skip_blanks_and_line_ends();
    bool take_map_row();
    bool take_map_start();
    token scan_token();
    bool scan_integer(token &tok, size_t &len) const;
    bool scan_percent(token &tok, size_t &len) const;
    bool scan_char(token &tok, size_t &len) const;
    bool scan_string(token &tok, size_t &len);
    bool scan_keyword(token &tok, size_t &len) const;
    size_t line_length(size_t from) const;

    std::string_view in_;
    diagnostics &diag_;
    size_t pos_ = 0;
    bool at_line_start_ = true;
    bool in_map_ = false;
    bool map_overflow_ = false;
    std::string map_text_;
};

} // namespace mapsmith
