// A back-end table made of the console back end's drawing slots, with an init that
// reports a fixed size instead of taking a terminal.
#include "wincon_drawing.h"

#include "libscrivet.h"

namespace {

// Runs the console back end's drawing code without a terminal: the init slot reports the size kept
// in drawing_size, while update, fullredraw and flush are the real console slots.
// start_wincon_drawing links the table in and starts the library, compose_wincon_redraw then
// returns the composed bytes, and stop_wincon_drawing undoes the start. Each start needs its stop
// before the next one, or the table would be linked to itself.
wincon_size drawing_size{24, 80};

scrivet_hooks drawing_hooks = {
    .init = [](int *h, int *w, const char *) {
        *h = drawing_size.h;
        *w = drawing_size.w;
        // Gives the drawing code the same size the library is told.
        wincon_draw_restart(drawing_size);
    },
    .exit = [] {},
    .beep = wincon_hook_beep,
    .setcursorsize = wincon_hook_setcursorsize,
    .positioncursor = wincon_hook_positioncursor,
    .resetpalette16 = nullptr,
    .setpalette16 = nullptr,
    .update = wincon_hook_update,
    .fullredraw = wincon_hook_fullredraw,
    .flush = wincon_hook_flush,
    .set_faketerm_font_file = nullptr,
    .set_tiles_tile_file = nullptr,
    .get_tile_dimensions = nullptr,
    .allocate_tiles_region = nullptr,
    .deallocate_tiles_region = nullptr,
    .draw_tile_at = nullptr,
    .delay = [](int) {},
    .rawsignals = [](int) {},
    .activatemouse = [](int) {},
    .getkeyorcodepoint = [](int) { return KEY_BIAS + KEY_NOKEY; },
    .signal_getch = [] {},
    .watch_fd = [](int, int) {},
    .recordkeyorcodepoint = nullptr,
    .resized = nullptr,
    .startrecording = nullptr,
    .stoprecording = nullptr,
    .next_hook = nullptr,
    .hook_type = scrivet_hook_type_input,
    .hook_name = "wincon_drawing",
    .hook_priority = -1,
    .used = 0};

} // namespace

void start_wincon_drawing(wincon_size size)
{
    // Stored before initscr, because the init slot reads it.
    drawing_size = size;
    drawing_hooks.next_hook = scrivet_hook_list;
    scrivet_hook_list = &drawing_hooks;
    hooks_mark_used(&drawing_hooks);
    hooks_finish_choice();
    initscr();
}

void stop_wincon_drawing()
{
    scrivet_reset();
    // Restores the list found at the start, which also unlinks hooks pushed in front since then.
    scrivet_hook_list = drawing_hooks.next_hook;
}

std::string compose_wincon_redraw()
{
    std::string out;
    wincon_compose_redraw(out);
    return out;
}
