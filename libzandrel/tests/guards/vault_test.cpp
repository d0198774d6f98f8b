// Vault guards on a small made level: a closed 2 x 2 vault with a real corridor east of it. The
// hero stands inside; the guard's arrival, the interview, the warnings at the wall, the lead
// out through the fake corridor and its closing, gold taken from the corridor, the guard's
// death in its corridor, the repair of the walls and the gold's return at the hero's death.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engrave.h"
#include "encumbrance.h"
#include "invent.h"
#include "log.h"
#include "makemon_fixture.h"
#include "map_fixture.h"
#include "mon_react.h"
#include "monmove.h"
#include "move.h"
#include "objclass.h"
#include "options.h"
#include "prop.h"
#include "prop_internal.h"
#include "steal.h"
#include "terrain_query.h"
#include "vault.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

class vault_guard : public makemon_fixture {
protected:
    // The vault's floor is x 40..41 by y 8..9; the guard comes through the east wall at
    // (42, 8) and digs along row 8 to the corridor that starts at (50, 8).
    static constexpr int vault_lx = 40, vault_ly = 8, vault_hx = 41, vault_hy = 9;
    static constexpr int entry_x = 42, row = 8, corridor_x = 50;

    void SetUp() override
    {
        makemon_fixture::SetUp();
        log_init(file.fd());
        log_newgame(0);
        initoptions();
        build_vault();
        std::strcpy(u.uplname, "Tester");
        u.umonnum = u.umonster = PM_HUMAN;
        youmonst.data = &mons[PM_HUMAN];
        u.ualign.type = A_LAWFUL;
        u.ualign.record = 10;
        stand_at(vault_hx, row);
    }

    void TearDown() override
    {
        log_uninit();
        makemon_fixture::TearDown();
    }

    static void build_vault()
    {
        for (int x = vault_lx - 1; x <= vault_hx + 1; x++)
            for (int y = vault_ly - 1; y <= vault_hy + 1; y++) {
                rm &loc = level->locations[x][y];
                const bool left = x < vault_lx, right = x > vault_hx;
                const bool top = y < vault_ly, bottom = y > vault_hy;
                loc.typ = top    ? (left ? TLCORNER : right ? TRCORNER : HWALL)
                          : bottom ? (left ? BLCORNER : right ? BRCORNER : HWALL)
                          : left || right ? VWALL
                                          : ROOM;
                loc.lit = 1;
                loc.roomno = 3;
                loc.edge = left || right || top || bottom;
            }
        mkroom &vault = level->rooms[0];
        vault = mkroom{};
        vault.lx = vault_lx;
        vault.hx = vault_hx;
        vault.ly = vault_ly;
        vault.hy = vault_hy;
        vault.rtype = RTYPE_VAULT;
        vault.rlit = 1;
        level->rooms[1].hx = -1;
        level->nroom = 1;
        for (int x = corridor_x; x <= corridor_x + 10; x++)
            level->locations[x][row].typ = CORR;
    }

    static void stand_at(int x, int y)
    {
        hero_to(x, y);
        std::strcpy(u.urooms, in_rooms(level, xchar(x), xchar(y), 0));
    }

    static void carry_gold(int32_t amount)
    {
        addinv(save_roundtrip::new_object(GOLD_PIECE, amount));
    }

    // The guard that comes on the thirtieth turn, answered with the lines given.
    monst *summon(const std::vector<std::string> &answers)
    {
        for (const std::string &a : answers)
            client.line(a);
        u.uinvault = 29;
        invault();
        return findgd();
    }

    // One guard step with the hero following onto the square the guard just left.
    int step_and_follow(monst *guard)
    {
        const xchar gx = guard->mx, gy = guard->my;
        const int r = gd_move(guard);
        if (r == 1 && isok_position(guard->mx, guard->my))
            stand_at(gx, gy);
        return r;
    }

    // Three steps out, then the hero picks up gold in the corridor and is told to drop it.
    void pick_up_gold_while_led(monst *guard)
    {
        for (int i = 0; i < 3; i++)
            step_and_follow(guard);
        carry_gold(50);
        EXPECT_EQ(gd_move(guard), 0);
        EXPECT_THAT(client.messages(), Contains("\"Drop all your gold, scoundrel!\""));
    }

    static schar terrain(int x, int y) { return level->locations[x][y].typ; }

    int questions() const { return int(client.calls_to(slot::getlin).size()); }

    game_file file{client};
};

TEST_F(vault_guard, TheGuardComesOnTheThirtiethTurnOfAStay)
{
    client.line("Tester");
    for (int turn = 1; turn < 30; turn++)
        invault();
    EXPECT_EQ(findgd(), nullptr);
    invault();
    monst *guard = findgd();
    ASSERT_NE(guard, nullptr);
    EXPECT_TRUE(guard->isgd && guard->mpeaceful);
    EXPECT_EQ(guard->mx, entry_x);
    EXPECT_EQ(guard->my, row);
    EXPECT_THAT(client.messages(), Contains("Suddenly one of the Vault's guards enters!"));
    EXPECT_FALSE(gd_sound());

    stand_at(hero_x, hero_y);
    invault();
    EXPECT_EQ(u.uinvault, 0);
}

struct answer_case {
    const char *label;
    std::vector<std::string> answers;
    bool croesus_dead;
    int32_t gold;
    int asked;
    std::vector<std::string> said;
    bool stays, hostile, opened;
    int alignment_lost;  // 1 for a lawful hero's false name, 1 more for angering the guard
};

const answer_case answer_cases[] = {
    {"owner", {"Croesus"}, false, 0, 1,
     {"\"Oh, yes, of course.  Sorry to have disturbed you.\""}, false, false, false, 1},
    {"owner dead", {"kROISOS"}, true, 0, 1,
     {"\"Back from the dead, are you?  I'll remedy that!\""}, true, true, false, 2},
    {"own name", {"tester the bold"}, false, 0, 1,
     {"\"I don't know you.\"", "\"Please follow me.\""}, true, false, true, 0},
    {"asked again", {"", "42 gold", "Bob"}, false, 50, 3,
     {"\"Most likely all your money was stolen from this vault.\"",
      "\"Please drop that money and follow me.\""}, true, false, true, 1},
    {"last answer kept", {"1", "2", "3", "4", "5", "Creosote"}, false, 0, 5,
     {"\"I don't know you.\""}, true, false, true, 1},
};

TEST_F(vault_guard, TheAnswerDecidesWhatTheGuardDoes)
{
    for (const answer_case &c : answer_cases) {
        SCOPED_TRACE(c.label);
        prepare();
        build_vault();
        stand_at(vault_hx, row);
        client.forget_calls();
        mvitals[PM_CROESUS].died = c.croesus_dead ? 1 : 0;
        u.ualign.record = 10;
        if (c.gold)
            carry_gold(c.gold);
        monst *guard = summon(c.answers);
        EXPECT_EQ(questions(), c.asked);
        for (const std::string &line : c.said)
            EXPECT_THAT(client.messages(), Contains(line));
        EXPECT_EQ(u.ualign.record, 10 - c.alignment_lost);
        EXPECT_EQ(guard != nullptr, c.stays);
        EXPECT_EQ(terrain(entry_x, row) == DOOR, c.opened);
        if (guard) {
            EXPECT_EQ(guard->mpeaceful, !c.hostile);
            mongone(guard);
        }
        while (obj *gold = findgold(invent))
            useupall(gold);
    }
}

TEST_F(vault_guard, HiddenGoldIsNamed)
{
    obj *sack = save_roundtrip::new_object(SACK);
    add_to_container(sack, save_roundtrip::new_object(GOLD_PIECE, 20));
    addinv(sack);
    EXPECT_EQ(hidden_gold(), 20);
    ASSERT_NE(summon({"Bob"}), nullptr);
    EXPECT_THAT(client.messages(), Contains("\"You have hidden money.\""));
    EXPECT_THAT(client.messages(), Contains("\"Please drop that money and follow me.\""));
}

struct absent_case {
    const char *label;
    void (*set_up)();
    const char *said;  // or null
    bool puzzled;
};

const absent_case absent_cases[] = {
    {"strangled", [] { u.uintrinsic[STRANGLED] = 5; },
     "\"I'll be back when you're ready to speak to me!\"", false},
    {"disguised", [] {
         youmonst.m_ap_type = M_AP_OBJECT;
         youmonst.mappearance = BOULDER;
     }, "\"Hey! Who left that boulder in here?\"", true},
    {"disguised as gold", [] {
         youmonst.m_ap_type = M_AP_OBJECT;
         youmonst.mappearance = GOLD_PIECE;
     }, nullptr, true},
    {"hiding", [] { u.uundetected = 1; }, nullptr, true},
};

TEST_F(vault_guard, AHeroWhoCannotBeAskedIsLeftAlone)
{
    for (const absent_case &c : absent_cases) {
        SCOPED_TRACE(c.label);
        client.forget_calls();
        c.set_up();
        EXPECT_EQ(summon({}), nullptr);
        u.uintrinsic[STRANGLED] = 0;
        youmonst.m_ap_type = 0;
        u.uundetected = 0;
        const auto said = client.messages();
        EXPECT_EQ(questions(), 0);
        if (c.said) {
            EXPECT_THAT(said, Contains(c.said));
        } else {
            EXPECT_THAT(said, Not(Contains(HasSubstr("Hey!"))));
        }
        const bool puzzled = std::any_of(said.begin(), said.end(), [](const std::string &s) {
            return s.rfind("Puzzled, ", 0) == 0 && s.find(" turns around and leaves.") != s.npos;
        });
        EXPECT_EQ(puzzled, c.puzzled);
        EXPECT_EQ(terrain(entry_x, row), VWALL);
    }
}

TEST_F(vault_guard, AHeroKeepingTheGoldIsWarnedThenAttacked)
{
    carry_gold(50);
    monst *guard = summon({"Bob"});
    ASSERT_NE(guard, nullptr);
    std::vector<int> results{gd_move(guard)};
    // A turn the hero sleeps through does not count.
    turnstate.helpless_causes[hr_asleep][0] = 's';
    results.push_back(gd_move(guard));
    turnstate.helpless_causes[hr_asleep][0] = 0;
    EXPECT_EQ(EGD(guard)->warncnt, 2);
    for (int turn = 0; turn < 6; turn++)
        results.push_back(gd_move(guard));
    EXPECT_EQ(results, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, -1}));
    const auto said = client.messages();
    EXPECT_THAT(said, Contains("\"I repeat, drop that money and follow me!\""));
    EXPECT_THAT(said, Contains("\"You've been warned, knave!\""));
    EXPECT_FALSE(guard->mpeaceful);
    EXPECT_EQ(terrain(entry_x, row), VWALL) << "the wall closes behind the guard";
    EXPECT_NE(guard->mx, entry_x);
}

// The guard that loses patience comes next to the hero and steps on at once as a hostile
// monster: the screen shows it only where it ends, as a reload draws it.
TEST_F(vault_guard, AGuardThatLosesPatienceIsDrawnOnlyWhereItEnds)
{
    carry_gold(50);
    monst *guard = summon({"Bob"});
    ASSERT_NE(guard, nullptr);
    vision_reset();
    vision_recalc(0);
    doredraw();
    u.uintrinsic[INVIS] = 1000;  // unsure where the hero stands, it steps on
    for (int turn = 0; turn < 8 && guard->mpeaceful; turn++)
        m_move(guard, 0);
    u.uintrinsic[INVIS] = 0;
    ASSERT_FALSE(guard->mpeaceful);
    EXPECT_EQ(square_unlike_redraw(), "");
}

TEST_F(vault_guard, TheGuardLeadsTheHeroOutAndTheCorridorCloses)
{
    monst *guard = summon({"Tester"});
    ASSERT_NE(guard, nullptr);
    int steps = 0;
    while (guard_park_x != guard->mx && steps < 20) {
        step_and_follow(guard);
        steps++;
    }
    ASSERT_EQ(guard->mx, guard_park_x) << "the guard left once the hero was out";
    EXPECT_EQ(u.ux, corridor_x - 2);
    EXPECT_THAT(client.messages(), Contains("Suddenly, the guard disappears."));
    EXPECT_EQ(terrain(corridor_x - 1, row), CORR) << "dug while the hero could see it";

    // The hero walks on into the real corridor; the squares behind close once it has left.
    for (int x = corridor_x - 1; x <= corridor_x + 1; x++) {
        stand_at(x, row);
        if (!guard->deadmonster)
            gd_move(guard);
    }
    EXPECT_TRUE(guard->deadmonster) << "the guard goes once its corridor is gone";
    EXPECT_EQ(terrain(entry_x, row), VWALL);
    for (int x = entry_x + 1; x < corridor_x; x++)
        EXPECT_EQ(terrain(x, row), STONE) << x;
    EXPECT_EQ(terrain(corridor_x, row), CORR);
}

// The lit vault wall the guard came through closes beside the hero when the guard is killed:
// it is drawn unlit, as a redraw draws it.
TEST_F(vault_guard, TheWallClosingBesideTheHeroIsDrawnAsARedrawDrawsIt)
{
    monst *guard = summon({"Tester"});
    ASSERT_NE(guard, nullptr);
    vision_recalc(0);
    doredraw();
    ASSERT_NE(terrain(entry_x, row), VWALL);
    ASSERT_TRUE(cansee(entry_x, row));

    mondead(guard);
    vision_recalc(0);  // as at the end of the turn
    EXPECT_EQ(terrain(entry_x, row), VWALL);
    EXPECT_EQ(square_unlike_redraw(), "");
}

TEST_F(vault_guard, TheGuardWaitsForACreatureInItsWay)
{
    monst *guard = summon({"Tester"});
    ASSERT_NE(guard, nullptr);
    monst *xorn = make(PM_XORN, entry_x + 1, row);
    ASSERT_NE(xorn, nullptr);
    EXPECT_EQ(gd_move(guard), 0);
    EXPECT_EQ(guard->mx, entry_x);
    EXPECT_EQ(terrain(entry_x + 1, row), STONE);
    EXPECT_EQ(level->monsters[entry_x + 1][row], xorn);
    mongone(xorn);
    EXPECT_EQ(gd_move(guard), 1);
    EXPECT_EQ(guard->mx, entry_x + 1);
}

TEST_F(vault_guard, GoldInTheCorridorIsAskedForAndTaken)
{
    monst *guard = summon({"Tester"});
    ASSERT_NE(guard, nullptr);
    pick_up_gold_while_led(guard);

    // Dropped where the hero stands, the gold goes to the guard, who calms down.
    obj *gold = findgold(invent);
    freeinv(gold);
    place_object(gold, level, u.ux, u.uy);
    EXPECT_EQ(gd_move(guard), 0);
    EXPECT_THAT(client.messages(), Contains("The guard calms down and picks up the gold."));
    EXPECT_EQ(money_cnt(guard->minvent), 50);
    EXPECT_EQ(EGD(guard)->warncnt, 5);
    EXPECT_TRUE(guard->mpeaceful);
    EXPECT_EQ(step_and_follow(guard), 1) << "and leads on";
}

TEST_F(vault_guard, GoldKeptInTheCorridorTurnsTheGuard)
{
    monst *guard = summon({"Tester"});
    ASSERT_NE(guard, nullptr);
    pick_up_gold_while_led(guard);
    EXPECT_EQ(gd_move(guard), -1);
    EXPECT_THAT(client.messages(), Contains("\"So be it, rogue!\""));
    EXPECT_FALSE(guard->mpeaceful);
}

TEST_F(vault_guard, AGuardKilledInItsCorridorLingersThenTheCorridorCollapses)
{
    monst *guard = summon({"Tester"});
    ASSERT_NE(guard, nullptr);
    for (int i = 0; i < 4; i++)
        step_and_follow(guard);
    const int hero_at = u.ux;
    ASSERT_EQ(hero_at, entry_x + 3);

    // Killed: the squares before the hero's close, the guard waits off the map.
    mondead(guard);
    EXPECT_FALSE(guard->deadmonster);
    EXPECT_EQ(guard->mx, guard_park_x);
    EXPECT_EQ(guard->my, guard_park_y);
    EXPECT_EQ(terrain(entry_x, row), VWALL);
    for (int x = entry_x + 1; x < hero_at; x++)
        EXPECT_EQ(terrain(x, row), STONE) << x;
    EXPECT_EQ(terrain(hero_at, row), CORR);
    EXPECT_EQ(findgd(), guard);

    // On its next turn the rest closes, the hero's square too, and the guard is gone.
    EXPECT_EQ(gd_move(guard), -2);
    EXPECT_TRUE(guard->deadmonster);
    EXPECT_EQ(terrain(hero_at, row), STONE);
    EXPECT_THAT(client.messages(), Contains("The corridor disappears."));
    EXPECT_THAT(client.messages(), Contains("You are encased in rock."));
}

TEST_F(vault_guard, AFullCorridorMakesTheGuardGiveUpInsteadOfEndingTheGame)
{
    monst *guard = summon({"Tester"});
    ASSERT_NE(guard, nullptr);
    egd *e = EGD(guard);
    // Every entry in use: the entrance recorded over and over.
    for (int i = 1; i < max_fake_corridor; i++)
        e->fakecorr[i] = e->fakecorr[0];
    e->fcend = max_fake_corridor;
    int result = 0;
    EXPECT_FALSE(panics([&] { result = gd_move(guard); }));
    EXPECT_EQ(result, 1);
    EXPECT_THAT(client.messages(), Contains("The guard, confused, disappears."));
    EXPECT_EQ(guard->mx, guard_park_x);

    // Parked, it only waits for its corridor: gold left in what remains of it stays there.
    place_object(save_roundtrip::new_object(GOLD_PIECE, 5), level, entry_x, row);
    EXPECT_EQ(gd_move(guard), -2);
    EXPECT_EQ(guard->mx, guard_park_x);
    EXPECT_NE(gold_at(level, entry_x, row), nullptr);
}

TEST_F(vault_guard, TheRepairedWallGetsItsCornerAndTheGoldGoesIn)
{
    monst *guard = summon({"Tester"});
    ASSERT_NE(guard, nullptr);
    // The hero dug out the top-left corner and left gold in the gap.
    level->locations[vault_lx - 1][vault_ly - 1].typ = CORR;
    place_object(save_roundtrip::new_object(GOLD_PIECE, 7), level, vault_lx - 1, vault_ly - 1);
    wallify_vault(guard);
    EXPECT_EQ(terrain(vault_lx - 1, vault_ly - 1), TLCORNER);
    EXPECT_EQ(terrain(entry_x, row), DOOR) << "the guard's own opening stays";
    EXPECT_EQ(gold_at(level, vault_lx - 1, vault_ly - 1), nullptr);
    int32_t inside = 0;
    for (int x = vault_lx; x <= vault_hx; x++)
        for (int y = vault_ly; y <= vault_hy; y++)
            if (const obj *g = gold_at(level, x, y))
                inside += g->quan;
    EXPECT_EQ(inside, 7);
    const auto said = client.messages();
    EXPECT_THAT(said, Contains("The guard whispers an incantation."));
    EXPECT_THAT(said, Contains("A mysterious force moves the gold into the vault."));
    EXPECT_THAT(said, Contains("The damaged vault's walls are magically restored!"));
}

TEST_F(vault_guard, AtTheHerosDeathTheGoldGoesBackToTheVault)
{
    carry_gold(50);
    monst *guard = summon({"Bob"});
    ASSERT_NE(guard, nullptr);
    paygd();
    EXPECT_THAT(client.messages(),
                Contains(std::string("Your 50 ") + currency(50) +
                         " goes into the Magic Memory Vault."));
    EXPECT_EQ(money_cnt(invent), 0);
    ASSERT_NE(gold_at(level, u.ux, u.uy), nullptr);
    EXPECT_EQ(gold_at(level, u.ux, u.uy)->quan, 50);
    EXPECT_TRUE(guard->deadmonster);
}

TEST_F(vault_guard, AnAngryGuardTakesTheGoldOfAHeroWhoGotAway)
{
    carry_gold(50);
    monst *guard = summon({"Bob"});
    ASSERT_NE(guard, nullptr);
    msethostility(guard, true, false);
    stand_at(hero_x, hero_y);
    u.uinvault = 0;
    paygd();
    EXPECT_THAT(client.messages(), Contains("The guard remits your gold to the vault."));
    int graves = 0;
    int32_t gold = 0;
    for (int x = vault_lx; x <= vault_hx; x++)
        for (int y = vault_ly; y <= vault_hy; y++) {
            if (terrain(x, y) != GRAVE)
                continue;
            graves++;
            const engr *e = engr_at(level, x, y);
            ASSERT_NE(e, nullptr);
            EXPECT_THAT(std::string(e->engr_txt),
                        HasSubstr("To Croesus: here's the gold recovered from Tester the "));
            if (const obj *g = gold_at(level, x, y))
                gold = g->quan;
        }
    EXPECT_EQ(graves, 1);
    EXPECT_EQ(gold, 50);
}

}  // namespace
