// Stand-ins for combat and weapon skills.

#include "combat.h"

#include "gamestate.h"
#include "objclass.h"

int enhance_weapon_skill(const zd_cmd_arg *) { return 0; }

int weapon_type(const obj *otmp)
{
    constexpr int bare_handed = 37;
    if (!otmp)
        return bare_handed;
    const objclass &t = objects[otmp->otyp];
    if (t.oc_class != OCLASS_WEAPON && t.oc_class != OCLASS_TOOL && otmp->otyp != ROCK)
        return 0;
    return t.oc_subtyp < 0 ? -t.oc_subtyp : t.oc_subtyp;
}

int fightm(monst *) { return 0; }

attack_checks_result attack_monster(monst *, schar, schar, bool) { return ac_cancel; }

void add_weapon_skill(int n) { u.weapon_slots += n; }

void lose_weapon_skill(int n) { u.weapon_slots = u.weapon_slots > n ? u.weapon_slots - n : 0; }
