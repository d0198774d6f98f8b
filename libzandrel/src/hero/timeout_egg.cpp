// Eggs and figurines on the timer queue: when an egg hatches and what comes out, learning an
// egg's kind, and the figurine's transformation timer. Creating the hatchlings is the monster
// code's.

#include "checkpoint.h"
#include "display.h"
#include "dog.h"
#include "dungeon.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "makemon.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_names.h"
#include "mondata.h"
#include "monst_types.h"
#include "obj_location.h"
#include "obj_types.h"
#include "objchain.h"
#include "objnam.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "shk.h"
#include "teleport_pos.h"
#include "terrain_query.h"
#include "timer_internal.h"
#include "vision.h"

namespace {

constexpr int mm_no_inventory = 0x1;

// Makes up to count hatchlings of species mnum near (x, y); the last one made and how many.
int hatch_monsters(obj *egg, int mnum, int count, xchar x, xchar y, bool tame_yours,
                   monst **last)
{
    const permonst *species = &mons[mnum];
    const bool dragon = species->mlet == McDragon;
    int hatched = 0;
    for (; hatched < count; hatched++) {
        coord cc;
        if (!enexto(&cc, level, x, y, species))
            break;
        monst *mon = makemon(species, level, cc.x, cc.y, mm_no_inventory);
        if (!mon)
            break;
        if (tame_yours || (dragon && egg->where == OBJ_INVENT)) {
            if (monst *pet = tamedog(mon, nullptr)) {
                mon = pet;
                if (egg->where == OBJ_INVENT && !dragon)
                    pet->mtame = 20;
            }
        }
        *last = mon;
        if (mvitals[mnum].mvflags & MV_EXTINCT) {
            hatched++;
            break;
        }
    }
    return hatched;
}

// Where the carrier is if the hero senses it by sight or its tail, else what it looks like.
const char *carrier_place(const monst *carrier, xchar x, xchar y, bool *learn)
{
    if (msensem(&youmonst, carrier) & seen_senses)
        return msgcat(s_suffix(mon_nam(carrier)), " pack");
    *learn = false;
    return is_pool(level, x, y) ? "empty water" : "thin air";
}

void announce_hatching(obj *egg, int mnum, monst *mon, int hatched, bool yours, bool seen,
                       xchar x, xchar y)
{
    const char *name = hatched == 1 ? an(m_monnam(mon))
                                    : msgcat("some ", makeplural(m_monnam(mon)));
    const char *drops = locomotion(&mons[mnum], "drop");
    bool learn = seen;
    switch (egg->where) {
    case OBJ_INVENT:
        if (seen)
            pline(msgc_youdiscover, "You see %s %s out of your pack!", name, drops);
        else
            pline(msgc_youdiscover, "You feel something %s from your pack!", drops);
        if (yours)
            pline(msgc_petneutral, "%s cries sound like \"%s%s\"", hatched > 1 ? "Their" : "Its",
                  u.ufemale ? "mommy" : "daddy", egg->spe ? "." : "?");
        else if (mons[mnum].mlet == McDragon)
            verbalize(msgc_npcvoice, "Gleep!");
        break;
    case OBJ_MINVENT:
        if (seen)
            pline(msgc_youdiscover, "You see %s %s out of %s!", name, drops,
                  carrier_place(egg->ocarry, x, y, &learn));
        break;
    case OBJ_FLOOR:
        if (seen)
            pline(msgc_youdiscover, "You see %s hatch.", name);
        break;
    default: impossible("egg hatched where? (%d)", int(egg->where)); learn = false;
    }
    if (learn)
        learn_egg_type(mnum);
}

void remaining_eggs(obj *egg, bool all_hatched)
{
    if (!all_hatched) {
        attach_egg_hatch_timeout(egg);
        if (stop_timer(timer_level_of(egg), HATCH_EGG, egg))
            start_timer(timer_level_of(egg), rn2(12) + 1, TIMER_OBJECT, HATCH_EGG, egg);
        return;
    }
    if (egg->where == OBJ_INVENT) {
        useupall(egg);
    } else {
        obj_extract_self(egg);
        obfree(egg, nullptr);
    }
}

}  // namespace

void attach_egg_hatch_timeout(obj *egg)
{
    kill_egg(egg);
    for (int i = 151; i <= 200; i++)
        if (rn2(i) >= 150) {
            start_timer(timer_level_of(egg), i, TIMER_OBJECT, HATCH_EGG, egg);
            return;
        }
}

void kill_egg(obj *egg) { stop_timer(timer_level_of(egg), HATCH_EGG, egg); }

void hatch_egg(void *arg, int32_t timeout)
{
    auto *egg = static_cast<obj *>(arg);
    if (egg->corpsenm == NON_PM)
        return;
    const int mnum = big_to_little(egg->corpsenm);
    const bool yours = egg->spe || (!u.ufemale && egg->where == OBJ_INVENT && !rn2(2));
    xchar x, y;
    if (!get_obj_location(egg, &x, &y, 0))
        return;
    const int count = rn2(egg->quan) + 1;
    const bool on_time = timeout == int32_t(moves);
    const bool seen = isok_position(x, y) && cansee(x, y) && on_time;
    if ((mons[mnum].geno & G_UNIQ) || (mvitals[mnum].mvflags & (MV_EXTINCT | MV_GENOCIDED)))
        return;

    monst *mon = nullptr;
    int hatched = hatch_monsters(egg, mnum, count, x, y, yours && on_time, &mon);
    if (!hatched)
        return;
    // A stack that all hatched is used up whole: an unpaid one goes onto its shop's bill of
    // used-up goods, which is saved, and keeps its count there.
    const bool all_hatched = hatched == egg->quan;
    if (!all_hatched)
        egg->quan -= hatched;
    announce_hatching(egg, mnum, mon, hatched, yours, seen, x, y);
    if (egg->olev && egg->olev != level)
        impossible("Egg hatched off-level?");
    // Redrawn only once the eggs left are settled: the last egg leaves the square.
    const bool on_floor = egg->where == OBJ_FLOOR;
    remaining_eggs(egg, all_hatched);
    if (on_floor)
        newsym(x, y);
}

void learn_egg_type(int mnum)
{
    mvitals[little_to_big(mnum)].mvflags |= MV_KNOWS_EGG;
    update_inventory();
}

void attach_fig_transform_timeout(obj *figurine)
{
    stop_timer(timer_level_of(figurine), FIG_TRANSFORM, figurine);
    start_timer(timer_level_of(figurine), 201 + rn2(9000), TIMER_OBJECT, FIG_TRANSFORM,
                figurine);
}
