// Player-monsters: their creation, level and name, the companions of the special ones, the
// crowd of them on a level, and their answer to the hero's chat. Their gear is chosen in
// mplayer_gear.cpp.

#include "mplayer.h"

#include "mplayer_internal.h"

#include "botl.h"
#include "checkpoint.h"
#include "display.h"
#include "do_name.h"
#include "gamestate.h"
#include "level.h"
#include "makemon.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_react.h"
#include "mondata.h"
#include "objclass.h"
#include "ride.h"
#include "role.h"
#include "steal_inv.h"
#include "teleport.h"
#include "teleport_pos.h"
#include "worn.h"

#include <cstdio>
#include <cstring>
#include <iterator>

namespace {

// The champions' names; only the entry at female_developer is a woman's name.
// clang-format off
constexpr const char *developers[] = {
    "Aldous",   "Brannoc",  "Corwyth",  "Dariel",   "Elsabet",  "Fenwick",  "Garrow",   "Halvard",
    "Ingram",   "Jorund",   "Kelvan",   "Lorcan",   "Marek",    "Niall",    "Osric",    "Perrin",
    "Quillon",  "Rurik",    "Stellan",  "Tobias",   "Ulric",    "Varn",     "Wendel",   "Xander",
    "Yorick",   "Zoltan",   "Anselm",   "Bertram",  "Caspian",  "Dorian",   "Edric",    "Faramund",
    "Gideon",   "Hollis",   "Ivo",      "Jasper",   "Konrad",   "Leander",  "Mattias",  "Nestor",
    "Oswin",    "Piers",    "Radek",    "Sigmund",  "Thaddeus", "Viggo",    "Wystan",   "Yannick",
    "Zebulon",  "Alaric",   "Benedikt", "Cuthbert", "Desmond",
};
// clang-format on
static_assert(std::size(developers) == 53);
// The index counts from 0, so this is the fifth name. Adding or removing a name before it means
// changing this number; the static_assert on the table checks only the length.
constexpr int female_developer = 4;
constexpr const char *first_female_fallback = "Maren";
constexpr const char *second_female_fallback = "Isolde";
constexpr const char *male_fallback = "Tormod";
// Limits the search when many names are taken; after that many draws champion_name settles for a
// fallback.
constexpr int name_draws = 100;

constexpr const char *same_class_msg[] = {
    "I can't win, and neither will you!",
    "You don't deserve to win!",
    "Mine should be the honor, not yours!",
};
constexpr const char *other_class_msg[] = {
    "The low-life wants to talk, eh?",
    "Fight, scum!",
    "Here is what I have to say!",
};

// clang-format off
constexpr int steeds[] = {
    PM_WARHORSE,               PM_WARHORSE,               PM_WARHORSE,        PM_WARHORSE,
    PM_JABBERWOCK,             PM_GRYPHON,                PM_KI_RIN,          PM_BALUCHITHERIUM,
    PM_TITANOTHERE,            PM_MOUNTAIN_CENTAUR,       PM_ANCIENT_BLACK_DRAGON,
    PM_ANCIENT_YELLOW_DRAGON,  PM_ANCIENT_SILVER_DRAGON,  PM_ANCIENT_GRAY_DRAGON,
};
// clang-format on
static_assert(std::size(steeds) == 14);

constexpr int crowd_square_tries = 52;

bool always_female(const permonst *ptr) { return ptr->mflags2 & FlFemale; }

int roll(int n, rng stream) { return rn2_on_rng(n, stream); }

// Whether a player-monster on lev already has a name beginning with name.
bool name_in_use(struct level *lev, const char *name)
{
    // Only the beginning is compared, because christen_champion stores the name followed by "the"
    // and a rank. A plain comparison would never find a champion's table name in use.
    const size_t len = std::strlen(name);
    for (monst *mon = lev->monlist; mon; mon = mon->nmon) {
        const char *its = monst_name(mon);
        if (!mon->deadmonster && is_mplayer(mon->data) && its && !std::strncmp(its, name, len))
            return true;
    }
    return false;
}

// A champion's own name, and whether it is a woman's.
const char *champion_name(struct level *lev, bool female_species, bool *female)
{
    // Every way out sets *female, so the caller can rely on it. The draw is checked against the
    // level first, and a name in use costs one of the draws.
    for (int draw = 0; draw < name_draws; draw++) {
        const int i = rn2(int(std::size(developers)));
        if (name_in_use(lev, developers[i]))
            continue;
        *female = female_species || i == female_developer;
        // A female species keeps a drawn name only if it is the woman's one; any other draw is
        // swapped for a fallback. Fallbacks are not looked up on the level, so they can repeat.
        if (female_species && i != female_developer)
            return rn2(2) ? first_female_fallback : second_female_fallback;
        return developers[i];
    }
    *female = female_species;
    return female_species ? second_female_fallback : male_fallback;
}

// The rank depends on m_lev, so the level must be set before this is called. Callers must go on
// with the returned pointer, as mk_mplayer does.
monst *christen_champion(monst *mon, struct level *lev)
{
    bool female = false;
    const char *name = champion_name(lev, always_female(mon->data), &female);
    mon->female = female;
    char full[max_monst_name];
    std::snprintf(full, sizeof full, "%s the %s", name,
                  rank_of(mon->m_lev, monsndx(mon->data), female));
    return christen_monst(mon, full);
}

// A special monster with g = 2 gets level 17 and 4 * 17 + 30 = 98 hit points, plus 0 to 51, plus 0
// to 29. An ordinary one with g = 1 gets level 2 and 38 to 44. The bonus is rolled first; swapping
// the rolls would change what a given stream produces.
void set_level_and_hit_points(monst *mon, bool special, int g, rng stream)
{
    mon->m_lev = uint8_t(special ? 15 + g : 1 + g);
    const int lev = mon->m_lev;
    const int bonus = special ? roll(30, stream) : 0;
    mon->mhp = mon->mhpmax = 4 * lev + 30 + roll(3 * lev + 1, stream) + bonus;
}

// The companion's requested square beside the champion at (x, y); the champion's own square
// when that would leave the map.
coord companion_square(xchar x, xchar y, rng stream)
{
    coord at{x, y};
    // Rolls 1 and 3 keep the champion's own square. The others step away from the middle, x 38 to
    // 37 but 39 to 40, which at the edge can leave the map.
    switch (roll(4, stream)) {
    case 0: at.y = xchar(y <= 9 ? y - 1 : y + 1); break;
    case 2: at.x = xchar(x <= 38 ? x - 1 : x + 1); break;
    default: break;
    }
    if (!isok_position(at.x, at.y))
        at = {x, y};
    return at;
}

// Knights are settled first, with a warhorse in 4 of 14 cases. For the rest a purple worm has 1
// chance in 5 and an Archon 4/5 * 1/7 = 4/35; the remaining 24/35 go to a dog or cat, fixed for
// samurai and wizards.
int companion_species(int pm, rng stream)
{
    if (pm == PM_KNIGHT)
        return steeds[roll(int(std::size(steeds)), stream)];
    if (roll(5, stream) == 0)
        return PM_PURPLE_WORM;
    if (roll(7, stream) == 0)
        return PM_ARCHON;
    if (pm == PM_SAMURAI)
        return PM_LARGE_DOG;
    if (pm == PM_WIZARD)
        return PM_LARGE_CAT;
    return roll(2, stream) ? PM_LARGE_DOG : PM_LARGE_CAT;
}

void saddle_companion(monst *mount, struct level *lev, rng stream)
{
    obj *saddle = mksobj(lev, SADDLE, true, false, stream);
    if (!saddle)
        return;
    // The lines below keep writing through saddle, so it must still be an object of its own after
    // mpickobj.
    if (mpickobj(mount, saddle))
        panic("merged saddle?");
    // The link is recorded on both sides: the slot bit on the mount and on the saddle, and the
    // mount's id in leashmon. The intrinsics are updated once these agree.
    mount->misc_worn_check |= slot_bit(os_saddle);
    saddle->owornmask = uint32_t(slot_bit(os_saddle));
    saddle->leashmon = int32_t(mount->m_id);
    update_mon_intrinsics(mount, saddle, true, true);
}

// A square of the current level for a crowd member; false after the tries ran out.
bool crowd_square(const permonst *ptr, rng stream, xchar *x, xchar *y)
{
    // A blank monster with just its species set lets goodpos judge the square before any real
    // monster exists.
    monst probe{};
    probe.data = ptr;
    for (int tries = 1; tries <= crowd_square_tries; tries++) {
        int cx = 1 + roll(77, stream), cy = 1 + roll(19, stream);
        // The redraw uses rn2 and not stream, so avoiding the hero adds no draws of its own to a
        // separate level stream.
        while (cx == u.ux && cy == u.uy) {
            cx = 1 + rn2(77);
            cy = 1 + rn2(19);
        }
        // The last round draws a square but does not test it, so at most 51 squares are tried. *x
        // and *y are written only on success.
        if (tries == crowd_square_tries)
            break;
        if (goodpos(level, cx, cy, &probe, 0)) {
            *x = xchar(cx);
            *y = xchar(cy);
            return true;
        }
    }
    return false;
}

}  // namespace

// This relies on the player species being numbered in one unbroken run from PM_ARCHEOLOGIST to
// PM_WIZARD.
bool is_mplayer(const permonst *ptr)
{
    const int mndx = monsndx(ptr);
    return mndx >= PM_ARCHEOLOGIST && mndx <= PM_WIZARD;
}

monst *mk_mplayer(const permonst *ptr, struct level *lev, xchar x, xchar y, bool special,
                  enum rng stream)
{
    if (!is_mplayer(ptr) || !isok_position(x, y))
        return nullptr;
    // An occupant is moved away before makemon needs the square; a buried one is left alone.
    if (monst *there = lev->monsters[x][y]; there && !there->mburied)
        rloc(there, false, lev);
    monst *mon = makemon(ptr, lev, x, y, stream == rng_main ? 0 : MKMON_RNG_ALL_LEVEL);
    if (!mon)
        return nullptr;
    // The order matters: the gear supplies g for the level, the level supplies the rank in the
    // name, and role_gear adjusts the gear before equip_mplayer hands it out.
    mplayer_gear gear = default_gear(stream);
    set_level_and_hit_points(mon, special, gear.g, stream);
    if (special) {
        mon = christen_champion(mon, lev);
        if (In_endgame(&lev->z))
            mongets(mon, FAKE_AMULET_OF_ZADUZI, stream);
    }
    msethostility(mon, true, true);
    role_gear(monsndx(ptr), gear, stream);
    equip_mplayer(mon, lev, gear, special, stream);
    // Its gear, a cloak of invisibility say, may hide it from a hero who saw it arrive.
    if (lev == level)
        newsym(mon->mx, mon->my);
    return mon;
}

monst *make_player_monster_at(int pm, struct level *lev, xchar x, xchar y, bool dopet,
                              enum rng stream)
{
    // The range is checked before pm is used as an index into mons.
    if (pm < PM_ARCHEOLOGIST || pm > PM_WIZARD)
        return nullptr;
    monst *mon = mk_mplayer(&mons[pm], lev, x, y, true, stream);
    if (!mon || !dopet)
        return mon;
    const int companion = companion_species(pm, stream);
    const coord at = companion_square(x, y, stream);
    // Despite its variable name the companion is created hostile. If it cannot be made, the
    // champion is still returned.
    monst *pet = makemon(&mons[companion], lev, at.x, at.y, MKMON_NEARBY_OK | MKMON_HOSTILE);
    if (pet && can_saddle(pet))
        saddle_companion(pet, lev, stream);
    return mon;
}

void create_mplayers(int num, bool special)
{
    const rng stream = rng_for_level(&level->z);
    for (int i = 0; i < num; i++) {
        const permonst *ptr = &mons[PM_ARCHEOLOGIST + roll(15, stream)];
        xchar x, y;
        // If no square is found the whole crowd ends here, so the level may get fewer than num. A
        // failed mk_mplayer merely skips one member.
        if (!crowd_square(ptr, stream, &x, &y))
            return;
        mk_mplayer(ptr, level, x, y, special, stream);
    }
}

void mplayer_talk(monst *mon)
{
    if (mon->mpeaceful)
        return;
    const int mndx = monsndx(mon->data);
    // Either sex of the hero's role counts as the same role, since the species is compared with
    // both numbers.
    const bool same_role = mndx == urole.malenum || mndx == urole.femalenum;
    const char *line = same_role ? same_class_msg[rn2(int(std::size(same_class_msg)))]
                                 : other_class_msg[rn2(int(std::size(other_class_msg)))];
    pline(msgc_npcvoice, "Talk? -- %s", line);
}
