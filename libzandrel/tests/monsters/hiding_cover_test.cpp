// Hiding under what is gone: whatever takes the objects or the water of a hider's square
// away brings the hider out at once, the hero and monsters alike.

#include <functional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "combat_fixture.h"
#include "do_drop.h"
#include "hiding_cover.h"
#include "mhitu.h"
#include "objchain.h"
#include "objclass.h"
#include "polyself.h"
#include "zap.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class HidingCover : public combat_fixture {
protected:
    // The hero in the form, hiding on its square.
    void hide_hero_as(int form)
    {
        u.umonnum = form;
        youmonst.data = &mons[form];
        u.mh = u.mhmax = 500;
        u.uundetected = 1;
    }
    obj *object_at(int x, int y)
    {
        obj *o = save_roundtrip::new_object(ROCK);
        place_object(o, level, x, y);
        return o;
    }
};

struct lost_cover {
    const char *name;
    bool water;                              // the hider hides in water, else under a rock
    std::function<void(int x, int y)> take;  // takes the cover of the square away
};

void PrintTo(const lost_cover &c, std::ostream *out) { *out << c.name; }

class CoverTaken : public HidingCover, public ::testing::WithParamInterface<lost_cover> {};

const lost_cover ways_of_losing_cover[] = {
    {"BoulderFillsThePool", true,
     [](int x, int y) {
         obj *boulder = save_roundtrip::new_object(BOULDER);
         boulder_hits_pool(boulder, x, y, false);
     }},
    {"FireEvaporatesThePool", true,
     [](int x, int y) {
         bool shopdamage = false;
         zap_over_floor(x, y, 11, &shopdamage);
     }},
    {"TheRockIsTakenAway", false,
     [](int x, int y) {
         obj *rock = level->objects[x][y];
         obj_extract_self(rock);
         dealloc_obj(rock);
     }},
};

TEST_P(CoverTaken, TheHeroComesOutAndAnAttackerFindsNoHidingPlace)
{
    const lost_cover &c = GetParam();
    if (c.water)
        level->locations[u.ux][u.uy].typ = POOL;
    else
        object_at(u.ux, u.uy);
    hide_hero_as(c.water ? PM_KRAKEN : PM_GARTER_SNAKE);
    c.take(u.ux, u.uy);
    EXPECT_FALSE(u.uundetected);
    monst *ant = monster_east(PM_SOLDIER_ANT, 100);
    mattacku(ant);
    EXPECT_THAT(trouble_log(), Not(HasSubstr("hiding under nothing")));
}

TEST_P(CoverTaken, AMonsterComesOut)
{
    const lost_cover &c = GetParam();
    const int x = u.ux + 2, y = u.uy;
    if (c.water)
        level->locations[x][y].typ = POOL;
    else
        object_at(x, y);
    monst *hider = monster_at(c.water ? PM_GIANT_EEL : PM_GARTER_SNAKE, x, y, 50);
    hider->mundetected = 1;
    c.take(x, y);
    EXPECT_FALSE(hider->mundetected);
}

INSTANTIATE_TEST_SUITE_P(Ways, CoverTaken, ::testing::ValuesIn(ways_of_losing_cover),
                         [](const ::testing::TestParamInfo<lost_cover> &info) {
                             return std::string(info.param.name);
                         });

// Cover that stays keeps the hiding: one of two rocks taken, a ceiling hider.
TEST_F(HidingCover, WhatStillCoversKeepsTheHiderHidden)
{
    obj *first = object_at(u.ux, u.uy);
    object_at(u.ux, u.uy);
    hide_hero_as(PM_GARTER_SNAKE);
    obj_extract_self(first);
    dealloc_obj(first);
    EXPECT_TRUE(u.uundetected);

    const int x = u.ux + 2, y = u.uy;
    obj *rock = object_at(x, y);
    monst *piercer = monster_at(PM_ROCK_PIERCER, x, y, 20);
    piercer->mundetected = 1;
    obj_extract_self(rock);
    dealloc_obj(rock);
    EXPECT_TRUE(piercer->mundetected) << "a piercer hides on the ceiling";
}

}  // namespace
