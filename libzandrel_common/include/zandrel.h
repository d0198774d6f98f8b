/* The engine library's exported calls. The engine holds one game at a time and is called
 * from the client's one thread. Lists returned by zd_get_roles, zd_get_commands,
 * zd_get_object_commands and zd_get_topten live until the next of these calls (and until
 * zd_exit_game or zd_lib_exit); the caller copies what it keeps. */
#ifndef ZANDREL_H
#define ZANDREL_H

#include "zandrel_types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Starts the library: copies the callback table (the caller's may be discarded) and the
 * six path prefixes of paths, in zd_path_prefix order, each ending in '/' or NULL for no
 * prefix. Called once, before any other call but zd_get_copyright_banner. */
ZD_EXPORT void zd_lib_init(const zd_window_procs *procs, const char *const *paths);

/* Releases the returned lists and the copied path prefixes. */
ZD_EXPORT void zd_lib_exit(void);

/* Three constant banner lines for a title screen, followed by NULL; nothing to free. */
ZD_EXPORT const char *const *zd_get_copyright_banner(void);

/* Creates a new game in the empty game log open on fd, applying the engine's defaults and
 * then opts (an array ended by an entry whose name is NULL; later entries win). No game
 * stays in memory afterwards. fd stays open and the caller's. Returns ZDCREATE_INVALID for
 * a bad descriptor, seed or character, ZDCREATE_FAIL for any other failure. */
ZD_EXPORT zd_create_response zd_create_game(int fd, zd_option_desc *opts);

/* Loads the game in the log open on fd and runs it in followmode until it ends or is
 * left; returns how it ended. fd stays open and the caller's. */
ZD_EXPORT zd_play_status zd_play_game(int fd, zd_followmode followmode);

/* Leaves the running game as exit_type (a zd_exit_types value). Called from inside a
 * callback it does not return: zd_play_game returns the resulting status instead. With no
 * game running it returns TRUE; an unknown exit type returns FALSE. */
ZD_EXPORT zd_bool zd_exit_game(int exit_type);

/* A new copy of the option table: the defaults, or the current values while a game runs.
 * The caller frees it with zdlib_free_optlist. */
ZD_EXPORT zd_option_desc *zd_get_options(void);

/* Sets option name to value (copied as needed). FALSE for an unknown name, a birth option
 * while a game runs, a value the option's limits reject, outside play mode, or when the
 * game ended during the call. */
ZD_EXPORT zd_bool zd_set_option(const char *name, union zd_optvalue value);

/* The choosable roles, races, genders and alignments; engine-owned, valid until the next
 * list-returning call. */
ZD_EXPORT zd_roles_info *zd_get_roles(void);

/* Writes the description of the character chosen so far (indices, -1 none, -2 random)
 * into buf of buflen bytes and returns buf; returns the constant " character's" when buf
 * is NULL, buflen is below 1 or the text does not fit. */
ZD_EXPORT const char *zd_root_plselection_prompt(char *buf, int buflen, int rolenum,
                                                 int racenum, int gendnum, int alignnum);

/* Writes into buf of buflen bytes the question offering to pick the rest of the character
 * (indices as for zd_root_plselection_prompt) and returns buf; writes nothing when buf is
 * NULL or buflen is below 1. */
ZD_EXPORT char *zd_build_plselection_prompt(char *buf, int buflen, int rolenum, int racenum,
                                            int gendnum, int alignnum);

/* Every command a client may send, in table order, with *count set to their number;
 * engine-owned, valid until the next list-returning call. NULL without memory. */
ZD_EXPORT zd_cmd_desc *zd_get_commands(int *count);

/* The commands that apply to the inventory object with letter invlet, as for
 * zd_get_commands; NULL outside play mode or when no object has that letter. */
ZD_EXPORT zd_cmd_desc *zd_get_object_commands(int *count, char invlet);

/* The engine's display-symbol tables; engine-owned, valid until the next call of this
 * function. */
ZD_EXPORT zd_drawing_info *zd_get_drawing_info(void);

/* Describes map square (x, y) into the caller's bufs, and when is_in is not NULL stores
 * whether things there are "in" the square's feature rather than "on" it. Only while a
 * game runs; otherwise bufs comes back empty. */
ZD_EXPORT void zd_describe_pos(int x, int y, zd_desc_buf *bufs, int *is_in);

/* The high-score list: the first top entries (-1: all), every entry of player when own is
 * set, and the entries within around of the game that just ended; *out_len gets their
 * number and statusbuf (at least 128 bytes) a status line or "". Engine-owned, valid until
 * the next list-returning call; NULL when the score file cannot be read. */
ZD_EXPORT zd_topten_entry *zd_get_topten(int *out_len, char *statusbuf, const char *player,
                                         int top, int around, zd_bool own);

/* Reads the header of the game log open on fd under a read lock and returns its status,
 * filling info when it is not NULL. A saved game whose snapshot this build cannot read (one
 * of another version) is LS_INVALID with info still filled from its header, so that a list
 * can name it. fd stays open and the caller's. */
ZD_EXPORT zd_log_status zd_get_savegame_status(int fd, zd_game_info *info);

#ifdef __cplusplus
}
#endif

#endif /* ZANDREL_H */
