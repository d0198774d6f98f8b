// A monster's gaze at the hero by its damage type: fire, blinding radiance, stunning,
// confusion and Medusa's petrifying look with its reflection.

#include "gaze.h"

#include "display.h"
#include "end.h"
#include "gamestate.h"
#include "mathutil.h"
#include "messages.h"
#include "mhitm.h"
#include "mhitu.h"
#include "mon.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mondata.h"
#include "potion.h"
#include "prop.h"
#include "reflect.h"
#include "rng.h"
#include "role.h"
#include "timeout_effects.h"
#include "trap.h"
#include "turnloop.h"
#include "vision.h"
#include "zap.h"

namespace {

// Turns a gaze attack into its effect on the hero, one handler per damage type, chosen by gazemu.
// A handler first asks whether the gaze can reach the hero, then lets hallucination turn it into a
// harmless remark, and only then applies the effect. Fire, stunning and confusion share one set of
// conditions; blinding and stoning bring their own. The result is 0 except when a reflected gaze
// has killed the gazer, which gives 2.
bool hero_sees(const monst *mon) { return (msensem(&youmonst, mon) & seen_senses) != 0; }

bool sees_hero(const monst *mon) { return (msensem(mon, &youmonst) & visual_senses) != 0; }

// Asks only for a clear line between the two, which is why callers also test hero_sees.
bool in_hero_sight(const monst *mon) { return couldsee(mon->mx, mon->my); }

bool hallucinating() { return hero_has(HALLUC); }

// The common condition of the gazes that need the gazer's eyes and a free turn.
bool can_gaze(const monst *mtmp)
{
    // The roll lets four in five gazes through and stands last, so no random number is spent when
    // another condition fails. mspec_used is the pause that the stunning and confusing gazes set.
    return !mtmp->mcan && hero_sees(mtmp) && in_hero_sight(mtmp) && mtmp->mcansee &&
           !mtmp->mspec_used && rn2(5);
}

int fire_gaze(monst *mtmp)
{
    if (!can_gaze(mtmp))
        return 0;
    int dmg = dice(2, 6);
    if (hallucinating()) {
        pline(msgc_playerimmune, "%s is so beautiful, %s sets your heart ablaze!", Monnam(mtmp),
              genders[pronoun_gender(mtmp)].he);
        // Leaves before anything burns, so hallucination protects the items too.
        return 0;
    }
    if (hero_has(FIRE_RES)) {
        pline(combat_msgc(mtmp, &youmonst, cr_immune),
              "%s glares at you, but you fail to catch fire.", Monnam(mtmp));
        // Fire resistance cancels only the hit points; slime, items and candles are still affected
        // below.
        dmg = 0;
    } else {
        pline(combat_msgc(mtmp, &youmonst, cr_hit), "%s attacks you with a fiery gaze!",
              Monnam(mtmp));
    }
    action_interrupted();
    burn_away_slime();
    // The chance grows with the gazer's level: at level 10 it is 10 in 20 for scrolls, potions and
    // candles, and 10 in 25 for spellbooks. From level 20 the first three are certain.
    if (rn2(20) < mtmp->m_lev)
        destroy_item(OCLASS_SCROLL, AdFire);
    if (rn2(20) < mtmp->m_lev)
        destroy_item(OCLASS_POTION, AdFire);
    if (rn2(25) < mtmp->m_lev)
        destroy_item(OCLASS_SPELLBOOK, AdFire);
    if (rn2(20) < mtmp->m_lev)
        set_candles_afire();
    if (dmg)
        mdamageu(mtmp, dmg);
    return 0;
}

int blinding_gaze(monst *mtmp, const attack *mattk)
{
    // can_gaze is not used: neither working eyes, a pause nor a roll matters here. The distance is
    // squared, so 144 means up to 12 squares in a straight line.
    if (mtmp->mcan || !hero_sees(mtmp) || resists_blnd(&youmonst) ||
        dist2(mtmp->mx, mtmp->my, u.ux, u.uy) > 144)
        return 0;
    const int blnd = dice(mattk->damn, mattk->damd);
    if (hallucinating()) {
        pline(msgc_playerimmune, "%s is totally radiant!", Monnam(mtmp));
        return 0;
    }
    pline(msgc_statusbad, "You are blinded by %s radiance!", s_suffix(mon_nam(mtmp)));
    make_blinded(blnd, false);
    action_interrupted();
    // Checked after make_blinded, because the blindness may not take hold; the stun of 1 to 3
    // follows only if it did.
    if (hero_blind())
        make_stunned(rn2(3) + 1, true);
    else
        pline(msgc_statusheal, "Your vision quickly clears.");
    return 0;
}

int stunning_gaze(monst *mtmp)
{
    if (!can_gaze(mtmp))
        return 0;
    const int stun = dice(2, 6);
    // Set before the hallucination test, so a wasted gaze costs the gazer its pause too. A stun of
    // 7 gives 7 to 12 turns, during which can_gaze refuses.
    mtmp->mspec_used += stun + rn2(6);
    if (hallucinating()) {
        pline(msgc_playerimmune, "%s looks stunningly colorful.", Monnam(mtmp));
        return 0;
    }
    pline(msgc_statusbad, "%s stares piercingly at you!", Monnam(mtmp));
    // The low 24 bits are the time left, and the new stun is added to it: 5 left and 7 rolled make
    // 12.
    make_stunned(int32_t(u.uintrinsic[STUNNED] & 0xffffff) + stun, true);
    action_interrupted();
    return 0;
}

int confusing_gaze(monst *mtmp)
{
    if (!can_gaze(mtmp))
        return 0;
    const int conf = dice(3, 4);
    // As with stunning, the pause is the rolled duration plus 0 to 5 and is spent even on a
    // hallucinating hero.
    mtmp->mspec_used += conf + rn2(6);
    if (hallucinating()) {
        pline(msgc_playerimmune, "Fuzzy Wuzzy was a bear.  Fuzzy Wuzzy had no hair.");
        return 0;
    }
    if (hero_is_confused())
        pline(msgc_statusbad, "You are getting more and more confused.");
    else
        pline(msgc_statusbad, "%s gaze confuses you!", s_suffix(Monnam(mtmp)));
    make_confused(int32_t(u.uintrinsic[CONFUSION] & 0xffffff) + conf, false);
    action_interrupted();
    return 0;
}

// Medusa's gaze comes back off the hero's reflection.
int reflected_stoning_gaze(monst *mtmp)
{
    // Settled once at the start, as it decides for every message below whether the hero notices
    // anything.
    const bool useeit = hero_sees(mtmp);
    if (useeit)
        ureflects("%s gaze is reflected by your %s.", s_suffix(Monnam(mtmp)));
    // The gazer's own reflection ends the exchange. Without a format text this happens silently.
    if (mon_reflects(mtmp, &youmonst, true, useeit ? "The gaze is reflected away by %s %s!" : nullptr))
        return 0;
    // The returned gaze works only on a gazer that can see the hero.
    if (!sees_hero(mtmp)) {
        if (useeit)
            pline(msgc_monneutral, "%s doesn't seem to notice that %s gaze was reflected.",
                  Monnam(mtmp), genders[pronoun_gender(mtmp)].his);
        return 0;
    }
    if (useeit)
        pline(msgc_kill, "%s is turned to stone!", Monnam(mtmp));
    // Has to be set before killed, so that the death is handled as turning to stone.
    stoned = true;
    killed(mtmp);
    // The gazer may survive killed, so its absence is checked before death is reported.
    return monster_gone(mtmp) ? 2 : 0;
}

int stoning_gaze(monst *mtmp)
{
    // A cancelled or blinded gazer can do no harm; this branch only chooses a message, and none if
    // the hero can't see it.
    if (mtmp->mcan || !mtmp->mcansee) {
        if (!hero_sees(mtmp))
            return 0;
        const bool ugly = mtmp->data == &mons[PM_MEDUSA] && mtmp->mcan;
        pline(ugly ? msgc_playerimmune : msgc_fatalavoid, "%s %s.", Monnam(mtmp),
              ugly ? "doesn't look all that ugly" : "gazes ineffectually");
        return 0;
    }
    // Tested before hero_sees, so reflection works for a blind hero too. It applies to Medusa
    // alone; other stoning gazes go on to the tests below.
    if (hero_has(REFLECTING) && in_hero_sight(mtmp) && mtmp->data == &mons[PM_MEDUSA])
        return reflected_stoning_gaze(mtmp);
    // Any one of these saves the hero: not seeing the gazer, no clear line, or stone resistance.
    if (!hero_sees(mtmp) || !in_hero_sight(mtmp) || hero_has(STONE_RES))
        return 0;
    if (hallucinating()) {
        pline(msgc_playerimmune, "%s, you are so stoned.", u.ufemale ? "Lady" : "Dude");
        return 0;
    }
    pline(msgc_fatal_predone, "You meet %s gaze.", s_suffix(mon_nam(mtmp)));
    action_interrupted();
    instapetrify(killer_msg(STONING, msgprintf("catching the eye of %s", k_monnam(mtmp))));
    return 0;
}

}  // namespace

int gazemu(monst *mtmp, const attack *mattk)
{
    switch (mattk->adtyp) {
    case AdFire: return fire_gaze(mtmp);
    case AdBlind: return blinding_gaze(mtmp, mattk);
    case AdStun: return stunning_gaze(mtmp);
    case AdStone: return stoning_gaze(mtmp);
    case AdConfuse: return confusing_gaze(mtmp);
    default:
        // An unknown damage type is reported and then counts as a gaze without effect.
        impossible("Gaze attack %d?", mattk->adtyp);
        return 0;
    }
}
