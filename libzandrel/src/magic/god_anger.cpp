// The wrath of the gods: punishments graded by the god's anger, divine lightning and
// disintegration, death by wrath, and the desecration of altars.

#include "god_anger.h"

#include <algorithm>
#include <cstring>

#include "attrib.h"
#include "combat_msg.h"
#include "display_effects.h"
#include "do_name.h"
#include "do_wear.h"
#include "dungeon.h"
#include "end.h"
#include "exper.h"
#include "gamestate.h"
#include "god_names.h"
#include "level.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "minion.h"
#include "mon_death.h"
#include "mon_names.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objnam.h"
#include "polyself.h"
#include "pray.h"
#include "prop.h"
#include "read.h"
#include "reflect.h"
#include "rng.h"
#include "role.h"
#include "sit.h"
#include "terrain.h"
#include "worn.h"
#include "you.h"

namespace {

const char *hero_kind() { return mortal_or_creature(youmonst.data, true); }

// How angry the god is, before it is held within 1..15 for the punishment roll.
int max_anger(aligntyp resp_god)
{
    // Both branches turn good luck into less anger and bad luck into more. Good luck is divided by
    // three, so luck 6 takes off 2, while luck -6 normally adds 6.
    const int luck = hero_luck();
    const int32_t a = alignment_standing();
    // For the hero's own god the existing anger weighs three times. With u.ugangr 2 and luck -6
    // the result is 12, but a standing of 4 or more softens the bad luck to 2, which gives 8.
    if (resp_god == u.ualign.type)
        return 3 * u.ugangr + (luck > 0 || a >= 4 ? luck / -3 : -luck);
    // For another god a good standing makes things worse: a standing of 20 with luck 0 gives 10.
    // The result may be negative; the caller clamps it.
    return a / 2 + (luck > 0 ? luck / -3 : -luck);
}

bool on_other_gods_altar(aligntyp resp_god)
{
    return on_altar_unswallowed() &&
           altar_alignment(level->locations[u.ux][u.uy].flags) != resp_god;
}

void lose_a_lesson(aligntyp resp_god)
{
    godvoice(msgc_npcvoice, resp_god, nullptr);
    // The reproach for straying is kept for the hero's own god and a negative standing; otherwise
    // the charge is arrogance.
    pline(msgc_alignbad, "\"Thou %s, %s.\"",
          alignment_standing() < 0 && resp_god == u.ualign.type ? "hast strayed from the path"
                                                                 : "art arrogant",
          hero_kind());
    verbalize(msgc_statusbad, "Thou must relearn thy lessons!");
    adjattrib(A_WIS, -1, false);
    losexp(nullptr, false);
}

void black_glow_curse(aligntyp resp_god)
{
    godvoice(msgc_alignbad, resp_god, "Thou hast angered me.");
    // The glow is shown only to a hero who can see and lacks magic resistance, but rndcurse() runs
    // in either case.
    if (!hero_blind() && !hero_has(ANTIMAGIC))
        pline(msgc_itemloss, "%s glow surrounds you.", An(hcolor("black")));
    rndcurse();
}

void send_minion(aligntyp resp_god)
{
    godvoice(msgc_npcvoice, resp_god, nullptr);
    verbalize(msgc_alignbad, "Thou durst %s me?",
              on_other_gods_altar(resp_god) ? "scorn" : "call upon");
    pline(msgc_levelwarning, "\"Then die, %s!\"", hero_kind());
    summon_minion(resp_god, false);
}

bool resists(const monst *mon, youprop property)
{
    return m_has_property(mon, property, any_reason, false) != 0;
}

void lightning_bolt(aligntyp resp_god)
{
    // An engulfer takes the bolt in the hero's place. If it lacks shock resistance it dies here,
    // which can free the hero before the beam follows.
    if (u.uswallow) {
        pline(msgc_alignbad, "Suddenly a bolt of lightning comes down at you from the heavens!");
        if (resists(u.ustuck, SHOCK_RES)) {
            pline(combat_msgc(nullptr, u.ustuck, cr_immune),
                  "%s is hit by it, but seems unaffected.", Monnam(u.ustuck));
        } else {
            pline(combat_msgc(nullptr, u.ustuck, cr_hit), "%s is hit by it, and fries to a crisp!",
                  Monnam(u.ustuck));
            xkilled(u.ustuck, 0);
        }
        return;
    }
    pline(msgc_alignbad, "Suddenly, a bolt of lightning strikes you!");
    // Reflection is tried before shock resistance, and only a hero with neither is fried.
    if (hero_has(REFLECTING)) {
        shieldeff(u.ux, u.uy);
        if (hero_blind())
            pline(msgc_playerimmune, "For some reason you're unaffected.");
        else
            ureflects("%s reflects from your %s.", "It");
    } else if (hero_has(SHOCK_RES)) {
        shieldeff(u.ux, u.uy);
        pline(msgc_playerimmune, "It seems not to affect you.");
    } else {
        fry_by_god(resp_god);
    }
}

// The beam spares a piece of armour that itself gives reflection or disintegration resistance.
void beam_destroys(objslot slot)
{
    obj *piece = which_armor(&youmonst, slot);
    // Worked out anew for each piece, since an earlier piece may be gone by now. The mask holds
    // the slots that grant either property, so only a piece whose own slot is in it is spared, not
    // the rest of the armour.
    const uint32_t protecting =
        mworn_extrinsic(&youmonst, REFLECTING) | mworn_extrinsic(&youmonst, DISINT_RES);
    if (piece && !(protecting & uint32_t(slot_bit(slot))))
        destroy_arm(piece);
}

// The beam, which an engulfer takes for the hero; false when the routine ends here. A hero
// whose engulfer the bolt killed is out of its way too.
bool disintegration_beam(aligntyp resp_god, bool was_engulfed)
{
    if (was_engulfed) {
        // The hero was engulfed when the bolt fell but no longer is, so the engulfer is dead and
        // the beam has no target.
        if (!u.uswallow)
            return false;
        if (resists(u.ustuck, DISINT_RES)) {
            pline(combat_msgc(nullptr, u.ustuck, cr_immune),
                  "%s blocks a wide-angle disintegration beam!", Monnam(u.ustuck));
        } else {
            pline(combat_msgc(nullptr, u.ustuck, cr_hit),
                  "A wide-angle disintegration beam fries %s to a crisp!", mon_nam(u.ustuck));
            xkilled(u.ustuck, 2);
        }
        return false;
    }
    pline(msgc_itemloss, "A wide-angle disintegration beam hits you!");
    beam_destroys(os_arms);
    beam_destroys(os_armc);
    // Body armour is reached only once no cloak covers it, whether there was none or the beam has
    // just destroyed it. Armour that has become the hero's skin is left alone.
    if (!which_armor(&youmonst, os_armc) && which_armor(&youmonst, os_arm) != uskin())
        beam_destroys(os_arm);
    // The shirt is hit only when both layers above it are gone. A spared cloak or suit therefore
    // saves it, and so does armour merged into the skin, which still fills the slot.
    if (!which_armor(&youmonst, os_arm) && !which_armor(&youmonst, os_armc))
        if (obj *shirt = which_armor(&youmonst, os_armu))
            destroy_arm(shirt);
    // Resistance is tested after the armour is dealt with, so a resistant hero can still lose
    // pieces that do not grant it.
    if (hero_has(DISINT_RES)) {
        pline(msgc_playerimmune, "You bask in its %s glow for a minute...", hcolor("black"));
        godvoice(msgc_noconsequence, resp_god, "I believe it not!");
    } else {
        fry_by_god(resp_god);
    }
    return true;
}

}  // namespace

void angrygods(aligntyp resp_god)
{
    // In Gehennom the answer comes from A_NONE whichever god was offended, and the anger is then
    // worked out for that god.
    if (In_hell(&u.uz))
        resp_god = A_NONE;
    u.ublessed = 0;
    // The clamp keeps the roll's bound positive and caps the severity. A bound of 3 allows only
    // results 0 to 2; the smiting in the default case needs at least 10, and at 15 it takes 9 to
    // 14, six chances in fifteen.
    switch (rn2_on_rng(std::clamp(max_anger(resp_god), 1, 15), rng_god_anger)) {
    case 0:
    case 1:
        pline(msgc_alignbad, "You feel that %s is %s.", align_gname(resp_god),
              hero_has(HALLUC) ? "bummed" : "displeased");
        break;
    case 2:
    case 3: lose_a_lesson(resp_god); break;
    case 6:
        // A hero who already drags a ball cannot usefully be punished again, so this result turns
        // into the curse of cases 4 and 5.
        if (!u.utracked[tos_ball]) {
            godvoice(msgc_alignbad, resp_god, "Thou hast angered me.");
            punish(nullptr);
            break;
        }
        black_glow_curse(resp_god);
        break;
    case 4:
    case 5: black_glow_curse(resp_god); break;
    case 7:
    case 8: send_minion(resp_god); break;
    default:
        godvoice(msgc_alignbad, resp_god, "Thou hast angered me.");
        god_zaps_you(resp_god);
        break;
    }
    // Set after whichever punishment was given, provided the hero is still in play, and it
    // replaces the old count instead of adding to it.
    u.ublesscnt = rnz(300);
}

void gods_upset(aligntyp g_align)
{
    // The anger changes before angrygods() reads it. Offending one's own god at anger 1 makes it
    // 2, which raises that god's base from 3 to 6. Offending another god lowers one's own god's
    // anger, but not below 0.
    if (g_align == u.ualign.type)
        u.ugangr++;
    else if (u.ugangr)
        u.ugangr--;
    angrygods(g_align);
}

void god_zaps_you(aligntyp resp_god)
{
    // Recorded before the bolt, which may kill the engulfer and clear u.uswallow; the beam needs
    // to know how things stood at the start.
    const bool was_engulfed = u.uswallow;
    lightning_bolt(resp_god);
    pline(msgc_alignbad, "%s is not deterred...", align_gname(resp_god));
    if (!disintegration_beam(resp_god, was_engulfed))
        return;
    // Reached only when the beam struck the hero directly and the hero is still in play. On a
    // level with this god's sanctum three minions follow.
    if (has_sanctum(level, xchar(altar_mask(resp_god)))) {
        verbalize(msgc_alignbad, "Thou cannot escape my wrath, %s!", hero_kind());
        for (int i = 0; i < 3; i++)
            summon_minion(resp_god, false);
        verbalize(msgc_levelwarning, "Destroy %s, my servants!", u.ufemale ? "her" : "him");
    }
}

void fry_by_god(aligntyp resp_god)
{
    pline(msgc_fatal_predone, "You fry to a crisp.");
    // The god's name goes into the cause of death. Callers have code after this call, which runs
    // if done() returns.
    done(DIED, killer_msg(DIED, msgcat("the wrath of ", align_gname(resp_god))));
}

void altar_wrath(int x, int y)
{
    const aligntyp altaralign = altar_alignment(level->locations[x][y].flags);
    // The gods are compared by name. Another god's altar costs a point of luck, while the hero's
    // own god takes a point of wisdom.
    if (std::strcmp(align_gname(altaralign), u_gname())) {
        pline(msgc_npcvoice, "A voice (could it be %s?) whispers:", align_gname(altaralign));
        verbalize(msgc_alignbad, "Thou shalt pay, infidel!");
        change_luck(-1);
    } else {
        godvoice(msgc_alignbad, altaralign, "How darest thou desecrate my altar!");
        adjattrib(A_WIS, -1, false);
    }
}
