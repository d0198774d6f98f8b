// The soak's check of the hero's level on made-up faults: each breaks one thing that the
// grid, the monster list or column 0 must keep, and is told.

#include <gmock/gmock.h>

#include "grid_check.h"
#include "monmove_fixture.h"
#include "worm.h"

namespace {

using testing::HasSubstr;

class GridCheck : public monmove_fixture {};

TEST_F(GridCheck, ASoundLevelPassesWithAWormAcrossItsSquares)
{
    spawn(PM_JACKAL, 12, 6);
    monst *worm = spawn(PM_LONG_WORM, 16, 8);
    worm->wormno = uint8_t(get_wormno(lev_));
    initworm(worm, 2);
    place_worm_tail_randomly(worm, 16, 8);
    // Without tail segments the worm would stand on one square only, and the pass below would say
    // nothing about squares it merely lies across.
    ASSERT_GT(count_wsegs(worm), 0);
    EXPECT_EQ(level_grid_fault(), std::nullopt);
    wormgone(worm);
    lev_->monsters[16][8] = nullptr;
    worm->deadmonster = 1;
}

TEST_F(GridCheck, EachBrokenRuleIsTold)
{
    struct fault_case {
        const char *what;
        void (*make)(struct level *lev, monst *mon);
        const char *told;
    };
    // clang-format off
    const fault_case cases[] = {
        {"moved without the grid", [](struct level *, monst *m) { m->mx = 13; }, "is missing from its square"},
        {"left on the grid dead",  [](struct level *, monst *m) { m->deadmonster = 1; }, "not alive on the list"},
        {"standing on column 0",   [](struct level *lev, monst *m) {
             lev->monsters[m->mx][m->my] = nullptr; m->mx = 0; lev->monsters[0][m->my] = m; },
         "stands on column 0"},
        {"held at a second square", [](struct level *lev, monst *m) { lev->monsters[14][6] = m; }, "who is at (12,6)"},
    };
    // clang-format on
    for (const fault_case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from one live jackal on (12,6). Moving its mx to 13, for instance,
        // makes the check look at square (13,6), which is empty, so the jackal is reported missing
        // there.
        monst *mon = spawn(PM_JACKAL, 12, 6);
        c.make(lev_, mon);
        const std::optional<std::string> fault = level_grid_fault();
        // Stops the test here when no fault is told, since the next line dereferences the
        // optional.
        ASSERT_TRUE(fault);
        EXPECT_THAT(*fault, HasSubstr(c.told));
        // Wipes the whole grid because a case may leave its jackal on a square other than (12,6).
        // A leftover pointer would be reported in the next case instead of the fault made there.
        for (auto &column : lev_->monsters)
            for (monst *&square : column)
                square = nullptr;
        // The list check skips dead monsters, so this jackal cannot disturb the next case.
        mon->deadmonster = 1;
    }
}

TEST_F(GridCheck, AnObjectOnColumn0IsTold)
{
    put(0, 7, ICE);
    object_at(ROCK, 0, 7);
    // Column 0 is examined last, after the monster list and the grid, so this fault is told only
    // when those two agree.
    const std::optional<std::string> fault = level_grid_fault();
    ASSERT_TRUE(fault);
    EXPECT_THAT(*fault, HasSubstr("column 0: an object lies on (0,7)"));
}

}  // namespace
