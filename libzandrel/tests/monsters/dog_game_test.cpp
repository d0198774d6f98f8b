// The starting pet in a real game through the scripted client: a Knight begins with a
// saddled pony beside him, and a hero who wants no pet gets none.

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "gamestate.h"
#include "mathutil.h"
#include "objclass.h"
#include "permonst.h"
#include "script_client.h"
#include "zandrel.h"

namespace {

// Starts a real game through the scripted client and checks which pet stands beside the hero at
// the first command prompt. The game is created in a file and then played; the prompt callback
// copies the pet's details into a pet_seen while the level is live, and the checks run on that
// copy after play has returned. The -1 defaults keep a missing pet from passing for species 0 or
// distance 0.
struct pet_seen {
    bool found = false;
    int species = -1;
    int distance = -1;
    int tameness = 0;
    bool saddled = false;
};

pet_seen first_pet()
{
    pet_seen seen;
    for (const monst *m = level->monlist; m; m = m->nmon) {
        if (!m->mtame)
            continue;
        seen.found = true;
        seen.species = int(m->data - mons);
        seen.distance = dist2(m->mx, m->my, u.ux, u.uy);
        seen.tameness = m->mtame;
        // Only the head of the pack is looked at, so the saddle must be its first item, and it
        // must be worn, not merely carried.
        seen.saddled = m->minvent && m->minvent->otyp == SADDLE && m->minvent->owornmask;
    }
    return seen;
}

class PetGame : public ::testing::Test {
protected:
    void SetUp() override { zd_lib_init(&script_client::procs(), client.paths()); }
    void TearDown() override { zd_lib_exit(); }

    std::string trouble_log() const
    {
        std::ifstream in(client.folder() + "paniclog");
        return {std::istreambuf_iterator<char>(in), {}};
    }

    game_options knight()
    {
        game_options opts = tester_options(4, 0, 0, 0, "PetGameSeed00000");
        return opts;
    }

    pet_seen play_to_first_command(game_options &opts)
    {
        EXPECT_EQ(zd_create_game(file.fd(), opts.get()), ZDCREATE_OK) << trouble_log();
        pet_seen seen;
        // Must be registered before zd_play_game, which runs it; seen is captured by reference and
        // so is filled in by the time play returns.
        client.on_command_request([&] { seen = first_pet(); });
        EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED) << trouble_log();
        return seen;
    }

    script_client client;
    game_file file{client};
};

TEST_F(PetGame, AKnightStartsWithASaddledPonyBesideHim)
{
    game_options opts = knight();
    const pet_seen pony = play_to_first_command(opts);
    ASSERT_TRUE(pony.found);
    EXPECT_EQ(pony.species, PM_PONY);
    // The distance is squared: a diagonal neighbour gives 1 + 1 = 2, while two squares in a
    // straight line already give 4.
    EXPECT_LE(pony.distance, 2) << "next to the hero";
    EXPECT_EQ(pony.tameness, 10);
    EXPECT_TRUE(pony.saddled);
}

TEST_F(PetGame, NoPetWhenNoneIsWanted)
{
    game_options opts = knight();
    opts.set_enum("pettype", 'n');
    const pet_seen none = play_to_first_command(opts);
    EXPECT_FALSE(none.found);
}

}  // namespace
