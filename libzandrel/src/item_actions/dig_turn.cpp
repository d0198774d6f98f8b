// One turn of digging: the tool's effort, fumbling, and what the square becomes when the
// effort is enough (a pit or hole below, an opening in rock, a wall, a door, a broken statue
// or boulder beside the hero).

#include "dig.h"

#include <algorithm>
#include <iterator>

#include "attrib.h"
#include "detect.h"
#include "dig_internal.h"
#include "display.h"
#include "do_drop.h"
#include "dungeon.h"
#include "gamestate.h"
#include "god_anger.h"
#include "hole.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "lock.h"
#include "makemon.h"
#include "mathutil.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_names.h"
#include "move.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "priest.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "shk.h"
#include "terrain.h"
#include "terrain_change.h"
#include "terrain_query.h"
#include "trap.h"
#include "turnloop.h"
#include "u_init_kits.h"
#include "weapon.h"
#include "wield.h"
#include "you.h"
#include "zap.h"

namespace {

// Carries out each turn of a dig until the square gives way. dig() checks afresh that the recorded
// square can still be dug, adds the turn's effort to the shared total, and hands over to dig_below
// for the hero's own square or dig_beside for a neighbour. Below, effort above 50 makes a pit and
// above 250 a hole; beside, effort above 100 opens the square through break_through. The functions
// that run a turn return 1 to keep the occupation going and 0 to end it.
constexpr int hole_effort = 250, pit_effort = 50, through_effort = 100;

// The rows are looked up by target value, so row i has to describe target i.
struct dig_words {
    int target;
    const char *target_word, *action;
};
// clang-format off
constexpr dig_words dig_texts[] = {
//   target        word       action
    {dig_nothing,  "",        "swinging"},
    {dig_rock,     "rock",    "digging"},
    {dig_statue,   "statue",  "chipping the statue"},
    {dig_boulder,  "boulder", "hitting the boulder"},
    {dig_door,     "door",    "chopping at the door"},
    {dig_tree,     "tree",    "cutting the tree"},
};
// clang-format on
static_assert(std::size(dig_texts) == 6);
// Stops the build when a row is out of place, since the lookups below index the table directly.
consteval bool dig_texts_keyed()
{
    for (int i = 0; i < int(std::size(dig_texts)); i++)
        if (dig_texts[i].target != i)
            return false;
    return true;
}
static_assert(dig_texts_keyed());

// Goes by race and not by current form, so a polymorphed dwarf still digs like one.
bool hero_is_dwarf() { return urace.malenum == PM_DWARF; }

bool tree_like(const rm &loc) { return loc.typ == TREE || (loc.typ == STONE && level->flags.arboreal); }

// Refuses a square that cannot be dug at all; true when the dig goes on.
bool sideways_diggable(const obj *tool, int x, int y)
{
    const rm &loc = level->locations[x][y];
    const int target = dig_typ(tool, x, y);
    const bool hard = !may_dig(level, xchar(x), xchar(y));
    // Only a tool that could cut the tree gets this message; with another one the dig ends later
    // for lack of a target.
    if (tree_like(loc) && hard && target == dig_tree) {
        pline(msgc_failcurse, "This tree seems to be petrified.");
        return false;
    }
    if ((loc.typ < POOL && hard && target == dig_rock) ||
        (loc.typ == DOOR && artifact_door(level, x, y))) {
        pline(msgc_failcurse, "This %s is too hard to %s.", loc.typ == DOOR ? "door" : "wall",
              is_pick(tool) || !tool ? "dig into" : "chop through");
        return false;
    }
    return true;
}

// Each outcome has one chance in three. With dig() letting a fumbling hero get here one turn in
// three, a given turn has one chance in nine of dropping the tool.
void fumble(obj *tool)
{
    switch (rn2_on_rng(3, rng_main)) {
    case 0:
        // A welded tool cannot leave the hand, so it bounces back instead and wounds the legs for
        // 6 to 10.
        if (!welded(tool)) {
            pline(msgc_substitute, "You fumble and drop your %s.", xname(tool));
            unwield_silently(tool);
            dropx(tool);
        } else {
            if (u.usteed)
                pline(msgc_substitute, "Your %s %s and %s %s!", xname(tool),
                      otense(tool, "bounce"), otense(tool, "hit"), y_monnam(u.usteed));
            else
                pline(msgc_substitute, "Ouch!  Your %s %s and %s you!", xname(tool),
                      otense(tool, "bounce"), otense(tool, "hit"));
            set_wounded_legs(RIGHT_SIDE, rn2_on_rng(5, rng_main) + 6);
        }
        break;
    case 1: pline(msgc_failrandom, "Bang!  You hit with the broad side of %s!", the(xname(tool))); break;
    default: pline(msgc_failrandom, "Your swing misses its mark."); break;
    }
}

// Effort added by one turn, before the tripling for fast digging. For claws with a draw of 2 and a
// hit bonus of 1 the base is 13; a natural digger makes that 19 and a scurrier 32. With a pick, or
// without natural digging, only dwarves get a bonus, which doubles the base.
int turn_effort(const obj *tool, bool natural)
{
    int e = 10 + rn2_on_rng(5, rng_main) + abon() + u.udaminc;
    if (tool) {
        const int skill = objects[tool->otyp].oc_subtyp;
        // Only the worse of the two kinds of erosion counts, and skill above expert adds nothing
        // more.
        e += tool->spe - std::max<int>(tool->oeroded, tool->oeroded2) +
             5 * std::min<int>(u.weapon_skills[skill].skill, P_EXPERT);
    }
    // Raised to 1 before the multipliers, so even a badly corroded tool makes progress each turn.
    e = std::max(e, 1);
    if (is_pick(tool) || !natural) {
        if (hero_is_dwarf())
            e *= 2;
    } else {
        e = urace.malenum == PM_SCURRIER ? e * 5 / 2 : e * 3 / 2;
    }
    return e;
}

int dig_below(int x, int y)
{
    if (dig_effort() > hole_effort) {
        dighole(false, false);
        dig_effort() = 0;
        return 0;
    }
    if (dig_effort() <= pit_effort)
        return 1;
    // A pit or hole that is already here is not dug again: the effort keeps growing towards the
    // 250 that a hole needs.
    if (const trap *t = t_at(level, x, y);
        t && (t->ttyp == PIT || t->ttyp == SPIKED_PIT || t->ttyp == HOLE || t->ttyp == TRAPDOOR))
        return 1;
    if (level->locations[x][y].typ == ALTAR) {
        altar_wrath(x, y);
        angry_priest();
    }
    // On success the effort is kept although the occupation ends, so digging here again continues
    // from the pit towards a hole. On failure it is cleared.
    if (dighole(true, false))
        return 0;
    action_completed();
    dig_effort() = 0;
    return 0;
}

// What the square gave way to, for the message and the shop's bill.
struct dug_through {
    // Left null when there is nothing to say or nothing to pay for; dig_beside tests each before
    // using it.
    const char *message = nullptr;
    const char *shop_word = nullptr;
    bool cut_tree = false;
};

// Solid rock or a tree; false when the Plane of Earth caved in instead.
bool cut_rock(obj *tool, const rm &loc, int x, int y, dug_through &out)
{
    // On the Plane of Earth the tool's blessing decides the risk: a blessed one opens a cave one
    // time in three, a cursed one brings the ceiling down one time in four, and an uncursed one or
    // bare claws one time in six. Returning false makes dig_beside drop the effort and skip the
    // usual messages.
    if (on_earth_level()) {
        const bool blessed = tool && tool->blessed, cursed = tool && tool->cursed;
        if (blessed && !rn2_on_rng(3, rng_main)) {
            mkcavearea(false);
            return false;
        }
        if ((cursed && !rn2_on_rng(4, rng_main)) ||
            (!blessed && !cursed && !rn2_on_rng(6, rng_main))) {
            mkcavearea(true);
            return false;
        }
    }
    if (tree_like(loc)) {
        change_terrain(level, x, y, ROOM);
        out.message = "You cut down the tree.";
        out.cut_tree = true;
        if (!rn2_on_rng(5, rng_main))
            rnd_treefruit_at(x, y);
    } else {
        change_terrain(level, x, y, CORR);
        out.message = "You succeed in cutting away some rock.";
    }
    return true;
}

void open_wall(int x, int y, dug_through &out)
{
    if (*in_rooms(level, xchar(x), xchar(y), RTYPE_SHOP)) {
        // The charge grows with strength: a value of 18 records 180.
        add_damage(xchar(x), xchar(y), 10 * acurrstr());
        out.shop_word = "damage";
    }
    open_dug_wall(x, y);
    out.message = "You make an opening in the wall.";
}

// The square gives way; false when there was nothing left to dig (or the plane caved in).
bool break_through(obj *tool, int x, int y, dug_through &out)
{
    // A reference to the live square, so it shows the new terrain as soon as a change is made
    // below.
    const rm &loc = level->locations[x][y];
    if (obj *statue = sobj_at(STATUE, level, x, y); statue && is_pick(tool)) {
        // A statue that does not break still ends the dig as done, only without the message.
        if (break_statue(statue))
            out.message = "The statue shatters.";
        return true;
    }
    if (obj *boulder = sobj_at(BOULDER, level, x, y); boulder && is_pick(tool)) {
        fracture_rock(boulder);
        if (obj *next = sobj_at(BOULDER, level, x, y)) {
            remove_object(next);
            place_object(next, level, x, y);
        }
        out.message = "The boulder falls apart.";
        return true;
    }
    if (loc.typ == STONE || loc.typ == TREE || loc.typ == SCORR)
        return cut_rock(tool, loc, x, y, out);
    if (is_wall_terrain(loc.typ)) {
        open_wall(x, y, out);
        return true;
    }
    if (loc.typ == SDOOR) {
        cvt_sdoor_to_door(level, x, y);
        // A trapped door is not marked as broken here, because that would wipe its trap flag.
        // dig_beside looks for the flag afterwards, removes the door and sets the trap off.
        if (!(loc.flags & D_TRAPPED))
            change_terrain(level, x, y, DOOR, D_BROKEN);
        out.message = "You break through a secret door!";
        return true;
    }
    if (loc.typ == DOOR && (loc.flags & (D_CLOSED | D_LOCKED))) {
        if (*in_rooms(level, xchar(x), xchar(y), RTYPE_SHOP)) {
            add_damage(xchar(x), xchar(y), 400);
            out.shop_word = "break";
        }
        if (!(loc.flags & D_TRAPPED))
            change_terrain(level, x, y, DOOR, D_BROKEN);
        out.message = "You break through the door.";
        return true;
    }
    return false;
}

void debris_comes_alive(int x, int y)
{
    // One successful dig in three goes on from here, and the kind is an even choice, so an
    // elemental and a xorn are each tried one time in six.
    if (!on_earth_level() || rn2_on_rng(3, rng_main))
        return;
    const int pm = !rn2_on_rng(2, rng_main) ? PM_EARTH_ELEMENTAL : PM_XORN;
    if (makemon(&mons[pm], level, x, y, 0))
        pline(msgc_levelwarning, "The debris from your digging comes to life!");
}

// Up to an effort of 100 the turn only checks that there is still something to dig; above that the
// square gives way. The results are handled in order: display, message, alignment, payment, living
// debris and last a door trap.
int dig_beside(obj *tool, int x, int y, bool first_swing)
{
    const rm &loc = level->locations[x][y];
    const int target = dig_typ(tool, x, y);
    if (dig_effort() <= through_effort) {
        const bool door = loc.typ == DOOR;
        // Walls and doors of a shop refuse while the effort is at most 100. The effort already
        // added stays on record.
        if ((is_wall_terrain(loc.typ) || door) && *in_rooms(level, xchar(x), xchar(y), RTYPE_SHOP)) {
            pline(msgc_cancelled1, "This %s seems too hard to %s.", door ? "door" : "wall",
                  is_pick(tool) || !tool ? "dig into" : "chop through");
            return 0;
        }
        if (target == dig_nothing || (target == dig_rock && loc.typ >= POOL))
            return 0;
        // Printed on the first turn only, though dig() has already added that turn's effort by
        // now.
        if (first_swing)
            pline(msgc_occstart, "You hit the %s with all your might.", dig_target_word(target));
        return 1;
    }
    dug_through out;
    if (!break_through(tool, x, y, out)) {
        dig_effort() = 0;
        return 0;
    }
    // A blind hero learns the new terrain by touch; otherwise the square is simply redrawn.
    if (hero_has(BLINDED))
        feel_location(x, y);
    else
        newsym(x, y);
    if (out.message)
        pline(msgc_actionok, "%s", out.message);
    if (out.cut_tree) {
        // Cutting down a tree raises a dwarf's alignment by 1 and lowers an elf's by 1; other
        // races are not affected.
        if (hero_is_dwarf())
            adjalign(1);
        else if (urace.malenum == PM_ELF)
            adjalign(-1);
    }
    if (out.shop_word)
        pay_for_damage(out.shop_word, false);
    debris_comes_alive(x, y);
    const rm &after = level->locations[x][y];
    // The door is removed before the trap goes off, so the flag cannot trigger it a second time.
    if (after.typ == DOOR && (after.flags & D_TRAPPED)) {
        change_terrain(level, x, y, DOOR, D_NODOOR);
        b_trapped("door", 0);
    }
    dig_effort() = 0;
    return 0;
}

}  // namespace

void open_dug_wall(int x, int y)
{
    // The maze test comes first, so a level marked as both maze and cave gets floor.
    if (level->flags.is_maze_lev)
        change_terrain(level, x, y, ROOM);
    else if (level->flags.is_cavernous_lev && !in_town(x, y))
        change_terrain(level, x, y, CORR);
    else
        change_terrain(level, x, y, DOOR, D_NODOOR);
}

// Both lookups index the table without a range check, so the target must be one of the dig_target
// values.
const char *dig_target_word(int target) { return dig_texts[target].target_word; }
const char *dig_action_word(int target) { return dig_texts[target].action; }

int dig()
{
    const coord at = u.utracked_location[tl_dig];
    const int x = at.x, y = at.y;
    const bool down = x == u.ux && y == u.uy;
    obj *wielded = hero_weapon();
    // The tool is read again from the hand each turn, so dropping or swapping it ends the dig
    // unless the form digs by itself.
    obj *tool = is_pick(wielded) || is_axe(wielded) ? wielded : nullptr;
    const bool natural = hero_digs_naturally();
    // The recorded square must still be the hero's own or a neighbour. A dig at (10, 5) stops once
    // the hero stands at (12, 5), a squared distance of 4.
    if (u.uswallow || (!tool && !natural) || !in_playing_area(x, y) ||
        dist2(x, y, u.ux, u.uy) > 2)
        return 0;
    if (down ? !dig_check(&youmonst, msgc_cancelled1, x, y) : !sideways_diggable(tool, x, y))
        return 0;
    // Natural diggers do not fumble, even with a tool in hand. A fumbled turn adds no effort but
    // keeps what was there.
    if (hero_has(FUMBLING) && !natural && tool && !rn2_on_rng(3, rng_main)) {
        fumble(tool);
        return 0;
    }
    // Noted before the effort changes, because both steps below would hide that it was 0.
    const bool first_swing = dig_effort() == 0;
    int e = turn_effort(tool, natural);
    // Fast digging triples the turn's effort and lifts a low total to 20 first: a turn worth 12
    // takes a fresh dig straight to 56, already past the 50 a pit needs.
    if (hero_has(FAST_DIGGING)) {
        e *= 3;
        if (dig_effort() < 21)
            dig_effort() = 20;
    }
    dig_effort() += e;
    return down ? dig_below(x, y) : dig_beside(tool, x, y, first_swing);
}
