// What the quest's people say: the leader's judgement on the home level, the thanks for the
// artifact, the nemesis's greetings, the guardians' chat and the prisoner set free.

#include "quest_talk.h"

#include "attrib.h"
#include "gamestate.h"
#include "history.h"
#include "invent.h"
#include "mon_goal.h"
#include "mon_names.h"
#include "objchain.h"
#include "objclass.h"
#include "quest_prog.h"
#include "quest_prog_fixture.h"
#include "rng.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives the speakers in two ways: chat_with_leader gives the leader's judgement with no leader on
// the map, while quest_talk and quest_chat are handed a monster and pick the speech from what it
// is. A test first builds the expected texts with pager_texts, which empties the record of calls,
// then lets the speaker talk and compares texts, quest flags and the scheduled journey. The echo
// of a question counts among the shown texts, so it has its place in the expected order. Random
// lines are either foretold by reseeding or looked up in the pool they come from.
class QuestTalk : public quest_prog_fixture {
protected:
    void SetUp() override
    {
        quest_prog_fixture::SetUp();
        open_game_log();  // the leader may ask a question
    }

    // How the client's answer to the early-start question is echoed, up to the answer.
    const std::string start_question = "<Confirm your readiness and start the quest? [yn]";

    // The portal back on the home level, and nothing decided yet.
    void reset_quest()
    {
        // Clears the flags that a sealed expulsion leaves behind, qexpelled among them. Level,
        // record and alignment are not touched; the caller sets those.
        u.quest_status = q_score{};
        u.uevent = u_event{};
        turnstate.goto_info.flags = 0;
        // Only a sealed expulsion removes the portal, so after other cases it is still there and
        // must not be made twice.
        if (!t_at(level, portal_x, portal_y))
            maketrap(level, portal_x, portal_y, MAGIC_PORTAL, rng_main);
        client.forget_calls();
    }
};

// The rows fix the order of the leader's tests. Level comes first: a convert of level 5 hears 19,
// the same as a faithful hero of level 13, and is not sealed out. From level 14 a conversion
// banishes at once, while a low record is refused and counted. The early start goes to a pure hero
// who is at level 1, was never higher and has not killed under the challenge.
TEST_F(QuestTalk, LeaderJudgesTheHeroOnTheHomeLevel)
{
    // As none is zero, the field serves both as the test for a question and as the character to
    // answer with.
    enum answer : char { none = 0, no = 'n' };
    struct judgement_case {
        const char *what;
        int ulevel, ulevelmax, record;
        bool converted, challenge_killer, met_before;
        int not_ready;
        answer asked;  // the early start is offered and answered
        std::vector<int> said, after_answer;
        int journey;  // the level change scheduled: 0, goto_by_portal or goto_sealed
        bool got_quest;
        int not_ready_after;
    };
    const int banished = common_msg + 60;
    // clang-format off
    const judgement_case cases[] = {
        // what                          lvl max rec  conv   chal   met    nr  asked said             after  journey         quest  nr after
        {"ready",                        14, 14, 20,  false, false, false, 0,  none, {15, 21},        {},    0,              true,  0},
        {"too low",                      13, 13, 20,  false, false, false, 0,  none, {15, 19},        {},    goto_by_portal, false, 0},
        {"declines the early start",     1,  1,  20,  false, false, false, 0,  no,   {15, 22},        {19},  goto_by_portal, false, 0},
        {"early start but has killed",   1,  1,  20,  false, true,  false, 0,  none, {15, 19},        {},    goto_by_portal, false, 0},
        {"went past level 1 once",       1,  2,  20,  false, false, false, 0,  none, {15, 19},        {},    goto_by_portal, false, 0},
        {"impure",                       14, 14, 0,   false, false, false, 0,  none, {15, 20},        {},    goto_by_portal, false, 1},
        {"impure again, met before",     14, 14, 0,   false, false, true,  3,  none, {16, 20},        {},    goto_by_portal, false, 4},
        {"impure the eighth time",       14, 14, 0,   false, false, true,  7,  none, {16, 20, 18},    {},    goto_sealed,    false, 7},
        {"converted",                    14, 14, 20,  true,  false, false, 0,  none, {15, banished},  {},    goto_sealed,    false, 0},
        {"converted, level first",       5,  5,  20,  true,  false, false, 0,  none, {15, 19},        {},    goto_by_portal, false, 0},
    };
    // clang-format on
    for (const judgement_case &c : cases) {
        SCOPED_TRACE(c.what);
        // Has to come before the row's own values, because it zeroes met_leader and not_ready,
        // which are set below.
        reset_quest();
        u.ulevel = c.ulevel;
        u.ulevelmax = c.ulevelmax;
        u.ualign.record = c.record;
        // The birth alignment in ualignbase[1] stays lawful from SetUp, so a chaotic base makes a
        // convert. The type follows the base, so this is not the case of a helm.
        u.ualignbase[0] = c.converted ? A_CHAOTIC : A_LAWFUL;
        u.ualign.type = u.ualignbase[0];
        // One column sets both the challenge and the count of kills, to 1 or 0.
        flags.challenge = c.challenge_killer;
        u.uconduct[conduct_killer] = c.challenge_killer;
        u.quest_status.met_leader = c.met_before;
        u.quest_status.not_ready = c.not_ready;
        // The texts name the hero's rank: the hero is as the case has it before they are made.
        std::vector<std::string> expected = pager_texts(c.said);
        // The echo stands between the offer and its consequence: for the declined start the order
        // is 15, 22, the question with its n, then 19.
        if (c.asked)
            expected.push_back(start_question + ": n>");
        expected = joined(expected, pager_texts(c.after_answer));
        if (c.asked)
            client.yes_no(c.asked);

        chat_with_leader();
        EXPECT_EQ(shown(), expected);
        // Rows without an answer must not be asked at all, which a comparison of the final state
        // alone would not show.
        EXPECT_EQ(client.calls_to(slot::yn_function).size(), c.asked ? 1u : 0u);
        EXPECT_EQ(scheduled_goto(), c.journey);
        // With no journey the destination means nothing: reset_quest clears only the flags, so the
        // level from an earlier row may still be there.
        if (c.journey) {
            EXPECT_TRUE(scheduled_to(portal_level));
        }
        // Sealing has three effects that must agree: the flag, the vanished portal and the 0x80 in
        // the journey's flags.
        EXPECT_EQ(bool(u.uevent.qexpelled), c.journey == goto_sealed);
        EXPECT_EQ(t_at(level, portal_x, portal_y) == nullptr, c.journey == goto_sealed);
        EXPECT_EQ(bool(u.quest_status.got_quest), c.got_quest);
        // Only refusals for a low record are counted: 0 becomes 1 and 3 becomes 4. At 7 the count
        // stays and the hero is sealed out instead.
        EXPECT_EQ(int(u.quest_status.not_ready), c.not_ready_after);
        EXPECT_TRUE(u.quest_status.met_leader);
    }
}

// The hero needs no preparation, since SetUp already leaves level 1, highest level 1 and record
// 20. It is the declined case of the table with the other answer.
TEST_F(QuestTalk, PureBeginnerMayStartAtOnce)
{
    const std::vector<std::string> expected =
        joined(pager_texts({15, 22}), {start_question + ": y>", "\"Go on then.\""});
    client.yes_no('y');
    chat_with_leader();
    EXPECT_EQ(shown(), expected);
    // texts_of holds the bare question; the "[yn]" and the answer belong only to the echo among
    // the shown texts.
    EXPECT_THAT(client.texts_of(slot::yn_function),
                ElementsAre("Confirm your readiness and start the quest?"));
    EXPECT_TRUE(u.quest_status.got_quest);
    EXPECT_EQ(scheduled_goto(), 0);
    EXPECT_NE(historysearch("embarked upon an epic quest.", false), 0);
    // The yes gives the same leave to descend that ok_to_quest checks for, so the two functions
    // agree.
    EXPECT_TRUE(ok_to_quest(false));
}

// At home this same hero would be offered the early start. Moving u.uz alone is enough to leave
// just the greeting, 15.
TEST_F(QuestTalk, AwayFromHomeTheLeaderOnlyGreets)
{
    u.uz = locate;
    const std::vector<std::string> expected = pager_texts({15});
    chat_with_leader();
    EXPECT_EQ(shown(), expected);
    EXPECT_EQ(scheduled_goto(), 0);
    EXPECT_FALSE(u.quest_status.got_quest);
}

TEST_F(QuestTalk, ArtifactBroughtWithoutMeetingTheNemesisStillEndsTheQuest)
{
    obj *artifact = addinv(quest_artifact());
    u.quest_status.got_quest = 1;
    // Also discards the text that came with picking up the artifact.
    const std::vector<std::string> thanks = pager_texts({81, common_msg + 5});
    chat_with_leader();
    EXPECT_EQ(shown(), thanks);
    // The hero has the artifact while met_nemesis is still clear. That marks a cheater but does
    // not hold back the thanks.
    EXPECT_TRUE(u.quest_status.cheater);
    EXPECT_TRUE(u.uevent.qcompleted);
    EXPECT_TRUE(artifact->known);

    // Afterwards: the Amulet is recognised each time; without it the leader only chats.
    obj *amulet = addinv(save_roundtrip::new_object(AMULET_OF_ZADUZI));
    const std::vector<std::string> amulet_talk = pager_texts({91});
    chat_with_leader();
    chat_with_leader();
    EXPECT_EQ(shown(), joined(amulet_talk, amulet_talk));
    EXPECT_TRUE(amulet->known);
    // Taken out of the inventory before it is freed; otherwise the inventory would still point to
    // freed memory.
    freeinv(amulet);
    dealloc_obj(amulet);
    // The artifact is still carried, but with qcompleted set the leader chats instead of giving
    // thanks again.
    const std::vector<std::string> chat = pager_texts({90});
    chat_with_leader();
    EXPECT_EQ(shown(), chat);
}

// The first seeding reveals which line will be drawn, and the second rewinds the generator so that
// the leader draws the same one: a pick of 3 means message 28. This holds only while nothing else
// draws between the second seeding and the leader's choice, pager_texts included.
TEST_F(QuestTalk, AssignedQuestEarnsEncouragement)
{
    u.quest_status.got_quest = 1;
    reseed("EncourageSeedAAA");
    const int pick = rn2(10);
    reseed("EncourageSeedAAA");
    const std::vector<std::string> expected = pager_texts({25 + pick});
    chat_with_leader();
    EXPECT_EQ(shown(), expected);
}

TEST_F(QuestTalk, HostileLeaderSealsTheQuestAtHome)
{
    monst *leader = make(quest_info(MsLeader), hero_x + 1, hero_y);
    ASSERT_NE(leader, nullptr);
    leader->mpeaceful = 0;
    // The waiting bits are set so that the check below can show the talk clearing them.
    leader->mstrategy |= MSTRAT_WAIT_MASK;
    const std::vector<std::string> last_words = pager_texts({18});
    quest_talk(leader);
    EXPECT_EQ(shown(), last_words);
    EXPECT_TRUE(u.quest_status.pissed_off);
    EXPECT_EQ(leader->mstrategy & MSTRAT_WAIT_MASK, 0);
    // A hostile leader seals the quest at once, without the count of refusals that leads an impure
    // hero there.
    EXPECT_EQ(scheduled_goto(), goto_sealed);
}

// Shows that chatting with a peaceful leader ends in the same judgement as chat_with_leader: the
// texts are those of the table's "ready" row.
TEST_F(QuestTalk, ChattingWithTheLeaderBringsItsJudgement)
{
    monst *leader = make(quest_info(MsLeader), hero_x + 1, hero_y);
    ASSERT_NE(leader, nullptr);
    leader->mpeaceful = 1;
    u.ulevel = u.ulevelmax = 14;
    const std::vector<std::string> expected = pager_texts({15, 21});
    quest_chat(leader);
    EXPECT_EQ(shown(), expected);
    EXPECT_TRUE(u.quest_status.got_quest);
}

TEST_F(QuestTalk, NemesisGreetingsChangeWithEachMeeting)
{
    monst *nemesis = make(quest_info(MsNemesis), hero_x + 2, hero_y);
    ASSERT_NE(nemesis, nullptr);
    u.quest_status.made_goal = 1;  // arrived once
    // Meetings while made_goal counts from 1 up to 7: the first greeting, then the next ones,
    // then the others.
    const std::vector<int> greetings = {50, 51, 51, 52, 52, 52};
    for (int expected_msg : greetings) {
        const std::vector<std::string> expected = pager_texts({expected_msg});
        // Each talk raises made_goal by one: it is 1 for message 50, 2 and 3 for 51, and 4 to 6
        // for 52, which leaves 7.
        quest_talk(nemesis);
        EXPECT_EQ(shown(), expected) << "made_goal " << u.quest_status.made_goal;
    }
    EXPECT_EQ(int(u.quest_status.made_goal), 7);
    EXPECT_TRUE(u.quest_status.met_nemesis);
    for (int i = 0; i < 20; i++)
        quest_talk(nemesis);
    EXPECT_EQ(int(u.quest_status.made_goal), 7) << "never beyond seven";

    addinv(quest_artifact());
    // The count is still 7, which would give 52, so carrying the artifact takes precedence.
    // Building the text also drops the one shown by addinv.
    const std::vector<std::string> wants_it = pager_texts({53});
    quest_talk(nemesis);
    EXPECT_EQ(shown(), wants_it);
}

TEST_F(QuestTalk, NemesisInBattleOnlyTaunts)
{
    monst *nemesis = make(quest_info(MsNemesis), hero_x + 1, hero_y);
    ASSERT_NE(nemesis, nullptr);
    u.quest_status.in_battle = 1;
    std::vector<std::string> taunts;
    // Which taunt comes is left to chance, so the lines of all ten messages are pooled and a
    // spoken line need only be among them.
    for (int n = 60; n < 70; n++)
        for (const std::string &line : pager_texts({n}))
            taunts.push_back(line);
    int spoken = 0;
    for (int i = 0; i < 100; i++) {
        client.forget_calls();
        quest_talk(nemesis);
        for (const std::string &line : shown()) {
            EXPECT_THAT(taunts, ::testing::Contains(line));
            spoken++;
        }
    }
    // The sum counts lines and not talks. Over 100 talks the bounds ask for at least one line and
    // for fewer than four per talk on average.
    EXPECT_GT(spoken, 0);
    EXPECT_LT(spoken, 100 * 4);
    EXPECT_FALSE(u.quest_status.met_nemesis) << "a taunt in battle is no meeting";

    client.forget_calls();
    // The battle flag is still set, but here the hero starts the talk: the nemesis must answer,
    // and this time it counts as a meeting.
    quest_chat(nemesis);
    EXPECT_FALSE(shown().empty());
    EXPECT_TRUE(u.quest_status.met_nemesis);
}

TEST_F(QuestTalk, GuardiansSpeakOfVictoryOnlyWithTheArtifactAndTheNemesisDead)
{
    monst *guardian = make(quest_info(MsGuardian), hero_x + 1, hero_y);
    ASSERT_NE(guardian, nullptr);
    // Checks one chat against a pool of five messages, 5 to 9 or 10 to 14. Silence has to be ruled
    // out separately, since Each also matches an empty list.
    auto said_one_of = [&](int first) {
        std::vector<std::string> lines;
        for (int n = first; n < first + 5; n++)
            for (const std::string &line : pager_texts({n}))
                lines.push_back(line);
        client.forget_calls();
        quest_chat(guardian);
        const std::vector<std::string> said = shown();
        return !said.empty() &&
               ::testing::Matches(::testing::Each(::testing::AnyOfArray(lines)))(said);
    };
    EXPECT_TRUE(said_one_of(5));
    addinv(quest_artifact());
    // The text from picking up the artifact does not disturb this, because the lambda's first
    // pager_texts clears it.
    EXPECT_TRUE(said_one_of(5)) << "the nemesis still lives";
    u.quest_status.killed_nemesis = 1;
    EXPECT_TRUE(said_one_of(10));
}

// Being spoken to frees the prisoner: it turns peaceful, stops waiting and adds 3 to the hero's
// record, here 20 to 23. In that new state a second talk brings no words.
TEST_F(QuestTalk, PrisonerThanksTheHeroOnce)
{
    monst *prisoner = make(PM_PRISONER, hero_x + 1, hero_y);
    ASSERT_NE(prisoner, nullptr);
    prisoner->mpeaceful = 0;
    prisoner->mstrategy |= MSTRAT_WAIT_CLOSE;
    const int record = u.ualign.record;
    quest_talk(prisoner);
    EXPECT_THAT(shown(), ElementsAre(std::string(Monnam(prisoner)) + " speaks:",
                                     "\"I'm finally free!\""));
    EXPECT_TRUE(prisoner->mpeaceful);
    EXPECT_EQ(prisoner->mstrategy & MSTRAT_WAIT_MASK, 0);
    EXPECT_EQ(u.ualign.record, record + 3);

    client.forget_calls();
    quest_talk(prisoner);
    EXPECT_THAT(shown(), IsEmpty());
}

}  // namespace
