// Stand-ins for combat and weapon skills.

#include "combat.h"

#include "gamestate.h"
#include "objclass.h"
#include "messages.h"
#include "mon_names.h"
#include "monsters.h"
#include "objchain.h"
#include "worn.h"
#include "move.h"
#include "objnam.h"
#include "rng.h"

int fightm(monst *) { return 0; }

std::vector<standin_attack_call> &standin_attack_calls()
{
    static std::vector<standin_attack_call> calls;
    return calls;
}

int mattackm(monst *magr, monst *mdef)
{
    if (mdef == &youmonst) {
        standin_attack_calls().push_back({magr, u.ux, u.uy});
        return mattacku(magr) ? 0x4 : 0;
    }
    standin_attack_calls().push_back({magr, mdef->mx, mdef->my});
    return 0;
}

int castmu(monst *, const attack *, bool, bool) { return 0; }

int passive(monst *, bool, int malive, int) { return malive; }

void missum(monst *mdef, const attack *) { pline(msgc_failrandom, "You miss %s.", mon_nam(mdef)); }

bool noattacks(const permonst *ptr)
{
    for (const attack &a : ptr->mattk)
        if (a.aatyp != AtNone)
            return false;
    return true;
}

bool hmonas(monst *mon, int) { return mon->mhp > 0; }

void explode(int x, int y, int type, int dam, char olet, int expltype, const char *, int)
{
    standin_explode_calls().push_back({x, y, type, dam, olet, expltype});
}

std::vector<standin_explode_call> &standin_explode_calls()
{
    static std::vector<standin_explode_call> calls;
    return calls;
}

int could_seduce(const monst *, const monst *, const attack *) { return 0; }

int buzzmu(monst *, const attack *) { return 0; }

int gazemu(monst *, const attack *) { return 0; }

void mswingsm(monst *, monst *, const obj *) {}

int passiveum(const permonst *, monst *, const attack *) { return 1; }

int doseduce(monst *) { return 0; }

void do_web_attack(struct level *, monst *, monst *, int, bool) {}

void mrustm(monst *, monst *, obj *) {}

void passive_obj(monst *, obj *, const attack *) {}

void splatter_burning_oil(int, int) {}

bool sleep_monst(monst *mon, int amt, int)
{
    if (mon->data->mresists & MR_SLEEP)
        return false;
    if (mon->mcanmove) {
        mon->mcanmove = 0;
        mon->mfrozen = uint8_t(std::min(amt, 127));
    }
    return true;
}

void slept_monst(monst *) {}
int damageum(monst *, const attack *) { return 1; }
