// Breaking a wand: the confirmation and what stops the hero, then the release of the charges
// as an explosion, or as the wand's effect on the nine squares around the hero. The effects
// themselves belong to zapping, explosions, digging and monster creation.

#include "breakwand.h"

#include <cstdio>
#include <iterator>

#include "attrib.h"
#include "body_part.h"
#include "botl.h"
#include "dig.h"
#include "dungeon.h"
#include "explode.h"
#include "gamestate.h"
#include "hole.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "makemon.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "monst_types.h"
#include "move.h"
#include "o_init.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "pickup.h"
#include "prompts.h"
#include "read.h"
#include "rng.h"
#include "shk.h"
#include "terrain.h"
#include "trap.h"
#include "turnloop.h"
#include "worn.h"
#include "you.h"
#include "zap.h"
#include "zap_internal.h"

namespace {

// Explosion kinds (how the blast is drawn).
constexpr int magical_blast = 4, fiery_blast = 5, frosty_blast = 6;
// The explosion type of magic missiles.
constexpr int magic_missile_blast = 0;
// The shortest Strength that snaps a wand.
constexpr int strength_to_break = 10;

const char nothing_else_happens[] = "But nothing else happens...";

// The release of a wand's charges: an explosion, the wand's effect on the area (with or
// without the objects lying there), or nothing.
enum class release { nothing, explosion, area, area_and_objects };

struct broken_wand {
    obj *wand;
    int charges;
    int damage;  // the area effect's base damage
};

// Asks, and checks that the hero can break it; false when nothing happens.
bool hero_breaks_it(obj *wand)
{
    char question[256];
    const char *name = safe_qbuf("Are you really sure you want to break ?", 0, yname(wand),
                                 ysimple_name(wand), "the wand");
    snprintf(question, sizeof question, "Are you really sure you want to break %s?", name);
    if (yn_function(question, ynchars, 'n') == 'n')
        return false;
    if (youmonst.data->mflags1 & FlNoHands) {
        pline(msgc_cancelled, "You can't break %s without hands!", yname(wand));
        return false;
    }
    if (acurr(A_STR) < strength_to_break || wand->oartifact) {
        pline(msgc_cancelled, "You don't have the strength to break %s!", yname(wand));
        return false;
    }
    pline(msgc_occstart, "Raising %s high above your %s, you break it in two!", yname(wand),
          body_part(PART_HEAD));
    return true;
}

release release_of(int otyp)
{
    switch (otyp) {
    case WAN_SECRET_DOOR_DETECTION: case WAN_ENLIGHTENMENT: case WAN_WISHING:
    case WAN_NOTHING: case WAN_OPENING: case WAN_LOCKING: case WAN_PROBING:
        return release::nothing;
    case WAN_MAGIC_MISSILE: case WAN_FIRE: case WAN_COLD: case WAN_DEATH: case WAN_LIGHTNING:
        return release::explosion;
    case WAN_STRIKING: case WAN_UNDEAD_TURNING: case WAN_POLYMORPH: case WAN_CANCELLATION:
    case WAN_TELEPORTATION:
        return release::area_and_objects;
    default:
        return release::area;
    }
}

// The ray wands blow up in the hero's hands.
void explode_charges(const broken_wand &b)
{
    const int otyp = b.wand->otyp;
    const int per_charge = otyp == WAN_MAGIC_MISSILE                ? 4
                           : otyp == WAN_FIRE || otyp == WAN_COLD ? 8
                                                                   : 16;
    const int kind = otyp == WAN_FIRE ? fiery_blast : otyp == WAN_COLD ? frosty_blast
                                                                       : magical_blast;
    explode(u.ux, u.uy, otyp - WAN_MAGIC_MISSILE, per_charge * b.charges, OCLASS_WAND, kind,
            nullptr, 0);
    discover_object(otyp, true, true, false);
}

bool wand_still_exists(const broken_wand &b) { return turnstate.tracked[ttos_wand] == b.wand; }

// A digging wand opens a hole or pit at (x, y); whether that damaged a shop.
bool dig_square(const broken_wand &b, int x, int y)
{
    if (!dig_check(nullptr, msgc_mute, x, y))
        return false;
    bool shop_damage = false;
    const int typ = level->locations[x][y].typ;
    if (typ != STONE && (is_wall_terrain(typ) || typ == DOOR)) {
        watch_warn(nullptr, x, y, true);
        shop_damage = *in_rooms(level, xchar(x), xchar(y), RTYPE_SHOP) != 0;
    }
    const bool hole = rn2(b.charges) > 2 && can_dig_down(level);
    digactualhole(x, y, nullptr, hole ? HOLE : PIT);
    return shop_damage;
}

void hit_hero(const broken_wand &b, int x, int y)
{
    if (b.wand->otyp == WAN_TELEPORTATION && level->objects[x][y]) {
        bhitpile(b.wand, bhito, x, y);
        bot();
    }
    if (!wand_still_exists(b))
        return;
    if (const int damage = zapyourself(b.wand, false); damage > 0) {
        char killer[64];
        snprintf(killer, sizeof killer, "killed %sself by breaking a wand", hero_objective());
        losehp(damage, killer);
    }
    bot();
}

// The wand's effect on one square; whether digging damaged a shop there.
bool affect_square(const broken_wand &b, bool objects_too, int x, int y)
{
    bhitpos.x = xchar(x);
    bhitpos.y = xchar(y);
    switch (b.wand->otyp) {
    case WAN_DIGGING:
        return dig_square(b, x, y);
    case WAN_CREATE_MONSTER:
        makemon(nullptr, level, u.ux, u.uy, MKMON_RNG_ALL_LEVEL | MKMON_CREATE_EFFECT);
        return false;
    default:
        break;
    }
    if (x == u.ux && y == u.uy)
        hit_hero(b, x, y);
    else if (monst *mon = level->monsters[x][y]; mon && !mon->mburied)
        bhitm(&youmonst, mon, b.wand);
    if (objects_too && wand_still_exists(b) && level->objects[x][y]) {
        bhitpile(b.wand, bhito, x, y);
        bot();
    }
    return false;
}

// The nine squares around the hero, the centre last.
// clang-format off
constexpr struct { int dx, dy; } area_order[] = {
//   west     north-west  north    north-east  east    south-east  south   south-west  centre
    {-1, 0}, {-1, -1},   {0, -1}, {1, -1},    {1, 0}, {1, 1},     {0, 1}, {-1, 1},    {0, 0},
};
// clang-format on
static_assert(std::size(area_order) == 9);

void area_effect(const broken_wand &b, bool objects_too)
{
    explode(b.wand->ox, b.wand->oy, magic_missile_blast, rn2(b.damage) + 1, OCLASS_WAND,
            magical_blast, nullptr, 0);
    bool shop_damage = false;
    for (const auto &step : area_order) {
        const int x = u.ux + step.dx, y = u.uy + step.dy;
        if (!isok_position(x, y))
            continue;
        if (!wand_still_exists(b))
            break;  // its own effects destroyed it; nothing is left to release
        shop_damage |= affect_square(b, objects_too, x, y);
    }
    if (shop_damage)
        pay_for_damage("dig into", false);
    if (b.wand->otyp == WAN_LIGHT && wand_still_exists(b))
        litroom(true, b.wand);
}

void release_charges(broken_wand &b)
{
    const release how = release_of(b.wand->otyp);
    switch (how) {
    case release::nothing:
        pline(msgc_failcurse, "%s", nothing_else_happens);
        return;
    case release::explosion:
        explode_charges(b);
        return;
    case release::area:
    case release::area_and_objects:
        break;
    }
    if (b.wand->otyp == WAN_STRIKING) {
        pline_implied(msgc_badidea, "A wall of force smashes down around you!");
        b.damage = 0;
        for (int i = 0; i <= b.charges; i++)
            b.damage += rn2(6) + 1;
    }
    area_effect(b, how == release::area_and_objects);
}

}  // namespace

int do_break_wand(obj *wand, bool intentional)
{
    if (intentional && !hero_breaks_it(wand))
        return 0;
    if (wand->unpaid) {
        check_unpaid(wand);
        bill_dummy_object(wand);
    }
    turnstate.tracked[ttos_wand] = wand;
    setnotworn(wand);
    freeinv(wand);
    broken_wand b{.wand = wand, .charges = wand->spe, .damage = 4 * wand->spe};
    if (b.charges <= 0) {
        pline(msgc_failcurse, "%s", nothing_else_happens);
    } else {
        wand->ox = u.ux;
        wand->oy = u.uy;
        release_charges(b);
    }
    if (turnstate.tracked[ttos_wand] == wand)
        obfree(wand, nullptr);
    turnstate.tracked[ttos_wand] = nullptr;
    action_completed();
    return 1;
}
