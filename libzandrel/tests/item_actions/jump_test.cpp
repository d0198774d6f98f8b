// Jumping: who may jump, how far, the knight's-move rule, the straight path that a monster
// can block, magical reach, and tearing free of a bear trap first.

#include "jump.h"

#include "invent.h"
#include "mkobj.h"
#include "move.h"
#include "objclass.h"
#include "door_fixture.h"
#include "worn.h"

namespace {

using ::testing::Contains;

// Puts the hero on a fixed square, asks for a leap to an offset from it, and checks the returned
// number, the square reached and the message. A result of 1 means that the turn was spent and 0
// that the leap was refused; a spent turn need not move the hero. Targets are counted from this
// square and not from where the hero stands, so a test that leaps again after landing first puts
// the hero back.
constexpr int start_x = 15, start_y = 7;

// One leap and its outcome. A row that lands must return 1 and leave the start; one that does not
// must return 0 and stay. A null refusal means that no message is checked.
struct reach_case {
    const char *name;
    int dx, dy;
    bool lands;
    const char *refusal;
};

class Jumping : public door_fixture {
protected:
    void SetUp() override
    {
        door_fixture::SetUp();
        hero_at(start_x, start_y);
    }

    // Makes an absolute position from an offset. The sums are int, so the casts keep them from
    // being narrowed inside the braces.
    static zd_cmd_arg to(int dx, int dy)
    {
        zd_cmd_arg arg{};
        arg.argtype = ARG_POS;
        arg.pos = {int16_t(start_x + dx), int16_t(start_y + dy)};
        return arg;
    }

    // A magic of 0 takes the ordinary dojump; any other value goes to jump as its strength. The
    // result starts at -1, so a leap that never comes back cannot pass for a refusal or a spent
    // turn.
    int jump_by(int dx, int dy, int magic = 0)
    {
        const zd_cmd_arg arg = to(dx, dy);
        int result = -1;
        EXPECT_TRUE(returns([&] { result = magic ? jump(&arg, magic) : dojump(&arg); }));
        return result;
    }

    void wear_jumping_boots()
    {
        obj *boots = addinv(mksobj(lev_, JUMPING_BOOTS, false, false, rng_main));
        setworn(boots, slot_bit(os_armf));
    }

    // Adds one source of the ability and leaves any others in place.
    void knight_jumping() { u.uintrinsic[JUMPING] |= reason_bit(os_outside); }

    bool hero_stayed() const { return u.ux == start_x && u.uy == start_y; }

    // Taking the array by reference lets the compiler work out n, so a table can grow without a
    // count to maintain.
    template <size_t n> void check_reach(const reach_case (&cases)[n])
    {
        for (const reach_case &c : cases) {
            SCOPED_TRACE(c.name);
            // An earlier row may have landed elsewhere, and both the target and hero_stayed count
            // from the start.
            hero_at(start_x, start_y);
            client.forget_calls();
            EXPECT_EQ(jump_by(c.dx, c.dy), c.lands ? 1 : 0);
            EXPECT_EQ(hero_stayed(), !c.lands);
            if (c.refusal) {
                EXPECT_THAT(client.messages(), Contains(c.refusal));
            }
        }
    }
};

// clang-format off
constexpr reach_case knight_cases[] = {
//   name                     dx  dy  lands  refusal
    {"knight move",           2,  1,  true,  nullptr},
    {"knight move backwards", -1, -2, true,  nullptr},
    {"two straight",          2,  0,  false, "Illegal move!"},
    {"one diagonal",          1,  1,  false, "Illegal move!"},
};
// The limit is on dx * dx + dy * dy: two diagonal gives 8 and three straight 9, both allowed,
// while three and one gives 10 and is too far.
constexpr reach_case boots_cases[] = {
//   name                     dx  dy  lands  refusal
    {"two straight",          2,  0,  true,  nullptr},
    {"two diagonal",          2,  2,  true,  nullptr},
    {"knight move",           1,  2,  true,  nullptr},
    {"three straight",        3,  0,  true,  nullptr},
    {"three and one",         3,  1,  false, "Too far!"},
};
// clang-format on

TEST_F(Jumping, KnightsJumpOnlyAKnightsMove)
{
    knight_jumping();
    // A knight's move has squared distance 4 + 1 = 5. The refused rows have 4 and 2, so it is
    // their shape and not their length that rules them out.
    check_reach(knight_cases);
}

TEST_F(Jumping, JumpingBootsReachSquaredDistanceNine)
{
    wear_jumping_boots();
    knight_jumping();  // the boots lift the knight's-move rule
    check_reach(boots_cases);
}

TEST_F(Jumping, ALeapTakesATurnAndFood)
{
    wear_jumping_boots();
    const int32_t food = u.uhunger;
    EXPECT_EQ(jump_by(2, 0), 1);
    EXPECT_EQ(u.ux, start_x + 2);
    // The food used may be anything from 1 to 25, so the test checks the range and not one figure.
    EXPECT_GE(food - u.uhunger, 1);
    EXPECT_LE(food - u.uhunger, 25);
    EXPECT_TRUE(u_helpless(hm_moving));
}

TEST_F(Jumping, AMonsterOnThePathStopsTheLeap)
{
    wear_jumping_boots();
    // The jackal stands on the middle square of a leap of two. The bump costs the turn although
    // the hero goes nowhere.
    spawn(PM_JACKAL, start_x + 1, start_y);
    EXPECT_EQ(jump_by(2, 0), 1);
    EXPECT_TRUE(hero_stayed());
    EXPECT_THAT(client.messages(), Contains(::testing::HasSubstr("You bump into")));
}

TEST_F(Jumping, RefusalsTakeNoTime)
{
    // Without boots or the knight's ability, even a knight's move is refused.
    EXPECT_EQ(jump_by(1, 2), 0);
    EXPECT_THAT(client.messages(), Contains("You can't jump very far."));

    wear_jumping_boots();
    // The edge of the strength rule: 100 is too little and 101 is enough.
    u.uhunger = 100;
    EXPECT_EQ(jump_by(1, 2), 0);
    EXPECT_THAT(client.messages(), Contains("You lack the strength to jump!"));
    u.uhunger = 101;
    EXPECT_EQ(jump_by(1, 2), 1);

    // The leap just made used food and moved the hero, so both are put back before the legs are
    // tried.
    u.uhunger = 900;
    hero_at(start_x, start_y);
    set_wounded_legs(LEFT_SIDE, 10);
    EXPECT_EQ(jump_by(1, 2), 0);
    EXPECT_THAT(client.messages(), Contains("Your left leg is in no shape for jumping."));
    // The left leg is still wounded, so this makes both, and the message turns plural.
    set_wounded_legs(RIGHT_SIDE, 10);
    EXPECT_EQ(jump_by(1, 2), 0);
    EXPECT_THAT(client.messages(), Contains("Your legs are in no shape for jumping."));
    // Wounded legs would otherwise still be there to refuse the next leap.
    heal_legs(BOTH_SIDES);

    // Three straight is within reach of the boots, so only the darkness of the target can refuse
    // it.
    lev_->locations[start_x][start_y + 3].lit = 0;
    hero_at(start_x, start_y);
    EXPECT_EQ(jump_by(0, 3), 0);  // a dark square beyond night vision
    EXPECT_THAT(client.messages(), Contains("You cannot see where to land!"));
    EXPECT_TRUE(hero_stayed());
}

TEST_F(Jumping, MagicReachGrowsWithSkill)
{
    EXPECT_EQ(jump_by(3, 3, 4), 1);  // 18 = 3 * 4 + 6
    EXPECT_EQ(u.ux, start_x + 3);
    EXPECT_EQ(u.uy, start_y + 3);
    hero_at(start_x, start_y);
    // One step less of magic gives 3 * 3 + 6 = 15, short of the 18 that this leap needs.
    EXPECT_EQ(jump_by(3, 3, 3), 0);
    EXPECT_THAT(client.messages(), Contains("Too far!"));
}

TEST_F(Jumping, TearingFreeOfABearTrapWoundsALeg)
{
    wear_jumping_boots();
    u.utrap = 4;
    u.utraptype = UTT_BEAR_TRAP;
    const int hp = u.uhp;
    EXPECT_EQ(jump_by(2, 0), 1);
    EXPECT_THAT(client.messages(), Contains("You rip yourself free of the bear trap!  Ouch!"));
    EXPECT_EQ(u.utrap, 0u);
    EXPECT_LT(u.uhp, hp);
    EXPECT_GE(u.uhp, hp - 10);
    // The mask keeps the part of the field that counts down and drops the bits that name a source.
    const uint32_t left = u.uintrinsic[LWOUNDED_LEGS] & intrinsic_timeout_mask;
    const uint32_t right = u.uintrinsic[RWOUNDED_LEGS] & intrinsic_timeout_mask;
    const uint32_t wound = left ? left : right;
    // Exactly one leg is wounded, either one; wound then holds that leg's time.
    EXPECT_TRUE((left == 0) != (right == 0));
    EXPECT_GE(wound, 500u);
    EXPECT_LT(wound, 1500u);
}

TEST_F(Jumping, IceAndTheFloorHoldTheHero)
{
    wear_jumping_boots();
    u.utrap = 4;
    u.utraptype = UTT_IN_ICE;
    EXPECT_EQ(jump_by(2, 0), 0);
    EXPECT_THAT(client.messages(), Contains("The block of ice holds you fast."));

    // Unlike the ice, which refuses without using time, the floor lets the hero try: the turn is
    // spent, both legs are wounded and the hero stays put.
    u.utraptype = UTT_IN_FLOOR;
    EXPECT_EQ(jump_by(2, 0), 1);
    EXPECT_TRUE(hero_stayed());
    EXPECT_NE(u.uintrinsic[LWOUNDED_LEGS] & intrinsic_timeout_mask, 0u);
    EXPECT_NE(u.uintrinsic[RWOUNDED_LEGS] & intrinsic_timeout_mask, 0u);
}

TEST_F(Jumping, ATameHolderLetsGoButTheTurnIsSpent)
{
    wear_jumping_boots();
    monst *holder = spawn(PM_JACKAL, start_x + 1, start_y);
    u.ustuck = holder;
    holder->mtame = 0;
    EXPECT_EQ(jump_by(2, 0), 0);
    EXPECT_THAT(client.messages(), Contains(::testing::HasSubstr("You cannot escape from")));
    EXPECT_EQ(u.ustuck, holder);

    // Only the tameness changes between the two tries. Pulling free uses up the leap, so the hero
    // is loose but still on the starting square.
    holder->mtame = 10;
    EXPECT_EQ(jump_by(2, 0), 1);
    EXPECT_THAT(client.messages(), Contains(::testing::HasSubstr("You pull free from")));
    EXPECT_EQ(u.ustuck, nullptr);
    EXPECT_TRUE(hero_stayed());
}

}  // namespace
