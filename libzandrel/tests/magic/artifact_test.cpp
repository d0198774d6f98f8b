// The artifact table and the game's artifact state: the table's rules, fitting it to the
// hero, random artifacts and gifts, the name rules, the discoveries list, prices and the save
// record with its damage checks.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "artifact_fixture.h"
#include "ascii.h"
#include "memfile.h"
#include "menulist.h"
#include "readobjnam.h"
#include "save.h"
#include "shk.h"

namespace {

using ::testing::ElementsAre;

// Checks the fixed artifact table row by row, then plays short games against the live table and
// artifact state. The first tests read const_artilist, while the fixture tests read artilist,
// which become_aligned fits to the hero. Existence marks and the discovery list are shared state:
// making an artifact marks its row, and freeing the object does not clear the mark, so counts
// build up within a test. saved_record and restore_record pass that state through a memfile, which
// lets tests compare or damage single bytes. folded_name supplies the lower-case, article-free key
// for the uniqueness check.
std::string folded_name(const char *name)
{
    std::string s;
    for (const char *p = name; *p; p++)
        s += char(ascii_tolower(uint8_t(*p)));
    // Searching back from position 0 can match only at the very start, so an inner "the " is kept.
    // "the orb of fate" becomes "orb of fate", while a bare "the" lacks the space and stays whole.
    return s.rfind("the ", 0) == 0 ? s.substr(4) : s;
}

TEST(ArtifactTable, EveryRowIsAWellFormedArtifact)
{
    std::set<std::string> names;
    // Rows count from 1 through num_artifacts because row 0 is empty, which lets an oartifact of 0
    // mean an ordinary object.
    for (int m = 1; m <= num_artifacts; m++) {
        const artifact &a = const_artilist[m];
        SCOPED_TRACE(a.name);
        EXPECT_GT(a.otyp, 0);
        EXPECT_LT(a.otyp, num_object_types);
        // insert reports false when the folded name is already present, so two names that differ
        // only in case or a leading article count as a clash.
        EXPECT_TRUE(names.insert(folded_name(a.name)).second) << "two artifacts share a name";
        EXPECT_TRUE(a.alignment == A_NONE || (a.alignment >= -1 && a.alignment <= 1));
        EXPECT_TRUE(a.role == NON_PM || (a.role >= PM_ARCHEOLOGIST && a.role <= PM_WIZARD));
        // An invoked property is either one of these three or lies in the range from TAMING to
        // REMOVE_CURSES; zero means the row has none.
        const bool toggled = a.inv_prop == INVIS || a.inv_prop == LEVITATION ||
                             a.inv_prop == CONFLICT;
        EXPECT_TRUE(!a.inv_prop || toggled || (a.inv_prop >= TAMING && a.inv_prop <= REMOVE_CURSES));
        EXPECT_GT(a.cost, 0);
        // a damage bonus needs its target
        EXPECT_EQ(bool(a.spfx & SPFX_DBONUS & ~SPFX_DALIGN), a.mtype != 0);
    }
    // An empty row stands at each end, so artifact_rows is at least two more than num_artifacts
    // and must not be used as the count of artifacts.
    for (int empty : {0, artifact_rows - 1}) {
        EXPECT_EQ(const_artilist[empty].otyp, 0);
        EXPECT_STREQ(const_artilist[empty].name, "");
    }
}

TEST(ArtifactTable, EveryRoleQuestArtifactNamesAnArtifactOfThatRole)
{
    for (int r = 0; r < num_roles; r++) {
        SCOPED_TRACE(roles[r].name.m);
        const int q = roles[r].questarti;
        // These two checks are assertions because q indexes the table next; a bad value has to end
        // the test before that read.
        ASSERT_GE(q, 1);
        ASSERT_LE(q, num_artifacts);
        EXPECT_EQ(const_artilist[q].role, roles[r].malenum);
        EXPECT_TRUE(const_artilist[q].spfx & SPFX_NOGEN);
    }
}

class ArtifactState : public artifact_fixture {};

TEST_F(ArtifactState, TheTableFollowsTheHerosRoleAndAlignment)
{
    become_aligned("Valkyrie", A_LAWFUL);
    EXPECT_EQ(artilist[row_named("Mjollnir")].alignment, A_LAWFUL);
    EXPECT_EQ(artilist[row_named("The Orb of Fate")].alignment, A_LAWFUL);
    EXPECT_EQ(artilist[row_named("Cleaver")].alignment, A_NEUTRAL);  // not the hero's role
    // Excalibur's row names no role for a Valkyrie but names the Knight for a Knight below, so a
    // later call to become_aligned must not simply keep the earlier fit.
    EXPECT_EQ(artilist[ART_EXCALIBUR].role, NON_PM);

    become_aligned("Knight", A_LAWFUL);
    EXPECT_EQ(artilist[ART_EXCALIBUR].role, PM_KNIGHT);

    become_aligned("Barbarian", A_CHAOTIC);
    EXPECT_EQ(artilist[row_named("Cleaver")].alignment, A_CHAOTIC);
    EXPECT_EQ(artilist[row_named("The Heart of Ahriman")].alignment, A_CHAOTIC);
}

TEST_F(ArtifactState, RandomGiftsKeepToTheHerosAlignmentUntilItsRowsRunOut)
{
    become_aligned("Priest", A_LAWFUL);
    std::set<int> lawful_given;
    // Four is the number of lawful rows open to this hero. A table change that adds or removes one
    // shifts both the loop and the counts below.
    for (int i = 0; i < 4; i++) {
        obj *gift = mk_artifact(level, nullptr, A_LAWFUL, rng_main);
        ASSERT_NE(gift, nullptr);
        EXPECT_EQ(artifact_alignment(gift), A_LAWFUL) << artiname(gift->oartifact);
        lawful_given.insert(gift->oartifact);
        // Only the object goes; its row stays marked as existing, so the next draw cannot give the
        // same artifact again.
        obfree(gift, nullptr);
    }
    EXPECT_EQ(lawful_given.size(), 4u);  // each exists once
    EXPECT_EQ(nartifact_exist(), 4);
    // With every lawful row used, unaligned ones are given.
    obj *gift = mk_artifact(level, nullptr, A_LAWFUL, rng_main);
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(artifact_alignment(gift), A_NONE);
    obfree(gift, nullptr);
}

TEST_F(ArtifactState, AHeroWithGiftsMayGetUnalignedArtifactsAtOnce)
{
    become_aligned("Priest", A_LAWFUL);
    // One earlier gift lets unaligned rows into the draw from the start, whereas a hero without
    // gifts gets them after the lawful rows run out.
    u.ugifts = 1;
    std::set<int> alignments;
    // Eight draws use up the four lawful and the four unaligned rows, so both alignments must turn
    // up in whatever order the generator picks, and a ninth call has nothing to give.
    for (int i = 0; i < 8; i++) {
        obj *gift = mk_artifact(level, nullptr, A_LAWFUL, rng_main);
        ASSERT_NE(gift, nullptr);
        alignments.insert(artifact_alignment(gift));
        obfree(gift, nullptr);
    }
    EXPECT_EQ(alignments, (std::set<int>{A_NONE, A_LAWFUL}));
    EXPECT_EQ(mk_artifact(level, nullptr, A_LAWFUL, rng_main), nullptr);  // none is left
}

TEST_F(ArtifactState, AnObjectBecomesAnArtifactOfItsOwnTypeUntilNoneIsLeft)
{
    std::set<std::string> made;
    int ordinary = 0;
    for (int i = 0; i < 7; i++) {
        // When an object is passed in, the call hands one back even if no artifact is left for its
        // type, so the result is used without a null check.
        obj *sword = mk_artifact(level, save_roundtrip::new_object(LONG_SWORD), A_NONE, rng_main);
        EXPECT_EQ(sword->otyp, LONG_SWORD);
        if (sword->oartifact)
            made.insert(artiname(sword->oartifact));
        else
            ordinary++;
        obfree(sword, nullptr);
    }
    // Excalibur is never made at random; the others once each.
    EXPECT_EQ(made, (std::set<std::string>{"Frost Brand", "Fire Brand", "Demonbane", "Giantslayer",
                                           "Vorpal Blade"}));
    // Five names fit a long sword here, so 7 - 5 = 2 swords stay ordinary.
    EXPECT_EQ(ordinary, 2);
}

TEST_F(ArtifactState, NamesAreFoundInAnyCaseWithOrWithoutThe)
{
    struct name_case {
        const char *asked;
        const char *found;  // null: no artifact
        int otyp;
    };
    // The article may be missing from the request or from the table: "orb of detection" finds a
    // name that has it, and "the Excalibur" finds one that lacks it. One extra letter is enough to
    // miss.
    const name_case cases[] = {
        {"excalibur", "Excalibur", LONG_SWORD},
        {"THE ORB OF FATE", "The Orb of Fate", CRYSTAL_BALL},
        {"orb of detection", "The Orb of Detection", CRYSTAL_BALL},
        {"the Excalibur", "Excalibur", LONG_SWORD},
        {"Excaliburr", nullptr, 0},
        {"the", nullptr, 0},
        {"", nullptr, 0},
    };
    for (const name_case &c : cases) {
        SCOPED_TRACE(c.asked);
        int16_t otyp = 0;
        const char *found = artifact_name(c.asked, &otyp);
        if (!c.found) {
            EXPECT_EQ(found, nullptr);
            continue;
        }
        ASSERT_NE(found, nullptr);
        // The returned text must be the table's own spelling, not the one asked for.
        EXPECT_STREQ(found, c.found);
        EXPECT_EQ(otyp, c.otyp);
    }
}

TEST_F(ArtifactState, OnlyUnrestrictedArtifactsMayBeNamedIntoBeing)
{
    struct naming_case {
        int otyp;
        int32_t quan;
        const char *name;
        bool refused;
    };
    // A refusal needs the artifact's own type and exact name. A single elven broadsword may become
    // Orcrist but a stack of two may not, and a long sword called Orcrist merely bears the name.
    const naming_case cases[] = {
        {ELVEN_BROADSWORD, 1, "Orcrist", false},
        {ELVEN_BROADSWORD, 2, "Orcrist", true},
        {LONG_SWORD, 1, "Excalibur", true},
        {LONG_SWORD, 1, "Vorpal Blade", true},
        {LONG_SWORD, 1, "Orcrist", false},  // not that artifact's type
        {CRYSTAL_BALL, 1, "the Orb of Fate", true},
        {LONG_SWORD, 1, "excalibur", false},  // names must match exactly
        {LONG_SWORD, 1, "", false},
    };
    for (const naming_case &c : cases) {
        SCOPED_TRACE(c.name);
        obj *o = save_roundtrip::new_object(c.otyp, c.quan);
        EXPECT_EQ(restrict_name(o, c.name), c.refused);
        obfree(o, nullptr);
    }
}

TEST_F(ArtifactState, MarkingAnArtifactMakesTheObjectItAndCountsIt)
{
    obj *sword = save_roundtrip::new_object(LONG_SWORD);
    // A nonzero age makes the reset to 0 visible.
    sword->age = 77;
    mark_artifact_extant(sword, "Fire Brand", true);
    // oartifact holds the table row, so a row inserted ahead of Fire Brand would change this
    // number.
    EXPECT_EQ(sword->oartifact, 11);
    EXPECT_EQ(sword->age, 0);
    EXPECT_TRUE(exist_artifact(LONG_SWORD, "Fire Brand"));
    EXPECT_FALSE(exist_artifact(LONG_SWORD, "fire brand"));
    EXPECT_FALSE(exist_artifact(KATANA, "Fire Brand"));
    EXPECT_EQ(nartifact_exist(), 1);

    mark_artifact_extant(sword, "Orcrist", true);  // not a long sword's artifact: no change
    EXPECT_EQ(sword->oartifact, 11);
    // Passing false undoes the mark: the sword is ordinary again and the count drops from 1 to 0.
    mark_artifact_extant(sword, "Fire Brand", false);
    EXPECT_EQ(sword->oartifact, 0);
    EXPECT_EQ(nartifact_exist(), 0);
    obfree(sword, nullptr);
}

TEST_F(ArtifactState, AWishedForArtifactExistsOnce)
{
    obj nothing{};
    obj *first = readobjnam("Excalibur", &nothing, true, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->oartifact, ART_EXCALIBUR);  // nothing exists yet: the wish always succeeds
    EXPECT_EQ(nartifact_exist(), 1);
    obj *second = readobjnam("Excalibur", &nothing, true, 1);
    ASSERT_NE(second, nullptr);
    // The second wish may yield an ordinary object or zeroobj. The latter is a global, so it must
    // not reach obfree.
    if (second != &zeroobj) {
        EXPECT_EQ(second->oartifact, 0);
        obfree(second, nullptr);
    }
    EXPECT_EQ(nartifact_exist(), 1);
    obfree(first, nullptr);
}

TEST_F(ArtifactState, DiscoveriesAreListedOnceInOrder)
{
    EXPECT_TRUE(undiscovered_artifact(ART_MAGICBANE));
    discover_artifact(ART_MAGICBANE);
    discover_artifact(ART_EXCALIBUR);
    // The repeat must neither add a line nor move Magicbane behind Excalibur.
    discover_artifact(ART_MAGICBANE);
    EXPECT_FALSE(undiscovered_artifact(ART_MAGICBANE));
    EXPECT_TRUE(undiscovered_artifact(ART_VORPAL_BLADE));

    zd_menulist menu;
    init_menulist(&menu);
    // The count covers the heading as well as the two artifacts.
    EXPECT_EQ(disp_artifact_discoveries(&menu), 3);
    std::vector<std::string> lines;
    for (int i = 0; i < menu.icount; i++)
        lines.push_back(menu.items[i].caption);
    EXPECT_THAT(lines, ElementsAre("Artifacts", "  Magicbane [neutral athame]",
                                   "  Excalibur [lawful long sword]"));
    EXPECT_EQ(menu.items[0].role, MI_HEADING);
    dealloc_menulist(&menu);
}

TEST_F(ArtifactState, AFullDiscoveryListRefusesMoreWithAnInternalError)
{
    for (int m = 1; m <= num_artifacts; m++)
        discover_artifact(m);
    EXPECT_FALSE(undiscovered_artifact(num_artifacts));
    discover_artifact(ART_EXCALIBUR);  // already known: quietly nothing
    // The list is full by now, but a known artifact needs no new entry, so nothing is logged.
    EXPECT_EQ(trouble_log().find("couldn't discover"), std::string::npos);
    zd_menulist menu;
    init_menulist(&menu);
    EXPECT_EQ(disp_artifact_discoveries(&menu), num_artifacts + 1);
    dealloc_menulist(&menu);
}

TEST_F(ArtifactState, PricesComeFromTheTableOrTheBaseType)
{
    obj *plain = save_roundtrip::new_object(LONG_SWORD);
    obj *brand = make_artifact(row_named("Fire Brand"));
    EXPECT_EQ(arti_cost(plain), objects[LONG_SWORD].oc_cost);
    EXPECT_EQ(arti_cost(brand), 3000);
    obfree(plain, nullptr);
    obfree(brand, nullptr);
}

// ---- The save record

std::vector<uint8_t> saved_record()
{
    memfile mf;
    mnew(&mf, nullptr);
    save_artifacts(&mf);
    // mf.pos is the number of bytes written, so just the used part of the buffer is copied, and
    // this has to happen before mfree.
    std::vector<uint8_t> bytes(mf.buf.get(), mf.buf.get() + mf.pos);
    mfree(&mf);
    return bytes;
}

void restore_record(const std::vector<uint8_t> &bytes)
{
    memfile mf;
    mnew(&mf, nullptr);
    mwrite(&mf, bytes.data(), bytes.size());
    // Writing leaves the position after the last byte; without the rewind the restore would not
    // start at the record's beginning.
    mf.pos = 0;
    restore_artifacts(&mf);
    mfree(&mf);
}

TEST_F(ArtifactState, TheRecordSurvivesARoundTrip)
{
    obj *a = make_artifact(ART_MAGICBANE);
    obj *b = make_artifact(row_named("The Orb of Fate"));
    discover_artifact(ART_MAGICBANE);
    const std::vector<uint8_t> first = saved_record();
    // The record holds one existence byte for each table row, including the empty ones, followed
    // by one discovery byte for each artifact.
    ASSERT_EQ(first.size(), size_t(artifact_rows + num_artifacts));
    // Clearing the state first shows that what is found afterwards came from the bytes.
    init_artifacts();
    EXPECT_EQ(nartifact_exist(), 0);
    restore_record(first);
    EXPECT_EQ(nartifact_exist(), 2);
    EXPECT_FALSE(undiscovered_artifact(ART_MAGICBANE));
    EXPECT_EQ(saved_record(), first);
    obfree(a, nullptr);
    obfree(b, nullptr);
}

TEST_F(ArtifactState, ExistenceFlagsAreReadAsYesOrNo)
{
    std::vector<uint8_t> bytes(artifact_rows + num_artifacts, 0);
    // Any nonzero byte counts as yes and is written back as 1, so 0x7f goes in and 1 comes out.
    bytes[ART_EXCALIBUR] = 0x7f;
    restore_record(bytes);
    bytes[ART_EXCALIBUR] = 1;
    EXPECT_EQ(saved_record(), bytes);
}

TEST_F(ArtifactState, ADamagedDiscoveryListEndsTheRestore)
{
    struct damage_case {
        const char *what;
        std::vector<uint8_t> disco;
    };
    const damage_case cases[] = {
        {"past the table", {34}},
        {"far past the table", {0xff}},
        {"a repeat", {8, 1, 8}},
        {"an entry after the end", {8, 0, 1}},
    };
    for (const damage_case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bytes(artifact_rows + num_artifacts, 0);
        // The list begins right after the existence bytes. The slots left over stay 0, the end
        // marker, so in {8, 1, 8} the repeat is the sole damage.
        std::copy(c.disco.begin(), c.disco.end(), bytes.begin() + artifact_rows);
        EXPECT_TRUE(panics([&] { restore_record(bytes); }));
        EXPECT_NE(trouble_log().find("artifact discovery"), std::string::npos);
        // Each case ends in a panic, so the game is started again before the next record is tried.
        restart_game();
    }
    // A list of every artifact has no end marker and is sound.
    std::vector<uint8_t> full(artifact_rows + num_artifacts, 0);
    // The list is filled backwards: the first slot gets num_artifacts and the last gets 1. Each
    // number appears once, and the order need not ascend.
    for (int m = 1; m <= num_artifacts; m++)
        full[size_t(artifact_rows + m - 1)] = uint8_t(num_artifacts + 1 - m);
    EXPECT_FALSE(panics([&] { restore_record(full); }));
    // Artifact 1 sits in the last slot, so knowing it shows that the list was read to its end.
    EXPECT_FALSE(undiscovered_artifact(1));
}

}  // namespace
