// Base-85 encoding and decoding of binary data as printable text.

#include "base85.h"

#include <array>
#include <cstdint>

namespace {

constexpr int group_bytes = 4;
constexpr int group_chars = 5;
constexpr int first_code = 37; // '%'
constexpr int last_code = 121; // 'y'

// The entries are 64-bit because 85^5 is 4437053125, above the 32-bit limit of 4294967295. For the
// same reason five base-85 digits can hold the value of any 4-byte group.
constexpr std::array<uint64_t, group_chars + 1> powers_of_85 = {
    1, 85, 7225, 614125, 52200625, 4437053125,
};
static_assert(powers_of_85[5] == 85ULL * 85 * 85 * 85 * 85);

// One byte 65 gives n = 65 with digits 65 and 0, written as codes 102 and 37: "f%". One digit more
// than the byte count suffices, as 85^2 is 7225 against 256 values for one byte.
void encode_group(const unsigned char *bytes, int count, char *out)
{
    uint32_t n = 0;
    for (int i = 0; i < count; ++i)
        n |= uint32_t{bytes[i]} << (8 * i);
    for (int j = 0; j <= count; ++j)
        out[j] = static_cast<char>(first_code + n / powers_of_85[j] % 85);
}

// Decodes count characters (2 to 5) into count - 1 bytes; false for bad input.
bool decode_group(const char *chars, int count, unsigned char *out)
{
    uint64_t n = 0;
    for (int j = 0; j < count; ++j) {
        int code = static_cast<unsigned char>(chars[j]);
        if (code < first_code || code > last_code)
            return false;
        n += static_cast<uint64_t>(code - first_code) * powers_of_85[j];
    }
    // Five digits can add up to 4437053124, which no four bytes can represent; the 64-bit sum
    // keeps the excess visible here instead of wrapping.
    if (n > UINT32_MAX)
        return false;
    for (int i = 0; i < count - 1; ++i)
        out[i] = static_cast<unsigned char>(n >> (8 * i));
    return true;
}

} // namespace

int base85enclen(int declen)
{
    // Six bytes make one full group and a partial one of two bytes: 5 + 3 = 8 characters.
    int partial = declen % group_bytes;
    return declen / group_bytes * group_chars + (partial ? partial + 1 : 0);
}

int base85declen(int enclen)
{
    // Seven characters are 5 + 2, giving 4 + 1 = 5 bytes. The shortest partial group has two
    // characters, so a remainder of 1 cannot occur.
    int partial = enclen % group_chars;
    if (partial == 1)
        return -1;
    return enclen / group_chars * group_bytes + (partial ? partial - 1 : 0);
}

int base85enc(const unsigned char *decoded, int declen, char *encode_into)
{
    char *out = encode_into;
    for (int done = 0; done < declen; done += group_bytes) {
        int count = declen - done < group_bytes ? declen - done : group_bytes;
        encode_group(decoded + done, count, out);
        out += count + 1;
    }
    *out = '\0';
    return static_cast<int>(out - encode_into);
}

int base85dec(const char *encoded, unsigned char *decode_into)
{
    unsigned char *out = decode_into;
    for (const char *group = encoded; *group;) {
        // Counting stops at the NUL, so a short last group is never read past its end.
        int count = 0;
        while (count < group_chars && group[count])
            ++count;
        if (count == 1 || !decode_group(group, count, out))
            return -1;
        out += count - 1;
        group += count;
    }
    return static_cast<int>(out - decode_into);
}
