// The remains of a creature in a game: the quest leader's corpse keeps her species, and the
// copy of her it holds names a species the save can write and read back.

#include <gtest/gtest.h>

#include "beside_hero.h"
#include "gamestate.h"
#include "level.h"
#include "makemon.h"
#include "mon_death.h"
#include "monst_types.h"
#include "objchain.h"
#include "objclass.h"
#include "permonst.h"
#include "role.h"
#include "script_client.h"
#include "zandrel.h"

namespace {

TEST(ScriptedRemains, TheLeadersCorpseAndItsCopyOfHerNameHerSpecies)
{
    script_client client;
    game_file file{client};
    zd_lib_init(&script_client::procs(), client.paths());
    game_options opts =
        tester_options(str2role("Valkyrie"), str2race("human"), 1, 1, "RemainsSeedVVVVV");
    ASSERT_EQ(zd_create_game(file.fd(), opts.get()), ZDCREATE_OK);
    int corpse_species = NON_PM, kept_species = NON_PM;
    client.on_command_request([&] {
        int x = 0, y = 0;
        ASSERT_TRUE(free_floor_beside_hero(x, y));
        // The game's own record of its leader, as she is made on the quest's home level.
        monst *norn = makemon(&mons[PM_NORN], level, x, y, MKMON_EMPTY_HANDED);
        ASSERT_NE(norn, nullptr);
        ASSERT_NE(norn->data, &mons[PM_NORN]);
        obj *corpse = make_corpse(norn);
        mongone(norn);
        ASSERT_NE(corpse, nullptr);
        corpse_species = corpse->corpsenm;
        if (const monst *kept = get_mtraits(corpse, false))
            kept_species = kept->orig_mnum;
    });
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    zd_lib_exit();
    EXPECT_EQ(corpse_species, PM_NORN);
    EXPECT_EQ(kept_species, PM_NORN);
}

}  // namespace
