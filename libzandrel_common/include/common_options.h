/* Helpers that find, parse, format, validate, copy and free option descriptions. They are
 * compiled into each user (the engine and the client), so they are not exported. */
#ifndef COMMON_OPTIONS_H
#define COMMON_OPTIONS_H

#include "zandrel_types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The entry of optlist whose name equals name exactly (case-sensitive), searching from
 * the start; NULL if there is none. The result points into optlist. */
zd_option_desc *zdlib_find_option(zd_option_desc *optlist, const char *name);

/* As zdlib_find_option, for a list the caller may not change. */
const zd_option_desc *zdlib_const_find_option(const zd_option_desc *optlist,
                                              const char *name);

/* The variable of the row of map whose optname equals name; NULL if there is none. The
 * map ends with a row whose optname is NULL. */
zd_bool *zdlib_find_boolopt(const zdlib_boolopt_map *map, const char *name);

/* Parses text into a value of option's type. Unreadable text gives the invalid markers
 * (2 for a boolean, -99999 for an integer or enum). A string value is the text pointer
 * itself, not a copy; a rule set is newly allocated and belongs to the caller. */
union zd_optvalue zdlib_string_to_optvalue(const zd_option_desc *option, char *text);

/* The text form of option's current value, newly allocated with malloc; the caller
 * frees it. NULL for an unknown option type. */
char *zdlib_optvalue_to_string(const zd_option_desc *option);

/* A rule set parsed from its text form, newly allocated; the caller frees its rule array
 * and then the set. NULL for NULL or empty text or text without any ';'. */
struct zd_autopickup_rules *zdlib_parse_autopickup_rules(const char *text);

/* Whether value is acceptable for option's type and limits; an unknown type accepts
 * nothing. */
zd_bool zdlib_option_value_ok(const zd_option_desc *option, union zd_optvalue value);

/* A deep copy of rules, newly allocated and owned by the caller; NULL if rules is NULL or
 * holds no rules. */
struct zd_autopickup_rules *zdlib_copy_autopickup_rules(const struct zd_autopickup_rules *rules);

/* Stores value into option, copying strings and rule sets (the option then owns its copy,
 * and its old one is freed). Returns 1 if the stored value changed, 0 if it was already
 * equal; an unknown type stores nothing and returns 1. */
int zdlib_copy_option_value(zd_option_desc *option, union zd_optvalue value);

/* Frees every string value and rule set of optlist, then the array itself. NULL does
 * nothing. */
void zdlib_free_optlist(zd_option_desc *optlist);

/* A deep copy of optlist including its terminating entry, owned by the caller and freed
 * with zdlib_free_optlist. */
zd_option_desc *zdlib_clone_optlist(const zd_option_desc *optlist);

#ifdef __cplusplus
}
#endif

#endif /* COMMON_OPTIONS_H */
