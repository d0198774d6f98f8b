// Potions shattering on monsters and on the hero, and the vapours the hero breathes.

#include <regex>
#include <string>

#include "potion_fixture.h"
#include "objchain.h"
#include "turnloop.h"

namespace {

using ::testing::Contains;
using ::testing::ContainsRegex;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Breaks potions on monsters and on the hero by calling potionhit directly, and lets the hero
// breathe vapours through potionbreathe. The flying helper makes a potion that lies in no pack.
// Once it is passed to potionhit the tests do not touch it again, whereas after potionbreathe the
// caller still holds it and has to free it. Effects that a monster may resist are tried in a loop
// until one takes hold or the tries run out.
class Shatter : public potion_fixture {
protected:
    // A loose potion, as one in flight is.
    static obj *flying(int otyp, buc state = uncursed)
    {
        obj *o = save_roundtrip::new_object(otyp);
        o->blessed = state == blessed;
        o->cursed = state == cursed;
        o->dknown = 1;
        return o;
    }
};

TEST_F(Shatter, PotionShattersOnAMonsterAndConfusesIt)
{
    monst *jackal = monster_east(PM_JACKAL);
    bool confused = false;
    for (int i = 0; i < 20 && !confused; i++) {  // a jackal resists now and then
        potionhit(jackal, flying(POT_CONFUSION), &youmonst);
        confused = jackal->mconf;
    }
    EXPECT_TRUE(confused);
    // The word for the vessel varies, so the pattern accepts any lower-case word there and fixes
    // the rest of the sentence.
    EXPECT_THAT(client.messages(),
                Contains(ContainsRegex("^The [a-z]+ crashes on the jackal's head and breaks into "
                                       "shards\\.$")));
}

TEST_F(Shatter, AcidSparesAnAcidResistantMonsterEntirely)
{
    monst *mon = monster_east(PM_JACKAL, 30);
    mon->mintrinsics |= 0x40;
    for (int i = 0; i < 10; i++)
        potionhit(mon, flying(POT_ACID), &youmonst);
    EXPECT_THAT(client.messages(), Not(Contains(HasSubstr("in pain!"))));
    // Ten potions at no more than one point of glass each take 30 down to 20 at the lowest; acid
    // damage on top would go below that.
    EXPECT_GE(mon->mhp, 20) << "only the glass hurts";
}

TEST_F(Shatter, SpeedOnlyWakesASleepingMonsterWithoutAngeringIt)
{
    monst *mon = monster_east(PM_JACKAL);
    mon->mpeaceful = 1;
    // Peaceful and asleep at once, so that the two checks can tell waking the monster from
    // angering it, even though the hero is named as the thrower.
    mon->msleeping = 1;
    potionhit(mon, flying(POT_SPEED), &youmonst);
    EXPECT_FALSE(mon->msleeping);
    EXPECT_TRUE(mon->mpeaceful);
}

TEST_F(Shatter, HealingRestoresAMonsterAndSicknessHalvesIt)
{
    monst *mon = monster_east(PM_JACKAL, 20);
    mon->mhp = 4;
    potionhit(mon, flying(POT_EXTRA_HEALING), &youmonst);
    EXPECT_EQ(mon->mhp, 20);
    EXPECT_THAT(client.messages(), Contains("The jackal looks sound and hale again."));

    // A fresh jackal with a maximum of 40 serves for the sickness, because the loop detects the
    // effect by that maximum falling.
    monst *other = monster_at(PM_JACKAL, u.ux + 3, u.uy, 40);
    bool ill = false;
    for (int i = 0; i < 10 && !ill; i++) {
        potionhit(other, flying(POT_SICKNESS), &youmonst);
        ill = other->mhpmax < 40;
    }
    EXPECT_TRUE(ill);
    EXPECT_LE(other->mhp, other->mhpmax);
}

TEST_F(Shatter, HolyWaterKillsUndeadByTheHerosHandWhoeverThrewIt)
{
    monst *thrower = monster_at(PM_JACKAL, u.ux - 1, u.uy);
    monst *zombie = monster_east(PM_KOBOLD_ZOMBIE, 1);
    const int32_t exp_before = u.uexp;
    // The jackal to the west is passed as the thrower, yet the experience checked below must go to
    // the hero. With one hit point, the zombie cannot outlast the holy water.
    potionhit(zombie, flying(POT_WATER, blessed), thrower);
    EXPECT_TRUE(zombie->deadmonster);
    EXPECT_THAT(client.messages(), Contains(HasSubstr("in pain!")));
    EXPECT_GT(u.uexp, exp_before) << "the kill is the hero's";
}

TEST_F(Shatter, PotionOnTheHeroHurtsAndPolymorphIsFeltAsStrange)
{
    // Keeps the hero in his own form, so that he only feels strange and the hit points checked
    // below are still his own.
    u.uintrinsic[UNCHANGING] = reason_bit(os_outside);
    potionhit(&youmonst, flying(POT_POLYMORPH), nullptr);
    EXPECT_THAT(client.messages(),
                Contains(ContainsRegex("^The [a-z]+ crashes on your head and breaks into shards\\.$")));
    EXPECT_THAT(client.messages(), Contains("You feel a little strange."));
    EXPECT_LT(u.uhp, 20);
    EXPECT_TRUE(type_known(POT_POLYMORPH)) << "the vapours of polymorph identify it";
}

TEST_F(Shatter, VapoursReachTheHeroNextToTheTargetOnlyAndSomeIdentify)
{
    // Sleeping vapours put the hero to sleep four times in five at distance 1.
    monst *near = monster_east(PM_JACKAL, 100);
    int asleep = 0;
    constexpr int tries = 100;
    for (int i = 0; i < tries; i++) {
        potionhit(near, flying(POT_SLEEPING), &youmonst);
        asleep += u_helpless(hm_asleep);
        // Wakes the hero before the next throw; otherwise one sleep would be counted again for
        // throws whose vapours did nothing.
        cancel_helplessness(hm_all, "");
    }
    // With 100 throws the limits allow 61 to 99 sleeps, around the 80 expected, and the upper one
    // demands at least one throw that leaves him awake.
    EXPECT_GT(asleep, tries * 3 / 5);
    EXPECT_LT(asleep, tries);

    client.forget_calls();
    // Two squares away is one too far for the vapours, so twenty throws must give neither the
    // vision nor knowledge of the potion.
    monst *far = monster_at(PM_JACKAL, u.ux + 2, u.uy, 100);
    for (int i = 0; i < 20; i++)
        potionhit(far, flying(POT_HALLUCINATION), &youmonst);
    EXPECT_THAT(client.messages(), Not(Contains("You have a momentary vision.")));
    EXPECT_FALSE(type_known(POT_HALLUCINATION));
}

TEST_F(Shatter, BreathingVapoursOfEachKind)
{
    struct vapour_case {
        int otyp;
        const char *said;
        bool identifies;
    };
    // A null text stands for vapours without an effect of their own; the only message then is the
    // offer to name the potion.
    const vapour_case cases[] = {
        {POT_HALLUCINATION, "You have a momentary vision.", true},
        {POT_SPEED, "Your knees seem more flexible now.", true},
        {POT_CONFUSION, "You feel somewhat dizzy.", false},
        {POT_WATER, nullptr, false},
    };
    for (const vapour_case &c : cases) {
        SCOPED_TRACE(c.otyp);
        client.forget_calls();
        obj *potion = flying(c.otyp);
        potionbreathe(potion);
        if (c.said)
            EXPECT_THAT(client.messages(), Contains(c.said));
        else
            EXPECT_THAT(client.messages(), ElementsAre(HasSubstr("You can name")));
        EXPECT_EQ(type_known(c.otyp), c.identifies);
        // Breathing does not use the potion up, so it is freed here, after its last use.
        dealloc_obj(potion);
    }
}

}  // namespace
