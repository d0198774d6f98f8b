#pragma once
// Colour pairs and the colour value a cell is drawn in.

#include "scrivet.h"

#include <cstdint>

// The colour value of an attribute word: shown foreground, background, underline.
uint16_t color_on_screen_for_attr(attr_t attr);
// Swaps foreground and background of every defined pair (flash).
void colors_swap_pairs();
void colors_reset();
