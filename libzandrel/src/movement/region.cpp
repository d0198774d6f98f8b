// Timed map regions: creation, membership of the hero and the monsters, the per-turn step,
// entering and leaving. The gas cloud's own callbacks are in region_gas; the save record is
// in region_save.

#include "region.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "checkpoint.h"
#include "display.h"
#include "gamestate.h"
#include "light.h"
#include "messages.h"
#include "region_internal.h"
#include "vision.h"

namespace {

// An empty level's region table grows 0, 10, 20 as regions are added; a region's monster list
// grows by five in the same way.
constexpr int region_array_step = 10;
constexpr int monster_list_step = 5;
constexpr unsigned fm_level_list = 0x1;

// A cloud near the map's edge has rectangles that reach past it, even to negative coordinates, so
// a square is tested before it indexes the level's monster grid.
bool on_map(int x, int y) { return x >= 0 && x < map_cols && y >= 0 && y < map_rows; }

// Calls fn(x, y) for every on-map square of the bounding box that the region covers, column
// by column and row by row within a column.
template <typename Fn> void for_each_covered_square(const region *reg, Fn fn)
{
    const zdrect &box = reg->bounding_box;
    // A region without rectangles keeps a box whose lx is above its hx, so this loop ends at once.
    for (int x = box.lx; x <= box.hx; x++)
        for (int y = box.ly; y <= box.hy; y++)
            if (on_map(x, y) && inside_region(reg, x, y))
                fn(x, y);
}

// Redraws the squares in sight that a visible region of the current level covers.
void redraw_region(const region *reg)
{
    // cansee and newsym take bare coordinates, so a region of another level has to be ruled out
    // first.
    if (reg->visible && reg->lev == level)
        for_each_covered_square(reg, [](int x, int y) {
            if (cansee(x, y))
                newsym(x, y);
        });
}

int region_index(const struct level *lev, const region *reg)
{
    for (int i = 0; i < lev->n_regions; i++)
        if (lev->regions[i] == reg)
            return i;
    return -1;
}

// The index goes straight into the table, so callers first compare it with no_region_callback. A
// null creature stands for the hero.
bool call_region(int16_t index, region *reg, monst *creature)
{
    return region_callbacks[index](reg, creature);
}

// Removes entry i of the monster list by moving the last one into its place.
void drop_monster_entry(region *reg, int i)
{
    // Order is not kept: dropping entry 0 of {7, 8, 9} leaves {9, 8}. Dropping the last entry
    // copies it onto itself and then clears it, which also works.
    reg->monsters[i] = reg->monsters[reg->n_monst - 1];
    reg->monsters[reg->n_monst - 1] = 0;
    reg->n_monst--;
}

// Runs the inside callback for the hero first, whose result is ignored, and then for the listed
// monsters, where true takes the monster off the list. The caller has made sure that inside_f is
// set.
void run_inside_effects(struct level *lev, int index)
{
    region *reg = lev->regions[index];
    if (reg->player_flags & PF_HERO_INSIDE) {
        call_region(reg->inside_f, reg, nullptr);
        reg = lev->regions[index];
    }
    // i moves on only past a monster that stays; after a drop, slot i holds the former last entry,
    // which still has to be handled.
    for (int i = 0; i < reg->n_monst;) {
        // The list holds identifiers, not pointers, so a monster that has left the level or died
        // is noticed here and its entry dropped.
        monst *mon = find_mid(lev, reg->monsters[i], fm_level_list);
        if (!mon || mon == &youmonst || mon->deadmonster) {
            drop_monster_entry(reg, i);
            continue;
        }
        const bool died = call_region(reg->inside_f, reg, mon);
        reg = lev->regions[index];
        if (died)
            drop_monster_entry(reg, i);
        else
            i++;
    }
}

void show_region_message(const char *msg)
{
    if (msg)
        pline(msgc_noidea, "%s", msg);
}

}  // namespace

region *create_region(const zdrect *rects, int nrect)
{
    auto *reg = static_cast<region *>(std::calloc(1, sizeof(region)));
    if (!reg)
        panic("Memory allocation failure.");
    // An inverted box: the first rectangle added replaces all four bounds through min and max, and
    // until then inside_region rejects every square.
    reg->bounding_box = {99, 99, 0, 0};
    // Minus one means no time limit: run_regions expires at exactly 0 and counts down only values
    // above 0.
    reg->ttl = -1;
    // The zeros from calloc would not do here, since index 0 is a real entry of the callback
    // table; all six slots need the explicit "none" value.
    reg->expire_f = reg->can_enter_f = reg->enter_f = no_region_callback;
    reg->can_leave_f = reg->leave_f = reg->inside_f = no_region_callback;
    reg->player_flags = PF_NOT_BY_HERO;
    for (int i = 0; i < nrect; i++)
        add_rect_to_reg(reg, &rects[i]);
    return reg;
}

// Copies the rectangle into the region and widens the bounding box to hold it. Rectangles may
// overlap, as those of a gas cloud do. The level's monster list and sight are not touched, so
// shapes are built before add_region.
void add_rect_to_reg(region *reg, const zdrect *rect)
{
    auto *grown =
        static_cast<zdrect *>(std::realloc(reg->rects, sizeof(zdrect) * size_t(reg->nrects + 1)));
    if (!grown)
        panic("Memory allocation failure.");
    reg->rects = grown;
    reg->rects[reg->nrects++] = *rect;
    zdrect &box = reg->bounding_box;
    box.lx = std::min(box.lx, rect->lx);
    box.ly = std::min(box.ly, rect->ly);
    box.hx = std::max(box.hx, rect->hx);
    box.hy = std::max(box.hy, rect->hy);
}

bool inside_rect(const zdrect *rect, int x, int y)
{
    return x >= rect->lx && y >= rect->ly && x <= rect->hx && y <= rect->hy;
}

bool inside_region(const region *reg, int x, int y)
{
    // The box is a cheap first test that settles most distant squares; inside it the rectangles
    // decide, as a diamond leaves the corners of its box uncovered.
    if (!reg || !inside_rect(&reg->bounding_box, x, y))
        return false;
    for (int i = 0; i < reg->nrects; i++)
        if (inside_rect(&reg->rects[i], x, y))
            return true;
    return false;
}

// Links the region into the level's table, which owns it from then on: remove_region or
// free_regions will free it. The shape and the visible flag must be set beforehand, because the
// squares are processed here.
void add_region(struct level *lev, region *reg)
{
    if (lev->n_regions >= lev->max_regions) {
        const int new_max = lev->max_regions + region_array_step;
        auto *grown = static_cast<region **>(std::calloc(size_t(new_max), sizeof(region *)));
        if (!grown)
            panic("Memory allocation failure.");
        if (lev->n_regions)
            std::memcpy(grown, lev->regions, sizeof(region *) * size_t(lev->n_regions));
        std::free(lev->regions);
        lev->regions = grown;
        lev->max_regions = new_max;
    }
    reg->lev = lev;
    lev->regions[lev->n_regions++] = reg;
    // Monsters already standing on covered squares join the list directly; neither can_enter_f nor
    // enter_f is called for them.
    for_each_covered_square(reg, [&](int x, int y) {
        block_point(x, y);
        monst *mon = lev->monsters[x][y];
        if (lev == level && mon && !mon->mburied)
            add_mon_to_reg(reg, mon);
        if (reg->visible && cansee(x, y))
            newsym(x, y);
    });
    if (inside_region(reg, u.ux, u.uy))
        reg->player_flags |= PF_HERO_INSIDE;
    else
        reg->player_flags &= ~PF_HERO_INSIDE;
}

void remove_region(region *reg)
{
    struct level *lev = reg->lev;
    // A region with no level, or one missing from its level's table, is left as it is and is not
    // freed.
    const int i = lev ? region_index(lev, reg) : -1;
    if (i < 0)
        return;
    redraw_region(reg);
    // The last region fills the gap, so indices held across a removal may name another region.
    // Unlinking precedes the sight check so that the region no longer counts there, and freeing
    // comes last because that check walks its rectangles.
    lev->regions[i] = lev->regions[lev->n_regions - 1];
    lev->regions[lev->n_regions - 1] = nullptr;
    lev->n_regions--;
    // Sight through a square it covered is again what stands there: a closed door, a boulder
    // or another region goes on blocking, as the table rebuilt after a load has it.
    if (lev == level)
        for_each_covered_square(reg, recheck_sight_block);
    free_region(reg);
}

// Frees the region and the four blocks it owns but does not take it out of a level's table;
// remove_region does that first.
void free_region(region *reg)
{
    if (!reg)
        return;
    std::free(reg->rects);
    std::free(reg->monsters);
    std::free(reg->enter_msg);
    std::free(reg->leave_msg);
    std::free(reg);
}

// Resets the table to empty, so the level can take regions again; rest_regions relies on this
// before it reads new ones.
void free_regions(struct level *lev)
{
    for (int i = 0; i < lev->n_regions; i++)
        free_region(lev->regions[i]);
    std::free(lev->regions);
    lev->regions = nullptr;
    lev->n_regions = lev->max_regions = 0;
}

// Appends without looking for an existing entry, so callers that may meet a listed monster ask
// mon_in_region first.
void add_mon_to_reg(region *reg, const monst *mon)
{
    if (reg->n_monst >= reg->max_monst) {
        const int new_max = reg->max_monst + monster_list_step;
        auto *grown = static_cast<uint32_t *>(
            std::realloc(reg->monsters, sizeof(uint32_t) * size_t(new_max)));
        if (!grown)
            panic("Memory allocation failure.");
        reg->monsters = grown;
        reg->max_monst = int16_t(new_max);
    }
    reg->monsters[reg->n_monst++] = mon->m_id;
}

void remove_mon_from_reg(region *reg, const monst *mon)
{
    for (int i = 0; i < reg->n_monst; i++)
        if (reg->monsters[i] == mon->m_id) {
            drop_monster_entry(reg, i);
            return;
        }
}

bool mon_in_region(const region *reg, const monst *mon)
{
    // An empty list gives an empty search range, so the answer is false even while monsters is
    // still null.
    return std::find(reg->monsters, reg->monsters + reg->n_monst, mon->m_id) !=
           reg->monsters + reg->n_monst;
}

// One turn for the level's regions: those at 0 expire or get more time, then the rest count down
// and act on who is inside. With ttl 4 the inside effect runs on four turns, the fourth being the
// one that reaches 0, and expiry comes on the fifth.
void run_regions(struct level *lev)
{
    // Expiry runs from the last region, so that a removal (which moves the last region into
    // the freed slot) never skips one still to be looked at.
    for (int i = lev->n_regions - 1; i >= 0; i--) {
        region *reg = lev->regions[i];
        if (reg->ttl != 0)
            continue;
        // The callback returns true to have the region removed; without a callback it is removed
        // at once. One that returns false should have raised ttl, or it will be asked again next
        // turn.
        if (reg->expire_f == no_region_callback || call_region(reg->expire_f, reg, nullptr))
            remove_region(lev->regions[i]);
        else
            redraw_region(reg);  // given more time, it is drawn again
    }
    for (int i = 0; i < lev->n_regions; i++) {
        region *reg = lev->regions[i];
        // A region whose time runs out is no longer drawn, though it stays until it expires.
        if (reg->ttl > 0 && --reg->ttl == 0)
            redraw_region(reg);
        if (reg->inside_f != no_region_callback)
            run_inside_effects(lev, i);
    }
}

// Settles a hero's move to (x, y). All permissions are asked before any flag changes, so a refusal
// returns false with membership as it was. Departures are then handled before arrivals, so a step
// between two adjoining regions shows the leave message first.
bool in_out_region(struct level *lev, xchar x, xchar y)
{
    for (int i = 0; i < lev->n_regions; i++) {
        region *reg = lev->regions[i];
        // A region attached to the hero is not entered or left by walking, so all three passes
        // skip it.
        if (reg->attach_2_u)
            continue;
        const bool inside = inside_region(reg, x, y);
        const bool was_inside = reg->player_flags & PF_HERO_INSIDE;
        if (inside && !was_inside && reg->can_enter_f != no_region_callback &&
            !call_region(reg->can_enter_f, reg, nullptr))
            return false;
        if (!inside && was_inside && reg->can_leave_f != no_region_callback &&
            !call_region(lev->regions[i]->can_leave_f, lev->regions[i], nullptr))
            return false;
    }
    for (int i = 0; i < lev->n_regions; i++) {
        region *reg = lev->regions[i];
        if (reg->attach_2_u || !(reg->player_flags & PF_HERO_INSIDE) || inside_region(reg, x, y))
            continue;
        // The flag changes before the callback runs, so the callback sees the hero as already
        // outside.
        reg->player_flags &= ~PF_HERO_INSIDE;
        show_region_message(reg->leave_msg);
        if (reg->leave_f != no_region_callback)
            call_region(reg->leave_f, reg, nullptr);
    }
    for (int i = 0; i < lev->n_regions; i++) {
        region *reg = lev->regions[i];
        if (reg->attach_2_u || (reg->player_flags & PF_HERO_INSIDE) || !inside_region(reg, x, y))
            continue;
        reg->player_flags |= PF_HERO_INSIDE;
        show_region_message(reg->enter_msg);
        if (reg->enter_f != no_region_callback)
            call_region(reg->enter_f, reg, nullptr);
    }
    return true;
}

// The monster's counterpart of in_out_region, with the same three passes but no messages.
// Membership is the monster's identifier in the list instead of a flag, and the callbacks receive
// the monster.
bool m_in_out_region(monst *mon, xchar x, xchar y)
{
    struct level *lev = mon->dlevel;
    for (int i = 0; i < lev->n_regions; i++) {
        region *reg = lev->regions[i];
        if (reg->attach_2_m == mon->m_id)
            continue;
        const bool inside = inside_region(reg, x, y);
        const bool listed = mon_in_region(reg, mon);
        if (inside && !listed && reg->can_enter_f != no_region_callback &&
            !call_region(reg->can_enter_f, reg, mon))
            return false;
        if (!inside && listed && reg->can_leave_f != no_region_callback &&
            !call_region(reg->can_leave_f, reg, mon))
            return false;
    }
    for (int i = 0; i < lev->n_regions; i++) {
        region *reg = lev->regions[i];
        if (reg->attach_2_m == mon->m_id || !mon_in_region(reg, mon) || inside_region(reg, x, y))
            continue;
        remove_mon_from_reg(reg, mon);
        if (reg->leave_f != no_region_callback)
            call_region(reg->leave_f, reg, mon);
    }
    for (int i = 0; i < lev->n_regions; i++) {
        region *reg = lev->regions[i];
        if (reg->attach_2_m == mon->m_id || mon_in_region(reg, mon) || !inside_region(reg, x, y))
            continue;
        add_mon_to_reg(reg, mon);
        if (reg->enter_f != no_region_callback)
            call_region(reg->enter_f, reg, mon);
    }
    return true;
}

// Recomputes the hero's flags from the present position, with no permission checks, messages or
// callbacks. Regions attached to the hero end up with the flag clear.
void update_player_regions(struct level *lev)
{
    for (int i = 0; i < lev->n_regions; i++) {
        region *reg = lev->regions[i];
        if (!reg->attach_2_u && inside_region(reg, u.ux, u.uy))
            reg->player_flags |= PF_HERO_INSIDE;
        else
            reg->player_flags &= ~PF_HERO_INSIDE;
    }
}

// Brings the lists in line with where the monster now stands, again without callbacks. Checking
// both inside and listed keeps a second call from adding it twice.
void update_monster_region(monst *mon)
{
    struct level *lev = mon->dlevel;
    for (int i = 0; i < lev->n_regions; i++) {
        region *reg = lev->regions[i];
        const bool inside = inside_region(reg, mon->mx, mon->my);
        const bool listed = mon_in_region(reg, mon);
        if (inside && !listed)
            add_mon_to_reg(reg, mon);
        else if (!inside && listed)
            remove_mon_from_reg(reg, mon);
    }
}

// Counts invisible regions too, and those whose time has run out but which are still in the table,
// unlike visible_region_at.
bool region_covers(const struct level *lev, int x, int y)
{
    for (int i = 0; i < lev->n_regions; i++)
        if (inside_region(lev->regions[i], x, y))
            return true;
    return false;
}

region *visible_region_at(struct level *lev, xchar x, xchar y)
{
    for (int i = 0; i < lev->n_regions; i++) {
        region *reg = lev->regions[i];
        // A ttl of 0 hides a region awaiting expiry, while minus one counts as visible. Where
        // regions overlap, the first in table order wins.
        if (reg->visible && reg->ttl != 0 && inside_region(reg, x, y))
            return reg;
    }
    return nullptr;
}

int32_t visible_region_effect_at(struct level *lev, int x, int y)
{
    const region *reg = visible_region_at(lev, xchar(x), xchar(y));
    return reg ? reg->effect_id : 0;
}
