/*
 * Scans the three by three block around the hero for an unoccupied ROOM square and returns it
 * through x and y, which stay unchanged on failure.
 */
#include "beside_hero.h"

#include "gamestate.h"
#include "level.h"
#include "terrain.h"
#include "you.h"

bool free_floor_beside_hero(int &x, int &y)
{
    for (int tx = u.ux - 1; tx <= u.ux + 1; tx++)
        for (int ty = u.uy - 1; ty <= u.uy + 1; ty++)
            if (isok_position(tx, ty) && level->locations[tx][ty].typ == ROOM &&
                !level->monsters[tx][ty]) {
                x = tx;
                y = ty;
                return true;
            }
    return false;
}
