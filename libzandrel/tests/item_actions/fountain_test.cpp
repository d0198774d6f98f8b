// Fountains: the wish buckets, every drinking and dipping fate reached through its stream,
// the blessed fountain, Excalibur, drying up and gushing.

#include "fountain.h"

#include <gmock/gmock.h>

#include "artifact.h"
#include "invent.h"
#include "mkobj.h"
#include "mkroom.h"
#include "mon_death.h"
#include "permonst.h"
#include "fountain_fixture.h"
#include "objnam.h"
#include "trap.h"

namespace {

// Stands the hero on a fountain and steers drinking and dipping by seeding the random streams they
// draw from. An ordinary fountain uses rng_fountain_result, first for a fate out of 30 and then,
// for many fates, for a draw out of 3 that decides whether it dries up. A blessed one, marked by
// horizontal on its square, uses rng_fountain_magic unless the hero's luck is bad. Looting,
// warning and blessing are kept in the terrain, so tests that loop call stand_on again to start
// from a fresh fountain.
class Fountain : public fountain_fixture {
protected:
    void SetUp() override
    {
        fountain_fixture::SetUp();
        stand_on(FOUNTAIN);
    }
};

struct wish_case {
    int percent;
    rng stream;
    // The percentage after rounding to its bucket: 12 goes down to 10 and 13 up to 15. At -4 and 1
    // it is 0, and no roll lies below that.
    int chance;
};
// clang-format off
//                                  percent stream       chance
constexpr wish_case wish_cases[] = {{-4,    rng_main,    0},
                                    {1,     rng_main,    0},
                                    {3,     rng_wish_5,  5},
                                    {12,    rng_wish_10, 10},
                                    {13,    rng_wish_15, 15},
                                    {19,    rng_wish_20, 20},
                                    {82,    rng_wish_80, 80}};
// clang-format on

TEST_F(Fountain, WishChanceIsBucketedOntoItsOwnStream)
{
    for (const wish_case &c : wish_cases) {
        SCOPED_TRACE(c.percent);
        // Reads in advance the roll from 0 to 99 that this seed gives on the bucket's own stream.
        // A wish is granted exactly when the roll is below the chance.
        const int expected = peek_draws("WishBucketSeed00", c.stream, 100, 1)[0];
        // No roll can be -1, so the check below also shows that the roll is handed back when the
        // chance is 0.
        int roll = -1;
        EXPECT_EQ(wish_available(c.percent, &roll), expected < c.chance);
        EXPECT_EQ(roll, expected);
    }
}

TEST_F(Fountain, WishChanceOutsideTheBucketsIsAnInternalError)
{
    int roll = -1;
    panics([&] { wish_available(50, &roll); });  // the report may restart the turn
    // Looks in the log because the call may not come back with a value to check.
    EXPECT_NE(trouble_log().find("Unexpected wish probability 50%"), std::string::npos);
}

struct fate_case {
    const char *name;
    // The draw out of 30 that leads to this outcome.
    int fate;
    const char *message;
};

std::string fate_name(const testing::TestParamInfo<fate_case> &info) { return info.param.name; }

// clang-format off
//   name            fate message
constexpr fate_case drink_fates[] = {
    {"Refreshing",    3,  "The cool draught refreshes you."},
    {"Tasteless",     12, "This tepid water is tasteless."},
    {"NoGood",        16, "This water's no good!"},
    {"Vision",        17, "You see an image of someone stalking you."},
    {"SelfKnowledge", 19, "You feel self-knowledgeable..."},
    {"BadBreath",     20, "This water gives you bad breath!"},
    {"WaterDemon",    21, "You unleash a water demon!"},
    {"WaterNymph",    22, "You attract a water nymph!"},
    {"Snakes",        23, "An endless stream of snakes pours forth!"},
    {"Gem",           24, "You spot a gem in the sparkling waters!"},
    {"Contaminated",  26, "The water is contaminated!"},
    {"Foul",          28, "The water is foul!  You gag and vomit."},
    {"Tasteless29",   29, "This tepid water is tasteless."},
};
// clang-format on

class FountainDrink : public Fountain, public testing::WithParamInterface<fate_case> {};

TEST_P(FountainDrink, FateGivesItsMessage)
{
    // Only the fate is fixed. Whether the fountain dries up afterwards is left to the seed and not
    // checked.
    seed_draws(rng_fountain_result, {{30, GetParam().fate}});
    drinkfountain();
    EXPECT_TRUE(said(GetParam().message)) << testing::PrintToString(client.messages());
    EXPECT_NE(u.uconduct[conduct_fountains], 0);
}

INSTANTIATE_TEST_SUITE_P(Fates, FountainDrink, testing::ValuesIn(drink_fates), fate_name);

TEST_F(Fountain, DrinkAndDipCommandsReachTheFountain)
{
    // The second draw, 1 out of 3, keeps the fountain from drying up, since the dip below still
    // needs it.
    seed_draws(rng_fountain_result, {{30, 16}, {3, 1}});
    client.key('-');
    zd_cmd_arg none{};
    EXPECT_EQ(dodrink(&none), 1);
    EXPECT_TRUE(said("This water's no good!"));

    obj *gem = carry(RUBY, cursed);
    // Dipping reads the draw by its own table: 17 lifts a curse here but shows a vision to a
    // drinker.
    seed_draws(rng_fountain_result, {{30, 17}, {3, 1}});
    client.key('-');  // into the fountain
    const zd_cmd_arg arg = letter_arg(gem);
    EXPECT_EQ(dodip(&arg), 1);
    EXPECT_TRUE(said("The water glows for a moment."));
    EXPECT_FALSE(gem->cursed);
}

TEST_F(Fountain, VisionGivesSeeInvisibleFromOutside)
{
    seed_draws(rng_fountain_result, {{30, 17}});
    drinkfountain();
    EXPECT_TRUE(u.uintrinsic[SEE_INVIS] & reason_bit(os_outside));
}

TEST_F(Fountain, SnakesComeTwoToSix)
{
    // The draw out of 5 gives 0 to 4 and two are added, so these two values test both ends: 2 and
    // 6 snakes.
    for (int extra : {0, 4}) {
        SCOPED_TRACE(extra);
        // Clears the last round's snakes so they are not counted again. Removed monsters can stay
        // in the list marked deadmonster, so both loops test for it.
        for (monst *m = level->monlist; m; m = m->nmon)
            if (!m->deadmonster)
                mongone(m);
        seed_draws(rng_fountain_result, {{5, extra}});
        dowatersnakes();
        int snakes = 0;
        for (const monst *m = level->monlist; m; m = m->nmon)
            snakes += !m->deadmonster && m->data == &mons[PM_WATER_MOCCASIN];
        EXPECT_EQ(snakes, extra + 2);
    }
}

TEST_F(Fountain, GenocidedSpeciesOnlyBubble)
{
    mvitals[PM_WATER_DEMON].mvflags |= MV_GENOCIDED;
    dowaterdemon();
    EXPECT_TRUE(said("The fountain bubbles furiously for a moment, then calms."));
    EXPECT_EQ(level->monlist, nullptr);
}

TEST_F(Fountain, LevitatingHeroStillDrawsTheFate)
{
    u.uintrinsic[LEVITATION] |= 20;
    // Two draws are looked up because the first is used: the next value after the drink must be
    // the second. A sink draws nothing in the same position, and here too the conduct is not
    // broken.
    const std::vector<int> draws = peek_draws("LevitateSeed0000", rng_fountain_result, 30, 2);
    drinkfountain();
    EXPECT_TRUE(said("You are floating high above the fountain."));
    EXPECT_EQ(rn2_on_rng(30, rng_fountain_result), draws[1]);
    EXPECT_EQ(u.uconduct[conduct_fountains], 0);
}

TEST_F(Fountain, DriesUpOnceInThreeAndAlwaysWhenWarned)
{
    struct dry_case {
        bool warned;
        // The draw out of 3; without a warning, 0 dries the fountain up.
        int draw;
        bool dries;
    };
    // The last two cases share the draw 2 and differ only in the warning, so the warning alone
    // must dry the fountain.
    for (const dry_case c : {dry_case{false, 0, true}, {false, 2, false}, {true, 2, true}}) {
        // Joins both inputs in one number: the traces read 0, 2 and 12.
        SCOPED_TRACE(c.draw + 10 * c.warned);
        // The first case leaves plain floor behind, so the fountain has to be put back.
        stand_on(FOUNTAIN);
        underfoot().flags = c.warned ? fountain_warned : 0;
        client.forget_calls();
        seed_draws(rng_fountain_result, {{30, 12}, {3, c.draw}});
        drinkfountain();
        EXPECT_EQ(underfoot().typ, c.dries ? ROOM : FOUNTAIN);
        EXPECT_EQ(said("The fountain dries up!"), c.dries);
    }
}

TEST_F(Fountain, BlessedFountainNeverDriesOnARefreshingDrink)
{
    // This field marks the fountain as blessed, and the fate then comes from the
    // rng_fountain_magic stream.
    underfoot().horizontal = 1;
    seed_draws(rng_fountain_magic, {{30, 4}});
    drinkfountain();
    EXPECT_TRUE(said("The cool draught refreshes you."));
    EXPECT_EQ(underfoot().typ, FOUNTAIN);
    // A refreshing drink leaves the blessing in place as well as the fountain.
    EXPECT_EQ(underfoot().horizontal, 1u);
}

TEST_F(Fountain, BlessedFountainRaisesAllAttributesOnlyForTheLucky)
{
    for (const int luck : {4, 0}) {
        SCOPED_TRACE(luck);
        stand_on(FOUNTAIN);
        underfoot().horizontal = 1;
        u.uluck = schar(luck);
        // Current and highest values both start at 10, so any attribute above 10 was raised by
        // this drink.
        for (int i = 0; i < A_MAX; i++)
            u.acurr.a[i] = u.amax.a[i] = 10;
        seed_draws(rng_fountain_magic, {{30, 15}});
        drinkfountain();
        int raised = 0;
        for (int i = 0; i < A_MAX; i++)
            raised += u.acurr.a[i] > 10;
        // Luck 4 is above 3 and raises every attribute; luck 0 raises just one.
        EXPECT_EQ(raised, luck > 3 ? A_MAX : 1);
        // The gift uses up the blessing in both cases, but the fountain remains.
        EXPECT_EQ(underfoot().horizontal, 0u);
        EXPECT_EQ(underfoot().typ, FOUNTAIN);
    }
}

TEST_F(Fountain, UnluckyHeroAtBlessedFountainGetsOrdinaryFates)
{
    underfoot().horizontal = 1;
    u.uluck = -1;
    // The ordinary stream is seeded although the fountain is blessed, as bad luck sends the hero
    // to the ordinary table, where 16 is "no good".
    seed_draws(rng_fountain_result, {{30, 16}});
    drinkfountain();
    EXPECT_TRUE(said("This water's no good!"));
}

TEST_F(Fountain, GushFloodsOnlyEvenSquaresAwayFromDoorsAndBoulders)
{
    // The two obstacles work differently: a door keeps the squares next to it dry too, a boulder
    // only its own square.
    level->locations[u.ux + 2][u.uy].typ = DOOR;
    mksobj_at(BOULDER, level, u.ux - 2, u.uy, false, false, rng_main);
    // Which squares flood is left to chance, so a fixed seed makes the flood the same on every
    // run.
    ASSERT_TRUE(seed_rng_from_base64("GushSeed00000000"));
    dogushforth(false);
    int puddles = 0;
    for (int x = 1; x < map_cols; x++)
        for (int y = 0; y < map_rows; y++) {
            if (level->locations[x][y].typ != PUDDLE)
                continue;
            puddles++;
            EXPECT_EQ((x + y) % 2, 0) << x << "," << y;
            EXPECT_FALSE(nexttodoor(level, x, y)) << x << "," << y;
            EXPECT_FALSE(sobj_at(BOULDER, level, x, y)) << x << "," << y;
        }
    // Without this, a flood that wet nothing would pass all the checks in the loop.
    EXPECT_GT(puddles, 0);
    EXPECT_EQ(underfoot().typ, FOUNTAIN);
    EXPECT_TRUE(said("Water gushes forth from the overflowing fountain!"));
}

using FountainDip = Fountain;

struct dip_case {
    const char *name;
    int fate;
    bool cursed_before;
    // An empty message means that the text is not checked, not that silence is required.
    const char *message;
    bool cursed_after;
};

// clang-format off
//   name      fate cursed message                                                  cursed after
constexpr dip_case dip_fates[] = {
    {"Curse",    16, false, "",                                                      true},
    {"Uncurse",  18, true,  "The water glows for a moment.",                         false},
    {"Loss",     20, false, "A feeling of loss comes over you.",                     false},
    {"Tingling", 26, false, "A strange tingling runs up your arm.",                  false},
    {"Chill",    27, false, "You feel a sudden chill.",                              false},
    {"Coins",    29, false, "Far below you, you see coins glistening in the water.", false},
    {"Nothing",  10, true,  "",                                                      true},
};
// clang-format on

TEST_F(FountainDip, FatesChangeTheObjectOrTheFountain)
{
    for (const dip_case &c : dip_fates) {
        SCOPED_TRACE(c.name);
        // An earlier fate can leave a mark such as fountain_looted on the square, so each case
        // gets a fresh fountain.
        stand_on(FOUNTAIN);
        obj *gem = carry(RUBY);
        gem->cursed = c.cursed_before;
        client.forget_calls();
        // The 1 out of 3 keeps the fountain from drying up after the dip.
        seed_draws(rng_fountain_result, {{30, c.fate}, {3, 1}});
        dipfountain(gem);
        // Checked for every row, so fates that should leave the ruby alone are held to that too.
        EXPECT_EQ(gem->cursed, unsigned(c.cursed_after));
        if (*c.message) {
            EXPECT_TRUE(said(c.message)) << testing::PrintToString(client.messages());
        }
        // Uses the ruby up so the next case carries a new one and not a stack of two.
        useupall(gem);
    }
}

TEST_F(FountainDip, CoinsAreFoundOnlyOnce)
{
    // The first dip must not dry the fountain, as the second tests the mark it leaves on the same
    // square.
    seed_draws(rng_fountain_result, {{30, 29}, {3, 1}});
    dipfountain(carry(RUBY));
    EXPECT_TRUE(underfoot().flags & fountain_looted);
    const obj *gold = level->objects[u.ux][u.uy];
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->otyp, GOLD_PIECE);
    // Copied now because coins merge: a second find could raise the count of this same pile, and
    // comparing through the pointer would miss it.
    const int32_t first = gold->quan;
    EXPECT_GE(first, 6);
    seed_draws(rng_fountain_result, {{30, 29}, {3, 1}});
    dipfountain(carry(RUBY));
    EXPECT_EQ(level->objects[u.ux][u.uy]->quan, first);
}

TEST_F(FountainDip, BathTakesATenthOfTheMoneyAndClearsTheLoot)
{
    carry(GOLD_PIECE, uncursed, 50);
    // Set beforehand so that its clearing can be seen.
    underfoot().flags = fountain_looted;
    seed_draws(rng_fountain_result, {{30, 28}, {3, 1}});
    dipfountain(carry(RUBY));
    EXPECT_TRUE(said("You lost some of your money in the fountain!"));
    // A tenth of 50 is 5, which leaves 45.
    EXPECT_EQ(carried_count(GOLD_PIECE), 45);  // under 100 a thief would take it all
    EXPECT_FALSE(underfoot().flags & fountain_looted);
}

TEST_F(FountainDip, LawfulKnightOfLevelFiveGetsExcalibur)
{
    become("Knight");
    u.ualign.type = A_LAWFUL;
    u.ulevel = 5;
    // Cursed and rusted on purpose, so that the blessing, the lifted curse and the repair each
    // show as a change.
    obj *sword = carry(LONG_SWORD, cursed);
    sword->oeroded = 1;
    dipfountain(sword);
    EXPECT_TRUE(said("From the murky depths, a hand reaches up to bless the sword."));
    EXPECT_TRUE(exist_artifact(LONG_SWORD, artiname(ART_EXCALIBUR)));
    // Looks the sword up again in the inventory, so the checks hold even if naming it replaced the
    // object.
    const obj *excalibur = nullptr;
    for (const obj *o = invent; o; o = o->nobj)
        if (o->otyp == LONG_SWORD)
            excalibur = o;
    ASSERT_NE(excalibur, nullptr);
    EXPECT_EQ(excalibur->oartifact, ART_EXCALIBUR);
    EXPECT_TRUE(excalibur->blessed);
    EXPECT_FALSE(excalibur->cursed);
    EXPECT_EQ(excalibur->oeroded, 0u);
    EXPECT_TRUE(excalibur->oerodeproof);
    // The gift uses up the fountain, leaving plain floor.
    EXPECT_EQ(underfoot().typ, ROOM);
}

TEST_F(FountainDip, OtherHeroesGetTheFreezingMist)
{
    u.ulevel = 15;  // certain for any role
    obj *sword = carry(LONG_SWORD);
    // Set so that the mist has a protection to take away; the sword starts uncursed for the same
    // reason.
    sword->oerodeproof = 1;
    dipfountain(sword);
    EXPECT_TRUE(said("A freezing mist rises from the water and envelopes the sword."));
    EXPECT_TRUE(sword->cursed);
    EXPECT_FALSE(sword->oerodeproof);
    EXPECT_EQ(sword->oartifact, 0);
    EXPECT_EQ(underfoot().typ, ROOM);
}

TEST_F(FountainDip, AStackOfSwordsIsNeverBlessed)
{
    become("Knight");
    u.ualign.type = A_LAWFUL;
    u.ulevel = 5;
    // The hero matches the one who gets Excalibur above, so the count of two is what rules the
    // gift out.
    obj *swords = carry(LONG_SWORD, uncursed, 2);
    swords->oerodeproof = 1;  // no rust to stop the dip early
    // With no gift, the dip goes on to the ordinary table, where 10 does nothing, and the 1 keeps
    // the fountain standing for the last check.
    seed_draws(rng_fountain_result, {{30, 10}, {3, 1}});
    dipfountain(swords);
    EXPECT_FALSE(exist_artifact(LONG_SWORD, artiname(ART_EXCALIBUR)));
    EXPECT_EQ(underfoot().typ, FOUNTAIN);
}

}  // namespace
