// The species of minions, demons, demon lords and princes; the minion a god sends and the band
// a summoner calls up around the hero.

#include "minion.h"

#include "gamestate.h"
#include "god_names.h"
#include "level.h"
#include "makemon.h"
#include "mathutil.h"
#include "messages.h"
#include "mon_names.h"
#include "mon_react.h"
#include "mondata.h"
#include "monst_types.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "role.h"

namespace {

// Picks species for divine and demonic helpers by random draws, then creates them around the hero.
// The draws by class or from a fixed run give up after 20 tries with NON_PM, and the search for a
// prince falls back to a lord and then to a plain demon. summon_minion makes one hostile servant
// of a god. msummon works out which alignment the summoner serves, has choose_summons settle
// species and number, and replaces a species that is gone. Both store the alignment through
// served_alignment, which points into the monster's own extension.
constexpr int species_tries = 20;
// Species choice by class ignores the Zuvizade-only and never-in-Zuvizade marks.
constexpr int any_region = G_HELL | G_NOHELL;
constexpr int summon_flags = MKMON_CREATE_EFFECT | MKMON_RNG_SPECIES_LEVEL;
constexpr int num_elementals = 4;

bool gone(int mndx) { return (mvitals[mndx].mvflags & (MV_EXTINCT | MV_GENOCIDED)) != 0; }

bool is_lord(const permonst *ptr) { return ptr->mflags2 & FlLord; }
bool is_prince(const permonst *ptr) { return ptr->mflags2 & FlPrince; }
bool is_demon(const permonst *ptr) { return ptr->mflags2 & FlDemon; }
bool is_plain_demon(const permonst *ptr)
{
    return is_demon(ptr) && !is_lord(ptr) && !is_prince(ptr);
}
bool is_unique(const permonst *ptr) { return ptr->geno & G_UNIQ; }

// A species' alignment as the choices compare it: A_NONE stays, anything else is its sign.
aligntyp alignment_sign(int maligntyp)
{
    // A_NONE is kept apart because sgn would turn it into an ordinary alignment; a species value
    // of -7 becomes -1.
    return maligntyp == A_NONE ? A_NONE : aligntyp(sgn(maligntyp));
}

bool alignment_fits(const permonst *ptr, aligntyp atyp)
{
    return atyp == A_NONE || sgn(ptr->maligntyp) == sgn(atyp);
}

// One of the fixed run of species first .. first + count - 1 that is not gone and fits atyp.
int unique_demon(int first, int count, aligntyp atyp)
{
    // The draws are random, so a suitable species can be missed and callers must cope with NON_PM.
    // If one of two species suits, all 20 tries miss it about once in a million.
    for (int i = 0; i < species_tries; i++) {
        const int pm = first + rn2(count);
        if (!gone(pm) && alignment_fits(&mons[pm], atyp))
            return pm;
    }
    return NON_PM;
}

// Adds 0 to 3, so the four elementals must stand in one unbroken run of the species table that
// starts at PM_AIR_ELEMENTAL.
int random_elemental() { return PM_AIR_ELEMENTAL + rn2(num_elementals); }

bool serves_through_priest_extension(int mndx)
{
    return mndx == PM_ANGEL || mndx == PM_ALIGNED_PRIEST;
}

// How many come: two on a first draw of 0 when the species allows a pair.
int band_size(int dtype, bool (*pair_allowed)(const permonst *))
{
    const bool pair = rn2(4) == 0;
    // NON_PM must be ruled out before dtype is used as an index into mons.
    return pair && dtype != NON_PM && pair_allowed(&mons[dtype]) ? 2 : 1;
}

bool plain_demon_pair(const permonst *ptr) { return is_plain_demon(ptr) && !is_unique(ptr); }
bool minion_pair(const permonst *ptr) { return !is_lord(ptr) && !is_unique(ptr); }

struct summons {
    int dtype = NON_PM;
    int count = 0;
};

// The species a summoner of species ptr (serving atyp) calls and how many.
summons choose_summons(const permonst *ptr, const d_level *dlev, aligntyp atyp)
{
    summons s;
    // The prince test comes before the lord test, so a demon with both flags summons as a prince.
    // The chained draws give a prince in 5% of cases, a lord in 23.75% (a quarter of the other
    // 95%) and a plain demon in the rest.
    if (ptr == &mons[PM_WIZARD_OF_ZADUZI] || (is_demon(ptr) && is_prince(ptr))) {
        s.dtype = !rn2(20) ? dprince(atyp) : !rn2(4) ? dlord(atyp) : ndemon(dlev, atyp);
        s.count = band_size(s.dtype, plain_demon_pair);
    } else if (is_demon(ptr) && is_lord(ptr)) {
        // A lord calls a prince in 2% of cases and a lord in 4.9%, which is 5% of the remaining
        // 98%.
        s.dtype = !rn2(50) ? dprince(atyp) : !rn2(20) ? dlord(atyp) : ndemon(dlev, atyp);
        s.count = band_size(s.dtype, plain_demon_pair);
    } else if (is_plain_demon(ptr)) {
        // A plain demon mostly calls its own kind: 5% lord, about 16% a fresh ndemon draw and
        // about 79% its own species, always one at a time.
        s.dtype = !rn2(20) ? dlord(atyp) : !rn2(6) ? ndemon(dlev, atyp) : monsndx(ptr);
        s.count = 1;
    } else if ((ptr->mflags2 & FlMinion) && ptr->maligntyp > 0 &&
               !(ptr == &mons[PM_ANGEL] && atyp <= 0)) {
        if (is_lord(ptr))
            s.dtype = !rn2(20) ? llord() : lminion();
        else
            s.dtype = !rn2(6) ? lminion() : monsndx(ptr);
        s.count = band_size(s.dtype, minion_pair);
    } else if (ptr == &mons[PM_ANGEL]) {
        // Takes the Angels that the branch above turned away because they serve an alignment of 0
        // or below. Five times in six another Angel comes, otherwise a helper suited to that
        // alignment.
        if (rn2(6))
            s.dtype = PM_ANGEL;
        else if (atyp == A_NEUTRAL)
            s.dtype = random_elemental();
        else if (atyp == A_CHAOTIC || atyp == A_NONE)
            s.dtype = ndemon(dlev, atyp);
        s.count = band_size(s.dtype, minion_pair);
    }
    // A summoner that fits no branch leaves dtype at NON_PM, which msummon takes as nobody coming.
    return s;
}

}  // namespace

aligntyp *served_alignment(monst *mon)
{
    // Both extensions begin with the alignment byte.
    if (epri *e = EPRI(mon))
        return &e->shralign;
    if (emin *e = EMIN(mon))
        return &e->min_align;
    return nullptr;
}

int lminion()
{
    for (int i = 0; i < species_tries; i++) {
        const permonst *ptr = mkclass(&u.uz, McAngel, any_region, rng_main);
        if (ptr && !is_lord(ptr))
            return monsndx(ptr);
    }
    return NON_PM;
}

int llord() { return gone(PM_ARCHON) ? lminion() : PM_ARCHON; }

int ndemon(const d_level *dlev, aligntyp atyp)
{
    for (int i = 0; i < species_tries; i++) {
        const permonst *ptr = mkclass(dlev, McDemon, any_region, rng_main);
        if (ptr && is_plain_demon(ptr) && alignment_fits(ptr, atyp))
            return monsndx(ptr);
    }
    return NON_PM;
}

int dlord(aligntyp atyp)
{
    // Relies on the two lords standing next to each other in the species table from PM_JUIBLEX on,
    // as dprince relies on six in a row from PM_ORCUS.
    const int pm = unique_demon(PM_JUIBLEX, 2, atyp);
    return pm != NON_PM ? pm : ndemon(&u.uz, atyp);
}

int dprince(aligntyp atyp)
{
    const int pm = unique_demon(PM_ORCUS, 6, atyp);
    return pm != NON_PM ? pm : dlord(atyp);
}

void summon_minion(aligntyp alignment, bool talk)
{
    int mndx;
    switch (alignment) {
    case A_NONE:
    case A_CHAOTIC: mndx = ndemon(&u.uz, alignment); break;
    case A_NEUTRAL: mndx = random_elemental(); break;
    case A_LAWFUL: mndx = lminion(); break;
    default:
        impossible("unaligned player?");
        mndx = ndemon(&u.uz, A_NONE);
        break;
    }
    if (mndx == NON_PM)
        return;
    const permonst *ptr = &mons[mndx];
    // A species without an extension of its own is given the minion extension, so that there is a
    // place to store the god's alignment.
    const bool own_extension = ptr->pxtyp == MX_NONE;
    monst *mon = makemon(ptr, level, u.ux, u.uy, own_extension ? MKMON_MINION_EXT : 0);
    if (!mon)
        return;
    if (own_extension || serves_through_priest_extension(mndx)) {
        mon->isminion = 1;
        if (aligntyp *served = served_alignment(mon))
            *served = alignment;
    }
    if (talk) {
        pline(msgc_npcvoice, "The voice of %s booms:", align_gname(alignment));
        verbalize(msgc_alignbad, "Thou shalt pay for thy indiscretion!");
        if (!hero_blind())
            pline(msgc_levelwarning, "%s appears before you.", Amonnam(mon));
    }
    msethostility(mon, true, false);
}

void msummon(monst *mon, const d_level *dlev)
{
    // Without a monster the Wizard's species stands in, which leads choose_summons into its first
    // branch.
    const permonst *ptr = mon ? mon->data : &mons[PM_WIZARD_OF_ZADUZI];
    if (mon && !on_level(dlev, &mon->dlevel->z))
        impossible("dlev mismatch for monster in msummon");
    else if (!mon && !on_level(dlev, &u.uz))
        impossible("dlev mismatch for player in msummon");
    aligntyp atyp = alignment_sign(ptr->maligntyp);
    // The alignment a priest or Angel serves overrides the one of its species, so an Angel of a
    // chaotic god summons for chaos.
    if (mon && (mon->ispriest || serves_through_priest_extension(monsndx(ptr))))
        if (const aligntyp *served = served_alignment(mon))
            atyp = *served;

    summons s = choose_summons(ptr, dlev, atyp);
    if (s.dtype == NON_PM)
        return;
    // choose_summons can return the summoner's own species or an elemental without checking that
    // it still exists. The replacement is a plain demon, and the count drawn for the first species
    // is kept.
    if (gone(s.dtype)) {
        s.dtype = ndemon(dlev, atyp);
        if (s.dtype == NON_PM)
            return;
    }
    for (int i = 0; i < s.count; i++) {
        monst *summoned = makemon(&mons[s.dtype], level, u.ux, u.uy, summon_flags);
        if (summoned && serves_through_priest_extension(s.dtype))
            if (aligntyp *served = served_alignment(summoned))
                *served = atyp;
    }
}
