// Shop prices: the base price of an object, what a keeper asks and what it offers, the price
// shown in object names, and the keeper's talk about prices and business.

#include "shk.h"

#include <cstring>
#include <iterator>

#include "artifact.h"
#include "attrib.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "menulist.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_names.h"
#include "monst_types.h"
#include "move.h"
#include "obj_location.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "prompts.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "shk_internal.h"
#include "terrain.h"
#include "worn.h"
#include "you.h"
#include "zandrel_types.h"

namespace {

// A glass gem is priced as one of two real gems, chosen per game.
struct glass_price {
    // The glass field is matched against otyp; the other two are the gems whose oc_cost glass_base
    // borrows, chosen by its test on the birthday.
    int glass, when_true, when_false;
};
// clang-format off
constexpr glass_price glass_prices[] = {
//   glass                             test true    test false
    {WORTHLESS_WHITE_GLASS,            OPAL,        DIAMOND},
    {WORTHLESS_BLUE_GLASS,             AQUAMARINE,  SAPPHIRE},
    {WORTHLESS_RED_GLASS,              JASPER,      RUBY},
    {WORTHLESS_YELLOWISH_BROWN_GLASS,  TOPAZ,       AMBER},
    {WORTHLESS_ORANGE_GLASS,           AGATE,       JACINTH},
    {WORTHLESS_YELLOW_GLASS,           CHRYSOBERYL, CITRINE},
    {WORTHLESS_BLACK_GLASS,            JET,         BLACK_OPAL},
    {WORTHLESS_GREEN_GLASS,            JADE,        EMERALD},
    {WORTHLESS_VIOLET_GLASS,           FLUORITE,    AMETHYST},
};
// clang-format on
static_assert(std::size(glass_prices) == 9);

// The Charisma factor num/den of the asking price.
struct cha_factor {
    // Rows run from the highest min_cha down and the first match wins, so a new row must keep that
    // order. The closing 0 row takes Charisma 0 to 5.
    int min_cha, num, den;
};
// clang-format off
constexpr cha_factor cha_factors[] = {
//   from  num den
    {19,   1,  2},
    {18,   2,  3},
    {16,   3,  4},
    {11,   1,  1},
    {8,    4,  3},
    {6,    3,  2},
    {0,    2,  1},
};
// clang-format on
static_assert(std::size(cha_factors) == 7);

// shk_chat uses an entry as a format string with the keeper's name as its one argument, so each
// line needs exactly one %s.
constexpr const char *tobrien_speaks[] = {
    "%s says: 'These shopping malls give me a headache.'",
    "%s says: 'Slow down.  Think clearly.'",
    "%s says: 'You need to take things one at a time.'",
    "%s says: 'I don't like poofy coffee... give me Columbian Supremo.'",
    "%s says that a lamp kept trimmed outlasts three kept bright.",
    "%s says that he has noticed those who serve their deity will prosper.",
    "%s says: 'Don't try to steal from me - I have friends in high places!'",
    "%s says: 'You may well need something from this shop in the future.'",
    "%s comments about the Valley of the Dead as being a gateway.",
};
static_assert(std::size(tobrien_speaks) == 9);

const obj *worn_in(objslot slot) { return which_armor(&youmonst, slot); }

// The cut to 32 unsigned bits keeps the remainders in glass_base and set_cost from going negative.
// Prices built on them repeat for as long as u.ubirthday stays the same.
uint32_t birthday_bits() { return uint32_t(uint64_t(u.ubirthday)); }

// Both marks are needed: an object not yet seen up close is priced as unknown even when its type
// has been discovered.
bool type_known(const obj *otmp) { return otmp->dknown && objects[otmp->otyp].oc_name_known; }

// The birthday's remainder by the type number picks the gem, so a type keeps its choice. With otyp
// 500, remainders 0 to 249 give when_true and 250 to 499 give when_false.
int glass_base(const obj *otmp)
{
    const uint32_t b = birthday_bits(), t = uint32_t(otmp->otyp);
    for (const glass_price &g : glass_prices)
        if (g.glass == otmp->otyp)
            return objects[(b % t) < t / 2 ? g.when_true : g.when_false].oc_cost;
    return objects[otmp->otyp].oc_cost;
}

bool ball_or_chain(const obj *otmp)
{
    return otmp == u.utracked[tos_ball] || otmp == u.utracked[tos_chain];
}

// The remark after a one-item quote.
const char *price_remark(const obj *otmp, int32_t cost)
{
    // Two times in three the quote ends plainly, and this is the one branch that remarks on an
    // artifact.
    if (rn2(3))
        return otmp->oartifact ? ", one of a kind!" : ".";
    // Cases 1 to 3 praise at random whatever the cost; a roll of 4 goes on to the remarks by kind
    // of object below.
    switch (rn2(5)) {
    case 0:
        return cost < 100 ? ", a real bargain." : cost < 500 ? ", an excellent choice." : ", finest quality.";
    case 1: return ", a real bargain.";
    case 2: return ", an excellent choice.";
    case 3: return ", finest quality.";
    default: break;
    }
    if (cost < 10)
        return ".";
    if (otmp->oclass == OCLASS_FOOD)
        return ", gourmets' delight!";
    const objclass &oc = objects[otmp->otyp];
    const bool magic_class = otmp->oclass == OCLASS_RING || otmp->oclass == OCLASS_AMULET ||
                             otmp->oclass == OCLASS_POTION || otmp->oclass == OCLASS_SCROLL ||
                             otmp->oclass == OCLASS_SPELLBOOK || otmp->oclass == OCLASS_WAND;
    // For an unknown type the class alone decides, so the remark doesn't reveal whether that
    // particular type is magical.
    if (oc.oc_name_known ? oc.oc_magic : magic_class)
        return ", painstakingly developed!";
    return ", superb craftsmanship!";
}

}  // namespace

// A gullible hero pays a third more in get_cost and is offered a third instead of a half in
// set_cost.
bool hero_gullible()
{
    const obj *helmet = worn_in(os_armh);
    // Any one of three things is enough: a dunce cap, a Tourist below level 15, or a shirt with
    // neither body armor nor cloak over it.
    return (helmet && helmet->otyp == DUNCE_CAP) || (hero_role_is(PM_TOURIST) && u.ulevel < 15) ||
           (worn_in(os_armu) && !worn_in(os_arm) &&
            !worn_in(os_armc));
}

bool partly_eaten_food(const obj *otmp) { return otmp->oclass == OCLASS_FOOD && otmp->oeaten; }

bool short_candle(const obj *otmp)
{
    // The limit scales with the candle's cost: at an oc_cost of 10 it is short below age 200. A
    // short candle is halved in getprice and turned down by sellobj.
    return (otmp->otyp == TALLOW_CANDLE || otmp->otyp == WAX_CANDLE) &&
           otmp->age < 20 * objects[otmp->otyp].oc_cost;
}

// Gives the base price of a single unit, before quantity, Charisma or haggling. Zero is a
// meaningful result: get_cost raises it to 5, while set_cost passes it on as no offer.
int32_t getprice(const obj *otmp, bool shk_buying)
{
    int32_t tmp = otmp->oartifact ? arti_cost(otmp) : objects[otmp->otyp].oc_cost;
    if (otmp->oartifact && shk_buying)
        tmp /= 4;
    switch (otmp->oclass) {
    case OCLASS_WEAPON:
    case OCLASS_ARMOR:
        // Only a positive enchantment counts, so +3 adds 30 while -3 takes nothing off.
        if (otmp->spe > 0)
            tmp += 10 * otmp->spe;
        break;
    case OCLASS_TOOL:
        if (short_candle(otmp))
            tmp /= 2;
        break;
    case OCLASS_FOOD:
        // Hunger raises what the hero is asked, not what the keeper offers: at u.uhs 3 the price
        // triples. The oeaten test follows so that a bitten item ends at zero regardless.
        if (u.uhs >= 2 && !shk_buying)
            tmp *= int32_t(u.uhs);
        if (otmp->oeaten)
            tmp = 0;
        break;
    case OCLASS_POTION:
        if (otmp->otyp == POT_WATER && !otmp->blessed && !otmp->cursed)
            tmp = 0;
        break;
    case OCLASS_WAND:
        // Only a charge count of exactly -1 makes a wand worthless; one at 0 keeps its full price.
        if (otmp->spe == -1)
            tmp = 0;
        break;
    default: break;
    }
    return tmp;
}

// Asking price for one unit; callers multiply by quan. A null shk is allowed and leaves the
// surcharge out.
int32_t get_cost(const obj *otmp, monst *shk)
{
    int64_t base = getprice(otmp, false);
    if (!base)
        base = 5;
    // The factors gather in one fraction and are rounded once. Base 100 with 4/3 for the object,
    // 4/3 for gullibility and 4/3 for Charisma 10 is 6400/27, which gives 237.
    int64_t num = 1, den = 1;
    if (!type_known(otmp)) {
        // Unidentified glass borrows a real gem's cost, so the quote doesn't give it away, and it
        // skips the o_id markup below. That markup hangs on the object's identity, so asking again
        // brings no better price.
        if (otmp->oclass == OCLASS_GEM && objects[otmp->otyp].oc_material == MAT_GLASS)
            base = glass_base(otmp);
        else if (otmp->o_id % 4 == 0) {
            num = 4;
            den = 3;
        }
    }
    if (hero_gullible()) {
        num *= 4;
        den *= 3;
    }
    const int cha = acurr(A_CHA);
    // Charisma 17 misses the 19 and 18 rows and stops at 16, for 3/4. Without the break the lower
    // rows would be multiplied in as well.
    for (const cha_factor &f : cha_factors)
        if (cha >= f.min_cha) {
            num *= f.num;
            den *= f.den;
            break;
        }
    // Working in tenths rounds to the nearest coin: base 10 at 2/3 becomes 66 tenths, then 71 / 10
    // = 7.
    int64_t price = ((base * num) * 10 / den + 5) / 10;
    if (price <= 0)
        price = 1;
    if (otmp->oartifact)
        price *= 4;
    // The surcharge is a third rounded up, taken after the artifact factor: 100 becomes 134.
    if (shk && shk_ext(shk).surcharge)
        price += (price + 2) / 3;
    return int32_t(price);
}

// Offer for the whole stack, unlike get_cost, which prices one unit.
int32_t set_cost(const obj *otmp, monst *shk)
{
    int64_t tmp = int64_t(getprice(otmp, true)) * otmp->quan;
    int64_t d = hero_gullible() ? 3 : 2, m = 1;
    const uint32_t t = uint32_t(otmp->otyp);
    if (!type_known(otmp)) {
        if (otmp->oclass == OCLASS_GEM) {
            const int mat = objects[otmp->otyp].oc_material;
            // Glass and real gemstones share one formula, so the offer doesn't tell them apart.
            // The remainder and the added 3 make 3 to 8 per stone before the cut by d, varying
            // with the type and the keeper.
            if (mat == MAT_GLASS || mat == MAT_GEMSTONE)
                tmp = int64_t((t % (6 - shk->m_id % 3)) + 3) * otmp->quan;
        } else if (tmp > 1 && ((birthday_bits() / t) % 1073741823u) % 4 == 0) {
            // This cut goes by type and birthday, so it holds for every unknown object of that
            // type. A value of 100 then yields 38 instead of 50.
            m = 3;
            d *= 4;
        }
    }
    // A worthless object must stay at zero, which sellobj reads as nothing to buy; only positive
    // values get the minimum of 1 below.
    if (tmp <= 0)
        return int32_t(tmp);
    const int64_t price = ((tmp * m) * 10 / d + 5) / 10;
    return int32_t(price < 1 ? 1 : price);
}

// Price of the whole stack with its contents, or 0 when the object is not for sale where it lies.
int32_t shop_item_cost(const obj *otmp)
{
    xchar x, y;
    if (!get_obj_location(otmp, &x, &y, 0))
        return 0;
    // An unpaid object counts wherever it is held; otherwise it must lie on a costly square and
    // not be marked no_charge.
    if (!otmp->unpaid && !(otmp->where == OBJ_FLOOR && !otmp->no_charge && costly_spot(x, y)))
        return 0;
    struct level *lev = otmp->where == OBJ_FLOOR && otmp->olev ? otmp->olev : level;
    const char *rooms = in_rooms(lev, x, y, RTYPE_SHOP);
    monst *shk = *rooms ? shop_keeper(lev, *rooms) : nullptr;
    if (!shk || !inhishop(shk) || !costly_spot(x, y) || !*u.ushops ||
        otmp->oclass == OCLASS_COIN)
        return 0;
    // The ball and chain themselves are free, but has_contents is still tested afterwards, so a
    // free container can show a price for what it holds.
    int32_t cost = ball_or_chain(otmp) ? 0 : otmp->quan * get_cost(otmp, shk);
    if (has_contents(otmp))
        cost = contained_cost(otmp, shk, cost, false, false);
    return cost;
}

obj *shop_object(xchar x, xchar y)
{
    const char *rooms = in_rooms(level, x, y, RTYPE_SHOP);
    monst *shk = *rooms ? shop_keeper(level, *rooms) : nullptr;
    // A pile is offered for quoting only while its keeper is at home, peaceful and awake.
    if (!shk || !inhishop(shk) || !shk->mpeaceful || !keeper_awake(shk) || !costly_spot(x, y))
        return nullptr;
    for (obj *o = level->objects[x][y]; o; o = o->nexthere)
        if (o->oclass != OCLASS_COIN)
            return o;
    return nullptr;
}

// Builds the whole menu first, then shows it only for two or more goods; a single one is spoken
// with a remark. The keeper is looked up from the hero's square, so the hero must be inside the
// shop.
void price_quote(obj *first)
{
    monst *shk = shop_keeper(level, inside_shop(level, u.ux, u.uy));
    zd_menulist menu;
    init_menulist(&menu);
    add_menu_txt(&menu, "Fine goods for sale:", MI_TEXT);
    add_menu_txt(&menu, "", MI_TEXT);
    int lines = 0;
    obj *only = nullptr;
    int32_t only_cost = 0;
    const char *only_line = nullptr;
    for (obj *o = first; o; o = o->nexthere) {
        if (o->oclass == OCLASS_COIN)
            continue;
        int32_t cost = o->no_charge || ball_or_chain(o) ? 0 : get_cost(o, nullptr);
        if (has_contents(o))
            cost = contained_cost(o, shk, cost, false, false);
        const char *line =
            cost ? msgprintf("%s, %ld %s%s", doname(o), long(cost), currency(cost),
                             o->quan > 1 ? " each" : "")
                 : msgprintf("%s, no charge", doname(o));
        add_menu_txt(&menu, line, MI_NORMAL);
        lines++;
        // These hold the last item listed, and they are read only when lines is 1.
        only = o;
        only_cost = cost;
        only_line = line;
    }
    if (lines >= 2) {
        display_menu(&menu, nullptr, PICK_NONE, PLHINT_CONTAINER, nullptr);
        return;
    }
    // The menu is not shown on this path, so it is released here.
    dealloc_menulist(&menu);
    if (!lines)
        return;
    // A free item reuses its menu line. That line can still name a price when a no_charge
    // container holds priced goods.
    if (!only_cost || only->no_charge || ball_or_chain(only)) {
        pline(msgc_info, "%s!", only_line);
        return;
    }
    pline(msgc_info, "%s, price %ld %s%s%s", msgupcasefirst(doname(only)), long(only_cost),
          currency(only_cost), only->quan > 1 ? " each" : "", price_remark(only, only_cost));
}

// One topic per talk, and the order of the tests is the priority: anger, pursuit, bill, debit,
// credit, robbery, then the state of business.
void shk_chat(monst *shk)
{
    eshk *e = ESHK(shk);
    if (!shk->isshk || !e) {
        pline(msgc_npcvoice, "%s asks whether you've seen any untended shops recently.",
              Monnam(shk));
        return;
    }
    const char *name = shkname(shk);
    if (!shk->mpeaceful) {
        pline(msgc_npcvoice, "%s mentions how much %s dislikes %s customers.", name, mhe(shk),
              e->robbed ? "non-paying" : "rude");
    } else if (e->following) {
        // A nonzero result means the keeper is chasing some other customer, so it gives up the
        // pursuit of this hero.
        if (std::strncmp(e->customer, u.uplname, shk_name_size)) {
            verbalize(msgc_npcvoice, "%s %s!  I was looking for %.32s.", Hello(shk), u.uplname,
                      e->customer);
            e->following = 0;
        } else {
            verbalize(msgc_npcvoice, "%s %s!  Didn't you forget to pay?", Hello(shk), u.uplname);
        }
    } else if (e->billct) {
        // The debit is added here because the branch for debit alone is not reached while a bill
        // is open.
        const int32_t total = addupbill(shk) + e->debit;
        pline(msgc_info, "%s says that your bill comes to %ld %s.", name, long(total),
              currency(total));
    } else if (e->debit) {
        pline(msgc_info, "%s reminds you that you owe %s %ld %s.", name, mhim(shk),
              long(e->debit), currency(e->debit));
    } else if (e->credit) {
        pline(msgc_info, "%s encourages you to use your %ld %s of credit.", name,
              long(e->credit), currency(e->credit));
    } else if (e->robbed) {
        pline(msgc_npcvoice, "%s complains about a recent robbery.", name);
    } else {
        const int32_t gold = money_cnt(shk->minvent);
        // Both bounds are exclusive, so a keeper holding 50 to 4000 gold goes on to the small
        // talk.
        if (gold < 50)
            pline(msgc_npcvoice, "%s complains that business is bad.", name);
        else if (gold > 4000)
            pline(msgc_npcvoice, "%s says that business is good.", name);
        else if (!std::strcmp(e->shknam, "Tobrien"))
            pline(msgc_rumor, tobrien_speaks[rn2(int(std::size(tobrien_speaks)))], name);
        else
            pline(msgc_npcvoice, "%s talks about the problem of shoplifters.", name);
    }
}
