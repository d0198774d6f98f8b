// The pay command: choosing the keeper to pay, then paying debts, the bill and grudges, or
// trying to calm an angry keeper; and the purchase messages that name what was bought.

#include "shk.h"

#include <cstring>

#include "attrib.h"
#include "body_part.h"
#include "botl.h"
#include "dungeon.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_names.h"
#include "mondata.h"
#include "monst_types.h"
#include "o_init.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "prompts.h"
#include "prop.h"
#include "rng.h"
#include "shk_internal.h"
#include "terrain.h"
#include "turnloop.h"
#include "vault.h"
#include "vision.h"
#include "zandrel_types.h"

namespace {

constexpr int part_blood = 15;

// Working state of one pay command. umoney is a copy of the hero's gold, so code that goes on
// spending must reload it from hero_gold() after each payment; hidden is set once at the start.
struct payer {
    monst *shk;
    int32_t umoney;
    bool hidden;  // gold stashed in carried containers
    bool paid;    // something was paid during this command
};

bool blind_without_telepathy()
{
    return hero_has_prop(BLINDED) && !hero_has_prop(TELEPAT);
}

int no_one_to_pay()
{
    if (blind_without_telepathy())
        pline(msgc_cancelled, "You can't see...");
    else
        pline(msgc_cancelled, "There appears to be no shopkeeper here to receive your payment.");
    return 0;
}

// Says nothing if no payment went through or the keeper is still angry. Shop room types start at
// RTYPE_SHOP, which is why it is subtracted to index shtypes.
void thank_customer(const payer &p)
{
    if (p.paid && p.shk->mpeaceful)
        verbalize(msgc_npcvoice, "Thank you for shopping in %s %s!", shk_possessive(p.shk),
                  shtypes[shk_ext(p.shk).shoptype - RTYPE_SHOP].name);
}

// Hedges the messages when containers hold gold the keeper is not offered. The trailing space is
// part of the text, so "You %shave" reads correctly either way.
const char *seem_to(const payer &p) { return p.hidden ? "seem to " : ""; }

void not_enough_to_interest(const payer &p)
{
    if (p.umoney)
        pline(msgc_cancelled1, "Besides, you don't have enough to interest %s.", mhim(p.shk));
    else
        pline(msgc_cancelled1, "Moreover, you%s have no money.", p.hidden ? " seem to" : "");
}

// Paying a keeper for a robbery, or trying to calm it.
int pay_grudge_or_appease(payer &p)
{
    monst *shk = p.shk;
    eshk &e = shk_ext(shk);
    // A robbery is settled before plain anger, and the function returns afterwards, so one command
    // never pays for both.
    if (e.robbed) {
        pline(msgc_npcvoice, "%s is after blood, not money!", Monnam(shk));
        // Half the loss, rounded up, is enough unless the hero has hidden gold, which makes the
        // full sum necessary. For a loss of 101, openly holding 60 passes since 51 is needed; with
        // gold in a bag the same 60 is refused and nothing is paid.
        if (p.umoney >= e.robbed / 2 + e.robbed % 2 && (p.umoney >= e.robbed || !p.hidden)) {
            pline(msgc_actionok, "But since %s shop has been robbed recently,", mhis(shk));
            pline(msgc_actionok, "you %scompensate %s for %s losses.",
                  p.umoney < e.robbed ? "partially " : "", shkname(shk), mhis(shk));
            pay(p.umoney < e.robbed ? p.umoney : e.robbed, shk);
            make_happy_shk(shk, false);
        } else {
            not_enough_to_interest(p);
        }
        return 1;
    }
    if (!shk->mpeaceful) {
        // The price of calming is a flat 1000, whatever caused the anger, and it is handed over
        // before the outcome is known.
        if (p.umoney >= 1000) {
            pline(msgc_occstart, "You try to appease %s by giving %s 1000 gold pieces.",
                  the(msgcat("angry ", shkname(shk))), mhim(shk));
            pay(1000, shk);
            // strncmp is nonzero when the names differ, so a keeper angry at some other customer
            // is always calmed. One whose recorded customer is this hero is calmed two times in
            // three, and keeps the money otherwise.
            if (std::strncmp(e.customer, u.uplname, shk_name_size) || rn2(3))
                make_happy_shk(shk, false);
            else
                pline(msgc_failrandom, "But despite being paid, %s is as angry as ever.",
                      shkname(shk));
        } else {
            pline(msgc_npcvoice, "%s is after your %s, not your money!", Monnam(shk),
                  body_part(part_blood));
            not_enough_to_interest(p);
        }
        return 1;
    }
    pline(msgc_cancelled1, "You do not owe %s anything.", shkname(shk));
    if (!p.umoney)
        pline(msgc_cancelled1, "Moreover, you%s have no money.", p.hidden ? " seem to" : "");
    return 1;
}

// Handles a peaceful keeper when the hero is not a customer inside its shop. Only a recorded
// robbery can be paid here; the bill and debit are not looked at.
int pay_robbery_elsewhere(payer &p)
{
    monst *shk = p.shk;
    eshk &e = shk_ext(shk);
    if (!e.robbed) {
        pline(msgc_cancelled1, "You do not owe %s anything.", shkname(shk));
    } else if (!p.umoney) {
        pline(msgc_cancelled1, "You %shave no money.", seem_to(p));
        if (p.hidden)
            pline(msgc_cancelled1, "But you have some gold stashed away.");
    } else if (p.umoney > e.robbed) {
        pline(msgc_actionok, "You give %s the %ld gold piece%s %s asked for.", shkname(shk),
              long(e.robbed), e.robbed == 1 ? "" : "s", mhe(shk));
        pay(e.robbed, shk);
        make_happy_shk(shk, false);
    } else {
        // Reached with gold equal to the debt or less, and all of it is handed over. The debt is
        // copied first so the test after pay() works on the sum originally asked for.
        const int32_t debt = e.robbed;
        pline(msgc_actionok, "You give %s all your%s gold.", shkname(shk),
              p.hidden ? " openly kept" : "");
        if (p.hidden)
            pline(msgc_hint, "But you have hidden gold!");
        pay(p.umoney, shk);
        // p.umoney was not reloaded, so it still holds what was just given. Half is rounded down
        // here: for a debt of 101, 50 satisfies the keeper if no gold is hidden, 49 does not. With
        // hidden gold only the full 101 will do.
        if (p.umoney < debt / 2 || (p.umoney < debt && p.hidden))
            pline(msgc_badidea, "Unfortunately, %s doesn't look satisfied.", mhe(shk));
        else
            make_happy_shk(shk, false);
    }
    return 1;
}

// The debt besides the bill; false when the hero cannot pay it.
bool pay_debit(payer &p)
{
    monst *shk = p.shk;
    eshk &e = shk_ext(shk);
    // The loan is the part of the debit that came from picked-up gold: none means usage fees
    // alone, a loan equal to the debit means gold alone, and anything between means both.
    const char *why = !e.loan               ? "for the use of merchandise."
                      : e.loan == e.debit ? "you picked up in the store."
                                          : "for gold picked up and the use of merchandise.";
    pline(msgc_unpaid, "You owe %s %ld %s %s", shkname(shk), long(e.debit), currency(e.debit),
          why);
    // Credit and gold are pooled for this test. On failure nothing has been changed, and the
    // caller ends the command.
    if (p.umoney + e.credit < e.debit) {
        pline(msgc_cancelled1, "But you don't%s have enough gold%s.", p.hidden ? " seem to" : "",
              e.credit ? " or credit" : "");
        return false;
    }
    // Credit is used up before gold: a debit of 100 against a credit of 30 takes 70 gold and
    // leaves no credit, while a credit of 100 or more moves no gold at all.
    if (e.credit >= e.debit) {
        e.credit -= e.debit;
        pline(msgc_actionok, "Your debt is covered by your credit.");
    } else if (!e.credit) {
        money2mon(shk, e.debit);
        pline(msgc_actionok, "You pay that debt.");
    } else {
        money2mon(shk, e.debit - e.credit);
        e.credit = 0;
        pline(msgc_actionok, "That debt is partially offset by your credit.");
        pline_implied(msgc_actionok, "You pay the remainder.");
    }
    // The loan is part of the debit, so both must be cleared together.
    e.debit = e.loan = 0;
    p.umoney = hero_gold();
    p.paid = true;
    return true;
}

// Steers the loop in pay_bill_lines: next moves to the following index, removed tries the same
// index again, and stop ends both passes.
enum class line_result { next, removed, stop };

// One bill line in one pass; the line may be removed (its place then holds another line).
line_result pay_line(payer &p, int idx, bool pass2, bool itemize)
{
    monst *shk = p.shk;
    eshk &e = shk_ext(shk);
    // A reference into the bill array, not a copy. After remove_bill_entry the slot may hold a
    // different line, so bp must not be used past that call.
    bill_x &bp = e.bill[idx];
    obj *o = bill_object(bp);
    if (!o) {
        impossible("Shopkeeper administration out of order.");
        setpaid(shk);
        return line_result::stop;
    }
    // The object of a used-up line takes its count from the bill, so naming and pricing cover the
    // full quantity.
    if (bp.useup)
        o->quan = bp.bquan;
    // Fewer items are left than were billed: with 5 on the bill and 3 in the stack, 2 were used.
    const bool partly_used = !bp.useup && o->quan < bp.bquan;
    // The first pass settles only what has been consumed, and the second sells what is still
    // there.
    if (!pass2 && !bp.useup && !partly_used)
        return line_result::next;
    if (pass2 && bp.useup)
        return line_result::next;
    if (pass2 && partly_used) {
        // The used part was not paid for in the first pass.
        const int32_t on_hand = o->quan;
        // The count is changed for a moment because xname words the name by quantity. It is put
        // back before anything else can see the stack.
        o->quan = bp.bquan - on_hand;
        const char *missing = xname(o);
        o->quan = on_hand;
        verbalize(msgc_hint, "%s for the other %s before buying %s.",
                  shk->mpeaceful ? "Please pay" : "Pay", missing,
                  on_hand > 1 ? "these" : "this one");
        return line_result::next;
    }
    if (!o->unpaid && !bp.useup) {
        impossible("Paid object on bill??");
        remove_bill_entry(shk, &bp);
        return line_result::removed;
    }
    // When itemizing, this stops the questions as soon as no funds remain. Without itemizing, the
    // cost check further down ends the command instead.
    if (itemize && !p.umoney && !e.credit) {
        pline(msgc_yafm, "You %shave no money or credit left.", seem_to(p));
        return line_result::stop;
    }
    // With 5 billed, 3 left and a price of 10, the first pass charges 2 for 20 and the second
    // charges 3 for 30.
    const int32_t quan = !pass2 ? (bp.useup ? bp.bquan : bp.bquan - o->quan) : o->quan;
    const int32_t cost = quan * bp.price;
    const int32_t saved_quan = o->quan;
    // The object is shown as a paid one of the quantity being charged while its name is built.
    // Every exit without payment from here on must call restore, or the stack keeps a wrong count
    // and loses its unpaid mark.
    o->unpaid = 0;
    o->quan = quan;
    const char *name = quan == 1 ? singular(o, xname) : xname(o);
    auto restore = [&] {
        o->quan = saved_quan;
        o->unpaid = !bp.useup;
    };
    if (itemize && yn_function(msgprintf("%s for %ld %s.  Pay?", name, long(cost), currency(cost)),
                               ynchars, 'n') != 'y') {
        restore();
        return line_result::next;
    }
    // An itemizing hero may still afford a later line, so only this one is skipped. Otherwise the
    // first line out of reach ends the payment, and the lines already paid stay paid.
    if (p.umoney + e.credit < cost) {
        pline(msgc_hint, "You don't%s have gold%s enough to pay for %s.", p.hidden ? " seem to" : "",
              e.credit > 0 ? " or credit" : "", name);
        restore();
        return itemize ? line_result::next : line_result::stop;
    }
    // The cost check must come first, since everything below treats the sale as done.
    pay(cost, shk);
    p.paid = true;
    p.umoney = hero_gold();
    // Whether a purchase improves a Tourist's alignment depends on the object's id, not on a die
    // roll, so about one object in four does.
    if (hero_role_is(PM_TOURIST) && o->o_id % 4 == 0)
        adjalign(1);
    if (!pass2) {
        // The message needs the charged quantity still in o->quan, so the real count is restored
        // only afterwards.
        shk_names_obj(shk, o, "You paid for %s at a cost of %ld gold piece%s.%s", cost, "");
        o->quan = saved_quan;
        if (bp.useup) {
            // A used-up object exists only for the bill. It is unlinked from its list before being
            // freed, and its entry goes too so that no line names a freed object.
            obj_extract_self(o);
            dealloc_obj(o);
            remove_bill_entry(shk, &bp);
            return line_result::removed;
        }
        // Only the used part was paid for. The rest stays unpaid, and the line shrinks to it, from
        // 5 to 3 say, so the second pass can sell it as an intact line.
        o->unpaid = 1;
        bp.bquan = o->quan;
        bp.useup = 0;
        return line_result::next;
    }
    // The unpaid mark was cleared earlier and is not restored, so dropping the entry completes the
    // transfer to the hero.
    shk_names_obj(shk, o, "You bought %s for %ld gold piece%s.%s", cost, "");
    remove_bill_entry(shk, &bp);
    if (itemize)
        bot();
    return line_result::removed;
}

// Both passes over the bill; false when the command stopped early.
bool pay_bill_lines(payer &p, const obj *named, bool itemize, bool &named_found)
{
    eshk &e = shk_ext(p.shk);
    // Two full passes make used goods come before intact ones across the whole bill, not just
    // within a line. The inner loop has no step of its own because a removal changes what index i
    // holds.
    for (int pass = 0; pass < 2; pass++)
        for (int i = 0; i < e.billct;) {
            // When an object was named, other lines are passed over in both passes. named_found
            // stays false if no line matches, which lets the caller report it.
            if (named && e.bill[i].bo_id != named->o_id) {
                i++;
                continue;
            }
            named_found = true;
            const line_result r = pay_line(p, i, pass == 1, itemize);
            if (r == line_result::stop)
                return false;
            // After a removal the last entry has moved into slot i, so advancing would skip it.
            if (r == line_result::next)
                i++;
        }
    return true;
}

// Prices each line at its full billed quantity, not per item: lines of 2 at 50 and 1 at 80 give
// 80. An empty bill gives 0.
int32_t cheapest_line(const eshk &e)
{
    int32_t least = 0;
    for (int i = 0; i < e.billct; i++) {
        const int32_t cost = e.bill[i].price * e.bill[i].bquan;
        if (!i || cost < least)
            least = cost;
    }
    return least;
}

int pay_resident(payer &p, const obj *named)
{
    monst *shk = p.shk;
    eshk &e = shk_ext(shk);
    // The debit comes before the bill, and failing to pay it ends the command with no bill line
    // touched.
    if (e.debit) {
        if (!pay_debit(p))
            return 1;
        if (!e.billct) {
            thank_customer(p);
            return 1;
        }
    }
    if (!p.umoney && !e.credit) {
        pline(msgc_cancelled1, "You %shave no money or credit%s.", seem_to(p), p.paid ? " left" : "");
        return 0;
    }
    // Checked before any question is asked, so a hero who cannot afford even the cheapest line is
    // not led through the bill.
    if (p.umoney + e.credit < cheapest_line(e)) {
        const bool one = e.billct == 1;
        pline(msgc_cancelled1, "You don't have enough money to buy%s the item%s you picked.",
              one ? "" : " any of", one ? "" : "s");
        if (p.hidden)
            pline(msgc_hint, "Maybe you have some gold stashed away?");
        return 0;
    }
    bool itemize = false;
    // The question makes sense only for several lines with no object named. Quitting here can
    // still bring thanks, because a debit may have been paid above.
    if (!named && e.billct > 1) {
        const char c = yn_function("Itemized billing?", "ynq", 'q');
        if (c == 'q') {
            update_inventory();
            thank_customer(p);
            return 1;
        }
        itemize = c == 'y';
    }
    bool named_found = false;
    const bool finished = pay_bill_lines(p, named, itemize, named_found);
    // An early stop has already explained itself, so the missing-object message is given only when
    // both passes ran to the end.
    if (finished && named && !named_found)
        pline(msgc_yafm, "%s does not own %s.", shkname(shk), named->quan > 1 ? "those" : "that");
    if (!itemize)
        update_inventory();
    thank_customer(p);
    return 1;
}

// The keeper the hero means to pay, or null after saying why there is none.
monst *choose_payee(int &time)
{
    // The result is the turn cost dopay returns when no keeper is chosen; it stays 0, so a failed
    // choice takes no time.
    time = 0;
    int nshk = 0, nsensed = 0;
    monst *angry_near = nullptr, *resident = nullptr, *sensed = nullptr;
    // One walk over the level's keepers gathers what the choices below need. resident is the
    // keeper of the shop the hero stands in, provided that keeper is inside it.
    for (monst *shk = next_shkp(level->monlist, false); shk; shk = next_shkp(shk->nmon, false)) {
        nshk++;
        if (hero_senses(shk)) {
            nsensed++;
            sensed = shk;
        }
        if (!shk->mpeaceful && distu(shk->mx, shk->my) <= 2)
            angry_near = shk;
        if (inhishop(shk) && hero_in_shop_of(shk))
            resident = shk;
    }
    if (!nshk) {
        no_one_to_pay();
        return nullptr;
    }
    // An angry keeper next to the hero takes precedence over the resident and over any choice by
    // the player, even if the hero cannot sense it.
    if (angry_near)
        return angry_near;
    if (!nsensed) {
        no_one_to_pay();
        return nullptr;
    }
    // With a single keeper on the level and the hero in its shop there is nothing to ask.
    if (nshk == 1 && resident)
        return resident;
    if (nsensed == 1) {
        // The resident can be paid from anywhere in its shop; any other keeper must be on a
        // neighbouring square. The same rule applies to a keeper picked by position below.
        if (sensed != resident && distu(sensed->mx, sensed->my) > 2) {
            pline(msgc_cancelled, "%s is not near enough to receive your payment.",
                  Monnam(sensed));
            return nullptr;
        }
        return sensed;
    }
    pline(msgc_uiprompt, "Pay whom?");
    coord cc = {u.ux, u.uy};
    if (getpos(&cc, false, "the creature you want to pay", false) != ZDCR_ACCEPTED)
        return nullptr;
    if (!isok_position(cc.x, cc.y)) {
        pline(msgc_cancelled, "Try again...");
        return nullptr;
    }
    if (cc.x == u.ux && cc.y == u.uy) {
        pline(msgc_cancelled, "You are generous to yourself.");
        return nullptr;
    }
    monst *m = level->monsters[cc.x][cc.y];
    if (!m || m->mburied) {
        pline(msgc_cancelled, "There is no one there to receive your payment.");
        return nullptr;
    }
    // Being marked as a shopkeeper is not enough: the shop data must exist too, since the code
    // that takes the payment reads it.
    if (!m->isshk || !ESHK(m)) {
        pline(msgc_cancelled, "%s is not interested in your payment.", Monnam(m));
        return nullptr;
    }
    if (m != resident && distu(m->mx, m->my) > 2) {
        pline(msgc_cancelled, "%s is too far to receive your payment.", Monnam(m));
        return nullptr;
    }
    return m;
}

}  // namespace

// fmt must take the object name, the amount, the plural ending and arg, in that order, because
// both message forms below pass them so.
void shk_names_obj(monst *shk, obj *otmp, const char *fmt, int32_t amt, const char *arg)
{
    // The old state is read before dknown is set; it decides below whether the object is
    // introduced by name first.
    bool unknown = !otmp->dknown;
    otmp->dknown = 1;
    const objclass &oc = objects[otmp->otyp];
    const bool identifiable = otmp->oclass == OCLASS_WEAPON || otmp->oclass == OCLASS_ARMOR ||
                              otmp->oclass == OCLASS_SCROLL ||
                              otmp->oclass == OCLASS_SPELLBOOK || otmp->otyp == MIRROR;
    // Trading reveals the type of non-magical goods of the listed kinds, if this keeper deals in
    // them. Discovery comes before doname so that the message already shows the real name.
    if (!oc.oc_magic && saleable(shk, otmp) && identifiable) {
        if (!oc.oc_name_known)
            unknown = true;
        discover_object(otmp->otyp, true, true, false);
    }
    const char *plural = amt == 1 ? "" : "s";
    if (unknown) {
        // Turns "You bought %s for..." into "you bought it for..." and puts the capitalised object
        // name and a semicolon in front, so a newly learned name stands out.
        const char *lowered = msgcat(msgchop(msglowercase(fmt), 1), fmt + 1);
        const char *rest = msgprintf(lowered, otmp->quan > 1 ? "them" : "it", long(amt), plural, arg);
        pline(msgc_info, "%s; %s", msgupcasefirst(doname(otmp)), rest);
    } else {
        pline(msgc_info, fmt, doname(otmp), long(amt), plural, arg);
    }
}

int dopay(const zd_cmd_arg *arg)
{
    action_completed();
    int time = 0;
    monst *shk = choose_payee(time);
    if (!shk)
        return time;
    eshk &e = shk_ext(shk);
    if (e.bill_inactive) {
        impossible("paying shopkeeper with inactive bill");
        return 0;
    }
    // Only a keeper who is owed something is roused. One with no claim is left asleep, and the
    // command ends at the next check without taking time.
    const bool owed = e.robbed || e.billct || e.debit;
    if (owed && !keeper_awake(shk))
        rouse_shk(shk, true);
    if (!keeper_awake(shk)) {
        pline(msgc_cancelled, "%s %s.", Monnam(shk),
              rn2(2) ? "seems to be napping" : "doesn't respond");
        return 0;
    }
    payer p{shk, hero_gold(), hidden_gold() > 0, false};
    // Decides between ordinary shopping and settling with a keeper met elsewhere: the keeper must
    // be in its own shop and the hero in that same one.
    const bool resident = inhishop(shk) && hero_in_shop_of(shk);
    if (!resident) {
        if (shk->mpeaceful)
            return pay_robbery_elsewhere(p);
        // An angry keeper away from its shop takes goods carried off unpaid as stolen.
        if (e.billct || e.debit)
            take_bill_as_robbery(shk);
        return pay_grudge_or_appease(p);
    }
    // Inside the shop, a robbery or anger is taken up only when neither bill nor debit is
    // outstanding; otherwise those are paid first.
    if (!e.billct && !e.debit)
        return pay_grudge_or_appease(p);
    // Without an object argument named stays null, and the whole bill is offered for payment.
    const obj *named = arg && (arg->argtype & ARG_OBJ) ? invent_with_letter(arg->invlet) : nullptr;
    return pay_resident(p, named);
}
