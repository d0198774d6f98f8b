// Kicking a square with no monster on it: doors and secret doors, furniture (thrones, altars,
// fountains, sinks, trees, the magic chest), walls, and empty space, with the hurt foot.

#include "dokick_internal.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "attrib.h"
#include "body_part.h"
#include "detect.h"
#include "display.h"
#include "do_name.h"
#include "dothrow.h"
#include "dungeon.h"
#include "engrave.h"
#include "erosion.h"
#include "explode.h"
#include "fountain.h"
#include "gamestate.h"
#include "god_anger.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "lock.h"
#include "makemon.h"
#include "messagechannel.h"
#include "messages.h"
#include "mondata.h"
#include "mkobj.h"
#include "mon_names.h"
#include "mon_react.h"
#include "monst_types.h"
#include "move.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "shk.h"
#include "teleport_pos.h"
#include "terrain.h"
#include "terrain_change.h"
#include "terrain_query.h"
#include "trap.h"
#include "turnloop.h"
#include "vision.h"
#include "worn.h"
#include "you.h"

namespace {

// Marks in the `flags` of furniture squares that kicking uses.
constexpr unsigned throne_looted = 1;
// Two separate bits, so fruit and bees are used up independently: a tree that has dropped its
// fruit can still swarm, and the other way round.
constexpr unsigned tree_looted = 1, tree_swarmed = 2;
// These bits share the square's `flags` with sink_ring_found, so a new mark for sinks must not
// overlap any of the three.
constexpr unsigned sink_pudding_found = 1, sink_demon_found = 2;

bool halluc() { return kick_hero_has(HALLUC); }
// True for a species that is extinct or genocided. The tree and the sink ask this before they hint
// at a monster that could not appear.
bool species_gone(int pm) { return (mvitals[pm].mvflags & (MV_EXTINCT | MV_GENOCIDED)) != 0; }

// Updates the hero's picture of a square after the terrain changed: by touch when blind, by sight
// otherwise.
void redraw(int x, int y)
{
    if (kick_hero_blind())
        feel_location(x, y);
    else
        newsym(x, y);
}

// What the hero died kicking, by the terrain there.
const char *terrain_killer(const rm &loc)
{
    // The result completes "kicking ..." in kick_ouch, so the names carry their article. Secret
    // doors and corridors are both called a rock, which keeps the death message from giving them
    // away.
    switch (loc.typ) {
    case DOOR: return "a door";
    case TREE: return "a tree";
    case SDOOR:
    case SCORR: return "a rock";
    case BENCH: return "a bench";
    case THRONE: return "a throne";
    case FOUNTAIN: return "a fountain";
    case GRAVE: return "a headstone";
    case SINK: return "a sink";
    case ALTAR: return "an altar";
    case DRAWBRIDGE_UP:
    case DRAWBRIDGE_DOWN: return "a drawbridge";
    case STAIRS: return "the stairs";
    case LADDER: return "a ladder";
    case IRONBARS: return "an iron bar";
    // This relies on the order of the terrain constants: unlisted types up to DBWALL count as
    // walls. A new solid type placed after DBWALL needs a case of its own.
    default: return loc.typ <= DBWALL ? "a wall" : "something weird";
    }
}

// The failed outcome for both kinds of secret passage. It tells the hero that something is there
// but leaves the terrain hidden, so another kick can still succeed.
int kick_hollow_wall()
{
    if (canhear())
        pline(msgc_youdiscover, "The wall responds with a hollow thump.");
    else
        pline(msgc_youdiscover, "The wall gives a little there.  Could it be hollow?");
    return 1;
}

int kick_secret_door(int x, int y)
{
    rm &loc = level->locations[x][y];
    // With a kick_attribute() of 10 the roll succeeds for 0 to 9, which is 10 times in 15; from 15
    // up it cannot fail. A levitating hero gets the hollow thump without a roll.
    if (kick_hero_has(LEVITATION) || rn2(15) >= kick_attribute())
        return kick_hollow_wall();
    // The conversion comes before the state is read, because the lock and trap bits are wanted as
    // they stand on the finished door. `loc` is a reference, so it sees the converted square.
    cvt_sdoor_to_door(level, x, y);
    const unsigned state = loc.flags & D_STATE_MASK;
    const bool trapped = loc.flags & D_TRAPPED;
    // An untrapped locked door is merely uncovered and stays locked. Closed or trapped doors are
    // reported as kicked open, and the branches below make that true.
    pline(msgc_youdiscover, "Crash!  %s a secret door!",
          state == D_LOCKED && !trapped ? "Your kick uncovers" : "You kick open");
    exercise(A_DEX, true);
    if (trapped) {
        // The explosion uses up the door, so the square becomes an empty doorway and the trap bit
        // goes with it.
        b_trapped("door", PART_FOOT);
        change_terrain(level, x, y, DOOR, D_NODOOR);
    } else if (state == D_CLOSED) {
        change_terrain(level, x, y, DOOR, D_ISOPEN);
    }
    redraw(x, y);
    return 1;
}

int kick_secret_corridor(int x, int y)
{
    // Harder than a secret door: the roll is out of 20, so a kick_attribute() of 10 succeeds half
    // the time, and certainty needs 20.
    if (kick_hero_has(LEVITATION) || rn2(20) >= kick_attribute())
        return kick_hollow_wall();
    pline(msgc_youdiscover, "Crash!  You kick open a secret passage!");
    exercise(A_DEX, true);
    change_terrain(level, x, y, CORR);
    redraw(x, y);
    return 1;
}

int kick_throne(int x, int y, int dx, int dy)
{
    // The three rolls are drawn before the levitation test, so each kick at a throne takes the
    // same number of values from rng_throne_loot, whatever its outcome. Moving them into the
    // branches would shift the later results of that generator.
    const int t = rn2_on_rng(3, rng_throne_loot), g = rn2_on_rng(200, rng_throne_loot),
              f = rn2_on_rng(4, rng_throne_loot);
    if (kick_hero_has(LEVITATION))
        return kick_empty_space(x, y, dx, dy);
    rm &loc = level->locations[x][y];
    const int luck = u.uluck + u.moreluck;
    const bool looted = loc.flags & throne_looted;
    // Bad luck or an already looted throne leads to destruction, one kick in three. With luck of
    // exactly zero and an unlooted throne, neither this branch nor the next applies, leaving the
    // fall or the pain.
    if ((luck < 0 || looted) && t == 0) {
        change_terrain(level, x, y, ROOM, 0);
        mkgold(g, level, x, y, rng_main);
        pline(msgc_substitute, "CRASH!  You destroy %s.", kick_hero_blind() ? "it" : "the throne");
        exercise(A_DEX, true);
        newsym(x, y);
        return 1;
    }
    if (luck > 0 && !looted && t == 0) {
        // g runs from 0 to 199, so the hoard is 301 to 500 gold pieces.
        mkgold(g + 301, level, x, y, rng_main);
        // Luck of 1 gives two stones and luck of 5 or more gives six. The range of rnd_class takes
        // in worthless glass as well as real gems.
        for (int i = std::min(luck + 1, 6); i > 0; i--)
            mksobj_at(rnd_class(DILITHIUM_CRYSTAL, WORTHLESS_VIOLET_GLASS, rng_main), level, x, y,
                      false, true, rng_main);
        pline(msgc_actionok, "%s", kick_hero_blind() ? "You kick something loose!"
                                                     : "You kick loose some ornamental coins and gems!");
        // Without this mark a lucky hero could collect the hoard again. It also makes the throne
        // breakable on later kicks, even with good luck.
        loc.flags |= throne_looted;
        newsym(x, y);
        return 1;
    }
    // One kick in four that had no other result drops the hero a level. The bottom level is
    // excluded because there is nothing beneath it to fall to.
    if (f == 0 && !Is_botlevel(&u.uz)) {
        fall_through(false);
        return 1;
    }
    return kick_ouch(x, y, nullptr);
}

// "You kick <it>." and then the furniture's own outcome one time in three... or the pain.
int kick_altar(int x, int y, int dx, int dy)
{
    if (kick_hero_has(LEVITATION))
        return kick_empty_space(x, y, dx, dy);
    pline(msgc_badidea, "You kick %s.", kick_hero_blind() ? "something" : "the altar");
    // One kick in three just hurts. The other two bring the wrath of the altar, and dexterity is
    // exercised after it.
    if (!rn2(3))
        return kick_ouch(x, y, nullptr);
    altar_wrath(x, y);
    exercise(A_DEX, true);
    return 1;
}

int kick_fountain(int x, int y, int dx, int dy)
{
    if (kick_hero_has(LEVITATION))
        return kick_empty_space(x, y, dx, dy);
    pline(msgc_badidea, "You kick %s.", kick_hero_blind() ? "something" : "the fountain");
    if (!rn2(3))
        return kick_ouch(x, y, nullptr);
    obj *boots = which_armor(&youmonst, os_armf);
    // Worn boots are splashed in two of three such kicks. The plain message is for a zero result
    // from water_damage, so it does not follow a report of actual damage.
    if (boots && rn2(3) && !water_damage(boots, "metal boots", true))
        pline(msgc_badidea, "Your boots get wet.");
    exercise(A_DEX, true);
    return 1;
}

// Returns 0 when no fruit could be made, with the tree left unmarked, so that kick_tree can go on
// to try the bees.
int tree_drops_fruit(int x, int y, rm &loc)
{
    obj *fruit = rnd_treefruit_at(x, y);
    if (!fruit)
        return 0;
    // rnl(7) gives 0 to 6, so 2 to 8 fruits fall. Good luck pulls rnl towards 0 and so gives more.
    const int32_t total = 8 - rnl(7);
    fruit->quan = total;
    // The weight belongs to the whole stack and has to be worked out again after the quantity is
    // changed.
    fruit->owt = uint32_t(weight(fruit));
    if (total > 1)
        pline(msgc_actionok, "Some %s fall from the tree!", xname(fruit));
    else
        pline(msgc_actionok, "%s falls from the tree!", An(xname(fruit)));
    scatter(x, y, 2, 6, fruit);
    // What did not fly stays on the tree square, caught in the branches.
    int32_t caught = 0;
    // Scattering may have carried the stack off, so `fruit` is only compared with the objects
    // still on this square. It is dereferenced again only once it has been found here, with some
    // left to count.
    for (obj *o = level->objects[x][y]; o; o = o->nexthere)
        caught += o == fruit ? o->quan : 0;
    if (caught) {
        pline(msgc_actionok, "%ld %s got caught in the branches.", long(caught), xname(fruit));
        delobj(fruit);
    }
    exercise(A_DEX, true);
    newsym(x, y);
    // Set even if the whole crop was caught in the branches: the tree yields fruit once.
    loc.flags |= tree_looted;
    return 1;
}

int tree_swarms(int x, int y, rm &loc)
{
    int bees = 0;
    // rnl(4) gives 0 to 3, so there are 2 to 5 attempts, fewer with good luck. An attempt counts
    // only if a free square was found and the bee was really created.
    for (int n = rnl(4) + 2; n > 0; n--) {
        coord cc{};
        if (enexto(&cc, level, xchar(x), xchar(y), &mons[PM_KILLER_BEE]) &&
            makemon(&mons[PM_KILLER_BEE], level, cc.x, cc.y, 0x10))
            bees++;
    }
    pline(msgc_substitute, "%s",
          bees ? "You've attracted the tree's former occupants!" : "You smell stale honey.");
    // The nest is spent even when no bee appeared, so the stale honey message is not repeated on
    // later kicks.
    loc.flags |= tree_swarmed;
    return 1;
}

int kick_tree(int x, int y)
{
    rm &loc = level->locations[x][y];
    if (!rn2(3)) {
        // One kick in three gets this far, and 14 in 15 of those try for fruit if the tree still
        // has it. A failed roll, a looted tree or no fruit goes on to the bees; once both marks
        // are set, the kick ends below.
        if (rn2(15) && !(loc.flags & tree_looted) && tree_drops_fruit(x, y, loc))
            return 1;
        if (!(loc.flags & tree_swarmed))
            return tree_swarms(x, y, loc);
    }
    // A hint at the bees in one of six painful kicks. It does not look at tree_swarmed, so it can
    // be heard from a tree whose nest is already empty.
    if (!rn2(6) && !species_gone(PM_KILLER_BEE))
        You_hear(msgc_levelwarning, "a low buzzing.");
    return kick_ouch(x, y, nullptr);
}

int sink_pudding(int x, int y, rm &loc)
{
    // This return leaves the sink unmarked, so the failed ooze can be reported again on a later
    // kick.
    if (species_gone(PM_BLACK_PUDDING)) {
        pline(msgc_noconsequence, "A %s ooze fails to gush up from the drain.", hcolor("black"));
        return 1;
    }
    if (kick_hero_blind())
        You_hear(msgc_levelwarning, "a gushing sound.");
    else
        pline(msgc_levelwarning, "A %s ooze gushes up from the drain!", hcolor("black"));
    makemon(&mons[PM_BLACK_PUDDING], level, x, y, 0);
    exercise(A_DEX, true);
    newsym(x, y);
    loc.flags |= sink_pudding_found;
    return 1;
}

int sink_demon(int x, int y, rm &loc, int washer)
{
    if (species_gone(washer)) {
        pline(msgc_noconsequence, "You wonder if the sink's owners would approve.");
        return 1;
    }
    pline(msgc_levelwarning, "%s returns!", kick_hero_blind() ? "Something" : "The dish washer");
    // The redraw uses the monster's own position rather than the sink's, and is skipped when
    // makemon returns null. The sink is marked as used in both cases.
    if (monst *demon = makemon(&mons[washer], level, x, y, 0))
        newsym(demon->mx, demon->my);
    loc.flags |= sink_demon_found;
    exercise(A_DEX, true);
    return 1;
}

int sink_ring(int x, int y, rm &loc)
{
    // Unlike the pudding and the dish washer, a spent ring still takes its turn: kick_sink comes
    // here without looking at the mark, and the hero gets waste instead of a ring.
    if (loc.flags & sink_ring_found) {
        pline(msgc_noconsequence, "Flupp!  %s.",
              kick_hero_blind() ? "You hear a sloshing sound" : "Muddy waste pops up from the drain");
        return 1;
    }
    pline(msgc_youdiscover, "%s",
          kick_hero_blind() ? "Flupp!  Rattle rattle rattle!"
                            : "Muddy waste backs up.  There's a ring in its midst!");
    mkobj_at(OCLASS_RING, level, x, y, true, rng_sink_ring);
    newsym(x, y);
    exercise(A_DEX, true);
    loc.flags |= sink_ring_found;
    return 1;
}

int kick_sink(int x, int y, int dx, int dy)
{
    // A female hero meets an incubus, others a succubus, and a hero in neuter form either one at
    // even odds. This is settled before the levitation test, so a neuter form uses up that roll
    // even when floating.
    int washer = PM_SUCCUBUS;
    if (u.ufemale)
        washer = PM_INCUBUS;
    else if (youmonst.data->mflags2 & FlNeuter)
        washer = rn2(2) ? PM_INCUBUS : PM_SUCCUBUS;
    // Drawn up front so that p, w and r come off rng_sink_kick in a fixed order, whichever of them
    // end up being used.
    const int p = rn2_on_rng(3, rng_sink_kick), w = rn2_on_rng(3, rng_sink_kick),
              r = rn2_on_rng(3, rng_sink_kick);
    if (kick_hero_has(LEVITATION))
        return kick_empty_space(x, y, dx, dy);
    // Four kicks in five end here. On a fresh sink the remaining fifth splits into 9/27 pudding,
    // 6/27 dish washer, 4/27 ring and 8/27 pain, since each roll is looked at only after the one
    // before it failed.
    if (rn2_on_rng(5, rng_sink_kick)) {
        pline(msgc_failrandom, "%s", canhear() ? "Klunk!  The pipes vibrate noisily." : "Klunk!");
        exercise(A_DEX, true);
        return 1;
    }
    rm &loc = level->locations[x][y];
    if (!(loc.flags & sink_pudding_found) && p == 0)
        return sink_pudding(x, y, loc);
    if (!(loc.flags & sink_demon_found) && w == 0)
        return sink_demon(x, y, loc, washer);
    if (r == 0)
        return sink_ring(x, y, loc);
    return kick_ouch(x, y, nullptr);
}

int kick_magic_chest(int x, int y, int dx, int dy)
{
    if (kick_hero_has(LEVITATION))
        return kick_empty_space(x, y, dx, dy);
    pline(msgc_actionok, "You kick %s.",
          kick_hero_blind() ? "something" : halluc() ? "the Luggage" : "the magic chest");
    return kick_ouch(x, y, nullptr);
}

// Settles the door itself, then the shopkeeper's claim. The caller has already decided that the
// kick succeeded.
void door_gives_way(int x, int y)
{
    rm &loc = level->locations[x][y];
    // Looked up before the terrain changes. The answer is needed twice: to rule out shattering and
    // to charge for the damage afterwards.
    const bool shop_door = *in_rooms(level, xchar(x), xchar(y), RTYPE_SHOP) != 0;
    if (loc.flags & D_TRAPPED) {
        pline(msgc_actionboring, "You kick the door.");
        exercise(A_STR, false);
        b_trapped("door", PART_FOOT);
        change_terrain(level, x, y, DOOR, D_NODOOR);
    } else {
        // A strength of at least 19 shatters the door one time in five, leaving a bare doorway.
        // Shop doors are held to the broken state instead.
        if (acurr(A_STR) >= 19 && !rn2(5) && !shop_door) {
            pline(msgc_actionok, "As you kick the door, it shatters to pieces!");
            change_terrain(level, x, y, DOOR, D_NODOOR);
        } else {
            pline(msgc_actionok, "As you kick the door, it crashes open!");
            change_terrain(level, x, y, DOOR, D_BROKEN);
        }
        exercise(A_STR, true);
    }
    redraw(x, y);
    if (shop_door) {
        // The damage is recorded before payment is demanded, because pay_for_damage settles what
        // add_damage has put down for the shop.
        add_damage(xchar(x), xchar(y), 400);
        pay_for_damage("break", false);
    }
}

// The first watch member of a town, alive and peaceful, whose square the hero could see,
// yells and is returned; null outside a town or when none is about.
monst *watch_member_yelling(int x, int y)
{
    if (!in_town(x, y))
        return nullptr;
    for (monst *mon = level->monlist; mon; mon = mon->nmon) {
        const int pm = monsndx(mon->data);
        // Dead monsters can stay on the level's list for a while, so they have to be skipped. An
        // angry guard does not shout either, which means no second arrest while every guard in
        // view is already hostile.
        if (!mon->deadmonster && mon->mpeaceful &&
            (pm == PM_WATCHMAN || pm == PM_WATCH_CAPTAIN) && couldsee(mon->mx, mon->my)) {
            if (msensem(&youmonst, mon))
                pline(msgc_npcvoice, "%s yells:", Monnam(mon));
            else
                You_hear(msgc_npcvoice, "someone yell:");
            return mon;
        }
    }
    return nullptr;
}

// Breaking a door leads to arrest at once, whether or not this door was warned about before.
void watch_sees_door_broken(int x, int y)
{
    if (!watch_member_yelling(x, y))
        return;
    verbalize(msgc_npcanger, "Halt, thief!  You're under arrest!");
    angry_guards(false);
}

// A door that held is warned about once, then the vandal is arrested. The warning is the
// door's, whichever watch member gave it, and owes nothing to a warning about digging.
void watch_sees_door_held(int x, int y)
{
    if (!watch_member_yelling(x, y))
        return;
    std::vector<coord> &warned = level->warned_doors;
    if (std::ranges::any_of(warned, [x, y](const coord &c) { return c.x == x && c.y == y; })) {
        verbalize(msgc_npcanger, "Halt, vandal!  You're under arrest!");
        angry_guards(false);
    } else {
        // The list lives in the level and is keyed by position: a first kick at a second door
        // earns a fresh warning, while a second failed kick at the same door means arrest.
        warned.push_back({xchar(x), xchar(y)});
        verbalize(msgc_levelwarning, "Hey, stop damaging that door!");
    }
}

int kick_door(int x, int y, int dx, int dy)
{
    const unsigned state = level->locations[x][y].flags & D_STATE_MASK;
    // Tested before levitation, so a floating hero who kicks through an open doorway meets empty
    // space and not a hard door.
    if (state == D_NODOOR || state == D_BROKEN || state == D_ISOPEN)
        return kick_empty_space(x, y, dx, dy);
    if (kick_hero_has(LEVITATION) || artifact_door(level, x, y))
        return kick_ouch(x, y, nullptr);
    exercise(A_DEX, true);
    const int bonus = martial_kicker() ? acurr(A_DEX) : 0;
    // With a kick_attribute() of 12 and no martial bonus, the rolls 0 to 11 open the door: 12 in
    // 35 at neutral luck. Good luck lowers rnl and so helps; a martial kicker adds full dexterity
    // to the limit.
    if (rnl(35) < kick_attribute() + bonus) {
        door_gives_way(x, y);
        watch_sees_door_broken(x, y);
        return 1;
    }
    if (kick_hero_blind())
        feel_location(x, y);
    exercise(A_STR, true);
    pline(msgc_failrandom, "WHAMMM!!!");
    watch_sees_door_held(x, y);
    return 1;
}

}  // namespace

// The common painful ending, for objects as well as terrain. `kickobj` names the object in the
// cause of death; null means that the terrain at the square is named.
int kick_ouch(int x, int y, const obj *kickobj)
{
    pline(msgc_badidea, "Ouch!  That hurts!");
    exercise(A_DEX, false);
    exercise(A_STR, false);
    if (kick_hero_blind())
        feel_location(x, y);
    int kx = x, ky = y;
    if (is_db_wall(x, y)) {
        pline(msgc_cancelled1, "The drawbridge is unaffected.");
        // A drawbridge's wall square is not where the bridge itself is recorded. kx and ky move to
        // the bridge so that the death message names it, while x and y stay put for the recoil.
        find_drawbridge(&kx, &ky);
    }
    if (!rn2(3))
        set_wounded_legs(RIGHT_SIDE, rn2(5) + 6);
    // Damage is 1 to 3 with a constitution above 15, otherwise 1 to 5.
    const int dmg = acurr(A_CON) > 15 ? rn2(3) + 1 : rn2(5) + 1;
    char killer[128];
    snprintf(killer, sizeof killer, "kicking %s",
             kickobj ? killer_xname(kickobj) : terrain_killer(level->locations[kx][ky]));
    losehp(dmg, killer);
    if (kick_on_air_level() || kick_hero_has(LEVITATION))
        hurtle(u.ux > x ? 1 : u.ux < x ? -1 : 0, u.uy > y ? 1 : u.uy < y ? -1 : 0, rn2(2) + 4,
               true);
    return 1;
}

int kick_empty_space(int x, int y, int dx, int dy)
{
    exercise(A_DEX, false);
    // Martial training or a dexterity above 15 rules out the strain; other heroes risk it one time
    // in three.
    if (!martial_kicker() && acurr(A_DEX) <= 15 && !rn2(3)) {
        pline(msgc_badidea, "Dumb move!  You strain a muscle.");
        exercise(A_STR, false);
        set_wounded_legs(RIGHT_SIDE, rn2(5) + 6);
    } else {
        pline(msgc_yafm, "You kick at empty space.");
        if (kick_hero_blind())
            feel_location(x, y);
    }
    // With nothing solid to push against, the recoil is a single square, and happens only half the
    // time.
    if ((kick_on_air_level() || kick_hero_has(LEVITATION)) && rn2(2))
        hurtle(-dx, -dy, 1, true);
    return 1;
}

int kick_square(int x, int y, int dx, int dy)
{
    wake_nearby(false);
    u_wipe_engr(2);
    reveal_monster_at(x, y, true);
    // The two sides differ when a dry hero kicks water or a submerged one kicks a dry square; both
    // only splash. The cast matters because `uinwater` must compare as plain true or false.
    if (is_damp_terrain(level, x, y) != bool(u.uinwater)) {
        pline(msgc_cancelled1, "You splash some water around.");
        return 1;
    }
    // Objects take precedence over the terrain beneath them. A levitating hero passes over things
    // on the floor, except on the air and water levels, where they are within reach, and except
    // for boulders, which are tall enough.
    if (level->objects[x][y] &&
        (!kick_hero_has(LEVITATION) || kick_on_air_level() || kick_on_water_level() ||
         sobj_at(BOULDER, level, x, y)))
        return kick_top_object(x, y, dx, dy);
    const rm &loc = level->locations[x][y];
    switch (loc.typ) {
    case SDOOR: return kick_secret_door(x, y);
    case SCORR: return kick_secret_corridor(x, y);
    case THRONE: return kick_throne(x, y, dx, dy);
    case ALTAR: return kick_altar(x, y, dx, dy);
    case FOUNTAIN: return kick_fountain(x, y, dx, dy);
    case SINK: return kick_sink(x, y, dx, dy);
    case MAGIC_CHEST: return kick_magic_chest(x, y, dx, dy);
    case DOOR: return kick_door(x, y, dx, dy);
    case TREE: return kick_tree(x, y);
    case GRAVE:
    case IRONBARS: return kick_ouch(x, y, nullptr);
    default: break;
    }
    // On an arboreal level solid stone stands for trees, so it has to be caught before the wall
    // test below.
    if (loc.typ == STONE && level->flags.arboreal)
        return kick_tree(x, y);
    // Stairs and ladders going up rise in the way of the foot and hurt. Those going down are a
    // hole in the floor and count as empty space.
    const bool leads_up = (loc.typ == STAIRS || loc.typ == LADDER) &&
                          ((level->upstair.sx == x && level->upstair.sy == y) ||
                           (level->upladder.sx == x && level->upladder.sy == y));
    // Secret doors and corridors were dispatched above, so the types up to DBWALL that arrive here
    // are plain solid ones.
    if (loc.typ <= DBWALL || loc.typ == DRAWBRIDGE_UP || leads_up)
        return kick_ouch(x, y, nullptr);
    return kick_empty_space(x, y, dx, dy);
}
