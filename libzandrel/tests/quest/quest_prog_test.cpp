// The quest's progress record: purity, the leave to go down from the home level, the arrival
// texts of the quest's special levels, expulsion, and the milestones of the artifact and the
// nemesis.

#include "quest_prog.h"

#include "gamestate.h"
#include "history.h"
#include "invent.h"
#include "objclass.h"
#include "prop.h"
#include "quest_prog_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Runs the quest's progress functions directly on the hero that SetUp leaves: lawful by birth,
// record 20, level 1, on the home level beside its portal. A test sets fields of the global hero
// state, makes the call, then compares the texts shown, the quest flags and the scheduled level
// change. No journey is carried out; turnstate.goto_info only records where it would lead.
// Expected texts come from pager_texts, which empties the client's record of calls, so they have
// to be built before the call under test.
class QuestProg : public quest_prog_fixture {};

// Conversion is judged by the base alignment against the birth alignment, not by the one in force:
// the last row is lawful now and at birth, yet its neutral base gives -1. With base and birth
// equal, a record of 20 is enough and 19 is not.
TEST_F(QuestProg, PurityNeedsTheBirthAlignmentAndARecordOfTwenty)
{
    struct purity_case {
        aligntyp now, base, birth;
        int record;
        int pure;
    };
    // clang-format off
    const purity_case cases[] = {
        // now        base       birth      record  pure
        {A_LAWFUL,   A_LAWFUL,  A_LAWFUL,  20,      1},
        {A_LAWFUL,   A_LAWFUL,  A_LAWFUL,  19,      0},
        {A_NEUTRAL,  A_LAWFUL,  A_LAWFUL,  30,      0},   // a helm's alignment, not a conversion
        {A_NEUTRAL,  A_NEUTRAL, A_LAWFUL,  30,     -1},   // converted
        {A_LAWFUL,   A_NEUTRAL, A_LAWFUL,  30,     -1},
    };
    // clang-format on
    for (const purity_case &c : cases) {
        u.ualign = {c.now, c.record};
        u.ualignbase[0] = c.base;
        u.ualignbase[1] = c.birth;
        EXPECT_EQ(is_pure(false), c.pure) << c.now << " " << c.base << " " << c.record;
        EXPECT_EQ(is_pure(true), c.pure);
    }
    // Nothing clears the record inside the loop, so this one check covers all ten calls, the
    // talking ones included.
    EXPECT_THAT(shown(), IsEmpty()) << "only debug mode explains";
}

// The alignments stay as born, so the record alone is short. The call returns 1 rather than 0,
// which shows that purity is judged again after the answer has raised 5 to 20.
TEST_F(QuestProg, DebugModeOffersToMendTheRecord)
{
    open_game_log();
    flags.debug = true;
    u.ualign.record = 5;
    // The answer is scripted beforehand because is_pure asks its question before it returns.
    client.yes_no('y');
    EXPECT_EQ(is_pure(true), 1);
    EXPECT_EQ(u.ualign.record, 20);
    EXPECT_EQ(shown().at(0), "You are currently 5 and require 20.");
    EXPECT_THAT(client.texts_of(slot::yn_function), ElementsAre("adjust?"));
}

// One hero goes through the refusals in turn: no quest, a quest with too low a record, then no
// quest while hallucinating. The argument chooses whether a refusal is explained; the verdict is
// the same either way.
TEST_F(QuestProg, DescendingNeedsTheQuestAndPurity)
{
    EXPECT_FALSE(ok_to_quest(false));
    EXPECT_THAT(shown(), IsEmpty());
    EXPECT_FALSE(ok_to_quest(true));
    EXPECT_THAT(shown(),
                ElementsAre("You hear a mysterious voice say \"You must have permission to descend.\"",
                            "A mysterious force prevents you from descending."));

    u.quest_status.got_quest = 1;
    EXPECT_TRUE(ok_to_quest(true));
    // The quest is still assigned here, so the refusal that follows comes from the record alone.
    u.ualign.record = 0;
    // Drops the two earlier refusal lines, so that at(0) below is the first line of the new
    // refusal.
    client.forget_calls();
    EXPECT_FALSE(ok_to_quest(false));
    EXPECT_THAT(shown(), IsEmpty());
    EXPECT_FALSE(ok_to_quest(true));
    EXPECT_EQ(shown().at(0), std::string("You hear a mysterious voice say \"Only the faithful of ") +
                                 align_gname(A_LAWFUL) + " may descend.\"");

    // Clearing the quest status brings back the refusal for want of permission, now in its
    // hallucinatory wording. The record is still 0 as well.
    u.uintrinsic[HALLUC] = 100;
    u.quest_status = q_score{};
    client.forget_calls();
    EXPECT_FALSE(ok_to_quest(true));
    EXPECT_THAT(shown(), ElementsAre("You hear the man telling you what you can and can't do.",
                                     "This staircase is a lie, man!"));
}

// Debug mode and a short record are what make is_pure offer its adjustment when it may talk. The
// quiet check has to pass that silence on, or a mere query would stop for an answer.
TEST_F(QuestProg, QuietCheckInDebugModeAsksNothing)
{
    flags.debug = true;
    u.quest_status.got_quest = 1;
    u.ualign.record = 0;
    EXPECT_FALSE(ok_to_quest(false));
    EXPECT_THAT(client.calls_to(slot::yn_function), IsEmpty());
    EXPECT_THAT(shown(), IsEmpty());
}

TEST_F(QuestProg, ArrivalTextsOfTheQuestLevels)
{
    // The fields up to nemesis_dead are the state before arrival; said and made_goal_after are
    // what is expected. An empty said means that the arrival is silent.
    struct arrival_case {
        const char *what;
        d_level to, from;
        int not_ready, made_goal;
        bool first_start, first_locate, nemesis_dead;
        std::vector<int> said;
        int made_goal_after;
    };
    const d_level main1 = {0, 1};
    // clang-format off
    const arrival_case cases[] = {
        // what                       to      from     nr mg  start  locate dead   said  mg after
        {"home, first time",          home,   main1,   0, 0,  false, false, false, {1},  0},
        {"home again",                home,   main1,   2, 0,  true,  false, false, {2},  0},
        {"home, often refused",       home,   main1,   3, 0,  true,  false, false, {3},  0},
        {"home, up from below",       home,   locate,  0, 0,  true,  false, false, {},   0},
        {"locate from above",         locate, home,    0, 0,  true,  false, false, {35}, 0},
        {"locate again from above",   locate, home,    0, 0,  true,  true,  false, {36}, 0},
        {"locate from below",         locate, goal,    0, 0,  true,  true,  false, {},   0},
        {"locate, nemesis dead",      locate, home,    0, 0,  true,  false, true,  {},   0},
        {"goal, first time",          goal,   locate,  0, 0,  true,  true,  false, {40}, 1},
        {"goal again",                goal,   locate,  0, 3,  true,  true,  false, {41}, 4},
        {"goal, the eighth time",     goal,   locate,  0, 7,  true,  true,  false, {41}, 7},
        {"goal, nemesis dead",        goal,   locate,  0, 3,  true,  true,  true,  {},   3},
    };
    // clang-format on
    for (const arrival_case &c : cases) {
        SCOPED_TRACE(c.what);
        // Built before onquest runs, since building it wipes the record; this also discards the
        // previous row's texts.
        const std::vector<std::string> expected = pager_texts(c.said);
        q_score &q = u.quest_status;
        // A whole new record keeps flags set by one row from deciding the next.
        q = q_score{};
        q.not_ready = c.not_ready;
        q.made_goal = c.made_goal;
        q.first_start = c.first_start;
        q.first_locate = c.first_locate;
        q.killed_nemesis = c.nemesis_dead;
        // The hero counts as already arrived: onquest takes the destination from u.uz and is
        // handed only the level left behind.
        u.uz = c.to;
        onquest(&c.from);
        EXPECT_EQ(shown(), expected);
        // The count of arrivals at the goal goes from 0 to 1 and from 3 to 4, but stays at 7. A
        // dead nemesis leaves it at 3.
        EXPECT_EQ(int(q.made_goal), c.made_goal_after);
        EXPECT_TRUE(q.first_start);
        if (on_level(&c.to, &locate) && !c.nemesis_dead) {
            EXPECT_TRUE(q.first_locate) << "set whichever way the hero came";
        }
    }
}

// Three separate reasons for silence, tried one at a time. The flag checked last is still clear,
// so none of the calls was taken for a first arrival.
TEST_F(QuestProg, NoArrivalTextOnceTheQuestIsDoneOrOnOrdinaryLevels)
{
    const d_level main1 = {0, 1};
    u.uevent.qcompleted = 1;
    onquest(&main1);
    EXPECT_THAT(shown(), IsEmpty());
    // Cleared again, or the finished quest would hide the reason tested next.
    u.uevent.qcompleted = 0;
    onquest(&home);
    EXPECT_THAT(shown(), IsEmpty()) << "no level change";
    u.uz = portal_level;
    onquest(&home);
    EXPECT_THAT(shown(), IsEmpty()) << "not a special level";
    EXPECT_FALSE(u.quest_status.first_start);
}

// Plain expulsion leaves a way back: the portal stays and qexpelled stays clear. The journey is
// only scheduled, with flags 0x40 | 0x04 = 0x44.
TEST_F(QuestProg, ExpulsionSendsTheHeroBackThroughThePortal)
{
    expulsion(false);
    EXPECT_EQ(scheduled_goto(), goto_by_portal);
    EXPECT_TRUE(scheduled_to(portal_level));
    EXPECT_FALSE(u.uevent.qexpelled);
    EXPECT_NE(t_at(level, portal_x, portal_y), nullptr);
}

TEST_F(QuestProg, SealedExpulsionClosesThePortalForGood)
{
    expulsion(true);
    EXPECT_EQ(scheduled_goto(), goto_sealed) << "the far portal goes on arrival";
    EXPECT_TRUE(u.uevent.qexpelled);
    // The portal on this side goes during the call, before the hero has left.
    EXPECT_EQ(t_at(level, portal_x, portal_y), nullptr);
    EXPECT_NE(historysearch("were expelled from the quest.", false), 0);

    // Sent out again (the hero came back another way): no portal, and no complaint.
    turnstate.goto_info.flags = 0;
    // The first call left 0xC4 scheduled, hence the reset, so that the bare 0x40 can only come
    // from this one. With qexpelled already set, a missing portal is expected and not logged.
    expulsion(true);
    EXPECT_EQ(scheduled_goto(), goto_plain);
    EXPECT_THAT(trouble_log(), IsEmpty());
}

TEST_F(QuestProg, SealingWithThePortalAlreadyGoneIsReported)
{
    // Takes the portal away while qexpelled is still clear, which is the difference from a second
    // expulsion and the reason for the report.
    deltrap(level, t_at(level, portal_x, portal_y));
    expulsion(true);
    EXPECT_THAT(trouble_log(), ::testing::HasSubstr("quest portal already gone?"));
}

TEST_F(QuestProg, MilestonesSpeakOnlyTheFirstTime)
{
    const std::vector<std::string> touched = pager_texts({70}), killed = pager_texts({80});
    // Picking the artifact up is itself the milestone: addinv brings the text. The second object
    // is a separate one, so the silence depends on the hero's flag and not on the object.
    addinv(quest_artifact());
    addinv(quest_artifact());
    EXPECT_EQ(shown(), touched);
    EXPECT_TRUE(u.quest_status.touched_artifact);

    client.forget_calls();
    nemdead();
    nemdead();
    EXPECT_EQ(shown(), killed);
    EXPECT_TRUE(u.quest_status.killed_nemesis);
}

TEST_F(QuestProg, HandingOverTheArtifactCompletesTheQuest)
{
    obj *artifact = addinv(quest_artifact());
    u.quest_status.touched_artifact = 1;
    // Building these also discards the text that addinv gave for the artifact, leaving only the
    // thanks to compare. The second number, 1005, makes pager_texts call com_pager(5).
    const std::vector<std::string> thanks = pager_texts({81, common_msg + 5});
    finish_quest(artifact);
    EXPECT_EQ(shown(), thanks);
    EXPECT_TRUE(u.quest_status.got_thanks);
    EXPECT_TRUE(u.uevent.qcompleted);
    EXPECT_TRUE(artifact->known && artifact->bknown);
    EXPECT_NE(historysearch("completed the quest!", false), 0);

    // A hero who carries the Bell is not told to find it; the thanks are the later ones.
    addinv(save_roundtrip::new_object(BELL_OF_OPENING));
    const std::vector<std::string> again = pager_texts({82});
    finish_quest(artifact);
    EXPECT_EQ(shown(), again);
}

TEST_F(QuestProg, StatusCheckFollowsTheNemesisBesideTheHero)
{
    monst *nemesis = make(quest_info(MsNemesis), hero_x + 1, hero_y);
    ASSERT_NE(nemesis, nullptr);
    // Sleep is set by hand, so the result does not rest on how the monster was created.
    nemesis->msleeping = 0;
    quest_stat_check(nemesis);
    EXPECT_TRUE(u.quest_status.in_battle);
    nemesis->msleeping = 1;
    quest_stat_check(nemesis);
    EXPECT_FALSE(u.quest_status.in_battle);

    nemesis->msleeping = 0;
    monst *guardian = make(quest_info(MsGuardian), hero_x - 1, hero_y);
    ASSERT_NE(guardian, nullptr);
    quest_stat_check(nemesis);
    // The guardian is also next to the hero. Its check must not clear the flag that the nemesis's
    // check has just set.
    quest_stat_check(guardian);
    EXPECT_TRUE(u.quest_status.in_battle) << "other monsters leave it alone";
}

}  // namespace
