#pragma once
// Explosions over the 3 x 3 block around a square, chains of them, burning oil, and the
// scattering of the objects of a square by a blast or a kick.

#include <cstdint>

struct obj;

// Sources of an explosion (the olet argument) that change its texts: the object classes
// scroll and wand, and these two.
inline constexpr char burning_oil_source = 19;
inline constexpr char monster_explosion_source = 20;

// Display families of an explosion (the expltype argument).
enum explosion_kind : int {
    expl_dark = 0,
    expl_noxious = 1,
    expl_muddy = 2,
    expl_wet = 3,
    expl_magical = 4,
    expl_fiery = 5,
    expl_frosty = 6,
};

// Flags of scatter.
inline constexpr unsigned scatter_may_hit_monsters = 0x2;
inline constexpr unsigned scatter_may_hit_hero = 0x4;
inline constexpr unsigned scatter_may_break = 0x8;
inline constexpr unsigned scatter_may_shatter = 0x10;

// The explosion of ray type `type` (negative: a monster's) with damage dam centred on
// (x, y): display, damage to every creature in the block, their items and the floor, shop
// damage and waking. descr names a monster's own explosion (olet 20); raylevel is the level
// of the ray that exploded, 0 for none.
void explode(int x, int y, int type, int dam, char olet, int expltype, const char *descr,
             int raylevel);
// amount explosions, each at a random spot within one square of (x, y) that is not rock or
// wall (else at (x, y) itself).
void chain_explode(int x, int y, int type, int dam, char olet, int expltype, const char *descr,
                   int raylevel, int amount);
// Burning oil splashes over (x, y) for 4..16 fire damage.
void splatter_burning_oil(int x, int y);
// Throws obj (null: every object of the square) outward from (sx, sy) with the force; the
// number of items that came to rest on another square.
int32_t scatter(int sx, int sy, int blastforce, unsigned scflags, obj *only);
