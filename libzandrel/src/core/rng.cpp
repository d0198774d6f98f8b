// Draws on the named random streams: the counter-mode SHA-256 generator, the checks on the
// stream named, and the derived draws (luck-adjusted, geometric, spread) built on it.
#include "rng.h"

#include <cstring>

#include "checkpoint.h"
#include "dungeon.h"
#include "gamestate.h"
#include "level_types.h"
#include "messages.h"
#include "sha256.h"

namespace {

struct rng_unit_state {
    // The display stream: all zero when the library is loaded, never reseeded nor saved, so
    // it runs on from game to game within one process.
    unsigned char display_seed[rng_seed_bytes];
};
rng_unit_state rng_state;

// Adds 1 to the little-endian 96-bit counter; a carry out of the last byte is dropped.
void advance_seed(unsigned char *seed)
{
    for (int i = 0; i < rng_seed_bytes; i++)
        if (++seed[i] != 0)
            break;
}

// One SHA-256 block of the 12 seed bytes, padded as the standard pads a 96-bit message.
void hash_seed(const unsigned char *seed, uint32_t digest[8])
{
    unsigned char block[64] = {};
    std::memcpy(block, seed, rng_seed_bytes);
    block[rng_seed_bytes] = 0x80;
    block[63] = rng_seed_bytes * 8;
    sha256_state ss;
    sha256_init(&ss);
    sha256_compress(&ss, block);
    std::memcpy(digest, ss.state, sizeof ss.state);
}

// A uniform draw in 0 .. maxplus1 - 1 (maxplus1 at least 1). The range arithmetic is in 64
// bits: for maxplus1 1, q is 2^32, which 32 bits cannot hold.
int draw_from_seed(int maxplus1, unsigned char *seed)
{
    const uint64_t range = static_cast<uint64_t>(maxplus1);
    const uint64_t q = (uint64_t{1} << 32) / range;
    const uint64_t limit = q * range;
    for (;;) {
        uint32_t digest[8];
        hash_seed(seed, digest);
        advance_seed(seed);
        for (uint32_t word : digest)
            if (word < limit)
                return static_cast<int>(word / q);
    }
}

unsigned char *saved_stream_seed(rng stream)
{
    return flags.rngstate + rng_seed_bytes * static_cast<int>(stream);
}

}  // namespace

int rn2_on_rng(int maxplus1, rng stream)
{
    if (maxplus1 < 1) {
        impossible("RNG range has less than 1 value");
        return 0;
    }
    if (stream == rng_display)
        return draw_from_seed(maxplus1, rng_state.display_seed);
    if (stream == rng_initialseed)
        panic("Attempt to change the initial RNG seed using rn2_on_rng");
    if (stream < rng_display || stream > last_drawable_rng)
        panic("Random numbers are being read from nonexistent RNG");
    if (program_state.in_zero_time_command && !program_state.gameover &&
        !turnstate.generating_bones)
        impossible("Zero-time command used main RNG");
    return draw_from_seed(maxplus1, saved_stream_seed(stream));
}

int rn2_on_display_rng(int maxplus1) { return rn2_on_rng(maxplus1, rng_display); }

int rn2(int x) { return rn2_on_rng(x, rng_main); }

int rnd(int x) { return rn2_on_rng(x, rng_main) + 1; }

int dice(int n, int x)
{
    int sum = n;
    for (int i = 0; i < n; i++)
        sum += rn2_on_rng(x, rng_main);
    return sum;
}

int rnl(int x)
{
    int i = rn2_on_rng(x, rng_main);
    const int luck = u.uluck + u.moreluck;
    if (luck == 0 || rn2_on_rng(50 - luck, rng_main) == 0)
        return i;
    const int adjustment = (x <= 15 && luck >= -5) ? luck / 3 : luck;
    i -= adjustment;
    if (i > x - 1)
        i = x - 1;
    if (i < 0)
        i = 0;
    return i;
}

int rat_rne(int numerator, int denominator, rng stream)
{
    if (numerator <= 0) {
        impossible("Numerator too small in rat_rne(%d,%d,%d)", numerator, denominator,
                   static_cast<int>(stream));
        return 1;
    }
    if (numerator >= denominator) {
        impossible("Numerator too large in rat_rne(%d,%d,%d)", numerator, denominator,
                   static_cast<int>(stream));
        return 1;
    }
    int result = 1;
    while (result < 10 && rn2_on_rng(denominator, stream) < numerator)
        result++;
    return result;
}

int32_t rnz_on_rngs(int32_t b, rng spread_stream, rng coin_stream)
{
    int64_t t = 1000 + rn2_on_rng(1000, spread_stream);
    int64_t k = 1;
    while (k < 10 && rn2_on_rng(4, spread_stream) == 0)
        k++;
    t *= k;
    if (rn2_on_rng(2, coin_stream) != 0)
        return static_cast<int32_t>(b * t / 1000);
    return static_cast<int32_t>(b * int64_t{1000} / t);
}

int32_t rnz(int32_t b) { return rnz_on_rngs(b, rng_main, rng_main); }

rng rng_for_level(const d_level *dlev)
{
    const int ledger = ledger_no(dlev);
    return static_cast<rng>(first_level_rng + (ledger % level_rng_count + level_rng_count) %
                                                  level_rng_count);
}

int mklev_rn2(int x, struct level *lev) { return rn2_on_rng(x, rng_for_level(&lev->z)); }
