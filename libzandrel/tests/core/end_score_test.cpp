// The final score: each term with its cap, the multipliers of escaping, challenge mode and
// ascension, the ascension bonuses for valuables, artifacts, speed and kept conducts, and
// the breakdown menu.

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "end.h"
#include "invent.h"
#include "object_fixture.h"
#include "objchain.h"

namespace {

using ::testing::ElementsAre;

// The starting state makes the terms for gold, experience, depth, speed and conducts zero, so that
// each test can raise one at a time. Discoveries cannot be zeroed this way, since they depend on
// the game's object table, so the tests measure them with discovered() and add them to the
// expectation. Each discovery is worth 50 points, up to 2000, before the multiplier.
class Score : public object_fixture {
protected:
    void SetUp() override
    {
        object_fixture::SetUp();
        open_game_log();  // the breakdown is a menu, whose answer the log keeps
        u.ulevel = 1;
        u.umoney0 = 0;
        gamestate.dungeons[0].dunlev_ureached = 1;
        moves = 200000;  // too slow for any speed bonus
        break_every_conduct();
    }

    static void break_every_conduct()
    {
        // A conduct entry counts violations, so 1 is broken and 0 is kept.
        for (int32_t &c : u.uconduct)
            c = 1;
    }
    static void keep(std::initializer_list<player_conduct> kept)
    {
        // This only clears entries, so break_every_conduct has to run first, or conducts kept
        // earlier would still count.
        for (player_conduct c : kept)
            u.uconduct[c] = 0;
    }
    static int discovered()
    {
        int cur = 0, max = 0;
        count_discovered_objects(&cur, &max);
        return cur;
    }
};

// One row of inputs for calc_score. Gold above the starting sum gives a tenth of the gain, rounded
// down: (12445 - 100) / 10 = 1234. Each level above the first gives 100, and each dungeon level
// below the first gives 30. Gold and experience are each capped at 2000, so level 30 counts 2000
// instead of 2900. A how of -1 stands for a game still being played, which is multiplied like a
// death.
struct score_case {
    const char *name;
    int how;
    int32_t gold, start_gold;
    int level, deepest;
    bool challenge;
    // The multiplier is already included here: 3 for most endings, 5 for an escape, and twice that
    // in challenge mode.
    int32_t expected;  // before the discoveries, which the table of appearances decides
};

// clang-format off
constexpr score_case score_cases[] = {
//   name                   how         gold    start  lvl deep chall  expected
    {"NothingGained",       DIED,       0,      0,     1,  1,   false, 0},
    {"GoldOverTheStart",    QUIT,       12445,  100,   1,  1,   false, 3 * 1234},
    {"GoldBelowTheStart",   DIED,       50,     100,   1,  1,   false, 0},
    {"GoldCapped",          QUIT,       20100,  0,     1,  1,   false, 3 * 2000},
    {"ExperienceLevels",    DIED,       0,      0,     5,  1,   false, 3 * 400},
    {"ExperienceCapped",    DIED,       0,      0,     30, 1,   false, 3 * 2000},
    {"DepthReached",        DIED,       0,      0,     1,  3,   false, 3 * 60},
    {"EscapeMultipliesBy5", ESCAPED,    1000,   0,     3,  2,   false, 5 * (100 + 200 + 30)},
    {"ChallengeDoubles",    DIED,       1000,   0,     3,  2,   true,  6 * (100 + 200 + 30)},
    {"ChallengeEscape",     ESCAPED,    0,      0,     2,  1,   true,  10 * 100},
    {"WhileStillPlaying",   -1,         0,      0,     2,  1,   false, 3 * 100},
};
// clang-format on

TEST_F(Score, TermsCapsAndMultipliers)
{
    int discoveries = std::min(50 * discovered(), 2000);
    for (const score_case &c : score_cases) {
        SCOPED_TRACE(c.name);
        // Each row sets all of these fields, so nothing carries over from the row before.
        u.umoney0 = c.start_gold;
        u.ulevel = c.level;
        gamestate.dungeons[0].dunlev_ureached = xchar(c.deepest);
        flags.challenge = c.challenge;
        // Discoveries are part of the multiplied sum, so they need the same factor as the row: an
        // escape in challenge mode multiplies them by 5 * 2 = 10.
        int multiplier = (c.how == ESCAPED ? 5 : 3) * (c.challenge ? 2 : 1);
        EXPECT_EQ(calc_score(c.how, false, c.gold), c.expected + multiplier * discoveries);
    }
}

// By the ordinary rule depth 3 would give 2 * 30 = 60. Because it is also the sanctum's depth, the
// exploration term jumps to its full 2000.
TEST_F(Score, ReachingTheSanctumDepthIsWorthTheWholeExploration)
{
    gamestate.topology.d_sanctum_level = {0, 3};
    gamestate.dungeons[0].dunlev_ureached = 3;
    int discoveries = std::min(50 * discovered(), 2000);
    EXPECT_EQ(calc_score(DIED, false, 0), 3 * (2000 + discoveries));
}

// The number killed does not matter: seven jackals and one newt are two species at 50 each, so 100
// before the factor of 3. Taking the difference from base cancels the discoveries.
TEST_F(Score, EachSpeciesKilledAddsToTheVarietyOfKills)
{
    int base = calc_score(DIED, false, 0);
    mvitals[PM_JACKAL].died = 7;
    mvitals[PM_NEWT].died = 1;
    EXPECT_EQ(calc_score(DIED, false, 0), base + 3 * 100);
}

// The conduct bonus of an ascension, from a game too slow for the speed bonus and with
// nothing carried: the total is ten times 5000 plus the bonus, plus the ordinary terms.
struct conduct_case {
    const char *name;
    // An initializer_list does not own its elements. They live as long as the table here, so rows
    // should be read from it and not built from temporaries.
    std::initializer_list<player_conduct> kept;
    int32_t bonus;
};

// In each sum the first number is the value of the single conducts. A middle number, where there
// is one, rewards certain conducts kept together: food and gnostic give 3500, or 4000 with
// polyself as well. Then comes the bonus for how many are kept, 1000 each for the first ten and
// 2000 for each one beyond: 11 give 10000 + 2000, and 21 give 10000 + 22000. The row with every
// conduct adds a further 5000.
const conduct_case conduct_cases[] = {
    {"NoneKept", {}, 0},
    {"FiveKeptCountOneThousandEach",
     {conduct_vegan, conduct_vegetarian, conduct_weaphit, conduct_genocide, conduct_tools},
     8500 + 5000},
    {"ElevenKeptCountTwelveThousand",
     {conduct_vegan, conduct_vegetarian, conduct_weaphit, conduct_genocide, conduct_tools,
      conduct_polyself, conduct_sokoban_guilt, conduct_artiwish, conduct_puddingsplit,
      conduct_viridira, conduct_lostalign},
     11900 + 12000},
    {"FoodlessAtheistAfterSelfPolymorph", {conduct_food, conduct_gnostic}, 8000 + 3500 + 2000},
    {"FoodlessAtheistNeverPolymorphed",
     {conduct_food, conduct_gnostic, conduct_polyself},
     8500 + 4000 + 3000},
    {"PacifistIlliterateWithFood", {conduct_killer, conduct_illiterate}, 14000 + 5000 + 2000},
    {"PolypileAndWishless", {conduct_polypile, conduct_wish}, 2500 + 3000 + 2000},
    {"EveryConductKept",
     {conduct_food,     conduct_vegan,        conduct_vegetarian, conduct_gnostic,
      conduct_weaphit,  conduct_killer,       conduct_illiterate, conduct_polypile,
      conduct_polyself, conduct_wish,         conduct_artiwish,   conduct_genocide,
      conduct_viridira, conduct_puddingsplit, conduct_lostalign,  conduct_sokoban_guilt,
      conduct_clothing, conduct_jewelry,      conduct_unihorns,   conduct_containers,
      conduct_tools},
     46400 + 16500 + 32000 + 5000},
};

TEST_F(Score, AscensionConductBonus)
{
    int ordinary = std::min(50 * discovered(), 2000);
    for (const conduct_case &c : conduct_cases) {
        SCOPED_TRACE(c.name);
        break_every_conduct();
        keep(c.kept);
        // With five conducts kept, this is 10 * (ordinary + 5000 + 13500).
        EXPECT_EQ(calc_score(ASCENDED, false, 0), 10 * (ordinary + 5000 + c.bonus));
    }
}

// The rubies count although they lie inside the sack, and the glass adds nothing. Valuables give a
// tenth of their worth, up to 2000, and the artifact gives 1000. At 10000 moves the speed bonus is
// 10000 + 90000 / 20 = 14500.
TEST_F(Score, AscensionCountsValuablesArtifactsAndSpeed)
{
    int ordinary = std::min(50 * discovered(), 2000);
    obj *sack = addinv(save_roundtrip::new_object(SACK));
    add_to_container(sack, save_roundtrip::new_object(RUBY, 2));
    addinv(save_roundtrip::new_object(AMULET_OF_ESP));
    addinv(save_roundtrip::new_object(WORTHLESS_RED_GLASS, 5));
    obj *artifact = addinv(save_roundtrip::new_object(LONG_SWORD));
    // A nonzero oartifact is what makes this long sword count as an artifact.
    artifact->oartifact = 1;
    moves = 10000;

    int32_t worth = 2 * objects[RUBY].oc_cost + objects[AMULET_OF_ESP].oc_cost;
    int32_t speed = (20000 - 10000) + (100000 - 10000) / 20;
    EXPECT_EQ(calc_score(ASCENDED, false, 0),
              10 * (ordinary + 5000 + std::min(worth / 10, 2000) + 1000 + speed));
}

TEST_F(Score, BreakdownLinesOfAnEscape)
{
    u.ulevel = 2;
    u.umoney0 = 0;
    mvitals[PM_JACKAL].died = 1;
    // The second argument asks for the breakdown menu. One gold piece gives 1 / 10 = 0 points,
    // level 2 gives 100 and one species gives 50.
    calc_score(ESCAPED, true, 1);
    auto menus = client.calls_to(slot::display_menu);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0]->text, "Score breakdown:");
    std::vector<std::string> lines = menus[0]->items;
    // Checked with ASSERT because lines[3] is written next. lines is a copy, so the recorded menu
    // stays as it was.
    ASSERT_EQ(lines.size(), 9u);
    lines[3] = "";  // the discoveries depend on this game's appearances
    // The same score is computed again without the menu, which gives the total to compare with the
    // printed one. It is right-aligned in ten columns, enough for the largest positive 32-bit
    // score.
    std::string total = std::to_string(calc_score(ESCAPED, false, 1));
    EXPECT_THAT(lines,
                ElementsAre("Gold:                     1                    (    0 points)",
                            "Experience:               2 levels             (  100 points)",
                            "Exploration:              1 level              (    0 points)", "",
                            "Variety of kills:         1 monster            (   50 points)",
                            "Major goal:                  (nothing yet)     (    0 points)",
                            "Survival:           escaped  (score multiplied by   5)", "",
                            "Total score:                               " +
                                std::string(10 - total.size(), ' ') + total));
}

}  // namespace
