// The score list's rows and the tombstone's fields.
#include <gtest/gtest.h>

#include <cstring>

#include "topten.h"

namespace {

// Value-initialised, so fields not set here stay zero; text too long for entrytxt is silently cut
// but still terminated.
zd_topten_entry entry(int rank, int points, const char *text, int hp, int maxhp)
{
    zd_topten_entry e{};
    e.rank = rank, e.points = points, e.hp = hp, e.maxhp = maxhp;
    snprintf(e.entrytxt, sizeof e.entrytxt, "%s", text);
    return e;
}

TEST(Topten, HeadingPlacesHitPointsAtColumn66On80Columns)
{
    const std::string h = topten_heading(80);
    // The match begins at the blank, so the letters "Hp" occupy columns 67 and 68.
    EXPECT_EQ(h.find(" Hp [max] "), 66u);
    EXPECT_EQ(h.substr(0, 21), " No     Points   Name");
}

TEST(Topten, ShortEntryTakesOneRowLongOneWrapsAtABlank)
{
    const auto one = topten_entry_rows(entry(1, 1234, "Mira the Valkyrie, died on level 3", 0, 17), 80);
    // A fatal check, because the indexing below needs the row to exist.
    ASSERT_EQ(one.size(), 1u);
    // Zero hit points print as "-", right-aligned to column 68, under the "p" of the heading.
    EXPECT_EQ(one[0], "   1       1234  Mira the Valkyrie, died on level 3                 -  [17] ");
    EXPECT_EQ(one[0].size(), 76u);

    const std::string text = "Mira the Valkyrie, killed by a very angry jackal on dungeon level 12";
    const auto two = topten_entry_rows(entry(12, 99, text.c_str(), 5, 30), 80);
    ASSERT_EQ(two.size(), 2u);
    // The 48 characters up to "jackal" fill columns 17 to 64; the hit point columns stay blank, as
    // those figures go on the last row.
    EXPECT_EQ(two[0], "  12         99  Mira the Valkyrie, killed by a very angry jackal           ");
    EXPECT_EQ(two[1], std::string(17, ' ') + "on dungeon level 12" + std::string(29, ' ') +
                          "   5  [30] ");
}

TEST(Tombstone, FieldsAreCentredAndDeathSplitsAtBlanks)
{
    const auto rip = tombstone_picture("Mira", 250, "killed by a giant beetle while praying", 2026);
    EXPECT_EQ(rip[6], "                  |       Mira       |");
    EXPECT_EQ(rip[7], "                  |      250 Au      |");
    // "killed by a giant" would be 17 characters, one over the limit, so the break comes before
    // "giant". Eleven characters in 18 columns leave seven blanks, the odd one on the right.
    EXPECT_EQ(rip[8], "                  |   killed by a    |");
    EXPECT_EQ(rip[9], "                  |   giant beetle   |");
    EXPECT_EQ(rip[10], "                  |  while praying   |");
    EXPECT_EQ(rip[11], "                  |                  |");
    EXPECT_EQ(rip[12], "                  |       2026       |");
    EXPECT_EQ(rip[14], "        _________)/\\\\_//(\\/(/\\)/\\//\\/|_)_______");
}

TEST(Tombstone, LongWordIsCutAfterSixteen)
{
    const auto rip = tombstone_picture("AVeryLongHeroNameIndeed", 0,
                                       "disintegratedcompletely", 999);
    // The rest of the name is dropped, while an overlong death word continues on the next row.
    EXPECT_EQ(rip[6], "                  | AVeryLongHeroNam |");
    EXPECT_EQ(rip[8], "                  | disintegratedcom |");
    EXPECT_EQ(rip[9], "                  |     pletely      |");
    // Eight blanks left and seven right: the year is centred as if four characters wide.
    EXPECT_EQ(rip[12], "                  |        999       |");
}

} // namespace
