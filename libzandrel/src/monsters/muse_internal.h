#pragma once
// What the monster item-use files share: how the hero knows the user, and the questions
// every choice asks of a species.

#include "gamestate.h"
#include "messagechannel.h"
#include "muse.h"
#include "monst_types.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"

#include <cstddef>

struct obj;

inline bool hero_sees(const monst *mon) { return (msensem(&youmonst, mon) & visual_senses) != 0; }
inline bool hero_spots(const monst *mon)
{
    return (msensem(&youmonst, mon) & (visual_senses | SENSE_WORM_TAIL)) != 0;
}
inline bool hero_perceives(const monst *mon)
{
    return (msensem(&youmonst, mon) & ordinary_senses) != 0;
}

inline bool animal_or_mindless(const permonst *ptr)
{
    return (ptr->mflags1 & (FlAnimal | FlMindless)) != 0;
}
inline bool has_hands(const permonst *ptr) { return !(ptr->mflags1 & FlNoHands); }
// Shopkeepers, guards and priests keep to their posts.
inline bool keeps_post(const monst *mon) { return mon->isshk || mon->isgd || mon->ispriest; }
// The eye class floats above stairs and holes.
inline bool floats(const monst *mon) { return mon->data->mlet == McEye; }
// Whether the monster believes the hero is on the map within squared distance maxdist.
bool hero_believed_near(const monst *mon, int maxdist);
// Species that never get item-use items: animals, mindless ones, exploders, ghosts, shades
// and Kops.
bool gets_no_muse_items(const permonst *ptr);
// A breathing species with a voice can blow a horn.
bool can_blow_horn(const permonst *ptr);
// The squares a boulder does not block for the monster, and the flee time of a hurt one.
bool boulder_blocks(const monst *mon, int x, int y);
void muse_flee(monst *mon);
// The use's channel when the user's pet status matters.
msg_channel neutral_channel(const monst *mon);
// Identifies the object type when the hero sees the user.
void seen_use(const monst *mon, int otyp);
// The impossible report for a use value that the use operation does not handle.
int unknown_use(const monst *mon, int use);
// Values of monst::mspeed.
inline constexpr unsigned mspeed_slow = 1, mspeed_fast = 2;
// Moves the monster onto (x, y) by its own step, its tail following.
void step_onto(monst *mon, int x, int y);

// A row of a choosing table: a use and the item it takes, the rows ranked best first.
struct muse_item {
    int otyp;
    monuse use;
};
// The best row from first on, ranked above chosen, whose item is of type otyp and whose use
// qualifies; chosen takes its rank. Null when there is none.
template <size_t n, typename qualifier>
const muse_item *better_use(const muse_item (&rows)[n], int first, int &chosen, int otyp,
                            qualifier qualifies)
{
    for (int rank = first; rank < chosen && rank < int(n); rank++) {
        if (rows[rank].otyp == otyp && qualifies(rows[rank].use)) {
            chosen = rank;
            return &rows[rank];
        }
    }
    return nullptr;
}
