// The popup list. Records are plain memory with the owner's bytes behind them, so an owner
// keeps its own record type without the list knowing it.
#include "gamewin.h"

#include <cstdlib>
#include <new>

#include "clientstate.h"
#include "layout.h"
#include "messages.h"

namespace {

// Keeps the popups in a doubly linked list, oldest first; both ends are null when there is none.
// Records enter at the tail when allocated and may leave from any place. Redrawing and relayout
// walk from the head and call each record's own function pointers, so newer popups are drawn over
// older ones.
gamewin *firstgw, *lastgw;

} // namespace

gamewin *alloc_gamewin(size_t extra, bool handle_messages)
{
    if (handle_messages && !firstgw && ui_flags.ingame)
        draw_messages_prekey(true);
    void *mem = calloc(1, sizeof(gamewin) + extra);
    if (!mem)
        throw std::bad_alloc();
    gamewin *gw = static_cast<gamewin *>(mem);
    gw->prev = lastgw;
    if (lastgw)
        lastgw->next = gw;
    else
        firstgw = gw;
    lastgw = gw;
    return gw;
}

// gamewin is aligned for std::max_align_t, so the bytes right after it suit any ordinary owner
// type.
void *gamewin_extra(gamewin *gw) { return gw + 1; }

void delete_gamewin(gamewin *gw)
{
    if (gw->win2)
        delwin(gw->win2);
    if (gw->win)
        delwin(gw->win);
    // dyndata may point into the owner's extra bytes, so it is used before the record is freed.
    if (gw->dyndata && *gw->dyndata) {
        free(*gw->dyndata);
        *gw->dyndata = nullptr;
    }
    (gw->prev ? gw->prev->next : firstgw) = gw->next;
    (gw->next ? gw->next->prev : lastgw) = gw->prev;
    free(gw);
}

void delete_all_gamewins()
{
    while (firstgw)
        delete_gamewin(firstgw);
}

void redraw_popup_windows()
{
    for (gamewin *gw = firstgw; gw; gw = gw->next) {
        if (!gw->win)
            continue;
        gw->draw(gw);
        wnoutrefresh(gw->win);
    }
}

void handle_resize()
{
    for (gamewin *gw = firstgw; gw; gw = gw->next) {
        if (!gw->resize)
            continue;
        gw->resize(gw);
        if (gw->win)
            wnoutrefresh(gw->win);
    }
    rebuild_ui();
    // Outside a game the rebuild only marks the base window, which would hide the popups.
    if (!ui_flags.ingame)
        redraw_popup_windows();
}

bool popup_overlaps(const WINDOW *win)
{
    // maxx and maxy are the last column and row, not counts: columns 0 to 9 and 10 to 19 give 9 <
    // 10 and count as apart.
    const auto apart = [](const WINDOW *a, const WINDOW *b) {
        return a->scrx + a->maxx < b->scrx || b->scrx + b->maxx < a->scrx ||
               a->scry + a->maxy < b->scry || b->scry + b->maxy < a->scry;
    };
    for (const gamewin *gw = firstgw; gw; gw = gw->next)
        if (gw->win && !apart(gw->win, win))
            return true;
    return false;
}

gamewin *find_gamewin(const WINDOW *win)
{
    for (gamewin *gw = firstgw; gw; gw = gw->next)
        if (win && (gw->win == win || gw->win2 == win))
            return gw;
    return nullptr;
}
