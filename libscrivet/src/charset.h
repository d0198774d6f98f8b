#pragma once
// Code page 437.

#include <array>
#include <cstdint>

// Each byte's character: 0-127 themselves, 128-255 the upper half of code page 437.
extern const std::array<uint16_t, 256> cp437;

// The code page 437 byte that draws ch: its own, or for a character of the shipped text
// tilesets that the code page lacks, the byte of a look-alike; -1 for any other character.
int cp437_byte(uint16_t ch);
