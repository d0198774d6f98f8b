// The links a restore checks, as play leaves them on the ways most likely to break them: a
// held or engulfed hero who leaves the level, a leashed pet that goes along or stays behind,
// a steed ridden downstairs, lit lamps carried and thrown down the stairs, a long worm cut in
// two and armour that a new form sheds. Every command ends at the turn boundary, whose reload
// refuses a link the records do not bear out.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "game_stages.h"
#include "gamestate.h"
#include "makemon.h"
#include "mon_death.h"
#include "mhitu.h"
#include "polyself.h"
#include "potion.h"
#include "read.h"
#include "teleport_pos.h"
#include "vision.h"
#include "wield.h"
#include "worm.h"
#include "worn.h"

namespace {

constexpr const char *seed = "LinkPathsSeedLLL";

class LinkPathsGame : public game_stages {
protected:
    static void to_downstairs() { u_on_newpos(level->dnstair.sx, level->dnstair.sy); }

    // The hero alone on cleared floor away from the stairs, with hit points to spare.
    static void stand_alone()
    {
        do_level_genocide();
        u_on_newpos(u.ux + (u.ux < map_cols / 2 ? 3 : -3), u.uy);
        clear_around_hero();
        u.uhp = u.uhpmax = 500;
    }

    static monst *pet()
    {
        for (monst *m = level->monlist; m; m = m->nmon)
            if (m->mtame && !m->deadmonster)
                return m;
        return nullptr;
    }

    static const obj *tied_leash()
    {
        for (const obj *o = invent; o; o = o->nobj)
            if (o->otyp == LEASH && o->leashmon)
                return o;
        return nullptr;
    }
};

// A lichen's touch holds the hero, or a fog cloud engulfs her; a cursed scroll of
// teleportation then takes her to another level, where nothing holds her.
TEST_F(LinkPathsGame, AHeldOrEngulfedHeroLeavesHerHolderBehind)
{
    start("Valkyrie", "human", "female", "neutral", seed);
    for (const bool engulfed : {false, true}) {
        auto from = std::make_shared<int>(0);
        stage([this, engulfed, from] {
            stand_alone();
            monst *m = makemon(&mons[engulfed ? PM_FOG_CLOUD : PM_LICHEN], level, u.ux + 1,
                               u.uy, 0);
            ASSERT_NE(m, nullptr);
            m->msleeping = 0;
            m->mpeaceful = 0;
            if (engulfed)
                gulpmu(m, &m->data->mattk[0]);
            else
                u.ustuck = m;  // as its sticky touch does
            ASSERT_EQ(bool(u.uswallow), engulfed);
            *from = u.uz.dlevel;
            client.command("read", object_arg(give(SCR_TELEPORTATION, -1)->invlet));
        });
        stage([engulfed, from] {
            SCOPED_TRACE(engulfed ? "engulfed" : "held");
            EXPECT_NE(u.uz.dlevel, *from);
            EXPECT_EQ(u.ustuck, nullptr);
            EXPECT_FALSE(u.uswallow);
        });
    }
    play();
}

// The puppy on the leash comes down the stairs with the hero; asleep beside the next stairs,
// it stays behind and the leash goes slack.
TEST_F(LinkPathsGame, ALeashedPetGoesAlongOrSlipsTheLeash)
{
    start("Valkyrie", "human", "female", "neutral", seed);
    const auto beside_downstairs = [] {
        to_downstairs();
        monst *puppy = pet();
        ASSERT_NE(puppy, nullptr);
        level->monsters[puppy->mx][puppy->my] = nullptr;
        place_monster(puppy, u.ux + 1, u.uy);
        vision_recalc(0);
    };
    stage([this, beside_downstairs] {
        beside_downstairs();
        client.command("apply", object_toward(give(LEASH)->invlet, DIR_E));
    });
    stage([this] {
        ASSERT_NE(tied_leash(), nullptr);
        client.command_dir("move", DIR_DOWN);
    });
    stage([this, beside_downstairs] {
        EXPECT_EQ(u.uz.dlevel, 2);
        const monst *puppy = pet();
        ASSERT_NE(puppy, nullptr) << "the leashed puppy came along";
        EXPECT_TRUE(puppy->mleashed);
        ASSERT_NE(tied_leash(), nullptr);
        EXPECT_EQ(uint32_t(tied_leash()->leashmon), puppy->m_id);
        beside_downstairs();
        pet()->msleeping = 1;
        client.command_dir("move", DIR_DOWN);
    });
    stage([] {
        EXPECT_EQ(u.uz.dlevel, 3);
        EXPECT_EQ(pet(), nullptr);
        EXPECT_EQ(tied_leash(), nullptr);
    });
    play();
    EXPECT_THAT(client.messages(), ::testing::Contains(::testing::HasSubstr(" leash goes slack.")));
}

// A Knight rides his pony down the stairs.
TEST_F(LinkPathsGame, ASteedRiddenDownstairsArrivesUnderItsRider)
{
    start("Knight", "human", "male", "lawful", seed);
    for (int attempt = 0; attempt < 5; attempt++)
        stage([this] {
            if (u.usteed)
                return;
            to_downstairs();
            ASSERT_TRUE(pony_to_the_east());
            client.command_dir("ride", DIR_E);
        });
    stage([this] {
        ASSERT_NE(u.usteed, nullptr) << "the Knight never got on his pony";
        to_downstairs();
        client.command_dir("move", DIR_DOWN);
    });
    stage([] {
        EXPECT_EQ(u.uz.dlevel, 2);
        ASSERT_NE(u.usteed, nullptr);
        EXPECT_EQ(u.usteed->mx, u.ux);
        EXPECT_EQ(u.usteed->my, u.uy);
    });
    play();
}

// A lit oil lamp thrown down the stairs, and a lit lantern carried after it, burn on:
// the lamp on the level below, or where it stayed behind on the stairs.
TEST_F(LinkPathsGame, LitLampsCarriedAndThrownDownTheStairsBurnOn)
{
    start("Valkyrie", "human", "female", "neutral", seed);
    stage([this] {
        to_downstairs();
        const char carried = give(BRASS_LANTERN)->invlet, thrown = give(OIL_LAMP)->invlet;
        client.command("apply", object_arg(carried));
        client.command("apply", object_arg(thrown));
        client.command("throw", object_toward(thrown, DIR_DOWN));
        client.command_dir("move", DIR_DOWN);
    });
    stage([] {
        EXPECT_EQ(u.uz.dlevel, 2);
        const obj *lantern = carrying(BRASS_LANTERN);
        ASSERT_NE(lantern, nullptr);
        EXPECT_TRUE(lantern->lamplit);
        const obj *lamp = nullptr;
        for (const struct level *lev : levels)
            for (const obj *o = lev ? lev->objlist : nullptr; o && !lamp; o = o->nobj)
                if (o->otyp == OIL_LAMP)
                    lamp = o;
        ASSERT_NE(lamp, nullptr);
        EXPECT_TRUE(lamp->lamplit);
    });
    play();
}

// Blows cut a long worm until it is two worms, each with its own body.
TEST_F(LinkPathsGame, ALongWormCutInTwoIsTwoWorms)
{
    start("Valkyrie", "human", "female", "neutral", seed);
    const auto worms = [] {
        std::set<int> numbers;
        for (const monst *m = level->monlist; m; m = m->nmon)
            if (m->wormno && !m->deadmonster)
                numbers.insert(m->wormno);
        return numbers.size();
    };
    stage([this, worms] {
        stand_alone();
        // Worms are made until the blows at one's body cut it in two.
        for (int tries = 0; tries < 50 && worms() < 2; tries++) {
            if (monst *m = level->monsters[u.ux + 1][u.uy])
                mongone(m);
            monst *worm = makemon(&mons[PM_LONG_WORM], level, u.ux + 1, u.uy, 0);
            ASSERT_NE(worm, nullptr);
            for (int blow = 0; blow < 20 && worms() < 2 && count_wsegs(worm) > 1; blow++) {
                std::vector<coord> body;
                walk_wsegs(worm, [&body](xchar x, xchar y) { body.push_back({x, y}); });
                const coord middle = body[body.size() / 2];
                cutworm(worm, middle.x, middle.y, nullptr);
            }
        }
        ASSERT_EQ(worms(), 2u);
        client.command("search");
    });
    stage([worms] { EXPECT_EQ(worms(), 2u); });
    play();
}

// Turning into a giant tears the cloak; turning into a newt sheds the rest of the armour.
TEST_F(LinkPathsGame, ArmourANewFormShedsIsWornNoMore)
{
    start("Valkyrie", "human", "female", "neutral", seed);
    const auto worn_on_floor = [] {
        int n = 0;
        for (const obj *o = level->objlist; o; o = o->nobj)
            n += o->owornmask != 0;
        return n;
    };
    stage([this] {
        stand_alone();
        setworn(give(ELVEN_CLOAK), slot_bit(os_armc));
        setworn(give(ELVEN_LEATHER_HELM), slot_bit(os_armh));
        ASSERT_TRUE(polymon(PM_HILL_GIANT, true));
        client.command("search");
    });
    stage([this, worn_on_floor] {
        EXPECT_EQ(worn_on_floor(), 0);
        rehumanize(0, nullptr);
        setworn(give(ELVEN_CLOAK), slot_bit(os_armc));
        ASSERT_TRUE(polymon(PM_NEWT, true));
        client.command("search");
    });
    stage([worn_on_floor] {
        EXPECT_NE(sobj_at(ELVEN_LEATHER_HELM, level, u.ux, u.uy), nullptr);
        EXPECT_EQ(worn_on_floor(), 0);
    });
    play();
}

// Slippery fingers let a ring, the wielded and the off-hand weapons fall to the floor.
TEST_F(LinkPathsGame, WhatSlipsFromSlipperyFingersIsWornNoMore)
{
    start("Valkyrie", "human", "female", "neutral", seed);
    stage([this] {
        stand_alone();
        setworn(give(RIN_ADORNMENT), slot_bit(os_ringl));
        obj *offhand = give(DAGGER);
        setuswapwep(offhand);
        u.twoweap = 1;
        incr_itimeout(&u.uintrinsic[GLIB], 5);
        for (int turn = 0; turn < 4; turn++)
            client.command("search");
    });
    stage([] {
        int worn_on_floor = 0, fallen = 0;
        for (const obj *o = level->objlist; o; o = o->nobj) {
            worn_on_floor += o->owornmask != 0;
            fallen++;
        }
        EXPECT_GT(fallen, 0);
        EXPECT_EQ(worn_on_floor, 0);
    });
    play();
}

}  // namespace
