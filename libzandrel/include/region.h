#pragma once
// Timed map regions: areas of one level made of rectangles that live for some turns and act
// on the creatures inside them through a small table of callbacks. The poison gas cloud is
// the one kind the game makes. Saving and restoring are declared in save.h.

#include <cstdint>

#include "dungeon.h"
#include "rect.h"

struct level;
struct monst;

inline constexpr int8_t PF_HERO_INSIDE = 0x01;
inline constexpr int8_t PF_NOT_BY_HERO = 0x02;

// Indices into the callback table; -1 means no callback.
inline constexpr int16_t no_region_callback = -1;
inline constexpr int16_t inside_gas_cloud_callback = 0;
inline constexpr int16_t expire_gas_cloud_callback = 1;
inline constexpr int region_callback_count = 2;

// The display effect of a gas cloud: 1 + (E_MISC << 16 | 8).
inline constexpr int32_t gas_cloud_effect = 0x30009;

struct region {
    struct level *lev;
    zdrect *rects;  // owned
    zdrect bounding_box;
    int16_t nrects;
    bool attach_2_u;
    uint32_t attach_2_m;
    char *enter_msg;  // owned; null for none
    char *leave_msg;  // owned; null for none
    int16_t ttl;      // negative: never ages
    int16_t expire_f, can_enter_f, enter_f, can_leave_f, leave_f, inside_f;
    int8_t player_flags;
    uint32_t *monsters;  // owned identifiers
    int16_t n_monst, max_monst;
    bool visible;
    int32_t effect_id;
    int32_t arg;  // the callbacks' argument; a gas cloud's damage
};

// A new region of the rectangles: no callbacks, ttl -1, not the hero's doing.
region *create_region(const zdrect *rects, int nrect);
void add_rect_to_reg(region *reg, const zdrect *rect);
bool inside_rect(const zdrect *rect, int x, int y);
bool inside_region(const region *reg, int x, int y);
// Links the region into lev: blocks sight under it and lists the creatures inside.
void add_region(struct level *lev, region *reg);
// Unlinks the region from its level and frees it; nothing when it is not linked.
void remove_region(region *reg);
void free_region(region *reg);

void add_mon_to_reg(region *reg, const monst *mon);
void remove_mon_from_reg(region *reg, const monst *mon);
bool mon_in_region(const region *reg, const monst *mon);

// The per-turn step of the hero's level: expiry, ageing and inside effects.
void run_regions(struct level *lev);
// Whether the hero (or mon) may move to (x, y); carries out leaving and entering.
bool in_out_region(struct level *lev, xchar x, xchar y);
bool m_in_out_region(monst *mon, xchar x, xchar y);
// Resynchronise membership after a teleport, without messages or callbacks.
void update_player_regions(struct level *lev);
void update_monster_region(monst *mon);

// Whether a region of lev covers the square: every region blocks sight from the moment it is
// linked until it is removed.
bool region_covers(const struct level *lev, int x, int y);
// The first visible, unexpired region covering the square, or null.
region *visible_region_at(struct level *lev, xchar x, xchar y);
// The effect value a display cell shows for the square; 0 when no visible region covers it.
int32_t visible_region_effect_at(struct level *lev, int x, int y);

// A poison gas cloud shaped as a diamond of the radius, living 4 to 6 turns (main stream).
region *create_gas_cloud(struct level *lev, xchar x, xchar y, int radius, int damage);
