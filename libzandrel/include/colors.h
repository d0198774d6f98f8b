#pragma once
// Colour numbers of the species, object and symbol tables. Adding CLR_UNDERLINE
// to a colour draws it underlined.

enum : unsigned char {
    CLR_BLACK = 0,
    CLR_RED = 1,
    CLR_GREEN = 2,
    CLR_BROWN = 3,
    CLR_BLUE = 4,
    CLR_MAGENTA = 5,
    CLR_CYAN = 6,
    CLR_GRAY = 7,
    CLR_DARK_GRAY = 8,
    CLR_ORANGE = 9,
    CLR_BRIGHT_GREEN = 10,
    CLR_YELLOW = 11,
    CLR_BRIGHT_BLUE = 12,
    CLR_BRIGHT_MAGENTA = 13,
    CLR_BRIGHT_CYAN = 14,
    CLR_WHITE = 15,
    CLR_UNDERLINE = 32,
};
