// Levels the turn boundary keeps in memory: a level the turn left alone stays as it is
// through the reload while a changed one is read again, and a kept game saves to the bytes a
// full reload gives, with its records that point across levels still linked.

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dungeon.h"
#include "gamestate.h"
#include "golevel.h"
#include "light.h"
#include "log.h"
#include "memfile.h"
#include "mkobj.h"
#include "mklev.h"
#include "rng.h"
#include "objchain.h"
#include "obj_location.h"
#include "obj_fall.h"
#include "objclass.h"
#include "save.h"
#include "save_reuse.h"
#include "script_client.h"
#include "timer.h"
#include "turnloop.h"
#include "vision.h"
#include "you.h"
#include "zandrel.h"

namespace {

int ledger_of_main_level(int dlevel)
{
    const d_level z = {0, xchar(dlevel)};
    return ledger_no(&z);
}

std::vector<uint8_t> bytes_of(const memfile &mf) { return {mf.buf.get(), mf.buf.get() + mf.pos}; }

std::string panic_log(const script_client &client)
{
    std::ifstream in(client.folder() + "paniclog");
    return {std::istreambuf_iterator<char>(in), {}};
}

struct played_game {
    int outcome = -1;
    bool ran = false;
    std::string panics;
};

// A new game played up to its first command request, where the test runs.
played_game play(const std::function<void()> &inside)
{
    played_game played;
    script_client client;
    game_file file{client};
    zd_lib_init(&script_client::procs(), client.paths());
    game_options opts = tester_options(1, 0, 0, 0, "KeptLevelsSeedAA");
    EXPECT_EQ(zd_create_game(file.fd(), opts.get()), ZDCREATE_OK);
    client.on_command_request([&] {
        inside();
        played.ran = true;
    });
    played.outcome = zd_play_game(file.fd(), FM_PLAY);
    played.panics = panic_log(client);
    zd_lib_exit();
    return played;
}

void play_inside(const std::function<void()> &inside)
{
    const played_game played = play(inside);
    EXPECT_EQ(played.outcome, GAME_DETACHED) << played.panics;
    EXPECT_TRUE(played.ran);
}

// Levels 2 to 4 of the main dungeon, made as if visited and written by one boundary, with
// saved numbers encoded as they are after the game's first turn.
void make_visited_levels()
{
    flags.save_encoding = saveenc_levelrel;
    for (int dlevel = 2; dlevel <= 4; dlevel++) {
        const d_level z = {0, xchar(dlevel)};
        mklev(&z);
    }
    neutral_turnstate_tasks();
}

int32_t count_rocks(const struct level *lev)
{
    int32_t rocks = 0;
    for (const obj *o = lev->objlist; o; o = o->nobj)
        rocks += o->otyp == ROCK ? o->quan : 0;
    return rocks;
}

// The snapshot holds nothing of a level's stair rooms: a level read again has none, a kept
// one still has the mark.
void mark(struct level *lev) { lev->upstairs_room = &lev->rooms[0]; }
bool kept(const struct level *lev) { return lev->upstairs_room == &lev->rooms[0]; }

TEST(KeptLevels, AnUntouchedLevelIsKeptAndAChangedOneReadAgain)
{
    play_inside([] {
        make_visited_levels();
        const int two = ledger_of_main_level(2), three = ledger_of_main_level(3);
        mark(levels[two]);
        mark(levels[three]);
        mark(level);
        mark_level_changed(three);
        obj *rock = mksobj(levels[three], ROCK, false, false, rng_main);
        place_object(rock, levels[three], 5, 5);
        const uint32_t rock_id = rock->o_id;

        neutral_turnstate_tasks();
        EXPECT_TRUE(kept(levels[two]));
        EXPECT_FALSE(kept(levels[three]));
        EXPECT_FALSE(kept(level));
        obj *found = find_oid(rock_id);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->olev, levels[three]);
        EXPECT_EQ(levels[three]->objects[5][5], found);
        EXPECT_TRUE(program_state.ok_to_diff);
    });
}

// The object a timer or light of lev is owned by is the record of its identity, on lev.
void expect_owned_on(const struct level *lev, const void *owner)
{
    const auto *o = static_cast<const obj *>(owner);
    EXPECT_EQ(find_oid(o->o_id), o);
    EXPECT_EQ(o->olev, lev);
}

void expect_linked_on(const struct level *lev)
{
    for (const timer_element *t = lev->lev_timers; t; t = t->next) {
        if (t->kind == TIMER_OBJECT)
            expect_owned_on(lev, t->arg);
    }
    for (const light_source *ls = lev->lev_lights; ls; ls = ls->next) {
        if (ls->type == LS_OBJECT)
            expect_owned_on(lev, ls->id);
    }
}

TEST(KeptLevels, AKeptGameSavesAsAFullReloadAndKeepsItsLinks)
{
    play_inside([] {
        make_visited_levels();
        mark_level_changed(ledger_of_main_level(2));
        struct level *away = levels[ledger_of_main_level(2)];
        obj *lamp = mksobj(away, OIL_LAMP, false, false, rng_main);
        place_object(lamp, away, 6, 6);
        lamp->lamplit = 1;
        new_light_source(away, 6, 6, 2, LS_OBJECT, lamp);
        start_timer(away, 100, TIMER_OBJECT, BURN_OBJECT, lamp);
        // A new light asks for the hero's view to be worked out again before the turn ends.
        vision_recalc(0);
        obj *book = mksobj(away, SPE_LIGHT, false, false, rng_main);
        place_object(book, away, 7, 7);
        u.utracked[tos_book] = book;
        const uint32_t lamp_id = lamp->o_id, book_id = book->o_id;
        // Read again with its new records, then left alone for a turn.
        neutral_turnstate_tasks();
        mark(levels[ledger_of_main_level(2)]);
        neutral_turnstate_tasks();

        away = levels[ledger_of_main_level(2)];
        ASSERT_TRUE(kept(away));
        expect_linked_on(away);
        ASSERT_NE(away->lev_lights, nullptr);
        EXPECT_EQ(static_cast<obj *>(away->lev_lights->id)->o_id, lamp_id);
        ASSERT_NE(u.utracked[tos_book], nullptr);
        EXPECT_EQ(u.utracked[tos_book]->o_id, book_id);
        EXPECT_EQ(u.utracked[tos_book]->olev, away);

        const std::vector<uint8_t> kept_bytes = bytes_of(program_state.binary_save);
        load_gamestate_from_binary_save(true);
        EXPECT_TRUE(program_state.ok_to_diff);
        EXPECT_FALSE(kept(levels[ledger_of_main_level(2)]));
        EXPECT_EQ(bytes_of(program_state.binary_save), kept_bytes);
        // No reading is under way: the game goes on without it.
        u.utracked[tos_book] = nullptr;
    });
}

// The paths that change a level the hero is not on mark it: the boundary saves it again, and
// the test build's check of every copied level finds nothing amiss.
TEST(KeptLevels, APathThatChangesAnotherLevelHasItSavedAgain)
{
    struct path_case {
        const char *name;
        std::function<void(d_level there)> change;
    };
    const path_case cases[] = {
        {"an object falls to it",
         [](d_level there) {
             obj *rock = mksobj(level, ROCK, false, false, rng_main);
             place_object(rock, level, u.ux, u.uy);
             deliver_object(rock, there.dnum, there.dlevel, gate_hole);
         }},
        {"the hero visits it within the turn",
         [](d_level there) {
             d_level here = u.uz;
             goto_level(&there, false, false, false);
             obj *rock = mksobj(level, ROCK, false, false, rng_main);
             place_object(rock, level, u.ux, u.uy);
             goto_level(&here, false, false, false);
         }},
    };
    for (const path_case &c : cases) {
        SCOPED_TRACE(c.name);
        play_inside([&c] {
            make_visited_levels();
            const int three = ledger_of_main_level(3);
            const int32_t rocks_before = count_rocks(levels[three]);
            mark(levels[three]);
            c.change(d_level{0, 3});
            neutral_turnstate_tasks();
            EXPECT_FALSE(kept(levels[three]));
            EXPECT_EQ(count_rocks(levels[three]), rocks_before + 1);
            EXPECT_TRUE(program_state.ok_to_diff);
        });
    }
}

std::vector<uint8_t> diff_of(const memfile &mf)
{
    return {mf.diffbuf.get(), mf.diffbuf.get() + mf.diffpos};
}

// A boundary's snapshot knows that no two of its tags share a kind, so the next boundary copies
// the tags of the levels it keeps without looking them up; its diff is still the diff of a
// whole save against that snapshot.
TEST(KeptLevels, KeptLevelsCopiedFromANotedSnapshotGiveTheDiffOfAWholeSave)
{
    play_inside([] {
        make_visited_levels();
        neutral_turnstate_tasks();
        memfile base;
        mclone(&base, &program_state.binary_save);
        ASSERT_TRUE(base.distinct_tag_keys);
        // A change on the hero's level, which the boundary saves again.
        place_object(mksobj(level, ROCK, false, false, rng_main), level, u.ux, u.uy);

        kept_levels alone;
        alone.snapshot = &base;
        alone.spans = find_level_spans(base);
        alone.kept = levels_left_alone(alone.spans);
        ASSERT_EQ(alone.kept.count(), 3u);
        memfile copied, whole;
        mnew(&copied, &base);
        savegame_keeping(&copied, alone, kept_records::copied);
        mnew(&whole, &base);
        savegame(&whole);
        for (memfile *mf : {&copied, &whole})
            mdiffflush(mf, true);
        EXPECT_EQ(copied.copied_tag_runs.size(), 3u);
        EXPECT_EQ(bytes_of(copied), bytes_of(whole));
        EXPECT_EQ(diff_of(copied), diff_of(whole));
    });
}

// Every level record holds encoded numbers: a new encoding changes them all.
TEST(KeptLevels, ANewSaveEncodingHasEveryLevelSavedAgain)
{
    play_inside([] {
        make_visited_levels();
        const int two = ledger_of_main_level(2);
        mark(levels[two]);
        flags.save_encoding = saveenc_unencoded;
        neutral_turnstate_tasks();
        EXPECT_FALSE(kept(levels[two]));
        EXPECT_TRUE(program_state.ok_to_diff);
    });
}

// A change that no mark announces is caught by the test build, which saves every copied level
// again and compares: left unnoticed, the copy would go into every later snapshot.
TEST(KeptLevels, AChangeWithoutItsMarkStopsTheGameInTheTestBuild)
{
#ifdef NDEBUG
    GTEST_SKIP() << "the release build trusts the marks";
#endif
    const played_game played = play([] {
        make_visited_levels();
        struct level *away = levels[ledger_of_main_level(2)];
        place_object(mksobj(away, ROCK, false, false, rng_main), away, 5, 5);
        neutral_turnstate_tasks();
    });
    EXPECT_NE(played.outcome, GAME_DETACHED);
    EXPECT_THAT(played.panics, testing::HasSubstr("no longer saves to its record"));
}

// A level the boundary reads again has its links checked as a load from the file would check
// them: a fault play left on a level the hero is not on stops the game at that boundary.
TEST(KeptLevels, ALinkFaultOnAChangedLevelStopsTheBoundaryThatReadsItAgain)
{
    const played_game played = play([] {
        make_visited_levels();
        const int two = ledger_of_main_level(2);
        mark_level_changed(two);
        obj *sword = mksobj(levels[two], LONG_SWORD, false, false, rng_main);
        place_object(sword, levels[two], 5, 5);
        sword->timed = 1;  // no timer names it
        neutral_turnstate_tasks();
    });
    EXPECT_NE(played.outcome, GAME_DETACHED);
    EXPECT_THAT(played.panics, testing::HasSubstr("Damaged game record: object's timer count"));
}

}  // namespace
