// Square descriptions and the look commands: the texts of zd_describe_pos for a table of
// squares of a fixture level, the sentences of "farlook" and "whatis", "idtrap", and the
// data texts the commands show.
#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "detect_fixture.h"
#include "dlb.h"
#include "drawing.h"
#include "look.h"
#include "prefix_fixture.h"
#include "trap.h"
#include "zandrel.h"

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// The lit room of the fixture spans 10..20 by 5..10 with the hero at (15, 7).
constexpr int hx = 15, hy = 7;

// Tests put terrain, remembered features, objects or monsters on the fixture's level, then read
// the description directly through describe() or run a command and read its messages. The game
// must count as running, or zd_describe_pos() fills in nothing. Giving each object type its own
// index as name index makes names such as "dagger" predictable.
class look_fixture : public detect_fixture {
protected:
    void SetUp() override
    {
        detect_fixture::SetUp();
        program_state.game_running = 1;
        for (int otyp = 0; otyp < num_object_types; otyp++)
            objects[otyp].oc_name_idx = int16_t(otyp);
        std::snprintf(u.uplname, sizeof u.uplname, "%s", "Brynja");
    }
    void TearDown() override
    {
        program_state.game_running = 0;
        // The archive is closed before the prefix is cleared. The prefix is borrowed from the
        // client, so it is set to null and not freed.
        dlb_cleanup();
        fqn_prefix[DATAPREFIX] = nullptr;
        detect_fixture::TearDown();
    }

    // Passing null for is_in is not just leaving out a result: an embedded object's text then
    // names what it is embedded in as well.
    zd_desc_buf describe(int x, int y, int *is_in = nullptr)
    {
        zd_desc_buf bufs;
        zd_describe_pos(x, y, &bufs, is_in);
        return bufs;
    }

    // The newsym() call matters because descriptions start from what is displayed on the square,
    // so the pet has to be drawn before it can be described.
    monst *pet_at(int x, int y)
    {
        monst *dog = add_monster(PM_PUPPY, x, y);
        dog->mtame = 10;
        newsym(x, y);
        return dog;
    }

    void use_shipped_data()
    {
        fqn_prefix[DATAPREFIX] = const_cast<char *>(client.paths()[DATAPREFIX]);
        // Closing first makes dlb_init() open the archive under the new prefix even if one was
        // open already.
        dlb_cleanup();
        ASSERT_TRUE(dlb_init());
    }
};

// One row holds a square, what to do to it and the expected description. The coordinates serve
// twice, since the loop also uses them to wipe the square's memory afterwards.
struct square_case {
    const char *what;
    std::function<void(struct level *)> setup;
    int x, y;
    const char *bgdesc, *trapdesc, *objdesc;
    // An objcount of -1 means that no count is given, as for an object remembered out of sight.
    // The is_in value does not depend on the terrain alone: on the same floor square an arrow trap
    // gives 1 and a bear trap 0.
    int objcount, is_in;
    bool feature_described;
};

const square_case square_cases[] = {
    {"never seen floor", [](struct level *lev) { lev->locations[30][15].typ = ROOM; }, 30, 15,
     "unexplored area", "", "", -1, 0, false},
    {"never seen rock", [](struct level *) {}, 31, 16, "unexplored area", "", "", -1, 1, false},
    {"seen floor", [](struct level *) {}, 12, 6, "the floor of a room", "", "", -1, 0, false},
    {"remembered bear trap",
     [](struct level *lev) { lev->locations[12][6].mem_trap = 5; }, 12, 6, "the floor of a room",
     "bear trap", "", -1, 0, false},
    {"remembered arrow trap",
     [](struct level *lev) { lev->locations[12][6].mem_trap = 1; }, 12, 6, "the floor of a room",
     "arrow trap", "", -1, 1, false},
    {"remembered dagger out of sight, another object lies there",
     [](struct level *lev) {
         lev->locations[30][15].typ = ROOM;
         lev->locations[30][15].mem_bg = S_room;
         // Remembered objects are stored as type plus one, so 0 means none. The last row stores 1,
         // which is type 0, the "strange object".
         lev->locations[30][15].mem_obj = DAGGER + 1;
         mksobj_at(ARROW, lev, 30, 15, false, false, rng_main);
     },
     30, 15, "the floor of a room", "", "dagger", -1, 0, false},
    {"object in sight on the floor",
     [](struct level *lev) {
         mksobj_at(DAGGER, lev, 12, 6, false, false, rng_main);
         lev->locations[12][6].mem_obj = DAGGER + 1;
     },
     12, 6, "the floor of a room", "", "dagger", 1, 0, false},
    {"stale memory in sight counts one more",
     [](struct level *lev) {
         // An arrow lies here but a dagger is remembered, so the count is the one real object plus
         // the remembered one, 2.
         mksobj_at(ARROW, lev, 12, 6, false, false, rng_main);
         lev->locations[12][6].mem_obj = DAGGER + 1;
     },
     12, 6, "the floor of a room", "", "dagger", 2, 0, false},
    {"object in a wall, is_in asked",
     [](struct level *lev) { lev->locations[9][6].mem_obj = DAGGER + 1; }, 9, 6, "wall", "",
     "dagger embedded", 1, 1, false},
    {"a strange remembered object",
     [](struct level *lev) { lev->locations[12][6].mem_obj = 1; }, 12, 6, "the floor of a room", "", "strange object", 1, 0, false},
};

TEST_F(look_fixture, DescribesATableOfSquares)
{
    for (const square_case &c : square_cases) {
        SCOPED_TRACE(c.what);
        c.setup(lev_);
        // Neither 0 nor 1, so a call that left is_in unwritten would fail in every row.
        int is_in = -1;
        const zd_desc_buf bufs = describe(c.x, c.y, &is_in);
        EXPECT_STREQ(bufs.bgdesc, c.bgdesc);
        EXPECT_STREQ(bufs.trapdesc, c.trapdesc);
        EXPECT_STREQ(bufs.objdesc, c.objdesc);
        EXPECT_EQ(bufs.objcount, c.objcount);
        EXPECT_EQ(is_in, c.is_in);
        EXPECT_EQ(bool(bufs.feature_described), c.feature_described);
        EXPECT_STREQ(bufs.mondesc, "");
        // Undo what the case set up.
        free_objchn(lev_->objlist);
        lev_->objlist = nullptr;
        // The per-square pointers still refer to the objects just freed and must go with them.
        // Terrain and mem_bg stay as the row set them, so a "never seen" row for (30, 15) has to
        // come before the dagger row there.
        std::memset(lev_->objects, 0, sizeof lev_->objects);
        rm &loc = lev_->locations[c.x][c.y];
        loc.mem_trap = loc.mem_obj = 0;
    }
}

TEST_F(look_fixture, WithoutIsInTheObjectSaysWhatItIsEmbeddedIn)
{
    // The same wall square as in the table, where asking for is_in gave just "dagger embedded".
    // Here the text names the wall itself, and feature_described tells the caller so.
    lev_->locations[9][6].mem_obj = DAGGER + 1;
    const zd_desc_buf bufs = describe(9, 6);
    EXPECT_STREQ(bufs.objdesc, "dagger embedded in a wall");
    EXPECT_TRUE(bufs.feature_described);
}

TEST_F(look_fixture, NothingIsFilledOutsideAGameOrOffTheMap)
{
    // Starts at 7 to show that a refused square still writes 0.
    int is_in = 7;
    EXPECT_STREQ(describe(-1, 3, &is_in).bgdesc, "");
    EXPECT_EQ(is_in, 0);
    EXPECT_STREQ(describe(79, 3).bgdesc, "");
    program_state.game_running = 0;
    // This square was describable a moment ago, so the empty result comes from the game not
    // running.
    const zd_desc_buf bufs = describe(12, 6);
    EXPECT_STREQ(bufs.bgdesc, "");
    EXPECT_EQ(bufs.objcount, -1);
}

TEST_F(look_fixture, ACreatureIsNamedWithItsStateAndSenses)
{
    monst *dog = pet_at(12, 6);
    dog->mleashed = 1;
    EXPECT_STREQ(describe(12, 6).mondesc, "a tame puppy, leashed to you");
    // The pet is not redrawn after these changes: the display says that a creature is there, while
    // tameness, peace and leash are read from the monster itself.
    dog->mtame = 0;
    dog->mpeaceful = 1;
    dog->mleashed = 0;
    EXPECT_STREQ(describe(12, 6).mondesc, "a peaceful puppy");
    // Describing a square with a creature also leaves its position in the global bhitpos, a side
    // effect that this pins down.
    EXPECT_EQ(bhitpos.x, 12);
    EXPECT_EQ(bhitpos.y, 6);
}

TEST_F(look_fixture, AnInvisibleHeroNotesTheSensesThatShowIt)
{
    dbuf_set(hx, hy, S_room, 0, 0, 0, false, PM_HUMAN + 1, 0, 0, 0);
    EXPECT_STREQ(describe(hx, hy).mondesc, "human human called Brynja");
    // The senses are listed only once the hero is invisible; the first description, without these
    // properties, has no "[seen: ...]" part.
    u.uintrinsic[INVIS] = u.uintrinsic[INFRAVISION] = u.uintrinsic[DETECT_MONSTERS] = 1;
    EXPECT_STREQ(describe(hx, hy).mondesc,
                 "invisible human human called Brynja [seen: infravision, monster detection]");
    u.uintrinsic[INVIS] = u.uintrinsic[INFRAVISION] = u.uintrinsic[DETECT_MONSTERS] = 0;
}

TEST_F(look_fixture, AWarningIsDescribedByItsText)
{
    // The displayed monster number is a species plus one, and warnings follow after the last
    // species: num_species + 1 + n stands for warning n, here 2.
    dbuf_set(12, 6, S_room, 0, 0, 0, false, num_species + 1 + 2, 0, 0, 0);
    EXPECT_STREQ(describe(12, 6).mondesc, warnexplain[2]);
}

TEST_F(look_fixture, SwallowedEverySquareButTheHerosIsTheInterior)
{
    monst *engulfer = add_monster(PM_FOG_CLOUD, hx, hy);
    // Both fields are needed: uswallow says that the hero is inside something and ustuck says
    // what. They are reset at the end so that teardown does not meet a hero still held.
    u.uswallow = 1;
    u.ustuck = engulfer;
    EXPECT_STREQ(describe(12, 6).effectdesc, "interior of a fog cloud");
    EXPECT_STREQ(describe(hx, hy).effectdesc, "");
    // A blind hero cannot tell the engulfer's kind, so the same square now reads "a monster".
    u.uintrinsic[BLINDED] = 1;
    EXPECT_STREQ(describe(12, 6).effectdesc, "interior of a monster");
    u.uintrinsic[BLINDED] = 0;
    u.uswallow = 0;
    u.ustuck = nullptr;
}

TEST_F(look_fixture, FarlookSaysOneSentencePerSquare)
{
    open_game_log();
    pet_at(12, 6);
    lev_->locations[13][6].mem_obj = DAGGER + 1;
    mksobj_at(DAGGER, lev_, 13, 6, false, false, rng_main);
    // The answers are used up in order. The first two ask to go on, the third does not and so ends
    // the look, and the cancel queued after it would end any further prompt.
    client.position(12, 6, ZDCR_CONTINUE).position(13, 6, ZDCR_CONTINUE).position(30, 15);
    client.position(-1, -1, ZDCR_CLIENT_CANCEL);
    zd_cmd_arg none{};
    EXPECT_EQ(doquickwhatis(&none), 0);
    EXPECT_EQ(client.messages_on(msgc_info),
              (std::vector<std::string>{"A tame puppy on the floor of a room.",
                                        "A dagger on the floor of a room.",
                                        "An unexplored area."}));
    // The answer without "more info" ends quick mode at once, with nothing looked up.
    EXPECT_THAT(client.calls_to(slot::display_menu), IsEmpty());
}

TEST_F(look_fixture, ACancelledPickSaysSo)
{
    open_game_log();
    client.position(-1, -1, ZDCR_CLIENT_CANCEL);
    zd_cmd_arg none{};
    doquickwhatis(&none);
    EXPECT_THAT(client.messages_on(msgc_cancelled), Contains("Never mind."));
}

TEST_F(look_fixture, IdtrapNamesASeenTrapAndWhoMadeIt)
{
    open_game_log();
    trap *web = add_trap(WEB, hx + 1, hy);
    trap *hidden = add_trap(ARROW_TRAP, hx - 1, hy);
    web->tseen = 1;
    web->madeby_u = 1;
    // An unseen trap must get the same answer as an empty square, or the command would give it
    // away.
    hidden->tseen = 0;
    // One direction for each of the two calls below: east to the web, then west to the hidden
    // trap.
    client.direction(DIR_E).direction(DIR_W);
    zd_cmd_arg none{};
    doidtrap(&none);
    doidtrap(&none);
    EXPECT_EQ(client.messages_on(msgc_info),
              (std::vector<std::string>{"That is a web woven by you.",
                                        "I can't see a trap there."}));
}

TEST_F(look_fixture, LicenseAndHistoryAreShownFromTheArchive)
{
    use_shipped_data();
    zd_cmd_arg none{};
    dolicense(&none);
    doverhistory(&none);
    const auto shown = client.texts_of(slot::display_buffer);
    // Stops the test here if a text is missing, as the lines below index both entries. The license
    // comes first because it was asked for first.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_THAT(shown[0], HasSubstr("MIT License"));
    EXPECT_THAT(shown[1], HasSubstr("4.3.0.4"));
}

}  // namespace
