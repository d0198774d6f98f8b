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

void init_artilist() {}

void init_artifacts() {}

int docast(const zd_cmd_arg *) { return 0; }

int dodip(const zd_cmd_arg *) { return 0; }

int dodrink(const zd_cmd_arg *) { return 0; }

int doinvoke(const zd_cmd_arg *) { return 0; }

int dopray(const zd_cmd_arg *) { return 0; }

int doread(const zd_cmd_arg *) { return 0; }

int dosacrifice(const zd_cmd_arg *) { return 0; }

int doturn(const zd_cmd_arg *) { return 0; }

int dovspell(const zd_cmd_arg *) { return 0; }

int dozap(const zd_cmd_arg *) { return 0; }

// No artifact exists in the stand-in game.
void save_artifacts(memfile *) {}

void restore_artifacts(memfile *) {}

void make_sick(int32_t, const char *, bool, int) {}

void age_spells() {}

void prayer_done() { u.uinvulnerable = 0; }

void makewish(int) {}

bool create_particular(const zd_cmd_arg *) { return false; }

void do_level_genocide() {}

namespace {

// The stand-in troubles only keep their timeouts, in the low bits of the intrinsic word.
void set_trouble_timeout(int property, int32_t xtime)
{
    uint32_t &word = u.uintrinsic[property];
    word = (word & ~intrinsic_timeout_mask) | (uint32_t(xtime) & intrinsic_timeout_mask);
}

}  // namespace

void make_vomiting(int32_t xtime, bool) { set_trouble_timeout(VOMITING, xtime); }

void make_hallucinated(int32_t xtime, bool) { set_trouble_timeout(HALLUC, xtime); }

void make_stunned(int32_t xtime, bool) { set_trouble_timeout(STUNNED, xtime); }

void make_confused(int32_t xtime, bool) { set_trouble_timeout(CONFUSION, xtime); }

void make_blinded(int32_t xtime, bool) { set_trouble_timeout(BLINDED, xtime); }

// ---- Artifacts as object creation and names use them

obj *mk_artifact(struct level *, obj *otmp, int8_t, enum rng) { return otmp; }

bool confers_luck(const obj *otmp) { return otmp->otyp == LUCKSTONE; }

bool undiscovered_artifact(int) { return false; }

int disp_artifact_discoveries(zd_menulist *) { return 0; }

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

const char *artiname(int) { return ""; }

bool defends(int, const obj *) { return false; }

bool protects(int, const obj *) { return false; }

bool artifact_light(const obj *) { return false; }

uint32_t item_provides_extrinsic(const obj *otmp, int property, int32_t *)
{
    if (!property || objects[otmp->otyp].oc_oprop != property)
        return 0;
    uint32_t slots = 0x7ff;  // worn items
    if (otmp->oclass == OCLASS_WEAPON)
        slots |= 1u << 11;  // and the wielded weapon
    return uint32_t(otmp->owornmask) & slots;
}

void uninvoke_artifact(obj *) {}

void update_supernatural_abilities() {}

void unpunish() {}

bool is_chargeable(const obj *otmp)
{
    return otmp->oclass == OCLASS_WAND || objects[otmp->otyp].oc_charged;
}

void buzz(int, int, int, int, int, int) {}

bool touch_artifact(obj *, const monst *) { return true; }

int spec_abon(const obj *, const monst *) { return 0; }

int spec_dbon(const obj *, const monst *, int) { return 0; }

bool shade_glare(const obj *otmp) { return objects[otmp->otyp].oc_material == MAT_SILVER; }

bool artifact_hit(monst *, monst *, obj *, int *, int) { return false; }

const char *exclam(int force) { return force < 0 ? "?" : force <= 4 ? "." : "!"; }

void hit(const char *str, monst *mdef, const char *force, monst *)
{
    pline(msgc_combatgood, "The %s hits %s%s", str, mon_nam(mdef), force);
}

bool obj_resists(const obj *otmp, int ochance, int achance)
{
    const bool rider_corpse = otmp->otyp == CORPSE && (otmp->corpsenm == PM_DEATH ||
                                                       otmp->corpsenm == PM_PESTILENCE ||
                                                       otmp->corpsenm == PM_FAMINE);
    if (otmp->otyp == AMULET_OF_ZADUZI || otmp->otyp == SPE_BOOK_OF_THE_DEAD ||
        otmp->otyp == CANDELABRUM_OF_INVOCATION || otmp->otyp == BELL_OF_OPENING || rider_corpse)
        return true;
    return rn2(100) < (otmp->oartifact ? achance : ochance);
}

void potionhit(monst *, obj *potion, monst *) { obfree(potion, nullptr); }

void strange_feeling(obj *otmp, const char *text)
{
    if (!text || flags.beginner)
        pline(msgc_nospoil, "You have a %s feeling for a moment, then it passes.",
              u_have_property(HALLUC, any_reason, false) ? "normal" : "strange");
    else
        pline(msgc_hint, "%s", text);
    if (otmp)
        useup(otmp);
}

bool spec_ability(const obj *, unsigned) { return false; }

int destroy_item(int, int) { return 0; }

int destroy_mitem(monst *, int, int) { return 0; }

int arti_cost(const obj *otmp) { return objects[otmp->otyp].oc_cost; }

const char *artifact_name(const char *, int16_t *) { return nullptr; }

int nartifact_exist() { return 0; }

void mark_artifact_extant(obj *otmp, bool exists)
{
    if (!exists)
        otmp->oartifact = 0;
}

monst *split_mon(monst *, monst *) { return nullptr; }

int burn_floor_paper(int, int, bool, bool) { return 0; }

void melt_ice(int x, int y) { level->locations[x][y].typ = POOL; }

void remove_curse_effect() {}

int8_t artifact_alignment(const obj *) { return A_NONE; }

void set_candles_afire() {}

bool drain_item(obj *) { return false; }

void retouch_object(obj **, bool) {}

void arti_speak(obj *) {}

bool restrict_name(const obj *, const char *) { return false; }

const char *align_gtitle(int8_t alignment)
{
    const char *name = alignment == A_LAWFUL    ? urole.lgod
                       : alignment == A_NEUTRAL ? urole.ngod
                       : alignment == A_CHAOTIC ? urole.cgod
                                                : nullptr;
    return name && name[0] == '_' ? "goddess" : "god";
}

bool supernatural_ability_available(int ability)
{
    for (int i = 0; i < max_spells; i++)
        if (spl_book[i].sp_id == ability)
            return true;
    return false;
}

int spelleffects(int, bool, const zd_cmd_arg *) { return 0; }

bool exist_artifact(int, const char *) { return false; }
