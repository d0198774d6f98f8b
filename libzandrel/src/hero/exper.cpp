// Experience points and levels: thresholds, what a kill is worth, level gain and drain.

#include "exper.h"

#include <algorithm>
#include <climits>

#include "attrib.h"
#include "end.h"
#include "flag.h"
#include "gamestate.h"
#include "history.h"
#include "level_types.h"
#include "makemon.h"
#include "messagechannel.h"
#include "messages.h"
#include "mondata.h"
#include "monst_types.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "worn.h"
#include "you.h"

namespace {

constexpr int max_level = 30;

// Gives one score per attack, 10, 5, 3 or 0. Casting and weapon attacks are tested first, so they
// never fall through to the comparison by order of the type values, which makes the last line
// depend on how those constants are numbered.
int attack_type_points(const attack &attk)
{
    if (attk.aatyp == AtCast)
        return 10;
    if (attk.aatyp == AtWeapon)
        return 5;
    return attk.aatyp > AtButt ? 3 : 0;
}

// The type score, the heavy damage score and the drowning score add up. At level 10 a type in the
// first range scores 20, and dice whose product is 24 or more add another 10.
int damage_type_points(const attack &attk, const permonst &species, int level)
{
    int points = 0;
    if (attk.adtyp >= AdMagicMissile && attk.adtyp <= AdSpc2)
        points += 2 * level;
    else if (attk.adtyp == AdLevelDrain || attk.adtyp == AdStone || attk.adtyp == AdSlime)
        points += 50;
    else if (attk.adtyp != AdPhys)
        points += level;
    if (attk.damn * attk.damd > 23)
        points += level;
    // The large bonus depends on the hero as well as the monster: it is withheld when the hero can
    // breathe in water.
    if (attk.adtyp == AdWrap && species.mlet == McEel &&
        !u_have_property(MAGICAL_BREATHING, any_reason, false))
        points += 1000;
    return points;
}

// The energy of a level: the same amount is gained and drained.
int level_energy()
{
    // Uses the hero's level at the moment of the call. pluslvl() calls before raising the level
    // and losexp() after lowering it, so both work from the lower level of the pair.
    bool high = u.ulevel >= urole.xlev;
    int range = acurr(A_WIS) / 2 + (high ? urole.enadv.hirnd + urace.enadv.hirnd
                                         : urole.enadv.lornd + urace.enadv.lornd);
    int fixed = high ? urole.enadv.hifix + urace.enadv.hifix : urole.enadv.lofix + urace.enadv.lofix;
    return enermod(rn2(range) + fixed);
}

}  // namespace

// The total needed to leave level lev: 20 at level 1, 5120 at 9, 10000 at 10, 5120000 at 19 and
// 10000000 at 20. Levels below 0 are treated as 0, as shifting by a negative count is undefined.
int newuexp(int lev)
{
    if (lev < 10)
        return 10 * (1 << std::max(lev, 0));
    if (lev < 20)
        return 10000 * (1 << (lev - 10));
    return (lev - 19) * 10000000;
}

int experience(const monst *mtmp)
{
    const permonst &species = *mtmp->data;
    int level = mtmp->m_lev;
    int points = 1 + level * level;
    int ac = find_mac(mtmp);
    // Armor class counts only below 3, and negative values count double: 2 gives 5 points, 0 gives
    // 7, -1 gives 16.
    if (ac < 3)
        points += ac < 0 ? 2 * (7 - ac) : 7 - ac;
    if (species.mmove > 18)
        points += 5;
    else if (species.mmove >= 13)
        points += 3;
    for (const attack &attk : species.mattk) {
        points += attack_type_points(attk);
        points += damage_type_points(attk, species, level);
    }
    if (species.mflags2 & FlNasty)
        points += 7 * level;
    if (level > 8)
        points += 50;
    return points;
}

// Only adds the points; the level does not move until newexplevel() is called.
void more_experienced(int exp, int)
{
    u.uexp += exp;
    if (u.uexp >= (urole.malenum == PM_WIZARD ? 250 : 500))
        flags.beginner = false;
}

// Raises at most one level per call, however many points have been collected.
void newexplevel()
{
    if (u.ulevel < max_level && u.uexp >= newuexp(u.ulevel))
        pluslvl(true);
}

void pluslvl(bool incremental)
{
    if (!incremental)
        pline(msgc_intrgain, "You feel more experienced.");
    // Hit points and energy are rolled before the level changes and before the check for the
    // highest level, so a hero at level 30 still gains both.
    int hp = newhp();
    u.uhpmax += hp;
    u.uhp += hp;
    if (hero_is_polymorphed()) {
        int form_hp = rn2(8) + 1;
        u.mhmax += form_hp;
        u.mh += form_hp;
    }
    int energy = level_energy();
    u.uenmax += energy;
    u.uen += energy;
    if (u.ulevel >= max_level)
        return;
    // Leaves the hero at least one point short of the level after the new one. At level 1 with 100
    // points, the new level is 2 and the points are cut to newuexp(2) - 1 = 39. A gain that is not
    // incremental sets them to exactly the new level's threshold.
    if (incremental)
        u.uexp = std::min(u.uexp, newuexp(u.ulevel + 1) - 1);
    else
        u.uexp = newuexp(u.ulevel);
    u.ulevel++;
    // Only a new peak enters the history; regaining a drained level does not.
    if (u.ulevel > u.ulevelmax) {
        u.ulevelmax = u.ulevel;
        historic_event(false, false, "advanced to experience level %d.", int(u.ulevel));
    }
    pline(msgc_intrgain, "Welcome to experience level %d.", int(u.ulevel));
    adjabil(u.ulevel - 1, u.ulevel);
}

void losexp(const char *killer, bool override_res)
{
    if (!override_res && resists_drli(&youmonst))
        return;
    if (u.ulevel > 1) {
        u.ulevel--;
        pline(msgc_intrloss, "%s level %d.", Goodbye(), int(u.ulevel + 1));
        adjabil(u.ulevel + 1, u.ulevel);
        reset_rndmonst(-1);
    } else {
        // At level 1 there is no level to take. With a killer given the hero dies; with none, or
        // if done() returns, the points drop to 0 and the losses below still apply.
        if (killer)
            done(0, killer);
        u.uexp = 0;
    }
    int hp = newhp();
    // The maximum is settled before the current value is limited by it. Hit points stay at 1 or
    // more, and energy at 0 or more, which also keeps the bounds of the clamp in order.
    u.uhpmax = std::max(u.uhpmax - hp, 1);
    u.uhp -= hp;
    u.uhp = u.uhp <= 0 ? 1 : std::min(u.uhp, u.uhpmax);
    int energy = level_energy();
    u.uenmax = std::max(u.uenmax - energy, 0);
    u.uen = std::clamp(u.uen - energy, 0, u.uenmax);
    // The level is already lowered, so this is one point short of regaining it: falling from 5 to
    // 4 leaves 160 - 1 = 159.
    if (u.uexp > 0)
        u.uexp = newuexp(u.ulevel) - 1;
}

int rndexp(bool gaining)
{
    int lowest = u.ulevel == 1 ? 0 : newuexp(u.ulevel - 1);
    int width = newuexp(u.ulevel) - lowest;
    int factor = 1;
    // Keeps the argument of rn2() within 32766 by halving the width and scaling the roll back up.
    // At level 15 the width 160000 becomes 20000 with factor 8, so the offsets are multiples of 8
    // up to 159992.
    while (width > 32766) {
        width /= 2;
        factor *= 2;
    }
    int offset = factor * rn2(width);
    if (u.ulevel < max_level || !gaining)
        return lowest + offset;
    // At the highest level a gain adds to the present points, and leaves them alone if the sum
    // would overflow.
    return u.uexp > INT_MAX - offset ? u.uexp : u.uexp + offset;
}

// Multiplies before dividing, so the fraction is dropped only once: 5 becomes 3 at three quarters
// and 7 at one and a half.
int enermod(int en)
{
    switch (urole.malenum) {
    case PM_BARBARIAN:
    case PM_VALKYRIE:
        return 3 * en / 4;
    case PM_PRIEST:
    case PM_WIZARD:
        return 2 * en;
    case PM_HEALER:
    case PM_KNIGHT:
        return 3 * en / 2;
    default:
        return en;
    }
}
