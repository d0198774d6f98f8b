// The rows of the interface options: group, type, default, limits or choices and help text.
#include "option_table.h"

#include <iterator>

namespace {

// Builds the constant table of interface options that init_options clones into the client's
// working list. A small builder function for each kind of option fills the fields that kind needs,
// so a row states just its name, group, default, limits or choices, and help text. Enumerated rows
// point at the choice arrays declared ahead of the builders. Row order is the order in which
// init_options applies the defaults. Code that walks the table stops at the entry with a null
// name, and a static_assert ties the number of rows to interface_option_count.
constexpr const char *cmds = "Commands and Confirmations";
// Rows of one group share one constant, so their heading text cannot drift apart. keymap_option in
// options.cpp is not a row of this table and spells out the text of cmds itself, so a change to
// that heading has to be made in both places.
constexpr const char *endgame = "Endgame Sequence";
constexpr const char *layout = "Screen Layout";
constexpr const char *mapdisp = "Map Display";
constexpr const char *menus = "Messages and Menus";
constexpr const char *online = "Online and Tournaments";
constexpr const char *terminal = "Terminal and Rendering";

// clang-format off
constexpr zd_listitem animation_choices[] = {
    {0, "instant (skip)"}, {1, "interruptible"}, {2, "animate normally"}, {3, "animate slowly"}};
constexpr zd_listitem border_choices[] = {{0, "screen and menus"}, {1, "menus only"}, {2, "nowhere"}};
// The stored value is the number in the entry, not its position: the default 512 of menu_headings
// selects "inverse", which stands second in this list. The entries can therefore be reordered
// freely, but renumbering one changes what a stored value means.
constexpr zd_listitem heading_choices[] = {{0, "none"}, {512, "inverse"}, {1024, "bold"}, {256, "underline"}};
constexpr zd_listitem paging_choices[] = {{0, "by lines"}, {1, "by pages"}};
constexpr zd_listitem fading_choices[] = {{0, "fade"}, {1, "blank"}, {2, "leave unchanged"}};
// The msg_window default of 2 selects "full".
constexpr zd_listitem msgwin_choices[] = {{0, "single"}, {1, "combination"}, {2, "full"}, {3, "reverse"}};
// Zero means "on" here, so the value cannot be tested like a boolean. The networkmotd default of 2
// selects "ask".
constexpr zd_listitem motd_choices[] = {{0, "on"}, {1, "off"}, {2, "ask"}};
constexpr zd_listitem optstyle_choices[] = {
    {0, "description only"}, {1, "name only"}, {2, "name + description"}};
// Numbered from 0 to 14 without gaps, and a static_assert after these arrays holds the count at
// 15, so adding or dropping a palette fails to compile until that number is changed too. The
// default of 1 selects "scrivet default", not the terminal's own colors.
constexpr zd_listitem palette_choices[] = {
    {0, "terminal default (may require new window)"}, {1, "scrivet default"},
    {2, "alternative 1"}, {3, "alternative 2"}, {4, "alternative 3"}, {5, "saturated bold"},
    {6, "tertiary colors"}, {7, "typical X11 terminal"}, {8, "Linux console"},
    {9, "equiluminous"}, {10, "dark pastels"}, {11, "Windows console"}, {12, "VGA text mode"},
    {13, "September Compromise"}, {14, "September Bright"}};
constexpr zd_listitem sidebar_choices[] = {{0, "never"}, {1, "always"}, {2, "auto"}};
// clang-format on
static_assert(std::size(palette_choices) == 15);

// The type written here decides how options.cpp treats the row: a boolean is mirrored through
// boolopt_map, so a new row of this kind also needs an entry there.
constexpr zd_option_desc boolean(const char *name, const char *group, bool on, const char *help)
{
    return {.name = name, .group = group, .helptxt = help, .birth_option = zd_birth_ingame,
            .type = OPTTYPE_BOOL, .value = {.b = on}, .i = {}};
}

// The parameters run value, min, max, so the msgheight row "8, 1, 40" means a default of 8 with
// limits 1 and 40.
constexpr zd_option_desc integer(const char *name, const char *group, int value, int min,
                                 int max, const char *help)
{
    // The initializer names max before min because C++ requires designators in the order the
    // members are declared. Naming them keeps the swap against the parameter order harmless.
    return {.name = name, .group = group, .helptxt = help, .birth_option = zd_birth_ingame,
            .type = OPTTYPE_INT, .value = {.i = value}, .i = {.max = max, .min = min}};
}

// Taking the choices by reference to an array lets the compiler deduce n, so the count always
// matches the list: border_choices gives 3. A plain pointer would not compile here.
template <size_t n>
constexpr zd_option_desc choice(const char *name, const char *group, int value,
                                const zd_listitem (&choices)[n], const char *help)
{
    // Only the address of the choices is kept, so the array has to outlive the row; those above
    // have static storage.
    return {.name = name, .group = group, .helptxt = help, .birth_option = zd_birth_ingame,
            .type = OPTTYPE_ENUM, .value = {.e = value},
            .e = {.choices = choices, .numchoices = static_cast<int>(n)}};
}

// Unlike the other builders this one is not constexpr, so a table with such rows is not guaranteed
// to be filled before the program starts running its initializers. Static initializers in other
// source files should not read the table.
zd_option_desc text(const char *name, const char *group, const char *value, const char *help)
{
    // The constant default is never freed: every holder works on a deep copy.
    return {.name = name, .group = group, .helptxt = help, .birth_option = zd_birth_ingame,
            .type = OPTTYPE_STRING, .value = {.s = const_cast<char *>(value)},
            .s = {.maxlen = 256}};
}

} // namespace

// clang-format off
const zd_option_desc interface_option_defaults[] = {
//  kind     name              group     default          limits                 help text
    boolean("alt_is_esc",      terminal, false,                                  "interpret Alt-letter as ESC letter"),
    choice( "animation",       cmds,     2,               animation_choices,     "how to animate multi-turn actions and events"),
    choice( "border",          layout,   0,               border_choices,        "what to draw borders around"),
    text(   "comment",         online,   "",                                     "no game effect, used to prove your ID in tournaments"),
    boolean("darkgray",        terminal, true,                                   "try to show 'black' as dark gray instead of dark blue"),
    boolean("draw_branch",     mapdisp,  true,                                   "use different renderings for different branches"),
    boolean("draw_detected",   mapdisp,  true,                                   "mark detected monsters"),
    boolean("draw_rock",       mapdisp,  false,                                  "make the walls of corridors visible"),
    boolean("draw_stepped",    mapdisp,  true,                                   "mark squares you have walked on"),
    boolean("draw_tame",       mapdisp,  true,                                   "mark tame and peaceful monsters"),
    boolean("draw_terrain",    mapdisp,  true,                                   "mark concealed traps and stairs"),
    boolean("extmenu",         cmds,     false,                                  "use a menu for selecting extended commands (#)"),
    boolean("hintswindow",     layout,   true,                                   "show the hints window (\"extrawin\")"),
    boolean("invweight",       menus,    true,                                   "show item weights in the inventory"),
    choice( "menu_headings",   menus,    512,             heading_choices,       "display style for menu headings"),
    boolean("mouse",           terminal, false,                                  "accept mouse input (where supported)"),
    choice( "menupaging",      menus,    0,               paging_choices,        "scrolling behaviour of menus"),
    boolean("msgcolor",        layout,   true,                                   "color messages depending on context"),
    choice( "msgfading",       layout,   0,               fading_choices,        "how to display old messages"),
    integer("msgheight",       layout,   8,     1, 40,                           "message window height"),
    integer("msghistory",      menus,    256,   20, 20000,                       "number of messages lines viewable via prevmsg"),
    choice( "msg_window",      menus,    2,               msgwin_choices,        "behaviour of the 'previous message' command"),
    boolean("msgnomerge",      menus,    false,                                  "messages always start on new lines"),
    choice( "networkmotd",     online,   2,               motd_choices,          "get tips and announcements from the Internet"),
    choice( "optstyle",        menus,    2,               optstyle_choices,      "option menu display style"),
    choice( "palette",         terminal, 1,               palette_choices,       "color palette used for text"),
    boolean("prompt_inline",   menus,    false,                                  "place prompts in the message window"),
    boolean("scores_own",      endgame,  false,                                  "show all your own scores in the list"),
    integer("scores_top",      endgame,  3,     0, 10000,                        "how many top scores to show"),
    integer("scores_around",   endgame,  2,     0, 100,                          "the number of scores shown around your score"),
    choice( "sidebar",         layout,   2,               sidebar_choices,       "when to draw the inventory sidebar"),
    boolean("status3",         layout,   true,                                   "3 line status display"),
    text(   "tileset",         terminal, "textunicode",                          "text or graphics for map drawing"),
    {.name = nullptr, .group = nullptr, .helptxt = nullptr, .birth_option = zd_birth_ingame,
     .type = OPTTYPE_BOOL, .value = {.b = 0}, .i = {}},
};
// clang-format on
static_assert(std::size(interface_option_defaults) == interface_option_count + 1);
