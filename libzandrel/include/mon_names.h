#pragma once
// Creature names as the hero perceives them: the formatter x_monnam and its wrappers, the
// killer's name, possessives, and the random creature names that hallucination shows. Every
// result lives in the per-turn message arena; nothing here changes the game, and the only
// draws are on the display stream.

#include "monst_types.h"

// Article kinds of x_monnam.
inline constexpr int MNAM_ART_NONE = 0;
inline constexpr int MNAM_ART_THE = 1;
inline constexpr int MNAM_ART_A = 2;
inline constexpr int MNAM_ART_YOUR = 3;  // "your " for a tame creature, else as MNAM_ART_THE

// Suppression bits of x_monnam.
inline constexpr int MNAM_NO_SOMETHING = 0x1;
inline constexpr int MNAM_NO_INVISIBLE = 0x2;
inline constexpr int MNAM_NO_HALLU = 0x4;
inline constexpr int MNAM_NO_SADDLE = 0x8;
inline constexpr int MNAM_EXACT = 0xf;

// Monster indices: 0..357 species rows, 358..519 the made-up names in table order.
inline constexpr int num_real_monnam = 358;
inline constexpr int num_bogus_monnam = 162;
inline constexpr int num_monnam_index = num_real_monnam + num_bogus_monnam;

// The creature's name; adjective (or null) goes before everything, suppress holds MNAM_NO_*
// bits, and called names a named creature as "<species> called <name>".
const char *x_monnam(const monst *mtmp, int article, const char *adjective, int suppress,
                     bool called);
const char *mon_nam(const monst *mtmp);
const char *Monnam(const monst *mtmp);
const char *a_monnam(const monst *mtmp);
const char *Amonnam(const monst *mtmp);
const char *Adjmonnam(const monst *mtmp, const char *adj);
const char *l_monnam(const monst *mtmp);
const char *noit_mon_nam(const monst *mtmp);
const char *noit_Monnam(const monst *mtmp);
const char *m_monnam(const monst *mtmp);
const char *y_monnam(const monst *mtmp);
// "<name> <verb>" conjugated for one subject; "you <verb>" for the hero's own record.
const char *m_verbs(const monst *mtmp, const char *verb);
const char *M_verbs(const monst *mtmp, const char *verb);
// A high priest seen from afar in its own sanctum hides its identity.
const char *distant_monnam(const monst *mtmp, const char *adjective, int article);
// The killer's name in a death reason, whatever the hero perceived.
const char *k_monnam(const monst *mtmp);
// The possessive of a word: "'s", "'" after a final s, "its", "your".
const char *s_suffix(const char *s);

// A random monster index that never names a personal name; display stream.
int rndmonidx();
// The name for a monster index 0..519, and whether it is a personal name.
const char *monnam_for_index(int idx);
bool monnam_is_pname(int idx);
