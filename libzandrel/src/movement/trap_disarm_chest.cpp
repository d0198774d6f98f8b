// What a trapped box or chest does when it goes off: good luck or magic cancellation may
// spare the hero, else gas, paralysis, a shock, fire, poison or an explosion.

#include "trap_disarm.h"

#include <iterator>

#include "attrib.h"
#include "ball.h"
#include "body_part.h"
#include "botl.h"
#include "display_effects.h"
#include "do_name.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "end.h"
#include "gamestate.h"
#include "invent.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mhitu.h"
#include "mon_death.h"
#include "mon_react.h"
#include "mondata.h"
#include "monst_types.h"
#include "move.h"
#include "obj_location.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "potion.h"
#include "prop.h"
#include "read.h"
#include "rng.h"
#include "shk.h"
#include "terrain.h"
#include "trap.h"
#include "trap_internal.h"
#include "turnloop.h"
#include "you.h"
#include "zandrel_types.h"
#include "zap.h"

namespace {

// Plays out a box trap once it has been set off. chest_trap clears the trap flag, gives luck and
// then magic cancellation a chance to spare the hero, and otherwise draws an outcome number.
// Numbers up to last_harmful_outcome select a row of outcomes, whose function applies the harm to
// the hero; higher ones go to explode_box, the one path that destroys the box and returns true.
// Both tables are scanned by rising upper bounds without an end check, so their last rows must
// cover the highest possible draw.
constexpr const char *blindgas[] = {"humid", "odorless", "pungent", "chilling", "acrid", "biting"};
static_assert(std::size(blindgas) == 6);

// Each row covers the draws above the previous row's last_draw up to its own: a 7 passes 3 and 6
// and stops at 8, the fizzling flame. The last row must stay at 12, the top of rn2(13).
struct harmless_text {
    int last_draw;  // of rn2(13)
    const char *what;
};
// clang-format off
constexpr harmless_text harmless_texts[] = {
    // last_draw  what
    {3,           "gas cloud blows away"},
    {6,           "poisoned needle misses"},
    {8,           "flame fizzles out"},
    {10,          "electric charge is grounded"},
    {12,          "explosive charge is a dud"},
};
// clang-format on
static_assert(std::size(harmless_texts) == 5);

// What an outcome works on.
struct trap_context {
    obj *box;
    int armpro;    // the hero's magic cancellation
    int bodypart;  // where a needle pricks
};

// Keeps just the timer bits of the property, so the gas can extend a running timeout instead of
// replacing it.
int timeout_of(youprop p) { return int(u.uintrinsic[p] & intrinsic_timeout_mask); }

// n draws of rn2(sides) added up.
int sum_of_draws(int n, int sides)
{
    // Each draw runs from 0 to sides - 1, so five draws of six give 0 to 25; callers add a base to
    // set the minimum.
    int total = 0;
    for (int i = 0; i < n; i++)
        total += rn2(sides);
    return total;
}

void stunning_gas(const trap_context &c)
{
    // A blind hero gets a word for smell or feel in place of a colour.
    const char *gas = hero_is_blind() ? blindgas[rn2(std::size(blindgas))] : rndcolor();
    pline_implied(msgc_statusbad, "A cloud of %s gas billows from %s.", gas, the(xname(c.box)));
    if (!hero_has(STUNNED)) {
        if (hero_hallucinates())
            pline(msgc_statusbad, "What a groovy feeling!");
        else
            pline(msgc_statusbad, "You %s and %s...", stagger(youmonst.data, "stagger"),
                  hero_is_blind() ? "get dizzy" : "your vision blurs");
    }
    // Cancellation shortens both effects: at 0 the stun grows by 16 to 22, at 2 by 16 to 20. The
    // arguments of rn2 stay positive because chest_trap spares anyone with 5 or more, leaving at
    // most 4 here.
    make_stunned(timeout_of(STUNNED) + 16 + rn2(7 - c.armpro), false);
    make_hallucinated(timeout_of(HALLUC) + 10 + rn2(6 - c.armpro), false);
}

void paralysing_needle(const trap_context &)
{
    if (hero_has(FREE_ACTION)) {
        pline(msgc_playerimmune, "You momentarily stiffen.");
        return;
    }
    pline(msgc_statusbad, "Suddenly you are frozen in place!");
    // Helplessness lasts 5 to 30 turns, five draws of 0 to 5 on top of 5.
    helpless(5 + sum_of_draws(5, 6), hr_paralyzed, "frozen by a trap", nullptr);
    exercise(A_DEX, false);
}

void electric_shock(const trap_context &c)
{
    if (hero_has(SHOCK_RES)) {
        shieldeff(u.ux, u.uy);
        pline(msgc_playerimmune, "A jolt of electricity harmlessly flows around you.");
    } else {
        pline(msgc_nonmonbad, "You are jolted by a surge of electricity!");
        // The shock costs 4 to 16 hit points.
        losehp(4 + sum_of_draws(4, 4), killer_msg(DIED, "an electric shock"));
    }
    // Rings and wands are at risk even when the hero resists the shock. With no cancellation the
    // draw exceeds it 3 times in 4, with 1 it does so 2 times in 4, and from 3 upwards it cannot.
    if (c.armpro < rn2(4)) {
        destroy_item(OCLASS_RING, AdElectricity);
        destroy_item(OCLASS_WAND, AdElectricity);
    }
}

void fire_burst(const trap_context &c) { dofiretrap(c.box); }

void poisoned_needle(const trap_context &c)
{
    pline(msgc_nonmonbad, "You feel a needle prick your %s.", body_part(c.bodypart));
    poisoned("needle", A_CON, "a poisoned needle", 10);
    exercise(A_CON, false);
}

void poison_gas(const trap_context &c)
{
    pline(msgc_nonmonbad, "A cloud of noxious gas billows from %s.", the(xname(c.box)));
    poisoned("gas cloud", A_STR, "a cloud of poison gas", 15);
    exercise(A_CON, false);
}

// Rows must be in rising order, each covering the numbers after the previous row's last: 3 to 5 is
// the needle that paralyses, 9 to 12 the fire.
struct trap_outcome {
    int last;  // the highest outcome number of the row
    void (*effect)(const trap_context &c);
};
// clang-format off
constexpr trap_outcome outcomes[] = {
    // last  effect
    {2,      stunning_gas},
    {5,      paralysing_needle},
    {8,      electric_shock},
    {12,     fire_burst},
    {16,     poisoned_needle},
    {20,     poison_gas},
};
// clang-format on
static_assert(std::size(outcomes) == 6);
// Must equal the last of the final row in outcomes; if it were larger, the scan in chest_trap
// would run off the table.
constexpr int last_harmful_outcome = 20;

// The box blows up with everything on the hero's square, billed when it was the shop's.
void explode_box(obj *box, xchar ox, xchar oy)
{
    // Ownership is settled from the box's square, while insider asks whether the hero stands in
    // that same shop, which decides between a debt and an angry shopkeeper.
    const char shop = *in_rooms(level, ox, oy, RTYPE_SHOP);
    monst *shk = shop ? shop_keeper(level, shop) : nullptr;
    const bool costly = shk && costly_spot(ox, oy);
    const bool insider = costly && *in_rooms(level, u.ux, u.uy, RTYPE_SHOP) == shop;
    const bool peaceful = shk && shk->mpeaceful;

    pline(msgc_nonmonbad, "%s!", Tobjnam(box, "explode"));
    // The cause of death is composed while the box still exists, since its name is read from it,
    // and is cut to 69 characters.
    const char *killer = msgprintf("%.69s", an(msgprintf("exploding %s", xname(box))));
    int32_t loss = 0;
    // The box is priced before delete_contents empties it.
    if (costly)
        loss += stolen_value(box, ox, oy, peaceful, true);
    delete_contents(box);
    const obj *ball = u.utracked[tos_ball], *chain = u.utracked[tos_chain];
    // The hero is released from the ball and chain before the pile is destroyed, if the ball is
    // not carried and either piece lies on this square; otherwise the loop below could delete one
    // still attached.
    if (is_punished() && ball && ball->where != OBJ_INVENT &&
        ((ball->ox == u.ux && ball->oy == u.uy) || (chain && chain->ox == u.ux && chain->oy == u.uy)))
        unpunish();
    delobj(box);  // billed once, though it may lie in the pile underfoot
    obj *next = nullptr;
    for (obj *o = level->objects[u.ux][u.uy]; o; o = next) {
        next = o->nexthere;  // the endgame's unique items survive delobj
        if (costly)
            loss += stolen_value(o, u.ux, u.uy, peaceful, true);
        delobj(o);
    }
    wake_nearby(false);
    // The blast costs 6 to 36 hit points.
    losehp(6 + sum_of_draws(6, 6), killer_msg(DIED, killer));
    exercise(A_STR, false);
    if (!loss)
        return;
    if (insider) {
        pline(msgc_unpaid, "You owe %ld %s for objects destroyed.", long(loss), currency(loss));
    } else {
        pline(msgc_npcanger, "You caused %ld %s worth of damage!", long(loss), currency(loss));
        make_angry_shk(shk, ox, oy);
    }
}

// The outcome number 0..25; every draw on the main stream, rn2(20) always first.
int outcome_number(int armpro, int luck)
{
    // The 1 in 20 draw stands first in the condition so that it is made whatever the cancellation
    // is, keeping the sequence of random numbers the same.
    const bool wide = rn2(20) == 0 && armpro <= 2;
    // The wide draw reaches 21 to 25, the explosion, 5 times in 26 whatever the luck.
    if (wide)
        return rn2(26);
    // Luck narrows the range: at 0 the numbers run from 0 to 12, so neither poison can occur,
    // while at -5 they reach 17. The explosion comes within reach at -9, where rn2(22) can give
    // 21. Above 12 the argument would drop below 1, hence the fixed 0.
    return luck > 12 ? 0 : rn2(13 - luck);
}

}  // namespace

// After a true result the caller must not touch the box again.
bool chest_trap(obj *box, int bodypart, bool disarm)
{
    const int armpro = magic_negation(&youmonst);
    const int luck = u.uluck + u.moreluck;
    xchar ox = box->ox, oy = box->oy;
    // The position found is written back to the box, so that its own coordinates agree with those
    // given to explode_box.
    if (get_obj_location(box, &ox, &oy, 0))
        box->ox = ox, box->oy = oy;
    // Cleared before anything is decided, so a box whose trap turns out harmless is disarmed too.
    box->otrapped = 0;
    if (disarm)
        pline_implied(msgc_substitute, "You set it off!");
    else
        pline_implied(msgc_nonmonbad, "You trigger a trap!");
    windowprocs.win_pause(P_MESSAGE);

    // The test on luck keeps the argument of rn2 at 1 or more. At luck 0 the hero escapes on 8 to
    // 12, 5 times in 13; at -5 or worse the draw cannot exceed 7 and there is no escape here.
    if (luck >= -12 && rn2(luck + 13) > 7) {
        const int draw = rn2(13);
        const harmless_text *text = harmless_texts;
        while (draw > text->last_draw)
            text++;
        pline(msgc_nonmongood, "But luckily the %s!", text->what);
        return false;
    }
    // Each point of cancellation adds 1 in 5 to this second escape, so 5 or more makes it certain.
    if (rn2(5) < armpro) {
        pline(msgc_nonmongood, "Fortunately, the %s.",
              hero_hallucinates() ? "eggs wobble but do not fall down"
                                  : "ineptly-constructed mechanism fails");
        return false;
    }
    const int n = outcome_number(armpro, luck);
    if (n > last_harmful_outcome) {
        explode_box(box, ox, oy);
        return true;
    }
    const trap_outcome *row = outcomes;
    while (n > row->last)
        row++;
    row->effect({box, armpro, bodypart});
    // The effects may have changed hit points or attributes, so the status line is refreshed.
    bot();
    return false;
}
