// The zap command: choosing and charging the wand, its power level, the explosion of a wand
// zapped without skill, and the dispatch of a zap to a beam, a ray or a non-directional
// effect. Beams, rays and the effects on the hero live in the other files of the family.

#include "zap.h"

#include "artifact.h"
#include "attrib.h"
#include "body_part.h"
#include "breakwand.h"
#include "cmd.h"
#include "dbridge.h"
#include "detect.h"
#include "display.h"
#include "do_name.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "engrave.h"
#include "enlighten.h"
#include "exper.h"
#include "gamestate.h"
#include "hole.h"
#include "invent.h"
#include "invent_look.h"
#include "level.h"
#include "level_types.h"
#include "makemon.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mondata.h"
#include "monst_types.h"
#include "move.h"
#include "o_init.h"
#include "obj_types.h"
#include "objclass.h"
#include "quest_prog.h"
#include "objnam.h"
#include "prop.h"
#include "read.h"
#include "rng.h"
#include "role.h"
#include "shk.h"
#include "teleport.h"
#include "terrain.h"
#include "terrain_query.h"
#include "trap.h"
#include "vision.h"
#include "weapon.h"
#include "worn.h"
#include "you.h"
#include "zandrel_types.h"
#include "zap_internal.h"

#include <cstdio>

namespace {

// Spends a wand's charge and carries the zap to whatever it acts on. dozap picks the wand and its
// level, zappable takes the charge, and zap_charged_wand passes the wand to backfire, weffects or
// zapyourself. weffects sorts wands and spells by oc_dir into a beam, a ray or a non-directional
// effect. A known flag travels back to weffects or zapnodir, which then call zap_discover, while a
// beam that meets a creature settles this in bhitm. The wand may be destroyed on the way, so dozap
// touches it again only while gone is false.
constexpr char zap_syms[] = {OCLASS_WAND, 0};

bool obj_zapped_flag = false;  // an object shuddered under the current beam

bool is_wand(const obj *o) { return o->oclass == OCLASS_WAND; }

// Wish, create monster, light, secret door detection and enlightenment.
void zapnodir_effect(obj *wand, int level, bool &known)
{
    switch (wand->otyp) {
    case WAN_LIGHT:
    case SPE_LIGHT:
        litroom(true, wand);
        known = !hero_blind();
        break;
    case WAN_SECRET_DOOR_DETECTION:
    case SPE_DETECT_UNSEEN: {
        // Indexed by the wand level: entry 0 serves the spell, for which zapnodir passes level 0,
        // and entries 1 to 5 serve the wand. A level above 5 would read past the end.
        constexpr int radius_by_level[] = {12, 1, 5, 9, 15, -1};
        static_assert(std::size(radius_by_level) == 6);
        if (findit(radius_by_level[level]))
            known = !hero_blind();
        break;
    }
    case WAN_ENLIGHTENMENT:
        known = true;
        pline(msgc_info, "You feel self-knowledgeable...");
        windowprocs.win_pause(P_MESSAGE);
        enlightenment(0);
        pline_implied(msgc_info, "The feeling subsides.");
        break;
    case WAN_CREATE_MONSTER: {
        // A level 3 wand makes 3 monsters, or 4 to 10 when the one in 23 chance comes up. At level
        // 5 the extra 1 to 7 always come, giving 6 to 12. The rn2(23) stands first, so it is drawn
        // at every level.
        int count = level ? level : 1;
        if (!rn2(23) || level == 5)
            count += rn2(7) + 1;
        known = create_critters(count, nullptr);
        break;
    }
    case WAN_WISHING:
        known = true;
        // With a luck total of 0 or more the wish never fails. At -1 it fails one time in five, at
        // -4 four times in five, and from -5 down always. The wand's type becomes known either
        // way.
        if (u.uluck + u.moreluck + rn2(5) < 0)
            pline(msgc_itemloss, "Unfortunately, nothing happens.");
        else
            makewish(1);
        break;
    default:
        break;
    }
}

// The steed takes a downward zap of the beams that act on creatures; whether it did.
bool zap_steed(obj *wand)
{
    // Reached from weffects only for a zap straight down while riding. Returning false for the
    // other types lets weffects go on to the floor below. Discovery is settled here or in bhitm,
    // because weffects leaves its own known flag false when the steed takes the zap.
    switch (wand->otyp) {
    case SPE_HEALING: case SPE_KNOCK: case SPE_FORCE_BOLT: case SPE_DRAIN_LIFE:
    case SPE_SLOW_MONSTER: case SPE_CURE_SICKNESS: case SPE_EXTRA_HEALING: case SPE_POLYMORPH:
    case SPE_CANCELLATION: case WAN_STRIKING: case WAN_MAKE_INVISIBLE: case WAN_SLOW_MONSTER:
    case WAN_SPEED_MONSTER: case WAN_POLYMORPH: case WAN_CANCELLATION: case WAN_OPENING:
        bhitm(&youmonst, u.usteed, wand);
        return true;
    case SPE_TELEPORT_AWAY:
    case WAN_TELEPORTATION:
        tele();
        if (teleport_noticed())
            zap_discover(wand->otyp);
        return true;
    case WAN_PROBING:
        probe_monster(u.usteed);
        zap_discover(wand->otyp);
        return true;
    default:
        return false;
    }
}

bool on_quest_home() { return on_level(&u.uz, &gamestate.topology.d_qstart_level); }

bool on_air_or_water_plane()
{
    return on_level(&u.uz, &gamestate.topology.d_air_level) ||
           on_level(&u.uz, &gamestate.topology.d_water_level);
}

// A rock falls from the ceiling onto the hero who zapped striking upwards.
void dislodge_rock()
{
    // One upward zap in three brings nothing down. The places named after it have no ceiling that
    // could drop a rock.
    if (rn2(3) == 0 || on_air_or_water_plane() || u.uinwater || on_quest_home())
        return;
    pline(msgc_badidea, "A rock is dislodged from the %s and falls on your %s.",
          ceiling(u.ux, u.uy), "head");
    const obj *helmet = which_armor(&youmonst, os_armh);
    // Without a helmet the material is 0, which counts as not metal. The range test relies on the
    // metals standing together in the material order from iron to mithril. Metal cuts the damage
    // from 1..6 to 1..2.
    const int material = helmet ? objects[helmet->otyp].oc_material : 0;
    const bool metal_helmet = material >= MAT_IRON && material <= MAT_MITHRIL;
    losehp(metal_helmet ? rnd(2) : rnd(6), "smashing up the ceiling");
    if (obj *rock = mksobj_at(ROCK, level, u.ux, u.uy, false, false, rng_main)) {
        examine_object(rock);
        stackobj(rock);
    }
    newsym(u.ux, u.uy);
}

// Locking zapped down at a trap door seals it; whether the type was seen to work.
bool seal_trap_door(trap *t)
{
    bool known = false;
    // The type is learnt only when the hero can see and already knew of the trap door. Otherwise a
    // sound or a swirl is all there is to go by, though the trap is removed in each case.
    if (hero_blind())
        You_hear(msgc_levelsound, "a twang followed by a thud.");
    else if (t->tseen) {
        pline(msgc_actionok, "A trap door beneath you closes up then vanishes.");
        known = true;
    } else
        pline(msgc_actionok, "You see a swirl of %s beneath you.",
              is_ice(level, u.ux, u.uy) ? "frost" : "dust");
    // The trap is gone after this call, so t must not be used below it.
    deltrap(level, t);
    newsym(u.ux, u.uy);
    return known;
}

// A beam zapped down changes the engraving under the hero (headstones excepted).
void beam_on_engraving(int otyp, int x, int y)
{
    engr *ep = engr_at(level, x, y);
    if (!ep || ep->engr_type == engr_headstone)
        return;
    switch (otyp) {
    case WAN_POLYMORPH: case SPE_POLYMORPH: {
        // The kind is copied before del_engr because ep is no longer valid afterwards. The new
        // text is random, but it is made in the same way as the old one.
        const xchar kind = ep->engr_type;
        del_engr(ep, level);
        make_engr_at(level, x, y, random_engraving(rng_main), int32_t(moves), kind);
        break;
    }
    case WAN_TELEPORTATION: case SPE_TELEPORT_AWAY:
        rloc_engr(ep);
        break;
    case WAN_CANCELLATION: case SPE_CANCELLATION: case WAN_MAKE_INVISIBLE:
        del_engr(ep, level);
        break;
    case SPE_STONE_TO_FLESH:
        // Only letters cut into the stone react to this spell, while striking below wipes at an
        // engraving of any kind but a headstone. Both pass a count of 2 to 8 to the wiping.
        if (ep->engr_type != engr_engrave)
            break;
        pline(msgc_actionok, hero_hallu() ? "The floor runs like butter!"
                                          : "The edges on the floor get smoother.");
        wipe_engr_at(level, x, y, dice(2, 4));
        break;
    case WAN_STRIKING: case SPE_FORCE_BOLT:
        wipe_engr_at(level, x, y, dice(2, 4));
        break;
    default:
        break;
    }
}

// Opening or knock aimed up or down: a raised drawbridge overhead opens, and the quest home's
// stairs ripple for a hero the quest will not yet take; whether that was seen to work.
bool open_updown(int otyp, int dz)
{
    // The drawbridge comes first: once it has answered, the stairs are not looked at.
    if (zap_drawbridge(u.ux, u.uy, otyp, drawbridge_zap::updown))
        return true;
    if (dz > 0 && on_quest_home() && level->dnstair.sx == u.ux && level->dnstair.sy == u.uy &&
        !ok_to_quest(false)) {
        pline(msgc_hint, "The stairs seem to ripple momentarily.");
        return true;
    }
    return false;
}

// Stone to flesh aimed up or down shows blood where there is stone to bleed.
void flesh_updown(int dz)
{
    const int x = u.ux, y = u.uy;
    if (on_air_or_water_plane() || u.uinwater) {
        pline(msgc_yafm, "Nothing happens.");
        return;
    }
    if (dz < 0) {
        if (on_quest_home())
            pline(msgc_yafm, "Nothing happens.");
        else
            pline(msgc_yafm, "Blood drips on your %s.", body_part(PART_FACE));
        return;
    }
    const engr *ep = engr_at(level, x, y);
    // Stays silent when something else on the square will answer the spell: zap_updown goes on to
    // hit the objects and the engraving, and a cut engraving brings its own message.
    if (level->objects[x][y] || (ep && ep->engr_type == engr_engrave))
        return;
    const char *feet = makeplural(body_part(PART_FOOT));
    if (is_pool(level, x, y) || is_ice(level, x, y))
        pline(msgc_yafm, "Nothing happens.");
    else if (is_puddle(level, x, y))
        pline(msgc_yafm, "The water at your %s turns slightly %s.", feet, hcolor("red"));
    else
        pline(msgc_yafm, "Blood %ss %s your %s.", is_lava(level, x, y) ? "boil" : "pool",
              hero_has_prop(LEVITATION) ? "beneath" : "at", feet);
}

// An immediate wand or spell aimed up or down; whether its type became known.
bool zap_updown(obj *wand, int dz)
{
    const int x = u.ux, y = u.uy;
    const int otyp = wand->otyp;
    bool known = false;
    trap *t = t_at(level, x, y);
    // Probing makes its own pass over the floor objects and returns early, so the common pass at
    // the end does not hit them a second time.
    if (otyp == WAN_PROBING) {
        if (dz < 0) {
            pline(msgc_yafm, "You probe towards the %s.", ceiling(x, y));
            pline(msgc_info, "Your probe reveals nothing.");
        } else {
            // "Nothing" is reported only when the objects touched by the beam and the buried ones
            // shown add up to 0.
            const int n = bhitpile(wand, bhito, x, y);
            pline(msgc_info, "You probe beneath the %s.", surface(x, y));
            if (display_binventory(x, y, true) + n == 0)
                pline(msgc_info, "Your probe reveals nothing.");
        }
        return true;
    }
    // The order of this chain matters because zap_drawbridge acts as well as tests. A striking or
    // locking zap that finds a bridge is used up on it, and only when it returns false can a rock
    // fall or a trap door be sealed.
    if (is_opening_magic(otyp))
        known = open_updown(otyp, dz);
    else if ((is_striking_magic(otyp) || is_locking_magic(otyp)) &&
             zap_drawbridge(x, y, otyp, drawbridge_zap::updown))
        known = true;
    else if (is_striking_magic(otyp) && dz < 0)
        dislodge_rock();
    else if (is_locking_magic(otyp) && dz > 0 && t && t->ttyp == TRAPDOOR)
        known = seal_trap_door(t);
    else if (otyp == SPE_STONE_TO_FLESH)
        flesh_updown(dz);
    // Objects and engravings lie on the floor, so an upward zap leaves them alone. A downward one
    // reaches them even after one of the effects above.
    if (dz > 0) {
        bhitpile(wand, bhito, x, y);
        beam_on_engraving(otyp, x, y);
    }
    return known;
}

// The immediate (beam) part of weffects.
void zap_immediate(obj *wand, int dx, int dy, int dz, bool &known)
{
    // Cleared before each beam, since note_object_shudder sets it from elsewhere while objects are
    // being hit. A value left over would repeat the message below.
    obj_zapped_flag = false;
    // Inside an engulfer the direction does not matter: the engulfer is hit at once and no beam is
    // walked. In the open a level beam gets a range of 6 to 13.
    if (u.uswallow)
        bhitm(&youmonst, u.ustuck, wand);
    else if (dz == 0)
        beam_hit(dx, dy, rn2(8) + 6, beam_zapped, bhitm, bhito, wand, nullptr);
    else
        known = zap_updown(wand, dz);
    if (obj_zapped_flag)
        pline(msgc_hint, "You feel shuddering vibrations.");
}

// The ray part of weffects: digging or one of the ray types.
void zap_ray(obj *wand, int dx, int dy, int dz, int level)
{
    const int otyp = wand->otyp;
    // The numbering of buzz follows the order of the object types: wand rays start at 0 and spell
    // rays at 10, so both runs must stay contiguous and in the same order. A spell rolls ulevel /
    // 2 + 1 dice, for example 8 at experience level 14, while a wand rolls 2 for magic missile and
    // 6 for the others.
    if (otyp == WAN_DIGGING || otyp == SPE_DIG)
        zap_dig(&youmonst, wand, dx, dy, dz);
    else if (otyp >= SPE_MAGIC_MISSILE && otyp <= SPE_FINGER_OF_DEATH)
        buzz(otyp - SPE_MAGIC_MISSILE + 10, u.ulevel / 2 + 1, u.ux, u.uy, dx, dy, 0);
    else if (otyp >= WAN_MAGIC_MISSILE && otyp <= WAN_LIGHTNING)
        buzz(otyp - WAN_MAGIC_MISSILE, otyp == WAN_MAGIC_MISSILE ? 2 : 6, u.ux, u.uy, dx, dy,
             level);
    else
        impossible("weffects: unexpected spell or wand");
}

}  // namespace

void note_object_shudder() { obj_zapped_flag = true; }

int zappable(obj *wand)
{
    // The draw happens even for a wand with charges, so each call takes the same first step in the
    // random sequence.
    const int32_t seed = gameseed_long();  // drawn first, whatever the charges
    if (wand->spe > 0) {
        wand->spe--;
        return 1;
    }
    if (wand->spe == 0) {
        // The odds of wresting depend on the game's seed and the current move. If the two terms
        // add up to 150, 150 % 21 is 3 and n is 4, so the wrest succeeds one time in four; n of 1
        // always succeeds.
        const int n = int(((seed % 32767) + int64_t(moves)) % 21) + 1;
        if (rn2(n) == 0) {
            pline(msgc_actionok, "You wrest one last charge from the worn-out wand.");
            // Going below 0 marks the wand as spent for good: zappable refuses it from now on, and
            // dozap turns it to dust once the zap is over.
            wand->spe = -1;
            return 1;
        }
    }
    pline(msgc_failrandom, "You feel an absence of magical power.");
    wand->known = 1;
    return 0;
}

int wrestable(const obj *wand) { return wand->spe == 0; }

int getwandlevel(const monst *user, const obj *wand)
{
    int base;
    if (user == &youmonst) {
        // Skill values 0 and 1 both give a base of 0, and each step above adds one. A skill value
        // of 3 gives 2, which becomes 4 with a blessed wand, 3 with an uncursed one and 2 with a
        // cursed one. So in the hero's hands only a cursed wand can come out at level 0, the level
        // that backfires.
        const int skill = u.weapon_skills[wand_skill].skill;
        base = skill > 0 ? skill - 1 : 0;
    } else
        base = mprof(user, 1);
    if (!wand || wand->oclass != OCLASS_WAND) {
        impossible("getwandlevel() with no wand obj?");
        return 0;
    }
    return base + (wand->cursed ? 0 : 1) + (wand->blessed ? 1 : 0);
}

void backfire(obj *wand)
{
    wand->in_use = 1;
    if (wand->oartifact) {
        pline(msgc_substitute, "%s suddenly produces a violent outburst of energy!",
              The(xname(wand)));
        // The loop adds 0 to 7 for each of n dice that already count 1, so the damage is n
        // eight-sided dice. With 3 charges left n is 7, for 7 to 56 points; after a wrested charge
        // n is 3.
        const int n = wand->spe + 4;
        int damage = n;
        for (int i = 0; i < n; i++)
            damage += rn2(8);
        losehp(damage, "an outbursting wand");
        // An artifact outlives the burst, so it is released for use again. An ordinary wand goes
        // to do_break_wand and is treated as gone by the caller.
        wand->in_use = 0;
        return;
    }
    pline(msgc_substitute, "%s suddenly explodes!", The(xname(wand)));
    do_break_wand(wand, false);
}

void weffects(obj *wand, int dx, int dy, int dz)
{
    // The type is copied because the zap may destroy the wand, and zap_discover needs it
    // afterwards.
    const int otyp = wand->otyp;
    int level = 0;
    if (is_wand(wand)) {
        level = getwandlevel(&youmonst, wand);
        if (level > 0)
            use_skill(wand_skill, level);
        // Level 3 reveals the charges 4 times in 20, level 5 6 times in 20. Lower levels never do.
        if (level > 2 && rn2(20) <= level)
            wand->known = 1;
    }
    const bool was_unknown = !objects[otyp].oc_name_known;
    const unsigned aim = objects[otyp].oc_dir;
    bool known = false;
    if (u.usteed && aim != aim_nodir && dx == 0 && dy == 0 && dz > 0 && zap_steed(wand)) {
        // the steed took the zap
    } else if (aim == aim_immediate) {
        zap_immediate(wand, dx, dy, dz, known);
    } else if (aim == aim_nodir) {
        // zapnodir works out the level again and does its own discovery, hence the return past the
        // common end.
        zapnodir(wand);
        return;
    } else {
        zap_ray(wand, dx, dy, dz, level);
        known = true;
    }
    if (known && was_unknown)
        zap_discover(otyp);
}

void zapnodir(obj *wand)
{
    const int level = is_wand(wand) ? getwandlevel(&youmonst, wand) : 0;
    bool known = false;
    zapnodir_effect(wand, level, known);
    if (known)
        zap_discover(wand->otyp);
}

namespace {

// Zaps the chosen wand once its charge is used; the wand may be gone afterwards.
void zap_charged_wand(const zd_cmd_arg *arg, obj *wand, int level, bool &gone)
{
    if (level == 0) {
        // Read before backfire, after which an ordinary wand no longer exists.
        const bool survives = wand->oartifact != 0;
        backfire(wand);
        exercise(A_STR, false);
        gone = !survives;
        return;
    }
    schar dx = 0, dy = 0, dz = 0;
    const bool nodir = objects[wand->otyp].oc_dir == aim_nodir;
    // The charge is already spent here, so failing to give a direction wastes it.
    if (!nodir && !getargdir(arg, nullptr, &dx, &dy, &dz)) {
        if (!hero_blind())
            pline(msgc_itemloss, "%s glows and fades.", The(xname(wand)));
        return;
    }
    if (nodir || dx || dy || dz) {
        // The slot holds the wand during the zap and is found null afterwards if the wand was
        // destroyed. That is the only way to tell, as the local pointer would dangle. It is then
        // cleared so that no later zap finds an old wand in it.
        turnstate.tracked[ttos_wand] = wand;
        weffects(wand, dx, dy, dz);
        gone = turnstate.tracked[ttos_wand] == nullptr;
        turnstate.tracked[ttos_wand] = nullptr;
        return;
    }
    // A direction of all zeros means the hero aims at herself. The effect returns the damage
    // without applying it, so that the cause of death can be worded here, as in "zapped himself
    // with a wand".
    if (const int damage = zapyourself(wand, true)) {
        char killer[64];
        std::snprintf(killer, sizeof killer, "zapped %sself with a wand", hero_objective());
        losehp(damage, killer);
    }
}

}  // namespace

int dozap(const zd_cmd_arg *arg)
{
    if (check_capacity(nullptr))
        return 0;
    obj *wand = getargobj(arg, zap_syms, "zap");
    if (!wand || wand == &zeroobj)
        return 0;
    // The fee for a shop's wand is settled before the charge is tried, so it does not depend on
    // the wand working. An artifact that refuses the hero's touch costs the turn but no charge.
    const int level = getwandlevel(&youmonst, wand);
    check_unpaid(wand);
    if (wand->oartifact && !touch_artifact(wand, &youmonst))
        return 1;
    bool gone = false;
    if (zappable(wand))
        zap_charged_wand(arg, wand, level, gone);
    // This catches a wand just wrested and one that was below 0 from the start. The test of gone
    // must come first, because a destroyed wand cannot be read.
    if (!gone && wand->spe < 0) {
        pline(msgc_itemloss, "%s to dust.", Tobjnam(wand, "turn"));
        useup(wand);
    }
    update_inventory();
    return 1;
}

// ---- Shared helpers of the family

bool zap_senses(const monst *mon)
{
    return mon == &youmonst || (msensem(&youmonst, mon) & ordinary_senses) != 0;
}

void zap_discover(int otyp)
{
    // The early return makes the experience award a single one for each type, however often
    // callers report it.
    if (objects[otyp].oc_name_known)
        return;
    discover_object(otyp, true, true, false);
    more_experienced(0, 10);
}

bool teleport_noticed()
{
    // With control, or with the old square unknown or out of sight, the move is plain to the hero.
    // Otherwise it must be a long one: 3 by 2 squares gives 13 and goes unnoticed, 4 by 0 gives 16
    // and is noticed.
    if (hero_has_prop(TELEPORT_CONTROL) || !isok_position(u.ux0, u.uy0) ||
        !couldsee(u.ux0, u.uy0))
        return true;
    const int dx = u.ux - u.ux0, dy = u.uy - u.uy0;
    return dx * dx + dy * dy > 15;
}

const char *hero_objective() { return genders[u.ufemale].him; }
