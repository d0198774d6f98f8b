// The bullwhip: disarming, hitting, pulling the hero out of a pit and snatching objects from
// the floor while out of reach of it. The grappling hook and polearms are in apply_reach.cpp.

#include "apply_whip.h"

#include "attrib.h"
#include "body_part.h"
#include "cmd.h"
#include "detect.h"
#include "detect_internal.h"
#include "display.h"
#include "do_drop.h"
#include "dothrow_internal.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "engrave.h"
#include "flag.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_names.h"
#include "mon_react.h"
#include "mondata.h"
#include "monst_types.h"
#include "move.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "pickup.h"
#include "prop.h"
#include "prop_internal.h"
#include "ride.h"
#include "rng.h"
#include "role.h"
#include "teleport.h"
#include "teleport_pos.h"
#include "terrain.h"
#include "trap.h"
#include "uhitm.h"
#include "weapon.h"
#include "weapon_mon.h"
#include "wield.h"
#include "worn.h"
#include "you.h"
#include "zandrel_types.h"

namespace {

// Applies the bullwhip in a chosen direction. use_whip readies it, takes and perhaps scrambles the
// direction, and deals with engulfers, water and the ceiling itself; the rest goes to
// whip_downwards or whip_sideways. Sideways, a hero in a pit tries to pull free, an armed monster
// is disarmed and an unarmed one attacked. The proficiency from 0 to 3 is worked out once and
// passed down, where it sets the odds; at 0 the useful results are out of reach.
constexpr const char *slips_free = "The bullwhip slips free.";

// How well the hero handles a whip, 0 to 3.
int whip_proficiency()
{
    const int dex = acurr(A_DEX);
    // Dexterity 15 is the first to give a point by itself. The clamp comes last, so a surplus can
    // absorb fumbling: an archeologist with Dexterity 18 has 4 + 1 - 1 = 4, cut to 3. The floor of
    // 0 keeps the later rn2 arguments positive.
    int p = dex < 6 ? -1 : dex < 14 ? 0 : dex - 14;
    if (urole.malenum == PM_ARCHEOLOGIST)
        p++;
    if (hero_has(FUMBLING))
        p--;
    return p < 0 ? 0 : p > 3 ? 3 : p;
}

bool is_horse_corpse(const obj *o)
{
    // This relies on the horse species being numbered in one unbroken run from pony to warhorse.
    return o->otyp == CORPSE && o->corpsenm >= PM_PONY && o->corpsenm <= PM_WARHORSE;
}

int whip_downwards(obj *whip, int prof)
{
    // The steed is hit one time in prof + 2: half the time at proficiency 0, one in five at 3.
    if (u.usteed && !rn2(prof + 2)) {
        pline(msgc_substitute, "You whip %s!", mon_nam(u.usteed));
        kick_steed();
        return 1;
    }
    obj *top = level->objects[u.ux][u.uy];
    // Only a hero who cannot reach the floor, floating or riding, uses the whip to fetch things.
    // With proficiency 0 the code falls through to the blow on the foot.
    if ((hero_has(LEVITATION) || u.usteed) && top) {
        if (is_horse_corpse(top)) {
            pline(msgc_yafm, "Why beat a dead horse?");
            return 1;
        }
        if (prof > 0) {
            pline(msgc_occstart, "You wrap your bullwhip around %s on the %s.",
                  an(singular(top, xname)), surface(u.ux, u.uy));
            // One object of the stack is lifted, and only when the Luck-adjusted roll is 0. A
            // pickup that does not return 1 also ends in the whip slipping free.
            if (!rnl(6) && pickup_object(top, 1, true) == 1)
                return 1;
            pline(msgc_failrandom, "%s", slips_free);
            return 1;
        }
    }
    pline(msgc_badidea, "You hit your %s with your bullwhip.", body_part(PART_FOOT));
    // The base is 1 or 2, plus the Strength bonus and the enchantment. A -3 whip without bonus
    // gives at most -1, which is raised to 1 so that the blow still hurts.
    int dam = rn2(2) + dbon() + 1 + whip->spe;
    if (dam < 1)
        dam = 1;
    const Gender &g = genders[u.ufemale];
    losehp(dam, msgprintf("killed %sself with %s bullwhip", g.him, g.his));
    return 1;
}

const char *monster_hand(const monst *mon, const obj *weapon)
{
    const char *hand = mbodypart(mon, PART_HAND);
    // A two-handed weapon takes both hands, unless the monster is huge or larger.
    return is_bimanual(weapon) && mon->data->msize < MzHuge ? makeplural(hand) : hand;
}

void whip_slips_from(monst *mon)
{
    pline(msgc_failrandom, "%s", slips_free);
    wakeup(mon, true);
}

void snatch(obj *weapon)
{
    // Gloves or stoning resistance make the catch harmless. Should the hero survive instapetrify,
    // the corpse is still handed over below.
    if (weapon->otyp == CORPSE && petrifying_species(weapon->corpsenm) &&
        !which_armor(&youmonst, os_armg) && !hero_has(STONE_RES)) {
        const char *species = an(mons[weapon->corpsenm].mname);
        pline(msgc_substitute, "Snatching %s corpse is a fatal mistake.", species);
        instapetrify(msgprintf("snatching %s corpse", species));
    }
    hold_another_object(weapon, "You drop %s!", doname(weapon), nullptr);
}

int disarm(monst *mon, obj *weapon, int prof)
{
    const char *whose = s_suffix(mon_nam(mon));
    pline(msgc_occstart, "You wrap your bullwhip around %s %s.", whose, xname(weapon));
    // Proficiency 0 always fails here, and a fumbling hero fails nine times in ten whatever the
    // skill.
    if (!prof || (hero_has(FUMBLING) && rn2(10))) {
        whip_slips_from(mon);
        return 1;
    }
    const char *hand = monster_hand(mon, weapon);
    if (mwelded(mon, weapon)) {
        static constexpr const char *pronouns[] = {"his", "her", "its"};
        // The mark on bknown is set only after the message, so the first discovery of the curse
        // ends in an exclamation mark and later ones in a full stop.
        pline(msgc_failcurse, "%s %s %s %s%c", weapon->quan == 1 ? "It is" : "They are",
              objects[weapon->otyp].oc_material == MAT_WOODEN ? "grown right into" : "welded to",
              pronouns[pronoun_gender(mon)], hand, weapon->bknown ? '.' : '!');
        weapon->bknown = 1;
        whip_slips_from(mon);
        return 1;
    }
    // The weapon leaves the monster's inventory before the roll, since each outcome below puts it
    // somewhere else.
    obj_extract_self(weapon);
    possibly_unwield(mon, false);
    setmnotwielded(mon, weapon);
    // Proficiency 1 rolls 0 or 1, so the weapon only lands under the monster. At 2 it reaches the
    // hero's square one time in three. At 3 that square and a snatch into the hands have one
    // chance in four each.
    switch (rn2(prof + 1)) {
    case 2:
        pline(msgc_actionok, "You yank %s %s to the %s!", whose, xname(weapon),
              surface(u.ux, u.uy));
        place_object(weapon, level, u.ux, u.uy);
        stackobj(weapon);
        newsym(u.ux, u.uy);
        break;
    case 3:
        pline(msgc_actionok, "You snatch %s %s!", whose, xname(weapon));
        snatch(weapon);
        break;
    default:
        pline(msgc_actionok, "You yank %s from %s %s!", the(xname(weapon)), whose, hand);
        obj_no_longer_held(weapon);
        place_object(weapon, level, mon->mx, mon->my);
        stackobj(weapon);
        newsym(mon->mx, mon->my);
        break;
    }
    wakeup(mon, true);
    return 1;
}

// The attack of a whip at a monster: 0 for a cancel, 1 otherwise; "Snap!" on no attack.
int lash(monst *mon, schar dx, schar dy, msg_channel snap_msgc, bool *no_attack)
{
    const attack_check_status r = attack_monster(mon, dx, dy, false);
    *no_attack = r == ac_continue;
    if (*no_attack)
        pline(snap_msgc, "Snap!");
    return r == ac_cancel ? 0 : 1;
}

int flick_at(monst *mon, schar dx, schar dy, int prof)
{
    const bool disguised = mon->m_ap_type == M_AP_FURNITURE || mon->m_ap_type == M_AP_OBJECT;
    constexpr unsigned non_visual_senses = 0x3e8;
    // A disguised monster that the hero does not sense by other means is stumbled onto instead of
    // being named in the flick message, which would give it away.
    if (disguised && !hero_has(PROT_FROM_SHAPE_CHANGERS) &&
        !(msensem(&youmonst, mon) & non_visual_senses))
        stumble_onto_mimic(mon, dx, dy);
    else
        pline(prof ? msgc_occstart : msgc_failrandom, "You flick your bullwhip towards %s.",
              mon_nam(mon));
    // An unskilled flick ends with the message and never becomes an attack, yet still takes the
    // turn.
    if (!prof)
        return 1;
    bool no_attack;
    return lash(mon, dx, dy, msgc_notarget, &no_attack);
}

void snap_through_air(msg_channel msgc, bool water_counts)
{
    if (on_air_level() || (water_counts && on_water_level()))
        pline(msgc, "You snap your whip through thin air.");
    else
        pline(msgc, "Snap!");
}

// What in the square the whip can wrap around from a pit, or null.
const char *anchor_at(int x, int y)
{
    if (is_furniture_terrain(level->locations[x][y].typ))
        return "something";
    return sobj_at(BOULDER, level, x, y) ? "a boulder" : nullptr;
}

int pull_out_of_pit(monst *mon, int x, int y, int prof)
{
    // Proficiency 0 never gets out. Otherwise the whip slips one time in prof + 2: one in three at
    // 1, one in five at 3.
    if (!prof || !rn2(prof + 2)) {
        pline(msgc_failrandom, "%s", slips_free);
        if (mon)
            wakeup(mon, true);
        return 1;
    }
    // The hero lands on the anchor's own square, or, if a monster stands there, on a free one
    // nearby that enexto writes into cc. With none free the hero stays in the pit.
    coord cc{xchar(x), xchar(y)};
    if (mon && !enexto(&cc, level, xchar(x), xchar(y), hero_form())) {
        wakeup(mon, true);
        return 1;
    }
    pline(msgc_actionok, "You yank yourself out of the pit!");
    teleds(cc.x, cc.y, true);
    u.utrap = 0;
    turnstate.vision_full_recalc = true;
    if (mon)
        wakeup(mon, true);
    return 1;
}

int whip_from_pit(int x, int y, schar dx, schar dy, int prof)
{
    // This must come before anchor_at, which indexes the level's squares without checking bounds.
    if (!isok_position(x, y)) {
        snap_through_air(msgc_yafm, false);
        return 1;
    }
    monst *mon = detection::unburied_monster_at(x, y);
    const char *anchor = anchor_at(x, y);
    // A monster up to medium size is too light to pull against, so it is attacked, and only
    // furniture or a boulder on its square can serve as anchor. A larger monster is itself the
    // anchor and is not attacked.
    if (mon && mon->data->msize <= MzMedium) {
        if (prof) {
            bool no_attack;
            const int r = lash(mon, dx, dy, msgc_failrandom, &no_attack);
            // Without an attack, lash has already printed its snap, and the whip goes on to look
            // for an anchor.
            if (!no_attack)
                return r;
        }
        if (!anchor) {
            pline(msgc_notarget, "Snap!");
            return 1;
        }
        pline(msgc_occstart, "You wrap your bullwhip around %s.", anchor);
        if (!prof) {
            whip_slips_from(mon);
            return 1;
        }
        return pull_out_of_pit(mon, x, y, prof);
    }
    if (mon) {
        pline(msgc_occstart, "You wrap your bullwhip around %s.", mon_nam(mon));
    } else if (anchor) {
        pline(msgc_occstart, "You wrap your bullwhip around %s.", anchor);
    } else {
        pline(msgc_notarget, "Snap!");
        return 1;
    }
    return pull_out_of_pit(mon, x, y, prof);
}

int whip_sideways(obj *whip, schar dx, schar dy, int prof)
{
    // Fumbling or slippery hands lose the whip one time in five, but a cursed one stays put.
    if ((hero_has(FUMBLING) || hero_has(GLIB)) && !whip->cursed && !rn2(5)) {
        pline(msgc_substitute, "The bullwhip slips out of your %s.", body_part(PART_HAND));
        unwield_silently(whip);
        dropx(whip);
        return 1;
    }
    const int x = u.ux + dx, y = u.uy + dy;
    if (u.utrap && u.utraptype == UTT_PIT)
        return whip_from_pit(x, y, dx, dy, prof);
    monst *mon = isok_position(x, y) ? detection::unburied_monster_at(x, y) : nullptr;
    if (!mon) {
        snap_through_air(msgc_notarget, true);
        return 1;
    }
    if (mon->mw)
        return disarm(mon, mon->mw, prof);
    return flick_at(mon, dx, dy, prof);
}

}  // namespace

int use_whip(obj *whip, const zd_cmd_arg *arg)
{
    const int readied = wield_tool(whip, "preparing to lash your whip", occ_prepare);
    // 1 means the whip is ready now. Any other non-zero result ends the command with time used,
    // and 0 ends it without.
    if (readied != 1)
        return readied ? 1 : 0;
    schar dx, dy, dz;
    if (!getargdir(arg, nullptr, &dx, &dy, &dz))
        return 0;
    if (hero_has(STUNNED) || (hero_has(CONFUSION) && !rn2(5)))
        confdir(&dx, &dy);
    const int prof = whip_proficiency();
    // An engulfed hero hits the engulfer whichever way was chosen, so this precedes everything
    // that looks at neighbouring squares.
    if (u.uswallow) {
        const attack_check_status r = attack_monster(u.ustuck, dx, dy, false);
        return r == ac_cancel ? 0 : 1;
    }
    if ((dx || dy) && isok_position(u.ux + dx, u.uy + dy))
        reveal_monster_at(u.ux + dx, u.uy + dy, false);
    if (u.uinwater) {
        pline(msgc_cancelled1, "There is too much resistance to flick your bullwhip.");
        return 1;
    }
    if (dz < 0) {
        pline(msgc_yafm, "You flick a bug off of the %s.", ceiling(u.ux, u.uy));
        return 1;
    }
    // No direction at all means the hero's own square and is treated as down.
    if (dz > 0 || (!dx && !dy))
        return whip_downwards(whip, prof);
    return whip_sideways(whip, dx, dy, prof);
}
