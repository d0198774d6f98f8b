#pragma once
// Temporary symbols: beams, flashes, flying objects and explosions drawn straight into the
// display buffer for a moment and redrawn from the real state at their end, with the effect
// encoders for beams and engulfing and the sparkle of a resisted attack. The map memory is
// never touched.

#include <cstdint>
#include <vector>

#include "gamestate.h"

// Styles of a temporary symbol.
inline constexpr int DISP_BEAM = -1;    // every square in sight drawn and kept until the end
inline constexpr int DISP_FLASH = -2;   // one moving symbol, drawn only in sight
inline constexpr int DISP_ALWAYS = -3;  // one moving symbol, recorded even out of sight
inline constexpr int DISP_OBJECT = -4;  // one moving object in flight

struct tmp_sym {
    // Squares drawn on: every one of a beam, the current one otherwise. It grows as needed,
    // so a long bouncing ray restores every square it drew.
    std::vector<coord> saved;
    int style;
    int sym;    // an object in flight: its type + 1; otherwise the effect value drawn
    int extra;  // an object in flight: its species + 1; otherwise 0
    tmp_sym *prev, *next;
};

// A new symbol of a style other than DISP_OBJECT (which is fatal) drawing effect sym.
tmp_sym *tmpsym_init(int style, int sym);
// A new DISP_OBJECT symbol for the object in flight.
tmp_sym *tmpsym_initobj(const obj *otmp);
// The effect drawn at later positions; fatal for DISP_OBJECT.
void tmpsym_change(tmp_sym *tsym, int sym);
// Draws at (x, y) and flushes, as the style says.
void tmpsym_at(tmp_sym *tsym, int x, int y);
// Redraws every recorded square from the real state and frees the symbol; no flush.
void tmpsym_end(tmp_sym *tsym);
// Frees every live symbol without redrawing; for freeing all game data.
void tmpsym_freeall();

// The effect value of a beam of type 0..7 going in direction (dx, dy).
int32_t zapdir_to_effect(int dx, int dy, int beam_type);
// The effect value of the border square at position 0..7 around a hero engulfed by species.
int32_t swallow_to_effect(int species, int position);
// The sparkle of a resisted attack at (x, y), with the option sparkle on.
void shieldeff(int x, int y);
