/* The seam between the rendering library and its back ends: the hook table a back end
 * registers on scrivet_hook_list, and the reading calls through which it fetches the
 * wanted screen and acknowledges what it has drawn. */
#ifndef SCRIVET_HOOKS_H
#define SCRIVET_HOOKS_H

#include "scrivet.h"

#ifdef __cplusplus
extern "C" {
#endif

enum scrivet_hook_type {
    scrivet_hook_type_input = 0,     /* draws and reads keys; exactly one is used */
    scrivet_hook_type_broadcast = 1, /* receives keys and sizes, gives none */
    scrivet_hook_type_recording = 2  /* likewise */
};

/* One back end's operations. Slots marked M must be filled by every back end of that
 * kind (M input: input back ends only; M others: every other kind); the library checks
 * them when the back end is chosen. Optional slots are called only when filled. The
 * layout is the plug-in ABI: never reorder. */
struct scrivet_hooks {
    void (*init)(int *h, int *w, const char *title);  /* M; input stores the size */
    void (*exit)(void);                               /* M */
    void (*beep)(void);                               /* M */
    void (*setcursorsize)(int size);                  /* M; 0 hidden, 1 normal, 2 large */
    void (*positioncursor)(int y, int x);             /* M */
    void (*resetpalette16)(void);                     /* O */
    void (*setpalette16)(const scrivet_palette16 *p); /* O */
    void (*update)(int y, int x);                     /* M; must acknowledge the cell */
    void (*fullredraw)(void);                         /* M */
    void (*flush)(void);                              /* M */
    void (*set_faketerm_font_file)(const char *file); /* O */
    void (*set_tiles_tile_file)(const char *file, int h, int w);          /* O */
    void (*get_tile_dimensions)(int down, int across, int *h, int *w);    /* O */
    void *(*allocate_tiles_region)(int tiles_down, int tiles_across, int area_h, int area_w,
                                   int area_top, int area_left);          /* O */
    void (*deallocate_tiles_region)(void *region);                        /* O */
    void (*draw_tile_at)(int tile, void *region, int y, int x);           /* O */
    void (*delay)(int ms);                            /* M input */
    void (*rawsignals)(int raw);                      /* M input */
    void (*activatemouse)(int active);                /* M input */
    int (*getkeyorcodepoint)(int timeout_ms);         /* M input; gives a key value */
    void (*signal_getch)(void);                       /* M input */
    void (*watch_fd)(int fd, int watch);              /* M input */
    void (*recordkeyorcodepoint)(int key);            /* M others */
    void (*resized)(int h, int w);                    /* M others */
    void (*startrecording)(char *name);               /* O; never called */
    void (*stoprecording)(void);                      /* O; never called */

    struct scrivet_hooks *next_hook;   /* next table on scrivet_hook_list */
    enum scrivet_hook_type hook_type;
    const char *hook_name;             /* the name the back end is chosen by */
    int hook_priority;                 /* rank for the automatic choice; higher wins */
    int used;                          /* set by the library when chosen */
};

/* Registered tables, newest first. A back end pushes its static table on the front from
 * its load-time code; tables are never freed. */
SCRIVET_EXPORT extern struct scrivet_hooks *scrivet_hook_list;

/* Reading calls. All read the wanted screen and answer a position outside it with a
 * fixed value. */

/* The back end has drawn cell (y, x): the shown copy takes the wanted cell. */
SCRIVET_EXPORT void scrivet_rhook_updated(int y, int x);
/* 1 when cell (y, x) still differs from what was drawn, else 0. */
SCRIVET_EXPORT int scrivet_rhook_needsupdate(int y, int x);
/* The cell's tile region; null for none or outside. */
SCRIVET_EXPORT void *scrivet_rhook_region_at(int y, int x);
/* The cell's colour value (see cchar_t); 0 outside. */
SCRIVET_EXPORT int scrivet_rhook_color_at(int y, int x);
/* The cell's binding for mouse button b: -1 none, a code point or KEY_BIAS plus a key
 * code; 0 outside the screen, -1 for a button that does not exist. */
SCRIVET_EXPORT int scrivet_rhook_mousekey_from_pos(int y, int x, int b);
/* The code page 437 byte of the cell's first character; -88 (0xA8, an inverted question
 * mark) outside or when the character has none. */
SCRIVET_EXPORT char scrivet_rhook_cp437_at(int y, int x);
/* The cell's first character; 0xFFFD outside. */
SCRIVET_EXPORT unsigned short scrivet_rhook_ucs2_at(int y, int x);
/* The cell's characters as UTF-8 in a static buffer overwritten by the next call;
 * U+FFFD outside. */
SCRIVET_EXPORT char *scrivet_rhook_utf8_at(int y, int x);
/* A back end reports a new screen size; sizes below 1 by 1 are ignored. */
SCRIVET_EXPORT void scrivet_rhook_setsize(int h, int w);

#ifdef __cplusplus
}
#endif

#endif /* SCRIVET_HOOKS_H */
