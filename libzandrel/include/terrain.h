#pragma once
// Terrain codes of a map square, the size of the map grid and the room types with the
// words by which the level compiler names them. Shared by the engine and the level compiler.

#include <cstdint>
#include <iterator>

// The map grid: x (column) 0 to 78, y (row) 0 to 20.
constexpr int map_cols = 79;
constexpr int map_rows = 21;

// Terrain codes (`rm::typ`). Values are stored in saves and compiled level files.
enum terrain_code : int8_t {
    STONE = 0,
    VWALL = 1,
    HWALL = 2,
    TLCORNER = 3,
    TRCORNER = 4,
    BLCORNER = 5,
    BRCORNER = 6,
    CROSSWALL = 7,
    TUWALL = 8,
    TDWALL = 9,
    TLWALL = 10,
    TRWALL = 11,
    DBWALL = 12,
    TREE = 13,
    SDOOR = 14,
    SCORR = 15,
    POOL = 16,
    MOAT = 17,
    WATER = 18,
    DRAWBRIDGE_UP = 19,
    LAVAPOOL = 20,
    IRONBARS = 21,
    DOOR = 22,
    CORR = 23,
    ROOM = 24,
    STAIRS = 25,
    LADDER = 26,
    FOUNTAIN = 27,
    BENCH = 28,
    THRONE = 29,
    SINK = 30,
    GRAVE = 31,
    ALTAR = 32,
    MAGIC_CHEST = 33,
    ICE = 34,
    PUDDLE = 35,
    DRAWBRIDGE_DOWN = 36,
    AIR = 37,
    CLOUD = 38,
};

// Any code outside 0..max_terrain is invalid.
constexpr int max_terrain = CLOUD;

// Codes 1 to 12 are walls; 0 to 12 are solid for level generation; 16 to 19 are pool-like;
// 25 to 33 are furniture.
constexpr bool is_wall_terrain(int typ) { return typ >= VWALL && typ <= DBWALL; }
constexpr bool is_solid_terrain(int typ) { return typ >= STONE && typ <= DBWALL; }
constexpr bool is_pool_terrain(int typ) { return typ >= POOL && typ <= DRAWBRIDGE_UP; }
constexpr bool is_furniture_terrain(int typ) { return typ >= STAIRS && typ <= MAGIC_CHEST; }

// Room types (`mkroom::rtype`). Value 1 is not used; a shop's type is RTYPE_SHOP plus its
// row in the shop-type table.
enum room_type : int8_t {
    RTYPE_ORDINARY = 0,
    RTYPE_THRONE = 2,
    RTYPE_SWAMP = 3,
    RTYPE_VAULT = 4,
    RTYPE_BEEHIVE = 5,
    RTYPE_MORGUE = 6,
    RTYPE_BARRACKS = 7,
    RTYPE_ZOO = 8,
    RTYPE_DELPHI = 9,
    RTYPE_TEMPLE = 10,
    RTYPE_LEPREHALL = 11,
    RTYPE_COCKNEST = 12,
    RTYPE_ANTHOLE = 13,
    RTYPE_DRAGONHALL = 14,
    RTYPE_CHESTROOM = 15,
    RTYPE_SHOP = 16,
};

// The highest room type number: the last shop type, RTYPE_SHOP + 10.
constexpr int max_room_type = RTYPE_SHOP + 10;

struct room_type_word {
    const char *word;
    int8_t rtype;
};

// The words of the level-description language for each room type (`room_types`).
// clang-format off
inline constexpr room_type_word room_types[] = {
//   word            rtype
    {"ordinary",     RTYPE_ORDINARY},
    {"throne",       RTYPE_THRONE},
    {"swamp",        RTYPE_SWAMP},
    {"vault",        RTYPE_VAULT},
    {"beehive",      RTYPE_BEEHIVE},
    {"morgue",       RTYPE_MORGUE},
    {"barracks",     RTYPE_BARRACKS},
    {"zoo",          RTYPE_ZOO},
    {"delphi",       RTYPE_DELPHI},
    {"temple",       RTYPE_TEMPLE},
    {"leprehall",    RTYPE_LEPREHALL},
    {"cocknest",     RTYPE_COCKNEST},
    {"anthole",      RTYPE_ANTHOLE},
    {"dragonhall",   RTYPE_DRAGONHALL},
    {"chestroom",    RTYPE_CHESTROOM},
    {"shop",         RTYPE_SHOP},
    {"armor shop",   RTYPE_SHOP + 1},
    {"scroll shop",  RTYPE_SHOP + 2},
    {"potion shop",  RTYPE_SHOP + 3},
    {"weapon shop",  RTYPE_SHOP + 4},
    {"food shop",    RTYPE_SHOP + 5},
    {"ring shop",    RTYPE_SHOP + 6},
    {"wand shop",    RTYPE_SHOP + 7},
    {"tool shop",    RTYPE_SHOP + 8},
    {"book shop",    RTYPE_SHOP + 9},
    {"candle shop",  RTYPE_SHOP + 10},
};
// clang-format on
static_assert(std::size(room_types) == 26);
