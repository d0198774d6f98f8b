// A level behind a portal that the dungeon places later (the advent calendar outside
// December) can be made while its branch still floats; its portal then leads to the
// branch's floating end, and the level is saved and loaded at the turn boundary like any
// other.

#include <gtest/gtest.h>

#include "dungeon.h"
#include "game_stages.h"
#include "gamestate.h"
#include "mklev.h"

namespace {

class FloatingBranch : public game_stages {};

TEST_F(FloatingBranch, ALevelMadeBeforeItsBranchIsBoundLoadsAgain)
{
    start("Valkyrie", "human", "female", "neutral", "FloatBranchSeedA");
    stage([this] {
        const branch *br = dungeon_branch("Advent Calendar");
        ASSERT_NE(br, nullptr);
        ASSERT_EQ(br->end1.dnum, n_dgns) << "the test's date binds the calendar's branch";
        mklev(&br->end2);
        client.command("search");
    });
    stage([] {
        const d_level calendar = dungeon_branch("Advent Calendar")->end2;
        EXPECT_NE(levels[ledger_no(&calendar)], nullptr);
    });
    play();
}

}  // namespace
