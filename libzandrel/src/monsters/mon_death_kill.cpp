// Kills: by the hero (the message, the death drop and corpse, and the luck, experience and
// alignment that follow) and by anything else.

#include "mon_death.h"

#include "attrib.h"
#include "combat_msg.h"
#include "display.h"
#include "do_drop.h"
#include "exper.h"
#include "gamestate.h"
#include "history.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "makemon.h"
#include "mathutil.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_names.h"
#include "mondata.h"
#include "monst_types.h"
#include "move.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "shk.h"
#include "terrain.h"
#include "terrain_query.h"
#include "trap.h"
#include "turnloop.h"
#include "vision.h"
#include "you.h"

#include <cstdlib>

namespace {

// Carries a kill from its message to its consequences. xkilled is the hero's path: it prints the
// message, kills through mondead or monstone, and stops early if the monster survives; otherwise
// the drop and corpse follow, then luck, experience and alignment. monkilled handles deaths by
// other causes, leaves remains to mondied and changes none of the hero's scores. The global stoned
// is an input to xkilled, which clears it again.
constexpr int dest_message = 0x1;
constexpr int dest_no_remains = 0x2;
// A drop needs a draw of 0: one kill in 6, or one in 36 with flags.challenge set.
constexpr int death_drop_chance = 6;
constexpr int challenge_death_drop_chance = 36;

bool on_map(const monst *mon) { return isok_position(mon->mx, mon->my); }

bool hero_spots(const monst *mon) { return msensem(&youmonst, mon) != 0; }

bool hallucinating() { return u_have_property(HALLUC, any_reason, false); }

bool is_nonliving(const permonst *ptr)
{
    return ptr->mlet == McGolem || ptr->mlet == McVortex || ptr == &mons[PM_MANES] ||
           (ptr->mflags2 & FlUndead);
}

bool is_player_monster(int mndx) { return mndx >= PM_ARCHEOLOGIST && mndx <= PM_WIZARD; }

void kill_message(monst *mtmp, bool was_engulfer)
{
    const char *verb = is_nonliving(mtmp->data) ? "destroy" : "kill";
    // An engulfer or the steed is named even when the hero cannot sense it; any other unsensed
    // victim is just "it".
    if (!hero_spots(mtmp) && !was_engulfer && mtmp != u.usteed)
        pline(msgc_kill, "You %s it!", verb);
    else if (mtmp->mtame)
        pline(msgc_petwarning, "You %s %s!", verb, x_monnam(mtmp, MNAM_ART_THE, "poor", 0, false));
    else
        pline(msgc_kill, "You %s %s!", verb, mon_nam(mtmp));
}

bool buried_in_pit(const monst *mtmp)
{
    const trap *t = t_at(mtmp->dlevel, mtmp->mx, mtmp->my);
    return t && (t->ttyp == PIT || t->ttyp == SPIKED_PIT) &&
           sobj_at(BOULDER, mtmp->dlevel, mtmp->mx, mtmp->my);
}

bool is_long_or_pole(int otyp)
{
    return otyp == SPEAR || otyp == ELVEN_SPEAR || otyp == ORCISH_SPEAR ||
           otyp == DWARVISH_SPEAR || otyp == SILVER_SPEAR || otyp == JAVELIN ||
           otyp == PARTISAN || otyp == GLAIVE || otyp == LANCE || otyp == HALBERD ||
           otyp == LUCERN_HAMMER || otyp == MORNING_STAR;
}

// What a small creature could have carried: a figurine, or something light and handy.
bool small_creature_could_carry(const obj *otmp)
{
    if (otmp->otyp == FIGURINE)
        return true;
    // A weight of exactly 30 still passes; bulky items and the long weapons listed above fail
    // however light they are.
    return otmp->owt <= 30 && !objects[otmp->otyp].oc_big && !is_long_or_pole(otmp->otyp);
}

// The random item a kill sometimes leaves.
void death_drop(monst *mtmp, int dest)
{
    const int x = mtmp->mx, y = mtmp->my;
    const permonst *mdat = mtmp->data;
    // Nothing drops on the hero's own square. The level is compared too, as equal coordinates on
    // another level mean nothing.
    if (x == u.ux && y == u.uy && mtmp->dlevel == level)
        return;
    if (rn2(flags.challenge ? challenge_death_drop_chance : death_drop_chance))
        return;
    const int mndx = monsndx(mdat);
    // Species barred from leaving corpses, by the flag in mvitals or the one in the species table,
    // leave no random item either.
    if ((mvitals[mndx].mvflags & MV_NOCORPSE) || (mdat->geno & G_NOCORPSE) ||
        mdat->mlet == McKop)
        return;
    const bool small = mdat->msize < MzMedium;
    obj *otmp = mkobj(mtmp->dlevel, RANDOM_CLASS, true,
                      small ? rng_death_drop_s : rng_death_drop_l);
    // The item has to exist before it can be judged, so a rejected one is freed here; it was not
    // yet placed anywhere.
    if (small && !small_creature_could_carry(otmp)) {
        obfree(otmp, nullptr);
        return;
    }
    // A true result means the object is already dealt with and must not be placed. A silent kill
    // passes an empty verb.
    if (!flooreffects(otmp, x, y, (dest & dest_message) ? "fall" : "")) {
        place_object(otmp, mtmp->dlevel, x, y);
        stackobj(otmp);
    }
}

void remains(monst *mtmp, int dest, bool was_stoned)
{
    // A stoned victim has already left its statue or rocks in monstone.
    if (was_stoned || (dest & dest_no_remains) || dlev_is_rogue(&u.uz))
        return;
    // This draw also stops the random item. corpse_chance draws the same odds again, so 1
    // graveyard undead in 9 gets through both.
    if (mtmp->dlevel->flags.graveyard && (mtmp->data->mflags2 & FlUndead) && rn2(3))
        return;
    // Comes before corpse_chance, so the item is already on the square if the monster explodes.
    death_drop(mtmp, dest);
    if (corpse_chance(mtmp, nullptr, false))
        make_corpse(mtmp);
}

void murder(monst *mtmp)
{
    const permonst *ptr = mtmp->data;
    // Murder needs a human victim that is not of a hostile species, has no positive malign and is
    // no player monster, and a hero who is not chaotic.
    if (!(ptr->mflagsr & FlHuman) || (ptr->mflags2 & FlHostile) || mtmp->malign > 0 ||
        is_player_monster(monsndx(ptr)) || u.ualign.type == A_CHAOTIC)
        return;
    // Clears the intrinsic sources only, so telepathy from elsewhere remains.
    u.uintrinsic[TELEPAT] &= ~intrinsic_source_bits;
    change_luck(-2);
    pline(msgc_alignbad, "You murderer!");
    // A blind hero who has just lost telepathy must stop seeing distant minds, so the monsters are
    // redrawn.
    if (u_have_property(BLINDED, any_reason, false) &&
        !u_have_property(TELEPAT, any_reason, false))
        see_monsters(false);
}

void luck_consequences(monst *mtmp)
{
    // A pet costs luck every time, a peaceful monster half the time. The unicorn penalty adds to
    // it: a tame unicorn of the hero's alignment costs 6 in all.
    if (mtmp->mtame || (mtmp->mpeaceful && rn2(2) == 0))
        change_luck(-1);
    if (mtmp->data->mlet == McUnicorn && sgn(u.ualign.type) == sgn(mtmp->data->maligntyp)) {
        change_luck(-5);
        pline(msgc_alignbad, "You feel guilty...");
    }
}

// The first alignment rule that fits the victim's role.
void alignment_by_role(monst *mtmp)
{
    // The order of the tests matters, as one branch at most applies: a peaceful quest leader costs
    // 30, without the further 1 for being peaceful.
    const permonst *ptr = mtmp->data;
    if (ptr->msound == MsLeader) {
        adjalign(-30);
        pline(msgc_alignbad, "That was %sa bad idea...",
              u.uevent.qcompleted ? "probably " : "");
    } else if (ptr->msound == MsNemesis) {
        adjalign(20);
    } else if (ptr->msound == MsGuardian) {
        adjalign(-10);
        pline(msgc_alignbad, hallucinating() ? "Whoopsie-daisy!" : "That was probably a bad idea...");
    } else if (const epri *priest = mtmp->ispriest ? EPRI(mtmp) : nullptr) {
        // A priest of no alignment earns 10, one of another alignment 3; one of the hero's own
        // costs 3 and the hero's divine protection.
        if (priest->shralign == A_NONE) {
            adjalign(10);
        } else if (priest->shralign == u.ualign.type) {
            adjalign(-3);
            u.ublessed = 0;
        } else {
            adjalign(3);
        }
    } else if (mtmp->mtame) {
        adjalign(-5);
        You_hear(msgc_petfatal, hallucinating() ? "the studio audience applaud!"
                                                : "the rumble of distant thunder...");
    } else if (mtmp->mpeaceful) {
        adjalign(-1);
    }
}

bool is_role(int role_species) { return urole.malenum == role_species; }

void alignment_by_malign(monst *mtmp)
{
    const permonst *ptr = mtmp->data;
    const bool always_peaceful = ptr->mflags2 & FlPeaceful;
    // Adds to the role rule: a lawful hero who kills a pet with negative malign loses 5 there and
    // 1 here, or 3 here if the species is always peaceful. The return skips the bonuses below.
    if (mtmp->malign < 0) {
        if (always_peaceful)
            adjalign(-3);
        else if (is_role(PM_BARBARIAN) || u.ualign.type == A_LAWFUL)
            adjalign(-1);
        return;
    }
    if (is_role(PM_BARBARIAN)) {
        // malign is 0 or more by now, so sgn gives 0 or 1.
        adjalign(always_peaceful ? -3 : sgn(mtmp->malign));
    } else if (u.ualign.type == A_CHAOTIC) {
        if (ptr->mflagsr & uint32_t(urace.hatemask)) {
            // adjalign may leave the total where it was, so the message depends on a real rise.
            const int32_t before = u.ualign.record + carried_alignment();
            adjalign(1);
            if (u.ualign.record + carried_alignment() > before)
                pline(msgc_aligngood, "You feel more chaotic.");
        }
    } else if (u.ualign.type == A_LAWFUL) {
        if ((ptr->mflags2 & FlDemon) && ptr->maligntyp < 0)
            adjalign(1);
    }
    const int mndx = monsndx(ptr);
    // These bonuses come on top of the one above. The dragon test relies on the species being
    // listed in one run.
    if (is_role(PM_KNIGHT) && mndx >= PM_GRAY_DRAGON && mndx <= PM_ANCIENT_YELLOW_DRAGON)
        adjalign(1);
    if ((is_role(PM_PRIEST) || is_role(PM_PRIESTESS)) && (ptr->mflags2 & FlUndead))
        adjalign(1);
}

void kill_consequences(monst *mtmp)
{
    murder(mtmp);
    luck_consequences(mtmp);
    // Experience is worked out from the dead record, which must therefore still be readable here.
    more_experienced(experience(mtmp), 0);
    newexplevel();
    alignment_by_role(mtmp);
    alignment_by_malign(mtmp);
}

}  // namespace

void xkilled(monst *mtmp, int dest)
{
    // Saved now, because the death may release the hero and clear u.uswallow.
    const bool was_engulfer = u.uswallow && mtmp == u.ustuck;
    mtmp->mhp = -1;
    break_conduct(conduct_killer);
    if (dest & dest_message)
        kill_message(mtmp, was_engulfer);
    // A victim in a pit under a boulder leaves neither item nor corpse.
    if (on_map(mtmp) && buried_in_pit(mtmp))
        dest |= dest_no_remains;
    if (mtmp->mtame && !mtmp->isminion)
        if (edog *pet = EDOG(mtmp))
            pet->killed_by_u = 1;
    // Copied because the global is cleared below, while remains still has to know. Clearing
    // happens even if the victim survives, so that the next kill is not taken for a stoning.
    const bool was_stoned = stoned;
    if (stoned)
        monstone(mtmp);
    else
        mondead(mtmp);
    stoned = false;
    // The victim survived: no history entry, remains, experience or penalties. The message is for
    // a hero who could not see the square.
    if (!mtmp->deadmonster) {
        if (!(on_map(mtmp) && mtmp->dlevel == level && cansee(mtmp->mx, mtmp->my)))
            pline(msgc_substitute, "Maybe not...");
        return;
    }
    if (mtmp->data->geno & G_UNIQ)
        historic_event(false, false, "killed %s %s.",
                       x_monnam(mtmp, MNAM_ART_NONE, nullptr, MNAM_EXACT, true),
                       hist_lev_name(&u.uz, true));
    if (on_map(mtmp)) {
        remains(mtmp, dest, was_stoned);
        if (mtmp->dlevel == level)
            newsym(mtmp->mx, mtmp->my);
        // Read after remains, which can turn floor into a puddle. If the engulfer died in wall or
        // rock, the hero is now there and spoteffects has to deal with it.
        const int typ = mtmp->dlevel->locations[mtmp->mx][mtmp->my].typ;
        if (was_engulfer && typ < DOOR && !is_pool(mtmp->dlevel, mtmp->mx, mtmp->my))
            spoteffects(true);
    }
    kill_consequences(mtmp);
}

void killed(monst *mtmp) { xkilled(mtmp, dest_message); }

void monkilled(monst *magr, monst *mdef, const char *text, int how)
{
    // Taken before the death, as both the message and the sad feeling depend on what the hero
    // sensed then.
    const bool seen = hero_spots(mdef);
    if (text && seen) {
        const msg_channel msgc = magr ? combat_msgc(magr, mdef, cr_kill) : msgc_monneutral;
        // Text "bite" gives "is killed by the bite!", empty text just "is killed!", and null text
        // prints nothing.
        pline(msgc, "%s is %s%s%s!", Monnam(mdef),
              is_nonliving(mdef->data) ? "destroyed" : "killed", *text ? " by the " : "", text);
    }
    const bool sad = !seen && mdef->mtame;
    constexpr int disintegrated = -AdRandomBreath;
    // Digested and disintegrated victims leave no body, so mondied and its corpse roll are
    // skipped.
    if (how == AdDigest || how == disintegrated)
        mondead(mdef);
    else
        mondied(mdef);
    if (sad && mdef->deadmonster)
        pline(msgc_petfatal, "You have a sad feeling for a moment, then it passes.");
}
