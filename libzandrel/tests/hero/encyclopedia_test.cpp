// The encyclopedia: lookups in the shipped "data" (a named pet finds its species' entry, and
// every species and object type has one), the subject's normal form and negative patterns,
// and damaged files, which are reported while the command goes on.
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "detect_fixture.h"
#include "encyclopedia.h"
#include "look.h"
#include "objclass.h"
#include "objnam.h"
#include "prefix_fixture.h"

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Value;

namespace {

// Prompts and menus go through the game log: the tests that reach them open one.
class pager_fixture : public detect_fixture {
protected:
    void SetUp() override
    {
        detect_fixture::SetUp();
        program_state.game_running = 1;
        for (int otyp = 0; otyp < num_object_types; otyp++)
            objects[otyp].oc_name_idx = int16_t(otyp);
        data_ = client.folder() + "/";
    }
    void TearDown() override
    {
        program_state.game_running = 0;
        // A typed answer is kept for repeating the command; the fixture's records are reset
        // without the game's own release.
        std::free(flags.last_str_buf);
        flags.last_str_buf = nullptr;
        dlb_cleanup();
        fqn_prefix[DATAPREFIX] = nullptr;
        detect_fixture::TearDown();
    }

    void use_shipped_data()
    {
        fqn_prefix[DATAPREFIX] = const_cast<char *>(client.paths()[DATAPREFIX]);
        dlb_cleanup();
        ASSERT_TRUE(dlb_init());
    }
    void use_data_file(const std::string &bytes)
    {
        fqn_prefix[DATAPREFIX] = data_.data();
        std::ofstream(data_ + "zddat", std::ios::binary)
            << data_archive_of({{"data", bytes}, {"other", "x"}});
        dlb_cleanup();
        ASSERT_TRUE(dlb_init());
    }

    // The menus shown since the last call: title and lines.
    std::vector<const callback_record *> menus() const
    {
        return client.calls_to(slot::display_menu);
    }

    std::string data_;
};

// A file of one entry with the given index; the text section follows the index.
std::string file_with_index(const std::string &index, const std::string &texts,
                            const std::string &eol = "\n")
{
    const std::string head = "header" + eol;
    char offset[16];
    std::snprintf(offset, sizeof offset, "%08zx", head.size() + 8 + eol.size() + index.size());
    return head + offset + eol + index + texts;
}

TEST_F(pager_fixture, ANamedPetFindsItsSpeciesEntry)
{
    open_game_log();
    use_shipped_data();
    checkfile("tame puppy named Rex", nullptr, true, true);
    ASSERT_EQ(menus().size(), 1u);
    const callback_record &menu = *menus()[0];
    EXPECT_EQ(menu.text, "Puppy");
    // The species lines come first, then an empty line and the entry.
    EXPECT_THAT(menu.items.front(), HasSubstr("Difficulty"));
    EXPECT_THAT(menu.items, Contains(""));
    EXPECT_THAT(menu.items.back(), HasSubstr("cursed things"));
}

TEST_F(pager_fixture, FarlookWithMoreInfoShowsTheCreaturesEntry)
{
    open_game_log();
    use_shipped_data();
    monst *dog = add_monster(PM_PUPPY, 12, 6);
    dog->mtame = 10;
    newsym(12, 6);
    client.position(12, 6, ZDCR_MOREINFO);
    zd_cmd_arg none{};
    doquickwhatis(&none);
    ASSERT_EQ(menus().size(), 1u);
    EXPECT_EQ(menus()[0]->text, "Puppy");
}

TEST_F(pager_fixture, AWarningIsNeverLookedUp)
{
    open_game_log();
    use_shipped_data();
    dbuf_set(12, 6, 14, 0, 0, 0, false, num_species + 1 + 1, 0, 0, 0);
    client.position(12, 6, ZDCR_MOREINFO_CONTINUE).position(15, 7, ZDCR_MOREINFO);
    zd_cmd_arg none{};
    doquickwhatis(&none);
    EXPECT_THAT(menus(), IsEmpty());
}

TEST_F(pager_fixture, WhatisLooksUpATypedWord)
{
    open_game_log();
    use_shipped_data();
    client.yes_no('n').line("The Newts");
    zd_cmd_arg none{};
    dowhatis(&none);
    EXPECT_THAT(client.texts_of(slot::getlin), Contains("Specify what? (type the word)"));
    ASSERT_EQ(menus().size(), 1u);
    EXPECT_EQ(menus()[0]->text, "Newts");
    EXPECT_THAT(menus()[0]->items.back(), HasSubstr("newts"));
}

TEST_F(pager_fixture, AnythingButYesToMoreInfoShowsNothingMore)
{
    open_game_log();
    use_shipped_data();
    client.yes_no('n');
    checkfile("dagger", nullptr, false, false);
    EXPECT_THAT(client.texts_of(slot::yn_function), Contains("More info?"));
    EXPECT_THAT(menus(), IsEmpty());
}

TEST_F(pager_fixture, ANegativePatternSkipsItsWholeGroup)
{
    open_game_log();
    // "rex" is the alternative key of the subject; the later "puppy" of the same group would
    // match the subject but is never reached.
    const std::string texts = "\tFirst entry.\n\tSecond entry.\n";
    use_data_file(file_with_index("~rex\npuppy\n0,1\n*\n14,1\n.\n", texts));
    checkfile("a puppy named rex", nullptr, true, true);
    ASSERT_EQ(menus().size(), 1u);
    EXPECT_EQ(menus()[0]->items.back(), "Second entry.");
}

TEST_F(pager_fixture, LinesWithCarriageReturnsStillParse)
{
    open_game_log();
    use_data_file(file_with_index("newt\r\n0,1\r\n.\r\n", "\tA small\tnewt.\r\n", "\r\n"));
    checkfile("newt", nullptr, true, true);
    ASSERT_EQ(menus().size(), 1u);
    EXPECT_EQ(menus()[0]->items.back(), "A small newt.");
}

struct damaged_case {
    const char *what;
    std::string bytes;
    const char *trouble;  // what the trouble log says, or null
    const char *message;  // what the player is told, or null
};

const std::string overlong_pattern(300, 'x');

const damaged_case damaged_cases[] = {
    {"entry offset past the end", file_with_index("dagger\n9999,2\n.\n", "\tText.\n"), nullptr,
     "? Seek error on 'data' file!"},
    {"entry longer than the file", file_with_index("dagger\n0,5\n.\n", "\tText.\n"),
     "'data' file in wrong format", nullptr},
    {"over-long pattern line", file_with_index(overlong_pattern + "\ndagger\n0,1\n.\n", "\tT\n"),
     "'data' file in wrong format", nullptr},
    {"missing final offset line", file_with_index("dagger\n", ""), "'data' file in wrong format",
     nullptr},
    {"offset line without a count", file_with_index("dagger\n0\n.\n", "\tT\n"),
     "'data' file in wrong format", nullptr},
    {"text section at offset 0", "header\n00000000\ndagger\n0,1\n.\n\tT\n",
     "'data' file in wrong format", nullptr},
    {"only a header", "header\n", "can't read 'data' file", nullptr},
};

// With no game log open the internal error returns at once, as a player going on would.
TEST_F(pager_fixture, ADamagedFileIsReportedAndTheGameGoesOn)
{
    for (const damaged_case &c : damaged_cases) {
        SCOPED_TRACE(c.what);
        use_data_file(c.bytes);
        client.forget_calls();
        checkfile("dagger", nullptr, true, true);
        EXPECT_THAT(menus(), IsEmpty());
        if (c.trouble) {
            EXPECT_THAT(trouble_log(), HasSubstr(c.trouble));
        }
        if (c.message) {
            EXPECT_THAT(client.messages(), Contains(c.message));
        }
    }
}

TEST_F(pager_fixture, AMissingFileIsReported)
{
    fqn_prefix[DATAPREFIX] = data_.data();
    std::ofstream(data_ + "zddat", std::ios::binary) << data_archive_of({{"other", "x"}});
    dlb_cleanup();
    ASSERT_TRUE(dlb_init());
    checkfile("dagger", nullptr, true, true);
    EXPECT_THAT(client.messages_on(msgc_saveload), Contains("Cannot open data file!"));
}

TEST_F(pager_fixture, AnUnknownTypedNameIsSaidToBeUnknown)
{
    open_game_log();
    use_shipped_data();
    checkfile("frobnicator", nullptr, true, true);
    EXPECT_THAT(client.messages_on(msgc_info),
                Contains("I don't have any information on those things."));
}

// Every species and every named object type finds an entry of its own: a species' menu
// has the empty line between its species lines and the entry, an object's menu has lines.
// The names without one are listed together.
TEST_F(pager_fixture, EverySpeciesAndObjectTypeHasAnEntry)
{
    open_game_log();
    use_shipped_data();
    std::vector<std::string> without_entry;
    auto look_up = [&](const std::string &name, bool species) {
        client.forget_calls();
        checkfile(name.c_str(), nullptr, true, true);
        const bool found = menus().size() == 1 &&
                           (species ? Value(menus()[0]->items, Contains(""))
                                    : !menus()[0]->items.empty());
        if (!found)
            without_entry.push_back(name);
    };
    for (int pm = 0; pm < num_species; pm++)
        look_up(mons[pm].mname, true);
    // What a player looks up of a carried object is its type's name once it is known.
    for (int otyp = 0; otyp < num_object_types; otyp++)
        objects[otyp].oc_name_known = 1;
    for (int otyp = 0; otyp < num_object_types; otyp++)
        if (obj_descr[otyp].oc_name)
            look_up(simple_typename(otyp), false);
    EXPECT_THAT(without_entry, IsEmpty());
}

}  // namespace
