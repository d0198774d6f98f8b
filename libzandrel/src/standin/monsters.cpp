// Stand-ins for monsters: generation, the quest texts, pets.

#include "monsters.h"

#include <cstdlib>
#include <memory>
#include <new>

#include "checkpoint.h"
#include "gamestate.h"
#include "objchain.h"
#include "save.h"

void reset_rndmonst(int) {}

void load_qtlist() {}

void makedog(const newgame_options *) {}

void mnexto(monst *) {}

void dealloc_monst(monst *mtmp) { std::free(mtmp); }

void com_pager(int) {}

// No level has shops yet.
bool in_attended_shop() { return false; }

int32_t unpaid_cost(const obj *) { return 0; }

bool has_priced_contents(const obj *) { return false; }

int dopay(const zd_cmd_arg *) { return 0; }

int dotalk(const zd_cmd_arg *) { return 0; }

monst *newmonst(int, int namelth)
{
    auto *mtmp = static_cast<monst *>(std::calloc(1, sizeof(monst) + size_t(namelth)));
    if (!mtmp)
        throw std::bad_alloc();
    mtmp->m_id = 1;
    mtmp->mnamelth = uint8_t(namelth);
    return mtmp;
}

void obfree(obj *otmp, obj *)
{
    for (obj *&tracked : u.utracked)
        if (tracked == otmp)
            tracked = nullptr;
    free_objchn(otmp->cobj);
    dealloc_obj(otmp);
}

void dmonsfree(struct level *lev) { lev->flags.purge_monsters = 0; }

void restshk(monst *, bool) {}

void restpriest(monst *, bool) {}

void set_residency(monst *, bool) {}

void place_wsegs(monst *) {}

void unload_qtlist() {}

// The stand-in monster record holds what the stand-in game gives a monster: identity,
// species, position and hit points. The first bytes follow the real record's framing.
namespace {

constexpr const char *this_unit = "libzandrel/src/standin/monsters";

struct monst_release {
    void operator()(monst *mtmp) const { dealloc_monst(mtmp); }
};

}  // namespace

void save_mon(memfile *mf, const monst *mon, const struct level *)
{
    mfmagic_set(mf, mfmagic_mon);
    mtag(mf, int32_t(mon->m_id), MTAG_MON);
    mwrite32(mf, int32_t(mon->m_id));
    mwrite16(mf, int16_t(mon->data ? int(mon->data - mons) : int(NON_PM)));
    mwrite8(mf, mon->mx);
    mwrite8(mf, mon->my);
    mwrite32(mf, mon->mhp);
    mwrite32(mf, mon->mhpmax);
    mwrite8(mf, int8_t(mon->mpeaceful | mon->mtame << 1));
    mwrite8(mf, mon->minvent ? 1 : 0);
}

monst *restore_mon(memfile *mf, struct level *lev, bool *has_inventory)
{
    mfmagic_check(mf, mfmagic_mon);
    std::unique_ptr<monst, monst_release> owner(newmonst(MX_NONE, 0));
    monst *mtmp = owner.get();
    mtmp->m_id = uint32_t(mread32(mf));
    int species = mread16(mf);
    if (species < NON_PM || species >= num_species)
        panic("Restoring bad monster data.");
    mtmp->data = species == NON_PM ? nullptr : &mons[species];
    mtmp->mx = mread8_in(mf, 0, map_cols, "monster x");
    mtmp->my = mread8_in(mf, 0, map_rows - 1, "monster y");
    mtmp->mhp = mread32(mf);
    mtmp->mhpmax = mread32(mf);
    int8_t attitude = mread8(mf);
    mtmp->mpeaceful = attitude & 1;
    mtmp->mtame = (attitude >> 1) & 1;
    *has_inventory = mread8_in(mf, 0, 1, "monster inventory mark") != 0;
    mtmp->dlevel = lev;
    return owner.release();
}

void save_worm(memfile *, struct level *) {}

void rest_worm(memfile *, struct level *) {}

void free_worms(struct level *) {}

void save_rndmonst_state(memfile *mf)
{
    constexpr uint8_t zeros[362] = {};
    mtag(mf, 0, MTAG_RNDMONST);
    mwrite(mf, zeros, sizeof zeros);
}

void restore_rndmonst_state(memfile *mf)
{
    uint8_t ignored[362];
    mread(mf, ignored, sizeof ignored);
}
