// Changing equipment in a real game through the scripted client: a Knight takes off every
// piece from the "equip" menu, the plan is interrupted by leaving the game, and the loaded
// game carries it on to the end.

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "do_wear.h"
#include "invent.h"
#include "gamestate.h"
#include "objclass.h"
#include "script_client.h"
#include "worn.h"
#include "zandrel.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Choices the tests make in the "equip" menu: the first session picks remove_all and then
// run_plan, the loaded one picks run_plan alone.
constexpr int remove_all = 20, run_plan = 18;

// Lists each filled slot as "slot:type", os_last_equip included, so a failed IsEmpty check names
// what stayed on. The strings hold no object pointers and stay valid after the game is left.
std::vector<std::string> occupied_slots()
{
    std::vector<std::string> names;
    for (int s = 0; s <= os_last_equip; s++)
        if (obj *o = which_armor(&youmonst, objslot(s)))
            names.push_back(std::to_string(s) + ":" + std::to_string(o->otyp));
    return names;
}

// True as soon as one slot has a wish. A wish to empty a slot is the non-null &zeroobj, so planned
// removals count as pending too.
bool wishes_pending()
{
    for (int s = 0; s <= os_last_equip; s++)
        if (equip_wish(objslot(s)))
            return true;
    return false;
}

// Each test starts on a freshly created game. Assertions about hero or inventory state are
// collected in command callbacks while zd_play_game() runs, stored in locals, and checked once it
// has returned.
class EquipGame : public ::testing::Test {
protected:
    void SetUp() override
    {
        zd_lib_init(&script_client::procs(), client.paths());
        game_options opts = tester_options(4, 0, 0, 0, "CCCCCCCCCCCCCCCC");
        ASSERT_EQ(zd_create_game(file.fd(), opts.get()), ZDCREATE_OK) << trouble_log();
    }
    void TearDown() override { zd_lib_exit(); }

    std::string trouble_log() const
    {
        std::ifstream in(client.folder() + "paniclog");
        return {std::istreambuf_iterator<char>(in), {}};
    }

    void repeat(int times)
    {
        for (int i = 0; i < times; i++)
            client.command("repeat");
    }

    script_client client;
    // Declared after client because it is built from it: members are initialised in declaration
    // order and destroyed in reverse.
    game_file file{client};
};

TEST_F(EquipGame, RemovingEverythingGoesOnAcrossASave)
{
    bool started_dressed = false, left_half_done = false;
    client.on_command_request([&] { started_dressed = which_armor(&youmonst, os_arm) != nullptr; });
    client.command("equip").menu({remove_all}).menu({run_plan});
    // With the first "equip" command this makes three turns, too few to finish. The handler
    // registered next reads the half-done state after them.
    repeat(2);
    client.on_command_request([&] {
        left_half_done = wishes_pending() && which_armor(&youmonst, os_arm) != nullptr;
    });
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    ASSERT_TRUE(started_dressed);
    EXPECT_TRUE(left_half_done) << "three turns do not take everything off";
    EXPECT_THAT(client.messages(), Contains("You start equipping yourself."));

    // Drops the first session's record, so the captions and messages checked below can only come
    // from the loaded game.
    client.forget_calls();
    std::vector<std::string> left_on;
    bool plan_done = false;
    client.command("equip").menu({run_plan});
    // An upper bound rather than an exact cost: the plan must be finished within these turns, or
    // left_on and plan_done fail.
    repeat(20);
    client.on_command_request([&] {
        left_on = occupied_slots();
        plan_done = !wishes_pending();
    });
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);

    // The loaded game still knew the plan: its menu offered to go on with it.
    std::vector<std::string> captions;
    for (const callback_record *rec : client.calls_to(slot::display_menu))
        captions.insert(captions.end(), rec->items.begin(), rec->items.end());
    EXPECT_THAT(captions, Contains(HasSubstr("->")));
    EXPECT_THAT(captions, Contains(HasSubstr("changing your equipment as shown above")));

    EXPECT_THAT(left_on, IsEmpty());
    EXPECT_TRUE(plan_done);
    const std::vector<std::string> said = client.messages_on(msgc_actionboring);
    EXPECT_THAT(said, Contains("You take off your ring mail."));
    // Gives the position of the first message containing part, or said.size() when there is none.
    // A missing helmet message would therefore pass as "later than the ring mail", which the
    // ASSERT_LT rules out first.
    auto index_of = [&](const char *part) {
        auto it = std::find_if(said.begin(), said.end(),
                               [&](const std::string &m) { return m.find(part) != m.npos; });
        return it - said.begin();
    };
    ASSERT_LT(index_of("helmet"), std::ptrdiff_t(said.size()));
    EXPECT_LT(index_of("ring mail"), index_of("helmet")) << "body armour before the helmet";
}

TEST_F(EquipGame, CursedArmourRefusesToComeOffAndTheTurnIsSpent)
{
    obj *mail = nullptr;
    uint32_t turn_before = 0;
    bool still_worn = false, curse_learnt = false;
    uint32_t turns_spent = 0;
    client.on_command_request([&] {
        for (obj *o = invent; o; o = o->nobj)
            if (o->otyp == RING_MAIL)
                mail = o;
        // ASSERT_TRUE returns from this lambda only, which is enough to keep a null mail from
        // being used below.
        ASSERT_TRUE(mail);
        // The curse is real but unknown to the hero, so only the attempt itself can reveal it.
        mail->cursed = 1;
        mail->bknown = 0;
        turn_before = moves;
        // The letter is scripted as the answer to the object prompt of "takeoff".
        client.key(mail->invlet);
        client.command("takeoff");
        // Each turn boundary reloads the game, so the armour is found anew.
        client.on_command_request([&] {
            const obj *suit = which_armor(&youmonst, os_arm);
            still_worn = suit && suit->otyp == RING_MAIL;
            curse_learnt = suit && suit->bknown;
            turns_spent = moves - turn_before;
        });
    });
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    EXPECT_TRUE(still_worn);
    EXPECT_TRUE(curse_learnt);
    EXPECT_EQ(turns_spent, 1u);
    EXPECT_THAT(client.messages_on(msgc_failcurse),
                ElementsAre("You can't remove the ring mail.  It is cursed."));
}

}  // namespace
