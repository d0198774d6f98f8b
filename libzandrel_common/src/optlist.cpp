// Option descriptions: lookup, text conversion, validation, copying, cloning and
// release of option arrays. Everything handed out is malloc'd, because clients free it.

#include "common_options.h"

#include "ascii.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Stands for text that gives no number or matches no caption. The text "-99999" reads as the same
// value, so this result alone does not prove a failed conversion.
constexpr int invalid_number = -99999;
// Neither 0 nor 1, so zdlib_option_value_ok rejects it.
constexpr zd_bool invalid_bool = 2;
// Enforced by zdlib_option_value_ok; the parser itself builds sets of any length.
constexpr int max_autopickup_rules = 1000;
constexpr size_t pattern_size = sizeof(zd_autopickup_rule::pattern);

// These helpers have no way to report exhaustion; ending cleanly beats a null dereference.
void *checked_malloc(size_t size)
{
    // malloc(0) may return null, which the test below would take for exhausted memory.
    void *mem = malloc(size ? size : 1);
    if (!mem)
        abort();
    return mem;
}

char *copy_text(const char *text)
{
    size_t len = strlen(text);
    auto *copy = static_cast<char *>(checked_malloc(len + 1));
    memcpy(copy, text, len + 1);
    return copy;
}

// A decimal integer in [min, max] at *p, as scanf's %d reads it (leading blanks, an
// optional sign); *p moves past it. False, with *p unchanged, when there is none or it
// is out of range.
bool read_number(const char **p, long long min, long long max, long long *out)
{
    const char *s = *p;
    while (ascii_isspace(*s))
        ++s;
    bool negative = *s == '-';
    if (*s == '+' || *s == '-')
        ++s;
    unsigned long long magnitude = 0;
    // Parsing into an unsigned type accepts no sign of its own, so "+-5" fails here instead of
    // being read as -5.
    auto [end, ec] = std::from_chars(s, s + strlen(s), magnitude);
    // The bound is max + 1 because the smallest int has a magnitude one above the largest:
    // -2147483648 must pass with 2147483648. The positive number of that size is turned away by
    // the range test below.
    if (ec != std::errc() || magnitude > static_cast<unsigned long long>(max) + 1)
        return false;
    long long value =
        negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
    if (value < min || value > max)
        return false;
    *p = end;
    *out = value;
    return true;
}

bool skip_char(const char **p, char c)
{
    if (**p != c)
        return false;
    ++*p;
    return true;
}

// Reads the pattern of one rule: up to the first comma, at most a whole pattern's worth,
// without the closing quote (a pattern never ends in a quote: the writer turns quotes
// into '?'). A 39-character pattern therefore survives the round trip whole.
bool read_pattern(const char **p, char (&pattern)[pattern_size])
{
    size_t len = strcspn(*p, ",");
    if (len == 0)
        return false;
    // With 39 characters and the closing quote, len equals pattern_size and the quote is dropped,
    // keeping all 39. A longer pattern is cut, and *p then stops short of the comma, so parse_rule
    // leaves the remaining fields at 0.
    if (len > pattern_size)
        len = pattern_size;
    size_t kept = (*p)[len - 1] == '"' ? len - 1 : len;
    if (kept == pattern_size)
        kept = pattern_size - 1;
    memcpy(pattern, *p, kept);
    pattern[kept] = '\0';
    *p += len;
    return true;
}

// One rule in the form ("pattern",class,buc,action). Fields past the point where the text
// stops matching stay 0, as does a curse state or action outside its code set.
zd_autopickup_rule parse_rule(const char *text)
{
    zd_autopickup_rule rule{};
    long long oclass = 0, buc = 0, action = 0;
    const char *p = text;
    // Each step runs only if the one before matched, and whatever was read so far is kept:
    // ("x",5,bad gives pattern x and class 5, with the other fields 0. The closing parenthesis is
    // not checked.
    if (!skip_char(&p, '(') || !skip_char(&p, '"') || !read_pattern(&p, rule.pattern))
        return rule;
    if (!skip_char(&p, ',') || !read_number(&p, INT32_MIN, INT32_MAX, &oclass))
        return rule;
    rule.oclass = static_cast<int>(oclass);
    if (!skip_char(&p, ',') || !read_number(&p, B_UNKNOWN, B_DONT_CARE, &buc))
        return rule;
    rule.buc = static_cast<zd_bucstatus>(buc);
    if (skip_char(&p, ',') && read_number(&p, AP_GRAB, AP_LEAVE, &action))
        rule.action = static_cast<autopickup_action>(action);
    return rule;
}

zd_autopickup_rules *new_rule_set(int num_rules)
{
    // The rules array comes back uninitialised, so the caller must fill every slot before the set
    // is read. Set and array are separate blocks, released together by free_rule_set.
    auto *set = static_cast<zd_autopickup_rules *>(checked_malloc(sizeof(zd_autopickup_rules)));
    set->rules = static_cast<zd_autopickup_rule *>(
        checked_malloc(sizeof(zd_autopickup_rule) * static_cast<size_t>(num_rules)));
    set->num_rules = num_rules;
    return set;
}

void free_rule_set(zd_autopickup_rules *set)
{
    if (!set)
        return;
    free(set->rules);
    free(set);
}

// A pattern as written into rule text: quotes, ';' and ',' would end the pattern or the
// rule early when read back, so they become '?'.
std::string written_pattern(const zd_autopickup_rule &rule)
{
    // The length is bounded, so a pattern array without a NUL is still read within its limits.
    std::string pattern(rule.pattern, strnlen(rule.pattern, pattern_size - 1));
    for (char &c : pattern)
        if (c == '"' || c == ';' || c == ',')
            c = '?';
    return pattern;
}

char *rules_to_string(const zd_autopickup_rules *set)
{
    std::string text;
    // A null set runs no iteration and yields an empty string, which zdlib_parse_autopickup_rules
    // reads back as null.
    for (int i = 0; set && i < set->num_rules; ++i) {
        const zd_autopickup_rule &rule = set->rules[i];
        // The longest case is an 11-character class and two 10-digit numbers, 36 characters with
        // the punctuation, so 48 is enough.
        char numbers[48];
        snprintf(numbers, sizeof numbers, ",%d,%u,%u);", rule.oclass,
                 static_cast<unsigned>(rule.buc), static_cast<unsigned>(rule.action));
        text += "(\"" + written_pattern(rule) + '"' + numbers;
    }
    return copy_text(text.c_str());
}

// Returns the first choice with this id, or null if there is none; zdlib_option_value_ok uses that
// null as its test for a valid id. The caption still belongs to the option.
const char *enum_caption(const zd_option_desc *option, int id)
{
    for (int i = 0; option->e.choices && i < option->e.numchoices; ++i)
        if (option->e.choices[i].id == id)
            return option->e.choices[i].caption;
    return nullptr;
}

int enum_id(const zd_option_desc *option, const char *caption)
{
    int id = invalid_number;
    for (int i = 0; option->e.choices && i < option->e.numchoices; ++i)
        if (strcmp(option->e.choices[i].caption, caption) == 0)
            id = option->e.choices[i].id; // the last match wins
    return id;
}

zd_bool text_to_bool(const char *text)
{
    // Only these exact spellings count: "True" or "yes" ends up as invalid_bool.
    for (const char *yes : {"TRUE", "true", "1"})
        if (strcmp(text, yes) == 0)
            return 1;
    for (const char *no : {"FALSE", "false", "0"})
        if (strcmp(text, no) == 0)
            return 0;
    return invalid_bool;
}

int text_to_int(const char *text)
{
    long long value = 0;
    // Text after the number is ignored, so "12abc" gives 12.
    return read_number(&text, INT32_MIN, INT32_MAX, &value) ? static_cast<int>(value)
                                                            : invalid_number;
}

bool rules_equal(const zd_autopickup_rules *a, const zd_autopickup_rules *b)
{
    // Two null sets are equal; null and an existing set are not, even if that set is empty.
    if (!a || !b)
        return a == b;
    if (a->num_rules != b->num_rules)
        return false;
    for (int i = 0; i < a->num_rules; ++i) {
        const zd_autopickup_rule &x = a->rules[i], &y = b->rules[i];
        // strncmp stops at the NUL, so leftover bytes behind a pattern cannot make two equal rules
        // differ.
        if (strncmp(x.pattern, y.pattern, pattern_size) != 0 || x.oclass != y.oclass ||
            x.buc != y.buc || x.action != y.action)
            return false;
    }
    return true;
}

// Like store_text and store_rules, returns 1 if the stored value changed and 0 if it was already
// the same.
template <class T> int store_scalar(T &stored, T value)
{
    if (stored == value)
        return 0;
    stored = value;
    return 1;
}

int store_text(zd_option_desc *option, const char *text)
{
    char *stored = option->value.s;
    // The pointer test also covers two nulls, which strcmp could not take.
    if (stored == text || (stored && text && strcmp(stored, text) == 0))
        return 0;
    // Copy before freeing: the new text may lie inside the old one.
    option->value.s = text ? copy_text(text) : nullptr;
    free(stored);
    return 1;
}

int store_rules(zd_option_desc *option, const zd_autopickup_rules *rules)
{
    zd_autopickup_rules *stored = option->value.ar;
    if (rules_equal(stored, rules))
        return 0;
    // The option gets its own copy, and the caller keeps the set it passed in. As in store_text,
    // the old value is freed only after the copy is made.
    option->value.ar = zdlib_copy_autopickup_rules(rules);
    free_rule_set(stored);
    return 1;
}

// Gives an entry its own copies of the text or rule set it points at.
void deepen_value(zd_option_desc *option)
{
    // The old pointers are overwritten without being freed because they still belong to the list
    // that was cloned. A null string is skipped since copy_text needs real text, while the rule
    // copier handles null itself.
    if (option->type == OPTTYPE_STRING && option->value.s)
        option->value.s = copy_text(option->value.s);
    else if (option->type == OPTTYPE_AUTOPICKUP_RULES)
        option->value.ar = zdlib_copy_autopickup_rules(option->value.ar);
}

} // namespace

const zd_option_desc *zdlib_const_find_option(const zd_option_desc *optlist, const char *name)
{
    // The array ends at the entry whose name is null. Neither optlist nor name may be null.
    for (const zd_option_desc *option = optlist; option->name; ++option)
        if (strcmp(option->name, name) == 0)
            return option;
    return nullptr;
}

zd_option_desc *zdlib_find_option(zd_option_desc *optlist, const char *name)
{
    // Casting const away is sound because the caller passed a modifiable list.
    return const_cast<zd_option_desc *>(zdlib_const_find_option(optlist, name));
}

zd_bool *zdlib_find_boolopt(const zdlib_boolopt_map *map, const char *name)
{
    for (const zdlib_boolopt_map *row = map; row->optname; ++row)
        if (strcmp(row->optname, name) == 0)
            return row->addr;
    return nullptr;
}

zd_optvalue zdlib_string_to_optvalue(const zd_option_desc *option, char *text)
{
    // Ownership of the result depends on the type: a string value points into text itself and
    // lives only as long as it, while a rule set is newly allocated and must be freed. Null text
    // is accepted for strings and rules only.
    zd_optvalue value{};
    switch (option->type) {
    case OPTTYPE_BOOL:
        value.b = text_to_bool(text);
        break;
    case OPTTYPE_INT:
        value.i = text_to_int(text);
        break;
    case OPTTYPE_ENUM:
        value.e = enum_id(option, text);
        break;
    case OPTTYPE_STRING:
        // Empty text becomes null, and zdlib_optvalue_to_string turns null back into empty text.
        value.s = (text && *text) ? text : nullptr;
        break;
    case OPTTYPE_AUTOPICKUP_RULES:
        value.ar = zdlib_parse_autopickup_rules(text);
        break;
    default:
        value.i = invalid_number;
        break;
    }
    return value;
}

char *zdlib_optvalue_to_string(const zd_option_desc *option)
{
    switch (option->type) {
    case OPTTYPE_BOOL:
        return copy_text(option->value.b ? "true" : "false");
    case OPTTYPE_INT: {
        char number[16]; // room for the longest int, sign included
        snprintf(number, sizeof number, "%d", option->value.i);
        return copy_text(number);
    }
    case OPTTYPE_ENUM: {
        // An id without a choice still yields text, so the caller receives a string it can free in
        // either case.
        const char *caption = enum_caption(option, option->value.e);
        return copy_text(caption ? caption : "(invalid)");
    }
    case OPTTYPE_STRING:
        return copy_text(option->value.s ? option->value.s : "");
    case OPTTYPE_AUTOPICKUP_RULES:
        return rules_to_string(option->value.ar);
    default:
        return nullptr;
    }
}

zd_autopickup_rules *zdlib_parse_autopickup_rules(const char *text)
{
    if (!text)
        return nullptr;
    int num_rules = 0;
    // A rule counts only if a ';' ends it, so in "a;b" the "b" is dropped. Quotes give no
    // protection to a ';' inside a pattern, which is why written_pattern replaces it.
    for (const char *p = strchr(text, ';'); p; p = strchr(p + 1, ';'))
        ++num_rules;
    if (num_rules == 0)
        return nullptr;

    zd_autopickup_rules *set = new_rule_set(num_rules);
    std::string rule_text;
    const char *start = text;
    for (int i = 0; i < num_rules; ++i) {
        // The count above guarantees that a ';' is found in each pass.
        const char *end = strchr(start, ';');
        rule_text.assign(start, end);
        // A malformed rule still takes its slot, with the unread fields at 0, so no slot stays
        // uninitialised.
        set->rules[i] = parse_rule(rule_text.c_str());
        start = end + 1;
    }
    return set;
}

zd_bool zdlib_option_value_ok(const zd_option_desc *option, zd_optvalue value)
{
    switch (option->type) {
    case OPTTYPE_BOOL:
        return value.b == 0 || value.b == 1;
    case OPTTYPE_INT:
        // Both limits are inclusive.
        return option->i.min <= value.i && value.i <= option->i.max;
    case OPTTYPE_ENUM:
        return enum_caption(option, value.e) != nullptr;
    case OPTTYPE_STRING:
        // A null string is refused. The length is compared as a signed number, so a negative
        // maxlen would refuse every text instead of turning into a huge limit.
        return value.s && static_cast<long long>(strlen(value.s)) <= option->s.maxlen;
    case OPTTYPE_AUTOPICKUP_RULES:
        // Null means no rules and is valid.
        return !value.ar ||
               (value.ar->num_rules >= 0 && value.ar->num_rules <= max_autopickup_rules);
    default:
        return 0;
    }
}

zd_autopickup_rules *zdlib_copy_autopickup_rules(const zd_autopickup_rules *rules)
{
    // An empty set is copied as null, so the result either is null or holds at least one rule.
    if (!rules || rules->num_rules <= 0)
        return nullptr;
    zd_autopickup_rules *copy = new_rule_set(rules->num_rules);
    // A flat copy is enough because the pattern is stored inside the rule itself.
    memcpy(copy->rules, rules->rules,
           sizeof(zd_autopickup_rule) * static_cast<size_t>(rules->num_rules));
    return copy;
}

int zdlib_copy_option_value(zd_option_desc *option, zd_optvalue value)
{
    // The value is compared first and stored only if different. Strings and rule sets are copied,
    // so the caller still owns what it passed. Nothing is validated here; that is the job of
    // zdlib_option_value_ok.
    switch (option->type) {
    case OPTTYPE_BOOL:
        return store_scalar(option->value.b, value.b);
    case OPTTYPE_INT:
        return store_scalar(option->value.i, value.i);
    case OPTTYPE_ENUM:
        return store_scalar(option->value.e, value.e);
    case OPTTYPE_STRING:
        return store_text(option, value.s);
    case OPTTYPE_AUTOPICKUP_RULES:
        return store_rules(option, value.ar);
    default:
        return 1;
    }
}

void zdlib_free_optlist(zd_option_desc *optlist)
{
    if (!optlist)
        return;
    for (zd_option_desc *option = optlist; option->name; ++option) {
        // Only the values are freed, matching what deepen_value duplicates. Names and enum choices
        // are left alone, as clones share them with their source. The string and rule values must
        // therefore be malloc'd, not literals.
        if (option->type == OPTTYPE_STRING)
            free(option->value.s);
        else if (option->type == OPTTYPE_AUTOPICKUP_RULES)
            free_rule_set(option->value.ar);
    }
    free(optlist);
}

zd_option_desc *zdlib_clone_optlist(const zd_option_desc *optlist)
{
    if (!optlist)
        return nullptr;
    size_t count = 1; // the terminator
    while (optlist[count - 1].name)
        ++count;
    auto *copy = static_cast<zd_option_desc *>(checked_malloc(sizeof(zd_option_desc) * count));
    // After this flat copy both lists point at the same names, choices, strings and rule sets. The
    // loop below separates just the values, so names and choices must outlive the clone.
    memcpy(copy, optlist, sizeof(zd_option_desc) * count);
    // The bound leaves out the terminator, which has no value to duplicate.
    for (size_t i = 0; i + 1 < count; ++i)
        deepen_value(&copy[i]);
    return copy;
}
