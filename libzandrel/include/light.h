#pragma once
// Mobile light sources: burning objects and luminous creatures, kept on the list of the level
// they are on, which mark the squares they light into each new vision array. Saving and
// freeing the lists are declared in save.h.

#include <cstdint>

#include "gamestate.h"

inline constexpr int LS_OBJECT = 0;
inline constexpr int LS_MONSTER = 1;

// Flags of a source.
inline constexpr int16_t LSF_SHOW = 0x1;        // lights squares in this recalculation
inline constexpr int16_t LSF_NEEDS_FIXUP = 0x2;  // id holds a saved o_id / m_id

inline constexpr int min_light_range = 1;
inline constexpr int max_light_range = 15;

struct light_source {
    light_source *next;
    xchar x, y;  // last known position
    int16_t range;
    int16_t flags;
    int16_t type;  // LS_OBJECT or LS_MONSTER
    void *id;      // the object or monster; with LSF_NEEDS_FIXUP the saved identity
};
using ls_t = light_source;

// Adds a source at the front of lev's list; a range outside 1..15 is reported and refused.
void new_light_source(struct level *lev, xchar x, xchar y, int range, int type, void *id);
// Removes the first source of that type for the object or creature (or its saved identity).
void del_light_source(struct level *lev, int type, void *id);
bool any_light_source();
// Whether a source of the current level is the monster itself or an object in its inventory:
// where the monster goes, that light goes.
bool monster_sheds_light(const monst *mon);

// The radius an object gives, 1..15; whether it burns with light now.
int obj_light_range(const obj *otmp);
bool obj_is_burning(const obj *otmp);
inline bool obj_sheds_light(const obj *otmp) { return obj_is_burning(otmp); }

void obj_move_light_source(obj *src, obj *dest);
void obj_split_light_source(obj *src, obj *dest);
void obj_merge_light_sources(obj *src, obj *dest);
// Puts out the first burning object source at (x, y) of the current level.
void snuff_light_source(int x, int y);
// Moves the object's sources (obj_id != 0), or every global source, to newlev.
void transfer_lights(struct level *oldlev, struct level *newlev, uint32_t obj_id);
// Finds where the current level's sources are and which of them shine: only the strongest one
// found first on the hero's square counts there.
void choose_shining_sources();
// Adds TEMP_LIT to the squares of cs_rows that the current level's sources light.
void do_light_sources(char **cs_rows);

// The creature with that m_id on lev's list (flags 0x1; the dead skipped), migrating (0x2) or
// among the pets following the hero (0x4), searched in that order; 0 is the hero. Null if none.
monst *find_mid(struct level *lev, uint32_t id, unsigned flags);

// Command handler of the debug listing "lightsources"; takes no time.
int wiz_light_sources(const zd_cmd_arg *arg);
