// The "eat" command and the meal as a multi-turn action: the refusals, resuming a meal,
// splitting the meal item off its stack, and one bite a turn until it is gone. What the first
// bite of each kind of food does is in eat_food.cpp, tins in eat_tin.cpp, corpse effects in
// eat_corpse.cpp and objects that are not food in eat_nonfood.cpp.

#include "eat.h"

#include "artifact.h"
#include "body_part.h"
#include "do_drop.h"
#include "do_name.h"
#include "eat_internal.h"
#include "encumbrance.h"
#include "engrave.h"
#include "flag.h"
#include "gamestate.h"
#include "hunger.h"
#include "invent.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "potion.h"
#include "prop.h"
#include "rng.h"
#include "shk.h"
#include "turnloop.h"
#include "wield.h"
#include "you.h"
#include "zandrel_types.h"

namespace {

// Armour slots, the amulet, the blindfold-type tool and the saddle: a worn ring may be eaten.
constexpr int32_t worn_inedible_mask = 0xff | (1 << os_tool) | (1 << os_saddle);
static_assert(worn_inedible_mask == 0x44ff);

obj *&meal() { return u.utracked[tos_food]; }

bool with_hero(const obj *otmp) { return otmp->where == OBJ_INVENT || obj_here(otmp, u.ux, u.uy); }

// One object of a stack becomes the meal item: split off in the inventory, the rest split
// away on the floor.
obj *single_from_stack(obj *otmp)
{
    if (otmp->quan <= 1)
        return otmp;
    if (otmp->where == OBJ_INVENT)
        return splitobj(otmp, 1);
    splitobj(otmp, otmp->quan - 1);
    return otmp;
}

void bill_first_bite(obj *food)
{
    const bool unpaid = food->where == OBJ_INVENT && food->unpaid;
    const bool shop_floor = food->where == OBJ_FLOOR && costly_spot(food->ox, food->oy) &&
                            !food->no_charge;
    if (!unpaid && !shop_floor)
        return;
    verbalize(msgc_unpaid, "You bit it, you bought it!");
    bill_dummy_object(food);
}

// A partly eaten inventory item is taken out of any weapon slot and added again, so it
// keeps a letter and a stack of its own; with no letter left it falls at the hero's feet.
void rehold(obj *food)
{
    unwield_silently(food);
    freeinv(food);
    food = addinv(food);
    if (food->invlet == '#')
        dropx(food);
    meal() = with_hero(food) ? food : nullptr;
    if (!meal())
        pline(msgc_substitute, "You must have fumbled and dropped your food.");
}

// "Ulch!  That <item> was rustproofed!": a rust monster spits the item out.
int spit_out_rustproofed(obj *otmp)
{
    otmp->rknown = 1;
    otmp = single_from_stack(otmp);
    pline(msgc_statusbad, "Ulch!  That %s was rustproofed!", xname(otmp));
    otmp->oerodeproof = 0;
    make_stunned(int32_t(u_have_property(STUNNED, any_reason, false) & intrinsic_timeout_mask) +
                     rn2_on_rng(10, rng_main),
                 true);
    pline(msgc_consequence, "You spit %s out onto the %s.", the(xname(otmp)),
          surface(u.ux, u.uy));
    if (otmp->where == OBJ_INVENT) {
        unwield_silently(otmp);
        dropx(otmp);
    }
    stackobj(otmp);
    return 1;
}

int indigestible_ring(obj *ring)
{
    pline(msgc_statusbad, "This ring is indigestible!");
    rottenfood(ring);
    const objclass &type = objects[ring->otyp];
    if (ring->dknown && !type.oc_name_known && !type.oc_uname)
        docall(ring);
    return 1;
}

// Steps 9 to 14 of the command for food.
int eat_food(obj *otmp)
{
    if (otmp == meal()) {
        if (turnstate.continue_message)
            pline(msgc_occstart, "You resume your meal.");
        if (otmp->otyp == CORPSE)
            cprefx(otmp->corpsenm, true);
        touchfood();
    } else {
        meal() = nullptr;
        if (otmp->otyp == TIN)
            return start_tin(otmp);
        const int r = edibility_prompts(otmp);
        if (r && u.uedibility) {
            pline(msgc_intrloss, "Your %s stops tingling and your sense of smell returns to normal.",
                  body_part(PART_NOSE));
            u.uedibility = 0;
        }
        if (r == 1)
            return 0;
        meal() = otmp;
        const int started =
            otmp->otyp == CORPSE ? start_corpse(otmp) : start_other_food(otmp);
        if (started >= 0)
            return started;
        if (started == bite_after_conduct) {
            break_conduct(conduct_food);
            touchfood();
        }
    }
    if (meal())
        one_occupation_turn(eat_one_turn, "eating", occ_food);
    else
        action_completed();
    return 1;
}

// The meal's end: the effects of the last bite, then the item goes.
void finish_meal(obj *food)
{
    action_completed();
    meal() = nullptr;
    newuhs(false);
    pline(msgc_actionok, "You finish eating %s.", food_xname(food, true));
    if (food->otyp == CORPSE)
        cpostfx(food->corpsenm);
    else
        finish_other_food(food);
    if (with_hero(food))
        use_up_one(food);
}

}  // namespace

void use_up_one(obj *otmp)
{
    if (otmp->where == OBJ_INVENT)
        useup(otmp);
    else if (otmp->where == OBJ_FLOOR)
        useupf(otmp, 1);
    else
        delobj(otmp);
}

void break_species_conducts(int pm)
{
    if (!vegan(&mons[pm]))
        break_conduct(conduct_vegan);
    if (!vegetarian(&mons[pm]))
        break_conduct(conduct_vegetarian);
}

void touchfood()
{
    obj *food = meal();
    if (!food)
        return;
    food = meal() = single_from_stack(food);
    if (!food->oeaten) {
        bill_first_bite(food);
        unsigned total;
        nutrition_calculations(food, &total, nullptr, nullptr);
        food->oeaten = total;
        food->owt = uint32_t(weight(food));
    }
    if (food->where == OBJ_INVENT)
        rehold(food);
}

int eat_one_turn()
{
    obj *food = meal();
    if (!food || !with_hero(food)) {
        pline(msgc_interrupted, "Huh? Where did my food go?");
        return 0;
    }
    if (!food->oeaten)
        impossible("Food is not partly eaten while eating it");
    unsigned perturn;
    nutrition_calculations(food, nullptr, nullptr, &perturn);
    const unsigned bite = perturn < food->oeaten ? perturn : food->oeaten;
    food->oeaten -= bite;
    // Rotten food gives half of each bite; what is left in it shrinks by the whole bite.
    lesshungry(int(food->oeroded ? bite / 2 : bite));
    if (food->oeaten) {
        food->owt = uint32_t(weight(food));
        return 1;
    }
    finish_meal(food);
    return 0;
}

int doeat(const zd_cmd_arg *arg)
{
    if (u_have_property(STRANGLED, any_reason, false)) {
        pline(msgc_cancelled, "If you can't breathe air, how can you consume solids?");
        return 0;
    }
    obj *otmp = !turnstate.continue_message && obj_with_u(meal()) ? meal() : floorfood("eat", arg);
    if (!otmp || check_capacity(nullptr))
        return 0;
    if (otmp->where == OBJ_INVENT) {
        retouch_object(&otmp, false);
        if (!otmp)
            return 1;
    } else if (!touch_artifact(otmp, &youmonst)) {
        return 1;
    }
    if (!is_edible(otmp, true)) {
        pline(msgc_mispaste, "You cannot eat that!");
        return 0;
    }
    if (otmp->owornmask & worn_inedible_mask) {
        pline(msgc_cancelled, "You can't eat something you're wearing.");
        return 0;
    }
    const int mat = objects[otmp->otyp].oc_material;
    if (mat >= MAT_IRON && mat <= MAT_MITHRIL && u.umonnum == PM_RUST_MONSTER && otmp->oerodeproof)
        return spit_out_rustproofed(otmp);
    if (otmp->otyp == RIN_SLOW_DIGESTION)
        return indigestible_ring(otmp);
    return otmp->oclass == OCLASS_FOOD ? eat_food(otmp) : eat_nonfood(otmp);
}
