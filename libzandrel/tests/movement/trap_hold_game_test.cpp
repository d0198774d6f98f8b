// A trap taken away from under a held hero lets her go, whatever takes it: a boulder that
// falls into the pit dug under it, a dug hole that floods, a flood from a scroll, a keeper
// who repairs the shop floor under a hero passing through walls, a block of ice filling a
// steed's pit and a drawbridge destroyed under her; lava cooling under her. Each game plays on
// through the turn boundary's reload, which refuses a hero held by nothing on her square.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game_stages.h"
#include "gamestate.h"
#include "invent.h"
#include "mkobj.h"
#include "objchain.h"
#include "permonst.h"
#include "polyself.h"
#include "prop.h"
#include "terrain_query.h"
#include "uhitm_poly.h"
#include "worn.h"

namespace {

using ::testing::Contains;

constexpr const char *seed = "TrapHoldSeedTTTT";
constexpr const char *falls_in = "KADOOM! The boulder falls in!";
constexpr const char *settles = "The boulder settles into the pit.";

class TrapHoldGame : public game_stages {
protected:
    // Water walking boots on the hero's feet, so that a flooded square does not drown her.
    static void wear_water_walking_boots()
    {
        setworn(give(WATER_WALKING_BOOTS), slot_bit(os_armf));
    }

    // The hero on cleared floor away from the stairs, with hit points to spare and nothing
    // lying around her.
    static void stand_clear()
    {
        if (On_stairs(u.ux, u.uy))
            u_on_newpos(u.ux + (u.ux < map_cols / 2 ? 3 : -3), u.uy);
        clear_around_hero();
        u.uhp = u.uhpmax = 500;
        for (int dx = -1; dx <= 1; dx++)
            for (int dy = -1; dy <= 1; dy++)
                while (obj *o = level->objects[u.ux + dx][u.uy + dy])
                    delobj(o);
    }

    // The hero is free, and no trap is left on her square.
    static void expect_let_go()
    {
        EXPECT_EQ(u.utrap, 0u);
        EXPECT_EQ(t_at(level, u.ux, u.uy), nullptr);
    }

    std::vector<std::string> said_since(const std::shared_ptr<size_t> &mark) const
    {
        return game_stages::said_since(*mark);
    }
};

// Half the time the boulder the scroll dropped into the pit settles there and the hero stays
// held; otherwise digging under it removes the pit. Rounds are played until both were seen.
TEST_F(TrapHoldGame, ABoulderFallingIntoThePitDugUnderItFreesTheHero)
{
    start("Valkyrie", "human", "female", "neutral", seed);
    auto seen = std::make_shared<std::vector<bool>>(2, false);
    auto mark = std::make_shared<size_t>(0);
    for (int round = 0; round < 10; round++) {
        stage([this] {
            stand_clear();
            hold_hero(UTT_PIT, 10);
            client.command("read", object_arg(give(SCR_EARTH)->invlet));
        });
        stage([this, mark] {
            ASSERT_NE(sobj_at(BOULDER, level, u.ux, u.uy), nullptr);
            ASSERT_TRUE(u.utrap) << "the boulder that lands in the pit leaves the hero held";
            obj *wand = give(WAN_DIGGING);
            wand->spe = 5;
            *mark = client.calls().size();
            client.command("zap", object_toward(wand->invlet, DIR_DOWN));
        });
        stage([this, seen, mark] {
            const std::vector<std::string> said = said_since(mark);
            if (std::find(said.begin(), said.end(), falls_in) != said.end()) {
                (*seen)[0] = true;
                expect_let_go();
                return;
            }
            ASSERT_THAT(said, Contains(settles));
            (*seen)[1] = true;
            const trap *pit = t_at(level, u.ux, u.uy);
            ASSERT_NE(pit, nullptr);
            EXPECT_EQ(pit->ttyp, PIT);
            EXPECT_TRUE(u.utrap);
        });
    }
    stage([seen] {
        EXPECT_TRUE((*seen)[0]) << "the boulder never fell in";
        EXPECT_TRUE((*seen)[1]) << "the boulder never settled";
    });
    play();
}

// The hero, held in a pit, digs down with moat all around: the hole fills with water and the
// pit is gone.
TEST_F(TrapHoldGame, ADugHoleThatFloodsFreesTheHero)
{
    start("Valkyrie", "human", "female", "neutral", seed);
    auto mark = std::make_shared<size_t>(0);
    stage([this, mark] {
        stand_clear();
        wear_water_walking_boots();
        for (int dx = -1; dx <= 1; dx++)
            for (int dy = -1; dy <= 1; dy++)
                if (dx || dy)
                    level->locations[u.ux + dx][u.uy + dy].typ = MOAT;
        hold_hero(UTT_PIT, 10);
        obj *wand = give(WAN_DIGGING);
        wand->spe = 5;
        *mark = client.calls().size();
        client.command("zap", object_toward(wand->invlet, DIR_DOWN));
    });
    stage([this, mark] {
        ASSERT_THAT(said_since(mark), Contains("As you dig, the hole fills with water!"));
        EXPECT_EQ(level->locations[u.ux][u.uy].typ, MOAT);
        expect_let_go();
    });
    play();
}

// A cursed scroll of water floods the hero's own square last: what held her there is washed
// away or filled in.
TEST_F(TrapHoldGame, AFloodOnTheHerosSquareFreesHer)
{
    start("Valkyrie", "human", "female", "neutral", seed);
    struct flood_case {
        unsigned hold;
        const char *message;
    };
    const flood_case cases[] = {
        {UTT_BEAR_TRAP, "The water washes away a bear trap."},
        {UTT_WEB, "The water washes away a web."},
        {UTT_PIT, "The water fills the pit."},
    };
    stage([] { wear_water_walking_boots(); });
    auto mark = std::make_shared<size_t>(0);
    for (const flood_case &c : cases) {
        stage([this, c, mark] {
            stand_clear();
            hold_hero(c.hold, 10);
            const char scroll = give(SCR_WATER, -1)->invlet;
            *mark = client.calls().size();
            client.command("read", object_arg(scroll));
        });
        stage([this, c, mark] {
            SCOPED_TRACE(c.message);
            EXPECT_THAT(said_since(mark), Contains(c.message));
            expect_let_go();
        });
    }
    play();
}

// A keeper repairs the pit under a hero who passes through walls, as it would not under
// anyone else.
TEST_F(TrapHoldGame, AKeeperRepairingThePitUnderAHeroPassingWallsFreesHer)
{
    start("Valkyrie", "human", "female", "neutral", seed);
    stage([this] {
        const mkroom *shop = visit_kept_shop();
        ASSERT_NE(shop, nullptr) << "no kept shop on the first levels";
        const xchar x = xchar((shop->lx + shop->hx) / 2), y = xchar((shop->ly + shop->hy) / 2);
        if (monst *m = level->monsters[x][y]; m && !m->isshk)
            rloc(m, true);
        ASSERT_EQ(level->monsters[x][y], nullptr) << "the keeper stands on the square";
        u_on_newpos(x, y);
        ASSERT_TRUE(polymon(PM_XORN, false));
        ASSERT_TRUE(u_have_property(PASSES_WALLS, any_reason, false));
        u.uhp = u.mh = u.mhmax = 500;
        hold_hero(UTT_PIT, 50);  // the pit is shop damage, as any dug there
        ASSERT_NE(level->damagelist, nullptr);
        for (int turn = 0; turn < 8; turn++)
            client.command("search");
    });
    stage([] { expect_let_go(); });
    play();
}

// A block of ice fills the pit that a steed stands in; the rider held there with it is let
// go. No species attacks with ice blocks, so the attack's effect is called as play would.
TEST_F(TrapHoldGame, AnIceBlockFillingTheSteedsPitFreesItsRider)
{
    start("Knight", "human", "male", "lawful", seed);
    for (int attempt = 0; attempt < 5; attempt++)
        stage([this] {
            if (u.usteed)
                return;
            clear_around_hero();
            ASSERT_TRUE(pony_to_the_east()) << "a Knight starts with his pony";
            client.command_dir("ride", DIR_E);
        });
    stage([this] {
        ASSERT_NE(u.usteed, nullptr) << "the Knight never got on his pony";
        hold_hero(UTT_PIT, 10);
        u.usteed->mtrapped = 1;
        do_iceblock(u.usteed, 0);
        EXPECT_TRUE(u.usteed->miceblk);
        client.command("search");
    });
    stage([] {
        expect_let_go();
        EXPECT_EQ(level->locations[u.ux][u.uy].typ, ICE);
    });
    play();
}

// The hero, caught in a bear trap set on a lowered drawbridge over floor, digs down: the
// drawbridge goes, and the trap with it. Its debris kills her; her amulet saves her life.
TEST_F(TrapHoldGame, ADrawbridgeDestroyedUnderTheHeroFreesHer)
{
    start("Valkyrie", "human", "female", "neutral", seed);
    auto mark = std::make_shared<size_t>(0);
    stage([this, mark] {
        stand_clear();
        level->locations[u.ux - 1][u.uy].typ = VWALL;
        level->locations[u.ux][u.uy].typ = MOAT;
        ASSERT_TRUE(create_drawbridge(level, u.ux, u.uy, DB_WEST, true));
        rm &span = level->locations[u.ux][u.uy];
        span.flags = (span.flags & ~unsigned(DB_UNDER)) | unsigned(DB_FLOOR);
        hold_hero(UTT_BEAR_TRAP, 10);
        setworn(give(AMULET_OF_LIFE_SAVING), slot_bit(os_amul));
        obj *wand = give(WAN_DIGGING);
        wand->spe = 5;
        *mark = client.calls().size();
        client.command("zap", object_toward(wand->invlet, DIR_DOWN));
    });
    stage([this, mark] {
        ASSERT_THAT(said_since(mark), Contains("The drawbridge disintegrates!"));
        EXPECT_EQ(level->locations[u.ux][u.uy].typ, ROOM);
        expect_let_go();
    });
    play();
}

// Lava that cools under a hero sinking in it holds her no more once the turn is over: a xorn
// passes through the new rock.
TEST_F(TrapHoldGame, LavaCooledUnderAHeroPassingWallsLetsHerGo)
{
    start("Valkyrie", "human", "female", "neutral", seed);
    auto mark = std::make_shared<size_t>(0);
    stage([this, mark] {
        stand_clear();
        u.uintrinsic[FIRE_RES] |= 1;
        ASSERT_TRUE(polymon(PM_XORN, false));
        hold_hero(UTT_LAVA, 10 + 256 * 14);  // the depth is kept in the upper bits
        obj *wand = give(WAN_COLD);
        wand->spe = 5;
        *mark = client.calls().size();
        client.command("zap", object_toward(wand->invlet, DIR_DOWN));
    });
    stage([this, mark] {
        ASSERT_THAT(said_since(mark), Contains("You pass through the now-solid rock."));
        EXPECT_EQ(level->locations[u.ux][u.uy].typ, ROOM);
        EXPECT_EQ(u.utrap, 0u);
    });
    play();
}

}  // namespace
