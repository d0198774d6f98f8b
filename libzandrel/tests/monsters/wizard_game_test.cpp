// The Wizard in a whole game: woken beside the waiting hero, he goes straight for the Amulet
// lying on the floor and carries it off.

#include <fstream>
#include <iterator>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gamestate.h"
#include "level.h"
#include "makemon.h"
#include "mkobj.h"
#include "mon_goal.h"
#include "objclass.h"
#include "role.h"
#include "script_client.h"
#include "teleport_pos.h"
#include "terrain.h"
#include "zandrel.h"

namespace {

// Plays a whole scripted game against the library and watches it from callbacks that run when the
// game asks for a command. The first callback sets the scene beside the hero, six waits give the
// Wizard time to act, and the second callback looks for the Amulet in his hands. The callbacks
// only record flags, which are checked after play has ended.
std::string trouble_log(const script_client &client)
{
    // A log that was never written cannot be opened, and the result is then an empty string.
    std::ifstream in(client.folder() + "paniclog");
    return {std::istreambuf_iterator<char>(in), {}};
}

// Two free floor squares beside the hero, or false.
bool two_free_neighbours(coord *first, coord *second)
{
    int found = 0;
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++) {
            const int x = u.ux + dx, y = u.uy + dy;
            // The bounds check comes before the map is indexed, since a hero at the edge has
            // neighbours outside it.
            if ((!dx && !dy) || !isok_position(x, y) || level->locations[x][y].typ != ROOM ||
                level->monsters[x][y] || level->objects[x][y])
                continue;
            // The first hit fills first and the second fills second. On false, first may already
            // have been written, so callers must not use either.
            coord &c = found == 0 ? *first : *second;
            c = {xchar(x), xchar(y)};
            if (++found == 2)
                return true;
        }
    return false;
}

TEST(ScriptedWizard, HeTakesTheAmuletLyingBesideTheHero)
{
    script_client client;
    game_file file{client};
    zd_lib_init(&script_client::procs(), client.paths());
    game_options opts =
        tester_options(str2role("Valkyrie"), str2race("human"), 1, 1, "WizardSeedKKKKKK");
    ASSERT_EQ(zd_create_game(file.fd(), opts.get()), ZDCREATE_OK) << trouble_log(client);

    bool placed = false, taken = false;
    client.on_command_request([&] {
        // Enough hit points to outlast six turns of waiting beside the Wizard.
        u.uhp = u.uhpmax = 2000;
        coord wiz_at{}, amulet_at{};
        // Leaving early keeps placed false, so a crowded start shows up as a failed check after
        // the game.
        if (!two_free_neighbours(&wiz_at, &amulet_at))
            return;
        if (!makemon(&mons[PM_WIZARD_OF_ZADUZI], level, wiz_at.x, wiz_at.y, MKMON_NO_WAIT))
            return;
        flags.made_amulet = true;
        mksobj_at(AMULET_OF_ZADUZI, level, amulet_at.x, amulet_at.y, true, false, rng_main);
        placed = true;
    });
    for (int i = 0; i < 6; i++)
        client.command("wait");
    client.on_command_request([&] {
        // Once true, the flag stays true, whatever monsters come later in the list.
        for (const monst *m = level->monlist; m; m = m->nmon)
            taken = taken || (!m->deadmonster && m->iswiz && mon_has_amulet(m));
    });
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED) << trouble_log(client);
    EXPECT_TRUE(placed);
    EXPECT_TRUE(taken);
    bool told = false;
    for (const std::string &m : client.messages())
        told = told || (m.find("picks up") != std::string::npos && m.find("Wizard") != std::string::npos);
    EXPECT_TRUE(told);
    zd_lib_exit();
}

}  // namespace
