// The message pipeline: channel routing, repeats and the history, the hearing and quoting
// variants, raw output, internal errors, and the status lines that probing shows.

#include <gmock/gmock.h>

#include <cstring>
#include <string>

#include "body_part.h"
#include "checkpoint.h"
#include "core_fixture.h"
#include "gamestate.h"
#include "hero_fixture.h"
#include "invent.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon.h"
#include "mon_names.h"
#include "monst_types.h"
#include "objnam.h"
#include "permonst.h"
#include "prop.h"
#include "terrain.h"
#include "worn.h"
#include "you.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Reads results from the calls the scripted client recorded, so a test sees what a real client
// would be given. Raw lines and window messages are separate callbacks and are collected apart.
class Messages : public core_fixture {
protected:
    // The texts that reached win_raw_print.
    std::vector<std::string> raw_lines() const
    {
        std::vector<std::string> lines;
        for (const callback_record *rec : client.calls_to(slot::raw_print))
            lines.push_back(rec->text);
        return lines;
    }
    // The channel of every win_print_message, in order.
    std::vector<int> channels() const
    {
        std::vector<int> out;
        // The channel is the first number recorded with the call. The at() throws if there is
        // none, which fails the test instead of reading past the end.
        for (const callback_record *rec : client.calls_to(slot::print_message))
            out.push_back(rec->values.at(0));
        return out;
    }
};

// One message sent under a given mode and alignment, with the channel it should come out on. That
// channel may differ from the one it was sent to, and window and history are checked separately.
struct route_case {
    msg_channel sent;
    bool debug_mode;
    aligntyp alignment;
    int shown_on;  // -1: not shown in the message window
    bool in_history;
};

// Examples of rerouting: msgc_alignchaos stays as it is for a chaotic hero but becomes
// msgc_alignbad for a lawful one, and msgc_impossible turns into msgc_debug in debug mode and is
// not shown otherwise. In these rows a message is in the history exactly when it was shown.
const route_case route_cases[] = {
    {msgc_info, false, A_NEUTRAL, msgc_info, true},
    {msgc_debug, false, A_NEUTRAL, -1, false},
    {msgc_debug, true, A_NEUTRAL, msgc_debug, true},
    {msgc_noidea, false, A_NEUTRAL, msgc_nospoil, true},
    {msgc_alignchaos, false, A_LAWFUL, msgc_alignbad, true},
    {msgc_alignchaos, false, A_CHAOTIC, msgc_alignchaos, true},
    {msgc_mute, true, A_NEUTRAL, -1, false},
    {msgc_offlevel, true, A_NEUTRAL, -1, false},
    {msgc_emergency, true, A_NEUTRAL, -1, false},
    {msgc_impossible, true, A_NEUTRAL, msgc_debug, true},
    {msgc_impossible, false, A_NEUTRAL, -1, false},
    {msgc_mail, false, A_NEUTRAL, msgc_mail, true},
};

TEST_F(Messages, ChannelsAreRoutedAsTheEngineTreatsThem)
{
    for (const route_case &c : route_cases) {
        SCOPED_TRACE(testing::Message() << c.sent << " debug " << c.debug_mode);
        // The same text is sent in each case. Without clearing, a line kept from an earlier case
        // would make a hidden message look as if it had entered the history.
        clear_message_history();
        client.forget_calls();
        flags.debug = c.debug_mode;
        u.ualign.type = c.alignment;
        pline(c.sent, "routed %d", 7);
        if (c.shown_on < 0)
            EXPECT_THAT(channels(), IsEmpty());
        else
            EXPECT_THAT(channels(), ElementsAre(c.shown_on));
        // Index 0 is the newest line, and null means that the history is empty.
        EXPECT_EQ(message_history_line(0, nullptr) != nullptr, c.in_history);
    }
}

TEST_F(Messages, SpecialChannelsHaveTheirSideEffects)
{
    pline(msgc_emergency, "the %s", "sky falls");
    EXPECT_THAT(raw_lines(), ElementsAre("the sky falls"));

    // Neither of these two reaches the player here; both leave their trace in the trouble log
    // instead, which is read once for the pair.
    pline(msgc_offlevel, "far away");
    pline(msgc_impossible, "odd");
    EXPECT_THAT(trouble_log(), HasSubstr("Offlevel pline in a single-player game?"));
    EXPECT_THAT(trouble_log(), HasSubstr("Message in bad context: 'odd'"));

    // Checked before as well as after, so that it is this message and not an earlier one that sets
    // the flag.
    EXPECT_FALSE(turnstate.force_more_pending_until_done);
    pline(msgc_fatal_predone, "You die...");
    EXPECT_TRUE(turnstate.force_more_pending_until_done);
}

TEST_F(Messages, TabsBecomeBlanksAndEmptyFormatsShowNothing)
{
    // One tab comes from the format and one from the argument. Both turn into blanks, so the
    // replacement works on the finished text.
    pline(msgc_info, "a\tb\t%s", "c\td");
    pline(msgc_info, "%s", "");  // an empty line is still shown: only the format is tested
    const char *no_format = nullptr, *empty_format = "";
    // Formats that are not literals are the point here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-security"
    pline(msgc_info, empty_format);
    pline(msgc_info, no_format);
#pragma GCC diagnostic pop
    EXPECT_THAT(client.messages(), ElementsAre("a b c d", ""));
}

TEST_F(Messages, RepeatsAreCountedAndPlineOnceDropsThem)
{
    // Both calls reach the window, but the history holds one line with a count of 2. The
    // pline_once after them neither shows the text nor raises the count.
    pline(msgc_info, "Hello.");
    pline(msgc_info, "Hello.");
    pline_once(msgc_info, "Hello.");
    EXPECT_THAT(client.messages(), ElementsAre("Hello.", "Hello."));
    int count = 0;
    EXPECT_STREQ(message_history_line(0, &count), "Hello.");
    EXPECT_EQ(count, 2);
    // The repeats did not take up a second history line.
    EXPECT_EQ(message_history_line(1, nullptr), nullptr);

    // A different text passes pline_once like an ordinary message and starts its own count at 1.
    pline_once(msgc_info, "Other.");
    EXPECT_STREQ(message_history_line(0, &count), "Other.");
    EXPECT_EQ(count, 1);
}

TEST_F(Messages, HistoryKeepsTheLastThirtyLines)
{
    for (int i = 1; i <= 31; i++)
        pline(msgc_info, "line %d", i);
    EXPECT_STREQ(message_history_line(0, nullptr), "line 31");
    EXPECT_STREQ(message_history_line(29, nullptr), "line 2");  // line 1 was overwritten
    // An index past the oldest line gives null, and so does a negative one; a caller can walk back
    // until null without knowing the length.
    EXPECT_EQ(message_history_line(30, nullptr), nullptr);
    EXPECT_EQ(message_history_line(-1, nullptr), nullptr);
    clear_message_history();
    EXPECT_EQ(message_history_line(0, nullptr), nullptr);
}

TEST_F(Messages, LongLinesAreShownWholeAndKeptCut)
{
    const std::string long_line(400, 'x');
    pline(msgc_info, "%s", long_line.c_str());
    EXPECT_THAT(client.messages(), ElementsAre(long_line));
    const std::string kept = message_history_line(0, nullptr);
    // One place of the width is kept for the closing null, so the text is cut at
    // message_history_width - 1 while the window got all 400 characters.
    EXPECT_EQ(kept, long_line.substr(0, message_history_width - 1));

    // Lines equal in their kept form count as a repeat.
    pline_once(msgc_info, "%sy", long_line.c_str());
    EXPECT_EQ(client.messages().size(), 1u);
    int count = 0;
    message_history_line(0, &count);
    EXPECT_EQ(count, 1);
    pline(msgc_info, "%sy", long_line.c_str());
    message_history_line(0, &count);
    EXPECT_EQ(count, 2);
}

TEST_F(Messages, ImpliedMessagesFollowTheAbbreviationOption)
{
    pline_implied(msgc_info, "You see here %s.", "a rock");
    // The first call was made with the option off and showed its text; from here the same function
    // shows nothing.
    flags.hide_implied = 1;
    pline_implied(msgc_info, "hidden");
    EXPECT_THAT(client.messages(), ElementsAre("You see here a rock."));
}

TEST_F(Messages, HearingAndSpeech)
{
    You_hear(msgc_levelsound, "a %s.", "door open");
    verbalize(msgc_npcvoice, "Halt, %s!", "thief");
    // In water the hero still hears, but the opening words change to "You barely hear".
    u.uinwater = 1;
    You_hear(msgc_levelsound, "bubbles.");
    // A text in this slot is what marks the hero as asleep. After it neither the sound nor the
    // speech is shown, which leaves three messages.
    std::snprintf(turnstate.helpless_causes[hr_asleep], 256, "sleeping");
    You_hear(msgc_levelsound, "nothing.");
    verbalize(msgc_npcvoice, "unheard");
    EXPECT_THAT(client.messages(),
                ElementsAre("You hear a door open.", "\"Halt, thief!\"", "You barely hear bubbles."));
}

TEST_F(Messages, RawOutputIsPassedWhole)
{
    // Long enough to show that raw output is not cut the way the history cuts its lines.
    const std::string long_text(1000, 'r');
    // The doubled percent sign comes out as one, so the text does go through formatting even
    // without arguments.
    raw_printf("100%% sure");
    raw_printf("%s", long_text.c_str());
    raw_printf("plain text without a format");
    EXPECT_THAT(raw_lines(), ElementsAre("100% sure", long_text, "plain text without a format"));
    // Raw lines bypass the window and are not remembered in the history either.
    EXPECT_THAT(client.messages(), IsEmpty());
    EXPECT_EQ(message_history_line(0, nullptr), nullptr);
}

TEST_F(Messages, ImpossibleIsLoggedAndTheGameGoesOn)
{
    impossible_core("libzandrel/src/test", 12, "bad count %d", 3);
    EXPECT_THAT(trouble_log(), HasSubstr("bad count 3"));
    // The mark must be taken off again on the way out; left at 1, the next report would count as
    // one made within another and be fatal.
    EXPECT_EQ(program_state.in_impossible, 0);
}

TEST_F(Messages, ImpossibleWithinImpossibleIsFatal)
{
    // Set by hand to act as if a report were already in progress, which is how the engine
    // recognises a nested one.
    program_state.in_impossible = 1;
    // If impossible_core came back, the first function would return -1. A fatal error leaves
    // through the checkpoint instead, and the second function hands on its status, so a value
    // other than -1 shows that it did not return.
    const int status = run_checkpointed(
        [] {
            impossible_core("libzandrel/src/test", 1, "inner");
            return -1;
        },
        [](int s) { return s; });
    EXPECT_NE(status, -1);
    EXPECT_THAT(trouble_log(), HasSubstr("impossible called impossible"));
}

}  // namespace

// ---- The status lines of probing and the self-invisibility message

namespace {

class StatusLines : public hero_fixture {
protected:
    // Gives the hero fixed numbers to be seen in the status line: an armour class of 6 is shown as
    // 10 - 6 = 4, and an alignment record of 3 is the one that puts no adverb before "neutral".
    void SetUp() override
    {
        hero_fixture::SetUp();
        std::strcpy(u.uplname, "Brynja");
        u.uac = 6;
        u.uhp = u.uhpmax = 14;
        u.ualign.record = 3;
    }
    void TearDown() override
    {
        // The creatures are freed here, so tests that point u.ustuck or u.usteed at one set the
        // pointer back to null before they end.
        for (monst *m : owned_)
            dealloc_monst(m);
        hero_fixture::TearDown();
    }

    // A seen creature of species pm beside the hero, with an extension when asked.
    monst *creature(int pm, int extyp = MX_NONE)
    {
        monst *m = newmonst(extyp, 0);
        m->data = &mons[pm];
        m->dlevel = lev_;
        // The coordinates must agree with the square of the level that is filled below. There is
        // one fixed square, so a test that makes a second creature empties it first.
        m->mx = 16;
        m->my = 7;
        m->mcansee = m->mcanmove = 1;
        m->m_lev = 2;
        m->mhp = 5;
        m->mhpmax = 9;
        lev_->monsters[16][7] = m;
        // Remembered so that TearDown can free the creature even after a test has taken it off the
        // level.
        owned_.push_back(m);
        return m;
    }

    std::string last_message() const
    {
        const auto calls = client.calls_to(slot::print_message);
        // Gives an empty text if nothing was printed, so a missing message shows as a failed
        // comparison.
        return calls.empty() ? "" : calls.back()->text;
    }
    // Unlike last_message this needs at least one message to have been printed.
    int last_channel() const { return client.calls_to(slot::print_message).back()->values.at(0); }

    std::string status_of(monst *m)
    {
        mstatusline(m);
        return last_message();
    }
    // The states listed after the defence number, with the closing full stop.
    std::string states_of(monst *m)
    {
        const std::string line = status_of(m);
        const size_t def = line.find("  Def ");
        // The label "  Def " has 6 characters; the search then skips the digits and a minus sign,
        // as a defence can be below zero. From "...  Def 4, slow." it returns ", slow.", and for a
        // creature without states just ".".
        return line.substr(line.find_first_not_of("-0123456789", def + 6));
    }
    std::string hero_status()
    {
        ustatusline();
        return last_message();
    }

    std::vector<monst *> owned_;
};

// Marks a property as coming from a lasting source instead of a number of turns. The line can tell
// them apart: FAST with this bit reads "fast", and with turns "very fast".
constexpr uint32_t from_outside = uint32_t{1} << os_outside;

TEST_F(StatusLines, MonsterLineListsItsStatesInOrder)
{
    monst *jackal = creature(PM_JACKAL);
    // The defence is taken from find_mac rather than written as a number, so the test follows the
    // species table.
    const std::string head = msgprintf("Status of the jackal (chaotic):  Level 2  HP 5(9)  Def %d",
                                       10 - find_mac(jackal));
    EXPECT_EQ(status_of(jackal), head + ".");
    EXPECT_EQ(last_channel(), msgc_info);

    jackal->mpeaceful = jackal->meating = jackal->mcan = jackal->mconf = 1;
    jackal->mcansee = 0;
    // The jackal is also fleeing, but "scared" is missing from the expected text because "asleep"
    // comes first in that group.
    jackal->mstun = jackal->msleeping = jackal->mflee = jackal->mtrapped = 1;
    jackal->mspeed = 2;
    jackal->mundetected = 1;
    // Given before the jackal turns invisible, so that it remains a creature the hero can see.
    u.uintrinsic[SEE_INVIS] = from_outside;
    jackal->minvis = 1;
    EXPECT_EQ(states_of(jackal), ", peaceful, eating, cancelled, confused, blind, stunned, "
                                 "asleep, trapped, fast, concealed, invisible.");
}

// A row changes one fresh newt through a function without captures and names the states expected,
// without the closing full stop.
struct monster_case {
    const char *what;
    void (*set)(monst *);
    const char *states;
};

// clang-format off
const monster_case monster_cases[] = {
    // what              how                                                            states
    {"asleep first",     [](monst *m) { m->msleeping = 1; m->mfrozen = 3; m->mflee = 1; }, ", asleep"},
    {"frozen",           [](monst *m) { m->mfrozen = 3; m->mflee = 1; },                ", can't move"},
    {"cannot move",      [](monst *m) { m->mcanmove = 0; },                             ", can't move"},
    {"meditating",       [](monst *m) { m->mstrategy = 0x20000000; m->mflee = 1; },     ", meditating"},
    {"scared",           [](monst *m) { m->mflee = 1; },                                ", scared"},
    {"slow",             [](monst *m) { m->mspeed = 1; },                               ", slow"},
    {"odd speed",        [](monst *m) { m->mspeed = 3; },                               ", ???? speed"},
    {"frantic",          [](monst *m) { m->mspeed = 1; m->mnitro = 1; },                ", frantic"},
    {"blinded",          [](monst *m) { m->mblinded = 4; },                             ", blind"},
};
// clang-format on
static_assert(std::size(monster_cases) == 9);

// Rows that set several fields test which one wins: sleep hides being frozen and fleeing, being
// frozen hides fleeing, and "frantic" replaces "slow".
TEST_F(StatusLines, MonsterStatesTakePrecedenceInTheirGroup)
{
    for (const monster_case &c : monster_cases) {
        SCOPED_TRACE(c.what);
        monst *newt = creature(PM_NEWT);
        c.set(newt);
        EXPECT_EQ(states_of(newt), std::string(c.states) + ".");
        // Frees the square for the newt of the next row; the old one stays in owned_ until
        // TearDown.
        lev_->monsters[16][7] = nullptr;
    }
}

TEST_F(StatusLines, ServantsShowTheirGodAndPetsTheirTamenessInDebugMode)
{
    // The extension has to be asked for when the creature is made, because EPRI gives access to
    // data that a plain monster does not have. The same holds for EDOG below.
    monst *priest = creature(PM_ALIGNED_PRIEST, MX_EPRI);
    priest->ispriest = 1;
    EPRI(priest)->shralign = A_NONE;
    EXPECT_THAT(status_of(priest), HasSubstr("(unaligned)"));
    lev_->monsters[16][7] = nullptr;

    monst *pet = creature(PM_JACKAL, MX_EDOG);
    pet->mtame = 10;
    pet->mpeaceful = 1;
    EDOG(pet)->hungrytime = 1200;
    EDOG(pet)->apport = 5;
    EXPECT_THAT(status_of(pet), testing::EndsWith(", tame."));
    // The tameness and the two pet values are added only in debug mode; the same pet was just
    // described as ", tame." without them.
    flags.debug = true;
    EXPECT_THAT(status_of(pet), testing::EndsWith(", tame (10; hungry 1200; apport 5)."));
}

TEST_F(StatusLines, MonsterHoldingOrCarryingTheHero)
{
    monst *worm = creature(PM_PURPLE_WORM);
    u.ustuck = worm;
    EXPECT_THAT(status_of(worm), testing::EndsWith(", holding you."));
    // While the hero is inside, the word depends on the species: the purple worm swallows, and the
    // same creature turned into a fog cloud engulfs.
    u.uswallow = 1;
    EXPECT_THAT(status_of(worm), testing::EndsWith(", swallowed you."));
    worm->data = &mons[PM_FOG_CLOUD];
    EXPECT_THAT(status_of(worm), testing::EndsWith(", engulfed you."));
    // Back outside but still stuck together. With the hero in the form of a giant mimic the
    // direction turns round, and it is he who holds the monster.
    u.uswallow = 0;
    youmonst.data = &mons[PM_GIANT_MIMIC];
    EXPECT_THAT(status_of(worm), testing::EndsWith(", held by you."));
    // Cleared before the steed is set, so that the carrying state is tested without the holding
    // one.
    u.ustuck = nullptr;
    u.usteed = worm;
    EXPECT_THAT(status_of(worm), testing::EndsWith(", carrying you."));
    u.usteed = nullptr;
}

TEST_F(StatusLines, HeroLineShowsNameAlignmentLevelAndDefence)
{
    EXPECT_EQ(hero_status(), "Status of Brynja (neutral):  Level 1  HP 14(14)  Def 4.");
    EXPECT_EQ(last_channel(), msgc_info);
    // Both the form number and the data pointer are switched, so the hero counts as a jackal. The
    // line then takes its hit points from u.mh and u.mhmax and no longer from u.uhp.
    u.umonnum = PM_JACKAL;
    youmonst.data = &mons[PM_JACKAL];
    u.mh = 3;
    u.mhmax = 7;
    // In a form, the defence is the form's armour class.
    EXPECT_EQ(hero_status(), std::string(msgprintf("Status of Brynja (neutral):  Level %d  HP "
                                                   "3(7)  Def %d.",
                                                   int(mons[PM_JACKAL].mlevel),
                                                   int(mons[PM_JACKAL].ac))));
}

// The rows test both ends of each band, so a limit moved by one fails: 14 to 19 is "devoutly", 9
// to 13 "fervently", 4 to 8 "stridently". A record of 3 gives no adverb at all.
TEST_F(StatusLines, PietyFollowsTheAlignmentRecord)
{
    // clang-format off
    const struct { int32_t record; const char *adverb; } cases[] = {
        // record  adverb
        {25,       "piously "},
        {20,       "piously "},
        {19,       "devoutly "},
        {14,       "devoutly "},
        {13,       "fervently "},
        {9,        "fervently "},
        {8,        "stridently "},
        {4,        "stridently "},
        {3,        ""},
        {2,        "haltingly "},
        {1,        "haltingly "},
        {0,        "nominally "},
        {-1,       "insufficiently "},
    };
    // clang-format on
    for (const auto &c : cases) {
        // What the hero carries counts towards his alignment too. Taking it off the record first
        // makes the sum come out at the number in the row.
        u.ualign.record = c.record - carried_alignment();
        EXPECT_THAT(hero_status(), HasSubstr(std::string("(") + c.adverb + "neutral)"))
            << c.record;
    }
}

TEST_F(StatusLines, HeroStatesInOrder)
{
    constexpr uint32_t turns = 50;
    u.uintrinsic[SICK] = turns;
    // The value 3 combines 1, food poisoning, and 2, illness, which the next test uses one at a
    // time.
    u.usick_type = 3;
    u.uintrinsic[STONED] = u.uintrinsic[SLIMED] = u.uintrinsic[STRANGLED] = turns;
    u.uintrinsic[VOMITING] = u.uintrinsic[CONFUSION] = u.uintrinsic[STUNNED] = turns;
    // With both legs hurt the word for them is plural; one leg alone gives the singular.
    u.uintrinsic[LWOUNDED_LEGS] = u.uintrinsic[RWOUNDED_LEGS] = turns;
    u.uintrinsic[GLIB] = turns;
    u.utrap = 2;
    // Speed that lasts a number of turns is shown as "very fast", unlike speed from outside.
    u.uintrinsic[FAST] = turns;
    u.uundetected = 1;
    u.uintrinsic[INVIS] = turns;
    EXPECT_THAT(hero_status(),
                testing::EndsWith(std::string(
                    "Def 4, dying from food poisoning and illness, solidifying, becoming slimy, "
                    "being strangled, nauseated, confused, stunned, injured ") +
                    makeplural(body_part(9)) + ", slippery hands, trapped, very fast, "
                                               "concealed, invisible."));
}

TEST_F(StatusLines, HeroSicknessLegsSpeedAndHolder)
{
    u.uintrinsic[SICK] = 20;
    u.usick_type = 1;
    EXPECT_THAT(hero_status(), HasSubstr(", dying from food poisoning."));
    u.usick_type = 2;
    EXPECT_THAT(hero_status(), HasSubstr(", dying from illness."));
    u.uintrinsic[SICK] = 0;

    u.uintrinsic[LWOUNDED_LEGS] = 20;
    EXPECT_THAT(hero_status(), HasSubstr(std::string(", injured ") + body_part(9) + "."));
    // The wounded leg is still set, but while the hero rides the line does not mention it.
    monst *steed = creature(PM_JACKAL);
    u.usteed = steed;
    EXPECT_THAT(hero_status(), testing::Not(HasSubstr("injured")));
    u.usteed = nullptr;
    u.uintrinsic[LWOUNDED_LEGS] = 0;

    // The bit alone, without turns, is plain "fast". Sickness and legs were cleared before, so
    // this can be compared up to the end of the line.
    u.uintrinsic[FAST] = from_outside;
    EXPECT_THAT(hero_status(), testing::EndsWith("Def 4, fast."));
    u.uintrinsic[FAST] = 0;

    // The same creature now holds the hero. Once he has the form of a giant mimic the text changes
    // from "held by" to "holding", the counterpart of "held by you" in the monster's line.
    u.ustuck = steed;
    EXPECT_THAT(hero_status(), testing::EndsWith(std::string(", held by ") + mon_nam(steed) + "."));
    youmonst.data = &mons[PM_GIANT_MIMIC];
    EXPECT_THAT(hero_status(), testing::EndsWith(std::string(", holding ") + mon_nam(steed) + "."));
    u.ustuck = nullptr;
}

TEST_F(StatusLines, CreamOnTheFaceBlindsOrCovers)
{
    // Blindness and cream last equally long, so the cream accounts for all of it and one phrase is
    // enough.
    u.uintrinsic[BLINDED] = 5;
    u.ucreamed = 5;
    EXPECT_THAT(hero_status(), testing::EndsWith("Def 4, blinded by sticky goop."));
    // Blind for 9 turns with cream for 5 means that another cause remains, so both are named.
    u.uintrinsic[BLINDED] = 9;
    EXPECT_THAT(hero_status(), testing::EndsWith("Def 4, blind, covered by sticky goop."));
    // The turns match again, but the bit for an outside source is a cause of its own, so the two
    // phrases stay apart.
    u.uintrinsic[BLINDED] = 5 | from_outside;
    EXPECT_THAT(hero_status(), testing::EndsWith("Def 4, blind, covered by sticky goop."));
    // Without cream only the blindness is left, even though its turns and source are unchanged.
    u.ucreamed = 0;
    EXPECT_THAT(hero_status(), testing::EndsWith("Def 4, blind."));
}

TEST_F(StatusLines, SelfInvisibilityMessage)
{
    // clang-format off
    const struct { bool halluc, see_invis; const char *text; } cases[] = {
        // halluc  see_invis  text
        {false,    false,     "Gee!  All of a sudden, you can't see yourself."},
        {false,    true,      "Gee!  All of a sudden, you can see right through yourself."},
        {true,     false,     "Far out, man!  You can't see yourself."},
        {true,     true,      "Far out, man!  You can see right through yourself."},
    };
    // clang-format on
    for (const auto &c : cases) {
        // Both properties are written in every round, also when they are off, so nothing carries
        // over from the row before.
        u.uintrinsic[HALLUC] = c.halluc ? 30 : 0;
        u.uintrinsic[SEE_INVIS] = c.see_invis ? from_outside : 0;
        self_invis_message();
        EXPECT_EQ(last_message(), c.text);
        EXPECT_EQ(last_channel(), msgc_statusgood);
    }
}

}  // namespace
