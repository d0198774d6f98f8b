// Text helpers: character classes, in-place clean-up, ordinals, glob and case-blind
// matching. Pure functions: they touch only the buffers they are given.

#include "strutil.h"

#include "ascii.h"

#include <array>
#include <cstring>

namespace {

constexpr int tab_width = 8;
constexpr int tabexpand_max_len = 255;

bool is_blank(char c) { return c == ' ' || c == '\t'; }

char fold(char c, bool caseblind) { return caseblind ? lowc(c) : c; }

// Character counts by the low five bits of the code, so both cases of a letter share
// a bucket: a cheap proof that sub cannot occur in str.
using char_buckets = std::array<size_t, 32>;

char_buckets count_buckets(const char *s, size_t len)
{
    char_buckets buckets{};
    for (size_t i = 0; i < len; ++i)
        ++buckets[static_cast<unsigned char>(s[i]) & 31];
    return buckets;
}

bool may_contain(const char *str, size_t str_len, const char *sub, size_t sub_len)
{
    if (sub_len > str_len)
        return false;
    char_buckets have = count_buckets(str, str_len);
    char_buckets need = count_buckets(sub, sub_len);
    for (size_t b = 0; b < need.size(); ++b)
        if (need[b] > have[b])
            return false;
    return true;
}

bool equal_caseblind(const char *a, const char *b, size_t len)
{
    for (size_t i = 0; i < len; ++i)
        if (lowc(a[i]) != lowc(b[i]))
            return false;
    return true;
}

// The next character of s that is not in ignore_chars, or the terminating NUL.
const char *skip_ignored(const char *s, const char *ignore_chars)
{
    while (*s && strchr(ignore_chars, *s))
        ++s;
    return s;
}

} // namespace

bool digit(char c) { return ascii_isdigit(c); }

bool letter(char c) { return (c >= '@' && c <= 'Z') || ascii_islower(c); }

char highc(char c) { return static_cast<char>(ascii_toupper(c)); }

char lowc(char c) { return static_cast<char>(ascii_tolower(c)); }

char *mungspaces(char *bp)
{
    char *out = bp;
    bool was_blank = true; // drops leading blanks
    for (const char *in = bp; *in; ++in) {
        bool blank = is_blank(*in);
        if (blank && was_blank)
            continue;
        *out++ = blank ? ' ' : *in;
        was_blank = blank;
    }
    if (out > bp && out[-1] == ' ')
        --out;
    *out = '\0';
    return bp;
}

bool onlyspace(const char *s)
{
    while (is_blank(*s))
        ++s;
    return *s == '\0';
}

bool onlynul(const void *s, int size)
{
    const auto *bytes = static_cast<const unsigned char *>(s);
    for (int i = 0; i < size; ++i)
        if (bytes[i])
            return false;
    return true;
}

char *tabexpand(char *sbuf)
{
    if (!*sbuf)
        return sbuf;
    // Built aside so that the expansion never overtakes the characters still to read.
    std::array<char, tabexpand_max_len + 1> work;
    int col = 0;
    for (const char *in = sbuf; *in && col < tabexpand_max_len; ++in) {
        if (*in != '\t') {
            work[col++] = *in;
            continue;
        }
        do
            work[col++] = ' ';
        while (col % tab_width != 0 && col < tabexpand_max_len);
    }
    work[col] = '\0';
    memcpy(sbuf, work.data(), static_cast<size_t>(col) + 1);
    return sbuf;
}

const char *ordin(int n)
{
    int tens = n % 100;
    if (tens >= 10 && tens <= 19)
        return "th";
    switch (n % 10) {
    case 1:
        return "st";
    case 2:
        return "nd";
    case 3:
        return "rd";
    default:
        return "th";
    }
}

// Matching backtracks only to the latest '*': a later star can take any text an earlier one
// would have to give back, so earlier choices never need revisiting and the time stays bounded
// by the product of the lengths however many stars a pattern from outside holds.
bool pmatch(const char *patrn, const char *strng)
{
    const char *after_star = nullptr;  // the pattern after the latest '*'
    const char *star_text = nullptr;   // where the text that '*' matches ends so far
    while (*strng) {
        if (*patrn == '*') {
            after_star = ++patrn;
            star_text = strng;
        } else if (*patrn && (*patrn == '?' || *patrn == *strng)) {
            ++patrn;
            ++strng;
        } else if (after_star) {
            patrn = after_star;
            strng = ++star_text;
        } else {
            return false;
        }
    }
    while (*patrn == '*')
        ++patrn;
    return !*patrn;
}

const char *strstri(const char *str, const char *sub)
{
    if (!*sub)
        return str;
    size_t str_len = strlen(str);
    size_t sub_len = strlen(sub);
    if (!may_contain(str, str_len, sub, sub_len))
        return nullptr;
    for (size_t start = 0; start + sub_len <= str_len; ++start)
        if (equal_caseblind(str + start, sub, sub_len))
            return str + start;
    return nullptr;
}

char *strstri_mutable(char *str, const char *sub) { return const_cast<char *>(strstri(str, sub)); }

bool fuzzymatch(const char *s1, const char *s2, const char *ignore_chars, bool caseblind)
{
    for (;;) {
        s1 = skip_ignored(s1, ignore_chars);
        s2 = skip_ignored(s2, ignore_chars);
        if (!*s1 || !*s2)
            return !*s1 && !*s2;
        if (fold(*s1++, caseblind) != fold(*s2++, caseblind))
            return false;
    }
}
