// Rays: the bolt of a ray wand, attack spell or breath moving square by square, bouncing
// off walls, hitting creatures and the floor, and ending (with an explosion at high wand
// levels). Also the shared resistance roll and the hit and miss messages of missiles. The
// damage a ray does is in zap_ray_hit.cpp, its effect on the floor in zap_floor.cpp.

#include "zap.h"

#include "attrib.h"
#include "combat_msg.h"
#include "display.h"
#include "display_effects.h"
#include "dungeon.h"
#include "explode.h"
#include "level.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_death.h"
#include "mon_goal.h"
#include "mon_names.h"
#include "mon_wounds.h"
#include "mondata.h"
#include "objnam.h"
#include "permonst.h"
#include "reflect.h"
#include "rng.h"
#include "shk.h"
#include "sleep_mon.h"
#include "spell.h"
#include "terrain.h"
#include "terrain_query.h"
#include "turnloop.h"
#include "vision.h"
#include "worn.h"
#include "you.h"
#include "zap_internal.h"

#include <array>
#include <cstdlib>

namespace {

// clang-format off
// Names of ray types by abs(type); empty for the unused slots.
constexpr std::array<const char *, 30> flash_types = {
    "magic missile", "bolt of fire", "bolt of cold", "sleep ray", "death ray",
    "bolt of lightning", "", "", "", "",
    "magic missile", "fireball", "cone of cold", "sleep ray", "finger of death",
    "bolt of lightning", "", "", "", "",
    "blast of missiles", "blast of fire", "blast of frost", "blast of sleep gas",
    "blast of disintegration", "blast of lightning", "blast of poison gas", "blast of acid",
    "", "",
};
// clang-format on
static_assert(flash_types.size() == 30);

// Reads the map without a bounds check, so the coordinates must already have passed isok_position.
// Any terrain from POOL up lets rays in, except a closed or locked door.
bool passes_rays(int x, int y)
{
    const rm &loc = level->locations[x][y];
    return loc.typ >= POOL && !(loc.typ == DOOR && (loc.flags & (D_CLOSED | D_LOCKED)));
}

// Whether the diagonal ray may turn along the wall square (x, y) into (nx, ny).
bool may_turn(int x, int y, int nx, int ny)
{
    if (!isok_position(x, y) || !passes_rays(x, y))
        return false;
    // Terrain of ROOM or higher is enough by itself; a lower type that still passes rays needs the
    // square beyond it to be open as well.
    return level->locations[x][y].typ >= ROOM ||
           (isok_position(nx, ny) && passes_rays(nx, ny));
}

// The state of one ray in flight, changed in place by steps, bounces and reflections. kind is
// abs(type) % 10, the element; a type of 0 or more marks the hero's own ray.
struct ray {
    int type, kind, nd, raylevel;
    int sx, sy, dx, dy;
    int range;
    const char *name;
    int spell_otyp;
    tmp_sym *display;
    bool shopdamage = false;
};

// The ray bounces off the square it could not enter; it goes on from the previous one.
void bounce(ray &r)
{
    const int lsx = r.sx - r.dx, lsy = r.sy - r.dy;
    // The step into the blocked square already cost one range, so a bounce costs two in all.
    r.range--;
    if (r.range && isok_position(lsx, lsy) && cansee(lsx, lsy))
        pline(msgc_consequence, "%s bounces!", The(r.name));
    if (!r.dx || !r.dy || !rn2(20)) {
        r.dx = -r.dx;
        r.dy = -r.dy;
    } else {
        // Example: a ray moving (1, 1) from (9, 4) is stopped at (10, 5). If (10, 4) is open
        // floor, dy flips and the next step goes to (10, 3); if (9, 5) is, dx flips and it goes to
        // (8, 5). With both open a coin decides, and with neither the ray goes straight back.
        const bool flip_dy = may_turn(r.sx, lsy, r.sx + r.dx, lsy);
        const bool flip_dx = may_turn(lsx, r.sy, lsx, r.sy + r.dy);
        if (flip_dy && flip_dx) {
            if (rn2(2))
                r.dx = -r.dx;
            else
                r.dy = -r.dy;
        } else if (flip_dy)
            r.dy = -r.dy;
        else if (flip_dx)
            r.dx = -r.dx;
        else {
            r.dx = -r.dx;
            r.dy = -r.dy;
        }
    }
    tmpsym_change(r.display, zapdir_to_effect(r.dx, r.dy, r.kind));
    r.sx = lsx;
    r.sy = lsy;
}

// The engulfed hero's ray goes into the engulfer.
void ray_into_engulfer(const ray &r)
{
    obj *item = nullptr;
    monst *engulfer = u.ustuck;
    int damage = zap_hit_mon(engulfer, r.type, r.nd, &item, r.raylevel);
    // u.ustuck is read again because the hit may have ended the engulfing; in that case the
    // engulfer pointer must not be used any more.
    if (!u.ustuck) {
        u.uswallow = 0;
        return;
    }
    pline(msgc_combatgood, "%s rips into %s%s", The(r.name), mon_nam(engulfer), exclam(damage));
    if (damage == 1000)
        engulfer->mhp = 0;
    if (engulfer->mhp <= 0)
        killed(engulfer);
}

enum class ray_step { go_on, bounce, end };

// The ray reaches a creature at the square; what the ray does next.
ray_step ray_meets_monster(ray &r, monst *mon)
{
    if (r.type >= 0)
        mon->mstrategy &= ~(MSTRAT_WAIT_CLOSE | MSTRAT_WAIT_HERO);
    monst *attacker = r.type >= 0 ? &youmonst : nullptr;
    if (!zap_hit_check(find_mac(mon), r.spell_otyp)) {
        miss(r.name, mon, attacker);
        return ray_step::go_on;
    }
    const bool in_view = cansee(mon->mx, mon->my);
    // This call passes no text and its result alone decides. The second call supplies the message,
    // and is made only when the hero can see the square.
    if (mon_reflects(mon, attacker, false, nullptr)) {
        if (in_view) {
            hit(r.name, mon, ".", attacker);
            shieldeff(mon->mx, mon->my);
            mon_reflects(mon, attacker, false,
                         r.raylevel < 3 ? "But it reflects from %s %s!"
                                        : "But it is disrupted by %s %s!");
        }
        // From level 3 up a reflection stops the ray, and end_ray explodes it here. Below that it
        // turns round and pays 2 range, so with 5 left it has 3 for the way back.
        if (r.raylevel >= 3)
            return ray_step::end;
        r.dx = -r.dx;
        r.dy = -r.dy;
        r.range -= 2;
        return ray_step::go_on;
    }
    // A level 5 ray stops at its first hit without calling zap_hit_mon; the harm is left to the
    // explosions in end_ray.
    if (r.raylevel == 5) {
        pline(msgc_consequence, "The powerful %s explodes!", r.name);
        return ray_step::end;
    }
    // Noted before the hit so that slept_monst runs only for a creature this ray immobilised, not
    // for one that already could not move.
    const bool could_move = mon->mcanmove;
    obj *item = nullptr;
    const int damage = zap_hit_mon(mon, r.type, r.nd, &item, r.raylevel);
    if (ray_damage_outcome(mon, r.type, damage, item, r.name))
        return ray_step::end;
    if (!mon->deadmonster && could_move && !mon->mcanmove)
        slept_monst(mon);
    r.range -= 2;
    return ray_step::go_on;
}

// Shows the ray on the new square as the rules of sight allow.
void show_ray(const ray &r, monst *mon)
{
    rm &loc = level->locations[r.sx][r.sy];
    const bool in_view = cansee(r.sx, r.sy);
    if (mon && in_view && !zap_senses(mon))
        map_invisible(r.sx, r.sy);
    else if (!mon && in_view && loc.mem_invis) {
        loc.mem_invis = 0;
        newsym(r.sx, r.sy);
    }
    if (!mon && !in_view)
        return;
    if (loc.typ > SCORR || cansee(r.sx - r.dx, r.sy - r.dy))
        tmpsym_at(r.display, r.sx, r.sy);
    windowprocs.win_delay();
}

// One square of the ray's flight.
ray_step ray_step_once(ray &r)
{
    r.range--;
    r.sx += r.dx;
    r.sy += r.dy;
    // The bounds test has to come first, because the terrain lookup after it indexes the map
    // directly.
    if (!isok_position(r.sx, r.sy) || level->locations[r.sx][r.sy].typ == STONE)
        return ray_step::bounce;
    monst *mon = level->monsters[r.sx][r.sy];
    if (mon && mon->mburied)
        mon = nullptr;
    if (r.type == 11 && mon)
        return ray_step::end;
    if (mon && !cansee(r.sx, r.sy)) {
        // hit and miss read bhitpos to judge whether the hero notices, so it must name this square
        // before ray_meets_monster runs.
        bhitpos = coord{xchar(r.sx), xchar(r.sy)};
        if (r.type != 11)
            r.range += zap_over_floor(r.sx, r.sy, r.type, &r.shopdamage);
    } else {
        show_ray(r, mon);
        bhitpos = coord{xchar(r.sx), xchar(r.sy)};
        if (r.type != 11)
            r.range += zap_over_floor(r.sx, r.sy, r.type, &r.shopdamage);
    }
    if (mon) {
        if (ray_meets_monster(r, mon) == ray_step::end)
            return ray_step::end;
    } else if (r.sx == u.ux && r.sy == u.uy && r.range >= 0) {
        if (zap_hit_u(r.type, r.nd, r.name, r.raylevel, r.dx, r.dy, r.range))
            return ray_step::end;
    }
    // Tested after zap_over_floor, so the terrain as that call leaves it decides whether the ray
    // bounces.
    if (!passes_rays(r.sx, r.sy) && r.range >= 0)
        return ray_step::bounce;
    return ray_step::go_on;
}

void end_ray(const ray &r)
{
    tmpsym_end(r.display);
    // Type 11 explodes wherever it stops, with 12d6 whatever nd is. Other rays explode only from
    // level 3 up, with nd dice, and level 5 adds a chain explosion with a roll of its own.
    if (r.type == 11) {
        explode(r.sx, r.sy, 11, dice(12, 6), 0, 5, nullptr, 0);
    } else if (r.raylevel > 2) {
        const int expl = r.kind == 1 ? 5 : r.kind == 2 ? 6 : 4;
        explode(r.sx, r.sy, r.type, dice(r.nd, 6), OCLASS_WAND, expl, nullptr, r.raylevel);
        if (r.raylevel == 5)
            chain_explode(r.sx, r.sy, r.type, dice(r.nd, 6), OCLASS_WAND, expl, nullptr, 5, rnd(5));
    }
    if (r.shopdamage)
        pay_for_damage(r.kind == 1 ? "burn away" : r.kind == 2 ? "shatter"
                       : r.kind == 4 ? "disintegrate" : "destroy", false);
}

}  // namespace

const char *flash_name(int type)
{
    // type must be below 30 to stay inside the table. Types of -30 and less fold onto the first
    // ten names: -34 reads entry 4, while -24 reads entry 24.
    return flash_types[type <= -30 ? std::abs(type) % 10 : std::abs(type)];
}

void buzz(int type, int nd, int sx, int sy, int dx, int dy, int raylevel)
{
    ray r{.type = type, .kind = std::abs(type) % 10, .nd = nd, .raylevel = raylevel,
          .sx = sx, .sy = sy, .dx = dx, .dy = dy, .range = 0, .name = nullptr,
          .spell_otyp = 0, .display = nullptr};
    r.name = flash_name(type);
    // Adding the kind relies on the spell object types being numbered in the same order as the
    // elements. 0 means no spell, and zap_hit_check then adds no skill or dexterity bonus.
    r.spell_otyp = type >= 10 && type <= 19 ? SPE_MAGIC_MISSILE + r.kind : 0;
    if (u.uswallow) {
        if (type >= 0)
            ray_into_engulfer(r);
        return;
    }
    if (type < 0)
        newsym(u.ux, u.uy);
    // A ray without a direction acts on its own square for one step. Others start with 7 to 13,
    // which steps, bounces and hits use up.
    r.range = dx == 0 && dy == 0 ? 1 : rn2(7) + 7;
    const coord saved_bhitpos = bhitpos;
    r.display = tmpsym_init(DISP_BEAM, zapdir_to_effect(dx, dy, r.kind));
    while (r.range > 0) {
        const ray_step step = ray_step_once(r);
        if (step == ray_step::end)
            break;
        if (step == ray_step::bounce) {
            // Type 11 does not bounce; it steps back one square so that end_ray explodes it in
            // front of the obstacle.
            if (r.type == 11) {
                r.sx -= r.dx;
                r.sy -= r.dy;
                break;
            }
            bounce(r);
        }
    }
    end_ray(r);
    bhitpos = saved_bhitpos;
}

int zap_hit_check(int ac, int spell_otyp)
{
    const int chance = rn2(20);
    int bonus = 0;
    if (spell_otyp) {
        constexpr int by_skill[] = {-4, -4, 0, 2, 3};
        const int skill = spell_skill_level(spell_otyp);
        bonus = skill >= 0 && skill <= 4 ? by_skill[skill] : 0;
        const int dex = acurr(A_DEX);
        bonus += dex <= 3 ? -3 : dex <= 5 ? -2 : dex <= 7 ? -1 : dex <= 13 ? 0 : dex - 14;
    }
    // One roll in 20 is judged by armour class against a d10 instead, so even a target of armour
    // class 10 can be missed.
    if (chance == 0)
        return rnd(10) < ac + bonus;
    // Negative armour class counts for a random part of its value: -5 may become -3, and with no
    // bonus rolls of 7 to 19 then hit.
    if (ac < 0)
        ac = -rnd(-ac);
    return 3 - chance < ac + bonus;
}

bool resist(monst *mtmp, char oclass, int damage, int domsg)
{
    int attack;
    switch (oclass) {
    case OCLASS_WEAPON: case OCLASS_TOOL: attack = 110; break;
    case OCLASS_RING: attack = 105; break;
    case OCLASS_POTION: attack = 106; break;
    case OCLASS_SCROLL: attack = 109; break;
    case OCLASS_WAND: attack = 112; break;
    default: attack = 100 + u.ulevel; break;
    }
    const int species = monsndx(mtmp->data);
    int defence = mtmp->m_lev > 50 ? 50 : mtmp->m_lev;
    if (species >= PM_ARCHEOLOGIST && species <= PM_WIZARD)
        defence = u.ulevel;
    else if (defence == 0)
        defence = 1;
    // A wand (112) against a level 12 creature gives a range of 100, so mr works as a plain
    // percentage. A range of 0 or less skips the roll, and nothing is resisted.
    const int range = attack - defence;
    const bool resisted = range > 0 && rn2(range) < mtmp->data->mr;
    if (resisted && domsg) {
        shieldeff(mtmp->mx, mtmp->my);
        pline(msgc_noconsequence, "%s resists!", Monnam(mtmp));
        damage = (damage + 1) / 2;
    }
    // The creature may be dead when this function returns, whatever the result, so callers must
    // check before using it further. A kill during the monsters' movement goes through monkilled,
    // any other through killed.
    if (damage > 0) {
        mtmp->mhp -= damage;
        if (mtmp->mhp > 0)
            wounds_message(mtmp);
        else if (flags.mon_moving)
            monkilled(nullptr, mtmp, "", 242);
        else
            killed(mtmp);
    }
    return resisted;
}

void hit(const char *str, monst *mtmp, const char *force, monst *magr)
{
    const msg_channel msgc = combat_msgc(magr, mtmp, cr_hit);
    const bool noticed = cansee(bhitpos.x, bhitpos.y) || zap_senses(mtmp) ||
                         (u.uswallow && mtmp == u.ustuck);
    if (noticed && flags.verbose)
        pline(msgc, "%s %s %s%s", The(str), vtense(str, "hit"),
              mtmp == &youmonst ? "you" : mon_nam(mtmp), force);
    else
        pline(msgc, "%s %s it.", The(str), vtense(str, "hit"));
}

void miss(const char *str, monst *mtmp, monst *magr)
{
    const bool noticed = (cansee(bhitpos.x, bhitpos.y) || zap_senses(mtmp)) && flags.verbose;
    pline(combat_msgc(magr, mtmp, cr_miss), "%s %s %s.", The(str),
          vtense(str, hero_hallu() ? halluhitverb(1) : "miss"),
          !noticed ? "it" : mtmp == &youmonst ? "you" : mon_nam(mtmp));
}

const char *exclam(int force) { return force < 0 ? "?" : force <= 4 ? "." : "!"; }

int spell_damage_bonus()
{
    const int intell = acurr(A_INT);
    // Tested before the level, so a low-level hero gets the penalty too. From level 5 up,
    // intelligence 14 to 18 gives 1 and 19 or more gives 2.
    if (intell < 10)
        return -3;
    if (u.ulevel < 5 || intell < 14)
        return 0;
    return intell <= 18 ? 1 : 2;
}
