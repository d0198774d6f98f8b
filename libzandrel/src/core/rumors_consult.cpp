// The consultation with the Oracle: enlightenment, the minor consultation (a
// true rumour) and the major one (a passage), each for its price in gold.

#include "rumors.h"

#include <algorithm>
#include <cmath>

#include "attrib.h"
#include "encumbrance.h"
#include "enlighten.h"
#include "exper.h"
#include "gamestate.h"
#include "history.h"
#include "invent.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_names.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "prompts.h"
#include "prop.h"
#include "turnloop.h"
#include "wield.h"
#include "you.h"
#include "zandrel_types.h"

namespace {

// The dialogue runs from the cheapest commitment upward: doconsult reads the hero's gold once and
// passes that figure to the offers in turn. An offer that takes payment ends the consultation, so
// the figure stays valid for every later price check. Results other than enlightenment come from
// outrumor and outoracle.
constexpr int32_t minor_price = 50;

// Hands amount of the hero's gold (at most all of it) to the Oracle.
void pay_oracle(monst *oracle, int32_t amount)
{
    // Splitting leaves the remainder with the hero; a stack no larger than amount is handed over
    // whole. The piece must leave the inventory before it joins the Oracle's.
    obj *gold = carrying(GOLD_PIECE);
    if (!gold || amount <= 0)
        return;
    if (gold->quan > amount)
        gold = splitobj(gold, amount);
    unwield_silently(gold);
    freeinv(gold);
    add_to_minv(oracle, gold);
}

// The logarithm needs a level of at least 1. Level 1 gives 0 + 200 = 200; level 10 gives 230.26,
// cut to 230, + 200 = 430.
int32_t major_price() { return int32_t(10.0 * u.ulevel * std::log(double(u.ulevel))) + 200; }

const char *price_query(const char *question, int32_t price)
{
    return msgprintf("\"%s\" (%d %s)", question, price, currency(price));
}

// Returns 1 when enlightenment was bought, 0 when the consultation goes on, -1
// when it ends.
int offer_enlightenment(monst *oracle, int32_t gold)
{
    const int32_t price = 20 * u.ulevel;
    const char answer =
        yn_function(price_query("Inquirest thou after enlightenment?", price), "ynq", 'q');
    if (answer == 'q')
        return -1;
    if (answer != 'y')
        return 0;
    // Too little gold returns 0, not -1, so the minor consultation is still offered.
    if (gold < price) {
        pline(msgc_cancelled, "\"Thou canst not afford it.\"");
        return 0;
    }
    pay_oracle(oracle, price);
    pline(msgc_intrgain, "You feel self-knowledgeable...");
    windowprocs.win_pause(P_MESSAGE);
    enlightenment(0);
    pline(msgc_intrloss, "The feeling subsides.");
    return 1;
}

int minor_consultation(monst *oracle, int32_t gold)
{
    if (gold < minor_price) {
        pline(msgc_cancelled, "\"Thou hast not even enough money for that!\"");
        return 0;
    }
    pay_oracle(oracle, minor_price);
    // Truth 1 becomes 1 or 2 after getrumor's random addition, and both select the true section.
    outrumor(1, rumor_by_oracle);
    if (!u.uevent.minor_oracle) {
        if (!u.uevent.major_oracle)
            livelog_write_event("historic_event=heard a rumor from The Oracle");
        u.uevent.minor_oracle = 1;
        pluslvl(false);
    }
    return 1;
}

int major_consultation(monst *oracle, int32_t gold)
{
    const int32_t price = major_price();
    if (yn_function(price_query("Then dost thou desire a major one?", price), ynchars, 'n') != 'y')
        return 0;
    // A short purse is accepted: with 120 gold against a price of 200, all 120 are taken and
    // outoracle shows the special passage 0.
    const int32_t paid = std::min(gold, price);
    const bool cheapskate = paid < price;
    // Both flags are sampled here because major_oracle is set below, before they are used.
    const bool first_ever = !u.uevent.minor_oracle && !u.uevent.major_oracle;
    const bool first_major = !u.uevent.major_oracle;
    pay_oracle(oracle, paid);
    outoracle(cheapskate);
    // Set for a cheapskate too, so a later full payment no longer raises the level.
    u.uevent.major_oracle = 1;
    historic_event(false, first_ever, "received advice from The Oracle.");
    if (first_ever)
        exercise(A_WIS, !cheapskate);
    if (first_major && !cheapskate)
        pluslvl(false);
    return 1;
}

} // namespace

int doconsult(monst *oracle)
{
    action_completed();
    if (!oracle) {
        pline(msgc_cancelled, "There is no one here to consult.");
        return 0;
    }
    if (u_have_property(STORMPRONE, any_reason, false) || !oracle->mpeaceful) {
        pline(msgc_cancelled, "%s is in no mood for consultations.", Monnam(oracle));
        return 0;
    }
    const int32_t gold = money_cnt(invent);
    if (!gold) {
        pline(msgc_cancelled, "You have no money.");
        return 0;
    }
    const int enlightened = offer_enlightenment(oracle, gold);
    // Maps 1 (bought) to 1 and -1 (quit) to 0, as no time passed.
    if (enlightened != 0)
        return enlightened > 0;
    const char answer = yn_function(
        price_query("Wilt thou settle for a minor consultation?", minor_price), "ynq", 'q');
    if (answer == 'q')
        return 0;
    if (answer == 'y')
        return minor_consultation(oracle, gold);
    // Reached by answering "n" to the minor offer. Exactly 50 gold is not enough to be asked.
    if (gold > minor_price && oracle_major_possible())
        return major_consultation(oracle, gold);
    return 0;
}
