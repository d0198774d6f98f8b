// Genocide through the scroll and its prompt (one species, refusals, reverse genocide, a
// class), the debug level genocide, and the debug creation of monsters.

#include <string>

#include "read_fixture.h"

#include "level.h"
#include "makemon.h"
#include "map_fixture.h"

namespace {

// Runs the genocide prompt and debug monster creation against a scripted client. A test queues the
// typed answers with client.line, then reads a scroll through read_letter or calls the command
// directly. It then compares three things: the messages, the genocide flags in mvitals and the
// monsters left on the level's list. The third argument of carry_known picks the scroll's state,
// -1 for cursed and 1 for blessed, which decides between sending monsters in and wiping out a
// class.
class Genocide : public read_fixture {
protected:
    static int monsters_of(int mndx)
    {
        int n = 0;
        // Entries marked deadmonster are skipped because a dead monster can still be linked in the
        // list, so a result of 0 means none alive rather than none linked.
        for (const monst *m = level->monlist; m; m = m->nmon)
            if (!m->deadmonster && m->data == &mons[mndx])
                n++;
        return n;
    }
};

TEST_F(Genocide, NamedSpeciesIsWipedOut)
{
    makemon(&mons[PM_NEWT], level, 7, 7, MKMON_NO_WAIT);
    carry_known(SCR_GENOCIDE, 'a');
    client.line("newt");
    EXPECT_EQ(read_letter('a'), 1);
    EXPECT_TRUE(said("You have found a scroll of genocide!"));
    EXPECT_TRUE(said("Wiped out all newts."));
    EXPECT_EQ(mvitals[PM_NEWT].mvflags & (MV_GENOCIDED | MV_NOCORPSE),
              MV_GENOCIDED | MV_NOCORPSE);
    EXPECT_EQ(monsters_of(PM_NEWT), 0);
    EXPECT_GT(u.uconduct[conduct_genocide], 0);
}

TEST_F(Genocide, UnknownNamesCountAsTries)
{
    carry_known(SCR_GENOCIDE, 'a');
    // With newts already gone, the first answer meets the "no longer exist" refusal, while
    // "zorkmid" names no creature at all. Both kinds of refusal count towards the limit, so five
    // answers exhaust it.
    mvitals[PM_NEWT].mvflags |= MV_GENOCIDED;
    client.line("newt").line("zorkmid").line("zorkmid").line("zorkmid").line("zorkmid");
    read_letter('a');
    EXPECT_TRUE(said("Such creatures no longer exist in this world."));
    EXPECT_TRUE(said("Such creatures do not exist in this world."));
    EXPECT_TRUE(said("That's enough tries!"));
}

TEST_F(Genocide, CursedScrollSendsMonstersIn)
{
    carry_known(SCR_GENOCIDE, 'a', -1);
    client.line("newt");
    read_letter('a');
    EXPECT_TRUE(said("Sent in some newts."));
    // The check accepts 4, 5 or 6 newts rather than one exact number.
    EXPECT_GE(monsters_of(PM_NEWT), 4);
    EXPECT_LE(monsters_of(PM_NEWT), 6);
    EXPECT_EQ(mvitals[PM_NEWT].mvflags & MV_GENOCIDED, 0);
}

TEST_F(Genocide, BlessedScrollWipesOutAClass)
{
    carry_known(SCR_GENOCIDE, 'a', 1);
    client.line("F");
    read_letter('a');
    // The lichen supplies the class letter to compare with. Species without G_GENO are passed
    // over, so nothing is claimed about them.
    for (int i = 0; i < num_species; i++)
        if (mons[i].mlet == mons[PM_LICHEN].mlet && (mons[i].geno & G_GENO)) {
            SCOPED_TRACE(mons[i].mname);
            EXPECT_TRUE(mvitals[i].mvflags & MV_GENOCIDED);
        }
    EXPECT_TRUE(said("Wiped out all lichens."));
}

TEST_F(Genocide, LevelGenocideCountsTheMonsters)
{
    makemon(&mons[PM_NEWT], level, 7, 7, MKMON_NO_WAIT);
    makemon(&mons[PM_NEWT], level, 8, 7, MKMON_NO_WAIT);
    flags.debug = true;
    do_level_genocide();
    // The total covers the level, so it is 2 only while the two newts placed above are the only
    // monsters there.
    EXPECT_TRUE(said("Eliminated 2 monsters."));
    EXPECT_EQ(monsters_of(PM_NEWT), 0);
}

TEST_F(Genocide, DebugCreationTakesCountAndAdjectives)
{
    flags.debug = true;
    client.line("2 tame sleeping newt");
    zd_cmd_arg arg{};
    EXPECT_EQ(create_particular(&arg), 1);
    // Both adjectives have to hold for the same newt before it is counted.
    int tame = 0;
    for (const monst *m = level->monlist; m; m = m->nmon)
        if (m->data == &mons[PM_NEWT] && m->mtame && m->msleeping)
            tame++;
    EXPECT_EQ(tame, 2);
    EXPECT_TRUE(said_starting("Created a monster at ("));

    client.line("xyzzy").line("xyzzy").line("xyzzy").line("xyzzy").line("xyzzy");
    EXPECT_EQ(create_particular(&arg), 0);
    EXPECT_TRUE(said("I've never heard of such monsters."));
    EXPECT_TRUE(said("That's enough tries!"));
}

// A tame or peaceful creation is drawn before its temper is set; its square shows the temper.
TEST_F(Genocide, DebugCreationShowsTheTemperOfTheMonster)
{
    flags.debug = true;
    for (const char *request : {"tame jackal", "peaceful jackal", "hostile jackal"}) {
        SCOPED_TRACE(request);
        client.line(request);
        zd_cmd_arg arg{};
        ASSERT_EQ(create_particular(&arg), 1);
        EXPECT_EQ(square_unlike_redraw(), "");
    }
}

TEST_F(Genocide, ConfusedReadingWipesOutTheHerosOwnKind)
{
    carry_known(SCR_GENOCIDE, 'a');
    set_timeout(CONFUSION, 20);
    // This reading ends the game, so it runs inside panics, which reports that as a result the
    // test can check.
    const bool ended = panics([] { read_letter('a'); });
    EXPECT_TRUE(ended) << "the game ends at once";
    EXPECT_TRUE(mvitals[PM_HUMAN].mvflags & MV_GENOCIDED);
    EXPECT_TRUE(said("Wiped out all humans."));
    // Comes after the checks, since they look at the flags and messages of the game that has just
    // ended.
    restart_game();
}

}  // namespace
