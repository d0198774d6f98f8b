// The kinds of record a load of the kept games must link, each looked for where the scene
// left it. A bones file keeps what the level holds; what only the living hero has (its pack,
// its steed, its hold, its leash, its bill) ends with the death that writes the file.

#include "kept_game.h"

#include "dungeon.h"
#include "gamestate.h"
#include "level.h"
#include "monst_types.h"
#include "obj_types.h"
#include "permonst.h"
#include "timer.h"

namespace {

bool is_lamp(const obj *o) { return o->otyp == OIL_LAMP || o->otyp == BRASS_LANTERN; }
bool is_candle(const obj *o) { return o->otyp == WAX_CANDLE || o->otyp == TALLOW_CANDLE; }
bool is_oil(const obj *o) { return o->otyp == POT_OIL; }

// Looks only at the objects linked by nobj from the chain's head, not inside containers among
// them. An empty chain holds no light.
template <typename Pred> bool lit_in(const obj *chain, Pred pred)
{
    for (const obj *o = chain; o; o = o->nobj)
        if (o->lamplit && pred(o))
            return true;
    return false;
}

bool any_object(const obj *) { return true; }

// Takes a plain function pointer, so only functions and lambdas without captures fit. lev must not
// be null, since creature_on reads it at once.
bool held_on(const struct level *lev, bool (*pred)(const monst *))
{
    return creature_on(lev, pred) != nullptr;
}

// Where a kind of the level is looked for.
enum kind_scope : unsigned {
    // Each place is its own bit, so one kind can be wanted in several places.
    on_the_first_level = 1,  // of the game log
    on_the_heros_level = 2,  // of the game log
    in_the_bones = 4,
};

// A kind of record that a level holds. held gets a level that is not null, as add_missing_on tests
// that first; scope is a sum of kind_scope bits.
struct level_kind {
    const char *what;
    bool (*held)(const struct level *lev);
    unsigned scope;
};

constexpr unsigned lights_scope = on_the_first_level | on_the_heros_level | in_the_bones;
constexpr unsigned scene_scope = on_the_heros_level | in_the_bones;

const level_kind level_kinds[] = {
    {"a lit lamp on the floor",
     [](const struct level *lev) { return lit_in(lev->objlist, is_lamp); }, lights_scope},
    {"a lit candle on the floor",
     [](const struct level *lev) { return lit_in(lev->objlist, is_candle); }, lights_scope},
    {"a burning potion of oil on the floor",
     [](const struct level *lev) { return lit_in(lev->objlist, is_oil); }, lights_scope},
    // The dog that fetched a light stays on the first level, which no bones file holds.
    {"a lit light in a creature's pack",
     [](const struct level *lev) { return held_on(lev, carries_a_light); }, on_the_first_level},
    {"an egg's hatching timer", [](const struct level *lev) { return timer_of(lev, HATCH_EGG); },
     scene_scope},
    {"a corpse's rotting timer", [](const struct level *lev) { return timer_of(lev, ROT_CORPSE); },
     scene_scope},
    {"a troll corpse's reviving timer",
     [](const struct level *lev) { return timer_of(lev, REVIVE_MON); }, scene_scope},
    {"a long worm with a body", long_worm_with_a_body, scene_scope},
    {"a trapped creature",
     [](const struct level *lev) {
         // The bool(...) fixes the lambda's return type, which must match the function pointer
         // held_on takes.
         return held_on(lev, [](const monst *m) { return bool(m->mtrapped); });
     },
     scene_scope},
    {"a buried object", [](const struct level *lev) { return lev->buriedobjlist != nullptr; },
     scene_scope},
    {"an engraving", [](const struct level *lev) { return lev->lev_engr != nullptr; }, scene_scope},
    {"a gas cloud", [](const struct level *lev) { return lev->n_regions > 0; }, scene_scope},
};

// A kind found through the globals of the game being played, so held takes no level.
struct hero_kind {
    const char *what;
    bool (*held)();
};

const hero_kind hero_kinds[] = {
    {"a lit light in the hero's pack", [] { return lit_in(invent, any_object); }},
    {"a ridden steed", [] { return u.usteed != nullptr; }},
    {"a hero held by a creature", [] { return u.ustuck != nullptr && !u.uswallow; }},
    {"a pet on the hero's leash", [] { return held_on(level, leashed_to_the_hero); }},
    {"a shop bill with a used-up ware", [] { return held_on(level, bills_a_used_up_ware); }},
};

// Appends to missing each kind wanted in scope that lev lacks. For in_the_bones (4), a gas cloud's
// scope 6 gives 6 & 4 = 4 and is looked for; a creature's light has scope 1, gives 0 and is
// skipped. A null level lacks every kind in scope.
void add_missing_on(const struct level *lev, kind_scope scope, const char *where,
                    std::vector<std::string> &missing)
{
    for (const level_kind &kind : level_kinds)
        if ((kind.scope & scope) && !(lev && kind.held(lev)))
            missing.push_back(std::string(kind.what) + where);
}

}  // namespace

const monst *creature_on(const struct level *lev, const std::function<bool(const monst *)> &pred)
{
    // Dead creatures can still be linked in monlist, so they are passed over.
    for (const monst *m = lev->monlist; m; m = m->nmon)
        if (!m->deadmonster && pred(m))
            return m;
    return nullptr;
}

bool carries_a_light(const monst *m) { return lit_in(m->minvent, any_object); }

bool bills_a_used_up_ware(const monst *m)
{
    // Tested before ESHK, whose data only a shopkeeper has.
    if (!m->isshk)
        return false;
    const eshk *keeper = ESHK(const_cast<monst *>(m));
    for (int i = 0; i < keeper->billct; i++)
        if (keeper->bill[i].useup)
            return true;
    return false;
}

// Asks for both sides of the link: the creature's mleashed flag and a leash in the hero's pack
// whose leashmon is the creature's id. The flag alone would not show that the leash still finds
// its pet.
bool leashed_to_the_hero(const monst *m)
{
    if (!m->mleashed)
        return false;
    for (const obj *o = invent; o; o = o->nobj)
        if (o->otyp == LEASH && o->leashmon == int32_t(m->m_id))
            return true;
    return false;
}

bool timer_of(const struct level *lev, int func_index)
{
    // The timer's kind is compared too, so one that is not an object's never counts, whatever its
    // func_index.
    for (const timer_element *t = lev->lev_timers; t; t = t->next)
        if (t->kind == TIMER_OBJECT && t->func_index == func_index)
            return true;
    return false;
}

bool long_worm_with_a_body(const struct level *lev)
{
    // Slot 0 is skipped, as a wormno of 0 marks a creature that is no long worm. In a used slot,
    // tail and head being the same segment means there is no body yet.
    for (int w = 1; w < max_worms; w++)
        if (lev->wtails[w] && lev->wtails[w] != lev->wheads[w])
            return true;
    return false;
}

// Reads the hero's live state, so it must run while the game is being played and before the hero
// dies.
std::vector<std::string> kinds_missing_from_game()
{
    std::vector<std::string> missing;
    // Dungeon 0, level 1; ledger_no turns the pair into the index in levels.
    const d_level first{0, 1};
    add_missing_on(levels[ledger_no(&first)], on_the_first_level, " of the first level", missing);
    add_missing_on(level, on_the_heros_level, " of the hero's level", missing);
    for (const hero_kind &kind : hero_kinds)
        if (!kind.held())
            missing.push_back(kind.what);
    return missing;
}

// The ghost is asked for here and not in level_kinds, since only the bones have it. A null lev is
// allowed and gives twelve names: the table's eleven kinds for bones and the ghost.
std::vector<std::string> kinds_missing_from_bones(const struct level *lev)
{
    std::vector<std::string> missing;
    add_missing_on(lev, in_the_bones, "", missing);
    if (!lev || !held_on(lev, [](const monst *m) { return m->data == &mons[PM_GHOST]; }))
        missing.push_back("the ghost");
    return missing;
}
