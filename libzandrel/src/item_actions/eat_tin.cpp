// Tins: how long one takes to open with what the hero holds, the opening countdown, and what
// turns out to be inside: nothing, spinach, or a preparation of a species.

#include "eat.h"

#include "attrib.h"
#include "body_part.h"
#include "do_drop.h"
#include "do_name.h"
#include "eat_internal.h"
#include "flag.h"
#include "gamestate.h"
#include "hunger.h"
#include "invent.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_names.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "potion.h"
#include "prompts.h"
#include "prop.h"
#include "rng.h"
#include "shk.h"
#include "terrain.h"
#include "trap.h"
#include "turnloop.h"
#include "wield.h"
#include "worn.h"
#include "you.h"

namespace {

// Opening a tin is a countdown kept in two tracked hero fields, the tin and its progress, so that
// an interrupted attempt can resume. start_tin() works out the time and begins the occupation, and
// eat_tin_one_turn() counts down until open_tin() reveals the contents. From there spinach and
// species tins ask whether to eat, apply their effects and have costly_tin() charge for a shop's
// tin. That charge may replace the tracked tin with one split off its stack, so the final use-up
// goes through tin() and not through an older pointer.
struct tin_variety {
    const char *txt;
    int nut;  // below 0: the contents make the hero vomit
};

// clang-format off
//                                  description       nutrition
constexpr tin_variety tintxts[] = {{"deep fried",     60},
                                   {"pickled",        40},
                                   {"soup made from", 20},
                                   {"pureed",        500},
                                   {"rotten",        -50},
                                   {"homemade",       50},
                                   {"stir fried",     80},
                                   {"candied",       100},
                                   {"boiled",         50},
                                   {"dried",          55},
                                   {"szechuan",       70},
                                   {"french fried",   40},
                                   {"sauteed",        95},
                                   {"broiled",        80},
                                   {"smoked",         50}};
// clang-format on
static_assert(std::size(tintxts) == 15);

// The first four are indexes into tintxts and must move with its rows, as the assertion above
// checks only the number of rows.
constexpr int rotten_tin = 4, homemade_tin = 5, deep_fried = 0, french_fried = 11;
// Special values of a tin's spe, not indexes into the table.
constexpr int8_t spinach = 1, homemade = -1;
// Used as a starting progress. Counting down from -1 can never reach 0, so the tin never opens and
// the hero gives up in the end.
constexpr int too_hard = -1;

// Both accessors return references, so assigning to tin() or progress() changes the saved hero
// state itself.
obj *&tin() { return u.utracked[tos_tin]; }
int32_t &progress() { return u.uoccupation_progress[tos_tin]; }

bool with_hero(const obj *otmp) { return otmp->where == OBJ_INVENT || obj_here(otmp, u.ux, u.uy); }

// The opening time with the wielded weapon; 0 when it is no help.
int weapon_opening_time(const obj *wep)
{
    // Empty hands are looked up as type 0, which lands in the default case.
    switch (wep ? wep->otyp : 0) {
    case DAGGER:
    case ELVEN_DAGGER:
    case ORCISH_DAGGER:
    case SILVER_DAGGER:
    case ATHAME:
    case CRYSKNIFE:
        return 3;
    case AXE:
    case PICK_AXE:
        return 6;
    case TIN_OPENER:
        return 1;
    default:
        return 0;
    }
}

void tin_slips(obj *otmp)
{
    pline(msgc_badidea, "The tin slips from your %s.", makeplural(body_part(PART_FINGER)));
    // Only one tin slips out of a stack. A carried one must leave the weapon slots before it is
    // dropped, while one on the floor stays there and may merge again.
    if (otmp->quan > 1)
        otmp = splitobj(otmp, 1);
    if (otmp->where == OBJ_INVENT) {
        unwield_silently(otmp);
        dropx(otmp);
    } else {
        stackobj(otmp);
    }
}

// The turns the tin takes to open, or 0 when the hero cannot even start.
int opening_time(obj *otmp)
{
    // The order of these tests matters: a metal-eating form bites through even without limbs, and
    // a blessed tin opens at once whatever is wielded.
    if (youmonst.data->mflags1 & FlMetallivore) {
        pline(msgc_occstart, "You bite right into the metal tin...");
        return 1;
    }
    if ((youmonst.data->mflags1 & FlNoLimbs) == FlNoLimbs) {
        pline(msgc_cancelled, "You cannot handle the tin properly to open it.");
        return 0;
    }
    if (otmp->blessed) {
        pline(msgc_occstart, "The tin opens like magic!");
        return 1;
    }
    obj *wep = which_armor(&youmonst, os_wep);
    if (const int t = weapon_opening_time(wep)) {
        pline(msgc_occstart, "Using your %s you try to open the tin.", aobjnam(wep, nullptr));
        return t;
    }
    pline(msgc_occstart, "It is not so easy to open this tin.");
    // Slippery fingers matter only without a helpful weapon. The 0 keeps the dropped tin from
    // being tracked.
    if (eat_hero_has(GLIB)) {
        tin_slips(otmp);
        return 0;
    }
    // With dexterity and strength adding up to 20, 500 / 20 + 1 is 26, so the time is 10 to 35
    // turns. Only a sum of 12 or less can pass 50: at 12 the range is 10 to 51.
    const int t = rn2_on_rng(500 / (acurr(A_DEX) + acurrstr()) + 1, rng_main) + 10;
    return t > 50 ? too_hard : t;
}

void tin_known(obj *otmp)
{
    otmp->known = 1;
    otmp->dknown = 1;
}

void discard_tin()
{
    pline(msgc_actionboring, "You discard the open tin.");
    // Opening a shop's tin is charged even if the hero does not eat it.
    costly_tin(nullptr);
}

void spinach_tin(obj *otmp)
{
    if (!otmp->cursed)
        pline(msgc_info, "It contains spinach.");
    else if (eat_blind())
        pline(msgc_info, "It contains some decaying%s%s substance.", "", "");
    else
        pline(msgc_info, "It contains some decaying%s%s substance.", " ", hcolor("green"));
    if (yn_function("Eat it?", ynchars, 'n') == 'n') {
        // Refusing teaches the type only if the hero saw plain spinach; eating it, below, always
        // does.
        if (!eat_hallucinating() && !otmp->cursed)
            tin_known(otmp);
        discard_tin();
        return;
    }
    tin_known(otmp);
    costly_tin(nullptr);
    if (!otmp->cursed)
        pline_implied(msgc_intrgain, "This makes you feel like %s!",
                      eat_hallucinating() ? "Swee'pea" : "Popeye");
    lesshungry(600);
    gainstr(otmp, 0);
    // Spinach is a plant, so neither the vegan nor the vegetarian conduct is touched.
    break_conduct(conduct_food);
}

int variety_of(const obj *otmp)
{
    const int pm = otmp->corpsenm;
    int r = homemade_tin;
    if (otmp->cursed)
        r = nonrotting_corpse(pm) ? homemade_tin : rotten_tin;
    else if (otmp->spe != homemade) {
        // Every row is equally likely, the rotten one included at 1 in 15. A species that does not
        // rot turns that result into homemade.
        r = rn2_on_rng(int(std::size(tintxts)), rng_main);
        if (r == rotten_tin && nonrotting_corpse(pm))
            r = homemade_tin;
    }
    if (otmp->spe == homemade)
        r = !otmp->blessed && !rn2_on_rng(7, rng_main) ? rotten_tin : homemade_tin;
    return r;
}

const char *hallucinated_smell(int pm)
{
    const int idx = rndmonidx();
    const char *name = monnam_for_index(idx);
    const bool proper = monnam_is_pname(idx);
    if (idx >= num_species || !(mons[pm].geno & G_UNIQ))
        return proper ? name : makeplural(name);
    return proper ? name : msgcat("the ", name);
}

void smell_tin(int pm)
{
    const permonst &ptr = mons[pm];
    const bool chicken = pm == PM_CHICKATRICE || pm == PM_COCKATRICE;
    const char *what;
    // A resistant or hallucinating hero smells harmless chicken. Others get the real species name,
    // which warns them before the prompt.
    if (chicken && (eat_hero_has(STONE_RES) || eat_hallucinating()))
        what = "chicken";
    else if (eat_hallucinating())
        what = hallucinated_smell(pm);
    else if (ptr.geno & G_UNIQ)
        what = ptr.mflags2 & FlProperName ? ptr.mname : msgcat("the ", ptr.mname);
    else
        what = makeplural(ptr.mname);
    pline(msgc_info, "It smells like %s.", what);
}

void consume_tin(obj *otmp, int r)
{
    const int pm = otmp->corpsenm;
    u.utracked[tos_food] = nullptr;
    pline(msgc_actionok, "You consume %s %s.", tintxts[r].txt, mons[pm].mname);
    // Conducts are broken and the tin is identified before cprefx(), so they stand whatever the
    // species' effects do to the hero.
    break_conduct(conduct_food);
    break_species_conducts(pm);
    tin_known(otmp);
    cprefx(pm, false);
    action_completed();
    cpostfx(pm);
    costly_tin(nullptr);
    // Negative nutrition serves only as a sign: the rotten tin's -50 is not taken from the hero,
    // who vomits after a timeout of 10 to 24 instead.
    if (tintxts[r].nut < 0)
        make_vomiting(rn2_on_rng(15, rng_main) + 10, false);
    else
        lesshungry(tintxts[r].nut);
    // The fingers become slippery for 1 to 15 more turns, which can make the next tin slip in
    // opening_time().
    if (r == deep_fried || r == french_fried) {
        incr_itimeout(&u.uintrinsic[GLIB], rn2_on_rng(15, rng_main) + 1);
        pline(msgc_statusbad, "Eating deep fried food made your %s very slippery.",
              makeplural(body_part(PART_FINGER)));
    }
}

void species_tin(obj *otmp)
{
    // The variety is rolled before the prompts, but its name is told only when the contents are
    // eaten.
    const int r = variety_of(otmp);
    smell_tin(otmp->corpsenm);
    const int e = edibility_prompts(otmp);
    // Any warning uses up the hero's food sense, whether or not the hero then goes on.
    if (e && u.uedibility) {
        pline(msgc_statusend, "Your %s stops tingling and your sense of smell returns to normal.",
              body_part(PART_NOSE));
        u.uedibility = 0;
    }
    // 1 means the hero backed out at the warning. 0 means there was no warning and the usual
    // question follows; other values go straight to eating.
    if (e == 1) {
        costly_tin(nullptr);
        if (flags.verbose)
            pline(msgc_actionboring, "You discard the open tin.");
        return;
    }
    if (e == 0 && yn_function("Eat it?", ynchars, 'n') == 'n') {
        if (!eat_hallucinating())
            tin_known(otmp);
        discard_tin();
        return;
    }
    consume_tin(otmp, r);
}

void open_tin(obj *otmp)
{
    // Besides a real trap, a cursed tin that is not homemade blows up one time in eight. The tin
    // stays tracked, so the caller still uses it up.
    if (otmp->otrapped || (otmp->cursed && otmp->spe != homemade && !rn2_on_rng(8, rng_main))) {
        b_trapped("tin", 0);
        costly_tin("destroyed");
        return;
    }
    if (!otmp->blessed)
        pline(msgc_actionok, "You succeed in opening the tin.");
    if (otmp->spe == spinach) {
        // This range check also protects the later lookups in mons[], which use corpsenm as the
        // index.
        spinach_tin(otmp);
    } else if (otmp->corpsenm < 0 || otmp->corpsenm >= num_species) {
        pline(msgc_noconsequence, "It turns out to be empty.");
        tin_known(otmp);
        costly_tin(nullptr);
    } else {
        species_tin(otmp);
    }
}

}  // namespace

int start_tin(obj *otmp)
{
    // Coming back to the same tin keeps its remaining progress, with no new roll. A different tin
    // replaces both fields.
    if (otmp != tin()) {
        const int t = opening_time(otmp);
        if (!t)
            return 1;
        progress() = t;
        tin() = otmp;
    }
    one_occupation_turn(eat_tin_one_turn, "opening the tin", occ_tin);
    return 1;
}

// Returns 1 while the work goes on and 0 when it is over, whether by success, giving up or losing
// the tin.
int eat_tin_one_turn()
{
    obj *otmp = tin();
    if (!otmp || !with_hero(otmp)) {
        pline(msgc_interrupted, "The tin you were opening seems to have gone missing.");
        return 0;
    }
    const int32_t p = progress();
    // Only a too-hard tin gets here: it starts at -1, fifty calls take it to -51, and the next one
    // gives up.
    if (p < -50) {
        pline(msgc_interrupted, "You give up your attempt to open the tin.");
        tin() = nullptr;
        progress() = 0;
        return 0;
    }
    // A time of 1 becomes 0 here and opens on this very call; a time of 3 opens on the third.
    progress() = p - 1;
    if (progress())
        return 1;
    open_tin(otmp);
    // Billing may have split the opened tin off its stack.
    if (tin() && with_hero(tin()))
        use_up_one(tin());
    tin() = nullptr;
    return 0;
}

void costly_tin(const char *verb)
{
    obj *otmp = tin();
    if (!otmp)
        return;
    // Payment is due for an unpaid tin in the inventory or a shop's own tin on its floor. For
    // other tins this does nothing, so callers need not check.
    const bool unpaid = otmp->where == OBJ_INVENT && otmp->unpaid;
    const bool shop_floor = otmp->where == OBJ_FLOOR && costly_spot(otmp->ox, otmp->oy) &&
                            !otmp->no_charge;
    if (!unpaid && !shop_floor)
        return;
    verbalize(msgc_unpaid, "You %s it, you bought it!", verb ? verb : "open");
    // Only the opened tin is billed. Tracking the split-off one makes the caller use up that tin
    // and leave the rest of the stack.
    if (otmp->quan > 1)
        tin() = otmp = splitobj(otmp, 1);
    bill_dummy_object(otmp);
}
