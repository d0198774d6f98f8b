// Maze-style level files: the filling, each map part with its regions, registers, doors,
// walks and contents, the walks carved after the last part, and the plain-maze filler.

#include <algorithm>
#include <cstdlib>

#include "checkpoint.h"
#include "dungeon.h"
#include "gamestate.h"
#include "level_types.h"
#include "makemon.h"
#include "messagechannel.h"
#include "messages.h"
#include "mklev.h"
#include "mkmap.h"
#include "mkmaze.h"
#include "mkobj.h"
#include "objclass.h"
#include "permonst.h"
#include "region.h"
#include "rng.h"
#include "sp_lev.h"
#include "sp_lev_state.h"
#include "terrain.h"
#include "terrain_query.h"
#include "trap.h"

namespace {

// Builds a maze-style level from its parsed file. The background is laid first, then each part
// sets its origin in the shared loader state, and later steps of that part turn their coordinates
// into map squares against it. Walks are collected from all parts and carved at the end, after
// which the walls are joined up and the uncovered maze area is stocked. The record of squares
// covered by parts links the two ends: laying a map sets it, and the filler uses it to measure and
// avoid those squares.
constexpr int plain_maze_squares = 1368;  // columns 2..77, rows 0..19
constexpr int door_state_closed = 4;
constexpr unsigned nondiggable_wall = 8, nonpasswall = 16;

// A negative filling asks for a maze grid: stone cells at odd x and odd y with wall between them,
// and plain stone in rows 0 and 1. So (3,3) is stone and (3,4) is wall. Any other value is used as
// the terrain itself. Columns 0 and 1 are not touched.
void fill_level(struct level *lev, schar filling)
{
    for (int x = 2; x < map_cols; x++)
        for (int y = 0; y < map_rows; y++) {
            schar typ = filling;
            if (filling < 0)
                typ = (y < 2 || (x % 2 && y % 2)) ? STONE : HWALL;
            lev->locations[x][y].typ = typ;
        }
}

// Turns the alignment code into a starting column. A part 20 wide starts at 1, 16, 30, 44 or 57
// for codes 1 to 5; another code keeps the previous part's column.
int horizontal_origin(int halign, int xsize, int previous)
{
    switch (halign) {
    case 1: return 1;
    case 2: return (76 - xsize) / 4 + 2;
    case 3: return (76 - xsize) / 2 + 2;
    case 4: return 3 * (76 - xsize) / 4 + 2;
    case 5: return 77 - xsize;
    default: return previous;
    }
}

// Works like the horizontal rule with three codes. A part 10 high starts at row 1, 6 or 9 for
// codes 1, 3 and 5, and any other code keeps the previous row.
int vertical_origin(int valign, int ysize, int previous)
{
    switch (valign) {
    case 1: return 1;
    case 3: return (18 - ysize) / 2 + 2;
    case 5: return 19 - ysize;
    default: return previous;
    }
}

// The same rule for both axes; the horizontal one was never checked before, so a wide part
// of a damaged file could write past the map.
int fit_origin(int start, int size, int limit, const char *axis)
{
    // Origins are kept odd to line up with the maze grid, whose cells lie on odd squares. The
    // correction below moves by 2 so as not to lose that.
    if (start % 2 == 0)
        start++;
    // One nudge back onto the map. With limit 21, size 19 and start 2, the start becomes 3, then 3
    // + 19 exceeds 21 and it moves to 1, which fits.
    if (start < 0 || start + size > limit)
        start += start <= 0 ? 2 : -2;
    // A part as large as the map fits only at 0, the one even origin allowed.
    if (size == limit)
        start = 0;
    if (start < 0 || start + size > limit)
        panic("reading special level with %s too large", axis);
    return start;
}

// The type range covers walls of either direction, so this asks whether the square can continue a
// horizontal run, not whether it is an HWALL.
bool is_horizontal_wall(const rm &sq)
{
    return (sq.typ >= VWALL && sq.typ <= DBWALL) || sq.horizontal;
}

// Resets the whole square before setting what its terrain needs, so nothing of the background
// survives under a part.
void lay_square(struct level *lev, int x, int y, schar typ, bool first_column, bool *markers)
{
    rm &sq = lev->locations[x][y];
    sq.typ = typ;
    sq.flags = 0;
    sq.horizontal = 0;
    sq.lit = 0;
    sq.roomno = 0;
    sq.edge = 0;
    if (typ == SDOOR)
        sq.flags = door_state_closed;
    // A door takes its direction from the square to its left, so rows must be laid from left to
    // right. The first column is left out because its neighbour lies outside the part, and at
    // column 0 there is none.
    if ((typ == DOOR || typ == SDOOR) && !first_column &&
        is_horizontal_wall(lev->locations[x - 1][y]))
        sq.horizontal = 1;
    if (typ == HWALL || typ == IRONBARS)
        sq.horizontal = 1;
    else if (typ == LAVAPOOL)
        sq.lit = 1;
    else if (typ == ICE)
        sq.flags = sp_state().init_lev.icedpools ? 8 : 16;
    else if (typ == CROSSWALL)
        *markers = true;
    // Keeps maze1xy from choosing this square and takes it out of the area that the plain-maze
    // filler counts.
    sp_state().map_marked[x][y] = true;
}

// Sets the part's origin and size for the steps that follow and returns whether the map holds
// CROSSWALL markers.
bool lay_part_map(struct level *lev, const sp_lev::mazepart &p)
{
    sp_loader_state &st = sp_state();
    bool markers = false;
    // With an initialised background, a part of at most one square stands for the whole map.
    // Nothing is laid or marked, and the part's coordinates then count from 0,0.
    if (st.init_lev.init_present && p.xsize <= 1 && p.ysize <= 1) {
        st.xstart = st.ystart = 0;
        st.xsize = map_cols, st.ysize = map_rows;
        return false;
    }
    st.xsize = p.xsize, st.ysize = p.ysize;
    st.xstart = schar(fit_origin(horizontal_origin(p.halign, p.xsize, st.xstart), p.xsize,
                                 map_cols, "xsize"));
    st.ystart = schar(fit_origin(vertical_origin(p.valign, p.ysize, st.ystart), p.ysize,
                                 map_rows, "ysize"));
    for (int y = 0; y < p.ysize; y++)
        for (int x = 0; x < p.xsize; x++)
            lay_square(lev, st.xstart + x, st.ystart + y, p.map[size_t(y * p.xsize + x)], x == 0,
                       &markers);
    if (st.init_lev.init_present && st.init_lev.joined)
        remove_rooms(lev, st.xstart, st.ystart, st.xstart + st.xsize, st.ystart + st.ysize);
    return markers;
}

// Level-wide areas are already in map coordinates and must not be shifted by the part's origin.
void convert_area(struct level *lev, sp_lev::area &a, bool absolute)
{
    if (absolute)
        return;
    get_location(lev, &a.x1, &a.y1, dry | wet);
    get_location(lev, &a.x2, &a.y2, dry | wet);
}

// Works on copies, so the parsed file is unchanged. The part's origin must be set by now, since
// the areas are stored in map coordinates and outlive this part.
void read_part_lregions(struct level *lev, const sp_lev::mazepart &p)
{
    // The regions of a later part go first, the last read first.
    for (sp_lev::lev_region lr : p.lregions) {
        convert_area(lev, lr.inarea, lr.in_islev);
        convert_area(lev, lr.delarea, lr.del_islev);
        sp_state().lregions.insert(sp_state().lregions.begin(), lr);
    }
}

void load_part_registers(struct level *lev, const sp_lev::mazepart &p)
{
    sp_loader_state &st = sp_state();
    load_register(lev, st.robjects, p.robjects);
    // A part without locations leaves the earlier part's shuffled ones in force. The x and y
    // arrays are shuffled in one call so that each pair stays together.
    if (!p.rlocations.empty()) {
        for (size_t i = 0; i < p.rlocations.size(); i++) {
            st.rloc_x[i] = p.rlocations[i].x;
            st.rloc_y[i] = p.rlocations[i].y;
        }
        sp_lev_shuffle(st.rloc_x, st.rloc_y, int(p.rlocations.size()), lev);
    }
    load_register(lev, st.rmonst, p.rmonsters);
}

void light_region(struct level *lev, const sp_lev::region &r, bool lit)
{
    int x1 = r.x1, y1 = r.y1, x2 = r.x2, y2 = r.y2;
    // A lit region also lights the ring of squares around it, where its walls stand, cut off at
    // the map's edge. Columns 5 to 10 become 4 to 11 when lit and stay 5 to 10 when dark.
    if (lit) {
        x1 = std::max(x1 - 1, 0), y1 = std::max(y1 - 1, 0);
        x2 = std::min(x2 + 1, map_cols - 1), y2 = std::min(y2 + 1, map_rows - 1);
    }
    for (int x = x1; x <= x2; x++)
        for (int y = y1; y <= y2; y++)
            if (lev->locations[x][y].typ != LAVAPOOL)
                lev->locations[x][y].lit = lit;
}

// Makes a room of a region that has a type, comes prefilled or is irregular; a plain region only
// changes the light. The same fallback applies once the room table is full.
void make_region(struct level *lev, sp_lev::region r, uint8_t *fill_marks)
{
    bool prefilled = false;
    // Types above the ordinary range carry an offset meaning that the room keeps its type but is
    // not to be stocked.
    if (r.rtype > max_room_type) {
        r.rtype = schar(r.rtype - sp_lev::region_unfilled_offset);
        prefilled = true;
    }
    const bool lit = r.rlit < 0 ? sp_random_light(lev) : r.rlit != 0;
    get_location(lev, &r.x1, &r.y1, dry | wet);
    get_location(lev, &r.x2, &r.y2, dry | wet);
    // The two corners are located separately and may come out in either order.
    if (r.x2 < r.x1)
        std::swap(r.x1, r.x2);
    if (r.y2 < r.y1)
        std::swap(r.y1, r.y2);
    const bool room = r.rtype || prefilled || r.rirreg;
    if (room && lev->nroom >= max_rooms)
        impossible("Too many rooms on new level!");
    if (!room || lev->nroom >= max_rooms) {
        light_region(lev, r, lit);
        return;
    }
    // The index the new room will get, so it must be read before add_room raises the count. Mark 1
    // asks for filling, 2 records a prefilled room.
    const int slot = lev->nroom;
    if (r.rtype)
        fill_marks[slot] = prefilled ? 2 : 1;
    if (r.rirreg) {
        flood_extent &e = flood_fill_extent();
        // The extent starts as the single starting square and grows during the flood fill. Its
        // final bounds become the room's rectangle, so the fill must come before add_room.
        e = {r.x1, r.x1, r.y1, r.y1, 0};
        flood_fill_rm(lev, r.x1, r.y1, slot + 3, lit, true);
        add_room(lev, e.min_rx, e.min_ry, e.max_rx, e.max_ry, false, r.rtype, true, false);
        // add_room was given false for the light because the flood fill already received it for
        // the squares it reaches; the room's own record is set by hand.
        lev->rooms[slot].rlit = lit;
        lev->rooms[slot].irregular = true;
    } else {
        add_room(lev, r.x1, r.y1, r.x2, r.y2, lit, r.rtype, true, false);
        topologize(lev, &lev->rooms[slot]);
    }
}

// Rooms must exist before this runs, because the door is attached to those it touches.
void make_door(struct level *lev, sp_lev::door d)
{
    // The random case yields 0, 1, 2, 4 or 8 with equal chance: a shift of 0 gives 1 >> 1 = 0, and
    // a shift of 4 gives 16 >> 1 = 8.
    const int mask = d.mask == -1 ? (1 << mklev_rn2(5, lev)) >> 1 : d.mask;
    get_location(lev, &d.x, &d.y, dry);
    rm &sq = lev->locations[d.x][d.y];
    // A secret door is at least closed: a mask of 0, 1 or 2 is raised to 4, while 8 is kept.
    if (sq.typ == SDOOR)
        sq.flags = unsigned(std::max(mask, door_state_closed)) & 31;
    else {
        sq.typ = DOOR;
        sq.flags = unsigned(mask) & 31;
    }
    // Room bounds exclude the walls, so they are widened by one. A door in a wall shared by two
    // rooms is added to both.
    for (int i = 0; i < lev->nroom && lev->doorindex < max_doors; i++) {
        mkroom *r = &lev->rooms[i];
        if (d.x >= r->lx - 1 && d.x <= r->hx + 1 && d.y >= r->ly - 1 && d.y <= r->hy + 1)
            add_door(lev, d.x, d.y, r);
    }
}

// Adds the bit to solid squares only and keeps their other flags. The corners are not swapped
// here, so an area whose first corner is the larger marks nothing.
void mark_areas(struct level *lev, const std::vector<sp_lev::digpos> &areas, unsigned bit)
{
    for (sp_lev::digpos a : areas) {
        get_location(lev, &a.x1, &a.y1, dry | wet);
        get_location(lev, &a.x2, &a.y2, dry | wet);
        for (int x = a.x1; x <= a.x2; x++)
            for (int y = a.y1; y <= a.y2; y++)
                if (is_solid_terrain(lev->locations[x][y].typ))
                    lev->locations[x][y].flags |= bit;
    }
}

// The level records one ladder each way; a second one in the same direction replaces the record of
// the first.
void make_ladders(struct level *lev, const std::vector<sp_lev::lad> &ladders)
{
    for (sp_lev::lad l : ladders) {
        get_location(lev, &l.x, &l.y, dry);
        lev->locations[l.x][l.y].typ = LADDER;
        if (l.up == 1) {
            lev->upladder = {xchar(l.x), xchar(l.y), lev->z, 1};
            lev->locations[l.x][l.y].flags = 1;
        } else {
            lev->dnladder = {xchar(l.x), xchar(l.y), lev->z, 0};
            lev->locations[l.x][l.y].flags = 2;
        }
    }
}

void make_stairs(struct level *lev, const std::vector<sp_lev::stair> &stairs)
{
    bool have_previous = false;
    schar px = 0, py = 0;
    for (const sp_lev::stair &s : stairs) {
        schar x = s.x, y = s.y;
        get_location(lev, &x, &y, dry);
        // Redraws a stair that lands within 8 squares of the previous one in both directions: from
        // (10,5), (18,12) is too close and (19,12) is not. The limit of 100 lets stairs with fixed
        // positions through, since these cannot move. The raw coordinates are restored each time
        // because get_location overwrites them.
        for (int redraws = 0; have_previous && redraws < 100 &&
                              std::max(std::abs(x - px), std::abs(y - py)) <= 8;
             redraws++) {
            x = s.x, y = s.y;
            get_location(lev, &x, &y, dry);
        }
        if (trap *t = t_at(lev, x, y))
            deltrap(lev, t);
        mkstairs(lev, x, y, s.up != 0, nullptr);
        px = x, py = y, have_previous = true;
    }
}

void make_drawbridges(struct level *lev, const std::vector<sp_lev::drawbridge> &bridges)
{
    for (sp_lev::drawbridge d : bridges) {
        get_location(lev, &d.x, &d.y, dry | wet);
        if (!create_drawbridge(lev, d.x, d.y, d.dir, d.db_open != 0))
            impossible("Cannot create drawbridge.");
    }
}

void make_part_contents(struct level *lev, const sp_lev::mazepart &p)
{
    make_stairs(lev, p.stairs);
    for (const sp_lev::altar &a : p.altars)
        create_altar(lev, &a, nullptr);
    for (const sp_lev::spot &f : p.fountains)
        create_feature(lev, f.x, f.y, nullptr, FOUNTAIN);
    // The chance is a percentage: 0 never makes the trap and 100 always does.
    for (const sp_lev::trap &t : p.traps)
        if (mklev_rn2(100, lev) < t.chance)
            create_trap(lev, &t, nullptr);
    for (const sp_lev::monster &m : p.monsters)
        create_monster(lev, &m, nullptr);
    for (const sp_lev::object &o : p.objects)
        create_object(lev, &o, nullptr);
    for (const sp_lev::gold &g : p.golds)
        create_gold(lev, &g, nullptr);
    for (const sp_lev::engraving &e : p.engravings)
        create_engraving(lev, &e, nullptr);
}

// The order matters: the map sets the origin, regions make the rooms, doors attach to them, and
// only then are the rooms filled.
void build_part(struct level *lev, const sp_lev::mazepart &p)
{
    sp_loader_state &st = sp_state();
    const bool markers = lay_part_map(lev, p);
    read_part_lregions(lev, p);
    load_part_registers(lev, p);
    uint8_t fill_marks[room_slots] = {};
    for (const sp_lev::region &r : p.regions)
        make_region(lev, r, fill_marks);
    for (const sp_lev::door &d : p.doors)
        make_door(lev, d);
    // The marks are fresh for each part, so rooms of earlier parts have 0 and are not filled
    // again.
    for (int i = 0; i < room_slots; i++)
        if (fill_marks[i])
            fill_room(lev, &lev->rooms[i], fill_marks[i] == 2);
    // The markers stay in place while regions are flooded and become floor only now, so the flood
    // fill sees them as separate terrain.
    if (markers)
        for (int x = st.xstart; x < st.xstart + st.xsize; x++)
            for (int y = st.ystart; y < st.ystart + st.ysize; y++)
                if (lev->locations[x][y].typ == CROSSWALL)
                    lev->locations[x][y].typ = ROOM;
    make_drawbridges(lev, p.drawbridges);
    // Converted at once, because the next part replaces the origin, but carved only after all
    // parts are laid.
    for (sp_lev::walk w : p.walks) {
        get_location(lev, &w.x, &w.y, dry | wet);
        st.walklist.push_back(w);
    }
    mark_areas(lev, p.diggables, nondiggable_wall);
    mark_areas(lev, p.passwalls, nonpasswall);
    make_ladders(lev, p.ladders);
    make_part_contents(lev, p);
}

// Leaves doors as they are, so a walk may begin through one.
void open_square(struct level *lev, int x, int y)
{
    rm &sq = lev->locations[x][y];
    if (sq.typ != DOOR) {
        sq.typ = ROOM;
        sq.flags = 0;
    }
}

// Takes the walks last to first. Each steps one square in its direction, then moves on to odd
// coordinates where the maze cells lie. A walk east from (11,5) opens (12,5) and (13,5) and starts
// the maze at (13,5); one north from (10,8) opens (10,7) and (9,7).
void carve_walks(struct level *lev)
{
    const auto &walks = sp_state().walklist;
    for (int i = int(walks.size()) - 1; i >= 0; i--) {
        const sp_lev::walk &w = walks[size_t(i)];
        int x = w.x, y = w.y;
        switch (w.dir) {
        case sp_lev::dir_north: y--; break;
        case sp_lev::dir_south: y++; break;
        case sp_lev::dir_east: x++; break;
        case sp_lev::dir_west: x--; break;
        default: panic("load_maze: bad MAZEWALK direction (%d) for walk %d", w.dir, i);
        }
        // Walks start inside the map's border, so one step stays on the map.
        x = std::clamp(x, 1, map_cols - 2), y = std::clamp(y, 1, map_rows - 2);
        open_square(lev, x, y);
        if (x % 2 == 0) {
            x += w.dir == sp_lev::dir_east ? 1 : -1;
            open_square(lev, x, y);
        }
        if (y % 2 == 0) {
            y += w.dir == sp_lev::dir_south ? 1 : -1;
            open_square(lev, x, y);
        }
        walkfrom(lev, x, y, 78, 20);
    }
}

// Below a boulder, pits, holes and trap doors are refused and the kind is drawn again, while the
// square stays the same.
void filler_traps(struct level *lev, int count)
{
    const enum rng stream = rng_for_level(&lev->z);
    coord mm;
    for (int n = count; n > 0; n--) {
        maze1xy(lev, &mm, dry);
        int kind = rndtrap(lev);
        while (lev->objects[mm.x][mm.y] && lev->objects[mm.x][mm.y]->otyp == BOULDER &&
               (kind == 11 || kind == 12 || kind == 13 || kind == 14))
            kind = rndtrap(lev);
        maketrap(lev, mm.x, mm.y, kind, stream);
    }
}

// Stocks the part of the maze that no map covers, in amounts that shrink with its size. A wholly
// uncovered maze gives 1 to 20 objects, 1 to 12 boulders, 1 or 2 minotaurs, 1 to 12 other
// monsters, and 0 to 14 each of gold piles and traps.
void plain_maze_filler(struct level *lev)
{
    int marked = 0;
    for (int x = 2; x <= 77; x++)
        for (int y = 0; y <= 19; y++)
            marked += sp_state().map_marked[x][y];
    const int mapcount = plain_maze_squares - marked;
    // Stops when about a tenth or less is uncovered, or when no walk was carved. The limit also
    // keeps the random ranges below from reaching zero: 137 squares give mapfact 10, and 10 * 12 /
    // 100 is still 1.
    if (mapcount <= 136 || sp_state().walklist.empty())
        return;
    const int mapfact = mapcount * 100 / plain_maze_squares;
    const enum rng stream = rng_for_level(&lev->z);
    coord mm;
    for (int n = mklev_rn2(mapcount * 100 / 6840, lev) + 1; n; n--) {
        maze1xy(lev, &mm, dry);
        mkobj_at(mklev_rn2(2, lev) ? OCLASS_GEM : RANDOM_CLASS, lev, mm.x, mm.y, true, stream);
    }
    for (int n = mklev_rn2(mapfact * 12 / 100, lev) + 1; n; n--) {
        maze1xy(lev, &mm, dry);
        mksobj_at(BOULDER, lev, mm.x, mm.y, true, false, stream);
    }
    for (int n = mklev_rn2(2, lev) + 1; n; n--) {
        maze1xy(lev, &mm, dry);
        makemon(&mons[PM_MINOTAUR], lev, mm.x, mm.y, MKMON_RNG_ALL_LEVEL);
    }
    for (int n = mklev_rn2(mapfact * 12 / 100, lev) + 1; n; n--) {
        maze1xy(lev, &mm, dry | wet);
        makemon(nullptr, lev, mm.x, mm.y, MKMON_RNG_ALL_LEVEL);
    }
    for (int n = mklev_rn2(mapfact * 15 / 100, lev); n; n--) {
        maze1xy(lev, &mm, dry);
        mkgold(0, lev, mm.x, mm.y, stream);
    }
    filler_traps(lev, mklev_rn2(mapfact * 15 / 100, lev));
}

}  // namespace

// Common data comes first because it decides whether the background is already made. Walls are
// joined after carving, which changes their neighbours, and the filler runs last on the finished
// maze.
void build_maze_level(struct level *lev, const sp_lev::maze_level &file)
{
    apply_common_data(lev, file.common, sp_lev::kind_maze);
    if (!sp_state().init_lev.init_present)
        fill_level(lev, file.filling);
    for (const sp_lev::mazepart &p : file.parts)
        build_part(lev, p);
    carve_walks(lev);
    wallification(lev, 0, 0, map_cols - 1, map_rows - 1);
    plain_maze_filler(lev);
}
