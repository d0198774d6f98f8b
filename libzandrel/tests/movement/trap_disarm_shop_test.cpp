// A shop's trapped box blowing up in the hero's face: the box and the pile underfoot are billed.

#include "body_part.h"
#include "gamestate.h"
#include "level_types.h"
#include "obj_types.h"
#include "objclass.h"
#include "prop.h"
#include "shk_fixture.h"
#include "trap_disarm.h"
#include "turnloop.h"

namespace {

class ShopBoxExplosion : public shk_fixture {};

TEST_F(ShopBoxExplosion, TheHeroInsideOwesForTheBoxAndThePileOnce)
{
    enter_shop();
    step_to(12, 6);
    u.uluck = -10;
    u.moreluck = -3;  // nothing spares the hero; the explosion is 5 outcomes in 26
    u.uintrinsic[POISON_RES] = 1000;
    bool exploded = false;
    for (int i = 0; i < 300 && !exploded; i++) {
        u.uhp = u.uhpmax = 200;
        u.uintrinsic[STUNNED] = u.uintrinsic[HALLUC] = 0;
        cancel_helplessness(hm_all, "");
        client.forget_calls();
        while (obj *o = level->objects[12][6]) {
            obj_extract_self(o);
            dealloc_obj(o);
        }
        obj *box = on_shop_floor(priced(LARGE_BOX, 8));
        box->otrapped = 1;
        on_shop_floor(priced(ROCK, 2, 3));
        exploded = chest_trap(box, PART_HAND, false);
    }
    ASSERT_TRUE(exploded);
    EXPECT_EQ(level->objects[12][6], nullptr);
    EXPECT_TRUE(said("You owe 14 zorkmids for objects destroyed."))
        << "8 for the box, 6 for the rocks: " << ::testing::PrintToString(client.messages());
    EXPECT_TRUE(shk->mpeaceful);
}

}  // namespace
