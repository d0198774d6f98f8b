// The vault guard's turn: waiting at the opened wall, leading the hero out through the corridor
// it digs square by square, taking dropped gold, and leaving the map once the hero is out.

#include "mon.h"
#include "vault.h"

#include <cstdlib>

#include "display.h"
#include "encumbrance.h"
#include "gamestate.h"
#include "invent.h"
#include "leash.h"
#include "level.h"
#include "messages.h"
#include "mon_names.h"
#include "mon_react.h"
#include "monmove.h"
#include "move.h"
#include "objchain.h"
#include "prop.h"
#include "rng.h"
#include "teleport.h"
#include "teleport_pos.h"
#include "terrain.h"
#include "terrain_change.h"
#include "terrain_query.h"
#include "vault_internal.h"
#include "vision.h"

namespace {

// gd_move's results, and the marker of a step that leaves the decision to the next one.
constexpr int gd_moved = 1, gd_stayed = 0, gd_ordinary = -1, gd_gone = -2, gd_next_step = 2;

struct guard_facts {
    bool u_in_vault;    // one of the hero's rooms is a vault
    bool grd_in_vault;  // the guard stands in a vault
    bool u_carry_gold;  // carried openly or in containers
    bool semi_dead;     // dead, kept only by its corridor
};

int sign(int n) { return (n > 0) - (n < 0); }

bool hero_spots(const monst *guard) { return msensem(&youmonst, guard) & seen_senses; }

void redraw_if_seen(int x, int y)
{
    if (cansee(x, y))
        newsym(x, y);
}

// The guard leaves the map; its corridor closes as far as it can.
int clean_up(monst *guard, const guard_facts &f, bool disappearance_told)
{
    const bool sensed = msensem(&youmonst, guard) & ordinary_senses;
    const xchar x = guard->mx, y = guard->my;
    wallify_vault(guard);
    park_guard(guard);
    restfakecorr_as(guard, f.semi_dead);
    if (f.semi_dead)
        return gd_gone;
    if (!in_fcorridor(guard, u.ux, u.uy) && !(isok_position(x, y) && cansee(x, y)))
        return gd_gone;
    if (!disappearance_told && sensed)
        pline(msgc_monneutral, "Suddenly, %s disappears.", noit_mon_nam(guard));
    return gd_moved;
}

int confused_disappearance(monst *guard, const guard_facts &f)
{
    pline(msgc_monneutral, "%s, confused, disappears.", Monnam(guard));
    return clean_up(guard, f, true);
}

// The guard has turned hostile: the hero sees it coming or hears the whistle.
int alarm(monst *guard)
{
    if (guard_on_map(guard) && cansee(guard->mx, guard->my) &&
        (msensem(&youmonst, guard) & visual_senses))
        pline(msgc_npcanger, um_dist(guard->mx, guard->my, 2)
                                 ? "You see an angry guard approaching."
                                 : "You are confronted by an angry guard.");
    else
        You_hear(msgc_npcanger, "the shrill sound of a guard's whistle.");
    return gd_ordinary;
}

// The wall square the guard stood in is closed again behind it, once the guard is out of it.
void close_entrance(monst *guard, int x, int y)
{
    if (guard->mx == x && guard->my == y)
        return;
    change_terrain(level, x, y, EGD(guard)->fakecorr[0].ftyp);
}

int hostile_turn(monst *guard, const guard_facts &f)
{
    const bool guard_in_corridor = in_fcorridor(guard, guard->mx, guard->my);
    if (!f.u_in_vault &&
        (f.grd_in_vault || (guard_in_corridor && !in_fcorridor(guard, u.ux, u.uy)))) {
        rloc(guard, true);
        wallify_vault(guard);
        clear_fcorr(guard, true);
        return alarm(guard);
    }
    if (!guard_in_corridor)
        clear_fcorr(guard, true);
    return gd_ordinary;
}

// The guard still stands in the opened wall, waiting for the hero to come.
int waiting_at_wall(monst *guard, const guard_facts &f)
{
    egd *e = EGD(guard);
    const xchar x = guard->mx, y = guard->my;
    if (f.u_in_vault && (f.u_carry_gold || um_dist(x, y, 1))) {
        if (e->warncnt == 3)
            verbalize(msgc_hint, "I repeat, %sfollow me!",
                      money_cnt(invent)  ? "drop that money and "
                      : f.u_carry_gold ? "drop that hidden money and "
                                       : "");
        if (e->warncnt == 7) {
            verbalize(msgc_npcanger, "You've been warned, knave!");
            mnexto(guard);
            close_entrance(guard, x, y);
            msethostility(guard, true, true);
            return gd_ordinary;
        }
        if (!u_helpless(hm_all))
            e->warncnt++;
        return gd_stayed;
    }
    if (f.u_in_vault)
        return gd_next_step;
    if (f.u_carry_gold) {
        rloc(guard, true);
        close_entrance(guard, x, y);
        msethostility(guard, true, true);
        return alarm(guard);
    }
    verbalize(msgc_npcvoice, "Well, begone.");
    wallify_vault(guard);
    e->gddone = 1;
    return clean_up(guard, f, false);
}

// The guard leads: it gives up once the entrance has closed without the hero, and will not
// lead a hero who keeps the gold.
int leading_checks(monst *guard, const guard_facts &f)
{
    egd *e = EGD(guard);
    const fakecorridor &entrance = e->fakecorr[0];
    if (e->fcend > 2 && in_fcorridor(guard, guard->mx, guard->my) && !e->gddone &&
        !in_fcorridor(guard, u.ux, u.uy) &&
        level->locations[entrance.fx][entrance.fy].typ == entrance.ftyp) {
        const bool told = hero_spots(guard);
        if (told)
            pline(msgc_monneutral, "%s, confused, disappears.", Monnam(guard));
        return clean_up(guard, f, told);
    }
    if (f.u_carry_gold && (in_fcorridor(guard, u.ux, u.uy) || f.u_in_vault)) {
        if (e->warncnt > 5) {
            verbalize(msgc_npcanger, "So be it, rogue!");
            msethostility(guard, true, true);
            return gd_ordinary;
        }
        e->warncnt = 6;
        verbalize(msgc_hint, "Drop all your gold, scoundrel!");
        return gd_stayed;
    }
    return gd_next_step;
}

// Gold dropped in the corridor: the guard fetches it.
int fetch_gold(monst *guard)
{
    egd *e = EGD(guard);
    int gx = -1, gy = -1;
    for (int i = e->fcbeg; i < e->fcend; i++)
        if (gold_at(level, e->fakecorr[i].fx, e->fakecorr[i].fy)) {
            gx = e->fakecorr[i].fx;
            gy = e->fakecorr[i].fy;
        }
    if (gx < 0 || e->gddone)
        return gd_next_step;
    const xchar x = guard->mx, y = guard->my;
    const bool from_hero = gx == u.ux && gy == u.uy;
    bool moved = false;
    if (from_hero) {
        obj *gold = gold_at(level, gx, gy);
        remove_object(gold);
        add_to_minv(guard, gold);
        newsym(gx, gy);
    } else {
        if (x != gx || y != gy) {
            if (monst *mon = level->monsters[gx][gy]; mon && !mon->mburied) {
                verbalize(msgc_monneutral, "Out of my way, scum!");
                rloc(mon, false);
            }
            if (level->monsters[gx][gy])
                return gd_stayed;  // nothing could shift it: the gold waits
            level->monsters[x][y] = nullptr;
            newsym(x, y);
            place_monster(guard, gx, gy);
            moved = true;
        }
        mpickgold(guard);
    }
    if (cansee(gx, gy)) {
        if (from_hero)
            pline(msgc_monneutral, "%s%s picks up the gold.", Monnam(guard),
                  guard->mpeaceful ? " calms down and" : "");
        else
            pline(msgc_monneutral, "%s picks up some gold.", Monnam(guard));
    }
    if (moved) {
        level->monsters[gx][gy] = nullptr;
        place_monster(guard, x, y);
        newsym(gx, gy);
        newsym(x, y);
    }
    if (!guard->mpeaceful)
        return gd_ordinary;
    e->warncnt = 5;
    return gd_stayed;
}

// The hero has come out beside the guard: the first neighbour outside the vault is the way
// on, opened when it needs it.
int way_out(monst *guard, const guard_facts &f)
{
    egd *e = EGD(guard);
    // West, north, south, east.
    constexpr int sides[4][2] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};
    for (const auto &d : sides) {
        const int x = guard->mx + d[0], y = guard->my + d[1];
        if (!isok_position(x, y))
            continue;
        const rm &loc = level->locations[x][y];
        if (loc.typ <= DBWALL || is_pool_terrain(loc.typ) || in_fcorridor(guard, x, y) ||
            *in_rooms(level, xchar(x), xchar(y), RTYPE_VAULT))
            continue;
        e->gddone = 1;
        if (loc.typ > IRONBARS || !add_fake_corridor(*e, x, y, loc.typ))
            return clean_up(guard, f, false);
        if (loc.typ == SCORR)
            change_terrain(level, x, y, CORR);
        else
            change_terrain(level, x, y, DOOR, D_NODOOR);
        redraw_if_seen(x, y);
        return clean_up(guard, f, false);
    }
    return gd_next_step;
}

// The next square towards (gx, gy) and whether it is to become a doorway.
struct dig_choice {
    int x, y;
    bool doorway;
};

dig_choice next_square(int x, int y, int gx, int gy)
{
    int dx = sign(gx - x), dy = sign(gy - y);
    int nx = x, ny = y;
    if (std::abs(gx - x) < std::abs(gy - y))
        ny += dy;
    else
        nx += dx;
    for (;;) {
        const schar typ = level->locations[nx][ny].typ;
        if (typ == STONE)
            return {nx, ny, false};
        const int bx = 2 * nx - x, by = 2 * ny - y;
        if (isok_position(bx, by) && !is_pool_terrain(typ) && level->locations[bx][by].typ > CORR)
            return {nx, ny, true};
        if (dy && nx != x) {
            nx = x;
            ny = y + dy;
        } else if (dx && ny != y) {
            nx = x + dx;
            ny = y;
            dy = 0;
        } else {
            return {nx, ny, typ > CORR};
        }
    }
}

// Digs the next square of the corridor and steps onto it.
int dig_on(monst *guard, const guard_facts &f)
{
    egd *e = EGD(guard);
    // A full table would leave squares unrecorded: the guard gives up leading instead.
    if (e->fcend >= max_fake_corridor)
        return confused_disappearance(guard, f);
    const int x = guard->mx, y = guard->my;
    dig_choice c = next_square(x, y, e->gdx, e->gdy);
    if (c.x == x && c.y == y) {
        // Standing on the goal with the hero still behind: look for another corridor.
        xchar ngx, ngy;
        if (!find_guard_dest(guard, &ngx, &ngy) || (ngx == e->gdx && ngy == e->gdy))
            return confused_disappearance(guard, f);
        e->gdx = ngx;
        e->gdy = ngy;
        c = next_square(x, y, ngx, ngy);
    }
    // Nobody is walked over: the guard waits for the square to clear.
    const monst *there = level->monsters[c.x][c.y];
    if ((c.x == u.ux && c.y == u.uy) || (there && !there->mburied))
        return gd_stayed;
    const schar former = level->locations[c.x][c.y].typ;
    if (c.doorway)
        change_terrain(level, c.x, c.y, DOOR, D_NODOOR);
    else
        change_terrain(level, c.x, c.y, CORR);
    redraw_if_seen(c.x, c.y);
    add_fake_corridor(*e, c.x, c.y, former);
    e->ogx = xchar(x);
    e->ogy = xchar(y);
    level->monsters[x][y] = nullptr;
    newsym(x, y);
    place_monster(guard, c.x, c.y);
    newsym(c.x, c.y);
    restfakecorr(guard);
    return gd_moved;
}

}  // namespace

int gd_move(monst *guard)
{
    egd *e = EGD(guard);
    if (!e || !on_level(&e->gdlevel, &u.uz))
        return gd_ordinary;
    const guard_facts f{
        .u_in_vault = vault_occupied(u.urooms) != 0,
        .grd_in_vault = guard_on_map(guard) &&
                        *in_rooms(level, guard->mx, guard->my, RTYPE_VAULT) != 0,
        .u_carry_gold = money_cnt(invent) + hidden_gold() > 0,
        // A guard whose death waited for its corridor has no hit points left.
        .semi_dead = monster_gone(guard),
    };
    if (!f.u_in_vault && !f.grd_in_vault)
        wallify_vault(guard);
    if (f.semi_dead) {
        e->gddone = 1;
        return clean_up(guard, f, false);
    }
    if (!guard->mpeaceful)
        return hostile_turn(guard, f);
    if (std::abs(e->ogx - guard->mx) > 1 || std::abs(e->ogy - guard->my) > 1)
        return gd_ordinary;  // moved by something else: an ordinary monster now
    // Off the map the guard only waits for its corridor to close.
    if (!guard_on_map(guard)) {
        restfakecorr(guard);
        return gd_gone;
    }
    int r = gd_next_step;
    if (e->fcend == 1)
        r = waiting_at_wall(guard, f);
    else if (e->fcend > 1)
        r = leading_checks(guard, f);
    if (r == gd_next_step)
        r = fetch_gold(guard);
    if (r != gd_next_step)
        return r;
    if (um_dist(guard->mx, guard->my, 1) || e->gddone) {
        if (!e->gddone && !rn2(10))
            verbalize(msgc_npcvoice, "Move along!");
        restfakecorr(guard);
        return gd_stayed;
    }
    if (!f.u_in_vault && (r = way_out(guard, f)) != gd_next_step)
        return r;
    return dig_on(guard, f);
}
