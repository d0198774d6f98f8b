// Stand-ins for artifacts.

#include "magic.h"

#include "objclass.h"
#include "obj_types.h"

#include "condition.h"
#include "prop.h"
#include "gamestate.h"
#include "save.h"
#include "messages.h"
#include "invent.h"
#include "mon_names.h"
#include "monsters.h"
#include "rng.h"
#include "role.h"
#include "level.h"
#include "makemon.h"
#include "objchain.h"
#include "permonst.h"
#include "worn.h"

int docast(const zd_cmd_arg *) { return 0; }

int dopray(const zd_cmd_arg *) { return 0; }

int dosacrifice(const zd_cmd_arg *) { return 0; }

int dovspell(const zd_cmd_arg *) { return 0; }

void age_spells() {}

void prayer_done() { u.uinvulnerable = 0; }

// ---- Artifacts as object creation and names use them

namespace {

// Where an object lies, held or contained, on the current level.
coord object_square(const obj *o)
{
    while (o->where == OBJ_CONTAINED)
        o = o->ocontainer;
    if (o->where == OBJ_MINVENT)
        return {o->ocarry->mx, o->ocarry->my};
    if (o->where == OBJ_INVENT)
        return {u.ux, u.uy};
    return {o->ox, o->oy};
}

}  // namespace

monst *revive(obj *corpse)
{
    if (corpse->otyp != CORPSE || corpse->corpsenm < 0 || corpse->corpsenm >= num_species)
        return nullptr;
    const coord at = object_square(corpse);
    if (!isok_position(at.x, at.y))
        return nullptr;
    monst *mon = makemon(&mons[corpse->corpsenm], level, at.x, at.y,
                         MKMON_EMPTY_HANDED | MKMON_NEARBY_OK);
    if (!mon)
        return nullptr;
    if (corpse->owornmask)
        setnotworn(corpse);
    delobj(corpse);
    return mon;
}

monst *montraits(obj *item, coord *cc)
{
    const monst *traits = get_mtraits(item, false);
    if (!traits || traits->orig_mnum < 0 || traits->orig_mnum >= num_species)
        return nullptr;
    monst *mon = makemon(&mons[traits->orig_mnum], level, cc->x, cc->y,
                         MKMON_EMPTY_HANDED | MKMON_NO_WAIT | MKMON_UNCOUNTED);
    if (mon)
        mon->mpeaceful = traits->mpeaceful;
    return mon;
}

void update_supernatural_abilities() {}

bool supernatural_ability_available(int ability)
{
    for (int i = 0; i < max_spells; i++)
        if (spl_book[i].sp_id == ability)
            return true;
    return false;
}

int spelleffects(int, bool, const zd_cmd_arg *) { return 0; }

monst *boomhit(obj *, int, int)
{
    bhitpos = coord{u.ux, u.uy};
    return &youmonst;
}



int flash_hits_mon(monst *, obj *) { return 0; }

void zap_dig(monst *, obj *, int, int, int) {}


bool mon_reflects(monst *, const char *) { return false; }

void ureflects(const char *fmt, const char *text) { pline(msgc_playerimmune, fmt, text, "armor"); }

int spell_skill_level(int) { return P_BASIC; }

void deadbook(obj *, bool) {}

int study_book(obj *, const zd_cmd_arg *) { return 0; }

void altar_wrath(int, int) {}

bool can_pray(bool) { return u.ublesscnt == 0 && !u.ugangr && u.uluck >= 0; }

