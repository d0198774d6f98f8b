#pragma once
// What the files of the sitting unit share.

#include "prop.h"

// The reasons for which a property counts as held intrinsically: form, role, race and outside.
inline constexpr uint32_t held_intrinsically =
    reason_bit(os_polyform) | reason_bit(os_role) | reason_bit(os_race) | reason_bit(os_outside);
static_assert(held_intrinsically == 0x7040000);

// The throne's outcome for a hero sitting on it; always takes time.
int sit_on_throne();
