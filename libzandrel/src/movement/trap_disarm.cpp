// The "untrap" command: who may try, the chance of disarming, a failed attempt setting the
// trap off, and what each kind of trap becomes once disarmed.

#include "trap_disarm.h"

#include <algorithm>

#include "ball.h"
#include "body_part.h"
#include "cmd.h"
#include "display.h"
#include "dog.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "engrave.h"
#include "exper.h"
#include "gamestate.h"
#include "getobj.h"
#include "invent.h"
#include "leash.h"
#include "level.h"
#include "level_types.h"
#include "lock_internal.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mondata.h"
#include "monst_types.h"
#include "move.h"
#include "o_init.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "prompts.h"
#include "prop.h"
#include "quest_text.h"
#include "ride.h"
#include "rng.h"
#include "role.h"
#include "terrain.h"
#include "trap.h"
#include "trap_disarm_internal.h"
#include "trap_hero_internal.h"
#include "trap_internal.h"
#include "u_init_kits.h"
#include "vision.h"
#include "wield.h"
#include "worn.h"
#include "you.h"
#include "zandrel_types.h"

namespace {

// Runs the untrap command from the hero's first try to the trap's end. dountrap turns away a hero
// whose load, form or hands rule the work out; untrap then picks the square and passes control to
// deal_with_trap for a known trap, to untrap_adjacent for a neighbouring square, or to the box
// search for the hero's own. Attempts on shooting traps, boards, bear traps, webs and mines go
// through try_disarm, which checks reach, rolls, and on a bad failure sets the trap off. Its
// results below disarm_succeeded double as the command's own return value: 0 for no time spent, 1
// for a turn used.
constexpr int rogue_luck_span = 60;  // twice the highest experience level
constexpr int dismount_fell = 0;

// "the"/"your" by who made the trap.
const char *the_your(const trap *ttmp) { return ttmp->madeby_u ? "your" : "the"; }

// Forms are compared by address in mons, so just these two species count. A spider hero finds webs
// as easy as other traps, does not get stuck in webbing, and may untrap without hands.
bool hero_is_spider()
{
    return youmonst.data == &mons[PM_CAVE_SPIDER] || youmonst.data == &mons[PM_GIANT_SPIDER];
}

void say_hands_busy()
{
    pline(msgc_cancelled, "Your %s seem to be too busy for that.", makeplural(body_part(PART_HAND)));
}

// Hallucination counts as confusion throughout the command, including the door and box searches
// that receive this result from untrap.
bool hero_confused() { return hero_has(CONFUSION) || hero_hallucinates(); }

bool carries_quest_artifact()
{
    // Just the invent chain itself is walked; the loop does not look inside containers on it.
    for (const obj *o = invent; o; o = o->nobj)
        if (is_quest_artifact(o))
            return true;
    return false;
}

// A monster held by the trap it stands on.
bool held_by(const monst *mon, const trap *ttmp)
{
    // mtrapped alone is not enough: a monster trapped in some other kind of trap still counts as
    // being in the way.
    return mon->mtrapped && (ttmp->ttyp == BEAR_TRAP || ttmp->ttyp == WEB);
}

// The hero steps onto the adjacent trap being fumbled with, and it goes off as if walked onto.
void stumble_onto_trap(trap *ttmp)
{
    int control = 0;
    xchar bx = 0, by = 0, cx = 0, cy = 0;
    bool slowed = false;
    // drag_ball fills in the control value and the ball and chain positions that move_bc needs
    // after the move. When it refuses, the hero stays put and the trap does not go off, though
    // try_disarm still reports a failed attempt.
    if (is_punished() && !drag_ball(ttmp->tx, ttmp->ty, &control, &bx, &by, &cx, &cy, &slowed,
                                    false))
        return;
    // The old square is saved before the position is overwritten, because the redraw and the leash
    // check below both work from it.
    u.ux0 = u.ux, u.uy0 = u.uy;
    u.ux = ttmp->tx, u.uy = ttmp->ty;
    u.umoved = true;
    newsym(u.ux0, u.uy0);
    turnstate.vision_full_recalc = true;
    vision_recalc(0);
    check_leash(u.ux0, u.uy0);
    // The ball and chain are placed after the hero stands on the new square, using what drag_ball
    // worked out beforehand.
    if (is_punished())
        move_bc(0, control, bx, by, cx, cy);
    ttmp->tseen = 0;  // no escape roll for a trap stepped on unawares
    spoteffects(true);
}

// The held monster suffers the trap the hero bungled.
void hurt_held_monster(monst *mon, trap *ttmp)
{
    if (ttmp->ttyp == BEAR_TRAP) {
        if (mon->mtame)
            abuse_dog(mon);
        // The jaws cost 1 to 4 hit points: a monster with 3 left that takes 4 drops to -1 and
        // dies, credited to the hero through killed.
        mon->mhp -= rnd(4);
        if (mon->mhp <= 0)
            killed(mon);
        return;
    }
    if (hero_is_spider()) {
        pline(msgc_failrandom, "%s remains entangled.", Monnam(mon));
        return;
    }
    // A second web needs a free square: on stairs, or where the hero's square already holds a
    // trap, the fumble has no further effect.
    if (On_stairs(u.ux, u.uy) || t_at(level, u.ux, u.uy))
        return;
    trap *web = maketrap(level, u.ux, u.uy, WEB, rng_main);
    if (!web)
        return;
    pline(msgc_substitute, "The webbing sticks to you. You're caught too!");
    dotrap(web, TRFLAG_NO_WEB_MESSAGE);
    // utrap is set if the new web really caught the hero, and in that case a rider comes off the
    // steed.
    if (u.usteed && u.utrap)
        dismount_steed(dismount_fell);
}

// Why the hero cannot get at the trap, said; false when it can.
bool trap_out_of_reach(trap *ttmp, int dx, int dy)
{
    // Checks run from what blocks the square to what limits the hero, and the first that applies
    // gives its message and ends the attempt before any die is rolled. A buried monster does not
    // block, nor does one held by this very bear trap or web, since freeing it is the point.
    monst *mon = level->monsters[ttmp->tx][ttmp->ty];
    if (mon && !mon->mburied && !held_by(mon, ttmp)) {
        pline(msgc_cancelled, "%s is in the way.", Monnam(mon));
        return true;
    }
    // A boulder matters just for a neighbouring square; a hero already standing on the trap has
    // nothing to reach past.
    const bool adjacent = dx || dy;
    if (adjacent && sobj_at(BOULDER, level, ttmp->tx, ttmp->ty) && !hero_has(PASSES_WALLS)) {
        pline(msgc_cancelled, "There is a boulder in your way.");
        return true;
    }
    const permonst *form = youmonst.data;
    // inv_weight counts from the carrying capacity, negative while below it, so adding weight_cap
    // gives the load itself: with a capacity of 800 and -150 from inv_weight the hero carries 650,
    // which is over 600 and too bulky.
    const bool bulky = inv_weight() + weight_cap() > 600 || form->msize > MzMedium;
    // A diagonal reach is blocked when both squares flanking it are rock to this form. For dx 1
    // and dy -1 these are the square above the hero and the one to the right; one open flank is
    // enough to get through.
    if (dx && dy && bad_rock(form, u.ux, xchar(u.uy + dy)) &&
        bad_rock(form, xchar(u.ux + dx), u.uy) && bulky) {
        pline(msgc_cancelled, "You are unable to reach the %s!", trap_name(ttmp->ttyp));
        return true;
    }
    if (!can_reach_floor()) {
        // rider_reaches gives its own message when it returns false, so the general one is printed
        // just when it returns true and the hero hears one reason, not two.
        if (rider_reaches())
            pline(msgc_cancelled, "You are unable to reach the %s!", trap_name(ttmp->ttyp));
        return true;
    }
    return false;
}

// Shared by the arrow, dart and rock traps, which differ here just in the object type they leave
// behind.
int disarm_shooting_trap(trap *ttmp, int otyp, int dx, int dy)
{
    const int r = try_disarm(ttmp, false, dx, dy);
    if (r < disarm_succeeded)
        return r;
    pline(msgc_actionok, "You disarm %s trap.", the_your(ttmp));
    // The square is copied out before the conversion, since ttmp must not be read once the trap
    // has been turned into objects.
    const xchar x = ttmp->tx, y = ttmp->ty;
    // With rnl(50) giving 0 to 49, the pile holds between 11 and 60 objects.
    cnv_trap_obj(level, otyp, 60 - rnl(50), ttmp);
    // The remembered trap is wiped before newsym, so that the redraw does not bring it back from
    // the hero's memory.
    level->locations[x][y].mem_trap = 0;
    newsym(x, y);
    return 1;
}

// Oil for the squeaky board: an uncursed unlit potion of oil or a can of grease with charges.
bool oils_hinges(const obj *o)
{
    if (o->cursed)
        return false;
    return (o->otyp == POT_OIL && !o->lamplit) || (o->otyp == CAN_OF_GREASE && o->spe > 0);
}

// The item is chosen before reach is tested, and it is used up just on success; a failed attempt
// costs the turn but not the oil.
int repair_squeaky_board(trap *ttmp, int dx, int dy)
{
    static constexpr char oilers[] = {OCLASS_POTION, OCLASS_TOOL, 0};
    obj *oil = getobj(oilers, "untrap with", false);
    // Null and zeroobj both mean that no item was chosen, so the command ends without using time.
    if (!oil || oil == &zeroobj)
        return 0;
    // An unsuitable or cursed item does not stop the attempt. It forces a failure, so the board
    // may still go off.
    const int r = try_disarm(ttmp, !oils_hinges(oil), dx, dy);
    if (r < disarm_succeeded)
        return r;
    // Success implies that oils_hinges accepted the item, so whatever is not grease here must be
    // the potion of oil.
    if (oil->otyp == CAN_OF_GREASE) {
        consume_obj_charge(oil, true);
    } else {
        discover_object(POT_OIL, true, true, false);
        useup(oil);
    }
    pline(msgc_actionok, "You repair %s squeaky board.", the_your(ttmp));
    const xchar x = ttmp->tx, y = ttmp->ty;
    level->locations[x][y].mem_trap = 0;
    deltrap(level, ttmp);
    newsym(x, y);
    more_experienced(1, 5);
    newexplevel();
    return 1;
}

// With a monster in it the trap lets go but stays on the square; it takes another attempt, once
// the square is empty, to turn a bear trap into an object or to delete a web.
int disarm_holding_trap(trap *ttmp, int dx, int dy)
{
    const int r = try_disarm(ttmp, false, dx, dy);
    if (r < disarm_succeeded)
        return r;
    const xchar x = ttmp->tx, y = ttmp->ty;
    const bool bear = ttmp->ttyp == BEAR_TRAP;
    monst *mon = level->monsters[x][y];
    // An unburied monster found here must be the one held by this trap, because try_disarm refuses
    // the attempt when any other stands on the square.
    if (mon && !mon->mburied) {
        mon->mtrapped = 0;
        pline(msgc_actionok, "You remove %s %s from %s.", the_your(ttmp),
              bear ? "bear trap" : "webbing", mon_nam(mon));
        reward_untrap(ttmp, mon);
    } else if (bear) {
        pline(msgc_actionok, "You disarm %s bear trap.", the_your(ttmp));
        discover_object(BEARTRAP, true, true, false);
        cnv_trap_obj(level, BEARTRAP, 1, ttmp);
    } else {
        pline(msgc_actionok, "You succeed in removing %s web.", the_your(ttmp));
        deltrap(level, ttmp);
    }
    newsym(x, y);
    return 1;
}

// No unburied monster can be on the square after a success: held_by is false for a land mine, so
// trap_out_of_reach would have refused. The trap becomes a single object that can be picked up.
int disarm_landmine(trap *ttmp, int dx, int dy)
{
    const int r = try_disarm(ttmp, false, dx, dy);
    if (r < disarm_succeeded)
        return r;
    pline(msgc_actionok, "You disarm %s land mine.", the_your(ttmp));
    const xchar x = ttmp->tx, y = ttmp->ty;
    cnv_trap_obj(level, LAND_MINE, 1, ttmp);
    newsym(x, y);
    discover_object(LAND_MINE, true, true, false);
    return 1;
}

// The hero deals with the known trap at (hero + (dx, dy)); 1 when time passed.
int deal_with_trap(trap *ttmp, int dx, int dy)
{
    const bool here = !dx && !dy;
    // Being caught in any trap stops the work, whichever trap was aimed at, and the vain try still
    // uses the turn.
    if (u.utrap) {
        pline(msgc_yafm, "You cannot deal with %s while trapped%s!", the(trap_name(ttmp->ttyp)),
              here ? " in it" : "");
        return 1;
    }
    switch (ttmp->ttyp) {
    case ARROW_TRAP: return disarm_shooting_trap(ttmp, ARROW, dx, dy);
    case DART_TRAP: return disarm_shooting_trap(ttmp, DART, dx, dy);
    case FALLING_ROCK_TRAP: return disarm_shooting_trap(ttmp, ROCK, dx, dy);
    case SQUEAKY_BOARD: return repair_squeaky_board(ttmp, dx, dy);
    case BEAR_TRAP:
    case WEB: return disarm_holding_trap(ttmp, dx, dy);
    case LANDMINE: return disarm_landmine(ttmp, dx, dy);
    case PIT:
    case SPIKED_PIT:
        // From the hero's own square there is nothing to do about a pit. A neighbouring one is not
        // disarmed either: untrap_pit tries to rescue its occupant and does not go through
        // try_disarm.
        if (here) {
            pline(msgc_cancelled, "You are already on the edge of the pit.");
            return 0;
        }
        return untrap_pit(ttmp);
    default:
        pline(msgc_cancelled, "You cannot disable %s trap.", here ? "this" : "that");
        return 0;
    }
}

bool is_box(const obj *o) { return o->otyp == LARGE_BOX || o->otyp == CHEST; }

// The boxes and chests underfoot: 0, 1, or 2 for more than one.
int boxes_here()
{
    // Counting stops at 2, as the prompt just needs to tell one container from several.
    int n = 0;
    for (const obj *o = level->objects[u.ux][u.uy]; o && n < 2; o = o->nexthere)
        if (is_box(o))
            n++;
    return n;
}

// What untrap does next: deal goes to the trap and leaves the boxes alone, skip goes on to the
// boxes and remembers that a trap was passed over, and quit ends the command without using time.
enum class trap_choice { deal, skip, quit };

// The hero, with boxes underfoot, chooses between the known trap and the boxes.
trap_choice trap_or_boxes(trap *ttmp, int boxes)
{
    // No question is asked about a pit, since it cannot be disabled from here; the command moves
    // straight on to the boxes.
    if (ttmp->ttyp == PIT || ttmp->ttyp == SPIKED_PIT) {
        pline(msgc_yafm, "You can't do much about %s%s.", the(trap_name(ttmp->ttyp)),
              u.utrap ? " that you're stuck in" : " while standing on the edge of it");
        return trap_choice::skip;
    }
    const char *verb = ttmp->ttyp == WEB ? "Remove" : "Disarm";
    const char *name = trap_name(ttmp->ttyp);
    const char answer = yn_function(
        msgprintf("There %s and %s here. %s %s?", boxes == 1 ? "is a container" : "are containers",
                  an(name), verb, the(name)),
        "ynq", 'q');
    if (answer == 'q')
        return trap_choice::quit;
    return answer == 'n' ? trap_choice::skip : trap_choice::deal;
}

// A monster frozen in an ice block next to the hero: only a fiery form melts it free.
void free_from_ice(monst *mon)
{
    const permonst *form = youmonst.data;
    // The forms are compared by address, so other fiery creatures get the puzzled question
    // instead.
    const bool fiery = form == &mons[PM_FIRE_VORTEX] || form == &mons[PM_FLAMING_SPHERE] ||
                       form == &mons[PM_FIRE_ELEMENTAL] || form == &mons[PM_SALAMANDER];
    if (!fiery) {
        pline(msgc_yafm, "How exactly do you intend to free %s?", mon_nam(mon));
        return;
    }
    pline(msgc_actionok, "You melt some of the ice from around %s.  The rest softens and falls apart.",
          mon_nam(mon));
    mon->mtrapped = 0;
    newsym(mon->mx, mon->my);
}

// The adjacent square holds no known trap the hero dealt with: a monster, a door, or nothing.
int untrap_adjacent(int x, int y, bool force, bool confused)
{
    monst *mon = level->monsters[x][y];
    if (mon && !mon->mburied) {
        // A mimic posing as a door has to be met before the door test below, or its disguise would
        // be searched as if it were real. Bumping into it uses the turn.
        if (stumble_on_door_mimic(x, y))
            return 1;
        // A monster marked as trapped on a square without a trap is taken to be held by ice.
        if (mon->mtrapped && !t_at(level, x, y))
            free_from_ice(mon);
    }
    if (level->locations[x][y].typ == DOOR)
        return search_door(x, y, force, confused);
    const trap *ttmp = t_at(level, x, y);
    if (ttmp && ttmp->tseen)
        pline(msgc_cancelled, "You cannot disable that trap.");
    else
        pline(msgc_cancelled, "You know of no traps there.");
    return 0;
}

}  // namespace

// True at once for a hero on foot. It prints the refusal itself, so callers should add no message
// of their own when it returns false.
bool rider_reaches()
{
    if (u.usteed && u.weapon_skills[P_RIDING].skill < P_BASIC) {
        pline(msgc_cancelled, "You aren't skilled enough to reach from %s.", steed_name(false));
        return false;
    }
    return true;
}

// Builds a number n and succeeds, returning 0, with a chance of 1 in n. Penalties are added first,
// fumbling doubles the sum so far, and deductions come last, so their order matters: a confused,
// fumbling non-spider at a self-made web has (30 + 1) * 2 - 1 = 61.
int untrap_prob(const trap *ttmp)
{
    int chance = ttmp->ttyp == WEB && !hero_is_spider() ? 30 : 3;
    if (hero_confused())
        chance++;
    if (hero_is_blind())
        chance++;
    if (hero_has(STUNNED))
        chance += 2;
    if (hero_has(FUMBLING))
        chance *= 2;
    if (ttmp->madeby_u)
        chance--;
    const bool quest_artifact = carries_quest_artifact();
    // The draw is made for a rogue alone, and a level 15 rogue passes it 15 times in 60. One who
    // misses it falls through to the plain artifact deduction.
    if (urole.malenum == PM_ROGUE && rn2(rogue_luck_span) < u.ulevel) {
        // Tested before the first deduction: from 3 a lucky rogue with the artifact gets down to
        // 1, and from 2 also just to 1.
        const bool above_two = chance > 2;
        chance--;
        if (quest_artifact && above_two)
            chance--;
    } else if (quest_artifact) {
        chance--;
    }
    if (urole.malenum == PM_RANGER)
        chance--;
    // The floor of 1 keeps rn2 in range, and rn2(1) is 0, so success is then certain: a ranger at
    // a self-made bear trap has 3 - 1 - 1 = 1.
    return rn2(std::max(1, chance));
}

int try_disarm(trap *ttmp, bool force_failure, int dx, int dy)
{
    // Reach comes first so that an impossible attempt costs no turn and uses up no roll.
    if (trap_out_of_reach(ttmp, dx, dy))
        return disarm_impossible;
    // A forced failure skips untrap_prob and its random draws altogether.
    if (!force_failure && untrap_prob(ttmp) == 0)
        return disarm_succeeded;
    // A failure is harmless when this draw comes up 0; otherwise the trap goes off.
    if (rnl(5) == 0) {
        const char *whose = ttmp->madeby_u ? "Your" : (!dx && !dy) ? "This" : "That";
        pline(msgc_failrandom, "%s %s is difficult to %s.", whose, trap_name(ttmp->ttyp),
              ttmp->ttyp == WEB ? "remove" : "disarm");
        return disarm_failed;
    }
    pline(msgc_failrandom, "Whoops...");
    monst *mon = level->monsters[ttmp->tx][ttmp->ty];
    // The victim is the monster held in the trap if there is one, else the hero, who is either on
    // the trap already or stumbles onto it from the next square.
    if (mon && !mon->mburied && held_by(mon, ttmp))
        hurt_held_monster(mon, ttmp);
    else if (!dx && !dy)
        dotrap(ttmp, 0);
    else
        stumble_onto_trap(ttmp);
    // The trap may be gone by now, so callers return at once on this result without reading ttmp
    // again.
    return disarm_failed;
}

// force travels on just to the door and box searches; a known floor trap is handled without it.
int untrap(const zd_cmd_arg *arg, bool force)
{
    const bool confused = hero_confused();
    schar dx = 0, dy = 0, dz = 0;
    if (!getargdir(arg, nullptr, &dx, &dy, &dz))
        return 0;
    const int x = u.ux + dx, y = u.uy + dy;
    if (!isok_position(x, y))
        return 0;
    // Boxes matter just when the hero points at the own square; for a neighbouring one the count
    // stays 0 and no choice is offered.
    const int boxes = dx || dy ? 0 : boxes_here();
    bool trap_skipped = false;
    // A trap the hero has not seen is treated as absent, so the messages do not give it away.
    if (trap *ttmp = t_at(level, x, y); ttmp && ttmp->tseen) {
        const trap_choice choice = boxes ? trap_or_boxes(ttmp, boxes) : trap_choice::deal;
        if (choice == trap_choice::quit)
            return 0;
        if (choice == trap_choice::deal)
            return deal_with_trap(ttmp, dx, dy);
        trap_skipped = true;
    }
    if (dx || dy)
        return untrap_adjacent(x, y, force, confused);
    return search_boxes_here(force, confused, trap_skipped);
}

int dountrap(const zd_cmd_arg *arg)
{
    const permonst *form = youmonst.data;
    if (near_capacity() > enc_stressed) {
        pline(msgc_cancelled, "You're too strained to do that.");
        return 0;
    }
    // A spider is let through although it has no hands, but a form that cannot move is refused
    // whatever its limbs.
    if (((form->mflags1 & FlNoHands) && !hero_is_spider()) || form->mmove == 0) {
        pline(msgc_cancelled, "And just how do you expect to do that?");
        return 0;
    }
    if (u.ustuck) {
        // ustuck covers both directions: a hero whose form sticks is the one holding on, otherwise
        // the hero is the one being held.
        if (sticks(form))
            pline(msgc_cancelled, "You'll have to let go of %s first.", mon_nam(u.ustuck));
        else
            say_hands_busy();
        return 0;
    }
    obj *weapon = which_armor(&youmonst, os_wep);
    // A welded two-handed weapon ties up both hands, unless the form is huge enough to spare one.
    if (weapon && welded(weapon) && is_bimanual(weapon) && form->msize < MzHuge) {
        say_hands_busy();
        return 0;
    }
    return untrap(arg, false);
}
