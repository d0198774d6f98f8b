// The game log's encodings: payloads plain or compressed with their limits, and the header
// that the status query reads, on a real new game's file changed one field at a time.

#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "log_internal.h"
#include "script_client.h"
#include "zandrel.h"

namespace {

// Fills len bytes from a 32-bit xorshift generator with a fixed seed, so every run gets the same
// bytes and they have no pattern for a compressor to use. The seed must stay nonzero: shifts and
// xors of zero give zero for ever, and the output would then compress well.
std::vector<uint8_t> noise(size_t len)
{
    std::vector<uint8_t> bytes(len);
    uint32_t x = 2463534242u;
    for (uint8_t &b : bytes) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = uint8_t(x);
    }
    return bytes;
}

TEST(LogPayload, SmallIncompressibleBytesStayPlainBase64)
{
    const std::vector<uint8_t> bytes = noise(20);
    const std::string text = encode_payload(bytes.data(), bytes.size());
    EXPECT_NE(text[0], '$');
    // 20 bytes need seven groups of three, the last one padded, and 7 * 4 = 28.
    EXPECT_EQ(text.size(), 28u);  // 20 bytes in 4-character groups of 3
    std::vector<uint8_t> back;
    ASSERT_EQ(decode_payload(text, 1000, back), payload_error::none);
    EXPECT_EQ(back, bytes);
    // For plain text the reported length is that of the text itself, 28 here, which is more than
    // the 20 bytes it decodes to; for compressed text it is the length declared between the dollar
    // signs.
    EXPECT_EQ(base64_strlen(text), text.size());
}

TEST(LogPayload, LargeSnapshotIsCompressedWithItsLength)
{
    std::vector<uint8_t> bytes(65536, 7);
    bytes[1000] = 1;
    const std::string text = encode_payload(bytes.data(), bytes.size());
    ASSERT_EQ(text.rfind("$65536$", 0), 0u);
    EXPECT_LT(text.size(), bytes.size() / 10);
    EXPECT_EQ(base64_strlen(text), bytes.size());
    std::vector<uint8_t> back;
    // A limit equal to the declared length still lets a compressed payload through.
    ASSERT_EQ(decode_payload(text, bytes.size(), back), payload_error::none);
    EXPECT_EQ(back, bytes);
}

TEST(LogPayload, LimitsAndDamageAreRefused)
{
    std::vector<uint8_t> bytes(65536, 0);
    const std::string packed = encode_payload(bytes.data(), bytes.size());
    // The search starts at 1 to pass the opening dollar sign, so body is what follows the second
    // one: the compressed stream without its declared length, ready to be given a false one.
    const std::string body = packed.substr(packed.find('$', 1) + 1);
    std::vector<uint8_t> out;
    struct damage_case {
        const char *what;
        std::string payload;
        size_t limit;
        payload_error expected;
    };
    const std::vector<uint8_t> small = noise(30);
    // Each limit is chosen so that only the intended check can refuse. The length 65537 gets a
    // limit of 65537, so the mismatch shows only on inflating. The forged 9000000 is below its
    // limit of 10000000, but 8 base64 characters carry at most 6 bytes, far too few to inflate to
    // that. The plain payload holds 30 bytes against a limit of 30.
    const damage_case cases[] = {
        {"over the caller's limit", packed, bytes.size() - 1, payload_error::too_long_compressed},
        {"declared length too small", "$65535$" + body, bytes.size(),
         payload_error::inflate_size},
        {"declared length too large", "$65537$" + body, bytes.size() + 1,
         payload_error::inflate_size},
        {"forged ratio", "$9000000$" + body.substr(0, 8), 10000000,
         payload_error::too_long_compressed},
        {"no closing mark", "$65536" + body, bytes.size(), payload_error::inflate_corrupt},
        {"empty length", "$$" + body, bytes.size(), payload_error::inflate_corrupt},
        {"damaged stream", "$65536$AAAA" + body.substr(4), bytes.size(),
         payload_error::inflate_corrupt},
        {"plain text reaching the limit", encode_payload(small.data(), small.size()), 30,
         payload_error::too_long_plain},
    };
    for (const damage_case &c : cases)
        EXPECT_EQ(decode_payload(c.payload, c.limit, out), c.expected) << c.what;
}

// A new game's log, read back and rewritten with one field changed.
class LogHeader : public ::testing::Test {
protected:
    void SetUp() override
    {
        zd_lib_init(&script_client::procs(), client.paths());
        game_options opts = tester_options(1, 0, 0, 0);
        ASSERT_EQ(zd_create_game(file.fd(), opts.get()), ZDCREATE_OK);
        original = contents();
    }
    void TearDown() override { zd_lib_exit(); }

    // Seeking to the end gives the size but moves the descriptor's offset; pread then reads from
    // position 0 regardless of it.
    std::string contents() const
    {
        std::string text(size_t(lseek(file.fd(), 0, SEEK_END)), '\0');
        EXPECT_EQ(pread(file.fd(), text.data(), text.size(), 0), ssize_t(text.size()));
        return text;
    }
    void rewrite(const std::string &text)
    {
        // Without the truncation, a text shorter than the last one would leave the old tail in the
        // file.
        ASSERT_EQ(ftruncate(file.fd(), 0), 0);
        ASSERT_EQ(pwrite(file.fd(), text.data(), text.size(), 0), ssize_t(text.size()));
    }
    // info is not cleared between calls, so a name left over from an earlier case would still be
    // there for the test to see.
    zd_log_status status_of(const std::string &text)
    {
        rewrite(text);
        return zd_get_savegame_status(file.fd(), &info);
    }

    // client must be declared before file, which is constructed from it and destroyed first.
    script_client client;
    game_file file{client};
    std::string original;
    zd_game_info info{};
};

TEST_F(LogHeader, NewGameIsSavedWithItsCharacter)
{
    EXPECT_EQ(zd_get_savegame_status(file.fd(), &info), LS_SAVED);
    EXPECT_STREQ(info.name, "Tester");
    EXPECT_STREQ(info.plrole, "Bar");
    EXPECT_STREQ(info.plrace, "hum");
    // Creation leaves the running summary, without the line's leading blanks.
    EXPECT_EQ(std::string(info.game_state).rfind("Exp:1, ", 0), 0u) << info.game_state;
    EXPECT_EQ(info.playmode, MODE_NORMAL);
    // The summary line is 78 characters wide, right-aligned.
    const size_t second = original.find('\n') + 1;
    EXPECT_EQ(original.find('\n', second) - second, 78u);
}

TEST_F(LogHeader, EachDamagedFieldMakesTheFileInvalid)
{
    // Each piece keeps its closing line feed, so joining the four gives the original file again.
    const size_t line2 = original.find('\n') + 1;
    const size_t line3 = original.find('\n', line2) + 1;
    const size_t line4 = original.find('\n', line3) + 1;
    const std::string first = original.substr(0, line2);
    const std::string summary = original.substr(line2, line3 - line2);
    const std::string character = original.substr(line3, line4 - line3);
    const std::string rest = original.substr(line4);
    std::string done = first;
    // The status word is the four characters at offset 7, after the six of the magic and a
    // separator; a replacement of equal length leaves everything behind it in place.
    done.replace(7, 4, "done");
    std::string other = first;
    other.replace(7, 4, "lost");
    std::string shifted = character;
    shifted.replace(shifted.find("Bar"), 3, "Bar Bar");

    struct header_case {
        const char *what;
        std::string text;
        zd_log_status expected;
    };
    // Dropping or adding one leading character makes the summary 77 or 79 wide instead of 78, with
    // the other lines intact.
    const header_case cases[] = {
        {"finished game", done + summary + character + rest, LS_DONE},
        {"unknown status word", other + summary + character + rest, LS_INVALID},
        {"foreign magic", "DIRURB" + first.substr(6) + summary + character + rest, LS_INVALID},
        {"summary one short", first + summary.substr(1) + character + rest, LS_INVALID},
        {"summary one long", first + " " + summary + character + rest, LS_INVALID},
        {"character line missing", first + summary, LS_INVALID},
        {"no line feed after line 1", first.substr(0, first.size() - 1), LS_INVALID},
        {"empty file", "", LS_INVALID},
    };
    for (const header_case &c : cases) {
        EXPECT_EQ(status_of(c.text), c.expected) << c.what;
        if (c.expected == LS_INVALID) {
            EXPECT_EQ(info.name[0], '\0') << c.what << ": nothing reported of a bad file";
        }
    }
}

TEST_F(LogHeader, OverLongNameIsRefused)
{
    const size_t line3 = original.find('\n', original.find('\n') + 1) + 1;
    std::string text = original;
    const size_t name_at = text.find(' ', text.find(' ', text.find(' ', line3) + 1) + 1) + 1;
    const size_t name_end = text.find(' ', name_at);
    const std::string long_name(40, 'x');
    // The 40-character name is encoded like any payload, so the field itself is well formed and
    // only its decoded length is wrong.
    text.replace(name_at, name_end - name_at, encode_payload(long_name.data(), long_name.size()));
    EXPECT_EQ(status_of(text), LS_INVALID);
}

}  // namespace
