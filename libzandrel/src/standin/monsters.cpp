// Stand-ins for monsters: generation, the quest texts, pets.

#include "monsters.h"

#include "checkpoint.h"
#include "gamestate.h"
#include "level.h"
#include "move.h"
#include "terrain.h"
#include <cstring>
#include "teleport.h"
#include "teleport_pos.h"
#include "messages.h"
#include "objchain.h"
#include "rng.h"
#include "save.h"
#include "mathutil.h"
#include "mon_death.h"
#include "mondata.h"

#include <algorithm>

int dotalk(const zd_cmd_arg *) { return 0; }

void restpriest(monst *, bool) {}

int gd_move(monst *) { return 0; }

void dosounds() {}

void invault() {}

void amulet() {}

void intervene() {}


int32_t hidden_gold() { return 0; }

void priestini(struct level *, mkroom *, int, int, bool) {}


int ndemon(const d_level *, aligntyp) { return -1; }

// ---- Species choice, shops and bills as object creation and names use them

const char *priestname(const monst *priest, bool)
{
    return msgcat_many("the ", priest->minvis ? "invisible " : "", priest->data->mname,
                       nullptr);
}

bool get_mon_location(const monst *mon, xchar *x, xchar *y)
{
    if (mon == &youmonst) {
        *x = u.ux;
        *y = u.uy;
        return true;
    }
    if (mon->mx >= map_cols || mon->mburied)
        return false;
    *x = mon->mx;
    *y = mon->my;
    return true;
}

void artitouch(obj *) {}

monst *mk_roamer(const permonst *, aligntyp, struct level *, xchar, xchar, bool, int)
{
    return nullptr;
}

monst *mk_mplayer(const permonst *ptr, struct level *lev, xchar x, xchar y, bool, enum rng)
{
    return makemon(ptr, lev, x, y, MM_LEVEL_STREAM);
}

void quest_stat_check(monst *) {}

void quest_talk(monst *) {}

bool demon_talk(monst *) { return false; }

int pri_move(monst *) { return -1; }

bool in_your_sanctuary(monst *, xchar, xchar) { return false; }

void cuss(monst *) {}


void paygd() {}

void clearpriests() {}

bool grddead(monst *) { return true; }

void wizdead() {}

void nemdead() {}


int msummon(monst *, const d_level *) { return 0; }

const char *growl_sound(const monst *) { return "growl"; }

void yelp(monst *) {}


void intemple(int) {}

void growl(monst *) {}

void whimper(monst *) {}

void beg(monst *) {}

int move_special(monst *mtmp, bool in_his_room, schar appr, bool, bool, xchar omx, xchar omy,
                 xchar ggx, xchar ggy)
{
    const char room = *in_rooms(level, omx, omy, RTYPE_SHOP);
    auto dist = [&](int x, int y) { return (x - ggx) * (x - ggx) + (y - ggy) * (y - ggy); };
    int best_x = omx, best_y = omy, best = dist(omx, omy);
    for (int x = omx - 1; x <= omx + 1; x++)
        for (int y = omy - 1; y <= omy + 1; y++) {
            if (!isok_position(x, y) || (x == omx && y == omy) || (x == u.ux && y == u.uy) ||
                !goodpos(level, x, y, mtmp, 0))
                continue;
            if (in_his_room && room && !std::strchr(in_rooms(level, xchar(x), xchar(y), RTYPE_SHOP), room))
                continue;
            const int d = dist(x, y);
            if (appr > 0 ? d < best : appr < 0 ? d > best : false) {
                best = d;
                best_x = x;
                best_y = y;
            }
        }
    if (best_x == omx && best_y == omy)
        return 0;
    level->monsters[omx][omy] = nullptr;
    place_monster(mtmp, best_x, best_y);
    return 1;
}

int pick_nasty() { return NON_PM; }

bool ok_to_quest(bool) { return u.quest_status.got_quest || u.quest_status.got_thanks; }

void summon_minion(aligntyp, bool) {}

int dlord(aligntyp) { return NON_PM; }

const char *mortal_or_creature(const permonst *ptr, bool use_mortal)
{
    return use_mortal && ptr->mlet == McHuman ? "mortal" : "creature";
}

void angry_priest() {}

char temple_occupied(const char *rooms)
{
    for (; *rooms; rooms++) {
        const int index = *rooms - 3;
        if (index >= 0 && index < level->nroom && level->rooms[index].rtype == RTYPE_TEMPLE)
            return *rooms;
    }
    return 0;
}

monst *findpriest(char) { return nullptr; }

bool p_coaligned(const monst *) { return false; }

int nasty(monst *) { return 0; }

void clonewiz() {}
