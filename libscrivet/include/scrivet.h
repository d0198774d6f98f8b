/* The curses-compatible interface of the rendering library: windows of cells, attributes
 * and colour pairs, screen update, key input and text output. Back ends see the library
 * through scrivet_hooks.h instead. */
#ifndef SCRIVET_H
#define SCRIVET_H

#include <stdarg.h>
#include <stdint.h>
#include <wchar.h>

#define SCRIVET_EXPORT __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

#define OK 0
#define ERR (-1)

/* ---- Scalar types ---- */

/* Bits 8-12 are attributes, bits 13 and up the colour pair; bits 0-7 are always zero. */
typedef uint32_t attr_t;
/* Bits 0-7 are a code page 437 character, the rest attr_t bits. */
typedef uint32_t chtype;
/* A colour or pair number; -1 is the back end's default colour. */
typedef int16_t scrivet_color;
typedef int scrivet_bool;

#define A_NORMAL 0x0u
#define A_UNDERLINE 0x100u
#define A_REVERSE 0x200u
#define A_BOLD 0x400u
#define A_INVIS 0x800u
#define A_STANDOUT 0x700u
#define A_ATTRIBUTES 0xffffff00u
#define A_CHARTEXT 0xffu
#define COLOR_PAIR(n) ((attr_t)(n) << 13)
#define PAIR_NUMBER(a) ((int)((attr_t)(a) >> 13))

#define COLOR_BLACK 0
#define COLOR_RED 1
#define COLOR_GREEN 2
#define COLOR_YELLOW 3
#define COLOR_BLUE 4
#define COLOR_MAGENTA 5
#define COLOR_CYAN 6
#define COLOR_WHITE 7

enum scrivet_mousebutton {
    scrivet_mbutton_left = 0,
    scrivet_mbutton_middle = 1,
    scrivet_mbutton_right = 2,
    scrivet_mbutton_wheelup = 3,
    scrivet_mbutton_wheeldown = 4,
    scrivet_mbutton_hover = 5,
    scrivet_mbutton_count = 6
};

/* Per mouse button, the key value a click on a cell gives: -1 none, a code point, or
 * KEY_BIAS plus a key code. */
typedef int scrivet_mouse_bindings[6];

typedef struct scrivet_palette16 {
    unsigned char color[16][3]; /* red, green, blue of each of the 16 colours */
} scrivet_palette16;

/* One screen cell. chars holds a base character and up to four combining characters,
 * ending at the first 0 (five characters need no terminator); characters are 16-bit
 * units, so wider code points are stored as U+FFFD. color_on_screen is the colour value
 * the back ends draw: bits 0-3 foreground, 16 default foreground, bits 5-8 background,
 * 512 default background, 1024 underline. */
typedef struct scrivet_cell {
    attr_t attr;
    uint16_t chars[5];
    uint16_t color_on_screen;
    scrivet_mouse_bindings bindings;
} cchar_t;

/* A window; a subwindow shares its parent's cells and has the parent's stride. */
typedef struct scrivet_window {
    attr_t current_attr;                     /* merged into every cell written */
    scrivet_mouse_bindings current_bindings; /* given to every cell written or blanked */
    int y, x;                                /* cursor */
    int maxy, maxx;                          /* last row and column */
    int stride;                              /* cells per row of chararray */
    int scry, scrx;                          /* screen position of cell (0, 0) */
    int regy, regx;                          /* window position of tile (0, 0) */
    void *region;                            /* the window's tile region, or null */
    struct scrivet_window *parent, *child, *sibling;
    cchar_t *chararray;                      /* cell (r, c) is chararray[r * stride + c] */
    void **regionarray;                      /* per cell, row length maxx + 1; owned */
    int timeout;                             /* key-wait limit in ms, -1 none */
    scrivet_bool clear_on_refresh;
    scrivet_bool scrollok;
} WINDOW;

/* ---- Process-wide state ---- */

SCRIVET_EXPORT extern WINDOW *stdscr;
SCRIVET_EXPORT extern int LINES;
SCRIVET_EXPORT extern int COLS;
SCRIVET_EXPORT extern int COLORS;      /* 16 */
SCRIVET_EXPORT extern int COLOR_PAIRS; /* 32767 */
SCRIVET_EXPORT extern int TABSIZE;     /* 8 */

/* ---- Line-drawing cells: attr 0, one character, bindings 0 ---- */

SCRIVET_EXPORT extern const cchar_t *const WACS_BLOCK;
SCRIVET_EXPORT extern const cchar_t *const WACS_BOARD;
SCRIVET_EXPORT extern const cchar_t *const WACS_BTEE;
SCRIVET_EXPORT extern const cchar_t *const WACS_BULLET;
SCRIVET_EXPORT extern const cchar_t *const WACS_CKBOARD;
SCRIVET_EXPORT extern const cchar_t *const WACS_DARROW;
SCRIVET_EXPORT extern const cchar_t *const WACS_DEGREE;
SCRIVET_EXPORT extern const cchar_t *const WACS_DIAMOND;
SCRIVET_EXPORT extern const cchar_t *const WACS_GEQUAL;
SCRIVET_EXPORT extern const cchar_t *const WACS_HLINE;
SCRIVET_EXPORT extern const cchar_t *const WACS_LANTERN;
SCRIVET_EXPORT extern const cchar_t *const WACS_LARROW;
SCRIVET_EXPORT extern const cchar_t *const WACS_LEQUAL;
SCRIVET_EXPORT extern const cchar_t *const WACS_LLCORNER;
SCRIVET_EXPORT extern const cchar_t *const WACS_LRCORNER;
SCRIVET_EXPORT extern const cchar_t *const WACS_LTEE;
SCRIVET_EXPORT extern const cchar_t *const WACS_NEQUAL;
SCRIVET_EXPORT extern const cchar_t *const WACS_PI;
SCRIVET_EXPORT extern const cchar_t *const WACS_PLMINUS;
SCRIVET_EXPORT extern const cchar_t *const WACS_PLUS;
SCRIVET_EXPORT extern const cchar_t *const WACS_RARROW;
SCRIVET_EXPORT extern const cchar_t *const WACS_RTEE;
SCRIVET_EXPORT extern const cchar_t *const WACS_S1;
SCRIVET_EXPORT extern const cchar_t *const WACS_S3;
SCRIVET_EXPORT extern const cchar_t *const WACS_S7;
SCRIVET_EXPORT extern const cchar_t *const WACS_S9;
SCRIVET_EXPORT extern const cchar_t *const WACS_STERLING;
SCRIVET_EXPORT extern const cchar_t *const WACS_TTEE;
SCRIVET_EXPORT extern const cchar_t *const WACS_UARROW;
SCRIVET_EXPORT extern const cchar_t *const WACS_ULCORNER;
SCRIVET_EXPORT extern const cchar_t *const WACS_URCORNER;
SCRIVET_EXPORT extern const cchar_t *const WACS_VLINE;
SCRIVET_EXPORT extern const cchar_t *const WACS_D_ULCORNER;
SCRIVET_EXPORT extern const cchar_t *const WACS_D_LLCORNER;
SCRIVET_EXPORT extern const cchar_t *const WACS_D_URCORNER;
SCRIVET_EXPORT extern const cchar_t *const WACS_D_LRCORNER;
SCRIVET_EXPORT extern const cchar_t *const WACS_D_LTEE;
SCRIVET_EXPORT extern const cchar_t *const WACS_D_RTEE;
SCRIVET_EXPORT extern const cchar_t *const WACS_D_BTEE;
SCRIVET_EXPORT extern const cchar_t *const WACS_D_TTEE;
SCRIVET_EXPORT extern const cchar_t *const WACS_D_HLINE;
SCRIVET_EXPORT extern const cchar_t *const WACS_D_VLINE;
SCRIVET_EXPORT extern const cchar_t *const WACS_D_PLUS;
SCRIVET_EXPORT extern const cchar_t *const WACS_T_ULCORNER;
SCRIVET_EXPORT extern const cchar_t *const WACS_T_LLCORNER;
SCRIVET_EXPORT extern const cchar_t *const WACS_T_URCORNER;
SCRIVET_EXPORT extern const cchar_t *const WACS_T_LRCORNER;
SCRIVET_EXPORT extern const cchar_t *const WACS_T_LTEE;
SCRIVET_EXPORT extern const cchar_t *const WACS_T_RTEE;
SCRIVET_EXPORT extern const cchar_t *const WACS_T_BTEE;
SCRIVET_EXPORT extern const cchar_t *const WACS_T_TTEE;
SCRIVET_EXPORT extern const cchar_t *const WACS_T_HLINE;
SCRIVET_EXPORT extern const cchar_t *const WACS_T_VLINE;
SCRIVET_EXPORT extern const cchar_t *const WACS_T_PLUS;

/* ---- Key values ----
 * A key read gives a code point, or (from back ends) KEY_BIAS plus a 16-bit key code:
 * an 11-bit key number plus the modifier bits. Codes from 0x3E00 up are the program's. */

#define KEY_BIAS 0x10ff00
#define KEY_CODE_YES 2
#define KEY_SHIFT 0x800
#define KEY_ALT 0x1000
#define KEY_CTRL 0x2000
#define KEY_MAX 0x3dff

#define KEY_HOME 257
#define KEY_IC 258
#define KEY_DC 259
#define KEY_END 260
#define KEY_PPAGE 261
#define KEY_NPAGE 262
#define KEY_F6 273
#define KEY_F7 274
#define KEY_F8 275
#define KEY_F9 276
#define KEY_F10 277
#define KEY_F11 279
#define KEY_F12 280
#define KEY_F13 281
#define KEY_F14 282
#define KEY_F15 284
#define KEY_F16 285
#define KEY_F17 287
#define KEY_F18 288
#define KEY_F19 289
#define KEY_F20 290
#define KEY_ESCAPE 795
#define KEY_UP 833
#define KEY_DOWN 834
#define KEY_RIGHT 835
#define KEY_LEFT 836
#define KEY_ENTER 845
#define KEY_PF1 848
#define KEY_PF2 849
#define KEY_PF3 850
#define KEY_PF4 851
#define KEY_BTAB 858
#define KEY_NUMTIMES 874
#define KEY_NUMPLUS 876
#define KEY_NUMMINUS 877
#define KEY_D3 878
#define KEY_NUMDIVIDE 879
#define KEY_D1 880
#define KEY_C1 881
#define KEY_C2 882
#define KEY_C3 883
#define KEY_B1 884
#define KEY_B2 885
#define KEY_B3 886
#define KEY_A1 887
#define KEY_A2 888
#define KEY_A3 889
#define KEY_BACKSPACE 895
#define KEY_UNHOVER 1281
#define KEY_RESIZE 1282
#define KEY_PRINT 1283
#define KEY_NOKEY 1284
#define KEY_INVALID 1285
#define KEY_HANGUP 1286
#define KEY_SIGNAL 1287
#define KEY_OTHERFD 1288
#define KEY_F1 1345
#define KEY_F2 1346
#define KEY_F3 1347
#define KEY_F4 1348
#define KEY_F5 1349
#define KEY_BREAK 1360

/* ---- Choosing the back end ---- */

/* Chooses and loads the input back end before anything else: from --interface=NAME or
 * --interface NAME (taken out of argv, lowering *argc), else the program name's suffix
 * after its last '-', else the registered back end of highest priority, else "wincon".
 * Ends the process with status 5 when the choice fails. Later calls do nothing. */
SCRIVET_EXPORT void initialize_scrivet(int *argc, char **argv);
/* Marks the back end of that name used, loading libscrivet_<name>.so when none is
 * registered. 1 when it is now used, 0 when it could not be found or loaded. */
SCRIVET_EXPORT int scrivet_load_plugin(const char *name);
/* scrivet_load_plugin, ending the process with status 5 when it fails. */
SCRIVET_EXPORT void scrivet_load_plugin_or_error(const char *name);
/* The same for the console back end "wincon". */
SCRIVET_EXPORT void scrivet_load_default_plugin_or_error(void);
/* Lets the loaded plug-in libraries go, newest first; run at exit. */
SCRIVET_EXPORT void unload_dynamic_plugins(void);

/* ---- Screen start and end ---- */

/* Starts the screen: runs the back ends' init hooks and makes stdscr and the two screen
 * copies at LINES by COLS. Returns stdscr, or null when the screen is already started or
 * hidden by endwin. */
SCRIVET_EXPORT WINDOW *initscr(void);
/* Hides stdscr until the next refresh and runs every used back end's exit hook. OK. */
SCRIVET_EXPORT int endwin(void);
/* True while endwin is in force. */
SCRIVET_EXPORT scrivet_bool isendwin(void);
/* Copies at most 119 bytes of title; back ends receive it at their next init. */
SCRIVET_EXPORT void scrivet_set_title(const char *title);

/* ---- Window management ----
 * newwin: h rows by w columns at screen (t, l), 0 meaning LINES or COLS; null on a
 * negative size or no memory. subwin/derwin: a window sharing the parent's cells at
 * screen (t, l) or parent-relative (t, l); null unless it lies inside the parent.
 * delwin frees what the window owns; ERR for null or a window with subwindows. */
SCRIVET_EXPORT WINDOW *newwin(int h, int w, int t, int l);
SCRIVET_EXPORT WINDOW *subwin(WINDOW *parent, int h, int w, int t, int l);
SCRIVET_EXPORT WINDOW *derwin(WINDOW *parent, int h, int w, int t, int l);
/* Points a subwindow at the parent's cell (y, x); ERR unless it then lies inside. */
SCRIVET_EXPORT int mvderwin(WINDOW *win, int y, int x);
SCRIVET_EXPORT int delwin(WINDOW *win);
/* Moves the window on screen; ERR unless it stays inside LINES by COLS. Drops its tiles. */
SCRIVET_EXPORT int mvwin(WINDOW *win, int y, int x);
/* New size, contents kept top-left; the window's state returns to newwin's defaults.
 * ERR for a size below 1, a subwindow that would leave its parent, or no memory. */
SCRIVET_EXPORT int wresize(WINDOW *win, int h, int w);
/* Gives every ancestor the cursor position of this window's cursor. */
SCRIVET_EXPORT void wcursyncup(WINDOW *win);
SCRIVET_EXPORT void wsyncup(WINDOW *win);
SCRIVET_EXPORT void wsyncdown(WINDOW *win);
SCRIVET_EXPORT int syncok(WINDOW *win, scrivet_bool b);
/* Copies the cells of `from` that land on rows to_miny..to_maxy and columns
 * to_minx..to_maxx of `to`, clipped to both windows; skip_blanks skips cells whose first
 * character is a space. ERR when a window has a tile region and `to` is no screen copy. */
SCRIVET_EXPORT int copywin(const WINDOW *from, WINDOW *to, int from_miny, int from_minx,
                           int to_miny, int to_minx, int to_maxy, int to_maxx,
                           int skip_blanks);
SCRIVET_EXPORT int overlay(const WINDOW *from, WINDOW *to);
SCRIVET_EXPORT int overwrite(const WINDOW *from, WINDOW *to);

/* ---- Attributes and colours ----
 * set/on/off change the attributes merged into every cell written; the pointer
 * arguments are ignored. */
SCRIVET_EXPORT int attrset(attr_t attr);
SCRIVET_EXPORT int wattrset(WINDOW *win, attr_t attr);
SCRIVET_EXPORT int attr_set(attr_t attr, void *opts);
SCRIVET_EXPORT int wattr_set(WINDOW *win, attr_t attr, void *opts);
SCRIVET_EXPORT int attron(attr_t attr);
SCRIVET_EXPORT int wattron(WINDOW *win, attr_t attr);
SCRIVET_EXPORT int attr_on(attr_t attr, void *opts);
SCRIVET_EXPORT int wattr_on(WINDOW *win, attr_t attr, void *opts);
SCRIVET_EXPORT int attroff(attr_t attr);
SCRIVET_EXPORT int wattroff(WINDOW *win, attr_t attr);
SCRIVET_EXPORT int attr_off(attr_t attr, void *opts);
SCRIVET_EXPORT int wattr_off(WINDOW *win, attr_t attr, void *opts);
/* Gives the current attributes and their pair; either pointer may be null. */
SCRIVET_EXPORT int attr_get(attr_t *attr, scrivet_color *pair, void *opts);
SCRIVET_EXPORT int wattr_get(WINDOW *win, attr_t *attr, scrivet_color *pair, void *opts);
/* Replaces the pair bits of the current attributes. */
SCRIVET_EXPORT int color_set(scrivet_color pair, void *opts);
SCRIVET_EXPORT int wcolor_set(WINDOW *win, scrivet_color pair, void *opts);
SCRIVET_EXPORT int standout(void);
SCRIVET_EXPORT int wstandout(WINDOW *win);
SCRIVET_EXPORT int standend(void);
SCRIVET_EXPORT int wstandend(WINDOW *win);
/* Sets the attribute word of n cells from the cursor (n < 0: to the end of the row) to
 * attr | COLOR_PAIR(pair); characters, bindings and cursor stay. */
SCRIVET_EXPORT int chgat(int n, attr_t attr, scrivet_color pair, const void *opts);
SCRIVET_EXPORT int wchgat(WINDOW *win, int n, attr_t attr, scrivet_color pair,
                          const void *opts);
SCRIVET_EXPORT int mvchgat(int y, int x, int n, attr_t attr, scrivet_color pair,
                           const void *opts);
SCRIVET_EXPORT int mvwchgat(WINDOW *win, int y, int x, int n, attr_t attr,
                            scrivet_color pair, const void *opts);
SCRIVET_EXPORT int start_color(void);
SCRIVET_EXPORT int init_color(scrivet_color color, scrivet_color r, scrivet_color g,
                              scrivet_color b);
SCRIVET_EXPORT scrivet_bool has_colors(void);
SCRIVET_EXPORT scrivet_bool can_change_color(void);
/* Defines pair 1 and up as (fg, bg), each -1..15; the table grows on demand, new pairs
 * taking pair 0's colours (7 on 0 at first). ERR for pair 0 or below or a bad colour. */
SCRIVET_EXPORT int init_pair(scrivet_color pair, scrivet_color fg, scrivet_color bg);
/* A pair's colours: 7 on 0 with no pairs defined, pair 0's above the table. */
SCRIVET_EXPORT int pair_content(scrivet_color pair, scrivet_color *fg, scrivet_color *bg);
/* The red, green and blue (0..1000) of colour 0..15. */
SCRIVET_EXPORT int color_content(scrivet_color color, scrivet_color *r, scrivet_color *g,
                                 scrivet_color *b);
SCRIVET_EXPORT int use_default_colors(void);
SCRIVET_EXPORT int assume_default_colors(int fg, int bg);

/* ---- Writing one cell ----
 * The cell goes through the writer: control characters show as "^X", tab, backspace and
 * newline move the cursor, the cursor wraps and the window scrolls with scrollok. OK also
 * when the window is full (the last cell is rewritten). addch converts the chtype through
 * code page 437 and ORs its attribute bits with the window's. */
SCRIVET_EXPORT int add_wch(const cchar_t *cell);
SCRIVET_EXPORT int wadd_wch(WINDOW *win, const cchar_t *cell);
SCRIVET_EXPORT int mvadd_wch(int y, int x, const cchar_t *cell);
SCRIVET_EXPORT int mvwadd_wch(WINDOW *win, int y, int x, const cchar_t *cell);
SCRIVET_EXPORT int addch(chtype ch);
SCRIVET_EXPORT int waddch(WINDOW *win, chtype ch);
SCRIVET_EXPORT int mvaddch(int y, int x, chtype ch);
SCRIVET_EXPORT int mvwaddch(WINDOW *win, int y, int x, chtype ch);

/* ---- Erasing, inserting, deleting and scrolling ----
 * Blank cells are spaces with the window's attributes and bindings. */
SCRIVET_EXPORT int clrtoeol(void);
SCRIVET_EXPORT int wclrtoeol(WINDOW *win);
SCRIVET_EXPORT int clrtobot(void);
SCRIVET_EXPORT int wclrtobot(WINDOW *win);
SCRIVET_EXPORT int erase(void);
SCRIVET_EXPORT int werase(WINDOW *win);
/* werase, then the next refresh redraws the whole screen. */
SCRIVET_EXPORT int clear(void);
SCRIVET_EXPORT int wclear(WINDOW *win);
SCRIVET_EXPORT int clearok(WINDOW *win, scrivet_bool b);
SCRIVET_EXPORT int scrollok(WINDOW *win, scrivet_bool b);
SCRIVET_EXPORT int delch(void);
SCRIVET_EXPORT int wdelch(WINDOW *win);
SCRIVET_EXPORT int mvdelch(int y, int x);
SCRIVET_EXPORT int mvwdelch(WINDOW *win, int y, int x);
/* n > 0 inserts n blank rows at the cursor row, n < 0 deletes -n rows there. */
SCRIVET_EXPORT int insdelln(int n);
SCRIVET_EXPORT int winsdelln(WINDOW *win, int n);
SCRIVET_EXPORT int insertln(void);
SCRIVET_EXPORT int winsertln(WINDOW *win);
SCRIVET_EXPORT int deleteln(void);
SCRIVET_EXPORT int wdeleteln(WINDOW *win);
/* With scrollok, moves the contents up n rows (down for n < 0); otherwise nothing. */
SCRIVET_EXPORT int scrl(int n);
SCRIVET_EXPORT int wscrl(WINDOW *win, int n);
SCRIVET_EXPORT int scroll(WINDOW *win);

/* ---- Cells and cursor ---- */

/* Builds a cell of up to 5 characters of the 0-terminated s (code points above U+FFFF
 * become U+FFFD) with attr | COLOR_PAIR(pair); colour and bindings are left alone. */
SCRIVET_EXPORT int setcchar(cchar_t *cell, const wchar_t *s, attr_t attr, scrivet_color pair,
                            const void *opts);
/* With s null, the number of characters of the cell; otherwise copies them and a 0 into
 * s (room for 6), gives attr and pair, and returns OK. */
SCRIVET_EXPORT int getcchar(const cchar_t *cell, wchar_t *s, attr_t *attr, scrivet_color *pair,
                            void *opts);
SCRIVET_EXPORT int move(int y, int x);
SCRIVET_EXPORT int wmove(WINDOW *win, int y, int x);

/* ---- Calls that do nothing and return OK ---- */
SCRIVET_EXPORT int noecho(void);
SCRIVET_EXPORT int nonl(void);
SCRIVET_EXPORT int leaveok(WINDOW *win, scrivet_bool b);
SCRIVET_EXPORT int keypad(WINDOW *win, scrivet_bool b);
SCRIVET_EXPORT int meta(WINDOW *win, scrivet_bool b);
SCRIVET_EXPORT int intrflush(WINDOW *win, scrivet_bool b);
SCRIVET_EXPORT int qiflush(void);
SCRIVET_EXPORT int noqiflush(void);
SCRIVET_EXPORT int notimeout(WINDOW *win, scrivet_bool b);
SCRIVET_EXPORT int typeahead(int fd);
SCRIVET_EXPORT int touchwin(WINDOW *win);
SCRIVET_EXPORT int untouchwin(WINDOW *win);
SCRIVET_EXPORT int touchline(WINDOW *win, int start, int count);
SCRIVET_EXPORT int wtouchln(WINDOW *win, int y, int n, int changed);

/* ---- Screen update ---- */

/* Copies the window into the wanted screen; ERR when it does not fit the screen. A null
 * window brings the screen back after endwin. */
SCRIVET_EXPORT int wnoutrefresh(WINDOW *win);
/* Sends the cells that differ from what the back ends show. OK. */
SCRIVET_EXPORT int doupdate(void);
SCRIVET_EXPORT int wrefresh(WINDOW *win);
SCRIVET_EXPORT int refresh(void);
/* Makes the next doupdate redraw num rows of the window from row first. */
SCRIVET_EXPORT int wredrawln(WINDOW *win, int first, int num);
SCRIVET_EXPORT int redrawwin(WINDOW *win);
/* Cursor 0 hidden, 1 normal, 2 large. OK (the old visibility is not returned). */
SCRIVET_EXPORT int curs_set(int vis);
SCRIVET_EXPORT int beep(void);
/* Shows every colour pair reversed for half a second. */
SCRIVET_EXPORT int flash(void);
SCRIVET_EXPORT int delay_output(int ms);

/* ---- Key input ----
 * The wide reads give OK with a code point, KEY_CODE_YES with a key code, ERR when no
 * key came before the time-out; a read with no input at all gives KEY_HANGUP. */
SCRIVET_EXPORT int timeout_get_wch(int timeout_ms, wint_t *rv);
SCRIVET_EXPORT int get_wch(wint_t *rv);
SCRIVET_EXPORT int wget_wch(WINDOW *win, wint_t *rv);
SCRIVET_EXPORT int mvget_wch(int y, int x, wint_t *rv);
SCRIVET_EXPORT int mvwget_wch(WINDOW *win, int y, int x, wint_t *rv);
/* Refreshes the window, then reads: ERR for no key, the key code for a key, a code point
 * below 256 as itself and any other as 148. A pushed-back value comes back as pushed. */
SCRIVET_EXPORT int wgetch(WINDOW *win);
SCRIVET_EXPORT int getch(void);
SCRIVET_EXPORT int mvgetch(int y, int x);
SCRIVET_EXPORT int mvwgetch(WINDOW *win, int y, int x);
/* Pushes one value (its low 16 bits) back for the next read; ERR when one is pending. */
SCRIVET_EXPORT int unget_wch(wchar_t c);
SCRIVET_EXPORT int ungetch(int k);

/* Key-wait time-out in ms: -1 waits without limit, 0 does not wait. */
SCRIVET_EXPORT void timeout(int t);
SCRIVET_EXPORT void wtimeout(WINDOW *win, int t);
SCRIVET_EXPORT int nodelay(WINDOW *win, scrivet_bool b);
SCRIVET_EXPORT int halfdelay(int tenths);
SCRIVET_EXPORT int nocbreak(void);
/* raw passes the signal keys (Ctrl-C, Ctrl-Z) to the program; cbreak and noraw do not. */
SCRIVET_EXPORT int cbreak(void);
SCRIVET_EXPORT int noraw(void);
SCRIVET_EXPORT int raw(void);

/* Key names, each in a static buffer that the next call of the same function overwrites. */
SCRIVET_EXPORT char *keyname(int c);
SCRIVET_EXPORT char *key_name(wint_t c);
SCRIVET_EXPORT char *friendly_keyname(int c);
SCRIVET_EXPORT char *unctrl(char c);
SCRIVET_EXPORT wchar_t *wunctrl(wchar_t c);

/* ---- Mouse bindings and wake-ups ---- */

/* Binds button b of every cell the window writes from now on: `which` 0 binds the code
 * point value, 2 (KEY_CODE_YES) the key code value, anything else removes the binding. */
SCRIVET_EXPORT void wset_mouse_event(WINDOW *win, enum scrivet_mousebutton b, wint_t value,
                                     int which);
SCRIVET_EXPORT void set_mouse_event(enum scrivet_mousebutton b, wint_t value, int which);
/* Removes every binding from the screen until windows are refreshed again. */
SCRIVET_EXPORT void scrivet_clear_mouse_regions(void);
SCRIVET_EXPORT void scrivet_enable_mouse(int active);
/* Makes the current or next key wait return KEY_SIGNAL (back ends that support it). */
SCRIVET_EXPORT void scrivet_signal_getch(void);
/* A key wait returns KEY_OTHERFD while a watched descriptor is readable (back ends that
 * support it). */
SCRIVET_EXPORT void scrivet_watch_fd(int fd);
SCRIVET_EXPORT void scrivet_unwatch_fd(int fd);

/* ---- Tile regions, fonts and palettes ----
 * Back ends that cannot draw them leave these calls without visible effect. */

/* Names the font image of back ends that draw their own characters; the screen size may
 * change. */
SCRIVET_EXPORT void set_faketerm_font_file(const char *file);
/* Names the tile sheet (tiles h by w pixels) for regions made from now on; null clears. */
SCRIVET_EXPORT void set_tiles_tile_file(const char *file, int h, int w);
/* The character cells (*h rows, *w columns) that down by across tiles need. */
SCRIVET_EXPORT void get_tile_dimensions(int down, int across, int *h, int *w);
/* Gives the window a tile region: tiles_h by tiles_w window cells from cell
 * (tiles_t, tiles_l) show a grid of char_h by char_w tiles, tile (0, 0) being addressed
 * at window position (char_t, char_l). Replaces an older region. ERR when a rectangle is
 * empty or leaves the window, or the back end cannot make the region. */
SCRIVET_EXPORT int wset_tiles_region(WINDOW *win, int tiles_h, int tiles_w, int tiles_t,
                                     int tiles_l, int char_h, int char_w, int char_t,
                                     int char_l);
SCRIVET_EXPORT int set_tiles_region(int tiles_h, int tiles_w, int tiles_t, int tiles_l,
                                    int char_h, int char_w, int char_t, int char_l);
/* Removes the window's tile region, if any; its cells are sent again. OK. */
SCRIVET_EXPORT int wdelete_tiles_region(WINDOW *win);
SCRIVET_EXPORT int delete_tiles_region(void);
/* Draws tile number `tile` at the tile under the window's cursor, which stays. ERR for a
 * window without region; the mv forms move the cursor first (ERR outside the window). */
SCRIVET_EXPORT int wset_tiles_tile(WINDOW *win, int tile);
SCRIVET_EXPORT int set_tiles_tile(int tile);
SCRIVET_EXPORT int mvwset_tiles_tile(WINDOW *win, int y, int x, int tile);
SCRIVET_EXPORT int mvset_tiles_tile(int y, int x, int tile);
/* Replaces the 16 colours of back ends that draw their own; p stays the caller's. */
SCRIVET_EXPORT void scrivet_set_palette16(const scrivet_palette16 *p);
/* Returns those back ends to their built-in colours. */
SCRIVET_EXPORT void scrivet_reset_palette16(void);

/* ---- Text output ----
 * Byte strings write one cell per byte and stop when the window is full; wide strings
 * one cell per character, rewriting the last cell of a full window. With n < 0 the
 * bounded forms stop at the end or when the cursor wraps to column 0. */
SCRIVET_EXPORT int addstr(const char *s);
SCRIVET_EXPORT int waddstr(WINDOW *win, const char *s);
SCRIVET_EXPORT int mvaddstr(int y, int x, const char *s);
SCRIVET_EXPORT int mvwaddstr(WINDOW *win, int y, int x, const char *s);
SCRIVET_EXPORT int addnstr(const char *s, int n);
SCRIVET_EXPORT int waddnstr(WINDOW *win, const char *s, int n);
SCRIVET_EXPORT int mvaddnstr(int y, int x, const char *s, int n);
SCRIVET_EXPORT int mvwaddnstr(WINDOW *win, int y, int x, const char *s, int n);
SCRIVET_EXPORT int addwstr(const wchar_t *s);
SCRIVET_EXPORT int waddwstr(WINDOW *win, const wchar_t *s);
SCRIVET_EXPORT int mvaddwstr(int y, int x, const wchar_t *s);
SCRIVET_EXPORT int mvwaddwstr(WINDOW *win, int y, int x, const wchar_t *s);
SCRIVET_EXPORT int addwnstr(const wchar_t *s, int n);
SCRIVET_EXPORT int waddwnstr(WINDOW *win, const wchar_t *s, int n);
SCRIVET_EXPORT int mvaddwnstr(int y, int x, const wchar_t *s, int n);
SCRIVET_EXPORT int mvwaddwnstr(WINDOW *win, int y, int x, const wchar_t *s, int n);

/* Cell strings copy whole cells to the cursor, at most to the end of the row, without
 * the writer's rules; the cursor stays. n < 0 copies up to the cell whose first
 * character is 0. */
SCRIVET_EXPORT int add_wchnstr(const cchar_t *cells, int n);
SCRIVET_EXPORT int wadd_wchnstr(WINDOW *win, const cchar_t *cells, int n);
SCRIVET_EXPORT int mvadd_wchnstr(int y, int x, const cchar_t *cells, int n);
SCRIVET_EXPORT int mvwadd_wchnstr(WINDOW *win, int y, int x, const cchar_t *cells, int n);
SCRIVET_EXPORT int add_wchstr(const cchar_t *cells);
SCRIVET_EXPORT int wadd_wchstr(WINDOW *win, const cchar_t *cells);
SCRIVET_EXPORT int mvadd_wchstr(int y, int x, const cchar_t *cells);
SCRIVET_EXPORT int mvwadd_wchstr(WINDOW *win, int y, int x, const cchar_t *cells);

/* chtype strings: n cells (n <= 0 none) from the cursor to at most the end of the row,
 * attributes merged with the window's; the cursor stays. */
SCRIVET_EXPORT int addchnstr(const chtype *s, int n);
SCRIVET_EXPORT int waddchnstr(WINDOW *win, const chtype *s, int n);
SCRIVET_EXPORT int mvaddchnstr(int y, int x, const chtype *s, int n);
SCRIVET_EXPORT int mvwaddchnstr(WINDOW *win, int y, int x, const chtype *s, int n);
SCRIVET_EXPORT int addchstr(const chtype *s);
SCRIVET_EXPORT int waddchstr(WINDOW *win, const chtype *s);
SCRIVET_EXPORT int mvaddchstr(int y, int x, const chtype *s);
SCRIVET_EXPORT int mvwaddchstr(WINDOW *win, int y, int x, const chtype *s);

/* Formatted output, each byte written as by waddch. ERR when formatting fails or the
 * text is too long for the screen. The mv forms print at the current cursor when (y, x)
 * lies outside the window. */
SCRIVET_EXPORT int printw(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
SCRIVET_EXPORT int wprintw(WINDOW *win, const char *fmt, ...)
    __attribute__((format(printf, 2, 3)));
SCRIVET_EXPORT int mvprintw(int y, int x, const char *fmt, ...)
    __attribute__((format(printf, 3, 4)));
SCRIVET_EXPORT int mvwprintw(WINDOW *win, int y, int x, const char *fmt, ...)
    __attribute__((format(printf, 4, 5)));
SCRIVET_EXPORT int vw_printw(WINDOW *win, const char *fmt, va_list args)
    __attribute__((format(printf, 2, 0)));

/* Write one cell, then refresh the window. */
SCRIVET_EXPORT int echochar(chtype ch);
SCRIVET_EXPORT int wechochar(WINDOW *win, chtype ch);
SCRIVET_EXPORT int echo_wchar(const cchar_t *cell);
SCRIVET_EXPORT int wecho_wchar(WINDOW *win, const cchar_t *cell);

/* ---- Borders and lines; the cursor is restored ----
 * wborder takes chtypes, 0 meaning the code page 437 single line; wborder_set takes
 * cells, null meaning the WACS single line. */
SCRIVET_EXPORT int border(chtype ls, chtype rs, chtype ts, chtype bs, chtype tl, chtype tr,
                          chtype bl, chtype br);
SCRIVET_EXPORT int wborder(WINDOW *win, chtype ls, chtype rs, chtype ts, chtype bs, chtype tl,
                           chtype tr, chtype bl, chtype br);
SCRIVET_EXPORT int box(WINDOW *win, chtype v, chtype h);
SCRIVET_EXPORT int border_set(const cchar_t *ls, const cchar_t *rs, const cchar_t *ts,
                              const cchar_t *bs, const cchar_t *tl, const cchar_t *tr,
                              const cchar_t *bl, const cchar_t *br);
SCRIVET_EXPORT int wborder_set(WINDOW *win, const cchar_t *ls, const cchar_t *rs,
                               const cchar_t *ts, const cchar_t *bs, const cchar_t *tl,
                               const cchar_t *tr, const cchar_t *bl, const cchar_t *br);
SCRIVET_EXPORT int box_set(WINDOW *win, const cchar_t *v, const cchar_t *h);

/* n copies rightwards (hline) or downwards (vline) from the cursor, stopping at the
 * window's edge; ERR for a backspace, tab or newline character. */
SCRIVET_EXPORT int hline(chtype ch, int n);
SCRIVET_EXPORT int whline(WINDOW *win, chtype ch, int n);
SCRIVET_EXPORT int mvhline(int y, int x, chtype ch, int n);
SCRIVET_EXPORT int mvwhline(WINDOW *win, int y, int x, chtype ch, int n);
SCRIVET_EXPORT int vline(chtype ch, int n);
SCRIVET_EXPORT int wvline(WINDOW *win, chtype ch, int n);
SCRIVET_EXPORT int mvvline(int y, int x, chtype ch, int n);
SCRIVET_EXPORT int mvwvline(WINDOW *win, int y, int x, chtype ch, int n);
SCRIVET_EXPORT int hline_set(const cchar_t *cell, int n);
SCRIVET_EXPORT int whline_set(WINDOW *win, const cchar_t *cell, int n);
SCRIVET_EXPORT int mvhline_set(int y, int x, const cchar_t *cell, int n);
SCRIVET_EXPORT int mvwhline_set(WINDOW *win, int y, int x, const cchar_t *cell, int n);
SCRIVET_EXPORT int vline_set(const cchar_t *cell, int n);
SCRIVET_EXPORT int wvline_set(WINDOW *win, const cchar_t *cell, int n);
SCRIVET_EXPORT int mvvline_set(int y, int x, const cchar_t *cell, int n);
SCRIVET_EXPORT int mvwvline_set(WINDOW *win, int y, int x, const cchar_t *cell, int n);

#ifdef __cplusplus
}
#endif

#endif /* SCRIVET_H */
