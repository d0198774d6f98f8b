#pragma once
// Saving and restoring the game state: the snapshot's section order, the level record, the
// object, monster and fruit chains, the countdown encoding, the identifier mapping of bones,
// and freeing all game data. The records inside a snapshot that other subsystems own are
// written and read by the functions declared at the end, which each owner defines.

#include <cstdint>

#include "dungeon.h"
#include "level_types.h"
#include "memfile.h"
#include "obj_types.h"
#include "version_info.h"

struct monst;
struct trietable;

// ---- The whole game state

// Appends a whole snapshot to mf.
void savegame(memfile *mf);
// Rebuilds the game from the snapshot in mf into an engine whose game data was freed and set
// up afresh. Reads from position 0 and leaves the position as it found it; false, reading
// nothing more, when the version stamp is not this build's.
bool dorecover(memfile *mf);

// ---- Levels by ledger number

void savelev(memfile *mf, int levnum);
// Reads one level into the empty slot levels[levnum] and returns it; ghostly for bones. The
// monster steed_id (0 for none) is the hero's steed, left off the monster map. layout is that
// of the file's records, which may be an earlier one than this build writes.
struct level *getlev(memfile *mf, int levnum, bool ghostly, uint32_t steed_id,
                     record_layout layout);
// Frees one level and everything on it, and clears its slot.
void freelev(int levnum);
// Frees a level refused while it was read or checked, without looking in any list for the
// lights and timers its objects' marks name: those marks mean nothing until it is accepted.
void free_refused_level(int levnum);
// Clears those marks on every object of a game whose snapshot's read did not finish, so that
// freeing it looks for none of the lights and timers: some were never linked, and those of
// the hero's pack lie on a level freed before it.
void drop_unfinished_game_links();
// Marks a level that the game may have changed since its last snapshot. The turn boundary
// copies the record of every other level the hero is not on from that snapshot instead of
// saving it again, so each path that can change a level the hero is not on marks it first.
void mark_level_changed(int levnum);
// The lists a level record holds, each with its reader.
void save_rooms(memfile *mf, struct level *lev, int ledger);
void rest_rooms(memfile *mf, struct level *lev);
void save_traps(memfile *mf, struct level *lev, int ledger);
void rest_traps(memfile *mf, struct level *lev);
void save_damage(memfile *mf, struct level *lev, int ledger);
void rest_damage(memfile *mf, struct level *lev, bool ghostly);
void save_warned_doors(memfile *mf, const struct level *lev);
void rest_warned_doors(memfile *mf, struct level *lev, bool ghostly);

// ---- Chains

void saveobjchn(memfile *mf, obj *chain);
// Reads an object chain and appends it to the chain at *chainloc, whose objects all are on
// chain `where`; each object gets level lev (contents too) and, with table, is entered there
// by identifier. Contents are read recursively (frozen inside an ice box).
void restobjchn(memfile *mf, struct level *lev, bool ghostly, bool frozen, obj **chainloc,
                int where, trietable **table);
void savemonchn(memfile *mf, struct monst *chain, struct level *lev);
// Reads a monster chain and appends it to *chainloc; with table, their inventories' objects
// are entered there by identifier.
void restmonchn(memfile *mf, struct level *lev, bool ghostly, struct monst **chainloc,
                trietable **table);
void savefruitchn(memfile *mf);
// Replaces the fruit chain with the one read, in saved order.
void loadfruitchn(memfile *mf);
// Free a chain with everything in and on it and leave it empty.
void free_objchn(obj *&chain);
void free_monchn(struct monst *&chain);

// ---- One object

void save_obj(memfile *mf, obj *o);
// A new free object read from mf; *has_contents tells whether its contents chain follows
// and *saved_where which chain the object was saved from (checked by the chain reader).
obj *restore_obj(memfile *mf, bool *has_contents, int8_t *saved_where);

// ---- Small saved forms

void save_coords(memfile *mf, const coord *c, int n);
void restore_coords(memfile *mf, coord *c, int n);
// The same for positions that may be unset: -1 is accepted as well.
void restore_unset_coords(memfile *mf, coord *c, int n);
// A missing stairway is saved as (0, 0) and read back as missing.
void save_stairway(memfile *mf, const stairway *stairs);
void restore_stairway(memfile *mf, stairway *stairs);
// An all-zero rectangle reads back as unset.
void save_dest_area(memfile *mf, const dest_area *area);
void restore_dest_area(memfile *mf, dest_area *area);
void save_d_level(memfile *mf, const d_level *lev);
void restore_d_level(memfile *mf, d_level *lev);
// The same for a level that may be unset, (-1, -1).
void restore_optional_d_level(memfile *mf, d_level *lev);

// ---- Countdowns: rotated by rel (encoding 1) or rel2 (encoding 2) within the non-zero
// values of their width, so that a value counting down each turn saves as the same bytes.

uint8_t save_encode_8(uint8_t value, int32_t rel, int32_t rel2);
uint16_t save_encode_16(uint16_t value, int32_t rel, int32_t rel2);
uint32_t save_encode_32(uint32_t value, int32_t rel, int32_t rel2);
uint8_t save_decode_8(uint8_t value, int32_t rel, int32_t rel2);
uint16_t save_decode_16(uint16_t value, int32_t rel, int32_t rel2);
uint32_t save_decode_32(uint32_t value, int32_t rel, int32_t rel2);

// ---- Identifier mapping while bones are loaded: old identifier to new

void add_id_mapping(uint32_t gid, uint32_t nid);
// True with the newest new identifier recorded for gid.
bool lookup_id_mapping(uint32_t gid, uint32_t *nidp);
void clear_id_mapping();

// ---- Game data

// Uses up every inventory object still marked in use, reporting each unless quietly.
void inven_inuse(bool quietly);
// A bones level did not match: tells the player and ends the game as trickery.
[[noreturn]] void trickery(const char *reason);

// ---- Reading outside input: every failed check is a damaged game record

// Ends the game call through the damaged-record panic, naming the field and the value read.
[[noreturn]] void damaged_record(const char *what, int64_t value);
// Reads a signed 32-bit value and requires lo <= value <= hi.
int32_t mread32_in(memfile *mf, int32_t lo, int32_t hi, const char *what);
// Reads a signed 8-bit value and requires lo <= value <= hi.
int8_t mread8_in(memfile *mf, int lo, int hi, const char *what);
// Reads a count of records of record_bytes each; it must not exceed limit or the data left.
int32_t mread_count(memfile *mf, int32_t limit, int32_t record_bytes, const char *what);
// Reads a fixed text field of size bytes into buf and requires a terminating zero.
void mread_text(memfile *mf, char *buf, int size, const char *what);

// ---- Records owned by other subsystems, in the order a snapshot holds them. Each owner
// defines its functions; range is timer_range_level for one level's records and
// timer_range_global for the game-wide ones.

inline constexpr int timer_range_level = 0;
inline constexpr int timer_range_global = 1;

void save_mon(memfile *mf, const struct monst *mon, const struct level *lev);
// What the record says of the monster's chains: whether an inventory chain follows it and
// whether one object of it is the wielded weapon.
struct monst_marks {
    bool inventory = false;
    bool weapon = false;
};
// A new monster read from mf, with the marks that follow its record.
struct monst *restore_mon(memfile *mf, struct level *lev, monst_marks *marks);
void save_dungeon(memfile *mf);
void restore_dungeon(memfile *mf);
int save_timers(memfile *mf, struct level *lev, int range);
void restore_timers(memfile *mf, struct level *lev, int range, bool ghostly, int32_t adjust);
void relink_timers(bool ghostly, struct level *lev, trietable **table);
int save_light_sources(memfile *mf, struct level *lev, int range);
void restore_light_sources(memfile *mf, struct level *lev);
void relink_light_sources(bool ghostly, struct level *lev);
void save_worm(memfile *mf, struct level *lev);
void rest_worm(memfile *mf, struct level *lev);
void save_engravings(memfile *mf, struct level *lev);
void rest_engravings(memfile *mf, struct level *lev);
void save_regions(memfile *mf, struct level *lev);
void rest_regions(memfile *mf, struct level *lev, bool ghostly);
void save_artifacts(memfile *mf);
void restore_artifacts(memfile *mf);
void save_oracles(memfile *mf);
void restore_oracles(memfile *mf);
void savenames(memfile *mf);
void restnames(memfile *mf);
void save_waterlevel(memfile *mf);
void restore_waterlevel(memfile *mf, struct level *lev);
void save_track(memfile *mf);
void restore_track(memfile *mf);
void save_rndmonst_state(memfile *mf);
void restore_rndmonst_state(memfile *mf);
void save_history(memfile *mf);
void restore_history(memfile *mf);
// The last line of a timed action, which a later line shown once is compared with.
void save_line_to_repeat(memfile *mf);
void restore_line_to_repeat(memfile *mf);
void forget_line_to_repeat();

// What freeing a level or the game asks of the same owners.
void free_timers(struct level *lev);
void free_light_sources(struct level *lev);
void free_worm(struct level *lev);
void free_engravings(struct level *lev);
void free_regions(struct level *lev);
void free_oracles();
void freenames();
void free_waterlevel();
void free_history();
