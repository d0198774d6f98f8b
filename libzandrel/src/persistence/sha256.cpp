// The SHA-256 compression function of FIPS 180-4: a portable version, and one using the
// processor's SHA instructions where it has them, chosen once per process. Both give the
// standard's exact result: the random streams of saved games depend on every bit.
#include "sha256.h"

#include <cstring>
#include <utility>

#if defined(__x86_64__)
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace {

// clang-format off
constexpr uint32_t round_constants[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};
constexpr uint32_t initial_hash[8] = {
    0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19,
};
// clang-format on

constexpr uint32_t rotr(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

uint32_t load_be32(const unsigned char *p)
{
    // Built by shifts, so the result is the same on any byte order and p needs no alignment: bytes
    // 01 02 03 04 give 0x01020304. Widening before the shift keeps a first byte of 0x80 or more
    // out of the sign bit of an int.
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// Folds one block of 64 bytes into state, in place. All sums are unsigned and wrap at 32 bits, as
// the algorithm requires.
void compress_portable(uint32_t state[8], const unsigned char *block)
{
    uint32_t w[64];
    for (int i = 0; i < 16; i++)
        w[i] = load_be32(block + 4 * i);
    // Each new word needs only earlier ones, so the schedule must be filled upwards: w[16] comes
    // from w[0], w[1], w[9] and w[14].
    for (int i = 16; i < 64; i++) {
        uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
    for (int i = 0; i < 64; i++) {
        // Both sums are taken from the old working values, before the shifting below overwrites
        // them.
        uint32_t t1 = h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) +
                      round_constants[i] + w[i];
        uint32_t t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        // The values move down one place, last first, so that each takes its neighbour's old
        // value. In the opposite order a would be copied into all of them. Two places get more
        // than a move: e adds t1 to the old d, and a is replaced by t1 + t2.
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    // The rounds worked on copies, so state still holds the values from before the block, which
    // the sum needs.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
    state[5] += f;
    state[6] += g;
    state[7] += h;
}

#if defined(__x86_64__)

bool cpu_has_sha_extensions()
{
    unsigned eax, ebx, ecx, edx;
    // Fails where the processor does not offer this leaf, which leaves the portable version in
    // use.
    if (!__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx))
        return false;
    bool sha = (ebx & (1u << 29)) != 0;
    if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx))
        return false;
    bool sse41 = (ecx & (1u << 19)) != 0;
    bool ssse3 = (ecx & (1u << 9)) != 0;
    // All three are needed: the code built on the SHA instructions also shuffles bytes (SSSE3) and
    // blends words (SSE4.1), and would fault on a processor lacking either.
    return sha && sse41 && ssse3;
}

// The instructions want the state as (A, B, E, F) and (C, D, G, H).
struct sha_ni_lane {
    __m128i abef, cdgh;
    __m128i m[4];  // the last sixteen schedule words, oldest first at group % 4
};

__attribute__((target("sha,sse4.1,ssse3"))) inline void load_lane(sha_ni_lane &lane,
                                                                const uint32_t state[8],
                                                                const unsigned char *block)
{
    // Reverses the bytes within each 32-bit word, as load_be32 does, and leaves the order of the
    // words alone.
    const __m128i byte_swap = _mm_set_epi64x(0x0c0d0e0f08090a0bLL, 0x0405060700010203LL);
    __m128i dcba = _mm_loadu_si128(reinterpret_cast<const __m128i *>(state));
    __m128i hgfe = _mm_loadu_si128(reinterpret_cast<const __m128i *>(state + 4));
    // Highest word first, the two shuffles give c d a b and e f g h. The align then joins a b to e
    // f, and the blend joins c d to g h.
    __m128i cdab = _mm_shuffle_epi32(dcba, 0xB1);
    __m128i ghef = _mm_shuffle_epi32(hgfe, 0x1B);
    lane.abef = _mm_alignr_epi8(cdab, ghef, 8);
    lane.cdgh = _mm_blend_epi16(ghef, cdab, 0xF0);
    for (int i = 0; i < 4; i++) {
        __m128i raw = _mm_loadu_si128(reinterpret_cast<const __m128i *>(block + 16 * i));
        lane.m[i] = _mm_shuffle_epi8(raw, byte_swap);
    }
}

// Four rounds of one group: the next four schedule words past the first four groups, then
// two rounds per instruction. The group is a constant, so that the schedule stays in
// registers.
template <int group>
__attribute__((target("sha,sse4.1,ssse3"))) inline void four_rounds(sha_ni_lane &lane)
{
    // A reference, so a new group overwrites the oldest one, the only four words that no later
    // group needs.
    __m128i &msg = lane.m[group % 4];
    if constexpr (group >= 4) {
        const __m128i m1 = lane.m[(group + 1) % 4], m2 = lane.m[(group + 2) % 4];
        const __m128i m3 = lane.m[(group + 3) % 4];
        // For group 4, msg holds w[0..3] and m1, m2 and m3 the words up to w[15]. The first
        // instruction adds the s0 terms of w[1..4], the align supplies w[9..12], and the last
        // instruction adds the s1 terms, giving w[16..19] as in compress_portable.
        __m128i t = _mm_add_epi32(_mm_sha256msg1_epu32(msg, m1), _mm_alignr_epi8(m3, m2, 4));
        msg = _mm_sha256msg2_epu32(t, m3);
    }
    __m128i k =
        _mm_loadu_si128(reinterpret_cast<const __m128i *>(round_constants + 4 * group));
    __m128i wk = _mm_add_epi32(msg, k);
    // Each instruction does two rounds with the low two words of wk and returns the new a b e f;
    // the old a b e f then serve as c d g h. The two fields therefore swap roles here, and the
    // second call, fed the high two words, swaps them back.
    lane.cdgh = _mm_sha256rnds2_epu32(lane.cdgh, lane.abef, wk);
    lane.abef = _mm_sha256rnds2_epu32(lane.abef, lane.cdgh, _mm_shuffle_epi32(wk, 0x0E));
}

__attribute__((target("sha,sse4.1,ssse3"))) inline void store_lane(const sha_ni_lane &lane,
                                                                 const sha_ni_lane &start,
                                                                 uint32_t state[8])
{
    // Adds the state from before the block, as the end of compress_portable does. The shuffles
    // then undo load_lane's arrangement, so that a to d and e to h are stored in plain order.
    __m128i abef = _mm_add_epi32(lane.abef, start.abef);
    __m128i cdgh = _mm_add_epi32(lane.cdgh, start.cdgh);
    __m128i feba = _mm_shuffle_epi32(abef, 0x1B);
    __m128i dchg = _mm_shuffle_epi32(cdgh, 0xB1);
    _mm_storeu_si128(reinterpret_cast<__m128i *>(state), _mm_blend_epi16(feba, dchg, 0xF0));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(state + 4), _mm_alignr_epi8(dchg, feba, 8));
}

template <int group, int lanes>
__attribute__((target("sha,sse4.1,ssse3"))) inline void group_rounds(sha_ni_lane (&lane)[lanes])
{
    // Every lane finishes this group before any lane starts the next, which is what interleaves
    // them.
    for (int i = 0; i < lanes; i++)
        four_rounds<group>(lane[i]);
}

// The comma fold runs the groups from left to right. That order matters, since each group from the
// fourth on builds its words from the four before it.
template <int lanes, int... group>
__attribute__((target("sha,sse4.1,ssse3"))) inline void
all_rounds(sha_ni_lane (&lane)[lanes], std::integer_sequence<int, group...>)
{
    (group_rounds<group>(lane), ...);
}

// Independent blocks compressed side by side: each round waits on the one before, so
// interleaving the lanes keeps the SHA unit busy.
template <int lanes>
__attribute__((target("sha,sse4.1,ssse3"))) void compress_sha_ni(sha256_state *ss,
                                                                const unsigned char *blocks)
{
    sha_ni_lane lane[lanes], start[lanes];
    for (int i = 0; i < lanes; i++) {
        load_lane(lane[i], ss[i].state, blocks + sha256_block_bytes * i);
        // Kept apart because the rounds change the lane in place and store_lane needs the starting
        // values.
        start[i] = lane[i];
    }
    // Sixteen groups of four make the 64 rounds.
    all_rounds(lane, std::make_integer_sequence<int, 16>());
    for (int i = 0; i < lanes; i++)
        store_lane(lane[i], start[i], ss[i].state);
}

constexpr int sha_ni_lanes = 4;

void compress_each_sha_ni(sha256_state *ss, const unsigned char *blocks, int count)
{
    // Six blocks, for example, go as one pass of four lanes and then two single ones; a count of
    // zero does nothing.
    int i = 0;
    for (; i + sha_ni_lanes <= count; i += sha_ni_lanes)
        compress_sha_ni<sha_ni_lanes>(ss + i, blocks + sha256_block_bytes * i);
    for (; i < count; i++)
        compress_sha_ni<1>(ss + i, blocks + sha256_block_bytes * i);
}

#endif

void compress_each_portable(sha256_state *ss, const unsigned char *blocks, int count)
{
    for (int i = 0; i < count; i++)
        compress_portable(ss[i].state, blocks + sha256_block_bytes * i);
}

using compress_fn = void (*)(sha256_state *, const unsigned char *, int);
#if defined(__x86_64__)
// Chosen once: the processor does not change while the process runs.
const compress_fn compress_best =
    cpu_has_sha_extensions() ? compress_each_sha_ni : compress_each_portable;
#else
constexpr compress_fn compress_best = compress_each_portable;
#endif

}  // namespace

void sha256_init(sha256_state *ss)
{
    // The compression functions here change only state, so keeping length and curlen up to date is
    // left to their callers.
    ss->length = 0;
    ss->curlen = 0;
    std::memcpy(ss->state, initial_hash, sizeof ss->state);
}

void sha256_compress(sha256_state *ss, const unsigned char *buf) { compress_best(ss, buf, 1); }

// Block i goes into ss[i], so these are separate hashes, one block each, and not successive blocks
// of one message.
void sha256_compress_each(sha256_state *ss, const unsigned char *blocks, int count)
{
    compress_best(ss, blocks, count);
}

// Takes the portable path whatever the processor offers, so its result can be compared with that
// of sha256_compress.
void sha256_compress_portable(sha256_state *ss, const unsigned char *buf)
{
    compress_portable(ss->state, buf);
}
