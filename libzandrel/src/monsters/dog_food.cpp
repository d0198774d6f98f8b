// What an object is to a pet: a treat, food for when it is hungry, something to fetch,
// poison or taboo. The first rule that matches decides.

#include "dog.h"

#include "gamestate.h"
#include "mkobj.h"
#include "mondata.h"
#include "objclass.h"
#include "permonst.h"
#include "quest_text.h"
#include "zap.h"

namespace {

// Ranks an object for a pet by running through ordered rules, where the first match wins. dogfood
// handles resistant and non-food objects itself and passes food to food_class, which deals with
// forbidden corpses, ghouls and species without a diet before building a diet. food_by_type then
// looks at the object type and leaves corpses to corpse_class. Since a later rule assumes the
// earlier ones failed, moving one changes results.
struct diet {
    bool carnivore, herbivore, starving;
};

// Resistance counts whether it comes from the species or was gained by this individual.
bool resists(const monst *mon, uint8_t bit)
{
    return (mon->data->mresists & bit) || (mon->mintrinsics & bit);
}

bool is_cockatrice_kind(int pm) { return pm == PM_COCKATRICE || pm == PM_CHICKATRICE; }

bool is_rider_corpse(const obj *o)
{
    return o->otyp == CORPSE &&
           (o->corpsenm == PM_DEATH || o->corpsenm == PM_PESTILENCE || o->corpsenm == PM_FAMINE);
}

// A corpse aged from turn 1000 is fresh through turn 1049 and stale from 1050. The age is read
// through the ice-aware helper, so corpses kept on ice last longer.
bool corpse_is_fresh(const obj *o) { return peek_at_iced_corpse_age(o) + 50 > int32_t(moves); }

// Corpses of these species are what plant-eaters eat.
bool vegetable_species(int pm)
{
    // Indexes mons directly, so pm must already have passed valid_species.
    const permonst &p = mons[pm];
    switch (p.mlet) {
    case McJelly:
    case McVortex:
    case McFungus:
        return true;
    // The species singled out in these cases count as meat although the rest of their class does
    // not.
    case McEye: return pm != PM_FLOATING_EYE;
    case McElemental: return pm != PM_STALKER;
    case McGolem: return pm != PM_FLESH_GOLEM && pm != PM_LEATHER_GOLEM;
    default: return pm == PM_GHOST || pm == PM_SHADE;
    }
}

bool valid_species(int pm) { return pm >= 0 && pm < num_species; }

int corpse_class(const monst *mon, const obj *o, const diet &d)
{
    const int pm = o->corpsenm;
    if (!valid_species(pm))
        return PETFOOD_NEUTRAL;
    // Age is checked before diet, so a stale corpse is poison even to a meat-eater. Lichens and
    // lizards never go stale, and fungus pets do not mind.
    if (!corpse_is_fresh(o) && pm != PM_LICHEN && pm != PM_LIZARD && mon->data->mlet != McFungus)
        return PETFOOD_POISON;
    const uint32_t f1 = mons[pm].mflags1;
    // One unresisted danger is enough; resisting acid does not help against a corpse that is also
    // poisonous.
    if (((f1 & FlAcid) && !resists(mon, MR_ACID)) ||
        ((f1 & FlPoisonous) && !resists(mon, MR_POISON)))
        return PETFOOD_POISON;
    const bool eats_it = vegetable_species(pm) ? d.herbivore : d.carnivore;
    return eats_it ? PETFOOD_CARRION : PETFOOD_PEOPLE;
}

bool humanoid_race(const monst *mon)
{
    return mon->data->mflagsr & (FlHuman | FlElf | FlDwarf | FlGnome | FlOrc);
}

// Expects a pet that eats meat, plants or both, as food_class has already answered for the others.
// Hunger can raise many foods from PETFOOD_PEOPLE to PETFOOD_ACCEPTABLE, but not the meat treats,
// eggs or tins.
int food_by_type(const monst *mon, const obj *o, const diet &d)
{
    auto either = [](bool yes, int good, int otherwise) { return yes ? good : otherwise; };
    const int hungry_fallback = d.starving ? PETFOOD_ACCEPTABLE : PETFOOD_PEOPLE;
    switch (o->otyp) {
    case TRIPE_RATION:
    case MEATBALL:
    case MEAT_STICK:
    case HUGE_CHUNK_OF_MEAT:
    case MEAT_RING:
        return either(d.carnivore, PETFOOD_TREAT, PETFOOD_PEOPLE);
    case EGG:
        // Other eggs depend on diet alone; their age is not considered.
        if (is_cockatrice_kind(o->corpsenm) && !resists(mon, MR_STONE))
            return PETFOOD_POISON;
        return either(d.carnivore, PETFOOD_CARRION, PETFOOD_PEOPLE);
    case CORPSE: return corpse_class(mon, o, d);
    case APPLE:
    case CARROT:
        return either(d.herbivore, PETFOOD_TREAT, hungry_fallback);
    case BANANA:
        if (mon->data->mlet == McApe)
            return PETFOOD_TREAT;
        return either(d.herbivore || d.starving, PETFOOD_ACCEPTABLE, PETFOOD_PEOPLE);
    case CLOVE_OF_GARLIC:
        // Undead refuse garlic before hunger is considered, so even a starving one will not touch
        // it.
        if (mon->data->mflags2 & FlUndead)
            return PETFOOD_TABOO;
        return either(d.herbivore || d.starving, PETFOOD_ACCEPTABLE, PETFOOD_PEOPLE);
    case TIN: return either(mon->data->mflags1 & FlMetallivore, PETFOOD_ACCEPTABLE, PETFOOD_PEOPLE);
    case LEMBAS_WAFER:
    case CRAM_RATION:
    case FOOD_RATION:
    case K_RATION:
    case C_RATION:
        if (humanoid_race(mon))
            return PETFOOD_ACCEPTABLE;
        return either(d.carnivore || d.starving, PETFOOD_ACCEPTABLE, PETFOOD_PEOPLE);
    case LUMP_OF_ROYAL_JELLY:
    case CREAM_PIE:
    case CANDY_BAR:
    case FORTUNE_COOKIE:
    case PANCAKE:
        return either(d.carnivore || d.starving, PETFOOD_ACCEPTABLE, PETFOOD_PEOPLE);
    default:
        // Kelp, eucalyptus, orange, pear, wolfsbane, slime mold and any other plant food.
        return either(d.herbivore || d.starving, PETFOOD_ACCEPTABLE, PETFOOD_PEOPLE);
    }
}

int food_class(monst *mon, const obj *o)
{
    const permonst *ptr = mon->data;
    // Comes ahead of the ghoul rule, so a ghoul too refuses Rider corpses and, unless it resists
    // stoning, cockatrice ones.
    if (o->otyp == CORPSE && ((is_cockatrice_kind(o->corpsenm) && !resists(mon, MR_STONE)) ||
                              is_rider_corpse(o)))
        return PETFOOD_TABOO;
    if (ptr == &mons[PM_GHOUL]) {
        if (o->otyp != CORPSE)
            return PETFOOD_TABOO;
        // Ghouls reverse the usual rule: a corpse becomes a treat once it is no longer fresh.
        return corpse_is_fresh(o) ? PETFOOD_TABOO : PETFOOD_TREAT;
    }
    const diet d{.carnivore = (ptr->mflags1 & FlCarnivore) != 0,
                 .herbivore = (ptr->mflags1 & FlHerbivore) != 0,
                 .starving = pet_starving(mon)};
    // A pet with neither diet sees food as something to carry unless it is cursed, and starving
    // does not change that.
    if (!d.carnivore && !d.herbivore)
        return o->cursed ? PETFOOD_NEUTRAL : PETFOOD_APPORT;
    return food_by_type(mon, o, d);
}

// Relies on the metals lying together between MAT_IRON and MAT_MITHRIL in the material order.
bool is_metal(int mat) { return mat >= MAT_IRON && mat <= MAT_MITHRIL; }

}  // namespace

int dogfood(monst *mon, obj *otmp)
{
    // The quest artifact is tested first so that it skips the random draw in obj_resists; swapping
    // the two would shift the random stream. Objects caught here are never food, whatever their
    // type.
    if (is_quest_artifact(otmp) || obj_resists(otmp, 0, 95))
        return otmp->cursed ? PETFOOD_TABOO : PETFOOD_APPORT;
    if (otmp->oclass == OCLASS_FOOD)
        return food_class(mon, otmp);
    const permonst *ptr = mon->data;
    const int mat = objects[otmp->otyp].oc_material;
    if (otmp->oclass == OCLASS_LARGE_STONE)
        return PETFOOD_NEUTRAL;
    if (otmp->otyp == RIN_SLOW_DIGESTION || otmp->otyp == AMULET_OF_STRANGULATION)
        return PETFOOD_TABOO;
    if (mat == MAT_SILVER && hates_silver(ptr))
        return PETFOOD_TABOO;
    // The cube accepts every material ranked up to MAT_WOODEN, so this too depends on the material
    // order.
    if (ptr == &mons[PM_GELATINOUS_CUBE] && mat <= MAT_WOODEN)
        return PETFOOD_ACCEPTABLE;
    if ((ptr->mflags1 & FlMetallivore) && is_metal(mat)) {
        // Iron is a treat unless it is protected against erosion, which makes it merely
        // acceptable.
        if (mat == MAT_IRON)
            return otmp->oerodeproof ? PETFOOD_ACCEPTABLE : PETFOOD_TREAT;
        // A rust monster gains nothing from metals other than iron, so these fall through to the
        // rules for ordinary objects.
        if (ptr != &mons[PM_RUST_MONSTER])
            return PETFOOD_ACCEPTABLE;
    }
    // Cursed objects and the ball and chain are not worth carrying, but a metal-eater has already
    // claimed the iron ones as food above.
    if (otmp->cursed || otmp->otyp == HEAVY_IRON_BALL || otmp->otyp == IRON_CHAIN)
        return PETFOOD_NEUTRAL;
    return PETFOOD_APPORT;
}
