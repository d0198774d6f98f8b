#pragma once
// The cell writer through which all text enters a window.

#include "scrivet.h"

#include <cstdint>

// The writer's result when the last cell of a window without scrolling was written.
constexpr int writer_full = 3;

// Writes a cell at the cursor by the writer's rules: OK, ERR or writer_full.
int add_wch_core(WINDOW *win, const cchar_t &cell);
// A cell's own attributes merged with the window's: the cell's colour pair wins.
constexpr attr_t add_window_attrs(attr_t cell_attr, attr_t window_attr)
{
    return cell_attr < 0x2000 ? cell_attr | window_attr : cell_attr | (window_attr & 0x1fff);
}
// Stores a chtype at (y, x) without moving the cursor: code page 437 character,
// attributes merged with the window's, the window's bindings.
void put_chtype_cell(WINDOW *win, int y, int x, chtype ch);
// A cell holding one character and the given attributes, no bindings.
cchar_t cell_of_char(uint16_t ch, attr_t attr);
// A wide character as a cell stores it: code points above U+FFFF become U+FFFD.
constexpr uint16_t narrow_wide_char(uint32_t ch)
{
    return static_cast<uint16_t>(ch > 0xffff ? 0xfffd : ch);
}
