#pragma once
// Records and constants of the compiled special-level file (".lev"), shared by the level
// compiler, which writes them, and the engine's special-level loader, which reads them.
//
// The file is little-endian: the version stamp, a kind byte, the common data, then the room
// body or the maze body. Byte fields are signed 8-bit. A text inside a record is written as a
// 32-bit length and four zero bytes, the text itself (no terminator) following the record;
// `file_size` of a record counts those 8 bytes but not the text.

#include <cstdint>
#include <string>
#include <vector>

namespace sp_lev {

enum level_kind : uint8_t { kind_rooms = 1, kind_maze = 2 };

// Bits of the level's flag word.
enum level_flag : uint32_t {
    noteleport = 1,
    hardfloor = 2,
    nommap = 4,
    shortsighted = 8,
    arboreal = 16,
};

// Coordinates: 0 or more is relative to the map part or room; -1 to -10 name location
// register 0 to 9; -11 is a random square. Class fields use the same register and random
// values; alignment fields use -1 to -3 for alignment registers 0 to 2.
constexpr int8_t coord_random = -11;
constexpr int8_t class_random = -11;
constexpr int8_t align_random = -11;
constexpr int8_t align_not_given = -12;
constexpr int location_registers = 10;
constexpr int class_registers = 10;
constexpr int align_registers = 3;
constexpr int8_t register_value(int index) { return static_cast<int8_t>(-index - 1); }

// Alignment masks.
enum align_mask : int8_t {
    align_none = 0,
    align_chaotic = 1,
    align_neutral = 2,
    align_coaligned = 3,
    align_lawful = 4,
    align_noncoaligned = 7,
};

// Wall and direction bits.
enum direction_bit : int8_t { dir_north = 1, dir_south = 2, dir_east = 4, dir_west = 8 };

// Door states.
enum door_state : int8_t {
    door_nodoor = 0,
    door_broken = 1,
    door_open = 2,
    door_closed = 4,
    door_locked = 8,
};

// Any other field that may be random holds -1 for random.
constexpr int8_t value_random = -1;

// Limits. Counts are single bytes; the compiler keeps each list of a room or part within
// `max_list_entries`, and the loader accepts 1 to `max_parts` map parts.
constexpr int max_list_entries = 127;
constexpr int max_passwalls = 31;
constexpr int max_parts = 9;
constexpr int max_message_length = 255;
constexpr int max_corridors = 127;

// `lev_init`: how the level starts when it is built from a cellular cave map (9 bytes).
struct lev_init {
    int8_t init_present = 0;
    int8_t padding = 0;
    int8_t fg = 0;
    int8_t bg = 0;
    int8_t smoothed = 0;
    int8_t joined = 0;
    int8_t lit = 0;
    int8_t walled = 0;
    int8_t icedpools = 0;
    static constexpr int file_size = 9;
};

// A rectangle of squares; `digpos` names it in the non-diggable and non-passwall lists.
struct area {
    int8_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    static constexpr int file_size = 4;
};
using digpos = area;

// The empty level-region area, in level coordinates.
constexpr area no_area = {.x1 = 79, .y1 = 21, .x2 = 79, .y2 = 21};

// A single square (fountains, sinks, pools, location registers).
struct spot {
    int8_t x = 0, y = 0;
    static constexpr int file_size = 2;
};

struct room_door {
    int8_t wall = 0;   // direction bit or -1
    int8_t pos = 0;    // position along the wall or -1
    int8_t secret = 0; // 1, 0 or -1
    int8_t mask = 0;   // door state or -1
    static constexpr int file_size = 4;
};

struct stair {
    int8_t x = 0, y = 0, up = 0;
    static constexpr int file_size = 3;
};

enum shrine_kind : int8_t { altar_plain = 0, altar_shrine = 1, altar_sanctum = 2 };

struct altar {
    int8_t x = 0, y = 0, align = 0, shrine = 0;
    static constexpr int file_size = 4;
};

struct trap {
    int8_t x = 0, y = 0, chance = 0, type = 0; // type: trap number or -1
    static constexpr int file_size = 4;
};

// Written as x, y, two zero bytes, then `amount` (-1 random).
struct gold {
    int8_t x = 0, y = 0;
    int32_t amount = 0;
    static constexpr int file_size = 8;
};

enum lev_region_type : int8_t {
    lr_down_stairs = 0,
    lr_up_stairs = 1,
    lr_portal = 2,
    lr_branch = 3,
    lr_teleport = 4,
    lr_up_teleport = 5,
    lr_down_teleport = 6,
};

// Layout: inarea 0..3, delarea 4..7, in_islev 8, del_islev 9, rtype 10, padding 11..15,
// rname 16..23; the destination text follows.
struct lev_region {
    area inarea;
    area delarea;
    int8_t in_islev = 0; // 1: inarea is in level coordinates, 0: relative to the part
    int8_t del_islev = 0;
    int8_t rtype = 0;
    std::string rname; // a portal's destination level
    static constexpr int file_size = 24;
};

enum appearance_kind : int8_t {
    appear_none = 0,
    appear_feature = 1,
    appear_object = 2,
    appear_monster = 3,
};

// Layout: name 0..7, appear_as 8..15, id 16, align 18, x 19, y 20, chance 21, class 22,
// appear 23, peaceful 24, asleep 25, padding 26..31; the name text then the disguise text
// follow.
struct monster {
    std::string name;
    std::string appear_as;
    int16_t id = -1; // species number, -1 random within the class
    int8_t align = align_not_given;
    int8_t x = 0, y = 0;
    int8_t chance = 100;
    int8_t class_sym = 0; // class symbol, register or class_random
    int8_t appear = appear_none;
    int8_t peaceful = -1; // 1 peaceful, 0 hostile, -1 not given
    int8_t asleep = -1;   // 1 asleep, 0 awake, -1 not given
    static constexpr int file_size = 32;
};

enum containment_kind : int8_t { on_map = 0, in_container = 1, is_container = 2 };
enum curse_state_value : int8_t { blessed = 1, uncursed = 2, cursed = 3 };
constexpr int32_t corpsenm_not_given = -1;
constexpr int32_t corpsenm_unknown = -2;
constexpr int16_t spe_random = -127;

// Layout: name 0..7, corpsenm 8, id 12, spe 14, x 16, y 17, chance 18, class 19,
// containment 20, curse_state 21, padding 22..23; the name text follows.
struct object {
    std::string name;
    int32_t corpsenm = corpsenm_not_given;
    int16_t id = -1; // object type number, -1 random within the class
    int16_t spe = spe_random;
    int8_t x = 0, y = 0;
    int8_t chance = 100;
    int8_t class_sym = 0;
    int8_t containment = on_map;
    int8_t curse_state = -1;
    static constexpr int file_size = 24;
};

enum engraving_type : int8_t {
    engrave_dust = 1,
    engrave_engrave = 2,
    engrave_burn = 3,
    engrave_mark = 4
};

// Layout: x 0, y 1, padding 2..7, engr 8..15, etype 16, padding 17..23; the text follows
// (always present, possibly of length 0).
struct engraving {
    int8_t x = 0, y = 0;
    std::string engr;
    int8_t etype = -1;
    static constexpr int file_size = 24;
};

// `rtype` of a region declared unfilled carries this offset.
constexpr int region_unfilled_offset = 27;

struct region {
    int8_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int8_t rtype = 0;
    int8_t rlit = 0;   // 1, 0 or -1
    int8_t rirreg = 0; // 1 for an irregular room
    static constexpr int file_size = 7;
};

struct door {
    int8_t x = 0, y = 0, mask = 0;
    static constexpr int file_size = 3;
};

enum drawbridge_dir : int8_t { db_north = 0, db_south = 1, db_east = 2, db_west = 3 };

struct drawbridge {
    int8_t x = 0, y = 0, dir = 0, db_open = 0;
    static constexpr int file_size = 4;
};

struct walk {
    int8_t x = 0, y = 0, dir = 0; // dir: direction bit
    static constexpr int file_size = 3;
};

struct lad {
    int8_t x = 0, y = 0, up = 0;
    static constexpr int file_size = 3;
};

struct corridor_end {
    int8_t room = 0, wall = 0, door = 0;
};

// `src.room` -1 asks for random corridors; `dest.room` -1 carries a corridor kind in
// `dest.wall`.
struct corridor {
    corridor_end src;
    corridor_end dest;
    static constexpr int file_size = 6;
};

// The things a room or a map part holds, in the order of the file's lists.
struct room {
    std::string name;   // written as an int16 length and the text
    std::string parent; // the parent's name for a subroom
    int8_t x = -1, y = -1, w = -1, h = -1;
    int8_t xalign = -1, yalign = -1;
    int8_t rtype = -1;
    int8_t chance = 0;
    int8_t rlit = -1;
    int8_t filled = 1;
    std::vector<room_door> doors;
    std::vector<stair> stairs;
    std::vector<altar> altars;
    std::vector<spot> fountains;
    std::vector<spot> sinks;
    std::vector<spot> pools;
    std::vector<trap> traps;
    std::vector<monster> monsters;
    std::vector<object> objects;
    std::vector<gold> golds;
    std::vector<engraving> engravings;
};

struct mazepart {
    int8_t halign = 1, valign = 1;
    int8_t xsize = 1, ysize = 1;
    std::vector<int8_t> map; // ysize rows of xsize terrain codes, top-left first
    std::vector<lev_region> lregions;
    std::vector<int8_t> robjects;
    std::vector<spot> rlocations; // written as all x values, then all y values
    std::vector<int8_t> rmonsters;
    std::vector<region> regions;
    std::vector<door> doors;
    std::vector<drawbridge> drawbridges;
    std::vector<walk> walks;
    std::vector<digpos> diggables;
    std::vector<digpos> passwalls;
    std::vector<lad> ladders;
    std::vector<stair> stairs;
    std::vector<altar> altars;
    std::vector<spot> fountains;
    std::vector<trap> traps;
    std::vector<monster> monsters;
    std::vector<object> objects;
    std::vector<gold> golds;
    std::vector<engraving> engravings;
};

// What both kinds of level carry after the stamp and kind.
struct level_common {
    lev_init init;
    uint32_t flags = 0;
    std::string message;  // lines separated by line feeds, at most 255 bytes
    std::string hallumsg; // shown instead to a hallucinating hero
};

struct room_level {
    level_common common;
    std::vector<int8_t> robjects;
    std::vector<int8_t> rmonsters;
    std::vector<room> rooms;
    std::vector<corridor> corridors;
};

struct maze_level {
    level_common common;
    int8_t filling = -1; // terrain code, -1 for the maze grid
    std::vector<mazepart> parts;
};

} // namespace sp_lev
