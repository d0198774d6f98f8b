// Seeding the random streams: seed 0 from the kernel's random source or from a seed text,
// the stream seeds derived from it, and the seed text and fixed game number read back.
#include "rng.h"

#include <cstring>

#include "gamestate.h"
#include "plat.h"
#include "files.h"

namespace {

// clang-format off
constexpr char seed_alphabet[] =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-_";
// clang-format on
static_assert(sizeof seed_alphabet - 1 == 64);

constexpr int chars_per_group = 4;  // 4 characters of 6 bits carry 3 bytes
constexpr int bytes_per_group = 3;
static_assert(seed_text_length / chars_per_group * bytes_per_group == rng_seed_bytes);

unsigned char *seed_zero() { return flags.rngstate; }

// The value of a seed-text character, or -1 when it is outside the alphabet.
int seed_char_value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 36;
    if (c == '-')
        return 62;
    if (c == '_')
        return 63;
    return -1;
}

// Stream k starts as seed 0 with k added to its last byte.
void derive_stream_seeds()
{
    for (int k = 1; k < rng_seed_count; k++) {
        unsigned char *seed = flags.rngstate + rng_seed_bytes * k;
        std::memcpy(seed, seed_zero(), rng_seed_bytes);
        seed[rng_seed_bytes - 1] = static_cast<unsigned char>(seed[rng_seed_bytes - 1] + k);
    }
}

// XORs the four bytes of value, most significant first, into seed[first] .. seed[first + 3].
void mix_be32(unsigned char *seed, int first, uint32_t value)
{
    for (int i = 0; i < 4; i++)
        seed[first + i] ^= static_cast<unsigned char>(value >> (24 - 8 * i));
}

}  // namespace

void seed_rng_from_entropy()
{
    unsigned char *seed = seed_zero();
    std::memset(seed, 0, rng_seed_bytes);
    if (!plat_entropy(seed, rng_seed_bytes)) {
        std::memset(seed, 0, rng_seed_bytes);
        paniclog("entropy", "getrandom failed");
    }
    const int64_t now = plat_realtime_us();
    mix_be32(seed, 7, static_cast<uint32_t>(now / 1000000));
    mix_be32(seed, 3, static_cast<uint32_t>(now % 1000000));
    derive_stream_seeds();
}

zd_bool seed_rng_from_base64(const char *encoded)
{
    if (!encoded)
        return 0;
    // Checked front to back first: a NUL ends the text early and is outside the alphabet,
    // so nothing past it is read.
    int values[seed_text_length];
    for (int i = 0; i < seed_text_length; i++) {
        values[i] = seed_char_value(encoded[i]);
        if (values[i] < 0)
            return 0;
    }
    unsigned char *seed = seed_zero();
    for (int group = 0; group < seed_text_length / chars_per_group; group++) {
        const int *c = values + group * chars_per_group;
        const uint32_t v = static_cast<uint32_t>(c[0] + 64 * c[1] + 4096 * c[2] + 262144 * c[3]);
        for (int b = 0; b < bytes_per_group; b++)
            seed[group * bytes_per_group + b] = static_cast<unsigned char>(v >> (8 * b));
    }
    derive_stream_seeds();
    return 1;
}

void get_initial_rng_seed(char *out)
{
    const unsigned char *seed = seed_zero();
    for (int group = 0; group < seed_text_length / chars_per_group; group++) {
        uint32_t v = 0;
        for (int b = bytes_per_group - 1; b >= 0; b--)
            v = (v << 8) | seed[group * bytes_per_group + b];
        for (int i = 0; i < chars_per_group; i++, v >>= 6)
            out[group * chars_per_group + i] = seed_alphabet[v & 63];
    }
}

int32_t gameseed_long()
{
    char text[seed_text_length];
    get_initial_rng_seed(text);
    int64_t sum = 0;
    for (int i = 0; i < seed_text_length; i++)
        sum += int64_t{i} * static_cast<unsigned char>(text[i]);
    return static_cast<int32_t>(sum % 2147483647);
}
