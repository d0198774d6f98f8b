#pragma once
// Keeping unchanged levels through the reload of a turn boundary. The boundary reloads the
// game from the snapshot it has just written; a level the hero is not on whose record is the
// same as in the snapshot before stays in memory as it is, and the save that checks the
// reload copies its record instead of writing it again.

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
// snapshots; after_spans are after's, which the reload that follows uses again.
level_set unchanged_levels(const memfile &before, const memfile &after,
                           const level_spans &after_spans);

// Appends one level's record with its tags to mf, a file without a base.
void copy_level_record(memfile *mf, const memfile &from, const level_span &span);
// Appends the record of a kept level; the test build first checks that the level still saves
// to it.
void copy_kept_level(memfile *mf, const kept_levels &keep, int ledger);

// savegame, copying the records of the kept levels from their snapshot.
void savegame_keeping(memfile *mf, const kept_levels &keep);
// dorecover into an engine that holds only the kept levels, which it leaves as they are.
bool dorecover_keeping(memfile *mf, const kept_levels &keep);
