// Roles and races: the choosable combinations checked against an independent reading of the
// tables, the validity checks on bad indices, name parsing, the selection prompts, and the
// game's copies of the chosen role.

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "core_fixture.h"
#include "gamestate.h"
#include "role.h"
#include "zandrel.h"

namespace {

// The combinations as the role and race descriptions list them: races by noun, genders as
// "M"/"F", alignments as "L"/"N"/"C".
struct role_allows {
    // Races are matched as whole words by lists(), while genders and aligns are searched one
    // letter at a time, so the letters need no separators.
    const char *races, *genders, *aligns;
};
// A row's position is its role index, so the order must follow the role table: row 4 is the
// knight, who may only be a lawful human. A row left out would leave null pointers at the end, and
// lists() would then build a string from null.
const role_allows role_rows[num_roles] = {
    {"human dwarf gnome scurrier", "MF", "LN"},
    {"human dwarf giant orc", "MF", "LNC"},
    {"human giant orc", "MF", "NC"},
    {"human gnome sylph", "MF", "N"},
    {"human", "MF", "L"},
    {"human", "MF", "LNC"},
    {"human elf dwarf sylph", "MF", "LNC"},
    {"human elf orc sylph", "MF", "C"},
    {"human elf gnome giant orc sylph scurrier", "MF", "NC"},
    {"human giant", "MF", "L"},
    {"human gnome scurrier", "MF", "N"},
    {"human", "F", "N"},
    {"human elf gnome orc sylph", "MF", "NC"},
};
// Indexed by race. Index 6, the sylph, has only "F", so a male sylph is refused even where the
// role's own row lists both genders.
const char *const race_genders[num_races] = {"MF", "MF", "MF", "MF", "MF", "MF", "F", "MF"};
// A combination needs its alignment both here and in the role's row. A giant barbarian (race 4,
// role 1) meets "LC" with "LNC" and may be lawful or chaotic, but not neutral.
const char *const race_aligns[num_races] = {"LNC", "C", "L", "N", "LC", "C", "NC", "N"};

// Spaces are put round both the list and the word so that only a whole noun matches; otherwise a
// word such as "man" would be found inside "human".
bool lists(const char *list, const char *word)
{
    std::string padded = std::string(" ") + list + " ";
    return padded.find(std::string(" ") + word + " ") != std::string::npos;
}

// Indices must be in range: gend 2 would pick the string's terminator, which strchr finds in any
// string, and the cell would wrongly count as allowed. Example: role 3, race 6, gend 0 passes the
// noun check, but 'M' is not in "F", so the result is false.
bool expected_cell(int role, int race, int gend, int align)
{
    const char g = "MF"[gend], a = "LNC"[align];
    return lists(role_rows[role].races, races[race].noun) &&
           std::strchr(role_rows[role].genders, g) && std::strchr(race_genders[race], g) &&
           std::strchr(role_rows[role].aligns, a) && std::strchr(race_aligns[race], a);
}

TEST(Roles, MatrixHoldsExactlyTheListedCombinations)
{
    zd_roles_info *info = zd_get_roles();
    ASSERT_NE(info, nullptr);
    // The counts are fatal checks because the loops below use the compile-time sizes to index
    // info->matrix; with other dimensions the index would land on the wrong cells.
    ASSERT_EQ(info->num_roles, 13);
    ASSERT_EQ(info->num_races, 8);
    ASSERT_EQ(info->num_genders, 2);
    ASSERT_EQ(info->num_aligns, 3);
    int allowed = 0;
    for (int role = 0; role < num_roles; role++)
        for (int race = 0; race < num_races; race++)
            for (int gend = 0; gend < num_genders; gend++)
                for (int align = 0; align < num_aligns; align++) {
                    SCOPED_TRACE(testing::Message() << role << " " << race << " " << gend << " "
                                                    << align);
                    // Alignment varies fastest, then gender, race and role. For role 4, race 0,
                    // gender 1, alignment 0 this gives ((4 * 8 + 0) * 2 + 1) * 3 + 0 = 195, out of
                    // 13 * 8 * 2 * 3 = 624 cells.
                    int index = ((role * num_races + race) * num_genders + gend) * num_aligns + align;
                    bool want = expected_cell(role, race, gend, align);
                    EXPECT_EQ(info->matrix[index] != 0, want);
                    // Game creation accepts exactly what the matrix offers.
                    EXPECT_EQ(validgend(role, race, gend) && validalign(role, race, align), want);
                    allowed += want;
                }
    // Guards against an empty pass: if both sides refused everything, each comparison above would
    // still hold.
    EXPECT_GT(allowed, 0);
    EXPECT_STREQ(info->rolenames_m[2], "Caveman");
    EXPECT_STREQ(info->rolenames_f[2], "Cavewoman");
    // A role with a single name for both genders has null here, so a reader of the list must fall
    // back to rolenames_m.
    EXPECT_EQ(info->rolenames_f[0], nullptr);
    EXPECT_STREQ(info->racenames[7], "scurrier");
    EXPECT_STREQ(info->gendnames[1], "female");
    EXPECT_STREQ(info->alignnames[2], "chaotic");
    zd_lib_exit();
}

TEST(Roles, ChecksRejectEveryOutOfRangeIndex)
{
    EXPECT_FALSE(validrole(13));
    EXPECT_FALSE(validrole(-1));
    // Each of the race, gender and alignment checks below has one bad index and zeros elsewhere.
    // As 0, 0, 0, 0 is an allowed combination, a refusal can only come from the bad index.
    EXPECT_FALSE(validrace(13, 0));
    EXPECT_FALSE(validrace(-2, 0));
    EXPECT_FALSE(validrace(0, 8));
    EXPECT_FALSE(validgend(99, 0, 0));
    EXPECT_FALSE(validgend(0, 40, 0));
    EXPECT_FALSE(validgend(0, 0, 2));  // neuter is in the table but not choosable
    EXPECT_FALSE(validalign(-7, 0, 0));
    EXPECT_FALSE(validalign(0, -1, 0));
    EXPECT_FALSE(validalign(0, 0, 3));
    EXPECT_TRUE(ok_race(-1, -1, -1, -1));
    EXPECT_TRUE(ok_race(99, 1, 5, 9));  // out-of-range choices restrict nothing
    EXPECT_FALSE(ok_race(4, 1, -1, -1));  // no elven knight
    EXPECT_TRUE(ok_race(4, -1, -1, -1));  // but some race fits a knight
}

// The parser is part of the row, so one table covers all four. A result of 0 or more is a table
// index, -1 means no match and -2 means a random choice was asked for.
struct parse_case {
    int (*parse)(const char *);
    const char *text;
    int want;
};
// Matching ignores case and accepts any prefix, but nothing longer than the name, so "Valkyries"
// fails. "ran" is still a prefix of role 8, while one more letter makes "rand" a request for
// random.
const parse_case parse_cases[] = {
    {str2role, "Priestess", 6}, {str2role, "pri", 6},    {str2role, "B", 1},
    {str2role, "c", 2},         {str2role, "VAL", 11},   {str2role, "Valkyries", -1},
    {str2role, "@", -2},        {str2role, "ran", 8},    {str2role, "rand", -2},
    {str2race, "*", -2},        {str2race, "", -1},      {str2race, nullptr, -1},
    {str2race, "Syl", 6},       {str2race, "gia", 4},    {str2race, "**", -1},
    {str2gend, "f", 1},         {str2gend, "Mal", 0},    {str2gend, "neuter", -1},
    {str2align, "Neu", 1},      {str2align, "cha", 2},   {str2align, "unaligned", -1},
    {str2align, "random", -2},
};

TEST(Roles, NamesParseByPrefixCodeOrRandom)
{
    for (const parse_case &c : parse_cases) {
        SCOPED_TRACE(c.text ? c.text : "(null)");
        EXPECT_EQ(c.parse(c.text), c.want);
    }
}

struct prompt_case {
    int role, race, gend, align;
    const char *root;
    const char *question;
};
// A field of -1 is asked about, but -2 counts as settled: role -2 drops "role" from the question.
// A choice with one possible value is dropped too, as for the elf, whose only alignment is
// chaotic. With nothing left to ask, the list is simply empty, as in the Valkyrie row.
const prompt_case prompt_cases[] = {
    {-1, -1, -1, -1, "character",
     "Shall I pick a character's race, role, gender and alignment for you?"},
    {6, -1, -1, -1, "Priest/Priestess",
     "Shall I pick your Priest/Priestess's race, gender and alignment for you?"},
    {1, -1, 0, -1, "male Barbarian", "Shall I pick your male Barbarian's race and alignment for you?"},
    {2, -1, 1, -1, "Cavewoman", "Shall I pick your Cavewoman's race and alignment for you?"},
    {-1, 1, -1, -1, "elf", "Shall I pick your elf's role and gender for you?"},
    {-2, -1, -1, -1, "character", "Shall I pick a character's race, gender and alignment for you?"},
    {11, 0, 1, 1, "neutral human Valkyrie", "Shall I pick your neutral human Valkyrie's for you?"},
    {-1, -1, -1, 2, "chaotic character",
     "Shall I pick a chaotic character's race, role and gender for you?"},
    // Indices that name no row count as not chosen.
    {99, -1, 7, -3, "character",
     "Shall I pick a character's race, role, gender and alignment for you?"},
};

TEST(Roles, SelectionPromptsReadExactly)
{
    for (const prompt_case &c : prompt_cases) {
        SCOPED_TRACE(c.root);
        // The question buffer is kept well above 127 bytes, a size at which the builder gives only
        // its short fixed question.
        char root[64], question[256];
        EXPECT_STREQ(zd_root_plselection_prompt(root, sizeof root, c.role, c.race, c.gend, c.align),
                     c.root);
        EXPECT_STREQ(zd_build_plselection_prompt(question, sizeof question, c.role, c.race, c.gend,
                                                 c.align),
                     c.question);
    }
}

TEST(Roles, PromptsRespectTheBuffer)
{
    char buf[128];
    // "character" needs 10 bytes; it must be strictly shorter than the buffer.
    EXPECT_STREQ(zd_root_plselection_prompt(buf, 10, -1, -1, -1, -1), " character's");
    EXPECT_STREQ(zd_root_plselection_prompt(buf, 11, -1, -1, -1, -1), "character");
    EXPECT_STREQ(zd_root_plselection_prompt(buf, 1, -1, -1, -1, -1), " character's");
    // A null buffer gives the same fallback text as one that is too small, so the result can be
    // printed but is not necessarily the caller's buffer.
    EXPECT_STREQ(zd_root_plselection_prompt(nullptr, 64, -1, -1, -1, -1), " character's");

    // The full priest question is 72 characters and would fit in 127 bytes, so the fallback
    // depends on the size offered and not on the length of the text.
    EXPECT_STREQ(zd_build_plselection_prompt(buf, 127, 6, -1, -1, -1),
                 "Shall I pick a character for you?");
    // Even the fallback is cut to fit: nine characters and the terminator fill the 10 bytes.
    EXPECT_STREQ(zd_build_plselection_prompt(buf, 10, 6, -1, -1, -1), "Shall I p");
    std::memset(buf, 'x', sizeof buf);
    EXPECT_EQ(zd_build_plselection_prompt(buf, 0, -1, -1, -1, -1), buf);
    EXPECT_EQ(buf[0], 'x');  // nothing written, not even before the buffer
    EXPECT_EQ(zd_build_plselection_prompt(nullptr, 200, -1, -1, -1, -1), nullptr);
}

class RoleSetup : public core_fixture {
protected:
    // role_init() takes its choice from the u.init fields, so they are set first. Tests call this
    // several times in one game, so a later choice has to replace the earlier one completely.
    void choose(int role, int race, int gend, int align)
    {
        u.initrole = role;
        u.initrace = race;
        u.initgend = gend;
        u.initalign = align;
        role_init();
    }
};

TEST_F(RoleSetup, QuestSpeciesAreAdjustedForTheGame)
{
    choose(4, 0, 0, 0);  // lawful human knight
    EXPECT_STREQ(urole.name.m, "Knight");
    EXPECT_STREQ(urace.noun, "human");
    EXPECT_STREQ(pm_leader.mname, mons[PM_KING_ARTHUR].mname);
    EXPECT_TRUE(pm_leader.mflags2 & FlPeaceful);
    EXPECT_TRUE(pm_leader.mflags3 & FlClose);
    EXPECT_EQ(pm_leader.msound, MsLeader);
    // The quest leader's alignment follows the hero's: lawful gives 3 here, and the tests below
    // expect 0 for neutral and -3 for chaotic.
    EXPECT_EQ(pm_leader.maligntyp, 3);
    EXPECT_EQ(pm_guardian.maligntyp, 3);
    EXPECT_TRUE(pm_guardian.mflags2 & FlPeaceful);
    EXPECT_EQ(pm_nemesis.msound, MsNemesis);
    EXPECT_FALSE(pm_nemesis.mflags2 & FlPeaceful);
    // Comparing the masked value with the whole mask demands all three flags; a plain truth test
    // would pass with just one of them.
    EXPECT_EQ(pm_nemesis.mflags2 & (FlHostile | FlStalk | FlNasty), FlHostile | FlStalk | FlNasty);
    EXPECT_EQ(pm_nemesis.mflags3 & (FlWantsArti | FlWaitsForYou), FlWantsArti | FlWaitsForYou);
}

TEST_F(RoleSetup, HeroFormsFollowRoleAndRace)
{
    choose(2, 0, 1, 1);  // neutral human cavewoman
    EXPECT_STREQ(pm_you_male.mname, mons[PM_CAVEMAN].mname);
    EXPECT_STREQ(pm_you_female.mname, mons[PM_CAVEWOMAN].mname);
    EXPECT_EQ(pm_leader.maligntyp, 0);

    choose(12, 1, 0, 2);  // chaotic elven wizard
    // The wizard has no separate female form, so the female copy also comes from PM_WIZARD, unlike
    // the caveman above.
    EXPECT_STREQ(pm_you_female.mname, mons[PM_WIZARD].mname);
    // The expected value is worked out from the monster table: the hero form sees heat if either
    // the race or the role's own form does.
    const bool elf_sees_heat = mons[PM_ELF].mflags3 & FlInfravision;
    EXPECT_EQ((pm_you_male.mflags3 & FlInfravision) != 0,
              elf_sees_heat || (mons[PM_WIZARD].mflags3 & FlInfravision));
    EXPECT_EQ(pm_leader.maligntyp, -3);
}

TEST_F(RoleSetup, PriestWorshipsAnotherRolesGods)
{
    choose(6, 0, 0, 0);
    // The priest's row has no gods of its own; they stay null until pantheon_init() borrows those
    // of another role.
    EXPECT_EQ(urole.lgod, nullptr);
    pantheon_init(true);
    EXPECT_NE(u.upantheon, 6);
    ASSERT_TRUE(validrole(u.upantheon));
    EXPECT_STREQ(urole.lgod, roles[u.upantheon].lgod);
    EXPECT_STREQ(urole.cgod, roles[u.upantheon].cgod);

    // A restored game takes the saved pantheon without drawing.
    int saved = u.upantheon == 0 ? 1 : 0;
    // The saved index is chosen to differ from the one just drawn, 1 if that was 0 and otherwise
    // 0, so a pantheon left over from the first draw cannot pass.
    u.upantheon = saved;
    role_init();
    pantheon_init(false);
    EXPECT_STREQ(urole.ngod, roles[saved].ngod);

    choose(9, 0, 0, 0);
    pantheon_init(true);
    EXPECT_EQ(u.upantheon, 9);
    EXPECT_STREQ(urole.lgod, "_Amaterasu Omikami");
    EXPECT_STREQ(align_gname(A_LAWFUL), "Amaterasu Omikami") << "the goddess mark is not shown";
    EXPECT_STREQ(align_gname(A_CHAOTIC), urole.cgod);
    EXPECT_STREQ(align_gname(A_NONE), "Moloch");
    // An alignment that belongs to no god still gives a printable name, and the mistake is
    // reported in the trouble log.
    EXPECT_STREQ(align_gname(5), "someone");
    EXPECT_NE(trouble_log().find("unknown alignment."), std::string::npos);
}

TEST_F(RoleSetup, GreetingsFollowTheRole)
{
    struct greeting { int role; const char *hello, *goodbye; };
    const greeting cases[] = {
        {4, "Salutations", "Fare thee well"}, {9, "Konnichi wa", "Sayonara"},
        {10, "Aloha", "Aloha"},               {11, "Velkommen", "Farvel"},
        {0, "Hello", "Goodbye"},
    };
    for (const greeting &c : cases) {
        // Gender 1 suits every role here, and role 11 accepts no other. Roles 4 and 9 allow only
        // lawful, so they get alignment 0 and the others neutral.
        choose(c.role, 0, 1, c.role == 4 || c.role == 9 ? 0 : 1);
        EXPECT_STREQ(Hello(nullptr), c.hello);
        EXPECT_STREQ(Goodbye(), c.goodbye);
    }
    monst shopkeeper{};
    shopkeeper.isshk = 1;
    choose(9, 0, 0, 0);
    // The shopkeeper's greeting needs both the role and a monster marked as a shopkeeper; with
    // null the same role says "Konnichi wa".
    EXPECT_STREQ(Hello(&shopkeeper), "Irasshaimase");
}

}  // namespace
