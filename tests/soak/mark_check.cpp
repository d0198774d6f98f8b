// Compares the marks of each perceived monster's square with the monster's state.

#include "mark_check.h"

#include "gamestate.h"
#include "level_types.h"
#include "mondata.h"
#include "monst_types.h"
#include "permonst.h"
#include "prop.h"
#include "terrain.h"
#include "you.h"
#include "zandrel_types.h"

namespace {

constexpr int compared_marks = MON_TAME | MON_PEACEFUL | MON_DETECTED;

// The marks the map gives a monster the hero perceives by sense.
int marks_of(const monst &mon, unsigned sense)
{
    int marks = sense & visual_senses ? 0 : MON_DETECTED;
    if (mon.mtame)
        marks |= MON_TAME;
    else if (mon.mpeaceful)
        marks |= MON_PEACEFUL;
    return marks;
}

// Whether the square shows the monster itself, as the map draws a monster perceived by
// sight or another ordinary sense: not its disguise, not a warning, not a dream.
bool shown_as_itself(const monst &mon, unsigned sense)
{
    return !mon.deadmonster && !mon.mburied && !mon.m_ap_type && &mon != u.usteed &&
           (sense & ordinary_senses) && !(mon.mx == u.ux && mon.my == u.uy) &&
           mon.mx >= 0 && mon.mx < map_cols && mon.my >= 0 && mon.my < map_rows;
}

}  // namespace

std::string wrong_marks(std::span<const zd_dbuf_entry> map)
{
    // The engulfed and underwater views stand in for the map; a dream draws no marks.
    if (!level || u.uswallow || u.uinwater || hero_has(HALLUC))
        return {};
    for (const monst *mon = level->monlist; mon; mon = mon->nmon) {
        const unsigned sense = msensem(&youmonst, mon);
        if (!shown_as_itself(*mon, sense))
            continue;
        const zd_dbuf_entry &cell = map[size_t(mon->my * map_cols + mon->mx)];
        const int shown = cell.monflags & compared_marks, state = marks_of(*mon, sense);
        if (cell.mon == monsndx(mon->data) + 1 && shown == state)
            continue;
        return std::string("the ") + mon->data->mname + " at " + std::to_string(mon->mx) + "," +
               std::to_string(mon->my) + " is shown as mon " + std::to_string(cell.mon) +
               " with marks " + std::to_string(shown) + ", its state gives " +
               std::to_string(state);
    }
    return {};
}
