// Shape-changer kinds: the kind of a species and back, the chameleon's animal forms, and
// re-deriving or forcing kinds after loading and under protection from shape changers.

#include "mon_cham.h"

#include "gamestate.h"
#include "level_types.h"
#include "makemon.h"
#include "mon_react.h"
#include "mondata.h"
#include "monst_types.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "terrain.h"
#include "vision.h"
#include "were.h"

#include <array>
#include <vector>

namespace {

// Links shape-changer kinds to their species through one small table searched in both directions,
// and caches the list of animals a chameleon may become. On top of these, the level-wide and
// single-monster entry points either derive a monster's kind from its present species or, under
// protection, strip the kind and push the monster back to its own form through newcham or
// new_were.
struct cham_kind_row {
    int kind;
    int species;
};

// clang-format off
//                                             kind               species
constexpr std::array<cham_kind_row, 3> cham_kinds{{{cham_chameleon,    PM_CHAMELEON},
                                                   {cham_doppelganger, PM_DOPPELGANGER},
                                                   {cham_sandestin,    PM_SANDESTIN}}};
// clang-format on
static_assert(std::size(cham_kinds) == 3);

// Animal forms come from the species up to the long worm tail.
constexpr int animal_species_limit = PM_LONG_WORM_TAIL;

struct mon_cham_state {
    std::vector<int16_t> animals;
    // Tells a list not yet built from one built and found empty.
    bool built = false;
};
mon_cham_state cham_state;

bool protected_from_shape_changers()
{
    return u_have_property(PROT_FROM_SHAPE_CHANGERS, any_reason, false) != 0;
}

bool is_were_animal(const monst *mon)
{
    return (mon->data->mflags2 & FlWere) && mon->data->mlet != McHuman;
}

// A shape-changer takes its own form for good; a lycanthrope its human form.
void force_natural_form(monst *mon)
{
    if (mon->cham) {
        const int own = cham_to_pm(int(mon->cham));
        // Cleared whether or not newcham succeeds, so mcalcdistress stops rolling new shapes for
        // this monster even if its own species is genocided and it keeps its present one.
        mon->cham = cham_none;
        if (own != NON_PM)
            newcham(mon, &mons[own], false, false);
    } else if (is_were_animal(mon)) {
        new_were(mon);
    }
}

}  // namespace

int pm_to_cham(int mndx)
{
    for (const cham_kind_row &row : cham_kinds)
        if (row.species == mndx)
            return row.kind;
    return cham_none;
}

int cham_to_pm(int cham)
{
    for (const cham_kind_row &row : cham_kinds)
        if (row.kind == cham)
            return row.species;
    return NON_PM;
}

int mon_animal_list(bool construct, const int16_t **list)
{
    if (!construct) {
        // Frees the array, so pointers handed out earlier become invalid; the next constructing
        // call builds it again.
        cham_state = {};
        if (list)
            *list = nullptr;
        return 0;
    }
    if (!cham_state.built) {
        for (int mndx = 0; mndx < animal_species_limit; mndx++)
            if (mons[mndx].mflags1 & FlAnimal)
                cham_state.animals.push_back(int16_t(mndx));
        cham_state.built = true;
    }
    // The cache keeps ownership. The pointer stays good until a call with construct false, as the
    // vector does not grow once built.
    if (list)
        *list = cham_state.animals.data();
    return int(cham_state.animals.size());
}

void restartcham()
{
    for (monst *mon = level->monlist; mon; mon = mon->nmon) {
        if (mon->deadmonster)
            continue;
        // Overwrites a kind already set: a chameleon in a dog's shape ends with cham_none, whereas
        // restore_cham leaves a nonzero kind alone.
        mon->cham = unsigned(pm_to_cham(monsndx(mon->data)));
        if (mon->data->mlet == McMimic && mon->msleeping && cansee(mon->mx, mon->my))
            set_mimic_sym(mon, level, rng_main);
    }
}

void restore_cham(monst *mon)
{
    if (protected_from_shape_changers())
        force_natural_form(mon);
    else if (!mon->cham)
        mon->cham = unsigned(pm_to_cham(monsndx(mon->data)));
}

void resistcham()
{
    for (monst *mon = level->monlist; mon; mon = mon->nmon) {
        if (mon->deadmonster)
            continue;
        force_natural_form(mon);
        // Tested after the forced change, since newcham already drops the disguise of anything
        // that stops being a mimic. Those still disguised are revealed and put to sleep.
        if (mon->m_ap_type && cansee(mon->mx, mon->my)) {
            seemimic(mon);
            mon->msleeping = 1;
        }
    }
}
