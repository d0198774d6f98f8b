// The rules a monster's action is built from: fleeing timers, scaring squares, the squares it
// may step to, which creatures fight which, and what it can carry.

#include <gmock/gmock.h>

#include "ball.h"
#include "monmove_fixture.h"
#include "objclass.h"
#include "prop.h"
#include "read.h"

namespace {

class MonRules : public monmove_fixture {};

// fleeing and old_timer are the monster's state before the call, fleetime is what monflee is
// given, and timer is what must remain afterwards.
struct flee_case {
    bool fleeing;
    int old_timer, fleetime, timer;
};
// clang-format off
constexpr flee_case flee_cases[] = {
//   fleeing  old  fleetime  timer
    {false,   0,   1,        2},    // a one-turn fright still lasts two
    {false,   0,   200,      127},  // cut to the field's limit
    {true,    5,   10,       15},   // extended
    {true,    0,   10,       0},    // fleeing without limit stays so
    {false,   7,   0,        0},    // 0 means without limit
};
// clang-format on

TEST_F(MonRules, FleeTimerFollowsItsRules)
{
    for (const flee_case &c : flee_cases) {
        SCOPED_TRACE(testing::Message() << c.fleeing << " " << c.old_timer << " " << c.fleetime);
        monst *mon = spawn(PM_JACKAL, 12, 6);
        mon->mflee = c.fleeing;
        mon->mfleetim = uint8_t(c.old_timer);
        monflee(mon, c.fleetime, false, false);
        EXPECT_TRUE(mon->mflee);
        EXPECT_EQ(mon->mfleetim, c.timer);
        // Frees the square on the grid for the next row's monster.
        lev_->monsters[12][6] = nullptr;
    }
}

// With the third argument set, monflee does nothing to a monster already in flight: the timer
// stays 4 instead of growing to 54, and no message is given even though the last argument is on.
TEST_F(MonRules, FirstFrightOnlyLeavesAFleeingMonsterAlone)
{
    monst *mon = spawn(PM_JACKAL, 12, 6);
    mon->mflee = 1;
    mon->mfleetim = 4;
    monflee(mon, 50, true, true);
    EXPECT_EQ(mon->mfleetim, 4);
    EXPECT_TRUE(client.messages().empty());
}

TEST_F(MonRules, ScaringSquaresDependOnTheMonster)
{
    // Scroll and altar lie on separate squares, so each row tests one cause; (13, 6) between them
    // has neither and must scare nobody.
    object_at(SCR_SCARE_MONSTER, 12, 6);
    put(14, 6, ALTAR);
    struct scare_case {
        int pm;
        bool blind;
        int x, y;
        bool scared;
    };
    // clang-format off
    const scare_case cases[] = {
    //   species                 blind  x   y  scared
        {PM_JACKAL,              false, 12, 6, true},
        {PM_HILL_ORC,            true,  12, 6, false},  // a blind monster never sees the scroll
        {PM_VAMPIRE,             true,  14, 6, true},   // but a vampire feels the altar
        {PM_JACKAL,              false, 14, 6, false},
        {PM_WIZARD_OF_ZADUZI,    false, 12, 6, false},
        {PM_MINOTAUR,            false, 12, 6, true},   // only engravings leave it cold
        {PM_JACKAL,              false, 13, 6, false},
    };
    // clang-format on
    for (const scare_case &c : cases) {
        SCOPED_TRACE(testing::Message() << mons[c.pm].mname << " at " << c.x);
        // The monster stands away from the squares in question, because onscary judges the square
        // it is given and not the one the monster is on.
        monst *mon = spawn(c.pm, 18, 9);
        mon->mcansee = !c.blind;
        EXPECT_EQ(onscary(c.x, c.y, mon), c.scared);
        lev_->monsters[18][9] = nullptr;
    }
}

// Monster, scroll and square are the same in both checks, so the changed answer comes from the
// hero's property alone.
TEST_F(MonRules, StormproneHeroSquareScaresNobody)
{
    object_at(SCR_SCARE_MONSTER, u.ux, u.uy);
    monst *mon = spawn(PM_JACKAL, 16, 7);
    EXPECT_TRUE(onscary(u.ux, u.uy, mon));
    u.uintrinsic[STORMPRONE] = reason_bit(os_role);
    EXPECT_FALSE(onscary(u.ux, u.uy, mon));
}

// Returns the flags mfndpos gave for (x, y). 0 means either that the square is not among the
// candidates or that it is there without flags, so callers who need to tell these apart must look
// at the count as well.
uint32_t info_at(const coord *pos, const uint32_t *info, int n, int x, int y)
{
    for (int i = 0; i < n; i++)
        if (pos[i].x == x && pos[i].y == y)
            return info[i];
    return 0;
}

// All eight neighbours are open floor. The hostile jackal gets all of them, the hero's square
// marked as an attack; the peaceful one gets seven, as the hero's square is left out altogether.
TEST_F(MonRules, OnlyAHostileMonsterMayStepAtTheHero)
{
    for (bool peaceful : {false, true}) {
        monst *mon = spawn(PM_JACKAL, 16, 7, peaceful);
        // The hero's square is taken from where the monster believes the hero to be, so the belief
        // is set by hand to the truth.
        mon->mux = u.ux;
        mon->muy = u.uy;
        coord pos[max_candidate_squares];
        uint32_t info[max_candidate_squares];
        const int n = mfndpos(mon, pos, info, peaceful ? SQ_SANCTUARY | SQ_SCARY : SQ_HERO);
        EXPECT_EQ(n, peaceful ? 7 : 8) << "every floor neighbour, the hero's only when hostile";
        EXPECT_EQ(info_at(pos, info, n, u.ux, u.uy), peaceful ? 0u : SQ_HERO | SQ_NOT_IN_LINE);
        lev_->monsters[16][7] = nullptr;
    }
}

TEST_F(MonRules, HemmedInMonsterKeepsOnlyAttackSquares)
{
    monst *mon = spawn(PM_JACKAL, 16, 8);
    mon->mux = u.ux;
    mon->muy = u.uy;
    // The newts take six of the eight neighbours. That leaves the hero's square and (17, 9), and
    // only the hero's comes back: with so little room the plain square is dropped in favour of the
    // attack.
    const int around[][2] = {{16, 7}, {17, 7}, {15, 8}, {17, 8}, {15, 9}, {16, 9}};
    for (const auto &sq : around)
        spawn(PM_NEWT, sq[0], sq[1], true);
    coord pos[max_candidate_squares];
    uint32_t info[max_candidate_squares];
    const int n = mfndpos(mon, pos, info, SQ_HERO);
    // Stops the test here on a wrong count, as pos[0] is not filled in when no square is found.
    ASSERT_EQ(n, 1);
    EXPECT_EQ(pos[0].x, u.ux);
    EXPECT_EQ(pos[0].y, u.uy);
}

// A mattock needs both hands, so a shield on the arm rules out digging even though the tool is
// still carried.
TEST_F(MonRules, DwarfWithAMattockDigsOnlyWithoutAShield)
{
    // Rock to the dwarf's west.
    monst *dwarf = spawn(PM_DWARF, 10, 8);
    obj *mattock = object_at(DWARVISH_MATTOCK, 0, 0);
    obj_extract_self(mattock);
    add_to_minv(dwarf, mattock);
    coord pos[max_candidate_squares];
    uint32_t info[max_candidate_squares];
    // The dwarf stands in column 10, so a candidate in column 9 can only be the rock. Each call
    // asks mfndpos afresh and so sees the inventory as it is at that moment.
    const auto reaches_rock = [&] {
        const int n = mfndpos(dwarf, pos, info, SQ_DIG);
        for (int i = 0; i < n; i++)
            if (pos[i].x == 9)
                return true;
        return false;
    };
    EXPECT_TRUE(reaches_rock());
    obj *shield = object_at(SMALL_SHIELD, 0, 0);
    obj_extract_self(shield);
    add_to_minv(dwarf, shield);
    // The worn mask is what puts the shield on the arm; add_to_minv above only places it in the
    // inventory.
    shield->owornmask = int32_t(reason_bit(os_arms));
    EXPECT_FALSE(reaches_rock());
}

TEST_F(MonRules, AggressionBetweenMonsters)
{
    struct aggression_case {
        int attacker, defender;
        bool attacker_tame, defender_peaceful, attacks;
    };
    // clang-format off
    const aggression_case cases[] = {
    //   attacker         defender          tame   peaceful  attacks
        {PM_PURPLE_WORM,  PM_SHRIEKER,      false, false,    true},
        {PM_ELF,          PM_HILL_ORC,      false, false,    true},
        {PM_HILL_ORC,     PM_ELF,           false, false,    true},
        {PM_JACKAL,       PM_NEWT,          false, false,    false},
        {PM_JACKAL,       PM_NEWT,          true,  false,    true},   // a pet on a hostile
        {PM_JACKAL,       PM_NEWT,          true,  true,     false},
        {PM_JACKAL,       PM_COCKATRICE,    true,  false,    false},  // no stoning resistance
    };
    // clang-format on
    for (const aggression_case &c : cases) {
        SCOPED_TRACE(testing::Message() << mons[c.attacker].mname << " on "
                                        << mons[c.defender].mname);
        // A tame attacker is also spawned peaceful, since a pet is never hostile to the hero.
        monst *magr = spawn(c.attacker, 12, 6, c.attacker_tame);
        magr->mtame = c.attacker_tame ? 10 : 0;
        // Fixed levels, 5 against 0, keep the attacker well ahead, so that species, tameness and
        // peacefulness decide each row and not relative strength.
        magr->m_lev = 5;
        monst *mdef = spawn(c.defender, 13, 6, c.defender_peaceful);
        mdef->m_lev = 0;
        EXPECT_EQ(mm_aggression(magr, mdef), c.attacks ? SQ_MONSTER | SQ_PET : 0u);
        lev_->monsters[12][6] = lev_->monsters[13][6] = nullptr;
    }
}

// youmonst stands for the hero on either side of the question. A hostile monster may attack at
// once, but the hero counts as an attacker only after a first kill is on record, and even then not
// against the peaceful.
TEST_F(MonRules, HeroAndMonstersAttackEachOtherByPeacefulness)
{
    monst *hostile = spawn(PM_JACKAL, 12, 6);
    monst *peaceful = spawn(PM_JACKAL, 13, 6, true);
    EXPECT_NE(mm_aggression(hostile, &youmonst) & SQ_HERO, 0u);
    EXPECT_EQ(mm_aggression(peaceful, &youmonst), 0u);
    EXPECT_EQ(mm_aggression(&youmonst, hostile), 0u) << "the hero has killed nothing yet";
    u.uconduct[conduct_killer] = 1;
    EXPECT_NE(mm_aggression(&youmonst, hostile), 0u);
    EXPECT_EQ(mm_aggression(&youmonst, peaceful), 0u);
}

// The limit grows with body weight, is halved for a creature that is not strong, and is never
// below 1. For a weight of 300 this gives 300000 / 1450 = 206, halved to 103. Multiplying first
// matters: in whole numbers 300 / 1450 would already be 0.
TEST_F(MonRules, CarryingLimitsFollowWeightAndStrength)
{
    monst *jackal = spawn(PM_JACKAL, 12, 6);
    monst *giant = spawn(PM_HILL_GIANT, 13, 6);
    const permonst &j = mons[PM_JACKAL];
    EXPECT_EQ(max_mon_load(jackal), std::max(1, 1000 * j.cwt / 1450 / 2));
    EXPECT_EQ(max_mon_load(giant), 1000 * mons[PM_HILL_GIANT].cwt / 1450);
    obj *boulder = object_at(BOULDER, 14, 6);
    EXPECT_FALSE(can_carry(jackal, boulder));
    EXPECT_TRUE(can_carry(giant, boulder)) << "boulder throwers take boulders";
    // can_carry only answers a question; the giant has not picked the boulder up and its load is
    // still 0.
    EXPECT_EQ(curr_mon_load(giant), 0);
}

// The gelatinous cube takes any chain, but not the one that holds the hero, nor its ball.
TEST_F(MonRules, NoMonsterCarriesTheHerosBallOrChain)
{
    monst *cube = spawn(PM_GELATINOUS_CUBE, 12, 6);
    // An ordinary chain is accepted first, which shows that the refusals below come from the tie
    // to the hero and not from the type of object.
    EXPECT_TRUE(can_carry(cube, object_at(IRON_CHAIN, 12, 6)));
    punish(nullptr);
    // Without a punished hero the two tracked slots below would not hold a ball and chain, so the
    // test stops here.
    ASSERT_TRUE(is_punished());
    EXPECT_FALSE(can_carry(cube, u.utracked[tos_chain]));
    EXPECT_FALSE(can_carry(cube, u.utracked[tos_ball]));
}

// The baggage is judged item by item: a dagger may pass along, but one potion is enough to stop
// the cloud. The jackal carries nothing and still fails, as its body cannot ooze at all.
TEST_F(MonRules, AmorphousMonsterOozesOnlyWithSmallBaggage)
{
    monst *blob = spawn(PM_FOG_CLOUD, 12, 6);
    EXPECT_TRUE(can_ooze(blob));
    obj *dagger = object_at(DAGGER, 0, 0);
    obj_extract_self(dagger);
    add_to_minv(blob, dagger);
    EXPECT_TRUE(can_ooze(blob));
    obj *potion = object_at(POT_WATER, 0, 0);
    obj_extract_self(potion);
    add_to_minv(blob, potion);
    EXPECT_FALSE(can_ooze(blob));
    EXPECT_FALSE(can_ooze(spawn(PM_JACKAL, 13, 6)));
}

// distfleeck measures to the square where the monster believes the hero is. The jackal stands
// beside the hero during both calls, yet is neither in range nor near until set_apparxy has
// corrected its belief.
TEST_F(MonRules, BelievedSquareOutOfReachMeansNoAttack)
{
    monst *jackal = spawn(PM_JACKAL, 16, 7);
    jackal->mux = mu_unknown_x;
    jackal->muy = mu_unknown_y;
    bool inrange, nearby, scared;
    distfleeck(jackal, &inrange, &nearby, &scared);
    EXPECT_FALSE(inrange);
    EXPECT_FALSE(nearby);
    set_apparxy(jackal);
    EXPECT_EQ(jackal->mux, u.ux) << "it sees the hero next to it";
    distfleeck(jackal, &inrange, &nearby, &scared);
    EXPECT_TRUE(inrange);
    EXPECT_TRUE(nearby);
    EXPECT_FALSE(scared);
}

}  // namespace
