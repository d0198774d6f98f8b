// The chat command in a shop: what lies for sale underfoot is priced before anyone is
// talked to, unless the hero cannot see it.

#include "shk_fixture.h"
#include "talk.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::StartsWith;

class TalkShop : public shk_fixture {
protected:
    void SetUp() override
    {
        shk_fixture::SetUp();
        u.umonnum = u.umonster = PM_HUMAN;
        youmonst.data = &mons[PM_HUMAN];
    }

    int chat(zd_direction dir)
    {
        zd_cmd_arg arg{};
        arg.argtype = ARG_DIR;
        arg.dir = dir;
        client.forget_calls();
        return dotalk(&arg);
    }
};

TEST_F(TalkShop, AnItemUnderfootIsPricedFirst)
{
    enter_shop();
    step_to(12, 6);
    on_shop_floor(priced(LONG_SWORD, 15), 12, 6);
    EXPECT_EQ(chat(DIR_E), 1);
    EXPECT_THAT(client.messages(), ElementsAre(StartsWith("A +0 long sword, price 15 zorkmids")));
}

TEST_F(TalkShop, ABlindHeroTalksToTheKeeperInstead)
{
    enter_shop();
    step_to(11, 6);
    on_shop_floor(priced(LONG_SWORD, 15), 11, 6);
    u.uintrinsic[BLINDED] = 50;
    EXPECT_EQ(chat(DIR_W), 1);
    EXPECT_THAT(client.messages(), ::testing::Not(Contains(StartsWith("A +0 long sword"))));
    EXPECT_FALSE(client.messages().empty()) << "the keeper answers";
}

}  // namespace
