// Detection of monsters and of traps: the monsters of the level appear on the detection
// picture and are forgotten again; traps, trapped doors and boxes are remembered.

#include "detect.h"

#include "body_part.h"
#include "detect_internal.h"
#include "display.h"
#include "dungeon.h"
#include "gamestate.h"
#include "level.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mondata.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "potion.h"
#include "prop.h"
#include "rng.h"
#include "terrain.h"
#include "terrain_query.h"
#include "worm.h"
#include "you.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr uint32_t detect_monsters_turns = 3;

bool is_box(const obj *o) { return o->otyp == LARGE_BOX || o->otyp == CHEST; }

// The timeout shares its word with other bits, so it is cut out, raised and put back with the rest
// unchanged. The sum stops at the mask: a timeout of 5 with 3 more becomes 8, but one already at
// the mask stays there instead of carrying into the other bits.
void extend_timeout(youprop property, uint32_t turns)
{
    uint32_t &word = u.uintrinsic[property];
    const uint32_t timeout =
        std::min(intrinsic_timeout_mask, (word & intrinsic_timeout_mask) + turns);
    word = (word & ~intrinsic_timeout_mask) | timeout;
}

// A class of 0 matches everything. Asking for worm tails also finds long worms, whose species has
// a class of its own.
bool matches_class(const monst *mon, int mclass)
{
    return !mclass || mon->data->mlet == mclass ||
           (mclass == McWormTail && mon->data == &mons[PM_LONG_WORM]);
}

// A cursed item rouses every monster that sleeps or cannot move; whether any was roused.
bool rouse(monst *mon)
{
    if (!mon->msleeping && mon->mcanmove)
        return false;
    mon->msleeping = 0;
    mon->mfrozen = 0;
    mon->mcanmove = 1;
    return true;
}

}  // namespace

int monster_detect(obj *otmp, int mclass)
{
    // Granted before the level is looked at, so the hero gains these turns even when the function
    // then returns 1.
    extend_timeout(DETECT_MONSTERS, detect_monsters_turns);
    bool any = false;
    // Dead monsters can still be on the list and must not count. The class asked for plays no part
    // in this test.
    for (const monst *mon = level->monlist; mon && !any; mon = mon->nmon)
        any = !mon->deadmonster;
    if (!any) {
        if (otmp)
            strange_feeling(otmp, detection::hero_hallucinating() ? "You get the heebie jeebies."
                                                                   : "You feel threatened.");
        return 1;
    }

    detection_view view;
    bool roused = false;
    for (monst *mon = level->monlist; mon; mon = mon->nmon) {
        if (mon->deadmonster)
            continue;
        if (matches_class(mon, mclass) && isok_position(mon->mx, mon->my)) {
            // While the hero hallucinates, each monster drawn gets its own random species, so
            // neither kinds nor numbers of a kind can be read from the picture.
            const int species =
                detection::hero_hallucinating() ? rn2(num_species) : monsndx(mon->data);
            // Species numbers start at 0, so the picture is given the number plus one: species 0
            // goes in as 1.
            dbuf_set(mon->mx, mon->my, 0, 0, 0, 0, false, species + 1, 0, 0, 0);
            if (mon->wormno)
                detect_wsegs(mon, false);
        }
        // Outside the class test on purpose of effect: a cursed item rouses monsters that were not
        // shown too. The |= calls rouse for each one, where a short-circuiting || would stop after
        // the first success.
        if (otmp && otmp->cursed)
            roused |= rouse(mon);
    }
    view.draw_hero();
    pline(msgc_youdiscover, "You sense the presence of monsters.");
    if (roused)
        pline(msgc_statusbad, "Monsters sense the presence of you.");
    view.finish();
    return 0;
}

int trap_detect(obj *sobj)
{
    const bool cursed = sobj && sobj->cursed;
    bool found = false, elsewhere = false;
    // Both flags are needed later: found says there is a trap at all, elsewhere that at least one
    // is off the hero's square and so worth a picture.
    const auto note = [&](int x, int y) {
        found = true;
        elsewhere |= x != u.ux || y != u.uy;
    };
    for (trap *t = level->lev_traps; t; t = t->ntrap)
        note(t->tx, t->ty);
    for (obj *o = level->objlist; o; o = o->nobj)
        if (is_box(o) && o->otrapped)
            note(o->ox, o->oy);
    // A door entry counts only if it lies on the map and its square is still a DOOR, since flags
    // is tested for the trapped bit only then.
    const auto trapped_door = [](const coord &c) {
        return isok_position(c.x, c.y) && level->locations[c.x][c.y].typ == DOOR &&
               (level->locations[c.x][c.y].flags & D_TRAPPED);
    };
    for (int i = 0; i < level->doorindex && i < max_doors; i++)
        if (trapped_door(level->doors[i]))
            note(level->doors[i].x, level->doors[i].y);

    // Nothing to show away from the hero. A trap underfoot gives only the itch and counts as
    // success; no trap at all goes to strange_feeling and returns 1.
    if (!elsewhere) {
        const char *toes = makeplural(body_part(PART_TOE));
        if (found) {
            pline(msgc_youdiscover, "Your %s itch.", toes);
            return 0;
        }
        char text[128];
        std::snprintf(text, sizeof text, "Your %s stop itching.", toes);
        strange_feeling(sobj, text);
        return 1;
    }

    detection_view view;
    // Given a trap, sense_trap needs no coordinates; boxes below pass null and their own position
    // instead.
    for (trap *t = level->lev_traps; t; t = t->ntrap)
        sense_trap(t, 0, 0, cursed);
    for (obj *o = level->objlist; o; o = o->nobj)
        if (is_box(o) && o->otrapped)
            sense_trap(nullptr, o->ox, o->oy, cursed);
    // A cursed item leaves trapped doors off the picture, although they were counted above. With
    // one such door as the only find, the map is still shown and the message still comes.
    if (!cursed)
        for (int i = 0; i < level->doorindex && i < max_doors; i++)
            if (const coord &c = level->doors[i]; trapped_door(c)) {
                map_background(c.x, c.y, true);
                level->locations[c.x][c.y].mem_door_t = 1;
            }
    view.draw_hero();
    pline(msgc_youdiscover, "You feel %s.", cursed ? "very greedy" : "entrapped");
    view.finish();
    return 0;
}
