#pragma once
// The version stamps at the head of saves, bones and compiled data files.

#include <cstdint>

// Three unsigned 32-bit words, in this order in every file (12 bytes).
struct version_info {
    uint32_t incarnation;  // the engine version 3.0.4, a byte per component, major first
    uint32_t feature_set;
    uint32_t entity_count; // a constant of this build's data tables
};

constexpr uint32_t version_incarnation = 0x03000400;
constexpr uint32_t version_feature_set = 0;
constexpr uint32_t version_entity_count = 0x211B419D;

// The stamp of the compiled data files (the level files and the dungeon file), as their
// formats give it.
constexpr version_info data_file_version = {
    .incarnation = version_incarnation,
    .feature_set = version_feature_set,
    .entity_count = version_entity_count,
};

// The layout of what a save and a bones file hold, carried as the incarnation's lowest byte.
// Raise it with every change to what a saved record writes or reads (a field added, moved or
// given another meaning), so that a file written before the change is recognised instead of
// read as damage; teach the readers the old layout where that is cheap (record_layout, and
// readable_layouts for the number) and read it no more where it is not.
//   0: none of the records that layout 1 adds; the build before the number wrote the first
//      two of them under this number too.
//   1: a floor object's place in its pile, a level's warned doors and arrival message, and
//      the last line of a timed action.
constexpr uint32_t save_layout = 1;

// The stamp of the saves and bones files this build writes.
constexpr version_info save_file_version = {
    .incarnation = version_incarnation | save_layout,
    .feature_set = version_feature_set,
    .entity_count = version_entity_count,
};

// What the records of a save or a bones file hold, in the order builds wrote them: the
// readers read the layout of the file in hand.
enum class record_layout {
    first,            // save layout 0 as first written
    piles_and_doors,  // save layout 0 of the build before the number: each floor object's
                      // place in its pile and a level's warned doors added
    messages,         // save layout 1: a level's arrival message and the line shown once added
};
// The layout this build writes.
constexpr record_layout written_record_layout = record_layout::messages;

// Size of the stamp in a file.
constexpr int version_info_size = 12;
