// Stand-ins for the hero's item actions.

#include "item_actions.h"

#include "mkobj.h"
#include "objclass.h"
#include "display.h"
#include "objchain.h"
#include "standin/monsters.h"
#include "gamestate.h"
#include "save.h"
#include "terrain.h"
#include "do_drop.h"















void fig_transform(void *, int32_t) {}


bool mdig_tunnel(monst *) { return false; }

void watch_warn(monst *, int, int, bool) {}







bool ship_object(obj *, xchar, xchar, bool) { return false; }


void scatter(int, int, int, unsigned, obj *) {}




void do_pit_attack(struct level *, monst *, monst *) {}






int holetime() { return -1; }

bool dig_check(monst *, msg_channel, int, int) { return false; }

void digactualhole(int, int, monst *, int) {}

int use_pick_axe(obj *, const zd_cmd_arg *) { return 0; }
int use_whip(obj *, const zd_cmd_arg *) { return 0; }
int use_pole(obj *, const zd_cmd_arg *) { return 0; }
int use_grapple(obj *, const zd_cmd_arg *) { return 0; }
int use_mirror(obj *, const zd_cmd_arg *) { return 0; }
int use_camera(obj *, const zd_cmd_arg *) { return 0; }
int use_stethoscope(obj *, const zd_cmd_arg *) { return 0; }
int use_figurine(obj *, const zd_cmd_arg *) { return 0; }
int use_saddle(obj *, const zd_cmd_arg *) { return 0; }
int do_play_instrument(obj *, const zd_cmd_arg *) { return 0; }
int use_trap(obj *) { return 0; }
int use_whistle(obj *) { return 0; }
int use_magic_whistle(obj *) { return 0; }
int use_stone(obj *) { return 0; }
