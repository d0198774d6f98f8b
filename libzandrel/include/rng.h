#pragma once
// Named random streams: counter-mode SHA-256 generators whose seeds live in the saved game
// (flags.rngstate), one per purpose and one per level, plus an unsaved display stream.
// Every draw that can change the game names its stream, so the game log replays exactly.

#include <cstdint>

#include "dungeon.h"
#include "zandrel_types.h"

struct level;

// The streams, in the order of their seeds in flags.rngstate. The values are saved.
enum rng : int {
    rng_display           = -1,
    rng_initialseed       = 0,
    rng_main              = 1,
    rng_intervention      = 2,
    rng_cursed_unihorn    = 3,
    rng_eucalyptus        = 4,
    rng_horn_of_plenty    = 5,
    rng_artifact_invoke   = 6,
    rng_strength_gain     = 7,
    rng_charstats_role    = 8,
    rng_charstats_race    = 9,
    rng_survive_dbridge   = 10,
    rng_crystal_ball      = 11,
    rng_boulder_bridge    = 12,
    rng_crysknife         = 13,
    rng_role_alignment    = 14,
    rng_helm_alignment    = 15,
    rng_u_create_monster  = 16,
    rng_m_create_monster  = 17,
    rng_t_create_monster  = 18,
    rng_polyform_hostile  = 19,
    rng_polyform_tame     = 20,
    rng_figurine_effect   = 21,
    rng_dog_untame        = 22,
    rng_throne_loot       = 23,
    rng_sink_kick         = 24,
    rng_sink_ring         = 25,
    rng_sink_quaff        = 26,
    rng_fountain_result   = 27,
    rng_fountain_magic    = 28,
    rng_mjollnir_return   = 29,
    rng_throne_result     = 30,
    rng_dungeon_gen       = 31,
    rng_intrinsic_fire    = 32,
    rng_intrinsic_sleep   = 33,
    rng_intrinsic_cold    = 34,
    rng_intrinsic_shock   = 35,
    rng_intrinsic_poison  = 36,
    rng_intrinsic_itis    = 37,
    rng_intrinsic_tc      = 38,
    rng_newt_pw_boost     = 39,
    rng_50percent_a_int   = 40,
    rng_ddeath_d10p9      = 41,
    rng_ddeath_dconp20    = 42,
    rng_intrinsic_ring    = 43,
    rng_intrinsic_amulet  = 44,
    rng_poly_engrave      = 45,
    rng_wish_80           = 46,
    rng_wish_20           = 47,
    rng_wish_15           = 48,
    rng_wish_10           = 49,
    rng_wish_5            = 50,
    rng_smoky_potion      = 51,
    rng_death_drop_c      = 52,
    rng_death_drop_s      = 53,
    rng_death_drop_l      = 54,
    rng_poly_obj          = 55,
    rng_random_gem        = 56,
    rng_excalibur         = 57,
    rng_slow_stoning      = 58,
    rng_eel_drowning      = 59,
    rng_deathtouch        = 60,
    rng_foocubus_results  = 61,
    rng_dragonscales      = 62,
    rng_deadlypoison_8    = 63,
    rng_deadlypoison_10   = 64,
    rng_deadlypoison_15   = 65,
    rng_deadlypoison_30   = 66,
    rng_artifact_wish     = 67,
    rng_wish_quantity     = 68,
    rng_wish_quality      = 69,
    rng_poly_level_adj    = 70,
    rng_system_shock      = 71,
    rng_alchemic_blast    = 72,
    rng_god_anger         = 73,
    rng_prayer_timeout    = 74,
    rng_first_protection  = 75,
    rng_altar_convert     = 76,
    rng_altar_gift        = 77,
    rng_spellbook_gift    = 78,
    rng_armor_ench_4_5    = 79,
    rng_id_count          = 80,
    rng_rndcurse          = 81,
    rng_levport_results   = 82,
    rng_trapdoor_result   = 83,
    rng_superior_item     = 84,
    rng_player_speed      = 85,
    rng_cramps            = 86,
    first_level_rng       = 87,
};

// Level streams: the level with ledger number n draws on stream first_level_rng + n % 110.
inline constexpr int level_rng_count = 110;
inline constexpr int last_drawable_rng = first_level_rng + level_rng_count - 1;  // 196
inline constexpr int rng_seed_count = 209;  // seed 0, the initial seed, and 208 stream seeds
inline constexpr int rng_seed_bytes = 12;

// ---- Draws

// A uniform integer in 0 .. maxplus1 - 1 from the named stream; rng_display draws on the
// display stream. A range below 1 is an internal error and gives 0; rng_initialseed and
// streams past the last level stream are fatal errors. A draw on a saved stream while a
// command that takes no game time runs is an internal error (unless the game is ending or
// bones are being made); the draw still happens.
int rn2_on_rng(int maxplus1, rng stream);
// rn2_on_rng on the display stream: for choices that only change what is shown.
int rn2_on_display_rng(int maxplus1);

// The same draws on rng_main: 0 .. x - 1, 1 .. x, y .. y + x - 1, and the sum of n draws of
// rnd(x).
int rn2(int x);
int rnd(int x);
int rn1(int x, int y);
int dice(int n, int x);

// A draw in 0 .. x - 1 on rng_main, moved towards 0 by good luck and away by bad luck.
int rnl(int x);
// 1, plus 1 for each consecutive draw of rn2_on_rng(denominator) below numerator, at most 10.
// Needs 0 < numerator < denominator, else reports an internal error and gives 1.
int rat_rne(int numerator, int denominator, rng stream);
// The spread draw: t = 1000 + rn2(1000) times the run length of rn2(4) == 0 (1 to 10), both
// on spread_stream; then a coin on coin_stream gives b * t / 1000 or b * 1000 / t.
int32_t rnz_on_rngs(int32_t b, rng spread_stream, rng coin_stream);
// rnz_on_rngs(b, rng_main, rng_main).
int32_t rnz(int32_t b);

// The stream of a level's own generation: first_level_rng + ledger_no(dlev) % 110.
rng rng_for_level(const d_level *dlev);
// rn2_on_rng(x, rng_for_level(&lev->z)): the draws of level generation.
int mklev_rn2(int x, struct level *lev);

// ---- Seeding

// Fills seed 0 from the kernel's random source mixed with the time of day, then derives the
// stream seeds. A failing source is noted in the trouble log and leaves seed 0 cleared
// before the time is mixed in.
void seed_rng_from_entropy();
// Decodes 16 seed-text characters (0-9, A-Z, a-z, '-', '_') into seed 0 and derives the
// stream seeds. False, with nothing changed, when encoded is null or any of its first 16
// characters is outside the alphabet (a NUL included).
zd_bool seed_rng_from_base64(const char *encoded);
// Writes the 16 seed-text characters of seed 0 into out (which must hold 16 bytes); no
// terminator is written.
void get_initial_rng_seed(char *out);
// A number fixed for the whole game, derived from the seed text (0 .. 2147483646).
int32_t gameseed_long();
// Starts the display stream afresh from the main stream's seed, which play and its replay
// share when a command that takes time begins: the names and colours that command shows are
// then the same in both, whatever commands that take no time drew before it. Moves no saved
// stream.
void restart_display_rng();

