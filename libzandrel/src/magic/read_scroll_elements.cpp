// The scrolls of the elements and of the ground: water, fire, earth, stinking cloud and
// consecration.

#include "read.h"

#include "read_internal.h"

#include "attrib.h"
#include "body_part.h"
#include "combat_msg.h"
#include "display.h"
#include "display_effects.h"
#include "do_drop.h"
#include "dungeon.h"
#include "end.h"
#include "engrave.h"
#include "explode.h"
#include "flag.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "messagechannel.h"
#include "mkobj.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mondata.h"
#include "monst_types.h"
#include "move.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "prompts.h"
#include "prop.h"
#include "region.h"
#include "rng.h"
#include "role.h"
#include "terrain.h"
#include "terrain_change.h"
#include "terrain_query.h"
#include "timeout_effects.h"
#include "trap.h"
#include "vision.h"
#include "weapon.h"
#include "worn.h"
#include "you.h"
#include "zandrel_types.h"

#include <algorithm>

using namespace reading;

namespace {

constexpr int fire_ray = 11, fiery_explosion = 5;
// The two masks are not nested: any_senses covers the low ten bits, while seen_senses picks bits
// 0, 1, 2, 4 and also bit 20, which lies outside any_senses.
constexpr unsigned seen_senses = 0x100017;
constexpr unsigned any_senses = 0x3ff;

// Takes a pointer to member, so on() can name a special level as &dgn_topology::d_earth_level and
// have it looked up in the current game's topology.
const d_level &topo(d_level dgn_topology::*which) { return gamestate.topology.*which; }
bool on(d_level dgn_topology::*which) { return on_level(&u.uz, &topo(which)); }

bool metallic(const obj *o)
{
    // Relies on the order of the material constants: every value from MAT_IRON through MAT_MITHRIL
    // counts as metal, so a new material placed between them would too.
    const int material = objects[o->otyp].oc_material;
    return material >= MAT_IRON && material <= MAT_MITHRIL;
}

// Only hurts the monster. The missile is read for its damage and name but not placed, so the
// caller must still land it, and must do so after this call.
void drop_on_monster(monst *m, obj *missile)
{
    // One dmgval result is multiplied by the stack size: a result of 3 for four rocks makes 12.
    int damage = dmgval(missile, m) * missile->quan;
    const obj *helmet = which_armor(m, os_armh);
    const bool sees = cansee(m->mx, m->my);
    const bool senses = (msensem(&youmonst, m) & any_senses) != 0;
    if (sees && !(helmet && metallic(helmet))) {
        pline(combat_msgc(&youmonst, m, cr_hit), "%s is hit by %s!", Monnam(m), doname(missile));
        if (!senses)
            map_invisible(m->mx, m->my);
    } else if (sees && !senses) {
        // The square is in view but its occupant is not sensed, and a metal helmet suppressed the
        // hit message; the unseen monster still gets its marker on the map.
        map_invisible(m->mx, m->my);
    }
    if (helmet && metallic(helmet)) {
        if (msensem(&youmonst, m) & seen_senses)
            pline(combat_msgc(&youmonst, m, cr_resist), "A %s bounces off %s hard %s.",
                  xname(missile), s_suffix(mon_nam(m)), helmet_simple_name(helmet));
        else
            You_hear(msgc_levelsound, "a clanging sound.");
        // A metal helmet caps the damage of the whole stack: 12 becomes 2, while 1 stays 1.
        damage = std::min(damage, 2);
    } else if (helmet && sees) {
        constexpr const char *objective[] = {"him", "her", "it"};
        pline_implied(combat_msgc(&youmonst, m, cr_hit), "%s's %s does not protect %s.",
                      Monnam(m), xname(helmet), objective[pronoun_gender(m) % 3]);
    }
    // Subtracted after the messages, which still have to name the monster. scroll_earth does not
    // touch the monster again once this function returns.
    m->mhp -= damage;
    if (m->mhp <= 0)
        xkilled(m, 1);
}

// Damage is worked out while the missile is still whole, then the missile lands, and only then
// does the hero lose hit points. The missile must not be read after landing, since it may have
// merged into a pile or been consumed.
void drop_on_hero(obj *missile, bool cursed)
{
    int damage = 0;
    if (!earth_passes_through(youmonst.data)) {
        pline(msgc_badidea, "You are hit by %s!", doname(missile));
        damage = dmgval(missile, &youmonst) * missile->quan;
        // With a cursed scroll the helmet is ignored altogether: it neither caps the damage nor
        // gets a message.
        if (const obj *helmet = which_armor(&youmonst, os_armh); helmet && !cursed) {
            if (metallic(helmet)) {
                pline(msgc_playerimmune, "Fortunately, you are wearing a hard %s.",
                      helmet_simple_name(helmet));
                damage = std::min(damage, 2);
            } else if (flags.verbose) {
                pline(msgc_notresisted, "Your %s does not protect you.", xname(helmet));
            }
        }
    }
    earth_missile_lands(missile, u.ux, u.uy);
    // Damage stays 0 for a hero whose form lets earth through, so nothing is lost, though the
    // missile has landed on the square all the same.
    if (damage)
        losehp(damage, killer_msg(0, "a scroll of earth"));
}

}  // namespace

bool earth_passes_through(const permonst *ptr)
{
    // Any one of the three flags is enough. The ghost and the shade are matched by address, so ptr
    // must point into mons itself; a copy of an entry would not match.
    return (ptr->mflags1 & (FlAmorphous | FlWallwalk | FlUnSolid)) ||
           ptr == &mons[PM_GHOST] || ptr == &mons[PM_SHADE];
}

// Returns an object that is not yet on any square; each one made here has to be handed to
// earth_missile_lands.
obj *earth_missile(bool confused)
{
    obj *missile = mksobj(level, confused ? ROCK : BOULDER, false, false, rng_main);
    // Two to six rocks. The weight below is computed after this, because it has to cover the whole
    // stack.
    if (confused)
        missile->quan = rn2(5) + 2;
    missile->owt = uint32_t(weight(missile));
    return missile;
}

void earth_missile_lands(obj *missile, int x, int y)
{
    // A true result means the floor has already dealt with the object, for instance by a boulder
    // filling a pit, so it must not be placed or touched again.
    if (flooreffects(missile, x, y, "fall"))
        return;
    // Placed first, because stackobj looks for something to merge with among the objects on the
    // same square.
    place_object(missile, level, x, y);
    stackobj(missile);
    newsym(x, y);
}

bool earth_can_fall_at(int x, int y)
{
    // The bounds test comes before the map is indexed. The hero's own square is refused because
    // drop_on_hero deals with it separately.
    if (!in_playing_area(x, y) || (x == u.ux && y == u.uy))
        return false;
    const rm &loc = level->locations[x][y];
    // Depends on the order of the terrain constants: everything up to SCORR is refused. Open or
    // broken doors pass, closed and locked ones do not.
    return !(loc.typ == DOOR && (loc.flags & (D_CLOSED | D_LOCKED))) && loc.typ > SCORR &&
           loc.typ != AIR && loc.typ != CLOUD;
}

int scroll_fire(obj *sobj, bool *)
{
    // Read before the scroll is used up, since sobj may no longer exist afterwards.
    const int b = bcsign(sobj);
    const bool confused = hero_confused();
    use_up_scroll_first(sobj);
    if (confused) {
        if (hero_has(FIRE_RES)) {
            shieldeff(u.ux, u.uy);
            pline(msgc_playerimmune,
                  hero_blind() ? "You feel a pleasant warmth in your %s."
                               : "Oh, look, what a pretty fire in your %s.",
                  makeplural(body_part(PART_HAND)));
        } else {
            pline(msgc_substitute, "The scroll catches fire and you burn your %s.",
                  makeplural(body_part(PART_HAND)));
            losehp(1, killer_msg(0, "a scroll of fire"));
        }
        return 1;
    }
    // Under water the slime is not burned away, but the explosion below still happens.
    if (u.uinwater) {
        pline(msgc_actionok, "The water around you vaporizes violently!");
    } else {
        pline(msgc_actionok, "The scroll erupts in a tower of flame!");
        burn_away_slime();
    }
    // Integer division gives 3, 4 or 5 for a blessed scroll, 2 or 3 for an uncursed one and 1 or 2
    // for a cursed one. Blessed with a draw of 2, for example, is (4 + 4 + 7) / 3 = 5.
    explode(u.ux, u.uy, fire_ray, (4 * b + 2 * rn2(3) + 7) / 3, OCLASS_SCROLL, fiery_explosion,
            nullptr, 0);
    return 1;
}

// An uncursed scroll drops on the neighbouring squares and the hero, a blessed one on the
// neighbours alone, a cursed one on the hero alone. The early returns leave *known untouched.
int scroll_earth(obj *sobj, bool *known)
{
    if (on(&dgn_topology::d_rogue_level) ||
        (In_endgame(&u.uz) && !on(&dgn_topology::d_earth_level)))
        return 0;
    const bool confused = hero_confused();
    if (hero_hallucinating() && confused) {
        pline(msgc_playerimmune, "You are already stoned.");
        return 0;
    }
    pline(msgc_actionok, "The %s rumbles %s you!", ceiling(u.ux, u.uy),
          sobj->blessed ? "around" : "above");
    *known = true;
    sokoban_guilt();
    if (!sobj->cursed)
        for (int x = u.ux - 1; x <= u.ux + 1; x++)
            for (int y = u.uy - 1; y <= u.uy + 1; y++) {
                if (!earth_can_fall_at(x, y))
                    continue;
                // Each square needs a missile of its own, as landing gives the object away. It
                // falls even where no monster is hit.
                obj *missile = earth_missile(confused);
                monst *m = level->monsters[x][y];
                if (m && !m->mburied && !earth_passes_through(m->data))
                    drop_on_monster(m, missile);
                earth_missile_lands(missile, x, y);
            }
    if (!sobj->blessed)
        drop_on_hero(earth_missile(confused), sobj->cursed);
    return 0;
}

int scroll_stinking_cloud(obj *sobj, bool *known)
{
    pline(msgc_hint, "You have found a scroll of stinking cloud!");
    *known = true;
    pline(msgc_uiprompt, "Where do you want to center the cloud?");
    coord cc{u.ux, u.uy};
    if (getpos(&cc, false, "the desired position", false) == ZDCR_CLIENT_CANCEL) {
        pline(msgc_cancelled, "Never mind.");
        return 0;
    }
    // These are squared distances. A target 6 across and 1 down gives 37, within reach of any
    // scroll; 7 and 1 gives 50, too far for a cursed one; 8 and 2 gives 68, which needs a blessed
    // one.
    const int reach = sobj->cursed ? 37 : sobj->blessed ? 70 : 50;
    const int dx = cc.x - u.ux, dy = cc.y - u.uy;
    const int b = bcsign(sobj);
    // The two last arguments are 4 and 12 for a blessed scroll, 3 and 8 for an uncursed one, 2 and
    // 4 for a cursed one.
    if (isok_position(cc.x, cc.y) && cansee(cc.x, cc.y) && dx * dx + dy * dy <= reach)
        create_gas_cloud(level, cc.x, cc.y, b + 3, 4 * b + 8);
    else
        pline(msgc_yafm, "You smell %s.", hero_hallucinating() ? "breakfast" : "rotten eggs");
    return 0;
}

int scroll_consecration(obj *sobj, bool *known)
{
    const bool confused = hero_confused();
    aligntyp god;
    // Outside the special branches a plain scroll never picks the hero's current alignment: a
    // neutral hero gets a lawful altar, anyone else a neutral one.
    if (sobj->cursed || In_hell(&u.uz))
        god = A_NONE;
    else if (sobj->blessed || In_quest(&u.uz))
        god = u.ualignbase[1];
    else
        god = u.ualign.type == A_NEUTRAL ? A_LAWFUL : A_NEUTRAL;
    const rm &loc = level->locations[u.ux][u.uy];
    // Only bare room or corridor floor without a trap will do, so existing features are not
    // overwritten. Failing here leaves *known unset.
    if (In_endgame(&u.uz) || (loc.typ != CORR && loc.typ != ROOM) || t_at(level, u.ux, u.uy)) {
        pline(msgc_yafm, "Nothing happens.");
        return 0;
    }
    *known = true;
    // A blind hero standing on the floor still notices it rise; only one who is both blind and off
    // the ground misses the message.
    const bool unseen = hero_blind() && (hero_has(LEVITATION) || hero_has(FLYING));
    if (confused) {
        // Printed before the change, because surface() describes the terrain as it is at that
        // moment.
        if (!unseen)
            pline(msgc_actionok, "A great chest rises from the %s.", surface(u.ux, u.uy));
        change_terrain(level, u.ux, u.uy, MAGIC_CHEST);
    } else {
        constexpr unsigned unaligned = 0, chaotic = 1, neutral = 2, lawful = 4;
        if (!unseen)
            pline(msgc_actionok, "The %s beneath your %s rises.", surface(u.ux, u.uy),
                  makeplural(body_part(PART_FOOT)));
        pline(msgc_actionok, "You feel a surge of the power of %s.", align_gname(god));
        change_terrain(level, u.ux, u.uy, ALTAR,
                       god == A_NONE      ? unaligned
                       : god == A_CHAOTIC ? chaotic
                       : god == A_NEUTRAL ? neutral
                                          : lawful);
    }
    return 0;
}

int scroll_water(obj *sobj, bool *known)
{
    *known = true;
    const bool confused = hero_confused();
    const bool water_plane = on(&dgn_topology::d_water_level);
    if (on(&dgn_topology::d_air_level) || on(&dgn_topology::d_earth_level) ||
        on(&dgn_topology::d_fire_level) || (water_plane && confused)) {
        pline(msgc_yafm, "Nothing happens.");
        return 0;
    }
    if (hero_hallucinating())
        pline(msgc_actionok, "Your %s start peeing all over the place!",
              makeplural(body_part(PART_HAND)));
    else
        pline(msgc_actionok, "%s gushes out of the scroll!", confused ? "Lava" : "Water");
    // Reached only with water, since a confused reading on this level has already returned above.
    if (water_plane) {
        pline(msgc_yafm, "The water level cannot increase any further.");
        return 0;
    }
    if (sobj->blessed && !rn2(6)) {
        do_scroll_water(u.ux, u.uy, 0, FOUNTAIN);
    } else {
        const int liquid = confused ? LAVAPOOL : POOL;
        // Two to twelve floods. Each call draws its own square, so one square can be hit more than
        // once and then reacts as the liquid it has become.
        const int n = rn2(6) + rn2(6) + 2;
        for (int i = 0; i < n; i++)
            do_scroll_water(u.ux, u.uy, 4, liquid);
        if (sobj->cursed)
            do_scroll_water(u.ux, u.uy, 0, liquid);
    }
    // The floods can replace terrain that blocked the view, such as a secret door, so what the
    // hero sees is worked out again.
    if (!hero_blind())
        vision_recalc(0);
    return 0;
}
