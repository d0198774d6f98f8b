/*
 * Checks the string helpers mostly through tables of input and expected result, with the row's
 * text as trace so that a failure names its case. Functions that rewrite their argument go through
 * in_place, which gives them a writable copy; the others are called directly on literals. The rows
 * cluster around the edges: the characters just outside a range, empty strings, and lines at the
 * length limit.
 */
#include "strutil.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs an in-place string function on a buffer large enough for any expansion.
template <class Fn> std::string in_place(Fn fn, const std::string &input)
{
    // Zeroed, and at most 511 characters are copied in, so the text is always terminated. Input
    // beyond that would be cut silently.
    char buf[512] = {};
    input.copy(buf, sizeof buf - 1);
    // These functions return the buffer they were given, so callers can nest the call in an
    // expression.
    EXPECT_EQ(fn(buf), buf);
    return buf;
}

} // namespace

TEST(Strutil, CharacterClassesAndCase)
{
    // '@' lies just before 'A' and counts as a letter here, while '[' after 'Z' and '`' before 'a'
    // do not.
    EXPECT_TRUE(letter('@'));
    EXPECT_TRUE(letter('Z'));
    EXPECT_TRUE(letter('a'));
    EXPECT_FALSE(letter('['));
    EXPECT_FALSE(letter('`'));
    EXPECT_FALSE(letter('\xc3'));
    EXPECT_TRUE(digit('0') && digit('9'));
    // '/' and ':' are the direct neighbours of '0' and '9'.
    EXPECT_FALSE(digit('/') || digit(':'));
    EXPECT_EQ(highc('q'), 'Q');
    EXPECT_EQ(highc('{'), '{');
    EXPECT_EQ(lowc('Q'), 'q');
    EXPECT_EQ(lowc('\xc9'), '\xc9'); // bytes above 127 are never case-converted
}

TEST(Strutil, MungspacesCollapsesAndTrims)
{
    struct munge_case {
        const char *in;
        const char *out;
    };
    constexpr munge_case cases[] = {
        {"  a \t b  ", "a b"}, {"   ", ""}, {"", ""}, {"\tx\t", "x"}, {"a  b\t\tc", "a b c"},
    };
    for (const munge_case &c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(in_place(mungspaces, c.in), c.out);
    }
}

TEST(Strutil, OnlyspaceAndOnlynul)
{
    EXPECT_TRUE(onlyspace(""));
    EXPECT_TRUE(onlyspace(" \t "));
    // A newline is not a space for this function; only blanks and tabs are.
    EXPECT_FALSE(onlyspace(" \n"));
    const char bytes[] = {0, 0, 0, 1};
    EXPECT_TRUE(onlynul(bytes, 3));
    EXPECT_FALSE(onlynul(bytes, 4));
    EXPECT_TRUE(onlynul(bytes + 3, 0));
    // A count of zero or less examines nothing and yields true, even though the byte pointed at is
    // 1.
    EXPECT_TRUE(onlynul(bytes + 3, -1));
}

TEST(Strutil, TabexpandStopsAtEightColumnMultiples)
{
    struct tab_case {
        std::string in;
        std::string out;
    };
    // A tab fills up to the next multiple of eight: after "ab" it becomes six spaces, and after
    // seven characters a single one.
    const tab_case cases[] = {
        {"ab\tc", "ab      c"},
        {"12345678\tx", "12345678        x"}, // a tab in column 8 yields a full stop
        {"\t", "        "},
        {"", ""},
        {"1234567\t8", "1234567 8"},
    };
    for (const tab_case &c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(in_place(tabexpand, c.in), c.out);
    }
}

TEST(Strutil, TabexpandCutsTheLineAt255Characters)
{
    // Forty tabs would make 320 columns, so the cut falls in the middle of the expansion.
    EXPECT_EQ(in_place(tabexpand, std::string(40, '\t')), std::string(255, ' '));
    EXPECT_EQ(in_place(tabexpand, std::string(300, 'x')), std::string(255, 'x'));
    // At column 254 the tab wants two spaces to reach 256, but only one fits under the limit; "yz"
    // is dropped.
    EXPECT_EQ(in_place(tabexpand, std::string(254, 'x') + "\tyz"), std::string(254, 'x') + " ");
}

TEST(Strutil, OrdinalSuffixes)
{
    struct ordin_case {
        int n;
        const char *suffix;
    };
    // The last digit decides, except that 11, 12 and 13 take "th", also after a hundred: 111 is
    // "th" while 101 is "st".
    constexpr ordin_case cases[] = {{1, "st"},   {2, "nd"},   {3, "rd"},  {4, "th"},  {11, "th"},
                                    {12, "th"},  {13, "th"},  {21, "st"}, {22, "nd"}, {111, "th"},
                                    {112, "th"}, {101, "st"}, {0, "th"}};
    for (const ordin_case &c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_STREQ(ordin(c.n), c.suffix);
    }
}

TEST(Strutil, PmatchMatchesWholeStrings)
{
    struct glob_case {
        const char *pattern;
        const char *text;
        bool matches;
    };
    // '*' stands for any run, even an empty one, and '?' for exactly one character. "*ab?d" on
    // "abxabcd" forces a second try: the first "ab" is followed by "xa", so the star has to
    // stretch to the later "abcd".
    constexpr glob_case cases[] = {
        {"*", "", true},
        {"a?c", "abc", true},
        {"a?c", "ac", false},
        {"*x", "abc", false},
        {"*c", "abc", true},
        {"a*", "a", true},
        {"*sword*", "long sword", true},
        {"a*b*c", "aXbYbc", true},
        {"abc", "abcd", false},
        {"ABC", "abc", false},
        {"", "", true},
        {"?", "", false},
        {"**a", "a", true},
        {"*?", "", false},
        {"a*?", "ab", true},
        {"*ab?d", "abxabcd", true},
        {"*a*", "bbb", false},
    };
    for (const glob_case &c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " / " + c.text);
        EXPECT_EQ(pmatch(c.pattern, c.text), c.matches);
    }
}

// A tileset name pattern full of stars once took time exponential in their number.
TEST(Strutil, PmatchWithManyStarsEndsPromptly)
{
    std::string pattern;
    for (int i = 0; i < 40; i++)
        pattern += "*a";
    const std::string text(200, 'a');
    // The text holds no 'b', so this must fail; a matcher that tries each way of sharing 200
    // letters among the stars would not finish.
    EXPECT_FALSE(pmatch((pattern + "*b").c_str(), text.c_str()));
    EXPECT_TRUE(pmatch(pattern.c_str(), text.c_str()));
}

TEST(Strutil, StrstriFindsWithoutRegardToCase)
{
    const char *sword = "Long Sword";
    EXPECT_EQ(strstri(sword, "sWoRd"), sword + 5);
    // An empty search text is found at the very start.
    EXPECT_EQ(strstri(sword, ""), sword);
    EXPECT_EQ(strstri(sword, "long sword"), sword);
    EXPECT_EQ(strstri("abc", "abcd"), nullptr);
    EXPECT_EQ(strstri("abc", "abz"), nullptr);
    EXPECT_EQ(strstri("aab", "ab"), static_cast<const char *>("aab") + 1);
    // '@' and '`' share the bucket of 'A'/'a' but only letters fold.
    EXPECT_EQ(strstri("`", "@"), nullptr);
    char mutable_text[] = "The Viridira code";
    EXPECT_EQ(strstri_mutable(mutable_text, "VIRIDIRA"), mutable_text + 4);
}

TEST(Strutil, FuzzymatchIgnoresListedCharacters)
{
    // The third argument lists characters skipped in both strings, the fourth turns case folding
    // on. Here both sides reduce to the same nine letters, so without folding only the case of 'L'
    // and 'S' sets them apart.
    EXPECT_TRUE(fuzzymatch("Long-Sword", "long sword", " -", true));
    EXPECT_FALSE(fuzzymatch("Long-Sword", "long sword", " -", false));
    EXPECT_TRUE(fuzzymatch("a b", "ab", " ", false));
    EXPECT_TRUE(fuzzymatch("ab--", "ab", "-", false));
    // A character left over on either side fails the match unless it is on the list, as the
    // trailing dashes above are.
    EXPECT_FALSE(fuzzymatch("abc", "ab", "", true));
    EXPECT_FALSE(fuzzymatch("ab", "abc", "", true));
}
