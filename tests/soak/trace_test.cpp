// The soak's comparison of play and replay: where a replay may start, what it may leave
// out, and how a difference is told.

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "trace.h"

namespace {

// A stop at turn with the hero at 5,5; marked puts the stepped mark under the hero.
checkpoint stop(int turn, bool marked = false)
{
    zd_player_info status{};
    status.moves = turn;
    map_buffer map{};
    map[5][5].branding = marked ? BRANDING_STEPPED : 0;
    return checkpoint_of(status, map, 5, 5);
}

// What the comparison tells, or nothing when the traces agree.
std::optional<std::string> told(const std::optional<trace_difference> &difference)
{
    if (!difference)
        return std::nullopt;
    return difference->text;
}

// Play greets the hero, looks at the floor without time passing, then walks on.
trace played_game()
{
    trace play;
    play.add_checkpoint(stop(1));
    play.add_message("Hello Tester, welcome!");
    play.add_checkpoint(stop(1));
    play.add_message("There is nothing here to pick up.");
    play.add_checkpoint(stop(1));
    play.add_message("You walk.");
    play.add_checkpoint(stop(2));
    play.add_message("You hit the newt.");
    play.add_checkpoint(stop(3));
    return play;
}

TEST(SoakTrace, ReplayFromTheLastStopOfTheFirstTurnAgrees)
{
    trace replay;
    replay.add_checkpoint(stop(1));
    replay.add_message("You walk.");
    replay.add_checkpoint(stop(2));
    replay.add_message("You hit the newt.");
    replay.add_checkpoint(stop(3));
    EXPECT_EQ(told(played_game().first_difference(replay, false)), std::nullopt);
}

TEST(SoakTrace, MessagesOfPlayOnlyAndMapsOfReplayOnlyAreTold)
{
    struct difference_case {
        const char *name;
        bool drop_hit;
        bool mark_last;
        const char *told;
    };
    const difference_case cases[] = {
        {"a message play showed", true, false,
         "missing message \"You hit the newt.\" after T:2"},
        {"a mark play never drew", false, true,
         "map at 5,5: branding 1 (was 0) at T:3"},
    };
    for (const difference_case &c : cases) {
        SCOPED_TRACE(c.name);
        trace replay;
        replay.add_checkpoint(stop(1));
        replay.add_message("You walk.");
        replay.add_checkpoint(stop(2));
        if (!c.drop_hit)
            replay.add_message("You hit the newt.");
        replay.add_checkpoint(stop(3, c.mark_last));
        EXPECT_EQ(told(played_game().first_difference(replay, false)), c.told);
    }
}

TEST(SoakTrace, AStopOfTheSameTurnWithAnotherMapIsOneTooMany)
{
    trace replay;
    replay.add_checkpoint(stop(1));
    replay.add_message("You walk.");
    replay.add_checkpoint(stop(2));
    replay.add_checkpoint(stop(2, true));
    replay.add_message("You hit the newt.");
    replay.add_checkpoint(stop(3));
    EXPECT_EQ(told(played_game().first_difference(replay, false)),
              "a stop too many: map at 5,5: branding 1 (was 0) at T:2");
}

TEST(SoakTrace, OnlyAnEndedGameMayShowMoreAfterItsLastStop)
{
    trace play = played_game();
    play.add_message("You die...");
    play.add_message("Do you want your possessions identified?");
    trace replay;
    replay.add_checkpoint(stop(1));
    replay.add_message("You walk.");
    replay.add_checkpoint(stop(2));
    replay.add_message("You hit the newt.");
    replay.add_checkpoint(stop(3));
    replay.add_message("You die...");
    EXPECT_EQ(told(play.first_difference(replay, true)), std::nullopt);
    EXPECT_EQ(told(play.first_difference(replay, false)),
              "missing message \"Do you want your possessions identified?\" after T:3");
}

// A redraw gives a hallucinating hero's monsters and engulfer new looks, so a replay's stop
// may show others; a monster there or not, and the kind of an effect, still count.
TEST(SoakTrace, WhileHallucinatingOnlyWhatIsThereCounts)
{
    constexpr int engulfed_by = 1 + (E_SWALLOW << 16);
    struct look_case {
        bool hallucinating;
        int played_mon, replayed_mon;
        int played_effect, replayed_effect;
        bool differs;
    };
    const look_case cases[] = {
        {true, 44, 101, 0, 0, false},
        {true, 44, 0, 0, 0, true},
        {false, 44, 101, 0, 0, true},
        {true, 0, 0, engulfed_by + 44 * 8, engulfed_by + 101 * 8, false},
        {true, 0, 0, engulfed_by, 1 + (E_MISC << 16), true},
        {false, 0, 0, engulfed_by + 44 * 8, engulfed_by + 101 * 8, true},
    };
    for (const look_case &c : cases) {
        SCOPED_TRACE(std::to_string(c.replayed_mon) + " " + std::to_string(c.replayed_effect));
        zd_player_info status{};
        status.moves = 9;
        if (c.hallucinating) {
            status.nr_items = 1;
            std::strcpy(status.statusitems[0], "Hallu");
        }
        map_buffer played{}, replayed{};
        played[3][4].mon = static_cast<int16_t>(c.played_mon);
        replayed[3][4].mon = static_cast<int16_t>(c.replayed_mon);
        played[3][4].effect = c.played_effect;
        replayed[3][4].effect = c.replayed_effect;
        const checkpoint a = checkpoint_of(status, played, 5, 5);
        const checkpoint b = checkpoint_of(status, replayed, 5, 5);
        EXPECT_EQ(!(a == b), c.differs);
        EXPECT_EQ(describe_difference(a, b).empty(), !c.differs);
    }
}

// On a level that keeps no memory an unseen-monster marker is of the moment: a load or a replay
// need not show one that play showed, but shows none of its own; two stops that differ only by
// such a marker are one. Elsewhere every marker counts.
TEST(SoakTrace, AMarkerOfTheMomentNeedNotComeBack)
{
    struct marker_case {
        const char *what;
        bool keeps_memory, played_marker, replayed_marker, other_difference;
        bool told, one_stop;
    };
    const marker_case cases[] = {
        {"a marker play showed on a level without memory", false, true, false, false, false, true},
        {"a marker only the replay shows", false, false, true, false, true, true},
        {"a marker and a monster", false, true, false, true, true, false},
        {"a marker play showed on a level with memory", true, true, false, false, true, false},
    };
    for (const marker_case &c : cases) {
        SCOPED_TRACE(c.what);
        zd_player_info status{};
        status.moves = 9;
        map_buffer played{}, replayed{};
        played[3][4].invis = c.played_marker;
        replayed[3][4].invis = c.replayed_marker;
        replayed[3][4].mon = c.other_difference ? 44 : 0;
        const checkpoint a = checkpoint_of(status, played, 5, 5, c.keeps_memory);
        const checkpoint b = checkpoint_of(status, replayed, 5, 5, c.keeps_memory);
        EXPECT_EQ(!describe_difference(a, b).empty(), c.told);
        EXPECT_EQ(a == b, c.one_stop);
        EXPECT_EQ(b == a, c.one_stop);
    }
}

// Play walked, left and loaded the game again; a line the load held back from the player, or
// showed again, differs where play loaded, any other where it lies.
TEST(SoakTrace, AMessageDifferenceIsToldAsALoadsWhereThePlayLoaded)
{
    struct load_case {
        const char *name;
        std::vector<std::string> shown_after_load, replayed;
        const char *told;
        bool at_load;
    };
    const load_case cases[] = {
        {"a line held back", {"Welcome back!"},
         {"You walk.", "You fall into a pit.", "Welcome back!"},
         "message \"You fall into a pit.\", was \"Welcome back!\" after T:2", true},
        {"a line shown again", {"You walk.", "Welcome back!"}, {"You walk.", "Welcome back!"},
         "message \"Welcome back!\", was \"You walk.\" after T:2", true},
        {"a line of the walk", {"Welcome back!"}, {"You run.", "Welcome back!"},
         "message \"You run.\", was \"You walk.\" after T:1", false},
    };
    // A walk from turn 1 to turn 2 showing the lines.
    auto walk = [](const std::vector<std::string> &lines) {
        trace walked;
        walked.add_checkpoint(stop(1));
        for (const std::string &line : lines)
            walked.add_message(line);
        walked.add_checkpoint(stop(2));
        return walked;
    };
    for (const load_case &c : cases) {
        SCOPED_TRACE(c.name);
        trace play = walk({"You walk."});
        play.mark_load();
        for (const std::string &line : c.shown_after_load)
            play.add_message(line);
        play.add_checkpoint(stop(2));
        const std::optional<trace_difference> difference =
            play.first_difference(walk(c.replayed), false);
        ASSERT_TRUE(difference);
        EXPECT_EQ(difference->text, c.told);
        EXPECT_EQ(difference->at_load, c.at_load);
    }
}

TEST(SoakTrace, AReplayFromATurnPlayNeverShowedIsTold)
{
    trace replay;
    replay.add_checkpoint(stop(7));
    EXPECT_EQ(told(played_game().first_difference(replay, false)),
              "the replay starts at " + stop(7).status + ", never seen in play");
}

}  // namespace
