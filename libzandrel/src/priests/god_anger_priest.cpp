// A temple's god strikes the hero who harmed its priest: lightning from the altar, or from the
// temple's wall in line with the hero.

#include "god_anger.h"

#include "dungeon.h"
#include "gamestate.h"
#include "god_names.h"
#include "level_types.h"
#include "mathutil.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_names.h"
#include "monst_types.h"
#include "mthrowu.h"
#include "priest.h"
#include "rng.h"
#include "terrain.h"
#include "zap.h"

namespace {

// Room numbers count from 3 in the rooms array.
constexpr int room_number_offset = 3;

// A monster's lightning spell: the zap type of a spell with the electric element.
constexpr int monster_lightning_spell = -15;

// Where the bolt comes from when the altar is not in line with the hero: the far side of the
// temple from a door the hero stands in, else a random wall of the room.
coord bolt_origin(const mkroom &temple, coord altar)
{
    const int x = u.ux, y = u.uy;
    if (level->locations[x][y].typ == DOOR) {
        if (x == temple.lx - 1)
            return {schar(temple.hx), schar(y)};
        if (x == temple.hx + 1)
            return {schar(temple.lx), schar(y)};
        if (y == temple.ly - 1)
            return {schar(x), schar(temple.hy)};
        if (y == temple.hy + 1)
            return {schar(x), schar(temple.ly)};
        return altar;
    }
    switch (rn2(4)) {
    case 0: return {schar(x), schar(temple.ly)};
    case 1: return {schar(x), schar(temple.hy)};
    case 2: return {schar(temple.lx), schar(y)};
    default: return {schar(temple.hx), schar(y)};
    }
}

}  // namespace

void ghod_hitsu(monst *priest)
{
    const char roomno = temple_occupied(u.urooms);
    if (!roomno || !(has_shrine(priest) & altar_shrine_bit))
        return;
    const coord altar = EPRI(priest)->shrpos;
    coord from = altar;
    const bool on_altar = u.ux == altar.x && u.uy == altar.y;
    if (on_altar || !linedup(u.ux, u.uy, altar.x, altar.y)) {
        from = bolt_origin(level->rooms[roomno - room_number_offset], altar);
        if (!linedup(u.ux, u.uy, from.x, from.y))
            return;
    }
    const char *god = a_gname_at(altar.x, altar.y);
    switch (rn2(3)) {
    case 0:
        pline(msgc_npcanger, "%s roars in anger:  \"Thou shalt suffer!\"", god);
        break;
    case 1:
        pline(msgc_npcanger, "%s voice booms:  \"How darest thou harm my servant!\"",
              s_suffix(god));
        break;
    default:
        pline(msgc_npcanger, "%s roars:  \"Thou dost profane my shrine!\"", god);
        break;
    }
    buzz(monster_lightning_spell, 6, from.x, from.y, sgn(tbx), sgn(tby));
}
