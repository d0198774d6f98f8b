#pragma once
// The version stamp carried at the head of saves, bones and compiled data files.

#include <cstdint>

// Three unsigned 32-bit words, in this order in every file (12 bytes).
struct version_info {
    uint32_t incarnation;  // the engine version 3.0.4 and the save layout, a byte each
    uint32_t feature_set;
    uint32_t entity_count; // a constant of this build's data tables
};

// The layout of what a save and a bones file hold, carried as the incarnation's lowest byte.
// Raise it with every change to what a saved record writes or reads (a field added, moved or
// given another meaning), so that a file written before the change is recognised instead of
// read as damage; teach the readers the old layout where that is cheap and raise
// oldest_readable_layout where it is not.
//   0: none of the records that layout 1 adds.
//   1: a floor object's place in its pile, a level's warned doors and arrival message, and
//      the last line of a timed action.
constexpr uint32_t save_layout = 1;
// The earliest layout this build still reads.
constexpr uint32_t oldest_readable_layout = 0;

constexpr uint32_t version_incarnation = 0x03000400 | save_layout;
constexpr uint32_t version_feature_set = 0;
constexpr uint32_t version_entity_count = 0x211B419D;

// The stamp this build writes and accepts.
constexpr version_info current_version = {
    .incarnation = version_incarnation,
    .feature_set = version_feature_set,
    .entity_count = version_entity_count,
};

// Size of the stamp in a file.
constexpr int version_info_size = 12;
