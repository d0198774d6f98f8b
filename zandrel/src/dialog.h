#pragma once
// Message boxes that read keys until a validator accepts one, and the engine's key,
// direction and yes/no prompts built on them.

#include <string>

#include "keyreq.h"
#include "scrivet.h"
#include "zandrel_types.h"

// Answers a key: the prompt's answer, or -1 to keep waiting.
using key_validator = int (*)(int key, void *arg);

// A notice: the key that dismissed it (the signal key too; unhover and client keys above
// 0x3dff are ignored).
int curses_msgwin(const char *text, keyreq_context context);
int curses_msgwin_generic(const char *text, key_validator validator, void *arg, bool cursor,
                          keyreq_context context);
// The same in the message line during a game; a box otherwise.
int curses_inline_query(const char *text, key_validator validator, void *arg, bool cursor,
                        keyreq_context context);

// Slot win_yn_function, and the client's own questions (always in a box).
char curses_yn_function_game(const char *query, const char *resp, char def);
char curses_yn_function_internal(const char *query, const char *resp, char def);
// Slot win_query_key, and the client's own form (always in a box).
zd_query_key_result curses_query_key_game(const char *query, zd_query_key_flags flags,
                                          zd_bool allow_count);
zd_query_key_result curses_query_key_internal(const char *query, zd_query_key_flags flags,
                                              zd_bool allow_count);
// Slot win_getdir.
zd_direction curses_getdir(const char *query, zd_bool restricted);

// A dialog window of height by width with its border: over the message window during a
// game, centred otherwise. An existing win is moved and resized.
WINDOW *newdialog(int height, int width, int dismissable, WINDOW *win);

// The validators, for tests and for prompts that ask the same way.
struct yn_args {
    const char *resp;
    char def;
};
int yn_validator(int key, void *arg); // -2 stands for the default
struct query_key_args {
    bool allow_count;
    int count;
};
int query_key_validator(int key, void *arg);
int getdir_validator(int key, void *arg);
// The text a yes/no question shows: "%s [%s] " and "(%c) " with a default.
std::string yn_prompt_text(const char *query, const char *resp, char def);
