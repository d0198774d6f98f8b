// The polymorphed hero's attacks: the blows of a form by attack type, a hug that needs the
// two blows before it, engulfing, a level drain that takes only the level, and the webs and
// ice that other attackers share.

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "combat_fixture.h"
#include "mkobj.h"
#include "mon_death.h"
#include "objchain.h"
#include "prop.h"
#include "steal_inv.h"
#include "trap.h"
#include "uhitm_poly.h"
#include "weapon_mon.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

class PolyAttack : public combat_fixture {
protected:
    void SetUp() override
    {
        combat_fixture::SetUp();
        u.uhp = u.uhpmax = 500;
    }

    static void take_form(int pm)
    {
        u.umonnum = pm;
        youmonst.data = &mons[pm];
        u.mh = u.mhmax = 500;
    }

    bool told(const std::string &line) const
    {
        const auto messages = client.messages();
        return std::find(messages.begin(), messages.end(), line) != messages.end();
    }

    // A to-hit target no roll can miss.
    static constexpr int sure = 100;
};

TEST_F(PolyAttack, EachFormStrikesWithItsOwnBlows)
{
    struct form_case {
        int form;
        const char *message;
    };
    const form_case cases[] = {
        {PM_JACKAL, "You bite the gnome."},
        {PM_RAVEN, "You peck the gnome."},
        {PM_SOLDIER_ANT, "You sting the gnome."},
        {PM_ROTHE, "You bite the gnome."},
    };
    for (const form_case &c : cases) {
        SCOPED_TRACE(mons[c.form].mname);
        client.forget_calls();
        take_form(c.form);
        monst *gnome = monster_east(PM_GNOME, 300);
        EXPECT_TRUE(hmonas(gnome, sure, 1, 0));
        EXPECT_TRUE(told(c.message));
        EXPECT_LT(gnome->mhp, 300);
        mongone(gnome);
    }
}

TEST_F(PolyAttack, AnOwlbearGrabsOnlyAfterBothClawsHit)
{
    take_form(PM_OWLBEAR);
    monst *gnome = monster_east(PM_GNOME, 300);
    EXPECT_TRUE(hmonas(gnome, sure, 1, 0));
    EXPECT_TRUE(told("You grab the gnome!"));
    EXPECT_EQ(u.ustuck, gnome);

    u.ustuck = nullptr;
    client.forget_calls();
    monst *other = monster_at(PM_GNOME, u.ux - 1, u.uy, 300);
    EXPECT_TRUE(hmonas(other, -100, -1, 0)) << "every claw misses";
    EXPECT_FALSE(told("You grab the gnome!"));
    EXPECT_EQ(u.ustuck, nullptr);
}

TEST_F(PolyAttack, AVortexEngulfsAndBlindsItsVictim)
{
    take_form(PM_DUST_VORTEX);
    monst *gnome = monster_east(PM_GNOME, 300);
    EXPECT_TRUE(hmonas(gnome, sure, 1, 0));
    // A vortex has no eyes: the hero in its form perceives the victim only as something.
    EXPECT_THAT(client.messages(), Contains("You engulf something!"));
    EXPECT_THAT(client.messages(), Contains("Something can't see in there!"));
    EXPECT_FALSE(gnome->mcansee);
    EXPECT_GT(gnome->mblinded, 0);
    EXPECT_TRUE(told("You expel something!"));
    EXPECT_EQ(level->monsters[u.ux + 1][u.uy], gnome) << "the victim stays on its square";
}

TEST_F(PolyAttack, AHugeTargetCannotBeEngulfed)
{
    take_form(PM_DUST_VORTEX);
    monst *giant = monster_east(PM_HILL_GIANT, 300);
    ASSERT_GE(giant->data->msize, MzHuge);
    hmonas(giant, sure, 1, 0);
    EXPECT_FALSE(told("You engulf something!"));
    EXPECT_TRUE(giant->mcansee);
}

TEST_F(PolyAttack, ADrainThatLeavesTheTargetAliveTakesOnlyItsLevel)
{
    take_form(PM_JACKAL);
    const attack drain{AtBite, AdLevelDrain, 1, 1};
    bool drained = false;
    for (int blow = 0; blow < 40 && !drained; blow++) {
        client.forget_calls();
        monst *gnome = monster_east(PM_GNOME_LORD, 300);
        gnome->m_lev = 5;
        const int result = damageum(gnome, &drain);
        drained = told("The gnome lord suddenly seems weaker!");
        if (drained) {
            EXPECT_EQ(result, 1);
            EXPECT_EQ(gnome->m_lev, 4);
            EXPECT_GE(gnome->mhp, 300 - 12);
            EXPECT_LE(gnome->mhp, 300 - 2) << "the bite's own point is not taken";
        } else {
            EXPECT_EQ(gnome->mhp, 299);
        }
        mongone(gnome);
    }
    EXPECT_TRUE(drained);
}

TEST_F(PolyAttack, IceDoublesTheDamageOfFireCreaturesAndEncasesTheRest)
{
    monst *elemental = monster_east(PM_FIRE_ELEMENTAL, 300);
    EXPECT_EQ(do_iceblock(elemental, 7), 14);
    EXPECT_FALSE(elemental->miceblk);
    monst *gnome = monster_at(PM_GNOME, u.ux - 1, u.uy, 300);
    EXPECT_EQ(do_iceblock(gnome, 7), 0);
    EXPECT_TRUE(gnome->miceblk);
    EXPECT_TRUE(gnome->mtrapped);
    EXPECT_TRUE(told("The gnome is encased in a block of ice."));
}

TEST_F(PolyAttack, AWebOnAnotherTrapSlowsButNeverSticks)
{
    monst *gnome = monster_east(PM_GNOME, 300);
    do_web_attack(level, &youmonst, gnome, 3, false);
    const trap *web = t_at(level, gnome->mx, gnome->my);
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->ttyp, WEB);
    EXPECT_TRUE(gnome->mtrapped);
    EXPECT_EQ(gnome->mslowed, 6);
    EXPECT_TRUE(told("You move your spinnerets around the gnome."));

    monst *other = monster_at(PM_GNOME, u.ux - 1, u.uy, 300);
    maketrap(level, other->mx, other->my, SQUEAKY_BOARD, rng_main);
    do_web_attack(level, &youmonst, other, 3, true);
    EXPECT_EQ(t_at(level, other->mx, other->my)->ttyp, SQUEAKY_BOARD);
    EXPECT_FALSE(other->mtrapped);
    EXPECT_EQ(other->mslowed, 6);

    monst *spider = monster_at(PM_GIANT_SPIDER, u.ux, u.uy + 1, 300);
    do_web_attack(level, &youmonst, spider, 3, false);
    EXPECT_EQ(spider->mslowed, 0) << "a spider walks its own webs";
}

TEST_F(PolyAttack, AFlashBlindsByDistanceEvenFromTheTargetsOwnSquare)
{
    struct flash_case {
        int dx;        // the light's distance east of the target; 0 is its own square
        bool forever;  // blind until cured, rather than for a count of turns
    };
    for (const flash_case c : {flash_case{0, true}, flash_case{1, true}, flash_case{5, false}}) {
        SCOPED_TRACE(c.dx);
        monst *gnome = monster_at(PM_GNOME, 30, 5, 300);
        obj *lamp = mksobj_at(OIL_LAMP, level, 30 + c.dx, 5, false, false, rng_main);
        EXPECT_EQ(flash_hits_mon(gnome, lamp), 1);
        EXPECT_FALSE(gnome->mcansee);
        EXPECT_EQ(gnome->mblinded == 0, c.forever);
        mongone(gnome);
        obj_extract_self(lamp);
        dealloc_obj(lamp);
    }
}

// A nymph engulfed by the creature it robs: what slips from its grasp lands in the engulfer's
// pack again, and the theft ends there.
TEST_F(PolyAttack, ATheftFromTheEngulferEndsWhenWhatSlipsFallsBackIntoIt)
{
    take_form(PM_WATER_NYMPH);
    u.uintrinsic[FUMBLING] = reason_bit(os_outside);
    monst *cloud = monster_at(PM_FOG_CLOUD, u.ux, u.uy, 300);
    obj *gem = mksobj(level, RUBY, false, false, rng_main);
    mpickobj(cloud, gem);
    u.uswallow = 1;
    u.ustuck = cloud;
    hmonas(cloud, sure, 0, 0);
    EXPECT_EQ(gem->where, OBJ_MINVENT);
    EXPECT_THAT(client.messages(), Contains("You snatched but dropped a red gem."));
    u.uswallow = 0;
    u.ustuck = nullptr;
}

// A wielded weapon that slips from the thief's grasp is lost to its owner all the same: the
// owner no longer wields the object now on the floor.
TEST_F(PolyAttack, AStolenWeaponThatSlipsFromTheThiefIsNoLongerWielded)
{
    take_form(PM_WATER_NYMPH);
    u.uintrinsic[FUMBLING] = reason_bit(os_outside);
    monst *kop = monster_east(PM_KEYSTONE_KOP, 300);
    obj *club = mksobj(level, CLUB, false, false, rng_main);
    mpickobj(kop, club);
    club->owornmask = slot_bit(os_wep);
    kop->mw = club;
    hmonas(kop, sure, 0, 0);
    ASSERT_THAT(client.messages(), Contains("You snatched but dropped a club."));
    EXPECT_EQ(club->where, OBJ_FLOOR);
    EXPECT_EQ(kop->mw, nullptr);
    EXPECT_EQ(kop->weapon_check, NEED_WEAPON);
}

}  // namespace
