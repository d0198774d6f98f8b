#pragma once
// Reading a save or bones file in each record layout its stamp may name.

#include <cstddef>
#include <span>
#include <vector>

#include "checkpoint.h"
#include "version_info.h"

// Calls read(layout) for the first of layouts that reads the file whole. Every layout but the
// last is read on trial: a wrong one soon reads a record that cannot be, which ends the
// trial, and undo() then gives back everything the read took. What an ordinary load reports
// and goes on from does not end a trial: it is reported once the trial has read the file
// whole, as a read in that layout alone would have. The last is read as any file is, its
// damage reported as such.
template <class Read, class Undo>
void read_in_layouts(std::span<const record_layout> layouts, Read read, Undo undo)
{
    for (size_t i = 0; i + 1 < layouts.size(); i++) {
        std::vector<held_report> reports;
        try {
            layout_trial_scope trial(reports);
            read(layouts[i]);
        } catch (const unreadable_input &) {
            undo();
            continue;
        }
        make_held_reports(reports);
        return;
    }
    read(layouts.back());
}
