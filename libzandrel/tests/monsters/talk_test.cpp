// The chat command: why the hero cannot speak, directions that reach nobody, creatures that
// cannot answer, and the door that a chat toward an empty doorway closes.

#include <string>
#include <vector>

#include "drawing.h"
#include "mon_goal.h"
#include "talk.h"
#include "tool_fixture.h"
#include "turnloop.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Sends the chat command in one direction and checks both its result and the exact lines shown.
// Each call to chat() first forgets earlier client messages, so the lines in an outcome belong to
// that chat alone. A result of 0 means that no time passed and 1 that the chat used the hero's
// turn. Tests set the state of the hero, a neighbour or a door straight in the game's globals,
// then chat toward it.
class Talk : public tool_fixture {
protected:
    // The chat's result and every line it showed.
    struct outcome {
        int result;
        std::vector<std::string> lines;
    };
    outcome chat(zd_direction dir)
    {
        client.forget_calls();
        const zd_cmd_arg arg = dir_arg(dir);
        const int result = dotalk(&arg);
        return {result, client.messages()};
    }

    static void become_form(int pm)
    {
        // The form is recorded in two places, as a number and as a species pointer, and both have
        // to agree.
        u.umonnum = pm;
        youmonst.data = &mons[pm];
    }
};

TEST_F(Talk, RefusalsTakeNoTime)
{
    // clang-format off
    const struct { const char *what; void (*prepare)(); zd_direction dir; const char *line; } cases[] = {
    //   what            prepare                                 dir
    //   line
        {"mute form",    [] { become_form(PM_GIANT_ANT); },      DIR_E,
         "As a giant ant, you cannot speak."},
        {"strangled",    [] { u.uintrinsic[STRANGLED] = 4; },    DIR_E,
         "You can't speak.  You're choking!"},
        {"under water",  [] { u.uinwater = 1; },                 DIR_E,
         "Your speech is unintelligible underwater."},
        {"up",           [] {},                                  DIR_UP,
         "They won't hear you up there."},
        {"down",         [] {},                                  DIR_DOWN,
         "They won't hear you down there."},
        {"self",         [] {},                                  DIR_SELF,
         "Talking to yourself is a bad habit for a dungeoneer."},
        {"ettin self",   [] { become_form(PM_ETTIN); },          DIR_SELF,
         "You discover that your other head makes boring conversation."},
        {"nobody there", [] {},                                  DIR_E,
         "You start talking, but nobody seems to hear you."},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        const outcome o = chat(c.dir);
        EXPECT_EQ(o.result, 0);
        EXPECT_THAT(o.lines, ElementsAre(c.line));
        // The same line must also arrive in the channel for cancelled actions, which matches the
        // result of 0.
        EXPECT_THAT(client.messages_on(msgc_cancelled), ElementsAre(c.line));
        // Every row starts from a human who can breathe and stands on dry land. Without this reset
        // the ant's form, for example, would silence the rows after it.
        become_form(PM_HUMAN);
        u.uintrinsic[STRANGLED] = 0;
        u.uinwater = 0;
    }
}

TEST_F(Talk, TheEdgeOfTheMapIsTheAbyss)
{
    // From column 0 a step west leads to column -1, which is off the map, so there is no square to
    // look at.
    hero_at(0, 7);
    EXPECT_THAT(chat(DIR_W).lines, ElementsAre("You call out into the abyss, but nobody hears you."));
}

TEST_F(Talk, AnAnsweringMonsterTakesTimeAndStopsWaiting)
{
    monst *jackal = spawn(PM_JACKAL, 16, 7);
    // The waiting flag is set by hand, so that the last check shows the chat itself clearing it.
    jackal->mstrategy = MSTRAT_WAIT_HERO;
    const outcome o = chat(DIR_E);
    EXPECT_EQ(o.result, 1);
    EXPECT_THAT(o.lines, ElementsAre("The jackal growls."));
    EXPECT_EQ(jackal->mstrategy & MSTRAT_WAIT_MASK, 0);
}

TEST_F(Talk, APeacefulHisserStaysSilentAndTakesNoTime)
{
    spawn(PM_COCKATRICE, 16, 7, true);
    const outcome o = chat(DIR_E);
    // Here silence is the whole answer: no line explains it, and the turn is not used up.
    EXPECT_EQ(o.result, 0);
    EXPECT_THAT(o.lines, IsEmpty());
}

TEST_F(Talk, ASleeperDoesNotNoticeAndAHiddenOneIsNotThere)
{
    monst *jackal = spawn(PM_JACKAL, 16, 7);
    jackal->msleeping = 1;
    EXPECT_THAT(chat(DIR_E).lines, ElementsAre("The jackal seems not to notice you."));
    // The jackal is still asleep, but the line about not noticing must no longer appear, since it
    // would give away a monster the hero cannot see.
    jackal->minvis = jackal->perminvis = 1;
    EXPECT_THAT(chat(DIR_E).lines, ElementsAre("You start talking, but nobody seems to hear you."));
    jackal->msleeping = 0;
    jackal->mundetected = 1;
    const outcome hidden = chat(DIR_E);
    EXPECT_EQ(hidden.result, 0);
    EXPECT_THAT(hidden.lines, ElementsAre("You start talking, but nobody seems to hear you."));
}

TEST_F(Talk, AnEatingPetIsTooBusy)
{
    monst *dog = pet(PM_DOG, 16, 7);
    // Any count above zero means a meal in progress; the pet is then described instead of
    // answering.
    dog->meating = 3;
    const outcome o = chat(DIR_E);
    EXPECT_EQ(o.result, 0);
    EXPECT_THAT(o.lines, ElementsAre("The dog is eating noisily."));
}

TEST_F(Talk, TheSteedAnswersFromBelow)
{
    monst *pony = pet(PM_PONY, 16, 7);
    // Puts hunger 500 turns ahead, so that the pony answers as a fed animal.
    EDOG(pony)->hungrytime = moves + 500;
    // The pony stands on the square to the east, so only this pointer makes it the one who answers
    // a chat downward.
    u.usteed = pony;
    EXPECT_THAT(chat(DIR_DOWN).lines, ElementsAre("The pony whickers."));
    pony->msleeping = 1;
    const outcome o = chat(DIR_DOWN);
    EXPECT_EQ(o.result, 0);
    EXPECT_THAT(o.lines, ElementsAre("Your steed remains silent..."));
    // The hero dismounts before teardown, which would otherwise find him riding a monster that is
    // also on the map.
    u.usteed = nullptr;
}

TEST_F(Talk, ChattingTowardARememberedOpenDoorClosesIt)
{
    set_attributes(25);
    // Strengths above 18 are stored with the 18/xx range in between, up to 118 for 18/100, so 19
    // to 25 become 119 to 125.
    u.acurr.a[A_STR] = u.amax.a[A_STR] = 125;  // strength 25: the door never resists
    hero_at(20, 7);
    door_at(21, 7, D_ISOPEN);
    // Redraws the square so that the hero's memory holds the open door. The assertion below
    // confirms this before the chat relies on it.
    newsym(21, 7);
    ASSERT_EQ(lev_->locations[21][7].mem_bg, S_vodoor);
    const outcome o = chat(DIR_E);
    EXPECT_EQ(o.result, 1);
    EXPECT_THAT(o.lines, ElementsAre("The door closes."));
    EXPECT_EQ(lev_->locations[21][7].flags, D_CLOSED);
}

}  // namespace
