// The mirror and the expensive camera: looking at oneself, showing a monster its reflection,
// and flashing a picture at whatever stands in the way.

#include "apply_mirror.h"

#include "attrib.h"
#include "body_part.h"
#include "cmd.h"
#include "do_name.h"
#include "dungeon.h"
#include "engrave.h"
#include "gamestate.h"
#include "hunger.h"
#include "invent.h"
#include "level.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mondata.h"
#include "monmove.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "potion.h"
#include "prop.h"
#include "reflect.h"
#include "rng.h"
#include "steal_inv.h"
#include "teleport.h"
#include "turnloop.h"
#include "uhitm_poly.h"
#include "vision.h"
#include "you.h"
#include "zandrel_types.h"
#include "zap.h"

namespace {

// Handles the mirror and the camera, which both ask for a direction and then choose among the
// hero, an engulfer, the floor or ceiling, and the first monster in line. A mirror shown to a
// monster goes through show_reflection, which first rules out those that cannot see or have no
// reflection, then tries the special reactions, and last fear or indifference. The camera spends a
// charge before its outcome is decided. Cancelling the direction costs no time, while nearly every
// other path uses the turn.
const char *mirror_name(const obj *mirror) { return simple_typename(mirror->otyp); }

bool hero_invisible_to_self() { return hero_has(INVIS) && !hero_has(SEE_INVIS); }

// The order decides which message wins: the hero's current form comes first, then hallucination,
// sickness and hunger. A hallucinating vampire still has no reflection.
void admire_oneself()
{
    const permonst *form = youmonst.data;
    const int pm = monsndx(form);
    if (pm == PM_FLOATING_EYE) {
        if (hero_has(FREE_ACTION)) {
            pline(msgc_yafm, "You stiffen momentarily under your gaze.");
            return;
        }
        if (hero_has(HALLUC))
            pline(msgc_statusbad, "Yow!  The %s stares back!", simple_typename(MIRROR));
        else
            pline(msgc_statusbad, "Yikes!  You've frozen yourself!");
        // The higher the hero's level, the shorter the paralysis: at level 10 it lasts 1 to 26
        // turns.
        helpless(rn2(36 - u.ulevel) + 1, hr_paralyzed, "gazing into a mirror", nullptr);
    } else if (form->mlet == McVampire) {
        pline(msgc_yafm, "You don't have a reflection.");
    } else if (pm == PM_UMBER_HULK) {
        pline(msgc_statusbad, "Huh?  That doesn't look like you!");
        // Only the timer bits are taken, so other bits of the property do not inflate the
        // duration. The gaze adds 3 to 12 turns to confusion already running.
        const int32_t current = int32_t(u.uintrinsic[CONFUSION] & intrinsic_timeout_mask);
        make_confused(current + 3 + rn2(4) + rn2(4) + rn2(4), false);
    } else if (hero_has(HALLUC)) {
        pline(msgc_yafm, "You look %s.", hcolor(nullptr));
    } else if (hero_has(SICK)) {
        pline(msgc_yafm, "You look peaked.");
    } else if (u.uhs < hunger_weak) {
        pline(msgc_yafm, "You look as %s as ever.", beautiful());
    } else {
        pline(msgc_yafm, "You look undernourished.");
    }
}

int look_at_oneself()
{
    if (hero_blind() || hero_invisible_to_self())
        pline(hero_blind() ? msgc_cancelled1 : msgc_yafm, "You can't see your %s %s.",
              beautiful(), body_part(PART_FACE));
    else
        admire_oneself();
    return 1;
}

void freeze_floating_eye(monst *mon, bool perceived)
{
    // Starting from the level and adding rn2(70) per level equals rolling one 70-sided die for
    // each level.
    int turns = mon->m_lev;
    for (int i = 0; i < mon->m_lev; i++)
        turns += rn2(70);
    // One time in four the roll is replaced by a flat 120.
    if (!rn2(4))
        turns = 120;
    // Summed as an int and capped before it is narrowed: 20 turns left plus 120 would be 140, and
    // is stored as 127.
    const int total = mon->mfrozen + turns;
    mon->mfrozen = uint8_t(total > 127 ? 127 : total);
    mon->mcanmove = 0;
    if (perceived)
        pline(msgc_combatgood, "%s is frozen by its reflection.", Monnam(mon));
    else
        You_hear(msgc_combatgood, "something stop moving.");
}

void nymph_takes_mirror(monst *mon, obj *mirror, bool perceived)
{
    if (perceived) {
        pline(msgc_actionok, "%s admires herself in your %s.", Monnam(mon), mirror_name(mirror));
        pline_implied(msgc_substitute, "She takes it!");
    } else {
        pline(msgc_substitute, "It steals your %s!", mirror_name(mirror));
    }
    // A mirror may be applied from the hand that wields it.
    remove_worn_item(mirror, false);
    // The mirror must leave the hero's inventory before the monster receives it, as an object can
    // be on only one chain. The nymph then teleports away if the level allows it.
    freeinv(mirror);
    mpickobj(mon, mirror);
    if (!tele_restrict(mon))
        rloc(mon, false);
}

// The visible, uncancelled monsters for whom a reflection means something; whether one did.
bool reflection_acts(monst *mon, obj *mirror, bool perceived)
{
    const int pm = monsndx(mon->data);
    if (pm == PM_MEDUSA) {
        // A Medusa who reflects her own gaze survives, and the encounter still counts as a
        // reaction.
        if (mon_reflects(mon, mon, false, "The gaze is reflected away by %s %s!"))
            return true;
        if (perceived)
            pline(msgc_kill, "%s is turned to stone!", Monnam(mon));
        // Set before killed because it is not passed as an argument; the death code can only learn
        // of it through this shared flag.
        stoned = true;
        killed(mon);
    } else if (pm == PM_FLOATING_EYE) {
        freeze_floating_eye(mon, perceived);
    } else if (pm == PM_UMBER_HULK) {
        if (perceived)
            pline(msgc_combatgood, "%s confuses itself!", Monnam(mon));
        mon->mconf = 1;
    } else if (pm == PM_SUCCUBUS || mon->data->mlet == McNymph) {
        nymph_takes_mirror(mon, mirror, perceived);
    } else {
        // False tells show_reflection to go on to the ordinary reactions.
        return false;
    }
    return true;
}

// Works down from what prevents a reaction to what causes one. Messages depend on whether the hero
// perceives the monster, but the effects do not.
void show_reflection(monst *mon, obj *mirror)
{
    const bool perceived = (msensem(&youmonst, mon) & seen_senses) != 0;
    const permonst *ptr = mon->data;
    const int pm = monsndx(ptr);
    const char *who = Monnam(mon);
    if (mon->msleeping) {
        if (perceived)
            pline(msgc_combatimmune, "%s is too tired to look at your %s.", who,
                  mirror_name(mirror));
        return;
    }
    if (!mon->mcansee) {
        if (perceived)
            pline(msgc_combatimmune, "%s can't see anything right now.", who);
        return;
    }
    if (pm == PM_GHOST || pm == PM_SHADE || ptr->mlet == McVampire) {
        if (perceived)
            pline(msgc_combatimmune, "%s doesn't have a reflection.", who);
        return;
    }
    // After a true result the monster may be dead or own the mirror, so neither may be used again.
    if (!mon->minvis && !mon->mcan && reflection_acts(mon, mirror, perceived))
        return;
    const bool sees_invisible = (ptr->mflags1 & FlSeeInvis) != 0;
    const bool unicorn = ptr->mlet == McUnicorn;
    // Four times in five, a creature that is neither a unicorn nor humanoid flees for 2 to 8
    // turns. An invisible one must be able to see invisible things to be scared by its own image.
    if (!unicorn && !(ptr->mflags1 & FlHumanoid) && (!mon->minvis || sees_invisible) &&
        rn2(5)) {
        if (perceived)
            pline(msgc_combatgood, "%s is frightened by its reflection.", who);
        monflee(mon, rn2(4) + rn2(4) + 2, false, false);
        return;
    }
    // From here on there is only a message, so nothing is left to do if the hero could not see the
    // monster.
    if (hero_blind() || (mon->minvis && !hero_has(SEE_INVIS)))
        return;
    static constexpr const char *its[] = {"his", "her", "its"};
    if (mon->minvis && !sees_invisible)
        pline(msgc_combatimmune, "%s doesn't seem to notice its reflection.", who);
    else
        pline(msgc_failrandom, "%s ignores %s reflection.", who, its[pronoun_gender(mon)]);
}

}  // namespace

int use_mirror(obj *mirror, const zd_cmd_arg *arg)
{
    schar dx, dy, dz;
    if (!getargdir(arg, nullptr, &dx, &dy, &dz))
        return 0;
    // Rolled after the direction is chosen, so half the uses of a cursed mirror fail whatever the
    // target. A blind hero notices nothing and does not learn of the curse.
    if (mirror->cursed && !rn2(2)) {
        if (!hero_blind()) {
            pline(mirror->bknown ? msgc_failrandom : msgc_failcurse,
                  "The %s fogs up and doesn't reflect!", mirror_name(mirror));
            mirror->bknown = 1;
        }
        return 1;
    }
    // Must precede the engulfed and underwater cases: the hero can look at themselves in either
    // place.
    if (!dx && !dy && !dz)
        return look_at_oneself();
    if (u.uswallow) {
        if (!hero_blind())
            pline(msgc_yafm, "You reflect %s %s.", s_suffix(mon_nam(u.ustuck)),
                  mbodypart(u.ustuck, PART_STOMACH));
        return 1;
    }
    if (u.uinwater) {
        pline(msgc_yafm, hero_has(HALLUC) ? "You give the fish a chance to fix their makeup."
                                          : "You reflect the murky water.");
        return 1;
    }
    if (dz) {
        if (!hero_blind())
            pline(msgc_yafm, "You reflect the %s.",
                  dz > 0 ? surface(u.ux, u.uy) : ceiling(u.ux, u.uy));
        return 1;
    }
    monst *mon = beam_hit(dx, dy, 79, beam_gaze, nullptr, nullptr, mirror, nullptr);
    // The monster needs eyes and a clear line to the hero; otherwise the turn passes without a
    // message.
    if (mon && !(mon->data->mflags1 & FlNoEyes) && couldsee(mon->mx, mon->my))
        show_reflection(mon, mirror);
    return 1;
}

int use_camera(obj *camera, const zd_cmd_arg *arg)
{
    // Refused before the direction prompt, at no cost in time or film.
    if (u.uinwater) {
        pline(msgc_cancelled, "Using your camera underwater would void the warranty.");
        return 0;
    }
    schar dx, dy, dz;
    if (!getargdir(arg, nullptr, &dx, &dy, &dz))
        return 0;
    if (camera->spe < 1) {
        pline(msgc_failcurse, "The camera is out of film.");
        camera->known = 1;
        return 1;
    }
    // Spent whatever the picture shows, even the floor or an engulfer's stomach.
    consume_obj_charge(camera, true);
    // Half the time a cursed camera flashes the hero, overriding the chosen direction.
    if (camera->cursed && !rn2(2)) {
        zapyourself(camera, true);
    } else if (u.uswallow) {
        pline(msgc_yafm, "You take a picture of %s %s.", s_suffix(mon_nam(u.ustuck)),
              mbodypart(u.ustuck, PART_STOMACH));
    } else if (dz) {
        pline(msgc_yafm, "You take a picture of the %s.",
              dz > 0 ? surface(u.ux, u.uy) : ceiling(u.ux, u.uy));
    } else if (dx || dy) {
        if (monst *mon = beam_hit(dx, dy, 79, beam_flash, nullptr, nullptr, camera, nullptr)) {
            // The flash routine gets only the monster and the camera, so the hero's position is
            // stored on the camera before the call.
            camera->ox = u.ux;
            camera->oy = u.uy;
            flash_hits_mon(mon, camera);
        }
    } else {
        zapyourself(camera, true);
    }
    return 1;
}
