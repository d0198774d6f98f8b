// Prayer: the answer decided at the start, its consequences at the end, a pleased god's help and
// boons, and holy water on the altar.

#include "pray.h"

#include "prayer_fixture.h"

#include "calendar.h"
#include "mkobj.h"
#include "pray_internal.h"
#include "wield.h"
#include "objchain.h"
#include "terrain.h"

namespace {

class Prayer : public prayer_fixture {
protected:
    // The result of can_pray is ignored because false can stand for several answers. The exact one
    // is in turnstate.pray.type, which is filled in even when the call only asks.
    static int32_t answer()
    {
        can_pray(false);
        return turnstate.pray.type;
    }

    // Prays and lets the three helpless turns pass at once.
    static void pray_and_finish()
    {
        // With true the result says that the prayer goes ahead, not that it will go well: a prayer
        // made too soon passes here too. A failed ASSERT leaves only this helper, and the caller's
        // checks still run.
        ASSERT_TRUE(can_pray(true));
        prayer_done();
    }

    // A stack on the hero's own square, where the altar is. It is never cursed, so unless blessed
    // is asked for the water is plain and a prayer can turn it either way.
    static obj *water_here(int quantity, bool blessed = false)
    {
        obj *o = mksobj_at(POT_WATER, level, u.ux, u.uy, false, false, rng_main);
        o->quan = quantity;
        o->blessed = blessed;
        o->cursed = 0;
        return o;
    }
};

struct timeout_case {
    const char *what;
    // A plain function pointer is enough, because the lambdas capture nothing and change only the
    // global hero.
    void (*trouble)();
    int32_t timeout;
    int32_t expected;
};

// clang-format off
const timeout_case timeout_cases[] = {
    {"no trouble, timeout 0",   [] {},                 0,   pty_favour},
    {"no trouble, timeout 1",   [] {},                 1,   pty_too_soon},
    {"minor trouble, 100",      [] { u.uhs = 2; },     100, pty_favour},
    {"minor trouble, 101",      [] { u.uhs = 2; },     101, pty_too_soon},
    {"major trouble, 200",      [] { u.uhp = 1; },     200, pty_favour},
    {"major trouble, 201",      [] { u.uhp = 1; },     201, pty_too_soon},
};
// clang-format on

TEST_F(Prayer, TroubleLengthensTheSafeTimeout)
{
    for (const timeout_case &c : timeout_cases) {
        SCOPED_TRACE(c.what);
        // Undoes the trouble of the row before. Otherwise the hunger of the minor rows would still
        // be there in the major ones.
        u.uhs = 1;
        u.uhp = u.uhpmax;
        c.trouble();
        // The rows stand on both sides of each limit. A timeout of 100 is still fine with a minor
        // trouble and 101 is not; a major trouble moves the limit to 200, and without trouble only
        // 0 will do.
        u.ublesscnt = c.timeout;
        EXPECT_EQ(answer(), c.expected);
    }
}

TEST_F(Prayer, BadLuckAngerOrStandingAngerTheGod)
{
    u.uluck = -1;
    EXPECT_EQ(answer(), pty_anger);
    // Each cause is taken back before the next is set, so that every answer comes from one cause
    // alone.
    u.uluck = 0;
    u.ugangr = 1;
    EXPECT_EQ(answer(), pty_anger);
    u.ugangr = 0;
    u.ualign.record = -1;
    EXPECT_EQ(answer(), pty_anger);
}

TEST_F(Prayer, EnlightenmentOnlyHearsOfASafePrayer)
{
    EXPECT_TRUE(can_pray(false));
    // With no trouble the wait must have run out completely, so 50 is enough to make the prayer
    // unsafe.
    u.ublesscnt = 50;
    EXPECT_FALSE(can_pray(false));
    EXPECT_TRUE(client.messages().empty()) << "asking is silent";
}

TEST_F(Prayer, ADemonFormRefusesToPrayToALawfulGod)
{
    u.ualign.type = A_LAWFUL;
    youmonst.data = &mons[PM_HORNED_DEVIL];
    // A known value set beforehand, so that the check after the refusal can tell whether can_pray
    // wrote to the state.
    turnstate.pray.type = pty_invalid;
    EXPECT_FALSE(can_pray(true));
    EXPECT_TRUE(said("The very idea of praying to a lawful god is repugnant to you."));
    EXPECT_EQ(turnstate.pray.type, pty_invalid) << "the prayer state is untouched";

    // On this altar the prayer goes to the chaotic god, and the refusal concerns only a lawful
    // one. The demon form is the same as before.
    altar_of(A_CHAOTIC);
    EXPECT_TRUE(can_pray(true));
}

TEST_F(Prayer, AnUndeadFormIsSmittenByALawfulGod)
{
    u.ualign.type = A_LAWFUL;
    u.umonnum = PM_HUMAN_ZOMBIE;
    youmonst.data = &mons[PM_HUMAN_ZOMBIE];
    // The form has hit points of its own, apart from the hero's. They are set well above 0 so that
    // the form is not already at its end.
    u.mh = u.mhmax = 30;
    u.uhp = u.uhpmax = 50;  // the undead turning costs up to 20
    // Asking first does no harm: can_pray decides again, for real, in the call below.
    EXPECT_EQ(answer(), pty_smite_undead);
    pray_and_finish();
    EXPECT_TRUE(said("Vile creature, thou durst call upon me?"));
    EXPECT_TRUE(said("You feel like you are falling apart."));
    EXPECT_EQ(u.umonnum, u.umonster) << "the hero is returned to normal form";
}

// The form can end while the hero prays: the answer still turns the hero, who has no undead
// form left to lose.
TEST_F(Prayer, AnUndeadFormLostDuringThePrayerIsNotLostAgain)
{
    u.ualign.type = A_LAWFUL;
    u.umonnum = PM_HUMAN_ZOMBIE;
    youmonst.data = &mons[PM_HUMAN_ZOMBIE];
    u.mh = u.mhmax = 30;
    u.uhp = u.uhpmax = 50;
    // The answer is fixed here, while the hero is still undead. What follows changes the form but
    // not the stored answer.
    ASSERT_TRUE(can_pray(true));
    // Killed in that form, as rehumanize leaves the hero.
    u.mh = 0;
    u.umonnum = u.umonster;
    youmonst.data = &mons[u.umonster];
    // Leaves only the messages of prayer_done for the checks below.
    client.forget_calls();
    prayer_done();
    EXPECT_TRUE(said("You feel like you are falling apart."));
    // This message would mean that the form was ended a second time, on a hero who is already
    // human.
    EXPECT_FALSE(said("You return to human form!"));
    EXPECT_THAT(client.messages_on(msgc_impossible), ::testing::IsEmpty());
    EXPECT_LT(u.uhp, 50) << "the undead turning still hurts";
}

TEST_F(Prayer, AskingAboutAnUndeadPrayerToANeutralGodDrawsNothing)
{
    u.umonnum = PM_HUMAN_ZOMBIE;
    youmonst.data = &mons[PM_HUMAN_ZOMBIE];
    u.mh = u.mhmax = 30;
    // next[0] is what the main generator will give for the next rn2(1000). If asking used up a
    // number, the draw below would be a later one of the sequence and would almost surely differ.
    const std::vector<int> next = peek_draws("UndeadSeedAAAAAA", rng_main, 1000, 1);
    EXPECT_FALSE(can_pray(false)) << "a smiting is possible";
    EXPECT_EQ(rn2(1000), next[0]) << "enlightenment takes no time and draws nothing";
}

TEST_F(Prayer, OnACrossAlignedAltarTheGodIsTheAltars)
{
    altar_of(A_CHAOTIC);
    EXPECT_EQ(answer(), pty_conversion);
    // The god is that of the altar and not the hero's own, and prayer_done will act on this one.
    EXPECT_EQ(turnstate.pray.align, A_CHAOTIC);
}

TEST_F(Prayer, ConversionInGoodStandingOnlyCostsAPointOfRecord)
{
    altar_of(A_CHAOTIC);
    // Kept from before the prayer, because the checks are about the change and not about fixed
    // values.
    const int32_t record = u.ualign.record;
    const int32_t timeout = u.ublesscnt;
    pray_and_finish();
    EXPECT_TRUE(said("You feel that"));
    EXPECT_EQ(u.ualign.record, record - 1);
    EXPECT_EQ(u.ublesscnt, timeout);
    EXPECT_EQ(altar_alignment(underfoot().flags), A_CHAOTIC) << "no altar is converted";
}

TEST_F(Prayer, UnholyWaterOnACrossAlignedAltarMakesThePrayerTooSoon)
{
    altar_of(A_CHAOTIC);
    // Plain water, which this prayer to another god curses. Two potions in one stack are enough
    // for the plural message.
    obj *water = water_here(2);
    pray_and_finish();
    EXPECT_TRUE(water->cursed);
    EXPECT_TRUE(said("The potions on the altar glow"));
    // The same penalty as for praying too soon on no altar at all, one point of anger and luck
    // down to -3, although the prayer began as a conversion.
    EXPECT_EQ(u.ugangr, 1) << "the hero's own god is upset";
    EXPECT_EQ(u.uluck, -3);
}

TEST_F(Prayer, PrayingTooSoonUpsetsTheOwnGod)
{
    // Above even the limit of 200 that a major trouble would allow.
    u.ublesscnt = 300;
    pray_and_finish();
    EXPECT_EQ(u.ugangr, 1);
    EXPECT_EQ(u.uluck, -3);
    EXPECT_GT(u.ublesscnt, 0);
    // prayer_done clears the stored answer when it is finished, so it cannot be used for a later
    // prayer.
    EXPECT_EQ(turnstate.pray.type, pty_invalid) << "the prayer state is reset";
    EXPECT_EQ(turnstate.pray.align, A_NONE);
}

TEST_F(Prayer, AFavouredPrayerFixesLowHitPointsAndSetsANewTimeout)
{
    u.uhp = 2;
    pray_and_finish();
    EXPECT_TRUE(said("You feel that"));
    EXPECT_TRUE(said("You feel much better."));
    EXPECT_EQ(u.uhp, u.uhpmax);
    EXPECT_GT(u.ublesscnt, 0);
}

TEST_F(Prayer, AHeroNoSquareCanBeFoundForIsNotPrayedOverForEver)
{
    // Turns every other square of the map to rock, not only the neighbours, so there is nowhere
    // for the god to move the hero to.
    for (int x = 0; x < map_cols; x++)
        for (int y = 0; y < map_rows; y++)
            if (x != u.ux || y != u.uy)
                level->locations[x][y].typ = STONE;
    ASSERT_EQ(in_trouble(), ptr_stuck);
    // High luck, a good record and a shrine make the god as generous as possible, so that it goes
    // on fixing troubles.
    u.uluck = 10;
    u.ualign.record = 20;
    altar_of(A_NEUTRAL, shrine);
    turnstate.pray.align = A_NEUTRAL;
    pleased(A_NEUTRAL);
    EXPECT_TRUE(said("Your surroundings change."));
    // The trouble is still there after the attempt to fix it. Reaching this line is the real test,
    // since a loop that ran until no trouble was left would never end.
    EXPECT_EQ(in_trouble(), ptr_stuck);
}

// The counts are of potions, not stacks. Three plain ones in one stack are all changed and give
// "The potions"; two plain ones beside another potion give "Some of the potions". Water that was
// holy already counts among the unchanged, so one holy and one plain give "One of the potions".
struct water_case {
    int blessed_water, plain_water, other_potions;
    const char *message;
};

// clang-format off
const water_case water_cases[] = {
    {0, 1, 0, "The potion on the altar glows light blue for a moment."},
    {0, 3, 0, "The potions on the altar glow light blue for a moment."},
    {0, 1, 1, "One of the potions on the altar glows light blue for a moment."},
    {0, 2, 1, "Some of the potions on the altar glow light blue for a moment."},
    {1, 1, 0, "One of the potions on the altar glows light blue for a moment."},
};
// clang-format on

TEST_F(Prayer, HolyWaterMessagesCountThePotions)
{
    for (const water_case &c : water_cases) {
        SCOPED_TRACE(c.message);
        altar_of(A_NEUTRAL);
        // Removes the potions of the row before, which would otherwise be counted again.
        delallobj(u.ux, u.uy);
        client.forget_calls();
        if (c.blessed_water)
            water_here(c.blessed_water, true);
        obj *plain = water_here(c.plain_water);
        if (c.other_potions)
            mksobj_at(POT_SICKNESS, level, u.ux, u.uy, false, false, rng_main);
        EXPECT_TRUE(water_prayer(true));
        EXPECT_TRUE(plain->blessed && plain->bknown);
        EXPECT_TRUE(said(c.message));
    }
}

TEST_F(Prayer, WaterAlreadyHolyIsNotChanged)
{
    altar_of(A_NEUTRAL);
    water_here(1, true);
    // False means that no potion changed, and then no message is given either.
    EXPECT_FALSE(water_prayer(true));
    EXPECT_TRUE(client.messages().empty());
}

TEST_F(Prayer, TheGodsVoiceQuotesItsWords)
{
    godvoice(msgc_npcvoice, A_NEUTRAL, "Hello!");
    godvoice(msgc_npcvoice, A_NEUTRAL, nullptr);
    const std::vector<std::string> lines = client.messages();
    ASSERT_EQ(lines.size(), 2u);
    const std::string prefix = std::string("The voice of ") + align_gname(A_NEUTRAL) + " ";
    // rfind with position 0 tests whether the line starts with the prefix. The verb that follows
    // it is left open, so only the beginning and the quoted end are compared.
    EXPECT_EQ(lines[0].rfind(prefix, 0), 0u);
    EXPECT_NE(lines[0].find(": \"Hello!\""), std::string::npos);
    EXPECT_EQ(lines[1].substr(lines[1].size() - 2), ": ") << "no words, no quotes";
}

TEST_F(Prayer, TheIntrinsicBoonGrantsTelepathyFirstThenSpeed)
{
    u.uluck = 10;
    u.ualign.record = 20;
    // The pair holds the range and the wanted result, so the luck above must stay 10 for the range
    // to match: (10 + 6) / 2 = 8.
    seed_draws(rng_main, {{8, 5}});  // the boon roll: (luck + 6) / 2 = 8
    turnstate.pray.align = u.ualign.type;
    pleased(u.ualign.type);
    EXPECT_TRUE(said("Thou hast pleased me with thy progress,"));
    EXPECT_TRUE(said("\"and thus I grant thee the gift of Telepathy!\""));
    EXPECT_TRUE(u.uintrinsic[TELEPAT] & reason_bit(os_outside));
}

TEST_F(Prayer, ABoonUnderBadLuckIsNoInternalError)
{
    // Luck can fall during the prayer's helpless turns; (luck + 6) / 2 is then no range.
    u.uluck = -8;
    u.ualign.record = 20;
    turnstate.pray.align = u.ualign.type;
    // Here (-8 + 6) / 2 is -1, which cannot be the range of a draw.
    EXPECT_FALSE(panics([] { pleased(u.ualign.type); }));
    // A bad range may be logged without a panic, so the log is searched as well.
    EXPECT_EQ(trouble_log().find("RNG range"), std::string::npos);
    // The call went on to its end in spite of the luck and set a new wait.
    EXPECT_GT(u.ublesscnt, 0);
}

TEST_F(Prayer, ACrownedWizardWhoKnowsTheBookHasTheSwordBlessed)
{
    become("Wizard");
    // The alignment chooses the title checked below.
    u.ualign.type = A_NEUTRAL;
    u.ubirthday = utc_time();  // the title goes to the live log, which dates the game
    // Marks the spell of the crowning book as known, so that the favour goes to the wielded sword
    // as well.
    spl_book[0].sp_id = SPE_FINGER_OF_DEATH;
    obj *sword = carried(LONG_SWORD);
    // The sword must be wielded before the crowning, because the blessing goes to the weapon in
    // hand.
    setuwep(sword);
    crown_hero();
    EXPECT_TRUE(said("Thou shalt be my Envoy of Balance!"));
    EXPECT_TRUE(said("A spellbook appears at your feet!"));
    EXPECT_EQ(u.uevent.uhand_of_viridira, 2u);
    EXPECT_TRUE(u.uintrinsic[SHOCK_RES] & reason_bit(os_outside));
    // The first object on the hero's square, where the message says the book appeared.
    const obj *book = level->objects[u.ux][u.uy];
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->otyp, SPE_FINGER_OF_DEATH);
    EXPECT_TRUE(sword->blessed && sword->oerodeproof && sword->rknown);
    EXPECT_GE(sword->spe, 1);
    EXPECT_EQ(u.ugifts, 1);
}

}  // namespace
