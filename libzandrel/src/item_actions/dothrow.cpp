// The throw and fire commands: choosing what to throw, filling the quiver, the size of a
// volley and throwing gold. Each object's flight is throwit's (dothrow_flight.cpp).

#include "dothrow.h"

#include <algorithm>

#include "attrib.h"
#include "body_part.h"
#include "cmd.h"
#include "display.h"
#include "do_drop.h"
#include "dokick.h"
#include "dothrow_internal.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "end.h"
#include "engrave.h"
#include "gamestate.h"
#include "getobj.h"
#include "invent.h"
#include "invent_internal.h"
#include "level.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_names.h"
#include "monmove.h"
#include "monst_types.h"
#include "obj_fall.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "shk.h"
#include "steal_inv.h"
#include "terrain.h"
#include "trap.h"
#include "weapon.h"
#include "wield.h"
#include "worn.h"
#include "you.h"
#include "zandrel_types.h"
#include "zap.h"

// The volley in progress, shared with the flight code: `n` shots planned, `i` the current one, `o`
// the object type, and `s` whether a launcher is used. It is zeroed when no volley is running.
multishot m_shot;
obj *thrownobj;

namespace {

constexpr int skill_dagger = 1, skill_spear = 18, skill_javelin = 19;
constexpr int art_mjollnir = 3;

obj *worn(objslot slot) { return which_armor(&youmonst, slot); }

// The skill sum of ammunition and a launcher is zero when they belong together.
bool matched_with(const obj *ammo, const obj *launcher)
{
    // The launcher is tested for null before its skill is read, so an empty hand or slot simply
    // does not match.
    return is_ammo(ammo) && launcher && obj_skill(ammo) + obj_skill(launcher) == 0;
}

// False with empty hands, whatever the skill asked for.
bool wields_skill(int skill)
{
    const obj *wep = worn(os_wep);
    return wep && obj_skill(wep) == skill;
}

bool rock_like(const obj *otmp)
{
    if (otmp->otyp == ROCK)
        return true;
    // Flint and glass count only once their type is known. Treating unknown glass as a rock, while
    // real gems are passed over, would tell the player which is which.
    const bool known = objects[otmp->otyp].oc_name_known;
    return known && (otmp->otyp == FLINT || (otmp->oclass == OCLASS_GEM &&
                                              objects[otmp->otyp].oc_material == MAT_GLASS));
}

// The automatic quiver: the best candidate of the inventory, or null.
obj *autoquiver_choice()
{
    // Four candidates, best first: ammunition for the wielded launcher, a missile, ammunition for
    // the launcher in the swap slot, then leftovers.
    obj *ammo = nullptr, *missile = nullptr, *alternate = nullptr, *misc = nullptr;
    const obj *swap = worn(os_swapwep);
    for (obj *o = invent; o; o = o->nobj) {
        // Things worn or wielded, artifacts and objects not yet seen up close are not picked
        // automatically.
        if (o->owornmask || o->oartifact || !o->dknown)
            continue;
        if (rock_like(o)) {
            // A rock displaces an earlier find only when a sling is wielded or in the swap slot.
            // Otherwise it takes the leftover place only if that is still empty.
            if (wields_skill(skill_sling))
                ammo = o;
            else if (matched_with(o, swap))
                alternate = o;
            else if (!misc)
                misc = o;
        } else if (o->oclass == OCLASS_GEM) {
            continue;  // gems are quivered by hand
        } else if (o->oclass == OCLASS_WEAPON && is_ammo(o)) {
            if (matched_ammo(o))
                ammo = o;
            else if (matched_with(o, swap))
                alternate = o;
            else
                misc = o;
        } else if ((o->oclass == OCLASS_WEAPON || o->oclass == OCLASS_TOOL) && is_missile(o)) {
            // Later finds overwrite earlier ones here, while daggers below fill the place only if
            // it is empty. With a dagger, then darts, then arrows but no bow, the dagger is
            // replaced by the darts, the arrows become leftovers, and the darts are chosen.
            missile = o;
        } else if (throwing_weapon(o)) {
            if (obj_skill(o) == skill_dagger && !missile)
                missile = o;
            else
                misc = o;
        }
    }
    for (obj *pick : {ammo, missile, alternate, misc})
        if (pick)
            return pick;
    return nullptr;
}

bool volley_applies(const obj *otmp)
{
    const int skill = obj_skill(otmp);
    // Missiles carry negated skill numbers, hence the minus signs for darts and shuriken, while
    // daggers are positive. Confusion or stunning limits the hero to one object.
    return (matched_ammo(otmp) || skill == -skill_dart || skill == -skill_shuriken ||
            skill == skill_dagger) &&
           !hero_has(CONFUSION) && !hero_has(STUNNED);
}

int volley_bonus(const obj *otmp)
{
    const obj *wep = worn(os_wep);
    const int skill = obj_skill(otmp);
    // The role and the race are two separate chains with at most one point each, so the bonus is 0
    // to 2. An elven ranger with an elven bow and elven arrows gets both.
    int bonus = 0;
    if (urole.malenum == PM_RANGER)
        bonus++;
    else if (urole.malenum == PM_ROGUE && skill == skill_dagger)
        bonus++;
    else if (urole.malenum == PM_SAMURAI && otmp->otyp == YA && wep && wep->otyp == YUMI)
        bonus++;
    if (urace.malenum == PM_ELF && otmp->otyp == ELVEN_ARROW && wep && wep->otyp == ELVEN_BOW)
        bonus++;
    else if (urace.malenum == PM_ORC && otmp->otyp == ORCISH_ARROW && wep &&
             wep->otyp == ORCISH_BOW)
        bonus++;
    else if (urace.malenum == PM_GNOME && matched_ammo(otmp) && wields_skill(skill_crossbow))
        bonus++;
    return bonus;
}

// How many of the stack leave the hand at once.
int volley_size(const obj *otmp, const zd_cmd_arg *arg)
{
    int size = 1;
    if (volley_applies(otmp)) {
        const int level = u.weapon_skills[weapon_type(otmp)].skill;
        // Skilled allows two, expert three, and other levels one. These are upper limits; the
        // number that really leaves the hand is rolled at the end.
        size = level == P_SKILLED ? 2 : level == P_EXPERT ? 3 : 1;
        size += volley_bonus(otmp);
        // Silver costs two from the limit but cannot push it below one, which keeps the rolls
        // below valid.
        if (objects[otmp->otyp].oc_material == MAT_SILVER)
            size = std::max(1, size - 2);
        const int weak = urace.malenum == PM_GNOME ? 16 : 18;
        // A crossbow is hard to span: below strength 18, or 16 for a gnome, the limit is itself
        // rolled down to between 1 and its old value.
        if (size > 1 && acurrstr() < weak && matched_ammo(otmp) && wields_skill(skill_crossbow))
            size = rn2(size) + 1;
        const obj *swap = worn(os_swapwep);
        // A second sling in the swap slot doubles the limit.
        if (matched_ammo(otmp) && wields_skill(skill_sling) && swap &&
            obj_skill(swap) == skill_sling)
            size *= 2;
    }
    // The limit is capped by the stack before rolling. An expert elven ranger with matching bow
    // and arrows has 3 + 2 = 5; with four arrows left, the roll gives 1 to 4.
    size = rn2(int(std::min<int32_t>(size, otmp->quan))) + 1;
    if (arg->argtype & ARG_LIMIT)
        size = std::max(1, std::min(size, arg->limit));
    return size;
}

// The coins land at bhitpos (which may be the hero's own square).
int land_gold(obj *coins)
{
    const int x = bhitpos.x, y = bhitpos.y;
    // A true result means that the floor has dealt with the coins, in water or a pit for instance,
    // so they must not be placed or touched again.
    if (flooreffects(coins, x, y, "fall"))
        return 1;
    // The coins have to lie on the level before the shopkeeper can take an interest in them and
    // before they can merge with other gold there.
    place_object(coins, level, x, y);
    if (*u.ushops)
        sellobj(coins, xchar(x), xchar(y));
    stackobj(coins);
    newsym(x, y);
    return 1;
}

// Coins leave as one lump, without a volley. Returning 0 means no time was used, and that happens
// only for a throw without a direction, before the coins leave the pack.
int throw_gold(obj *coins, schar dx, schar dy, schar dz)
{
    if (!dx && !dy && !dz) {
        pline(msgc_cancelled, "You cannot throw gold at yourself.");
        return 0;
    }
    // Wielded coins must be let go of before they leave the inventory, or the slot would still
    // refer to them.
    unwield_silently(coins);
    freeinv(coins);
    if (u.uswallow) {
        const bool animal = u.ustuck->data->mflags1 & FlAnimal;
        pline(msgc_yafm, animal ? "%s in the %s's entrails." : "%s into %s.",
              "The money disappears", mon_nam(u.ustuck));
        add_to_minv(u.ustuck, coins);
        return 1;
    }
    // land_gold reads bhitpos, so it starts at the hero's own square. Vertical and blocked throws
    // below depend on this to drop the coins at the hero's feet.
    bhitpos.x = u.ux;
    bhitpos.y = u.uy;
    if (dz) {
        if (dz < 0 && !on_air_level() && !u.uinwater && !on_water_level()) {
            pline(msgc_yafm, "The gold hits the %s, then falls back on top of your %s.",
                  ceiling(u.ux, u.uy), body_part(PART_HEAD));
            if (const obj *helmet = worn(os_armh))
                pline(msgc_playerimmune, "Fortunately, you are wearing a %s!",
                      helmet_simple_name(helmet));
        }
        land_gold(coins);
        if (dz > 0)
            pline(msgc_actionboring, "The gold hits the %s.", surface(u.ux, u.uy));
        return 1;
    }
    const int nx = u.ux + dx, ny = u.uy + dy;
    // The next square is tested before a flight is started: beyond the map, in solid terrain or
    // behind a closed door there is nowhere for the coins to go.
    if (!in_playing_area(nx, ny) || level->locations[nx][ny].typ <= SCORR ||
        closed_door(level, nx, ny))
        return land_gold(coins);
    // Strength 16 with coins weighing 120 gives 8 - 3 = 5 squares. The cast keeps the subtraction
    // signed, so a heavy load lowers the range instead of wrapping round to a huge one.
    const int range = acurrstr() / 2 - int(coins->owt / 40);
    if (monst *mon = beam_hit(dx, dy, range, beam_thrown, nullptr, nullptr, coins, nullptr)) {
        // A true result from ghitm or ship_object means that the coins have been disposed of.
        // Otherwise they fall at bhitpos, where the flight ended.
        if (ghitm(mon, coins))
            return 1;
    } else if (ship_object(coins, bhitpos.x, bhitpos.y, false)) {
        return 1;
    }
    return land_gold(coins);
}

// Steps 3 to 9 of a volley: the refusals and the dangers of holding the object.
enum class readiness { ready, refused, refused_with_time };
// The order decides the price of a refusal: throw_obj turns `refused` into no time used and
// `refused_with_time` into a spent turn.
readiness ready_to_throw(obj *otmp, schar dx, schar dy, schar dz)
{
    if (!canletgo(otmp, "throw"))
        return readiness::refused;
    if (otmp->oartifact == art_mjollnir) {
        if (otmp != worn(os_wep)) {
            pline(msgc_controlhelp, "%s must be wielded before it can be thrown.",
                  The(xname(otmp)));
            return readiness::refused;
        }
        if (acurr(A_STR) < 125) {
            pline(msgc_cancelled1, "It's too heavy.");
            return readiness::refused_with_time;
        }
    }
    if (otmp->otyp == BOULDER && !(hero_form()->mflags2 & FlRockThrow)) {
        pline(msgc_cancelled1, "It's too heavy.");
        return readiness::refused_with_time;
    }
    if (!dx && !dy && !dz) {
        pline(msgc_cancelled, "You cannot throw an object at yourself.");
        return readiness::refused;
    }
    // Placed after the refusals above, so that a throw which was merely called off does not smudge
    // the engraving underfoot.
    u_wipe_engr(2);
    if (otmp->otyp == CORPSE && petrifying_species(otmp->corpsenm) && !worn(os_armg) &&
        !hero_has(STONE_RES)) {
        pline(msgc_badidea, "You throw the %s corpse with your bare %s.",
              mons[otmp->corpsenm].mname, body_part(PART_HAND));
        // This can return if the hero's life is saved. The throw then carries on with the
        // remaining checks.
        instapetrify(killer_msg(STONING, msgprintf("throwing %s corpse without gloves",
                                                   an(mons[otmp->corpsenm].mname))));
    }
    // Trying to throw a weapon that is stuck to the hand takes a turn, even though nothing leaves
    // it.
    if (welded(otmp)) {
        weldmsg(msgc_cancelled1, otmp);
        return readiness::refused_with_time;
    }
    return readiness::ready;
}

}  // namespace

bool matched_ammo(const obj *otmp) { return matched_with(otmp, worn(os_wep)); }

bool throwing_weapon(const obj *otmp)
{
    const int skill = obj_skill(otmp);
    if (is_missile(otmp) || otmp->otyp == WAR_HAMMER || otmp->otyp == AKLYS)
        return true;
    // Piercing separates the throwable blades from the rest in the dagger to pick-axe range.
    // Spears and javelins qualify by skill alone.
    const bool pierces = objects[otmp->otyp].oc_dir & dmg_pierce;
    // skills 1 to 4 are dagger, knife, axe and pick-axe
    if (otmp->oclass == OCLASS_WEAPON)
        return skill == skill_spear || skill == skill_javelin ||
               (skill >= skill_dagger && skill <= skill_pick && pierces);
    return otmp->oclass == OCLASS_TOOL && skill >= 1 && skill <= 10 && pierces;
}

int throw_obj(obj *otmp, const zd_cmd_arg *arg, bool cancel_unquivers)
{
    schar dx, dy, dz;
    if (!getargdir(arg, nullptr, &dx, &dy, &dz)) {
        // A count given at the prompt may have split the stack. Taking the piece out and adding it
        // again lets it merge back; a worn or wielded object is left in its slot.
        if (!otmp->owornmask) {
            freeinv(otmp);
            addinv(otmp);
        }
        // Set by dofire when the player filled the quiver by hand just for this shot, so calling
        // off the direction empties it again.
        if (cancel_unquivers) {
            pline(msgc_cancelled, "You now have no ammunition readied.");
            setuqwep(nullptr);
        }
        return 0;
    }
    // Coins in the quiver skip this branch and are thrown like other objects, one by one.
    if (otmp->oclass == OCLASS_COIN && otmp != worn(os_quiver))
        return throw_gold(otmp, dx, dy, dz);
    switch (ready_to_throw(otmp, dx, dy, dz)) {
    case readiness::refused: return 0;
    case readiness::refused_with_time: return 1;
    case readiness::ready: break;
    }
    const bool shooting = matched_ammo(otmp);
    const int size = volley_size(otmp, arg);
    // A limit set by the player is answered with the real number, even when that is one.
    if (size > 1 || (arg->argtype & ARG_LIMIT))
        pline(msgc_actionboring, "You %s %d %s.", shooting ? "shoot" : "throw", size,
              size > 1 ? xname(otmp) : singular(otmp, xname));
    m_shot = {.n = size, .i = 1, .o = otmp->otyp, .s = shooting};
    // Saved now because taking off the last object clears its worn mask, while throwit still has
    // to know how the stack was held.
    const int32_t wep_mask = otmp->owornmask;
    // hurtle may cut the volley short by lowering m_shot.n
    for (; m_shot.i <= m_shot.n && otmp; m_shot.i++) {
        obj *one = otmp, *rest = nullptr;
        if (otmp->quan > 1) {
            one = splitobj(otmp, 1);
            // `rest` is what stays in the hand or quiver, or null when the object thrown is the
            // whole stack. A volley of three from a stack of three splits twice and then throws
            // the last one whole.
            rest = one == otmp ? nullptr : otmp;
        } else {
            remove_worn_item(otmp, false);
            // Ends the loop even if m_shot.n has not been reached, since nothing is left to throw.
            otmp = nullptr;
        }
        freeinv(one);
        throwit(one, wep_mask, u.twoweap, dx, dy, dz, rest);
    }
    // Cleared so that a later single throw is not taken for part of this volley.
    m_shot = {};
    return 1;
}

int dothrow(const zd_cmd_arg *arg)
{
    if (youmonst.data->mflags1 & (FlNoTake | FlNoHands)) {
        pline(msgc_cancelled, "You are physically incapable of throwing anything.");
        return 0;
    }
    if (check_capacity(nullptr))
        return 0;
    // Any object may be thrown; the prompt suggests coins and weapons, or stones for a sling.
    const char fired = wields_skill(skill_sling) ? OCLASS_GEM : OCLASS_WEAPON;
    // The list is terminated by zero. GETOBJ_COUNT lets the player name a number, which can split
    // a stack before it gets here.
    const char throwables[] = {GETOBJ_COUNT, GETOBJ_ANYCLASS, OCLASS_COIN, fired, 0};
    obj *otmp = getargobj(arg, throwables, "throw");
    if (!otmp)
        return 0;
    return throw_obj(otmp, arg, false);
}

// Throws from the quiver, filling it first if need be. Where nothing ends up quivered, it falls
// back to dothrow, which asks for an object and checks for hands itself.
int dofire(const zd_cmd_arg *arg)
{
    if (youmonst.data->mflags1 & FlNoTake) {
        pline(msgc_cancelled, "You are physically incapable of doing that.");
        return 0;
    }
    if (check_capacity(nullptr))
        return 0;
    bool cancel_unquivers = false;
    if (!worn(os_quiver)) {
        if (!flags.autoquiver) {
            pline_implied(msgc_cancelled, "You have no ammunition readied!");
            // An empty argument makes the quiver prompt ask afresh. Passing `arg` on would let an
            // answer meant for the throw be taken as the choice of ammunition.
            const zd_cmd_arg empty{};
            dowieldquiver(&empty);
            if (!worn(os_quiver))
                return dothrow(arg);
            cancel_unquivers = true;
        } else if (obj *pick = autoquiver_choice()) {
            // An automatic pick leaves cancel_unquivers false, so it stays in the quiver even if
            // the direction is then called off.
            setuqwep(pick);
        } else {
            pline_implied(msgc_cancelled, "You have nothing appropriate for your quiver!");
            return dothrow(arg);
        }
        pline(msgc_actionboring, "You fill your quiver:");
        prinv(nullptr, worn(os_quiver), 0);
    }
    obj *quivered = worn(os_quiver);
    // Ammunition without its launcher is still thrown, just with this remark. Rocks are exempt
    // unless a sling is carried, as throwing them by hand is otherwise quite normal.
    if (is_ammo(quivered) && !matched_ammo(quivered) &&
        (quivered->otyp != ROCK || carrying(SLING)))
        pline(msgc_yafm, "You attempt to fire %s with your %s %s.", an(xname(quivered)),
              worn(os_armg) ? "gloved" : "bare", makeplural(body_part(PART_HAND)));
    return throw_obj(quivered, arg, cancel_unquivers);
}
