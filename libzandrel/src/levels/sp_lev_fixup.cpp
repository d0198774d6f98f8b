// What a level file leaves for after its level is built: level regions, the water level,
// Sokoban's map, the per-level adjustments and the arrival message.

#include <cstring>

#include "ascii.h"
#include "detect.h"
#include "dungeon.h"
#include "gamestate.h"
#include "level.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mklev.h"
#include "mkmaze.h"
#include "mkobj.h"
#include "mkroom.h"
#include "mon_death.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objclass.h"
#include "rng.h"
#include "role.h"
#include "save.h"
#include "sp_lev.h"
#include "sp_lev_format.h"
#include "sp_lev_state.h"
#include "terrain.h"
#include "trap.h"
#include "water.h"

namespace {

// Finishes a special level once its terrain and contents exist, using the regions and message the
// loader left in the shared state. Water-level setup or teardown comes first, then stairs, portals
// and arrival areas, then changes for particular levels. The arrival message moves from the loader
// state into the level, and the loader's copies are emptied so that the next level starts clean.
// Greeting the hero is a separate, later step that prints the stored message and erases it.
constexpr int land_mine = 6, spiked_pit = 12;
constexpr int priest_role_species = 366;

// A name starting with a digit is a level number within the current dungeon, so "12" means level
// 12 there. Other names are looked up. An unknown one is reported and the portal then gets its own
// level as destination.
d_level portal_destination(const struct level *lev, const std::string &rname)
{
    if (!rname.empty() && ascii_isdigit(rname[0]))
        return {lev->z.dnum, xchar(std::atoi(rname.c_str()))};
    if (const s_level *sp = find_level(rname.c_str()))
        return sp->dlevel;
    impossible("fixup_special: no level \"%s\" for a portal", rname.c_str());
    return lev->z;
}

void copy_area(dest_area &to, const sp_lev::lev_region &r)
{
    to = {r.inarea.x1, r.inarea.y1, r.inarea.x2, r.inarea.y2,
          r.delarea.x1, r.delarea.y1, r.delarea.x2, r.delarea.y2};
}

// Returns whether the file had a branch region, so the caller knows if it must place the branch
// itself. The maze loader stores regions last read first, and a later copy overwrites an earlier
// one here, so the teleport region read first wins.
bool place_regions(struct level *lev)
{
    bool placed_branch = false;
    for (const sp_lev::lev_region &r : sp_state().lregions) {
        const sp_lev::area &in = r.inarea, &del = r.delarea;
        d_level dest = lev->z;
        switch (r.rtype) {
        // Only portals need a destination worked out; they then share the placing code with stairs
        // and branches, for which dest stays the level itself.
        case LR_PORTAL: dest = portal_destination(lev, r.rname); [[fallthrough]];
        case LR_DOWNSTAIR:
        case LR_UPSTAIR:
        case LR_BRANCH:
            placed_branch |= r.rtype == LR_BRANCH;
            place_lregion(lev, in.x1, in.y1, in.x2, in.y2, del.x1, del.y1, del.x2, del.y2,
                          r.rtype, &dest);
            break;
        case LR_TELE: copy_area(lev->updest, r), copy_area(lev->dndest, r); break;
        case LR_UPTELE: copy_area(lev->updest, r); break;
        case LR_DOWNTELE: copy_area(lev->dndest, r); break;
        default: break;
        }
    }
    return placed_branch;
}

// Turns the morgue into an ordinary room full of treasure. The graveyard flag is cleared even if
// there is no morgue.
void knox_fixup(struct level *lev)
{
    lev->flags.graveyard = 0;
    mkroom *morgue = search_special(lev, RTYPE_MORGUE);
    if (!morgue)
        return;
    morgue->rtype = RTYPE_ORDINARY;
    const enum rng stream = rng_for_level(&lev->z);
    for (int x = morgue->lx; x <= morgue->hx; x++)
        for (int y = morgue->ly; y <= morgue->hy; y++) {
            // Every square gets 600 to 899 gold. A third of the squares that are not pools also
            // get a trap, two times in three a land mine, which makes 2/9 mines and 1/9 spiked
            // pits.
            mkgold(mklev_rn2(300, lev) + 600, lev, x, y, stream);
            if (!mklev_rn2(3, lev) && !is_pool_terrain(lev->locations[x][y].typ))
                maketrap(lev, x, y, mklev_rn2(3, lev) ? land_mine : spiked_pit, stream);
        }
}

// Disarms a chest that directly holds a wand of wishing, so opening it cannot set off a chest
// trap. Other chests keep theirs.
void castle_fixup(struct level *lev)
{
    lev->flags.graveyard = 1;
    for (obj *o = lev->objlist; o; o = o->nobj)
        if (o->otyp == CHEST)
            for (obj *c = o->cobj; c; c = c->nobj)
                if (c->otyp == WAN_WISHING)
                    o->otrapped = 0;
}

// Removes the living shopkeepers. The loop reads nmon after mongone, so it depends on a removed
// monster staying linked in the list for now.
void orcus_fixup(struct level *lev)
{
    for (monst *m = lev->monlist; m; m = m->nmon)
        if (!m->deadmonster && m->isshk)
            mongone(m);
}

// The tests form one chain, so at most one adjustment runs per level and the first match wins.
void per_level_fixup(struct level *lev)
{
    const dgn_topology &t = gamestate.topology;
    if (on_level(&lev->z, &t.d_medusa_level)) {
        if (!lev->nroom)
            impossible("fixup_special: Medusa's level must have at least one room.");
    } else if (on_level(&lev->z, &t.d_wiz1_level)) {
        // The mask leaves out bit 1, while the sanctum's 15 sets all four side bits.
        if (mkroom *morgue = search_special(lev, RTYPE_MORGUE))
            create_secret_door(lev, morgue, 2 | 4 | 8);
    } else if (on_level(&lev->z, &t.d_knox_level)) {
        knox_fixup(lev);
    } else if (In_quest(&lev->z) && urole.malenum == priest_role_species) {
        lev->flags.graveyard = 1;
    } else if (on_level(&lev->z, &t.d_stronghold_level)) {
        castle_fixup(lev);
    } else if (on_level(&lev->z, &t.d_sanctum_level)) {
        if (mkroom *temple = search_special(lev, RTYPE_TEMPLE))
            create_secret_door(lev, temple, 15);
    } else if (on_level(&lev->z, &t.d_orcus_level)) {
        orcus_fixup(lev);
    } else if (on_level(&lev->z, &t.d_advcal_level)) {
        fill_advent_calendar(lev, true);
    }
}

}  // namespace

// Must run after the level is built and before another is loaded, because it consumes the loader's
// regions and message.
void fixup_special(struct level *lev)
{
    // The water level's bubbles live until the next special level is built.
    if (was_waterlevel) {
        was_waterlevel = false;
        u.uinwater = 0;
        free_waterlevel();
    } else if (on_level(&lev->z, &gamestate.topology.d_water_level)) {
        lev->flags.hero_memory = 0;
        setup_waterlevel(lev);
    }
    const bool placed_branch = place_regions(lev);
    // A branch level whose file names no branch region still needs its branch. The coordinates all
    // lie past the map's last column and row, so they name no real area.
    if (!placed_branch && Is_branchlev(&lev->z))
        place_lregion(lev, map_cols, map_rows, map_cols, map_rows, map_cols, map_rows, map_cols,
                      map_rows, LR_BRANCH, nullptr);
    if (lev->z.dnum == gamestate.topology.d_sokoban_dnum)
        sokoban_detect(lev);
    per_level_fixup(lev);
    lev->arrival_message = sp_state().lev_message;
    sp_state().lev_message.clear();
    // These lists are shared by successive loads; anything left here would be applied to the next
    // level.
    sp_state().lregions.clear();
}

// Prints the stored message one line at a time. "a\nb\n" gives two messages, as a final newline
// adds no empty one, while a blank line in the middle is printed as an empty message.
void greet_arrival(struct level *lev)
{
    const std::string &msg = lev->arrival_message;
    size_t start = 0;
    while (start < msg.size()) {
        const size_t nl = msg.find('\n', start);
        const std::string piece = msg.substr(start, nl == std::string::npos ? nl : nl - start);
        pline(msgc_branchchange, "%s", piece.c_str());
        if (nl == std::string::npos)
            break;
        start = nl + 1;
    }
    // msg refers to this same string, so it may be cleared only after the loop. Clearing it makes
    // the greeting appear once.
    lev->arrival_message.clear();
}
