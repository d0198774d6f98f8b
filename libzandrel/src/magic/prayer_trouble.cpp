// The hero's troubles as a god sees them: finding the worst, picking the cursed item to free
// and curing one trouble. Finding changes nothing, since enlightenment asks it too.

#include "prayer_trouble.h"

#include "artifact.h"
#include "attrib.h"
#include "body_part.h"
#include "do_name.h"
#include "do_wear.h"
#include "encumbrance.h"
#include "end.h"
#include "gamestate.h"
#include "hunger.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_names.h"
#include "move.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "polyself.h"
#include "potion.h"
#include "prop.h"
#include "read.h"
#include "rng.h"
#include "teleport.h"
#include "terrain.h"
#include "trap.h"
#include "were.h"
#include "wield.h"
#include "worn.h"
#include "you.h"

#include <iterator>

namespace {

// The body part numbering has the eye just after the arm.
constexpr int part_eye = 1;

obj *worn_in(objslot slot) { return which_armor(&youmonst, slot); }

// False for an empty slot or another type of item, so a true answer also means that worn_in(slot)
// is not null.
bool cursed_worn(objslot slot, int otyp)
{
    const obj *o = worn_in(slot);
    return o && o->otyp == otyp && o->cursed;
}

// The welded test of the wielded weapon, without learning its curse: enlightenment asks.
bool weapon_welded()
{
    const obj *wep = worn_in(os_wep);
    return wep && wep->cursed && is_weldable(wep);
}

bool form_handless() { return (youmonst.data->mflags1 & FlNoHands) != 0; }

// A hand is free of a welded weapon and a cursed shield; freehand() would learn the curse.
bool hand_free()
{
    const obj *wep = worn_in(os_wep);
    // The shield matters only while the weapon is welded; without a welded weapon the answer is
    // true even if the shield is cursed. Past this line wep cannot be null, since weapon_welded
    // has checked it.
    if (!weapon_welded())
        return true;
    // A welded two-handed weapon takes up both hands unless the form is larger than MzLarge.
    if (objects[wep->otyp].oc_big && hero_form()->msize <= MzLarge)
        return false;
    const obj *shield = worn_in(os_arms);
    return !shield || !shield->cursed;
}

// What keeps a worn ring of the type on either hand, left first; null when nothing does.
obj *stuck_ring_of(int otyp)
{
    for (objslot hand : {os_ringl, os_ringr})
        if (obj *holder = stuck_ring(worn_in(hand), otyp))
            return holder;
    return nullptr;
}

// Tells whether the hero could not step onto a neighbouring square. Squares off the map and
// terrain types below POOL block. dx and dy are the direction of the step, needed to find where a
// pushed boulder would go.
bool blocked_square(int x, int y, int dx, int dy, bool moves_boulders)
{
    if (!isok_position(x, y) || level->locations[x][y].typ < POOL)
        return true;
    // A form that throws rocks is not hindered by boulders, so the terrain test alone decides for
    // it.
    if (moves_boulders)
        return false;
    int boulders = 0;
    for (const obj *o = level->objects[x][y]; o; o = o->nexthere)
        boulders += o->otyp == BOULDER;
    if (boulders == 0)
        return false;
    // A single boulder blocks only if it cannot be pushed on: the square beyond must be on the
    // map, of type POOL or above and free of another boulder. Two or more on the same square are
    // taken as blocking without looking further.
    if (boulders > 1)
        return true;
    const int bx = x + dx, by = y + dy;
    return !isok_position(bx, by) || level->locations[bx][by].typ < POOL ||
           sobj_at(BOULDER, level, bx, by);
}

// One open neighbour among the eight is enough to answer false. Only terrain and boulders are
// looked at, so being surrounded by monsters does not count as stuck.
bool stuck_in_wall()
{
    if (hero_has(PASSES_WALLS))
        return false;
    const bool moves_boulders = (hero_form()->mflags2 & FlRockThrow) != 0;
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++)
            if ((dx || dy) && !blocked_square(u.ux + dx, u.uy + dy, dx, dy, moves_boulders))
                return false;
    return true;
}

bool low_on_hit_points()
{
    const bool poly = hero_is_polymorphed();
    const int32_t hp = poly ? u.mh : u.uhp, hpmax = poly ? u.mhmax : u.uhpmax;
    // Low means under 6 points or at most a seventh of the maximum: 10 of 70 is trouble (70 >=
    // 70), 11 of 70 is not (77). The 64-bit product cannot overflow for large hit points.
    return hp < 6 || hpmax >= 7 * int64_t(hp);
}

// Reports only what fix_hands is able to cure. A welded weapon always qualifies. Missing hands
// qualify only in a polymorphed form, and under unchanging only when a cursed amulet holds the
// hero in it, since a cure can then lift that curse.
bool hands_unusable()
{
    if (!form_handless() && hand_free())
        return false;
    if (weapon_welded())
        return true;
    if (!hero_is_polymorphed() || !form_handless())
        return false;
    const obj *amulet = worn_in(os_amul);
    return !hero_has(UNCHANGING) ||
           (amulet && amulet->otyp == AMULET_OF_UNCHANGING && amulet->cursed);
}

bool cursed_blindfold()
{
    const obj *tool = worn_in(os_tool);
    // The tool itself must be causing the blindness; another cursed item in that slot is left to
    // worst_cursed_item.
    return u_have_property(BLINDED, reason_bit(os_tool), false) && tool && tool->cursed;
}

bool attribute_lowered()
{
    for (int i = 0; i < A_MAX; i++)
        if (u.acurr.a[i] < u.amax.a[i])
            return true;
    return false;
}

bool cursed_saddle()
{
    const obj *saddle = u.usteed ? which_armor(u.usteed, os_saddle) : nullptr;
    return saddle && saddle->cursed;
}

// The tests in priority order; the first that holds is the worst trouble.
struct trouble_test {
    pray_trouble trouble;
    // Must not change the game or teach the hero anything, because in_trouble may be asked outside
    // prayer.
    bool (*holds)();
};

// clang-format off
constexpr trouble_test trouble_tests[] = {
    {ptr_stoned,        [] { return u.uintrinsic[STONED] != 0; }},
    {ptr_slimed,        [] { return u.uintrinsic[SLIMED] != 0; }},
    {ptr_strangled,     [] { return u.uintrinsic[STRANGLED] != 0; }},
    {ptr_lava,          [] { return u.utrap && u.utraptype == UTT_LAVA; }},
    {ptr_sick,          [] { return u.uintrinsic[SICK] != 0; }},
    {ptr_starving,      [] { return u.uhs > 2; }},
    {ptr_hit,           low_on_hit_points},
    {ptr_lycanthrope,   [] { return u.ulycn >= 0; }},
    {ptr_collapsing,    [] { return near_capacity() > enc_strained && u.amax.a[A_STR] - u.acurr.a[A_STR] > 3; }},
    {ptr_stuck,         stuck_in_wall},
    {ptr_levitation,    [] { return cursed_worn(os_armf, LEVITATION_BOOTS) ||
                                    stuck_ring_of(RIN_LEVITATION) != nullptr; }},
    {ptr_hands,         hands_unusable},
    {ptr_blindfold,     cursed_blindfold},
    {ptr_punished,      [] { return u.utracked[tos_ball] != nullptr; }},
    {ptr_fumbling,      [] { return cursed_worn(os_armg, GAUNTLETS_OF_FUMBLING) ||
                                    cursed_worn(os_armf, FUMBLE_BOOTS); }},
    {ptr_cursed,        [] { return worst_cursed_item() != nullptr; }},
    {ptr_saddle,        cursed_saddle},
    {ptr_blind,         [] { return u.uintrinsic[BLINDED] > 1 &&
                                    !(youmonst.data->mflags1 & FlNoEyes); }},
    {ptr_poisoned,      attribute_lowered},
    {ptr_wounded_legs,  [] { return (u.uintrinsic[LWOUNDED_LEGS] || u.uintrinsic[RWOUNDED_LEGS]) &&
                                    !u.usteed; }},
    {ptr_hungry,        [] { return u.uhs > 1; }},
    {ptr_stunned,       [] { return u.uintrinsic[STUNNED] != 0; }},
    {ptr_confused,      [] { return u.uintrinsic[CONFUSION] != 0; }},
    {ptr_hallucinating, [] { return hero_has(HALLUC); }},
};
// clang-format on
static_assert(std::size(trouble_tests) == ptr_last_minor);

consteval bool tests_in_priority_order()
{
    // Together with the size check, this ties the table to the enum at compile time: entry 0 must
    // hold trouble 1, entry 1 trouble 2, and so on. Adding or moving a trouble in only one of the
    // two stops the build instead of silently changing what counts as worst.
    for (size_t i = 0; i < std::size(trouble_tests); i++)
        if (trouble_tests[i].trouble != int(i) + 1)
            return false;
    return true;
}
static_assert(tests_in_priority_order());

// The first match in inventory order wins. luck_too widens the search from loadstones to cursed
// items that confer luck; other cursed items that are merely carried are not found.
obj *first_cursed_loadstone_or_luck(bool luck_too)
{
    for (obj *o = invent; o; o = o->nobj)
        if (o->cursed && (o->otyp == LOADSTONE || (luck_too && confers_luck(o))))
            return o;
    return nullptr;
}

// Frees the item of its curse with the glow message (told only to a hero who can see).
void decurse(obj *otmp)
{
    // Reached when a caller finds no culprit for the trouble it was told to cure; it is reported
    // and nothing changes.
    if (!otmp) {
        impossible("fix_worst_trouble: nothing to uncurse.");
        return;
    }
    if (!hero_blind()) {
        // Rings are recognised by their slot, so the message says which hand; anything else is
        // called by its own name.
        const char *what = otmp == worn_in(os_ringr)   ? "right ring softly glows"
                           : otmp == worn_in(os_ringl) ? "left ring softly glows"
                                                       : aobjnam(otmp, "softly glow");
        pline(msgc_itemrepair, "Your %s %s.", what, hcolor("amber"));
        otmp->bknown = 1;
    }
    uncurse(otmp);
    update_inventory();
}

// The condition is cleared even without an amulet of strangulation in the slot; an amulet of
// another type is left alone.
void fix_strangling()
{
    obj *amulet = worn_in(os_amul);
    if (amulet && amulet->otyp == AMULET_OF_STRANGULATION) {
        pline(msgc_itemloss, "Your amulet vanishes!");
        useup(amulet);
    }
    pline(msgc_statusheal, "You can breathe again.");
    u.uintrinsic[STRANGLED] = 0;
}

// A polymorphed hero is healed in both forms, so returning to the normal one does not bring the
// trouble straight back. Each maximum is raised to at least 6, the smallest value that
// low_on_hit_points accepts, and the current points are then set to it.
void fix_hit_points()
{
    pline(msgc_statusheal, "You feel much better.");
    if (hero_is_polymorphed()) {
        u.mhmax += rn2(5) + 1;
        if (u.mhmax <= 5)
            u.mhmax = 6;
        u.mh = u.mhmax;
    }
    // The hero's own maximum grows by 1 to 5 only while it is low for the level: at level 4 the
    // limit is 5 * 4 + 10 = 30, so a maximum of 30 grows and one of 31 does not.
    if (5 * u.ulevel + 10 >= u.uhpmax)
        u.uhpmax += rn2(5) + 1;
    if (u.uhpmax <= 5)
        u.uhpmax = 6;
    u.uhp = u.uhpmax;
}

void fix_collapsing()
{
    // Measured before Strength is restored, because the wording depends on the loss: 7 points or
    // more make the hero feel "much stronger".
    const int lost = u.amax.a[A_STR] - u.acurr.a[A_STR];
    pline(msgc_statusheal, "You feel %sstronger.", lost >= 7 ? "much " : "");
    u.acurr.a[A_STR] = u.amax.a[A_STR];
    // With abilities fixed, whatever keeps a ring of sustain ability stuck on the hand is freed as
    // well, so that the ring can be taken off.
    if (hero_has(FIXED_ABIL))
        if (obj *holder = stuck_ring_of(RIN_SUSTAIN_ABILITY))
            decurse(holder);
}

// Follows the order of hands_unusable, the welded weapon first, and treats one cause per call.
void fix_hands()
{
    if (weapon_welded()) {
        decurse(worn_in(os_wep));
        return;
    }
    if (hero_is_polymorphed() && form_handless()) {
        // Under unchanging the form cannot simply be dropped, so only the amulet's curse is
        // lifted. The return then skips the check at the end, which would complain because the
        // hands are still missing.
        if (hero_has(UNCHANGING)) {
            // Freed of its curse the amulet comes off: the hands wait for that.
            obj *amulet = worn_in(os_amul);
            if (amulet && amulet->otyp == AMULET_OF_UNCHANGING && amulet->cursed) {
                decurse(amulet);
                return;
            }
        } else {
            pline(msgc_statusheal, "Your shape becomes uncertain.");
            rehumanize(DIED, nullptr);
        }
    }
    // Checks the result after a change of shape, or when there was no cause to cure.
    if (form_handless() || !hand_free())
        impossible("fix_worst_trouble: couldn't cure hands.");
}

// Relies on a steed with a saddle being there, which cursed_saddle has established before
// ptr_saddle is reported. The curse is lifted for a blind hero too, but without the message or the
// knowledge.
void fix_saddle()
{
    obj *saddle = which_armor(u.usteed, os_saddle);
    uncurse(saddle);
    if (!hero_blind()) {
        pline(msgc_itemrepair, "%s %s %s.", msgupcasefirst(s_suffix(y_monnam(u.usteed))),
              aobjnam(saddle, "softly glow"), hcolor("amber"));
        saddle->bknown = 1;
    }
    update_inventory();
}

void fix_blindness()
{
    // Picks singular or plural: a floating eye is told that its eye "feels" better, a two-eyed
    // form that its eyes "feel" better.
    const bool one_eye = !(youmonst.data->mflags1 & FlNoEyes) &&
                         (youmonst.data == &mons[PM_FLOATING_EYE] ||
                          youmonst.data == &mons[PM_GREAT_FIERCE_BEAST]);
    const char *eye = body_part(part_eye);
    pline(msgc_statusheal, "Your %s feel%s better.", one_eye ? eye : makeplural(eye),
          one_eye ? "s" : "");
    // Cream on the face is cleared along with the blindness, so neither is left over after the
    // cure.
    u.ucreamed = 0;
    make_blinded(0, false);
}

void fix_attributes()
{
    if (hero_has(HALLUC))
        pline(msgc_intrgain, "There's a tiger in your tank.");
    else
        pline(msgc_intrgain, "You feel in good health again.");
    // Raises each lowered attribute to its maximum and leaves the others alone, the same
    // comparison attribute_lowered makes, so ptr_poisoned no longer holds afterwards.
    for (int i = 0; i < A_MAX; i++)
        if (u.acurr.a[i] < u.amax.a[i])
            u.acurr.a[i] = u.amax.a[i];
    // Restored attributes can change how much the hero is able to carry, so the load is judged
    // again.
    encumber_msg();
}

// Shared by the hungry and the starving cures.
void fix_hunger()
{
    pline(msgc_statusheal, "Your %s feels content.", body_part(PART_STOMACH));
    init_uhunger();
}

}  // namespace

pray_trouble in_trouble()
{
    // The table is in priority order, so the scan stops at the worst trouble and lesser ones stay
    // hidden until it is cured. That is why fix_while_troubled asks again after each cure.
    for (const trouble_test &t : trouble_tests)
        if (t.holds())
            return t.trouble;
    return ptr_invalid;
}

obj *worst_cursed_item()
{
    // Under a heavy load a cursed loadstone comes before anything worn, since it is what cannot be
    // put down. With a lighter load it is looked for only at the very end.
    if (near_capacity() > enc_stressed)
        if (obj *stone = first_cursed_loadstone_or_luck(false))
            return stone;
    obj *wep = worn_in(os_wep);
    // A welded weapon goes before armour when it also keeps other things on: a ring on the right
    // hand, or, if it needs both hands, what is worn on the body. In other cases it waits until
    // the worn items have been checked.
    if (weapon_welded() && (worn_in(os_ringr) || (is_bimanual(wep) && hero_form()->msize <= 3)))
        return wep;
    // Outer layers come before what they cover: gloves before rings, and cloak before body armour
    // before shirt. Freeing the inner piece first would not help while the outer one is still
    // stuck.
    for (objslot slot : {os_armg, os_arms, os_armc, os_arm, os_armh, os_armf, os_armu, os_amul,
                         os_ringl, os_ringr, os_tool}) {
        obj *o = worn_in(slot);
        if (o && o->cursed)
            return o;
    }
    if (weapon_welded())
        return wep;
    obj *offhand = worn_in(os_swapwep);
    // The second weapon counts only while the hero is fighting with both; a cursed one merely kept
    // ready is passed over.
    if (u.twoweap && offhand && offhand->cursed)
        return offhand;
    return first_cursed_loadstone_or_luck(true);
}

void fix_worst_trouble(int trouble)
{
    // Each case should undo the condition its entry in trouble_tests looks for, or callers will
    // see the same trouble again. The caller must pass a real trouble: ptr_invalid falls through
    // to the default and is reported as impossible.
    switch (trouble) {
    case ptr_stoned:
        pline(msgc_statusheal, "You feel more limber.");
        u.uintrinsic[STONED] = 0;
        set_delayed_killer(STONING, nullptr);
        break;
    case ptr_slimed:
        pline(msgc_statusheal, "The slime disappears.");
        u.uintrinsic[SLIMED] = 0;
        set_delayed_killer(TURNED_SLIME, nullptr);
        break;
    case ptr_strangled: fix_strangling(); break;
    case ptr_lava:
        pline(msgc_statusheal, "You are back on solid ground.");
        // If no safe square is found the hero stays put, and clearing utrap is then what ends the
        // trouble, since its test requires it.
        if (!safe_teleds(false))
            u.utrap = 0;
        break;
    case ptr_sick:
        pline(msgc_statusheal, "You feel better.");
        make_sick(0, nullptr, false, 3);
        break;
    case ptr_starving:
        losestr(-1, DIED, nullptr, nullptr);
        fix_hunger();
        break;
    case ptr_hungry: fix_hunger(); break;
    case ptr_hit: fix_hit_points(); break;
    case ptr_lycanthrope: you_unwere(true); break;
    case ptr_collapsing: fix_collapsing(); break;
    case ptr_stuck:
        pline(msgc_statusheal, "Your surroundings change.");
        // The result is not used: without a safe square the hero remains stuck, and
        // fix_while_troubled ends its round when it sees the same trouble again.
        safe_teleds(false);
        break;
    case ptr_levitation:
        // Asks in the same order as the test, boots first, so the item freed is one that caused
        // the trouble. For a ring, the item freed is whatever keeps it on.
        decurse(cursed_worn(os_armf, LEVITATION_BOOTS) ? worn_in(os_armf)
                                                       : stuck_ring_of(RIN_LEVITATION));
        break;
    case ptr_hands: fix_hands(); break;
    case ptr_blindfold: decurse(worn_in(os_tool)); break;
    case ptr_punished:
        pline(msgc_statusheal, "Your chain disappears.");
        unpunish();
        break;
    case ptr_fumbling:
        decurse(cursed_worn(os_armg, GAUNTLETS_OF_FUMBLING) ? worn_in(os_armg)
                : cursed_worn(os_armf, FUMBLE_BOOTS)       ? worn_in(os_armf)
                                                           : nullptr);
        break;
    // The item is looked up again at the moment of the cure, so earlier cures in the same prayer
    // are taken into account.
    case ptr_cursed: decurse(worst_cursed_item()); break;
    case ptr_saddle: fix_saddle(); break;
    case ptr_blind: fix_blindness(); break;
    case ptr_poisoned: fix_attributes(); break;
    case ptr_wounded_legs:
        // The wounded sides are combined, so both legs heal in one call.
        heal_legs((u.uintrinsic[LWOUNDED_LEGS] ? LEFT_SIDE : 0) |
                  (u.uintrinsic[RWOUNDED_LEGS] ? RIGHT_SIDE : 0));
        break;
    case ptr_stunned: make_stunned(0, true); break;
    case ptr_confused: make_confused(0, true); break;
    case ptr_hallucinating:
        pline(msgc_statusheal, "Looks like you are back in Kansas.");
        make_hallucinated(0, false);
        break;
    default: impossible("Invalid trouble in fix_worst_trouble: %d", trouble); break;
    }
}
