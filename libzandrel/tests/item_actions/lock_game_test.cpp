// Doors in a real game through the scripted client: a Valkyrie finds a door locked, picks it
// with her credit card over several turns, is interrupted, resumes, and finally kicks it in.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "cmd.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "mkobj.h"
#include "objclass.h"
#include "role.h"
#include "script_client.h"
#include "terrain.h"
#include "terrain_query.h"
#include "worn.h"
#include "zandrel.h"

namespace {

using ::testing::Contains;

// Each test gets a new game file from SetUp, and the game itself runs inside zd_play_game. The
// test therefore reaches the hero and the level only from callbacks the client runs when the game
// asks for a command, and checks afterwards what they recorded.
class DoorGame : public ::testing::Test {
protected:
    void SetUp() override
    {
        zd_lib_init(&script_client::procs(), client.paths());
        game_options opts;
        opts.set_string("name", "Tester")
            .set_enum("role", str2role("Valkyrie"))
            .set_enum("race", str2race("human"))
            .set_enum("gender", 1)
            .set_enum("align", 1)
            .set_string("seed", "LockSeedAAAAAAAA");
        ASSERT_EQ(zd_create_game(file.fd(), opts.get()), ZDCREATE_OK) << trouble_log();
    }
    void TearDown() override { zd_lib_exit(); }

    std::string trouble_log() const
    {
        // If the log can't be opened, the stream yields nothing and the result is an empty string,
        // so this may be called whether or not the game has panicked.
        std::ifstream in(client.folder() + "paniclog");
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Turns a floor square beside the hero into a locked door; the direction towards it.
    static zd_direction make_locked_door_beside_hero(int *dx, int *dy)
    {
        // Tries east, west, north and south in turn and takes the first plain room square with no
        // monster or object on it. The two offsets are written only when a square is found.
        for (int dir : {DIR_E, DIR_W, DIR_N, DIR_S}) {
            schar sx, sy, sz;
            dir_to_delta(zd_direction(dir), &sx, &sy, &sz);
            const int x = u.ux + sx, y = u.uy + sy;
            rm &loc = level->locations[x][y];
            if (loc.typ != ROOM || level->monsters[x][y] || level->objects[x][y])
                continue;
            loc.typ = DOOR;
            loc.flags = D_LOCKED;
            *dx = sx;
            *dy = sy;
            return zd_direction(dir);
        }
        return DIR_NONE;
    }

    script_client client;
    // Built from client, so it has to be declared after it: members are constructed in the order
    // of their declaration.
    game_file file{client};
};

TEST_F(DoorGame, ALockedDoorIsPickedOverSeveralTurnsInterruptedResumedAndKickedIn)
{
    // These locals outlive the callbacks that write to them by reference. Their starting values
    // make the checks at the end fail if a callback never ran.
    zd_direction dir = DIR_NONE;
    int dx = 0, dy = 0;
    int32_t progress_when_interrupted = 0;
    bool still_this_door = false;
    int32_t progress_after_resuming = 0;
    unsigned door_after_kicks = D_LOCKED;
    client.on_command_request([&] {
        dir = make_locked_door_beside_hero(&dx, &dy);
        obj *card = addinv(mksobj(level, CREDIT_CARD, false, false, rng_main));
        card->cursed = 0;
        card->lastused = 1;  // applied once before, so "open" may use it
        u.acurr.a[A_DEX] = u.amax.a[A_DEX] = 3;  // 2 x 3: 6 in 100 per turn
        // The first "open" only finds out that the door is locked; the second, with the lock
        // known, puts the card to it.
        client.command_dir("open", dir).command_dir("open", dir).command("repeat");
        client.command("repeat").command("search");
        client.on_command_request([&] {
            progress_when_interrupted = u.uoccupation_progress[tos_lock];
            // A tracked door has no object of its own, so &zeroobj stands for it and the location
            // says which door is meant.
            still_this_door = u.utracked[tos_lock] == &zeroobj &&
                              u.utracked_location[tl_lock].x == u.ux + dx &&
                              u.utracked_location[tl_lock].y == u.uy + dy;
            client.command_dir("open", dir);
            client.on_command_request([&] {
                progress_after_resuming = u.uoccupation_progress[tos_lock];
                obj *boots = addinv(mksobj(level, KICKING_BOOTS, false, false, rng_main));
                setworn(boots, 1 << os_armf);
                // Locked again whatever the resumed picking has achieved, so that the kick meets a
                // shut door.
                level->locations[u.ux + dx][u.uy + dy].flags = D_LOCKED;
                client.command_dir("kick", dir);
                client.on_command_request([&] {
                    door_after_kicks = level->locations[u.ux + dx][u.uy + dy].flags;
                });
            });
        });
    });
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED) << trouble_log();

    ASSERT_NE(dir, DIR_NONE);
    EXPECT_THAT(client.messages(), Contains("This door is locked."));
    // A 6 % chance may finish early; the seed keeps this game's door locked for a while.
    EXPECT_GE(progress_when_interrupted, 2);
    EXPECT_TRUE(still_this_door);
    EXPECT_THAT(client.messages(), Contains("You resume your attempt at picking the lock."));
    // Resuming carries the old count on; a fresh attempt would have started again from zero.
    EXPECT_GT(progress_after_resuming, progress_when_interrupted);
    EXPECT_TRUE(door_after_kicks == D_BROKEN || door_after_kicks == D_NODOOR);
}

}  // namespace
