// Stand-ins for the hero's item actions. The stand-in game throws nothing and has no
// engravings, so there is none to save or free.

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

obj *thrownobj;

void save_engravings(memfile *, struct level *) {}

void rest_engravings(memfile *, struct level *) {}

void free_engravings(struct level *) {}

// Food only, as for a human form.
bool is_edible(const obj *otmp, bool) { return otmp->oclass == OCLASS_FOOD; }

int doapply(const zd_cmd_arg *) { return 0; }

int doclose(const zd_cmd_arg *) { return 0; }

int doeat(const zd_cmd_arg *) { return 0; }

int doengrave(const zd_cmd_arg *) { return 0; }

int dofire(const zd_cmd_arg *) { return 0; }

int doforce(const zd_cmd_arg *) { return 0; }

int dojump(const zd_cmd_arg *) { return 0; }

int dokick(const zd_cmd_arg *) { return 0; }

int doopen(const zd_cmd_arg *) { return 0; }

int dorub(const zd_cmd_arg *) { return 0; }

int dosit(const zd_cmd_arg *) { return 0; }

int dothrow(const zd_cmd_arg *) { return 0; }

int doviridira(const zd_cmd_arg *) { return 0; }

void gethungry() { u.uhunger--; }

void morehungry(int num) { u.uhunger -= num; }

void check_leash(xchar, xchar) {}

void u_wipe_engr(int) {}

const char *surface(int x, int y)
{
    switch (level->locations[x][y].typ) {
    case LAVAPOOL:
        return "lava";
    case ICE:
        return "ice";
    case ALTAR:
        return "altar";
    case DRAWBRIDGE_DOWN:
        return "bridge";
    case AIR:
        return "air";
    default:
        return "floor";
    }
}

void make_engr_at(struct level *, int, int, const char *, int32_t, int) {}

void wipe_engr_at(struct level *, int, int, int) {}

void make_grave(struct level *lev, int x, int y, const char *)
{
    lev->locations[x][y].typ = GRAVE;
}

const char *random_engraving(char *, int, enum rng) { return nullptr; }

// Nothing is ever partly eaten in the stand-in game.
int32_t eaten_stat(int32_t base, const obj *) { return base < 1 ? 1 : base; }

multishot m_shot;

namespace {

void rot_away(obj *otmp)
{
    bool on_floor = otmp->where == OBJ_FLOOR && otmp->olev == level;
    xchar x = otmp->ox, y = otmp->oy;
    obj_extract_self(otmp);
    obfree(otmp, nullptr);
    if (on_floor)
        newsym(x, y);
}

}  // namespace

void rot_organic(void *arg, int32_t) { rot_away(static_cast<obj *>(arg)); }

void rot_corpse(void *arg, int32_t) { rot_away(static_cast<obj *>(arg)); }

void fig_transform(void *, int32_t) {}

bool throwing_weapon(const obj *otmp)
{
    int skill = objects[otmp->otyp].oc_subtyp;
    return otmp->oclass == OCLASS_WEAPON && (skill == -25 || skill == -26 || skill == -27);
}

bool can_sacrifice(const obj *otmp) { return otmp->otyp == CORPSE; }

bool tinnable(const obj *corpse) { return corpse->otyp == CORPSE; }

void vomit() {}

const char *engraving_text_at(struct level *, int, int) { return nullptr; }

bool mdig_tunnel(monst *) { return false; }

void watch_warn(monst *, int, int, bool) {}

void mhurtle(monst *, int, int, int) {}

bool breaktest(const obj *otmp) { return objects[otmp->otyp].oc_material == MAT_GLASS; }

void unearth_objs(struct level *, int, int) {}

const char *ceiling(int, int) { return "ceiling"; }

bool snuff_lit(obj *) { return false; }

bool catch_lit(obj *) { return false; }

bool can_reach_floor() { return true; }

void read_engr_at(int, int) {}

void hitfloor(obj *otmp) { dropy(otmp); }

bool ship_object(obj *, xchar, xchar, bool) { return false; }

void bury_objs(int x, int y)
{
    for (obj *o = level->objects[x][y], *next; o; o = next) {
        next = o->nexthere;
        remove_object(o);
        add_to_buried(o);
    }
}

bool freehand() { return true; }

void unleash_all()
{
    for (monst *mon = level->monlist; mon; mon = mon->nmon)
        mon->mleashed = 0;
}

void ignite_items(obj *) {}

void m_unleash(monst *mon, bool) { mon->mleashed = 0; }

void scatter(int, int, int, unsigned, obj *) {}

void fracture_rock(obj *otmp)
{
    otmp->otyp = ROCK;
    otmp->oclass = OCLASS_GEM;
    otmp->owt = uint32_t(weight(otmp));
}

void del_engr_at(struct level *, int, int) {}

bool hits_bars(obj **, int, int, int, int) { return false; }

bool artifact_door(struct level *, int, int) { return false; }

int number_leashed() { return 0; }

void do_pit_attack(struct level *, monst *, monst *) {}

void attrcurse() {}
