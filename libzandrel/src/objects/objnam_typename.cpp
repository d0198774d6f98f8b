// Names of object types rather than objects: the discoveries form, the dump form that shows
// in brackets what the hero does not know, and the small fixed names (fruit, cloaks, what a
// mimic pretends to be).

#include "objnam.h"

#include <cstring>
#include <string>

#include "gamestate.h"
#include "messages.h"
#include "mkobj.h"
#include "monst_types.h"
#include "objclass.h"
#include "objnam_internal.h"

namespace {

// A monster's m_ap_type while it looks like an object.
constexpr uint8_t appears_as_object = 2;

const char *actual_name(int otyp)
{
    const char *name = obj_descr[objects[otyp].oc_name_idx].oc_name;
    return name ? name : "strange object";
}

// May be null for a type without a description, which the callers test before using it.
const char *description(int otyp) { return obj_descr[objects[otyp].oc_descr_idx].oc_descr; }

// Gems named "<name> stone" once known.
bool named_as_stone(int otyp)
{
    if (otyp == FLINT)
        return true;
    // The gems listed here keep their bare name when known; other gemstones, and flint above, get
    // " stone" added by typename_core().
    return objects[otyp].oc_material == MAT_GEMSTONE && otyp != DILITHIUM_CRYSTAL &&
           otyp != DIAMOND && otyp != RUBY && otyp != SAPPHIRE && otyp != BLACK_OPAL &&
           otyp != EMERALD && otyp != OPAL;
}

// Brackets the part of the actual name that the description does not show. dn must not be null, as
// it becomes a string_view at once; bracketize_of() returns earlier in that case.
const char *bracket_by_words(int otyp, const char *actual, const char *dn)
{
    std::string_view a = actual, d = dn;
    size_t boots = a.find(" boots");
    // "levitation boots" seen as "snow boots" gives "[levitation] snow boots".
    if (boots != std::string_view::npos && d.find(" boots") != std::string_view::npos)
        return msgprintf("[%s] %s", std::string(a.substr(0, boots)).c_str(), dn);
    size_t of = a.find(" of ");
    // The + 1 skips the space, so the bracket opens with "of". An amulet's description lacks the
    // noun, so it is added here.
    if (of != std::string_view::npos)
        return msgprintf("%s%s [%s]", dn, objects[otyp].oc_class == OCLASS_AMULET ? " amulet" : "",
                         actual + of + 1);
    size_t at = a.find(std::string(" ").append(d));
    // With actual "elven cloak" and description "cloak", the match is at 5 and the result "[elven]
    // cloak". An empty description is excluded because the lone space searched for would match
    // between any two words.
    if (!d.empty() && at != std::string_view::npos)
        return msgprintf("[%s] %s", std::string(a.substr(0, at)).c_str(), dn);
    return msgprintf("[%s]", actual);
}

const char *bracket_gem(int otyp, const char *actual, const char *dn)
{
    if (!dn)
        return actual;
    // The test relies on the worthless glass types having consecutive numbers.
    if (otyp >= WORTHLESS_WHITE_GLASS && otyp <= WORTHLESS_VIOLET_GLASS)
        return msgprintf("[worthless] %s %s", dn, gem_word(otyp, true));
    return msgprintf("%s %s [%s]", dn, gem_word(otyp, true), actual);
}

// Builds the discoveries form, for example "ring of conflict called foo (ruby)", or "ring called
// foo (ruby)" while the type is unknown. with_uname false leaves out the player's own name.
const char *typename_core(int otyp, bool with_uname)
{
    const objclass &t = objects[otyp];
    const char *actual = actual_name(otyp);
    const char *dn = description(otyp);
    const char *un = with_uname ? t.oc_uname : nullptr;
    bool nn = t.oc_name_known;
    std::string name;
    if (const char *word = class_word(t.oc_class)) {
        name = word;
        // A unique type's actual name replaces the class word, where others become "<class> of
        // <name>".
        if (nn)
            name = t.oc_unique ? std::string(actual) : name + " of " + actual;
    } else if (t.oc_class == OCLASS_AMULET) {
        name = nn ? actual : "amulet";
    } else if (nn) {
        name = actual;
        if (t.oc_class == OCLASS_GEM && named_as_stone(otyp))
            name += " stone";
    } else {
        name = dn ? dn : actual;
        if (t.oc_class == OCLASS_GEM)
            name += std::string(" ") + gem_word(otyp, false);
        if (un)
            name += std::string(" called ") + un;
        // Returns early because the description already serves as the name here; going on would
        // add it a second time in parentheses.
        return msg_from_string(name.c_str());
    }
    if (un)
        name += std::string(" called ") + un;
    if (dn)
        name += std::string(" (") + dn + ")";
    return msg_from_string(name.c_str());
}

}  // namespace

const char *class_word(int oclass)
{
    switch (oclass) {
    case OCLASS_RING:
        return "ring";
    case OCLASS_POTION:
        return "potion";
    case OCLASS_SCROLL:
        return "scroll";
    case OCLASS_SPELLBOOK:
        return "spellbook";
    case OCLASS_WAND:
        return "wand";
    case OCLASS_COIN:
        return "coin";
    default:
        return nullptr;
    }
}

const char *gem_word(int otyp, bool metals_are_stone)
{
    unsigned mat = objects[otyp].oc_material;
    // The range test depends on the order of the material constants: everything from MAT_SILVER to
    // MAT_MITHRIL counts as a metal.
    bool stone = mat == MAT_STONE || mat == MAT_SILVER ||
                 (metals_are_stone && mat >= MAT_SILVER && mat <= MAT_MITHRIL);
    return stone ? "stone" : "gem";
}

const char *bracketize_of(int otyp)
{
    const char *actual = actual_name(otyp);
    const char *dn = description(otyp);
    // These types have fixed wording that the general rules below would not produce, so they are
    // settled first.
    switch (otyp) {
    case AMULET_OF_ZADUZI:
        return "[real] Amulet of Zaduzi";
    case FAKE_AMULET_OF_ZADUZI:
        return "[plastic] Amulet of Zaduzi";
    case LEATHER_GLOVES:
        return msgprintf("[leather] %s", dn ? dn : actual);
    case HELMET:
        return msgprintf("[mundane] %s", dn ? dn : actual);
    case OILSKIN_SACK:
        return "[oilskin] bag";
    case SPE_BOOK_OF_THE_DEAD:
        return "papyrus book [of the Dead]";
    default:
        break;
    }
    int oclass = objects[otyp].oc_class;
    // Gems go before the null test because a gem without a description is returned plain, not in
    // brackets.
    if (oclass == OCLASS_GEM)
        return bracket_gem(otyp, actual, dn);
    if (!dn)
        return msgprintf("[%s]", actual);
    switch (oclass) {
    case OCLASS_RING:
    case OCLASS_POTION:
    case OCLASS_WAND:
        return msgprintf("%s %s [of %s]", dn, class_word(oclass), actual);
    case OCLASS_SCROLL:
    case OCLASS_SPELLBOOK:
        // For blank paper the description goes in front of the class word, since the "labeled"
        // form used for other scrolls presents it as a written label.
        if (otyp == SCR_BLANK_PAPER || otyp == SPE_BLANK_PAPER)
            return msgprintf("%s %s [of %s]", dn, class_word(oclass), actual);
        if (oclass == OCLASS_SCROLL)
            return msgprintf("scroll [of %s] labeled %s", actual, dn);
        return msgprintf("%s spellbook [of %s]", dn, actual);
    default:
        return bracket_by_words(otyp, actual, dn);
    }
}

const char *obj_typename(int otyp) { return typename_core(otyp, true); }

const char *simple_typename(int otyp)
{
    const char *name = typename_core(otyp, false);
    // The description starts at the first " (", so "ring (ruby)" is shortened to "ring". No
    // player's name can be in the text, as it was left out above.
    const char *paren = std::strstr(name, " (");
    return paren ? msgchop(name, int(paren - name)) : name;
}

const char *fruitname(bool juice)
{
    const char *name = gamestate.fruits.curname;
    // Only what follows the first " of " is kept, with or without juice: "slices of limes" becomes
    // "limes", then "lime", and with juice "lime juice".
    if (const char *of = std::strstr(name, " of "))
        name = of + 4;
    const char *one = makesingular(name);
    return juice ? msgcat(one, " juice") : one;
}

const char *helmet_simple_name(const obj *helmet)
{
    // The dwarvish iron helm is the one metallic exception that is still called a hat. Unlike
    // cloak_simple_name(), this reads the object without a null test.
    return is_metallic(helmet) && helmet->otyp != DWARVISH_IRON_HELM ? "helmet" : "hat";
}

const char *cloak_simple_name(const obj *cloak)
{
    if (!cloak)
        return "cloak";
    switch (cloak->otyp) {
    case ROBE:
        return "robe";
    case ALCHEMY_SMOCK:
        // "smock" needs both the type's name known and this cloak's appearance seen; otherwise it
        // stays an "apron".
        return objects[ALCHEMY_SMOCK].oc_name_known && cloak->dknown ? "smock" : "apron";
    case MUMMY_WRAPPING:
        return "wrapping";
    default:
        return "cloak";
    }
}

const char *mimic_obj_name(const struct monst *mtmp)
{
    // The range test must precede the objects[] lookup below, because mappearance is used as the
    // index. A mimic not posing as an object ends here too.
    if (mtmp->m_ap_type != appears_as_object || mtmp->mappearance == STRANGE_OBJECT ||
        mtmp->mappearance >= uint32_t(num_object_types))
        return "whatcha-may-callit";
    if (mtmp->mappearance == GOLD_PIECE)
        return "gold";
    // This goes through oc_descr_idx, where actual_name() uses oc_name_idx; the latter is the
    // fallback when the entry has no name.
    const char *name = obj_descr[objects[mtmp->mappearance].oc_descr_idx].oc_name;
    return name ? name : actual_name(int(mtmp->mappearance));
}
