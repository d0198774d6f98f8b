// The gaze of the hero's form: confusing or burning every creature the hero can
// see that can see the hero, and what looking into a floating eye or at Medusa
// does to the gazer.

#include "mon_ability.h"

#include "end.h"
#include "gamestate.h"
#include "messages.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mon_react.h"
#include "mondata.h"
#include "monst_types.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "turnloop.h"
#include "vision.h"
#include "you.h"
#include "zap.h"

namespace {

// What one creature's turn in the gaze means for dogaze: looked silences the closing "no place in
// particular" message, unnoticed does not, and frozen ends the whole gaze.
enum class gaze_result { unnoticed, looked, frozen };

// The creature must be able to see, move and have eyes, and be neither asleep nor stunned. Failing
// any one of these means no effect and no answer from it.
bool can_meet_gaze(const monst *mon)
{
    return mon->mcansee && mon->mcanmove && !mon->msleeping && !mon->mstun &&
           !(mon->data->mflags1 & FlNoEyes);
}

void fiery_gaze(monst *mon)
{
    // Two six-sided dice: each roll gives 0 to 5, and the added 2 makes the sum 2 to 12.
    int damage = rn2_on_rng(6, rng_main) + rn2_on_rng(6, rng_main) + 2;
    if (m_has_property(mon, FIRE_RES, any_reason, false)) {
        pline(msgc_combatimmune, "The fire doesn't burn %s!", mon_nam(mon));
        damage = 0;
    } else {
        pline(msgc_combatgood, "You attack %s with a fiery gaze!", mon_nam(mon));
    }
    // Belongings can burn even when the creature itself resists. At level 10 scrolls and potions
    // each have a 10 in 20 chance and spellbooks 10 in 25; the chance is certain from level 20 and
    // 25 respectively.
    if (rn2_on_rng(20, rng_main) < u.ulevel)
        destroy_mitem(mon, OCLASS_SCROLL, AdFire);
    if (rn2_on_rng(20, rng_main) < u.ulevel)
        destroy_mitem(mon, OCLASS_POTION, AdFire);
    if (rn2_on_rng(25, rng_main) < u.ulevel)
        destroy_mitem(mon, OCLASS_SPELLBOOK, AdFire);
    mon->mhp -= damage;
    if (mon->mhp <= 0)
        killed(mon);
}

// The floating eye's and Medusa's answer; true when the hero was frozen.
bool gaze_returned(monst *mon)
{
    if (mon->data == &mons[PM_FLOATING_EYE] && !mon->mcan) {
        if (!hero_has(FREE_ACTION)) {
            pline(msgc_statusbad, "You are frozen by %s gaze!", s_suffix(mon_nam(mon)));
            int turns = 0;
            // Below level 7 there is a one in four chance of a flat 200 turns. Otherwise one die
            // is rolled for each level of the creature plus one, as the loop includes m_lev: level
            // 2 with a 70-sided die gives three rolls, 3 to 210 turns.
            if (u.ulevel < 7 && !rn2_on_rng(4, rng_main)) {
                turns = 200;
            } else {
                const int die = mon->data->mattk[0].damd;
                for (int i = 0; i <= mon->m_lev; i++)
                    turns += rn2_on_rng(die, rng_main) + 1;
            }
            helpless(turns, hr_paralyzed, "frozen by gazing at a monster", nullptr);
            return true;
        }
        pline(msgc_noconsequence, "You stiffen momentarily under %s gaze.", s_suffix(mon_nam(mon)));
    }
    if (mon->data == &mons[PM_MEDUSA] && !mon->mcan) {
        pline(msgc_badidea, "Gazing at the awake %s is not a very good idea.", l_monnam(mon));
        pline(msgc_fatal_predone, "You turn to stone...");
        done(STONING, killer_msg(STONING, "deliberately meeting Medusa's gaze"));
    }
    // Also reached if done() returns, so a hero who survives the stoning goes on to gaze at the
    // remaining creatures.
    return false;
}

// Handles one creature, from the refusals to its answer. The refusals count as looked because each
// has already printed its own message.
gaze_result gaze_at(monst *mon, int adtyp)
{
    if (!(msensem(mon, &youmonst) & visual_senses)) {
        pline(msgc_failcurse, "%s seems not to notice your gaze.", Monnam(mon));
        return gaze_result::looked;
    }
    if (!(msensem(&youmonst, mon) & seen_senses)) {
        pline(msgc_failcurse, "You can't see where to gaze at %s.", Monnam(mon));
        return gaze_result::looked;
    }
    // Confusion removes this restraint, so a confused hero gazes at pets and peaceful creatures
    // too.
    if ((mon->mtame || mon->mpeaceful) && !hero_has(CONFUSION)) {
        pline(msgc_cancelled, "You avoid gazing at %s.", y_monnam(mon));
        return gaze_result::looked;
    }
    // Comes before the check for a met gaze, so even a sleeping or eyeless target is treated as
    // provoked.
    setmangry(mon);
    if (!can_meet_gaze(mon))
        return gaze_result::unnoticed;
    if (adtyp == AdConfuse) {
        if (mon->mconf)
            pline(msgc_combatgood, "%s is getting more and more confused.", Monnam(mon));
        else
            pline(msgc_combatgood, "Your gaze confuses %s!", mon_nam(mon));
        mon->mconf = 1;
    } else {
        fiery_gaze(mon);
    }
    // A creature killed by the fire gives no answer; without this test a dead floating eye could
    // still freeze the hero.
    if (!mon->deadmonster && gaze_returned(mon))
        return gaze_result::frozen;
    return gaze_result::looked;
}

}  // namespace

int dogaze()
{
    const attack *gaze = attacktype_fordmg(youmonst.data, AtGaze, -1);
    // A form without a gaze attack yields 0, so the one check below reports both a missing attack
    // and an unsupported type.
    const int adtyp = gaze ? gaze->adtyp : 0;
    if (adtyp != AdConfuse && adtyp != AdFire) {
        impossible("gaze attack %d?", adtyp);
        return 0;
    }
    if (hero_has(BLINDED)) {
        pline(msgc_cancelled, "You can't see anything to gaze at.");
        return 0;
    }
    if (u.uen < 15) {
        pline(msgc_cancelled, "You lack the energy to use your special gaze!");
        return 0;
    }
    // Paid once for the whole gaze, however many creatures it meets, and only after every refusal
    // that takes no time.
    u.uen -= 15;
    bool looked = false;
    monst *next = nullptr;
    for (monst *mon = level->monlist; mon; mon = next) {
        next = mon->nmon;
        // The creature must be sensed and also stand on a square in line of sight. viz_array is
        // indexed by row first, then column.
        if (mon->deadmonster || !(msensem(&youmonst, mon) & ordinary_senses) ||
            !(viz_array[mon->my][mon->mx] & COULD_SEE))
            continue;
        const gaze_result result = gaze_at(mon, adtyp);
        // A frozen hero stops here, so creatures later in the list are not gazed at; the turn
        // still counts.
        if (result == gaze_result::frozen)
            return 1;
        looked = looked || result == gaze_result::looked;
    }
    if (!looked)
        pline(msgc_notarget, "You gaze at no place in particular.");
    return 1;
}
