// zd_describe_pos: the six texts of what the hero remembers and perceives on a map square,
// from the map memory, the display buffer and the square's true terrain. The creature text is
// look_monster's; the sentence built from the texts is the look commands'.
#include "look.h"

#include <cstdio>
#include <cstring>

#include "checkpoint.h"
#include "display.h"
#include "drawing.h"
#include "dungeon.h"
#include "gamestate.h"
#include "level.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_names.h"
#include "monmove.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "prop.h"
#include "terrain_query.h"
#include "trap.h"
#include "vision.h"
#include "zandrel.h"

namespace {

// Terrain below this code is solid: rock, walls, trees, secret doors and corridors.
constexpr int first_open_terrain = POOL;

void copy_field(char *field, const char *text)
{
    std::snprintf(field, desc_field_size, "%s", text);
}

// The altar mask of the square word: 0 unaligned, 4 lawful, 1 chaotic, 2 neutral.
const char *altar_alignment_word(unsigned flags)
{
    switch (flags & 7u) {
    case 0: return align_str(-128);
    case 1: return align_str(-1);
    case 2: return align_str(0);
    case 4: return align_str(1);
    default: return "unknown";
    }
}

void describe_background(const rm &loc, int x, int y, char *out)
{
    switch (loc.mem_bg) {
    case S_unexplored:
        copy_field(out, "unexplored area");
        return;
    case S_ndoor:
        copy_field(out, drawbridge_wall_direction(x, y) >= 0 ? "open drawbridge portcullis"
                        : (loc.flags & 0xfu) == D_BROKEN    ? "broken door"
                                                            : "doorway");
        return;
    case S_altar:
        if (In_endgame(&u.uz))
            copy_field(out, "aligned altar");
        else
            std::snprintf(out, desc_field_size, "%s altar", altar_alignment_word(loc.flags));
        return;
    case S_cloud:
        copy_field(out, on_level(&u.uz, &gamestate.topology.d_air_level) ? "cloudy area"
                                                                          : "fog/vapor cloud");
        return;
    default:
        if (loc.mem_bg < num_bg_symbols)
            copy_field(out, defexplain[loc.mem_bg]);
    }
}

// Things on most traps lie in them; a bear trap, web or statue trap holds them on top.
bool traps_hold_things_in(int ttyp)
{
    return ttyp != BEAR_TRAP && ttyp != WEB && ttyp != STATUE_TRAP;
}

// The object's name as seen from afar; a remembered type that no longer lies there is named
// from a temporary object, which takes no identity and is never saved.
void name_remembered_object(int otyp, const obj *top, char *out)
{
    if (top && top->otyp == otyp) {
        copy_field(out, distant_name(top, xname));
        return;
    }
    if (otyp == 0 || otyp >= num_object_types) {
        copy_field(out, "strange object");
        return;
    }
    obj *temp = mktemp_sobj(level, otyp);
    temp->corpsenm = PM_TENGU;
    if (temp->oclass == OCLASS_COIN)
        temp->quan = 1;
    if (otyp == SLIME_MOLD)
        temp->spe = int8_t(gamestate.fruits.current);
    copy_field(out, distant_name(temp, xname));
    dealloc_obj(temp);
}

// What the object lies in; sets feature_described when that names the square's feature.
void describe_object_setting(int x, int y, bool seen_with_is_in, zd_desc_buf *bufs)
{
    const int typ = level->locations[x][y].typ;
    const bool in_tree = typ == TREE || (typ == STONE && level->flags.arboreal);
    const bool door_shut = closed_door(level, x, y);
    if (seen_with_is_in) {
        if (in_tree)
            return append_field(bufs->objdesc, " stuck");
        if (typ < first_open_terrain || door_shut)
            return append_field(bufs->objdesc, " embedded");
    }
    const char *setting = in_tree                     ? " stuck in a tree"
                          : typ == STONE || typ == SCORR ? " embedded in stone"
                          : typ < TREE || typ == SDOOR   ? " embedded in a wall"
                          : door_shut                    ? " embedded in a door"
                          : is_puddle(level, x, y)       ? " in shallow water"
                          : is_pool(level, x, y)         ? " in water"
                          : is_lava(level, x, y)         ? " in molten lava"
                                                         : nullptr;
    if (!setting)
        return;
    append_field(bufs->objdesc, setting);
    bufs->feature_described = 1;
}

void describe_object(int x, int y, bool with_is_in, zd_desc_buf *bufs)
{
    const rm &loc = level->locations[x][y];
    const int otyp = int(loc.mem_obj) - 1;
    const obj *top = level->objects[x][y];
    name_remembered_object(otyp, top, bufs->objdesc);
    describe_object_setting(x, y, with_is_in && loc.mem_bg != S_unexplored, bufs);
    if (!cansee(x, y))
        return;
    int count = 0;
    for (const obj *o = top; o; o = o->nexthere)
        count++;
    bufs->objcount = count + (!top || top->otyp != otyp ? 1 : 0);
}

void describe_square(int x, int y, zd_desc_buf *bufs, int *is_in)
{
    const rm &loc = level->locations[x][y];
    if (is_in)
        *is_in = loc.typ < first_open_terrain || closed_door(level, x, y);
    describe_background(loc, x, y, bufs->bgdesc);
    if (loc.mem_trap && loc.mem_trap <= num_trap_symbols) {
        copy_field(bufs->trapdesc, trapexplain[loc.mem_trap - 1]);
        if (is_in && loc.mem_bg != S_unexplored && traps_hold_things_in(loc.mem_trap))
            *is_in = 1;
    }
    if (loc.mem_obj)
        describe_object(x, y, is_in != nullptr, bufs);
    describe_mon(x, y, dbuf_get_mon(x, y) - 1, bufs->mondesc);
    if (loc.mem_invis)
        copy_field(bufs->invisdesc, "remembered, unseen, creature");
    if (u.uswallow && u.ustuck && (x != u.ux || y != u.uy))
        std::snprintf(bufs->effectdesc, desc_field_size, "interior of %s",
                      u_have_property(BLINDED, any_reason, false) ? "a monster"
                                                                  : a_monnam(u.ustuck));
}

}  // namespace

void append_field(char *field, const char *text)
{
    const size_t used = std::strlen(field);
    std::snprintf(field + used, desc_field_size - used, "%s", text);
}

void zd_describe_pos(int x, int y, zd_desc_buf *bufs, int *is_in)
{
    std::memset(bufs, 0, sizeof *bufs);
    bufs->objcount = -1;
    if (is_in)
        *is_in = 0;
    if (!program_state.game_running || !level || x < 0 || x >= map_cols || y < 0 ||
        y >= map_rows)
        return;
    // An unwind out of the description leaves the record as filled so far.
    run_checkpointed([&] { describe_square(x, y, bufs, is_in); }, [](int) {});
}
