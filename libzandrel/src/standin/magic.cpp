// Stand-ins for artifacts.

#include "magic.h"

#include "objclass.h"
#include "obj_types.h"

#include "condition.h"
#include "prop.h"
#include "gamestate.h"
#include "save.h"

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

const char *align_gname(int8_t alignment)
{
    switch (alignment) {
    case A_LAWFUL:
        return "Lawful god";
    case A_NEUTRAL:
        return "Neutral god";
    case A_CHAOTIC:
        return "Chaotic god";
    case A_NONE:
        return "Moloch";
    default:
        return "someone";
    }
}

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

monst *revive(obj *) { return nullptr; }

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
