// The pet's step toward its goal: the squares it may take, fights with monsters in the way,
// traps and cursed objects it avoids, food it goes for; a leashed pet pulled along; and
// whether it could reach an object or a square at all.

#include "dog.h"

#include "display.h"
#include "dog_internal.h"
#include "dungeon.h"
#include "gamestate.h"
#include "growl.h"
#include "invent.h"
#include "leash.h"
#include "level.h"
#include "level_types.h"
#include "mathutil.h"
#include "messagechannel.h"
#include "messages.h"
#include "mhitm.h"
#include "mhitu.h"
#include "mon.h"
#include "mon_names.h"
#include "mondata.h"
#include "monmove.h"
#include "monst_types.h"
#include "move.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "permonst.h"
#include "region.h"
#include "rng.h"
#include "teleport_pos.h"
#include "terrain.h"
#include "terrain_query.h"
#include "trap.h"
#include "travel.h"
#include "u_init_kits.h"
#include "uhitm.h"
#include "vision.h"
#include "weapon_mon.h"
#include "worn.h"

namespace {

// Values stored in weapon_check before mon_wield_item is called, to say which tool the pet is
// after.
constexpr xchar need_pick_axe = 4, need_axe = 5, need_pick_or_axe = 6;
// mattackm result bits.
constexpr int hit_bit = 0x1, defender_died = 0x2, attacker_died = 0x4;

// food is set only together with i, and it lies on that candidate square.
struct chosen_step {
    int i = -1;         // candidate index, -1 for none
    obj *food = nullptr;  // to be eaten on arrival
};

// Parallel arrays: index i means the same square in all three. mfndpos fills poss and info for the
// first cnt entries, and the entries past cnt must not be read.
struct step_search {
    coord poss[max_candidate_squares];
    uint32_t info[max_candidate_squares];
    bool cursemsg[max_candidate_squares] = {};
    int cnt = 0;
    int uncursedcnt = 0;
};

bool square_has_cursed(const struct level *lev, int x, int y)
{
    for (const obj *o = lev->objects[x][y]; o; o = o->nexthere)
        if (o->cursed)
            return true;
    return false;
}

// Counts the candidates free of cursed objects, leaving out squares held by a monster the pet may
// not attack. choose_step needs the full count before its loop, to weigh how hard the pet shuns a
// cursed square.
void count_uncursed(step_search &s, const struct level *lev)
{
    for (int i = 0; i < s.cnt; i++) {
        const int x = s.poss[i].x, y = s.poss[i].y;
        const monst *m = lev->monsters[x][y];
        if (m && !m->mburied && !(s.info[i] & SQ_MONSTER))
            continue;
        if (!square_has_cursed(lev, x, y))
            s.uncursedcnt++;
    }
}

// The pet fights the monster on (x, y); the defender may strike back. The step's result.
int fight(monst *mtmp, monst *mtmp2)
{
    notonhead = false;
    const int r = mattackm(mtmp, mtmp2);
    if (r & attacker_died)
        return 2;
    // The defender strikes back 3 times in 4, if it was hit, survived, has not acted this turn,
    // does not fear the pet's square and is still near. The roles are swapped in that call, so
    // defender_died there means the pet's death.
    if ((r & hit_bit) && !(r & defender_died) && rn2(4) && mtmp2->mlstmv != moves &&
        !onscary(mtmp->mx, mtmp->my, mtmp2) && monnear(mtmp2, mtmp->mx, mtmp->my) &&
        (mattackm(mtmp2, mtmp) & defender_died))
        return 2;
    return 0;
}

// Food the pet goes for on this square, with the cursed objects there noted.
obj *food_on_square(const pet_turn &t, int x, int y, bool *cursed)
{
    monst *mtmp = t.mtmp;
    for (obj *o = mtmp->dlevel->objects[x][y]; o; o = o->nexthere) {
        // A cursed object is noted but never eaten. The note can be set before food is found
        // further down the pile, so the caller clears it in that case.
        if (o->cursed) {
            *cursed = true;
            continue;
        }
        const int k = dogfood(mtmp, o);
        // PETFOOD_ACCEPTABLE tempts the pet only once hungrytime has come. On turn 2000 a
        // hungrytime of 4999 still lets it go for better food, and one of 5000 does not.
        if (k <= PETFOOD_ACCEPTABLE && (k < PETFOOD_ACCEPTABLE || t.e->hungrytime <= moves) &&
            t.e->hungrytime < moves + 3000)
            return o;
    }
    return nullptr;
}

// Judges a square by j, its change in distance to the goal, with the sign set by appr. A better
// square (below 0) always wins. Of equal ones the first after a reset of chcnt wins, the second 1
// time in 2, the third 1 in 3. A worse one wins 7 times in 18 while nothing is chosen (1/3 + 2/3 *
// 1/12), later 1 in 12, and never after a whistle.
bool step_wins(const pet_turn &t, int j, bool none_yet, int &chcnt)
{
    if (j < 0)
        return true;
    if (j == 0)
        return !rn2(++chcnt);
    if (t.whappr)
        return false;
    return (none_yet && !rn2(3)) || !rn2(12);
}

// Goes over the candidates; -1 when a step was chosen (or none), else dog_move's result.
int choose_step(pet_turn &t, step_search &s, chosen_step &c)
{
    monst *mtmp = t.mtmp;
    struct level *lev = mtmp->dlevel;
    distmap_state ds;
    distmap_init(&ds, t.gx, t.gy, mtmp);
    // Starts as the distance from the pet's own square and then follows the last square chosen, so
    // later candidates must compete with that one.
    int nidist = distmap(&ds, mtmp->mx, mtmp->my);
    int chcnt = 0;
    for (int i = 0; i < s.cnt; i++) {
        const int nx = s.poss[i].x, ny = s.poss[i].y;
        s.cursemsg[i] = false;
        // Keeps a leashed pet within squared distance 4: two squares straight off (4) pass, a
        // knight's move (5) does not.
        if (mtmp->mleashed && dist_to_hero(nx, ny) > 4)
            continue;
        // A minion may go beyond squared distance 16 only if that brings it nearer the hero than
        // it is now.
        if (!t.e && dist_to_hero(nx, ny) > 16 && dist_to_hero(nx, ny) >= t.udist)
            continue;
        monst *mtmp2 = lev->monsters[nx][ny];
        // The first square with a monster to attack ends the search, even if an earlier candidate
        // was already chosen. When the hero has already moved, the pet gives up its step instead
        // of fighting.
        if ((s.info[i] & SQ_MONSTER) && mtmp2 && !mtmp2->mburied) {
            if (t.after)
                return 0;
            return fight(mtmp, mtmp2);
        }
        // A leashed pet whimpers but is not kept off the trap. A loose one shuns a trap already
        // seen 39 times in 40, and gets no warning of an unseen one.
        if (s.info[i] & SQ_TRAPS) {
            if (mtmp->mleashed)
                whimper(mtmp);
            else if (const trap *trap = t_at(lev, nx, ny); trap && trap->tseen && rn2(40))
                continue;
        }
        if (t.e) {
            if (obj *food = food_on_square(t, nx, ny, &s.cursemsg[i])) {
                // The pet goes to its food willingly, so take_step must not report reluctance. The
                // food also ends the search, whatever the distance to the goal.
                s.cursemsg[i] = false;
                c = {i, food};
                return -1;
            }
            // With 4 uncursed squares to choose from, a cursed one is considered 1 time in 52;
            // with none, it is not avoided at all. cursemsg stays set for take_step's message.
            if (s.cursemsg[i] && !mtmp->mleashed && s.uncursedcnt > 0 &&
                rn2(13 * s.uncursedcnt))
                continue;
        }
        const int ndist = distmap(&ds, nx, ny);
        // Going from distance 5 to 4 gives -1 when approaching and +1 when moving away; an appr of
        // 0 makes every square equal.
        const int j = (ndist - nidist) * t.appr;
        if (step_wins(t, j, c.i < 0, chcnt)) {
            if (j < 0)
                chcnt = 0;
            nidist = ndist;
            c.i = i;
        }
    }
    return -1;
}

// The tool a digging pet wants for the square ahead, or 0.
xchar digging_need(monst *mtmp, int x, int y)
{
    const struct level *lev = mtmp->dlevel;
    const schar typ = lev->locations[x][y].typ;
    const obj *wep = mtmp->mw;
    const bool axe = wep && objects[wep->otyp].oc_subtyp == P_AXE;
    const bool pick = wep && (objects[wep->otyp].oc_subtyp == P_PICK_AXE ||
                              wep->otyp == DWARVISH_MATTOCK);
    // Doors come before the terrain tests, and either tool will do. No look is taken at the
    // wielded one here, so mon_wield_item has to settle whether anything changes.
    if (closed_door(lev, x, y))
        return need_pick_or_axe;
    if (typ == TREE || (typ == STONE && lev->flags.arboreal))
        return axe ? 0 : need_axe;
    if (typ < POOL && may_dig(lev, xchar(x), xchar(y)))
        return pick ? 0 : need_pick_axe;
    return 0;
}

// Moves the pet onto the chosen square; dog_move's result.
int take_step(pet_turn &t, const step_search &s, const chosen_step &c)
{
    monst *mtmp = t.mtmp;
    const xchar omx = mtmp->mx, omy = mtmp->my;
    const xchar nix = s.poss[c.i].x, niy = s.poss[c.i].y;
    // An attack on the hero leaves the pet where it is, and a leash is broken first.
    if (s.info[c.i] & SQ_HERO) {
        if (mtmp->mleashed)
            break_loose(mtmp);
        mattackq(mtmp, nix, niy);
        return 0;
    }
    if (!m_in_out_region(mtmp, nix, niy))
        return 1;
    const permonst *ptr = mtmp->data;
    if (mtmp->weapon_check && (ptr->mflags1 & FlTunnel) && (ptr->mflags1 & FlNeedPick)) {
        if (const xchar need = digging_need(mtmp, nix, niy)) {
            mtmp->weapon_check = need;
            // Wielding the tool costs the move, so the pet digs into the square on a later turn.
            if (mon_wield_item(mtmp))
                return 0;
        }
    }
    struct level *lev = mtmp->dlevel;
    // The old square is cleared only if it still points at this pet, so another monster's entry is
    // not wiped out.
    if (lev->monsters[omx][omy] == mtmp)
        lev->monsters[omx][omy] = nullptr;
    place_monster(mtmp, nix, niy);
    if (s.cursemsg[c.i] && (cansee(omx, omy) || cansee(nix, niy)))
        pline(msgc_petneutral, "%s moves only reluctantly.", noit_Monnam(mtmp));
    // Eating comes after the move because the food lies on the new square; the old position is
    // passed along.
    if (c.food && dog_eat(mtmp, c.food, omx, omy, false) == 2)
        return 2;
    return 1;
}

// The square next to the hero on the pet's side, or one beside it.
bool pull_square(const monst *mtmp, coord *cc)
{
    const int dx = sgn(mtmp->mx - u.ux), dy = sgn(mtmp->my - u.uy);
    // Turning further from the pet's direction, one eighth of a circle at a time.
    static constexpr int order[] = {0, 1, -1, 2, -2, 3, -3, 4};
    static constexpr int ring_x[] = {1, 1, 0, -1, -1, -1, 0, 1};
    static constexpr int ring_y[] = {0, 1, 1, 1, 0, -1, -1, -1};
    int start = 0;
    // Finds the pet's direction on the ring. A pet 3 right of and 1 below the hero gives (1, 1),
    // index 1, and the squares are then tried in the order 1, 2, 0, 3, 7, 4, 6, 5.
    while (start < 7 && (ring_x[start] != dx || ring_y[start] != dy))
        start++;
    for (int turn : order) {
        // Adding 8 keeps the index from going negative: start 0 with turn -3 gives 5.
        const int k = (start + turn + 8) % 8;
        const int x = u.ux + ring_x[k], y = u.uy + ring_y[k];
        if (isok_position(x, y) && goodpos(mtmp->dlevel, x, y, const_cast<monst *>(mtmp), 0)) {
            cc->x = xchar(x);
            cc->y = xchar(y);
            return true;
        }
    }
    return false;
}

}  // namespace

int dist_to_hero(int x, int y) { return dist2(x, y, u.ux, u.uy); }

// The result is 1 even when nothing moves, since the pet's turn is spent. A pull needs a leash, a
// squared distance above 4, a free square next to the hero and a region that lets the pet through.
int dog_stays(pet_turn &t)
{
    monst *mtmp = t.mtmp;
    if (!mtmp->mleashed || dist_to_hero(mtmp->mx, mtmp->my) <= 4)
        return 1;
    coord cc;
    if (!pull_square(mtmp, &cc))
        return 1;
    if (!m_in_out_region(mtmp, cc.x, cc.y))
        return 1;
    const xchar omx = mtmp->mx, omy = mtmp->my;
    if (mtmp->dlevel->monsters[omx][omy] == mtmp)
        mtmp->dlevel->monsters[omx][omy] = nullptr;
    place_monster(mtmp, cc.x, cc.y);
    newsym(omx, omy);
    newsym(cc.x, cc.y);
    set_apparxy(mtmp);
    return 1;
}

int dog_step(pet_turn &t)
{
    step_search s;
    s.cnt = mfndpos(t.mtmp, s.poss, s.info, t.allowflags);
    if (s.cnt == 0)
        return dog_stays(t);
    count_uncursed(s, t.mtmp->dlevel);
    chosen_step c;
    if (const int r = choose_step(t, s, c); r >= 0)
        return r;
    // No candidate won, or the winner is the square the pet already stands on; either way the
    // leash may still pull it.
    if (c.i < 0 || (s.poss[c.i].x == t.mtmp->mx && s.poss[c.i].y == t.mtmp->my))
        return dog_stays(t);
    return take_step(t, s, c);
}

bool could_reach_item(const monst *mon, xchar nx, xchar ny)
{
    const permonst *ptr = mon->data;
    const struct level *lev = mon->dlevel;
    if (is_pool(lev, nx, ny) && !(ptr->mflags1 & FlSwim))
        return false;
    if (is_lava(lev, nx, ny) && ptr != &mons[PM_FIRE_ELEMENTAL] && ptr != &mons[PM_SALAMANDER])
        return false;
    if (sobj_at(BOULDER, mon->dlevel, nx, ny) && !(ptr->mflags2 & FlRockThrow))
        return false;
    return true;
}

// Looks for a path on which every step comes strictly nearer to (fx, fy). That bounds the
// recursion, but a place that can be reached only by first stepping away counts as out of reach.
bool can_reach_location(const monst *mon, xchar mx, xchar my, xchar fx, xchar fy)
{
    if (mx == fx && my == fy)
        return true;
    if (!isok_position(mx, my))
        return false;
    const struct level *lev = mon->dlevel;
    const uint32_t f1 = mon->data->mflags1;
    const int here = dist2(mx, my, fx, fy);
    for (int x = mx - 1; x <= mx + 1; x++)
        for (int y = my - 1; y <= my + 1; y++) {
            if (!isok_position(x, y) || x > 78 || y > 20 || dist2(x, y, fx, fy) >= here)
                continue;
            const schar typ = lev->locations[x][y].typ;
            const bool rock = typ < POOL;
            // Types below POOL block the way, except for a wall-walker, or for a tunneller where
            // may_dig allows it.
            if (rock && !(f1 & FlWallwalk) && !((f1 & FlTunnel) && may_dig(lev, xchar(x), xchar(y))))
                continue;
            if (closed_door(lev, x, y))
                continue;
            if (!could_reach_item(mon, xchar(x), xchar(y)))
                continue;
            if (can_reach_location(mon, xchar(x), xchar(y), fx, fy))
                return true;
        }
    return false;
}
