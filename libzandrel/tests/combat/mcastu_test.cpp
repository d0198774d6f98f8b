// Monster spellcasting: the level-to-spell tables, spells judged useless, failures and
// fumbles, each mage and cleric spell cast at the hero and at a monster, and the elemental
// spells.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "attrib.h"
#include "combat_fixture.h"
#include "mon_death.h"
#include "mcastu.h"
#include "permonst.h"
#include "prop.h"
#include "turnloop.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// Uses a reason from outside the hero's role and adds it to whatever the property already holds.
void grant(youprop p) { u.uintrinsic[p] |= reason_bit(os_outside); }

// Casters are made beside the hero, and the tests either go through castmu, which may fail or
// fumble, or call the functions for single spells, which leave out the choice of spell and the
// fumble. The hero has 200 hit points, so a loss is 200 - u.uhp.
class Spellcasting : public combat_fixture {
protected:
    void SetUp() override
    {
        combat_fixture::SetUp();
        u.uhp = u.uhpmax = 200;
    }

    // A hostile caster of the species and level east of the hero, knowing where it is.
    monst *caster(int pm, int lev)
    {
        monst *mon = monster_east(pm, 40);
        mon->m_lev = uint8_t(lev);
        // mux and muy hold where the caster believes the hero to be, not where he is. Tests
        // overwrite them to make it aim wrongly or at nobody.
        mon->mux = u.ux;
        mon->muy = u.uy;
        return mon;
    }
};

TEST_F(Spellcasting, LevelRollsGiveTheTabledMageSpells)
{
    struct roll_case { int spellval, spell; };
    // clang-format off
    constexpr roll_case cases[] = {
        {0, mgc_psi_bolt}, {3, mgc_stun_you}, {5, mgc_disappear}, {7, mgc_weaken_you},
        {9, mgc_destry_armr}, {12, mgc_curse_items}, {14, mgc_aggravation},
        {17, mgc_summon_mons}, {18, mgc_clone_wiz}, {22, mgc_death_touch}, {23, mgc_psi_bolt},
    };
    // clang-format on
    for (const roll_case &c : cases) {
        // The rows step through the table from its lowest roll. 23 lies past the touch of death
        // and falls back to psi bolt, and 19 is missing because its result is random; it is tested
        // below.
        SCOPED_TRACE(c.spellval);
        EXPECT_EQ(choose_magic_spell(c.spellval), c.spell);
    }
    // One in five of 200 is 40 on average, with a standard deviation below 6, so the limits 10 and
    // 80 are wide enough not to fail by chance.
    int shifts = 0;
    for (int i = 0; i < 200; i++) {
        const int spell = choose_magic_spell(19);
        EXPECT_TRUE(spell == mgc_clone_wiz || spell == mgc_align_shift);
        shifts += spell == mgc_align_shift;
    }
    EXPECT_GT(shifts, 10);  // one time in five
    EXPECT_LT(shifts, 80);
}

TEST_F(Spellcasting, UselessSpellsAreRecognised)
{
    monst *mage = caster(PM_JACKAL, 10);
    // At full health a cure has nothing to mend; one point less, below, is enough to make it worth
    // casting.
    mage->mhp = mage->mhpmax;
    EXPECT_TRUE(mmspell_would_be_useless(mage, &youmonst, AdSpell, mgc_cure_self));
    // Shifting alignment and cloning are ruled out because this caster is not the Wizard; the next
    // test sets iswiz and gets the opposite answer for the shift.
    EXPECT_TRUE(mmspell_would_be_useless(mage, &youmonst, AdSpell, mgc_align_shift));
    EXPECT_TRUE(mmspell_would_be_useless(mage, &youmonst, AdSpell, mgc_clone_wiz));
    EXPECT_FALSE(mmspell_would_be_useless(mage, &youmonst, AdSpell, mgc_psi_bolt));
    mage->mhp--;
    EXPECT_FALSE(mmspell_would_be_useless(mage, &youmonst, AdSpell, mgc_cure_self));
    mage->mpeaceful = 1;  // a peaceful caster does not call for help
    EXPECT_TRUE(mmspell_would_be_useless(mage, &youmonst, AdSpell, mgc_summon_mons));
    EXPECT_TRUE(mmspell_would_be_useless(mage, &youmonst, AdClerical, clc_insects));
    grant(BLINDED);
    // A hero who is blind already gains nothing new from the blinding spell.
    EXPECT_TRUE(mmspell_would_be_useless(mage, &youmonst, AdClerical, clc_blind_you));
    EXPECT_FALSE(mmspell_would_be_useless(mage, &youmonst, AdFire, 0));
}

// Shifting alignment acts on the hero alone: the Wizard never picks it against a monster,
// where it would have no effect to give.
TEST_F(Spellcasting, OnlyTheHeroIsShiftedInAlignment)
{
    monst *wizard = caster(PM_JACKAL, 30);
    // The flag alone makes a monster count as the Wizard here; its species is still a jackal.
    wizard->iswiz = 1;
    monst *pet = monster_at(PM_JACKAL, u.ux, u.uy + 1, 41);
    EXPECT_FALSE(mmspell_would_be_useless(wizard, &youmonst, AdSpell, mgc_align_shift));
    EXPECT_TRUE(mmspell_would_be_useless(wizard, pet, AdSpell, mgc_align_shift));
}

TEST_F(Spellcasting, CancelledAndRechargingCastersFail)
{
    // The AdSpell attack draws a spell from the mage list, while AdFire names its effect itself
    // and brings its own dice, 2d6.
    const attack spell{AtCast, AdSpell, 0, 0}, fire{AtCast, AdFire, 2, 6};
    monst *mage = caster(PM_JACKAL, 9);
    mage->mcan = 1;
    // The last argument tells how the cast is aimed: 1 in an attack on the hero, 0 outside an
    // attack, -1 at a square where he is not.
    EXPECT_EQ(castmu(mage, &fire, 1), 0);
    EXPECT_THAT(client.messages(), Contains("The jackal points at you, then curses."));

    mage->mcan = 0;
    mage->mspec_used = 3;
    // A caster that is still recharging fails without starting its wait anew: the 3 stays 3.
    EXPECT_EQ(castmu(mage, &spell, 1), 0);
    EXPECT_EQ(mage->mspec_used, 3);

    mage->mspec_used = 0;
    // The result is ignored, because this cast may fumble; the wait is set either way.
    castmu(mage, &spell, 1);
    EXPECT_EQ(mage->mspec_used, 2) << "a level-9 caster waits 2 turns, never fewer";
}

TEST_F(Spellcasting, LowLevelCastersAlwaysFumble)
{
    const attack spell{AtCast, AdSpell, 0, 0};
    monst *mage = caster(PM_JACKAL, 2);
    for (int i = 0; i < 5; i++) {
        // A fumble also leaves the caster recharging. Without the reset, the later rounds would
        // fail for that reason and not by fumbling.
        mage->mspec_used = 0;
        EXPECT_EQ(castmu(mage, &spell, 1), 0);
    }
    EXPECT_THAT(client.messages(), Contains("The air crackles around the jackal."));
    EXPECT_EQ(u.uhp, 200);
}

TEST_F(Spellcasting, ALevelOneMageNeverCastsUndirected)
{
    const attack spell{AtCast, AdSpell, 0, 0};
    monst *mage = caster(PM_JACKAL, 1);
    // Psi bolt is the one spell such a caster can draw. It needs a target, which a cast outside an
    // attack does not have, so it is dropped before any wait is set.
    EXPECT_EQ(castmu(mage, &spell, 0), 0);
    EXPECT_EQ(mage->mspec_used, 0) << "psi bolt is directed: nothing was cast";
}

// A caster drained to level 0 draws no spell and aims at nobody: in its attack or out of it,
// and whether or not it knows where the hero is, it points all around and curses.
TEST_F(Spellcasting, ADrainedCasterCursesAtNobody)
{
    const attack spell{AtCast, AdSpell, 0, 0};
    for (const bool attacking : {false, true})
        for (const bool knows_where : {true, false}) {
            SCOPED_TRACE(testing::Message() << "attacking " << attacking << ", knows where "
                                            << knows_where);
            // ElementsAre compares the complete list, so lines left from the previous round would
            // fail the match.
            client.forget_calls();
            monst *mage = caster(PM_JACKAL, 0);
            if (!knows_where) {
                mage->mux = mu_unknown_x;
                mage->muy = mu_unknown_y;
            }
            EXPECT_EQ(castmu(mage, &spell, attacking ? 1 : 0), 0);
            EXPECT_THAT(client.messages(),
                        testing::ElementsAre("The jackal points all around, then curses."));
            EXPECT_EQ(u.uhp, 200);
            // Clears the square east of the hero for the next caster.
            mongone(mage);
        }
    // Drawing no spell is an ordinary outcome, so nothing may reach the error log.
    EXPECT_EQ(trouble_log(), "");
}

TEST_F(Spellcasting, ACastAtThinAirMisses)
{
    const attack spell{AtCast, AdClerical, 0, 0};
    monst *priest = caster(PM_JACKAL, 12);
    // The priest believes the hero is three squares west of his real place, so the spell goes
    // there and costs him nothing.
    priest->mux = u.ux - 3;
    EXPECT_EQ(castmu(priest, &spell, -1), 0);
    EXPECT_THAT(client.messages(), Contains("The jackal casts a spell at thin air!"));
    EXPECT_EQ(u.uhp, 200);
}

// One spell cast straight at the hero, with the message it gives and the hit points it costs.
struct hero_spell_case {
    const char *name;
    bool cleric;
    int spell, dmg, level;
    youprop given;  // a property the hero has for the case, or 0
    const char *message;
    // Both limits are inclusive. Antimagic halves damage and rounds up: 21 gives 11, and 11 gives
    // 6. The pillar of fire and the geyser do not use dmg but roll their own, between 8 and 48,
    // the range of eight six-sided dice.
    int loss_min, loss_max;
};

// clang-format off
const hero_spell_case hero_spell_cases[] = {
//   name              cleric spell             dmg lvl given        message                                              loss
    {"small psibolt",  false, mgc_psi_bolt,     4,  5,  youprop(0),  "You get a slight headache.",                        4,  4},
    {"psibolt",        false, mgc_psi_bolt,     8,  5,  youprop(0),  "Your brain is on fire!",                            8,  8},
    {"resisted bolt",  false, mgc_psi_bolt,     21, 5,  ANTIMAGIC,   "Your head suddenly aches painfully!",               11, 11},
    {"stun",           false, mgc_stun_you,     5,  5,  youprop(0),  "You reel...",                                       0,  0},
    {"weaken",         false, mgc_weaken_you,   5,  7,  youprop(0),  "You suddenly feel weaker!",                         0,  0},
    {"weaken resisted",false, mgc_weaken_you,   5,  7,  ANTIMAGIC,   "You feel momentarily weakened.",                    0,  0},
    {"destroy armor",  false, mgc_destry_armr,  5,  9,  youprop(0),  "Your skin itches.",                                 0,  0},
    {"curse items",    false, mgc_curse_items,  5,  11, youprop(0),  "You feel as if you need some help.",                0,  0},
    {"aggravation",    false, mgc_aggravation,  5,  13, youprop(0),  "You feel that monsters are aware of your presence.",0,  0},
    {"touch of death", false, mgc_death_touch,  5,  12, youprop(0),  "Lucky for you, it didn't work!",                    0,  0},
    {"resisted touch", false, mgc_death_touch,  5,  25, ANTIMAGIC,   "You resist it.",                                    0,  0},
    {"wounds",         true,  clc_open_wounds,  11, 5,  ANTIMAGIC,   "Wounds appear on your body!",                       6,  6},
    {"light wounds",   true,  clc_open_wounds,  3,  5,  youprop(0),  "Your skin itches badly for a moment.",              3,  3},
    {"confusion",      true,  clc_confuse_you,  5,  5,  youprop(0),  "You feel confused!",                                0,  0},
    {"dizzy",          true,  clc_confuse_you,  5,  5,  ANTIMAGIC,   "You feel momentarily dizzy.",                       0,  0},
    {"paralysis",      true,  clc_paralyze,     5,  5,  youprop(0),  "You are frozen in place!",                          0,  0},
    {"blindness",      true,  clc_blind_you,    5,  5,  youprop(0),  "Scales cover your eyes!",                           0,  0},
    {"lightning",      true,  clc_lightning,    5,  12, SHOCK_RES,   "A bolt of lightning strikes down at you from above!", 0, 0},
    {"fire pillar",    true,  clc_fire_pillar,  5,  14, youprop(0),  "A pillar of fire strikes all around you!",          8,  48},
    {"fireproof",      true,  clc_fire_pillar,  5,  14, FIRE_RES,    "A pillar of fire strikes all around you!",          0,  0},
    {"geyser",         true,  clc_geyser,       5,  15, youprop(0),  "A sudden geyser slams into you from nowhere!",      8,  48},
};
// clang-format on

TEST_F(Spellcasting, EachSpellAtTheHero)
{
    for (const hero_spell_case &c : hero_spell_cases) {
        SCOPED_TRACE(c.name);
        // Reseeded for each row, so that a row's rolls do not depend on the rows before it.
        reseed("SpellTableSeedAA");
        u.uhp = 200;
        // Removes what earlier rows left behind, both the resistances they granted and the
        // blindness, confusion and stun their spells caused.
        for (youprop p : {ANTIMAGIC, SHOCK_RES, FIRE_RES, BLINDED, CONFUSION, STUNNED})
            u.uintrinsic[p] = 0;
        if (c.given)
            grant(c.given);
        // The paralysis row leaves the hero helpless, which would otherwise last into the rows
        // after it.
        cancel_helplessness(hm_all, nullptr);
        client.forget_calls();
        monst *mon = caster(PM_JACKAL, c.level);
        if (c.cleric)
            cast_cleric_spell(mon, c.dmg, c.spell);
        else
            cast_wizard_spell(mon, c.dmg, c.spell);
        EXPECT_THAT(client.messages(), Contains(c.message));
        EXPECT_GE(200 - u.uhp, c.loss_min);
        EXPECT_LE(200 - u.uhp, c.loss_max);
        // The monster is taken off the level first and freed second; the other way round, the
        // level would still refer to freed memory.
        relmon(mon);
        dealloc_monst(mon);
    }
}

TEST_F(Spellcasting, SpellsLeaveTheirMarkOnTheHero)
{
    monst *mon = caster(PM_JACKAL, 7);
    // Fixed because the length of the stun depends on Dexterity.
    u.acurr.a[A_DEX] = 12;
    cast_wizard_spell(mon, 5, mgc_stun_you);
    EXPECT_TRUE(hero_has(STUNNED));
    // The property word holds other bits besides the timer, so these are masked off. Four
    // four-sided dice give at most 16.
    EXPECT_LE(u.uintrinsic[STUNNED] & intrinsic_timeout_mask, 16u) << "d(4, 4) with Dexterity 12";

    // Read just before the cast, so the check measures this one spell and needs no known starting
    // Strength.
    const int strength = u.acurr.a[A_STR];
    cast_wizard_spell(mon, 5, mgc_weaken_you);
    EXPECT_EQ(u.acurr.a[A_STR], strength - 1) << "a level-7 caster drains rn2(1) + 1";

    cast_cleric_spell(mon, 5, clc_paralyze);
    EXPECT_TRUE(u_helpless(hm_paralyzed));

    cast_cleric_spell(mon, 5, clc_blind_you);
    EXPECT_TRUE(hero_blind());
}

TEST_F(Spellcasting, DirectedSpellsWithoutDamageAreRefused)
{
    monst *mon = caster(PM_JACKAL, 10);
    // A directed spell needs damage to deal. With 0 it is refused and logged, and the hero loses
    // nothing.
    cast_wizard_spell(mon, 0, mgc_psi_bolt);
    cast_cleric_spell(mon, 0, 42);
    EXPECT_EQ(u.uhp, 200);
    EXPECT_THAT(trouble_log(), HasSubstr("cast directed wizard spell (0) with dmg=0?"));
}

TEST_F(Spellcasting, SelfSpellsActOnTheCaster)
{
    monst *mon = caster(PM_JACKAL, 10);
    mon->mhp = 10;
    // Damage 0 is accepted here, since a spell on the caster itself is not directed at anyone.
    cast_wizard_spell(mon, 0, mgc_cure_self);
    EXPECT_GT(mon->mhp, 10);
    // The cure is rolled: 18 points at most, so 10 can rise to 28.
    EXPECT_LE(mon->mhp, 28);
    EXPECT_THAT(client.messages(), Contains("The jackal looks better."));

    cast_wizard_spell(mon, 0, mgc_haste_self);
    EXPECT_EQ(mon->mspeed, mon_speed_fast);

    cast_wizard_spell(mon, 0, mgc_disappear);
    EXPECT_TRUE(mon->minvis);
    EXPECT_THAT(client.messages(), Contains("The jackal suddenly disappears!"));
    EXPECT_EQ(u.uhp, 200);
}

// The alignment shift goes on to clone the Wizard, which only a Wizard alone may do.
TEST_F(Spellcasting, TheWizardShiftsAlignmentAndClonesOnlyWhileAlone)
{
    for (unsigned wizards : {1u, 2u}) {
        SCOPED_TRACE(wizards);
        monst *wizard = caster(PM_WIZARD_OF_ZADUZI, 30);
        wizard->iswiz = 1;
        // The count is set by hand, as it is what decides whether the Wizard counts as alone.
        flags.no_of_wizards = wizards;
        u.ualign.record = 0;
        // Taken anew in each round, as the first round has already changed the alignment.
        const aligntyp before = u.ualign.type;
        client.forget_calls();
        cast_wizard_spell(wizard, 5, mgc_align_shift);
        EXPECT_NE(u.ualign.type, before);
        const std::vector<std::string> shown = client.messages();
        // Both rounds shift the alignment, but the line that goes with cloning may appear only
        // when the count was 1.
        EXPECT_EQ(std::count(shown.begin(), shown.end(), "Double Trouble..."), wizards == 1 ? 1 : 0);
    }
    EXPECT_EQ(trouble_log(), "");
}

TEST_F(Spellcasting, InsectsSwarmAroundTheHero)
{
    monst *mon = caster(PM_JACKAL, 8);
    // The count includes the caster, so the difference afterwards is the number of insects that
    // found a place.
    int before = 0;
    for (monst *m = level->monlist; m; m = m->nmon)
        before++;
    cast_cleric_spell(mon, 0, clc_insects);
    int after = 0;
    for (monst *m = level->monlist; m; m = m->nmon) {
        after++;
        // Any other monster is taken for a summoned insect, which works because this test puts no
        // one but the caster on the level. Each must be hostile and within two squares of the
        // hero, diagonals included.
        if (m != mon) {
            EXPECT_FALSE(m->mpeaceful);
            EXPECT_LE(std::max(std::abs(m->mx - u.ux), std::abs(m->my - u.uy)), 2);
        }
    }
    EXPECT_GE(after - before, 4) << "a level-8 caster attempts at least four";
    EXPECT_THAT(client.messages(), Contains("The jackal summons insects!"));
}

TEST_F(Spellcasting, ElementalSpellsRespectResistance)
{
    monst *mon = caster(PM_JACKAL, 10);
    const attack cold{AtCast, AdCold, 3, 6}, fire{AtCast, AdFire, 3, 6};
    grant(COLD_RES);
    // The result is the damage left after resistance. The 12 passed in is already rolled, so the
    // 3d6 of the attack plays no part: cold gives 0, fire the full 12.
    EXPECT_EQ(castmm_calculations(mon, &youmonst, &cold, 12), 0);
    EXPECT_THAT(client.messages(), Contains("You shrug off a coating of frost."));
    EXPECT_EQ(castmm_calculations(mon, &youmonst, &fire, 12), 12);
    EXPECT_THAT(client.messages(), Contains("You are enveloped in flames."));

    // The same function serves a monster as target, with its own wording and with resistance read
    // from the monster's bits.
    monst *target = monster_at(PM_NEWT, u.ux - 1, u.uy, 30);
    target->mintrinsics = MR_FIRE;
    EXPECT_EQ(castmm_calculations(mon, target, &fire, 12), 0);
    EXPECT_THAT(client.messages(), Contains("The newt shrugs off a shroud of flames."));
}

// Adds a second monster as the target: the caster stands directly east of the hero and the newt
// one square beyond it, with 60 hit points. Both are made anew for each test.
class SpellAtMonster : public Spellcasting {
protected:
    void SetUp() override
    {
        Spellcasting::SetUp();
        mage_ = caster(PM_JACKAL, 14);
        target_ = monster_at(PM_NEWT, u.ux + 2, u.uy, 60);  // a newt resists no magic
    }
    monst *mage_ = nullptr, *target_ = nullptr;
};

// A failed spell at a monster names it as its target, whatever the caster believes of the
// hero.
TEST_F(SpellAtMonster, AFailedSpellPointsAtItsTarget)
{
    const attack spell{AtCast, AdSpell, 0, 0};
    // Against the hero, not knowing where he is would turn the message into "points all around".
    // Here the target is the one passed to castmm, so the newt must still be named.
    mage_->mux = mu_unknown_x;
    mage_->muy = mu_unknown_y;
    // Being cancelled makes the failure certain, with exactly one message to compare.
    mage_->mcan = 1;
    EXPECT_EQ(castmm(mage_, target_, &spell), 0);
    EXPECT_THAT(client.messages(),
                testing::ElementsAre("The jackal points at the newt, then curses."));
    EXPECT_EQ(trouble_log(), "");
}

TEST_F(SpellAtMonster, EachSpellChangesTheTarget)
{
    // The spells are cast one after another at the same newt, and the hit points checked at the
    // end rest on the earlier ones costing none.
    ucast_wizard_spell(mage_, target_, 5, mgc_stun_you);
    EXPECT_TRUE(target_->mstun);
    ucast_cleric_spell(mage_, target_, 5, clc_confuse_you);
    EXPECT_TRUE(target_->mconf);
    ucast_cleric_spell(mage_, target_, 5, clc_paralyze);
    EXPECT_FALSE(target_->mcanmove);
    EXPECT_EQ(target_->mfrozen, 18) << "the caster's level + 4";
    ucast_cleric_spell(mage_, target_, 5, clc_blind_you);
    EXPECT_EQ(target_->mblinded, 127);
    // Weakening lowers the maximum and the current hit points alike: 60 - 7 = 53.
    ucast_wizard_spell(mage_, target_, 7, mgc_weaken_you);
    EXPECT_EQ(target_->mhpmax, 53);
    EXPECT_EQ(target_->mhp, 53);
    // The bolt follows the weakening, so it counts from 53: 53 - 9 = 44.
    ucast_wizard_spell(mage_, target_, 9, mgc_psi_bolt);
    EXPECT_EQ(target_->mhp, 44);
    EXPECT_THAT(client.messages(), Contains("The newt winces!"));
    EXPECT_THAT(client.messages(), Contains("The newt reels..."));
    EXPECT_THAT(client.messages(), Contains("The newt is frozen in place!"));
}

TEST_F(SpellAtMonster, TouchOfDeathByAMonsterKillsAnUnresistingTarget)
{
    // The caster's own level decides a resisted touch, so this works whatever form the hero
    // has (a human's form level is 0).
    mage_->m_lev = 22;
    ucast_wizard_spell(mage_, target_, 5, mgc_death_touch);
    // Either sign of death will do: the mark, or hit points at 0 or below.
    EXPECT_TRUE(target_->deadmonster || target_->mhp <= 0);
}

TEST_F(SpellAtMonster, CastmmCastsAndKills)
{
    const attack bolt{AtCast, AdMagicMissile, 2, 6};
    // 2d6 rolls at least 2, so the first bolt that hits is fatal.
    target_->mhp = 1;
    int result = 0;
    // A cast may fumble, so ten tries are allowed. The loop ends at 2, the code for a killed
    // target, so that a dead newt is not attacked again.
    for (int i = 0; i < 10 && result != 2; i++) {
        // Without this, the wait set by one try would make the next one fail.
        mage_->mspec_used = 0;
        result = castmm(mage_, target_, &bolt);
    }
    EXPECT_EQ(result, 2);
    EXPECT_THAT(client.messages(), Contains("The jackal casts a spell at the newt!"));
}

TEST_F(SpellAtMonster, TheHeroCastsWithEnergy)
{
    const attack bolt{AtCast, AdMagicMissile, 2, 6};
    u.umonnum = PM_NEWT;  // a level-0 form always fumbles, with nothing to draw from
    // Plenty of energy, so that the fumble can only come from the form's level.
    u.uen = 100;
    EXPECT_EQ(castum(target_, &bolt), 0);
    EXPECT_THAT(client.messages(), Contains("The air crackles around you."));

    u.umonnum = PM_LICH;
    // One point less than the form's level is too little, and the cast fails with a curse instead
    // of a fumble.
    u.uen = mons[PM_LICH].mlevel - 1;
    EXPECT_EQ(castum(target_, &bolt), 0);
    EXPECT_THAT(client.messages(), Contains("You point at the newt, then curse."));
    u.uen = 100;
    int result = 0;
    // Repeated because a cast by the hero can fumble as well; the first result other than 0 ends
    // the loop.
    for (int i = 0; i < 10 && !result; i++)
        result = castum(target_, &bolt);
    EXPECT_NE(result, 0);
    EXPECT_EQ(u.uen, 100) << "only a spellcasting attack spends energy";
    EXPECT_THAT(client.messages(), Contains("You cast a spell at the newt!"));
}

}  // namespace
