// Studying spellbooks: the study time by level, learning into the book's own slot, a failed
// test of a hard book, the Wizard's warning, refreshing a known spell and a book that fades;
// and the decay of memory, amnesia, the starting spells and the supernatural abilities.

#include <gtest/gtest.h>

#include "spell_fixture.h"

#include "beside_hero.h"
#include "makemon.h"
#include "monst_types.h"
#include "polyself.h"
#include "role.h"
#include "vision.h"

namespace {

using spell_study = spell_fixture;

// The first spellbook type of the level.
int book_of_level(int level)
{
    // The range stops short of blank paper. A result of 0 means that no book has this level, and
    // callers whose level may be empty have to test for it.
    for (int otyp = SPE_DIG; otyp < SPE_BLANK_PAPER; otyp++)
        if (objects[otyp].oc_oc2 == level)
            return otyp;
    return 0;
}

TEST_F(spell_study, StudyTimeGrowsWithTheBooksLevel)
{
    // The factor of the book's own delay for each level.
    constexpr int factors[][2] = {{1, 1}, {2, 1}, {3, 2}, {4, 3}, {5, 5}, {6, 6}, {7, 8}};
    char letter = 'a';
    for (const auto &[level, factor] : factors) {
        const int otyp = book_of_level(level);
        // A level without a book is skipped, as there is nothing to measure.
        if (!otyp)
            continue;
        SCOPED_TRACE(level);
        obj *book = carry_known(otyp, letter++, 1);
        // The study helper counts calls to study_book until the progress is back at 0. A level 5
        // book with a delay of 4, say, must take 5 * 4 = 20 of them.
        EXPECT_EQ(study(book), factor * objects[otyp].oc_delay);
        EXPECT_GE(slot_of(otyp), 0);
        EXPECT_TRUE(objects[otyp].oc_name_known);
        EXPECT_EQ(book->spestudied, 1);
    }
}

TEST_F(spell_study, ANewSpellGoesToItsOwnLetterAndTheFirstOneIsLearnt)
{
    obj *book = carry_known(SPE_FORCE_BOLT, 'a', 1);
    study(book);
    // The slot is worked out from the letter kept in the book's type, not from the order of
    // learning.
    const int slot = spell_slot_of_letter(char(objects[SPE_FORCE_BOLT].oc_oc1));
    EXPECT_EQ(spl_book[slot].sp_id, SPE_FORCE_BOLT);
    EXPECT_EQ(spl_book[slot].sp_lev, 1);
    EXPECT_EQ(spl_book[slot].sp_know, spell_fresh_memory);
    EXPECT_TRUE(said("You begin to memorize the runes."));
    // The wording depends on what the hero knows: the first spell is learnt, while a later one is
    // added to the repertoire, as the end of this test shows.
    EXPECT_TRUE(said("You learn the \"force bolt\" spell."));

    // Its letter taken, the next spell with that letter goes to the first free slot.
    spl_book[spell_slot_of_letter(char(objects[SPE_SLEEP].oc_oc1))] = {SPE_DIG, 5, 100};
    study(carry_known(SPE_SLEEP, 'b', 1));
    // Slot 0 is free at this point, so it is the first one a search from the start can find.
    EXPECT_EQ(spl_book[0].sp_id, SPE_SLEEP);
    EXPECT_TRUE(said("You add the \"sleep\" spell to your repertoire."));
}

TEST_F(spell_study, AFailedTestFreezesTheReaderAndMayCostTheBook)
{
    // Intelligence 3 against a level 7 book: r = 0 + 3 - 14 + 4, below any draw.
    for (int i = 0; i < A_MAX; i++)
        u.acurr.a[i] = u.amax.a[i] = 3;
    u.acurr.a[A_STR] = u.amax.a[A_STR] = 18;
    const int otyp = book_of_level(7);
    ASSERT_NE(otyp, 0);
    // The sum comes to -7, so every seed fails the test. What the failure then does to the book is
    // left to chance, and several seeds give both endings an opening.
    const char *seeds[] = {"FailSeedAAAAAAAA", "FailSeedBBBBBBBB", "FailSeedCCCCCCCC",
                           "FailSeedDDDDDDDD", "FailSeedEEEEEEEE", "FailSeedFFFFFFFF"};
    for (const char *seed : seeds) {
        SCOPED_TRACE(seed);
        reseed(seed);
        // The timer and the hit points start afresh for each seed, so neither the paralysis nor
        // any harm adds up from one failure to the next.
        turnstate.helpless_timers[hr_paralyzed] = 0;
        u.uhp = u.uhpmax = 200;
        obj *book = carry_known(otyp, 'a');
        const zd_cmd_arg arg{};
        EXPECT_EQ(study_book(book, &arg), 1);
        // The reader is held for the whole study time at once: 8 is the factor of a level 7 book
        // in the table of study times. The progress is 0 because there is no study left to
        // continue.
        EXPECT_EQ(helpless_for(hr_paralyzed), uint32_t(8 * objects[otyp].oc_delay));
        EXPECT_EQ(u.uoccupation_progress[tos_book], 0);
        EXPECT_EQ(slot_of(otyp), -1);
        // The failure may have destroyed the book, so its fields are read only once it has been
        // found in the pack. Using it up frees the letter 'a' for the next seed.
        if (in_pack(book)) {
            EXPECT_FALSE(book->in_use);
            useup(book);
        }
    }
}

TEST_F(spell_study, AWizardMayPutAHardBookDownUnread)
{
    become("Wizard");
    for (int i = 0; i < A_MAX; i++)
        u.acurr.a[i] = u.amax.a[i] = 10;
    // By the sum of the test above, Intelligence 10 against level 5 gives r = 0 + 10 - 10 + 4 = 4,
    // low enough for the strongest wording of the warning.
    obj *book = carry_known(book_of_level(5), 'a');
    client.yes_no('n');
    const zd_cmd_arg arg{};
    // Declining still takes the turn, but it must undo the start of the study: no paralysis, no
    // progress, and a book that is no longer marked as in use.
    EXPECT_EQ(study_book(book, &arg), 1);
    auto queries = client.texts_of(slot::yn_function);
    ASSERT_FALSE(queries.empty());
    EXPECT_EQ(queries.back(), "This spellbook is very difficult to comprehend. Continue?");
    EXPECT_FALSE(book->in_use);
    EXPECT_EQ(helpless_for(hr_paralyzed), 0u);
    EXPECT_EQ(u.uoccupation_progress[tos_book], 0);
    EXPECT_TRUE(in_pack(book));
}

TEST_F(spell_study, AWellKnownSpellAsksBeforeItIsRefreshed)
{
    // A memory of 5000 is high enough to bring up the question; 900, further down, is not.
    know(0, SPE_FORCE_BOLT, 5000);
    obj *book = carry_known(SPE_FORCE_BOLT, 'a', 1);
    client.yes_no('n');
    study(book);
    EXPECT_TRUE(said("You know the \"force bolt\" spell quite well already."));
    EXPECT_EQ(spl_book[0].sp_know, 5000);
    // The refused study must not count as a reading, since the count decides when a book fades.
    EXPECT_EQ(book->spestudied, 0);
    EXPECT_TRUE(objects[SPE_FORCE_BOLT].oc_name_known);

    // A fading memory is renewed without asking.
    spl_book[0].sp_know = 900;
    // The number of questions is taken beforehand, because the one from the first half of the test
    // stays in the client's record.
    const size_t asked = client.texts_of(slot::yn_function).size();
    study(book);
    EXPECT_EQ(client.texts_of(slot::yn_function).size(), asked);
    EXPECT_TRUE(said("Your knowledge of \"force bolt\" is keener."));
    EXPECT_EQ(spl_book[0].sp_know, spell_fresh_memory);
    EXPECT_EQ(book->spestudied, 1);
}

TEST_F(spell_study, ABookLearntFromFourTimesFadesToBlankPaper)
{
    // At 500 the memory is low enough to be renewed without a question, so its staying at 500 can
    // only come from the faded book.
    know(0, SPE_FORCE_BOLT, 500);
    obj *book = carry_known(SPE_FORCE_BOLT, 'a', 1);
    book->spestudied = 4;
    study(book);
    EXPECT_TRUE(said("This spellbook is too faint to be read any more."));
    // The object is changed in place, so the same pointer can be studied again below, now as blank
    // paper.
    EXPECT_EQ(book->otyp, SPE_BLANK_PAPER);
    EXPECT_EQ(spl_book[0].sp_know, 500);

    EXPECT_EQ(study(book), 1);
    EXPECT_TRUE(said("This spellbook is all blank."));
}

TEST_F(spell_study, AConfusedReaderIsAbsorbedAndLearnsNothing)
{
    set_timeout(CONFUSION, 50);
    obj *book = carry_known(SPE_FORCE_BOLT, 'a', 1);
    const zd_cmd_arg arg{};
    EXPECT_EQ(study_book(book, &arg), 1);
    // The confused reader is busy, not paralyzed, and for the plain delay of the book, as the
    // factor of level 1 is 1.
    EXPECT_EQ(helpless_for(hr_busy), uint32_t(objects[SPE_FORCE_BOLT].oc_delay));
    EXPECT_EQ(slot_of(SPE_FORCE_BOLT), -1);
    // Tearing the book is a matter of chance. The message and the pack must agree either way, and
    // the book may be looked at only if it was not torn.
    const bool torn = said("You accidentally tear the spellbook to pieces.");
    EXPECT_EQ(in_pack(book), !torn);
    if (!torn) {
        EXPECT_TRUE(said("You find yourself reading the first line over and over again."));
        EXPECT_FALSE(book->in_use);
    }
}

TEST_F(spell_study, MemoryFadesOneTurnAtATimeButAbilitiesNever)
{
    know(0, SPE_FORCE_BOLT, 2);
    spl_book[48] = {spid_pray, 0, 0};
    // Three turns against a memory of 2: it goes 2, 1, 0 and then stays at 0. The ability starts
    // at 0 and must neither drop below it nor be cleared from its slot.
    for (int turn = 0; turn < 3; turn++)
        age_spells();
    EXPECT_EQ(spl_book[0].sp_know, 0);
    EXPECT_EQ(spl_book[48].sp_id, spid_pray);
    EXPECT_EQ(spl_book[48].sp_know, 0);
}

TEST_F(spell_study, AmnesiaKeepsAPartOfEachSpellButNoneOfAnAbility)
{
    know(0, SPE_FORCE_BOLT);
    know(1, SPE_HEALING, 0);
    // The 7 is there to be lost: with a memory of 0 the ability would look untouched even if
    // amnesia had reached it.
    spl_book[48] = {spid_pray, 0, 7};
    losespells();
    // How much is lost is drawn, so only the bounds are checked: something must go, and the memory
    // may not turn negative.
    EXPECT_LT(spl_book[0].sp_know, spell_fresh_memory);
    EXPECT_GE(spl_book[0].sp_know, 0);
    EXPECT_EQ(spl_book[1].sp_know, 0) << "nothing left to lose";
    EXPECT_EQ(spl_book[48].sp_know, 7) << "an ability is not forgotten";
}

TEST_F(spell_study, AStartingSpellTakesItsBooksLetter)
{
    obj *bolt = carry_known(SPE_FORCE_BOLT, 'a');
    // No study takes place; the spell is put straight into its lettered slot with a full memory.
    initialspell(bolt);
    const int slot = spell_slot_of_letter(char(objects[SPE_FORCE_BOLT].oc_oc1));
    EXPECT_EQ(spl_book[slot].sp_id, SPE_FORCE_BOLT);
    EXPECT_EQ(spl_book[slot].sp_know, spell_fresh_memory);
}

TEST_F(spell_study, AbilitiesFollowWhatTheHeroCanDo)
{
    become("Knight");
    update_supernatural_abilities();
    EXPECT_EQ(spl_book[spell_slot_of_letter('W')].sp_id, spid_pray);
    EXPECT_EQ(spl_book[spell_slot_of_letter('X')].sp_id, spid_turn);
    EXPECT_STREQ(spellname(spell_slot_of_letter('X')), "turn undead");

    // Its own letter taken, an ability goes to the highest free slot below the letters.
    clear_book();
    spl_book[spell_slot_of_letter('X')] = {SPE_DIG, 5, 100};
    become("Priest");
    update_supernatural_abilities();
    EXPECT_EQ(spl_book[46].sp_id, spid_turn);

    // The book is not cleared this time, so the update itself has to remove the turning ability of
    // the Priest from slot 46, while prayer keeps its letter.
    become("Valkyrie");
    update_supernatural_abilities();
    EXPECT_EQ(slot_of(spid_turn), -1);
    EXPECT_EQ(slot_of(spid_pray), spell_slot_of_letter('W'));
}

// The list shows the monster ability exactly when the "monster" command has one to use: a
// spellcaster's own form casts through its role's species, which the hero has no use of.
TEST_F(spell_study, TheMonsterAbilityIsListedOnlyWhenTheCommandCanUseIt)
{
    for (const char *role : {"Wizard", "Priest", "Healer"}) {
        SCOPED_TRACE(role);
        clear_book();
        become(role);
        // Equal species numbers mean that the hero is in her own form. The calls must keep this
        // order: set_uasmon brings the form's data in line with the number, and the update then
        // reads what that form can do.
        u.umonster = u.umonnum = urole.malenum;
        set_uasmon();
        update_supernatural_abilities();
        EXPECT_EQ(slot_of(spid_monster), -1);
    }

    // Only the current species changes, so the hero now counts as polymorphed, and the ability is
    // named after what the dragon does.
    u.umonnum = PM_RED_DRAGON;
    set_uasmon();
    update_supernatural_abilities();
    const int slot = slot_of(spid_monster);
    ASSERT_GE(slot, 0);
    EXPECT_STREQ(spellname(slot), "breathe fire");
}

TEST_F(spell_study, TheBookOfTheDeadIsReadAtOnce)
{
    // It takes no study time: the first turn of reading already turns its pages.
    obj *book = carry_known(SPE_BOOK_OF_THE_DEAD, 'a');
    // The helper makes at least one call, so 1 is the least it can return. The book is not kept as
    // a spell, and the hero no longer tracks it as something to go on reading.
    EXPECT_EQ(study(book), 1);
    EXPECT_TRUE(said("You begin to recite the runes."));
    EXPECT_TRUE(said("You turn the pages of the Book of the Dead..."));
    EXPECT_EQ(slot_of(SPE_BOOK_OF_THE_DEAD), -1);
    EXPECT_EQ(u.utracked[tos_book], nullptr);
}

TEST_F(spell_study, TheBookOfTheDeadAwayFromTheVibratingSquare)
{
    obj *book = carry_known(SPE_BOOK_OF_THE_DEAD, 'a');
    deadbook(book, false);
    EXPECT_TRUE(said("You turn the pages of the Book of the Dead..."));
    // One of three outcomes is drawn, and any of them will do.
    EXPECT_TRUE(said("Your ancestors are annoyed with you!") ||
                said("The headstones in the cemetery begin to move!") ||
                said("Oh my!  Your name appears in the book!"));
    EXPECT_TRUE(objects[SPE_BOOK_OF_THE_DEAD].oc_name_known);
    // With the second argument true the same uncursed book has no effect at all.
    deadbook(book, true);
    EXPECT_TRUE(said("Nothing happens."));

    // The curse is set only after the uncursed readings, because it sends the reading down another
    // path: it raises a lich or a master lich, and the loop checks that none of them is peaceful.
    book->cursed = 1;
    deadbook(book, false);
    EXPECT_TRUE(said("You raised the dead!"));
    int liches = 0;
    for (const monst *mon = level->monlist; mon; mon = mon->nmon)
        if (mon->data == &mons[PM_LICH] || mon->data == &mons[PM_MASTER_LICH]) {
            liches++;
            EXPECT_FALSE(mon->mpeaceful);
        }
    EXPECT_GE(liches, 1);
}

TEST_F(spell_study, TheBlessedBookOfTheDeadTamesEveryUndeadOfTheHerosSideBesideTheHero)
{
    // Taming replaces a monster's record, so the walk over the level's monsters must not go
    // on from the one just tamed. Zombies are chaotic, as the hero is made here.
    u.ualign.type = A_CHAOTIC;
    for (int pm : {PM_KOBOLD_ZOMBIE, PM_GNOME_ZOMBIE}) {
        int x, y;
        // The square is looked up again for each zombie, as the one before has taken its place.
        ASSERT_TRUE(free_floor_beside_hero(x, y));
        ASSERT_NE(makemon(&mons[pm], level, x, y, MKMON_NO_WAIT), nullptr);
    }
    // The zombies were placed after the last look around, so the hero's sight is worked out again
    // before the reading.
    vision_recalc(0);
    deadbook(carry_known(SPE_BOOK_OF_THE_DEAD, 'a', 1), false);
    int tame = 0;
    for (const monst *mon = level->monlist; mon; mon = mon->nmon)
        tame += mon->mtame > 0 && (mon->data->mflags2 & FlUndead);
    EXPECT_EQ(tame, 2);
}

}  // namespace
