#pragma once
// The SHA-256 compression function of FIPS 180-4, the core of the random streams.

#include <cstdint>

inline constexpr int sha256_block_bytes = 64;

struct sha256_state {
    uint64_t length;    // message length in bits
    uint32_t state[8];  // the hash words H0 to H7
    uint32_t curlen;    // bytes waiting in buf
    unsigned char buf[64];
};

// Sets the standard's initial hash values, with length and curlen 0.
void sha256_init(sha256_state *ss);
// Applies the compression function to one 64-byte block buf, updating ss->state, with the
// processor's SHA instructions when it has them.
void sha256_compress(sha256_state *ss, const unsigned char *buf);
// Applies the compression function to count independent 64-byte blocks laid one after
// another, block i updating ss[i]->state: with the processor's SHA instructions when it has
// them, side by side, so that several cost little more than one.
void sha256_compress_each(sha256_state *ss, const unsigned char *blocks, int count);
// One block with plain integer arithmetic, the path of processors without those
// instructions; the tests compare the two paths on a processor that has them.
void sha256_compress_portable(sha256_state *ss, const unsigned char *buf);
