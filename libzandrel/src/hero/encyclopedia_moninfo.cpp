// The species information lines the encyclopedia shows for a creature: generation,
// resistances, what its corpse gives, its nature, abilities and attacks, from the species
// table alone.
#include "encyclopedia.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "gamestate.h"
#include "menulist.h"
#include "permonst.h"
#include "role.h"
#include "spoiler.h"
#include "terrain.h"
#include "zandrel_types.h"

namespace {

// A list of words joined by ", ".
struct word_list {
    // The joined words themselves; an empty string stands for an empty list, so add expects a word
    // that is not empty.
    std::string text;
    void add(const char *word)
    {
        if (!text.empty())
            text += ", ";
        text += word;
    }
    // The word is passed in either way, which lets the callers below write one flag test per line
    // in the order the words are to be shown.
    void add_if(bool cond, const char *word)
    {
        if (cond)
            add(word);
    }
    bool empty() const { return text.empty(); }
};

struct named_bit {
    unsigned bit;
    const char *word;
};

// clang-format off
//                                         bit    word
constexpr named_bit resistance_words[] = {{0x01, "fire"},   {0x02, "cold"},
                                          {0x04, "sleep"},  {0x08, "disintegration"},
                                          {0x10, "shock"},  {0x20, "poison"},
                                          {0x40, "acid"},   {0x80, "petrification"}};
// clang-format on
static_assert(std::size(resistance_words) == 8);
// Counts from the start of the table above, so this works because acid and petrification are its
// last two rows. Reordering the rows would change what corpses are said to convey.
constexpr int conveyable_resistances = 6;  // acid and petrification are never conveyed

// Compares whole names exactly, so "bat" does not cover "giant bat" and both must be listed.
// Renaming a species in the table quietly drops it from the special cases here.
bool named(const permonst *pm, std::initializer_list<const char *> names)
{
    for (const char *name : names)
        if (!std::strcmp(pm->mname, name))
            return true;
    return false;
}

// fmt must hold exactly one %s and no other conversion, since arg is the one value passed. Text
// beyond 255 characters is cut.
void line(zd_menulist *menu, const char *fmt, const char *arg)
{
    char buf[256];
    std::snprintf(buf, sizeof buf, fmt, arg);
    add_menu_txt(menu, buf, MI_TEXT);
}

const char *frequency_word(unsigned geno)
{
    // The mask keeps the index within the eight words, whatever the higher bits of geno hold: 0x83
    // gives 3, "slightly rare".
    static const char *const words[] = {"not randomly generated", "very rare", "rare",
                                        "slightly rare", "common", "very common",
                                        "very common", "very common"};
    return words[geno & 7u];
}

void add_generation(zd_menulist *menu, const permonst *pm)
{
    // A unique creature gets this one line and nothing on place, groups or frequency.
    if (pm->geno & 0x1000) {
        add_menu_txt(menu, "Unique.", MI_TEXT);
        return;
    }
    char buf[256];
    // The first matching bit wins in each choice. A geno of 0x81 reads "Theoretically can appear
    // anywhere in groups, very rare."
    std::snprintf(buf, sizeof buf, "Theoretically %s%s, %s.",
                  pm->geno & 0x400   ? "only appears in Zuvizade"
                  : pm->geno & 0x800 ? "only appears outside Zuvizade"
                                     : "can appear anywhere",
                  pm->geno & 0x80 ? " in groups" : pm->geno & 0x40 ? " in large groups" : "",
                  frequency_word(pm->geno));
    add_menu_txt(menu, buf, MI_TEXT);
}

word_list resistances(unsigned mask, int count)
{
    word_list list;
    // count must not exceed the eight table rows. The words follow table order, so a mask of 0x05
    // gives "fire, sleep".
    for (int i = 0; i < count; i++)
        list.add_if(mask & resistance_words[i].bit, resistance_words[i].word);
    return list;
}

void add_corpse(zd_menulist *menu, const permonst *pm)
{
    const bool flayer = named(pm, {"mind flayer", "master mind flayer"});
    word_list conveyed;
    const word_list res = resistances(pm->mconveys, conveyable_resistances);
    // The word is added once for the whole group, so fire and cold with teleportitis read "fire,
    // cold resistance, teleportitis".
    if (!res.empty())
        conveyed.add((res.text + " resistance").c_str());
    // The same two flag bits are shown by add_abilities as powers of the living creature.
    conveyed.add_if(pm->mflags1 & 0x2000000, "teleportitis");
    conveyed.add_if(pm->mflags1 & 0x4000000, "teleport control");
    conveyed.add_if(flayer || named(pm, {"floating eye"}), "telepathy");
    // Comes before the other results, so a species that leaves no corpse is never said to convey
    // anything, whatever its conveyed bits. add_diet tests the same bit.
    if (pm->geno & 0x10)
        return add_menu_txt(menu, "Leaves no corpse.", MI_TEXT);
    if (named(pm, {"quantum mechanic"}))
        return add_menu_txt(menu, "Corpse conveys: ?", MI_TEXT);
    if (flayer)
        return conveyed.empty() ? add_menu_txt(menu, "Corpse conveys intelligence", MI_TEXT)
                                : line(menu, "Corpse conveys intelligence, %s",
                                       conveyed.text.c_str());
    if (!conveyed.empty())
        return line(menu, "Corpse conveys %s.", conveyed.text.c_str());
    // Reached with nothing conveyed. For these species the sentence denies resistances alone and
    // does not claim that the corpse does nothing.
    const bool gives_little =
        named(pm, {"newt", "nurse", "wraith", "yellow light", "giant bat", "bat", "giant mimic",
                   "large mimic", "small mimic", "lizard", "chameleon", "doppelganger"});
    add_menu_txt(menu, gives_little ? "Corpse conveys no resistances." : "Corpse conveys nothing.",
                 MI_TEXT);
}

const char *size_word(int msize)
{
    static const char *const words[] = {"tiny", "small", nullptr, "large",
                                        "huge", "big",   "big",   "gigantic"};
    // Null means that no size is mentioned, both for size 2, which has no word in the table, and
    // for a value outside 0 to 7.
    return msize >= 0 && msize < 8 ? words[msize] : nullptr;
}

void add_nature(zd_menulist *menu, const permonst *pm)
{
    word_list is;
    if (const char *size = size_word(pm->msize))
        is.add(size);
    // The bit is read the other way round: its absence earns the word.
    is.add_if(!(pm->geno & 0x20), "ungenocideable");
    // Breathless takes the place of amphibious, so a creature with both flags shows the stronger
    // word alone.
    if (pm->mflags1 & 0x400)
        is.add("breathless");
    else
        is.add_if(pm->mflags1 & 0x200, "amphibious");
    is.add_if(pm->mflags1 & 0x4, "amorphous");
    is.add_if(named(pm, {"ghost", "shade"}), "unsolid");
    is.add_if(pm->mflags1 & 0x8000000, "acidic");
    is.add_if(pm->mflags1 & 0x10000000, "poisonous");
    is.add_if(pm->mflags1 & 0x800000, "regenerating");
    is.add_if(named(pm, {"Death", "Pestilence", "Famine"}) || pm->mlet == McTroll, "reviving");
    // The whole class is called floating here, and add_abilities withholds "fly" from it for the
    // same reason.
    is.add_if(pm->mlet == McEye, "floating");
    is.add_if(named(pm, {"stalker", "black light"}), "invisible");
    // Undead already implies not living, so "nonliving" is looked at only for the rest.
    if (pm->mflags2 & 0x2)
        is.add("undead");
    else
        is.add_if(pm->mlet == McVortex || pm->mlet == McGolem || named(pm, {"manes"}),
                  "nonliving");
    if (!is.empty())
        line(menu, "Is %s.", is.text.c_str());
}

void add_abilities(zd_menulist *menu, const permonst *pm)
{
    word_list can;
    can.add_if(pm->mflags1 & 0x100, "hide");
    can.add_if(pm->mflags1 & 0x2, "swim");
    can.add_if((pm->mflags1 & 0x1) && pm->mlet != McEye, "fly");
    can.add_if(pm->mflags1 & 0x8, "phase through walls");
    can.add_if(pm->mflags1 & 0x2000000, "teleport");
    can.add_if(pm->mflags1 & 0x10, "cling");
    // A creature with both digging flags is listed under "mine" alone.
    if (pm->mflags1 & 0x40)
        can.add("mine");
    else
        can.add_if(pm->mflags1 & 0x20, "dig");
    if (!can.empty())
        line(menu, "Can %s.", can.text.c_str());
    if (named(pm, {"cockatrice", "chickatrice"}))
        add_menu_txt(menu, "Petrifies by touch.", MI_TEXT);
    if (pm->mflags1 & 0x1000000)
        add_menu_txt(menu, "Can see invisible.", MI_TEXT);
    if (pm->mflags1 & 0x4000000)
        add_menu_txt(menu, "Has teleport control.", MI_TEXT);
    // One shared bit is enough. The hero's race is read here, so the same species can show
    // different lines to different heroes.
    if (urace.selfmask & pm->mflagsr)
        add_menu_txt(menu, "Is the same race as you.", MI_TEXT);
}

bool vegan_food(const permonst *pm)
{
    // Whole classes are decided first, with exceptions by name inside them: the stalker is refused
    // although its class passes. The default admits the two named ghostly species from any other
    // class.
    switch (pm->mlet) {
    case McJelly:
    case McVortex:
    case McFungus: return true;
    case McEye: return !named(pm, {"floating eye"});
    case McElemental: return !named(pm, {"stalker"});
    case McGolem: return !named(pm, {"leather golem", "flesh golem"});
    default: return named(pm, {"ghost", "shade"});
    }
}

void add_diet(zd_menulist *menu, const permonst *pm)
{
    if (pm->geno & 0x10)
        return;
    if (vegan_food(pm))
        add_menu_txt(menu, "May be eaten by vegans.", MI_TEXT);
    else if (pm->mlet == McPudding && !named(pm, {"black pudding", "blood pudding"}))
        add_menu_txt(menu, "May be eaten by vegetarians.", MI_TEXT);
}

void add_attacks(zd_menulist *menu, const permonst *pm)
{
    word_list pair;
    bool first_line = true;
    // Flushes the collected pair as one menu line and empties it for the next. The blank lead is
    // as wide as "Attacks:", so later lines stay aligned under the first.
    auto emit = [&] {
        char buf[256];
        std::snprintf(buf, sizeof buf, "%s %s ", first_line ? "Attacks:" : "        ",
                      pair.text.c_str());
        add_menu_txt(menu, buf, MI_TEXT);
        first_line = false;
        pair = {};
    };
    int count = 0;
    for (const attack &attk : pm->mattk) {
        const char *text = oneattack(&attk);
        // The first slot without a text ends the list; slots after it are not looked at.
        if (!text)
            break;
        pair.add(text);
        // Attacks go two to a line, so three of them give a full line here and a last one from the
        // flush after the loop.
        if (++count % 2 == 0)
            emit();
    }
    if (!pair.empty())
        emit();
    if (!count)
        add_menu_txt(menu, "Has no attacks.", MI_TEXT);
}

}  // namespace

// Only appends: the caller sets the menu up beforehand and shows it afterwards, and show_entry
// adds the encyclopedia text below these lines. pm must not be null.
void add_mon_info(zd_menulist *menu, const permonst *pm)
{
    char buf[256];
    // Def turns armour class round so that higher is better: class 4 shows as 6, class -2 as 12.
    std::snprintf(buf, sizeof buf, "Difficulty %d, Def %d, Mov %d, willpower %d.",
                  int(pm->difficulty), 10 - pm->ac, int(pm->mmove), int(pm->mr));
    add_menu_txt(menu, buf, MI_TEXT);
    add_generation(menu, pm);
    // All eight rows are used for the creature's own resistances, unlike the six for its corpse.
    const word_list res = resistances(pm->mresists, 8);
    if (res.empty())
        add_menu_txt(menu, "Has no resistances.", MI_TEXT);
    else
        line(menu, "Resists %s.", res.text.c_str());
    add_corpse(menu, pm);
    add_nature(menu, pm);
    add_abilities(menu, pm);
    add_diet(menu, pm);
    add_menu_txt(menu, pm->mflags2 & 0x1 ? "Is not a valid polymorph form."
                                          : "Is a valid polymorph form.", MI_TEXT);
    add_attacks(menu, pm);
}
