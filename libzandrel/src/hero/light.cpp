// Mobile light sources: per-level lists of burning objects and luminous creatures, their
// ranges, following objects through copies, splits, merges and level changes, and marking the
// squares they light during each vision recalculation. The save record is in light_save.cpp.

#include "light.h"

#include <algorithm>
#include <cstdio>

#include "artifact.h"
#include "checkpoint.h"
#include "dungeon.h"
#include "gamestate.h"
#include "level_types.h"
#include "menulist.h"
#include "messages.h"
#include "mon.h"
#include "monst_types.h"
#include "obj_location.h"
#include "obj_types.h"
#include "objclass.h"
#include "prompts.h"
#include "terrain.h"
#include "timer.h"
#include "vision.h"
#include "zandrel_types.h"

namespace {

// Rounds down, so 3 gives 1 and 4 gives 2. Zero gives 0.
int isqrt(int value)
{
    int root = 0;
    while ((root + 1) * (root + 1) <= value)
        root++;
    return root;
}

// The range before blessing, curse and artifact adjustments. Candles grow with the square root of
// the stack: 1 to 3 candles give 2, 4 to 8 give 3. The candelabrum goes by spe: up to 3 gives 2,
// up to 6 gives 3, more gives 4.
int base_light_range(const obj *otmp)
{
    switch (otmp->otyp) {
    case CANDELABRUM_OF_INVOCATION: return otmp->spe <= 3 ? 2 : otmp->spe <= 6 ? 3 : 4;
    case TALLOW_CANDLE:
    case WAX_CANDLE: return 1 + isqrt(std::max(otmp->quan, 0));
    case BRASS_LANTERN:
    case OIL_LAMP:
    case MAGIC_LAMP: return 3;
    default: return 1;
    }
}

bool points_at(const light_source *ls, int type, const void *id)
{
    if (ls->type != type)
        return false;
    // While LSF_NEEDS_FIXUP is set, id holds an identity number stored in the pointer field and
    // must not be dereferenced. Code that follows ls->id has to test this flag first.
    if (!(ls->flags & LSF_NEEDS_FIXUP))
        return ls->id == id;
    // Not yet relinked: the stored identity against the record's own.
    auto stored = uint32_t(reinterpret_cast<uintptr_t>(ls->id));
    return type == LS_OBJECT ? stored == static_cast<const obj *>(id)->o_id
                             : stored == static_cast<const monst *>(id)->m_id;
}

// True for sources that are not tied to a place on the level: objects that are not local, the
// hero, and monsters whose mx is at or past map_cols. It follows id, so the source must already be
// relinked.
bool is_global(const light_source *ls)
{
    if (ls->type == LS_OBJECT)
        return !obj_is_local(static_cast<const obj *>(ls->id));
    const auto *mon = static_cast<const monst *>(ls->id);
    return mon == &youmonst || mon->mx >= map_cols;
}

// Refreshes the stored square from the carrier's present location. When none is found, the old
// coordinates stay and the caller must not light from them.
bool source_position(light_source *ls)
{
    xchar x, y;
    bool found = ls->type == LS_OBJECT
                     ? get_obj_location(static_cast<const obj *>(ls->id), &x, &y, 0)
                     : get_mon_location(static_cast<const monst *>(ls->id), &x, &y);
    if (found) {
        ls->x = x;
        ls->y = y;
    }
    return found;
}

void light_circle(const light_source *ls, char **cs_rows)
{
    // Entry 0 is the half width of the source's own row, and the index grows with the distance
    // from it. Rows and columns are cut at the map edges: range 3 at row 1 covers rows 0 to 4.
    const uint8_t *half_widths = circle_rows(ls->range);
    for (int row = std::max(0, ls->y - ls->range); row <= std::min(map_rows - 1, ls->y + ls->range);
         row++) {
        int h = half_widths[std::abs(row - ls->y)];
        // A square is lit only if a clear path joins it to the source. The bit is added with OR,
        // so overlapping lights and the other bits of the square are preserved.
        for (int col = std::max(0, ls->x - h); col <= std::min(map_cols - 1, ls->x + h); col++)
            if (clear_path(ls->x, ls->y, col, row, cs_rows))
                cs_rows[row][col] |= TEMP_LIT;
    }
}

const char *kind_word(const light_source *ls)
{
    if (ls->type == LS_OBJECT)
        return "obj";
    if (ls->type != LS_MONSTER)
        return "???";
    const auto *mon = static_cast<const monst *>(ls->id);
    if (mon == &youmonst)
        return "you";
    return mon->mx >= map_cols ? "<m>" : "mon";
}

}  // namespace

void choose_shining_sources()
{
    int hero_square_range = 0;
    for (light_source *ls = level->lev_lights; ls; ls = ls->next) {
        // Cleared before any test, so a source that is skipped below does not keep the mark from
        // an earlier pass.
        ls->flags &= ~LSF_SHOW;
        if (ls->flags & LSF_NEEDS_FIXUP)
            continue;
        // Object ranges are worked out anew each time, so a changed stack or blessing takes effect
        // here. Monster sources keep the range they were created with.
        if (ls->type == LS_OBJECT)
            ls->range = int16_t(obj_light_range(static_cast<const obj *>(ls->id)));
        if (!source_position(ls))
            continue;
        // Circles around the same square nest, so a source on the hero's square that is no
        // stronger than one already accepted adds nothing. Ranges 3 then 2 mark only the first; 2
        // then 3 mark both.
        if (ls->x == u.ux && ls->y == u.uy) {
            if (ls->range <= hero_square_range)
                continue;
            hero_square_range = ls->range;
        }
        ls->flags |= LSF_SHOW;
    }
}

void new_light_source(struct level *lev, xchar x, xchar y, int range, int type, void *id)
{
    // Refused before anything is allocated, as the range later selects a row table in
    // light_circle(). The list is left unchanged.
    if (range < min_light_range || range > max_light_range) {
        impossible("new_light_source:  illegal range %d", range);
        return;
    }
    auto *ls = new light_source{};
    ls->next = lev->lev_lights;
    ls->x = x;
    ls->y = y;
    ls->range = int16_t(range);
    ls->type = int16_t(type);
    ls->id = id;
    lev->lev_lights = ls;
    turnstate.vision_full_recalc = true;
}

void del_light_source(struct level *lev, int type, void *id)
{
    if (!lev)
        return;  // the game's levels are already freed, with their sources
    // Walks the links and not the nodes, so removing the first source needs no special case.
    // Matching through points_at() also finds sources still waiting to be relinked.
    for (light_source **link = &lev->lev_lights; *link; link = &(*link)->next) {
        if (!points_at(*link, type, id))
            continue;
        light_source *gone = *link;
        *link = gone->next;
        delete gone;
        turnstate.vision_full_recalc = true;
        return;
    }
    impossible("del_light_source: not found type=%d, id=%p", type, id);
}

bool any_light_source() { return level && level->lev_lights; }

// Counts the monster's own light and lit objects it carries directly. Sources awaiting relinking
// are passed over, since their id cannot be followed.
bool monster_sheds_light(const monst *mon)
{
    for (const light_source *ls = level->lev_lights; ls; ls = ls->next) {
        if (ls->flags & LSF_NEEDS_FIXUP)
            continue;
        if (ls->type == LS_MONSTER ? ls->id == mon
                                   : static_cast<const obj *>(ls->id)->where == OBJ_MINVENT &&
                                         static_cast<const obj *>(ls->id)->ocarry == mon)
            return true;
    }
    return false;
}

// Candles past 224 in one stack would give a radius beyond the circle table; 15 is the most.
int obj_light_range(const obj *otmp)
{
    // An ordinary oil lamp gives 3, a blessed one 4 and a cursed one 2. The final clamp uses the
    // same bounds that new_light_source() checks.
    int range = base_light_range(otmp);
    if (artifact_light(otmp))
        range++;
    if (otmp->blessed)
        range++;
    else if (otmp->cursed)
        range--;
    return std::clamp(range, min_light_range, max_light_range);
}

bool obj_is_burning(const obj *otmp)
{
    // Being lit is not enough: the object must also be of a listed type or be a light-giving
    // artifact.
    if (!otmp->lamplit)
        return false;
    switch (otmp->otyp) {
    case CANDELABRUM_OF_INVOCATION:
    case POT_OIL:
    case TALLOW_CANDLE:
    case WAX_CANDLE:
    case BRASS_LANTERN:
    case OIL_LAMP:
    case MAGIC_LAMP: return true;
    default: return artifact_light(otmp);
    }
}

// Retargets the existing source in place, so the light goes on without being ended and restarted.
// The lit flags are switched as well, to agree with the list.
void obj_move_light_source(obj *src, obj *dest)
{
    for (light_source *ls = (src->olev ? src->olev : level)->lev_lights; ls; ls = ls->next)
        if (ls->type == LS_OBJECT && !(ls->flags & LSF_NEEDS_FIXUP) && ls->id == src)
            ls->id = dest;
    src->lamplit = 0;
    dest->lamplit = 1;
}

void obj_split_light_source(obj *src, obj *dest)
{
    for (light_source *ls = level->lev_lights; ls; ls = ls->next) {
        if (ls->type != LS_OBJECT || (ls->flags & LSF_NEEDS_FIXUP) || ls->id != src)
            continue;
        // The copy takes over range, flags and position. It goes in at the head of the list,
        // behind the loop's position, so the walk does not meet it again.
        auto *copy = new light_source(*ls);
        copy->id = dest;
        copy->next = level->lev_lights;
        level->lev_lights = copy;
        dest->lamplit = 1;
        // Candle range depends on the stack size, so a split can shrink the light: 4 candles reach
        // 3, but two stacks of 2 reach 2 each.
        if (src->otyp == TALLOW_CANDLE || src->otyp == WAX_CANDLE)
            turnstate.vision_full_recalc = true;
    }
}

void obj_merge_light_sources(obj *src, obj *dest)
{
    // The guard keeps a merge of an object with itself from putting out its own flame. Vision is
    // then recalculated if dest has a source, as its range may have grown with the stack.
    if (src != dest)
        end_burn(src, true);
    for (const light_source *ls = level->lev_lights; ls; ls = ls->next)
        if (points_at(ls, LS_OBJECT, dest)) {
            turnstate.vision_full_recalc = true;
            return;
        }
}

void snuff_light_source(int x, int y)
{
    for (light_source *ls = level->lev_lights; ls; ls = ls->next) {
        // Compares the position stored in the source, which is refreshed by
        // choose_shining_sources(), and not the object's own location.
        if (ls->type != LS_OBJECT || (ls->flags & LSF_NEEDS_FIXUP) || ls->x != x || ls->y != y)
            continue;
        auto *otmp = static_cast<obj *>(ls->id);
        // Artifact lights cannot be snuffed, and the search goes on past them to another source on
        // the square. At most one is put out per call.
        if (!obj_is_burning(otmp) || artifact_light(otmp))
            continue;
        end_burn(otmp, otmp->otyp != MAGIC_LAMP);
        return;
    }
}

// With a nonzero obj_id only that object's source moves; with 0, all sources that is_global()
// accepts move. Sources awaiting relinking stay behind.
void transfer_lights(struct level *oldlev, struct level *newlev, uint32_t obj_id)
{
    if (oldlev == newlev)
        return;
    light_source **link = &oldlev->lev_lights;
    while (*link) {
        light_source *ls = *link;
        bool moving = !(ls->flags & LSF_NEEDS_FIXUP) &&
                      (obj_id ? ls->type == LS_OBJECT &&
                                    static_cast<const obj *>(ls->id)->o_id == obj_id
                              : is_global(ls));
        // The link advances only past a source that stays. After a move it already leads to the
        // next one, and advancing again would skip it.
        if (!moving) {
            link = &ls->next;
            continue;
        }
        *link = ls->next;
        ls->next = newlev->lev_lights;
        newlev->lev_lights = ls;
        // A light leaving or reaching the hero's level changes what the hero sees.
        if (oldlev == level || newlev == level)
            turnstate.vision_full_recalc = true;
    }
}

void do_light_sources(char **cs_rows)
{
    // Must come first: it refreshes the positions, ranges and LSF_SHOW marks that the loop relies
    // on.
    choose_shining_sources();
    for (const light_source *ls = level->lev_lights; ls; ls = ls->next)
        if (ls->flags & LSF_SHOW)
            light_circle(ls, cs_rows);
}

// Id 0 stands for the hero. Flag 1 searches lev, 2 the migrating monsters and 4 the migrating
// pets, in that order, and the first match wins. Dead monsters are skipped only on the level's own
// list. The result is null if nothing matches.
monst *find_mid(struct level *lev, uint32_t id, unsigned flags)
{
    if (id == 0)
        return &youmonst;
    auto search = [id](monst *chain, bool skip_dead) -> monst * {
        for (monst *mon = chain; mon; mon = mon->nmon)
            if (mon->m_id == id && !(skip_dead && mon->deadmonster))
                return mon;
        return nullptr;
    };
    monst *found = nullptr;
    if ((flags & 0x1) && lev)
        found = search(lev->monlist, true);
    if (!found && (flags & 0x2))
        found = search(migrating_mons, false);
    if (!found && (flags & 0x4))
        found = search(turnstate.migrating_pets, false);
    return found;
}

int wiz_light_sources(const zd_cmd_arg *)
{
    zd_menulist menu;
    init_menulist(&menu);
    char line[256];
    std::snprintf(line, sizeof line, "Mobile light sources: hero @ (%2d,%2d)", u.ux, u.uy);
    add_menu_txt(&menu, line, MI_TEXT);
    add_menu_txt(&menu, "", MI_TEXT);
    if (level->lev_lights) {
        add_menu_txt(&menu, "location range flags  type    id", MI_TEXT);
        add_menu_txt(&menu, "-------- ----- ------ ----  -------", MI_TEXT);
    } else {
        add_menu_txt(&menu, "<none>", MI_TEXT);
    }
    for (const light_source *ls = level->lev_lights; ls; ls = ls->next) {
        // kind_word() follows id, so a source awaiting relinking is named from its type alone.
        const char *kind = ls->flags & LSF_NEEDS_FIXUP ? (ls->type == LS_OBJECT ? "obj" : "mon")
                                                       : kind_word(ls);
        // The cast to 16 bits keeps the flags within the four hex digits of the column.
        std::snprintf(line, sizeof line, "  %2d,%2d   %2d   0x%04x  %s  %p", ls->x, ls->y,
                      ls->range, unsigned(uint16_t(ls->flags)), kind, ls->id);
        add_menu_txt(&menu, line, MI_TEXT);
    }
    display_menu(&menu, nullptr, PICK_NONE, PLHINT_ANYWHERE, nullptr);
    dealloc_menulist(&menu);
    return 0;
}
