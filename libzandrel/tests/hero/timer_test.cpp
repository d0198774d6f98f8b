// The timer queue: ordering, running, following objects, the save record and its checks, and
// the burning, egg and figurine timers.

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cstring>
#include <string>
#include <vector>

#include "light.h"
#include "memfile.h"
#include "objchain.h"
#include "object_fixture.h"
#include "timer.h"
#include "vision.h"

namespace {

using ::testing::ElementsAre;

// These tests start, stop, move, save and run entries in a level's timer queue, then inspect the
// list and the objects it acts on. The helpers place objects on the floor or in the pack, read the
// queue from head to tail and step the game clock. Each object carries a count of its own timers
// that must agree with the queue, so tests that drop a queue directly reset that count by hand.
// The later fixture adds vision and light, because burning ties together an object's age, its
// timer and its light source.
class TimerQueue : public object_fixture {
protected:
    // A floor object on the current level at (x, y).
    static obj *floor_object(int otyp, int x = 5, int y = 5, int32_t quan = 1)
    {
        obj *o = save_roundtrip::new_object(otyp, quan);
        place_object(o, level, x, y);
        return o;
    }

    // A new object in the hero's inventory.
    static obj *carried_object(int otyp, int32_t quan = 1)
    {
        obj *o = save_roundtrip::new_object(otyp, quan);
        // The new object starts on the floating chain and has to be unlinked from it as it joins
        // the inventory, so that it is never on two chains.
        extract_nobj(o, &turnstate.floating_objects, &invent, OBJ_INVENT);
        return o;
    }

    // The vector keeps the list order, head first, which is the order in which the timers fall
    // due.
    static std::vector<uint32_t> queued_tids()
    {
        std::vector<uint32_t> tids;
        for (const timer_element *t = level->lev_timers; t; t = t->next)
            tids.push_back(t->tid);
        return tids;
    }

    static std::vector<uint32_t> queued_turns()
    {
        std::vector<uint32_t> turns;
        for (const timer_element *t = level->lev_timers; t; t = t->next)
            turns.push_back(t->timeout);
        return turns;
    }

    // Steps one turn at a time, so each timer runs on the very turn it is due. If the turn has
    // already been reached nothing runs, not even timers that are due now.
    static void advance_to(uint32_t turn)
    {
        while (moves < turn) {
            moves++;
            run_timers();
        }
    }
};

TEST_F(TimerQueue, SortedByDueTurnWithNewestFirstAmongEquals)
{
    obj *a = floor_object(FIGURINE), *b = floor_object(FIGURINE), *c = floor_object(FIGURINE);
    // The counter holds the id that the next timer will get, so a, b and c receive first, first +
    // 1 and first + 2.
    const uint32_t first = timer_id;
    start_timer(level, 5, TIMER_OBJECT, FIG_TRANSFORM, a);
    start_timer(level, 3, TIMER_OBJECT, FIG_TRANSFORM, b);
    start_timer(level, 5, TIMER_OBJECT, FIG_TRANSFORM, c);
    // The delay of 3 comes first, then the two of 5 with the newer one ahead: b, c, a.
    EXPECT_THAT(queued_tids(), ElementsAre(first + 1, first + 2, first));
    EXPECT_EQ(a->timed, 1);
    EXPECT_EQ(report_timer(level, FIG_TRANSFORM, c), int32_t(moves + 5));
    // Asking about a kind of timer the object does not have returns 0 and not an error.
    EXPECT_EQ(report_timer(level, ROT_CORPSE, c), 0);
}

TEST_F(TimerQueue, DueTimersRunInOrderAndStoppedOnesNever)
{
    obj *early = floor_object(CORPSE, 3, 3), *late = floor_object(CORPSE, 4, 4);
    obj *stopped = floor_object(CORPSE, 6, 6);
    const uint32_t now = moves;
    start_timer(level, 10, TIMER_OBJECT, ROT_CORPSE, late);
    start_timer(level, 4, TIMER_OBJECT, ROT_CORPSE, early);
    start_timer(level, 6, TIMER_OBJECT, ROT_CORPSE, stopped);
    // Stopping returns the turn on which the timer would have run, and takes it off the object's
    // count as well.
    EXPECT_EQ(stop_timer(level, ROT_CORPSE, stopped), int32_t(now + 6));
    EXPECT_EQ(stopped->timed, 0);
    advance_to(now + 4);
    EXPECT_EQ(level->objects[3][3], nullptr);  // rotted away
    EXPECT_EQ(level->objects[4][4], late);
    advance_to(now + 10);
    EXPECT_EQ(level->objects[4][4], nullptr);
    // Turn 6 has passed by now, so this corpse is still here only because its timer was stopped.
    EXPECT_EQ(level->objects[6][6], stopped);
    EXPECT_EQ(level->lev_timers, nullptr);
}

TEST_F(TimerQueue, ObjectTimersFollowCopiesSplitsAndLevels)
{
    obj *src = floor_object(FIGURINE), *dest = floor_object(FIGURINE, 6, 6);
    start_timer(level, 7, TIMER_OBJECT, FIG_TRANSFORM, src);
    // Splitting copies the timer with its due turn, so the target falls due on the same turn as
    // the source.
    obj_split_timers(src, dest);
    EXPECT_EQ(report_timer(level, FIG_TRANSFORM, dest), int32_t(moves + 7));
    // The copy is removed first, so that the move below leaves the target with exactly one timer.
    obj_stop_timers(dest);
    obj_move_timers(src, dest);
    EXPECT_EQ(src->timed, 0);
    EXPECT_EQ(dest->timed, 1);
    EXPECT_EQ(report_timer(level, FIG_TRANSFORM, src), 0);

    // The word struct is needed because the global variable named level hides the type of the same
    // name.
    struct level *other = levels[2];
    transfer_timers(level, other, dest->o_id);
    EXPECT_EQ(level->lev_timers, nullptr);
    ASSERT_NE(other->lev_timers, nullptr);
    EXPECT_EQ(other->lev_timers->arg, dest);
    free_timers(other);
    // Freeing the queue drops the entries but the object still lies on the first level, so its
    // count is set back to match.
    dest->timed = 0;
}

TEST_F(TimerQueue, CarriedObjectTimersAreGlobalAndMoveWithTheHero)
{
    obj *floor = floor_object(FIGURINE);
    obj *carried = carried_object(FIGURINE);
    start_timer(level, 3, TIMER_OBJECT, FIG_TRANSFORM, floor);
    start_timer(level, 4, TIMER_OBJECT, FIG_TRANSFORM, carried);
    // An id of 0 names no single object; only the timers that go with the hero are moved, and the
    // floor figurine's stays behind.
    transfer_timers(level, levels[2], 0);
    ASSERT_NE(level->lev_timers, nullptr);
    EXPECT_EQ(level->lev_timers->arg, floor);
    EXPECT_EQ(level->lev_timers->next, nullptr);
    ASSERT_NE(levels[2]->lev_timers, nullptr);
    EXPECT_EQ(levels[2]->lev_timers->arg, carried);
    // Brings the carried figurine's timer back to the level where the hero still is, so the test
    // ends in a consistent state.
    transfer_timers(levels[2], level, 0);
}

TEST_F(TimerQueue, TimersSurviveASaveAndFireInOrder)
{
    obj *a = floor_object(CORPSE, 3, 3), *b = floor_object(CORPSE, 4, 4);
    obj *c = floor_object(CORPSE, 5, 5);
    const uint32_t now = moves;
    start_timer(level, 9, TIMER_OBJECT, ROT_CORPSE, a);
    // Two timers share a due turn on purpose, since a reload could reverse equal entries without
    // upsetting the order by turn.
    start_timer(level, 5, TIMER_OBJECT, ROT_CORPSE, b);
    start_timer(level, 5, TIMER_OBJECT, ROT_CORPSE, c);
    const std::vector<uint32_t> tids = queued_tids(), turns = queued_turns();
    const uint32_t next_id = timer_id;

    auto shots = save_roundtrip::round_trip();
    // The pair holds two snapshots, and equal bytes mean that saving, loading and saving again
    // changes nothing.
    EXPECT_EQ(shots.first, shots.second);
    // From here on the corpses are found by their squares; a, b and c belong to the state before
    // the restore and must not be used again.
    ASSERT_TRUE(save_roundtrip::restore_bytes(shots.first));
    EXPECT_EQ(queued_tids(), tids);
    EXPECT_EQ(queued_turns(), turns);
    EXPECT_EQ(timer_id, next_id);
    for (const timer_element *t = level->lev_timers; t; t = t->next) {
        EXPECT_EQ(t->kind, TIMER_OBJECT);
        EXPECT_EQ(t->func_index, ROT_CORPSE);
        // The flag has to be cleared once the entry has been linked to its restored object again;
        // running it earlier would act on an unresolved argument.
        EXPECT_FALSE(t->needs_fixup);
    }
    advance_to(now + 5);
    EXPECT_EQ(level->objects[4][4], nullptr);
    EXPECT_EQ(level->objects[5][5], nullptr);
    EXPECT_NE(level->objects[3][3], nullptr);
    advance_to(now + 9);
    EXPECT_EQ(level->objects[3][3], nullptr);
}

// Offsets inside one saved timer record, after the count.
struct damage_case {
    const char *what;
    int offset;
    uint8_t value;
};

TEST_F(TimerQueue, DamagedRecordsAreRefused)
{
    const damage_case cases[] = {
        {"function index past the table", 14, 6},
        {"unknown kind", 12, 3},
        {"object timer without relink flag", 15, 0},
        {"relink flag out of range", 15, 2},
    };
    for (const damage_case &c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case ended in a panic in the middle of a restore, so every case begins with
        // a new game.
        restart_game();
        obj *o = floor_object(CORPSE);
        start_timer(level, 9, TIMER_OBJECT, ROT_CORPSE, o);
        memfile mf;
        mnew(&mf, nullptr);
        save_timers(&mf, level, timer_range_level);
        // The offsets in the table hold only if the buffer is a 4-byte count followed by one
        // 16-byte record, so that is checked before any byte is changed.
        ASSERT_EQ(mf.pos, 4 + 16);  // the count, then one record
        // Skips the count: offset 14 in the record is byte 18 of the buffer.
        mf.buf[4 + c.offset] = c.value;
        // Rewinds the buffer so that the restore reads from the count, after which the live queue
        // is emptied to receive the entries.
        mf.pos = 0;
        free_timers(level);
        o->timed = 0;
        struct level *lev = level;
        EXPECT_TRUE(panics([&] { restore_timers(&mf, lev, timer_range_level, false, 0); }));
        mfree(&mf);
    }
}

class Burning : public TimerQueue {
protected:
    void SetUp() override
    {
        TimerQueue::SetUp();
        vision_init();
        vision_reset();
        vision_recalc(0);
        // This must come after the recalculation, which could overwrite the bit. The array is
        // indexed by row and then column, the other way round from the level's own grids.
        viz_array[u.uy][u.ux] |= IN_SIGHT;  // the hero sees the candle it holds
    }

    // For these items age is the number of burning turns left, so it sets the whole schedule that
    // a test expects.
    static obj *carried(int otyp, int32_t age)
    {
        obj *o = carried_object(otyp);
        o->age = age;
        return o;
    }
};

TEST_F(Burning, WaxCandleAnnouncesEachStageAndIsConsumed)
{
    obj *candle = carried(WAX_CANDLE, 400);
    const uint32_t lit_at = moves;
    begin_burn(candle, false);
    EXPECT_TRUE(candle->lamplit);
    // The first stage of a 400-turn candle ends with 75 turns left, after 400 - 75 = 325 turns.
    // The second warning comes at 385, with 15 left.
    EXPECT_EQ(report_timer(level, BURN_OBJECT, candle), int32_t(lit_at + 325));
    ASSERT_NE(level->lev_lights, nullptr);
    EXPECT_EQ(level->lev_lights->range, 2);
    // Forgets what was said while lighting the candle, so that only the stage messages are
    // compared.
    client.forget_calls();
    advance_to(lit_at + 325);
    advance_to(lit_at + 385);
    EXPECT_THAT(client.messages(),
                ElementsAre("Your candle is getting short.", "Your candle's flame flickers low!"));
    advance_to(lit_at + 400);
    const std::vector<std::string> said = client.messages();
    // Stops here if the number of messages is wrong, because the next checks index into the list.
    ASSERT_EQ(said.size(), 4u);
    // The pattern leaves room for words between "Your" and "candle", so the test does not depend
    // on how the object is described.
    EXPECT_THAT(said[2], ::testing::MatchesRegex("Your .*candle is consumed!"));
    EXPECT_EQ(said[3], "Its flame dies.");
    EXPECT_EQ(invent, nullptr);
    EXPECT_EQ(level->lev_lights, nullptr);
}

TEST_F(Burning, StoppingGivesBackTheUnburntTurns)
{
    obj *lamp = carried(OIL_LAMP, 500);
    begin_burn(lamp, false);
    EXPECT_EQ(lamp->age, 150);  // 350 turns handed to the timer
    // The clock jumps without running timers, so 100 of the 350 turns handed over are spent.
    // Stopping returns the other 250, and 150 + 250 = 400.
    moves += 100;
    end_burn(lamp, true);
    EXPECT_FALSE(lamp->lamplit);
    EXPECT_EQ(lamp->age, 400);
    EXPECT_EQ(level->lev_lights, nullptr);
    EXPECT_EQ(level->lev_timers, nullptr);
}

TEST_F(Burning, LateLampBurnsOffTheMissedTurnsOrGoesOutSilently)
{
    obj *lamp = carried(OIL_LAMP, 120);
    begin_burn(lamp, false);  // 20 turns to the next stage, 100 left
    client.forget_calls();
    moves += 50;  // the timer fell due 30 turns ago, while the lamp was away
    run_timers();
    EXPECT_EQ(lamp->age, 50);  // 30 missed turns off, then the stage from 70 to 50 begins
    EXPECT_TRUE(lamp->lamplit);
    // At this point 20 turns remain on the timer and 50 in age, 70 in all, so a gap of 1000 uses
    // up everything and the lamp goes out.
    moves += 1000;
    run_timers();
    EXPECT_EQ(lamp->age, 0);
    EXPECT_FALSE(lamp->lamplit);
    EXPECT_EQ(invent, lamp);  // lamps stay
    EXPECT_TRUE(client.messages().empty());
}

TEST_F(Burning, EggAndFigurineTimersFallInTheirRanges)
{
    obj *egg = floor_object(EGG), *figurine = floor_object(FIGURINE);
    // The delays are random, so the ranges are checked over twenty draws. The clock stands still,
    // which lets each due turn be measured from the same moment.
    for (int i = 0; i < 20; i++) {
        attach_egg_hatch_timeout(egg);
        int32_t due = report_timer(level, HATCH_EGG, egg);
        // An egg may be left without a timer, reported as 0, so its range is checked only when one
        // was set.
        if (due) {
            EXPECT_GE(due - int32_t(moves), 151);
            EXPECT_LE(due - int32_t(moves), 200);
        }
        attach_fig_transform_timeout(figurine);
        due = report_timer(level, FIG_TRANSFORM, figurine) - int32_t(moves);
        EXPECT_GE(due, 201);
        EXPECT_LE(due, 9200);
    }
    EXPECT_LE(egg->timed, 1);
    // The figurine was given a timer twenty times and still has one, so each new timer replaces
    // the last instead of piling up.
    EXPECT_EQ(figurine->timed, 1);
}

}  // namespace
