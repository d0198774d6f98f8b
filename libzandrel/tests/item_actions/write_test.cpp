// Writing with a magic marker: naming the type, the ink it costs, the knowledge test, the
// refusals that spend nothing, and the blessing of what is written.

#include <string>

#include <gtest/gtest.h>

#include "read_fixture.h"
#include "write.h"

namespace {

// Each test puts blank paper in the pack, writes on it with the marker, and checks what became of
// the paper, the ink and the illiterate conduct. The marker starts with 60 ink, and the hero's
// name is fixed because a failed scroll quotes it.
class marker_writing : public read_fixture {
protected:
    void SetUp() override
    {
        read_fixture::SetUp();
        pen = carry_known(MAGIC_MARKER, 'm');
        pen->spe = 60;
        std::snprintf(u.uplname, sizeof u.uplname, "%s", "Ingrid");
    }

    // The letter 'p' is the one write() puts in its argument, so a test must call this before it
    // writes.
    obj *blank(int otyp = SCR_BLANK_PAPER, int bcs = 0) { return carry_known(otyp, 'p', bcs); }

    // Supplies both the paper and the name of the type in the argument, so no prompt is needed.
    int write(const char *answer)
    {
        zd_cmd_arg arg{};
        arg.argtype = ARG_OBJ | ARG_STR;
        arg.invlet = 'p';
        arg.str = answer;
        return dowrite(pen, &arg);
    }

    static obj *carried(int otyp)
    {
        for (obj *o = invent; o; o = o->nobj)
            if (o->otyp == otyp)
                return o;
        return nullptr;
    }

    // Goes through oc_descr_idx, which says which appearance the type currently has, and not
    // through the type number itself.
    static const char *label_of(int otyp)
    {
        return obj_descr[size_t(objects[otyp].oc_descr_idx)].oc_descr;
    }

    static int32_t illiterate_breaks() { return u.uconduct[conduct_illiterate]; }

    obj *pen = nullptr;
};

TEST_F(marker_writing, KnownScrollIsWrittenWhateverTheSpellingOfItsName)
{
    // A known type skips the knowledge test, so luck has no part in the result.
    objects[SCR_ENCHANT_ARMOR].oc_name_known = 1;
    for (const char *answer : {"scroll of enchant armour", "Enchant  Armor", "of enchant armor"}) {
        SCOPED_TRACE(answer);
        obj *paper = blank();
        pen->spe = 60;
        EXPECT_EQ(write(answer), 1);
        EXPECT_FALSE(in_pack(paper));
        obj *made = carried(SCR_ENCHANT_ARMOR);
        ASSERT_NE(made, nullptr);
        // The cost is drawn from b to 2b - 1 for a base of 8.
        EXPECT_GE(pen->spe, 60 - 15);
        EXPECT_LE(pen->spe, 60 - 8);
        // Removed so that the next spelling cannot pass by finding the scroll made by the last
        // one.
        useup(made);
    }
    EXPECT_GT(illiterate_breaks(), 0);
}

TEST_F(marker_writing, SpellbookOfKnownTypeCostsFivePerSpellLevel)
{
    objects[SPE_HEALING].oc_name_known = 1;
    const int level = objects[SPE_HEALING].oc_oc2;
    ASSERT_GT(level, 0);
    EXPECT_EQ(ink_cost(SPE_HEALING), 5 * level);
    obj *book = blank(SPE_BLANK_PAPER);
    EXPECT_EQ(write("healing"), 1);
    EXPECT_FALSE(in_pack(book));
    ASSERT_NE(carried(SPE_HEALING), nullptr);
    EXPECT_TRUE(said(std::string("The spellbook warps strangely, then turns ") +
                     label_of(SPE_HEALING) + "."));
    EXPECT_LE(pen->spe, 60 - 5 * level);
    // The cost runs from 5 to 10 per level, short of the upper end. At level 1 that is 5 to 9 ink,
    // leaving 51 to 55.
    EXPECT_GT(pen->spe, 60 - 10 * level);
}

TEST_F(marker_writing, BlessingsOfMarkerAndPaperAddUp)
{
    struct blessing_case {
        int pen_bcs, paper_bcs;
        bool blessed, cursed;
    };
    // The two values are added and the sign of the sum decides: 1 and 0 give blessed, 1 and -1
    // cancel out, 0 and -1 give cursed.
    constexpr blessing_case cases[] = {
        {1, 0, true, false}, {1, -1, false, false}, {0, -1, false, true}, {0, 0, false, false}};
    objects[SCR_LIGHT].oc_name_known = 1;
    for (const blessing_case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.pen_bcs << " " << c.paper_bcs);
        pen->blessed = c.pen_bcs > 0;
        pen->cursed = c.pen_bcs < 0;
        pen->spe = 60;
        blank(SCR_BLANK_PAPER, c.paper_bcs);
        ASSERT_EQ(write("light"), 1);
        obj *made = carried(SCR_LIGHT);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(bool(made->blessed), c.blessed);
        EXPECT_EQ(bool(made->cursed), c.cursed);
        useup(made);
    }
}

TEST_F(marker_writing, UnknownScrollFailsForAnUnluckyHeroAndSpendsTheInk)
{
    // Luck this bad makes the knowledge test fail for a type she has not learned.
    u.uluck = -13;
    obj *paper = blank();
    EXPECT_EQ(write("teleportation"), 1);
    EXPECT_TRUE(said("You don't know how to write that!"));
    EXPECT_TRUE(said("You write \"Ingrid was here!\" and the scroll disappears."));
    EXPECT_FALSE(in_pack(paper));
    EXPECT_EQ(carried(SCR_TELEPORTATION), nullptr);
    // Nothing is made, yet at least 10 ink is gone.
    EXPECT_LE(pen->spe, 60 - 10);

    client.forget_calls();
    blank();
    // Naming the scroll by its label leads to a different failure message from naming its type.
    // The marker is not refilled, so this attempt runs on what the first one left.
    EXPECT_EQ(write(label_of(SCR_FIRE)), 1);
    EXPECT_TRUE(said("You fail to write that!"));
    EXPECT_TRUE(said_starting("You write \""));
    EXPECT_EQ(carried(SCR_FIRE), nullptr);
}

TEST_F(marker_writing, UnknownSpellbookFailsButTheBlankBookStays)
{
    u.uluck = -13;
    obj *book = blank(SPE_BLANK_PAPER);
    EXPECT_EQ(write("spellbook of sleep"), 1);
    EXPECT_TRUE(said("You don't know how to write that!"));
    EXPECT_TRUE(said("You write in your best handwriting:  \"My Diary\", but it quickly fades."));
    // A failed scroll is used up, but a failed spellbook remains in the pack; only the ink is
    // lost.
    EXPECT_TRUE(in_pack(book));
    EXPECT_LT(pen->spe, 60);
}

TEST_F(marker_writing, DryMarkerLeavesMarkerAndPaperAlone)
{
    objects[SCR_GENOCIDE].oc_name_known = 1;
    objects[SCR_WISHING].oc_name_known = 1;
    struct dry_case {
        const char *answer;
        int ink;
    };
    // Wishing is refused even with 100 ink. Consecration is not marked as known here, and an empty
    // marker still reports dryness, not lack of knowledge.
    constexpr dry_case cases[] = {{"genocide", 14}, {"wishing", 100}, {"consecration", 0}};
    for (const dry_case &c : cases) {
        SCOPED_TRACE(c.answer);
        client.forget_calls();
        const int32_t breaks = illiterate_breaks();
        obj *paper = blank();
        pen->spe = schar(c.ink);
        EXPECT_EQ(write(c.answer), 1);
        EXPECT_TRUE(said("Your marker is too dry to write that!"));
        EXPECT_EQ(pen->spe, c.ink);
        EXPECT_TRUE(in_pack(paper));
        // The attempt counts against the conduct although nothing was written, so the counter is
        // compared with its value before the call.
        EXPECT_GT(illiterate_breaks(), breaks);
        useup(paper);
    }
}

TEST_F(marker_writing, MarkerHoldingExactlyTheBaseCostEndsEmpty)
{
    objects[SCR_IDENTIFY].oc_name_known = 1;
    // The cost is random, from 7 to 13 for a base of 7, so several attempts give both endings a
    // chance. A cost of 7 writes the scroll; anything higher dries the marker out. The ink ends at
    // 0 and the paper is gone in both cases.
    for (int attempt = 0; attempt < 6; attempt++) {
        SCOPED_TRACE(attempt);
        client.forget_calls();
        obj *paper = blank();
        pen->spe = 7;
        EXPECT_EQ(write("identify"), 1);
        EXPECT_FALSE(said("Your marker is too dry to write that!"));
        EXPECT_EQ(pen->spe, 0);
        EXPECT_FALSE(in_pack(paper));
        const bool wrote = carried(SCR_IDENTIFY) != nullptr;
        // Exactly one of the two must hold: a scroll was made, or the marker dried out.
        EXPECT_NE(wrote, said("Your marker dries out!"));
        if (obj *made = carried(SCR_IDENTIFY))
            useup(made);
    }
}

TEST_F(marker_writing, RefusalsSpendNoInk)
{
    struct refusal_case {
        int paper;
        const char *answer;
        const char *said;
        // Set only for a refusal that speaks twice; when it is null, the check below passes
        // without looking for a message.
        const char *said_first = nullptr;
    };
    // Not constexpr, because the fireball row looks up its label at run time.
    const refusal_case cases[] = {
        {SCR_BLANK_PAPER, "blank paper", "It's obscene!", "You can't write that!"},
        {SPE_BLANK_PAPER, "Book of the Dead", "No mere dungeon adventurer could write that."},
        {SPE_BLANK_PAPER, label_of(SPE_FIREBALL),
         "Unfortunately you don't have enough information to go on."},
        {SCR_BLANK_PAPER, "pancake", "There is no such scroll!"},
        {SCR_LIGHT, "light", "That scroll is not blank!"},
    };
    for (const refusal_case &c : cases) {
        SCOPED_TRACE(c.answer);
        client.forget_calls();
        obj *paper = blank(c.paper);
        EXPECT_EQ(write(c.answer), 1);
        EXPECT_TRUE(said(c.said));
        EXPECT_TRUE(!c.said_first || said(c.said_first));
        EXPECT_EQ(pen->spe, 60);
        EXPECT_TRUE(in_pack(paper));
        // Unlike a dry marker, these refusals leave the conduct untouched. They still return 1, so
        // the turn is spent.
        EXPECT_EQ(illiterate_breaks(), 0);
        useup(paper);
    }
}

TEST_F(marker_writing, EscapeAtThePromptTakesATurnAndHandlessFormsCannotWrite)
{
    obj *paper = blank();
    // ARG_STR is left out of the argument below, so the type is asked for, and this queued escape
    // is the reply. It costs the turn but neither ink nor paper.
    client.line("\033");
    zd_cmd_arg arg{};
    arg.argtype = ARG_OBJ;
    arg.invlet = 'p';
    EXPECT_EQ(dowrite(pen, &arg), 1);
    EXPECT_TRUE(in_pack(paper));
    EXPECT_EQ(pen->spe, 60);

    youmonst.data = &mons[PM_LICHEN];
    ASSERT_TRUE(youmonst.data->mflags1 & FlNoHands);
    // Having no hands is refused with 0, so no turn passes.
    EXPECT_EQ(write("light"), 0);
    EXPECT_TRUE(said("You need hands to be able to write!"));
}

TEST_F(marker_writing, EveryNamedScrollButWishingAndBlankPaperHasAnInkCost)
{
    for (int otyp = SCR_ENCHANT_ARMOR; otyp <= SCR_BLANK_PAPER; otyp++) {
        SCOPED_TRACE(otyp);
        // Entries in this range without a name are skipped, as they stand for no scroll that could
        // be asked for.
        if (!obj_descr[size_t(objects[otyp].oc_name_idx)].oc_name)
            continue;
        const bool writable = otyp != SCR_WISHING && otyp != SCR_BLANK_PAPER;
        // Comparing the two truth values tests both directions: a writable scroll must have a
        // cost, and the two exceptions must have none.
        EXPECT_EQ(ink_cost(otyp) > 0, writable);
    }
}

}  // namespace
