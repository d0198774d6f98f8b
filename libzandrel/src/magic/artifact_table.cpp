// The artifact table: every named artifact with its base type, price, powers, alignment,
// invoked power and owner. The game adjusts a working copy of it (artifact.cpp).

#include "artifact.h"

#include <iterator>

#include "objclass.h"
#include "prop.h"

namespace {

// Every special attack is the weapon's own hit (attack type 0).
constexpr attack hit(uint8_t adtyp, uint8_t damn, uint8_t damd) { return {0, adtyp, damn, damd}; }
// Makes an entry with a damage type and no dice. In .defn and .cary the type is enough, since
// defends() and protects() compare adtyp and ignore the dice. In .attk the zeros change the
// result: spec_abon() returns 0 because damn is 0, and spec_dbon() falls back on the damage it was
// given because damd is 0. So the Staff of Aesculapius gets no to-hit bonus, but against a target
// it affects, a tmp of 7 returns 7 and a tmp of 0 returns 1.
constexpr attack only(uint8_t adtyp) { return {0, adtyp, 0, 0}; }
// The empty entry, usable in .attk, .defn and .cary alike. Its type 0 reads as physical damage,
// which is why defends() and protects() turn AdPhys away before they compare. As an attack it
// makes spec_abon() return 0, and spec_dbon() clears spec_dbon_applies and returns 0, because the
// type and both dice are zero. An entry such as hit(AdPhys, 5, 0) is not empty: its damn of 5
// gives a to-hit bonus of 1 to 5, and its damd of 0 selects the fallback on the base damage.
constexpr attack no_attack{0, 0, 0, 0};

// Short names for the .alignment column. The value unaligned is more than a fourth choice:
// touch_artifact() skips its alignment comparison for A_NONE, so a row such as Frost Brand is not
// refused through that comparison. The other three are compared with the hero's alignment type, or
// with the sign of a monster's alignment, so a row must hold one of these plain values and not a
// graded alignment strength.
constexpr aligntyp lawful = A_LAWFUL, neutral = A_NEUTRAL, chaotic = A_CHAOTIC, unaligned = A_NONE;

}  // namespace

// clang-format off
const artifact const_artilist[artifact_rows] = {
    {   // 0: no artifact
        .name = "", .cost = 0, .spfx = 0, .cspfx = 0, .mtype = 0,
        .attk = no_attack, .defn = no_attack, .cary = no_attack,
        .alignment = unaligned, .inv_prop = 0, .role = NON_PM, .race = NON_PM, .otyp = 0},
    {   // 1
        .name = "Excalibur", .cost = 4000, .spfx = 0x297, .cspfx = 0, .mtype = 0,
        .attk = hit(AdPhys, 5, 10), .defn = only(AdLevelDrain), .cary = no_attack,
        .alignment = lawful, .inv_prop = 0, .role = PM_KNIGHT, .race = NON_PM, .otyp = LONG_SWORD},
    {   // 2
        .name = "Stormbringer", .cost = 8000, .spfx = 0x80001c6, .cspfx = 0, .mtype = 0,
        .attk = hit(AdLevelDrain, 5, 2), .defn = only(AdLevelDrain), .cary = no_attack,
        .alignment = chaotic, .inv_prop = 0, .role = NON_PM, .race = NON_PM, .otyp = RUNESWORD},
    {   // 3
        .name = "Mjollnir", .cost = 4000, .spfx = 0x42, .cspfx = 0, .mtype = 0,
        .attk = hit(AdElectricity, 5, 24), .defn = no_attack, .cary = no_attack,
        .alignment = neutral, .inv_prop = 0, .role = PM_VALKYRIE, .race = NON_PM, .otyp = WAR_HAMMER},
    {   // 4
        .name = "Cleaver", .cost = 1500, .spfx = 0x2, .cspfx = 0, .mtype = 0,
        .attk = hit(AdPhys, 3, 6), .defn = no_attack, .cary = no_attack,
        .alignment = neutral, .inv_prop = 0, .role = PM_BARBARIAN, .race = NON_PM, .otyp = BATTLE_AXE},
    {   // 5
        .name = "Grimtooth", .cost = 300, .spfx = 0x8000e2, .cspfx = 0, .mtype = FlElfKind,
        .attk = hit(AdStrDrain, 2, 6), .defn = only(AdStrDrain), .cary = no_attack,
        .alignment = chaotic, .inv_prop = 0, .role = NON_PM, .race = PM_ORC, .otyp = ORCISH_DAGGER},
    {   // 6
        .name = "Orcrist", .cost = 2000, .spfx = 0x800000, .cspfx = 0, .mtype = FlOrcKind,
        .attk = hit(AdPhys, 5, 0), .defn = no_attack, .cary = no_attack,
        .alignment = chaotic, .inv_prop = 0, .role = NON_PM, .race = PM_ELF, .otyp = ELVEN_BROADSWORD},
    {   // 7
        .name = "Sting", .cost = 800, .spfx = 0x800020, .cspfx = 0, .mtype = FlOrcKind,
        .attk = hit(AdPhys, 5, 0), .defn = no_attack, .cary = no_attack,
        .alignment = chaotic, .inv_prop = 0, .role = NON_PM, .race = PM_ELF, .otyp = ELVEN_DAGGER},
    {   // 8
        .name = "Magicbane", .cost = 3500, .spfx = 0xc2, .cspfx = 0, .mtype = 0,
        .attk = hit(AdStun, 3, 4), .defn = only(AdMagicMissile), .cary = no_attack,
        .alignment = neutral, .inv_prop = 0, .role = PM_WIZARD, .race = NON_PM, .otyp = ATHAME},
    {   // 9
        .name = "Valerian", .cost = 700, .spfx = 0xc6, .cspfx = 0, .mtype = 0,
        .attk = hit(AdSleep, 1, 1), .defn = only(AdSleep), .cary = no_attack,
        .alignment = chaotic, .inv_prop = 0, .role = PM_ROGUE, .race = NON_PM, .otyp = DAGGER},
    {   // 10
        .name = "Frost Brand", .cost = 3000, .spfx = 0xc2, .cspfx = 0, .mtype = 0,
        .attk = hit(AdCold, 5, 0), .defn = only(AdCold), .cary = no_attack,
        .alignment = unaligned, .inv_prop = 0, .role = NON_PM, .race = NON_PM, .otyp = LONG_SWORD},
    {   // 11
        .name = "Fire Brand", .cost = 3000, .spfx = 0xc2, .cspfx = 0, .mtype = 0,
        .attk = hit(AdFire, 5, 0), .defn = only(AdFire), .cary = no_attack,
        .alignment = unaligned, .inv_prop = 0, .role = NON_PM, .race = NON_PM, .otyp = LONG_SWORD},
    {   // 12
        .name = "Dragonbane", .cost = 500, .spfx = 0x200002, .cspfx = 0, .mtype = McDragon,
        .attk = hit(AdPhys, 5, 0), .defn = no_attack, .cary = no_attack,
        .alignment = lawful, .inv_prop = 0, .role = PM_KNIGHT, .race = NON_PM, .otyp = LANCE},
    {   // 13
        .name = "Demonbane", .cost = 2500, .spfx = 0x800002, .cspfx = 0, .mtype = FlDemon,
        .attk = hit(AdPhys, 5, 0), .defn = no_attack, .cary = no_attack,
        .alignment = lawful, .inv_prop = 0, .role = NON_PM, .race = NON_PM, .otyp = LONG_SWORD},
    {   // 14
        .name = "Werebane", .cost = 1500, .spfx = 0x800002, .cspfx = 0, .mtype = FlWere,
        .attk = hit(AdPhys, 5, 0), .defn = only(AdWere), .cary = no_attack,
        .alignment = unaligned, .inv_prop = 0, .role = NON_PM, .race = NON_PM, .otyp = SILVER_SABER},
    {   // 15
        .name = "Grayswandir", .cost = 8000, .spfx = 0x802, .cspfx = 0, .mtype = 0,
        .attk = hit(AdPhys, 5, 0), .defn = no_attack, .cary = no_attack,
        .alignment = lawful, .inv_prop = 0, .role = NON_PM, .race = NON_PM, .otyp = SILVER_SABER},
    {   // 16
        .name = "Quickpick", .cost = 300, .spfx = 0x200002, .cspfx = 0, .mtype = McXorn,
        .attk = hit(AdPhys, 5, 0), .defn = only(AdArtDigging), .cary = no_attack,
        .alignment = neutral, .inv_prop = 0, .role = NON_PM, .race = NON_PM, .otyp = PICK_AXE},
    {   // 17
        .name = "Giantslayer", .cost = 200, .spfx = 0x800002, .cspfx = 0, .mtype = FlGiant,
        .attk = hit(AdPhys, 5, 0), .defn = no_attack, .cary = no_attack,
        .alignment = neutral, .inv_prop = 0, .role = NON_PM, .race = NON_PM, .otyp = LONG_SWORD},
    {   // 18
        .name = "Trollsbane", .cost = 200, .spfx = 0x200002, .cspfx = 0, .mtype = McTroll,
        .attk = hit(AdPhys, 5, 0), .defn = no_attack, .cary = no_attack,
        .alignment = unaligned, .inv_prop = 0, .role = NON_PM, .race = NON_PM, .otyp = MORNING_STAR},
    {   // 19
        .name = "Vorpal Blade", .cost = 4000, .spfx = 0x402, .cspfx = 0, .mtype = 0,
        .attk = hit(AdPhys, 5, 1), .defn = no_attack, .cary = no_attack,
        .alignment = neutral, .inv_prop = 0, .role = NON_PM, .race = NON_PM, .otyp = LONG_SWORD},
    {   // 20
        .name = "Snickersnee", .cost = 1200, .spfx = 0x10000002, .cspfx = 0, .mtype = 0,
        .attk = hit(AdPhys, 0, 8), .defn = no_attack, .cary = no_attack,
        .alignment = lawful, .inv_prop = 0, .role = PM_SAMURAI, .race = NON_PM, .otyp = KATANA},
    {   // 21
        .name = "The Orb of Detection", .cost = 2500, .spfx = 0x7, .cspfx = 0x11000, .mtype = 0,
        .attk = no_attack, .defn = no_attack, .cary = only(AdMagicMissile),
        .alignment = lawful, .inv_prop = INVIS, .role = PM_ARCHEOLOGIST, .race = NON_PM,
        .otyp = CRYSTAL_BALL},
    {   // 22
        .name = "The Heart of Ahriman", .cost = 2500, .spfx = 0x7, .cspfx = 0x2000, .mtype = 0,
        .attk = hit(AdPhys, 5, 0), .defn = no_attack, .cary = no_attack,
        .alignment = neutral, .inv_prop = REMOVE_CURSES, .role = PM_BARBARIAN, .race = NON_PM,
        .otyp = LUCKSTONE},
    {   // 23
        .name = "Big Stick", .cost = 2500, .spfx = 0x87, .cspfx = 0x2000, .mtype = 0,
        .attk = hit(AdPhys, 5, 12), .defn = only(AdMagicMissile), .cary = no_attack,
        .alignment = chaotic, .inv_prop = CONFLICT, .role = PM_CAVEMAN, .race = NON_PM,
        .otyp = CLUB},
    {   // 24
        .name = "The Sceptre of Might", .cost = 2500, .spfx = 0x1000007, .cspfx = 0, .mtype = 0,
        .attk = hit(AdPhys, 5, 0), .defn = only(AdLevelDrain), .cary = only(AdMagicMissile),
        .alignment = lawful, .inv_prop = ENERGY_BOOST, .role = PM_PRIEST, .race = NON_PM,
        .otyp = MACE},
    {   // 25
        .name = "The Staff of Aesculapius", .cost = 5000, .spfx = 0x4147, .cspfx = 0, .mtype = 0,
        .attk = only(AdLevelDrain), .defn = only(AdLevelDrain), .cary = no_attack,
        .alignment = neutral, .inv_prop = HEALING, .role = PM_HEALER, .race = NON_PM,
        .otyp = QUARTERSTAFF},
    {   // 26
        .name = "The Magic Mirror of Merlin", .cost = 1500, .spfx = 0xf, .cspfx = 0x1000, .mtype = 0,
        .attk = no_attack, .defn = no_attack, .cary = only(AdMagicMissile),
        .alignment = lawful, .inv_prop = 0, .role = PM_KNIGHT, .race = NON_PM, .otyp = MIRROR},
    {   // 27
        .name = "The Eyes of the Overworld", .cost = 2500, .spfx = 0x2000007, .cspfx = 0, .mtype = 0,
        .attk = no_attack, .defn = no_attack, .cary = only(AdMagicMissile),
        .alignment = neutral, .inv_prop = ENLIGHTENING, .role = PM_MONK, .race = NON_PM,
        .otyp = LENSES},
    {   // 28
        .name = "The Longbow of Diana", .cost = 4000, .spfx = 0x4000007, .cspfx = 0x1000, .mtype = 0,
        .attk = hit(AdPhys, 5, 0), .defn = no_attack, .cary = no_attack,
        .alignment = chaotic, .inv_prop = CREATE_AMMO, .role = PM_RANGER, .race = NON_PM,
        .otyp = BOW},
    {   // 29
        .name = "The Master Key of Thievery", .cost = 3500, .spfx = 0xf, .cspfx = 0x60020, .mtype = 0,
        .attk = no_attack, .defn = no_attack, .cary = no_attack,
        .alignment = chaotic, .inv_prop = UNTRAP, .role = PM_ROGUE, .race = NON_PM,
        .otyp = SKELETON_KEY},
    {   // 30
        .name = "The Tsurugi of Muramasa", .cost = 4500, .spfx = 0x80407, .cspfx = 0, .mtype = 0,
        .attk = hit(AdPhys, 0, 8), .defn = only(AdArtSpeed), .cary = no_attack,
        .alignment = lawful, .inv_prop = 0, .role = PM_SAMURAI, .race = NON_PM, .otyp = TSURUGI},
    {   // 31
        .name = "The Platinum Zaduziian Express Card", .cost = 7000, .spfx = 0x87, .cspfx = 0x11000,
        .mtype = 0, .attk = no_attack, .defn = no_attack, .cary = only(AdMagicMissile),
        .alignment = neutral, .inv_prop = CHARGE_OBJ, .role = PM_TOURIST, .race = NON_PM,
        .otyp = CREDIT_CARD},
    {   // 32
        .name = "The Orb of Fate", .cost = 3500, .spfx = 0x80007, .cspfx = 0x30020, .mtype = 0,
        .attk = no_attack, .defn = no_attack, .cary = no_attack,
        .alignment = neutral, .inv_prop = LEV_TELE, .role = PM_VALKYRIE, .race = NON_PM,
        .otyp = CRYSTAL_BALL},
    {   // 33
        .name = "The Eye of the Aethiopica", .cost = 4000, .spfx = 0x7, .cspfx = 0x18000, .mtype = 0,
        .attk = no_attack, .defn = no_attack, .cary = only(AdMagicMissile),
        .alignment = neutral, .inv_prop = CREATE_PORTAL, .role = PM_WIZARD, .race = NON_PM,
        .otyp = AMULET_OF_ESP},
    {   // 34: the end of the table
        .name = "", .cost = 0, .spfx = 0, .cspfx = 0, .mtype = 0,
        .attk = no_attack, .defn = no_attack, .cary = no_attack,
        .alignment = unaligned, .inv_prop = 0, .role = NON_PM, .race = NON_PM, .otyp = 0},
};
// clang-format on
static_assert(std::size(const_artilist) == artifact_rows);
