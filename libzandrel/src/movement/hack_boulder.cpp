// Pushing the boulders on the square the hero steps to: each one rolls ahead, falls into what
// lies beyond, or stays; Sokoban forbids diagonal rolls and punishes squeezing past.

#include "move.h"

#include "attrib.h"
#include "bury.h"
#include "display.h"
#include "do_drop.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "engrave.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "level_tele.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_names.h"
#include "monst_types.h"
#include "obj_fall.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "teleport.h"
#include "terrain.h"
#include "terrain_query.h"
#include "trap.h"
#include "turnloop.h"
#include "u_init_kits.h"
#include "vision.h"
#include "you.h"

namespace {

// The value counts up from the negative side: -900 and -850 pass the test in boulder_stays, -849
// does not.
constexpr int32_t boulder_slack = -850;  // inv_weight() at most this squeezes past
// Counts the first draw too: into_level_teleporter gives up once 100 draws in a row have named the
// current depth.
constexpr int max_level_draws = 100;

// rolled means this boulder has left its square, so moverock looks for the next one; stuck sends
// it to boulder_stays; refused ends the push at once, because the reason has been given by then.
enum class push_result { rolled, stuck, refused };

struct push {
    obj *boulder;
    int bx, by;  // the boulder's square
    int rx, ry;  // the square beyond
    bool diagonal;
};

bool in_sokoban() { return u.uz.dnum == gamestate.topology.d_sokoban_dnum; }

bool on_plane_of_air() { return on_level(&u.uz, &gamestate.topology.d_air_level); }

bool in_the_planes() { return In_endgame(&u.uz); }

const char *the_boulder(const obj *boulder) { return the(xname(boulder)); }

// Needs u.usteed to be set; the callers here test it first.
const char *steed_name() { return msgupcasefirst(y_monnam(u.usteed)); }

bool hero_senses(const monst *mon) { return msensem(&youmonst, mon) & ordinary_senses; }

// Masks the state bits before comparing, so other bits in flags cannot make an empty or broken
// doorway count as a door.
bool has_door(const rm &loc)
{
    return loc.typ == DOOR && (loc.flags & D_STATE_MASK) != D_NODOOR &&
           (loc.flags & D_STATE_MASK) != D_BROKEN;
}

// Rock, bars, a doorway entered diagonally, another boulder or the map's edge beyond: no roll.
bool blocked_beyond(const push &p)
{
    // Has to come first: the squares below are used as array indexes.
    if (!in_playing_area(p.rx, p.ry))
        return true;
    const rm &loc = level->locations[p.rx][p.ry];
    // Relies on the numeric order of the terrain types, in which the solid ones run up to SCORR.
    if (loc.typ <= SCORR || loc.typ == IRONBARS)
        return true;
    const bool rogue = on_level(&u.uz, &gamestate.topology.d_rogue_level);
    // A diagonal roll through an empty or broken doorway is allowed except on the rogue level,
    // where any doorway stops it. A shut door met straight on passes this test and is caught later
    // in push_one_boulder.
    if (p.diagonal && loc.typ == DOOR && (has_door(loc) || rogue))
        return true;
    return sobj_at(BOULDER, level, p.rx, p.ry) != nullptr;
}

// A monster beyond holds the boulder back, unless it is insubstantial or down in a pit.
bool monster_beyond(const push &p)
{
    monst *mon = level->monsters[p.rx][p.ry];
    if (!mon || mon->data == &mons[PM_GHOST] || mon->data == &mons[PM_SHADE])
        return false;
    const trap *t = t_at(level, p.rx, p.ry);
    // Being trapped is not enough: the trap must be a pit, so that the boulder can go on to
    // into_pit and drop in on the monster.
    if (mon->mtrapped && t && (t->ttyp == PIT || t->ttyp == SPIKED_PIT))
        return false;
    if (hero_senses(mon)) {
        pline(msgc_yafm, "There's %s on the other side.", a_monnam(mon));
    } else {
        You_hear(msgc_yafm, "a monster behind %s.", the_boulder(p.boulder));
        // The hero cannot sense this monster, so the map gets a marker for something unseen
        // instead.
        map_invisible(p.rx, p.ry);
    }
    if (flags.verbose)
        pline_implied(msgc_hint, "Perhaps that's why %s cannot move it.",
                      u.usteed ? y_monnam(u.usteed) : "you");
    return true;
}

void say_boulder_vanishes(const obj *boulder)
{
    if (u.usteed)
        pline(msgc_consequence, "%s pushes %s and suddenly it disappears!", steed_name(),
              the_boulder(boulder));
    else
        pline(msgc_consequence, "You push %s and suddenly it disappears!", the_boulder(boulder));
}

// The boulder leaves for another level; false when it stays here and rolls on instead.
bool into_level_teleporter(const push &p, trap *t)
{
    if (in_the_planes()) {
        pline(msgc_noconsequence, "%s strains, but fails to escape the plane.",
              msgupcasefirst(the_boulder(p.boulder)));
        // The trap is gone after this, so the caller must not touch t again; it returns false
        // straight away and the boulder rolls on as over bare floor.
        deltrap(level, t);
        return false;
    }
    // A level where no other level can be drawn would spin forever: the boulder rolls on.
    int depth_to = random_teleport_level();
    for (int tries = 1; depth_to == depth(&u.uz); tries++) {
        if (tries == max_level_draws)
            return false;
        depth_to = random_teleport_level();
    }
    say_boulder_vanishes(p.boulder);
    obj_extract_self(p.boulder);
    deliver_object(p.boulder, xchar(u.uz.dnum), xchar(depth_to), 0);
    seetrap(t);
    return true;
}

void into_hole(const push &p, trap *t)
{
    // For a single boulder the message reads "falls into and plugs a hole" or "triggers and plugs
    // a trap door". It needs both the boulder and the trap kind, so the trap and the boulder are
    // deleted only afterwards.
    const bool hole = t->ttyp == HOLE;
    if (!u_have_property(BLINDED, any_reason, false)) {
        const char *boulder = msgupcasefirst(the_boulder(p.boulder));
        pline(msgc_consequence, "%s%s and %s a %s in the %s!", boulder,
              msgcat(" ", hole ? msgcat(otense(p.boulder, "fall"), " into")
                               : otense(p.boulder, "trigger")),
              otense(p.boulder, "plug"), hole ? "hole" : "trap door", surface(p.rx, p.ry));
    } else {
        pline(msgc_consequence, "Kerplunk!  You no longer feel %s.", the_boulder(p.boulder));
    }
    deltrap(level, t);
    delobj(p.boulder);
    // Whatever lay on the square ends up beneath the plug.
    bury_objs(level, p.rx, p.ry);
    newsym(p.rx, p.ry);
}

void into_pit(const push &p)
{
    // Noted before the fall, which may change who stands there.
    const bool monster_there = level->monsters[p.rx][p.ry] != nullptr;
    obj_extract_self(p.boulder);
    // The boulder no longer hides the pit, though vision is worked out again only later: the
    // fall is told as seen.
    if (!u_have_property(BLINDED, any_reason, false))
        viz_array[p.ry][p.rx] |= IN_SIGHT;
    // A true result means the fall has dealt with the boulder, so it must not be placed, or used
    // at all, after that. Only a false one leaves it loose and in need of a square.
    if (!flooreffects(p.boulder, p.rx, p.ry, "fall"))
        place_object(p.boulder, level, p.rx, p.ry);
    if (monster_there && !u_have_property(BLINDED, any_reason, false))
        newsym(p.rx, p.ry);
}

void set_off_landmine(const push &p, trap *t)
{
    // The boulder is moved onto the mine before the blast, and its old square is rechecked for
    // sight now that it may no longer block the view. The message reads the trap's maker, so it
    // too precedes the explosion.
    obj_extract_self(p.boulder);
    place_object(p.boulder, level, p.rx, p.ry);
    recheck_sight_block(p.bx, p.by);
    newsym(p.bx, p.by);
    pline(msgc_consequence, "KAABLAMM!!!  %s %s %s land mine.",
          msgupcasefirst(the_boulder(p.boulder)), otense(p.boulder, "trigger"),
          t->madeby_u ? "your" : "a");
    blow_up_landmine(t);
    fill_pit(level, u.ux, u.uy);
    newsym(p.rx, p.ry);
}

// A trap beyond that takes the boulder; false when the boulder rolls on as onto bare floor.
bool trap_takes_boulder(const push &p)
{
    trap *t = t_at(level, p.rx, p.ry);
    if (!t)
        return false;
    switch (t->ttyp) {
    case LANDMINE:
        // One time in ten the mine stays quiet and the boulder rolls over it.
        if (!rn2(10))
            return false;
        set_off_landmine(p, t);
        break;
    case PIT:
    case SPIKED_PIT:
        into_pit(p);
        break;
    case HOLE:
    case TRAPDOOR:
        into_hole(p, t);
        break;
    case TELEPORTATION_TRAP:
        say_boulder_vanishes(p.boulder);
        rloco(p.boulder);
        seetrap(t);
        break;
    case LEVEL_TELEPORTER:
        if (!into_level_teleporter(p, t))
            return false;
        break;
    default:
        return false;
    }
    // Reached only when the trap took the boulder; where it rolls on, roll_onto_beyond redraws
    // this square.
    newsym(p.bx, p.by);
    return true;
}

void roll_onto_beyond(const push &p)
{
    if (u.usteed)
        pline_once(msgc_actionboring, "%s moves %s.", steed_name(), the_boulder(p.boulder));
    else
        pline_once(msgc_actionboring, "With %s effort you move %s.",
                   (hero_form()->mflags2 & FlRockThrow) ? "little" : "great",
                   the_boulder(p.boulder));
    exercise(A_STR, true);
    unmap_object(p.rx, p.ry);
    movobj(p.boulder, xchar(p.rx), xchar(p.ry));
    recheck_sight_block(p.bx, p.by);
    if (u_have_property(BLINDED, any_reason, false)) {
        feel_location(p.rx, p.ry);
        feel_location(p.bx, p.by);
    } else {
        newsym(p.bx, p.by);
    }
}

void feel_if_blind(int x, int y)
{
    if (u_have_property(BLINDED, any_reason, false))
        feel_location(x, y);
}

// The order of the tests decides which message the hero gets and which results are possible. After
// rolled the boulder may have been deleted, so p.boulder must not be used again.
push_result push_one_boulder(const push &p)
{
    block_point(p.bx, p.by);
    action_completed();
    if (u_have_property(LEVITATION, any_reason, false) || on_plane_of_air()) {
        feel_if_blind(p.bx, p.by);
        pline(msgc_yafm, "You don't have enough leverage to push %s.", the_boulder(p.boulder));
        return push_result::refused;
    }
    if (hero_form()->msize == MzTiny && !u.usteed) {
        feel_if_blind(p.bx, p.by);
        pline(msgc_yafm, "You're too small to push that %s.", xname(p.boulder));
        return push_result::refused;
    }
    // Tested before the Sokoban rule: a diagonal push against rock there is stuck, and may still
    // lead to squeezing past, while one with a free square beyond is refused outright.
    if (blocked_beyond(p))
        return push_result::stuck;
    if (in_sokoban() && p.diagonal) {
        feel_if_blind(p.bx, p.by);
        pline(msgc_yafm, "%s won't roll diagonally on this %s.",
              msgupcasefirst(the_boulder(p.boulder)), surface(p.bx, p.by));
        return push_result::refused;
    }
    // Comes before the monster test, since something reviving beyond ends the push by itself.
    if (revive_nasty(p.rx, p.ry, "You sense movement on the other side."))
        return push_result::refused;
    if (monster_beyond(p)) {
        feel_if_blind(p.bx, p.by);
        return push_result::refused;
    }
    if (trap_takes_boulder(p))
        return push_result::rolled;
    const rm &beyond = level->locations[p.rx][p.ry];
    if (beyond.typ == DOOR && (beyond.flags & (D_CLOSED | D_LOCKED)))
        return push_result::stuck;
    // A true result means the water or lava has dealt with the boulder; either way it has left its
    // square.
    if (!boulder_hits_pool(p.boulder, p.rx, p.ry, true))
        roll_onto_beyond(p);
    return push_result::rolled;
}

bool rides_well() { return u.weapon_skills[P_RIDING].skill >= P_BASIC; }

// The boulder stays put: a giant may still pick it up or shove it aside, a small or light hero
// squeeze past it.
void boulder_stays(const push &p, int dx, int dy)
{
    if (u.usteed)
        pline(msgc_failcurse, "%s tries to move %s, but cannot.", steed_name(),
              the_boulder(p.boulder));
    else
        pline(msgc_failcurse, "You try to move %s, but in vain.", the_boulder(p.boulder));
    feel_if_blind(p.bx, p.by);
    const permonst *form = hero_form();
    if (form->mflags2 & FlRockThrow) {
        // Chooses only the wording: the boulder itself is not moved or picked up here.
        const bool lift = flags.pickup && !in_sokoban();
        if (u.usteed && !rides_well()) {
            pline(msgc_yafm, "You aren't skilled enough to %s %s from %s.",
                  lift ? "pick up" : "push aside", the_boulder(p.boulder), y_monnam(u.usteed));
            return;
        }
        pline(msgc_substitute, "However, you can easily %s.", lift ? "pick it up" : "push it aside");
        sokoban_guilt();
        return;
    }
    // A mounted hero never squeezes past.
    if (u.usteed)
        return;
    const bool light = form->msize == MzTiny || !invent || inv_weight() <= boulder_slack;
    // A diagonal squeeze needs rock on both sides of the corner: from (10,5) stepping by (1,1),
    // the squares (11,5) and (10,6) must both be solid.
    const bool squeezable = !p.diagonal || (level->locations[u.ux + dx][u.uy].typ <= SCORR &&
                                            level->locations[u.ux][u.uy + dy].typ <= SCORR);
    if (light && squeezable) {
        pline(msgc_substitute, "However, you can squeeze yourself into a small opening.");
        sokoban_guilt();
    }
}

}  // namespace

// Must be called while u.ux and u.uy still hold the square being left, as both the boulder's
// square and the one beyond are counted from there. The loop looks the boulder up afresh each time
// and ends when none is left or one fails to roll; the rest of the pile is then not tried.
void moverock(schar dx, schar dy)
{
    const int bx = u.ux + dx, by = u.uy + dy;
    while (obj *boulder = sobj_at(BOULDER, level, bx, by)) {
        // Brings the boulder to the head of the square's pile before it is pushed.
        if (level->objects[bx][by] != boulder) {
            obj_extract_self(boulder);
            place_object(boulder, level, bx, by);
        }
        // A step of (1,0) from (10,5) gives the boulder's square (11,5), the square beyond (12,5),
        // and diagonal false.
        const push p{boulder, bx, by, bx + dx, by + dy, dx && dy};
        const push_result result = push_one_boulder(p);
        if (result == push_result::rolled)
            continue;
        if (result == push_result::stuck)
            boulder_stays(p, dx, dy);
        return;
    }
}
