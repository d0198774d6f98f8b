// The wish parser's reading of the text, left to right: the letter prefix, the prefix words,
// counts and enchantments, the parenthesised charges, the split-off names, pairs and sets,
// and the species. Numbers saturate, so a huge number never overflows. The type lookup lives
// in readobjnam_lookup, the creation in readobjnam_make.

#include "readobjnam.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <vector>

#include "ascii.h"
#include "botl.h"
#include "gamestate.h"
#include "mondata.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "readobjnam_internal.h"
#include "rng.h"
#include "strutil.h"

namespace {

// Longer wishes are cut: no name in the game comes near this.
constexpr size_t max_wish_length = 255;

// Reads the digits at s[*pos] (none gives 0), saturating at limit.
int32_t read_number(const std::string &s, size_t *pos, int32_t limit)
{
    int64_t n = 0;
    while (*pos < s.size() && ascii_isdigit(s[*pos])) {
        // The sum is formed in 64 bits and then cut, so it cannot overflow. With limit 127, "300"
        // goes 3, 30, 127, and further digits are still consumed, leaving *pos behind the number.
        n = std::min<int64_t>(n * 10 + (s[*pos] - '0'), limit);
        ++*pos;
    }
    return int32_t(n);
}

void skip_spaces(const std::string &s, size_t *pos)
{
    while (*pos < s.size() && s[*pos] == ' ')
        ++*pos;
}

// Each word ends in a space, so only whole words match: "lit " does not take the start of
// "little".
struct prefix_word {
    const char *word;
    void (*apply)(wish_request &w);
};

// An erosion word takes the level a "very" or "thoroughly" before it asked for.
void erode(int wish_request::*which, wish_request &w)
{
    // "rusty" gives 1, "very rusty" 2 and "thoroughly rusty" 3. The modifier is then cleared, so a
    // second erosion word starts again at 1.
    w.*which = std::min(1 + w.very, 3);
    w.very = 0;
}

void erode1(wish_request &w) { erode(&wish_request::erosion1, w); }

void erode2(wish_request &w) { erode(&wish_request::erosion2, w); }

// clang-format off
//  word               effect
const prefix_word prefix_words[] = {
    {"blessed ",       [](wish_request &w) { w.blessed = true; }},
    {"holy ",          [](wish_request &w) { w.blessed = true; }},
    {"cursed ",        [](wish_request &w) { w.cursed = true; }},
    {"unholy ",        [](wish_request &w) { w.cursed = true; }},
    {"uncursed ",      [](wish_request &w) { w.uncursed = true; }},
    {"rustproof ",     [](wish_request &w) { w.proof = true; }},
    {"erodeproof ",    [](wish_request &w) { w.proof = true; }},
    {"corrodeproof ",  [](wish_request &w) { w.proof = true; }},
    {"fixed ",         [](wish_request &w) { w.proof = true; }},
    {"fireproof ",     [](wish_request &w) { w.proof = true; }},
    {"rotproof ",      [](wish_request &w) { w.proof = true; }},
    {"lit ",           [](wish_request &w) { w.lit = 1; }},
    {"burning ",       [](wish_request &w) { w.lit = 1; }},
    {"unlit ",         [](wish_request &w) { w.lit = 0; }},
    {"extinguished ",  [](wish_request &w) { w.lit = 0; }},
    {"unlabeled ",     [](wish_request &w) { w.unlabeled = true; }},
    {"unlabelled ",    [](wish_request &w) { w.unlabeled = true; }},
    {"blank ",         [](wish_request &w) { w.unlabeled = true; }},
    {"poisoned ",      [](wish_request &w) { w.poisoned = true; }},
    {"greased ",       [](wish_request &w) { w.greased = true; }},
    {"very ",          [](wish_request &w) { w.very = 1; }},
    {"thoroughly ",    [](wish_request &w) { w.very = 2; }},
    {"rusty ",         erode1},
    {"rusted ",        erode1},
    {"burnt ",         erode1},
    {"burned ",        erode1},
    {"corroded ",      erode2},
    {"rotted ",        erode2},
    {"partly eaten ",  [](wish_request &w) { w.partly_eaten = true; }},
    {"historic ",      [](wish_request &w) { w.historic = true; }},
    {"diluted ",       [](wish_request &w) { w.diluted = true; }},
    {"empty ",         [](wish_request &w) { w.tin_contents = 1; }},
};
// clang-format on
static_assert(std::size(prefix_words) == 32);

// One prefix at pos; false when none is there.
bool take_prefix(const std::string &s, size_t *pos, wish_request &w)
{
    // Every success moves *pos forward, which is what ends the loop in readobjnam(). The caller
    // makes sure that some text is left.
    const std::string rest = s.substr(*pos);
    if (starts_with_nocase(rest, "an ") || starts_with_nocase(rest, "a ")) {
        w.count = 1;
        *pos += rest[1] == ' ' ? 2 : 3;
        return true;
    }
    if (starts_with_nocase(rest, "the ")) {
        *pos += 4;
        return true;
    }
    // Zero means that no count was read yet, so a second number stays in the text. A lone "0" is
    // also left for the name lookup.
    if (!w.count && ascii_isdigit(rest[0]) && rest != "0") {
        w.count = read_number(s, pos, INT32_MAX);
        skip_spaces(s, pos);
        return true;
    }
    if (rest[0] == '+' || rest[0] == '-') {
        // Sign and size are kept apart: "-3" gives sign -1 and spe 3.
        w.sign = rest[0] == '+' ? 1 : -1;
        ++*pos;
        w.spe = read_number(s, pos, 127);
        skip_spaces(s, pos);
        return true;
    }
    // The word shares the poisoned flag. Outside debug mode it is not a prefix and stays in the
    // text.
    if (flags.debug && starts_with_nocase(rest, "trapped ")) {
        w.poisoned = true;
        *pos += 8;
        return true;
    }
    for (const prefix_word &p : prefix_words)
        if (starts_with_nocase(rest, p.word)) {
            p.apply(w);
            *pos += std::strlen(p.word);
            return true;
        }
    return false;
}

// "(n)", "(n:m)" or "(lit)" at the end of the name.
void take_parenthesis(std::string &s, wish_request &w)
{
    // "wand of fire (1:4)" leaves "wand of fire" with recharged 1 and spe 4. A number without a
    // colon is the charge alone, and (0:-1) gives sign -1 and spe 1.
    const size_t open = s.rfind('(');
    if (s.size() < 2 || open == std::string::npos)
        return;
    std::string inside = s.substr(open + 1);
    // The space before the parenthesis goes too, so that text put back afterwards joins with a
    // single space.
    s.erase(open > 0 && s[open - 1] == ' ' ? open - 1 : open);
    if (equals_nocase(inside, "lit)")) {
        w.lit = 1;
        return;
    }
    size_t pos = 0;
    auto signed_number = [&]() {
        const bool negative = pos < inside.size() && inside[pos] == '-';
        pos += negative;
        const int32_t n = read_number(inside, &pos, 127);
        return negative ? -n : n;
    };
    int first = signed_number(), recharge = 0;
    if (pos < inside.size() && inside[pos] == ':') {
        pos++;
        // A colon shows that the number already read was the recharge count; the charges follow
        // it.
        recharge = first;
        first = signed_number();
    }
    // Anything but a closing parenthesis here drops the whole tail from the text and resets both
    // numbers, including a spe read earlier from a prefix.
    if (pos >= inside.size() || inside[pos] != ')') {
        w.spe = w.recharged = 0;
        return;
    }
    w.sign = first < 0 ? -1 : 1;
    w.spe = std::min(first < 0 ? -first : first, 127);
    // A negative recharge count becomes 0 and a large one 7.
    w.recharged = std::clamp(recharge, 0, 7);
    // What followed the parenthesis is put back: "wand (0:3) named X" becomes "wand named X", and
    // read_request() can still split off the name.
    s += inside.substr(pos + 1);
}

// Cuts the text at the first (case-blind) occurrence of marker; what follows goes to *tail.
bool split_off(std::string &s, const char *marker, std::string *tail)
{
    const char *at = strstri(s.c_str(), marker);
    if (!at)
        return false;
    // The offset is taken before s changes, since at points into its buffer; the tail is likewise
    // copied before the cut. When the marker is missing, s and *tail stay as they were.
    const size_t where = size_t(at - s.c_str());
    if (tail)
        *tail = s.substr(where + std::strlen(marker));
    s.erase(where);
    return true;
}

void take_pairs_and_sets(std::string &s, wish_request &w)
{
    // Doubled in 64 bits and capped. "pair of boots" turns a count of 1 into 2 and "2 pairs of
    // boots" gives 4, while a set leaves the count alone.
    auto doubled = [](int32_t c) { return int32_t(std::min<int64_t>(int64_t(c) * 2, INT32_MAX)); };
    if (starts_with_nocase(s, "pair of ")) {
        s.erase(0, 8);
        w.count = doubled(w.count);
    } else if (w.count > 1 && starts_with_nocase(s, "pairs of ")) {
        s.erase(0, 9);
        w.count = doubled(w.count);
    } else if (starts_with_nocase(s, "set of ")) {
        s.erase(0, 7);
    } else if (starts_with_nocase(s, "sets of ")) {
        s.erase(0, 8);
    }
}

// Takes a monster from either end of the text: "statue of newt" and "newt statue" both leave
// "statue" with the species set.
void take_species(std::string &s, wish_request &w)
{
    const char *text = s.c_str();
    // After these words " of " introduces the kind of item, so it is not searched for a monster.
    if (!strstri(text, "wand ") && !strstri(text, "spellbook ") && !strstri(text, "finger ")) {
        const char *of = strstri(text, " of ");
        if (of && (w.species = name_to_mon(of + 4)) != NON_PM) {
            s.erase(size_t(of - text));
            return;
        }
    }
    // Item names that begin like a monster's name; they must stay whole for the type lookup.
    for (const char *exception : {"samurai sword", "wizard lock", "ninja-to", "master key", "magenta"})
        if (starts_with_nocase(s, exception))
            return;
    if (s.size() <= 2 || (w.species = name_to_mon(text)) == NON_PM)
        return;
    // The text may have matched by a title whose length differs from the species' own name, so the
    // length to cut depends on which one matched. It is then held to the length of the text.
    int title_length = 0;
    const int by_title = title_to_mon(text, nullptr, &title_length);
    size_t skip = by_title == w.species ? size_t(title_length) : std::strlen(mons[w.species].mname);
    skip = std::min(skip, s.size());
    std::string rest = s.substr(skip);
    // Drops the separating space, along with a plural ending before it.
    if (!rest.empty() && rest[0] == ' ')
        rest.erase(0, 1);
    else if (starts_with_nocase(rest, "s "))
        rest.erase(0, 2);
    else if (starts_with_nocase(rest, "es "))
        rest.erase(0, 3);
    else if (rest.empty() && w.label.empty() && w.user_name.empty()) {
        w.species = NON_PM;  // the text only names a monster
        return;
    }
    s = rest;
}

// "otyp #n" of debug mode.
bool take_debug_type(const std::string &s, wish_request &w)
{
    if (!flags.debug || !starts_with_nocase(s, "otyp #"))
        return false;
    size_t pos = 6;
    // Saturating at num_object_types makes an oversized number fail the range test below. Text
    // after the digits is refused too.
    const int32_t n = read_number(s, &pos, num_object_types);
    if (pos != s.size() || n < 1 || n >= num_object_types)
        return false;
    w.otyp = int(n);
    return true;
}

// One entry is drawn evenly, so spellbooks, armor and food, listed twice, each come up 2 times in
// 14 and the other classes once.
constexpr std::array<int, 14> wish_classes = {
    OCLASS_WAND,  OCLASS_RING,     OCLASS_POTION, OCLASS_SCROLL, OCLASS_GEM,
    OCLASS_AMULET, OCLASS_SPELLBOOK, OCLASS_SPELLBOOK, OCLASS_WEAPON, OCLASS_ARMOR,
    OCLASS_ARMOR, OCLASS_TOOL,     OCLASS_FOOD,   OCLASS_FOOD};

// Keeps a class that is already set and draws one otherwise. The exact type is cleared, while the
// other wishes, such as blessed, stay in w.
obj *random_of_class(wish_request &w, int wishtype)
{
    if (!w.oclass)
        w.oclass = wish_classes[size_t(rn2(int(wish_classes.size())))];
    w.otyp = 0;
    return make_wished_object(w, wishtype);
}

bool is_refusal(const std::string &s)
{
    return equals_nocase(s, "nothing") || equals_nocase(s, "nil") || equals_nocase(s, "none");
}

// Steps up to the type name; the text left over is the name to look up.
std::string read_request(std::string s, wish_request &w)
{
    // The order matters. The parenthesis goes first because it may stand before a name. Splitting
    // at " named " before " called " reads "potion called foo named bar" as user name "foo" and
    // name "bar".
    take_parenthesis(s, w);
    split_off(s, " named ", &w.name);
    if (std::string called; split_off(s, " called ", &called))
        w.user_name = called;
    if (!split_off(s, " labeled ", &w.label))
        split_off(s, " labelled ", &w.label);
    // Has to come before take_species(), which would otherwise look for a monster after " of ".
    if (split_off(s, " of spinach", nullptr))
        w.tin_contents = 2;
    take_pairs_and_sets(s, w);
    take_species(s, w);
    if (!s.empty()) {
        const std::string singular_text = makesingular(s.c_str());
        // A plural without a larger number means two: "daggers" gives 2, "3 daggers" stays 3. The
        // caller has already turned a missing count into 1.
        if (singular_text != s && w.count == 1)
            w.count = 2;
        s = singular_text;
    }
    return s;
}

}  // namespace

bool starts_with_nocase(const std::string &s, const char *prefix)
{
    const size_t n = std::strlen(prefix);
    if (s.size() < n)
        return false;
    for (size_t i = 0; i < n; i++)
        if (ascii_tolower(s[i]) != ascii_tolower(prefix[i]))
            return false;
    return true;
}

bool ends_with_nocase(const std::string &s, const char *suffix)
{
    const size_t n = std::strlen(suffix);
    // The length test comes first, because the subtraction would wrap round for a text shorter
    // than the suffix.
    return s.size() >= n && equals_nocase(s.substr(s.size() - n), suffix);
}

bool equals_nocase(const std::string &s, const char *t)
{
    return s.size() == std::strlen(t) && starts_with_nocase(s, t);
}

// Returns the caller's nothing object for a refusal, &zeroobj when debug mode made terrain
// instead, and null when the text is not understood.
obj *readobjnam(const char *text, obj *nothing, bool from_user, int wishtype)
{
    const std::string typed = text ? std::string(text).substr(0, max_wish_length) : std::string();
    // mungspaces() works on a writable, terminated buffer, so the text is copied into one and the
    // result copied back out.
    std::vector<char> buf(typed.begin(), typed.end());
    buf.push_back('\0');
    std::string s = mungspaces(buf.data());
    if (is_refusal(s))
        return nothing;
    wish_request w;
    // An inventory letter such as "b - " is taken off the front and remembered; '$' is accepted as
    // well but stored as no letter.
    if (s.size() >= 4 && (letter(s[0]) || s[0] == '$') && s.compare(1, 3, " - ") == 0) {
        w.letter = s[0] == '$' ? 0 : s[0];
        s.erase(0, 4);
    }
    // Kept with its prefix words, which the loop below removes, for look_up_wished_type().
    const std::string fruit_text = s;
    size_t pos = 0;
    while (pos < s.size() && take_prefix(s, &pos, w)) {
    }
    s.erase(0, pos);
    // Nothing but prefixes was typed, as in "blessed": a random object is made that still gets
    // them.
    if (s.empty())
        return random_of_class(w, wishtype);
    // Done only after the prefixes, because take_prefix() reads a zero count as no number yet.
    if (!w.count)
        w.count = 1;
    s = read_request(s, w);
    if (s.empty())
        return random_of_class(w, wishtype);
    if (take_debug_type(s, w))
        return make_wished_object(w, wishtype);
    switch (look_up_wished_type(w, s, fruit_text)) {
    case wish_lookup::type_found:
    case wish_lookup::gold:
        return make_wished_object(w, wishtype);
    case wish_lookup::class_only:
        // The same words can name a class of objects and a piece of terrain. In debug mode a
        // user's wish tries the terrain first, and a random object of the class is made only if
        // that fails.
        if (flags.debug && from_user && make_wished_terrain(s))
            return &zeroobj;
        return random_of_class(w, wishtype);
    case wish_lookup::none:
        break;
    }
    if (flags.debug && from_user && make_wished_terrain(s))
        return &zeroobj;
    return nullptr;
}
