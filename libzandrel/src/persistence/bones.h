#pragma once
// Bones levels: which levels may leave or receive one, their identifiers, writing a bones
// file, and loading one in place of making a new level.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "dungeon.h"
#include "gamestate.h"
#include "version_info.h"

struct level;
struct memfile;
struct monst;
struct obj;

// Room for the longest identifier ("Q" + file code + "." + letter + "." + mode + digit).
inline constexpr size_t bones_id_size = 13;
// The maximum hit points by which the level reader marks a monster of a species that may not
// be born again; loading removes it.
inline constexpr int defunct_monster_hp = -100;

// True when the level may neither leave nor receive bones.
bool no_bones_level(const d_level *lev);
// Fills buf (bones_id_size bytes) with the level's bones identifier and returns it.
char *make_bones_id(char *buf, const d_level *lev);
// Whether a death on lev may leave bones; draws on the main stream.
bool can_make_bones(struct level *lev);
// Whether a bones file of this identifier may be written: none exists, or debug mode
// replaced it.
bool bones_slot_free(const char *id);
// Writes the current level as the bones file id; a file that cannot be written whole is
// discarded.
void write_bones_file(const char *id);
// The fruit whose identifier was negated for the save gets it back: its name is needed.
void keep_fruit(int32_t fid);
// Sanitises a chain and all contents before saving bones, or after loading them (restore).
void resetobjs(obj *chain, bool restore);
// 1 when a bones level for lev was loaded into its ledger slot, 0 otherwise.
int getbones(const d_level *lev);

// What reading a bones level moves on in the game it joins: the identifier counter, the born
// counts, the fruit chain and the random streams. Noted before the read; when the read does
// not finish, in a layout on trial or at all, give_back frees what it read and puts back what
// was noted, so that the game goes on as if the read had not been.
class bones_read_start {
public:
    bones_read_start();
    // Frees levels[ledger] as far as it was read, looking up no link the read had not made
    // yet, and forgets the identifier mapping.
    void give_back(int ledger) const;

private:
    uint32_t ident_;
    std::vector<mvitals_entry> vitals_;
    size_t fruits_;  // fruits are only ever added at the chain's end
    std::vector<unsigned char> streams_;
};

// Reads the level of a bones file, at mf's position, into the empty slot levels[ledger] in the
// first of layouts that reads it whole, and returns it; a failed trial gives back to start.
struct level *get_bones_level(memfile *mf, int ledger, std::span<const record_layout> layouts,
                              const bones_read_start &start);

// The fruit chain of a bones file while its level is read; its slime molds take this game's
// identifier for the fruit of the same name.
void load_bones_fruits(memfile *mf);
void forget_bones_fruits();
