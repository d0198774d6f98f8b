// The object rules creation depends on: weight, blessing and cursing, splitting a stack, the
// dummy copy a shop bills, and what can burn or rot. Weights are summed in 64 bits and
// clamped to the field, so no stack or container can overflow them.

#include "mkobj.h"

#include <algorithm>
#include <cstring>

#include "artifact.h"
#include "attrib.h"
#include "checkpoint.h"
#include "gamestate.h"
#include "hunger.h"
#include "invent.h"
#include "level_types.h"
#include "light.h"
#include "messages.h"
#include "mon_eat.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "shk.h"
#include "timer.h"
#include "wield.h"

namespace {

// Computes weights, changes curse state and copies objects while keeping the dependent data in
// step. weight clamps what raw_weight finds, and raw_weight calls weight again for each item
// inside a container; the result is only returned, so callers store it in owt themselves. bless,
// unbless, curse and uncurse set the flags first and then call curse_state_changed, which reads
// them. splitobj and bill_dummy_object both start from copy_with_tail, whose result sits on the
// free chain until they link it elsewhere, bill it or free it.
constexpr int64_t max_corpse_weight = 32767;
constexpr int fire_resistance_property = 1;

int64_t contents_weight(const obj *container)
{
    int64_t total = 0;
    // Each item is weighed afresh instead of reading its stored owt, so nested containers are
    // counted to any depth. An empty list gives 0.
    for (obj *content = container->cobj; content; content = content->nobj)
        total += weight(content);
    return total;
}

// Large boxes and statues are absent because raw_weight adds their contents in cases of their own.
bool weighs_contents(int otyp)
{
    return otyp == CHEST || otyp == ICE_BOX || otyp == SACK || otyp == OILSKIN_SACK ||
           otyp == BAG_OF_HOLDING || otyp == BAG_OF_TRICKS;
}

int64_t bag_of_holding_load(const obj *bag, int64_t c)
{
    // Blessed and uncursed loads round up, so contents of 101 count as 202 when cursed, 51 when
    // uncursed and 26 when blessed.
    if (bag->cursed)
        return 2 * c;
    return bag->blessed ? (c + 3) / 4 : (c + 1) / 2;
}

int64_t raw_weight(const obj *o)
{
    int64_t w = objects[o->otyp].oc_weight;
    const permonst *species = species_of(o);
    switch (o->otyp) {
    case LARGE_BOX:
        return w + (o->spe == 1 ? mons[PM_HOUSECAT].cwt : 0) + contents_weight(o);
    case STATUE:
        // The halving happens before the multiplication, so each statue rounds down: a species
        // weight of 25 gives 37, and two statues 74. Without a valid species, statues and corpses
        // fall through to the plain formula at the end.
        if (species)
            return 3 * int64_t(species->cwt) / 2 * o->quan + contents_weight(o);
        break;
    case CORPSE:
        if (species) {
            // The stack is capped before eaten_stat scales it: 30 corpses of 1500 count as 32767,
            // not 45000.
            int64_t cw = std::min(int64_t(species->cwt) * o->quan, max_corpse_weight);
            return o->oeaten ? eaten_stat(int32_t(cw), o) : cw;
        }
        break;
    case GOLD_PIECE:
        // Rounds to the nearest hundred coins: 49 weigh 0, 50 weigh 1 and 150 weigh 2.
        return (int64_t(o->quan) + 50) / 100;
    case HEAVY_IRON_BALL:
        // A ball that already has a weight keeps it, so recomputing never resets it to the table
        // value.
        if (o->owt)
            return o->owt;
        break;
    case CANDELABRUM_OF_INVOCATION:
        return w + int64_t(o->spe) * objects[TALLOW_CANDLE].oc_weight;
    default:
        if (weighs_contents(o->otyp)) {
            int64_t c = contents_weight(o);
            // The quantity is not applied, so a container is weighed as a single object.
            return w + (o->otyp == BAG_OF_HOLDING ? bag_of_holding_load(o, c) : c);
        }
        break;
    }
    if (o->oclass == OCLASS_FOOD && o->oeaten)
        return eaten_stat(int32_t(std::min<int64_t>(w * o->quan, INT32_MAX)), o);
    // A type with table weight 0 counts as half a unit each, rounded up: one weighs 1, three weigh
    // 2.
    return w ? w * o->quan : (int64_t(o->quan) + 1) / 2;
}

// What a change of curse state affects besides the flags.
void curse_state_changed(obj *o, bool figurine_may_transform)
{
    // A burning light's range follows its curse state.
    if (o->lamplit)
        turnstate.vision_full_recalc = true;
    if (o->where == OBJ_INVENT && confers_luck(o)) {
        set_moreluck();
        return;
    }
    if (o->otyp == BAG_OF_HOLDING) {
        // The share of its contents a bag counts depends on the curse flags, so the stored weight
        // is stale once they change.
        o->owt = uint32_t(weight(o));
        return;
    }
    if (o->otyp != FIGURINE)
        return;
    // Only curse passes true; blessing, unblessing or uncursing a figurine cancels a pending
    // transformation.
    if (!figurine_may_transform) {
        stop_timer(o->olev ? o->olev : level, FIG_TRANSFORM, o);
        return;
    }
    // The timer starts only for a figurine carried by the hero or a monster, and only if its
    // species is set and not dead.
    bool carried = o->where == OBJ_INVENT || o->where == OBJ_MINVENT;
    if (carried && o->corpsenm != NON_PM && !dead_species(o->corpsenm, false))
        attach_fig_transform_timeout(o);
}

bool is_hero_offhand_weapon(const obj *o)
{
    return u.twoweap && o->where == OBJ_INVENT && (o->owornmask & (1 << os_swapwep));
}

// A copy of o with its tail and a fresh identity, on the front of the free chain.
obj *copy_with_tail(obj *o)
{
    int tail = o->oxlth + o->onamelth;
    obj *copy = newobj(tail, o);
    std::memcpy(obj_extra(copy), obj_extra(o), size_t(tail));
    // The copy needs its own id, and its timer, light and worn marks are cleared because those
    // belong to the original; splitobj sets up the first two again where needed.
    copy->o_id = next_ident();
    copy->timed = 0;
    copy->lamplit = 0;
    copy->owornmask = 0;
    return copy;
}

}  // namespace

// Returns null for a corpsenm outside the species table, so callers must check before using the
// result.
const permonst *species_of(const obj *otmp)
{
    return otmp->corpsenm >= 0 && otmp->corpsenm < num_species ? &mons[otmp->corpsenm] : nullptr;
}

// Decides which weapons init_weapon makes in stacks of 6 to 11. The subtype test is a range, so
// its numbering must stay contiguous.
bool is_multigen(int otyp)
{
    const objclass &t = objects[otyp];
    return t.oc_class == OCLASS_WEAPON && t.oc_subtyp >= -26 && t.oc_subtyp <= -22;
}

int32_t weight(obj *otmp)
{
    return int32_t(std::clamp<int64_t>(raw_weight(otmp), 0, INT32_MAX));
}

void bless(obj *otmp)
{
    // Coins carry no curse state; curse makes the same exception.
    if (otmp->oclass == OCLASS_COIN)
        return;
    otmp->cursed = 0;
    otmp->blessed = 1;
    curse_state_changed(otmp, false);
}

void unbless(obj *otmp)
{
    otmp->blessed = 0;
    curse_state_changed(otmp, false);
}

void curse(obj *otmp)
{
    if (otmp->oclass == OCLASS_COIN)
        return;
    // Runs before the flags change, while the weapon still sits in the off hand.
    if (is_hero_offhand_weapon(otmp))
        drop_uswapwep();
    otmp->blessed = 0;
    otmp->cursed = 1;
    curse_state_changed(otmp, true);
}

void uncurse(obj *otmp)
{
    otmp->cursed = 0;
    curse_state_changed(otmp, false);
}

void blessorcurse(obj *otmp, int chance, enum rng stream)
{
    // Leaves an earlier curse state alone and makes no draw, so how much of the stream is used
    // depends on the object. Otherwise a chance of 10 means 1 in 20 blessed and 1 in 20 cursed.
    if (otmp->blessed || otmp->cursed)
        return;
    if (rn2_on_rng(chance, stream) == 0) {
        if (rn2_on_rng(2, stream))
            bless(otmp);
        else
            curse(otmp);
    }
}

// Doubles as a multiplier: init_charged_ring uses it to give the enchantment its sign.
int bcsign(const obj *otmp) { return otmp->blessed ? 1 : otmp->cursed ? -1 : 0; }

obj *splitobj(obj *otmp, int32_t n)
{
    // Both halves must end up with at least one item, and a container cannot be split, since its
    // contents have one owner.
    if (otmp->cobj || n <= 0 || n >= otmp->quan)
        panic("splitobj");
    obj *part = copy_with_tail(otmp);
    part->quan = n;
    otmp->quan -= n;
    otmp->owt = uint32_t(weight(otmp));
    part->owt = uint32_t(weight(part));

    // Every chain is linked through nobj, so the part goes right behind its stack.
    extract_nobj(part, &turnstate.floating_objects, nullptr, OBJ_FREE);
    // The part must take over the next link before the stack points at it, or the rest of the
    // chain is lost.
    part->nobj = otmp->nobj;
    otmp->nobj = part;
    part->where = otmp->where;
    // Floor objects are also linked by location through nexthere, so that chain needs the same
    // insertion.
    if (otmp->where == OBJ_FLOOR) {
        part->nexthere = otmp->nexthere;
        otmp->nexthere = part;
    }
    if (otmp->unpaid)
        splitbill(otmp, part);
    // The tests read the original's flags, because copy_with_tail cleared those of the part.
    if (otmp->timed)
        obj_split_timers(otmp, part);
    if (otmp->lamplit)
        obj_split_light_source(otmp, part);
    if (part->where == OBJ_INVENT)
        assigninvlet(part);
    return part;
}

void bill_dummy_object(obj *otmp)
{
    if (otmp->unpaid)
        subfrombill(otmp, shop_keeper(level, *u.ushops));
    obj *dummy = copy_with_tail(otmp);
    // The copy starts with the original's links, so they are cut to keep two objects from claiming
    // the same neighbours.
    dummy->nexthere = nullptr;
    dummy->cobj = nullptr;  // the contents stay with the real object
    addtobill(dummy, false, true, true);
    // A copy that no bill took would otherwise stay on the free chain.
    if (dummy->where == OBJ_FREE)
        dealloc_obj(dummy);
    otmp->no_charge = 1;
    otmp->unpaid = 0;
}

// Relies on the order of the material constants: everything from wax to wood counts. is_metallic
// does the same from iron to mithril.
bool is_rottable(const obj *otmp)
{
    unsigned mat = objects[otmp->otyp].oc_material;
    return mat >= MAT_WAX && mat <= MAT_WOODEN;
}

bool is_metallic(const obj *otmp)
{
    const unsigned mat = objects[otmp->otyp].oc_material;
    return mat >= MAT_IRON && mat <= MAT_MITHRIL;
}

bool hard_helmet(const obj *helmet) { return helmet && is_metallic(helmet); }

bool is_flammable(const obj *otmp)
{
    int t = otmp->otyp;
    // The exemptions come first, because the material test below could otherwise count these as
    // flammable. Plastic lies outside the rottable range and is added separately.
    if (t == TALLOW_CANDLE || t == WAX_CANDLE || t == WAN_FIRE ||
        objects[t].oc_oprop == fire_resistance_property)
        return false;
    return is_rottable(otmp) || objects[t].oc_material == MAT_PLASTIC;
}
