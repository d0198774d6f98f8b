// Fire, cold and electricity destroying fragile carried items: potions freeze or boil,
// scrolls and books burn, rings crumble, wands explode or lose a charge whose escaping magic
// has its own effect. The hero's pack and a monster's pack follow different rules.

#include "zap.h"

#include "attrib.h"
#include "detect.h"
#include "display.h"
#include "do_name.h"
#include "do_wear.h"
#include "engrave.h"
#include "enlighten.h"
#include "gamestate.h"
#include "invent.h"
#include "level_types.h"
#include "makemon.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_names.h"
#include "monst_types.h"
#include "move.h"
#include "mthrowu.h"
#include "o_init.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "potion.h"
#include "prop.h"
#include "read.h"
#include "rng.h"
#include "teleport.h"
#include "terrain.h"
#include "terrain_change.h"
#include "terrain_query.h"
#include "timer.h"
#include "worn.h"
#include "you.h"
#include "zandrel_types.h"
#include "zap_internal.h"

#include <array>
#include <cstdio>

namespace {

// The values double as row numbers in destroy_messages, and num_destroy_msgs sizes that array. A
// new kind goes before num_destroy_msgs and needs its row at the matching position.
enum destroy_msg_type : int {
    destroy_msg_potion_cold = 0,
    destroy_msg_potion_fire = 1,
    destroy_msg_scroll_fire = 2,
    destroy_msg_spellbook_fire = 3,
    destroy_msg_ring_elec = 4,
    destroy_msg_wand_elec = 5,
    lost_charge_msg_elec = 6,
    num_destroy_msgs = 7,
};

struct destroy_message {
    destroy_msg_type key;
    const char *plural;    // the verb when one unit of a stack goes
    const char *singular;  // the verb when several go
    const char *killer;
};

// clang-format off
constexpr std::array<destroy_message, num_destroy_msgs> destroy_messages = {{
//   key                         plural                        singular                    killer
    {destroy_msg_potion_cold,    "freezes and shatters",       "freeze and shatter",       "shattered potion"},
    {destroy_msg_potion_fire,    "boils and explodes",         "boil and explode",         "boiling potion"},
    {destroy_msg_scroll_fire,    "catches fire and burns",     "catch fire and burn",      "burning scroll"},
    {destroy_msg_spellbook_fire, "catches fire and burns",     "catch fire and burn",      "burning book"},
    {destroy_msg_ring_elec,      "turns to dust and vanishes", "turn to dust and vanish",  ""},
    {destroy_msg_wand_elec,      "breaks apart and explodes",  "break apart and explode",  "exploding wand"},
    {lost_charge_msg_elec,       "loses a charge",             "lose charges",             "electric discharge"},
}};
// clang-format on
consteval bool destroy_messages_keyed()
{
    // Checked at compile time, because destroy_units and its callers look a row up by position and
    // do not compare key. Swapping two rows would otherwise print the wrong verb and killer
    // without any error; here it stops the build.
    for (size_t i = 0; i < destroy_messages.size(); i++)
        if (destroy_messages[i].key != int(i))
            return false;
    return true;
}
static_assert(destroy_messages_keyed());

// What the element does to one of the hero's items.
struct hero_loss {
    // A plain int rather than the enum, so that -1 can mean no loss. Callers must test for kind <
    // 0 before using it as an index.
    int kind = -1;          // destroy_msg_type, -1 untouched
    int damage = 0;
    bool resisted = false;  // the hero takes no damage from it
};

// Decides what fire would do without changing the item. Scrolls and books burn for 1 point of
// damage, oil ignites for 0 and only while the hero is out of water, and other potions come back
// with kind -1.
hero_loss hero_fire_loss(obj *o)
{
    hero_loss loss;
    if (o->otyp == SCR_FIRE || o->otyp == SPE_FIREBALL)
        return loss;
    if (o->otyp == SPE_BOOK_OF_THE_DEAD) {
        // Blindness only suppresses the message; the book survives either way.
        if (!hero_blind())
            pline(msgc_noconsequence, "%s glows a strange %s, but remains intact.",
                  The(xname(o)), hcolor("dark red"));
        return loss;
    }
    // Read before the branches because each one rebuilds the whole struct and copies the flag back
    // in. Resistance spares the hero, not the paper: kind is still set, so the item can burn.
    loss.resisted = hero_has_prop(FIRE_RES);
    if (o->oclass == OCLASS_SCROLL)
        loss = {destroy_msg_scroll_fire, 1, loss.resisted};
    else if (o->oclass == OCLASS_SPELLBOOK)
        loss = {destroy_msg_spellbook_fire, 1, loss.resisted};
    else if (o->oclass == OCLASS_POTION && o->otyp == POT_OIL && !u.uinwater)
        loss = {destroy_msg_potion_fire, 0, false};
    return loss;
}

// Decides what a shock would do, with charge taken from spe. Rings leave damage at 0, while wands
// hurt the hero unless SHOCK_RES holds.
hero_loss hero_shock_loss(const obj *o)
{
    hero_loss loss;
    if (o->oclass == OCLASS_RING) {
        if (o->otyp == RIN_SHOCK_RESISTANCE)
            return loss;
        // A charged ring can be drained down to -4: at -3 it still passes and loses one more, at
        // -4 it no longer does. From there on, like an uncharged ring, it is untouched unless
        // flags.challenge is set, when it turns to dust.
        if (objects[o->otyp].oc_charged && o->spe >= -3)
            loss.kind = lost_charge_msg_elec;
        else if (flags.challenge)
            loss.kind = destroy_msg_ring_elec;
        return loss;
    }
    if (o->oclass != OCLASS_WAND || o->otyp == WAN_LIGHTNING)
        return loss;
    loss.resisted = hero_has_prop(SHOCK_RES);
    // A wand with charges left loses one for 1 damage; at 0 or below it has nothing to give up and
    // explodes for rnd(10).
    if (o->spe > 0)
        loss = {lost_charge_msg_elec, 1, loss.resisted};
    else
        loss = {destroy_msg_wand_elec, rnd(10), loss.resisted};
    return loss;
}

// A potion of oil caught by fire is lit; the potion that takes the roll.
obj *light_oil(obj *o)
{
    // Oil that already burns is returned as it is, so the whole lit stack faces the roll, unlike
    // an unlit stack, which risks a single potion.
    if (o->lamplit)
        return o;
    zap_discover(POT_OIL);
    if (o->quan == 1) {
        begin_burn(o, false);
        return o;
    }
    obj *one = splitobj(o, 1);
    begin_burn(one, false);  // lit while carried: a free object has no place for its light
    obj_extract_self(one);
    // The result can differ from the object passed in, may be null, and may no longer be in the
    // pack. destroy_item skips a null, and destroy_units checks where the potion ended up.
    return hold_another_object(one, "You drop %s!", doname(one), nullptr);
}

void terrain_under_shocked_wand(const obj *wand)
{
    const rm &loc = level->locations[u.ux][u.uy];
    if (wand->otyp == WAN_FIRE && loc.typ == ICE) {
        zap_discover(WAN_FIRE);
        pline(msgc_consequence, "The ice melts.");
        change_terrain(level, u.ux, u.uy, loc.flags == 4 || loc.flags == 8 ? PUDDLE : MOAT, 0);
        // Runs after the terrain change, so the hero is subjected to the new square and not to the
        // ice that was there.
        spoteffects(false);
        return;
    }
    if (wand->otyp != WAN_COLD)
        return;
    // loc refers to the live square, so its old type has to be read while the arguments are built,
    // before change_terrain replaces it.
    if (loc.typ == POOL || loc.typ == MOAT || loc.typ == PUDDLE)
        change_terrain(level, u.ux, u.uy, ICE, loc.typ == POOL ? 8 : loc.typ == PUDDLE ? 4 : 0);
    else if (loc.typ == LAVAPOOL)
        change_terrain(level, u.ux, u.uy, ROOM, 0);
    else
        return;
    zap_discover(WAN_COLD);
    pline(msgc_consequence, "The %s freezes.", surface(u.ux, u.uy));
    spoteffects(false);
}

// The magic that escapes when a charge is shocked out of a wand or ring.
void escaping_charge(obj *o)
{
    switch (o->otyp) {
    case RIN_ADORNMENT: exercise(A_CHA, true); break;
    case RIN_GAIN_STRENGTH: exercise(A_STR, true); break;
    case RIN_GAIN_CONSTITUTION: exercise(A_CON, true); break;
    case WAN_LIGHT:
        litroom(true, o);
        if (!hero_blind())
            zap_discover(WAN_LIGHT);
        break;
    case WAN_SECRET_DOOR_DETECTION: findit(3); break;
    case WAN_ENLIGHTENMENT:
        zap_discover(WAN_ENLIGHTENMENT);
        pline(msgc_info, "You feel self-knowledgeable...");
        windowprocs.win_pause(P_MESSAGE);
        enlightenment(0);
        pline(msgc_info, "The feeling subsides.");
        break;
    case WAN_CREATE_MONSTER:
        // Creation can fail, and then the wand is neither announced nor identified.
        if (monst *vortex = makemon(&mons[PM_ENERGY_VORTEX], level, u.ux, u.uy, 0x2100)) {
            pline(msgc_consequence, "%s appears.", Amonnam(vortex));
            zap_discover(WAN_CREATE_MONSTER);
        }
        break;
    case WAN_WISHING:
        // The two luck values are summed, so -1 and +3 still grant the wish, while -2 and +1 lose
        // the charge for nothing.
        if (u.uluck + u.moreluck >= 0 && !flags.challenge) {
            zap_discover(WAN_WISHING);
            makewish(1);
        }
        break;
    case WAN_MAKE_INVISIBLE: {
        const obj *cloak = which_armor(&youmonst, os_armc);
        if (cloak && cloak->otyp == MUMMY_WRAPPING)
            pline(msgc_playerimmune, "You feel rather itchy under your %s.", xname(cloak));
        else
            incr_itimeout(&u.uintrinsic[INVIS], dice(2, 10));
        break;
    }
    case WAN_SLOW_MONSTER: {
        // Tested before the new time is added, so only a hero who was not yet slowed gets the
        // message and learns the wand.
        if (!youmonst.mslowed) {
            zap_discover(WAN_SLOW_MONSTER);
            pline(msgc_statusbad, hero_hallu() ? "The world is so blurry!"
                                               : "You feel yourself slowing down.");
        }
        // Summed as int and capped at 150 before narrowing to uint8_t, so repeated shocks cannot
        // wrap the counter to a small value. For example, 145 plus a roll of 12 is stored as 150.
        const int slowed = youmonst.mslowed + dice(2, 10);
        youmonst.mslowed = uint8_t(slowed > 150 ? 150 : slowed);
        break;
    }
    case WAN_SPEED_MONSTER: incr_itimeout(&u.uintrinsic[FAST], dice(2, 10)); break;
    case WAN_TELEPORTATION:
        tele();
        if (teleport_noticed())
            zap_discover(WAN_TELEPORTATION);
        break;
    case WAN_FIRE:
    case WAN_COLD: terrain_under_shocked_wand(o); break;
    default: break;
    }
}

// The lost charge of a ring or wand: once, whatever the count.
void lose_charge(obj *o)
{
    pline(msgc_itemloss, "A charge is shocked out of your %s!", xname(o));
    o->spe--;
    // A worn ring's bonus follows its charge, so taking it off later gives back what it gave.
    if (o->oclass == OCLASS_RING && (o->owornmask & (slot_bit(os_ringl) | slot_bit(os_ringr))))
        calc_attr_bonus();
    // Comes last, when spe and the worn bonus are already up to date. Types without a case in the
    // switch lose the charge with no further effect.
    escaping_charge(o);
}

// Uses up the destroyed units of the item with the message; the units go one by one.
void destroy_units(obj *o, int kind, int32_t destroyed)
{
    const destroy_message &m = destroy_messages[size_t(kind)];
    // The whole-stack test comes first so that a lone item reads "Your" and not "One of your".
    // With 5 potions, losing 1 gives "One of your", 3 gives "Some of your" and 5 gives "Your". It
    // must run before the units are used up, since that changes quan.
    const char *owner = destroyed == o->quan ? "Your"
                        : destroyed == 1    ? "One of your"
                                            : "Some of your";
    pline(msgc_itemloss, "%s %s %s!", owner, xname(o), destroyed == 1 ? m.plural : m.singular);
    // Either breathing or having eyes is enough to be affected; only a form that lacks both
    // escapes the vapours. Frozen potions give off none.
    const bool breathes = !((youmonst.data->mflags1 & FlBreathless) &&
                            (youmonst.data->mflags1 & FlNoEyes));
    if (o->oclass == OCLASS_POTION && kind != destroy_msg_potion_cold && breathes)
        potionbreathe(o);
    if (o->where != OBJ_INVENT) {  // a lit potion the hero could not hold
        useupf(o, destroyed);
        return;
    }
    // Unequipping must precede the loop, because the last useup may free the object.
    if (o->owornmask & worn_item_mask)  // a quivered or wielded stack has no worn slot
        setunequip(o);
    for (int32_t i = 0; i < destroyed; i++)
        useup(o);
}

void hero_hurt_by(const destroy_message &m, int damage, bool resisted, int32_t destroyed)
{
    if (resisted) {
        pline(msgc_noconsequence, "You aren't hurt!");
        return;
    }
    char killer[64];
    // Copied into a local buffer that stays valid throughout losehp, independent of the storage
    // the name helpers return. One unit gives "a burning scroll", several give "burning scrolls".
    std::snprintf(killer, sizeof killer, "%s",
                  destroyed == 1 ? an(m.killer) : makeplural(m.killer));
    losehp(damage, killer);
    exercise(A_STR, false);
}

}  // namespace

// Rolls each unit separately with a one in three chance, so a stack of 6 loses 2 on average but
// anything from 0 to 6 is possible. A count of zero or less gives 0 without rolling.
int32_t units_lost(int32_t quan)
{
    int32_t lost = 0;
    for (int32_t i = 0; i < quan; i++)
        if (!rn2(3))
            lost++;
    return lost;
}

// Applies one element to one class of item in the hero's pack and returns the units destroyed.
// Lost charges are not counted, so 0 does not mean that nothing happened.
int destroy_item(int osym, int dmgtyp)
{
    int total = 0;
    // SHOCK_RES is also the fallback for unknown damage types, which is harmless because the next
    // test rejects them before guard is used.
    const youprop guard = dmgtyp == AdFire ? FIRE_RES : dmgtyp == AdCold ? COLD_RES : SHOCK_RES;
    if (dmgtyp != AdFire && dmgtyp != AdCold && dmgtyp != AdElectricity)
        return 0;
    // Worn protection from the element shields the entire pack. Resistance from elsewhere does not
    // stop the loop; it only spares the hero the damage of burning paper or shocked wands.
    if (mworn_extrinsic(&youmonst, guard))
        return 0;
    for (obj *o = invent, *next; o; o = next) {
        // Saved first, because o may be freed or replaced by a split-off potion further down.
        next = o->nobj;
        if (o->oclass != osym || o->oartifact || (o->quan == 1 && o->in_use) || o->oerodeproof)
            continue;
        hero_loss loss;
        if (dmgtyp == AdCold) {
            // Cold sets resisted to false outright, so shattering potions hurt even a
            // cold-resistant hero. Oil does not freeze.
            if (o->oclass == OCLASS_POTION && o->otyp != POT_OIL)
                loss = {destroy_msg_potion_cold, rnd(4), false};
        } else if (dmgtyp == AdElectricity)
            loss = hero_shock_loss(o);
        else
            loss = hero_fire_loss(o);
        if (loss.kind < 0)
            continue;
        // A lit potion of oil takes the roll alone: the stack it came from is not at risk.
        if (loss.kind == destroy_msg_potion_fire && !(o = light_oil(o)))
            continue;
        // A unit in use is kept out of the roll: with 3 scrolls and one being read, at most 2
        // burn. A single item in use was already skipped above.
        const int32_t destroyed = units_lost(o->quan - (o->in_use ? 1 : 0));
        if (!destroyed)
            continue;
        const destroy_message &m = destroy_messages[size_t(loss.kind)];
        if (loss.kind == lost_charge_msg_elec)
            lose_charge(o);
        else {
            destroy_units(o, loss.kind, destroyed);
            total += destroyed;
        }
        // Damage is dealt once per stack, however many units went: three burning scrolls still
        // cost 1 point. Rings and burning oil carry 0 and skip this. Nothing here touches o, which
        // may be gone by now.
        if (loss.damage)
            hero_hurt_by(m, loss.damage, loss.resisted, destroyed);
    }
    return total;
}

// For a monster, returns how many stacks were exposed, not how many units were lost: three scroll
// stacks in a fire give 3 even if no roll succeeds. Rings are destroyed without being counted.
// Worn protection, erodeproofing and wand charges play no part here, and fire takes every kind of
// potion, not just oil.
int destroy_mitem(monst *mtmp, int osym, int dmgtyp)
{
    // The hero goes through the stricter rules of destroy_item, whose total is dropped, so callers
    // get 0 whatever was lost.
    if (mtmp == &youmonst) {
        destroy_item(osym, dmgtyp);
        if (dmgtyp == AdFire)
            set_candles_afire();
        return 0;
    }
    int counted = 0;
    for (obj *o = mtmp->minvent, *next; o; o = next) {
        next = o->nobj;
        if (o->oclass != osym)
            continue;
        int kind = -1;
        if (dmgtyp == AdCold && osym == OCLASS_POTION && o->otyp != POT_OIL) {
            kind = destroy_msg_potion_cold;
            counted++;
        } else if (dmgtyp == AdElectricity && osym == OCLASS_RING &&
                   o->otyp != RIN_SHOCK_RESISTANCE) {
            kind = destroy_msg_ring_elec;
        } else if (dmgtyp == AdElectricity && osym == OCLASS_WAND && o->otyp != WAN_LIGHTNING) {
            kind = destroy_msg_wand_elec;
            counted++;
        } else if (dmgtyp == AdFire && (osym == OCLASS_SCROLL || osym == OCLASS_SPELLBOOK ||
                                        osym == OCLASS_POTION)) {
            // Counted before the exemptions below, so fireproof types such as SCR_FIRE still add
            // to the result.
            counted++;
            if (o->otyp == SPE_BOOK_OF_THE_DEAD) {
                if (zap_senses(mtmp))
                    pline(msgc_noconsequence, "%s glows a strange %s, but remains intact.",
                          The(distant_name(o, xname)), hcolor("dark red"));
                continue;
            }
            if (o->otyp == SCR_FIRE || o->otyp == SPE_FIREBALL)
                continue;
            kind = osym == OCLASS_SCROLL    ? destroy_msg_scroll_fire
                   : osym == OCLASS_POTION ? destroy_msg_potion_fire
                                           : destroy_msg_spellbook_fire;
        }
        if (kind < 0)
            continue;
        const int32_t destroyed = units_lost(o->quan);
        if (!destroyed)
            continue;
        // Sensing the monster decides only whether a message appears; the units are lost
        // regardless. The message comes before the loop because o may not outlive it.
        if (zap_senses(mtmp)) {
            const destroy_message &m = destroy_messages[size_t(kind)];
            pline(msgc_itemloss, "%s %s %s!", s_suffix(Monnam(mtmp)), xname(o),
                  destroyed == 1 ? m.plural : m.singular);
        }
        for (int32_t i = 0; i < destroyed; i++)
            m_useup(mtmp, o);
    }
    return counted;
}
