// The graphical back end's hook table, registered when the plug-in is loaded. It fills
// every slot of an input back end and leaves the recording slots empty.
#include "sdl.h"

namespace {

// No slot here is filled at run time except next_hook, which sdl_register sets. The list keeps
// this table's address, so it has to live as long as the process uses the list.
scrivet_hooks sdl_scrivet_hooks = {
    .init = sdl_hook_init,
    .exit = sdl_hook_exit,
    .beep = sdl_hook_beep,
    .setcursorsize = sdl_hook_setcursorsize,
    .positioncursor = sdl_hook_positioncursor,
    .resetpalette16 = sdl_hook_resetpalette16,
    .setpalette16 = sdl_hook_setpalette16,
    .update = sdl_hook_update,
    .fullredraw = sdl_hook_fullredraw,
    .flush = sdl_hook_flush,
    .set_faketerm_font_file = sdl_hook_set_faketerm_font_file,
    .set_tiles_tile_file = sdl_hook_set_tiles_tile_file,
    .get_tile_dimensions = sdl_hook_get_tile_dimensions,
    .allocate_tiles_region = sdl_hook_allocate_tiles_region,
    .deallocate_tiles_region = sdl_hook_deallocate_tiles_region,
    .draw_tile_at = sdl_hook_draw_tile_at,
    .delay = sdl_hook_delay,
    .rawsignals = sdl_hook_rawsignals,
    .activatemouse = sdl_hook_activatemouse,
    .getkeyorcodepoint = sdl_hook_getkeyorcodepoint,
    .signal_getch = sdl_hook_signal_getch,
    .watch_fd = sdl_hook_watch_fd,
    .recordkeyorcodepoint = nullptr,
    .resized = nullptr,
    .startrecording = nullptr,
    .stoprecording = nullptr,
    .next_hook = nullptr,
    .hook_type = scrivet_hook_type_input,
    .hook_name = "sdl",
    .hook_priority = 70,
    .used = 0,
};

// Nothing calls this by name: the constructor attribute makes the loader run it as the plug-in is
// loaded, before any hook can be reached through the list.
__attribute__((constructor)) void sdl_register()
{
    // The old head is saved before it is replaced; in the other order the table would link to
    // itself. A list A, B becomes sdl, A, B.
    sdl_scrivet_hooks.next_hook = scrivet_hook_list;
    scrivet_hook_list = &sdl_scrivet_hooks;
}

} // namespace
