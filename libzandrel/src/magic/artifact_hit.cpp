// The special effects of artifact weapons when they hit: sleep, the elements and poison,
// Trollsbane's light, Magicbane's magic, beheading and life drain.

#include "artifact.h"

#include <algorithm>
#include <cstdlib>

#include "attrib.h"
#include "body_part.h"
#include "combat_msg.h"
#include "detect.h"
#include "display_effects.h"
#include "do_name.h"
#include "exper.h"
#include "flag.h"
#include "gamestate.h"
#include "invent.h"
#include "messagechannel.h"
#include "messages.h"
#include "mhitu.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mondata.h"
#include "monmove.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "potion.h"
#include "prop.h"
#include "rng.h"
#include "sleep_mon.h"
#include "timeout_effects.h"
#include "trap.h"
#include "turnloop.h"
#include "uhitm.h"
#include "vision.h"
#include "you.h"
#include "zap.h"

namespace {

constexpr int fatal_damage_bonus = 200;
constexpr int part_eye = 1;  // body part number of an eye

// Who hit whom with what, and what the hero gets to see of it.
struct artifact_blow {
    // May be null; the code here tests it before dereferencing it, so a blow without an attacker
    // is allowed for.
    monst *magr;
    monst *mdef;
    obj *otmp;
    // The caller's running damage. Handlers add to it, double it, zero it or replace it with a
    // lethal amount.
    int *dmgptr;
    int dieroll;
    bool youattack;
    bool youdefend;
    // Set when the hero can see the attacker's square, a monster target's square, or the engulfer
    // being struck from inside; show also covers blows against the hero.
    bool vis;
    bool show;
    const char *hittee;
};

bool hero_hallucinating() { return hero_has(HALLUC); }
bool hero_sees(const monst *mon) { return msensem(&youmonst, mon) & visual_senses; }
bool is_species(const monst *mon, int mndx) { return monsndx(mon->data) == mndx; }

// A polymorphed hero lives on the hit points of the form, so a lethal amount must then be measured
// against u.mh.
int hero_hp() { return hero_is_polymorphed() ? u.mh : u.uhp; }
int fatal_damage(const artifact_blow &b)
{
    // Still lethal if halved afterwards: 30 hit points give 260, and half of that is 130. Callers
    // assign this over *dmgptr instead of adding it, so earlier bonuses stop mattering.
    return 2 * (b.youdefend ? hero_hp() : b.mdef->mhp) + fatal_damage_bonus;
}

// The channel of a message about a monster target: alerting when the hero struck.
msg_channel monster_target_msgc(const artifact_blow &b)
{
    return b.youattack ? msgc_combatalert : msgc_fatalavoid;
}

artifact_blow make_blow(monst *magr, monst *mdef, obj *otmp, int *dmgptr, int dieroll)
{
    // The values follow the declaration order of artifact_blow, so a field moved or inserted there
    // must be matched here. vis, show and hittee are filled in below.
    artifact_blow b{magr, mdef, otmp, dmgptr, dieroll, magr == &youmonst, mdef == &youmonst,
                    false, false, nullptr};
    const bool engulfer_seen =
        b.youattack && u.uswallow && mdef == u.ustuck && !hero_blind();
    b.vis = (magr && !b.youattack && cansee(magr->mx, magr->my)) ||
            (!b.youdefend && cansee(mdef->mx, mdef->my)) || engulfer_seen;
    b.show = b.youdefend || b.vis;
    // A swallowed hero gets no message about striking anything but the engulfer. vis is left as it
    // was, so handlers that test vis are not silenced by this.
    if (b.youattack && u.uswallow && mdef != u.ustuck)
        b.show = false;
    b.hittee = b.youdefend ? "you" : mon_nam(mdef);
    return b;
}

// Returns true whenever the hero is the target, even a resistant one, but for a monster only if it
// is really put to sleep. The damage is not touched.
bool sleep_hit(const artifact_blow &b)
{
    if (b.youdefend) {
        if (hero_has(SLEEP_RES)) {
            pline(msgc_playerimmune, "You yawn.");
            return true;
        }
        if (hero_blind())
            pline(msgc_statusbad, "You are put to sleep.");
        else
            pline(msgc_statusbad, "%s sweetly-scented blade puts you to sleep.",
                  b.magr && hero_sees(b.magr) ? s_suffix(Monnam(b.magr)) : "The");
        helpless(flags.challenge ? 20 : 5, hr_asleep, "sleeping", nullptr);
        return true;
    }
    monst *mdef = b.mdef;
    // sleep_monst stands last because it acts on the monster; the tests before it keep it from
    // being called for a target that is immune or already asleep.
    if ((mdef->mintrinsics & MR_SLEEP) || (mdef->data->mflags1 & FlMindless) ||
        is_species(mdef, PM_SUCCUBUS) || is_species(mdef, PM_INCUBUS) || mdef->msleeping ||
        !sleep_monst(mdef, 5, 0))
        return false;
    if (b.youattack)
        pline(combat_msgc(b.magr, mdef, cr_hit), "Your sweetly-scented blade puts %s to sleep.",
              hero_sees(mdef) ? mon_nam(mdef) : "something");
    else if (hero_sees(mdef))
        pline(combat_msgc(b.magr, mdef, cr_hit), "%s is put to sleep.", Monnam(mdef));
    return true;
}

// Items of the class in the target's inventory suffer the element.
void destroy_target_items(const artifact_blow &b, int oclass, int adtyp)
{
    if (b.youdefend)
        destroy_item(oclass, adtyp);
    else
        destroy_mitem(b.mdef, oclass, adtyp);
}

// Elements and poison; false when the attack is none of them (*handled stays false).
bool elemental_hit(const artifact_blow &b, uint8_t adtyp, bool *handled)
{
    // spec_dbon_applies changes just the wording and punctuation here. Item destruction, slime
    // burning and poison take place without it.
    const char punct = spec_dbon_applies ? '!' : '.';
    const msg_channel msgc = combat_msgc(b.magr, b.mdef, cr_hit);
    *handled = true;
    // The handled cases return b.show, so false can mean an unseen hit as well as no element. That
    // is why the caller tests *handled before it uses the result.
    switch (adtyp) {
    case AdFire:
        if (b.show)
            pline(msgc, "The fiery blade %s %s%c",
                  !spec_dbon_applies                        ? "hits"
                  : is_species(b.mdef, PM_WATER_ELEMENTAL) ? "vaporizes part of"
                                                            : "burns",
                  b.hittee, punct);
        // The item rolls are independent and do not depend on what is seen, so one blow can strike
        // potions (1 in 4), scrolls (1 in 4) and spellbooks (1 in 7) together.
        if (!rn2(4))
            destroy_target_items(b, OCLASS_POTION, AdFire);
        if (!rn2(4))
            destroy_target_items(b, OCLASS_SCROLL, AdFire);
        if (!rn2(7))
            destroy_target_items(b, OCLASS_SPELLBOOK, AdFire);
        if (b.youdefend && hero_has(SLIMED))
            burn_away_slime();
        return b.show;
    case AdCold:
        if (b.show)
            pline(msgc, "The ice-cold blade %s %s%c", spec_dbon_applies ? "freezes" : "hits",
                  b.hittee, punct);
        if (!rn2(4))
            destroy_target_items(b, OCLASS_POTION, AdCold);
        return b.show;
    case AdElectricity:
        if (b.show)
            pline(msgc, "The massive hammer hits%s %s%c",
                  spec_dbon_applies ? "!  Lightning strikes" : "", b.hittee, punct);
        if (!rn2(5))
            destroy_target_items(b, OCLASS_RING, AdElectricity);
        if (!rn2(5))
            destroy_target_items(b, OCLASS_WAND, AdElectricity);
        return b.show;
    case AdMagicMissile:
        if (b.show)
            pline(msgc, "The imaginary widget hits%s %s%c",
                  spec_dbon_applies ? "!  A hail of magic missiles strikes" : "", b.hittee, punct);
        return b.show;
    case AdStrDrain:
        if (b.show)
            pline(msgc, "The toxic blade %s %s%c", spec_dbon_applies ? "poisons" : "hits",
                  b.hittee, punct);
        // Die rolls of 5, 10, 15 and so on make the poison deadly. The hero goes through
        // deadly_poison, while a monster has its damage replaced by a lethal amount.
        if (b.dieroll % 5 == 0) {
            if (b.youdefend) {
                deadly_poison("The poison was deadly...", 2, xname(b.otmp), false);
            } else {
                if (b.show)
                    pline(b.youattack ? msgc_kill : b.mdef->mtame ? msgc_petfatal : msgc_monneutral,
                          "The poison was deadly.");
                *b.dmgptr = fatal_damage(b);
            }
        }
        return b.show;
    default:
        *handled = false;
        return false;
    }
}

bool trollsbane_hit(const artifact_blow &b)
{
    // This tests vis, not show, so a hero hit from an unseen square gets neither the message nor
    // the discovery of the artifact.
    if (b.vis) {
        if (hero_hallucinating() && !b.youdefend) {
            pline(combat_msgc(b.magr, b.mdef, cr_hit),
                  "Wow, that really brings out the color in %s %s %s!",
                  s_suffix(mon_nam(b.mdef)), gender(b.mdef) == 1 ? "beautiful" : "handsome",
                  makeplural(mbodypart(b.mdef, part_eye)));
        } else {
            discover_artifact(ART_TROLLSBANE);
            b.otmp->known = b.otmp->dknown = 1;
            update_inventory();
            pline(combat_msgc(b.magr, b.mdef, cr_hit),
                  "The light from %s flares up, illuminating %s %s.", yname(b.otmp), b.hittee,
                  "like the sunshine on a bright summer day");
        }
    }
    // Petrification does not depend on the light being seen, and it leaves *dmgptr alone.
    if (b.youdefend)
        instapetrify(msgprintf("being hit with %s", artiname(ART_TROLLSBANE)));
    else
        minstapetrify(b.mdef, b.youattack);
    return true;
}

bool tsurugi_hit(const artifact_blow &b)
{
    constexpr const char *wepdesc = "The razor-sharp blade";
    // From inside an engulfer the cut is lethal whatever the engulfer's size, so this comes before
    // the size test.
    if (b.youattack && u.uswallow && b.mdef == u.ustuck) {
        pline(msgc_combatalert, "You slice %s wide open!", mon_nam(b.mdef));
        *b.dmgptr = fatal_damage(b);
        return true;
    }
    const bool small = (b.youdefend ? youmonst.data : b.mdef->data)->msize < MzLarge;
    if (b.youdefend) {
        if (small) {
            *b.dmgptr = fatal_damage(b);
            pline(msgc_fatal_predone, "%s cuts you in half!", wepdesc);
            b.otmp->dknown = 1;
        } else {
            pline(msgc_fatalavoid, "%s cuts deeply into you!", b.magr ? Monnam(b.magr) : wepdesc);
            *b.dmgptr *= 2;
        }
        return true;
    }
    // A hit away from the head gets no special cut. artifact_hit returns this false directly, so
    // no later effect is tried and the damage keeps its ordinary value.
    if (notonhead)
        return false;
    if (small) {
        *b.dmgptr = fatal_damage(b);
        pline(msgc_combatalert, "%s cuts %s in half!", wepdesc, mon_nam(b.mdef));
        b.otmp->dknown = 1;
        return true;
    }
    // Large targets are not halved; instead the damage doubles, artifact bonus included, so 14
    // becomes 28.
    if (b.youattack)
        pline(msgc_combatalert, "You slice deeply into %s!", mon_nam(b.mdef));
    else if (b.vis)
        pline(msgc_fatalavoid, "%s cuts deeply into %s!", b.magr ? Monnam(b.magr) : wepdesc,
              b.hittee);
    *b.dmgptr *= 2;
    return true;
}

bool passes_through(const monst *mon)
{
    return is_species(mon, PM_GHOST) || is_species(mon, PM_SHADE) ||
           (mon->data->mflags1 & FlAmorphous);
}

// There are three outcomes: a headless target is missed for zero damage, a form the blade passes
// through takes the ordinary damage, and the rest take a lethal amount. The head test comes first,
// so a headless amorphous form counts as a miss.
bool vorpal_hit(const artifact_blow &b)
{
    static constexpr const char *behead_msg[2] = {"%s beheads %s!", "%s decapitates %s!"};
    const char *wepdesc = artiname(ART_VORPAL_BLADE);
    const permonst *form = b.youdefend ? youmonst.data : b.mdef->data;
    if (b.youdefend) {
        if (form->mflags1 & FlNoHead) {
            pline(msgc_fatalavoid, "Somehow, %s misses you wildly.",
                  b.magr ? mon_nam(b.magr) : wepdesc);
            *b.dmgptr = 0;
        } else if (passes_through(&youmonst)) {
            pline(msgc_fatalavoid, "%s slices through your %s.", wepdesc, body_part(PART_NECK));
        } else {
            *b.dmgptr = fatal_damage(b);
            pline(msgc_fatal_predone, behead_msg[rn2(2)], wepdesc, "you");
            b.otmp->dknown = 1;
        }
        return true;
    }
    const bool shown = b.youattack || b.vis;
    // artifact_hit keeps the hero's blow at the engulfer away from here, so u.uswallow turns the
    // remaining blows at monsters into misses while the hero is swallowed.
    if ((form->mflags1 & FlNoHead) || notonhead || u.uswallow) {
        if (b.youattack)
            pline(msgc_combatalert, "Somehow, you miss %s wildly.", mon_nam(b.mdef));
        else if (b.vis)
            pline(msgc_fatalavoid, "Somehow, %s misses wildly.", b.magr ? mon_nam(b.magr) : wepdesc);
        *b.dmgptr = 0;
        return shown;
    }
    if (passes_through(b.mdef)) {
        if (shown)
            pline(monster_target_msgc(b), "%s slices through %s %s.", wepdesc,
                  s_suffix(mon_nam(b.mdef)), mbodypart(b.mdef, PART_NECK));
        return true;
    }
    *b.dmgptr = fatal_damage(b);
    // The text is picked before the visibility test, so the random sequence is the same whether or
    // not the hero sees the blow.
    const char *text = behead_msg[rn2(2)];
    if (shown)
        pline(monster_target_msgc(b), text, wepdesc, mon_nam(b.mdef));
    b.otmp->dknown = 1;
    return true;
}

bool drain_life_hit(const artifact_blow &b)
{
    const bool stormbringer = b.otmp->oartifact == ART_STORMBRINGER;
    const char *wepname = The(distant_name(b.otmp, xname));
    if (b.youdefend) {
        if (hero_blind())
            pline(msgc_intrloss, "You feel an %s drain your life!",
                  stormbringer ? "unholy blade" : "object");
        else if (stormbringer)
            pline(msgc_intrloss, "The %s blade drains your life!", hcolor("black"));
        else
            pline(msgc_intrloss, "%s drains your life!", wepname);
        // The old maximum must be read before losexp so that the loss can be measured. The
        // attacker gains half of it, up to its own maximum: a drop from 60 to 52 heals 4.
        const int32_t oldhpmax = u.uhpmax;
        losexp(msgprintf("drained of life by %s", artiname(b.otmp->oartifact)), false);
        if (b.magr && b.magr->mhp < b.magr->mhpmax)
            b.magr->mhp = std::min(b.magr->mhpmax, b.magr->mhp + (oldhpmax - u.uhpmax) / 2);
        return true;
    }
    monst *mdef = b.mdef;
    if (b.show) {
        const msg_channel msgc = b.youattack                       ? msgc_combatalert
                                 : mdef->mtame && msensem(&youmonst, mdef) ? msgc_petfatal
                                                                    : msgc_monneutral;
        if (stormbringer)
            pline(msgc, "The %s blade draws the life from %s!", hcolor("black"), b.hittee);
        else
            pline(msgc, "%s draws the life from %s!", wepname, b.hittee);
    }
    // A level 0 monster has no level left to lose, so the drain kills it instead and m_lev never
    // drops below zero here.
    if (mdef->m_lev == 0) {
        *b.dmgptr = fatal_damage(b);
    } else {
        // The drain is 1 to 8. It is added to the damage and taken from the maximum, which stays
        // at least 1. The hero heals half, rounded down: 7 gives 3, and 1 gives nothing.
        const int drain = rn2(8) + 1;
        *b.dmgptr += drain;
        mdef->mhpmax = std::max(1, mdef->mhpmax - drain);
        mdef->m_lev--;
        // Only the hero's own blow feeds the hero.
        if (b.youattack && drain / 2 > 0)
            healup(drain / 2, 0, false, false);
    }
    return b.show;
}

// Magicbane's effects, weakest to strongest.
enum magicbane_effect : int { mb_probe = 0, mb_stun = 1, mb_scare = 2, mb_cancel = 3 };
// clang-format off
//   probe    stun     scare     cancel      (the second row while hallucinating)
constexpr const char *mb_verb[2][4] = {
    {"probe", "stun",  "scare",  "cancel"},
    {"prod",  "amaze", "tickle", "purge"},
};
// clang-format on

struct magicbane_outcome {
    // The strongest effect reached so far. It also picks the column of mb_verb, so the enum values
    // and the table must keep the same order.
    magicbane_effect effect = mb_probe;
    // Kept apart from effect, because a stun rolled early survives a stronger effect that is
    // resisted but is dropped when that effect succeeds.
    bool do_stun = false;
    bool do_confuse = false;
    bool resisted = false;
};

void mb_message(const artifact_blow &b, magicbane_effect effect)
{
    if (b.show)
        pline(combat_msgc(b.magr, b.mdef, cr_hit), "The magic-absorbing blade %s %s!",
              vtense(nullptr, mb_verb[hero_hallucinating()][effect]), b.hittee);
}

void cancel_effect(const artifact_blow &b, magicbane_outcome &out)
{
    // Remembered because cancellation can change the hero's form; if it does, the damage of this
    // blow is set to zero below.
    const int32_t old_form = u.umonnum;
    mb_message(b, mb_cancel);
    // On resistance the function leaves early with do_stun untouched, so a stun rolled before
    // still lands.
    if (!cancel_monst(b.mdef, b.otmp, b.magr, false, false)) {
        out.resisted = true;
        return;
    }
    out.do_stun = false;
    if (b.youdefend) {
        if (u.umonnum != old_form)
            *b.dmgptr = 0;
        // Maximum and current energy drop together, with neither going below zero: 5 of 5 becomes
        // 4 of 4, and 0 of 5 becomes 0 of 4.
        if (u.uenmax > 0) {
            pline(msgc_intrloss, "You lose magical energy!");
            u.uenmax--;
            if (u.uen > 0)
                u.uen--;
        }
        return;
    }
    if (is_species(b.mdef, PM_CLAY_GOLEM))
        b.mdef->mhp = 1;  // a cancelled clay golem loses its animating word
    if (b.youattack && attacktype(b.mdef->data, AtCast)) {
        pline(msgc_intrgain, "You absorb magical energy!");
        u.uenmax++;
        u.uen++;
    }
}

void scare_effect(const artifact_blow &b, magicbane_outcome &out)
{
    if (b.youdefend) {
        if (hero_has(ANTIMAGIC)) {
            out.resisted = true;
        } else {
            helpless(3, hr_afraid, "being scared stiff", "You regain your composure.");
            // A hero in a form that sticks to its victim lets go of the attacker once scared.
            if (b.magr && u.ustuck == b.magr && sticks(youmonst.data)) {
                u.ustuck = nullptr;
                pline(msgc_statusend, "You release %s!", mon_nam(b.magr));
            }
        }
    } else if (!rn2(2) || !resist(b.mdef, OCLASS_WEAPON, 0, false)) {
        // The last argument is true only if the damage counted so far leaves the monster alive.
        // Half of the time the scare works without any resistance roll.
        monflee(b.mdef, 3, false, *b.dmgptr < b.mdef->mhp);
    } else {
        out.resisted = true;
    }
    if (!out.resisted)
        out.do_stun = false;
}

void lesser_effect(const artifact_blow &b, magicbane_outcome &out)
{
    mb_message(b, out.effect);
    if (out.effect == mb_probe && !b.youdefend)
        reveal_monster_at(b.mdef->mx, b.mdef->my, true);
    const int spe = b.otmp->spe;
    // The full probe is certain at enchantment 0 and otherwise has a chance of 1 in 3 times its
    // size: at +2 or -2, 1 in 6.
    if (out.effect == mb_probe && b.youattack && (!spe || !rn2(3 * std::abs(spe)))) {
        pline_implied(msgc_youdiscover, "The %s is insightful.",
                      mb_verb[hero_hallucinating()][mb_probe]);
        probe_monster(b.mdef);
    } else if (out.effect == mb_scare) {
        scare_effect(b, out);
    }
}

void report_effects(const artifact_blow &b, const magicbane_outcome &out)
{
    const char *name = b.youdefend ? "You" : Monnam(b.mdef);
    if (out.resisted) {
        pline(combat_msgc(b.magr, b.mdef, cr_resist), "%s %s!", name,
              b.youdefend ? "resist" : vtense(name, "resist"));
        shieldeff(b.youdefend ? u.ux : b.mdef->mx, b.youdefend ? u.uy : b.mdef->my);
    }
    // A stun that is itself the main effect was already told by mb_message, so just one that
    // accompanies another effect is reported here.
    const bool extra_stun = out.do_stun && out.effect != mb_stun;
    if (!extra_stun && !out.do_confuse)
        return;
    const char *what = extra_stun && out.do_confuse ? "stunned and confused"
                       : extra_stun                 ? "stunned"
                                                    : "confused";
    const msg_channel msgc = b.youdefend      ? msgc_statusbad
                             : b.mdef->mtame ? msgc_petwarning
                                             : msgc_combatgood;
    pline(msgc, "%s %s %s%c", name, b.youdefend ? "are" : "is", what,
          extra_stun && out.do_confuse ? '!' : '.');
}

bool magicbane_hit(const artifact_blow &b)
{
    const int spe = b.otmp->spe;
    // Higher enchantment makes the strong effects rarer. Below +3 the limits are 4 for scare and 2
    // for cancel; +3 gives 2 and 1, +6 gives 1 and 0, and +9 or more gives 0 and 0.
    const int scare_dieroll = spe < 3 ? 4 : 4 >> std::min(spe / 3, 3);
    const int cancel_dieroll = spe < 3 ? 2 : scare_dieroll / 2;
    int dieroll = b.dieroll;
    // Without the damage bonus the roll counts as one worse, so at +0 a roll of 2 becomes 3 and
    // scares instead of cancelling.
    if (!spec_dbon_applies)
        dieroll++;
    // Stun needs this die to exceed the enchantment, with negatives counted as 0. With the bonus
    // the die is 0 to 10, so +0 stuns 10 times in 11 and +5 only 5 times in 11.
    const int stun_die = rn2(spec_dbon_applies ? 11 : 7);
    *b.dmgptr += rn2(4) + 1;

    magicbane_outcome out;
    if (std::max(spe, 0) < stun_die) {
        *b.dmgptr += rn2(4) + 1;
        out.effect = mb_stun;
        out.do_stun = true;
    }
    // Each step passed adds another 1 to 4 damage. With the bonus, a +0 blade, a roll of 2 and a
    // stun die of 5 pass them all, adding four such rolls, 4 to 16 in total.
    if (dieroll <= scare_dieroll) {
        out.effect = mb_scare;
        *b.dmgptr += rn2(4) + 1;
    }
    if (dieroll <= cancel_dieroll) {
        out.effect = mb_cancel;
        *b.dmgptr += rn2(4) + 1;
        cancel_effect(b, out);
    } else {
        lesser_effect(b, out);
    }
    // This must follow the effects above, since a successful scare or cancel clears do_stun. For
    // the hero, 3 turns are added to the stun time still running.
    if (out.do_stun) {
        if (b.youdefend)
            make_stunned(int32_t(u.uintrinsic[STUNNED] & intrinsic_timeout_mask) + 3, false);
        else
            b.mdef->mstun = 1;
    }
    if (!rn2(12)) {
        out.do_confuse = true;
        if (b.youdefend)
            make_confused(int32_t(u.uintrinsic[CONFUSION] & intrinsic_timeout_mask) + 4, false);
        else
            b.mdef->mconf = 1;
    }
    if (b.show)
        report_effects(b, out);
    return b.show;
}

}  // namespace

// Returns false for a weapon that is not an artifact, leaving the damage alone. Otherwise *dmgptr
// may have changed even when the result is false.
bool artifact_hit(monst *magr, monst *mdef, obj *otmp, int *dmgptr, int dieroll)
{
    const artifact *a = get_artifact(otmp);
    if (!a)
        return false;
    // Visibility and names are captured before any effect runs, so the handlers describe the scene
    // as it was when the blow landed.
    const artifact_blow b = make_blow(magr, mdef, otmp, dmgptr, dieroll);
    *dmgptr += spec_dbon(otmp, mdef, *dmgptr);
    if (b.youattack && b.youdefend) {
        impossible("attacking yourself with weapon?");
        return false;
    }
    if (a->attk.adtyp == AdSleep)
        return sleep_hit(b);
    bool handled = false;
    const bool elemental = elemental_hit(b, a->attk.adtyp, &handled);
    if (handled)
        return elemental;
    if (otmp->oartifact == ART_TROLLSBANE && mdef->data->mlet == McTroll)
        return trollsbane_hit(b);
    if (a->attk.adtyp == AdStun && dieroll < 9)
        return magicbane_hit(b);
    // Beheading and life drain need the damage bonus to apply; the branches above run without it.
    if (!spec_dbon_applies)
        return false;
    if (a->spfx & SPFX_BEHEAD) {
        if (otmp->oartifact == ART_TSURUGI_OF_MURAMASA && dieroll == 1)
            return tsurugi_hit(b);
        // Against a Jabberwock any die roll will do; other targets need a 1. A blow at the hero's
        // own engulfer is passed over.
        if (otmp->oartifact == ART_VORPAL_BLADE &&
            (dieroll == 1 || is_species(mdef, PM_JABBERWOCK)) &&
            !(b.youattack && u.uswallow && mdef == u.ustuck))
            return vorpal_hit(b);
    }
    if (a->spfx & SPFX_DRLI)
        return drain_life_hit(b);
    return false;
}
