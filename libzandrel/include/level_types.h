#pragma once
// The record of one dungeon level and its map squares, rooms, stairs and arrival areas.
// Level generation, loading and the map code fill it; this header only fixes the layout.

#include <cstdint>
#include <string>
#include <vector>

#include "dungeon.h"
#include "terrain.h"

struct obj;
struct monst;
struct timer_element;
struct light_source;
struct engr;
struct region;
struct wseg;

// One map square: the hero's memory word, the terrain and the square word.
struct rm {
    uint32_t mem_bg : 6;
    uint32_t mem_trap : 5;
    uint32_t mem_obj : 10;
    uint32_t mem_obj_mn : 9;
    uint32_t mem_invis : 1;
    uint32_t mem_stepped : 1;
    schar typ;      // terrain_code
    uint8_t seenv;  // directions the square has been seen from
    uint32_t flags : 5;  // meaning by terrain
    uint32_t horizontal : 1;
    uint32_t lit : 1;
    uint32_t waslit : 1;
    uint32_t roomno : 6;
    uint32_t edge : 1;
    uint32_t mem_door_l : 1;
    uint32_t mem_door_t : 1;
};

// One trap of a level's list; made by the trap code (allocated with new), freed with its
// level. Only the fields the saved record carries are fixed here.
struct trap {
    trap *ntrap;
    xchar tx, ty;
    d_level dst;   // a magic portal's destination
    coord launch;  // where a rolling boulder starts
    uint16_t ttyp : 5;  // trap kind 1..24
    uint16_t tseen : 1;
    uint16_t once : 1;
    uint16_t madeby_u : 1;
    uint16_t vl;  // launch data, by trap kind
};

inline constexpr int max_trap_kind = 24;

// A rolling-boulder trap keeps the far end of the boulder's run in its 16-bit launch datum:
// x in the low byte, y in the high byte.
inline uint16_t pack_coord(coord c) { return uint16_t(uint8_t(c.x) | (uint8_t(c.y) << 8)); }
inline coord unpack_coord(uint16_t v) { return {xchar(int8_t(v & 0xff)), xchar(int8_t(v >> 8))}; }

// A shop wall or door the hero damaged, awaiting repair (allocated with new).
struct damage {
    damage *next;
    int32_t when;
    int32_t cost;
    coord place;
    schar typ;  // the terrain before the damage
};

// A stairway; (map_cols, map_rows) when the level has none.
struct stairway {
    xchar sx, sy;
    d_level tolev;
    char up;  // 1 when it leads up
};

// Where arrivals may be put, and a rectangle inside it they must avoid; x fields map_cols
// and y fields map_rows while unset.
struct dest_area {
    schar lx, ly, hx, hy;
    schar nlx, nly, nhx, nhy;
};

inline constexpr int max_subrooms = 24;

struct mkroom {
    schar lx, hx, ly, hy;  // the floor rectangle, walls excluded
    schar rtype;           // room_type
    schar rlit;
    schar doorct;
    schar fdoor;  // index in the level's doors of the first door; a room's doors are contiguous
    schar nsubrooms;
    boolean irregular;
    mkroom *sbrooms[max_subrooms];
    monst *resident;  // the shopkeeper or priest in charge
};

struct levelflags {
    int32_t purge_monsters;  // dead monsters still on monlist
    uint32_t noteleport : 1;
    uint32_t hardfloor : 1;
    uint32_t nommap : 1;
    uint32_t hero_memory : 1;
    uint32_t shortsighted : 1;
    uint32_t graveyard : 1;
    uint32_t is_maze_lev : 1;
    uint32_t is_cavernous_lev : 1;
    uint32_t arboreal : 1;
    uint32_t forgotten : 1;
};

inline constexpr int max_doors = 120;
inline constexpr int max_rooms = 40;
inline constexpr int room_slots = 82;      // rooms 0..40, subrooms 41..81
inline constexpr int first_subroom = 41;
inline constexpr int max_worms = 32;
inline constexpr int max_ledgers = 512;

struct level {
    char levname[64];
    rm locations[map_cols][map_rows];
    obj *objects[map_cols][map_rows];
    monst *monsters[map_cols][map_rows];
    obj *objlist;
    obj *buriedobjlist;
    obj *billobjs;
    monst *monlist;
    damage *damagelist;
    // Town doors the watch has warned the hero off kicking: a door square has no bit to spare.
    std::vector<coord> warned_doors;
    // What the level's file says to the hero, kept until she first arrives: the level may be
    // made before, for a falling object or a migrating monster.
    std::string arrival_message;
    levelflags flags;
    timer_element *lev_timers;
    light_source *lev_lights;
    trap *lev_traps;
    engr *lev_engr;
    region **regions;
    coord doors[max_doors];
    mkroom rooms[room_slots];
    mkroom *subrooms;  // &rooms[first_subroom]
    mkroom *upstairs_room;
    mkroom *dnstairs_room;
    mkroom *sstairs_room;
    stairway upstair, dnstair, upladder, dnladder, sstairs;
    dest_area updest, dndest;
    wseg *wheads[max_worms];
    wseg *wtails[max_worms];
    int32_t wgrowtime[max_worms];
    int32_t lastmoves;
    int32_t nroom;
    int32_t nsubroom;
    int32_t doorindex;
    int32_t n_regions;
    int32_t max_regions;
    d_level z;
};
