// Option descriptions in JSON. The option helpers free only an option's value, so the texts
// and choice tables read here are pooled for the process, each kept once however many lists
// name it.
#include "json_option.h"

#include "json_util.h"
#include "netstate.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using choice_texts = std::vector<std::pair<int, std::string>>;

// Both containers are node based, so an entry keeps its address while others are added. That is
// what lets option records hold bare pointers into them: nothing may erase an entry, or change a
// table once its pointer has been handed out.
struct option_pool {
    std::set<std::string> texts;
    std::map<choice_texts, std::vector<zd_listitem>> choice_tables;
};

// The static is built on the first call, so the pool is ready whenever it is first needed,
// whatever order other globals are set up in.
option_pool &pool()
{
    static option_pool kept;
    return kept;
}

// insert yields the entry whether it was just added or already there, so equal texts come back as
// the same pointer. text must not be null, since a std::string is built from it.
const char *pooled_text(const char *text) { return pool().texts.insert(text).first->c_str(); }

// The pooled table of choices; null for none.
const zd_listitem *pooled_choices(const choice_texts &choices)
{
    if (choices.empty())
        return nullptr;
    // The whole sequence of ids and captions is the key, so the same choices in another order make
    // a second table. An empty vector is made for a new key only, and added tells that it still
    // has to be filled.
    auto [found, added] = pool().choice_tables.try_emplace(choices);
    if (added) {
        for (const auto &[id, caption] : choices)
            found->second.push_back({.id = id, .caption = pooled_text(caption.c_str())});
    }
    // The table was filled completely before its pointer first leaves here and does not grow
    // later, so the pointer stays good.
    return found->second.data();
}

json_t *json_list(const zd_listitem *items, int count)
{
    json_t *array = json_array();
    // Null items give an empty array even when count is not zero.
    for (int i = 0; items && i < count; i++)
        json_array_append_new(array, json_pack("{s:i,s:s}", "id", items[i].id, "txt",
                                               items[i].caption ? items[i].caption : ""));
    return array;
}

// Reads choices of exactly {"id", "txt"}; false when one lacks that shape.
bool read_json_list(const json_t *array, choice_texts &choices)
{
    if (!json_is_array(array))
        return false;
    size_t i;
    const json_t *item;
    json_array_foreach(array, i, item)
    {
        int id;
        const char *caption;
        // The "!" also rejects an item with members beyond these two. Choices read before a bad
        // item stay in the vector, so a caller must not use it after false.
        if (json_unpack(const_cast<json_t *>(item), "{s:i,s:s!}", "id", &id, "txt", &caption) != 0)
            return false;
        choices.emplace_back(id, caption);
    }
    return true;
}

json_t *json_rules(const zd_autopickup_rules *set)
{
    json_t *array = json_array();
    for (int i = 0; set && i < set->num_rules; i++) {
        const zd_autopickup_rule &rule = set->rules[i];
        char pattern[sizeof rule.pattern];
        // copy_cut looks at no more than size - 1 characters and then adds the terminator, so
        // json_pack gets a proper string even if the rule's field is filled to its last byte.
        copy_cut(pattern, rule.pattern);
        json_array_append_new(array, json_pack("{s:s,s:i,s:i,s:i}", "pattern", pattern, "oclass",
                                               rule.oclass, "buc", rule.buc, "action",
                                               rule.action));
    }
    return array;
}

// Both ends of the range are included. The rule reader applies these checks to the plain integers
// before it casts them to their enums.
bool valid_buc(int buc) { return buc >= B_UNKNOWN && buc <= B_DONT_CARE; }
bool valid_action(int action) { return action == AP_GRAB || action == AP_LEAVE; }

// A rule set as the option helpers free it; null for an empty array, and false when a rule
// lacks its shape.
bool read_json_rules(const json_t *array, zd_autopickup_rules **out)
{
    *out = nullptr;
    if (!json_is_array(array))
        return false;
    // Rules are gathered here first, so a bad one halfway through returns with no malloc block to
    // release and *out still null.
    std::vector<zd_autopickup_rule> rules;
    size_t i;
    const json_t *item;
    json_array_foreach(array, i, item)
    {
        const char *pattern;
        int oclass, buc, action;
        if (json_unpack(const_cast<json_t *>(item), "{s:s,s:i,s:i,s:i!}", "pattern", &pattern,
                        "oclass", &oclass, "buc", &buc, "action", &action) != 0 ||
            !valid_buc(buc) || !valid_action(action))
            return false;
        zd_autopickup_rule rule{};
        copy_cut(rule.pattern, pattern);
        rule.oclass = oclass;
        rule.buc = static_cast<zd_bucstatus>(buc);
        rule.action = static_cast<autopickup_action>(action);
        rules.push_back(rule);
    }
    if (rules.empty())
        return true;
    // The set and its rules are two separate blocks. free accepts null, so one branch covers the
    // failure of either or both.
    auto *set = static_cast<zd_autopickup_rules *>(malloc(sizeof(zd_autopickup_rules)));
    auto *copy = static_cast<zd_autopickup_rule *>(malloc(sizeof(zd_autopickup_rule) * rules.size()));
    if (!set || !copy) {
        free(set);
        free(copy);
        return false;
    }
    std::copy(rules.begin(), rules.end(), copy);
    *set = {.rules = copy, .num_rules = static_cast<int>(rules.size())};
    *out = set;
    return true;
}

// The value and limits of an option of a known type; false when they lack their shape.
bool read_typed_value(zd_option_desc *option, const json_t *value, const json_t *desc)
{
    choice_texts choices;
    // Each case tests the JSON type first, because json_integer_value gives 0 for anything but an
    // integer and that would pass for a real value.
    switch (option->type) {
    case OPTTYPE_BOOL:
        if (!json_is_integer(value))
            return false;
        option->value.b = static_cast<zd_bool>(json_integer_value(value));
        return true;
    case OPTTYPE_INT:
        // The limits are unpacked straight into the record, so a failed read can leave one of them
        // set; read_json_option clears the record afterwards.
        if (!json_is_integer(value) ||
            json_unpack(const_cast<json_t *>(desc), "{s:i,s:i!}", "max", &option->i.max, "min",
                        &option->i.min) != 0)
            return false;
        option->value.i = static_cast<int>(json_integer_value(value));
        return true;
    case OPTTYPE_ENUM:
        if (!json_is_integer(value) || !read_json_list(desc, choices))
            return false;
        option->value.e = static_cast<int>(json_integer_value(value));
        // With no choices the table is null and the count 0, a pair that json_list turns back into
        // an empty array.
        option->e = {.choices = pooled_choices(choices), .numchoices = static_cast<int>(choices.size())};
        return true;
    case OPTTYPE_STRING:
        if (!json_is_string(value) || !json_is_integer(desc))
            return false;
        option->s.maxlen = static_cast<int>(json_integer_value(desc));
        // The text belongs to the JSON value, so the record needs a copy of its own that can be
        // freed with it.
        option->value.s = strdup(json_string_value(value));
        return option->value.s != nullptr;
    case OPTTYPE_AUTOPICKUP_RULES:
        // The classes come first because reading the rules is the last step that can fail:
        // whichever of the two fails, no rule set is left allocated.
        if (!read_json_list(desc, choices) || !read_json_rules(value, &option->value.ar))
            return false;
        option->a = {.classes = pooled_choices(choices), .numclasses = static_cast<int>(choices.size())};
        return true;
    }
    return false;
}

bool known_type(int type) { return type >= OPTTYPE_BOOL && type <= OPTTYPE_AUTOPICKUP_RULES; }

} // namespace

json_t *json_option(const zd_option_desc *option)
{
    json_t *value = nullptr;
    json_t *desc = nullptr;
    switch (option->type) {
    case OPTTYPE_BOOL:
        value = json_integer(option->value.b);
        // A boolean has no limits to describe; the empty object keeps the member "desc" present.
        desc = json_object();
        break;
    case OPTTYPE_INT:
        value = json_integer(option->value.i);
        desc = json_pack("{s:i,s:i}", "max", option->i.max, "min", option->i.min);
        break;
    case OPTTYPE_ENUM:
        value = json_integer(option->value.e);
        desc = json_list(option->e.choices, option->e.numchoices);
        break;
    case OPTTYPE_STRING:
        value = json_string(option->value.s ? option->value.s : "");
        desc = json_integer(option->s.maxlen);
        break;
    case OPTTYPE_AUTOPICKUP_RULES:
        value = json_rules(option->value.ar);
        desc = json_list(option->a.classes, option->a.numclasses);
        break;
    default:
        value = json_string("<error>");
        desc = json_string("<error: no description for option>");
        break;
    }
    // The "o" members take over the references to value and desc, so neither is released here.
    // Null texts become empty ones because "s" needs a string.
    return json_pack("{s:s,s:s,s:s,s:i,s:o,s:o,s:i}", "name", option->name ? option->name : "",
                     "group", option->group ? option->group : "", "helptxt",
                     option->helptxt ? option->helptxt : "", "type", option->type, "value", value,
                     "desc", desc, "birth", option->birth_option);
}

// The type comes from server_option alone, and value is read only through the member which that
// type selects.
json_t *json_option_value(const zd_option_desc *server_option, zd_optvalue value)
{
    switch (server_option->type) {
    case OPTTYPE_BOOL:
        return json_integer(value.b);
    case OPTTYPE_INT:
        return json_integer(value.i);
    case OPTTYPE_ENUM:
        return json_integer(value.e);
    case OPTTYPE_STRING:
        return json_string(value.s ? value.s : "");
    case OPTTYPE_AUTOPICKUP_RULES:
        return json_rules(value.ar);
    }
    return json_string("<unused>");
}

bool read_json_option(const json_t *description, zd_option_desc *option)
{
    *option = {};
    const char *name, *group, *helptxt;
    int type, birth;
    json_t *value, *desc;
    // The texts and the two inner values are borrowed from description, so whatever the record
    // keeps has to be copied before returning.
    bool read = json_unpack(const_cast<json_t *>(description), "{s:s,s:s,s:s,s:i,s:o,s:o,s:i!}",
                            "name", &name, "group", &group, "helptxt", &helptxt, "type", &type,
                            "value", &value, "desc", &desc, "birth", &birth) == 0;
    // An option of a type this library cannot read is as unusable as a damaged one.
    if (read && known_type(type) && birth >= zd_birth_ingame && birth <= zd_birth_creation) {
        // The type must be stored before the value is read, since read_typed_value switches on it.
        option->type = static_cast<zd_opttype>(type);
        option->birth_option = static_cast<zd_optbirth>(birth);
        if (read_typed_value(option, value, desc)) {
            option->name = pooled_text(name);
            option->group = pooled_text(group);
            option->helptxt = pooled_text(helptxt);
            return true;
        }
    }
    if (option->type == OPTTYPE_STRING)
        free(option->value.s);
    *option = {};
    print_error("Broken option description.");
    return false;
}

zd_option_desc *read_json_optlist(const json_t *array)
{
    // json_array_size gives 0 for anything but an array, so such input yields a list holding just
    // the end entry. The one extra zeroed entry is that end.
    size_t count = json_array_size(array);
    auto *list = static_cast<zd_option_desc *>(calloc(count + 1, sizeof(zd_option_desc)));
    if (!list)
        return nullptr;
    size_t kept = 0;
    // A rejected description leaves its slot cleared and kept unchanged, so the next one takes the
    // same slot. With three descriptions and the second bad, the first and third land in slots 0
    // and 1, and slot 2 ends the list.
    for (size_t i = 0; i < count; i++)
        if (read_json_option(json_array_get(array, i), &list[kept]))
            kept++;
    return list;
}
