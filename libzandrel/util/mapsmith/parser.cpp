// Parser of the level-description language: the structure of maze and room levels, their
// headers, registers, map parts, rooms and corridors, and what happens when a level is
// complete. The statements inside rooms and parts are in parser_content.cpp.
#include "parser_state.h"

#include "names.h"
#include "terrain.h"

#include <algorithm>
#include <map>
#include <new>

namespace mapsmith {

namespace {

// Parses level descriptions by recursive descent with one token of lookahead, tok_, and hands each
// finished level to the level_output. parse_input picks the maze or the room form; that method
// fills a level record from header to last statement, while state_ carries what later statements
// need to know, such as the map bounds and which registers were seen. Mistakes in content are only
// counted in diag_, so parsing goes on and complete_level withholds the level at its end. Mistakes
// in structure throw syntax_error, which parse_levels catches, ending the whole input.
constexpr size_t max_level_name = 8;
// The level record holds 40 rooms; a square's 6-bit room number reaches only 20 subrooms.
constexpr size_t max_rooms = 40;
constexpr size_t max_subrooms = 20;
constexpr int max_subrooms_per_parent = 24;

// The parent name is the only mark of a subroom; parse_room fills it for SUBROOM and leaves it
// alone for ROOM.
bool is_subroom(const sp_lev::room &room) { return !room.parent.empty(); }

} // namespace

parser::parser(std::string_view input, diagnostics &diag, level_output &out)
    : diag_(diag), out_(out), lex_(input, diag)
{
}

// Consumes the current token only on a match, so callers can try one alternative after another
// without losing input.
bool parser::accept(int kind)
{
    if (!at(kind))
        return false;
    advance();
    return true;
}

token parser::expect(int kind)
{
    if (!at(kind))
        throw syntax_error{};
    // The token is moved out before advance() replaces tok_; in the other order its text and value
    // would be lost.
    token tok = std::move(tok_);
    advance();
    return tok;
}

void parser::parse_input()
{
    // Loads the first token; at(), accept() and expect() have nothing to look at before this. Each
    // level is completed before the next one is parsed, so a later syntax error does not take back
    // levels already written.
    advance();
    while (!at(END_OF_INPUT)) {
        if (at(MAZE_ID))
            parse_maze_level();
        else if (at(LEVEL_ID))
            parse_room_level();
        else
            throw syntax_error{};
    }
}

// "MAZE" ':' name ',' fill, the header, then one or more map parts.
void parser::parse_maze_level()
{
    advance();
    std::string name = parse_level_name();
    expect_comma();
    sp_lev::maze_level level;
    if (at(CHAR)) {
        char fill = static_cast<char>(tok_.value);
        int typ = what_map_char(fill);
        // no_terrain is 127 and fits an int8_t, so it has to be replaced before the narrowing
        // below or it would be stored like a real code. The level then gets -1, the same as for a
        // random fill.
        if (typ == no_terrain) {
            diag_.warning("Invalid fill character in MAZE declaration");
            typ = -1;
        }
        level.filling = static_cast<int8_t>(typ);
        advance();
    } else {
        expect(RANDOM_TYPE);
        level.filling = -1;
    }
    // The reset comes before the header, because parse_init_map records init_present in state_.
    state_ = level_state{};
    parse_level_header(level.common, true);
    if (!at(NOMAP_ID) && !at(GEOMETRY_ID))
        throw syntax_error{};
    while (at(NOMAP_ID) || at(GEOMETRY_ID))
        parse_part(level);
    complete_level(name, level);
}

// "LEVEL" ':' name, the header, registers, rooms, then the corridors.
void parser::parse_room_level()
{
    advance();
    std::string name = parse_level_name();
    sp_lev::room_level level;
    state_ = level_state{};
    parse_level_header(level.common, false);
    for (;;) {
        if (at(RANDOM_OBJECTS_ID))
            parse_register(level.robjects, true, state_.objects_registered);
        else if (at(RANDOM_MONSTERS_ID))
            parse_register(level.rmonsters, false, state_.monsters_registered);
        else
            break;
    }
    // Rooms come before the corridors, so parse_corridor can check its room numbers against the
    // complete list.
    while (at(ROOM_ID) || at(SUBROOM_ID))
        parse_room(level);
    // Random corridors are stored as a single entry with -1 as its source room. They exclude
    // written ones: a CORRIDOR after this statement is left unread and ends in a syntax error in
    // parse_input.
    if (accept(RAND_CORRIDOR_ID)) {
        level.corridors.assign(1, sp_lev::corridor{.src = {.room = -1, .wall = 0, .door = 0},
                                                   .dest = {.room = 0, .wall = 0, .door = 0}});
    } else {
        while (at(CORRIDOR_ID))
            parse_corridor(level);
    }
    complete_level(name, level);
}

// ':' STRING. The name becomes a file name, so it may not leave the output folder.
std::string parser::parse_level_name()
{
    // The checks below only count errors and the name is returned regardless; it is complete_level
    // that keeps a level with a bad name from being written.
    expect_colon();
    std::string name = expect_string();
    if (name.find('.') != std::string::npos)
        diag_.error("Invalid dot ('.') in level name.");
    if (name.find_first_of("/\\") != std::string::npos)
        diag_.error("Invalid path separator in level name.");
    if (name.size() > max_level_name)
        diag_.error("Level names limited to 8 characters.");
    return name;
}

// FLAGS, INIT_MAP, MESSAGE and (maze levels) HALLUMSG, each in this order.
void parser::parse_level_header(sp_lev::level_common &common, bool maze)
{
    if (accept(FLAGS_ID)) {
        expect_colon();
        // The flag values are combined with OR, so their order does not matter and a repeated flag
        // changes nothing.
        do {
            common.flags |= static_cast<uint32_t>(expect(FLAG_TYPE).value);
        } while (accept(','));
    }
    if (at(LEV_INIT_ID))
        parse_init_map(common.init);
    while (accept(MESSAGE_ID))
        parse_message(common.message);
    // In a room level HALLUMSG is left unread, and parse_input then rejects it as a syntax error.
    while (maze && accept(HALLUMSG_ID))
        parse_message(common.hallumsg);
}

void parser::parse_init_map(sp_lev::lev_init &init)
{
    advance();
    expect_colon();
    int fg = what_map_char(static_cast<char>(expect(CHAR).value));
    if (fg == no_terrain)
        diag_.error("Invalid foreground type.");
    expect_comma();
    int bg = what_map_char(static_cast<char>(expect(CHAR).value));
    if (bg == no_terrain)
        diag_.error("Invalid background type.");
    expect_comma();
    init.smoothed = static_cast<int8_t>(expect(BOOLEAN).value);
    expect_comma();
    init.joined = static_cast<int8_t>(expect(BOOLEAN).value);
    expect_comma();
    init.lit = parse_light();
    expect_comma();
    init.walled = parse_value_or_random(BOOLEAN);
    bool with_icedpools = accept(',');
    if (with_icedpools)
        init.icedpools = static_cast<int8_t>(expect(BOOLEAN).value);
    // A joined map needs CORR, ROOM or PUDDLE as foreground, and PUDDLE only when the optional
    // last value is absent. With 'w' as foreground and joined set, adding that value, even a false
    // one, makes the statement an error.
    bool joinable = fg == CORR || fg == ROOM || (fg == PUDDLE && !with_icedpools);
    if (init.joined && !joinable)
        diag_.error("Invalid foreground type for joined map.");
    init.init_present = 1;
    init.fg = static_cast<int8_t>(fg);
    init.bg = static_cast<int8_t>(bg);
    state_.init_present = true;
}

// Appends a line to the message, which holds at most 255 characters.
void parser::parse_message(std::string &message)
{
    expect_colon();
    std::string text = expect_string();
    // The extra 1 stands for the line feed between lines and is counted for the first line too. A
    // line that does not fit is dropped whole, and the text gathered so far is kept.
    if (message.size() + 1 + text.size() > sp_lev::max_message_length) {
        diag_.error("Message string too long (>256 characters)");
        return;
    }
    if (!message.empty())
        message += '\n';
    message += text;
}

// RANDOM_OBJECTS or RANDOM_MONSTERS: class symbols, kept last written first; an eleventh
// symbol pushes out the first written.
void parser::parse_register(std::vector<int8_t> &list, bool objects, bool &seen)
{
    advance();
    expect_colon();
    // A second statement of the same kind is reported once and then read to its end without
    // storing anything, so the first list stays as it was and parsing stays in step.
    bool first = !seen;
    if (!first) {
        diag_.error(objects ? "Object registers already initialized!"
                            : "Monster registers already initialized!");
    }
    seen = true;
    do {
        char c = static_cast<char>(expect(CHAR).value);
        // In a do-while loop, continue jumps to the condition, so the comma is still consumed and
        // the next symbol is read.
        if (!first)
            continue;
        bool known = objects ? check_object_char(c) : check_monster_char(c);
        if (!known)
            diag_.error(objects ? "Unknown char class!" : "Unknown monster class!");
        // New symbols go in at the front, so the back holds the oldest one. An unknown symbol
        // still takes a place, as -1, which keeps the positions of the others.
        if (list.size() == sp_lev::class_registers) {
            diag_.error(objects ? "Object list too long!" : "Monster list too long!");
            list.pop_back();
        }
        list.insert(list.begin(), known ? static_cast<int8_t>(c) : int8_t{-1});
    } while (accept(','));
}

// RANDOM_PLACES: coordinates in the order written.
void parser::parse_places(std::vector<sp_lev::spot> &places)
{
    advance();
    expect_colon();
    bool first = !state_.places_registered;
    if (!first)
        diag_.error("Location registers already initialized!");
    state_.places_registered = true;
    do {
        expect('(');
        int x = expect_int();
        expect_comma();
        int y = expect_int();
        expect(')');
        // The coordinates are converted for a repeated statement as well; only the storing depends
        // on first.
        sp_lev::spot pos = coord_from(x, y);
        if (first)
            add_limited(places, pos, sp_lev::location_registers, "Location list too long!");
    } while (accept(','));
}

// "NOMAP", or "GEOMETRY" ':' horizontal ',' vertical and a map block; then the part's
// registers and statements.
void parser::parse_part(sp_lev::maze_level &level)
{
    sp_lev::mazepart part;
    // Registers belong to one map part, so each part may declare its own again.
    state_.objects_registered = state_.monsters_registered = state_.places_registered = false;
    if (accept(NOMAP_ID)) {
        state_.has_map = false;
        state_.map = map_grid{};
        // Without a map the bounds span the whole level, and the part carries a single STONE
        // square as its map.
        state_.max_x_map = map_cols - 1;
        state_.max_y_map = map_rows - 1;
        part.map.assign(1, STONE);
    } else {
        expect(GEOMETRY_ID);
        expect_colon();
        part.halign = at(CENTER) ? static_cast<int8_t>(expect(CENTER).value)
                                 : static_cast<int8_t>(expect(LEFT_OR_RIGHT).value);
        expect_comma();
        part.valign = at(CENTER) ? static_cast<int8_t>(expect(CENTER).value)
                                 : static_cast<int8_t>(expect(TOP_OR_BOT).value);
        state_.map = scan_map(expect(MAP_ID).text, diag_);
        state_.has_map = true;
        // Bounds are the last valid indexes: a map 76 wide and 21 high gives 75 and 20.
        state_.max_x_map = state_.map.width - 1;
        state_.max_y_map = state_.map.height - 1;
    }
    for (;;) {
        if (at(RANDOM_OBJECTS_ID))
            parse_register(part.robjects, true, state_.objects_registered);
        else if (at(RANDOM_MONSTERS_ID))
            parse_register(part.rmonsters, false, state_.monsters_registered);
        else if (at(RANDOM_PLACES_ID))
            parse_places(part.rlocations);
        else
            break;
    }
    while (parse_part_statement(part)) {
    }
    // The map is copied after the statements, so changes they make to state_.map reach the part.
    // The size test guards the narrowing to int8_t; a larger map was already reported by scan_map,
    // and its part keeps its initial sizes and map.
    const map_grid &map = state_.map;
    if (state_.has_map && map.width <= max_map_width && map.height <= max_map_height) {
        part.xsize = static_cast<int8_t>(map.width);
        part.ysize = static_cast<int8_t>(map.height);
        part.map = map.cells;
    }
    if (level.parts.size() == sp_lev::max_parts)
        diag_.errorf("Too many map parts in level (more than %d)!", sp_lev::max_parts);
    level.parts.push_back(std::move(part));
}

// ROOM or SUBROOM and the room's statements.
void parser::parse_room(sp_lev::room_level &level)
{
    // Must be read before advance(), which replaces the token that tells the two forms apart.
    bool sub = at(SUBROOM_ID);
    advance();
    expect_colon();
    sp_lev::room room;
    room.rtype = parse_room_type();
    expect_comma();
    room.rlit = parse_light();
    expect_comma();
    if (!accept(RANDOM_TYPE)) {
        expect('(');
        int x = expect_int();
        expect_comma();
        int y = expect_int();
        expect(')');
        // A subroom position only has to be non-negative here, while a room is placed on a grid of
        // 5 by 5 cells counted from 1.
        bool valid = sub ? x >= 0 && y >= 0 : x >= 1 && x <= 5 && y >= 1 && y <= 5;
        if (!valid)
            diag_.error(sub ? "Invalid subroom position !"
                            : "Room position should be between 1 & 5!");
        room.x = narrow8(x);
        room.y = narrow8(y);
    }
    expect_comma();
    // Only ROOM has an alignment. The test of sub must come first: for a SUBROOM the next token is
    // already the size, and accept() would swallow its RANDOM_TYPE.
    if (!sub && !accept(RANDOM_TYPE)) {
        expect('(');
        room.xalign =
            static_cast<int8_t>(at(CENTER) ? expect(CENTER).value : expect(LEFT_OR_RIGHT).value);
        expect_comma();
        room.yalign =
            static_cast<int8_t>(at(CENTER) ? expect(CENTER).value : expect(TOP_OR_BOT).value);
        expect(')');
    }
    if (!sub)
        expect_comma();
    if (!accept(RANDOM_TYPE)) {
        expect('(');
        room.w = narrow8(expect_int());
        expect_comma();
        room.h = narrow8(expect_int());
        expect(')');
    }
    if (sub) {
        expect_comma();
        room.parent = expect_string();
    }
    if (accept(','))
        room.filled = static_cast<int8_t>(expect(BOOLEAN).value);
    state_.in_room = true;

    // Counted before the new room is added. As the room is stored even when over the limit, the
    // equality tests below fire once: the 21st subroom finds 20 and is reported, the 22nd finds 21
    // and is not.
    auto subrooms =
        static_cast<size_t>(std::count_if(level.rooms.begin(), level.rooms.end(), is_subroom));
    if (sub && subrooms == max_subrooms)
        diag_.errorf("Too many subrooms in level (more than %zu)!", max_subrooms);
    if (!sub && level.rooms.size() - subrooms == max_rooms)
        diag_.errorf("Too many rooms in level (more than %zu)!", max_rooms);
    level.rooms.push_back(std::move(room));
    // The room is stored first and its statements then fill it in place, through back().
    while (parse_room_statement(level.rooms.back())) {
    }
}

// CORRIDOR ':' ( room , wall , door ) ',' ( ( room , wall , door ) or kind ).
void parser::parse_corridor(sp_lev::room_level &level)
{
    advance();
    expect_colon();
    auto parse_end = [&] {
        expect('(');
        int room = expect_int();
        // Rooms are numbered from 0 in the order written, subrooms included: with three rooms, 0
        // to 2 are valid.
        if (room < 0 || room >= static_cast<int>(level.rooms.size()))
            diag_.error("Wrong room number!");
        expect_comma();
        int8_t wall = static_cast<int8_t>(expect(DIRECTION).value);
        expect_comma();
        int8_t door = parse_int_or_random();
        expect(')');
        return sp_lev::corridor_end{.room = narrow8(room), .wall = wall, .door = door};
    };
    sp_lev::corridor cor;
    cor.src = parse_end();
    expect_comma();
    // A bare integer instead of a parenthesis is a corridor kind. It is kept in the wall field
    // with room set to -1, so a kind of 2 gives room -1, wall 2, door 0.
    if (at(INTEGER))
        cor.dest = {.room = -1, .wall = narrow8(expect_int()), .door = 0};
    else
        cor.dest = parse_end();
    add_limited(level.corridors, cor, sp_lev::max_corridors, "Too many corridors in level!");
}

// A room level is written only when every subroom's parent exists and no parent has more
// than 24 subrooms.
void parser::complete_level(const std::string &name, const sp_lev::room_level &level)
{
    std::map<std::string, int> subroom_counts;
    for (const sp_lev::room &room : level.rooms) {
        if (!is_subroom(room))
            continue;
        // Parents are looked up only once the level is complete, so a subroom may be written
        // before the room it names.
        auto parent = std::find_if(level.rooms.begin(), level.rooms.end(),
                                   [&](const sp_lev::room &r) { return r.name == room.parent; });
        if (parent == level.rooms.end())
            diag_.errorf("Subroom error : parent room '%s' not found!", room.parent.c_str());
        // Testing for exactly 25 reports each parent name once, at its 25th subroom, rather than
        // again for each further one.
        if (++subroom_counts[room.parent] == max_subrooms_per_parent + 1) {
            diag_.errorf("Subroom error: too many subrooms attached to parent room '%s'!",
                         room.parent.c_str());
        }
    }
    if (diag_.errors())
        diag_.report_discarded();
    else if (!out_.write_level(name, level))
        diag_.fatal("Can't write output file!!");
}

// Map parts do not refer to one another by name, so the error count alone decides whether the
// level is written.
void parser::complete_level(const std::string &name, const sp_lev::maze_level &level)
{
    if (diag_.errors())
        diag_.report_discarded();
    else if (!out_.write_level(name, level))
        diag_.fatal("Can't write output file!!");
}

// The result tells only how parsing ended: done is returned even when errors were counted and
// levels discarded, so a caller must also look at diag.errors(). Exceptions other than the two
// caught here pass through to the caller.
parse_result parse_levels(std::string_view input, diagnostics &diag, level_output &out)
{
    try {
        parser p(input, diag, out);
        p.parse_input();
    } catch (const syntax_error &) {
        diag.error("syntax error");
        return parse_result::syntax_error;
    } catch (const std::bad_alloc &) {
        diag.error("memory exhausted");
        return parse_result::memory_exhausted;
    }
    return parse_result::done;
}

} // namespace mapsmith
