// What a shopkeeper does besides billing: the costly squares, buying what the hero drops,
// catching what flies at its door, scolding a hero with a digging tool, and the Kops.

#include "shk.h"

#include <cstdlib>
#include <iterator>

#include "attrib.h"
#include "display.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "makemon.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mon_react.h"
#include "monst_types.h"
#include "move.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "prompts.h"
#include "rng.h"
#include "shk_internal.h"
#include "steal_inv.h"
#include "teleport_pos.h"
#include "terrain.h"
#include "turnloop.h"
#include "u_init_kits.h"
#include "vision.h"

namespace {

bool hero_in_neuter_form() { return (youmonst.data->mflags2 & FlNeuter) != 0; }

// makekops pairs this array with its counts by index, so the order sets how many of each rank
// arrive.
constexpr int k_mndx[] = {PM_KEYSTONE_KOP, PM_KOP_SERGEANT, PM_KOP_LIEUTENANT, PM_KOP_KAPTAIN};
static_assert(std::size(k_mndx) == 4);

bool kop_species_gone(int mndx) { return mvitals[mndx].mvflags & (MV_EXTINCT | MV_GENOCIDED); }

// Places a band around mm, its size growing with depth. At depth 8 with a roll of 3, n is 12 and
// the ranks get 12, 5, 2 and 1.
void makekops(coord mm)
{
    const int n = std::abs(depth(&u.uz)) + rn2(5) + 1;
    const int counts[] = {n, n / 3 + 1, n / 6, n / 9};
    for (int k = 0; k < 4; k++) {
        // Stopping is enough: a zero n / 6 means n / 9 is zero too. With n at 2 the counts are 2,
        // 1, 0, 0.
        if (!counts[k])
            break;
        if (kop_species_gone(k_mndx[k]))
            continue;
        const permonst *ptr = &mons[k_mndx[k]];
        for (int i = 0; i < counts[k]; i++) {
            coord cc;
            if (!enexto(&cc, level, mm.x, mm.y, ptr))
                continue;
            // Each search starts from the last square found, so the band spreads outward instead
            // of crowding one point.
            mm = cc;
            makemon(ptr, level, cc.x, cc.y, 0);
        }
    }
}

// The object stays the hero's. The unpaid mark is read before subfrombill, so shop goods taken off
// the bill are not marked no_charge and remain for sale.
void refuse_sale(obj *otmp, monst *shk, bool container)
{
    if (container)
        dropped_container(otmp, shk, false);
    if (!otmp->unpaid)
        otmp->no_charge = 1;
    subfrombill(otmp, shk);
}

void seems_uninterested(obj *otmp, monst *shk, bool container, bool gold_inside)
{
    // The wording changes when gold was inside, because sellobj has already turned that gold into
    // credit by this point.
    pline(msgc_noconsequence, "%s seems uninterested%s.", Monnam(shk),
          gold_inside ? " in the rest" : "");
    if (container)
        dropped_container(otmp, shk, false);
    otmp->no_charge = 1;
}

// Dropped gold pays the debt first; the rest becomes credit.
void gold_to_credit(eshk &e, int32_t amount)
{
    // With a debit of 30, dropping 50 clears debit and loan and adds 20 to credit. Dropping
    // exactly 30 takes the lower path and still reports the debt as paid off.
    if (amount > e.debit) {
        const int32_t excess = amount - e.debit;
        e.credit += excess;
        if (e.debit) {
            e.debit = e.loan = 0;
            pline(msgc_actionok, "Your debt is paid off.");
        }
        pline(msgc_actionok, "%ld %s %s added to your credit.", long(excess), currency(excess),
              excess == 1 ? "is" : "are");
        return;
    }
    // The loan falls by the same amount but stops at zero, while amount can't exceed debit here,
    // so the debit doesn't go negative.
    e.loan = e.loan > amount ? e.loan - amount : 0;
    e.debit -= amount;
    pline(msgc_actionok, "Your debt is %spaid off.", e.debit ? "partially " : "");
}

// Used when the keeper has no gold at all. The hero gets credit worth nine tenths of the offer, or
// a refusal leaves the object as it was.
void sell_for_credit(obj *otmp, monst *shk, int32_t offer, bool container)
{
    eshk &e = shk_ext(shk);
    // The added 1 keeps the smallest sale from being worth nothing: an offer of 1 gives 0 + 1, an
    // offer of 50 gives 45.
    const int32_t tmpcr = offer * 9 / 10 + (offer < 2 ? 1 : 0);
    // No question is asked when sell_how is 0 or after an earlier 'a'; the trade simply goes
    // through.
    if (shkstate.sell_how && !shkstate.auto_credit) {
        if (shkstate.sell_response == 'n') {
            refuse_sale(otmp, shk, container);
            return;
        }
        pline(msgc_substitute, "%s cannot pay you at present.", Monnam(shk));
        const char c = yn_function(msgprintf("Will you accept %ld %s in credit for %s?",
                                             long(tmpcr), currency(tmpcr), doname(otmp)),
                                   "ynaq", 'y');
        if (c == 'a') {
            shkstate.auto_credit = true;
        } else if (c == 'q' || c != 'y') {
            // 'q' is remembered as 'n', so later objects in the same batch are refused without a
            // prompt, while a plain 'n' refuses only this one.
            if (c == 'q')
                shkstate.sell_response = 'n';
            refuse_sale(otmp, shk, container);
            return;
        }
    }
    shk_names_obj(shk, otmp,
                  shkstate.sell_how ? "You traded %s for %ld zorkmid%s in %scredit."
                                    : "You relinquish %s and acquire %ld zorkmid%s in %scredit.",
                  tmpcr, e.credit > 0 ? "additional " : "");
    e.credit += tmpcr;
    if (container)
        dropped_container(otmp, shk, true);
    subfrombill(otmp, shk);
}

// The terms sellobj has worked out for one cash sale.
struct sale {
    obj *otmp;
    monst *shk;
    // Value of the object and its contents together, before it is limited by the keeper's gold.
    int32_t offer;
    // contents_only means the container itself adds nothing to the offer; some_contents_yours
    // changes the wording of the question.
    bool container, contents_only, some_contents_yours;
};

void sell_for_gold(const sale &s)
{
    obj *otmp = s.otmp;
    monst *shk = s.shk;
    const int32_t shk_money = money_cnt(shk->minvent);
    // The keeper can't pay more than it holds: for goods worth 100 with 60 in hand, it offers
    // "only 60", and accepting hands over everything for 60.
    const int32_t offer = s.offer < shk_money ? s.offer : shk_money;
    char c = shkstate.sell_response;
    // A stored answer skips the question. It is 'a' from sellobj_state(0), or 'y' or 'n' kept from
    // an earlier object.
    if (!c) {
        const char *what = s.contents_only ? (s.some_contents_yours ? " your items in" : " the contents of") : "";
        const bool them = otmp->quan != 1 || s.some_contents_yours;
        c = yn_function(msgprintf("%s offers%s %ld gold piece%s for%s %s %s.  Sell %s?",
                                  Monnam(shk), shk_money < s.offer ? " only" : "", long(offer),
                                  offer == 1 ? "" : "s", what, otmp->unpaid ? "the" : "your",
                                  cxname(otmp), them ? "them" : "it"),
                        "ynaq", 'y');
    }
    switch (c) {
    case 'a':
        // Kept as 'y' so the following objects are sold without asking.
        shkstate.sell_response = 'y';
        [[fallthrough]];
    case 'y':
        if (s.container)
            dropped_container(otmp, shk, true);
        // When the keeper doesn't deal in the container itself, only the contents change hands and
        // the container stays the hero's.
        if (!otmp->unpaid && !saleable(shk, otmp))
            otmp->no_charge = 1;
        subfrombill(otmp, shk);
        pay(-offer, shk);
        shk_names_obj(shk, otmp,
                      !shkstate.sell_how   ? "You relinquish %s and receive %ld gold piece%s in compensation.%s"
                      : s.contents_only    ? "You sold some items inside %s for %ld gold piece%s.%s"
                                           : "You sold %s for %ld gold piece%s.%s",
                      offer, "");
        return;
    case 'q':
        shkstate.sell_response = 'n';
        [[fallthrough]];
    case 'n':
        refuse_sale(otmp, shk, s.container);
        return;
    default:
        impossible("invalid sell response");
        return;
    }
}

}  // namespace

// True for shop squares where goods carry a price. The keeper must be at home, and the square
// recorded in e.shk is left out.
bool costly_spot(int x, int y)
{
    if (!level || !isok_position(x, y))
        return false;
    const char *rooms = in_rooms(level, xchar(x), xchar(y), RTYPE_SHOP);
    monst *shk = *rooms ? shop_keeper(level, *rooms) : nullptr;
    if (!shk || !inhishop(shk))
        return false;
    const eshk &e = shk_ext(shk);
    return inside_shop(level, xchar(x), xchar(y)) && !(x == e.shk.x && y == e.shk.y);
}

// Call this before a batch of drops, since the answers it resets carry over from one object to the
// next. Mode 0 presets 'a' so nothing is asked; mode 2 makes sellobj buy nothing.
void sellobj_state(int mode)
{
    shkstate.sell_how = mode;
    shkstate.auto_credit = false;
    shkstate.sell_response = mode ? 0 : 'a';
}

// Settles an object the hero puts down at x, y. The cases run from returned goods and worthless
// ones, through an angry or robbed keeper, to gold, and only then to a real offer.
void sellobj(obj *otmp, xchar x, xchar y)
{
    const char *rooms = in_rooms(level, x, y, RTYPE_SHOP);
    monst *shk = *rooms ? shop_keeper(level, *rooms) : nullptr;
    if (!shk || !inhishop(shk) || !costly_spot(x, y) || !*u.ushops)
        return;
    eshk &e = shk_ext(shk);
    const bool container = is_container_obj(otmp);
    // Putting back a single unpaid item just undoes its charge. Containers go on, because their
    // contents may be the hero's.
    if (otmp->unpaid && !container && otmp->oclass != OCLASS_COIN) {
        sub_one_frombill(otmp, shk);
        return;
    }
    const int32_t cltmp = container ? contained_cost(otmp, shk, 0, true, false) : 0;
    const int32_t gltmp = container ? contained_gold(otmp) : 0;
    const bool is_gold = otmp->oclass == OCLASS_COIN;
    const bool sellable = saleable(shk, otmp);
    int32_t offer = 0;
    // An unpaid or unwanted container adds nothing itself, so with contents worth 40 the offer is
    // 40, equal to cltmp, and the sale becomes contents_only.
    if (!is_gold)
        offer = (otmp->unpaid || !sellable ? 0 : set_cost(otmp, shk)) + cltmp;
    // Loose gold passes this test despite its zero offer, but mode 2 stops even gold from becoming
    // credit.
    if ((!is_gold && offer + gltmp == 0) || shkstate.sell_how == 2) {
        if (!container) {
            if (!otmp->unpaid)
                otmp->no_charge = 1;
        } else {
            dropped_container(otmp, shk, false);
            const bool billed = otmp->unpaid || has_priced_contents(otmp);
            if (!sellable && !otmp->unpaid)
                otmp->no_charge = 1;
            if (billed) {
                subfrombill(otmp, shk);
                return;
            }
        }
        if (shkstate.sell_how != 2)
            pline(msgc_noconsequence, "%s seems uninterested.", Monnam(shk));
        return;
    }
    if (!keeper_awake(shk))
        rouse_shk(shk, true);
    // A hostile keeper keeps the object and pays nothing.
    if (!shk->mpeaceful) {
        verbalize(msgc_substitute, "Thank you, scum!");
        subfrombill(otmp, shk);
        return;
    }
    // One drop clears the whole robbed sum, whatever its worth, and the hero gets no payment for
    // it.
    if (e.robbed) {
        e.robbed = 0;
        if (is_gold || offer || gltmp)
            verbalize(msgc_actionok,
                      "Thank you for your contribution to restock this recently plundered shop.");
        subfrombill(otmp, shk);
        return;
    }
    // Gold is credited before any talk of a sale. Coins have no offer and end here; a container
    // goes on only if something else in it has value.
    if (is_gold || gltmp) {
        gold_to_credit(e, is_gold ? otmp->quan : gltmp);
        if (!offer) {
            if (container) {
                dropped_container(otmp, shk, false);
                if (!otmp->unpaid && !sellable)
                    otmp->no_charge = 1;
                subfrombill(otmp, shk);
            }
            return;
        }
    }
    // A full bill also stops the sale, as do the ball and chain types, bitten food and short
    // candles, even in a shop that deals in such goods.
    if ((!sellable && !(container && cltmp > 0)) || e.billct == max_bill_entries ||
        otmp->otyp == HEAVY_IRON_BALL || otmp->otyp == IRON_CHAIN || offer == 0 ||
        partly_eaten_food(otmp) || short_candle(otmp)) {
        seems_uninterested(otmp, shk, container, gltmp > 0);
        return;
    }
    if (!money_cnt(shk->minvent)) {
        sell_for_credit(otmp, shk, offer, container);
        return;
    }
    const bool contents_only = offer == cltmp && container;
    // The two totals differ only in the last argument; a difference makes the question speak of
    // "your items in" the container.
    const bool some_yours = contents_only && contained_cost(otmp, shk, 0, false, true) !=
                                                 contained_cost(otmp, shk, 0, false, false);
    sell_for_gold({otmp, shk, offer, container, contents_only, some_yours});
}

// A non-null result means the object now belongs to the keeper's inventory, so the caller must not
// place it. Null leaves the object untouched.
monst *shkcatch(obj *otmp, xchar x, xchar y)
{
    monst *shk = shop_keeper(level, inside_shop(level, x, y));
    if (!shk || !inhishop(shk) || !keeper_awake(shk))
        return nullptr;
    if (hero_in_shop_of(shk) && inside_shop(level, u.ux, u.uy))
        return nullptr;
    // Squared distance 2 covers the diagonals, so the keeper reaches the eight squares around it
    // but not its own.
    if (dist2(shk->mx, shk->my, x, y) > 2 || (shk->mx == x && shk->my == y))
        return nullptr;
    if (mnearto(shk, x, y, true))
        verbalize(msgc_npcvoice, "Out of my way, scum!");
    if (isok_position(x, y) && cansee(x, y)) {
        pline(msgc_itemloss, "%s nimbly%s catches %s.", Monnam(shk),
              shk->mx == x && shk->my == y ? "" : " reaches over and", the(xname(otmp)));
        if (!hero_senses(shk))
            map_invisible(x, y);
        windowprocs.win_delay();
    }
    // The bill is settled first, while the object is not yet among the keeper's own things.
    subfrombill(otmp, shk);
    mpickobj(shk, otmp);
    return shk;
}

void pick_pick_from_container(obj *otmp)
{
    // The class is tested before oc_subtyp, so the pick-axe skill is compared only for weapons and
    // tools.
    if (otmp->unpaid || (otmp->oclass != OCLASS_WEAPON && otmp->oclass != OCLASS_TOOL) ||
        objects[otmp->otyp].oc_subtyp != P_PICK_AXE)
        return;
    monst *shk = current_shk();
    if (!shk || !inhishop(shk) || !keeper_awake(shk) || shk->data->msound <= MsBurble)
        return;
    // One scolding per turn, however many picks come out of the container.
    if (u.pickmovetime == int64_t(moves))
        return;
    u.pickmovetime = moves;
    verbalize(msgc_npcvoice, "You sneaky %s!  Get out of here with that pick!", cad(true));
}

const char *cad(bool demon_first)
{
    if (demon_first && hero_in_demon_form())
        return "fiend";
    static constexpr const char *words[] = {"cad", "minx", "beast", "fiend"};
    // The number indexes words: 2 for a neuter form, otherwise the sex of the current form or of
    // the hero. Anything outside 0 to 3 gives "wastrel".
    const int g = hero_in_neuter_form() ? 2 : hero_is_polymorphed() ? u.mfemale : u.ufemale;
    return g >= 0 && g < 4 ? words[g] : "wastrel";
}

void call_kops(monst *shk, bool nearshop)
{
    const bool hears = canhear();
    if (hears)
        pline(msgc_levelwarning, "An alarm sounds!");
    bool all_gone = true;
    for (int m : k_mndx)
        all_gone = all_gone && kop_species_gone(m);
    bool any_watch = false;
    // Only peaceful watchmen count, so this must run before angry_guards can change their mood.
    for (monst *m = level->monlist; m; m = m->nmon)
        any_watch = any_watch || (!m->deadmonster && m->mpeaceful &&
                                  (m->data == &mons[PM_WATCHMAN] || m->data == &mons[PM_WATCH_CAPTAIN]));
    angry_guards(!hears);
    if (all_gone) {
        if (!any_watch && hears)
            pline(msgc_noconsequence, "But no one seems to respond to it.");
        return;
    }
    if (nearshop) {
        if (flags.verbose)
            pline_implied(msgc_levelwarning, "The Keystone Kops appear!");
        makekops({u.ux, u.uy});
        return;
    }
    pline_implied(msgc_levelwarning, "The Keystone Kops are after you!");
    // Away from the shop two bands come: one at the stairs down, if the level has them, and one
    // around the keeper.
    if (stairway_exists(level->dnstair) && isok_position(level->dnstair.sx, level->dnstair.sy))
        makekops({level->dnstair.sx, level->dnstair.sy});
    makekops({shk->mx, shk->my});
}

void kops_gone(bool silent)
{
    int seen = 0;
    for (monst *m = level->monlist; m; m = m->nmon) {
        if (m->deadmonster || m->data->mlet != McKop)
            continue;
        // Counted before mongone, because the closing message speaks only of Kops the hero could
        // sense.
        seen += hero_senses(m);
        // The loop still reads m->nmon afterwards, so it relies on a removed monster staying
        // linked; the deadmonster test above skips such entries.
        mongone(m);
    }
    if (!silent && seen)
        pline(msgc_monneutral, "The Kop%s (disappointed) vanish%s into thin air.",
              seen == 1 ? "" : "s", seen == 1 ? "es" : "");
}
