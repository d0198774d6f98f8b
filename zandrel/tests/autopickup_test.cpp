// The sentences the autopickup rules editor lists its rules by.
#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <string>

#include "autopickup.h"

namespace {

// Class 'a' stands for no restriction: rules with it get no type condition in the expected
// sentences.
constexpr zd_listitem classes[] = {{'a', "all types"}, {'%', "food"}, {'=', "rings"}};

// The option only points to classes, which has static storage, so the returned copy stays usable.
zd_option_desc rules_option()
{
    zd_option_desc opt{};
    opt.name = "autopickup_rules";
    opt.type = OPTTYPE_AUTOPICKUP_RULES;
    opt.a.classes = classes;
    opt.a.numclasses = static_cast<int>(std::size(classes));
    return opt;
}

// snprintf cuts a pattern that is too long for the rule's array and still terminates it.
zd_autopickup_rule rule(const char *pattern, int oclass, zd_bucstatus buc, autopickup_action action)
{
    zd_autopickup_rule r{};
    std::snprintf(r.pattern, sizeof r.pattern, "%s", pattern);
    r.oclass = oclass;
    r.buc = buc;
    r.action = action;
    return r;
}

TEST(AutopickupRules, SentencesJoinTheConditionsThatAreSet)
{
    struct sentence_case {
        zd_autopickup_rule rule;
        int position;
        const char *sentence;
    };
    // The cases cover no condition, two pairs of conditions joined by AND, and a single one.
    // Positions are padded to two characters, so 1 gives " 1." and 12 gives "12.", and the
    // action's arrow changes sides between GRAB and LEAVE.
    const sentence_case cases[] = {
        {rule("", 'a', B_DONT_CARE, AP_GRAB), 1, " 1.\teverything:\t< GRAB"},
        {rule("*lizard*", '%', B_DONT_CARE, AP_GRAB), 2,
         " 2.\tIF name matches \"*lizard*\" AND type is \"food\":\t< GRAB"},
        {rule("", '=', B_CURSED, AP_LEAVE), 12,
         "12.\tIF type is \"rings\" AND beatitude is cursed:\t  LEAVE >"},
        {rule("", 'a', B_UNKNOWN, AP_LEAVE), 3, " 3.\tIF beatitude is unknown:\t  LEAVE >"},
    };
    const zd_option_desc opt = rules_option();
    for (const sentence_case &c : cases) {
        SCOPED_TRACE(c.sentence);
        EXPECT_EQ(autopickup_rule_sentence(&opt, c.rule, c.position), c.sentence);
    }
}

} // namespace
