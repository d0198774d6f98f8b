// Making a pit or a hole at a square, and what it does to the hero, to a monster there and
// to the objects lying there.

#include "hole.h"

#include "dbridge.h"
#include "display.h"
#include "dungeon.h"
#include "engrave.h"
#include "fountain.h"
#include "gamestate.h"
#include "golevel.h"
#include "leash.h"
#include "level.h"
#include "messages.h"
#include "migrate.h"
#include "mondata.h"
#include "mon_names.h"
#include "move.h"
#include "obj_fall.h"
#include "permonst.h"
#include "pickup.h"
#include "prop.h"
#include "rng.h"
#include "shk.h"
#include "teleport.h"
#include "terrain.h"
#include "terrain_query.h"
#include "trap.h"
#include "turnloop.h"
#include "vision.h"
#include "worm.h"
#include "zap.h"
#include "hole_internal.h"
#include "checkpoint.h"

namespace {

struct dig_site {
    int x, y;
    monst *madeby;
    monst *mon;       // the monster on the square, unless buried
    bool at_u;        // the square is the hero's
    bool wont_fall;   // the hero there levitates or flies
    bool shopdoor;
    const char *surface_word;
    obj *objects_before;

    bool by_hero() const { return madeby == &youmonst; }
    bool by_monster() const { return madeby && madeby != &youmonst; }
};

// The hero looks at the heap underfoot when digging changed it.
void look_if_changed(const dig_site &s)
{
    if (level->objects[s.x][s.y] != s.objects_before)
        pickup(1, flags.interaction_mode);
}

void pay_for_ruined_door(const dig_site &s)
{
    if (s.shopdoor && s.by_hero())
        pay_for_damage("ruin", true);
}

// Furniture that digging wrecks instead of opening a pit; true when it was one.
bool wreck_furniture(const dig_site &s)
{
    rm &loc = level->locations[s.x][s.y];
    if (loc.typ == FOUNTAIN) {
        break_conduct(conduct_fountains);
        dogushforth(false);
        loc.flags |= fountain_warned;
        dryup(s.x, s.y, s.by_hero());
        return true;
    }
    if (loc.typ == SINK) {
        breaksink(s.x, s.y);
        return true;
    }
    if (loc.typ == DRAWBRIDGE_DOWN || is_db_wall(s.x, s.y)) {
        destroy_drawbridge(s.x, s.y);
        return true;
    }
    return false;
}

void made_pit(const dig_site &s)
{
    if (s.by_hero()) {
        pline(msgc_actionok, "You dig a pit in the %s.", s.surface_word);
        pay_for_ruined_door(s);
    } else if (s.by_monster() && hero_notices(s.madeby)) {
        pline(msgc_monneutral, "%s digs a pit in the %s.", Monnam(s.madeby), s.surface_word);
    } else if (cansee(s.x, s.y) && flags.verbose) {
        pline(msgc_youdiscover, "A pit appears in the %s.", s.surface_word);
    }
    if (s.at_u) {
        if (s.wont_fall) {
            u.utrap = 0;
        } else {
            if (!hero_has(PASSES_WALLS))
                u.utrap = rn2_on_rng(4, rng_main) + 2;
            u.utraptype = UTT_PIT;
            turnstate.vision_full_recalc = true;
        }
        look_if_changed(s);
    }
    if (monst *mon = s.mon) {
        if ((mon->data->mflags1 & FlFly) || mon->data->mlet == McEye) {
            if (hero_notices(mon))
                pline(msgc_monneutral, "%s %s over the pit.", Monnam(mon),
                      (mon->data->mflags1 & FlFly) ? "flies" : "floats");
        } else if (mon != s.madeby) {
            mintrap(mon);
        }
    }
}

// The hero stays on the brink: held, floating, or pulled back by a pet.
void hero_kept_from_hole(const dig_site &s)
{
    impact_drop(nullptr, s.x, s.y, 0);
    look_if_changed(s);
    pay_for_ruined_door(s);
}

void hero_falls_through(const dig_site &s)
{
    if (*u.ushops && s.by_hero())
        shopdig(1);
    else if (*u.ushops && s.by_monster())
        pay_for_damage("dig into", true);
    pline(s.by_hero() ? msgc_actionok : msgc_statusbad, "You fall through...");
    d_level below{u.uz.dnum, xchar(u.uz.dlevel + 1)};
    // A monster digs in its own turn, while the monsters' walk holds this level's list: the
    // hero falls once that walk is over.
    if (s.by_monster()) {
        schedule_goto(&below, false, true, 0, nullptr, nullptr);
        return;
    }
    goto_level(&below, false, true, false);
    spoteffects(false);
}

// Whether the monster on the hole stays: too big, flying, holding the hero, a loyal pet...
bool monster_stays(monst *mon)
{
    const permonst *pm = mon->data;
    if ((pm->mflags1 & FlFly) || pm->mlet == McEye || monsndx(pm) == PM_WUMPUS ||
        (mon->wormno && count_wsegs(mon) > 5) || pm->msize >= MzHuge || u.ustuck == mon)
        return true;
    return mon->mtame && !teleport_pet(mon, false);
}

void monster_falls_through(monst *mon)
{
    if (monster_stays(mon))
        return;
    if (Is_botlevel(&u.uz)) {
        if (hero_notices(mon))
            pline(msgc_noidea, "%s avoids the trap.", Monnam(mon));
        return;
    }
    d_level dest;
    if (on_level(&u.uz, &gamestate.topology.d_stronghold_level))
        dest = gamestate.topology.d_valley_level;
    else
        get_level(&dest, depth(&u.uz) + 1);
    if (mon->isshk)
        make_angry_shk(mon, 0, 0);
    migrate_to_level(mon, ledger_no(&dest), ARRIVE_RANDOM, nullptr);
}

void made_hole(const dig_site &s)
{
    if (s.by_hero())
        pline(msgc_actionok, "You dig a hole through the %s.", s.surface_word);
    else if (s.by_monster() && hero_notices(s.madeby))
        pline(msgc_monneutral, "%s digs a hole through the %s.", Monnam(s.madeby),
              s.surface_word);
    else if (cansee(s.x, s.y))
        pline(msgc_youdiscover, "A hole appears in the %s.", s.surface_word);
    if (s.at_u) {
        if (u.ustuck || s.wont_fall) {
            hero_kept_from_hole(s);
        } else if (!next_to_u()) {
            pline(s.by_hero() ? msgc_failcurse : msgc_playerimmune,
                  "You are jerked back by your pet!");
            hero_kept_from_hole(s);
        } else {
            hero_falls_through(s);
        }
        return;
    }
    pay_for_ruined_door(s);
    impact_drop(nullptr, s.x, s.y, 0);
    if (s.mon)
        monster_falls_through(s.mon);
}

}  // namespace

void digactualhole(int x, int y, monst *madeby, int ttyp)
{
    dig_site s{x, y, madeby, level->monsters[x][y], x == u.ux && y == u.uy, false, false,
               nullptr, level->objects[x][y]};
    if (s.mon && s.mon->mburied)
        s.mon = nullptr;
    s.wont_fall = s.at_u && (hero_has(LEVITATION) || hero_has(FLYING));
    if (s.at_u) {
        if (u.utrap && u.utraptype == UTT_IN_FLOOR)
            u.utrap = 0;
        remove_iceblock(u.ux, u.uy, "collapses in a pile of melting chunks.");
    }
    if (wreck_furniture(s))
        return;
    if (ttyp == HOLE && !can_dig_down(level)) {
        impossible("digactualhole: can't dig %s on this level.", trap_name(HOLE));
        ttyp = PIT;
    }
    const rm &loc = level->locations[x][y];
    s.surface_word = loc.typ == GRAVE ? "grave" : surface(x, y);
    s.shopdoor = loc.typ == DOOR && *in_rooms(level, xchar(x), xchar(y), RTYPE_SHOP);
    trap *t = maketrap(level, x, y, ttyp, rng_main);
    if (!t)
        return;
    t->madeby_u = s.by_hero();
    if (cansee(x, y))
        seetrap(t);
    else if (s.by_hero())
        feeltrap(t);
    // A hole is seen from its making, so seetrap leaves it undrawn.
    newsym(x, y);
    if (ttyp == PIT)
        made_pit(s);
    else
        made_hole(s);
}
