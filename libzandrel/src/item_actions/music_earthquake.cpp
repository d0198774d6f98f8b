// The drum of earthquake's quake: hidden monsters shake loose, doors collapse, and the floor
// and furniture around the hero open into pits.

#include "music.h"

#include "detect_internal.h"
#include "display.h"
#include "do_drop.h"
#include "engrave.h"
#include "gamestate.h"
#include "hole.h"
#include "invent.h"
#include "level.h"
#include "lock.h"
#include "messages.h"
#include "move.h"
#include "mon_names.h"
#include "mon_react.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "rng.h"
#include "shk.h"
#include "terrain.h"
#include "terrain_change.h"
#include "terrain_query.h"
#include "trap.h"
#include "vision.h"

namespace {

// Shakes a square patch around the hero: do_earthquake visits it square by square, waking the
// monster there and then, by chance, calling break_square. That leaves the square alone, collapses
// its door, or goes on to open_pit, which digs the pit and settles what stood there. Monsters are
// looked up afresh at each stage rather than passed along. Whether the hero sees a square changes
// only the messages, not what happens to it.
constexpr unsigned high_altar_flag = 16;

void shake_loose(monst *mon, int x, int y)
{
    // Waking comes before the hidden test, so monsters in plain view wake too.
    wakeup(mon, false);
    if (!mon->mundetected || !(mon->data->mflags1 & FlHide))
        return;
    // Cleared before the newsym below, so the square is redrawn with the monster no longer hiding.
    mon->mundetected = 0;
    const bool trapper = mon->data->mlet == McTrapper;
    if (cansee(x, y))
        pline(msgc_youdiscover, "%s is shaken loose from %s!", Amonnam(mon),
              trapper ? "its hiding place" : the(ceiling(u.ux, u.uy)));
    else
        You_hear(msgc_levelsound, "a thumping sound.");
    if (x == u.ux && y == u.uy && !trapper)
        pline(msgc_moncombatgood, "You easily dodge the falling %s.", mon_nam(mon));
    newsym(x, y);
}

void say_if_seen(int x, int y, const char *what)
{
    if (cansee(x, y))
        pline(msgc_consequence, "%s", what);
}

void open_pit(int x, int y)
{
    trap *chasm = maketrap(level, x, y, PIT, rng_main);
    if (!chasm)
        return;
    chasm->tseen = 1;
    level->locations[x][y].flags = 0;
    monst *mon = detection::unburied_monster_at(x, y);
    const bool hero_here = x == u.ux && y == u.uy;
    // A boulder goes into the pit in place of whoever stands there. Without one, a monster on the
    // square falls before the hero is considered, and a hero already held by something is not
    // dropped in.
    if (obj *boulder = sobj_at(BOULDER, level, x, y)) {
        if (cansee(x, y))
            pline(msgc_consequence, "KADOOM! The boulder falls into a chasm%s!",
                  hero_here ? " below you" : "");
        if (mon)
            mon->mtrapped = 0;
        obj_extract_self(boulder);
        flooreffects(boulder, x, y, "");
    } else if (mon) {
        pit_under_monster(mon, PIT, true);
    } else if (hero_here && !u.utrap) {
        pit_under_player(PIT);
    }
    // The pit is known at once, also under a monster that fell into it.
    newsym(x, y);
}

// A floor square keeps its pit or hole; a bear trap lets go and lies there as an object.
bool floor_takes_pit(int x, int y)
{
    trap *t = t_at(level, x, y);
    if (!t)
        return true;
    // Relies on the order of the trap constants: whatever lies from PIT to VIBRATING_SQUARE blocks
    // a new pit.
    if ((t->ttyp >= PIT && t->ttyp <= VIBRATING_SQUARE) || t->ttyp == MAGIC_PORTAL)
        return false;
    if (t->ttyp == BEAR_TRAP) {
        // The monster is freed first, since the trap that held it is about to become an object.
        if (monst *mon = detection::unburied_monster_at(x, y))
            mon->mtrapped = 0;
        cnv_trap_obj(level, BEARTRAP, 1, t);
    }
    return true;
}

void collapse_door(int x, int y)
{
    say_if_seen(x, y, "The door collapses.");
    // Shop damage is noted while the door still stands, before change_terrain removes it.
    if (*in_rooms(level, xchar(x), xchar(y), RTYPE_SHOP))
        add_damage(xchar(x), xchar(y), 0);
    change_terrain(level, x, y, DOOR, D_NODOOR);
}

void break_square(int x, int y)
{
    const rm &loc = level->locations[x][y];
    switch (loc.typ) {
    case DOOR:
        if (artifact_door(level, x, y))
            return;
        // An empty doorway has nothing to collapse and gets a pit like open floor; a door that
        // collapses gets none.
        if (loc.flags == D_NODOOR)
            break;
        collapse_door(x, y);
        return;
    case FOUNTAIN: say_if_seen(x, y, "The fountain falls into a chasm."); break;
    case SINK: say_if_seen(x, y, "The kitchen sink falls into a chasm."); break;
    case GRAVE: say_if_seen(x, y, "The headstone topples into a chasm."); break;
    case ALTAR:
        if (loc.flags & high_altar_flag)
            return;
        say_if_seen(x, y, "The altar falls into a chasm.");
        break;
    case MAGIC_CHEST: say_if_seen(x, y, "The magic chest falls into a chasm."); break;
    case BENCH:
        say_if_seen(x, y, "The bench plummets into a chasm.");
        if (!floor_takes_pit(x, y))
            return;
        break;
    case THRONE:
        say_if_seen(x, y, "The throne falls into a chasm.");
        if (!floor_takes_pit(x, y))
            return;
        break;
    case ROOM:
    case CORR:
        if (!floor_takes_pit(x, y))
            return;
        break;
    default: return;
    }
    open_pit(x, y);
}

}  // namespace

void do_earthquake(int force)
{
    pline(msgc_occstart, "You produce a heavy, thunderous rolling!");
    pline_implied(msgc_occstart, "The entire dungeon is shaking around you!");
    // The patch is clipped to the map: with force 3 and the hero at column 4, columns run from 0
    // (not -2) to 10.
    const int lx = u.ux - 2 * force < 0 ? 0 : u.ux - 2 * force;
    const int ly = u.uy - 2 * force < 0 ? 0 : u.uy - 2 * force;
    const int hx = u.ux + 2 * force > map_cols - 1 ? map_cols - 1 : u.ux + 2 * force;
    const int hy = u.uy + 2 * force > map_rows - 1 ? map_rows - 1 : u.uy + 2 * force;
    for (int x = lx; x <= hx; x++)
        for (int y = ly; y <= hy; y++) {
            if (monst *mon = detection::unburied_monster_at(x, y))
                shake_loose(mon, x, y);
            // Stronger quakes break more: force 3 gives each square 1 chance in 11, force 5 gives
            // 1 in 9. The force must stay below 14 to keep the range positive.
            if (!rn2(14 - force))
                break_square(x, y);
        }
}
