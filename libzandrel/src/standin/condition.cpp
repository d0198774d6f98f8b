// Stand-ins for the hero's condition, vision and the map display.

#include "condition.h"

#include <cstring>

#include "objchain.h"
#include "save.h"

bool u_helpless(int mask)
{
    for (int reason = 0; reason < num_helpless_reasons; reason++)
        if ((mask & (1 << reason)) && turnstate.helpless_causes[reason][0])
            return true;
    return false;
}

bool hero_is_stunned() { return false; }

bool hero_is_confused() { return false; }

void vision_init() {}

void vision_reset() {}

void vision_recalc(int) { turnstate.vision_full_recalc = false; }

void cls() {}

int doredraw() { return 0; }

void flush_screen() {}

int polymon(int, bool) { return 0; }

void new_light_source(struct level *, xchar, xchar, int, int, void *) {}

int doredrawcmd(const zd_cmd_arg *) { return doredraw(); }

int do_mname(const zd_cmd_arg *) { return 0; }

int do_naming(const zd_cmd_arg *) { return 0; }

int do_oname(const zd_cmd_arg *) { return 0; }

int do_tname(const zd_cmd_arg *) { return 0; }

int doidtrap(const zd_cmd_arg *) { return 0; }

int dolicense(const zd_cmd_arg *) { return 0; }

int domonability(const zd_cmd_arg *) { return 0; }

int doquickwhatis(const zd_cmd_arg *) { return 0; }

int dosearch(const zd_cmd_arg *) { return 0; }

int doverhistory(const zd_cmd_arg *) { return 0; }

int dowhatis(const zd_cmd_arg *) { return 0; }

int wiz_light_sources(const zd_cmd_arg *) { return 0; }

int wiz_timeout_queue(const zd_cmd_arg *) { return 0; }

// No square blocks sight, and no timer or light source exists yet: the stand-in game starts
// none, so there is nothing to move, save or free.
void block_point(int, int) {}

void unblock_point(int, int) {}

void transfer_timers(struct level *, struct level *, uint32_t) {}

void transfer_lights(struct level *, struct level *, uint32_t) {}

void obj_stop_timers(obj *otmp) { otmp->timed = 0; }

void del_light_source(struct level *, int, void *) {}

int save_timers(memfile *, struct level *, int) { return 0; }

void restore_timers(memfile *, struct level *, int, bool, int32_t) {}

void relink_timers(bool, struct level *, trietable **) {}

int save_light_sources(memfile *, struct level *, int) { return 0; }

void restore_light_sources(memfile *, struct level *) {}

void relink_light_sources(bool, struct level *) {}

void free_timers(struct level *) {}

void free_light_sources(struct level *) {}

obj *realloc_obj(obj *otmp, int oextra_size, const void *oextra_src, int oname_size,
                 const char *name)
{
    obj *fresh = newobj(oextra_size + oname_size, otmp);
    fresh->oxlth = int16_t(oextra_size);
    fresh->onamelth = oname_size;
    if (oextra_size)
        std::memcpy(obj_extra(fresh), oextra_src, size_t(oextra_size));
    if (oname_size)
        std::memcpy(obj_extra(fresh) + oextra_size, name, size_t(oname_size));
    replace_object(otmp, fresh);
    for (obj *content = fresh->cobj; content; content = content->nobj)
        content->ocontainer = fresh;
    for (obj *&tracked : u.utracked)
        if (tracked == otmp)
            tracked = fresh;
    otmp->cobj = nullptr;
    otmp->timed = 0;
    otmp->lamplit = 0;
    dealloc_obj(otmp);
    return fresh;
}
