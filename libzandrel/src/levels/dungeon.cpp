// The dungeon tree's queries: the dungeon, depth and ledger number of a level, the special
// levels and branches on it, and what the hero may do there. Building the tree lives in
// dungeon_build.cpp, its saved record in dungeon_save.cpp.

#include "dungeon.h"

#include <cstring>
#include <string>

#include "checkpoint.h"
#include "gamestate.h"
#include "messages.h"
#include "obj_location.h"
#include "objclass.h"
#include "rng.h"
#include "strutil.h"

// Answers questions about a level, given as a dungeon number and a level within that dungeon, by
// arithmetic on gamestate.dungeons and by walking two linked lists, branches and
// gamestate.sp_levchn. A level has three numberings here: its place in its dungeon, its ledger
// number, which runs on from one dungeon to the next, and its depth, which branches may share. The
// topology supplies the positions of named levels, and a zero dlevel there means the level does
// not exist in this game. The queries need a built tree; free_dungeon empties both lists, and
// insert_branch keeps the branch list sorted.
branch *branches;
int32_t n_dgns;

namespace {

const dungeon &dungeon_of(const d_level *lev) { return gamestate.dungeons[lev->dnum]; }

bool same_name_ignoring_case(const char *a, const char *b) { return fuzzymatch(a, b, "", true); }

// Sort key of the branch list: parent end first, then child end, 33 levels per dungeon.
int32_t branch_sort_key(const branch *br)
{
    // 561 is 17 * 33, so the child end cannot spill into the parent part while its dungeon number
    // is at most 16 and its level at most 32. A branch from {0,3} to {2,1} gets 3 * 561 + 67 =
    // 1750.
    return (br->end1.dnum * 33 + br->end1.dlevel) * 561 + br->end2.dnum * 33 + br->end2.dlevel;
}

// Whether the level has been made and not forgotten since.
bool level_is_remembered(const d_level *lev)
{
    // A floating branch has n_dgns as its parent dungeon number, so this test must come before
    // ledger_no indexes the dungeons with it.
    if (lev->dnum < 0 || lev->dnum >= n_dgns)
        return false;
    const struct level *made = levels[ledger_no(lev)];
    return made && !made->flags.forgotten;
}

// The branch into a dungeon called name, a leading "The " of the dungeon's name optional.
branch *branch_named(const char *name)
{
    for (branch *br = branches; br; br = br->next) {
        const char *dname = gamestate.dungeons[br->end2.dnum].dname;
        if (same_name_ignoring_case(dname, name) ||
            (std::strncmp(dname, "The ", 4) == 0 && same_name_ignoring_case(dname + 4, name)))
            return br;
    }
    return nullptr;
}

// Whether a special level found by name may be reached by name from the hero's dungeon: its
// own, or the two dungeons that the valley and Medusa's level join.
bool reachable_by_name(const d_level *lev)
{
    const dgn_topology &topo = gamestate.topology;
    xchar here = u.uz.dnum;
    return lev->dnum == here ||
           (here == topo.d_valley_level.dnum && lev->dnum == topo.d_medusa_level.dnum) ||
           (here == topo.d_medusa_level.dnum && lev->dnum == topo.d_valley_level.dnum);
}

// The player's name for a level without "the " before it and " level" after it.
std::string bare_level_name(const char *name)
{
    std::string bare = name;
    if (bare.size() >= 4 && same_name_ignoring_case(bare.substr(0, 4).c_str(), "the "))
        bare.erase(0, 4);
    // "the oracle level" becomes "oracle"; a " level" followed by more text is left in place.
    const char *suffix = strstri(bare.c_str(), " level");
    if (suffix && suffix[6] == '\0')
        bare.resize(static_cast<size_t>(suffix - bare.c_str()));
    return bare;
}

}  // namespace

// ---- The lists

void free_dungeon()
{
    // The head moves on before the node is deleted, so both lists end up empty with null heads and
    // can be filled again.
    while (branch *br = branches) {
        branches = br->next;
        delete br;
    }
    while (s_level *lev = gamestate.sp_levchn) {
        gamestate.sp_levchn = lev->next;
        delete lev;
    }
}

void insert_branch(branch *br, bool extract_first)
{
    // Used when a branch already on the list has had its ends changed. It is found by pointer, not
    // by key, so the changed key does no harm; a null or unlisted branch panics.
    if (extract_first) {
        branch **link = &branches;
        while (*link && *link != br)
            link = &(*link)->next;
        if (!br || !*link)
            panic("insert_branch: not found");
        *link = br->next;
    }
    int32_t key = branch_sort_key(br);
    // Stops at the first key that is not smaller, so a branch with an equal key goes in front of
    // the one already there.
    branch **link = &branches;
    while (*link && branch_sort_key(*link) < key)
        link = &(*link)->next;
    br->next = *link;
    *link = br;
}

// ---- Level numbers

xchar dunlev(const d_level *lev) { return lev->dlevel; }

xchar dunlevs_in_dungeon(const d_level *lev) { return dungeon_of(lev).num_dunlevs; }

xchar ledger_no(const d_level *lev)
{
    // With 29 levels in dungeon 0, dungeon 1 has ledger_start 29 and its first level is ledger
    // number 30.
    return static_cast<xchar>(dungeon_of(lev).ledger_start + lev->dlevel);
}

xchar maxledgerno()
{
    // Before the tree is built there are no levels.
    if (n_dgns <= 0)
        return 0;
    const dungeon &last = gamestate.dungeons[n_dgns - 1];
    return static_cast<xchar>(last.ledger_start + last.num_dunlevs);
}

xchar ledger_to_dnum(xchar ledgerno)
{
    for (int i = 0; i < n_dgns; i++) {
        const dungeon &dgn = gamestate.dungeons[i];
        // ledger_start itself belongs to the dungeon before: with a start of 29, number 29 is
        // still dungeon 0 and 30 is dungeon 1. Number 0 belongs to no dungeon and panics.
        if (dgn.ledger_start < ledgerno && ledgerno <= dgn.ledger_start + dgn.num_dunlevs)
            return static_cast<xchar>(i);
    }
    panic("level number out of range [ledger_to_dnum(%d)]", ledgerno);
}

xchar ledger_to_dlev(xchar ledgerno)
{
    return static_cast<xchar>(ledgerno - gamestate.dungeons[ledger_to_dnum(ledgerno)].ledger_start);
}

schar depth(const d_level *lev)
{
    // Level 1 lies at depth_start itself, hence the - 1: level 3 of a dungeon starting at depth 5
    // is at depth 7.
    return static_cast<schar>(dungeon_of(lev).depth_start + lev->dlevel - 1);
}

boolean on_level(const d_level *a, const d_level *b)
{
    return a->dnum == b->dnum && a->dlevel == b->dlevel;
}

void assign_level(d_level *dest, const d_level *src) { *dest = *src; }

// ---- Special levels, branches and dungeons by name

s_level *Is_special(const d_level *lev)
{
    for (s_level *slev = gamestate.sp_levchn; slev; slev = slev->next)
        if (on_level(lev, &slev->dlevel))
            return slev;
    return nullptr;
}

s_level *find_level(const char *name)
{
    for (s_level *slev = gamestate.sp_levchn; slev; slev = slev->next)
        if (same_name_ignoring_case(slev->proto, name))
            return slev;
    return nullptr;
}

branch *Is_branchlev(const d_level *lev)
{
    // Either end counts, so both the parent's and the child's level are found. With several
    // branches on a level, the first in sort order is returned.
    for (branch *br = branches; br; br = br->next)
        if (on_level(lev, &br->end1) || on_level(lev, &br->end2))
            return br;
    return nullptr;
}

branch *dungeon_branch(const char *dname)
{
    // An unknown name already panics in dname_to_dnum; the panic below is for a dungeon that no
    // branch leads into, such as the first one.
    xchar dnum = dname_to_dnum(dname);
    for (branch *br = branches; br; br = br->next)
        if (br->end2.dnum == dnum)
            return br;
    panic("dgn_entrance: can't find entrance to %s", dname);
}

boolean at_dgn_entrance(const d_level *lev, const char *dname)
{
    return on_level(lev, &dungeon_branch(dname)->end1);
}

xchar dname_to_dnum(const char *dname)
{
    // The match is exact, case and leading "The " included, unlike the lookups that serve names
    // typed by the player.
    for (int i = 0; i < n_dgns; i++)
        if (std::strcmp(gamestate.dungeons[i].dname, dname) == 0)
            return static_cast<xchar>(i);
    panic("Couldn't resolve dungeon number for name \"%s\".", dname);
}

// ---- Kinds of level

boolean Is_botlevel(const d_level *lev) { return lev->dlevel == dungeon_of(lev).num_dunlevs; }

boolean Invocation_lev(const d_level *lev)
{
    // The level just above the bottom one of a hellish dungeon.
    return In_hell(lev) && lev->dlevel == dungeon_of(lev).num_dunlevs - 1;
}

boolean In_quest(const d_level *lev) { return lev->dnum == gamestate.topology.d_quest_dnum; }
boolean In_mines(const d_level *lev) { return lev->dnum == gamestate.topology.d_mines_dnum; }
boolean In_V_tower(const d_level *lev) { return lev->dnum == gamestate.topology.d_tower_dnum; }
boolean In_hell(const d_level *lev) { return dungeon_of(lev).flags.hellish; }

bool in_dungeon_of(const d_level *lev, const d_level *named)
{
    // An unset topology entry is {0, 0}; without the dlevel test its dungeon number would match
    // every level of dungeon 0.
    return named->dlevel != 0 && lev->dnum == named->dnum;
}

boolean In_endgame(const d_level *lev)
{
    return in_dungeon_of(lev, &gamestate.topology.d_astral_level);
}

boolean On_W_tower_level(const d_level *lev)
{
    const dgn_topology &topo = gamestate.topology;
    return on_level(lev, &topo.d_wiz1_level) || on_level(lev, &topo.d_wiz2_level) ||
           on_level(lev, &topo.d_wiz3_level);
}

boolean In_W_tower(int x, int y, const d_level *lev)
{
    if (!On_W_tower_level(lev))
        return false;
    // The tower is the area that arrivals from below must avoid.
    const dest_area &area = level->dndest;
    if (area.nlx <= 0) {
        impossible("No boundary for Wizard's Tower?");
        return false;
    }
    return x >= area.nlx && x <= area.nhx && y >= area.nly && y <= area.nhy;
}

boolean Can_rise_up(int x, int y, const d_level *lev)
{
    const dgn_topology &topo = gamestate.topology;
    if (In_endgame(lev) || lev->dnum == topo.d_sokoban_dnum ||
        (on_level(lev, &topo.d_wiz1_level) && In_W_tower(x, y, lev)))
        return false;
    if (lev->dlevel > 1)
        return true;
    const stairway &sstairs = level->sstairs;
    // From the first level of a dungeon the way up is by special stairs leading up. Ledger number
    // 1, the top of the first dungeon, is excluded, and coordinates beyond the map count as no
    // stairs.
    return dungeon_of(lev).entry_lev == 1 && ledger_no(lev) != 1 && sstairs.sx < map_cols &&
           sstairs.sy < map_rows && sstairs.up;
}

boolean can_dig_down(const struct level *lev)
{
    return !lev->flags.hardfloor && !Is_botlevel(&lev->z) && !Invocation_lev(&lev->z);
}

boolean can_fall_thru(const struct level *lev)
{
    // The stronghold can be fallen through even where can_dig_down refuses.
    return can_dig_down(lev) || on_level(&lev->z, &gamestate.topology.d_stronghold_level);
}

// ---- Depths and difficulty

xchar deepest_lev_reached(boolean noquest)
{
    int deepest = 0;
    for (int i = 0; i < n_dgns; i++) {
        const dungeon &dgn = gamestate.dungeons[i];
        // A zero dunlev_ureached marks a dungeon not yet entered. Otherwise a start at depth 5
        // with level 4 reached counts as depth 8.
        if (!dgn.dunlev_ureached || (noquest && i == gamestate.topology.d_quest_dnum))
            continue;
        int reached = dgn.depth_start + dgn.dunlev_ureached - 1;
        if (reached > deepest)
            deepest = reached;
    }
    return static_cast<xchar>(deepest);
}

xchar level_difficulty(const d_level *lev)
{
    // Tested before the Amulet, so that in the endgame the hero's level sets the difficulty: a
    // sanctum at depth 50 and experience level 14 give 57.
    if (In_endgame(lev))
        return static_cast<xchar>(depth(&gamestate.topology.d_sanctum_level) + u.ulevel / 2);
    if (u_carries_amulet())
        return deepest_lev_reached(false);
    return depth(lev);
}

int induced_align(const d_level *lev, int pct, rng stream)
{
    const s_level *slev = Is_special(lev);
    // The draw is made only when an alignment is set, so the number of draws on the stream varies.
    // With pct 80 and both alignments set, the level's wins 80 times in 100, the dungeon's 16, and
    // the last 4 are drawn evenly.
    if (slev && slev->flags.align && rn2_on_rng(100, stream) < pct)
        return slev->flags.align;
    const d_flags &dflags = dungeon_of(lev).flags;
    if (dflags.align && rn2_on_rng(100, stream) < pct)
        return dflags.align;
    constexpr int masks[] = {1, 2, 4};  // chaotic, neutral, lawful
    return masks[rn2_on_rng(3, stream)];
}

void get_level(d_level *out, int levdepth)
{
    xchar dgn = u.uz.dnum;
    const dungeon &here = gamestate.dungeons[dgn];
    if (levdepth <= 0) {
        *out = {dgn, u.uz.dlevel};
        return;
    }
    if (levdepth > here.depth_start + here.num_dunlevs - 1) {
        *out = {dgn, here.num_dunlevs};
        return;
    }
    // Climbs to the parent through the branch whose child end is this dungeon. Asking for depth 2
    // from a dungeon starting at 3 gives level 2 of a parent that starts at 1.
    while (levdepth < gamestate.dungeons[dgn].depth_start) {
        const branch *br = branches;
        while (br && br->end2.dnum != dgn)
            br = br->next;
        if (!br)
            panic("get_level: can't find parent dungeon");
        dgn = br->end1.dnum;
    }
    *out = {dgn, static_cast<xchar>(levdepth - gamestate.dungeons[dgn].depth_start + 1)};
}

void find_hell(d_level *lev) { *lev = {gamestate.topology.d_valley_level.dnum, 1}; }

schar lev_by_name(const char *name)
{
    std::string wanted = bare_level_name(name);
    if (same_name_ignoring_case(wanted.c_str(), "zuvizade") ||
        same_name_ignoring_case(wanted.c_str(), "hell"))
        wanted = In_V_tower(&u.uz) ? " to Vlad's tower" : "valley";

    if (const s_level *slev = find_level(wanted.c_str())) {
        if (!reachable_by_name(&slev->dlevel))
            return 0;
        if (!flags.debug && !level_is_remembered(&slev->dlevel))
            return 0;
        return depth(&slev->dlevel);
    }
    const branch *br = branch_named(wanted.c_str());
    if (!br) {
        const char *to = strstri(wanted.c_str(), " to ");
        if (to)
            br = branch_named(to + 4);
    }
    if (!br)
        return 0;
    // Outside debug mode both ends must be remembered, so a name does not reveal a branch the hero
    // has not travelled.
    if (!flags.debug && (!level_is_remembered(&br->end1) || !level_is_remembered(&br->end2)))
        return 0;
    // Prefers the end in the hero's own dungeon; otherwise the child's end is used, which is also
    // a real level when the branch floats.
    return depth(br->end1.dnum == u.uz.dnum ? &br->end1 : &br->end2);
}
