// Changing a monster's form: choosing the new species, carrying hit points, light, sight
// and the hero it holds across the change, and fitting its gear to the new body.

#include "mon_cham.h"

#include "display.h"
#include "do_drop.h"
#include "gamestate.h"
#include "level.h"
#include "level_types.h"
#include "light.h"
#include "makemon.h"
#include "messagechannel.h"
#include "messages.h"
#include "mhitu.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mon_react.h"
#include "mondata.h"
#include "monmove.h"
#include "monst_types.h"
#include "nasty.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "prompts.h"
#include "rng.h"
#include "terrain_query.h"
#include "trap.h"
#include "vision.h"
#include "weapon_mon.h"
#include "worm.h"
#include "worn.h"

#include <algorithm>
#include <cstring>

namespace {

// Turns a monster into another species, either one the caller names or one drawn here at random.
// The draw proposes a candidate by shape-changer kind, by worn dragon armour or from the whole
// range, and a filter rejects unsuitable ones. newcham then runs the change in a fixed order:
// whatever depends on the old species is read or undone first, the species is swapped, and light,
// hiding, a held hero, worm tail and gear are fitted to the new one. A return of 0 means the
// species stayed as it was.
constexpr int form_tries = 100;
constexpr int prompt_tries = 5;
// Random forms are drawn from the species before the long worm tail.
constexpr int random_form_limit = PM_LONG_WORM_TAIL;
constexpr int first_player_monster = PM_ARCHEOLOGIST, player_monsters = 15;
constexpr int level_cap = 50;

// Column 0 counts as no square, so a monster there gets no light source or redraw.
bool has_square(const monst *mon) { return mon->dlevel && isok_position(mon->mx, mon->my) && mon->mx > 0; }

bool is_player_monster(int mndx)
{
    return mndx >= first_player_monster && mndx < first_player_monster + player_monsters;
}

bool genocided(int mndx) { return mvitals[mndx].mvflags & MV_GENOCIDED; }

// Whether a random change may land on the species.
bool acceptable_form(int mndx)
{
    // The range test must come first, since genocided() indexes mvitals with mndx; it also absorbs
    // the failure value of a candidate.
    if (mndx < 0 || mndx >= num_species || genocided(mndx))
        return false;
    if (mndx == PM_ORC || mndx == PM_GIANT || mndx == PM_ELF || mndx == PM_HUMAN)
        return false;
    const permonst &pm = mons[mndx];
    const bool barred = (pm.mflagsr & FlHuman) || (pm.mflags2 & FlNoPoly);
    // Player monsters pass even when their flags bar them, which lets a doppelganger take those
    // forms.
    return !barred || is_player_monster(mndx);
}

// Tame and hostile monsters each draw from a stream of their own, so their form rolls do not shift
// rng_main; peaceful ones use rng_main.
rng form_stream(const monst *mon)
{
    if (mon->mtame)
        return rng_polyform_tame;
    return mon->mpeaceful ? rng_main : rng_polyform_hostile;
}

// In debug mode with monster polymorph control the player names the form.
int asked_form(monst *mon)
{
    char query[128];
    snprintf(query, sizeof query, "Change %s into what kind of monster? [type the name]",
             mon_nam(mon));
    for (int i = 0; i < prompt_tries; i++) {
        const int mndx = name_to_mon(getlin(query, false));
        if (mndx >= 0 && mndx < num_species)
            return mndx;
        pline(msgc_hint, "You cannot polymorph %s into that.", mon_nam(mon));
    }
    pline(msgc_yafm, "That's enough tries!");
    return NON_PM;
}

int random_form(monst *mon)
{
    if (flags.debug && flags.mon_polycontrol)
        return asked_form(mon);
    return rn2_on_rng(random_form_limit, form_stream(mon));
}

// The adult dragon whose scales or scale mail the monster wears, else NON_PM.
int dragon_of_armour(const monst *mon)
{
    // The result relies on both armour ranges and the dragon species sharing one colour order:
    // scales two places after GRAY_DRAGON_SCALES give PM_GRAY_DRAGON + 2.
    const obj *armour = which_armor(mon, os_arm);
    if (!armour)
        return NON_PM;
    const int t = armour->otyp;
    if (t >= GRAY_DRAGON_SCALE_MAIL && t <= YELLOW_DRAGON_SCALE_MAIL)
        return PM_GRAY_DRAGON + (t - GRAY_DRAGON_SCALE_MAIL);
    if (t >= GRAY_DRAGON_SCALES && t <= YELLOW_DRAGON_SCALES)
        return PM_GRAY_DRAGON + (t - GRAY_DRAGON_SCALES);
    return NON_PM;
}

int candidate_form(monst *mon)
{
    const rng stream = form_stream(mon);
    // A kind whose special rolls fail breaks out to random_form. For a doppelganger that makes 1/7
    // nasty, 6/7 * 2/3 = 4/7 player monster and 2/7 random.
    switch (mon->cham) {
    case cham_chameleon:
        if (!rn2_on_rng(3, stream)) {
            const int16_t *animals = nullptr;
            if (const int n = mon_animal_list(true, &animals))
                return animals[rn2_on_rng(n, stream)];
        }
        break;
    case cham_doppelganger:
        if (!rn2_on_rng(7, stream))
            return pick_nasty();
        if (rn2_on_rng(3, stream))
            return first_player_monster + rn2_on_rng(player_monsters, stream);
        break;
    case cham_sandestin:
        if (!rn2_on_rng(7, stream))
            return pick_nasty();
        break;
    default:
        if (const int dragon = dragon_of_armour(mon); dragon != NON_PM)
            return dragon;
        break;
    }
    return random_form(mon);
}

const permonst *choose_form(monst *mon)
{
    // Each try rolls a fresh candidate. When all are rejected the null result makes newcham return
    // 0 with the monster untouched.
    for (int i = 0; i < form_tries; i++) {
        const int mndx = candidate_form(mon);
        if (acceptable_form(mndx))
            return &mons[mndx];
    }
    return nullptr;
}

// Species of fixed sex force the field; others flip it 1 time in 10, except neuter ones, which
// leave it alone.
void set_gender(monst *mon, const permonst *pm)
{
    if (pm->mflags2 & FlMale)
        mon->female = 0;
    else if (pm->mflags2 & FlFemale)
        mon->female = 1;
    else if (!(pm->mflags2 & FlNeuter) && !rn2(10))
        mon->female = !mon->female;
}

// Player-monster names on the Astral Plane keep only the first word.
void shorten_astral_name(monst *mon)
{
    // Only the dungeon number is compared, so the rule holds on every level of that dungeon. The
    // species tested is the one the monster still has, before the swap.
    const bool astral = mon->dlevel && mon->dlevel->z.dnum == gamestate.topology.d_astral_level.dnum;
    if (!astral || !is_player_monster(monsndx(mon->data)))
        return;
    if (char *name = monst_name(mon))
        if (char *space = std::strchr(name, ' '))
            *space = '\0';
}

int hit_dice_points(int lev, const permonst *pm)
{
    // Levels of 50 and up use the species' base level instead. Level 0 yields 4 rather than 0, so
    // the result can be used as a divisor.
    const int points = (lev < level_cap ? lev : pm->mlevel) * 8;
    return points ? points : 4;
}

void scale_hit_points(monst *mon, const permonst *pm)
{
    // Must run before m_lev and the species are replaced, as both feed the old figure. Going from
    // level 5 to 10 gives 40 and 80 points, so 20 of 40 hit points become 40 of 80. Results round
    // down but never below 1.
    const int64_t old_points = hit_dice_points(mon->m_lev, mon->data);
    mon->m_lev = uint8_t(adj_lev(&mon->dlevel->z, pm));
    const int64_t new_points = hit_dice_points(mon->m_lev, pm);
    mon->mhp = int32_t(std::max<int64_t>(1, mon->mhp * new_points / old_points));
    mon->mhpmax = int32_t(std::max<int64_t>(1, mon->mhpmax * new_points / old_points));
}

bool naturally_invisible(const permonst *pm)
{
    return pm == &mons[PM_STALKER] || pm == &mons[PM_BLACK_LIGHT];
}

void follow_form(monst *mon, const permonst *old_pm, const permonst *pm)
{
    const int old_radius = emitted_light_radius(old_pm), radius = emitted_light_radius(pm);
    if (old_radius != radius && has_square(mon)) {
        if (old_radius)
            del_light_source(mon->dlevel, LS_MONSTER, mon);
        if (radius)
            new_light_source(mon->dlevel, mon->mx, mon->my, radius, LS_MONSTER, mon);
    }
    // Touched only when the trait differs between the two forms, so invisibility gained some other
    // way survives a change between ordinary species.
    if (naturally_invisible(pm) != naturally_invisible(old_pm))
        mon->perminvis = mon->minvis = naturally_invisible(pm);
    // A hidden monster stays hidden only if the new form can hide here: a concealer with an object
    // on its square, or an eel in water.
    if (mon->mundetected) {
        const bool covered = (pm->mflags1 & FlConceal) && mon->dlevel->objects[mon->mx][mon->my];
        const bool submerged = pm->mlet == McEel && is_pool(mon->dlevel, mon->mx, mon->my);
        mon->mundetected = covered || submerged;
    }
}

bool spared_engulfing(const permonst *pm)
{
    return pm == &mons[PM_GHOST] || pm == &mons[PM_SHADE] || (pm->mflags1 & FlAmorphous) ||
           pm == &mons[PM_AIR_ELEMENTAL] || pm == &mons[PM_YELLOW_LIGHT] ||
           pm->mlet == McVortex;
}

// The hero engulfed or held by the changing monster.
void release_hero(monst *mon, const permonst *pm)
{
    if (u.ustuck != mon)
        return;
    if (u.uswallow) {
        // A new form that can also engulf keeps the hero inside, and only the view is redrawn.
        if (attacktype(pm, AtEngulf)) {
            doredraw();
            return;
        }
        // Forms on the spared list let the hero out without the bursting message and keep their
        // hit points; others drop to 1.
        if (!spared_engulfing(pm)) {
            pline(msgc_consequence, "You break out of %s%s!", mon_nam(mon),
                  (pm->mflags1 & FlAnimal) ? "'s stomach" : "");
            mon->mhp = 1;
        }
        // A held, not engulfed, hero goes free only when neither the new form nor the hero's own
        // form sticks.
        expels(mon, pm, false);
    } else if (!sticks(pm) && !sticks(youmonst.data)) {
        unstuck(mon);
    }
}

void become_long_worm(monst *mon)
{
    mon->wormno = uint8_t(get_wormno(mon->dlevel));
    // With no worm number to be had, the monster remains a long worm without a tail.
    if (!mon->wormno)
        return;
    initworm(mon, rn2(5));
    place_worm_tail_randomly(mon, mon->mx, mon->my);
}

void announce_change(const monst *mon, const char *old_name, const permonst *pm)
{
    const char *new_name = pm == &mons[PM_GREEN_SLIME] ? "slime" : an(pm->mname);
    pline(mon->mtame ? msgc_petneutral : msgc_monneutral, "%s turns into %s!", old_name,
          new_name);
}

// Weapons and armour that no longer fit come off; what fits goes on; boulders are dropped
// by a form that cannot throw them.
void refit_gear(monst *mon, bool polyspot)
{
    // Runs after the species swap, because fit is judged against the new body. The gloves test
    // follows the armour step, which may just have removed them.
    possibly_unwield(mon, polyspot);
    mon_break_armor(mon, polyspot);
    if (!which_armor(mon, os_armg))
        mselftouch(mon, "No longer petrify-resistant, ", false);
    m_dowear(mon, false);
    if (mon->data->mflags2 & FlRockThrow)
        return;
    obj *next = nullptr;
    for (obj *o = mon->minvent; o; o = next) {
        // Saved first, because extracting the boulder unlinks it from the inventory chain.
        next = o->nobj;
        if (o->otyp != BOULDER)
            continue;
        obj_extract_self(o);
        // A true result means the boulder was dealt with by the floor, so it must not be placed as
        // well.
        if (!flooreffects(o, mon->mx, mon->my, "fall"))
            place_object(o, mon->dlevel, mon->mx, mon->my);
    }
}

}  // namespace

int newcham(monst *mon, const permonst *species, bool polyspot, bool msg)
{
    const int now = monsndx(mon->data);
    if (now == PM_DEATH || now == PM_PESTILENCE || now == PM_FAMINE)
        return 0;
    if (!species && !(species = choose_form(mon)))
        return 0;
    // Repeated here because a species named by the caller never went through acceptable_form.
    if (genocided(monsndx(species)))
        return 0;
    set_gender(mon, species);
    shorten_astral_name(mon);
    // Gender and name have been handled by now, so either may have changed even though 0 is
    // returned.
    if (species == mon->data)
        return 0;

    // The name as the hero perceives it serves the announcement alone: a level being made
    // has no hero on it to perceive anything.
    char old_name[128] = "";
    if (msg)
        snprintf(old_name, sizeof old_name, "%s", Monnam(mon));
    // The old tail has to go while the monster is still the old worm; become_long_worm may grow a
    // new one later.
    if (mon->wormno)
        wormgone(mon);
    if (mon->m_ap_type && species->mlet != McMimic)
        seemimic(mon);
    // Kept because follow_form compares both species after mon->data has been overwritten.
    const permonst *old_pm = mon->data;
    scale_hit_points(mon, species);
    set_mon_data(mon, species, 0);
    follow_form(mon, old_pm, species);
    release_hero(mon, species);
    if (species == &mons[PM_LONG_WORM])
        become_long_worm(mon);
    if (has_square(mon) && mon->dlevel == level)
        newsym(mon->mx, mon->my);
    if (msg)
        announce_change(mon, old_name, species);
    refit_gear(mon, polyspot);
    return 1;
}
