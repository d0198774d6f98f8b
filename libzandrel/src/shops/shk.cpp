// Shopkeepers and their shops: finding a shop's keeper, the keeper's residency, its anger
// and the hero's grudges, and what happens when the hero enters or leaves a shop.

#include "shk.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "ascii.h"
#include "attrib.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "migrate.h"
#include "mon_names.h"
#include "mon_react.h"
#include "mondata.h"
#include "monmove.h"
#include "monst_types.h"
#include "move.h"
#include "obj_location.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "prop.h"
#include "role.h"
#include "save.h"
#include "shk_internal.h"
#include "steal_inv.h"
#include "terrain.h"
#include "terrain_query.h"
#include "vision.h"
#include "you.h"

namespace {

// Ties each shop room to its keeper and runs the keeper's temper as the hero comes and goes. Rooms
// point to their keeper through the resident field, and the keeper's shop data holds the room
// number, bill, debts and grudge. Lookups through shop_keeper and next_shkp also bring the
// surcharge into line with the temper, so they can change bill prices. Entering a shop activates
// or suspends the bill, and leaving with something owed goes through rob_shop, which turns the
// debt into a grudge and sets the keeper on the hero. Most of this depends on u.ushops, whose
// first entry is taken as the hero's current shop.
constexpr int first_room = 3;

}  // namespace

// Room numbers start at first_room, so number 3 is rooms[0] and number 5 is rooms[2]. The range is
// tested before the array is read, which lets callers pass a number that is no room.
bool room_is_shop(const struct level *lev, int rno)
{
    return rno >= first_room && rno - first_room < room_slots &&
           lev->rooms[rno - first_room].rtype >= RTYPE_SHOP;
}

namespace {

// Brings a keeper's surcharge into line with its anger.
monst *align_temper(monst *shk)
{
    // Temper and surcharge can drift apart when mpeaceful is changed elsewhere. The two branches
    // go through pacify_shk and rile_shk so that the bill is repriced together with the flag.
    eshk &e = shk_ext(shk);
    if (shk->mpeaceful && e.surcharge)
        pacify_shk(shk);
    else if (!shk->mpeaceful && !e.surcharge)
        rile_shk(shk);
    return shk;
}

// Compares without regard to case and stops at a zero both names share. A name that fills the
// whole field has no terminator, so reaching the field's end also counts as a match.
bool same_customer(const char *customer)
{
    for (int i = 0; i < shk_name_size; i++) {
        const char a = ascii_tolower(customer[i]), b = ascii_tolower(u.uplname[i]);
        if (a != b)
            return false;
        if (!a)
            return true;
    }
    return true;
}

void set_customer(eshk &e)
{
    // The name, then zeroes to the end of the field.
    std::array<char, shk_name_size> name{};
    // The length is capped at the field size, so a longer name is cut and stored without a
    // terminator; same_customer allows for that.
    std::copy_n(u.uplname, strnlen(u.uplname, shk_name_size), name.begin());
    std::memcpy(e.customer, name.data(), name.size());
}

// Raises or lowers every bill entry by the anger surcharge.
void reprice_bill(eshk &e, bool raise)
{
    // The two formulas undo each other exactly for prices of zero or more. A price of 10 rises by
    // 12 / 3 = 4 to 14, and 14 falls by 17 / 4 = 4 back to 10. This holds only if raising and
    // lowering alternate, which the surcharge flag sees to.
    for (int i = 0; i < e.billct; i++) {
        int32_t &price = e.bill[i].price;
        price = raise ? price + (price + 2) / 3 : price - (price + 3) / 4;
    }
}

int sign_of(int v) { return (v > 0) - (v < 0); }

// The possessive of the shop-type name: "Asidonhopo's general store".
const char *shop_type_name(const monst *shk)
{
    // Shop room types run on from RTYPE_SHOP, so the difference is the row in shtypes.
    return shtypes[shk_ext(shk).shoptype - RTYPE_SHOP].name;
}

// Picks the warning by what the hero brings: digging tools first, then a steed. The counts are of
// inventory entries, not of quantities, and containers are not searched.
void digging_tool_warning(monst *shk)
{
    int picks = 0, mattocks = 0;
    for (obj *o = invent; o; o = o->nobj) {
        picks += o->otyp == PICK_AXE;
        mattocks += o->otyp == DWARVISH_MATTOCK;
    }
    const bool angry = !shk->mpeaceful;
    const char *tool = nullptr;
    bool plural = false;
    if (picks && mattocks) {
        tool = "digging tool";
        plural = true;
    } else if (picks) {
        tool = "pick-axe";
        plural = picks > 1;
    } else if (mattocks) {
        // A blind hero cannot recognise the mattock by sight, so its type becomes known only when
        // the hero can see.
        if (!hero_has_prop(BLINDED))
            objects[DWARVISH_MATTOCK].oc_name_known = 1;
        tool = "mattock";
        plural = mattocks > 1;
    }
    if (tool) {
        verbalize(msgc_hint, angry ? "Leave the %s%s outside." : "Will you please leave your %s%s outside?",
                  tool, plural ? "s" : "");
    } else if (u.usteed) {
        const char *steed = y_monnam(u.usteed);
        verbalize(msgc_hint, angry ? "Leave %s outside." : "Will you please leave %s outside?",
                  steed);
    } else if (!hero_has_prop(FAST) ||
               !(sobj_at(PICK_AXE, level, u.ux, u.uy) ||
                 sobj_at(DWARVISH_MATTOCK, level, u.ux, u.uy))) {
        // Nothing to object to: the hero has no tool and no steed, and is either not fast or has
        // no digging tool lying underfoot. In the remaining case the keeper says nothing but still
        // gets its move below.
        return;
    }
    // The keeper acts at once instead of waiting for its turn, so it can react before the hero
    // steps further in.
    dochug(shk);
}

// Invisibility is dealt with before temper and grudge, so an invisible hero gets the same refusal
// from any keeper.
void greet(monst *shk, eshk &e)
{
    const char *name = shkname(shk);
    if (hero_has_prop(INVIS)) {
        pline_implied(msgc_notresisted, "%s senses your presence.", name);
        verbalize(msgc_npcvoice, "Invisible customers are not welcome!");
        return;
    }
    const char *where = shop_type_name(shk);
    if (!shk->mpeaceful) {
        verbalize(msgc_npcvoice, "So, %s, you dare return to %s %s?!", u.uplname,
                  shk_possessive(shk), where);
    } else if (e.robbed) {
        pline(msgc_npcvoice, "%s mutters imprecations against shoplifters.", name);
    } else {
        verbalize(msgc_npcvoice, "%s, %s!  Welcome%s to %s %s!", Hello(shk), u.uplname,
                  e.visitct ? " again" : "", shk_possessive(shk), where);
        // Only a friendly welcome counts as a visit, so "again" first appears at the second
        // welcome.
        e.visitct++;
    }
}

}  // namespace

shk_state shkstate = {{0, 0}, 0, 'a', false};

// Repeats the initial values above; the two lists have to stay the same, or a second game would
// start from a different state than the first.
void reset_shk_state() { shkstate = {{0, 0}, 0, 'a', false}; }

// ---- Questions

bool hero_senses(const monst *mon) { return msensem(&youmonst, mon) != 0; }

// Narrower than hero_senses, which accepts any sense: here one of those in seen_senses must be
// among them.
bool hero_sees(const monst *mon) { return (msensem(&youmonst, mon) & seen_senses) != 0; }

int32_t distu(int x, int y) { return dist2(x, y, u.ux, u.uy); }

bool hero_role_is(int pm) { return urole.malenum == pm; }

bool hero_in_demon_form() { return (youmonst.data->mflags2 & FlDemon) != 0; }

// Null also in a deserted shop, since u_entered_shop empties u.ushops when the keeper is away.
monst *current_shk() { return u.ushops[0] ? shop_keeper(level, u.ushops[0]) : nullptr; }

// Compares room numbers alone, so the caller must already know that the keeper belongs to the
// hero's level.
bool hero_in_shop_of(const monst *shk)
{
    return u.ushops[0] && u.ushops[0] == shk_ext(shk).shoproom;
}

// Looks at the top level of the inventory; an object inside a carried container is not found.
bool carrying_type(int otyp)
{
    for (const obj *o = invent; o; o = o->nobj)
        if (o->otyp == otyp)
            return true;
    return false;
}

int32_t hero_gold() { return money_cnt(invent); }

const char *shk_possessive(const monst *shk) { return s_suffix(shkname(shk)); }

const char *mhe(const monst *mon)
{
    static constexpr const char *words[] = {"he", "she", "it"};
    return words[pronoun_gender(mon)];
}

const char *mhim(const monst *mon)
{
    static constexpr const char *words[] = {"him", "her", "it"};
    return words[pronoun_gender(mon)];
}

const char *mhis(const monst *mon)
{
    static constexpr const char *words[] = {"his", "her", "its"};
    return words[pronoun_gender(mon)];
}

// ---- Lookups

monst *shop_keeper(struct level *lev, char rmno)
{
    // The keeper returned need not be in its shop, or even awake, so callers that depend on its
    // presence also test inhishop.
    if (rmno < first_room || !room_is_shop(lev, rmno))
        return nullptr;
    monst *shk = lev->rooms[rmno - first_room].resident;
    if (!shk || !ESHK(shk))
        return nullptr;
    return align_temper(shk);
}

// The search begins with mon itself, so a loop has to continue from the nmon of the keeper it was
// given. Dead monsters still in the chain are passed over.
monst *next_shkp(monst *mon, bool withbill)
{
    for (; mon; mon = mon->nmon) {
        if (mon->deadmonster || !mon->isshk || !ESHK(mon))
            continue;
        if (withbill && !shk_ext(mon).billct)
            continue;
        return align_temper(mon);
    }
    return nullptr;
}

void settle_keepers_tempers(struct level *lev)
{
    // Each lookup settles the keeper it returns.
    for (monst *shk = next_shkp(lev->monlist, false); shk; shk = next_shkp(shk->nmon, false))
        continue;
}

bool inhishop(monst *shk)
{
    // Being on the shop's level is not enough: the room number must also be among the shop rooms
    // at the keeper's square. A keeper without a level counts as away.
    const eshk &e = shk_ext(shk);
    if (!shk->dlevel || !on_level(&e.shoplevel, &shk->dlevel->z))
        return false;
    return std::strchr(in_rooms(shk->dlevel, shk->mx, shk->my, RTYPE_SHOP), e.shoproom) !=
           nullptr;
}

char inside_shop(struct level *lev, xchar x, xchar y)
{
    if (!isok_position(x, y))
        return 0;
    const rm &loc = lev->locations[x][y];
    const int rno = loc.roomno;
    // Squares on the room's edge count as outside, which is how callers tell a hero on the
    // threshold from one among the goods.
    if (rno < first_room || loc.edge || !room_is_shop(lev, rno))
        return 0;
    return char(rno);
}

bool tended_shop(const mkroom *room)
{
    return room->resident && ESHK(room->resident) && inhishop(room->resident);
}

const char *shkname(const monst *shk)
{
    const eshk *e = ESHK(const_cast<monst *>(shk));
    return msg_from_string(e ? e->shknam : shk->data->mname);
}

const char *shk_your(const obj *otmp)
{
    // Ownership is tried in order: shop goods take the keeper's name, then a monster's belongings
    // take the carrier's, then the inventory is "your". Goods in a shop without a keeper are just
    // "the".
    xchar x, y;
    if (get_obj_location(otmp, &x, &y, 0) &&
        (otmp->unpaid || (otmp->where == OBJ_FLOOR && !otmp->no_charge && costly_spot(x, y)))) {
        const char *rooms = in_rooms(level, x, y, RTYPE_SHOP);
        monst *shk = *rooms ? shop_keeper(level, *rooms) : nullptr;
        return shk ? shk_possessive(shk) : "the";
    }
    if (otmp->where == OBJ_MINVENT)
        return s_suffix(mon_nam(otmp->ocarry));
    return otmp->where == OBJ_INVENT ? "your" : "the";
}

const char *Shk_Your(const obj *otmp) { return msgupcasefirst(shk_your(otmp)); }

bool is_fshk(const monst *mon)
{
    return mon->isshk && ESHK(const_cast<monst *>(mon)) && shk_ext(mon).following;
}

bool in_attended_shop()
{
    monst *shk = current_shk();
    return shk && inhishop(shk);
}

// ---- Residency

void set_residency(monst *shk, bool zero_out)
{
    eshk &e = shk_ext(shk);
    // A keeper away from its shop's level changes nothing, because the room number would then
    // index the rooms of the wrong level.
    if (!shk->dlevel || !on_level(&e.shoplevel, &shk->dlevel->z) || e.shoproom < first_room)
        return;
    shk->dlevel->rooms[e.shoproom - first_room].resident = zero_out ? nullptr : shk;
}

void replshk(monst *oldshk, monst *newshk)
{
    eshk &e = shk_ext(newshk);
    if (newshk->dlevel && e.shoproom >= first_room)
        newshk->dlevel->rooms[e.shoproom - first_room].resident = newshk;
    // When the old keeper was in the shop with the hero, the new one takes over an active bill.
    if (inhishop(oldshk) && u.ushops[0] == e.shoproom)
        e.bill_inactive = 0;
}

void restshk(monst *shk, bool ghostly)
{
    if (!ghostly)
        return;
    eshk &e = shk_ext(shk);
    // The level may have had another place in the game that saved it, so the keeper's shop is tied
    // to where the hero is now.
    e.shoplevel = u.uz;
    // Anger at a different hero is dropped, while a hero of the same name still faces it.
    if (!shk->mpeaceful && !same_customer(e.customer))
        pacify_shk(shk);
}

void shkgone(monst *shk)
{
    eshk &e = shk_ext(shk);
    struct level *lev = levels[ledger_no(&e.shoplevel)];
    if (lev && e.shoproom >= first_room) {
        // The shop may lie on a level the hero has left.
        mark_level_changed(ledger_no(&e.shoplevel));
        mkroom &room = lev->rooms[e.shoproom - first_room];
        // The shop's level may not be loaded, in which case this cleanup is skipped but the bill
        // is still forgotten below.
        remove_damage(shk, true);
        room.resident = nullptr;
        // Without a keeper the no-charge marks mean nothing, so they are cleared from each pile in
        // the room's rectangle.
        for (int x = room.lx; x <= room.hx; x++)
            for (int y = room.ly; y <= room.hy; y++)
                for (obj *o = lev->objects[x][y]; o; o = o->nexthere)
                    o->no_charge = 0;
    }
    if (e.billct)
        forget_bill(shk);
    if (shk->dlevel && on_level(&e.shoplevel, &shk->dlevel->z)) {
        char *at = std::strchr(u.ushops, e.shoproom);
        if (at) {
            setpaid(shk);
            e.bill_inactive = 1;
            // Cuts the room out of the hero's shop string. The length counted from the entry
            // covers the rest of the string and its terminator: with two rooms listed and the
            // first removed, two bytes move down.
            std::memmove(at, at + 1, std::strlen(at));
        }
    }
}

void home_shk(monst *shk, bool killkops)
{
    const eshk &e = shk_ext(shk);
    mnearto(shk, e.shk.x, e.shk.y, true);
    if (killkops) {
        kops_gone(true);
        pacify_guards();
    }
    after_shk_move(shk);
}

// ---- Temper

void rouse_shk(monst *shk, bool verbosely)
{
    if (keeper_awake(shk))
        return;
    // Noted before the flags are cleared, because the message tells waking up from regaining
    // movement.
    const bool was_asleep = shk->msleeping;
    shk->mfrozen = 0;
    shk->msleeping = 0;
    shk->mcanmove = 1;
    if (verbosely && hero_senses(shk))
        pline(msgc_moncombatbad, "%s %s.", Monnam(shk),
              was_asleep ? "wakes up" : "can move again");
}

void pacify_shk(monst *shk)
{
    eshk &e = shk_ext(shk);
    // The bill of an absent keeper is suspended and must not be repriced, so the temper is left
    // alone as well.
    if (e.bill_inactive) {
        impossible("pacifying shkp with inactive bill");
        return;
    }
    msethostility(shk, false, false);
    // The flag guards the repricing: calling this for a keeper already calm leaves the prices as
    // they are.
    if (e.surcharge) {
        e.surcharge = 0;
        reprice_bill(e, false);
    }
}

void rile_shk(monst *shk)
{
    eshk &e = shk_ext(shk);
    if (e.bill_inactive) {
        impossible("riling shkp with inactive bill");
        return;
    }
    msethostility(shk, true, false);
    // As in pacify_shk, the surcharge goes on once however often the keeper is provoked.
    if (!e.surcharge) {
        e.surcharge = 1;
        reprice_bill(e, true);
    }
}

void hot_pursuit(monst *shk)
{
    if (!shk->isshk || !ESHK(shk))
        return;
    rile_shk(shk);
    eshk &e = shk_ext(shk);
    // The name is what later lets u_entered_shop and restshk tell the offender from another
    // customer.
    set_customer(e);
    e.following = 1;
}

void take_bill_as_robbery(monst *shk)
{
    eshk &e = shk_ext(shk);
    if (!e.billct && !e.debit && !e.loan && !e.credit)
        return;
    // The old grudge is part of the sum, hence the plain assignment below. A bill of 100, debit
    // 20, old grudge 30 and credit 50 give 100; credit beyond the total leaves a grudge of zero.
    const int32_t owed = addupbill(shk) + e.debit + e.loan + e.robbed - e.credit;
    e.robbed = owed > 0 ? owed : 0;
    // This wipes the bill and credit, so it has to follow the sum.
    setpaid(shk);
}

void make_angry_shk(monst *shk, xchar ox, xchar oy)
{
    take_bill_as_robbery(shk);
    // The keeper is shown where it stood when its own square is out of view.
    const bool show_old = isok_position(ox, oy) && cansee(ox, oy) &&
                          !(isok_position(shk->mx, shk->my) && cansee(shk->mx, shk->my));
    const xchar nx = shk->mx, ny = shk->my;
    if (show_old) {
        // The keeper's coordinates are changed just for the message, so that Monnam names it as
        // seen at the old square. They are put back before hot_pursuit.
        shk->mx = ox;
        shk->my = oy;
    }
    pline(msgc_npcanger, "%s %s!", Monnam(shk), shk->mpeaceful ? "gets angry" : "is furious");
    shk->mx = nx;
    shk->my = ny;
    hot_pursuit(shk);
}

void make_happy_shk(monst *shk, bool silentkops)
{
    eshk &e = shk_ext(shk);
    // Read before pacify_shk changes it; the calming message further down depends on it.
    const bool was_angry = !shk->mpeaceful;
    pacify_shk(shk);
    e.following = 0;
    e.robbed = 0;
    // The step follows the sign of the hero's alignment type: 1, 0 or -1. rob_shop takes away the
    // same amount.
    if (!hero_role_is(PM_ROGUE))
        adjalign(sign_of(u.ualign.type));
    if (!inhishop(shk)) {
        const char *name = msg_from_string(shkname(shk));
        if (shk->dlevel && on_level(&e.shoplevel, &shk->dlevel->z)) {
            // Sight is checked before and after the move, so the message appears only if the
            // keeper really vanished from view.
            const bool saw = hero_sees(shk);
            home_shk(shk, false);
            if (saw && !hero_sees(shk))
                pline(msgc_actionok, "Satisfied, %s suddenly disappears!", name);
        } else {
            const bool noticed = hero_senses(shk);
            // On another level than its shop, the keeper sheds its special objects first, since
            // whatever it still carries migrates with it.
            mdrop_special_objs(shk);
            migrate_to_level(shk, ledger_no(&e.shoplevel), ARRIVE_RANDOM, &e.shd);
            if (noticed)
                pline(msgc_actionok, "Satisfied, %s suddenly disappears!", name);
        }
    } else if (was_angry) {
        pline(msgc_actionok, "%s calms down.", Monnam(shk));
    }
    // The Kops and guards stay as long as one living keeper on the level is still hostile.
    for (monst *m = next_shkp(level->monlist, false); m; m = next_shkp(m->nmon, false))
        if (!m->mpeaceful)
            return;
    kops_gone(silentkops);
    pacify_guards();
}

// Returns whether a theft took place. False means that credit covered the whole debt; the callers
// then do not summon the Kops.
bool rob_shop(monst *shk)
{
    eshk &e = shk_ext(shk);
    rouse_shk(shk, true);
    const int32_t total = addupbill(shk) + e.debit;
    if (e.credit >= total) {
        pline(msgc_consequence, "Your credit of %ld %s is used to cover your shopping bill.",
              long(e.credit), currency(e.credit));
        setpaid(shk);
        return false;
    }
    pline(msgc_npcanger, "You escaped the shop without paying!");
    // Taken before setpaid clears the credit. A bill of 120 with 50 in credit counts as 70 stolen.
    const int32_t stolen = total - e.credit;
    setpaid(shk);
    // setpaid leaves the grudge alone, so repeated thefts add up.
    e.robbed += stolen;
    const bool rogue = hero_role_is(PM_ROGUE);
    pline(rogue ? msgc_info : msgc_alignchaos, "You stole %ld %s worth of merchandise.",
          long(stolen), currency(stolen));
    if (!rogue)
        adjalign(-sign_of(u.ualign.type));
    else if (u.ualign.type != A_LAWFUL)
        adjalign(1);
    hot_pursuit(shk);
    return true;
}

void set_repo_loc(monst *shk)
{
    const eshk &e = shk_ext(shk);
    const rm &here = level->locations[u.ux][u.uy];
    // Goods are left at the hero's feet only inside the shop proper, not in a doorway or on the
    // keeper's own post.
    if (hero_in_shop_of(shk) && here.typ != DOOR && !(u.ux == e.shk.x && u.uy == e.shk.y)) {
        shkstate.repo_location = {u.ux, u.uy};
        return;
    }
    // Otherwise the place is one step past the keeper's post, going away from the door. With the
    // door at x 5 and the post at x 6 that is x 7, while an equal coordinate stays as it is.
    shkstate.repo_location = {xchar(e.shk.x + sign_of(e.shk.x - e.shd.x)),
                              xchar(e.shk.y + sign_of(e.shk.y - e.shd.y))};
}

// ---- Entering and leaving

void u_entered_shop(char *enterstring)
{
    if (!*enterstring)
        return;
    monst *shk = shop_keeper(level, *enterstring);
    if (!shk || !inhishop(shk)) {
        // The bill is suspended while its keeper is away; u_left_deserted_shops or the next
        // attended entry makes it active again.
        if (shk)
            shk_ext(shk).bill_inactive = 1;
        const bool new_arrival =
            std::strlen(u.ushops) != std::strlen(in_rooms(level, u.ux0, u.uy0, RTYPE_SHOP));
        // The message needs a shop not yet noted as empty, so it is not repeated while the hero
        // walks about inside.
        if (!std::strchr(u.empty_shops, *enterstring) && (shk || new_arrival))
            pline(msgc_info, "This shop appears to be deserted.");
        // The rooms are remembered here before u.ushops is emptied; from then on the hero counts
        // as being in no shop.
        std::memcpy(u.empty_shops, u.ushops, sizeof u.ushops);
        u.ushops[0] = 0;
        return;
    }
    eshk &e = shk_ext(shk);
    e.bill_inactive = 0;
    // A new customer starts afresh, with no pursuit, visits or anger. A keeper that has counted
    // visits but holds no name is left as it was.
    if (!same_customer(e.customer) && (!e.visitct || e.customer[0])) {
        e.following = 0;
        e.visitct = 0;
        set_customer(e);
        pacify_shk(shk);
    }
    if (!keeper_awake(shk) || e.following)
        return;
    greet(shk, e);
    // The warning about tools and steeds is for a visible hero still on the threshold; past it,
    // the keeper can no longer ask for them to be left outside.
    if (hero_has_prop(INVIS) || inside_shop(level, u.ux, u.uy))
        return;
    digging_tool_warning(shk);
}

void u_left_shop(char *leavestring, bool newlev)
{
    // With no shop left, the call matters only at the step from the interior onto an edge square,
    // the moment for a reminder to pay.
    if (!*leavestring && (!level->locations[u.ux][u.uy].edge ||
                          level->locations[u.ux0][u.uy0].edge))
        return;
    // u.ushops no longer has the shop after leaving, so the earlier list names the keeper.
    monst *shk = shop_keeper(level, u.ushops0[0]);
    if (!shk || !inhishop(shk))
        return;
    const eshk &e = shk_ext(shk);
    if (!e.billct && !e.debit)
        return;
    if (!*leavestring) {
        if (keeper_awake(shk))
            verbalize(msgc_npcvoice, shk->mpeaceful ? "%s!  Please pay before leaving."
                                                    : "%s!  Don't you leave without paying!",
                      u.uplname);
        return;
    }
    // The second argument is true only when the hero stayed on the level and stepped off an edge
    // square.
    if (rob_shop(shk))
        call_kops(shk, !newlev && level->locations[u.ux0][u.uy0].edge);
}

// A bill is held inactive only while the hero stands in the shop with its keeper away; the
// hero counts as in no shop there, so walking out raises no leaving event and is found here.
void u_left_deserted_shops(const char *shops_now)
{
    for (const char *room = u.empty_shops; *room; room++) {
        if (std::strchr(shops_now, *room))
            continue;
        // Only rooms the hero is no longer in get here; a bill in a shop still occupied remains
        // suspended.
        if (monst *shk = shop_keeper(level, *room))
            shk_ext(shk).bill_inactive = 0;
    }
}

// Works from the square of the goods rather than the hero's, so a theft is noticed even if the
// hero never stood in the shop.
void remote_burglary(xchar x, xchar y)
{
    const char *rooms = in_rooms(level, x, y, RTYPE_SHOP);
    monst *shk = *rooms ? shop_keeper(level, *rooms) : nullptr;
    if (!shk || !inhishop(shk))
        return;
    const eshk &e = shk_ext(shk);
    if (!e.billct && !e.debit)
        return;
    if (rob_shop(shk))
        call_kops(shk, false);
}

namespace {

// The message of a keeper stopping the hero in the doorway.
void blocks_your_way(const monst *shk)
{
    pline(msgc_moncombatbad, "%s%s blocks your way!", shkname(shk),
          hero_has_prop(INVIS) ? " senses your motion and" : "");
}

// The keeper of the shop at (x, y) when it is in its shop, on its post and awake.
monst *keeper_on_post(xchar x, xchar y)
{
    const char *rooms = in_rooms(level, x, y, RTYPE_SHOP);
    monst *shk = *rooms ? shop_keeper(level, *rooms) : nullptr;
    if (!shk || !inhishop(shk) || !keeper_awake(shk))
        return nullptr;
    const eshk &e = shk_ext(shk);
    return shk->mx == e.shk.x && shk->my == e.shk.y ? shk : nullptr;
}

}  // namespace

bool block_door(xchar x, xchar y)
{
    if (!isok_position(x, y) || level->locations[x][y].typ != DOOR)
        return false;
    const char *rooms = in_rooms(level, x, y, RTYPE_SHOP);
    if (!*rooms || *rooms != u.ushops[0])
        return false;
    monst *shk = keeper_on_post(x, y);
    if (!shk)
        return false;
    const eshk &e = shk_ext(shk);
    // Other doors of the shop are not guarded this way. An old grudge bars the exit just as an
    // unpaid bill does.
    if (e.shd.x != x || e.shd.y != y || (!e.billct && !e.debit && !e.robbed))
        return false;
    blocks_your_way(shk);
    return true;
}

bool block_entry(xchar x, xchar y)
{
    const rm &here = level->locations[u.ux][u.uy];
    // Applies to a hero standing in a broken door, with (x, y) as the square about to be entered.
    if (here.typ != DOOR || (here.flags & D_STATE_MASK) != D_BROKEN || !isok_position(x, y))
        return false;
    monst *shk = keeper_on_post(x, y);
    if (!shk)
        return false;
    const eshk &e = shk_ext(shk);
    if (u.ux != e.shd.x || u.uy != e.shd.y)
        return false;
    // Passes when either coordinate lies exactly one away from the keeper's. With the keeper at
    // (10, 5), a target at (11, 5) passes and one at (10, 5) does not.
    if (x != shk->mx - 1 && x != shk->mx + 1 && y != shk->my - 1 && y != shk->my + 1)
        return false;
    // An ordinary visible customer may enter; invisibility, a digging tool or a steed is what gets
    // the hero stopped.
    if (!hero_has_prop(INVIS) && !carrying_type(PICK_AXE) && !carrying_type(DWARVISH_MATTOCK) &&
        !u.usteed)
        return false;
    blocks_your_way(shk);
    return true;
}
