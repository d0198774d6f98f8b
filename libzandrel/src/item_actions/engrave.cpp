// Each level's engravings: making, finding, reading, wearing away, moving and deleting them,
// graves, and the level's save record of them.

#include "engrave.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "dungeon.h"
#include "flag.h"
#include "gamestate.h"
#include "level.h"
#include "memfile.h"
#include "messages.h"
#include "prop.h"
#include "save.h"
#include "strutil.h"
#include "teleport_pos.h"
#include "terrain.h"
#include "terrain_change.h"
#include "terrain_query.h"
#include "trap.h"
#include "turnloop.h"
#include "you.h"

namespace {

// A saved engraving's buffer is at most this long; the longest text a player can type is far
// shorter, so anything bigger is a damaged record.
constexpr uint32_t longest_saved_buffer = 65536;

constexpr int rloc_tries = 200;

// The header and the text share one zeroed block, so a single free() releases both. lth must count
// the closing NUL.
engr *new_engraving(uint32_t lth)
{
    void *mem = std::calloc(1, sizeof(engr) + lth);
    if (!mem)
        throw std::bad_alloc();
    auto *ep = static_cast<engr *>(mem);
    ep->engr_lth = lth;
    ep->engr_txt = reinterpret_cast<char *>(ep + 1);
    return ep;
}

// The true start of the text buffer. engr_txt may point further in once leading blanks are
// skipped, but engr_lth still measures from here.
char *buffer_of(engr *ep) { return reinterpret_cast<char *>(ep + 1); }

// Moves only the pointer, leaving the buffer and its length alone. A text of nothing but blanks
// ends up empty.
void skip_leading_blanks(engr *ep)
{
    while (*ep->engr_txt == ' ')
        ep->engr_txt++;
}

// The first line read_engr_at says for the kind, or null when the hero cannot tell.
const char *engraving_notice(const engr *ep, int x, int y)
{
    const bool blind = hero_blind();
    // Cut or burned text can be felt by a blind hero who reaches the floor; the other kinds need
    // sight.
    const bool felt = !blind || can_reach_floor();
    const bool ice = is_ice(level, x, y);
    switch (ep->engr_type) {
    case engr_dust:
        return blind ? nullptr
                     : msgprintf("Something is written here in the %s.", ice ? "frost" : "dust");
    case engr_engrave:
    case engr_headstone:
        return felt ? msgprintf("Something is engraved here on the %s.", surface(x, y)) : nullptr;
    case engr_burn:
        return felt ? msgprintf("Some text has been %s into the %s here.",
                                ice ? "melted" : "burned", surface(x, y))
                    : nullptr;
    case engr_mark:
        return blind ? nullptr : msgprintf("There's some graffiti on the %s here.", surface(x, y));
    case engr_blood:
        return blind ? nullptr : "You see a message scrawled in blood here.";
    case engr_lights:
        return blind ? nullptr : "Colored lights spell out a message.";
    default:
        impossible("Something is written in a very strange way.");
        // Empty, not null: read_engr_at() then skips the notice but still reads out the text.
        return "";
    }
}

// How many characters a wipe of strength cnt takes off the engraving (0: none).
int characters_worn(const engr *ep, int cnt, struct level *lev)
{
    switch (ep->engr_type) {
    case engr_headstone:
    case engr_lights:
        return 0;
    case engr_burn:
        // A burned text is permanent except on ice, where it wears by the chance below.
        if (!is_ice(lev, ep->engr_x, ep->engr_y))
            return 0;
        break;
    case engr_dust:
    case engr_blood:
        return cnt > 0 ? cnt : 0;
    default:
        break;
    }
    // The chance of losing one character is 1 in 50 / (cnt + 1) + 1: a cnt of 4 gives 1 in 11, and
    // from 50 up it is certain.
    return rn2(50 / (cnt + 1) + 1) ? 0 : 1;
}

}  // namespace

engr *engr_at(struct level *lev, int x, int y)
{
    for (engr *ep = lev->lev_engr; ep; ep = ep->nxt_engr)
        if (ep->engr_x == x && ep->engr_y == y)
            return ep;
    return nullptr;
}

bool sengr_at(const char *s, xchar x, xchar y)
{
    const engr *ep = engr_at(level, x, y);
    // Headstones never count, nor does an engraving whose time is still ahead of the current move.
    // The text may stand anywhere inside the engraving.
    return ep && ep->engr_type != engr_headstone && ep->engr_time <= int32_t(moves) &&
           strstri(ep->engr_txt, s);
}

void make_engr_at(struct level *lev, int x, int y, const char *s, int32_t e_time, int e_type)
{
    // An empty text returns before the deletion below, so the square keeps its old engraving.
    if (!s || !*s)
        return;
    // This keeps one engraving to a square. It frees the old one before s is copied, so s must not
    // point into that engraving's text.
    del_engr_at(lev, x, y);
    const uint32_t lth = uint32_t(std::strlen(s)) + 1;
    engr *ep = new_engraving(lth);
    std::memcpy(ep->engr_txt, s, lth);
    skip_leading_blanks(ep);
    ep->nxt_engr = lev->lev_engr;
    lev->lev_engr = ep;
    ep->engr_x = xchar(x);
    ep->engr_y = xchar(y);
    ep->engr_time = e_time;
    // A type of 0 or less asks for a random kind from 1 to 5.
    ep->engr_type = xchar(e_type > 0 ? e_type : rn2_on_rng(5, rng_poly_engrave) + 1);
}

void del_engr(engr *ep, struct level *lev)
{
    // Walking the links instead of the nodes lets the head be unlinked like the rest. An engraving
    // not on this level is reported and not freed.
    for (engr **link = &lev->lev_engr; *link; link = &(*link)->nxt_engr)
        if (*link == ep) {
            *link = ep->nxt_engr;
            std::free(ep);
            return;
        }
    impossible("Error in del_engr?");
}

void del_engr_at(struct level *lev, int x, int y)
{
    if (engr *ep = engr_at(lev, x, y))
        del_engr(ep, lev);
}

void wipe_engr_at(struct level *lev, int x, int y, int cnt)
{
    engr *ep = engr_at(lev, x, y);
    if (!ep)
        return;
    const int worn = characters_worn(ep, cnt, lev);
    if (!worn)
        return;
    wipeout_text(ep->engr_txt, worn, 0);
    skip_leading_blanks(ep);
    // Wiping can leave nothing but blanks, and such an engraving is removed. ep is freed then, so
    // it must not be used afterwards.
    if (!*ep->engr_txt)
        del_engr(ep, lev);
}

void u_wipe_engr(int cnt)
{
    if (can_reach_floor())
        wipe_engr_at(level, u.ux, u.uy, cnt);
}

// Tries up to 200 random squares of the current level and leaves the engraving where it is if none
// will do. Only the coordinates change, not its place in the list.
void rloc_engr(engr *ep)
{
    for (int tries = 0; tries < rloc_tries; tries++) {
        const int x = rn2(map_cols), y = rn2(map_rows);
        if (!engr_at(level, x, y) && goodpos(level, x, y, nullptr, 0)) {
            ep->engr_x = xchar(x);
            ep->engr_y = xchar(y);
            return;
        }
    }
}

void read_engr_at(int x, int y)
{
    const engr *ep = engr_at(level, x, y);
    if (!ep || !*ep->engr_txt)
        return;
    // Travel passes silently over squares already stepped on, so old engravings do not stop it
    // again.
    if (flags.occupation == occ_travel && level->locations[x][y].mem_stepped)
        return;
    const char *notice = engraving_notice(ep, x, y);
    if (!notice)
        return;
    if (*notice)
        pline(msgc_info, "%s", notice);
    pline(msgc_info, "You %s: \"%s\".", hero_blind() ? "feel the words" : "read", ep->engr_txt);
    // Walking, travel and exploring stop only once a text was really shown; the returns above let
    // them go on.
    if (flags.occupation == occ_move || flags.occupation == occ_travel ||
        flags.occupation == occ_autoexplore)
        action_interrupted();
}

void make_grave(struct level *lev, int x, int y, const char *str)
{
    const rm &loc = lev->locations[x][y];
    // A trap or any terrain but corridor, room or grave makes this do nothing, without a word to
    // the caller.
    if ((loc.typ != CORR && loc.typ != ROOM && loc.typ != GRAVE) || t_at(lev, x, y))
        return;
    change_terrain(lev, x, y, GRAVE);
    const char *text = str ? str : random_epitaph(lev);
    // make_engr_at() ignores an empty text, so this separate deletion makes sure that a grave with
    // an empty str does not keep the square's old engraving.
    del_engr_at(lev, x, y);
    make_engr_at(lev, x, y, text, 0, engr_headstone);
}

// ---- The save record

void save_engravings(memfile *mf, struct level *lev)
{
    mfmagic_set(mf, mfmagic_engr);
    const int32_t ledger = ledger_no(&lev->z);
    for (engr *ep = lev->lev_engr; ep; ep = ep->nxt_engr) {
        // A length of 0 marks the end of the list, and a text worn to nothing is not worth a
        // record. engr_time is not written either.
        if (!ep->engr_lth || !*ep->engr_txt)
            continue;
        // The tag packs level, column and row into one number: ledger 3, x 10 and y 5 give 3 +
        // 2560 + 327680 = 330243.
        mtag(mf, ledger + 256 * ep->engr_x + 65536 * ep->engr_y, MTAG_ENGRAVING);
        mwrite32(mf, int32_t(ep->engr_lth));
        mwrite8(mf, ep->engr_x);
        mwrite8(mf, ep->engr_y);
        mwrite8(mf, ep->engr_type);
        // Written from the start of the buffer, because engr_lth bytes counted from engr_txt could
        // run past its end when blanks were skipped.
        mwrite(mf, buffer_of(ep), ep->engr_lth);
    }
    mwrite32(mf, 0);
}

void rest_engravings(memfile *mf, struct level *lev)
{
    mfmagic_check(mf, mfmagic_engr);
    engr *reversed = nullptr;
    // Each record read joins the level at once, so a damaged one frees what came before.
    while (const int32_t lth = mread32(mf)) {
        if (lth < 1 || uint32_t(lth) > longest_saved_buffer)
            damaged_record("engraving length", lth);
        engr *ep = new_engraving(uint32_t(lth));
        // Linked before its fields are read, so free_engravings() can find it if the record proves
        // damaged.
        ep->nxt_engr = lev->lev_engr;
        lev->lev_engr = ep;
        ep->engr_x = mread8(mf);
        ep->engr_y = mread8(mf);
        ep->engr_type = mread8(mf);
        mread(mf, buffer_of(ep), size_t(lth));
        if (!isok_position(ep->engr_x, ep->engr_y))
            damaged_record("engraving position", ep->engr_x * 256 + ep->engr_y);
        if (ep->engr_type < engr_dust || ep->engr_type > engr_lights)
            damaged_record("engraving kind", ep->engr_type);
        // The closing NUL must be confirmed before the blanks are skipped, since that loop and
        // later readers rely on it to stop.
        if (buffer_of(ep)[lth - 1] != '\0')
            damaged_record("engraving text", lth);
        skip_leading_blanks(ep);
        // The record holds no time, so a loaded engraving counts as made on the current move and
        // sengr_at() accepts it at once.
        ep->engr_time = int32_t(moves);
    }
    // The chain was built newest first; reversing it restores the saved order.
    while (engr *ep = lev->lev_engr) {
        lev->lev_engr = ep->nxt_engr;
        ep->nxt_engr = reversed;
        reversed = ep;
    }
    lev->lev_engr = reversed;
}

void free_engravings(struct level *lev)
{
    // Each head is unlinked before it is freed, so the level ends with an empty list and a second
    // call does nothing.
    while (engr *ep = lev->lev_engr) {
        lev->lev_engr = ep->nxt_engr;
        std::free(ep);
    }
}
