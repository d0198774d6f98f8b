// Vault guards in whole games driven through the exported calls: the hero goes down to the first
// level of a seeded dungeon that holds a vault, takes the vault teleporter's way in and waits;
// the guard comes, asks the hero's name, and either leaves at the owner's name or leads the
// hero out through its fake corridor, which closes behind them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "dungeon.h"
#include "flag.h"
#include "gamestate.h"
#include "golevel.h"
#include "invent.h"
#include "level.h"
#include "mkroom.h"
#include "mon_death.h"
#include "move.h"
#include "objchain.h"
#include "role.h"
#include "script_client.h"
#include "steal.h"
#include "teleport.h"
#include "terrain.h"
#include "trap.h"
#include "vault.h"
#include "you.h"
#include "zandrel.h"

namespace {

using ::testing::Contains;

constexpr const char *seed = "KKKKKKKKKKKKKKKK";

// Goes down the main dungeon until a level holds a vault; false when none does.
bool go_to_a_vault_level()
{
    for (xchar dl = 1; dl <= 12; dl++) {
        if (dl > 1) {
            d_level next{u.uz.dnum, dl};
            goto_level(&next, false, false, false);
        }
        if (search_special(level, RTYPE_VAULT))
            return true;
    }
    return false;
}

zd_direction direction_to(int dx, int dy)
{
    constexpr zd_direction dirs[3][3] = {{DIR_NW, DIR_W, DIR_SW},
                                         {DIR_N, DIR_NONE, DIR_S},
                                         {DIR_NE, DIR_E, DIR_SE}};
    return dirs[std::clamp(dx, -1, 1) + 1][std::clamp(dy, -1, 1) + 1];
}

bool hero_in_vault() { return vault_occupied(u.urooms) != 0; }

int entry_of_hero(const egd &e)
{
    for (int i = e.fcbeg; i < e.fcend; i++)
        if (e.fakecorr[i].fx == u.ux && e.fakecorr[i].fy == u.uy)
            return i;
    return -1;
}

// A free open square beside the hero that is neither in the vault nor in the guard's corridor.
bool way_on(const egd &e, int *x, int *y)
{
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++) {
            const int nx = u.ux + dx, ny = u.uy + dy;
            if ((!dx && !dy) || !isok_position(nx, ny) ||
                level->locations[nx][ny].typ <= IRONBARS ||
                *in_rooms(level, xchar(nx), xchar(ny), RTYPE_VAULT))
                continue;
            bool in_corridor = false;
            for (int i = e.fcbeg; i < e.fcend; i++)
                in_corridor |= e.fakecorr[i].fx == nx && e.fakecorr[i].fy == ny;
            if (!in_corridor) {
                *x = nx;
                *y = ny;
                return true;
            }
        }
    return false;
}

class VaultGame : public ::testing::Test {
protected:
    void start()
    {
        zd_lib_init(&script_client::procs(), client.paths());
        game_options opts = tester_options(str2role("Valkyrie"), str2race("human"),
                                           str2gend("female"), str2align("neutral"), seed);
        ASSERT_EQ(zd_create_game(file.fd(), opts.get()), ZDCREATE_OK);
    }

    void TearDown() override { zd_lib_exit(); }

    // The first command request takes the hero into a vault with no gold; the hero then
    // searches until the guard has come and been answered, and `then` runs on the next request.
    void enter_vault_and_wait(const std::string &answer, std::function<void()> then)
    {
        then_ = std::move(then);
        client.on_command_request([this] {
            found_vault = go_to_a_vault_level();
            if (!found_vault)
                return;
            // The hero leaves the vault's gold where it lies.
            flags.pickup = false;
            u.uhp = u.uhpmax = 500;
            vault_tele();
            while (obj *gold = findgold(invent))
                useupall(gold);
            in_vault_at_start = hero_in_vault();
            wait_for_guard();
        });
        client.line(answer);
    }

    void wait_for_guard()
    {
        if (findgd() || !client.calls_to(slot::getlin).empty() || waited >= 100) {
            then_();
            return;
        }
        waited++;
        stay_before_guard = u.uinvault;
        client.command("search");
        client.on_command_request([this] { wait_for_guard(); });
    }

    script_client client;
    game_file file{client};
    bool found_vault = false, in_vault_at_start = false;
    int waited = 0;             // searches before the guard came
    int stay_before_guard = 0;  // the turns in the vault the last time the guard had not come

private:
    std::function<void()> then_;
};

TEST_F(VaultGame, TheOwnersNameSendsTheGuardAway)
{
    start();
    bool guard_left = false;
    enter_vault_and_wait("croesus", [&] { guard_left = findgd() == nullptr; });
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    ASSERT_TRUE(found_vault);
    ASSERT_TRUE(in_vault_at_start);
    EXPECT_THAT(client.texts_of(slot::getlin), Contains("\"Hello stranger, who are you?\" -"));
    EXPECT_THAT(client.messages(),
                Contains("\"Oh, yes, of course.  Sorry to have disturbed you.\""));
    EXPECT_EQ(stay_before_guard, 29) << "the guard comes on the thirtieth turn";
    EXPECT_TRUE(guard_left);
}

TEST_F(VaultGame, TheHeroFollowsTheGuardOutAndTheCorridorCloses)
{
    start();
    std::vector<fakecorridor> dug;  // every square the guard changed, as it was before
    bool came = false, out = false;
    int turns = 0;
    std::vector<schar> now;  // what those squares are once the guard has gone
    std::function<void()> follow = [&] {
        monst *guard = findgd();
        if (!guard) {
            out = came && !hero_in_vault();
            for (const fakecorridor &f : dug)
                now.push_back(level->locations[f.fx][f.fy].typ);
            return;
        }
        came = true;
        const egd &e = *EGD(guard);
        for (int i = int(dug.size()); i < e.fcend; i++)
            dug.push_back(e.fakecorr[i]);
        if (++turns > 80)
            return;
        int tx = guard->mx, ty = guard->my;
        const int at = entry_of_hero(e);
        if (guard->mx == guard_park_x) {
            // The guard has gone: on along the corridor and out of it.
            if (at >= 0 && at + 1 < e.fcend) {
                tx = e.fakecorr[at + 1].fx;
                ty = e.fakecorr[at + 1].fy;
            } else if (!way_on(e, &tx, &ty)) {
                tx = u.ux;
                ty = u.uy;
            }
        } else if (at >= 0 || (hero_in_vault() && e.fcend > 1)) {
            // The next square of the corridor, unless the guard stands on it.
            const fakecorridor &next = e.fakecorr[at + 1];
            if (next.fx != guard->mx || next.fy != guard->my) {
                tx = next.fx;
                ty = next.fy;
            }
        }
        const int dx = tx - u.ux, dy = ty - u.uy;
        const bool beside_guard =
            std::abs(guard->mx - u.ux) <= 1 && std::abs(guard->my - u.uy) <= 1;
        if ((!dx && !dy) || (tx == guard->mx && ty == guard->my && beside_guard))
            client.command("search");
        else
            client.command_dir("move", direction_to(dx, dy));
        client.on_command_request(follow);
    };
    enter_vault_and_wait("Tester", follow);
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    ASSERT_TRUE(found_vault);
    ASSERT_TRUE(came);
    EXPECT_TRUE(out) << "after " << turns << " turns";
    EXPECT_THAT(client.messages(), Contains("\"Please follow me.\""));
    ASSERT_GE(dug.size(), 2u);
    ASSERT_EQ(now.size(), dug.size());
    for (size_t i = 0; i < dug.size(); i++)
        EXPECT_EQ(now[i], dug[i].ftyp) << "square " << int(dug[i].fx) << "," << int(dug[i].fy);
}

// The guard dies while the hero lies in a pit dug in its corridor: the corridor closes on
// her at its guard's next turn, and the pit goes with the floor.
TEST_F(VaultGame, ACorridorClosingOnAHeroInItsPitLetsHerGo)
{
    start();
    int waits = 0;
    // A free square of the guard's corridor takes the hero into a pit; the guard then dies.
    std::function<void()> into_pit = [&] {
        monst *guard = findgd();
        if (!guard || waits++ > 30)
            return;
        const egd &e = *EGD(guard);
        for (int i = e.fcbeg; i < e.fcend && !u.utrap; i++) {
            const fakecorridor &f = e.fakecorr[i];
            if (level->monsters[f.fx][f.fy] || level->locations[f.fx][f.fy].typ <= IRONBARS)
                continue;
            u_on_newpos(f.fx, f.fy);
            maketrap(level, u.ux, u.uy, PIT, rng_main);
            u.utrap = 10;
            u.utraptype = UTT_PIT;
        }
        if (!u.utrap) {
            client.command("search");  // the guard digs on
            client.on_command_request(into_pit);
            return;
        }
        mondead(guard);
        for (int turn = 0; turn < 3; turn++)
            client.command("search");
        client.on_command_request([] {
            EXPECT_EQ(u.utrap, 0u);
            EXPECT_EQ(t_at(level, u.ux, u.uy), nullptr);
        });
    };
    enter_vault_and_wait("Tester", into_pit);
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    ASSERT_TRUE(found_vault);
    EXPECT_THAT(client.messages(), Contains("You are encased in rock."));
}
}  // namespace
