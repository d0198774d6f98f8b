// What the hero owes a shop besides the bill: container contents, gold picked up, goods
// taken or destroyed, usage fees; freeing objects without losing track of the accounts; and
// the displays of used-up goods and of credit and debt.

#include "shk.h"

#include "dungeon.h"
#include "encumbrance.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "menulist.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_names.h"
#include "mon_react.h"
#include "monst_types.h"
#include "move.h"
#include "obj_location.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "pickup.h"
#include "prompts.h"
#include "rng.h"
#include "shk_internal.h"
#include "terrain.h"
#include "timer.h"
#include "vision.h"
#include "wield.h"
#include "zandrel_types.h"

namespace {

// Tells which contents the keeper would pay for when a container is sold; contained_cost uses it
// in its selling mode. Unpaid goods drop out because they are still the shop's.
bool sells_back(monst *shk, const obj *o)
{
    return saleable(shk, o) && !o->unpaid && o->otyp != HEAVY_IRON_BALL &&
           !partly_eaten_food(o) && !short_candle(o);
}

// The value of goods taken from the shop: with ininv only what is unpaid counts, else
// whatever is not the hero's, and the hero's mark is cleared.
int32_t stolen_item_value(obj *o, monst *shk, bool ininv)
{
    // With ininv set the objects keep their marks and only their value is read; the other mode
    // below also changes them.
    if (ininv)
        return o->unpaid ? o->quan * get_cost(o, shk) : 0;
    const int32_t value = o->no_charge || partly_eaten_food(o) ? 0 : o->quan * get_cost(o, shk);
    o->no_charge = 0;
    return value;
}

// Coins are skipped here because stolen_value adds them through contained_gold. A nested container
// is priced as an item first and then for what it holds, at any depth.
int32_t stolen_contents(obj *container, monst *shk, bool ininv)
{
    int32_t price = 0;
    for (obj *o = container->cobj; o; o = o->nobj) {
        if (o->oclass == OCLASS_COIN)
            continue;
        price += stolen_item_value(o, shk, ininv);
        if (has_contents(o))
            price += stolen_contents(o, shk, ininv);
    }
    return price;
}

// The container's own price follows the same two modes as its contents: with ininv it counts when
// unpaid, otherwise it counts unless marked no_charge, and that mark is then cleared.
int32_t stolen_container(obj *container, monst *shk, bool ininv)
{
    int32_t price = 0;
    if (ininv) {
        if (container->unpaid)
            price += get_cost(container, shk);
    } else {
        if (!container->no_charge)
            price += get_cost(container, shk);
        container->no_charge = 0;
    }
    return price + stolen_contents(container, shk, ininv);
}

// Takes a chain rather than a container, so callers pass cobj. An empty chain gives false, which
// also ends the recursion at objects that hold nothing.
bool any_unpaid(const obj *chain)
{
    for (const obj *o = chain; o; o = o->nobj)
        if (o->unpaid || any_unpaid(o->cobj))
            return true;
    return false;
}

struct fee_rule {
    int otyp;
    int kind;
};
enum fee_kind { fee_half, fee_fifth, fee_charged_instrument, fee_tenth };
// clang-format off
constexpr fee_rule fee_rules[] = {
//   object               fee
    {MAGIC_MARKER,        fee_half},
    {BAG_OF_TRICKS,       fee_fifth},
    {HORN_OF_PLENTY,      fee_fifth},
    {POT_OIL,             fee_fifth},
    {BRASS_LANTERN,       fee_charged_instrument},
    {OIL_LAMP,            fee_charged_instrument},
    {MAGIC_FLUTE,         fee_charged_instrument},
    {TOOLED_HORN,         fee_charged_instrument},
    {FROST_HORN,          fee_charged_instrument},
    {FIRE_HORN,           fee_charged_instrument},
    {WOODEN_HARP,         fee_charged_instrument},
    {MAGIC_HARP,          fee_charged_instrument},
    {BELL,                fee_charged_instrument},
    {BUGLE,               fee_charged_instrument},
    {LEATHER_DRUM,        fee_charged_instrument},
    {DRUM_OF_EARTHQUAKE,  fee_charged_instrument},
    {TINNING_KIT,         fee_tenth},
    {CAN_OF_GREASE,       fee_tenth},
    {EXPENSIVE_CAMERA,    fee_tenth},
    {CRYSTAL_BALL,        fee_tenth},
};
// clang-format on
static_assert(std::size(fee_rules) == 20);

// Turns the price tmp into the fee for one use. For a price of 500 a marker costs 250, a bag of
// tricks 100, a spellbook 500 - 100 = 400, and a magic lamp in its alternative use 500 + 166 =
// 666. Otherwise the magic lamp costs the oil lamp's base price, whatever tmp is.
int32_t usage_fee(const obj *otmp, int32_t tmp, bool altusage)
{
    if (otmp->otyp == MAGIC_LAMP)
        return altusage ? tmp + tmp / 3 : objects[OIL_LAMP].oc_cost;
    if (otmp->oclass == OCLASS_SPELLBOOK)
        return tmp - tmp / 5;
    // Wands follow the charged rule as a class and need no row in the table. An object that
    // matches neither keeps -1 and pays the full price.
    int kind = otmp->oclass == OCLASS_WAND ? fee_charged_instrument : -1;
    for (const fee_rule &r : fee_rules)
        if (r.otyp == otmp->otyp)
            kind = r.kind;
    switch (kind) {
    case fee_half: return tmp / 2;
    case fee_fifth: return tmp / 5;
    // While more than one charge is left a use costs a quarter of the price; with spe at 1 or
    // below the whole price is due.
    case fee_charged_instrument: return otmp->spe > 1 ? tmp / 4 : tmp;
    case fee_tenth: return tmp / 10;
    default: return tmp;
    }
}

// An inactive bill is out of use while its keeper is away: it shows no debt.
int32_t reported_debt(monst *shk) { return shk_ext(shk).bill_inactive ? 0 : shop_debt(shk); }

// With current set, a missing credit or debt is stated outright; for other keepers the zero
// amounts are passed over in silence.
void report_keeper(monst *shk, bool current)
{
    const eshk &e = shk_ext(shk);
    const char *where = shtypes[e.shoptype - RTYPE_SHOP].name;
    if (e.credit)
        pline(msgc_info, "You have %ld %s credit at %s %s.", long(e.credit), currency(e.credit),
              shk_possessive(shk), where);
    else if (current)
        pline(msgc_info, "You have no credit in here.");
    const int32_t debt = reported_debt(shk);
    if (debt)
        pline(msgc_info, "You owe %s %ld %s.", shkname(shk), long(debt), currency(debt));
    else if (current)
        pline(msgc_info, "You don't owe any money here.");
}

}  // namespace

bool is_container_obj(const obj *otmp) { return is_container_type(otmp->otyp); }

// find_oid also searches the bill-object list of every level, where used-up objects lie.
obj *bill_object(const bill_x &entry) { return find_oid(entry.bo_id); }

// The price argument is a running total: the result is that amount plus the contents. A caller
// starting at 100 with contents worth 40 gets 140.
int32_t contained_cost(const obj *container, monst *shk, int32_t price, bool usell,
                       bool unpaid_only)
{
    for (obj *o = container->cobj; o; o = o->nobj) {
        if (o->oclass == OCLASS_COIN)
            continue;
        if (usell) {
            // The selling price from set_cost is added once per stack, while get_cost below is a
            // unit price and is multiplied by the quantity.
            if (sells_back(shk, o))
                price += set_cost(o, shk);
        } else if (!o->no_charge && (!unpaid_only || o->unpaid)) {
            price += get_cost(o, shk) * o->quan;
        }
        // Assigned, not added: the total so far goes into the recursive call and comes back inside
        // its result, so adding would count it twice.
        if (has_contents(o))
            price = contained_cost(o, shk, price, usell, unpaid_only);
    }
    return price;
}

// A coin object's quantity is its value. Gold in nested containers is included; other objects add
// 0.
int32_t contained_gold(const obj *container)
{
    int32_t gold = 0;
    for (const obj *o = container->cobj; o; o = o->nobj)
        gold += o->oclass == OCLASS_COIN ? o->quan : has_contents(o) ? contained_gold(o) : 0;
    return gold;
}

// Looks at the contents alone, so an unpaid container holding nothing unpaid gives false.
bool has_priced_contents(const obj *otmp)
{
    for (const obj *o = otmp->cobj; o; o = o->nobj)
        if (o->unpaid || has_priced_contents(o))
            return true;
    return false;
}

// Clears the no_charge marks that dropped_container sets, down through nested containers. Without
// this, goods inside would still count as free of charge when priced later.
void picked_container(obj *container)
{
    for (obj *o = container->cobj; o; o = o->nobj) {
        if (o->oclass == OCLASS_COIN)
            continue;
        o->no_charge = 0;
        if (has_contents(o))
            picked_container(o);
    }
}

// Marks as the hero's own whatever is neither unpaid nor part of a sale the shop would accept.
// With sale set, goods the shop deals in stay unmarked and are priced like its stock from then on.
void dropped_container(obj *container, monst *shk, bool sale)
{
    for (obj *o = container->cobj; o; o = o->nobj) {
        if (o->oclass == OCLASS_COIN)
            continue;
        if (!o->unpaid && !(sale && saleable(shk, o)))
            o->no_charge = 1;
        if (has_contents(o))
            dropped_container(o, shk, sale);
    }
}

// Charges the hero for gold taken on a shop's square. Credit pays first and the rest becomes debt:
// with a credit of 30, taking 100 erases the credit and adds 70 to both debit and loan.
void costly_gold(xchar x, xchar y, int32_t amount)
{
    if (!costly_spot(x, y))
        return;
    monst *shk = shop_keeper(level, *in_rooms(level, x, y, RTYPE_SHOP));
    if (!shk)
        return;
    eshk &e = shk_ext(shk);
    if (e.credit >= amount) {
        // An amount equal to the credit also ends here: the message says it is erased, and the
        // subtraction leaves 0.
        if (e.credit > amount)
            pline(msgc_unpaid, "Your credit is reduced by %ld %s.", long(amount), currency(amount));
        else
            pline(msgc_unpaid, "Your credit is erased.");
        e.credit -= amount;
        return;
    }
    const int32_t rest = amount - e.credit;
    if (e.credit)
        pline(msgc_unpaid, "Your credit is erased.");
    // The wording depends on the debt from before this charge, so the message has to come ahead of
    // the addition.
    if (e.debit)
        pline(msgc_unpaid, "Your debt increases by %ld %s.", long(rest), currency(rest));
    else
        pline(msgc_unpaid, "You owe %s %ld %s.", shkname(shk), long(rest), currency(rest));
    e.debit += rest;
    // The same amount goes into loan, which keeps the part of the debit that came from picked-up
    // gold apart from fees.
    e.loan += rest;
    e.credit = 0;
}

// Charges for goods that leave the shop's control at x, y and returns the amount charged, or 0
// when no keeper is at home there or the goods have no value. The non-peaceful path books the full
// value as robbed and leaves credit alone; the peaceful one draws on credit first.
int32_t stolen_value(obj *otmp, xchar x, xchar y, bool peaceful, bool silent)
{
    const char *rooms = in_rooms(level, x, y, RTYPE_SHOP);
    monst *shk = *rooms ? shop_keeper(level, *rooms) : nullptr;
    if (!shk || !inhishop(shk))
        return 0;
    eshk &e = shk_ext(shk);
    int32_t value = 0;
    if (otmp->oclass == OCLASS_COIN) {
        value = otmp->quan;
    } else if (is_container_obj(otmp) && has_contents(otmp)) {
        // A single unpaid object at any depth switches the whole container to counting unpaid
        // goods. Its gold is then left out, since gold carries no such mark in this reckoning.
        const bool ininv = any_unpaid(otmp->cobj);
        value = stolen_container(otmp, shk, ininv);
        if (!ininv)
            value += contained_gold(otmp);
    } else if (!otmp->no_charge && saleable(shk, otmp)) {
        value = otmp->quan * get_cost(otmp, shk);
    }
    if (!value)
        return 0;
    if (!peaceful) {
        e.robbed += value;
        if (!silent) {
            if (isok_position(shk->mx, shk->my) && cansee(shk->mx, shk->my))
                pline_once(msgc_npcanger, "%s booms: \"%s, you are a thief!\"", Monnam(shk),
                           u.uplname);
            else
                pline_once(msgc_npcanger, "You hear a scream, \"Thief!\"");
        }
        // Pursuit and the guards' anger follow even when silent is set; that flag holds back just
        // the accusation.
        hot_pursuit(shk);
        angry_guards(false);
        return value;
    }
    // Has to be read before check_credit, because the messages below compare the credit before the
    // charge with what is left after it.
    const bool had_credit = e.credit > 0;
    const int32_t owed = check_credit(value, shk);
    // The keeper's own mood decides the account, not the peaceful argument: an angry keeper books
    // the remainder as robbed even on this path.
    if (shk->mpeaceful)
        e.debit += owed;
    else
        e.robbed += owed;
    if (silent)
        return owed;
    const char *still = "";
    // There are three outcomes. With a credit of 100, a value of 60 leaves 40 and reports it; a
    // value of 100 leaves nothing and reports that; a value of 150 falls through to say the hero
    // still owes 50.
    if (had_credit) {
        if (e.credit) {
            pline(msgc_info, "You have %ld %s credit remaining.", long(e.credit),
                  currency(e.credit));
            return owed;
        }
        if (!owed) {
            pline(msgc_info, "You have no credit remaining.");
            return owed;
        }
        still = "still ";
    }
    if (otmp->oclass == OCLASS_COIN)
        pline(msgc_info, "You %sowe %s %ld %s!", still, shkname(shk), long(owed), currency(owed));
    else
        pline(msgc_info, "You %sowe %s %ld %s for %s!", still, shkname(shk), long(owed),
              currency(owed), otmp->quan > 1 ? "them" : "it");
    return owed;
}

void costly_damage_obj(obj *otmp)
{
    if (!otmp->unpaid) {
        impossible("costly_damage_obj: object wasn't unpaid!");
        return;
    }
    // While monsters are moving the bill value is adjusted without a word; on the hero's own move
    // the damaged object is put on the bill as bought.
    if (flags.mon_moving) {
        adjust_bill_val(otmp);
        return;
    }
    if (current_shk()) {
        pline(msgc_unpaid, "You damage it, you pay for it!");
        bill_dummy_object(otmp);
    }
}

void check_unpaid_usage(obj *otmp, bool altusage)
{
    // No fee is due outside a shop, for objects that are not unpaid, or for a chargeable type
    // whose charges have run out.
    if (!otmp->unpaid || !u.ushops[0] || (objects[otmp->otyp].oc_charged && otmp->spe <= 0))
        return;
    monst *shk = current_shk();
    if (!shk || !inhishop(shk))
        return;
    eshk &e = shk_ext(shk);
    const int32_t fee = usage_fee(otmp, get_cost(otmp, shk), altusage);
    // The divisions round down, so a cheap object can be free to use: a price of 9 at a tenth
    // gives 0.
    if (!fee)
        return;
    const char *text;
    if (otmp->oclass == OCLASS_SPELLBOOK) {
        const char *scold =
            rn2(2) ? msgprintf("This is no free library, %s!  ", cad(true)) : "";
        text = msgprintf("%sYou owe%s %ld %s.", scold, e.debit > 0 ? " an additional" : "",
                         long(fee), currency(fee));
    } else if (otmp->otyp == POT_OIL) {
        text = msgprintf("That will cost you %ld %s (Zaduziian Fuel Tax).", long(fee),
                         currency(fee));
    } else {
        const char *hey = !rn2(3) ? "Hey!  " : "";
        const char *ahem = !rn2(3) ? "Ahem.  " : "";
        text = msgprintf("%s%sUsage fee, %ld %s.", hey, ahem, long(fee), currency(fee));
    }
    // A keeper who cannot speak up now says nothing, but the fee below is added to the debit all
    // the same.
    if (!(shk->msleeping && !shk->mcanmove) && keeper_awake(shk))
        verbalize(msgc_unpaid, "%s", text);
    e.debit += fee;
}

void check_unpaid(obj *otmp) { check_unpaid_usage(otmp, false); }

// Disposes of an object and keeps the shop's accounts straight. A billed object that is used up is
// not freed: it moves to the level's billobjs so that its entry still has something to name. With
// merge given, its billed quantity passes to that object's entry and the object itself is freed.
void obfree(obj *otmp, obj *merge)
{
    // The monster on the other end must be released too, or it would stay marked as leashed to an
    // object that is gone.
    if (otmp->otyp == LEASH && otmp->leashmon)
        for (monst *m = level ? level->monlist : nullptr; m; m = m->nmon)
            if (m->m_id == uint32_t(otmp->leashmon)) {
                m->mleashed = 0;
                otmp->leashmon = 0;
            }
    if (otmp->oclass == OCLASS_FOOD)
        obj_stop_timers(otmp);
    // Tracked pointers to the object are cleared first, since they would otherwise point at freed
    // memory.
    for (obj *&tracked : u.utracked)
        if (tracked == otmp)
            tracked = nullptr;
    // Contents go through obfree one by one, so billed goods inside a destroyed container get
    // their own used-up entries.
    delete_contents(otmp);
    bill_x *bp = nullptr;
    // The unpaid mark leads to whichever keeper bills the object. Failing that, the bill of the
    // shop the hero is in is searched, provided it is active.
    monst *shk = level && otmp->unpaid ? billing_keeper(otmp, &bp) : nullptr;
    if (level && !shk && (shk = current_shk()) && !shk_ext(shk).bill_inactive)
        bp = onbill(otmp, shk, true);
    if (bp) {
        if (!merge) {
            bp->useup = 1;
            otmp->unpaid = 0;
            unwield_silently(otmp);
            // The object must be on the floating chain at this point, as it is unlinked from
            // there. Callers therefore extract it from wherever it lay before calling.
            extract_nobj(otmp, &turnstate.floating_objects, &level->billobjs, OBJ_ONBILL);
            obj_stop_timers(otmp);
            return;
        }
        bill_x *bpm = bill_entry(shk_ext(shk), merge);
        if (!bpm) {
            impossible("obfree: not on bill??");
            return;
        }
        // Two stacks become one line on the bill: entries for 3 and 2 leave one for 5, and the
        // absorbed entry is removed.
        bpm->bquan += bp->bquan;
        remove_bill_entry(shk, bp);
    }
    unwield_silently(otmp);
    dealloc_obj(otmp);
}

void delete_contents(obj *container)
{
    // Reads the head anew each round because extraction unlinks it. Extraction has to come first,
    // since obfree takes a billed object from the floating chain.
    while (obj *o = container->cobj) {
        obj_extract_self(o);
        obfree(o, nullptr);
    }
}

// Mode 0 returns the number of lines the list would have, so a caller can tell whether there is
// anything to show; other modes display the list and return 0.
int doinvbill(int mode)
{
    monst *shk = current_shk();
    if (!shk || !inhishop(shk)) {
        if (mode)
            impossible("doinvbill: no shopkeeper?");
        return 0;
    }
    eshk &e = shk_ext(shk);
    if (e.bill_inactive) {
        impossible("doinvbill: inactive bill");
        return 0;
    }
    if (!mode) {
        int n = e.debit ? 1 : 0;
        for (int i = 0; i < e.billct; i++) {
            const bill_x &bp = e.bill[i];
            const obj *o = bill_object(bp);
            // A stack that is partly used up counts too: its billed quantity is then larger than
            // what remains of it.
            if (bp.useup || (o && bp.bquan > o->quan))
                n++;
        }
        return n;
    }
    zd_menulist menu;
    init_menulist(&menu);
    add_menu_txt(&menu, "Unpaid articles already used up:", MI_TEXT);
    add_menu_txt(&menu, "", MI_TEXT);
    int32_t total = 0;
    int lines = 0;
    for (int i = 0; i < e.billct; i++) {
        const bill_x &bp = e.bill[i];
        obj *o = bill_object(bp);
        if (!o) {
            impossible("Bad shopkeeper administration.");
            dealloc_menulist(&menu);
            return 0;
        }
        // If 5 were billed and 3 remain, 2 are charged; at a price of 10 that line reads 20. A
        // wholly used-up entry is charged for its full billed quantity.
        const int32_t used = bp.useup ? bp.bquan : bp.bquan - o->quan;
        if (used <= 0)
            continue;
        const int32_t cost = used * bp.price;
        // Named without its price mark; a used-up object has none to put back.
        const bool was_unpaid = o->unpaid;
        o->unpaid = 0;
        add_menu_txt(&menu, xprname(o, nullptr, 'x', false, cost, used), MI_NORMAL);
        o->unpaid = was_unpaid;
        total += cost;
        lines++;
    }
    if (e.debit) {
        // The blank line sets fees apart from goods, so it is left out when there are no goods
        // above it.
        if (lines)
            add_menu_txt(&menu, "", MI_TEXT);
        add_menu_txt(&menu,
                     msgprintf("%c - %-45s %6ld %s", '$', "usage charges and/or other fees",
                               long(e.debit), currency(e.debit)),
                     MI_NORMAL);
        total += e.debit;
    }
    add_menu_txt(&menu, "", MI_TEXT);
    add_menu_txt(&menu, msgprintf("%c - %-45s %6ld %s", '*', "Total:", long(total), currency(total)),
                 MI_NORMAL);
    display_menu(&menu, nullptr, PICK_NONE, PLHINT_CONTAINER, nullptr);
    return 0;
}

// The local keeper is reported first and in full, then the others on this level with credit or
// debt. Outside a shop here is null and the loop does all the work.
void shopper_financial_report()
{
    monst *here = shop_keeper(level, inside_shop(level, u.ux, u.uy));
    if (here && !shk_ext(here).credit && !reported_debt(here)) {
        pline(msgc_info, "You have no credit or debt in here.");
        // The single line above has covered both accounts, so the detailed report is skipped.
        here = nullptr;
    }
    if (here)
        report_keeper(here, true);
    for (monst *shk = next_shkp(level->monlist, false); shk; shk = next_shkp(shk->nmon, false))
        if (shk != here && (shk_ext(shk).credit || reported_debt(shk)))
            report_keeper(shk, false);
}
