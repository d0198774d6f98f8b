// The hero's form record and sex, dragon armour worn as skin, golem healing,
// and the checks that every change of form shares.

#include "polyself.h"

#include <algorithm>

#include "attrib.h"
#include "botl.h"
#include "display.h"
#include "end.h"
#include "gamestate.h"
#include "light.h"
#include "messages.h"
#include "mondata.h"
#include "monst_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "polyself_internal.h"
#include "potion.h"
#include "prop.h"
#include "role.h"
#include "trap.h"
#include "worn.h"
#include "you.h"

namespace {

// The body armours that are a dragon's own: nine scale mails, then nine sets of
// scales, each run in the order of the adult dragons.
static_assert(GRAY_DRAGON_SCALE_MAIL == 73 && YELLOW_DRAGON_SCALES == 90);
static_assert(PM_YELLOW_DRAGON - PM_GRAY_DRAGON == 8);

int dragon_of_armor(int otyp)
{
    if (otyp < GRAY_DRAGON_SCALE_MAIL || otyp > YELLOW_DRAGON_SCALES)
        return NON_PM;
    return PM_GRAY_DRAGON + (otyp - GRAY_DRAGON_SCALE_MAIL) % 9;
}

// The role's species of the sex.
int role_species(bool female)
{
    return female && urole.femalenum != NON_PM ? urole.femalenum : urole.malenum;
}

}  // namespace

namespace polyself_detail {

int form_light_radius(int mndx)
{
    if (mndx == PM_YELLOW_LIGHT)
        return 4;
    return mndx == PM_FIRE_ELEMENTAL ? 2 : 0;
}

void follow_form_light(int old_mndx)
{
    const int old_radius = form_light_radius(old_mndx), radius = form_light_radius(u.umonnum);
    if (radius == old_radius)
        return;
    if (old_radius)
        del_light_source(level, LS_MONSTER, &youmonst);
    if (radius)
        new_light_source(level, u.ux, u.uy, radius, LS_MONSTER, &youmonst);
}

bool polymorphed() { return u.umonnum != u.umonster; }

int worn_dragon()
{
    const obj *suit = which_armor(&youmonst, os_arm);
    return suit ? dragon_of_armor(suit->otyp) : NON_PM;
}

old_form remember_form()
{
    return {.held_sticky = u.ustuck && !u.uswallow && sticks(youmonst.data),
            .was_blind = hero_has(BLINDED),
            .was_hallucinating = hero_has(HALLUC),
            .had_phasing = hero_has(PASSES_WALLS)};
}

void see_again_if_cured(const old_form &before)
{
    if (!before.was_blind || hero_has(BLINDED))
        return;
    set_itimeout(&u.uintrinsic[BLINDED], 1);
    make_blinded(0, true);
}

void show_new_form(const old_form &before)
{
    see_monsters(false);
    if (hero_has(HALLUC) == before.was_hallucinating)
        return;
    // The engulfer's look and the remembered objects and traps in sight are drawn as a
    // redraw draws them now; a hallucinated look already remembered is kept.
    if (u.uswallow) {
        swallowed(0);
        return;
    }
    see_objects(false);
    see_traps(false);
}

void touch_wielded_corpse()
{
    if (which_armor(&youmonst, os_armg))
        return;
    const char *reason =
        polymorphed() ? msgprintf("polymorphing into %s while wielding", an(mons[u.umonnum].mname))
                      : msgprintf("returning to %s form while wielding", urace.adj);
    selftouch("No longer petrify-resistant, you", reason);
}

}  // namespace polyself_detail

int own_race_species()
{
    return u.ufemale && urace.femalenum != NON_PM ? urace.femalenum : urace.malenum;
}

// The own form takes the species row of the role, as the save's reader rebuilds it; the
// role's adjusted records pm_you_male and pm_you_female are never the hero's form.
void set_uasmon() { set_mon_data(&youmonst, &mons[u.umonnum], 0); }

void change_sex()
{
    if (!polyself_detail::polymorphed()) {
        u.ufemale = !u.ufemale;
        max_rank_sz();
        u.umonster = u.umonnum = role_species(u.ufemale);
    } else {
        if (!(youmonst.data->mflags2 & (FlMale | FlFemale | FlNeuter)))
            u.ufemale = !u.ufemale;
        u.mfemale = !u.mfemale;
        max_rank_sz();
        u.umonster = role_species(u.mfemale);
        // The two demons of seduction are one kind in two sexes.
        if (u.umonnum == PM_SUCCUBUS || u.umonnum == PM_INCUBUS) {
            u.umonnum = u.umonnum == PM_SUCCUBUS ? PM_INCUBUS : PM_SUCCUBUS;
            u.ufemale = !u.ufemale;
        }
    }
    set_uasmon();
}

int poly_gender()
{
    const uint32_t f2 = youmonst.data->mflags2;
    if ((f2 & FlNeuter) || !(youmonst.data->mflags1 & FlHumanoid))
        return 2;
    return u.ufemale;
}

obj *uskin()
{
    obj *suit = which_armor(&youmonst, os_arm);
    if (!suit || dragon_of_armor(suit->otyp) != u.umonnum)
        return nullptr;
    return suit;
}

void ugolemeffects(int damtype, int dam)
{
    int heal = 0;
    if (u.umonnum == PM_FLESH_GOLEM && damtype == AdElectricity)
        heal = dam / 6;
    else if (u.umonnum == PM_IRON_GOLEM && damtype == AdFire)
        heal = dam;
    if (!heal || u.mh >= u.mhmax)
        return;
    u.mh = std::min(u.mh + heal, u.mhmax);
    pline(msgc_statusheal, "Strangely, you feel better than before.");
    exercise(A_STR, true);
}
