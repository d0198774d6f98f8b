// Constraint suite of the object template table: the rules every row must keep, the rows
// whose values are fixed, and the per-game copy.

#include "objclass.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace {

// Checks the object template table const_objects together with obj_descr, which holds the name and
// appearance at the same index, and bases, which holds the first row of each class. Sweeps by
// class run from bases[cls] to last_row_of(cls), so they depend on the contiguity that the first
// test proves; other tests pin chosen rows or exact sets. The last test alone changes state: it
// builds the per-game copy in objects, alters it, and leaves the pointer null.
bool has_text(const char *s) { return s != nullptr && *s != '\0'; }

int row_class(int otyp) { return const_objects[otyp].oc_class; }

// A class ends just before the next one starts: if the next begins at row 50, this one ends at 49.
// The final class has no successor in bases, so its end comes from the row count.
int last_row_of(int cls) {
    return cls + 1 < OCLASS_COUNT ? bases[cls + 1] - 1 : num_object_types - 1;
}

TEST(ObjectTable, ClassesAreContiguousAndMatchBases) {
    EXPECT_EQ(bases[RANDOM_CLASS], 0);
    for (int cls = OCLASS_ILLEGAL; cls < OCLASS_COUNT; ++cls) {
        SCOPED_TRACE(cls);
        // Requires at least one row in the class. For an empty class the loop below would check
        // nothing and pass.
        ASSERT_LE(bases[cls], last_row_of(cls));
        // The row just before a class must belong to the class numbered one lower. The first class
        // has no predecessor, and the short circuit keeps the row before it from being read.
        EXPECT_TRUE(cls == OCLASS_ILLEGAL || row_class(bases[cls] - 1) == cls - 1);
        for (int otyp = bases[cls]; otyp <= last_row_of(cls); ++otyp)
            EXPECT_EQ(row_class(otyp), cls) << "row " << otyp;
    }
    EXPECT_EQ(bases[OCLASS_WAND], WAN_LIGHT);
    EXPECT_EQ(bases[OCLASS_GEM], DILITHIUM_CRYSTAL);
    EXPECT_STREQ(obj_descr[bases[OCLASS_GEM]].oc_name, "dilithium crystal");
}

TEST(ObjectTable, TerminatorIsIllegalClassAndOtherwiseZero) {
    // Builds the expected terminator with every field zero but the class, then compares the whole
    // struct, so a field added to objclass later is covered without a change here.
    objclass expected{};
    expected.oc_class = OCLASS_ILLEGAL;
    EXPECT_EQ(std::memcmp(&const_objects[num_object_types], &expected, sizeof expected), 0);
    EXPECT_EQ(obj_descr[num_object_types].oc_name, nullptr);
    EXPECT_EQ(obj_descr[num_object_types].oc_descr, nullptr);
}

TEST(ObjectTable, ProbabilitiesSumToOneThousandPerClass) {
    for (int cls = OCLASS_ILLEGAL; cls < OCLASS_COUNT; ++cls) {
        int sum = 0;
        for (int otyp = bases[cls]; otyp <= last_row_of(cls); ++otyp) {
            // Negative values are refused for each row, because they could otherwise offset others
            // and still leave the right total.
            EXPECT_GE(const_objects[otyp].oc_prob, 0) << "row " << otyp;
            sum += const_objects[otyp].oc_prob;
        }
        // For these two classes the template total must be 0. As no row is negative, that means
        // each of their rows holds 0. The other classes must reach 1000 exactly, so raising one
        // row means lowering another; the gold piece carries its class's 1000 alone.
        bool spread_by_game = cls == OCLASS_ILLEGAL || cls == OCLASS_RING;
        EXPECT_EQ(sum, spread_by_game ? 0 : 1000) << "class " << cls;
    }
}

TEST(ObjectTable, NameKnownExactlyForRowsWithoutAppearance) {
    for (int otyp = 0; otyp < num_object_types; ++otyp) {
        // Holds in both directions: a row without a separate appearance starts with its name
        // known, and one with an appearance doesn't. Gold has no appearance and is still not
        // marked known.
        bool expected = obj_descr[otyp].oc_descr == nullptr && otyp != GOLD_PIECE;
        EXPECT_EQ(const_objects[otyp].oc_name_known, expected) << "row " << otyp;
    }
}

TEST(ObjectTable, EveryRowHasANameOrIsASpareAppearance) {
    for (int otyp = 0; otyp < num_object_types; ++otyp) {
        // Spare rows hold an appearance with no identity of their own. Both ranges are inclusive,
        // so adding a spare scroll or wand means moving these bounds.
        bool spare = (otyp >= SCR_SPARE_FIRST && otyp <= SCR_SPARE_LAST) ||
                     (otyp >= WAN_SPARE_FIRST && otyp <= WAN_SPARE_LAST);
        SCOPED_TRACE(otyp);
        EXPECT_EQ(has_text(obj_descr[otyp].oc_name), !spare);
        if (spare) {
            EXPECT_TRUE(has_text(obj_descr[otyp].oc_descr));
            // With probability 0, a spare row adds nothing to the 1000 its class must total.
            EXPECT_EQ(const_objects[otyp].oc_prob, 0);
        }
    }
}

TEST(ObjectTable, NoRowIsPreDiscoveredOrDisclosed) {
    // The bound is inclusive here, so the terminator is checked too. The template has to start
    // with these fields clear because the game's copy is taken from it byte for byte.
    for (int otyp = 0; otyp <= num_object_types; ++otyp) {
        EXPECT_EQ(const_objects[otyp].oc_pre_discovered, 0u) << "row " << otyp;
        EXPECT_EQ(const_objects[otyp].oc_disclose_id, 0u) << "row " << otyp;
        EXPECT_EQ(const_objects[otyp].oc_name_idx, 0);
        EXPECT_EQ(const_objects[otyp].oc_descr_idx, 0);
        EXPECT_EQ(const_objects[otyp].oc_uname, nullptr);
    }
}

TEST(ObjectTable, UniqueAndNowishSets) {
    const std::set<int> uniques = {AMULET_OF_ZADUZI, CANDELABRUM_OF_INVOCATION, BELL_OF_OPENING,
                                   SPE_BOOK_OF_THE_DEAD};
    // Starting from the uniques makes each of them nowish as well; the four rows added next are
    // nowish without being unique.
    std::set<int> nowish = uniques;
    nowish.insert({SCR_WISHING, BLINDING_VENOM, VAMPIRE_BLOOD, ACID_VENOM});
    for (int otyp = 0; otyp < num_object_types; ++otyp) {
        // count() on a set gives 0 or 1, which matches the one-bit flag, so rows outside the set
        // are required to hold 0.
        EXPECT_EQ(const_objects[otyp].oc_unique, uniques.count(otyp)) << "row " << otyp;
        EXPECT_EQ(const_objects[otyp].oc_nowish, nowish.count(otyp)) << "row " << otyp;
    }
}

TEST(ObjectTable, BigArmourIsTheHeavySuitsAndTheLargeShield) {
    std::set<int> big_armor = {BANDED_MAIL, SPLINT_MAIL, BRONZE_PLATE_MAIL, PLATE_MAIL,
                               CRYSTAL_PLATE_MAIL, LARGE_SHIELD};
    // The dragon scale mails are added as an inclusive range, which relies on their rows being
    // consecutive.
    for (int otyp = GRAY_DRAGON_SCALE_MAIL; otyp <= YELLOW_DRAGON_SCALE_MAIL; ++otyp)
        big_armor.insert(otyp);
    for (int otyp = 0; otyp < num_object_types; ++otyp) {
        int cls = row_class(otyp);
        // Weapons, and tools with a skill, are left out because oc_big varies among them: the
        // two-handed sword and the unicorn horn have 1, the pick-axe has 0. Everything else that
        // isn't armour may be big just for the boulder.
        bool armed = cls == OCLASS_WEAPON || (cls == OCLASS_TOOL && const_objects[otyp].oc_subtyp);
        if (cls == OCLASS_ARMOR) {
            EXPECT_EQ(const_objects[otyp].oc_big, big_armor.count(otyp)) << "row " << otyp;
        } else if (!armed) {
            EXPECT_EQ(const_objects[otyp].oc_big, otyp == BOULDER) << "row " << otyp;
        }
    }
}

// What the skill code relies on: the absolute skill names a weapon skill, launchers are
// positive and their ammunition the negation.
TEST(ObjectTable, WeaponSkillsFollowTheSkillNumbering) {
    for (int otyp = bases[OCLASS_WEAPON]; otyp <= last_row_of(OCLASS_WEAPON); ++otyp) {
        int skill = const_objects[otyp].oc_subtyp;
        SCOPED_TRACE(obj_descr[otyp].oc_name);
        // Skill 0 is refused in the weapon class. Launchers and ammunition pair by sign, as with
        // the bow at 22 and the arrow at -22, so the negative range is limited to -27 to -22.
        EXPECT_TRUE((skill >= 1 && skill <= 28) || (skill >= -27 && skill <= -22));
        EXPECT_TRUE(const_objects[otyp].oc_uses_known && const_objects[otyp].oc_charged);
        // A negative skill means the item must be able to stack.
        if (skill < 0) {
            EXPECT_TRUE(const_objects[otyp].oc_merge);
        }
    }
    struct skill_case { int otyp, skill; };
    constexpr skill_case cases[] = {
        {ARROW, -22}, {YA, -22}, {CROSSBOW_BOLT, -24}, {DART, -25}, {SHURIKEN, -26},
        {BOOMERANG, -27}, {BOW, 22}, {SLING, 23}, {CROSSBOW, 24}, {TWO_HANDED_SWORD, 8},
        {DWARVISH_MATTOCK, 4}, {PICK_AXE, 4}, {UNICORN_HORN, 29}, {LANCE, 21},
        {GRAPPLING_HOOK, 14}, {SILVER_SABER, 10}, {BULLWHIP, 28}, {ROCK, -23}, {DIAMOND, -23}};
    for (auto c : cases)
        EXPECT_EQ(const_objects[c.otyp].oc_subtyp, c.skill) << obj_descr[c.otyp].oc_name;
}

TEST(ObjectTable, ArmourCategoriesMatchTheSlotGroups) {
    struct group { int first, last, category; };
    constexpr group groups[] = {
        {ELVEN_LEATHER_HELM, HELM_OF_TELEPATHY, arm_helm},
        {GRAY_DRAGON_SCALE_MAIL, CRYSTAL_PLATE_MAIL, arm_suit},
        {HAWAIIAN_SHIRT, T_SHIRT, arm_shirt},
        {MUMMY_WRAPPING, CLOAK_OF_DISPLACEMENT, arm_cloak},
        {SMALL_SHIELD, SHIELD_OF_REFLECTION, arm_shield},
        {LEATHER_GLOVES, GAUNTLETS_OF_DEXTERITY, arm_gloves},
        {LOW_BOOTS, LEVITATION_BOOTS, arm_boots}};
    int covered = 0;
    for (auto g : groups) {
        // Each group is an inclusive range of rows, and covered counts the rows visited across the
        // groups.
        for (int otyp = g.first; otyp <= g.last; ++otyp, ++covered) {
            const objclass &o = const_objects[otyp];
            SCOPED_TRACE(obj_descr[otyp].oc_name);
            EXPECT_EQ(o.oc_subtyp, g.category);
            // For armour these two fields hold the lowest and highest wearer size rather than
            // damage. The elven mithril-coat has 1 and 2; equal values, as on gray dragon scale
            // mail with 2 and 2, allow a single size.
            EXPECT_TRUE(o.oc_wldam > 0 && o.oc_wsdam <= o.oc_wldam);  // a wearer size range
            EXPECT_GE(o.oc_delay, 0);
        }
    }
    // The count must equal the size of the armour class, so an armour row added outside the seven
    // groups shows up here.
    EXPECT_EQ(covered, last_row_of(OCLASS_ARMOR) - bases[OCLASS_ARMOR] + 1);
}

// Every type the game shuffles must be magic, or the shuffle complains at each creation.
TEST(ObjectTable, ShuffledTypesAreMagic) {
    for (int cls : {OCLASS_RING, OCLASS_AMULET, OCLASS_SCROLL, OCLASS_SPELLBOOK, OCLASS_WAND}) {
        int last = last_row_of(cls);
        // Steps back from the end of the class to the last row that is magic and not unique. Both
        // conditions are needed: the Book of the Dead is magic but unique, and blank paper isn't
        // magic. The walk has no lower limit of its own, so each class listed needs at least one
        // magic, non-unique row.
        while (!const_objects[last].oc_magic || const_objects[last].oc_unique)
            --last;  // trailing mundane or unique types stay out of the shuffle
        // Between the class start and that row no mundane type may appear, so a new mundane scroll
        // belongs at the end, beside blank paper.
        for (int otyp = bases[cls]; otyp <= last; ++otyp)
            EXPECT_TRUE(const_objects[otyp].oc_magic) << "row " << otyp;
    }
    EXPECT_EQ(last_row_of(OCLASS_SCROLL), SCR_BLANK_PAPER);
    EXPECT_FALSE(const_objects[SCR_BLANK_PAPER].oc_magic);
    EXPECT_FALSE(const_objects[SPE_BLANK_PAPER].oc_magic);
    EXPECT_FALSE(const_objects[FAKE_AMULET_OF_ZADUZI].oc_magic);
}

TEST(ObjectTable, SpellbooksCarryDistinctLettersSchoolsAndLevels) {
    std::set<int> letters;
    // Stops before blank paper, so that row and those after it, such as the Book of the Dead,
    // needn't have a letter or a school.
    for (int otyp = SPE_DIG; otyp < SPE_BLANK_PAPER; ++otyp) {
        const objclass &o = const_objects[otyp];
        SCOPED_TRACE(obj_descr[otyp].oc_name);
        bool letter = (o.oc_oc1 >= 'a' && o.oc_oc1 <= 'z') || (o.oc_oc1 >= 'A' && o.oc_oc1 <= 'Z');
        EXPECT_TRUE(letter);
        // insert() reports false for a letter already taken. Upper and lower case count as
        // different, which leaves room for 52 spells.
        EXPECT_TRUE(letters.insert(o.oc_oc1).second) << "letter " << char(o.oc_oc1);
        // Schools use 30 to 36, directly above the weapon skills, which end at 29 with the unicorn
        // horn. Dig has 36.
        EXPECT_TRUE(o.oc_subtyp >= 30 && o.oc_subtyp <= 36);
        EXPECT_TRUE(o.oc_oc2 >= 1 && o.oc_oc2 <= 7);
        EXPECT_TRUE(o.oc_dir >= aim_nodir && o.oc_dir <= aim_ray);
        EXPECT_GT(o.oc_delay, 0);
    }
    // Dig's 'd' is the 100 that its row in telling_rows shows in column oc1.
    EXPECT_EQ(const_objects[SPE_DIG].oc_oc1, 'd');
    EXPECT_EQ(const_objects[SPE_CREATE_FAMILIAR].oc_oc1, 'A');
}

TEST(ObjectTable, WandsAreAimedAndCharged) {
    // Covers the wands that have an identity and stops before the spare appearances.
    for (int otyp = WAN_LIGHT; otyp < WAN_SPARE_FIRST; ++otyp) {
        const objclass &o = const_objects[otyp];
        EXPECT_TRUE(o.oc_dir >= aim_nodir && o.oc_dir <= aim_ray) << obj_descr[otyp].oc_name;
        EXPECT_TRUE(o.oc_charged && o.oc_uses_known);
    }
}

// The save record recognises exactly these two by material and nutrition.
TEST(ObjectTable, OnlyBlindfoldAndTowelAreClothToolsOfNutritionTwo) {
    for (int otyp = bases[OCLASS_TOOL]; otyp <= last_row_of(OCLASS_TOOL); ++otyp) {
        const objclass &o = const_objects[otyp];
        // Both properties must match. The bag of holding is cloth too, but its nutrition is 15, so
        // it isn't marked. A new cloth tool must avoid nutrition 2.
        bool marked = o.oc_material == MAT_CLOTH && o.oc_nutrition == 2;
        EXPECT_EQ(marked, otyp == BLINDFOLD || otyp == TOWEL) << obj_descr[otyp].oc_name;
    }
    EXPECT_EQ(const_objects[BLINDFOLD].oc_oprop, 30);
    EXPECT_EQ(const_objects[TOWEL].oc_oprop, 30);
}

TEST(ObjectTable, FieldsStayInTheirRanges) {
    for (int otyp = 0; otyp < num_object_types; ++otyp) {
        const objclass &o = const_objects[otyp];
        SCOPED_TRACE(otyp);
        EXPECT_LT(o.oc_material, MAT_COUNT);
        // Colours run from 0 to 15; the highest is the index of "white" in c_obj_colors.
        EXPECT_LT(o.oc_color, 16);
        EXPECT_LT(o.oc_oprop, 71);
        EXPECT_GE(o.oc_cost, 0);
        // A nonzero oc_tough is allowed just for rings and gems, such as the diamond, but isn't
        // required of them.
        EXPECT_TRUE(o.oc_tough == 0 || o.oc_class == OCLASS_RING || o.oc_class == OCLASS_GEM);
    }
}

// Rows whose every value is fixed; a change here changes the game.
struct telling_row {
    int otyp;
    // Null marks a spare row, which has an appearance but no name.
    const char *name;
    // The field order has to follow the column heading, because the initializers are positional
    // and a swap of two integer columns would still compile.
    unsigned known, merge, uses, magic, charged, unique, nowish, big, tough;
    int dir, material, subtyp, oprop, delay, color, prob, weight, cost, wsdam, wldam, oc1, oc2,
        nutrition;
};
// clang-format off
constexpr telling_row telling_rows[] = {
//   row  name                               kn mg us mc ch un nw bg tg dir mat             sub  prop dl cl prob  wt    cost   sd ld oc1  oc2 nut
    {1,   "arrow",                           1, 1, 1, 0, 1, 0, 0, 0, 0, 1,  MAT_IRON,       -22, 0,   0, 6,  55,  1,    2,     7, 6, 0,   0,  1},
    {37,  "two-handed sword",                1, 0, 1, 0, 1, 0, 0, 1, 0, 2,  MAT_IRON,       8,   0,   0, 6,  22,  150,  50,    12, 6, 0,  0,  150},
    {45,  "dwarvish mattock",                0, 0, 1, 0, 1, 0, 0, 1, 0, 4,  MAT_IRON,       4,   0,   0, 6,  13,  120,  50,    12, 8, -1, 0,  120},
    {73,  "gray dragon scale mail",          1, 0, 1, 1, 1, 0, 0, 1, 0, 0,  MAT_DRAGONHIDE, 0,   45,  5, 7,  0,   40,   1200,  2, 2,  9,  0,  40},
    {101, "elven mithril-coat",              1, 0, 1, 0, 1, 0, 0, 0, 0, 0,  MAT_MITHRIL,    0,   0,   1, 6,  15,  150,  240,   1, 2,  5,  3,  150},
    {118, "cloak of magic resistance",       0, 0, 1, 1, 1, 0, 0, 0, 0, 0,  MAT_CLOTH,      5,   45,  0, 15, 2,   10,   60,    1, 3,  1,  3,  10},
    {148, "regeneration",                    0, 0, 0, 1, 0, 0, 0, 0, 0, 0,  MAT_STONE,      0,   10,  0, 7,  0,   3,    200,   0, 0,  0,  0,  15},
    {181, "Amulet of Zaduzi",                0, 0, 1, 1, 0, 1, 1, 0, 0, 0,  MAT_MITHRIL,    0,   0,   0, 6,  0,   20,   30000, 0, 0,  0,  0,  20},
    {187, "bag of holding",                  0, 0, 0, 1, 0, 0, 0, 0, 0, 0,  MAT_CLOTH,      0,   0,   0, 3,  20,  15,   100,   0, 0,  0,  0,  15},
    {227, "pick-axe",                        1, 0, 1, 0, 1, 0, 0, 0, 0, 4,  MAT_IRON,       4,   0,   0, 6,  20,  100,  50,    6, 3,  4,  0,  100},
    {229, "unicorn horn",                    1, 0, 1, 1, 1, 0, 0, 1, 0, 1,  MAT_BONE,       29,  0,   0, 15, 0,   8,    100,   12, 12, 1, 0,  8},
    {233, "corpse",                          1, 1, 0, 0, 0, 0, 0, 0, 0, 0,  MAT_FLESH,      0,   0,   1, 3,  0,   0,    5,     0, 0,  0,  0,  0},
    {256, "food ration",                     1, 1, 0, 0, 0, 0, 0, 0, 0, 0,  MAT_ORGANIC,    0,   0,   5, 3,  380, 20,   45,    0, 0,  0,  0,  800},
    {259, "tin",                             1, 1, 1, 0, 0, 0, 0, 0, 0, 0,  MAT_METAL,      0,   0,   0, 6,  75,  10,   5,     0, 0,  0,  0,  0},
    {285, "water",                           0, 1, 0, 0, 0, 0, 0, 0, 0, 0,  MAT_GLASS,      0,   0,   0, 6,  92,  20,   100,   0, 0,  0,  0,  10},
    {298, "identify",                        0, 1, 0, 1, 0, 0, 0, 0, 0, 0,  MAT_PAPER,      0,   0,   0, 15, 180, 5,    20,    0, 0,  0,  0,  6},
    {308, nullptr,                           0, 1, 0, 1, 0, 0, 0, 0, 0, 0,  MAT_PAPER,      0,   0,   0, 15, 0,   5,    100,   0, 0,  0,  0,  6},
    {322, "dig",                             0, 0, 0, 1, 0, 0, 0, 0, 0, 3,  MAT_PAPER,      36,  0,   6, 15, 20,  50,   200,   0, 0,  100, 2, 20},
    {363, "Book of the Dead",                0, 0, 1, 1, 0, 1, 1, 0, 0, 0,  MAT_PAPER,      0,   0,   0, 15, 0,   20,   10000, 0, 0,  0,  7,  20},
    {368, "wishing",                         0, 0, 1, 1, 1, 0, 0, 0, 0, 1,  MAT_WOODEN,     0,   0,   0, 3,  5,   7,    500,   0, 0,  0,  0,  30},
    {388, nullptr,                           0, 0, 1, 1, 1, 0, 0, 0, 0, 0,  MAT_WOODEN,     0,   0,   0, 3,  0,   7,    150,   0, 0,  0,  0,  30},
    {391, "gold piece",                      0, 1, 0, 0, 0, 0, 0, 0, 0, 0,  MAT_GOLD,       0,   0,   0, 11, 1000, 1,   1,     0, 0,  0,  0,  0},
    {393, "diamond",                         0, 1, 0, 0, 0, 0, 0, 0, 1, 0,  MAT_GEMSTONE,   -23, 0,   0, 15, 3,   1,    4000,  3, 3,  0,  0,  15},
    {424, "loadstone",                       0, 1, 0, 1, 0, 0, 0, 0, 0, 0,  MAT_STONE,      -23, 0,   0, 7,  10,  500,  1,     15, 15, 0, 0,  10},
    {429, "boulder",                         1, 0, 0, 0, 0, 0, 0, 1, 0, 0,  MAT_STONE,      0,   0,   0, 7,  100, 6000, 0,     20, 20, 0, 0,  2000},
    {431, "heavy iron ball",                 1, 0, 0, 0, 0, 0, 0, 0, 0, 4,  MAT_IRON,       0,   0,   0, 6,  1000, 480, 10,    25, 25, 0, 0,  200},
    {434, "vampire blood",                   0, 1, 0, 1, 0, 0, 1, 0, 0, 0,  MAT_LIQUID,     0,   0,   0, 1,  0,   1,    1,     9, 9,  40, 0,  0},
};
// clang-format on

TEST(ObjectTable, TellingRowsHoldTheirFixedValues) {
    // A row dropped from or added to the list stops the build until this count is changed with it.
    static_assert(std::size(telling_rows) == 27);
    for (const telling_row &t : telling_rows) {
        const objclass &o = const_objects[t.otyp];
        SCOPED_TRACE(t.otyp);
        if (t.name) {
            EXPECT_STREQ(obj_descr[t.otyp].oc_name, t.name);
        } else {
            EXPECT_EQ(obj_descr[t.otyp].oc_name, nullptr);
        }
        // Copies the flags into an array so that a loop can compare them. The order must match
        // want below; "flag 3" in a failure is oc_magic, counting from 0.
        unsigned flags[] = {o.oc_name_known, o.oc_merge, o.oc_uses_known, o.oc_magic,
                            o.oc_charged,    o.oc_unique, o.oc_nowish,    o.oc_big, o.oc_tough};
        unsigned want[] = {t.known,   t.merge,  t.uses,   t.magic, t.charged,
                           t.unique,  t.nowish, t.big,    t.tough};
        for (std::size_t i = 0; i < std::size(flags); ++i)
            EXPECT_EQ(flags[i], want[i]) << "flag " << i;
        // Converts the remaining columns to int for the same kind of loop. "column 6" in a failure
        // is oc_prob, and a column added here needs its partner at the same position in expected.
        int got[] = {int(o.oc_dir),  int(o.oc_material), o.oc_subtyp, o.oc_oprop,
                     o.oc_delay,     o.oc_color,         o.oc_prob,   o.oc_weight,
                     o.oc_cost,      o.oc_wsdam,         o.oc_wldam,  o.oc_oc1,
                     o.oc_oc2,       o.oc_nutrition};
        int expected[] = {t.dir,  t.material, t.subtyp, t.oprop, t.delay, t.color, t.prob,
                          t.weight, t.cost,   t.wsdam,  t.wldam, t.oc1,   t.oc2,   t.nutrition};
        for (std::size_t i = 0; i < std::size(got); ++i)
            EXPECT_EQ(got[i], expected[i]) << "column " << i;
    }
}

TEST(ObjectTable, NamesAndAppearancesSpotChecks) {
    // The cases include rows that share an appearance, like the two runed broadswords, and the
    // imitation amulet, whose appearance is the real amulet's name.
    struct text_case { int otyp; const char *name, *descr; };
    constexpr text_case cases[] = {
        {STRANGE_OBJECT, "strange object", nullptr},
        {RUNESWORD, "runesword", "runed broadsword"},
        {ELVEN_BROADSWORD, "elven broadsword", "runed broadsword"},
        {RIN_ADORNMENT, "adornment", "wooden"},
        {FAKE_AMULET_OF_ZADUZI, "cheap plastic imitation of the Amulet of Zaduzi",
         "Amulet of Zaduzi"},
        {BELL_OF_OPENING, "Bell of Opening", "silver bell"},
        {SCR_SPARE_LAST, nullptr, "PATENT PENDING"},
        {SCR_BLANK_PAPER, "blank paper", "unlabeled"},
        {WAN_SPARE_LAST, nullptr, "jeweled"},
        {ROCK, "rock", nullptr},
        {ACID_VENOM, "acid venom", "splash of venom"}};
    for (auto c : cases) {
        SCOPED_TRACE(c.otyp);
        // Constructing a std::string from a null pointer is undefined, so a missing text becomes
        // "-" on both sides.
        EXPECT_EQ(std::string(obj_descr[c.otyp].oc_name ? obj_descr[c.otyp].oc_name : "-"),
                  std::string(c.name ? c.name : "-"));
        EXPECT_EQ(std::string(obj_descr[c.otyp].oc_descr ? obj_descr[c.otyp].oc_descr : "-"),
                  std::string(c.descr ? c.descr : "-"));
    }
    EXPECT_STREQ(materialnm[MAT_DRAGONHIDE], "dragonhide");
    EXPECT_STREQ(materialnm[MAT_STONE], "stone");
    EXPECT_STREQ(c_obj_colors[8], "dark gray");
    EXPECT_STREQ(c_obj_colors[15], "white");
}

TEST(ObjectList, InitCopiesTheTemplateAndReplacesAnEarlierBlock) {
    init_objlist();
    // Fatal, because the next line writes through this pointer.
    ASSERT_NE(objects, nullptr);
    objects[RIN_ADORNMENT].oc_prob = 36;  // a game changes its own copy only
    // The second call comes after the change, so the comparison below shows that the altered block
    // was replaced by a fresh copy and not kept.
    init_objlist();
    EXPECT_EQ(std::memcmp(objects, const_objects.data(), sizeof(objclass) * num_object_rows), 0);
    // The 36 was written to the game's copy, so the template must still hold the 0 that the ring
    // class requires.
    EXPECT_EQ(const_objects[RIN_ADORNMENT].oc_prob, 0);
    free_objlist();
    // Freeing must also clear the pointer, so a later null check sees that there's no copy.
    EXPECT_EQ(objects, nullptr);
    free_objlist();  // releasing twice is harmless
}

}  // namespace
