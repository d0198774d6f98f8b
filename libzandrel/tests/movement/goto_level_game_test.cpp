// Arriving on levels in whole games: the quest's calling on the level of its portal, a
// special level's greeting, the milestones of the Mines' bottom and the Rogue tribute level,
// Fort Knox's alarm, a level's own name, a genocide reaching another level, the Astral
// Plane's crowd and its Angels, a punished climb, shape-changers settling on a return, and a
// crowded arrival square.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "ball.h"
#include "dungeon.h"
#include "game_stages.h"
#include "gamestate.h"
#include "golevel.h"
#include "history.h"
#include "invent.h"
#include "makemon.h"
#include "map_fixture.h"
#include "mklev.h"
#include "mkobj.h"
#include "mon_cham.h"
#include "mplayer.h"
#include "obj_fall.h"
#include "objchain.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"
#include "read.h"
#include "teleport_pos.h"
#include "trap.h"
#include "wield.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char *seed = "ArriveGameSeedAA";

class ArrivalGame : public game_stages {
protected:
    void SetUp() override { start("Valkyrie", "human", "female", "neutral", seed); }

    // Everything shown since mark, messages and text windows, one line each.
    std::string shown_since(size_t mark) const
    {
        std::string all;
        for (const std::string &text : said_since(mark, true))
            all += text + "\n";
        return all;
    }

    // Goes to the level at once and returns the mark before the arrival.
    size_t arrive(d_level dest)
    {
        const size_t mark = client.calls().size();
        goto_level(&dest, false, false, false);
        return mark;
    }

    static d_level quest_entrance() { return dungeon_branch("The Quest")->end1; }
    static d_level first_level() { return {0, 1}; }
};

// Where a monster of a new level stood once the hero had arrived.
struct newcomer {
    const permonst *data;
    xchar x, y;
    bool operator==(const newcomer &) const = default;
};

void PrintTo(const newcomer &n, std::ostream *os)
{
    *os << n.data->mname << " at " << int(n.x) << "," << int(n.y);
}

// Plays a fresh game that goes down to a new level at once, by the stairs or by falling, and
// returns the monsters that level was made and peopled with.
std::vector<newcomer> newcomers_of_a_new_level(bool by_stairs)
{
    script_client client;
    game_file file{client};
    zd_lib_init(&script_client::procs(), client.paths());
    game_options opts = tester_options(str2role("Valkyrie"), str2race("human"),
                                       str2gend("female"), str2align("neutral"), seed);
    EXPECT_EQ(zd_create_game(file.fd(), opts.get()), ZDCREATE_OK);
    std::vector<newcomer> seen;
    client.on_command_request([&seen, by_stairs] {
        const uint32_t first_new = flags.ident;
        d_level dest{0, 3};
        goto_level(&dest, by_stairs, !by_stairs, false);
        for (const monst *mon = level->monlist; mon; mon = mon->nmon)
            if (mon->m_id >= first_new)
                seen.push_back({mon->data, mon->mx, mon->my});
    });
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    zd_lib_exit();
    return seen;
}

// A new level is peopled before the hero's landing square is chosen, so the way down, which
// chooses it, cannot change who lives there.
TEST(NewLevelPopulation, TheWayDownDoesNotChangeWhoLivesThere)
{
    const std::vector<newcomer> by_stairs = newcomers_of_a_new_level(true);
    EXPECT_FALSE(by_stairs.empty());
    EXPECT_EQ(newcomers_of_a_new_level(false), by_stairs);
}

TEST_F(ArrivalGame, TheQuestLeaderCallsOnceThenCallsAgain)
{
    stage([this] {
        const std::string first = shown_since(arrive(quest_entrance()));
        EXPECT_THAT(first, HasSubstr("A sudden chill runs down your back"));
        EXPECT_TRUE(u.uevent.qcalled);
        arrive(first_level());
        const std::string again = shown_since(arrive(quest_entrance()));
        EXPECT_THAT(again, HasSubstr("Once again you hear the voice of"));
        EXPECT_THAT(again, Not(HasSubstr("A sudden chill")));
    });
    play();
}

// A special level first made for something that falls there greets the hero when she first
// arrives, and only then.
TEST_F(ArrivalGame, ALevelMadeBeforeTheHeroComesGreetsHerOnHerFirstArrival)
{
    stage([this] {
        const d_level oracle = find_level("oracle")->dlevel;
        const size_t before = client.calls().size();
        mklev(&oracle);
        constexpr const char *greeting = "You smell incense";
        EXPECT_THAT(shown_since(before), Not(HasSubstr(greeting))) << "the hero is not there";
        EXPECT_THAT(shown_since(arrive(oracle)), HasSubstr(greeting));
        arrive(first_level());
        EXPECT_THAT(shown_since(arrive(oracle)), Not(HasSubstr(greeting)));
    });
    play();
}

TEST_F(ArrivalGame, MilestoneLevelsAreRecordedOnce)
{
    stage([this] {
        const dgn_topology &top = gamestate.topology;
        const d_level mines_bottom{top.d_mines_dnum,
                                   xchar(gamestate.dungeons[top.d_mines_dnum].num_dunlevs)};
        arrive(mines_bottom);
        EXPECT_NE(historysearch("reached the bottom of the Mines.", true), 0);
        const std::string rogue = shown_since(arrive(top.d_rogue_level));
        EXPECT_THAT(rogue, HasSubstr("You enter what seems to be an older, more primitive world."));
        arrive(first_level());
        const std::string back = shown_since(arrive(top.d_rogue_level));
        EXPECT_THAT(back, Not(HasSubstr("older, more primitive"))) << "only a new level greets";
        int entries = 0;
        for (uint32_t i = 0; i < histcount; i++)
            entries += std::string(histevents[i].what).find("Rogue tribute") != std::string::npos;
        EXPECT_EQ(entries, 1);
    });
    play();
}

// The Mines' bottom is where the floor holds, not merely the last level of the branch.
TEST_F(ArrivalGame, TheMinesBottomIsTheLevelThatCannotBeDugDown)
{
    stage([this] {
        const d_level upper_mines{gamestate.topology.d_mines_dnum, 2};
        arrive(upper_mines);
        EXPECT_EQ(historysearch("reached the bottom of the Mines.", true), 0);
        arrive(first_level());
        levels[ledger_no(&upper_mines)]->flags.hardfloor = 1;
        arrive(upper_mines);
        EXPECT_NE(historysearch("reached the bottom of the Mines.", true), 0);
    });
    play();
}

// Of the endgame's planes only the first and the Astral Plane reach the live log.
TEST_F(ArrivalGame, OnlyEarthAndTheAstralPlaneAreLiveLogged)
{
    stage([this] {
        addinv(mksobj(level, AMULET_OF_ZADUZI, false, false, rng_main));
        const dgn_topology &top = gamestate.topology;
        for (const d_level &plane : {top.d_earth_level, top.d_air_level, top.d_fire_level,
                                     top.d_water_level, top.d_astral_level})
            arrive(plane);
        std::ifstream in(client.folder() + "/livelog");
        std::vector<std::string> reached;
        for (std::string line; std::getline(in, line);)
            if (const size_t at = line.find("historic_event=reached "); at != std::string::npos)
                reached.push_back(line.substr(at, line.find('\t', at) - at));
        EXPECT_THAT(reached, ElementsAre("historic_event=reached the Plane of Earth.",
                                         "historic_event=reached the Astral Plane."));
    });
    play();
}

// A special level speaks to the hero who arrives, not to an object falling onto it unseen.
TEST_F(ArrivalGame, OnlyTheHerosArrivalHearsASpecialLevelsGreeting)
{
    stage([this] {
        const d_level knox = gamestate.topology.d_knox_level;
        ASSERT_EQ(levels[ledger_no(&knox)], nullptr);
        const size_t mark = client.calls().size();
        deliver_object(mksobj(level, ROCK, false, false, rng_main), knox.dnum, knox.dlevel,
                       gate_hole);
        ASSERT_NE(levels[ledger_no(&knox)], nullptr);
        EXPECT_THAT(shown_since(mark), Not(HasSubstr("Torches flicker")));
        const std::string arrived = shown_since(arrive(gamestate.topology.d_oracle_level));
        EXPECT_THAT(arrived, HasSubstr("You smell incense"));
    });
    play();
}

TEST_F(ArrivalGame, FortKnoxSoundsItsAlarmAndWakesTheLevel)
{
    stage([this] {
        const std::string shown = shown_since(arrive(gamestate.topology.d_knox_level));
        EXPECT_THAT(shown, HasSubstr("You penetrated a high security area!"));
        EXPECT_THAT(shown, HasSubstr("An alarm sounds!"));
        for (const monst *mon = level->monlist; mon; mon = mon->nmon)
            EXPECT_FALSE(mon->mhp > 0 && mon->msleeping) << mon->data->mname;
    });
    play();
}

TEST_F(ArrivalGame, ANamedLevelTellsItsNameAndAGenocideReachesIt)
{
    stage([this] {
        std::snprintf(level->levname, sizeof level->levname, "%s", "home sweet home");
        // A jackal left behind on the named level, then genocided while the hero is away.
        makemon(&mons[PM_JACKAL], level, map_cols, map_rows, 0);
        arrive({0, 2});
        mvitals[PM_JACKAL].mvflags |= MV_GENOCIDED;
        const std::string shown = shown_since(arrive(first_level()));
        EXPECT_THAT(shown, HasSubstr("You named this level: home sweet home."));
        for (const monst *mon = level->monlist; mon; mon = mon->nmon)
            EXPECT_FALSE(mon->mhp > 0 && mon->data == &mons[PM_JACKAL]);
    });
    play();
}

TEST_F(ArrivalGame, APunishedHeroClimbsWithGreatEffort)
{
    stage([this] {
        arrive({0, 2});
        punish(nullptr);
        u_on_newpos(level->upstair.sx, level->upstair.sy);
        const size_t mark = client.calls().size();
        client.command_dir("move", DIR_UP);
        client.on_command_request([this, mark] {
            EXPECT_EQ(u.uz.dlevel, 1);
            EXPECT_THAT(shown_since(mark), HasSubstr("With great effort you climb the stairs."));
        });
    });
    play();
}

TEST_F(ArrivalGame, InDecemberOneLevelSmellsOfChocolate)
{
    stage([this] {
        flags.turntime = microseconds(1543968000) * 1000000;  // 2018-12-05, game clock
        std::string shown;
        for (xchar dlevel = 2; dlevel <= 6; dlevel++)
            shown += shown_since(arrive({0, dlevel}));
        size_t smells = 0;
        for (size_t at = shown.find("You smell chocolate!"); at != std::string::npos;
             at = shown.find("You smell chocolate!", at + 1))
            smells++;
        EXPECT_EQ(smells, 1u) << "the calendar's portal opens on one level only";
    });
    play();
}

TEST_F(ArrivalGame, LeavingAPitWithABoulderInItFillsThePit)
{
    stage([this] {
        const xchar x = u.ux, y = u.uy;
        struct level *first = level;
        maketrap(level, x, y, PIT, rng_main);
        mksobj_at(BOULDER, level, x, y, false, false, rng_main);
        u.utrap = 3;
        u.utraptype = UTT_PIT;
        arrive({0, 2});
        EXPECT_EQ(u.utrap, 0u);
        EXPECT_EQ(t_at(first, x, y), nullptr) << "the boulder filled the pit";
        EXPECT_EQ(sobj_at(BOULDER, first, x, y), nullptr);
    });
    play();
}

TEST_F(ArrivalGame, FallingDownStairsWithACockatriceCorpseInHandIsDeadly)
{
    stage([this] {
        obj *corpse = mksobj(level, CORPSE, false, false, rng_main);
        corpse->corpsenm = PM_COCKATRICE;
        setuwep(addinv(corpse));
        for (int i = 0; i < 4; i++)  // heavy enough to fall
            addinv(mksobj(level, HEAVY_IRON_BALL, false, false, rng_main));
        u_on_newpos(level->dnstair.sx, level->dnstair.sy);
        client.command_dir("move", DIR_DOWN);
    });
    stage([] { ADD_FAILURE() << "the hero lived"; });
    start_stages();
    zd_play_game(file.fd(), FM_PLAY);
    const std::vector<std::string> said = client.messages();
    EXPECT_THAT(said, Contains(HasSubstr("You fall down the stairs.")));
    EXPECT_THAT(said, Contains("Falling, you touch the cockatrice corpse."));
}

TEST_F(ArrivalGame, TheAstralPlaneGathersItsCrowdAndAnAngelAnswersTheWorthy)
{
    stage([this] {
        addinv(mksobj(level, AMULET_OF_ZADUZI, false, false, rng_main));
        u.ualign.record = 20;
        arrive(gamestate.topology.d_earth_level);
        const std::string shown = shown_since(arrive(gamestate.topology.d_astral_level));
        EXPECT_THAT(shown, HasSubstr("A voice whispers: \"Thou hast been worthy of me!\""));
        EXPECT_THAT(shown, HasSubstr("An angel appears near you."));
        int champions = 0;
        const monst *angel = nullptr;
        for (const monst *mon = level->monlist; mon; mon = mon->nmon) {
            champions += is_mplayer(mon->data) && mon->mhp > 0;
            if (mon->data == &mons[PM_ANGEL] && mon->mtame)
                angel = mon;
        }
        EXPECT_GE(champions, 3);
        ASSERT_NE(angel, nullptr);
        EXPECT_GE(angel->m_lev, 15);
        EXPECT_GE(angel->mhpmax, 15 + 31);
        EXPECT_EQ(square_unlike_redraw(), "");  // drawn tame, not as the stranger it was made

        // Every arrival gathers a crowd and calls on the god, not only the first.
        arrive(gamestate.topology.d_earth_level);
        const uint32_t first_new = flags.ident;
        const std::string again = shown_since(arrive(gamestate.topology.d_astral_level));
        EXPECT_THAT(again, HasSubstr("Thou hast been worthy of me!"));
        int newcomers = 0;
        for (const monst *mon = level->monlist; mon; mon = mon->nmon)
            newcomers += is_mplayer(mon->data) && mon->m_id >= first_new;
        EXPECT_GE(newcomers, 3);
    });
    play();
}

// A hero who brings conflict, or storms, to the Astral Plane gets hostile Angels in place of a
// guardian, however worthy.
TEST_F(ArrivalGame, TheAstralPlaneAnswersConflictWithHostileAngels)
{
    struct astral_case {
        int prop;
        const char *desire;
    };
    const astral_case cases[] = {{CONFLICT, "conflict"}, {STORMPRONE, "stormy relationships"}};
    stage([this, &cases] {
        addinv(mksobj(level, AMULET_OF_ZADUZI, false, false, rng_main));
        u.ualign.record = 20;
        arrive(gamestate.topology.d_earth_level);
        for (const astral_case &c : cases) {
            SCOPED_TRACE(c.desire);
            u.uintrinsic[c.prop] = 10;
            const uint32_t first_new = flags.ident;
            const std::string shown = shown_since(arrive(gamestate.topology.d_astral_level));
            u.uintrinsic[c.prop] = 0;
            EXPECT_THAT(shown, HasSubstr(std::string("A voice booms: \"Thy desire for ") +
                                         c.desire + " shall be fulfilled!\""));
            EXPECT_THAT(shown, Not(HasSubstr("Thou hast been worthy of me!")));
            int summoned = 0;
            for (const monst *mon = level->monlist; mon; mon = mon->nmon) {
                if (mon->mhp <= 0 || mon->data != &mons[PM_ANGEL])
                    continue;
                EXPECT_FALSE(mon->mtame) << "no guardian answers";
                if (mon->m_id >= first_new && std::abs(mon->mx - u.ux) <= 4 &&
                    std::abs(mon->my - u.uy) <= 4) {
                    EXPECT_FALSE(mon->mpeaceful);
                    summoned++;
                }
            }
            EXPECT_GE(summoned, 1);
            EXPECT_LE(summoned, 4);
            arrive(gamestate.topology.d_earth_level);
        }
    });
    play();
}

// A level's shape-changers follow the hero's protection when the hero comes back: held in
// their own form under it, able to change again once it is gone.
TEST_F(ArrivalGame, ComingBackSettlesTheLevelsShapeChangers)
{
    stage([this] {
        monst *chameleon = makemon(&mons[PM_CHAMELEON], level, map_cols, map_rows, 0);
        ASSERT_NE(chameleon, nullptr);
        newcham(chameleon, &mons[PM_JACKAL], false, false);
        ASSERT_EQ(chameleon->cham, unsigned(cham_chameleon));

        arrive({0, 2});
        u.uintrinsic[PROT_FROM_SHAPE_CHANGERS] = 10;
        arrive(first_level());
        EXPECT_EQ(chameleon->data, &mons[PM_CHAMELEON]) << "back in its own form";
        EXPECT_EQ(chameleon->cham, unsigned(cham_none));

        arrive({0, 2});
        u.uintrinsic[PROT_FROM_SHAPE_CHANGERS] = 0;
        arrive(first_level());
        EXPECT_EQ(chameleon->cham, unsigned(cham_chameleon)) << "free to change again";
    });
    play();
}

// On a level with no free square, whoever stands where the hero arrives leaves the level for
// a while instead of sharing the square.
TEST_F(ArrivalGame, ACrowdedArrivalSquareSendsItsMonsterAway)
{
    stage([this] {
        const d_level second{0, 2};
        arrive(second);
        arrive(first_level());
        struct level *crowded = levels[ledger_no(&second)];
        ASSERT_NE(crowded, nullptr);
        for (int x = 1; x < map_cols; x++)
            for (int y = 0; y < map_rows; y++)
                if (goodpos(crowded, x, y, nullptr, GP_IGNORE_WATER | GP_IGNORE_BOULDERS))
                    makemon(&mons[PM_JACKAL], crowded, x, y, 0);
        ASSERT_NE(crowded->monsters[crowded->upstair.sx][crowded->upstair.sy], nullptr);

        d_level down = second;
        goto_level(&down, true, false, false);
        ASSERT_EQ(u.ux, crowded->upstair.sx);
        EXPECT_EQ(level->monsters[u.ux][u.uy], nullptr);
        bool sent_away = false;
        for (const monst *mon = migrating_mons; mon; mon = mon->nmon)
            sent_away |= mon->data == &mons[PM_JACKAL];
        EXPECT_TRUE(sent_away);
    });
    play();
}

}  // namespace
