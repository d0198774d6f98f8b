// Levels the turn boundary keeps in memory: a level the turn left alone stays as it is
// through the reload while a changed one is read again, and a kept game saves to the bytes a
// full reload gives, with its records that point across levels still linked.

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dungeon.h"
#include "gamestate.h"
#include "light.h"
#include "log.h"
#include "memfile.h"
#include "mkobj.h"
#include "rng.h"
#include "mklev.h"
#include "objchain.h"
#include "obj_location.h"
#include "objclass.h"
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

// A new game played up to its first command request, where the test runs.
void play_inside(const std::function<void()> &inside)
{
    script_client client;
    game_file file{client};
    zd_lib_init(&script_client::procs(), client.paths());
    game_options opts = tester_options(1, 0, 0, 0, "KeptLevelsSeedAA");
    ASSERT_EQ(zd_create_game(file.fd(), opts.get()), ZDCREATE_OK);
    bool ran = false;
    client.on_command_request([&] {
        inside();
        ran = true;
    });
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED) << panic_log(client);
    EXPECT_TRUE(ran);
    zd_lib_exit();
}

// Levels 2 to 4 of the main dungeon, made as if visited and written by one boundary.
void make_visited_levels()
{
    for (int dlevel = 2; dlevel <= 4; dlevel++) {
        const d_level z = {0, xchar(dlevel)};
        mklev(&z);
    }
    neutral_turnstate_tasks();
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

}  // namespace
