// Getting and setting the engine's options: each option's value lives in a game variable
// (`flags`, the hero record, the fruit name, or the creation record), and the table itself is
// rebuilt from constants on every call. Also the named-fruit chain and the bounded getenv.

#include "options.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include "ascii.h"
#include "calendar.h"
#include "checkpoint.h"
#include "common_options.h"
#include "drawing.h"
#include "gamestate.h"
#include "messages.h"
#include "options_table.h"
#include "rng.h"
#include "zandrel.h"

namespace {

constexpr int max_fruit_id = 127;
constexpr int max_getenv_length = 128;

struct optlist_deleter {
    void operator()(zd_option_desc *list) const { zdlib_free_optlist(list); }
};
using owned_optlist = std::unique_ptr<zd_option_desc, optlist_deleter>;

bool is(const char *name, const char *wanted) { return !std::strcmp(name, wanted); }

void copy_text(char *dest, size_t keep, const char *text)
{
    const size_t length = strnlen(text, keep);
    std::memcpy(dest, text, length);
    dest[length] = '\0';
}

void free_rules(zd_autopickup_rules *&rules)
{
    if (rules)
        std::free(rules->rules);
    std::free(rules);
    rules = nullptr;
}

// ---- Fruits

bool names_species(const char *text, size_t len)
{
    for (int mnum = 0; mnum < num_species; mnum++) {
        const char *name = mons[mnum].mname;
        if (std::strlen(name) != len)
            continue;
        size_t i = 0;
        while (i < len && ascii_tolower(name[i]) == ascii_tolower(text[i]))
            i++;
        if (i == len)
            return true;
    }
    return false;
}

bool has_prefix(const char *text, const char *prefix)
{
    return !std::strncmp(text, prefix, std::strlen(prefix));
}

bool ends_with(const char *text, const char *suffix, size_t &stem)
{
    size_t len = std::strlen(text), slen = std::strlen(suffix);
    stem = len - slen;
    return len > slen && !std::strcmp(text + stem, suffix);
}

bool is_food_name(const char *name)
{
    for (int otyp = bases[OCLASS_FOOD]; otyp < bases[OCLASS_FOOD + 1]; otyp++)
        if (otyp != SLIME_MOLD && obj_descr[otyp].oc_name &&
            !std::strcmp(obj_descr[otyp].oc_name, name))
            return true;
    return false;
}

// Whether the player's fruit name could be taken for a real object.
bool mistaken_for_object(const char *name)
{
    const char *after_digits = name;
    while (ascii_isdigit(*after_digits))
        after_digits++;
    size_t stem = 0;
    return is_food_name(name) || !*after_digits || ascii_isspace(*after_digits) ||
           has_prefix(name, "cursed ") || has_prefix(name, "uncursed ") ||
           has_prefix(name, "blessed ") || has_prefix(name, "partly eaten ") ||
           (has_prefix(name, "tin of ") &&
            (!std::strcmp(name + 7, "spinach") ||
             names_species(name + 7, std::strlen(name + 7)))) ||
           !std::strcmp(name, "empty tin") ||
           ((ends_with(name, " corpse", stem) || ends_with(name, " egg", stem)) &&
            names_species(name, stem) && !(getmonth() == 4 && getmday() == 1));
}

void make_unmistakable(char *name)
{
    char candied[sizeof gamestate.fruits.curname];
    std::snprintf(candied, sizeof candied, "candied %.23s", name);
    std::strcpy(name, candied);
}

// Once the chain is full, a new name shares an existing id. Inside a command the id is drawn
// on the main stream; outside one (an option set during play) no draw may happen, since it
// would move the stream outside the game log, so the id comes from the name itself.
enum class full_chain { draw, from_name };

int shared_id(const char *name, full_chain how)
{
    if (how == full_chain::draw)
        return rnd(max_fruit_id);
    uint32_t hash = 2166136261u;
    for (const char *p = name; *p && p < name + 32; p++)
        hash = (hash ^ static_cast<uint8_t>(*p)) * 16777619u;
    return static_cast<int>(hash % max_fruit_id) + 1;
}

int register_fruit(char *name, full_chain how)
{
    const bool own = name == gamestate.fruits.curname;
    if (own && mistaken_for_object(name))
        make_unmistakable(name);

    int highest = 0, id = 0;
    fruit **tail = &gamestate.fruits.chain;
    for (fruit *f = gamestate.fruits.chain; f; f = f->nextf) {
        highest = std::max(highest, static_cast<int>(f->fid));
        if (!id && !std::strncmp(f->fname, name, sizeof f->fname))
            id = f->fid;
        tail = &f->nextf;
    }
    if (!id && highest >= max_fruit_id) {
        id = shared_id(name, how);
    } else if (!id) {
        auto *f = static_cast<fruit *>(std::calloc(1, sizeof(fruit)));
        if (!f)
            panic("out of memory for a fruit");
        copy_text(f->fname, sizeof f->fname - 1, name);
        f->fid = id = highest + 1;
        *tail = f;
    }
    if (own)
        gamestate.fruits.current = id;
    return id;
}

// ---- The pack order

// The new order for text, or false when a character is no class from weapons to chains, is
// not in the current order or comes twice.
bool reorder_pack(const char *text, char (&order)[inv_order_length])
{
    char named[inv_order_length] = {};
    int n = 0;
    for (const char *p = text; *p; p++) {
        int oclass = def_char_to_objclass(*p);
        if (oclass < OCLASS_WEAPON || oclass > OCLASS_CHAIN || std::strchr(p + 1, *p) ||
            !std::memchr(flags.inv_order, oclass, inv_order_length) || n >= inv_order_length)
            return false;
        named[n++] = static_cast<char>(oclass);
    }
    for (char oclass : flags.inv_order)
        if (oclass && !std::memchr(named, oclass, n) && n < inv_order_length)
            named[n++] = oclass;
    std::memcpy(order, named, sizeof order);
    return true;
}

void pack_symbols(char *out)
{
    for (char oclass : flags.inv_order)
        if (oclass)
            *out++ = def_oc_syms[static_cast<uint8_t>(oclass)];
    *out = '\0';
}

// ---- Options kept only in the creation record

bool is_pet_option(const char *name)
{
    return is(name, "catname") || is(name, "dogname") || is(name, "horsename") ||
           is(name, "pettype");
}

void set_pet_option(const char *name, zd_optvalue value, newgame_options &ngo)
{
    if (is(name, "pettype"))
        ngo.preferred_pet = static_cast<char>(value.e);
    else
        copy_text(is(name, "catname")   ? ngo.catname
                  : is(name, "dogname") ? ngo.dogname
                                        : ngo.horsename,
                  sizeof ngo.catname - 1, value.s);
}

void set_mode(int mode)
{
    flags.debug = mode == MODE_WIZARD;
    flags.explore = mode == MODE_EXPLORE;
    flags.challenge = mode == MODE_CHALLENGE;
}

int current_mode()
{
    if (flags.debug)
        return MODE_WIZARD;
    if (flags.explore)
        return MODE_EXPLORE;
    return flags.challenge ? MODE_CHALLENGE : MODE_NORMAL;
}

// The game variable of an enumerated option other than mode and pettype, or null.
int32_t *enum_field(const char *name)
{
    struct field { const char *name; int32_t *addr; };
    const field fields[] = {
        {"pickup_burden", &flags.pickup_burden}, {"timezone", &flags.timezone},
        {"polyinit", &flags.polyinit_mnum},      {"align", &u.initalign},
        {"gender", &u.initgend},                 {"race", &u.initrace},
        {"role", &u.initrole},
    };
    for (const field &f : fields)
        if (is(name, f.name))
            return f.addr;
    return nullptr;
}

bool store_enum(const char *name, int id)
{
    if (int32_t *field = enum_field(name))
        *field = id;
    else if (is(name, "disclose"))
        flags.end_disclose = static_cast<char>(id);
    else if (is(name, "menustyle"))
        flags.menu_style = static_cast<char>(id);
    else if (is(name, "movecommand"))
        flags.interaction_mode = static_cast<u_interaction_mode>(id);
    else if (is(name, "mode"))
        set_mode(id);
    else
        return false;
    return true;
}

int read_enum(const char *name)
{
    if (const int32_t *field = enum_field(name))
        return *field;
    if (is(name, "disclose"))
        return flags.end_disclose;
    if (is(name, "menustyle"))
        return flags.menu_style;
    if (is(name, "movecommand"))
        return flags.interaction_mode;
    if (is(name, "mode"))
        return current_mode();
    return 0;  // pettype: not kept once a game exists
}

// Stores a value that passed every check; false for a name with no game variable.
bool store_value(const char *name, zd_optvalue value, newgame_options *newgame)
{
    if (zd_bool *flag = zdlib_find_boolopt(boolopt_map, name)) {
        *flag = value.b;
    } else if (is(name, "fruit")) {
        copy_text(gamestate.fruits.curname, sizeof gamestate.fruits.curname - 1, value.s);
        if (objects)
            register_fruit(gamestate.fruits.curname, full_chain::from_name);
    } else if (is(name, "packorder")) {
        return reorder_pack(value.s, flags.inv_order);
    } else if (is(name, "autopickup_rules")) {
        free_rules(flags.ap_rules);
        flags.ap_rules = zdlib_copy_autopickup_rules(value.ar);
    } else if (is(name, "name")) {
        copy_text(u.uplname, sizeof u.uplname - 1, value.s);
    } else if (is(name, "seed")) {
        // The seed field is fixed-width: no terminator when all of it is used.
        std::memset(flags.setseed, 0, sizeof flags.setseed);
        std::memcpy(flags.setseed, value.s, strnlen(value.s, seed_text_length));
    } else if (is_pet_option(name)) {
        set_pet_option(name, value, *newgame);
    } else {
        return store_enum(name, value.e);
    }
    return true;
}

// Fills one entry of the table with the running game's value.
void report_value(zd_option_desc &opt)
{
    char text[64] = {};
    switch (opt.type) {
    case OPTTYPE_BOOL:
        if (const zd_bool *flag = zdlib_find_boolopt(boolopt_map, opt.name))
            opt.value.b = *flag;
        else
            impossible("no boolean for option '%s'", opt.name);
        return;
    case OPTTYPE_ENUM:
        opt.value.e = read_enum(opt.name);
        return;
    case OPTTYPE_AUTOPICKUP_RULES:
        zdlib_copy_option_value(&opt, zd_optvalue{.ar = flags.ap_rules});
        return;
    default:
        break;
    }
    if (is(opt.name, "fruit"))
        copy_text(text, 31, gamestate.fruits.curname);
    else if (is(opt.name, "packorder"))
        pack_symbols(text);
    else if (is(opt.name, "name"))
        copy_text(text, 31, u.uplname);
    else if (is(opt.name, "seed"))
        std::memcpy(text, flags.setseed, seed_text_length);
    else if (!is_pet_option(opt.name))
        impossible("unknown option '%s'", opt.name);
    zdlib_copy_option_value(&opt, zd_optvalue{.s = text});
}

}  // namespace

// ---- The table

zd_option_desc *default_options() { return new_opt_struct(); }

bool set_option(const char *name, zd_optvalue value, newgame_options *newgame)
{
    if (program_state.followmode != FM_PLAY || !name)
        return false;
    owned_optlist list(new_opt_struct());
    const zd_option_desc *opt = zdlib_find_option(list.get(), name);
    if (!opt || (program_state.game_running && opt->birth_option != zd_birth_ingame) ||
        !zdlib_option_value_ok(opt, value))
        return false;
    // Pet names and the pet type exist only in the creation record.
    if (is_pet_option(name) && !newgame)
        return false;
    return store_value(name, value, newgame);
}

void initoptions()
{
    flags.travelcc = {-1, -1};
    flags.mon_generation = true;
    std::memset(flags.inv_order, 0, sizeof flags.inv_order);
    std::memcpy(flags.inv_order, default_inv_order.data(), default_inv_order.size());
    free_fruit_chain();
    std::strcpy(gamestate.fruits.curname, "slime mold");
    fruitadd(gamestate.fruits.curname);
}

int fruitadd(char *name) { return register_fruit(name, full_chain::draw); }

void free_fruit_chain()
{
    while (fruit *f = gamestate.fruits.chain) {
        gamestate.fruits.chain = f->nextf;
        std::free(f);
    }
}

const char *zd_getenv(const char *name)
{
    const char *value = std::getenv(name);
    return value && std::strlen(value) <= max_getenv_length ? value : nullptr;
}

// ---- Exported calls

extern "C" zd_option_desc *zd_get_options(void)
{
    zd_option_desc *list = new_opt_struct();
    if (program_state.game_running)
        for (zd_option_desc *opt = list; opt->name; opt++)
            report_value(*opt);
    return list;
}

extern "C" zd_bool zd_set_option(const char *name, union zd_optvalue value)
{
    return run_checkpointed([&]() -> zd_bool { return set_option(name, value, nullptr); },
                            [](int) -> zd_bool { return 0; });
}
