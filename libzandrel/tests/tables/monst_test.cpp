// Constraint suite for the species table: every rule the rows must keep, checked over all rows,
// plus the rows whose every value is fixed, checked field by field.

#include "permonst.h"

#include "colors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

namespace {

// Checks the species table mons from two sides: sweeps that hold each row to a general rule, and
// fixed expectations that pin chosen rows or the exact set of species carrying a flag. Tests reach
// a row through row(), turn a name into an index with row_of(), and compare the set found by
// rows_where() with a list built by rows_named() or written from PM_ constants. Those comparisons
// are between vectors, so both sides must be in ascending row order. The tests just read the table
// and keep no state between them, so they can run in any order.
const permonst &row(int index) { return mons[index]; }

// Scans from row 0 and returns the first exact, case-sensitive match. The were creatures share a
// name between their two forms and the animal form has the lower index, so "werewolf" finds the
// animal; the human form has to be reached by its PM_ number.
int row_of(const char *name) {
    for (int i = 0; i < num_species; ++i) {
        if (std::strcmp(mons[i].mname, name) == 0) return i;
    }
    // ADD_FAILURE marks the test failed but doesn't stop it. Returning 0 gives the caller a valid
    // index, so a misspelt name may be followed by further mismatches that really compare against
    // row 0, the giant ant.
    ADD_FAILURE() << "no species named " << name;
    return 0;
}

// Takes a plain function pointer, so a lambda passed here can't capture anything. Indices come out
// in ascending order, which the vector comparisons and the binary search below rely on, and the
// terminator row is not visited.
std::vector<int> rows_where(bool (*pred)(const permonst &)) {
    std::vector<int> found;
    for (int i = 0; i < num_species; ++i) {
        if (pred(mons[i])) found.push_back(i);
    }
    return found;
}

std::vector<int> rows_named(std::initializer_list<const char *> names) {
    std::vector<int> found;
    for (const char *name : names) found.push_back(row_of(name));
    // Callers may list names in any order; sorting by index makes the result comparable with
    // rows_where(). Duplicates are kept, so a name given twice would make the comparison fail.
    std::sort(found.begin(), found.end());
    return found;
}

// Counts leading slots until one has all four fields zero. A passive slot with type AtNone still
// counts if another field is set: the cockatrice's third slot {AtNone, AdStone, 0, 0} brings its
// count to 3. The bound is tested first, so a row with every slot filled isn't read past its end.
int attack_count(const permonst &pm) {
    int n = 0;
    while (n < max_attacks && (pm.mattk[n].aatyp || pm.mattk[n].adtyp || pm.mattk[n].damn || pm.mattk[n].damd)) ++n;
    return n;
}

// These ranges are inclusive and assume that the leaders, and likewise the nemeses, occupy
// consecutive rows. The guardians have just a start, because they run to the end of the table.
constexpr int first_leader = PM_LORD_CARNARVON, last_leader = PM_NEFERET_THE_GREEN;
constexpr int first_nemesis = PM_MINION_OF_HUHETOTL, last_nemesis = PM_DARK_ONE;
constexpr int first_guardian = PM_STUDENT;

// The class layout: each run of consecutive rows and its class.
struct class_run { int first, last; int8_t mlet; };
// clang-format off
constexpr class_run class_runs[] = {
//   first last class
    {0,   5,   McAnt},       {6,   8,   McCockatrice}, {9,   23,  McDog},        {24,  30,  McEye},
    {31,  37,  McFeline},    {38,  40,  McGremlin},    {41,  48,  McHumanoid},   {49,  53,  McImp},
    {54,  59,  McJelly},     {60,  63,  McKobold},     {64,  71,  McLizard},     {72,  74,  McMimic},
    {75,  78,  McNymph},     {79,  86,  McOrc},        {87,  93,  McQuadruped},  {94,  100, McRodent},
    {101, 104, McSpider},    {105, 109, McTrapper},    {110, 115, McUnicorn},    {116, 121, McVortex},
    {122, 125, McWorm},      {126, 128, McXan},        {129, 133, McAngel},      {134, 137, McBat},
    {138, 140, McCentaur},   {141, 185, McDragon},     {186, 191, McElemental},  {192, 198, McFungus},
    {199, 202, McGnome},     {203, 209, McGiant},      {210, 212, McJabberwock}, {213, 216, McKop},
    {217, 220, McLich},      {221, 228, McMummy},      {229, 236, McNaga},       {237, 239, McOgre},
    {240, 244, McPudding},   {245, 250, McElf},        {251, 252, McRustMonster}, {253, 258, McSnake},
    {259, 263, McTroll},     {264, 266, McVampire},    {267, 272, McWraith},     {273, 276, McXorn},
    {277, 281, McApe},       {282, 291, McZombie},     {292, 302, McGolem},      {303, 324, McHuman},
    {325, 351, McDemon},     {352, 357, McEel},        {358, 358, McWormTail},   {359, 386, McHuman},
    {387, 387, McDemon},     {388, 388, McHuman},      {389, 389, McDragon},     {390, 390, McGiant},
    {391, 391, McDragon},    {392, 392, McHuman},      {393, 393, McDemon},      {394, 394, McSpider},
    {395, 396, McHuman},     {397, 397, McGiant},      {398, 412, McHuman},
};
// clang-format on
static_assert(std::size(class_runs) == 63);

// The runs must tile the table. Each has to start where the previous one stopped: McAnt ends at 5,
// so next becomes 6 and McCockatrice must start there. A species added in the middle means moving
// the bounds of its own run and of all later ones.
TEST(SpeciesTable, ClassLayoutCoversEveryRowInOrder) {
    int next = 0;
    for (const class_run &run : class_runs) {
        // A gap or overlap ends the test at once, since every later bound would be compared from
        // the wrong place.
        ASSERT_EQ(run.first, next);
        for (int i = run.first; i <= run.last; ++i) EXPECT_EQ(row(i).mlet, run.mlet) << row(i).mname;
        next = run.last + 1;
    }
    // The last run ends at 412, so this holds the table to 413 species. Rows appended without
    // extending class_runs are caught here.
    EXPECT_EQ(next, num_species);
    // These classes exist but have no species. Checking them separately also catches a class_runs
    // entry that was edited together with the table to use one of them.
    for (int empty : {McUnusedB, McPlant, McUnusedY, McSeaMonsterZ, McInvisible, McBear, McMimicDef}) {
        for (int i = 0; i < num_species; ++i) EXPECT_NE(row(i).mlet, empty) << row(i).mname;
    }
}

TEST(SpeciesTable, TerminatorIsZeroExceptStealth) {
    // The row at num_species is one past the last species, so the table has one more row than it
    // has species.
    const permonst &t = mons[num_species];
    EXPECT_EQ(t.mname, nullptr);
    EXPECT_EQ(t.mlet, McNoClass);
    EXPECT_EQ(t.stealth, 1);
    EXPECT_EQ(attack_count(t), 0);
    // OR-ing the fields gives zero just when each of them is zero. A sum wouldn't do, because a
    // negative value could cancel a positive one. A failure shows the combined bits, not which
    // field was set.
    EXPECT_EQ(t.mlevel | t.difficulty | t.mmove | t.ac | t.mr | t.maligntyp | t.geno | t.cwt | t.cnutrit |
                  t.pxtyp | t.msound | t.msize | t.mskill | t.mresists | t.mconveys | t.mcolor,
              0);
    EXPECT_EQ(t.mflagsr | t.mflags1 | t.mflags2 | t.mflags3, 0u);
}

TEST(SpeciesTable, NamesAreUniqueExceptTheHumanFormsOfWereCreatures) {
    std::set<std::string> seen;
    std::vector<int> repeated;
    for (int i = 0; i < num_species; ++i) {
        // insert() reports false in second when the name was seen before, so the later of two
        // equal names is recorded. The result is therefore in row order, and the expected list has
        // to be in that order too.
        if (!seen.insert(row(i).mname).second) repeated.push_back(i);
    }
    EXPECT_EQ(repeated, (std::vector<int>{PM_HUMAN_WERERAT, PM_HUMAN_WEREJACKAL, PM_HUMAN_WEREWOLF}));
    // The display name of a class-53 row beginning "were" gets the prefix "human ".
    for (int i = 0; i < num_species; ++i) {
        // The class test matters because the animal forms also begin with "were" but belong to
        // other classes.
        bool human_were = row(i).mlet == McHuman && std::strncmp(row(i).mname, "were", 4) == 0;
        // Checked in both directions: the three human forms must fit the pattern, and a new human
        // row whose name starts with "were" would fail, since it would get the prefix as well.
        EXPECT_EQ(human_were, i >= PM_HUMAN_WERERAT && i <= PM_HUMAN_WEREWOLF) << row(i).mname;
    }
}

TEST(SpeciesTable, SpeciesNumbersNamedElsewhereMatchTheirRows) {
    struct named { int number; const char *name; };
    // Pins plain numbers to names, so a shifted row is noticed. A species inserted at row 100
    // would leave 80 as the hobgoblin but push the baby silver dragon from 142 to 143, and this
    // case and the later ones would fail.
    constexpr named cases[] = {
        {0, "giant ant"},    {1, "killer bee"},  {6, "chickatrice"},   {7, "cockatrice"},     {43, "bugbear"},
        {52, "leprechaun"},  {80, "hobgoblin"},  {142, "baby silver dragon"}, {160, "silver dragon"},
        {266, "Vlad the Impaler"}, {269, "wraith"}, {270, "Nazgul"},  {271, "ghost"},        {275, "ettin"},
        {311, "prisoner"},   {316, "soldier"},   {319, "captain"},     {322, "Medusa"},       {327, "succubus"},
        {328, "incubus"},    {329, "erinys"},    {353, "piranha"},     {355, "giant eel"},    {356, "electric eel"},
        {358, "long worm tail"}, {359, "archeologist"}, {363, "healer"}, {371, "tourist"},     {373, "wizard"},
    };
    for (const named &c : cases) EXPECT_STREQ(row(c.number).mname, c.name);
    EXPECT_EQ(PM_GIANT_ANT, 0);
    // Here the PM_ constants are tested against a lookup by name, which catches an enumerator list
    // that has drifted from the order of the rows.
    EXPECT_EQ(PM_ORC_CAPTAIN, row_of("orc-captain"));
    EXPECT_EQ(PM_KI_RIN, row_of("ki-rin"));
    EXPECT_EQ(PM_WIZARD_OF_ZADUZI, row_of("Wizard of Zaduzi"));
    EXPECT_EQ(PM_APPRENTICE, num_species - 1);
}

// Rows whose every value is fixed.
struct telling_row {
    int index;
    // These are signed because some columns go below zero: the silver dragon has ac -1, and row 12
    // has alignment -7.
    int8_t mlevel, difficulty, mmove, ac, stealth, mr, maligntyp;
    uint16_t geno;
    // Slots left out of an initializer are zero, so a row listing one attack also demands that
    // slots two to four are empty.
    std::array<attack, 4> attacks;
    uint16_t cwt, cnutrit;
    int16_t pxtyp;
    uint8_t msound, msize;
    // race is compared with mflagsr and f1 to f3 with mflags1 to mflags3. The initializers are
    // positional, so the order here must match the column heading of the table.
    uint32_t race, f1, f2, f3, skill;
    uint8_t resists, conveys, color;
};
// clang-format off
const telling_row telling_rows[] = {
//   row lvl dif spd ac st mr  aln  geno    attacks                                                          cwt   nut  px snd sz race   flags1      flags2      flags3  sk res   conv  col
    {0,   2,  4, 18,  3, 1,  0,  0, 0xa3,  {{{AtBite, AdPhys, 1, 4}}},                                      10,   10,  0, 0, 0, 0x0,   0x20442000, 0x00100000, 0x0,    0, 0x00, 0x00, 3},
    {7,   5, 10,  6,  6, 1, 30,  0, 0x25,  {{{AtBite, AdPhys, 1, 3}, {AtTouch, AdStone, 0, 0}, {AtNone, AdStone, 0, 0}}},
                                                                                                            30,   30,  0, 7, 1, 0x0,   0x60442000, 0x00100000, 0x200,  0, 0xa0, 0xa0, 11},
    {12,  2,  4, 12,  7, 1, 10, -7, 0x210, {{{AtBite, AdWere, 1, 4}}},                                      300,  250, 0, 1, 1, 0x0,   0x30802000, 0x00100005, 0x600,  0, 0x20, 0x00, 35},
    {25,  2,  3,  1,  9, 1, 10,  0, 0x25,  {{{AtNone, AdFeelPain, 0, 70}}},                                 10,   10,  0, 0, 1, 0x0,   0x0000ea01, 0x00140000, 0x200,  0, 0x00, 0x00, 4},
    {26,  3,  6, 15,  0, 1,  0,  0, 0x34,  {{{AtExplode, AdBlind, 10, 20}}},                                0,    0,   0, 0, 1, 0x0,   0x0011fc05, 0x00140000, 0x8200, 0, 0xff, 0x00, 11},
    {42,  2,  4,  6, 10, 0, 10,  4, 0x23,  {{{AtWeapon, AdPhys, 1, 8}}},                                    900,  300, 0, 20, 2, 0x20, 0x60020060, 0x74000001, 0x300,  0, 0x00, 0x00, 1},
    {124, 8, 10,  3,  5, 1, 10,  0, 0x22,  {{{AtBite, AdPhys, 1, 4}}},                                      1500, 500, 0, 0, 7, 0x0,   0x204c6800, 0x06100000, 0x0,    0, 0x00, 0x00, 35},
    {160, 16, 21, 10, -1, 1, 30, 4, 0x21,  {{{AtBreath, AdCold, 3, 9}, {AtBite, AdPhys, 3, 8}, {AtClaw, AdPhys, 1, 6}, {AtClaw, AdPhys, 1, 6}}},
                                                                                                            4500, 1500, 0, 3, 7, 0x100, 0x21602001, 0xb6100000, 0x400, 0, 0x02, 0x00, 46},
    {305, 2,  4, 12, 10, 1, 10, -7, 0x1,   {{{AtWeapon, AdPhys, 2, 4}}},                                    1450, 400, 0, 38, 2, 0x8,  0x70820000, 0x40100005, 0x200,  0, 0x20, 0x00, 35},
    {309, 12, 17, 18, 0, 1, 50,  0, 0x200, {{{AtWeapon, AdPhys, 4, 4}, {AtWeapon, AdPhys, 4, 4}}},          1450, 400, 4, 34, 2, 0x8,  0x60020000, 0xc4200001, 0x200,  3, 0x00, 0x00, 14},
    {320, 6,  9, 10, 10, 1,  0, -2, 0x2a1, {{{AtWeapon, AdPhys, 1, 8}}},                                    1450, 400, 0, 22, 2, 0x8,  0x60020000, 0x45200201, 0x200,  2, 0x00, 0x00, 6},
    {358, 0,  0,  0,  0, 1,  0,  0, 0x1210, {},                                                             0,    0,   0, 0, 0, 0x0,   0x00000000, 0x00000001, 0x0,    0, 0x00, 0x00, 3},
    {386, 20, 25, 12, 0, 1, 60,  0, 0x1200, {{{AtWeapon, AdPhys, 1, 6}, {AtCast, AdSpell, 2, 8}}},          1450, 400, 0, 31, 2, 0x8,  0x60020000, 0xc42a0001, 0x280,  3, 0x00, 0x00, 10},
    {411, 5,  8, 12, 10, 1, 10, -1, 0x200, {{{AtWeapon, AdPhys, 1, 8}, {AtWeapon, AdPhys, 1, 8}}},          1450, 400, 0, 33, 2, 0x8,  0x60020000, 0x44220001, 0x200,  1, 0x00, 0x00, 39},
};
// clang-format on
static_assert(std::size(telling_rows) == 14);

TEST(SpeciesTable, TellingRowsHoldTheirFixedValues) {
    for (const telling_row &t : telling_rows) {
        const permonst &pm = row(t.index);
        // Adds the species name to each failure below, which would otherwise show just two
        // numbers.
        SCOPED_TRACE(pm.mname);
        EXPECT_EQ(pm.mlevel, t.mlevel);
        EXPECT_EQ(pm.difficulty, t.difficulty);
        EXPECT_EQ(pm.mmove, t.mmove);
        EXPECT_EQ(pm.ac, t.ac);
        EXPECT_EQ(pm.stealth, t.stealth);
        EXPECT_EQ(pm.mr, t.mr);
        EXPECT_EQ(pm.maligntyp, t.maligntyp);
        EXPECT_EQ(pm.geno, t.geno);
        for (int slot = 0; slot < max_attacks; ++slot) {
            // The expected list has four slots. Any slot of the real row beyond them is compared
            // with a zeroed attack, so extra attacks can't go unnoticed.
            attack want = slot < 4 ? t.attacks[slot] : attack{};
            // Compares the whole attack as raw bytes, so one check covers its fields together.
            // That works as long as attack has no padding, whose bytes needn't match between equal
            // values.
            EXPECT_EQ(std::memcmp(&pm.mattk[slot], &want, sizeof want), 0) << "attack slot " << slot;
        }
        EXPECT_EQ(pm.cwt, t.cwt);
        EXPECT_EQ(pm.cnutrit, t.cnutrit);
        EXPECT_EQ(pm.pxtyp, t.pxtyp);
        EXPECT_EQ(pm.msound, t.msound);
        EXPECT_EQ(pm.msize, t.msize);
        EXPECT_EQ(pm.mflagsr, t.race);
        EXPECT_EQ(pm.mflags1, t.f1);
        EXPECT_EQ(pm.mflags2, t.f2);
        EXPECT_EQ(pm.mflags3, t.f3);
        EXPECT_EQ(pm.mskill, t.skill);
        EXPECT_EQ(pm.mresists, t.resists);
        EXPECT_EQ(pm.mconveys, t.conveys);
        EXPECT_EQ(pm.mcolor, t.color);
    }
}

TEST(SpeciesTable, OnlyTheDwarvesHaveStealthZeroAndTheyDigWithPicks) {
    // Equality with the full list means a fourth species with stealth 0 fails as surely as a dwarf
    // that loses it.
    EXPECT_EQ(rows_where([](const permonst &pm) { return pm.stealth == 0; }),
              (std::vector<int>{PM_DWARF, PM_DWARF_LORD, PM_DWARF_KING}));
    for (int dwarf : {PM_DWARF, PM_DWARF_LORD, PM_DWARF_KING}) {
        // Comparing with the full mask demands both bits. A plain truth test on the AND would pass
        // with just one of them set.
        EXPECT_EQ(row(dwarf).mflags1 & (FlTunnel | FlNeedPick), FlTunnel | FlNeedPick);
        EXPECT_TRUE(row(dwarf).mflagsr & FlDwarf);
    }
    for (int i = 0; i < num_species; ++i) {
        // With 0 taken by the three dwarves, the remaining species hold 1 to 5.
        EXPECT_LE(row(i).stealth, 5) << row(i).mname;
        EXPECT_GE(row(i).stealth, 0) << row(i).mname;
    }
}

TEST(SpeciesTable, RaceBitsFollowTheirKinds) {
    for (int i = 0; i < num_species; ++i) {
        const permonst &pm = row(i);
        SCOPED_TRACE(pm.mname);
        // The mask 0x7f8 covers bits 3 to 10, so a race word may use those and nothing else. The
        // values 0x8, 0x20 and 0x100 in telling_rows all fit.
        EXPECT_EQ(pm.mflagsr & ~0x7f8u, 0u);
        // The same kind is recorded in two words, possibly at different bit positions. Converting
        // both sides to bool compares presence rather than the raw masks, and equality makes each
        // bit imply the other.
        EXPECT_EQ(bool(pm.mflags2 & FlElfKind), bool(pm.mflagsr & FlElf));
        EXPECT_EQ(bool(pm.mflags2 & FlOrcKind), bool(pm.mflagsr & FlOrc));
        EXPECT_EQ(bool(pm.mflags2 & FlGiant), bool(pm.mflagsr & FlGiantRace));
        EXPECT_EQ(bool(pm.mflagsr & FlScurrier), pm.mlet == McRodent);
        // Everyone of class 53 is human but Medusa; the quest figures' genus depends on it.
        if (pm.mlet == McHuman) {
            // Medusa is in the human class without the human bit. The check is skipped for other
            // classes, so it says nothing about a human bit there.
            EXPECT_EQ(bool(pm.mflagsr & FlHuman), i != PM_MEDUSA);
        }
    }
    std::vector<int> fairy_kin = rows_named({"sylph", "air elemental", "fire elemental", "earth elemental",
                                             "water elemental", "leprechaun", "djinni"});
    for (int i = 0; i < num_species; ++i) {
        // The fairy bit belongs to the dragon class as a whole, including the single dragon rows
        // late in the table, plus the seven named species. The comparison runs over every row, so
        // a stray bit fails too.
        bool expected = row(i).mlet == McDragon ||
                        std::find(fairy_kin.begin(), fairy_kin.end(), i) != fairy_kin.end();
        EXPECT_EQ(bool(row(i).mflagsr & FlFairy), expected) << row(i).mname;
    }
}

TEST(SpeciesTable, PlayableRaceSpeciesCarryTheirOwnRaceBit) {
    struct race_row { const char *name; uint32_t bit; };
    constexpr race_row cases[] = {{"human", FlHuman},   {"elf", FlElf},     {"dwarf", FlDwarf},
                                  {"gnome", FlGnome},   {"orc", FlOrc},     {"sylph", FlFairy},
                                  {"scurrier", FlScurrier}, {"giant", FlGiantRace}};
    for (const race_row &c : cases) {
        const permonst &pm = row(row_of(c.name));
        // The race word must equal the bit exactly: a playable race species may not carry a second
        // race.
        EXPECT_EQ(pm.mflagsr, c.bit) << c.name;
        // FlNoPoly also keeps these rows out of the polymorph choices counted further down.
        EXPECT_TRUE(pm.mflags2 & FlNoPoly) << c.name;
    }
}

TEST(SpeciesTable, ReservedFlagBitsAreClear) {
    for (int i = 0; i < num_species; ++i) {
        // These five bits of the second word must stay clear in each row. Giving one of them a
        // meaning requires taking it out of this mask first.
        EXPECT_EQ(row(i).mflags2 & (0x8u | 0x20u | 0x40u | 0x4000u | 0x8000u), 0u) << row(i).mname;
        // 0x1ffdf allows bits 0 to 16 except bit 5 (0x20), so that bit and everything from bit 17
        // up must be zero.
        EXPECT_EQ(row(i).mflags3 & ~0x1ffdfu, 0u) << row(i).mname;
        // Written as "not A, or B": a row with bit 0x4000 must also have FlNoHands, while a row
        // without that bit passes whatever else it holds. The next check has the same form for
        // FlNeedPick and FlTunnel.
        EXPECT_TRUE((row(i).mflags1 & 0x4000) == 0 || (row(i).mflags1 & FlNoHands)) << row(i).mname;
        EXPECT_TRUE((row(i).mflags1 & FlNeedPick) == 0 || (row(i).mflags1 & FlTunnel)) << row(i).mname;
        // Counts how many of the three sex bits are set. None is allowed, one is allowed, two
        // would contradict each other.
        EXPECT_LE(__builtin_popcount(row(i).mflags2 & (FlMale | FlFemale | FlNeuter)), 1) << row(i).mname;
    }
}

TEST(SpeciesTable, UnnamedThirdWordBitsHaveTheirExactSpecies) {
    auto dark_sighted = rows_where([](const permonst &pm) { return (pm.mflags3 & FlSeesInDark) != 0; });
    // This flag is pinned by a count and seven required members rather than a full list. Giving it
    // to another species changes the count, so 46 must be updated with it.
    EXPECT_EQ(dark_sighted.size(), 46u);
    // binary_search needs sorted input, which rows_where() provides by scanning upwards.
    for (int must : rows_named({"bat", "giant bat", "vampire bat", "raven", "cave spider", "giant spider", "centipede"}))
        EXPECT_TRUE(std::binary_search(dark_sighted.begin(), dark_sighted.end(), must)) << row(must).mname;
    EXPECT_EQ(rows_where([](const permonst &pm) { return (pm.mflags3 & FlEmitsLight) != 0; }),
              rows_named({"yellow light", "black light", "flaming sphere", "shocking sphere", "fire vortex",
                          "fire elemental"}));
    EXPECT_EQ(rows_where([](const permonst &pm) { return (pm.mflags3 & FlXray) != 0; }),
              rows_named({"hezrou"}));
}

TEST(SpeciesTable, GoalFlagsMarkTheirExactSpecies) {
    // rows_named() sorts these eleven, and the nemeses are appended after them. The result stays
    // ascending because the eleven lie below first_nemesis; a waiting species placed after the
    // nemeses would have to be added behind the loop.
    std::vector<int> waiting = rows_named({"Vlad the Impaler", "Medusa", "Wizard of Zaduzi", "Juiblex", "Yeenoghu",
                                           "Orcus", "Geryon", "Dispater", "Baalzebub", "Asmodeus", "Demogorgon"});
    for (int i = first_nemesis; i <= last_nemesis; ++i) waiting.push_back(i);
    EXPECT_EQ(rows_where([](const permonst &pm) { return (pm.mflags3 & FlWaitsForYou) != 0; }), waiting);
    // The prisoner is row 311 and the leaders come later, so putting it first keeps the list in
    // ascending order for the comparison.
    std::vector<int> close = {PM_PRISONER};
    for (int i = first_leader; i <= last_leader; ++i) close.push_back(i);
    EXPECT_EQ(rows_where([](const permonst &pm) { return (pm.mflags3 & FlClose) != 0; }), close);
    EXPECT_EQ(rows_where([](const permonst &pm) { return (pm.mflags3 & FlDisplaces) != 0; }),
              rows_named({"Death", "Pestilence", "Famine"}));
    EXPECT_EQ(rows_where([](const permonst &pm) { return (pm.mflags3 & FlVanDmgRduc) != 0; }),
              rows_named({"minotaur"}));
    // A one-way rule: each nemesis must want the artifact, but other species may carry this flag
    // too.
    for (int i = first_nemesis; i <= last_nemesis; ++i) EXPECT_TRUE(row(i).mflags3 & FlWantsArti) << row(i).mname;
}

TEST(SpeciesTable, ExtensionKindsBelongToTheirSpecies) {
    for (int i = 0; i < num_species; ++i) {
        // Starts from no extension and lets the cases below replace it. They name different
        // species, so their order doesn't matter, and a species not named must have MX_NONE.
        int16_t want = MX_NONE;
        if (i == PM_ANGEL || i == PM_ALIGNED_PRIEST || i == PM_HIGH_PRIEST) want = MX_EPRI;
        if (i == PM_SHOPKEEPER || i == PM_LIBRARIAN) want = MX_ESHK;
        if (i == PM_GUARD) want = MX_EGD;
        EXPECT_EQ(row(i).pxtyp, want) << row(i).mname;
    }
}

TEST(SpeciesTable, ConveyedResistancesAreResisted) {
    for (int i = 0; i < num_species; ++i)
        EXPECT_EQ(row(i).mconveys & ~row(i).mresists, 0) << row(i).mname;
    EXPECT_EQ(row(PM_YELLOW_LIGHT).mresists, 0xff);
    EXPECT_EQ(row(PM_YELLOW_LIGHT).mconveys, 0);
}

TEST(SpeciesTable, PolymorphChoicesAreTheUnbarredRowsBelowTheKraken) {
    std::vector<int> eligible;
    // The bound is exclusive, so the kraken and the rows after it are never counted, whether or
    // not they carry FlNoPoly.
    for (int i = 0; i < PM_KRAKEN; ++i) {
        if (!(row(i).mflags2 & FlNoPoly)) eligible.push_back(i);
    }
    // Fatal on purpose, as back() on the next line is undefined for an empty vector. Adding a
    // species below the kraken, or changing its FlNoPoly bit, changes this count.
    ASSERT_EQ(eligible.size(), 303u);
    EXPECT_EQ(eligible.back(), PM_ELECTRIC_EEL);
    // A unique foe is never a form to take.
    for (int i = 0; i < num_species; ++i) {
        // This sweep covers the entire table, not just the rows below the kraken, so a unique
        // species stays barred even if it's moved down into the eligible range.
        if (row(i).geno & G_UNIQ) {
            EXPECT_TRUE(row(i).mflags2 & FlNoPoly) << row(i).mname;
        }
    }
}

// Accepts three ranges: from 0 to AtHug, from AtSpit to AtSpin, and from AtWeapon upwards. Codes
// in the two gaps between them are rejected, and a new code placed in a gap must be added here.
bool valid_attack_type(uint8_t at) { return at <= AtHug || (at >= AtSpit && at <= AtSpin) || at >= AtWeapon; }

// Two codes inside the first range, AdSpc1 and AdSpc2, are excluded, while the two codes at the
// end are accepted singly rather than as a range.
bool valid_damage_type(uint8_t ad) {
    return (ad <= AdWebs && ad != AdSpc1 && ad != AdSpc2) || (ad >= AdClerical && ad <= AdRandomBreath) ||
           ad == AdAmuletSteal || ad == AdCurse;
}

TEST(SpeciesTable, AttackSlotsUseKnownCodesAndEndAtTheFirstEmptySlot) {
    for (int i = 0; i < num_species; ++i) {
        const permonst &pm = row(i);
        SCOPED_TRACE(pm.mname);
        int used = attack_count(pm);
        for (int slot = 0; slot < max_attacks; ++slot) {
            const attack &a = pm.mattk[slot];
            // Past the first empty slot nothing may follow, because attack_count() stops there.
            // With a bite, an empty slot and then a claw, the count is 1 and the claw in slot 2 is
            // reported.
            if (slot >= used) {
                EXPECT_EQ(a.aatyp | a.adtyp | a.damn | a.damd, 0) << "slot " << slot << " after the end";
                // Skips the code checks for empty slots; their zero fields would otherwise fail
                // the passive test below.
                continue;
            }
            EXPECT_TRUE(valid_attack_type(a.aatyp)) << int(a.aatyp);
            EXPECT_TRUE(valid_damage_type(a.adtyp)) << int(a.adtyp);
            // A passive slot must say what it does, or it would read as the end of the list.
            if (a.aatyp == AtNone) {
                // Stricter than attack_count(): a passive slot with nothing but damn set would be
                // counted as used, yet fails here. Row 25 passes through its damd of 70.
                EXPECT_TRUE(a.adtyp != AdPhys || a.damd != 0);
            }
        }
    }
    // An empty attack list is valid, and this row shows it.
    EXPECT_EQ(attack_count(row(PM_LONG_WORM_TAIL)), 0);
}

// Spitting turns the damage type into a venom; any other type has no venom to spit.
TEST(SpeciesTable, SpitAttacksCarryADamageTypeWithAVenom) {
    for (int i = 0; i < num_species; ++i) {
        const permonst &pm = row(i);
        SCOPED_TRACE(pm.mname);
        // Walks all slots without attack_count(); an empty slot has type 0, so it isn't taken for
        // spitting.
        for (const attack &a : pm.mattk)
            if (a.aatyp == AtSpit) {
                EXPECT_TRUE(a.adtyp == AdBlind || a.adtyp == AdStrDrain ||
                            a.adtyp == AdLevelDrain || a.adtyp == AdAcid)
                    << int(a.adtyp);
            }
    }
}

TEST(SpeciesTable, SizesSoundsAndColoursAreInRange) {
    // The size codes have gaps, as the telling rows show with 0, 1, 2 and 7, so membership in a
    // set is tested instead of a range.
    const std::set<int> sizes = {MzTiny, MzSmall, MzMedium, MzLarge, MzHuge, MzGigantic};
    for (int i = 0; i < num_species; ++i) {
        const permonst &pm = row(i);
        SCOPED_TRACE(pm.mname);
        EXPECT_TRUE(sizes.count(pm.msize));
        EXPECT_LE(pm.msound, MsLibrarian);
        EXPECT_NE(pm.msound, MsUnusedSilent);
        // 0x2f leaves the four colour bits and the 0x20 bit. The silver dragon's 46 is 32 + 14, so
        // it passes.
        EXPECT_EQ(pm.mcolor & ~0x2f, 0);
        // Dark gray has no name in the monster listing.
        EXPECT_NE(pm.mcolor & 0xf, 8);
        EXPECT_GE(pm.mr, 0);
        EXPECT_LE(pm.mr, 100);
        // Allows a value from 0 to 3 in the low two bits, plus the top two bits of the 16-bit
        // field.
        EXPECT_EQ(pm.mskill & ~(0x3u | 0xc000u), 0u);
        // Checked both ways: the vampire bat must reach SkPair7 and no other species may.
        EXPECT_EQ(pm.mskill >= SkPair7, i == PM_VAMPIRE_BAT);
    }
    EXPECT_EQ(row(PM_SILVER_DRAGON).mcolor, CLR_BRIGHT_CYAN | CLR_UNDERLINE);
}

TEST(SpeciesTable, SoundKindsMatchTheirExamples) {
    struct voice { const char *name; uint8_t sound; };
    constexpr voice cases[] = {
        {"giant ant", MsSilent}, {"floating eye", MsSilent}, {"jackal", MsBark}, {"wolf", MsBark},
        {"housecat", MsMew}, {"mumak", MsRoar}, {"baby red dragon", MsRoar}, {"tiger", MsGrowl},
        {"sewer rat", MsSqueak}, {"bat", MsSqueak}, {"raven", MsSquawk}, {"gryphon", MsSquawk},
        {"cockatrice", MsHiss}, {"mind flayer", MsHiss}, {"killer bee", MsBuzz}, {"xan", MsBuzz},
        {"gargoyle", MsGrunt}, {"kobold lord", MsGrunt}, {"pony", MsNeigh}, {"black unicorn", MsNeigh},
        {"shade", MsWail}, {"Juiblex", MsGurgle}, {"wumpus", MsBurble}, {"jabberwock", MsBurble},
        {"shrieker", MsShriek}, {"skeleton", MsBones}, {"gremlin", MsLaugh}, {"leprechaun", MsLaugh},
        {"arch-lich", MsMumble}, {"red naga hatchling", MsMumble}, {"doppelganger", MsImitate},
        {"dwarf", MsHumanoid}, {"Grey-elf", MsHumanoid}, {"human", MsHumanoid}, {"prisoner", MsHumanoid},
        {"Kop Kaptain", MsArrest}, {"sergeant", MsSoldier}, {"watchman", MsSoldier}, {"guard", MsGuard},
        {"Croesus", MsGuard}, {"water demon", MsDjinni}, {"djinni", MsDjinni}, {"nurse", MsNurse},
        {"island nymph", MsSeduce}, {"succubus", MsSeduce}, {"incubus", MsSeduce}, {"vampire", MsVampire},
        {"Vlad the Impaler", MsVampire}, {"Geryon", MsBribe}, {"Dispater", MsBribe}, {"Baalzebub", MsBribe},
        {"Asmodeus", MsBribe}, {"imp", MsCuss}, {"Angel", MsCuss}, {"Archon", MsCuss},
        {"Wizard of Zaduzi", MsCuss}, {"Death", MsRider}, {"Pestilence", MsRider}, {"Famine", MsRider},
        {"shopkeeper", MsSell}, {"Oracle", MsOracle}, {"aligned priest", MsPriest}, {"high priest", MsPriest},
        {"titan", MsSpell}, {"Nazgul", MsSpell}, {"hill giant", MsBoast}, {"storm giant", MsBoast},
        {"librarian", MsLibrarian},
    };
    for (const voice &c : cases) EXPECT_EQ(row(row_of(c.name)).msound, c.sound) << c.name;
    // Uses the number because a lookup of "werewolf" would return the animal row.
    EXPECT_EQ(row(PM_HUMAN_WEREWOLF).msound, MsWere);
    for (int i = PM_ARCHEOLOGIST; i <= PM_WIZARD; ++i) EXPECT_EQ(row(i).msound, MsHumanoid) << row(i).mname;
    for (int i = first_leader; i <= last_leader; ++i) EXPECT_EQ(row(i).msound, MsLeader) << row(i).mname;
    for (int i = first_nemesis; i <= last_nemesis; ++i) EXPECT_EQ(row(i).msound, MsNemesis) << row(i).mname;
    // The guardians run to the last row, so a species appended to the table is expected to make
    // the guardian sound unless it's exempted here as PM_NINJA is.
    for (int i = first_guardian; i < num_species; ++i)
        EXPECT_EQ(row(i).msound, i == PM_NINJA ? MsHumanoid : MsGuardian) << row(i).mname;
}

TEST(SpeciesTable, CorpselessRowsAreMarkedSo) {
    for (int i = 0; i < num_species; ++i) {
        // Zero weight requires the no-corpse bit, but a species with weight may carry that bit
        // too.
        if (row(i).cwt == 0) {
            EXPECT_TRUE(row(i).geno & G_NOCORPSE) << row(i).mname;
        }
    }
    // Starts at row 358 and runs to the end, taking in the player roles, leaders, nemeses and
    // guardians. A species meant to be generated at random therefore has to be placed before the
    // long worm tail.
    for (int i = PM_LONG_WORM_TAIL; i < num_species; ++i) {
        EXPECT_TRUE(row(i).geno & G_NOGEN) << row(i).mname;  // only ever made on purpose
    }
}

TEST(SpeciesTable, DifficultyRisesFromTheBaseLevel) {
    for (int i = 0; i < num_species; ++i) {
        // Difficulty may equal the level or exceed it by at most 12. The cockatrice has level 5
        // and difficulty 10; the long worm tail has 0 for both.
        EXPECT_GE(row(i).difficulty, row(i).mlevel) << row(i).mname;
        EXPECT_LE(row(i).difficulty, row(i).mlevel + 12) << row(i).mname;
    }
}

// Growth stages: each later form is the same kind of creature, stronger than the one before.
TEST(SpeciesTable, GrowthStagesGainLevelAndDifficulty) {
    const std::vector<std::vector<const char *>> chains = {
        {"chickatrice", "cockatrice"}, {"puppy", "dog", "large dog"}, {"hell hound pup", "hell hound"},
        {"winter wolf cub", "winter wolf"}, {"kitten", "housecat", "large cat"}, {"pony", "horse", "warhorse"},
        {"kobold", "large kobold", "kobold lord"}, {"gnome", "gnome lord", "gnome king"},
        {"dwarf", "dwarf lord", "dwarf king"}, {"mind flayer", "master mind flayer"}, {"Uruk-hai", "orc-captain"},
        {"sewer rat", "giant rat"}, {"cave spider", "giant spider"}, {"ogre", "ogre lord", "ogre king"},
        {"Grey-elf", "elf-lord", "Elvenking"}, {"lich", "demilich", "master lich", "arch-lich"},
        {"vampire", "vampire lord"}, {"bat", "giant bat"}, {"small mimic", "large mimic", "giant mimic"},
        {"baby long worm", "long worm"}, {"baby purple worm", "purple worm"}, {"baby crocodile", "crocodile"},
        {"soldier", "sergeant", "lieutenant", "captain"}, {"watchman", "watch captain"},
        {"aligned priest", "high priest"}, {"manes", "imp"}, {"student", "archeologist"},
        {"Keystone Kop", "Kop Sergeant", "Kop Lieutenant", "Kop Kaptain"},
    };
    for (const auto &chain : chains) {
        // Compares neighbours, so a chain of four gives three pairs. Level must rise strictly at
        // each step, while difficulty may stay the same.
        for (size_t k = 1; k < chain.size(); ++k) {
            const permonst &young = row(row_of(chain[k - 1])), &grown = row(row_of(chain[k]));
            SCOPED_TRACE(std::string(young.mname) + " -> " + grown.mname);
            EXPECT_LT(young.mlevel, grown.mlevel);
            EXPECT_LE(young.difficulty, grown.difficulty);
        }
    }
    for (int colour = 0; colour < 9; ++colour) {
        for (int stage = 1; stage < 5; ++stage) {
            // The dragons form a grid of five stages with nine colours each, so the next stage of
            // a colour is nine rows on. The baby silver dragon at 142 and the silver dragon at 160
            // are 18 rows apart, or two stages. Reordering the colours in one stage breaks the
            // pairing.
            const permonst &young = row(PM_BABY_GRAY_DRAGON + (stage - 1) * 9 + colour);
            const permonst &grown = row(PM_BABY_GRAY_DRAGON + stage * 9 + colour);
            SCOPED_TRACE(grown.mname);
            EXPECT_LT(young.mlevel, grown.mlevel);
            EXPECT_EQ(young.mcolor, grown.mcolor);
            // A dragon may gain resistances as it grows but never lose one.
            EXPECT_EQ(young.mresists & ~grown.mresists, 0);
            // The step from the first stage to the second is left out: a first-stage dragon's
            // opening attack isn't required to match the later breath.
            if (stage > 1) {
                EXPECT_EQ(young.mattk[0].adtyp, grown.mattk[0].adtyp);  // the same breath
            }
        }
    }
}

TEST(SpeciesTable, WereCreaturesCarryTheirCurseInBothForms) {
    const std::pair<int, int> forms[] = {{PM_WEREJACKAL, PM_HUMAN_WEREJACKAL},
                                         {PM_WEREWOLF, PM_HUMAN_WEREWOLF},
                                         {PM_WERERAT, PM_HUMAN_WERERAT}};
    for (auto [animal, human] : forms) {
        EXPECT_TRUE(row(animal).mflags2 & FlWere) << row(animal).mname;
        EXPECT_TRUE(row(human).mflags2 & FlWere) << row(human).mname;
        // The curse is required in the first attack slot of the animal form; the human form is
        // held to the flag and the colour but not to this attack.
        EXPECT_EQ(row(animal).mattk[0].adtyp, AdWere) << row(animal).mname;
        EXPECT_EQ(row(animal).mcolor, row(human).mcolor) << row(animal).mname;
    }
    // Three pairs make six, so no species outside them may carry the flag.
    EXPECT_EQ(rows_where([](const permonst &pm) { return (pm.mflags2 & FlWere) != 0; }).size(), 6u);
}

}  // namespace
