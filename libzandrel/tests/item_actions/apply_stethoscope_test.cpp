// The stethoscope: the first use within an action is free, and it finds secret doors.

#include "apply_stethoscope.h"
#include "tool_fixture.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// The tests go through listen, which packs a direction into a command argument and hands back the
// time cost reported by use_stethoscope, 0 for a free use and 1 for a paid one. The wording seen
// by the client is checked beside that cost.
class Stethoscope : public tool_fixture {
protected:
    static int listen(obj *stethoscope, zd_direction dir)
    {
        const zd_cmd_arg arg = dir_arg(dir);
        return use_stethoscope(stethoscope, &arg);
    }
};

TEST_F(Stethoscope, OnlyTheSecondUseInOneActionTakesTime)
{
    obj *stethoscope = carried(STETHOSCOPE);
    spawn(PM_JACKAL, 16, 7);
    // Either counter renews the free use. With actions at 3 the calls return 0 then 1, actions 4
    // gives 0, and raising moves while actions stays at 4 gives 0 again.
    flags.actions = 3;
    EXPECT_EQ(listen(stethoscope, DIR_E), 0);
    EXPECT_EQ(listen(stethoscope, DIR_E), 1);
    flags.actions = 4;
    EXPECT_EQ(listen(stethoscope, DIR_E), 0) << "a new action is free again";
    moves++;
    EXPECT_EQ(listen(stethoscope, DIR_SELF), 0) << "and so is a new turn";
    EXPECT_EQ(client.messages().size(), 4u);
}

TEST_F(Stethoscope, ASecretDoorIsHeardAndRevealed)
{
    obj *stethoscope = carried(STETHOSCOPE);
    room(10, 5, 20, 10, true);
    // The door sits at x 21, one square east of the hero at x 20, so listening east reaches it.
    put(21, 7, SDOOR);
    hero_at(20, 7);
    EXPECT_EQ(listen(stethoscope, DIR_E), 0);
    EXPECT_EQ(lev_->locations[21][7].typ, DOOR);
    EXPECT_THAT(client.messages_on(msgc_youdiscover),
                Contains(HasSubstr("a hollow sound.  This must be a secret door!")));
}

TEST_F(Stethoscope, NothingSpecialOnAnEmptyFloor)
{
    obj *stethoscope = carried(STETHOSCOPE);
    EXPECT_EQ(listen(stethoscope, DIR_W), 0);
    EXPECT_THAT(client.messages_on(msgc_notarget), Contains("You hear nothing special."));
}

}  // namespace
