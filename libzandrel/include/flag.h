#pragma once
// The saved switches, options and per-game counters of the running game (`flags`), and the
// small code sets they hold. How each is written into a save lives with the save code.

#include <cstdint>

#include "dungeon.h"
#include "zandrel_types.h"

// A signed count of microseconds since 1970-01-01 00:00:00 UTC.
using microseconds = int64_t;

// Option movecommand.
enum u_interaction_mode : int8_t {
    uim_nointeraction = 0,
    uim_onlyitems = 1,
    uim_displace = 2,
    uim_pacifist = 3,
    uim_attackhostile = 4,
    uim_traditional = 5,
    uim_standard = 6,
    uim_indiscriminate = 7,
    uim_forcefight = 8,
};

// How saved numbers are encoded.
enum save_encoding : int8_t {
    saveenc_unencoded = 0,
    saveenc_moverel = 1,
    saveenc_levelrel = 2,
};

// The multi-turn action in progress.
enum occupation : int8_t {
    occ_none = 0,
    occ_book = 1,
    occ_food = 2,
    occ_tin = 3,
    occ_trap = 4,
    occ_dig = 5,
    occ_lock = 6,
    occ_equip = 7,
    occ_move = 8,
    occ_travel = 9,
    occ_autoexplore = 10,
    occ_wipe = 11,
    occ_wait = 12,
    occ_search = 13,
    occ_prepare = 14,
};

inline constexpr int rng_state_bytes = 2508;  // 209 streams of 12 seed bytes
inline constexpr int seed_text_length = 16;
inline constexpr int inv_order_length = 18;

struct flag {
    u_interaction_mode interaction_mode;
    ::save_encoding save_encoding;
    char end_disclose;
    char menu_style;
    xchar actions;
    boolean autodig, autodigdown, autoquiver;
    boolean beginner;
    boolean bypasses;
    boolean cblock;
    boolean corridorbranch;
    boolean debug, explore, challenge;
    boolean desync;
    boolean friday13;
    boolean legacy;
    boolean made_amulet;
    boolean mon_generation;
    boolean mon_moving;
    boolean mon_polycontrol;
    boolean hide_implied;
    boolean incomplete;
    boolean interrupted;
    boolean pickup;
    boolean pickup_thrown, prayconfirm, pushweapon, showrace, show_uncursed;
    boolean servermail;
    boolean sortpack, sparkle, tombstone, travel_interrupt, verbose;
    int32_t timezone;  // seconds east of UTC
    int32_t polyinit_mnum;  // -1 for none
    uint32_t ident;
    uint32_t moonphase;
    uint32_t no_of_wizards;
    int32_t djinni_count, ghost_count;
    int32_t pickup_burden;
    int32_t recently_broken_otyp;
    zd_autopickup_rules *ap_rules;  // owned
    char inv_order[inv_order_length];
    char setseed[seed_text_length];  // not NUL-terminated when full
    unsigned char rngstate[rng_state_bytes];
    int32_t last_cmd;  // index in the command table; -1 when none ran yet
    zd_cmd_arg last_arg;
    char *last_str_buf;  // owned copy of last_arg.str
    ::occupation occupation;
    coord travelcc;
    microseconds turntime;
    boolean autowear_starting_armor;
    boolean viridira_enabled;
    boolean rogue_enabled;
    boolean seduce_enabled;
    boolean bones_enabled;
    boolean permablind, permahallu;
};
