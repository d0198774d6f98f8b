// The magical and elemental traps on the hero: fire traps (also in containers), magic
// traps, anti-magic fields, polymorph traps and stinking clouds.

#include "trap.h"

#include <algorithm>

#include "attrib.h"
#include "body_part.h"
#include "combat_msg.h"
#include "display.h"
#include "display_effects.h"
#include "dog.h"
#include "dungeon.h"
#include "end.h"
#include "engrave.h"
#include "erosion.h"
#include "gamestate.h"
#include "invent.h"
#include "level_types.h"
#include "light_tool.h"
#include "makemon.h"
#include "messagechannel.h"
#include "messages.h"
#include "mondata.h"
#include "monst_types.h"
#include "move.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "polyself.h"
#include "potion.h"
#include "prop.h"
#include "read.h"
#include "region.h"
#include "rng.h"
#include "terrain.h"
#include "terrain_change.h"
#include "timeout_effects.h"
#include "trap_hero_internal.h"
#include "trap_internal.h"
#include "you.h"
#include "zap.h"

namespace {

// Resolves the traps that act by fire, magic or gas. dofiretrap serves both a trap in the floor,
// given as a null box, and a trapped container; water turns its flame to steam and ends the matter
// there, while otherwise the flame goes on to the hero, the armour, the pack and the ground.
// magic_trap draws a fate bounded by depth, and one of those fates calls dofiretrap in turn.
// Handlers that use up their trap delete it themselves, so their callers must not touch it
// afterwards.
constexpr int random_creation_flags = 0x2000 | 0x800;
constexpr int explosion_odds = 30;

bool hero_carries(const obj *box) { return box && box->where == OBJ_INVENT; }

// The share of a golem form's maximum hit points that fire takes at least.
int golem_fire_share(int mndx, int max_hp)
{
    // Integer division rounds down, so a leather golem with 50 maximum hit points gets a share of
    // 6. The 0 for other forms leaves the ordinary draw standing in flame_damage.
    switch (mndx) {
    case PM_STRAW_GOLEM: return max_hp / 2;
    case PM_PAPER_GOLEM: return max_hp;
    case PM_LEATHER_GOLEM: return max_hp / 8;
    case PM_WOOD_GOLEM: return max_hp / 4;
    default: return 0;
    }
}

// Steam instead of flame; whether water was there to make it.
bool fire_meets_water(obj *box)
{
    // A box on the floor is judged by its own square. A carried box or a floor trap is judged by
    // the hero's surroundings, and a box that is neither carried nor on the floor cannot make
    // steam.
    const bool box_in_water =
        box && !hero_carries(box) && box->where == OBJ_FLOOR && is_pool(level, box->ox, box->oy);
    const bool hero_wet = (!box || hero_carries(box)) &&
                          (u.uinwater || is_puddle(level, u.ux, u.uy));
    if (!box_in_water && !hero_wet)
        return false;
    const char *where = box ? the(xname(box)) : the(surface(u.ux, u.uy));
    const msg_channel channel = combat_msgc(nullptr, &youmonst, cr_immune);
    if (hero_has(FIRE_RES)) {
        pline(channel, "Bubbles erupt from %s, but the steam doesn't hurt you!", where);
    } else {
        pline(channel, "A cascade of steamy bubbles erupts from %s!", where);
        losehp(rnd(3), killer_msg(DIED, "boiling water"));
    }
    // On one draw in two a puddle under the hero dries up to plain floor; deeper water stays.
    if (is_puddle(level, u.ux, u.uy) && !rn2(2)) {
        pline_implied(msgc_consequence, "The water evaporates!");
        change_terrain(level, u.ux, u.uy, ROOM);
    }
    return true;
}

// Returns the damage and also lowers the maximum hit points, so it must run once per fire. Fire
// resistance cuts the damage to 0 or 1 and spares the maximum.
int flame_damage()
{
    if (hero_has(FIRE_RES)) {
        shieldeff(u.ux, u.uy);
        return rn2(2);
    }
    // The base draw gives 2 to 8.
    int num = 2 + rn2(4) + rn2(4);
    if (u.mtimedone > 0) {
        // The golem share is taken from the maximum before it shrinks. A paper golem with 20 gets
        // 20 damage, and the loss is then rn2(min(21, 20)), 0 to 19, so at least 1 of the maximum
        // remains.
        num = std::max(num, golem_fire_share(u.umonnum, u.mhmax));
        if (u.mhmax > mons[u.umonnum].mlevel)
            u.mhmax -= rn2(std::min(num + 1, int(u.mhmax)));
    } else if (u.uhpmax > u.ulevel) {
        // The maximum drops by 0 up to the damage: with a maximum of 12 and 5 damage the loss is 0
        // to 5.
        u.uhpmax -= rn2(std::min(num + 1, int(u.uhpmax)));
    }
    return num;
}

// Igniting comes last, so it works on the pack as the three rounds of destruction left it.
void burn_pack()
{
    destroy_item(OCLASS_SCROLL, AdFire);
    destroy_item(OCLASS_SPELLBOOK, AdFire);
    destroy_item(OCLASS_POTION, AdFire);
    ignite_items(invent);
}

// The ice under a floor fire trap melts; the trap sits out of the way meanwhile.
void melt_ice_under_trap()
{
    trap *ttmp = t_at(level, u.ux, u.uy);
    if (!ttmp) {
        impossible("dofiretrap: no tt and no box?");
        melt_ice(level, u.ux, u.uy);
        return;
    }
    // A lookup by square during the melt must not find the trap, so it is parked at (0, 0) and
    // given the hero's coordinates again afterwards.
    ttmp->tx = 0;
    ttmp->ty = 0;
    melt_ice(level, u.ux, u.uy);
    ttmp->tx = u.ux;
    ttmp->ty = u.uy;
}

// The trap is deleted first, which is why magic_trap returns straight afterwards without passing
// it on to the steed.
void magic_explosion(trap *ttmp)
{
    remove_trap_here(ttmp);
    pline(msgc_nonmonbad, "You are caught in a magical explosion!");
    losehp(rnd(10), killer_msg(DIED, "a magical explosion"));
    pline_implied(msgc_intrgain, "Your %s absorbs some of the magical energy!",
                  body_part(part_body));
    // The maximum rises by 2 and the current energy is filled up to it, so 7 of 20 becomes 22 of
    // 22.
    u.uen = u.uenmax = u.uenmax + 2;
}

// Covers the three by three block around the hero. The bounds test keeps the lookup inside the map
// at its edges, and buried monsters are passed over.
void tame_neighbours()
{
    adjattrib(A_CHA, 1, false);
    for (int x = u.ux - 1; x <= u.ux + 1; x++)
        for (int y = u.uy - 1; y <= u.uy + 1; y++)
            if (x >= 0 && x < map_cols && y >= 0 && y < map_rows)
                if (monst *mon = level->monsters[x][y]; mon && !mon->mburied)
                    tamedog(mon, nullptr);
}

// A mindless form counts as resisting even without the sleep bit.
bool resists_sleep(const monst *mon)
{
    return (mon->mintrinsics & MR_SLEEP) || (mon->data->mflags1 & FlMindless) ||
           mon->data == &mons[PM_SUCCUBUS] || mon->data == &mons[PM_INCUBUS];
}

// The flash has no effect on a hero who resists it, and a blind one hears a roar instead. The
// monsters come in either case.
void flash_and_summon()
{
    if (resists_blnd(&youmonst)) {
        if (hero_is_blind())
            You_hear(msgc_levelwarning, "a deafening roar!");
        else
            pline(msgc_levelwarning, "You see a flash of light!");
    } else {
        pline(msgc_statusbad, "You are momentarily blinded by a flash of light!");
        make_blinded(10 + rn2(5), false);
        // Sight is tested after make_blinded, since the hero may still be able to see.
        if (!hero_is_blind())
            pline(msgc_statusheal, "Your vision quickly clears.");
    }
    const int count = rnd(4);
    for (int i = 0; i < count; i++) {
        monst *mon = makemon(nullptr, level, u.ux, u.uy, random_creation_flags);
        // The last two of the batch stay awake. Out of four the first two fall asleep, out of
        // three the first, and out of one or two none; a sleep resister stays awake in any place.
        if (mon && i < count - 2 && !resists_sleep(mon))
            mon->msleeping = 1;
    }
}

// On the quest's starting level the hero is already home. Elsewhere hallucination overrides the
// choice between a near and a distant homeland.
void homesick()
{
    if (on_level(&u.uz, &gamestate.topology.d_qstart_level)) {
        const bool oddly = u.ufemale || (u.mtimedone > 0 && (youmonst.data->mflags2 & FlNeuter));
        pline(msgc_noconsequence, "You feel %slike the prodigal son.", oddly ? "oddly " : "");
        return;
    }
    const char *home = hero_hallucinates() ? "Cleveland"
                       : In_quest(&u.uz) || at_dgn_entrance(&u.uz, "The Quest")
                           ? "your nearby homeland"
                           : "your distant homeland";
    pline(msgc_noconsequence, "You suddenly yearn for %s.", home);
}

void magic_trap_fate(int fate)
{
    const bool halluc = hero_hallucinates();
    switch (fate) {
    case 20: {
        // A confused hero would get a different effect from removing curses, so confusion is set
        // aside for the call and put back with its old value.
        const uint32_t confusion = u.uintrinsic[CONFUSION];
        u.uintrinsic[CONFUSION] = 0;
        remove_curse_effect();
        u.uintrinsic[CONFUSION] = confusion;
        break;
    }
    case 19: tame_neighbours(); break;
    case 18: pline(msgc_noconsequence, "You feel tired."); break;
    case 17:
        pline(msgc_noconsequence, halluc ? "You smell hamburgers." : "You smell charred flesh.");
        break;
    case 16: pline(msgc_noconsequence, "Your pack shakes violently!"); break;
    case 15: homesick(); break;
    case 14:
        You_hear(msgc_noconsequence, halluc ? "the moon howling at you." : "distant howling.");
        break;
    case 13:
        pline(msgc_noconsequence, "A shiver runs up and down your %s!", body_part(part_spine));
        break;
    // The null box makes this a fire from the floor. On ice, melt_ice_under_trap then finds the
    // magic trap itself on the square and parks that.
    case 12: dofiretrap(nullptr); break;
    case 11:
    case 10: break;
    // Every fate of 9 or less lands here, so this outcome grows likelier with depth.
    default: flash_and_summon(); break;
    }
}

}  // namespace

// A null box means that the flame rises from the floor under the hero.
void dofiretrap(obj *box)
{
    if (fire_meets_water(box))
        return;
    const bool resisted = hero_has(FIRE_RES);
    pline(combat_msgc(nullptr, &youmonst, resisted ? cr_resist : cr_hit), "A %s %s from %s!",
          "tower of flame", box ? "bursts" : "erupts",
          box ? the(xname(box)) : the(surface(u.ux, u.uy)));
    // An unresisted fire does at least 2, so the uninjured message is reached just by a resistant
    // hero whose draw was 0.
    const int num = flame_damage();
    if (num > 0)
        losehp(num, killer_msg(DIED, "a tower of flame"));
    else
        pline_implied(msgc_playerimmune, "You are uninjured.");
    burn_away_slime();
    // Burnt armour exposes the pack for certain; otherwise it burns on two draws in three. The
    // draw is not made when burnarmor succeeds.
    if (burnarmor(&youmonst) || rn2(3))
        burn_pack();
    if (!box) {
        if (burn_floor_paper(level, u.ux, u.uy, false, false) && hero_is_blind())
            pline(msgc_itemloss, "You smell paper burning.");
        if (is_ice(level, u.ux, u.uy))
            melt_ice_under_trap();
    } else if (is_ice(level, u.ux, u.uy)) {
        // Here the flame comes from the box, so the ice melts without any trap being parked.
        melt_ice(level, u.ux, u.uy);
    }
}

void magic_trap(trap *ttmp, int)
{
    seetrap(ttmp);
    // The floor of 1 keeps rn2's range positive at depths of zero or less. The fate is 20 - r, so
    // depth 1 gives fate 20 whenever there is no explosion, fire (12) first appears at depth 9 and
    // the summoning (9) at depth 12.
    const int r = rn2(std::max(1, int(depth(&u.uz))));
    if (!rn2(explosion_odds)) {
        magic_explosion(ttmp);
        return;
    }
    magic_trap_fate(20 - r);
    steedintrap(ttmp, nullptr);
}

// Drains 2 up to one more than the hero's level, so 2 to 11 at level 10. Magic resistance turns
// the drain away entirely.
void anti_magic_field(trap *ttmp, int)
{
    seetrap(ttmp);
    if (hero_has(ANTIMAGIC)) {
        shieldeff(u.ux, u.uy);
        pline(msgc_playerimmune, "You feel momentarily lethargic.");
        return;
    }
    drain_en(2 + rn2(std::max(1, int(u.ulevel))));
}

// A hero who resists leaves the trap in place; one who changes uses it up. The steed is handled
// while the trap still exists, then the trap goes, and the hero changes last.
void polymorph_trap(trap *ttmp, int)
{
    seetrap(ttmp);
    const char *verb = hero_strides("step");
    if (hero_has(ANTIMAGIC) || hero_has(UNCHANGING)) {
        shieldeff(u.ux, u.uy);
        pline(msgc_playerimmune, "You %s onto a polymorph trap, but you are unchanged.", verb);
        return;
    }
    pline(msgc_statusbad, "You %s onto a polymorph trap, and change comes over you.", verb);
    steedintrap(ttmp, nullptr);
    remove_trap_here(ttmp);
    polyself(false);
}

// The hero's senses affect the message alone; the cloud rises in both cases.
void stinking_cloud_trap(trap *, int)
{
    const bool halluc = hero_hallucinates();
    if (hero_has(POISON_RES) || hero_is_blind())
        pline(msgc_nonmonbad, "You smell %s.", halluc ? "breakfast" : "rotten eggs");
    else
        pline(msgc_nonmonbad, "A %s cloud billows up from the %s!",
              halluc ? "colorful" : "noxious", surface(u.ux, u.uy));
    stinking_cloud_at(u.ux, u.uy);
}

void stinking_cloud_at(int x, int y)
{
    // Two draws in three end the loop and add 3, so 4 is the usual damage. Each growth before that
    // adds 1: two growths give 3 + 3 = 6. The ninth growth reaches 10 and is cut off at 13, so the
    // result lies between 4 and 13.
    int damage = 1;
    for (;;) {
        if (rn2(3)) {
            damage += 3;
            break;
        }
        if (++damage == 10) {
            damage = 13;
            break;
        }
    }
    create_gas_cloud(level, xchar(x), xchar(y), 2 + rn2(3), damage);
}
