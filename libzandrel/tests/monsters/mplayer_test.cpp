// Player-monsters: the kit of each role, the endgame champions with their names, armour and
// companions, the crowd on a level and their answer to the hero's chat.

#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "botl.h"
#include "map_fixture.h"
#include "wizard_fixture.h"
#include "mplayer.h"
#include "objclass.h"
#include "ride.h"
#include "role.h"

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Ge;
using ::testing::IsEmpty;
using ::testing::Le;

namespace {

class Mplayer : public wizard_fixture {
protected:
    // An unnamed monster gives a null name, which a std::string may not be built from, so it
    // becomes the empty string.
    static std::string name_of(monst *mon)
    {
        const char *name = monst_name(mon);
        return name ? name : "";
    }

    // The largest stack the monster carries of any of the types, 0 for none.
    static int32_t largest_stack(const monst *mon, const std::vector<int> &types)
    {
        // The largest single stack counts, not the sum, so a lone dagger given as a first weapon
        // cannot pass for a pile of missiles or add to one.
        int32_t most = 0;
        for (const obj *o = mon->minvent; o; o = o->nobj)
            if (std::find(types.begin(), types.end(), o->otyp) != types.end())
                most = std::max(most, o->quan);
        return most;
    }
};

// Both ends are included. This relies on the object types between first and last being numbered in
// sequence.
std::vector<int> type_range(int first, int last)
{
    std::vector<int> types;
    for (int t = first; t <= last; t++)
        types.push_back(t);
    return types;
}

// For a species that is no role, mk_mplayer returns null and leaves no half-made monster on the
// level.
TEST_F(Mplayer, OnlyRoleSpeciesBecomePlayerMonsters)
{
    EXPECT_EQ(mk_mplayer(&mons[PM_JACKAL], level, 12, 6, false, rng_main), nullptr);
    EXPECT_EQ(count_on_list(level), 0);
    EXPECT_FALSE(is_mplayer(&mons[PM_APPRENTICE]));
    EXPECT_TRUE(is_mplayer(&mons[PM_PRIESTESS]));
}

// The kit is drawn at random, so each role is made twelve times and every draw must hold. The
// second column lists all the types a role's stack may consist of; five missiles doubled give the
// smallest stack allowed, 10.
TEST_F(Mplayer, EveryRoleCarriesItsSecondItem)
{
    const std::vector<int> spears = type_range(SPEAR, DWARVISH_SPEAR);
    std::vector<int> dagger_or_spear = spears;
    dagger_or_spear.push_back(DAGGER);
    struct role_row {
        int pm;
        std::vector<int> second;
    };
    const role_row rows[] = {
        {PM_ARCHEOLOGIST, {DAGGER}},
        {PM_BARBARIAN, dagger_or_spear},
        {PM_CAVEWOMAN, {DAGGER}},
        {PM_MONK, {DAGGER, SHURIKEN}},  // even without a weapon
        {PM_PRIEST, dagger_or_spear},
        {PM_RANGER, {ELVEN_ARROW, ELVEN_DAGGER, DAGGER}},
        {PM_ROGUE, {DAGGER, ELVEN_DAGGER}},
        {PM_SAMURAI, {YA, SHURIKEN}},
        {PM_TOURIST, {DART}},
        {PM_VALKYRIE, {DAGGER}},
    };
    for (const role_row &row : rows) {
        for (int i = 0; i < 12; i++) {
            monst *mon = mk_mplayer(&mons[row.pm], level, 12, 6, false, rng_main);
            ASSERT_TRUE(mon) << row.pm;
            EXPECT_FALSE(mon->mpeaceful);
            EXPECT_THAT(mon->m_lev, AllOf(Ge(1), Le(16))) << row.pm;
            const int lev = mon->m_lev;
            // Hit points lie between 4 and 7 per level plus 30: 34 to 37 at level 1, 94 to 142 at
            // level 16.
            EXPECT_THAT(mon->mhpmax, AllOf(Ge(4 * lev + 30), Le(7 * lev + 30))) << row.pm;
            // Five to nine missiles, at least doubled.
            EXPECT_GE(largest_stack(mon, row.second), 10) << row.pm << " draw " << i;
            // Empties the level, so that the next draw finds (12, 6) free.
            clear_monsters();
        }
    }
}

// The wizard gets either one of the four books or a stack of daggers. The doubling and the
// enchantment meant for missiles must not touch a book, which stays a single copy at 0.
TEST_F(Mplayer, AWizardsSecondItemIsABookOrADagger)
{
    const std::vector<int> books = {SPE_MAGIC_MISSILE, SPE_CONE_OF_COLD, SPE_FIREBALL,
                                    SPE_FINGER_OF_DEATH};
    int with_book = 0;
    for (int i = 0; i < 20; i++) {
        monst *mon = mk_mplayer(&mons[PM_WIZARD], level, 12, 6, false, rng_main);
        ASSERT_TRUE(mon);
        bool has_book = false;
        for (const obj *o = mon->minvent; o; o = o->nobj)
            if (std::find(books.begin(), books.end(), o->otyp) != books.end()) {
                has_book = true;
                EXPECT_EQ(o->quan, 1) << "a book keeps its own quantity";
                EXPECT_EQ(o->spe, 0) << "and its own enchantment";
            }
        EXPECT_TRUE(has_book || largest_stack(mon, {DAGGER}) >= 10) << "draw " << i;
        with_book += has_book;
        clear_monsters();
    }
    // Two in three of twenty draws is about 13, so more than 10 leaves room for chance while still
    // telling the book from an even choice.
    EXPECT_GT(with_book, 10) << "two in three get magic missile";
}

TEST_F(Mplayer, AChampionIsNamedArmouredAndStrong)
{
    // Makes the current level count as the Astral Plane.
    gamestate.topology.d_astral_level = u.uz;  // the endgame: each gets an imitation Amulet
    std::set<std::string> first_names;
    for (int i = 0; i < 6; i++) {
        // The six stand side by side and are not cleared between draws, because names have to
        // differ among champions who share a level.
        monst *mon = mk_mplayer(&mons[PM_SAMURAI], level, xchar(11 + i), 6, true, rng_main);
        ASSERT_TRUE(mon);
        EXPECT_THAT(mon->m_lev, AllOf(Ge(15), Le(30)));
        const int lev = mon->m_lev;
        // A champion has up to 29 hit points more than an ordinary player-monster of its level: 90
        // to 164 at level 15, 150 to 269 at level 30.
        EXPECT_THAT(mon->mhpmax, AllOf(Ge(4 * lev + 30), Le(7 * lev + 59)));
        const std::string name = name_of(mon);
        // The title follows the level actually rolled and the sex, so it is worked out for each
        // champion. The name must end in it and be longer, which leaves room for a personal name
        // in front.
        const std::string title = std::string(" the ") + rank_of(lev, PM_SAMURAI, mon->female);
        ASSERT_GT(name.size(), title.size()) << name;
        EXPECT_EQ(name.substr(name.size() - title.size()), title) << name;
        // Everything up to the first space is the personal name; six different entries in the set
        // mean that none was repeated.
        first_names.insert(name.substr(0, name.find(' ')));
        EXPECT_NE(mon->misc_worn_check, 0) << "it wears what it was given";
        EXPECT_GE(largest_stack(mon, {FAKE_AMULET_OF_ZADUZI}), 1);
    }
    EXPECT_EQ(first_names.size(), 6u) << "no two champions on a level share a name";
}

// Equipment is put on after the monster is placed, so a champion that turns invisible must not
// leave its picture behind on the map.
TEST_F(Mplayer, AChampionHiddenByWhatItWearsIsNotShownWhereItWasMade)
{
    int hidden = 0;
    // Goes on until one champion is hidden, at most 200 times. The map is compared with a full
    // redraw after every draw, whether the champion is hidden or not.
    for (int i = 0; i < 200 && !hidden; i++) {
        monst *mon = mk_mplayer(&mons[PM_ROGUE], level, 12, 6, true, rng_main);
        ASSERT_TRUE(mon);
        hidden += m_has_property(mon, INVIS, any_reason, false) != 0;
        ASSERT_EQ(square_unlike_redraw(), "");
        clear_monsters();
    }
    // Fails if chance never produced the case this test is about.
    EXPECT_GT(hidden, 0) << "no champion wore invisibility";
}

TEST_F(Mplayer, AFemaleRolesChampionHasAWomansName)
{
    // Several draws, since the name is picked at random; each must come from the list of women's
    // names.
    for (int i = 0; i < 5; i++) {
        monst *mon = mk_mplayer(&mons[PM_VALKYRIE], level, xchar(11 + i), 6, true, rng_main);
        ASSERT_TRUE(mon);
        EXPECT_TRUE(mon->female);
        const std::string first = name_of(mon).substr(0, name_of(mon).find(' '));
        EXPECT_THAT((std::vector<std::string>{"Elsabet", "Maren", "Isolde"}), Contains(first));
    }
}

// The jackal is moved, not removed: it must stand on another square, and the grid entry there must
// point back to it.
TEST_F(Mplayer, WhoeverStandsOnTheSquareIsMovedAway)
{
    monst *jackal = make(PM_JACKAL, 12, 6);
    monst *mon = mk_mplayer(&mons[PM_HEALER], level, 12, 6, false, rng_main);
    ASSERT_TRUE(mon);
    EXPECT_EQ(level->monsters[12][6], mon);
    EXPECT_FALSE(jackal->mx == 12 && jackal->my == 6);
    EXPECT_EQ(level->monsters[jackal->mx][jackal->my], jackal);
}

TEST_F(Mplayer, AKnightsSteedWearsASaddleBoundToIt)
{
    // A wide room leaves space for the companions made around the knight.
    carve_room(3, 2, 60, 18);
    int saddled = 0;
    for (int i = 0; i < 20; i++) {
        monst *knight = make_player_monster_at(PM_KNIGHT, level, 30, 10, true, rng_main);
        ASSERT_TRUE(knight);
        for (monst *m = level->monlist; m; m = m->nmon) {
            // What remains after this is the knight's company without other player-monsters; of
            // those only the ones that can bear a saddle are looked at further.
            if (m == knight || m->deadmonster || is_mplayer(m->data))
                continue;
            EXPECT_FALSE(m->mpeaceful);
            if (!can_saddle(m))
                continue;
            const obj *saddle = which_armor(m, os_saddle);
            ASSERT_TRUE(saddle) << m->data->mname;
            EXPECT_EQ(saddle->otyp, SADDLE);
            // The saddle holds its wearer's id, which ties it to this steed.
            EXPECT_EQ(saddle->leashmon, int32_t(m->m_id));
            saddled++;
        }
        clear_monsters();
    }
    // Companions vary from draw to draw, so this makes sure that at least one steed was in fact
    // examined.
    EXPECT_GT(saddled, 0);
}

TEST_F(Mplayer, ACompanionAtTheMapsCornerIsNotAskedForASquareOffIt)
{
    // Floor up to the last column and row: the companion's square beside (78, 20) would be
    // (78, 21) or (79, 20).
    carve_room(70, 14, 77, 19);
    // These two loops open the outermost row and column, so that the champion can stand in the
    // corner itself.
    for (int x = 70; x <= 78; x++)
        level->locations[x][20].typ = ROOM;
    for (int y = 14; y <= 20; y++)
        level->locations[78][y].typ = ROOM;
    // Where a companion goes is a matter of chance, so twelve tries are made; a square off the map
    // in any of them would leave a line in the trouble log.
    for (int i = 0; i < 12; i++) {
        ASSERT_TRUE(make_player_monster_at(PM_SAMURAI, level, 78, 20, true, rng_main));
        clear_monsters();
    }
    EXPECT_THAT(trouble_log(), IsEmpty()) << "no creation at an invalid location";
}

TEST_F(Mplayer, TheCrowdStandsAnywhereButOnTheHero)
{
    gamestate.topology.d_astral_level = u.uz;  // the level stream makes them outside creation
    // Nearly the whole map is floor, so that lack of space cannot be the reason for a short crowd.
    carve_room(1, 1, 77, 19);
    create_mplayers(7, false);
    int crowd = 0;
    for (monst *m = level->monlist; m; m = m->nmon) {
        EXPECT_TRUE(is_mplayer(m->data)) << m->data->mname;
        EXPECT_FALSE(m->mx == u.ux && m->my == u.uy);
        crowd++;
    }
    // Exactly seven on the list: every request was met and nobody brought a companion along.
    EXPECT_EQ(crowd, 7);
    EXPECT_THAT(trouble_log(), IsEmpty());
}

// A hostile player-monster answers from one set of lines if it shares the hero's role and from
// another if it does not. A peaceful one says nothing.
TEST_F(Mplayer, OnlyAHostileOneTalksBack)
{
    monst *same = mk_mplayer(&mons[urole.malenum], level, 12, 6, false, rng_main);
    // Picks a role that is sure to differ from the hero's, whichever role the game was started
    // with.
    const int other_pm = urole.malenum == PM_TOURIST ? PM_SAMURAI : PM_TOURIST;
    monst *other = mk_mplayer(&mons[other_pm], level, 14, 6, false, rng_main);
    ASSERT_TRUE(same && other);
    // Drops messages left from creating the two, as the checks below count every one.
    client.forget_calls();
    same->mpeaceful = 1;
    mplayer_talk(same);
    EXPECT_THAT(client.messages(), IsEmpty());
    same->mpeaceful = 0;
    mplayer_talk(same);
    mplayer_talk(other);
    const std::vector<std::string> said = client.messages();
    // Guards the indexing below: said[0] is the answer of the hero's own role and said[1] that of
    // the other, in the order they were addressed.
    ASSERT_EQ(said.size(), 2u);
    EXPECT_THAT((std::vector<std::string>{"Talk? -- I can't win, and neither will you!",
                                          "Talk? -- You don't deserve to win!",
                                          "Talk? -- Mine should be the honor, not yours!"}),
                Contains(said[0]));
    EXPECT_THAT((std::vector<std::string>{"Talk? -- The low-life wants to talk, eh?",
                                          "Talk? -- Fight, scum!",
                                          "Talk? -- Here is what I have to say!"}),
                Contains(said[1]));
}

}  // namespace
