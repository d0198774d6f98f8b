// A wand or spell aimed at the hero's own square: one effect per type, with the damage left
// for the caller to take, and the invisibility and speed that wands give the hero.

#include "zap.h"

#include "attrib.h"
#include "display.h"
#include "display_effects.h"
#include "eat.h"
#include "end.h"
#include "erosion.h"
#include "exper.h"
#include "explode.h"
#include "gamestate.h"
#include "invent.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mhitu.h"
#include "mondata.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "polyself.h"
#include "potion.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "teleport.h"
#include "terrain.h"
#include "timeout_effects.h"
#include "turnloop.h"
#include "worn.h"
#include "you.h"
#include "zap_internal.h"

#include <cstdio>

namespace {

constexpr uint32_t speed_sources = reason_bit(os_role) | reason_bit(os_race) |
                                   reason_bit(os_outside);

void shield_self() { shieldeff(u.ux, u.uy); }

// Step 3..5 of the hero's own invisibility by wand.
int zap_self_invisible(obj *wand, bool ordinary)
{
    const bool msg = !hero_blind() && !mworn_blocked(&youmonst, INVIS);
    const bool was_invisible = hero_has_prop(INVIS);
    const obj *cloak = which_armor(&youmonst, os_armc);
    if (mworn_blocked(&youmonst, INVIS) && cloak && cloak->otyp == MUMMY_WRAPPING) {
        pline(msgc_failcurse, "You feel rather itchy under your %s.", xname(cloak));
        return 0;
    }
    uint32_t &intrinsic = u.uintrinsic[INVIS];
    if (ordinary && (intrinsic & reason_bit(os_outside)) &&
        getwandlevel(&youmonst, wand) > 2) {
        intrinsic &= ~reason_bit(os_outside);
        if (msg && !hero_has_prop(INVIS)) {
            zap_discover(wand->otyp);
            newsym(u.ux, u.uy);
            pline(msgc_intrloss, "Your %s seems to unfade...", "body");
        }
        return 0;
    }
    if (rn2(10) == 0 || ordinary)
        intrinsic |= reason_bit(os_outside);
    else
        incr_itimeout(&intrinsic, dice(wand->spe, 250));
    if (msg && !was_invisible) {
        zap_discover(wand->otyp);
        newsym(u.ux, u.uy);
        self_invis_message();
    }
    return 0;
}

int zap_self_speed(obj *wand, bool)
{
    if (u_have_property(FAST, ~speed_sources, false))
        pline(msgc_intrgain, "Your %s get new energy.", "legs");
    else {
        pline(msgc_intrgain, "You are suddenly moving %sfaster.",
              hero_has_prop(FAST) ? "" : "much ");
        zap_discover(wand->otyp);
    }
    const int level = getwandlevel(&youmonst, wand);
    int turns = dice(2, 20);
    if (level == 2 || level == 3)
        turns += 20;
    else if (level == 4)
        turns += 50;
    else if (level == 5)
        turns += dice(3, 20) + 100;
    incr_itimeout(&u.uintrinsic[FAST], turns);
    if (level >= 3 && !(u.uintrinsic[FAST] & speed_sources)) {
        pline(msgc_intrgain, "Your quickness feels more natural.");
        zap_discover(wand->otyp);
        exercise(A_DEX, true);
        u.uintrinsic[FAST] |= reason_bit(os_outside);
    }
    return 0;
}

// Fire, cold and lightning on the hero; the damage.
int zap_self_element(obj *wand, bool)
{
    const int otyp = wand->otyp;
    int damage = 0;
    if (otyp == WAN_FIRE || otyp == FIRE_HORN) {
        if (hero_has_prop(FIRE_RES)) {
            shield_self();
            pline(msgc_yafm, "You feel rather warm.");
            ugolemeffects(AdFire, dice(12, 6));
        } else {
            pline(msgc_badidea, "You've set yourself afire!");
            damage = dice(12, 6);
        }
        burn_away_slime();
        burnarmor(&youmonst);
        destroy_item(OCLASS_SCROLL, AdFire);
        destroy_item(OCLASS_POTION, AdFire);
        destroy_item(OCLASS_SPELLBOOK, AdFire);
        set_candles_afire();
    } else if (otyp == WAN_LIGHTNING) {
        if (hero_has_prop(SHOCK_RES)) {
            shield_self();
            pline(msgc_yafm, "You zap yourself, but seem unharmed.");
            ugolemeffects(AdElectricity, dice(12, 6));
        } else {
            pline(msgc_badidea, "You shock yourself!");
            damage = dice(12, 6);
            exercise(A_CON, false);
        }
        destroy_item(OCLASS_WAND, AdElectricity);
        destroy_item(OCLASS_RING, AdElectricity);
        blinding_flash(rnd(100));
    } else {
        if (hero_has_prop(COLD_RES)) {
            shield_self();
            pline(msgc_yafm, "You feel a little chill.");
            ugolemeffects(AdCold, dice(12, 6));
        } else {
            pline(msgc_badidea, "You imitate a popsicle!");
            damage = dice(12, 6);
        }
        destroy_item(OCLASS_POTION, AdCold);
    }
    if (otyp == WAN_FIRE || otyp == WAN_COLD || otyp == WAN_LIGHTNING)
        zap_discover(otyp);
    return damage;
}

int zap_self_death(obj *wand, bool)
{
    const bool is_wand = wand->otyp == WAN_DEATH;
    if (deathless_form(youmonst.data)) {
        pline(msgc_yafm, is_wand ? "The wand shoots an apparently harmless beam at you."
                                 : "You seem no deader than before.");
        return 0;
    }
    pline(msgc_fatal_predone, "You irradiate yourself with pure energy!");
    pline(msgc_fatal_predone, "You die.");
    zap_discover(wand->otyp);
    char killer[64];
    std::snprintf(killer, sizeof killer, "shot %sself with a death ray", hero_objective());
    done(0, killer);
    return 0;
}

int zap_self_striking(obj *wand, bool ordinary)
{
    if (wand->otyp == WAN_STRIKING)
        zap_discover(WAN_STRIKING);
    if (hero_has_prop(ANTIMAGIC)) {
        shield_self();
        pline(msgc_yafm, "Boing!");
        return 0;
    }
    int damage;
    if (ordinary) {
        pline(msgc_badidea, "You bash yourself!");
        damage = dice(2, 12);
    } else
        damage = dice(wand->spe + 1, 6);
    exercise(A_STR, false);
    return damage;
}

int zap_self_missile(obj *wand, bool)
{
    if (wand->otyp == WAN_MAGIC_MISSILE)
        zap_discover(WAN_MAGIC_MISSILE);
    if (hero_has_prop(ANTIMAGIC)) {
        shield_self();
        pline(msgc_yafm, "The missiles bounce!");
        return 0;
    }
    pline(msgc_badidea, "Idiot!  You've shot yourself!");
    return dice(4, 6);
}

int zap_self_sleep(obj *wand, bool)
{
    if (wand->otyp == WAN_SLEEP)
        zap_discover(WAN_SLEEP);
    if (hero_has_prop(SLEEP_RES)) {
        shield_self();
        pline(msgc_yafm, "You don't feel sleepy!");
        return 0;
    }
    pline(msgc_badidea, "The sleep ray hits you!");
    helpless(rnd(50), hr_asleep, "sleeping", nullptr);
    return 0;
}

int zap_self_undead_turning(obj *wand, bool)
{
    if (wand->otyp == WAN_UNDEAD_TURNING)
        zap_discover(WAN_UNDEAD_TURNING);
    unturn_dead(&youmonst);
    if (youmonst.data->mflags2 & FlUndead) {
        const uint32_t stun = u.uintrinsic[STUNNED] & intrinsic_timeout_mask;
        pline(msgc_substitute, "You feel frightened and %sstunned.", stun ? "even more " : "");
        make_stunned(int32_t(stun) + rnd(30), false);
    } else
        pline(msgc_yafm, "You shudder in dread.");
    return 0;
}

int zap_self_probing(obj *wand, bool)
{
    for (obj *o = invent; o; o = o->nobj)
        o->dknown = 1;
    zap_discover(wand->otyp);
    ustatusline();
    return 0;
}

int zap_self_flash(obj *wand, bool)
{
    // The turns are drawn before the resistance test.
    const int turns = wand->otyp == WAN_LIGHT ? dice(wand->spe, 25) + rnd(25) : rnd(25);
    if (!resists_blnd(&youmonst))
        zap_discover(wand->otyp);
    blinding_flash(turns);
    return 0;
}

int zap_self_fireball(obj *, bool)
{
    pline(msgc_badidea, "You explode a fireball on top of yourself!");
    explode(u.ux, u.uy, 11, dice(6, 6), OCLASS_WAND, 5, nullptr, 0);
    return 0;
}

int zap_self_healing(obj *wand, bool)
{
    const bool extra = wand->otyp == SPE_EXTRA_HEALING;
    healup(dice(6, extra ? 8 : 4), 0, false, extra);
    pline(msgc_actionok, "You feel %sbetter.", extra ? "much " : "");
    return 0;
}

int zap_self_drain_life(obj *wand, bool)
{
    if (hero_has_prop(DRAIN_RES))
        return 0;
    char killer[64];
    std::snprintf(killer, sizeof killer, "drained %s own life", genders[u.ufemale].his);
    losexp(killer, false);
    zap_discover(wand->otyp);
    return 0;
}

int zap_self_slow(obj *wand, bool)
{
    if (u.uintrinsic[FAST] & (intrinsic_timeout_mask | speed_sources)) {
        u_slow_down();
        zap_discover(wand->otyp);
    }
    return 0;
}

int zap_self_teleport(obj *wand, bool)
{
    tele();
    if (teleport_noticed())
        zap_discover(wand->otyp);
    return 0;
}

int zap_self_nothing(obj *, bool) { return 0; }

int zap_self_cancel(obj *wand, bool)
{
    cancel_monst(&youmonst, wand, &youmonst, false, true);
    return 0;
}

int zap_self_polymorph(obj *wand, bool)
{
    if (hero_has_prop(UNCHANGING))
        return 0;
    if (wand->otyp == WAN_POLYMORPH)
        zap_discover(WAN_POLYMORPH);
    polyself(false);
    return 0;
}

int zap_self_opening(obj *wand, bool)
{
    if (!u.utracked[tos_ball])
        return 0;
    if (wand->otyp == WAN_OPENING)
        zap_discover(WAN_OPENING);
    pline(msgc_yafm, "Your chain quivers for a moment.");
    return 0;
}

// Merges the first two inventory stacks that can merge; whether there were any.
bool merge_a_pair()
{
    for (obj *o = invent; o; o = o->nobj)
        for (obj *other = o->nobj; other; other = other->nobj)
            if (merged(&o, &other))
                return true;
    return false;
}

int zap_self_stone_to_flesh(obj *spell, bool)
{
    if (u.umonnum == PM_STONE_GOLEM)
        polymon(PM_FLESH_GOLEM, true);
    if (hero_has_prop(STONED))
        fix_petrification();
    for (obj *o = invent, *next; o; o = next) {
        next = o->nobj;
        bhito(o, spell);
    }
    // What turned to meat may now stack with what was meat before.
    while (merge_a_pair()) {
    }
    return 0;
}

using self_effect = int (*)(obj *, bool);

struct self_row {
    int otyp;
    self_effect effect;
};

// clang-format off
//   type                  effect
constexpr self_row self_rows[] = {
    {EXPENSIVE_CAMERA,     zap_self_flash},
    {WAN_LIGHT,            zap_self_flash},
    {SPE_FIREBALL,         zap_self_fireball},
    {SPE_FINGER_OF_DEATH,  zap_self_death},
    {WAN_DEATH,            zap_self_death},
    {SPE_HEALING,          zap_self_healing},
    {SPE_EXTRA_HEALING,    zap_self_healing},
    {SPE_DRAIN_LIFE,       zap_self_drain_life},
    {SPE_SLOW_MONSTER,     zap_self_slow},
    {WAN_SLOW_MONSTER,     zap_self_slow},
    {SPE_TELEPORT_AWAY,    zap_self_teleport},
    {WAN_TELEPORTATION,    zap_self_teleport},
    {SPE_DIG,              zap_self_nothing},
    {SPE_WIZARD_LOCK,      zap_self_nothing},
    {SPE_DETECT_UNSEEN,    zap_self_nothing},
    {WAN_NOTHING,          zap_self_nothing},
    {WAN_LOCKING,          zap_self_nothing},
    {WAN_DIGGING,          zap_self_nothing},
    {SPE_CANCELLATION,     zap_self_cancel},
    {WAN_CANCELLATION,     zap_self_cancel},
    {SPE_FORCE_BOLT,       zap_self_striking},
    {WAN_STRIKING,         zap_self_striking},
    {WAN_MAKE_INVISIBLE,   zap_self_invisible},
    {WAN_SPEED_MONSTER,    zap_self_speed},
    {SPE_TURN_UNDEAD,      zap_self_undead_turning},
    {WAN_UNDEAD_TURNING,   zap_self_undead_turning},
    {SPE_POLYMORPH,        zap_self_polymorph},
    {WAN_POLYMORPH,        zap_self_polymorph},
    {SPE_KNOCK,            zap_self_opening},
    {WAN_OPENING,          zap_self_opening},
    {WAN_PROBING,          zap_self_probing},
    {SPE_MAGIC_MISSILE,    zap_self_missile},
    {WAN_MAGIC_MISSILE,    zap_self_missile},
    {WAN_FIRE,             zap_self_element},
    {FIRE_HORN,            zap_self_element},
    {WAN_COLD,             zap_self_element},
    {FROST_HORN,           zap_self_element},
    {SPE_CONE_OF_COLD,     zap_self_element},
    {WAN_LIGHTNING,        zap_self_element},
    {SPE_SLEEP,            zap_self_sleep},
    {WAN_SLEEP,            zap_self_sleep},
    {SPE_STONE_TO_FLESH,   zap_self_stone_to_flesh},
};
// clang-format on
static_assert(std::size(self_rows) == 42);

}  // namespace

void blinding_flash(int32_t turns)
{
    if (resists_blnd(&youmonst))
        return;
    pline(msgc_statusbad, "You are blinded by the flash!");
    make_blinded(turns, false);
    if (!hero_blind())
        pline(msgc_statusheal, "Your vision quickly clears.");
}

int zapyourself(obj *wand, bool ordinary)
{
    for (const self_row &row : self_rows)
        if (row.otyp == wand->otyp)
            return row.effect(wand, ordinary);
    impossible("object %d used?", wand->otyp);
    return 0;
}
