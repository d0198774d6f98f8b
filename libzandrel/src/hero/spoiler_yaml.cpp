// The species file for the outside chat bot Pinobot: every species' numbers, generation,
// attacks, resistances and flags as YAML, the same in every game.

#include "spoiler_internal.h"

#include "colors.h"
#include "drawing.h"
#include "messages.h"
#include "mondata.h"
#include "monst_types.h"
#include "permonst.h"

#include <array>
#include <string>

namespace {

// A row pairs a number with the text written for it. name_of looks for an exact match on the
// number, while add_flags treats it as a bit mask, so a row in a flag table may hold more than one
// bit.
struct named_value {
    uint32_t value;
    const char *name;
};

// clang-format off
constexpr named_value attack_type_names[] = {
    {0, "AtNone"}, {1, "AtClaw"}, {2, "AtBite"}, {3, "AtKick"}, {4, "AtButt"}, {5, "AtTouch"},
    {6, "AtSting"}, {7, "AtHug"}, {10, "AtSpit"}, {11, "AtEngulf"}, {12, "AtBreath"},
    {13, "AtExplode"}, {14, "AtSuicideExplode"}, {15, "AtGaze"}, {16, "AtTentacle"},
    {17, "AtSpin"}, {254, "AtWeapon"}, {255, "AtCast"},
};

// The numbers have gaps, such as the one from 48 to 240, so the table is searched by value and not
// indexed. The order of the rows is free, but a repeated number would leave the later row
// unreachable.
constexpr named_value damage_type_names[] = {
    {0, "AdPhys"}, {1, "AdMagicMissile"}, {2, "AdFire"}, {3, "AdCold"}, {4, "AdSleep"},
    {5, "AdDisintegrate"}, {6, "AdElectricity"}, {7, "AdStrDrain"}, {8, "AdAcid"}, {9, "AdSpc1"},
    {10, "AdSpc2"}, {11, "AdBlind"}, {12, "AdStun"}, {13, "AdSlow"}, {14, "AdParalyse"},
    {15, "AdLevelDrain"}, {16, "AdMagicDrain"}, {17, "AdLegs"}, {18, "AdStone"},
    {19, "AdSticking"}, {20, "AdGoldSteal"}, {21, "AdItemSteal"}, {22, "AdSeduce"},
    {23, "AdTeleport"}, {24, "AdRust"}, {25, "AdConfuse"}, {26, "AdDigest"}, {27, "AdHeal"},
    {28, "AdWrap"}, {29, "AdWere"}, {30, "AdDexDrain"}, {31, "AdConDrain"}, {32, "AdIntDrain"},
    {33, "AdDisease"}, {34, "AdRot"}, {35, "AdSex"}, {36, "AdHallucination"}, {37, "AdDeath"},
    {38, "AdPestilence"}, {39, "AdFamine"}, {40, "AdSlime"}, {41, "AdDisenchant"},
    {42, "AdCorrode"}, {43, "AdFeelPain"}, {44, "AdStinkingCloud"}, {45, "AdPits"},
    {46, "AdIceBlock"}, {47, "AdDisplace"}, {48, "AdWebs"}, {240, "AdClerical"},
    {241, "AdSpell"}, {242, "AdRandomBreath"}, {252, "AdAmuletSteal"}, {253, "AdCurse"},
};

// The position is the bit number: "ReFire" answers to 0x1 and "RePetrification", at position 7, to
// 0x80. write_resistances indexes this directly, so reordering the names would mislabel the bits.
constexpr std::array<const char *, 8> resistance_names = {
    "ReFire", "ReCold", "ReSleep", "ReDisintegrate", "ReElectricity", "RePoison", "ReAcid",
    "RePetrification"};

// Indexed by the colour number once the underline bit is removed. The nullptr at 8 keeps "Orange"
// and its successors at 9 and up, and makes colour_name treat 8 as unknown.
constexpr std::array<const char *, 16> colour_names = {
    "Black", "Red", "Green", "Brown", "Blue", "Magenta", "Cyan", "Gray", nullptr, "Orange",
    "BrightGreen", "Yellow", "BrightBlue", "BrightMagenta", "BrightCyan", "White"};

// The flag names of one flag word, by bit.
constexpr named_value first_flag_names[] = {
    {0x1, "FlFly"}, {0x2, "FlSwim"}, {0x4, "FlAmorphous"}, {0x8, "FlWallwalk"}, {0x10, "FlCling"},
    {0x20, "FlTunnel"}, {0x40, "FlNeedPick"}, {0x80, "FlConceal"}, {0x100, "FlHide"},
    {0x200, "FlAmphibious"}, {0x400, "FlBreathless"}, {0x800, "FlNoTake"}, {0x1000, "FlNoEyes"},
    {0x2000, "FlNoHands"}, {0x6000, "FlNoLimbs"}, {0x8000, "FlNoHead"}, {0x10000, "FlMindless"},
    {0x20000, "FlHumanoid"}, {0x40000, "FlAnimal"}, {0x80000, "FlSlithy"}, {0x100000, "FlUnSolid"},
    {0x200000, "FlThickHide"}, {0x400000, "FlOviparous"}, {0x800000, "FlRegen"},
    {0x1000000, "FlSeeInvis"}, {0x2000000, "FlTeleport"}, {0x4000000, "FlTeleportControl"},
    {0x8000000, "FlAcid"}, {0x10000000, "FlPoisonous"}, {0x20000000, "FlCarnivore"},
    {0x40000000, "FlHerbivore"}, {0x80000000, "FlMetallivore"},
};

// These bits belong to a flag word of their own, mflagsr. The same values mean other things in the
// other tables, so each table must be paired with its own word, as flag_list does.
constexpr named_value race_flag_names[] = {
    {0x8, "FlHuman"}, {0x10, "FlElf"}, {0x20, "FlDwarf"}, {0x40, "FlGnome"}, {0x80, "FlOrc"},
    {0x100, "FlFairy"},
};

constexpr named_value second_flag_names[] = {
    {0x1, "FlNoPoly"}, {0x2, "FlUndead"}, {0x4, "FlWere"}, {0x100, "FlDemon"}, {0x200, "FlMerc"},
    {0x400, "FlLord"}, {0x800, "FlPrince"}, {0x1000, "FlMinion"}, {0x2000, "FlGiant"},
    {0x10000, "FlMale"}, {0x20000, "FlFemale"}, {0x40000, "FlNeuter"}, {0x80000, "FlProperName"},
    {0x100000, "FlHostile"}, {0x200000, "FlPeaceful"}, {0x400000, "FlDomestic"},
    {0x800000, "FlWander"}, {0x1000000, "FlStalk"}, {0x2000000, "FlNasty"}, {0x4000000, "FlStrong"},
    {0x8000000, "FlRockThrow"}, {0x10000000, "FlGreedy"}, {0x20000000, "FlJewels"},
    {0x40000000, "FlCollect"}, {0x80000000, "FlMagicCollect"},
};

constexpr named_value third_flag_names[] = {
    {0x1, "FlWantsAmulet"}, {0x2, "FlWantsBell"}, {0x4, "FlWantsBook"}, {0x8, "FlWantsCand"},
    {0x10, "FlWantsArti"},
};
// clang-format on

const char *name_of(const named_value *table, std::size_t n, uint32_t value)
{
    for (std::size_t i = 0; i < n; i++)
        if (table[i].value == value)
            return table[i].name;
    // A null result tells the caller to report the number and supply its own placeholder text.
    return nullptr;
}

// An unlisted number gives a debug message and "AtUnknown", so the attack entry still has its four
// parts and the file goes on.
const char *attack_type_name(int aatyp)
{
    if (const char *name =
            name_of(attack_type_names, std::size(attack_type_names), uint32_t(aatyp)))
        return name;
    pline(msgc_debug, "Error: Unknown attack type: %d", aatyp);
    return "AtUnknown";
}

const char *damage_type_name(int adtyp)
{
    // This is only a warning: both numbers are in the table, so their names are still returned
    // below.
    if (adtyp == AdSpc1 || adtyp == AdSpc2)
        pline(msgc_debug, "Warning: AD_SPC%d used directly", adtyp == AdSpc1 ? 1 : 2);
    if (const char *name =
            name_of(damage_type_names, std::size(damage_type_names), uint32_t(adtyp)))
        return name;
    pline(msgc_debug, "Error: Unknown damage type: %d", adtyp);
    return "AdUnknown";
}

const char *yes_no(bool b) { return b ? "Yes" : "No"; }

const char *size_name(int size)
{
    // The names are indexed by the size itself. With five of them the highest index is 4, so
    // MzHuge must not go beyond that. MzGigantic lies outside the run and is tested separately.
    static constexpr const char *names[] = {"tiny", "small", "medium", "large", "huge"};
    if (size >= 0 && size <= MzHuge)
        return names[size];
    if (size == MzGigantic)
        return "gigantic";
    pline(msgc_debug, "Error: Unknown size: %d", size);
    return "unknownsize";
}

const char *colour_name(int colour)
{
    // The underline bit is split off first, because the rest is an index into colour_names. A
    // colour of 1 with that bit set comes out as "Underlined Red".
    const char *prefix = colour & CLR_UNDERLINE ? "Underlined " : "";
    const int plain = colour & ~CLR_UNDERLINE;
    if (plain < int(colour_names.size()) && colour_names[plain])
        return msgcat(prefix, colour_names[plain]);
    pline(msgc_debug, "Error: I don't know what color %d is.\n", plain);
    return msgcat(prefix, "UnknownColor");
}

void add_flag(std::string &list, const char *name)
{
    // The separator goes in front of a name and only when the list already has one, so there is no
    // leading or trailing comma whichever flag turns out to be first.
    if (!list.empty())
        list += ", ";
    list += name;
}

// A row counts only when all its bits are set. With 0x2000 alone the first table gives FlNoHands,
// and FlNoLimbs needs the whole of 0x6000. A word holding 0x6000 lists both names.
void add_flags(std::string &list, const named_value *table, std::size_t n, uint32_t mflags)
{
    for (std::size_t i = 0; i < n; i++)
        if ((mflags & table[i].value) == table[i].value)
            add_flag(list, table[i].name);
}

// Works by class number, with single species taken out of classes 5, 31 and 54. The default branch
// goes the other way and admits two species whatever their class.
bool vegan(int i)
{
    const permonst &pm = mons[i];
    switch (pm.mlet) {
    case 10:
    case 22:
    case 32: return true;
    case 5: return i != PM_FLOATING_EYE;
    case 31: return i != PM_STALKER;
    case 54: return i != PM_LEATHER_GOLEM && i != PM_FLESH_GOLEM;
    default: return i == PM_GHOST || i == PM_SHADE;
    }
}

// Says nothing about species that vegan already accepts. flag_list asks this only after vegan has
// said no, so a species gets at most one of the two names.
bool vegetarian(int i)
{
    return mons[i].mlet == 42 && i != PM_BLACK_PUDDING && i != PM_BLOOD_PUDDING;
}

// Joins the flag words in a fixed order, then adds names that come from mask tests or from
// questions about the species. The order of the calls is the order of the names in the file.
std::string flag_list(int i)
{
    const permonst &pm = mons[i];
    std::string list;
    add_flags(list, first_flag_names, std::size(first_flag_names), pm.mflags1);
    add_flags(list, race_flag_names, std::size(race_flag_names), pm.mflagsr);
    add_flags(list, second_flag_names, std::size(second_flag_names), pm.mflags2);
    // The same bit has already produced FlWallwalk from the first table, so such a species carries
    // both names.
    if (pm.mflags1 & FlWallwalk)
        add_flag(list, "FlPhasing");
    // The 5 is the length of third_flag_names written out. A row added to that table is not listed
    // until this number grows too.
    add_flags(list, third_flag_names, 5, pm.mflags3);
    // Any overlap with the mask is enough here, unlike the full match in add_flags. The result is
    // kept because it adds two names, with FlWaitsForYou and FlClose placed between them.
    const bool wants = pm.mflags3 & FlWantsAll;
    if (wants)
        add_flag(list, "FlWantsAll");
    if (pm.mflags3 & FlWaitsForYou)
        add_flag(list, "FlWaitsForYou");
    if (pm.mflags3 & FlClose)
        add_flag(list, "FlClose");
    if (wants)
        add_flag(list, "FlCovetous");
    if (pm.mflags3 & FlInfravisible)
        add_flag(list, "FlInfravisible");
    if (pm.mflags3 & FlInfravision)
        add_flag(list, "FlInfravision");
    // Kept apart from third_flag_names so that these names come after the ones tested singly
    // above.
    static constexpr named_value last_third[] = {{0x400, "FlScentTracker"},
                                                 {0x800, "FlDisplaces"},
                                                 {0x1000, "FlBlinkAway"},
                                                 {0x2000, "FlVanDmgRduc"}};
    add_flags(list, last_third, std::size(last_third), pm.mflags3);
    if (hates_silver(&pm))
        add_flag(list, "FlHatesSilver");
    if (passes_bars(&pm))
        add_flag(list, "FlPassesBars");
    if (vegan(i))
        add_flag(list, "FlVegan");
    else if (vegetarian(i))
        add_flag(list, "FlVegetarian");
    return list;
}

// Continues the "generates:" key that write_species has just printed, so it must be called right
// after it. The places come first as list items, then the keys that follow from the same word.
void write_generation(FILE *f, uint16_t geno)
{
    bool not_normally;
    // Uniqueness is tested first, so a unique species gets no place lines, and G_NOGEN then
    // affects only the not-generated-normally answer.
    if (geno & G_UNIQ) {
        fputs("    - unique\n", f);
        not_normally = geno & G_NOGEN;
    } else if (geno & G_NOGEN) {
        // No list item is written in this case, which leaves "generates:" with a null value in
        // YAML.
        not_normally = true;
    } else {
        // With neither place bit set both lines appear. G_NOHELL alone leaves only dungeons, and
        // G_HELL leaves only zuvizade, even if G_NOHELL is set as well.
        if ((geno & (G_HELL | G_NOHELL)) != G_NOHELL)
            fputs("    - zuvizade\n", f);
        if (!(geno & G_HELL))
            fputs("    - dungeons\n", f);
        not_normally = false;
    }
    fprintf(f, "   leaves-corpse: %s\n", yes_no(!(geno & G_NOCORPSE)));
    fprintf(f, "   not-generated-normally: %s\n", yes_no(not_normally));
    fprintf(f, "   appears-in-small-groups: %s\n", yes_no(geno & G_SGROUP));
    fprintf(f, "   appears-in-large-groups: %s\n", yes_no(geno & G_LGROUP));
    fprintf(f, "   genocidable: %s\n", yes_no(geno & G_GENO));
}

void write_attacks(FILE *f, const permonst &pm)
{
    fputs("   attacks: [", f);
    for (int a = 0; a < max_attacks; a++) {
        const attack &at = pm.mattk[a];
        // The first slot with all four numbers zero ends the list. A slot with type 0 but some
        // damage is still written, and a species without attacks gets "[]".
        if (!at.aatyp && !at.adtyp && !at.damn && !at.damd)
            break;
        fprintf(f, "%s[%s, %s, %d, %d]", a ? ", " : "", attack_type_name(at.aatyp),
                damage_type_name(at.adtyp), int(at.damn), int(at.damd));
    }
    fputs("]\n", f);
}

// Bit b selects name b, so count must not exceed the eight names. Nothing is printed for a word
// without matching bits.
void write_resistances(FILE *f, int bits, int count)
{
    for (int b = 0; b < count; b++)
        if (bits & (1 << b))
            fprintf(f, "    - %s\n", resistance_names[b]);
}

void write_species(FILE *f, int i)
{
    const permonst &pm = mons[i];
    fprintf(f,
            " - name: \"%s\"\n   symbol: \"%c\"\n   base-level: %d\n   difficulty: %d\n"
            "   speed: %d\n   ac: %d\n   mr: %d\n   alignment: %d\n   generates:\n",
            pm.mname, def_monsyms[pm.mlet], int(pm.mlevel), int(pm.difficulty), int(pm.mmove),
            int(pm.ac), int(pm.mr), int(pm.maligntyp));
    write_generation(f, pm.geno);
    write_attacks(f, pm);
    static constexpr const char *wand_levels[] = {nullptr, "Basic", "Skilled", "Expert"};
    // The masked value is itself the index into wand_levels, so the mask must not let through
    // anything above 3. A value of 2 gives "[[SkWand, Skilled]]" and 0 gives "[]".
    const uint32_t wand = pm.mskill & SkWandExpert;
    fprintf(f, "   skills: [%s]\n", wand ? msgprintf("[%s, %s]", "SkWand", wand_levels[wand]) : "");
    fprintf(f, "   weight: %d\n   nutrition: %d\n   size: %s\n   resistances:\n", int(pm.cwt),
            int(pm.cnutrit), size_name(pm.msize));
    write_resistances(f, pm.mresists, 8);
    // The two checks below take a monster, not a species. This one is zeroed apart from its
    // species pointer, so no individual's state enters the answer.
    monst probe{};
    probe.data = &pm;
    if (resists_magm(&probe))
        fputs("    - ReMagic\n", f);
    if (resists_drli(&probe))
        fputs("    - ReDrain\n", f);
    fputs("   conferred:\n", f);
    // Seven bits are read here against eight above, so "RePetrification" can appear under
    // resistances but not under conferred.
    write_resistances(f, pm.mconveys, 7);
    // The string from flag_list is a temporary that lives until the fprintf call is finished, so
    // its c_str pointer is valid throughout.
    fprintf(f, "   flags: [%s]\n   color: %s\n", flag_list(i).c_str(), colour_name(pm.mcolor));
}

}  // namespace

void makepinobotyaml()
{
    const char *name = msgprintf("%s_%s_%s.yaml", "Pinobot", "zk", "Oskel");
    spoiler_file out = open_spoiler_file(name);
    // Neither early return touches the stream. The two states differ only in the message, as a
    // locked file means that it is in use elsewhere.
    if (out.state == spoiler_file::unopened) {
        pline(msgc_debug, "Failed to write monster .yaml for Pinobot.  Is it writeable?");
        return;
    }
    if (out.state == spoiler_file::locked) {
        pline(msgc_debug, "%s is in use elsewhere; it was not written.", name);
        return;
    }
    FILE *f = out.stream;
    fputs("variant: \"Oskel\"\nprefix: \"zk\"\n\nmonsters:\n", f);
    // A zero class number ends the table before num_species is reached. The name list below stops
    // at a null or empty name instead.
    for (int i = 0; i < num_species && mons[i].mlet; i++) {
        if (i)
            fputs("\n", f);
        write_species(f, i);
    }
    fputs("all-monster-names: [", f);
    for (int i = 0; i < num_species && mons[i].mname && *mons[i].mname; i++)
        fprintf(f, "%s\"%s\"", i ? ", " : "", mons[i].mname);
    fputs("]\n\n", f);
    // The outcome is known only after closing, so success is announced here and not after the last
    // write.
    if (close_spoiler_file(out))
        pline(msgc_debug, "YAML for Pinobot generated: %s", name);
    else
        pline(msgc_debug, "Writing %s failed; it is incomplete.", name);
}
