// The scroll of water's flood of one square: what an engulfer, a trap or the terrain does when
// water, lava or a fountain arrives.

#include "read.h"

#include "read_internal.h"

#include "body_part.h"
#include "display.h"
#include "dungeon.h"
#include "engrave.h"
#include "gamestate.h"
#include "level.h"
#include "level_types.h"
#include "makemon.h"
#include "messagechannel.h"
#include "mhitu.h"
#include "mon_cham.h"
#include "mon_death.h"
#include "mon_liquid.h"
#include "mon_names.h"
#include "monst_types.h"
#include "move.h"
#include "objnam.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "terrain.h"
#include "terrain_change.h"
#include "terrain_query.h"
#include "trap.h"

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace reading;

namespace {

constexpr int square_draws = 100;

// The target square is not fixed: choose_square sets it and engulfer_reacts may move it. A
// fountain has lava false, so it behaves as water wherever only the liquid matters.
struct flood {
    int x, y, newterrain;
    bool lava;
    const char *liquid() const { return lava ? "lava" : "water"; }
};

// A square within Manhattan distance radius of the centre, not the centre; the centre when
// every draw fails (possible only near the map's corners).
void choose_square(flood &f, int cx, int cy, int radius)
{
    // Set first, so that a zero radius or a run of failed draws leaves the centre as the answer.
    f.x = cx, f.y = cy;
    if (!radius)
        return;
    for (int i = 0; i < square_draws; i++) {
        const int x = cx + rn2(2 * radius) - radius;
        const int y = cy + rn2(2 * radius) - radius;
        // With radius 4 an offset of 3 and 1 is accepted, while 3 and 2 sums to 5 and is drawn
        // again.
        if ((x != cx || y != cy) && isok_position(x, y) &&
            std::abs(x - cx) + std::abs(y - cy) <= radius) {
            f.x = x, f.y = y;
            return;
        }
    }
}

bool is_fiery(const permonst *p)
{
    return p == &mons[PM_FLAMING_SPHERE] || p == &mons[PM_FIRE_VORTEX] ||
           p == &mons[PM_FIRE_ELEMENTAL] || p == &mons[PM_SALAMANDER];
}

void engulfer_grows(monst *m)
{
    // Raises the maximum by 2 and heals fully: a monster at 5 of 20 ends at 22 of 22.
    m->mhpmax += 2;
    m->mhp = m->mhpmax;
}

// The engulfer meets the liquid first; true when it is to die, and *done when nothing else
// happens.
bool engulfer_reacts(flood &f, bool *done)
{
    // Valid only while the hero is swallowed, which do_scroll_water checks before calling. The
    // tests below run from particular species to general classes, and their order matters.
    monst *m = u.ustuck;
    const permonst *p = m->data;
    const char *stomach = body_part(PART_STOMACH);
    if (p == &mons[PM_GHOST] || p == &mons[PM_SHADE]) {
        if (hero_hallucinating())
            pline(msgc_combatimmune, "Oh, the leaks of Egypt!");
        else if (hero_blind())
            pline(msgc_combatimmune, "It doesn't seem as %s in here as you expected.",
                  f.lava ? "hot" : "wet");
        else
            pline(msgc_combatimmune, "The %s gushes right out through %s.", f.liquid(),
                  mon_nam(m));
        // The engulfer lives and *done stays false, so the chosen square is still flooded.
        return false;
    }
    if (is_fiery(p)) {
        if (f.lava) {
            pline(msgc_consequence, "%s heats up!", Monnam(m));
            engulfer_grows(m);
            return false;
        }
        if (hero_hallucinating())
            pline(msgc_kill, "%s goes out with a sad little fizzle.", Monnam(m));
        else
            pline(msgc_kill, "The water extinguishes %s!", mon_nam(m));
        return true;
    }
    // Must precede the general vortex test below, which would otherwise kill a steam vortex
    // instead of letting it grow.
    if (p == &mons[PM_FOG_CLOUD] || p == &mons[PM_STEAM_VORTEX]) {
        if (f.lava) {
            pline(msgc_consequence, "%s heats up!", Monnam(m));
            // Changes form before the growth further down, so the two extra points go on top of
            // whatever hit points the new form has.
            newcham(m, &mons[PM_FIRE_VORTEX], false, false);
        } else if (hero_hallucinating()) {
            pline(msgc_consequence, "You feel a rainstorm coming on!");
        } else {
            pline(msgc_consequence, "%s feels denser as it absorbs the %s.", Monnam(m),
                  f.liquid());
        }
        engulfer_grows(m);
        return false;
    }
    if (p->mlet == McVortex || p == &mons[PM_AIR_ELEMENTAL]) {
        pline(msgc_kill, "%s slows as it takes up the %s, stops whirling, and lets you go.",
              Monnam(m), f.liquid());
        return true;
    }
    // Applies to water alone: an engulfer at home in it survives and the hero drowns inside. Lava
    // falls through to the deadly case below.
    if (!f.lava && (p->mflags1 & (FlSwim | FlAmphibious | FlBreathless))) {
        pline(msgc_badidea, "The %s fills with water!", stomach);
        // The call can return if the hero survives, so *done tells do_scroll_water to leave
        // without flooding any square.
        drown();
        *done = true;
        return false;
    }
    if (hero_hallucinating()) {
        pline(msgc_combatgood, "It's not the heat, really.  It's the humidity that gets ya.");
    } else {
        pline(msgc_combatgood, "The %s fills the %s.", f.liquid(), stomach);
        pline(msgc_combatgood, "%s %s.", Monnam(m), f.lava ? "perishes in the lava" : "drowns");
    }
    // The flood moves from the drawn square to the hero's own, as the liquid was released inside
    // the engulfer. The other outcomes keep the drawn square.
    f.x = u.ux, f.y = u.uy;
    return true;
}

const char *trap_words(const trap *t)
{
    // One static buffer is shared by all calls, so the text must be used before the next call
    // overwrites it.
    static char buf[96];
    if (t->madeby_u)
        std::snprintf(buf, sizeof buf, "your %s", trap_name(t->ttyp));
    else
        std::snprintf(buf, sizeof buf, "%s", an(trap_name(t->ttyp)));
    return buf;
}

// The type is passed separately from f.newterrain, because a reaction can leave something other
// than what was poured: plain floor, or the opposite liquid.
void set_terrain(const flood &f, int typ) { change_terrain(level, f.x, f.y, typ); }

// A trap on the flooded square; always handled (the terrain stays as it is otherwise).
void flood_trap(const flood &f, trap *t)
{
    // A blind hero gets no message here, but the trap's effect on the flood is the same.
    const bool sees = !hero_blind(), joking = sees && hero_hallucinating();
    seetrap(t);
    switch (t->ttyp) {
    case PIT:
    case SPIKED_PIT:
        if (joking)
            pline(msgc_yafm, "That's just about the nicest outhouse you've seen!");
        else if (sees)
            pline(msgc_yafm, "The %s fills the pit.", f.liquid());
        // The trap goes before the terrain changes, releasing a hero held in it, so no pit is left
        // under the new liquid.
        deltrap_freeing_hero(level, t);
        set_terrain(f, f.newterrain);
        return;
    case VIBRATING_SQUARE:
        if (joking)
            pline(msgc_yafm, "Woah, dude, look at the %s shake!", f.liquid());
        else if (sees)
            pline(msgc_yafm, "A mysterious force whisks the %s away.", f.liquid());
        return;
    case POLYMORPH_TRAP:
        if (joking)
            pline(msgc_consequence, "If you ever drop your keys into molten lava, let 'em go, "
                                    "because man, they're gone.");
        else if (sees)
            pline(msgc_consequence, "The %s changes into %s!", f.liquid(),
                  f.lava ? "water" : "lava");
        deltrap_freeing_hero(level, t);
        // Yields the opposite liquid and ignores f.newterrain; a fountain counts as water and so
        // becomes a lava pool.
        set_terrain(f, f.lava ? POOL : LAVAPOOL);
        return;
    case HOLE:
    case TRAPDOOR:
    case TELEPORTATION_TRAP:
    case LEVEL_TELEPORTER:
    case MAGIC_PORTAL:
        if (joking)
            pline(msgc_yafm, "Pee pee go down the hooole!");
        else if (sees)
            pline(msgc_yafm, "The %s disappears into %s.", f.liquid(), trap_words(t));
        // The liquid is swallowed up: both the trap and the terrain stay as they were.
        return;
    default:
        if (sees)
            pline(msgc_consequence, "The %s %s away %s.", f.liquid(),
                  f.lava ? "burns" : "washes", trap_words(t));
        // The message above comes first because it still reads t. The liquid is spent on removing
        // the trap, so the terrain does not change.
        deltrap_freeing_hero(level, t);
        return;
    }
}

void lava_meets_water(const flood &f)
{
    if (f.lava) {
        pline(msgc_yafm, "The lava gives off noxious fumes and a cloud of ash.");
    } else {
        pline(msgc_consequence, "Great clouds of steam swirl up as the water hits the lava.");
    }
    // Draws afresh at each test. The first always passes, the second two times in three, the third
    // one time in three and a fourth never, so one to three pairs appear. They are requested at
    // the hero's square, not the flooded one.
    for (int pairs = 0; rn2(3) >= pairs; pairs++) {
        makemon(&mons[PM_STEAM_VORTEX], level, u.ux, u.uy, 0);
        makemon(&mons[PM_FOG_CLOUD], level, u.ux, u.uy, 0);
    }
    // Lava poured on lava leaves the pool as it is; water turns it into room floor.
    if (!f.lava) {
        pline(msgc_consequence, "The lava cools and solidifies.");
        set_terrain(f, ROOM);
    }
}

void flood_terrain(const flood &f)
{
    rm &loc = level->locations[f.x][f.y];
    switch (loc.typ) {
    case SDOOR:
    case SCORR:
        pline(msgc_consequence, "%s flows into a space you didn't see before.",
              f.lava ? "Lava" : "Water");
        set_terrain(f, f.newterrain);
        break;
    case POOL:
    case MOAT:
        if (f.lava) {
            pline(msgc_consequence, "The water boils away, revealing a pool of lava!");
            set_terrain(f, LAVAPOOL);
        } else {
            pline(msgc_yafm, "The water level increases slightly.");
        }
        break;
    case DRAWBRIDGE_UP:
        // Replaces only the DB_UNDER bits and keeps the other flags; the square itself remains a
        // raised drawbridge.
        loc.flags = (loc.flags & ~DB_UNDER) | DB_MOAT;
        pline(msgc_yafm, "That's %s under the bridge, now.", f.lava ? "lava" : "water");
        break;
    case LAVAPOOL: lava_meets_water(f); break;
    case IRONBARS:
        pline(msgc_consequence, "The iron bars %s away.", f.lava ? "melt" : "rust");
        set_terrain(f, f.newterrain);
        break;
    case STAIRS:
    case LADDER:
    case ALTAR:
    case MAGIC_CHEST:
        // These features are never replaced, so a flood cannot cut off the way between levels or
        // destroy an altar or magic chest.
        pline(msgc_yafm, "A mysterious force whisks the %s away.", surface(f.x, f.y));
        break;
    case FOUNTAIN:
        // A fountain poured on a fountain does nothing; any other liquid falls through and washes
        // it away like the furniture below.
        if (f.newterrain == FOUNTAIN)
            break;
        [[fallthrough]];
    case DOOR:
    case BENCH:
    case THRONE:
    case SINK:
    case GRAVE:
        // Worded before set_terrain, as surface() has to name the feature that is about to vanish.
        pline(msgc_consequence, "The %s is %s away by the %s.", surface(f.x, f.y),
              f.lava ? "burned" : "washed", f.lava ? "lava" : "torrent");
        set_terrain(f, f.newterrain);
        break;
    case CORR:
    case ROOM: set_terrain(f, f.newterrain); break;
    case ICE:
        if (f.lava) {
            pline(msgc_consequence, "The ice melts.");
            // Lava is used up in melting the ice and leaves water, not a lava pool.
            set_terrain(f, POOL);
        } else {
            pline(msgc_yafm, "The water freezes.");
        }
        break;
    // The square is drawn without regard to terrain, so walls and other types not listed can come
    // up; they are left unchanged.
    default: break;
    }
}

}  // namespace

// Settles the square, lets an engulfer react, floods the trap or the terrain, and only then deals
// with whoever stands there. The engulfer's death is put off until the flood is done, so the hero
// is released onto the finished terrain.
void do_scroll_water(int cx, int cy, int radius, int newterrain)
{
    flood f{cx, cy, newterrain, newterrain == LAVAPOOL};
    choose_square(f, cx, cy, radius);
    bool engulfer_dies = false, done = false;
    if (u.uswallow) {
        engulfer_dies = engulfer_reacts(f, &done);
        if (done)
            return;
    }
    // A trap takes the flood in place of the terrain; the two are never both handled in one call.
    if (trap *t = t_at(level, f.x, f.y))
        flood_trap(f, t);
    else
        flood_terrain(f);
    newsym(f.x, f.y);
    if (engulfer_dies) {
        // Kept in a local because being expelled ends the hero's hold on u.ustuck, while xkilled
        // still needs the monster. The hero must be out before the engulfer dies.
        monst *engulfer = u.ustuck;
        expels(engulfer, engulfer->data, false);
        xkilled(engulfer, 0);
        return;
    }
    // Runs after the terrain change, so that the monster is judged by the liquid it now stands in.
    if (monst *m = level->monsters[f.x][f.y]; m && !m->mburied)
        minliquid(m);
    // Comes last, since the hero may fall in, be moved or die here.
    if (f.x == u.ux && f.y == u.uy)
        spoteffects(false);
}
