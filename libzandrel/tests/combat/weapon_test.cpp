// Weapon values: damage ranges with enchantment, erosion and per-type extras, the silver
// and blessing bonuses, the to-hit adjustments against kinds of targets, the Strength and
// Dexterity bonuses, and the skill and weapon names that messages use.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat_fixture.h"
#include "mon_death.h"
#include "mondata.h"
#include "objchain.h"
#include "objclass.h"
#include "weapon.h"

namespace {

// Checks weapon values as exact bounds or sums built from the objects[] entries, so a test states
// what is added to a weapon's die or to-hit value and not the total. Random damage is sampled
// through damage_range, while to-hit values and bonuses are fixed and compared directly. Objects
// made by weapon() are never carried or placed; the fixture keeps them in made_ and frees them
// after the test.
class WeaponValues : public combat_fixture {
protected:
    // The least and greatest of many draws of dmgval.
    static std::pair<int, int> damage_range(const obj *o, const monst *mon)
    {
        // The starting values lie outside any damage tested here, so the first draw replaces both.
        // The number of draws has to make rare extremes near certain: with an 8-sided die, a d20
        // and a d4 together, the top comes up once in 640 draws, or about 31 times in 20000.
        int lo = 1000, hi = -1000;
        for (int i = 0; i < 20000; i++) {
            const int d = dmgval(o, mon);
            lo = std::min(lo, d);
            hi = std::max(hi, d);
        }
        return {lo, hi};
    }

    void TearDown() override
    {
        // The objects go first, while the game state set up by the base fixture still exists.
        for (obj *o : made_)
            dealloc_obj(o);
        combat_fixture::TearDown();
    }

    // A new free object, freed when the test ends.
    obj *weapon(int otyp, int spe = 0, int eroded = 0)
    {
        // Enchantment and erosion are written outright, so the ranges do not depend on what
        // new_object gave them. A test must not free the object itself, since TearDown does.
        obj *o = made_.emplace_back(save_roundtrip::new_object(otyp));
        o->spe = int8_t(spe);
        o->oeroded = uint32_t(eroded);
        return o;
    }

private:
    std::vector<obj *> made_;
};

TEST_F(WeaponValues, DamageRangesFollowDieEnchantmentExtrasAndErosion)
{
    struct damage_case {
        const char *what;
        int otyp, spe, eroded, target;
        int lo, hi;  // beyond the die: the die's own range is added below
        bool large;
    };
    const damage_case cases[] = {
        {"+3 dagger on a newt", DAGGER, 3, 0, PM_NEWT, 3, 3, false},
        {"-5 dagger never goes negative", DAGGER, -5, 0, PM_NEWT, 0, 0, false},
        {"very eroded dagger does at least 1", DAGGER, 0, 3, PM_NEWT, 0, 0, false},
        {"two-handed sword on a giant adds 2d6", TWO_HANDED_SWORD, 0, 0, PM_HILL_GIANT, 2, 12,
         true},
        {"mace on a newt adds 1", MACE, 0, 0, PM_NEWT, 1, 1, false},
        {"battle-axe on a newt adds d4", BATTLE_AXE, 0, 0, PM_NEWT, 1, 4, false},
    };
    for (const damage_case &c : cases) {
        SCOPED_TRACE(c.what);
        monst *target = monster_east(c.target);
        obj *o = weapon(c.otyp, c.spe, c.eroded);
        // Only the giant uses the die for large targets. Its 2d6 then gives a least of 1 + 2 and a
        // greatest of die + 12.
        const int die = c.large ? objects[c.otyp].oc_wldam : objects[c.otyp].oc_wsdam;
        int lo = std::max(1 + c.lo, 0), hi = std::max(die + c.hi, 0);
        // Erosion comes off after the other bonuses and stops at 1, not 0. With a die of 4 and
        // erosion 3, both ends are 1: the low end 1 - 3 is raised to 1 and the high end is 4 - 3.
        if (c.eroded) {
            lo = std::max(lo - c.eroded, 1);
            hi = std::max(hi - c.eroded, 1);
        }
        // A penalty as large as the die leaves nothing: 4 - 5 is below zero, and damage stops at 0
        // here, where erosion alone would stop at 1.
        if (c.spe < 0 && die + c.spe <= 0)
            lo = hi = 0;
        EXPECT_EQ(damage_range(o, target), std::make_pair(lo, hi));
        // The next case puts its monster on the same square east of the hero, so this one has to
        // leave first.
        mongone(target);
    }
}

TEST_F(WeaponValues, BlessedSilverAgainstASilverHatingDemonGetsBothBonuses)
{
    // The search stops at the first match. The size limit keeps the target on the small die that
    // the expected range uses.
    int demon = -1;
    for (int pm = 0; pm < num_species && demon < 0; pm++)
        if ((mons[pm].mflags2 & FlDemon) && hates_silver(&mons[pm]) && mons[pm].msize <= MzMedium)
            demon = pm;
    ASSERT_GE(demon, 0);
    monst *target = monster_east(demon);
    obj *saber = weapon(SILVER_SABER);
    const int die = objects[SILVER_SABER].oc_wsdam;
    // Silver adds a d20, so the range is 1 + 1 to die + 20; the blessing then adds a d4, moving it
    // to 3 and die + 24.
    EXPECT_EQ(damage_range(saber, target), std::make_pair(2, die + 20));
    saber->blessed = 1;
    EXPECT_EQ(damage_range(saber, target), std::make_pair(3, die + 24));
}

// Monsters compare weapons by their damage against zeromonst: the small-target die and no
// species' bonus.
TEST_F(WeaponValues, ATargetOfNoSpeciesTakesTheSmallDieAndNoSpeciesBonus)
{
    // The enchantment of 2 still counts, 1 + 2 to die + 2, but neither the d20 for silver nor the
    // d4 for the blessing does.
    obj *saber = weapon(SILVER_SABER, 2);
    saber->blessed = 1;
    EXPECT_EQ(damage_range(saber, &zeromonst),
              std::make_pair(3, objects[SILVER_SABER].oc_wsdam + 2));
    EXPECT_EQ(damage_range(weapon(TWO_HANDED_SWORD), &zeromonst),
              std::make_pair(1, int(objects[TWO_HANDED_SWORD].oc_wsdam)));
}

TEST_F(WeaponValues, SoftWeaponsDoNothingToThickHides)
{
    int thick = -1;
    // The shade is passed over so that a zero comes from the thick hide and from nothing peculiar
    // to that species.
    for (int pm = 0; pm < num_species && thick < 0; pm++)
        if ((mons[pm].mflags1 & FlThickHide) && pm != PM_SHADE)
            thick = pm;
    ASSERT_GE(thick, 0);
    obj *whip = weapon(BULLWHIP);
    // Materials are compared by their order, and those up to leather count as soft; a whip of a
    // later material would make the test meaningless.
    ASSERT_LE(int(objects[BULLWHIP].oc_material), int(MAT_LEATHER));
    EXPECT_EQ(damage_range(whip, monster_east(thick)), std::make_pair(0, 0));
}

TEST_F(WeaponValues, ToHitAdjustmentsByTargetKind)
{
    // Four monsters on four different sides of the hero, so they can stand there together. The
    // dragon earns a spear 2 extra, the newt nothing.
    monst *dragon = monster_east(PM_RED_DRAGON);
    monst *newt = monster_at(PM_NEWT, u.ux - 1, u.uy);
    monst *eel = monster_at(PM_GIANT_EEL, u.ux, u.uy + 1);
    monst *zombie = monster_at(PM_KOBOLD_ZOMBIE, u.ux, u.uy - 1);
    obj *spear = weapon(SPEAR, 1);
    EXPECT_EQ(hitval(spear, dragon), objects[SPEAR].oc_oc1 + 1 + 2);
    EXPECT_EQ(hitval(spear, newt), objects[SPEAR].oc_oc1 + 1);
    obj *trident = weapon(TRIDENT);
    EXPECT_EQ(hitval(trident, eel), objects[TRIDENT].oc_oc1 + 2);
    // A swimmer gives a trident 2 on dry floor and 4 in water, so the same eel is measured before
    // and after its square becomes a pool.
    level->locations[eel->mx][eel->my].typ = POOL;
    EXPECT_EQ(hitval(trident, eel), objects[TRIDENT].oc_oc1 + 4);
    // A monster's trident against a hero in a swimming form: the hero's square is u's.
    u.umonnum = PM_GIANT_EEL;
    youmonst.data = &mons[PM_GIANT_EEL];
    EXPECT_EQ(hitval(trident, &youmonst), objects[TRIDENT].oc_oc1 + 2);
    level->locations[u.ux][u.uy].typ = POOL;
    EXPECT_EQ(hitval(trident, &youmonst), objects[TRIDENT].oc_oc1 + 4);
    obj *mace = weapon(MACE);
    mace->blessed = 1;
    EXPECT_EQ(hitval(mace, zombie), objects[MACE].oc_oc1 + 2);
    EXPECT_EQ(hitval(nullptr, zombie), 0);
}

TEST_F(WeaponValues, StrengthAndDexterityBonuses)
{
    struct bonus_case {
        int str, dex, level;
        int abon, dbon;
    };
    // Strength above 18 is stored with its percentage added: 68 is 18/50 and 118 is 18/100. The
    // rows sit on both sides of the damage steps, 93 and 94, 108 and 109, 117 and 118. Dexterity
    // adds to hit from 15 up: 118 with Dexterity 18 gives 3 + (18 - 14) = 7.
    constexpr bonus_case cases[] = {
        {68, 14, 1, 2, 3},   // 18/50, Dexterity 14, a beginner
        {3, 3, 5, -5, -1},   {7, 5, 3, -3, 0},   {16, 13, 3, 0, 1},   {18, 15, 3, 2, 2},
        {93, 10, 3, 2, 3},   {94, 10, 3, 2, 4},  {108, 10, 3, 2, 4},  {109, 10, 3, 2, 5},
        {117, 10, 3, 2, 5},  {118, 18, 5, 7, 6}, {125, 10, 5, 3, 6},
    };
    for (const bonus_case &c : cases) {
        SCOPED_TRACE(testing::Message() << "St " << c.str << " Dx " << c.dex);
        u.acurr.a[A_STR] = u.amax.a[A_STR] = schar(c.str);
        u.acurr.a[A_DEX] = u.amax.a[A_DEX] = schar(c.dex);
        u.ulevel = c.level;
        EXPECT_EQ(abon(), c.abon);
        EXPECT_EQ(dbon(), c.dbon);
    }
}

TEST_F(WeaponValues, SkillsAndKindsOfWeaponsByObject)
{
    struct kind_case {
        int otyp;
        int skill;
        const char *descr;
    };
    // Skills are written as numbers, which pins the values of the constants too. The description
    // is a word for the kind and may differ from the object's name: a rock is "stone", an apple
    // "food".
    constexpr kind_case cases[] = {
        {ROCK, 23, "stone"},       {RUBY, 23, "gem"},      {ARROW, 22, "arrow"},
        {CROSSBOW_BOLT, 24, "bolt"}, {HALBERD, 17, "polearm"}, {DWARVISH_MATTOCK, 4, "mattock"},
        {GRAPPLING_HOOK, 14, "hook"}, {APPLE, 0, "food"},   {CORPSE, 0, "corpse"},
        {SILVER_SABER, 10, "saber"},
    };
    for (const kind_case &c : cases) {
        SCOPED_TRACE(c.descr);
        obj *o = weapon(c.otyp);
        EXPECT_EQ(weapon_type(o), c.skill);
        EXPECT_STREQ(weapon_descr(o), c.descr);
    }
    EXPECT_EQ(weapon_type(nullptr), P_BARE_HANDED_COMBAT);
}

TEST_F(WeaponValues, GlassIsAPieceOfGlassOnlyWhenKnown)
{
    obj *glass = weapon(WORTHLESS_BLUE_GLASS);
    // The flag belongs to the object type, not to this one object, so switching it changes the
    // answer for the same glass.
    objects[WORTHLESS_BLUE_GLASS].oc_name_known = 0;
    EXPECT_STREQ(weapon_descr(glass), "gem");
    objects[WORTHLESS_BLUE_GLASS].oc_name_known = 1;
    EXPECT_STREQ(weapon_descr(glass), "piece of glass");
}

TEST_F(WeaponValues, SkillNamesComeFromObjectsOrFixedTextsAndTheRole)
{
    EXPECT_STREQ(skill_name(P_DAGGER), "dagger");
    EXPECT_STREQ(skill_name(P_LONG_SWORD), "long sword");
    EXPECT_STREQ(skill_name(P_SABER), "saber");
    EXPECT_STREQ(skill_name(P_MATTER_SPELL), "matter spells");
    EXPECT_STREQ(skill_name(P_BARE_HANDED_COMBAT), "bare handed combat");
    // A number outside the skills gives a fixed text and not a read past the names.
    EXPECT_STREQ(skill_name(99), "no skill");
    // The name of the bare-handed skill depends on the hero's current role, so the earlier check
    // had to come while the hero was still a Valkyrie.
    become("Samurai");
    EXPECT_STREQ(skill_name(P_BARE_HANDED_COMBAT), "martial arts");
}

}  // namespace
