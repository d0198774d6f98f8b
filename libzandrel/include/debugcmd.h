#pragma once
// Handlers of the informational commands ("attributes", "conduct", "spoilers") and of the
// debug commands the engine core implements. The dispatcher refuses the debug commands
// outside debug mode, so their handlers do not check it again. Every handler takes no time.

#include "zandrel_types.h"

// ---- Informational commands
int doattributes(const zd_cmd_arg *arg);
int doconduct(const zd_cmd_arg *arg);
int dospoilers(const zd_cmd_arg *arg);

// ---- Debug commands
int wiz_desync(const zd_cmd_arg *arg);
int wiz_detect(const zd_cmd_arg *arg);
int wiz_genesis(const zd_cmd_arg *arg);
int wiz_hpset(const zd_cmd_arg *arg);
int wiz_identify(const zd_cmd_arg *arg);
int wiz_impossible(const zd_cmd_arg *arg);
int wiz_level_change(const zd_cmd_arg *arg);
int wiz_level_tele(const zd_cmd_arg *arg);
int wiz_levelcide(const zd_cmd_arg *arg);
int wiz_map(const zd_cmd_arg *arg);
int wiz_mon_polycontrol(const zd_cmd_arg *arg);
int wiz_panic(const zd_cmd_arg *arg);
int wiz_polyself(const zd_cmd_arg *arg);
int wiz_rewind(const zd_cmd_arg *arg);
int wiz_show_seenv(const zd_cmd_arg *arg);
int wiz_show_stats(const zd_cmd_arg *arg);
int wiz_show_vision(const zd_cmd_arg *arg);
int wiz_show_wmodes(const zd_cmd_arg *arg);
int wiz_teleport(const zd_cmd_arg *arg);
int wiz_togglegen(const zd_cmd_arg *arg);
int wiz_where(const zd_cmd_arg *arg);
int wiz_wish(const zd_cmd_arg *arg);
