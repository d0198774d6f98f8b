// Monster weapon choice: the preference lists, the ranged and hand-to-hand choices, the
// preference tests, the wielding move and the loss of a wielded weapon.

#include "weapon_mon.h"

#include <array>
#include <iterator>

#include "artifact.h"
#include "body_part.h"
#include "display.h"
#include "do_drop.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_names.h"
#include "mondata.h"
#include "monst_types.h"
#include "mthrowu.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "prop.h"
#include "role.h"
#include "timer.h"
#include "vision.h"
#include "weapon.h"
#include "wield.h"
#include "worn.h"

// Chooses weapons for monsters and moves them into and out of their hands. The choosers walk fixed
// preference lists over the monster's inventory, and the ranged one also leaves in the shared
// propellor what must be wielded to use its choice. mon_wield_item turns weapon_check into a
// candidate, then updates mw, the worn bit and weapon_check, which the choosers read in turn to
// see whether a welded weapon blocks a choice. The preference tests rerun the choosers, so asking
// about ranged use overwrites propellor as well.
obj *propellor = &zeroobj;

namespace {

constexpr int skill_polearms = 17;
// owornmask holds one bit for each equipment slot, so the slot number has to be shifted before it
// is set or cleared there.
constexpr int wielded_bit = 1 << os_wep;
constexpr int art_eyes_of_overworld = 27;

// clang-format off
constexpr std::array<int16_t, 5> pwep = {HALBERD, GLAIVE, LUCERN_HAMMER, PARTISAN, LANCE};
// Order is preference: select_missile takes the first usable type, and prefers_by_list ranks by
// the same positions. The place of DART also fixes when gems for a sling are considered, so moving
// it moves that step too.
constexpr std::array<int16_t, 24> rwep = {
    DWARVISH_SPEAR, SILVER_SPEAR, ELVEN_SPEAR, SPEAR, ORCISH_SPEAR, JAVELIN, SHURIKEN, YA,
    SILVER_ARROW, ELVEN_ARROW, ARROW, ORCISH_ARROW, CROSSBOW_BOLT, SILVER_DAGGER, ELVEN_DAGGER,
    DAGGER, ORCISH_DAGGER, KNIFE, FLINT, ROCK, LOADSTONE, LUCKSTONE, DART, CREAM_PIE};
// Best first. CORPSE leads the list, so both users have to pass over it for a monster without
// gloves, or it would beat every real weapon.
constexpr std::array<int16_t, 44> hwep = {
    CORPSE, TSURUGI, RUNESWORD, DWARVISH_MATTOCK, TWO_HANDED_SWORD, BATTLE_AXE, KATANA,
    UNICORN_HORN, CRYSKNIFE, TRIDENT, LONG_SWORD, ELVEN_BROADSWORD, BROADSWORD, SCIMITAR,
    SILVER_SABER, MORNING_STAR, ELVEN_SHORT_SWORD, DWARVISH_SHORT_SWORD, SHORT_SWORD,
    ORCISH_SHORT_SWORD, MACE, AXE, DWARVISH_SPEAR, SILVER_SPEAR, ELVEN_SPEAR, SPEAR, ORCISH_SPEAR,
    FLAIL, BULLWHIP, QUARTERSTAFF, JAVELIN, AKLYS, CLUB, PICK_AXE, RUBBER_HOSE, WAR_HAMMER,
    SILVER_DAGGER, ELVEN_DAGGER, DAGGER, ORCISH_DAGGER, ATHAME, SCALPEL, KNIFE, WORM_TOOTH};
// clang-format on
constexpr std::array<int16_t, 4> bows = {YUMI, ELVEN_BOW, BOW, ORCISH_BOW};

bool strong(const monst *m) { return m->data->mflags2 & FlStrong; }
bool wears_shield(const monst *m) { return m->misc_worn_check & (1 << os_arms); }
bool wears_gloves(const monst *m) { return m->misc_worn_check & (1 << os_armg); }
bool two_handed(int otyp) { return objects[otyp].oc_big; }

bool can_handle(const monst *m, int otyp)
{
    // Two separate conditions must hold. A two-handed type needs a strong monster with no shield,
    // while a one-handed type suits anyone; and a silver type is refused to a monster that hates
    // silver, however strong it is.
    return ((strong(m) && !wears_shield(m)) || !two_handed(otyp)) &&
           (objects[otyp].oc_material != MAT_SILVER || !hates_silver(m->data));
}

bool hero_sees(const monst *mon) { return msensem(&youmonst, mon) & visual_senses; }

bool petrifying(const obj *o) { return o->corpsenm == PM_COCKATRICE || o->corpsenm == PM_CHICKATRICE; }

// The monster's wielded weapon is welded and it wants nothing else: it is stuck with it.
bool stuck_with_weapon(const monst *m) { return m->mw && mwelded(m, m->mw) && !m->weapon_check; }

// The best object of one type in the inventory: among equals, the earliest.
obj *oselect(monst *mtmp, int otyp)
{
    obj *best = nullptr;
    for (obj *o = mtmp->minvent; o; o = o->nobj) {
        if (o->otyp != otyp)
            continue;
        // Eggs and corpses count as weapons only when they come from a cockatrice or chickatrice;
        // others are passed over even if nothing else of the type is carried.
        if ((otyp == EGG || otyp == CORPSE) && !petrifying(o))
            continue;
        // An artifact the monster cannot touch is left out here, so the callers need no test of
        // their own.
        if (o->oartifact && !touch_artifact(o, mtmp))
            continue;
        // The strict comparison keeps the earlier object on a tie. Damage is measured against
        // zeromonst so that no species bonus sways the choice.
        if (!best || dmgval(o, &zeromonst) > dmgval(best, &zeromonst))
            best = o;
    }
    return best;
}

obj *first_uncursed_loadstone(monst *mtmp)
{
    for (obj *o = mtmp->minvent; o; o = o->nobj)
        if (o->otyp == LOADSTONE && !o->cursed)
            return o;
    return nullptr;
}

// The launcher a missile of the skill needs; &zeroobj for none, null when it is not carried.
obj *launcher_for(monst *mtmp, int skill)
{
    // The negative numbers are the skills of missiles that need a launcher. For -22 the bows are
    // tried in the order of their list, so a carried YUMI is returned before an ELVEN_BOW. Callers
    // must tell null (launcher missing) from &zeroobj (no launcher needed).
    switch (skill) {
    case -23: return oselect(mtmp, SLING);
    case -24: return oselect(mtmp, CROSSBOW);
    case -22:
        for (int16_t bow : bows)
            if (obj *o = oselect(mtmp, bow))
                return o;
        return nullptr;
    default: return &zeroobj;
    }
}

obj *select_polearm(monst *mtmp)
{
    for (int16_t otyp : pwep) {
        if (!can_handle(mtmp, otyp))
            continue;
        obj *o = oselect(mtmp, otyp);
        // A polearm has to be wielded to be used, so a monster stuck with a welded weapon can
        // choose one only if it is that very weapon. The polearm becomes its own propellor, which
        // makes mon_wield_item ready it.
        if (o && (o == mtmp->mw || !stuck_with_weapon(mtmp))) {
            propellor = o;
            return o;
        }
    }
    return nullptr;
}

obj *select_missile(monst *mtmp)
{
    for (int16_t otyp : rwep) {
        // Just before darts are considered, a monster without FlJewels that carries a sling shoots
        // the first gem-class object in its inventory, except a cursed loadstone. With FlJewels
        // the step is skipped, and gems are used only through their own list entries.
        if (otyp == DART && !(mtmp->data->mflags2 & FlJewels))
            if (obj *sling = m_carrying(mtmp, SLING))
                for (obj *o = mtmp->minvent; o; o = o->nobj)
                    if (o->oclass == OCLASS_GEM && !(o->otyp == LOADSTONE && o->cursed)) {
                        propellor = sling;
                        return o;
                    }
        const int skill = objects[otyp].oc_subtyp;
        propellor = &zeroobj;
        if (skill < 0) {
            propellor = launcher_for(mtmp, skill);
            // A monster welded to something other than the launcher cannot switch to it, so the
            // type is dropped. &zeroobj differs from mw too, so a stuck monster also passes over
            // types with a negative skill that need no launcher.
            if (mtmp->mw && mwelded(mtmp, mtmp->mw) && propellor != mtmp->mw &&
                !mtmp->weapon_check)
                propellor = nullptr;
            if (!propellor)
                continue;
        }
        // Loadstones go by their curse rather than their damage: the first uncursed one is taken,
        // and a monster with only cursed ones moves on to the next type.
        if (otyp == LOADSTONE) {
            if (obj *o = first_uncursed_loadstone(mtmp))
                return o;
            continue;
        }
        obj *o = oselect(mtmp, otyp);
        // Artifacts are not thrown away, and a weapon welded to the hand cannot leave it.
        if (o && !o->oartifact && !(o == mtmp->mw && mwelded(mtmp, o)))
            return o;
    }
    return nullptr;
}

// The preference walk: the first entry of the list that is the type of wep (null: none) or
// of otmp decides whether otmp is preferred; decided stays false when neither is listed.
template <size_t N>
bool prefers_by_list(const std::array<int16_t, N> &list, const obj *wep, const obj *otmp,
                     bool skip_corpse, bool &decided)
{
    for (int16_t otyp : list) {
        if (skip_corpse && otyp == CORPSE)
            continue;
        // wep is tested before otmp, so an equal type comes down to strictly greater damage. With
        // wep a LONG_SWORD and otmp a KATANA, the walk meets KATANA first and answers true; with
        // the two swapped it stops at wep's entry and answers false because the types differ.
        if (wep && otyp == wep->otyp) {
            decided = true;
            return otmp->otyp == otyp && dmgval(otmp, &zeromonst) > dmgval(wep, &zeromonst);
        }
        if (otyp == otmp->otyp) {
            decided = true;
            return true;
        }
    }
    decided = false;
    return false;
}

// What both preference tests settle first: otmp is the present choice wep itself; an
// artifact choice is never given up; and when either object is of the species' favourite
// type (STRANGE_OBJECT for none), never away from the favourite and always towards it.
bool settled_first(const obj *wep, const obj *otmp, int favourite, bool &pref)
{
    // Comes before the artifact rule, so that an artifact which is itself the present choice is
    // still reported as preferred.
    if (otmp == wep) {
        pref = true;
        return true;
    }
    if (!wep)
        return false;
    if (wep->oartifact) {
        pref = false;
        return true;
    }
    if (favourite == STRANGE_OBJECT || (wep->otyp != favourite && otmp->otyp != favourite))
        return false;
    // At least one of the two is the favourite here. A giant holding a club gets false for a sword
    // and also for a second club; a giant holding a sword gets true for a club.
    pref = wep->otyp != favourite;
    return true;
}

// The word for the monster's hands, plural for a two-handed object of a smaller monster.
const char *hand_word(const monst *mon, const obj *held)
{
    const char *hand = mbodypart(mon, PART_HAND);
    const bool both = (held->oclass == OCLASS_WEAPON || held->oclass == OCLASS_TOOL) &&
                      two_handed(held->otyp) && mon->data->msize < MzHuge;
    return both ? makeplural(hand) : hand;
}

// The candidate of the weapon_check; null when there is none; ok false for a bad check.
obj *wield_candidate(monst *mon, bool &ok)
{
    ok = true;
    switch (mon->weapon_check) {
    // The object to wield is the launcher or polearm, not the missile, so the returned choice is
    // dropped and propellor is used. It is &zeroobj when nothing has to be readied.
    case NEED_RANGED_WEAPON: select_rwep(mon); return propellor;
    case NEED_HTH_WEAPON: return select_hwep(mon);
    case NEED_PICK_AXE:
        // The pick-axe comes first because it works beside a shield; the mattock is looked for
        // only when no shield is worn.
        if (obj *pick = m_carrying(mon, PICK_AXE))
            return pick;
        return wears_shield(mon) ? nullptr : m_carrying(mon, DWARVISH_MATTOCK);
    case NEED_AXE:
        if (obj *axe = m_carrying(mon, BATTLE_AXE); axe && !wears_shield(mon))
            return axe;
        return m_carrying(mon, AXE);
    case NEED_PICK_OR_AXE:
        // Without a shield the two-handed tools are tried first; a shield leaves only the pick-axe
        // and the axe, in that order.
        if (!wears_shield(mon)) {
            if (obj *o = m_carrying(mon, DWARVISH_MATTOCK))
                return o;
            if (obj *o = m_carrying(mon, BATTLE_AXE))
                return o;
        }
        if (obj *o = m_carrying(mon, PICK_AXE))
            return o;
        return m_carrying(mon, AXE);
    // NEED_WEAPON ends up here as well: it only says that some weapon is wanted, so a specific
    // need must be stored before the wielding move is made.
    default:
        impossible("weapon_check %d for %s?", mon->weapon_check, mon_nam(mon));
        ok = false;
        return nullptr;
    }
}

void tell_welded_refusal(monst *mon, obj *weapon, obj *candidate)
{
    const char *phrase = msgprintf("%s welded to %s %s", otense(weapon, "are"),
                                   genders[pronoun_gender(mon)].his, hand_word(mon, weapon));
    if (candidate->otyp == PICK_AXE) {
        pline(msgc_monneutral, "Since %s weapon%s %s,", s_suffix(mon_nam(mon)),
              weapon->quan == 1 ? "" : "s", phrase);
        pline(msgc_monneutral, "%s cannot wield that %s.", mon_nam(mon), xname(candidate));
    } else {
        pline(msgc_monneutral, "%s tries to wield %s.", Monnam(mon), singular(candidate, full_name));
        pline(msgc_monneutral, "%s %s %s!", s_suffix(Monnam(mon)), xname(weapon), phrase);
    }
    // The messages have just shown the hero that the weapon is welded, so its curse state is now
    // known to the hero.
    weapon->bknown = 1;
}

void tell_wielding(monst *mon, obj *candidate)
{
    pline(msgc_monneutral, "%s wields %s%s", Monnam(mon), singular(candidate, full_name),
          mon->mtame ? "." : "!");
    if (!mwelded(mon, candidate))
        return;
    const bool wooden = objects[candidate->otyp].oc_material == MAT_WOODEN;
    const char *text = wooden ? "roots right in "
                       : candidate->quan == 1 && candidate->oartifact != art_eyes_of_overworld
                           ? "itself "
                           : "themselves ";
    pline(msgc_monneutral, "%s %sto %s %s!", Tobjnam(candidate, wooden ? "grow" : "weld"), text,
          s_suffix(mon_nam(mon)), hand_word(mon, candidate));
    candidate->bknown = 1;
}

}  // namespace

obj *select_rwep(monst *mtmp)
{
    // Cleared before the early returns below, which throw by hand and would otherwise leave the
    // launcher of an earlier choice in place.
    propellor = &zeroobj;
    if (obj *egg = oselect(mtmp, EGG))
        return egg;
    if (mtmp->data->mlet == McKop)
        if (obj *pie = oselect(mtmp, CREAM_PIE))
            return pie;
    if (mtmp->data->mflags2 & FlRockThrow)
        if (obj *boulder = oselect(mtmp, BOULDER))
            return boulder;
    if (obj *pole = select_polearm(mtmp))
        return pole;
    if (obj *missile = select_missile(mtmp))
        return missile;
    // select_missile may leave the last launcher it tried, or null, when it finds nothing, so the
    // "none needed" value is put back.
    propellor = &zeroobj;
    return nullptr;
}

obj *select_hwep(monst *mtmp)
{
    const bool strong_no_shield = strong(mtmp) && !wears_shield(mtmp);
    // An artifact beats the whole list: the first one in inventory order that the monster can
    // touch and hold is taken, with no comparison of damage.
    for (obj *o = mtmp->minvent; o; o = o->nobj)
        if (o->oclass == OCLASS_WEAPON && o->oartifact && touch_artifact(o, mtmp) &&
            (strong_no_shield || !two_handed(o->otyp)))
            return o;
    if (mtmp->data->mflags2 & FlGiant)
        if (obj *club = oselect(mtmp, CLUB))
            return club;
    for (int16_t otyp : hwep) {
        if ((otyp == CORPSE && !wears_gloves(mtmp)) || !can_handle(mtmp, otyp))
            continue;
        if (obj *o = oselect(mtmp, otyp))
            return o;
    }
    return nullptr;
}

bool would_prefer_rwep(monst *mtmp, obj *otmp)
{
    // Running the chooser gives the present choice but also resets propellor, so a caller must not
    // rely on an earlier value after this test.
    const obj *wep = select_rwep(mtmp);
    const permonst *ptr = mtmp->data;
    const int favourite = ptr->mlet == McKop ? CREAM_PIE
                          : ptr->mflags2 & FlRockThrow ? BOULDER
                                                       : STRANGE_OBJECT;
    bool pref = false, decided = false;
    if (settled_first(wep, otmp, favourite, pref))
        return pref;
    if (strong(mtmp) && !wears_shield(mtmp)) {
        pref = prefers_by_list(pwep, wep, otmp, false, decided);
        if (decided)
            return pref;
    }
    // Reached when the polearm list did not apply or did not settle the matter; a polearm is then
    // refused outright.
    if ((otmp->oclass == OCLASS_WEAPON || otmp->oclass == OCLASS_TOOL) &&
        objects[otmp->otyp].oc_subtyp == skill_polearms)
        return false;
    pref = prefers_by_list(rwep, wep, otmp, false, decided);
    return decided && pref;
}

bool would_prefer_hwep(monst *mtmp, obj *otmp)
{
    const obj *wep = select_hwep(mtmp);
    const int favourite = mtmp->data->mflags2 & FlGiant ? CLUB : STRANGE_OBJECT;
    bool pref = false, decided = false;
    if (settled_first(wep, otmp, favourite, pref))
        return pref;
    pref = prefers_by_list(hwep, wep, otmp, !wears_gloves(mtmp), decided);
    return decided && pref;
}

int mon_wield_item(monst *mon)
{
    if (mon->weapon_check == NO_WEAPON_WANTED)
        return 0;
    bool ok = true;
    obj *candidate = wield_candidate(mon, ok);
    if (!ok)
        return 0;
    // Nothing to ready, or it is in hand already: the move is not spent, and NEED_WEAPON asks for
    // a fresh choice later.
    if (!candidate || candidate == &zeroobj || candidate == mon->mw) {
        mon->weapon_check = NEED_WEAPON;
        return 0;
    }
    if (obj *weapon = mon->mw; weapon && mwelded(mon, weapon)) {
        if (hero_sees(mon))
            tell_welded_refusal(mon, weapon, candidate);
        // Trying costs the move. NO_WEAPON_WANTED stops the monster from trying again each turn,
        // and together with the weld it is what stuck_with_weapon looks for, so later ranged
        // choices pass over weapons it could not ready.
        mon->weapon_check = NO_WEAPON_WANTED;
        return 1;
    }
    obj *previous = mon->mw;
    // mw changes before the messages, so they and the weld test see the candidate as the wielded
    // weapon. The old weapon, which may be null, is kept aside for setmnotwielded.
    mon->mw = candidate;
    setmnotwielded(mon, previous);
    mon->weapon_check = NEED_WEAPON;
    if (hero_sees(mon))
        tell_wielding(mon, candidate);
    if (artifact_light(candidate) && !candidate->lamplit) {
        begin_burn(candidate, false);
        if (hero_sees(mon))
            pline(msgc_monneutral, "%s brilliantly in %s %s!", Tobjnam(candidate, "glow"),
                  s_suffix(mon_nam(mon)), hand_word(mon, candidate));
    }
    // Assigned rather than or-ed, so the wielded bit becomes the only bit in the mask.
    candidate->owornmask = wielded_bit;
    return 1;
}

void possibly_unwield(monst *mon, bool polyspot)
{
    obj *weapon = mon->mw;
    if (!weapon)
        return;
    bool carried = false;
    // The pointer is only compared, never followed, until it is found in the inventory; a weapon
    // that is no longer there is simply forgotten.
    for (const obj *o = mon->minvent; o; o = o->nobj)
        carried = carried || o == weapon;
    if (!carried) {
        mon->mw = nullptr;
        mon->weapon_check = NEED_WEAPON;
        return;
    }
    if (attacktype(mon->data, AtWeapon)) {
        // The new form still fights with weapons and keeps this one, but chooses again, unless it
        // is welded and has already given up on changing.
        if (!(mwelded(mon, weapon) && mon->weapon_check == NO_WEAPON_WANTED))
            mon->weapon_check = NEED_WEAPON;
        return;
    }
    // The worn bit and any light are cleared while the monster still holds the weapon; only then
    // is it taken out of the inventory and put on the floor.
    setmnotwielded(mon, weapon);
    mon->mw = nullptr;
    mon->weapon_check = NO_WEAPON_WANTED;
    obj_extract_self(weapon);
    const bool seen = mon->dlevel == level && cansee(mon->mx, mon->my);
    if (seen)
        pline(mon->mtame ? msgc_petneutral : msgc_monneutral, "%s drops %s.", Monnam(mon),
              distant_name(weapon, full_name));
    // True means the floor has dealt with the object, so it must not be touched or placed
    // afterwards.
    if (flooreffects(weapon, mon->mx, mon->my, "drop"))
        return;
    if (polyspot)
        bypass_obj(weapon);
    place_object(weapon, mon->dlevel, mon->mx, mon->my);
    stackobj(weapon);
    // Redrawn once the weapon lies there, so that the hero remembers it under the monster.
    if (seen)
        newsym(mon->mx, mon->my);
}

void mwepgone(monst *mon)
{
    if (!mon->mw)
        return;
    // Must come before mw is cleared, since mw is the only link to the object here. The object
    // stays in whatever list it is in.
    setmnotwielded(mon, mon->mw);
    mon->mw = nullptr;
    mon->weapon_check = NEED_WEAPON;
}

void setmnotwielded(monst *mon, obj *otmp)
{
    if (!otmp)
        return;
    // The counterpart of begin_burn in mon_wield_item: an artifact that shines while wielded goes
    // dark when it leaves the hand.
    if (artifact_light(otmp) && otmp->lamplit) {
        end_burn(otmp, false);
        if (hero_sees(mon))
            pline(msgc_monneutral, "%s in %s %s %s glowing.", The(xname(otmp)),
                  s_suffix(mon_nam(mon)), mbodypart(mon, PART_HAND), otense(otmp, "stop"));
    }
    otmp->owornmask &= ~wielded_bit;
}
