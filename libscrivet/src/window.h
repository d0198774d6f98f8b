#pragma once
// Cell and region addressing shared by every unit that writes into windows.

#include "scrivet.h"

inline bool window_holds(const WINDOW *win, int y, int x)
{
    return y >= 0 && x >= 0 && y <= win->maxy && x <= win->maxx;
}

inline cchar_t &window_cell(const WINDOW *win, int y, int x)
{
    return win->chararray[y * win->stride + x];
}

inline void *&window_region(const WINDOW *win, int y, int x)
{
    return win->regionarray[y * (win->maxx + 1) + x];
}
