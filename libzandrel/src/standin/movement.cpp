// Stand-ins for hero movement and level changes.

#include "movement.h"

#include <cstring>

#include "gamestate.h"
#include "level_types.h"
#include "save.h"
#include "terrain.h"
#include "engine_core.h"
#include "prop.h"

void initrack() {}

int doride(const zd_cmd_arg *) { return 0; }

int dotele(const zd_cmd_arg *) { return 0; }

int dountrap(const zd_cmd_arg *) { return 0; }

int dowipe(const zd_cmd_arg *) { return 0; }

// The stand-in game has no regions and no track to save.
void save_regions(memfile *, struct level *) {}

void rest_regions(memfile *, struct level *, bool) {}

void free_regions(struct level *) {}

void save_track(memfile *) {}

void restore_track(memfile *) {}

void settrack() {}

void run_regions(struct level *) {}

void tele() {}

void tele_impl(bool, bool) {}

void level_tele_impl(bool) {}

void drown() {}

void lava_effects() {}

void lookaround(u_interaction_mode) {}

void clear_travel_direction()
{
    turnstate.move.dx = turnstate.move.dy = 0;
    std::memset(turnstate.move.stepped_on, 0, sizeof turnstate.move.stepped_on);
}

trap *maketrap(struct level *lev, int x, int y, int typ, enum rng)
{
    trap *ttmp = t_at(lev, x, y);
    if (ttmp && (ttmp->ttyp == 15 || ttmp->ttyp == magic_portal_trap))
        return nullptr;
    if (!ttmp) {
        ttmp = new trap{};
        ttmp->tx = xchar(x);
        ttmp->ty = xchar(y);
        ttmp->ntrap = lev->lev_traps;
        lev->lev_traps = ttmp;
    }
    ttmp->ttyp = uint16_t(typ);
    return ttmp;
}

trap *t_at(struct level *lev, int x, int y)
{
    for (trap *t = lev->lev_traps; t; t = t->ntrap)
        if (t->tx == x && t->ty == y)
            return t;
    return nullptr;
}

void deltrap(struct level *lev, trap *ttmp)
{
    for (trap **p = &lev->lev_traps; *p; p = &(*p)->ntrap)
        if (*p == ttmp) {
            *p = ttmp->ntrap;
            delete ttmp;
            return;
        }
}

bool invocation_pos(const d_level *dlev, xchar x, xchar y)
{
    return Invocation_lev(dlev) && x == gamestate.inv_pos.x && y == gamestate.inv_pos.y;
}

// The object stays where it was put.
void rloco(obj *) {}

// No region exists until timed map regions land.
int32_t visible_region_effect_at(struct level *, int, int) { return 0; }

void revive_mon(void *, int32_t) {}

void rloc(monst *, bool) {}

void dotrap(trap *, int) {}

int float_down(unsigned reasons)
{
    u.uintrinsic[LEVITATION] &= ~reasons;
    return 1;
}

void heal_legs(int mask)
{
    if (mask & 256)
        u.uintrinsic[LWOUNDED_LEGS] = 0;
    if (mask & 512)
        u.uintrinsic[RWOUNDED_LEGS] = 0;
}

void instapetrify(const char *killer) { done(9, killer); }

void dismount_steed(int) { u.usteed = nullptr; }
