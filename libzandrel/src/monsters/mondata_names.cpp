// Species identity by name and by family: the name lookup with its plural and alternate
// spellings, the growth stages, and the racial base species.

#include "mondata.h"

#include <array>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

#include "ascii.h"
#include "botl.h"
#include "gamestate.h"

namespace {

// Case-insensitive: does text begin with prefix?
bool begins_with_nocase(std::string_view text, std::string_view prefix)
{
    // A shorter text can't hold the prefix, and this test also keeps the loop's indexing in
    // bounds. An empty prefix passes and matches any text, which is why scan_species skips species
    // rows with an empty name.
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); i++)
        if (ascii_tolower(text[i]) != ascii_tolower(prefix[i]))
            return false;
    return true;
}

// Unlike begins_with_nocase, this compares bytes exactly, so the plural rules in singular_form
// that rely on it react only to lower-case endings.
bool ends_with(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// One extra spelling and the species it stands for. The text is compared with the start of the
// input, so "cavemen" also matches longer input that begins with it.
struct alternate_name {
    const char *text;
    int16_t mndx;
};

// clang-format off
constexpr alternate_name alternate_names[] = {
//   text                     species
    {"ancient grey dragon",   PM_ANCIENT_GRAY_DRAGON},
    {"elder grey dragon",     PM_ELDER_GRAY_DRAGON},
    {"grey dragon",           PM_GRAY_DRAGON},
    {"young grey dragon",     PM_YOUNG_GRAY_DRAGON},
    {"baby grey dragon",      PM_BABY_GRAY_DRAGON},
    {"grey unicorn",          PM_GRAY_UNICORN},
    {"grey ooze",             PM_GRAY_OOZE},
    {"gray-elf",              PM_GREY_ELF},
    {"mindflayer",            PM_MIND_FLAYER},
    {"master mindflayer",     PM_MASTER_MIND_FLAYER},
    {"ki rin",                PM_KI_RIN},
    {"uruk hai",              PM_URUK_HAI},
    {"orc captain",           PM_ORC_CAPTAIN},
    {"woodland elf",          PM_WOODLAND_ELF},
    {"green elf",             PM_GREEN_ELF},
    {"grey elf",              PM_GREY_ELF},
    {"gray elf",              PM_GREY_ELF},
    {"elf lord",              PM_ELF_LORD},
    {"olog hai",              PM_OLOG_HAI},
    {"arch lich",             PM_ARCH_LICH},
    {"incubi",                PM_INCUBUS},
    {"succubi",               PM_SUCCUBUS},
    {"violet fungi",          PM_VIOLET_FUNGUS},
    {"homunculi",             PM_HOMUNCULUS},
    {"baluchitheria",         PM_BALUCHITHERIUM},
    {"lurkers above",         PM_LURKER_ABOVE},
    {"cavemen",               PM_CAVEMAN},
    {"cavewomen",             PM_CAVEWOMAN},
    {"djinn",                 PM_DJINNI},
    {"mumakil",               PM_MUMAK},
    {"erinyes",               PM_ERINYS},
    {"master of thief",       PM_MASTER_OF_THIEVES},
};
// clang-format on
static_assert(std::size(alternate_names) == 32);

// One step of growth. Neither hand-written table lists a young species twice, but a grown one may
// repeat: PM_ORC_CAPTAIN follows four kinds of orc. That makes the way up unique, while the way
// down depends on row order.
struct growth_step {
    int16_t young, grown;
};

// Every age block must hold this many consecutive species, because dragon_growth adds the colour
// index to the first species of each block.
constexpr int num_dragon_colours = 9;

// The nine dragon colours run in the same order through each age's block of species.
constexpr std::array<growth_step, 4 * num_dragon_colours> dragon_growth()
{
    std::array<growth_step, 4 * num_dragon_colours> steps{};
    // Each entry is the gray dragon of one age, the first row of its block, listed from youngest
    // to oldest. Five ages give four steps per colour.
    constexpr int ages[] = {PM_BABY_GRAY_DRAGON, PM_YOUNG_GRAY_DRAGON, PM_GRAY_DRAGON,
                            PM_ELDER_GRAY_DRAGON, PM_ANCIENT_GRAY_DRAGON};
    // Colour 1 at age 2, for example, fills slot 1 * 4 + 2 = 6 with the step from PM_GRAY_DRAGON +
    // 1 to PM_ELDER_GRAY_DRAGON + 1. Nine colours of four steps fill all 36 slots.
    for (int colour = 0; colour < num_dragon_colours; colour++)
        for (int age = 0; age < 4; age++)
            steps[size_t(colour * 4 + age)] = {int16_t(ages[age] + colour),
                                               int16_t(ages[age + 1] + colour)};
    return steps;
}

// clang-format off
constexpr growth_step growth_before_dragons[] = {
//   young                     grown
    {PM_CHICKATRICE,           PM_COCKATRICE},
    {PM_PUPPY,                 PM_DOG},
    {PM_DOG,                   PM_LARGE_DOG},
    {PM_HELL_HOUND_PUP,        PM_HELL_HOUND},
    {PM_WINTER_WOLF_CUB,       PM_WINTER_WOLF},
    {PM_KITTEN,                PM_HOUSECAT},
    {PM_HOUSECAT,              PM_LARGE_CAT},
    {PM_PONY,                  PM_HORSE},
    {PM_HORSE,                 PM_WARHORSE},
    {PM_KOBOLD,                PM_LARGE_KOBOLD},
    {PM_LARGE_KOBOLD,          PM_KOBOLD_LORD},
    {PM_GNOME,                 PM_GNOME_LORD},
    {PM_GNOME_LORD,            PM_GNOME_KING},
    {PM_DWARF,                 PM_DWARF_LORD},
    {PM_DWARF_LORD,            PM_DWARF_KING},
    {PM_MIND_FLAYER,           PM_MASTER_MIND_FLAYER},
    {PM_ORC,                   PM_ORC_CAPTAIN},
    {PM_HILL_ORC,              PM_ORC_CAPTAIN},
    {PM_MORDOR_ORC,            PM_ORC_CAPTAIN},
    {PM_URUK_HAI,              PM_ORC_CAPTAIN},
    {PM_SEWER_RAT,             PM_GIANT_RAT},
    {PM_CAVE_SPIDER,           PM_GIANT_SPIDER},
    {PM_OGRE,                  PM_OGRE_LORD},
    {PM_OGRE_LORD,             PM_OGRE_KING},
    {PM_ELF,                   PM_ELF_LORD},
    {PM_WOODLAND_ELF,          PM_ELF_LORD},
    {PM_GREEN_ELF,             PM_ELF_LORD},
    {PM_GREY_ELF,              PM_ELF_LORD},
    {PM_ELF_LORD,              PM_ELVENKING},
    {PM_LICH,                  PM_DEMILICH},
    {PM_DEMILICH,              PM_MASTER_LICH},
    {PM_MASTER_LICH,           PM_ARCH_LICH},
    {PM_VAMPIRE,               PM_VAMPIRE_LORD},
    {PM_BAT,                   PM_GIANT_BAT},
};

constexpr growth_step growth_after_dragons[] = {
//   young                     grown
    {PM_RED_NAGA_HATCHLING,    PM_RED_NAGA},
    {PM_BLACK_NAGA_HATCHLING,  PM_BLACK_NAGA},
    {PM_GOLDEN_NAGA_HATCHLING, PM_GOLDEN_NAGA},
    {PM_GUARDIAN_NAGA_HATCHLING, PM_GUARDIAN_NAGA},
    {PM_SMALL_MIMIC,           PM_LARGE_MIMIC},
    {PM_LARGE_MIMIC,           PM_GIANT_MIMIC},
    {PM_BABY_LONG_WORM,        PM_LONG_WORM},
    {PM_BABY_PURPLE_WORM,      PM_PURPLE_WORM},
    {PM_BABY_CROCODILE,        PM_CROCODILE},
    {PM_SOLDIER,               PM_SERGEANT},
    {PM_SERGEANT,              PM_LIEUTENANT},
    {PM_LIEUTENANT,            PM_CAPTAIN},
    {PM_WATCHMAN,              PM_WATCH_CAPTAIN},
    {PM_ALIGNED_PRIEST,        PM_HIGH_PRIEST},
    {PM_STUDENT,               PM_ARCHEOLOGIST},
    {PM_ATTENDANT,             PM_HEALER},
    {PM_PAGE,                  PM_KNIGHT},
    {PM_ACOLYTE,               PM_PRIEST},
    {PM_APPRENTICE,            PM_WIZARD},
    {PM_MANES,                 PM_IMP},
    {PM_KEYSTONE_KOP,          PM_KOP_SERGEANT},
    {PM_KOP_SERGEANT,          PM_KOP_LIEUTENANT},
    {PM_KOP_LIEUTENANT,        PM_KOP_KAPTAIN},
};
// clang-format on

template <size_t A, size_t B, size_t C>
constexpr std::array<growth_step, A + B + C> join(const growth_step (&a)[A],
                                                  const std::array<growth_step, B> &b,
                                                  const growth_step (&c)[C])
{
    // The three sources are copied in argument order with one running index, so the result keeps
    // their row order, on which big_to_little depends. The sizes come from the template arguments,
    // so a row added to a table enlarges the result by itself.
    std::array<growth_step, A + B + C> out{};
    size_t n = 0;
    for (auto s : a)
        out[n++] = s;
    for (auto s : b)
        out[n++] = s;
    for (auto s : c)
        out[n++] = s;
    return out;
}

// Built at compile time from 34 rows, 36 dragon steps and 23 rows. The assertion on the total of
// 93 has to change together with any row added or removed.
constexpr auto grownups = join(growth_before_dragons, dragon_growth(), growth_after_dragons);
static_assert(grownups.size() == 93);

// The quest guardians and the role each one serves.
struct guardian_role {
    int16_t guardian, role;
};

// clang-format off
constexpr guardian_role guardian_roles[] = {
//   guardian          role
    {PM_STUDENT,       PM_ARCHEOLOGIST},
    {PM_CHIEFTAIN,     PM_BARBARIAN},
    {PM_NEANDERTHAL,   PM_CAVEMAN},
    {PM_ATTENDANT,     PM_HEALER},
    {PM_PAGE,          PM_KNIGHT},
    {PM_ABBOT,         PM_MONK},
    {PM_ACOLYTE,       PM_PRIEST},
    {PM_HUNTER,        PM_RANGER},
    {PM_THUG,          PM_ROGUE},
    {PM_ROSHI,         PM_SAMURAI},
    {PM_GUIDE,         PM_TOURIST},
    {PM_WARRIOR,       PM_VALKYRIE},
    {PM_APPRENTICE,    PM_WIZARD},
};
// clang-format on
static_assert(std::size(guardian_roles) == 13);

// The last species row that the race flags decide, besides the ninja.
constexpr int last_racial_row = 398;

// Debug mode accepts "monsndx #N" for the first 358 species.
int debug_species_number(const char *text)
{
    // The prefix is matched with its exact case, and only in debug mode. Any other text yields
    // NON_PM, and name_to_mon then goes on with the ordinary lookup.
    constexpr std::string_view prefix = "monsndx #";
    const std::string_view view(text);
    if (!flags.debug || view.substr(0, prefix.size()) != prefix)
        return NON_PM;
    int number = NON_PM;
    const char *first = text + prefix.size(), *last = text + view.size();
    auto [end, error] = std::from_chars(first, last, number);
    // The number must run to the end of the text, so "monsndx #12" gives 12 while "monsndx #12x"
    // and a bare "monsndx #" give NON_PM. from_chars accepts a minus sign, hence the explicit
    // check for negative values.
    if (error != std::errc() || end != last || number < 0 || number > 357)
        return NON_PM;
    return number;
}

// The text with its lower-case article stripped and the plural endings made singular.
std::string singular_form(const char *text)
{
    std::string s(text);
    // At most one article goes, and only from the very start. The space is part of the match, so a
    // name that merely begins with "a" or "an" stays whole.
    if (s.rfind("a ", 0) == 0)
        s.erase(0, 2);
    else if (s.rfind("an ", 0) == 0)
        s.erase(0, 3);
    // The word may stand anywhere, and everything after it is dropped: "ice vortices" becomes "ice
    // vortex". The bound i + 8 is the length of "vortices", and it also makes the loop do nothing
    // on shorter text.
    for (size_t i = 0; i + 8 <= s.size(); i++) {
        if (begins_with_nocase(std::string_view(s).substr(i), "vortices")) {
            s.replace(i, std::string::npos, "vortex");
            return s;
        }
    }
    if (s.size() > 3) {
        // "zombies" is exempt because it would turn into "zomby"; left alone, its final "s" is
        // accepted later by allowed_continuation. The "ves" rule turns "wolves" into "wolf", and
        // also "master of thieves" into "master of thief", which is why alternate_names lists that
        // odd form.
        if (ends_with(s, "ies") && !ends_with(s, "zombies"))
            s.replace(s.size() - 3, 3, "y");
        else if (ends_with(s, "ves"))
            s.replace(s.size() - 3, 3, "f");
    }
    return s;
}

// What may follow a species name in a longer text that still names it.
bool allowed_continuation(std::string_view rest)
{
    // These endings must be the entire remainder, as in "newts" or "newt's". An empty remainder is
    // refused here, but scan_species has already returned on an exact match by then.
    for (std::string_view whole : {"s", "'", "'s", "es"})
        if (rest == whole)
            return true;
    // These need a space after the ending, so "newt corpse" and "newt's corpse" still name the
    // newt, while a name that merely continues into a longer word is refused.
    for (std::string_view start : {" ", "s ", "' ", "'s ", "es "})
        if (rest.substr(0, start.size()) == start)
            return true;
    return false;
}

// Finds the longest species name that the text begins with, or NON_PM. For "kobold lords", a row
// named "kobold" fits with " lords" left over, but a row named "kobold lord" with "s" left over is
// longer and wins, whichever comes first.
int scan_species(std::string_view text)
{
    int best = NON_PM;
    size_t best_length = 0;
    for (int i = 0; i < num_species; i++) {
        const std::string_view name(mons[i].mname);
        // Names no longer than the current best can't improve on it, so among equally long matches
        // the lowest row is kept.
        if (name.empty() || name.size() <= best_length || !begins_with_nocase(text, name))
            continue;
        // Equal length after a matching prefix means the whole text is the name, and no other row
        // could be longer and still fit.
        if (name.size() == text.size())
            return i;
        if (allowed_continuation(text.substr(name.size()))) {
            best = i;
            best_length = name.size();
        }
    }
    return best;
}

}  // namespace

int name_to_mon(const char *text)
{
    // The debug form is tried on the raw text, before singular_form can alter it.
    if (int number = debug_species_number(text); number != NON_PM)
        return number;
    const std::string s = singular_form(text);
    // Alternates come before the species scan because a shorter species name could otherwise claim
    // the text: "orc captain" would fit a row named "orc" followed by a space. The first matching
    // row decides.
    for (const alternate_name &alt : alternate_names)
        if (begins_with_nocase(s, alt.text))
            return alt.mndx;
    if (int found = scan_species(s); found != NON_PM)
        return found;
    // Text that names no species is tried as a title, in its singular form rather than as it was
    // typed.
    return title_to_mon(s.c_str(), nullptr, nullptr);
}

// Moves up a single stage: PM_PUPPY gives PM_DOG, not PM_LARGE_DOG. A species without a next stage
// comes back unchanged, so callers can detect full growth by comparing.
int little_to_big(int montype)
{
    for (const growth_step &step : grownups)
        if (step.young == montype)
            return step.grown;
    return montype;
}

// Goes down to the youngest stage, not just one step. PM_LARGE_DOG becomes PM_DOG in the first
// pass and PM_PUPPY in the second, and a third pass finds nothing and ends the loop. This ends
// only while the table has no cycle, so a new row must not make a species its own ancestor.
int big_to_little(int montype)
{
    bool changed;
    do {
        changed = false;
        for (const growth_step &step : grownups) {
            // The scan carries on with the new value, so where several young share a grown form
            // the first row wins: PM_ORC_CAPTAIN becomes PM_ORC, and the later orc rows no longer
            // match.
            if (step.grown == montype) {
                montype = step.young;
                changed = true;
            }
        }
    } while (changed);
    return montype;
}

int genus(int mndx, int mode)
{
    // Guardians are settled before the race flags are read. A nonzero mode gives the role, so
    // PM_PAGE yields PM_KNIGHT, and mode zero gives PM_HUMAN.
    for (const guardian_role &g : guardian_roles)
        if (g.guardian == mndx)
            return mode ? int(g.role) : int(PM_HUMAN);
    // Returning early for a negative index keeps NON_PM and the like from reaching the mons array
    // below. The ninja is let through although the row limit would not cover it.
    if ((mndx < 0 || mndx > last_racial_row) && mndx != PM_NINJA)
        return mndx;
    // The flags are tested in table order and the first hit decides, so a species flagged both
    // human and elf counts as human. One with none of the five flags is its own base species.
    const uint32_t race = mons[mndx].mflagsr;
    // clang-format off
    constexpr struct { uint32_t flag; int16_t mndx; } races[] = {
    //   race flag  species
        {FlHuman,   PM_HUMAN},
        {FlElf,     PM_ELF},
        {FlDwarf,   PM_DWARF},
        {FlGnome,   PM_GNOME},
        {FlOrc,     PM_ORC},
    };
    // clang-format on
    for (const auto &r : races)
        if (race & r.flag)
            return r.mndx;
    return mndx;
}
