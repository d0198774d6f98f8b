/* The network client library's exported calls. Without a server login each call that has
 * an engine counterpart makes that engine call and returns its result; with one, it asks
 * the server. Remote results live until the next zdnet_ call, except the option list of
 * zdnet_get_options, which the caller frees with zdlib_free_optlist. */
#ifndef ZANDREL_CLIENT_H
#define ZANDREL_CLIENT_H

#include "zandrel_types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* One game of a server's game list. */
typedef struct zdnet_game {
    int gameid;
    zd_log_status status;
    zd_game_info i;
} zdnet_game;

typedef struct zdnet_server_version {
    int major;
    int minor;
    int patchlevel;
} zdnet_server_version;

/* The result of a login. */
typedef enum authresult {
    NO_CONNECTION = 0,
    AUTH_FAILED_UNKNOWN_USER = 1,
    AUTH_FAILED_BAD_PASSWORD = 2,
    AUTH_SUCCESS_NEW = 3
} authresult;

/* The server's version as reported at login; all zero when none was reported or after
 * zdnet_disconnect. */
extern ZD_EXPORT zdnet_server_version zdnet_server_ver;

/* Copies the callback table (the caller's may be discarded), through which server
 * commands reach the client. Needed only for remote play; local calls work without it. */
ZD_EXPORT void zdnet_lib_init(const zd_window_procs *winprocs);

/* Frees the remote results, closes an open connection and forgets a broken one. */
ZD_EXPORT void zdnet_lib_exit(void);

/* Connects to host:port (0 means 53440) and logs in as user with pass, or registers that
 * account with the optional email when reg_user is non-zero. Returns an authresult; on
 * AUTH_SUCCESS_NEW every later call goes to the server. */
ZD_EXPORT int zdnet_connect(const char *host, int port, const char *user, const char *pass,
                            const char *email, int reg_user);

/* Ends the connection; later calls go to the local engine again. */
ZD_EXPORT void zdnet_disconnect(void);

/* Non-zero while a socket is open. */
ZD_EXPORT int zdnet_connected(void);

/* Non-zero while a login is active, that is while calls go to the server. */
ZD_EXPORT int zdnet_active(void);

/* The connection's socket, for a client to watch; -1 when none is open. */
ZD_EXPORT int zdnet_get_socket_fd(void);

/* Handles data that the server sent outside a request. */
ZD_EXPORT void zdnet_check_socket_fd(void);

/* As zd_exit_game. Remotely: TRUE at once when no game is being played; otherwise it
 * does not return when the server ends the pending zdnet_play_game first. */
ZD_EXPORT zd_bool zdnet_exit_game(int exit_type);

/* The server's games, finished ones when done is non-zero, everyone's when show_all is
 * non-zero; *count gets their number. NULL and 0 without a working connection. */
ZD_EXPORT zdnet_game *zdnet_list_games(int done, int show_all, int *count);

/* As zd_play_game, with gid the descriptor of a local game log or the server's game
 * identifier. Returns a zd_play_status; ERR_NETWORK_ERROR when the connection failed. */
ZD_EXPORT int zdnet_play_game(int gid, zd_followmode followmode);

/* Creates a game on the server with the options opts (ended by a NULL name). Returns the
 * new game's identifier, a negative zd_create_response, or 0 when the connection failed. */
ZD_EXPORT int zdnet_create_game(zd_option_desc *opts);

/* As zd_get_commands; NULL when the connection failed. */
ZD_EXPORT zd_cmd_desc *zdnet_get_commands(int *count);

/* As zd_get_object_commands; NULL when the connection failed. */
ZD_EXPORT zd_cmd_desc *zdnet_get_object_commands(int *count, char invlet);

/* As zd_get_drawing_info; NULL when the connection failed. */
ZD_EXPORT zd_drawing_info *zdnet_get_drawing_info(void);

/* As zd_get_options: a new list that the caller frees with zdlib_free_optlist; a list
 * holding only the terminating entry when the connection failed. */
ZD_EXPORT zd_option_desc *zdnet_get_options(void);

/* Sets the option in the local engine and, with a login, also on the server when it has
 * an option of that name; returns the server's result if it gave one, else the local one. */
ZD_EXPORT zd_bool zdnet_set_option(const char *name, union zd_optvalue value);

/* As zd_describe_pos; nothing is filled when the connection failed. */
ZD_EXPORT void zdnet_describe_pos(int x, int y, zd_desc_buf *bufs, int *is_in);

/* As zd_get_roles; NULL when the connection failed. */
ZD_EXPORT zd_roles_info *zdnet_get_roles(void);

/* As zd_build_plselection_prompt, writing into the caller's buf; NULL when the connection
 * failed. */
ZD_EXPORT char *zdnet_build_plselection_prompt(char *buf, int buflen, int rolenum,
                                               int racenum, int gendnum, int alignnum);

/* As zd_root_plselection_prompt, writing into the caller's buf; NULL when the connection
 * failed. */
ZD_EXPORT const char *zdnet_root_plselection_prompt(char *buf, int buflen, int rolenum,
                                                    int racenum, int gendnum, int alignnum);

/* As zd_get_topten; NULL with *out_len 0 when the connection failed. */
ZD_EXPORT zd_topten_entry *zdnet_get_topten(int *out_len, char *statusbuf, const char *player,
                                            int top, int around, zd_bool own);

/* Changes the logged-in account's e-mail address; returns the server's result, 0 when
 * there was no answer. */
ZD_EXPORT int zdnet_change_email(const char *email);

/* Changes the logged-in account's password (remembered for reconnecting); returns the
 * server's result, 0 when there was no answer. */
ZD_EXPORT int zdnet_change_password(const char *password);

#ifdef __cplusplus
}
#endif

#endif /* ZANDREL_CLIENT_H */
