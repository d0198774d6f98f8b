// Appearance shuffling and discoveries: shuffles by seed, probability spreading, the disco
// sections, the discoveries command and the OCLL record with its checks.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "log.h"
#include "memfile.h"
#include "messages.h"
#include "o_init.h"
#include "object_fixture.h"

using ::testing::Contains;

namespace {

// Checks how object types get their appearance and how discoveries are kept and saved.
// init_objects() shuffles `oc_descr_idx` in the global `objects` table, the discover calls keep
// one section per class in `disco`, and savenames() and restnames() turn both, with the player's
// names, into a record and back. The tests compare copies of these tables or the bytes of the
// record before and after a change. The damage cases overwrite single fields of a good record at
// computed offsets and expect a panic.
class Discoveries : public object_fixture {
protected:
    static std::vector<int16_t> looks()
    {
        std::vector<int16_t> descr;
        for (int i = 0; i < num_object_types; i++)
            descr.push_back(objects[i].oc_descr_idx);
        return descr;
    }

    static std::vector<int16_t> shuffled_with(const char *seed)
    {
        // The table goes back to its unshuffled start first. Otherwise the second shuffle would
        // begin from the result of the first, and equal seeds could give different looks.
        init_objlist();
        reseed(seed);
        init_objects();
        return looks();
    }

    static int section_entries(int oclass)
    {
        // A section starts at the base of its class and is packed from the front, so the first
        // zero ends it. The count does not look for the next class, so it needs at least one
        // undiscovered type in the section.
        int n = 0;
        for (int d = bases[oclass]; d < num_object_types && disco[d]; d++)
            n++;
        return n;
    }
};

TEST_F(Discoveries, ShuffleDependsOnTheSeedOnly)
{
    std::vector<int16_t> first = shuffled_with("ShuffleSeedAAAAA");
    rn2(1000); // the main stream has no say
    EXPECT_EQ(first, shuffled_with("ShuffleSeedAAAAA"));
    EXPECT_NE(first, shuffled_with("ShuffleSeedBBBBB"));
    int moved = 0;
    // Before a shuffle each type uses the description at its own index, so a different number
    // means it moved. The loop ends before water, which keeps its look.
    for (int i = POT_GAIN_ABILITY; i < POT_WATER; i++)
        moved += first[i] != i;
    EXPECT_GT(moved, 0) << "potions are shuffled";
}

TEST_F(Discoveries, ShuffleKeepsKnownLooksAndStaysWithinItsGroup)
{
    for (int i = 0; i < num_object_types; i++) {
        SCOPED_TRACE(i);
        int look = objects[i].oc_descr_idx;
        // Types known from the start keep their own look. The three gems named here are left out
        // of that rule and need only stay within their class.
        if (const_objects[i].oc_name_known && i != TURQUOISE && i != AQUAMARINE && i != FLUORITE) {
            EXPECT_EQ(look, i);
        } else {
            EXPECT_EQ(objects[look].oc_class, objects[i].oc_class);
        }
        if (i >= SPEED_BOOTS && i <= LEVITATION_BOOTS) {
            EXPECT_TRUE(look >= SPEED_BOOTS && look <= LEVITATION_BOOTS);
        }
    }
    EXPECT_EQ(objects[POT_WATER].oc_descr_idx, POT_WATER);
    EXPECT_EQ(objects[SCR_BLANK_PAPER].oc_descr_idx, SCR_BLANK_PAPER);
    EXPECT_TRUE(client.calls_to(slot::raw_print).empty()) << "every class sums to 1000";
    EXPECT_EQ(trouble_log(), "") << "every shuffled type may be shuffled";
    // The skates are whichever boots drew the look "snow boots", so their type has to be found
    // after each shuffle.
    int skates = find_skates();
    ASSERT_GE(skates, SPEED_BOOTS);
    EXPECT_STREQ(obj_descr[objects[skates].oc_descr_idx].oc_descr, "snow boots");
}

TEST_F(Discoveries, AllZeroClassSharesExactlyAThousand)
{
    // The first ring gets the rounded-down share and later ones may get more, so that nothing of
    // the 1000 is lost. With 28 types, for example, 1000 / 28 is 35, which makes 980, and the
    // other 20 have to be spread.
    int sum = 0, first = objects[RIN_ADORNMENT].oc_prob;
    for (int i = RIN_ADORNMENT; objects[i].oc_class == OCLASS_RING; i++) {
        EXPECT_GE(objects[i].oc_prob, first);
        sum += objects[i].oc_prob;
    }
    EXPECT_EQ(sum, 1000);
    EXPECT_EQ(first, 1000 / (RIN_PROTECTION_FROM_SHAPE_CHANGERS - RIN_ADORNMENT + 1));
}

TEST_F(Discoveries, DiscoveringTwiceKeepsOneEntryAndUnnamingClosesTheGap)
{
    discover_object(POT_SPEED, false, true, false);
    discover_object(POT_SPEED, false, true, false);
    discover_object(POT_SLEEPING, false, true, false);
    discover_object(POT_ACID, false, true, false);
    EXPECT_EQ(section_entries(OCLASS_POTION), 3);
    // Taking out the middle entry must move the later one down, since a zero left between them
    // would end the section early. The order of discovery stays.
    undiscover_object(POT_SLEEPING);
    ASSERT_EQ(section_entries(OCLASS_POTION), 2);
    EXPECT_EQ(disco[bases[OCLASS_POTION]], POT_SPEED);
    EXPECT_EQ(disco[bases[OCLASS_POTION] + 1], POT_ACID);
    discover_object(POT_ACID, true, true, true);
    EXPECT_TRUE(objects[POT_ACID].oc_name_known && objects[POT_ACID].oc_disclose_id);
    int cur, max;
    // POT_SPEED is listed but not identified, and POT_ACID is known through disclosure alone, so
    // neither counts towards `cur`.
    count_discovered_objects(&cur, &max);
    EXPECT_EQ(cur, 0) << "a type known through disclosure only earns nothing";
    EXPECT_GT(max, 100);
}

TEST_F(Discoveries, CommandWithNothingDiscoveredOnlySaysSo)
{
    dodiscovered(nullptr);
    EXPECT_THAT(client.messages(), Contains("You haven't discovered anything yet..."));
    EXPECT_TRUE(client.calls_to(slot::display_menu).empty());
}

// The command's menu is an answer the game log records.
class DiscoveriesCommand : public Discoveries {
protected:
    void SetUp() override
    {
        Discoveries::SetUp();
        log_init(file.fd());
        log_newgame(0);
    }
    void TearDown() override
    {
        log_uninit();
        Discoveries::TearDown();
    }
    // Built from the inherited client, which exists before the members of this class do.
    game_file file{client};
};

TEST_F(DiscoveriesCommand, ListsTheClassOfADiscovery)
{
    // The order list is cut to one class with a closing 0, so the menu covers potions alone.
    flags.inv_order[0] = OCLASS_POTION;
    flags.inv_order[1] = 0;
    discover_object(POT_SPEED, true, true, false);
    ASSERT_FALSE(panics([] { dodiscovered(nullptr); })) << trouble_log();
    auto menus = client.calls_to(slot::display_menu);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_THAT(menus[0]->items, Contains("Discoveries"));
    EXPECT_THAT(menus[0]->items, Contains(::testing::HasSubstr("potion of speed")));
}

std::vector<uint8_t> ocll_bytes()
{
    memfile mf;
    mnew(&mf, nullptr);
    savenames(&mf);
    // `pos` is the length written so far, and just that part of the buffer is the record.
    return std::vector<uint8_t>(mf.buf.get(), mf.buf.get() + mf.pos);
}

void restore_from(std::vector<uint8_t> bytes)
{
    memfile mf;
    mnew(&mf, nullptr);
    mwrite(&mf, bytes.data(), bytes.size());
    // Writing leaves the position at the end, so it goes back to 0 for restnames() to read from
    // the start.
    mf.pos = 0;
    restnames(&mf);
}

char *owned(const char *text)
{
    // The table's names are released with std::free, so they must come from malloc. The extra byte
    // holds the closing zero.
    char *copy = static_cast<char *>(std::malloc(std::strlen(text) + 1));
    std::strcpy(copy, text);
    return copy;
}

TEST_F(Discoveries, RecordRoundTripGivesBackTheTableAndNames)
{
    objects[POT_SPEED].oc_uname = owned("zippy");
    discover_object(POT_SPEED, false, true, false);
    discover_object(WAN_DIGGING, true, true, false);
    std::vector<uint8_t> saved = ocll_bytes();
    std::vector<int16_t> saved_looks = looks();
    // The names are freed before the table is reset, while the pointers to them are still there.
    freenames();
    init_objlist();
    restore_from(saved);
    EXPECT_EQ(looks(), saved_looks);
    EXPECT_STREQ(objects[POT_SPEED].oc_uname, "zippy");
    EXPECT_TRUE(objects[WAN_DIGGING].oc_name_known);
    EXPECT_EQ(objects[BLINDFOLD].oc_oprop, const_objects[BLINDFOLD].oc_oprop);
    EXPECT_EQ(objects[TOWEL].oc_oprop, const_objects[TOWEL].oc_oprop);
    EXPECT_EQ(ocll_bytes(), saved);
}

TEST_F(Discoveries, SnapshotRoundTripIsByteIdentical)
{
    objects[RIN_CONFLICT].oc_uname = owned("fights");
    discover_object(RIN_CONFLICT, false, true, false);
    // The pair holds two snapshots, the second taken after the first was read back, and they must
    // match byte for byte.
    auto shots = save_roundtrip::round_trip();
    EXPECT_EQ(shots.first, shots.second);
}

// A record read once is taken again whole when the same bytes come back; every change of the
// table since, a name given anew where the old one was freed included, must still be saved,
// and reading the old bytes must give the old table back.
TEST_F(Discoveries, ReadingAndSavingAgainFollowEveryChangeOfTheTable)
{
    objects[POT_SPEED].oc_uname = owned("zippy");
    const std::vector<uint8_t> before = ocll_bytes();
    restore_from(before);
    std::free(objects[POT_SPEED].oc_uname);
    // The new name has the same length and may land at the address just freed, so a comparison of
    // pointers or lengths would not notice the change; the text itself has to count.
    objects[POT_SPEED].oc_uname = owned("zappy");
    discover_object(WAN_DIGGING, true, true, false);
    const std::vector<uint8_t> after = ocll_bytes();
    ASSERT_NE(after, before);

    restore_from(before);
    EXPECT_STREQ(objects[POT_SPEED].oc_uname, "zippy");
    EXPECT_FALSE(objects[WAN_DIGGING].oc_name_known);
    EXPECT_EQ(ocll_bytes(), before);
    restore_from(after);
    EXPECT_STREQ(objects[POT_SPEED].oc_uname, "zappy");
    EXPECT_TRUE(objects[WAN_DIGGING].oc_name_known);
    EXPECT_EQ(ocll_bytes(), after);
}

// Offsets in the record: the magic with its four zero bytes, 436 disco entries, then 29 bytes
// per type (none of the types before the one damaged has a player's name).
constexpr size_t disco_offset(int d) { return 8 + 4 * size_t(d); }
constexpr size_t type_offset(int otyp)
{
    // The type entries start at 8 + 4 * 436 = 1752, so type 10 would be at 1752 + 290 = 2042. A
    // name stored for an earlier type would push later entries further along.
    return disco_offset(num_object_types) + 29 * size_t(otyp);
}

// One overwrite of a good record: the bytes replace what stands at `offset`, and the length of the
// record does not change.
struct damage_case {
    const char *what;
    size_t offset;
    std::vector<uint8_t> bytes;
};

TEST_F(Discoveries, DamagedRecordIsRefused)
{
    const size_t potion = type_offset(POT_SPEED);
    // Numbers in the record have their low byte first: {0xff, 0x7f} is 32767, far past the 436
    // types, and the last name length is 0x40000000, over a thousand million bytes.
    const damage_case cases[] = {
        {"disco entry of another class",
         disco_offset(bases[OCLASS_WAND]),
         {uint8_t(POT_SPEED & 0xff), uint8_t(POT_SPEED >> 8), 0, 0}},
        {"disco entry past the table", disco_offset(0), {0xff, 0x7f, 0, 0}},
        {"material past the names", potion + 1, {0x80, 0x0f}},
        {"description index past the table", potion + 6, {0xff, 0x7f}},
        {"class changed", potion + 18, {OCLASS_WAND}},
        {"colour past the palette", potion + 20, {40}},
        {"property past the list", potion + 17, {200}},
        {"name length beyond reason", potion + 25, {0x00, 0x00, 0x00, 0x40}},
    };
    for (const damage_case &c : cases) {
        SCOPED_TRACE(c.what);
        // A refused record ends in a panic partway through reading, so each case gets a new game
        // before it saves a good record to damage.
        restart_game();
        std::vector<uint8_t> bytes = ocll_bytes();
        // Keeps the copy below inside the vector.
        ASSERT_LE(c.offset + c.bytes.size(), bytes.size());
        std::memcpy(bytes.data() + c.offset, c.bytes.data(), c.bytes.size());
        EXPECT_TRUE(panics([&] { restore_from(bytes); }));
    }
}

// Bits the flag word does not use are dropped when read: a record holding them restores, but
// saves as its table does, however often it is read, so that the reload check sees it change.
TEST_F(Discoveries, RecordWithUnusedFlagBitsSavesWithoutThem)
{
    const std::vector<uint8_t> clean = ocll_bytes();
    std::vector<uint8_t> stray = clean;
    stray[type_offset(POT_SPEED)] |= 1;
    // The second pass reads the very same bytes again, which is where a remembered record could be
    // handed back with the stray bit still in it.
    for (int read = 0; read < 2; read++) {
        SCOPED_TRACE(read);
        restore_from(stray);
        EXPECT_EQ(ocll_bytes(), clean);
    }
}

} // namespace
