// Thefts from the hero: gold from the purse, one item by a nymph, a monkey or a seducer, and
// the covetous monsters' own prizes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "ball.h"
#include "combat_fixture.h"
#include "encumbrance.h"
#include "invent.h"
#include "mhitu.h"
#include "mon_death.h"
#include "objchain.h"
#include "permonst.h"
#include "read.h"
#include "rng.h"
#include "steal.h"
#include "turnloop.h"

namespace {

// Puts a thief next to a hero with a known purse or pack, calls the theft routines (mostly
// directly, once through a real attack) and compares what each side holds afterwards. The hero's
// goods are read from the invent chain and the thief's from its minvent, while said() searches the
// messages the client has collected. SetUp must run first, because it opens the log and points the
// score prefix at a real folder. The results of steal() matter as much as the goods: 1, 0 and -1
// stand for different endings of the theft.
class Theft : public combat_fixture {
protected:
    void SetUp() override
    {
        combat_fixture::SetUp();
        open_game_log();
        u.uhp = u.uhpmax = 200;
        // losing the Amulet goes into the live log, kept in the client's folder
        score_folder_ = client.folder() + "/";
        // The prefix table keeps a bare pointer into score_folder_, so the string is a member that
        // outlives the test body and must not be changed afterwards.
        fqn_prefix[SCOREPREFIX] = score_folder_.data();
        u.ubirthday = utc_time();
    }

    void TearDown() override
    {
        // Cleared while the string still exists, so that the global table never points into a
        // destroyed fixture.
        fqn_prefix[SCOREPREFIX] = nullptr;
        combat_fixture::TearDown();
    }

    bool said(const char *part) const
    {
        const auto msgs = client.messages();
        return std::any_of(msgs.begin(), msgs.end(),
                           [&](const std::string &m) { return m.find(part) != std::string::npos; });
    }

    std::string score_folder_;

    static bool carries(const monst *mon, int otyp)
    {
        for (const obj *o = mon->minvent; o; o = o->nobj)
            if (o->otyp == otyp)
                return true;
        return false;
    }

    // Into the pack under the letter, without the effects of picking it up.
    static obj *pack(int otyp, char letter)
    {
        // A new object starts on the floating chain. It has to be unlinked from there as it enters
        // invent, or it would stand on two chains at once.
        obj *o = save_roundtrip::new_object(otyp);
        o->invlet = letter;
        extract_nobj(o, &turnstate.floating_objects, &invent, OBJ_INVENT);
        reorder_invent();
        return o;
    }

    static bool hero_carries(const obj *target)
    {
        // Compares addresses, not types, so another item of the same kind does not count, and
        // nothing is read through target.
        for (const obj *o = invent; o; o = o->nobj)
            if (o == target)
                return true;
        return false;
    }
};

TEST_F(Theft, SomeGoldTakesSmallPursesWholeAndAtMostTenThousand)
{
    EXPECT_EQ(somegold(50), 50);
    EXPECT_EQ(somegold(99), 99);
    // The amount is random, so one draw would prove little. A purse of 150 may yield anything from
    // 1 to 150, while one of 50000 must stay within 10000.
    for (int i = 0; i < 200; i++) {
        const int32_t n = somegold(150);
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 150);
        ASSERT_LE(somegold(50000), 10000);
    }
}

TEST_F(Theft, ALeprechaunLightensThePurse)
{
    obj *gold = carried(GOLD_PIECE);
    // Fifty is an amount that somegold takes whole, so the end state is exact: 0 left with the
    // hero and 50 with the thief.
    gold->quan = 50;
    monst *thief = monster_east(PM_LEPRECHAUN);
    stealgold(thief);
    EXPECT_TRUE(said("Your purse feels lighter."));
    EXPECT_EQ(money_cnt(invent), 0);
    EXPECT_EQ(money_cnt(thief->minvent), 50);
    EXPECT_TRUE(thief->mflee);
}

TEST_F(Theft, ANymphStealsAnItemAndTeleportsAway)
{
    obj *dagger = carried(DAGGER);
    monst *nymph = monster_east(PM_WATER_NYMPH, 20);
    // A monster strikes at the square where it believes the hero to be, so that belief is set to
    // his real position.
    nymph->mux = u.ux;
    nymph->muy = u.uy;
    // An attack may fail to steal, hence up to 40 tries. The loop stops once the dagger is gone,
    // so she does not go on to attack again.
    for (int i = 0; i < 40 && hero_carries(dagger); i++)
        mattacku(nymph);
    ASSERT_FALSE(hero_carries(dagger));
    EXPECT_TRUE(said("stole a dagger."));
    EXPECT_TRUE(carries(nymph, DAGGER));
    // She must have left the square she started on, and the level's monster grid must agree with
    // her own coordinates.
    EXPECT_FALSE(nymph->mx == u.ux + 1 && nymph->my == u.uy);
    EXPECT_EQ(level->monsters[nymph->mx][nymph->my], nymph);
}

TEST_F(Theft, ANymphTakingTheCarriedIronBallEndsThePunishment)
{
    punish(nullptr);
    obj *ball = u.utracked[tos_ball];
    // The ball is taken from where punish() left it before it goes into the pack, where it is the
    // thing to steal.
    obj_extract_self(ball);
    addinv(ball);
    monst *nymph = monster_east(PM_WATER_NYMPH);
    EXPECT_EQ(steal(nymph, nullptr), 1);
    EXPECT_TRUE(carries(nymph, HEAVY_IRON_BALL));
    EXPECT_FALSE(is_punished());
    // The chain has to go together with the ball, or the hero would still be tracked as wearing
    // half of the punishment.
    EXPECT_EQ(u.utracked[tos_chain], nullptr);
}

TEST_F(Theft, NothingToStealLetsTheThiefLeave)
{
    monst *nymph = monster_east(PM_WATER_NYMPH);
    // An empty pack gives 1, the same result as the completed theft of the ball above.
    EXPECT_EQ(steal(nymph, nullptr), 1);
    EXPECT_TRUE(said("tries to rob you, but there is nothing to steal!"));
}

TEST_F(Theft, AMonkeyGivesUpOnACursedRing)
{
    obj *ring = carried(RIN_PROTECTION, os_ringl);
    ring->cursed = 1;
    monst *monkey = monster_east(PM_MONKEY);
    const int r = steal(monkey, nullptr);
    // Either result is accepted here. What is fixed is that the ring stays on the same finger,
    // which the exact worn mask shows.
    EXPECT_TRUE(r == 0 || r == 1);
    EXPECT_TRUE(said("but gives up."));
    EXPECT_TRUE(hero_carries(ring));
    EXPECT_EQ(ring->owornmask, slot_bit(os_ringl));
}

TEST_F(Theft, ACockatriceCorpseStopsAMonkeyAndStonesAGlovelessNymph)
{
    obj *corpse = carried(CORPSE);
    corpse->corpsenm = PM_COCKATRICE;
    monst *monkey = monster_east(PM_MONKEY);
    const int r = steal(monkey, nullptr);
    EXPECT_TRUE(r == 0 || r == 1);
    EXPECT_TRUE(said("but gives up."));
    EXPECT_TRUE(hero_carries(corpse));
    // Removes the monkey so that the square to the east is free for the nymph.
    mongone(monkey);

    monst *nymph = monster_east(PM_WATER_NYMPH);
    const char *name = nullptr;
    // The result -1 reports that the thief died of the theft. The corpse has left the pack by
    // then, and name tells what was taken.
    EXPECT_EQ(steal(nymph, &name), -1);
    EXPECT_FALSE(hero_carries(corpse));
    EXPECT_TRUE(nymph->deadmonster || nymph->mhp <= 0);
    ASSERT_NE(name, nullptr);
    EXPECT_THAT(name, testing::HasSubstr("cockatrice corpse"));
}

TEST_F(Theft, ASeducerIsDismayedByASleepingHero)
{
    obj *mail = carried(PLATE_MAIL, os_arm);
    mail->cursed = 1;
    helpless(10, hr_asleep, "sleeping", "You wake up.");
    monst *nymph = monster_east(PM_WATER_NYMPH);
    EXPECT_EQ(steal(nymph, nullptr), 0);
    EXPECT_TRUE(said("but is dismayed by your lack of response."));
    EXPECT_TRUE(hero_carries(mail));
    // The failed seduction must change nothing: the mail keeps its curse and stays in the body
    // armour slot.
    EXPECT_TRUE(mail->cursed);
    EXPECT_EQ(mail->owornmask, slot_bit(os_arm));
}

TEST_F(Theft, ANymphTakingSlowArmourLeavesTheHeroDisrobing)
{
    obj *armour = carried(LEATHER_ARMOR, os_arm);
    const int delay = objects[LEATHER_ARMOR].oc_delay;
    // The test rests on armour that takes time to remove; with no delay the hero would not be left
    // busy.
    ASSERT_GT(delay, 0);
    monst *nymph = monster_east(PM_WATER_NYMPH);
    // The result is 0 although the nymph already has the armour, because the hero is still
    // occupied with undressing.
    EXPECT_EQ(steal(nymph, nullptr), 0);
    EXPECT_FALSE(hero_carries(armour));
    EXPECT_TRUE(carries(nymph, LEATHER_ARMOR));
    EXPECT_TRUE(u_helpless(hm_busy));
    EXPECT_TRUE(said("you start taking off your"));
    EXPECT_TRUE(said("She stole"));
}

TEST_F(Theft, OnlyTheWizardPassesOverAnImitationAmulet)
{
    struct covet_case {
        int thief, taken, left;
    };
    // The imitation lies first in the pack. The Wizard must pass over it to the second item, while
    // the orc takes the first one he meets.
    constexpr covet_case cases[] = {
        {PM_WIZARD_OF_ZADUZI, AMULET_OF_ZADUZI, FAKE_AMULET_OF_ZADUZI},
        {PM_HILL_ORC, FAKE_AMULET_OF_ZADUZI, AMULET_OF_ZADUZI},
    };
    for (const covet_case c : cases) {
        SCOPED_TRACE(c.thief);
        pack(FAKE_AMULET_OF_ZADUZI, 'a');
        pack(AMULET_OF_ZADUZI, 'b');
        ASSERT_EQ(invent->otyp, FAKE_AMULET_OF_ZADUZI) << "the imitation must come first";
        monst *thief = monster_east(c.thief);
        stealamulet(thief);
        EXPECT_TRUE(carries(thief, c.taken));
        EXPECT_FALSE(carries(thief, c.left));
        EXPECT_TRUE(said("stole"));
        mongone(thief);
        // Each pass unlinks the head of the chain before freeing it, so invent moves on until it
        // is null. An amulet left over would spoil the next round.
        while (obj *o = invent) {
            freeinv(o);
            dealloc_obj(o);
        }
    }
}

}  // namespace
