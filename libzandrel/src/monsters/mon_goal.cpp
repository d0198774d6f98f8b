// Monster goals: which square a monster heads for (the hero, a coveted item, an object it
// wants, a place to wander to or to flee from), and covetous monsters acting on that goal at
// once. The Wizard's own life cycle is left to his unit.

#include "mon_goal.h"

#include "display.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "mathutil.h"
#include "messagechannel.h"
#include "messages.h"
#include "mhitu.h"
#include "mon.h"
#include "mon_names.h"
#include "mon_react.h"
#include "mondata.h"
#include "monmove.h"
#include "monmove_internal.h"
#include "monst_types.h"
#include "move.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "prop.h"
#include "quest_text.h"
#include "rng.h"
#include "steal_inv.h"
#include "teleport.h"
#include "teleport_pos.h"
#include "terrain.h"
#include "track.h"
#include "trap.h"
#include "travel.h"
#include "vision.h"

namespace {

// The object type a want bit names; 0 stands for the quest artifact.
int wanted_type(int32_t item_bits)
{
    // The bits are tested in this order and the first one set decides, so callers should pass a
    // single want bit.
    if (item_bits & MSTRAT_WANT_AMULET)
        return AMULET_OF_ZADUZI;
    if (item_bits & MSTRAT_WANT_BELL)
        return BELL_OF_OPENING;
    if (item_bits & MSTRAT_WANT_BOOK)
        return SPE_BOOK_OF_THE_DEAD;
    if (item_bits & MSTRAT_WANT_CANDELABRUM)
        return CANDELABRUM_OF_INVOCATION;
    return 0;
}

bool is_wanted_object(const obj *otmp, int otyp)
{
    // Type 0 cannot be compared with otyp, so it is routed to the quest artifact test instead.
    return otyp ? otmp->otyp == otyp : is_quest_artifact(otmp);
}

// The square is empty of monsters but for buried ones.
bool square_free(int x, int y)
{
    const monst *there = level->monsters[x][y];
    return !there || there->mburied;
}

bool believed_square_known(const monst *mon)
{
    // mux and muy hold where the monster believes the hero to be, which may differ from u.ux and
    // u.uy. A monster that has engulfed the hero has no square to head for.
    return isok_position(mon->mux, mon->muy) && !engulfs_hero(mon);
}

void set_goal(monst *mon, int32_t kind, int x, int y)
{
    // The whole word is replaced, so item bits and waiting bits of the former goal are dropped.
    mon->mstrategy = mstrat_goal(kind, x, y);
}

// Step 4 of the goal choice: the goal of a monster that should get away and heal.
void choose_escape(monst *mon)
{
    // A pet runs to the hero for shelter. A hostile monster stores the hero's believed square as
    // the one to get away from. Others store their own square, and only when not yet escaping, so
    // an earlier escape word is kept.
    if (mon->mtame && believed_square_known(mon)) {
        set_goal(mon, MSTRAT_GOAL_HERO, mon->mux, mon->muy);
    } else if (!mon->mpeaceful && believed_square_known(mon)) {
        set_goal(mon, MSTRAT_ESCAPE, mon->mux, mon->muy);
    } else if (!(mon->mstrategy & MSTRAT_ESCAPE)) {
        set_goal(mon, MSTRAT_ESCAPE, mon->mx, mon->my);
    }
}

bool wants_to_escape(const monst *mon)
{
    // Ordinary monsters flee below half of their hit points, the Wizard below a quarter. With a
    // maximum of 40 that means at 19 (19 * 2 = 38) but not at 20, and for the Wizard at 9 but not
    // at 10. The 64-bit product cannot overflow.
    const int k = mon->iswiz ? 4 : 2;
    if (int64_t(mon->mhp) * k < mon->mhpmax || mon->mflee)
        return true;
    if (mon->data != &mons[PM_LEPRECHAUN])
        return false;
    // A healthy leprechaun also runs off, but only while it carries more gold than the hero.
    const int32_t its_gold = money_cnt(mon->minvent);
    return its_gold > 0 && money_cnt(invent) < its_gold;
}

// Step 5: the coveted items, in the order the game's progress gives them.
bool choose_covetous(monst *mon)
{
    // The Amulet comes before the other items, but only once it has been made. target_on() refuses
    // an item that the species does not want or the monster already has, and the search then moves
    // on to the next one.
    if (flags.made_amulet && target_on(MSTRAT_WANT_AMULET, mon))
        return true;
    static constexpr int32_t after_invocation[] = {MSTRAT_WANT_QUESTART, MSTRAT_WANT_BOOK,
                                                   MSTRAT_WANT_BELL, MSTRAT_WANT_CANDELABRUM};
    static constexpr int32_t before_invocation[] = {MSTRAT_WANT_BOOK, MSTRAT_WANT_BELL,
                                                    MSTRAT_WANT_CANDELABRUM,
                                                    MSTRAT_WANT_QUESTART};
    for (int32_t mask : u.uevent.invoked ? after_invocation : before_invocation)
        if (target_on(mask, mon))
            return true;
    return false;
}

int free_squares_around(const monst *mon)
{
    // Only the map edge and other monsters matter here, not the terrain. The monster's own square
    // is normally not counted, since it stands there itself.
    int count = 0;
    for (int x = mon->mx - 1; x <= mon->mx + 1; x++)
        for (int y = mon->my - 1; y <= mon->my + 1; y++)
            count += isok_position(x, y) && square_free(x, y);
    return count;
}

bool group_generated(const permonst *ptr) { return ptr->geno & (G_LGROUP | G_SGROUP); }

// Step 9: a monster of the same group that leads this one.
bool follow_herd(monst *mon)
{
    for (int x = mon->mx - 1; x <= mon->mx + 1; x++)
        for (int y = mon->my - 1; y <= mon->my + 1; y++) {
            if (!isok_position(x, y) || (x == mon->mx && y == mon->my))
                continue;
            const monst *other = level->monsters[x][y];
            // A neighbour with the same goal word is skipped, as copying it would change nothing
            // and would stop the monster from choosing for itself.
            if (!other || other->mstrategy == mon->mstrategy ||
                other->data->mlet != mon->data->mlet || other->mpeaceful != mon->mpeaceful ||
                !group_generated(other->data) || !group_generated(mon->data))
                continue;
            // The higher maximum of hit points leads, and the higher m_id breaks a tie, so two
            // monsters never follow each other. With 30 each and ids 7 and 9, number 7 follows
            // number 9. The first leader found is taken, not the strongest.
            if (other->mhpmax > mon->mhpmax ||
                (other->mhpmax == mon->mhpmax && other->m_id > mon->m_id)) {
                // The word is copied whole, so an escape or a coveted item of the leader is taken
                // over too.
                mon->mstrategy = other->mstrategy;
                return true;
            }
        }
    return false;
}

// Whoever stands on an object's square lets the monster go for it.
bool occupant_allows(const monst *there)
{
    if (!there || there->mburied)
        return true;
    // The Wizard's disguise does not count as one here. Any other disguised occupant blocks the
    // object, as does one that is hidden, asleep or unable to move.
    const bool disguised = there->m_ap_type && there->data != &mons[PM_WIZARD_OF_ZADUZI];
    return !there->mundetected && !there->msleeping && !disguised && there->mcanmove;
}

// Step 12: the nearest object the monster wants and can carry.
bool choose_object(monst *mon, distmap_state *dm)
{
    // The flag test and the peaceful test together form the condition: a hostile mercenary looks 1
    // square far, everyone else 5.
    int range = mon->data->mflags2 & FlMerc && !mon->mpeaceful ? 1 : 5;
    // Inside a shop the search goes ahead in 1 case of 25, and not for a shopkeeper. The number is
    // drawn before isshk is tested, so a shopkeeper uses up a draw as well.
    if (in_any_shop(mon->mx, mon->my) && !(rn2(25) == 0 && !mon->isshk))
        return false;
    const obj *goal = nullptr;
    for (obj *otmp = level->objlist; otmp; otmp = otmp->nobj) {
        if (otmp->otyp == ROCK || !isok_position(otmp->ox, otmp->oy))
            continue;
        // No way there is shorter than the straight line: the flood need not reach the many
        // objects that lie farther off.
        if (distmin(mon->mx, mon->my, otmp->ox, otmp->oy) > range)
            continue;
        // The walking distance can exceed the straight line just tested, so the result is compared
        // with the range again.
        const int d = distmap_within(dm, otmp->ox, otmp->oy, range);
        if (d > range || !occupant_allows(level->monsters[otmp->ox][otmp->oy]))
            continue;
        if (!monster_would_take_item(mon, otmp) || !can_carry(mon, otmp))
            continue;
        if (!(mon->data->mflags2 & FlRockThrow) &&
            sobj_at(BOULDER, level, otmp->ox, otmp->oy))
            continue;
        if (onscary(otmp->ox, otmp->oy, mon))
            continue;
        // Only a strictly nearer object can replace this one, so the first in the list wins among
        // equals. An object underfoot (d = 0) sets the range to -1, and everything after it is
        // rejected.
        range = d - 1;
        goal = otmp;
    }
    if (!goal)
        return false;
    set_goal(mon, MSTRAT_GOAL_GROUND, goal->ox, goal->oy);
    return true;
}

// Step 13: a random square to wander to, the farthest reachable of a few draws.
void choose_wander(monst *mon, distmap_state *dm)
{
    // Distances from this value upwards are taken to mean that no way leads there.
    constexpr int unreachable = 1659;
    int best = -1, bestx = -1, besty = -1;
    for (int tries = 1; tries <= 30; tries++) {
        const int x = rn2(map_cols), y = rn2(map_rows);
        if (goodpos(level, x, y, mon, 0)) {
            const int d = distmap(dm, x, y);
            if (d > best && d < unreachable) {
                best = d;
                bestx = x;
                besty = y;
            }
        }
        // At least ten squares are drawn even when an early one is good. If none was good by then,
        // drawing goes on until the first find, or until 30 draws are used up.
        if (tries >= 10 && best >= 0)
            break;
    }
    // A word of 0 never passes the keep-the-goal test in strategy(), so a later call that gets
    // that far searches afresh.
    mon->mstrategy = best >= 0 ? mstrat_goal(MSTRAT_GOAL_GROUND, bestx, besty) : 0;
}

// A covetous monster on its ground goal picks up what it came for; 1 when it did.
int take_wanted_item(monst *mon)
{
    obj *otmp = on_ground(wanted_type(mon->mstrategy & MSTRAT_ITEM_MASK));
    if (!otmp)
        return 0;
    if (cansee(mon->mx, mon->my))
        pline(msgc_monneutral, "%s picks up %s.", Monnam(mon), name_as_picked_up(mon, otmp));
    obj_extract_self(otmp);
    // The square is redrawn after the object has left the floor, otherwise the object would still
    // be shown there.
    newsym(mon->mx, mon->my);
    mpickobj(mon, otmp);
    return 1;
}

int act_on_place_goal(monst *mon)
{
    const int32_t word = mon->mstrategy;
    const int tx = mstrat_goal_x(word), ty = mstrat_goal_y(word);
    // A goal without a coveted item is left to ordinary movement; only covetous monsters jump to
    // their goal.
    if (!(word & MSTRAT_ITEM_MASK))
        return 0;
    mnearto(mon, xchar(tx), xchar(ty), false);
    // Next to the hero nothing more is done here, and the result 0 leaves the rest of the turn to
    // the caller.
    if (tx == u.ux && ty == u.uy)
        return 0;
    // mnearto() may already have put the monster on the goal square, so finding the monster itself
    // there counts as free.
    if ((word & MSTRAT_GOAL_MASK) == MSTRAT_GOAL_GROUND && isok_position(tx, ty) &&
        (square_free(tx, ty) || level->monsters[tx][ty] == mon)) {
        rloc_to(mon, tx, ty, level);
        return take_wanted_item(mon);
    }
    if (tx == mon->mx && ty == mon->my)
        return 0;
    // Some other monster holds the square or the item, so it is attacked. The result 2 is passed
    // on as the monster's death and any other counts as having acted.
    return mattackq(mon, tx, ty) == 2 ? 2 : 1;
}

// The escaping monster heads for the up stairs or vanishes; 1 when it healed instead.
int act_on_escape(monst *mon)
{
    mon->mavenge = 1;
    const stairway &up = level->upstair;
    const bool has_upstairs = isok_position(up.sx, up.sy);
    // In the tower every escaping monster uses the random teleport. Elsewhere only the Wizard
    // does, unless he has the Amulet and the level has up stairs; then he makes for the stairs.
    const bool teleport_rule =
        In_W_tower(mon->mx, mon->my, &u.uz) || (mon->iswiz && !(has_upstairs && mon_has_amulet(mon)));
    if (teleport_rule) {
        // The weaker the monster, the likelier the jump: at 5 hit points the chance is 1 in 3, at
        // 40 it is 1 in 7.
        if (rn2(mon->mhp / 10 + 3) == 0)
            rloc(mon, true);
    } else if (has_upstairs && (mon->mx != up.sx || mon->my != up.sy)) {
        mnearto(mon, up.sx, up.sy, true);
    }
    // Distances are squared, so 144 means 12 squares. That close to the hero there is no healing
    // and the monster moves as usual.
    if (dist2(mon->mx, mon->my, u.ux, u.uy) <= 144)
        return 0;
    if (mon->mhp < mon->mhpmax - 7) {
        mon->mhp += 1 + rn2(8);
        if (mon->mhp > mon->mhpmax)
            mon->mhp = mon->mhpmax;
        return 1;
    }
    // Far away and almost healed: tactics() reads the negative value as undecided and goes on to
    // its random jump.
    return -1;
}

}  // namespace

bool mon_has_arti(const monst *mon, int otyp)
{
    // The hero's belongings hang on the global invent chain, not on youmonst.
    const obj *chain = mon == &youmonst ? invent : mon->minvent;
    for (const obj *otmp = chain; otmp; otmp = otmp->nobj)
        if (is_wanted_object(otmp, otyp))
            return true;
    return false;
}

obj *on_ground(int otyp)
{
    for (obj *otmp = level->objlist; otmp; otmp = otmp->nobj)
        if (is_wanted_object(otmp, otyp))
            return otmp;
    return nullptr;
}

bool mon_has_amulet(const monst *mon) { return mon_has_arti(mon, AMULET_OF_ZADUZI); }

bool mon_has_special(const monst *mon)
{
    for (int otyp : {int(AMULET_OF_ZADUZI), 0, int(CANDELABRUM_OF_INVOCATION),
                     int(BELL_OF_OPENING), int(SPE_BOOK_OF_THE_DEAD)})
        if (mon_has_arti(mon, otyp))
            return true;
    return false;
}

bool covetous_sense(const monst *viewer, const monst *viewee)
{
    // The hero has no form until hero creation gives it one.
    if (!viewer->data)
        return false;
    // The species flags and the MSTRAT_WANT_ bits share their values, so one mask serves both. The
    // shift visits each want bit from the Amulet to the quest artifact.
    const uint32_t wants = viewer->data->mflags3 & FlWantsAll;
    for (int32_t bit = MSTRAT_WANT_AMULET; bit <= MSTRAT_WANT_QUESTART; bit <<= 1)
        if ((wants & uint32_t(bit)) && mon_has_arti(viewee, wanted_type(bit)))
            return true;
    return false;
}

bool target_on(int32_t mask, monst *mon)
{
    if (!(mon->data->mflags3 & uint32_t(mask)))
        return false;
    const int otyp = wanted_type(mask);
    // A monster that already carries the item sets no goal for it, which lets choose_covetous()
    // try the next one.
    if (mon_has_arti(mon, otyp))
        return false;
    // The hero is searched first, then the floor, then the other monsters of the level; the first
    // holder found becomes the goal.
    if (mon_has_arti(&youmonst, otyp)) {
        mon->mstrategy = mstrat_goal(MSTRAT_GOAL_HERO, u.ux, u.uy) | mask;
        return true;
    }
    if (const obj *otmp = on_ground(otyp)) {
        // A monster waiting on top of the item keeps its word, as a new one would erase the
        // waiting bits. The item still counts as found.
        const bool waits_on_it = (mon->mstrategy & MSTRAT_WAIT_MASK) && otmp->ox == mon->mx &&
                                 otmp->oy == mon->my;
        if (!waits_on_it)
            mon->mstrategy = mstrat_goal(MSTRAT_GOAL_GROUND, otmp->ox, otmp->oy) | mask;
        return true;
    }
    for (const monst *other = level->monlist; other; other = other->nmon) {
        if (other == mon || other->deadmonster || !isok_position(other->mx, other->my))
            continue;
        if (mon_has_arti(other, otyp)) {
            mon->mstrategy = mstrat_goal(MSTRAT_GOAL_MONSTER, other->mx, other->my) | mask;
            return true;
        }
    }
    return false;
}

void strategy(monst *mon, bool magical_target)
{
    const bool may_chase = hero_has_property(STORMPRONE) || !mon->mpeaceful || mon->isshk || mon->mtame;
    // This must come first, as the choices below rely on mux and muy being up to date.
    set_apparxy(mon);
    if (mon->mstrategy & MSTRAT_WAIT_MASK)
        return;
    if (wants_to_escape(mon)) {
        choose_escape(mon);
        return;
    }
    if (choose_covetous(mon))
        return;
    // This goal uses the hero's true square, not the believed one.
    if (magical_target && may_chase) {
        set_goal(mon, MSTRAT_GOAL_HERO, u.ux, u.uy);
        return;
    }
    // With fewer than three free squares around it the monster is hemmed in, and its old goal is
    // left as it was.
    if (!isok_position(mon->mx, mon->my) || free_squares_around(mon) < 3)
        return;
    if (may_chase && believed_square_known(mon)) {
        set_goal(mon, MSTRAT_GOAL_HERO, mon->mux, mon->muy);
        return;
    }
    if (follow_herd(mon))
        return;
    if (can_track(mon->data) && may_chase) {
        if (const coord *cp = gettrack(mon->mx, mon->my)) {
            set_goal(mon, MSTRAT_GOAL_HERO, cp->x, cp->y);
            return;
        }
    }
    const int32_t word = mon->mstrategy;
    // The old goal is kept in 199 of 200 cases, as long as it is no escape, is not empty and its
    // square has not been reached. A word without a goal kind is kept as well.
    if (!(word & MSTRAT_ESCAPE) && rn2(200) != 0 && word &&
        (!(word & MSTRAT_GOAL_MASK) || mstrat_goal_x(word) != mon->mx ||
         mstrat_goal_y(word) != mon->my))
        return;
    distmap_state dm;
    // The distances start from the monster's square, and the same map serves the object search and
    // the wandering.
    distmap_init(&dm, mon->mx, mon->my, mon);
    if (!choose_object(mon, &dm))
        choose_wander(mon, &dm);
}

int tactics(monst *mon)
{
    const int32_t kind = mon->mstrategy & MSTRAT_GOAL_MASK;
    if (kind == MSTRAT_GOAL_HERO || kind == MSTRAT_GOAL_MONSTER || kind == MSTRAT_GOAL_GROUND)
        return act_on_place_goal(mon);
    if (kind == MSTRAT_ESCAPE) {
        const int healed = act_on_escape(mon);
        if (healed >= 0)
            return healed;
    }
    // Reached without a goal kind, or by an escaping monster that is far off and nearly healed.
    // The jump comes in 1 case of 5, or 1 of 33 while the monster flees.
    if (rn2(mon->mflee ? 33 : 5) == 0)
        mnexto(mon);
    return 0;
}
