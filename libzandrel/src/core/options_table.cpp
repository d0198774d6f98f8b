// The engine's 46 options: the constant rows, the choice lists of the enumerated options and
// the step that turns them into a table with its limits and non-constant defaults.

#include "options_table.h"

#include <cstdio>
#include <cstring>
#include <iterator>

#include "common_options.h"
#include "drawing.h"
#include "gamestate.h"
#include "options.h"
#include "role.h"

namespace {

// Each call of new_opt_struct clones the constant rows and walks the clone up to the row with a
// null name, adding the data that a row cannot hold: choices for an enumeration, a length limit
// for a string, the item classes for the autopickup rules. The last step sets the three defaults
// that are built at run time. Rows, choice lists, limits and the map of booleans to fields of
// flags are tied together by the option's name alone, so a renamed option must change in each
// table that lists it. The lists built from roles, races, time zones and monsters are made on
// first use and then shared by later clones.
constexpr const char *cmd = "Commands and Confirmations";
constexpr const char *endg = "Endgame Sequence";
constexpr const char *pers = "Personalization";
constexpr const char *menu = "Messages and Menus";
constexpr const char *map = "Map Display";
constexpr const char *fun = "Fun/Easier Game Modes";
constexpr const char *net = "Online and Tournaments";
constexpr const char *play = "Customizable Gameplay Elements";
constexpr const char *chal = "Challenge Modes";
constexpr const char *sel = "Character Selection";

constexpr zd_optbirth ingame = zd_birth_ingame;
constexpr zd_optbirth lasting = zd_birth_lasting;
constexpr zd_optbirth creation = zd_birth_creation;

// Starts from a zeroed descriptor, so whatever is not passed in, such as the choice list or the
// maximum length, stays empty until new_opt_struct fills it in the clone.
constexpr zd_option_desc row(const char *name, const char *group, zd_optbirth birth,
                             zd_opttype type, zd_optvalue value, const char *helptxt)
{
    zd_option_desc opt{};
    opt.name = name;
    opt.group = group;
    opt.helptxt = helptxt;
    opt.birth_option = birth;
    opt.type = type;
    opt.value = value;
    return opt;
}

// One helper per kind of option, so that each row reads name, group, birth, default, text.
constexpr zd_option_desc flag(const char *name, const char *group, zd_optbirth birth, bool on,
                              const char *helptxt)
{
    // The designated initializer must name the member of zd_optvalue that belongs to the type
    // given beside it: b here, e, s and ar in the helpers below.
    return row(name, group, birth, OPTTYPE_BOOL, zd_optvalue{.b = on}, helptxt);
}

// id is the id of a choice, not its position in the list: disclose has the default 121, which is
// the third entry of disclose_list.
constexpr zd_option_desc pick(const char *name, const char *group, zd_optbirth birth, int id,
                              const char *helptxt)
{
    return row(name, group, birth, OPTTYPE_ENUM, zd_optvalue{.e = id}, helptxt);
}

// Texts and rule sets without a constant default; new_opt_struct fills the ones that have one.
constexpr zd_option_desc text(const char *name, const char *group, zd_optbirth birth,
                              const char *helptxt)
{
    return row(name, group, birth, OPTTYPE_STRING, zd_optvalue{.s = nullptr}, helptxt);
}

constexpr zd_option_desc rules(const char *name, const char *group, zd_optbirth birth,
                               const char *helptxt)
{
    return row(name, group, birth, OPTTYPE_AUTOPICKUP_RULES, zd_optvalue{.ar = nullptr}, helptxt);
}

constexpr bool on = true;
constexpr bool off = false;

// clang-format off
//  kind   name               group birth     default description
const zd_option_desc const_options[] = {
    flag(  "autodig",          cmd,  ingame,   off,  "dig if moving and wielding digging tool"),
    flag(  "autodigdown",      cmd,  ingame,   off,  "autodig downwards tries to create a pit or hole"),
    flag(  "autopickup",       cmd,  ingame,   on,   "automatically pick up objects you move over"),
    rules( "autopickup_rules", cmd,  ingame,         "rules to decide what to autopickup if autopickup is on"),
    flag(  "autoquiver",       cmd,  ingame,   off,  "when firing with an empty quiver, select something suitable"),
    flag(  "corridorbranch",   cmd,  ingame,   on,   "branching corridors do not stop farmove"),
    pick(  "disclose",         endg, ingame,   121,  "whether to disclose information at end of game"),
    text(  "fruit",            pers, ingame,         "the name of a fruit you enjoy eating"),
    pick(  "menustyle",        menu, ingame,   3,    "user interface for object selection"),
    flag(  "message_abbrev",   menu, ingame,   off,  "abbreviate multiline messages"),
    pick(  "movecommand",      cmd,  ingame,   6,    "what the movement keys do"),
    flag(  "multistage_equip", cmd,  ingame,   on,   "equipping items can imply unequipping others"),
    text(  "packorder",        menu, ingame,         "the inventory order of the items in your pack"),
    pick(  "pickup_burden",    cmd,  ingame,   2,    "maximum burden picked up before prompt"),
    flag(  "pickup_thrown",    cmd,  ingame,   on,   "autopickup items you threw or fired"),
    flag(  "prayconfirm",      cmd,  ingame,   on,   "use confirmation prompt when #pray command issued"),
    flag(  "pushweapon",       cmd,  ingame,   off,  "offhand the old weapon when wielding a new one"),
    flag(  "show_uncursed",    menu, ingame,   on,   "always show uncursed status"),
    flag(  "server_messages",  menu, ingame,   on,   "deliver messages from other players"),
    flag(  "showrace",         map,  ingame,   off,  "show yourself by your race rather than by role"),
    flag(  "sortpack",         menu, ingame,   on,   "group similar kinds of objects in inventory"),
    flag(  "sparkle",          map,  ingame,   on,   "display sparkly effect for resisted magical attacks"),
    flag(  "tombstone",        menu, ingame,   on,   "print tombstone when you die"),
    flag(  "travel_interrupt", cmd,  ingame,   on,   "interrupt travel (_) when a hostile is in sight"),
    flag(  "verbose",          menu, ingame,   on,   "put more information in combat messages"),
    text(  "name",             pers, lasting,        "character name"),
    pick(  "mode",             fun,  lasting,  0,    "disable death and maybe enable debug features"),
    text(  "seed",             net,  lasting,        "seed: blank; or 16 letters to play a set non-scoring dungeon"),
    pick(  "timezone",         pers, lasting,  0,    "time zone to use for time-dependent effects"),
    flag(  "viridira",         play, lasting,  on,   "the E-word repels monsters"),
    flag(  "reincarnation",    play, lasting,  on,   "Special Rogue-like levels"),
    flag(  "seduction",        play, lasting,  on,   "certain monsters may seduce you"),
    flag(  "bones",            net,  lasting,  on,   "allow encountering levels from previous games"),
    flag(  "permablind",       chal, lasting,  off,  "spend the whole game blind"),
    flag(  "permahallu",       chal, lasting,  off,  "spend the whole game hallucinating"),
    flag(  "autowear",         chal, creation, on,   "automatically equip starting armor"),
    pick(  "polyinit",         fun,  lasting,  -1,   "play in monster form (non-scoring)"),
    flag(  "legacy",           menu, creation, on,   "print introductory message"),
    pick(  "align",            sel,  creation, -1,   "your starting alignment"),
    pick(  "gender",           sel,  creation, -1,   "your starting gender"),
    pick(  "race",             sel,  creation, -1,   "your starting race"),
    pick(  "role",             sel,  creation, -1,   "your starting role"),
    text(  "catname",          pers, creation,       "the name of your (first) cat"),
    text(  "dogname",          pers, creation,       "the name of your (first) dog"),
    text(  "horsename",        pers, creation,       "the name of your (first) horse"),
    pick(  "pettype",          pers, creation, 0,    "your preferred initial pet type"),
    zd_option_desc{},
};

// The extra element is the empty row at the end, whose null name stops the loop in new_opt_struct.
// Adding or removing an option without changing num_engine_options fails here at compile time.
static_assert(std::size(const_options) == num_engine_options + 1);

// The ids are what an option stores, so their order here is free. The default in const_options
// must be one of them: 121 gives "ask, default yes".
const zd_listitem disclose_list[] = {
    {45, "no"}, {110, "ask, default no"}, {121, "ask, default yes"}, {43, "yes"},
};
const zd_listitem menustyle_list[] = {{2, "partial"}, {3, "full"}};
const zd_listitem movecommand_list[] = {
    {0, "nointeraction"}, {1, "onlyitems"}, {2, "displace"}, {3, "pacifist"},
    {4, "attackhostile"}, {5, "traditional"}, {6, "standard"}, {7, "indiscriminate"},
    {8, "forcefight"},
};
const zd_listitem pickup_burden_list[] = {
    {0, "unencumbered"}, {1, "burdened"}, {2, "stressed"}, {3, "strained"}, {4, "overtaxed"},
    {5, "overloaded"},
};
const zd_listitem mode_list[] = {{0, "normal"}, {1, "challenge"}, {2, "explore"}, {3, "debug"}};
// The ids -1 and -2 stand for "ask" and "random" here and in gender_list, the same pair that
// with_ask_and_random appends for roles and races.
const zd_listitem align_list[] = {
    {0, "lawful"}, {1, "neutral"}, {2, "chaotic"}, {-1, "ask"}, {-2, "random"},
};
const zd_listitem gender_list[] = {{0, "male"}, {1, "female"}, {-1, "ask"}, {-2, "random"}};
// The ids are characters apart from "random", which is 0 and the default of the row. The -1 and -2
// of the other character selection lists have no entry here.
const zd_listitem pettype_list[] = {{'c', "cat"}, {'d', "dog"}, {'n', "no pet"}, {0, "random"}};
// The ids are characters, and default_rules names its classes by them. Iron balls have the digit
// character '0', which is not the number 0.
const zd_listitem autopickup_classes[] = {
    {'a', "any"},      {'$', "gold"},         {'"', "amulets"},     {')', "weapons"},
    {'[', "armor"},    {'=', "rings"},        {'(', "tools"},       {'%', "food"},
    {'!', "potions"},  {'?', "scrolls"},      {'+', "spellbooks"},  {'/', "wands"},
    {'*', "gems"},     {'`', "large stones"}, {'0', "iron balls"},  {'_', "chains"},
};
static_assert(std::size(autopickup_classes) == 16);

// The second field is an id from autopickup_classes: one rule to leave for any class, then rules
// to grab gold, scrolls, rings, wands and potions. fill_defaults takes the count from the array,
// so a rule can be added here alone.
const zd_autopickup_rule default_rules[] = {
    {"*zorkmid*", 'a', B_DONT_CARE, AP_LEAVE},
    {"",          '$', B_DONT_CARE, AP_GRAB},
    {"",          '?', B_DONT_CARE, AP_GRAB},
    {"",          '=', B_DONT_CARE, AP_GRAB},
    {"",          '/', B_DONT_CARE, AP_GRAB},
    {"",          '!', B_DONT_CARE, AP_GRAB},
};

//   option       longest value
struct string_limit { const char *name; int maxlen; };
// Every OPTTYPE_STRING row of const_options needs an entry here, since an option that is not found
// keeps the limit of zero from its row. The default pack order, 15 symbols long, fits within its
// 18.
const string_limit string_limits[] = {
    {"name",      32},
    {"seed",      16},
    {"fruit",     32},
    {"packorder", 18},
    {"catname",   63},
    {"dogname",   63},
    {"horsename", 63},
};
// clang-format on

// ---- The choice lists built from other tables, once per process and never freed

constexpr int num_timezones = 105;
// The last index into mons that polyinit_choices looks at, itself included.
constexpr int polyinit_last_species = 356;
// Counts the "(off)" entry too, so there is room for 303 species.
constexpr int num_polyinit_choices = 304;

// N is the capacity and count the number of entries in use. Readers must go by count, because the
// entries after it are only zeroed.
template <size_t N>
struct choice_list {
    std::array<zd_listitem, N> items{};
    int count = 0;
};

// The ids 0 to N - 1 are the indexes that caption was called with, followed by the two special
// choices. The pointer that caption returns is stored as it is, so its text must live as long as
// the list.
template <size_t N>
choice_list<N + 2> with_ask_and_random(const char *(*caption)(int))
{
    choice_list<N + 2> list;
    for (size_t i = 0; i < N; i++)
        list.items[i] = {static_cast<int>(i), caption(static_cast<int>(i))};
    list.items[N] = {-1, "ask"};
    list.items[N + 1] = {-2, "random"};
    list.count = N + 2;
    return list;
}

const choice_list<num_roles + 2> &role_choices()
{
    // A function-local static is built on the first call and keeps its address, so options can
    // point into it for the rest of the process. A role without a male name is listed under its
    // female one.
    static const auto list = with_ask_and_random<num_roles>(
        [](int i) { return roles[i].name.m ? roles[i].name.m : roles[i].name.f; });
    return list;
}

const choice_list<num_races + 2> &race_choices()
{
    static const auto list =
        with_ask_and_random<num_races>([](int i) { return races[i].noun; });
    return list;
}

// A caption such as "UTC+0530" has 8 characters, and the ninth byte holds the terminator.
struct timezone_list {
    choice_list<num_timezones> choices;
    char captions[num_timezones][9];
};

const timezone_list &timezone_choices()
{
    static const timezone_list list = [] {
        timezone_list tz{};
        tz.choices.items[0] = {0, "UTC"};
        int n = 1;
        // Steps of a quarter of an hour from UTC-1200 (-48) to UTC+1400 (56). That is 48 zones
        // before zero and 56 after it, which with plain "UTC" makes the 105 of num_timezones.
        // Widening the range means raising that constant as well.
        for (int quarters = -48; quarters <= 56; quarters++) {
            // Zero is already the first entry; a second one would repeat its id and run past the
            // end of both arrays.
            if (!quarters)
                continue;
            // The sign is taken off before dividing, so that hours and minutes both come out
            // positive. For quarters = -14 this gives 210 minutes, and the caption is "UTC-0330".
            int minutes = (quarters < 0 ? -quarters : quarters) * 15;
            std::snprintf(tz.captions[n], sizeof tz.captions[n], "UTC%c%02d%02d",
                          quarters < 0 ? '-' : '+', minutes / 60, minutes % 60);
            // The id is the offset in seconds: -14 quarters become -12600. The row's default of 0
            // is therefore UTC.
            tz.choices.items[n] = {quarters * 900, tz.captions[n]};
            n++;
        }
        tz.choices.count = n;
        return tz;
    }();
    return list;
}

const choice_list<num_polyinit_choices> &polyinit_choices()
{
    static const auto list = [] {
        choice_list<num_polyinit_choices> poly;
        // Here -1 means "(off)", not "ask" as in the character selection lists, and it is the
        // default of the polyinit row.
        poly.items[poly.count++] = {-1, "(off)"};
        // Species flagged FlNoPoly are left out, so the id is the index into mons and not the
        // position in the list. The test on count keeps the array from overrunning: once it is
        // full, further species are passed over without a message.
        for (int mnum = 0; mnum <= polyinit_last_species; mnum++)
            if (!(mons[mnum].mflags2 & FlNoPoly) && poly.count < num_polyinit_choices)
                poly.items[poly.count++] = {mnum, mons[mnum].mname};
        return poly;
    }();
    return list;
}

// Borrows the entries: items points into a list that must outlive each option table given it.
struct enum_choices {
    const char *name;
    const zd_listitem *items;
    int count;
};

// The length is deduced from the array, so a choice added to a constant list is counted without
// another edit.
template <size_t N>
constexpr enum_choices fixed(const char *name, const zd_listitem (&items)[N])
{
    return {name, items, static_cast<int>(N)};
}

// Takes count rather than the size of the array, since polyinit_choices may leave entries unused.
// The list must be a static one, because only a pointer into it is kept.
template <typename List>
enum_choices built(const char *name, const List &list)
{
    return {name, list.items.data(), list.count};
}

// The array is set up on every call, so the first enumerated option already causes all four built
// lists to be made; later calls only fetch them.
void fill_choices(zd_option_desc &opt)
{
    const enum_choices choices[] = {
        fixed("disclose", disclose_list),
        fixed("menustyle", menustyle_list),
        fixed("movecommand", movecommand_list),
        fixed("pickup_burden", pickup_burden_list),
        fixed("mode", mode_list),
        fixed("align", align_list),
        fixed("gender", gender_list),
        fixed("pettype", pettype_list),
        built("role", role_choices()),
        built("race", race_choices()),
        built("timezone", timezone_choices().choices),
        built("polyinit", polyinit_choices()),
    };
    // Names are unique in choices, so at most one entry matches. An enumerated option without an
    // entry here would keep an empty list.
    for (const enum_choices &c : choices)
        if (!std::strcmp(opt.name, c.name))
            opt.e = {c.items, c.count};
}

void fill_string_limit(zd_option_desc &opt)
{
    for (const string_limit &limit : string_limits)
        if (!std::strcmp(opt.name, limit.name))
            opt.s.maxlen = limit.maxlen;
}

// Expects the clone, not const_options, since it changes the options it finds. The packorder and
// melon buffers end with this function, so their addresses must not be assigned to an option
// directly; the values go through zdlib_copy_option_value instead.
void fill_defaults(zd_option_desc *list)
{
    // One byte more than the 15 classes, zeroed, so that the string is terminated after the loop.
    char packorder[default_inv_order.size() + 1] = {};
    // Turns each object class into its symbol, which makes the default string follow both
    // default_inv_order and def_oc_syms.
    for (size_t i = 0; i < default_inv_order.size(); i++)
        packorder[i] = def_oc_syms[default_inv_order[i]];
    char melon[] = "melon";
    // The cast only satisfies the type of the field. default_rules is a const object, so nothing
    // may write through this pointer.
    zd_autopickup_rules rules = {const_cast<zd_autopickup_rule *>(default_rules),
                                 static_cast<int>(std::size(default_rules))};
    zdlib_copy_option_value(zdlib_find_option(list, "fruit"), zd_optvalue{.s = melon});
    zdlib_copy_option_value(zdlib_find_option(list, "packorder"), zd_optvalue{.s = packorder});
    zdlib_copy_option_value(zdlib_find_option(list, "autopickup_rules"),
                            zd_optvalue{.ar = &rules});
}

}  // namespace

// clang-format off
const zdlib_boolopt_map boolopt_map[27] = {
    {"autodig",          &flags.autodig},
    {"autodigdown",      &flags.autodigdown},
    {"autopickup",       &flags.pickup},
    {"autoquiver",       &flags.autoquiver},
    {"corridorbranch",   &flags.corridorbranch},
    {"message_abbrev",   &flags.hide_implied},
    {"multistage_equip", &flags.cblock},
    {"legacy",           &flags.legacy},
    {"pickup_thrown",    &flags.pickup_thrown},
    {"prayconfirm",      &flags.prayconfirm},
    {"pushweapon",       &flags.pushweapon},
    {"server_messages",  &flags.servermail},
    {"show_uncursed",    &flags.show_uncursed},
    {"showrace",         &flags.showrace},
    {"sortpack",         &flags.sortpack},
    {"sparkle",          &flags.sparkle},
    {"travel_interrupt", &flags.travel_interrupt},
    {"tombstone",        &flags.tombstone},
    {"verbose",          &flags.verbose},
    {"autowear",         &flags.autowear_starting_armor},
    {"viridira",         &flags.viridira_enabled},
    {"reincarnation",    &flags.rogue_enabled},
    {"seduction",        &flags.seduce_enabled},
    {"bones",            &flags.bones_enabled},
    {"permablind",       &flags.permablind},
    {"permahallu",       &flags.permahallu},
    {nullptr,            nullptr},
};
// clang-format on

zd_option_desc *new_opt_struct()
{
    // Works on a clone so that the constant rows stay as they are and each caller gets a table of
    // its own to change and free.
    zd_option_desc *list = zdlib_clone_optlist(const_options);
    for (zd_option_desc *opt = list; opt->name; opt++) {
        if (opt->type == OPTTYPE_ENUM)
            fill_choices(*opt);
        else if (opt->type == OPTTYPE_STRING)
            fill_string_limit(*opt);
        else if (opt->type == OPTTYPE_AUTOPICKUP_RULES)
            opt->a = {autopickup_classes, static_cast<int>(std::size(autopickup_classes))};
    }
    // Only fruit, packorder and autopickup_rules get a value here. The name, the seed and the
    // pets' names keep the null string of their rows, so readers must be ready for null.
    fill_defaults(list);
    return list;
}
