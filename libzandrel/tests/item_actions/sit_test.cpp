// Sitting: refusals, traps and objects underfoot, eggs, thrones and their fates; random curses
// on the hero and the intrinsic-stealing curse.

#include "sit.h"

#include <gmock/gmock.h>

#include "artifact.h"
#include "cmd.h"
#include "do_name.h"
#include "fountain_fixture.h"
#include "invent.h"
#include "mhitu.h"
#include "mkobj.h"
#include "objchain.h"
#include "permonst.h"
#include "trap.h"
#include "worn.h"

namespace {

// Each test puts the hero on a chosen square or in a chosen state, sits once or more, and checks
// three things: the return value, the messages the client recorded, and what changed underfoot.
// The return value is 0 when the command is refused without using a move and 1 when it uses one.
class Sit : public fountain_fixture {
protected:
    static int sit() { return dosit(nullptr); }

    // Puts the trap under the hero and marks it as seen, but does not hold her in it. A test that
    // wants her caught must also set u.utrap and u.utraptype.
    trap *known_trap(int ttyp)
    {
        trap *t = maketrap(level, u.ux, u.uy, ttyp, rng_main);
        t->tseen = 1;
        return t;
    }
};

TEST_F(Sit, RefusalsTakeNoTime)
{
    u.uintrinsic[LEVITATION] |= 20;
    EXPECT_EQ(sit(), 0);
    EXPECT_TRUE(said("You tumble in place."));
}

TEST_F(Sit, CommandTableRunsTheSitCommand)
{
    stand_on(GRAVE);
    // An empty argument, so the command runs with nothing chosen beforehand, as when sit() passes
    // a null one.
    const zd_cmd_arg none{};
    EXPECT_EQ(do_command(get_command_idx("sit"), &none), DOCMD_TOOK_TIME);
    EXPECT_TRUE(said("You sit on the grave."));
}

TEST_F(Sit, OnlyOneSexLaysEggs)
{
    youmonst.data = &mons[PM_RED_NAGA_HATCHLING];
    ASSERT_TRUE(youmonst.data->mflags1 & FlOviparous);
    // The hunger price of laying is the egg's own nutrition, read from the object table so that
    // the limits below follow any change to it.
    const int nutrition = objects[EGG].oc_nutrition;

    u.ufemale = 0;
    EXPECT_EQ(sit(), 0);
    EXPECT_TRUE(said("Males can't lay eggs!"));

    u.ufemale = 1;
    // One point short is refused and costs no time. The next step, at exactly the price, succeeds
    // and leaves uhunger at 0.
    u.uhunger = nutrition - 1;
    EXPECT_EQ(sit(), 0);
    EXPECT_TRUE(said("You don't have enough energy to lay an egg."));

    u.uhunger = nutrition;  // exactly enough
    EXPECT_EQ(sit(), 1);
    EXPECT_TRUE(said("You lay an egg."));
    const obj *egg = level->objects[u.ux][u.uy];
    ASSERT_NE(egg, nullptr);
    EXPECT_EQ(egg->otyp, EGG);
    EXPECT_EQ(egg->spe, 1);
    EXPECT_EQ(u.uhunger, 0);
}

TEST_F(Sit, KnownPitGivesTheEdgeEvenUnderObjects)
{
    known_trap(PIT);
    // The rock shares the square with the pit. As u.utrap is not set, the hero is outside the pit,
    // and the trap is answered before the object.
    mksobj_at(ROCK, level, u.ux, u.uy, false, false, rng_main);
    EXPECT_EQ(sit(), 1);
    EXPECT_THAT(client.messages(), testing::Contains("You sit on the edge of the pit."));
}

TEST_F(Sit, HeldInAPitOnlyTheObjectsAreFelt)
{
    known_trap(PIT);
    // A nonzero u.utrap with the matching type means that she is already down in the pit. Now the
    // rock is what she sits on, and sitting must leave the count at 3.
    u.utrap = 3;
    u.utraptype = UTT_PIT;
    mksobj_at(ROCK, level, u.ux, u.uy, false, false, rng_main);
    EXPECT_EQ(sit(), 1);
    EXPECT_TRUE(said("You sit on the rock."));
    EXPECT_TRUE(said("It's not very comfortable..."));
    EXPECT_FALSE(said("pit"));
    EXPECT_EQ(u.utrap, 3u);
}

TEST_F(Sit, HeldInAWebTightensIt)
{
    known_trap(WEB);
    u.utrap = 1;
    u.utraptype = UTT_WEB;
    sit();
    EXPECT_TRUE(said("You sit in the spider web and get entangled further!"));
    // The count started at 1, so reaching 6 or more means that this one sit added at least 5.
    EXPECT_GE(u.utrap, 6u);
}

struct surface_case {
    schar typ;
    const char *message;
};
// clang-format off
constexpr surface_case surfaces[] = {{STAIRS, "You sit on the stairs."},
                                     {GRAVE,  "You sit on the grave."},
                                     {SINK,   "Your rump gets wet."},
                                     {ICE,    "You sit on the ice."},
                                     {ROOM,   "Having fun sitting on the floor?"}};
// clang-format on

TEST_F(Sit, SurfacesHaveTheirOwnWords)
{
    for (const surface_case &c : surfaces) {
        SCOPED_TRACE(c.message);
        stand_on(c.typ);
        // Drops the messages of the previous row, so that each surface is judged by its own words
        // alone.
        client.forget_calls();
        EXPECT_EQ(sit(), 1);
        EXPECT_TRUE(said(c.message));
    }
}

TEST_F(Sit, BenchRestsOnlyAHeroShortOfHealth)
{
    stand_on(BENCH);
    u.uhp = 3;
    sit();
    EXPECT_EQ(u.uhp, u.uhpmax);
    EXPECT_TRUE(said("You sit on the bench and rest for a moment."));
    // The first sit brought her to full health, which the second one depends on: with nothing to
    // restore, the bench gives the plain floor message.
    client.forget_calls();
    sit();
    EXPECT_TRUE(said("Having fun sitting on the floor?"));
}

class Throne : public Sit {
protected:
    void SetUp() override
    {
        Sit::SetUp();
        stand_on(THRONE);
    }
    // An outcome (or, with -1, only the feeling) and whether the throne then vanishes.
    static void seed_outcome(int outcome, int extra_draws, bool vanish, int odds)
    {
        // Each pair is the bound of a draw and the value wanted from it, in the order the throne
        // makes them. The first draw, out of 3, chooses between an outcome (0) and a mere feeling
        // (1).
        std::vector<std::pair<int, int>> draws;
        if (outcome < 0) {
            draws = {{3, 1}};
        } else {
            draws = {{3, 0}, {13, outcome}};
            // The bound of an extra draw depends on the outcome: 10 for outcome 6, 5 for outcome
            // 11 and 6 otherwise. Outcome 6 with one extra draw, vanishing at odds of 7, gives {3,
            // 0}, {13, 6}, {10, 0}, {7, 0}.
            for (int i = 0; i < extra_draws; i++)
                draws.push_back({outcome == 6 ? 10 : outcome == 11 ? 5 : 6, 0});
        }
        // The vanishing draw comes last, and 0 removes the throne. Odds of 1 add no pair.
        if (odds > 1)
            draws.push_back({odds, vanish ? 0 : 1});
        seed_throne(draws);
    }
    // Spells the pairs out as a braced list for each length, as the other seed_draws calls do. The
    // vector must hold two to four pairs: the default case reads four, and a fifth would be
    // ignored.
    static void seed_throne(const std::vector<std::pair<int, int>> &draws)
    {
        switch (draws.size()) {
        case 2: seed_draws(rng_throne_result, {draws[0], draws[1]}); break;
        case 3: seed_draws(rng_throne_result, {draws[0], draws[1], draws[2]}); break;
        default: seed_draws(rng_throne_result, {draws[0], draws[1], draws[2], draws[3]}); break;
        }
    }
};

struct throne_case {
    const char *name;
    int outcome;
    int extra_draws;  // draws of the outcome on the throne's stream
    int odds;         // the throne vanishes at 1 in odds
    const char *message;
};

// clang-format off
//   name          outcome extra odds message
constexpr throne_case throne_cases[] = {
    {"OutOfPlace",  -1, 0, 20, "You feel somehow out of place..."},
    {"Cursed",      0,  1, 10, "You sit on the opulent throne."},
    {"Shock",       2,  0, 10, "A massive electric shock shoots through your body!"},
    {"Healing",     3,  0, 3,  "You feel much, much better!"},
    {"NoGold",      4,  0, 10, "You feel a strange sensation."},
    {"Court",       6,  1, 7,  "Thy audience hath been summoned, Dame!"},
    {"Curse",       8,  0, 10, "A curse upon thee for sitting upon this most holy throne!"},
    {"ClearVision", 9,  0, 3,  "Your vision becomes clear."},
    {"Insight",     11, 1, 3,  "You are granted an insight!"},
    {"Pretzel",     12, 0, 10, "Your mind turns into a pretzel!"},
};
// clang-format on

TEST_F(Throne, OutcomesAndTheVanishingOdds)
{
    // The audience message addresses her as "Dame", so the sex has to be fixed for that row.
    u.ufemale = 1;
    for (const throne_case &c : throne_cases) {
        for (const bool vanish : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (vanish ? " vanishing" : ""));
            // A vanishing run leaves plain floor behind, so the throne must be put back before
            // every run.
            stand_on(THRONE);
            u.uhpmax = 60;
            u.uhp = 50;  // survives the shock, short enough for the healing
            // Cleared each time so that see invisible gained in one run cannot carry over into the
            // next.
            u.uintrinsic[SEE_INVIS] = 0;
            client.forget_calls();
            seed_outcome(c.outcome, c.extra_draws, vanish, c.odds);
            EXPECT_EQ(sit(), 1);
            EXPECT_TRUE(said(c.message)) << testing::PrintToString(client.messages());
            EXPECT_EQ(underfoot().typ, vanish ? ROOM : THRONE);
            EXPECT_EQ(said("The throne vanishes in a puff of logic."), vanish);
        }
    }
}

TEST_F(Throne, AudienceOfNoneIsOnlyAnnounced)
{
    // Outcome 6 with its extra draw answered 0 summons nobody, so the monster list stays empty
    // although the voice is heard.
    seed_outcome(6, 1, false, 7);
    sit();
    EXPECT_TRUE(said("A voice echoes:"));
    EXPECT_EQ(level->monlist, nullptr);
}

TEST_F(Throne, WishOutcomeAlwaysTakesTheThrone)
{
    u.uluck = -10;  // luck changes instead of a wish
    // No vanishing draw is seeded here, because this outcome removes the throne whatever the odds.
    seed_draws(rng_throne_result, {{3, 0}, {13, 5}});
    sit();
    EXPECT_TRUE(said("You feel your luck is changing."));
    EXPECT_EQ(underfoot().typ, ROOM);
}

TEST_F(Throne, ChallengeGameAlwaysTakesTheThrone)
{
    flags.challenge = true;
    // The last draw is 1 out of 20, which would leave the throne standing in an ordinary game. Its
    // removal is therefore due to the challenge flag.
    seed_outcome(-1, 0, false, 20);
    sit();
    EXPECT_EQ(underfoot().typ, ROOM);
}

class RandomCurse : public fountain_fixture {};

TEST_F(RandomCurse, PicksAreCutByMagicResistanceAndHalfSpellDamage)
{
    // One blessed object: the first pick unblesses it, a second one curses it.
    struct pick_case {
        // The value of the draw out of 6 behind the number of picks. Unprotected, a draw of 1
        // already reaches the second pick; with both protections a draw of 2 stops after the
        // first, while 5 still gets past it.
        int n;
        bool antimagic, half_spell;
        bool blessed_after, cursed_after;
    };
    // clang-format off
    //                                  n  antimagic half   blessed cursed
    constexpr pick_case cases[] = {{0, false,    false, false,  false},
                                   {1, false,    false, false,  true},
                                   {5, true,     true,  false,  true},
                                   {2, true,     true,  false,  false}};
    // clang-format on
    for (const pick_case &c : cases) {
        // Gives each row its own trace number: 0, 1, 15 and 12.
        SCOPED_TRACE(c.n + 10 * c.antimagic);
        // Empties the pack so that the ruby is the only object and every pick must land on it.
        while (invent)
            useupall(invent);
        // Plain assignment, not an OR, so that a row without the protection also clears what the
        // row before it set.
        u.uintrinsic[ANTIMAGIC] = c.antimagic ? reason_bit(os_outside) : 0;
        u.uintrinsic[HALF_SPDAM] = c.half_spell ? reason_bit(os_outside) : 0;
        obj *o = carry(RUBY, blessed);
        client.forget_calls();
        seed_draws(rng_rndcurse, {{6, c.n}, {4, 1}});
        rndcurse();
        EXPECT_EQ(o->blessed, unsigned(c.blessed_after));
        EXPECT_EQ(o->cursed, unsigned(c.cursed_after));
        EXPECT_EQ(said("You feel a malignant aura surround you."), c.antimagic);
    }
}

TEST_F(RandomCurse, CoinsAreNeverCursed)
{
    // The coins are all she carries, so even the highest draw finds nothing that may be cursed.
    obj *gold = carry(GOLD_PIECE, uncursed, 30);
    seed_draws(rng_rndcurse, {{6, 5}, {4, 1}});
    rndcurse();
    EXPECT_FALSE(gold->cursed);
}

TEST_F(RandomCurse, MagicbaneUsuallyAbsorbsIt)
{
    obj *blade = carry(ATHAME);
    // Naming the athame makes it the artifact. The pointer that oname returns is the one to keep,
    // and the blade is wielded only afterwards.
    blade = oname(blade, artiname(ART_MAGICBANE));
    setworn(blade, slot_bit(os_wep));
    // The third pair is the blade's own draw out of 20; at 7 it absorbs the curse.
    seed_draws(rng_rndcurse, {{6, 5}, {4, 1}, {20, 7}});
    rndcurse();
    EXPECT_TRUE(said("You feel a malignant aura surround the magic-absorbing blade."));
    EXPECT_FALSE(blade->cursed);
}

// Cursing the off-hand weapon of a hero fighting with two drops it: six picks, the first of
// them the off-hand weapon at the head of the pack. The picks after it choose among what is
// still carried.
TEST_F(RandomCurse, PicksAfterTheOffHandWeaponSlipsChooseAmongWhatIsLeft)
{
    obj *offhand = carry(SHORT_SWORD);
    obj *sword = carry(LONG_SWORD);
    // The seeded first pick is meant for the head of the pack, so the test makes sure that the
    // off-hand weapon is there.
    ASSERT_EQ(invent, offhand);
    setworn(sword, slot_bit(os_wep));
    setworn(offhand, slot_bit(os_swapwep));
    u.twoweap = true;
    // Two streams are involved, so every entry names its stream before the bound and the value.
    seed_draws({{rng_rndcurse, 6, 5}, {rng_rndcurse, 4, 1}, {rng_main, 2, 0}});
    rndcurse();
    EXPECT_TRUE(offhand->cursed);
    EXPECT_EQ(offhand->where, OBJ_FLOOR);
    EXPECT_TRUE(sword->cursed);
    // Once the short sword is on the floor, the long sword is the whole pack, so the remaining
    // picks must fall on it and not follow the dropped object.
    EXPECT_EQ(invent, sword);
}

TEST_F(RandomCurse, MonsterPossessionsAreCursedButNotItsGold)
{
    monst *orc = monster_east(PM_HILL_ORC);
    obj *sword = save_roundtrip::new_object(LONG_SWORD);
    obj *gold = save_roundtrip::new_object(GOLD_PIECE);
    add_to_minv(orc, gold);
    add_to_minv(orc, sword);
    EXPECT_EQ(mrndcurse(orc, &youmonst), 1);  // every pick lands on the only non-coin object
    EXPECT_TRUE(sword->cursed);
    EXPECT_FALSE(gold->cursed);
}

TEST_F(RandomCurse, StolenIntrinsicIsTheFirstHeldFromTheStartRow)
{
    // rn2(10) for the magic cancellation test, then the start row in 0..10.
    for (const auto &[row, removed] : {std::pair{0, true}, {7, false}}) {
        SCOPED_TRACE(row);
        // Granted anew for each row, since row 0 strips it. The check wants the whole word at 0,
        // so the part that comes from her race must go too.
        u.uintrinsic[FIRE_RES] = reason_bit(os_outside) | reason_bit(os_race);
        client.forget_calls();
        // The 10 answered with 5 lets the curse through. Starting at row 0 finds fire resistance,
        // while starting at row 7 passes it by and leaves it in place.
        seed_draws(rng_main, {{10, 5}, {11, row}});
        attrcurse();
        EXPECT_EQ(u.uintrinsic[FIRE_RES] == 0, removed);
        EXPECT_EQ(said("You feel warmer."), removed);
    }
}

TEST_F(RandomCurse, MagicCancellationCanProtect)
{
    obj *cloak = carry(CLOAK_OF_PROTECTION);
    setworn(cloak, slot_bit(os_armc));
    // Without some cancellation from the cloak, the draw below could not protect her and the test
    // would prove nothing.
    ASSERT_GT(magic_negation(&youmonst), 0);
    u.uintrinsic[FIRE_RES] = reason_bit(os_outside);
    // A draw of 0 is stopped by the cloak. No start row is seeded, as a protected hero should lose
    // nothing.
    seed_draws(rng_main, {{10, 0}});
    attrcurse();
    EXPECT_TRUE(said("You feel as if something is protecting you."));
    EXPECT_NE(u.uintrinsic[FIRE_RES], 0u);
}

}  // namespace
