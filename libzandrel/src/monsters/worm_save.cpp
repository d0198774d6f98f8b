// The saved form of a level's long-worm bodies, and freeing them.
//
// For worm numbers 1..31 in order: a save tag (ledger x 32 + number), the segment count
// (32-bit, 0 for a free number), then count (x, y) byte pairs from tail to head and the
// growth time (32-bit) when the count is not 0.

#include "worm.h"

#include "level.h"
#include "memfile.h"
#include "save.h"

namespace {

constexpr int tag_worms_per_ledger = 32;
// A body cannot hold more segments than the map has squares.
constexpr int32_t most_segments = int32_t(map_cols) * map_rows;

int32_t chain_length(const wseg *seg)
{
    int32_t count = 0;
    for (; seg; seg = seg->nseg)
        count++;
    return count;
}

}  // namespace

void save_worm(memfile *mf, struct level *lev)
{
    const int32_t ledger = ledger_no(&lev->z);
    for (int wnum = 1; wnum < max_worms; wnum++) {
        mtag(mf, ledger * tag_worms_per_ledger + wnum, MTAG_WORMS);
        const int32_t count = chain_length(lev->wtails[wnum]);
        mwrite32(mf, count);
        if (!count)
            continue;
        for (const wseg *seg = lev->wtails[wnum]; seg; seg = seg->nseg) {
            mwrite8(mf, seg->wx);
            mwrite8(mf, seg->wy);
        }
        mwrite32(mf, lev->wgrowtime[wnum]);
    }
}

void rest_worm(memfile *mf, struct level *lev)
{
    for (int wnum = 1; wnum < max_worms; wnum++) {
        const int32_t count = mread_count(mf, most_segments, 2, "worm segment count");
        // Each segment joins the level as it is read, so a damaged record frees the chain.
        for (int32_t i = 0; i < count; i++) {
            const xchar x = mread8_in(mf, 0, map_cols - 1, "worm segment column");
            const xchar y = mread8_in(mf, 0, map_rows - 1, "worm segment row");
            wseg *seg = new wseg{nullptr, x, y};
            if (lev->wheads[wnum])
                lev->wheads[wnum]->nseg = seg;
            else
                lev->wtails[wnum] = seg;
            lev->wheads[wnum] = seg;
        }
        if (count)
            lev->wgrowtime[wnum] = mread32(mf);
    }
}

void free_worm(struct level *lev)
{
    for (int wnum = 1; wnum < max_worms; wnum++) {
        // Freed chains must not touch the grid of a level that may already be gone.
        for (wseg *seg = lev->wtails[wnum]; seg;) {
            wseg *next = seg->nseg;
            delete seg;
            seg = next;
        }
        lev->wtails[wnum] = lev->wheads[wnum] = nullptr;
        lev->wgrowtime[wnum] = 0;
    }
}
