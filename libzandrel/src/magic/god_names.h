#pragma once
// The names and titles of the gods: the hero's pantheon by alignment, an altar's god, and the
// random names a hallucinating hero hears. The pantheon itself lives in the role record.

#include <cstdint>

// The god of the hero's pantheon, or a random god name while the hero hallucinates (drawn on
// the display stream only, so no game stream moves).
const char *halu_gname(int8_t alignment);
// "goddess" when the pantheon's god of that alignment is female, else "god".
const char *align_gtitle(int8_t alignment);
// The alignment of an altar's god, from the low three bits of its square's flags, and the
// inverse: the bits that give an alignment.
inline constexpr unsigned altar_god_bits = 7;
int8_t altar_alignment(unsigned flags);
unsigned altar_mask(int8_t alignment);
// The marks of a temple's altar and of the sanctum's beside the god in the square's flags.
inline constexpr unsigned altar_shrine_bit = 8, altar_sanctum_bit = 16;
// The god of the altar on (x, y) of the current level; null when the square is no altar.
const char *a_gname_at(int x, int y);
// The god of the altar the hero stands on; null when there is none.
const char *a_gname();
// The hero's own god.
const char *u_gname();
