// The autopickup rules editor. It works on a copy of the option's rules and sets the option
// to the copy when the rules list is left, also when nothing changed.
#include "autopickup.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <vector>

#include "dialog.h"
#include "getline.h"
#include "menu.h"
#include "menulist.h"
#include "options.h"

namespace {

// Lets the player edit an ordered list of autopickup rules through nested menus.
// show_autopickup_menu copies the option's rules into a vector, lists each as a sentence and opens
// edit_rule for the chosen or new one. Line-input callbacks receive the rule or the move through a
// void pointer and change the vector in place. Order matters, as the first matching rule decides.
// The option is set once, after the list menu is left, from an array that borrows the vector's
// storage.
constexpr int all_classes = 'a';
constexpr size_t max_pattern = sizeof(zd_autopickup_rule::pattern) - 1;
// Indexed by the zd_bucstatus value, so the order has to follow that enum. The assertion below
// catches a changed number of entries but not a changed order.
constexpr const char *bucnames[] = {"unknown", "blessed", "uncursed", "cursed", "all"};
static_assert(std::size(bucnames) == B_DONT_CARE + 1);

using rule_list = std::vector<zd_autopickup_rule>;

// Searches the option's class table by id. An id that is not in the table gives "?", so callers
// can print the result without a null check.
const char *class_caption(const zd_option_desc *option, int oclass)
{
    for (int i = 0; i < option->a.numclasses; i++)
        if (option->a.classes[i].id == oclass)
            return option->a.classes[i].caption;
    return "?";
}

int pick_one(zd_menulist &menu, const char *title, int hint)
{
    int chosen = MENU_CANCELLED;
    curses_display_menu(&menu, title, PICK_ONE, hint, &chosen, curses_menu_callback);
    return chosen;
}

bool is_cancel(const char *answer)
{
    return answer[0] == getline_cancel_text[0] || answer[0] == getline_server_cancel_text[0];
}

// The rule to move and the list it moves in, for the position callback.
struct rule_move {
    rule_list &rules;
    size_t index;
    // Tells ask_position the outcome; also true when the rule is put back at its old position.
    bool moved;
};

// Line-input callback for a new position of a rule (a rule_move): the rule moves there.
void rule_position_callback(const char *answer, void *arg)
{
    rule_move &move = *static_cast<rule_move *>(arg);
    if (!answer[0] || is_cancel(answer))
        return;
    char *end = nullptr;
    // strtol reports overflow only through errno, which it does not clear itself. *end is non-zero
    // when other text follows the number, so "3x" is refused.
    errno = 0;
    const long position = strtol(answer, &end, 10);
    if (errno || *end || position < 1 || position > static_cast<long>(move.rules.size())) {
        curses_msgwin("Invalid rule position.", krc_notification);
        return;
    }
    // Copied first, because erase overwrites or destroys the element. The list is then one
    // shorter, and position - 1 is at most its size, so insert is valid even for the last place.
    // With rules A, B, C, index 0 and position 3, the erase leaves B, C and the insert at offset 2
    // gives B, C, A.
    const zd_autopickup_rule moved = move.rules[move.index];
    move.rules.erase(move.rules.begin() + static_cast<long>(move.index));
    move.rules.insert(move.rules.begin() + (position - 1), moved);
    move.moved = true;
}

// Moves the rule at index to the position the player names; true when it moved.
bool ask_position(rule_list &rules, size_t index)
{
    char query[128];
    snprintf(query, sizeof query, "New rule position: (1 - %zu), currently: %zu", rules.size(),
             index + 1);
    rule_move move{.rules = rules, .index = index, .moved = false};
    curses_getline(query, &move, rule_position_callback);
    return move.moved;
}

// Line-input callback for a new name pattern of a rule (a zd_autopickup_rule).
void rule_pattern_callback(const char *answer, void *arg)
{
    if (is_cancel(answer))
        return;
    if (strlen(answer) > max_pattern) {
        curses_msgwin("That pattern is too long.", krc_notification);
        return;
    }
    zd_autopickup_rule &rule = *static_cast<zd_autopickup_rule *>(arg);
    // Clearing the whole field first supplies the terminating null, which the copy below does not
    // bring, and removes the rest of a longer old pattern.
    std::memset(rule.pattern, 0, sizeof rule.pattern);
    std::memcpy(rule.pattern, answer, strlen(answer));
}

// Offers the option's classes in a menu whose item ids are the class ids themselves, so the chosen
// id can be stored without translation. The same id, cast to char, is the row's key. Cancelling
// leaves the class unchanged.
void ask_class(const zd_option_desc *option, zd_autopickup_rule &rule)
{
    zd_menulist menu;
    init_menulist(&menu);
    for (int i = 0; i < option->a.numclasses; i++)
        add_menu_item(&menu, option->a.classes[i].id, option->a.classes[i].caption,
                      static_cast<char>(option->a.classes[i].id), false);
    const int chosen = pick_one(menu, "Object class match:", PLHINT_RIGHT);
    if (chosen != MENU_CANCELLED)
        rule.oclass = chosen;
}

void ask_beatitude(zd_autopickup_rule &rule)
{
    struct choice {
        const char *caption;
        char key;
        zd_bucstatus buc;
    };
    constexpr choice choices[] = {{"all", 'a', B_DONT_CARE},     {"blessed", 'b', B_BLESSED},
                                  {"cursed", 'c', B_CURSED},     {"uncursed", 'u', B_UNCURSED},
                                  {"unknown", 'U', B_UNKNOWN}};
    zd_menulist menu;
    init_menulist(&menu);
    for (const choice &c : choices)
        add_menu_item(&menu, c.buc + 1, c.caption, c.key, false); // id 0 would be a text row
    const int chosen = pick_one(menu, "Beatitude match:", PLHINT_RIGHT);
    // Undoes the + 1 of the item ids: "all" stands for B_DONT_CARE, which is 4, so its id is 5 and
    // 5 - 1 gives 4 again. A result outside 1 to 5 leaves the status as it was.
    if (chosen >= 1 && chosen <= B_DONT_CARE + 1)
        rule.buc = static_cast<zd_bucstatus>(chosen - 1);
}

// The rule menu, shown again after each change; returns to the list after a move, a deletion
// or when it is left.
void edit_rule(const zd_option_desc *option, rule_list &rules, size_t index)
{
    enum { POSITION = 1, PATTERN, CLASS, BEATITUDE, ACTION, DELETE };
    for (;;) {
        // Fetched anew in each round and used only within it: moving or deleting shifts the
        // vector's elements, so this reference may then name another rule. That is why both cases
        // return at once.
        zd_autopickup_rule &rule = rules[index];
        char row[320];
        zd_menulist menu;
        init_menulist(&menu);
        snprintf(row, sizeof row, "rule position:\t[%zu]", index + 1);
        add_menu_item(&menu, POSITION, row, 0, false);
        snprintf(row, sizeof row, "name pattern:\t[%s]", rule.pattern);
        add_menu_item(&menu, PATTERN, row, 0, false);
        snprintf(row, sizeof row, "object type:\t[%s]", class_caption(option, rule.oclass));
        add_menu_item(&menu, CLASS, row, 0, false);
        snprintf(row, sizeof row, "beatitude:\t[%s]",
                 rule.buc >= B_UNKNOWN && rule.buc <= B_DONT_CARE ? bucnames[rule.buc] : "?");
        add_menu_item(&menu, BEATITUDE, row, 0, false);
        snprintf(row, sizeof row, "action:\t[%s]", rule.action == AP_GRAB ? "GRAB" : "LEAVE");
        add_menu_item(&menu, ACTION, row, 0, false);
        add_menu_txt(&menu, "", MI_TEXT);
        add_menu_item(&menu, DELETE, "delete this rule", 'x', false);
        switch (pick_one(menu, "Edit rule:", PLHINT_RIGHT)) {
        case POSITION:
            if (ask_position(rules, index))
                return;
            break;
        case PATTERN:
            curses_getline("New name pattern (empty matches everything):", &rule,
                           rule_pattern_callback);
            break;
        case CLASS:
            ask_class(option, rule);
            break;
        case BEATITUDE:
            ask_beatitude(rule);
            break;
        case ACTION:
            rule.action = rule.action == AP_GRAB ? AP_LEAVE : AP_GRAB;
            break;
        case DELETE:
            rules.erase(rules.begin() + static_cast<long>(index));
            return;
        default:
            return;
        }
    }
}

// clang-format off
const char *const help_rows[] = {
    "The autopickup rules are only active if autopickup is on.",
    "If autopickup is on and you walk onto an item, the item is compared",
    "to each rule in turn until a matching rule is found.",
    "If a match is found, the action specified in that rule is taken",
    "and no other rules are considered.",
    "",
    "Each rule may match any combination of object name, object type,",
    "and object blessing (including unknown).",
    "A rule that specifies none of these matches everything.",
    "",
    "Suppose your rules look like this:",
    " 1. IF name matches \"*lizard*\" AND type is \"food\": < GRAB",
    " 2. IF name matches \"*corpse*\" AND type is \"food\":   LEAVE >",
    " 3. IF type is \"food\":                             < GRAB",
    "",
    "A newt corpse will not match rule 1, but rule 2 applies, so",
    "it won't be picked up and rule 3 won't be considered.",
    "(Strictly speaking, the \"type is food\" part of these rules is not",
    "necessary; it's purpose here is to make the example more interesting.)",
    "",
    "A dagger will not match any of these rules and so it won't",
    "be picked up either.",
    "",
    "You may select any existing rule to edit it, change its position",
    "in the list, or delete it.",
};
// clang-format on
static_assert(std::size(help_rows) == 25);

} // namespace

// Collects only the conditions that restrict the rule, joins them with AND and adds the action.
// Position 1, pattern *lizard*, a class captioned food and B_DONT_CARE give " 1.", a tab, IF name
// matches "*lizard*" AND type is "food":, a tab and the action. The tabs match the three columns
// of the list's heading.
std::string autopickup_rule_sentence(const zd_option_desc *option, const zd_autopickup_rule &rule,
                                     int position)
{
    // The pattern's length is bounded by max_pattern, so a field without a terminating null is not
    // read past its end.
    std::vector<std::string> conditions;
    if (rule.pattern[0])
        conditions.push_back("name matches \"" +
                             std::string(rule.pattern, strnlen(rule.pattern, max_pattern)) + "\"");
    if (rule.oclass != all_classes)
        conditions.push_back(std::string("type is \"") + class_caption(option, rule.oclass) + "\"");
    if (rule.buc != B_DONT_CARE)
        conditions.push_back(std::string("beatitude is ") +
                             (rule.buc >= B_UNKNOWN && rule.buc < B_DONT_CARE ? bucnames[rule.buc]
                                                                              : "?"));
    char number[16];
    snprintf(number, sizeof number, "%2d.\t", position);
    std::string sentence = number;
    if (conditions.empty()) {
        sentence += "everything";
    } else {
        sentence += "IF ";
        for (size_t i = 0; i < conditions.size(); i++)
            sentence += (i ? " AND " : "") + conditions[i];
    }
    return sentence + (rule.action == AP_GRAB ? ":\t< GRAB" : ":\t  LEAVE >");
}

void autopickup_rules_help()
{
    zd_menulist menu;
    init_menulist(&menu);
    for (const char *row : help_rows)
        add_menu_txt(&menu, row, MI_TEXT);
    curses_display_menu(&menu, "Autopickup rules help:", PICK_NONE, PLHINT_LEFT, nullptr,
                        null_menu_callback);
}

void show_autopickup_menu(const zd_option_desc *option)
{
    enum { ADD_RULE = -1, HELP = -2 };
    rule_list rules;
    // A null rule set means no rules, and a negative count is treated as zero, since assign needs
    // an end that does not lie before the start.
    if (const zd_autopickup_rules *ar = option->value.ar)
        rules.assign(ar->rules, ar->rules + std::max(ar->num_rules, 0));
    for (;;) {
        zd_menulist menu;
        init_menulist(&menu);
        add_menu_txt(&menu, "Pos\tRule\tAction", MI_HEADING);
        for (size_t i = 0; i < rules.size(); i++) {
            // Menu ids of rules are their positions from 1 up, while the two command rows have
            // negative ids, so they can't collide however long the list grows.
            const int position = static_cast<int>(i) + 1;
            add_menu_item(&menu, position,
                          autopickup_rule_sentence(option, rules[i], position).c_str(), 0, false);
        }
        add_menu_txt(&menu, "", MI_TEXT);
        add_menu_item(&menu, ADD_RULE, "add a new rule", '!', false);
        add_menu_item(&menu, HELP, "help", '?', false);
        const int chosen = pick_one(menu, "Autopickup rules:", PLHINT_RIGHT);
        if (chosen == HELP) {
            autopickup_rules_help();
        } else if (chosen == ADD_RULE) {
            // The new rule has no condition and the action GRAB, and goes to the end of the list.
            // It is added before its menu opens, so leaving that menu without a change keeps it.
            rules.push_back(
                {.pattern = {}, .oclass = all_classes, .buc = B_DONT_CARE, .action = AP_GRAB});
            edit_rule(option, rules, rules.size() - 1);
        } else if (chosen >= 1 && chosen <= static_cast<int>(rules.size())) {
            edit_rule(option, rules, static_cast<size_t>(chosen) - 1);
        } else {
            break;
        }
    }
    // Points into the vector's storage without copying, so the vector must not change until the
    // option has been set.
    zd_autopickup_rules edited{rules.data(), static_cast<int>(rules.size())};
    zd_optvalue value{};
    value.ar = rules.empty() ? nullptr : &edited; // an empty set is no set
    curses_set_option(option->name, value);
}
