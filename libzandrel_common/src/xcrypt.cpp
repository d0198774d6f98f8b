// The self-inverse line scrambler of the text data files.

#include "xcrypt.h"

namespace {

// Characters with either bit set are printable and get scrambled; the mask never
// reaches these bits, so scrambling keeps every character on its side of the line.
constexpr unsigned printable_bits = 0x20 | 0x40;
// The mask walks 1, 2, 4, 8, 16 and starts again: a cycle of five bit positions.
// This is part of the data file format: changing it makes every packed file unreadable.
constexpr unsigned mask_cycle_end = 0x20;
static_assert(mask_cycle_end <= (printable_bits & (~printable_bits + 1)),
              "the mask must stay below the lowest printable bit");

} // namespace

char *xcrypt(const char *str, char *buf)
{
    unsigned mask = 1;
    char *out = buf;
    for (const char *in = str; *in; ++in, ++out) {
        auto c = static_cast<unsigned char>(*in);
        *out = static_cast<char>((c & printable_bits) ? c ^ mask : c);
        mask <<= 1;
        if (mask == mask_cycle_end)
            mask = 1;
    }
    *out = '\0';
    return buf;
}
