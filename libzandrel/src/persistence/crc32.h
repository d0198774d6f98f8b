#pragma once
// The CRC-32 of the diffs' end marker (that of zlib and gzip), with the processor's carry-less
// multiplication over long buffers where it has it.

#include <cstddef>
#include <cstdint>

// The CRC-32 of len bytes at buf, the value zlib's crc32(0, buf, len) gives.
uint32_t crc32_of(const uint8_t *buf, size_t len);
// The CRC-32 of two buffers one after the other, from theirs and the second one's length.
uint32_t crc32_joined(uint32_t first, uint32_t second, size_t second_len);
// What crc32_joined does for a second buffer of second_len bytes, worked out once for a
// checksum joined again and again: crc32_joined_by(first, second, crc32_join_operator(n)) is
// crc32_joined(first, second, n), at a small part of its cost.
uint32_t crc32_join_operator(size_t second_len);
uint32_t crc32_joined_by(uint32_t first, uint32_t second, uint32_t join_operator);
