// The recording back end's hooks and the fixture that starts a screen on it.
#include "recording_backend.h"

#include "libscrivet.h"

#include <cstdio>

// Stands in for a display and keyboard: the library calls the hooks in the table, and they write
// what they receive into the one global recorder, where the tests read it. register_recorder
// installs the table, start then sets the size and calls initscr, and TearDown resets the library
// and empties the hook list. The hooks are plain functions without captures, so the global is
// their only way to the log.
recording_backend recorder;

namespace {

// Builds the log lines the tests compare: text("cursor", 2, 5) gives "cursor 2 5".
std::string text(const char *name, int a) { return std::string(name) + " " + std::to_string(a); }
std::string text(const char *name, int a, int b) { return text(name, a) + " " + std::to_string(b); }

void recorder_hook_init(int *h, int *w, const char *)
{
    recorder.events.push_back("init");
    *h = recorder.lines;
    *w = recorder.cols;
}

// The hook gets only a position, so it reads the character and colour back from the library before
// it acknowledges the cell.
void recorder_hook_update(int y, int x)
{
    recorder.updates.push_back({y, x, scrivet_rhook_ucs2_at(y, x), scrivet_rhook_color_at(y, x)});
    scrivet_rhook_updated(y, x);
}

// Forgets what was drawn and acknowledges every cell, as a back end that repaints.
void recorder_hook_fullredraw()
{
    recorder.events.push_back("fullredraw");
    for (int y = 0; y < LINES; ++y)
        for (int x = 0; x < COLS; ++x)
            scrivet_rhook_updated(y, x);
}

int recorder_hook_getkeyorcodepoint(int timeout_ms)
{
    recorder.key_timeouts.push_back(timeout_ms);
    // ADD_FAILURE does not stop the test, so the hook must still return something: a hang-up
    // instead of blocking or reading the front of an empty deque.
    if (recorder.keys.empty()) {
        ADD_FAILURE() << "a key wait that the test did not script";
        return KEY_BIAS + KEY_HANGUP;
    }
    const int key = recorder.keys.front();
    recorder.keys.pop_front();
    return key;
}

} // namespace

// Keeps the scripted keys, the size and the table, so a test can clear the log halfway through.
void recording_backend::clear_log()
{
    updates.clear();
    events.clear();
    key_timeouts.clear();
}

void register_recorder(scrivet_hook_type type)
{
    // Drops the logs, keys, size and slots of an earlier test, so anything set on the recorder
    // must be set after this call.
    recorder = recording_backend{};
    recorder.table = scrivet_hooks{
        .init = recorder_hook_init,
        .exit = [] { recorder.events.push_back("exit"); },
        .beep = [] { recorder.events.push_back("beep"); },
        .setcursorsize = [](int size) { recorder.events.push_back(text("cursorsize", size)); },
        .positioncursor = [](int y, int x) { recorder.events.push_back(text("cursor", y, x)); },
        .resetpalette16 = nullptr,
        .setpalette16 = nullptr,
        .update = recorder_hook_update,
        .fullredraw = recorder_hook_fullredraw,
        .flush = [] { recorder.events.push_back("flush"); },
        .set_faketerm_font_file = nullptr,
        .set_tiles_tile_file = nullptr,
        .get_tile_dimensions = nullptr,
        .allocate_tiles_region = nullptr,
        .deallocate_tiles_region = nullptr,
        .draw_tile_at = nullptr,
        .delay = [](int ms) { recorder.events.push_back(text("delay", ms)); },
        .rawsignals = [](int raw) { recorder.events.push_back(text("rawsignals", raw)); },
        .activatemouse = [](int on) { recorder.events.push_back(text("activatemouse", on)); },
        .getkeyorcodepoint = recorder_hook_getkeyorcodepoint,
        .signal_getch = [] { recorder.events.push_back("signal_getch"); },
        .watch_fd = [](int fd, int on) { recorder.events.push_back(text("watch_fd", fd, on)); },
        .recordkeyorcodepoint = [](int key) { recorder.events.push_back(text("record", key)); },
        .resized = [](int h, int w) { recorder.events.push_back(text("resized", h, w)); },
        .startrecording = nullptr,
        .stoprecording = nullptr,
        .next_hook = scrivet_hook_list,
        .hook_type = type,
        .hook_name = "recorder",
        .hook_priority = 10,
        .used = 0};
    scrivet_hook_list = &recorder.table;
    hooks_mark_used(&recorder.table);
    hooks_finish_choice();
}

void recorded_screen::start(int lines, int cols)
{
    register_recorder();
    // Has to come after register_recorder, which puts back 24 by 80, and before initscr, whose
    // init hook reports these values.
    recorder.lines = lines;
    recorder.cols = cols;
    ASSERT_NE(initscr(), nullptr);
    recorder.clear_log();
}

void recorded_screen::TearDown()
{
    scrivet_reset();
    // With the table still at the head, the next register_recorder would link it to itself through
    // next_hook.
    scrivet_hook_list = nullptr;
}
