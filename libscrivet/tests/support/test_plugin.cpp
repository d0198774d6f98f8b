// A plug-in library for the loader's tests: its load-time code registers one input back
// end under the name the build gives (test_plugin_name), whose slots do nothing.
#include "scrivet_hooks.h"

namespace {

scrivet_hooks test_plugin_hooks = {
    .init = [](int *h, int *w, const char *) { *h = 24, *w = 80; },
    .exit = [] {},
    .beep = [] {},
    .setcursorsize = [](int) {},
    .positioncursor = [](int, int) {},
    .resetpalette16 = nullptr,
    .setpalette16 = nullptr,
    .update = [](int y, int x) { scrivet_rhook_updated(y, x); },
    .fullredraw = [] {},
    .flush = [] {},
    .set_faketerm_font_file = nullptr,
    .set_tiles_tile_file = nullptr,
    .get_tile_dimensions = nullptr,
    .allocate_tiles_region = nullptr,
    .deallocate_tiles_region = nullptr,
    .draw_tile_at = nullptr,
    .delay = [](int) {},
    .rawsignals = [](int) {},
    .activatemouse = [](int) {},
    .getkeyorcodepoint = [](int) { return KEY_BIAS + KEY_HANGUP; },
    .signal_getch = [] {},
    .watch_fd = [](int, int) {},
    .recordkeyorcodepoint = nullptr,
    .resized = nullptr,
    .startrecording = nullptr,
    .stoprecording = nullptr,
    .next_hook = nullptr,
    .hook_type = scrivet_hook_type_input,
    .hook_name = test_plugin_name,
    .hook_priority = 20, // below the console's, so the automatic choice stays "wincon"
    .used = 0,
};

__attribute__((constructor)) void test_plugin_register()
{
    test_plugin_hooks.next_hook = scrivet_hook_list;
    scrivet_hook_list = &test_plugin_hooks;
}

} // namespace
