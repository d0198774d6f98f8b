// Value forms of the level-description language (coordinates, regions, classes, words
// or random) and the checks that tie coordinates to the current map.
#include "parser_state.h"

#include "names.h"
#include "terrain.h"

namespace mapsmith {

// Narrows a number to a byte field; a number that does not fit would be written as another
// value, so it is refused.
int8_t parser::narrow8(int value)
{
    if (value < INT8_MIN || value > INT8_MAX) {
        diag_.errorf("Number %d out of range!", value);
        return 0;
    }
    return static_cast<int8_t>(value);
}

int16_t parser::narrow16(int value)
{
    if (value < INT16_MIN || value > INT16_MAX) {
        diag_.errorf("Number %d out of range!", value);
        return 0;
    }
    return static_cast<int16_t>(value);
}

// ( INTEGER , INTEGER ) or ( INTEGER , INTEGER , INTEGER , INTEGER ).
std::vector<int> parser::parse_paren_ints()
{
    expect('(');
    std::vector<int> values{expect_int()};
    expect_comma();
    values.push_back(expect_int());
    if (accept(',')) {
        values.push_back(expect_int());
        expect_comma();
        values.push_back(expect_int());
    }
    expect(')');
    return values;
}

// '[' INTEGER ']' after a register word; the index must name one of the registers.
int parser::parse_register_index(int registers)
{
    advance();
    expect('[');
    int index = expect_int();
    expect(']');
    if (index < 0 || index >= registers) {
        diag_.error("Register Index overflow!");
        return 0;
    }
    return index;
}

// A literal coordinate outside a room, in a level without INIT_MAP, lies on the map.
sp_lev::spot parser::coord_from(int x, int y)
{
    if (!state_.in_room && !state_.init_present &&
        (x < 0 || y < 0 || x > state_.max_x_map || y > state_.max_y_map))
        diag_.error("Coordinates out of map range!");
    return sp_lev::spot{.x = narrow8(x), .y = narrow8(y)};
}

sp_lev::spot parser::parse_coord()
{
    if (accept(RANDOM_TYPE))
        return sp_lev::spot{.x = sp_lev::coord_random, .y = sp_lev::coord_random};
    if (at(P_REGISTER)) {
        int8_t reg = sp_lev::register_value(parse_register_index(sp_lev::location_registers));
        return sp_lev::spot{.x = reg, .y = reg};
    }
    std::vector<int> v = parse_paren_ints();
    if (v.size() != 2)
        throw syntax_error{};
    return coord_from(v[0], v[1]);
}

// A region lies on the current map, whatever the level.
sp_lev::area parser::region_from(const std::vector<int> &v)
{
    auto on_map = [&](int x, int y) {
        return x >= 0 && y >= 0 && x <= state_.max_x_map && y <= state_.max_y_map;
    };
    if (!on_map(v[0], v[1]) || !on_map(v[2], v[3]))
        diag_.error("Region out of map range!");
    return sp_lev::area{
        .x1 = narrow8(v[0]), .y1 = narrow8(v[1]), .x2 = narrow8(v[2]), .y2 = narrow8(v[3])};
}

sp_lev::area parser::parse_region_area()
{
    std::vector<int> v = parse_paren_ints();
    if (v.size() != 4)
        throw syntax_error{};
    return region_from(v);
}

// A region relative to the part, or levregion(...) in level coordinates, or the empty
// levregion().
level_region_value parser::parse_level_region_value()
{
    if (!accept(LEV))
        return level_region_value{.area = parse_region_area(), .islev = 0};
    expect('(');
    if (accept(')'))
        return level_region_value{.area = sp_lev::no_area, .islev = 1};
    int v[4];
    for (int i = 0; i < 4; i++) {
        if (i)
            expect_comma();
        v[i] = expect_int();
    }
    expect(')');
    auto in_level = [](int x, int y) { return x >= 0 && y >= 0 && x < map_cols && y < map_rows; };
    if (!in_level(v[0], v[1]) || !in_level(v[2], v[3]))
        diag_.error("Region out of level range!");
    sp_lev::area area{
        .x1 = narrow8(v[0]), .y1 = narrow8(v[1]), .x2 = narrow8(v[2]), .y2 = narrow8(v[3])};
    return level_region_value{.area = area, .islev = 1};
}

sp_lev::lev_region parser::make_lev_region(level_region_value in, level_region_value del, int rtype)
{
    sp_lev::lev_region lr;
    lr.inarea = in.area;
    lr.in_islev = in.islev;
    lr.delarea = del.area;
    lr.del_islev = del.islev;
    lr.rtype = static_cast<int8_t>(rtype);
    return lr;
}

// The placement warning: a thing put on rock or a doorway of the map.
void parser::check_coord(sp_lev::spot pos, const char *what)
{
    if (state_.in_room || !state_.has_map)
        return;
    int typ = state_.map.at(pos.x, pos.y);
    if (pos.x <= state_.max_x_map && pos.y <= state_.max_y_map &&
        (is_rock_terrain(typ) || typ == DOOR))
        diag_.warningf("%s placed in wall at (%02d,%02d)?!", what, pos.x, pos.y);
}

// A class symbol the loader knows, a class register or random.
int8_t parser::parse_class(int register_word, bool (*known)(char), const char *unknown)
{
    if (accept(RANDOM_TYPE))
        return sp_lev::class_random;
    if (at(register_word))
        return sp_lev::register_value(parse_register_index(sp_lev::class_registers));
    char c = static_cast<char>(expect(CHAR).value);
    if (!known(c))
        diag_.error(unknown);
    return static_cast<int8_t>(c);
}

int8_t parser::parse_monster_class()
{
    return parse_class(M_REGISTER, check_monster_char, "Unknown monster class!");
}

int8_t parser::parse_object_class()
{
    return parse_class(O_REGISTER, check_object_char, "Unknown char class!");
}

int8_t parser::parse_alignment()
{
    if (accept(RANDOM_TYPE))
        return sp_lev::align_random;
    if (at(A_REGISTER))
        return sp_lev::register_value(parse_register_index(sp_lev::align_registers));
    return static_cast<int8_t>(expect(ALIGNMENT).value);
}

// A word of the given kind, or random (-1).
int8_t parser::parse_value_or_random(int kind)
{
    if (accept(RANDOM_TYPE))
        return sp_lev::value_random;
    return static_cast<int8_t>(expect(kind).value);
}

int8_t parser::parse_light() { return parse_value_or_random(LIGHT_STATE); }

int8_t parser::parse_door_state() { return parse_value_or_random(DOOR_STATE); }

int8_t parser::parse_up_or_down() { return static_cast<int8_t>(expect(UP_OR_DOWN).value); }

int8_t parser::parse_int_or_random()
{
    if (accept(RANDOM_TYPE))
        return sp_lev::value_random;
    return narrow8(expect_int());
}

// [n%] directly after a statement keyword; 100 without one.
int8_t parser::parse_chance()
{
    if (!at(PERCENT))
        return 100;
    int chance = expect(PERCENT).value;
    if (chance < 1 || chance > 100)
        diag_.error("Expected percentile chance.");
    return static_cast<int8_t>(chance);
}

int8_t parser::parse_room_type()
{
    if (accept(RANDOM_TYPE))
        return sp_lev::value_random;
    int rtype = get_room_type(expect_string().c_str());
    if (rtype < 0) {
        diag_.warning("Unknown room type!  Making ordinary room...");
        rtype = RTYPE_ORDINARY;
    }
    return static_cast<int8_t>(rtype);
}

int8_t parser::parse_trap_type()
{
    if (accept(RANDOM_TYPE))
        return sp_lev::value_random;
    int type = get_trap_type(expect_string().c_str());
    if (type < 0)
        diag_.error("Unknown trap type!");
    return static_cast<int8_t>(type);
}

// STRING or random; false for random.
bool parser::parse_optional_string(std::string &text)
{
    if (accept(RANDOM_TYPE))
        return false;
    text = expect_string();
    return true;
}

} // namespace mapsmith
