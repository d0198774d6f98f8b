#pragma once
// The autopickup rules editor: the rules as sentences, each rule's position, pattern, class,
// beatitude and action edited, and the option set to the edited rules when it is left.

#include <string>

#include "zandrel_types.h"

// Runs the editor for an option of the rules type.
void show_autopickup_menu(const zd_option_desc *option);
// The help text of the editor.
void autopickup_rules_help();

// The list row of a rule at position (from 1): "%2d.\tIF ..." with its conditions, or
// "everything", then its action.
std::string autopickup_rule_sentence(const zd_option_desc *option, const zd_autopickup_rule &rule,
                                     int position);
