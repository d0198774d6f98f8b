// Making starting objects: one list into the inventory with its rejection rules, knowledge
// and equipment, class knowledge, and the magic chest's extra contents.

#include "u_init.h"

#include <algorithm>

#include "do_wear.h"
#include "dungeon.h"
#include "gamestate.h"
#include "invent.h"
#include "level_types.h"
#include "mkobj.h"
#include "o_init.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "options.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "spell.h"
#include "u_init_kits.h"
#include "worn.h"
#include "you.h"

namespace {

bool race_is(int pm) { return urace.malenum == pm; }
bool role_is(int pm) { return urole.malenum == pm; }

// Species whose tin a vegetarian may eat.
bool vegetarian_species(int pm)
{
    // The range is checked before the number is used as an index into mons.
    if (pm < 0 || pm >= num_species)
        return false;
    // Two classes pass whole and four pass with named exceptions; of the rest only the ghost and
    // the shade do.
    switch (mons[pm].mlet) {
    case McVortex:
    case McFungus:
        return true;
    case McEye:
        return pm != PM_FLOATING_EYE;
    case McElemental:
        return pm != PM_STALKER;
    case McGolem:
        return pm != PM_LEATHER_GOLEM && pm != PM_FLESH_GOLEM;
    case McPudding:
        return pm != PM_BLACK_PUDDING && pm != PM_BLOOD_PUDDING;
    default:
        return pm == PM_GHOST || pm == PM_SHADE;
    }
}

bool school_among_role_skills(int otyp)
{
    const role_kit *kit = kit_of_role(urole.malenum);
    if (!kit)
        return false;
    int school = objects[otyp].oc_subtyp;
    return std::any_of(kit->skills.begin(), kit->skills.end(), [school](const def_skill &row) {
        // A school listed in the role's rows but marked restricted does not count.
        return row.skill == school && row.skmax > P_ISRESTRICTED;
    });
}

bool in_nocreate(const nocreate_set &nocreate, int otyp)
{
    return std::find(std::begin(nocreate), std::end(nocreate), otyp) != std::end(nocreate);
}

void add_nocreate(nocreate_set &nocreate, int otyp)
{
    if (in_nocreate(nocreate, otyp))
        return;
    // Zero marks a free place, so real types must be nonzero. When no place is left, the type is
    // not recorded.
    auto free_place = std::find(std::begin(nocreate), std::end(nocreate), int16_t(0));
    if (free_place != std::end(nocreate))
        *free_place = int16_t(otyp);
}

// Kinds that no random starting object may be.
bool never_random(int otyp)
{
    switch (otyp) {
    case WAN_WISHING: case POT_HALLUCINATION: case POT_ACID: case SCR_FIRE:
    case SCR_PUNISHMENT: case SCR_BLANK_PAPER: case SPE_BLANK_PAPER: case WAN_NOTHING:
    case RIN_HUNGER: case RIN_AGGRAVATE_MONSTER:
        return true;
    default:
        return false;
    }
}

// Judges a finished object rather than a type, because the tin rule needs its spe and species. It
// changes nothing, and the caller frees what it rejects.
bool unfit_for_hero(const obj *o, const nocreate_set &nocreate)
{
    int otyp = o->otyp;
    if (never_random(otyp) || in_nocreate(nocreate, otyp))
        return true;
    if (otyp == RIN_LEVITATION && flags.viridira_enabled)
        return true;
    if (otyp == SCR_ENCHANT_WEAPON && role_is(PM_MONK))
        return true;
    // For a sylph or a monk a tin passes only if its spe is 1 or its species is on the vegetarian
    // list.
    if (otyp == TIN && (race_is(PM_SYLPH) || role_is(PM_MONK)) && o->spe != 1 &&
        !vegetarian_species(o->corpsenm))
        return true;
    if (role_is(PM_WIZARD) && (otyp == SPE_FORCE_BOLT || otyp == SPE_MAGIC_MISSILE))
        return true;
    // A random book must also not be one already carried and must belong to a school the role can
    // train.
    if (o->oclass == OCLASS_SPELLBOOK &&
        (objects[otyp].oc_oc2 > 3 || carrying(otyp) || !school_among_role_skills(otyp)))
        return true;
    return false;
}

// A random object of the class that the hero may start with, on stream.
obj *make_random_start_object(int oclass, const nocreate_set &nocreate, rng stream)
{
    // Each rejected object is freed and a new one drawn, so the number of draws taken from the
    // stream varies.
    for (;;) {
        obj *o = mkobj(level, oclass, false, stream);
        if (!unfit_for_hero(o, nocreate))
            return o;
        dealloc_obj(o);
    }
}

// A charged object without charges gets a few: 1 + successive draws of 0, at most 10.
void top_up_charges(obj *o, rng stream)
{
    if (!objects[o->otyp].oc_charged || o->spe > 0)
        return;
    // Each further charge comes with one chance in two, or one in four under challenge. Draws of
    // 0, 0, 1 give 3 charges.
    int bound = flags.challenge ? 4 : 2;
    int charges = 1;
    while (charges < 10 && !rn2_on_rng(bound, stream))
        charges++;
    o->spe = schar(charges);
}

void note_polymorph_rules(nocreate_set &nocreate, const obj *o)
{
    int otyp = o->otyp;
    if (otyp == RIN_POLYMORPH || otyp == POT_POLYMORPH || otyp == WAN_POLYMORPH)
        add_nocreate(nocreate, RIN_POLYMORPH_CONTROL);
    // Polymorph control bars three polymorph kinds and, being a ring, itself through the test
    // below. Starting from an empty set, that fills all four places.
    if (otyp == RIN_POLYMORPH_CONTROL) {
        add_nocreate(nocreate, RIN_POLYMORPH);
        add_nocreate(nocreate, SPE_POLYMORPH);
        add_nocreate(nocreate, POT_POLYMORPH);
    }
    // A random ring or spellbook is barred from being drawn a second time.
    if (o->oclass == OCLASS_RING || o->oclass == OCLASS_SPELLBOOK)
        add_nocreate(nocreate, otyp);
}

obj *make_listed_object(const trobj &entry, nocreate_set &nocreate, rng stream)
{
    int otyp = entry.trotyp;
    char oclass = entry.trclass;
    // A listed ring or book the hero already carries is not doubled; type 0 sends it down the
    // random path for the same class.
    if (otyp && (oclass == OCLASS_RING || oclass == OCLASS_SPELLBOOK) && carrying(otyp))
        otyp = 0;
    if (!otyp) {
        obj *o = make_random_start_object(oclass, nocreate, stream);
        top_up_charges(o, stream);
        // Only random objects feed the nocreate set; objects with a fixed type leave it as it was.
        note_polymorph_rules(nocreate, o);
        return o;
    }
    // Race substitution applies to listed types only, and the splint mail test below looks at the
    // type after it.
    if (!race_is(PM_HUMAN))
        otyp = race_substitute(urace.malenum, otyp);
    obj *o = mksobj(level, otyp, true, false, stream);
    if (otyp == SPLINT_MAIL && role_is(PM_SAMURAI))
        o->oerodeproof = o->rknown = 1;
    return o;
}

// The fields a starting object takes from its entry, and what the hero knows of it.
void settle_listed_object(obj *o, const trobj &entry)
{
    // Coins take their amount from the hero's money, not from the entry, and skip the knowledge
    // and enchantment steps.
    if (o->oclass == OCLASS_COIN) {
        o->quan = u.umoney0;
        return;
    }
    o->dknown = o->bknown = o->rknown = 1;
    if (objects[o->otyp].oc_uses_known)
        o->known = 1;
    // Any curse from creation is removed, but a blessing from creation stays unless the entry sets
    // its own value.
    o->cursed = 0;
    // The entry counts the objects: one made at a time is one object, whatever creation gave.
    if (o->oclass == OCLASS_WEAPON || o->oclass == OCLASS_TOOL)
        o->quan = entry.trquan;
    else
        o->quan = 1;
    // undef_spe keeps the value given at creation, including charges from top_up_charges.
    if (entry.trspe != undef_spe && o->otyp != SLIME_MOLD)
        o->spe = entry.trspe;
    if (entry.trbless != undef_bless)
        o->blessed = entry.trbless;
}

void pre_discover(int otyp)
{
    discover_object(otyp, true, false, false);
    objects[otyp].oc_pre_discovered = 1;
}

objslot armor_slot(const obj *o)
{
    switch (objects[o->otyp].oc_subtyp) {
    case arm_shield: return os_arms;
    case arm_helm: return os_armh;
    case arm_gloves: return os_armg;
    case arm_boots: return os_armf;
    case arm_cloak: return os_armc;
    case arm_shirt: return os_armu;
    default: return os_arm;
    }
}

bool quivered_kind(const obj *o)
{
    int skill = objects[o->otyp].oc_subtyp;
    // Ammunition and missiles carry their skill negated, hence the minus signs. Other weapons
    // qualify only as a stack: two daggers do, one does not.
    bool ammo = skill == -P_BOW || skill == -P_SLING || skill == -P_CROSSBOW;
    bool missile = skill == -P_DART || skill == -P_SHURIKEN || skill == -P_BOOMERANG;
    return ammo || missile || (o->oclass == OCLASS_WEAPON && o->quan > 1);
}

bool readied_kind(const obj *o)
{
    if (o->oclass == OCLASS_WEAPON || o->otyp == FLINT || o->otyp == ROCK ||
        o->otyp == TIN_OPENER)
        return true;
    return o->oclass == OCLASS_TOOL && objects[o->otyp].oc_subtyp != 0;
}

void equip_starting_object(obj *o)
{
    if (o->oclass == OCLASS_ARMOR) {
        int mat = objects[o->otyp].oc_material;
        // A sylph is dressed only in cloth or wooden armor; anything else stays in the pack.
        bool sylph_refuses = race_is(PM_SYLPH) && mat != MAT_CLOTH && mat != MAT_WOODEN;
        int32_t mask = 0;
        if (!flags.autowear_starting_armor || sylph_refuses ||
            !canwearobj(o, &mask, false, false, true))
            return;
        objslot slot = armor_slot(o);
        // The second weapon slot is emptied before a shield goes on.
        if (slot == os_arms)
            setworn(nullptr, slot_bit(os_swapwep));
        setworn(o, slot_bit(slot));
    } else if (readied_kind(o)) {
        // A stack that merged into one already readied keeps its slot: a second slot
        // would leave one stack in two places.
        if (o->owornmask)
            return;
        // Quiver, then wielded weapon, then second weapon, each only if still empty. With all
        // slots free, a stack of arrows is quivered, and the two weapons after it are wielded and
        // set aside.
        if (quivered_kind(o) && !which_armor(&youmonst, os_quiver))
            setworn(o, slot_bit(os_quiver));
        else if (!which_armor(&youmonst, os_wep))
            setworn(o, slot_bit(os_wep));
        else if (!which_armor(&youmonst, os_swapwep))
            setworn(o, slot_bit(os_swapwep));
    } else if (o->oclass == OCLASS_SPELLBOOK && o->otyp != SPE_BLANK_PAPER) {
        initialspell(o);
    }
}

}  // namespace

// Makes, settles, adds and equips the objects one by one in list order, so earlier entries get
// first claim on the equipment slots. An entry with class 0 ends the list early.
void ini_inv(std::span<const trobj> list, nocreate_set &nocreate, rng stream)
{
    for (const trobj &entry : list) {
        if (!entry.trclass)
            break;
        bool whole_stack = entry.trclass == OCLASS_WEAPON || entry.trclass == OCLASS_TOOL;
        // Weapons and tools are made once and given their quantity; other kinds are made one at a
        // time. An entry for 3 potions makes three single potions, one for 20 darts a single
        // stack.
        int count = whole_stack || entry.trclass == OCLASS_COIN ? 1 : entry.trquan;
        for (int i = 0; i < count; i++) {
            obj *o = make_listed_object(entry, nocreate, stream);
            settle_listed_object(o, entry);
            // The weight is worked out only now because settling may have changed the quantity.
            o->owt = uint32_t(weight(o));
            // Type and knowledge are read before addinv, which may merge the object into a stack
            // already carried. The pointer it returns is the one to equip.
            int otyp = o->otyp;
            bool identified = o->known && o->dknown && o->bknown && o->rknown;
            o = addinv(o);
            if (identified && obj_descr[otyp].oc_descr)
                pre_discover(otyp);
            pre_discover(POT_OIL);
            equip_starting_object(o);
        }
    }
}

// The entry is copied before its class is tested, so the closing entry is copied too and ini_inv
// can find the end of the copy. The source must have such an entry.
std::vector<trobj> copy_trobj_list(const trobj *list)
{
    std::vector<trobj> copy;
    do
        copy.push_back(*list);
    while ((list++)->trclass);
    return copy;
}

// Marks the ordinary kinds of a class as known and leaves out the magical ones.
void knows_class(char oclass)
{
    for (int otyp = 1; otyp < num_object_types; otyp++)
        if (objects[otyp].oc_class == oclass && !objects[otyp].oc_magic)
            pre_discover(otyp);
}

namespace {

// A tool type by the generation odds, never one of the big containers.
int random_chest_tool()
{
    for (;;) {
        int draw = 1 + rn2_on_rng(1000, rng_main);
        int otyp = bases[OCLASS_TOOL];
        // Takes each tool's odds off the draw until nothing is left. With odds of 35 and 40 at the
        // front, a draw of 50 drops to 15, then below zero, and picks the second tool.
        while (otyp < num_object_types - 1 && objects[otyp].oc_class == OCLASS_TOOL &&
               (draw -= objects[otyp].oc_prob) > 0)
            otyp++;
        // The class is tested again because the walk can run past the last tool; that draw, like
        // one of the three containers, is thrown away and repeated.
        if (objects[otyp].oc_class == OCLASS_TOOL && otyp != LARGE_BOX && otyp != CHEST &&
            otyp != ICE_BOX)
            return otyp;
    }
}

}  // namespace

// A type makes that object, a class alone makes a random one of the class, and with both 0 the
// class is drawn anew for each object.
void augment_magic_chest_contents(int otyp, int oclass, int count)
{
    // A count of 0 or less still makes one object.
    for (int i = 0; i < std::max(count, 1); i++) {
        int cls = otyp || oclass ? oclass : magic_chest_class(rn2_on_rng(100, rng_main));
        int type = !otyp && cls == OCLASS_TOOL ? random_chest_tool() : otyp;
        obj *o = type ? mksobj(level, type, true, false, rng_main)
                      : mkobj(level, cls, false, rng_main);
        // The chest chain is a plain list until the chest's own rules land.
        obj_extract_self(o);
        // The object is moved from the floating chain to the chest's chain, so it must already
        // have been taken off any other.
        extract_nobj(o, &turnstate.floating_objects, &u.magicchestobjs, OBJ_MAGIC_CHEST);
    }
}
