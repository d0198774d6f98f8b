// Teleporting monsters and objects within a level: the level's arrival areas, random
// relocation with its blink, putting a monster on a chosen square, traps, wands and pets.

#include "teleport.h"

#include "checkpoint.h"
#include "display.h"
#include "do_drop.h"
#include "dungeon.h"
#include "gamestate.h"
#include "growl.h"
#include "leash.h"
#include "level.h"
#include "level_types.h"
#include "light.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkroom.h"
#include "mon_death.h"
#include "mon_names.h"
#include "monmove.h"
#include "monmove_internal.h"
#include "monst_types.h"
#include "move.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"
#include "region.h"
#include "revive.h"
#include "rng.h"
#include "shk.h"
#include "teleport_pos.h"
#include "terrain.h"
#include "trap.h"
#include "vision.h"
#include "worm.h"
#include "you.h"

#include <algorithm>
#include <array>

namespace {

constexpr int random_tries = 1000, tries_keeping_areas = 500;
constexpr int object_tries = 3999;
constexpr int blink_angles = 24;
constexpr int shop_base = 16;

bool has_position(const monst *mon) { return in_playing_area(mon->mx, mon->my); }

bool defined(const dest_area &a) { return a.lx != map_cols; }
bool inner_defined(const dest_area &a) { return a.nlx != map_cols; }
bool in_outer(const dest_area &a, int x, int y)
{
    return x >= a.lx && x <= a.hx && y >= a.ly && y <= a.hy;
}
bool in_inner(const dest_area &a, int x, int y)
{
    return x >= a.nlx && x <= a.nhx && y >= a.nly && y <= a.nhy;
}
// Inside the outer rectangle of the area and outside its inner one.
bool in_area_ring(const dest_area &a, int x, int y)
{
    return in_outer(a, x, y) && !(inner_defined(a) && in_inner(a, x, y));
}

bool hero_sees(const monst *mon) { return (msensem(&youmonst, mon) & seen_senses) != 0; }

// The room number of the shop at (x, y) of lev, 0 outside shops.
int shop_at(struct level *lev, int x, int y)
{
    return isok_position(x, y) ? *in_rooms(lev, xchar(x), xchar(y), shop_base) : 0;
}

bool in_own_shop(monst *mon)
{
    return mon->isshk && has_position(mon) &&
           shop_at(mon->dlevel, mon->mx, mon->my) == ESHK(mon)->shoproom + 3;
}

// The Wizard goes back to the stairs that lead out of where he keeps watch.
bool wizard_goes_home(monst *mtmp, struct level *lev)
{
    const stairway *target = &lev->upstair;
    if (In_W_tower(u.ux, u.uy, &u.uz))
        target = isok_position(lev->dnladder.sx, lev->dnladder.sy) ? &lev->dnladder
                                                                   : &lev->upladder;
    if (!isok_position(target->sx, target->sy) || !goodpos(lev, target->sx, target->sy, mtmp, 0))
        return false;
    rloc_to(mtmp, target->sx, target->sy, lev);
    return true;
}

// An integer sine of d degrees (0..180) scaled by r, by Bhaskara's rational formula. The
// scale is applied before the division so that the blink reaches every direction.
int scaled_sine(int d, int r)
{
    const int p = d * (180 - d);
    return 4 * p * r / (40500 - p);
}

bool blink_target_ok(const monst *mtmp, int x, int y)
{
    if (!isok_position(x, y) || (x == u.ux && y == u.uy && mtmp->dlevel == level))
        return false;
    const monst *there = mtmp->dlevel->monsters[x][y];
    return !(there && !there->mburied) && mtmp->dlevel->locations[x][y].typ > DOOR &&
           clear_path(mtmp->mx, mtmp->my, x, y, nullptr);
}

// A short blink along a line of sight, from the farthest radius inwards.
bool blink(monst *mtmp, struct level *lev)
{
    std::array<int, blink_angles> angles;
    for (int k = 0; k < blink_angles; k++)
        angles[k] = 15 * k;
    for (int k = 0; k < blink_angles; k++)
        std::swap(angles[k], angles[rn2(blink_angles)]);
    for (int r = std::max(5, 2 * int(mtmp->m_lev)); r >= 2; r--)
        for (int a : angles)
            for (int f = a + 90; f <= a + 102; f += 3) {
                const int fx = f % 360, fy = (f - 90) % 360;
                const int x = mtmp->mx + schar(scaled_sine(fx % 180, fx <= 180 ? r : -r));
                const int y = mtmp->my + schar(scaled_sine(fy % 180, fy <= 180 ? r : -r));
                if (blink_target_ok(mtmp, x, y)) {
                    rloc_to(mtmp, x, y, lev);
                    return true;
                }
            }
    return false;
}

// The arrival-area rules that hold for the first half of the random tries.
bool respects_areas(const monst *mtmp, struct level *lev, int x, int y)
{
    if (has_position(mtmp))
        return tele_jump_ok(lev, mtmp->mx, mtmp->my, x, y);
    if (On_W_tower_level(&lev->z) && inner_defined(lev->dndest))
        return in_inner(lev->dndest, x, y) == ((mtmp->my & 0x2) != 0);
    return !defined(lev->updest) || in_area_ring(lev->updest, x, y);
}

bool random_square(monst *mtmp, struct level *lev, unsigned gpflags)
{
    for (int tries = 0; tries < random_tries; tries++) {
        const int x = rn2(map_cols), y = rn2(map_rows);
        const bool ok = tries < tries_keeping_areas
                            ? goodpos(lev, x, y, mtmp, 0) && respects_areas(mtmp, lev, x, y)
                            : goodpos(lev, x, y, mtmp, gpflags);
        if (ok) {
            rloc_to(mtmp, x, y, lev);
            return true;
        }
    }
    for (int x = 0; x < map_cols; x++)
        for (int y = 0; y < map_rows; y++)
            if (goodpos(lev, x, y, mtmp, gpflags)) {
                rloc_to(mtmp, x, y, lev);
                return true;
            }
    return false;
}

// The grid of the monster's level forgets it on its square, whatever square that is.
void clear_grid_record(const monst *mtmp)
{
    struct level *lev = mtmp->dlevel;
    if (lev && isok_position(mtmp->mx, mtmp->my) && lev->monsters[mtmp->mx][mtmp->my] == mtmp)
        lev->monsters[mtmp->mx][mtmp->my] = nullptr;
}

// A monster leaves its square of its own level.
void lift_from_map(monst *mtmp)
{
    struct level *old = mtmp->dlevel;
    if (mtmp->wormno)
        remove_worm(mtmp);
    else
        clear_grid_record(mtmp);
    if (old != level)
        return;
    if (mtmp->m_ap_type)
        recheck_sight_block(mtmp->mx, mtmp->my);
    newsym(mtmp->mx, mtmp->my);
}

// The hero held or engulfed by the monster that moved.
void carry_holder(monst *mtmp, int x, int y)
{
    if (u.ustuck != mtmp)
        return;
    if (u.uswallow) {
        u_on_newpos(x, y);
        doredraw();
    } else {
        unstuck(mtmp);
    }
}

// A random vault square the monster may stand on, when the level has a vault.
bool vault_square(monst *mtmp, coord &c)
{
    mkroom *vault = search_special(level, RTYPE_VAULT);
    return vault && somexy(level, vault, &c, rng_main) && goodpos(level, c.x, c.y, mtmp, 0);
}

}  // namespace

bool tele_jump_ok(struct level *lev, int x1, int y1, int x2, int y2)
{
    for (const dest_area *a : {&lev->dndest, &lev->updest})
        if (inner_defined(*a) && in_inner(*a, x1, y1) != in_inner(*a, x2, y2))
            return false;
    return true;
}

bool teleport_pet(monst *mtmp, bool force_it)
{
    if (mtmp == u.usteed)
        return false;
    if (!mtmp->mleashed)
        return true;
    obj *leash = get_mleash(mtmp);
    if (!leash) {
        impossible("%s is leashed, without a leash.", Monnam(mtmp));
    } else if (leash->cursed && !force_it) {
        yelp(mtmp);
        return false;
    } else {
        pline(msgc_petfatal, "Your leash goes slack.");
    }
    m_unleash(mtmp, false);
    return true;
}

bool tele_restrict(monst *mon)
{
    if (!level->flags.noteleport)
        return false;
    if (hero_sees(mon))
        pline(msgc_hint, "A mysterious force prevents %s from teleporting!", mon_nam(mon));
    return true;
}

void mtele_trap(monst *mtmp, trap *trap, bool in_sight)
{
    if (tele_restrict(mtmp) || mtmp == u.usteed || (mtmp->mleashed && !teleport_pet(mtmp, false)))
        return;
    char name[128];
    snprintf(name, sizeof name, "%s", Monnam(mtmp));
    coord c;
    if (trap->once && vault_square(mtmp, c))
        rloc_to(mtmp, c.x, c.y, level);
    else
        rloc(mtmp, true, level);
    if (!in_sight)
        return;
    const msg_channel msgc = mtmp->mtame ? msgc_petfatal : msgc_monneutral;
    if (hero_sees(mtmp))
        pline(msgc, "%s seems disoriented.", name);
    else
        pline(msgc, "%s suddenly disappears!", name);
    seetrap(trap);
}

bool u_teleport_mon(monst *mtmp, bool give_feedback)
{
    if (mtmp->ispriest && *in_rooms(level, mtmp->mx, mtmp->my, RTYPE_TEMPLE)) {
        if (give_feedback)
            pline(msgc_combatimmune, "%s resists your magic!", Monnam(mtmp));
        return false;
    }
    if (level->flags.noteleport && u.uswallow && mtmp == u.ustuck) {
        pline(msgc_statusheal, "You are no longer inside %s!", mon_nam(mtmp));
        unstuck(mtmp);
        rloc(mtmp, false, level);
        return true;
    }
    coord c;
    if (is_rider(mtmp->data) && rn2(13) &&
        enexto_core(&c, level, u.ux, u.uy, mtmp->data, 0)) {
        rloc_to(mtmp, c.x, c.y, level);
        return true;
    }
    return rloc(mtmp, true, level);
}

bool rloc(monst *mtmp, bool suppress_impossible, struct level *lev)
{
    if (mtmp == u.usteed) {
        tele_impl(false, false);
        return true;
    }
    if (!lev)
        panic("trying to teleport monster onto which level?");
    if (mtmp->data == &mons[PM_WIZARD_OF_ZADUZI] && lev == level && has_position(mtmp) &&
        wizard_goes_home(mtmp, lev))
        return true;
    if ((mtmp->data->mflags3 & FlBlinkAway) && has_position(mtmp) && blink(mtmp, lev))
        return true;
    for (unsigned gpflags : {0u, GP_IGNORE_WATER | GP_IGNORE_BOULDERS})
        if (random_square(mtmp, lev, gpflags))
            return true;
    if (!suppress_impossible)
        impossible("rloc(): couldn't relocate monster");
    return false;
}

void rloc_to(monst *mtmp, int x, int y, struct level *lev)
{
    const bool was_in_shop = in_own_shop(mtmp);
    const xchar oldx = mtmp->mx, oldy = mtmp->my;
    if (mtmp->dlevel == lev && oldx == x && oldy == y)
        return;
    if (has_position(mtmp))
        lift_from_map(mtmp);
    else
        clear_grid_record(mtmp);
    mtmp->dlevel = lev;
    place_monster(mtmp, x, y);
    update_monster_region(mtmp);
    if (mtmp->wormno)
        place_worm_tail_randomly(mtmp, xchar(x), xchar(y));
    carry_holder(mtmp, x, y);
    if (lev != level)
        return;
    // The light a monster sheds goes with it. The monsters' walk asks for new sight after its
    // steps; a move off them (beside the hero it expels, a teleport) must ask for itself.
    if (monster_sheds_light(mtmp))
        turnstate.vision_full_recalc = true;
    newsym(x, y);
    set_apparxy(mtmp);
    if (mtmp->mux == x && mtmp->muy == y) {
        mtmp->mux = map_cols;
        mtmp->muy = map_rows;
    }
    if (was_in_shop && !in_own_shop(mtmp))
        make_angry_shk(mtmp, oldx, oldy);
}

void rloco_pos(struct level *lev, obj *otmp, int *nx, int *ny)
{
    const bool from_above = otmp->ox == -1 && defined(lev->dndest);
    auto acceptable = [&](int x, int y) {
        return goodpos(lev, x, y, nullptr, 0) && (!from_above || in_area_ring(lev->dndest, x, y));
    };
    int x = rn2(map_cols), y = rn2(map_rows);
    for (int failures = 0; failures < object_tries && !acceptable(x, y); failures++) {
        x = rn2(map_cols);
        y = rn2(map_rows);
    }
    *nx = x;
    *ny = y;
}

void rloco(obj *otmp)
{
    if (otmp->otyp == CORPSE && otmp->corpsenm >= 0 && is_rider(&mons[otmp->corpsenm]) &&
        revive_corpse(otmp))
        return;
    const xchar ox = otmp->ox, oy = otmp->oy;
    obj_extract_self(otmp);
    int tx, ty;
    rloco_pos(level, otmp, &tx, &ty);
    const bool consumed = flooreffects(otmp, tx, ty, "fall");
    if (!consumed && isok_position(ox, oy) && costly_spot(ox, oy)) {
        const int shop = shop_at(level, ox, oy);
        if (shop != shop_at(level, tx, ty)) {
            if (*u.ushops == shop)
                addtobill(otmp, false, false, false);
            else
                stolen_value(otmp, ox, oy, false, false);
        }
    }
    // The square it left is drawn anew, or the screen would still show it there.
    if (isok_position(ox, oy))
        newsym(ox, oy);
    if (consumed)
        return;
    place_object(otmp, level, tx, ty);
    newsym(tx, ty);
}
