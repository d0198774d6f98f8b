// Temple priests: which temple a priest tends, making the priest of a new temple, its title,
// its anger when the altar is harmed, and its bookkeeping across levels and bones.

#include "priest.h"

#include <string>

#include "gamestate.h"
#include "god_names.h"
#include "level.h"
#include "makemon.h"
#include "messages.h"
#include "minion.h"
#include "mkobj.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mon_react.h"
#include "move.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "steal_inv.h"
#include "teleport.h"
#include "teleport_pos.h"
#include "terrain.h"
#include "worn.h"

namespace {

// Ties temple priests to their altars through the priest extension, which records the temple's
// room number, the altar's square and level, and the alignment served. priestini fills that
// record, and the queries compare it with the map as it is now, so a priest can lose its shrine or
// be outside its temple. angry_priest turns a priest whose altar no longer matches into a minion,
// and mk_roamer makes servants without a temple. Room numbers start at 3, so the third room is
// number 5, and 0 means no temple.
constexpr int first_room_number = 3;

bool is_priest_species(const permonst *ptr)
{
    return ptr == &mons[PM_ALIGNED_PRIEST] || ptr == &mons[PM_HIGH_PRIEST];
}

// A monster standing there is sent elsewhere to make room for a newcomer.
void clear_square(struct level *lev, int x, int y)
{
    if (monst *there = lev->monsters[x][y]; there && !there->mburied)
        rloc(there, false, lev);
}

// The first square beside the altar, or the altar itself, where the priest can stand.
bool priest_square(struct level *lev, int sx, int sy, coord *where)
{
    // The four orthogonal neighbours are tried before the altar's own square, so the priest stands
    // on the altar only when they all fail. Without a fit, where stays unset and must not be read.
    const coord tries[] = {{schar(sx + 1), schar(sy)}, {schar(sx - 1), schar(sy)},
                           {schar(sx), schar(sy + 1)}, {schar(sx), schar(sy - 1)},
                           {schar(sx), schar(sy)}};
    for (const coord c : tries)
        if (isok_position(c.x, c.y) && goodpos(lev, c.x, c.y, nullptr, 0)) {
            *where = c;
            return true;
        }
    return false;
}

// A priest's spellbooks, and a cloak blessed or cursed by its god's view of the hero.
void equip_priest(struct level *lev, monst *priest)
{
    const enum rng stream = rng_for_level(&lev->z);
    // Two to four books, drawn from the random stream of the level.
    const int books = rn2(3) + 2;
    for (int i = 0; i < books; i++)
        mpickobj(priest, mkobj(lev, OCLASS_SPELLBOOK, false, stream));
    if (mklev_rn2(2, lev) != 1)
        return;
    if (obj *cloak = which_armor(priest, os_armc)) {
        // p_coaligned reads the alignment in the extension, so priestini must have filled that in
        // before calling this.
        if (p_coaligned(priest))
            uncurse(cloak);
        else
            curse(cloak);
    }
}

const char *god_of(aligntyp alignment, bool hallu)
{
    return hallu ? halu_gname(alignment) : align_gname(alignment);
}

// The alignment a monster's title names: the one its extension serves, else its species'.
aligntyp title_alignment(const monst *mon)
{
    // The const_cast only meets the signature of served_alignment; the monster is read, not
    // changed.
    if (const aligntyp *served = served_alignment(const_cast<monst *>(mon)))
        return *served;
    const int a = mon->data->maligntyp;
    return a == A_NONE ? A_NONE : a > 0 ? A_LAWFUL : a < 0 ? A_CHAOTIC : A_NEUTRAL;
}

}  // namespace

// Accepts null. The altar is looked up on the priest's own level and must still have the priest's
// alignment, so a converted or destroyed altar gives 0. The result is the altar's shrine and
// sanctum bits, which callers may test separately.
unsigned has_shrine(const monst *priest)
{
    const epri *e = priest ? priest_ext(priest) : nullptr;
    if (!e || !priest->ispriest || !isok_position(e->shrpos.x, e->shrpos.y))
        return 0;
    const rm &altar = priest->dlevel->locations[e->shrpos.x][e->shrpos.y];
    if (altar.typ != ALTAR || altar_alignment(altar.flags) != e->shralign)
        return 0;
    return altar.flags & (altar_shrine_bit | altar_sanctum_bit);
}

bool histemple_at(const monst *priest, xchar x, xchar y)
{
    const epri *e = priest_ext(priest);
    // A zero shroom has to be refused here, or it would equal the terminating 0 of an empty room
    // list.
    if (!e || !e->shroom || !isok_position(x, y))
        return false;
    // The level is compared too, because the same room number can occur on another level.
    return e->shroom == *in_rooms(level, x, y, RTYPE_TEMPLE) && on_level(&e->shrlevel, &u.uz);
}

bool inhistemple(const monst *priest)
{
    return priest && priest->ispriest && histemple_at(priest, priest->mx, priest->my) &&
           has_shrine(priest);
}

// Walks a zero-terminated string of room numbers and returns the first temple's number, not its
// index. Numbers below 3 give a negative index and are skipped. The 0 for no temple can go
// straight to findpriest, which answers it with null.
char temple_occupied(const char *rooms)
{
    for (; *rooms; rooms++) {
        const int index = *rooms - first_room_number;
        if (index >= 0 && index < level->nroom && level->rooms[index].rtype == RTYPE_TEMPLE)
            return *rooms;
    }
    return 0;
}

monst *findpriest(char roomno)
{
    if (!roomno)
        return nullptr;
    for (monst *mon = level->monlist; mon; mon = mon->nmon) {
        if (mon->deadmonster || !mon->ispriest)
            continue;
        const epri *e = priest_ext(mon);
        // A priest who has stepped out of the temple is not found, even though it still belongs to
        // it.
        if (e && e->shroom == roomno && histemple_at(mon, mon->mx, mon->my))
            return mon;
    }
    return nullptr;
}

bool p_coaligned(const monst *priest)
{
    const epri *e = priest_ext(priest);
    return e && e->shralign == u.ualign.type;
}

void priestini(struct level *lev, mkroom *sroom, int sx, int sy, bool sanctum)
{
    coord at;
    if (!priest_square(lev, sx, sy, &at)) {
        impossible("Unable to find location for priest in shrine");
        return;
    }
    // Whoever stands on the chosen square has to move before makemon puts the priest there.
    clear_square(lev, at.x, at.y);
    const int species = sanctum ? PM_HIGH_PRIEST : PM_ALIGNED_PRIEST;
    monst *priest = makemon(&mons[species], lev, at.x, at.y, MKMON_RNG_ALL_LEVEL);
    epri *e = priest ? EPRI(priest) : nullptr;
    if (!e)
        return;
    // The pointer difference is the room's index, so sroom must point into lev->rooms; index 2 is
    // stored as 5.
    e->shroom = schar(sroom - lev->rooms + first_room_number);
    e->shralign = altar_alignment(lev->locations[sx][sy].flags);
    e->shrpos = {schar(sx), schar(sy)};
    e->shrlevel = lev->z;
    priest->mtrapseen = ~0u;
    priest->ispriest = 1;
    priest->mpeaceful = 1;
    priest->msleeping = 0;
    // Comes after mpeaceful is set, so that it works from the priest's final attitude.
    set_malign(priest);
    if (sanctum && e->shralign == A_NONE && on_level(&lev->z, &gamestate.topology.d_sanctum_level))
        mongets(priest, AMULET_OF_ZADUZI, rng_for_level(&lev->z));
    // Has to follow the filling of the extension, since the cloak's curse depends on shralign.
    equip_priest(lev, priest);
}

// Builds the title from left to right, so the order of the steps is the order of the words, as in
// "the invisible high priestess of" and the god's name. override_hallu gives the true title to a
// hallucinating hero.
const char *priestname(const monst *priest, bool override_hallu)
{
    const bool hallu = hero_has(HALLUC) && !override_hallu;
    const permonst *ptr = priest->data;
    std::string species = ptr->mname;
    std::string title = "the ";
    if (hallu) {
        const int idx = rndmonidx();
        species = monnam_for_index(idx);
        // A personal name takes no article, so the leading "the " is dropped.
        if (monnam_is_pname(idx))
            title.clear();
    }
    if (priest->minvis)
        title += "invisible ";
    if (!priest->ispriest && ptr != &mons[PM_ALIGNED_PRIEST] && ptr != &mons[PM_ANGEL]) {
        title += species + " of " + god_of(title_alignment(priest), hallu);
        return msgprintf("%s", title.c_str());
    }
    if (priest->mtame && ptr == &mons[PM_ANGEL])
        title += "guardian ";
    // Priest species leave their name out because the word for priest is added further down.
    if (!is_priest_species(ptr))
        title += species + " ";
    if (ptr == &mons[PM_ANGEL]) {
        title += std::string("of ") + god_of(title_alignment(priest), hallu);
        return msgprintf("%s", title.c_str());
    }
    const epri *e = priest_ext(priest);
    // Marks a priest that has lost ispriest but still has a nonzero shroom. mk_roamer sets shroom
    // to 1 for this, which no real room uses, while angry_priest clears it and so avoids the word.
    if (!priest->ispriest && e && e->shroom)
        title += "renegade ";
    if (ptr == &mons[PM_HIGH_PRIEST])
        title += "high ";
    if (hallu) {
        static constexpr const char *words[] = {"priestess ", "poohbah ", "priest ", "prior "};
        // Draws from the display stream, so that showing a name does not shift the game's other
        // random results.
        title += words[rn2_on_rng(4, rng_display)];
    } else {
        title += priest->female ? "priestess " : "priest ";
    }
    title += std::string("of ") + god_of(title_alignment(priest), hallu);
    return msgprintf("%s", title.c_str());
}

void angry_priest()
{
    monst *priest = findpriest(temple_occupied(u.urooms));
    if (!priest)
        return;
    // The priest wakes whatever became of the altar; only a missing or converted altar costs it
    // the priesthood below.
    wakeup(priest, false);
    epri &e = *EPRI(priest);
    const rm &altar = level->locations[e.shrpos.x][e.shrpos.y];
    if (altar.typ != ALTAR || altar_alignment(altar.flags) != e.shralign) {
        priest->ispriest = 0;
        priest->isminion = 1;
        // With shroom 0 histemple_at no longer accepts the monster in any room.
        e.shroom = 0;
    }
}

void clearpriests()
{
    for (monst *mon = level->monlist, *next; mon; mon = next) {
        // The successor is fetched first because mongone may take mon out of the list.
        next = mon->nmon;
        const epri *e = priest_ext(mon);
        if (!mon->deadmonster && mon->ispriest && e && !on_level(&e->shrlevel, &u.uz))
            mongone(mon);
    }
}

void restpriest(monst *priest, bool ghostly)
{
    epri *e = EPRI(priest);
    // Adopts the current level as the temple's level, without which clearpriests would remove a
    // priest that came from a bones level. It therefore has to run before clearpriests.
    if (e && ghostly && u.uz.dlevel)
        e->shrlevel = u.uz;
}

monst *mk_roamer(const permonst *ptr, aligntyp alignment, struct level *lev, xchar x, xchar y,
                 bool peaceful, int mmflags)
{
    if (ptr != &mons[PM_ALIGNED_PRIEST] && ptr != &mons[PM_ANGEL])
        return nullptr;
    // Only a position on the map can be cleared; other coordinates go to makemon unchanged.
    if (isok_position(x, y))
        clear_square(lev, x, y);
    monst *roamer = makemon(ptr, lev, x, y, mmflags);
    if (!roamer)
        return nullptr;
    if (aligntyp *served = served_alignment(roamer))
        *served = alignment;
    // A renegade is a priest of the hero's own god who will not keep the peace.
    if (epri *e = EPRI(roamer); e && ptr == &mons[PM_ALIGNED_PRIEST] &&
                                alignment == u.ualign.type && !peaceful)
        e->shroom = 1;
    roamer->isminion = 1;
    roamer->mtrapseen = ~0u;
    // Follows the storing of the alignment and the minion mark, so the monster is complete when
    // its attitude is set.
    msethostility(roamer, !peaceful, true);
    roamer->msleeping = 0;
    return roamer;
}

void reset_hostility(monst *roamer)
{
    if (!roamer->isminion ||
        (roamer->data != &mons[PM_ALIGNED_PRIEST] && roamer->data != &mons[PM_ANGEL]))
        return;
    const aligntyp *served = served_alignment(roamer);
    // Works in one direction only: a servant of another god turns hostile, but one of the hero's
    // god is not made peaceful.
    if (served && *served != u.ualign.type)
        msethostility(roamer, true, true);
}
