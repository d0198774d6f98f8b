#pragma once
// Stand-ins for artifacts.

#include "zandrel_types.h"

void init_artilist();
void init_artifacts();

// Command handlers of magic; until they land each takes no time and does nothing.
int docast(const zd_cmd_arg *arg);
int dodip(const zd_cmd_arg *arg);
int dodrink(const zd_cmd_arg *arg);
int doinvoke(const zd_cmd_arg *arg);
int dopray(const zd_cmd_arg *arg);
int doread(const zd_cmd_arg *arg);
int dosacrifice(const zd_cmd_arg *arg);
int doturn(const zd_cmd_arg *arg);
int dovspell(const zd_cmd_arg *arg);
int dozap(const zd_cmd_arg *arg);
