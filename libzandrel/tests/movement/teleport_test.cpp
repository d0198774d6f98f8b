// Teleportation within a level: the hero's random and controlled teleports, the refusals,
// vault teleporters, the "teleport" command, monsters and objects sent to random squares, and
// the leash that holds a pet back.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "invent.h"
#include "monmove_fixture.h"
#include "objclass.h"
#include "prop_internal.h"
#include "teleport.h"
#include "trap.h"

namespace {

using ::testing::Contains;
using ::testing::Not;

// The hero starts at (15, 7) in the room of 10..20 by 5..10. Tests place monsters, traps and a
// vault around it and seed the generator where a random landing matters.
class Teleport : public monmove_fixture {
protected:
    void SetUp() override
    {
        monmove_fixture::SetUp();
        open_game_log();  // prompts record their answers
    }

    void TearDown() override
    {
        // Each call removes the head of the list, so the loop ends when no trap is left. It has to
        // run while the level still exists, before the base class's TearDown().
        while (lev_->lev_traps)
            deltrap(lev_, lev_->lev_traps);
        monmove_fixture::TearDown();
    }

    // A closed vault of 2 x 2 floor squares, the level's only special room.
    void make_vault() { special_room(40, 3, 41, 4, RTYPE_VAULT); }

    static void seed(int n)
    {
        std::string text = "TeleportSeed" + std::to_string(n);
        // Pads or cuts the text to 16 base64 characters: seed(4) gives "TeleportSeed4AAA". The
        // prefix takes 12, so numbers of up to four digits stay distinct, while 1000 and 10000
        // would give the same seed.
        text.resize(16, 'A');
        ASSERT_TRUE(seed_rng_from_base64(text.c_str()));
    }

    // Both bounds are inclusive: 11 columns by 6 rows, 66 squares.
    static bool in_hero_room(int x, int y) { return x >= 10 && x <= 20 && y >= 5 && y <= 10; }
    static bool in_vault(int x, int y) { return x >= 40 && x <= 41 && y >= 3 && y <= 4; }
};

TEST_F(Teleport, RandomTeleportLandsOnFreeFloorAwayFromTraps)
{
    monst *mon = spawn(PM_JACKAL, 16, 7);
    // Ten of the eleven squares in row 9 get a trap, which leaves 56 without one. Landing on a
    // trap would therefore soon show over twenty seeds.
    for (int x = 10; x <= 20; x++)
        if (x != 13)
            maketrap(lev_, x, 9, TELEPORTATION_TRAP, rng_main);
    // Each teleport starts where the last one ended. No turns pass, so the jackal stays at (16, 7)
    // throughout.
    for (int n = 0; n < 20; n++) {
        seed(n);
        ASSERT_EQ(tele(), 1);
        EXPECT_TRUE(in_hero_room(u.ux, u.uy)) << u.ux << "," << u.uy;
        EXPECT_FALSE(u.ux == mon->mx && u.uy == mon->my);
        EXPECT_EQ(t_at(lev_, u.ux, u.uy), nullptr) << "no trap is taken while others remain";
    }
}

TEST_F(Teleport, ControlledTeleportGoesToTheChosenSquare)
{
    u.uintrinsic[TELEPORT_CONTROL] = 1;
    u.utrap = 3;
    // Queues the answer to the prompt for a target, so it must come before tele().
    client.position(19, 9);
    ASSERT_EQ(tele(), 1);
    EXPECT_EQ(u.ux, 19);
    EXPECT_EQ(u.uy, 9);
    // ux0 and uy0 keep the square the hero left.
    EXPECT_EQ(u.ux0, 15);
    EXPECT_EQ(u.uy0, 7);
    EXPECT_EQ(u.utrap, 0u) << "a teleport frees the hero from its trap";
    EXPECT_THAT(client.messages(), Contains("To what position do you want to be teleported?"));
}

TEST_F(Teleport, ControlledTeleportOntoARefusedSquareIsRandom)
{
    u.uintrinsic[TELEPORT_CONTROL] = 1;
    spawn(PM_JACKAL, 19, 9);
    maketrap(lev_, 12, 6, TELEPORTATION_TRAP, rng_main);
    struct target {
        int x, y;
    };
    // The three targets fail for different reasons: a monster stands there, a trap lies there, or
    // the square is outside the room.
    for (target t : {target{19, 9}, target{12, 6}, target{5, 5}}) {
        client.position(t.x, t.y);
        ASSERT_EQ(tele(), 1);
        EXPECT_FALSE(u.ux == t.x && u.uy == t.y) << t.x << "," << t.y;
        EXPECT_TRUE(in_hero_room(u.ux, u.uy));
    }
    const std::vector<std::string> said = client.messages();
    // One apology for each refused target, so none of the three was quietly accepted or skipped.
    EXPECT_EQ(std::count(said.begin(), said.end(), "Sorry..."), 3);
}

TEST_F(Teleport, CancellingTheTargetTakesNoTime)
{
    u.uintrinsic[TELEPORT_CONTROL] = 1;
    // Coordinates come with the cancelled answer, and they must be ignored.
    client.position(19, 9, ZDCR_CLIENT_CANCEL);
    EXPECT_EQ(tele(), 0);
    EXPECT_EQ(u.ux, 15);
}

TEST_F(Teleport, NoTeleportLevelKeepsEveryoneInPlace)
{
    lev_->flags.noteleport = 1;
    // The attempt takes time even though the level blocks it, unlike a cancelled choice of target,
    // which returns 0.
    EXPECT_EQ(tele(), 1);
    EXPECT_EQ(u.ux, 15);
    EXPECT_EQ(u.uy, 7);
    EXPECT_THAT(client.messages(), Contains("A mysterious force prevents you from teleporting!"));

    monst *mon = spawn(PM_JACKAL, 17, 7);
    // True means that the monster is held back. The hero sees the jackal, so the refusal is also
    // announced.
    EXPECT_TRUE(tele_restrict(mon));
    EXPECT_THAT(client.messages(), Contains("A mysterious force prevents the jackal from teleporting!"));
    trap *t = maketrap(lev_, 17, 7, TELEPORTATION_TRAP, rng_main);
    mtele_trap(mon, t, true);
    EXPECT_EQ(mon->mx, 17);
}

TEST_F(Teleport, VaultTeleporterIsUsedOnceAndLandsInTheVault)
{
    make_vault();
    trap *t = maketrap(lev_, u.ux, u.uy, TELEPORTATION_TRAP, rng_main);
    // The mark of a vault teleporter: it sends the hero to the vault instead of a random square,
    // and the trap is gone afterwards.
    t->once = 1;
    tele_trap(t);
    EXPECT_TRUE(in_vault(u.ux, u.uy)) << u.ux << "," << u.uy;
    EXPECT_EQ(t_at(lev_, 15, 7), nullptr);
}

TEST_F(Teleport, DeclinedVaultTeleporterFallsThroughToTheSpellCheck)
{
    make_vault();
    trap *t = maketrap(lev_, u.ux, u.uy, TELEPORTATION_TRAP, rng_main);
    t->once = 1;
    // The trap must be known for the command to offer it; the test above needs no such mark
    // because it springs the trap directly.
    t->tseen = 1;
    client.yes_no('n');
    // Saying no leaves the trap in place and goes on to the spell, which this hero does not know,
    // so no time passes.
    EXPECT_EQ(dotele(nullptr), 0);
    EXPECT_NE(t_at(lev_, 15, 7), nullptr);
    EXPECT_THAT(client.messages(), Contains("This is a vault teleport, usable once only."));
    EXPECT_THAT(client.messages(), Contains("You don't know that spell."));

    client.yes_no('y');
    EXPECT_EQ(dotele(nullptr), 1);
    EXPECT_TRUE(in_vault(u.ux, u.uy));
    EXPECT_EQ(t_at(lev_, 15, 7), nullptr);
}

TEST_F(Teleport, TeleportAtWillNeedsStrengthAndEnergy)
{
    u.uintrinsic[TELEPORT] = 1000;  // teleportitis, at the level that masters it
    u.ulevel = 12;
    u.uhunger = 900;
    u.acurr.a[A_STR] = 16;
    // Too little for the cost worked out below. The failed attempt still takes a move but leaves
    // the hero in place.
    u.uen = 1;
    EXPECT_EQ(dotele(nullptr), 1);
    EXPECT_THAT(client.messages(), Contains("You lack the energy to teleport."));
    EXPECT_EQ(u.ux, 15);

    u.uen = 50;
    seed(4);
    EXPECT_EQ(dotele(nullptr), 1);
    // The product is taken before the integer division: an oc_oc2 of 5 would give 35 / 2 = 17,
    // less 2, so 15 points of energy.
    EXPECT_EQ(u.uen, 50 - (objects[SPE_TELEPORT_AWAY].oc_oc2 * 7 / 2 - 2));
    EXPECT_LT(u.uhunger, 900) << "teleporting at will makes the hero hungrier";
    u.uintrinsic[TELEPORT] = 0;
}

TEST_F(Teleport, JumpsMayNotCrossTheInnerArrivalArea)
{
    // The first four numbers bound the outer area, the last four the inner one, here 10..14 by
    // 5..10. A jump from 15 to 12 enters the inner area and is refused; 15 to 18 stays outside and
    // 12 to 13 stays inside, so both are allowed.
    lev_->updest = {10, 5, 20, 10, 10, 5, 14, 10};
    EXPECT_FALSE(tele_jump_ok(lev_, 15, 7, 12, 7));
    EXPECT_TRUE(tele_jump_ok(lev_, 15, 7, 18, 7));
    EXPECT_TRUE(tele_jump_ok(lev_, 12, 6, 13, 9));
    EXPECT_FALSE(u_teleok(12, 7, false, false));
    EXPECT_TRUE(u_teleok(12, 7, false, true)) << "a wizard's teleport ignores the areas";
}

TEST_F(Teleport, RlocMovesAMonsterToAnotherFreeSquare)
{
    monst *mon = spawn(PM_JACKAL, 17, 7);
    seed(2);
    ASSERT_TRUE(rloc(mon, false));
    // The old entry must be cleared and the new one must match the monster's own coordinates, or
    // the map and the monster would disagree.
    EXPECT_EQ(lev_->monsters[17][7], nullptr);
    EXPECT_EQ(lev_->monsters[mon->mx][mon->my], mon);
    EXPECT_TRUE(in_hero_room(mon->mx, mon->my));
    EXPECT_FALSE(mon->mx == u.ux && mon->my == u.uy);
}

TEST_F(Teleport, RlocWithNoRoomLeftFails)
{
    // Fills the room with 65 jackals, one on every square but the hero's.
    for (int x = 10; x <= 20; x++)
        for (int y = 5; y <= 10; y++)
            if (!(x == u.ux && y == u.uy))
                spawn(PM_JACKAL, x, y);
    // A newcomer not yet on the map, so that not even its own square is free for it.
    monst *newcomer = newmonst(MX_NONE, 0);
    set_mon_data(newcomer, &mons[PM_JACKAL], 0);
    newcomer->mhp = newcomer->mhpmax = 5;
    // Set by hand because nothing has put the newcomer on a level yet, and its own mx of 0 must
    // survive the failed search.
    newcomer->dlevel = lev_;
    EXPECT_FALSE(rloc(newcomer, true));
    EXPECT_EQ(newcomer->mx, 0);

    // Clears the jackal's own position together with the map entry, which makes (20, 10) the only
    // free square.
    lev_->monsters[20][10]->mx = 0;
    lev_->monsters[20][10] = nullptr;
    EXPECT_TRUE(rloc(newcomer, true)) << "the one free square is found by the full scan at worst";
    EXPECT_EQ(lev_->monsters[20][10], newcomer);
    // The map must let go of the newcomer before it is freed, or it would keep a dangling pointer.
    lev_->monsters[20][10] = nullptr;
    dealloc_monst(newcomer);
}

TEST_F(Teleport, BlinkingMonsterStaysWithinSightAndRange)
{
    monst *tengu = spawn(PM_TENGU, 12, 7);
    tengu->m_lev = 1;
    for (int n = 0; n < 20; n++) {
        // Read before every jump, since each one starts where the last one ended.
        const int x0 = tengu->mx, y0 = tengu->my;
        seed(n);
        ASSERT_TRUE(rloc(tengu, false));
        // Distance is the larger of the two offsets: a move of 3 columns and 1 row counts as 3.
        const int d = std::max(std::abs(tengu->mx - x0), std::abs(tengu->my - y0));
        EXPECT_GE(d, 1);
        EXPECT_LE(d, 5) << "a blink of a level-1 monster reaches at most 5 squares";
        EXPECT_TRUE(in_hero_room(tengu->mx, tengu->my));
    }
}

TEST_F(Teleport, ObjectsFromAboveLandInTheDownArea)
{
    // The outer area reaches column 20 and the excluded inner one column 18, so only columns 19
    // and 20 are left, 12 squares in all.
    lev_->dndest = {10, 5, 20, 10, 10, 5, 18, 10};
    obj *o = mksobj(lev_, ROCK, false, false, rng_main);
    // This x marks an object arriving from above, which is what makes the arrival area apply.
    // rloco_pos() only picks a square, so the rock is never on the map and can be freed directly.
    o->ox = -1;
    for (int n = 0; n < 10; n++) {
        seed(n);
        int x, y;
        rloco_pos(lev_, o, &x, &y);
        EXPECT_TRUE(x >= 19 && x <= 20 && y >= 5 && y <= 10) << x << "," << y;
    }
    dealloc_obj(o);
}

TEST_F(Teleport, RlocoPutsAFloorObjectOnAnotherGoodSquare)
{
    obj *o = object_at(ROCK, 12, 7);
    seed(1);
    rloco(o);
    EXPECT_EQ(o->where, OBJ_FLOOR);
    EXPECT_TRUE(in_hero_room(o->ox, o->oy));
    EXPECT_EQ(lev_->objects[o->ox][o->oy], o);
}

// Outside any shop too, the square it left shows it gone, as a reload shows it.
TEST_F(Teleport, RlocoRedrawsTheSquareTheObjectLeft)
{
    obj *o = object_at(ROCK, 12, 7);
    doredraw();
    seed(1);
    rloco(o);
    // Guards the check below: had the rock landed back on its own square, nothing would have been
    // left behind to redraw.
    ASSERT_NE(o->ox * 100 + o->oy, 12 * 100 + 7);
    EXPECT_EQ(square_unlike_redraw(), "");
}

// The trap it showed is drawn at once, as a reload would draw it.
TEST_F(Teleport, MonsterOnATrapInSightSeemsDisoriented)
{
    monst *mon = spawn(PM_JACKAL, 17, 7);
    // The trap starts unseen. Watching the jackal vanish is what reveals it, both in tseen and in
    // the hero's memory of the square.
    trap *t = maketrap(lev_, 17, 7, TELEPORTATION_TRAP, rng_main);
    mtele_trap(mon, t, true);
    EXPECT_NE(mon->mx * 100 + mon->my, 17 * 100 + 7);
    EXPECT_THAT(client.messages(), Contains("The jackal seems disoriented."));
    EXPECT_TRUE(t->tseen);
    EXPECT_EQ(lev_->locations[17][7].mem_trap, TELEPORTATION_TRAP);
    EXPECT_EQ(square_unlike_redraw(), "");
}

// Sight is blocked where a mimic disguised as a boulder stands and clear where it stood.
TEST_F(Teleport, AMimicsBoulderDisguiseBlocksSightWhereverItIsPut)
{
    const int y = u.uy;  // the hero stands at 15
    monst *mimic = newmonst(MX_NONE, 0);
    set_mon_data(mimic, &mons[PM_SMALL_MIMIC], 0);
    mimic->mhp = mimic->mhpmax = 20;
    mimic->dlevel = lev_;
    // Linked into the level's list by hand, as newmonst() was given no level here.
    mimic->nmon = lev_->monlist;
    lev_->monlist = mimic;
    // The disguise is set before the mimic is placed, so that placing it can already block the
    // view.
    mimic->m_ap_type = M_AP_OBJECT;
    mimic->mappearance = BOULDER;
    place_monster(mimic, 17, y);
    vision_recalc(0);
    // The mimic at 17 stands between the hero at 15 and column 19. Once it is moved to 13, column
    // 19 opens and column 11 is hidden instead.
    EXPECT_FALSE(couldsee(19, y));
    rloc_to(mimic, 13, y, lev_);
    vision_recalc(0);
    EXPECT_TRUE(couldsee(19, y));
    EXPECT_FALSE(couldsee(11, y));
}

// The view under water moves with the hero within the turn, as a load would draw it.
TEST_F(Teleport, UnderWaterTheViewFollowsTheHeroAtOnce)
{
    // Digs two pools of 3 by 3, centred on (12, 6) and (18, 9), with dry columns 14 to 16 between
    // them. From either centre all eight neighbours are water.
    for (int x = 11; x <= 19; x++)
        for (int y = 5; y <= 10; y++)
            if ((x <= 13 && y <= 7) || (x >= 17 && y >= 8))
                put(x, y, POOL);
    // A swimmer's form, so that the hero stays under water on arrival.
    youmonst.data = &mons[PM_PIRANHA];
    u.uinwater = 1;
    hero_at(12, 6);
    under_water(1);
    teleds(18, 9, false);
    // Without this the comparison below could pass on the ordinary view of a hero on land.
    ASSERT_TRUE(u.uinwater);
    EXPECT_EQ(square_unlike_redraw(), "");
    u.uinwater = 0;
}

TEST_F(Teleport, ACursedLeashHoldsAPetBackUnlessForced)
{
    monst *dog = spawn(PM_DOG, u.ux + 1, u.uy);
    dog->mtame = 10;
    obj *leash = addinv(mksobj(lev_, LEASH, false, false, rng_main));
    // The cursed leash comes first because it leaves the pair tied; the uncursed one lets go.
    for (bool cursed : {true, false}) {
        SCOPED_TRACE(cursed ? "cursed" : "uncursed");
        leash->cursed = cursed;
        // Both ends of the tie are set again in each pass, the flag on the dog and its id on the
        // leash, since a released leash clears them.
        dog->mleashed = 1;
        leash->leashmon = int32_t(dog->m_id);
        client.forget_calls();
        EXPECT_EQ(teleport_pet(dog, false), !cursed);
        EXPECT_EQ(bool(dog->mleashed), cursed);
        EXPECT_EQ(std::ranges::count(client.messages(), "Your leash goes slack."), cursed ? 0 : 1);
    }
    dog->mleashed = 1;
    leash->leashmon = int32_t(dog->m_id);
    leash->cursed = true;
    // Force overrides even the curse, and both ends of the tie must be undone.
    EXPECT_TRUE(teleport_pet(dog, true));
    EXPECT_FALSE(dog->mleashed);
    EXPECT_EQ(leash->leashmon, 0);
}

}  // namespace
