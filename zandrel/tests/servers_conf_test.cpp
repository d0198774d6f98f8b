// The server list file and the protection of its passwords.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "server_secret.h"
#include "servers_conf.h"

namespace {

// Checks two layers: the sealing of single texts under a key, and the server list that uses it for
// passwords. format_server_list writes one line per entry and parse_server_list reads it back,
// which needs the same key for the sealed field. The cipher is held to fixed vectors, because a
// round trip alone would also pass if both directions shared the same mistake.
std::string hex(const uint8_t *bytes, size_t len)
{
    std::string text;
    char pair[3];
    for (size_t i = 0; i < len; i++) {
        snprintf(pair, sizeof pair, "%02x", bytes[i]);
        text += pair;
    }
    return text;
}

// Fills the key with consecutive bytes, so its first byte names it: 0 gives 00 to 1f, and 0x80
// gives 80 to 9f. Keys from 7 and 8 differ in each byte.
secret_key counting_key(uint8_t first)
{
    secret_key key;
    for (size_t i = 0; i < key.size(); i++)
        key[i] = static_cast<uint8_t>(first + i);
    return key;
}

std::string from_hex(std::string_view text)
{
    std::string bytes;
    // Comparing i + 1 with the size drops an odd last digit and, unlike size() - 1, cannot wrap
    // around on empty text.
    for (size_t i = 0; i + 1 < text.size(); i += 2)
        bytes += static_cast<char>(std::stoi(std::string(text.substr(i, 2)), nullptr, 16));
    return bytes;
}

// These 114 bytes fill one 64-byte ChaCha20 block and part of a second, so both a block change and
// a partial block are tested.
const std::string sunscreen = "Ladies and Gentlemen of the class of '99: If I could offer you "
                              "only one tip for the future, sunscreen would be it.";

TEST(ServerSecret, CipherMatchesItsPublishedVector)
{
    // ChaCha20 encryption of the "sunscreen" text, key 00..1f, counter 1.
    std::string text = sunscreen;
    const std::array<uint8_t, 12> nonce = {0, 0, 0, 0, 0, 0, 0, 0x4a, 0, 0, 0, 0};
    chacha20_xor(counting_key(0), nonce, 1, reinterpret_cast<uint8_t *>(text.data()), text.size());
    EXPECT_EQ(hex(reinterpret_cast<const uint8_t *>(text.data()), 16),
              "6e2e359a2568f98041ba0728dd0d6981");
    // The last two bytes lie in the second block, so they come out right only if the counter
    // advances from 1 to 2.
    EXPECT_EQ(hex(reinterpret_cast<const uint8_t *>(text.data()) + text.size() - 2, 2), "874d");
}

TEST(ServerSecret, OpensATextSealedByAnotherImplementation)
{
    // The AEAD's published key, nonce and text without additional data: the ciphertext is the
    // published one, the tag another implementation's. It spans a partial final MAC block.
    const std::string sealed =
        from_hex("070000004041424344454647"
                 "d31a8d34648e60db7b86afbc53ef7ec2a4aded51296e08fea9e2b5a736ee62d63dbea45e8ca96712"
                 "82fafb69da92728b1a71de0a9e060b2905d6a5b67ecd3b3692ddbd7f2d778b8c9803aee328091b58"
                 "fab324e4fad675945585808b4831d7bc3ff4def08e4b7a9de576d26586cec64b6116"
                 "6a23a4681fd59456aea1d29f82477216");
    std::string plain;
    // The sealed text is a 12-byte nonce, the ciphertext and a 16-byte tag, in the order of the
    // literal's parts.
    ASSERT_TRUE(open_secret(counting_key(0x80), sealed, plain));
    EXPECT_EQ(plain, sunscreen);
}

TEST(ServerSecret, SealedTextsOpenOnlyUnderTheirKeyAndUndamaged)
{
    const secret_key key = counting_key(7), other = counting_key(8);
    for (const std::string &plain : {std::string(), std::string("pw"), std::string(300, 'x')}) {
        SCOPED_TRACE(plain.size());
        const std::string sealed = seal_secret(key, plain);
        // The 28 extra bytes are 12 of nonce and 16 of tag; an empty text still takes them.
        ASSERT_EQ(sealed.size(), plain.size() + 28);
        // find reports an empty string at position 0 of any text, so the check would fail for it.
        if (!plain.empty()) {
            EXPECT_EQ(sealed.find(plain), std::string::npos);
        }
        std::string opened;
        ASSERT_TRUE(open_secret(key, sealed, opened));
        EXPECT_EQ(opened, plain);
        EXPECT_FALSE(open_secret(other, sealed, opened));
        std::string damaged = sealed;
        // The middle byte falls in different parts: index 14 of 28 and 15 of 30 lie in the tag,
        // index 164 of 328 in the ciphertext.
        damaged[damaged.size() / 2] ^= 1;
        EXPECT_FALSE(open_secret(key, damaged, opened));
        // 27 bytes are one too few for nonce and tag, so this has to be refused whatever the text
        // was.
        EXPECT_FALSE(open_secret(key, sealed.substr(0, 27), opened));
    }
    EXPECT_NE(seal_secret(key, "pw"), seal_secret(key, "pw")) << "a fresh nonce each time";
}

TEST(ServerList, Base64FollowsTheStandardAlphabetAndPadding)
{
    struct row {
        const char *bytes, *text;
    };
    // The rows leave one, two or no bytes over after groups of three, which gives two, one or no
    // '='. The last row reaches '/', the final letter of the alphabet.
    for (row r : {row{"", ""}, row{"f", "Zg=="}, row{"fo", "Zm8="}, row{"foo", "Zm9v"},
                  row{"foob", "Zm9vYg=="}, row{"\xff\xfe?", "//4/"}}) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(base64_encode(r.bytes), r.text);
        EXPECT_EQ(base64_decode(r.text), r.bytes);
    }
    // The explicit length 3 keeps the zero byte, at which a plain literal would end.
    EXPECT_EQ(base64_decode("Zm8*"), std::string("fo\0", 3)) << "an odd character is zero bits";
    EXPECT_EQ(base64_decode("Zm9vY"), "foo") << "a short last group is ignored";
}

TEST(ServerList, ListsSurviveTheFileWithProtectedPasswords)
{
    const secret_key key = counting_key(1);
    // Edge values on purpose: colons in the host name, port 0, spaces in a password and an empty
    // password.
    const std::vector<server_info> servers = {
        {.hostname = "::1", .username = "zed", .password = "a secret with spaces", .port = 0},
        {.hostname = "example.org", .username = "x", .password = "", .port = 3444},
    };
    const std::string content = format_server_list(servers, &key);
    EXPECT_EQ(content.find("secret"), std::string::npos);
    EXPECT_EQ(content.find(base64_encode("a secret with spaces")), std::string::npos)
        << "not merely encoded";
    // Host and port stand as plain text, the user name is base64 (emVk is zed), and '!' marks a
    // sealed password.
    EXPECT_EQ(content.rfind("::1\t0\temVk\t!", 0), 0u);
    const std::vector<server_info> read = parse_server_list(content, &key);
    ASSERT_EQ(read.size(), 2u);
    for (size_t i = 0; i < read.size(); i++) {
        EXPECT_EQ(read[i].hostname, servers[i].hostname);
        EXPECT_EQ(read[i].username, servers[i].username);
        EXPECT_EQ(read[i].password, servers[i].password);
        EXPECT_EQ(read[i].port, servers[i].port);
    }
    const secret_key other = counting_key(2);
    // With the wrong key both entries survive; what is lost is the sealed password, not the
    // server.
    const std::vector<server_info> foreign = parse_server_list(content, &other);
    ASSERT_EQ(foreign.size(), 2u);
    EXPECT_EQ(foreign[0].password, "") << "a field sealed under another key is not read";
}

TEST(ServerList, PlainLinesAreReadAndShortLinesSkipped)
{
    // Fields may be split by blanks or tabs and lines may end in CRLF. Without the '!' mark a
    // password is plain base64, so it is read with no key at all.
    const std::string content = "host.one 10 " + base64_encode("ann") + " " +
                                base64_encode("plainpw") + "\r\n\r\nhost.two 11 " +
                                base64_encode("bob") + "\n" + "host.three 12 " +
                                base64_encode("cy") + "\t" + base64_encode("p3") + "\n";
    const std::vector<server_info> read = parse_server_list(content, nullptr);
    ASSERT_EQ(read.size(), 2u) << "the line with three fields is skipped";
    EXPECT_EQ(read[0].username, "ann");
    EXPECT_EQ(read[0].password, "plainpw");
    EXPECT_EQ(read[1].hostname, "host.three");
    EXPECT_EQ(read[1].port, 12);
    EXPECT_EQ(read[1].password, "p3");
}

} // namespace
