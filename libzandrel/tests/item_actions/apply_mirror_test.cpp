// The mirror and the camera: frightening, Medusa's own gaze, a nymph taking the mirror,
// looking at oneself, and the camera's flash and film.

#include "apply_mirror.h"
#include "tool_fixture.h"
#include "wield.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Mirror and camera functions share one signature, so aim can drive either. The argument lives on
// aim's stack and is valid only during the call.
class Mirror : public tool_fixture {
protected:
    static int aim(int (*use)(obj *, const zd_cmd_arg *), obj *tool, zd_direction dir)
    {
        const zd_cmd_arg arg = dir_arg(dir);
        return use(tool, &arg);
    }
};

// The reaction varies from one try to the next, so the test ties each message to the mflee flag of
// that same jackal and puts only a loose bound on the total.
TEST_F(Mirror, AnimalsAreMostlyFrightenedByTheirReflection)
{
    obj *mirror = carried(MIRROR);
    int frightened = 0;
    for (int i = 0; i < 10; i++) {
        // Drops the previous round's messages, since the check below expects exactly one.
        client.forget_calls();
        monst *jackal = spawn(PM_JACKAL, 17, 7);
        ASSERT_EQ(aim(use_mirror, mirror, DIR_E), 1);
        const bool fled = jackal->mflee;
        frightened += fled;
        const auto said = client.messages();
        ASSERT_EQ(said.size(), 1u);
        EXPECT_THAT(said[0], HasSubstr(fled ? "is frightened by its reflection."
                                            : "ignores its reflection."));
        // Frees the square for the next round's jackal, so each try meets a monster that has not
        // yet been frightened.
        discard(jackal);
    }
    EXPECT_GE(frightened, 5);
}

TEST_F(Mirror, MedusaIsTurnedToStone)
{
    u.ubirthday = 1700000000000000;  // her death goes into the live log, which dates it
    obj *mirror = carried(MIRROR);
    monst *medusa = spawn(PM_MEDUSA, 18, 7);
    ASSERT_EQ(aim(use_mirror, mirror, DIR_E), 1);
    EXPECT_TRUE(medusa->deadmonster);
    EXPECT_THAT(client.messages_on(msgc_kill), Contains(HasSubstr("is turned to stone!")));
}

// Runs once with the mirror merely carried and once with it wielded. In the second round the theft
// must also clear the worn mask and empty the weapon slot, or the hero would still be wielding an
// object in the monster's inventory.
TEST_F(Mirror, ANymphTakesTheMirrorOutOfTheHand)
{
    for (bool wielded : {false, true}) {
        SCOPED_TRACE(wielded);
        obj *mirror = carried(MIRROR);
        if (wielded)
            setuwep(mirror);
        monst *nymph = spawn(PM_SUCCUBUS, 16, 7);
        ASSERT_EQ(aim(use_mirror, mirror, DIR_E), 1);
        EXPECT_EQ(mirror->where, OBJ_MINVENT);
        EXPECT_EQ(mirror->ocarry, nymph);
        EXPECT_EQ(mirror->owornmask, 0);
        EXPECT_EQ(which_armor(&youmonst, os_wep), nullptr);
        EXPECT_THAT(client.messages(), Contains("She takes it!"));
        // The wielded mirror must leave the hand without an entry about unwielding in the trouble
        // log.
        EXPECT_EQ(trouble_log().find("unwielding"), std::string::npos);
        discard(nymph);
    }
}

// Both looks return 1, sighted or blind. ElementsAre fixes the order as well: the ordinary
// reflection first, then the refusal to a blind hero.
TEST_F(Mirror, LookingAtOneself)
{
    obj *mirror = carried(MIRROR);
    ASSERT_EQ(aim(use_mirror, mirror, DIR_SELF), 1);
    u.uintrinsic[BLINDED] = 5;
    ASSERT_EQ(aim(use_mirror, mirror, DIR_SELF), 1);
    u.uintrinsic[BLINDED] = 0;
    EXPECT_THAT(client.messages(), ElementsAre(HasSubstr("as ever."), HasSubstr("You can't see your")));
}

TEST_F(Mirror, TheCameraBlindsAMonsterAndRunsOutOfFilm)
{
    obj *camera = carried(EXPENSIVE_CAMERA);
    // One picture is left: the first use takes spe from 1 to 0, and the second finds it empty yet
    // still returns 1 and makes the camera known.
    camera->spe = 1;
    monst *jackal = spawn(PM_JACKAL, 18, 7);
    ASSERT_EQ(aim(use_camera, camera, DIR_E), 1);
    EXPECT_EQ(camera->spe, 0);
    EXPECT_FALSE(jackal->mcansee) << "the flash blinds it";
    ASSERT_EQ(aim(use_camera, camera, DIR_E), 1);
    EXPECT_TRUE(camera->known);
    EXPECT_THAT(client.messages_on(msgc_failcurse), ElementsAre("The camera is out of film."));
    // Under water the camera returns 0, unlike the empty camera above.
    u.uinwater = 1;
    EXPECT_EQ(aim(use_camera, camera, DIR_E), 0);
    u.uinwater = 0;
}

}  // namespace
