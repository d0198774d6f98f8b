// Reflection by worn shields, amulets and armour, wielded artifacts and silver scales, for
// monsters and for the hero.

#include "reflect.h"

#include "artifact.h"
#include "combat_msg.h"
#include "gamestate.h"
#include "messages.h"
#include "mon_names.h"
#include "o_init.h"
#include "objclass.h"
#include "prop.h"
#include "worn.h"

namespace {

// The reflecting item's word, or null. Telling the hero what reflected teaches the type of
// a worn shield or amulet; a silent check teaches nothing.
const char *mon_reflector(monst *mon, bool tell)
{
    if (const obj *shield = which_armor(mon, os_arms);
        shield && shield->otyp == SHIELD_OF_REFLECTION) {
        if (tell)
            discover_object(SHIELD_OF_REFLECTION, true, true, false);
        return "shield";
    }
    if (mon->mw && arti_reflects(mon->mw))
        return "weapon";
    if (const obj *amulet = which_armor(mon, os_amul);
        amulet && amulet->otyp == AMULET_OF_REFLECTION) {
        if (tell)
            discover_object(AMULET_OF_REFLECTION, true, true, false);
        return "amulet";
    }
    if (const obj *armour = which_armor(mon, os_arm);
        armour &&
        (armour->otyp == SILVER_DRAGON_SCALE_MAIL || armour->otyp == SILVER_DRAGON_SCALES))
        return "armor";
    if (mon->data == &mons[PM_SILVER_DRAGON] || mon->data == &mons[PM_GREAT_FIERCE_BEAST])
        return "scales";
    return nullptr;
}

}  // namespace

bool mon_reflects(monst *mon, const monst *attacker, bool recursive, const char *fmt)
{
    const char *word = mon_reflector(mon, fmt != nullptr);
    if (!word)
        return false;
    if (fmt)
        pline(combat_msgc(attacker, mon, recursive ? cr_miss : cr_immune), fmt,
              s_suffix(mon_nam(mon)), word);
    return true;
}

bool ureflects(const char *fmt, const char *text)
{
    struct reflector {
        unsigned reason;
        const char *word;
        int learnt;  // the object type that becomes known, or 0
    };
    static constexpr reflector reflectors[] = {
        {reason_bit(os_arms), "shield", SHIELD_OF_REFLECTION},
        {reason_bit(os_wep), "weapon", 0},
        {reason_bit(os_amul), "medallion", AMULET_OF_REFLECTION},
        {reason_bit(os_arm), "armor", 0},
        {reason_bit(os_polyform), "scales", 0},
    };
    const unsigned reasons = u_have_property(REFLECTING, any_reason, false);
    if (!reasons)
        return false;
    for (const reflector &r : reflectors) {
        if (!(reasons & r.reason))
            continue;
        if (fmt && text) {
            pline(msgc_playerimmune, fmt, text, r.word);
            if (r.learnt)
                discover_object(r.learnt, true, true, false);
        }
        return true;
    }
    impossible("Reflecting for unknown reason");
    return true;
}
