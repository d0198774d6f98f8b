// The wish parser's type lookup: alternative spellings, class words, generic names of type
// ranges, gems and glass, the search over the object table, Japanese names and fruits.

#include <cstring>
#include <iterator>

#include "artifact.h"
#include "ascii.h"
#include "drawing.h"
#include "gamestate.h"
#include "mkobj.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "readobjnam.h"
#include "readobjnam_internal.h"
#include "rng.h"
#include "strutil.h"

namespace {

// An entry matches a text that starts or ends with its word, and no word boundary is asked for.
// "tooled horn" therefore starts with "tool" and has to be kept out by not_class_words. Entries
// are tried from the top and the first match wins.
struct class_word {
    const char *word;
    int8_t oclass;
};
// clang-format off
//  word          class
constexpr class_word wrp[] = {
    {"wand",       OCLASS_WAND},
    {"ring",       OCLASS_RING},
    {"potion",     OCLASS_POTION},
    {"scroll",     OCLASS_SCROLL},
    {"gem",        OCLASS_GEM},
    {"amulet",     OCLASS_AMULET},
    {"spellbook",  OCLASS_SPELLBOOK},
    {"spell book", OCLASS_SPELLBOOK},
    {"weapon",     OCLASS_WEAPON},
    {"armor",      OCLASS_ARMOR},
    {"armour",     OCLASS_ARMOR},
    {"tool",       OCLASS_TOOL},
    {"food",       OCLASS_FOOD},
    {"comestible", OCLASS_FOOD},
};
// clang-format on
static_assert(std::size(wrp) == 14);

// A generic name for a run of neighbouring types, both ends included, so an entry depends on the
// order of the type numbers. The bare name draws a type from the run. With a " called " name only
// oclass is used, and the whole class is searched.
struct o_range {
    const char *name;
    int8_t oclass;
    int16_t f_o_range, l_o_range;
};
// clang-format off
//  name                 class          first                   last
constexpr o_range o_ranges[] = {
    {"bag",               OCLASS_TOOL,   SACK,                   BAG_OF_TRICKS},
    {"lamp",              OCLASS_TOOL,   OIL_LAMP,               MAGIC_LAMP},
    {"candle",            OCLASS_TOOL,   TALLOW_CANDLE,          WAX_CANDLE},
    {"horn",              OCLASS_TOOL,   TOOLED_HORN,            HORN_OF_PLENTY},
    {"shield",            OCLASS_ARMOR,  SMALL_SHIELD,           SHIELD_OF_REFLECTION},
    {"helm",              OCLASS_ARMOR,  ELVEN_LEATHER_HELM,     HELM_OF_TELEPATHY},
    {"gloves",            OCLASS_ARMOR,  LEATHER_GLOVES,         GAUNTLETS_OF_DEXTERITY},
    {"gauntlets",         OCLASS_ARMOR,  LEATHER_GLOVES,         GAUNTLETS_OF_DEXTERITY},
    {"boots",             OCLASS_ARMOR,  LOW_BOOTS,              LEVITATION_BOOTS},
    {"shoes",             OCLASS_ARMOR,  LOW_BOOTS,              IRON_SHOES},
    {"cloak",             OCLASS_ARMOR,  MUMMY_WRAPPING,         CLOAK_OF_DISPLACEMENT},
    {"shirt",             OCLASS_ARMOR,  HAWAIIAN_SHIRT,         T_SHIRT},
    {"dragon scales",     OCLASS_ARMOR,  GRAY_DRAGON_SCALES,     YELLOW_DRAGON_SCALES},
    {"dragon scale mail", OCLASS_ARMOR,  GRAY_DRAGON_SCALE_MAIL, YELLOW_DRAGON_SCALE_MAIL},
    {"sword",             OCLASS_WEAPON, SHORT_SWORD,            KATANA},
    {"gray stone",        OCLASS_GEM,    LUCKSTONE,              FLINT},
    {"grey stone",        OCLASS_GEM,    LUCKSTONE,              FLINT},
};
// clang-format on
static_assert(std::size(o_ranges) == 17);

// Compared with the whole text, not a part of it, so "can" cannot swallow "can opener" and the
// order of the entries does not matter. An entry decides the type before class words are looked
// at.
struct alt_spelling {
    const char *sp;
    int16_t ob;
};
// clang-format off
//  spelling                        type
constexpr alt_spelling spellings[] = {
    {"pickax",                      PICK_AXE},
    {"whip",                        BULLWHIP},
    {"saber",                       SILVER_SABER},
    {"silver sabre",                SILVER_SABER},
    {"smooth shield",               SHIELD_OF_REFLECTION},
    {"grey dragon scale mail",      GRAY_DRAGON_SCALE_MAIL},
    {"grey dragon scales",          GRAY_DRAGON_SCALES},
    {"enchant armour",              SCR_ENCHANT_ARMOR},
    {"destroy armour",              SCR_DESTROY_ARMOR},
    {"scroll of enchant armour",    SCR_ENCHANT_ARMOR},
    {"scroll of destroy armour",    SCR_DESTROY_ARMOR},
    {"leather armour",              LEATHER_ARMOR},
    {"studded leather armour",      STUDDED_LEATHER_ARMOR},
    {"iron ball",                   HEAVY_IRON_BALL},
    {"lantern",                     BRASS_LANTERN},
    {"mattock",                     DWARVISH_MATTOCK},
    {"amulet of poison resistance", AMULET_VERSUS_POISON},
    {"stone",                       ROCK},
    {"camera",                      EXPENSIVE_CAMERA},
    {"tee shirt",                   T_SHIRT},
    {"can",                         TIN},
    {"can opener",                  TIN_OPENER},
    {"kelp",                        KELP_FROND},
    {"eucalyptus",                  EUCALYPTUS_LEAF},
    {"grapple",                     GRAPPLING_HOOK},
    {"royal jelly",                 LUMP_OF_ROYAL_JELLY},
    {"garlic",                      CLOVE_OF_GARLIC},
    {"wolfsbane",                   SPRIG_OF_WOLFSBANE},
    {"lemba",                       LEMBAS_WAFER},
    {"chunk of meat",               HUGE_CHUNK_OF_MEAT},
    {"meat",                        HUGE_CHUNK_OF_MEAT},
    {"wand of teleport",            WAN_TELEPORTATION},
    {"scroll of teleport",          SCR_TELEPORTATION},
    {"scroll of detect gold",       SCR_GOLD_DETECTION},
    {"detect gold",                 SCR_GOLD_DETECTION},
};
// clang-format on
static_assert(std::size(spellings) == 35);

// The words a leading class word may not be mistaken in.
constexpr const char *not_class_words[] = {
    "enchant ", "destroy ", "food detection", "ring mail", "studded leather arm",
    "leather arm", "tooled horn", "food ration", "meat ring"};

// End of the exact gem-name search, which starts at the first type of the gem class. Types after
// this one are not reached by that search.
constexpr int last_gem = JADE;
// The glass types are numbered in one run from white to violet, so the first one plus a draw of 0
// to 8 always lands on glass.
constexpr int num_worthless_glass = WORTHLESS_VIOLET_GLASS - WORTHLESS_WHITE_GLASS + 1;
static_assert(num_worthless_glass == 9);

// Spaces and hyphens are skipped and case is ignored, so "pick-ax" equals "pickax".
bool fuzzy(const char *a, const char *b) { return fuzzymatch(a, b, " -", true); }

const char *type_name(int otyp) { return obj_descr[size_t(objects[otyp].oc_name_idx)].oc_name; }

// Descriptions have an index of their own, separate from the name's, so a type's name and
// description may come from different entries of obj_descr.
const char *type_description(int otyp)
{
    return obj_descr[size_t(objects[otyp].oc_descr_idx)].oc_descr;
}

// What to search for in the table; an empty text searches nothing.
struct search_terms {
    std::string actual, description, user;
    bool by_actual = false, by_description = false;
};

// Sets the type and its class together, so the class always agrees with the type, whatever class
// was chosen earlier.
wish_lookup found(wish_request &w, int otyp)
{
    w.otyp = otyp;
    w.oclass = objects[otyp].oc_class;
    return wish_lookup::type_found;
}

// Returns the first type that fits, testing name, then description, then the player's own name for
// each type before going on to the next. class_only here means that nothing matched, even when no
// class was chosen; callers test for it to go on to the last resorts.
wish_lookup search_table(wish_request &w, const search_terms &t)
{
    // With a class chosen, the walk starts at its first type and stops at the first type of
    // another class, which relies on each class being one unbroken run. Without a class it starts
    // at 1, since type 0 stands for no type.
    const int first = w.oclass ? bases[size_t(w.oclass)] : 1;
    for (int i = first; i < num_object_types && (!w.oclass || objects[i].oc_class == w.oclass); i++) {
        const char *name = type_name(i), *descr = type_description(i);
        if (t.by_actual && name && wishymatch(t.actual.c_str(), name, true))
            return found(w, i);
        // A description that belongs to a type without a name ends the search with none, so such a
        // type cannot be had by describing it. Only names are also tried with "x of y" turned
        // round.
        if (t.by_description && descr && wishymatch(t.description.c_str(), descr, false))
            return name ? found(w, i) : wish_lookup::none;
        if (!t.user.empty() && objects[i].oc_uname && wishymatch(t.user.c_str(), objects[i].oc_uname, false))
            return found(w, i);
    }
    return wish_lookup::class_only;
}

// The words before a fruit's name, as in "2 blessed apples".
struct fruit_words {
    int32_t count = 0;
    bool blessed = false, cursed = false, uncursed = false, partly_eaten = false;
    std::string rest;
};

// Reads prefixes in any order until none fits. "2 blessed apples" gives count 2, blessed set and
// rest "apples". Each branch moves pos forward, and at the end of the text the empty rest falls to
// the last branch, so the loop ends.
fruit_words read_fruit_words(const std::string &text)
{
    fruit_words f;
    size_t pos = 0;
    for (;;) {
        const std::string rest = text.substr(pos);
        if (starts_with_nocase(rest, "an ") || starts_with_nocase(rest, "a ")) {
            f.count = 1;
            // The second character tells the articles apart: "a " is two characters long, "an "
            // three.
            pos += rest[1] == ' ' ? 2 : 3;
        } else if (!f.count && !rest.empty() && digit(rest[0])) {
            // The sum is taken in 64 bits and capped at INT32_MAX after each digit, so a long row
            // of digits neither overflows nor turns negative.
            int64_t n = 0;
            while (pos < text.size() && digit(text[pos]))
                n = std::min<int64_t>(n * 10 + (text[pos++] - '0'), INT32_MAX);
            while (pos < text.size() && text[pos] == ' ')
                pos++;
            f.count = int32_t(n);
        } else if (starts_with_nocase(rest, "blessed ")) {
            f.blessed = true;
            pos += 8;
        } else if (starts_with_nocase(rest, "cursed ")) {
            f.cursed = true;
            pos += 7;
        } else if (starts_with_nocase(rest, "uncursed ")) {
            f.uncursed = true;
            pos += 9;
        } else if (starts_with_nocase(rest, "partly eaten ")) {
            f.partly_eaten = true;
            pos += 13;
        } else {
            f.rest = rest;
            return f;
        }
    }
}

// Works on the text as typed and reads the prefixes again, because a fruit's own name may begin
// with a word the wish parser would have removed.
bool match_fruit(wish_request &w, const std::string &fruit_text)
{
    const fruit_words f = read_fruit_words(fruit_text);
    for (const fruit *fr = gamestate.fruits.chain; fr; fr = fr->nextf) {
        const std::string single = fr->fname, plural = makeplural(fr->fname);
        // Only the start of the rest has to equal the fruit's name, with case respected, and
        // trailing text is ignored. A rest shorter than the name does not match. The plural is
        // tested too, for plurals that do not begin with the singular.
        if (f.rest.compare(0, single.size(), single) != 0 && f.rest.compare(0, plural.size(), plural) != 0)
            continue;
        // The fruit's reading replaces the state and count parsed earlier, including flags that
        // are now false. The first fruit in the chain that fits is taken.
        w.blessed = f.blessed;
        w.cursed = f.cursed;
        w.uncursed = f.uncursed;
        w.partly_eaten = f.partly_eaten;
        w.count = f.count;
        w.fruit_id = fr->fid;
        found(w, SLIME_MOLD);
        return true;
    }
    return false;
}

// After the table search: Japanese names, spinach, fruits and artifact names.
wish_lookup last_resorts(wish_request &w, const std::string &text, const search_terms &t,
                         const std::string &fruit_text, int chosen_class)
{
    // Runs over all types even when a class was chosen, since found() puts the class right
    // afterwards.
    if (t.by_actual)
        for (int i = 1; i < num_object_types; i++)
            if (const char *jp = japanese_item_name(i); jp && equals_nocase(t.actual, jp))
                return found(w, i);
    if (equals_nocase(text, "spinach")) {
        // Spinach is no type of its own but a tin; the contents mark is turned into the tin's
        // fields when the object is made.
        w.tin_contents = 2;
        return found(w, TIN);
    }
    if (match_fruit(w, fruit_text))
        return wish_lookup::type_found;
    if (equals_nocase(text, "fruit"))
        return found(w, SLIME_MOLD);
    // Artifact names are tried only when no class was chosen. The match gives the base type, and
    // the artifact's name goes into the request so that naming the object later makes the
    // artifact. A name the player gave is kept instead.
    if (!chosen_class && t.by_actual) {
        int16_t otyp = 0;
        if (const char *name = artifact_name(t.actual.c_str(), &otyp); name && otyp > 0) {
            if (w.name.empty())
                w.name = name;
            return found(w, otyp);
        }
    }
    w.oclass = chosen_class;
    return chosen_class ? wish_lookup::class_only : wish_lookup::none;
}

// The lookups before the table search that decide at once; none when they do not apply.
bool early_match(wish_request &w, std::string &text, wish_lookup *result)
{
    for (const alt_spelling &a : spellings)
        if (fuzzy(text.c_str(), a.sp)) {
            *result = found(w, a.ob);
            return true;
        }
    // Only the spelling is changed, without a decision: "grey spellbook" goes on as "gray
    // spellbook", and the caller's later steps see the changed text.
    if (starts_with_nocase(text, "grey spell"))
        text[2] = 'a';
    // The species was split off the text earlier, so "scales" alone remains. The offset from the
    // gray dragon picks the scales, which needs dragons and scales to be numbered in the same
    // order. The species is cleared because the type now carries it.
    if (equals_nocase(text, "scales") && w.species >= PM_GRAY_DRAGON && w.species <= PM_YELLOW_DRAGON) {
        *result = found(w, GRAY_DRAGON_SCALES + (w.species - PM_GRAY_DRAGON));
        w.species = NON_PM;
        return true;
    }
    if (ends_with_nocase(text, "holy water")) {
        // "holy water" has 10 characters. In "unholy water", 12 long, at is 2 and text[0] is 'u'.
        // The test at >= 2 keeps the index inside the text when nothing precedes "holy".
        const size_t at = text.size() - 10;
        if (at >= 2 && ascii_tolower(text[at - 2]) == 'u')
            w.cursed = true;  // "unholy water"
        else
            w.blessed = true;
        *result = found(w, POT_WATER);
        return true;
    }
    if (w.unlabeled && (ends_with_nocase(text, "scroll") || ends_with_nocase(text, "spellbook"))) {
        *result = found(w, ends_with_nocase(text, "scroll") ? SCR_BLANK_PAPER : SPE_BLANK_PAPER);
        return true;
    }
    // The amount was already parsed into the request. The type is set as well, because creation
    // recognises a gold wish by GOLD_PIECE. An empty text may be indexed here, as a string's [0]
    // then yields the null character.
    if (ends_with_nocase(text, "gold piece") || ends_with_nocase(text, "zorkmid") ||
        equals_nocase(text, "gold") || equals_nocase(text, "money") || equals_nocase(text, "coin") ||
        text[0] == '$') {
        found(w, GOLD_PIECE);
        *result = wish_lookup::gold;
        return true;
    }
    // A single character is read as the symbol of an object class. No type is set, so creation
    // picks one from the class.
    if (text.size() == 1) {
        const int oclass = def_char_to_objclass(text[0]);
        if (oclass >= OCLASS_WEAPON && oclass <= OCLASS_CHAIN) {
            w.oclass = oclass;
            *result = wish_lookup::class_only;
            return true;
        }
    }
    return false;
}

// A class word at the start or the end; true when it chose the class.
bool class_word_match(wish_request &w, std::string &text, search_terms &t)
{
    // These texts start or end with a class word but name a single type. Without this test "ring
    // mail" would become a ring, and "enchant armor" a search for "enchant" among the armor.
    for (const char *not_word : not_class_words)
        if (starts_with_nocase(text, not_word))
            return false;
    for (const class_word &c : wrp) {
        const size_t n = std::strlen(c.word);
        if (starts_with_nocase(text, c.word)) {
            w.oclass = c.oclass;
            // An amulet is searched by its whole text, while the other classes drop the class word
            // and " of ": "wand of digging" looks for "digging" among the wands. A bare "wand"
            // sets no name or description, which leaves just the class.
            if (c.oclass == OCLASS_AMULET) {
                t.actual = text;
                t.by_actual = true;
            } else if (starts_with_nocase(text.substr(n), " of ")) {
                t.actual = text.substr(n + 4);
                t.by_actual = true;
            }
            return true;
        }
        if (ends_with_nocase(text, c.word)) {
            w.oclass = c.oclass;
            // With the class word last, the words before it may be a name or an appearance: "ruby
            // ring" searches the rings for "ruby" both ways.
            std::string rest = text.substr(0, text.size() - n);
            if (!rest.empty() && rest.back() == ' ')
                rest.pop_back();
            t.actual = t.description = rest;
            t.by_actual = t.by_description = true;
            return true;
        }
    }
    return false;
}

// Gems and glass; none when the text names no stone.
bool stone_match(wish_request &w, std::string &text, search_terms &t, wish_lookup *result)
{
    // Returns false although the terms are set: the caller still has to search the table, now
    // within the gem class. "red stone" looks for "red" as a name or a description.
    if (ends_with_nocase(text, " stone")) {
        w.oclass = OCLASS_GEM;
        t.actual = t.description = text.substr(0, text.size() - 6);
        t.by_actual = t.by_description = true;
        return false;
    }
    // A looking glass is a tool and not a stone, so it is left to the ordinary search.
    if (equals_nocase(text, "looking glass") ||
        !(ends_with_nocase(text, " glass") || equals_nocase(text, "glass")))
        return false;
    if (strstri(text.c_str(), "broken")) {
        *result = wish_lookup::none;
        return true;
    }
    std::string g = text;
    // Strips the prefixes in this order, so "worthless piece of blue glass", "piece of blue glass"
    // and "blue glass" all end as "blue glass". The full form is put back below, because that is
    // what the caller then searches for.
    for (const char *skip : {"worthless ", "piece of "})
        if (starts_with_nocase(g, skip))
            g.erase(0, std::strlen(skip));
    if (starts_with_nocase(g, "colored "))
        g.erase(0, 8);
    else if (starts_with_nocase(g, "coloured "))
        g.erase(0, 9);
    // No colour was left after the prefixes, so one of the nine is drawn at random.
    if (equals_nocase(g, "glass")) {
        *result = found(w, WORTHLESS_WHITE_GLASS + rn2(num_worthless_glass));
        return true;
    }
    text = "worthless piece of " + g;
    return false;
}

}  // namespace

bool wishymatch(const char *wished, const char *name, bool retry_inverted)
{
    if (flags.debug && !std::strcmp(name, "beartrap") && starts_with_nocase(wished, "beartrap"))
        return true;
    if (fuzzy(wished, name))
        return true;
    // Turns round whichever side has " of " when the other has none: a wished "boots of speed" is
    // compared as "speed boots". When both or neither have it, the order is left alone.
    if (retry_inverted) {
        const char *wished_of = strstri(wished, " of "), *name_of = strstri(name, " of ");
        if (wished_of && !name_of) {
            const std::string swapped = std::string(wished_of + 4) + " " + std::string(wished, wished_of);
            if (fuzzy(swapped.c_str(), name))
                return true;
        } else if (name_of && !wished_of) {
            const std::string swapped = std::string(name_of + 4) + " " + std::string(name, name_of);
            if (fuzzy(wished, swapped.c_str()))
                return true;
        }
    }
    // The differing first words are skipped by length, 9 characters of "dwarvish " against 8 of
    // "dwarven ", and the remainders decide at once.
    if (starts_with_nocase(wished, "dwarvish ") && starts_with_nocase(name, "dwarven "))
        return fuzzy(wished + 9, name + 8);
    if (starts_with_nocase(wished, "elven ")) {
        if (starts_with_nocase(name, "elvish "))
            return fuzzy(wished + 6, name + 7);
        if (starts_with_nocase(name, "elfin "))
            return fuzzy(wished + 6, name + 6);
    }
    // The other way round too: "elvish dagger" is the elven dagger.
    if (starts_with_nocase(name, "elven ")) {
        if (starts_with_nocase(wished, "elvish "))
            return fuzzy(wished + 7, name + 6);
        if (starts_with_nocase(wished, "elfin "))
            return fuzzy(wished + 6, name + 6);
    }
    if (!std::strcmp(name, "aluminum") && equals_nocase(wished, "aluminium"))
        return true;
    return false;
}

// Goes from the most specific reading to the loosest, and a step that decides returns at once. The
// text is a copy because some steps rewrite it; fruit_text stays as typed for the fruit search.
wish_lookup look_up_wished_type(wish_request &w, std::string text, const std::string &fruit_text)
{
    search_terms t;
    t.user = w.user_name;
    // "boots called foo" searches the armor for a type the player named "foo". Only the user term
    // is set, so neither names nor descriptions can match in this pass.
    if (!w.user_name.empty())
        for (const o_range &r : o_ranges)
            if (equals_nocase(text, r.name)) {
                w.oclass = r.oclass;
                const wish_lookup by_user = search_table(w, t);
                return by_user == wish_lookup::class_only
                           ? last_resorts(w, text, t, fruit_text, w.oclass)
                           : by_user;
            }
    wish_lookup result = wish_lookup::none;
    if (early_match(w, text, &result))
        return result;
    if (!class_word_match(w, text, t)) {
        for (const o_range &r : o_ranges)
            if (equals_nocase(text, r.name))
                return found(w, rnd_class(r.f_o_range, r.l_o_range, rng_main));
        if (stone_match(w, text, t, &result))
            return result;
        // Terms set by the " stone" rule are kept; otherwise the whole text serves as both name
        // and description, with a label taking the place of the description.
        if (!t.by_actual) {
            t.actual = text;
            t.description = w.label.empty() ? text : w.label;
            t.by_actual = t.by_description = true;
        }
        // The exact gem name goes before the table search, which starts at type 1 and would stop
        // at an earlier type that has the same word as its description.
        if (!w.oclass)
            for (int i = bases[OCLASS_GEM]; i <= last_gem; i++)
                if (const char *name = type_name(i); name && equals_nocase(t.actual, name))
                    return found(w, i);
    }
    // After a class word the description may be unset or hold the words around it; a label the
    // player gave takes precedence over either.
    if (!w.label.empty()) {
        t.description = w.label;
        t.by_description = true;
    }
    const int chosen_class = w.oclass;
    const wish_lookup searched = search_table(w, t);
    if (searched != wish_lookup::class_only)
        return searched;
    return last_resorts(w, text, t, fruit_text, chosen_class);
}
