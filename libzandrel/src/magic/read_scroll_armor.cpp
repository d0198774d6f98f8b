// The scrolls that change the hero's armour and weapon: enchant armor, destroy armor and
// enchant weapon.

#include "read.h"

#include "read_internal.h"

#include "attrib.h"
#include "body_part.h"
#include "do_name.h"
#include "do_wear.h"
#include "gamestate.h"
#include "invent.h"
#include "messagechannel.h"
#include "o_init.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "potion.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "shk.h"
#include "weapon.h"
#include "wield.h"
#include "worn.h"
#include "you.h"

#include <cstdio>

using namespace reading;

namespace {

// Applies three scrolls to equipment the hero has on: the armour scrolls work on a piece chosen by
// some_armor, the weapon scroll on what is wielded. When there is a target, confusion replaces the
// usual effect with a change to oerodeproof, the protection against erosion. strange_feeling uses
// the scroll up, and the paths that call it return 1, while the other armour paths return 0.
// Anything needed from the scroll must therefore be read before that call.
constexpr int part_skin = 21;
// Scales and mail must list their colours in the same order, 9 apart, because scales_become_mail
// finds the matching mail by subtraction alone.
constexpr int dragon_scales_to_mail = GRAY_DRAGON_SCALES - GRAY_DRAGON_SCALE_MAIL;
static_assert(dragon_scales_to_mail == 9);

bool is_dragon_scales(int otyp) { return otyp >= GRAY_DRAGON_SCALES && otyp <= YELLOW_DRAGON_SCALES; }

// Special armour may be enchanted from +5 without risk, other armour only from +3. A cornuthaum is
// special only for a Wizard.
bool special_armor(const obj *armor)
{
    switch (armor->otyp) {
    case ELVEN_MITHRIL_COAT:
    case ELVEN_CLOAK:
    case ELVEN_LEATHER_HELM:
    case ELVEN_SHIELD:
    case ELVEN_BOOTS: return true;
    case CORNUTHAUM: return urole.malenum == PM_WIZARD;
    default: return false;
    }
}

// The armour already has the colour of the glow, so the colour goes unsaid.
bool same_colour(const obj *armor, bool cursed)
{
    if (cursed)
        return armor->otyp == BLACK_DRAGON_SCALE_MAIL || armor->otyp == BLACK_DRAGON_SCALES;
    return armor->otyp == SILVER_DRAGON_SCALE_MAIL || armor->otyp == SILVER_DRAGON_SCALES ||
           armor->otyp == SHIELD_OF_REFLECTION;
}

// " <colour>", or "" when blind or the armour is that colour already.
const char *glow_colour(const obj *armor, bool cursed, const char *colour)
{
    // The buffer is static, so each coloured result overwrites the last and must be used before
    // the next call. The leading space belongs to the result, which keeps the message free of a
    // double space when there is no colour.
    static char buf[64];
    if (hero_blind() || same_colour(armor, cursed))
        return "";
    std::snprintf(buf, sizeof buf, " %s", hcolor(colour));
    return buf;
}

// Strange feeling when no armour is worn; then constitution and strength are exercised.
int no_armor_to_enchant(obj *sobj)
{
    char msg[128];
    std::snprintf(msg, sizeof msg,
                  hero_blind() ? "Your %s feels warm for a moment." : "Your %s glows then fades.",
                  body_part(part_skin));
    const bool cursed = sobj->cursed;  // the strange feeling uses the scroll up
    strange_feeling(sobj, msg);
    exercise(A_CON, !cursed);
    exercise(A_STR, !cursed);
    return 1;
}

// A confused reading proofs (or unproofs) the armour against erosion.
int proof_armor(obj *sobj, obj *armor)
{
    // An uncursed or blessed scroll gives the protection and a cursed one removes it. The hero
    // learns of the state only by seeing it, so rknown is cleared when blind.
    armor->oerodeproof = !sobj->cursed;
    if (hero_blind()) {
        armor->rknown = 0;
        pline(msgc_nospoil, "Your %s %s warm for a moment.", xname(armor), otense(armor, "feel"));
    } else {
        armor->rknown = 1;
        // A shield gets a "layer", so that the message does not cover a shield with a shield.
        const char *what = sobj->cursed ? "glow" : objects[armor->otyp].oc_subtyp == arm_shield
                                                        ? "layer"
                                                        : "shield";
        pline(sobj->cursed ? msgc_itemloss : msgc_itemrepair, "Your %s %s covered by a %s %s %s!",
              xname(armor), otense(armor, "are"), sobj->cursed ? "mottled" : "shimmering",
              hcolor(sobj->cursed ? "black" : "golden"), what);
    }
    // Gaining the protection also repairs both kinds of erosion.
    if (armor->oerodeproof && (armor->oeroded || armor->oeroded2)) {
        armor->oeroded = armor->oeroded2 = 0;
        pline_implied(msgc_itemrepair, "Your %s %s as good as new!", xname(armor),
                      otense(armor, hero_blind() ? "feel" : "look"));
    }
    return 0;
}

// The enchantment change of an uncursed or blessed scroll (or -1 for a cursed one).
int armor_change(const obj *sobj, const obj *armor)
{
    if (sobj->cursed)
        return -1;
    // Above +8 the only possible gain is 1, with a chance of one in spe: at +9 that is one in
    // nine.
    if (armor->spe > 8)
        return rn2(armor->spe) == 0 ? 1 : 0;
    // Integer division shrinks the blessed bonus as spe grows: 1 to 3 at +0, 1 or 2 at +3, and
    // just 1 at +6 to +8. The branch above keeps the argument of rn2 at 1 or more.
    int s = sobj->blessed ? rn2(3 - armor->spe / 3) + 1 : 1;
    // A blessed result of +4 or +5 from +2 or +3 is drawn again on a random stream of its own,
    // which picks between just those two. From +2, a roll of 2 or 3 becomes 2 + 0 or 2 + 1, while
    // a roll of 1 stays and gives +3.
    if (sobj->blessed && (armor->spe == 2 || armor->spe == 3) &&
        (armor->spe + s == 4 || armor->spe + s == 5))
        s = rn2_on_rng(2, rng_armor_ench_4_5) + 4 - armor->spe;
    return s;
}

void scales_become_mail(obj *sobj, obj *scales, int s)
{
    pline(msgc_itemrepair, "Your %s merges and hardens!", xname(scales));
    // The armour is taken off under its old type and put on under the new one, so that each
    // equipment change sees the matching otyp.
    setunequip(scales);
    scales->otyp = int16_t(scales->otyp - dragon_scales_to_mail);
    scales->cursed = 0;
    // The change s is not added to the mail: a blessed scroll gives exactly +1 and other scrolls
    // leave spe alone. s only decides whether the shop bill is adjusted.
    if (sobj->blessed) {
        scales->spe++;
        scales->blessed = 1;
    }
    scales->known = 1;
    setequip(os_arm, scales, em_silent);
    if (scales->unpaid && s)
        adjust_bill_val(scales);
}

}  // namespace

int scroll_enchant_armor(obj *sobj, bool *known)
{
    discover_object(sobj->otyp, true, true, false);
    obj *armor = some_armor(&youmonst);
    if (!armor)
        return no_armor_to_enchant(sobj);
    if (hero_confused())
        return proof_armor(sobj, armor);
    const bool special = special_armor(armor);
    const int safe_limit = special ? 5 : 3;
    const bool cursed = sobj->cursed;
    // The sign is turned for a cursed scroll, so very negative armour is at risk from it just as
    // highly enchanted armour is from the others.
    const int s0 = cursed ? -armor->spe : armor->spe;
    // The risk depends on the value before the change: ordinary armour at +3 is not at risk and
    // can reach +5, but at +4 rn2(4) destroys it three times in four.
    if (s0 > safe_limit && rn2(s0)) {
        pline(msgc_itemloss, "Your %s violently %s%s for a while, then %s.", xname(armor),
              otense(armor, hero_blind() ? "vibrate" : "glow"),
              glow_colour(armor, cursed, cursed ? "black" : "silver"), otense(armor, "evaporate"));
        setunequip(armor);
        useup(armor);
        return 0;
    }
    const int s = armor_change(sobj, armor);
    // A cursed scroll lowers the value, so unpaid armour is reported as damaged before spe
    // changes. A gain is billed at the end instead.
    if (cursed && armor->unpaid)
        costly_damage_obj(armor);
    // Cursed scrolls give -1 and so do not convert scales. A change of 0, possible above +8, still
    // does.
    if (is_dragon_scales(armor->otyp) && s >= 0) {
        scales_become_mail(sobj, armor, s);
        *known = true;
        return 0;
    }
    const msg_channel channel = s == 0 && armor->known            ? msgc_failrandom
                                : !armor->known && hero_hallucinating() ? msgc_nospoil
                                : cursed                          ? msgc_itemloss
                                                                  : msgc_itemrepair;
    // Squaring s ignores its sign, so only a change of 2 or more lasts a "while".
    pline(channel, "Your %s %s%s%s for a %s.", xname(armor), s == 0 ? "violently " : "",
          otense(armor, hero_blind() ? "vibrate" : "glow"),
          glow_colour(armor, cursed, cursed ? "black" : "silver"), s * s > 1 ? "while" : "moment");
    armor->cursed = sobj->cursed;
    // An uncursed scroll leaves an existing blessing in place, and a cursed one removes it.
    if (!armor->blessed || sobj->cursed)
        armor->blessed = sobj->blessed;
    if (s) {
        armor->spe = int8_t(armor->spe + s);
        adj_abon(armor, s);
        *known = armor->known;
    } else if (armor->spe <= safe_limit) {
        return 0;
    }
    // Armour now above its limit may evaporate at the next reading. Special armour gives this hint
    // each time, other armour once in seven.
    if (armor->spe > safe_limit && (special || !rn2(7)))
        pline_implied(msgc_hint, "Your %s suddenly %s %s.", xname(armor),
                      otense(armor, "vibrate"), hero_blind() ? "again" : "unexpectedly");
    if (armor->unpaid && s > 0)
        adjust_bill_val(armor);
    return 0;
}

int scroll_destroy_armor(obj *sobj, bool *known)
{
    obj *armor = some_armor(&youmonst);
    if (hero_confused()) {
        if (!armor) {
            strange_feeling(sobj, "Your bones itch.");
            exercise(A_STR, false);
            exercise(A_CON, false);
            return 1;
        }
        // Here the curse works the other way round from enchant armor: a cursed scroll protects
        // and the others remove protection.
        armor->oerodeproof = sobj->cursed;
        p_glow2(!sobj->bknown ? msgc_nospoil : sobj->cursed ? msgc_itemrepair : msgc_itemloss,
                armor, "purple");
        return 0;
    }
    if (sobj->cursed && armor && armor->cursed) {
        pline(msgc_itemloss, "Your %s %s.", xname(armor), otense(armor, "vibrate"));
        // The last step down is from -6 to -7, after which only the stun remains. The attribute
        // bonuses drop together with spe, so they stay in line with the armour's enchantment.
        if (armor->spe >= -6) {
            armor->spe--;
            if (armor->otyp == CORNUTHAUM || armor->otyp == HELM_OF_BRILLIANCE) {
                u.abon.a[A_INT]--;
                u.abon.a[A_WIS]--;
                discover_object(armor->otyp, true, true, false);
            } else if (armor->otyp == GAUNTLETS_OF_DEXTERITY) {
                u.abon.a[A_DEX]--;
                discover_object(armor->otyp, true, true, false);
            }
        }
        // The new stun is added to the time still running: rn2(10) + 10 gives 10 to 19 more turns.
        make_stunned(int32_t(u.uintrinsic[STUNNED] & intrinsic_timeout_mask) + rn2(10) + 10,
                     true);
        return 0;
    }
    if (destroy_arm(armor)) {
        *known = true;
        return 0;
    }
    char msg[64];
    std::snprintf(msg, sizeof msg, "Your %s itches.", body_part(part_skin));
    strange_feeling(sobj, msg);
    exercise(A_STR, false);
    exercise(A_CON, false);
    return 1;
}

int scroll_enchant_weapon(obj *sobj, bool *)
{
    discover_object(sobj->otyp, true, true, false);
    obj *weapon = which_armor(&youmonst, os_wep);
    const bool cursed = sobj->cursed;
    // A confused hero with empty hands falls through to the ordinary effect below.
    if (hero_confused() && weapon) {
        weapon->oerodeproof = !cursed;
        const bool weaponlike = weapon->oclass == OCLASS_WEAPON || is_weptool(weapon);
        if (hero_blind()) {
            weapon->rknown = 0;
            pline(msgc_nospoil, "Your %s feels warm for a moment.",
                  weaponlike ? "weapon" : distant_name(weapon, xname));
        } else {
            weapon->rknown = 1;
            pline(cursed ? msgc_itemloss : msgc_itemrepair, "Your %s covered by a %s %s %s!",
                  aobjnam(weapon, "are"), cursed ? "mottled" : "shimmering",
                  hcolor(cursed ? "purple" : "golden"), cursed ? "glow" : "shield");
        }
        // Any wielded object can gain the protection, but erosion is repaired only on weapons and
        // weapon-tools.
        if (weapon->oerodeproof && (weapon->oeroded || weapon->oeroded2) && weaponlike) {
            weapon->oeroded = weapon->oeroded2 = 0;
            pline_implied(msgc_itemrepair, "Your %s as good as new!",
                          aobjnam(weapon, hero_blind() ? "feel" : "look"));
        }
        return 0;
    }
    int amount = 1;
    // The order matters: the test for no weapon must come before spe is read. The blessed formula
    // is the one for armour, without the second draw for +4 and +5, so a +0 weapon gains 1 to 3
    // and a +6 one gains 1.
    if (cursed)
        amount = -1;
    else if (!weapon)
        amount = 1;
    else if (weapon->spe > 8)
        amount = rn2(weapon->spe) == 0 ? 1 : 0;
    else if (sobj->blessed)
        amount = rn2(3 - weapon->spe / 3) + 1;
    return chwepon(sobj, amount) == 0 ? 1 : 0;
}
