// The starting-kit tables: what each role and each extra list hands a new hero, the race
// substitutions, the role skill limits and the magic-chest class odds.

#include "u_init_kits.h"

#include <iterator>

#include "objclass.h"
#include "permonst.h"
#include "you.h"

namespace {

// Constant tables for a new hero's starting objects and skill limits, with three small lookups
// over them. Object lists are built row by row through t and closed by end_of_list, while skill
// tables close with a P_NONE row. role_kits pairs a role's list with its skill table and
// kit_of_role finds the pair by species; the extra lists are reached by index. race_substitute and
// magic_chest_class search tables of their own. Three orders must agree: role_kit_index, role_kits
// and the species array in kit_of_role. The tables are constant, so pointers and spans into them
// stay valid for the whole run.
constexpr uint8_t U = 0;            // uncursed
constexpr uint8_t B = 1;            // blessed
constexpr uint8_t K = undef_bless;  // kept as created
// Leaves the enchantment or charge count open. Zero cannot serve for this, because 0 is a real
// value in rows such as FEDORA.
constexpr schar X = undef_spe;

// Builds one row at compile time. The class comes before spe in the arguments but after it in
// trobj, so a row written as a bare brace list needs the two swapped.
constexpr trobj t(int otyp, char oclass, schar spe, uint8_t quan, uint8_t bless)
{
    // The masks keep six bits of quantity and two of blessing. The largest stack here, 50 arrows,
    // fits, but 64 would silently become 0 and 70 would become 6, so no row may ask for more than
    // 63.
    return {int16_t(otyp), spe, oclass, uint8_t(quan & 0x3f), uint8_t(bless & 3)};
}
// The end row is zero in all fields. A type of 0 alone does not mark the end, since the monk,
// priest, tourist and wizard lists have real rows with type 0; those still carry a class and a
// quantity.
constexpr trobj end_of_list{0, 0, 0, 0, 0};

// Case matters among these short names: S is the scroll class and B means blessed, while the
// lower-case s and b further down are skill limits.
constexpr char W = OCLASS_WEAPON, A = OCLASS_ARMOR, T = OCLASS_TOOL, F = OCLASS_FOOD;
constexpr char P = OCLASS_POTION, S = OCLASS_SCROLL, SB = OCLASS_SPELLBOOK, WN = OCLASS_WAND;
constexpr char G = OCLASS_GEM, RK = OCLASS_LARGE_STONE, C = OCLASS_COIN;

// clang-format off
//                   type                         class spe quan bless
constexpr trobj archeologist[] = {
    t(BULLWHIP,                    W,  2,  1, K), t(LEATHER_JACKET,     A,  0,  1, K),
    t(FEDORA,                      A,  0,  1, K), t(FOOD_RATION,        F,  X,  3, U),
    t(PICK_AXE,                    T,  X,  1, K), t(WAN_LIGHT,          WN, X,  1, K),
    t(TOUCHSTONE,                  G,  0,  1, U), t(SACK,               T,  0,  1, U),
    t(TIN_OPENER,                  T,  X,  1, U), end_of_list};
// RING_MAIL is the one row here with both an orc and a giant substitution: ORCISH_RING_MAIL and
// DENTED_POT.
constexpr trobj barbarian[] = {
    t(TWO_HANDED_SWORD,            W,  0,  1, K), t(AXE,                W,  0,  1, K),
    t(RING_MAIL,                   A,  0,  1, K), t(FOOD_RATION,        F,  X,  1, U),
    end_of_list};
// FLINT and ROCK are filed under the gem class, not the large-stone class that BOULDER uses. For a
// giant, LEATHER_ARMOR maps to FLINT too, so that type can come from two rows.
constexpr trobj cave_man[] = {
    t(CLUB,                        W,  1,  1, K), t(SLING,              W,  2,  1, K),
    t(FLINT,                       G,  X,  3, K), t(ROCK,               G,  X,  3, U),
    t(LEATHER_ARMOR,               A,  0,  1, K), end_of_list};
// No type in this list has a row in inv_subs, so race_substitute returns each of them unchanged
// for any race.
constexpr trobj healer[] = {
    t(SCALPEL,                     W,  0,  1, K), t(LEATHER_GLOVES,     A,  1,  1, K),
    t(STETHOSCOPE,                 T,  X,  1, U), t(POT_HEALING,        P,  X,  4, K),
    t(POT_EXTRA_HEALING,           P,  X,  4, K), t(WAN_SLEEP,          WN, X,  1, K),
    t(SPE_HEALING,                 SB, X,  1, B), t(SPE_EXTRA_HEALING,  SB, X,  1, B),
    t(SPE_STONE_TO_FLESH,          SB, X,  1, B), t(EUCALYPTUS_LEAF,    F,  X,  4, B),
    t(SPRIG_OF_WOLFSBANE,          F,  X,  4, B), t(CLOVE_OF_GARLIC,    F,  X,  4, B),
    t(APPLE,                       F,  X,  5, U), end_of_list};
constexpr trobj knight[] = {
    t(LONG_SWORD,                  W,  1,  1, K), t(LANCE,              W,  1,  1, K),
    t(RING_MAIL,                   A,  1,  1, K), t(HELMET,             A,  0,  1, K),
    t(SMALL_SHIELD,                A,  0,  1, K), t(LEATHER_GLOVES,     A,  0,  1, K),
    t(WAN_UNDEAD_TURNING,          WN, X,  1, K), t(APPLE,              F,  X, 10, U),
    t(CARROT,                      F,  X, 10, U), end_of_list};
// The two rows with type 0 give only a class, one spellbook and one scroll, so the actual type has
// to be settled by whoever reads the list; monk_spells holds the spellbook choices.
constexpr trobj monk[] = {
    t(LEATHER_GLOVES,              A,  2,  1, K), t(ROBE,               A,  1,  1, K),
    t(0,                           SB, X,  1, B), t(0,                  S,  X,  1, K),
    t(POT_HEALING,                 P,  X,  3, K), t(FOOD_RATION,        F,  X,  3, U),
    t(APPLE,                       F,  X,  5, K), t(ORANGE,             F,  X,  5, K),
    t(FORTUNE_COOKIE,              F,  X,  3, K), t(WAN_ENLIGHTENMENT,  WN, 3,  1, K),
    end_of_list};
// The last real row has type 0 with quantity 2: two spellbooks named by class only. It stands
// directly before the terminator, so a reader that stops at the first zero type would lose it.
constexpr trobj priest[] = {
    t(MACE,                        W,  1,  1, B), t(ROBE,               A,  0,  1, K),
    t(SMALL_SHIELD,                A,  0,  1, K), t(POT_WATER,          P,  X,  4, B),
    t(CLOVE_OF_GARLIC,             F,  X,  1, U), t(SPRIG_OF_WOLFSBANE, F,  X,  1, U),
    t(WAN_CANCELLATION,            WN, 1,  1, K), t(0,                  SB, X,  2, K),
    end_of_list};
// ARROW appears twice on purpose of its differing enchantment: 50 at +2 and 30 at +0 cannot share
// one row. For a scurrier, DAGGER, BOW and both ARROW rows all map to DART.
constexpr trobj ranger[] = {
    t(DAGGER,                      W,  1,  1, K), t(BOW,                W,  2,  1, K),
    t(ARROW,                       W,  2, 50, K), t(ARROW,              W,  0, 30, K),
    t(CLOAK_OF_DISPLACEMENT,       A,  2,  1, K), t(CRAM_RATION,        F,  X,  4, U),
    t(WAN_SLOW_MONSTER,            WN, 3,  1, K), end_of_list};
// The ten daggers are explicitly uncursed, unlike the single daggers of the ranger and valkyrie,
// which keep the blessing they are created with.
constexpr trobj rogue[] = {
    t(SHORT_SWORD,                 W,  0,  1, K), t(DAGGER,             W,  0, 10, U),
    t(LEATHER_ARMOR,               A,  1,  1, K), t(POT_SICKNESS,       P,  X,  1, U),
    t(LOCK_PICK,                   T,  9,  1, U), t(SACK,               T,  0,  1, U),
    t(BLINDFOLD,                   T,  X,  1, U), t(WAN_OPENING,        WN, 3,  1, K),
    end_of_list};
// Only SHORT_SWORD has substitutions, for elf, orc and dwarf; KATANA, YUMI, YA and SPLINT_MAIL
// stay the same for every race.
constexpr trobj samurai[] = {
    t(KATANA,                      W,  0,  1, K), t(SHORT_SWORD,        W,  2,  1, K),
    t(YUMI,                        W,  1,  1, K), t(YA,                 W,  0, 25, K),
    t(SPLINT_MAIL,                 A,  0,  1, K), t(WAN_PROBING,        WN, 3,  1, K),
    end_of_list};
// The food row has type 0 and quantity 10, so it fixes the class and the amount but not which food
// it is.
constexpr trobj tourist[] = {
    t(DART,                        W,  2, 25, K), t(0,                  F,  X, 10, U),
    t(POT_EXTRA_HEALING,           P,  X,  2, K), t(SCR_MAGIC_MAPPING,  S,  X,  4, K),
    t(HAWAIIAN_SHIRT,              A,  0,  1, K), t(EXPENSIVE_CAMERA,   T,  X,  1, U),
    t(CREDIT_CARD,                 T,  0,  1, U), t(WAN_SECRET_DOOR_DETECTION, WN, X, 1, K),
    end_of_list};
// Substitution works row by row: a dwarf's SPEAR becomes DWARVISH_SPEAR, but DAGGER and
// SMALL_SHIELD have no dwarf row and stay as listed.
constexpr trobj valkyrie[] = {
    t(SPEAR,                       W,  2,  1, K), t(DAGGER,             W,  0,  1, K),
    t(SMALL_SHIELD,                A,  3,  1, K), t(LEATHER_ARMOR,      A,  0,  1, K),
    t(WAN_COLD,                    WN, 5,  1, K), t(FOOD_RATION,        F,  X,  1, U),
    t(OIL_LAMP,                    T,  X,  1, U), end_of_list};
// Two spellbook rows: the first is always SPE_FORCE_BOLT and blessed, the second gives only the
// class and keeps its blessing as created.
constexpr trobj wizard[] = {
    t(QUARTERSTAFF,                W,  1,  1, B), t(CLOAK_OF_MAGIC_RESISTANCE, A, 0, 1, K),
    t(SPE_FORCE_BOLT,              SB, X,  1, B), t(0,                  SB, X,  1, K),
    t(WAN_NOTHING,                 WN, X,  1, K), end_of_list};

// The one- and two-row lists from here to money are not tied to a role. Each still needs its
// terminator, and extra_lists must name it at the place its xl_ index gives.
constexpr trobj tinopener[]    = {t(TIN_OPENER,   T,  X, 1, U), end_of_list};
constexpr trobj lamp[]         = {t(OIL_LAMP,     T,  X, 1, U), end_of_list};
constexpr trobj blindfold[]    = {t(BLINDFOLD,    T,  X, 1, U), end_of_list};
constexpr trobj magicmarker[]  = {t(MAGIC_MARKER, T,  X, 1, U), end_of_list};
constexpr trobj leash[]        = {t(LEASH,        T,  X, 1, U), end_of_list};
constexpr trobj towel[]        = {t(TOWEL,        T,  X, 1, U), end_of_list};
// WOODEN_FLUTE is also the first entry of elf_instruments, which holds the other types this row
// may stand for.
constexpr trobj instrument[]   = {t(WOODEN_FLUTE, T,  X, 1, U), end_of_list};
constexpr trobj boomer[]       = {t(BOOMERANG,    W,  0, 1, K), end_of_list};
constexpr trobj shuri[]        = {t(SHURIKEN,     W,  0, 12, K), end_of_list};
constexpr trobj pbook[]        = {t(SPE_LIGHT,    SB, X, 1, K), end_of_list};
// Type 0 again: two items of the food class, with the type left open.
constexpr trobj xtra_food[]    = {t(0,            F,  X, 2, U), end_of_list};
constexpr trobj gnome_stuff[]  = {t(AKLYS,        W,  2, 1, K), end_of_list};
constexpr trobj giant_stuff[]  = {t(BOULDER,      RK, X, 1, K), end_of_list};
constexpr trobj sylph_stuff[]  = {t(POT_GAIN_ENERGY, P, X, 1, K), t(POT_HEALING, P, X, 1, K),
                                  end_of_list};
constexpr trobj wishing[]      = {t(WAN_WISHING,  WN, 3, 1, U), t(SCR_WISHING, S, X, 1, U),
                                  end_of_list};
// The quantity here is only 1, and t cuts anything above 63, so a larger sum of gold cannot be
// written into this row.
constexpr trobj money[]        = {t(GOLD_PIECE,   C,  X, 1, U), end_of_list};

// Short names for the skmax column, the highest level a role may reach in a skill.
constexpr int8_t b = P_BASIC, s = P_SKILLED, e = P_EXPERT, m = P_MASTER, gm = P_GRAND_MASTER;

// Rows do not follow the skill numbers: P_RIDING (41) and P_STEALTH (42) come before
// P_TWO_WEAPON_COMBAT (38). A lookup must walk to P_NONE and cannot index or bisect. A skill
// without a row has no limit listed for the role.
constexpr def_skill skill_a[] = {
    {P_DAGGER, b}, {P_KNIFE, b}, {P_PICK_AXE, e}, {P_SHORT_SWORD, b}, {P_SCIMITAR, s},
    {P_SABER, e}, {P_CLUB, s}, {P_QUARTERSTAFF, s}, {P_SLING, e}, {P_DART, b},
    {P_BOOMERANG, e}, {P_WHIP, e}, {P_UNICORN_HORN, s}, {P_ATTACK_SPELL, b},
    {P_HEALING_SPELL, b}, {P_DIVINATION_SPELL, e}, {P_MATTER_SPELL, b}, {P_RIDING, b},
    {P_STEALTH, e}, {P_TWO_WEAPON_COMBAT, b}, {P_SHIELD, b}, {P_BARE_HANDED_COMBAT, e},
    {P_WANDS, s}, {P_NONE, 0}};
// Has no spell school, no P_WANDS and no P_STEALTH row.
constexpr def_skill skill_b[] = {
    {P_DAGGER, b}, {P_AXE, m}, {P_PICK_AXE, s}, {P_SHORT_SWORD, e}, {P_BROAD_SWORD, e},
    {P_LONG_SWORD, e}, {P_TWO_HANDED_SWORD, e}, {P_SCIMITAR, e}, {P_SABER, s}, {P_CLUB, e},
    {P_MACE, e}, {P_MORNING_STAR, e}, {P_FLAIL, s}, {P_HAMMER, s}, {P_QUARTERSTAFF, b},
    {P_SPEAR, s}, {P_TRIDENT, s}, {P_BOW, b}, {P_RIDING, b}, {P_TWO_WEAPON_COMBAT, e},
    {P_SHIELD, s}, {P_BARE_HANDED_COMBAT, m}, {P_NONE, 0}};
constexpr def_skill skill_c[] = {
    {P_DAGGER, b}, {P_KNIFE, s}, {P_AXE, s}, {P_PICK_AXE, b}, {P_CLUB, e}, {P_MACE, e},
    {P_MORNING_STAR, b}, {P_FLAIL, s}, {P_HAMMER, s}, {P_QUARTERSTAFF, e}, {P_POLEARMS, s},
    {P_SPEAR, e}, {P_JAVELIN, s}, {P_TRIDENT, s}, {P_BOW, b}, {P_SLING, e}, {P_BOOMERANG, e},
    {P_UNICORN_HORN, b}, {P_BARE_HANDED_COMBAT, m}, {P_STEALTH, s}, {P_SHIELD, b},
    {P_WANDS, b}, {P_NONE, 0}};
constexpr def_skill skill_h[] = {
    {P_DAGGER, b}, {P_KNIFE, e}, {P_SHORT_SWORD, s}, {P_SCIMITAR, b}, {P_SABER, b},
    {P_CLUB, s}, {P_MACE, b}, {P_QUARTERSTAFF, e}, {P_POLEARMS, b}, {P_SPEAR, b},
    {P_JAVELIN, b}, {P_TRIDENT, b}, {P_SLING, s}, {P_DART, e}, {P_SHURIKEN, s},
    {P_UNICORN_HORN, e}, {P_HEALING_SPELL, e}, {P_BARE_HANDED_COMBAT, b}, {P_STEALTH, b},
    {P_SHIELD, b}, {P_WANDS, e}, {P_NONE, 0}};
constexpr def_skill skill_k[] = {
    {P_DAGGER, b}, {P_KNIFE, b}, {P_AXE, s}, {P_PICK_AXE, b}, {P_SHORT_SWORD, s},
    {P_BROAD_SWORD, s}, {P_LONG_SWORD, e}, {P_TWO_HANDED_SWORD, s}, {P_SCIMITAR, b},
    {P_SABER, s}, {P_CLUB, b}, {P_MACE, s}, {P_MORNING_STAR, s}, {P_FLAIL, b}, {P_HAMMER, b},
    {P_POLEARMS, e}, {P_SPEAR, s}, {P_JAVELIN, s}, {P_TRIDENT, b}, {P_BOW, b},
    {P_CROSSBOW, e}, {P_ATTACK_SPELL, s}, {P_HEALING_SPELL, s}, {P_CLERIC_SPELL, s},
    {P_RIDING, e}, {P_TWO_WEAPON_COMBAT, b}, {P_SHIELD, e}, {P_BARE_HANDED_COMBAT, e},
    {P_WANDS, s}, {P_NONE, 0}};
// One of two tables with all seven spell schools, the wizard's being the other, and the only one
// that uses gm.
constexpr def_skill skill_mon[] = {
    {P_QUARTERSTAFF, b}, {P_SPEAR, b}, {P_JAVELIN, b}, {P_CROSSBOW, b}, {P_SHURIKEN, e},
    {P_ATTACK_SPELL, s}, {P_HEALING_SPELL, e}, {P_DIVINATION_SPELL, b},
    {P_ENCHANTMENT_SPELL, b}, {P_CLERIC_SPELL, s}, {P_ESCAPE_SPELL, b}, {P_MATTER_SPELL, b},
    {P_BARE_HANDED_COMBAT, gm}, {P_SHIELD, b}, {P_STEALTH, s}, {P_WANDS, e}, {P_NONE, 0}};
// No row for skills 1 to 10, P_DAGGER to P_SABER; the first weapon skill listed is P_CLUB.
constexpr def_skill skill_p[] = {
    {P_CLUB, e}, {P_MACE, e}, {P_MORNING_STAR, e}, {P_FLAIL, e}, {P_HAMMER, e},
    {P_QUARTERSTAFF, e}, {P_POLEARMS, s}, {P_SPEAR, s}, {P_JAVELIN, s}, {P_TRIDENT, s},
    {P_BOW, b}, {P_SLING, b}, {P_CROSSBOW, b}, {P_DART, b}, {P_SHURIKEN, b},
    {P_BOOMERANG, b}, {P_UNICORN_HORN, s}, {P_HEALING_SPELL, e}, {P_DIVINATION_SPELL, e},
    {P_CLERIC_SPELL, e}, {P_BARE_HANDED_COMBAT, b}, {P_SHIELD, e}, {P_STEALTH, e},
    {P_WANDS, e}, {P_NONE, 0}};
// The rogue's table. The ranger's is skill_ran, and role_kits lists ranger before rogue, the
// reverse of the order here, so the two are easy to swap by mistake.
constexpr def_skill skill_r[] = {
    {P_DAGGER, e}, {P_KNIFE, e}, {P_SHORT_SWORD, e}, {P_BROAD_SWORD, s}, {P_LONG_SWORD, s},
    {P_TWO_HANDED_SWORD, b}, {P_SCIMITAR, s}, {P_SABER, s}, {P_CLUB, s}, {P_MACE, s},
    {P_MORNING_STAR, b}, {P_FLAIL, b}, {P_HAMMER, b}, {P_POLEARMS, b}, {P_SPEAR, b},
    {P_CROSSBOW, e}, {P_DART, e}, {P_SHURIKEN, s}, {P_DIVINATION_SPELL, s},
    {P_ESCAPE_SPELL, s}, {P_MATTER_SPELL, s}, {P_RIDING, b}, {P_TWO_WEAPON_COMBAT, b},
    {P_SHIELD, s}, {P_BARE_HANDED_COMBAT, b}, {P_STEALTH, m}, {P_WANDS, s}, {P_NONE, 0}};
constexpr def_skill skill_ran[] = {
    {P_DAGGER, e}, {P_KNIFE, s}, {P_AXE, s}, {P_PICK_AXE, b}, {P_SHORT_SWORD, b},
    {P_MORNING_STAR, b}, {P_FLAIL, s}, {P_HAMMER, b}, {P_QUARTERSTAFF, b}, {P_POLEARMS, s},
    {P_SPEAR, s}, {P_JAVELIN, e}, {P_TRIDENT, b}, {P_BOW, e}, {P_SLING, s}, {P_CROSSBOW, e},
    {P_DART, e}, {P_SHURIKEN, s}, {P_BOOMERANG, e}, {P_WHIP, b}, {P_HEALING_SPELL, b},
    {P_DIVINATION_SPELL, e}, {P_ESCAPE_SPELL, b}, {P_RIDING, b}, {P_BARE_HANDED_COMBAT, b},
    {P_STEALTH, e}, {P_SHIELD, s}, {P_WANDS, s}, {P_NONE, 0}};
constexpr def_skill skill_s[] = {
    {P_DAGGER, b}, {P_KNIFE, s}, {P_SHORT_SWORD, e}, {P_BROAD_SWORD, s}, {P_LONG_SWORD, e},
    {P_TWO_HANDED_SWORD, s}, {P_SCIMITAR, b}, {P_SABER, b}, {P_FLAIL, s},
    {P_QUARTERSTAFF, b}, {P_POLEARMS, e}, {P_SPEAR, b}, {P_JAVELIN, b}, {P_BOW, e},
    {P_SHURIKEN, e}, {P_ATTACK_SPELL, s}, {P_CLERIC_SPELL, s}, {P_RIDING, s},
    {P_TWO_WEAPON_COMBAT, s}, {P_BARE_HANDED_COMBAT, m}, {P_SHIELD, s}, {P_STEALTH, b},
    {P_WANDS, s}, {P_NONE, 0}};
// The longest table: 36 of the 42 skills, plus the end row.
constexpr def_skill skill_t[] = {
    {P_DAGGER, b}, {P_KNIFE, s}, {P_AXE, b}, {P_PICK_AXE, b}, {P_SHORT_SWORD, e},
    {P_BROAD_SWORD, b}, {P_LONG_SWORD, b}, {P_TWO_HANDED_SWORD, b}, {P_SCIMITAR, e},
    {P_SABER, s}, {P_MACE, b}, {P_MORNING_STAR, b}, {P_FLAIL, b}, {P_HAMMER, b},
    {P_QUARTERSTAFF, b}, {P_POLEARMS, b}, {P_SPEAR, b}, {P_JAVELIN, b}, {P_TRIDENT, b},
    {P_BOW, b}, {P_SLING, b}, {P_CROSSBOW, b}, {P_DART, e}, {P_SHURIKEN, b},
    {P_BOOMERANG, s}, {P_WHIP, b}, {P_UNICORN_HORN, s}, {P_DIVINATION_SPELL, b},
    {P_ENCHANTMENT_SPELL, b}, {P_ESCAPE_SPELL, s}, {P_RIDING, b}, {P_TWO_WEAPON_COMBAT, s},
    {P_SHIELD, s}, {P_BARE_HANDED_COMBAT, s}, {P_STEALTH, s}, {P_WANDS, e}, {P_NONE, 0}};
// The only table that lets P_SHIELD reach m.
constexpr def_skill skill_v[] = {
    {P_DAGGER, e}, {P_AXE, s}, {P_PICK_AXE, s}, {P_SHORT_SWORD, s}, {P_BROAD_SWORD, e},
    {P_LONG_SWORD, s}, {P_TWO_HANDED_SWORD, b}, {P_SCIMITAR, s}, {P_SABER, b},
    {P_HAMMER, e}, {P_QUARTERSTAFF, b}, {P_POLEARMS, s}, {P_SPEAR, e}, {P_JAVELIN, e},
    {P_TRIDENT, b}, {P_SLING, b}, {P_ATTACK_SPELL, s}, {P_ESCAPE_SPELL, b}, {P_RIDING, s},
    {P_TWO_WEAPON_COMBAT, s}, {P_SHIELD, m}, {P_BARE_HANDED_COMBAT, e}, {P_STEALTH, b},
    {P_WANDS, s}, {P_NONE, 0}};
constexpr def_skill skill_w[] = {
    {P_DAGGER, b}, {P_KNIFE, s}, {P_AXE, b}, {P_SHORT_SWORD, b}, {P_CLUB, b}, {P_MACE, b},
    {P_QUARTERSTAFF, e}, {P_POLEARMS, b}, {P_SPEAR, b}, {P_JAVELIN, b}, {P_TRIDENT, b},
    {P_SLING, b}, {P_DART, b}, {P_SHURIKEN, b}, {P_ATTACK_SPELL, e}, {P_HEALING_SPELL, s},
    {P_DIVINATION_SPELL, e}, {P_ENCHANTMENT_SPELL, s}, {P_CLERIC_SPELL, s},
    {P_ESCAPE_SPELL, e}, {P_MATTER_SPELL, e}, {P_RIDING, b}, {P_BARE_HANDED_COMBAT, b},
    {P_SHIELD, s}, {P_STEALTH, s}, {P_WANDS, e}, {P_NONE, 0}};

// The counts include the P_NONE row, so 24 means 23 skills. Adding or dropping a row stops the
// build until the number is changed here too; a wrong skill or limit in a row is not caught.
static_assert(std::size(skill_a) == 24 && std::size(skill_b) == 23 && std::size(skill_c) == 23);
static_assert(std::size(skill_h) == 22 && std::size(skill_k) == 30 && std::size(skill_mon) == 17);
static_assert(std::size(skill_p) == 25 && std::size(skill_r) == 28 && std::size(skill_ran) == 29);
static_assert(std::size(skill_s) == 24 && std::size(skill_t) == 37 && std::size(skill_v) == 25);
static_assert(std::size(skill_w) == 27);

// One rule: a hero of species race_pm gets replacement in place of item. The three are 16-bit like
// the type t stores.
struct inv_sub {
    int16_t race_pm, item, replacement;
};
// No race and item pair occurs twice, so the order of rows does not affect the result. Keep it so,
// because a second row for the same pair would never be reached.
constexpr inv_sub inv_subs[] = {
//   race           item                    replacement
    {PM_ELF,        DAGGER,                 ELVEN_DAGGER},
    {PM_ELF,        SPEAR,                  ELVEN_SPEAR},
    {PM_ELF,        SHORT_SWORD,            ELVEN_SHORT_SWORD},
    {PM_ELF,        BOW,                    ELVEN_BOW},
    {PM_ELF,        ARROW,                  ELVEN_ARROW},
    {PM_ELF,        HELMET,                 ELVEN_LEATHER_HELM},
    {PM_ELF,        CLOAK_OF_DISPLACEMENT,  ELVEN_CLOAK},
    {PM_ELF,        CRAM_RATION,            LEMBAS_WAFER},
    {PM_ORC,        DAGGER,                 ORCISH_DAGGER},
    {PM_ORC,        SPEAR,                  ORCISH_SPEAR},
    {PM_ORC,        SHORT_SWORD,            ORCISH_SHORT_SWORD},
    {PM_ORC,        BOW,                    ORCISH_BOW},
    {PM_ORC,        ARROW,                  ORCISH_ARROW},
    {PM_ORC,        HELMET,                 ORCISH_HELM},
    {PM_ORC,        SMALL_SHIELD,           ORCISH_SHIELD},
    {PM_ORC,        RING_MAIL,              ORCISH_RING_MAIL},
    {PM_ORC,        CHAIN_MAIL,             ORCISH_CHAIN_MAIL},
    {PM_DWARF,      SPEAR,                  DWARVISH_SPEAR},
    {PM_DWARF,      SHORT_SWORD,            DWARVISH_SHORT_SWORD},
    {PM_DWARF,      HELMET,                 DWARVISH_IRON_HELM},
    {PM_GNOME,      BOW,                    CROSSBOW},
    {PM_GNOME,      ARROW,                  CROSSBOW_BOLT},
    {PM_GNOME,      FEDORA,                 LEATHER_GLOVES},
    {PM_SCURRIER,   FOOD_RATION,            SLIME_MOLD},
    {PM_SCURRIER,   CRAM_RATION,            SLIME_MOLD},
    {PM_SCURRIER,   PICK_AXE,               LENSES},
    {PM_SCURRIER,   DAGGER,                 DART},
    {PM_SCURRIER,   BOW,                    DART},
    {PM_SCURRIER,   ARROW,                  DART},
    {PM_SCURRIER,   FEDORA,                 LEATHER_GLOVES},
    {PM_GIANT,      RING_MAIL,              DENTED_POT},
    {PM_GIANT,      LEATHER_ARMOR,          FLINT},
    {PM_GIANT,      BOW,                    SLING},
    {PM_GIANT,      ARROW,                  FLINT},
    {PM_GIANT,      CLOAK_OF_DISPLACEMENT,  DENTED_POT},
};
// Elf 8, orc 9, dwarf 3, gnome 3, scurrier 7 and giant 5 rows.
static_assert(std::size(inv_subs) == 35);

// percent is the row's own share, not a running total; magic_chest_class does the adding up by
// subtraction.
struct chest_odds {
    int8_t percent;
    int8_t oclass;
};
constexpr chest_odds magicchestprobs[] = {
//   percent  class
    {10,      OCLASS_WEAPON},
    {10,      OCLASS_ARMOR},
    {15,      OCLASS_FOOD},
    {10,      OCLASS_TOOL},
    {10,      OCLASS_GEM},
    {15,      OCLASS_POTION},
    {15,      OCLASS_SCROLL},
    {5,       OCLASS_SPELLBOOK},
    {5,       OCLASS_WAND},
    {3,       OCLASS_RING},
    {2,       OCLASS_AMULET},
};
// clang-format on

consteval int total_percent()
{
    // Summed in int, since the percent column is only eight bits wide.
    int sum = 0;
    for (const chest_odds &row : magicchestprobs)
        sum += row.percent;
    return sum;
}
// With a total below 100 the highest draws would fall through to the fallback class, and with more
// than 100 the last rows would lose part of their share.
static_assert(total_percent() == 100);

// Takes the array by reference so that N is deduced from it. The span covers the terminator as
// well: tinopener gives size 2 for one object, so size() is not the number of objects.
template <std::size_t N> constexpr std::span<const trobj> body(const trobj (&list)[N])
{
    return {list, N};
}

}  // namespace

// clang-format off
const role_kit role_kits[num_role_kits] = {
    {body(archeologist), skill_a},   {body(barbarian), skill_b}, {body(cave_man), skill_c},
    {body(healer),       skill_h},   {body(knight),    skill_k}, {body(monk),     skill_mon},
    {body(priest),       skill_p},   {body(ranger),    skill_ran}, {body(rogue),  skill_r},
    {body(samurai),      skill_s},   {body(tourist),   skill_t}, {body(valkyrie), skill_v},
    {body(wizard),       skill_w},
};

// The order must follow extra_list_index, and only the array size is tied to the enum. Swapping
// two entries still compiles but hands out the wrong list.
const std::span<const trobj> extra_lists[num_extra_lists] = {
    body(tinopener), body(lamp),       body(blindfold),   body(magicmarker), body(leash),
    body(towel),     body(instrument), body(boomer),      body(shuri),       body(pbook),
    body(xtra_food), body(gnome_stuff), body(giant_stuff), body(sylph_stuff), body(wishing),
    body(money),
};
// clang-format on

const int16_t monk_spells[3] = {SPE_HEALING, SPE_PROTECTION, SPE_SLEEP};
// A const array is local to its source file by default; the extern declaration in the header makes
// this one visible elsewhere.
const int16_t elf_instruments[4] = {WOODEN_FLUTE, TOOLED_HORN, WOODEN_HARP, LEATHER_DRUM};

// Uses the position in species as the index into role_kits: PM_KNIGHT is at 4, so the result is
// role_kits[4], the knight list with skill_k. A new role must go in at the same place in both
// arrays and in role_kit_index.
const role_kit *kit_of_role(int male_pm)
{
    // clang-format off
    constexpr int16_t species[num_role_kits] = {
        PM_ARCHEOLOGIST, PM_BARBARIAN, PM_CAVEMAN, PM_HEALER, PM_KNIGHT, PM_MONK, PM_PRIEST,
        PM_RANGER, PM_ROGUE, PM_SAMURAI, PM_TOURIST, PM_VALKYRIE, PM_WIZARD};
    // clang-format on
    for (int i = 0; i < num_role_kits; i++)
        if (species[i] == male_pm)
            return &role_kits[i];
    // Reached for any number outside the thirteen species above, so callers must be ready for
    // null.
    return nullptr;
}

// Makes a single pass and does not look up the replacement again. Only the type changes: the row's
// class, quantity and enchantment are not touched, though a giant's LEATHER_ARMOR from the armor
// class turns into FLINT, which the lists file under gems.
int race_substitute(int race_pm, int otyp)
{
    for (const inv_sub &sub : inv_subs)
        if (sub.race_pm == race_pm && sub.item == otyp)
            return sub.replacement;
    return otyp;
}

// Takes each row's share off the draw until it goes negative. A draw of 47 becomes 37, 27, 12, 2
// and then -8 at the fifth row, which gives the gem class.
int magic_chest_class(int draw)
{
    for (const chest_odds &row : magicchestprobs) {
        draw -= row.percent;
        // The test must be strict: a draw of 10 leaves 0 after the weapon row and belongs to
        // armor. With <= the first row would cover eleven draws.
        if (draw < 0)
            return row.oclass;
    }
    // Reached only for a draw of 100 or more, since the shares add up to 100; such a draw counts
    // as a weapon.
    return magicchestprobs[0].oclass;
}
