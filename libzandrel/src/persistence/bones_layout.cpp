// Reading a bones level in the record layouts its file's stamp names.

#include <algorithm>
#include <array>
#include <iterator>

#include "bones.h"
#include "gamestate.h"
#include "layout_trial.h"
#include "memfile.h"
#include "save.h"

struct level *get_bones_level(memfile *mf, int ledger, std::span<const record_layout> layouts)
{
    const int32_t start = mf->pos;
    // A trial renumbers what it reads and counts its monsters among those born: a failed one
    // gives both back.
    const uint32_t ident = flags.ident;
    std::array<mvitals_entry, num_species> vitals;
    std::copy(std::begin(mvitals), std::end(mvitals), vitals.begin());
    return read_in_layouts(
        layouts,
        [&](record_layout layout) {
            mf->pos = start;
            struct level *lev = getlev(mf, ledger, true, 0, layout);
            // The level ends the file: a layout that leaves bytes unread, or lacks some, is
            // the wrong one.
            if (mf->pos != mf->data_end)
                damaged_record("bones file's end", mf->data_end - mf->pos);
            return lev;
        },
        [&] {
            clear_id_mapping();
            if (levels[ledger])
                freelev(ledger);
            flags.ident = ident;
            std::copy(vitals.begin(), vitals.end(), std::begin(mvitals));
        });
}
