// Nasty monsters called up around the hero: by a spellcaster's summoning spell, or by the
// dead Wizard's harassment.

#include "nasty.h"

#include "gamestate.h"
#include "level.h"
#include "makemon.h"
#include "mathutil.h"
#include "messages.h"
#include "minion.h"
#include "mon_react.h"
#include "mondata.h"
#include "monmove_internal.h"
#include "rng.h"
#include "teleport_pos.h"

#include <iterator>

namespace {

// clang-format off
constexpr int nasties[] = {
    PM_COCKATRICE,     PM_ETTIN,          PM_STALKER,        PM_MINOTAUR,       PM_RED_DRAGON,
    PM_BLACK_DRAGON,   PM_GREEN_DRAGON,   PM_OWLBEAR,        PM_PURPLE_WORM,    PM_ROCK_TROLL,
    PM_XAN,            PM_GREMLIN,        PM_UMBER_HULK,     PM_VAMPIRE_LORD,   PM_XORN,
    PM_ELF_LORD,       PM_ELVENKING,      PM_YELLOW_DRAGON,  PM_LEOCROTTA,      PM_BALUCHITHERIUM,
    PM_FIRE_GIANT,     PM_COUATL,         PM_CAPTAIN,        PM_WINGED_GARGOYLE, PM_MASTER_MIND_FLAYER,
    PM_FIRE_ELEMENTAL, PM_JABBERWOCK,     PM_ARCH_LICH,      PM_OGRE_KING,      PM_OLOG_HAI,
    PM_IRON_GOLEM,     PM_OCHRE_JELLY,    PM_GREEN_SLIME,    PM_DISENCHANTER,   PM_ISLAND_NYMPH,
};
// clang-format on
static_assert(std::size(nasties) == 35);

constexpr const char *nastymessage[] = {
    "The infidel must be destroyed!",
    "Kill the invader and bring back my property!",
    "Havoc!",
    "Surround the enemy!",
    "Send that foul tresspasser packing right back up to the surface!",
    "For the weary there can be no respite until the adversary is vanquished!",
};
// Ties the count to the list, whose size also sets the range of the draw in announce.
static_assert(std::size(nastymessage) == 6);

constexpr int species_draws = 20;

// Where the caster believes the hero stands, when it knows and has not swallowed the hero.
bool caster_has_target(const monst *caster)
{
    return caster && isok_position(caster->mux, caster->muy) && !engulfs_hero(caster);
}

// A nasty species that suits the caster: a spellcaster calls only weaker spellcasters, and
// nothing of the opposite alignment. After every draw failed the last one is used.
int suitable_nasty(const monst *caster, int alignment)
{
    int mndx = NON_PM;
    for (int draw = 0; draw < species_draws; draw++) {
        mndx = pick_nasty();
        const permonst *ptr = &mons[mndx];
        // Without a caster there is no rank to compare, so spellcasters of any difficulty pass.
        const bool rank_ok = !caster || !attacktype(ptr, AtCast) ||
                             ptr->difficulty < caster->data->difficulty;
        // Only a strictly opposite sign is refused. With alignment -1 a species above 0 is out;
        // with a neutral caster nothing is, as -sgn(0) is 0 and no species with a nonzero sign
        // matches it.
        const bool side_ok = ptr->maligntyp == 0 || sgn(ptr->maligntyp) != -sgn(alignment);
        if (rank_ok && side_ok && !(mvitals[mndx].mvflags & MV_GENOCIDED))
            break;
    }
    return mndx;
}

void announce(const monst *caster, int noticed)
{
    if (noticed >= 2) {
        // The taunts are for the harassment that follows the Wizard's death, so they need both no
        // caster and at least one death counted.
        if (!caster && mvitals[PM_WIZARD_OF_ZADUZI].died)
            verbalize(msgc_npcvoice, "%s", nastymessage[rn2(int(std::size(nastymessage)))]);
        else
            pline(msgc_youdiscover, "Monsters suddenly arrive from nowhere!");
    } else if (noticed == 1) {
        pline(msgc_youdiscover, "A monster suddenly appears from nowhere!");
    } else {
        return;
    }
    // Reached only when something was announced; the pause lets the player read it.
    windowprocs.win_pause(P_MESSAGE);
}

}  // namespace

int pick_nasty() { return nasties[rn2(int(std::size(nasties)))]; }

// Returns how many newcomers the hero noticed, not how many were made. With a null caster the
// hero's own position is the centre and the calling side counts as alignment -1.
int nasty(monst *caster)
{
    const bool targeted = caster_has_target(caster);
    coord centre{u.ux, u.uy};
    // A caster aims at the spot where it believes the hero is, which may be wrong; without such a
    // belief, or with the hero swallowed, its own square is the centre.
    if (targeted)
        centre = {caster->mux, caster->muy};
    else if (caster)
        centre = {caster->mx, caster->my};
    // One time in ten in hell msummon takes over, and the call ends with 1 and no announcement.
    // The roll comes first, so a random number is drawn outside hell too.
    if (rn2(10) == 0 && In_hell(&u.uz)) {
        msummon(nullptr, &u.uz);
        return 1;
    }
    // A level 10 caster calls 4 to 6 monsters, as rn2(3) adds 0 to 2. Without a caster the range
    // widens with the Wizard's deaths: after one it is 4 to 9.
    const int count = caster ? 4 + rn2(caster->m_lev / 5 + 1)
                             : 4 + rn2(5 + mvitals[PM_WIZARD_OF_ZADUZI].died);
    const int alignment = caster ? caster->data->maligntyp : -1;
    int noticed = 0;
    for (int i = 0; i < count; i++) {
        const int mndx = suitable_nasty(caster, alignment);
        coord at = centre;
        // Each newcomer gets its own place near the believed spot, fitted to its species; when
        // there is none, this one is given up and the loop goes on.
        if (targeted && !enexto(&at, level, centre.x, centre.y, &mons[mndx]))
            continue;
        monst *mon = makemon(&mons[mndx], level, at.x, at.y, 0);
        // suitable_nasty may end on a genocided species after its last draw, which makemon can
        // refuse, so a random species is tried in its place.
        if (!mon)
            mon = makemon(nullptr, level, at.x, at.y, 0);
        if (!mon)
            continue;
        // Woken and made hostile whatever makemon decided, so that the newcomer attacks at once.
        mon->msleeping = 0;
        msethostility(mon, true, true);
        noticed += hero_spots(mon);
    }
    announce(caster, noticed);
    return noticed;
}
