// The level's ambient noises over many seeded turns: which lines each feature and room gives
// (and what stays silent), the hallucinated variants, and no sound at all, nor any random
// draw, for a hero who cannot hear.

#include "level_sounds.h"

#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "makemon_fixture.h"
#include "mkobj.h"
#include "mon.h"
#include "objchain.h"
#include "prop.h"
#include "rng.h"
#include "shk_fixture.h"
#include "teleport_pos.h"
#include "turnloop.h"

namespace {

using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Not;

// Every line is one of these.
auto all_among(const std::vector<std::string> &lines)
{
    // Each passes on an empty list, so a test that needs a sound also checks the count or looks
    // for a particular line.
    return ::testing::Each(::testing::AnyOfArray(lines));
}

// The number of room slot 0, so slot 1 would be 4. The same numbering serves the squares' roomno
// and the hero's urooms and ushops.
constexpr int room_number_base = 3;

// The messages of that many turns of dosounds.
std::vector<std::string> sounds_over(script_client &client, int turns)
{
    // Messages of earlier runs are dropped first, so two calls in one test can be compared: a line
    // heard before a change of state cannot show up in the list taken after it.
    client.forget_calls();
    // Nothing but dosounds runs here: no monster moves and the turn counter is not advanced by the
    // loop, so the scene set up by the test holds for the whole run.
    for (int i = 0; i < turns; i++)
        dosounds();
    return client.messages();
}

// Builds rooms by hand on the fixture's level and listens to them. A table test calls prepare,
// then room_with, then sounds for each row, so that a row depends on its own room and occupant.
class LevelSounds : public makemon_fixture {
protected:
    // Room slot as a lit room of the type over lx..hx by ly..hy; its walls carry its number.
    static mkroom &make_room(int slot, int lx, int ly, int hx, int hy, int rtype)
    {
        carve_room(lx, ly, hx, hy);
        // The bounds reach one square past the floor on each side to take in the walls: a room
        // over 40..46 by 4..9 marks 39..47 by 3..10.
        for (int x = lx - 1; x <= hx + 1; x++)
            for (int y = ly - 1; y <= hy + 1; y++)
                level->locations[x][y].roomno = unsigned(slot + room_number_base);
        mkroom &room = level->rooms[slot];
        // The slot is used again by later cases, so the fields not set below must not keep values
        // from the room before.
        room = mkroom{};
        room.lx = schar(lx);
        room.hx = schar(hx);
        room.ly = schar(ly);
        room.hy = schar(hy);
        room.rtype = schar(rtype);
        room.rlit = 1;
        // The list of rooms ends at this slot, both by the negative hx of the next entry and by
        // the count below. Rooms are therefore made in rising slot order; remaking slot 0 cuts off
        // those after it.
        level->rooms[slot + 1].hx = -1;
        level->nroom = schar(slot + 1);
        return room;
    }

    // A room away from the hero's, with one monster of the species in it; the monsters of
    // earlier cases are gone.
    static monst *room_with(int rtype, int species, bool asleep)
    {
        // The loop reads nmon after mongone, which works because a removed monster stays on the
        // list, marked dead, until dmonsfree. Those already marked are passed over so that none is
        // removed twice.
        for (monst *mon = level->monlist; mon; mon = mon->nmon)
            if (!mon->deadmonster)
                mongone(mon);
        // Freeing waits until the walk over the list is done, since it takes the dead records off
        // that list.
        dmonsfree(level);
        make_room(0, 40, 4, 46, 9, rtype);
        // A room without an occupant, as the swamp case wants, gives null, so callers use the
        // result just when they asked for a species.
        if (species == NON_PM)
            return nullptr;
        monst *mon = make(species, 43, 6);
        // Set in both directions, because creation may itself decide whether the monster sleeps,
        // and the cases turn on that flag.
        mon->msleeping = asleep;
        return mon;
    }

    std::vector<std::string> sounds(int turns = 3000) { return sounds_over(client, turns); }
};

TEST_F(LevelSounds, AFountainBubblesAndAHallucinatingHeroHearsASodaFountain)
{
    level->locations[12][6].typ = FOUNTAIN;
    const std::vector<std::string> sane = sounds(4000);
    EXPECT_THAT(sane, all_among({"You hear bubbling water.", "You hear water falling on coins.",
                                  "You hear the splashing of a naiad."}));
    // At about 1 in 400, 4000 turns give some 10 sounds. The bounds of 3 and 25 leave room for
    // chance yet catch a rate that is wrong by several times.
    EXPECT_GE(sane.size(), 3u);
    EXPECT_LE(sane.size(), 25u) << "about 1 in 400 turns";

    // A timeout far longer than the 4000 turns that follow, so the hallucination cannot run out
    // during the run.
    u.uintrinsic[HALLUC] = 100000;
    const std::vector<std::string> silly = sounds(4000);
    EXPECT_THAT(silly, Contains("You hear a soda fountain!"));
    EXPECT_THAT(silly, Not(Contains("You hear bubbling water.")));
}

TEST_F(LevelSounds, AHeroWhoCannotHearGetsNothingAndNoDrawIsMade)
{
    struct deaf_case {
        const char *what;
        // A plain function pointer is enough, as the setups capture nothing and work on global
        // state.
        void (*setup)();
    };
    const deaf_case cases[] = {
        {"asleep", [] { helpless(100000, hr_asleep, "sleeping", nullptr); }},
        {"engulfed", [] { u.uswallow = 1; }},
        {"under water", [] { u.uinwater = 1; }},
    };
    for (const deaf_case &c : cases) {
        SCOPED_TRACE(c.what);
        prepare();
        // A fountain, a sink and a zoo are all present, so silence has to come from the hero's
        // state and not from a lack of things to hear.
        level->locations[12][6].typ = FOUNTAIN;
        level->locations[13][6].typ = SINK;
        room_with(RTYPE_ZOO, PM_JACKAL, true);
        c.setup();
        reseed("DeafSeedAAAAAAAA");
        EXPECT_THAT(sounds(500), IsEmpty());
        // The first number drawn after the 500 silent turns. Had dosounds used the main stream
        // even once, this would be a later number of the sequence than the one drawn below
        // straight after the same reseed; the range of 2^30 makes a chance match very unlikely.
        const int next = rn2(1 << 30);
        reseed("DeafSeedAAAAAAAA");
        EXPECT_EQ(rn2(1 << 30), next) << "the main stream did not move";
        // Each case must be deaf for its own reason alone, so the swallowed, underwater and
        // helpless states are all cleared before the next one.
        u.uswallow = u.uinwater = 0;
        for (uint32_t &timer : turnstate.helpless_timers)
            timer = 0;
    }
}

TEST_F(LevelSounds, EachRoomIsHeardOnlyWithTheRightOccupant)
{
    // One room type with one occupant. The pairs of rows that differ in a single column show which
    // property of the occupant matters, such as sleep for the gnome in the throne room.
    struct room_case {
        const char *what;
        int rtype, species;
        bool asleep;
        std::vector<std::string> heard;  // empty: silence
    };
    const std::vector<std::string> court = {"You hear the tones of courtly conversation.",
                                            "You hear a sceptre pounded in judgment.",
                                            "Someone shouts \"Off with his head!\""};
    const std::vector<std::string> hive = {"You hear a low buzzing.", "You hear an angry drone."};
    const std::vector<std::string> zoo = {
        "You hear a sound reminiscent of an elephant stepping on a peanut.",
        "You hear a sound reminiscent of a seal barking."};
    const std::vector<std::string> morgue = {"The hair on the back of your neck stands up.",
                                             "You suddenly realize it is unnaturally quiet."};
    const std::vector<std::string> barracks = {"You hear blades being honed.",
                                               "You hear loud snoring.",
                                               "You hear dice being thrown."};
    // clang-format off
    const room_case cases[] = {
        // what                        rtype            species          asleep  heard
        {"court with a sleeper",       RTYPE_THRONE,    PM_GNOME,        true,   court},
        {"court with a lord",          RTYPE_THRONE,    PM_GNOME_LORD,   false,  court},
        {"court of awake commoners",   RTYPE_THRONE,    PM_GNOME,        false,  {}},
        {"court of animals",           RTYPE_THRONE,    PM_JACKAL,       true,   {}},
        {"swamp, empty",               RTYPE_SWAMP,     NON_PM,          false,  {"You hear mosquitoes!",
                                                                                   "You smell marsh gas!"}},
        {"beehive",                    RTYPE_BEEHIVE,   PM_KILLER_BEE,   false,  hive},
        {"beehive without bees",       RTYPE_BEEHIVE,   PM_JACKAL,       true,   {}},
        {"morgue",                     RTYPE_MORGUE,    PM_HUMAN_ZOMBIE, false,  morgue},
        {"morgue without undead",      RTYPE_MORGUE,    PM_GNOME,        true,   {}},
        {"barracks, a sleeper",        RTYPE_BARRACKS,  PM_SOLDIER,      true,   barracks},
        {"barracks, one awake",        RTYPE_BARRACKS,  PM_SOLDIER,      false,  {}},
        {"zoo, awake animal",          RTYPE_ZOO,       PM_JACKAL,       false,  zoo},
        {"zoo, awake gnome",           RTYPE_ZOO,       PM_GNOME,        false,  {}},
    };
    // clang-format on
    for (const room_case &c : cases) {
        SCOPED_TRACE(c.what);
        prepare();
        room_with(c.rtype, c.species, c.asleep);
        const std::vector<std::string> heard = sounds();
        if (c.heard.empty()) {
            EXPECT_THAT(heard, IsEmpty());
        } else {
            EXPECT_THAT(heard, all_among(c.heard));
            // 3000 turns at that rate give about 15 sounds, so fewer than 3 means that the room is
            // not heard as it should be. The count is also what rejects an empty list, which the
            // check above accepts.
            EXPECT_GE(heard.size(), 3u) << "about 1 in 200 turns";
        }
    }
}

// A guard waiting off the map for its corridor to close has no square, and so no room.
TEST_F(LevelSounds, AMonsterOffTheMapIsInNoRoom)
{
    monst *sleeper = room_with(RTYPE_ZOO, PM_JACKAL, true);
    // The jackal leaves the map but stays on the monster list, so a search for an occupant still
    // meets it. Its coordinates are now one past the last column and row and must not be used to
    // index the squares.
    level->monsters[sleeper->mx][sleeper->my] = nullptr;
    sleeper->mx = map_cols;
    sleeper->my = map_rows;
    EXPECT_THAT(sounds(), IsEmpty());
}

TEST_F(LevelSounds, AFemaleHeroHearsHerHeadCalledFor)
{
    u.ufemale = 1;
    room_with(RTYPE_THRONE, PM_GNOME, true);
    // Twice the usual run: about 30 court sounds, enough for one particular line of the three to
    // turn up.
    const std::vector<std::string> heard = sounds(6000);
    EXPECT_THAT(heard, Contains("Someone shouts \"Off with her head!\""));
    EXPECT_THAT(heard, Not(Contains("Someone shouts \"Off with his head!\"")));
}

TEST_F(LevelSounds, BarracksOfAwakeSoldiersNeedSixOfThem)
{
    // The room is made directly, since room_with places one monster and removes the others.
    make_room(0, 40, 4, 46, 9, RTYPE_BARRACKS);
    // Five soldiers on 41..45 of row 6, woken by hand because a single sleeper is enough to make
    // barracks heard, as the table above shows.
    for (int i = 0; i < 5; i++)
        make(PM_SOLDIER, 41 + i, 6)->msleeping = 0;
    EXPECT_THAT(sounds(), IsEmpty());
    // The sixth goes to row 7, as 41,6 is taken. Nothing else changes between the two runs, so the
    // sound comes from the count.
    make(PM_SOLDIER, 41, 7)->msleeping = 0;
    EXPECT_THAT(sounds(), Not(IsEmpty()));
}

TEST_F(LevelSounds, TheOracleInViewIsHeardOnlyByAHallucinatingHero)
{
    // This room lies over the fixture's own, where the hero stands, so the Oracle two squares away
    // shares it.
    make_room(0, room_lx, room_ly, room_hx, room_hy, RTYPE_DELPHI);
    make(PM_ORACLE, hero_x + 2, hero_y);
    // Sight has to be worked out again after the Oracle is placed, or the hero would not yet count
    // as seeing her.
    vision_recalc(0);
    EXPECT_THAT(sounds(4000), IsEmpty());

    u.uintrinsic[HALLUC] = 100000;
    const std::vector<std::string> silly = sounds(4000);
    EXPECT_THAT(silly, all_among({"You hear snoring snakes.",
                                   "You hear someone say \"No more woodchucks!\"",
                                   "You hear a loud ZOT!"}));
    EXPECT_GE(silly.size(), 3u) << "about 1 in 400 turns";

    // Hallucination ends and blindness begins: the Oracle is no longer seen, so the ordinary lines
    // are allowed again. The snoring snakes belong to both sets.
    u.uintrinsic[HALLUC] = 0;
    u.uintrinsic[BLINDED] = 100000;
    EXPECT_THAT(sounds(4000), all_among({"You hear a strange wind.",
                                          "You hear convulsive ravings.",
                                          "You hear snoring snakes."}));
}

TEST_F(LevelSounds, AVaultIsSilentWhileTheHeroStandsInIt)
{
    // A vault of two by two squares; the gold goes in its corner at 41,5.
    mkroom &vault = make_room(0, 40, 4, 41, 5, RTYPE_VAULT);
    mksobj_at(GOLD_PIECE, level, 41, 5, true, false, rng_main);
    const std::vector<std::string> outside = sounds();
    EXPECT_THAT(outside, all_among({"You hear the footsteps of a guard on patrol.",
                                     "You hear someone counting money."}));
    EXPECT_THAT(outside, Contains("You hear someone counting money."));

    // The head of the pile is read afresh each time, because the object just handled has been
    // freed and its link can no longer be followed.
    for (obj *gold = level->objects[41][5]; gold; gold = level->objects[41][5]) {
        obj_extract_self(gold);
        dealloc_obj(gold);
    }
    EXPECT_THAT(sounds(), Contains("You hear someone searching."));

    // The hero is put in the vault by room number alone, without being moved. The list is a string
    // of numbers ended by 0, here 0 + 3 = 3 and the end mark.
    u.urooms[0] = char(room_number_base + (&vault - level->rooms));
    u.urooms[1] = 0;
    EXPECT_THAT(sounds(), IsEmpty());
}

TEST_F(LevelSounds, DragonsAreFeltRatherThanHeard)
{
    struct dragon_case {
        int species;
        // The turn picks among a dragon's lines: a red one gives sulfrous fumes on 300 and smoke
        // on 302.
        uint32_t turn;
        bool halluc, blind;
        const char *felt;  // null: nothing
    };
    // clang-format off
    const dragon_case cases[] = {
        // species            turn  halluc blind  felt
        {PM_RED_DRAGON,       300,  false, false, "Sulfrous fumes are heavy on the air."},
        {PM_RED_DRAGON,       302,  false, true,  "You smell smoke."},
        {PM_RED_DRAGON,       302,  true,  false, "Someone is having a barbecue!"},
        {PM_GREEN_DRAGON,     301,  false, false, "The air seems toxic here."},
        {PM_GREEN_DRAGON,     300,  false, false, "Out of the corner of your eye you spot a faint "
                                                  "zephyr of strange fumes."},
        {PM_GREEN_DRAGON,     300,  false, true,  nullptr},
        {PM_WHITE_DRAGON,     301,  false, false, "You shiver violently, your teeth chattering!"},
        {PM_WHITE_DRAGON,     301,  true,  false, "You see penguins."},
        {PM_ORANGE_DRAGON,    300,  false, false, "You hear gentle snoring."},
        {PM_BLUE_DRAGON,      300,  false, false, "You tingle all over."},
    };
    // clang-format on
    u.uintrinsic[COLD_RES] = u.uintrinsic[SLEEP_RES] = 0;
    for (const dragon_case &c : cases) {
        SCOPED_TRACE(c.species);
        prepare();
        room_with(RTYPE_DRAGONHALL, c.species, true);
        // Set after prepare and left alone by the sound loop, so the 2000 calls all fall on the
        // same turn and can give one line at most.
        moves = c.turn;
        u.uintrinsic[HALLUC] = c.halluc ? 100000 : 0;
        // Blindness matters for lines that are seen: the green dragon's zephyr on turn 300 is
        // spotted by a sighted hero, and a blind one gets nothing.
        u.uintrinsic[BLINDED] = c.blind ? 100000 : 0;
        const std::vector<std::string> felt = sounds(2000);
        if (c.felt) {
            EXPECT_THAT(felt, Not(IsEmpty()));
            EXPECT_THAT(felt, testing::Each(std::string(c.felt)));
        } else {
            EXPECT_THAT(felt, IsEmpty());
        }
    }
    // With cold resistance the white dragon gives the milder line instead of chattering teeth.
    u.uintrinsic[COLD_RES] |= reason_bit(os_outside);
    prepare();
    room_with(RTYPE_DRAGONHALL, PM_WHITE_DRAGON, true);
    EXPECT_THAT(sounds(2000), testing::Each(std::string("You shiver.")));
}

// A shop of the shop fixture with its keeper at the post and the hero in the corridor
// outside its door.
class ShopSounds : public shk_fixture {};

TEST_F(ShopSounds, AShopIsHeardFromOutsideWhileItsKeeperMindsIt)
{
    const char shop_room = char(room_number_base);
    struct shop_case {
        const char *what;
        bool visited, hero_inside, keeper_gone;
        bool heard_by_name;  // "someone" otherwise
        bool silent;
    };
    // clang-format off
    const shop_case cases[] = {
        // what                  visited inside  gone   by name silent
        {"never visited",        false,  false,  false, false,  false},
        {"visited before",       true,   false,  false, true,   false},
        {"hero in the shop",     true,   true,   false, false,  true},
        {"keeper away",          true,   false,  true,  false,  true},
    };
    // clang-format on
    for (const shop_case &c : cases) {
        SCOPED_TRACE(c.what);
        // The visit count decides whether the hero knows the keeper by name.
        ESHK(shk)->visitct = c.visited ? 1 : 0;
        u.ushops[0] = c.hero_inside ? shop_room : 0;
        u.ushops[1] = 0;
        // The old square is cleared before the keeper is placed two squares left of the door, or
        // the map would show him twice. He is not brought back, so this case has to stay last in
        // the table.
        if (c.keeper_gone) {
            level->monsters[shk->mx][shk->my] = nullptr;
            place_monster(shk, door_x - 2, door_y);
        }
        const std::string who = c.heard_by_name ? shkname(shk) : "someone";
        // The free function is called because this fixture does not derive from LevelSounds and
        // has no sounds method.
        const std::vector<std::string> heard = sounds_over(client, 3000);
        if (c.silent) {
            EXPECT_THAT(heard, IsEmpty());
            continue;
        }
        EXPECT_THAT(heard, all_among({"You hear " + who + " cursing shoplifters.",
                                       std::string("You hear the chime of a cash register.")}));
        // The chime is the same in both audible cases; this line is the one that tells a known
        // keeper from "someone".
        EXPECT_THAT(heard, Contains("You hear " + who + " cursing shoplifters."));
    }
}

}  // namespace
