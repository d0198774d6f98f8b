// Constraint suite of the display symbol tables, the unique object names, the class
// lookups and the drawing record handed to front ends.

#include "drawing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// Checks the naming and symbol tables against literal expectations and against each other, then
// checks that the drawing record repeats them faithfully. Names and class lookups come first, then
// the symbol tables, then the record that build_drawing_info assembles from them. One record is
// alive at a time: a new build frees the one before, and free_drawing_info releases the last, so
// each test that builds a record finishes with it before freeing, and text needed for longer is
// copied into strings.
TEST(UniqueObjectNames, FollowTheClassFormatsAndNumberSharedTexts) {
    struct name_case { int otyp; const char *name; };
    // A text shared by several types is made plural and numbered from 0, so the four bag types
    // become "bags 0" to "bags 3". A text that belongs to one type stays plain, as in "ruby
    // potion". The plural falls on the last word before the number, even in "splash of venoms 0".
    constexpr name_case cases[] = {
        {STRANGE_OBJECT, "strange object"}, {ARROW, "arrow"},
        {ELVEN_ARROW, "runed arrow"},       {RIN_ADORNMENT, "wooden ring"},
        {AMULET_OF_ESP, "circular amulet"}, {FAKE_AMULET_OF_ZADUZI, "Amulet of Zaduzis 0"},
        {AMULET_OF_ZADUZI, "Amulet of Zaduzis 1"}, {SACK, "bags 0"},
        {OILSKIN_SACK, "bags 1"},           {BAG_OF_HOLDING, "bags 2"},
        {BAG_OF_TRICKS, "bags 3"},          {ELVEN_BROADSWORD, "runed broadswords 0"},
        {RUNESWORD, "runed broadswords 1"}, {CORNUTHAUM, "conical hats 0"},
        {DUNCE_CAP, "conical hats 1"},      {POT_GAIN_ABILITY, "ruby potion"},
        {SCR_ENCHANT_ARMOR, "ZELGO MER"},   {SPE_DIG, "parchment spellbook"},
        {WAN_SPARE_LAST, "jeweled wand"},   {DILITHIUM_CRYSTAL, "white gems 0"},
        {DIAMOND, "white gems 1"},          {OPAL, "white gems 2"},
        {WORTHLESS_WHITE_GLASS, "white gems 3"}, {SILVER_NUGGET, "shiny gem"},
        {ROCK, "rock gem"},                 {LUCKSTONE, "gray gems 0"},
        {BLINDING_VENOM, "splash of venoms 0"}, {ACID_VENOM, "splash of venoms 1"},
        {VAMPIRE_BLOOD, "splash of blood"}, {BOULDER, "boulder"}};
    for (auto c : cases)
        EXPECT_STREQ(make_object_name(c.otyp), c.name) << "row " << c.otyp;
}

// Numbering starts at 0, so each group of shared names has one name ending in "s 0", and counting
// those counts the groups: "bags 0" adds 1, while "bags 1" to "bags 3" add nothing.
TEST(UniqueObjectNames, AreDistinctShortAndFormTwentyTwoGroups) {
    std::set<std::string> seen;
    int groups = 0;
    for (int otyp = 0; otyp < num_object_types; ++otyp) {
        std::string name = make_object_name(otyp);
        EXPECT_FALSE(name.empty()) << "row " << otyp;
        EXPECT_LE(name.size(), 80u) << "row " << otyp;
        EXPECT_TRUE(seen.insert(name).second) << name;
        // The size check must come first: for a name shorter than three characters, size() - 3
        // would wrap to a huge position and compare would throw std::out_of_range.
        groups += name.size() > 3 && name.compare(name.size() - 3, 3, "s 0") == 0;
    }
    EXPECT_EQ(groups, 22);
    // Compares the two pointers and not the texts: a second call must return the very same stored
    // name.
    EXPECT_EQ(make_object_name(STRANGE_OBJECT), make_object_name(STRANGE_OBJECT));  // kept
    EXPECT_STREQ(make_object_name(-1), "");
    EXPECT_STREQ(make_object_name(num_object_types), "");
}

// OCLASS_COUNT and McCount are the results for a symbol that no class has. The two lookups are
// independent: ']' is found by both, '.' only among object classes, 'x' only among monster classes
// and 'I' by neither.
TEST(ClassSymbols, LookupsFindTheFirstClassWithTheSymbol) {
    struct lookup_case { char ch; int objclass, monclass; };
    constexpr lookup_case cases[] = {
        {']', OCLASS_ILLEGAL, McMimicDef}, {'.', OCLASS_VENOM, McCount},
        {'x', OCLASS_COUNT, McXan},        {'a', OCLASS_COUNT, McAnt},
        {'I', OCLASS_COUNT, McCount},      {'"', OCLASS_AMULET, McCount},
        {'0', OCLASS_BALL, McCount},       {'\'', OCLASS_COUNT, McGolem},
        {'@', OCLASS_COUNT, McHuman},      {'\0', OCLASS_COUNT, McCount}};
    for (auto c : cases) {
        SCOPED_TRACE(int(c.ch));
        EXPECT_EQ(def_char_to_objclass(c.ch), c.objclass);
        EXPECT_EQ(def_char_to_monclass(c.ch), c.monclass);
    }
    EXPECT_STREQ(oclass_names[OCLASS_GEM], "rocks");
    EXPECT_EQ(oclass_names[RANDOM_CLASS], nullptr);
    // This row and the McInvisible row hold 0 as their symbol, yet the '\0' case above expects no
    // class from either lookup, so a 0 in a table must not count as a match.
    EXPECT_EQ(def_oc_syms[RANDOM_CLASS], 0);
    EXPECT_EQ(def_monsyms[McInvisible], 0);
    EXPECT_EQ(monexplain[McInvisible], nullptr);
    EXPECT_STREQ(monexplain[McEel], "sea monster");
}

// Symbol names are how tilesets and front ends find an entry: no table may repeat one.
TEST(SymbolTables, NamesAreUniqueWithinEachTable) {
    // ASSERT_NE returns from the lambda alone, so a null name ends the check of one table and the
    // next tables are still checked. This needs a lambda that returns void.
    auto check = [](const zd_symdef *table, int count) {
        std::set<std::string> names;
        for (int i = 0; i < count; ++i) {
            ASSERT_NE(table[i].symname, nullptr) << i;
            EXPECT_TRUE(names.insert(table[i].symname).second) << table[i].symname;
            // The bit worth 32 may be set on top of a color up to 15: 43 & ~32 is 11 and passes,
            // while 48 & ~32 is 16 and fails.
            EXPECT_TRUE((table[i].color & ~32) < 16) << table[i].symname;
        }
    };
    check(defsyms.data(), num_bg_symbols);
    check(trapsyms.data(), num_trap_symbols);
    check(warnsyms.data(), num_warning_levels);
    check(explsyms.data(), num_explosion_squares);
    check(expltypes.data(), num_explosion_types);
    check(zapsyms.data(), num_zap_directions);
    check(zaptypes.data(), num_zap_types);
    check(effectsyms.data(), num_effect_symbols);
    check(swallowsyms.data(), num_swallow_squares);
}

TEST(SymbolTables, SpotChecksOfFixedEntries) {
    struct sym_case { const zd_symdef *sym; char ch; const char *name; int color; };
    const sym_case cases[] = {
        {&defsyms[S_unexplored], ' ', "unexplored", 7}, {&defsyms[S_vwall], '|', "vwall", 7},
        {&defsyms[S_upsstair], '<', "upsstair", 43},   {&defsyms[S_dnsstair], '>', "dnsstair", 43},
        {&defsyms[S_grave], '|', "grave", 0},          {&defsyms[S_throne], '\\', "throne", 11},
        {&defsyms[S_magic_chest], '(', "magic chest", 13},
        {&defsyms[S_puddle], '}', "shallow water", 6}, {&defsyms[S_hcdbridge], '+', "hcdbridge", 11},
        {&trapsyms[0], '^', "arrow trap", 6},          {&trapsyms[23], '^', "stinking cloud trap", 2},
        {&warnsyms[0], '0', "warn1", 15},              {&warnsyms[5], '5', "warn6", 13},
        {&explsyms[4], ' ', "exp_mid_c", 9},           {&expltypes[6], 0, "frosty", 15},
        {&zapsyms[3], '/', "zap_rd", 12},              {&zaptypes[7], 0, "acid", 11},
        {&effectsyms[8], '#', "gascloud", 10},         {&swallowsyms[4], '|', "swallow_mid_r", 9}};
    for (const sym_case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.sym->ch, c.ch);
        EXPECT_STREQ(c.sym->symname, c.name);
        EXPECT_EQ(c.sym->color, c.color);
    }
    EXPECT_STREQ(defexplain[S_stone], "solid rock");
    EXPECT_STREQ(defexplain[S_room], "the floor of a room");
    EXPECT_STREQ(defexplain[S_hcdbridge], "raised drawbridge");
    EXPECT_STREQ(warnexplain[3], "unknown creature causing you disquiet");
    EXPECT_STREQ(invismonexplain, "invisible monster");
    // Traps all share one symbol, so a trap's explanation must match its symbol name exactly for
    // the two tables to agree row by row.
    for (int i = 0; i < num_trap_symbols; ++i) {
        EXPECT_EQ(trapsyms[i].ch, '^');
        EXPECT_STREQ(trapexplain[i], trapsyms[i].symname);
    }
}

// A copy of a drawing record that outlives the record.
std::vector<std::string> entries_of(const zd_drawing_info &d) {
    std::vector<std::string> out;
    auto add = [&out](const zd_symdef *t, int n) {
        // Makes one string per entry from symbol code, name and color: the arrow trap gives
        // "94arrow trap6", as '^' is 94 in ASCII. Writing the code as a number lets a symbol of 0
        // show up as "0". The names must not be null.
        for (int i = 0; i < n; ++i)
            out.push_back(std::to_string(int(t[i].ch)) + t[i].symname + std::to_string(t[i].color));
    };
    add(d.bgelements, d.num_bgelements);
    add(d.traps, d.num_traps);
    add(d.objects, d.num_objects);
    add(d.invis, 1);
    add(d.monsters, d.num_monsters);
    add(d.warnings, d.num_warnings);
    add(d.explsyms, num_explosion_squares);
    add(d.expltypes, d.num_expltypes);
    add(d.zapsyms, num_zap_directions);
    add(d.zaptypes, d.num_zaptypes);
    add(d.effects, d.num_effects);
    add(d.swallowsyms, num_swallow_squares);
    return out;
}

TEST(DrawingInfo, HoldsEveryTableWithItsCount) {
    const zd_drawing_info *d = build_drawing_info();
    ASSERT_NE(d, nullptr);
    // Compares addresses: the record points at defsyms itself, not at a copy.
    EXPECT_EQ(d->bgelements, defsyms.data());
    EXPECT_EQ(d->num_bgelements, 46);
    EXPECT_EQ(d->num_traps, 24);
    EXPECT_EQ(d->num_objects, 436);
    EXPECT_EQ(d->num_monsters, 413);
    EXPECT_EQ(d->num_warnings, 6);
    EXPECT_EQ(d->num_expltypes, 7);
    EXPECT_EQ(d->num_zaptypes, 8);
    EXPECT_EQ(d->num_effects, 9);
    EXPECT_EQ(d->bg_feature_offset, 22);
    EXPECT_EQ(d->effects[8].ch, '#');
    EXPECT_EQ(d->objects[0].ch, ']');
    EXPECT_STREQ(d->objects[0].symname, "strange object");
    EXPECT_EQ(d->objects[0].color, const_objects[0].oc_color);
    EXPECT_EQ(d->objects[POT_WATER].ch, '!');
    EXPECT_EQ(d->objects[POT_WATER].color, const_objects[POT_WATER].oc_color);
    EXPECT_EQ(d->invis->ch, 'I');
    EXPECT_STREQ(d->invis->symname, "invisible monster");
    EXPECT_EQ(d->invis->color, 12);
    // A species takes its symbol from its class, with mlet as the index into def_monsyms, but its
    // color from its own row.
    for (int mnum = 0; mnum < num_species; ++mnum) {
        EXPECT_EQ(d->monsters[mnum].ch, def_monsyms[mons[mnum].mlet]) << mnum;
        EXPECT_EQ(d->monsters[mnum].color, mons[mnum].mcolor) << mnum;
    }
    free_drawing_info();
}

TEST(DrawingInfo, WereCreaturesHumanFormsAreNamedApart) {
    const zd_drawing_info *d = build_drawing_info();
    ASSERT_NE(d, nullptr);
    std::set<std::string> human_forms, names;
    for (int mnum = 0; mnum < num_species; ++mnum) {
        std::string name = d->monsters[mnum].symname;
        EXPECT_TRUE(names.insert(name).second) << name;
        // With position 0, rfind can match only at the start, which makes this a prefix test:
        // "human werewolf" is collected here, while a name that itself starts with "were" goes to
        // the branch below.
        if (name.rfind("human were", 0) == 0) {
            EXPECT_EQ(mons[mnum].mlet, McHuman);
            human_forms.insert(name);
        } else if (name.rfind("were", 0) == 0) {
            EXPECT_NE(mons[mnum].mlet, McHuman) << name;
        }
    }
    EXPECT_EQ(human_forms,
              (std::set<std::string>{"human werejackal", "human wererat", "human werewolf"}));
    free_drawing_info();
}

TEST(DrawingInfo, ARebuildGivesEqualContents) {
    const zd_drawing_info *first = build_drawing_info();
    ASSERT_NE(first, nullptr);
    // The copy must be taken before the second build; after that, first points to a freed record
    // and may not be read.
    std::vector<std::string> before = entries_of(*first);
    const zd_drawing_info *second = build_drawing_info();  // frees the first record
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(entries_of(*second), before);
    free_drawing_info();
    free_drawing_info();  // releasing an empty chain is harmless
}

}  // namespace
