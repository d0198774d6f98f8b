// The data file layer: archive lookup and plain-file fallback, the stream calls on members,
// refusal of damaged archives, and showing a data file.
#include "dlb.h"
#include "look.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ascii.h"
#include "files.h"
#include "prefix_fixture.h"

namespace {

using member = std::pair<std::string, std::string>;  // name, bytes

// The directory offsets depend on the header's length, which holds the total size: grow the
// guess until it stays put.
std::string archive_of(const std::vector<member> &members)
{
    // The name space counts one extra byte for each name, so the sample gives 8 + 7 + 8 = 23, the
    // figure that the damaged cases below search for and edit.
    size_t names = 0, data = 0;
    for (const auto &[name, bytes] : members) {
        names += name.size() + 1;
        data += bytes.size();
    }
    // For the sample, with 46 data bytes, the total goes from 0 to 92 to 93 and then stays, giving
    // offsets 47, 53 and 77. The first round has only one digit to reckon with, so its offsets are
    // wrong and are thrown away.
    size_t total = 0;
    for (;;) {
        std::string text = "1 " + std::to_string(members.size()) + " " + std::to_string(names) +
                           " 0 " + std::to_string(total) + "\n";
        // The directory's length is worked out before its lines are written, taking each offset to
        // have as many digits as the total. Members passed in must keep to that, or the offsets
        // will not point at the data.
        size_t directory = text.size();
        for (const auto &[name, bytes] : members)
            directory += name.size() + 2 + std::to_string(total).size() + 1;
        size_t offset = directory;
        for (const auto &[name, bytes] : members) {
            text += "n" + name + " " + std::to_string(offset) + "\n";
            offset += bytes.size();
        }
        if (text.size() + data == total) {
            for (const auto &[name, bytes] : members)
                text += bytes;
            return text;
        }
        total = text.size() + data;
    }
}

// The explicit length keeps the zero byte in the first member, where a plain literal would end.
// The second mixes both line endings and has no line feed at its end. In the third, each character
// tells its own position, so a wrong offset shows at once.
const std::vector<member> sample = {
    {"dungeon", std::string("\x01\x02\x03\x00\xff\x7f", 6)},
    {"rumors", "first line\r\nsecond\nthird"},
    {"oracles", "0123456789abcdef"},
};

// Each test starts with the sample archive written and the layer open. A test that needs another
// archive must call dlb_cleanup() before it replaces the file.
class Dlb : public prefix_fixture {
protected:
    void SetUp() override
    {
        prefix_fixture::SetUp();
        write_file("zddat", archive_of(sample));
        ASSERT_TRUE(dlb_init());
    }

    // The 5-byte chunk makes longer members take several reads: the 16 bytes of "oracles" arrive
    // as 5, 5, 5 and 1, and the next read gives 0. Bytes are appended by count, so zero bytes
    // survive. A failed open is reported and yields an empty string.
    std::string read_all(const char *name)
    {
        unique_dlb file(dlb_fopen(name, "rb"));
        EXPECT_NE(file, nullptr) << name;
        std::string text;
        char chunk[5];
        for (int got; file && (got = dlb_fread(chunk, 1, sizeof chunk, file.get())) > 0;)
            text.append(chunk, got);
        return text;
    }
};

TEST_F(Dlb, MembersAreFoundWithoutRegardToCase)
{
    EXPECT_EQ(read_all("DUNGEON"), sample[0].second);
    EXPECT_EQ(read_all("Rumors"), sample[1].second);
    EXPECT_EQ(read_all("oracles"), sample[2].second);
}

// The returned line has lost its carriage return and is 9 characters long, but the position is 10
// because it counts the bytes of the file. A name found in neither place gives null and a note in
// the trouble log.
TEST_F(Dlb, NameMissingFromTheArchiveOpensAsPlainFile)
{
    write_file("history", "line one\r\nline two\n");
    unique_dlb file(dlb_fopen("history", "r"));
    ASSERT_NE(file, nullptr);
    char line[64];
    ASSERT_NE(dlb_fgets(line, sizeof line, file.get()), nullptr);
    EXPECT_STREQ(line, "line one\n");
    EXPECT_EQ(dlb_ftell(file.get()), 10);

    EXPECT_EQ(dlb_fopen("license", "r"), nullptr);
    EXPECT_THAT(paniclog_text(), ::testing::HasSubstr(": nofile " + path("license") + "\n"));
}

// The plain file exists here and still does not open: the fallback depends on a successful
// dlb_init(), not just on the file being there.
TEST_F(Dlb, WithoutTheArchiveNothingOpens)
{
    dlb_cleanup();
    std::remove(path("zddat").c_str());
    write_file("history", "plain");
    EXPECT_FALSE(dlb_init());
    EXPECT_EQ(dlb_fopen("history", "r"), nullptr);
}

TEST_F(Dlb, ReadsStopAtTheMembersEndInWholeItems)
{
    unique_dlb file(dlb_fopen("oracles", "rb"));  // 16 bytes
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(dlb_fseek(file.get(), 7, SEEK_SET), 0);
    char buf[40] = {};
    // Nine bytes hold two whole items of 4, so the read takes 8 bytes and stops at 15. The odd
    // byte is not consumed, and the next dlb_fgetc() returns it.
    EXPECT_EQ(dlb_fread(buf, 4, 10, file.get()), 2);  // 9 bytes left
    EXPECT_EQ(std::string(buf, 8), "789abcde");
    EXPECT_EQ(dlb_ftell(file.get()), 15);
    EXPECT_EQ(dlb_fgetc(file.get()), 'f');
    EXPECT_EQ(dlb_fgetc(file.get()), -1);
    EXPECT_EQ(dlb_fread(buf, 1, 1, file.get()), 0);
    // An item size of zero must give 0 items, like a read at the end.
    EXPECT_EQ(dlb_fread(buf, 0, 5, file.get()), 0);
}

// The byte 0xFF has to come back as 255. Returned as a signed char it would be -1, the loop would
// take it for the end, and the list would stop after the 0.
TEST_F(Dlb, ByteFFIsNotTheEndOfAMember)
{
    unique_dlb file(dlb_fopen("dungeon", "rb"));
    ASSERT_NE(file, nullptr);
    std::vector<int> bytes;
    for (int c; (c = dlb_fgetc(file.get())) != -1;)
        bytes.push_back(c);
    EXPECT_THAT(bytes, ::testing::ElementsAre(1, 2, 3, 0, 255, 127));
}

TEST_F(Dlb, SeeksAreClampedToTheMember)
{
    unique_dlb file(dlb_fopen("oracles", "rb"));
    ASSERT_NE(file, nullptr);
    // The steps share one handle and their order matters, since each SEEK_CUR starts where the
    // step before it ended: 99 from 13 is cut to 16, then -99 from 16 is cut to 0. A clamped seek
    // still returns 0.
    struct {
        int32_t pos;
        int whence;
        int32_t tell;
    } steps[] = {{0, SEEK_END, 16}, {-5, SEEK_SET, 0},  {3, SEEK_CUR, 3}, {-3, SEEK_END, 13},
                 {99, SEEK_CUR, 16}, {-99, SEEK_CUR, 0}, {8, SEEK_END, 16}};
    for (auto s : steps) {
        SCOPED_TRACE(std::to_string(s.pos) + " from " + std::to_string(s.whence));
        EXPECT_EQ(dlb_fseek(file.get(), s.pos, s.whence), 0);
        EXPECT_EQ(dlb_ftell(file.get()), s.tell);
    }
    ASSERT_EQ(dlb_fseek(file.get(), -3, SEEK_END), 0);
    EXPECT_EQ(dlb_fgetc(file.get()), 'd');
}

TEST_F(Dlb, MemberLinesEndInALineFeedAlone)
{
    unique_dlb file(dlb_fopen("rumors", "r"));
    ASSERT_NE(file, nullptr);
    char line[8];
    // A size of 0 returns the buffer and must not move the position, because the lines read next
    // start at the member's first byte.
    EXPECT_EQ(dlb_fgets(line, 0, file.get()), line);
    std::vector<std::string> lines;
    // Eight bytes hold 7 characters and the terminator, so the first line comes in two parts and
    // its "\r\n" shrinks to "\n" in the second. "second\n" fits exactly, and the last line comes
    // back without a line feed.
    while (dlb_fgets(line, sizeof line, file.get()))
        lines.push_back(line);
    EXPECT_THAT(lines, ::testing::ElementsAre("first l", "ine\n", "second\n", "third"));
}

TEST_F(Dlb, HandlesOnDifferentMembersDoNotDisturbEachOther)
{
    unique_dlb a(dlb_fopen("oracles", "rb"));
    unique_dlb b(dlb_fopen("rumors", "rb"));
    ASSERT_TRUE(a && b);
    std::string from_a, from_b;
    // Reading in turn would mix up the two results if the position were kept in the archive and
    // not in each handle.
    for (int i = 0; i < 5; i++) {
        from_a += static_cast<char>(dlb_fgetc(a.get()));
        from_b += static_cast<char>(dlb_fgetc(b.get()));
    }
    EXPECT_EQ(from_a, "01234");
    EXPECT_EQ(from_b, "first");
}

TEST_F(Dlb, ClosedLayerReadsNothing)
{
    unique_dlb file(dlb_fopen("oracles", "rb"));
    ASSERT_NE(file, nullptr);
    // The handle outlives the layer and is closed only at the end of the test, so closing it after
    // dlb_cleanup() has to work too. Unlike a clamped seek, a seek here fails with -1.
    dlb_cleanup();
    char buf[4];
    EXPECT_EQ(dlb_fread(buf, 1, 4, file.get()), 0);
    EXPECT_EQ(dlb_fgetc(file.get()), -1);
    EXPECT_EQ(dlb_fgets(buf, sizeof buf, file.get()), nullptr);
    EXPECT_EQ(dlb_fseek(file.get(), 0, SEEK_SET), -1);
    EXPECT_EQ(dlb_fopen("oracles", "rb"), nullptr);
}

TEST_F(Dlb, DisplayFileShowsTheWholeFileOrComplains)
{
    display_file("Oracles", true);
    auto shown = client.calls_to(slot::display_buffer);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->text, sample[2].second);
    EXPECT_THAT(shown[0]->values, ::testing::ElementsAre(1));

    // The flag decides whether a missing file is complained about. The count is still 1 after the
    // second call, so that call added no message.
    display_file("license", true);
    EXPECT_THAT(client.messages_on(msgc_saveload),
                ::testing::ElementsAre("Cannot open \"license\"."));
    display_file("license", false);
    EXPECT_EQ(client.messages_on(msgc_saveload).size(), 1u);
}

// ---- Damaged archives: each is refused whole, so no data file opens at all.

struct damaged_case {
    // This text also becomes the test's name, with other characters than letters and digits turned
    // into '_', so two cases must not differ in punctuation alone.
    const char *what;
    std::string bytes;
};

std::string good_archive() { return archive_of(sample); }

// Sets the header's last number, the total size, to the text's true size.
std::string with_true_total(std::string text)
{
    // Writing the number can change the text's length, so it is checked again. With the entry
    // count 2000000000 the text grows from 93 to 102 bytes; writing 102 over 93 adds a digit, and
    // the second round settles on 103. The text must contain a line feed after the header.
    for (;;) {
        size_t header_end = text.find('\n');
        size_t last = text.rfind(' ', header_end) + 1;
        std::string total = std::to_string(text.size());
        if (text.compare(last, header_end - last, total) == 0)
            return text;
        text.replace(last, header_end - last, total);
    }
}

// The good archive with its first occurrence of from replaced by to; only that is wrong.
std::string edited(const std::string &from, const std::string &to)
{
    // The text to replace must occur in the archive: if it is not found, replace() throws
    // std::out_of_range.
    std::string text = good_archive();
    text.replace(text.find(from), from.size(), to);
    return with_true_total(text);
}

// Returns the directory line without its line feed, such as "ndungeon 47".
std::string entry_of(const std::string &name)
{
    const std::string good = good_archive();
    size_t start = good.find("n" + name + " ");
    return good.substr(start, good.find('\n', start) - start);
}

std::vector<damaged_case> damaged_cases()
{
    const std::string good = good_archive();
    // Skips "ndungeon " to leave the bare offset, 47. Given to "oracles", it falls below the 53 of
    // "rumors" before it, which makes the offsets decrease.
    const std::string dungeon_offset = entry_of("dungeon").substr(9);
    return {
        {"empty file", ""},
        {"revision 2", "2" + good.substr(1)},
        {"four numbers", edited("1 3 23 0 ", "1 3 23 ")},
        {"total size not the file's", good + "x"},
        {"truncated file", good.substr(0, good.size() - 1)},
        {"more entries than lines", edited("1 3 ", "1 4 ")},
        {"huge entry count", edited("1 3 ", "1 2000000000 ")},
        {"negative entry count", edited("1 3 ", "1 -3 ")},
        {"names overflow the name space", edited(" 23 0 ", " 22 0 ")},
        {"huge name space", edited(" 23 0 ", " 2000000000 0 ")},
        {"offset inside the directory", edited(entry_of("dungeon"), "ndungeon 10")},
        {"decreasing offsets", edited(entry_of("oracles"), "noracles " + dungeon_offset)},
        {"offset past the end", edited(entry_of("oracles"), "noracles 99999")},
        {"entry without offset", edited(entry_of("rumors"), "nrumors")},
        {"offset not a number", edited(entry_of("rumors"), "nrumors x")},
        {"overflowing number", edited("1 3 ", "1 99999999999999999999 ")},
        {"no line feed after the header", "1 0 0 0 9"},
    };
}

// Built on prefix_fixture and not on Dlb, whose SetUp() requires an archive that opens.
class DamagedArchive : public prefix_fixture,
                       public ::testing::WithParamInterface<damaged_case> {};

TEST_P(DamagedArchive, IsRefused)
{
    write_file("zddat", GetParam().bytes);
    // This file would open if a refused archive were treated like an empty one.
    write_file("history", "plain");
    EXPECT_FALSE(dlb_init());
    EXPECT_EQ(dlb_fopen("dungeon", "rb"), nullptr);
    EXPECT_EQ(dlb_fopen("history", "r"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Dlb, DamagedArchive, ::testing::ValuesIn(damaged_cases()),
                         [](const auto &info) {
                             // GoogleTest accepts only letters, digits and underscores in the
                             // names of parameterised tests.
                             std::string name;
                             for (char c : std::string(info.param.what))
                                 name += ascii_isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST_F(Dlb, EmptyMemberAndEmptyArchiveAreFine)
{
    dlb_cleanup();
    // The empty member and the one after it have the same offset, 31, so equal offsets must be
    // accepted while decreasing ones are refused.
    write_file("zddat", archive_of({{"empty", ""}, {"data", "x"}}));
    ASSERT_TRUE(dlb_init());
    EXPECT_EQ(read_all("empty"), "");
    EXPECT_EQ(read_all("data"), "x");
    dlb_cleanup();
    // This archive is a header alone, "1 0 0 0 11" and a line feed. Opening it succeeds, so plain
    // files can be read.
    write_file("zddat", archive_of({}));
    write_file("history", "plain");
    ASSERT_TRUE(dlb_init());
    EXPECT_EQ(read_all("history"), "plain");
}

}  // namespace
