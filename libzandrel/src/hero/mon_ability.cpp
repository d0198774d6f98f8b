// Which monster form has which special ability, the "monster" command, and the
// abilities that need no more than a few lines each. The gaze and web spinning
// have units of their own.

#include "mon_ability.h"

#include "ball.h"
#include "cmd.h"
#include "display.h"
#include "dothrow.h"
#include "fountain.h"
#include "gamestate.h"
#include "level.h"
#include "mcastu.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_death.h"
#include "mon_goal.h"
#include "mon_names.h"
#include "mondata.h"
#include "monst_types.h"
#include "objclass.h"
#include "permonst.h"
#include "polyself.h"
#include "potion.h"
#include "prop.h"
#include "prop_internal.h"
#include "read.h"
#include "rng.h"
#include "terrain.h"
#include "unihorn.h"
#include "were.h"
#include "you.h"
#include "zap.h"

namespace {

const char *breath_description(int adtyp)
{
    switch (adtyp) {
    case AdMagicMissile: return "breathe magic missiles";
    case AdFire: return "breathe fire";
    case AdCold: return "breathe cold";
    case AdSleep: return "breathe sleep gas";
    case AdDisintegrate: return "breathe disintegration";
    case AdElectricity: return "breathe electricity";
    case AdStrDrain: return "breathe poison";
    case AdAcid: return "breathe acid";
    case AdRandomBreath: return "random breath weapon";
    default: return "unknown breath weapon";
    }
}

// Sets only the directed member of the union; the directed flag tells domonability which member it
// may call, so flag and handler have to be set together.
polyform_ability directed(const char *description, int (*handler)(const zd_cmd_arg *))
{
    polyform_ability pa{};
    pa.description = description;
    pa.directed = true;
    pa.handler_directed = handler;
    return pa;
}

// Counterpart of directed() for handlers that take no argument; the flag stays false so that
// domonability reads the other union member.
polyform_ability undirected(const char *description, int (*handler)())
{
    polyform_ability pa{};
    pa.description = description;
    pa.directed = false;
    pa.handler_undirected = handler;
    return pa;
}

// Compares addresses, so pm has to point into the mons table itself; a copy of an entry would
// match nothing.
bool is(const permonst *pm, int mndx) { return pm == &mons[mndx]; }

// The form's ability by the first rule that applies.
bool find_ability(const permonst *pm, polyform_ability &pa)
{
    // The order of the tests is the priority: a form with both a breath and a gaze gets only the
    // breath. The -1 leaves the damage type open, and the type of the attack that is found picks
    // the description.
    if (const attack *breath = attacktype_fordmg(pm, AtBreath, -1))
        pa = directed(breath_description(breath->adtyp), dobreathe);
    else if (attacktype(pm, AtSpit))
        pa = directed("spit venom", dospit);
    else if (attacktype(pm, AtCast))
        pa = undirected("monster magic", docast_at_magc);
    else if (pm->mlet == McNymph)
        pa = undirected("remove iron ball", doremove);
    else if (attacktype(pm, AtGaze))
        pa = undirected("gaze", dogaze);
    else if (pm->mflags2 & FlWere)
        pa = undirected("summon allies", dosummon);
    else if (is(pm, PM_CAVE_SPIDER) || is(pm, PM_GIANT_SPIDER))
        pa = undirected("spin web", dospinweb);
    else if (pm->mflags1 & FlHide)
        pa = undirected("hide", dohide);
    else if (is(pm, PM_MIND_FLAYER) || is(pm, PM_MASTER_MIND_FLAYER))
        pa = undirected("mind blast", domindblast);
    else if (is(pm, PM_GREMLIN))
        pa = undirected("multiply", dogremlin_multiply);
    else if (pm->mlet == McUnicorn && (pm->mflags2 & FlJewels))
        pa = undirected("activate horn", dopolyself_unihorn);
    else if (pm->msound == MsShriek)
        pa = undirected("shriek", doshriek);
    else
        return false;
    return true;
}

// Decides which odds mind_blast_reach uses.
bool telepathic(const permonst *pm)
{
    return is(pm, PM_FLOATING_EYE) || is(pm, PM_MIND_FLAYER) || is(pm, PM_MASTER_MIND_FLAYER);
}

// The word for how the blast found the creature, or null when it missed.
const char *mind_blast_reach(const monst *mon)
{
    // A telepathic creature that cannot see is reached every time. One that can see is reached
    // when the first roll is nonzero (1 in 2) or, failing that, when the second is zero (1 in 10):
    // 50% + 5% = 55%. The second roll is made only if the first fails.
    if (telepathic(mon->data)) {
        if (!mon->mcansee)
            return "telepathy";
        if (rn2_on_rng(2, rng_main) || !rn2_on_rng(10, rng_main))
            return "latent telepathy";
        return nullptr;
    }
    // A creature without telepathy is reached one time in ten.
    return rn2_on_rng(10, rng_main) ? nullptr : "mind";
}

// Takes the whole cost or nothing: with 15 energy a cost of 15 succeeds and leaves 0, while with
// 14 the refusal is printed and the energy stays as it was. Callers must stop on false.
bool spend_energy(int cost, const char *refusal)
{
    if (u.uen < cost) {
        // The refusal goes through "%s", so a percent sign in it would not be read as a format.
        pline(msgc_cancelled, "%s", refusal);
        return false;
    }
    u.uen -= cost;
    return true;
}

}  // namespace

// Searches into a local record first, so the caller's *pa is left untouched when the form has no
// ability. A null pa asks only the yes or no question.
bool has_polyform_ability(const permonst *pm, polyform_ability *pa)
{
    polyform_ability found{};
    if (!find_ability(pm, found))
        return false;
    if (pa)
        *pa = found;
    return true;
}

const permonst *monability_form()
{
    return u.umonnum == u.umonster ? &mons[own_race_species()] : youmonst.data;
}

int domonability(const zd_cmd_arg *arg)
{
    polyform_ability pa{};
    // The handler's result is passed on unchanged, so each handler alone decides whether the
    // command took time. The flag must be tested before the union is read.
    if (has_polyform_ability(monability_form(), &pa))
        return pa.directed ? pa.handler_directed(arg) : pa.handler_undirected();
    if (u.umonnum == u.umonster)
        pline(msgc_cancelled, "You don't have a special ability in your normal form!");
    else
        pline(msgc_cancelled, "Any special ability you may have is purely reflexive.");
    return 0;
}

int dobreathe(const zd_cmd_arg *arg)
{
    // Tested before spend_energy, so a strangled hero is refused without losing energy.
    if (hero_has(STRANGLED)) {
        pline(msgc_cancelled, "You can't breathe.  Sorry.");
        return 0;
    }
    if (!spend_energy(15, "You don't have enough energy to breathe!"))
        return 0;
    schar dx, dy, dz;
    if (!getargdir(arg, nullptr, &dx, &dy, &dz))
        return 0;
    // The attack is looked up again in the hero's current form, because the handler receives only
    // the command argument and not what find_ability found.
    const attack *breath = attacktype_fordmg(youmonst.data, AtBreath, -1);
    if (!breath)
        impossible("bad breath attack?");
    else
        buzz(19 + breath->adtyp, breath->damn, u.ux, u.uy, dx, dy);
    return 1;
}

int dospit(const zd_cmd_arg *arg)
{
    // The direction is asked for first, so backing out creates no venom object and takes no time.
    schar dx, dy, dz;
    if (!getargdir(arg, nullptr, &dx, &dy, &dz))
        return 0;
    const attack *spit = attacktype_fordmg(youmonst.data, AtSpit, -1);
    if (!spit) {
        impossible("dospit: no spitting attack");
        return 0;
    }
    // Acid is the starting value, so the acid case has nothing to change, and an unexpected damage
    // type is reported but still throws acid venom.
    int otyp = ACID_VENOM;
    switch (spit->adtyp) {
    case AdStrDrain:
    case AdBlind: otyp = BLINDING_VENOM; break;
    case AdLevelDrain: otyp = VAMPIRE_BLOOD; break;
    case AdAcid: break;
    default: impossible("dospit: bad damage type"); break;
    }
    obj *venom = mktemp_sobj(level, otyp);
    venom->spe = 1;
    throwit(venom, 0, false, dx, dy, dz, nullptr);
    return 1;
}

// Whatever castum returns becomes the answer to whether the command took time.
int docast_at_magc() { return castum(nullptr, attacktype_fordmg(youmonst.data, AtCast, -1)); }

int doremove()
{
    if (!is_punished()) {
        pline(msgc_cancelled, "You are not chained to anything!");
        return 0;
    }
    unpunish();
    return 1;
}

int dosummon()
{
    if (!spend_energy(10, "You lack the energy to send forth a call for help!"))
        return 0;
    pline(msgc_actionok, "You call upon your brethren for help!");
    // were_summon needs somewhere to put this count, but only its return value matters here. The
    // energy and the turn are spent even when nobody comes.
    int seen = 0;
    if (!were_summon(&youmonst, &seen, nullptr))
        pline(msgc_failcurse, "But none arrive.");
    return 1;
}

int dohide()
{
    // A mimic hides by taking on an object's appearance, other forms by setting u.uundetected.
    // Both states are checked, so that hiding twice costs no time.
    const bool mimic = youmonst.data->mlet == McMimic;
    if (u.uundetected || (mimic && youmonst.m_ap_type != M_AP_NOTHING)) {
        pline(msgc_cancelled, "You are already hiding.");
        return 0;
    }
    if (mimic) {
        youmonst.m_ap_type = M_AP_OBJECT;
        youmonst.mappearance = STRANGE_OBJECT;
    } else {
        u.uundetected = 1;
    }
    // Redraws the hero's square, which has to happen after the hiding state has changed.
    newsym(u.ux, u.uy);
    return 1;
}

int domindblast()
{
    if (!spend_energy(10, "You concentrate but lack the energy to maintain doing so."))
        return 0;
    pline(msgc_occstart, "You concentrate.");
    pline_implied(msgc_occstart, "A wave of psychic energy pours out.");
    monst *next = nullptr;
    // The successor is fetched before the body runs, because killed() may be called on the current
    // creature and the loop must not depend on its link afterwards.
    for (monst *mon = level->monlist; mon; mon = next) {
        next = mon->nmon;
        // Squared distance avoids a root: 144 is a radius of 12 squares. A creature 12 columns
        // away in the same row is in range (144), one row further off it is not (145).
        const int dx = mon->mx - u.ux, dy = mon->my - u.uy;
        if (mon->deadmonster || dx * dx + dy * dy > 144 || mon->mpeaceful)
            continue;
        const char *reach = mind_blast_reach(mon);
        if (!reach)
            continue;
        pline(msgc_combatgood, "You lock in on %s %s.", s_suffix(mon_nam(mon)), reach);
        // Damage is 1 to 15, since the roll gives 0 to 14.
        mon->mhp -= rn2_on_rng(15, rng_main) + 1;
        if (mon->mhp <= 0)
            killed(mon);
    }
    return 1;
}

int dogremlin_multiply()
{
    if (level->locations[u.ux][u.uy].typ != FOUNTAIN) {
        pline(msgc_cancelled, "There's no fountain here to multiply in.");
        return 0;
    }
    // The fountain is put at risk of drying up only when the split succeeded; a failed attempt
    // still takes the turn.
    if (split_mon(&youmonst, nullptr))
        dryup(u.ux, u.uy, true);
    return 1;
}

// No horn object is passed, as the horn belongs to the form and not to the inventory.
int dopolyself_unihorn()
{
    use_unicorn_horn(nullptr);
    return 1;
}

int doshriek()
{
    pline(msgc_actionok, "You shriek.");
    // A buried hero wakes nobody, yet the shriek still takes the turn.
    if (u.uburied)
        pline(msgc_yafm, "Unfortunately sound does not carry well through rock.");
    else
        aggravate();
    return 1;
}

void aggravate()
{
    for (monst *mon = level->monlist; mon; mon = mon->nmon) {
        if (mon->deadmonster)
            continue;
        mon->msleeping = 0;
        // The roll is made only for creatures that cannot move. mfrozen is cleared together with
        // mcanmove, so no leftover count remains on a creature that is able to act.
        if (!mon->mcanmove && !rn2(5)) {
            mon->mfrozen = 0;
            mon->mcanmove = 1;
        }
        strategy(mon, true);
    }
}

// The text stays valid after the local record is gone, because every description is a string
// literal.
const char *polyform_ability_description(const permonst *pm)
{
    polyform_ability pa{};
    return has_polyform_ability(pm, &pa) ? pa.description : nullptr;
}
