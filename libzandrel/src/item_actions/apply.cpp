// The "apply" command: the object prompt with its two class lists, looting with ',', the
// refusals, and the table that hands each kind of tool or weapon to its own routine.

#include "apply.h"

#include <iterator>

#include "apply_mirror.h"
#include "apply_reach.h"
#include "apply_stethoscope.h"
#include "apply_stone.h"
#include "apply_trap.h"
#include "apply_whip.h"
#include "apply_whistle.h"
#include "artifact.h"
#include "cmd.h"
#include "detect.h"
#include "dig.h"
#include "do_wear.h"
#include "encumbrance.h"
#include "figurine.h"
#include "gamestate.h"
#include "getobj.h"
#include "leash.h"
#include "light_tool.h"
#include "lock.h"
#include "makemon.h"
#include "messagechannel.h"
#include "messages.h"
#include "music.h"
#include "obj_types.h"
#include "objclass.h"
#include "pickup.h"
#include "ride.h"
#include "turnloop.h"
#include "u_init_kits.h"
#include "unihorn.h"
#include "worn.h"
#include "write.h"
#include "you.h"
#include "zandrel_types.h"

namespace {

using apply_handler = int (*)(obj *, const zd_cmd_arg *);

// Gives a routine that takes only the object the signature the table needs. The routine is a
// template argument, so each one yields a plain function whose address can sit in a constexpr row.
template <int (*use)(obj *)>
int without_arg(obj *o, const zd_cmd_arg *) { return use(o); }

// For routines that return nothing: using them is reported as time spent, whatever came of it.
template <void (*use)(obj *)>
int taking_a_turn(obj *o, const zd_cmd_arg *) { use(o); return 1; }

int open_container(obj *o, const zd_cmd_arg *) { return use_container(o, true); }

// One command toggles the item. If this very object is in the eye slot, nullptr is passed to empty
// the slot; otherwise the object itself is passed to fill it. The test compares addresses, so a
// second blindfold in the pack counts as not worn.
int put_on_or_off_eyes(obj *o, const zd_cmd_arg *)
{
    const bool worn = which_armor(&youmonst, os_tool) == o;
    return equip_in_slot(worn ? nullptr : o, os_tool, false);
}

// Ties an object type to its routine. A handler returns nonzero when time was used, and doapply
// passes that on to its own caller.
struct apply_row {
    int16_t otyp;
    apply_handler use;
    bool breaks_conduct;  // false: the row leaves the conduct alone or decides it itself
};

// clang-format off
constexpr apply_row apply_rows[] = {
    // otyp                         handler                                 breaks conduct
    {PICK_AXE,                      use_pick_axe,                           true},
    {DWARVISH_MATTOCK,              use_pick_axe,                           true},
    {BULLWHIP,                      use_whip,                               true},
    {LARGE_BOX,                     open_container,                         true},
    {CHEST,                         open_container,                         true},
    {ICE_BOX,                       open_container,                         true},
    {SACK,                          open_container,                         true},
    {OILSKIN_SACK,                  open_container,                         true},
    {BAG_OF_HOLDING,                open_container,                         true},
    {BAG_OF_TRICKS,                 taking_a_turn<bagotricks>,              true},
    {SKELETON_KEY,                  pick_lock,                              true},
    {LOCK_PICK,                     pick_lock,                              true},
    {CREDIT_CARD,                   pick_lock,                              true},
    {TALLOW_CANDLE,                 without_arg<use_candle>,                false},
    {WAX_CANDLE,                    without_arg<use_candle>,                false},
    {BRASS_LANTERN,                 without_arg<use_lamp>,                  true},
    {OIL_LAMP,                      without_arg<use_lamp>,                  true},
    {MAGIC_LAMP,                    without_arg<use_lamp>,                  true},
    {EXPENSIVE_CAMERA,              use_camera,                             true},
    {MIRROR,                        use_mirror,                             true},
    {CRYSTAL_BALL,                  taking_a_turn<use_crystal_ball>,        true},
    {LENSES,                        put_on_or_off_eyes,                     false},
    {BLINDFOLD,                     put_on_or_off_eyes,                     false},
    {TOWEL,                         without_arg<use_towel>,                 true},
    {SADDLE,                        use_saddle,                             true},
    {LEASH,                         use_leash,                              true},
    {STETHOSCOPE,                   use_stethoscope,                        true},
    {TINNING_KIT,                   without_arg<use_tinning_kit>,           true},
    {TIN_OPENER,                    without_arg<use_tin_opener>,            false},
    {CAN_OF_GREASE,                 without_arg<use_grease>,                true},
    {FIGURINE,                      use_figurine,                           true},
    {MAGIC_MARKER,                  dowrite,                                true},
    {LAND_MINE,                     without_arg<use_trap>,                  true},
    {BEARTRAP,                      without_arg<use_trap>,                  true},
    {TIN_WHISTLE,                   without_arg<use_whistle>,               true},
    {MAGIC_WHISTLE,                 without_arg<use_magic_whistle>,         true},
    {WOODEN_FLUTE,                  do_play_instrument,                     true},
    {MAGIC_FLUTE,                   do_play_instrument,                     true},
    {TOOLED_HORN,                   do_play_instrument,                     true},
    {FROST_HORN,                    do_play_instrument,                     true},
    {FIRE_HORN,                     do_play_instrument,                     true},
    {WOODEN_HARP,                   do_play_instrument,                     true},
    {MAGIC_HARP,                    do_play_instrument,                     true},
    {BUGLE,                         do_play_instrument,                     true},
    {LEATHER_DRUM,                  do_play_instrument,                     true},
    {DRUM_OF_EARTHQUAKE,            do_play_instrument,                     true},
    {HORN_OF_PLENTY,                without_arg<use_horn_of_plenty>,        true},
    {BELL,                          without_arg<use_bell>,                  false},
    {BELL_OF_OPENING,               without_arg<use_bell>,                  false},
    {GRAPPLING_HOOK,                use_grapple,                            true},
    {UNICORN_HORN,                  taking_a_turn<use_unicorn_horn>,        true},
    {CANDELABRUM_OF_INVOCATION,     without_arg<use_candelabrum>,           false},
    {EUCALYPTUS_LEAF,               without_arg<use_eucalyptus>,            true},
    {CREAM_PIE,                     without_arg<use_cream_pie>,             false},
    {POT_OIL,                       without_arg<light_cocktail>,            false},
    {LUCKSTONE,                     without_arg<use_stone>,                 true},
    {LOADSTONE,                     without_arg<use_stone>,                 true},
    {TOUCHSTONE,                    without_arg<use_stone>,                 true},
    {FLINT,                         without_arg<use_stone>,                 true},
};
// clang-format on
static_assert(std::size(apply_rows) == 59);

// Weapons and tools not named above, by their skill.
constexpr apply_row polearm_row = {0, use_pole, false};
// Unlike polearms, these break the conduct in dispatch. The otyp of 0 in both fallback rows is
// never compared, as neither is part of apply_rows.
constexpr apply_row chopper_row = {0, use_pick_axe, true};

// Finds the row in two steps: exact type first, then weapon skill. The exact match must come
// first, or a type such as PICK_AXE would be caught by its skill before its own row was seen. The
// returned pointer refers to static data and stays valid.
const apply_row *row_for(const obj *o)
{
    for (const apply_row &row : apply_rows)
        if (row.otyp == o->otyp)
            return &row;
    // oc_subtyp is read as a skill only for weapons and tools, so other classes must leave before
    // that. A food item without a row ends here with nullptr.
    if (o->oclass != OCLASS_WEAPON && o->oclass != OCLASS_TOOL)
        return nullptr;
    const int skill = objects[o->otyp].oc_subtyp;
    // The lance is tested by type because its skill alone would not bring it here.
    if (skill == P_POLEARMS || o->otyp == LANCE)
        return &polearm_row;
    if (skill == P_AXE || skill == P_PICK_AXE)
        return &chopper_row;
    return nullptr;
}

// Looks through the main inventory chain only, not inside containers, and stops at the first
// match. An empty inventory gives false.
bool carries(bool (*wanted)(int otyp))
{
    for (const obj *o = invent; o; o = o->nobj)
        if (wanted(o->otyp))
            return true;
    return false;
}

// These types have rows in apply_rows but are neither tools nor weapons. A new row for another
// potion or gem has to be added here too, or carrying it will not add its class to the prompt's
// list.
bool widens_the_list(int otyp)
{
    return otyp == POT_OIL || otyp == LUCKSTONE || otyp == LOADSTONE || otyp == TOUCHSTONE ||
           otyp == FLINT;
}

bool adds_food(int otyp) { return otyp == CREAM_PIE || otyp == EUCALYPTUS_LEAF; }

// The prompt's list: tools and weapons, with potions, wands and gems while oil or a gray
// stone is carried, and food while a cream pie or a eucalyptus leaf is.
struct apply_classes {
    // Zero-filled so that the list ends in a terminator. The longest list is 5 flags, 2 fixed
    // classes, 3 extra classes and food, 11 in all, which leaves the last element zero. A further
    // entry needs a larger array.
    char let[12] = {};

    apply_classes()
    {
        int n = 0;
        // The flags go in front of the classes. With nothing special carried the list has 7
        // entries; carrying oil makes it 10, and a cream pie as well makes it 11.
        for (char flag : {GETOBJ_COUNT, GETOBJ_ANYCLASS, GETOBJ_NONE, GETOBJ_FLOOR, GETOBJ_SPLIT})
            let[n++] = flag;
        let[n++] = OCLASS_TOOL;
        let[n++] = OCLASS_WEAPON;
        // The three classes are added together, so carrying oil also lists wands, which doapply
        // then answers with a hint about another command.
        if (carries(widens_the_list))
            for (char oclass : {OCLASS_POTION, OCLASS_WAND, OCLASS_GEM})
                let[n++] = oclass;
        if (carries(adds_food))
            let[n++] = OCLASS_FOOD;
    }
};

// Compares addresses and never reads through o, so it can be asked about an object that has
// already been used up. Only the nodes still in the inventory are followed.
bool still_carried(const obj *o)
{
    for (const obj *c = invent; c; c = c->nobj)
        if (c == o)
            return true;
    return false;
}

// Looks up the row, settles the conduct, then runs the handler. Its result is the handler's, or 0
// when the object has no use.
int dispatch(obj *o, const zd_cmd_arg *arg)
{
    const apply_row *row = row_for(o);
    if (!row) {
        pline(msgc_mispaste, "Sorry, I don't know how to use that.");
        action_completed();
        return 0;
    }
    // Settled before the handler runs, so it counts even if the player then cancels at a prompt
    // inside it. Rows marked false leave this to the handler; use_bell, for one, skips it when
    // ringing for the invocation.
    if (row->breaks_conduct)
        break_conduct(conduct_tools);
    return row->use(o, arg);
}

}  // namespace

// Returns 0 when no time passes and nonzero when the turn is spent. Each check must come before
// the next step relies on it: capacity before the prompt, the looting marker before the object is
// handled, and wands before dispatch.
int doapply(const zd_cmd_arg *arg)
{
    if (check_capacity(nullptr))
        return 0;
    // Built afresh for each command, since the classes depend on what is carried now. It must
    // outlive the getargobj call, which is given a pointer into it.
    const apply_classes classes;
    obj *o = getargobj(arg, classes.let, "use or apply");
    if (!o)
        return 0;
    // zeroobj is a shared marker, not an item, so it has to be caught before anything below treats
    // o as a carried object.
    if (o == &zeroobj) {
        break_conduct(conduct_tools);
        return doloot(arg);
    }
    // Gets the address of o, so the pointer may be different afterwards. A refusal still costs the
    // turn, unlike a cancelled prompt.
    if (!retouch_object(&o, false))
        return 1;
    if (o->oclass == OCLASS_WAND) {
        pline(msgc_controlhelp, "To break wands, use the 'invoke' command (typically on 'V').");
        return 0;
    }
    const int used_time = dispatch(o, arg);
    // The handler may have destroyed the object or given it away: a bell can shatter, and a nymph
    // can take a mirror. The order of the tests therefore matters, as oartifact may be read only
    // once the object is known to be in the inventory.
    if (used_time && still_carried(o) && o->oartifact)
        arti_speak(o);
    return used_time;
}
