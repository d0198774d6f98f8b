// Attacks on a map square: a monster attacks where it believes a creature is; on an empty
// square its attacks are spent on nothing and it learns the hero is not there. Also what a
// monster does before attacking at all (demons and lycanthropes call their kind).

#include "mhitu.h"

#include "calendar.h"
#include "combat_msg.h"
#include "dungeon.h"
#include "gamestate.h"
#include "growl.h"
#include "level.h"
#include "level_types.h"
#include "mathutil.h"
#include "mcastu.h"
#include "messagechannel.h"
#include "messages.h"
#include "mhitm.h"
#include "minion.h"
#include "mon.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mondata.h"
#include "monst_types.h"
#include "mthrowu.h"
#include "objnam.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "seduce.h"
#include "terrain.h"
#include "turnloop.h"
#include "uhitm.h"
#include "vision.h"
#include "were.h"

namespace {

// mstrategy: the kind of goal (going for the hero) and the goal's square.
constexpr int32_t strat_goal_mask = 0x0f000000, strat_player = 0x1000000;

// Any one of the seen_senses bits is enough; the masked value turns into true when it is not zero.
bool hero_sees(const monst *mon) { return msensem(&youmonst, mon) & seen_senses; }

msg_channel miss_channel(const monst *mtmp) { return combat_msgc(mtmp, &youmonst, cr_miss); }

const char *his_her_its(const monst *mon)
{
    switch (pronoun_gender(mon)) {
    case 0: return "his";
    case 1: return "her";
    default: return "its";
    }
}

// The range test comes first and keeps an off-map square from indexing locations; such a square
// counts as not water.
bool water_at(int x, int y) { return isok_position(x, y) && level->locations[x][y].typ == WATER; }

// Steps 3 and 4 of a wild miss; true when a message settled it.
bool impossible_or_fooled(monst *mtmp, bool seduction)
{
    // The engulfer surrounds the hero and cannot miss, so for it a wild miss is an internal error,
    // whatever square it believes in.
    const bool engulfer = u.uswallow && mtmp == u.ustuck;
    if (!isok_position(mtmp->mux, mtmp->muy)) {
        if (engulfer)
            impossible("%s misses wildly for no reason?", Monnam(mtmp));
        else
            impossible("%s attacks you without knowing your location?", Monnam(mtmp));
        return true;
    }
    // A believed square equal to the hero's own is an inconsistent state too: the attack should
    // have met the hero. It is reported and ends the message.
    if ((mtmp->mux == u.ux && mtmp->muy == u.uy) || engulfer) {
        impossible("%s misses wildly for no reason?", Monnam(mtmp));
        return true;
    }
    // Images and reflections deceive only eyes. A blind monster, or one that cannot see an
    // invisible hero, goes back to wildmiss for a plain miss.
    if (!mtmp->mcansee || (hero_has(INVIS) && !(mtmp->data->mflags1 & FlSeeInvis)))
        return false;
    // The word can only appear for a monster that sees invisible, since the others have returned
    // above.
    const char *invisible = hero_has(INVIS) ? "invisible " : "";
    if (hero_has(DISPLACED)) {
        if (seduction)
            pline(miss_channel(mtmp), "%s smiles %s at your %sdisplaced image...",
                  Monnam(mtmp), "seductively", invisible);
        else
            pline(miss_channel(mtmp), "%s strikes at your %sdisplaced image and misses you!",
                  Monnam(mtmp), invisible);
        return true;
    }
    if (u.uinwater) {
        pline(miss_channel(mtmp), seduction ? "%s reaches towards your distorted image."
                                            : "%s is fooled by water reflections and misses!",
              Monnam(mtmp));
        return true;
    }
    return false;
}

// The message for one melee attack that met nothing.
void wildmiss(monst *mtmp, const attack *mattk)
{
    // Nothing is told unless the hero can see the monster's square and wants verbose messages. The
    // attack slot is spent all the same.
    if (!flags.verbose || !isok_position(mtmp->mx, mtmp->my) || !cansee(mtmp->mx, mtmp->my))
        return;
    const bool seduction = (mattk->adtyp == AdSeduce || mattk->adtyp == AdSex) &&
                           could_seduce(mtmp, &youmonst, nullptr);
    // This line is an extra: AtSpin goes on to one of the miss messages below as well.
    if (mattk->aatyp == AtSpin)
        pline(miss_channel(mtmp), "%s waves %s spinnerets around in the air.", Monnam(mtmp),
              his_her_its(mtmp));
    if (impossible_or_fooled(mtmp, seduction))
        return;
    // All bits of FlNoLimbs must be set to count as limbless, which is why the masked value is
    // compared with the whole flag. The verb it helps to choose appears in the first of the three
    // random messages.
    const uint32_t limbs = mtmp->data->mflags1 & FlNoLimbs;
    const char *verb = mattk->aatyp == AtBite                           ? "snaps"
                       : mattk->aatyp == AtKick                         ? "kicks"
                       : mattk->aatyp == AtButt || mattk->aatyp == AtSting ? "lunges"
                       : limbs == FlNoLimbs                             ? "lunges"
                                                                        : "swings";
    // A seducer gets one fixed sentence and so uses no random roll.
    if (seduction) {
        pline(miss_channel(mtmp), "%s tries to touch you and misses!", Monnam(mtmp));
        return;
    }
    switch (rn2(3)) {
    case 0:
        pline(miss_channel(mtmp), "%s %s wildly and misses!", Monnam(mtmp), verb);
        break;
    case 1:
        pline(miss_channel(mtmp), "%s attacks a spot beside you.", Monnam(mtmp));
        break;
    default:
        pline(miss_channel(mtmp), "%s strikes at %s!", Monnam(mtmp),
              water_at(mtmp->mux, mtmp->muy) ? "empty water" : "thin air");
        break;
    }
}

// One attack slot spent on the empty square (x, y).
void phantom_slot(monst *mtmp, const attack *mattk, int x, int y)
{
    switch (mattk->aatyp) {
    case AtClaw: case AtBite: case AtKick: case AtButt: case AtTouch: case AtSting:
    case AtTentacle: case AtSpin:
        wildmiss(mtmp, mattk);
        break;
    case AtWeapon:
        // More than one square away the weapon attack becomes a throw or shot at the square,
        // except on the rogue level, where the slot passes without effect. At one square or less
        // it is an ordinary wild miss.
        if (distmin(mtmp->mx, mtmp->my, x, y) > 1) {
            if (!on_level(&u.uz, &gamestate.topology.d_rogue_level))
                thrwmq(mtmp, x, y);
        } else {
            wildmiss(mtmp, mattk);
        }
        break;
    case AtSpit: spitmq(mtmp, x, y, mattk); break;
    case AtBreath: breamq(mtmp, x, y, mattk); break;
    case AtEngulf:
        if (mtmp->data->mflags1 & FlAnimal)
            pline(miss_channel(mtmp), "%s gulps some air!", Monnam(mtmp));
        else if (hero_sees(mtmp))
            pline(miss_channel(mtmp), "%s lunges forward and recoils!", Monnam(mtmp));
        else
            You_hear(msgc_levelsound, "a %s nearby.",
                     mtmp->data->mlet == McVortex || mtmp->data == &mons[PM_AIR_ELEMENTAL]
                         ? "rushing noise"
                         : "splat");
        break;
    case AtExplode:
        // The explosion uses the monster up even though nothing was hit. The message comes before
        // mondead, while the monster can still be named; the slot loop in mattackq then stops
        // through monster_gone.
        pline(mtmp->mtame ? msgc_petfatal : msgc_monneutral, "%s explodes at a spot in %s!",
              hero_sees(mtmp) ? Monnam(mtmp) : "It",
              water_at(x, y) ? "empty water" : "thin air");
        mtmp->mhp = 0;
        mondead(mtmp);
        break;
    case AtGaze:
        if (hero_sees(mtmp))
            pline(miss_channel(mtmp), "%s gazes into the distance.", Monnam(mtmp));
        break;
    case AtCast:
        castmu(mtmp, mattk, -1);
        break;
    // Attack types not listed, such as AtHug, pass silently.
    default:
        break;
    }
}

// A lycanthrope calls its kind; step 4 of mpreattack past the change of form.
void were_call(monst *mtmp)
{
    // were_summon reports back through these: how many arrivals the hero saw and what to call
    // them. The values set here stand if it writes nothing.
    int numseen = 0;
    const char *kind = "creature";
    const int numhelp = were_summon(mtmp, &numseen, &kind);
    if (hero_sees(mtmp)) {
        if (numhelp > 0) {
            pline(combat_msgc(mtmp, nullptr, cr_hit), "%s summons help!", Monnam(mtmp));
            // Help came but none of it was noticed, so the hero only gets a feeling of it.
            if (numseen == 0)
                pline(msgc_levelwarning, "You feel hemmed in.");
        } else {
            pline(combat_msgc(mtmp, nullptr, cr_miss), "%s summons help, but none comes.",
                  Monnam(mtmp));
        }
        return;
    }
    // A hero who hears gets the growl as a warning and from stays empty. A deaf hero has had no
    // warning, so the arrivals come "from nowhere": with one seen and kind "jackal", the line is
    // "A jackal appears from nowhere!"
    const char *from = "";
    if (canhear())
        pline(msgc_levelwarning, "Something %s!", makeplural(growl_sound(mtmp)));
    else
        from = " from nowhere";
    if (numhelp <= 0)
        return;
    if (numseen == 0)
        pline(msgc_levelwarning, "You feel hemmed in.");
    else if (numseen == 1)
        pline(msgc_levelwarning, "%s%s!", msgupcasefirst(msgprintf("%s appears", an(kind))),
              from);
    else
        pline(msgc_levelwarning, "%s%s!",
              msgupcasefirst(msgprintf("%s appear", makeplural(kind))), from);
}

}  // namespace

// Returns 0 when the attacks were spent on an empty square, 1 when the monster is gone after that,
// 3 when a creature was there and was attacked, and 2 when mattackm set bit 0x4 in its result for
// that attack.
int mattackq(monst *mtmp, int x, int y)
{
    monst *target = isok_position(x, y) ? level->monsters[x][y] : nullptr;
    // A buried monster does not occupy the square for this purpose.
    if (target && target->mburied)
        target = nullptr;
    const bool hero_square = x == u.ux && y == u.uy;
    if (target || hero_square) {
        // On the hero's square the hero is the target, even if a monster is recorded there as
        // well.
        if (hero_square)
            target = &youmonst;
        const xchar tx = target == &youmonst ? u.ux : target->mx;
        const xchar ty = target == &youmonst ? u.uy : target->my;
        // True when the attacked square is not the target's own position, as with the tail of a
        // long worm. It is shared state that mattackm can read, so it is reset right after the
        // call.
        notonhead = x != tx || y != ty;
        const int result = mattackm(mtmp, target);
        notonhead = false;
        return (result & 0x4) ? 2 : 3;
    }
    // The result is ignored: the slots below are spent whatever it says, and the loop itself
    // checks whether the monster still exists.
    mpreattack(mtmp, distmin(mtmp->mx, mtmp->my, x, y) > 1);
    // getmattk is given the results of earlier slots; here they all stay 0, as a slot spent on an
    // empty square hits nothing.
    int sum[max_attacks] = {};
    attack alt_attk{};
    for (int i = 0; i < max_attacks && !monster_gone(mtmp); i++) {
        sum[i] = 0;
        phantom_slot(mtmp, getmattk(mtmp->data, i, sum, &alt_attk), x, y);
    }
    // The belief is dropped only if it names the square just found empty; a belief in another
    // square is still untested.
    if (mtmp->mux == x && mtmp->muy == y) {
        mtmp->mux = mu_unknown_x;
        mtmp->muy = mu_unknown_y;
    }
    // The goal is packed into one word, x in bits 16 to 23 and y in bits 8 to 15. A strategy of
    // 0x010A0500 means going for the hero at x 10, y 5, and attacking that empty square clears it.
    // Other kinds of goal are kept.
    const int goal_x = (mtmp->mstrategy >> 16) & 0xff, goal_y = (mtmp->mstrategy >> 8) & 0xff;
    if ((mtmp->mstrategy & strat_goal_mask) == strat_player && goal_x == x && goal_y == y)
        mtmp->mstrategy = 0;
    return monster_gone(mtmp) ? 1 : 0;
}

// False means that the monster is gone or cannot reach a submerged hero because it does not swim.
// In the other cases the result is true, whether or not anything was summoned.
bool mpreattack(monst *mtmp, bool range2)
{
    const permonst *ptr = mtmp->data;
    if (monster_gone(mtmp))
        return false;
    if (u.uinwater && !(ptr->mflags1 & FlSwim))
        return false;
    // A monster with cham set skips the calling of demons and the lycanthrope steps.
    if (mtmp->cham)
        return true;
    // rn2 is last in the chain, so the 1 in 13 chance is rolled only for a demon that passes every
    // other test.
    if ((ptr->mflags2 & FlDemon) && !range2 && !mtmp->mtame && ptr != &mons[PM_BALROG] &&
        ptr != &mons[PM_SUCCUBUS] && ptr != &mons[PM_INCUBUS] && !mtmp->mcan && !rn2(13))
        msummon(mtmp, &mtmp->dlevel->z);
    if (!(ptr->mflags2 & FlWere) || range2)
        return true;
    const bool human_form = ptr->mflagsr & FlHuman;
    // In human form the chance to change is 1 in 5 by day and 1 in 3 at night (5 - 2); in animal
    // form it is 1 in 30 at any hour.
    if (!mtmp->mcan && !rn2(human_form ? 5 - 2 * (night() ? 1 : 0) : 30))
        new_were(mtmp);
    // Only 1 time in 10 does the call go out, and never from a cancelled or tame lycanthrope.
    if (rn2(10) || mtmp->mcan || mtmp->mtame)
        return true;
    were_call(mtmp);
    return true;
}
