// Crowning: the god's champion gains resistances, a title, a role's gift or the god's named
// weapon, and a blessed, erosion-proof weapon.

#include "pray_internal.h"

#include "artifact.h"
#include "do_drop.h"
#include "do_name.h"
#include "gamestate.h"
#include "history.h"
#include "invent.h"
#include "messages.h"
#include "mkobj.h"
#include "objclass.h"
#include "objnam.h"
#include "pray.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "sacrifice.h"
#include "u_init_kits.h"
#include "weapon.h"
#include "worn.h"

namespace {

// Accepts null and answers false for it, so callers can pass whatever the weapon slot holds, empty
// or not. Weapon-tools count as weapons here.
bool is_weapon_like(const obj *o) { return o && (o->oclass == OCLASS_WEAPON || is_weptool(o)); }

bool wields_artifact(int artinum)
{
    const obj *wep = which_armor(&youmonst, os_wep);
    return wep && wep->oartifact == artinum;
}

void feel_unworthy() { pline(msgc_noconsequence, "You feel unworthy."); }

// The state handed from step to step of one crowning. w is what the final blessing will work on:
// the wielded weapon at first, later perhaps a gift. in_hand and exists concern the god's named
// sword and are filled in by announce_title for neutral and chaotic heroes only; the lawful path
// leaves them false and judges w itself.
struct crowning {
    obj *w = nullptr;
    bool in_hand = false;
    bool exists = false;
};

// Has to run before any gift is made, because in_hand and exists must describe the world as it was
// before the crowning. The non-zero mark left in uhand_of_viridira is what keeps pat_on_head from
// crowning twice and makes new_prayer_timeout add to the wait. An alignment outside the three
// cases gets no mark and no title.
void announce_title(crowning &c)
{
    switch (u.ualign.type) {
    case A_LAWFUL:
        u.uevent.uhand_of_viridira = 1;
        verbalize(msgc_intrgain, "I crown thee...  The Hand of Viridira!");
        historic_event(false, true, "were crowned as the Hand of Viridira!");
        break;
    case A_NEUTRAL:
        u.uevent.uhand_of_viridira = 2;
        c.in_hand = wields_artifact(ART_VORPAL_BLADE);
        c.exists = exist_artifact(LONG_SWORD, artiname(ART_VORPAL_BLADE));
        verbalize(msgc_intrgain, "Thou shalt be my Envoy of Balance!");
        historic_event(false, true, "were named as the Envoy of Balance!");
        break;
    case A_CHAOTIC: {
        u.uevent.uhand_of_viridira = 3;
        c.in_hand = wields_artifact(ART_STORMBRINGER);
        c.exists = exist_artifact(RUNESWORD, artiname(ART_STORMBRINGER));
        // Souls are promised when the hero wields Stormbringer or can still be given it; if it
        // exists but is not in hand, the wording falls back to "take lives".
        const char *verb = c.in_hand || !c.exists ? "steal souls" : "take lives";
        verbalize(msgc_intrgain, "Thou art chosen to %s for My Glory!", verb);
        historic_event(false, true, "were chosen to %s for your god's glory!", verb);
        break;
    }
    default: break;
    }
}

// The wielded weapon stays the one to be blessed only if the hero already knows the spell;
// otherwise the book takes its place in c.w. A book is not weapon-like, so bless_champion_weapon
// then passes over it without calling the hero unworthy.
void give_spellbook(crowning &c, int otyp)
{
    obj *book = mksobj(level, otyp, true, false, rng_main);
    bless(book);
    book->bknown = 1;
    at_your_feet("A spellbook");
    dropy(book);
    u.ugifts++;
    obj *wep = which_armor(&youmonst, os_wep);
    c.w = spell_known(otyp) && is_weapon_like(wep) ? wep : book;
}

// The lance replaces the wielded weapon in c.w, so the later blessing, the minimum enchantment and
// the unlocked skill go to the lance and not to what the knight holds.
void give_dragonbane(crowning &c)
{
    obj *lance = oname(mksobj(level, LANCE, true, false, rng_main), "Dragonbane");
    bless(lance);
    lance->bknown = 1;
    lance->oeroded = lance->oeroded2 = 0;
    lance->oerodeproof = 1;
    at_your_feet("A weapon");
    dropy(lance);
    u.ugifts++;
    c.w = lance;
}

// The role's own gift; false when the role has none to give.
bool role_gift(crowning &c)
{
    const obj *wep = which_armor(&youmonst, os_wep);
    switch (urole.malenum) {
    case PM_WIZARD:
        // Returning false here is not a refusal of the crowning: crown_hero then goes on to the
        // alignment's own weapon.
        if (wields_artifact(ART_VORPAL_BLADE) || wields_artifact(ART_STORMBRINGER) ||
            carrying(SPE_FINGER_OF_DEATH))
            return false;
        give_spellbook(c, SPE_FINGER_OF_DEATH);
        return true;
    case PM_MONK:
        if ((wep && wep->oartifact) || carrying(SPE_RESTORE_ABILITY))
            return false;
        give_spellbook(c, SPE_RESTORE_ABILITY);
        return true;
    case PM_KNIGHT:
        if (exist_artifact(LANCE, "Dragonbane"))
            return false;
        give_dragonbane(c);
        return true;
    default: return false;
    }
}

// A null weapon, or one that is not this artifact, is passed over, so callers need not check what
// the crowning ended up with.
void discover_in(const obj *w, int artinum)
{
    if (w && w->oartifact == artinum)
        discover_artifact(artinum);
}

// The alignment's sword and skill after a role's gift.
void after_role_gift(const crowning &c)
{
    // No sword is made on this path; the hero only gains the right to train the skill, and the
    // artifact is marked discovered if the weapon chosen for blessing happens to be it.
    switch (u.ualign.type) {
    case A_LAWFUL:
        unrestrict_weapon_skill(P_LONG_SWORD);
        discover_in(c.w, ART_EXCALIBUR);
        break;
    case A_NEUTRAL:
        unrestrict_weapon_skill(P_LONG_SWORD);
        discover_in(c.w, ART_VORPAL_BLADE);
        break;
    case A_CHAOTIC:
        unrestrict_weapon_skill(P_BROAD_SWORD);
        discover_in(c.w, ART_STORMBRINGER);
        break;
    default: break;
    }
}

// A named sword made and dropped at the hero's feet.
obj *gift_sword(int otyp, int artinum, const char *announce)
{
    // The object returned by oname is the one kept and dropped from here on, not the one that was
    // passed in.
    obj *sword = oname(mksobj(level, otyp, false, false, rng_main), artiname(artinum));
    sword->spe = 1;
    at_your_feet(announce);
    dropy(sword);
    u.ugifts++;
    return sword;
}

// The god's named sword: recognised in the hero's hand, or given unless it exists elsewhere;
// false when it does and the hero wields nothing worth blessing.
bool named_sword(crowning &c, const char *in_hand_message, int otyp, int artinum,
                 const char *announce, int skill)
{
    // c.w needs no change here: crown_hero set it to the wielded weapon, which is this very sword.
    if (c.in_hand) {
        pline(msgc_levelsound, "%s", in_hand_message);
        which_armor(&youmonst, os_wep)->dknown = 1;
    } else if (c.exists) {
        // With the sword elsewhere, a hero who wields another weapon still gets the skill, and
        // that weapon goes on to be blessed. Only an empty or non-weapon hand ends the crowning
        // here, before the skill is unlocked.
        if (!c.w) {
            feel_unworthy();
            return false;
        }
    } else {
        // The new sword takes over c.w, so a weapon already in hand, say an axe, is left
        // unblessed.
        c.w = gift_sword(otyp, artinum, announce);
    }
    unrestrict_weapon_skill(skill);
    discover_in(c.w, artinum);
    return true;
}

// Unlike the other two alignments, the lawful one never creates a sword: a wielded long sword
// without an artifact name is turned into Excalibur. Another weapon, such as a mace, is left as it
// is and goes on to the blessing. The long sword skill is unlocked on each path, even for an
// unworthy hero.
bool excalibur(crowning &c)
{
    if (!c.w) {
        unrestrict_weapon_skill(P_LONG_SWORD);
        feel_unworthy();
        return false;
    }
    if (c.w->otyp == LONG_SWORD && !c.w->oartifact) {
        if (!hero_blind())
            pline(msgc_itemrepair, "Your sword shines brightly for a moment.");
        c.w = oname(c.w, artiname(ART_EXCALIBUR));
        if (!c.w) {
            unrestrict_weapon_skill(P_LONG_SWORD);
            feel_unworthy();
            return false;
        }
        // The gift is counted only if the sword really became the artifact.
        if (c.w->oartifact == ART_EXCALIBUR)
            u.ugifts++;
    }
    unrestrict_weapon_skill(P_LONG_SWORD);
    discover_in(c.w, ART_EXCALIBUR);
    return true;
}

// The god's named weapon, by alignment; false when the hero proved unworthy.
bool alignment_gift(crowning &c)
{
    const obj *wep = which_armor(&youmonst, os_wep);
    switch (u.ualign.type) {
    case A_NEUTRAL:
        // The weapon's name is asked for only when in_hand holds, since wep may be null otherwise.
        return named_sword(c, c.in_hand ? msgprintf("Your %s goes snicker-snack!", xname(wep)) : "",
                           LONG_SWORD, ART_VORPAL_BLADE, "A sword", P_LONG_SWORD);
    case A_LAWFUL: return excalibur(c);
    case A_CHAOTIC: {
        const char *name = msgcat(hcolor("black"), " sword");
        return named_sword(c, msgprintf("Your %s hums ominously!", name), RUNESWORD,
                           ART_STORMBRINGER, An(name), P_BROAD_SWORD);
    }
    default:
        feel_unworthy();
        return false;
    }
}

// The last step of a crowning. An enchantment below 1 is raised to 1, so -3 becomes 1 while 4
// stays 4. The skill unlocked is that of the weapon itself, which can differ from the alignment's
// sword skill.
void bless_champion_weapon(obj *w, bool had_role_gift)
{
    if (is_weapon_like(w)) {
        bless(w);
        w->bknown = w->rknown = 1;
        w->oeroded = w->oeroded2 = 0;
        w->oerodeproof = 1;
        if (w->spe < 1)
            w->spe = 1;
        unrestrict_weapon_skill(weapon_type(w));
    } else if (!had_role_gift) {
        feel_unworthy();
    }
    update_inventory();
}

}  // namespace

void crown_hero()
{
    // The gifts are stored under the os_outside reason, one of those held_intrinsically counts as
    // lasting.
    for (youprop p : {SEE_INVIS, FIRE_RES, COLD_RES, SHOCK_RES, SLEEP_RES, POISON_RES})
        u.uintrinsic[p] |= reason_bit(os_outside);
    godvoice(msgc_npcvoice, u.ualign.type, nullptr);
    crowning c;
    obj *wep = which_armor(&youmonst, os_wep);
    c.w = is_weapon_like(wep) ? wep : nullptr;
    announce_title(c);
    if (role_gift(c)) {
        // Without an alignment there is no sword skill to unlock and the weapon is not blessed, so
        // the inventory refresh that bless_champion_weapon would have done happens here.
        if (u.ualign.type == A_NONE) {
            update_inventory();
            return;
        }
        after_role_gift(c);
        bless_champion_weapon(c.w, true);
        return;
    }
    if (alignment_gift(c))
        bless_champion_weapon(c.w, false);
}
