// Choosing what to eat: which objects the hero's form can eat, the floor-or-inventory choice
// that eating, sacrificing and tinning share, the warnings before a meal, and the words for
// food. The meal itself is in eat.cpp.

#include "eat.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "ascii.h"
#include "attrib.h"
#include "cmd.h"
#include "eat_internal.h"
#include "engrave.h"
#include "gamestate.h"
#include "getobj.h"
#include "hunger.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_names.h"
#include "mondata.h"
#include "o_init.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "pickup.h"
#include "prompts.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "terrain.h"
#include "terrain_query.h"
#include "trap.h"
#include "you.h"
#include "zandrel_types.h"

namespace {

// The word for rotten or eaten non-food, by material.
// clang-format off
constexpr std::array<const char *, MAT_COUNT> foodwords = {
    "meal", "liquid", "wax", "food", "meat", "paper", "cloth", "leather", "wood", "bone",
    "scale", "metal", "metal", "metal", "silver", "gold", "platinum", "mithril", "plastic",
    "glass", "rich food", "stone",
};
// clang-format on
static_assert(std::size(foodwords) == 22);

// Relies on the order of the material constants: all up to and including MAT_WOODEN count as
// organic, so a material inserted below that point would become food for a gelatinous cube.
bool is_organic(const obj *otmp) { return objects[otmp->otyp].oc_material <= MAT_WOODEN; }

bool form_is(int pm) { return u.umonnum == pm; }

bool can_sacrifice_filter(const obj *otmp) { return can_sacrifice(otmp); }
bool tinnable_filter(const obj *otmp) { return tinnable(otmp); }

// The filter chosen here serves both the floor list and the check of an inventory choice in
// floorfood, so the two agree. A verb not listed accepts only the food class.
object_filter filter_for(const char *verb)
{
    if (!std::strcmp(verb, "sacrifice"))
        return can_sacrifice_filter;
    if (!std::strcmp(verb, "tin"))
        return tinnable_filter;
    if (!std::strcmp(verb, "eat"))
        return is_edible_now;
    return other_floorfood;
}

// False for a hero who walks on water, clings, or flies and needs to breathe. A flier that does
// not breathe counts as being below, and can therefore reach what lies there.
bool under_the_surface()
{
    const bool breathless = (youmonst.data->mflags1 & FlBreathless) != 0;
    return !(eat_hero_has(WWALKING) || (youmonst.data->mflags1 & FlCling) ||
             (eat_hero_has(FLYING) && !breathless));
}

// Decides whether objects on the hero's square can be offered at all. Riding rules out eating from
// the floor, but not sacrificing or tinning.
bool floor_within_reach(bool eating)
{
    if (!can_reach_floor() || (eating && u.usteed))
        return false;
    // Over water or lava the objects lie at the bottom, out of reach for a hero who stays above.
    if ((is_pool(level, u.ux, u.uy) || is_lava(level, u.ux, u.uy)) && !under_the_surface())
        return false;
    const trap *t = t_at(level, u.ux, u.uy);
    // A known pit puts its contents out of reach until the hero is down in it or can pass through
    // walls. A pit the hero has not seen does not count here.
    const bool in_pit = u.utrap && u.utraptype == UTT_PIT;
    if (t && t->tseen && (t->ttyp == PIT || t->ttyp == SPIKED_PIT) && !in_pit &&
        !eat_hero_has(PASSES_WALLS))
        return false;
    return true;
}

// Only when eating, only for a form that eats metal, and only for a trap the hero has seen.
trap *edible_bear_trap(bool eating)
{
    if (!eating || !(youmonst.data->mflags1 & FlMetallivore))
        return nullptr;
    trap *t = t_at(level, u.ux, u.uy);
    return t && t->tseen && t->ttyp == BEAR_TRAP ? t : nullptr;
}

bool floor_has(object_filter filter)
{
    for (const obj *o = level->objects[u.ux][u.uy]; o; o = o->nexthere)
        if (filter(o))
            return true;
    return false;
}

// The bear trap question; the new object, zeroobj to go on to the floor objects, or null.
obj *offer_bear_trap(trap *t)
{
    // Three outcomes: 'q' gives null and cancels the whole choice, any answer but 'y' gives
    // zeroobj so that floorfood goes on to the floor objects, and 'y' turns the trap into an
    // object.
    const bool holding = u.utrap && u.utraptype == UTT_BEAR_TRAP;
    const char c = yn_function(msgprintf("There is a bear trap here (%s); eat it?",
                                         holding ? "holding you" : "armed"),
                               "ynq", 'n');
    if (c == 'q')
        return nullptr;
    if (c != 'y')
        return &zeroobj;
    // The trap is removed, and the hero released from it, before the object is made, so that it
    // does not exist in both forms.
    deltrap_freeing_hero(level, t);
    return mksobj(level, BEARTRAP, true, false, rng_main);
}

obj *pick_from_floor(const char *verb, object_filter filter)
{
    // The verb gets a capital, so "eat" asks "Eat what?".
    const char *prompt = msgprintf("%c%s what?", ascii_toupper(verb[0]), verb + 1);
    std::vector<object_pick> picks;
    // A result of zero or less covers both a cancelled and an empty choice; the test for an empty
    // list protects the front() below.
    if (query_objlist(prompt, level->objects[u.ux][u.uy], QO_SQUARE, &picks, PICK_ONE, filter) <= 0 ||
        picks.empty())
        return nullptr;
    return picks.front().otmp;
}

// ---- Warnings

struct warning_words {
    // Pieces of the warning sentences, built once for each meal and shared by all the questions:
    // the item with its verb, the pronoun that refers to it, and the closing question.
    const char *smells, *pronoun, *question;
};

warning_words words_for(obj *otmp)
{
    // Coins are eaten as a whole pile, other stacks one at a time. Three eggs give "they" and "Eat
    // one anyway?", fifty coins give "they" and "Eat it anyway?".
    const bool one = otmp->quan == 1 || otmp->oclass == OCLASS_COIN;
    return {Tobjnam(otmp, "smell"), otmp->quan == 1 ? "it" : "they",
            msgprintf("Eat %s anyway?", one ? "it" : "one")};
}

// Asks one warning; true when the player declined.
bool declined(const char *question)
{
    return yn_function(question, ynchars, 'n') == 'n';
}

// 0 nothing asked, 1 declined, 2 asked and accepted.
int ask(const char *question) { return declined(question) ? 1 : 2; }

// Acid blobs are left out of the staleness warnings, although nonrotting_corpse does not list
// them.
bool rotting_corpse(const obj *otmp)
{
    return otmp->otyp == CORPSE && !nonrotting_corpse(otmp->corpsenm) &&
           otmp->corpsenm != PM_ACID_BLOB;
}

// Hunger for slime is harmless to a hero who cannot change form, is already a green slime, or has
// one of the fiery forms listed.
bool green_slime_would_slime()
{
    return !eat_hero_has(UNCHANGING) && !form_is(PM_FIRE_VORTEX) && !form_is(PM_FLAMING_SPHERE) &&
           !form_is(PM_FIRE_ELEMENTAL) && !form_is(PM_SALAMANDER) && !form_is(PM_GREEN_SLIME);
}

// The staleness and mood questions; 1 when declined.
int first_questions(obj *otmp, const warning_words &w, bool species_block)
{
    // With u.uedibility set, the corpse's blessing counts and the limit is higher. A blessed
    // corpse aged 60 turns scores 6 without it, above 3, and is questioned; with it the score is 6
    // - 2 = 4, not above 5, and nothing is asked. Heroes resistant to sickness are left to the
    // last test of later_questions.
    if (species_block && rotting_corpse(otmp)) {
        const bool keen = u.uedibility;
        const int64_t rotted = corpse_rotted(otmp, 10, keen);
        if (rotted > (keen ? 5 : 3) && !eat_hero_has(SICK_RES)) {
            const char *q = keen ? msgprintf("%s like %s could be tainted! %s", w.smells, w.pronoun,
                                             w.question)
                                 : msgprintf("%s too old for you to be certain %s %s safe. %s",
                                             w.smells, w.pronoun,
                                             otmp->quan == 1 ? "is" : "are", w.question);
            if (declined(q))
                return 1;
        }
    }
    // Asked even when the staleness warning has just been accepted, so one meal can bring up both
    // questions.
    if (u.uhs == hunger_bloated &&
        declined(msgprintf("You are not really in the mood to eat. %s", w.question)))
        return 1;
    return 0;
}

// The later questions of a species item (corpse, or egg and tin with a keen nose).
int species_question(obj *otmp, const warning_words &w)
{
    // Callers must pass an item with a real species, which species_block in edibility_prompts
    // stands for.
    const int pm = otmp->corpsenm;
    if ((stoning_corpse(pm) && would_stone_hero(pm)) ||
        (pm == PM_GREEN_SLIME && green_slime_would_slime()))
        return ask(msgprintf("%s like %s could be something very dangerous! %s", w.smells,
                             w.pronoun, w.question));
    // Without u.uedibility this warning is not given. A cursed corpse aged 25 scores 2 + 2 = 4 and
    // just reaches the limit.
    if (u.uedibility && (otmp->oeroded || (otmp->otyp == CORPSE && corpse_rotted(otmp, 10, true) >= 4)))
        return ask(msgprintf("%s like %s could be rotten! %s", w.smells, w.pronoun, w.question));
    return 0;
}

// The first danger that applies is asked about and ends the function, so a corpse both poisonous
// and acidic brings up only the poison question.
int corpse_question(obj *otmp, const warning_words &w)
{
    const permonst *ptr = &mons[otmp->corpsenm];
    // Zero in uconduct means that the conduct has not been broken; once it has, monks and sylphs
    // are no longer warned.
    const bool vegetarian_kept = !u.uconduct[conduct_vegetarian];
    if ((ptr->mflags1 & FlPoisonous) && !eat_hero_has(POISON_RES))
        return ask(msgprintf("%s like %s might be poisonous! %s", w.smells, w.pronoun, w.question));
    const bool monk = urole.malenum == PM_MONK, sylph = urace.malenum == PM_SYLPH;
    if (!vegetarian(ptr) && vegetarian_kept && (monk || sylph))
        return ask(msgprintf("%s unsuitable for a vegetarian %s. %s", w.smells,
                             monk ? "monk" : "sylph", w.question));
    // Health is that of the present body: the polymorphed form's points when there is one, else
    // the hero's own. At 20 or more there is no warning.
    if ((ptr->mflags1 & FlAcid) && !eat_hero_has(ACID_RES) &&
        (hero_is_polymorphed() ? u.mh : u.uhp) < 20)
        return ask(msgprintf("%s rather acidic, and you're low on health. %s", w.smells,
                             w.question));
    return 0;
}

// Warns of a conduct that the meal would break, but only from turn 1801 on and only while it is
// still unbroken.
int conduct_question(obj *otmp, const warning_words &w)
{
    if (moves <= 1800)
        return 0;
    const int mat = objects[otmp->otyp].oc_material;
    const bool corpse = otmp->otyp == CORPSE;
    // Corpses are judged by species, everything else by material. Bone, dragonhide and leather
    // count as meat; wax offends only the vegan conduct.
    const bool hide = mat == MAT_BONE || mat == MAT_DRAGONHIDE || mat == MAT_LEATHER;
    if (!u.uconduct[conduct_vegetarian] &&
        (hide || (corpse && !vegetarian(&mons[otmp->corpsenm]))))
        return ask(msgprintf("%s of meat. %s", w.smells, w.question));
    if (!u.uconduct[conduct_vegan] &&
        (hide || mat == MAT_WAX || (corpse && !vegan(&mons[otmp->corpsenm]))))
        return ask(msgprintf("%s like an animal byproduct. %s", w.smells, w.question));
    return 0;
}

// Runs the remaining checks in order until one of them asks. Both 1 and 2 are nonzero, so an
// accepted warning ends the chain just as a refusal does, and at most one question comes from
// here.
int later_questions(obj *otmp, const warning_words &w, bool species_block)
{
    int r = 0;
    if (species_block)
        r = species_question(otmp, w);
    else if (u.uedibility && otmp->oeroded)
        r = ask(msgprintf("%s like %s could be rotten! %s", w.smells, w.pronoun, w.question));
    if (!r && otmp->otyp == CORPSE)
        r = corpse_question(otmp, w);
    if (!r && form_is(PM_RUST_MONSTER) && u.uedibility && is_metallic(otmp) && otmp->oerodeproof)
        r = ask(msgprintf("%s disgusting to you right now. %s", w.smells, w.question));
    if (!r)
        r = conduct_question(otmp, w);
    // Gives a hero resistant to sickness the taint warning that first_questions skipped. A score
    // of at least 6 is the same limit as its "above 5".
    if (!r && u.uedibility && eat_hero_has(SICK_RES) && rotting_corpse(otmp) &&
        corpse_rotted(otmp, 10, true) >= 6)
        r = ask(msgprintf("%s like %s could be tainted! %s", w.smells, w.pronoun, w.question));
    return r;
}

}  // namespace

// ---- Species as food

bool vegan(const permonst *ptr)
{
    // The species number is the distance from the start of mons, so ptr must point into that
    // array; a copy of an entry would give a meaningless number.
    const int pm = int(ptr - mons);
    switch (ptr->mlet) {
    case McJelly:
    case McFungus:
    case McVortex:
        return true;
    case McEye:
        return pm != PM_FLOATING_EYE;
    case McElemental:
        return pm != PM_STALKER;
    case McGolem:
        return pm != PM_FLESH_GOLEM && pm != PM_LEATHER_GOLEM;
    default:
        return pm == PM_GHOST || pm == PM_SHADE;
    }
}

bool vegetarian(const permonst *ptr)
{
    // The same pointer arithmetic as in vegan. All that is vegan is also vegetarian, so a species
    // that fails here fails both tests, and break_species_conducts breaks both conducts for it.
    const int pm = int(ptr - mons);
    return vegan(ptr) ||
           (ptr->mlet == McPudding && pm != PM_BLACK_PUDDING && pm != PM_BLOOD_PUDDING);
}

bool nonrotting_corpse(int pm)
{
    return pm == PM_LIZARD || pm == PM_LICHEN || pm == PM_DEATH || pm == PM_PESTILENCE ||
           pm == PM_FAMINE;
}

bool stoning_corpse(int pm)
{
    return pm == PM_CHICKATRICE || pm == PM_COCKATRICE || pm == PM_MEDUSA;
}

bool form_carnivorous() { return (youmonst.data->mflags1 & FlCarnivore) != 0; }
bool form_herbivorous() { return (youmonst.data->mflags1 & FlHerbivore) != 0; }

// False for a species that does not petrify, for a resistant hero, and for a form that
// poly_when_stoned accepts.
bool would_stone_hero(int pm)
{
    return stoning_corpse(pm) && !eat_hero_has(STONE_RES) && !poly_when_stoned(youmonst.data);
}

// Counts whole periods of divisor turns, which must not be zero. At age 35 and divisor 10 the
// result is 3; with by_blessing it is 5 for a cursed corpse and 1 for a blessed one.
int64_t corpse_rotted(const obj *corpse, int64_t divisor, bool by_blessing)
{
    // Signed arithmetic: a fresh blessed corpse must come out below 0, not wrap to a huge
    // staleness.
    const int64_t age = std::max<int64_t>(0, int64_t(moves) - peek_at_iced_corpse_age(corpse));
    int64_t rotted = age / divisor;
    if (by_blessing)
        rotted += corpse->cursed ? 2 : corpse->blessed ? -2 : 0;
    return rotted;
}

// ---- Edibility

bool is_edible(const obj *otmp, bool now)
{
    // Comes before the rules on form, so that no form can eat a unique object.
    if (objects[otmp->otyp].oc_unique)
        return false;
    // A rust monster gets iron only, other metal eaters any metal and coins. An object that fails
    // here is not refused yet: it goes on to the later rules, so these forms can still eat
    // ordinary food.
    if (youmonst.data->mflags1 & FlMetallivore) {
        const bool rust_monster = form_is(PM_RUST_MONSTER);
        if (rust_monster ? objects[otmp->otyp].oc_material == MAT_IRON
                         : is_metallic(otmp) || otmp->oclass == OCLASS_COIN)
            return true;
    }
    // A container with something in it is refused by this rule, so its contents are not swallowed
    // along with it.
    if (form_is(PM_GELATINOUS_CUBE) && is_organic(otmp) && !otmp->cobj)
        return true;
    // With now false the question is whether some form could eat the object, whatever the hero's
    // present one.
    if (!now && (is_metallic(otmp) || is_organic(otmp) || otmp->oclass == OCLASS_COIN))
        return true;
    return otmp->oclass == OCLASS_FOOD;
}

bool is_edible_now(const obj *otmp) { return is_edible(otmp, true); }

bool other_floorfood(const obj *otmp) { return otmp->oclass == OCLASS_FOOD; }

bool can_sacrifice(const obj *otmp)
{
    return otmp->otyp == CORPSE || otmp->otyp == AMULET_OF_ZADUZI ||
           otmp->otyp == FAKE_AMULET_OF_ZADUZI;
}

bool tinnable(const obj *corpse)
{
    return corpse->otyp == CORPSE && !corpse->oeaten && mons[corpse->corpsenm].cnutrit != 0;
}

// ---- Choosing

obj *floorfood(const char *verb, const zd_cmd_arg *arg)
{
    if (!verb || !*verb) {
        impossible("floorfood: no verb given");
        return nullptr;
    }
    // Only "eat" brings in the bear trap, the wider list of classes and the stricter rules on
    // reach.
    const bool eating = !std::strcmp(verb, "eat");
    const object_filter filter = filter_for(verb);
    trap *beartrap = floor_within_reach(eating) ? edible_bear_trap(eating) : nullptr;
    const bool offer_floor = floor_within_reach(eating) && (floor_has(filter) || beartrap);

    // The array has room for the two floor entries, the classes and a closing zero; the empty
    // initializer supplies that zero, so nothing has to be added after the last entry.
    char let[OCLASS_COUNT + 3] = {};
    int n = 0;
    if (offer_floor) {
        let[n++] = GETOBJ_NONE;
        let[n++] = GETOBJ_FLOOR;
    }
    // Nearly all classes are offered when eating, because what is edible depends on the hero's
    // form; the filter judges the object once it is chosen.
    if (eating)
        for (int oclass = OCLASS_WEAPON; oclass < OCLASS_COUNT; oclass++)
            if (oclass != OCLASS_VENOM)
                let[n++] = char(oclass);
    if (!eating)
        let[n++] = OCLASS_FOOD;

    obj *otmp = arg ? getargobj(arg, let, verb) : getobj(let, verb, false);
    // zeroobj stands for the choice of the floor, not for a real object, and must not be passed on
    // to the caller.
    if (otmp == &zeroobj) {
        if (beartrap) {
            obj *trapobj = offer_bear_trap(beartrap);
            // Anything but zeroobj ends the choice here: the new trap object, or null when the
            // player quit.
            if (trapobj != &zeroobj)
                return trapobj;
        }
        return pick_from_floor(verb, filter);
    }
    // Floor objects were filtered when they were listed; an inventory object is checked only here.
    if (otmp && !filter(otmp)) {
        pline(msgc_mispaste, "You can't %s that!", verb);
        return nullptr;
    }
    return otmp;
}

int edibility_prompts(obj *otmp)
{
    // An egg or tin may carry no species. Checking the range first keeps such a value, for example
    // -1, from being used as an index into mons; the item is then treated as plain food.
    const bool species_item = otmp->corpsenm >= 0 && otmp->corpsenm < num_species;
    const bool species_block =
        otmp->otyp == CORPSE || (u.uedibility && species_item && (otmp->otyp == EGG || otmp->otyp == TIN));
    const warning_words w = words_for(otmp);
    // A refusal ends the prompts at once, while acceptance leads on to the later questions.
    if (first_questions(otmp, w, species_block))
        return 1;
    return later_questions(otmp, w, species_block);
}

// ---- Words

const char *food_xname(const obj *food, bool the_pfx)
{
    // A unique species is named by its owner's name in the possessive. "the" is added on request,
    // but not before a proper name.
    if (food->otyp == CORPSE && (mons[food->corpsenm].geno & G_UNIQ)) {
        const permonst &pm = mons[food->corpsenm];
        const bool proper = (pm.mflags2 & FlProperName) != 0;
        return msgprintf("%s%s corpse", the_pfx && !proper ? "the " : "", s_suffix(pm.mname));
    }
    const char *name = singular(food, xname);
    return the_pfx ? the(name) : name;
}

const char *foodword(obj *otmp)
{
    if (otmp->oclass == OCLASS_FOOD)
        return "food";
    // Calling glass by its word would give away a false gem, so a gem the hero has seen is
    // identified as well. The function is thus more than a lookup and can change what the hero
    // knows.
    if (otmp->oclass == OCLASS_GEM && objects[otmp->otyp].oc_material == MAT_GLASS &&
        otmp->dknown)
        discover_object(otmp->otyp, true, true, false);
    // The word is found by material number, so foodwords must keep the order of the material
    // constants. The assertion on the table checks its size, not its order.
    return foodwords[objects[otmp->otyp].oc_material];
}
