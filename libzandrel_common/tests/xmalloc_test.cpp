/*
 * Checks allocations that are recorded on a caller-owned chain, so that one xmalloc_cleanup frees
 * them together. The tests start from a null chain, allocate, resize or format text through it,
 * and then compare the recorded pointers with those returned. The formatting tests also cover
 * output that outgrows a first attempt and failures that must end rather than retry.
 */
#include "xmalloc.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<void *> chain_contents(const xmalloc_block *chain)
{
    std::vector<void *> mems;
    for (; chain; chain = chain->next)
        mems.push_back(chain->mem);
    return mems;
}

// Turns variable arguments into the va_list that xmvasprintf takes. Returns null when formatting
// fails; otherwise the text belongs to the chain.
char *format(xmalloc_block **chain, const char *fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    char *text = xmvasprintf(chain, fmt, args);
    va_end(args);
    return text;
}

} // namespace

TEST(Xmalloc, ChainListsNewestFirstAndIsFreedWhole)
{
    xmalloc_block *chain = nullptr;
    void *a = xmalloc(&chain, 16);
    // A request for zero bytes still returns a non-null pointer and gets its own record.
    void *b = xmalloc(&chain, 0);
    void *c = xmalloc(&chain, 100);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(chain_contents(chain), (std::vector<void *>{c, b, a}));

    xmalloc_cleanup(&chain);
    EXPECT_EQ(chain, nullptr);
    xmalloc_cleanup(&chain); // a second sweep finds nothing to free
    EXPECT_EQ(chain, nullptr);
}

TEST(Xmalloc, ReallocToZeroUnlinksOnlyThatBlock)
{
    xmalloc_block *chain = nullptr;
    void *a = xmalloc(&chain, 8);
    void *b = xmalloc(&chain, 8);
    void *c = xmalloc(&chain, 8);
    // Resizing to zero frees the block and returns null; b lies in the middle, so its neighbours
    // must be joined.
    EXPECT_EQ(xrealloc(&chain, b, 0), nullptr);
    EXPECT_EQ(chain_contents(chain), (std::vector<void *>{c, a}));
    EXPECT_EQ(xrealloc(&chain, c, 0), nullptr); // the head itself
    EXPECT_EQ(chain_contents(chain), (std::vector<void *>{a}));
    xmalloc_cleanup(&chain);
}

TEST(Xmalloc, ReallocMovesTheRecordWithTheMemory)
{
    xmalloc_block *chain = nullptr;
    auto *first = static_cast<char *>(xrealloc(&chain, nullptr, 4)); // null allocates
    ASSERT_NE(first, nullptr);
    memcpy(first, "abc", 4);
    // A second block makes first no longer the head, so the resize has to find its record further
    // down the chain.
    xmalloc(&chain, 4);
    auto *grown = static_cast<char *>(xrealloc(&chain, first, 4096));
    ASSERT_NE(grown, nullptr);
    EXPECT_STREQ(grown, "abc");
    // The record keeps its place as the oldest, hence last, but must now hold the new address; a
    // stale one would be freed at cleanup.
    EXPECT_EQ(chain_contents(chain).back(), grown);
    xmalloc_cleanup(&chain);
}

TEST(XmallocDeathTest, ReallocOfForeignPointerEndsTheProcess)
{
    xmalloc_block *chain = nullptr;
    xmalloc(&chain, 8);
    int not_on_chain = 0;
    // The statement runs in a child process, so this process's chain is untouched and still has to
    // be cleaned up.
    EXPECT_DEATH(xrealloc(&chain, &not_on_chain, 16), "");
    xmalloc_cleanup(&chain);
}

TEST(Xmvasprintf, FormatsTextsOfAnyLengthIntoOneBlock)
{
    const std::string long_text(300, 'x');
    struct format_case {
        const char *fmt;
        const char *arg;
        std::string expected;
    };
    const format_case cases[] = {
        {"", "", ""},
        {"%s", "", ""},
        {"%s!", "1234567", "1234567!"}, // exactly one byte too many for 8
        {"%.3s", "abcdef", "abc"},
        {"%s", long_text.c_str(), long_text},
    };
    for (const format_case &c : cases) {
        SCOPED_TRACE(c.fmt);
        // A fresh chain for each case, so the check below also proves that no block from an
        // earlier attempt is left on it.
        xmalloc_block *chain = nullptr;
        char *text = format(&chain, c.fmt, c.arg);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text, c.expected);
        EXPECT_EQ(chain_contents(chain), std::vector<void *>{text});
        xmalloc_cleanup(&chain);
    }
}

TEST(Xmvasprintf, EncodingErrorFailsInsteadOfGrowingForever)
{
    // The C locale cannot encode a non-ASCII wide character, so vsnprintf fails.
    const char *old_locale = setlocale(LC_CTYPE, nullptr);
    // Copied because a later setlocale call may overwrite the string it returned.
    std::string saved = old_locale ? old_locale : "C";
    setlocale(LC_CTYPE, "C");
    xmalloc_block *chain = nullptr;
    EXPECT_EQ(format(&chain, "%ls", L"\u00e9"), nullptr);
    // The failed attempt must not leave its buffer on the chain.
    EXPECT_EQ(chain, nullptr);
    setlocale(LC_CTYPE, saved.c_str());
}

TEST(Xmastrftime, FormatsAndGrowsPastTheFirstBuffer)
{
    struct tm when = {};
    // tm_year counts from 1900 and tm_mon from 0, so 118 and 3 mean April 2018.
    when.tm_year = 118;
    when.tm_mon = 3;
    when.tm_mday = 7;
    when.tm_hour = 10;
    when.tm_min = 23;
    when.tm_sec = 46;
    xmalloc_block *chain = nullptr;
    EXPECT_STREQ(xmastrftime(&chain, "%Y", &when), "2018");
    EXPECT_STREQ(xmastrftime(&chain, "%Y-%m-%d %H_%M_%S", &when), "2018-04-07 10_23_46");
    xmalloc_cleanup(&chain);
}

TEST(Xmastrftime, EmptyExpansionEndsWithAnEmptyText)
{
    struct tm when = {};
    xmalloc_block *chain = nullptr;
    // strftime returns 0 both for a buffer that is too small and for an empty result, so growing
    // until it returns nonzero would never end here.
    const char *text = xmastrftime(&chain, "", &when);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "");
    xmalloc_cleanup(&chain);
}
