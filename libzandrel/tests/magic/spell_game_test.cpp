// Casting in a real game through the scripted client: a Wizard casts the force bolt of her
// starting kit at herself, and her cloak of magic resistance turns it aside.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gamestate.h"
#include "objclass.h"
#include "role.h"
#include "script_client.h"
#include "spell.h"
#include "zandrel.h"

namespace {

using ::testing::Contains;

TEST(SpellGame, WizardCastsForceBoltAtHerself)
{
    script_client client;
    zd_lib_init(&script_client::procs(), client.paths());
    game_options opts = tester_options(str2role("Wizard"), str2race("human"), str2gend("female"),
                                       str2align("neutral"), "KKKKKKKKKKKKKKKK");
    game_file file(client);
    ASSERT_EQ(zd_create_game(file.fd(), opts.get()), ZDCREATE_OK);
    int energy_before = -1, energy_after = -1, slot = -1;
    char own_letter = 0;
    client.on_command_request([&] {
        energy_before = u.uen;
        own_letter = char(objects[SPE_FORCE_BOLT].oc_oc1);
        for (int i = 0; i < max_spells; i++)
            if (spl_book[i].sp_id == SPE_FORCE_BOLT)
                slot = i;
    });
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    ASSERT_GE(slot, 0) << "the kit's force bolt is known";
    EXPECT_EQ(spell_letter(slot), own_letter);

    client.forget_calls();
    zd_cmd_arg arg{};
    arg.argtype = ARG_SPELL | ARG_DIR;
    arg.spelllet = spell_letter(slot);
    arg.dir = DIR_SELF;
    client.command("cast", arg);
    client.on_command_request([&] { energy_after = u.uen; });
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    EXPECT_THAT(client.messages(), Contains("Boing!"));
    EXPECT_EQ(energy_after, energy_before - 5);
    zd_lib_exit();
}

}  // namespace
