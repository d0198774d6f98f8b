// The words of the spoiler pages: materials, damage and attack kinds, sizes, alignments, the
// species flag words and resistance letters, and attacks as spans and as plain text.

#include "spoiler.h"

#include "spoiler_internal.h"

#include "messages.h"
#include "permonst.h"
#include "you.h"

#include <array>
#include <iterator>

namespace {

// clang-format off
constexpr std::array<const char *, 22> material_names = {
    "meal", "liquid", "wax", "vegetable", "meat", "paper", "cloth", "leather", "wood", "bone",
    "scale", "iron or steel", "metal", "copper", "silver", "gold", "platinum", "mithril",
    "plastic", "glass", "gemstone", "mineral"};

// The position is the damage type, so 0 is physical and 8 is acid; a word put in the middle would
// shift all those after it. The size is fixed: one word too many does not compile, but one too few
// leaves a null pointer at the end.
constexpr std::array<const char *, 49> damage_names = {
    "physical", "magic missile", "fire", "cold", "sleep", "disintegrate", "shock",
    "strength drain", "acid", "special1", "special2", "blinding", "stun", "slow", "paralysis",
    "level drain", "energy drain", "leg wound", "petrification", "stick-to-you", "gold theft",
    "item theft", "charming", "teleportation", "rust", "confusion", "digestion", "healing",
    "wrap-around", "lycanthropy", "dexterity drain", "constitution drain",
    "intelligence drain", "disease", "rotting", "seduction", "hallucination", "death",
    "pestilence", "famine", "sliming", "disenchantment", "corrosion", "vicarious suffering",
    "stinking cloud", "pits", "iceblock", "displacement", "web"};

// The position is the attack type. The two error words hold places 8 and 9, so that spit stays at
// 10.
constexpr std::array<const char *, 18> attack_names = {
    "passive", "claw", "bite", "kick", "butt", "touch", "sting", "hug", "error_8", "error_9",
    "spit", "engulf", "breath", "actively explode", "passively explode", "gaze", "tentacle",
    "spin"};

// The position is the size number. Sizes 5 and 6 have marked entries of their own, which keeps
// gigantic at 7.
constexpr std::array<const char *, 8> size_words = {
    "<span class=\"sizetiny\">tiny</span>", "<span class=\"sizesmall\">small</span>",
    "<span class=\"sizemedium\">medium</span>", "<span class=\"sizelarge\">large</span>",
    "<span class=\"huge\">huge</span>", "<span class=\"error unknownsize\">size 5</span>",
    "<span class=\"error unknownsize\">size 6</span>",
    "<span class=\"sizegigantic\">gigantic</span>"};

// A flag word shows when every `set` bit is set, no `clear` bit is, and not all of `unless`.
struct flag_word {
    // A zero in clear or unless switches that test off. unless works on the whole group: it hides
    // the word when all its bits are set, while clear hides it when any one is.
    uint32_t set, clear, unless;
    const char *cls, *word;
    // Such a word appears only when the caller asks for races, whatever the bits say.
    bool race_only = false;
};

//   set          clear        unless  class            word
constexpr flag_word first_words[] = {
    {0x1,         0,           0,      "flgfly",        "Fly"},
    {0x2,         0,           0,      "flgswim",       "Swim"},
    {0x4,         0,           0,      "flgamorph",     "Amorph"},
    {0x8,         0,           0,      "flgwwalk",      "Wallwalk"},
    {0x10,        0,           0,      "flgcling",      "Cling"},
    {0x20,        0x40,        0,      "flgtunnel",     "Tunnel"},
    {0x40,        0,           0,      "flgpick",       "Pick"},
    {0x80,        0,           0,      "flgconceal",    "Conceal"},
    {0x100,       0,           0,      "flghide",       "Hide"},
    {0x200,       0,           0,      "flgamphib",     "Amphib"},
    {0x400,       0,           0,      "flgbreathless", "Breathless"},
    {0x800,       0,           0,      "flgnotake",     "NoTake"},
    {0x1000,      0,           0,      "flgnoeyes",     "NoEyes"},
    {0x6000,      0,           0,      "flgnolimbs",    "NoLimbs"},
    {0x2000,      0x4000,      0,      "flgnohands",    "NoHands"},
    {0x8000,      0,           0,      "flgnohead",     "NoHead"},
    {0x10000,     0,           0,      "flgmindless",   "Mindless"},
    {0x20000,     0,           0,      "flghumanoid",   "Humanoid"},
    {0x40000,     0,           0,      "flganimal",     "Animal"},
    {0x80000,     0,           0,      "flgslithy",     "Slithy"},
    {0x100000,    0,           0,      "flgunsolid",    "Unsolid"},
    {0x200000,    0,           0,      "flgthickhide",  "ThickHide"},
    {0x400000,    0,           0,      "flgoviparous",  "Oviparous"},
    {0x800000,    0,           0,      "flgregen",      "Regen"},
    {0x1000000,   0,           0,      "flgseeinvis",   "SeeInvis"},
    {0x2000000,   0,           0,      "flgtport",      "Tport"},
    {0x4000000,   0,           0,      "flgtportcntrl", "TeleCtrl"},
    {0x8000000,   0,           0,      "flgacid",       "Acidic"},
    {0x10000000,  0,           0,      "flgpois",       "Poisonous"},
    {0x20000000,  0x40000000,  0,      "flgcarnivore",  "Carnivore"},
    {0x40000000,  0x20000000,  0,      "flgherbivore",  "Herbivore"},
    {0x60000000,  0,           0,      "flgomnivore",   "Omnivore"},
    {0x80000000,  0,           0,      "flgmetallivore", "Metallivore"},
};

// Elf and Orc are the two race words here. A bit without a row, such as 0x8, produces no word.
constexpr flag_word second_words[] = {
    {0x1,         0,           0,      "flgnopoly",     "NoPoly"},
    {0x2,         0,           0,      "flgundead",     "Undead"},
    {0x4,         0,           0,      "flgwere",       "Lycanthrope"},
    {0x10,        0,           0,      "flgelf",        "Elf",          true},
    {0x80,        0,           0,      "flgorc",        "Orc",          true},
    {0x100,       0,           0,      "flgdemon",      "Demon"},
    {0x200,       0,           0,      "flgmerc",       "Mercinary"},
    {0x400,       0,           0,      "flglord",       "Lord"},
    {0x800,       0,           0,      "flgprince",     "Prince"},
    {0x1000,      0,           0,      "flgminion",     "Minion"},
    {0x2000,      0,           0,      "flggiant",      "Giant"},
    {0x10000,     0,           0,      "flgmale",       "Male"},
    {0x20000,     0,           0,      "flgfemale",     "Female"},
    {0x40000,     0,           0,      "flgneuter",     "Neuter"},
    {0x80000,     0,           0,      "flgpname",      "ProperName"},
    {0x100000,    0,           0,      "flghostile",    "Hostile"},
    {0x200000,    0,           0,      "flgpeaceful",   "Peaceful"},
    {0x400000,    0,           0,      "flgdomestic",   "Domestic"},
    {0x800000,    0,           0,      "flgwander",     "Wander"},
    {0x1000000,   0,           0,      "flgstalk",      "Stalk"},
    {0x2000000,   0,           0,      "flgnasty",      "M2_NASTY"},
    {0x4000000,   0,           0,      "flgstrong",     "Strong"},
    {0x8000000,   0,           0,      "flgrockthrow",  "Boulders"},
    {0x10000000,  0,           0,      "flggreedy",     "Greedy"},
    {0x20000000,  0,           0,      "flgjewels",     "Jewels"},
    {0x40000000,  0,           0,      "flgcollect",    "Collects"},
    {0x80000000,  0,           0,      "flgmagic",      "MagicItems"},
};

// The five wanted items share the mask 0x1f. A species with 0x5 reads Amulet Book, while one with
// all five bits reads just Covetous, because unless then hides the single words.
constexpr flag_word third_words[] = {
    {0x1,         0,           0x1f,   "flgwantsamul",  "Amulet"},
    {0x2,         0,           0x1f,   "flgwantsbell",  "Bell"},
    {0x4,         0,           0x1f,   "flgwantsbook",  "Book"},
    {0x8,         0,           0x1f,   "flgwantscand",  "Candellabrum"},
    {0x10,        0,           0x1f,   "flgwantsarti",  "Artifact"},
    {0x1f,        0,           0,      "flgcovetous",   "Covetous"},
    {0x40,        0,           0,      "flgwaitforu",   "WaitForYou"},
    {0x80,        0,           0,      "flgclose",      "Close"},
    {0x100,       0,           0,      "flginfravision", "InfraVision"},
    {0x200,       0,           0,      "flginfravisible", "InfraVisible"},
    {0x400,       0,           0,      "flgscent",      "Scent"},
    {0x800,       0,           0,      "flgdisplaces",  "Displaces"},
    {0x1000,      0,           0,      "flgblinkaway",  "BlinkAway"},
    {0x2000,      0,           0,      "flgvandmgrduc", "VanDmgReduce"},
};

// The class and title go into the span's attributes; the letter is what the reader sees.
struct resistance_letter {
    const char *cls, *title, *letter;
};
// The position is the bit number in a resistance mask, so the order must not change: 0x21 has bits
// 0 and 5 set and reads F and P.
constexpr resistance_letter resistance_letters[] = {
    {"resf", "Fire", "F"},   {"resc", "Cold", "C"},   {"resz", "ZZZ = sleep", "Z"},
    {"resd", "Disint", "D"}, {"ress", "Shock", "S"},  {"resp", "Poison", "P"},
    {"resa", "Acid", "A"},   {"resn", "stoNe", "N"},
};
// clang-format on

template <std::size_t N>
const char *flag_words(const flag_word (&table)[N], uint32_t mflags, bool dorace)
{
    // Words come out in table order, each followed by a space, the last one included. When no row
    // matches, the result is an empty string.
    const char *out = "";
    for (const flag_word &w : table) {
        // The set bits are compared for equality, so a row with two bits needs both. In the first
        // table 0x6000 gives NoLimbs, and the clear bit of the NoHands row keeps that word away;
        // 0x2000 alone gives NoHands. In the same way 0x60 reads Pick without Tunnel.
        const bool shown = (mflags & w.set) == w.set && !(mflags & w.clear) &&
                           !(w.unless && (mflags & w.unless) == w.unless) &&
                           (dorace || !w.race_only);
        if (shown)
            out = msgprintf("%s<span class=\"%s\">%s</span> ", out, w.cls, w.word);
    }
    return out;
}

// All four fields must be zero. Type 0 is a real attack, a passive one, and damage 0 is physical,
// so the types alone can't tell an unused slot from a passive physical attack with dice.
bool is_end_marker(const attack *attk)
{
    return !attk->aatyp && !attk->adtyp && !attk->damn && !attk->damd;
}

}  // namespace

// A number outside the table gives an empty string, so the material cell is left blank.
const char *spoil_material(int material)
{
    return material >= 0 && material < int(material_names.size()) ? material_names[material] : "";
}

// Low values are read from the table; the switch handles the named types that lie beyond it. A
// value known to neither still gets a printable word, so callers need no null check.
const char *spoil_damage_word(int adtyp)
{
    if (adtyp >= 0 && adtyp < int(damage_names.size()))
        return damage_names[adtyp];
    switch (adtyp) {
    case AdClerical: return "clerical";
    case AdSpell: return "arcane";
    case AdRandomBreath: return "random breath";
    case AdAmuletSteal: return "amulet stealing";
    case AdCurse: return "intrinsic stealing";
    default: return "unknown damage";
    }
}

// Works like spoil_damage_word, with weapon and spellcasting as the named types outside the table
// and mysterious for the rest.
const char *spoil_attack_word(int aatyp)
{
    if (aatyp >= 0 && aatyp < int(attack_names.size()))
        return attack_names[aatyp];
    return aatyp == AtWeapon ? "weapon" : aatyp == AtCast ? "spellcasting" : "mysterious";
}

// Also used for armour sizes and for races, so an odd number from any of these tables shows as a
// marked word in the page.
const char *spoil_size(int size)
{
    return size >= 0 && size < int(size_words.size())
               ? size_words[size]
               : "<span class=\"error unknownsize\">unknown</span>";
}

const char *spoil_align(int alignment)
{
    // This must come before the sign tests, or the sign of A_NONE would pick one of the ordinary
    // alignments.
    if (alignment == A_NONE)
        return "<span class=\"alnmoloch\">una</span>";
    if (alignment > 0)
        return "<span class=\"alnlaw\">law</span>";
    return alignment == 0 ? "<span class=\"alnneu\">neu</span>"
                          : "<span class=\"alncha\">cha</span>";
}

// The race switch makes no difference here, as no row of the first table is marked race_only.
const char *spoilmonflagone(uint32_t mflags) { return flag_words(first_words, mflags, false); }

// The monster page passes false because race has a column of its own there. The artifact target
// passes true, since a race may be the very thing the mask names.
const char *spoilmonflagtwo(uint32_t mflags, bool dorace)
{
    return flag_words(second_words, mflags, dorace);
}

const char *spoilmonflagthree(uint32_t mflags) { return flag_words(third_words, mflags, false); }

// Turns a resistance mask into letters. With convey false the result is those letters alone and
// species is not used. With convey true, species must be a valid index into mons, as what eating
// it grants is partly read from there.
const char *spoilresistances(int res, bool convey, int species)
{
    const char *out = "";
    for (std::size_t i = 0; i < std::size(resistance_letters); i++)
        if (res & (1 << i))
            out = msgprintf("%s<span class=\"%s\" title=\"%s\">%s</span>", out,
                            resistance_letters[i].cls, resistance_letters[i].title,
                            resistance_letters[i].letter);
    if (!convey)
        return out;
    // These three gifts are not in the mask passed in: teleportitis and teleport control are taken
    // from the species' own flags, and telepathy from a fixed list of species.
    const permonst &pm = mons[species];
    if (pm.mflags1 & FlTeleport)
        out = msgcat(out, "<span class=\"tport\" title=\"Jumpy (teleportitis)\">J</span>");
    if (pm.mflags1 & FlTeleportControl)
        out = msgcat(out, "<span class=\"tctrl\" title=\"Teleport control\">T</span>");
    if (species == PM_FLOATING_EYE || species == PM_MIND_FLAYER || species == PM_MASTER_MIND_FLAYER)
        out = msgcat(out, "<span class=\"telepathy\" title=\"telepathy (mnemonic: ESP)\">E</span>");
    return out;
}

// An unused slot gives an empty string, which spoilattacks relies on. The dice are printed as
// stored: 2 and 4 with attack type 1 and damage type 0 read 2d4 claw physical, and a count of 0
// with a die of 6 reads 0d6.
const char *spoiloneattack(const attack *attk)
{
    if (is_end_marker(attk))
        return "";
    return msgprintf("<span class=\"attack\">%dd%d <span class=\"aatyp\">%s</span> "
                     "<span type=\"adtype\">%s</span></span>",
                     int(attk->damn), int(attk->damd), spoil_attack_word(attk->aatyp),
                     spoil_damage_word(attk->adtyp));
}

const char *spoilattacks(int species)
{
    const char *out = "";
    // The slots are walked from last to first and each is put in front, so the text keeps their
    // order. Unused slots at the end leave the string empty, and no separator is written until a
    // later attack is present: with two attacks it is first the second one alone, then both joined
    // by a semicolon.
    for (int i = max_attacks - 1; i >= 0; i--) {
        const char *one = spoiloneattack(&mons[species].mattk[i]);
        out = *out ? msgprintf("%s; %s", one, out) : one;
    }
    return out;
}

// The plain-text form of an attack, without spans. Unlike spoiloneattack it returns null for an
// unused slot, so callers must test the result before printing it.
const char *oneattack(const attack *attk)
{
    if (is_end_marker(attk))
        return nullptr;
    // A dice count of 0 with a die means the count follows the monster's level: 0 and 6 read
    // (level+1)d6, while 3 and 6 read 3d6. With both at 0 the dice are left out. The trailing
    // space belongs to the dice, so that case does not start with a blank.
    const char *dice = attk->damn   ? msgprintf("%dd%d ", int(attk->damn), int(attk->damd))
                       : attk->damd ? msgprintf("(level+1)d%d ", int(attk->damd))
                                    : "";
    return msgprintf("%s%s %s", dice, spoil_attack_word(attk->aatyp),
                     spoil_damage_word(attk->adtyp));
}
