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

// A stream's seed always advances by one, so its next few digests are hashed together, which
// costs little more than one. They are kept with the seeds they hash: a digest is used only
// while its stream's seed still equals that seed, so a stream restored or reseeded since gets
// fresh ones, and every draw stays what one hash of the seed gives.
constexpr int digests_ahead = 4;
struct stream_digests {
    // The seeds hashed, each as one SHA-256 block of its 12 bytes padded as the standard pads
    // a 96-bit message; the bytes between stay zero.
    unsigned char blocks[digests_ahead][sha256_block_bytes];
    uint32_t digests[digests_ahead][8];
    int next = digests_ahead;  // the first one not used yet
};

struct rng_unit_state {
    // The display stream: never saved; restarted from the saved streams at each command
    // that takes time, and all zero before the first.
    unsigned char display_seed[rng_seed_bytes];
    // By stream, the display stream first.
    stream_digests ahead[last_drawable_rng - rng_display + 1];
};
rng_unit_state rng_state;

// A seed is a little-endian 96-bit counter. It is read and written a word at a time: a
// word read back soon after byte writes stalls the processor, and a draw does both.
static_assert(rng_seed_bytes == 12);
struct seed_counter {
    uint64_t low;
    uint32_t high;
};

template <typename T>
T load_le(const unsigned char *at)
{
    T value = 0;
    for (size_t i = 0; i < sizeof(T); i++)
        value |= T(at[i]) << (8 * i);
    return value;
}

template <typename T>
void store_le(unsigned char *at, T value)
{
    for (size_t i = 0; i < sizeof(T); i++)
        at[i] = static_cast<unsigned char>(value >> (8 * i));
}

seed_counter load_seed(const unsigned char *seed)
{
    return {load_le<uint64_t>(seed), load_le<uint32_t>(seed + 8)};
}

// The seed plus n; a carry out of the last byte is dropped.
seed_counter seed_plus(const unsigned char *seed, uint32_t n)
{
    seed_counter c = load_seed(seed);
    c.low += n;
    if (c.low < n)
        c.high++;
    return c;
}

void store_seed(unsigned char *seed, seed_counter c)
{
    store_le(seed, c.low);
    store_le(seed + 8, c.high);
}

void advance_seed(unsigned char *seed) { store_seed(seed, seed_plus(seed, 1)); }

void hash_seeds_ahead(const unsigned char *seed, stream_digests &ahead)
{
    sha256_state ss[digests_ahead];
    for (int i = 0; i < digests_ahead; i++) {
        unsigned char *block = ahead.blocks[i];
        store_seed(block, seed_plus(seed, uint32_t(i)));
        block[rng_seed_bytes] = 0x80;
        block[sha256_block_bytes - 1] = rng_seed_bytes * 8;
        sha256_init(&ss[i]);
    }
    sha256_compress_each(ss, &ahead.blocks[0][0], digests_ahead);
    for (int i = 0; i < digests_ahead; i++)
        std::memcpy(ahead.digests[i], ss[i].state, sizeof ss[i].state);
    ahead.next = 0;
}

// The digest of the seed's current value.
const uint32_t *seed_digest(const unsigned char *seed, stream_digests &ahead)
{
    if (ahead.next == digests_ahead ||
        std::memcmp(seed, ahead.blocks[ahead.next], rng_seed_bytes) != 0)
        hash_seeds_ahead(seed, ahead);
    return ahead.digests[ahead.next++];
}

// A uniform draw in 0 .. maxplus1 - 1 (maxplus1 at least 1). The range arithmetic is in 64
// bits: for maxplus1 1, q is 2^32, which 32 bits cannot hold.
int draw_from_seed(int maxplus1, unsigned char *seed, stream_digests &ahead)
{
    const uint64_t range = static_cast<uint64_t>(maxplus1);
    const uint64_t q = (uint64_t{1} << 32) / range;
    const uint64_t limit = q * range;
    for (;;) {
        const uint32_t *digest = seed_digest(seed, ahead);
        advance_seed(seed);
        for (int i = 0; i < 8; i++)
            if (digest[i] < limit)
                return static_cast<int>(digest[i] / q);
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
        return draw_from_seed(maxplus1, rng_state.display_seed, rng_state.ahead[0]);
    if (stream == rng_initialseed)
        panic("Attempt to change the initial RNG seed using rn2_on_rng");
    if (stream < rng_display || stream > last_drawable_rng)
        panic("Random numbers are being read from nonexistent RNG");
    if (program_state.in_zero_time_command && !program_state.gameover &&
        !turnstate.generating_bones)
        impossible("Zero-time command used main RNG");
    return draw_from_seed(maxplus1, saved_stream_seed(stream),
                          rng_state.ahead[stream - rng_display]);
}

int rn2_on_display_rng(int maxplus1) { return rn2_on_rng(maxplus1, rng_display); }

void restart_display_rng()
{
    // 2^87 past the main stream's counter: half-way to the next stream's start, a range that
    // no stream's draws reach, so the shown values tell nothing of the game's coming draws.
    seed_counter c = load_seed(saved_stream_seed(rng_main));
    c.high += uint32_t{1} << 23;
    store_seed(rng_state.display_seed, c);
}

int rn2(int x) { return rn2_on_rng(x, rng_main); }

int rnd(int x) { return rn2_on_rng(x, rng_main) + 1; }

int rn1(int x, int y) { return rn2_on_rng(x, rng_main) + y; }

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
