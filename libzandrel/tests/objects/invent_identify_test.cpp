// Identifying the hero's possessions: everything at once, a limited number from a menu, and
// the boots of water walking.

#include <gmock/gmock.h>

#include "invent_identify.h"
#include "objclass.h"
#include "objnam.h"
#include "pickup_fixture.h"

using ::testing::Contains;

class Identify : public pickup_fixture {};

TEST_F(Identify, ALimitOnlyIdentifiesThatManyOfThePicks)
{
    obj *ring = carry(RIN_TELEPORTATION, 'a');
    obj *wand = carry(WAN_STRIKING, 'b');
    client.objects({{1, -1}, {2, -1}});
    identify_pack(1);
    EXPECT_EQ(not_fully_identified(ring) + not_fully_identified(wand), 1);
    EXPECT_TRUE(objects[RIN_TELEPORTATION].oc_name_known || objects[WAN_STRIKING].oc_name_known);

    // The menu offers only what is still unknown; nothing picked ends it.
    client.objects({});
    identify_pack(1);
    EXPECT_EQ(not_fully_identified(ring) + not_fully_identified(wand), 1);
}

TEST_F(Identify, NoLimitIdentifiesEverythingAndThenThereIsNothingLeft)
{
    obj *ring = carry(RIN_TELEPORTATION, 'a');
    obj *wand = carry(WAN_STRIKING, 'b');
    identify_pack(0);
    EXPECT_FALSE(not_fully_identified(ring));
    EXPECT_FALSE(not_fully_identified(wand));
    identify_pack(0);
    EXPECT_THAT(client.messages(), Contains("You have already identified all of your possessions."));
}
