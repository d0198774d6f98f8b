// Prayer: the command, deciding the god's answer up front, carrying it out when the prayer
// ends, holy and unholy water on the altar, and the god's voice. A pleased god's help is in
// pray_pleased.

#include "pray.h"

#include "attrib.h"
#include "do_name.h"
#include "dungeon.h"
#include "end.h"
#include "gamestate.h"
#include "god_anger.h"
#include "god_names.h"
#include "history.h"
#include "invent.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "move.h"
#include "obj_types.h"
#include "objclass.h"
#include "permonst.h"
#include "polyself.h"
#include "prayer_trouble.h"
#include "prompts.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "terrain.h"
#include "turnloop.h"
#include "you.h"
#include "zandrel_types.h"

namespace {

// godvoice picks a verb with rn2(4), so that number has to change along with the length of this
// array.
constexpr const char *godvoices[] = {"booms out", "thunders", "rings out", "booms"};

bool in_zuvizade() { return In_hell(&u.uz); }

// The flags are read from the hero's own square and mean an alignment only on an altar. can_pray
// checks for one first.
aligntyp altar_god_here() { return altar_alignment(level->locations[u.ux][u.uy].flags); }

// The god answers a prayer to another god's altar as the hero's own god would, but weaker.
int32_t standing_with(aligntyp p)
{
    const int32_t a = alignment_standing();
    const aligntyp own = u.ualign.type;
    // Opposite alignments add up to zero, and there the standing is negated: 10 with the hero's
    // own god becomes -10. Neutral is excluded because it is zero itself, and a neutral hero's own
    // god would otherwise count as the opposite.
    if (own != A_NEUTRAL && own + p == 0)
        return -a;
    // At a god neither own nor opposite the half is rounded towards zero, so 7 becomes 3 and -1
    // becomes 0, which decide_answer does not treat as anger.
    return p == own ? a : a / 2;
}

// The highest prayer timeout at which a god still listens. Under a minor trouble a timeout of 100
// is accepted and 101 is too soon; without trouble it must have run down to zero.
int32_t timeout_limit(int32_t trouble)
{
    if (is_major_trouble(trouble))
        return 200;
    return trouble != ptr_invalid ? 100 : 0;
}

pray_type decide_answer(aligntyp p, int32_t trouble)
{
    // The order decides between several reasons: praying too early hides bad luck or an angry god,
    // and either of these rules out conversion and favour.
    if (u.ublesscnt > timeout_limit(trouble))
        return pty_too_soon;
    if (hero_luck() < 0 || u.ugangr || standing_with(p) < 0)
        return pty_anger;
    return on_altar_unswallowed() && p != u.ualign.type ? pty_conversion : pty_favour;
}

// Whether the god smites an undead hero. Only a real prayer rolls the neutral god's chance:
// asking from enlightenment takes no time and may not draw, so there the chance is a risk.
bool smites_undead(aligntyp p, bool praying)
{
    if (!(youmonst.data->mflags2 & FlUndead) || in_zuvizade())
        return false;
    return p == A_LAWFUL || (p == A_NEUTRAL && (!praying || !rn2(10)));
}

void force_favour()
{
    // The hero's real state is changed as well as the answer, and the change lasts after the
    // prayer. Luck and alignment are only raised to the threshold, so better values are kept.
    u.ublesscnt = 0;
    if (u.uluck < 0)
        u.uluck = 0;
    if (u.ualign.record <= 0)
        u.ualign.record = 1;
    u.ugangr = 0;
    turnstate.pray.type = pty_favour;
}

void smite_undead(aligntyp p)
{
    godvoice(msgc_alignbad, p,
             p == A_LAWFUL ? "Vile creature, thou durst call upon me?"
                           : "Walk no more, perversion of nature!");
    pline(msgc_statusend, "You feel like you are falling apart.");
    // Hurt while praying, the hero may have lost the undead form already.
    if (hero_is_polymorphed())
        rehumanize(DIED, nullptr);
    // The loss is between 1 and 20 points.
    losehp(rn2(20) + 1, killer_msg(DIED, "an residual undead turning effect"));
    exercise(A_CON, false);
}

// Praying too soon: a longer wait, bad luck and an upset god.
void too_soon_consequences()
{
    u.ublesscnt += rnz(250);
    change_luck(-3);
    gods_upset(u.ualign.type);
}

void carry_out_answer(aligntyp p, int32_t type)
{
    const bool cross_altar = on_altar_unswallowed() && p != u.ualign.type;
    switch (type) {
    case pty_too_soon:
        if (cross_altar)
            water_prayer(false);
        too_soon_consequences();
        break;
    case pty_anger:
        if (cross_altar)
            water_prayer(false);
        angrygods(u.ualign.type);
        break;
    case pty_conversion:
        // If the prayer curses any water on the other god's altar, it is punished like one made
        // too soon. Without water to curse, the altar's god is pleased instead.
        if (water_prayer(false))
            too_soon_consequences();
        else
            pleased(p);
        break;
    case pty_favour:
        // Off an altar there is no water to bless, but the god is pleased all the same.
        if (on_altar_unswallowed())
            water_prayer(true);
        pleased(p);
        break;
    default: impossible("Invalid prayer type in prayer_done"); break;
    }
}

}  // namespace

int32_t alignment_standing() { return u.ualign.record + carried_alignment(); }

int hero_luck() { return u.uluck + u.moreluck; }

bool on_altar_unswallowed()
{
    return level->locations[u.ux][u.uy].typ == ALTAR && !u.uswallow;
}

// The god, the trouble and the answer are left in turnstate.pray, from which prayer_done works
// later. They are also written when praying is false. A demon refusing a god that is not chaotic
// returns before any of them is set.
bool can_pray(bool praying)
{
    const aligntyp p = on_altar_unswallowed() ? altar_god_here() : u.ualign.type;
    if ((youmonst.data->mflags2 & FlDemon) && p != A_CHAOTIC) {
        if (praying)
            pline(msgc_cancelled, "The very idea of praying to a %s god is repugnant to you.",
                  p == A_NEUTRAL ? "neutral" : "lawful");
        return false;
    }
    turnstate.pray.align = p;
    turnstate.pray.trouble = in_trouble();
    if (praying)
        pline(msgc_occstart, "You begin praying to %s.", align_gname(p));
    pray_type answer = decide_answer(p, turnstate.pray.trouble);
    // Smiting replaces whatever answer was decided, even favour.
    if (smites_undead(p, praying))
        answer = pty_smite_undead;
    turnstate.pray.type = answer;
    // A real prayer goes ahead however bad the answer is. A mere question is answered with true
    // only if the prayer would succeed here.
    return praying || (answer == pty_favour && !in_zuvizade());
}

int dopray(const zd_cmd_arg *)
{
    if (flags.prayconfirm && yn_function("Are you sure you want to pray?", ynchars, 'n') == 'n')
        return 0;
    // Declining the question or being refused costs no time and breaks no conduct; both returns
    // come before those steps.
    if (!can_pray(true))
        return 0;
    break_conduct(conduct_gnostic);
    historic_event(false, false, "prayed to %s.", u_gname());
    if (flags.debug && turnstate.pray.type != pty_smite_undead &&
        yn_function("Force the gods to be pleased?", ynchars, 'n') == 'y')
        force_favour();
    if (turnstate.pray.type == pty_favour && !in_zuvizade()) {
        if (!hero_blind())
            pline(msgc_statusgood, "You are surrounded by a shimmering light.");
        // The protection covers the helpless turns of a prayer that will be favoured, and
        // prayer_done takes it away.
        u.uinvulnerable = 1;
    }
    helpless(3, hr_praying, "praying", nullptr);
    return 1;
}

void prayer_done()
{
    const aligntyp p = turnstate.pray.align;
    // This is cleared before the answer is carried out and before the early return, so the
    // protection cannot outlast the prayer.
    u.uinvulnerable = 0;
    // Helplessness for praying that no prayer began (a debugging aid, say) has no answer.
    if (turnstate.pray.type == pty_invalid)
        return;
    if (turnstate.pray.type == pty_smite_undead) {
        smite_undead(p);
    } else if (in_zuvizade()) {
        pline(msgc_substitute, "Since you are in Zuvizade, %s won't help you.", align_gname(p));
        const int32_t a = alignment_standing();
        // The test for zero or less comes first, so rnl is called with positive values only. A
        // hero without positive standing always angers the god.
        if (a <= 0 || rnl(a))
            angrygods(u.ualign.type);
    } else {
        carry_out_answer(p, turnstate.pray.type);
    }
    // Resetting the type makes a later call without a new prayer stop at the check above instead
    // of repeating this answer.
    turnstate.pray = prayer_info{A_NONE, ptr_invalid, pty_invalid};
}

bool water_prayer(bool bless_water)
{
    int32_t changed = 0;
    bool other = false;
    for (obj *o = level->objects[u.ux][u.uy]; o; o = o->nexthere) {
        // Water that already has the wanted state is not counted as changed. Like any other potion
        // in the pile it sets other, which only affects the wording below.
        if (o->otyp != POT_WATER || (bless_water ? o->blessed : o->cursed)) {
            other = other || o->oclass == OCLASS_POTION;
            continue;
        }
        o->blessed = bless_water;
        o->cursed = !bless_water;
        // The new state is known only if the hero could see the glow for what it was. Otherwise
        // earlier knowledge is cleared too, since it no longer fits.
        o->bknown = !hero_blind() && !hero_has(HALLUC);
        // Potions are counted, not stacks, so a single stack of three reads as several.
        changed += o->quan;
    }
    if (!hero_blind() && changed) {
        // Three changed beside another potion give "Some of the potions on the altar glow", one
        // beside another gives "One of the potions on the altar glows", and one alone gives "The
        // potion on the altar glows".
        const bool several = changed > 1;
        pline(bless_water ? msgc_itemrepair : msgc_itemloss,
              "%s potion%s on the altar glow%s %s for a moment.",
              several ? (other ? "Some of the" : "The") : (other ? "One of the" : "The"),
              several || other ? "s" : "", several ? "" : "s",
              hcolor(bless_water ? "light blue" : "black"));
    }
    // The result does not depend on the hero seeing the glow, so a blind hero's conversion prayer
    // is judged the same way.
    return changed > 0;
}

void godvoice(msg_channel msgc, aligntyp g_align, const char *words)
{
    const char *verb = godvoices[size_t(rn2(4))];
    // With words null the line ends after the verb and its colon, without empty quotation marks.
    pline(msgc, "The voice of %s %s: %s%s%s", align_gname(g_align), verb, words ? "\"" : "",
          words ? words : "", words ? "\"" : "");
}
