/* Types, code sets and constants shared across the engine interface: the engine, the
 * terminal client and the network library all see these records with the same layout. */
#ifndef ZANDREL_TYPES_H
#define ZANDREL_TYPES_H

#include <stddef.h>
#include <stdint.h>

#include "messagechannel.h"

/* Marks a function exported from a shared library; everything else is hidden. */
#define ZD_EXPORT __attribute__((visibility("default")))

/* A compile-time check that reads the same in C11 and C++. */
#ifdef __cplusplus
#define ZD_STATIC_ASSERT(cond, msg) static_assert(cond, msg)
#else
#define ZD_STATIC_ASSERT(cond, msg) _Static_assert(cond, msg)
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* A truth value that keeps one byte on both sides of every library boundary. */
typedef int8_t zd_bool;

/* ------------------------------------------------------------------------------------ */
/* Menus and object lists                                                               */

typedef enum zd_menuitem_role {
    MI_TEXT = 0,
    MI_NORMAL = 1,
    MI_HEADING = 2
} zd_menuitem_role;

/* Curse state of an object as far as the hero knows it; also an autopickup rule's test. */
typedef enum zd_bucstatus {
    B_UNKNOWN = 0,
    B_BLESSED = 1,
    B_UNCURSED = 2,
    B_CURSED = 3,
    B_DONT_CARE = 4
} zd_bucstatus;

typedef struct zd_menuitem {
    int id; /* returned when chosen; 0 for text lines */
    zd_menuitem_role role;
    unsigned int level; /* indentation */
    char caption[256];  /* at most 255 characters, NUL-terminated */
    char accel;         /* 0: the client picks a letter */
    char group_accel;
    zd_bool selected;
} zd_menuitem;

/* size > 0: the list owns items; size 0 with items set: the items are borrowed and the
 * release call leaves them alone; size 0 with items NULL: an empty owned list. */
typedef struct zd_menulist {
    zd_menuitem *items;
    int size;   /* allocated slots */
    int icount; /* slots in use */
} zd_menulist;

typedef struct zd_objitem {
    char caption[256];
    int id;
    zd_menuitem_role role;
    int count;
    int otype; /* appearance number */
    int oclass;
    int weight; /* -1 when unknown */
    zd_bucstatus buc;
    char accel;
    char group_accel;
    zd_bool worn;
} zd_objitem;

/* Same ownership rule as zd_menulist. */
typedef struct zd_objlist {
    zd_objitem *items;
    int size;
    int icount;
} zd_objlist;

/* One object picked from an object list. */
typedef struct zd_objresult {
    int id;
    int count;
} zd_objresult;

/* ------------------------------------------------------------------------------------ */
/* Option descriptions                                                                  */

typedef enum zd_optbirth {
    zd_birth_ingame = 0,   /* may change at any time */
    zd_birth_lasting = 1,  /* chosen at character creation, kept for the whole game */
    zd_birth_creation = 2  /* used only while a game is created */
} zd_optbirth;

typedef enum zd_opttype {
    OPTTYPE_BOOL = 0,
    OPTTYPE_INT = 1,
    OPTTYPE_ENUM = 2,
    OPTTYPE_STRING = 3,
    OPTTYPE_AUTOPICKUP_RULES = 4
} zd_opttype;

typedef enum autopickup_action {
    AP_GRAB = 0,
    AP_LEAVE = 1
} autopickup_action;

typedef struct zd_listitem {
    int id;
    const char *caption;
} zd_listitem;

typedef struct zd_autopickup_rule {
    char pattern[40]; /* at most 39 characters, NUL-terminated */
    int oclass;       /* an object class symbol, or the class meaning any class */
    zd_bucstatus buc;
    autopickup_action action;
} zd_autopickup_rule;

/* An empty rule set is a NULL pointer, never a set of zero rules. */
typedef struct zd_autopickup_rules {
    zd_autopickup_rule *rules;
    int num_rules;
} zd_autopickup_rules;

typedef union zd_optvalue {
    zd_bool b;
    int i;
    int e;                          /* id of the chosen zd_listitem */
    char *s;                        /* owned by the option entry; NULL for no text */
    struct zd_autopickup_rules *ar; /* owned by the option entry; NULL for no rules */
} zd_optvalue;

ZD_STATIC_ASSERT(sizeof(union zd_optvalue) == 8, "an option value is 8 bytes");

struct zd_int_option {
    int max;
    int min;
};

struct zd_enum_option {
    const zd_listitem *choices;
    int numchoices;
};

struct zd_string_option {
    int maxlen; /* longest text allowed, in characters */
};

struct zd_autopick_option {
    const zd_listitem *classes; /* object classes a rule may name */
    int numclasses;
};

/* One option; arrays of them end with an entry whose name is NULL. The array, its string
 * values and rule sets belong to its holder; names, groups, help texts and limit tables
 * are constant and shared by every copy. */
typedef struct zd_option_desc {
    const char *name;
    const char *group;
    const char *helptxt;
    zd_optbirth birth_option;
    zd_opttype type;
    union zd_optvalue value;
    /* The limits by type, reached as opt.i, opt.e, opt.s, opt.a; an unnamed member is
     * C11, and __extension__ keeps it warning-free for C99 compilers. */
    __extension__ union {
        struct zd_int_option i;
        struct zd_enum_option e;
        struct zd_string_option s;
        struct zd_autopick_option a;
    };
} zd_option_desc;

/* One row of a table tying a boolean option's name to the variable holding it; tables end
 * with a NULL optname. */
typedef struct zdlib_boolopt_map {
    const char *optname;
    zd_bool *addr;
} zdlib_boolopt_map;

/* ------------------------------------------------------------------------------------ */
/* Directions, prompts and their answers                                                */

typedef enum zd_direction {
    DIR_SERVERCANCEL = -2, /* the server withdrew the prompt: ask again */
    DIR_NONE = -1,
    DIR_W = 0,
    DIR_NW = 1,
    DIR_N = 2,
    DIR_NE = 3,
    DIR_E = 4,
    DIR_SE = 5,
    DIR_S = 6,
    DIR_SW = 7,
    DIR_UP = 8,
    DIR_DOWN = 9,
    DIR_SELF = 10
} zd_direction;

typedef enum zd_pause_reason {
    P_MESSAGE = 0,
    P_MAP = 1
} zd_pause_reason;

/* How a position prompt ended. */
typedef enum zd_client_response {
    ZDCR_ACCEPTED = 0,
    ZDCR_CLIENT_CANCEL = 1,
    ZDCR_CONTINUE = 2,
    ZDCR_MOREINFO = 3,
    ZDCR_MOREINFO_CONTINUE = 4,
    ZDCR_SERVER_CANCEL = 5 /* the server withdrew the prompt: ask again */
} zd_client_response;

/* What kind of key a key prompt wants. */
typedef enum zd_query_key_flags {
    NQKF_INVENTORY_ITEM = 0,
    NQKF_INVENTORY_ITEM_NULLABLE = 1,
    NQKF_INVENTORY_OR_FLOOR = 2,
    NQKF_SYMBOL = 3,
    NQKF_LETTER_REASSIGNMENT = 4
} zd_query_key_flags;

/* How many items a menu or object list lets the player pick. */
typedef enum zd_pick_type {
    PICK_NONE = 0,
    PICK_ONE = 1,
    PICK_LETTER = 2,
    PICK_ANY = 3
} zd_pick_type;

/* Where a client should put a menu. */
typedef enum placement_hint {
    PLHINT_ANYWHERE = 0,
    PLHINT_LEFT = 1,
    PLHINT_RIGHT = 2,
    PLHINT_URGENT = 3,
    PLHINT_INFO = 4,
    PLHINT_ONELINER = 5,
    PLHINT_CONTAINER = 6,
    PLHINT_INVENTORY = 7
} placement_hint;

typedef struct zd_query_key_result {
    int key;   /* 28 when the server withdrew the prompt */
    int count; /* -1 when no count was typed */
} zd_query_key_result;

typedef struct zd_getpos_result {
    zd_client_response howclosed;
    int16_t x;
    int16_t y;
} zd_getpos_result;

/* ------------------------------------------------------------------------------------ */
/* Commands                                                                             */

/* Bits of zd_cmd_arg.argtype (the parts present) and of a command's flags (the parts it
 * accepts), followed by the command flags proper. */
enum {
    ARG_DIR = 0x01,
    ARG_POS = 0x02,
    ARG_OBJ = 0x04,
    ARG_STR = 0x08,
    ARG_SPELL = 0x10,
    ARG_LIMIT = 0x20,

    CMDF_EXT = 0x400,        /* offered as an extended command */
    CMDF_MOVE = 0x800,       /* a movement command */
    CMDF_HELP = 0x1000,      /* a reference-text command */
    CMDF_NOTIME = 0x2000,    /* takes no game time */
    CMDF_DEBUG = 0x4000,     /* debug mode only */
    CMDF_INTERNAL = 0x8000,  /* sent by the client by itself; never listed */
    CMDF_MAINMENU = 0x10000  /* offered in the client's main menu */
};

typedef struct zd_cmdarg_pos {
    int16_t x;
    int16_t y;
} zd_cmdarg_pos;

/* A command's pre-supplied argument; argtype says which of the other fields are set. */
typedef struct zd_cmd_arg {
    unsigned int argtype;
    zd_direction dir;
    zd_cmdarg_pos pos;
    char invlet;
    const char *str;
    char spelllet;
    int limit;
} zd_cmd_arg;

typedef struct zd_cmd_and_arg {
    const char *cmd;
    zd_cmd_arg arg;
} zd_cmd_and_arg;

/* One command as the engine lists it to clients. Keys from 128 up are Meta keys. */
typedef struct zd_cmd_desc {
    char name[20];
    char desc[80];
    unsigned char defkey;
    unsigned char altkey; /* 0: none */
    unsigned int flags;
} zd_cmd_desc;

/* ------------------------------------------------------------------------------------ */
/* Display symbols, the map buffer and square descriptions                              */

typedef struct zd_symdef {
    char ch;             /* default character; 0 where the element has none */
    const char *symname; /* stable name that front ends and tilesets look symbols up by */
    int color;           /* 0 to 15; 32 added means underlined */
} zd_symdef;

/* The engine's symbol tables for front ends. invis points at one entry; explsyms has 9
 * entries, swallowsyms 8 and zapsyms 4, which have no count field. */
typedef struct zd_drawing_info {
    const zd_symdef *bgelements;
    const zd_symdef *traps;
    const zd_symdef *objects;
    const zd_symdef *invis;
    const zd_symdef *monsters;
    const zd_symdef *warnings;
    const zd_symdef *explsyms;
    const zd_symdef *expltypes;
    const zd_symdef *zapsyms;
    const zd_symdef *zaptypes;
    const zd_symdef *effects;
    const zd_symdef *swallowsyms;
    int num_bgelements;
    int num_traps;
    int num_objects;
    int num_monsters;
    int num_warnings;
    int num_expltypes;
    int num_zaptypes;
    int num_effects;
    int bg_feature_offset; /* background entries from here on are dungeon features */
} zd_drawing_info;

/* Effect kinds of a map cell: effect = 1 + (kind << 16 | id). */
typedef enum zd_effect_types {
    E_EXPLOSION = 0, /* id: explosion type * 9 + position in the 3x3 blast */
    E_SWALLOW = 1,   /* id: species * 8 + position around the engulfed hero */
    E_ZAP = 2,       /* id: beam type * 4 + orientation */
    E_MISC = 3       /* id: index into the miscellaneous effect symbols */
} zd_effect_types;

/* Bits of zd_dbuf_entry.monflags. */
enum {
    MON_TAME = 0x01,
    MON_RIDDEN = 0x02,
    MON_DETECTED = 0x04,  /* shown through a non-visual sense only */
    MON_WARNING = 0x08,   /* mon holds a warning level, not a species */
    MON_PEACEFUL = 0x10
};

/* Bits of zd_dbuf_entry.branding. */
enum {
    BRANDING_STEPPED = 0x01,
    BRANDING_LOCKED = 0x02,
    BRANDING_UNLOCKED = 0x04,
    BRANDING_TRAPPED = 0x08,
    BRANDING_UNTRAPPED = 0x10,
    BRANDING_SEEN = 0x20,
    BRANDING_LIT = 0x40,
    BRANDING_TEMP_LIT = 0x80
};

/* One map cell as the client sees it; the buffer is 21 rows of 79 cells, row first. */
typedef struct zd_dbuf_entry {
    int32_t effect; /* 0: none */
    int16_t bg;     /* background symbol; 0: never seen */
    int16_t trap;   /* trap type 1 to 24; 0: none */
    int16_t obj;    /* appearance + 1; 0: none */
    int16_t obj_mn; /* species + 1 of a corpse, statue or figurine */
    int16_t mon;    /* species + 1; with MON_WARNING, 414 + the warning level */
    int16_t monflags;
    int16_t branding;
    zd_bool invis;   /* the remembered-unseen-monster marker */
    zd_bool visible; /* in sight when last written */
} zd_dbuf_entry;

/* What the hero knows of one map square; each text is empty when there is nothing to say. */
typedef struct zd_desc_buf {
    char bgdesc[256];
    char trapdesc[256];
    char objdesc[256];
    char mondesc[256];
    char invisdesc[256];
    char effectdesc[256];
    int objcount; /* -1 when unknown or no object is remembered */
    zd_bool feature_described;
} zd_desc_buf;

/* ------------------------------------------------------------------------------------ */
/* Status, characters and scores                                                        */

/* The status record; cleared and filled completely for every update. */
typedef struct zd_player_info {
    char plname[32];
    int x, y, z;
    char rank[32];
    char rolename[32];
    char gendername[32];
    char racename[32];
    char level_desc[79];
    char statusitems[24][12]; /* nr_items words, each NUL-terminated */
    int score;
    int xp;
    int gold;
    int moves;
    int speed;
    int max_rank_sz;
    int st, st_extra;
    int dx, co, in, wi, ch;
    int align;
    int nr_items;
    int hp, hpmax;
    int en, enmax;
    int ac;
    int level;
    char coinsym;
    int monnum, cur_monnum;
    zd_bool can_enhance;
} zd_player_info;

/* The choosable characters. matrix holds one entry per combination, at index
 * ((role * num_races + race) * num_genders + gender) * num_aligns + alignment. */
typedef struct zd_roles_info {
    int num_roles;
    int num_races;
    int num_genders;
    int num_aligns;
    const char **rolenames_m;
    const char **rolenames_f; /* NULL where a role has no female name */
    const char **racenames;
    const char **gendnames;
    const char **alignnames;
    zd_bool *matrix;
} zd_roles_info;

/* One line of the high-score list. */
typedef struct zd_topten_entry {
    int rank; /* 1-based position in the score file */
    int points;
    int maxlvl;
    int hp, maxhp;
    int deaths;
    int ver_major, ver_minor, patchlevel;
    int deathdate, birthdate;
    int moves;
    int end_how;
    char plrole[16];
    char plrace[16];
    char plgend[16];
    char plalign[16];
    char name[32];
    char death[256];
    char entrytxt[256];
    zd_bool highlight; /* the game that just ended */
} zd_topten_entry;

/* ------------------------------------------------------------------------------------ */
/* Games and their logs                                                                 */

typedef enum zd_game_modes {
    MODE_NORMAL = 0,
    MODE_CHALLENGE = 1,
    MODE_EXPLORE = 2,
    MODE_WIZARD = 3,
    MODE_SETSEED = 4
} zd_game_modes;

typedef enum zd_log_status {
    LS_CRASHED = -2,
    LS_INVALID = -1,
    LS_SAVED = 0,
    LS_DONE = 1,
    LS_IN_PROGRESS = 2
} zd_log_status;

/* The summary of a game log's header. */
typedef struct zd_game_info {
    zd_game_modes playmode;
    char name[32];
    char plrole[16];
    char plrace[16];
    char plgend[16];
    char plalign[16];
    char game_state[79];
} zd_game_info;

typedef enum zd_play_status {
    GAME_DETACHED = 0,
    GAME_OVER = 1,
    GAME_ALREADY_OVER = 2,
    RESTART_PLAY = 3,
    CLIENT_RESTART = 4,
    REPLAY_FINISHED = 5,
    ERR_BAD_ARGS = 6,
    ERR_BAD_FILE = 7,
    ERR_IN_PROGRESS = 8,
    ERR_RESTORE_FAILED = 9,
    ERR_RECOVER_REFUSED = 10,
    ERR_NETWORK_ERROR = 11, /* only from the network library */
    ERR_CREATE_FAILED = 12, /* only from the network library */
    GAME_CREATED = 13       /* only inside game creation */
} zd_play_status;

typedef enum zd_followmode {
    FM_PLAY = 0,
    FM_WATCH = 1,
    FM_REPLAY = 2,
    FM_RECOVERQUIT = 3
} zd_followmode;

typedef enum zd_exit_types {
    EXIT_SAVE = 0,
    EXIT_QUIT = 1,
    EXIT_PANIC = 2,
    EXIT_RESTART = 3
} zd_exit_types;

typedef enum zd_create_response {
    ZDCREATE_OK = 0,
    ZDCREATE_INVALID = -1,
    ZDCREATE_FAIL = -2
} zd_create_response;

/* Indices of the six path prefixes handed to the engine. */
typedef enum zd_path_prefix {
    BONESPREFIX = 0,
    DATAPREFIX = 1,
    SCOREPREFIX = 2,
    LOCKPREFIX = 3,
    TROUBLEPREFIX = 4,
    DUMPPREFIX = 5,
    PREFIX_COUNT = 6
} zd_path_prefix;

/* ------------------------------------------------------------------------------------ */
/* The client's callbacks                                                               */

/* The 20 slots, in an order that is part of the interface. Everything the engine passes
 * stays the engine's and is valid only during the call, except the lists passed to
 * win_list_items and win_outrip, which the client releases; a continuation callback must
 * be called exactly once before the slot returns, and the engine copies what it is given.
 * The ask-again answers after win_server_cancel: DIR_SERVERCANCEL, ZDCR_SERVER_CANCEL, the
 * character 28 (as a key, a yes/no answer or a line's first character) and a count of -2. */
typedef struct zd_window_procs {
    void (*win_pause)(zd_pause_reason reason);
    void (*win_display_buffer)(const char *buf, zd_bool trymove);
    void (*win_update_status)(zd_player_info *pi);
    void (*win_print_message)(msg_channel msgc, const char *msg);
    void (*win_request_command)(zd_bool debug, zd_bool completed, zd_bool interrupted,
                                void *callbackarg,
                                void (*callback)(const zd_cmd_and_arg *cmd, void *arg));
    void (*win_display_menu)(zd_menulist *ml, const char *title, int how, int hint,
                             void *callbackarg,
                             void (*callback)(const int *results, int nresults, void *arg));
    void (*win_display_objects)(zd_objlist *objlist, const char *title, int how, int hint,
                                void *callbackarg,
                                void (*callback)(const zd_objresult *results, int nresults,
                                                 void *arg));
    void (*win_list_items)(zd_objlist *objlist, zd_bool invent);
    void (*win_update_screen)(zd_dbuf_entry dbuf[21][79], int ux, int uy);
    void (*win_raw_print)(const char *str);
    zd_query_key_result (*win_query_key)(const char *query, zd_query_key_flags flags,
                                          zd_bool allow_count);
    zd_getpos_result (*win_getpos)(int xorig, int yorig, zd_bool force, const char *goal);
    zd_direction (*win_getdir)(const char *query, zd_bool restricted);
    char (*win_yn_function)(const char *query, const char *resp, char def);
    void (*win_getlin)(const char *query, void *callbackarg,
                       void (*callback)(const char *line, void *arg));
    void (*win_delay)(void);
    void (*win_load_progress)(int progress); /* 0 to 10000 */
    void (*win_level_changed)(int dmode);
    void (*win_outrip)(zd_menulist *ml, zd_bool tombstone, const char *plname, int gold,
                       const char *killbuf, int end_how, int year);
    void (*win_server_cancel)(void);
} zd_window_procs;

#ifdef __cplusplus
}
#endif

#endif /* ZANDREL_TYPES_H */
