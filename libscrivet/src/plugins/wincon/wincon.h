#pragma once
// The console back end "wincon" on a POSIX terminal: what its units call of each other.
// wincon_screen owns the terminal (modes, signals, size), wincon_draw the cells written
// to it, wincon_input the key wait and wincon_keys the decoding of key sequences.

#include "scrivet_hooks.h"

#include <cstddef>
#include <span>
#include <string>

struct wincon_size {
    int h, w;
    bool operator==(const wincon_size &) const = default;
};

// ---- Hook slots (the table is wincon_register's)

void wincon_hook_init(int *h, int *w, const char *title);
void wincon_hook_exit();
void wincon_hook_rawsignals(int raw);

void wincon_hook_beep();
void wincon_hook_setcursorsize(int size);
void wincon_hook_positioncursor(int y, int x);
void wincon_hook_update(int y, int x);
void wincon_hook_fullredraw();
void wincon_hook_flush();
void wincon_hook_delay(int ms);

int wincon_hook_getkeyorcodepoint(int timeout_ms);
void wincon_hook_activatemouse(int active);
void wincon_hook_signal_getch();
void wincon_hook_watch_fd(int fd, int watch);

// ---- The terminal (wincon_screen.cpp)

// Becomes readable when a signal the key wait must see arrives.
int wincon_wake_fd();
// Signals seen since the last call, as bits of wincon_signal_*; empties the wake pipe.
constexpr int wincon_signal_hangup = 1;
constexpr int wincon_signal_continued = 2;
int wincon_take_signals();
// The terminal's size when it differs from the size last reported to the library, which
// it then becomes; false when it is unchanged.
bool wincon_poll_size_change(wincon_size &size);

// ---- Drawing (wincon_draw.cpp)

// A fresh grid of size, every cell still to be written, and nothing assumed about the
// terminal's colours or cursor.
void wincon_draw_restart(wincon_size size);
// Every cell still to be written, as after the terminal was handed to someone else.
void wincon_draw_invalidate();
// Appends to out what brings the terminal up to date with the wanted screen, and counts
// those cells as written.
void wincon_compose_redraw(std::string &out);
// Composes and writes the redraw in one write.
void wincon_redraw();

// ---- Key sequences (wincon_keys.cpp)

struct wincon_decoded {
    int key;       // the key value
    size_t length; // bytes used; 0 when they may begin a longer sequence
};
// Decodes the key at the front of bytes (not empty). With `complete`, no more bytes are
// coming soon, so a cut-off sequence is decoded as far as it goes instead of waited for.
wincon_decoded wincon_decode_key(std::span<const unsigned char> bytes, bool complete);
