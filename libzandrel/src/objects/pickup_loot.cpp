// The "loot" command: the containers on the hero's square, a confused hero's gift of coins,
// and taking the saddle off a monster beside the hero. Opening a container lives in
// pickup_container.

#include <algorithm>
#include <vector>

#include "body_part.h"
#include "cmd.h"
#include "do_drop.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "engrave.h"
#include "flag.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "makemon.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mkroom.h"
#include "mon_names.h"
#include "monst_types.h"
#include "move.h"
#include "o_init.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "pickup.h"
#include "pickup_internal.h"
#include "prompts.h"
#include "prop.h"
#include "ride.h"
#include "rng.h"
#include "terrain.h"
#include "terrain_query.h"
#include "u_init_kits.h"
#include "wield.h"
#include "worn.h"
#include "you.h"
#include "zandrel_types.h"

namespace {

// Counts the places to loot on the square. A magic chest is terrain and not in the object chain,
// so it adds one by itself: a chest square with a sack on it gives 2. Callers here only ask
// whether the result is zero.
int containers_at(int x, int y)
{
    int n = level->locations[x][y].typ == MAGIC_CHEST;
    for (const obj *o = level->objects[x][y]; o; o = o->nexthere)
        n += Is_container_func(o);
    return n;
}

// The refusals before looting the hero's square; true when one was given.
bool cannot_loot_here()
{
    // The refusals run from the general to the particular, and only the first that applies is
    // told. Each one makes doloot() return 0, so a refused try takes no time.
    if (!can_reach_floor()) {
        if (u.usteed && u.weapon_skills[P_RIDING].skill < P_BASIC)
            rider_cant_reach();
        else
            pline(msgc_cancelled, "You cannot reach the %s.", surface(u.ux, u.uy));
        return true;
    }
    const bool lava = is_lava(level, u.ux, u.uy);
    if (lava || is_pool(level, u.ux, u.uy)) {
        pline(msgc_cancelled, "You cannot loot things that are deep in the %s.",
              lava ? "lava" : "water");
        return true;
    }
    if (form_has(FlNoLimbs)) {
        pline(msgc_cancelled, "Without limbs, you cannot loot anything.");
        return true;
    }
    if (!freehand()) {
        pline(msgc_cancelled, "Without a free %s, you cannot loot anything.",
              body_part(PART_HAND));
        return true;
    }
    return false;
}

void bitten_by_bag(obj *bag)
{
    pline(msgc_occstart, "You carefully open the bag...");
    pline(msgc_nonmonbad, "It develops a huge set of teeth and bites you!");
    const bool halved = u_have_property(HALF_PHDAM, any_reason, false);
    // Both rolls do at least 1 point. The plain one gives 1 to 10; the halved one rounds up, so a
    // roll of 0 gives (0 + 2) / 2 = 1 and a roll of 9 gives 11 / 2 = 5.
    const int damage = halved ? (rn2(10) + 2) / 2 : rn2(10) + 1;
    losehp(damage, "a carnivorous bag");
    discover_object(bag->otyp, true, true, false);
}

// How the menu on the hero's square ended. Only nothing_chosen lets doloot() go on to the squares
// around; done means at least one container was picked, even if it turned out to be locked.
enum class square_loot { escaped, nothing_chosen, done };

// Loots the containers on the hero's square; *used tells whether time passed.
square_loot loot_square(int *used)
{
    std::vector<object_pick> picks;
    const bool chest = level->locations[u.ux][u.uy].typ == MAGIC_CHEST;
    // A lone container is taken without a menu (QO_AUTOSELECT). The magic chest is no object in
    // the chain, so it needs its own flag and comes back as &zeroobj.
    const int n = query_objlist("Loot which containers?", level->objects[u.ux][u.uy],
                                QO_SQUARE | QO_AUTOSELECT | QO_SIGNAL_ESCAPE |
                                    (chest ? QO_MAGIC_CHEST : 0),
                                &picks, PICK_ANY, Is_container_func);
    if (n == -2)
        return square_loot::escaped;
    if (n <= 0)
        return square_loot::nothing_chosen;
    for (const object_pick &p : picks) {
        obj *c = p.otmp;
        // &zeroobj stands for the magic chest, so it is ruled out before a pick's own fields are
        // read. A locked container takes no time and the loop goes on to the next pick.
        if (c != &zeroobj && c->olocked) {
            pline(msgc_failcurse, "Hmmm, it seems to be locked.");
            continue;
        }
        // The bite ends the looting: picks after the bag are dropped, while those before it have
        // already been opened.
        if (c != &zeroobj && c->otyp == BAG_OF_TRICKS) {
            bitten_by_bag(c);
            *used = 1;
            return square_loot::done;
        }
        pline(msgc_occstart, "You carefully open %s...",
              c == &zeroobj ? "the magic chest" : the(xname(c)));
        *used |= use_container(c, false);
        // Opening a container can leave the hero helpless. The remaining picks are then left
        // alone, and the turn counts as used whatever use_container() returned.
        if (u_helpless(hm_all)) {
            *used = 1;
            break;
        }
    }
    return square_loot::done;
}

// The level's coffers: its first chest with spe 2, else its first chest with spe 0.
obj *find_coffers()
{
    for (int spe : {2, 0})
        for (obj *o = level->objlist; o; o = o->nobj)
            if (o->otyp == CHEST && o->spe == spe)
                return o;
    return nullptr;
}

// The coins must already be out of the inventory. Each path gives them exactly one new owner: the
// coffers, a newly made court monster, or the floor.
void give_coins_to_court(obj *coins)
{
    if (obj *coffers = find_coffers()) {
        verbalize(msgc_npcvoice, "Thank you for your contribution to reduce the debt.");
        add_to_container(coffers, coins);
        // The weight is stored in the chest and not worked out on demand, so it has to be renewed
        // after the contents change.
        coffers->owt = uint32_t(weight(coffers));
        return;
    }
    // There may be no court species to choose, or the monster may fail to appear. Either way mon
    // is null and the coins fall to the floor, so they are not lost.
    const permonst *species = courtmon(&u.uz, rng_main);
    monst *mon = species ? makemon(species, level, u.ux, u.uy, 0) : nullptr;
    if (!mon) {
        dropy(coins);
        return;
    }
    add_to_minv(mon, coins);
    pline(msgc_levelwarning, "The exchequer accepts your contribution.");
}

void drop_coins_confusedly()
{
    obj *gold = nullptr;
    for (obj *o = invent; o && !gold; o = o->nobj)
        if (o->oclass == OCLASS_COIN)
            gold = o;
    if (!gold)
        return;
    // The amount runs from 1 to the whole stack, with the roll capped at 32767. For 50 coins
    // rn2(50) gives 0 to 49, hence 1 to 50.
    const int32_t n = rn2(std::min<int32_t>(gold->quan, 32767)) + 1;
    // Only a true part is split off; when the roll takes everything, the stack itself goes. It is
    // unwielded before it leaves the inventory, so that no weapon slot keeps pointing at it.
    obj *coins = n < gold->quan ? splitobj(gold, n) : gold;
    unwield_silently(coins);
    freeinv(coins);
    if (level->locations[u.ux][u.uy].typ == THRONE) {
        give_coins_to_court(coins);
    } else {
        dropy(coins);
        pline(msgc_actionok, "Ok, now there is loot here.");
    }
}

// Looks at the hero's own square as well as the eight around it, skipping positions off the map.
// Buried monsters do not count, the same rule loot_next_to() applies to its target.
bool monster_around()
{
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++) {
            const int x = u.ux + dx, y = u.uy + dy;
            if (!isok_position(x, y))
                continue;
            const monst *mon = level->monsters[x][y];
            if (mon && !mon->mburied)
                return true;
        }
    return false;
}

// Asks for a direction and loots there; the result is nonzero when time passed. Containers open
// only on the hero's own square, while a monster may be looted on either.
int loot_next_to()
{
    coord cc;
    schar dz = 0;
    if (!get_adjacent_loc("Loot in what direction?", "Invalid loot location", xchar(u.ux),
                          xchar(u.uy), &cc, &dz))
        return 0;
    // Pointing upwards finds nothing but still takes a turn, unlike a cancelled direction, which
    // returns 0 above.
    if (dz < 0) {
        pline(msgc_cancelled, "You %s to loot on the %s.", "don't find anything",
              ceiling(u.ux, u.uy));
        return 1;
    }
    const bool own_square = cc.x == u.ux && cc.y == u.uy;
    int used = 0;
    if (own_square && containers_at(cc.x, cc.y)) {
        loot_square(&used);
        return used;
    }
    monst *mon = level->monsters[cc.x][cc.y];
    if (mon && mon->mburied)
        mon = nullptr;
    // loot_mon() sets this when it puts the saddle question. The messages below then say "anything
    // else", since the hero has already been offered something.
    int asked = 0;
    if (mon) {
        used = loot_mon(mon, &asked, nullptr);
        if (own_square)
            return used;
    }
    if (own_square)
        return used;
    // Only a neighbouring square gets this far. Its containers cannot be opened from here, so the
    // three messages merely say why and leave the time used as it was.
    if (!containers_at(cc.x, cc.y))
        pline(msgc_cancelled, "You %s %sthere to loot.", "don't find anything",
              asked ? "else " : "");
    else if (mon)
        pline(msgc_cancelled, "You can't loot anything %sthere with %s in the way.",
              asked ? "else " : "", mon_nam(mon));
    else
        pline(msgc_cancelled, "You have to be at a container to loot it.");
    return used;
}

bool remove_saddle(monst *mon, obj *saddle)
{
    if (form_has(FlNoLimbs)) {
        pline(msgc_cancelled, "You can't do that without limbs.");
        return false;
    }
    if (saddle->cursed) {
        pline(saddle->bknown ? msgc_cancelled1 : msgc_failcurse,
              "You can't. The saddle seems to be stuck to %s.", x_monnam(mon, MNAM_ART_THE, nullptr, MNAM_NO_SADDLE, false));
        // Set after the message, whose class depends on whether the curse was known before this
        // try.
        saddle->bknown = 1;
        return false;
    }
    // The saddle leaves the monster's inventory, and both records of its being worn are cleared,
    // the monster's mask and the object's own. Only then is it handed to the hero, who may drop
    // it.
    obj_extract_self(saddle);
    mon->misc_worn_check &= ~slot_bit(os_saddle);
    saddle->owornmask = 0;
    hold_another_object(saddle, "You drop %s!", doname(saddle), nullptr);
    return true;
}

}  // namespace

int doloot(const zd_cmd_arg *)
{
    if (check_capacity(nullptr))
        return 0;
    if (form_has(FlNoHands)) {
        pline(msgc_cancelled, "You have no hands!");
        return 0;
    }
    int used = 0;
    bool chose_nothing = false;
    if (containers_at(u.ux, u.uy)) {
        if (cannot_loot_here())
            return 0;
        const square_loot result = loot_square(&used);
        if (result == square_loot::escaped)
            return 0;
        if (result == square_loot::done)
            return used;
        // Remembered so that a hero who declined the containers here is not told at the end that
        // there is nothing to loot.
        chose_nothing = true;
    } else if (hero_is_confused() && money_cnt(invent)) {
        drop_coins_confusedly();
    } else if (level->locations[u.ux][u.uy].typ == GRAVE) {
        pline(msgc_hint, "You need to dig up the grave to effectively loot it...");
    }
    if (monster_around())
        return loot_next_to() | used;
    if (!chose_nothing)
        pline(msgc_cancelled, "You %s %s to loot.", "don't find anything", "here");
    return used;
}

// Offers the saddle of a monster other than the steed. *value becomes 1 once the question is asked
// and *looted becomes true once the saddle is off; both pointers may be null. Answering 'q' ends
// at once with 0, while 'n' goes on to the swallowed case.
int loot_mon(monst *mon, int *value, bool *looted)
{
    obj *saddle = which_armor(mon, os_saddle);
    int used = 0;
    if (mon && mon != u.usteed && saddle) {
        if (value)
            *value = 1;
        const char *q = msgprintf("Do you want to remove the saddle from %s?",
                                  x_monnam(mon, MNAM_ART_THE, nullptr, MNAM_NO_SADDLE, false));
        const char answer = yn_function(q, "ynq", 'n');
        if (answer == 'q')
            return 0;
        if (answer == 'y') {
            if (!remove_saddle(mon, saddle))
                return saddle->cursed ? 1 : 0;
            if (looted)
                *looted = true;
            // Taking the saddle off returns 1 to 3, so it is nonzero and counts as time used.
            return rn2(3) + 1;
        }
    }
    if (u.uswallow)
        used = pickup(value ? *value : 0, uim_standard);
    return used;
}
