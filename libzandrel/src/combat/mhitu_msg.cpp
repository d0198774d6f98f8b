// The sentences of attacks between creatures: a monster hitting or missing the hero, one
// monster hitting or missing another, and the noise of a fight the hero cannot see.

#include "mhitu.h"

#include "combat_msg.h"
#include "display.h"
#include "gamestate.h"
#include "mathutil.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_names.h"
#include "mon_react.h"
#include "mondata.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"
#include "seduce.h"
#include "turnloop.h"
#include "u_init_kits.h"
#include "weapon.h"

// Puts an attack and its outcome into a sentence, with the verb picked from the attack type, the
// attacker's species and the weapon in hand. hitmsg and missmu word attacks on the hero;
// hitmm_message and missmm word those between two monsters. That second pair reads vis first: when
// it is false they hand the fight to noises and name nobody. When it is true they mark unsensed
// fighters on the map and lift disguises before they print. noises remembers its last report in
// u.far_noise and u.noisetime, so a long fight is not announced on every move.
bool vis = false;

namespace {

// In class McJabberwock every species except PM_JABBERWOCK itself pecks. The answer matters for
// AtBite alone.
bool pecks(const permonst *ptr)
{
    return ptr == &mons[PM_TENGU] || ptr == &mons[PM_VROCK] || ptr == &mons[PM_RAVEN] ||
           (ptr->mlet == McJabberwock && ptr != &mons[PM_JABBERWOCK]);
}

// A weapon swung that only "hits": launchers, polearms, missiles and stones.
bool plain_hit_weapon(const obj *otmp)
{
    // The skill is signed: launchers have a positive one and the missiles the negated one.
    // Negation reverses the order, so a missile range runs from -P_BOOMERANG up to -P_BOW. The
    // number is judged only once the class is known, because each class accepts different ranges.
    const int skill = objects[otmp->otyp].oc_subtyp;
    if (otmp->oclass == OCLASS_WEAPON)
        return (skill >= P_BOW && skill <= P_CROSSBOW) ||
               (skill >= -P_BOOMERANG && skill <= -P_BOW) || skill == P_POLEARMS;
    if (otmp->oclass == OCLASS_TOOL)
        return (skill >= -P_BOOMERANG && skill <= -P_DART) || skill == P_POLEARMS;
    if (otmp->oclass == OCLASS_GEM)
        return skill >= -P_CROSSBOW && skill <= -P_BOW;
    return false;
}

void reveal_unseen(const monst *mon, unsigned senses)
{
    // The hero is never marked. For a monster, one bit shared between the result of msensem and
    // senses is enough to count as sensed; with none shared, its square gets the unseen-monster
    // mark.
    if (mon != &youmonst && !(msensem(&youmonst, mon) & senses))
        map_invisible(mon->mx, mon->my);
}

void reveal_disguise(monst *mon)
{
    if (mon != &youmonst && mon->m_ap_type)
        seemimic(mon);
}

// The phrase after the attacker's name in a fight between monsters.
const char *hitmm_phrase(monst *magr, monst *mdef, const attack *mattk)
{
    // A creature that attacks itself is named by a reflexive word, as its own name would read like
    // a second creature.
    const char *name = magr == mdef ? mon_nam_too(mdef) : mon_nam(mdef);
    // Each phrase carries its own joint, a space or 's, because hitmm_message prints it directly
    // after the attacker's name. A name X with AtKick gives "X kicks Y", with AtTentacle "X's
    // tentacles suck Y". A phrase without the joint would run into the name.
    switch (mattk->aatyp) {
    case AtClaw: return msgprintf(" %s %s", barehitmsg(magr), name);
    case AtBite: return msgprintf(" %s %s", pecks(magr->data) ? "pecks" : "bites", name);
    case AtKick: return msgprintf(" kicks %s", name);
    case AtButt: return msgprintf(" butts %s", name);
    case AtTouch: return msgprintf(" touches %s", name);
    case AtSting: return msgprintf(" stings %s", name);
    case AtHug: return msgprintf(" %s %s", magr == u.ustuck ? "hits" : "squeezes", name);
    case AtTentacle: return msgprintf("'s tentacles suck %s", name);
    case AtSpin: return msgprintf("'s spinnerets move around %s", name);
    case AtWeapon:
        if (magr->mw && plain_hit_weapon(magr->mw))
            return msgprintf(" hits %s", name);
        return msgprintf(" %s %s", magr->mw ? weaphitmsg(magr->mw, magr) : barehitmsg(magr),
                         name);
    default: return msgprintf(" hits %s", name);
    }
}

}  // namespace

void hitmsg(monst *mtmp, const attack *mattk)
{
    const msg_channel msgc = combat_msgc(mtmp, &youmonst, cr_hit);
    const int seduce = could_seduce(mtmp, &youmonst, mattk);
    // A seducer that is cancelled, or whose mspec_used is still above zero, skips this branch and
    // gets the ordinary sentence for its attack type.
    if (seduce && !mtmp->mcan && !mtmp->mspec_used) {
        pline(msgc, "%s %s you %s.", Monnam(mtmp),
              hero_has(BLINDED) ? "talks to" : "smiles at",
              seduce == 2 ? "engagingly" : "seductively");
        return;
    }
    switch (mattk->aatyp) {
    case AtBite:
        pline(msgc, "%s %s!", Monnam(mtmp), pecks(mtmp->data) ? "pecks" : "bites");
        break;
    case AtKick:
        // Against a hero in a thick-hided form the kick ends in a full stop instead of an
        // exclamation mark.
        pline(msgc, "%s kicks%c", Monnam(mtmp),
              (youmonst.data->mflags1 & FlThickHide) ? '.' : '!');
        break;
    case AtButt: pline(msgc, "%s butts!", Monnam(mtmp)); break;
    case AtTouch: pline(msgc, "%s touches you!", Monnam(mtmp)); break;
    case AtSting: pline(msgc, "%s stings!", Monnam(mtmp)); break;
    case AtExplode: case AtSuicideExplode: pline(msgc, "%s explodes!", Monnam(mtmp)); break;
    case AtTentacle: pline(msgc, "%s tentacles suck you!", s_suffix(Monnam(mtmp))); break;
    case AtSpin: pline(msgc, "%s spinnerets move around you.", s_suffix(Monnam(mtmp))); break;
    case AtWeapon:
        // Only an armed attacker leaves the switch here. With mw null, control falls into the
        // AtClaw case and the blow is worded as a bare-handed one.
        if (mtmp->mw) {
            if (plain_hit_weapon(mtmp->mw))
                pline(msgc, "%s hits!", Monnam(mtmp));
            else
                pline(msgc, "%s %s you!", Monnam(mtmp), weaphitmsg(mtmp->mw, mtmp));
            break;
        }
        [[fallthrough]];
    case AtClaw: pline(msgc, "%s %s you!", Monnam(mtmp), barehitmsg(mtmp)); break;
    default: pline(msgc, "%s hits!", Monnam(mtmp)); break;
    }
}

void missmu(monst *mtmp, bool nearmiss, const attack *mattk)
{
    reveal_unseen(mtmp, ordinary_senses);
    const msg_channel msgc = combat_msgc(mtmp, &youmonst, cr_miss);
    // Hallucination is tested first, so it hides even a seducer's miss. Unlike hitmsg, the
    // seduction test here ignores mspec_used.
    if (hero_has(HALLUC))
        pline(msgc, "%s %s you.", Monnam(mtmp), halluhitverb(false));
    else if (could_seduce(mtmp, &youmonst, mattk) && !mtmp->mcan)
        pline(msgc, "%s pretends to be friendly.", Monnam(mtmp));
    else
        pline(msgc, nearmiss ? "%s just misses!" : "%s misses.", Monnam(mtmp));
    // Reached after every wording, so a miss also stops what the hero was doing.
    action_interrupted();
}

void hitmm_message(monst *magr, monst *mdef, const attack *mattk)
{
    if (!vis) {
        noises(magr, mattk);
        return;
    }
    // Disguises are lifted only after the map marks are set, so sensing a monster through its
    // disguise has to count here. Otherwise a disguised fighter in view would be marked as an
    // unseen one.
    constexpr unsigned sensed = ordinary_senses | SENSE_DISGUISE;
    reveal_unseen(magr, sensed);
    reveal_unseen(mdef, sensed);
    reveal_disguise(mdef);
    reveal_disguise(magr);
    const msg_channel msgc = combat_msgc(magr, mdef, cr_hit);
    const int seduce = could_seduce(magr, mdef, mattk);
    if (hero_has(HALLUC))
        pline(msgc, "%s %s %s.", Monnam(magr), halluhitverb(false), mon_nam(mdef));
    else if (seduce && !magr->mcan)
        pline(msgc, "%s %s %s %s.", Monnam(magr), mdef->mcansee ? "smiles at" : "talks to",
              mon_nam(mdef), seduce == 2 ? "engagingly" : "seductively");
    else
        pline(msgc, "%s%s.", Monnam(magr), hitmm_phrase(magr, mdef, mattk));
}

void missmm(monst *magr, monst *mdef, const attack *mattk)
{
    if (!vis) {
        noises(magr, mattk);
        return;
    }
    reveal_unseen(magr, ordinary_senses);
    reveal_unseen(mdef, ordinary_senses);
    reveal_disguise(mdef);
    reveal_disguise(magr);
    // The sentence is built in two stages: form takes the attacker's name, then the outer format
    // adds the defender. "%s misses" becomes "X misses" and then "X misses Y."
    const char *form = could_seduce(magr, mdef, mattk) && !magr->mcan
                           ? "%s pretends to be friendly to"
                           : "%s misses";
    pline(combat_msgc(magr, mdef, cr_miss), "%s %s.", msgprintf(form, Monnam(magr)),
          magr == mdef ? mon_nam_too(mdef) : mon_nam(mdef));
}

void noises(monst *magr, const attack *mattk)
{
    // dist2 is a squared distance: 3 columns and 2 rows away gives 13 and is near, 4 columns away
    // gives 16 and is distant.
    const bool distant = dist2(magr->mx, magr->my, u.ux, u.uy) > 15;
    // A noise of the same kind, near or distant, stays silent for 10 moves after the last report:
    // heard on move 100, it is next heard on move 111. A change between near and distant is
    // reported at once. The silent return leaves noisetime alone, so an unbroken fight is still
    // heard again.
    if (distant == bool(u.far_noise) && moves <= u.noisetime + 10)
        return;
    u.far_noise = distant;
    u.noisetime = moves;
    You_hear(msgc_levelsound, "%s%s.", mattk->aatyp == AtExplode ? "an explosion" : "some noises",
             distant ? " in the distance" : "");
}

const char *mon_nam_too(const monst *mon)
{
    const int pm = monsndx(mon->data);
    // Only the long worm species are expected to attack themselves. Another species is reported,
    // but still gets its pronoun below, so the caller's sentence is complete.
    if (pm != PM_BABY_LONG_WORM && pm != PM_LONG_WORM && pm != PM_LONG_WORM_TAIL)
        impossible("non-longworm attacking itself?");
    switch (pronoun_gender(mon)) {
    case 0: return "himself";
    case 1: return "herself";
    default: return "itself";
    }
}
