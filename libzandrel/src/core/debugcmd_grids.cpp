// The debug displays: the wall-mode, seen-vector and vision grids of the current level and
// the memory statistics of the object and monster chains. Each is a menu of text lines.

#include "debugcmd.h"

#include <cinttypes>
#include <cstdio>
#include <string>

#include "gamestate.h"
#include "level_types.h"
#include "menulist.h"
#include "prompts.h"
#include "terrain.h"

namespace {

void show_lines(zd_menulist &menu)
{
    // Nothing can be picked, so there is no callback to take a result.
    display_menu(&menu, nullptr, PICK_NONE, PLHINT_ANYWHERE, nullptr);
}

void add_text(zd_menulist &menu, const std::string &line)
{
    add_menu_txt(&menu, line.c_str(), MI_TEXT);
}

void trim_trailing_blanks(std::string &line)
{
    // For a line of blanks, or an empty one, find_last_not_of() gives npos, and npos + 1 wraps to
    // 0, so the whole line is erased. For "ab  " it gives 1, and erasing starts at 2.
    line.erase(line.find_last_not_of(' ') + 1);
}

bool is_hero_at(int x, int y) { return x == u.ux && y == u.uy; }

char wall_mode_char(const rm &loc)
{
    // Walls and secret doors are handled first, so they don't reach the tests below. They show the
    // low three bits of flags as a digit from 0 to 7: flags of 0x1a give '2'.
    if (is_wall_terrain(loc.typ) || loc.typ == SDOOR)
        return char('0' + (loc.flags & 7));
    if (loc.typ == DOOR || loc.typ > CORR)
        return '.';
    return loc.typ == CORR ? '#' : 'x';
}

// Without a vision array no bit counts as set. The array is indexed row first, unlike
// level->locations, which takes the column first.
int vision_bits(int x, int y) { return viz_array ? viz_array[y][x] & 7 : 0; }

// ---- Memory statistics

struct chain_totals {
    int64_t count = 0;
    int64_t size = 0;
};

// With top, the objects of the chain itself are counted; with recurse, those inside its
// containers, at any depth. The rows for single chains use only top and the "contained" row only
// recurse, so no object is counted twice. For a sack that holds a box with a gem in it, the
// chain's row gets 1 and the contained row 2.
void count_obj(const obj *chain, chain_totals &totals, bool top, bool recurse)
{
    for (const obj *otmp = chain; otmp; otmp = otmp->nobj) {
        if (top) {
            totals.count++;
            // The bytes are the structure plus the two extra lengths that the object records for
            // itself, so two objects can differ in size.
            totals.size += int64_t(sizeof(obj)) + otmp->oxlth + otmp->onamelth;
        }
        // The contents are counted with top set, even when the outer chain was walked without it:
        // whatever lies in a container belongs to the totals.
        if (recurse && otmp->cobj)
            count_obj(otmp->cobj, totals, true, true);
    }
}

void add_row(zd_menulist &menu, const char *label, const chain_totals &row)
{
    char line[80];
    // PRId64 matches int64_t on each platform, where a plain %ld might not. A label longer than 18
    // characters would push the numbers to the right.
    std::snprintf(line, sizeof line, "%-18s %4" PRId64 "  %6" PRId64, label, row.count, row.size);
    add_text(menu, line);
}

void add_total(zd_menulist &menu, const chain_totals &total)
{
    add_text(menu, "------------------ -----  ------");
    add_row(menu, "Total", total);
}

void obj_chain(zd_menulist &menu, const char *label, const obj *chain, chain_totals &total)
{
    chain_totals row;
    // Only the chain itself is counted here. Contents of containers are left to
    // contained_objects(), and adding them here would count them twice in the total.
    count_obj(chain, row, true, false);
    total.count += row.count;
    total.size += row.size;
    add_row(menu, label, row);
}

void mon_invent_chain(zd_menulist &menu, const char *label, const monst *monsters,
                      chain_totals &total)
{
    // One row covers the inventories of all monsters in the chain together; monsters that carry
    // nothing add nothing.
    chain_totals row;
    for (const monst *mon = monsters; mon; mon = mon->nmon)
        count_obj(mon->minvent, row, true, false);
    total.count += row.count;
    total.size += row.size;
    add_row(menu, label, row);
}

void mon_chain(zd_menulist &menu, const char *label, const monst *monsters, chain_totals &total)
{
    chain_totals row;
    for (const monst *mon = monsters; mon; mon = mon->nmon) {
        row.count++;
        row.size += int64_t(sizeof(monst)) + mon->mxlth + mon->mnamelth;
    }
    total.count += row.count;
    total.size += row.size;
    add_row(menu, label, row);
}

// Every object inside a container, at any depth, within the chains the rows above count.
chain_totals contained_objects()
{
    chain_totals contained;
    // These four chains and the two monster chains below must stay the same as those in
    // add_object_statistics(). A chain listed there but not here would have its containers'
    // contents missing from the total.
    for (const obj *chain : {invent, level->objlist, level->buriedobjlist, u.magicchestobjs})
        count_obj(chain, contained, false, true);
    for (const monst *chain : {level->monlist, migrating_mons})
        for (const monst *mon = chain; mon; mon = mon->nmon)
            count_obj(mon->minvent, contained, false, true);
    return contained;
}

void add_object_statistics(zd_menulist &menu)
{
    char line[80];
    add_text(menu, "Current memory statistics:");
    add_text(menu, "");
    std::snprintf(line, sizeof line, "Objects, size %d", int(sizeof(obj)));
    add_text(menu, line);
    add_text(menu, "");
    add_text(menu, "                   count  bytes");
    chain_totals total;
    obj_chain(menu, "invent", invent, total);
    obj_chain(menu, "level->objlist", level->objlist, total);
    obj_chain(menu, "buried", level->buriedobjlist, total);
    obj_chain(menu, "magic chest obj", u.magicchestobjs, total);
    mon_invent_chain(menu, "minvent", level->monlist, total);
    mon_invent_chain(menu, "migrating minvent", migrating_mons, total);
    chain_totals contained = contained_objects();
    add_row(menu, "contained", contained);
    // add_row() only prints, so this row is added to the total by hand, while the functions for
    // the chains add their own.
    total.count += contained.count;
    total.size += contained.size;
    add_total(menu, total);
}

void add_monster_statistics(zd_menulist &menu)
{
    char line[80];
    add_text(menu, "");
    add_text(menu, "");
    std::snprintf(line, sizeof line, "Monsters, size %d", int(sizeof(monst)));
    add_text(menu, line);
    add_text(menu, "");
    // A separate total from the one for objects, so the monsters' sum starts at zero.
    chain_totals total;
    mon_chain(menu, "level->monlist", level->monlist, total);
    mon_chain(menu, "migrating", migrating_mons, total);
    add_total(menu, total);
}

}  // namespace

int wiz_show_wmodes(const zd_cmd_arg *)
{
    zd_menulist menu;
    init_menulist(&menu);
    for (int y = 0; y < map_rows; y++) {
        std::string row;
        // The hero's position is tested first and hides the terrain below. Rows need no trimming,
        // since wall_mode_char() gives no blanks.
        for (int x = 0; x < map_cols; x++)
            row += is_hero_at(x, y) ? '@' : wall_mode_char(level->locations[x][y]);
        add_text(menu, row);
    }
    show_lines(menu);
    return 0;
}

int wiz_show_seenv(const zd_cmd_arg *)
{
    // Each position takes two characters, so only a part of the map around the hero is shown, cut
    // off at both map edges.
    int startx = u.ux - 19 > 0 ? u.ux - 19 : 0;
    int stopx = startx + 39 < map_cols ? startx + 39 : map_cols;
    // A full window of 39 columns loses its first one, which leaves 38 columns or 76 characters.
    // With the hero at 40 it runs from 22 to 59; at 10, from 1 to 38. A window cut short at the
    // right edge keeps all its columns.
    if (stopx - startx == 39)
        startx++;
    zd_menulist menu;
    init_menulist(&menu);
    for (int y = 0; y < map_rows; y++) {
        std::string row;
        for (int x = startx; x < stopx; x++) {
            uint8_t seenv = level->locations[x][y].seenv;
            // Room for two hex digits and the terminating zero, which is enough because seenv is a
            // single byte.
            char cell[3];
            if (is_hero_at(x, y))
                row += "@@";
            else if (!seenv)
                row += "  ";
            else {
                std::snprintf(cell, sizeof cell, "%02x", seenv);
                row += cell;
            }
        }
        trim_trailing_blanks(row);
        add_text(menu, row);
    }
    show_lines(menu);
    return 0;
}

int wiz_show_vision(const zd_cmd_arg *)
{
    constexpr const char *vision_chars = " 123456789abcdef";
    zd_menulist menu;
    init_menulist(&menu);
    add_text(menu, "Flags: 0x1 could see, 0x2 in sight, 0x4 temp lit, 0x8 tile lit");
    add_text(menu, "");
    for (int y = 0; y < map_rows; y++) {
        std::string row;
        // The index is the three vision bits plus 8 for a lit tile: could see and in sight on a
        // lit tile is 3 + 8 = 11, shown as 'b'. It stays within the 16 characters as long as lit
        // is 0 or 1. Zero shows as a blank.
        for (int x = 0; x < map_cols; x++)
            row += is_hero_at(x, y)
                       ? '@'
                       : vision_chars[vision_bits(x, y) + 8 * level->locations[x][y].lit];
        trim_trailing_blanks(row);
        // Column 0 is dropped from the output. The size test is needed because trimming can leave
        // an empty row, and substr(1) on an empty string throws.
        add_text(menu, row.size() > 1 ? row.substr(1) : "");
    }
    show_lines(menu);
    return 0;
}

int wiz_show_stats(const zd_cmd_arg *)
{
    zd_menulist menu;
    init_menulist(&menu);
    add_object_statistics(menu);
    add_monster_statistics(menu);
    show_lines(menu);
    return 0;
}
