#pragma once
// A back end for the tests: it records what the core sends, acknowledges drawn cells
// like a real back end and answers key waits from a script.

#include "scrivet_hooks.h"
#include "window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

struct cell_update {
    int y, x;
    uint16_t ch; // first character, as the back end read it
    int color;   // colour value, as the back end read it
    bool operator==(const cell_update &) const = default;
};

struct recording_backend {
    int lines = 24, cols = 80;     // the size the next init reports
    std::deque<int> keys;          // answers to key waits, in order
    std::vector<int> key_timeouts; // the time-out of each key wait
    std::vector<cell_update> updates;
    std::vector<std::string> events; // every other slot called, as "name args"
    scrivet_hooks table{};

    void clear_log();
};

extern recording_backend recorder;

// Pushes the table on the hook list and marks it the chosen back end.
void register_recorder(scrivet_hook_type type = scrivet_hook_type_input);

// A test with a lines by cols screen drawn by the recorder; the library is reset after.
class recorded_screen : public ::testing::Test {
protected:
    void start(int lines, int cols);
    void SetUp() override { start(24, 80); }
    void TearDown() override;
};

inline uint16_t char_at(const WINDOW *win, int y, int x) { return window_cell(win, y, x).chars[0]; }

// Row y of a window, one character per cell.
inline std::u16string row_text(const WINDOW *win, int y)
{
    std::u16string text;
    for (int x = 0; x <= win->maxx; ++x)
        text += static_cast<char16_t>(char_at(win, y, x));
    return text;
}
