// The escapes of quest text lines: each '%' and letter becomes a phrase about the hero, the
// role or the quest, optionally changed by a modifier letter after it.
#include "quest_escapes.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

#include "artifact.h"
#include "ascii.h"
#include "botl.h"
#include "gamestate.h"
#include "god_names.h"
#include "messages.h"
#include "mon_names.h"
#include "objnam.h"
#include "prop.h"
#include "role.h"
#include "xcrypt.h"
#include "you.h"

namespace {

// The name of a quest species; "the " goes before a name that is not a proper one.
const char *species_name(int16_t mndx, bool with_article)
{
    // An index outside the species table yields an empty phrase instead of reading past mons.
    if (mndx < 0 || mndx >= num_species)
        return "";
    const permonst &pm = mons[mndx];
    if (!with_article || (pm.mflags2 & FlProperName))
        return pm.mname;
    return msgcat("the ", pm.mname);
}

const char *first_dungeon_name()
{
    // The length is limited to the size of the array, so a name that fills it without a closing
    // NUL is still read correctly; the std::string copy supplies the terminator.
    const char *name = gamestate.dungeons[0].dname;
    return msg_from_string(std::string(name, strnlen(name, sizeof gamestate.dungeons[0].dname))
                               .c_str());
}

const char *role_name()
{
    // The female name is optional, and a role without one uses the male name for every hero.
    return u.ufemale && urole.name.f ? urole.name.f : urole.name.m;
}

// Each phrase is a function, run only when its letter is met, so the text follows the hero's state
// at that moment, such as the current level or blindness.
struct escape {
    char letter;
    const char *(*phrase)();
};

// clang-format off
//   letter  phrase
constexpr escape escapes[] = {
    {'A', [] { return align_str(u.ualign.type); }},
    {'a', [] { return align_str(u.ualignbase[1]); }},
    {'C', [] { return "chaotic"; }},
    {'L', [] { return "lawful"; }},
    {'N', [] { return "neutral"; }},
    {'D', [] { return align_gname(A_LAWFUL); }},
    {'d', [] { return align_gname(u.ualignbase[1]); }},
    {'G', [] { return align_gtitle(u.ualignbase[1]); }},
    {'H', [] { return urole.homebase; }},
    {'i', [] { return urole.intermed; }},
    {'c', [] { return role_name(); }},
    {'r', [] { return rank_of(u.ulevel, urole.malenum, u.ufemale); }},
    {'R', [] { return rank_of(14, urole.malenum, u.ufemale); }},
    {'s', [] { return u.ufemale ? "sister" : "brother"; }},
    {'S', [] { return u.ufemale ? "daughter" : "son"; }},
    {'l', [] { return species_name(urole.ldrnum, true); }},
    {'n', [] { return species_name(urole.neminum, true); }},
    {'g', [] { return species_name(urole.guardnum, false); }},
    {'o', [] { return the(artiname(urole.questarti)); }},
    {'p', [] { return static_cast<const char *>(u.uplname); }},
    {'x', [] { return u_have_property(BLINDED, any_reason, false) ? "sense" : "see"; }},
    {'Z', [] { return first_dungeon_name(); }},
};
// clang-format on
static_assert(std::size(escapes) == 22);

// The phrase of an escape letter; an unknown letter stands for nothing.
const char *phrase_of(char letter)
{
    // Letters are compared with case: 'l' gives the quest leader while 'L' gives "lawful".
    for (const escape &e : escapes)
        if (e.letter == letter) {
            const char *phrase = e.phrase();
            // A null phrase becomes empty text here because convert_line appends the result to a
            // std::string, which must not be given null.
            return phrase ? phrase : "";
        }
    return "";
}

// A letter of this set directly after an escape is always taken as a modifier, never as plain
// text. The set must match the cases of modified.
bool is_modifier(char c)
{
    // The test for NUL is needed because strchr also finds the terminator of the set.
    return c && std::strchr("AaCPpSst", c);
}

// Returns a pointer into the phrase itself, not a copy, so the result lives only as long as the
// phrase. The match ignores case: "The Oracle" gives "Oracle", while "Theory" has no space after
// its article letters and comes back whole.
const char *without_the(const char *phrase)
{
    constexpr std::string_view article = "the ";
    std::string_view s = phrase;
    if (s.size() < article.size())
        return phrase;
    for (size_t i = 0; i < article.size(); i++)
        if (ascii_tolower(static_cast<unsigned char>(s[i])) != article[i])
            return phrase;
    return phrase + article.size();
}

// With 'P' the plural is formed before capitalising, and with 'S' the capital comes before the
// possessive ending. For a leader whose phrase begins with "the ", "%lC" capitalises that article,
// not the name.
const char *modified(const char *phrase, char modifier)
{
    switch (modifier) {
    case 'A': return An(phrase);
    case 'a': return an(phrase);
    case 'C': return msgupcasefirst(phrase);
    case 'P': return msgupcasefirst(makeplural(phrase));
    case 'p': return makeplural(phrase);
    case 'S': return s_suffix(msgupcasefirst(phrase));
    case 's': return s_suffix(phrase);
    case 't': return without_the(phrase);
    default: return phrase;
    }
}

}  // namespace

const char *convert_line(const char *stored)
{
    // The buffer has exactly the length of the stored text, which relies on xcrypt keeping the
    // length unchanged.
    std::string plain(std::strlen(stored), '\0');
    xcrypt(stored, plain.data());
    // Without a line break find_first_of returns npos, and the minimum then keeps the whole text.
    // The cut must follow unscrambling, since the break is looked for in the plain text.
    plain.resize(std::min(plain.find_first_of("\n\r"), plain.size()));
    std::string shown;
    for (size_t i = 0; i < plain.size(); i++) {
        // A '%' in last place has no letter to read, so it is copied like ordinary text.
        if (plain[i] != '%' || i + 1 == plain.size()) {
            shown += plain[i];
            continue;
        }
        char letter = plain[++i];
        if (letter == '%') {
            shown += '%';
            continue;
        }
        const char *phrase = phrase_of(letter);
        // Consumes a second letter only if one remains and is a modifier. In "%ns!" the 'n' picks
        // the nemesis, the 's' makes it possessive, and the loop resumes at '!'.
        if (i + 1 < plain.size() && is_modifier(plain[i + 1]))
            phrase = modified(phrase, plain[++i]);
        shown += phrase;
    }
    // The local string ends with this function, so its text is copied into storage that outlives
    // the call.
    return msg_from_string(shown.c_str());
}
