// The command table: every command a client may send, in the fixed order whose indices the
// save keeps as the last command. Each row takes two lines: the name and description, then
// the default and alternative keys, whether it works while buried, the handler and the flags.

#include "cmd.h"

#include <iterator>

#include "apply.h"
#include "artifact.h"
#include "debugcmd.h"
#include "detect.h"
#include "display.h"
#include "do_drop.h"
#include "do_name.h"
#include "do_wear.h"
#include "dokick.h"
#include "dothrow.h"
#include "dungeon.h"
#include "eat.h"
#include "engrave.h"
#include "exper.h"
#include "gamestate.h"
#include "history.h"
#include "invent.h"
#include "invent_look.h"
#include "jump.h"
#include "level_types.h"
#include "light.h"
#include "light_tool.h"
#include "lock.h"
#include "look.h"
#include "messages.h"
#include "mon_ability.h"
#include "move.h"
#include "o_init.h"
#include "objnam.h"
#include "overview.h"
#include "pickup.h"
#include "polyself.h"
#include "potion.h"
#include "pray.h"
#include "read.h"
#include "ride.h"
#include "sacrifice.h"
#include "shk.h"
#include "sit.h"
#include "sp_lev_format.h"
#include "spell.h"
#include "talk.h"
#include "teleport.h"
#include "terrain.h"
#include "timer.h"
#include "trap_disarm.h"
#include "turn_undead.h"
#include "version.h"
#include "weapon.h"
#include "wield.h"
#include "you.h"
#include "zandrel_types.h"
#include "zap.h"

namespace {

// Sets the high bit and keeps the rest, so case matters: meta('a') is 0x61 | 0x80 = 0xe1, while
// meta('A') would be 0xc1. It works for other characters too, as in meta('2') = 0xb2. The cast to
// unsigned char keeps the result positive where plain char is signed; without it 0xe1 could become
// -31 and no longer match the key received.
constexpr unsigned char meta(char c) { return static_cast<unsigned char>(c | 0x80); }
// Keeps the low five bits, as terminals do for control keys: ctrl('X') is 0x58 & 0x1f = 0x18.
// Upper and lower case give the same code, so ctrl('x') cannot serve as a second key. Some codes
// coincide with other keys: ctrl('I') is 9, the same as Tab, and a digit collides with a letter,
// since ctrl('2') and ctrl('R') are both 0x12. Check a new control key against the existing rows
// by value, not by letter.
constexpr unsigned char ctrl(char c) { return static_cast<unsigned char>(c & 0x1f); }

// Names for the "buried" column, so that a row does not show a bare true or false between its keys
// and its handler. This value marks commands that stay available to a buried hero, such as "pray",
// "search" and the inventory displays. It says nothing about the handler: the "repeat" row is
// buried_ok although its handler is null, so a handler must be tested separately before it is
// called.
constexpr bool buried_ok = true;
// Marks commands refused while buried, among them "eat", "kick", "drop" and the four movement
// commands "move", "moveonly", "run" and "go". Two rows that share a handler should agree on it,
// as "offer" and "sacrifice" do with dosacrifice. The closing row, whose name is null, carries
// this value too, merely to fill the column; it is not a command, and it is why the array has one
// element more than num_commands.
constexpr bool not_buried = false;

}  // namespace

// clang-format off
//   name              description
//   key        altkey     buried      handler               flags
const cmd_desc cmdlist[num_commands + 1] = {
    {"adjust",         "adjust inventory letters",                                              // 0
     meta('a'), 0,         buried_ok,  doorganize,           ARG_OBJ | CMDF_EXT},
    {"annotate",       "name the current level",                                                // 1
     0,         0,         buried_ok,  donamelevel,          ARG_STR | CMDF_EXT | CMDF_MAINMENU},
    {"apply",          "use a tool or container or dip into a potion",                          // 2
     'a',       0,         not_buried, doapply,              ARG_DIR | ARG_POS | ARG_OBJ | ARG_STR},
    {"attributes",     "show status of your character",                                         // 3
     ctrl('X'), 0,         buried_ok,  doattributes,         CMDF_NOTIME | CMDF_MAINMENU},
    {"autoexplore",    "automatically explore until something happens",                         // 4
     'v',       0,         not_buried, doautoexplore,        0},
    {"cast",           "use a magical or supernatural ability",                                 // 5
     'Z',       0,         buried_ok,  docast,               ARG_DIR | ARG_POS | ARG_SPELL},
    {"chat",           "talk to someone",                                                       // 6
     'c',       meta('c'), buried_ok,  dotalk,               ARG_DIR | CMDF_EXT},
    {"close",          "close a door",                                                          // 7
     0,         0,         not_buried, doclose,              ARG_DIR},
    {"conduct",        "list status of voluntary challenges",                                   // 8
     0,         0,         buried_ok,  doconduct,            CMDF_EXT | CMDF_NOTIME},
    {"countgold",      "show gold, debt, credit, and unpaid items",                             // 9
     '$',       0,         buried_ok,  doprgold,             CMDF_NOTIME},
    {"dip",            "dip an object into something",                                          // 10
     meta('d'), 0,         not_buried, dodip,                ARG_OBJ | CMDF_EXT},
    {"discoveries",    "show your knowledge about items",                                       // 11
     '\\',      0,         buried_ok,  dodiscovered,         CMDF_NOTIME | CMDF_MAINMENU},
    {"drink",          "quaff a potion",                                                        // 12
     'q',       0,         not_buried, dodrink,              ARG_OBJ},
    {"drop",           "drop one item",                                                         // 13
     'd',       0,         not_buried, dodrop,               ARG_OBJ},
    {"eat",            "eat an item from inventory or the floor",                               // 14
     'e',       0,         not_buried, doeat,                ARG_OBJ},
    {"viridira",       "write an Viridira in the dust",                                         // 15
     ctrl('E'), 0,         not_buried, doviridira,           0},
    {"enhance",        "advance or check your character's skills",                              // 16
     meta('e'), 0,         buried_ok,  enhance_weapon_skill, CMDF_EXT | CMDF_MAINMENU},
    {"engrave",        "write on the floor",                                                    // 17
     'E',       0,         not_buried, doengrave,            ARG_OBJ | ARG_STR},
    {"equip",          "change your equipment",                                                 // 18
     'A',       '*',       not_buried, doequip,              CMDF_MAINMENU},
    {"farlook",        "say what is on a distant square",                                       // 19
     ';',       0,         buried_ok,  doquickwhatis,        ARG_POS | CMDF_NOTIME},
    {"fight",          "attack even if no hostile monster is visible",                          // 20
     'F',       0,         not_buried, dofight,              ARG_DIR},
    {"fire",           "throw your quivered item",                                              // 21
     'f',       0,         not_buried, dofire,               ARG_DIR | ARG_LIMIT},
    {"force",          "force a lock",                                                          // 22
     meta('f'), 0,         not_buried, doforce,              CMDF_EXT},
    {"grope",          "feel around for things at your feet",                                   // 23
     ctrl('G'), meta('g'), not_buried, dofeel,               0},
    {"history",        "show a list of your historic deeds",                                    // 24
     0,         0,         buried_ok,  dohistory,            CMDF_EXT | CMDF_NOTIME},
    {"idtrap",         "identify a trap",                                                       // 25
     '^',       0,         buried_ok,  doidtrap,             ARG_DIR | CMDF_NOTIME},
    {"inventory",      "show your inventory",                                                   // 26
     'i',       0,         buried_ok,  ddoinv,               CMDF_NOTIME},
    {"invoke",         "invoke an object's powers",                                             // 27
     'V',       meta('i'), buried_ok,  doinvoke,             ARG_OBJ | CMDF_EXT},
    {"jump",           "jump to a location",                                                    // 28
     meta('j'), 'j',       not_buried, dojump,               ARG_POS | CMDF_EXT},
    {"kick",           "kick an adjacent object or monster",                                    // 29
     ctrl('D'), 'k',       not_buried, dokick,               ARG_DIR},
    {"license",        "show the Zandrel license",                                              // 30
     0,         0,         buried_ok,  dolicense,            CMDF_HELP | CMDF_NOTIME},
    {"lookhere",       "describe the current square",                                           // 31
     ':',       0,         buried_ok,  dolook,               CMDF_NOTIME},
    {"loot",           "loot a bag or box on the floor",                                        // 32
     meta('l'), 'l',       not_buried, doloot,               CMDF_EXT},
    {"menuinv",        "show a partial inventory",                                              // 33
     'I',       0,         buried_ok,  dotypeinv,            CMDF_NOTIME},
    {"monster",        "use a monster's special ability",                                       // 34
     'M',       meta('m'), buried_ok,  domonability,         ARG_DIR | CMDF_EXT},
    {"multidrop",      "drop multiple items",                                                   // 35
     'D',       0,         not_buried, doddrop,              0},
    {"name",           "name a monster, item or type of object",                                // 36
     meta('n'), 'C',       buried_ok,  do_naming,            CMDF_EXT},
    {"namemon",        "christen a monster",                                                    // 37
     0,         0,         buried_ok,  do_mname,             ARG_POS | ARG_STR},
    {"nameitem",       "name an item",                                                          // 38
     0,         0,         buried_ok,  do_oname,             ARG_OBJ | ARG_STR},
    {"nametype",       "name a type of objects",                                                // 39
     0,         0,         buried_ok,  do_tname,             ARG_OBJ | ARG_STR},
    {"offer",          "offer a sacrifice to the gods",                                         // 40
     0,         0,         not_buried, dosacrifice,          ARG_OBJ | CMDF_EXT},
    {"open",           "open, close or unlock a door",                                          // 41
     'o',       0,         not_buried, doopen,               ARG_DIR},
    {"overview",       "show an overview of the dungeon",                                       // 42
     ctrl('O'), 0,         buried_ok,  dooverview,           CMDF_EXT | CMDF_NOTIME | CMDF_MAINMENU},
    {"pay",            "pay a shopkeeper",                                                      // 43
     'p',       0,         not_buried, dopay,                ARG_OBJ},
    {"pickup",         "take items from the floor",                                             // 44
     ',',       0,         not_buried, dopickup,             ARG_LIMIT},
    {"pray",           "pray to the gods for help",                                             // 45
     meta('p'), 0,         buried_ok,  dopray,               CMDF_EXT},
    {"quit",           "don't use this, use 'save' instead",                                    // 46
     meta('q'), 0,         buried_ok,  doquit,               CMDF_EXT | CMDF_NOTIME},
    {"quiver",         "ready an item for firing",                                              // 47
     'Q',       0,         not_buried, dowieldquiver,        ARG_OBJ},
    {"read",           "read a scroll or spellbook",                                            // 48
     'r',       0,         not_buried, doread,               ARG_OBJ},
    {"redraw",         "redraw the screen",                                                     // 49
     ctrl('R'), 0,         buried_ok,  doredrawcmd,          CMDF_NOTIME},
    {"repeat",         "repeat the last command or continue an interrupted command",            // 50
     ctrl('A'), 0,         buried_ok,  nullptr,              0},
    {"ride",           "ride (or stop riding) a monster",                                       // 51
     meta('r'), 0,         not_buried, doride,               ARG_DIR | CMDF_EXT},
    {"rub",            "rub a lamp or a stone",                                                 // 52
     0,         0,         not_buried, dorub,                ARG_OBJ | CMDF_EXT},
    {"sacrifice",      "offer a sacrifice to the gods",                                         // 53
     meta('o'), 0,         not_buried, dosacrifice,          ARG_OBJ | CMDF_EXT},
    {"search",         "search for hidden doors and traps",                                     // 54
     's',       0,         buried_ok,  dosearch,             ARG_LIMIT},
    {"showamulets",    "list your worn amulet",                                                 // 55
     '"',       0,         buried_ok,  dopramulet,           CMDF_NOTIME},
    {"showarmor",      "list your worn armor",                                                  // 56
     '[',       0,         buried_ok,  doprarm,              CMDF_NOTIME},
    {"showrings",      "list your worn rings",                                                  // 57
     '=',       0,         buried_ok,  doprring,             CMDF_NOTIME},
    {"showtools",      "list your worn eyewear",                                                // 58
     '(',       0,         buried_ok,  doprtool,             CMDF_NOTIME},
    {"showweapon",     "list your wielded weapons",                                             // 59
     ')',       0,         buried_ok,  doprwep,              CMDF_NOTIME},
    {"showworn",       "list your equipment",                                                   // 60
     0,         0,         buried_ok,  doprinuse,            CMDF_NOTIME},
    {"sit",            "sit down",                                                              // 61
     meta('s'), 0,         not_buried, dosit,                CMDF_EXT},
    {"spellbook",      "display and organise your magical abilities",                           // 62
     '+',       0,         buried_ok,  dovspell,             CMDF_MAINMENU},
    {"swapweapon",     "exchange wielded and alternate weapon",                                 // 63
     'x',       0,         not_buried, doswapweapon,         0},
    {"spoilers",       "generate spoilers automatically",                                       // 64
     0,         0,         buried_ok,  dospoilers,           CMDF_EXT | CMDF_NOTIME | CMDF_DEBUG},
    {"takeoff",        "take off an item you are wearing",                                      // 65
     'T',       'R',       not_buried, dounequip,            ARG_OBJ},
    {"teleport",       "use intrinsic or magical teleportation ability",                        // 66
     ctrl('T'), 0,         buried_ok,  dotele,               0},
    {"throw",          "throw an item",                                                         // 67
     't',       0,         not_buried, dothrow,              ARG_DIR | ARG_OBJ | ARG_LIMIT},
    {"travel",         "walk until a given square is reached",                                  // 68
     '_',       0,         buried_ok,  dotravel,             ARG_POS},
    {"turn",           "turn undead",                                                           // 69
     meta('t'), 0,         buried_ok,  doturn,               CMDF_EXT},
    {"twoweapon",      "toggle two-weapon combat",                                              // 70
     meta('2'), 'X',       not_buried, dotwoweapon,          CMDF_EXT},
    {"untrap",         "untrap something",                                                      // 71
     meta('u'), 'u',       not_buried, dountrap,             CMDF_EXT},
    {"version",        "displays the version number",                                           // 72
     0,         0,         buried_ok,  doversion,            CMDF_EXT | CMDF_HELP | CMDF_NOTIME},
    {"verhistory",     "display the version history",                                           // 73
     0,         0,         buried_ok,  doverhistory,         CMDF_EXT | CMDF_HELP | CMDF_NOTIME},
    {"wait",           "do nothing for one turn",                                               // 74
     '.',       0,         buried_ok,  donull,               ARG_LIMIT},
    {"wear",           "wear clothing, armor, or accessories",                                  // 75
     'W',       'P',       not_buried, dowear,               ARG_OBJ},
    {"wield",          "hold an item in your hands",                                            // 76
     'w',       0,         not_buried, dowield,              ARG_OBJ},
    {"wipe",           "wipe off your face",                                                    // 77
     meta('w'), 0,         not_buried, dowipe,               CMDF_EXT},
    {"whatis",         "describe what a symbol means",                                          // 78
     '/',       0,         buried_ok,  dowhatis,             ARG_POS | ARG_OBJ | ARG_STR | CMDF_HELP | CMDF_NOTIME},
    {"zap",            "zap a wand to use its magic",                                           // 79
     'z',       0,         not_buried, dozap,                ARG_DIR | ARG_OBJ},
    {"move",           "move one step",                                                         // 80
     0,         0,         not_buried, domovecmd,            ARG_DIR | ARG_LIMIT | CMDF_MOVE},
    {"moveonly",       "move, but don't fight or pick anything up",                             // 81
     'm',       0,         not_buried, domovecmd_nopickup,   ARG_DIR | ARG_LIMIT | CMDF_MOVE},
    {"run",            "run, interacting with things found on the way",                         // 82
     0,         0,         not_buried, dorun,                ARG_DIR | ARG_LIMIT | CMDF_MOVE},
    {"go",             "run until something happens, cautiously",                               // 83
     'g',       'G',       not_buried, dogo,                 ARG_DIR | ARG_LIMIT | CMDF_MOVE},
    {"welcome",        "(internal) display the 'welcome back!' message",                        // 84
     0,         0,         buried_ok,  dowelcome,            CMDF_INTERNAL},
    {"interrupt",      "(internal) cancels a multi-turn command",                               // 85
     0,         0,         buried_ok,  dointerrupt,          CMDF_INTERNAL},
    {"servercancel",   "(internal) reread the replay, someone moved",                           // 86
     0,         0,         buried_ok,  doservercancel,       CMDF_NOTIME | CMDF_INTERNAL},
    {"desync",         "(DEBUG) corrupt the save file",                                         // 87
     0,         0,         buried_ok,  wiz_desync,           CMDF_EXT | CMDF_DEBUG},
    {"detect",         "(DEBUG) detect monsters",                                               // 88
     0,         0,         buried_ok,  wiz_detect,           CMDF_EXT | CMDF_DEBUG},
    {"genesis",        "(DEBUG) create a monster",                                              // 89
     0,         0,         buried_ok,  wiz_genesis,          ARG_STR | ARG_LIMIT | CMDF_EXT | CMDF_DEBUG},
    {"hpset",          "(DEBUG) refill or change your current HP",                              // 90
     0,         0,         buried_ok,  wiz_hpset,            ARG_LIMIT | CMDF_EXT | CMDF_DEBUG},
    {"identify",       "(DEBUG) identify all items in the inventory",                           // 91
     ctrl('I'), 0,         buried_ok,  wiz_identify,         CMDF_EXT | CMDF_DEBUG},
    {"impossible",     "(DEBUG) test nonfatal error handling",                                  // 92
     0,         0,         buried_ok,  wiz_impossible,       CMDF_EXT | CMDF_DEBUG},
    {"levelchange",    "(DEBUG) change experience level",                                       // 93
     0,         0,         buried_ok,  wiz_level_change,     CMDF_EXT | CMDF_DEBUG},
    {"levelcide",      "(DEBUG) kill all other monsters on the level",                          // 94
     0,         0,         buried_ok,  wiz_levelcide,        CMDF_EXT | CMDF_DEBUG},
    {"lightsources",   "(DEBUG) show mobile light sources",                                     // 95
     0,         0,         buried_ok,  wiz_light_sources,    CMDF_EXT | CMDF_NOTIME | CMDF_DEBUG},
    {"levelteleport",  "(DEBUG) telport to a different level",                                  // 96
     ctrl('V'), 0,         buried_ok,  wiz_level_tele,       CMDF_DEBUG},
    {"monpolycontrol", "(DEBUG) control monster polymorphs",                                    // 97
     0,         0,         buried_ok,  wiz_mon_polycontrol,  CMDF_EXT | CMDF_DEBUG},
    {"panic",          "(DEBUG) test fatal error handling",                                     // 98
     0,         0,         buried_ok,  wiz_panic,            CMDF_EXT | CMDF_DEBUG},
    {"polyself",       "(DEBUG) polymorph self",                                                // 99
     0,         0,         buried_ok,  wiz_polyself,         CMDF_EXT | CMDF_DEBUG},
    {"printdungeon",   "(DEBUG) print dungeon structure",                                       // 100
     0,         0,         buried_ok,  wiz_where,            CMDF_EXT | CMDF_NOTIME | CMDF_DEBUG},
    {"rewind",         "(DEBUG) permanently undo gamestate changes",                            // 101
     0,         0,         buried_ok,  wiz_rewind,           CMDF_EXT | CMDF_NOTIME | CMDF_DEBUG},
    {"seenv",          "(DEBUG) show seen vectors",                                             // 102
     0,         0,         buried_ok,  wiz_show_seenv,       CMDF_EXT | CMDF_NOTIME | CMDF_DEBUG},
    {"showmap",        "(DEBUG) reveal the entire map",                                         // 103
     0,         0,         buried_ok,  wiz_map,              CMDF_EXT | CMDF_DEBUG},
    {"stats",          "(DEBUG) show memory statistics",                                        // 104
     0,         0,         buried_ok,  wiz_show_stats,       CMDF_EXT | CMDF_NOTIME | CMDF_DEBUG},
    {"timeout",        "(DEBUG) look at timeout queue",                                         // 105
     0,         0,         buried_ok,  wiz_timeout_queue,    CMDF_EXT | CMDF_NOTIME | CMDF_DEBUG},
    {"togglegen",      "(DEBUG) toggle monster generation",                                     // 106
     0,         0,         buried_ok,  wiz_togglegen,        CMDF_EXT | CMDF_DEBUG},
    {"vision",         "(DEBUG) show vision array",                                             // 107
     0,         0,         buried_ok,  wiz_show_vision,      CMDF_EXT | CMDF_NOTIME | CMDF_DEBUG},
    {"wish",           "(DEBUG) wish for an item",                                              // 108
     ctrl('W'), 0,         buried_ok,  wiz_wish,             CMDF_DEBUG},
    {"wizport",        "(DEBUG) teleport without fail",                                         // 109
     ctrl('F'), 0,         buried_ok,  wiz_teleport,         CMDF_DEBUG},
    {"wmode",          "(DEBUG) show wall modes",                                               // 110
     0,         0,         buried_ok,  wiz_show_wmodes,      CMDF_EXT | CMDF_NOTIME | CMDF_DEBUG},
    {nullptr,          nullptr,
     0,         0,         not_buried, nullptr,              0},
};
// clang-format on
static_assert(std::size(cmdlist) == 112);
