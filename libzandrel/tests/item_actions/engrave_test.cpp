// Engravings: wearing texts, the kinds' rules, reading, graves, the words for the ground and
// ceiling, reaching the floor, and the level's save record with damaged records.

#include <gmock/gmock.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engrave.h"
#include "gamestate.h"
#include "invent.h"
#include "memfile.h"
#include "save.h"
#include "trap.h"
#include "trap_fixture.h"
#include "u_init_kits.h"

using ::testing::Contains;

// Builds engravings on the fixture's level lev_, runs the engraving functions on them and checks
// the squares' texts through text_at. For the save record, saved and restored pass the level's
// engravings through a file in memory, so the bytes can be compared whole or damaged before they
// are read back. EngraveCommand, further down, derives from this fixture and runs the player's
// command with a chosen stylus and text. The engravings hang on lev_, so TearDown frees them
// before the base fixture takes its own state down.
class Engraving : public trap_fixture {
protected:
    void TearDown() override
    {
        free_engravings(lev_);
        trap_fixture::TearDown();
    }

    std::string text_at(int x, int y)
    {
        const engr *ep = engr_at(lev_, x, y);
        return ep ? ep->engr_txt : "<none>";
    }

    // The file position marks the end of what was written, so only the bytes before it are copied,
    // and the copy is made before mfree gives up the buffer.
    std::vector<uint8_t> saved()
    {
        memfile mf;
        mnew(&mf, nullptr);
        save_engravings(&mf, lev_);
        std::vector<uint8_t> bytes(mf.buf.get(), mf.buf.get() + mf.pos);
        mfree(&mf);
        return bytes;
    }

    // Replaces the level's engravings with those in bytes and tells whether the read ran to its
    // end. The returns wrapper turns a refused record into false, so the memory file is freed on
    // either path.
    bool restored(const std::vector<uint8_t> &bytes)
    {
        free_engravings(lev_);
        memfile mf;
        mnew(&mf, nullptr);
        mwrite(&mf, bytes.data(), bytes.size());
        // Writing left the position behind the last byte; reading has to begin at the first.
        mf.pos = 0;
        const bool finished = returns([&] { rest_engravings(&mf, lev_); });
        mfree(&mf);
        return finished;
    }

    static constexpr size_t first_record = 8;  // after the magic
};

TEST_F(Engraving, WearingTextsFollowsTheirRules)
{
    // An array, because the text is changed in place. With a count of 0 nothing is worn, so the
    // trimming of trailing blanks is seen by itself.
    char trailing[] = "abc   ";
    wipeout_text(trailing, 0, 0);
    EXPECT_STREQ(trailing, "abc");

    // The small marks wear straight into blanks, which are then trimmed away.
    make_engr_at(lev_, 12, 6, "...", 0, engr_dust);
    // How many wipes are needed depends on chance, so the loop ends once the square is bare and
    // gives up after 100. A text worn to nothing must take its engraving with it.
    for (int i = 0; i < 100 && engr_at(lev_, 12, 6); i++)
        wipe_engr_at(lev_, 12, 6, 1);
    EXPECT_EQ(engr_at(lev_, 12, 6), nullptr);

    // The same text, count and seed have to wear the same characters every time.
    const std::string once = eroded_text("Viridira Gilthoniel", 6, 77);
    EXPECT_EQ(eroded_text("Viridira Gilthoniel", 6, 77), once);
    EXPECT_NE(once, "Viridira Gilthoniel");
    // Seed 255 wears position 3, then steps to 0, which becomes 1: 'r' has no rubout row.
    EXPECT_STREQ(eroded_text("Kilroy", 1, 255), "Kil?oy");
}

TEST_F(Engraving, EachKindWearsAsItIsMade)
{
    make_engr_at(lev_, 12, 6, "Elbereth", 0, engr_engrave);
    wipe_engr_at(lev_, 12, 6, 50);  // a strong wipe always takes exactly one character
    const std::string worn = text_at(12, 6);
    int changed = 0;
    // Counts the positions that differ from the original eight letters. If the last letter wore to
    // a blank and was trimmed, only seven are left, so a missing position counts as changed and is
    // not read.
    for (size_t i = 0; i < 8; i++)
        changed += i >= worn.size() || worn[i] != "Elbereth"[i];
    EXPECT_EQ(changed, 1) << worn;

    make_engr_at(lev_, 13, 6, "hot", 0, engr_burn);
    for (int i = 0; i < 50; i++)
        wipe_engr_at(lev_, 13, 6, 60);
    EXPECT_EQ(text_at(13, 6), "hot");
    put(13, 6, ICE);
    wipe_engr_at(lev_, 13, 6, 60);
    EXPECT_NE(text_at(13, 6), "hot");

    make_engr_at(lev_, 14, 6, "R.I.P.", 0, engr_headstone);
    for (int i = 0; i < 50; i++)
        wipe_engr_at(lev_, 14, 6, 60);
    EXPECT_EQ(text_at(14, 6), "R.I.P.");
    EXPECT_FALSE(sengr_at("r.i.p.", 14, 6));  // a headstone is never matched
    // The two leading blanks are dropped, so the stored text starts at its first letter.
    make_engr_at(lev_, 15, 6, "  ViRiDiRa", 0, engr_dust);
    EXPECT_EQ(text_at(15, 6), "ViRiDiRa");
    // Matching ignores case, which shows that the headstone above was refused for its kind and not
    // for its small letters.
    EXPECT_TRUE(sengr_at("viridira", 15, 6));
    // With a time five turns ahead of moves, even the exact text does not match.
    make_engr_at(lev_, 15, 6, "later", int32_t(moves) + 5, engr_dust);
    EXPECT_FALSE(sengr_at("later", 15, 6));  // not finished yet
}

TEST_F(Engraving, ReadingTellsWhatTheHeroCanPerceive)
{
    make_engr_at(lev_, u.ux, u.uy, "Vlad was here", 0, engr_dust);
    read_engr_at(u.ux, u.uy);
    EXPECT_THAT(client.messages(), Contains("Something is written here in the dust."));
    EXPECT_THAT(client.messages(), Contains("You read: \"Vlad was here\"."));
    // Forgets what the sighted hero was told, so the empty list below speaks for the blind one
    // alone.
    client.forget_calls();
    u.uintrinsic[BLINDED] = 10;
    read_engr_at(u.ux, u.uy);
    EXPECT_TRUE(client.messages().empty());
    // Dust tells a blind hero nothing, but an engraved text can be felt, with "feel the words" in
    // place of "read".
    make_engr_at(lev_, u.ux, u.uy, "Kilroy", 0, engr_engrave);
    read_engr_at(u.ux, u.uy);
    EXPECT_THAT(client.messages(), Contains("You feel the words: \"Kilroy\"."));
    u.uintrinsic[BLINDED] = 0;
}

TEST_F(Engraving, GravesTakeOnlyFloorAndCorridorWithoutTraps)
{
    put(12, 6, DOOR);
    // The outcome of make_grave is seen in the terrain alone: the door stays a door, and the trap
    // keeps its square plain floor.
    make_grave(lev_, 12, 6, "Here");
    EXPECT_EQ(lev_->locations[12][6].typ, DOOR);
    maketrap(lev_, 13, 6, BEAR_TRAP, rng_main);
    make_grave(lev_, 13, 6, "Here");
    EXPECT_EQ(lev_->locations[13][6].typ, ROOM);

    make_engr_at(lev_, 14, 6, "old", 0, engr_dust);
    // An empty text and a null one differ. The empty one clears the old dust and leaves a grave
    // without an engraving, while null still yields a headstone engraving.
    make_grave(lev_, 14, 6, "");
    EXPECT_EQ(lev_->locations[14][6].typ, GRAVE);
    EXPECT_EQ(engr_at(lev_, 14, 6), nullptr);
    make_grave(lev_, 15, 6, nullptr);
    ASSERT_NE(engr_at(lev_, 15, 6), nullptr);
    EXPECT_EQ(engr_at(lev_, 15, 6)->engr_type, engr_headstone);
}

TEST_F(Engraving, TheGroundAndWhatIsAboveIt)
{
    EXPECT_STREQ(surface(u.ux, u.uy), "floor");
    EXPECT_STREQ(ceiling(u.ux, u.uy), "ceiling");
    EXPECT_STREQ(surface(1, 1), "ground");
    EXPECT_STREQ(ceiling(1, 1), "rock above");
    put(12, 6, FOUNTAIN);
    EXPECT_STREQ(surface(12, 6), "fountain");
    // Naming the hero's own level as the earth level changes "floor" to "ground" for the same
    // square. The topology is global state, so it is put back at the end.
    gamestate.topology.d_earth_level = u.uz;
    EXPECT_STREQ(surface(u.ux, u.uy), "ground");
    gamestate.topology.d_earth_level = d_level{};
}

TEST_F(Engraving, ReachingTheFloor)
{
    EXPECT_TRUE(can_reach_floor());
    u.uintrinsic[LEVITATION] = 10;
    EXPECT_FALSE(can_reach_floor());
    // The hero is still levitating here; on the water level that no longer keeps the floor out of
    // reach.
    gamestate.topology.d_water_level = u.uz;
    EXPECT_TRUE(can_reach_floor());
    gamestate.topology.d_water_level = d_level{};
    u.uintrinsic[LEVITATION] = 0;
    // Levitation is cleared first, so only riding unskilled can be the reason for the refusal that
    // follows.
    monst *pony = spawn(PM_PONY, 30, 3);
    u.usteed = pony;
    u.weapon_skills[P_RIDING].skill = P_UNSKILLED;
    EXPECT_FALSE(can_reach_floor());
    u.usteed = nullptr;
}

TEST_F(Engraving, SavedEngravingsComeBackInOrderWithTheirBlanks)
{
    make_engr_at(lev_, 12, 6, "  indented", 0, engr_mark);
    make_engr_at(lev_, 13, 6, "second", 0, engr_burn);
    const std::vector<uint8_t> bytes = saved();
    // An assertion, because the checks below follow the pointer from engr_at, which is null if
    // nothing was read back.
    ASSERT_TRUE(restored(bytes));
    EXPECT_EQ(text_at(12, 6), "indented");
    EXPECT_EQ(engr_at(lev_, 13, 6)->engr_type, engr_burn);
    // Made with time 0, the engraving comes back bearing the current turn.
    EXPECT_EQ(engr_at(lev_, 13, 6)->engr_time, int32_t(moves));
    // Saving again must give the same bytes, which catches records that change order or lose a
    // field not checked above.
    EXPECT_EQ(saved(), bytes);
}

TEST_F(Engraving, DamagedRecordsAreRefused)
{
    make_engr_at(lev_, 12, 6, "text", 0, engr_dust);
    const std::vector<uint8_t> good = saved();
    // One byte to overwrite in a good save; at counts from the start of the saved bytes, not from
    // the record.
    struct damage {
        const char *what;
        size_t at;
        uint8_t value;
    };
    // Within the record, byte 3 belongs to the length, byte 4 to the position, byte 6 is the kind,
    // and the text starts at byte 7. As "text" has four letters, its terminator lies at 8 + 7 + 4
    // = 19, and an 'x' there leaves it open.
    const damage cases[] = {
        {"a square off the map", first_record + 4, 90},
        {"a kind outside the table", first_record + 6, 9},
        {"an unterminated text", first_record + 7 + 4, 'x'},
        {"a huge length", first_record + 3, 0x7f},
    };
    for (const damage &d : cases) {
        // Every case damages a fresh copy, so a single byte is the whole reason for the refusal.
        std::vector<uint8_t> bytes = good;
        bytes[d.at] = d.value;
        EXPECT_FALSE(restored(bytes)) << d.what;
    }
}

// ---- The engrave command

class EngraveCommand : public Engraving {
protected:
    void SetUp() override
    {
        Engraving::SetUp();
        open_game_log();
    }
    void TearDown() override
    {
        // Takes the head of the list each time, since freeinv unlinks it; an object is unlinked
        // before it is deallocated, so invent does not point to freed memory.
        while (obj *o = invent) {
            freeinv(o);
            dealloc_obj(o);
        }
        Engraving::TearDown();
    }
    // Charge, curse and knowledge are fixed here, so chance at creation does not alter the results
    // or messages. Callers keep the pointer from addinv, whose letter engrave_with passes on.
    obj *carried(int otyp, int spe = 0)
    {
        obj *o = mksobj(lev_, otyp, false, false, rng_main);
        o->spe = schar(spe);
        o->known = o->dknown = o->bknown = 1;
        o->blessed = o->cursed = 0;
        return addinv(o);
    }
    // Writes text with the stylus (null: the fingers); the command's result.
    int engrave_with(const obj *stylus, const std::string &text)
    {
        // Stylus and text both travel in the argument, so neither has to be prompted for. A
        // question about an existing text still needs its answer queued with client.yes_no
        // beforehand.
        zd_cmd_arg arg{};
        arg.argtype = ARG_OBJ | ARG_STR;
        arg.invlet = stylus ? stylus->invlet : '-';
        arg.str = text.c_str();
        return doengrave(&arg);
    }
    static int writing_turns() { return int(turnstate.helpless_timers[hr_engraving]); }
};

TEST_F(EngraveCommand, ALoneXKeepsTheHeroIlliterate)
{
    const int32_t before = u.uconduct[conduct_illiterate];
    EXPECT_EQ(engrave_with(nullptr, "x"), 1);
    EXPECT_EQ(u.uconduct[conduct_illiterate], before);
    EXPECT_EQ(text_at(u.ux, u.uy), "x");
    // The dust now holds the first x, so the second text raises the question whether to add to it.
    client.yes_no('n');
    engrave_with(nullptr, "x y");
    // The whole text counts once, however many letters it has.
    EXPECT_EQ(u.uconduct[conduct_illiterate], before + 1);
}

TEST_F(EngraveCommand, ABladeDullsAsItEngraves)
{
    // Ten letters take ten turns and cost one point for every two: 10 / 2 = 5, and 2 - 5 = -3.
    obj *dagger = carried(DAGGER, 2);
    engrave_with(dagger, "abcdefghij");
    EXPECT_EQ(writing_turns(), 10);
    EXPECT_EQ(dagger->spe, -3);
    EXPECT_EQ(engr_at(lev_, u.ux, u.uy)->engr_type, engr_engrave);
    EXPECT_THAT(client.messages(), Contains("Your dagger gets dull."));

    // Without the old text there is no question to answer, and with the timer at zero
    // writing_turns reports the knife's work alone.
    del_engr_at(lev_, u.ux, u.uy);
    turnstate.helpless_timers[hr_engraving] = 0;
    // The knife stops after seven of the eight letters. Half of 7, rounded down, is 3, so it goes
    // from 0 to -3.
    obj *blunt = carried(KNIFE, 0);
    engrave_with(blunt, "abcdefgh");
    EXPECT_EQ(writing_turns(), 7);
    EXPECT_EQ(blunt->spe, -3);
    EXPECT_EQ(text_at(u.ux, u.uy), "abcdefg");
    EXPECT_THAT(client.messages(), Contains("You are only able to write \"abcdefg\"."));
}

TEST_F(EngraveCommand, AMarkerRunsDryPartWay)
{
    // Each charge gives two letters: three charges write six of the seven, and the marker ends at
    // 0. Unlike a blade, it leaves no helpless turns.
    obj *marker = carried(MAGIC_MARKER, 3);
    engrave_with(marker, "abcdefg");
    EXPECT_EQ(marker->spe, 0);
    EXPECT_EQ(text_at(u.ux, u.uy), "abcdef");
    EXPECT_EQ(writing_turns(), 0);
    EXPECT_THAT(client.messages(), Contains("Your marker dries out."));
}

TEST_F(EngraveCommand, WritingOverDustAsksWhetherToAdd)
{
    make_engr_at(lev_, u.ux, u.uy, "Kilroy was here", 0, engr_dust);
    client.yes_no('n');
    engrave_with(nullptr, "Hello");
    EXPECT_THAT(client.messages(), Contains("You wipe out the message that was written in the dust here."));
    EXPECT_EQ(text_at(u.ux, u.uy), "Hello");

    client.yes_no('y');
    engrave_with(nullptr, "World");
    // Only the new ending and a length of at most ten are required, which leaves room for the
    // older letters to have worn.
    const std::string added = text_at(u.ux, u.uy);
    EXPECT_EQ(added.substr(added.size() - 5), "World");
    EXPECT_LT(added.size(), std::string("HelloWorld").size() + 1);
}

TEST_F(EngraveCommand, TheViridiraCommandWritesWithoutAsking)
{
    const int32_t before = u.uconduct[conduct_viridira];
    const zd_cmd_arg none{};
    EXPECT_EQ(doviridira(&none), 1);
    EXPECT_EQ(text_at(u.ux, u.uy), "Viridira");
    EXPECT_EQ(u.uconduct[conduct_viridira], before + 1);
    // No line of text was asked for, so the word came from the command itself.
    EXPECT_TRUE(client.texts_of(slot::getlin).empty());
}

TEST_F(EngraveCommand, SomePlacesAndStylusesRefuse)
{
    struct refusal {
        const char *what;
        // A function, since one case changes the terrain and another a property of the hero.
        std::function<void()> arrange;
        const char *message;
        int result;
    };
    const refusal cases[] = {
        {"lava", [&] { put(u.ux, u.uy, LAVAPOOL); }, "You can't write on the lava!", 0},
        {"levitating fingers", [&] { u.uintrinsic[LEVITATION] = 10; },
         "You can't reach the floor!", 0},
        {"an altar", [&] { put(u.ux, u.uy, ALTAR); },
         "You make a motion towards the altar with your fingers.", 0},
    };
    for (const refusal &r : cases) {
        r.arrange();
        client.forget_calls();
        EXPECT_EQ(engrave_with(nullptr, "text"), r.result) << r.what;
        EXPECT_THAT(client.messages(), Contains(r.message)) << r.what;
        // Both changes are undone whichever case made them, so one refusal cannot stand in for the
        // next.
        put(u.ux, u.uy, ROOM);
        u.uintrinsic[LEVITATION] = 0;
    }
    // Unlike the places above, the unsuitable stylus gives a result of 1, though nothing is
    // written.
    obj *apple = carried(APPLE);
    EXPECT_EQ(engrave_with(apple, "text"), 1);
    EXPECT_THAT(client.messages(), Contains("Your apple would get too dirty."));
    EXPECT_EQ(engr_at(lev_, u.ux, u.uy), nullptr);
}
