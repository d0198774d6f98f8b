// What digging may do at a square: the dig target of a tool, whether a hole may be dug
// down, the shopkeeper's count of the turns left, and the town watch's reaction.

#include "dig.h"

#include "dig_internal.h"
#include "dungeon.h"
#include "engrave.h"
#include "flag.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "lock.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_names.h"
#include "mon_react.h"
#include "mondata.h"
#include "monst_types.h"
#include "move.h"
#include "obj_types.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"
#include "role.h"
#include "terrain.h"
#include "terrain_query.h"
#include "trap.h"
#include "turnloop.h"
#include "u_init_kits.h"
#include "wield.h"
#include "you.h"

namespace {

// The altar flag of a high altar.
constexpr unsigned high_altar_flag = 16;

// On an arboreal level plain stone stands for trees, so digging and the watch treat it as one.
bool arboreal_stone(const rm &loc) { return loc.typ == STONE && level->flags.arboreal; }
bool closed_door(const rm &loc) { return loc.typ == DOOR && (loc.flags & (D_CLOSED | D_LOCKED)); }

// A polymorphed hero uses the current form. Otherwise the race decides, with the female entry only
// where the race has one.
const permonst *hero_form()
{
    if (u.umonnum != u.umonster)
        return youmonst.data;
    return &mons[u.ufemale && urace.femalenum != NON_PM ? urace.femalenum : urace.malenum];
}

// The watch's word for what the hero is damaging, or null when the watch does not care.
const char *town_architecture(const rm &loc)
{
    if (closed_door(loc))
        return "door";
    if (loc.typ == TREE || arboreal_stone(loc))
        return "tree";
    // A secret door is called a wall, so the shouted warning does not give it away.
    if (is_wall_terrain(loc.typ) || loc.typ == SDOOR)
        return "wall";
    if (loc.typ == FOUNTAIN)
        return "fountain";
    return nullptr;
}

// Takes the first peaceful watchman or captain on the monster list that senses the hero; watchmen
// who are already hostile are passed over.
monst *watcher_seeing_hero()
{
    for (monst *mon = level->monlist; mon; mon = mon->nmon) {
        if (mon->deadmonster || !mon->mpeaceful)
            continue;
        const int pm = monsndx(mon->data);
        if ((pm == PM_WATCHMAN || pm == PM_WATCH_CAPTAIN) && msensem(mon, &youmonst))
            return mon;
    }
    return nullptr;
}

}  // namespace

// Null gives false, so callers can pass the wielded object without checking it.
bool is_pick(const obj *otmp)
{
    return otmp && (otmp->oclass == OCLASS_WEAPON || otmp->oclass == OCLASS_TOOL) &&
           objects[otmp->otyp].oc_subtyp == P_PICK_AXE;
}

bool is_axe(const obj *otmp)
{
    return otmp && (otmp->oclass == OCLASS_WEAPON || otmp->oclass == OCLASS_TOOL) &&
           objects[otmp->otyp].oc_subtyp == P_AXE;
}

// A form that tunnels but needs a pick for it does not count.
bool hero_digs_naturally()
{
    const uint32_t f = hero_form()->mflags1;
    return (f & FlTunnel) && !(f & FlNeedPick);
}

// The refusals run from fixed features through the level itself to rock, traps and boulders, and
// the first that applies gives the message. With madeby null, a throne or an ordinary altar does
// not refuse, but any trap, water or lava does.
bool dig_check(monst *madeby, msg_channel msgc, int x, int y)
{
    const bool chopping = madeby == &youmonst && hero_weapon() && !is_pick(hero_weapon());
    const char *verb = chopping ? "chop" : "dig in";
    const rm &loc = level->locations[x][y];
    const trap *t = t_at(level, x, y);
    // Ladders count as stairs in this test; the coordinates below only choose between the two
    // messages.
    if (On_stairs(xchar(x), xchar(y))) {
        const stairway &up = level->upladder, &dn = level->dnladder;
        if ((stairway_exists(up) && up.sx == x && up.sy == y) ||
            (stairway_exists(dn) && dn.sx == x && dn.sy == y))
            pline(msgc, "The ladder resists your effort.");
        else
            pline(msgc, "The stairs are too hard to %s.", verb);
        return false;
    }
    if (loc.typ == DOOR && artifact_door(level, x, y)) {
        pline(msgc, "The %s here is too hard to dig in.", surface(x, y));
        return false;
    }
    if (loc.typ == THRONE && madeby) {
        pline(msgc, "The throne is too hard to break apart.");
        return false;
    }
    if (loc.typ == ALTAR && (madeby || (loc.flags & high_altar_flag))) {
        pline(msgc, "The altar is too hard to break apart.");
        return false;
    }
    if (on_air_level()) {
        pline(msgc, "You cannot %s thin air.", verb);
        return false;
    }
    if (on_water_level()) {
        pline(msgc, "The water splashes and subsides.");
        return false;
    }
    const bool hard_rock = loc.typ != SDOOR && !may_dig(level, xchar(x), xchar(y));
    // A portal or vibrating square always blocks the hole. Any other trap blocks it only on a
    // level whose floor cannot be dug.
    const bool hard_trap = t && (t->ttyp == MAGIC_PORTAL || t->ttyp == VIBRATING_SQUARE ||
                                 !can_dig_down(level));
    if (hard_rock || hard_trap) {
        // Undiggable ground without a trap is reported as a failure instead of a cancelled action,
        // but only when the caller asked for the cancelled channel.
        const msg_channel why = msgc == msgc_cancelled1 && !t ? msgc_failcurse : msgc;
        pline(why, "The %s here is too hard to %s.", surface(x, y), verb);
        return false;
    }
    if (sobj_at(BOULDER, level, x, y)) {
        pline(msgc, "There isn't enough room to %s here.", verb);
        return false;
    }
    if (madeby)
        return true;
    return !t && !is_pool(level, x, y) && !is_lava(level, x, y);
}

// Objects come before terrain, so a pick breaks a statue or boulder standing in a doorway before
// it works on the door. A pick finds nothing to dig at a tree, and other tools or claws get
// dig_tree there; refusing claws or an unsuitable tool is left to the callers.
int dig_typ(const obj *otmp, int x, int y)
{
    const bool pick = is_pick(otmp);
    if (pick && sobj_at(STATUE, level, x, y))
        return dig_statue;
    if (pick && sobj_at(BOULDER, level, x, y))
        return dig_boulder;
    const rm &loc = level->locations[x][y];
    if (closed_door(loc))
        return dig_door;
    if (loc.typ == TREE || arboreal_stone(loc))
        return pick ? dig_nothing : dig_tree;
    // On an arboreal level only real walls count as rock, as the stone there was already taken as
    // trees.
    if (loc.typ < POOL && (pick || hero_digs_naturally()) &&
        (!level->flags.arboreal || is_wall_terrain(loc.typ)))
        return dig_rock;
    return dig_nothing;
}

bool is_digging() { return flags.occupation == occ_dig; }

int holetime()
{
    const int effort = u.uoccupation_progress[tos_dig];
    if (!effort || !*u.ushops)
        return -1;
    // Counts 20 points of effort a turn towards the 250 of a hole: an effort of 50 gives 10 turns,
    // and 240 gives 0 by integer division.
    return (250 - effort) / 20;
}

// Only damage in town to a door, tree, wall or fountain matters. Call this before changing the
// terrain, because the square is read here. With mtmp null a watchman who senses the hero is
// looked for, and without one nothing happens.
void watch_warn(monst *mtmp, int x, int y, bool zap)
{
    if (!in_town(x, y))
        return;
    const char *what = town_architecture(level->locations[x][y]);
    if (!what)
        return;
    if (!mtmp)
        mtmp = watcher_seeing_hero();
    if (!mtmp)
        return;
    // The first offence marks this watchman as suspicious and earns a warning; the next one he
    // notices brings the arrest. A beam skips the warning.
    if (zap || mtmp->msuspicious) {
        verbalize(msgc_npcanger, "Halt, vandal!  You're under arrest!");
        angry_guards(!canhear());
    } else {
        mtmp->msuspicious = 1;
        pline(msgc_npcvoice, "%s sees what you're doing, and yells at you.", Amonnam(mtmp));
        verbalize(msgc_npcvoice, "Hey, stop messing with that %s!", what);
    }
    action_interrupted();
}
