#pragma once
// The client's two option sets: the engine's game options, kept here while no game runs,
// and the interface options, mirrored into `settings` for the rest of the client.

#include <string>

#include "zandrel_types.h"

// Values of the enumerated interface options.
enum zd_animation { ANIM_INSTANT = 0, ANIM_INTERRUPTIBLE = 1, ANIM_ALL = 2, ANIM_SLOW = 3 };
enum zd_frame { FRAME_ALL = 0, FRAME_MENUS = 1, FRAME_NONE = 2 };
enum zd_menupaging { MP_LINES = 0, MP_PAGES = 1 };
enum zd_msgfading { MF_FADE = 0, MF_BLANK = 1, MF_LEAVE = 2 };
enum prevmsg_style { PREVMSG_SINGLE = 0, PREVMSG_MULTI = 1, PREVMSG_FULL = 2, PREVMSG_REVERSE = 3 };
enum zd_motd_setting { MOTD_TRUE = 0, MOTD_FALSE = 1, MOTD_ASK = 2 };
enum optstyles { OPTSTYLE_DESC = 0, OPTSTYLE_NAME = 1, OPTSTYLE_FULL = 2 };
enum autoable_boolean { AB_FALSE = 0, AB_TRUE = 1, AB_AUTO = 2 };
enum zd_palette {
    PALETTE_NONE = 0, PALETTE_DEFAULT = 1, PALETTE_ALT1 = 2, PALETTE_ALT2 = 3, PALETTE_ALT3 = 4,
    PALETTE_SATURATED = 5, PALETTE_TERTIARY = 6, PALETTE_TTERMINAL = 7, PALETTE_LCONSOLE = 8,
    PALETTE_EQUILUM = 9, PALETTE_DKPASTELS = 10, PALETTE_REDMOND = 11, PALETTE_VGA = 12,
    PALETTE_SEPTEMBER = 13, PALETTE_SEPTBRITE = 14,
};

// The interface option values; members are named as the rest of the client knows them.
struct interface_settings {
    zd_bool alt_is_esc;
    int animation;
    int whichframes; // option "border"
    std::string comment;
    zd_bool darkgray;
    zd_bool dungeoncolor; // "draw_branch"
    zd_bool use_inverse;  // "draw_detected"
    zd_bool visible_rock; // "draw_rock"
    zd_bool floorcolor;   // "draw_stepped"
    zd_bool hilite_pet;   // "draw_tame"
    zd_bool bgbranding;   // "draw_terrain"
    zd_bool extmenu;
    zd_bool extrawin; // "hintswindow"
    zd_bool invweight;
    int menu_headings; // attribute bits
    zd_bool mouse;
    int menupaging;
    zd_bool msgcolor;
    int msgfading;
    int msgheight;
    int msghistory;
    int msg_window;
    zd_bool msgnomerge; // stored; nothing acts on it
    int show_motd;      // "networkmotd"
    int optstyle;
    int palette;
    zd_bool prompt_inline;
    zd_bool end_own;    // "scores_own"
    int end_top;        // "scores_top"
    int end_around;     // "scores_around"
    int sidebar;        // an autoable_boolean
    zd_bool status3;
    std::string tileset;
};

extern interface_settings settings;

// The interface options with their current values, ended by an entry whose name is NULL.
// The key-map entry has no value and is not among them: see keymap_option.
extern zd_option_desc *curses_options;
// The entry that opens the key-map menu: its name, group and help text only.
extern const zd_option_desc keymap_option;
// The game options while no game runs (null before they were fetched).
extern zd_option_desc *zd_options;

// At start-up: every interface option at its default, then the interface option file.
void init_options();
// Fetches the game option list and reads the game option file over it; false when the
// engine (or server) gave no list.
bool read_zd_config();
void read_ui_config();
// Rewrite the option files whole; a failure is reported on standard error.
void write_zd_config();
void write_ui_config();

// Sets one option, interface or game, applying an interface option's effect; false when the
// name is unknown or the value refused.
bool curses_set_option(const char *name, zd_optvalue value);

// The current game options: during a play call a fresh list that the caller releases, else
// zd_options itself, which curses_free_zd_opts leaves alone.
zd_option_desc *curses_get_zd_opts();
void curses_free_zd_opts(zd_option_desc *opts);

// Frees both option lists at exit.
void free_options();
