// Casting: the chance to cast by role, armour, skill and level; the checks before a cast
// (memory, energy, hunger, hands); the failure roll and its cost; the spell menu's lines and
// the reordering command; and the spell slots of a saved game.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "spell_fixture.h"

#include "memfile.h"
#include "monst_types.h"
#include "potion.h"
#include "save.h"

namespace {

using spell_cast = spell_fixture;

// The rest of the argument stays zero, so the direction is the one thing it answers; a command
// that needs more has to ask the client.
zd_cmd_arg towards(zd_direction dir)
{
    zd_cmd_arg arg{};
    arg.argtype = ARG_DIR;
    arg.dir = dir;
    return arg;
}

// A directed spell finds its direction in the argument and asks no question. The result is the one
// from spelleffects: 0 where the cast was refused and 1 where it went ahead, even if it then
// failed.
int cast_east(int slot)
{
    const zd_cmd_arg arg = towards(DIR_E);
    return spelleffects(slot, false, &arg);
}

TEST_F(spell_cast, ChanceFollowsRoleArmourSkillAndLevel)
{
    // A level 1 Valkyrie, every attribute 14, spell schools Unskilled: base penalty 10, armour
    // 9, healing -2; the level 1 force bolt reads c = 77 + 15.
    struct worn_item {
        int otyp;
        objslot slot;
    };
    struct chance_case {
        const char *what;
        int otyp;
        std::vector<worn_item> worn;
        int expected;
    };
    // Each row changes one thing against the first, so the number it is compared with is 51. The
    // robe shows both of its effects: it lifts plate mail from 0 to 22, and worn alone it raises
    // 51 to 100.
    const chance_case cases[] = {
        {"nothing worn", SPE_FORCE_BOLT, {}, 51},
        {"plate mail", SPE_FORCE_BOLT, {{PLATE_MAIL, os_arm}}, 0},
        {"plate mail under a robe", SPE_FORCE_BOLT, {{PLATE_MAIL, os_arm}, {ROBE, os_armc}}, 22},
        {"a robe alone", SPE_FORCE_BOLT, {{ROBE, os_armc}}, 100},
        {"an iron helm", SPE_FORCE_BOLT, {{DWARVISH_IRON_HELM, os_armh}}, 22},
        {"a large shield", SPE_FORCE_BOLT, {{LARGE_SHIELD, os_arms}}, 5},
        {"a healing spell", SPE_HEALING, {}, 65},
        {"a level 7 spell", SPE_FINGER_OF_DEATH, {}, 0},
    };
    // The letter runs on over all the cases and is not reset; the six worn items take 'a' to 'f'.
    char letter = 'a';
    for (const chance_case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<obj *> worn;
        for (const worn_item &item : c.worn)
            worn.push_back(wear(item.otyp, letter++, item.slot));
        know(0, c.otyp);
        EXPECT_EQ(percent_success(0), c.expected);
        // The gear must come off before the next case, or its penalty would add to that one. Each
        // item is taken out of its slot first and used up afterwards, so that no slot is left
        // pointing at an object that is gone.
        for (obj *o : worn) {
            setnotworn(o);
            useup(o);
        }
    }
}

TEST_F(spell_cast, AnEnchantedQuarterstaffHelpsAndALevelZeroSlotCountsAsOne)
{
    // The staff takes the penalty from 10 down to 8, and its enchantment enters the chance as
    // well: 77 + 20 + 15 = 112 before the penalty, against 92 with empty hands.
    obj *staff = carry_known(QUARTERSTAFF, 'q');
    staff->spe = 2;
    setworn(staff, slot_bit(os_wep));
    know(0, SPE_FORCE_BOLT);
    // p = 4 * 10 / 5 and c = 77 + 20 + 15.
    EXPECT_EQ(percent_success(0), 81);
    // The same spell stored with level 0 must give the same 81 as level 1. Abilities are kept with
    // level 0, so the chance has to cope with that value.
    spl_book[1] = {SPE_FORCE_BOLT, 0, spell_fresh_memory};
    EXPECT_EQ(percent_success(1), 81);
}

TEST_F(spell_cast, TooLittleEnergyRefusesWithoutCost)
{
    know(0, SPE_FORCE_BOLT);
    // One point short of the 5 that a level 1 spell costs.
    u.uen = 4;
    const int hunger = u.uhunger;
    EXPECT_EQ(cast_east(0), 0);
    EXPECT_TRUE(said("You don't have enough energy to cast that spell."));
    EXPECT_EQ(u.uen, 4);
    EXPECT_EQ(u.uhunger, hunger);
}

TEST_F(spell_cast, AConfusedCastAlwaysFailsForHalfTheEnergy)
{
    know(0, SPE_FORCE_BOLT);
    u.uen = u.uenmax = 50;
    set_timeout(CONFUSION, 20);
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(cast_east(0), 1);
    // A failed cast takes half of the 5 points, rounded down: 5 / 2 = 2, so five failures leave
    // 40. Each failure still returns 1, unlike a refusal.
    EXPECT_EQ(u.uen, 50 - 5 * 2);
    EXPECT_TRUE(said("You fail to cast the spell correctly."));
}

TEST_F(spell_cast, AForgottenSpellBackfiresWithoutCost)
{
    // A memory of 0 means forgotten; the slot itself stays filled, so it can still be chosen.
    know(0, SPE_FORCE_BOLT, 0);
    u.uen = 50;
    EXPECT_EQ(cast_east(0), 0);
    EXPECT_TRUE(said("Your knowledge of this spell is twisted."));
    EXPECT_TRUE(said("It invokes nightmarish images in your mind..."));
    // Which of the two afflictions strikes is left open, so the test does not hang on the seed.
    // The result is 0 and the energy is untouched, although the hero has been harmed.
    EXPECT_TRUE(hero_has(CONFUSION) || hero_has(STUNNED));
    EXPECT_EQ(u.uen, 50);
}

TEST_F(spell_cast, CastingCostsNutritionButNeverBelowThree)
{
    struct hunger_case {
        const char *role;
        int intelligence;
        int otyp;
        int start, end;
    };
    // The full price of a force bolt is 10. A Wizard pays nothing at Intelligence 17, a quarter at
    // 16 (10 / 4 = 2) and half at 15 (10 / 2 = 5), while the Valkyrie pays it all. In the last row
    // the spell costs more than the hero can give, and the count stops at 3. Its start of 11 is
    // just enough to cast at all: the next test is refused at 10.
    const hunger_case cases[] = {
        {"Wizard", 17, SPE_FORCE_BOLT, 900, 900},
        {"Wizard", 16, SPE_FORCE_BOLT, 900, 900 - 2},
        {"Wizard", 15, SPE_FORCE_BOLT, 900, 900 - 5},
        {"Valkyrie", 14, SPE_FORCE_BOLT, 900, 900 - 10},
        {"Valkyrie", 14, SPE_FINGER_OF_DEATH, 11, 3},
    };
    for (const hunger_case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.role << " " << c.intelligence);
        become(c.role);
        u.acurr.a[A_INT] = u.amax.a[A_INT] = schar(c.intelligence);
        know(0, c.otyp);
        u.uen = u.uenmax = 100;
        // Energy and nutrition are set anew for each case, since the cast before has spent both.
        u.uhunger = c.start;
        set_timeout(CONFUSION, 5);  // the cast fails, and the cost is the same
        EXPECT_EQ(cast_east(0), 1);
        EXPECT_EQ(u.uhunger, c.end);
    }
}

TEST_F(spell_cast, AHungryHeroCanStillDetectFood)
{
    know(0, SPE_FORCE_BOLT);
    know(1, SPE_DETECT_FOOD);
    u.uen = 50;
    u.uhunger = 10;
    EXPECT_EQ(cast_east(0), 0);
    EXPECT_TRUE(said("You are too hungry to cast that spell."));
    // Confusion comes only after the refusal has been checked. It makes the second cast fail for
    // certain, yet that cast returns 1, which shows it got past the hunger check. Nutrition stays
    // at 10, so detecting food costs none.
    set_timeout(CONFUSION, 5);
    EXPECT_EQ(spelleffects(1, false, nullptr), 1);
    EXPECT_EQ(u.uhunger, 10);
}

TEST_F(spell_cast, NoDirectionCancelsADirectedSpell)
{
    know(0, SPE_FORCE_BOLT);
    u.uen = 50;
    // Without the ARG_DIR bit the argument holds no direction. The cancelled cast must leave the
    // energy at 50 and return 0.
    zd_cmd_arg none{};
    EXPECT_EQ(spelleffects(0, false, &none), 0);
    EXPECT_TRUE(said("Spell canceled."));
    EXPECT_EQ(u.uen, 50);
}

TEST_F(spell_cast, ProtectionThickensWithEachCast)
{
    u.weapon_skills[P_CLERIC_SPELL].skill = P_EXPERT;
    wear(ROBE, 'r', os_armc);  // the robe lifts the chance to 100
    // Set after the robe is on, so that whatever wearing it did to the armour class is overwritten
    // and the sum below starts from 10.
    u.uac = 10;
    know(0, SPE_PROTECTION);
    u.ulevel = 4;  // three binary digits
    u.uen = u.uenmax = 100;
    // With any lower chance a failed roll could leave the protection at 0 and spoil the figures
    // below.
    ASSERT_EQ(percent_success(0), 100);
    EXPECT_EQ(spelleffects(0, false, nullptr), 1);
    // Level 4 is 100 in binary, and its three digits give the first cast 3 points, as there is no
    // protection yet to reduce the gain.
    EXPECT_EQ(u.uspellprot, 3);
    EXPECT_EQ(u.uspmtime, 20);
    EXPECT_EQ(u.usptime, 20);
    EXPECT_TRUE(said("The air around you begins to shimmer with a golden haze."));
    // Natural AC 10 gives a divisor of 4: 3 - 3 / 4 more.
    EXPECT_EQ(spelleffects(0, false, nullptr), 1);
    // 3 / 4 is 0 in whole numbers, so the second cast again adds the full 3.
    EXPECT_EQ(u.uspellprot, 6);
    EXPECT_TRUE(said("The golden haze around you becomes more dense."));
}

TEST_F(spell_cast, TheMenuShowsSpellsAndAbilitiesInTheirOwnForms)
{
    know(0, SPE_FORCE_BOLT);
    know(1, SPE_HEALING, 0);
    spl_book[48] = {spid_pray, 0, 0};
    client.menu({});
    int chosen = -1;
    EXPECT_FALSE(dospellmenu("Choose which spell to cast", -2, &chosen));
    auto menus = client.calls_to(slot::display_menu);
    ASSERT_FALSE(menus.empty());
    // The failure column is 100 minus the chance: 100 - 51 = 49 and 100 - 65 = 35. The star after
    // the level marks a forgotten spell, and a space keeps its place otherwise. An ability has no
    // level or memory to show.
    EXPECT_EQ(menus.back()->items,
              (std::vector<std::string>{"Name\tLevel\tCategory\tFail\tMemory",
                                        "force bolt\t1 \tattack\t49%\t100%",
                                        "healing\t1*\thealing\t35%\t0%",
                                        "pray for help\t--\tdivine\t?\t--"}));
}

TEST_F(spell_cast, TheEndOfGameDumpShowsTheSpellsToChooseNone)
{
    know(0, SPE_FORCE_BOLT);
    client.menu({});
    // The dump builds its lines as the casting menu does, but must show one menu only, from which
    // nothing can be picked.
    dump_spells();
    const auto menus = client.calls_to(slot::display_menu);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0]->text, "Spells and supernatural/magical abilities:");
    EXPECT_EQ(menus[0]->values.at(0), PICK_NONE);
    EXPECT_EQ(menus[0]->items, (std::vector<std::string>{"Name\tLevel\tCategory\tFail\tMemory",
                                                         "force bolt\t1 \tattack\t49%\t100%"}));
}

TEST_F(spell_cast, ReorderingSwapsTwoSlots)
{
    know(0, SPE_FORCE_BOLT);
    know(3, SPE_HEALING);
    // A menu answer is the slot number plus one: 1 picks slot 0 and 4 picks slot 3. The third,
    // empty answer ends the command, which shows its list again after a swap.
    client.menu({1}).menu({4}).menu({});
    zd_cmd_arg arg{};
    EXPECT_EQ(dovspell(&arg), 0);
    EXPECT_EQ(spl_book[0].sp_id, SPE_HEALING);
    EXPECT_EQ(spl_book[3].sp_id, SPE_FORCE_BOLT);
    const auto titles = client.texts_of(slot::display_menu);
    EXPECT_NE(std::find(titles.begin(), titles.end(), "Reordering magic: adjust 'a' to"),
              titles.end());
}

TEST_F(spell_cast, CastChoosesFromTheMenuAndRemembersTheLetter)
{
    know(0, SPE_FORCE_BOLT);
    u.uen = 50;
    // The confused cast fails but still takes its turn, so docast returns 1 without any effect of
    // the bolt to reckon with.
    set_timeout(CONFUSION, 5);
    client.menu({1});
    zd_cmd_arg arg = towards(DIR_E);
    EXPECT_EQ(docast(&arg), 1);
    EXPECT_TRUE(flags.last_arg.argtype & ARG_SPELL);
    EXPECT_EQ(flags.last_arg.spelllet, 'a');

    // Backing out of the menu must also clear the spell bit, or the letter of the earlier cast
    // would still count as chosen.
    client.menu({});
    EXPECT_EQ(docast(&arg), 0);
    EXPECT_FALSE(flags.last_arg.argtype & ARG_SPELL);
}

}  // namespace

namespace {

// Where the saved record of slots 0 (force bolt) and 1 (dig) begins: at slot 0's type.
size_t spell_record(const std::vector<uint8_t> &bytes)
{
    // Each slot takes 7 bytes: the type in two, low byte first, the level in one and the memory in
    // four. Type 0x14c at level 1 thus reads 4c 01 01, and the next slot starts 7 bytes on.
    const uint8_t first[] = {0x4c, 0x01, 1}, second[] = {0x42, 0x01, 2};
    // The last byte compared is i + 9, hence the bound of 10. The size of the buffer is returned
    // when nothing matches.
    for (size_t i = 0; i + 10 <= bytes.size(); i++)
        if (std::equal(first, first + 3, bytes.begin() + i) &&
            std::equal(second, second + 3, bytes.begin() + i + 7))
            return i;
    return bytes.size();
}

TEST_F(spell_cast, SpellSlotsSurviveASaveAndDamagedSlotsAreRefused)
{
    // The byte patterns in spell_record hold these two numbers, so renumbering the objects must
    // stop the build here.
    static_assert(SPE_FORCE_BOLT == 0x14c && SPE_DIG == 0x142);
    know(0, SPE_FORCE_BOLT, 1234);
    know(1, SPE_DIG, 7);
    spl_book[48] = {spid_pray, 0, 0};
    const auto shots = save_roundtrip::round_trip();
    EXPECT_EQ(shots.first, shots.second);
    EXPECT_EQ(spl_book[0].sp_id, SPE_FORCE_BOLT);
    EXPECT_EQ(spl_book[0].sp_know, 1234);
    EXPECT_EQ(spl_book[1].sp_lev, 2);
    EXPECT_EQ(spl_book[48].sp_id, spid_pray);

    const size_t at = spell_record(shots.first);
    // A failed search returns the size, and writing at that index would run past the end.
    ASSERT_LT(at, shots.first.size());
    struct damage {
        const char *what;
        size_t offset;
        uint8_t value;
    };
    // Offset 2 is the level, 1 the high byte of the type and 0 its low byte. Read as a signed
    // number, 0xff4c is -180.
    const damage cases[] = {
        {"a spell of level 0", 2, 0},
        {"a spell of level 9", 2, 9},
        {"an unknown ability", 1, 0xff},  // 0xff4c: far below the abilities
        {"a type that is no spellbook", 0, 0x01},  // 0x0101: a kind of food
    };
    for (const damage &d : cases) {
        SCOPED_TRACE(d.what);
        // A fresh copy for each case, so that one damaged byte is tested at a time.
        std::vector<uint8_t> bytes = shots.first;
        bytes[at + d.offset] = d.value;
        EXPECT_TRUE(panics([&] { save_roundtrip::restore_bytes(bytes); }));
        // The panic broke off a restore halfway, so the next case needs a new game.
        restart_game();
    }
}

}  // namespace
