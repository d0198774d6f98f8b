// Dying: the killer texts of every cause, the delayed killers, the amulet of life saving
// (which cannot save a genocided hero), trickery, and the game-over sequence of a game that
// is only watched.

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "end.h"
#include "invent.h"
#include "object_fixture.h"
#include "turnloop.h"
#include "worn.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Whether the wanted lines appear among the messages in this order, others between them.
::testing::AssertionResult in_order(const std::vector<std::string> &messages,
                                    std::initializer_list<std::string> wanted)
{
    // The search moves forward only, so a wanted line that occurs solely before the previous match
    // counts as missing.
    auto at = messages.begin();
    for (const std::string &w : wanted) {
        at = std::find(at, messages.end(), w);
        if (at == messages.end())
            return ::testing::AssertionFailure() << "missing or out of order: " << w;
        // Stepping past the match means that a text wanted twice needs two separate messages.
        ++at;
    }
    return ::testing::AssertionSuccess();
}

// One cause with its killer, which may be null, and the whole phrase expected from killer_msg.
// Without a killer the preposition goes too: STARVING gives "died of starvation" with one and
// plain "died" without.
struct killer_case {
    int how;
    const char *killer;
    const char *text;
};

// clang-format off
constexpr killer_case killer_cases[] = {
//   how            killer            text
    {DIED,          "a jackal",       "killed by a jackal"},
    {CHOKING,       "a food ration",  "choked on a food ration"},
    {POISONING,     "a poisoned dart","poisoned by a poisoned dart"},
    {STARVING,      "starvation",     "died of starvation"},
    {DROWNING,      "a moat",         "drowned in a moat"},
    {SUFFOCATION,   "strangulation",  "died of strangulation"},
    {CRUSHING,      "a boulder",      "crushed to death by a boulder"},
    {STONING,       "a cockatrice",   "petrified by a cockatrice"},
    {DISSOLVED,     "acid",           "dissolved in acid"},
    {GENOCIDED,     "a scroll",       "wiped out by a scroll"},
    {STARVING,      nullptr,          "died"},
    {TRICKED,       nullptr,          "committed trickery"},
    {QUIT,          nullptr,          "quit"},
    {ASCENDED,      nullptr,          "ascended"},
};
// clang-format on

TEST(KillerText, VerbPrepositionAndKiller)
{
    for (const killer_case &c : killer_cases) {
        SCOPED_TRACE(c.text);
        EXPECT_STREQ(killer_msg(c.how, c.killer), c.text);
    }
    // end_verb words a cause without naming a killer and can differ from killer_msg for the same
    // cause: STONING is "petrified by" there and "turned to stone" here.
    EXPECT_STREQ(end_verb(STONING), "turned to stone");
    EXPECT_STREQ(end_verb(GENOCIDED), "were wiped out");
}

// The hero starts dead, at 0 of 20 hit points, at level 3 with constitution 14, so that what life
// saving restores or takes away can be read from the fields. Tests bring about a death through
// end_status, which turns the engine's way of ending a game, an engine_unwind exception, into a
// plain value. The game log is opened first because the later tests read the recorded killer from
// it.
class Death : public object_fixture {
protected:
    void SetUp() override
    {
        object_fixture::SetUp();
        open_game_log();
        u.ubirthday = utc_time();  // a death is dated from it
        u.ulevel = 3;
        u.uhp = 0;
        u.uhpmax = 20;
        u.acurr.a[A_CON] = u.amax.a[A_CON] = 14;
        u.umonnum = u.umonster = PM_HUMAN;
        youmonst.data = &mons[PM_HUMAN];
    }

    static obj *wear_life_saving()
    {
        obj *amulet = addinv(save_roundtrip::new_object(AMULET_OF_LIFE_SAVING));
        // Being carried is not being worn: setworn is what puts the amulet in its slot. The
        // pointer used is the one addinv returned.
        setworn(amulet, slot_bit(os_amul));
        return amulet;
    }

    // The status the game call would end with, or -1 when the hero lived on.
    static int end_status(const std::function<void()> &death)
    {
        // The scope must be open before the death runs and stay open until the exception has been
        // caught.
        checkpoint_scope scope;
        try {
            death();
        } catch (const engine_unwind &unwind) {
            return unwind.status;
        }
        // Reached only if death() returned normally, which done does when the hero survives.
        return -1;
    }
    static int end_status(int how, const char *killer)
    {
        return end_status([&] { done(how, killer); });
    }
};

// One text is held for each cause: a second call for STONING replaces the first and leaves
// TURNED_SLIME alone. A null text removes a single entry, clear_delayed_killers removes the rest,
// and a cause that was never set reads as null.
TEST_F(Death, DelayedKillerIsKeptPerCause)
{
    set_delayed_killer(STONING, "a cockatrice corpse");
    set_delayed_killer(TURNED_SLIME, "a green slime");
    set_delayed_killer(STONING, "touching a chickatrice");
    EXPECT_STREQ(delayed_killer(STONING), "touching a chickatrice");
    EXPECT_STREQ(delayed_killer(TURNED_SLIME), "a green slime");
    EXPECT_EQ(delayed_killer(GENOCIDED), nullptr);
    set_delayed_killer(TURNED_SLIME, nullptr);
    EXPECT_EQ(delayed_killer(TURNED_SLIME), nullptr);
    clear_delayed_killers();
    EXPECT_EQ(delayed_killer(STONING), nullptr);
}

// done returns here instead of unwinding, hence -1. Hit points go from 0 back to the maximum of
// 20, constitution drops from 14 to 13, and the death is still counted in umortality. The amulet
// is used up, and its type becomes known.
TEST_F(Death, LifeSavingRestoresTheHeroAndCrumbles)
{
    wear_life_saving();
    u.uhunger = 100;
    EXPECT_EQ(end_status(CHOKING, "a food ration"), -1);
    EXPECT_TRUE(in_order(client.messages(),
                         {"But wait...", "Your medallion begins to glow!", "You vomit ...",
                          "You feel much better!", "The medallion crumbles to dust!",
                          "You survived that attempt on your life."}));
    EXPECT_EQ(carrying(AMULET_OF_LIFE_SAVING), nullptr);
    EXPECT_EQ(u.uhp, 20);
    EXPECT_EQ(u.umortality, 1);
    EXPECT_EQ(u.acurr.a[A_CON], 13);
    EXPECT_EQ(u.uhunger, 900);  // choking starts the stomach afresh
    EXPECT_TRUE(objects[AMULET_OF_LIFE_SAVING].oc_name_known);
}

// The amulet is spent in this case too, but the game still ends, so the crumbling message has to
// come before the refusal.
TEST_F(Death, LifeSavingCannotUndoGenocide)
{
    wear_life_saving();
    EXPECT_EQ(end_status(GENOCIDED, "a scroll of genocide"), GAME_OVER);
    EXPECT_TRUE(in_order(client.messages(), {"The medallion crumbles to dust!",
                                             "Unfortunately you are still genocided..."}));
}

// In debug mode trickery returns before it counts as a death, so umortality stays 0. Any other
// cause asks "Die?", and the answer 'n' keeps the hero alive without an amulet.
TEST_F(Death, DebugModeSurvivesTrickeryAndMayRefuseDeath)
{
    flags.debug = true;
    EXPECT_EQ(end_status(TRICKED, nullptr), -1);
    EXPECT_THAT(client.messages(), ElementsAre("You are a very tricky wizard, it seems."));
    EXPECT_EQ(u.umortality, 0);

    // The answer has to be queued before done asks for it.
    client.yes_no('n');
    // A maximum of 0 makes the rescue work out a new one: 8 times level 3 is 24, and the hit
    // points are filled up to it.
    u.uhpmax = 0;
    EXPECT_EQ(end_status(CHOKING, nullptr), -1);
    EXPECT_THAT(client.texts_of(slot::yn_function), ElementsAre("Die?"));
    EXPECT_TRUE(in_order(client.messages(), {"OK, so you don't choke."}));
    EXPECT_EQ(u.uhpmax, 24);  // eight per experience level when none was left
    EXPECT_EQ(u.uhp, 24);
}

TEST_F(Death, DeathOnTheFirstTurnDoesNotPassGo)
{
    // The extra message depends on the turn counter still being at 1, and it comes before all
    // other messages.
    moves = 1;
    EXPECT_EQ(end_status(DIED, "a newt"), GAME_OVER);
    EXPECT_EQ(client.messages().front(), "Do not pass go.  Do not collect 200 zorkmids.");
}

TEST_F(Death, TrickeryEndsAnOrdinaryGameAndIsNoDeath)
{
    // The counter is at 1 here as well, so it is the cause TRICKED that keeps the first-turn
    // message away.
    moves = 1;
    EXPECT_EQ(end_status(TRICKED, nullptr), GAME_OVER);
    EXPECT_THAT(client.messages(), Not(Contains("Do not pass go.  Do not collect 200 zorkmids.")));
}

TEST_F(Death, WatchedGameOnlyPausesAndLeaves)
{
    // While watching, the end comes as GAME_ALREADY_OVER after a single pause, and no tombstone is
    // sent to the client.
    program_state.followmode = FM_WATCH;
    EXPECT_EQ(end_status(DIED, "a jackal"), GAME_ALREADY_OVER);
    EXPECT_EQ(client.calls_to(slot::pause).size(), 1u);
    EXPECT_THAT(client.calls_to(slot::outrip), IsEmpty());
    // program_state outlives the test, so the normal mode is put back by hand.
    program_state.followmode = FM_PLAY;
}

// The death a monster caused, as the game log's summary line records it.
struct death_record_case {
    // Becomes the suffix of the test's name, so it must be unique in the table and consist of
    // letters and digits.
    const char *name;
    int species;
    // When not null, this replaces the whole phrase, verb included. When null, the phrase is built
    // from the species: "a jackal", but "Medusa" and "the Oracle".
    const char *override_text;
    // Makes the hero helpless first, which appends ", while sleeping" to the record.
    bool asleep;
    const char *record;
};

// clang-format off
const death_record_case death_record_cases[] = {
//   name                 species           override                  asleep  record
    {"Jackal",            PM_JACKAL,        nullptr,                  false,  "killed by a jackal"},
    {"CockatriceStones",  PM_COCKATRICE,    nullptr,                  false,  "petrified by a cockatrice"},
    {"ProperName",        PM_MEDUSA,        nullptr,                  false,  "killed by Medusa"},
    {"UniqueTitle",       PM_ORACLE,        nullptr,                  false,  "killed by the Oracle"},
    {"OverrideText",      PM_JACKAL,        "bitten by a rabid jackal", false, "bitten by a rabid jackal"},
    {"WhileHelpless",     PM_JACKAL,        nullptr,                  true,   "killed by a jackal, while sleeping"},
};
// clang-format on

class DeathRecord : public Death, public ::testing::WithParamInterface<death_record_case> {
protected:
    // The summary line of the game log, without its leading blanks.
    std::string summary_line() const
    {
        std::ifstream in(client.folder() + "game.log");
        std::string line;
        // The summary is the second line of the log, so the first is read and then overwritten. If
        // the second were missing or blank, find_first_not_of would return npos and substr would
        // throw std::out_of_range.
        std::getline(in, line);
        std::getline(in, line);
        return line.substr(line.find_first_not_of(' '));
    }
};

TEST_P(DeathRecord, KillerTextReachesTheLog)
{
    const death_record_case &c = GetParam();
    if (c.asleep)
        helpless(5, hr_asleep, "sleeping", nullptr);
    // The monster is zeroed and never placed on a level; its species data is all that is filled
    // in.
    monst killer{};
    killer.data = &mons[c.species];
    // The log is read after the unwind has been caught, when the game's summary has already been
    // written.
    EXPECT_EQ(end_status([&] { done_in_by(&killer, c.override_text); }), GAME_OVER);
    EXPECT_EQ(client.messages().front(), "You die...");
    EXPECT_EQ(summary_line(), c.record);
}

// Names each instance after its row, so that a failure points to the cause rather than to an
// index.
INSTANTIATE_TEST_SUITE_P(Causes, DeathRecord, ::testing::ValuesIn(death_record_cases),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
