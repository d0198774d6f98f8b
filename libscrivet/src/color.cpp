// Colour pairs and the colour value a cell is drawn in; the sixteen colours are fixed.
#include "color.h"

#include "screen.h"

#include <new>
#include <utility>
#include <vector>

int COLORS = 16;
int COLOR_PAIRS = 32767;

namespace {

struct color_pair {
    scrivet_color fg, bg;
};

constexpr color_pair first_pair{7, 0};

// The pair table; its highest defined index is its size - 1 (-1 while empty).
struct color_state {
    std::vector<color_pair> pairs;
};
color_state colors;

// A pair as pair_content reads it: 7 on 0 with no table, pair 0 above the table.
color_pair lookup_pair(unsigned pair)
{
    if (colors.pairs.empty())
        return first_pair;
    return pair < colors.pairs.size() ? colors.pairs[pair] : colors.pairs[0];
}

constexpr bool valid_color(scrivet_color c) { return c >= -1 && c <= 15; }

} // namespace

uint16_t color_on_screen_for_attr(attr_t attr)
{
    color_pair shown = lookup_pair(attr >> 13);
    if (attr & A_REVERSE)
        std::swap(shown.fg, shown.bg);
    if ((attr & A_BOLD) && shown.fg != -1)
        shown.fg = static_cast<scrivet_color>(shown.fg | 8);
    const scrivet_color fg = (attr & A_INVIS) ? shown.bg : shown.fg;
    unsigned value = fg == -1 ? 16u : static_cast<unsigned>(fg);
    value |= shown.bg == -1 ? 512u : static_cast<unsigned>(shown.bg) << 5;
    if (attr & A_UNDERLINE)
        value |= 1024u;
    return static_cast<uint16_t>(value);
}

void colors_swap_pairs()
{
    for (color_pair &pair : colors.pairs)
        std::swap(pair.fg, pair.bg);
}

void colors_reset() { colors = color_state{}; }

int init_pair(scrivet_color pair, scrivet_color fg, scrivet_color bg)
{
    // Colours outside -1..15 would spill into the neighbouring fields of the colour value.
    if (pair <= 0 || !valid_color(fg) || !valid_color(bg))
        return ERR;
    const size_t wanted = static_cast<size_t>(pair) + 1;
    if (wanted > colors.pairs.size()) {
        const color_pair filler = colors.pairs.empty() ? first_pair : colors.pairs[0];
        try {
            colors.pairs.resize(wanted, filler);
        } catch (const std::bad_alloc &) {
            colors.pairs.clear();
            return ERR;
        }
    }
    colors.pairs[static_cast<size_t>(pair)] = {fg, bg};
    screen.need_recolor = true;
    return OK;
}

int pair_content(scrivet_color pair, scrivet_color *fg, scrivet_color *bg)
{
    if (pair < 0)
        return ERR;
    const color_pair found = lookup_pair(static_cast<unsigned>(pair));
    if (fg != nullptr)
        *fg = found.fg;
    if (bg != nullptr)
        *bg = found.bg;
    return OK;
}

int color_content(scrivet_color color, scrivet_color *r, scrivet_color *g, scrivet_color *b)
{
    if (color < 0 || color > 15)
        return ERR;
    const auto level = [color](int bit) -> scrivet_color {
        if (color == 7)
            return 750;
        if (color == 8)
            return 500;
        if (!(color & bit))
            return 0;
        return color < 8 ? 500 : 1000;
    };
    if (r != nullptr)
        *r = level(1);
    if (g != nullptr)
        *g = level(2);
    if (b != nullptr)
        *b = level(4);
    return OK;
}

int start_color() { return OK; }
int init_color(scrivet_color, scrivet_color, scrivet_color, scrivet_color) { return OK; }
scrivet_bool has_colors() { return 1; }
scrivet_bool can_change_color() { return 0; }

// Both hand pair 0 to init_pair, which never redefines it.
int use_default_colors()
{
    init_pair(0, -1, -1);
    return OK;
}

int assume_default_colors(int fg, int bg)
{
    init_pair(0, static_cast<scrivet_color>(fg), static_cast<scrivet_color>(bg));
    return OK;
}
