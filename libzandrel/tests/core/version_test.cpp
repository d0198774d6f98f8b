// The version stamp: its bytes in a memory file, the checks and their two complaints, and
// the "version" command.

#include <span>
#include <vector>

#include <gmock/gmock.h>

#include "core_fixture.h"
#include "memfile.h"
#include "version.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each test gets its own memory file on top of the core fixture, so positions and tags start
// afresh. Setup runs the base first and teardown runs in reverse, so the file is freed while the
// core state is still up.
class Version : public core_fixture {
protected:
    void SetUp() override
    {
        core_fixture::SetUp();
        mnew(&mf, nullptr);
    }
    void TearDown() override
    {
        mfree(&mf);
        core_fixture::TearDown();
    }
    memfile mf;
};

TEST_F(Version, StampIsTaggedAndWrittenLittleEndian)
{
    store_version(&mf);
    // A fatal check, since the comparison below reads twelve bytes of the buffer.
    ASSERT_EQ(mf.pos, 12);
    // The incarnation's lowest byte is the save layout.
    const unsigned char expected[12] = {save_layout, 0x04, 0x00, 0x03, 0,    0,
                                        0,           0,    0x9d, 0x41, 0x1b, 0x21};
    // The stamp is three 32-bit words, low byte first: incarnation 0x030004 followed by the layout
    // byte, feature set 0, then 0x211B419D stored as 9d 41 1b 21.
    EXPECT_TRUE(std::equal(expected, expected + 12, mf.buf.get()));
    ASSERT_FALSE(mf.tag_list.empty());
    EXPECT_EQ(mf.tag_list.back().tagtype, MTAG_VERSION);
    EXPECT_EQ(mf.tag_list.back().tagdata, 0);
    // The tag marks where the stamp begins, not the position 12 reached after writing it.
    EXPECT_EQ(mf.tag_list.back().pos, 0);
}

TEST_F(Version, StoredStampIsUpToDate)
{
    store_version(&mf);
    // Writing left the position at the end; reading starts from the current position, so it must
    // be rewound.
    mf.pos = 0;
    EXPECT_TRUE(uptodate(&mf, "save"));
    EXPECT_EQ(mf.pos, 12);
    EXPECT_THAT(client.messages(), IsEmpty());
}

// One call of check_version: the stamp given, whether it may complain, and the result and message
// expected. The version is judged before the configuration: 0x03000300 with feature set 1 differs
// in both, yet only the version mismatch is reported.
struct check_case {
    version_info stamp;
    bool complain;
    int result;
    const char *message;  // null: none
};

// The data files' stamp, as their formats give it, and the save stamp's neighbours.
const check_case check_cases[] = {
    {{0x03000400, 0, 0x211B419D}, true, 1, nullptr},
    {save_file_version, true, 0, "Version mismatch for file \"bones\"."},
    {{0x03000300, 1, 0}, true, 0, "Version mismatch for file \"bones\"."},
    {{0x03000400, 1, 0x211B419D}, true, 0, "Configuration incompatibility for file \"bones\"."},
    {{0x03000400, 0, 0x211B419E}, true, 0, "Configuration incompatibility for file \"bones\"."},
    {{0x03000400, 1, 0x211B419D}, false, 0, nullptr},
    {{0x03000401, 0, 0x211B419D}, false, 0, nullptr},
};

TEST_F(Version, CheckNamesTheKindOfMismatch)
{
    for (const check_case &c : check_cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.stamp.incarnation << " "
                                        << c.stamp.feature_set << " " << c.complain);
        // Messages pile up across cases, so an earlier complaint would otherwise fail a later case
        // that expects silence.
        client.forget_calls();
        EXPECT_EQ(check_version(&c.stamp, "bones", c.complain), c.result);
        if (c.message)
            EXPECT_THAT(client.messages_on(msgc_saveload), ElementsAre(c.message));
        else
            EXPECT_THAT(client.messages(), IsEmpty());
    }
}

TEST_F(Version, UptodateWithoutANameIsSilent)
{
    mwrite32(&mf, int32_t(save_file_version.incarnation));
    // The incarnation matches and only the feature set differs, so the refusal is about the
    // configuration.
    mwrite32(&mf, 1);
    mwrite32(&mf, 0x211B419D);
    mf.pos = 0;
    EXPECT_FALSE(uptodate(&mf, nullptr));
    mf.pos = 0;
    EXPECT_FALSE(uptodate(&mf, "dungeon"));
    // Checked after both calls: a single message shows that the nameless one added none.
    EXPECT_THAT(client.messages(),
                ElementsAre("Configuration incompatibility for file \"dungeon\"."));
}

// A save or bones file of this build's layout or an earlier one it still reads gives the
// record layouts it may hold, the likelier first; any other version, a later layout or
// another configuration gives none.
TEST_F(Version, ReadableLayoutsAreThisBuildsAndTheEarlierOnesItKnows)
{
    using enum record_layout;
    const struct {
        version_info stamp;
        // In the order expected, as the comparison below is of whole sequences.
        std::vector<record_layout> layouts;
        const char *named;
    } cases[] = {
        {save_file_version, {messages}, "3.0.4, save layout 1"},
        {{0x03000400, 0, 0x211B419D}, {piles_and_doors, first}, "3.0.4, save layout 0"},
        {{0x03000402, 0, 0x211B419D}, {}, "3.0.4, save layout 2"},
        {{0x03000501, 0, 0x211B419D}, {}, "3.0.5, save layout 1"},
        {{0x04000401, 0, 0x211B419D}, {}, "4.0.4, save layout 1"},
        {{0x03000401, 1, 0x211B419D}, {}, "3.0.4, save layout 1, another configuration"},
        {{0x03000401, 0, 0}, {}, "3.0.4, save layout 1, another configuration"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.named);
        const std::span<const record_layout> layouts = readable_layouts(c.stamp);
        // A span has no equality operator, so its elements are copied into a vector to compare.
        EXPECT_EQ(std::vector<record_layout>(layouts.begin(), layouts.end()), c.layouts);
        EXPECT_EQ(stamp_version_text(c.stamp), c.named);
    }
}

TEST_F(Version, VersionCommandShowsTheFixedTextAndTakesNoTime)
{
    EXPECT_EQ(doversion(nullptr), 0);
    EXPECT_THAT(client.messages_on(msgc_info),
                ElementsAre("Linux Zandrel Oskel tty version 4.3.0.4 (tarball) - last build Sat "
                            "Apr 07 10:23:46 2018."));
    EXPECT_STREQ(version_string(), "4.3.0.4");
}

}  // namespace
