#pragma once
// The parser's private state, shared by the files of the parser: parser.cpp (levels,
// headers, rooms, parts), parser_values.cpp (value forms and coordinate checks) and
// parser_content.cpp (the statements that fill rooms and map parts).

#include "lexer.h"
#include "mapgrid.h"
#include "parser.h"

#include <string>
#include <vector>

namespace mapsmith {

// Thrown at a token the grammar does not allow; parse_levels reports it.
struct syntax_error {};

// What the statements of the level being read see: built fresh for every level.
struct level_state {
    bool in_room = false;      // coordinates are room-relative and not checked
    bool init_present = false; // INIT_MAP given: coordinates are not checked against the map
    bool has_map = false;      // the current part has map squares (not NOMAP)
    map_grid map;
    int max_x_map = -1;
    int max_y_map = -1;
    bool objects_registered = false;
    bool monsters_registered = false;
    bool places_registered = false;
};

struct level_region_value {
    sp_lev::area area;
    int8_t islev = 0;
};

class parser {
public:
    parser(std::string_view input, diagnostics &diag, level_output &out);
    void parse_input();

    // parser.cpp: levels and their sections.
private:
    void parse_maze_level();
    void parse_room_level();
    std::string parse_level_name();
    void parse_level_header(sp_lev::level_common &common, bool maze);
    void parse_init_map(sp_lev::lev_init &init);
    void parse_message(std::string &message);
    void parse_register(std::vector<int8_t> &list, bool objects, bool &seen);
    void parse_places(std::vector<sp_lev::spot> &places);
    void parse_part(sp_lev::maze_level &level);
    void parse_room(sp_lev::room_level &level);
    void parse_corridor(sp_lev::room_level &level);
    void complete_level(const std::string &name, const sp_lev::room_level &level);
    void complete_level(const std::string &name, const sp_lev::maze_level &level);

    // parser_content.cpp: statements of rooms and map parts.
    bool parse_room_statement(sp_lev::room &room);
    bool parse_part_statement(sp_lev::mazepart &part);
    template <class Holder> bool parse_shared_statement(Holder &holder);
    template <class Holder> void parse_monster(Holder &holder);
    template <class Holder> void parse_object(Holder &holder, bool container);
    template <class Holder> void parse_trap(Holder &holder);
    template <class Holder> void parse_altar(Holder &holder);
    template <class Holder> void parse_gold(Holder &holder);
    template <class Holder> void parse_engraving(Holder &holder);
    void parse_object_extras(sp_lev::object &obj);
    void parse_room_name(sp_lev::room &room);
    void parse_room_chance(sp_lev::room &room);
    void parse_room_door(sp_lev::room &room);
    void parse_map_door(sp_lev::mazepart &part);
    void parse_drawbridge(sp_lev::mazepart &part);
    void parse_part_stair(sp_lev::mazepart &part);
    void parse_level_region(sp_lev::mazepart &part, int kind);
    void parse_region(sp_lev::mazepart &part);
    void check_region(const sp_lev::region &reg);

    // parser_values.cpp: value forms.
    sp_lev::spot parse_coord();
    sp_lev::spot coord_from(int x, int y);
    sp_lev::area parse_region_area();
    sp_lev::area region_from(const std::vector<int> &v);
    level_region_value parse_level_region_value();
    sp_lev::lev_region make_lev_region(level_region_value in, level_region_value del, int rtype);
    std::vector<int> parse_paren_ints();
    int parse_register_index(int registers);
    int8_t parse_class(int register_word, bool (*known)(char), const char *unknown);
    int8_t parse_monster_class();
    int8_t parse_object_class();
    int8_t parse_alignment();
    int8_t parse_light();
    int8_t parse_door_state();
    int8_t parse_chance();
    int8_t parse_room_type();
    int8_t parse_trap_type();
    int8_t parse_up_or_down();
    int8_t parse_int_or_random();
    int8_t parse_value_or_random(int kind);
    bool parse_optional_string(std::string &text);
    void check_coord(sp_lev::spot at, const char *what);
    int8_t narrow8(int value);
    int16_t narrow16(int value);
    template <class Item>
    bool add_limited(std::vector<Item> &list, Item item, size_t limit, const char *message);

    // Tokens.
    void advance() { tok_ = lex_.next(); }
    bool at(int kind) const { return tok_.kind == kind; }
    bool accept(int kind);
    token expect(int kind);
    int expect_int() { return expect(INTEGER).value; }
    std::string expect_string() { return expect(STRING).text; }
    void expect_colon() { expect(':'); }
    void expect_comma() { expect(','); }

    diagnostics &diag_;
    level_output &out_;
    lexer lex_;
    token tok_;
    level_state state_;
};

template <class Item>
bool parser::add_limited(std::vector<Item> &list, Item item, size_t limit, const char *message)
{
    if (list.size() >= limit) {
        diag_.error(message);
        return false;
    }
    list.push_back(std::move(item));
    return true;
}

} // namespace mapsmith
