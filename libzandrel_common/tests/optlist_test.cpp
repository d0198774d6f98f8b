/*
 * Converts options between text and value, then checks, copies, clones and frees them through the
 * zdlib calls. The builders below make one zeroed descriptor per option type, and the tests set
 * its value or pass one separately. A failed parse gives a marker, 2 for booleans and -99999 for
 * numbers and choices, which validation then refuses. Copied strings and rule sets belong to the
 * option that stores them, while parsed strings still point into the caller's text.
 */
#include "common_options.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

// Ids 2 and 3 share a name. Value to text gives "full" for 2, but the text "full" comes back as 3,
// so this list does not round trip.
constexpr zd_listitem menustyles[] = {
    {0, "traditional"}, {1, "combination"}, {2, "full"}, {3, "full"}};
constexpr zd_listitem object_classes[] = {{'a', "any"}, {')', "weapons"}};

zd_option_desc bool_option()
{
    zd_option_desc o{};
    o.name = "autopickup";
    o.type = OPTTYPE_BOOL;
    return o;
}

zd_option_desc int_option()
{
    // The braces zero the value too. For the string and rules builders that means a null pointer,
    // which the tests use as the unset state.
    zd_option_desc o{};
    o.name = "msghistory";
    o.type = OPTTYPE_INT;
    // The failure marker -99999 lies below this minimum, so a number that could not be parsed is
    // also out of range.
    o.i = {.max = 10000, .min = -10};
    return o;
}

zd_option_desc enum_option(const zd_listitem *choices = menustyles, int numchoices = 4)
{
    zd_option_desc o{};
    o.name = "menustyle";
    o.type = OPTTYPE_ENUM;
    o.e = {.choices = choices, .numchoices = numchoices};
    return o;
}

zd_option_desc string_option()
{
    zd_option_desc o{};
    o.name = "fruit";
    o.type = OPTTYPE_STRING;
    // Counts characters without the terminator, so "12345" is the longest text that validation
    // takes.
    o.s = {.maxlen = 5};
    return o;
}

zd_option_desc rules_option()
{
    zd_option_desc o{};
    o.name = "autopickup_rules";
    o.type = OPTTYPE_AUTOPICKUP_RULES;
    o.a = {.classes = object_classes, .numclasses = 2};
    return o;
}

struct malloc_deleter {
    void operator()(void *p) const { free(p); }
};
using malloc_text = std::unique_ptr<char, malloc_deleter>;

// Releases a set of two malloc blocks. The rules array has to go first, because its pointer is
// read from the outer struct.
struct rules_deleter {
    void operator()(zd_autopickup_rules *set) const
    {
        if (set)
            free(set->rules);
        free(set);
    }
};
using owned_rules = std::unique_ptr<zd_autopickup_rules, rules_deleter>;

// Frees the library's malloc text once it is copied. A null result becomes "(null)", as a
// std::string cannot be built from null.
std::string to_text(const zd_option_desc &option)
{
    malloc_text text(zdlib_optvalue_to_string(&option));
    return text ? text.get() : "(null)";
}

// For a string option the result points into text itself, so text must outlive the value.
zd_optvalue parse(const zd_option_desc &option, const char *text)
{
    return zdlib_string_to_optvalue(&option, const_cast<char *>(text));
}

// Makes rules "*0*", "*1*" and so on for class 'a', with the other fields zero. Two calls with one
// count give equal sets at different addresses, which the copy test depends on.
owned_rules make_rules(int count)
{
    owned_rules set(static_cast<zd_autopickup_rules *>(malloc(sizeof(zd_autopickup_rules))));
    set->num_rules = count;
    set->rules = static_cast<zd_autopickup_rule *>(
        calloc(static_cast<size_t>(count), sizeof(zd_autopickup_rule)));
    for (int i = 0; i < count; ++i) {
        snprintf(set->rules[i].pattern, sizeof set->rules[i].pattern, "*%d*", i);
        set->rules[i].oclass = 'a';
    }
    return set;
}

} // namespace

TEST(Optlist, TextToScalarValues)
{
    struct scalar_case {
        zd_option_desc option;
        const char *text;
        int value;
    };
    // Booleans match whole words in all upper or all lower case, so "True" is refused. Integers
    // take a leading number, so "12abc" gives 12, while 2147483648 is one past the largest int and
    // gives the marker. Choices match with regard to case.
    const scalar_case cases[] = {
        {bool_option(), "TRUE", 1},
        {bool_option(), "true", 1},
        {bool_option(), "1", 1},
        {bool_option(), "FALSE", 0},
        {bool_option(), "0", 0},
        {bool_option(), "True", 2},
        {bool_option(), "yes", 2},
        {bool_option(), "", 2},
        {int_option(), "42", 42},
        {int_option(), "12abc", 12},
        {int_option(), " -7", -7},
        {int_option(), "+8", 8},
        {int_option(), "abc", -99999},
        {int_option(), "", -99999},
        {int_option(), "-2147483648", INT32_MIN},
        {int_option(), "2147483648", -99999},
        {enum_option(), "combination", 1},
        {enum_option(), "full", 3}, // the last match wins
        {enum_option(), "Full", -99999},
        {enum_option(nullptr, 0), "full", -99999},
    };
    for (const scalar_case &c : cases) {
        SCOPED_TRACE(std::string(c.option.name) + " <- '" + c.text + "'");
        zd_optvalue value = parse(c.option, c.text);
        // Only the member that belongs to the option's type is read.
        int got = c.option.type == OPTTYPE_BOOL  ? value.b
                  : c.option.type == OPTTYPE_INT ? value.i
                                                 : value.e;
        EXPECT_EQ(got, c.value);
    }
}

TEST(Optlist, ValueToText)
{
    zd_option_desc b = bool_option();
    b.value.b = 1;
    EXPECT_EQ(to_text(b), "true");
    b.value.b = 0;
    EXPECT_EQ(to_text(b), "false");

    zd_option_desc i = int_option();
    for (int n : {0, -1000000000, INT32_MIN, INT32_MAX}) {
        i.value.i = n;
        EXPECT_EQ(to_text(i), std::to_string(n)); // ten digits and a sign fit whole
        EXPECT_EQ(parse(i, to_text(i).c_str()).i, n);
    }

    zd_option_desc e = enum_option();
    e.value.e = 2;
    EXPECT_EQ(to_text(e), "full");
    // No choice has the id 9, so a fixed text is returned instead of null.
    e.value.e = 9;
    EXPECT_EQ(to_text(e), "(invalid)");

    zd_option_desc s = string_option();
    // An unset string gives empty text, and empty text parses back to null below, so the unset
    // state survives a round trip.
    EXPECT_EQ(to_text(s), "");
    char apple[] = "apple";
    s.value.s = apple;
    EXPECT_EQ(to_text(s), "apple");
    EXPECT_EQ(parse(s, apple).s, apple); // the text itself, not a copy
    EXPECT_EQ(parse(s, "").s, nullptr);

    zd_option_desc unknown{};
    // A type outside the handled ones gives null text and the number marker.
    unknown.type = static_cast<zd_opttype>(5);
    EXPECT_EQ(zdlib_optvalue_to_string(&unknown), nullptr);
    EXPECT_EQ(parse(unknown, "1").i, -99999);
}

TEST(Optlist, RulesRoundTripThroughText)
{
    zd_option_desc option = rules_option();
    EXPECT_EQ(to_text(option), "");

    owned_rules rules = make_rules(3);
    const std::string longest(39, 'p');
    // Copies 40 bytes, the 39 letters and the terminator. The pattern must come back whole,
    // without losing its last letter.
    strcpy(rules->rules[0].pattern, longest.c_str());
    // The quote, semicolon and comma are delimiters in the text form. Each is written as '?', so
    // the parser still finds three rules, though this pattern does not return as it was.
    strcpy(rules->rules[1].pattern, "a\"b;c,d");
    rules->rules[1].oclass = -3;
    rules->rules[1].buc = B_CURSED;
    rules->rules[1].action = AP_LEAVE;
    option.value.ar = rules.get();
    std::string text = to_text(option);
    // After the pattern come class, curse state and action as numbers: 97 is 'a', and the second
    // rule shows B_CURSED as 3 and AP_LEAVE as 1.
    EXPECT_EQ(text, "(\"" + longest + "\",97,0,0);(\"a?b?c?d\",-3,3,1);(\"*2*\",97,0,0);");

    owned_rules back(zdlib_parse_autopickup_rules(text.c_str()));
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->num_rules, 3);
    EXPECT_EQ(back->rules[0].pattern, longest); // a 39-character pattern keeps its last one
    EXPECT_STREQ(back->rules[1].pattern, "a?b?c?d");
    EXPECT_EQ(back->rules[1].oclass, -3);
    EXPECT_EQ(back->rules[1].buc, B_CURSED);
    EXPECT_EQ(back->rules[1].action, AP_LEAVE);
    EXPECT_STREQ(back->rules[2].pattern, "*2*");
    // The option only borrowed the set, which rules frees at the end of the test.
    option.value.ar = nullptr;
}

TEST(Optlist, RuleTextsThatDoNotFitTheForm)
{
    EXPECT_EQ(zdlib_parse_autopickup_rules(nullptr), nullptr);
    EXPECT_EQ(zdlib_parse_autopickup_rules(""), nullptr);
    EXPECT_EQ(zdlib_parse_autopickup_rules("(\"*\",97,0,0)"), nullptr); // no ';'
    EXPECT_EQ(parse(rules_option(), "").ar, nullptr);

    struct rule_case {
        const char *text;
        const char *pattern;
        int oclass, buc, action;
    };
    // Each ';' makes one rule, whatever stands before it, so even "garbage;" gives a rule with
    // zero fields. Fields are filled from left to right until one does not fit: in the first row
    // the text after the comma is not the closing quote, so class, state and action stay 0
    // although they are written there.
    constexpr rule_case cases[] = {
        {"(\"a,b\",97,1,0);", "a", 0, 0, 0}, // a comma ends the pattern early
        {"(\"*\",97,x,1);", "*", 97, 0, 0},  // fields after a mismatch stay 0
        {"(\"*\",97,9,1);", "*", 97, 0, 0},  // no such curse state
        {"(\"*\",97,2,-1);", "*", 97, 2, 0}, // no such action
        {"garbage;", "", 0, 0, 0},
        {";", "", 0, 0, 0},
        {"(\"*\",99999999999,1,1);", "*", 0, 0, 0}, // beyond the int range
    };
    for (const rule_case &c : cases) {
        SCOPED_TRACE(c.text);
        owned_rules set(zdlib_parse_autopickup_rules(c.text));
        ASSERT_NE(set, nullptr);
        ASSERT_EQ(set->num_rules, 1);
        EXPECT_STREQ(set->rules[0].pattern, c.pattern);
        EXPECT_EQ(set->rules[0].oclass, c.oclass);
        EXPECT_EQ(set->rules[0].buc, c.buc);
        EXPECT_EQ(set->rules[0].action, c.action);
    }
    // Text after the last ';' is not a rule.
    owned_rules two(zdlib_parse_autopickup_rules("(\"a\",1,1,1);(\"b\",2,2,0);(\"c\""));
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->num_rules, 2);
    EXPECT_STREQ(two->rules[1].pattern, "b");
}

TEST(Optlist, ValidationFollowsTypeAndLimits)
{
    zd_optvalue v{};
    zd_option_desc b = bool_option();
    // 2 is the marker of a failed boolean parse and must be refused like -1; a plain test for
    // non-zero would let both pass.
    for (int flag : {0, 1, 2, -1}) {
        v.b = static_cast<zd_bool>(flag);
        EXPECT_EQ(zdlib_option_value_ok(&b, v), flag == 0 || flag == 1) << flag;
    }
    zd_option_desc i = int_option();
    // Both limits belong to the range: -10 and 10000 pass, -11 and 10001 do not.
    for (int n : {-11, -10, 10000, 10001, -99999}) {
        v.i = n;
        EXPECT_EQ(zdlib_option_value_ok(&i, v), n >= -10 && n <= 10000) << n;
    }
    zd_option_desc e = enum_option();
    v.e = 3;
    EXPECT_TRUE(zdlib_option_value_ok(&e, v));
    // The ids run from 0 to 3, so 4 is the first value without a choice.
    v.e = 4;
    EXPECT_FALSE(zdlib_option_value_ok(&e, v));
    zd_option_desc no_choices = enum_option(nullptr, 0);
    v.e = 0;
    EXPECT_FALSE(zdlib_option_value_ok(&no_choices, v));

    zd_option_desc s = string_option();
    char five[] = "12345", six[] = "123456";
    v.s = five;
    EXPECT_TRUE(zdlib_option_value_ok(&s, v));
    v.s = six;
    EXPECT_FALSE(zdlib_option_value_ok(&s, v));
    // A null string is refused here, although copying one into an option is allowed. A null rule
    // set, by contrast, passes validation.
    v.s = nullptr;
    EXPECT_FALSE(zdlib_option_value_ok(&s, v));
}

TEST(Optlist, AtMostAThousandRules)
{
    zd_option_desc option = rules_option();
    zd_optvalue v{};
    EXPECT_TRUE(zdlib_option_value_ok(&option, v)); // no rules
    owned_rules thousand = make_rules(1000);
    v.ar = thousand.get();
    EXPECT_TRUE(zdlib_option_value_ok(&option, v));
    owned_rules too_many = make_rules(1001);
    v.ar = too_many.get();
    EXPECT_FALSE(zdlib_option_value_ok(&option, v));
}

// The copy call returns 1 when the stored value changes and 0 when it was equal already. An equal
// value must leave the stored pointer alone, so that pointers held elsewhere stay good.
TEST(Optlist, CopyingReportsChangesAndKeepsEqualValues)
{
    zd_option_desc s = string_option();
    zd_optvalue v{};
    char apple[] = "apple";
    v.s = apple;
    EXPECT_EQ(zdlib_copy_option_value(&s, v), 1);
    char *stored = s.value.s;
    EXPECT_NE(stored, apple);
    // Same text at another address: the comparison has to go by content, not by pointer.
    char same[] = "apple";
    v.s = same;
    EXPECT_EQ(zdlib_copy_option_value(&s, v), 0);
    EXPECT_EQ(s.value.s, stored);
    v.s = nullptr;
    EXPECT_EQ(zdlib_copy_option_value(&s, v), 1);
    EXPECT_EQ(s.value.s, nullptr);

    zd_option_desc r = rules_option();
    owned_rules rules = make_rules(2);
    v.ar = rules.get();
    EXPECT_EQ(zdlib_copy_option_value(&r, v), 1);
    zd_autopickup_rules *stored_rules = r.value.ar;
    ASSERT_NE(stored_rules, rules.get());
    owned_rules equal = make_rules(2);
    v.ar = equal.get();
    EXPECT_EQ(zdlib_copy_option_value(&r, v), 0);
    EXPECT_EQ(r.value.ar, stored_rules);
    // Changes one field in the last rule only, so a comparison that stops at the count or the
    // first rule would miss it. The stored set is a separate copy and does not change with it.
    equal->rules[1].action = AP_LEAVE;
    EXPECT_EQ(zdlib_copy_option_value(&r, v), 1);
    EXPECT_EQ(r.value.ar->rules[1].action, AP_LEAVE);
    v.ar = nullptr;
    EXPECT_EQ(zdlib_copy_option_value(&r, v), 1);
    EXPECT_EQ(r.value.ar, nullptr);
    EXPECT_EQ(zdlib_copy_option_value(&r, v), 0);

    zd_option_desc i = int_option();
    v.i = 5;
    EXPECT_EQ(zdlib_copy_option_value(&i, v), 1);
    EXPECT_EQ(zdlib_copy_option_value(&i, v), 0);
    zd_option_desc unknown{};
    // An unknown type is reported as changed.
    unknown.type = static_cast<zd_opttype>(5);
    EXPECT_EQ(zdlib_copy_option_value(&unknown, v), 1);
}

TEST(Optlist, CloneIsDeepAndFreedIndependently)
{
    // Three options and a zeroed fourth entry, whose null name ends the list. The array is on the
    // heap because zdlib_free_optlist takes it over.
    auto *list = static_cast<zd_option_desc *>(calloc(4, sizeof(zd_option_desc)));
    list[0] = string_option();
    list[1] = rules_option();
    list[2] = bool_option();
    zd_optvalue v{};
    char banana[] = "banana";
    // Six characters, over the option's maxlen of 5, yet stored whole: copying does not check
    // limits, so callers have to validate first.
    v.s = banana;
    zdlib_copy_option_value(&list[0], v);
    owned_rules rules = make_rules(3);
    v.ar = rules.get();
    zdlib_copy_option_value(&list[1], v);

    zd_option_desc *copy = zdlib_clone_optlist(list);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy[3].name, nullptr);
    EXPECT_NE(copy[0].value.s, list[0].value.s);
    EXPECT_STREQ(copy[0].value.s, "banana");
    EXPECT_NE(copy[1].value.ar, list[1].value.ar);
    EXPECT_EQ(copy[1].value.ar->num_rules, 3);
    EXPECT_EQ(zdlib_find_option(copy, "autopickup"), &copy[2]);
    EXPECT_EQ(zdlib_const_find_option(copy, "Autopickup"), nullptr);
    // The original goes first. If the clone shared its text or rules, the next check would read
    // freed memory and the second free would release them twice.
    zdlib_free_optlist(list);
    EXPECT_STREQ(copy[0].value.s, "banana"); // the copy owns its own text
    zdlib_free_optlist(copy);
    zdlib_free_optlist(nullptr);

    // A list with no options still clones to an array with its own terminator, not to null, and
    // has to be freed like the others.
    auto *terminator_only = static_cast<zd_option_desc *>(calloc(1, sizeof(zd_option_desc)));
    zd_option_desc *empty_copy = zdlib_clone_optlist(terminator_only);
    ASSERT_NE(empty_copy, nullptr);
    EXPECT_EQ(empty_copy[0].name, nullptr);
    zdlib_free_optlist(empty_copy);
    zdlib_free_optlist(terminator_only);
}

TEST(Optlist, FindsBooleanVariablesByName)
{
    zd_bool autodig = 0, verbose = 1;
    // The null name ends the table. The lookup returns the address of the variable itself and
    // needs the full name, so "auto" does not find "autodig".
    const zdlib_boolopt_map map[] = {
        {"autodig", &autodig}, {"verbose", &verbose}, {nullptr, nullptr}};
    EXPECT_EQ(zdlib_find_boolopt(map, "verbose"), &verbose);
    EXPECT_EQ(zdlib_find_boolopt(map, "autodig"), &autodig);
    EXPECT_EQ(zdlib_find_boolopt(map, "auto"), nullptr);
}
