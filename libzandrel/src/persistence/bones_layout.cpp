// Reading a bones level in the record layouts its file's stamp names, and giving back what a
// read that does not finish took.

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "bones.h"
#include "gamestate.h"
#include "layout_trial.h"
#include "memfile.h"
#include "save.h"

namespace {

size_t fruit_count()
{
    size_t count = 0;
    for (const fruit *f = gamestate.fruits.chain; f; f = f->nextf)
        count++;
    return count;
}

void cut_fruit_chain(size_t kept)
{
    fruit **link = &gamestate.fruits.chain;
    for (size_t i = 0; i < kept && *link; i++)
        link = &(*link)->nextf;
    while (fruit *f = *link) {
        *link = f->nextf;
        std::free(f);
    }
}

}  // namespace

bones_read_start::bones_read_start()
    : ident_(flags.ident), vitals_(std::begin(mvitals), std::end(mvitals)),
      fruits_(fruit_count()), streams_(std::begin(flags.rngstate), std::end(flags.rngstate))
{
}

void bones_read_start::give_back(int ledger) const
{
    free_refused_level(ledger);
    clear_id_mapping();
    flags.ident = ident_;
    std::copy(vitals_.begin(), vitals_.end(), std::begin(mvitals));
    cut_fruit_chain(fruits_);
    std::copy(streams_.begin(), streams_.end(), std::begin(flags.rngstate));
}

struct level *get_bones_level(memfile *mf, int ledger, std::span<const record_layout> layouts,
                              const bones_read_start &start)
{
    const int32_t begin = mf->pos;
    struct level *lev = nullptr;
    read_in_layouts(
        layouts,
        [&](record_layout layout) {
            mf->pos = begin;
            lev = getlev(mf, ledger, true, 0, layout);
            // The level ends the file: a layout that leaves bytes unread, or lacks some, is
            // the wrong one.
            if (mf->pos != mf->data_end)
                damaged_record("bones file's end", mf->data_end - mf->pos);
        },
        [&] { start.give_back(ledger); });
    return lev;
}
