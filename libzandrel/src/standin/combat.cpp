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

int mon_wield_item(monst *) { return 0; }

obj *select_rwep(monst *) { return nullptr; }

monst *mfind_target(monst *, bool) { return nullptr; }

bool lined_up(monst *) { return false; }

bool resist(monst *, char, int, int) { return false; }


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

void setmnotwielded(monst *mon, obj *otmp)
{
    if (otmp && mon->mw == otmp)
        mon->mw = nullptr;
    if (otmp)
        otmp->owornmask &= ~slot_bit(os_wep);
}

void m_useup(monst *mon, obj *otmp)
{
    setmnotwielded(mon, otmp);
    obj_extract_self(otmp);
    obfree(otmp, nullptr);
}

void explode(int, int, int, int, char, int, const char *, int) {}

bool thitu(int tlev, int dam, obj *missile, const char *name)
{
    if (!name)
        name = missile ? xname(missile) : "it";
    if (u.uac + tlev <= rnd(20)) {
        pline(msgc_nonmongood, "You are almost hit by %s.", an(name));
        return false;
    }
    pline(msgc_nonmonbad, "You are hit by %s!", an(name));
    losehp(dam, name);
    return true;
}

int could_seduce(const monst *, const monst *, const attack *) { return 0; }

int ohitmon(monst *, obj *, obj *, int, bool) { return 0; }

int spitmq(monst *, int, int, const attack *) { return 0; }

int breamq(monst *, int, int, const attack *) { return 0; }

int thrwmq(monst *, int, int) { return 0; }

int buzzmu(monst *, const attack *) { return 0; }

int gazemu(monst *, const attack *) { return 0; }

void mswingsm(monst *, monst *, const obj *) {}

int passiveum(const permonst *, monst *, const attack *) { return 1; }

int doseduce(monst *) { return 0; }

void do_web_attack(struct level *, monst *, monst *, int, bool) {}

void mrustm(monst *, monst *, obj *) {}
