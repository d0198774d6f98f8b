// Turning undead: who hears the chant, what each class does at each level, when the god
// refuses, the pause afterwards; and the names and titles of the gods.

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "god_names.h"
#include "monmove_fixture.h"
#include "objclass.h"
#include "turn_undead.h"
#include "vision.h"

namespace {

// A lawful human Knight who has the turning ability in slot 0. The spell book outlives a test, so
// the slot is emptied again at the end; the base fixture is set up first and taken down last.
class turning_undead : public monmove_fixture {
protected:
    void SetUp() override
    {
        monmove_fixture::SetUp();
        become("Knight", "human");
        u.ualign.type = A_LAWFUL;
        spl_book[0] = spell{.sp_id = -2, .sp_lev = 0, .sp_know = 0};  // the turning ability
        vision_recalc(0);
    }

    void TearDown() override
    {
        spl_book[0] = spell{};
        monmove_fixture::TearDown();
    }

    // An empty argument is enough, as the chant needs no target. The result is 1 when the chant
    // took place and 0 when it was refused.
    int turn()
    {
        zd_cmd_arg arg{};
        return doturn(&arg);
    }

    // Compares whole messages, and looks at all of them since the client last forgot its calls.
    bool said(const std::string &text) const
    {
        for (const std::string &m : client.messages())
            if (m == text)
                return true;
        return false;
    }

    static uint32_t busy_turns() { return turnstate.helpless_timers[hr_busy]; }
};

struct turning_case {
    int species;
    int level;
    int8_t alignment;
    // Fleeing and being destroyed show in the monster's own flags; a pacified one is alive,
    // peaceful and not fleeing.
    enum { flees, destroyed, pacified } outcome;
};

TEST_F(turning_undead, EachClassNeedsItsLevelToBeMastered)
{
    // Both species have no magic resistance, so only the level decides.
    constexpr turning_case cases[] = {
        {PM_KOBOLD_ZOMBIE, 5, A_LAWFUL, turning_case::flees},
        {PM_KOBOLD_ZOMBIE, 6, A_LAWFUL, turning_case::destroyed},
        {PM_KOBOLD_ZOMBIE, 6, A_CHAOTIC, turning_case::pacified},
        {PM_SHADE, 13, A_LAWFUL, turning_case::flees},
        {PM_SHADE, 14, A_LAWFUL, turning_case::destroyed},
    };
    for (const turning_case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.species << " at level " << c.level);
        u.ulevel = c.level;
        u.ualign.type = c.alignment;
        monst *mon = spawn(c.species, 17, 7);
        // Starting asleep shows that the chant wakes even those it does not destroy.
        mon->msleeping = 1;
        EXPECT_EQ(turn(), 1);
        EXPECT_EQ(bool(mon->deadmonster), c.outcome == turning_case::destroyed);
        // A destroyed monster has no further state worth checking.
        if (c.outcome != turning_case::destroyed) {
            EXPECT_FALSE(mon->msleeping);
            EXPECT_EQ(bool(mon->mflee), c.outcome == turning_case::flees);
            EXPECT_EQ(bool(mon->mpeaceful), c.outcome == turning_case::pacified);
        }
        // A survivor would carry its flight or its peace into the next case, so both are wiped.
        mon->mpeaceful = 0;
        mon->mflee = 0;
    }
    EXPECT_TRUE(said("Calling upon Lugh, you chant an arcane formula."));
}

TEST_F(turning_undead, OnlyHostileUndeadInSightAndRangeHearIt)
{
    // At level 6 a kobold zombie that hears the chant is destroyed, so one left unharmed here must
    // have been passed over.
    u.ulevel = 6;
    monst *peaceful = spawn(PM_KOBOLD_ZOMBIE, 16, 7, true);
    monst *living = spawn(PM_JACKAL, 14, 7);
    put(12, 7, STONE);
    put(12, 6, STONE);
    put(12, 8, STONE);
    // The new stone changes which squares block the view, so the tables of clear squares are
    // rebuilt before sight is worked out; the other way round, the old tables would be used.
    vision_reset();
    vision_recalc(0);
    monst *hidden = spawn(PM_KOBOLD_ZOMBIE, 11, 7);
    // If the wall did not hide the square, the check on the hidden zombie would prove nothing.
    ASSERT_FALSE(cansee(11, 7));
    EXPECT_EQ(turn(), 1);
    EXPECT_FALSE(peaceful->deadmonster || peaceful->mflee);
    EXPECT_FALSE(living->deadmonster || living->mflee);
    EXPECT_FALSE(hidden->deadmonster || hidden->mflee);
}

TEST_F(turning_undead, ConfusedVoiceFaltersAndReleasesTheUndead)
{
    // Level 10 is well above the 6 needed to destroy these zombies, so their survival is due to
    // the confusion alone.
    u.ulevel = 10;
    u.uintrinsic[CONFUSION] = 20;
    monst *first = spawn(PM_KOBOLD_ZOMBIE, 17, 7);
    monst *second = spawn(PM_KOBOLD_ZOMBIE, 13, 7);
    for (monst *m : {first, second}) {
        // Both are held fast and fleeing beforehand; the faltering voice must undo all three
        // settings and leave them free to act.
        m->mcanmove = 0;
        m->mfrozen = 4;
        m->mflee = 1;
    }
    EXPECT_EQ(turn(), 1);
    for (monst *m : {first, second}) {
        EXPECT_FALSE(m->deadmonster);
        EXPECT_TRUE(m->mcanmove);
        EXPECT_EQ(m->mfrozen, 0);
        EXPECT_FALSE(m->mflee);
    }
    int falters = 0;
    for (const std::string &m : client.messages())
        falters += m == "Unfortunately, your voice falters.";
    // The voice falters once for the whole chant, not once for each zombie.
    EXPECT_EQ(falters, 1);
}

TEST_F(turning_undead, GodRefusesAnUnholyFormOrAnAngerAboveSix)
{
    struct refusal_case {
        int form;
        int8_t alignment;
        int anger;
        bool refused;
    };
    // The undead form is refused with a lawful god but not with a chaotic one. For a human only
    // the anger counts: 6 is still borne and 7 is not.
    constexpr refusal_case cases[] = {
        {PM_KOBOLD_ZOMBIE, A_LAWFUL, 0, true}, {PM_KOBOLD_ZOMBIE, A_CHAOTIC, 0, false},
        {PM_HUMAN, A_LAWFUL, 6, false},        {PM_HUMAN, A_LAWFUL, 7, true},
    };
    for (const refusal_case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.form << " anger " << c.anger);
        // Messages and the pause are cleared, so that each case sees only its own.
        client.forget_calls();
        turnstate.helpless_timers[hr_busy] = 0;
        youmonst.data = &mons[c.form];
        u.ualign.type = c.alignment;
        u.ugangr = c.anger;
        // The name is taken after the alignment is set, since it depends on it.
        const std::string refusal =
            std::string("For some reason, ") + u_gname() + " seems to ignore you.";
        EXPECT_EQ(turn(), c.refused ? 0 : 1);
        EXPECT_EQ(said(refusal), c.refused);
        EXPECT_EQ(busy_turns() == 0, c.refused);
        // Calling on the god counts against the conduct even when he refuses. The first case is a
        // refusal, so it proves this before any accepted chant has raised the count.
        EXPECT_GT(u.uconduct[conduct_gnostic], 0);
    }
}

TEST_F(turning_undead, PauseAfterTurningShortensWithLevel)
{
    // The pauses fit 5 - level / 6 in whole numbers: 5 / 6 = 0 leaves 5, 11 / 6 = 1 leaves 4, 29 /
    // 6 = 4 leaves 1, and level 30 has no pause.
    constexpr int pauses[][2] = {{1, 5}, {5, 5}, {6, 4}, {11, 4}, {24, 1}, {29, 1}, {30, 0}};
    for (const auto &p : pauses) {
        SCOPED_TRACE(p[0]);
        turnstate.helpless_timers[hr_busy] = 0;
        u.ulevel = p[0];
        EXPECT_EQ(turn(), 1);
        EXPECT_EQ(busy_turns(), uint32_t(p[1]));
    }
}

TEST_F(turning_undead, WithoutTheAbilityOrTheSpellNothingHappens)
{
    become("Valkyrie", "human");  // only Knights and Priests have the ability
    // The fixture put the ability into slot 0, so a change of role alone would not take it away.
    spl_book[0] = spell{};
    EXPECT_EQ(turn(), 0);
    EXPECT_TRUE(said("You don't know how to turn undead!"));
    // Without the ability no god is called upon, so the conduct stays at 0, unlike after a
    // refusal.
    EXPECT_EQ(u.uconduct[conduct_gnostic], 0);
    EXPECT_EQ(busy_turns(), 0u);
}

// The god names need only the hero's role; they share the turning hero.
using god_names = turning_undead;

TEST_F(god_names, EachAlignmentNamesItsGodAndTitle)
{
    become("Healer", "human");
    struct god_case {
        int8_t alignment;
        const char *name, *title;
    };
    constexpr god_case cases[] = {{A_LAWFUL, "Athena", "goddess"},
                                  {A_NEUTRAL, "Hermes", "god"},
                                  {A_CHAOTIC, "Poseidon", "god"},
                                  {A_NONE, "Moloch", "god"}};
    for (const god_case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(align_gname(c.alignment), c.name);
        // A hero who does not hallucinate must get the true name from this function as well.
        EXPECT_STREQ(halu_gname(c.alignment), c.name);
        EXPECT_STREQ(align_gtitle(c.alignment), c.title);
    }
    u.ualign.type = A_LAWFUL;
    EXPECT_STREQ(u_gname(), "Athena");
}

TEST_F(god_names, HallucinatedGodsComeFromEveryPantheonWithoutTouchingTheGame)
{
    std::set<std::string> known = {"Moloch",      "the Flying Spaghetti Monster",
                                   "Eris",        "the Martians",
                                   "Xom",         "the Great Pumpkin",
                                   "the Central Bank of Zaduzi", "Tooth Fairy",
                                   "Om",          "Yawgmoth",
                                   "Morgoth",     "Cthulhu",
                                   "the Ori",     "destiny",
                                   "your Friend the Computer"};
    for (const Role &r : roles)
        for (const char *god : {r.lgod, r.ngod, r.cgod})
            if (god)
                known.insert(god[0] == '_' ? god + 1 : god);

    u.uintrinsic[HALLUC] = 100;
    ASSERT_TRUE(seed_rng_from_base64("GodNameSeedAAAAA"));
    std::set<std::string> heard;
    for (int i = 0; i < 300; i++) {
        const std::string name = halu_gname(A_LAWFUL);
        EXPECT_TRUE(known.count(name)) << name;
        EXPECT_NE(name[0], '_');
        heard.insert(name);
    }
    // The fixed list holds only 15 names, so more than 20 different ones cannot come about without
    // gods from the role table.
    EXPECT_GT(heard.size(), 20u);
    // The same seed must give the same next number whether or not 300 names were drawn in between,
    // so the names may not use up the game's own random numbers.
    const int after_names = rn2(1000000);
    ASSERT_TRUE(seed_rng_from_base64("GodNameSeedAAAAA"));
    EXPECT_EQ(rn2(1000000), after_names);
}

TEST_F(god_names, AltarGodComesFromItsFlags)
{
    struct altar_case {
        unsigned flags;
        const char *god;
    };
    // The values 4, 2 and 1 select the lawful, neutral and chaotic god, and 0 gives Moloch. The
    // added 8 and 16 show that higher bits do not change the god.
    constexpr altar_case cases[] = {
        {4, "Lugh"}, {2 | 8, "Brigit"}, {1 | 16, "Manannan Mac Lir"}, {0, "Moloch"}};
    for (const altar_case &c : cases) {
        SCOPED_TRACE(c.god);
        put(u.ux, u.uy, ALTAR);
        lev_->locations[u.ux][u.uy].flags = c.flags;
        ASSERT_NE(a_gname(), nullptr);
        EXPECT_STREQ(a_gname(), c.god);
    }
    // On a square that is no altar there is no god to name, and the result is null, so a caller
    // has to check it before use.
    put(u.ux, u.uy, FOUNTAIN);
    EXPECT_EQ(a_gname_at(u.ux, u.uy), nullptr);
}

}  // namespace
