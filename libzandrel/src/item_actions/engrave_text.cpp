// Engraving texts: how letters wear into others, the fixed texts of random engravings and
// the epitaphs of headstones.

#include "engrave.h"

#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

#include "level.h"
#include "messages.h"
#include "rumors.h"

namespace {

// clang-format off
// A character and what it may wear into, searched in this order.
struct rubout {
    char wipefrom;
    // Each character of the string is one possible replacement, so "Pb[" offers three. The string
    // must not be empty, because its length is used as a divisor when one is picked.
    const char *wipeto;
};
// A character with no entry, such as 'J' or '2', wears to '?'. Replacements may have entries of
// their own, so wear can go on in steps: 'R' to 'P', 'P' to 'F', 'F' to '|', and '|' to a blank.
constexpr rubout rubouts[] = {
    {'A', "^"},     {'B', "Pb["},   {'C', "("},     {'D', "|)["},   {'E', "|FL[_"},
    {'F', "|-"},    {'G', "C("},    {'H', "|-"},    {'I', "|T_"},   {'K', "|<"},
    {'L', "|_"},    {'M', "|NV"},   {'N', "|\\"},   {'O', "C()"},   {'P', "F"},
    {'Q', "OC("},   {'R', "PF"},    {'S', "5"},     {'T', "|"},     {'U', "J"},
    {'V', "/\\"},   {'W', "^V/\\"}, {'X', "/\\"},   {'Z', "/"},     {'a', "c"},
    {'b', "|"},     {'d', "c|"},    {'e', "c"},     {'f', "t"},     {'g', "c"},
    {'h', "n"},     {'j', "i"},     {'k', "|"},     {'l', "|"},     {'m', "nr"},
    {'n', "r"},     {'o', "c"},     {'q', "c"},     {'t', "-"},     {'w', "v"},
    {'y', "v"},     {':', "."},     {';', ","},     {',', ","},     {'0', "C("},
    {'1', "|"},     {'6', "o"},     {'7', "/"},     {'8', "3o"},
};
static_assert(std::size(rubouts) == 49);

constexpr const char *random_mesg[] = {
    "Viridira",
    "ViridiraViridira",
    "ViridiraViridiraViridira",
    "ElberetnElherethLlberethElbcrethElbere?hElbercthFlbereth",
    "A Viridira Gilthoniel",
    "Vlad was here",
    "ad aerarium",
    "I never hit with a wielded weapon, but I changed form six times.",
    "Always name your kitten after a famous wizard.",
    "Owlbreath",
    "Galadriel",
    "Kilroy was here",
    "A.S. ->",
    "<- A.S.",
    "You won't get it up the steps",
    "Plugh",
    "Fee fie foe foo [sic]",
    "You are in a maze of twisty little passages, all alike.",
    "You have died of dysentery.",
    "The cake is a lie.",
    "We all make choices, but in the end our choices make us.",
    "Lasciate ogni speranza o voi ch'entrate.",
    "Well Come",
    "We juggle priceless eggs in variable gravity.",
    "They therefore went up here with much agility and speed",
    "We are the dead.",
    "To sleep, perchance to dream, aye, there's the rub.",
    "We apologize for the inconvenience.",
    "See you next Wednesday",
    "notary sojak",
    "For a good time call 8?7-5309",
    "Please don't feed the animals.",
    "Never odd or even, a gnome's sign reads.",
    "Two thumbs up!",
    "Hello, World!",
    "As if!",
    "Klaatu barada nikto!",
    "When the goat turns red strikes true.",
    "It is a far, far better thing I do than I have ever done.",
    "All dungeon adventurers are equal; but some are more equal than others.",
};
static_assert(std::size(random_mesg) == 40);

constexpr const char *epitaphs[] = {
    "Rest in peace",
    "R.I.P.",
    "Rest In Pieces",
    "Note -- there are NO valuable items in this grave",
    "1994-1995. The Longest-Lived Hacker Ever",
    "The Grave of the Unknown Hacker",
    "We weren't sure who this was, but we buried him here anyway",
    "Sparky -- he was a very good dog",
    "Beware of Electric Third Rail",
    "Made in Taiwan",
    "Og friend. Og good dude. Og died. Og now food",
    "Beetlejuice Beetlejuice Beetlejuice",
    "Look out below!",
    "Please don't dig me up. I'm perfectly happy down here. -- Resident",
    "Postman, please note forwarding address: Zuvizade, Asmodeus's Fortress, fifth manes on the left",
    "Mary had a little lamb/Its fleece was white as snow/When Mary was in trouble/The lamb was first to go",
    "Be careful, or this could happen to you!",
    "Soon you'll join this fellow in hell! -- the Wizard of Zaduzi",
    "Caution! This grave contains toxic waste",
    "Sum quod eris",
    "Here lies an Atheist, all dressed up and no place to go",
    "Here lies Ezekiel, age 102.  The good die young.",
    "Here lies my wife: Here let her lie! Now she's at rest and so am I.",
    "Here lies Johnny Yeast. Pardon me for not rising.",
    "He always lied while on the earth and now he's lying in it",
    "I made an ash of myself",
    "Soon ripe. Soon rotten. Soon gone. But not forgotten.",
    "Here lies the body of Jonathan Blake. Stepped on the gas instead of the brake.",
    "Go away!",
};
static_assert(std::size(epitaphs) == 29);
// clang-format on

constexpr std::string_view small_marks = "?.,'`-|_";

// A null result is an ordinary answer here: wear_one then writes '?'.
const rubout *rubout_of(char c)
{
    for (const rubout &r : rubouts)
        if (r.wipefrom == c)
            return &r;
    return nullptr;
}

// The seeded sequence: each step multiplies by 31 modulo 255, never settling on 0.
unsigned next_seed(unsigned seed)
{
    // 31 shares no factor with 255, so only a multiple of 255 gives 0; a seed of 10 gives 310 %
    // 255 = 55. The 0 must be replaced, since wear_one reads a seed of 0 as a request for random
    // draws.
    seed = seed * 31 % 255;
    return seed ? seed : 1;
}

// One pass of wear at a position of text of length lth.
void wear_one(char *text, int lth, unsigned &seed)
{
    int nxt, use;
    // A seed of 0 draws from rn2, so results differ from call to call. With any other seed the
    // position, the kind of wear and the replacement all follow from the seed, so the same text,
    // count and seed give the same result.
    if (!seed) {
        nxt = rn2(lth);
        use = rn2(4);
    } else {
        // The position uses the seed as it stands, before it is stepped. For "Elbereth" with seed
        // 10, 10 % 8 picks the 'b', the seed becomes 55, and 55 % 4 = 3 allows the table. After
        // the step to 175 the sole choice '|' is taken, giving "El|ereth".
        nxt = int(seed % unsigned(lth));
        seed = next_seed(seed);
        use = int(seed % 4);
    }
    char &c = text[nxt];
    // A blank uses up the pass without a change. The seed has already moved on, so the next pass
    // does not simply repeat this one.
    if (c == ' ')
        return;
    // These marks vanish at once, whatever use holds. '?' is among them, so a character already
    // worn to '?' disappears when it is hit again.
    if (small_marks.find(c) != std::string_view::npos) {
        c = ' ';
        return;
    }
    // When use is 0, one case in four, the table is skipped and even a listed character turns
    // straight into '?'.
    const rubout *r = use ? rubout_of(c) : nullptr;
    if (!r) {
        c = '?';
        return;
    }
    const int choices = int(std::strlen(r->wipeto));
    int index;
    if (!seed) {
        index = rn2(choices);
    } else {
        // The step is written out here because the index is taken from the raw product, before a 0
        // is turned into 1. Calling next_seed would give index 1 instead of 0 in that case and
        // change the worn text.
        seed = seed * 31 % 255;
        index = int(seed % unsigned(choices));
        if (!seed)
            seed = 1;
    }
    c = r->wipeto[index];
}

}  // namespace

// Works in place. Wear swaps single characters and the end can only be cut back, so the caller's
// buffer never needs to grow.
void wipeout_text(char *text, int cnt, unsigned seed)
{
    // The length is measured once, and passes never write a terminator, so it stays valid
    // throughout. An empty text skips the passes, which would otherwise divide by 0.
    const int lth = int(std::strlen(text));
    if (lth > 0)
        for (int pass = 0; pass < cnt; pass++)
            wear_one(text, lth, seed);
    // Only blanks at the end are cut; leading and inner ones stay and keep the remaining letters
    // in place. This runs even when cnt is 0, and a text worn to nothing but blanks becomes empty.
    for (int end = lth; end > 0 && text[end - 1] == ' '; end--)
        text[end - 1] = '\0';
}

const char *eroded_text(const char *text, int cnt, unsigned seed)
{
    // Wear writes into its buffer, so a copy is needed: callers may pass string literals, as
    // random_engraving does.
    std::string copy(text);
    wipeout_text(copy.data(), cnt, seed);
    // Trimming writes terminators but does not change the size of copy, so the text is handed on
    // as a C string that ends at the first one. A pointer into copy itself would dangle after the
    // return.
    return msg_from_string(copy.c_str());
}

const char *random_engraving(enum rng stream)
{
    const char *text = nullptr;
    // Three times in four a rumor is asked for. The fixed list serves the remaining quarter and
    // also any null or empty rumor.
    if (rn2_on_rng(4, stream))
        text = getrumor(0, true, nullptr, stream);
    if (!text || !*text)
        text = random_mesg[rn2_on_rng(int(std::size(random_mesg)), stream)];
    // One pass for every four characters: "Vlad was here" has 13, so it gets 3. Passes may hit
    // blanks or the same place twice, so fewer letters may change. Texts under four characters are
    // not worn.
    const int cnt = int(std::strlen(text)) / 4;
    // Adding 1 gives seeds from 1 to 255. It must not be 0, or the wear would draw from rn2
    // instead of depending on stream alone.
    return eroded_text(text, cnt, unsigned(rn2_on_rng(255, stream)) + 1);
}

const char *random_epitaph(const struct level *lev)
{
    return epitaphs[rn2_on_rng(int(std::size(epitaphs)), rng_for_level(&lev->z))];
}
