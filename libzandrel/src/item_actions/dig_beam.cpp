// The digging beam of a wand or spell: through an engulfer's wall, into the ceiling or the
// floor, or sideways through doors, walls and rock for a range set by its power.

#include "hole.h"

#include "body_part.h"
#include "dig.h"
#include "display.h"
#include "display_effects.h"
#include "dungeon.h"
#include "end.h"
#include "engrave.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "lock.h"
#include "messagechannel.h"
#include "messages.h"
#include "mhitu.h"
#include "mkobj.h"
#include "mon_names.h"
#include "mondata.h"
#include "monst_types.h"
#include "move.h"
#include "obj_types.h"
#include "objclass.h"
#include "permonst.h"
#include "rng.h"
#include "role.h"
#include "shk.h"
#include "terrain.h"
#include "terrain_change.h"
#include "terrain_query.h"
#include "vision.h"
#include "worn.h"
#include "zandrel_types.h"
#include "zap.h"

namespace {

// The misc effect symbol of the digging beam.
constexpr int32_t digbeam_effect = 1 + (E_MISC << 16 | 0);

// What the beam did to the shop it passed through.
struct beam_bill {
    // One beam can set both. They outlive the single squares so that zap_dig_sideways asks for
    // payment once, after the beam has ended.
    bool door = false, wall = false;
};

// Vortices and air elementals have no wall to pierce, so the beam does nothing to them. Any other
// engulfer is left with a single hit point and lets the hero out; only animals get the stomach
// message.
void pierce_engulfer()
{
    monst *mtmp = u.ustuck;
    const permonst *pm = mtmp->data;
    if (pm->mlet == McVortex || monsndx(pm) == PM_AIR_ELEMENTAL)
        return;
    const bool animal = (pm->mflags1 & FlAnimal) != 0;
    if (animal)
        pline(msgc_actionok, "You pierce %s %s wall!", s_suffix(mon_nam(mtmp)),
              mbodypart(mtmp, PART_STOMACH));
    mtmp->mhp = 1;
    expels(mtmp, pm, !animal);
}

// Tells a ladder from stairs by position, for the wording alone; a ladder missing from the level
// is skipped before its coordinates are compared.
bool on_ladder(int x, int y)
{
    for (const stairway *s : {&level->upladder, &level->dnladder})
        if (stairway_exists(*s) && s->sx == x && s->sy == y)
            return true;
    return false;
}

void rock_from_ceiling()
{
    pline(msgc_badidea, "You loosen a rock from the %s.", ceiling(u.ux, u.uy));
    pline(msgc_nonmonbad, "It falls on your %s!", body_part(PART_HEAD));
    const obj *helmet = which_armor(&youmonst, os_armh);
    const unsigned mat = helmet ? objects[helmet->otyp].oc_material : 0;
    const bool metal_helmet = helmet && mat >= MAT_IRON && mat <= MAT_MITHRIL;
    // A helmet of a material from iron to mithril limits the damage to 1 or 2; without one, or
    // with a softer one, it is 1 to 6.
    const int dmg = metal_helmet ? rn2_on_rng(2, rng_main) + 1 : rn2_on_rng(6, rng_main) + 1;
    losehp(dmg, killer_msg(0, msgprintf("collapsing the ceiling on top of %s",
                                        u.ufemale ? "herself" : "himself")));
    obj *rock = mksobj_at(ROCK, level, u.ux, u.uy, false, false, rng_main);
    if (rock) {
        // The fallen rock is made neither cursed nor blessed, and seen, before stackobj looks for
        // a pile to merge it with.
        rock->cursed = rock->blessed = 0;
        rock->dknown = 1;
        stackobj(rock);
    }
    newsym(u.ux, u.uy);
}

void zap_dig_vertical(int dz)
{
    if (on_air_level() || on_water_level() || u.uinwater)
        return;
    const bool stairs = On_stairs(u.ux, u.uy);
    // Stairs cannot be dug through, so a beam aimed down at them rebounds and has the same result
    // as one aimed up.
    if (dz < 0 || stairs) {
        if (stairs)
            pline(msgc_badidea, "The beam bounces off the %s and hits the %s.",
                  on_ladder(u.ux, u.uy) ? "ladder" : "stairs", ceiling(u.ux, u.uy));
        rock_from_ceiling();
        return;
    }
    // The watch is told first because watch_warn judges the terrain as it stands, and dighole may
    // change it.
    watch_warn(nullptr, u.ux, u.uy, true);
    dighole(false, true);
}

// One square of the sideways beam; the range it costs, or -1 when the beam stops there.
int beam_square(int x, int y, beam_bill &bill)
{
    const rm &loc = level->locations[x][y];
    const bool shop = *in_rooms(level, xchar(x), xchar(y), RTYPE_SHOP) != 0;
    const bool closed = loc.typ == DOOR && (loc.flags & (D_CLOSED | D_LOCKED));
    // Secret doors share this branch, so the beam opens them as it does closed and locked ones.
    // Open, broken and missing doors are no obstacle and fall through to the tests below.
    if (closed || loc.typ == SDOOR) {
        if (artifact_door(level, x, y)) {
            if (cansee(x, y))
                pline(msgc_yafm, "The door glows then fades.");
            return -1;
        }
        if (shop) {
            add_damage(xchar(x), xchar(y), 400);
            bill.door = true;
        }
        // Tested while loc still shows the old terrain, since loc refers to the live square. A
        // secret door goes without this message.
        if (loc.typ != SDOOR && cansee(x, y))
            pline(msgc_actionok, "The door is razed!");
        watch_warn(nullptr, x, y, true);
        change_terrain(level, x, y, DOOR, D_NODOOR);
        return 3;
    }
    // Open terrain costs 1 and is left as it is.
    if (loc.typ >= POOL)
        return 1;
    if (!may_dig(level, xchar(x), xchar(y)))
        return -1;
    int cost;
    if (is_wall_terrain(loc.typ)) {
        if (shop) {
            add_damage(xchar(x), xchar(y), 200);
            bill.wall = true;
        }
        // As with doors, the warning has to come before the change, or the watch would find a
        // doorway where the wall stood.
        watch_warn(nullptr, x, y, true);
        // In a cave the opening looks like a tunnel; inside its town, and on other levels, it
        // becomes a doorway without a door.
        if (level->flags.is_cavernous_lev && !in_town(x, y))
            change_terrain(level, x, y, CORR);
        else
            change_terrain(level, x, y, DOOR, D_NODOOR);
        cost = 3;
    } else if (loc.typ == TREE || (loc.typ == STONE && level->flags.arboreal)) {
        change_terrain(level, x, y, ROOM);
        cost = 3;
    } else {
        change_terrain(level, x, y, CORR);
        cost = 2;
    }
    return cost;
}

void zap_dig_sideways(const obj *otmp, int dx, int dy)
{
    // A spell has a fixed power of 2, which gives a range of 8 to 19: a draw of 0 to 11 plus 8.
    // Any other kind of object has no power.
    const int power = otmp->oclass == OCLASS_WAND        ? getwandlevel(&youmonst, otmp)
                      : otmp->oclass == OCLASS_SPELLBOOK ? 2
                                                         : 0;
    // Without power the beam reaches nowhere (and draws nothing).
    int range = power ? rn2_on_rng(6 * power, rng_main) + 4 * power : 0;
    tmp_sym *beam = tmpsym_init(DISP_BEAM, digbeam_effect);
    beam_bill bill;
    int x = u.ux, y = u.uy;
    while (range > 0) {
        x += dx;
        y += dy;
        if (!in_playing_area(x, y))
            break;
        tmpsym_at(beam, x, y);
        windowprocs.win_delay();
        const int cost = beam_square(x, y, bill);
        if (cost < 0)
            break;
        // The last square may cost more than is left: with a range of 1 the beam still razes a
        // door for 3 and then stops at -2.
        range -= cost;
    }
    tmpsym_end(beam);
    // A beam that broke both a door and a wall makes one payment call, worded for the door;
    // add_damage has already recorded each square.
    if (bill.door)
        pay_for_damage("destroy", false);
    else if (bill.wall)
        pay_for_damage("dig into", false);
}

}  // namespace

// The engulfer is handled before the direction is looked at, so any direction pierces it.
// Otherwise a vertical component wins over a sideways one.
void zap_dig(monst *, obj *otmp, int dx, int dy, int dz)
{
    if (u.uswallow && u.ustuck) {
        pierce_engulfer();
        return;
    }
    if (dz) {
        zap_dig_vertical(dz);
        return;
    }
    zap_dig_sideways(otmp, dx, dy);
}
