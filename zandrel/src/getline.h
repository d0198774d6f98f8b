#pragma once
// Line input in a dialog under the question, with an optional completion hook, and the
// extended-command prompt built on it.

#include <string>
#include <vector>

#include "zandrel_types.h"

// The answers that are not typed text: Escape, and a prompt the server withdrew.
inline constexpr char getline_cancel_text[] = "\x1b";
inline constexpr char getline_server_cancel_text[] = "\x1c";

// The editor's text and cursor, as a completion hook sees them.
struct win_getline {
    std::string buf;
    const char *query;
    size_t pos; // 0 to buf.size()
};

// Called after every inserted character; may change the text, true when it completed it.
using getlin_hook = bool (*)(win_getline *state, void *hookarg);
using getlin_callback = void (*)(const char *line, void *arg);

// Slot win_getlin: the editor with echo; callback gets the text once, valid during the call.
void curses_getline(const char *query, void *callbackarg, getlin_callback callback);
// The same showing one * per character (passwords).
void curses_getline_pw(const char *query, void *callbackarg, getlin_callback callback);
void hooked_curses_getlin(const char *query, void *callbackarg, getlin_callback callback,
                          getlin_hook hook, void *hookarg, bool echo);
// The editor with echo for the client's own questions: the text, or one of the cancel texts.
std::string curses_getline_text(const char *query);

// Applies one key to the editor state; false for keys the editor ignores. Inserts run the
// hook; the caller finishes on Return, Escape and the signal key.
bool getline_edit_key(win_getline *state, int key, getlin_hook hook, void *hookarg,
                      bool *hook_completed);

// Completion over names: a text that starts exactly one name (ASCII case ignored) becomes
// that name, the cursor staying after what was typed.
bool ext_cmd_getlin_hook(win_getline *state, void *hookarg);
struct extcmd_hook_args {
    const char *const *namelist;
    const char *const *desclist;
    int listlen;
};

// Asks for an extended command (by the editor, or with the extmenu option by menu); the
// callback gets its name or the cancel text.
void curses_get_ext_cmd(const char *const *names, const char *const *descs, int count,
                        void *callbackarg, getlin_callback callback);

// One row of the extended-command menu for the choices after prefix: its key (the next
// character of the names) and caption.
struct extcmd_menu_row {
    char key;
    std::string caption;
};
// The rows for the names that start with prefix; descwidth is the widest description seen.
std::vector<extcmd_menu_row> extcmd_menu_rows(const extcmd_hook_args &args,
                                              const std::string &prefix, int descwidth);

// The "extcommand" command over the engine's commands: the chosen descriptor, or null.
const zd_cmd_desc *doextcmd(bool include_debug);
