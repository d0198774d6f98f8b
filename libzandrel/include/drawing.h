#pragma once
// The display symbol tables that front ends and tilesets name their glyphs by, the class
// symbol lookups, the unique object and species symbol names, and the drawing record the
// engine hands to front ends. Symbol names and their order are an interface: tilesets
// name their tiles after them.

#include "objclass.h"
#include "permonst.h"
#include "zandrel_types.h"

#include <array>

// Background symbols (index into defsyms and defexplain).
enum bg_symbol : int {
    S_unexplored = 0,
    S_stone = 1,
    S_vwall = 2,
    S_hwall = 3,
    S_tlcorn = 4,
    S_trcorn = 5,
    S_blcorn = 6,
    S_brcorn = 7,
    S_crwall = 8,
    S_tuwall = 9,
    S_tdwall = 10,
    S_tlwall = 11,
    S_trwall = 12,
    S_corr = 13,
    S_room = 14,
    S_pool = 15,
    S_air = 16,
    S_cloud = 17,
    S_water = 18,
    S_ice = 19,
    S_lava = 20,
    S_ndoor = 21,
    S_vodoor = 22,  // the first dungeon feature
    S_hodoor = 23,
    S_vcdoor = 24,
    S_hcdoor = 25,
    S_bars = 26,
    S_tree = 27,
    S_upstair = 28,
    S_dnstair = 29,
    S_upladder = 30,
    S_dnladder = 31,
    S_upsstair = 32,
    S_dnsstair = 33,
    S_altar = 34,
    S_grave = 35,
    S_bench = 36,
    S_throne = 37,
    S_sink = 38,
    S_fountain = 39,
    S_magic_chest = 40,
    S_puddle = 41,
    S_vodbridge = 42,
    S_hodbridge = 43,
    S_vcdbridge = 44,
    S_hcdbridge = 45,
};

constexpr int num_bg_symbols = 46;
constexpr int bg_feature_offset = S_vodoor;  // entries from here on are dungeon features
constexpr int num_trap_symbols = 24;         // index = trap type - 1
constexpr int num_warning_levels = 6;
constexpr int num_explosion_squares = 9;  // row by row from the top left
constexpr int num_explosion_types = 7;
constexpr int num_zap_directions = 4;
constexpr int num_zap_types = 8;
constexpr int num_effect_symbols = 9;
constexpr int num_swallow_squares = 8;  // the border around an engulfed hero

extern const std::array<zd_symdef, num_bg_symbols> defsyms;
extern const std::array<const char *, num_bg_symbols> defexplain;
extern const std::array<zd_symdef, num_trap_symbols> trapsyms;
extern const std::array<const char *, num_trap_symbols> trapexplain;
extern const std::array<zd_symdef, num_warning_levels> warnsyms;
extern const std::array<const char *, num_warning_levels> warnexplain;
extern const std::array<zd_symdef, num_explosion_squares> explsyms;
extern const std::array<zd_symdef, num_explosion_types> expltypes;
extern const std::array<zd_symdef, num_zap_directions> zapsyms;
extern const std::array<zd_symdef, num_zap_types> zaptypes;
extern const std::array<zd_symdef, num_effect_symbols> effectsyms;
extern const std::array<zd_symdef, num_swallow_squares> swallowsyms;
extern const char *const invismonexplain;

// Class symbols and names, indexed by class; 0 and null for the classes without one.
extern const std::array<char, OCLASS_COUNT> def_oc_syms;
extern const std::array<const char *, OCLASS_COUNT> oclass_names;
extern const std::array<char, McCount> def_monsyms;
extern const std::array<const char *, McCount> monexplain;

// The object class 1..17 whose symbol is ch, or OCLASS_COUNT when none is.
int def_char_to_objclass(char ch);

// The monster class 1..58 whose symbol is ch, or McCount when none is.
int def_char_to_monclass(char ch);

// The name of object type otyp (0..num_object_types-1) that no other type shares, built
// on first use and kept for the life of the process; "" for any other otyp.
const char *make_object_name(int otyp);

// The symbol name of species mnum: its own name, or "human <name>" for the human form of
// a were-creature, allocated until the next build_drawing_info. "" for a bad mnum; null
// when memory runs out.
const char *make_mon_name(int mnum);

// One object or species entry of the drawing record.
void populate_obj_symdef(int otyp, zd_symdef *out);
void populate_mon_symdef(int mnum, zd_symdef *out);

// Frees the previous drawing record, with every name make_mon_name handed out, and builds
// a new one that stays valid until the next call or free_drawing_info. Null when memory
// runs out (nothing is then left allocated).
zd_drawing_info *build_drawing_info();

// Frees the current drawing record and the names made for it.
void free_drawing_info();
