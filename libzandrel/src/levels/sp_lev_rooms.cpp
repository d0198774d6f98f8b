// Room-and-corridor level files: nesting the rooms, building each with its subrooms, doors
// and contents, and digging the listed corridors between their doors.

#include <cstdlib>
#include <vector>

#include "checkpoint.h"
#include "gamestate.h"
#include "level.h"
#include "messages.h"
#include "mklev.h"
#include "mkroom.h"
#include "sp_lev.h"
#include "sp_lev_state.h"

namespace {

// A file room with the rooms nested in it and the level room it became.
struct room_node {
    // Points into the file's room list, which must outlive the node.
    const sp_lev::room *rec;
    std::vector<room_node *> subrooms;
    // Null until the room is built, and still null if it could not be placed; corridors to such a
    // room are skipped.
    mkroom *mkr = nullptr;
};

// Draws a mask for a door whose file entry leaves it open. A secret door gets 4 in four cases of
// five, otherwise 8. Another door gets 0 in two cases of three, 2 in one of fifteen, and 4 or 8 in
// the rest. Bit 16 is added only to a 4 or an 8.
int random_door_mask(struct level *lev, bool secret)
{
    if (secret) {
        int mask = mklev_rn2(5, lev) ? 4 : 8;
        if (!mklev_rn2(20, lev))
            mask |= 16;
        return mask;
    }
    if (mklev_rn2(3, lev))
        return 0;
    if (!mklev_rn2(5, lev))
        return 2;
    int mask = mklev_rn2(6, lev) ? 4 : 8;
    if (!mklev_rn2(25, lev))
        mask |= 16;
    return mask;
}

void create_door(struct level *lev, const sp_lev::room_door &d, mkroom *room)
{
    const bool secret = d.secret == -1 ? mklev_rn2(2, lev) != 0 : d.secret != 0;
    // Secrecy and mask are settled once, before the loop; the retries draw again only the wall and
    // position that the file left at -1.
    const int mask = d.mask == -1 ? random_door_mask(lev, secret) : d.mask;
    for (int tries = 0; tries <= 100; tries++) {
        const int wall = d.wall == -1 ? 1 << mklev_rn2(4, lev) : d.wall;
        int pos = d.pos;
        if (pos == -1)
            pos = (wall == 4 || wall == 8) ? mklev_rn2(room->hy - room->ly, lev)
                                           : mklev_rn2(room->hx - room->lx, lev);
        int x, y;
        // The door lies in the wall, one square outside the floor. For a room with floor from
        // (10,5) to (15,8) and pos 2, wall 1 gives (12,4) and wall 4 gives (16,7).
        switch (wall) {
        case 1: x = room->lx + pos, y = room->ly - 1; break;
        case 2: x = room->lx + pos, y = room->hy + 1; break;
        case 4: x = room->hx + 1, y = room->ly + pos; break;
        case 8: x = room->lx - 1, y = room->ly + pos; break;
        default: panic("create_door: No wall for door!");
        }
        if (isok_position(x, y) && okdoor(lev, x, y)) {
            add_door(lev, x, y, room);
            lev->locations[x][y].typ = secret ? SDOOR : DOOR;
            lev->locations[x][y].flags = unsigned(mask) & 31;
            return;
        }
    }
    impossible("create_door: Can't find a proper place!");
}

mkroom *place_subroom(struct level *lev, const sp_lev::room &r, mkroom *parent, schar rtype)
{
    const int width = parent->hx - parent->lx + 1, height = parent->hy - parent->ly + 1;
    // Leaves width - 3 and height - 3 at 1 or more, as the random draws below need.
    if (width <= 3 || height <= 3)
        return nullptr;
    int w = r.w, h = r.h, x = r.x, y = r.y;
    if (w == -1)
        w = 1 + mklev_rn2(width - 3, lev);
    if (h == -1)
        h = 1 + mklev_rn2(height - 3, lev);
    if (x == -1)
        x = mklev_rn2(width - w - 1, lev);
    if (y == -1)
        y = mklev_rn2(height - h - 1, lev);
    // An offset of 1 would put the subroom's wall on the parent's first floor column, right beside
    // the parent's own wall, so the subroom moves flush and shares that wall. The far side is
    // treated alike: in a parent 10 wide, x 2 and w 7 leave one column over, and x becomes 3.
    if (x == 1)
        x = 0;
    if (y == 1)
        y = 0;
    if (x + w + 1 == width)
        x++;
    if (y + h + 1 == height)
        y++;
    // A file's sizes may not fit the parent: such a subroom is left out.
    if (x < 0 || y < 0 || w < 1 || h < 1 || x + w > width || y + h > height ||
        lev->nsubroom >= max_rooms)
        return nullptr;
    const bool lit = r.rlit == -1 ? sp_random_light(lev) : r.rlit != 0;
    add_subroom(lev, parent, parent->lx + x, parent->ly + y, parent->lx + x + w - 1,
                parent->ly + y + h - 1, lit, rtype == -1 ? schar(RTYPE_ORDINARY) : rtype, false);
    return &lev->subrooms[lev->nsubroom - 1];
}

// Every list but the objects is placed from back to front. The order decides which random numbers
// each item draws and which item gets a square first, so changing it changes the level made from a
// given seed.
void build_contents(struct level *lev, const sp_lev::room &r, mkroom *room)
{
    for (auto it = r.stairs.rbegin(); it != r.stairs.rend(); ++it) {
        schar x = it->x, y = it->y;
        get_free_room_loc(lev, &x, &y, room);
        mkstairs(lev, x, y, it->up != 0, room);
    }
    const struct { const std::vector<sp_lev::spot> *spots; int typ; } features[] = {
        {&r.sinks, SINK}, {&r.pools, POOL}, {&r.fountains, FOUNTAIN}};
    for (const auto &f : features)
        for (auto it = f.spots->rbegin(); it != f.spots->rend(); ++it)
            create_feature(lev, it->x, it->y, room, f.typ);
    for (auto it = r.altars.rbegin(); it != r.altars.rend(); ++it)
        create_altar(lev, &*it, room);
    for (auto it = r.doors.rbegin(); it != r.doors.rend(); ++it)
        create_door(lev, *it, room);
    for (auto it = r.traps.rbegin(); it != r.traps.rend(); ++it)
        if (mklev_rn2(100, lev) < it->chance)
            create_trap(lev, &*it, room);
    for (auto it = r.monsters.rbegin(); it != r.monsters.rend(); ++it)
        create_monster(lev, &*it, room);
    for (const sp_lev::object &o : r.objects)
        create_object(lev, &o, room);
    for (auto it = r.golds.rbegin(); it != r.golds.rend(); ++it)
        create_gold(lev, &*it, room);
    for (auto it = r.engravings.rbegin(); it != r.engravings.rend(); ++it)
        create_engraving(lev, &*it, room);
}

// Builds a room, then its subrooms by recursion, then its contents, so the contents are placed
// with the subrooms already there. If the room cannot be made, its whole subtree is skipped and
// those nodes keep a null mkr.
void build_room(struct level *lev, room_node &node, room_node *parent, int *smeq)
{
    const sp_lev::room &r = *node.rec;
    schar rtype = r.rtype;
    // A chance of 0 keeps the file's type and draws no random number; a chance of 30 keeps it for
    // draws 0 to 29.
    if (r.chance && mklev_rn2(100, lev) >= r.chance)
        rtype = RTYPE_ORDINARY;
    if (parent) {
        node.mkr = parent->mkr ? place_subroom(lev, r, parent->mkr, rtype) : nullptr;
    } else {
        // The slot's address is taken before create_room, because the new room goes into the first
        // free entry.
        node.mkr = &lev->rooms[lev->nroom];
        if (!create_room(lev, r.x, r.y, r.w, r.h, r.xalign, r.yalign, rtype, r.rlit, smeq,
                         false))
            node.mkr = nullptr;
    }
    if (!node.mkr)
        return;
    for (room_node *sub : node.subrooms)
        build_room(lev, *sub, &node, smeq);
    build_contents(lev, r, node.mkr);
    topologize(lev, node.mkr);
    if (node.mkr->rtype != RTYPE_ORDINARY && r.filled)
        fill_room(lev, node.mkr, false);
}

// Makes room point to the level room that holds the stairs again. It is a reference to the level's
// own pointer, which is left alone if the stairs do not exist or it is still right. Only top-level
// rooms are searched, and finding none is a panic.
void fix_stair_room(struct level *lev, const stairway &stairs, mkroom *&room, const char *what)
{
    if (!stairway_exists(stairs) || (room && inside_room(room, stairs.sx, stairs.sy)))
        return;
    for (int i = 0; i < lev->nroom; i++)
        if (inside_room(&lev->rooms[i], stairs.sx, stairs.sy)) {
            room = &lev->rooms[i];
            return;
        }
    panic("Couldn't find %s room in fix_stair_rooms!", what);
}

// The square just outside a door, where the corridor begins or ends: a door at (12,4) in wall 1
// gives (12,3). The default case stands for wall 8.
coord step_out(xchar x, xchar y, int wall)
{
    switch (wall) {
    case 1: return {x, xchar(y - 1)};
    case 2: return {x, xchar(y + 1)};
    case 4: return {xchar(x + 1), y};
    default: return {xchar(x - 1), y};
    }
}

void dig_listed_corridor(struct level *lev, const sp_lev::corridor &c,
                         const std::vector<room_node> &nodes)
{
    mkroom *src = nodes[size_t(c.src.room)].mkr;
    xchar sx = 0, sy = 0, dx = 0, dy = 0;
    // The decoder lets a destination of -1 through, so it must be ruled out before it is used as
    // an index below.
    if (!src || !search_door(lev, src, &sx, &sy, c.src.wall, c.src.door) || c.dest.room == -1)
        return;
    mkroom *dst = nodes[size_t(c.dest.room)].mkr;
    if (!dst || !search_door(lev, dst, &dx, &dy, c.dest.wall, c.dest.door))
        return;
    dig_corridor(lev, step_out(sx, sy, c.src.wall), step_out(dx, dy, c.dest.wall), false, CORR,
                 STONE);
}

}  // namespace

void build_room_level(struct level *lev, const sp_lev::room_level &file, int *smeq)
{
    apply_common_data(lev, file.common, sp_lev::kind_rooms);
    sp_loader_state &st = sp_state();
    load_register(lev, st.robjects, file.robjects);
    load_register(lev, st.rmonst, file.rmonsters);
    std::vector<room_node> nodes;
    for (const sp_lev::room &r : file.rooms)
        nodes.push_back({&r, {}, nullptr});
    // Parents are linked only once nodes is full, since a later push_back could move the elements
    // and leave the subroom pointers dangling. A subroom goes to the first room of its parent's
    // name with a free slot; one that finds none is never built.
    for (room_node &n : nodes) {
        if (n.rec->parent.empty())
            continue;
        for (room_node &p : nodes)
            if (p.rec->name == n.rec->parent && p.subrooms.size() < size_t(max_subrooms)) {
                p.subrooms.push_back(&n);
                break;
            }
    }
    for (room_node &n : nodes)
        if (n.rec->parent.empty())
            build_room(lev, n, nullptr, smeq);
    for (const sp_lev::corridor &c : file.corridors) {
        if (c.src.room != -1) {
            dig_listed_corridor(lev, c, nodes);
            continue;
        }
        // Sorting can change which room a slot of lev->rooms holds, so both stair room pointers
        // are found again before makecorridors runs.
        sort_rooms(lev);
        fix_stair_room(lev, lev->dnstair, lev->dnstairs_room, "dnstair");
        fix_stair_room(lev, lev->upstair, lev->upstairs_room, "upstair");
        makecorridors(lev, smeq);
    }
}
