// Stand-ins for monsters: generation, the quest texts, pets.

#include "monsters.h"

#include "checkpoint.h"
#include "gamestate.h"
#include "level.h"
#include "teleport.h"
#include "teleport_pos.h"
#include "messages.h"
#include "objchain.h"
#include "rng.h"
#include "save.h"
#include "mathutil.h"

#include <algorithm>

void makedog(const newgame_options *) {}

void mnexto(monst *mtmp)
{
    if (mtmp == u.usteed) {
        mtmp->mx = u.ux;
        mtmp->my = u.uy;
        return;
    }
    coord cc;
    if (enexto(&cc, level, mtmp->mx, mtmp->my, mtmp->data))
        rloc_to(mtmp, cc.x, cc.y, level);
}

// No level has shops yet.
bool in_attended_shop() { return false; }

int32_t unpaid_cost(const obj *) { return 0; }

bool has_priced_contents(const obj *) { return false; }

int dopay(const zd_cmd_arg *) { return 0; }

int dotalk(const zd_cmd_arg *) { return 0; }

void obfree(obj *otmp, obj *)
{
    for (obj *&tracked : u.utracked)
        if (tracked == otmp)
            tracked = nullptr;
    free_objchn(otmp->cobj);
    dealloc_obj(otmp);
}

void restshk(monst *, bool) {}

void restpriest(monst *, bool) {}

void set_residency(monst *, bool) {}

void place_wsegs(monst *) {}

void save_worm(memfile *, struct level *) {}

void rest_worm(memfile *, struct level *) {}

void free_worms(struct level *) {}

int gd_move(monst *) { return 0; }

int newcham(monst *, const permonst *, bool, bool) { return 0; }

bool is_fshk(const monst *) { return false; }

void dosounds() {}

void invault() {}

void amulet() {}

void intervene() {}


int32_t hidden_gold() { return 0; }

void msethostility(monst *mtmp, bool hostile, bool)
{
    mtmp->mpeaceful = !hostile;
    mtmp->mtame = 0;
}

void priestini(struct level *, mkroom *, int, int, bool) {}

// The rows' weights sum to 100; the general store comes first.
// clang-format off
const shclass shtypes[] = {
//   name                 symb  prob
    {"general store",     0,    44},
    {"armor shop",        3,    14},
    {"scroll shop",       9,    10},
    {"potion shop",       8,    10},
    {"weapon shop",       2,     5},
    {"food shop",         7,     5},
    {"ring shop",         4,     3},
    {"wand shop",        11,     3},
    {"tool shop",         6,     3},
    {"book shop",        10,     3},
    {nullptr,             0,     0},
};
// clang-format on

void stock_room(int, struct level *, mkroom *) {}

int ndemon(const d_level *, aligntyp) { return -1; }

int minliquid(monst *) { return 0; }

// ---- Species choice, shops and bills as object creation and names use them

// Egg-layers hatch their own kind.
int can_be_hatched(int mndx)
{
    return mndx >= 0 && mndx < num_species && (mons[mndx].mflags1 & FlOviparous) ? mndx : NON_PM;
}

bool dead_species(int mndx, bool)
{
    return mndx >= 0 && mndx < num_species && (mvitals[mndx].mvflags & MV_GENOCIDED);
}

// No level has a shopkeeper yet, so nothing is ever billed.
monst *shop_keeper(struct level *, char) { return nullptr; }

void splitbill(obj *, obj *) {}

void addtobill(obj *, bool, bool, bool) {}

void subfrombill(obj *, monst *) {}

const char *shk_your(const obj *otmp) { return otmp->where == OBJ_INVENT ? "your" : "the"; }

int32_t shop_item_cost(const obj *) { return 0; }

int32_t contained_cost(const obj *, monst *, int32_t price, bool, bool) { return price; }

bool costly_spot(int, int) { return false; }

void walk_wsegs(const monst *, const std::function<void(xchar, xchar)> &) {}

void see_wsegs(monst *) {}

const char *priestname(const monst *priest, bool)
{
    return msgcat_many("the ", priest->minvis ? "invisible " : "", priest->data->mname,
                       nullptr);
}

const char *shkname(const monst *shk)
{
    const eshk *keeper = ESHK(const_cast<monst *>(shk));
    return keeper ? keeper->shknam : shk->data->mname;
}

bool get_mon_location(const monst *mon, xchar *x, xchar *y)
{
    if (mon == &youmonst) {
        *x = u.ux;
        *y = u.uy;
        return true;
    }
    if (mon->mx >= map_cols || mon->mburied)
        return false;
    *x = mon->mx;
    *y = mon->my;
    return true;
}

monst *tamedog(monst *mon, obj *)
{
    mon->mpeaceful = 1;
    if (!mon->mtame)
        mon->mtame = 10;
    return mon;
}

bool same_price(const obj *a, const obj *b)
{
    return shop_item_cost(a) / (a->quan ? a->quan : 1) == shop_item_cost(b) / (b->quan ? b->quan : 1);
}

void picked_container(obj *) {}

void artitouch(obj *) {}

monst *mk_roamer(const permonst *, aligntyp, struct level *, xchar, xchar, bool, int)
{
    return nullptr;
}

monst *mk_mplayer(const permonst *ptr, struct level *lev, xchar x, xchar y, bool, enum rng)
{
    return makemon(ptr, lev, x, y, MM_LEVEL_STREAM);
}

void check_unpaid(obj *) {}

void stolen_value(obj *, xchar, xchar, bool, bool) {}

void wake_nearby() {}

void keepdogs(bool) {}

void losedogs() {}

void mon_catchup_elapsed_time(monst *, int32_t) {}

void quest_stat_check(monst *) {}

void quest_talk(monst *) {}

bool demon_talk(monst *) { return false; }

void m_respond(monst *) {}

void wake_nearto(int x, int y, int dist)
{
    for (monst *mon = level->monlist; mon; mon = mon->nmon)
        if (!mon->deadmonster && dist2(mon->mx, mon->my, x, y) < dist)
            mon->msleeping = 0;
}

int dog_move(monst *, int) { return 0; }

int shk_move(monst *) { return -1; }

void after_shk_move(monst *) {}

int pri_move(monst *) { return -1; }

void worm_move(monst *) {}

void worm_nomove(monst *) {}

int wormhitu(monst *) { return 0; }

int meatmetal(monst *) { return 0; }

int meatobj(monst *) { return 0; }

bool mnearto(monst *, xchar, xchar, bool) { return false; }

void add_damage(xchar, xchar, int32_t) {}
void pay_for_damage(const char *, bool) {}

bool in_your_sanctuary(monst *, xchar, xchar) { return false; }

void cuss(monst *) {}

bool find_defensive(monst *) { return false; }

int use_defensive(monst *) { return 0; }

bool find_misc(monst *) { return false; }

int use_misc(monst *) { return 0; }

bool find_offensive(monst *) { return false; }

int use_offensive(monst *) { return 0; }

bool searches_for_item(monst *, obj *) { return false; }

void setmangry(monst *mtmp) { mtmp->mpeaceful = 0; }

void wakeup(monst *mtmp, bool via_attack)
{
    mtmp->msleeping = 0;
    mtmp->m_ap_type = 0;
    if (via_attack)
        setmangry(mtmp);
}

void cutworm(monst *, xchar, xchar, obj *) {}

void abuse_dog(monst *) {}

void ghod_hitsu(monst *) {}

void angry_guards(bool) {}

bool munstone(monst *, bool) { return false; }


void detect_wsegs(monst *, bool) {}

void costly_damage_obj(obj *) {}

bool paybill(int) { return false; }

void paygd() {}

void clearpriests() {}

void remote_burglary(xchar, xchar) {}

void sellobj_state(int) {}

void sellobj(obj *, xchar, xchar) {}

void delete_contents(obj *container)
{
    while (obj *o = container->cobj) {
        obj_extract_self(o);
        obfree(o, nullptr);
    }
}

void pick_pick_from_container(obj *) {}

int doinvbill(int) { return 0; }

void shopper_financial_report() {}

int pm_to_cham(int mndx)
{
    switch (mndx) {
    case PM_CHAMELEON: return 1;
    case PM_DOPPELGANGER: return 2;
    case PM_SANDESTIN: return 3;
    default: return 0;
    }
}

int get_wormno(struct level *) { return 0; }

void initworm(monst *, int) {}

void place_worm_tail_randomly(monst *, xchar, xchar) {}

void wormgone(monst *worm) { worm->wormno = 0; }

int get_shop_item(int, enum rng) { return 0; }

bool grddead(monst *) { return true; }

void wizdead() {}

void nemdead() {}

void shkgone(monst *) {}

void replshk(monst *, monst *) {}

void wary_dog(monst *, bool) {}

bool pet_wants_object(const monst *, const obj *) { return false; }

int rnd_defensive_item(monst *, enum rng) { return 0; }

int rnd_offensive_item(monst *, enum rng) { return 0; }

int rnd_misc_item(monst *, enum rng) { return 0; }

void mwepgone(monst *mon) { mon->mw = nullptr; }

void shopdig(int) {}

void seemimic(monst *mtmp)
{
    mtmp->m_ap_type = 0;
    mtmp->mappearance = 0;
}

void migrate_to_level(monst *, xchar, xchar, const coord *) {}

void u_left_shop(char *, bool) {}

int msummon(monst *, const d_level *) { return 0; }

void new_were(monst *) {}

int were_summon(const permonst *, bool, int *visible, const char **)
{
    *visible = 0;
    return 0;
}

const char *growl_sound(const monst *) { return "growl"; }

void stealgold(monst *) {}

int steal(monst *, const char **) { return 0; }

void stealamulet(monst *) {}

void initedog(monst *mtmp) { mtmp->mtame = 10; mtmp->mpeaceful = 1; }

void resistcham() {}

void restartcham() {}

void adjust_bill_val(obj *) {}

void remove_worm(monst *worm)
{
    struct level *lev = worm->dlevel;
    if (lev && isok_position(worm->mx, worm->my) && lev->monsters[worm->mx][worm->my] == worm)
        lev->monsters[worm->mx][worm->my] = nullptr;
}

void make_angry_shk(monst *, xchar, xchar) {}

void yelp(monst *) {}

void finish_paybill() {}

void update_mlstmv()
{
    for (monst *m = level->monlist; m; m = m->nmon)
        if (!m->deadmonster)
            m->mlstmv = moves;
}

void restore_cham(monst *) {}

void u_entered_shop(char *) {}

void intemple(int) {}
