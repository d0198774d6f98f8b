// The "dip" command: holy, unholy and plain water, polymorph, two potions mixing, poisoned
// missiles, oil on weapons and lamps, and unicorn horns or amethysts changing a potion.
// Fountains are the fountain code's; which potion a mix gives is the mixing table's.

#include "potion_internal.h"

#include <algorithm>
#include <cstring>

#include "attrib.h"
#include "body_part.h"
#include "cmd.h"
#include "do_name.h"
#include "erosion.h"
#include "explode.h"
#include "fountain.h"
#include "gamestate.h"
#include "getobj.h"
#include "invent.h"
#include "level_types.h"
#include "light_tool.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_react.h"
#include "move.h"
#include "o_init.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "pickup.h"
#include "prop.h"
#include "rng.h"
#include "shk.h"
#include "terrain.h"
#include "terrain_query.h"
#include "turnloop.h"
#include "u_init_kits.h"
#include "weapon.h"
#include "you.h"
#include "zandrel_types.h"
#include "zap.h"

namespace {

// dodip picks the object, then the liquid, and hands both to dip_into_potion, or the object alone
// to dip_into_terrain. dip_into_potion tries its steps in a fixed order; a step either finishes
// the command or passes the same pair on, down to dip_other, which takes whatever is left. The
// potion is marked in_use before the first step, and each ending either uses it up or clears the
// mark. Several steps can destroy or replace the dipped object, so nothing may touch it once a
// step reports that it finished.
constexpr char dippables[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 0};
constexpr char beverages[] = {OCLASS_POTION, 0};
constexpr char beverages_and_fountains[] = {GETOBJ_NONE, OCLASS_POTION, 0};
constexpr int max_lamp_fuel = 1500;
constexpr int fire_explosion = 11, fiery_style = 5;

// What a step of the dip did: finished (with its result) or left the dip to the next step.
struct dip_step {
    bool done;
    // Becomes dodip's return value, 1 when time passed and 0 when not; it means nothing while done
    // is false.
    int result;
};
constexpr dip_step go_on{false, 0};
constexpr dip_step finished(int result) { return {true, result}; }

bool at_fountain() { return level->locations[u.ux][u.uy].typ == FOUNTAIN; }

bool can_dip_into_terrain()
{
    const bool fountain = at_fountain();
    // A levitating hero reaches neither water nor fountain.
    if (!(fountain || is_damp_terrain(level, u.ux, u.uy)) || hero_has(LEVITATION))
        return false;
    // A rider needs a swimming steed or a riding skill above unskilled to dip into open water; at
    // a fountain neither matters.
    return !u.usteed || (u.usteed->data->mflags1 & FlSwim) ||
           u.weapon_skills[P_RIDING].skill > P_UNSKILLED || fountain;
}

// The object may no longer exist when this returns, and the turn is spent whatever the water did.
int dip_into_terrain(obj *otmp)
{
    if (at_fountain())
        dipfountain(otmp);
    else
        water_damage(otmp, nullptr, true);  // a potion of acid explodes and is gone
    return 1;
}

// "Your" and the phrase with the object's verb, for the glow of blessing and cursing.
void glow_message(msg_channel msgc, const obj *o, const char *verb, const char *colour,
                  bool as_aura)
{
    // A blind hero misses the glow, but sanctify still changes the object.
    if (hero_has(BLINDED))
        return;
    const char *owner = msgupcasefirst(shk_your(o));
    const char *col = hcolor(colour);
    if (as_aura)
        pline(msgc, "%s %s with a%s %s aura.", owner, aobjnam(o, verb),
              std::strchr("aeiouAEIOU", *col) ? "n" : "", col);
    else
        pline(msgc, "%s %s %s.", owner, aobjnam(o, verb), col);
}

// Holy water lifts a curse, else blesses; unholy water lifts a blessing, else curses.
bool sanctify(obj *o, bool holy)
{
    const msg_channel msgc = holy ? msgc_itemrepair : msgc_itemloss;
    const char *verb = holy ? "softly glow" : "glow";
    // Each dip moves the object one step. With holy water a cursed object first becomes uncursed,
    // a second dip blesses it, and a third finds nothing to do and returns false, which leaves the
    // water unused and the dip to the later steps.
    if (holy ? o->cursed : o->blessed) {
        glow_message(msgc, o, verb, holy ? "amber" : "brown", false);
        holy ? uncurse(o) : unbless(o);
    } else if (!(holy ? o->blessed : o->cursed)) {
        glow_message(msgc, o, verb, holy ? "light blue" : "black", true);
        holy ? bless(o) : curse(o);
    } else {
        return false;
    }
    o->bknown = 1;
    return true;
}

// Whether the water did something to the object.
bool water_acts(obj *o, const obj *water)
{
    if (water->blessed || water->cursed)
        return sanctify(o, water->blessed);
    // Results up to ER_GREASED count as no effect, so the water is kept and the next step gets its
    // turn.
    return water_damage(o, nullptr, true) > ER_GREASED;
}

dip_step dip_into_water(obj *o, obj *water)
{
    // The object may have been destroyed by now, so the rest of this function deals with the water
    // alone.
    if (!water_acts(o, water))
        return go_on;
    discover_object(POT_WATER, true, true, false);
    useup(water);
    return finished(1);
}

dip_step dip_into_polymorph(obj *o, obj *potion)
{
    // A resisted polymorph costs the turn but not the potion, hence the cleared mark.
    if (poly_proof(o) || obj_resists(o, 5, 95)) {
        pline(msgc_failrandom, "Nothing happens.");
        potion->in_use = 0;
        return finished(1);
    }
    break_conduct(conduct_polypile);
    // The old type is saved because poly_obj may replace or destroy the object. From there on only
    // its return value may be used; null means nothing is left to show, though the potion is still
    // used up.
    const int old_type = o->otyp;
    obj *changed = poly_obj(o, 0);
    discover_object(POT_POLYMORPH, true, true, false);
    useup(potion);
    if (changed && changed->otyp != old_type) {
        if (!changed->owornmask)
            prinv(nullptr, changed, 0);
    } else if (changed) {
        pline(msgc_failrandom, "The object you dipped changed slightly.");
    }
    return finished(1);
}

int potions_explode(obj *dipped, obj *potion)
{
    pline(msgc_failrandom, "BOOM!  They explode!");
    wake_nearby(false);
    exercise(A_STR, false);
    // The vapours come from the dipped potion, so they must be breathed before it is used up.
    if (hero_breathes_or_sees())
        potionbreathe(dipped);
    useup(dipped);
    useup(potion);
    // The damage of 1 to 10 comes last because it can kill the hero; both potions are already
    // accounted for by then.
    losehp(rnd(10), "an alchemic blast");
    return 1;
}

// The type a failed mix gives, or 0 when the mixture evaporates.
int failed_mix_type(const obj *dipped)
{
    // A diluted potion turns to water without a draw.
    if (dipped->oeroded)
        return POT_WATER;
    // Of eight equal draws, one gives water, two sickness, one a random potion, and the remaining
    // four let the mixture evaporate.
    switch (rn2(8)) {
    case 0: return POT_WATER;
    case 1:
    case 2: return POT_SICKNESS;
    case 3: {
        // The random type is found by generating a whole potion, reading its type and freeing it
        // at once; it is never placed anywhere.
        obj *sample = mkobj(level, OCLASS_POTION, false, rng_main);
        const int otyp = sample->otyp;
        dealloc_obj(sample);
        return otyp;
    }
    default: return 0;
    }
}

int mix_potions(obj *dipped, obj *potion)
{
    pline(msgc_occstart, "The potions mix...");
    // A cursed or acid potion explodes without a draw, any other one time in ten. The test must
    // come before the curse is cleared below.
    if (dipped->cursed || dipped->otyp == POT_ACID || !rn2_on_rng(10, rng_alchemic_blast))
        return potions_explode(dipped, potion);
    const bool blind = hero_has(BLINDED);
    dipped->blessed = dipped->cursed = dipped->bknown = 0;
    if (blind || hero_has(HALLUC))
        dipped->dknown = 0;
    int mixture = mixtype(dipped, potion);
    // The failure table is consulted only when mixtype knows no result, and it must read the old
    // dilution mark before that is overwritten below.
    if (!mixture && !(mixture = failed_mix_type(dipped))) {
        if (!blind)
            pline(msgc_failrandom, "The mixture glows brightly and evaporates.");
        useup(dipped);
        useup(potion);
        return 1;
    }
    // The stack is not split here, so all the dipped potions take the new type at the cost of one
    // potion of the other kind.
    dipped->otyp = mixture;
    // Any mixture but water counts as diluted, so if its next mix fails, failed_mix_type turns it
    // to water.
    dipped->oeroded = mixture != POT_WATER;
    if (mixture == POT_WATER && !hero_has(HALLUC))
        pline(msgc_failrandom, "The mixture bubbles%s.", blind ? "" : ", then clears");
    else if (!blind)
        pline(msgc_actionok, "The mixture looks %s.", hcolor(appearance_of(mixture)));
    useup(potion);
    return 1;
}

bool is_missile_weapon(const obj *o)
{
    // The missile skills are the negative values from -26 to -22, both ends included.
    const int skill = objects[o->otyp].oc_subtyp;
    return o->oclass == OCLASS_WEAPON && skill >= -26 && skill <= -22;
}

bool heals(int otyp)
{
    return otyp == POT_HEALING || otyp == POT_EXTRA_HEALING || otyp == POT_FULL_HEALING;
}

// Sickness poisons a missile and the healing potions wash the poison off; *ptype becomes 0
// for a missile that is poisoned already.
dip_step poison_or_cure_missile(obj *o, obj *potion, int *ptype)
{
    if (!is_missile_weapon(o))
        return go_on;
    // On a missile otrapped marks poison. One potion coats the whole stack.
    if (*ptype == POT_SICKNESS && !o->otrapped) {
        const char *what = potion->quan == 1 ? The(xname(potion))
                                             : msgcat("One of ", the(xname(potion)));
        pline(msgc_itemrepair, "%s forms a coating on %s.", what, the(xname(o)));
        o->otrapped = 1;
        discover_object(POT_SICKNESS, true, true, false);
        useup(potion);
        return finished(1);
    }
    if (*ptype == POT_SICKNESS) {
        *ptype = 0;
        // A second coating is refused and the potion kept: no later step takes the cleared type,
        // so the dip ends in dip_other.
        return go_on;
    }
    if (o->otrapped && heals(*ptype)) {
        pline(msgc_itemrepair, "A coating wears off %s.", the(xname(o)));
        o->otrapped = 0;
        // The naming offer needs the potion, so it precedes useup.
        offer_type_name(potion);
        useup(potion);
        return finished(1);
    }
    return go_on;
}

void burn_with_oil(obj *o)
{
    // Whatever passes this test is damaged; the rest merely seems to burn.
    if (o->oerodeproof || obj_resists(o, 5, 95) || !is_flammable(o) ||
        o->oclass == OCLASS_FOOD) {
        pline(msgc_failrandom, "%s %s to burn for a moment.", Yname2(o), otense(o, "seem"));
        return;
    }
    const int material = objects[o->otyp].oc_material;
    // Paper and plastic that are no artifact jump straight to the last level and are destroyed at
    // once. Other things climb one level a dip: from 0 it takes three dips to reach 3, and the
    // fourth destroys them.
    if ((material == MAT_PAPER || material == MAT_PLASTIC) && !o->oartifact)
        o->oeroded = 3;
    pline(msgc_itemloss, "The burning oil %s %s.", o->oeroded == 3 ? "destroys" : "damages",
          yname(o));
    if (o->oeroded == 3) {
        delobj(o);
        return;
    }
    if (o->unpaid) {
        verbalize(msgc_unpaid, "You burnt it, you bought it!");
        bill_dummy_object(o);
    }
    o->oeroded++;
}

void oil_on_weapon(obj *o)
{
    const int material = objects[o->otyp].oc_material;
    const int skill = objects[o->otyp].oc_subtyp;
    const bool rusty = o->oeroded, corroded = o->oeroded2;
    // Oil helps iron and copper that is rusty or corroded, except for skills -24 to -22. Both
    // kinds of damage drop by one level together: rust 2 with corrosion 1 becomes rust 1 with
    // none.
    if ((material != MAT_IRON && material != MAT_COPPER) || (skill >= -24 && skill <= -22) ||
        (!rusty && !corroded)) {
        pline(msgc_yafm, "%s %s with an oily sheen.", Yname2(o), otense(o, "gleam"));
        return;
    }
    pline(msgc_itemrepair, "%s %s less %s.", Yname2(o), otense(o, "are"),
          rusty && corroded ? "corroded and rusty" : rusty ? "rusty" : "corroded");
    if (rusty)
        o->oeroded--;
    if (corroded)
        o->oeroded2--;
}

int fill_lamp(obj *lamp, obj *oil)
{
    if (lamp->lamplit) {
        // The oil goes before the explosion, and the lamp is not touched after it because the
        // blast may have destroyed it.
        useup(oil);
        explode(u.ux, u.uy, fire_explosion, dice(6, 6), 0, fiery_style, "exploding lamp", 0);
        return 1;
    }
    // An empty magic lamp turns into an ordinary oil lamp, starting without fuel.
    if (lamp->otyp == MAGIC_LAMP && lamp->spe == 0) {
        lamp->otyp = OIL_LAMP;
        lamp->age = 0;
    }
    // A lamp with more than 1000 fuel refuses the oil and the potion is kept, though it is still
    // identified. Below that each unit of oil counts double up to the cap: 600 fuel and oil of 400
    // give 1400, while 900 and 400 would give 1700 and stop at 1500.
    if (lamp->age > 1000) {
        pline(msgc_yafm, "%s %s full.", Yname2(lamp), otense(lamp, "are"));
        oil->in_use = 0;
    } else {
        pline(msgc_actionok, "You fill %s with oil.", yname(lamp));
        check_unpaid(oil);
        lamp->age = std::min(lamp->age + 2 * oil->age, int32_t(max_lamp_fuel));
        useup(oil);
    }
    discover_object(POT_OIL, true, true, false);
    lamp->spe = 1;
    update_inventory();
    return 1;
}

bool is_candle(const obj *o) { return o->otyp == TALLOW_CANDLE || o->otyp == WAX_CANDLE; }

// The first matching case wins, so lit oil burns even a weapon or lamp, and cursed oil spills
// before it can help one. Cases that reach the end identify the oil and use it up; the candle and
// lamp cases settle the potion themselves.
dip_step dip_into_oil(obj *o, obj *oil)
{
    if (oil->lamplit) {
        // Burning damage is tried only when the object did not catch light, and may destroy it.
        if (!catch_lit(o))
            burn_with_oil(o);
    } else if (o->lamplit && is_candle(o)) {
        pline(msgc_consequence, "The oil catches the flame.");
        light_cocktail(oil);
        // The potion is now burning and stays with the hero; the dip takes no time.
        oil->in_use = 0;
        return finished(0);
    } else if (oil->cursed) {
        pline(msgc_failcurse, "The potion spills and covers your %s with oil.",
              makeplural(body_part(PART_FINGER)));
        // Adds 2 to 20 turns of slippery fingers to those still running.
        incr_itimeout(&u.uintrinsic[GLIB], dice(2, 10));
    } else if (o->oclass == OCLASS_WEAPON || is_weptool(o)) {
        oil_on_weapon(o);
    } else if (o->otyp == OIL_LAMP || o->otyp == MAGIC_LAMP) {
        return finished(fill_lamp(o, oil));
    } else {
        return go_on;
    }
    discover_object(POT_OIL, true, true, false);
    useup(oil);
    return finished(1);
}

// The word for the potion's change: "clears" for water, else "turns <colour>".
const char *change_word(int mixture)
{
    if (mixture != POT_WATER)
        return msgcat("turns ", hcolor(appearance_of(mixture)));
    return hero_has(HALLUC) ? msgcat("turns ", hcolor(appearance_of(POT_WATER))) : "clears";
}

void name_old_type(int old_type)
{
    const objclass &oc = objects[old_type];
    if (oc.oc_name_known || oc.oc_uname)
        return;
    // The dipped potion already has its new type, so a temporary one of the old type stands in for
    // the naming prompt.
    obj *sample = mktemp_sobj(level, old_type);
    sample->dknown = 1;
    docall(sample);
    dealloc_obj(sample);
}

// A unicorn horn or an amethyst changes one potion of the stack.
int change_potion(obj *o, obj *potion, int mixture)
{
    // These are read first because the split and the new type below overwrite what the message and
    // the naming need.
    const bool seen = potion->dknown, several = potion->quan > 1;
    const int old_type = potion->otyp;
    const char *old = seen ? msgcat(hcolor(appearance_of(old_type)), " ") : "";
    if (several)
        potion = splitobj(potion, 1);
    // The charge is made while the potion still has its old type.
    if (potion->unpaid && *u.ushops) {
        pline(msgc_unpaid, "You use it, you pay for it.");
        bill_dummy_object(potion);
    }
    potion->otyp = mixture;
    potion->blessed = 0;
    // Water comes out uncursed and undiluted; another result takes over the curse of the horn or
    // amethyst and keeps its dilution.
    if (mixture == POT_WATER) {
        potion->oeroded = 0;
        potion->cursed = 0;
    } else {
        potion->cursed = o->cursed;
    }
    potion->bknown = 0;
    const char *word = change_word(mixture);
    potion->dknown = !hero_has(HALLUC);
    if (!hero_has(BLINDED))
        pline(msgc_actionok, "The %spotion%s %s.", old, several ? " that you dipped into" : "",
              word);
    else
        potion->dknown = 0;
    if (seen)
        name_old_type(old_type);
    // The potion must leave its present chain before it can be handed back to the hero. It may
    // then merge or be dropped, so the pointer is not used again.
    obj_extract_self(potion);
    hold_another_object(potion, "You juggle and drop %s!", doname(potion), nullptr);
    update_inventory();
    return 1;
}

int dip_other(obj *o, obj *potion)
{
    // Every ending from here keeps the potion or a changed form of it.
    potion->in_use = 0;
    if (o->otyp == UNICORN_HORN || o->otyp == AMETHYST)
        if (const int mixture = mixtype(o, potion))
            return change_potion(o, potion, mixture);
    pline(msgc_cancelled1, "Interesting...");
    return 1;
}

int dip_into_potion(obj *o, obj *potion)
{
    if (o == potion)  // a stack dipped into itself changes nothing
        return dip_other(o, potion);
    dip_step step = go_on;
    if (potion->otyp == POT_WATER)
        step = dip_into_water(o, potion);
    else if (potion->otyp == POT_POLYMORPH)
        step = dip_into_polymorph(o, potion);
    // This check must precede the lines below, because water or polymorph may have removed the
    // object. When water had no effect the dip goes on: a blessed healing potion dipped into holy
    // water is mixed with it.
    if (step.done)
        return step.result;
    // Two stacks of the same type do not mix and fall through to the later steps.
    if (o->oclass == OCLASS_POTION && o->otyp != potion->otyp)
        return mix_potions(o, potion);
    int ptype = potion->otyp;
    if ((step = poison_or_cure_missile(o, potion, &ptype)).done)
        return step.result;
    if (ptype == POT_OIL && (step = dip_into_oil(o, potion)).done)
        return step.result;
    return dip_other(o, potion);
}

const char *dip_prompt(obj *o)
{
    const char *prefix = "What do you want to dip ";
    // Offers the full name, the type name and a plain phrase in turn. The prefix serves the length
    // check alone and is not part of the result.
    const char *what = safe_qbuf(prefix, 20, the(xname(o)), the(simple_typename(o->otyp)),
                                 "this item");
    return msgprintf("dip %s into", what);
}

}  // namespace

int dodip(const zd_cmd_arg *arg)
{
    obj *o = getargobj(arg, dippables, "dip");
    if (!o || o == &zeroobj)
        return 0;
    const bool terrain = can_dip_into_terrain();
    obj *potion = getobj(terrain ? beverages_and_fountains : beverages, dip_prompt(o), false);
    if (!potion)
        return 0;
    if (potion == &zeroobj)
        return terrain ? dip_into_terrain(o) : 0;
    // A single potion cannot go into itself, but a stack of two or more can and ends in dip_other.
    if (potion == o && potion->quan == 1) {
        pline(msgc_cancelled, "That is a potion bottle, not a Klein bottle!");
        return 0;
    }
    // Marked only after the last way to cancel, so a cancelled dip leaves no mark behind.
    potion->in_use = 1;
    return dip_into_potion(o, potion);
}
