// The end-of-game lists: vanquished species by level with their kill counts, genocided and
// extinct species, the questions before them and the counts the score uses.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "end.h"
#include "object_fixture.h"
#include "prop.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each test fills the mvitals table directly, calls a list function and compares the menu that the
// scripted client recorded. The list functions take a default answer and whether to ask. When they
// ask, the reply comes from the answers queued with yes_no, so these must be queued before the
// call.
class EndLists : public object_fixture {
protected:
    void SetUp() override
    {
        object_fixture::SetUp();
        open_game_log();
    }

    std::vector<std::string> shown_menu(const char *title) const
    {
        // Returns the rows of the first menu with this title. A menu that was never shown gives an
        // empty list, which the tests' ElementsAre checks then reject.
        for (const callback_record *m : client.calls_to(slot::display_menu))
            if (m->text == title)
                return m->items;
        return {};
    }
};

// The kills are entered in another order than they are listed. Unique monsters keep their name and
// get "twice", "thrice" or "(4 times)", while ordinary species get an article or a number with the
// plural. num_vanquished counts 6 species, but the closing line counts creatures: 4 + 1 + 5 + 3 +
// 4 + 2 = 19.
TEST_F(EndLists, VanquishedByLevelWithCountsAndTotal)
{
    mvitals[PM_NEWT].died = 4;
    mvitals[PM_JACKAL].died = 1;
    mvitals[PM_SOLDIER_ANT].died = 5;
    mvitals[PM_ORACLE].died = 3;
    mvitals[PM_CROESUS].died = 4;
    mvitals[PM_MEDUSA].died = 2;
    EXPECT_EQ(num_vanquished(), 6);
    EXPECT_EQ(list_vanquished('y', false), 'y');
    EXPECT_THAT(shown_menu("Vanquished creatures:"),
                ElementsAre("Medusa (twice)", "Croesus (4 times)", "The Oracle (thrice)",
                            "5 soldier ants", "a jackal", "4 newts", "",
                            "19 creatures vanquished."));
}

// With a single species the total line and the blank before it are left out. The partridge is the
// extra line for a hallucinating hero.
TEST_F(EndLists, OneSpeciesHasNoTotalAndHallucinationAddsAPartridge)
{
    mvitals[PM_JACKAL].died = 1;
    u.uintrinsic[HALLUC] = 50;
    list_vanquished('y', false);
    EXPECT_THAT(shown_menu("Vanquished creatures:"),
                ElementsAre("a jackal", "and a partridge in a pear tree"));
}

// With no kills the default answer comes back unasked. After one kill, 'n' skips this list alone,
// while 'q' also sets stopprint, the flag that tells later end-of-game output to stay away.
// Neither answer shows a menu.
TEST_F(EndLists, QuestionDecidesAndQuitStopsLaterOutput)
{
    EXPECT_EQ(list_vanquished('y', true), 'y');  // nothing killed: no question, no list
    EXPECT_THAT(client.calls_to(slot::yn_function), IsEmpty());

    mvitals[PM_JACKAL].died = 1;
    client.yes_no('n').yes_no('q');
    EXPECT_EQ(list_vanquished('y', true), 'n');
    EXPECT_EQ(program_state.stopprint, 0);
    EXPECT_EQ(list_vanquished('y', true), 'q');
    EXPECT_NE(program_state.stopprint, 0);
    EXPECT_THAT(client.texts_of(slot::yn_function),
                ElementsAre("Do you want an account of creatures vanquished?",
                            "Do you want an account of creatures vanquished?"));
    EXPECT_THAT(client.calls_to(slot::display_menu), IsEmpty());
}

// Both kinds share one list, in which extinct species carry a mark, and the two totals follow
// separately. Medusa's extinct flag is ignored in the count as well as in the list, so one
// extinction remains, the newts.
TEST_F(EndLists, GenocidedAndExtinctSpecies)
{
    mvitals[PM_SOLDIER_ANT].mvflags = MV_GENOCIDED;
    mvitals[PM_ORACLE].mvflags = MV_GENOCIDED;
    mvitals[PM_NEWT].mvflags = MV_EXTINCT;
    mvitals[PM_MEDUSA].mvflags = MV_EXTINCT;  // a unique species is never counted extinct
    EXPECT_EQ(num_genocides(), 2);
    EXPECT_EQ(num_extinctions(), 1);
    client.yes_no('y');
    // The default is 'n', so a returned 'y' proves that the client's answer was used.
    EXPECT_EQ(list_genocided('n', true), 'y');
    EXPECT_THAT(client.texts_of(slot::yn_function),
                ElementsAre("Do you want a list of species genocided or extinct?"));
    EXPECT_THAT(shown_menu("Genocided or extinct species:"),
                ElementsAre("soldier ants", "newts (extinct)", "Oracle", "", "2 species genocided.",
                            "1 species extinct."));
}

// With no extinct species, the question, the title and the totals all leave extinction out.
TEST_F(EndLists, GenocideOnlyAsksTheShorterQuestion)
{
    mvitals[PM_JACKAL].mvflags = MV_GENOCIDED;
    client.yes_no('y');
    list_genocided('n', true);
    EXPECT_THAT(client.texts_of(slot::yn_function),
                ElementsAre("Do you want a list of species genocided?"));
    EXPECT_THAT(shown_menu("Genocided species:"),
                ElementsAre("jackals", "", "1 species genocided."));
}

}  // namespace
