// Settling with the shopkeepers when the game ends: each keeper on the level takes what the
// dead or quitting hero owes, or inherits everything; the inheritance is laid out in the shop
// when bones are saved.

#include "shk.h"

#include <cstring>

#include "dungeon.h"
#include "encumbrance.h"
#include "gamestate.h"
#include "invent.h"
#include "leash.h"
#include "level.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_death.h"
#include "mon_names.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "rng.h"
#include "shk_internal.h"
#include "timer.h"
#include "vision.h"
#include "wield.h"
#include "worn.h"

namespace {

// The keeper is roused, sent home and its bill cleared, whatever it took.
void finish_settlement(monst *shk)
{
    if (!keeper_awake(shk))
        rouse_shk(shk, false);
    if (!inhishop(shk))
        home_shk(shk, false);
    setpaid(shk);
}

void takes_everything(monst *shk, const char *verb, bool &taken)
{
    eshk &e = shk_ext(shk);
    const int32_t gold = hero_gold();
    // The gold counts against the robbery: 300 robbed with 120 in hand leaves 180.
    e.robbed = e.robbed > gold ? e.robbed - gold : 0;
    if (gold)
        money2mon(shk, gold);
    pline(msgc_outrobad, "%s %s all your possessions.", shkname(shk), verb);
    // Only the place is recorded here; the objects stay in invent until finish_paybill lays them
    // out.
    set_repo_loc(shk);
    taken = true;
}

bool inherits(monst *shk, int numsk, int croaked)
{
    eshk &e = shk_ext(shk);
    const bool at_home = hero_in_shop_of(shk);
    // Only the first keeper counted may take anything; later ones at most remark on the corpse and
    // settle.
    if (numsk >= 2) {
        if (croaked > 0 && isok_position(shk->mx, shk->my) && cansee(shk->mx, shk->my)) {
            const char *shake = rn2(2) ? "" : shk->female ? ", shakes her head," : ", shakes his head,";
            pline(msgc_npcvoice, "%s %slooks at your corpse%s and %s.", Monnam(shk),
                  keeper_awake(shk) ? "" : "wakes up, ", shake,
                  inhishop(shk) ? "sighs" : "disappears");
        }
        finish_settlement(shk);
        return at_home;
    }
    bool taken = false;
    const bool nothing_owed = !e.billct && !e.robbed && !e.debit;
    if (at_home && inhishop(shk) && nothing_owed && shk->mpeaceful && !e.following) {
        if (invent)
            pline(msgc_outrobad, "%s gratefully inherits all your possessions.", shkname(shk));
        set_repo_loc(shk);
        setpaid(shk);
        // The result is false although a place was set, so finish_paybill still lays out the
        // goods.
        return false;
    }
    // Bill and debit count only if the hero ended in this shop with its keeper home. The larger of
    // that sum and robbed is owed: 100 against 250 gives 250.
    int32_t owed = at_home && inhishop(shk) && !nothing_owed ? addupbill(shk) + e.debit : 0;
    if (owed < e.robbed)
        owed = e.robbed;
    if (!owed && shk->mpeaceful && !e.following) {
        finish_settlement(shk);
        return false;
    }
    if (invent) {
        const char *verb = msgcat_many(keeper_awake(shk) ? "" : "wakes up and ",
                                       distu(shk->mx, shk->my) > 2 ? "comes and " : "", "takes",
                                       nullptr);
        // The keeper takes everything when the gold falls short, when it is angry with no sum
        // owed, or when the hero is in its shop. Otherwise it takes the exact debt.
        if (hero_gold() < owed || !owed || at_home) {
            takes_everything(shk, verb, taken);
        } else {
            money2mon(shk, owed);
            pline(msgc_outrobad, "%s %s the %ld %s %sowed %s.", Monnam(shk), verb, long(owed),
                  currency(owed),
                  std::strncmp(e.customer, u.uplname, shk_name_size) ? "" : "you ",
                  shk->female ? "her" : "him");
            pacify_shk(shk);
            e.following = 0;
            e.robbed = 0;
        }
    }
    // This clears the bill, so it must follow the sums above; it runs even when the hero carried
    // nothing.
    finish_settlement(shk);
    return taken;
}

}  // namespace

bool paybill(int croaked)
{
    if (croaked < 0)
        return false;
    // The pair 0, 0 means no place was chosen, and finish_paybill then does nothing.
    shkstate.repo_location = {0, 0};
    bool taken = false;
    int numsk = 0;
    // The keeper of the hero's current shop goes first and so gets the first claim. If it is away
    // from home, it waits its turn in the loop.
    monst *first = current_shk();
    if (first && !inhishop(first))
        first = nullptr;
    if (first)
        taken = inherits(first, ++numsk, croaked);
    for (monst *shk = next_shkp(level->monlist, false), *next = nullptr; shk; shk = next) {
        // Fetched before the body runs, because mongone may remove shk.
        next = next_shkp(shk->nmon, false);
        if (shk == first)
            continue;
        if (!on_level(&shk_ext(shk).shoplevel, &u.uz)) {
            mongone(shk);
            continue;
        }
        // inherits must stand on the left: after an earlier true, the other order would skip the
        // call and leave this keeper unsettled.
        taken = inherits(shk, ++numsk, croaked) || taken;
    }
    return taken;
}

void finish_paybill()
{
    const coord at = shkstate.repo_location;
    if (!at.x && !at.y)
        return;
    unwield_weapons_silently();
    unleash_all();
    // freeinv takes each object off the list, which is what ends the loop. Burning and worn state
    // are ended first, while the object is still carried.
    while (obj *o = invent) {
        if (o->lamplit)
            end_burn(o, true);
        if (o->owornmask)
            setnotworn(o);
        // Four in five objects are cursed, since only a roll of 0 spares one.
        if (rn2(5))
            curse(o);
        freeinv(o);
        place_object(o, level, at.x, at.y);
    }
}
