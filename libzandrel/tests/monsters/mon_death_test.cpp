// Monster death: kills by the hero (experience, corpse, messages), kills by others, life
// saving, vanishing with the special objects left behind, stoning, record replacement, the
// inventory primitives, poisoning and the golems' reactions.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "attrib.h"
#include "exper.h"
#include "gamestate.h"
#include "level_types.h"
#include "makemon_fixture.h"
#include "migrate.h"
#include "mon_cham.h"
#include "messagechannel.h"
#include "mon.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"
#include "terrain.h"
#include "worn.h"
#include "you.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// Ends, replaces or strips monsters through the different death and inventory functions and checks
// what remains: the record, the grid, floor objects, counts and messages. A dead monster's record
// stays on the level's chain until dmonsfree, which is why the tests can still read its fields
// after the kill. The fixture's give puts an object into a monster's inventory, worn when a slot
// is named, and floor_object looks for it on a square afterwards. The last tests turn to poisoning
// of the hero and to golems, where random outcomes are met with repeated doses and loose bounds.
class MonDeath : public makemon_fixture {};

TEST_F(MonDeath, AKillByTheHeroGivesExperienceAndACorpse)
{
    // Lizards always leave a corpse.
    monst *lizard = make(PM_LIZARD, 17, 7);
    ASSERT_NE(lizard, nullptr);
    // Taken while the lizard lives, so that the hero's gain can be compared exactly with its
    // worth.
    const int worth = experience(lizard);
    const int32_t exp_before = u.uexp;
    killed(lizard);
    EXPECT_TRUE(lizard->deadmonster);
    EXPECT_EQ(level->monsters[17][7], nullptr);
    EXPECT_EQ(u.uexp, exp_before + worth);
    EXPECT_EQ(mvitals[PM_LIZARD].died, 1);
    const obj *corpse = floor_object(CORPSE, 17, 7);
    ASSERT_NE(corpse, nullptr);
    EXPECT_EQ(corpse->corpsenm, PM_LIZARD);
    EXPECT_THAT(client.messages_on(msgc_kill), Contains("You kill the lizard!"));
    EXPECT_GT(u.uconduct[conduct_killer], 0);
}

TEST_F(MonDeath, KillMessagesNameTheVictimAsTheHeroKnowsIt)
{
    monst *golem = make(PM_STRAW_GOLEM, 17, 7);
    // The second argument chooses what the kill shows and leaves: 1 announces it, 0 keeps it
    // quiet, and 2 leaves no remains.
    xkilled(golem, 1);
    EXPECT_THAT(client.messages_on(msgc_kill), Contains("You destroy the straw golem!"));
    monst *quiet = make(PM_NEWT, 16, 7);
    xkilled(quiet, 0);
    EXPECT_THAT(client.messages(), Not(Contains(HasSubstr("newt"))));
}

TEST_F(MonDeath, NoRemainsWhenAskedForNone)
{
    // A lizard is sure to leave a corpse, so an empty square can only come from the argument 2 and
    // not from luck.
    monst *lizard = make(PM_LIZARD, 17, 7);
    xkilled(lizard, 2);
    EXPECT_EQ(level->objects[17][7], nullptr);
}

TEST_F(MonDeath, KillingAPeacefulCostsAlignment)
{
    monst *keeper = make(PM_SHOPKEEPER, 17, 7);
    // Checked first, because the loss of alignment below is meant to come from the victim being
    // peaceful.
    ASSERT_TRUE(keeper->mpeaceful);
    u.ualign.record = 10;
    xkilled(keeper, 1);
    EXPECT_LT(u.ualign.record, 10);
}

TEST_F(MonDeath, LifeSavingRestoresTheMonsterAndUsesTheAmulet)
{
    monst *dwarf = make(PM_DWARF, 17, 7);
    give(dwarf, AMULET_OF_LIFE_SAVING, os_amul);
    // A known maximum, so that the restored hit points can be checked exactly.
    dwarf->mhpmax = 12;
    mondied(dwarf);
    EXPECT_FALSE(dwarf->deadmonster);
    EXPECT_EQ(dwarf->mhp, 12);
    // The amulet is used up, and its bit in the worn mask has to go with it, or the dwarf would
    // seem to wear an object that no longer exists.
    EXPECT_EQ(dwarf->minvent, nullptr);
    EXPECT_EQ(dwarf->misc_worn_check, 0);
    EXPECT_EQ(level->monsters[17][7], dwarf);
    EXPECT_THAT(client.messages(), Contains("The medallion crumbles to dust!"));
    // A monster that was saved must not count as a death of its species.
    EXPECT_EQ(mvitals[PM_DWARF].died, 0);
}

TEST_F(MonDeath, AGenocidedSpeciesDiesDespiteLifeSaving)
{
    monst *dwarf = make(PM_DWARF, 17, 7);
    give(dwarf, AMULET_OF_LIFE_SAVING, os_amul);
    // Set once the dwarf exists, so that only its death is affected and not its making.
    mvitals[PM_DWARF].mvflags |= MV_GENOCIDED;
    mondead(dwarf);
    EXPECT_TRUE(dwarf->deadmonster);
    EXPECT_THAT(client.messages(), Contains("Unfortunately the dwarf is still genocided..."));
}

TEST_F(MonDeath, AnUnseenPetKilledByAnotherLeavesASadFeeling)
{
    constexpr const char *sad = "You have a sad feeling for a moment, then it passes.";
    // The seen death comes first, because messages pile up over the test and the check that the
    // feeling is absent would fail after the second one.
    monst *seen = make(PM_KITTEN, 17, 7);
    seen->mtame = 10;
    monkilled(nullptr, seen, "", 0);
    EXPECT_THAT(client.messages(), Not(Contains(sad)));
    EXPECT_THAT(client.messages(), Contains("The kitten is killed!"));

    level->locations[40][15].typ = ROOM;  // a dark square out of the hero's sight
    monst *unseen = make(PM_KITTEN, 40, 15);
    ASSERT_NE(unseen, nullptr);
    unseen->mtame = 10;
    monkilled(nullptr, unseen, "", 0);
    EXPECT_THAT(client.messages_on(msgc_petfatal), Contains(sad));
}

TEST_F(MonDeath, DigestionLeavesNoCorpse)
{
    monst *lizard = make(PM_LIZARD, 17, 7);
    // A lizard again, so the missing corpse must be the work of the digestion.
    monkilled(nullptr, lizard, nullptr, AdDigest);
    EXPECT_TRUE(lizard->deadmonster);
    EXPECT_EQ(level->objects[17][7], nullptr);
}

TEST_F(MonDeath, VanishingLeavesOnlyTheObjectsThatNeverLeavePlay)
{
    monst *thief = make(PM_DWARF, 17, 7);
    give(thief, AMULET_OF_ZADUZI);
    thief->mw = give(thief, DAGGER);
    mongone(thief);
    EXPECT_TRUE(thief->deadmonster);
    // The record can still be read after mongone, so a pointer left to the deleted dagger could be
    // followed by mistake.
    EXPECT_EQ(thief->mw, nullptr) << "the released weapon is not wielded any more";
    EXPECT_NE(floor_object(AMULET_OF_ZADUZI, 17, 7), nullptr);
    EXPECT_EQ(floor_object(DAGGER, 17, 7), nullptr);
    EXPECT_EQ(level->monsters[17][7], nullptr);
    // Vanishing is not dying: the species' death count stays as it was, unlike after a kill.
    EXPECT_EQ(mvitals[PM_DWARF].died, 0);
}

// The real Amulets anywhere in play: on the level's floor, or carried by a monster here or on
// its way to another level.
int amulets_in_play()
{
    int n = 0;
    // Follows nobj only and does not look into cobj, so an Amulet shut inside a statue would not
    // be counted. The stoned carrier passes only if its Amulet lies on the floor itself.
    const auto count_in = [&n](const obj *chain) {
        for (const obj *o = chain; o; o = o->nobj)
            n += o->otyp == AMULET_OF_ZADUZI;
    };
    count_in(level->objlist);
    // Dead monsters stay on this chain until the purge, so they are skipped and only living
    // carriers count.
    for (const monst *m = level->monlist; m; m = m->nmon)
        if (!m->deadmonster)
            count_in(m->minvent);
    for (const monst *m = migrating_mons; m; m = m->nmon)
        count_in(m->minvent);
    return n;
}

TEST_F(MonDeath, TheAmuletOutlivesItsCarrier)
{
    // The endings are lambdas without captures, which convert to plain function pointers. The
    // second monster is there for the endings that need a killer.
    struct ending { const char *how; void (*end)(monst *carrier, monst *other); };
    const ending endings[] = {
        {"killed by the hero", [](monst *c, monst *) { xkilled(c, 1); }},
        {"killed leaving no remains", [](monst *c, monst *) { xkilled(c, 2); }},
        {"killed by another monster", [](monst *c, monst *o) { monkilled(o, c, "", AdPhys); }},
        {"digested", [](monst *c, monst *o) { monkilled(o, c, nullptr, AdDigest); }},
        {"killed by a trap", [](monst *c, monst *) { mondied(c); }},
        {"disintegrated", [](monst *c, monst *) { monkilled(nullptr, c, nullptr, -AdRandomBreath); }},
        {"stoned", [](monst *c, monst *) { monstone(c); }},
        {"genocided", [](monst *c, monst *) { mongone(c); }},
        {"polymorphed", [](monst *c, monst *) { newcham(c, &mons[PM_DWARF], false, false); }},
        {"migrating", [](monst *c, monst *) {
             migrate_to_level(c, xchar(ledger_no(&u.uz) + 1), ARRIVE_RANDOM, nullptr);
         }},
    };
    for (const ending &e : endings) {
        SCOPED_TRACE(e.how);
        monst *carrier = make(PM_HIGH_PRIEST, 17, 7);
        monst *other = make(PM_BALROG, 18, 7);
        ASSERT_NE(carrier, nullptr);
        ASSERT_NE(other, nullptr);
        // Counted after both monsters are made and before the Amulet is given, so the check
        // concerns just the one added, whatever was in play already.
        const int before = amulets_in_play();
        give(carrier, AMULET_OF_ZADUZI);
        e.end(carrier, other);
        EXPECT_EQ(amulets_in_play(), before + 1);
        // The next pointer is read before the object is freed. Clearing the floor keeps one row's
        // remains out of the next.
        for (obj *o = level->objlist, *next; o; o = next) {
            next = o->nobj;
            obj_extract_self(o);
            dealloc_obj(o);
        }
        mongone(other);
        // The polymorphed carrier is still alive here and has to be removed. The migrating one is
        // alive too, but its dlevel is no longer this level, so it is left on its own chain. A
        // carrier still holding the Amulet drops it now, after the floor was cleared, so the next
        // row may start from 1 and must then end at 2.
        if (!carrier->deadmonster && carrier->dlevel == level)
            mongone(carrier);
    }
}

TEST_F(MonDeath, DeadRecordsAreFreedByThePurge)
{
    monst *newt = make(PM_NEWT, 17, 7);
    const int before = count_on_list(level);
    mondied(newt);
    // The count leaves the newt out at once, although its record still waits, as purge_monsters
    // shows.
    EXPECT_EQ(count_on_list(level), before - 1);
    EXPECT_GT(level->flags.purge_monsters, 0);
    // This frees the record, so newt must not be used from here on.
    dmonsfree(level);
    EXPECT_EQ(level->flags.purge_monsters, 0);
}

TEST_F(MonDeath, StoningMakesAStatueHoldingTheInventory)
{
    monst *dwarf = make(PM_DWARF, 17, 7);
    give(dwarf, DAGGER, os_wep);
    dwarf->mw = dwarf->minvent;
    monstone(dwarf);
    EXPECT_TRUE(dwarf->deadmonster);
    const obj *statue = floor_object(STATUE, 17, 7);
    ASSERT_NE(statue, nullptr);
    EXPECT_EQ(statue->corpsenm, PM_DWARF);
    ASSERT_NE(statue->cobj, nullptr);
    EXPECT_EQ(statue->cobj->otyp, DAGGER);
    // An object inside a statue is worn by nobody, so the mask set when the dwarf wielded it must
    // be cleared.
    EXPECT_EQ(statue->cobj->owornmask, 0);
}

TEST_F(MonDeath, ADeadMonstersInventoryDropsToItsSquare)
{
    monst *dwarf = make(PM_DWARF, 17, 7);
    give(dwarf, DAGGER);
    mondead(dwarf);
    EXPECT_NE(floor_object(DAGGER, 17, 7), nullptr);
    EXPECT_EQ(dwarf->minvent, nullptr);
}

TEST_F(MonDeath, ReplacingARecordMovesEverythingToTheNewOne)
{
    monst *old = make(PM_NEWT, 17, 7);
    give(old, DAGGER);
    // Makes the hero's own pointer refer to the old record, to show that replmon redirects it as
    // well as the grid.
    u.ustuck = old;
    monst *copy = newmonst(MX_NONE, 0);
    *copy = *old;
    // The plain copy also took over the name length and the chain link. The new record was
    // allocated with no room for a name and is not on a chain yet, so both are reset before
    // replmon links it in.
    copy->mnamelth = 0;
    copy->nmon = nullptr;
    replmon(old, copy);
    EXPECT_EQ(level->monsters[17][7], copy);
    EXPECT_EQ(u.ustuck, copy);
    ASSERT_NE(copy->minvent, nullptr);
    // Each object points back to its carrier, so moving the inventory means changing these
    // pointers too.
    EXPECT_EQ(copy->minvent->ocarry, copy);
    // The old record waits in the new one's place, gone to whoever still holds it, for the
    // purge of the dead.
    EXPECT_EQ(level->monlist, old);
    EXPECT_EQ(old->nmon, copy);
    EXPECT_TRUE(monster_gone(old));
    // The old record is freed here, so old must not be read afterwards.
    dmonsfree(level);
    EXPECT_EQ(level->monlist, copy);
    u.ustuck = nullptr;
}

TEST_F(MonDeath, AnEngulfedHeroIsReleasedOntoTheEngulfersSquare)
{
    monst *engulfer = make(PM_FOG_CLOUD, 17, 7);
    // The three fields together make up the engulfed state, set by hand in place of an attack.
    u.ustuck = engulfer;
    u.uswallow = 1;
    u.uswldtim = 5;
    // The test never moves the hero, so the position checked below can only come from unstuck.
    unstuck(engulfer);
    EXPECT_EQ(u.ustuck, nullptr);
    EXPECT_FALSE(u.uswallow);
    EXPECT_EQ(u.ux, 17);
    EXPECT_EQ(u.uy, 7);
}

// ---- Inventory primitives

TEST_F(MonDeath, PickingUpMergesLikeStacks)
{
    monst *dwarf = make(PM_DWARF, 17, 7);
    obj *first = save_roundtrip::new_object(ROCK, 2);
    EXPECT_FALSE(mpickobj(dwarf, first));
    obj *second = save_roundtrip::new_object(ROCK, 3);
    // True means the rocks joined the stack already carried, 2 + 3 = 5, and second must be treated
    // as gone. False, as for the first stack, means the object became an entry of its own.
    EXPECT_TRUE(mpickobj(dwarf, second));
    ASSERT_NE(dwarf->minvent, nullptr);
    EXPECT_EQ(dwarf->minvent->quan, 5);
    EXPECT_EQ(dwarf->minvent->ocarry, dwarf);
}

TEST_F(MonDeath, DroppingAWornItemTakesItOffAndCursesALoadstone)
{
    monst *dwarf = make(PM_DWARF, 17, 7);
    obj *helm = give(dwarf, DWARVISH_IRON_HELM, os_armh);
    // mdrop_obj expects an object already off the inventory chain. Taking it off leaves the worn
    // state to mdrop_obj, which clears both the object's mask and the dwarf's bit for the slot.
    obj_extract_self(helm);
    mdrop_obj(dwarf, helm, true);
    EXPECT_EQ(helm->owornmask, 0);
    EXPECT_EQ(dwarf->misc_worn_check & slot_bit(os_armh), 0);
    EXPECT_NE(floor_object(DWARVISH_IRON_HELM, 17, 7), nullptr);
    EXPECT_THAT(client.messages(), Contains(HasSubstr("The dwarf drops")));

    obj *stone = give(dwarf, LOADSTONE);
    obj_extract_self(stone);
    mdrop_obj(dwarf, stone, false);
    EXPECT_TRUE(stone->cursed);
}

TEST_F(MonDeath, RelobjDropsEverything)
{
    monst *dwarf = make(PM_DWARF, 17, 7);
    give(dwarf, DAGGER);
    give(dwarf, DWARVISH_IRON_HELM, os_armh);
    // Here nothing is extracted beforehand: relobj empties the inventory itself, worn pieces
    // included.
    relobj(dwarf, true, false);
    EXPECT_EQ(dwarf->minvent, nullptr);
    EXPECT_EQ(dwarf->misc_worn_check, 0);
    EXPECT_NE(floor_object(DAGGER, 17, 7), nullptr);
    EXPECT_NE(floor_object(DWARVISH_IRON_HELM, 17, 7), nullptr);
}

struct equipname_case {
    int otyp;
    const char *name;
};

TEST_F(MonDeath, EquipmentHasPlainNames)
{
    // The dagger shows the fallback: an object that fits no kind of armor is still called armor.
    const equipname_case cases[] = {
        {HAWAIIAN_SHIRT, "shirt"}, {LOW_BOOTS, "boots"},      {SMALL_SHIELD, "shield"},
        {LEATHER_GLOVES, "gloves"}, {HELMET, "helmet"},       {ELVEN_LEATHER_HELM, "hat"},
        {PLATE_MAIL, "armor"},      {DAGGER, "armor"},
    };
    for (const equipname_case &c : cases) {
        obj *o = save_roundtrip::new_object(c.otyp);
        EXPECT_STREQ(equipname(o), c.name) << c.otyp;
        dealloc_obj(o);
    }
}

// ---- Poisoning and golems

TEST_F(MonDeath, APoisonResistantHeroIsToldItDoesNotAffectIt)
{
    // Resistance stops the poison before any harm, and only the wording differs: "was" for one
    // dart, "were" for several, and a line without a subject for a blast.
    u.uintrinsic[POISON_RES] = reason_bit(os_role);
    poisoned("dart", A_STR, "poisoned dart", 10);
    poisoned("darts", A_STR, "poisoned darts", 10);
    poisoned("blast", A_STR, "poisoned blast", 10);
    const auto said = client.messages_on(msgc_playerimmune);
    EXPECT_THAT(said, Contains("The dart was poisoned, but it doesn't affect you."));
    EXPECT_THAT(said, Contains("The darts were poisoned, but it doesn't affect you."));
    EXPECT_THAT(said, Contains("You aren't poisoned."));
}

TEST_F(MonDeath, ADeadlyDoseThatTakesALevelInsteadSchedulesNoDeath)
{
    // Plenty of hit points, so that the ordinary doses among the sixty do not kill the hero before
    // a deadly one is drawn.
    u.uhp = u.uhpmax = 500;
    int levels_lost = 0;
    for (int n = 0; n < 60; n++) {
        // Reset before each dose, so that a lower level afterwards means this very dose took one,
        // and so that repeated losses do not add up.
        u.ulevel = 10;
        poisoned("dart", A_STR, "poisoned dart", 8);
        levels_lost += u.ulevel < 10;
        EXPECT_FALSE(turnstate.force_more_pending_until_done);
    }
    // Without this the test would also pass if no deadly dose had ever come up.
    EXPECT_GT(levels_lost, 0) << "a deadly draw came up";
    EXPECT_GT(u.uhp, 0);
}

TEST_F(MonDeath, WeakPoisonIsUnannouncedAndHurtsHitPointsOrCharisma)
{
    // Charisma poison is never deadly, so twenty doses leave the hero standing.
    u.uhp = u.uhpmax = 500;
    // Current value and maximum start equal, so a loss of charisma shows as a maximum below 18.
    u.acurr.a[A_CHA] = u.amax.a[A_CHA] = 18;
    for (int n = 0; n < 20; n++)
        poisoned("Needle", A_CHA, "poisoned needle", -10);
    // Which of the two a dose harms is random, so either loss is accepted.
    EXPECT_TRUE(u.uhp < 500 || u.amax.a[A_CHA] < 18);
    EXPECT_GT(u.uhp, 0);
    EXPECT_THAT(client.messages(), Not(Contains(HasSubstr("Needle"))));
}

TEST_F(MonDeath, GolemsReactToElementalDamage)
{
    monst *iron = make(PM_IRON_GOLEM, 17, 7);
    // Lowered so that there is room to heal: fire gives the iron golem the full damage back, 10 +
    // 15 = 25.
    iron->mhp = 10;
    golemeffects(iron, AdFire, 15);
    EXPECT_EQ(iron->mhp, 25);
    golemeffects(iron, AdElectricity, 15);
    // Electricity does not feed an iron golem but changes its speed state.
    EXPECT_EQ(iron->mspeed, 1);

    monst *flesh = make(PM_FLESH_GOLEM, 16, 7);
    flesh->mhp = 10;
    golemeffects(flesh, AdElectricity, 13);
    // A flesh golem gains only a small part of the damage: 13 points of electricity heal 2.
    EXPECT_EQ(flesh->mhp, 12);
    EXPECT_THAT(client.messages(), Contains("The flesh golem seems healthier."));
}

TEST_F(MonDeath, OnlyGolemsCanBePolystoned)
{
    monst *newt = make(PM_NEWT, 17, 7);
    // A creature that is no golem is left as it is, and the call is reported to the trouble log
    // instead of stopping the game.
    mon_to_stone(newt);
    EXPECT_EQ(newt->data, &mons[PM_NEWT]);
    EXPECT_THAT(trouble_log(), HasSubstr("Can't polystone a newt!"));
}

}  // namespace
