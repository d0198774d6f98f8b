#pragma once
// Code page 437.

#include <array>
#include <cstdint>

// Each byte's character: 0-127 themselves, 128-255 the upper half of code page 437.
extern const std::array<uint16_t, 256> cp437;
