// Meeting what is on the target square: an empty square attacked, a hider passed by, a
// creature the hero did not know of, the strain of fighting under a load, and the pet that
// will not make way or the foe that is attacked.

#include "hack_step_internal.h"

#include "attrib.h"
#include "detect.h"
#include "encumbrance.h"
#include "hunger.h"
#include "level.h"
#include "messages.h"
#include "mon_names.h"
#include "mondata.h"
#include "monmove.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "shk.h"
#include "terrain.h"
#include "turnloop.h"
#include "uhitm.h"

namespace {

constexpr unsigned noticing_senses = ordinary_senses | SENSE_WARNING;

const char *subject_pronoun(const monst *mon)
{
    constexpr const char *pronouns[] = {"he", "she", "it"};
    return pronouns[pronoun_gender(mon) % 3];
}

bool in_tended_shop(const monst *mon)
{
    const char rmno = inside_shop(level, mon->mx, mon->my);
    return rmno && shop_keeper(level, rmno);
}

// Long worms, a punished hero and shop floors do not allow a swap.
bool cannot_be_displaced(const monst *mon)
{
    return hero_punished() || mon->data == &mons[PM_LONG_WORM] ||
           mon->data == &mons[PM_BABY_LONG_WORM] || mon->data == &mons[PM_LONG_WORM_TAIL] ||
           in_tended_shop(mon);
}

bool hero_in_rock()
{
    const int typ = level->locations[u.ux][u.uy].typ;
    return is_solid_terrain(typ) || typ == TREE;
}

// The creature on (x, y) refuses to swap places; true when it did.
bool refuses_swap(monst *mon, xchar x, xchar y)
{
    const int draw = rn2(7);
    if (hero_in_rock() && !(mon->data->mflags1 & FlWallwalk)) {
        monflee(mon, rnd(6), false, false);
        pline(msgc_cancelled1, "You stop.  %s is in the way!", msgupcasefirst(y_monnam(mon)));
        return true;
    }
    if (const bool fixed = cannot_be_displaced(mon); draw == 0 || fixed) {
        monflee(mon, rnd(6), false, false);
        pline(fixed ? msgc_cancelled1 : msgc_failrandom, "You stop.  %s is in the way!",
              msgupcasefirst(y_monnam(mon)));
        return true;
    }
    if ((!mon->mcanmove || mon->data->mmove == 0) && rn2(6)) {
        pline(msgc_failrandom, "%s doesn't seem to move!", Monnam(mon));
        return true;
    }
    if (!mon->mtame && !(mon->mpeaceful && mon->data->msound == MsGuardian)) {
        pline(msgc_failrandom, "You bump into %s.  %s's apparently unwilling to swap places.",
              mon_nam(mon), msgupcasefirst(subject_pronoun(mon)));
        reveal_monster_at(x, y, true);
        return true;
    }
    return false;
}

}  // namespace

// An attack on a square with nobody there hits whatever stands there instead.
int step_at_empty_square(step_state &s)
{
    if (s.mon)
        return step_goes_on;
    reveal_monster_at(s.x, s.y, true);
    s.as_if_empty = true;
    if (s.uia == uia_attack)
        return domove_attackmon_at_empty(s.x, s.y, turnstate.move.dx, turnstate.move.dy);
    return step_goes_on;
}

// A ceiling-clinger or blender the hero does not notice is walked under as if not there.
int step_past_unnoticed_hider(step_state &s)
{
    if (s.as_if_empty || s.uia == uia_attack)
        return step_goes_on;
    const bool hiding = (s.mon->mundetected && (s.mon->data->mflags1 & FlHide)) || u.uundetected;
    if (hiding && !(msensem(&youmonst, s.mon) & (noticing_senses | SENSE_WORM_TAIL)))
        s.as_if_empty = true;
    return step_goes_on;
}

// A walk into a creature the decision did not know of finds it instead.
int step_bump_into_unknown(step_state &s)
{
    if (s.as_if_empty || s.uia == uia_displace || s.uia == uia_attack)
        return step_goes_on;
    monst *mon = s.mon;
    if (!reveal_monster_at(s.x, s.y, true))
        pline(msgc_yafm, "You bump into %s.", mon_nam(mon));
    else if (!mon->m_ap_type || hero_has(PROT_FROM_SHAPE_CHANGERS))
        pline(msgc_youdiscover, "Wait!  There's something there you can't see!");
    else
        stumble_onto_mimic(mon, turnstate.move.dx, turnstate.move.dy);
    action_completed();
    return 1;
}

// Fighting and shoving make the hero hungry, and under a heavy load they wear it out.
int step_exertion(step_state &s)
{
    if (s.as_if_empty)
        return step_goes_on;
    gethungry();
    if (near_capacity() >= enc_strained && moves % 3) {
        int32_t &hp = hero_polymorphed() ? u.mh : u.uhp;
        if (hp <= 1) {
            pline(msgc_fatal, "You pass out from exertion!");
            exercise(A_CON, false);
            helpless(10, hr_fainted, "passed out from exertion", nullptr);
        } else {
            hp--;
        }
    }
    return u_helpless(hm_all) ? 1 : step_goes_on;
}

int step_displace_or_attack(step_state &s)
{
    if (s.as_if_empty)
        return step_goes_on;
    if (s.uia == uia_displace) {
        if (refuses_swap(s.mon, s.x, s.y)) {
            action_completed();
            return 1;
        }
        reveal_monster_at(s.x, s.y, true);
        return step_goes_on;
    }
    const attack_check_status r = attack_monster(s.mon, turnstate.move.dx, turnstate.move.dy, true);
    if (r == ac_cancel)
        return 0;
    if (r != ac_continue)
        return 1;
    pline(msgc_substitute, "You miss wildly and stumble forwards.");
    reveal_monster_at(s.x, s.y, true);
    return step_goes_on;
}
