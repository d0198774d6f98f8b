#pragma once
// Records of the compiled dungeon description "dungeon": the dungeon compiler writes them
// and the engine's tree builder reads them. The file is little-endian, written field by
// field at the offsets below with zero padding; it is never an image of these structures.

#include <cstddef>
#include <cstdint>

// Every name field holds a NUL-terminated string, so at most 23 characters.
inline constexpr std::size_t dungeon_name_size = 24;

// The engine keeps dungeon names in 24 bytes but level and filler names in 15.
inline constexpr std::size_t dungeon_name_max = dungeon_name_size - 1;
inline constexpr std::size_t level_name_max = 14;

// Limits of the engine's tree builder, which refuses a file beyond any of them.
inline constexpr int max_dungeon_records = 15;
inline constexpr int max_level_records = 50;
inline constexpr int max_branch_records = 32;

// Character bits (0 to 3) and alignment bits (4 to 6) of the dungeon and level flags words.
enum dungeon_desc_flag : int32_t {
    ddf_town = 1,
    ddf_hellish = 2,
    ddf_mazelike = 4,
    ddf_roguelike = 8,
    ddf_chaotic = 16,
    ddf_neutral = 32,
    ddf_lawful = 64,
};
inline constexpr int32_t ddf_character_mask = 0x0f;

// Branch types as the file stores them; the engine maps them to its own kinds using `up`.
enum dungeon_branch_type : int32_t {
    tbr_stair = 0,
    tbr_no_up = 1,
    tbr_no_down = 2,
    tbr_portal = 3,
};

// Special values of a level's or branch's `chain`; others index all level records of the file.
inline constexpr int32_t chain_absolute = -1;
inline constexpr int32_t chain_unresolved = -2;

// A level position: a depth and the random range added to it.
struct couple {
    int16_t base;
    int16_t rand;
};

struct tmpdungeon {
    char name[dungeon_name_size];
    char protoname[dungeon_name_size]; // filler-level file base name, empty for none
    couple lev;                        // depth of the entry
    int32_t flags;                     // dungeon_desc_flag bits
    int32_t chance;                    // 0 always present, else percent
    int32_t levels;                    // level records that follow this record
    int32_t branches;                  // branch records that follow those
    int32_t entry_lev;                 // 0 when not given
    char boneschar;                    // 0 for no bones
};

struct tmplevel {
    char name[dungeon_name_size];
    couple lev;
    int32_t chance;  // percent, 100 when not given
    int32_t rndlevs; // alternative description files, 0 for one
    int32_t chain;   // chain_absolute, chain_unresolved or a level record index
    int32_t flags;
    char boneschar;
};

struct tmpbranch {
    char name[dungeon_name_size]; // the dungeon the branch leads to
    couple lev;
    int32_t chain;
    int32_t type; // dungeon_branch_type
    int32_t up;   // 1 leads up, 0 leads down
};

// Byte layout of the file: the 12-byte version stamp, an int32 dungeon count, then per
// dungeon its record, its level records and its branch records.
namespace dungeon_file {
inline constexpr std::size_t stamp_size = 12;
inline constexpr std::size_t count_offset = 12;
inline constexpr std::size_t header_size = 16;

namespace dungeon_record {
inline constexpr std::size_t name = 0;
inline constexpr std::size_t protoname = 24;
inline constexpr std::size_t lev_base = 48;
inline constexpr std::size_t lev_rand = 50;
inline constexpr std::size_t flags = 52;
inline constexpr std::size_t chance = 56;
inline constexpr std::size_t levels = 60;
inline constexpr std::size_t branches = 64;
inline constexpr std::size_t entry_lev = 68;
inline constexpr std::size_t boneschar = 72;
inline constexpr std::size_t size = 76; // three zero bytes of padding after boneschar
} // namespace dungeon_record

namespace level_record {
inline constexpr std::size_t name = 0;
inline constexpr std::size_t lev_base = 24;
inline constexpr std::size_t lev_rand = 26;
inline constexpr std::size_t chance = 28;
inline constexpr std::size_t rndlevs = 32;
inline constexpr std::size_t chain = 36;
inline constexpr std::size_t flags = 40;
inline constexpr std::size_t boneschar = 44;
inline constexpr std::size_t size = 48; // three zero bytes of padding after boneschar
} // namespace level_record

namespace branch_record {
inline constexpr std::size_t name = 0;
inline constexpr std::size_t lev_base = 24;
inline constexpr std::size_t lev_rand = 26;
inline constexpr std::size_t chain = 28;
inline constexpr std::size_t type = 32;
inline constexpr std::size_t up = 36;
inline constexpr std::size_t size = 40;
} // namespace branch_record

static_assert(dungeon_record::boneschar + 1 + 3 == dungeon_record::size);
static_assert(level_record::boneschar + 1 + 3 == level_record::size);
static_assert(branch_record::up + 4 == branch_record::size);
} // namespace dungeon_file
