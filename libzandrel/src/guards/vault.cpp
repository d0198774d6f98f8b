// Vault guards: finding the guard and the vault, the guard's arrival and interview when the
// hero stays in a vault, and the gold's return at the hero's death. The guard's walk is in
// vault_move.cpp, the corridor and the walls in vault_corridor.cpp.

#include "vault.h"

#include <cstdlib>
#include <cstring>

#include "attrib.h"
#include "display.h"
#include "encumbrance.h"
#include "engrave.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "messages.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mon_react.h"
#include "makemon.h"
#include "mondata.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "prompts.h"
#include "prop.h"
#include "prop_internal.h"
#include "rng.h"
#include "role.h"
#include "shk.h"
#include "strutil.h"
#include "teleport.h"
#include "terrain.h"
#include "terrain_change.h"
#include "terrain_query.h"
#include "turnloop.h"
#include "vault_internal.h"
#include "weapon_mon.h"
#include "wield.h"

namespace {

constexpr int turns_before_guard = 30;
constexpr int max_questions = 5;
constexpr const char *owner_names[] = {"Croesus", "Kroisos", "Creosote"};

int sign(int n) { return (n > 0) - (n < 0); }

bool equal_nocase(const char *a, const char *b)
{
    for (; *a && *b; a++, b++)
        if (lowc(*a) != lowc(*b))
            return false;
    return *a == *b;
}

bool begins_with_nocase(const char *s, const char *prefix)
{
    for (; *prefix; s++, prefix++)
        if (lowc(*s) != lowc(*prefix))
            return false;
    return true;
}

schar terrain_at(int x, int y) { return level->locations[x][y].typ; }

// The first corridor square of the ring k squares from the hero, when its neighbour towards
// the hero is stone or corridor; the ring's first corridor square decides either way.
bool search_ring(monst *guard, int k, xchar *gx, xchar *gy)
{
    for (int y = u.uy - k; y <= u.uy + k; y++) {
        if (y < 0 || y >= map_rows)
            continue;
        const bool end_row = y == u.uy - k || y == u.uy + k;
        for (int x = u.ux - k; x <= u.ux + k; x += end_row ? 1 : 2 * k) {
            if (x < 0 || x >= map_cols)
                continue;
            if (guard && ((x == guard->mx && y == guard->my) || in_fcorridor(guard, x, y)))
                continue;
            if (terrain_at(x, y) != CORR)
                continue;
            const schar inward = terrain_at(x + sign(u.ux - x), y + sign(u.uy - y));
            if (inward != STONE && inward != CORR)
                return false;
            *gx = xchar(x);
            *gy = xchar(y);
            return true;
        }
    }
    return false;
}

// The square of the vault's wall the guard comes through, or false when there is none.
bool guard_entry(xchar gx, xchar gy, coord *entry)
{
    // The hero's square, then east, south, west, north, south-east, north-west, north-east,
    // south-west.
    constexpr int order[9][2] = {{0, 0},  {1, 0},   {0, 1},  {-1, 0}, {0, -1},
                                 {1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
    int x = u.ux, y = u.uy;
    for (const auto &d : order)
        if (isok_position(u.ux + d[0], u.uy + d[1]) &&
            terrain_at(u.ux + d[0], u.uy + d[1]) == ROOM) {
            x = u.ux + d[0];
            y = u.uy + d[1];
            break;
        }
    while (isok_position(x, y) && terrain_at(x, y) == ROOM) {
        if (std::abs(gx - x) >= std::abs(gy - y))
            x += sign(gx - x);
        else
            y += sign(gy - y);
    }
    if (isok_position(x, y) && (x != u.ux || y != u.uy)) {
        *entry = {xchar(x), xchar(y)};
        return true;
    }
    // The hero stands in a gap dug through the wall: the guard comes through the wall beside.
    struct side {
        int dx, dy;
        schar wall;
    };
    constexpr side sides[] = {{1, 0, HWALL}, {-1, 0, HWALL}, {0, 1, VWALL}, {0, -1, VWALL}};
    for (const side &s : sides) {
        const int sx = u.ux + s.dx, sy = u.uy + s.dy;
        if (isok_position(sx, sy) && (terrain_at(sx, sy) == s.wall || terrain_at(sx, sy) == DOOR)) {
            *entry = {xchar(sx), xchar(sy)};
            return true;
        }
    }
    return false;
}

// The wall the square had, or would have as part of the vault's outline.
schar former_wall(int x, int y, const mkroom &vault)
{
    const schar typ = terrain_at(x, y);
    return is_wall_terrain(typ) ? typ : outline_wall(vault, x, y);
}

// A hero the guard cannot talk to because it is disguised, hidden or engulfed: the guard
// leaves. False when the hero is there to be asked.
bool guard_turns_back(monst *guard, bool announced)
{
    if (youmonst.m_ap_type == M_AP_OBJECT) {
        if (youmonst.mappearance != GOLD_PIECE)
            verbalize(msgc_npcvoice, "Hey! Who left that %s in here?", mimic_obj_name(&youmonst));
    } else if (u.uswallow && u.ustuck) {
        if (!u.ustuck->minvis || (guard->data->mflags1 & FlSeeInvis))
            verbalize(msgc_npcvoice, "How did that %s get in here?", m_monnam(u.ustuck));
    } else if (!u.uundetected && !u.uburied) {
        return false;
    }
    if (announced)
        pline(msgc_monneutral, "Puzzled, %s turns around and leaves.",
              genders[pronoun_gender(guard)].he);
    mongone(guard);
    return true;
}

bool hero_cannot_answer()
{
    return hero_has(STRANGLED) || youmonst.data->msound == MsSilent || u_helpless(hm_all);
}

const char *ask_name()
{
    const char *answer = "";
    for (int asked = 0; asked < max_questions && !letter(answer[0]); asked++)
        answer = msgmungspaces(getlin("\"Hello stranger, who are you?\" -", false));
    return answer;
}

bool names_the_owner(const char *answer)
{
    for (const char *owner : owner_names)
        if (equal_nocase(answer, owner))
            return true;
    return false;
}

// The answer was the owner's name: the guard leaves, or stays to fight once the owner is dead.
void owner_claimed(monst *guard)
{
    if (!mvitals[PM_CROESUS].died) {
        verbalize(msgc_npcvoice, "Oh, yes, of course.  Sorry to have disturbed you.");
        mongone(guard);
        return;
    }
    setmangry(guard);
    verbalize(msgc_npcanger, "Back from the dead, are you?  I'll remedy that!");
    if (!guard->mw) {
        guard->weapon_check = NEED_HTH_WEAPON;
        mon_wield_item(guard);
    }
}

void tell_to_follow()
{
    verbalize(msgc_npcvoice, "I don't know you.");
    const bool carried = money_cnt(invent) > 0, hidden = hidden_gold() > 0;
    if (!carried && hidden)
        verbalize(msgc_npcvoice, "You have hidden money.");
    if (carried || hidden) {
        verbalize(msgc_npcvoice, "Most likely all your money was stolen from this vault.");
        verbalize(msgc_hint, "Please drop that money and follow me.");
    } else {
        verbalize(msgc_hint, "Please follow me.");
    }
}

// The guard opens the wall where it stands: the first square of its corridor.
void open_wall(monst *guard, xchar gx, xchar gy)
{
    egd *e = EGD(guard);
    const xchar x = guard->mx, y = guard->my;
    e->fcbeg = 0;
    e->fcend = 0;
    add_fake_corridor(*e, x, y, former_wall(x, y, level->rooms[e->vroom]));
    change_terrain(level, x, y, DOOR, D_NODOOR);
    e->warncnt = 1;
    e->gdx = gx;
    e->gdy = gy;
}

// The guard questions the hero, then leaves, turns on the hero or opens the wall.
void interview(monst *guard, xchar gx, xchar gy)
{
    if (hero_cannot_answer()) {
        verbalize(msgc_npcvoice, "I'll be back when you're ready to speak to me!");
        mongone(guard);
        return;
    }
    action_interrupted();
    const char *answer = ask_name();
    if (u.ualign.type == A_LAWFUL && !begins_with_nocase(answer, u.uplname))
        adjalign(-1);
    if (names_the_owner(answer)) {
        owner_claimed(guard);
        return;
    }
    tell_to_follow();
    open_wall(guard, gx, gy);
}

}  // namespace

monst *findgd()
{
    for (monst *mon = level->monlist; mon; mon = mon->nmon)
        if (mon->isgd && !mon->deadmonster && EGD(mon) && on_level(&EGD(mon)->gdlevel, &u.uz))
            return mon;
    return nullptr;
}

char vault_occupied(const char *rooms)
{
    for (; *rooms; rooms++)
        if (is_vault_room(*rooms))
            return *rooms;
    return 0;
}

bool gd_sound() { return !vault_occupied(u.urooms) && !findgd(); }

int32_t hidden_gold()
{
    int32_t gold = 0;
    for (const obj *o = invent; o; o = o->nobj)
        if (o->cobj)
            gold += contained_gold(o);
    return gold;
}

bool find_guard_dest(monst *guard, xchar *x, xchar *y)
{
    for (int k = 2; k < map_cols; k++)
        if (search_ring(guard, k, x, y))
            return true;
    impossible("Not a single corridor on this level??");
    tele();
    return false;
}

void invault()
{
    const char vault = vault_occupied(u.urooms);
    if (!vault) {
        u.uinvault = 0;
        return;
    }
    if (++u.uinvault % turns_before_guard != 0 || findgd())
        return;
    xchar gx, gy;
    coord entry;
    if (!find_guard_dest(nullptr, &gx, &gy) || !guard_entry(gx, gy, &entry))
        return;
    monst *guard = makemon(&mons[PM_GUARD], level, entry.x, entry.y, 0);
    if (!guard || !EGD(guard))
        return;
    guard->isgd = 1;
    msethostility(guard, false, true);
    egd *e = EGD(guard);
    e->ogx = guard->mx;
    e->ogy = guard->my;
    e->gddone = 0;
    e->gdlevel = u.uz;
    e->vroom = vault - 3;
    e->warncnt = 0;

    bool announced = false;
    if (msensem(&youmonst, guard) & ordinary_senses) {
        pline(msgc_youdiscover, "Suddenly one of the Vault's guards enters!");
        announced = true;
    } else if (canhear()) {
        You_hear(msgc_levelsound, "someone else enter the Vault.");
        announced = true;
    }
    newsym(guard->mx, guard->my);
    if (!guard_turns_back(guard, announced))
        interview(guard, gx, gy);
}

void paygd()
{
    monst *guard = findgd();
    const int32_t gold = money_cnt(invent);
    if (!guard || !gold)
        return;
    xchar gx = u.ux, gy = u.uy;
    if (u.uinvault) {
        pline(msgc_outrobad, "Your %ld %s goes into the Magic Memory Vault.", long(gold),
              currency(gold));
    } else {
        if (guard->mpeaceful) {
            mongone(guard);
            return;
        }
        mnexto(guard);
        pline(msgc_outrobad, "%s remits your gold to the vault.", Monnam(guard));
        const mkroom &vault = level->rooms[EGD(guard)->vroom];
        gx = xchar(vault.lx + rn2(2));
        gy = xchar(vault.ly + rn2(2));
        if (terrain_at(gx, gy) != CORR)
            make_grave(level, gx, gy,
                       msgprintf("To Croesus: here's the gold recovered from %s the %s.",
                                 u.uplname, mons[u.umonster].mname));
    }
    for (obj *coins = invent, *next; coins; coins = next) {
        next = coins->nobj;
        if (coins->oclass != OCLASS_COIN)
            continue;
        unwield_silently(coins);
        freeinv(coins);
        place_object(coins, level, gx, gy);
        stackobj(coins);
    }
    mongone(guard);
}
