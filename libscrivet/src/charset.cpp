// Code page 437 and the line-drawing cells.
#include "charset.h"

#include "scrivet.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr std::array<uint16_t, 256> make_cp437()
{
    // clang-format off
    //   x0      x1      x2      x3      x4      x5      x6      x7      x8      x9      xA      xB      xC      xD      xE      xF
    constexpr uint16_t upper_half[128] = {
        0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, // 8x
        0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, // 9x
        0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, // Ax
        0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, // Bx
        0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, // Cx
        0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, // Dx
        0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, // Ex
        0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0, // Fx
    };
    // clang-format on
    std::array<uint16_t, 256> table{};
    for (int byte = 0; byte < 128; ++byte) {
        table[byte] = static_cast<uint16_t>(byte);
        table[byte + 128] = upper_half[byte];
    }
    return table;
}

constexpr cchar_t line_cell(uint16_t ch)
{
    return cchar_t{.attr = 0, .chars = {ch}, .color_on_screen = 0, .bindings = {}};
}

// One constant cell per character; names that share a character share its cell.
template <uint16_t ch> constexpr cchar_t line_cells = line_cell(ch);

struct cp437_stand_in {
    uint16_t ch;
    char byte;
};
// The characters the shipped text tilesets draw that code page 437 lacks, each drawn as the
// ASCII tileset draws the same tile (or by its shape where that tile is blank there).
// clang-format off
constexpr cp437_stand_in stand_ins[] = {
//   character  byte
    {0x2020,    '|'},   // dagger: a grave
    {0x2217,    '*'},   // asterisk operator: the centre of an explosion
    {0x223C,    '}'},   // tilde operator: shallow water
    {0x2302,    '_'},   // house: an altar
    {0x256D,    '/'},   // the rounded corners: an explosion's corners
    {0x256E,    '\\'},
    {0x256F,    '/'},
    {0x2570,    '\\'},
    {0x2571,    '/'},   // the diagonals: diagonal zaps
    {0x2572,    '\\'},
    {0x25A3,    '('},   // square in a square: the magic chest
    {0x25AD,    '|'},   // flat and tall rectangles: open doors
    {0x25AF,    '-'},
    {0x25CB,    '#'},   // circle: a sink, a magic shield
    {0x25CE,    '@'},   // bullseye and black circle: magic shields
    {0x25CF,    '*'},
    {0x2663,    '#'},   // club: a tree
    {0x263C,    '!'},   // sun: a flash beam
    {0x2731,    '*'},   // heavy asterisk: a digging beam
    {0x27E8,    '('},   // angle brackets: a thrown boomerang
    {0x27E9,    ')'},
};
// clang-format on
static_assert(std::size(stand_ins) == 21);

} // namespace

const std::array<uint16_t, 256> cp437 = make_cp437();

int cp437_byte(uint16_t ch)
{
    const auto own = std::find(cp437.begin(), cp437.end(), ch);
    if (own != cp437.end())
        return static_cast<int>(own - cp437.begin());
    for (const cp437_stand_in &s : stand_ins)
        if (s.ch == ch)
            return static_cast<unsigned char>(s.byte);
    return -1;
}

// clang-format off
const cchar_t *const WACS_BLOCK      = &line_cells<0x25AE>;
const cchar_t *const WACS_BOARD      = &line_cells<0x2592>;
const cchar_t *const WACS_BTEE       = &line_cells<0x2534>;
const cchar_t *const WACS_BULLET     = &line_cells<0x00B7>;
const cchar_t *const WACS_CKBOARD    = &line_cells<0x2592>;
const cchar_t *const WACS_DARROW     = &line_cells<0x2193>;
const cchar_t *const WACS_DEGREE     = &line_cells<0x00B0>;
const cchar_t *const WACS_DIAMOND    = &line_cells<0x25C6>;
const cchar_t *const WACS_GEQUAL     = &line_cells<0x2265>;
const cchar_t *const WACS_HLINE      = &line_cells<0x2500>;
const cchar_t *const WACS_LANTERN    = &line_cells<0x2603>;
const cchar_t *const WACS_LARROW     = &line_cells<0x2190>;
const cchar_t *const WACS_LEQUAL     = &line_cells<0x2264>;
const cchar_t *const WACS_LLCORNER   = &line_cells<0x2514>;
const cchar_t *const WACS_LRCORNER   = &line_cells<0x2518>;
const cchar_t *const WACS_LTEE       = &line_cells<0x251C>;
const cchar_t *const WACS_NEQUAL     = &line_cells<0x2260>;
const cchar_t *const WACS_PI         = &line_cells<0x03C0>;
const cchar_t *const WACS_PLMINUS    = &line_cells<0x00B1>;
const cchar_t *const WACS_PLUS       = &line_cells<0x253C>;
const cchar_t *const WACS_RARROW     = &line_cells<0x2192>;
const cchar_t *const WACS_RTEE       = &line_cells<0x2524>;
const cchar_t *const WACS_S1         = &line_cells<0x23BA>;
const cchar_t *const WACS_S3         = &line_cells<0x23BB>;
const cchar_t *const WACS_S7         = &line_cells<0x23BC>;
const cchar_t *const WACS_S9         = &line_cells<0x23BD>;
const cchar_t *const WACS_STERLING   = &line_cells<0x00A3>;
const cchar_t *const WACS_TTEE       = &line_cells<0x252C>;
const cchar_t *const WACS_UARROW     = &line_cells<0x2191>;
const cchar_t *const WACS_ULCORNER   = &line_cells<0x250C>;
const cchar_t *const WACS_URCORNER   = &line_cells<0x2510>;
const cchar_t *const WACS_VLINE      = &line_cells<0x2502>;

const cchar_t *const WACS_D_ULCORNER = &line_cells<0x2554>;
const cchar_t *const WACS_D_LLCORNER = &line_cells<0x255A>;
const cchar_t *const WACS_D_URCORNER = &line_cells<0x2557>;
const cchar_t *const WACS_D_LRCORNER = &line_cells<0x255D>;
const cchar_t *const WACS_D_LTEE     = &line_cells<0x2560>;
const cchar_t *const WACS_D_RTEE     = &line_cells<0x2563>;
const cchar_t *const WACS_D_BTEE     = &line_cells<0x2569>;
const cchar_t *const WACS_D_TTEE     = &line_cells<0x2566>;
const cchar_t *const WACS_D_HLINE    = &line_cells<0x2550>;
const cchar_t *const WACS_D_VLINE    = &line_cells<0x2551>;
const cchar_t *const WACS_D_PLUS     = &line_cells<0x256C>;

const cchar_t *const WACS_T_ULCORNER = &line_cells<0x250F>;
const cchar_t *const WACS_T_LLCORNER = &line_cells<0x2517>;
const cchar_t *const WACS_T_URCORNER = &line_cells<0x2513>;
const cchar_t *const WACS_T_LRCORNER = &line_cells<0x251B>;
const cchar_t *const WACS_T_LTEE     = &line_cells<0x2523>;
const cchar_t *const WACS_T_RTEE     = &line_cells<0x252B>;
const cchar_t *const WACS_T_BTEE     = &line_cells<0x253B>;
const cchar_t *const WACS_T_TTEE     = &line_cells<0x2533>;
const cchar_t *const WACS_T_HLINE    = &line_cells<0x2501>;
const cchar_t *const WACS_T_VLINE    = &line_cells<0x2503>;
const cchar_t *const WACS_T_PLUS     = &line_cells<0x254B>;
// clang-format on
