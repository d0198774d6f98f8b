// Applying objects: the refusals, looting with ',', leashes and containers reached through
// the command, lamps and candles lit and snuffed, the Candelabrum, oil, rubbing a magic lamp,
// and the snuffing and lighting services.

#include <string>

#include "apply.h"
#include "leash.h"
#include "light.h"
#include "light_tool.h"
#include "objclass.h"
#include "pet_fixture.h"
#include "pickup_fixture.h"
#include "timer.h"
#include "wield.h"
#include "worn.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// Zero-initialising the argument leaves every field but the type and letter empty. A caller that
// also needs a direction must add ARG_DIR to argtype itself, as the leash test does.
zd_cmd_arg object_arg(char letter)
{
    zd_cmd_arg arg{};
    arg.argtype = ARG_OBJ;
    arg.invlet = letter;
    return arg;
}

// Tests put objects in the pack under known letters, then go through doapply or dorub exactly as a
// command carrying that letter would. The return value is the time taken, 1 for a turn and 0 for
// none, and the light list, the pack and the client's messages show the effects. Answers to
// prompts must be queued on the client before the call that asks for them.
class Apply : public pickup_fixture {
protected:
    static int apply(char letter)
    {
        const zd_cmd_arg arg = object_arg(letter);
        return doapply(&arg);
    }

    static int rub(char letter)
    {
        const zd_cmd_arg arg = object_arg(letter);
        return dorub(&arg);
    }

    // The conduct is a counter, so any nonzero value means it was broken at least once.
    static bool tools_conduct_broken() { return u.uconduct[conduct_tools] != 0; }

    // Time moves one turn at a time with the timers run after each step, so a timer due part of
    // the way is handled on its own turn and not at the end. Nothing runs if the target turn has
    // already been reached.
    static void advance_to(uint32_t turn)
    {
        while (moves < turn) {
            moves++;
            run_timers();
        }
    }
};

TEST_F(Apply, RefusalsTakeNoTimeAndLeaveTheObjectAlone)
{
    struct refusal {
        int otyp;
        bool underwater, engulfed;
        const char *message;
    };
    const refusal cases[] = {
        {WAN_STRIKING, false, false,
         "To break wands, use the 'invoke' command (typically on 'V')."},
        {OIL_LAMP, true, false, "This is not a diving lamp."},
        {WAX_CANDLE, false, true, "You don't have enough elbow-room to maneuver."},
        {WAX_CANDLE, true, false, "Sorry, fire and water don't mix."},
        {POT_OIL, false, true, "You don't have enough elbow-room to maneuver."},
        {POT_OIL, true, false, "There is not enough oxygen to sustain a fire."},
        {CANDELABRUM_OF_INVOCATION, true, false, "You cannot make fire under water."},
    };
    for (const refusal &c : cases) {
        SCOPED_TRACE(c.message);
        client.forget_calls();
        obj *o = carry(c.otyp, 'a');
        // Some fuel is provided so that a lamp or candle is not turned down for being burnt out
        // before its surroundings are considered.
        o->age = 100;
        // A full set of seven candles leaves the water as the reason for the candelabrum's
        // refusal; the other objects keep the value they were created with.
        o->spe = c.otyp == CANDELABRUM_OF_INVOCATION ? 7 : o->spe;
        u.uinwater = c.underwater;
        u.uswallow = c.engulfed;
        EXPECT_EQ(apply('a'), 0);
        // Both conditions are cleared before the checks so that neither carries over into the next
        // case.
        u.uinwater = u.uswallow = 0;
        EXPECT_THAT(client.messages(), Contains(c.message));
        EXPECT_FALSE(o->lamplit);
        // The object is the head of the pack and still a single item, so the refusal neither used
        // it up nor moved it elsewhere.
        EXPECT_EQ(invent, o);
        EXPECT_EQ(o->quan, 1);
        // Emptying the pack frees the letter 'a' for the next case and keeps the comparison with
        // the head of the pack valid.
        useup(o);
    }
}

TEST_F(Apply, NothingChosenLootsTheFloorAndBreaksTheToolConduct)
{
    obj *box = on_floor(LARGE_BOX);
    inside(box, ARROW, 3);
    client.yes_no('y').yes_no('n');  // take something out, put nothing in
    // This pick takes the whole stack of arrows, which is why the box must be empty afterwards.
    client.objects({{1, -1}});
    EXPECT_EQ(apply(','), 1);
    EXPECT_TRUE(said_starting("You carefully open"));
    EXPECT_EQ(box->cobj, nullptr);
    ASSERT_NE(invent, nullptr);
    EXPECT_EQ(invent->otyp, ARROW);
    EXPECT_TRUE(tools_conduct_broken());
}

TEST_F(Apply, ACarriedContainerIsOpened)
{
    obj *sack = carry(SACK, 'a');
    inside(sack, ARROW, 3);
    client.yes_no('y').yes_no('n');
    client.objects({{1, -1}});
    EXPECT_EQ(apply('a'), 1);
    EXPECT_EQ(sack->cobj, nullptr);
    // The sack itself and the single stack of arrows make two entries, however many arrows the
    // stack holds.
    EXPECT_EQ(count_in(invent), 2);
    EXPECT_TRUE(tools_conduct_broken());
}

TEST_F(Apply, LampGoesOnWithItsLightAndOffAgain)
{
    obj *lamp = carry(OIL_LAMP, 'a');
    lamp->age = 1000;
    EXPECT_EQ(apply('a'), 1);
    EXPECT_THAT(client.messages(), Contains("Your lamp is now on."));
    EXPECT_TRUE(lamp->lamplit);
    // The light source must exist before its range can be read, hence the assertion that stops the
    // test here.
    ASSERT_NE(level->lev_lights, nullptr);
    EXPECT_EQ(level->lev_lights->range, 3);
    EXPECT_TRUE(lamp->bknown);

    // The same command is a toggle: a second use on the lit lamp puts it out and must also take
    // its light source off the level's list.
    EXPECT_EQ(apply('a'), 1);
    EXPECT_THAT(client.messages(), Contains("Your lamp is now off."));
    EXPECT_FALSE(lamp->lamplit);
    EXPECT_EQ(level->lev_lights, nullptr);
    EXPECT_TRUE(tools_conduct_broken());
}

// Putting out a lamp must not disturb the slot it occupies. The case table pairs each setter with
// the slot it fills, so the wielded and the readied lamp follow the same steps.
TEST_F(Apply, AWieldedOrReadiedLampStaysInItsSlotWhenPutOut)
{
    struct slot_case {
        void (*set)(obj *);
        objslot slot;
    };
    const slot_case cases[] = {{setuwep, os_wep}, {setuswapwep, os_swapwep}};
    for (const slot_case &c : cases) {
        obj *lamp = carry(OIL_LAMP, 'a');
        lamp->age = 1000;
        c.set(lamp);
        EXPECT_EQ(apply('a'), 1);
        ASSERT_TRUE(lamp->lamplit);
        EXPECT_EQ(apply('a'), 1);
        EXPECT_FALSE(lamp->lamplit);
        EXPECT_EQ(which_armor(&youmonst, c.slot), lamp);
        EXPECT_EQ(lamp->where, OBJ_INVENT);
        // The slot is emptied before the lamp is destroyed, so no slot is left pointing at a freed
        // object when the next case starts.
        c.set(nullptr);
        useupall(lamp);
    }
    EXPECT_THAT(trouble_log(), Not(HasSubstr("dropping item")));
}

TEST_F(Apply, ADryLampTakesATurnToFindOut)
{
    obj *lamp = carry(OIL_LAMP, 'a');
    // Zero fuel is the dry case. The attempt still costs a turn because the hero learns something,
    // which the known flag records.
    lamp->age = 0;
    EXPECT_EQ(apply('a'), 1) << "finding the lamp dry takes a turn";
    EXPECT_THAT(client.messages(), Contains("This lamp has no oil."));
    EXPECT_TRUE(lamp->known);
    EXPECT_FALSE(lamp->lamplit);
}

TEST_F(Apply, CursedLampFailsAboutHalfTheTime)
{
    obj *lamp = carry(BRASS_LANTERN, 'a');
    lamp->age = 1000;
    lamp->cursed = 1;
    int lit = 0;
    // With even odds about 20 of the 40 attempts should light. The bounds accept 6 to 34, wide
    // enough that ordinary random variation does not fail the test.
    for (int tries = 0; tries < 40; tries++) {
        EXPECT_EQ(apply('a'), 1);
        if (lamp->lamplit) {
            lit++;
            // A lamp that did light is switched off again, so that every pass starts from an unlit
            // lamp and counts one lighting attempt.
            EXPECT_EQ(apply('a'), 1);
        }
    }
    EXPECT_GT(lit, 5);
    EXPECT_LT(lit, 35);
    EXPECT_THAT(client.messages(), Contains("The brass lantern flickers for a moment, then dies."));
    EXPECT_TRUE(lamp->bknown);
}

TEST_F(Apply, CandleBurnsDownToNothing)
{
    obj *candle = carry(WAX_CANDLE, 'a');
    candle->age = 400;
    // The turn is noted before lighting, so that advancing by 400 covers the candle's whole burn
    // time.
    const uint32_t lit_at = moves;
    EXPECT_EQ(apply('a'), 1);
    EXPECT_THAT(client.messages(), Contains("Your candle's flame burns brightly!"));
    ASSERT_NE(level->lev_lights, nullptr);
    EXPECT_EQ(level->lev_lights->range, 2);
    advance_to(lit_at + 400);
    EXPECT_EQ(invent, nullptr) << "a burnt-out candle is gone";
    EXPECT_EQ(level->lev_lights, nullptr);
}

TEST_F(Apply, CandlesAttachToTheCandelabrumUpToSeven)
{
    obj *candelabrum = carry(CANDELABRUM_OF_INVOCATION, 'a');
    // Four candles leave room for three of the five offered: 4 + 3 = 7 in the holder and 5 - 3 = 2
    // left over. The burn times are 300 and 400, and the lower one is kept.
    candelabrum->spe = 4;
    candelabrum->age = 300;
    carry(WAX_CANDLE, 'b', 5)->age = 400;
    client.yes_no('y');
    EXPECT_EQ(apply('b'), 1);
    EXPECT_EQ(candelabrum->spe, 7);
    EXPECT_EQ(candelabrum->age, 300) << "the shorter burn time holds";
    EXPECT_TRUE(said_starting("You attach 3 more candles to "));
    ASSERT_EQ(count_in(invent), 2);
    // The test does not rely on pack order; of the two entries it takes the one that is not the
    // candelabrum.
    const obj *left = invent == candelabrum ? invent->nobj : invent;
    EXPECT_EQ(left->otyp, WAX_CANDLE);
    EXPECT_EQ(left->quan, 2) << "the two that found no room stay in the pack";
    EXPECT_FALSE(tools_conduct_broken()) << "attaching is not using a tool";
}

TEST_F(Apply, DecliningToAttachLightsTheCandles)
{
    // The candelabrum is there to raise the question. Answering no falls through to lighting the
    // candles by themselves, which, unlike attaching them, counts as using a tool.
    carry(CANDELABRUM_OF_INVOCATION, 'a');
    obj *candles = carry(TALLOW_CANDLE, 'b', 2);
    candles->age = 200;
    client.yes_no('n');
    EXPECT_EQ(apply('b'), 1);
    EXPECT_TRUE(said_starting("You try to light "));
    EXPECT_THAT(client.messages(), Contains("Your candles' flames burn brightly!"));
    EXPECT_TRUE(candles->lamplit);
    EXPECT_TRUE(tools_conduct_broken());
}

TEST_F(Apply, CandelabrumLightsAndBurnsFastOffTheInvocationSquare)
{
    obj *candelabrum = carry(CANDELABRUM_OF_INVOCATION, 'a');
    // With no candles set yet the attempt fails but still takes a turn.
    EXPECT_EQ(apply('a'), 1);
    EXPECT_TRUE(said_starting("This "));
    EXPECT_FALSE(candelabrum->lamplit);

    candelabrum->spe = 7;
    candelabrum->age = 301;
    EXPECT_EQ(apply('a'), 1);
    EXPECT_TRUE(candelabrum->lamplit);
    EXPECT_THAT(client.messages(), Contains("The candles are being rapidly consumed!"));
    EXPECT_TRUE(tools_conduct_broken());

    // Snuffing goes through the same command and costs a turn, just as lighting does.
    EXPECT_EQ(apply('a'), 1);
    EXPECT_THAT(client.messages(), Contains("You snuff the candles."));
    EXPECT_FALSE(candelabrum->lamplit);
}

TEST_F(Apply, CursedCandelabrumNeverLightsNorCatchesFire)
{
    obj *candelabrum = carry(CANDELABRUM_OF_INVOCATION, 'a');
    candelabrum->spe = 7;
    candelabrum->age = 300;
    candelabrum->cursed = 1;
    // Repeating the attempt checks that the curse blocks lighting each time, unlike the cursed
    // lantern, which sometimes lights. The later catch_lit call shows that outside fire is refused
    // as well.
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(apply('a'), 1);
    EXPECT_FALSE(candelabrum->lamplit);
    EXPECT_THAT(client.messages(), Contains("The candles flicker for a moment, then die."));
    EXPECT_FALSE(catch_lit(candelabrum));
    EXPECT_FALSE(candelabrum->lamplit);
}

TEST_F(Apply, OilPotionIsLitOneAtATime)
{
    // Lighting splits the stack: of two potions one stays unlit in the original object, and the
    // lit one becomes a separate object right after it in the pack.
    obj *oil = carry(POT_OIL, 'a', 2);
    oil->age = 400;
    EXPECT_EQ(apply('a'), 1);
    EXPECT_THAT(client.messages(), Contains("You light your potion.  It gives off a dim light."));
    EXPECT_EQ(oil->quan, 1);
    EXPECT_FALSE(oil->lamplit);
    ASSERT_NE(oil->nobj, nullptr);
    EXPECT_TRUE(oil->nobj->lamplit);
    EXPECT_TRUE(objects[POT_OIL].oc_name_known);
    EXPECT_FALSE(tools_conduct_broken());
}

TEST_F(Apply, RubbingAMagicLampReleasesItsDjinniInTime)
{
    u.ubirthday = 1'700'000'000'000'000;  // a wish is logged with the game's dates
    obj *lamp = carry(MAGIC_LAMP, 'a');
    lamp->spe = 1;
    setuwep(lamp);
    int rubs = 0;
    // The release is random, so rubbing continues until the lamp changes type. The cap of 60 keeps
    // the loop finite, and if it is reached the type assertion below fails.
    while (lamp->otyp == MAGIC_LAMP && rubs < 60) {
        EXPECT_EQ(rub('a'), 1);
        rubs++;
    }
    ASSERT_EQ(lamp->otyp, OIL_LAMP);
    EXPECT_EQ(lamp->spe, 0);
    // The spent lamp becomes an ordinary oil lamp with fresh fuel, anywhere from 1000 to 1499.
    EXPECT_GE(lamp->age, 1000);
    EXPECT_LT(lamp->age, 1500);
    EXPECT_TRUE(objects[MAGIC_LAMP].oc_name_known);
}

TEST_F(Apply, RubbingOtherThings)
{
    obj *lantern = carry(BRASS_LANTERN, 'a');
    // Each object is wielded before it is rubbed, so the replies concern the object and not the
    // need to take it in hand.
    setuwep(lantern);
    EXPECT_EQ(rub('a'), 1);
    EXPECT_THAT(client.messages(),
                Contains("Rubbing the electric lamp is not particularly rewarding."));
    EXPECT_THAT(client.messages(), Contains("Anyway, nothing exciting happens."));

    client.forget_calls();
    // Wielding the oil lamp replaces the lantern in the hand, so the second rub is made under the
    // same conditions as the first.
    setuwep(carry(OIL_LAMP, 'b'));
    EXPECT_EQ(rub('b'), 1);
    EXPECT_THAT(client.messages(), Contains("Nothing happens."));
}

TEST_F(Apply, SnuffingAndCatchingFire)
{
    obj *lamp = carry(OIL_LAMP, 'a');
    lamp->age = 500;
    // snuff_lit reports whether it put anything out, so an unlit lamp gives false and the same
    // call gives true once the lamp has caught light.
    EXPECT_FALSE(snuff_lit(lamp)) << "not lit";
    EXPECT_TRUE(catch_lit(lamp));
    EXPECT_THAT(client.messages(), Contains("Your lamp catches light!"));
    EXPECT_TRUE(lamp->lamplit);
    EXPECT_TRUE(snuff_lit(lamp));
    EXPECT_THAT(client.messages(), Contains("Your lamp goes out!"));
    EXPECT_FALSE(lamp->lamplit);

    obj *candles = carry(WAX_CANDLE, 'b', 3);
    candles->age = 400;
    EXPECT_FALSE(snuff_candle(lamp)) << "a lamp is not a candle";
    // This call takes the whole pack and not a single object, so the lamp is exposed to the flames
    // too; just the candles are checked.
    ignite_items(invent);
    EXPECT_TRUE(candles->lamplit);
    EXPECT_TRUE(snuff_candle(candles));
    EXPECT_THAT(client.messages(), Contains("Your candles' flames are extinguished."));
}

TEST_F(Apply, HornOfPlentySpillsUntilEmptyAndStillTakesATurnAfter)
{
    obj *horn = carry(HORN_OF_PLENTY, 'a');
    // A single charge means the first use both produces a gift and empties the horn, leaving the
    // second use to meet the empty case.
    horn->spe = 1;
    horn->blessed = 1;
    EXPECT_EQ(apply('a'), 1);
    EXPECT_EQ(horn->spe, 0);
    ASSERT_EQ(count_in(invent), 2);
    const obj *gift = invent == horn ? invent->nobj : invent;
    EXPECT_TRUE(gift->oclass == OCLASS_FOOD || gift->oclass == OCLASS_POTION);
    EXPECT_TRUE(gift->blessed) << "the gift takes the horn's blessing";
    EXPECT_TRUE(objects[HORN_OF_PLENTY].oc_name_known);

    EXPECT_EQ(apply('a'), 1);
    EXPECT_THAT(client.messages(), Contains("You feel an absence of magical power."));
    EXPECT_TRUE(horn->known);
}

TEST_F(Apply, GreaseRefusesWhenEmptyAndSlipsFromSlipperyFingers)
{
    obj *can = carry(CAN_OF_GREASE, 'a');
    can->spe = 0;
    can->known = 0;
    EXPECT_EQ(apply('a'), 0) << "an empty can costs no time";
    EXPECT_THAT(client.messages(), Contains("The can of grease seems to be empty."));

    can->spe = 3;
    // Slippery fingers are tried with charges left, so the slip is what stops the hero. The can
    // lands on the hero's square with all 3 charges, yet the turn is spent.
    u.uintrinsic[GLIB] = 5;
    EXPECT_EQ(apply('a'), 1);
    EXPECT_THAT(client.messages(), Contains("The can of grease slips from your fingers."));
    EXPECT_EQ(invent, nullptr);
    EXPECT_EQ(level->objects[u.ux][u.uy], can);
    EXPECT_EQ(can->spe, 3);
}

TEST_F(Apply, TowelWipesHandsThenHasNothingToDo)
{
    carry(TOWEL, 'a');
    // The first use clears the slipperiness in one go and costs a turn; the second finds nothing
    // to wipe and is free.
    u.uintrinsic[GLIB] = 7;
    EXPECT_EQ(apply('a'), 1);
    EXPECT_EQ(u.uintrinsic[GLIB], 0u);
    EXPECT_THAT(client.messages(), Contains("You wipe off your hands."));
    EXPECT_EQ(apply('a'), 0);
    EXPECT_THAT(client.messages(), Contains("Your face and hands are already clean."));
}

TEST_F(Apply, TinOpenerOnlyExplainsItself)
{
    carry(TIN_OPENER, 'a');
    EXPECT_EQ(apply('a'), 0);
    EXPECT_THAT(client.messages(), Contains("You have no tin to open."));
    EXPECT_FALSE(tools_conduct_broken());
    // Having a tin changes the advice given but not the cost: both answers are free and leave the
    // tool conduct intact.
    carry(TIN, 'b');
    EXPECT_EQ(apply('a'), 0);
    EXPECT_THAT(client.messages(),
                Contains("Opening the tin will be much easier if you wield the tin opener."));
}

TEST_F(Apply, BellsRing)
{
    carry(BELL, 'a');
    EXPECT_EQ(apply('a'), 1);
    EXPECT_THAT(client.messages(), Contains("You ring the bell."));
    EXPECT_TRUE(tools_conduct_broken());
    // Being under water changes the message without preventing the ring, so the turn is still
    // spent. The flag is cleared before the second bell is tried.
    u.uinwater = 1;
    EXPECT_EQ(apply('a'), 1);
    u.uinwater = 0;
    EXPECT_THAT(client.messages(), Contains("But the sound is muffled."));

    obj *opening = carry(BELL_OF_OPENING, 'b');
    // The charge is spent even though the ring has no effect here, so 2 becomes 1 alongside the
    // message that nothing happens.
    opening->spe = 2;
    opening->blessed = 1;
    EXPECT_EQ(apply('b'), 1);
    EXPECT_EQ(opening->spe, 1) << "a charged ring uses a charge";
    EXPECT_THAT(client.messages(), Contains("Nothing happens."));
}

TEST_F(Apply, CreamPieGoesOnTheFace)
{
    // Two pies show that one is consumed and the other stays. This is not tool use, so the conduct
    // holds.
    carry(CREAM_PIE, 'a', 2);
    EXPECT_EQ(apply('a'), 1);
    EXPECT_THAT(client.messages(), Contains("You immerse your face in one of the cream pies."));
    ASSERT_NE(invent, nullptr);
    EXPECT_EQ(invent->quan, 1);
    EXPECT_GT(u.ucreamed, 0u);
    EXPECT_THAT(client.messages(), Contains("Use the command #wipe to clean your face."));
    EXPECT_FALSE(tools_conduct_broken());
}

TEST_F(Apply, AWieldedCreamPieLeavesTheHandAsItGoesOnTheFace)
{
    // With a single pie the wielded object itself is destroyed, so both the pack and the weapon
    // slot must end up empty without an internal complaint being logged.
    setuwep(carry(CREAM_PIE, 'a'));
    EXPECT_EQ(apply('a'), 1);
    EXPECT_EQ(invent, nullptr);
    EXPECT_EQ(which_armor(&youmonst, os_wep), nullptr);
    EXPECT_THAT(client.messages_on(msgc_impossible), ::testing::IsEmpty());
}

TEST_F(Apply, TinningKitTurnsAFloorCorpseIntoATin)
{
    obj *kit = carry(TINNING_KIT, 'a');
    kit->spe = 0;
    EXPECT_EQ(apply('a'), 1) << "finding the kit empty takes a turn";
    EXPECT_THAT(client.messages(), Contains("You seem to be out of tins."));

    kit->spe = 2;
    kit->blessed = 1;
    obj *corpse = on_floor(CORPSE);
    corpse->corpsenm = PM_JACKAL;
    // The key chooses the floor and the menu pick then names the corpse. Both answers must be
    // waiting before the kit is applied.
    client.key(',').objects({{1, -1}});  // the corpse here
    ASSERT_EQ(apply('a'), 1) << ::testing::PrintToString(client.messages());
    EXPECT_EQ(kit->spe, 1);
    EXPECT_EQ(level->objects[u.ux][u.uy], nullptr);
    ASSERT_EQ(count_in(invent), 2);
    // The pack now holds the kit and the new tin in either order, so the tin is found as the entry
    // that is not the kit.
    const obj *tin = invent == kit ? invent->nobj : invent;
    EXPECT_EQ(tin->otyp, TIN);
    EXPECT_EQ(tin->corpsenm, PM_JACKAL);
    EXPECT_EQ(tin->spe, -1) << "home-made";
    EXPECT_TRUE(tin->blessed);
}

// The leash needs a real pet, so this group builds on the pet fixture; the Apply helpers are out
// of reach and the test calls doapply directly.
class ApplyLeash : public pet_fixture {};

TEST_F(ApplyLeash, ALeashGoesOnAnAdjacentPet)
{
    obj *leash = loose(LEASH);
    leash->leashmon = 0;
    addinv(leash);
    monst *dog = pet(PM_PUPPY, u.ux + 1, u.uy);
    zd_cmd_arg arg = object_arg(leash->invlet);
    // Both flags are needed: the object letter selects the leash and the direction selects the pet
    // one square east.
    arg.argtype |= ARG_DIR;
    arg.dir = DIR_E;
    EXPECT_EQ(doapply(&arg), 1);
    EXPECT_TRUE(dog->mleashed);
    EXPECT_NE(u.uconduct[conduct_tools], 0);
    // The order matters: the pet is released while the leash still exists, then the leash is
    // unlinked from the pack, and its memory is freed last.
    m_unleash(dog, false);
    obj_extract_self(leash);
    dealloc_obj(leash);
}

}  // namespace
