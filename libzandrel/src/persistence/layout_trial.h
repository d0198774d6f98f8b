#pragma once
// Reading a save or bones file in each record layout its stamp may name.

#include <cstddef>
#include <span>

#include "checkpoint.h"
#include "version_info.h"

// What read(layout) gives for the first of layouts that reads the file whole. Every layout
// but the last is read on trial: a wrong one soon reads a record that cannot be, which ends
// the trial, and undo() then puts back what it changed. The last is read as any file is, its
// damage reported as such.
template <class Read, class Undo>
auto read_in_layouts(std::span<const record_layout> layouts, Read read, Undo undo)
{
    for (size_t i = 0; i + 1 < layouts.size(); i++) {
        try {
            survivable_read_scope trial;
            return read(layouts[i]);
        } catch (const unreadable_input &) {
            undo();
        }
    }
    return read(layouts.back());
}
