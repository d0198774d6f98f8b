// Arrival on a square: the effects of the hero's new square, the rooms the hero stands in,
// and the hero's hit-point loss.

#include "move.h"

#include "checkpoint.h"
#include "display.h"
#include "gamestate.h"
#include "level.h"
#include "messages.h"
#include "objchain.h"
#include "prompts.h"
#include "standin/engine_core.h"
#include "standin/monsters.h"
#include "standin/movement.h"
#include "terrain.h"
#include "terrain_query.h"
#include "turnloop.h"
#include "you.h"

#include <cstring>

namespace {

// Keeps the strings of room numbers in u that tell which rooms and shops were just entered or
// left, settles the trap and the monster on a square, and takes away hit points. spoteffects
// drives an arrival: it runs check_special_room, which gets the current rooms from in_rooms and
// compares them with the strings of the call before, and then turns to the trap and the monster. A
// room is one char in a zero-terminated string, so the C string functions serve as set operations.
constexpr int max_rooms_listed = 4;
constexpr int shared_corner = 1, shared_block = 2, first_room = 3;
constexpr int shop_base = 16;

// Room numbers start at 3, so number 3 reads rooms[0]. A typewanted of 0 accepts any type, 16
// accepts any type from 16 up, and other values need an exact match.
bool room_matches(const struct level *lev, int rno, int typewanted)
{
    if (rno < first_room || rno - first_room >= room_slots)
        return false;
    const int rtype = lev->rooms[rno - first_room].rtype;
    return !typewanted || rtype == typewanted || (typewanted == shop_base && rtype >= shop_base);
}

// Puts rno in front of the list unless it is there or the list is full.
void prepend_room(char *buf, int rno)
{
    const size_t len = std::strlen(buf);
    if (std::strchr(buf, rno) || len >= max_rooms_listed)
        return;
    // Moving len + 1 bytes carries the terminator along; with at most four numbers it still fits
    // the five bytes of in_rooms.
    std::memmove(buf + 1, buf, len + 1);
    buf[0] = char(rno);
}

// The characters of a that are not in b.
void list_difference(char *out, const char *a, const char *b)
{
    for (; *a; a++)
        if (!std::strchr(b, *a))
            *out++ = *a;
    *out = 0;
}

}  // namespace

// The result points to a static buffer that the next call overwrites, so a caller that needs it
// longer must copy it. A position off the map gives an empty string.
char *in_rooms(struct level *lev, xchar x, xchar y, int typewanted)
{
    static char buf[max_rooms_listed + 1];
    buf[0] = 0;
    if (!isok_position(x, y))
        return buf;
    const int rno = lev->locations[x][y].roomno;
    if (rno != shared_corner && rno != shared_block) {
        if (room_matches(lev, rno, typewanted))
            prepend_room(buf, rno);
        return buf;
    }
    // A shared square names no room itself, so its neighbours do: the diagonal ones for
    // shared_corner, the whole surrounding block for shared_block. Neighbours that are shared too
    // fail room_matches.
    for (int nx = x - 1; nx <= x + 1; nx++)
        for (int ny = y - 1; ny <= y + 1; ny++) {
            const bool diagonal = nx != x && ny != y;
            if (!isok_position(nx, ny) || (rno == shared_corner && !diagonal))
                continue;
            const int here = lev->locations[nx][ny].roomno;
            if (room_matches(lev, here, typewanted))
                prepend_room(buf, here);
        }
    return buf;
}

void check_special_room(bool newlev)
{
    // The old strings must be saved before they are overwritten, since the differences below are
    // taken against them.
    std::memcpy(u.urooms0, u.urooms, sizeof u.urooms);
    std::memcpy(u.ushops0, u.ushops, sizeof u.ushops);
    // With newlev all shops held so far count as left and the current strings are emptied. The
    // next ordinary call then finds an empty previous list and reports each room on the new square
    // as entered.
    if (newlev) {
        std::memcpy(u.ushops_left, u.ushops, sizeof u.ushops);
        u.urooms[0] = u.ushops[0] = u.uentered[0] = u.ushops_entered[0] = 0;
        return;
    }
    std::strcpy(u.urooms, in_rooms(level, u.ux, u.uy, 0));
    list_difference(u.uentered, u.urooms, u.urooms0);
    char *shop = u.ushops;
    for (const char *r = u.urooms; *r; r++)
        if (room_matches(level, *r, shop_base))
            *shop++ = *r;
    *shop = 0;
    list_difference(u.ushops_entered, u.ushops, u.ushops0);
    list_difference(u.ushops_left, u.ushops0, u.ushops);
}

int xlosehp(int n, const char *killer, bool interrupt)
{
    // While mtimedone runs, the loss comes off the form's points and the death check below is not
    // reached.
    if (u.mtimedone > 0) {
        u.mh -= n;
        if (u.mhmax < u.mh)
            u.mhmax = u.mh;
        return u.mh;
    }
    u.uhp -= n;
    // A negative n heals and may lift the maximum; the interruption is considered only when the
    // maximum did not rise.
    if (u.uhp > u.uhpmax)
        u.uhpmax = u.uhp;
    else if (interrupt)
        action_interrupted();
    if (u.uhp < 1) {
        pline(msgc_fatal_predone, "You die...");
        done(0, killer);
    }
    return u.uhp;
}

int losehp(int n, const char *killer) { return xlosehp(n, killer, true); }

void movobj(obj *o, xchar x, xchar y)
{
    // The old square is read first because place_object gives the object a new one, and both
    // squares need redrawing.
    const xchar ox = o->ox, oy = o->oy;
    remove_object(o);
    newsym(ox, oy);
    place_object(o, level, x, y);
    newsym(x, y);
}

void spoteffects(bool pick)
{
    win_list_items(nullptr, false);
    check_special_room(false);
    (void)pick;
    if (trap *t = t_at(level, u.ux, u.uy))
        dotrap(t, 0);
    // The position is read again here, after dotrap has run. A monster sharing the square is woken
    // and revealed before mnexto moves it aside.
    monst *mon = level->monsters[u.ux][u.uy];
    if (mon && !mon->mburied && !u.uswallow) {
        mon->msleeping = 0;
        mon->mundetected = 0;
        mnexto(mon);
    }
}
