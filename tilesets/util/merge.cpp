// Duplicate removal and the check for missing base tiles.
#include "merge.h"

#include "tilesequence.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <utility>
#include <vector>

// Walks the references from last to first, so the set admits the latest one for each tile number
// and mask, then reverses the result: A1, B, A2 becomes B, A2.
void merge_references(compiler_state &st)
{
    std::set<std::pair<int32_t, uint64_t>> later;
    std::vector<tile> kept;
    for (auto it = st.tiles_seen.rbegin(); it != st.tiles_seen.rend(); ++it)
        if (later.insert({it->tilenumber, it->substitution}).second)
            kept.push_back(*it);
    std::reverse(kept.begin(), kept.end());
    st.tiles_seen = std::move(kept);
}

int warn_missing_base_tiles(const compiler_state &st)
{
    std::vector<bool> present(tileseq_count, false);
    // The range test keeps the index inside present. A tile with references only under nonzero
    // masks still counts as missing.
    for (const tile &t : st.tiles_seen)
        if (t.substitution == 0 && t.tilenumber >= 0 && t.tilenumber < tileseq_count)
            present[t.tilenumber] = true;
    int warnings = 0;
    for (int n = 0; n < tileseq_count; n++) {
        if (present[n])
            continue;
        std::fprintf(stderr, "Warning: missing base tile '%s'\n", name_from_tileno(n));
        warnings++;
    }
    return warnings;
}
