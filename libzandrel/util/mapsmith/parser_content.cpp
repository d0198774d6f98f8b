// Statements that fill the rooms of a room level and the map parts of a maze level: the
// shared ones (monsters, objects, traps, ...) and those of rooms or parts alone.
#include "parser_state.h"

#include "names.h"
#include "terrain.h"

namespace mapsmith {

namespace {

// Shared cap for the lists filled here, passwalls aside. add_limited reports an error and drops
// the entry once a list holds this many, so the list never grows past it.
constexpr size_t list_limit = sp_lev::max_list_entries;

} // namespace

// Statements both rooms and map parts hold; false when the token starts none of them.
template <class Holder> bool parser::parse_shared_statement(Holder &holder)
{
    // Holder is any type with the lists used below under these names (monsters, objects, traps,
    // altars, fountains, golds, engravings). On false nothing has been consumed: tok_ still holds
    // the token, and the caller can try it as something else.
    switch (tok_.kind) {
    case MONSTER_ID:
        parse_monster(holder);
        return true;
    case OBJECT_ID:
    case COBJECT_ID:
        // The flag is taken while the keyword is still the current token; parse_object begins by
        // stepping past it, after which the two kinds could no longer be told apart.
        parse_object(holder, at(COBJECT_ID));
        return true;
    case TRAP_ID:
        parse_trap(holder);
        return true;
    case ALTAR_ID:
        parse_altar(holder);
        return true;
    case FOUNTAIN_ID: {
        advance();
        expect_colon();
        sp_lev::spot pos = parse_coord();
        check_coord(pos, "Fountain");
        add_limited(holder.fountains, pos, list_limit, "Too many fountains in room or mazepart!");
        return true;
    }
    case GOLD_ID:
        parse_gold(holder);
        return true;
    case ENGRAVING_ID:
        parse_engraving(holder);
        return true;
    default:
        return false;
    }
}

// MONSTER [chance] ':' class ',' (name or random) ',' coordinate { ',' option }.
template <class Holder> void parser::parse_monster(Holder &holder)
{
    advance();
    sp_lev::monster mon;
    mon.chance = parse_chance();
    expect_colon();
    mon.class_sym = parse_monster_class();
    expect_comma();
    std::string species;
    // False means random was given, and species is then not used. The lookup waits until the end
    // of the statement, so a bad name is reported only once the statement has parsed completely.
    bool named = parse_optional_string(species);
    expect_comma();
    sp_lev::spot pos = parse_coord();
    check_coord(pos, "Monster");
    mon.x = pos.x;
    mon.y = pos.y;
    // The options may come in any order and number, told apart by the kind of their first token; a
    // repeated one overwrites the earlier value. Whatever matches none of the first three is left
    // to parse_alignment.
    while (accept(',')) {
        if (at(STRING)) {
            mon.name = expect_string();
        } else if (at(MON_ATTITUDE)) {
            mon.peaceful = static_cast<int8_t>(expect(MON_ATTITUDE).value);
        } else if (at(MON_ALERTNESS)) {
            mon.asleep = static_cast<int8_t>(expect(MON_ALERTNESS).value);
        } else if (at(MON_APPEARANCE)) {
            // An appearance is two tokens, the kind and then the name of the thing imitated. That
            // string is consumed here, so the loop does not take it for the monster's own name.
            mon.appear = static_cast<int8_t>(expect(MON_APPEARANCE).value);
            mon.appear_as = expect_string();
        } else {
            mon.align = parse_alignment();
        }
    }
    if (named) {
        // The name is looked up together with the class read earlier. An unknown name is only a
        // warning: the negative id is stored, the monster is still added and the level can still
        // be written.
        mon.id =
            static_cast<int16_t>(get_monster_id(species.c_str(), static_cast<char>(mon.class_sym)));
        if (mon.id < 0)
            diag_.warning("Invalid monster name!  Making random monster.");
    }
    add_limited(holder.monsters, std::move(mon), list_limit,
                "Too many monsters in room or mazepart!");
}

// OBJECT [chance] ':' class ',' (name or random) ',' (coordinate or contained) [ extras ];
// CONTAINER the same, for an object that others go into.
template <class Holder> void parser::parse_object(Holder &holder, bool container)
{
    advance();
    sp_lev::object obj;
    obj.chance = parse_chance();
    expect_colon();
    obj.class_sym = parse_object_class();
    expect_comma();
    std::string type_name;
    bool named = parse_optional_string(type_name);
    expect_comma();
    // A contained object has no square of its own, so both coordinates are set to random and
    // check_coord is skipped.
    if (accept(CONTAINED)) {
        obj.containment = sp_lev::in_container;
        obj.x = obj.y = sp_lev::coord_random;
    } else {
        sp_lev::spot pos = parse_coord();
        check_coord(pos, "Object");
        obj.x = pos.x;
        obj.y = pos.y;
    }
    if (accept(','))
        parse_object_extras(obj);
    if (named) {
        // As for monsters, an unknown name costs a warning, not the object, which is added with a
        // negative id.
        obj.id = static_cast<int16_t>(
            get_object_id(type_name.c_str(), static_cast<char>(obj.class_sym), diag_));
        if (obj.id < 0)
            diag_.warning("Illegal object name!  Making random object.");
    }
    // Set after the place was read, so is_container replaces in_container when a CONTAINER is
    // itself declared as contained.
    if (container)
        obj.containment = sp_lev::is_container;
    add_limited(holder.objects, std::move(obj), list_limit,
                "Too many objects in room or mazepart!");
}

// [curse ','] [species ','] spe [',' (none or name)], with at least one of curse and species.
void parser::parse_object_extras(sp_lev::object &obj)
{
    // A leading random is always taken as the curse state, never as spe, since spe cannot be the
    // first extra.
    bool cursed = at(CURSE_TYPE) || at(RANDOM_TYPE);
    if (cursed) {
        obj.curse_state = parse_value_or_random(CURSE_TYPE);
        expect_comma();
    }
    // With a curse state given, the species may be left out: curse, 3 goes straight on to spe.
    // Without one, expect_string is called whatever the token is, which enforces the rule that at
    // least one of the two is present.
    if (at(STRING) || !cursed) {
        std::string species = expect_string();
        // The object's class says nothing about the species, so 0 is passed instead of a class
        // letter. A name that is not found becomes corpsenm_unknown, without a warning.
        int id = get_monster_id(species.c_str(), 0);
        obj.corpsenm = id < 0 ? sp_lev::corpsenm_unknown : id;
        expect_comma();
    }
    obj.spe = accept(RANDOM_TYPE) ? sp_lev::spe_random : narrow16(expect_int());
    // After a comma, none leaves the name as it was; anything else must be a string. With no comma
    // the name is left alone too.
    if (accept(',') && !accept(NONE))
        obj.name = expect_string();
}

// TRAP [chance] ':' (trap word or random) ',' coordinate.
template <class Holder> void parser::parse_trap(Holder &holder)
{
    advance();
    sp_lev::trap trap;
    trap.chance = parse_chance();
    expect_colon();
    trap.type = parse_trap_type();
    expect_comma();
    sp_lev::spot pos = parse_coord();
    check_coord(pos, "Trap");
    trap.x = pos.x;
    trap.y = pos.y;
    add_limited(holder.traps, trap, list_limit, "Too many traps in room or mazepart!");
}

// ALTAR ':' coordinate ',' alignment ',' altar type.
template <class Holder> void parser::parse_altar(Holder &holder)
{
    advance();
    expect_colon();
    sp_lev::spot pos = parse_coord();
    check_coord(pos, "Altar");
    expect_comma();
    // Alignment and type go into locals first, so that the tokens are read in grammar order with
    // the commas checked between them.
    int8_t align = parse_alignment();
    expect_comma();
    int8_t shrine = parse_value_or_random(ALTAR_TYPE);
    add_limited(holder.altars,
                sp_lev::altar{.x = pos.x, .y = pos.y, .align = align, .shrine = shrine}, list_limit,
                "Too many altars in room or mazepart!");
}

// GOLD ':' (amount or random) ',' coordinate.
template <class Holder> void parser::parse_gold(Holder &holder)
{
    advance();
    expect_colon();
    // An amount of -1 stands for random.
    int32_t amount = accept(RANDOM_TYPE) ? -1 : expect_int();
    expect_comma();
    sp_lev::spot pos = parse_coord();
    check_coord(pos, "Gold");
    add_limited(holder.golds, sp_lev::gold{.x = pos.x, .y = pos.y, .amount = amount}, list_limit,
                "Too many golds in room or mazepart!");
}

// ENGRAVING ':' coordinate ',' engraving type ',' STRING.
template <class Holder> void parser::parse_engraving(Holder &holder)
{
    advance();
    expect_colon();
    sp_lev::spot pos = parse_coord();
    check_coord(pos, "Engraving");
    expect_comma();
    int8_t etype = parse_value_or_random(ENGRAVING_TYPE);
    expect_comma();
    // Braced initialisers are evaluated from left to right, and expect_string is the only one that
    // reads a token, so the text is taken right after the comma above.
    sp_lev::engraving engr{.x = pos.x, .y = pos.y, .engr = expect_string(), .etype = etype};
    add_limited(holder.engravings, std::move(engr), list_limit,
                "Too many engravings in room or mazepart!");
}

bool parser::parse_room_statement(sp_lev::room &room)
{
    // Doors and stairs are handled here, not in the shared statements, because map parts write
    // them in another form. Tokens that are not special to rooms fall through to
    // parse_shared_statement, whose false is passed on.
    switch (tok_.kind) {
    case NAME_ID:
        parse_room_name(room);
        return true;
    case CHANCE_ID:
        parse_room_chance(room);
        return true;
    case DOOR_ID:
        parse_room_door(room);
        return true;
    case SINK_ID:
    case POOL_ID: {
        // Remembered before advance, since tok_ no longer holds the keyword when the list is
        // chosen.
        bool sink = at(SINK_ID);
        advance();
        expect_colon();
        sp_lev::spot pos = parse_coord();
        if (sink)
            add_limited(room.sinks, pos, list_limit, "Too many sinks in room!");
        else
            add_limited(room.pools, pos, list_limit, "Too many pools in room!");
        return true;
    }
    case STAIR_ID: {
        advance();
        expect_colon();
        sp_lev::spot pos = parse_coord();
        expect_comma();
        sp_lev::stair stair{.x = pos.x, .y = pos.y, .up = parse_up_or_down()};
        add_limited(room.stairs, stair, list_limit, "Too many stairs in room or mazepart!");
        return true;
    }
    default:
        return parse_shared_statement(room);
    }
}

void parser::parse_room_name(sp_lev::room &room)
{
    advance();
    expect_colon();
    // The string is consumed before the check, so parsing can go on after a second name. The first
    // name is kept, and the reported error keeps the level from being written.
    std::string name = expect_string();
    if (!room.name.empty())
        diag_.error("This room already has a name!");
    else
        room.name = std::move(name);
}

// CHANCE ':' INTEGER: the percent chance of a typed room.
void parser::parse_room_chance(sp_lev::room &room)
{
    advance();
    expect_colon();
    int chance = expect_int();
    // 0 means that no chance was set, which works because only 1 to 99 is ever stored. The checks
    // do not exclude each other: CHANCE: 100 in an ordinary room reports both the room type and
    // the range.
    if (room.chance != 0)
        diag_.error("This room already assigned a chance!");
    if (room.rtype == RTYPE_ORDINARY)
        diag_.error("Only typed rooms can have a chance!");
    if (chance < 1 || chance > 99)
        diag_.error("The chance is supposed to be percentile.");
    else
        room.chance = static_cast<int8_t>(chance);
}

// DOOR ':' (secret or random) ',' state ',' (wall or random) ',' (position or random).
void parser::parse_room_door(sp_lev::room &room)
{
    advance();
    expect_colon();
    int8_t secret = parse_value_or_random(BOOLEAN);
    expect_comma();
    int8_t mask = parse_door_state();
    expect_comma();
    int8_t wall = parse_value_or_random(DIRECTION);
    expect_comma();
    int8_t pos = parse_int_or_random();
    // A position only has meaning along a known wall. The reverse is allowed: a fixed wall with a
    // random position. The whole statement has been read by now, so returning drops the door
    // without upsetting the tokens that follow.
    if (wall == sp_lev::value_random && pos != sp_lev::value_random) {
        diag_.error("If the door wall is random, so must be its pos!");
        return;
    }
    add_limited(room.doors,
                sp_lev::room_door{.wall = wall, .pos = pos, .secret = secret, .mask = mask},
                list_limit, "Too many doors in room!");
}

bool parser::parse_part_statement(sp_lev::mazepart &part)
{
    switch (tok_.kind) {
    case DOOR_ID:
        parse_map_door(part);
        return true;
    case DRAWBRIDGE_ID:
        parse_drawbridge(part);
        return true;
    case MAZEWALK_ID: {
        advance();
        expect_colon();
        sp_lev::spot pos = parse_coord();
        expect_comma();
        // The direction must be spelled out here; unlike the wall of a room door, it cannot be
        // random.
        auto dir = static_cast<int8_t>(expect(DIRECTION).value);
        add_limited(part.walks, sp_lev::walk{.x = pos.x, .y = pos.y, .dir = dir}, list_limit,
                    "Too many mazewalks in mazepart!");
        return true;
    }
    case WALLIFY_ID:
        // The statement is the keyword alone, with no colon or arguments. In a part without map
        // squares it is accepted and has no effect.
        advance();
        if (state_.has_map)
            wallify_map(state_.map);
        return true;
    case LADDER_ID: {
        advance();
        expect_colon();
        sp_lev::spot pos = parse_coord();
        check_coord(pos, "Ladder");
        expect_comma();
        sp_lev::lad lad{.x = pos.x, .y = pos.y, .up = parse_up_or_down()};
        add_limited(part.ladders, lad, list_limit, "Too many ladders in mazepart!");
        return true;
    }
    case STAIR_ID:
        parse_part_stair(part);
        return true;
    case PORTAL_ID:
        // Portals, teleport regions and branches share one parser; the kind passed decides what
        // may follow the two regions.
        parse_level_region(part, sp_lev::lr_portal);
        return true;
    case TELEPRT_ID:
        parse_level_region(part, sp_lev::lr_teleport);
        return true;
    case BRANCH_ID:
        parse_level_region(part, sp_lev::lr_branch);
        return true;
    case REGION_ID:
        parse_region(part);
        return true;
    case NON_DIGGABLE_ID:
    case NON_PASSWALL_ID: {
        bool dig = at(NON_DIGGABLE_ID);
        advance();
        expect_colon();
        sp_lev::area area = parse_region_area();
        if (dig)
            add_limited(part.diggables, area, list_limit, "Too many diggables in mazepart!");
        else
            add_limited(part.passwalls, area, sp_lev::max_passwalls,
                        "Too many passwalls in mazepart!");
        return true;
    }
    default:
        return parse_shared_statement(part);
    }
}

// DOOR ':' state ',' coordinate: the square must be a door on the map.
void parser::parse_map_door(sp_lev::mazepart &part)
{
    advance();
    expect_colon();
    int8_t mask = parse_door_state();
    expect_comma();
    sp_lev::spot pos = parse_coord();
    int typ = state_.map.at(pos.x, pos.y);
    // The comparison applies only when the part has map squares and both coordinates are
    // non-negative, thus naming a definite square. A mismatch is reported, but the door is still
    // added and parsing goes on.
    if (state_.has_map && pos.x >= 0 && pos.y >= 0 && typ != DOOR && typ != SDOOR)
        diag_.error("Door decl doesn't match the map");
    add_limited(part.doors, sp_lev::door{.x = pos.x, .y = pos.y, .mask = mask}, list_limit,
                "Too many doors in mazepart!");
}

// DRAWBRIDGE ':' coordinate ',' direction ',' state: the span's wall lies beyond it.
void parser::parse_drawbridge(sp_lev::mazepart &part)
{
    advance();
    expect_colon();
    sp_lev::spot pos = parse_coord();
    expect_comma();
    int dir = expect(DIRECTION).value;
    expect_comma();
    // Drawbridges reuse the door states, a wider set than they allow; the check near the end
    // accepts only open and closed.
    int state = parse_door_state();

    sp_lev::drawbridge db{.x = pos.x, .y = pos.y, .dir = 0, .db_open = 0};
    // wx and wy become the square one step from the span in the given direction. A bridge at
    // (10,5) facing north needs a wall at (10,4), one facing east at (11,5).
    int wx = pos.x, wy = pos.y;
    switch (dir) {
    case sp_lev::dir_north:
        db.dir = sp_lev::db_north;
        wy--;
        break;
    case sp_lev::dir_south:
        db.dir = sp_lev::db_south;
        wy++;
        break;
    case sp_lev::dir_east:
        db.dir = sp_lev::db_east;
        wx++;
        break;
    default:
        db.dir = sp_lev::db_west;
        wx--;
        break;
    }
    if (state_.has_map && pos.x >= 0 && pos.y >= 0 && !is_wall_terrain(state_.map.at(wx, wy)))
        diag_.errorf("Wall needed for drawbridge (%02d, %02d)", pos.x, pos.y);
    // db_open starts at 0, so closed needs no assignment; any other state also leaves it 0 but
    // reports an error.
    if (state == sp_lev::door_open)
        db.db_open = 1;
    else if (state != sp_lev::door_closed)
        diag_.error("A drawbridge can only be open or closed!");
    add_limited(part.drawbridges, db, list_limit, "Too many drawbridges in mazepart!");
}

// STAIR ':' coordinate ',' (up or down), or STAIR ':' level region ',' level region ','
// (up or down).
void parser::parse_part_stair(sp_lev::mazepart &part)
{
    advance();
    expect_colon();
    // Both forms can begin with a parenthesis, so the numbers are read first and their count
    // decides: (3,4) is a coordinate, (1,2,10,12) a region. LEV can only start a region. Any other
    // token leaves values empty and goes to parse_coord.
    bool region = at(LEV);
    std::vector<int> values;
    if (at('(')) {
        values = parse_paren_ints();
        region = values.size() == 4;
    }
    if (!region) {
        sp_lev::spot pos = values.empty() ? parse_coord() : coord_from(values[0], values[1]);
        check_coord(pos, "Stairway");
        expect_comma();
        sp_lev::stair stair{.x = pos.x, .y = pos.y, .up = parse_up_or_down()};
        add_limited(part.stairs, stair, list_limit, "Too many stairs in room or mazepart!");
        return;
    }
    // Empty values mean that LEV is still the current token and the region is yet to be read.
    // Otherwise its four numbers are already consumed and must be converted from values; without
    // LEV, islev is 0.
    level_region_value in = values.empty()
                                ? parse_level_region_value()
                                : level_region_value{.area = region_from(values), .islev = 0};
    expect_comma();
    level_region_value del = parse_level_region_value();
    expect_comma();
    // The direction comes last in the statement and is not stored by itself: it selects the region
    // type.
    int rtype = parse_up_or_down() ? sp_lev::lr_up_stairs : sp_lev::lr_down_stairs;
    add_limited(part.lregions, make_lev_region(in, del, rtype), list_limit,
                "Too many levregions in mazepart!");
}

// PORTAL, TELEPORT_REGION and BRANCH: where the thing goes, then where it must not go.
void parser::parse_level_region(sp_lev::mazepart &part, int kind)
{
    advance();
    expect_colon();
    level_region_value in = parse_level_region_value();
    expect_comma();
    level_region_value del = parse_level_region_value();
    sp_lev::lev_region lr = make_lev_region(in, del, kind);
    // A portal must name its destination. A teleport region may add a direction, which narrows its
    // type; without it the type stays lr_teleport. For a branch the kind test fails before accept
    // runs, so a comma after it is not consumed.
    if (kind == sp_lev::lr_portal) {
        expect_comma();
        lr.rname = expect_string();
    } else if (kind == sp_lev::lr_teleport && accept(',')) {
        lr.rtype = parse_up_or_down() ? sp_lev::lr_up_teleport : sp_lev::lr_down_teleport;
    }
    add_limited(part.lregions, std::move(lr), list_limit, "Too many levregions in mazepart!");
}

// REGION ':' region ',' light ',' room type [ ',' filling [ ',' irregular ] ].
void parser::parse_region(sp_lev::mazepart &part)
{
    advance();
    expect_colon();
    sp_lev::area area = parse_region_area();
    expect_comma();
    // parse_light runs inside the initialiser, just after its comma. The room type follows another
    // comma, so rtype starts at 0 and is filled in afterwards.
    sp_lev::region reg{.x1 = area.x1,
                       .y1 = area.y1,
                       .x2 = area.x2,
                       .y2 = area.y2,
                       .rtype = 0,
                       .rlit = parse_light(),
                       .rirreg = 0};
    expect_comma();
    reg.rtype = parse_room_type();
    if (accept(',')) {
        // A nonzero filling value marks the room as unfilled, recorded by adding an offset to the
        // room type instead of in a field of its own. The irregular flag can only be given after a
        // filling.
        if (expect(FILLING).value)
            reg.rtype = static_cast<int8_t>(reg.rtype + sp_lev::region_unfilled_offset);
        if (accept(','))
            reg.rirreg = static_cast<int8_t>(expect(BOOLEAN).value);
    }
    check_region(reg);
    add_limited(part.regions, reg, list_limit, "Too many regions in mazepart!");
}

// A region must run from its first corner to its second; a vault is a regular 2 x 2 room; an
// irregular room is flood-filled from a floor square. With warnings on, a regular room well
// inside the map should hold no rock and have rock at its outer corners.
void parser::check_region(const sp_lev::region &reg)
{
    if (reg.x1 > reg.x2 || reg.y1 > reg.y2)
        diag_.error("Region start > end!");
    // Corners are inclusive, so a difference of 1 spans two squares: (5,5,6,6) is a valid vault,
    // (5,5,7,6) is not.
    if (reg.rtype == RTYPE_VAULT && (reg.rirreg || reg.x2 - reg.x1 != 1 || reg.y2 - reg.y1 != 1))
        diag_.error("Vaults must be exactly 2x2!");
    if (!state_.has_map)
        return;
    const map_grid &map = state_.map;
    if (reg.rirreg) {
        // Only the first corner is tested, as the fill starts there. The checks further down are
        // skipped, since an irregular room need not cover its whole rectangle.
        if (map.at(reg.x1, reg.y1) < ROOM)
            diag_.errorf("Rock in irregular room (%02d,%02d)?!", reg.x1, reg.y1);
        return;
    }
    // The corner test reads one square beyond the region on every side, so the region must leave
    // that margin. With max_x_map at 20, x2 may be at most 19.
    if (!diag_.want_warnings || reg.x1 < 1 || reg.y1 < 1 || reg.x2 >= state_.max_x_map ||
        reg.y2 >= state_.max_y_map)
        return;
    bool rock_inside = false;
    // Both loops stop at the first hit, so a room gives at most one such warning. A door inside
    // counts like rock, because doors belong in the walls around a room.
    for (int x = reg.x1; x <= reg.x2 && !rock_inside; x++) {
        for (int y = reg.y1; y <= reg.y2 && !rock_inside; y++)
            rock_inside = is_rock_terrain(map.at(x, y)) || map.at(x, y) == DOOR;
    }
    if (rock_inside)
        diag_.warningf("Rock in room (%02d,%02d,%02d,%02d)?!", reg.x1, reg.y1, reg.x2, reg.y2);
    // Only the four diagonal neighbours are examined, not the whole edge. Terrain codes up to
    // SCORR pass as rock here; anything above it gives the warning.
    if (map.at(reg.x1 - 1, reg.y1 - 1) > SCORR || map.at(reg.x1 - 1, reg.y2 + 1) > SCORR ||
        map.at(reg.x2 + 1, reg.y1 - 1) > SCORR || map.at(reg.x2 + 1, reg.y2 + 1) > SCORR)
        diag_.warningf("NonRock edge in room (%02d,%02d,%02d,%02d)?!", reg.x1, reg.y1, reg.x2,
                       reg.y2);
}

} // namespace mapsmith
