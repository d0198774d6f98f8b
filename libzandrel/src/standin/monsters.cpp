// Stand-ins for monsters: generation, the quest texts, pets.

#include "monsters.h"

#include "checkpoint.h"
#include "gamestate.h"
#include "messages.h"
#include "objchain.h"
#include "rng.h"
#include "save.h"

#include <algorithm>

void reset_rndmonst(int) {}

void load_qtlist() {}

void makedog(const newgame_options *) {}

void mnexto(monst *) {}

void com_pager(int) {}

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

void unload_qtlist() {}

void save_worm(memfile *, struct level *) {}

void rest_worm(memfile *, struct level *) {}

void free_worms(struct level *) {}

int dochugw(monst *) { return 0; }

int gd_move(monst *) { return 0; }

void mon_regen(monst *, bool) {}

int newcham(monst *, const permonst *, bool, bool) { return 0; }

bool mon_has_amulet(const monst *) { return false; }

bool is_fshk(const monst *) { return false; }

monst *makemon(const permonst *, struct level *, int, int, int) { return nullptr; }

void dosounds() {}

void invault() {}

void amulet() {}

void intervene() {}

bool monster_nearby() { return false; }

int32_t hidden_gold() { return 0; }

namespace {

bool species_gone(int mndx) { return mvitals[mndx].mvflags & (MV_EXTINCT | MV_GENOCIDED); }

}  // namespace

const permonst *mkclass(const d_level *, char mclass, int, enum rng stream)
{
    int count = 0;
    for (int i = 0; i < num_species; i++)
        count += mons[i].mlet == mclass && !species_gone(i);
    if (!count)
        return nullptr;
    int pick = rn2_on_rng(count, stream);
    for (int i = 0; i < num_species; i++)
        if (mons[i].mlet == mclass && !species_gone(i) && pick-- == 0)
            return &mons[i];
    return nullptr;
}

void set_mimic_sym(monst *, struct level *, enum rng) {}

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

// The stand-in leaves every choice to the callers' own fallbacks.
int rndmonst(const d_level *, enum rng) { return NON_PM; }

int undead_to_corpse(int mndx)
{
    switch (mndx) {
    case PM_KOBOLD_ZOMBIE: case PM_KOBOLD_MUMMY: return PM_KOBOLD;
    case PM_GNOME_ZOMBIE: case PM_GNOME_MUMMY: return PM_GNOME;
    case PM_ORC_ZOMBIE: case PM_ORC_MUMMY: return PM_ORC;
    case PM_DWARF_ZOMBIE: case PM_DWARF_MUMMY: return PM_DWARF;
    case PM_ELF_ZOMBIE: case PM_ELF_MUMMY: return PM_ELF;
    case PM_HUMAN_ZOMBIE: case PM_HUMAN_MUMMY: case PM_VAMPIRE: case PM_VAMPIRE_LORD:
        return PM_HUMAN;
    case PM_ETTIN_ZOMBIE: case PM_ETTIN_MUMMY: return PM_ETTIN;
    case PM_GIANT_ZOMBIE: case PM_GIANT_MUMMY: return PM_GIANT;
    default: return mndx;
    }
}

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

bool covetous_sense(const monst *, const monst *) { return false; }

uint32_t mm_aggression(const monst *, const monst *) { return 0; }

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

bool is_quest_artifact(const obj *) { return false; }

void artitouch(obj *) {}

monst *mk_roamer(const permonst *, aligntyp, struct level *, xchar, xchar, bool, int)
{
    return nullptr;
}

monst *mk_mplayer(const permonst *ptr, struct level *lev, xchar x, xchar y, bool, enum rng)
{
    return makemon(ptr, lev, x, y, MM_LEVEL_STREAM);
}

// Marked dead and taken off the map; the level's purge frees it.
void mongone(monst *mdef)
{
    mdef->deadmonster = 1;
    mdef->mhp = 0;
    if (struct level *lev = mdef->dlevel) {
        if (mdef->mx >= 0 && mdef->mx < map_cols && mdef->my >= 0 && mdef->my < map_rows &&
            lev->monsters[mdef->mx][mdef->my] == mdef)
            lev->monsters[mdef->mx][mdef->my] = nullptr;
        lev->flags.purge_monsters++;
    }
}

void set_malign(monst *) {}

void check_unpaid(obj *) {}

void stolen_value(obj *, xchar, xchar, bool, bool) {}

void monflee(monst *mtmp, int fleetime, bool, bool)
{
    mtmp->mflee = 1;
    mtmp->mfleetim = uint8_t(std::min(fleetime, 127));
}

void wake_nearby() {}

void keepdogs(bool) {}

void losedogs() {}

void mon_catchup_elapsed_time(monst *, int32_t) {}
