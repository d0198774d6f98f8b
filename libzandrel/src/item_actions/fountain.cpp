// Fountains: the wish-chance test, the single fates shared by drinking and dipping (nymphs,
// snakes, demons, gems), gushing water and fountains drying up. Drinking and dipping
// themselves are in fountain_quaff.cpp, sinks in fountain_sink.cpp.

#include "fountain.h"

#include <algorithm>
#include <cstdlib>

#include "display.h"
#include "dungeon.h"
#include "engrave.h"
#include "erosion.h"
#include "fountain_internal.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "makemon.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mkroom.h"
#include "mon_death.h"
#include "mon_liquid.h"
#include "mon_names.h"
#include "mon_react.h"
#include "mondata.h"
#include "monst_types.h"
#include "move.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "prompts.h"
#include "rng.h"
#include "terrain.h"
#include "terrain_change.h"
#include "trap.h"
#include "vision.h"
#include "zap.h"

namespace {

struct wish_bucket {
    // Both ends are inclusive. Values between the last two ranges, and those above 82, belong to
    // no bucket.
    int low, high;  // percentchance range
    // Replaces the percentage asked for, so each value in a range gets the same odds.
    int chance;
    rng stream;
};

// clang-format off
//                                   low  high chance stream
constexpr wish_bucket wish_buckets[] = {{2,   7,   5,  rng_wish_5},
                                        {8,   12,  10, rng_wish_10},
                                        {13,  17,  15, rng_wish_15},
                                        {18,  22,  20, rng_wish_20},
                                        {78,  82,  80, rng_wish_80}};
// clang-format on
static_assert(std::size(wish_buckets) == 5);

// A monster just made on a trap springs it.
void trap_new_monster(monst *mon)
{
    // Callers do this as their last step with the monster, after messages and changes to its
    // state, since springing a trap can affect it.
    if (t_at(level, mon->mx, mon->my))
        mintrap(mon);
}

void fountain_bubbles()
{
    pline(msgc_noconsequence, "The fountain bubbles furiously for a moment, then calms.");
}

// The number of king's moves between two squares.
int distmin(int x0, int y0, int x1, int y1)
{
    // A diagonal step counts as one, so from (0,0) to (3,5) is 5.
    return std::max(std::abs(x1 - x0), std::abs(y1 - y0));
}

// One square of a gush; count holds the puddles made so far.
void gush(int x, int y, void *poolcnt)
{
    int &count = *static_cast<int *>(poolcnt);
    // Squares with an odd x + y are skipped, so puddles form a checkerboard and never cover the
    // hero's square. The rest pass with chance 1 in distance + 1: one in two at distance 1, one in
    // eight at distance 7.
    if (((x + y) % 2) || (x == u.ux && y == u.uy) ||
        rn2(distmin(u.ux, u.uy, x, y) + 1) != 0)
        return;
    rm &loc = level->locations[x][y];
    if (loc.typ != ROOM || sobj_at(BOULDER, level, x, y) || nexttodoor(level, x, y))
        return;
    // Comes after the other tests so that a trap is removed only where a puddle will really form.
    // A trap that cannot be removed keeps the square dry.
    if (trap *ttmp = t_at(level, x, y); ttmp && !delfloortrap(level, ttmp))
        return;
    // The message waits for the first real puddle. A count still at 0 tells dogushforth that
    // nothing happened.
    if (++count == 1)
        pline(msgc_consequence, "Water gushes forth from the overflowing fountain!");
    // The terrain changes first; then what was on the square meets the water: the engraving goes,
    // the objects get wet and an unburied monster is handed to minliquid.
    change_terrain(level, x, y, PUDDLE);
    del_engr_at(level, x, y);
    water_damage_chain(level->objects[x][y], true);
    monst *mon = level->monsters[x][y];
    if (mon && !mon->mburied)
        minliquid(mon);
    else
        newsym(x, y);
}

// The watchman who sees the hero at the fountain complains; whether one did.
bool watchman_complains()
{
    // Stops at the first living, peaceful, waking watchman with a line to the hero, so at most one
    // complains.
    for (monst *mon = level->monlist; mon; mon = mon->nmon) {
        const int pm = monsndx(mon->data);
        if (mon->deadmonster || !mon->mpeaceful || mon->msleeping ||
            (pm != PM_WATCHMAN && pm != PM_WATCH_CAPTAIN) || !couldsee(mon->mx, mon->my))
            continue;
        pline(msgc_npcvoice, "%s yells:", Amonnam(mon));
        verbalize(msgc_npcvoice, "Hey, stop using that fountain!");
        return true;
    }
    return false;
}

// Whether the hero's use leaves the fountain at (x, y) flowing after the watch's warning.
bool town_keeps_fountain(int x, int y, bool warned)
{
    // False lets dryup go on: outside a town there is no warning, and inside one it is given once
    // per fountain.
    if (!in_town(x, y) || warned)
        return false;
    // Set even if no watchman is around to complain. The next use by the hero then finds the
    // fountain warned and gets no second reprieve.
    level->locations[x][y].flags |= fountain_warned;
    if (!watchman_complains())
        pline(msgc_hint, "The flow reduces to a trickle.");
    return true;
}

}  // namespace

bool wish_available(int percentchance, int *dieroll)
{
    const int asked = std::max(percentchance, 0);
    int chance = asked;
    rng stream = rng_main;
    // With 0 or 1 no wish is possible, but a roll is still drawn below, from the main stream.
    if (asked <= 1) {
        chance = 0;
    } else {
        const auto in_bucket = [asked](const wish_bucket &b) {
            return asked >= b.low && asked <= b.high;
        };
        // Asking for 14 finds the range 13 to 17, so the test becomes 15% on rng_wish_15.
        const auto *bucket =
            std::find_if(std::begin(wish_buckets), std::end(wish_buckets), in_bucket);
        if (bucket != std::end(wish_buckets)) {
            chance = bucket->chance;
            stream = bucket->stream;
        } else {
            // A value outside the ranges, such as 50, is reported but still used as it is, on the
            // main stream.
            impossible("Unexpected wish probability %d%%", percentchance);
        }
    }
    const int roll = rn2_on_rng(100, stream);
    if (dieroll)
        *dieroll = roll;
    // The roll runs from 0 to 99, so a chance of 15 wins on 0 to 14 and a chance of 0 never wins.
    return roll < chance;
}

void floating_above(const char *what)
{
    pline(msgc_cancelled1, "You are floating high above the %s.", what);
}

void dowaternymph()
{
    // A species that is gone and a failed creation both leave a null pointer, and both end in the
    // harmless bubble below.
    monst *nymph = species_gone(PM_WATER_NYMPH)
                       ? nullptr
                       : makemon(&mons[PM_WATER_NYMPH], level, u.ux, u.uy, 0);
    if (nymph) {
        if (hero_has(BLINDED))
            You_hear(msgc_levelwarning, "a seductive voice.");
        else
            pline(msgc_levelwarning, "You attract %s!", a_monnam(nymph));
        // Makes sure the nymph starts awake, whatever state makemon gave her.
        nymph->msleeping = 0;
        trap_new_monster(nymph);
    } else if (hero_has(BLINDED)) {
        You_hear(msgc_noconsequence, "a loud pop.");
    } else {
        pline(msgc_noconsequence, "A large bubble rises to the surface and pops.");
    }
}

void dowatersnakes()
{
    // Drawn before the species test, so the fountain stream advances by the same amount whether or
    // not the snakes can appear.
    const int extra = rn2_on_rng(5, rng_fountain_result);
    if (species_gone(PM_WATER_MOCCASIN)) {
        fountain_bubbles();
        return;
    }
    if (hero_has(BLINDED))
        You_hear(msgc_levelwarning, "something hissing!");
    else
        pline(msgc_levelwarning, "An endless stream of %s pours forth!",
              hero_has(HALLUC) ? makeplural(monnam_for_index(rndmonidx())) : "snakes");
    // Between 2 and 6 attempts, as extra is 0 to 4. Each may fail on its own, and the message
    // above has already been shown by then.
    for (int i = 0; i < extra + 2; i++)
        if (monst *snake = makemon(&mons[PM_WATER_MOCCASIN], level, u.ux, u.uy, 0))
            trap_new_monster(snake);
}

void dowaterdemon()
{
    if (species_gone(PM_WATER_DEMON)) {
        fountain_bubbles();
        return;
    }
    monst *demon = makemon(&mons[PM_WATER_DEMON], level, u.ux, u.uy, 0);
    if (!demon)
        return;
    if (hero_has(BLINDED))
        pline(msgc_levelwarning, "You feel the presence of evil.");
    else
        pline(msgc_levelwarning, "You unleash %s!", a_monnam(demon));
    // The odds fall with depth: difficulty 1 asks for 19 and gets 20%, difficulty 5 asks for 15
    // and gets 15%, and from difficulty 19 on there is no wish.
    if (wish_available(20 - level_difficulty(&u.uz), nullptr)) {
        constexpr const char *possessive[] = {"his", "her", "its"};
        constexpr const char *subject[] = {"he", "she", "it"};
        // Keeps the index inside the three-word arrays whatever pronoun_gender returns.
        const int gender = std::clamp(pronoun_gender(demon), 0, 2);
        pline(msgc_intrgain, "Grateful for %s release, %s grants you a wish!",
              possessive[gender], subject[gender]);
        makewish(true);
        // The demon leaves once the wish is made, so only one that grants nothing stays and can
        // spring a trap.
        mongone(demon);
    } else {
        trap_new_monster(demon);
    }
}

void dofindgem()
{
    if (hero_has(BLINDED))
        pline(msgc_youdiscover, "You feel a gem here!");
    else
        pline(msgc_youdiscover, "You spot a gem in the sparkling waters!");
    const int gem = rnd_class(DILITHIUM_CRYSTAL, WORTHLESS_VIOLET_GLASS, rng_random_gem);
    mksobj_at(gem, level, u.ux, u.uy, false, false, rng_main);
    // Nothing here tests this bit, so calling the function again would produce another gem.
    // Callers that want one find per fountain must look at the bit first.
    level->locations[u.ux][u.uy].flags |= fountain_looted;
    newsym(u.ux, u.uy);
}

void dogushforth(bool drinking)
{
    int count = 0;
    // Tries the squares within radius 7; count is shared with gush through the pointer and stays 0
    // if none of them took a puddle.
    do_clear_area(u.ux, u.uy, 7, gush, &count);
    if (count)
        return;
    if (drinking)
        pline(msgc_noconsequence, "Your thirst is quenched.");
    else
        pline(msgc_noconsequence, "Water sprays all over you.");
}

void dryup(int x, int y, bool isyou)
{
    // The bounds test must come first, as the terrain lookup indexes the level's array with x and
    // y.
    if (!isok_position(x, y) || level->locations[x][y].typ != FOUNTAIN)
        return;
    rm &loc = level->locations[x][y];
    // Read before town_keeps_fountain can set the bit, so the use that earns the warning is not
    // itself treated as warned.
    const bool warned = loc.flags & fountain_warned;
    // One chance in three, but a warned fountain passes whatever the draw. The hero's draws come
    // from the fountain stream; other causes use rn2 and leave that stream alone.
    const int draw = isyou ? rn2_on_rng(3, rng_fountain_result) : rn2(3);
    if (draw != 0 && !warned)
        return;
    if (isyou) {
        if (town_keeps_fountain(x, y, warned))
            return;
        if (flags.debug && yn_function("Dry up fountain?", ynchars, 'n') == 'n')
            return;
    }
    // The square reuses this bit while it is a fountain, so it is cleared before the terrain
    // becomes plain floor.
    loc.horizontal = 0;
    change_terrain(level, x, y, ROOM, 0);
    if (cansee(x, y))
        pline(msgc_consequence, "The fountain dries up!");
    // Reached in a town only after an earlier warning: the first use that would dry the fountain
    // sets the bit, and a later one dries it and angers the guards.
    if (isyou && in_town(x, y))
        angry_guards(false);
}
