// The display symbol tables, the class symbol lookups, the unique symbol names of object
// types and species, and the drawing record handed to front ends. Front ends pick their
// own glyphs and tiles by symbol name; this unit only says what each map layer may show.

#include "drawing.h"

#include "colors.h"
#include "xmalloc.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string_view>

namespace {

// Written where a square should show a space: unexplored area, solid rock, air and the centre
// square of an explosion. A named constant keeps those entries visible in the columns of the
// tables.
constexpr char blank = ' ';
// Added to a base colour instead of replacing it. Only the two long staircases use it: a ladder up
// and a long staircase up are both a yellow '<', and the underline is what tells them apart on a
// character display.
constexpr int underlined = CLR_UNDERLINE;

// One background symbol with its proof of position. The public arrays defsyms and defexplain are
// cut from these rows by column(), so a symbol and its explanation cannot drift apart.
struct bg_row {
    // Never reaches the public arrays. It exists so that keyed_in_order can check at compile time
    // that each row sits at the index its enumerator stands for.
    bg_symbol key;
    zd_symdef sym;
    // Kept apart from the symbol name because several symbols may share one text: the eleven wall
    // pieces have eleven names, and all of them explain as "wall".
    const char *explain;
};

// clang-format off
constexpr bg_row bg_rows[] = {
//   key             ch      symname          colour                     explanation
    {S_unexplored,  {blank, "unexplored",    CLR_GRAY},                 "unexplored area"},
    {S_stone,       {blank, "stone",         CLR_GRAY},                 "solid rock"},
    {S_vwall,       {'|',   "vwall",         CLR_GRAY},                 "wall"},
    {S_hwall,       {'-',   "hwall",         CLR_GRAY},                 "wall"},
    {S_tlcorn,      {'-',   "tlcorn",        CLR_GRAY},                 "wall"},
    {S_trcorn,      {'-',   "trcorn",        CLR_GRAY},                 "wall"},
    {S_blcorn,      {'-',   "blcorn",        CLR_GRAY},                 "wall"},
    {S_brcorn,      {'-',   "brcorn",        CLR_GRAY},                 "wall"},
    {S_crwall,      {'-',   "crwall",        CLR_GRAY},                 "wall"},
    {S_tuwall,      {'-',   "tuwall",        CLR_GRAY},                 "wall"},
    {S_tdwall,      {'-',   "tdwall",        CLR_GRAY},                 "wall"},
    {S_tlwall,      {'|',   "tlwall",        CLR_GRAY},                 "wall"},
    {S_trwall,      {'|',   "trwall",        CLR_GRAY},                 "wall"},
    {S_corr,        {'#',   "corr",          CLR_GRAY},                 "corridor"},
    {S_room,        {'.',   "room",          CLR_GRAY},                 "the floor of a room"},
    {S_pool,        {'}',   "pool",          CLR_BLUE},                 "water"},
    {S_air,         {blank, "air",           CLR_CYAN},                 "air"},
    {S_cloud,       {'#',   "cloud",         CLR_GRAY},                 "cloud"},
    {S_water,       {'}',   "water",         CLR_BLUE},                 "underwater"},
    {S_ice,         {'.',   "ice",           CLR_CYAN},                 "ice"},
    {S_lava,        {'}',   "lava",          CLR_RED},                  "molten lava"},
    {S_ndoor,       {'.',   "ndoor",         CLR_GRAY},                 "doorway"},
    {S_vodoor,      {'-',   "vodoor",        CLR_BROWN},                "open door"},
    {S_hodoor,      {'|',   "hodoor",        CLR_BROWN},                "open door"},
    {S_vcdoor,      {'+',   "vcdoor",        CLR_BROWN},                "closed door"},
    {S_hcdoor,      {'+',   "hcdoor",        CLR_BROWN},                "closed door"},
    {S_bars,        {'#',   "bars",          CLR_CYAN},                 "iron bars"},
    {S_tree,        {'#',   "tree",          CLR_GREEN},                "tree"},
    {S_upstair,     {'<',   "upstair",       CLR_WHITE},                "staircase up"},
    {S_dnstair,     {'>',   "dnstair",       CLR_WHITE},                "staircase down"},
    {S_upladder,    {'<',   "upladder",      CLR_YELLOW},               "ladder up"},
    {S_dnladder,    {'>',   "dnladder",      CLR_YELLOW},               "ladder down"},
    {S_upsstair,    {'<',   "upsstair",      CLR_YELLOW + underlined},  "long staircase up"},
    {S_dnsstair,    {'>',   "dnsstair",      CLR_YELLOW + underlined},  "long staircase down"},
    {S_altar,       {'_',   "altar",         CLR_GRAY},                 "altar"},
    {S_grave,       {'|',   "grave",         CLR_BLACK},                "grave"},
    {S_bench,       {'\\',  "bench",         CLR_GRAY},                 "bench"},
    {S_throne,      {'\\',  "throne",        CLR_YELLOW},               "opulent throne"},
    {S_sink,        {'#',   "sink",          CLR_GRAY},                 "sink"},
    {S_fountain,    {'{',   "fountain",      CLR_BLUE},                 "fountain"},
    {S_magic_chest, {'(',   "magic chest",   CLR_BRIGHT_MAGENTA},       "magic chest"},
    {S_puddle,      {'}',   "shallow water", CLR_CYAN},                 "shallow water"},
    {S_vodbridge,   {'#',   "vodbridge",     CLR_BROWN},                "lowered drawbridge"},
    {S_hodbridge,   {'#',   "hodbridge",     CLR_BROWN},                "lowered drawbridge"},
    {S_vcdbridge,   {'+',   "vcdbridge",     CLR_YELLOW},               "raised drawbridge"},
    {S_hcdbridge,   {'+',   "hcdbridge",     CLR_YELLOW},               "raised drawbridge"},
};

// Index = trap type - 1; the symbol name is also the trap's explanation.
constexpr zd_symdef trap_rows[] = {
    {'^', "arrow trap",           CLR_CYAN},
    {'^', "dart trap",            CLR_CYAN},
    {'^', "falling rock trap",    CLR_GRAY},
    {'^', "squeaky board",        CLR_BROWN},
    {'^', "bear trap",            CLR_CYAN},
    {'^', "land mine",            CLR_RED},
    {'^', "rolling boulder trap", CLR_WHITE},
    {'^', "sleeping gas trap",    CLR_BRIGHT_CYAN},
    {'^', "rust trap",            CLR_BLUE},
    {'^', "fire trap",            CLR_ORANGE},
    {'^', "pit",                  CLR_BLACK},
    {'^', "spiked pit",           CLR_BLACK},
    {'^', "hole",                 CLR_GREEN},
    {'^', "trap door",            CLR_GREEN},
    {'^', "vibrating square",     CLR_YELLOW},
    {'^', "teleportation trap",   CLR_MAGENTA},
    {'^', "level teleporter",     CLR_BRIGHT_MAGENTA},
    {'^', "magic portal",         CLR_BRIGHT_MAGENTA},
    {'^', "web",                  CLR_GRAY},
    {'^', "statue trap",          CLR_GRAY},
    {'^', "magic trap",           CLR_YELLOW},
    {'^', "anti-magic field",     CLR_BRIGHT_BLUE},
    {'^', "polymorph trap",       CLR_BRIGHT_GREEN},
    {'^', "stinking cloud trap",  CLR_GREEN},
};

// Has no key, so nothing but the row count is checked for warnings and the order must be kept by
// hand.
struct warning_row {
    zd_symdef sym;
    const char *explain;
};

// The index is the warning level counted from 0. The character is that index as a digit, while the
// number in the name is one higher: row 3 shows '3' and is named "warn4".
constexpr warning_row warning_rows[] = {
    {{'0', "warn1", CLR_WHITE},          "unknown creature causing you worry"},
    {{'1', "warn2", CLR_RED},            "unknown creature causing you concern"},
    {{'2', "warn3", CLR_RED},            "unknown creature causing you anxiety"},
    {{'3', "warn4", CLR_RED},            "unknown creature causing you disquiet"},
    {{'4', "warn5", CLR_MAGENTA},        "unknown creature causing you alarm"},
    {{'5', "warn6", CLR_BRIGHT_MAGENTA}, "unknown creature causing you dread"},
};

// Feeds def_oc_syms and oclass_names, both indexed by object class.
struct object_class_row {
    object_class key;
    // Zero for RANDOM_CLASS, which has no character; the other classes each have a different one,
    // so a lookup by character has at most one answer.
    char sym;
    // Null for RANDOM_CLASS, so code that prints from oclass_names must not pass that class.
    const char *plural;
};

// Rows follow the numbering of object_class. A new class goes in at its enumerator's position, and
// its character must differ from the others or def_char_to_objclass will find just the
// lower-numbered class.
constexpr object_class_row object_class_rows[] = {
    {RANDOM_CLASS,       0,    nullptr},
    {OCLASS_ILLEGAL,     ']',  "illegal objects"},
    {OCLASS_WEAPON,      ')',  "weapons"},
    {OCLASS_ARMOR,       '[',  "armor"},
    {OCLASS_RING,        '=',  "rings"},
    {OCLASS_AMULET,      '"',  "amulets"},
    {OCLASS_TOOL,        '(',  "tools"},
    {OCLASS_FOOD,        '%',  "food"},
    {OCLASS_POTION,      '!',  "potions"},
    {OCLASS_SCROLL,      '?',  "scrolls"},
    {OCLASS_SPELLBOOK,   '+',  "spellbooks"},
    {OCLASS_WAND,        '/',  "wands"},
    {OCLASS_COIN,        '$',  "coins"},
    {OCLASS_GEM,         '*',  "rocks"},
    {OCLASS_LARGE_STONE, '`',  "large stones"},
    {OCLASS_BALL,        '0',  "iron balls"},
    {OCLASS_CHAIN,       '_',  "chains"},
    {OCLASS_VENOM,       '.',  "venoms"},
};

// Feeds def_monsyms and monexplain, both indexed by monster class.
struct monster_class_row {
    monster_class key;
    // Zero for McNoClass and McInvisible. Since McInvisible lies in the middle of the table,
    // def_char_to_monclass has to test for zero at each row.
    char sym;
    // Null in the same two rows whose character is zero; the two unused letters do have a text.
    const char *explain;
};

// Upper-case 'I' is absent because build_drawing_info gives it to the invisible-monster marker.
// Two pairs of classes share a text but not a character: 'z' and ';' are both sea monsters, 'm'
// and ']' both mimics.
constexpr monster_class_row monster_class_rows[] = {
    {McNoClass,     0,    nullptr},
    {McAnt,         'a',  "ant or other insect"},
    {McUnusedB,     'b',  "[unused - b]"},
    {McCockatrice,  'c',  "cockatrice"},
    {McDog,         'd',  "dog or other canine"},
    {McEye,         'e',  "eye, sphere, or light"},
    {McFeline,      'f',  "feline"},
    {McGremlin,     'g',  "gremlin or gargoyle"},
    {McHumanoid,    'h',  "humanoid"},
    {McImp,         'i',  "impish spirit"},
    {McJelly,       'j',  "jelly or blob"},
    {McKobold,      'k',  "kobold"},
    {McLizard,      'l',  "lizard, reptile, or amphibian"},
    {McMimic,       'm',  "mimic"},
    {McNymph,       'n',  "nymph"},
    {McOrc,         'o',  "orc"},
    {McPlant,       'p',  "plant"},
    {McQuadruped,   'q',  "quadruped"},
    {McRodent,      'r',  "rodent"},
    {McSpider,      's',  "arachnid or centipede"},
    {McTrapper,     't',  "trapper, piercer, or lurker above"},
    {McUnicorn,     'u',  "unicorn or horse"},
    {McVortex,      'v',  "vortex"},
    {McWorm,        'w',  "worm"},
    {McXan,         'x',  "xan or other fantastic insect"},
    {McUnusedY,     'y',  "[unused - y]"},
    {McSeaMonsterZ, 'z',  "sea monster"},
    {McAngel,       'A',  "angelic being"},
    {McBat,         'B',  "bat or bird"},
    {McCentaur,     'C',  "centaur"},
    {McDragon,      'D',  "dragon"},
    {McElemental,   'E',  "elemental"},
    {McFungus,      'F',  "fungus or mold"},
    {McGnome,       'G',  "gnome"},
    {McGiant,       'H',  "giant humanoid"},
    {McInvisible,   0,    nullptr},  // the invisible-monster marker has its own entry
    {McJabberwock,  'J',  "jabberwock, gryphon, or large dangerous bird"},
    {McKop,         'K',  "Keystone Kop"},
    {McLich,        'L',  "lich"},
    {McMummy,       'M',  "mummy"},
    {McNaga,        'N',  "naga"},
    {McOgre,        'O',  "ogre"},
    {McPudding,     'P',  "pudding or ooze"},
    {McElf,         'Q',  "elf"},
    {McRustMonster, 'R',  "rust monster or disenchanter"},
    {McSnake,       'S',  "snake"},
    {McTroll,       'T',  "troll"},
    {McBear,        'U',  "bear"},
    {McVampire,     'V',  "vampire"},
    {McWraith,      'W',  "wraith or ghost"},
    {McXorn,        'X',  "xorn, umber hulk, or other large deep-rock dweller"},
    {McApe,         'Y',  "apelike creature"},
    {McZombie,      'Z',  "zombie"},
    {McHuman,       '@',  "human or elf"},
    {McGolem,       '\'', "golem"},
    {McDemon,       '&',  "major demon"},
    {McEel,         ';',  "sea monster"},
    {McWormTail,    '~',  "long worm tail"},
    {McMimicDef,    ']',  "mimic"},
};
// clang-format on

static_assert(std::size(bg_rows) == num_bg_symbols);
// Trap rows carry no key, so this catches a missing or extra row but not two swapped ones.
static_assert(std::size(trap_rows) == num_trap_symbols);
static_assert(std::size(warning_rows) == num_warning_levels);
// The length test is needed beside the order test below: a table cut short at its end would still
// have each remaining key in place.
static_assert(std::size(object_class_rows) == OCLASS_COUNT);
static_assert(std::size(monster_class_rows) == McCount);

// True when each row's key equals its index. A gap, a swap or a repeated key fails at the first
// row that is out of step: with rows 2 and 3 exchanged, index 2 holds key 3 and the build stops.
// Being consteval, it costs nothing at run time.
template <typename Row, std::size_t n>
consteval bool keyed_in_order(const Row (&rows)[n]) {
    for (std::size_t i = 0; i < n; ++i)
        if (static_cast<std::size_t>(rows[i].key) != i)
            return false;
    return true;
}
static_assert(keyed_in_order(bg_rows));
static_assert(keyed_in_order(object_class_rows));
static_assert(keyed_in_order(monster_class_rows));

// Copies one column of a table of rows into an array indexed like the rows.
template <std::size_t n, typename Row, typename Pick>
constexpr auto column(const Row (&rows)[n], Pick pick) {
    // The element type is whatever pick returns, so one template yields arrays of zd_symdef, of
    // char or of string pointers. The pointers are copied as they are and refer to string
    // literals, which live as long as the process.
    std::array<decltype(pick(rows[0])), n> out{};
    for (std::size_t i = 0; i < n; ++i)
        out[i] = pick(rows[i]);
    return out;
}

// Serves tables whose rows are plain symbols without key or explanation; the pick returns the
// whole row.
template <std::size_t n>
constexpr std::array<zd_symdef, n> to_array(const zd_symdef (&rows)[n]) {
    return column(rows, [](const zd_symdef &s) { return s; });
}

// Unique names are at most this long, as front ends and tilesets expect.
constexpr std::size_t max_unique_name = 80;

// A fixed grid of 81 bytes per object type, so the finished names need no separate allocations and
// each has a stable address.
struct unique_names {
    char text[num_object_types][max_unique_name + 1];
};

// The base text of a row formatted by its class: the appearance when the type has one,
// else its true name.
void format_class_text(int otyp, char *buf, std::size_t size) {
    // The type must have at least one of the two texts. The closing row of the object table has
    // neither and would leave base null.
    const objdescr &d = obj_descr[otyp];
    const char *base = d.oc_descr ? d.oc_descr : d.oc_name;
    const char *pattern = "%s";
    // The class word keeps like appearances of different classes apart: "ruby" becomes "ruby ring"
    // for one type and "ruby potion" for another. Classes without a case, such as weapons, tools
    // and scrolls, keep their text as it stands.
    switch (const_objects[otyp].oc_class) {
    case OCLASS_RING: pattern = "%s ring"; break;
    // An appearance starting with a capital A is taken to contain the word already: "Amulet of
    // Zaduzi" stays as it is, while "circular" becomes "circular amulet".
    case OCLASS_AMULET: pattern = base[0] == 'A' ? "%s" : "%s amulet"; break;
    case OCLASS_POTION: pattern = "%s potion"; break;
    case OCLASS_SPELLBOOK: pattern = "%s spellbook"; break;
    case OCLASS_WAND: pattern = "%s wand"; break;
    // Also applies to gems without an appearance, so the plain rock comes out as "rock gem".
    case OCLASS_GEM: pattern = "%s gem"; break;
    default: break;
    }
    std::snprintf(buf, size, pattern, base);
}

// Rows whose texts are equal form a group; each row but the first of the whole table
// gets "s <n>" with n the number of earlier rows of its group.
unique_names initialize_unique_object_names() {
    // All base texts must exist before groups can be counted, hence a first pass over every type.
    unique_names names{};
    for (int otyp = 0; otyp < num_object_types; ++otyp)
        format_class_text(otyp, names.text[otyp], sizeof names.text[otyp]);
    // Suffixes go into this copy while comparisons keep reading the original texts. Done in place,
    // the first "bag" would turn into "bags 0" and the later bags would no longer match it.
    unique_names result = names;
    for (int otyp = 0; otyp < num_object_types; ++otyp) {
        int first = otyp, earlier = 0, members = 0;
        // Scans the whole table for each type, not just the earlier rows, since the first member
        // must also know that others follow. The cost is quadratic, but it is paid once.
        for (int other = 0; other < num_object_types; ++other) {
            if (std::strcmp(names.text[other], names.text[otyp]) != 0)
                continue;
            first = other < first ? other : first;
            // Adds 1 for each equal row before this one. The four types that look like a "bag" get
            // 0, 1, 2 and 3.
            earlier += other < otyp;
            ++members;
        }
        // A text that occurs once needs no number, and the group that holds row 0 stays bare. The
        // first member of any other group is numbered too: the two conical hats become "conical
        // hats 0" and "conical hats 1".
        if (first == 0 || members == 1)
            continue;
        char *out = result.text[otyp];
        std::size_t len = std::strlen(out);
        // The size passed is what remains of the 81 bytes, so a long text loses part of its suffix
        // but stays terminated.
        std::snprintf(out + len, sizeof result.text[otyp] - len, "s %d", earlier);
    }
    return result;
}

// The table is built at the first call and then shared. The language guarantees a single build
// even if several threads arrive together, and pointers into it stay good until the process ends.
const unique_names &unique_object_names() {
    static const unique_names names = initialize_unique_object_names();  // built once per process
    return names;
}

// Front-end allocations: released whole by the next build.
struct drawing_state {
    // Head of the chain holding the drawing record, its symbol arrays and the composed monster
    // names.
    xmalloc_block *xm_drawing = nullptr;
};
// There is one chain for the process, so only one drawing record can be alive at a time.
drawing_state state;

// Returns raw memory on the shared chain, or null on failure. No constructor runs, so it suits
// plain types whose elements the caller then fills in.
template <typename T>
T *alloc_on_chain(std::size_t count) {
    return static_cast<T *>(xmalloc(&state.xm_drawing, sizeof(T) * count));
}

constexpr std::string_view were_prefix = "were";
// Made from a literal, so data() ends in a NUL; make_mon_name relies on that when it prints it
// with %s.
constexpr std::string_view human_prefix = "human ";

}  // namespace

const std::array<zd_symdef, num_bg_symbols> defsyms =
    column(bg_rows, [](const bg_row &r) { return r.sym; });
const std::array<const char *, num_bg_symbols> defexplain =
    column(bg_rows, [](const bg_row &r) { return r.explain; });
const std::array<zd_symdef, num_trap_symbols> trapsyms = to_array(trap_rows);
// Reuses the symbol name as the explanation, so both arrays point at the same literals.
const std::array<const char *, num_trap_symbols> trapexplain =
    column(trap_rows, [](const zd_symdef &s) { return s.symname; });
const std::array<zd_symdef, num_warning_levels> warnsyms =
    column(warning_rows, [](const warning_row &r) { return r.sym; });
const std::array<const char *, num_warning_levels> warnexplain =
    column(warning_rows, [](const warning_row &r) { return r.explain; });

// clang-format off
const std::array<zd_symdef, num_explosion_squares> explsyms = {{
    {'/',   "exp_top_l", CLR_ORANGE}, {'-',   "exp_top_c", CLR_ORANGE}, {'\\', "exp_top_r", CLR_ORANGE},
    {'|',   "exp_mid_l", CLR_ORANGE}, {blank, "exp_mid_c", CLR_ORANGE}, {'|',  "exp_mid_r", CLR_ORANGE},
    {'\\',  "exp_bot_l", CLR_ORANGE}, {'-',   "exp_bot_c", CLR_ORANGE}, {'/',  "exp_bot_r", CLR_ORANGE},
}};

// An explosion kind or beam kind has no character of its own: its colour colours it all.
const std::array<zd_symdef, num_explosion_types> expltypes = {{
    {0, "dark",    CLR_BLACK},
    {0, "noxious", CLR_GREEN},
    {0, "muddy",   CLR_BROWN},
    {0, "wet",     CLR_BLUE},
    {0, "magical", CLR_MAGENTA},
    {0, "fiery",   CLR_ORANGE},
    {0, "frosty",  CLR_WHITE},
}};

// These give only the shape of a beam. The colour that goes with its kind comes from zaptypes,
// whose entries in turn have no character.
const std::array<zd_symdef, num_zap_directions> zapsyms = {{
    {'|',  "zap_v",  CLR_BRIGHT_BLUE},
    {'-',  "zap_h",  CLR_BRIGHT_BLUE},
    {'\\', "zap_ld", CLR_BRIGHT_BLUE},
    {'/',  "zap_rd", CLR_BRIGHT_BLUE},
}};

const std::array<zd_symdef, num_zap_types> zaptypes = {{
    {0, "missile",    CLR_BRIGHT_BLUE},
    {0, "fire",       CLR_ORANGE},
    {0, "frost",      CLR_CYAN},
    {0, "sleep",      CLR_MAGENTA},
    {0, "death",      CLR_BLACK},
    {0, "lightning",  CLR_WHITE},
    {0, "poison gas", CLR_GREEN},
    {0, "acid",       CLR_YELLOW},
}};

// Characters repeat within this table, for instance '*' for a digging beam and for the fourth
// shield frame, so only the name identifies an entry.
const std::array<zd_symdef, num_effect_symbols> effectsyms = {{
    {'*', "digbeam",   CLR_WHITE},
    {'!', "flashbeam", CLR_WHITE},
    {')', "boomleft",  CLR_BROWN},
    {'(', "boomright", CLR_BROWN},
    {'0', "shield1",   CLR_BRIGHT_BLUE},
    {'#', "shield2",   CLR_BRIGHT_BLUE},
    {'@', "shield3",   CLR_BRIGHT_BLUE},
    {'*', "shield4",   CLR_BRIGHT_BLUE},
    {'#', "gascloud",  CLR_BRIGHT_GREEN},
}};

// Eight squares with no centre: index 3 is the middle left and index 4 the middle right. In
// explsyms index 4 is the centre, so an index cannot be carried over from one to the other past 3.
const std::array<zd_symdef, num_swallow_squares> swallowsyms = {{
    {'/',  "swallow_top_l", CLR_ORANGE}, {'-',  "swallow_top_c", CLR_ORANGE}, {'\\', "swallow_top_r", CLR_ORANGE},
    {'|',  "swallow_mid_l", CLR_ORANGE},                                      {'|',  "swallow_mid_r", CLR_ORANGE},
    {'\\', "swallow_bot_l", CLR_ORANGE}, {'-',  "swallow_bot_c", CLR_ORANGE}, {'/',  "swallow_bot_r", CLR_ORANGE},
}};
// clang-format on

const char *const invismonexplain = "invisible monster";

const std::array<char, OCLASS_COUNT> def_oc_syms =
    column(object_class_rows, [](const object_class_row &r) { return r.sym; });
const std::array<const char *, OCLASS_COUNT> oclass_names =
    column(object_class_rows, [](const object_class_row &r) { return r.plural; });
const std::array<char, McCount> def_monsyms =
    column(monster_class_rows, [](const monster_class_row &r) { return r.sym; });
const std::array<const char *, McCount> monexplain =
    column(monster_class_rows, [](const monster_class_row &r) { return r.explain; });

// Returns OCLASS_COUNT, not a negative number, when no class has the character. Starting at
// OCLASS_ILLEGAL skips RANDOM_CLASS, whose zero would otherwise match a NUL.
int def_char_to_objclass(char ch) {
    for (int cls = OCLASS_ILLEGAL; cls < OCLASS_COUNT; ++cls)
        if (def_oc_syms[cls] == ch)
            return cls;
    return OCLASS_COUNT;
}

// A class without a symbol (the invisible marker's) never matches, not even NUL.
int def_char_to_monclass(char ch) {
    for (int cls = McAnt; cls < McCount; ++cls)
        if (def_monsyms[cls] != 0 && def_monsyms[cls] == ch)
            return cls;
    // Also the answer for 'I', which belongs to a marker and not to a class.
    return McCount;
}

// Gives an empty string, never null, for a type out of range. The result belongs to the shared
// name table: the caller must not free it, and it outlives any drawing record.
const char *make_object_name(int otyp) {
    if (otyp < 0 || otyp >= num_object_types)
        return "";
    return unique_object_names().text[otyp];
}

// The result is either the species' own name or a string on the drawing chain, so treat it as
// valid only until the next build_drawing_info or free_drawing_info. It is null only if allocation
// fails or the species itself has no name.
const char *make_mon_name(int mnum) {
    if (mnum < 0 || mnum >= num_species)
        return "";
    const permonst &pm = mons[mnum];
    // Both tests are needed: human-class species with other names stay unchanged, and a "were"
    // name in another class is left alone. The added word separates the human form from a beast
    // form of the same name.
    if (pm.mlet != McHuman || !std::string_view(pm.mname).starts_with(were_prefix))
        return pm.mname;
    // Prefix, name and the closing NUL: a human "werewolf" needs 6 + 8 + 1 = 15 bytes.
    std::size_t size = human_prefix.size() + std::strlen(pm.mname) + 1;
    char *name = alloc_on_chain<char>(size);
    if (name)
        std::snprintf(name, size, "%s%s", human_prefix.data(), pm.mname);
    return name;
}

// Fills all three fields even for a bad type number, which yields no character, an empty name and
// colour 0.
void populate_obj_symdef(int otyp, zd_symdef *out) {
    bool valid = otyp >= 0 && otyp < num_object_types;
    out->ch = valid ? def_oc_syms[const_objects[otyp].oc_class] : 0;
    out->symname = make_object_name(otyp);
    out->color = valid ? const_objects[otyp].oc_color : 0;
}

void populate_mon_symdef(int mnum, zd_symdef *out) {
    bool valid = mnum >= 0 && mnum < num_species;
    out->ch = valid ? def_monsyms[mons[mnum].mlet] : 0;
    // May be null after a failed allocation, which build_drawing_info checks for.
    out->symname = make_mon_name(mnum);
    out->color = valid ? mons[mnum].mcolor : 0;
}

// Returns a record that the chain owns, or null. Starting a build releases the previous one, so a
// front end must drop its old pointers first.
zd_drawing_info *build_drawing_info() {
    free_drawing_info();
    auto *info = alloc_on_chain<zd_drawing_info>(1);
    auto *objects_syms = alloc_on_chain<zd_symdef>(num_object_types);
    auto *invis = alloc_on_chain<zd_symdef>(1);
    auto *monsters = alloc_on_chain<zd_symdef>(num_species);
    // The four requests are tested together; whichever of them succeeded is already on the chain,
    // so one release undoes them all.
    if (!info || !objects_syms || !invis || !monsters) {
        free_drawing_info();
        return nullptr;
    }
    for (int otyp = 0; otyp < num_object_types; ++otyp)
        populate_obj_symdef(otyp, &objects_syms[otyp]);
    *invis = {'I', invismonexplain, CLR_BRIGHT_BLUE};
    for (int mnum = 0; mnum < num_species; ++mnum) {
        populate_mon_symdef(mnum, &monsters[mnum]);
        // A missing name fails the whole build, so a front end never gets a record with a null
        // monster name.
        if (!monsters[mnum].symname) {
            free_drawing_info();
            return nullptr;
        }
    }
    *info = {
        .bgelements = defsyms.data(), .traps = trapsyms.data(), .objects = objects_syms,
        .invis = invis, .monsters = monsters, .warnings = warnsyms.data(),
        .explsyms = explsyms.data(), .expltypes = expltypes.data(), .zapsyms = zapsyms.data(),
        .zaptypes = zaptypes.data(), .effects = effectsyms.data(),
        .swallowsyms = swallowsyms.data(), .num_bgelements = num_bg_symbols,
        .num_traps = num_trap_symbols, .num_objects = num_object_types,
        .num_monsters = num_species, .num_warnings = num_warning_levels,
        .num_expltypes = num_explosion_types, .num_zaptypes = num_zap_types,
        .num_effects = num_effect_symbols, .bg_feature_offset = bg_feature_offset};
    return info;
}

// Releases the record, its arrays and the composed names together. The constant symbol tables and
// the object names are not on the chain and stay usable.
void free_drawing_info() { xmalloc_cleanup(&state.xm_drawing); }
