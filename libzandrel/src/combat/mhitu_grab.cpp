// The monster attacks on the hero that act on what the hero carries or is: theft and
// charming, a nurse's healing, an eel's wrap that may drown, and the brain eater.

#include <algorithm>

#include "artifact.h"
#include "attrib.h"
#include "body_part.h"
#include "combat_msg.h"
#include "dungeon.h"
#include "end.h"
#include "gamestate.h"
#include "gaze.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mhitu.h"
#include "mhitu_internal.h"
#include "mkmaze.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mondata.h"
#include "monmove.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "polyself.h"
#include "potion.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "steal.h"
#include "teleport.h"
#include "terrain_query.h"
#include "turnloop.h"
#include "weapon.h"
#include "worn.h"
#include "you.h"

namespace {

// In another form the hero's hit points live in u.mh and u.mhmax, otherwise in u.uhp and u.uhpmax,
// so code that heals must choose the pair by this test.
bool polymorphed() { return u.umonnum != u.umonster; }

msg_channel channel(const hit_context &c, combatresult cr)
{
    return combat_msgc(c.mtmp, &youmonst, cr);
}

// The tail still runs after this: on zero damage it interrupts the hero's action and returns 1,
// skipping the form's passive answer.
int zero(hit_context &c)
{
    c.dmg = 0;
    return hit_goes_on;
}

void teleport_away(monst *mtmp)
{
    // Where teleporting is restricted the monster stays put, yet the callers still end the attack
    // with 3.
    if (!tele_restrict(mtmp))
        rloc(mtmp, true);
}

bool form_steals()
{
    return dmgtype(youmonst.data, AdItemSteal) || dmgtype(youmonst.data, AdSeduce);
}

// The hero wears and wields nothing a nurse objects to.
bool bare_for_the_nurse()
{
    const obj *weapon = which_armor(&youmonst, os_wep);
    // Other things in the weapon slot do not count, so a hero wielding, say, a potion still
    // passes.
    if (weapon && (weapon->oclass == OCLASS_WEAPON || is_weptool(weapon)))
        return false;
    for (objslot slot : {os_armu, os_armh, os_arms, os_armg, os_armc, os_armf})
        if (which_armor(&youmonst, slot))
            return false;
    // The suit is tested apart from the loop because one that is the hero's own skin does not
    // count as worn.
    const obj *suit = which_armor(&youmonst, os_arm);
    return !suit || suit == uskin();
}

int sum_of_dice(int n, int sides)
{
    int total = 0;
    for (int i = 0; i < n; i++)
        total += rnd(sides);
    return total;
}

bool in_drowning_danger(const monst *mtmp)
{
    // The water that matters is under the monster, not under the hero.
    return is_pool(level, mtmp->mx, mtmp->my) && !hero_has(SWIMMING) &&
           !hero_has(MAGICAL_BREATHING);
}

}  // namespace

// Tries the ways a theft can fail before calling steal. An effect that returns hit_goes_on leaves
// the rolled damage to the tail; 2 and 3 end the attack without it.
int theft(hit_context &c)
{
    monst *mtmp = c.mtmp;
    const bool animal = mtmp->data->mflags1 & FlAnimal;
    // An animal lands its blow first and takes no notice of the hero's form; when cancelled, it
    // does only the damage.
    if (animal) {
        hitmsg(mtmp, c.mattk);
        if (mtmp->mcan)
            return hit_goes_on;
    } else if (form_steals()) {
        pline(msgc_npcvoice, "%s %s.", Monnam(mtmp),
              mtmp->minvent ? "brags about the goods some dungeon explorer provided"
                            : "makes some remarks about how difficult theft is lately");
        teleport_away(mtmp);
        return 3;
    } else if (mtmp->mcan) {
        if (!hero_has(BLINDED))
            pline(channel(c, cr_immune), "%s tries to %s you, but you seem %s.",
                  Adjmonnam(mtmp, "plain"), u.ufemale ? "charm" : "seduce",
                  u.ufemale ? "unaffected" : "uninterested");
        // Two times in three the cancelled charmer leaves; otherwise its ordinary damage goes on.
        if (rn2(3)) {
            teleport_away(mtmp);
            return 3;
        }
        return hit_goes_on;
    }
    const char *stolen = nullptr;
    switch (steal(mtmp, &stolen)) {
    case -1:
        return 2;
    case 0:
        return hit_goes_on;
    default:
        // An animal runs instead of teleporting, and the hero is told of it only when the thief is
        // seen and steal supplied a name.
        if (!animal) {
            teleport_away(mtmp);
        } else if (stolen && *stolen && (msensem(&youmonst, mtmp) & visual_senses)) {
            pline(msgc_itemloss, "%s tries to %s away with %s.", Monnam(mtmp),
                  locomotion(mtmp->data, "run"), stolen);
        }
        monflee(mtmp, 0, false, false);
        return 3;
    }
}

// Heals only a bare hero whose form does not petrify, and only if the nurse is not cancelled. The
// other cases are an ordinary hit, except that a dressed Healer takes no damage.
int healing(hit_context &c)
{
    monst *mtmp = c.mtmp;
    if (mtmp->mcan || petrifying_form()) {
        hitmsg(mtmp, c.mattk);
        return hit_goes_on;
    }
    if (!bare_for_the_nurse()) {
        if (urole.malenum == PM_HEALER) {
            if (moves % 5 == 0)
                verbalize(msgc_hint, "Doc, I can't help you unless you cooperate.");
            return zero(c);
        }
        hitmsg(mtmp, c.mattk);
        return hit_goes_on;
    }
    bool leaves = false, rose = false, was_full;
    if (!polymorphed()) {
        // Read before healing, because the cap below hides the difference: at 18 of 20 a roll of 5
        // gives 23, cut to 20, and this must still count as a cure.
        was_full = u.uhp == u.uhpmax;
        u.uhp += rnd(7);
        if (!rn2(7)) {
            const int dice_sides = flags.challenge ? 2 : 10;
            // The ceiling is rolled afresh each time. At level 10 it is 50 plus 20d10, so 70 to
            // 250; in challenge mode 50 plus 20d2, so 70 to 90.
            if (u.uhpmax < 5 * u.ulevel + sum_of_dice(2 * u.ulevel, dice_sides)) {
                u.uhpmax++;
                rose = true;
            }
            // This roll sits inside the one-in-seven branch, so the nurse leaves after about one
            // healing in 91, or one in 35 in challenge mode.
            leaves = !rn2(flags.challenge ? 5 : 13);
        }
        // Capped after the maximum may have risen, so the new point can be filled at once.
        u.uhp = std::min(u.uhp, u.uhpmax);
    } else {
        was_full = u.mh == u.mhmax;
        u.mh += rnd(7);
        if (!rn2(7)) {
            // Another form's maximum has no level ceiling, and challenge mode does not change the
            // odds here.
            u.mhmax++;
            leaves = !rn2(13);
        }
        u.mh = std::min(u.mh, u.mhmax);
    }
    if (rose)
        pline(msgc_intrgain, "%s hits!  You don't mind that at all.", Monnam(mtmp));
    else if (was_full)
        pline(msgc_monneutral, "%s hits!  (But nothing happened?)", Monnam(mtmp));
    else
        pline(msgc_statusheal, "%s hits!  (I hope you don't mind.)", Monnam(mtmp));
    if (!rn2(3))
        exercise(A_STR, true);
    if (!rn2(3))
        exercise(A_CON, true);
    make_sick(0, nullptr, false, 3);
    if (leaves) {
        // The monster is gone after this, so the return must come before the code below that still
        // uses it.
        mongone(mtmp);
        return 2;
    }
    if (!rn2(33)) {
        teleport_away(mtmp);
        monflee(mtmp, dice(3, 6), true, false);
        return 3;
    }
    // The tail returns early on zero damage without calling passiveum, so the form's passive
    // answer to the touch is made here.
    c.dmg = 0;
    passiveum(youmonst.data, mtmp, c.mattk);
    return hit_goes_on;
}

// Works over several hits: a free hero may be seized, a hero held by another monster is only
// brushed, and one already held is crushed or, in danger, may drown.
int wrap_around(hit_context &c)
{
    monst *mtmp = c.mtmp;
    // A cancelled attacker that already holds the hero keeps its grip and goes on below.
    if ((mtmp->mcan && u.ustuck != mtmp) || sticks(youmonst.data))
        return zero(c);
    const bool danger = in_drowning_danger(mtmp);
    if (!u.ustuck) {
        const int range = flags.challenge ? 4 : 10;
        // One chance in ten, or in four in challenge mode. When drowning threatens, the roll comes
        // from its own generator instead of the main one.
        if (rn2_on_rng(range, danger ? rng_eel_drowning : rng_main) == 0) {
            if (u_slip_free(mtmp, c.mattk))
                return zero(c);
            pline(msgc_fatal, "%s swings itself around you!", Monnam(mtmp));
            u.ustuck = mtmp;
        }
        // Seized or not, the hero takes this hit's damage; drowning can come only on a later hit,
        // once held.
        return hit_goes_on;
    }
    if (u.ustuck != mtmp) {
        pline(msgc_fatalavoid, "%s brushes against your %s.", Monnam(mtmp), body_part(9));
        return zero(c);
    }
    if (!danger) {
        if (c.mattk->aatyp == AtHug)
            pline(channel(c, cr_hit), "You are being crushed.");
        return hit_goes_on;
    }
    // The first test keeps the bound positive. Cancellation up to 3 always drowns, since a bound
    // of 1 yields only 0; at 4 the chance is one in two, at 5 one in three.
    if (c.mc < 3 || rn2_on_rng(c.mc - 2, rng_eel_drowning) == 0) {
        pline(msgc_fatal_predone, "%s drowns you...", Monnam(mtmp));
        const char *where = on_level(&u.uz, &gamestate.topology.d_water_level)
                                ? "the Plane of Water"
                                : a_waterbody(mtmp->mx, mtmp->my);
        done(DROWNING, msgprintf("%s by %s", where, an(mtmp->data->mname)));
    } else {
        pline(msgc_fatalavoid,
              "%s tugs downward.  You barely resist.  You are in danger of drowning!",
              Monnam(mtmp));
    }
    return hit_goes_on;
}

namespace {

// The hero's brain is eaten at the race's least intelligence: death, and in debug or
// explore mode a survival that ends the loop.
void brainless_death()
{
    // Noted before done is called, because an amulet worn now may be gone when it returns.
    const bool had_amulet = which_armor(&youmonst, os_amul) != nullptr;
    pline(msgc_fatal_predone, "Your last thought fades away.");
    for (;;) {
        done(DIED, "brainlessness");
        if ((flags.debug || flags.explore) &&
            (!had_amulet || which_armor(&youmonst, os_amul))) {
            // Two above the least value leaves room for the loss of 1 or 2 that brain_eating
            // applies next, so the result is no lower than the race's minimum.
            u.acurr.a[A_INT] = u.amax.a[A_INT] = schar(urace.attrmin[A_INT] + 2);
            pline(msgc_intrgain, "You feel like a scarecrow.");
            return;
        }
        pline(msgc_fatal_predone, "Unfortunately your brain is still gone.");
    }
}

}  // namespace

// A chain of escapes: immunity, slipping free, the helmet, then magic cancellation. The first
// three leave c.dmg to the tail, so they save the brain but not the hit points.
int brain_eating(hit_context &c)
{
    hitmsg(c.mtmp, c.mattk);
    if (defends(AdIntDrain, which_armor(&youmonst, os_wep)) ||
        (youmonst.data->mflags1 & FlNoHead)) {
        pline(msgc_playerimmune, "You don't seem harmed.");
        return hit_goes_on;
    }
    if (u_slip_free(c.mtmp, c.mattk))
        return hit_goes_on;
    const obj *helmet = which_armor(&youmonst, os_armh);
    // A helmet stops seven attacks in eight.
    if (helmet && rn2(8)) {
        // The material affects only the word used in the message.
        const int material = objects[helmet->otyp].oc_material;
        const bool metal = material >= MAT_IRON && material <= MAT_MITHRIL &&
                           helmet->otyp != DWARVISH_IRON_HELM;
        pline(msgc_fatalavoid, "Your %s blocks the attack to your head.",
              metal ? "helmet" : "hat");
        return hit_goes_on;
    }
    // The damage is taken here, before the brain is eaten, and not again in the tail.
    mdamageu(c.mtmp, hero_has(HALF_PHDAM) ? (c.dmg + 1) / 2 : c.dmg);
    // Zero makes the tail stop early. Its armour reduction is therefore skipped, and its halving
    // had to be repeated above, rounding up: 5 becomes 3.
    c.dmg = 0;
    // Cancellation counts squared: 0 saves one time in 27, 3 gives 9 and saves 10 in 27, 5 gives
    // 25 and saves 26 in 27.
    if (c.mc * c.mc >= rn2(27))
        return hit_goes_on;
    // A dunce cap spares the hero the message and the death, but not the loss of intelligence
    // below.
    if (!helmet || helmet->otyp != DUNCE_CAP) {
        const bool at_minimum = u.acurr.a[A_INT] <= urace.attrmin[A_INT];
        pline(at_minimum ? msgc_fatal_predone : msgc_fatal, "Your brain is eaten!");
        if (at_minimum)
            brainless_death();
    }
    adjattrib(A_INT, -rnd(2), false);
    return hit_goes_on;
}
