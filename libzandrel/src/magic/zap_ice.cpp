// Ice blocks around creatures and ice terrain: freeing, weakening, strengthening and
// polymorphing a block, and melting ice back into the water it froze from.

#include "zap.h"

#include "bury.h"
#include "display.h"
#include "do_drop.h"
#include "invent.h"
#include "level.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_names.h"
#include "mondata.h"
#include "monst_types.h"
#include "move.h"
#include "obj_types.h"
#include "objchain.h"
#include "objnam.h"
#include "rng.h"
#include "role.h"
#include "terrain.h"
#include "terrain_change.h"
#include "terrain_query.h"
#include "trap.h"
#include "vision.h"
#include "zap_internal.h"

namespace {

// These are the values cold_over_floor stores in the flags of new ice. If either side changes,
// frozen pools and puddles melt into the wrong water.
constexpr unsigned under_pool = 8;
constexpr unsigned under_puddle = 4;
constexpr uint32_t ice_block_trap = 5;  // the hero's utraptype

// Null covers an empty square, a buried monster and one without a block, so callers need only one
// test.
monst *frozen_monster(int x, int y)
{
    monst *mon = level->monsters[x][y];
    return mon && !mon->mburied && mon->miceblk ? mon : nullptr;
}

msg_channel block_channel(const monst *mon)
{
    return mon->mtame ? msgc_petneutral : msgc_monneutral;
}

// The monster leaves its block; the block no longer holds it in any way.
void free_from_block(monst *mon)
{
    mon->mtrapped = 0;
    mon->miceblk = 0;
}

void sink_boulders(int x, int y, bool in_view)
{
    bool told = false;
    while (obj *boulder = sobj_at(BOULDER, level, x, y)) {
        // Checked afresh each time round, because a boulder that goes in may fill the pool, and
        // the remaining ones then stay on top.
        if (!is_pool(level, x, y))
            break;
        if (in_view && !told) {
            pline(msgc_consequence, "%s settles...", An(xname(boulder)));
            told = true;
        }
        obj_extract_self(boulder);
        // A boulder the water did not take is put back and the loop left; going on would find the
        // same boulder again without end.
        if (!boulder_hits_pool(boulder, x, y, false)) {
            impossible("melt_ice: no pool?");
            place_object(boulder, level, x, y);
            break;
        }
    }
    newsym(x, y);
}

}  // namespace

// The message completes "The ice around ...", so it has to start with a verb and bring its own
// full stop.
void remove_iceblock(int x, int y, const char *message)
{
    monst *mon = level->monsters[x][y];
    if (mon && !mon->mburied && !(x == u.ux && y == u.uy)) {
        // A held monster with no trap on its square is taken to be held by ice. With a trap there,
        // it is left as it is.
        if (!mon->mtrapped || t_at(level, x, y))
            return;
        free_from_block(mon);
        if (zap_senses(mon))
            pline(block_channel(mon), "The ice around %s %s", mon_nam(mon), message);
        return;
    }
    if (x == u.ux && y == u.uy && u.utrap > 0 && u.utraptype == ice_block_trap) {
        u.utrap = 0;
        pline(msgc_statusheal, "The ice around you %s", message);
    }
}

void weaken_iceblock(int x, int y)
{
    if (x == u.ux && y == u.uy)
        return;
    // One time in three the block goes altogether; otherwise only the message below is given.
    if (!rn2(3)) {
        remove_iceblock(x, y, "falls apart.");
        return;
    }
    if (monst *mon = frozen_monster(x, y); mon && zap_senses(mon))
        pline(block_channel(mon), "The ice around %s %s", mon_nam(mon),
              hero_blind() ? "weakens noticeably" : "weakens visibly");
}

void strengthen_iceblock(int x, int y)
{
    monst *mon = frozen_monster(x, y);
    if (mon && zap_senses(mon))
        pline(mon->mtame ? msgc_petcombatbad : msgc_monneutral,
              "The ice around %s seems more solid.", mon_nam(mon));
}

void poly_iceblock(int x, int y)
{
    monst *mon = frozen_monster(x, y);
    if (!mon)
        return;
    const msg_channel msgc = block_channel(mon);
    // Of the five rolls, 0 and 4 turn the square to stone, 1 leaves two boulders and two rocks, 2
    // just two rocks, and 3 two pieces of glass. The roll draws on rng_poly_obj, while the debris
    // uses the main generator.
    const int roll = rn2_on_rng(5, rng_poly_obj);
    // Every outcome clears the block: a monster walled in stone is no longer held by ice.
    free_from_block(mon);
    if (roll == 0 || roll == 4) {
        change_terrain(level, x, y, STONE);
        pline(msgc, "The ice around %s turns to stone.", mon_nam(mon));
        return;
    }
    if (roll == 1) {
        mksobj_at(BOULDER, level, x, y, false, false, rng_main);
        mksobj_at(BOULDER, level, x, y, false, false, rng_main);
    }
    const int debris = roll == 3 ? WORTHLESS_WHITE_GLASS : ROCK;
    mksobj_at(debris, level, x, y, false, false, rng_main);
    mksobj_at(debris, level, x, y, false, false, rng_main);
    pline(msgc, "The ice turns to %s and crumbles from around %s.",
          roll == 3 ? "glass" : "stone", genders[pronoun_gender(mon)].him);
    newsym(x, y);
}

// The level may be one the hero is not on. Terrain and objects change there all the same, but
// views, messages, ice blocks and the hero are handled only on the current level.
void melt_ice(struct level *lev, int x, int y)
{
    const bool here = lev == level;
    const bool in_view = here && cansee(x, y);
    const rm &loc = lev->locations[x][y];
    bool puddle = false;
    // A raised bridge stays one and loses only the ice bit. puddle stays false, so objects are
    // unearthed here as well.
    if (loc.typ == DRAWBRIDGE_UP) {
        change_terrain(lev, x, y, DRAWBRIDGE_UP, loc.flags & ~DB_ICE);
    } else {
        // Read before change_terrain overwrites it: 8 gives back a pool, 4 a puddle, and any other
        // value, such as the 0 stored for a moat, becomes MOAT.
        const unsigned under = loc.flags;
        puddle = under == under_puddle;
        change_terrain(lev, x, y, under == under_pool ? POOL : puddle ? PUDDLE : MOAT, 0);
    }
    if (here)
        remove_iceblock(x, y, "melts and falls away.");
    obj_ice_effects(lev, x, y, false);
    // The counterpart of bury_objs in cold_over_floor, which skips puddles too.
    if (!puddle)
        unearth_objs(lev, x, y);
    if (!here)
        return;
    if (u.uinwater)
        vision_recalc(1);
    newsym(x, y);
    if (in_view)
        pline_once(msgc_levelsound, "The ice crackles and melts.");
    if (!puddle)
        sink_boulders(x, y, in_view);
    // Left until last, when the square has its final terrain and objects, since the hero may now
    // drop into the water.
    if (x == u.ux && y == u.uy)
        spoteffects(true);
}
