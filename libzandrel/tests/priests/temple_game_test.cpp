// A temple in a real game through the scripted client: the Knight's first room is made a temple
// of his own god as level creation makes one, he chats with its priest and donates, and the
// priest then keeps to its altar while the game runs on.

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "encumbrance.h"
#include "gamestate.h"
#include "god_names.h"
#include "invent.h"
#include "level.h"
#include "mkobj.h"
#include "objclass.h"
#include "permonst.h"
#include "priest.h"
#include "script_client.h"
#include "terrain.h"
#include "zandrel.h"

namespace {

using ::testing::Contains;

constexpr int knight = 4;
constexpr unsigned shrine_bit = 8;
// The eight compass directions in zd_direction order, from DIR_W.
constexpr int compass[8][2] = {{-1, 0}, {-1, -1}, {0, -1}, {1, -1},
                               {1, 0},  {1, 1},   {0, 1},  {-1, 1}};

class TempleGame : public ::testing::Test {
protected:
    void SetUp() override { zd_lib_init(&script_client::procs(), client.paths()); }
    void TearDown() override { zd_lib_exit(); }

    std::string trouble_log() const
    {
        std::ifstream in(client.folder() + "paniclog");
        return {std::istreambuf_iterator<char>(in), {}};
    }

    static bool bare_floor(const mkroom &r, int x, int y)
    {
        return x >= r.lx && x <= r.hx && y >= r.ly && y <= r.hy &&
               level->locations[x][y].typ == ROOM && !level->monsters[x][y] &&
               !level->objects[x][y] && (x != u.ux || y != u.uy);
    }

    // Turns the hero's room into a temple whose priest stands next to the hero; the direction
    // from the hero to the priest.
    zd_direction make_temple_beside_hero()
    {
        const int roomno = level->locations[u.ux][u.uy].roomno;
        EXPECT_GE(roomno, 3);
        mkroom &r = level->rooms[roomno - 3];
        for (int d = 0; d < 8; d++) {
            const int px = u.ux + compass[d][0], py = u.uy + compass[d][1];
            // The priest takes the square east of its altar first.
            const int ax = px - 1, ay = py;
            if (!bare_floor(r, px, py) || !bare_floor(r, ax, ay))
                continue;
            r.rtype = RTYPE_TEMPLE;
            rm &altar = level->locations[ax][ay];
            altar.typ = ALTAR;
            altar.flags = altar_mask(u.ualign.type);
            in_mklev = true;
            priestini(level, &r, ax, ay, false);
            in_mklev = false;
            altar.flags = altar.flags | shrine_bit;
            altar_x = ax;
            altar_y = ay;
            temple = &r;
            return zd_direction(d);
        }
        ADD_FAILURE() << "no room for a temple beside the hero";
        return DIR_SELF;
    }

    static void give_gold(int32_t amount)
    {
        obj *gold = mksobj(level, GOLD_PIECE, false, false, rng_main);
        gold->quan = amount;
        addinv(gold);
    }

    script_client client;
    game_file file{client};
    const mkroom *temple = nullptr;
    int altar_x = 0, altar_y = 0;
};

TEST_F(TempleGame, TheKnightDonatesToHisGodsPriestWhoKeepsToTheAltar)
{
    game_options opts = tester_options(knight, 0, 0, 0, "TempleGameSeed00");
    ASSERT_EQ(zd_create_game(file.fd(), opts.get()), ZDCREATE_OK) << trouble_log();
    monst *priest = nullptr;
    int32_t gold_left = -1;
    bool kept_to_altar = true;
    int turns_watched = 0;
    std::function<void()> watch = [&] {
        priest = findpriest(char(temple - level->rooms + 3));
        if (!priest || std::max(std::abs(priest->mx - altar_x), std::abs(priest->my - altar_y)) > 2)
            kept_to_altar = false;
        if (++turns_watched < 20)
            client.command("search").on_command_request(watch);
    };
    client.on_command_request([&] {
        u.ulevel = 1;
        const zd_direction toward_priest = make_temple_beside_hero();
        give_gold(250);
        client.forget_calls();
        client.line("250").command_dir("chat", toward_priest).on_command_request([&] {
            gold_left = money_cnt(invent);
            client.command("search").on_command_request(watch);
        });
    });
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED) << trouble_log();
    EXPECT_THAT(client.messages(),
                Contains("\"Thou art indeed a pious individual.\""));
    EXPECT_THAT(client.messages(), Contains("\"I bestow upon thee a blessing.\""));
    EXPECT_EQ(gold_left, 0);
    EXPECT_EQ(turns_watched, 20);
    EXPECT_TRUE(kept_to_altar);
    EXPECT_TRUE(trouble_log().empty()) << trouble_log();
}

}  // namespace
