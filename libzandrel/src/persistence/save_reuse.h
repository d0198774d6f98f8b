#pragma once
// Keeping unchanged levels through a turn boundary. A level that no mark names since the
// game was loaded from the current snapshot has its record copied from that snapshot into the
// next one instead of being saved again. The boundary then reloads the game from the snapshot
// it has just written; a level the hero is not on whose record is the same as in the snapshot
// before stays in memory as it is, and the save that checks the reload copies its record too.

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>

#include "level_types.h"
#include "memfile.h"

// Where one level's record lies in a snapshot: from the level's tag, before its ledger
// number, to the next record; and the range of tag_list entries set inside it.
struct level_span {
    int32_t begin = -1;  // -1: the snapshot holds no such level
    int32_t end = -1;
    size_t first_tag = 0;
    size_t end_tag = 0;
};

using level_spans = std::array<level_span, max_ledgers>;
using level_set = std::bitset<max_ledgers>;

// The levels a reload keeps, and the snapshot that holds their records.
struct kept_levels {
    const memfile *snapshot = nullptr;
    level_spans spans{};
    level_set kept;
};

// The level records of a snapshot written by savegame, found by its tags.
level_spans find_level_spans(const memfile &snapshot);

// The levels other than the hero's whose records, tags included, are the same in both
// snapshots; before_spans and after_spans are theirs, and the copied levels' records in after
// were copied from before.
level_set unchanged_levels(const memfile &before, const level_spans &before_spans,
                           const memfile &after, const level_spans &after_spans,
                           const level_set &copied);

// The levels of base_spans, the current snapshot's, that the game holds as that snapshot
// does: none was marked changed since the game was loaded from it, and the hero was on none
// of them then nor is now. Empty unless the game was loaded from the current snapshot.
level_set levels_left_alone(const level_spans &base_spans);
// The game has just been loaded from the current snapshot and saves to it again.
void start_level_marks();
// The current snapshot is replaced: no level is known to match the new one.
void forget_level_marks();

// Appends one level's record with its tags to mf. In a file with a base the bytes and tags
// are classified as saving the level would classify them.
void copy_level_record(memfile *mf, const memfile &from, const level_span &span);
// What a save writes for a kept level: its record copied from the snapshot, or nothing, for
// a save compared with the snapshot around the kept records (equal_around_kept).
enum class kept_records { copied, left_out };

// Writes what `how` asks for a kept level; the test build first checks that the level still
// saves to its record.
void write_kept_level(memfile *mf, const kept_levels &keep, int ledger, kept_records how);

// savegame, taking the records of the kept levels from their snapshot.
void savegame_keeping(memfile *mf, const kept_levels &keep, kept_records how);
// Whether mf, saved with the kept levels left out, is keep's snapshot without their records.
bool equal_around_kept(const memfile &mf, const kept_levels &keep);
// dorecover into an engine that holds only the kept levels, which it leaves as they are.
bool dorecover_keeping(memfile *mf, const kept_levels &keep);
