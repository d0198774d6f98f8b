#pragma once
// Prayer: the "pray" command, the god's answer decided when the prayer begins and carried out
// when its three helpless turns end, a pleased god's help and boons, holy water at the altar
// and the voice of a god. The hero's troubles are found and cured by prayer_trouble.

#include <cstdint>

#include "messagechannel.h"
#include "you.h"
#include "zandrel_types.h"

// The god's answer, kept in turnstate.pray.type.
enum pray_type : int32_t {
    pty_invalid = 0,
    pty_too_soon = 1,
    pty_anger = 2,
    pty_conversion = 3,
    pty_favour = 4,
    pty_smite_undead = 5,
};

// The "pray" command; 1 when the hero prayed.
int dopray(const zd_cmd_arg *arg);
// Decides the answer into turnstate.pray. Praying, it tells the start and is false only when
// a demon form refuses; otherwise it is silent and tells whether praying now would be safe.
bool can_pray(bool praying);
// The answer of a god who is not angry.
void pleased(aligntyp g_align);
// Carries out the answer when the prayer's helplessness ends, and clears turnstate.pray.
void prayer_done();
// Blesses (or curses) the potions of water on the hero's square; whether any changed.
bool water_prayer(bool bless_water);
// "The voice of <god> <booms>: <"words">"; words may be null.
void godvoice(msg_channel msgc, aligntyp g_align, const char *words);

// The hero's alignment record with what the carried items add; recomputed at every use.
int32_t alignment_standing();
// uluck + moreluck.
int hero_luck();
// Whether the hero stands on an altar, not engulfed.
bool on_altar_unswallowed();
