// What a moving drawbridge does to the creatures on its span and its portcullis: who it
// misses, who jumps clear, who is carried across, crushed, or dropped into the water.

#include "dbridge_internal.h"

#include "display.h"
#include "end.h"
#include "gamestate.h"
#include "level.h"
#include "messages.h"
#include "mkmaze.h"
#include "mon_death.h"
#include "mon_names.h"
#include "move.h"
#include "objnam.h"
#include "permonst.h"
#include "prop.h"
#include "region.h"
#include "rng.h"
#include "teleport.h"
#include "teleport_pos.h"
#include "terrain.h"
#include "terrain_query.h"
#include "trap.h"
#include "you.h"

#include <cstdio>

namespace {

bool is_hero(const entity &e) { return e.emon == &youmonst; }

// Both are told apart by their species entry. do_entity lets them stay on any square without
// asking e_survives_at, unlike wall-walkers, which must also survive the terrain there.
bool ghostly(const entity &e) { return e.edata == &mons[PM_GHOST] || e.edata == &mons[PM_SHADE]; }

// Judges the body form alone. A levitating hero is not caught here, so e_missed and e_survives_at
// ask for LEVITATION themselves.
bool floats(const entity &e) { return e.edata->mlet == McEye; }

bool flies(const entity &e) { return (e.edata->mflags1 & FlFly) != 0; }

// Chances for the hero come from their own stream, so that monsters do not shift them.
int chance(const entity &e, int n) { return is_hero(e) ? rn2_on_rng(n, rng_survive_dbridge) : rn2(n); }

bool can_act(const entity &e)
{
    return is_hero(e) ? !u_helpless(hm_asleep) : e.emon->mcanmove && !e.emon->msleeping;
}

// Rolls afresh on each call, so do_entity asks at most once for each entity it handles. A creature
// that is unable to act never jumps, nor does a fumbling hero, a monster without speed or a long
// worm's head.
bool e_jumps(const entity &e)
{
    if (is_hero(e) ? u_helpless(hm_asleep) || hero_has(FUMBLING)
                   : !can_act(e) || !e.edata->mmove || e.edata == &mons[PM_LONG_WORM])
        return false;
    const bool confused = is_hero(e) ? hero_is_confused() : e.emon->mconf;
    const bool stunned = is_hero(e) ? hero_is_stunned() : e.emon->mstun;
    // tmp is the number of chances in ten. An unimpaired creature has 4 on the span and 2 at the
    // portcullis; a stunned one has 1 on the span. Confused or stunned at the portcullis, it falls
    // to 0 or below and the jump cannot succeed.
    int tmp = confused ? 2 : 4;
    if (stunned)
        tmp -= 3;
    if (is_db_wall(e.ex, e.ey))
        tmp -= 2;
    return chance(e, 10) < tmp;
}

// Judges the terrain at (x, y), which need not be the entity's own square: carry asks it about the
// square the entity would be moved to.
bool e_survives_at(const entity &e, int x, int y)
{
    const bool hero = is_hero(e);
    if (is_pool(level, x, y))
        return (hero && (hero_has(WWALKING) || hero_has(MAGICAL_BREATHING) || hero_has(SWIMMING) ||
                         hero_has(FLYING) || hero_has(LEVITATION))) ||
               (e.edata->mflags1 & (FlFly | FlSwim)) || floats(e);
    if (is_lava(level, x, y))
        return (hero && (hero_has(LEVITATION) || hero_has(FLYING))) ||
               e.edata == &mons[PM_FIRE_ELEMENTAL] || e.edata == &mons[PM_SALAMANDER] || flies(e);
    // Only passing through walls helps here, so whatever else ends up on the portcullis square is
    // killed by behind_portcullis.
    if (is_db_wall(x, y))
        return hero ? hero_has(PASSES_WALLS) : (e.edata->mflags1 & FlWallwalk) != 0;
    return true;
}

const char *e_nam(const entity &e) { return is_hero(e) ? "you" : mon_nam(e.emon); }

// The entity itself is skipped by address, so e must be an element of occ.e; a copy would find its
// own original. Emptied entries are passed over by their null edata, as their coordinates are just
// 0, 0.
entity *other_occupant_at(bridge_occupants &occ, const entity &e, int x, int y)
{
    for (entity &o : occ.e)
        if (&o != &e && o.edata && o.ex == x && o.ey == y)
            return &o;
    return nullptr;
}

void move_entity(entity &e, int x, int y)
{
    if (is_hero(e)) {
        u_on_newpos(x, y);
    } else {
        // The old square is cleared while e.ex and e.ey still name it. They change only after its
        // symbol has been redrawn, and the new square is redrawn last.
        level->monsters[e.ex][e.ey] = nullptr;
        place_monster(e.emon, x, y);
        update_monster_region(e.emon);
    }
    newsym(e.ex, e.ey);
    e.ex = x;
    e.ey = y;
    newsym(x, y);
}

// Step 5: the bridge carries the entity to the other square when it can; false when the
// entity is gone from its square by another's doing and nothing more is to be done.
bool carry(bridge_occupants &occ, entity &e, bool from_portcullis)
{
    const int x = from_portcullis ? occ.span_x : occ.wall_x;
    const int y = from_portcullis ? occ.span_y : occ.wall_y;
    const int oldx = e.ex, oldy = e.ey;
    if (entity *o = other_occupant_at(occ, e, x, y)) {
        // An occupant that can share its square with the wall is not pushed out. The entity then
        // stays where it is, and true lets do_entity judge it on its own square.
        if (automiss(*o) && e_survives_at(*o, x, y))
            return true;
        // The square has to be free before anything moves in, so its occupant goes through the
        // whole procedure first, repeated until it has died or left.
        while (o->edata && o->ex == x && o->ey == y)
            do_entity(occ, *o);
        // The nested do_entity may carry the occupant towards this square, and that carry deals
        // with this entity in turn. If it was killed or moved on the way, its fate is settled and
        // it must not be moved again.
        if (!e.edata || e.ex != oldx || e.ey != oldy)
            return false;
    }
    move_entity(e, x, y);
    return true;
}

// Step 6: shut in behind the portcullis.
void behind_portcullis(bridge_occupants &occ, entity &e)
{
    // Worked out before the messages, since the hero's text and its channel depend on it. The
    // death comes last, because e_died can empty the entry the messages read.
    const bool survives = ghostly(e) || e_survives_at(e, e.ex, e.ey);
    if (e_inview(e)) {
        if (is_hero(e)) {
            pline(msgc_nonmonbad, "You tumble towards the closed portcullis!");
            if (automiss(e))
                pline(miss_channel(e), "You pass through it!");
            else
                pline(survives ? miss_channel(e) : hit_channel(e), "The drawbridge closes in...");
        } else {
            pline(miss_channel(e), "%s behind the drawbridge.", E_phrase(e, "disappear"));
        }
    }
    if (!survives)
        e_died(occ, e, 0, death_crushing, "a closing drawbridge");
}

// Step 7: left on the span, over whatever lies under it.
void off_the_span(bridge_occupants &occ, entity &e)
{
    const bool inview = e_inview(e);
    const bool water = is_pool(level, e.ex, e.ey), lava = is_lava(level, e.ex, e.ey);
    if (water && !inview)
        You_hear(msgc_levelsound, "a splash.");
    if (ghostly(e) || e_survives_at(e, e.ex, e.ey)) {
        if (inview && !flies(e) && !floats(e))
            pline(miss_channel(e), "%s from the bridge.", E_phrase(e, "fall"));
        return;
    }
    if (inview && !is_hero(e)) {
        const char *body = lava ? "lava" : waterbody_name(xchar(e.ex), xchar(e.ey));
        if (hero_has(HALLUC))
            pline(hit_channel(e), "%s the %s and disappears.", E_phrase(e, "drink"), body);
        else
            pline(hit_channel(e), "%s into the %s.", E_phrase(e, "fall"), body);
    }
    // For the hero, e_died turns drowning and burning into drown and lava_effects. Crushing is
    // what remains when the square has neither water nor lava.
    const int how = water ? death_drowning : lava ? death_burning : death_crushing;
    e_died(occ, e, inview ? 3 : 2, how, "fell from a drawbridge");
}

// Life saving left the hero where it cannot stay: the nearest free square takes it.
void hero_saved_elsewhere(entity &e)
{
    // Uses u.ux and u.uy, not the entry's coordinates: those are brought up to date by e_died only
    // after this returns. If enexto finds no square, the hero stays put.
    if (ghostly(e) || e_survives_at(e, u.ux, u.uy))
        return;
    coord cc;
    if (enexto(&cc, level, u.ux, u.uy, youmonst.data)) {
        pline(msgc_statusheal, "A %s force teleports you away...",
              hero_has(HALLUC) ? "normal" : "strange");
        teleds(cc.x, cc.y, false);
    }
}

}  // namespace

void set_entity(int x, int y, entity &etmp)
{
    // Resetting first means that an early return leaves edata null, which do_entity takes as an
    // empty square. The hero is looked for before the monster grid, and a buried monster counts as
    // absent.
    etmp = entity{};
    etmp.ex = x;
    etmp.ey = y;
    if (x == u.ux && y == u.uy) {
        etmp.emon = &youmonst;
        etmp.edata = youmonst.data;
        return;
    }
    monst *mon = level->monsters[x][y];
    if (!mon || mon->mburied)
        return;
    etmp.emon = mon;
    // A long worm is found on its tail squares too, so a square other than the head's position
    // gets the tail's species. One worm can thus fill both entries with the same monst.
    const bool worm_tail = mon->data == &mons[PM_LONG_WORM] && (mon->mx != x || mon->my != y);
    etmp.edata = worm_tail ? &mons[PM_LONG_WORM_TAIL] : mon->data;
}

// The entries are a snapshot taken before anyone is moved; move_entity and e_died keep them in
// step with the map from then on.
bridge_occupants read_occupants(int x, int y, int wx, int wy)
{
    bridge_occupants occ{};
    occ.span_x = x, occ.span_y = y, occ.wall_x = wx, occ.wall_y = wy;
    set_entity(x, y, occ.e[0]);
    set_entity(wx, wy, occ.e[1]);
    return occ;
}

bool e_inview(const entity &etmp)
{
    return is_hero(etmp) || (msensem(&youmonst, etmp.emon) & seen_senses) != 0;
}

msg_channel hit_channel(const entity &etmp)
{
    if (is_hero(etmp))
        return msgc_fatal_predone;
    return etmp.emon->mtame && (msensem(&youmonst, etmp.emon) & ordinary_senses) ? msgc_petfatal
                                                                                  : msgc_monneutral;
}

msg_channel miss_channel(const entity &etmp)
{
    return is_hero(etmp) ? msgc_fatalavoid : hit_channel(etmp);
}

// The verb is passed in the form that follows "you": "are" stays "You are" for the hero and
// becomes "is" after a monster's name. The result lives in one static buffer, so it must be used
// before the next call.
const char *E_phrase(const entity &etmp, const char *verb)
{
    static char phrase[160];
    const char *who = is_hero(etmp) ? "You" : Monnam(etmp.emon);
    if (!*verb)
        std::snprintf(phrase, sizeof phrase, "%s", who);
    else
        std::snprintf(phrase, sizeof phrase, "%s %s", who,
                      is_hero(etmp) ? verb : vtense(nullptr, verb));
    return phrase;
}

bool automiss(const entity &etmp)
{
    const bool walls = is_hero(etmp) ? hero_has(PASSES_WALLS) : (etmp.edata->mflags1 & FlWallwalk);
    return walls || ghostly(etmp);
}

bool e_missed(const entity &etmp, bool chunks)
{
    if (automiss(etmp))
        return true;
    // m is the number of chances in eight. An active flyer has 5 on the span and 2 at the
    // portcullis; a floater has 3 and 0. An ordinary walker has none, except for 2 against chunks
    // over water.
    int m = 0;
    if (flies(etmp) && can_act(etmp))
        m = 5;
    else if (floats(etmp) || (is_hero(etmp) && hero_has(LEVITATION)))
        m = 3;
    else if (chunks && is_pool(level, etmp.ex, etmp.ey))
        m = 2;
    if (is_db_wall(etmp.ex, etmp.ey))
        m -= 3;
    return chance(etmp, 8) < m;
}

void e_died(bridge_occupants &occ, entity &etmp, int dest, int how, const char *killer)
{
    if (is_hero(etmp)) {
        if (how == death_drowning)
            drown();
        else if (how == death_burning)
            lava_effects();
        else
            done(how, killer);
        // Reached only when the hero lives on. The entry keeps its edata but takes the hero's
        // present position, so that carry can tell whether the square has become free.
        hero_saved_elsewhere(etmp);
        etmp.ex = u.ux;
        etmp.ey = u.uy;
        return;
    }
    monst *mon = etmp.emon;
    if (flags.mon_moving)
        monkilled(nullptr, mon, (dest & 1) ? "" : nullptr, (dest & 2) ? AdDigest : 0);
    else
        xkilled(mon, dest);
    // Compares the pointer without following it, as the monster is dead by now. Both entries are
    // checked because a long worm may fill the two of them.
    for (entity &o : occ.e)
        if (o.emon == mon)
            o = entity{};
}

// Decides in order: passes through, missed, crushed, jumps, carried, and last what the final
// square does to it. An ordinary walker at the portcullis is never missed, jumps with 2 chances in
// 10 and is otherwise crushed; having jumped, it is carried to the span and judged by
// off_the_span.
void do_entity(bridge_occupants &occ, entity &etmp)
{
    if (!etmp.edata)
        return;
    const bool at_portcullis = is_db_wall(etmp.ex, etmp.ey);
    const int typ = level->locations[etmp.ex][etmp.ey].typ;
    if ((automiss(etmp) && e_survives_at(etmp, etmp.ex, etmp.ey)) || ghostly(etmp)) {
        if (e_inview(etmp) && (at_portcullis || typ == DRAWBRIDGE_UP || typ == DRAWBRIDGE_DOWN))
            pline(miss_channel(etmp), "The %s passes through %s!",
                  at_portcullis ? "portcullis" : "drawbridge", e_nam(etmp));
        if (is_hero(etmp))
            spoteffects(false);
        return;
    }
    bool must_jump = false, carried = false;
    if (e_missed(etmp, false)) {
        if (at_portcullis)
            pline(miss_channel(etmp), "The portcullis misses %s!", e_nam(etmp));
        if (e_survives_at(etmp, etmp.ex, etmp.ey))
            return;
        // Missed, but unable to stay on this square: from the portcullis it must still jump, while
        // from the span it is carried without a roll.
        must_jump = at_portcullis;
        carried = !at_portcullis;
    } else if (typ == DRAWBRIDGE_DOWN) {
        pline(hit_channel(etmp), "%s crushed underneath the drawbridge.", E_phrase(etmp, "are"));
        e_died(occ, etmp, e_inview(etmp) ? 3 : 2, death_crushing, "a falling drawbridge");
        return;
    } else {
        must_jump = at_portcullis;
        // On the span a successful jump means not being carried along: the creature stays over
        // that square and off_the_span decides what becomes of it.
        carried = !at_portcullis && !e_jumps(etmp);
    }
    if (must_jump) {
        if (!e_jumps(etmp)) {
            if (e_inview(etmp))
                pline(hit_channel(etmp), "%s crushed by the falling portcullis!", E_phrase(etmp, "are"));
            else
                You_hear(msgc_levelsound, "a crushing sound.");
            e_died(occ, etmp, e_inview(etmp) ? 3 : 2, death_crushing, "a falling portcullis");
            return;
        }
        carried = true;
    }
    if (carried && !carry(occ, etmp, at_portcullis))
        return;
    // The square is looked at again, not taken from at_portcullis, because carry may have moved
    // the entity to the other one.
    if (is_db_wall(etmp.ex, etmp.ey))
        behind_portcullis(occ, etmp);
    else
        off_the_span(occ, etmp);
}
