// The reading calls through which back ends fetch the wanted screen and acknowledge
// what they drew.
#include "charset.h"
#include "libscrivet.h"
#include "screen.h"
#include "window.h"

#include <cstddef>

namespace {

constexpr uint16_t replacement_char = 0xfffd;
constexpr char cp437_inverted_question_mark = static_cast<char>(0xa8);

// Up to three bytes of UTF-8 for a 16-bit character; gives the count written.
size_t encode_utf8(uint16_t ch, char *out)
{
    if (ch < 0x80) {
        out[0] = static_cast<char>(ch);
        return 1;
    }
    if (ch < 0x800) {
        out[0] = static_cast<char>(0xc0 | (ch >> 6));
        out[1] = static_cast<char>(0x80 | (ch & 0x3f));
        return 2;
    }
    // For example 0x2500 becomes e2 94 80.
    out[0] = static_cast<char>(0xe0 | (ch >> 12));
    out[1] = static_cast<char>(0x80 | ((ch >> 6) & 0x3f));
    out[2] = static_cast<char>(0x80 | (ch & 0x3f));
    return 3;
}

// Callers check screen_contains first: it also fails while there is no wanted screen, which this
// would dereference.
const cchar_t &wanted_cell(int y, int x) { return window_cell(screen.wanted, y, x); }

} // namespace

// Called by a back end from its update hook once the cell is drawn. Until the shown copy matches,
// doupdate sends the cell again on each pass.
void scrivet_rhook_updated(int y, int x)
{
    if (!screen_contains(y, x))
        return;
    window_cell(screen.shown, y, x) = wanted_cell(y, x);
    // The region is compared too, so copying the cell alone could leave it marked as changed.
    window_region(screen.shown, y, x) = window_region(screen.wanted, y, x);
}

int scrivet_rhook_needsupdate(int y, int x)
{
    return screen_contains(y, x) && screen_cell_differs(y, x) ? 1 : 0;
}

void *scrivet_rhook_region_at(int y, int x)
{
    return screen_contains(y, x) ? window_region(screen.wanted, y, x) : nullptr;
}

int scrivet_rhook_color_at(int y, int x)
{
    return screen_contains(y, x) ? wanted_cell(y, x).color_on_screen : 0;
}

int scrivet_rhook_mousekey_from_pos(int y, int x, int b)
{
    // The position is tested before the button, so a bad button outside the screen gives 0, not
    // -1.
    if (!screen_contains(y, x))
        return 0;
    if (b < 0 || b >= scrivet_mbutton_count)
        return -1;
    return wanted_cell(y, x).bindings[b];
}

char scrivet_rhook_cp437_at(int y, int x)
{
    if (!screen_contains(y, x))
        return cp437_inverted_question_mark;
    // Only the first character counts here; one with no CP437 byte gives a negative result.
    const int byte = cp437_byte(wanted_cell(y, x).chars[0]);
    return byte < 0 ? cp437_inverted_question_mark : static_cast<char>(byte);
}

unsigned short scrivet_rhook_ucs2_at(int y, int x)
{
    return screen_contains(y, x) ? wanted_cell(y, x).chars[0] : replacement_char;
}

char *scrivet_rhook_utf8_at(int y, int x)
{
    // Five characters of at most three bytes and the terminator. The buffer is shared by all
    // calls, so a caller must use or copy the text before the next one.
    static char text[5 * 3 + 1];
    size_t length = 0;
    if (!screen_contains(y, x)) {
        length = encode_utf8(replacement_char, text);
    } else {
        for (uint16_t ch : wanted_cell(y, x).chars) {
            if (ch == 0)
                break;
            length += encode_utf8(ch, text + length);
        }
    }
    text[length] = '\0';
    return text;
}

// The size may be refused: a side below 1 or a failed resize leaves LINES and COLS as they were,
// so a back end should read those afterwards.
void scrivet_rhook_setsize(int h, int w) { screen_set_size(h, w); }
