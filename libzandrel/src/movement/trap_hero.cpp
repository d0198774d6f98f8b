// What a trap does to the hero who enters its square: the Sokoban rule, the escape roll,
// and the effect of each kind through a table of handlers. The holding traps (bear traps,
// pits, webs, land mines) are in trap_hero_hold, the magical ones in trap_hero_magic.

#include "trap.h"

#include <iterator>

#include "attrib.h"
#include "body_part.h"
#include "display.h"
#include "dungeon.h"
#include "end.h"
#include "engrave.h"
#include "erosion.h"
#include "gamestate.h"
#include "invent.h"
#include "level_tele.h"
#include "level_types.h"
#include "light_tool.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mon_react.h"
#include "monst_types.h"
#include "move.h"
#include "mthrowu.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "potion.h"
#include "prop.h"
#include "rng.h"
#include "shk.h"
#include "teleport.h"
#include "terrain.h"
#include "trap_hero_internal.h"
#include "trap_internal.h"
#include "turnloop.h"
#include "weapon.h"
#include "worn.h"
#include "you.h"

// Applies a trap to the hero who enters its square. dotrap settles Sokoban's pull or, for a trap
// already seen, the chance to escape, and then calls the handler that hero_trap_rows holds for the
// kind. A handler typically reveals the trap, gives the message and then applies the effect,
// sometimes passing it on to the steed through steedintrap. Arrow and dart traps share one routine
// that differs only by a projectile_kind. Handlers may delete the trap, so ttmp must not be used
// once one has returned.
obj *make_trap_missile(int otyp)
{
    // The draw is made only for arrows in Gehennom, where 1 in 3 is silver.
    if (otyp == ARROW && In_hell(&u.uz) && !rn2(3))
        otyp = SILVER_ARROW;
    obj *missile = mksobj(level, otyp, true, false, rng_main);
    // A new object may come as a stack. It is cut to one, and the weight is worked out again
    // because it depends on the quantity. The missile is on no chain yet, so the caller must place
    // it or free it.
    missile->quan = 1;
    missile->owt = uint32_t(weight(missile));
    return missile;
}

namespace {

// The missile of an arrow or dart trap; a dart is poisoned with 1 in 6.
struct trap_missile {
    obj *missile;
    bool poisoned;
};

trap_missile make_missile(int otyp)
{
    trap_missile m{make_trap_missile(otyp), false};
    // Other missiles don't use up a random draw here.
    if (otyp == DART && !rn2(6))
        m.poisoned = true;
    return m;
}

// A missile that missed lies on the hero's square.
void missile_lands(obj *missile)
{
    // A blind hero doesn't learn what the missile looks like.
    if (!hero_is_blind())
        missile->dknown = 1;
    place_object(missile, level, u.ux, u.uy);
    // May merge the missile into a stack already there, so it must not be used after this.
    stackobj(missile);
    newsym(u.ux, u.uy);
}

// An empty projectile trap clicks and goes; whether it was empty.
bool trap_is_spent(trap *ttmp, const char *click)
{
    // A trap runs dry only if it has fired before and is known, and then with 1 chance in 15. When
    // this returns true, ttmp has been deleted.
    if (!ttmp->once || !ttmp->tseen || rn2(15))
        return false;
    You_hear(msgc_nonmongood, "%s", click);
    remove_trap_here(ttmp);
    return true;
}

// What tells an arrow trap from a dart trap.
struct projectile_kind {
    int otyp;
    // The level of the attack, which thitu uses to decide whether the hero is hit.
    int tlev;
    const char *name;
    const char *click;
    const char *shot;
    void (*learn)(trap *);  // an arrow trap is felt, a dart trap seen
};

constexpr projectile_kind arrow_kind = {ARROW, 8, "arrow", "a loud click!",
                                        "An arrow shoots out at you!", feeltrap};
constexpr projectile_kind dart_kind = {DART, 7, "little dart", "a soft click.",
                                       "A little dart shoots out at you!", seetrap};

// The missile leaves by exactly one of three ways: the steed's blow takes it, a miss lays it on
// the floor, or a hit on the hero destroys it.
void projectile_trap(trap *ttmp, const projectile_kind &kind)
{
    if (trap_is_spent(ttmp, kind.click))
        return;
    // Set after the test for an empty trap, so a trap's first shot always comes.
    ttmp->once = 1;
    kind.learn(ttmp);
    pline(msgc_nonmonbad, "%s", kind.shot);
    trap_missile m = make_missile(kind.otyp);
    // A ridden steed takes the shot half the time. With an arrow or dart in hand steedintrap
    // answers nonzero and has given the missile away, so there is nothing left to free here.
    if (u.usteed && !rn2(2) && steedintrap(ttmp, m.missile))
        return;
    // The damage is worked out beforehand and applies only if thitu finds a hit.
    if (!thitu(kind.tlev, dmgval(m.missile, &youmonst), m.missile, kind.name)) {
        missile_lands(m.missile);
        return;
    }
    if (m.poisoned)
        poisoned("dart", A_CON, killer_msg(POISONING, "a little dart"), -10);
    obfree(m.missile, nullptr);
}

void arrow_trap(trap *ttmp, int) { projectile_trap(ttmp, arrow_kind); }

void dart_trap(trap *ttmp, int) { projectile_trap(ttmp, dart_kind); }

void falling_rock_trap(trap *ttmp, int)
{
    if (ttmp->once && ttmp->tseen && !rn2(15)) {
        pline(msgc_nonmongood, "A trap door in %s opens, but nothing falls out!",
              the(ceiling(u.ux, u.uy)));
        remove_trap_here(ttmp);
        return;
    }
    // Two dice, 2 to 12 in all, drawn even if the hero turns out to be unhurt.
    int dmg = 2 + rn2(6) + rn2(6);
    ttmp->once = 1;
    seetrap(ttmp);
    // A hallucinating hero gets off with the joke: no rock is made, though the trap now counts as
    // used.
    if (hero_hallucinates()) {
        pline(msgc_playerimmune, "You are already stoned.");
        return;
    }
    // The rock is created directly on the hero's square, so nothing has to place it later.
    obj *rock = mksobj_at(ROCK, level, u.ux, u.uy, true, false, rng_main);
    rock->quan = 1;
    rock->owt = uint32_t(weight(rock));
    pline(msgc_nonmonbad, "A trap door in %s opens and %s falls on your %s!",
          the(ceiling(u.ux, u.uy)), an(xname(rock)), body_part(part_head));
    if (obj *helmet = which_armor(&youmonst, os_armh)) {
        const int mat = objects[helmet->otyp].oc_material;
        // Relies on the metals being listed together from iron to mithril. Such a helmet cuts the
        // damage to 2, the least the dice could give.
        if (mat >= MAT_IRON && mat <= MAT_MITHRIL) {
            pline(msgc_playerimmune, "Fortunately, you are wearing a hard %s.",
                  helmet_simple_name(helmet));
            dmg = 2;
        } else {
            pline_implied(msgc_nonmonbad, "Your %s does not protect you.", xname(helmet));
        }
    }
    // Must come before stackobj, which may merge the rock into another stack.
    if (!hero_is_blind())
        rock->dknown = 1;
    stackobj(rock);
    newsym(u.ux, u.uy);
    losehp(dmg, killer_msg(DIED, "a falling rock"));
    exercise(A_STR, false);
}

void squeaky_board(trap *ttmp, int)
{
    // A hero in the air makes no noise. If he can see, he finds the board; if he is blind, it
    // stays unknown.
    if (hero_levitates() || hero_flies()) {
        if (hero_is_blind())
            return;
        seetrap(ttmp);
        pline(msgc_youdiscover, hero_hallucinates() ? "You notice a crease in the linoleum."
                                                    : "You notice a loose board below you.");
        return;
    }
    seetrap(ttmp);
    pline(msgc_nonmonbad, "A board beneath you squeaks loudly.");
    wake_nearby(false);
}

void rolling_boulder_trap(trap *ttmp, int)
{
    // Read before feeltrap marks the trap as seen; afterwards every boulder would count as
    // launched from a known trap.
    const int style = LAUNCH_ROLL | (ttmp->tseen ? LAUNCH_KNOWN : 0);
    feeltrap(ttmp);
    pline(msgc_nonmonbad, "Click! You trigger a rolling boulder trap!");
    // The far end of the boulder's path is stored packed in one value, the starting end in launch.
    const coord far_end = unpack_coord(ttmp->vl);
    // A trap whose boulder is gone has nothing left to roll, so it is removed.
    if (!launch_obj(BOULDER, ttmp->launch.x, ttmp->launch.y, far_end.x, far_end.y, style)) {
        remove_trap_here(ttmp);
        pline(msgc_noconsequence, "Fortunately for you, no boulder was released.");
    }
}

void sleeping_gas_trap(trap *ttmp, int)
{
    seetrap(ttmp);
    if (hero_has(SLEEP_RES) || (youmonst.data->mflags1 & FlBreathless)) {
        pline(msgc_playerimmune, "You are enveloped in a cloud of gas!");
    } else {
        pline(msgc_statusbad, "A cloud of gas puts you to sleep!");
        helpless(rnd(25), hr_asleep, "sleeping", nullptr);
    }
    // The steed breathes the gas whether or not the hero resisted it. No missile is needed for
    // this kind.
    steedintrap(ttmp, nullptr);
}

// The rust trap's gush on one arm: the shield, or else what that hand holds, then gloves.
void gush_on_left_arm()
{
    // The gush stops at the first item that the water affects; ER_NOTHING means that it ran on to
    // the next.
    if (obj *shield = which_armor(&youmonst, os_arms);
        shield && water_damage(shield, nullptr, true) != ER_NOTHING)
        return;
    obj *weapon = which_armor(&youmonst, os_wep);
    // With two weapons the left hand holds the second one. Otherwise the left arm reaches the
    // wielded weapon only if it takes both hands, and a huge hero wields even a big weapon in one,
    // so his left hand is empty.
    if (u.twoweap)
        weapon = which_armor(&youmonst, os_swapwep);
    else if (weapon && !(objects[weapon->otyp].oc_big &&
                         (weapon->oclass == OCLASS_WEAPON || is_weptool(weapon)) &&
                         youmonst.data->msize < MzHuge))
        weapon = nullptr;
    if (weapon && water_damage(weapon, nullptr, true) != ER_NOTHING)
        return;
    water_damage(which_armor(&youmonst, os_armg), "gauntlets", true);
}

// All lit lamps go out, but only the outermost garment gets wet: a cloak shields the armour, and
// armour shields the shirt.
void gush_on_body()
{
    for (obj *o = invent; o; o = o->nobj)
        if (o->lamplit)
            snuff_lit(o);
    if (obj *cloak = which_armor(&youmonst, os_armc))
        water_damage(cloak, cloak_simple_name(cloak), true);
    else if (obj *armour = which_armor(&youmonst, os_arm))
        water_damage(armour, "armor", true);
    else if (obj *shirt = which_armor(&youmonst, os_armu))
        water_damage(shirt, "shirt", true);
}

void rust_trap(trap *ttmp, int)
{
    seetrap(ttmp);
    constexpr const char *gush = "A gush of water hits";
    // The head and each arm are hit 1 time in 5, and the body, through the default, 2 times in 5.
    switch (rn2(5)) {
    case 0: {
        pline(msgc_nonmonbad, "%s you on the %s!", gush, body_part(part_head));
        obj *helmet = which_armor(&youmonst, os_armh);
        water_damage(helmet, helmet ? helmet_simple_name(helmet) : nullptr, true);
        break;
    }
    case 1:
        pline(msgc_nonmonbad, "%s your left %s!", gush, body_part(part_arm));
        gush_on_left_arm();
        break;
    case 2:
        pline(msgc_nonmonbad, "%s your right %s!", gush, body_part(part_arm));
        // The gloves get wet only if the wielded weapon was unaffected.
        if (water_damage(which_armor(&youmonst, os_wep), nullptr, true) == ER_NOTHING)
            water_damage(which_armor(&youmonst, os_armg), "gauntlets", true);
        break;
    default:
        pline(msgc_nonmonbad, "%s you!", gush);
        gush_on_body();
        break;
    }
    update_inventory();
    // The form matters apart from the gear: an iron golem loses its whole maximum, or half of it
    // with half physical damage, and a gremlin multiplies 2 times in 3.
    if (u.umonnum == PM_IRON_GOLEM) {
        pline(msgc_statusbad, "You are covered with rust!");
        losehp(rusted_golem_damage(), killer_msg(DIED, "rusted away by a rust trap"));
    } else if (u.umonnum == PM_GREMLIN && rn2(3)) {
        split_mon(&youmonst, nullptr);
    }
}

void fire_trap(trap *ttmp, int)
{
    seetrap(ttmp);
    dofiretrap(nullptr);
}

void hole_or_trapdoor(trap *ttmp, int)
{
    // fall_through reveals the trap itself, so seetrap is needed only on the other path.
    if (can_fall_thru(level)) {
        fall_through(true);
        return;
    }
    seetrap(ttmp);
    impossible("dotrap: %ss cannot exist on this level.", trap_name(ttmp->ttyp));
}

void vibrating_square(trap *ttmp, int) { seetrap(ttmp); }

void teleportation_trap(trap *ttmp, int)
{
    // Revealed first, as the hero may be elsewhere once the trap has worked.
    seetrap(ttmp);
    tele_trap(ttmp);
}

void level_teleporter(trap *ttmp, int)
{
    seetrap(ttmp);
    level_tele_trap(ttmp);
}

void magic_portal(trap *ttmp, int)
{
    feeltrap(ttmp);
    domagicportal(ttmp);
}

void statue_trap(trap *ttmp, int) { activate_statue_trap(ttmp, u.ux, u.uy, false); }

struct hero_trap_row {
    // Not used to find the row, since dotrap goes by position. It is there so that the order can
    // be checked at compile time.
    int ttyp;
    hero_trap_handler handler;
};

// clang-format off
constexpr hero_trap_row hero_trap_rows[] = {
//   kind                   handler
    {ARROW_TRAP,            arrow_trap},
    {DART_TRAP,             dart_trap},
    {FALLING_ROCK_TRAP,     falling_rock_trap},
    {SQUEAKY_BOARD,         squeaky_board},
    {BEAR_TRAP,             bear_trap},
    {LANDMINE,              land_mine},
    {ROLLING_BOULDER_TRAP,  rolling_boulder_trap},
    {SLEEPING_GAS_TRAP,     sleeping_gas_trap},
    {RUST_TRAP,             rust_trap},
    {FIRE_TRAP,             fire_trap},
    {PIT,                   pit_trap},
    {SPIKED_PIT,            pit_trap},
    {HOLE,                  hole_or_trapdoor},
    {TRAPDOOR,              hole_or_trapdoor},
    {VIBRATING_SQUARE,      vibrating_square},
    {TELEPORTATION_TRAP,    teleportation_trap},
    {LEVEL_TELEPORTER,      level_teleporter},
    {MAGIC_PORTAL,          magic_portal},
    {WEB,                   web_trap},
    {STATUE_TRAP,           statue_trap},
    {MAGIC_TRAP,            magic_trap},
    {ANTI_MAGIC_FIELD,      anti_magic_field},
    {POLYMORPH_TRAP,        polymorph_trap},
    {STINKING_CLOUD_TRAP,   stinking_cloud_trap},
};
// clang-format on
static_assert(std::size(hero_trap_rows) == max_trap_kind);

// dotrap takes row tt - 1 without comparing kinds, so a row out of place would run another trap's
// handler. This makes such a slip fail to compile.
static_assert(rows_in_kind_order(hero_trap_rows));

bool is_pit_or_hole(int ttyp)
{
    return ttyp == PIT || ttyp == SPIKED_PIT || ttyp == HOLE || ttyp == TRAPDOOR;
}

// A known trap may be escaped; whether the hero got past it.
bool escapes_known_trap(const trap *ttmp, int trflags)
{
    const int tt = ttmp->ttyp;
    // Floating or flying over a pit, hole or bear trap is certain, needs no roll and holds even
    // under TRFLAG_FORCE_BUNGLE, which is tested later.
    if ((hero_levitates() || hero_flies()) &&
        (is_pit_or_hole(tt) || tt == BEAR_TRAP)) {
        pline(msgc_actionboring, "You %s over %s %s.", hero_levitates() ? "float" : "fly",
              a_your(ttmp), trap_name(tt));
        return true;
    }
    // These rule out the roll altogether: a fumbling hero, a caller that forces the bungle, and
    // three kinds that can't be sidestepped.
    if (hero_has(FUMBLING) || tt == MAGIC_PORTAL || tt == ANTI_MAGIC_FIELD ||
        tt == VIBRATING_SQUARE || (trflags & TRFLAG_FORCE_BUNGLE))
        return false;
    const bool clings_over_pit =
        (tt == PIT || tt == SPIKED_PIT) && (youmonst.data->mflags1 & FlCling);
    // The chance is 1 in 5, except that a clinging form always escapes a pit. rn2 stands first, so
    // the draw is spent for clingers too.
    if (rn2(5) && !clings_over_pit)
        return false;
    // a_your would give "a arrow trap" for a trap the hero did not make.
    const char *article = !ttmp->madeby_u && tt == ARROW_TRAP ? "an" : a_your(ttmp);
    pline(msgc_nonmongood, "You escape %s %s.", article, trap_name(tt));
    return true;
}

}  // namespace

const char *a_your(const trap *ttmp) { return ttmp->madeby_u ? "your" : "a"; }

const char *A_Your(const trap *ttmp) { return ttmp->madeby_u ? "Your" : "A"; }

void remove_trap_here(trap *ttmp)
{
    // Copied because deltrap does away with the record that holds them.
    const xchar x = ttmp->tx, y = ttmp->ty;
    deltrap(level, ttmp);
    newsym(x, y);
}

// Needs a steed. One with a name goes without an article; one without, or any steed while the hero
// hallucinates, gets "the".
const char *steed_name(bool poor)
{
    const bool named = monst_name(u.usteed) && !hero_hallucinates();
    return x_monnam(u.usteed, named ? MNAM_ART_NONE : MNAM_ART_THE, poor ? "poor" : nullptr,
                    MNAM_NO_SADDLE, false);
}

int rusted_golem_damage()
{
    // The form's maximum hit points, halved (rounded up) under half physical damage.
    const int32_t max_hp = u.mhmax;
    return hero_has(HALF_PHDAM) ? (max_hp + 1) / 2 : max_hp;
}

// Entry point for a hero on a trap's square; float_down also calls it after a landing, with no
// flags.
void dotrap(trap *ttmp, int trflags)
{
    action_interrupted();
    const int tt = ttmp->ttyp;
    // In Sokoban the pull of a pit or hole comes before the escape test, so neither flying,
    // levitation nor luck helps.
    if (in_sokoban(&u.uz) && is_pit_or_hole(tt)) {
        pline(msgc_notresisted, "Air currents pull you down into %s %s!", a_your(ttmp),
              trap_name(tt));
    } else if (ttmp->tseen && escapes_known_trap(ttmp, trflags)) {
        return;
    }
    if (u.usteed)
        u.usteed->mtrapseen |= 1u << (tt - 1);
    // Kinds run from 1 to max_trap_kind. Anything else has no row in the table, so it is reported
    // and goes no further.
    if (tt < 1 || tt > max_trap_kind) {
        feeltrap(ttmp);
        impossible("You hit a trap of type %u", unsigned(tt));
        return;
    }
    // Kind 1 is in row 0. This must stay the last step, as the handler may have deleted the trap
    // or moved the hero.
    hero_trap_rows[tt - 1].handler(ttmp, trflags);
}
