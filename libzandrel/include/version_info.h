#pragma once
// The version stamp carried at the head of saves, bones and compiled data files.

#include <cstdint>

// Three unsigned 32-bit words, in this order in every file (12 bytes).
struct version_info {
    uint32_t incarnation;  // the engine version 3.0.4, one byte per component, major first
    uint32_t feature_set;
    uint32_t entity_count; // a constant of this build's data tables
};

constexpr uint32_t version_incarnation = 0x03000400;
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
