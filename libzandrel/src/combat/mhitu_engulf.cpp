// The two attacks that change where the attacker is: engulfing the hero (the swallow, the
// damage of each turn inside, the release) and a monster's active explosion at the hero.

#include "mhitu.h"

#include <algorithm>

#include "artifact.h"
#include "attrib.h"
#include "ball.h"
#include "display.h"
#include "display_effects.h"
#include "dungeon.h"
#include "gamestate.h"
#include "leash.h"
#include "level_types.h"
#include "light_tool.h"
#include "messagechannel.h"
#include "messages.h"
#include "mhitu_internal.h"
#include "mon.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mon_react.h"
#include "mondata.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "polyself.h"
#include "potion.h"
#include "prop.h"
#include "ride.h"
#include "rng.h"
#include "teleport_pos.h"
#include "timeout_effects.h"
#include "trap.h"
#include "turnloop.h"
#include "vision.h"
#include "worn.h"
#include "you.h"
#include "zandrel_types.h"

namespace {

bool fire_form()
{
    const int pm = u.umonnum;
    return pm == PM_FLAMING_SPHERE || pm == PM_FIRE_VORTEX || pm == PM_FIRE_ELEMENTAL ||
           pm == PM_SALAMANDER;
}

bool is_animal(const monst *mon) { return mon->data->mflags1 & FlAnimal; }

// Counts both the resistance of the species and one the individual monster has gained.
bool resists_stoning(const monst *mon)
{
    return (mon->data->mresists & MR_STONE) || (mon->mintrinsics & MR_STONE);
}

int roll_damage(const attack *mattk) { return dice(mattk->damn, mattk->damd); }

// Rounding up keeps a hit of 1 from vanishing: 7 becomes 4, 1 stays 1 and 0 stays 0.
int half_rounded_up(int n) { return (n + 1) / 2; }

msg_channel channel(monst *mtmp, combatresult cr) { return combat_msgc(mtmp, &youmonst, cr); }

// A boulder fills the pit the hero stands in, so nothing can swallow the hero there.
bool boulder_in_pit()
{
    const trap *t = t_at(level, u.ux, u.uy);
    if (!t || (t->ttyp != PIT && t->ttyp != SPIKED_PIT))
        return false;
    // The whole pile on the square is searched, since the boulder need not be on top.
    for (const obj *o = level->objects[u.ux][u.uy]; o; o = o->nexthere)
        if (o->otyp == BOULDER)
            return true;
    return false;
}

int swallow_time(const monst *mtmp)
{
    // The sign is split off so that rnd gets a positive argument. A level 10 engulfer gives
    // rnd(15) / 2, 0 to 7; a level 30 one gives 0 to -2; level 25 leaves 0.
    int t = 25 - mtmp->m_lev;
    if (t > 0)
        t = rnd(t) / 2;
    else if (t < 0)
        t = -(rnd(-t) / 2);
    // Better armour, meaning a lower class, lengthens the stay: at class 10 the level 10 engulfer
    // above holds the hero 2 to 7 turns, at class 0 it is 10 to 17. The floor of 2 also keeps the
    // result positive for the unsigned counter.
    return std::max(2, t - get_player_ac() + 10);
}

// Steps 2.2 to 2.6 of engulfing; -1 when the hero is now inside, else the slot result.
int swallow_hero(monst *mtmp)
{
    // Refused before anything has been changed, so returning here needs no undoing.
    if (youmonst.data->msize > MzLarge || boulder_in_pit())
        return 0;
    const bool punished = is_punished();
    // The ball and chain are lifted before the positions change. Both ways out below put them
    // back, and a new exit after this point must do so too.
    if (punished)
        unplacebc();
    const xchar ox = mtmp->mx, oy = mtmp->my;
    // The map and the monster's own coordinates must change together: the old square is emptied
    // and the engulfer takes the hero's square. The old position was saved above for redrawing.
    level->monsters[ox][oy] = nullptr;
    mtmp->mtrapped = 0;
    level->monsters[u.ux][u.uy] = mtmp;
    mtmp->mx = u.ux;
    mtmp->my = u.uy;
    u.ustuck = mtmp;
    newsym(ox, oy);
    if (is_animal(mtmp) && u.usteed) {
        pline(msgc_statusbad, "%s lunges forward and plucks you off %s!", Monnam(mtmp),
              mon_nam(u.usteed));
        dismount_steed(4);
    } else {
        pline(msgc_statusbad, "%s engulfs you!", Monnam(mtmp));
    }
    action_interrupted();
    reset_occupations(true);
    // The engulfer lifts the hero out of whatever held him, so the trap counter is cleared; left
    // set, it would still bind him after the release.
    if (u.utrap) {
        pline(msgc_statusheal, "You are released from the %s!", u.utraptype == 2 ? "web" : "trap");
        u.utrap = 0;
    }
    if (const int n = number_leashed(); n > 0) {
        pline(msgc_petwarning, "The %s %s loose.", n > 1 ? "leashes" : "leash",
              n > 1 ? "snap" : "snaps");
        unleash_all();
    }
    // An engulfer that cannot stand the hero's petrifying form turns to stone at once. This
    // happens before uswallow is set, so the hero does not count as swallowed.
    if (petrifying_form() && !resists_stoning(mtmp)) {
        expels(mtmp, mtmp->data, false);
        // expels may have moved the engulfer, so its position is read again. That square is
        // emptied before place_monster puts it back on the hero's square; otherwise the map would
        // hold it twice.
        const xchar expelled_x = mtmp->mx, expelled_y = mtmp->my;
        level->monsters[expelled_x][expelled_y] = nullptr;
        place_monster(mtmp, u.ux, u.uy);
        // The expelling drew it beside the hero; it is stoned where it engulfed him.
        newsym(expelled_x, expelled_y);
        if (punished)
            placebc();
        minstapetrify(mtmp, true);
        // The engulfer may survive the petrification, so the result depends on whether it is
        // really gone: 2 ends its turn, 0 counts as an attack that did not land.
        return monster_gone(mtmp) ? 2 : 0;
    }
    windowprocs.win_pause(P_MESSAGE);
    vision_recalc(2);
    u.uswallow = 1;
    // The engulfer's idea of where the hero stands is reset, since it now contains him.
    mtmp->mux = mu_unknown_x;
    mtmp->muy = mu_unknown_y;
    if (punished)
        placebc();
    // gulpmu counts this down in the same action, so a stay of 2 already stands at 1 when the
    // first damage is worked out.
    u.uswldtim = uint32_t(swallow_time(mtmp));
    swallowed(1);
    for (obj *o = invent; o; o = o->nobj)
        snuff_lit(o);
    return -1;
}

// An elemental engulfer's damage: nothing when cancelled or on a failed coin, a third in
// challenge mode against a resistant hero, and nothing otherwise against one.
int elemental_engulf(monst *mtmp, int tmp, youprop resistance, int adtyp, const char *immune,
                     const char *hurt)
{
    // Half of the turns inside do nothing, and no message is given for them.
    if (mtmp->mcan || !rn2(2))
        return 0;
    if (hero_has(resistance)) {
        shieldeff(u.ux, u.uy);
        pline(channel(mtmp, cr_immune), "%s", immune);
        // The golem effect gets the full roll, not the reduced damage, since a golem form may
        // react to the element even when the hero resists it.
        ugolemeffects(adtyp, tmp);
        return flags.challenge ? tmp / 3 : 0;
    }
    pline(channel(mtmp, cr_hit), "%s", hurt);
    return tmp;
}

int digestion(monst *mtmp, int tmp)
{
    if (hero_has(SLOW_DIGESTION)) {
        // Setting the counter to 0 makes maybe_release let the hero go at the end of this same
        // attack.
        u.uswldtim = 0;
        return 0;
    }
    if (u.uswldtim == 0) {
        pline(msgc_fatal_predone, "%s totally digests you!", Monnam(mtmp));
        // Full digestion deals exactly the hit points left, from the polymorphed form's pool when
        // there is one. gulpmu halves damage for HALF_PHDAM later, so it is doubled here to stay
        // deadly: 15 becomes 30, and half of that rounded up is 15 again.
        const int hp = u.umonnum != u.umonster ? u.mh : u.uhp;
        return hero_has(HALF_PHDAM) ? 2 * hp : hp;
    }
    pline(u.uswldtim < 3 ? msgc_fatal : msgc_statusbad, "%s%s digests you!", Monnam(mtmp),
          u.uswldtim == 2 ? " thoroughly" : u.uswldtim == 1 ? " utterly" : "");
    exercise(A_STR, false);
    return tmp;
}

int fog_or_debris(monst *mtmp, int tmp)
{
    // AdPhys covers two kinds of engulfer: the fog cloud works through the hero's breathing, and
    // others batter him with debris.
    if (mtmp->data != &mons[PM_FOG_CLOUD]) {
        pline(channel(mtmp, cr_hit), "You are pummeled with debris!");
        exercise(A_STR, false);
        return tmp;
    }
    const bool breathing =
        hero_has(MAGICAL_BREATHING) || (youmonst.data->mflags1 & FlBreathless);
    const char *feeling = fire_form()   ? "are smoldering out!"
                          : breathing  ? "find it mildly uncomfortable."
                          : (youmonst.data->mflags1 & FlAmphibious) ? "feel comforted."
                                                                   : "can barely breathe!";
    // The damage is decided apart from the wording: only MAGICAL_BREATHING outside a fire form
    // prevents it, so a breathless form reads the mild message and is still hurt.
    const bool unhurt = hero_has(MAGICAL_BREATHING) && !fire_form();
    pline(unhurt ? msgc_playerimmune : msgc_statusbad, "You are laden with moisture and %s",
          feeling);
    return unhurt ? 0 : tmp;
}

int engulf_damage(monst *mtmp, const attack *mattk, int tmp)
{
    switch (mattk->adtyp) {
    case AdDigest:
        return digestion(mtmp, tmp);
    case AdPhys:
        return fog_or_debris(mtmp, tmp);
    case AdAcid:
        if (hero_has(ACID_RES)) {
            pline(msgc_playerimmune, "You are covered with a seemingly harmless goo.");
            return 0;
        }
        pline(channel(mtmp, cr_hit), hero_has(HALLUC) ? "Ouch!  You've been slimed!"
                                                      : "You are covered in slime!  It burns!");
        exercise(A_STR, false);
        return tmp;
    case AdBlind:
        if (can_blnd(mtmp, &youmonst, mattk->aatyp, nullptr)) {
            if (hero_has(BLINDED)) {
                // A hero who is already blind gets one more turn for each turn inside, so the
                // blindness does not run out there; a seeing hero gets the whole roll. In both
                // cases the hit points are spared.
                make_blinded(int32_t(u.uintrinsic[BLINDED] & intrinsic_timeout_mask) + 1, false);
            } else {
                pline(msgc_statusbad, "You can't see in here!");
                make_blinded(tmp, false);
                if (!hero_has(BLINDED))
                    pline(msgc_statusheal, "Your vision quickly clears.");
            }
        }
        return 0;
    case AdElectricity:
        return elemental_engulf(mtmp, tmp, SHOCK_RES, AdElectricity,
                                flags.challenge ? "You tingle a bit." : "You seem unhurt.",
                                "The air around you crackles with electricity.");
    case AdCold:
        return elemental_engulf(mtmp, tmp, COLD_RES, AdCold,
                                flags.challenge ? "You feel chilly." : "You feel mildly chilly.",
                                "You are freezing to death!");
    case AdFire: {
        const int dmg = elemental_engulf(mtmp, tmp, FIRE_RES, AdFire,
                                         flags.challenge ? "You feel hot." : "You feel mildly hot.",
                                         "You are burning to a crisp!");
        // Runs whatever elemental_engulf returned, so a resisted or failed burn still removes
        // slime.
        burn_away_slime();
        return dmg;
    }
    case AdDisease:
        return diseasemu(mtmp->data, "You feel terribly sick.") ? tmp : 0;
    default:
        return 0;
    }
}

// Step 5 of engulfing: the engulfer lets the hero go when it must.
void maybe_release(monst *mtmp)
{
    const char *how = is_animal(mtmp) ? "regurgitated" : "expelled";
    // The hero may have taken a petrifying form while inside, so this is tested again each turn
    // and comes before the timer.
    if (petrifying_form() && !resists_stoning(mtmp)) {
        pline(msgc_statusheal, "%s very hurriedly %s you!", Monnam(mtmp),
              is_animal(mtmp) ? "regurgitates" : "expels");
        expels(mtmp, mtmp->data, false);
    } else if (u.uswldtim == 0 || youmonst.data->msize > MzLarge) {
        pline(msgc_statusheal, "You get %s!", how);
        if (is_animal(mtmp) ||
            (dmgtype(mtmp->data, AdDigest) && hero_has(SLOW_DIGESTION)))
            pline_implied(msgc_hint, "Obviously %s doesn't like your taste.", mon_nam(mtmp));
        expels(mtmp, mtmp->data, false);
    }
}

}  // namespace

int gulpmu(monst *mtmp, const attack *mattk)
{
    flush_screen();
    // Rolled before the swallow attempt, so the random draw is made even when the hero cannot be
    // engulfed.
    int tmp = roll_damage(mattk);
    if (!u.uswallow) {
        // A negative result means the hero is now inside, and control falls through to the damage:
        // being swallowed and the first turn inside belong to one attack.
        if (const int r = swallow_hero(mtmp); r >= 0)
            return r;
    }
    // With the hero already inside, only the monster holding him may go on; another engulfer's
    // attack does nothing.
    if (mtmp != u.ustuck)
        return 0;
    // Counted down before the damage, because digestion reads the new value: 0 means total
    // digestion now. The test for 0 keeps the unsigned counter from wrapping round.
    if (u.uswldtim > 0)
        u.uswldtim--;
    tmp = engulf_damage(mtmp, mattk, tmp);
    if (hero_has(HALF_PHDAM))
        tmp = half_rounded_up(tmp);
    mdamageu(mtmp, tmp);
    // A hero who refuses to die stops praying, and the answer may kill the engulfer.
    if (monster_gone(mtmp))
        return 2;
    if (tmp)
        action_interrupted();
    maybe_release(mtmp);
    return 1;
}

namespace {

void unaffected(int adtyp, int tmp)
{
    pline(msgc_playerimmune, "You seem unaffected by it.");
    ugolemeffects(adtyp, tmp);
}

// A blast of blinding light; an unseen one blinds for half as long, or not at all.
void blinding_blast(monst *mtmp, int tmp)
{
    if (resists_blnd(&youmonst)) {
        unaffected(AdBlind, tmp);
        return;
    }
    // When the hero does not sense the attacker by sight, the blast is halved and then set against
    // his level. A roll of 20 becomes 10, and at level 5 rn2(10) falls below 5 half of the time,
    // sparing him. At level 10 or above it would not blind him at all.
    if (!(msensem(&youmonst, mtmp) & visual_senses)) {
        tmp /= 2;
        // A halved blast of 0 draws nothing: there is no range to draw from.
        if (tmp == 0 || rn2(tmp) < u.ulevel) {
            pline(channel(mtmp, cr_miss), "You get the impression it was not terribly bright.");
            return;
        }
    }
    pline(msgc_statusbad, "You are blinded by a blast of light!");
    make_blinded(tmp, false);
    if (!hero_has(BLINDED))
        pline(msgc_statusheal, "Your vision quickly clears.");
}

void kaleidoscopic_blast(int tmp, bool defended)
{
    const int pm = u.umonnum;
    // Blind heroes cannot see the light, and forms that deal in such effects are immune, as is a
    // hero whose wielded item defends against it.
    if (defended || hero_has(BLINDED) || pm == PM_BLACK_LIGHT || pm == PM_VIOLET_FUNGUS ||
        dmgtype(youmonst.data, AdStun)) {
        unaffected(AdHallucination, tmp);
        return;
    }
    const bool was = hero_has(HALLUC);
    if (!was)
        pline(msgc_statusbad, "You are caught in a blast of kaleidoscopic light!");
    make_hallucinated(int32_t(u.uintrinsic[HALLUC] & intrinsic_timeout_mask) + tmp, false);
    // Compared with the state before the blast: a hero who was already hallucinating gets a longer
    // timeout, but as the state itself did not change he reads the other message.
    if (hero_has(HALLUC) != was)
        pline(msgc_statusbad, "You are freaked out.");
    else
        pline(msgc_playerimmune, "You seem unaffected.");
}

void physical_blast(monst *mtmp, const attack *mattk, int tmp, bool not_affected)
{
    const int adtyp = mattk->adtyp;
    // The matching resistance counts the same as a defending weapon: the whole blast is avoided
    // here, with no reduced damage in challenge mode.
    if ((adtyp == AdCold && hero_has(COLD_RES)) || (adtyp == AdFire && hero_has(FIRE_RES)) ||
        (adtyp == AdElectricity && hero_has(SHOCK_RES)))
        not_affected = true;
    if (not_affected) {
        unaffected(adtyp, tmp);
        return;
    }
    // At dexterity 15, rnd(20) is lower on 14 results of 20. Ducking and HALF_PHDAM add up, each
    // rounding up: a blast of 15 becomes 8, then 4.
    if (acurr(A_DEX) > rnd(20)) {
        pline(channel(mtmp, cr_resist), "You duck some of the blast.");
        tmp = half_rounded_up(tmp);
    } else {
        pline_implied(channel(mtmp, cr_hit), "You get blasted!");
    }
    if (adtyp == AdFire)
        burn_away_slime();
    if (hero_has(HALF_PHDAM))
        tmp = half_rounded_up(tmp);
    mdamageu(mtmp, tmp);
}

}  // namespace

int explmu(monst *mtmp, const attack *mattk)
{
    // A cancelled monster does not explode and stays where it is, so this must come before it is
    // taken off the map.
    if (mtmp->mcan)
        return 0;
    const int tmp = roll_damage(mattk);
    const bool defended = defends(mattk->adtyp, which_armor(&youmonst, os_wep));
    hitmsg(mtmp, mattk);
    // The position is kept because it is needed again after mondead, for putting the monster back
    // and for the noise.
    const xchar x = mtmp->mx, y = mtmp->my;
    // The exploding monster leaves its square before the blast is resolved, so the hero sees it
    // gone while the messages appear.
    level->monsters[x][y] = nullptr;
    newsym(x, y);
    switch (mattk->adtyp) {
    case AdCold: case AdFire: case AdElectricity:
        physical_blast(mtmp, mattk, tmp, defended);
        break;
    case AdBlind:
        blinding_blast(mtmp, tmp);
        break;
    case AdHallucination:
        kaleidoscopic_blast(tmp, defended);
        break;
    default:
        // Other damage types have no blast of their own; only a defended hero gets a message.
        if (defended)
            unaffected(mattk->adtyp, tmp);
        break;
    }
    // Put back on the map so that mondead finds the monster on its square and can remove it in the
    // ordinary way.
    level->monsters[x][y] = mtmp;
    mondead(mtmp);
    wake_nearto(x, y, 49);
    // mondead need not be final, so a monster that comes through it gives 0 instead of 2.
    return monster_gone(mtmp) ? 2 : 0;
}
