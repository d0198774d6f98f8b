#pragma once
// What the memory file units share about the diff stream: the command table, the
// most-recently-used command order, buffer growth, and the byte classification that mwrite()
// hands to the encoder.

#include <array>
#include <cstddef>
#include <cstdint>

#include "memfile.h"

// The first two bytes of the bit-packed stream.
inline constexpr uint8_t mdiff_header[2] = {0x01, 0x43};

// A legitimate stream never needs more prefixes; with them the widest argument (12 bits of base
// width, 40 of prefixes, up to 7 of padding) still fits in 64 bits.
inline constexpr int mdiff_max_widenings = 5;

struct mdiff_command_size {
    mdiff_command command;
    int8_t arg1;  // base width in bits; negative for a signed argument
    int8_t arg2;  // fixed width in bits
};

// clang-format off
inline constexpr mdiff_command_size mdiff_command_sizes[] = {
//   command            arg1  arg2
    {mdiff_copyedit,    12,   2},
    {mdiff_copy,        6,    0},
    {mdiff_edit,        4,    0},
    {mdiff_seek,        -8,   0},
    {mdiff_wider,       0,    0},
    {mdiff_eof,         12,   0},
    {mdiff_coord,       1,    3},
    {mdiff_erase,       7,    3},
    {mdiff_increment,   12,   0},
    {mdiff_copyedit1,   4,    0},
    {mdiff_eof_crc32,   12,   32},
    {mdiff_rle,         2,    0},
};
// clang-format on
static_assert(std::size(mdiff_command_sizes) == mdiff_command_count);
static_assert([] {
    for (int i = 0; i < mdiff_command_count; i++)
        if (mdiff_command_sizes[i].command != i)
            return false;
    return true;
}());

// The compass directions of mdiff_coord, by the value of its arg2; x grows to the east and y to
// the south. A move west or east changes one byte, any other move two.
struct mdiff_direction {
    int8_t dx, dy;
};
// clang-format off
inline constexpr mdiff_direction mdiff_directions[] = {
//   dx  dy
    {-1,  0},  // west
    {-1, -1},  // north-west
    { 0, -1},  // north
    { 1, -1},  // north-east
    { 1,  0},  // east
    { 1,  1},  // south-east
    { 0,  1},  // south
    {-1,  1},  // south-west
};
// clang-format on
static_assert(std::size(mdiff_directions) == 8);

// mdiff_coord copies whole strides of this many bytes before the pair it adjusts.
inline constexpr int32_t mdiff_coord_stride = 85;

// The CRC-32 of bytes 0 to pos of mf, which ends every stream this engine writes.
uint32_t mdiff_crc(const memfile *mf);

// The literal bytes that follow a command in the stream.
int64_t mdiff_literal_count(const mdiff_command_instance &mdci);

// The bytes of a base file: up to its position, never past its data.
inline int32_t mdiff_base_size(const memfile *base)
{
    return base->pos < base->data_end ? base->pos : base->data_end;
}

// The command order of a fresh memory file: value order.
constexpr std::array<mdiff_command, mdiff_command_count> mdiff_fresh_mru()
{
    std::array<mdiff_command, mdiff_command_count> mru{};
    for (int i = 0; i < mdiff_command_count; i++)
        mru[i] = static_cast<mdiff_command>(i);
    return mru;
}

// Position of cmd in the order, or -1 when it is missing.
int mdiff_mru_position(const memfile *mf, mdiff_command cmd);
// Moves the command at position p to the front, the ones before it back by one.
void mdiff_mru_to_front(memfile *mf, int p);

// Grows bytes (allocated holds its size) so that it holds at least `needed` bytes: to the
// multiple of 4096 above, zero-filled. Panics past memfile_max_size.
void memfile_reserve(memfile_bytes &bytes, int32_t &allocated, int64_t needed);

// Classifies the num bytes at mf->pos, already in mf->buf, against the base file, encoding runs
// as their kind changes, and advances pos and relativepos past them.
void mdiff_classify(memfile *mf, size_t num);
