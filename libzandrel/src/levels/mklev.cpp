// Making a level the first time it is asked for: choosing the generator, the rooms and
// corridors generator itself, and the finishing steps every made level gets.

#include "mklev.h"

#include <cstdio>
#include <iterator>

#include "bones.h"
#include "calendar.h"
#include "display.h"
#include "dungeon.h"
#include "gamestate.h"
#include "level.h"
#include "level_types.h"
#include "mkcave.h"
#include "mklev_fill.h"
#include "mkmaze.h"
#include "mkobj.h"
#include "mkroom.h"
#include "rect.h"
#include "rng.h"
#include "role.h"
#include "save.h"
#include "sp_lev.h"
#include "sp_lev_format.h"
#include "terrain.h"

namespace {

// Returns the level for a given place, building it on the first request. mklev hands back a level
// that is already in levels[] or that getbones supplies; otherwise it allocates one, lets generate
// pick a generator by dungeon and level, and runs finish_level on the result. In makelevel, the
// rooms and corridors generator, rooms are sorted before their indices are used and made special
// before the ordinary ones are filled. gen_state carries the vault's candidate corner from
// makerooms to make_vault, with vault_x -1 for none.
mklev_generation gen_state = {-1, 0, false};

bool gone(int mndx) { return mvitals[mndx].mvflags & (MV_EXTINCT | MV_GENOCIDED); }

bool april_fool_flag()
{
    // True on the first of April, and in debug mode on the first of any month.
    return (flags.debug || getmonth() == 4) && getmday() == 1;
}

void makerooms(struct level *lev, int *smeq)
{
    bool tried_vault = false;
    while (lev->nroom < max_rooms && rnd_rect()) {
        // The vault is tried at most once, when at least six rooms exist. A failed vault lets the
        // loop go on, while a failed ordinary room ends it.
        if (lev->nroom > 5 && mklev_rn2(2, lev) && !tried_vault) {
            tried_vault = true;
            if (create_room(lev, -1, -1, 2, 2, -1, -1, RTYPE_VAULT, true, nullptr, false)) {
                // The vault is not counted yet: its corner is copied from the slot past the last
                // room, and hx -1 then turns that slot back into an end mark.
                gen_state.vault_x = lev->rooms[lev->nroom].lx;
                gen_state.vault_y = lev->rooms[lev->nroom].ly;
                lev->rooms[lev->nroom].hx = -1;
            }
        } else if (!create_room(lev, -1, -1, -1, -1, -1, -1, RTYPE_ORDINARY, -1, smeq,
                                depth(&lev->z) > 2)) {
            return;
        }
    }
}

void number_irregular_rooms(struct level *lev)
{
    // The number is the room's index plus 3, so room 0 is written as 3. The indices have to be
    // final, so this must run after sort_rooms.
    for (int i = 0; i < lev->nroom; i++) {
        const mkroom &r = lev->rooms[i];
        if (!r.irregular)
            continue;
        for (int x = r.lx; x <= r.hx; x++)
            for (int y = r.ly; y <= r.hy; y++)
                if (lev->locations[x][y].typ == ROOM)
                    lev->locations[x][y].roomno = unsigned(i + 3);
    }
}

void place_stairs(struct level *lev)
{
    const enum rng stream = rng_for_level(&lev->z);
    mkroom *croom = &lev->rooms[mklev_rn2(lev->nroom, lev)];
    if (!Is_botlevel(&lev->z)) {
        int y = somey(croom, stream), x = somex(croom, stream);
        // After 50 redraws the last square is used whatever its terrain.
        for (int tryct = 0; lev->locations[x][y].typ != ROOM && tryct < 50; tryct++) {
            x = somex(croom, stream);
            y = somey(croom, stream);
        }
        mkstairs(lev, x, y, false, croom);
    }
    if (lev->nroom > 1) {
        mkroom *troom = croom;
        // Drawing from one room fewer and stepping past the down stairs' room gives a different
        // room without leaving the array: with 5 rooms the draw is 0 to 3, so the step ends at 4
        // at most. A level with one room has both stairs in it.
        croom = &lev->rooms[mklev_rn2(lev->nroom - 1, lev)];
        if (croom == troom)
            croom++;
    }
    if (dunlev(&lev->z) != 1) {
        // Bounded: a room whose every square is taken must not hang the generator.
        int x, y, tryct = 0;
        do {
            x = somex(croom, stream);
            y = somey(croom, stream);
        } while (occupied(lev, x, y) && ++tryct < 1000);
        mkstairs(lev, x, y, true, croom);
    }
}

void make_niches(struct level *lev)
{
    const int dep = depth(&lev->z);
    bool ltptr = !lev->flags.noteleport && dep > 15;
    bool vamp = dep > 5 && dep < 25;
    // With 6 rooms this makes 1 to 4 niches. Each of the two special kinds clears its flag when
    // chosen, so this loop asks for either at most once.
    for (int ct = mklev_rn2(lev->nroom / 2 + 1, lev) + 1; ct--;) {
        if (ltptr && !mklev_rn2(6, lev)) {
            ltptr = false;
            makeniche(lev, 17);
        } else if (vamp && !mklev_rn2(6, lev)) {
            vamp = false;
            makeniche(lev, 14);
        } else {
            makeniche(lev, 0);
        }
    }
}

// The vault: the candidate when it still fits, else a new place; returns room_threshold.
int make_vault(struct level *lev, int room_threshold)
{
    // Both sizes go to check_room by address, as the corner does, so the vault is built from
    // whatever values that call leaves in them.
    xchar w = 1, h = 1;
    bool fits = false;
    if (gen_state.vault_x != -1)
        fits = check_room(lev, &gen_state.vault_x, &w, &gen_state.vault_y, &h, true);
    if (!fits && gen_state.vault_x != -1 && rnd_rect() &&
        create_room(lev, -1, -1, 2, 2, -1, -1, RTYPE_VAULT, true, nullptr, false)) {
        gen_state.vault_x = lev->rooms[lev->nroom].lx;
        gen_state.vault_y = lev->rooms[lev->nroom].ly;
        fits = check_room(lev, &gen_state.vault_x, &w, &gen_state.vault_y, &h, true);
        if (!fits)
            lev->rooms[lev->nroom].hx = -1;
    }
    if (!fits)
        return room_threshold;
    const int vx = gen_state.vault_x, vy = gen_state.vault_y;
    // Taken before add_room, while nroom still names the slot the vault is to fill.
    mkroom *vault = &lev->rooms[lev->nroom];
    add_room(lev, vx, vy, vx + w, vy + h, true, RTYPE_VAULT, false, false);
    fill_room(lev, vault, false);
    mk_knox_portal(lev, vx + w, vy + h);
    if (!lev->flags.noteleport && !mklev_rn2(3, lev))
        makeniche(lev, 16);
    // The vault counts as a room, so the threshold rises with it and a shop still needs as many
    // other rooms as before.
    return room_threshold + 1;
}

struct special_rule {
    int min_depth;  // the rule is tried when the depth exceeds this
    int chance;     // a draw of rn2(chance) that must be 0
    schar rtype;
};

// clang-format off
constexpr special_rule special_rules[] = {
//   min_depth  chance  rtype
    {4,         6,      RTYPE_THRONE},
    {5,         8,      RTYPE_LEPREHALL},   // a dragon hall below depth 15
    {6,         7,      RTYPE_ZOO},
    {8,         5,      RTYPE_TEMPLE},
    {9,         5,      RTYPE_BEEHIVE},
    {11,        6,      RTYPE_MORGUE},
    {12,        8,      RTYPE_ANTHOLE},
    {14,        4,      RTYPE_BARRACKS},
    {15,        6,      RTYPE_SWAMP},
    {16,        8,      RTYPE_COCKNEST},
};
// clang-format on
static_assert(std::size(special_rules) == 10);

// The kind a successful rule makes, or -1 when its species is gone.
int special_kind(struct level *lev, const special_rule &rule, int u)
{
    switch (rule.rtype) {
    case RTYPE_LEPREHALL:
        // The depth is tested before the leprechauns, so below depth 15 their extinction makes no
        // difference.
        return u > 15 ? RTYPE_DRAGONHALL : gone(PM_LEPRECHAUN) ? -1 : RTYPE_LEPREHALL;
    case RTYPE_BEEHIVE: return gone(PM_KILLER_BEE) ? -1 : RTYPE_BEEHIVE;
    case RTYPE_ANTHOLE: return antholemon(&lev->z) ? RTYPE_ANTHOLE : -1;
    case RTYPE_BARRACKS: return gone(PM_SOLDIER) ? -1 : RTYPE_BARRACKS;
    case RTYPE_COCKNEST: return gone(PM_COCKATRICE) ? -1 : RTYPE_COCKNEST;
    default: return rule.rtype;
    }
}

void make_special_room(struct level *lev, int room_threshold)
{
    const int u = depth(&lev->z);
    if (u <= 1)
        return;
    // The chance of a shop is 3 in u: certain at depths 2 and 3, one in four at depth 12.
    if (u < depth(&gamestate.topology.d_medusa_level) && lev->nroom >= room_threshold &&
        mklev_rn2(u, lev) < 3) {
        mkspecialroom(lev, RTYPE_SHOP);
        return;
    }
    for (const special_rule &rule : special_rules) {
        // The rules are tried in order, and the first whose draw succeeds ends the search, even
        // when its species is gone and no room is made. At depth 6 only the first two rules can
        // apply.
        if (u <= rule.min_depth || mklev_rn2(rule.chance, lev))
            continue;
        int kind = special_kind(lev, rule, u);
        if (kind >= 0)
            mkspecialroom(lev, kind);
        return;
    }
}

void makelevel(struct level *lev, int *smeq, bool april_fool)
{
    const bool rogue = is_rogue_level(lev);
    if (rogue) {
        makeroguerooms(lev, smeq);
        makerogueghost(lev);
    } else {
        makerooms(lev, smeq);
    }
    sort_rooms(lev);
    number_irregular_rooms(lev);
    if (lev->nroom)
        place_stairs(lev);
    int room_threshold = Is_branchlev(&lev->z) ? 4 : 3;
    if (!rogue && lev->nroom) {
        makecorridors(lev, smeq);
        make_niches(lev);
        room_threshold = make_vault(lev, room_threshold);
        make_special_room(lev, room_threshold);
    }
    place_branch(lev, Is_branchlev(&lev->z), map_cols, map_rows);
    // Runs after the special room is chosen, so that only rooms still ordinary are filled. An hx
    // of 0 or less ends the loop.
    for (int i = 0; i < lev->nroom && lev->rooms[i].hx > 0; i++)
        if (lev->rooms[i].rtype == RTYPE_ORDINARY)
            fill_ordinary_room(lev, &lev->rooms[i], april_fool);
    place_aid_item(lev, april_fool);
}

// The quest filler: "-fila" above the locate level, "-filb" at and below it.
void make_quest_filler(struct level *lev, int *smeq)
{
    char name[16];
    std::snprintf(name, sizeof name, "%s-loca", urole.filecode);
    const s_level *locate = find_level(name);
    // When find_level knows no locate level, above is false and the name ends in 'b'.
    const bool above = locate && dunlev(&lev->z) < dunlev(&locate->dlevel);
    std::snprintf(name, sizeof name, "%s-fil%c", urole.filecode, above ? 'a' : 'b');
    makemaz(lev, name, smeq);
}

void generate(struct level *lev, int *smeq, bool april_fool)
{
    const auto &topo = gamestate.topology;
    const dungeon &dgn = gamestate.dungeons[lev->z.dnum];
    const s_level *special = Is_special(&lev->z);
    // The Rogue level is left to the later tests, since makelevel has its own branch for it.
    if (special && !is_rogue_level(lev)) {
        if (In_hell(&lev->z) && can_tivcav_embed(special->proto))
            mktivcav(lev, special->proto);
        else
            makemaz(lev, special->proto, smeq);
    } else if (dgn.proto[0]) {
        makemaz(lev, "", smeq);
    } else if (In_mines(&lev->z)) {
        makemaz(lev, "minefill", smeq);
    } else if (In_quest(&lev->z)) {
        make_quest_filler(lev, smeq);
    } else if (In_hell(&lev->z)) {
        mktivcav(lev, "gehcav");
    } else if (in_dungeon_of(&lev->z, &topo.d_medusa_level) &&
               depth(&lev->z) > depth(&topo.d_medusa_level)) {
        makemaz(lev, "", smeq);
    } else {
        makelevel(lev, smeq, april_fool);
    }
}

void add_kelp(struct level *lev)
{
    const enum rng stream = rng_for_level(&lev->z);
    for (int x = 1; x < map_cols - 1; x++)
        for (int y = 1; y < map_rows - 1; y++) {
            const int typ = lev->locations[x][y].typ;
            // Only water squares draw at all, so the others take nothing from the stream. The odds
            // are 1 in 10 for a pool and 1 in 30 for a moat.
            if ((typ == POOL && !mklev_rn2(10, lev)) || (typ == MOAT && !mklev_rn2(30, lev)))
                mksobj_at(KELP_FROND, lev, x, y, true, false, stream);
        }
}

void finish_level(struct level *lev)
{
    bound_digging(lev);
    if (!in_dungeon_of(&lev->z, &gamestate.topology.d_astral_level))
        add_kelp(lev);
    mineralize(lev);
    in_mklev = false;
    if (search_special(lev, RTYPE_MORGUE))
        lev->flags.graveyard = 1;
    if (!lev->flags.is_maze_lev)
        for (int i = 0; i < lev->nroom; i++)
            topologize(lev, &lev->rooms[i]);
    set_wall_state(lev);
}

}  // namespace

mklev_generation &mklev_gen() { return gen_state; }

bool is_rogue_level(const struct level *lev)
{
    // With a dlevel of 0 no level counts as the Rogue level, whatever on_level would say.
    return gamestate.topology.d_rogue_level.dlevel &&
           on_level(&lev->z, &gamestate.topology.d_rogue_level);
}

bool mklev_may_sleep(const monst *mon)
{
    const int mndx = int(mon->data - mons);
    return !(mon->mintrinsics & MR_SLEEP) && !(mon->data->mflags1 & FlMindless) &&
           mndx != PM_INCUBUS && mndx != PM_SUCCUBUS;
}

struct level *mklev(const d_level *levnum)
{
    // The tree is built once per game; a restored game brings its own.
    if (n_dgns == 0)
        init_dungeons();
    const int ledger = ledger_no(levnum);
    // The caller changes the level it is handed, the hero on it or not.
    mark_level_changed(ledger);
    if (levels[ledger])
        return levels[ledger];
    // On success getbones has filled the slot itself, so neither generation nor finish_level runs.
    if (getbones(levnum))
        return levels[ledger];
    struct level *lev = levels[ledger] = alloc_level(levnum);
    init_rect(rng_for_level(levnum));
    in_mklev = true;
    // gen_state outlives a build, so without this reset a vault candidate from the level made
    // before could be taken for this one's.
    gen_state = {-1, 0, false};
    const bool april_fool = april_fool_flag();
    int smeq[max_rooms + 1] = {};
    generate(lev, smeq, april_fool);
    finish_level(lev);
    return lev;
}
