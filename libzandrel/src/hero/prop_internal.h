#pragma once
// Helpers that the property, vision and display units share: a creature's form and level,
// and the disguise kinds and species sense bits they read.

#include <cstdint>

#include "gamestate.h"

// Disguise kinds of monst::m_ap_type.
inline constexpr uint8_t M_AP_NOTHING = 0;
inline constexpr uint8_t M_AP_FURNITURE = 1;
inline constexpr uint8_t M_AP_OBJECT = 2;
inline constexpr uint8_t M_AP_MONSTER = 3;

// The creature's current species; the hero's number stands in while its record has none.
const permonst *creature_form(const monst *mon);
// The identifier of the level the creature is on; null for a monster on no level.
const d_level *creature_level_id(const monst *mon);

// Door states in rm::flags of a DOOR square.
inline constexpr unsigned door_broken = 0x01;
inline constexpr unsigned door_open = 0x02;
inline constexpr unsigned door_closed = 0x04;
inline constexpr unsigned door_locked = 0x08;
inline constexpr unsigned door_trapped = 0x10;

// you::utraptype of a hero held in a pit.
inline constexpr uint32_t utt_pit = 1;
