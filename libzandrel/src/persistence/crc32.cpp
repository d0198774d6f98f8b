// The CRC-32 of a snapshot ends every diff, over the whole snapshot, at every turn boundary.
// Long buffers are folded 64 bytes at a time with carry-less multiplication down to 16 bytes
// that leave the same remainder, and zlib finishes those and the tail; short ones and
// processors without the instruction use zlib alone.

#include "crc32.h"

#include <zlib.h>

#if defined(__x86_64__)
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace {

uint32_t crc32_zlib(uint32_t crc, const uint8_t *buf, size_t len)
{
    // zlib counts in uInt; a snapshot is far smaller, but the loop keeps any length exact.
    constexpr size_t chunk = 1u << 30;
    for (; len > chunk; buf += chunk, len -= chunk)
        crc = uint32_t(crc32(crc, buf, uInt(chunk)));
    return uint32_t(crc32(crc, buf, uInt(len)));
}

#if defined(__x86_64__)

bool cpu_has_clmul()
{
    unsigned eax, ebx, ecx, edx;
    if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx))
        return false;
    const bool pclmul = (ecx & (1u << 1)) != 0;
    const bool sse41 = (ecx & (1u << 19)) != 0;
    return pclmul && sse41;
}

// Below this the folding does not pay for its setup.
constexpr size_t fold_minimum = 128;

// x^n mod P of the bit-reflected polynomial, shifted one bit left, for the folding distances
// of 512 bits (four lanes) and 128 bits (one lane), low and high halves.
constexpr int64_t fold_512_low = 0x154442bd4, fold_512_high = 0x1c6e41596;
constexpr int64_t fold_128_low = 0x1751997d0, fold_128_high = 0x0ccaa009e;

__attribute__((target("pclmul,sse4.1"))) inline __m128i fold(__m128i acc, __m128i next,
                                                              __m128i constants)
{
    const __m128i low = _mm_clmulepi64_si128(acc, constants, 0x00);
    const __m128i high = _mm_clmulepi64_si128(acc, constants, 0x11);
    return _mm_xor_si128(_mm_xor_si128(low, high), next);
}

__attribute__((target("pclmul,sse4.1"))) uint32_t crc32_clmul(const uint8_t *buf, size_t len)
{
    auto load = [](const uint8_t *at) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
    };
    // The register's starting value (all ones) enters as the first four bytes inverted.
    __m128i lane[4] = {_mm_xor_si128(load(buf), _mm_cvtsi32_si128(-1)), load(buf + 16),
                       load(buf + 32), load(buf + 48)};
    const uint8_t *at = buf + 64;
    const uint8_t *const end = buf + len;
    const __m128i by_512 = _mm_set_epi64x(fold_512_high, fold_512_low);
    for (; end - at >= 64; at += 64)
        for (int i = 0; i < 4; i++)
            lane[i] = fold(lane[i], load(at + 16 * i), by_512);
    const __m128i by_128 = _mm_set_epi64x(fold_128_high, fold_128_low);
    __m128i acc = fold(fold(fold(lane[0], lane[1], by_128), lane[2], by_128), lane[3], by_128);
    for (; end - at >= 16; at += 16)
        acc = fold(acc, load(at), by_128);
    // acc leaves the remainder the bytes so far leave from a zero register: zlib's CRC of it,
    // with zlib's own starting inversion undone, carries on over the tail.
    alignas(16) uint8_t folded[16];
    _mm_store_si128(reinterpret_cast<__m128i *>(folded), _mm_xor_si128(acc, _mm_cvtsi32_si128(-1)));
    return crc32_zlib(crc32_zlib(0, folded, sizeof folded), at, size_t(end - at));
}

// Chosen once: the processor does not change while the process runs.
const bool use_clmul = cpu_has_clmul();

#endif

}  // namespace

uint32_t crc32_joined(uint32_t first, uint32_t second, size_t second_len)
{
    return uint32_t(crc32_combine(first, second, z_off_t(second_len)));
}

uint32_t crc32_join_operator(size_t second_len)
{
    return uint32_t(crc32_combine_gen(z_off_t(second_len)));
}

uint32_t crc32_joined_by(uint32_t first, uint32_t second, uint32_t join_operator)
{
    return uint32_t(crc32_combine_op(first, second, join_operator));
}

uint32_t crc32_of(const uint8_t *buf, size_t len)
{
#if defined(__x86_64__)
    if (use_clmul && len >= fold_minimum)
        return crc32_clmul(buf, len);
#endif
    return crc32_zlib(0, buf, len);
}
