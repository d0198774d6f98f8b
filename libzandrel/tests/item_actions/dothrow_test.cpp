// The hero's throw and fire commands on a lit open level: daggers hitting and missing a
// monster and lying where they stopped, arrows fired from a wielded bow out of the quiver,
// the size of volleys, potions and other breakables, and hurtling along straight lines.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ball.h"
#include "combat_fixture.h"
#include "display.h"
#include "gamestate.h"
#include "dothrow.h"
#include "invent.h"
#include "map_fixture.h"
#include "mkobj.h"
#include "mon_death.h"
#include "mthrowu.h"
#include "objchain.h"
#include "objclass.h"
#include "read.h"
#include "rng.h"
#include "terrain.h"
#include "terrain_query.h"
#include "weapon.h"
#include "wield.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// Tests here give the hero an object, describe a throw with aimed() and hand the result to
// dothrow() or dofire(); a few call throwit(), breaktest(), breakobj() or the hurtling functions
// directly. The outcome is then read from the client's messages through said(), from the floor
// through count_at(), and from globals such as thrownobj and m_shot. The level, the hero and the
// message list are shared by all rounds of a looping test, so a round has to clear away whatever
// would upset the checks of the next one.
class Throwing : public combat_fixture {
protected:
    void SetUp() override
    {
        combat_fixture::SetUp();
        open_game_log();
    }

    // Without an object the argument carries just the direction, which is how dofire() is called
    // here: it has to find the missile itself. With one, the object is named by its inventory
    // letter, so it must already be carried.
    static zd_cmd_arg aimed(zd_direction dir, const obj *otmp = nullptr)
    {
        zd_cmd_arg arg{};
        arg.argtype = ARG_DIR;
        arg.dir = dir;
        if (otmp) {
            // Or-ing keeps ARG_DIR set; a plain assignment would lose the direction stored above.
            arg.argtype |= ARG_OBJ;
            arg.invlet = otmp->invlet;
        }
        return arg;
    }

    // Adds up stack sizes, not objects, so one pile of 50 gold pieces counts as 50. It follows
    // nexthere, the chain of a single square, and not nobj, which links the whole level.
    static int32_t count_at(int otyp, int x, int y)
    {
        int32_t n = 0;
        for (obj *o = level->objects[x][y]; o; o = o->nexthere)
            if (o->otyp == otyp)
                n += o->quan;
        return n;
    }

    // Matches a part of any message the client still holds. A loop that expects the same text
    // twice must therefore call forget_calls() first, or an old message would satisfy the check.
    bool said(const char *part) const
    {
        const auto msgs = client.messages();
        return std::any_of(msgs.begin(), msgs.end(),
                           [&](const std::string &m) { return m.find(part) != std::string::npos; });
    }
};

struct dagger_case {
    const char *name;
    schar hit_bonus;  // u.uhitinc: decides the roll either way
    const char *message;
    // True when the target must end below the 200 hit points it starts with.
    bool wounds;
};
constexpr dagger_case dagger_cases[] = {
    {"sure hit", 100, "The dagger hits", true},
    {"sure miss", -100, "The dagger misses", false},
};

TEST_F(Throwing, AThrownDaggerHitsOrMissesAndLiesUnderTheMonster)
{
    for (const dagger_case &c : dagger_cases) {
        SCOPED_TRACE(c.name);
        client.forget_calls();
        // With 200 hit points the orc outlives a single dagger, so its position can still be used
        // for the floor check and the clean-up.
        monst *target = monster_at(PM_HILL_ORC, u.ux + 3, u.uy, 200);
        target->mpeaceful = 0;
        obj *dagger = carried(DAGGER);
        u.uhitinc = c.hit_bonus;
        const zd_cmd_arg arg = aimed(DIR_E, dagger);
        EXPECT_EQ(dothrow(&arg), 1);
        EXPECT_TRUE(said(c.message));
        EXPECT_EQ(target->mhp < 200, c.wounds);
        // Holds for both cases: a hit does not use the dagger up, and a miss does not carry it
        // past the target's square.
        EXPECT_EQ(count_at(DAGGER, target->mx, target->my), 1);
        EXPECT_EQ(carrying(DAGGER), nullptr);
        // The dagger now belongs to the floor, so the pointer to the missile in flight must be
        // cleared, and the volley record with it: hurtle() looks at that record to decide whether
        // it is breaking off a volley.
        EXPECT_EQ(thrownobj, nullptr);
        EXPECT_EQ(m_shot.n, 0);
        // The floor is cleared while the target still exists, because its position says which
        // square to clear. A dagger left behind would make the next count 2.
        delallobj(target->mx, target->my);
        mongone(target);
    }
}

// A shade feels nothing of a splattering missile: the hit does not use it up, so it lands
// (and breaks) as a miss would, and nothing is left floating.
TEST_F(Throwing, ASplatteringMissilePassesThroughAShadeAndLands)
{
    for (int otyp : {CREAM_PIE, EGG}) {
        SCOPED_TRACE(otyp == EGG ? "egg" : "cream pie");
        client.forget_calls();
        monst *shade = monster_at(PM_SHADE, u.ux + 2, u.uy, 50);
        shade->mpeaceful = 0;
        // The message about passing harmlessly through belongs to a hit, so Dexterity is raised to
        // favour the roll.
        u.acurr.a[A_DEX] = u.amax.a[A_DEX] = 25;
        const zd_cmd_arg arg = aimed(DIR_E, carried(otyp));
        EXPECT_EQ(dothrow(&arg), 1);
        EXPECT_TRUE(said("harmlessly through"));
        EXPECT_TRUE(said(otyp == EGG ? "Splat!" : "What a mess!"));
        EXPECT_EQ(turnstate.floating_objects, nullptr);
        EXPECT_EQ(thrownobj, nullptr);
        mongone(shade);
    }
}

TEST_F(Throwing, AnUnhinderedDaggerFliesItsRangeAndStopsBeforeAWall)
{
    // The wall four squares east cuts the flight short, so the dagger crosses two squares and
    // comes to rest on the third.
    level->locations[u.ux + 4][u.uy].typ = VWALL;
    obj *dagger = carried(DAGGER);
    const zd_cmd_arg arg = aimed(DIR_E, dagger);
    EXPECT_EQ(dothrow(&arg), 1);
    EXPECT_EQ(count_at(DAGGER, u.ux + 3, u.uy), 1);
}

// A square walked on loses its mark when something lands there; the screen must show that
// at once, in sight or not, as a reload would.
TEST_F(Throwing, ALandingObjectClearsTheSteppedMarkOnScreenToo)
{
    for (bool in_sight : {true, false}) {
        SCOPED_TRACE(in_sight ? "in sight" : "out of sight");
        const int x = u.ux + 3, y = u.uy;
        level->locations[u.ux + 4][y].typ = VWALL;
        level->locations[x][y].mem_stepped = 1;
        // A blindness timeout of 50 outlasts the throw and hides the square; 0 restores sight.
        // Vision has to be recalculated afterwards, before the screen is redrawn.
        u.uintrinsic[BLINDED] = in_sight ? 0 : 50;
        vision_recalc(0);
        doredraw();
        // Makes sure the mark is on the screen before the throw; otherwise its absence afterwards
        // would prove nothing.
        EXPECT_EQ(dbuf_branding(level, x, y) & BRANDING_STEPPED, BRANDING_STEPPED);
        const zd_cmd_arg arg = aimed(DIR_E, carried(DAGGER));
        EXPECT_EQ(dothrow(&arg), 1);
        EXPECT_EQ(count_at(DAGGER, x, y), 1);
        EXPECT_FALSE(level->locations[x][y].mem_stepped);
        // Compares the screen with a full redraw, which catches a mark that was cleared on the
        // level but left in the display buffer.
        EXPECT_EQ(square_unlike_redraw(), "");
        // The next round expects exactly one dagger here, so this one has to go.
        delallobj(x, y);
    }
}

TEST_F(Throwing, ThrowingNeedsADirectionOtherThanOneself)
{
    obj *dagger = carried(DAGGER);
    zd_cmd_arg self = aimed(DIR_SELF, dagger);
    // The refusal returns 0, where a throw that is carried out returns 1.
    EXPECT_EQ(dothrow(&self), 0);
    EXPECT_TRUE(said("You cannot throw an object at yourself."));
    // Comparing the pointer, and not just looking for some dagger, shows that the very same object
    // stayed in the pack.
    EXPECT_EQ(carrying(DAGGER), dagger);
}

TEST_F(Throwing, FiringShootsQuiveredArrowsFromTheWieldedBow)
{
    carried(BOW, os_wep);
    obj *arrows = carried(ARROW, os_quiver);
    arrows->quan = 10;
    // The stack size was changed by hand, so the stored weight has to be worked out again to match
    // ten arrows.
    arrows->owt = weight(arrows);
    monst *target = monster_at(PM_HILL_ORC, u.ux + 5, u.uy, 500);
    u.uhitinc = 100;
    // No object is named, so the missile has to come from the quiver.
    const zd_cmd_arg arg = aimed(DIR_E);
    EXPECT_EQ(dofire(&arg), 1);
    EXPECT_TRUE(said("The arrow hits the hill orc"));
    EXPECT_LT(target->mhp, 500);
    // unskilled, no bonus: one arrow; the hit may use it up, else it lies under the orc
    EXPECT_EQ(which_armor(&youmonst, os_quiver)->quan, 9);
    EXPECT_LE(count_at(ARROW, target->mx, target->my), 1);
}

TEST_F(Throwing, FiringWithAnEmptyQuiverAndAutoquiverFillsItFirst)
{
    flags.autoquiver = true;
    carried(BOW, os_wep);
    // The arrows go into the pack but not into the quiver, which leaves dofire() to choose between
    // them and the dagger.
    obj *arrows = carried(ARROW);
    // Both missiles get the same dknown flag, so it cannot be what decides between them.
    arrows->dknown = 1;
    carried(DAGGER)->dknown = 1;
    const zd_cmd_arg arg = aimed(DIR_E);
    EXPECT_EQ(dofire(&arg), 1);
    EXPECT_TRUE(said("You fill your quiver:"));
    // Neither kind may lie at the hero's feet: the missile must have been fired, not dropped while
    // the quiver was being filled.
    EXPECT_EQ(count_at(ARROW, u.ux, u.uy) + count_at(DAGGER, u.ux, u.uy), 0);
    EXPECT_NE(carrying(DAGGER), nullptr);  // arrows matched with the bow come first
}

// The largest volley a setup can give; every volley drawn lies in 1..max.
struct volley_case {
    const char *name;
    const char *role;
    int launcher;  // 0 for none
    int missile;
    // Written straight into the skill table for the missile's own weapon type, so no training is
    // needed.
    int skill_level;
    int max;
};
// clang-format off
constexpr volley_case volley_cases[] = {
//   name                        role        launcher  missile       skill      max
    {"basic daggers",            "Valkyrie", 0,        DAGGER,       P_BASIC,   1},
    {"skilled daggers",          "Valkyrie", 0,        DAGGER,       P_SKILLED, 2},
    {"expert rogue daggers",     "Rogue",    0,        DAGGER,       P_EXPERT,  4},
    {"ranger darts",             "Ranger",   0,        DART,         P_BASIC,   2},
    {"silver arrows at skilled", "Valkyrie", BOW,      SILVER_ARROW, P_SKILLED, 1},
    {"expert arrows",            "Valkyrie", BOW,      ARROW,        P_EXPERT,  3},
    {"arrows without the bow",   "Ranger",   0,        ARROW,        P_EXPERT,  1},
    {"spears are single",        "Valkyrie", 0,        SPEAR,        P_EXPERT,  1},
};
// clang-format on

TEST_F(Throwing, VolleySizesStayWithinTheirBounds)
{
    for (const volley_case &c : volley_cases) {
        SCOPED_TRACE(c.name);
        become(c.role);
        obj *launcher = c.launcher ? carried(c.launcher, os_wep) : nullptr;
        // Start values outside the possible range: a stack holds 20, so the first round replaces
        // both.
        int smallest = 99, largest = 0;
        // The volley size is random, and both ends are checked exactly, so the loop needs enough
        // rounds to draw them. An expert Rogue, for instance, must throw 1 dagger at least once
        // and 4 at least once in forty throws.
        for (int round = 0; round < 40; round++) {
            obj *stack = carried(c.missile);
            // Twenty is well above the largest volley of 4, so the stack size never limits the
            // throw.
            stack->quan = 20;
            u.weapon_skills[weapon_type(stack)].skill = xchar(c.skill_level);
            const zd_cmd_arg arg = aimed(DIR_E, stack);
            ASSERT_EQ(dothrow(&arg), 1);
            // Found from what is left: 17 remaining means 3 thrown. If nothing is left, carrying()
            // gives null and the rest counts as 0.
            const int thrown = 20 - int(carrying(c.missile) ? carrying(c.missile)->quan : 0);
            smallest = std::min(smallest, thrown);
            largest = std::max(largest, thrown);
            // A leftover stack could be the one carrying() finds in the next round, which would
            // spoil the count.
            if (obj *rest = carrying(c.missile))
                useupall(rest);
            // Missiles stop at varying distances, but the throw goes due east, so clearing the
            // hero's row is enough.
            for (int x = 0; x < map_cols; x++)
                delallobj(x, u.uy);
        }
        EXPECT_EQ(smallest, 1);
        EXPECT_EQ(largest, c.max);
        // The bow must not stay in hand for later cases; "arrows without the bow" expects single
        // arrows just because no launcher is wielded.
        if (launcher)
            useupall(launcher);
    }
}

TEST_F(Throwing, ACountOfOneLimitsTheVolleyAndIsReported)
{
    become("Rogue");
    obj *stack = carried(DAGGER);
    stack->quan = 3;
    // An expert Rogue can throw up to 4 daggers, as the table above shows, so the limit is what
    // guarantees that 2 of the 3 stay behind.
    u.weapon_skills[weapon_type(stack)].skill = P_EXPERT;
    zd_cmd_arg arg = aimed(DIR_E, stack);
    // The limit is announced by its own flag, added to those for direction and object.
    arg.argtype |= ARG_LIMIT;
    arg.limit = 1;
    EXPECT_EQ(dothrow(&arg), 1);
    EXPECT_TRUE(said("You throw 1 dagger."));
    EXPECT_EQ(carrying(DAGGER)->quan, 2);
}

TEST_F(Throwing, APotionThrownAtAWallShattersNearTheHero)
{
    level->locations[u.ux + 2][u.uy].typ = VWALL;
    obj *potion = carried(POT_WATER);
    const zd_cmd_arg arg = aimed(DIR_E, potion);
    EXPECT_EQ(dothrow(&arg), 1);
    EXPECT_TRUE(said("shatters!"));
    // Checked together with the pack below: the potion neither lies before the wall nor is still
    // carried, so it was destroyed.
    EXPECT_EQ(count_at(POT_WATER, u.ux + 1, u.uy), 0);
    EXPECT_EQ(carrying(POT_WATER), nullptr);
}

// Spat venom is a temporary object, which a save refuses: wherever it stops, over water as
// well, it must splash rather than lie on the level.
TEST_F(Throwing, VenomSplashesOverWaterAndLiesNowhere)
{
    struct venom_case {
        const char *name;
        int pool_dx;  // the pool square, from the hero
        schar dx, dz;
    };
    for (const venom_case &c : {venom_case{"sideways into a pool", 1, 1, 0},
                                venom_case{"down into the pool below", 0, 0, 1}}) {
        SCOPED_TRACE(c.name);
        client.forget_calls();
        level->locations[u.ux + c.pool_dx][u.uy].typ = POOL;
        // The wall stops the sideways venom on the pool next to the hero instead of letting it fly
        // over. It is the same in both cases, so it need not be removed.
        level->locations[u.ux + 2][u.uy].typ = VWALL;
        obj *venom = mktemp_sobj(level, BLINDING_VENOM);
        venom->spe = 1;
        // The venom was never in the pack and has no inventory letter, so it goes directly to
        // throwit() and not through dothrow().
        throwit(venom, 0, false, c.dx, 0, c.dz, nullptr);
        EXPECT_TRUE(said("Splash!"));
        EXPECT_EQ(thrownobj, nullptr);
        // Walks all objects of the level, not just the pool square, because venom lying anywhere
        // would be refused by a save.
        for (const obj *o = level->objlist; o; o = o->nobj)
            EXPECT_NE(o->oclass, OCLASS_VENOM);
        // The two cases use different pool squares; without this the first pool would still be
        // there in the second case.
        level->locations[u.ux + c.pool_dx][u.uy].typ = ROOM;
    }
}

TEST_F(Throwing, GoldThrownAtAClosedDoorLandsAtTheHerosFeet)
{
    level->locations[u.ux + 1][u.uy].typ = DOOR;
    // The terrain type alone does not close a door; its state is kept in the flags of the square.
    level->locations[u.ux + 1][u.uy].flags = D_CLOSED;
    obj *gold = carried(GOLD_PIECE);
    gold->quan = 50;
    const zd_cmd_arg arg = aimed(DIR_E, gold);
    EXPECT_EQ(dothrow(&arg), 1);
    // The door is adjacent, so the last open square is the hero's own, and the whole pile of 50
    // must be there.
    EXPECT_EQ(count_at(GOLD_PIECE, u.ux, u.uy), 50);
}

TEST_F(Throwing, ArrowsThatHitAreUsedUpLessOftenWithMoreSkill)
{
    carried(BOW, os_wep);
    // The target must survive three sets of 60 shots. 30000 points allow more than 160 points of
    // damage per arrow.
    monst *target = monster_at(PM_HILL_ORC, u.ux + 3, u.uy, 30000);
    u.uhitinc = 100;
    int broken[3] = {};
    const int levels[3] = {P_ISRESTRICTED, P_UNSKILLED, P_EXPERT};
    for (int i = 0; i < 3; i++) {
        for (int shot = 0; shot < 60; shot++) {
            // A fresh arrow goes into the quiver for every shot, so the sum below can assume 60
            // arrows for each skill level.
            obj *arrow = carried(ARROW, os_quiver);
            u.weapon_skills[weapon_type(arrow)].skill = xchar(levels[i]);
            const zd_cmd_arg arg = aimed(DIR_E);
            ASSERT_EQ(dofire(&arg), 1);
        }
        // Every shot is meant to hit, so an arrow missing from the target's square was used up: 45
        // on the floor means 15 broken.
        broken[i] = 60 - count_at(ARROW, target->mx, target->my);
        // Arrows left from one skill level would be counted as survivors of the next.
        delallobj(target->mx, target->my);
    }
    // restricted: 1 in 2; unskilled (of expert at most): 1 in 8; expert: 1 in 32
    EXPECT_GT(broken[0], broken[1]);
    // At the rates above, 60 shots break about 30, 7 or 8, and 2 arrows, far enough apart for a
    // strict comparison.
    EXPECT_GT(broken[1], broken[2]);
    // Half of the 30 expected, which leaves room for chance.
    EXPECT_GE(broken[0], 15);
}

struct unicorn_case {
    const char *name;
    int gem;
    bool tame;
    const char *message;
    // Whether the gem must be in the unicorn's inventory afterwards.
    bool kept;
};
// clang-format off
constexpr unicorn_case unicorn_cases[] = {
//   name                 gem                   tame   message                              kept
    {"known ruby",        RUBY,                 false, "hesitatingly accepts your gift.",   true},
    {"known glass",       WORTHLESS_RED_GLASS,  false, "is not interested in your junk.",   false},
    {"tame unicorn",      RUBY,                 true,  "catches and drops",                 false},
};
// clang-format on

TEST_F(Throwing, AUnicornCatchesGemsAndKeepsOnlyWhatItWants)
{
    for (const unicorn_case &c : unicorn_cases) {
        SCOPED_TRACE(c.name);
        client.forget_calls();
        monst *unicorn = monster_at(PM_WHITE_UNICORN, u.ux + 2, u.uy, 50);
        unicorn->mtame = c.tame ? 10 : 0;
        // The untamed unicorns start hostile, so their being peaceful at the end is an effect of
        // the gift.
        unicorn->mpeaceful = c.tame;
        obj *gem = carried(c.gem);
        gem->dknown = 1;
        // Identifying the type goes with having seen the gem, set above; the replies for a known
        // ruby and known glass depend on the hero knowing what is thrown.
        objects[c.gem].oc_name_known = 1;
        const zd_cmd_arg arg = aimed(DIR_E, gem);
        EXPECT_EQ(dothrow(&arg), 1);
        EXPECT_TRUE(said(c.message));
        EXPECT_EQ(m_carrying(unicorn, c.gem) != nullptr, c.kept);
        // Holds even for worthless glass: the unicorn refuses the gem, yet stops being hostile.
        EXPECT_TRUE(unicorn->mpeaceful);
        mongone(unicorn);
        // A gem that was not kept lies somewhere on the floor, so the row is cleared for the next
        // case.
        for (int x = 0; x < map_cols; x++)
            delallobj(x, u.uy);
    }
}

TEST_F(Throwing, AScrollThrownInsideAFogCloudVanishesIntoItsCurrents)
{
    // The engulfer is put on the hero's own square, and the two fields below are set by hand in
    // place of an engulfing attack.
    monst *cloud = monster_at(PM_FOG_CLOUD, u.ux, u.uy, 50);
    u.uswallow = 1;
    u.ustuck = cloud;
    obj *scroll = carried(SCR_LIGHT);
    const zd_cmd_arg arg = aimed(DIR_E, scroll);
    EXPECT_EQ(dothrow(&arg), 1);
    EXPECT_TRUE(said("into the fog cloud's currents."));
    EXPECT_NE(m_carrying(cloud, SCR_LIGHT), nullptr);
    // Both fields are reset together, so the hero is not left inside a monster after the test.
    u.uswallow = 0;
    u.ustuck = nullptr;
}

struct engulfed_ball_case {
    const char *name;
    int engulfer_hp;  // 1: the ball's hit kills the engulfer and frees the hero
    bool too_heavy;   // the ball drops from a weak hero's grasp instead of flying
};
constexpr engulfed_ball_case engulfed_ball_cases[] = {
    {"the engulfer survives the ball", 500, false},
    {"the ball kills the engulfer", 1, false},
    {"the ball drops from the grasp", 500, true},
};

// The engulfer keeps nothing chained to the hero, whether the ball hits it, kills it or only
// drops from the hand: the ball lies on the hero's square with its chain.
TEST_F(Throwing, TheBallThrownInsideAnEngulferEndsUnderTheHero)
{
    for (const engulfed_ball_case &c : engulfed_ball_cases) {
        SCOPED_TRACE(c.name);
        monst *cloud = monster_at(PM_FOG_CLOUD, u.ux, u.uy, c.engulfer_hp);
        punish(nullptr);
        obj *ball = u.utracked[tos_ball];
        // The ball is moved from the floor to the hand in steps: ball and chain leave the map, the
        // ball leaves the list it is on, it enters the pack, and placebc() then puts down what is
        // not carried. An object may be on one list at a time, so it must be extracted before
        // addinv().
        unplacebc();
        obj_extract_self(ball);
        ball = addinv(ball);
        placebc();
        u.uswallow = 1;
        u.ustuck = cloud;
        if (c.too_heavy) {
            // The great weight and the single hit point together bring about the drop from the
            // hand.
            ball->owt = 1000;
            u.uhp = 1;
        }
        const zd_cmd_arg arg = aimed(DIR_E, ball);
        EXPECT_EQ(dothrow(&arg), 1);
        // Compares two truth values, so the message must appear in the heavy case and must be
        // absent in the other two.
        EXPECT_EQ(said("drops from your grasp"), c.too_heavy);
        EXPECT_EQ(ball->where, OBJ_FLOOR);
        EXPECT_EQ(count_at(HEAVY_IRON_BALL, u.ux, u.uy), 1);
        EXPECT_EQ(u.utracked[tos_chain]->where, OBJ_FLOOR);
        // The engulfer with 500 hit points still holds the hero; the one with 1 is dead and has
        // let go.
        EXPECT_EQ(bool(u.uswallow), c.engulfer_hp > 1);
        EXPECT_EQ(m_carrying(cloud, HEAVY_IRON_BALL), nullptr);
        // The tie to the hero is undone before the monster is removed, so that u.ustuck does not
        // keep pointing at it.
        unstuck(cloud);
        if (!cloud->deadmonster)
            mongone(cloud);
        // Ends the punishment first, so the ball is an ordinary floor object when it is deleted.
        unpunish();
        delobj(ball);
        // The heavy case left the hero with one hit point.
        u.uhp = u.uhpmax;
    }
}

struct break_case {
    int otyp;
    bool breaks;
};
// clang-format off
constexpr break_case break_cases[] = {
    {EGG, true}, {CREAM_PIE, true}, {BLINDING_VENOM, true}, {ACID_VENOM, true},
    {MIRROR, true}, {EXPENSIVE_CAMERA, true}, {POT_HEALING, true}, {CRYSTAL_BALL, true},
    {DAGGER, false}, {WORTHLESS_BLUE_GLASS, false}, {ROCK, false}, {BOULDER, false},
    {LEATHER_GLOVES, false},
};
// clang-format on

TEST_F(Throwing, BreaktestBreaksGlassAndFoodThatSplatters)
{
    for (const break_case &c : break_cases) {
        SCOPED_TRACE(c.otyp);
        // The object is on no list, neither the floor's nor the pack's, so the test frees it
        // itself at the end of the round.
        obj *otmp = save_roundtrip::new_object(c.otyp);
        int broke = 0;
        // breaktest() only answers and does not destroy the object, so one object serves for all
        // tries. With 1 resistance in 100, about 49 or 50 breaks are expected, and the bound of 45
        // leaves room.
        for (int i = 0; i < 50; i++)
            broke += breaktest(otmp);
        // ordinary objects resist breaking 1 time in 100
        if (c.breaks)
            EXPECT_GE(broke, 45);
        else
            EXPECT_EQ(broke, 0);
        dealloc_obj(otmp);
    }
}

TEST_F(Throwing, AMirrorBrokenByTheHeroCostsLuck)
{
    // Starting from 0 makes the final -2 the whole cost of the mirror.
    u.uluck = 0;
    obj *mirror = carried(MIRROR);
    // The mirror leaves the pack before it is broken, as a thrown object would.
    freeinv(mirror);
    breakobj(mirror, u.ux, u.uy, true, true);
    EXPECT_EQ(u.uluck, -2);
}

// ---- Straight paths

struct path_case {
    coord from, to;
    // The start square is not part of the list, so a path to the same square is empty.
    std::vector<coord> visited;
};

TEST(WalkPath, VisitsTheSquaresOfTheLineWithTheMinorStepAtTheEnd)
{
    const path_case cases[] = {
        {{0, 0}, {4, 1}, {{1, 0}, {2, 0}, {3, 0}, {4, 1}}},
        {{0, 0}, {1, 4}, {{0, 1}, {0, 2}, {0, 3}, {1, 4}}},
        {{5, 5}, {2, 2}, {{4, 4}, {3, 3}, {2, 2}}},
        {{5, 5}, {5, 5}, {}},
    };
    for (const path_case &c : cases) {
        std::vector<coord> seen;
        // Copies are passed because walk_path() may write to its destination, as the next test
        // shows, and the cases are constant.
        coord src = c.from, dest = c.to;
        // A lambda without captures converts to a plain function pointer, so the vector has to
        // travel through the void pointer.
        auto record = [](void *arg, int x, int y) {
            static_cast<std::vector<coord> *>(arg)->push_back({xchar(x), xchar(y)});
            return true;
        };
        EXPECT_TRUE(walk_path(&src, &dest, record, &seen));
        // Stops here on a wrong length, because the loop below indexes both lists by the same
        // number.
        ASSERT_EQ(seen.size(), c.visited.size());
        for (size_t i = 0; i < seen.size(); i++) {
            EXPECT_EQ(seen[i].x, c.visited[i].x);
            EXPECT_EQ(seen[i].y, c.visited[i].y);
        }
    }
}

TEST(WalkPath, ARefusedSquareLeavesTheLastAcceptedOneInDest)
{
    int calls = 0;
    coord src{0, 0}, dest{6, 0};
    // Accepts two squares and refuses the third: (1,0) and (2,0) are taken, (3,0) is not, so dest
    // changes from (6,0) to (2,0).
    auto two_steps = [](void *arg, int, int) { return ++*static_cast<int *>(arg) <= 2; };
    EXPECT_FALSE(walk_path(&src, &dest, two_steps, &calls));
    EXPECT_EQ(dest.x, 2);
    EXPECT_EQ(dest.y, 0);
    coord blocked{3, 3};
    // With the very first square refused, the last accepted position is the start, so (3,3)
    // becomes (0,0).
    auto none = [](void *, int, int) { return false; };
    EXPECT_FALSE(walk_path(&src, &blocked, none, nullptr));
    EXPECT_EQ(blocked.x, 0);
    EXPECT_EQ(blocked.y, 0);
}

TEST_F(Throwing, AHeroHurtledIntoAWallIsHurtAndStops)
{
    level->locations[u.ux + 1][u.uy].typ = VWALL;
    const int x = u.ux;
    u.uhp = u.uhpmax = 50;
    hurtle(1, 0, 3, true);
    EXPECT_TRUE(said("You hurtle in the opposite direction."));
    EXPECT_TRUE(said("Ouch!"));
    EXPECT_EQ(u.ux, x);
    // The collision costs 1 to 5 points: from 50 the hero must end between 45 and 49.
    EXPECT_GE(u.uhp, 45);
    EXPECT_LE(u.uhp, 49);
}

TEST_F(Throwing, RecoilDuringAVolleyEndsItAfterTheFirstShot)
{
    // No volley is really under way, so its record is filled in by hand for hurtle() to find.
    m_shot = {.n = 3, .i = 1, .o = ARROW, .s = true};
    hurtle(-1, 0, 1, true);
    // The short push is reported as floating, the push of 3 in the test above as hurtling.
    EXPECT_TRUE(said("You float in the opposite direction."));
    EXPECT_TRUE(said("You stop shooting after the first shot."));
    EXPECT_EQ(m_shot.n, 1);
    // The record is global and would otherwise reach the next test.
    m_shot = {};
}

TEST_F(Throwing, AGiganticMonsterIsStunnedButNotMoved)
{
    monst *giant = monster_east(PM_HILL_GIANT);
    const int x = giant->mx;
    mhurtle(giant, 1, 0, 1);
    EXPECT_TRUE(giant->mstun);
    EXPECT_EQ(giant->mfrozen, 1);
    // a hill giant is huge, so it stays where it is
    EXPECT_EQ(giant->mx, x);
    monst *orc = monster_at(PM_HILL_ORC, u.ux, u.uy + 2);
    mhurtle(orc, 0, 1, 2);
    // Pushed two squares from two squares south, the orc ends four south. The level's monster grid
    // is checked too, since it must move along with the monster's own position.
    EXPECT_EQ(orc->my, u.uy + 4);
    EXPECT_EQ(level->monsters[u.ux][u.uy + 4], orc);
    EXPECT_EQ(level->monsters[u.ux][u.uy + 2], nullptr);
}

}  // namespace
