#pragma once
// The game-wide records of the one game the engine runs: the saved world (`gamestate`), the
// saved switches (`flags`), what lives only inside one turn (`turnstate`) and the process
// state outside the saved game (`program_state`), with the other game-wide globals that are
// reset with them. Every global of that kind is declared here and nowhere else.

#include <cstdint>

#include "dungeon.h"
#include "flag.h"
#include "level_types.h"
#include "memfile.h"
#include "monst_types.h"
#include "obj_types.h"
#include "permonst.h"
#include "objclass.h"
#include "xmalloc.h"
#include "you.h"
#include "zandrel_types.h"

// ---- gamestate: the saved world record

struct youaux {
    int32_t unused;  // saved, never read
};

struct fruit {
    char fname[32];
    int32_t fid;
    fruit *nextf;
};

struct fruit_state {
    char curname[32];
    int32_t current;
    fruit *chain;
};

struct unique_id_state {
    int32_t branch;  // the next branch identifier
};

struct game_state {
    dungeon dungeons[max_dungeons];
    s_level *sp_levchn;
    dgn_topology topology;
    char castle_tune[6];
    coord inv_pos;
    you us[1];  // the hero record: only element 0
    youaux us_aux[1];
    fruit_state fruits;
    unique_id_state unique_ids;
};

// ---- turnstate: what lives inside one turn, back at its defaults at every turn boundary

enum helpless_reason : int {
    hr_asleep = 0,
    hr_fainted = 1,
    hr_paralyzed = 2,
    hr_afraid = 3,
    hr_moving = 4,
    hr_mimicking = 5,
    hr_busy = 6,
    hr_engraving = 7,
    hr_praying = 8,
    num_helpless_reasons = 9,
};

enum helpless_mask : int {
    hm_asleep = 1 << hr_asleep,
    hm_fainted = 1 << hr_fainted,
    hm_paralyzed = 1 << hr_paralyzed,
    hm_afraid = 1 << hr_afraid,
    hm_moving = 1 << hr_moving,
    hm_mimicking = 1 << hr_mimicking,
    hm_busy = 1 << hr_busy,
    hm_engraving = 1 << hr_engraving,
    hm_praying = 1 << hr_praying,
    hm_unconscious = hm_asleep | hm_fainted,
    hm_all = 511,
};

// Objects tracked within one turn.
enum turn_tracked_slots : int {
    ttos_wand = 0,
    num_turn_tracked = 1,
};

struct prayer_info {
    aligntyp align;
    int32_t trouble;  // pray_trouble
    int32_t type;     // pray_type
};

struct move_info {
    schar dx, dy;
    boolean stepped_on[map_cols][map_rows];
};

struct deferred_goto_info {
    d_level dlevel;  // (-1, -1) while none is scheduled
    uint8_t flags;
    char pre_msg[256];
    char post_msg[256];
};

struct turn_state {
    obj *tracked[num_turn_tracked];
    xmalloc_block *message_chain;  // the per-turn message arena
    boolean continue_message;
    boolean force_more_pending_until_done;
    boolean vision_full_recalc;
    boolean delay_flushing;
    boolean generating_bones;
    boolean generating_dump;
    monst *migrating_pets;
    obj *migrating_objs;
    obj *floating_objects;
    uint32_t helpless_timers[num_helpless_reasons];
    char helpless_causes[num_helpless_reasons][256];
    char helpless_endmsgs[num_helpless_reasons][256];
    prayer_info pray;
    schar intended_dx, intended_dy;
    move_info move;
    deferred_goto_info goto_info;
};

// The values every turn boundary restores; they differ from all-zero in exactly three places.
extern const turn_state default_turnstate;

// ---- program_state: the process state outside the saved game

struct sinfo {
    int32_t game_running;
    int32_t gameover;
    int32_t stopprint;
    int32_t panicking;
    int32_t exiting;
    int32_t in_impossible;
    int32_t in_paniclog;
    zd_followmode followmode;
    boolean suppress_screen_updates;
    boolean restoring_binary_save;
    boolean in_zero_time_command;
    // The game log's bookkeeping, kept by the game log code.
    int32_t logfile;  // -1 when none is open
    memfile binary_save;
    boolean binary_save_allocated;
    int32_t expected_recovery_count;
    int32_t last_save_backup_location_location;
    int32_t save_backup_location;
    int32_t binary_save_location;
    int32_t gamestate_location;
    int32_t end_of_gamestate_location;
    int32_t emergency_recover_location;
    boolean input_was_just_replayed;
    boolean ok_to_diff;
    // Set while a game loaded in play mode replays the input recorded after its snapshot:
    // an unfinished action, whose lines the player saw before leaving.
    boolean catching_up;
};

// ---- Other per-game records reset with these

struct mvitals_entry {
    uint8_t born;
    uint8_t died;    // stops at 255
    uint8_t mvflags; // mvitals_flags
};

enum mvitals_flags : uint8_t {
    MV_EXTINCT = 0x1,
    MV_GENOCIDED = 0x2,
    MV_KNOWS_EGG = 0x8,
    MV_NOCORPSE = 0x10,
};

inline constexpr int max_spells = 52;

struct spell {
    int16_t sp_id;  // spellbook type; 0 empty; negative: a supernatural ability
    schar sp_lev;
    int32_t sp_know;  // turns of memory left
};

struct histevent;
struct artifact;

// ---- The globals

extern game_state gamestate;
extern flag flags;
extern turn_state turnstate;
extern sinfo program_state;
extern uint32_t moves;  // the turn counter, 1 at the start of a game

// Runs what is no part of the game as a command that takes no game time: nothing is recorded
// and whatever is drawn at random comes from the display stream.
class zero_time_scope {
public:
    zero_time_scope() : saved_(program_state.in_zero_time_command)
    {
        program_state.in_zero_time_command = true;
    }
    ~zero_time_scope() { program_state.in_zero_time_command = saved_; }
    zero_time_scope(const zero_time_scope &) = delete;
    zero_time_scope &operator=(const zero_time_scope &) = delete;

private:
    boolean saved_;
};

// The hero record: there is no other than element 0 of gamestate.us.
inline you &u = gamestate.us[0];
extern monst youmonst;

extern level *levels[max_ledgers];  // indexed by ledger number
// The hero's current level. The variable hides the record's name, so from here on the
// record type is spelled `struct level`.
extern level *level;
extern obj *invent;
extern obj zeroobj;  // stays all zero: the template of new objects
extern const monst zeromonst;  // all zero, of no species: the neutral target of damage values
extern mvitals_entry mvitals[num_species];
extern spell spl_book[max_spells + 1];
extern int16_t disco[num_object_types];
extern histevent *histevents;
extern uint32_t histcount;
extern monst *migrating_mons;
extern artifact *artilist;
extern char **viz_array;
extern boolean stoned;
extern boolean in_mklev;
extern boolean in_steed_dismounting;
extern coord bhitpos;
extern uint32_t timer_id;

// Process-wide, outside any game: the client's callbacks, the six path prefixes (each owned,
// null for none) and the results of list-returning interface calls, freed at the start of
// the next such call, by zd_exit_game and by zd_lib_exit.
extern zd_window_procs windowprocs;
extern char *fqn_prefix[PREFIX_COUNT];
extern xmalloc_block *api_blocklist;

// ---- Resets

// Copies default_turnstate into turnstate.
void init_turnstate();
// Throws away what a turn holds (migrating pets and objects, floating objects, the message
// arena) without checking it; for a game being freed.
void abort_turnstate();
// Brings every game-wide record to its start-of-game values; with including_program_state
// also the process state (keeping the follow mode) and the message history.
void init_data(bool including_program_state);
