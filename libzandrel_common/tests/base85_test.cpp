/*
 * Checks the base-85 encoder, decoder and length functions against each other and against fixed
 * texts. The encode helper sizes its buffer with base85enclen and checks the count base85enc
 * returns, so the vector and round-trip tests also cover the length calculation. Malformed texts
 * must make the decoder return -1.
 */
#include "base85.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::string encode(const std::vector<unsigned char> &bytes)
{
    std::string text(static_cast<size_t>(base85enclen(static_cast<int>(bytes.size()))) + 1, '\0');
    int written = base85enc(bytes.data(), static_cast<int>(bytes.size()), text.data());
    EXPECT_EQ(written, static_cast<int>(text.size()) - 1);
    text.resize(static_cast<size_t>(written));
    return text;
}

} // namespace

TEST(Base85, EncodesKnownVectors)
{
    struct vector_case {
        std::vector<unsigned char> bytes;
        const char *text;
    };
    // Digits run lowest first with '%' as 0, and the first byte is the lowest. Bytes 1, 2, 3, 4
    // form 0x04030201, whose digits 10, 60, 50, 24, 1 give "/aW=&"; the leftover 5 becomes "*%".
    const vector_case cases[] = {
        {{}, ""},
        {{0}, "%%"},
        {{0xff, 0xff, 0xff, 0xff}, "%1[<w"},
        {{1, 2, 3, 4, 5}, "/aW=&*%"},
        {{'Z', 'a', 'n', 'd', 'r', 'e', 'l'}, "^k]<Ei8U0"},
    };
    for (const vector_case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(encode(c.bytes), c.text);
    }
}

TEST(Base85, RoundTripsEveryPartialGroupLength)
{
    for (int len = 0; len <= 13; ++len) {
        SCOPED_TRACE(len);
        std::vector<unsigned char> bytes;
        // The cast wraps below zero: i = 7 gives -4, stored as 252.
        for (int i = 0; i < len; ++i)
            bytes.push_back(static_cast<unsigned char>(0xff - 37 * i));
        std::string text = encode(bytes);
        // An assertion, because the decode buffer below is sized from len and a longer result
        // would not fit.
        ASSERT_EQ(base85declen(static_cast<int>(text.size())), len);
        std::vector<unsigned char> decoded(static_cast<size_t>(len) + 1, 0xaa);
        EXPECT_EQ(base85dec(text.c_str(), decoded.data()), len);
        decoded.resize(static_cast<size_t>(len));
        EXPECT_EQ(decoded, bytes);
    }
}

TEST(Base85, RejectsTextsNoEncodingProduces)
{
    // "yyyyy" is 85^5 - 1, above the largest 32-bit value; "%1[<x" is one above it.
    for (const char *bad : {"%", "%%%%%%", "%%%%%%%%%%%", "$%", "%z", "yyyyy", "%1[<x", "%% "}) {
        SCOPED_TRACE(bad);
        unsigned char out[16];
        EXPECT_EQ(base85dec(bad, out), -1);
    }
}

TEST(Base85, LengthArithmetic)
{
    struct length_case {
        int declen, enclen;
    };
    constexpr length_case cases[] = {{0, 0}, {1, 2}, {3, 4}, {4, 5}, {5, 7}, {6, 8}, {8, 10}};
    for (const length_case &c : cases) {
        SCOPED_TRACE(c.declen);
        EXPECT_EQ(base85enclen(c.declen), c.enclen);
        EXPECT_EQ(base85declen(c.enclen), c.declen);
    }
    // A partial group of n bytes takes n + 1 characters, so one character left over after the
    // groups of five matches no byte count.
    EXPECT_EQ(base85declen(6), -1);
    EXPECT_EQ(base85declen(1), -1);
    EXPECT_EQ(base85declen(7), 5);
}
