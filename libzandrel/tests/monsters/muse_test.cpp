// Monsters using their items on a lit open level: zapping wands at the hero, healing,
// escaping by wand and by stairs, curing stoning, a wand of make invisible at a disguised
// mimic, the choice among several items, and the odds of the items a new monster is given.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "combat_fixture.h"
#include "migrate.h"
#include "mon_death.h"
#include "invent.h"
#include "invent.h"
#include "mthrowu.h"
#include "muse.h"
#include "objchain.h"
#include "permonst.h"
#include "prop_internal.h"
#include "reflect.h"
#include "steal_inv.h"
#include "rng.h"
#include "terrain.h"
#include "trap.h"
#include "vision.h"
#include "vision_internal.h"

namespace {

// Puts a monster on the level, hands it items and calls the item-use routines directly, then reads
// the result from game state and from the messages the client recorded. The usual path is user_at,
// then give, then find_offensive, find_defensive or find_misc, which fills a musable that the
// matching use routine acts on. Several tests fill the musable by hand instead, so the choice of
// item plays no part in them. The later tests draw from the item tables many times and compare
// counts with expected odds. Hero, level, vision tables and migrating_mons are globals, so a test
// that loops removes its monster before placing the next.
class MonsterItemUse : public combat_fixture {
protected:
    void SetUp() override
    {
        combat_fixture::SetUp();
        open_game_log();
        // With 200 hit points the hero outlasts a single zap, so a test can compare u.uhp before
        // and after.
        u.uhp = u.uhpmax = 200;
    }

    // A hostile monster at (x, y) that knows where the hero is.
    monst *user_at(int pm, int x, int y, int hp = 40)
    {
        monst *mon = monster_at(pm, x, y, hp);
        // mux and muy are where the monster believes the hero stands, kept apart from u.ux and
        // u.uy. They must be set by hand here because the monster has taken no turn in which to
        // notice the hero.
        mon->mux = u.ux;
        mon->muy = u.uy;
        return mon;
    }

    // The object lands at the front of the pack, so the order of calls is the reverse of the order
    // in which a scan meets the items. Curse and blessing are cleared; a test that needs either
    // sets it on the returned pointer. The item is carried but not worn or wielded.
    static obj *give(monst *mon, int otyp, int spe = 0)
    {
        obj *o = save_roundtrip::new_object(otyp);
        o->spe = int8_t(spe);
        o->cursed = o->blessed = 0;
        add_to_minv(mon, o);
        return o;
    }

    // Matches a fragment anywhere in a recorded message, so a test need not know how the game
    // names an unidentified wand or potion.
    bool said(const char *part) const
    {
        const auto msgs = client.messages();
        return std::any_of(msgs.begin(), msgs.end(),
                           [&](const std::string &m) { return m.find(part) != std::string::npos; });
    }

    // Compares addresses and never reads through o, so it can be asked about an object that has
    // been used up and freed.
    static bool carries(const monst *mon, const obj *o)
    {
        for (const obj *i = mon->minvent; i; i = i->nobj)
            if (i == o)
                return true;
        return false;
    }
};

TEST_F(MonsterItemUse, AMonsterZapsAWandOfStrikingAtTheHero)
{
    monst *orc = user_at(PM_HILL_ORC, u.ux + 3, u.uy);
    obj *wand = give(orc, WAN_STRIKING, 5);
    musable m;
    ASSERT_TRUE(find_offensive(orc, m));
    EXPECT_EQ(m.has_offense, MUSE_WAN_STRIKING);
    EXPECT_EQ(m.offensive, wand);
    const int hp = u.uhp;
    // A result of 2 means that the monster spent its move and lives; 1 means that it died in the
    // attempt. The zap also costs one charge, 5 to 4.
    EXPECT_EQ(use_offensive(orc, m), 2);
    EXPECT_EQ(wand->spe, 4);
    EXPECT_TRUE(said("The hill orc zaps a"));
    EXPECT_LT(u.uhp, hp);
}

TEST_F(MonsterItemUse, AWandTheUserCannotHandleExplodes)
{
    monst *orc = user_at(PM_HILL_ORC, u.ux + 3, u.uy);
    obj *wand = give(orc, WAN_STRIKING, 4);
    // The curse is in place before find_offensive runs, so the test also shows that a cursed wand
    // is still chosen; the explosion comes only when it is used.
    wand->cursed = 1;
    musable m;
    ASSERT_TRUE(find_offensive(orc, m));
    const int r = use_offensive(orc, m);
    EXPECT_TRUE(said("which suddenly explodes!"));
    // The explosion replaces the zap, and the choice in the musable is cleared to match.
    EXPECT_EQ(m.has_offense, MUSE_NONE);
    // The blast may or may not kill the orc. Only a survivor's pack is searched for the wand; a
    // dead orc must have been reported with 1.
    if (r == 2) {
        EXPECT_FALSE(carries(orc, wand));
    } else {
        EXPECT_EQ(r, 1);
    }
}

TEST_F(MonsterItemUse, ABurstWandOfDiggingDigsWhereItCanAndTouchesNoOneElse)
{
    monst *orc = user_at(PM_HILL_ORC, u.ux + 3, u.uy);
    // the stairs cannot be dug, and the monster standing on them outlasts the blast
    const int sx = orc->mx + 1, sy = orc->my;
    // A staircase is recorded twice, as the square's type and as the level's dnstair coordinates,
    // and both have to agree.
    level->locations[sx][sy].typ = STAIRS;
    level->dnstair.sx = xchar(sx);
    level->dnstair.sy = xchar(sy);
    monst *neighbour = monster_at(PM_HILL_ORC, sx, sy, 100);
    obj *wand = give(orc, WAN_DIGGING, 2);  // too few charges for a hole
    wand->cursed = 1;
    musable m;
    // Filled by hand: an unhurt orc would not look for a defensive item by itself.
    m.defensive = wand;
    m.has_defense = MUSE_WAN_DIGGING;
    EXPECT_EQ(use_defensive(orc, m), 2);
    EXPECT_TRUE(said("which suddenly explodes!"));
    // The burst reaches the stairs too, and passing over them must not raise an internal
    // complaint.
    EXPECT_THAT(client.messages_on(msgc_impossible), ::testing::IsEmpty());
    EXPECT_EQ(level->monsters[sx][sy], neighbour);
    EXPECT_EQ(t_at(level, sx, sy), nullptr);
    // The square west of the orc is plain floor, so it gets the trap that the stairs on the east
    // side were spared.
    const trap *pit = t_at(level, orc->mx - 1, orc->my);
    ASSERT_NE(pit, nullptr);
    EXPECT_EQ(pit->ttyp, PIT);
}

TEST_F(MonsterItemUse, TheBestAttackItemWinsAndTheFirstOfAKind)
{
    monst *orc = user_at(PM_HILL_ORC, u.ux + 3, u.uy);
    // each new item goes to the front: the pack is acid, sleep, sleep, striking, striking
    give(orc, WAN_STRIKING, 3);
    give(orc, WAN_STRIKING, 3);
    give(orc, WAN_SLEEP, 3);
    obj *first_sleep = give(orc, WAN_SLEEP, 3);
    give(orc, POT_ACID);
    // Checks the pack order that the rest of the test depends on: acid in front, then the sleep
    // wand given last.
    ASSERT_EQ(orc->minvent->nobj, first_sleep);
    musable m;
    ASSERT_TRUE(find_offensive(orc, m));
    // The scan does not stop at the first usable item: sleep beats the acid ahead of it and the
    // striking wands behind it. The second sleep wand is no better than the first, so it does not
    // replace it.
    EXPECT_EQ(m.has_offense, MUSE_WAN_SLEEP);
    EXPECT_EQ(m.offensive, first_sleep);
}

TEST_F(MonsterItemUse, AnEmptyWandIsPassedOver)
{
    monst *orc = user_at(PM_HILL_ORC, u.ux + 3, u.uy);
    // Zero charges rule the wand out. The potion is given later and so lies in front of it, and it
    // stays the choice after the wand has been looked at.
    give(orc, WAN_DEATH, 0);
    obj *potion = give(orc, POT_CONFUSION);
    musable m;
    ASSERT_TRUE(find_offensive(orc, m));
    EXPECT_EQ(m.offensive, potion);
}

TEST_F(MonsterItemUse, ABeamStopsBeforeAWall)
{
    monst *orc = user_at(PM_HILL_ORC, u.ux - 3, u.uy);
    // The beam flies west, away from the hero. The wall is two squares from the orc, well within
    // the range of 10, so it is the wall and not the range that ends the flight, on the last open
    // square at mx - 1.
    level->locations[orc->mx - 2][orc->my].typ = VWALL;
    obj *wand = give(orc, WAN_STRIKING, 3);
    // mbhit takes its direction from the globals tbx and tby, not from an argument, so they must
    // be set before the call.
    tbx = -1;
    tby = 0;
    mbhit(orc, 10, wand);
    EXPECT_EQ(bhitpos.x, orc->mx - 1);
    EXPECT_EQ(bhitpos.y, orc->my);
}

// The mimic's boulder hid the squares past it; made invisible to a hero who cannot see the
// invisible, it hides nothing, as the tables a reload rebuilds find.
TEST_F(MonsterItemUse, MakingADisguisedMimicInvisibleOpensTheViewPastIt)
{
    monst *mimic = monster_at(PM_LARGE_MIMIC, u.ux + 4, u.uy);
    mimic->m_ap_type = M_AP_OBJECT;
    mimic->mappearance = BOULDER;
    // The disguise was set directly in the monster's fields, so the sight tables have to be told
    // before the view is recalculated. The assertion after it proves that the boulder really hides
    // the square; without that, the last check would prove nothing.
    recheck_sight_block(mimic->mx, mimic->my);
    vision_recalc(0);
    ASSERT_FALSE(cansee(u.ux + 6, u.uy));
    monst *orc = user_at(PM_HILL_ORC, mimic->mx, mimic->my + 3);
    obj *wand = give(orc, WAN_MAKE_INVISIBLE, 3);
    // The orc stands three squares below the mimic, so a step of (0, -1) carries the beam straight
    // up to it.
    tbx = 0;
    tby = -1;
    mbhit(orc, 10, wand);
    ASSERT_TRUE(mimic->minvis);
    // Compares the stored table entry with does_block worked out afresh from the level. The table
    // is indexed row first, [y][x], while level->locations and level->monsters are indexed [x][y].
    EXPECT_EQ(bool(vision_state.clear[mimic->my][mimic->mx]),
              !does_block(level, mimic->mx, mimic->my));
    // The recalculation runs only if the zap asked for it, so the final check also fails when the
    // table was updated but no new view was requested.
    if (turnstate.vision_full_recalc)  // as the turn loop does before the hero acts
        vision_recalc(0);
    EXPECT_TRUE(cansee(u.ux + 6, u.uy));
}

TEST_F(MonsterItemUse, AWoundedMonsterQuaffsHealing)
{
    monst *orc = user_at(PM_HILL_ORC, u.ux + 3, u.uy, 40);
    orc->mhp = 3;
    // Blindness is added to the wound because the potion is expected to cure both.
    orc->mcansee = 0;
    orc->mblinded = 5;
    obj *potion = give(orc, POT_HEALING);
    musable m;
    ASSERT_TRUE(find_defensive(orc, m));
    EXPECT_EQ(m.has_defense, MUSE_POT_HEALING);
    EXPECT_EQ(use_defensive(orc, m), 2);
    EXPECT_GT(orc->mhp, 3);
    EXPECT_LE(orc->mhp, 40);
    EXPECT_TRUE(orc->mcansee);
    EXPECT_FALSE(carries(orc, potion));
    EXPECT_TRUE(said("The hill orc drinks a"));
}

TEST_F(MonsterItemUse, ABlessedExtraHealingRaisesTheMaximum)
{
    monst *orc = user_at(PM_HILL_ORC, u.ux + 3, u.uy, 40);
    // Only 2 points are missing, so the healing overshoots 40. The blessed potion then lifts the
    // maximum by 5, and the hit points stop at the new maximum: 45 of 45. The musable is filled by
    // hand because an orc this healthy would not go looking for a potion.
    orc->mhp = 38;
    obj *potion = give(orc, POT_EXTRA_HEALING);
    potion->blessed = 1;
    musable m;
    m.defensive = potion;
    m.has_defense = MUSE_POT_EXTRA_HEALING;
    EXPECT_EQ(use_defensive(orc, m), 2);
    EXPECT_EQ(orc->mhpmax, 45);
    EXPECT_EQ(orc->mhp, 45);
}

TEST_F(MonsterItemUse, OnlyABadlyHurtMonsterLooksForDefence)
{
    struct hurt_case {
        int hp, maxhp, hero_level;
        bool looks;
    };
    // The hero's level shifts the limit: 12 of 40 counts as badly hurt against a level 15 hero but
    // not against a level 12 one. Half of the maximum, 10 of 20, is not low enough at level 1.
    constexpr hurt_case cases[] = {
        {9, 40, 1, true}, {12, 40, 15, true}, {12, 40, 12, false}, {10, 20, 1, false}};
    for (const hurt_case c : cases) {
        // Packs both numbers into one trace value: 12 hit points at level 15 gives 12015.
        SCOPED_TRACE(c.hp * 1000 + c.hero_level);
        u.ulevel = c.hero_level;
        monst *elf = user_at(PM_HILL_ORC, u.ux + 3, u.uy, c.maxhp);
        elf->mhp = c.hp;
        // A peaceful monster still looks for healing, so the rows hold without hostility.
        elf->mpeaceful = 1;
        give(elf, POT_HEALING);
        musable m;
        EXPECT_EQ(find_defensive(elf, m), c.looks);
        // Frees the square, since the next row places its monster on the same spot.
        mongone(elf);
    }
}

TEST_F(MonsterItemUse, AMonsterFleesByAWandOfTeleportation)
{
    monst *orc = user_at(PM_HILL_ORC, u.ux + 3, u.uy, 40);
    orc->mhp = 2;
    obj *wand = give(orc, WAN_TELEPORTATION, 3);
    const int x = orc->mx, y = orc->my;
    musable m;
    ASSERT_TRUE(find_defensive(orc, m));
    EXPECT_EQ(m.has_defense, MUSE_WAN_TELEPORTATION_SELF);
    EXPECT_EQ(use_defensive(orc, m), 2);
    EXPECT_EQ(wand->spe, 2);
    EXPECT_TRUE(orc->mflee);
    EXPECT_TRUE(orc->mx != x || orc->my != y);
    // The monster's own coordinates and the level's grid of monsters must agree after the jump.
    EXPECT_EQ(level->monsters[orc->mx][orc->my], orc);
    EXPECT_TRUE(said("self with"));
}

// The trap's square was a secret corridor: found as the monster jumps, it no longer blocks sight.
TEST_F(MonsterItemUse, AMonsterJumpingOntoATeleportTrapInASecretCorridorOpensIt)
{
    const int x = u.ux + 1, y = u.uy;
    level->locations[x][y].typ = SCORR;
    recheck_sight_block(x, y);
    ASSERT_NE(maketrap(level, x, y, TELEPORTATION_TRAP, rng_main), nullptr);
    vision_recalc(0);
    // A square that blocks sight can itself be seen; it hides what lies beyond. This is the state
    // before the corridor is found.
    ASSERT_TRUE(cansee(x, y));
    monst *orc = user_at(PM_HILL_ORC, x + 1, y, 40);
    musable m;
    // For this kind of escape the musable carries the trap's position instead of an object, so
    // trapx and trapy must be set along with has_defense.
    m.has_defense = MUSE_TELEPORT_TRAP;
    m.trapx = xchar(x);
    m.trapy = xchar(y);
    use_defensive(orc, m);
    ASSERT_EQ(level->locations[x][y].typ, CORR);
    EXPECT_TRUE(vision_state.clear[y][x]);
}

TEST_F(MonsterItemUse, AMonsterFleesDownTheStairs)
{
    monst *orc = user_at(PM_HILL_ORC, u.ux + 3, u.uy, 40);
    orc->mhp = 2;
    const int x = orc->mx, y = orc->my;
    level->locations[x][y].typ = STAIRS;
    level->dnstair.sx = xchar(x);
    level->dnstair.sy = xchar(y);
    musable m;
    // The orc carries nothing, so the stairs under it are the way out that the search finds.
    ASSERT_TRUE(find_defensive(orc, m));
    EXPECT_EQ(m.has_defense, MUSE_DOWNSTAIRS);
    EXPECT_EQ(use_defensive(orc, m), 2);
    EXPECT_TRUE(said("escapes downstairs!"));
    EXPECT_EQ(level->monsters[x][y], nullptr);
    EXPECT_EQ(migrating_mons, orc);
    // While a monster is between levels, xyloc tells where it will arrive and muy holds the number
    // of the destination level, no longer the hero's row that user_at stored there.
    EXPECT_EQ(orc->xyloc, ARRIVE_UPSTAIR);
    EXPECT_EQ(orc->muy, 2);  // the level below
}

TEST_F(MonsterItemUse, AMonsterOnTheTopStairsLeavesTheDungeon)
{
    monst *orc = user_at(PM_HILL_ORC, u.ux + 3, u.uy, 40);
    orc->mhp = 2;
    const int x = orc->mx, y = orc->my;
    level->locations[x][y].typ = STAIRS;
    level->upstair.sx = xchar(x);
    level->upstair.sy = xchar(y);
    musable m;
    // On the first level the up stairs lead out of the dungeon, so the orc goes for good and the
    // test looks only at the square it left.
    m.has_defense = MUSE_UPSTAIRS;
    EXPECT_EQ(use_defensive(orc, m), 2);
    EXPECT_TRUE(said("escapes the dungeon!"));
    EXPECT_EQ(level->monsters[x][y], nullptr);
}

// The hero, in a form that holds what it hits, holds a monster that reads itself away to
// another level: the hero is free of it, and the game saves and loads with the monster
// between levels.
TEST_F(MonsterItemUse, AHeldMonsterThatLeavesTheLevelLetsTheHeroGo)
{
    youmonst.data = &mons[PM_SALAMANDER];
    monst *orc = user_at(PM_HILL_ORC, u.ux + 1, u.uy, 40);
    orc->mhp = 2;
    u.ustuck = orc;
    // The curse turns the scroll's jump within the level into one to another level, which puts the
    // orc on migrating_mons.
    give(orc, SCR_TELEPORTATION)->cursed = 1;
    musable m;
    ASSERT_TRUE(find_defensive(orc, m));
    ASSERT_EQ(m.has_defense, MUSE_SCR_TELEPORTATION);
    EXPECT_EQ(use_defensive(orc, m), 2);
    ASSERT_EQ(migrating_mons, orc);
    // u.ustuck must not go on pointing at a monster that is no longer on the level, or the save
    // that follows would record a hold on it.
    EXPECT_EQ(u.ustuck, nullptr);

    // Restoring rebuilds the monsters, so the old pointer is of no use afterwards; the id is
    // copied first and identifies the orc in the restored game.
    const uint32_t orc_id = orc->m_id;
    bool restored = false;
    const std::vector<uint8_t> saved = save_roundtrip::save_bytes();
    EXPECT_FALSE(panics([&] { restored = save_roundtrip::restore_bytes(saved); })) << trouble_log();
    ASSERT_TRUE(restored);
    EXPECT_EQ(u.ustuck, nullptr);
    ASSERT_NE(migrating_mons, nullptr);
    EXPECT_EQ(migrating_mons->m_id, orc_id);
}

TEST_F(MonsterItemUse, AStoningMonsterEatsALizardCorpse)
{
    monst *orc = user_at(PM_HILL_ORC, u.ux + 3, u.uy);
    // With an empty pack there is no cure, which ties the later success to the corpse.
    EXPECT_FALSE(munstone(orc, false));
    obj *lizard = give(orc, CORPSE);
    lizard->corpsenm = PM_LIZARD;
    EXPECT_TRUE(munstone(orc, false));
    EXPECT_FALSE(carries(orc, lizard));
    EXPECT_TRUE(said("eats a lizard corpse."));
    EXPECT_TRUE(said("seems limber!"));
    // The cure stamps the monster with the current move, which marks its turn as taken.
    EXPECT_EQ(orc->mlstmv, moves);
}

TEST_F(MonsterItemUse, AcidCuresStoningButBurns)
{
    monst *orc = user_at(PM_HILL_ORC, u.ux + 3, u.uy, 40);
    give(orc, POT_ACID);
    EXPECT_TRUE(munstone(orc, false));
    EXPECT_TRUE(said("has a very bad case of stomach acid."));
    // The acid costs at least 1 and at most 15 of the 40 hit points, so 25 to 39 remain.
    EXPECT_LT(orc->mhp, 40);
    EXPECT_GE(orc->mhp, 25);
}

TEST_F(MonsterItemUse, AHelplessMonsterCannotCureItself)
{
    monst *orc = user_at(PM_HILL_ORC, u.ux + 3, u.uy);
    give(orc, CORPSE)->corpsenm = PM_LIZARD;
    // The corpse would cure an orc that is awake; sleep is the one thing that stops it here.
    orc->msleeping = 1;
    EXPECT_FALSE(munstone(orc, false));
}

TEST_F(MonsterItemUse, GainLevelTakesOverAndGivesWayToALaterItem)
{
    // each new item goes to the front of the pack
    monst *orc = user_at(PM_HILL_ORC, u.ux + 3, u.uy);
    obj *gain = give(orc, POT_GAIN_LEVEL);
    obj *speed = give(orc, POT_SPEED);
    musable m;
    ASSERT_TRUE(find_misc(orc, m));
    // The pack is speed, then gain level, and the later one wins. The second orc carries them the
    // other way round and speed wins. Unlike two wands of a kind in the attack search, the item
    // met last replaces the earlier one.
    EXPECT_EQ(m.misc, gain);
    monst *other = user_at(PM_HILL_ORC, u.ux + 4, u.uy);
    speed = give(other, POT_SPEED);
    give(other, POT_GAIN_LEVEL);
    musable m2;
    ASSERT_TRUE(find_misc(other, m2));
    EXPECT_EQ(m2.misc, speed);
}

TEST_F(MonsterItemUse, SpeedPotionMakesTheMonsterFast)
{
    monst *orc = user_at(PM_HILL_ORC, u.ux + 3, u.uy);
    obj *potion = give(orc, POT_SPEED);
    musable m;
    ASSERT_TRUE(find_misc(orc, m));
    EXPECT_EQ(m.has_misc, MUSE_POT_SPEED);
    EXPECT_EQ(use_misc(orc, m), 2);
    EXPECT_EQ(orc->mspeed, 2u);
    EXPECT_FALSE(carries(orc, potion));
}

TEST_F(MonsterItemUse, WhatAMonsterPicksUpForItsUses)
{
    struct want_case {
        int pm, otyp, spe;
        bool wanted;
    };
    // An empty wand is not wanted though a charged one is. A horn is wanted by an orc but not by a
    // unicorn, and a ghost passes over even a charged wand.
    constexpr want_case cases[] = {
        {PM_HILL_ORC, WAN_STRIKING, 3, true}, {PM_HILL_ORC, WAN_STRIKING, 0, false},
        {PM_HILL_ORC, POT_HEALING, 0, true},  {PM_HILL_ORC, POT_WATER, 0, false},
        {PM_HILL_ORC, SCR_EARTH, 0, true},    {PM_HILL_ORC, AMULET_OF_REFLECTION, 0, true},
        {PM_HILL_ORC, UNICORN_HORN, 0, true}, {PM_WHITE_UNICORN, UNICORN_HORN, 0, false},
        {PM_GHOST, WAN_STRIKING, 3, false},   {PM_HILL_ORC, WAN_FIRE, 2, true},
    };
    for (const want_case c : cases) {
        SCOPED_TRACE(c.otyp);
        monst *mon = user_at(c.pm, u.ux + 3, u.uy);
        obj *o = save_roundtrip::new_object(c.otyp);
        o->spe = int8_t(c.spe);
        o->cursed = 0;
        EXPECT_EQ(searches_for_item(mon, o), c.wanted);
        // This object is never given to the monster, so the test has to unlink and free it itself.
        obj_extract_self(o);
        dealloc_obj(o);
        mongone(mon);
    }
}

// Draws the table n times on a fixed stream and counts what came out.
std::map<int, int> draw_items(int (*table)(monst *, enum rng), monst *mon, int n)
{
    std::map<int, int> counts;
    for (int i = 0; i < n; i++)
        counts[table(mon, rng_main)]++;
    return counts;
}

// Whether count out of n lies within four standard deviations of probability p.
bool near_odds(int count, int n, double p)
{
    // For n = 8000 and p = 1/8 the mean is 1000 and the deviation about 29.6, so counts from 881
    // to 1119 pass. The extra 1 keeps the band from closing when p is very small.
    const double mean = n * p, sd = std::sqrt(n * p * (1 - p));
    return std::abs(count - mean) <= 4 * sd + 1;
}

TEST_F(MonsterItemUse, DefensiveItemOddsForAWeakMonster)
{
    monst *orc = user_at(PM_HILL_ORC, u.ux + 3, u.uy);
    // The odds below hold for weak monsters, so the orc's difficulty is checked first.
    ASSERT_LE(orc->data->difficulty, 3);
    constexpr int n = 8000;
    auto counts = draw_items(rnd_defensive_item, orc, n);
    // One slot in eight is split between scroll and wand of teleportation, two to one. The scroll
    // has two slots more, so its share is 1/4 + 1/12 = 1/3, and the wand keeps 1/24, about 333 of
    // 8000.
    EXPECT_TRUE(near_odds(counts[SCR_TELEPORTATION], n, 2.0 / 8 + 1.0 / 8 * 2 / 3));
    EXPECT_TRUE(near_odds(counts[WAN_TELEPORTATION], n, 1.0 / 24));
    EXPECT_TRUE(near_odds(counts[SCR_CREATE_MONSTER], n, 1.0 / 8));
    EXPECT_TRUE(near_odds(counts[POT_HEALING], n, 1.0 / 8));
    EXPECT_TRUE(near_odds(counts[WAN_DIGGING], n, 1.0 / 8));
    // Reading a map with [] adds a missing key, so absence is tested with count, on a key not read
    // before.
    EXPECT_EQ(counts.count(WAN_CREATE_MONSTER), 0u);
}

TEST_F(MonsterItemUse, OffensiveAndMiscItemOdds)
{
    monst *orc = user_at(PM_HILL_ORC, u.ux + 3, u.uy);
    constexpr int n = 8000;
    auto attack = draw_items(rnd_offensive_item, orc, n);
    EXPECT_TRUE(near_odds(attack[WAN_STRIKING], n, 2.0 / 8));
    EXPECT_TRUE(near_odds(attack[WAN_MAGIC_MISSILE], n, 1.0 / 8));
    EXPECT_TRUE(near_odds(attack[POT_ACID], n, 1.0 / 8));
    EXPECT_EQ(attack.count(WAN_DEATH), 0u);
    EXPECT_EQ(attack.count(SCR_EARTH), 0u);
    auto misc = draw_items(rnd_misc_item, orc, n);
    // The rare items are drawn first: 1 in 30 for polymorph, then 1 in 40 of the rest for life
    // saving. Gain level is one of three equal shares of what remains, about 0.314, or 2513 of
    // 8000.
    EXPECT_TRUE(near_odds(misc[POT_GAIN_LEVEL], n, (1 - 1.0 / 30) * (1 - 1.0 / 40) / 3));
    EXPECT_TRUE(near_odds(misc[AMULET_OF_LIFE_SAVING], n, (1 - 1.0 / 30) / 40));
    EXPECT_EQ(misc.count(0), 0u);
    EXPECT_TRUE(near_odds(misc[POT_POLYMORPH] + misc[WAN_POLYMORPH], n, 1.0 / 30));
}

TEST_F(MonsterItemUse, SomeSpeciesAreGivenNothing)
{
    for (int pm : {PM_GHOST, PM_SHADE, PM_LIZARD, PM_ACID_BLOB}) {
        SCOPED_TRACE(pm);
        monst *mon = user_at(pm, u.ux + 3, u.uy);
        // The tables answer 0 for no item, the value that an orc's misc table must not give.
        for (auto table : {rnd_defensive_item, rnd_offensive_item, rnd_misc_item})
            EXPECT_EQ(table(mon, rng_main), 0);
        mongone(mon);
    }
}

TEST_F(MonsterItemUse, ReflectionByWornItemsAndSpecies)
{
    monst *orc = user_at(PM_HILL_ORC, u.ux + 3, u.uy);
    EXPECT_FALSE(mon_reflects(orc, &youmonst, false, nullptr));
    obj *amulet = give(orc, AMULET_OF_REFLECTION);
    // Wearing is recorded both on the object and in the monster's misc_worn_check. give only puts
    // the amulet in the pack, so both are set here.
    amulet->owornmask = slot_bit(os_amul);
    orc->misc_worn_check |= slot_bit(os_amul);
    EXPECT_TRUE(mon_reflects(orc, &youmonst, false, "But it reflects from %s %s!"));
    EXPECT_TRUE(said("But it reflects from the hill orc's amulet!"));
    monst *dragon = user_at(PM_SILVER_DRAGON, u.ux + 4, u.uy);
    // The dragon wears nothing: its species reflects, and the message names its scales where it
    // named the orc's amulet.
    EXPECT_TRUE(mon_reflects(dragon, &youmonst, false, "It bounces off %s %s."));
    EXPECT_TRUE(said("scales."));

    EXPECT_FALSE(ureflects("But %s reflects from your %s!", "it"));
    carried(AMULET_OF_REFLECTION, os_amul);
    EXPECT_TRUE(ureflects("But %s reflects from your %s!", "it"));
    // The same kind of amulet is called a medallion when the hero wears it.
    EXPECT_TRUE(said("But it reflects from your medallion!"));
}

TEST_F(MonsterItemUse, AScrollOfEarthSparesAHallucinatingHeroButTheBoulderLands)
{
    monst *orc = user_at(PM_HILL_ORC, u.ux + 1, u.uy);
    obj *scroll = give(orc, SCR_EARTH);
    u.uintrinsic[HALLUC] = 100;
    musable m;
    m.offensive = scroll;
    m.has_offense = MUSE_SCR_EARTH;
    const int hp = u.uhp;
    EXPECT_EQ(use_offensive(orc, m), 2);
    // The joke replaces the injury, so the hit points must not change, while the boulder still
    // comes to rest on the hero's square.
    EXPECT_TRUE(said("You are already stoned."));
    EXPECT_EQ(u.uhp, hp);
    EXPECT_NE(sobj_at(BOULDER, level, u.ux, u.uy), nullptr);
    EXPECT_FALSE(carries(orc, scroll));
    // an uncursed scroll drops stones around the reader as well
    EXPECT_NE(sobj_at(BOULDER, level, orc->mx + 1, orc->my), nullptr);
}

TEST_F(MonsterItemUse, AReflectingHeroIsSometimesSparedTheRays)
{
    carried(AMULET_OF_REFLECTION, os_amul);
    int striking = 0, death = 0;
    for (int i = 0; i < 60; i++) {
        monst *orc = user_at(PM_HILL_ORC, u.ux + 3, u.uy);
        give(orc, WAN_STRIKING, 3);
        give(orc, WAN_DEATH, 3);
        musable m;
        ASSERT_TRUE(find_offensive(orc, m));
        // Striking is no ray, so reflection does not count against it, and it is the fallback when
        // the death wand is left out. At even odds each would come up about 30 times in 60, so a
        // bound of 10 leaves ample room for chance.
        striking += m.has_offense == MUSE_WAN_STRIKING;
        death += m.has_offense == MUSE_WAN_DEATH;
        mongone(orc);
    }
    EXPECT_EQ(striking + death, 60);
    EXPECT_GT(striking, 10);
    EXPECT_GT(death, 10);
}

TEST_F(MonsterItemUse, AWandExplosionThatKillsTheUserReportsItsDeath)
{
    monst *orc = user_at(PM_HILL_ORC, u.ux + 3, u.uy, 1);
    obj *wand = give(orc, WAN_FIRE, 6);
    wand->cursed = 1;
    musable m;
    m.offensive = wand;
    m.has_offense = MUSE_WAN_FIRE;
    EXPECT_EQ(use_offensive(orc, m), 1);
    // A dead monster's record can still be read here; either the flag or spent hit points count as
    // death.
    EXPECT_TRUE(orc->deadmonster || orc->mhp <= 0);
}

TEST_F(MonsterItemUse, ABullwhipLashUsesTheMoveAndNeverReportsADeath)
{
    monst *orc = user_at(PM_HILL_ORC, u.ux + 1, u.uy);
    obj *whip = give(orc, BULLWHIP);
    // A wielded weapon needs both the monster's mw pointer and the slot bit on the object.
    orc->mw = whip;
    whip->owornmask = slot_bit(os_wep);
    bool disarmed = false;
    // The lash takes the sword only some of the time, so it is repeated until it does, at most 80
    // times.
    for (int i = 0; i < 80 && !disarmed; i++) {
        obj *sword = carried(LONG_SWORD, os_wep);
        musable m;
        ASSERT_TRUE(find_misc(orc, m));
        ASSERT_EQ(m.has_misc, MUSE_BULLWHIP);
        const int r = use_misc(orc, m);
        EXPECT_NE(r, 1);
        disarmed = which_armor(&youmonst, os_wep) != sword;
        if (!disarmed) {
            // The sword leaves its slot before it is destroyed, and the slot is free for the next
            // round's sword.
            remove_worn_item(sword, false);
            useup(sword);
        }
    }
    EXPECT_TRUE(disarmed);
    EXPECT_TRUE(said("wraps around"));
}

}  // namespace
