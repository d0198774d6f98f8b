// Digging down at the hero's square: what refuses it, what the dig turns into (a pit or a
// hole, a flooded hole, a destroyed drawbridge, a robbed grave), and which liquid floods it.

#include "hole.h"

#include "attrib.h"
#include "bury.h"
#include "dbridge.h"
#include "display.h"
#include "engrave.h"
#include "gamestate.h"
#include "invent.h"
#include "invent_identify.h"
#include "level.h"
#include "lock.h"
#include "makemon.h"
#include "mathutil.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_react.h"
#include "move.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "terrain.h"
#include "terrain_change.h"
#include "terrain_query.h"
#include "trap.h"

namespace {

// Digs down at the hero's square and settles what comes of it. dighole runs through the special
// cases in a fixed order, from ground that refuses outright to plain floor, and the first match
// decides. On plain floor or under a raised drawbridge, fillholetyp weighs the liquid around the
// square. If it picks one, the terrain is changed first and flood_hole then applies the water or
// lava to the hero. The result tells the caller whether something happened, not whether a hole now
// exists.
const char too_hard[] = "The %s here is too hard to dig in.";

bool hero_floats() { return hero_has(LEVITATION) || hero_has(FLYING); }

// The trap, door or rock underfoot that no digging goes through.
bool undiggable_here(const trap *t)
{
    const rm &loc = level->locations[u.ux][u.uy];
    // On a level whose bottom cannot be dug through, an existing trap blocks further digging.
    // Without a trap the test passes, and dighole can still make a pit there.
    if (t && (t->ttyp == MAGIC_PORTAL || t->ttyp == VIBRATING_SQUARE || !can_dig_down(level)))
        return true;
    if (loc.typ == DOOR && artifact_door(level, u.ux, u.uy))
        return true;
    // Relies on the order of the terrain constants: only types below POOL are asked about may_dig,
    // with the secret door exempted.
    return loc.typ < POOL && loc.typ != SDOOR && !may_dig(level, u.ux, u.uy);
}

bool boulder_falls_in(trap *t)
{
    obj *boulder = sobj_at(BOULDER, level, u.ux, u.uy);
    // Half the time an existing pit survives, and a spiked one becomes a plain pit. In every other
    // case the trap is removed. The boulder is used up either way, and no new hole is dug.
    if (t && (t->ttyp == PIT || t->ttyp == SPIKED_PIT) && rn2_on_rng(2, rng_main)) {
        pline(msgc_consequence, "The boulder settles into the pit.");
        t->ttyp = PIT;
    } else {
        pline(msgc_consequence, "KADOOM! The boulder falls in!");
        delfloortrap(level, t);
    }
    delobj(boulder);
    newsym(u.ux, u.uy);
    return true;
}

void grave_alignment()
{
    // The sign steers the penalty by alignment type. An archeologist gets -3 when lawful, 0 when
    // neutral and +3 when chaotic; a samurai gets a third of that.
    const int sign = sgn(u.ualign.type);
    if (urole.malenum == PM_ARCHEOLOGIST) {
        adjalign(-3 * sign);
        pline(msgc_alignchaos, "You feel like a despicable grave-robber!");
    } else if (urole.malenum == PM_SAMURAI) {
        adjalign(-sign);
        pline(msgc_alignchaos, "You disturb the honorable dead!");
    } else if (u.ualign.type == A_LAWFUL && u.ualign.record + carried_alignment() > -10) {
        adjalign(-1);
        pline(msgc_alignbad, "You have violated the sanctity of this grave!");
    }
}

void grave_riser(char mclass, const char *sane, const char *hallu)
{
    if (!hero_has(BLINDED))
        pline(msgc_levelwarning, "%s", hero_has(HALLUC) ? hallu : sane);
    // mkclass may find no fitting species, and then the message stands alone.
    if (const permonst *pm = mkclass(&u.uz, mclass, 0, rng_main))
        makemon(pm, level, u.ux, u.uy, 0);
}

bool rob_grave()
{
    const int x = u.ux, y = u.uy;
    // The pit is made before the draw, so whatever is unearthed or rises meets a hero already
    // dealt with by the dig. A grave always gives a pit, even when a full hole was asked for.
    digactualhole(x, y, &youmonst, PIT);
    exercise(A_WIS, false);
    grave_alignment();
    switch (rn2_on_rng(5, rng_main)) {
    case 0:
    case 1:
        pline(msgc_actionok, "You unearth a corpse.");
        // An earlier age makes the corpse 100 turns older than its creation, so it is not fresh.
        if (obj *corpse = mk_tt_object(level, CORPSE, x, y))
            corpse->age -= 100;
        break;
    case 2: grave_riser(McZombie, "The grave's owner is very upset!", "Dude!  The living dead!"); break;
    case 3: grave_riser(McMummy, "You've disturbed a tomb!", "I want my mummy!"); break;
    default: pline(msgc_noconsequence, "The grave seems unused.  Strange...."); break;
    }
    // The grave and its engraving go last, whatever was found, so the same grave cannot be robbed
    // twice.
    change_terrain(level, x, y, ROOM);
    del_engr_at(level, x, y);
    newsym(x, y);
    return true;
}

// The dug hole fills with water or lava.
bool flood_hole(int liquid)
{
    const int x = u.ux, y = u.uy;
    delfloortrap(level, t_at(level, x, y));
    unearth_objs(level, x, y);
    newsym(x, y);
    pline(msgc_badidea, "As you dig, the hole fills with %s!",
          liquid == LAVAPOOL ? "lava" : "water");
    // A floating hero is spared, yet the dig still counts as having done something.
    if (hero_floats())
        return true;
    if (liquid == LAVAPOOL)
        lava_effects();
    else if (hero_has(WWALKING))
        identify_ww_source();
    else
        drown();
    return true;
}

}  // namespace

int fillholetyp(int x, int y)
{
    int moat = 0, pool = 0, lava = 0;
    // Covers the square and its neighbours, clamped so that a dig at the edge stays inside the map
    // arrays.
    for (int i = std::max(x - 1, 0); i <= std::min(x + 1, map_cols - 1); i++)
        for (int j = std::max(y - 1, 0); j <= std::min(y + 1, map_rows - 1); j++) {
            if (is_moat(level, i, j))
                moat++;
            else if (is_pool(level, i, j))
                pool++;
            else if (is_lava(level, i, j))
                lava++;
        }
    // Three pool squares weigh as much as one moat square, and one or two count for nothing. With
    // 2 moat, 5 pool and 1 lava, pool becomes 1 and lava loses to 3. Moat then wins 2 times in 3,
    // pool takes half of the rest, and 1 time in 6 the hole stays dry.
    pool /= 3;
    if (lava > moat + pool && rn2_on_rng(lava + 1, rng_main))
        return LAVAPOOL;
    if (moat > 0 && rn2_on_rng(moat + 1, rng_main))
        return MOAT;
    if (pool > 0 && rn2_on_rng(pool + 1, rng_main))
        return POOL;
    return ROOM;
}

bool dighole(bool pit_only, bool instant)
{
    const msg_channel msgc = instant ? msgc_yafm : msgc_failcurse;
    const int x = u.ux, y = u.uy;
    trap *t = t_at(level, x, y);
    const rm &loc = level->locations[x][y];
    if (undiggable_here(t)) {
        pline(t && instant ? msgc_yafm : msgc_failcurse, too_hard, surface(x, y));
        return false;
    }
    // Digging in open liquid changes nothing, but the splashing wakes monsters nearby.
    if (is_damp_terrain(level, x, y) || is_lava(level, x, y)) {
        pline(msgc_badidea, "The %s sloshes furiously for a moment, then subsides.",
              is_lava(level, x, y) ? "lava" : "water");
        wake_nearby(false);
        return false;
    }
    if (loc.typ == DRAWBRIDGE_DOWN || is_db_wall(x, y)) {
        // A bridge cannot hold a pit, so a dig limited to pits is refused, while a full dig
        // destroys the bridge.
        if (pit_only) {
            pline(msgc, "The drawbridge seems too hard to dig through.");
            return false;
        }
        destroy_drawbridge(x, y);
        return true;
    }
    // A boulder is handled before graves and plain floor, so it must be gone before a grave under
    // it can be robbed.
    if (sobj_at(BOULDER, level, x, y))
        return boulder_falls_in(t);
    if (loc.typ == GRAVE)
        return rob_grave();
    if (loc.typ == DRAWBRIDGE_UP) {
        const int liquid = fillholetyp(x, y);
        if (liquid == ROOM) {
            pline(msgc_failcurse, too_hard, surface(x, y));
            return false;
        }
        // Only the bits for what lies under the bridge are replaced; the other flags are kept. Any
        // liquid but lava is stored as moat, so a POOL result also becomes DB_MOAT.
        change_terrain(level, x, y, DRAWBRIDGE_UP,
                       (loc.flags & ~DB_UNDER) | (liquid == LAVAPOOL ? DB_LAVA : DB_MOAT));
        return flood_hole(liquid);
    }
    if (loc.typ == THRONE || loc.typ == ALTAR) {
        pline(instant ? msgc_yafm : msgc_impossible, "The %s is too hard to break apart.",
              loc.typ == THRONE ? "throne" : "altar");
        return false;
    }
    const int liquid = fillholetyp(x, y);
    if (liquid == ROOM) {
        // A hole needs both a full dig and a level that can be dug through; otherwise it becomes a
        // pit.
        digactualhole(x, y, &youmonst, !pit_only && can_dig_down(level) ? HOLE : PIT);
        return true;
    }
    change_terrain(level, x, y, liquid);
    return flood_hole(liquid);
}
