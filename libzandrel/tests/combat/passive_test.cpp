// The monsters' passive defences against the hero's blows: acid splashes, the cockatrice's
// skin against each way of touching it, a brown mold's cold after a miss but not after a
// kill, and the defence on the weapon that struck.

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "combat_fixture.h"
#include "erosion.h"
#include "mon_death.h"
#include "mon_names.h"
#include "passive.h"
#include "prop.h"

namespace {

using ::testing::Contains;

class PassiveDefence : public combat_fixture {
protected:
    static void grant(youprop property) { u.uintrinsic[property] |= reason_bit(os_role); }

    bool told(const std::string &line) const
    {
        const auto messages = client.messages();
        return std::find(messages.begin(), messages.end(), line) != messages.end();
    }
};

TEST_F(PassiveDefence, AnAcidBlobSplashesTheHeroWhoHitsIt)
{
    u.uhp = u.uhpmax = 500;
    monst *blob = monster_east(PM_ACID_BLOB, 100);
    for (int blow = 0; blow < 30 && !told("You are splashed by the acid blob's acid!"); blow++)
        EXPECT_EQ(passive(blob, true, 1, AtClaw), 1);
    EXPECT_TRUE(told("You are splashed by the acid blob's acid!"));
    EXPECT_LT(u.uhp, 500);

    client.forget_calls();
    for (int blow = 0; blow < 30; blow++)
        passive(blob, false, 1, AtClaw);
    EXPECT_FALSE(told("You are splashed by the acid blob's acid!")) << "a miss splashes nothing";
}

// The blow that kills the blob takes it off the map before its acid answers: the splash names
// it as the hero perceived it standing there, seen or only sensed as invisible.
TEST_F(PassiveDefence, TheSplashOfAKilledBlobNamesItAsPerceived)
{
    u.uhp = u.uhpmax = 500;
    for (const bool invisible : {false, true}) {
        SCOPED_TRACE(invisible ? "invisible" : "visible");
        client.forget_calls();
        monst *blob = monster_east(PM_ACID_BLOB, 100);
        blob->minvis = invisible;
        const std::string splash =
            std::string("You are splashed by ") + s_suffix(mon_nam(blob)) + " acid!";
        mondead(blob);
        for (int blow = 0; blow < 30 && !told(splash); blow++)
            passive(blob, true, 0, AtWeapon);
        EXPECT_TRUE(told(splash)) << testing::PrintToString(client.messages());
    }
}

TEST_F(PassiveDefence, TheCockatricesSkinPetrifiesWhateverTouchesItBare)
{
    struct touch_case {
        const char *what;
        int aatyp;
        int gloves, cloak, boots, weapon;  // object types worn or wielded, 0 for none
        int result;                        // 2 petrified, 1 safe
    };
    const touch_case cases[] = {
        {"a bare punch", AtWeapon, 0, 0, 0, 0, 2},
        {"a gloved punch", AtWeapon, LEATHER_GLOVES, 0, 0, 0, 1},
        {"a weapon without gloves", AtWeapon, 0, 0, 0, LONG_SWORD, 1},
        {"a hug with gloves only", AtHug, LEATHER_GLOVES, 0, 0, 0, 2},
        {"a hug with cloak and gloves", AtHug, LEATHER_GLOVES, LEATHER_CLOAK, 0, 0, 1},
        {"a barefoot kick", AtKick, 0, 0, 0, 0, 2},
        {"a booted kick", AtKick, 0, 0, LOW_BOOTS, 0, 1},
        {"a bite", AtBite, LEATHER_GLOVES, LEATHER_CLOAK, LOW_BOOTS, 0, 2},
    };
    grant(STONE_RES);  // the hero survives each touch, so every case runs
    for (const touch_case &c : cases) {
        SCOPED_TRACE(c.what);
        obj *worn[4] = {};
        if (c.gloves)
            worn[0] = carried(c.gloves, os_armg);
        if (c.cloak)
            worn[1] = carried(c.cloak, os_armc);
        if (c.boots)
            worn[2] = carried(c.boots, os_armf);
        if (c.weapon)
            worn[3] = carried(c.weapon, os_wep);
        monst *cockatrice = monster_east(PM_COCKATRICE);
        EXPECT_EQ(passive(cockatrice, true, 1, c.aatyp), c.result);
        mongone(cockatrice);
        for (obj *o : worn)
            if (o) {
                setnotworn(o);
                useup(o);
            }
    }
}

TEST_F(PassiveDefence, ABrownMoldFreezesAfterAMissButNotAfterItsDeath)
{
    u.uhp = u.uhpmax = 1000;
    monst *mold = monster_east(PM_BROWN_MOLD, 100);
    for (int blow = 0; blow < 30; blow++)
        passive(mold, true, 0, AtWeapon);
    EXPECT_FALSE(told("You are suddenly very cold!")) << "a dead mold answers nothing";
    EXPECT_EQ(u.uhp, 1000);
    for (int blow = 0; blow < 30 && !told("You are suddenly very cold!"); blow++)
        passive(mold, false, 1, AtWeapon);
    EXPECT_TRUE(told("You are suddenly very cold!"));
    EXPECT_LT(u.uhp, 1000);
}

TEST_F(PassiveDefence, ACancelledRustMonsterSparesTheWeapon)
{
    obj *sword = carried(LONG_SWORD, os_wep);
    monst *rust = monster_east(PM_RUST_MONSTER, 100);
    rust->mcan = 1;
    for (int blow = 0; blow < 10; blow++)
        passive(rust, true, 1, AtWeapon);
    EXPECT_EQ(sword->oeroded, 0);
    rust->mcan = 0;
    const attack rusting{AtNone, AdRust, 0, 0};
    passive_obj(rust, nullptr, &rusting);
    EXPECT_EQ(sword->oeroded, 1);
}

}  // namespace
