// Eggs: which species hatch, which species lay which eggs, and what genocide does to eggs
// and to the monsters of the level.

#include "mon_eat.h"

#include "gamestate.h"
#include "mon_cham.h"
#include "mon_death.h"
#include "mondata.h"
#include "objclass.h"
#include "rng.h"
#include "timer.h"

namespace {

// Rare eggs come with chance 1 in this.
constexpr int rare_egg_chance = 77;
constexpr int dragon_colours = PM_GRAY_DRAGON - PM_YOUNG_GRAY_DRAGON;

bool genocided(int mndx)
{
    return mndx >= 0 && mndx < num_species && (mvitals[mndx].mvflags & MV_GENOCIDED);
}

// The adult dragon of the colour of a young, elder or ancient dragon, else NON_PM.
int adult_dragon_of(int mndx)
{
    const bool young = mndx >= PM_YOUNG_GRAY_DRAGON && mndx < PM_GRAY_DRAGON;
    const bool old = mndx >= PM_ELDER_GRAY_DRAGON && mndx <= PM_ANCIENT_YELLOW_DRAGON;
    if (!young && !old)
        return NON_PM;
    return PM_GRAY_DRAGON + (mndx - PM_YOUNG_GRAY_DRAGON) % dragon_colours;
}

bool species_genocided(const monst *mon) { return genocided(monsndx(mon->data)); }

// The monster's own kind, for a shape-changer, is genocided.
bool own_kind_genocided(const monst *mon)
{
    return mon->cham && genocided(cham_to_pm(int(mon->cham)));
}

}  // namespace

int can_be_hatched(int mndx)
{
    if (mndx == PM_SCORPIUS)
        mndx = PM_SCORPION;
    mndx = little_to_big(mndx);
    if (mndx < 0 || mndx >= num_species)
        return NON_PM;
    if (mndx == PM_KILLER_BEE || mndx == PM_GARGOYLE)
        return mndx;
    if ((mons[mndx].mflags1 & FlOviparous) ||
        ((mndx == PM_QUEEN_BEE || mndx == PM_WINGED_GARGOYLE) && !rn2(rare_egg_chance)))
        return mndx;
    return NON_PM;
}

int egg_type_from_parent(int mndx, bool force_ordinary)
{
    if (const int adult = adult_dragon_of(mndx); adult != NON_PM) {
        if (!force_ordinary)
            rn2(rare_egg_chance);
        return adult;
    }
    if (mndx == PM_QUEEN_BEE || mndx == PM_WINGED_GARGOYLE) {
        if (!force_ordinary && !rn2(rare_egg_chance))
            return mndx;
        return mndx == PM_QUEEN_BEE ? PM_KILLER_BEE : PM_GARGOYLE;
    }
    return mndx;
}

bool dead_species(int mndx, bool egg)
{
    if (mndx < 0 || mndx >= num_species)
        return false;
    return genocided(mndx) || (egg && genocided(big_to_little(mndx)));
}

void kill_eggs(obj *chain)
{
    for (obj *o = chain; o; o = o->nobj) {
        if (o->otyp == EGG && dead_species(o->corpsenm, true))
            kill_egg(o);
        else if (o->cobj)
            kill_eggs(o->cobj);
    }
}

void kill_genocided_monsters()
{
    for (monst *mon = level->monlist; mon; mon = mon->nmon) {
        if (mon->deadmonster)
            continue;
        kill_eggs(mon->minvent);
        if (own_kind_genocided(mon) || (!mon->cham && species_genocided(mon)))
            mondead(mon);
        else if (mon->cham && species_genocided(mon))
            newcham(mon, nullptr, false, false);
    }
    kill_eggs(invent);
    kill_eggs(level->objlist);
    kill_eggs(level->buriedobjlist);
}
