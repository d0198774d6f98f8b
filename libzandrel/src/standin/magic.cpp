// Stand-ins for artifacts.

#include "magic.h"

#include "save.h"

void init_artilist() {}

void init_artifacts() {}

int docast(const zd_cmd_arg *) { return 0; }

int dodip(const zd_cmd_arg *) { return 0; }

int dodrink(const zd_cmd_arg *) { return 0; }

int doinvoke(const zd_cmd_arg *) { return 0; }

int dopray(const zd_cmd_arg *) { return 0; }

int doread(const zd_cmd_arg *) { return 0; }

int dosacrifice(const zd_cmd_arg *) { return 0; }

int doturn(const zd_cmd_arg *) { return 0; }

int dovspell(const zd_cmd_arg *) { return 0; }

int dozap(const zd_cmd_arg *) { return 0; }

// No artifact exists in the stand-in game.
void save_artifacts(memfile *) {}

void restore_artifacts(memfile *) {}
