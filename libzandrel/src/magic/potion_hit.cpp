// A potion that shatters on the hero or a monster: the crash, its effect on whoever it struck,
// the vapours nearby and the shopkeeper's bill; throwing and swinging it are the callers'.

#include "potion_internal.h"

#include <algorithm>
#include <iterator>

#include "body_part.h"
#include "combat_msg.h"
#include "do_name.h"
#include "explode.h"
#include "gamestate.h"
#include "level.h"
#include "level_types.h"
#include "mathutil.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_ability.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mon_react.h"
#include "mondata.h"
#include "monst_types.h"
#include "move.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "polyself.h"
#include "prop.h"
#include "rng.h"
#include "shk.h"
#include "sleep_mon.h"
#include "terrain.h"
#include "timer.h"
#include "uhitm.h"
#include "vision.h"
#include "were.h"
#include "worn.h"
#include "zap.h"

namespace {

constexpr uint16_t mr_poison_bit = 0x20, mr_acid_bit = 0x40;  // monst::mintrinsics
// Attack damage types that sickness_on looks for: a monster that deals either is unharmed by a
// sickness potion.
constexpr int ad_disease = 33, ad_pestilence = 38;
constexpr int part_body = PART_BODY;

// How the monster struck is woken afterwards.
enum class wake_kind { general, sleep_only, none };

// Filled in once before the effect runs and then read only. So perceived still tells what the hero
// could sense at the moment of impact, even if the effect makes the monster invisible.
struct splash {
    monst *mon;
    obj *potion;
    monst *magr;
    bool by_hero;
    bool perceived;
    msg_channel msgc;    // about the monster, for the thrower's side
    msg_channel msgc_h;  // a good turn for the monster
};

// The bounds test must come first, as it guards the array index. The array is indexed by row, then
// column.
bool square_seen(int x, int y) { return isok_position(x, y) && (viz_array[y][x] & IN_SIGHT); }

// A headless monster is named whole; otherwise the global notonhead chooses between body and head.
const char *struck_part(const monst *mon)
{
    const char *name = mon_nam(mon);
    if (mon->data->mflags1 & FlNoHead)
        return name;
    return msgcat_many(s_suffix(name), " ", notonhead ? mbodypart(mon, part_body) : "head",
                       nullptr);
}

bool makes_sounds(const monst *mon) { return mon->data->msound != MsSilent; }

// The noise does not depend on what the hero perceives: an unseen monster with a voice still
// aggravates, while a silent one writhes and disturbs nobody.
void cries_in_pain(const splash &s)
{
    if (s.perceived)
        pline(s.msgc, "%s %s in pain!", Monnam(s.mon), makes_sounds(s.mon) ? "shrieks" : "writhes");
    if (makes_sounds(s.mon))
        aggravate();
}

// Fills hit points up to the maximum without raising it, and speaks only if there was something to
// restore. The result keeps a hero's helpful throw from angering the monster.
wake_kind restore_health(const splash &s)
{
    if (s.mon->mhp < s.mon->mhpmax) {
        s.mon->mhp = s.mon->mhpmax;
        if (s.perceived)
            pline(s.msgc_h, "%s looks sound and hale again.", Monnam(s.mon));
    }
    return wake_kind::sleep_only;
}

wake_kind fall_ill(const splash &s)
{
    monst *mon = s.mon;
    // The two halvings are resisted separately. The limits keep both values above zero: a maximum
    // of 4 becomes 2 and 3 hit points become 1, so this effect needs no check for death.
    if (mon->mhpmax > 3 && !resist(mon, OCLASS_POTION, 0, 0))
        mon->mhpmax /= 2;
    if (mon->mhp > 2 && !resist(mon, OCLASS_POTION, 0, 0))
        mon->mhp /= 2;
    // Needed when just the maximum was halved: 20 of 20 would otherwise become 20 of 10.
    mon->mhp = std::min(mon->mhp, mon->mhpmax);
    if (s.perceived)
        pline(s.msgc, "%s looks rather ill.", Monnam(mon));
    return wake_kind::general;
}

bool is_pestilence(const monst *mon) { return mon->data == &mons[PM_PESTILENCE]; }

wake_kind healing_on(const splash &s)
{
    const int otyp = s.potion->otyp;
    // Ability potions also lead here but are not of the healing kind, so they restore even
    // Pestilence.
    const bool healing_kind =
        otyp == POT_HEALING || otyp == POT_EXTRA_HEALING || otyp == POT_FULL_HEALING;
    // Pestilence thrives on what sickens others and sickens on what heals them.
    return healing_kind && is_pestilence(s.mon) ? fall_ill(s) : restore_health(s);
}

wake_kind sickness_on(const splash &s)
{
    if (is_pestilence(s.mon)) {
        restore_health(s);
        // Replaces the gentler result of restore_health, so a hero who throws sickness at
        // Pestilence still angers it while healing it.
        return wake_kind::general;
    }
    const permonst *ptr = s.mon->data;
    if (dmgtype(ptr, ad_disease) || dmgtype(ptr, ad_pestilence) ||
        (s.mon->mintrinsics & mr_poison_bit)) {
        if (s.perceived)
            pline(combat_msgc(s.magr, s.mon, cr_immune), "%s looks unharmed.", Monnam(s.mon));
        return wake_kind::general;
    }
    return fall_ill(s);
}

wake_kind confusion_on(const splash &s)
{
    if (!resist(s.mon, OCLASS_POTION, 0, 0))
        s.mon->mconf = 1;
    return wake_kind::general;
}

wake_kind blindness_on(const splash &s)
{
    monst *mon = s.mon;
    if (mon->data->mflags1 & FlNoEyes)
        return wake_kind::general;
    // Both numbers are drawn before the resistance roll. A monster that resists is blinded for 64
    // to 95 turns all the same; failing adds up to 31 more.
    const int a = rn2(32), b = rn2(32);
    int added = 64 + a;
    if (!resist(mon, OCLASS_POTION, 0, 0))
        added += b;
    // The cap holds the sum with any blindness left over: 60 remaining and 90 added give 127, not
    // 150.
    mon->mblinded = uint8_t(std::min(127, mon->mblinded + added));
    mon->mcansee = 0;
    return wake_kind::general;
}

wake_kind paralysis_on(const splash &s)
{
    // A monster that already cannot move keeps the time it has; a fresh one is frozen for 1 to 25
    // turns.
    if (s.mon->mcanmove) {
        s.mon->mcanmove = 0;
        s.mon->mfrozen = uint8_t(rnd(25));
    }
    return wake_kind::general;
}

wake_kind speed_on(const splash &s)
{
    mon_adjust_speed(s.mon, 1, s.potion);
    return wake_kind::sleep_only;
}

wake_kind invisibility_on(const splash &s)
{
    mon_set_minvis(s.mon);
    return wake_kind::sleep_only;
}

wake_kind sleeping_on(const splash &s)
{
    // Sleep of 1 to 12 turns; the message and slept_monst apply only if it took hold.
    if (sleep_monst(s.mon, rnd(12), OCLASS_POTION)) {
        if (s.perceived)
            pline(s.msgc, "%s falls asleep.", Monnam(s.mon));
        slept_monst(s.mon);
    }
    return wake_kind::general;
}

wake_kind polymorph_on(const splash &s)
{
    bhitm(&youmonst, s.mon, s.potion);
    return wake_kind::general;
}

// The monster dies of the splash: by the hero's hand, or by the thrower's.
wake_kind dies_unless_hp(const splash &s, bool hero_credited)
{
    if (s.mon->mhp > 0)
        return wake_kind::general;
    if (hero_credited) {
        killed(s.mon);
    } else {
        monkilled(s.magr, s.mon, "", 8);
    }
    // Tells wake_struck to leave the dead monster alone.
    return wake_kind::none;
}

wake_kind acid_on(const splash &s)
{
    // Either the acid bit or a successful resistance roll avoids the whole effect, cry included.
    if ((s.mon->mintrinsics & mr_acid_bit) || resist(s.mon, OCLASS_POTION, 0, 0))
        return wake_kind::general;
    cries_in_pain(s);
    s.mon->mhp -= acid_damage(s.potion);
    return dies_unless_hp(s, s.by_hero);
}

wake_kind holy_water_on(const splash &s)
{
    monst *mon = s.mon;
    const bool human_form = mon->data->mflagsr & FlHuman;
    const bool were = mon->data->mflags2 & FlWere;
    if (s.potion->blessed) {
        cries_in_pain(s);
        mon->mhp -= dice(2, 6);
        // Returns before the change of shape below, which must not be tried on a monster that has
        // just died.
        if (mon->mhp <= 0)
            return dies_unless_hp(s, true);
        // Blessed water drives a were creature out of its animal form, and cursed water drives it
        // out of its human one, unless the hero has protection from shape changers. Uncursed water
        // does neither and just ends sleep.
        if (were && !human_form)
            new_were(mon);
    } else if (s.potion->cursed) {
        if (s.perceived)
            pline(s.msgc_h, "%s looks healthier.", Monnam(mon));
        // Heals 2 to 12 hit points, held to the maximum.
        mon->mhp = std::min(mon->mhp + dice(2, 6), mon->mhpmax);
        if (were && human_form && !hero_has(PROT_FROM_SHAPE_CHANGERS))
            new_were(mon);
    }
    return wake_kind::sleep_only;
}

wake_kind water_on(const splash &s)
{
    const permonst *ptr = s.mon->data;
    // Only these kinds care whether the water is blessed or cursed. Gremlins and iron golems,
    // tested afterwards, react to all water alike.
    if (ptr->mflags2 & (FlUndead | FlDemon | FlWere))
        return holy_water_on(s);
    if (ptr == &mons[PM_GREMLIN]) {
        split_mon(s.mon, nullptr);
        return wake_kind::sleep_only;
    }
    if (ptr == &mons[PM_IRON_GOLEM]) {
        if (s.perceived)
            pline(s.msgc, "%s rusts.", Monnam(s.mon));
        s.mon->mhp -= rnd(6);
        return dies_unless_hp(s, true);
    }
    return wake_kind::general;
}

wake_kind nothing_on(const splash &) { return wake_kind::general; }

using splash_fn = wake_kind (*)(const splash &);

// Rows are found by position, counting from POT_GAIN_ABILITY, just as for drinking.
struct splash_row {
    int otyp;
    splash_fn effect;
};

// clang-format off
constexpr splash_row splash_rows[] = {
//   type                    effect on the monster
    {POT_GAIN_ABILITY,       healing_on},
    {POT_RESTORE_ABILITY,    healing_on},
    {POT_CONFUSION,          confusion_on},
    {POT_BLINDNESS,          blindness_on},
    {POT_PARALYSIS,          paralysis_on},
    {POT_SPEED,              speed_on},
    {POT_LEVITATION,         nothing_on},
    {POT_HALLUCINATION,      nothing_on},
    {POT_INVISIBILITY,       invisibility_on},
    {POT_SEE_INVISIBLE,      nothing_on},
    {POT_HEALING,            healing_on},
    {POT_EXTRA_HEALING,      healing_on},
    {POT_GAIN_LEVEL,         nothing_on},
    {POT_ENLIGHTENMENT,      nothing_on},
    {POT_MONSTER_DETECTION,  nothing_on},
    {POT_OBJECT_DETECTION,   nothing_on},
    {POT_GAIN_ENERGY,        nothing_on},
    {POT_SLEEPING,           sleeping_on},
    {POT_FULL_HEALING,       healing_on},
    {POT_POLYMORPH,          polymorph_on},
    {POT_BOOZE,              confusion_on},
    {POT_SICKNESS,           sickness_on},
    {POT_FRUIT_JUICE,        nothing_on},
    {POT_ACID,               acid_on},
    {POT_OIL,                nothing_on},
    {POT_WATER,              water_on},
};
// clang-format on
static_assert(std::size(splash_rows) == 26);

// A misplaced row would give a monster the effect of a different potion, so the order is checked
// when the program is built.
static_assert(rows_follow_potion_types(splash_rows));

// A monster the hero hit wakes angry; any other only stops sleeping.
void wake_struck(monst *mon, wake_kind wake, bool by_hero)
{
    // The general result from a monster's throw falls through to the second branch, which ends
    // sleep without anger; none matches neither.
    if (wake == wake_kind::general && by_hero)
        wakeup(mon, false);
    else if (wake != wake_kind::none)
        mon->msleeping = 0;
}

void splash_monster(monst *mon, obj *potion, monst *magr)
{
    const bool by_hero = magr == &youmonst;
    const splash s{.mon = mon,
                   .potion = potion,
                   .magr = magr,
                   .by_hero = by_hero,
                   .perceived = (msensem(&youmonst, mon) & seen_senses) != 0,
                   .msgc = combat_msgc(magr, mon, cr_hit),
                   .msgc_h = by_hero ? msgc_actionok : msgc_monneutral};
    wake_kind wake = wake_kind::general;
    // A type outside the table has no effect of its own but still wakes the monster in the general
    // way.
    if (potion->otyp >= POT_GAIN_ABILITY && potion->otyp <= POT_WATER)
        wake = splash_rows[potion->otyp - POT_GAIN_ABILITY].effect(s);
    wake_struck(mon, wake, by_hero);
}

// Acid and polymorph are the two potions that act on the hero by contact. The vapours are dealt
// with separately by potionhit.
void splash_hero(obj *potion, monst *magr)
{
    const msg_channel msgc = combat_msgc(magr, &youmonst, cr_hit);
    if (potion->otyp == POT_ACID && !hero_has(ACID_RES)) {
        pline(msgc, "This burns%s!", acid_burn_suffix(potion));
        losehp(acid_damage(potion), "being doused in acid");
    } else if (potion->otyp == POT_POLYMORPH) {
        pline(msgc, "You feel a little %s.", hero_has(HALLUC) ? "normal" : "strange");
        // Magic resistance stops the change here, though it does not when the potion is drunk.
        if (!hero_has(UNCHANGING) && !hero_has(ANTIMAGIC))
            polyself(false);
    }
}

void bill_broken_potion(obj *potion)
{
    if (!*u.ushops || !potion->unpaid)
        return;
    if (monst *shk = shop_keeper(level, *in_rooms(level, u.ux, u.uy, RTYPE_SHOP))) {
        // The charge is made while the potion is still on the bill, and then the entry is removed.
        // Where no shopkeeper is found, clearing unpaid is all that remains to do.
        stolen_value(potion, u.ux, u.uy, shk->mpeaceful, false);
        subfrombill(potion, shk);
    } else {
        potion->unpaid = 0;
    }
}

}  // namespace

// Takes over the potion and frees it at the end, so the caller must not use it again. The steps
// run from the crash through the effect and the vapours to the bill, each needing the object
// intact.
void potionhit(monst *mon, obj *potion, monst *magr)
{
    const char *container = bottlename();
    // Read before the timers are stopped, so that nothing done there to lamplit can turn burning
    // oil into a plain spill.
    const bool lit_oil = potion->otyp == POT_OIL && potion->lamplit;
    const bool on_hero = mon == &youmonst;
    obj_stop_timers(potion);
    // Position and visibility are kept from the moment of impact, because the effect may kill or
    // change the monster.
    const int tx = on_hero ? u.ux : mon->mx, ty = on_hero ? u.uy : mon->my;
    const bool seen = square_seen(tx, ty);
    int distance = 0;
    if (on_hero) {
        pline(combat_msgc(magr, &youmonst, cr_hit),
              "The %s crashes on your %s and breaks into shards.", container,
              body_part(PART_HEAD));
        losehp(rnd(2), "a thrown potion");
    } else {
        distance = dist2(tx, ty, u.ux, u.uy);
        if (seen)
            pline(combat_msgc(magr, mon, cr_hit), "The %s crashes on %s and breaks into shards.",
                  container, struck_part(mon));
        else
            pline(msgc_levelsound, "Crash!");
        // The glass costs 1 hit point four times in five, but never the last one, so death is left
        // to the potion's effect.
        if (rn2(5) && mon->mhp > 1)
            mon->mhp--;
    }
    // Oil bypasses the effect tables. Burning oil may kill the monster, hence the test before
    // waking it; unlit oil just wakes it.
    if (potion->otyp == POT_OIL) {
        if (lit_oil)
            splatter_burning_oil(tx, ty);
        if (!on_hero && !mon->deadmonster)
            wake_struck(mon, wake_kind::general, magr == &youmonst);
    } else {
        if (seen)
            pline_implied(msgc_consequence, "%s.", Tobjnam(potion, "evaporate"));
        if (on_hero)
            splash_hero(potion, magr);
        else
            splash_monster(mon, potion, magr);
    }
    // The distance is squared, so below 3 means a neighbouring square, diagonals included (1 + 1 =
    // 2). There the vapours arrive four times in five; at distance 0, which includes a hit on the
    // hero, they are certain.
    if (distance == 0 || (distance < 3 && rn2(5))) {
        if (hero_breathes_or_sees())
            potionbreathe(potion);
    } else if (seen) {
        // A hero who saw the crash but was out of the vapours' reach may name the type instead.
        offer_type_name(potion);
    }
    // Reads the potion and may change its unpaid mark, so it has to come before obfree.
    bill_broken_potion(potion);
    obfree(potion, nullptr);
}
