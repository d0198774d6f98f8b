// A pleased god: curing troubles by the hero's standing and luck, and the boons of a hero in
// very good standing, from a repaired weapon to a spellbook; crowning is in pray_crown.

#include "pray.h"
#include "pray_internal.h"

#include <algorithm>
#include <cstring>

#include "attrib.h"
#include "display.h"
#include "do_name.h"
#include "exper.h"
#include "gamestate.h"
#include "god_names.h"
#include "hunger.h"
#include "invent.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "minion.h"
#include "mkobj.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "potion.h"
#include "prayer_trouble.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "sacrifice.h"
#include "weapon.h"
#include "wield.h"
#include "worn.h"
#include "you.h"

namespace {

// The bands are above 13, 4 to 13, and below 4; they match the standings at which pleased offers a
// boon outright (above 13) and at which it draws an action (above 3).
const char *pleased_word(int32_t a)
{
    const bool halluc = hero_has(HALLUC);
    if (a > 13)
        return halluc ? "pleased as punch" : "well-pleased";
    if (a >= 4)
        return halluc ? "ticklish" : "pleased";
    return halluc ? "full" : "satisfied";
}

// Cures troubles while they last (only the major ones when majors_only); a trouble that its
// cure left in place ends the round, so a hero whom no safe square can be found for is not
// prayed over for ever.
void fix_while_troubled(bool majors_only)
{
    pray_trouble t = in_trouble();
    // in_trouble reports the worst trouble first, so once it returns a minor one no major trouble
    // is left and a majors_only round can stop.
    while (t != ptr_invalid && (!majors_only || is_major_trouble(t))) {
        fix_worst_trouble(t);
        const pray_trouble next = in_trouble();
        if (next == t)
            break;
        t = next;
    }
}

// The god's help by the action drawn; true when the boon follows.
bool help_by_action(int action, pray_trouble t)
{
    // Each higher action helps more: 1 cures the worst trouble if it is major, 2 all major ones, 3
    // the worst of any kind and then the major ones, 4 everything, 5 and above everything with a
    // boon to follow. A draw of 7 is therefore treated as 5.
    switch (std::min(action, 5)) {
    case 5:
        fix_while_troubled(false);
        return true;
    case 4: fix_while_troubled(false); return false;
    case 3:
        // t may be minor, and the round below skips minor troubles, so it is cured on its own
        // first.
        if (t != ptr_invalid)
            fix_worst_trouble(t);
        else
            godvoice(msgc_npcvoice, u.ualign.type, "You seem to be doing fine so far!");
        fix_while_troubled(true);
        return false;
    case 2: fix_while_troubled(true); return false;
    default:
        if (is_major_trouble(t))
            fix_worst_trouble(t);
        return false;
    }
}

// The weapon moves up a single step: cursed becomes uncursed, uncursed becomes blessed, and a
// blessed one is only repaired. Erosion is removed whichever step applies. Empty hands or a
// wielded object that is neither welded nor a weapon get nothing and no message.
void repair_weapon()
{
    obj *wep = which_armor(&youmonst, os_wep);
    if (!wep || !(welded(wep) || wep->oclass == OCLASS_WEAPON || is_weptool(wep)))
        return;
    // Read before the erosion is cleared at the end, because the messages depend on it.
    const bool eroded = wep->oeroded || wep->oeroded2;
    const char *repair = eroded ? msgprintf(" and %s now as good as new", otense(wep, "are")) : "";
    const bool blind = hero_blind();
    if (wep->cursed) {
        uncurse(wep);
        wep->bknown = 1;
        if (blind)
            pline(msgc_itemrepair, "You feel the power of %s over your %s.", u_gname(), xname(wep));
        else
            pline(msgc_itemrepair, "Your %s %s%s.", aobjnam(wep, "softly glow"), hcolor("amber"),
                  repair);
    } else if (!wep->blessed) {
        bless(wep);
        wep->bknown = 1;
        if (blind)
            pline(msgc_itemrepair, "You feel the blessing of %s over your %s.", u_gname(),
                  xname(wep));
        else
            pline(msgc_itemrepair, "Your %s with %s aura%s.", aobjnam(wep, "softly glow"),
                  an(hcolor("light blue")), repair);
    } else if (eroded) {
        pline(msgc_itemrepair, "Your %s as good as new!", aobjnam(wep, blind ? "feel" : "look"));
    }
    wep->oeroded = wep->oeroded2 = 0;
    update_inventory();
}

// Restores a lost level if there is one, otherwise raises maximum hit points by 5. The healing
// comes after that, so it fills up to the new maximum, in the polymorphed form as well.
void golden_glow()
{
    if (!hero_blind())
        pline(msgc_statusheal, "You are surrounded by %s glow.", an(hcolor("golden")));
    if (u.ulevel < u.ulevelmax) {
        // Under flags.challenge the peak level drops before the level is regained: a hero at level
        // 8 with a peak of 10 has the peak cut to 9 first.
        if (flags.challenge)
            u.ulevelmax--;
        pluslvl(false);
    } else {
        u.uhpmax += 5;
        if (hero_is_polymorphed())
            u.mhmax += 5;
    }
    u.uhp = u.uhpmax;
    if (hero_is_polymorphed())
        u.mh = u.mhmax;
    u.acurr.a[A_STR] = u.amax.a[A_STR];
    // Only a hero below 900 is reset, so one who is fuller does not lose nutrition.
    if (u.uhunger < 900)
        init_uhunger();
    if (u.uluck < 0)
        u.uluck = 0;
    make_blinded(0, true);
}

// Works through uheard_tune one boon at a time: at 0 the god hints that a tune is needed, at 1 the
// tune itself is told, and at 2, or once the drawbridge has been opened, the knowledge is of no
// more use and the hero gets the golden glow instead.
void castle_tune(aligntyp g_align)
{
    if (u.uevent.uopened_dbridge || u.uevent.uheard_tune == 2) {
        golden_glow();
        return;
    }
    if (u.uevent.uheard_tune == 0) {
        godvoice(msgc_npcvoice, g_align, nullptr);
        verbalize(msgc_npcvoice, "Hark, %s!", mortal_or_creature(youmonst.data, true));
        verbalize(msgc_hint, "To enter the castle, thou must play the right tune!");
    } else {
        You_hear(msgc_npcvoice, "a divine music...");
        // The length is bounded by the size of the buffer, so the tune prints correctly even if it
        // fills the array without a terminating zero.
        pline(msgc_hint, "It sounds like:  \"%.*s\".",
              int(strnlen(gamestate.castle_tune, sizeof gamestate.castle_tune)),
              gamestate.castle_tune);
    }
    u.uevent.uheard_tune++;
}

void uncurse_inventory()
{
    const bool blind = hero_blind();
    if (blind)
        pline(msgc_aligngood, "You feel the power of %s.", u_gname());
    else
        pline(msgc_aligngood, "You are surrounded by %s aura.", an(hcolor("light blue")));
    bool told = false;
    for (obj *o = invent; o; o = o->nobj) {
        if (!o->cursed)
            continue;
        uncurse(o);
        // A blind hero's items are uncursed too, but without a message for each and without the
        // hero learning their state.
        if (!blind) {
            pline(msgc_itemrepair, "Your %s %s.", aobjnam(o, "softly glow"), hcolor("amber"));
            o->bknown = 1;
            told = true;
        }
    }
    if (told)
        update_inventory();
}

// Gives the first of telepathy, speed and protection that the hero does not hold for good. Having
// one of them from a worn item does not count, since held_intrinsically ignores such sources. With
// all three held, each further gift adds a point of protection.
void grant_intrinsic_gift()
{
    godvoice(msgc_aligngood, u.ualign.type, "Thou hast pleased me with thy progress,");
    const char *gift;
    const bool telepathy = !held_intrinsically(TELEPAT);
    if (telepathy) {
        u.uintrinsic[TELEPAT] |= reason_bit(os_outside);
        gift = "Telepathy";
    } else if (!held_intrinsically(FAST)) {
        u.uintrinsic[FAST] |= reason_bit(os_outside);
        gift = "Speed";
    } else {
        if (!held_intrinsically(PROTECTION)) {
            u.uintrinsic[PROTECTION] |= reason_bit(os_outside);
            // The first grant gives 2 to 4 points (a draw of 0 to 2, plus 2), but points the hero
            // already has are left unchanged.
            if (!u.ublessed)
                u.ublessed = rn2_on_rng(3, rng_first_protection) + 2;
        } else {
            u.ublessed++;
        }
        gift = "my protection";
    }
    pline(msgc_intrgain, "\"and thus I grant thee the gift of %s!\"", gift);
    // Telepathy takes effect at once for a blind hero, so the monsters now sensed have to be
    // drawn.
    if (telepathy && hero_blind())
        see_monsters(false);
    verbalize(msgc_aligngood, "Use it wisely in my name!");
}

// Blank paper is welcome while its type is still unknown or when the hero carries a marker to
// write on it. Another book must hold a spell that is not yet known, from a school the hero is not
// restricted in.
bool welcome_book(const obj *book)
{
    if (book->otyp == SPE_BLANK_PAPER)
        return !objects[SPE_BLANK_PAPER].oc_name_known || carrying(MAGIC_MARKER);
    const int school = objects[book->otyp].oc_subtyp;
    return !spell_known(book->otyp) && u.weapon_skills[school].skill != P_ISRESTRICTED;
}

void spellbook_boon()
{
    at_your_feet("An object");
    obj *book = mkobj(level, OCLASS_SPELLBOOK, false, rng_main);
    if (!book)
        return;
    // Redraws the type at most once per experience level: a level 1 hero gets one second chance, a
    // level 10 hero ten. The last draw is kept even if it is unwelcome.
    for (int tries = 0; tries < u.ulevel && !welcome_book(book); tries++)
        book->otyp = int16_t(rnd_class(SPE_DIG, SPE_BLANK_PAPER, rng_spellbook_gift));
    // The type may have changed since the book was made, so its weight has to be worked out again
    // before it is placed.
    book->owt = uint32_t(weight(book));
    bless(book);
    place_object(book, level, u.ux, u.uy);
    newsym(u.ux, u.uy);
}

void pat_on_head(aligntyp g_align)
{
    // Luck decides how far up the list the draw can reach. Luck 0 gives rn2(3), so nothing, a
    // repair or the glow; crowning starts at case 7 and needs luck 10, where (10 + 6) / 2 = 8
    // allows 0 to 7. The lower bound of 1 keeps the argument valid for very bad luck, which then
    // yields case 0.
    const int r = rn2(std::max((hero_luck() + 6) / 2, 1));
    switch (r) {
    case 0: break;
    case 1: repair_weapon(); break;
    case 2: golden_glow(); break;
    case 3: castle_tune(g_align); break;
    case 4: uncurse_inventory(); break;
    case 5: grant_intrinsic_gift(); break;
    case 7:
    case 8:
    case 9:
        // A hero already crowned, or with a standing below 20, gets a spellbook from the same
        // draws.
        if (flags.viridira_enabled && alignment_standing() >= 20 &&
            !u.uevent.uhand_of_viridira) {
            crown_hero();
            break;
        }
        spellbook_boon();
        break;
    case 6: spellbook_boon(); break;
    default: impossible("Confused deity!"); break;
    }
}

// Replaces the old timeout instead of adding to it. Being a demigod and being crowned each count
// once in k, and k multiplies a single extra draw, so having both doubles that draw.
void new_prayer_timeout()
{
    u.ublesscnt = rnz_on_rngs(350, rng_prayer_timeout, rng_main);
    const int k = (u.uevent.udemigod ? 1 : 0) +
                  (flags.viridira_enabled && u.uevent.uhand_of_viridira ? 1 : 0);
    if (k)
        u.ublesscnt += k * rnz(1000);
}

}  // namespace

bool spell_known(int otyp)
{
    for (const spell &s : spl_book)
        if (s.sp_id == otyp)
            return true;
    return false;
}

bool held_intrinsically(int property)
{
    // Only these four reasons count as lasting; a property that comes solely from another source,
    // such as a worn item, is reported as not held.
    constexpr uint32_t kept = reason_bit(os_polyform) | reason_bit(os_role) |
                              reason_bit(os_race) | reason_bit(os_outside);
    return (u.uintrinsic[property] & kept) != 0;
}

void pleased(aligntyp g_align)
{
    const pray_trouble t = in_trouble();
    pline(msgc_aligngood, "You feel that %s is %s.", align_gname(g_align),
          pleased_word(alignment_standing()));
    // Prayer on an altar of another alignment costs a point and ends here, before a cure, a boon
    // or a new timeout.
    if (on_altar_unswallowed() && turnstate.pray.align != u.ualign.type) {
        adjalign(-1);
        return;
    }
    if (alignment_standing() < 2 && t == ptr_invalid) {
        adjalign(1);
    } else if (t == ptr_invalid && u.ualign.type == A_NEUTRAL) {
        const int32_t before = alignment_standing();
        adjalign(1);
        // The message depends on the standing having really risen, since adjalign need not change
        // it.
        if (alignment_standing() > before)
            pline(msgc_aligngood, "You feel more balanced.");
    }
    // Read again because the adjustments above may have moved it, and the thresholds below must
    // use the new value.
    const int32_t a = alignment_standing();
    // An outright boon needs a hero free of trouble both now and in the record kept in
    // turnstate.pray, so a trouble that went away while praying still leads to the drawn action.
    bool boon = t == ptr_invalid && a > 13 && turnstate.pray.trouble == ptr_invalid;
    if (!boon) {
        const bool altar = on_altar_unswallowed();
        // Place and luck set the range: with luck 0 the action is 1 to 2 away from an altar, 1 to
        // 3 on one and 1 to 4 at a shrine. With luck 3 at a shrine it runs from 1 to 7.
        const int b = !altar ? 2 : level->locations[u.ux][u.uy].flags & altar_shrine_bit ? 4 : 3;
        int action = rn2(std::max(hero_luck() + b, 1)) + 1;
        // Away from an altar this rules out actions 4 and 5, so a drawn boon is possible only on
        // an altar.
        if (!altar)
            action = std::min(action, 3);
        // At a standing of 3 or less the drawn action is ignored: only a major trouble can be
        // cured, for certain if the standing is positive and otherwise by a luck-weighted chance.
        if (a > 3)
            boon = help_by_action(action, t);
        else if (is_major_trouble(t) && (a > 0 || rnl(2) == 0))
            fix_worst_trouble(t);
    }
    if (boon)
        pat_on_head(g_align);
    new_prayer_timeout();
}
