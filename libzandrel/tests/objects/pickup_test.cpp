// Picking up: the autopickup rules, the menu and its counts, the lift checks (burden
// question, partial gold, a full pack), the scroll of scare monster, the category menu and its
// filter of worn objects.

#include <algorithm>
#include <string>
#include <vector>

#include "encumbrance.h"
#include "move.h"
#include "pickup.h"
#include "pickup_fixture.h"
#include "worn.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// Scripts the client's answers, runs a pickup, and then reads where each object ended up, how
// stacks were split and what was said. Answers are queued before the call that uses them. The
// return value of pickup tells that something was taken and not how many, so results are checked
// through where, quan and the pack. Autopickup rules are lent to the game by pointer and have to
// be withdrawn before the fixture goes.
class Pickup : public pickup_fixture {
protected:
    void TearDown() override
    {
        flags.ap_rules = nullptr;  // the rules below belong to the test
        pickup_fixture::TearDown();
    }
    // ap_rules points to set_, which points into the storage of rules_. Both are members so that
    // they outlive this call, and rules_ must not grow afterwards, since a reallocation would
    // leave set_.rules dangling. A second call is fine because it sets the pointers anew.
    void use_rules(std::vector<zd_autopickup_rule> rules)
    {
        rules_ = std::move(rules);
        set_.rules = rules_.data();
        set_.num_rules = int(rules_.size());
        flags.ap_rules = &set_;
    }
    std::vector<zd_autopickup_rule> rules_;
    zd_autopickup_rules set_{};
};

// An empty pattern puts no limit on the name, and the class 'a' none on the class. A pattern
// longer than its field is cut off by snprintf, which still ends it with a null.
zd_autopickup_rule rule(const char *pattern, int oclass, zd_bucstatus buc, autopickup_action a)
{
    zd_autopickup_rule r{};
    std::snprintf(r.pattern, sizeof r.pattern, "%s", pattern);
    r.oclass = oclass;
    r.buc = buc;
    r.action = a;
    return r;
}

TEST_F(Pickup, TheWornFilterTakesChosenClassesInTheFourteenWornSlots)
{
    // These are bare copies of zeroobj in no chain; the filter needs just their class and worn
    // mask.
    obj armour = zeroobj, blindfold = zeroobj, saddle = zeroobj;
    armour.oclass = OCLASS_ARMOR;
    armour.owornmask = uint32_t(slot_bit(os_arm));
    blindfold.oclass = OCLASS_TOOL;
    blindfold.owornmask = uint32_t(slot_bit(os_tool));
    saddle.oclass = OCLASS_TOOL;
    saddle.owornmask = uint32_t(slot_bit(os_saddle));
    // Class 0 empties the set of chosen classes, and other values add to it. The set outlives the
    // call, so it is emptied before the checks and again at the end.
    add_valid_menu_class(0);
    add_valid_menu_class(OCLASS_TOOL);
    EXPECT_TRUE(is_worn_by_type(&blindfold));
    EXPECT_FALSE(is_worn_by_type(&saddle)) << "a saddle is worn by a steed";
    EXPECT_FALSE(is_worn_by_type(&armour)) << "its class is not chosen";
    add_valid_menu_class(OCLASS_ARMOR);
    EXPECT_TRUE(is_worn_by_type(&armour));
    armour.owornmask = 0;
    EXPECT_FALSE(is_worn_by_type(&armour));
    add_valid_menu_class(0);
}

TEST_F(Pickup, AutopickupRulesFirstMatchDecides)
{
    // Order matters: the cursed scroll of light matches both the first rule and the second, and is
    // left because the first one decides.
    use_rules({rule("", 'a', B_CURSED, AP_LEAVE), rule("", '?', B_DONT_CARE, AP_GRAB),
               rule("*runed dagger*", 'a', B_DONT_CARE, AP_GRAB)});
    // The thrown dagger matches no rule and is taken on the strength of this option alone.
    flags.pickup_thrown = true;
    struct autopickup_case {
        int otyp;
        bool bknown, cursed, dropped, thrown;
        bool taken;
    };
    const autopickup_case cases[] = {
        {SCR_LIGHT, true, true, false, false, false},     // the first rule leaves known curses
        {SCR_IDENTIFY, true, false, false, false, true},  // the second grabs scrolls
        {SCR_FIRE, false, true, false, false, true},      // an unknown curse is not "cursed"
        {SCR_EARTH, true, false, true, false, false},     // dropped by the hero: never
        {DAGGER, false, false, false, true, true},        // thrown by the hero
        {ORCISH_DAGGER, false, false, false, false, false},  // no rule matches
        {ELVEN_DAGGER, false, false, false, false, true},    // matched by its description
    };
    std::vector<obj *> objs;
    // The objects share the hero's square, so a single pickup call decides about them together.
    for (const autopickup_case &c : cases) {
        obj *o = on_floor(c.otyp);
        o->bknown = c.bknown;
        o->cursed = c.cursed;
        o->was_dropped = c.dropped;
        o->was_thrown = c.thrown;
        objs.push_back(o);
    }
    // The result is 1 although four objects are taken, so it does not count them.
    EXPECT_EQ(pickup(1, uim_standard), 1);
    for (size_t i = 0; i < std::size(cases); i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(objs[i]->where == OBJ_INVENT, cases[i].taken);
    }
}

TEST_F(Pickup, ArrivingOnASquarePicksUpByTheRules)
{
    use_rules({rule("", '?', B_DONT_CARE, AP_GRAB)});
    flags.interaction_mode = uim_standard;  // the option's default
    obj *scroll = on_floor(SCR_LIGHT);
    obj *rock = on_floor(ROCK);
    // One arrival has to do both jobs: take the scroll by the rules, then describe the rock that
    // stays.
    spoteffects(true);
    EXPECT_EQ(scroll->where, OBJ_INVENT);
    EXPECT_EQ(rock->where, OBJ_FLOOR);
    EXPECT_TRUE(said_starting("You see here ")) << "what is left is described";
}

TEST_F(Pickup, NoAutopickupWhenTheOptionIsOffOrTheMoveSaysNot)
{
    // This rule grabs any class, so only the interaction mode, and then the switched-off option,
    // can keep the scroll on the floor.
    use_rules({rule("", 'a', B_DONT_CARE, AP_GRAB)});
    obj *o = on_floor(SCR_LIGHT);
    EXPECT_EQ(pickup(1, uim_nointeraction), 0);
    flags.pickup = false;
    EXPECT_EQ(pickup(1, uim_standard), 0);
    EXPECT_EQ(o->where, OBJ_FLOOR);
}

TEST_F(Pickup, SingleObjectIsTakenWithoutAMenu)
{
    obj *o = on_floor(DAGGER);
    // A single candidate needs no choice. The 1 means the command took time, and the message opens
    // with the letter the dagger was given.
    EXPECT_EQ(dopickup(nullptr), 1);
    EXPECT_EQ(o->where, OBJ_INVENT);
    EXPECT_TRUE(client.calls_to(slot::display_objects).empty());
    EXPECT_TRUE(said_starting(std::string(1, o->invlet) + " - "));
}

TEST_F(Pickup, NothingHereAndTheMagicChest)
{
    EXPECT_EQ(dopickup(nullptr), 0);
    EXPECT_TRUE(said("There is nothing here to pick up."));
    // The chest is terrain and not an object, so the square still holds nothing to take, but the
    // message differs.
    level->locations[u.ux][u.uy].typ = MAGIC_CHEST;
    EXPECT_EQ(dopickup(nullptr), 0);
    EXPECT_TRUE(said("The magic chest is firmly attached to the floor."));
}

TEST_F(Pickup, MenuCountsBelowOneAreSkippedBeforeSplitting)
{
    obj *arrows = on_floor(ARROW, 10);
    obj *darts = on_floor(DART, 5);
    // Sorted by name: the arrows are item 1, the darts item 2.
    client.objects({{1, 0}, {2, -7}});
    EXPECT_EQ(pickup(0, uim_standard), 0);
    EXPECT_EQ(arrows->quan, 10);
    EXPECT_EQ(darts->quan, 5);
    EXPECT_EQ(invent, nullptr);

    // Asking for 3 of 10 arrows splits the stack and leaves 7; asking for 99 of 5 darts takes the
    // 5. The pack then holds two stacks.
    client.objects({{1, 3}, {2, 99}});
    EXPECT_EQ(pickup(0, uim_standard), 1);
    EXPECT_EQ(arrows->quan, 7) << "the rest stays on the floor";
    EXPECT_EQ(darts->where, OBJ_INVENT) << "a count above the stack takes all of it";
    ASSERT_NE(invent, nullptr);
    EXPECT_EQ(count_in(invent), 2);
}

TEST_F(Pickup, PickingNOfOneObject)
{
    obj *arrows = on_floor(ARROW, 10);
    on_floor(DART, 2);  // fewer than asked: not offered
    // A negative argument asks for that many of one object. With the two darts ruled out, the
    // arrows are the only candidate, so no menu answer is queued, and 10 less 4 leaves 6.
    EXPECT_EQ(pickup(-4, uim_standard), 1);
    EXPECT_EQ(arrows->quan, 6);
    ASSERT_NE(invent, nullptr);
    EXPECT_EQ(invent->quan, 4);
}

TEST_F(Pickup, BurdenQuestionAndQuitStopTheRest)
{
    carry(ROCK, 'a', 150);  // 1500 of a capacity of 850: stressed
    flags.pickup_burden = 1;
    obj *rocks = on_floor(ROCK, 30);
    obj *dart = on_floor(DART);
    client.yes_no('q');
    // The order of the picks carries the test: the dart must still be waiting when the rocks raise
    // the question, or q would have nothing to stop.
    client.objects({{2, -1}, {1, -1}});  // the rocks (item 2) first, then the dart
    pickup(0, uim_standard);
    auto questions = client.texts_of(slot::yn_function);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_THAT(questions[0], HasSubstr("You have much trouble lifting"));
    EXPECT_THAT(questions[0], HasSubstr("Continue?"));
    EXPECT_EQ(rocks->where, OBJ_FLOOR);
    EXPECT_EQ(dart->where, OBJ_FLOOR) << "q stops the remaining picks";
}

TEST_F(Pickup, GoldIsLiftedInUnitsOfAHundred)
{
    carry(ROCK, 'a', 254);  // 2540: ten short of three times the capacity of 850
    // 254 rocks weigh 2540 and the limit is 2550, so ten units are left. The test stops here if
    // that premise fails.
    ASSERT_EQ(max_capacity(), -10);
    obj *gold = on_floor(GOLD_PIECE, 1000);
    EXPECT_EQ(pickup(0, uim_standard), 1);
    EXPECT_TRUE(said("You can only lift some of the 1000 gold pieces lying here."));
    const int32_t carried = money_cnt(invent);
    ASSERT_GT(carried, 0);
    EXPECT_EQ(gold->quan, 1000 - carried);
    // Gold weighs one unit per hundred, rounded to the nearest: 949 pieces weigh 9 and leave one
    // unit free, while 950 would weigh 10 and use up the last.
    EXPECT_EQ(carried, 949) << "the most whose hundreds still fit";
    EXPECT_LT(max_capacity(), 0);
}

TEST_F(Pickup, FullPackCannotTakeAnotherKind)
{
    // Takes the letters a to z and A to Z, 52 in all, so that no letter is left for the dagger.
    for (char c = 'a'; c <= 'z'; c++) {
        carry(SCR_LIGHT, c)->spe = 1;  // distinct, so nothing merges
        carry(SCR_LIGHT, char(c - 'a' + 'A'))->spe = 2;
    }
    obj *dagger = on_floor(DAGGER);
    pickup(0, uim_standard);
    EXPECT_TRUE(said("Your knapsack cannot accommodate any more items."));
    EXPECT_EQ(dagger->where, OBJ_FLOOR);
}

TEST_F(Pickup, ScareMonsterTurnsToDustTheSecondTime)
{
    obj *scroll = on_floor(SCR_SCARE_MONSTER);
    // The first lift succeeds and sets spe to 1, the mark that makes the next lift destroy the
    // scroll.
    EXPECT_EQ(pickup_object(scroll, 1, false), 1);
    ASSERT_EQ(scroll->where, OBJ_INVENT);
    EXPECT_EQ(scroll->spe, 1);
    // place_object accepts only a free object, so the scroll has to leave the pack first.
    freeinv(scroll);
    place_object(scroll, level, u.ux, u.uy);
    // The result is 1 even though nothing is gained. The checks after it look at the pack and the
    // floor and not at the scroll, which no longer exists.
    EXPECT_EQ(pickup_object(scroll, 1, false), 1);
    EXPECT_TRUE(said("The scroll turns to dust as you pick it up."));
    EXPECT_EQ(invent, nullptr);
    EXPECT_EQ(level->objects[u.ux][u.uy], nullptr);

    obj *blessed = on_floor(SCR_SCARE_MONSTER);
    blessed->blessed = 1;
    // With the mark already set, an unblessed scroll would crumble here.
    blessed->spe = 1;
    EXPECT_EQ(pickup_object(blessed, 1, false), 1);
    EXPECT_EQ(blessed->where, OBJ_INVENT);
    EXPECT_FALSE(blessed->blessed) << "a blessed one only loses its blessing";
}

TEST_F(Pickup, CountAboveTheStackIsRefused)
{
    obj *arrows = on_floor(ARROW, 3);
    // The start value differs from any expected result, so if the call is cut short before it
    // returns, result stays -2 and still passes as not 1.
    int result = -2;
    // An internal error ends the call here as the log recovery would end the turn.
    panics([&] { result = pickup_object(arrows, 5, false); });
    EXPECT_NE(result, 1);
    EXPECT_THAT(trouble_log(), HasSubstr("pickup_object: count 5 > quan 3?"));
}

TEST_F(Pickup, CategoryMenuOffersClassesAndCurseGroups)
{
    obj *a = carry(DAGGER, 'a');
    obj *b = carry(SCR_LIGHT, 'b');
    // The curse groups cover known states only, so both objects need bknown before the groups can
    // be offered.
    a->bknown = b->bknown = 1;
    b->cursed = 1;
    client.menu({'C'});
    std::vector<int> picks;
    EXPECT_EQ(query_category("Drop what type of items?", invent,
                             QC_ALL_TYPES | QC_CURSED | QC_UNCURSED, &picks, PICK_ANY),
              1);
    EXPECT_EQ(picks, std::vector<int>{'C'});
    const callback_record *menu = client.calls_to(slot::display_menu).back();
    EXPECT_THAT(menu->items, Contains("All types"));
    EXPECT_THAT(menu->items, Contains("Items known to be Cursed"));
    EXPECT_THAT(menu->items, Contains("Items known to be Uncursed"));

}

TEST_F(Pickup, CategoryMenuIsSkippedForASingleClass)
{
    carry(DAGGER, 'a')->bknown = 1;
    carry(ELVEN_DAGGER, 'b');
    std::vector<int> picks;
    EXPECT_EQ(query_category("x", invent, QC_ALL_TYPES | QC_CURSED | QC_UNKNOWN_BUC, &picks,
                             PICK_ANY),
              1);
    // Both objects are weapons, so that class is handed back as if it had been picked, with the
    // usual count of 1 and no menu.
    EXPECT_EQ(picks, std::vector<int>{OCLASS_WEAPON});
    EXPECT_TRUE(client.calls_to(slot::display_menu).empty());
}

TEST_F(Pickup, SafeQbufPicksTheLongestThatFits)
{
    // The text must be shorter than the room, which is 69 less the prompt and the number: 69 - 6 -
    // 1 = 62, so 62 letters do not fit and "plan b" is used.
    const std::string long_a(62, 'a');  // room after "Prompt" and 1: 62 characters
    EXPECT_STREQ(safe_qbuf("Prompt", 1, "short", "b", "c"), "short");
    EXPECT_STREQ(safe_qbuf("Prompt", 1, long_a.c_str(), "plan b", "c"), "plan b");
    // The texts are tried in order. The room is 69 - 62 - 2 = 5, and "four" fits with its 4
    // characters.
    EXPECT_STREQ(safe_qbuf(long_a.c_str(), 2, "four", "five5", "last"), "four");  // room 5
    // With the number raised to 3 the room drops to 4, so even the 4 letters of "last" are too
    // many. The trouble is logged and the result is empty.
    panics([&] { EXPECT_STREQ(safe_qbuf(long_a.c_str(), 3, "four", "five5", "last"), ""); });
    EXPECT_THAT(trouble_log(), HasSubstr("safe_qbuf: last_resort too large at 4 characters."));
}

}  // namespace
