// The full description of an object (doname and its price form), built as a prefix of count,
// curse state, erosion and proofing before the short name and the suffixes of slots, charges
// and prices after it.

#include "objnam.h"

#include <cstring>
#include <string>

#include "artifact.h"
#include "body_part.h"
#include "gamestate.h"
#include "invent.h"
#include "level_types.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_death.h"
#include "mon_names.h"
#include "monst_types.h"
#include "o_init.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam_internal.h"
#include "permonst.h"
#include "polyself.h"
#include "prop.h"
#include "role.h"
#include "shk.h"
#include "terrain.h"
#include "timer.h"
#include "weapon.h"
#include "you.h"

namespace {

// Builds the long description around the result of xname. doname_base keeps two strings, a prefix
// and a name, which its helpers extend in turn, so the order of the calls is the order of the
// words; "a" or "an" is settled last, when the next word is known. Price identification runs
// before the view is taken, so that the new knowledge shows at once. killer_xname instead changes
// the object's and the type's knowledge under guards and calls the short namer. Other functions
// join names to verbs or owners, and the last ones set or test the knowledge bits that the names
// depend on.
constexpr int32_t worn_armor_mask = 0x7f;  // slots os_arm .. os_armu
constexpr int max_two_hand_plural_size = MzLarge;
constexpr int cheap_price_limit = 2;  // types this cheap never share a price signature

bool in_slot(const obj *o, objslot slot) { return o->owornmask & (1 << slot); }

// One artifact name is grammatically plural. It gets no "a" in doname_base and takes the plural
// verb in otense and Tobjnam, although its quantity is 1.
bool is_plural_artifact(const obj *o)
{
    auto *named = const_cast<obj *>(o);
    const char *name = o->oartifact ? obj_name(named) : nullptr;
    return name && std::strstr(name, "Eyes of the Overworld");
}

bool is_iron(const obj *o) { return objects[o->otyp].oc_material == MAT_IRON; }

bool is_copper(const obj *o) { return objects[o->otyp].oc_material == MAT_COPPER; }

bool is_damageable(const obj *o)
{
    return is_iron(o) || is_copper(o) || is_flammable(o) || is_rottable(o);
}

// A type is told by its price when no other type of its class costs and weighs the same.
bool price_tells_type(int otyp)
{
    const objclass &t = objects[otyp];
    // Types of one class are numbered in a single run that starts at bases[class], so the loop
    // ends at the first type of another class.
    for (int i = bases[t.oc_class]; i < num_object_types && objects[i].oc_class == t.oc_class;
         i++) {
        const objclass &other = objects[i];
        if (i != otyp && other.oc_cost > cheap_price_limit && other.oc_cost == t.oc_cost &&
            other.oc_weight == t.oc_weight)
            return false;
    }
    return true;
}

// Price identification is knowledge gained by looking: it is left out of commands that take
// no time, which must leave the game unchanged.
void price_identify(const obj *o)
{
    if (program_state.in_zero_time_command || objects[o->otyp].oc_name_known)
        return;
    // These classes are not identified by price at all, whatever their cost.
    if (o->oclass == OCLASS_WEAPON || o->oclass == OCLASS_ARMOR || o->oclass == OCLASS_GEM)
        return;
    // The hero must have a price to judge by: either the object is already unpaid or the shop asks
    // more than zero for it.
    if (!o->unpaid && shop_item_cost(o) <= 0)
        return;
    // The last test depends on the object's id, not on a random roll, so looking again at the same
    // scroll gives the same answer: id 7 leaves 3 and tells, id 8 leaves 0 and does not.
    bool tells = o->otyp == WAX_CANDLE || price_tells_type(o->otyp) ||
                 (o->otyp == SCR_ENCHANT_WEAPON && o->o_id % 4 != 0);
    if (tells)
        discover_object(o->otyp, true, true, false);
}

const char *curse_word(const name_view &v)
{
    const obj *o = v.o;
    if ((!v.bknown && !v.dump) || o->oclass == OCLASS_COIN)
        return "";
    // Identified water already says "holy" or "unholy" in its name, so a second word would repeat
    // it.
    if (v.typ == POT_WATER && v.nn && (o->blessed || o->cursed))
        return "";
    const char *word = o->cursed ? "cursed" : o->blessed ? "blessed" : "uncursed";
    // Cases in which "uncursed" may be left out when show_uncursed is off. A priest always knows
    // the curse state, so for a priest a missing word already means uncursed. "cursed" and
    // "blessed" are never dropped here.
    bool implied = (v.known && v.t->oc_charged && o->oclass != OCLASS_ARMOR &&
                    o->oclass != OCLASS_RING) ||
                   v.typ == AMULET_OF_ZADUZI || v.typ == FAKE_AMULET_OF_ZADUZI ||
                   hero_is_priest();
    if (!o->cursed && !o->blessed && !flags.show_uncursed && implied)
        return "";
    // A state the hero does not know gets this far only in a dump, where it is bracketed.
    return v.bknown ? msgcat(word, " ") : msgprintf("[%s] ", word);
}

const char *erosion_words(const obj *o)
{
    if ((!is_damageable(o) && !o->oerodeproof) || o->otyp == CRYSKNIFE)
        return "";
    // Indexed by the erosion level, which must be 0 to 3. Level 1 adds no degree word: an iron
    // object at level 1 is "rusty", at 2 "very rusty", at 3 "thoroughly rusty".
    static constexpr const char *degree[] = {"", "", "very ", "thoroughly "};
    std::string words;
    if (o->oeroded)
        words += std::string(degree[o->oeroded]) + (is_iron(o) ? "rusty " : "burnt ");
    if (o->oeroded2)
        words += std::string(degree[o->oeroded2]) +
                 (is_iron(o) || is_copper(o) ? "corroded " : "rotted ");
    return msg_from_string(words.c_str());
}

const char *proofing_word(const name_view &v)
{
    const obj *o = v.o;
    if (!o->oerodeproof || (!o->rknown && !v.dump))
        return "";
    // The first match wins, so the order matters: class and type come before material, and
    // "durable" is left for what no earlier test takes.
    const char *word = o->oclass == OCLASS_POTION               ? "indilutable"
                       : o->otyp == CRYSKNIFE                    ? "fixed"
                       : is_iron(o)                              ? "rustproof"
                       : v.t->oc_material == MAT_METAL           ? "stainless"
                       : is_copper(o)                            ? "corrodeproof"
                       : is_flammable(o)                         ? "fireproof"
                                                                 : "durable";
    return o->rknown ? msgcat(word, " ") : msgprintf("[%s] ", word);
}

const char *enchantment(const name_view &v)
{
    if (v.known)
        return msgprintf("%+d ", v.o->spe);
    return v.dump ? msgprintf("[%+d] ", v.o->spe) : "";
}

// The (recharges:charges) notation, bracketed in the dump while the hero does not know it.
const char *charges(const name_view &v, int32_t amount)
{
    if (!v.known && !v.dump)
        return "";
    bool open = v.known;
    return msgprintf(" %s%d:%d%s", open ? "(" : "[", int(v.o->recharged), int(amount),
                     open ? ")" : "]");
}

bool is_candle(int otyp) { return otyp == TALLOW_CANDLE || otyp == WAX_CANDLE; }

// While a light burns, age holds only the fuel not yet handed to its timer. With age 100 and a
// timer ending at turn 1050, turn 1000 gives 100 + 50 = 150. A timer that has already run out adds
// nothing.
int32_t fuel_left(const obj *o)
{
    int32_t fuel = o->age;
    if (o->lamplit)
        if (int32_t ends = report_timer(o->olev, BURN_OBJECT, o); ends > int32_t(moves))
            fuel += ends - int32_t(moves);
    return fuel;
}

void tool_parts(const name_view &v, std::string &prefix, std::string &name)
{
    const obj *o = v.o;
    if (in_slot(o, os_tool) || in_slot(o, os_saddle))
        name += " (being worn)";
    if (v.typ == LEASH && o->leashmon)
        name += " (in use)";
    // The candle count is spe, with "no" for zero. One unlit candle reads " (1 candle attached)",
    // seven burning ones " (7 candles, lit)".
    if (v.typ == CANDELABRUM_OF_INVOCATION)
        name += msgprintf(" (%s candle%s%s)", o->spe ? msgprintf("%d", o->spe) : "no",
                          o->spe == 1 ? "" : "s", o->lamplit ? ", lit" : " attached");
    // A full candle holds 20 turns of fuel for each unit of its type's cost: with a cost of 10, an
    // age below 200 counts as partly used.
    if (is_candle(v.typ) && o->age < 20 * v.t->oc_cost)
        prefix += "partly used ";
    bool lamp = is_candle(v.typ) || v.typ == BRASS_LANTERN || v.typ == OIL_LAMP;
    if (o->lamplit && (lamp || v.typ == MAGIC_LAMP))
        name += " (lit)";
    // Light sources show their remaining fuel in the place of charges, with the turns of a running
    // timer included; other charged tools show spe.
    if ((lamp || v.typ == CANDELABRUM_OF_INVOCATION) && !(o->lamplit && o->oartifact))
        name += charges(v, fuel_left(o));
    else if (v.t->oc_charged)
        name += charges(v, o->spe);
}

void food_parts(const name_view &v, std::string &prefix, std::string &name)
{
    const obj *o = v.o;
    if (o->oeaten)
        prefix += "partly eaten ";
    const permonst *pm = species_of(o);
    if (v.typ == CORPSE && pm) {
        // The prefix is assigned, not extended, so the article, curse word and the like gathered
        // so far give way to the possessive name. "partly eaten" is therefore added again, after
        // the name.
        if (pm->geno & G_UNIQ)
            prefix = std::string(pm->mflags2 & FlProperName ? "" : "the ") + s_suffix(pm->mname) +
                     " " + (o->oeaten ? "partly eaten " : "");
        else
            prefix += std::string(pm->mname) + " ";
    } else if (v.typ == EGG && pm) {
        // Either this one egg is known or the hero recognises eggs of the species; if neither
        // holds, only a dump names the species, in brackets.
        bool recognised = mvitals[o->corpsenm].mvflags & MV_KNOWS_EGG;
        if (v.known || recognised)
            prefix += std::string(pm->mname) + " ";
        else if (v.dump)
            prefix += std::string("[") + pm->mname + "] ";
        if (o->spe)
            name += " (laid by you)";
    }
}

// Size of the hero's present body: the polymorphed form while one is active, otherwise the race's
// own species, female if there is one. An index outside the species table falls back to medium.
int hero_size()
{
    if (u.mtimedone && u.umonnum >= 0 && u.umonnum < num_species)
        return mons[u.umonnum].msize;
    int natural = u.ufemale && urace.femalenum != NON_PM ? urace.femalenum : urace.malenum;
    return natural >= 0 && natural < num_species ? int(mons[natural].msize) : int(MzMedium);
}

void class_parts(const name_view &v, bool poisoned, std::string &prefix, std::string &name)
{
    const obj *o = v.o;
    if (o->oclass == OCLASS_ARMOR && (o->owornmask & worn_armor_mask))
        name += uskin() == o ? " (embedded in your skin)" : " (being worn)";
    // Returns early, so weapons, armor and weapon-tools skip the class switch below. The
    // enchantment comes last in the prefix, directly before the name: "poisoned +1 " and then
    // "dart".
    if (o->oclass == OCLASS_WEAPON || o->oclass == OCLASS_ARMOR || is_weptool(o)) {
        if (poisoned)
            prefix += "poisoned ";
        prefix += enchantment(v);
        return;
    }
    // A meat ring can be worn on a finger as well, but is not in the ring class, so it gets the
    // hand text and no enchantment; it then goes on to the switch by its own class.
    if (o->oclass == OCLASS_RING || v.typ == MEAT_RING) {
        if (in_slot(o, os_ringr) || in_slot(o, os_ringl))
            name += msgprintf(" (on %s %s)", in_slot(o, os_ringr) ? "right" : "left",
                              body_part(PART_HAND));
        if (o->oclass == OCLASS_RING && v.t->oc_charged)
            prefix += enchantment(v);
    }
    switch (o->oclass) {
    case OCLASS_AMULET:
        if (in_slot(o, os_amul))
            name += " (being worn)";
        break;
    case OCLASS_TOOL:
        tool_parts(v, prefix, name);
        break;
    case OCLASS_WAND:
        name += charges(v, o->spe);
        break;
    case OCLASS_FOOD:
        food_parts(v, prefix, name);
        break;
    case OCLASS_POTION:
        if (v.typ == POT_OIL && o->lamplit)
            name += " (lit)";
        break;
    case OCLASS_SPELLBOOK:
        if (v.dump && o->spestudied > 3)
            prefix += "[faint] ";
        break;
    case OCLASS_BALL:
        if (o == u.utracked[tos_ball])
            name += " (chained to you)";
        break;
    default:
        break;
    }
}

void weapon_slot_parts(const obj *o, std::string &name)
{
    const char *hand = body_part(PART_HAND);
    if (in_slot(o, os_wep)) {
        if (o->quan != 1) {
            name += " (wielded)";
        } else {
            // The plural "hands" is for a big weapon held by a hero up to large size. A bigger
            // hero is described with a single hand.
            bool bimanual = objects[o->otyp].oc_big &&
                            (o->oclass == OCLASS_WEAPON || is_weptool(o));
            if (bimanual && hero_size() <= max_two_hand_plural_size)
                hand = makeplural(hand);
            name += msgprintf(" (weapon in %s)", hand);
        }
    }
    if (in_slot(o, os_swapwep))
        name += u.twoweap ? msgprintf(" (wielded in other %s)", hand)
                          : " (alternate weapon; not wielded)";
    if (in_slot(o, os_quiver))
        name += " (in quiver)";
}

void price_parts(const obj *o, bool with_price, std::string &name)
{
    // An unpaid object shows what is owed in every description; the shop's asking price appears
    // only when the caller wants prices and it is above zero.
    if (o->unpaid) {
        int32_t price = unpaid_cost(o);
        // An object on the floor is judged by its own square. For one that is not, the hero's
        // square stands in, since its own coordinates are not used.
        int x = o->where == OBJ_FLOOR ? o->ox : u.ux, y = o->where == OBJ_FLOOR ? o->oy : u.uy;
        // For a container, the price so far is passed to contained_cost along with the shopkeeper,
        // so the figure shown takes in the contents.
        if (o->cobj && costly_spot(x, y))
            if (monst *shk = shop_keeper(level, *u.ushops))
                price = contained_cost(o, shk, price, false, true);
        name += msgprintf(" (unpaid, %d %s)", int(price), currency(price));
    } else if (with_price) {
        if (int32_t price = shop_item_cost(o); price > 0)
            name += msgprintf(" (%d %s)", int(price), currency(price));
    }
}

bool starts_with_vowel(const std::string &s)
{
    // rfind with position 0 returns 0 when the word is at the very start, which makes the test
    // false: "unicorn horn" keeps "a". The check for an empty string is needed because strchr
    // would also match its terminator.
    return !s.empty() && std::strchr("aeiouAEIOU", s[0]) && s.rfind("uranium", 0) &&
           s.rfind("unicorn", 0) && s.rfind("eucalyptus", 0);
}

void fix_article(std::string &prefix, const std::string &name)
{
    // With nothing but the article in the prefix, the name decides; otherwise the first word after
    // the article does, so "a uncursed " becomes "an uncursed ". Prefixes starting with a count or
    // "the" are left alone.
    if (prefix == "a ") {
        if (starts_with_vowel(name))
            prefix = "an ";
    } else if (prefix.rfind("a ", 0) == 0 && prefix.size() > 2 &&
               std::strchr("aeiouAEIOU", prefix[2])) {
        prefix = "an " + prefix.substr(2);
    }
}

const char *doname_base(obj *o, bool with_price)
{
    // Must come before view_of and xname, which read the type knowledge that this may change.
    if (with_price)
        price_identify(o);
    name_view v = view_of(o);
    std::string name = xname(o);
    // xname puts "poisoned" straight before the type name. It is cut off here, nine characters
    // with the space, so that class_parts can place it after the curse and erosion words and
    // before the enchantment.
    bool poisoned = o->otrapped && name.rfind("poisoned ", 0) == 0;
    if (poisoned)
        name.erase(0, 9);

    std::string prefix;
    if (o->quan != 1) {
        prefix = msgprintf("%d ", int(o->quan));
    } else if (obj_is_pname(o) || the_unique_obj(o)) {
        prefix = "the ";
        // The name may bring its own "the"; it is removed so that the article is not doubled and
        // the curse and erosion words can stand between article and name.
        if (starts_with_the(name.c_str()))
            name.erase(0, 4);
    } else if (!is_plural_artifact(o)) {
        prefix = "a ";
    }
    prefix += curse_word(v);
    if (o->greased)
        prefix += "greased ";
    prefix += erosion_words(o);
    prefix += proofing_word(v);
    class_parts(v, poisoned, prefix, name);
    weapon_slot_parts(o, name);
    price_parts(o, with_price, name);
    fix_article(prefix, name);
    return msg_from_string((prefix + name).c_str());
}

// Restores an object's fixed fields when a naming call with changed knowledge ends.
struct object_fields_guard {
    obj *o;
    obj saved;
    explicit object_fields_guard(obj *target) : o(target), saved(*target) {}
    // Copies back only the fixed part of the object. The given name lies in the tail behind it and
    // is not saved, so it must not be altered under the guard. Links in the fixed part are put
    // back too, so the object must not be moved between lists meanwhile.
    ~object_fields_guard() { std::memcpy(static_cast<void *>(o), &saved, sizeof saved); }
    object_fields_guard(const object_fields_guard &) = delete;
    object_fields_guard &operator=(const object_fields_guard &) = delete;
};

// Holds the type's two knowledge fields. The called name is kept as a pointer only, so code under
// the guard may clear the field but must not free the string.
struct type_knowledge_guard {
    objclass &t;
    unsigned name_known;
    char *uname;
    explicit type_knowledge_guard(objclass &type)
        : t(type), name_known(type.oc_name_known), uname(type.oc_uname) {}
    ~type_knowledge_guard()
    {
        t.oc_name_known = name_known;
        t.oc_uname = uname;
    }
    type_knowledge_guard(const type_knowledge_guard &) = delete;
    type_knowledge_guard &operator=(const type_knowledge_guard &) = delete;
};

}  // namespace

const char *doname(obj *o) { return doname_base(o, false); }

const char *full_name(const obj *o) { return doname(const_cast<obj *>(o)); }

const char *Doname2(obj *o) { return msgupcasefirst(doname(o)); }

const char *doname_price(obj *o) { return doname_base(o, true); }

// Names an object as a cause of death as if its type were fully known, while leaving out curse
// state, grease, poison and the player's own names. An artifact keeps its name.
const char *killer_xname(const obj *o)
{
    auto *seen = const_cast<obj *>(o);  // every change is put back before returning
    object_fields_guard fields(seen);
    type_knowledge_guard type(objects[o->otyp]);
    seen->known = seen->dknown = 1;
    seen->bknown = seen->rknown = seen->greased = seen->otrapped = 0;
    seen->blessed = seen->cursed = 0;
    // Clearing the length hides the given name from xname without touching its text.
    if (!seen->oartifact)
        seen->onamelth = 0;
    objects[o->otyp].oc_name_known = 1;
    objects[o->otyp].oc_uname = nullptr;
    const char *name = o->otyp == CORPSE ? corpse_xname(o, false) : xname(o);
    // Runs while the guards are still active, because obj_is_pname reads the known bits set above.
    // A stack gets neither article nor count.
    if (o->quan == 1)
        name = obj_is_pname(o) ? the(name) : an(name);
    return name;
}

// The verb is passed in its plural form, such as "glow": a stack or the plural artifact uses it
// unchanged, a single object gets "glows".
const char *otense(const obj *o, const char *verb)
{
    if (o->quan > 1 || is_plural_artifact(o))
        return msg_from_string(verb);
    return vtense(nullptr, verb);
}

// For three daggers and the verb "glow" this gives "3 daggers glow"; a single one gets no count
// and no article. Without a verb only the name is returned.
const char *aobjnam(const obj *o, const char *verb)
{
    const char *name = cxname(o);
    if (o->quan != 1)
        name = msgprintf("%d %s", int(o->quan), name);
    return verb ? msgcat_many(name, " ", otense(o, verb), nullptr) : name;
}

const char *Tobjnam(const obj *o, const char *verb)
{
    const char *name = The(xname(o));
    if (!verb)
        return name;
    bool singular_verb = o->quan < 2 && !is_plural_artifact(o);
    return msgcat_many(name, " ", singular_verb ? vtense(nullptr, verb) : verb, nullptr);
}

const char *yname(const obj *o) { return msgcat_many(shk_your(o), " ", cxname(o), nullptr); }

const char *Yname2(const obj *o) { return msgupcasefirst(yname(o)); }

const char *ysimple_name(const obj *o)
{
    return msgcat_many(shk_your(o), " ", simple_typename(o->otyp), nullptr);
}

// True when the artifact's own name may stand for the object. Besides the name itself, the object
// must be both seen and known, and its type must not be unique.
bool obj_is_pname(const obj *o)
{
    return o->oartifact && o->onamelth && o->known && o->dknown &&
           !objects[o->otyp].oc_unique;
}

// Tells whether doname_base puts "the" before a single object.
bool the_unique_obj(const obj *o)
{
    if (!o->dknown)
        return false;
    // Until it is known, the imitation takes "the", so the article does not give it away; the
    // genuine one needs no known bit in the return below.
    if (o->otyp == FAKE_AMULET_OF_ZADUZI)
        return !o->known || objects[o->otyp].oc_unique;
    return objects[o->otyp].oc_unique && (o->known || o->otyp == AMULET_OF_ZADUZI);
}

// Records what the hero learns by examining an object, writing the bits that view_of reads later.
void examine_object(obj *o)
{
    const objclass &t = objects[o->otyp];
    // The same condition as in view_of, but here the object's stored bit itself is cleared.
    if (!t.oc_name_known && t.oc_uses_known && t.oc_unique)
        o->known = 0;
    // Blindness keeps dknown from being set only where the looks matter, that is for a species or
    // a shuffled appearance. Other types are recognised without sight.
    if (!(hero_is_blind() &&
          (corpsenm_is_relevant(o->otyp) || has_shuffled_appearance(o->otyp))))
        o->dknown = 1;
    if (hero_is_priest())
        o->bknown = 1;
    int skill = weapon_type(o);
    // Skill above P_SKILLED reveals the enchantment. The range test comes first because
    // weapon_type can give values that are no index into the skill table.
    if (o->oclass == OCLASS_WEAPON && skill > 0 && skill < num_skills &&
        u.weapon_skills[skill].skill > P_SKILLED)
        o->known = 1;
}

bool not_fully_identified_core(const obj *otmp, bool ignore_bknown)
{
    if (otmp->oclass == OCLASS_COIN)
        return false;
    if (!otmp->known || !otmp->dknown || (!otmp->bknown && !ignore_bknown) ||
        !objects[otmp->otyp].oc_name_known)
        return true;
    if (otmp->oartifact && undiscovered_artifact(otmp->oartifact))
        return true;
    // From here on only the proofing can still be unknown. It counts for gear of iron, copper or
    // flammable material; for other objects there is nothing left to learn.
    if (otmp->rknown)
        return false;
    bool erodes = otmp->oclass == OCLASS_WEAPON || otmp->oclass == OCLASS_ARMOR ||
                  otmp->oclass == OCLASS_BALL || is_weptool(otmp);
    return erodes && (is_iron(otmp) || is_copper(otmp) || is_flammable(otmp));
}

// The strict form, in which an unknown curse state counts as something left to learn.
bool not_fully_identified(const obj *otmp) { return not_fully_identified_core(otmp, false); }
