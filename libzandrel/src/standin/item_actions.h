#pragma once
// Stand-ins for the hero's item actions: throwing and engravings.

#include "obj_types.h"
#include "zandrel_types.h"

// The object in flight, if any.
extern obj *thrownobj;

// Whether the hero's form could eat the object: now only food, otherwise also what some
// form could eat (coins, organic or metallic objects).
bool is_edible(const obj *otmp, bool now);

// Command handlers of item actions; until they land each takes no time and does nothing.
int doapply(const zd_cmd_arg *arg);
int doclose(const zd_cmd_arg *arg);
int doeat(const zd_cmd_arg *arg);
int doengrave(const zd_cmd_arg *arg);
int dofire(const zd_cmd_arg *arg);
int doforce(const zd_cmd_arg *arg);
int dojump(const zd_cmd_arg *arg);
int dokick(const zd_cmd_arg *arg);
int doopen(const zd_cmd_arg *arg);
int dorub(const zd_cmd_arg *arg);
int dosit(const zd_cmd_arg *arg);
int dothrow(const zd_cmd_arg *arg);
int doviridira(const zd_cmd_arg *arg);
