// Column 0 is never part of the playing area, whatever terrain a level leaves there: here a
// column of ice beside a strip of floor, as the Valkyrie's quest fillers have.

#include <gmock/gmock.h>

#include <functional>

#include "dig.h"
#include "door_fixture.h"
#include "dothrow.h"
#include "hole.h"
#include "invent.h"
#include "mkobj.h"
#include "move.h"
#include "objchain.h"
#include "read_internal.h"
#include "teleport.h"
#include "wield.h"
#include "zap.h"

namespace {

class ColumnZero : public door_fixture {
protected:
    void SetUp() override
    {
        door_fixture::SetUp();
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

// Boulders, digging and caves made from the hero beside column 0: each leaves its squares as
// they were, with nothing landing there.
TEST_F(ColumnZero, NeitherABoulderNorDiggingReachesIt)
{
    const auto carried = [this](int otyp) {
        obj *o = addinv(mksobj(lev_, otyp, false, false, rng_main));
        o->cursed = o->blessed = 0;
        return o;
    };
    const auto wielded_pick = [&] {
        obj *pick = carried(PICK_AXE);
        setuwep(pick);
        return pick;
    };
    struct path {
        const char *what;
        schar there;  // the terrain of (0,7)
        std::function<void()> act;
    };
    // clang-format off
    const path paths[] = {
        {"a boulder pushed west",   ICE,   [&] { hero_at(2, 7); object_at(BOULDER, 1, 7); moverock(-1, 0); }},
        {"a blessed scroll of earth", ICE, [&] { hero_at(1, 7); obj *scroll = carried(SCR_EARTH);
                                                 scroll->blessed = 1;
                                                 bool known = false;
                                                 scroll_earth(scroll, &known); }},
        {"a digging beam west",     STONE, [&] { hero_at(1, 7); zap_dig(&youmonst, carried(WAN_DIGGING), -1, 0, 0); }},
        {"a pick-axe applied west", STONE, [&] { hero_at(1, 7); obj *pick = wielded_pick();
                                                 const zd_cmd_arg west = toward(DIR_W);
                                                 for (int turn = 0; turn < 30; turn++)
                                                     use_pick_axe(pick, &west); }},
        {"a dig under way there",   STONE, [&] { hero_at(1, 7); wielded_pick();
                                                 u.utracked_location[tl_dig] = {0, 7};
                                                 u.uoccupation_progress[tos_dig] = 250;
                                                 dig(); }},
        {"a cave made around",      STONE, [&] { hero_at(1, 7); mkcavearea(false); }},
        {"a cave-in around",        ICE,   [&] { hero_at(1, 7); mkcavearea(true); }},
    };
    // clang-format on
    for (const path &p : paths) {
        SCOPED_TRACE(p.what);
        put(0, 7, p.there);
        EXPECT_TRUE(returns(p.act));
        for (int y = 6; y <= 8; y++)
            EXPECT_EQ(lev_->locations[0][y].typ, y == 7 ? p.there : schar(ICE)) << "(0," << y << ")";
        for (int y = 0; y < map_rows; y++)
            EXPECT_EQ(lev_->objects[0][y], nullptr) << "an object at (0," << y << ")";
        setuwep(nullptr);
        free_objchn(invent);
        invent = nullptr;
        for (int x = 0; x <= 2; x++)
            for (int y = 6; y <= 8; y++)
                while (obj *o = lev_->objects[x][y]) {
                    obj_extract_self(o);
                    dealloc_obj(o);
                }
    }
}

}  // namespace
