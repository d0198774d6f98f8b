// The server list file and the protection of its passwords.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "server_secret.h"
#include "servers_conf.h"

namespace {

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

secret_key counting_key(uint8_t first)
{
    secret_key key;
    for (size_t i = 0; i < key.size(); i++)
        key[i] = static_cast<uint8_t>(first + i);
    return key;
}

TEST(ServerSecret, PrimitivesMatchTheirPublishedVectors)
{
    // ChaCha20 encryption of the "sunscreen" text, key 00..1f, counter 1.
    std::string text = "Ladies and Gentlemen of the class of '99: If I could offer you only one "
                       "tip for the future, sunscreen would be it.";
    const std::array<uint8_t, 12> nonce = {0, 0, 0, 0, 0, 0, 0, 0x4a, 0, 0, 0, 0};
    chacha20_xor(counting_key(0), nonce, 1, reinterpret_cast<uint8_t *>(text.data()), text.size());
    EXPECT_EQ(hex(reinterpret_cast<const uint8_t *>(text.data()), 16),
              "6e2e359a2568f98041ba0728dd0d6981");
    EXPECT_EQ(hex(reinterpret_cast<const uint8_t *>(text.data()) + text.size() - 2, 2), "874d");

    const secret_key mac_key = {0x85, 0xd6, 0xbe, 0x78, 0x57, 0x55, 0x6d, 0x33, 0x7f, 0x44, 0x52,
                                0xfe, 0x42, 0xd5, 0x06, 0xa8, 0x01, 0x03, 0x80, 0x8a, 0xfb, 0x0d,
                                0xb2, 0xfd, 0x4a, 0xbf, 0xf6, 0xaf, 0x41, 0x49, 0xf5, 0x1b};
    auto tag = poly1305_tag(mac_key, "Cryptographic Forum Research Group");
    EXPECT_EQ(hex(tag.data(), tag.size()), "a8061dc1305136c6c22b8baf0c0127a9");
}

TEST(ServerSecret, SealedTextsOpenOnlyUnderTheirKeyAndUndamaged)
{
    const secret_key key = counting_key(7), other = counting_key(8);
    for (const std::string &plain : {std::string(), std::string("pw"), std::string(300, 'x')}) {
        SCOPED_TRACE(plain.size());
        const std::string sealed = seal_secret(key, plain);
        ASSERT_EQ(sealed.size(), plain.size() + 28);
        if (!plain.empty()) {
            EXPECT_EQ(sealed.find(plain), std::string::npos);
        }
        std::string opened;
        ASSERT_TRUE(open_secret(key, sealed, opened));
        EXPECT_EQ(opened, plain);
        EXPECT_FALSE(open_secret(other, sealed, opened));
        std::string damaged = sealed;
        damaged[damaged.size() / 2] ^= 1;
        EXPECT_FALSE(open_secret(key, damaged, opened));
        EXPECT_FALSE(open_secret(key, sealed.substr(0, 27), opened));
    }
    EXPECT_NE(seal_secret(key, "pw"), seal_secret(key, "pw")) << "a fresh nonce each time";
}

TEST(ServerList, Base64FollowsTheStandardAlphabetAndPadding)
{
    struct row {
        const char *bytes, *text;
    };
    for (row r : {row{"", ""}, row{"f", "Zg=="}, row{"fo", "Zm8="}, row{"foo", "Zm9v"},
                  row{"foob", "Zm9vYg=="}, row{"\xff\xfe?", "//4/"}}) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(base64_encode(r.bytes), r.text);
        EXPECT_EQ(base64_decode(r.text), r.bytes);
    }
    EXPECT_EQ(base64_decode("Zm8*"), std::string("fo\0", 3)) << "an odd character is zero bits";
    EXPECT_EQ(base64_decode("Zm9vY"), "foo") << "a short last group is ignored";
}

TEST(ServerList, ListsSurviveTheFileWithProtectedPasswords)
{
    const secret_key key = counting_key(1);
    const std::vector<server_info> servers = {
        {.hostname = "::1", .username = "zed", .password = "a secret with spaces", .port = 0},
        {.hostname = "example.org", .username = "x", .password = "", .port = 3444},
    };
    const std::string content = format_server_list(servers, &key);
    EXPECT_EQ(content.find("secret"), std::string::npos);
    EXPECT_EQ(content.find(base64_encode("a secret with spaces")), std::string::npos)
        << "not merely encoded";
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
    const std::vector<server_info> foreign = parse_server_list(content, &other);
    ASSERT_EQ(foreign.size(), 2u);
    EXPECT_EQ(foreign[0].password, "") << "a field sealed under another key is not read";
}

TEST(ServerList, PlainLinesAreReadAndShortLinesSkipped)
{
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
