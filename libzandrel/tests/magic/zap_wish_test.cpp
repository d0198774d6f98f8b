// Wishes through a zapped wand of wishing: the object granted and the prayer timeout, a
// refused wish that keeps the conduct, five hopeless texts and the random object they earn,
// and the bad luck that spoils the wish.

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "calendar.h"
#include "history.h"
#include "invent.h"
#include "zap.h"
#include "zap_fixture.h"

namespace {

using ::testing::Contains;
using ::testing::Not;

class Wishing : public zap_fixture {
protected:
    // The live log of wishes goes to the client's own folder.
    void SetUp() override
    {
        zap_fixture::SetUp();
        folder_ = client.folder() + "/";
        // The prefix is a bare pointer into folder_, which is why the path is kept in a member and
        // not a local. Changing folder_ during a test could leave the pointer dangling.
        fqn_prefix[SCOREPREFIX] = folder_.data();
        u.ubirthday = utc_time();
    }
    void TearDown() override
    {
        fqn_prefix[SCOREPREFIX] = nullptr;
        zap_fixture::TearDown();
    }
    obj *wishing_wand() { return wand(WAN_WISHING, 3); }
    static obj *carried_of(int otyp)
    {
        // Walks the inventory chain and returns the first match, or null when none is carried.
        for (obj *o = invent; o; o = o->nobj)
            if (o->otyp == otyp)
                return o;
        return nullptr;
    }
    std::string folder_;
};

TEST_F(Wishing, AWandOfWishingGrantsTheObjectAndLengthensThePrayerTimeout)
{
    obj *w = wishing_wand();
    u.ublesscnt = 300;
    client.line("2 daggers");
    EXPECT_EQ(zap(w, DIR_NONE), DOCMD_TOOK_TIME);
    EXPECT_THAT(client.messages(), Contains("You may wish for an object."));
    EXPECT_THAT(client.texts_of(slot::getlin), Contains("For what do you wish?"));
    const obj *dagger = carried_of(DAGGER);
    ASSERT_NE(dagger, nullptr);
    EXPECT_EQ(dagger->quan, 2);
    // The wish adds 50 to 149 to the timeout: 300 + 50 = 350 and 300 + 149 = 449.
    EXPECT_GE(u.ublesscnt, 350);
    EXPECT_LE(u.ublesscnt, 449);
    EXPECT_GT(u.uconduct[conduct_wish], 0);
    EXPECT_TRUE(historysearch("wished for \"2 daggers\".", false));
    EXPECT_TRUE(discovered(WAN_WISHING));
}

TEST_F(Wishing, ARefusedWishKeepsTheConductAndThePrayerTimeout)
{
    obj *w = wishing_wand();
    u.ublesscnt = 300;
    client.line("nothing");
    zap(w, DIR_NONE);
    EXPECT_EQ(u.uconduct[conduct_wish], 0);
    EXPECT_EQ(u.ublesscnt, 300);
    EXPECT_TRUE(historysearch("refused a wish.", false));
}

TEST_F(Wishing, FiveHopelessTextsGiveARandomObject)
{
    // One answer for each try, since every hopeless text uses up a prompt. The wish is made
    // directly, without a wand.
    for (int i = 0; i < 5; i++)
        client.line("flurbleglorp");
    const obj *before = invent;
    makewish(1);
    const auto said = client.messages();
    EXPECT_EQ(std::count(said.begin(), said.end(),
                         "Nothing fitting that description exists in the game."),
              5);
    EXPECT_THAT(said, Contains("That's enough tries!"));
    // Compares list heads, so it notices an object that becomes the new first item.
    EXPECT_NE(invent, before);
    EXPECT_GT(u.uconduct[conduct_wish], 0);
}

TEST_F(Wishing, BadLuckSpoilsTheWish)
{
    obj *w = wishing_wand();
    u.uluck = -10;
    // No answer is queued, because the wish fails before any prompt. The charge is still spent,
    // from 3 to 2.
    zap(w, DIR_NONE);
    EXPECT_THAT(client.messages(), Contains("Unfortunately, nothing happens."));
    EXPECT_THAT(client.messages(), Not(Contains("You may wish for an object.")));
    EXPECT_EQ(w->spe, 2);
}

}  // namespace
