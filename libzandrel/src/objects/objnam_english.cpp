// The English word helpers of object names and messages: articles, verb agreement, plurals
// and singulars. Case is compared by the ASCII rules, never the locale's.

#include "objnam.h"

#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

#include "ascii.h"
#include "messages.h"
#include "strutil.h"

namespace {

// Both cases are listed because an() and singular_verb() look a letter up directly, without
// folding it first.
constexpr std::string_view vowels = "aeiouAEIOU";

bool same_ci(std::string_view a, std::string_view b)
{
    // The length test comes first because the loop indexes b by a's length. Two empty views
    // compare equal.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); i++)
        if (ascii_tolower(a[i]) != ascii_tolower(b[i]))
            return false;
    return true;
}

bool starts_ci(std::string_view s, std::string_view prefix)
{
    // The size test must stay in front, since a text shorter than the prefix could otherwise only
    // be compared by its cut-off start.
    return s.size() >= prefix.size() && same_ci(s.substr(0, prefix.size()), prefix);
}

bool ends_ci(std::string_view s, std::string_view suffix)
{
    return s.size() >= suffix.size() && same_ci(s.substr(s.size() - suffix.size()), suffix);
}

// A view may end in the middle of a longer text, with no terminator there, so it passes through a
// std::string to get one before msg_from_string reads it.
const char *arena(std::string_view s) { return msg_from_string(std::string(s).c_str()); }

// clang-format off
// Searched in order; the first ending that fits wins; "^" asks for the whole word.
struct plural_pair { std::string_view singular, plural; };
// Order matters: a longer or irregular ending must stand before the shorter one it contains.
// "human" and "shaman" come before "man", "lotus" before "us", "proof" before "of", "ay" before
// "y". The empty ending fits any word, so it must stay last.
constexpr plural_pair plurals_dictionary[] = {
    {"^ya", "ya"},         {"poisoned ya", "poisoned ya"}, {"ai", "ai"},       {"fish", "fish"},
    {"tuna", "tuna"},      {"deer", "deer"},       {"yaki", "yaki"},           {"sheep", "sheep"},
    {"ninja", "ninja"},    {"ronin", "ronin"},     {"shito", "shito"},         {"tengu", "tengu"},
    {"manes", "manes"},    {"ki-rin", "ki-rin"},   {"Nazgul", "Nazgul"},       {"gunyoki", "gunyoki"},
    {"shuriken", "shuriken"}, {"shaman", "shamans"}, {"human", "humans"},      {"man", "men"},
    {"tooth", "teeth"},    {"foot", "feet"},       {"erinys", "erinyes"},      {"mouse", "mice"},
    {"louse", "lice"},     {"child", "children"},  {"^ox", "oxen"},            {"vax", "vaxen"},
    {"goose", "geese"},    {"ium", "ia"},          {"alga", "algae"},          {"hypha", "hyphae"},
    {"larva", "larvae"},   {"lotus", "lotuses"},   {"wumpus", "wumpuses"},     {"^bus", "buses"},
    {"us", "i"},           {"rtex", "rtices"},     {"djinni", "djinn"},        {"efreet", "efreeti"},
    {"mumak", "mumakil"},  {"sis", "ses"},         {"matzoh", "matzot"},       {"matzah", "matzot"},
    {"matzo", "matzot"},   {"matza", "matzot"},    {"eau", "eaux"},            {"fe", "ves"},
    {"lf", "lves"},        {"rf", "rves"},         {"af", "aves"},             {"ef", "eves"},
    {"proof", "proofs"},   {"of", "oves"},         {"uf", "uves"},             {"staff", "staves"},
    {"z", "zes"},          {"x", "xes"},           {"s", "ses"},               {"ch", "ches"},
    {"sh", "shes"},        {"ato", "atoes"},       {"ay", "ays"},              {"ey", "eys"},
    {"iy", "iys"},         {"oy", "oys"},          {"uy", "uys"},              {"y", "ies"},
    {"", "s"},
};
// clang-format on
static_assert(std::size(plurals_dictionary) == 69);

// Singular subjects that look plural.
constexpr std::string_view special_subjs[] = {"erinys", "manes",  "Cyclops", "Hippocrates",
                                              "Pelias", "aklys", "amnesia", "paralysis"};
static_assert(std::size(special_subjs) == 8);

// Where a name's head noun ends: the words after it are kept as they are.
constexpr std::string_view compounds[] = {" of ",    " labeled ", " called ", " named ", " above",
                                          " versus ", " from ",   " in ",     "-in-",    " on ",
                                          " a la ",  " with",     " de ",     " d'",     " du "};
static_assert(std::size(compounds) == 15);

// Returns the earliest place where a compound begins, or npos. At one position it makes no
// difference which entry fits, so the order of the table is free.
size_t compound_start(std::string_view s)
{
    for (size_t i = 0; i < s.size(); i++) {
        // Entries in compounds begin with a space or a hyphen, and other positions are skipped on
        // that ground. An entry starting with another character would never be found.
        if (s[i] != ' ' && s[i] != '-')
            continue;
        for (std::string_view c : compounds)
            if (starts_ci(s.substr(i), c))
                return i;
    }
    return std::string_view::npos;
}

std::string plural_of_word(std::string_view word)
{
    // Single letters and words ending in a digit or sign take an apostrophe: "x" gives "x's". The
    // size test also keeps back() from being called on an empty word.
    if (word.size() <= 1 || !ascii_isalpha(word.back()))
        return std::string(word) + "'s";
    for (const plural_pair &p : plurals_dictionary) {
        // The caret keeps short words from catching longer ones. "ox" equals the "^ox" entry and
        // gives "oxen", while "box" passes it by, reaches "x" and gives "bo" + "xes".
        bool whole = !p.singular.empty() && p.singular[0] == '^';
        std::string_view ending = whole ? p.singular.substr(1) : p.singular;
        // The comparison is case-sensitive, unlike most tests in this namespace, so "Nazgul" is
        // found only with its capital.
        bool fits = whole ? word == ending : word.ends_with(ending);
        if (fits)
            return std::string(word.substr(0, word.size() - ending.size())) +
                   std::string(p.plural);
    }
    return std::string(word) + "s";
}

// Accepts the listed word alone or as the last word of a longer noun.
bool is_special_subject(std::string_view noun)
{
    for (std::string_view spec : special_subjs) {
        if (same_ci(noun, spec))
            return true;
        // The character before the ending must be a space. In "the aklys" that is index 9 - 5 - 1
        // = 3, so it counts, while a longer word that merely ends in the same letters does not.
        if (noun.size() > spec.size() && noun[noun.size() - spec.size() - 1] == ' ' &&
            ends_ci(noun, spec))
            return true;
    }
    return false;
}

// Judges number from the spelling of the head noun alone. vtense() uses the answer to choose the
// verb form.
bool plural_subject(std::string_view subj)
{
    if (starts_ci(subj, "a ") || starts_ci(subj, "an "))
        return false;
    std::string_view noun = subj;
    // Cuts at the first linking word so that the tail cannot decide: "pair of boots" is judged as
    // "pair" and is singular, "boots of speed" as "boots" and is plural.
    for (size_t i = 1; i < subj.size(); i++) {
        if (subj[i] != ' ')
            continue;
        std::string_view rest = subj.substr(i);
        if (rest.starts_with(" of ") || rest.starts_with(" from ") ||
            rest.starts_with(" called ") || rest.starts_with(" named ") ||
            rest.starts_with(" labeled ")) {
            noun = subj.substr(0, i);
            break;
        }
    }
    // A final s counts unless u or s stands before it, which leaves "lotus" and "glass" singular.
    // The other endings catch plurals without s, such as "teeth" and "larvae".
    bool looks_plural =
        (noun.size() > 1 && ascii_tolower(noun.back()) == 's' &&
         !std::strchr("us", ascii_tolower(noun[noun.size() - 2]))) ||
        ends_ci(noun, "eeth") || ends_ci(noun, "feet") || ends_ci(noun, "ia") ||
        ends_ci(noun, "ae");
    if (looks_plural)
        return !is_special_subject(noun);
    // The pronouns are compared with the whole subject, not the shortened noun.
    return same_ci(subj, "they") || same_ci(subj, "you");
}

// Expects the plural form of the verb, so "are" and "have" are the irregular inputs.
std::string singular_verb(std::string_view verb)
{
    if (verb == "are")
        return "is";
    if (verb == "have")
        return "has";
    size_t len = verb.size();
    char last = len ? verb.back() : '\0';
    // last is tested for zero first because strchr also finds the terminator, which would make an
    // empty verb match. "catch" gives "catches"; the o rule covers two-letter verbs only, as in
    // "go" and "goes".
    if ((last && std::strchr("zxs", last)) ||
        (len >= 2 && last == 'h' && std::strchr("cs", verb[len - 2])) || (len == 2 && last == 'o'))
        return std::string(verb) + "es";
    // Only a y after a consonant changes: "fly" gives "flies", but "play" gives "plays".
    if (len >= 2 && last == 'y' && vowels.find(verb[len - 2]) == std::string_view::npos)
        return std::string(verb.substr(0, len - 1)) + "ies";
    return std::string(verb) + "s";
}

// clang-format off
// Endings makesingular leaves alone (the last two in any case, as marked).
struct kept_ending { std::string_view ending; bool any_case; };
// any_case is set for "Aesculapius" alone. The other endings must match exactly, so "gloves" is
// kept while "Gloves" goes on to the general rules and becomes "Glove".
constexpr kept_ending singular_kept[] = {
    {"boots", false},     {"gauntlets", false}, {"tricks", false},         {"paralysis", false},
    {"glass", false},     {"ness", false},      {"shape changers", false}, {"detect monsters", false},
    {"Aesculapius", true}, {"eucalyptus", false}, {"iron bars", false},    {"aklys", false},
    {"fungus", false},    {"gloves", false},    {"lenses", false},         {"scales", false},
    {"shoes", false},
};
// clang-format on
static_assert(std::size(singular_kept) == 17);

// Tries the kept endings first, then special plurals, then the plain s. Text that fits nothing
// comes back unchanged, so a word already singular usually survives.
std::string singular_of(std::string_view s)
{
    // Drops the last n characters and appends add: for "knives", cut(3, "fe") leaves "kni" and
    // gives "knife".
    auto cut = [s](size_t n, std::string_view add) {
        return std::string(s.substr(0, s.size() - n)) + std::string(add);
    };
    for (const kept_ending &k : singular_kept)
        if (k.any_case ? ends_ci(s, k.ending) : s.ends_with(k.ending))
            return std::string(s);
    if (s.ends_with("knives"))
        return cut(3, "fe");
    if (s.ends_with("staves"))
        return cut(3, "ff");
    if (ends_ci(s, "leaves"))
        return cut(3, "f");
    if (s.ends_with("vortices"))
        return cut(4, "ex");
    if (s.ends_with("boxes") || s.ends_with("ches"))
        return cut(2, "");
    // Has to precede the "ies" rule, which would turn "cookies" into "cooky".
    if (s.ends_with("cookies") || s.ends_with("pies"))
        return cut(1, "");
    if (s.ends_with("ies"))
        return cut(3, "y");
    // The catch-all for s, so each special ending in s must be tested above it.
    if (s.ends_with("s"))
        return cut(1, "");
    if (s.ends_with("teeth"))
        return cut(5, "tooth");
    if (s.ends_with("fungi"))
        return cut(5, "fungus");
    return std::string(s);
}

}  // namespace

// Goes by the first letter, not by sound, apart from the short exception list. Text that already
// starts with "the ", or equals a bare entry exactly, gets no article.
const char *an(const char *str)
{
    std::string_view s = str;
    static constexpr std::string_view bare[] = {"molten lava", "iron bars",  "ice",   "solid rock",
                                                "eyewear",     "boots",     "gloves"};
    if (starts_ci(s, "the "))
        return arena(s);
    for (std::string_view b : bare)
        if (s == b)
            return arena(s);
    bool vowel = !s.empty() && vowels.find(s[0]) != std::string_view::npos;
    // These start with a vowel letter but take "a", as in "a unicorn horn". The match is
    // case-sensitive.
    for (std::string_view exception : {"one-", "useful", "unicorn", "uranium", "eucalyptus"})
        if (s.starts_with(exception))
            vowel = false;
    return msgcat(vowel ? "an " : "a ", str);
}

const char *An(const char *str) { return msgupcasefirst(an(str)); }

const char *the(const char *str)
{
    std::string_view s = str;
    // An article already there is replaced, not doubled, which also turns "The " into "the ".
    if (starts_ci(s, "the "))
        return msgcat("the ", str + 4);
    bool insert_the = true;
    // A capital suggests a proper name, so only such texts are examined further; the rest take the
    // article.
    if (!s.empty() && ascii_isupper(s[0])) {
        size_t last = s.rfind(' ');
        if (last == std::string_view::npos)
            last = s.rfind('-');
        // The letter that opens the last word, or zero when nothing follows the separator. The
        // hyphen is the separator only when there is no space.
        char after = last != std::string_view::npos && last + 1 < s.size() ? s[last + 1] : '\0';
        if (last == std::string_view::npos) {
            insert_the = false;
        } else if (!ascii_isupper(after)) {
            // A capitalised first word with a lower-case last word is taken as a description:
            // "Samurai sword" gives "the Samurai sword".
            insert_the = true;
        } else if (s.find(' ') < last) {
            // Reached only with at least two spaces and a capitalised last word. " of " earns the
            // article only if it comes before a given name: "Sceptre of Might" takes it, but an
            // "of" inside what follows " named " or " called " does not.
            const char *of = strstri(str, " of ");
            const char *named = strstri(str, " named ");
            const char *called = strstri(str, " called ");
            if (called && (!named || called < named))
                named = called;
            insert_the = (of && (!named || of < named)) ||
                         (!of && !named && s.size() >= 31 &&
                          s.ends_with("Platinum Zaduziian Express Card"));
        } else {
            // Two capitalised words, such as "Vorpal Blade", are read as a name and stay bare.
            insert_the = false;
        }
    }
    return insert_the ? msgcat("the ", str) : msg_from_string(str);
}

const char *The(const char *str) { return msgupcasefirst(the(str)); }

const char *vtense(const char *subj, const char *verb)
{
    // The verb must be passed in its plural form, since a plural subject gets it back unchanged. A
    // null subject counts as singular.
    if (subj && plural_subject(subj))
        return msg_from_string(verb);
    return arena(singular_verb(verb));
}

const char *makeplural(const char *oldstr)
{
    std::string_view s = oldstr ? oldstr : "";
    while (!s.empty() && s[0] == ' ')
        s.remove_prefix(1);
    if (s.empty()) {
        impossible("plural of null?");
        return "";
    }
    // "pair of boots" is left alone, as its second word is plural already.
    if (s.starts_with("pair of "))
        return arena(s);
    size_t split = compound_start(s);
    std::string_view head = s.substr(0, split);
    // substr throws when its start is npos, so a name without a compound gets an empty rest.
    // "potion of healing" splits into "potion" and " of healing", and joins again as "potions of
    // healing".
    std::string_view rest = split == std::string_view::npos ? "" : s.substr(split);
    while (!head.empty() && head.back() == ' ')
        head.remove_suffix(1);
    return arena(plural_of_word(head) + std::string(rest));
}

const char *makesingular(const char *oldstr)
{
    if (!oldstr || !*oldstr) {
        impossible("singular of null?");
        return "";
    }
    std::string_view s = oldstr;
    while (!s.empty() && s[0] == ' ')
        s.remove_prefix(1);
    // s.data() may go to a C string function because only leading characters were removed, so the
    // view still ends at oldstr's terminator.
    if (const char *so = strstri(s.data(), "s of ")) {
        std::string_view before = s.substr(0, size_t(so - s.data()));
        // Names such as "boots of speed" describe one object in plural form and are returned
        // whole.
        if (ends_ci(before, "Eye") || before.ends_with("boot") || before.ends_with("gauntlet"))
            return arena(s);
        // before stops just ahead of the s, and the + 1 steps over it: "potions of healing" gives
        // "potion" + " of healing". The tail is not made singular.
        return arena(std::string(before) + std::string(s.substr(before.size() + 1)));
    }
    return arena(singular_of(s));
}
