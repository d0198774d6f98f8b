// Character selection's rules over the role matrix: validity, the choices left and their
// captions and keys.
#include <gtest/gtest.h>

#include "charsel.h"

namespace {

// Three roles (the second with a female name), two races, two genders, three alignments.
// Role 0 allows any human; role 1 only female dwarves, lawful; role 2 only male, any race,
// chaotic.
class Charsel : public testing::Test {
protected:
    void SetUp() override
    {
        // The index runs role, race, gender, alignment, with the alignment fastest. Role 1's only
        // entry (dwarf, female, lawful) is ((1 * 2 + 1) * 2 + 1) * 3 + 0 = 21 of the 36.
        for (int role = 0; role < 3; role++)
            for (int race = 0; race < 2; race++)
                for (int g = 0; g < 2; g++)
                    for (int a = 0; a < 3; a++)
                        matrix_[((role * 2 + race) * 2 + g) * 3 + a] =
                            role == 0   ? race == 0
                            : role == 1 ? race == 1 && g == 1 && a == 0
                                        : g == 0 && a == 2;
        info_ = {.num_roles = 3, .num_races = 2, .num_genders = 2, .num_aligns = 3,
                 .rolenames_m = roles_m_, .rolenames_f = roles_f_, .racenames = races_,
                 .gendnames = genders_, .alignnames = aligns_, .matrix = matrix_};
        // A failed assertion in SetUp keeps the test body from running on role data that was not
        // filled.
        ASSERT_TRUE(copy_role_data(&info_, rd_));
    }
    const char *roles_m_[3] = {"Archer", "Priest", "Alchemist"};
    const char *roles_f_[3] = {nullptr, "Priestess", nullptr};
    const char *races_[2] = {"human", "dwarf"};
    const char *genders_[2] = {"male", "female"};
    const char *aligns_[3] = {"lawful", "neutral", "chaotic"};
    zd_bool matrix_[36] = {};
    zd_roles_info info_{};
    role_data rd_;
};

TEST_F(Charsel, NegativeValuesMatchAnyChoice)
{
    EXPECT_TRUE(is_valid_character(rd_, {1, -1, -1, -1}));
    EXPECT_TRUE(is_valid_character(rd_, {1, 1, 1, 0}));
    // Role 1 has no human entry, and role 2 below has no female one, so open values elsewhere
    // cannot help. The -2 matches like -1.
    EXPECT_FALSE(is_valid_character(rd_, {1, 0, -1, -1}));
    EXPECT_FALSE(is_valid_character(rd_, {2, -1, 1, -2}));
}

TEST_F(Charsel, ChoicesFollowTheOtherValuesAndNameBothGendersWhenOpen)
{
    const auto roles = get_valid_roles(rd_, {-1, -1, -1, -1});
    ASSERT_EQ(roles.size(), 3u);
    // With the gender open both names appear, although the matrix allows this role only as female.
    EXPECT_EQ(roles[1].caption, "Priest/Priestess");
    // Gender 1 rules out role 2, so index 1 is the priest. Gender 0 rules out role 1 instead, and
    // index 1 becomes role 2.
    EXPECT_EQ(get_valid_roles(rd_, {-1, -1, 1, -1})[1].caption, "Priestess");
    EXPECT_EQ(get_valid_roles(rd_, {-1, -1, 0, -1})[1].caption, "Alchemist");
    const auto aligns = get_valid_aligns(rd_, {1, -1, -1, -1});
    ASSERT_EQ(aligns.size(), 1u);
    EXPECT_EQ(aligns[0].id, 0);
}

TEST_F(Charsel, SameFirstLetterGetsTheUpperCaseKey)
{
    EXPECT_EQ(choice_key(AXIS_ROLE, "Archer", 0), 'a');
    // With 'a' passed as the key to differ from, the role turns to upper case. The gender below
    // keeps its 'f' in the same situation, and a digit has no upper case to turn to.
    EXPECT_EQ(choice_key(AXIS_ROLE, "Alchemist", 'a'), 'A');
    EXPECT_EQ(choice_key(AXIS_GENDER, "female", 'f'), 'f');
    EXPECT_EQ(choice_key(AXIS_RACE, "1st", '1'), '1');
}

TEST_F(Charsel, RoleDataWithBadCountsIsRefused)
{
    role_data out;
    // Each step spoils one thing, and the count is put back to 3 before the matrix is removed, so
    // that the null matrix alone causes the refusal.
    info_.num_aligns = 0;
    EXPECT_FALSE(copy_role_data(&info_, out));
    info_.num_aligns = 33;
    EXPECT_FALSE(copy_role_data(&info_, out));
    info_.num_aligns = 3;
    info_.matrix = nullptr;
    EXPECT_FALSE(copy_role_data(&info_, out));
    EXPECT_FALSE(copy_role_data(nullptr, out));
}

} // namespace
