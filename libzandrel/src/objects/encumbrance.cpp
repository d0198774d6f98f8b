// Carrying capacity and encumbrance. The capacity is recomputed for every question: it
// depends only on attributes and form, so no copy of it is kept between calls.

#include "encumbrance.h"

#include <algorithm>

#include "attrib.h"
#include "dungeon.h"
#include "gamestate.h"
#include "messagechannel.h"
#include "messages.h"
#include "mondata.h"
#include "obj_types.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"
#include "role.h"
#include "strutil.h"
#include "terrain.h"
#include "you.h"

namespace {

// Ceiling for the result of weight_cap. A nymph form, the air level and a strong steed grant this
// value outright.
constexpr int32_t max_carry_cap = 1000;
constexpr int32_t human_weight = 1450;
constexpr int human_size = MzMedium;

bool polymorphed() { return u.umonnum != u.umonster; }

// Scales the attribute-based capacity c to the polymorphed form, rounding down. A form without
// weight is scaled by size instead. A form that is not strong, or is heavier than 1450, scales by
// weight: with c = 950, a weak form of weight 725 gets 475, while a strong one of the same weight
// keeps 950. The result may exceed 1000, because weight_cap applies the limit afterwards.
int32_t form_capacity(int32_t c)
{
    const permonst *form = hero_form();
    if (form->mlet == McNymph)
        return max_carry_cap;
    if (form->cwt == 0)
        return c * form->msize / human_size;
    if (!(form->mflags2 & FlStrong) || form->cwt > human_weight)
        return c * form->cwt / human_weight;
    return c;
}

bool rides_strong_steed() { return u.usteed && (u.usteed->data->mflags2 & FlStrong); }

// The texts of a level reached from below (heavier) and from above (lighter); 4 and 5 are
// fatal-channel texts built on their own.
// clang-format off
//                                         heavier                                                          lighter
constexpr const char *burden_texts[][2] = {
    {nullptr,                                                       "Your movements are now unencumbered."},
    {"Your movements are slowed slightly because of your load.",   "Your movements are only slowed slightly by your load."},
    {"You rebalance your load.  Movement is difficult.",           "You rebalance your load.  Movement is still difficult."},
    {"You %s under your heavy load.  Movement is very hard.",      "You %s under your load.  Movement is still very hard."},
};
// clang-format on
static_assert(std::size(burden_texts) == enc_overtaxed);

// Fills the %s in the fourth row of the table; the other rows have no placeholder.
const char *stagger_verb() { return stagger(hero_form(), "stagger"); }

}  // namespace

// While polymorphed this is the current monster form. Otherwise it is the entry for the hero's
// race, the female one if the hero is female and the race has one.
const permonst *hero_form()
{
    if (polymorphed())
        return youmonst.data;
    bool female_form = u.ufemale && urace.femalenum != NON_PM;
    return &mons[female_form ? urace.femalenum : urace.malenum];
}

// Strength and constitution of 18 each give 25 * 36 + 50 = 950. The order matters: the form scales
// the value, the air level or a strong steed then overrides it, and the limit and leg wounds come
// last.
int32_t weight_cap()
{
    int32_t c = 25 * (acurrstr() + acurr(A_CON)) + 50;
    if (polymorphed())
        c = form_capacity(c);
    if (on_level(&u.uz, &gamestate.topology.d_air_level) || rides_strong_steed())
        c = max_carry_cap;
    // Flying returns before the leg penalties, so wounded legs cost a flyer no capacity.
    if (u_have_property(FLYING, any_reason, false))
        return std::clamp(c, int32_t(0), max_carry_cap);
    // The limit comes before the penalties: a raw value of 1200 with one wounded leg ends at 900,
    // not 1000.
    c = std::min(c, max_carry_cap);
    if (u.uintrinsic[LWOUNDED_LEGS])
        c -= 100;
    if (u.uintrinsic[RWOUNDED_LEGS])
        c -= 100;
    return std::max(c, int32_t(0));
}

// Returns the load minus the capacity, so zero or less means unburdened. Boulders weigh nothing
// for a form that can throw them.
int32_t inv_weight()
{
    bool throws_boulders = hero_form()->mflags2 & FlRockThrow;
    int64_t load = 0;
    for (const obj *o = invent; o; o = o->nobj) {
        if (o->oclass == OCLASS_COIN)
            load += (int64_t(o->quan) + 50) / 100;
        else if (!(o->otyp == BOULDER && throws_boulders))
            load += o->owt;
    }
    int64_t excess = load - weight_cap();
    return int32_t(std::clamp<int64_t>(excess, INT32_MIN, INT32_MAX));
}

// Gives the burden level, 0 to 5, with extra weight added to the present load. Each half capacity
// of excess adds a level: with a capacity of 500, an excess of 100 gives 1, 250 gives 2 and 1000
// gives 5.
int calc_capacity(int32_t extra)
{
    int64_t w = int64_t(inv_weight()) + extra;
    int32_t wc = weight_cap();
    if (w <= 0)
        return 0;
    // Keeps the division below from meeting a zero capacity.
    if (wc <= 1)
        return 5;
    return int(std::min<int64_t>(2 * w / wc + 1, 5));
}

int near_capacity() { return calc_capacity(0); }

// Measures the load against three times the capacity, since inv_weight has already subtracted it
// once: load 1400 with capacity 500 gives 900 - 1000 = -100.
int32_t max_capacity()
{
    int64_t excess = int64_t(inv_weight()) - 2 * int64_t(weight_cap());
    return int32_t(std::clamp<int64_t>(excess, INT32_MIN, INT32_MAX));
}

// Returns 1, after a message, when the hero is too burdened to act, else 0. The text goes through
// "%s", so a percent sign in it is printed as it stands.
int check_capacity(const char *text)
{
    if (near_capacity() < enc_overtaxed)
        return 0;
    if (text)
        pline(msgc_cancelled, "%s", text);
    else
        pline(msgc_cancelled, "You can't do that while carrying so much stuff.");
    return 1;
}

int inv_cnt(bool letter_only)
{
    int count = 0;
    for (const obj *o = invent; o; o = o->nobj)
        if (!letter_only || letter(o->invlet))
            count++;
    return count;
}

// Stops at the first coin stack and returns its size, or 0 for a chain without coins.
int32_t money_cnt(const obj *chain)
{
    for (const obj *o = chain; o; o = o->nobj)
        if (o->oclass == OCLASS_COIN)
            return o->quan;
    return 0;
}

// Compares the present level with the one stored in u.oldcap and reports a change once. Dropping
// from 5 to 4 prints nothing, because the lighter texts stop below enc_overtaxed.
int encumber_msg()
{
    int now = near_capacity();
    int before = u.oldcap;
    if (now > before) {
        if (now >= enc_overtaxed)
            pline(msgc_fatal, "You %s move a handspan with this load!",
                  now == enc_overtaxed ? "can barely" : "can't even");
        else
            pline(msgc_statusbad, burden_texts[now][0], stagger_verb());
    } else if (now < before && now < enc_overtaxed) {
        pline(msgc_statusheal, burden_texts[now][1], stagger_verb());
    }
    u.oldcap = now;
    return now;
}

// With a stored level of 0, the next encumber_msg reports any burden as newly gained.
void reset_encumber_msg() { u.oldcap = 0; }
