// What artifacts do without being invoked: blasting the wrong hands, to-hit and damage
// bonuses, the special hits with their messages, defences and the properties they grant.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "artifact_fixture.h"
#include "shk.h"
#include "uhitm.h"

namespace {

using ::testing::AnyOf;
using ::testing::Contains;
using ::testing::EndsWith;
using ::testing::Eq;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// For touch_artifact, 1 means the toucher may hold the object and 0 that it may not. Being hurt is
// a separate matter: the hero can be blasted and still get a 1.
class ArtifactTouch : public artifact_fixture {};

TEST_F(ArtifactTouch, AChaoticHeroIsBlastedByExcaliburButKeepsIt)
{
    become_aligned("Barbarian", A_CHAOTIC);
    // The greatest blast is 40, so 100 hit points keep the hero alive and the loss measurable.
    u.uhp = u.uhpmax = 100;
    obj *sword = make_artifact(ART_EXCALIBUR);
    EXPECT_EQ(touch_artifact(sword, &youmonst), 1);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_THAT(messages()[0], StartsWith("You are blasted by "));
    EXPECT_THAT(messages()[0], EndsWith(" power!"));
    EXPECT_GE(100 - u.uhp, 4);  // four draws of 0..9, plus 4
    EXPECT_LE(100 - u.uhp, 40);
    // The sword was never put in the inventory, so the test has to free it itself.
    obfree(sword, nullptr);
}

// The counterpart of the blast above: with a fitting role and alignment the same call gives the
// same result, but without message or damage.
TEST_F(ArtifactTouch, AKnightHandlesExcaliburFreely)
{
    become_aligned("Knight", A_LAWFUL);
    u.uhp = u.uhpmax = 100;
    obj *sword = make_artifact(ART_EXCALIBUR);
    EXPECT_EQ(touch_artifact(sword, &youmonst), 1);
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_EQ(u.uhp, 100);
    obfree(sword, nullptr);
}

// Here the refusal is complete: the hero is hurt and also gets 0. Only the fact of the damage is
// checked, not its size.
TEST_F(ArtifactTouch, AnotherRolesSelfWilledArtifactEvadesTheHero)
{
    become_aligned("Wizard", A_NEUTRAL);
    u.uhp = u.uhpmax = 100;
    obj *orb = make_artifact(row_named("The Orb of Fate"));  // the Valkyries'
    EXPECT_EQ(touch_artifact(orb, &youmonst), 0);
    EXPECT_THAT(messages(), Contains(EndsWith(" your grasp!")));
    EXPECT_LT(u.uhp, 100);
    obfree(orb, nullptr);
}

TEST_F(ArtifactTouch, AMonsterRefusesAnArtifactOfTheWrongAlignmentWithoutHarm)
{
    monst *orc = monster_east(PM_HILL_ORC, 30);  // chaotic
    obj *sword = make_artifact(ART_EXCALIBUR);
    obj *plain = save_roundtrip::new_object(LONG_SWORD);
    EXPECT_EQ(touch_artifact(sword, orc), 0);
    // The ordinary sword is accepted by the same orc, so the refusal above comes from the artifact
    // and not from the monster.
    EXPECT_EQ(touch_artifact(plain, orc), 1);
    EXPECT_EQ(orc->mhp, 30);
    EXPECT_THAT(messages(), IsEmpty());
    obfree(sword, nullptr);
    obfree(plain, nullptr);
}

// The second argument of retouch_object decides whether a refused object is also taken from the
// hero. The object is passed through a pointer to the caller's pointer, which is cleared when the
// object is lost, so a caller must read it again after the call.
TEST_F(ArtifactTouch, AHeroWhoMayNoLongerHoldAnArtifactLosesItOnlyWhenToldTo)
{
    become_aligned("Wizard", A_NEUTRAL);
    u.uhp = u.uhpmax = 200;
    obj *orb = carried_artifact(row_named("The Orb of Fate"));
    obj *kept = orb;
    EXPECT_EQ(retouch_object(&kept, false), 0);
    EXPECT_EQ(kept, orb);
    EXPECT_EQ(orb->where, OBJ_INVENT);
    EXPECT_THAT(messages(), Contains(EndsWith(" beyond your control!")));

    EXPECT_EQ(retouch_object(&kept, true), 0);
    EXPECT_EQ(kept, nullptr);
    // Only the caller's pointer was cleared; the orb itself still exists, now on the floor, and
    // can be read through the other pointer.
    EXPECT_EQ(orb->where, OBJ_FLOOR);

    // An object the hero may hold gives 1 and stays in place, even with the dropping asked for.
    obj *sword = carried(LONG_SWORD);
    obj *held = sword;
    EXPECT_EQ(retouch_object(&held, true), 1);
    EXPECT_EQ(held, sword);
}

class ArtifactBonus : public artifact_fixture {};

// The bonus comes on top of the base, so a doubling of 7 shows as a bonus of 7. Besides its
// result, spec_dbon sets the global spec_dbon_applies, which tells whether the target was one the
// artifact works against.
TEST_F(ArtifactBonus, DamageBonusesApplyOnlyToTheirTargets)
{
    struct bonus_case {
        const char *artifact;
        int species;
        uint16_t intrinsics;
        int base;
        bool applies;
        int least, most;  // the damage bonus
    };
    const bonus_case cases[] = {
        {"Fire Brand", PM_JACKAL, 0, 7, true, 7, 7},         // doubles the damage
        {"Fire Brand", PM_JACKAL, MR_FIRE, 7, false, 0, 0},  // resisted
        {"Frost Brand", PM_JACKAL, MR_FIRE, 0, true, 1, 1},  // doubling gives at least 1
        {"Sting", PM_HILL_ORC, 0, 3, true, 3, 3},
        {"Sting", PM_JACKAL, 0, 3, false, 0, 0},
        {"Excalibur", PM_JACKAL, 0, 5, true, 1, 10},
        {"Grimtooth", PM_JACKAL, 0, 5, false, 0, 0},  // only against elves
    };
    // Every case puts its monster one square further east, since the earlier ones stay on the map.
    int x = u.ux + 1;
    for (const bonus_case &c : cases) {
        SCOPED_TRACE(std::string(c.artifact) + " on " + mons[c.species].mname);
        monst *mon = monster_at(c.species, x++, u.uy);
        // The assignment replaces all the monster's intrinsics, so the resistance comes from the
        // table row alone.
        mon->mintrinsics = c.intrinsics;
        obj *weapon = make_artifact(row_named(c.artifact));
        const int bonus = spec_dbon(weapon, mon, c.base);
        EXPECT_EQ(spec_dbon_applies, c.applies);
        EXPECT_GE(bonus, c.least);
        EXPECT_LE(bonus, c.most);
        obfree(weapon, nullptr);
    }
    // An ordinary weapon has no artifact entry: it gives no bonus and leaves the flag false.
    obj *plain = save_roundtrip::new_object(LONG_SWORD);
    EXPECT_EQ(spec_dbon(plain, &youmonst, 5), 0);
    EXPECT_FALSE(spec_dbon_applies);
    obfree(plain, nullptr);
}

TEST_F(ArtifactBonus, ToHitBonusNeedsAToHitDie)
{
    monst *jackal = monster_east(PM_JACKAL);
    obj *excalibur = make_artifact(ART_EXCALIBUR);
    obj *snickersnee = make_artifact(row_named("Snickersnee"));  // damage die only
    // The bonus is a random 1 to 5, so several draws are held against the range.
    for (int i = 0; i < 20; i++) {
        const int bonus = spec_abon(excalibur, jackal);
        EXPECT_GE(bonus, 1);
        EXPECT_LE(bonus, 5);
    }
    // An artifact may have a damage die without a to-hit die; the result is then plainly 0, not a
    // minimum of 1.
    EXPECT_EQ(spec_abon(snickersnee, jackal), 0);
    obfree(excalibur, nullptr);
    obfree(snickersnee, nullptr);
}

class ArtifactHit : public artifact_fixture {};

// The damage goes in and out through a pointer: 5 enters, and a target without the resistance
// turns it into 10. A resisted hit leaves 5 but still returns true and gives its own, calmer
// message.
TEST_F(ArtifactHit, ElementalBladesTellWhatTheyDid)
{
    struct hit_case {
        const char *artifact;
        uint16_t intrinsics;
        const char *message;
        int damage;  // from a base of 5
    };
    const hit_case cases[] = {
        {"Fire Brand", 0, "The fiery blade burns the jackal!", 10},
        {"Fire Brand", MR_FIRE, "The fiery blade hits the jackal.", 5},
        {"Frost Brand", 0, "The ice-cold blade freezes the jackal!", 10},
        {"Frost Brand", MR_COLD, "The ice-cold blade hits the jackal.", 5},
        {"Mjollnir", MR_ELEC, "The massive hammer hits the jackal.", 5},
    };
    // The jackals stand side by side, one square for each case.
    int x = u.ux + 1;
    for (const hit_case &c : cases) {
        SCOPED_TRACE(c.message);
        monst *jackal = monster_at(PM_JACKAL, x++, u.uy);
        jackal->mintrinsics = c.intrinsics;
        obj *weapon = carried_artifact(row_named(c.artifact), os_wep);
        client.forget_calls();
        // The call changes this variable, so it must start at 5 again in every case.
        int damage = 5;
        EXPECT_TRUE(artifact_hit(&youmonst, jackal, weapon, &damage, 12));
        EXPECT_THAT(messages(), Contains(c.message));
        EXPECT_EQ(damage, c.damage);
        // The weapon is taken out of its slot, then out of the inventory, and only then freed, so
        // that neither is left pointing at freed memory.
        setnotworn(weapon);
        freeinv(weapon);
        obfree(weapon, nullptr);
    }
}

// The lightning adds at least 1 and at most 24 to the base of 5, hence 6 to 29. The jackal has no
// shock resistance here, unlike in the resisted Mjollnir case above.
TEST_F(ArtifactHit, MjollnirsLightningAddsToTheBlow)
{
    monst *jackal = monster_east(PM_JACKAL, 100);
    obj *hammer = carried_artifact(row_named("Mjollnir"), os_wep);
    int damage = 5;
    EXPECT_TRUE(artifact_hit(&youmonst, jackal, hammer, &damage, 12));
    EXPECT_THAT(messages(), Contains("The massive hammer hits!  Lightning strikes the jackal!"));
    EXPECT_GE(damage, 6);
    EXPECT_LE(damage, 29);
}

// Rolls 5, 10, 15 and 20 are the deadly ones. On the others the damage stays at 3, because
// Grimtooth has no bonus against a jackal.
TEST_F(ArtifactHit, GrimtoothsPoisonIsDeadlyOnEveryFifthRoll)
{
    for (int dieroll = 1; dieroll <= 20; dieroll++) {
        SCOPED_TRACE(dieroll);
        // Each roll gets a fresh jackal in its own column, 21 to 40, with 10 hit points, the
        // number the deadly damage is reckoned from.
        monst *jackal = monster_at(PM_JACKAL, 20 + dieroll, u.uy, 10);
        jackal->mintrinsics = MR_POISON;  // resisting changes nothing
        obj *dagger = carried_artifact(row_named("Grimtooth"), os_wep);
        client.forget_calls();
        int damage = 3;
        artifact_hit(&youmonst, jackal, dagger, &damage, dieroll);
        const bool deadly = dieroll % 5 == 0;
        // A deadly hit replaces the damage by twice the target's hit points plus 200, here 220,
        // far more than it can survive.
        EXPECT_EQ(damage, deadly ? 2 * 10 + 200 : 3);
        EXPECT_EQ(deadly, !client.messages_on(msgc_kill).empty());
        setnotworn(dagger);
        freeinv(dagger);
        obfree(dagger, nullptr);
        // The next round makes Grimtooth once more, so the record of existing artifacts is set up
        // afresh first.
        init_artifacts();
    }
}

// A roll of 17 is nothing special, which shows that the jabberwock loses its head without a lucky
// roll. The 9 points of the blow are replaced by 2 * 80 + 200 = 360.
TEST_F(ArtifactHit, TheVorpalBladeBeheadsAJabberwockOnAnyHit)
{
    monst *jabberwock = monster_east(PM_JABBERWOCK, 80);
    obj *blade = carried_artifact(ART_VORPAL_BLADE, os_wep);
    int damage = 9;
    EXPECT_TRUE(artifact_hit(&youmonst, jabberwock, blade, &damage, 17));
    EXPECT_EQ(damage, 2 * 80 + 200);
    ASSERT_FALSE(messages().empty());
    // The verb varies between two, so either sentence is accepted, but it must be the last
    // message.
    EXPECT_THAT(messages().back(), AnyOf(Eq("Vorpal Blade beheads the jabberwock!"),
                                         Eq("Vorpal Blade decapitates the jabberwock!")));
    // Beheading names the blade in its message, and the object is marked as seen to match.
    EXPECT_TRUE(blade->dknown);
}

// The return value is true although the blow does nothing: the artifact has dealt with the hit and
// told of it, and the damage of 0 carries the miss.
TEST_F(ArtifactHit, TheVorpalBladeMissesAHeadlessMonsterWildly)
{
    monst *eye = monster_east(PM_FLOATING_EYE, 20);
    obj *blade = carried_artifact(ART_VORPAL_BLADE, os_wep);
    int damage = 9;
    EXPECT_TRUE(artifact_hit(&youmonst, eye, blade, &damage, 1));
    EXPECT_EQ(damage, 0);
    EXPECT_THAT(messages(), Contains("Somehow, you miss the floating eye wildly."));
}

TEST_F(ArtifactHit, MagicbanesLowRollsStackTheirDice)
{
    monst *jackal = monster_east(PM_JACKAL, 100);
    obj *athame = carried_artifact(ART_MAGICBANE, os_wep);
    // The enchantment is fixed so that the result does not hang on the one the athame was made
    // with.
    athame->spe = 0;
    int damage = 5;
    EXPECT_TRUE(artifact_hit(&youmonst, jackal, athame, &damage, 1));
    // The damage bonus (1..4), then the base, scare and cancel dice, and perhaps a stun die.
    EXPECT_GE(damage - 5, 1 + 3);
    // At most the bonus is 4 and four dice show 4 each, so the damage ends at 25 or less. At least
    // the bonus and three dice show 1 each, which makes 9.
    EXPECT_LE(damage - 5, 4 + 16);
    EXPECT_THAT(messages(), Contains("The magic-absorbing blade cancels the jackal!"));
}

// A target with levels left loses one, along with some of its maximum hit points; one at level 0
// has none to lose and gets fatal damage instead. The novice stands to the south because the
// veteran already has the square to the east.
TEST_F(ArtifactHit, StormbringerDrainsALevelOrKillsALevelZeroTarget)
{
    monst *veteran = monster_east(PM_JACKAL, 30);
    veteran->m_lev = 3;
    monst *novice = monster_at(PM_JACKAL, u.ux, u.uy + 1, 30);
    novice->m_lev = 0;
    obj *blade = carried_artifact(ART_STORMBRINGER, os_wep);

    int damage = 4;
    EXPECT_TRUE(artifact_hit(&youmonst, veteran, blade, &damage, 12));
    EXPECT_EQ(veteran->m_lev, 3 - 1);
    // The drain (1..8) comes off the maximum and onto the blow, after the bonus (1..2).
    const int drain = 30 - veteran->mhpmax;
    EXPECT_GE(drain, 1);
    EXPECT_LE(drain, 8);
    // Taking away the base of 4 and the drain leaves the bonus alone. With both, the damage lies
    // between 4 + 1 + 1 = 6 and 4 + 2 + 8 = 14.
    EXPECT_GE(damage - 4 - drain, 1);
    EXPECT_LE(damage - 4 - drain, 2);
    EXPECT_THAT(messages(), Contains(StartsWith("The black blade draws the life from the jackal")));

    // The first blow has raised the variable, so it is set back before the second.
    damage = 4;
    EXPECT_TRUE(artifact_hit(&youmonst, novice, blade, &damage, 12));
    // The novice has 30 hit points, so the fatal damage is 260.
    EXPECT_EQ(damage, 2 * 30 + 200);
}

// The ordinary mirror is tried first, while the message list is still empty, so its silence can be
// checked.
TEST_F(ArtifactHit, ASpeakingArtifactWhispersARumour)
{
    obj *mirror = carried_artifact(row_named("The Magic Mirror of Merlin"));
    obj *plain = carried(MIRROR);
    arti_speak(plain);
    EXPECT_THAT(messages(), IsEmpty());
    arti_speak(mirror);
    const std::vector<std::string> said = messages();
    // This must hold before the last two messages are read, since size() - 2 would wrap round on a
    // shorter list. The rumour varies, so only its being there is checked.
    ASSERT_GE(said.size(), 2u);
    EXPECT_THAT(said[said.size() - 2], EndsWith(" whispers:"));
    EXPECT_FALSE(said.back().empty());
}

class ArtifactProperties : public artifact_fixture {};

// Some powers need the artifact in its proper slot, others work from anywhere in the pack. The
// pairs of rows with the same artifact, with and without a slot, show which is which.
TEST_F(ArtifactProperties, WornWieldedAndCarriedArtifactsGrantTheirPowers)
{
    struct property_case {
        const char *artifact;
        objslot slot;  // os_invalid: only carried
        int property;
        bool granted;
    };
    const property_case cases[] = {
        {"The Orb of Detection", os_invalid, ANTIMAGIC, true},
        {"The Orb of Detection", os_invalid, TELEPAT, true},
        {"The Orb of Detection", os_invalid, HALF_SPDAM, true},
        {"The Orb of Detection", os_invalid, INVIS, false},  // only while invoked
        {"Excalibur", os_wep, SEARCHING, true},
        {"Excalibur", os_invalid, SEARCHING, false},
        {"Frost Brand", os_wep, COLD_RES, true},
        {"Frost Brand", os_invalid, COLD_RES, false},
        {"The Tsurugi of Muramasa", os_wep, FAST, true},
        {"Quickpick", os_wep, FAST_DIGGING, true},
        {"The Master Key of Thievery", os_invalid, WARNING, true},
        {"The Master Key of Thievery", os_invalid, TELEPORT_CONTROL, true},
        {"Sting", os_wep, WARNING, false},  // warns of orcs only
        {"The Longbow of Diana", os_wep, REFLECTING, true},
        {"The Longbow of Diana", os_invalid, REFLECTING, false},
    };
    for (const property_case &c : cases) {
        SCOPED_TRACE(std::string(c.artifact) + " " + std::to_string(c.property));
        obj *o = make_artifact(row_named(c.artifact));
        // The worn mask is written directly because the query looks at the object alone. The
        // artifact is not in the inventory, yet a mask of 0 is answered as for a carried one.
        o->owornmask = c.slot == os_invalid ? 0 : slot_bit(c.slot);
        int32_t warntype = 0;
        // The result is a mask of reasons, compared with 0 here because the table only says
        // whether the power is granted.
        EXPECT_EQ(item_provides_extrinsic(o, c.property, &warntype) != 0, c.granted);
        obfree(o, nullptr);
    }
}

// Warning of a kind of monster is a property apart from general warning, and the kind comes back
// through the third argument. A caller that does not need it may pass null, as the orb's query
// does.
TEST_F(ArtifactProperties, StingWarnsOfOrcsAndAnInvokedPowerCounts)
{
    obj *sting = make_artifact(row_named("Sting"));
    sting->owornmask = slot_bit(os_wep);
    int32_t warntype = 0;
    EXPECT_NE(item_provides_extrinsic(sting, WARN_OF_MON, &warntype), 0u);
    EXPECT_EQ(warntype, int32_t(FlOrcKind));

    obj *orb = make_artifact(row_named("The Orb of Detection"));
    orb->owornmask = slot_bit(os_invoked);
    // The mask returned names the cause: the invisibility comes from the invocation and from
    // nothing else.
    EXPECT_EQ(item_provides_extrinsic(orb, INVIS, nullptr), uint32_t(slot_bit(os_invoked)));
    obfree(sting, nullptr);
    obfree(orb, nullptr);
}

// The type's own property counts only once the ring is on a finger, and the result is then exactly
// that finger's bit. The amulet needs no slot and reports the carried reason instead.
TEST_F(ArtifactProperties, AnOrdinaryItemStillGrantsItsTypesProperty)
{
    obj *ring = save_roundtrip::new_object(RIN_REGENERATION);
    EXPECT_EQ(item_provides_extrinsic(ring, REGENERATION, nullptr), 0u);
    ring->owornmask = slot_bit(os_ringl);
    EXPECT_EQ(item_provides_extrinsic(ring, REGENERATION, nullptr), uint32_t(slot_bit(os_ringl)));
    EXPECT_EQ(item_provides_extrinsic(ring, FAST, nullptr), 0u) << "worn, but not its property";
    obfree(ring, nullptr);

    obj *amulet = save_roundtrip::new_object(AMULET_OF_ZADUZI);
    EXPECT_EQ(item_provides_extrinsic(amulet, CLAIRVOYANT, nullptr), uint32_t(reason_bit(os_carried)))
        << "the Amulet gives clairvoyance merely carried";
    obfree(amulet, nullptr);
}

// Here the whole path is tested, from the inventory to the hero's property. The check beforehand
// makes sure the resistance was not there already.
TEST_F(ArtifactProperties, TheHeroCarryingTheOrbResistsMagic)
{
    EXPECT_EQ(u_have_property(ANTIMAGIC, any_reason, false), 0u);
    carried_artifact(row_named("The Orb of Detection"));
    EXPECT_NE(u_have_property(ANTIMAGIC, any_reason, false), 0u);
}

// The queries take an artifact without an owner, so nothing has to be worn or carried. Note that
// defends and protects are separate: Frost Brand defends against cold, the orb protects from magic
// missiles, and the blade does not.
TEST_F(ArtifactProperties, DefencesLuckAndSilver)
{
    obj *frost = make_artifact(row_named("Frost Brand"));
    obj *orb = make_artifact(row_named("The Orb of Detection"));
    obj *tsurugi = make_artifact(ART_TSURUGI_OF_MURAMASA);
    obj *werebane = make_artifact(row_named("Werebane"));
    obj *plain = save_roundtrip::new_object(LONG_SWORD);
    EXPECT_TRUE(defends(AdCold, frost));
    EXPECT_FALSE(defends(AdFire, frost));
    EXPECT_FALSE(defends(AdPhys, plain));
    EXPECT_FALSE(defends(AdPhys, orb));  // an empty entry defends against nothing
    EXPECT_TRUE(protects(AdMagicMissile, orb));
    EXPECT_FALSE(protects(AdMagicMissile, frost));
    EXPECT_TRUE(confers_luck(tsurugi));
    EXPECT_FALSE(confers_luck(frost));
    EXPECT_TRUE(shade_glare(werebane));  // silver
    EXPECT_FALSE(shade_glare(frost));
    obfree(frost, nullptr);
    obfree(orb, nullptr);
    obfree(tsurugi, nullptr);
    obfree(werebane, nullptr);
    obfree(plain, nullptr);
}

}  // namespace
