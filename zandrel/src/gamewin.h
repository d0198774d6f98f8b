#pragma once
// The popup windows (menus, dialogs, boxes) on screen, in creation order, so that they can
// be redrawn and laid out again together.

#include <cstddef>

#include "scrivet.h"

struct alignas(alignof(std::max_align_t)) gamewin {
    void (*draw)(gamewin *gw);
    void (*resize)(gamewin *gw); // may be null
    WINDOW *win;                 // outer window, or null
    WINDOW *win2;                // inner window, or null
    gamewin *next, *prev;
    void **dyndata; // points at the owner's pointer to a malloc'd buffer the record frees
    // The owner's extra bytes follow the record (gamewin_extra).
};

// A new record with extra zeroed bytes of the owner's, appended to the list. With
// handle_messages, the first popup over a game shows the pending messages first.
gamewin *alloc_gamewin(size_t extra, bool handle_messages);
// The owner's bytes of the record.
void *gamewin_extra(gamewin *gw);
// Deletes the windows (inner first), frees the dynamic buffer, unlinks and frees the record.
void delete_gamewin(gamewin *gw);
void delete_all_gamewins();
// Draws every popup that has a window, first to last.
void redraw_popup_windows();
// Lays every popup out again, then the game windows.
void handle_resize();
// Whether any popup's window covers part of win.
bool popup_overlaps(const WINDOW *win);
// The popup whose outer or inner window is win, or null.
gamewin *find_gamewin(const WINDOW *win);
