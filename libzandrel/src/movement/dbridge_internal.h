#pragma once
// The creatures on a moving drawbridge's two squares, shared by the drawbridge moves and
// the rules of what happens to each creature.

#include "messagechannel.h"

struct monst;
struct permonst;

// A creature on a drawbridge square; edata null when the entry is empty. The hero is
// &youmonst.
struct entity {
    monst *emon = nullptr;
    const permonst *edata = nullptr;
    int ex = 0, ey = 0;
};

// The two squares of the bridge and their occupants: [0] the span, [1] the portcullis.
struct bridge_occupants {
    entity e[2];
    int span_x, span_y, wall_x, wall_y;
};

// Reads the creature at (x, y) into etmp.
void set_entity(int x, int y, entity &etmp);
// Occupants of both squares of the bridge whose span is (x, y) and wall (wx, wy).
bridge_occupants read_occupants(int x, int y, int wx, int wy);
// What the bridge's move does to one occupant; nothing for an empty entry.
void do_entity(bridge_occupants &occ, entity &etmp);
// Whether the hero sees the entity (always for the hero).
bool e_inview(const entity &etmp);
// "You"/the monster's name and, unless verb is empty, the verb in the matching form.
const char *E_phrase(const entity &etmp, const char *verb);
// The entity passes through walls or is a ghost or shade.
bool automiss(const entity &etmp);
// Whether the falling bridge misses it (chunks: pieces of a destroyed bridge).
bool e_missed(const entity &etmp, bool chunks);
// The entity dies by how with killer; dest bit 1 tells, bit 2 leaves nothing behind.
void e_died(bridge_occupants &occ, entity &etmp, int dest, int how, const char *killer);
// Message channels for a hit and a miss of the entity.
msg_channel hit_channel(const entity &etmp);
msg_channel miss_channel(const entity &etmp);

// Death kinds that a drawbridge deals.
inline constexpr int death_drowning = 4, death_burning = 6, death_crushing = 8;
