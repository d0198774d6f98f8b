// The vault guard's fake corridor and walls: restoring the squares the guard changed, rebuilding
// the vault's outer wall, and the guard's death, which waits until its corridor is gone.

#include "vault.h"

#include <cstdlib>

#include "ball.h"
#include "display.h"
#include "gamestate.h"
#include "growl.h"
#include "invent.h"
#include "level.h"
#include "messages.h"
#include "mon_death.h"
#include "mon_names.h"
#include "objchain.h"
#include "prop.h"
#include "rng.h"
#include "teleport.h"
#include "terrain.h"
#include "terrain_change.h"
#include "trap.h"
#include "vault_internal.h"
#include "vision.h"

namespace {

// Whether the hero's iron ball lies loose on (x, y).
bool loose_ball_at(int x, int y)
{
    const obj *ball = u.utracked[tos_ball];
    // Being punished isn't enough: a carried ball has no place on the floor, so its where field is
    // tested before its coordinates are trusted.
    return is_punished() && ball && ball->where == OBJ_FLOOR && ball->ox == x && ball->oy == y;
}

// Moves a creature out of the way of a square being closed, a pet yelping first.
void shove_away(monst *mon)
{
    if (mon->mtame)
        yelp(mon);
    rloc(mon, false);
}

}  // namespace

// Entries run from fcbeg up to but not including fcend: with fcbeg 2 and fcend 5, entries 2, 3 and
// 4 count. Restoring a square advances fcbeg, so it drops out of this test though its record stays
// in the array.
bool in_fcorridor(monst *guard, int x, int y)
{
    const egd *e = EGD(guard);
    for (int i = e->fcbeg; i < e->fcend; i++)
        if (e->fakecorr[i].fx == x && e->fakecorr[i].fy == y)
            return true;
    return false;
}

bool is_vault_room(int roomno)
{
    // Numbers 0 to 2 give a negative index and are rejected; 3 is rooms[0].
    const int index = roomno - 3;
    return index >= 0 && index < level->nroom && level->rooms[index].rtype == RTYPE_VAULT;
}

bool guard_on_map(const monst *guard) { return isok_position(guard->mx, guard->my); }

void park_guard(monst *guard)
{
    if (guard_on_map(guard)) {
        const xchar x = guard->mx, y = guard->my;
        // The slot is cleared only while it still holds this guard, so another creature's entry
        // survives.
        if (level->monsters[x][y] == guard)
            level->monsters[x][y] = nullptr;
        newsym(x, y);
    }
    guard->mx = guard_park_x;
    guard->my = guard_park_y;
    egd *e = EGD(guard);
    // gd_move treats a guard more than one square from (ogx, ogy) as an ordinary monster. Moving
    // this position along with the guard keeps a parked one on the path that closes its corridor.
    e->ogx = guard_park_x;
    e->ogy = guard_park_y;
}

// For a vault spanning x 10-11 and y 5-6 the outline is x 9-12, y 4-7: (9, 4) is TLCORNER, (9, 5)
// VWALL, (10, 4) HWALL, and the interior (10, 5) STONE.
schar outline_wall(const mkroom &vault, int x, int y)
{
    const int lox = vault.lx - 1, hix = vault.hx + 1, loy = vault.ly - 1, hiy = vault.hy + 1;
    if (x < lox || x > hix || y < loy || y > hiy)
        return STONE;
    if (x == lox || x == hix) {
        if (y == loy)
            return x == lox ? TLCORNER : TRCORNER;
        if (y == hiy)
            return x == lox ? BLCORNER : BRCORNER;
        return VWALL;
    }
    return y == loy || y == hiy ? HWALL : STONE;
}

bool add_fake_corridor(egd &e, int x, int y, int former_typ)
{
    if (e.fcend >= max_fake_corridor)
        return false;
    e.fakecorr[e.fcend++] = {xchar(x), xchar(y), schar(former_typ)};
    return true;
}

bool clear_fcorr_as(monst *guard, bool forceshow, bool semi_dead)
{
    egd *e = EGD(guard);
    // On another level these coordinates would name unrelated squares, so nothing is touched and
    // the caller may let the guard go.
    if (!on_level(&e->gdlevel, &u.uz))
        return true;
    bool saw_change = false;
    // Squares close oldest first. A false return leaves fcbeg at the square that blocked, and the
    // next call resumes there.
    while (e->fcbeg < e->fcend) {
        const fakecorridor f = e->fakecorr[e->fcbeg];
        // Once the guard is done and the hero is out of the corridor, being in view no longer
        // delays closing; the flag then holds for the rest of the call.
        if (e->gddone && (semi_dead || !in_fcorridor(guard, u.ux, u.uy)))
            forceshow = true;
        // forceshow overrides only the line of sight; the hero's own square still stops the loop
        // unless semi_dead is set.
        if ((f.fx == u.ux && f.fy == u.uy && !semi_dead) ||
            (!forceshow && couldsee(f.fx, f.fy)))
            return false;
        if (loose_ball_at(f.fx, f.fy)) {
            unplacebc();
            placebc();
        }
        if (monst *mon = level->monsters[f.fx][f.fy]; mon && !mon->mburied) {
            // A guard (this one included) keeps its square open; rock never closes on it.
            if (mon->isgd)
                return false;
            if (!in_fcorridor(guard, u.ux, u.uy))
                shove_away(mon);
        }
        rm &loc = level->locations[f.fx][f.fy];
        // This relies on the order of the terrain constants: a square closes when it now ranks
        // above IRONBARS and its former terrain does not. A square that was already passable keeps
        // its trap and light.
        const bool closes = loc.typ > IRONBARS && f.ftyp <= IRONBARS;
        if (closes) {
            if (trap *t = t_at(level, f.fx, f.fy))
                deltrap_freeing_hero(level, t);
            // Shown as it now is, so not as the lit square it was seen as either.
            loc.lit = loc.waslit = 0;
        }
        change_terrain(level, f.fx, f.fy, f.ftyp);
        if (closes && couldsee(f.fx, f.fy))
            saw_change = true;
        map_location(f.fx, f.fy, true, false);
        e->fcbeg++;
    }
    if (semi_dead) {
        if (saw_change)
            pline(msgc_monneutral, hero_blind() ? "You feel claustrophobic."
                                                : "The corridor disappears.");
        // Only a semi_dead call can get here with the hero's own square closed, since otherwise
        // the loop stops at it.
        if (level->locations[u.ux][u.uy].typ <= SCORR)
            pline(msgc_fatal, "You are encased in rock.");
    }
    return true;
}

bool clear_fcorr(monst *guard, bool forceshow) { return clear_fcorr_as(guard, forceshow, false); }

// The guard must outlive its corridor, because the list of squares to restore lives in its own
// data; mongone therefore waits for a true result.
void restfakecorr_as(monst *guard, bool semi_dead)
{
    if (clear_fcorr_as(guard, false, semi_dead))
        mongone(guard);
}

void restfakecorr(monst *guard) { restfakecorr_as(guard, false); }

void wallify_vault(monst *guard)
{
    const egd *e = EGD(guard);
    if (e->vroom < 0 || e->vroom >= level->nroom)
        return;
    const mkroom &vault = level->rooms[e->vroom];
    const int lox = vault.lx - 1, hix = vault.hx + 1, loy = vault.ly - 1, hiy = vault.hy + 1;
    bool fixed = false, moved_gold = false;
    for (int x = lox; x <= hix; x++)
        for (int y = loy; y <= hiy; y++) {
            const bool border = x == lox || x == hix || y == loy || y == hiy;
            if (!border || !isok_position(x, y))
                continue;
            rm &loc = level->locations[x][y];
            // Squares still listed in the corridor are skipped, or the guard's way through the
            // wall would shut early; clear_fcorr_as restores them from their recorded terrain.
            if (is_wall_terrain(loc.typ) || in_fcorridor(guard, x, y))
                continue;
            if (monst *mon = level->monsters[x][y]; mon && mon != guard && !mon->mburied)
                shove_away(mon);
            if (obj *gold = gold_at(level, x, y)) {
                // The gold lands in the 2x2 block at the vault's low corner: with lx 10 and ly 5,
                // on x 10 or 11 and y 5 or 6.
                const int gx = vault.lx + rn2(2), gy = vault.ly + rn2(2);
                remove_object(gold);
                place_object(gold, level, gx, gy);
                stackobj(gold);
                newsym(x, y);
                newsym(gx, gy);
                moved_gold = true;
            }
            if (trap *t = t_at(level, x, y))
                deltrap(level, t);
            change_terrain(level, x, y, outline_wall(vault, x, y), 0);
            map_location(x, y, true, false);
            fixed = true;
        }
    // gd_move may call this every turn, so a vault that needed no work produces no message.
    if (!fixed && !moved_gold)
        return;
    if (msensem(&youmonst, guard) & visual_senses)
        pline(msgc_monneutral, "%s whispers an incantation.", noit_Monnam(guard));
    else
        You_hear(msgc_levelsound, "a %s chant.",
                 in_fcorridor(guard, guard->mx, guard->my) ? "nearby" : "distant");
    if (moved_gold)
        pline(msgc_monneutral, "A mysterious force moves the gold into the vault.");
    if (fixed)
        pline(msgc_monneutral, "The damaged vault's walls are magically restored!");
}

bool grddead(monst *guard)
{
    if (!EGD(guard) || clear_fcorr(guard, true))
        return true;
    // A guard standing in its own corridor blocks the first attempt, as clear_fcorr_as never
    // closes a guard's square. Parking it removes that obstacle, and the second attempt then fails
    // only if something else, such as the hero, is in the way.
    park_guard(guard);
    if (clear_fcorr(guard, true))
        return true;
    // The guard has died all the same; only its corridor keeps the record. Its next turn
    // closes the rest and lets it go.
    guard->mhp = 0;
    return false;
}
