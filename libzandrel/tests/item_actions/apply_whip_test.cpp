// The bullwhip: disarming a monster, and a cursed whip that never slips from the hand.

#include "apply_whip.h"
#include "prop.h"
#include "steal_inv.h"
#include "tool_fixture.h"
#include "weapon_mon.h"
#include "wield.h"
#include "worn.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// The helpers wield a plain whip, arm a monster and lash in a direction; the tests then look at
// who holds the weapon afterwards.
class Whip : public tool_fixture {
protected:
    obj *wielded_whip()
    {
        obj *whip = carried(BULLWHIP);
        whip->spe = 0;
        setuwep(whip);
        return whip;
    }

    obj *armed(monst *mon, int otyp)
    {
        obj *o = loose(otyp);
        // The object joins the monster's inventory first, and then the weapon pointer and the worn
        // mask are set together, since both describe the same wielded state.
        mpickobj(mon, o);
        mon->mw = o;
        o->owornmask = slot_bit(os_wep);
        return o;
    }

    static int lash(obj *whip, zd_direction dir)
    {
        const zd_cmd_arg arg = dir_arg(dir);
        return use_whip(whip, &arg);
    }

    static bool carried_by_hero(const obj *o)
    {
        // Objects are compared by address, so another dagger in the pack would not count as this
        // one.
        for (const obj *c = invent; c; c = c->nobj)
            if (c == o)
                return true;
        return false;
    }
};

TEST_F(Whip, ADeftHeroDisarmsTheMonsterInFront)
{
    set_attributes(17);  // proficiency 3: every outcome of the disarm is possible
    obj *whip = wielded_whip();
    monst *soldier = spawn(PM_SOLDIER, 16, 7);
    obj *dagger = armed(soldier, DAGGER);
    ASSERT_EQ(lash(whip, DIR_E), 1);
    EXPECT_EQ(soldier->mw, nullptr);
    // The disarm is random, so several endings are accepted: the dagger is in the hero's pack, or
    // on the floor at x 16 under the soldier or at x 15 beside it.
    const bool on_floor = dagger->where == OBJ_FLOOR;
    EXPECT_TRUE(on_floor || carried_by_hero(dagger)) << "the dagger left the soldier";
    if (on_floor) {
        EXPECT_TRUE((dagger->ox == 16 || dagger->ox == 15) && dagger->oy == 7);
    }
    EXPECT_THAT(client.messages_on(msgc_occstart),
                Contains(HasSubstr("You wrap your bullwhip around")));
}

TEST_F(Whip, AClumsyHeroLetsTheWeaponStay)
{
    set_attributes(10);  // proficiency 0: the whip always slips free
    obj *whip = wielded_whip();
    monst *soldier = spawn(PM_SOLDIER, 16, 7);
    obj *dagger = armed(soldier, DAGGER);
    ASSERT_EQ(lash(whip, DIR_E), 1);
    EXPECT_EQ(soldier->mw, dagger);
    EXPECT_THAT(client.messages_on(msgc_failrandom), Contains("The bullwhip slips free."));
}

TEST_F(Whip, ACursedWhipNeverSlipsFromAFumblingHand)
{
    obj *whip = wielded_whip();
    whip->cursed = 1;
    u.uintrinsic[FUMBLING] = 1000;
    // One lash could keep its grip by luck, so thirty are made with fumbling active throughout.
    for (int i = 0; i < 30; i++)
        lash(whip, DIR_W);
    u.uintrinsic[FUMBLING] = 0;
    EXPECT_EQ(which_armor(&youmonst, os_wep), whip);
    EXPECT_THAT(client.messages(), Not(Contains(HasSubstr("slips out of your"))));
    EXPECT_THAT(client.messages_on(msgc_notarget), Contains("Snap!"));
}

TEST_F(Whip, HittingOnesOwnFootHurts)
{
    obj *whip = wielded_whip();
    // Known hit points make any loss show up as a value below 30.
    u.uhp = u.uhpmax = 30;
    ASSERT_EQ(lash(whip, DIR_DOWN), 1);
    EXPECT_LT(u.uhp, 30);
    EXPECT_THAT(client.messages_on(msgc_badidea), Contains("You hit your foot with your bullwhip."));
}

}  // namespace
