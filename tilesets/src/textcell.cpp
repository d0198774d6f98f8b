// Names of the text cell's colours, as the text tileset form writes them.
#include "textcell.h"

const std::array<const char *, num_cchar_color_names + 1> cchar_color_names = {
    "black",       "red",          "green",          "brown",       "blue",
    "magenta",     "cyan",         "gray",           "darkgray",    "orange",
    "bright_green", "yellow",      "bright_blue",    "bright_magenta", "bright_cyan",
    "white",       "samefg",       "disturb",        "basefg",      nullptr,
};
