// What a ray does to the square it crosses: fire boils water, burns webs, doors and paper,
// cold freezes water and lava, other rays are absorbed by doors; a creature there wakes
// and an ice block around it changes.

#include "zap.h"

#include "bury.h"
#include "display.h"
#include "dungeon.h"
#include "fountain.h"
#include "god_anger.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "lock.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_react.h"
#include "monst_types.h"
#include "move.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "priest.h"
#include "rng.h"
#include "shk.h"
#include "terrain.h"
#include "terrain_change.h"
#include "terrain_query.h"
#include "trap.h"
#include "vision.h"
#include "zap_internal.h"

#include <cstdlib>

namespace {

// Returned as the range change when the ray goes no further. The other results in these helpers
// are 0, -1 or -3.
constexpr int range_stops = -1000;

// When the square is out of view and heard is null, nothing is said at all.
void tell(bool in_view, const char *seen, const char *heard)
{
    if (in_view)
        pline_once(msgc_consequence, "%s", seen);
    else if (heard)
        You_hear(msgc_levelsound, "%s", heard);
}

// Returns the change to the ray's range: -3 for boiling away a pool or puddle, -1 for a fountain,
// otherwise 0. The web is burnt before the terrain is looked at, so one call can do both.
int fire_over_floor(int x, int y, bool in_view)
{
    // This is a reference into the level, not a copy, so what is needed of the old terrain has to
    // be read before change_terrain runs.
    const rm &loc = level->locations[x][y];
    trap *t = t_at(level, x, y);
    if (t && t->ttyp == WEB) {
        if (in_view)
            pline_once(msgc_consequence, "A web bursts into flames!");
        delfloortrap(level, t);
        if (in_view)
            newsym(x, y);
    }
    // melt_ice picks the new terrain and does its own redrawing and messages, so nothing is left
    // to do here and the ray keeps its range.
    if (loc.typ == ICE) {
        melt_ice(level, x, y);
        return 0;
    }
    if (loc.typ == POOL || loc.typ == PUDDLE) {
        // Saved now because the square is ROOM by the time the pit is considered. Only a pool
        // leaves a pit; a puddle just dries up. maketrap may give no trap, hence the test on its
        // result.
        const bool was_pool = loc.typ == POOL;
        change_terrain(level, x, y, ROOM, 0);
        if (was_pool) {
            if (trap *pit = maketrap(level, x, y, PIT, rng_main))
                pit->tseen = 1;
        }
        tell(in_view, "The water evaporates.", "hissing gas.");
        newsym(x, y);
        return -3;
    }
    // Water other than the two kinds above only steams: the terrain stays as it is and the ray
    // loses no range.
    if (is_pool_terrain(loc.typ)) {
        tell(in_view, "Some water evaporates.", "hissing gas.");
        return 0;
    }
    if (loc.typ == FOUNTAIN) {
        if (in_view)
            pline(msgc_consequence, "Steam billows from the fountain.");
        dryup(x, y, true);
        return -1;
    }
    return 0;
}

// The hero on a square that froze: surfacing from water, or stuck in cooling lava.
void hero_on_frozen_square(bool was_lava)
{
    // Being in water is tested first, so the lava case is reached only by a hero who is not in it.
    if (u.uinwater) {
        set_hero_underwater(false);
        turnstate.vision_full_recalc = 1;
        doredraw();
    } else if (was_lava && u.utrap && u.utraptype == 3) {
        if (hero_has_prop(PASSES_WALLS))
            pline(msgc_statusheal, "You pass through the now-solid rock.");
        else {
            // rn2(50) gives 0 to 49, so the hero is held with a count of 20 to 69, replacing
            // whatever the lava had left. The type must change along with it, from 3 to 4.
            u.utrap = unsigned(rn2(50) + 20);
            u.utraptype = 4;
            pline(msgc_statusbad, "You are firmly stuck in the cooling rock.");
        }
    }
}

// Returns 0 where there is nothing to freeze, range_stops on the water level and -3 once the
// square has frozen.
int cold_over_floor(int x, int y, bool in_view)
{
    const rm &loc = level->locations[x][y];
    if (!is_damp_terrain(level, x, y) && loc.typ != LAVAPOOL)
        return 0;
    // This comes before any change of terrain, so on that level the ray ends and the water stays
    // water.
    if (on_level(&u.uz, &gamestate.topology.d_water_level)) {
        if (in_view)
            pline(msgc_levelsound, "The water freezes for a moment.");
        else
            You_hear(msgc_levelsound, "a soft crackling.");
        return range_stops;
    }
    // The old type is copied because loc shows the new terrain after change_terrain, while the
    // burying, the messages and the hero's fate below all depend on what was there.
    const int was = loc.typ;
    const bool moat = was == MOAT;
    // A raised bridge keeps its type and only the bits under DB_UNDER are replaced: lava becomes
    // floor, anything else ice. Plain water becomes ICE whose flags remember the source, 8 for a
    // pool, 4 for a puddle and 0 for the rest; melt_ice reads them to restore the right water, so
    // the two must agree.
    if (was == DRAWBRIDGE_UP)
        change_terrain(level, x, y, was,
                       (loc.flags & ~DB_UNDER) | ((loc.flags & DB_LAVA) ? DB_FLOOR : DB_ICE));
    else if (was == LAVAPOOL)
        change_terrain(level, x, y, ROOM, 0);
    else
        change_terrain(level, x, y, ICE, was == POOL ? 8 : was == PUDDLE ? 4 : 0);
    // Objects under deep water end up beneath the ice. Puddles are left out, and melt_ice likewise
    // unearths nothing when a puddle comes back.
    if (was != PUDDLE && was != LAVAPOOL)
        bury_objs(level, x, y);
    if (in_view)
        pline_once(msgc_consequence, "%s", moat            ? "The moat is bridged with ice!"
                                          : was == LAVAPOOL ? "The lava cools and solidifies."
                                                            : "The water freezes.");
    else if (was != LAVAPOOL)
        You_hear(msgc_levelsound, "a crackling sound.");
    if (x == u.ux && y == u.uy)
        hero_on_frozen_square(was == LAVAPOOL);
    obj_ice_effects(level, x, y, true);
    newsym(x, y);
    return -3;
}

// Called for a closed or locked door only. The ray ends here whether the door breaks or holds; a
// broken one matters to the next ray.
int ray_at_door(int x, int y, int type, bool *shopdamage)
{
    const bool in_view = cansee(x, y);
    // The last digit of the type is the element and its sign tells whose ray it is: 0 and above is
    // the hero's. Type -12 is thus kind 2, cast by someone else.
    const int kind = std::abs(type) % 10;
    const char *seen = nullptr, *heard = nullptr;
    unsigned new_state = D_NODOOR;
    if (!artifact_door(level, x, y)) {
        if (kind == 1) {
            seen = "The door is consumed in flames!";
            heard = "You smell smoke.";
        } else if (kind == 2) {
            seen = "The door freezes and shatters!";
            heard = "You feel cold.";
        } else if (kind == 4 && std::abs(type) == 24) {
            // Only 24 and -24 get here. Types 4 and 14 share the kind but leave seen null, so the
            // door absorbs them.
            seen = "The door disintegrates!";
            heard = "crashing wood.";
        } else if (kind == 5) {
            seen = "The door splinters!";
            heard = "crackling.";
            new_state = D_BROKEN;
        }
    }
    // An artifact door also ends up here, whatever the kind. The word follows the size of the
    // type: up to 9 is a bolt, up to 19 a spell, beyond that a blast, so -14 reads "absorbs the
    // spell".
    if (!seen) {
        const char *what = type >= -9 && type <= 9      ? "bolt"
                           : type >= -19 && type <= 19 ? "spell"
                                                       : "blast";
        if (in_view)
            pline(msgc_consequence, "The door absorbs %s %s!", type >= 0 ? "your" : "the", what);
        else
            pline(msgc_levelsound, "You feel vibrations.");
        return range_stops;
    }
    // For kinds 1 and 2 the unseen text is a whole sentence about smell or cold, while the others
    // are fragments that You_hear completes.
    if (in_view)
        pline(msgc_consequence, "%s", seen);
    else if (kind == 1 || kind == 2)
        pline(msgc_levelsound, "%s", heard);
    else
        You_hear(msgc_levelsound, "%s", heard);
    change_terrain(level, x, y, DOOR, new_state);
    // Shop doors are recorded as damaged in either case, but with a cost of 400 only for the
    // hero's ray. *shopdamage is set and never cleared, so the caller has to initialise it.
    if (*in_rooms(level, xchar(x), xchar(y), 16)) {
        add_damage(xchar(x), xchar(y), type >= 0 ? 400 : 0);
        if (type >= 0)
            *shopdamage = true;
    }
    return range_stops;
}

void ray_wakes_monster(int x, int y, int type)
{
    monst *mon = level->monsters[x][y];
    if (!mon || mon->mburied)
        return;
    mon->msleeping = 0;
    if (mon->m_ap_type)
        seemimic(mon);
    // Only the hero's own rays anger the creature, its temple's god or a shopkeeper whose shop she
    // has already left.
    if (type >= 0) {
        setmangry(mon);
        if (inhistemple(mon))
            ghod_hitsu(mon);
        if (mon->isshk && !*in_rooms(level, u.ux, u.uy, 16))
            hot_pursuit(mon);
    }
    if (!mon->miceblk)
        return;
    // Cold must be tested by kind but disintegration by the full type: 24 removes the block, while
    // 4 and 14 do nothing to it. Kind 0 may break it, and fire acts on it only through melt_ice.
    if (std::abs(type) % 10 == 2)
        strengthen_iceblock(x, y);
    else if (std::abs(type) == 24)
        remove_iceblock(x, y, "sublimates into thin air.");
    else if (std::abs(type) % 10 == 0)
        weaken_iceblock(x, y);
}

}  // namespace

// The steps run in order: terrain, door, paper, creature. The last two happen even when the range
// change already says the ray stops.
int zap_over_floor(int x, int y, int type, bool *shopdamage)
{
    const bool in_view = cansee(x, y);
    const int kind = std::abs(type) % 10;
    int range_change = 0;
    if (kind == 1)
        range_change = fire_over_floor(x, y, in_view);
    else if (kind == 2)
        range_change = cold_over_floor(x, y, in_view);
    const rm &loc = level->locations[x][y];
    // The door's result replaces that of the terrain; it does not add to it.
    if (loc.typ == DOOR && (loc.flags & (D_CLOSED | D_LOCKED)))
        range_change = ray_at_door(x, y, type, shopdamage);
    // Burning comes before couldsee in the condition, so paper burns out of sight too and only the
    // smoke message depends on the line of sight. Testing type > 0 is enough for the hero, since
    // kind 1 rules out type 0.
    if (kind == 1 && level->objects[x][y] &&
        burn_floor_paper(level, x, y, false, type > 0) && couldsee(x, y)) {
        newsym(x, y);
        pline(msgc_itemloss, "You %s of smoke.", hero_blind() ? "smell a whiff" : "see a puff");
    }
    ray_wakes_monster(x, y, type);
    return range_change;
}

// Returns the number of units burned, not of stacks.
int burn_floor_paper(struct level *lev, int x, int y, bool give_feedback, bool u_caused)
{
    int burned = 0;
    for (obj *o = lev->objects[x][y], *next; o; o = next) {
        next = o->nexthere;
        // The resistance roll comes last, so it is made only for paper that could burn: 2 in 100
        // for ordinary items, while 100 lets artifacts resist every time.
        if ((o->oclass != OCLASS_SCROLL && o->oclass != OCLASS_SPELLBOOK) ||
            o->otyp == SCR_FIRE || o->otyp == SPE_FIREBALL || obj_resists(o, 2, 100))
            continue;
        const int32_t pieces = units_lost(o->quan);
        if (!pieces)
            continue;
        if (give_feedback) {
            const char *name = x == u.ux && y == u.uy ? xname(o) : distant_name(o, xname);
            if (pieces == 1)
                pline(msgc_itemloss, "%s burns.", The(name));
            else
                pline(msgc_itemloss, "%d %s burn.", int(pieces), name);
        }
        burned += pieces;
        // The hero's losses go through useupf. Otherwise the stack is cut here, and its stored
        // weight must be recomputed to match the new quantity.
        if (u_caused)
            useupf(o, pieces);
        else if (pieces < o->quan) {
            o->quan -= pieces;
            o->owt = uint32_t(weight(o));
        } else
            delobj(o);
    }
    return burned;
}
