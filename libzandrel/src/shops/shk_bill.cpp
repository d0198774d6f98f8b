// The shopkeeper's bill: adding and removing entries, splitting and merging billed stacks,
// paying the bill off, and moving gold between the hero and a keeper.

#include "shk.h"

#include <cstring>

#include "checkpoint.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_names.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "rng.h"
#include "save.h"
#include "shk_internal.h"
#include "steal.h"
#include "steal_inv.h"
#include "timer.h"
#include "worn.h"

// Keeps each keeper's bill in step with the objects it names. An entry refers to its object by id
// and holds a unit price and quantity, while the object carries the unpaid mark; adding, splitting
// and removing must change both sides. Goods already used up are kept on a level's billobjs list
// until the bill is forgotten. An object may be carried away from its shop, so billing_keeper
// searches beyond the current level. Payment draws on credit first and then moves coins between
// the hero and the keeper.
bill_x *bill_entry(eshk &e, const obj *o)
{
    for (int i = 0; i < e.billct; i++)
        if (e.bill[i].bo_id == o->o_id)
            return &e.bill[i];
    return nullptr;
}

namespace {

// The first keeper of a monster chain whose bill, active or not, has the object.
monst *billing_keeper_in(monst *chain, const obj *otmp, bill_x **entry)
{
    // The entry is assigned inside the test, so a search that finds no keeper leaves no stale
    // pointer behind.
    for (monst *m = chain; m; m = m->nmon)
        if (!m->deadmonster && m->isshk && ESHK(m) && (*entry = bill_entry(shk_ext(m), otmp)))
            return m;
    return nullptr;
}

// An unpaid object is on a bill already, maybe that of another keeper whose shop it was
// carried off from.
bool billed(const obj *otmp, monst *shk) { return otmp->unpaid || onbill(otmp, shk, true); }

void add_to_billobjs(obj *otmp)
{
    // The object is taken off the floating list just below, so one that is still held somewhere
    // would corrupt its chain.
    if (otmp->where != OBJ_FREE)
        panic("add_to_billobjs: obj not free");
    // A used-up object exists only to be paid for; a timer still running could act on it.
    obj_stop_timers(otmp);
    extract_nobj(otmp, &turnstate.floating_objects, &level->billobjs, OBJ_ONBILL);
}

void bill_box_content(obj *container, bool dummy, monst *shk)
{
    for (obj *o = container->cobj; o; o = o->nobj) {
        // Coins are charged through costly_gold instead. An object marked no-charge is passed over
        // together with whatever it holds.
        if (o->oclass == OCLASS_COIN || o->no_charge)
            continue;
        add_one_tobill(o, dummy, shk);
        if (has_contents(o))
            bill_box_content(o, dummy, shk);
    }
}

void clear_no_charge(obj *chain)
{
    // Goes down into containers at any depth; an empty one ends the recursion through its null
    // chain.
    for (obj *o = chain; o; o = o->nobj) {
        o->no_charge = 0;
        clear_no_charge(o->cobj);
    }
}

// Clears the marks of what the bill names in a chain and the contents of its objects;
// whether it cleared any.
bool forget_marks(eshk &e, obj *chain)
{
    bool cleared = false;
    for (obj *o = chain; o; o = o->nobj) {
        // Both tests are needed: the mark alone could belong to another keeper's bill. The entries
        // must therefore still be in place when this runs.
        if (o->unpaid && bill_entry(e, o)) {
            o->unpaid = 0;
            cleared = true;
        }
        // The |= always makes the call, so contents are searched even after a mark has been
        // cleared.
        cleared |= forget_marks(e, o->cobj);
    }
    return cleared;
}

bool forget_carried_marks(eshk &e, monst *chain)
{
    bool cleared = false;
    for (monst *m = chain; m; m = m->nmon)
        cleared |= forget_marks(e, m->minvent);
    return cleared;
}

// Frees the used-up objects the bill names from a level's bill-object list, which also holds
// those of the level's other keepers; whether it freed any.
bool free_used_up(eshk &e, struct level *lev)
{
    bool freed = false;
    for (obj *o = lev->billobjs, *next; o; o = next) {
        // Saved before the object is unlinked, since its nobj then belongs to another list and the
        // object is freed.
        next = o->nobj;
        if (bill_entry(e, o)) {
            extract_nobj(o, &lev->billobjs, &turnstate.floating_objects, OBJ_FREE);
            dealloc_obj(o);
            freed = true;
        }
    }
    return freed;
}

const char *honorific(const monst *shk)
{
    if (!shk->mpeaceful)
        return "\"For you, scum";
    static constexpr const char *honors[] = {"good", "honored", "most gracious", "esteemed",
                                             "most renowned and sacred"};
    // rn2 gives 0 to 3, and the extra step for a demigod gives 1 to 4, which just fits the five
    // entries. The last one is thus kept for demigods.
    int i = rn2(4);
    if (u.uevent.udemigod)
        i++;
    const char *who = youmonst.data->mlet == mons[PM_HUMAN].mlet
                          ? (u.ufemale ? " lady" : " sir")
                          : " creature";
    // The quotation mark opened here is closed by the message in bill_message.
    return msgprintf("\"For you, %s%s", honors[i], who);
}

void bill_message(const obj *otmp, monst *shk, int32_t ltmp, bool ininv)
{
    // A keeper that is not awake cannot speak, so the price is told as a plain fact.
    if (!keeper_awake(shk)) {
        if (!ltmp)
            pline(msgc_monneutral, "%s does not notice.", Monnam(shk));
        else
            pline(msgc_unpaid, "The list price of %s is %ld %s%s.", the(xname(otmp)), long(ltmp),
                  currency(ltmp), otmp->quan > 1 ? " each" : "");
        return;
    }
    if (!ltmp) {
        pline(msgc_noconsequence, "%s has no interest in %s.", Monnam(shk), the(xname(otmp)));
        return;
    }
    const char *address = honorific(shk);
    if (ininv)
        pline(msgc_unpaid, "%s; only %ld %s %s.\"", address, long(ltmp),
              otmp->quan > 1 ? "per" : "for this", singular(otmp, xname));
    else
        pline(msgc_unpaid, "%s will cost you %ld %s%s.", The(xname(otmp)), long(ltmp),
              currency(ltmp), otmp->quan > 1 ? " each" : "");
}

}  // namespace

monst *billing_keeper(const obj *otmp, bill_x **entry)
{
    *entry = nullptr;
    if (level) {
        // A change of temper reprices the bill, so it is settled before an entry is handed out and
        // its price read.
        settle_keepers_tempers(level);  // keepers elsewhere are only read
        if (monst *shk = billing_keeper_in(level->monlist, otmp, entry))
            return shk;
    }
    // Searched next, because a keeper in transit between levels is in no level's monster list.
    for (monst *chain : {migrating_mons, turnstate.migrating_pets})
        if (monst *shk = billing_keeper_in(chain, otmp, entry))
            return shk;
    for (struct level *lev : levels)
        if (lev && lev != level)
            if (monst *shk = billing_keeper_in(lev->monlist, otmp, entry))
                return shk;
    return nullptr;
}

bill_x *onbill(const obj *otmp, monst *shk, bool silent)
{
    if (shk) {
        eshk &e = shk_ext(shk);
        // An inactive bill gives null here, whereas billing_keeper reads entries whether the bill
        // is active or not.
        if (e.bill_inactive) {
            impossible("onbill: adding to inactive bill");
            return nullptr;
        }
        for (int i = 0; i < e.billct; i++)
            if (e.bill[i].bo_id == otmp->o_id) {
                if (!otmp->unpaid)
                    impossible("onbill: paid obj on bill?");
                return &e.bill[i];
            }
    }
    // Without a keeper, or without a match on this keeper's bill, an unpaid mark is reported
    // unless the caller expects it.
    if (otmp->unpaid && !silent)
        impossible("onbill: unpaid obj not on bill?");
    return nullptr;
}

void remove_bill_entry(monst *shk, bill_x *bp)
{
    eshk &e = shk_ext(shk);
    // The last entry fills the gap, so the order of the bill is not kept and pointers to the last
    // entry go stale. Removing index 1 of 5 leaves a count of 4 with old entry 4 at index 1.
    e.billct--;
    *bp = e.bill[e.billct];
}

void add_one_tobill(obj *otmp, bool dummy, monst *shk)
{
    if (!shk || !inhishop(shk) || billed(otmp, shk) || partly_eaten_food(otmp))
        return;
    eshk &e = shk_ext(shk);
    // A full bill leaves the object unmarked, and so it really is free.
    if (e.billct == max_bill_entries) {
        pline(msgc_consequence, "You got that for free!");
        return;
    }
    // An object marked no-charge belongs to the hero: picking it up uses up the mark and puts
    // nothing on the bill.
    if (otmp->no_charge) {
        otmp->no_charge = 0;
        return;
    }
    // The price is for one unit and the quantity is that of the moment, which lets
    // sub_one_frombill see later how many were used up.
    e.bill[e.billct] = {otmp->o_id, dummy, get_cost(otmp, shk), otmp->quan};
    e.billct++;
    // Set before the object can move to billobjs, where forget_marks no longer looks.
    otmp->unpaid = 1;
    if (dummy)
        add_to_billobjs(otmp);
}

void addtobill(obj *otmp, bool ininv, bool dummy, bool silent)
{
    monst *shk = current_shk();
    if (!shk || !inhishop(shk) || billed(otmp, shk) || partly_eaten_food(otmp))
        return;
    eshk &e = shk_ext(shk);
    if (e.billct == max_bill_entries) {
        if (!silent)
            pline(msgc_consequence, "You got that for free!");
        return;
    }
    if (otmp->oclass == OCLASS_COIN) {
        costly_gold(otmp->ox, otmp->oy, otmp->quan);
        return;
    }
    // For a container this is the price of the container itself; the price of its contents is
    // added further down.
    int32_t ltmp = otmp->no_charge ? 0 : get_cost(otmp, shk);
    if (!is_container_obj(otmp) || !has_contents(otmp)) {
        if (otmp->no_charge) {
            otmp->no_charge = 0; // the hero's own again: nothing to tell
            return;
        }
        add_one_tobill(otmp, dummy, shk);
    } else {
        const int32_t cltmp = contained_cost(otmp, shk, 0, false, false);
        const int32_t gltmp = contained_gold(otmp);
        // Container and contents are billed separately, so the hero's own box can hold goods that
        // must be paid for.
        if (ltmp)
            add_one_tobill(otmp, dummy, shk);
        if (cltmp)
            bill_box_content(otmp, dummy, shk);
        // Must come after bill_box_content, which reads these marks to decide what to leave off
        // the bill.
        clear_no_charge(otmp->cobj);
        ltmp += cltmp;
        if (gltmp) {
            costly_gold(otmp->ox, otmp->oy, gltmp);
            // Gold alone has been dealt with by costly_gold, so no price is announced for the
            // container.
            if (!ltmp)
                return;
        }
        otmp->no_charge = 0;
    }
    if (!silent)
        bill_message(otmp, shk, ltmp, ininv);
}

void sub_one_frombill(obj *otmp, monst *shk)
{
    bill_x *bp = onbill(otmp, shk, true);
    if (!bp) {
        bill_x *theirs;
        // The mark is removed only if no keeper anywhere has the object on a bill.
        if (otmp->unpaid && !billing_keeper(otmp, &theirs)) {
            otmp->unpaid = 0;
            impossible("sub_one_frombill: unpaid object not on bill");
        }
        return;  // goods of another keeper stay on its bill
    }
    otmp->unpaid = 0;
    // With 5 billed and 3 left, the copy stands for the 2 that are gone, and the 3 leave the bill.
    if (otmp->quan < bp->bquan) {
        // Part of the billed stack was used up: that part stays billed as a used-up copy.
        obj *copy = newobj(0, otmp);
        copy->o_id = next_ident();
        copy->quan = bp->bquan - otmp->quan;
        // Name, contents, timers, light and worn state belong to the remaining stack and must not
        // be shared with the copy.
        copy->oattached = ATTACHED_NONE;
        copy->onamelth = 0;
        copy->oxlth = 0;
        copy->owt = 0;
        copy->cobj = nullptr;
        copy->timed = 0;
        copy->lamplit = 0;
        copy->owornmask = 0;
        copy->where = OBJ_FREE;
        copy->unpaid = 1;
        // The entry is turned over to the copy instead of being replaced, which keeps the agreed
        // unit price.
        bp->bo_id = copy->o_id;
        bp->bquan = copy->quan;
        bp->useup = 1;
        add_to_billobjs(copy);
        return;
    }
    remove_bill_entry(shk, bp);
}

void subfrombill(obj *otmp, monst *shk)
{
    sub_one_frombill(otmp, shk);
    // The recursion covers nested containers; coins are left out because they are not billed as
    // objects.
    for (obj *o = otmp->cobj; o; o = o->nobj)
        if (o->oclass != OCLASS_COIN)
            subfrombill(o, shk);
}

void splitbill(obj *stack, obj *otmp)
{
    bill_x *bp;
    monst *shk = billing_keeper(stack, &bp);
    if (!shk) {
        impossible("splitbill: not on bill?");
        return;
    }
    if (bp->bquan < otmp->quan)
        impossible("Negative quantity on bill??");
    if (bp->bquan == otmp->quan)
        impossible("Zero quantity on bill??");
    // Splitting 4 off a billed 10 leaves 6 on the old entry and gives the new object its own entry
    // for 4 at the same unit price.
    bp->bquan -= otmp->quan;
    eshk &e = shk_ext(shk);
    // With no room for another entry the split-off part becomes free, and its mark must go because
    // no bill would name it.
    if (e.billct == max_bill_entries) {
        otmp->unpaid = 0;
        return;
    }
    e.bill[e.billct++] = {otmp->o_id, false, bp->price, otmp->quan};
}

bool same_price(const obj *a, const obj *b)
{
    bill_x *ba, *bb;
    monst *sa = billing_keeper(a, &ba), *sb = billing_keeper(b, &bb);
    if (!sa || !sb) {
        impossible("same_price: object wasn't on any bill!");
        return false;
    }
    // Unit prices are compared, not totals, and equal prices at two different keepers do not count
    // as the same.
    return sa == sb && ba->price == bb->price;
}

int32_t unpaid_cost(const obj *otmp)
{
    bill_x *bp;
    if (!billing_keeper(otmp, &bp)) {
        impossible("unpaid_cost: object wasn't on any bill!");
        return 0;
    }
    // Uses the object's present quantity, so units already used up are not included, unlike in
    // addupbill.
    return otmp->quan * bp->price;
}

void adjust_bill_val(obj *otmp)
{
    if (!otmp->unpaid) {
        impossible("adjust_bill_val: object wasn't unpaid!");
        return;
    }
    bill_x *bp;
    monst *shk = billing_keeper(otmp, &bp);
    if (!shk) {
        impossible("adjust_bill_val: object wasn't on any bill!");
        return;
    }
    // The object may have changed since it was billed; its unit price is worked out anew and the
    // billed quantity stays.
    bp->price = get_cost(otmp, shk);
}

void forget_bill(monst *shk)
{
    eshk &e = shk_ext(shk);
    // The hero may have carried goods to other levels, so each loaded level is searched for what
    // this bill names.
    for (int ledger = 1; ledger < max_ledgers; ledger++) {
        struct level *lev = levels[ledger];
        if (!lev)
            continue;
        bool changed = free_used_up(e, lev);
        changed |= forget_marks(e, lev->objlist);
        changed |= forget_marks(e, lev->buriedobjlist);
        changed |= forget_carried_marks(e, lev->monlist);
        // Levels where nothing was altered are not marked as changed.
        if (changed)
            mark_level_changed(ledger);
    }
    // Objects outside the levels need the same clearing: the pack, the magic chest and those
    // between lists.
    for (obj *chain : {invent, u.magicchestobjs, turnstate.floating_objects})
        forget_marks(e, chain);
    forget_carried_marks(e, migrating_mons);
    forget_carried_marks(e, turnstate.migrating_pets);
    // Reset last, since the searches above recognise objects by the entries still counted.
    e.billct = 0;
}

void setpaid(monst *shk)
{
    forget_bill(shk);
    eshk &e = shk_ext(shk);
    // The grudge in robbed is deliberately not part of this; the callers set or settle it
    // themselves.
    e.credit = e.debit = e.loan = 0;
}

int32_t addupbill(monst *shk)
{
    const eshk &e = shk_ext(shk);
    // Guards against charging for a suspended bill; the caller gets zero and a report.
    if (e.bill_inactive) {
        impossible("adding up inactive bill");
        return 0;
    }
    int32_t total = 0;
    // Uses the billed quantity, so units already consumed are still charged.
    for (int i = 0; i < e.billct; i++)
        total += e.bill[i].price * e.bill[i].bquan;
    return total;
}

int32_t shop_debt(monst *shk)
{
    const eshk &e = shk_ext(shk);
    if (e.bill_inactive) {
        impossible("finding debt on inactive bill");
        return 0;
    }
    return e.debit + addupbill(shk);
}

int32_t check_credit(int32_t tmp, monst *shk)
{
    eshk &e = shk_ext(shk);
    if (!e.credit)
        return tmp;
    // A price of 100 with 30 in credit uses up the credit and returns 70. When both are equal the
    // branch below applies and leaves a credit of zero.
    if (e.credit < tmp) {
        pline(msgc_actionok, "The price is partially covered by your credit.");
        const int32_t rest = tmp - e.credit;
        e.credit = 0;
        return rest;
    }
    pline(msgc_actionok, "The price is deducted from your credit.");
    e.credit -= tmp;
    return 0;
}

void pay(int32_t tmp, monst *shk)
{
    eshk &e = shk_ext(shk);
    if (tmp > 0) {
        // Nothing changes hands when the credit covers the whole price.
        if (const int32_t rest = check_credit(tmp, shk))
            money2mon(shk, rest);
    } else if (tmp < 0) {
        // A negative amount means that the keeper pays the hero, so the sign is turned for
        // money2u.
        money2u(shk, -tmp);
    }
    // Only a payment to the keeper settles its grudge; its own payments never add to it.
    if (e.robbed && tmp > 0)
        e.robbed = e.robbed > tmp ? e.robbed - tmp : 0;
}

int32_t money2mon(monst *mon, int32_t amount)
{
    if (amount <= 0) {
        impossible("%s payment in money2mon!", amount ? "negative" : "zero");
        return 0;
    }
    // The purse is the first coin stack, the one money_cnt counts: a count given at an
    // object prompt can leave a second one behind it.
    obj *gold = findgold(invent);
    // Checked before anything is moved, so a failed payment leaves the purse untouched and returns
    // 0.
    if (!gold || gold->quan < amount) {
        impossible("Paying without %s money?", gold ? "enough" : "");
        return 0;
    }
    // Only the amount due is split off. When the whole stack goes, it may be in a worn slot and
    // has to be taken out of it before it leaves the inventory.
    if (gold->quan > amount)
        gold = splitobj(gold, amount);
    else if (gold->owornmask)
        remove_worn_item(gold, false);
    freeinv(gold);
    add_to_minv(mon, gold);
    return amount;
}

void money2u(monst *mon, int32_t amount)
{
    if (amount <= 0) {
        impossible("%s payment in money2u!", amount ? "negative" : "zero");
        return;
    }
    obj *gold = findgold(mon->minvent);
    if (!gold || gold->quan < amount) {
        impossible("%s paying without %s money?", msgupcasefirst(a_monnam(mon)),
                   gold ? "enough" : "");
        return;
    }
    if (gold->quan > amount)
        gold = splitobj(gold, amount);
    // The coins must leave the monster's chain before the hero's inventory can take them.
    obj_extract_self(gold);
    hold_another_object(gold, "You have no room for the money!", nullptr, nullptr);
}
