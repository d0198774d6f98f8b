// Column 0 is never part of the playing area, whatever terrain a level leaves there: here a
// column of ice beside a strip of floor, as the Valkyrie's quest fillers have.

#include <gmock/gmock.h>

#include "dothrow.h"
#include "monmove_fixture.h"
#include "move.h"
#include "teleport.h"
#include "zap.h"

namespace {

class ColumnZero : public monmove_fixture {
protected:
    void SetUp() override
    {
        monmove_fixture::SetUp();
        for (int y = 0; y < map_rows; y++)
            put(0, y, ICE);
        for (int x = 1; x <= 9; x++)
            for (int y = 4; y <= 10; y++)
                put(x, y, ROOM);
    }
};

TEST_F(ColumnZero, NoCreatureIsOfferedASquareThere)
{
    for (int pm : {PM_JACKAL, PM_GIANT_BAT, PM_XORN, PM_GIANT_EEL}) {
        SCOPED_TRACE(mons[pm].mname);
        monst *mon = spawn(pm, 1, 7);
        coord pos[max_candidate_squares];
        uint32_t info[max_candidate_squares];
        const int n = mfndpos(mon, pos, info, SQ_HERO | SQ_WALL | SQ_BOULDER);
        for (int i = 0; i < n; i++)
            EXPECT_NE(pos[i].x, 0) << "offered (0," << int(pos[i].y) << ")";
        lev_->monsters[1][7] = nullptr;
    }
}

TEST_F(ColumnZero, TheHeroNeitherStepsNorHurtlesThere)
{
    hero_at(1, 7);
    test_move_cache cache;
    init_test_move_cache(&cache);
    for (int dy : {-1, 0, 1})
        EXPECT_FALSE(test_move(1, 7, -1, dy, 0, TEST_MOVE_ONLY, &cache)) << dy;
    int range = 3;
    EXPECT_FALSE(hurtle_step(&range, 0, 7));
    EXPECT_EQ(u.ux, 1);
}

TEST_F(ColumnZero, AThrownObjectComesDownShortOfIt)
{
    hero_at(3, 7);
    obj *rock = mksobj(lev_, ROCK, false, false, rng_main);
    bool destroyed = false;
    beam_hit(-1, 0, 8, beam_thrown, nullptr, nullptr, rock, &destroyed);
    EXPECT_EQ(bhitpos.x, 1);
    dealloc_obj(rock);
}

// A creature that was left on column 0 (by an older game) and is teleported away takes its
// record with it: the grid must not keep it drawn there, or hold it once it dies.
TEST_F(ColumnZero, ACreatureTeleportedFromItLeavesNoRecordThere)
{
    monst *mon = spawn(PM_PONY, 1, 7);
    lev_->monsters[1][7] = nullptr;
    mon->mx = 0;
    lev_->monsters[0][7] = mon;
    rloc_to(mon, 5, 7, lev_);
    EXPECT_EQ(lev_->monsters[0][7], nullptr);
    EXPECT_EQ(lev_->monsters[5][7], mon);
}

}  // namespace
