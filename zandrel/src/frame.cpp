// Frame pieces in line-drawing characters, or in ASCII when the tileset draws only ASCII.
#include "frame.h"

#include <iterator>

#include "clientstate.h"
#include "layout.h"
#include "options.h"

namespace {

// Indexed by framechars like the table in line_piece, so both orders must agree: corners and the
// top and bottom tees are '-', the side tees '|'. The assertion allows one more element here for
// the string's terminator.
constexpr char ascii_borders[] = "-|----||--";
static_assert(std::size(ascii_borders) == FC_BTEE + 2);

constexpr int main_frame_pair = 72, popup_pair = 6, watching_pair = 1;

const cchar_t *line_piece(framechars piece)
{
    // clang-format off
    // Indexed by framechars.
    const cchar_t *const pieces[] = {
        WACS_HLINE, WACS_VLINE, WACS_ULCORNER, WACS_URCORNER, WACS_LLCORNER,
        WACS_LRCORNER, WACS_LTEE, WACS_RTEE, WACS_TTEE, WACS_BTEE,
    };
    // clang-format on
    static_assert(std::size(pieces) == FC_BTEE + 1);
    return pieces[piece];
}

// The null test keeps a null window from passing for a sidebar that doesn't exist.
bool is_main_frame(WINDOW *win) { return win == basewin || (win && win == sidebar); }

void draw_separators(int o)
{
    // Each row lies just below the part it closes, with o shifting all of them past the outer
    // frame. With o 1, 2 message, 21 map and 2 status rows, the separators fall on rows 3, 25 and
    // 28. The last is drawn only when there is an extra area beneath.
    const int rows[] = {
        ui_flags.msgheight + o,
        ui_flags.msgheight + 1 + ui_flags.mapheight + o,
        ui_flags.msgheight + 2 + ui_flags.mapheight + ui_flags.statusheight + o,
    };
    const int count = ui_flags.extraheight ? 3 : 2;
    for (int i = 0; i < count; i++) {
        zd_mvwhline(basewin, rows[i], o, ui_flags.mapwidth);
        if (o) {
            zd_mvwaddch(basewin, rows[i], 0, FC_LTEE);
            zd_mvwaddch(basewin, rows[i], ui_flags.mapwidth + 1, FC_RTEE);
        }
    }
}

// A button drawn into the border: the mouse's left button on it reports value.
void draw_button(WINDOW *win, int y, int x, const char *label, int pair, wint_t value, int kind)
{
    // The event is set around the label's drawing and withdrawn right after it, so that text drawn
    // later doesn't act as part of the button.
    wset_mouse_event(win, scrivet_mbutton_left, value, kind);
    wattron(win, COLOR_PAIR(pair));
    mvwaddstr(win, y, x, label);
    wattroff(win, COLOR_PAIR(pair));
    wset_mouse_event(win, scrivet_mbutton_left, 0, -1);
}

} // namespace

void set_frame_cchar(cchar_t *cell, framechars piece, bool mainframe)
{
    int pair;
    wchar_t text[6] = {};
    if (ui_flags.asciiborders) {
        text[0] = static_cast<wchar_t>(ascii_borders[piece]);
        pair = mainframe ? main_frame_pair : popup_pair;
    } else {
        attr_t attr;
        scrivet_color unused;
        // Only the glyph is wanted; its attributes and colour are dropped and replaced by the pair
        // chosen below. The zeroed buffer keeps the text terminated in the ASCII case too, where
        // one character is stored.
        getcchar(line_piece(piece), text, &attr, &unused, nullptr);
        const bool watching = ui_flags.ingame && ui_flags.current_followmode != FM_PLAY &&
                              !ui_flags.in_zero_time_command;
        pair = mainframe ? main_frame_pair : watching ? watching_pair : popup_pair;
    }
    setcchar(cell, text, A_NORMAL, static_cast<scrivet_color>(pair), nullptr);
}

void zd_mvwaddch(WINDOW *win, int y, int x, framechars piece)
{
    cchar_t cell{};
    set_frame_cchar(&cell, piece, is_main_frame(win));
    mvwadd_wch(win, y, x, &cell);
}

void zd_mvwhline(WINDOW *win, int y, int x, int length)
{
    cchar_t cell{};
    set_frame_cchar(&cell, FC_HLINE, is_main_frame(win));
    mvwhline_set(win, y, x, &cell, length);
}

void zd_mvwvline(WINDOW *win, int y, int x, int length)
{
    cchar_t cell{};
    set_frame_cchar(&cell, FC_VLINE, is_main_frame(win));
    mvwvline_set(win, y, x, &cell, length);
}

void draw_frame()
{
    if (!basewin)
        return;
    const int o = ui_flags.draw_outer_frame_lines ? 1 : 0;
    // The order matters: the straight lines run through the corner cells, so the corners come
    // after them, and the tees below overwrite the cells where inner lines meet the frame.
    if (o) {
        zd_mvwvline(basewin, 0, 0, LINES);
        zd_mvwvline(basewin, 0, COLS - 1, LINES);
        zd_mvwhline(basewin, 0, 0, COLS);
        zd_mvwhline(basewin, LINES - 1, 0, COLS);
        zd_mvwaddch(basewin, 0, 0, FC_ULCORNER);
        zd_mvwaddch(basewin, 0, COLS - 1, FC_URCORNER);
        zd_mvwaddch(basewin, LINES - 1, 0, FC_LLCORNER);
        zd_mvwaddch(basewin, LINES - 1, COLS - 1, FC_LRCORNER);
    }
    if (ui_flags.draw_vertical_frame_lines && ui_flags.sidebarwidth) {
        const int x = ui_flags.mapwidth + o;
        // With an outer frame the line starts at row 1 and is two cells shorter, leaving the end
        // rows to the tees.
        zd_mvwvline(basewin, o, x, LINES - 2 * o);
        if (o) {
            zd_mvwaddch(basewin, 0, x, FC_TTEE);
            zd_mvwaddch(basewin, LINES - 1, x, FC_BTEE);
        }
    }
    if (ui_flags.draw_horizontal_frame_lines)
        draw_separators(o);
}

void zd_window_border(WINDOW *win, int dismissable)
{
    cchar_t pieces[6];
    const framechars kinds[] = {FC_VLINE, FC_HLINE, FC_ULCORNER, FC_URCORNER, FC_LLCORNER,
                                FC_LRCORNER};
    for (int i = 0; i < 6; i++)
        set_frame_cchar(&pieces[i], kinds[i], is_main_frame(win));
    // Old mouse regions go before any button is drawn, since clearing them later would remove the
    // new buttons too. The hover position is reset along with them.
    scrivet_clear_mouse_regions();
    ui_flags.maphoverx = ui_flags.maphovery = -1;
    wborder_set(win, &pieces[0], &pieces[0], &pieces[1], &pieces[1], &pieces[2], &pieces[3],
                &pieces[4], &pieces[5]);
    // A window needs at least 7 columns: then "[OK]" starts at column 2 and ends at 5, just inside
    // the corner at 6.
    if (!settings.mouse || !dismissable || win->maxx + 1 <= 6)
        return;
    // The buttons report keys, so the validators need no mouse handling: "x" sends KEY_ESCAPE as a
    // key code, and "[OK]" sends 13, a carriage return, as a plain character. Value 1 for
    // dismissable gives the "x" alone, 2 gives both.
    draw_button(win, 0, win->maxx - 1, "x", 2, KEY_ESCAPE, KEY_CODE_YES);
    if (dismissable == 2)
        draw_button(win, win->maxy, win->maxx - 4, "[OK]", 3, 13, 0);
}
