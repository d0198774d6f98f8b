// The words for the ground of a square and what is above it, whether the hero can reach the
// floor, and whether a hand is free.

#include "engrave.h"

#include "dungeon.h"
#include "encumbrance.h"
#include "gamestate.h"
#include "level.h"
#include "move.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"
#include "terrain.h"
#include "terrain_query.h"
#include "u_init_kits.h"
#include "wield.h"
#include "worn.h"
#include "you.h"

namespace {

bool walls_or_doors(int typ) { return (typ >= VWALL && typ <= DBWALL) || typ == SDOOR || typ == DOOR; }

// Room floor and every furniture code the word lists do not name first.
bool room_like(int typ) { return typ >= ROOM; }

// "floor"/"ceiling" under a roof, otherwise the open word; the Plane of Earth has no rooms.
const char *roofed_word(int typ, const char *roofed, const char *open)
{
    if (room_like(typ) && !on_earth_level())
        return roofed;
    return walls_or_doors(typ) ? roofed : open;
}

}  // namespace

const char *surface(int x, int y)
{
    if (x == u.ux && y == u.uy && u.uswallow && u.ustuck &&
        (u.ustuck->data->mflags1 & FlAnimal))
        return "maw";
    const int typ = level->locations[x][y].typ;
    if ((typ == AIR || typ == CLOUD) && on_air_level())
        return "air";
    if (is_damp_terrain(level, x, y))
        return u.uinwater && !on_water_level() ? "bottom" : "water";
    if (is_ice(level, x, y))
        return "ice";
    if (is_lava(level, x, y))
        return "lava";
    switch (typ) {
    case DRAWBRIDGE_DOWN: return "bridge";
    case ALTAR: return "altar";
    case GRAVE: return "headstone";
    case FOUNTAIN: return "fountain";
    default: return roofed_word(typ, "floor", "ground");
    }
}

const char *ceiling(int x, int y)
{
    if (*in_rooms(level, xchar(x), xchar(y), RTYPE_VAULT))
        return "vault's ceiling";
    if (*in_rooms(level, xchar(x), xchar(y), RTYPE_TEMPLE))
        return "temple's ceiling";
    if (*in_rooms(level, xchar(x), xchar(y), RTYPE_SHOP))
        return "shop's ceiling";
    const int typ = level->locations[x][y].typ;
    if (typ == AIR || typ == CLOUD)
        return "sky";
    if (u.uinwater)
        return "water's surface";
    return roofed_word(typ, "ceiling", "rock above");
}

bool can_reach_floor()
{
    if (u.uswallow)
        return false;
    if (u.usteed && u.weapon_skills[P_RIDING].skill < P_BASIC)
        return false;
    if (!u_have_property(LEVITATION, any_reason, false))
        return true;
    return on_air_level() || on_water_level();
}

bool freehand()
{
    obj *wep = which_armor(&youmonst, os_wep);
    if (!wep || !welded(wep))
        return true;
    if (objects[wep->otyp].oc_big && hero_form()->msize <= MzLarge)
        return false;
    const obj *shield = which_armor(&youmonst, os_arms);
    return !shield || !shield->cursed;
}
