#pragma once
// Stand-ins for the hero's condition, vision and the map display.

#include "gamestate.h"

bool u_helpless(int mask);
// The hero's stunning and confusion, which scramble chosen directions.
bool hero_is_stunned();
bool hero_is_confused();
void vision_init();
void vision_reset();
void vision_recalc(int control);
void cls();
int doredraw();
void flush_screen();
int polymon(int mntmp, bool noisy);
void new_light_source(struct level *lev, xchar x, xchar y, int range, int type, void *id);
inline constexpr int LS_MONSTER = 1;

// Command handler of "redraw".
int doredrawcmd(const zd_cmd_arg *arg);

// Command handlers of the hero's condition and the display; until they land each takes no time and does nothing.
int do_mname(const zd_cmd_arg *arg);
int do_naming(const zd_cmd_arg *arg);
int do_oname(const zd_cmd_arg *arg);
int do_tname(const zd_cmd_arg *arg);
int doidtrap(const zd_cmd_arg *arg);
int dolicense(const zd_cmd_arg *arg);
int domonability(const zd_cmd_arg *arg);
int doquickwhatis(const zd_cmd_arg *arg);
int dosearch(const zd_cmd_arg *arg);
int doverhistory(const zd_cmd_arg *arg);
int dowhatis(const zd_cmd_arg *arg);
int wiz_light_sources(const zd_cmd_arg *arg);
int wiz_timeout_queue(const zd_cmd_arg *arg);

// ---- Vision, timers and light sources as the object chains and saves use them
void block_point(int x, int y);
void unblock_point(int x, int y);
void transfer_timers(struct level *from, struct level *to, uint32_t obj_id);
void transfer_lights(struct level *from, struct level *to, uint32_t obj_id);
void obj_stop_timers(obj *otmp);
inline constexpr int LS_OBJECT = 0;
void del_light_source(struct level *lev, int type, void *id);
// A new record with the given tail in the old one's place; the old one is freed.
obj *realloc_obj(obj *otmp, int oextra_size, const void *oextra_src, int oname_size,
                 const char *name);
