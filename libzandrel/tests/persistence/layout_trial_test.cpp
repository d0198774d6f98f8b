// Reading a file on trial in a layout that may not be its own: a record that cannot be ends
// the trial, and what an ordinary load reports and goes on from does not.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "layout_trial.h"
#include "messages.h"
#include "save.h"

namespace {

using ::testing::ElementsAre;

constexpr record_layout layout0[] = {record_layout::piles_and_doors, record_layout::first};

// A bones file is read in a survivable read: the report that a trial held, made once the
// trial has read the file whole, refuses it as a read in that layout alone would.
TEST(LayoutTrial, AReportThatAnOrdinaryLoadSurvivesDoesNotEndTheTrial)
{
    std::vector<record_layout> read;
    int undone = 0;
    std::string refused;
    try {
        survivable_read_scope bones;
        read_in_layouts(
            layout0,
            [&](record_layout layout) {
                read.push_back(layout);
                impossible("no old fruit?");
            },
            [&] { undone++; });
    } catch (const unreadable_input &e) {
        refused = e.reason;
    }
    EXPECT_THAT(read, ElementsAre(record_layout::piles_and_doors));
    EXPECT_EQ(undone, 0);
    EXPECT_EQ(refused, "no old fruit?");
}

TEST(LayoutTrial, ARecordThatCannotBeEndsTheTrialAndItsReportsWithIt)
{
    std::vector<record_layout> read;
    int undone = 0;
    read_in_layouts(
        layout0,
        [&](record_layout layout) {
            read.push_back(layout);
            if (layout == record_layout::piles_and_doors) {
                impossible("bad monster weapon restore");
                damaged_record("pile place", -3);
            }
        },
        [&] { undone++; });
    EXPECT_THAT(read, ElementsAre(record_layout::piles_and_doors, record_layout::first));
    EXPECT_EQ(undone, 1);
}

}  // namespace
