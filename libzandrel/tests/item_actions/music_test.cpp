// Musical instruments: the drum of earthquake's pits, the tooled horn scaring and waking,
// a confused flute player's lost magic, the note converter, and the tune at the drawbridge.

#include "music.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "o_init.h"
#include "tool_fixture.h"
#include "trap.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Places instruments in the hero's hands and plays them through play(), with the answers to the
// game's questions scripted on the client beforehand.
class Music : public tool_fixture {
protected:
    void SetUp() override
    {
        tool_fixture::SetUp();
        open_game_log();  // the instruments ask whether to improvise
    }

    // The argument is empty, so the instrument is the only choice passed in. The tests expect 2
    // when the hero improvises and 1 when given notes are played.
    static int play(obj *instr)
    {
        const zd_cmd_arg none{};
        return do_play_instrument(instr, &none);
    }

    // Plays the tune on a harp beside the castle's raised drawbridge, the passtune "ABCDE".
    int play_at_drawbridge(const char *tune)
    {
        std::strcpy(gamestate.castle_tune, "ABCDE");
        gamestate.topology.d_stronghold_level = u.uz;
        put(16, 7, DRAWBRIDGE_UP);
        u.uevent.uheard_tune = 0;
        // The answers are used in the order of the questions: no to improvising, then the notes to
        // play.
        client.yes_no('n').line(tune);
        return play(carried(WOODEN_HARP));
    }

    int pits() const
    {
        // Walks the level's whole trap list and counts only the PIT entries, so other kinds of
        // trap don't disturb the result.
        int n = 0;
        for (const trap *t = lev_->lev_traps; t; t = t->ntrap)
            n += t->ttyp == PIT;
        return n;
    }
};

TEST_F(Music, TheDrumOfEarthquakeOpensPits)
{
    u.ulevel = 30;  // force 10: a quarter of the squares break
    obj *drum = carried(DRUM_OF_EARTHQUAKE);
    drum->spe = 2;
    monst *sleeper = spawn(PM_JACKAL, 11, 9);
    sleeper->msleeping = 1;
    ASSERT_EQ(play(drum), 2);
    EXPECT_EQ(drum->spe, 1);
    EXPECT_GT(pits(), 3);
    EXPECT_FALSE(sleeper->msleeping);
    EXPECT_TRUE(objects[DRUM_OF_EARTHQUAKE].oc_name_known);
    EXPECT_THAT(client.messages(), Contains("You produce a heavy, thunderous rolling!"));
}

TEST_F(Music, APitOpenedUnderAMonsterIsDrawnAtOnce)
{
    u.ulevel = 30;
    obj *drum = carried(DRUM_OF_EARTHQUAKE);
    drum->spe = 1;
    // A row of jackals on ten or eleven squares makes it likely that a pit opens under one. That
    // is asserted before the display is compared, since without a fall there would be nothing to
    // test.
    std::vector<monst *> crowd;
    for (int x = 10; x <= 20; x++)
        if (x != u.ux)
            crowd.push_back(spawn(PM_JACKAL, x, 9));
    doredraw();
    ASSERT_EQ(play(drum), 2);
    ASSERT_TRUE(std::any_of(crowd.begin(), crowd.end(), [](monst *m) { return m->mtrapped; }))
        << "no jackal fell into a pit";
    EXPECT_EQ(square_unlike_redraw(), "");
}

TEST_F(Music, TheTooledHornScaresTheNearAndWakesTheFar)
{
    client.yes_no('y');
    obj *horn = carried(TOOLED_HORN);
    // The hero's neighbour, at squared distance 1. The far jackal is 4 columns and 2 rows away: 16
    // + 4 = 20.
    monst *near = spawn(PM_JACKAL, 16, 7);
    monst *far = spawn(PM_JACKAL, 19, 9);  // squared distance 20: woken, not scared
    far->msleeping = 1;
    ASSERT_EQ(play(horn), 2);
    EXPECT_TRUE(near->mflee);
    EXPECT_FALSE(far->msleeping);
    EXPECT_FALSE(far->mflee);
    EXPECT_THAT(client.messages_on(msgc_actionok),
                Contains("You produce a frightful, grave sound."));
}

TEST_F(Music, AConfusedPlayerSpendsNoChargeAndOnlyToots)
{
    client.yes_no('y');
    obj *flute = carried(MAGIC_FLUTE);
    flute->spe = 3;
    u.uintrinsic[CONFUSION] = 10;
    ASSERT_EQ(play(flute), 2);
    // Confusion ends before the checks, which need only the charge count and the recorded
    // messages.
    u.uintrinsic[CONFUSION] = 0;
    EXPECT_EQ(flute->spe, 3);
    EXPECT_THAT(client.messages_on(msgc_yafm),
                ElementsAre("What you produce is quite far from music..."));
    EXPECT_THAT(client.messages_on(msgc_failrandom), ElementsAre(HasSubstr("toots.")));
}

TEST_F(Music, NotesAreReadUpperCaseWithHForB)
{
    // A letter is raised to upper case first and H then becomes B, the German name for that note,
    // so 'h' and 'H' give the same result.
    constexpr struct { int in, out; } cases[] = {{'g', 'G'}, {'a', 'A'}, {'h', 'B'}, {'H', 'B'},
                                                 {'C', 'C'}};
    for (const auto &c : cases) {
        SCOPED_TRACE(char(c.in));
        EXPECT_EQ(highc_htob(c.in), c.out);
    }
}

TEST_F(Music, ALongerTuneBeginningWithThePasstuneTurnsFiveGearsAndTeachesIt)
{
    // The first five notes match the passtune place by place, which gives five gears, and the
    // extra F does no harm. The value 2 means the tune is now known; a partial match below leaves
    // 1.
    ASSERT_EQ(play_at_drawbridge("ABCDEF"), 1);
    EXPECT_EQ(u.uevent.uheard_tune, 2u);
    EXPECT_THAT(client.messages(), Contains("You hear 5 gears turn."));
}

TEST_F(Music, TumblersCountRightNotesInTheWrongPlace)
{
    // Read as BAGGE against ABCDE: the E is in its place, one gear; B and A occur elsewhere in the
    // tune, two tumblers; the two Gs match nothing.
    ASSERT_EQ(play_at_drawbridge("bagge"), 1);
    EXPECT_EQ(u.uevent.uheard_tune, 1u);
    EXPECT_THAT(client.messages(), Contains("You hear 2 tumblers click and 1 gear turn."));
}

}  // namespace
