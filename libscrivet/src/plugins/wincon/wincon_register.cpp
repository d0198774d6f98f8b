// The console back end's hook table, registered when libscrivet is loaded. It fills the
// input back end's slots and leaves the palette, font, tile and recording slots empty.
#include "wincon.h"

namespace {

scrivet_hooks wincon_scrivet_hooks = {
    .init = wincon_hook_init,
    .exit = wincon_hook_exit,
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
    .delay = wincon_hook_delay,
    .rawsignals = wincon_hook_rawsignals,
    .activatemouse = wincon_hook_activatemouse,
    .getkeyorcodepoint = wincon_hook_getkeyorcodepoint,
    .signal_getch = wincon_hook_signal_getch,
    .watch_fd = wincon_hook_watch_fd,
    .recordkeyorcodepoint = nullptr,
    .resized = nullptr,
    .startrecording = nullptr,
    .stoprecording = nullptr,
    .next_hook = nullptr,
    .hook_type = scrivet_hook_type_input,
    .hook_name = "wincon",
    .hook_priority = 30,
    .used = 0,
};

// scrivet_hook_list is constant-initialised, so it is ready whatever runs first.
__attribute__((constructor)) void wincon_register()
{
    wincon_scrivet_hooks.next_hook = scrivet_hook_list;
    scrivet_hook_list = &wincon_scrivet_hooks;
}

} // namespace
