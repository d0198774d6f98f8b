// One successful hit of the hero on a monster: the damage of bare hands and weapons, the
// special blows, bonuses, skill training, poison, jousting and staggering, then the
// message and the kill. Objects that are not weapons are in uhitm_objects.

#include "uhitm.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "artifact.h"
#include "attrib.h"
#include "body_part.h"
#include "combat_msg.h"
#include "do_name.h"
#include "dog.h"
#include "dothrow.h"
#include "dungeon.h"
#include "end.h"
#include "gamestate.h"
#include "god_anger.h"
#include "invent.h"
#include "invent_internal.h"
#include "level.h"
#include "level_types.h"
#include "makemon.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mon_react.h"
#include "mon_wounds.h"
#include "mondata.h"
#include "monmove.h"
#include "monst_types.h"
#include "mthrowu.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "passive.h"
#include "permonst.h"
#include "polyself.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "shk.h"
#include "teleport_pos.h"
#include "turnloop.h"
#include "u_init_kits.h"
#include "uhitm_internal.h"
#include "weapon.h"
#include "weapon_mon.h"
#include "wield.h"
#include "worn.h"
#include "you.h"
#include "zap.h"

namespace {

// Looked up afresh on each call, so a step that runs after the weapon was used up or unwielded
// sees the slot as it then stands.
obj *uwep() { return which_armor(&youmonst, os_wep); }
obj *uswapwep() { return which_armor(&youmonst, os_swapwep); }

bool role_is(int pm) { return urole.malenum == pm; }

// Compares the current form with the hero's own. Sneak attacks and staggering blows are closed to
// a hero in another form.
bool polymorphed() { return u.umonnum != u.umonster; }

bool is_shade(const monst *mon) { return mon->data == &mons[PM_SHADE]; }

bool undead_or_demon(const monst *mon) { return mon->data->mflags2 & (FlUndead | FlDemon); }

bool is_silver(const obj *otmp) { return objects[otmp->otyp].oc_material == MAT_SILVER; }

int skill_level(int skill) { return u.weapon_skills[skill].skill; }

// The silver of the object sears a silver hater.
void silver_bonus(hit_state &h, bool object_itself)
{
    // Both the object and the target must qualify. This reads h.otmp, so it has to run before any
    // step that can null it.
    if (is_silver(h.otmp) && hates_silver(h.mon->data)) {
        h.tmp += rnd(20);
        h.silvermsg = true;
        h.silverobj = object_itself;
    }
}

// Base damage of a blow without an object: 1 or 2 for an ordinary fighter, more for a martial one,
// nothing against a shade. Blessed gloves and silver rings are added on top, so even a shade can
// be hurt by them.
void bare_hand_damage(hit_state &h)
{
    if (is_shade(h.mon)) {
        h.tmp = 0;
    } else if (martial_bonus()) {
        const int S = skill_level(P_BARE_HANDED_COMBAT);
        // With S = 3 this is 3 + rnd(10), so 4 to 13 points.
        h.tmp = S + rnd(2 * S + 4);
    } else {
        h.tmp = rnd(2);
    }
    // Judged on the plain blow, before gloves and rings add to it: a roll of 1 trains no skill,
    // however much the extras then deal.
    h.valid_weapon_attack = h.tmp > 1;
    const obj *gloves = which_armor(&youmonst, os_armg);
    if (gloves && gloves->blessed && undead_or_demon(h.mon))
        h.tmp += rnd(4);
    // Gloves cover the rings, so silver on the fingers counts only for uncovered hands.
    if (gloves)
        return;
    for (objslot slot : {os_ringl, os_ringr})
        if (const obj *ring = which_armor(&youmonst, slot); ring && is_silver(ring))
            h.silver_rings++;
    // One rnd(20) is added whether one or both rings are silver; the count only picks the wording
    // in silver_message.
    if (h.silver_rings && hates_silver(h.mon->data)) {
        h.tmp += rnd(20);
        h.silvermsg = true;
    }
}

// A weapon that hits like a club: launchers, missiles in melee, polearms on foot, and
// ammunition thrown without its launcher.
bool hits_like_club(const hit_state &h)
{
    const obj *o = h.otmp;
    const int skill = objects[o->otyp].oc_subtyp;
    if (is_launcher(o))
        return true;
    // Missiles and ammunition lose their proper damage when swung in the hand; thrown, a missile
    // keeps it, while ammunition also needs its matching launcher wielded.
    if (!h.thrown && (is_missile(o) || is_ammo(o)))
        return true;
    if (!h.thrown && !u.usteed && skill == P_POLEARMS &&
        (o->oclass == OCLASS_WEAPON || o->oclass == OCLASS_TOOL))
        return true;
    return h.thrown && is_ammo(o) && !ammo_and_launcher(o, uwep());
}

// A wielded boomerang swung in melee may break.
void boomerang_may_break(hit_state &h)
{
    obj *o = h.otmp;
    if (o->otyp != BOOMERANG || h.thrown || o != uwep() || rnl(4) != 3)
        return;
    pline(msgc_itemloss, "As you hit %s, %s%s %s breaks into splinters.", mon_nam(h.mon),
          o->quan > 1 ? "one of " : "", shk_your(o), xname(o));
    // Read before useup, which may free the object. The weapon slot is cleared only when the last
    // of the stack broke.
    const bool last = o->quan == 1;
    useup(o);
    if (last)
        uwepgone();
    // Later steps must not touch the broken boomerang. They take a null otmp as "no object", and
    // messages fall back on saved_oname.
    h.otmp = nullptr;
    if (!is_shade(h.mon))
        h.tmp++;
}

// The states that open a monster to a rogue's sneak attack. Being peaceful counts too, since such
// a monster does not expect the blow.
bool at_disadvantage(const monst *m)
{
    return m->mflee || m->mtrapped || m->mfrozen || !m->mcanmove || m->msleeping || m->mstun ||
           m->mconf || !m->mcansee || m->mpeaceful;
}

// Adds the sneak attack's extra damage and its message. The cases are tested in order, so a
// monster that is both trapped and fleeing is caught "at a disadvantage", not struck "from
// behind".
void sneak_attack(hit_state &h)
{
    const monst *m = h.mon;
    const bool caught = m->mpeaceful || m->mtrapped || m->mfrozen ||
                        (!m->mcanmove && !m->msleeping);
    const char *ending = m->mpeaceful ? "off guard"
                         : m->mtrapped || m->mfrozen || (!m->mcanmove && !m->msleeping)
                             ? "at a disadvantage"
                         : m->mflee ? "from behind"
                                    : "unaware";
    pline(msgc_combatalert, "You %s %s %s!", caught ? "catch" : "strike", mon_nam(m), ending);
    h.tmp += rnd(3);
    if (const int skill = uwep_skill_type(); skill != P_NONE) {
        const int S = skill_level(skill);
        // The bonus grows with the square of the skill: S = 2 gives rnd(7), S = 3 rnd(14), S = 4
        // rnd(25). It comes on top of the flat rnd(3).
        h.tmp += rnd(3 * S * S / 2 + 1);
    }
    // The message above stands in for the ordinary one; hit_message stays silent once hittxt is
    // set.
    h.hittxt = true;
}

// The blow on a roll of exactly 2 that breaks the target's weapon.
void shattering_blow(hit_state &h)
{
    obj *mine = h.otmp;
    obj *theirs = h.mon->mw;
    // A katana counts as two-handed for a samurai without a shield, although the object itself is
    // not marked big.
    const bool two_handed = mine->oclass == OCLASS_WEAPON &&
                            (objects[mine->otyp].oc_big ||
                             (role_is(PM_SAMURAI) && mine->otyp == KATANA &&
                              !which_armor(&youmonst, os_arms)));
    if (h.dieroll != 2 || mine != uwep() || !two_handed || skill_level(weapon_type(mine)) <
        P_SKILLED || !theirs || objects[theirs->otyp].oc_material <= MAT_LEATHER ||
        theirs->otyp == RUBBER_HOSE)
        return;
    const int erosion = std::max(mine->oeroded, mine->oeroded2);
    // Wear on the hero's own weapon raises the target's chance to resist: 50 with none, 80 at
    // erosion 2. The worse of the two kinds of erosion counts.
    if (obj_resists(theirs, 50 + 15 * erosion, 100))
        return;
    // The weapon is taken out of the monster's hand first, then named in the message, and only
    // then destroyed; xname needs the object to exist still.
    setmnotwielded(h.mon, theirs);
    h.mon->weapon_check = 1;  // it must choose a new weapon
    pline(msgc_combatalert, "%s %s shatters from the force of your blow!",
          s_suffix(Monnam(h.mon)), xname(theirs));
    m_useup(h.mon, theirs);
    if (rn2(4))
        monflee(h.mon, dice(2, 3), true, true);
    h.hittxt = true;
}

// A lance on horseback: whether this hit is a joust, and whether the lance shatters.
void joust_check(hit_state &h)
{
    obj *lance = h.otmp;
    if (!u.usteed || h.thrown || h.tmp <= 0 || lance->otyp != LANCE || h.mon == u.ustuck ||
        hero_has(FUMBLING) || hero_has(STUNNED) ||
        !(lance == uwep() || (u.twoweap && lance == uswapwep())))
        return;
    int r = skill_level(weapon_type(lance));
    // With two weapons the poorer of the two skills decides, and the next line lifts the result to
    // at least 1, so an unskilled rider still has a chance.
    if (u.twoweap)
        r = std::min(r, skill_level(P_TWO_WEAPON_COMBAT));
    r = std::max(r, 1);
    // The hit is a joust in r cases out of 5: r = 1 gives 20%, r = 3 gives 60%.
    const int j = rn2(5);
    if (j >= r)
        return;
    h.jousting = 1;
    h.valid_weapon_attack = true;
    // Only j == 0 can go on to break the lance, and then only against a solid target and if the
    // lance fails to resist. The value -1 still means a joust, but one that ends in joust() with a
    // shattered lance.
    if (j == 0 && rnl(50) == 49 && !(h.mon->data->mflags1 & FlUnSolid) &&
        !obj_resists(lance, 0, 100))
        h.jousting = -1;
}

// A skilled axe sweeps the squares beside the target in the ring around the hero.
void axe_sweep(hit_state &h)
{
    obj *axe = h.otmp;
    const skills &sk = u.weapon_skills[P_AXE];
    // olocked serves here as a mark that a sweep is under way. The hits below go through hmon and
    // come back to this function with the same axe, and the mark stops them from sweeping in turn.
    if (h.thrown || u.uswallow || axe->olocked || weapon_type(axe) != P_AXE ||
        sk.skill < P_SKILLED || sk.max_skill < P_EXPERT)
        return;
    const bool master = sk.skill >= P_MASTER;
    pline_implied(msgc_actionboring, "You swing %s %s in a %s arc.", shk_your(axe),
                  xname(axe), master ? "tremendous" : "wide");
    // The eight squares around the hero in circular order, so neighbours in the arrays are
    // neighbours on the map and index arithmetic walks the ring.
    constexpr std::array<int, 8> ring_dx = {-1, 0, 1, 1, 1, 0, -1, -1};
    constexpr std::array<int, 8> ring_dy = {-1, -1, -1, 0, 1, 1, 1, 0};
    int at = 0;
    while (at < 8 && (u.ux + ring_dx[at] != h.mon->mx || u.uy + ring_dy[at] != h.mon->my))
        at++;
    if (at == 8)
        return;
    axe->olocked = 1;
    // Nearest squares first: the two beside the target for everyone who gets here, the two beyond
    // them for a master only.
    const int offsets[] = {-1, 1, -2, 2};
    for (int i = 0; i < (master ? 4 : 2); i++) {
        // Adding 8 keeps the index from going negative: with the target at 0, offset -1 gives 7,
        // the square (-1, 0) from the hero.
        const int k = (at + offsets[i] + 8) % 8;
        const int x = u.ux + ring_dx[k], y = u.uy + ring_dy[k];
        if (!isok_position(x, y))
            continue;
        monst *other = level->monsters[x][y];
        // Pets, peacefuls and monsters the hero cannot see are spared, so a sweep does not harm
        // them by accident.
        if (!other || other->deadmonster || other->mtame || other->mpeaceful ||
            !(msensem(&youmonst, other) & visual_senses))
            continue;
        // Each neighbour takes a complete hit of its own with the same die roll, and its passive
        // defence answers. This happens before the main target has lost any hit points, as
        // finish_hit has not run yet.
        const bool alive = hmon(other, axe, 0, h.dieroll, nullptr);
        passive(other, true, alive, AtWeapon);
    }
    // Must be cleared once the loop ends, or the axe would sweep no more.
    axe->olocked = 0;
}

// Base damage and special blows of a weapon, weapon-tool or gem. Anything but go_on means the hit
// is already settled, and hmon_hitmon then skips finish_hit with its bonuses, messages and kill.
hit_outcome weapon_damage(hit_state &h)
{
    obj *o = h.otmp;
    if (hits_like_club(h)) {
        h.tmp = is_shade(h.mon) && !shade_glare(o) ? 0 : rnd(2);
        // Silver comes before the boomerang check, which may destroy the object and null h.otmp.
        silver_bonus(h, true);
        boomerang_may_break(h);
        return hit_outcome::go_on;
    }
    h.tmp = dmgval(o, h.mon);
    h.valid_weapon_attack = h.tmp > 1;
    // Special blows need real damage, a target the hero is not stuck to, and a single weapon. A
    // rogue's sneak attack takes precedence, so the same hit cannot also shatter a weapon.
    if (h.tmp > 1 && h.mon != u.ustuck && !u.twoweap) {
        if (at_disadvantage(h.mon) && role_is(PM_ROGUE) && !polymorphed())
            sneak_attack(h);
        else
            shattering_blow(h);
    }
    // The artifact may change h.tmp or kill outright. A kill or a damage of zero ends the hit
    // here; otherwise its effect counts as the message.
    if (o->oartifact && artifact_hit(&youmonst, h.mon, o, &h.tmp, h.dieroll)) {
        if (h.mon->mhp <= 0 || h.mon->deadmonster)
            return hit_outcome::died;
        if (h.tmp == 0)
            return hit_outcome::survived;
        h.hittxt = true;
    }
    // Only the message flags are set here; unlike silver_bonus, this adds no damage.
    if (is_silver(o) && hates_silver(h.mon->data)) {
        h.silvermsg = true;
        h.silverobj = true;
    }
    joust_check(h);
    if (h.thrown && ammo_and_launcher(o, uwep())) {
        const obj *launcher = uwep();
        if ((role_is(PM_SAMURAI) && o->otyp == YA && launcher->otyp == YUMI) ||
            (urace.malenum == PM_ELF && o->otyp == ELVEN_ARROW && launcher->otyp == ELVEN_BOW))
            h.tmp++;
    }
    const int skill = objects[o->otyp].oc_subtyp;
    // On these weapons otrapped is the poison mark; apply_poison clears it when the poison wears
    // off.
    if (h.thrown && o->otrapped && o->oclass == OCLASS_WEAPON && skill >= -26 && skill <= -22)
        h.ispoisoned = true;
    axe_sweep(h);
    return hit_outcome::go_on;
}

// Adds the hero's damage increase and strength bonus. A base damage of zero gets neither, so a
// harmless hit stays harmless.
void apply_bonuses(hit_state &h)
{
    if (h.tmp <= 0 || !h.get_dmg_bonus)
        return;
    h.tmp += u.udaminc;
    const obj *launcher = uwep();
    if (h.otmp && h.thrown && ammo_and_launcher(h.otmp, launcher)) {
        if (objects[launcher->otyp].oc_subtyp == P_SLING) {
            const int db = dbon();
            // Fired ammunition gets no strength bonus except from a sling, which gives about half:
            // 6 becomes rnd(3). A bonus of 1 or less is used as it is, since 1 / 2 would leave rnd
            // with zero.
            h.tmp += db > 1 ? rnd(db / 2) : db;
        }
    } else {
        h.tmp += dbon();
    }
}

// Adds the skill's damage bonus, trains the skill and may reveal the weapon's enchantment. Hits
// not marked as valid weapon attacks get none of this.
void train_and_appraise(hit_state &h, obj *appraisestack)
{
    if (!h.valid_weapon_attack)
        return;
    obj *weapon = h.otmp;
    // For fired ammunition the launcher is what gets the bonus, the training and the appraisal.
    if (weapon && h.thrown && ammo_and_launcher(weapon, uwep()))
        weapon = uwep();
    h.tmp += weapon_dam_bonus(weapon);
    const int skill = h.thrown ? weapon_type(weapon) : uwep_skill_type();
    use_skill(skill, 1);
    // Bare hands have trained by now, but there is nothing to appraise.
    if (!weapon || weapon->known)
        return;
    const int level = skill_level(skill);
    // Certain from Expert up, one hit in 10 at Skilled, one in 100 at Basic, and no chance below
    // that.
    const bool learns = level >= P_EXPERT   ? true
                        : level == P_SKILLED ? !rn2(10)
                        : level == P_BASIC   ? !rn2(100)
                                             : false;
    if (!learns)
        return;
    weapon->known = 1;
    if (appraisestack)
        appraisestack->known = 1;
    pline(msgc_info, "You have successfully appraised this weapon's enchantment.");
}

// Settles alignment, wear and effect of the poison. The kill is only flagged here; finish_hit
// carries it out after the hit message.
void apply_poison(hit_state &h)
{
    if (!h.ispoisoned)
        return;
    obj *o = h.otmp;
    if (role_is(PM_SAMURAI)) {
        pline(msgc_alignchaos, "You dishonorably use a poisoned weapon!");
        adjalign(u.ualign.type > 0 ? -1 : u.ualign.type < 0 ? 1 : 0);
    } else if (u.ualign.type == A_LAWFUL && u.ualign.record + carried_alignment() > 0) {
        pline(msgc_alignbad, "You feel like an evil coward for using a poisoned weapon.");
        adjalign(-1);
    }
    // Heavier objects lose their poison sooner: weight 5 gives 1 in 10, weight 40 gives 1 in 6,
    // and from 80 up it is 1 in 2. The current hit is poisoned even if the coating goes now.
    if (!rn2(std::max(2, 10 - int(o->owt) / 10))) {
        o->otrapped = 0;
        pline(msgc_itemloss, "Your %s %s no longer poisoned.", xname(o),
              o->quan == 1 ? "is" : "are");
    }
    if (h.mon->data->mresists & MR_POISON)
        h.needpoismsg = true;
    else if (rn2(10))
        h.tmp += rnd(6);
    else
        h.poiskilled = true;
}

// Brings the damage to zero or more, so a negative bonus cannot heal the target. A total of -2
// becomes 1 for a hit that takes bonuses; against a shade it stays 0 and the blow passes through.
void apply_minimum(hit_state &h)
{
    if (h.tmp >= 1)
        return;
    h.tmp = 0;
    if (is_shade(h.mon)) {
        if (!h.hittxt) {
            const char *what = *h.saved_oname ? h.saved_oname : "attack";
            pline(combat_msgc(&youmonst, h.mon, cr_immune), "Your %s %s harmlessly through %s.",
                  what, vtense(what, "pass"), mon_nam(h.mon));
            h.hittxt = true;
        }
    } else if (h.get_dmg_bonus) {
        h.tmp = 1;
    }
}

// A knock-back before the damage; true when it killed the target.
bool knocked_back(hit_state &h)
{
    // A target that the damage will kill anyway is not moved: with 5 hit points and 5 damage it
    // stays put and dies in finish_hit. So true means that the hurtling itself killed it.
    if (h.mon->mhp <= h.tmp)
        return false;
    mhurtle(h.mon, h.mon->mx - u.ux, h.mon->my - u.uy, 1);
    return h.mon->mhp <= 0 || h.mon->deadmonster;
}

// The joust's damage and message, and a lance that shatters; true when the target died.
bool joust(hit_state &h)
{
    if (!h.jousting)
        return false;
    obj *lance = h.otmp;
    // Added before knocked_back compares the total with the target's hit points. A lance in the
    // main hand adds 2d10, one in the other hand only 2d2.
    h.tmp += dice(2, lance == uwep() ? 10 : 2);
    const bool seen = msensem(&youmonst, h.mon) & visual_senses;
    pline(msgc_combatalert, "You joust %s%s", mon_nam(h.mon), seen ? exclam(h.tmp) : ".");
    if (h.jousting < 0 &&
        !(role_is(PM_KNIGHT) && u.ualign.record + carried_alignment() >= 14)) {
        pline(msgc_itemloss, "Your %s shatters on impact!", xname(lance));
        untwoweapon();
        // Compared before useup, while the pointer still means something.
        const bool wielded = lance == uwep();
        useup(lance);
        if (wielded)
            uwepgone();
        h.otmp = nullptr;
    }
    h.hittxt = true;
    return knocked_back(h);
}

// A powerful bare-handed blow knocks a small target back; true when that killed it.
bool staggering_blow(hit_state &h)
{
    // h.unarmed was fixed before the blow, so a lance that has just shattered and left otmp null
    // does not make this a bare-handed strike.
    if (h.otmp || !h.unarmed || h.tmp <= 1 || polymorphed())
        return false;
    const int S = skill_level(P_BARE_HANDED_COMBAT);
    const permonst *ptr = h.mon->data;
    // The chance grows by 3% per skill level: S = 1 makes it impossible, S = 4 passes on rolls 1
    // to 8.
    if (rnd(100) >= 3 * S - 3 || ptr->msize >= MzLarge || (ptr->mflags1 & FlThickHide))
        return false;
    if (msensem(&youmonst, h.mon) & ordinary_senses)
        pline(msgc_combatalert, "%s %s from your powerful strike!", Monnam(h.mon),
              makeplural(stagger(ptr, "stagger")));
    h.hittxt = true;
    return knocked_back(h);
}

// A pudding struck with iron splits in two.
void pudding_split(hit_state &h)
{
    monst *mon = h.mon;
    const obj *weapon = uwep();
    const int pm = monsndx(mon->data);
    // Runs after the damage was taken off, so the pudding must have more than 1 hit point left to
    // divide.
    if (h.thrown || !weapon || h.otmp != weapon || objects[weapon->otyp].oc_material != MAT_IRON ||
        mon->mhp <= 1 || mon->mcan ||
        (pm != PM_BROWN_PUDDING && pm != PM_BLACK_PUDDING && pm != PM_BLOOD_PUDDING))
        return;
    // A pudding swollen past six times its level yields a blood pudding instead of a copy: at
    // level 10 that takes a maximum of 61 or more. The struck pudding keeps its hit points.
    if (mon->mhpmax > 6 * mon->m_lev && pm != PM_BLOOD_PUDDING) {
        coord cc;
        if (!enexto(&cc, level, mon->mx, mon->my, &mons[PM_BLOOD_PUDDING]))
            return;
        monst *blood = makemon(&mons[PM_BLOOD_PUDDING], level, cc.x, cc.y, 0);
        if (!blood)
            return;
        // The newcomer has at least 4/3 of the struck pudding's current hit points, 60 for 45, and
        // its maximum is raised to match.
        blood->mhp = std::max(blood->mhp, mon->mhp * 4 / 3);
        blood->mhpmax = std::max(blood->mhpmax, blood->mhp);
        if (hero_has(HALLUC))
            pline(msgc_consequence, "You crave %s.",
                  moves % 2 ? "bubble and squeak" : "mushy peas");
        else
            pline(msgc_consequence, "Something rather strange happens as %s divides.",
                  mon_nam(mon));
        if ((blood->m_id & 1) && !(blood->data->mresists & MR_SLEEP))
            blood->msleeping = 1;
    } else if (monst *clone = clone_mon(mon, 0, 0)) {
        clone->mhpmax = clone->mhpmax * 5 / 3;
        // The struck pudding's maximum shrinks to 3/5, 50 to 30, and its current hit points are
        // cut to fit, while the clone starts at its own enlarged maximum.
        mon->mhpmax = mon->mhpmax * 3 / 5;
        if (mon->mhp > mon->mhpmax)
            mon->mhp = mon->mhpmax;
        clone->mhp = clone->mhpmax;
        pline(msgc_consequence, "%s divides as you hit it!", Monnam(mon));
        break_conduct(conduct_puddingsplit);
    } else {
        return;
    }
    h.hittxt = true;
}

// The ordinary hit message, unless a special blow already spoke. A kill is left to the death
// message, except for a missile from a volley, which is still reported.
void hit_message(hit_state &h, bool destroyed)
{
    if (h.hittxt)
        return;
    const bool seen = msensem(&youmonst, h.mon) & visual_senses;
    if (h.thrown && h.otmp && (!destroyed || (m_shot.n > 1 && m_shot.o == h.otmp->otyp))) {
        hit(mshot_xname(h.otmp), h.mon, exclam(h.tmp), &youmonst);
    } else if (!h.thrown && !destroyed) {
        const msg_channel msgc = combat_msgc(&youmonst, h.mon, cr_hit);
        if (!flags.verbose)
            pline(msgc, "You hit it.");
        else
            pline(msgc, "You %s %s%s",
                  h.otmp ? weaphitmsg(h.otmp, &youmonst) : barehitmsg(&youmonst),
                  mon_nam(h.mon), seen ? exclam(h.tmp) : ".");
    }
}

// Tells how the silver burned the target. It uses saved_oname because the object may be gone by
// now, and adds "silver" only when the name lacks it.
void silver_message(const hit_state &h)
{
    if (!h.silvermsg)
        return;
    const monst *m = h.mon;
    const bool fleshy = m->data != &mons[PM_GHOST] && !is_shade(m);
    const char *whom = fleshy ? msgcat(s_suffix(mon_nam(m)), " flesh") : mon_nam(m);
    const msg_channel msgc = combat_msgc(&youmonst, m, cr_hit);
    if (!(msensem(&youmonst, m) & ordinary_senses))
        pline(msgc, "%s is seared!", msgupcasefirst(whom));
    else if (h.silver_rings == 1)
        pline(msgc, "Your silver ring sears %s!", whom);
    else if (h.silver_rings == 2)
        pline(msgc, "Your silver rings sear %s!", whom);
    else if (h.silverobj && *h.saved_oname)
        pline(msgc, "Your %s%s %s %s!", strstr(h.saved_oname, "silver") ? "" : "silver ",
              h.saved_oname, vtense(h.saved_oname, "sear"), whom);
    else
        pline(msgc, "The silver sears %s!", whom);
}

// The confusing touch of the hero's hands weakens with each use.
void confusing_touch(hit_state &h)
{
    monst *m = h.mon;
    if (h.thrown || !u.umconf || m->mconf)
        return;
    const char *hands = makeplural(body_part(PART_HAND));
    const bool blind = hero_has(BLINDED);
    if (u.umconf == 1)
        pline(msgc_statusend, blind ? "Your %s stop tingling." : "Your %s stop glowing %s.",
              hands, hcolor("red"));
    else
        pline(msgc_statusend,
              blind ? "The tingling in your %s lessens." : "Your %s no longer glow so brightly %s.",
              hands, hcolor("red"));
    // The charge is spent even if the monster resists, but a target that is already confused costs
    // none.
    u.umconf--;
    if (resist(m, OCLASS_SPELLBOOK, 0, 0))
        return;
    const bool could_act = m->mcanmove && !m->msleeping;
    m->mconf = 1;
    if (could_act && (msensem(&youmonst, m) & visual_senses))
        pline(combat_msgc(&youmonst, m, cr_hit), "%s appears confused.", Monnam(m));
}

// Steps 3 to 15: everything after the base damage; whether the monster survived.
bool finish_hit(hit_state &h, obj *appraisestack)
{
    apply_bonuses(h);
    train_and_appraise(h, appraisestack);
    apply_poison(h);
    apply_minimum(h);
    if (joust(h) || staggering_blow(h))
        return false;
    monst *mon = h.mon;
    // Joust and stagger return early only when the knock-back killed, so a target reaching this
    // line has yet to lose the damage.
    mon->mhp = std::min(mon->mhp - h.tmp, mon->mhpmax);
    if (mon->mtame && h.tmp > 0) {
        abuse_dog(mon);
        // Tameness is tested again because abuse_dog may have ended it. A surviving pet flees for
        // a multiple of 10 turns, up to 60 for 6 damage.
        if (mon->mtame && mon->mhp > 0)
            monflee(mon, 10 * rnd(h.tmp), false, false);
    }
    if (h.tmp > 0)
        pudding_split(h);
    // Settled before the messages, which are worded by it; the kill follows them so that the
    // monster can still be named.
    const bool destroyed = mon->mhp <= 0 || h.poiskilled;
    hit_message(h, destroyed);
    silver_message(h);
    if (h.needpoismsg)
        pline(combat_msgc(&youmonst, mon, cr_immune), "The poison doesn't seem to affect %s.",
              mon_nam(mon));
    if (h.poiskilled) {
        pline(combat_msgc(&youmonst, mon, cr_kill), "The poison was deadly...");
        if (!mon->deadmonster)
            xkilled(mon, 0);
        return false;
    }
    if (mon->mhp <= 0) {
        killed(mon);
        return false;
    }
    confusing_touch(h);
    wounds_message(mon);
    return true;
}

// Sets up the state shared by all steps, gets the base damage from the branch that fits the
// object, and passes it to finish_hit unless that branch settled the hit.
bool hmon_hitmon(monst *mon, obj *otmp, int thrown, int dieroll, obj *appraisestack)
{
    hit_state h{.mon = mon, .otmp = otmp, .thrown = thrown, .dieroll = dieroll};
    // Unarmed means no weapon, no shield and no body armour, except armour that has become the
    // hero's own skin.
    h.unarmed = !uwep() && !which_armor(&youmonst, os_arms) &&
                (!which_armor(&youmonst, os_arm) || which_armor(&youmonst, os_arm) == uskin());
    // The name is taken now because the object may break or be used up before the messages.
    if (otmp)
        h.saved_oname = cxname(otmp);
    wakeup(mon, true);

    hit_outcome outcome = hit_outcome::go_on;
    if (!otmp)
        bare_hand_damage(h);
    else if (otmp->oclass == OCLASS_WEAPON || is_weptool(otmp) || otmp->oclass == OCLASS_GEM)
        outcome = weapon_damage(h);
    else
        outcome = object_hit_damage(h);
    if (outcome != hit_outcome::go_on)
        return outcome == hit_outcome::survived;
    return finish_hit(h, appraisestack);
}

}  // namespace

// Wraps the hit with its consequences for temple and town. axe_sweep also enters here for each
// neighbour it strikes.
bool hmon(monst *mon, obj *otmp, int thrown, int dieroll, obj *appraisestack)
{
    const int pm = monsndx(mon->data);
    // Noted before the hit, which may turn the monster hostile or kill it.
    const bool anger_guards = mon->mpeaceful && (mon->ispriest || mon->isshk ||
                                                 pm == PM_WATCHMAN || pm == PM_WATCH_CAPTAIN);
    const bool alive = hmon_hitmon(mon, otmp, thrown, dieroll, appraisestack);
    // Any priest, peaceful or not, gives its god an even chance to strike back, whether or not it
    // survived.
    if (mon->ispriest && !rn2(2))
        ghod_hitsu(mon);
    if (anger_guards)
        angry_guards(!canhear());
    return alive;
}
