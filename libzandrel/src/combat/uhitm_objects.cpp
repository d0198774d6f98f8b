// What the hero hits with when it is not a weapon: a potion shattered on the target, and
// every other object by type (mirrors, cameras, corpses, eggs, garlic, pies, venoms, blood).

#include <algorithm>

#include "attrib.h"
#include "combat_msg.h"
#include "dothrow.h"
#include "dungeon.h"
#include "gamestate.h"
#include "invent.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mon_react.h"
#include "mondata.h"
#include "monmove.h"
#include "monst_types.h"
#include "muse.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "potion.h"
#include "prop.h"
#include "rng.h"
#include "shk.h"
#include "timer.h"
#include "trap.h"
#include "uhitm_internal.h"
#include "weapon.h"
#include "wield.h"
#include "worn.h"

namespace {

bool is_shade(const monst *mon) { return mon->data == &mons[PM_SHADE]; }

bool petrifying_species(int pm) { return pm == PM_COCKATRICE || pm == PM_CHICKATRICE; }

// The objects a shade notices; anything else passes through it.
bool shade_notices(const obj *o)
{
    return o->otyp == BOULDER || o->otyp == HEAVY_IRON_BALL || o->otyp == IRON_CHAIN ||
           o->otyp == MIRROR || o->otyp == CLOVE_OF_GARLIC ||
           objects[o->otyp].oc_material == MAT_SILVER;
}

// A special object ends the hit's bonuses: its own damage is final.
void no_bonuses(hit_state &h, int damage)
{
    h.tmp = damage;
    h.get_dmg_bonus = false;
}

// Shatters one potion on the target. potionhit() does the potion's own work, so the hit itself
// adds a final 1 point, or 0 against a shade, and h.otmp is cleared because the potion no longer
// exists for the rest of the hit.
hit_outcome potion_hit(hit_state &h)
{
    obj *potion = h.otmp;
    // One potion is split off a stack, so the rest stay in hand: of 3 wielded potions 2 remain. A
    // single wielded potion has to leave the weapon slot before it is extracted below.
    if (potion->quan > 1)
        potion = splitobj(potion, 1);
    else if (potion == which_armor(&youmonst, os_wep))
        uwepgone();
    obj_extract_self(potion);
    potionhit(h.mon, potion, &youmonst);
    h.otmp = nullptr;
    // potionhit() may have killed the target, and then the steps below must not touch it.
    if (h.mon->mhp <= 0 || h.mon->deadmonster)
        return hit_outcome::died;
    no_bonuses(h, is_shade(h.mon) ? 0 : 1);
    h.hittxt = true;
    return hit_outcome::go_on;
}

// An unbroken mirror deals 1 point with the damage bonuses on top, while a broken one deals a
// final 1 and costs 2 points of luck.
void mirror_hit(hit_state &h)
{
    obj *mirror = h.otmp;
    if (breaktest(mirror)) {
        pline(msgc_statusbad, "You break %s %s.  That's bad luck!", shk_your(mirror),
              simple_typename(mirror->otyp));
        change_luck(-2);
        // The message above still reads the mirror, so it is used up only now.
        use_up_hitting_object(h);
        no_bonuses(h, 1);
        return;
    }
    h.tmp = 1;
}

// A petrifying corpse hands the outcome to petrify_by_touch(); another corpse deals damage by the
// size of its species and stays in h.otmp.
hit_outcome corpse_hit(hit_state &h)
{
    const obj *corpse = h.otmp;
    if (corpse->corpsenm >= 0 && petrifying_species(corpse->corpsenm)) {
        const char *species = mons[corpse->corpsenm].mname;
        pline_implied(combat_msgc(&youmonst, h.mon, cr_hit), "You hit %s with %s %s.",
                      mon_nam(h.mon), corpse->onamelth ? "the" : an(species),
                      corpse->quan > 1 ? "corpses" : "corpse");
        h.hittxt = true;
        return petrify_by_touch(h);
    }
    // With msize 2 the damage is 3. A corpse without a species, corpsenm below 0, deals 1. The
    // bonuses still apply.
    h.tmp = corpse->corpsenm >= 0 ? mons[corpse->corpsenm].msize + 1 : 1;
    return hit_outcome::go_on;
}

// A live egg that hits a petrifying monster is itself turned to stone.
void egg_turns_to_stone(hit_state &h)
{
    obj *egg = h.otmp;
    const bool many = egg->quan > 1;
    pline(msgc_consequence, "The egg%s %s alive any more...", many ? "s" : "",
          many ? "are not" : "is not");
    // The timers stop while the object is still an egg, and the weight is worked out after the
    // change of type so that it is that of a rock.
    obj_stop_timers(egg);
    egg->otyp = ROCK;
    egg->oclass = OCLASS_GEM;
    egg->known = egg->dknown = 0;
    egg->corpsenm = -1;
    egg->owt = weight(egg);
    // A thrown egg comes to lie on the target's square as a rock; otherwise the object stays where
    // it is.
    if (h.thrown) {
        obj_extract_self(egg);
        place_object(egg, h.mon->dlevel, h.mon->mx, h.mon->my);
    }
}

// The egg's own damage is a final 1 point. A petrifying egg is dealt with first and returns early;
// after that the egg either turns to rock and is kept, or splats and is used up.
hit_outcome egg_hit(hit_state &h)
{
    obj *egg = h.otmp;
    no_bonuses(h, 1);
    if (egg == which_armor(&youmonst, os_wep))
        u.bashmsg = false;
    const int species = egg->corpsenm;
    // An egg with spe set and a known species index costs luck by the size of the stack, up to 5:
    // 3 eggs cost 3, 8 eggs cost 5.
    if (egg->spe && species >= 0)
        change_luck(schar(-std::min(egg->quan, int32_t(5))));
    const bool many = egg->quan > 1;
    // Read before MV_KNOWS_EGG is set below, so the first such hit says "petrifying" and later
    // ones name the species.
    const bool known = species >= 0 && (mvitals[species].mvflags & MV_KNOWS_EGG);
    if (species >= 0 && petrifying_species(species)) {
        pline(combat_msgc(&youmonst, h.mon, cr_hit), "Splat! You hit %s with %s %s egg%s!",
              mon_nam(h.mon), known ? "the" : many ? "some" : "a",
              known ? mons[species].mname : "petrifying", many ? "s" : "");
        mvitals[species].mvflags |= MV_KNOWS_EGG;
        use_up_hitting_object(h);
        h.hittxt = true;
        return petrify_by_touch(h);
    }
    if (h.mon->data->mflags2 & FlDemon)
        pline(combat_msgc(&youmonst, h.mon, cr_hit), "Deviled egg%s!", many ? "s" : "");
    else
        pline(combat_msgc(&youmonst, h.mon, cr_hit), "You hit %s with %s%s egg%s.",
              mon_nam(h.mon), known ? "the " : many ? "some" : "an",
              known ? msgcat(mons[species].mname, " ") : "", many ? "s" : "");
    h.hittxt = true;
    // An egg whose age lies at most 400 moves back becomes a rock here; at 401 it splats like the
    // others.
    if (petrifying_species(monsndx(h.mon->data)) && moves - egg->age <= 400) {
        egg_turns_to_stone(h);
    } else {
        pline(msgc_yafm, "Splat!");
        use_up_hitting_object(h);
    }
    return hit_outcome::go_on;
}

void blinding_hit(hit_state &h)
{
    monst *mon = h.mon;
    const bool venom = h.otmp->otyp == BLINDING_VENOM;
    wakeup(mon, true);
    const char *sound = venom ? "Splash!" : "Splat!";
    if (!can_blnd(&youmonst, mon, venom ? AtSpit : AtWeapon, h.otmp)) {
        pline(combat_msgc(&youmonst, mon, cr_immune), "%s", sound);
        setmangry(mon);
    } else if (hero_has(BLINDED)) {
        pline(msgc_levelsound, "%s", sound);
    } else {
        // The text comes before mcansee is cleared, because it says "further" when the target
        // could not see already.
        if (venom)
            pline(combat_msgc(&youmonst, mon, cr_hit), "The venom blinds %s%s!", mon_nam(mon),
                  mon->mcansee ? "" : " further");
        else if (!(mon->data->mflags1 & FlNoEyes) && mon->data != &mons[PM_FLOATING_EYE])
            pline(combat_msgc(&youmonst, mon, cr_hit), "%s %s over %s %s!",
                  The(xname(h.otmp)), otense(h.otmp, "splash"), s_suffix(mon_nam(mon)),
                  "face");
        setmangry(mon);
        mon->mcansee = 0;
        // A new 21 to 45 turns add to the blindness left, capped at 127: 100 left and a roll of 30
        // give 127, not 130.
        mon->mblinded = uint8_t(std::min(mon->mblinded + 21 + rn2(25), 127));
    }
    h.hittxt = true;
    // The blinding check and the messages read the object, so it goes last, and the hit deals no
    // damage of its own.
    use_up_hitting_object(h);
    no_bonuses(h, 0);
}

// The drain is taken from the target directly while h.tmp stays 0, so the same hit points are not
// counted again as the hit's damage.
hit_outcome vampire_blood_hit(hit_state &h)
{
    monst *mon = h.mon;
    use_up_hitting_object(h);
    no_bonuses(h, 0);
    h.hittxt = true;
    if (resists_drli(mon)) {
        pline(msgc_combatimmune, "Your blood hits %s and does nothing", mon_nam(mon));
        return hit_outcome::go_on;
    }
    const int drained = dice(2, 6);
    mon->mhp -= drained;
    // The maximum stays at 1 or more: 7 less a drain of 10 gives 1.
    mon->mhpmax = std::max(mon->mhpmax - drained, 1);
    pline(combat_msgc(&youmonst, mon, cr_hit), "Your blood weakens %s!", mon_nam(mon));
    // A target at level 0 has no level left to lose, so it dies even with hit points remaining.
    if (mon->mhp <= 0 || mon->m_lev == 0) {
        pline(msgc_kill, "%s dies.", Monnam(mon));
        xkilled(mon, 0);
        return hit_outcome::died;
    }
    mon->m_lev--;
    return hit_outcome::go_on;
}

void acid_venom_hit(hit_state &h)
{
    monst *mon = h.mon;
    int damage = 0;
    if (mon->data->mresists & MR_ACID) {
        pline(combat_msgc(&youmonst, mon, cr_immune), "Your venom hits %s harmlessly.",
              mon_nam(mon));
    } else {
        pline(combat_msgc(&youmonst, mon, cr_hit), "Your venom burns %s!", mon_nam(mon));
        // Worked out from the venom while it still exists; it is used up below.
        damage = dmgval(h.otmp, mon);
    }
    h.hittxt = true;
    use_up_hitting_object(h);
    no_bonuses(h, damage);
}

void heavy_object_hit(hit_state &h)
{
    // Weight 250 gives rnd(2), 900 gives rnd(6) because of the cap, and anything under 100 a flat
    // 1, since the division yields 0.
    const int weight_damage = int(h.otmp->owt / 100);
    h.tmp = weight_damage == 0 ? 1 : rnd(std::min(weight_damage, 6));
    if (objects[h.otmp->otyp].oc_material == MAT_SILVER && hates_silver(h.mon->data)) {
        h.tmp += rnd(20);
        h.silvermsg = true;
        h.silverobj = true;
    }
}

}  // namespace

bool passes_through_shade(const monst *mon, const obj *o)
{
    return is_shade(mon) && !shade_notices(o);
}

// Chooses the handler by object type. Potions come before the shade test because they shatter on a
// shade too; the test then stops what a shade does not notice with 0 damage. A handler either
// leaves the damage in h.tmp and returns go_on, or ends the hit with survived or died.
hit_outcome object_hit_damage(hit_state &h)
{
    obj *o = h.otmp;
    if (o->oclass == OCLASS_POTION)
        return potion_hit(h);
    if (passes_through_shade(h.mon, o)) {
        h.tmp = 0;
        return hit_outcome::go_on;
    }
    switch (o->otyp) {
    case BOULDER: case HEAVY_IRON_BALL: case IRON_CHAIN:
        h.tmp = dmgval(o, h.mon);
        return hit_outcome::go_on;
    case MIRROR:
        mirror_hit(h);
        return hit_outcome::go_on;
    case EXPENSIVE_CAMERA:
        pline(msgc_itemloss, "You succeed in destroying %s camera.  Congratulations!",
              shk_your(o));
        // The camera is destroyed without hurting the target, so the hit ends here instead of
        // going on to the damage.
        use_up_hitting_object(h);
        return hit_outcome::survived;
    case CORPSE:
        return corpse_hit(h);
    case EGG:
        return egg_hit(h);
    case CLOVE_OF_GARLIC:
        if (h.mon->data->mflags2 & FlUndead)
            monflee(h.mon, dice(2, 4), false, true);
        h.tmp = 1;
        return hit_outcome::go_on;
    case CREAM_PIE: case BLINDING_VENOM:
        blinding_hit(h);
        return hit_outcome::go_on;
    case ACID_VENOM:
        acid_venom_hit(h);
        return hit_outcome::go_on;
    case VAMPIRE_BLOOD:
        return vampire_blood_hit(h);
    default:
        heavy_object_hit(h);
        return hit_outcome::go_on;
    }
}

// Clears h.otmp, so a caller must read what it needs from the object first. A second call finds
// null and does nothing.
void use_up_hitting_object(hit_state &h)
{
    obj *o = h.otmp;
    if (!o)
        return;
    if (o->where == OBJ_INVENT) {
        // Read before useup(), after which the object may no longer exist. The weapon slot is
        // emptied only with the last of a stack: of 3 wielded eggs 2 stay wielded.
        const bool wielded = o == which_armor(&youmonst, os_wep) && o->quan == 1;
        useup(o);
        if (wielded)
            uwepgone();
    } else {
        obj_extract_self(o);
        obfree(o, nullptr);
    }
    h.otmp = nullptr;
}

hit_outcome petrify_by_touch(hit_state &h)
{
    monst *mon = h.mon;
    // The target is petrified only when munstone() returns false. The checks below look at its
    // state after both calls.
    if (!munstone(mon, true))
        minstapetrify(mon, true);
    // A species that resists stoning takes 1 point and the hit goes on; otherwise the hit is over,
    // and the hit points and the dead mark tell which way.
    if (mon->data->mresists & MR_STONE) {
        h.tmp = 1;
        return hit_outcome::go_on;
    }
    return mon->mhp > 0 && !mon->deadmonster ? hit_outcome::survived : hit_outcome::died;
}
