// The hero's timed troubles: the 24-bit timeout arithmetic, the messages of starting and
// ending each trouble, sickness of two kinds, blindness while asleep, and healing.

#include <cstdint>

#include "potion_fixture.h"
#include "turnloop.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Calls the functions that start and end the hero's troubles directly, then checks the property
// word, the related hero fields and the messages the client collected. The tests write the global
// hero u, and client messages pile up over a test. A test with several phases therefore calls
// forget_calls before it expects an exact list or silence, and otherwise uses Contains. The
// table-driven arithmetic test works on a local word instead of the hero.
class Timeouts : public potion_fixture {};

// One row compares the whole word afterwards, so the count in the low 24 bits and the reason bits
// above it are checked together.
struct timeout_case {
    uint32_t word;
    // Signed and wider than the count, so that a row can ask for 16777225, which does not fit in
    // 24 bits, or for a negative change.
    int64_t change;
    bool add;  // incr_itimeout, else set_itimeout
    uint32_t after;
};

// Two bits above the 24-bit count, 0x08000000 and 0x02000000. A carry out of the count would
// damage them: 0xfffff0 + 0x20 is 0x1000010, one bit too wide, so that row expects the count to
// stop at 0xffffff with both bits intact.
constexpr uint32_t reasons = 0x0a000000;
// clang-format off
constexpr timeout_case timeout_cases[] = {
//   word                    change         add    after
    {0,                      5,             false, 5},
    {reasons | 7,            20,            false, reasons | 20},
    {reasons,                16777215,      false, reasons | 0xffffff},
    {reasons,                16777216 + 9,  false, reasons | 0xffffff},   // saturates, not wraps
    {reasons | 40,           -3,            false, reasons},             // negative: run out
    {reasons | 10,           5,             true,  reasons | 15},
    {reasons | 0xfffff0,     0x20,          true,  reasons | 0xffffff},
    {reasons | 0xffffff,     1,             true,  reasons | 0xffffff},
    {reasons | 10,           -25,           true,  reasons},             // underflow ends it
};
// clang-format on

TEST_F(Timeouts, TwentyFourBitArithmeticSaturatesAndKeepsReasons)
{
    for (const timeout_case &c : timeout_cases) {
        // Names the row in a failure, since the loop goes on after a failed EXPECT and several
        // rows may be reported.
        SCOPED_TRACE(testing::Message() << std::hex << c.word << " " << std::dec << c.change);
        // A copy, because the table is constant and both functions write through the pointer.
        uint32_t word = c.word;
        if (c.add)
            incr_itimeout(&word, c.change);
        else
            set_itimeout(&word, c.change);
        EXPECT_EQ(word, c.after);
    }
}

TEST_F(Timeouts, ConfusionStunAndVomitingTellTheirEnd)
{
    make_confused(10, true);
    make_vomiting(5, true);
    // Checked before the stun, which does announce its start and would spoil the empty list.
    EXPECT_THAT(client.messages(), IsEmpty()) << "starting them says nothing of its own";
    make_stunned(4, true);
    EXPECT_THAT(client.messages_on(msgc_statusbad), ElementsAre("You stagger..."));
    EXPECT_EQ(timeout(STUNNED), 4u);

    // Drops the stagger message, so the list below holds only what the endings say.
    client.forget_calls();
    make_confused(0, true);
    make_stunned(0, true);
    make_vomiting(0, true);
    make_confused(0, true);  // already over: nothing more to say
    EXPECT_THAT(client.messages_on(msgc_statusheal),
                ElementsAre("You feel less confused now.", "You feel a bit steadier now.",
                            "You feel much less nauseated now."));
    // The three counts or-ed together are 0 only if each of them is 0.
    EXPECT_EQ(timeout(CONFUSION) | timeout(STUNNED) | timeout(VOMITING), 0u);
}

TEST_F(Timeouts, SicknessOfTwoKindsIsCuredOneAtATime)
{
    // The last argument is a bit for the kind of sickness, 1 for food poisoning and 2 for illness.
    // The argument before it is the talk flag, false here.
    make_sick(40, "bad food", false, 1);
    EXPECT_THAT(client.messages_on(msgc_fatal), ElementsAre("You feel deathly sick."))
        << "the start is told even without talk";
    make_sick(10, "a sick bite", true, 2);
    EXPECT_THAT(client.messages_on(msgc_fatal), Contains("You feel much worse."));
    // The second kind is added to the first: 1 | 2 = 3.
    EXPECT_EQ(u.usick_type, 3u);
    ASSERT_NE(u.delayed_killers.illness, nullptr);

    client.forget_calls();
    // A time of 0 cures only the kinds named in the last argument, so 3 loses bit 1 and the hero
    // stays sick with kind 2.
    make_sick(0, nullptr, true, 1);
    EXPECT_THAT(client.messages(), ElementsAre("You feel somewhat better."));
    EXPECT_EQ(u.usick_type, 2u);
    // Twice the 10 turns of the bite, not twice the 40 of the bad food, so the second sickness had
    // already cut the count to 10.
    EXPECT_EQ(timeout(SICK), 20u) << "what is left lasts twice as long";

    // With the last kind gone the whole sickness ends: the word is cleared and the recorded cause
    // of death goes with it.
    make_sick(0, nullptr, true, 2);
    EXPECT_THAT(client.messages(), Contains("What a relief!"));
    EXPECT_EQ(u.uintrinsic[SICK], 0u);
    EXPECT_EQ(u.delayed_killers.illness, nullptr);
}

TEST_F(Timeouts, SicknessResistanceAndAnUnsharedKindChangeNothing)
{
    // A permanent source of resistance. While it is there a new sickness is refused outright,
    // without a count and without a message.
    u.uintrinsic[SICK_RES] = reason_bit(os_outside);
    make_sick(30, "bad food", true, 1);
    EXPECT_EQ(u.uintrinsic[SICK], 0u);
    EXPECT_THAT(client.messages(), IsEmpty());

    // The resistance has to go first, or the food poisoning below would never start and there
    // would be nothing to leave alone.
    u.uintrinsic[SICK_RES] = 0;
    make_sick(30, "bad food", true, 1);
    make_sick(0, nullptr, true, 2);
    EXPECT_EQ(timeout(SICK), 30u) << "curing illness leaves food poisoning alone";
}

TEST_F(Timeouts, BlindnessIsToldAwakeAndSilentAsleep)
{
    make_blinded(20, true);
    EXPECT_THAT(client.messages(), ElementsAre("A cloud of darkness falls upon you."));
    EXPECT_TRUE(u_have_property(BLINDED, any_reason, false));
    make_blinded(0, true);
    EXPECT_THAT(client.messages(), Contains("You can see again."));

    // Needed for the empty list below, which must cover only what happens during sleep.
    client.forget_calls();
    // The hero must be asleep before the blindness starts, as that is when the message is chosen.
    // Talk is still true, so the silence comes from the sleep alone.
    helpless(10, hr_asleep, "sleeping", nullptr);
    make_blinded(30, true);
    EXPECT_THAT(client.messages(), IsEmpty());
    EXPECT_EQ(timeout(BLINDED), 30u);
}

TEST_F(Timeouts, HallucinationReportsWhetherTheWorldChanged)
{
    EXPECT_TRUE(make_hallucinated(50, true));
    EXPECT_THAT(client.messages(), ElementsAre("Oh wow!  Everything looks so cosmic!"));
    // The longer time does not count as a change, because what the hero sees was already
    // distorted. The return value follows the visions and not the count.
    EXPECT_FALSE(make_hallucinated(80, true)) << "still hallucinating: no change";
    EXPECT_TRUE(make_hallucinated(0, true));
    EXPECT_THAT(client.messages(), Contains("Everything looks SO boring now."));

    client.forget_calls();
    u.uintrinsic[HALLUC_RES] = reason_bit(os_outside);
    EXPECT_FALSE(make_hallucinated(50, true));
    EXPECT_EQ(timeout(HALLUC), 50u) << "resistance keeps the count, not the visions";
    EXPECT_THAT(client.messages(), IsEmpty());
}

TEST_F(Timeouts, HealupRaisesTheMaximumOnlyByTheExtraAndStillCures)
{
    u.uhp = 15;
    // 15 + 3 = 18 stays below the maximum of 20, so the extra 5 is not used.
    healup(3, 5, false, false);
    EXPECT_EQ(u.uhp, 18);
    EXPECT_EQ(u.uhpmax, 20);
    // 18 + 10 = 28 is above 20. The maximum rises by no more than the extra 5, to 25, and the hit
    // points are cut to it.
    healup(10, 5, false, false);
    EXPECT_EQ(u.uhpmax, 25);
    EXPECT_EQ(u.uhp, 25);

    // Both troubles start without talk. The call below heals nothing and only its two flags, for
    // sickness and for blindness, can end them.
    make_sick(30, "bad food", false, 1);
    make_blinded(20, false);
    healup(0, 0, true, true);
    EXPECT_EQ(u.uhp, 25) << "no hit points for zero";
    EXPECT_EQ(u.uintrinsic[SICK], 0u);
    EXPECT_EQ(timeout(BLINDED), 0u);
}

TEST_F(Timeouts, StrangeFeelingUsesTheObjectUp)
{
    obj *potion = carry(POT_WATER);
    strange_feeling(potion, "You feel odd.");
    EXPECT_THAT(client.messages_on(msgc_hint), ElementsAre("You feel odd."));
    EXPECT_EQ(carried_count(POT_WATER), 0);
    // For a beginner the given text is replaced by a general one on another message channel. The
    // null object shows that the call also works with nothing to use up.
    flags.beginner = true;
    strange_feeling(nullptr, "You feel odd.");
    EXPECT_THAT(client.messages_on(msgc_nospoil),
                ElementsAre("You have a strange feeling for a moment, then it passes."));
}

}  // namespace
