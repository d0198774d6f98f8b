// Arrival on a square: the effects of the hero's new square, the rooms the hero stands in,
// and the hero's hit-point loss.

#include "move.h"

#include "body_part.h"
#include "checkpoint.h"
#include "display.h"
#include "dungeon.h"
#include "end.h"
#include "flag.h"
#include "gamestate.h"
#include "hack_arrive_rooms.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkroom.h"
#include "mon_names.h"
#include "monmove_internal.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "polyself.h"
#include "prop.h"
#include "revive.h"
#include "role.h"
#include "shk.h"
#include "teleport.h"
#include "teleport_pos.h"
#include "terrain.h"
#include "terrain_query.h"
#include "trap.h"
#include "turnloop.h"
#include "you.h"

#include <cstdio>
#include <iterator>
#include <cstring>

namespace {

constexpr int max_rooms_listed = 4;
// Squares carry a room number, not an index: 1 and 2 mark shared squares and real rooms start at
// 3, so number 5 means rooms[2].
constexpr int shared_corner = 1, shared_block = 2, first_room = 3;
constexpr int shop_base = 16;

// A typewanted of 0 accepts any real room, and shop_base accepts every type from that value up.
// Numbers below first_room or past the room table never match, which keeps the index in range.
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
    // The list is a C string of room numbers. That works because room_matches lets through only
    // numbers from 3 up, so none can be mistaken for the terminator.
    const size_t len = std::strlen(buf);
    if (std::strchr(buf, rno) || len >= max_rooms_listed)
        return;
    // Moving len + 1 bytes carries the terminator along. With at most three entries before the
    // insertion, the result fits the five-byte buffer of in_rooms.
    std::memmove(buf + 1, buf, len + 1);
    buf[0] = char(rno);
}

// The characters of a that are not in b.
void list_difference(char *out, const char *a, const char *b)
{
    // Lists {3, 5} and {5} give {3}. The output needs room for all of a plus the terminator, and
    // must not overlap b, which is read throughout.
    for (; *a; a++)
        if (!std::strchr(b, *a))
            *out++ = *a;
    *out = 0;
}

constexpr int wail_interval = 50;

// How many of the powers a dying hero is warned about losing the hero has.
int powers_to_lose()
{
    constexpr youprop powers[] = {TELEPORT,   SEE_INVIS,  POISON_RES, COLD_RES,
                                  SHOCK_RES,  FIRE_RES,   SLEEP_RES,  DISINT_RES,
                                  TELEPORT_CONTROL, FAST, INVIS};
    static_assert(std::size(powers) == 11);
    int count = 0;
    for (youprop p : powers)
        count += u_have_property(p, any_reason, false) != 0;
    return count;
}

}  // namespace

// Returns a static buffer that the next call overwrites, so a caller that keeps the list must copy
// it, as check_special_room does. A position off the map gives an empty list.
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
    // A shared square belongs to whichever rooms touch it. A shared corner looks at its four
    // diagonal neighbours only, a shared block at all of them. The square's own number, 1 or 2, is
    // rejected by room_matches.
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

bool in_town(int x, int y)
{
    const s_level *special = Is_special(&level->z);
    if (!special || !special->flags.town)
        return false;
    // In a town whose rooms have subrooms, only the inside of such a room counts as town. If no
    // room has subrooms, the whole level does.
    bool has_subrooms = false;
    for (int i = 0; i < level->nroom; i++) {
        const mkroom &room = level->rooms[i];
        if (room.nsubrooms <= 0)
            continue;
        has_subrooms = true;
        if (inside_room(&room, xchar(x), xchar(y)))
            return true;
    }
    return !has_subrooms;
}

// Compares the rooms the hero stood in before with those of the present square, and reports shops
// and rooms left or entered. It must run once per arrival, because each call turns the current
// lists into the previous ones.
void check_special_room(bool newlev)
{
    std::memcpy(u.urooms0, u.urooms, sizeof u.urooms);
    std::memcpy(u.ushops0, u.ushops, sizeof u.ushops);
    if (newlev) {
        // When the level is being left, every current shop counts as left. The current lists are
        // emptied, so the next ordinary call treats the rooms found there as newly entered.
        std::memcpy(u.ushops_left, u.ushops, sizeof u.ushops);
        u.urooms[0] = u.ushops[0] = u.uentered[0] = u.ushops_entered[0] = 0;
        if (*u.ushops0)
            u_left_shop(u.ushops_left, true);
        u_left_deserted_shops(u.ushops);
        return;
    }
    std::strcpy(u.urooms, in_rooms(level, u.ux, u.uy, 0));
    list_difference(u.uentered, u.urooms, u.urooms0);
    // The shop list is the part of urooms that matches shop_base, in the same order.
    char *shop = u.ushops;
    for (const char *r = u.urooms; *r; r++)
        if (room_matches(level, *r, shop_base))
            *shop++ = *r;
    *shop = 0;
    list_difference(u.ushops_entered, u.ushops, u.ushops0);
    list_difference(u.ushops_left, u.ushops0, u.ushops);
    u_left_deserted_shops(u.ushops);
    // Called whenever the hero was in a shop before this step, even if ushops_left is empty
    // because the hero is still inside it.
    if (*u.ushops0)
        u_left_shop(u.ushops_left, false);
    if (*u.ushops_entered)
        u_entered_shop(u.ushops_entered);
    for (const char *r = u.uentered; *r; r++)
        enter_special_room(*r - first_room);
}

// Takes n from the polymorphed form's points while mtimedone runs, otherwise from the hero's own.
// A negative n heals and may raise the maximum. The result is read after rehumanize or done, so it
// includes what they changed.
int xlosehp(int n, const char *killer, bool interrupt)
{
    if (u.mtimedone > 0) {
        u.mh -= n;
        if (u.mhmax < u.mh)
            u.mhmax = u.mh;
        if (u.mh < 1)
            rehumanize(0, killer);
        else if (n > 0 && u.mh * 10 < u.mhmax && u_have_property(UNCHANGING, any_reason, false))
            maybe_wail();
        return u.mh;
    }
    u.uhp -= n;
    if (u.uhp > u.uhpmax)
        u.uhpmax = u.uhp;
    else if (interrupt)
        action_interrupted();
    if (u.uhp < 1) {
        pline(msgc_fatal_predone, "You die...");
        done(0, killer);
    } else if (n > 0 && u.uhp * 10 < u.uhpmax) {
        maybe_wail();
    }
    return u.uhp;
}

void maybe_wail()
{
    // The sum is taken in 64 bits so that it cannot overflow. After a warning on move 100 the next
    // can come on move 151 at the earliest.
    if (int64_t(moves) <= int64_t(u.wailmsg) + wail_interval)
        return;
    u.wailmsg = int32_t(moves);
    const int role = urole.malenum;
    // These roles and elves are warned without needing to hear; everyone else must be able to. An
    // elven Wizard is addressed by role, not as "Elf".
    if (role == PM_WIZARD || role == PM_VALKYRIE || urace.malenum == PM_ELF) {
        const char *who = role == PM_WIZARD || role == PM_VALKYRIE ? urole.name.m : "Elf";
        if (u.uhp == 1)
            pline(msgc_fatal, "%s is about to die.", who);
        else if (powers_to_lose() > 3)
            pline(msgc_fatal, "%s, all your powers will be lost...", who);
        else
            pline(msgc_fatal, "%s, your life force is running out.", who);
    } else if (canhear()) {
        pline(msgc_fatal, "You %shear %s", u.uinwater ? "barely " : "",
              u.uhp == 1 ? "the wailing of the Banshee..." : "the howling of the CwnAnnwn...");
    }
}

int losehp(int n, const char *killer) { return xlosehp(n, killer, true); }

void movobj(obj *o, xchar x, xchar y)
{
    // The old position is saved first because placing the object changes it, and the square left
    // behind must be redrawn too.
    const xchar ox = o->ox, oy = o->oy;
    remove_object(o);
    newsym(ox, oy);
    place_object(o, level, x, y);
    newsym(x, y);
}

bool invocation_pos(const d_level *dlev, xchar x, xchar y)
{
    return Invocation_lev(dlev) && x == gamestate.inv_pos.x && y == gamestate.inv_pos.y;
}

void invocation_message()
{
    if (!invocation_pos(&u.uz, u.ux, u.uy) || On_stairs(u.ux, u.uy))
        return;
    // Ends a run, a travel or an exploration here, so the hero does not pass over the spot.
    if (flags.occupation == occ_move || flags.occupation == occ_travel ||
        flags.occupation == occ_autoexplore)
        action_completed();
    const bool hallucinating = u_have_property(HALLUC, any_reason, false);
    char where[128];
    if (u.usteed)
        std::snprintf(where, sizeof where, "beneath %s", y_monnam(u.usteed));
    else if (u_have_property(LEVITATION, any_reason, false) ||
             u_have_property(FLYING, any_reason, false))
        std::snprintf(where, sizeof where, "beneath you");
    else
        std::snprintf(where, sizeof where, "under your %s", makeplural(body_part(PART_FOOT)));
    pline(msgc_discoverportal, "You feel a %s vibration %s.",
          hallucinating ? "normal" : "strange", where);
    // The extra hint needs a lit candelabrum with an spe of 7. Blindness is tested before
    // hallucination, since a blind hero can only feel it.
    const obj *candelabrum = carrying(CANDELABRUM_OF_INVOCATION);
    if (candelabrum && candelabrum->spe == 7 && candelabrum->lamplit)
        pline(msgc_hint, "%s %s!", The(xname(candelabrum)),
              u_have_property(BLINDED, any_reason, false) ? "throbs palpably"
              : hallucinating                             ? "glows with a normal light"
                                                          : "glows with a strange light");
}

namespace {

bool nasty_corpse(const obj *o)
{
    // A negative corpsenm is rejected before it is used as an index into mons.
    if (o->otyp != CORPSE || o->corpsenm < 0)
        return false;
    const permonst *pm = &mons[o->corpsenm];
    return is_rider(pm) || pm == &mons[PM_WIZARD_OF_ZADUZI];
}

// Moves an unburied creature off (x, y) to the nearest square it may stand on.
void move_aside(monst *mon, int x, int y)
{
    coord cc;
    // If no suitable square is found, the creature stays where it is.
    if (enexto(&cc, level, xchar(x), xchar(y), mon->data))
        rloc_to(mon, cc.x, cc.y, level);
}

}  // namespace

bool revive_nasty(int x, int y, const char *msg)
{
    bool revived = false;
    obj *next;
    for (obj *o = level->objects[x][y]; o; o = next) {
        // The link is read before the revival, which may use up the corpse.
        next = o->nexthere;
        if (!nasty_corpse(o))
            continue;
        // Clears the square for the one about to rise. With several such corpses in the pile, this
        // also moves the one that rose just before.
        if (monst *there = level->monsters[x][y]; there && !there->mburied)
            move_aside(there, x, y);
        if (msg)
            pline_once(msgc_levelwarning, "%s", msg);
        revived = revive_corpse(o);
    }
    // The risen creature may not be able to stand on this terrain, so it is moved to a square that
    // suits it.
    monst *risen = level->monsters[x][y];
    if (revived && risen && !risen->mburied && !goodpos(level, x, y, risen, 0))
        move_aside(risen, x, y);
    return revived;
}
