// Object names: a table of names as the hero knows them, the article, plural and verb
// helpers, and the dump-mode forms.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "messages.h"
#include "mkobj.h"
#include "objchain.h"
#include "object_fixture.h"
#include "objnam.h"
#include "permonst.h"
#include "prop.h"
#include "role.h"

namespace {

// Compares generated English with expected text, first for the plain string helpers and then for
// names built from real objects. The string tests run without a game and walk tables of input and
// output. The object tests make an object, switch on knowledge bits on the object or its type one
// after another, and read the name again at each stage. Type knowledge sits in the shared objects
// table and the dump switch in turnstate, so a change there affects later names too.
struct word_case {
    const char *in;
    const char *out;
};

TEST(English, PluralsFollowTheDictionaryAndKeepCompoundTails)
{
    // Only the head word changes: what follows "of", "labeled" or "called" is kept, as is the tail
    // of "jack-in-the-box". Leading blanks are dropped, a single letter takes an apostrophe, and
    // words such as "ya" or "pair of boots" stay as they are.
    const word_case cases[] = {
        {"potion of healing", "potions of healing"},
        {"foot", "feet"},
        {"Nazgul", "Nazgul"},
        {"ox", "oxen"},
        {"box", "boxes"},
        {"knife", "knives"},
        {"mouse", "mice"},
        {"fungus", "fungi"},
        {"lotus", "lotuses"},
        {"ya", "ya"},
        {"staff", "staves"},
        {"ruby", "rubies"},
        {"pair of boots", "pair of boots"},
        {"  arrow", "arrows"},
        {"scroll labeled FOO", "scrolls labeled FOO"},
        {"jack-in-the-box", "jacks-in-the-box"},
        {"potion called fizzy", "potions called fizzy"},
        {"X", "X's"},
    };
    for (const word_case &c : cases)
        EXPECT_STREQ(makeplural(c.in), c.out) << c.in;
}

TEST(English, SingularsUndoPluralsButKeepTheWordsThatOnlyLookPlural)
{
    // Some entries must come back unchanged because their singular form would be wrong: "lenses",
    // "iron bars", "speed boots" and the gauntlets. Similar endings also part ways, as "cookies"
    // gives "cookie" but "rubies" gives "ruby".
    const word_case cases[] = {
        {"gauntlets of power", "gauntlets of power"},
        {"potions of healing", "potion of healing"},
        {"Eyes of the Overworld", "Eyes of the Overworld"},
        {"knives", "knife"},
        {"boxes", "box"},
        {"cookies", "cookie"},
        {"rubies", "ruby"},
        {"teeth", "tooth"},
        {"fungi", "fungus"},
        {"vortices", "vortex"},
        {"leaves", "leaf"},
        {"staves", "staff"},
        {"speed boots", "speed boots"},
        {"lenses", "lenses"},
        {"arrows", "arrow"},
        {"iron bars", "iron bars"},
    };
    for (const word_case &c : cases)
        EXPECT_STREQ(makesingular(c.in), c.out) << c.in;
}

TEST(English, ArticlesOfTheSystemsExamples)
{
    // The article follows the sound and not the letter, so "unicorn", "one-eyed" and "eucalyptus"
    // take "a". "ice" takes none, and a text that already begins with "the" is not given a second
    // article.
    const word_case an_cases[] = {
        {"unicorn horn", "a unicorn horn"}, {"apple", "an apple"},
        {"one-eyed cat", "a one-eyed cat"}, {"ice", "ice"},
        {"the Oracle", "the Oracle"},       {"eucalyptus leaf", "a eucalyptus leaf"},
    };
    for (const word_case &c : an_cases)
        EXPECT_STREQ(an(c.in), c.out) << c.in;
    // A capitalised name normally stands alone, as "Excalibur" and "Big Dog" do. Names with "of"
    // in them take the article, and so does the Express Card. A leading "The" is lowered and not
    // doubled.
    const word_case the_cases[] = {
        {"Excalibur", "Excalibur"},
        {"Amulet of Zaduzi", "the Amulet of Zaduzi"},
        {"Platinum Zaduziian Express Card", "the Platinum Zaduziian Express Card"},
        {"arrow", "the arrow"},
        {"The Eyes of the Overworld", "the Eyes of the Overworld"},
        {"Grayswandir named Bob", "Grayswandir named Bob"},
        {"Mitre of Holiness", "the Mitre of Holiness"},
        {"Big Dog", "Big Dog"},
    };
    for (const word_case &c : the_cases)
        EXPECT_STREQ(the(c.in), c.out) << c.in;
    EXPECT_STREQ(The("arrow"), "The arrow");
}

TEST(English, VerbsAgreeWithTheirSubjects)
{
    struct verb_case {
        const char *subj, *verb, *out;
    };
    // A null subject counts as singular, and "are" is the form to pass for the verb "to be".
    // Subjects ending in s are the hard part: "erinys", "glass" and "the invisible manes" take a
    // singular verb, while "the arrows" and "potions of healing" take a plural one.
    const verb_case cases[] = {
        {"the arrows", "hit", "hit"}, {"the arrow", "hit", "hits"},
        {nullptr, "are", "is"},       {"erinys", "are", "is"},
        {nullptr, "fly", "flies"},    {nullptr, "wish", "wishes"},
        {nullptr, "go", "goes"},      {"you", "have", "have"},
        {"a dog", "bark", "barks"},   {"potions of healing", "boil", "boil"},
        {"teeth", "bite", "bite"},    {"glass", "break", "breaks"},
        {nullptr, "play", "plays"},   {"the invisible manes", "are", "is"},
    };
    for (const verb_case &c : cases)
        EXPECT_STREQ(vtense(c.subj, c.verb), c.out)
            << (c.subj ? c.subj : "(none)") << " " << c.verb;
}

// Objects here start with their look seen and little else known, so a test can add one piece of
// knowledge and see which words it brings into the name.
class ObjectNames : public object_fixture {
protected:
    // quan is set directly and the weight is not recalculated, which is enough for names. With
    // dknown set, the description can appear in the name.
    obj *make(int otyp, int32_t quan = 1)
    {
        obj *o = mksobj(level, otyp, false, false, rng_main);
        o->quan = quan;
        o->dknown = 1;
        return o;
    }

    // The description is reached through oc_descr_idx, since a type's look is not tied to its own
    // number. Expected texts are built from this so that they hold whichever look the type has.
    static const char *look(int otyp) { return obj_descr[objects[otyp].oc_descr_idx].oc_descr; }

    // Returns a malloc copy with room for the terminating null. It is stored in oc_uname, which
    // needs memory that outlives the call, and nothing here frees it.
    static char *owned(const char *text)
    {
        char *copy = static_cast<char *>(std::malloc(std::strlen(text) + 1));
        std::strcpy(copy, text);
        return copy;
    }
};

TEST_F(ObjectNames, PotionsReadAsKnownAtEachStage)
{
    obj *potions = make(POT_SPEED, 3);
    // The std::string makes EXPECT_EQ compare the text; two char pointers would be compared by
    // address.
    EXPECT_EQ(std::string(xname(potions)), makeplural(msgcat(look(POT_SPEED), " potion")));
    objects[POT_SPEED].oc_uname = owned("zippy");
    EXPECT_STREQ(xname(potions), "potions called zippy");
    // The real name wins over the hero's own word, even though oc_uname is still set.
    objects[POT_SPEED].oc_name_known = 1;
    EXPECT_STREQ(xname(potions), "potions of speed");
    EXPECT_STREQ(doname(potions), "3 potions of speed");
    potions->quan = 1;
    EXPECT_STREQ(doname(potions), "a potion of speed");
}

TEST_F(ObjectNames, WaterShowsHolinessInsteadOfACurseWord)
{
    obj *water = make(POT_WATER);
    water->bknown = 1;
    bless(water);
    EXPECT_STREQ(xname(water), "clear potion");
    EXPECT_STREQ(doname(water), "a blessed clear potion");
    // Once the type is known, the blessing moves into the name as "holy water" and the word
    // "blessed" disappears. While the type is unknown, the curse word has to carry it.
    objects[POT_WATER].oc_name_known = 1;
    EXPECT_STREQ(xname(water), "potion of holy water");
    EXPECT_STREQ(doname(water), "a potion of holy water");
    // With neither state left the potion is plain water, so the curse word comes back, and the
    // article becomes "an" to suit "uncursed".
    uncurse(water);
    unbless(water);
    EXPECT_STREQ(doname(water), "an uncursed potion of water");
}

TEST_F(ObjectNames, ArticleIsFixedAfterTheCurseWord)
{
    obj *horn = make(UNICORN_HORN);
    horn->bknown = 1;
    horn->known = 0;
    // The article must be chosen after the prefixes are in place: "a unicorn horn" alone, but "an
    // uncursed unicorn horn".
    EXPECT_STREQ(doname(horn), "an uncursed unicorn horn");
    horn->known = 1;
    EXPECT_STREQ(doname(horn), "a +0 unicorn horn") << "a known charged tool implies uncursed";
    flags.show_uncursed = true;
    EXPECT_STREQ(doname(horn), "an uncursed +0 unicorn horn");
}

TEST_F(ObjectNames, WeaponDescriptionsCarryEnchantmentErosionAndSlots)
{
    obj *sword = make(LONG_SWORD);
    sword->known = sword->bknown = 1;
    sword->spe = 2;
    // Erosion of 2 reads as "very rusty". The order of the words is curse state, erosion,
    // enchantment, then the name.
    sword->oeroded = 2;
    curse(sword);
    EXPECT_STREQ(doname(sword), "a cursed very rusty +2 long sword");
    obj *arrows = make(ARROW, 12);
    // On arrows this bit reads as "poisoned". bknown is left alone, so no curse word appears, and
    // the count of 12 stands where the article would.
    arrows->otrapped = 1;
    arrows->known = 1;
    arrows->owornmask = 1 << os_quiver;
    EXPECT_STREQ(doname(arrows), "12 poisoned +0 arrows (in quiver)");
    obj *proof = make(DAGGER);
    // Being proof against erosion shows only together with rknown. known stays off, so no
    // enchantment is printed.
    proof->oerodeproof = proof->rknown = 1;
    EXPECT_STREQ(doname(proof), "a rustproof dagger");
}

TEST_F(ObjectNames, TwoHandedWeaponNamesBothHandsOnlyForSmallForms)
{
    obj *sword = make(TWO_HANDED_SWORD);
    sword->owornmask = 1 << os_wep;
    EXPECT_STREQ(doname(sword), "a two-handed sword (weapon in hands)");
    // The new form is set in three fields that have to agree: the time left, the monster number
    // and the data pointer.
    u.mtimedone = 10;
    u.umonnum = PM_STORM_GIANT;
    youmonst.data = &mons[PM_STORM_GIANT];
    // The singular "hand" depends on a form larger than MzLarge, so the test stops here if the
    // giant's size does not meet that.
    ASSERT_GT(mons[PM_STORM_GIANT].msize, MzLarge);
    EXPECT_STREQ(doname(sword), "a two-handed sword (weapon in hand)");
}

TEST_F(ObjectNames, WandChargesAndDumpBrackets)
{
    obj *wand = make(WAN_DIGGING);
    wand->spe = 5;
    // The charges read as recharged count, then spe: one recharge and five charges give (1:5).
    wand->recharged = 1;
    wand->known = 1;
    objects[WAN_DIGGING].oc_name_known = 1;
    EXPECT_STREQ(doname(wand), "a wand of digging (1:5)");
    // Dump mode adds what the hero has not learned, in square brackets. Type and charges are made
    // unknown again so that both must appear that way, along with the curse state.
    objects[WAN_DIGGING].oc_name_known = 0;
    wand->known = 0;
    turnstate.generating_dump = true;
    std::string dumped = msgprintf("%s wand [of digging]", look(WAN_DIGGING));
    EXPECT_EQ(xname(wand), dumped);
    EXPECT_EQ(std::string(doname(wand)), "a [uncursed] " + dumped + " [1:5]");
    // Switched off again so that names made after this do not carry dump brackets.
    turnstate.generating_dump = false;
}

TEST_F(ObjectNames, CorpsesStatuesAndTinsNameTheirSpecies)
{
    obj *corpses = make(CORPSE, 2);
    corpses->corpsenm = PM_NEWT;
    EXPECT_STREQ(cxname(corpses), "newt corpses");
    EXPECT_STREQ(doname(corpses), "2 newt corpses");
    // The article is added for a single corpse only; two corpses are named without their number.
    EXPECT_STREQ(killer_xname(corpses), "newt corpses");
    corpses->quan = 1;
    EXPECT_STREQ(killer_xname(corpses), "a newt corpse");
    obj *statue = make(STATUE);
    statue->corpsenm = PM_ACID_BLOB;
    EXPECT_STREQ(xname(statue), "statue of an acid blob");
    obj *tin = make(TIN);
    tin->corpsenm = PM_NEWT;
    // The species stays hidden until the tin is known. A newt then gives "newt meat", while lichen
    // is named without "meat".
    EXPECT_STREQ(xname(tin), "tin");
    tin->known = 1;
    EXPECT_STREQ(xname(tin), "tin of newt meat");
    tin->corpsenm = PM_LICHEN;
    EXPECT_STREQ(xname(tin), "tin of lichen");
}

TEST_F(ObjectNames, ScrollsAndRingsByWhatTheHeroSaw)
{
    obj *scroll = make(SCR_IDENTIFY);
    EXPECT_EQ(std::string(xname(scroll)), msgcat("scroll labeled ", look(SCR_IDENTIFY)));
    // Without dknown, and with a blind hero, only the class word is left.
    scroll->dknown = 0;
    u.uintrinsic[BLINDED] = 5;
    EXPECT_STREQ(xname(scroll), "scroll");
    u.uintrinsic[BLINDED] = 0;
    obj *ring = make(RIN_CONFLICT);
    EXPECT_EQ(std::string(distant_name(ring, xname)), msgcat(look(RIN_CONFLICT), " ring"));
    // The hero can see at this point, yet the ring's look must stay out of the name, because a
    // thing seen from afar is not examined.
    ring->dknown = 0;
    EXPECT_STREQ(distant_name(ring, xname), "ring");
    EXPECT_EQ(u.uintrinsic[BLINDED], 0u) << "distant_name puts the hero's sight back";
}

TEST_F(ObjectNames, VerbsAndPossessivesOfObjects)
{
    obj *arrows = make(ARROW, 2);
    // The number is printed for two arrows and left out for one, and the verb follows the
    // quantity: "2 arrows hit", but "arrow hits".
    EXPECT_STREQ(aobjnam(arrows, "hit"), "2 arrows hit");
    arrows->quan = 1;
    EXPECT_STREQ(aobjnam(arrows, "hit"), "arrow hits");
    EXPECT_STREQ(Tobjnam(arrows, "miss"), "The arrow misses");
    EXPECT_STREQ(yname(arrows), "the arrow");
    // singular names one item out of the stack, so five darts give "dart".
    EXPECT_STREQ(singular(make(DART, 5), xname), "dart");
}

TEST_F(ObjectNames, TypeNamesForDiscoveries)
{
    objects[RIN_CONFLICT].oc_name_known = 1;
    // obj_typename adds the look in parentheses after a known name, while simple_typename leaves
    // it out.
    EXPECT_EQ(std::string(obj_typename(RIN_CONFLICT)),
              msgprintf("ring of conflict (%s)", look(RIN_CONFLICT)));
    EXPECT_STREQ(simple_typename(RIN_CONFLICT), "ring of conflict");
    EXPECT_STREQ(obj_typename(ARROW), "arrow");
    // The real amulet is marked in front of its name; the potion has its type in brackets behind
    // the look.
    EXPECT_STREQ(bracketize_of(AMULET_OF_ZADUZI), "[real] Amulet of Zaduzi");
    EXPECT_EQ(std::string(bracketize_of(POT_SPEED)),
              msgprintf("%s potion [of speed]", look(POT_SPEED)));
}

TEST_F(ObjectNames, ExamineTeachesWhatTheHeroCanSee)
{
    obj *ring = make(RIN_CONFLICT);
    ring->dknown = 0;
    u.uintrinsic[BLINDED] = 5;
    examine_object(ring);
    EXPECT_FALSE(ring->dknown) << "a blind hero does not learn a shuffled look";
    u.uintrinsic[BLINDED] = 0;
    examine_object(ring);
    EXPECT_TRUE(ring->dknown);
    // Seeing the ring teaches its look only, so there is still something left to identify.
    EXPECT_TRUE(not_fully_identified(ring));
}

TEST_F(ObjectNames, HelmetsAreHatsUnlessOfMetalAndTheDwarvishHelmIsAHardHat)
{
    const struct {
        int otyp;
        const char *word;
    } cases[] = {
        {HELMET, "helmet"},
        {ORCISH_HELM, "helmet"},
        {DWARVISH_IRON_HELM, "hat"},
        {FEDORA, "hat"},
        {ELVEN_LEATHER_HELM, "hat"},
    };
    // The word and the hardness are checked apart: the word against the table, the hardness
    // against is_metallic for the same object.
    for (const auto &c : cases) {
        obj *helmet = make(c.otyp);
        EXPECT_STREQ(helmet_simple_name(helmet), c.word) << obj_typename(c.otyp);
        EXPECT_EQ(hard_helmet(helmet), is_metallic(helmet));
    }
    // No helmet at all counts as not hard, so null is a valid argument.
    EXPECT_FALSE(hard_helmet(nullptr));
}

} // namespace
