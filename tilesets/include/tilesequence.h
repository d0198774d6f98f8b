#pragma once
// Tile numbers, tile names and substitution masks: the contract between tilesets and the
// programs that draw them. Names and numbers derive from the drawing tables, so they change
// only when those tables change.

#include <cstdint>

// The first tile of each range; also the offsets that restrict the lookups to one range.
constexpr int tileseq_bg_off = 0;
constexpr int tileseq_genbranding_off = 46;
constexpr int tileseq_trap_off = 50;
constexpr int tileseq_obj_off = 74;
constexpr int tileseq_invis_off = 510;
constexpr int tileseq_mon_off = 511;
constexpr int tileseq_monbranding_off = 924;
constexpr int tileseq_warning_off = 928;
constexpr int tileseq_explode_off = 934;
constexpr int tileseq_zap_off = 997;
constexpr int tileseq_swallow_off = 1029;
constexpr int tileseq_effect_off = 1037;
constexpr int tileseq_count = 1046; // base tiles are 0 .. tileseq_count - 1
// Numbers from here up stand for unknown names that only the compiler keeps.
constexpr int tileseq_unknown_off = 1047;
// A monster branding b (4..7) is tile tileseq_monbranding_base + b.
constexpr int tileseq_monbranding_base = tileseq_monbranding_off - 4;
constexpr int tileseq_search_all = -1;

constexpr uint64_t sub_mask_all_monster = 0x3FFFFFFFFFull; // all 38 substitutions
constexpr uint64_t sub_mask_other = 0x7FFC7FFFull; // no object form, gender or race variants
constexpr int sub_lit = 13;
constexpr int sub_unlit = 14;

// The name of a base tile, null outside 0..1045. Aborts with a message when the name does not
// look up to the same number again (the drawing tables would then hold ambiguous names). The
// text stays valid for the program's life.
const char *name_from_tileno(int tileno);

// The tile number of a name without "sub " prefixes, -1 when unknown. offset -1 searches every
// range, a range's first number only that range.
int tileno_from_name(const char *name, int offset);

// The tile number of an engine symbol name; type names the explosion or zap kind (else null).
int tileno_from_api_name(const char *name, const char *type, int offset);

// Offset -1 or 511 searches the unique species names, then -1 or 74 the unique object names.
int tileno_from_obj_mon_name(const char *name, int offset);

// Reads the leading "sub NAME " prefixes of *name, returns their mask and advances *name past
// them; an unknown substitution name stops the reading at its "sub ".
uint64_t substitution_from_name(const char **name);

// The prefix text of a mask ("sub lit sub human "), "" for 0; overwritten by the next call.
const char *name_from_substitution(uint64_t mask);

// The substitutions that make sense for a tile.
uint64_t sensible_substitutions(int tileno);

// 1 when the mask sets two or more bits of one exclusive group, else 0.
int mutually_exclusive_substitutions(uint64_t mask);

// The default text cell of a base tile from the drawing tables; all bits set when it has none.
uint32_t cchar_from_tileno(int tileno);
