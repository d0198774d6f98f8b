// UTF-8 decoding and encoding of single code points and whole strings.
#include "utf8.h"

#include <bit>

namespace {

constexpr uint32_t max_code_point = 0x10FFFF;
constexpr uint32_t replacement_character = 0xFFFD;

bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

bool is_excluded(uint32_t cp)
{
    return (cp >= 0xD800 && cp <= 0xDFFF) || cp == 0xFFFE || cp == 0xFFFF || cp > max_code_point;
}

} // namespace

uint32_t decode_one_utf8_character(const char **in)
{
    auto lead = static_cast<unsigned char>(**in);
    // The lead byte is consumed before any check, so an invalid lead still moves the caller on. At
    // a terminator this steps past the end, so loops test for it first, as utf8_mbstowcs does.
    ++*in;
    if (lead < 0x80)
        return lead;
    // The leading ones give the sequence length: 0xE2 is 11100010, so 3 bytes. A count of 1 is a
    // stray continuation byte; 7 and 8 are 0xFE and 0xFF.
    int length = std::countl_one(lead);
    if (length == 1 || length >= 7)
        return utf8_invalid;
    // For a length of 3 the mask is 0x0F, so E2 82 AC starts as 2 and grows to 0x82, then 0x20AC.
    uint32_t cp = lead & (0x7Fu >> length);
    for (int i = 1; i < length; i++) {
        auto byte = static_cast<unsigned char>(**in);
        if (!is_continuation(byte))
            return utf8_invalid;
        cp = (cp << 6) | (byte & 0x3F);
        ++*in;
    }
    return is_excluded(cp) ? utf8_invalid : cp;
}

uint32_t utf8towc(const char *in) { return decode_one_utf8_character(&in); }

void wctoutf8(uint32_t in, char *out)
{
    if (in & 0x80000000u) {
        out[0] = '\0';
        return;
    }
    if (in < 0x80) {
        out[0] = static_cast<char>(in);
        out[1] = '\0';
        return;
    }
    // Each further byte carries six bits; the lead byte has one leading one per byte.
    int length = 2;
    // From two bytes up, length bytes hold 5 * length + 1 bits: 0x7FF fits in 2 bytes, 0x800 needs
    // 3.
    while (length < 6 && in >= (1u << (5 * length + 1)))
        length++;
    for (int i = length - 1; i > 0; i--) {
        out[i] = static_cast<char>(0x80 | (in & 0x3F));
        in >>= 6;
    }
    // For length 3 the shift gives 0x1FE0, and the cast keeps the low byte, 0xE0.
    out[0] = static_cast<char>((0xFF00u >> length) | in);
    out[length] = '\0';
}

size_t utf8_mbstowcs(wchar_t *wcs, const char *mbs, size_t wcs_allocsize)
{
    size_t count = 0;
    bool stores = wcs && wcs_allocsize > 0;
    bool valid = true;
    while (*mbs) {
        uint32_t cp = decode_one_utf8_character(&mbs);
        if (cp == utf8_invalid) {
            valid = false;
            break;
        }
        // Counting goes on once the buffer is full, so a result of wcs_allocsize or more means the
        // text was cut.
        if (stores && count < wcs_allocsize - 1)
            wcs[count] = static_cast<wchar_t>(cp > 0xFFFF ? replacement_character : cp);
        count++;
    }
    if (stores)
        wcs[count < wcs_allocsize ? count : wcs_allocsize - 1] = L'\0';
    return valid ? count : static_cast<size_t>(-1);
}

int utf8_wcswidth(const char *wcs, size_t maxreturn)
{
    size_t count = utf8_mbstowcs(nullptr, wcs, 0);
    if (count == static_cast<size_t>(-1))
        return -1;
    size_t width = count < maxreturn ? count : maxreturn;
    constexpr size_t int_limit = 0x7FFFFFFF;
    return static_cast<int>(width < int_limit ? width : int_limit);
}
