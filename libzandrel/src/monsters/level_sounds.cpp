// The level's ambient noises: fountains and sinks, then the first special room (or the
// Oracle) whose chance comes up and that has something to be heard.

#include "level_sounds.h"

#include <cstring>
#include <iterator>

#include "body_part.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "messages.h"
#include "mkroom.h"
#include "mondata.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "shk.h"
#include "terrain.h"
#include "turnloop.h"
#include "vault.h"
#include "worn.h"

namespace {

// A square's roomno is its room's slot in level::rooms plus this.
constexpr int room_number_base = 3;

// Each table ends with the entry a hallucinating hero hears in place of (or besides) the
// ordinary ones.
// clang-format off
constexpr const char *fountain_msg[] = {
    "bubbling water.", "water falling on coins.", "the splashing of a naiad.", "a soda fountain!",
};
// The handlers pick an index with rn2 plus h, so hallucination shifts the range by one: here 0 to
// 1 becomes 1 to 2, and the last entry is out of reach for a sane hero.
constexpr const char *sink_msg[] = {
    "a slow drip.", "a gurgling noise.", "dishes being washed!",
};
constexpr const char *throne_msg[] = {
    "the tones of courtly conversation.", "a sceptre pounded in judgment.",
    "Someone shouts \"Off with %s head!\"", "Queen Beruthiel's cats!",
};
// Full sentences, unlike the tables whose entries go through hear, because swamp_sound prints them
// with pline.
constexpr const char *swamp_msg[] = {
    "You hear mosquitoes!", "You smell marsh gas!", "You hear Donald Duck!",
};
constexpr const char *barracks_msg[] = {
    "blades being honed.", "loud snoring.", "dice being thrown.",
    "a drill sergeant singing lullabies to the troops.",
};
constexpr const char *zoo_msg[] = {
    "a sound reminiscent of an elephant stepping on a peanut.",
    "a sound reminiscent of a seal barking.", "Doctor Dolittle!",
};
// Formats: the argument is the shopkeeper's name or "someone".
constexpr const char *shop_msg[] = {
    "%s cursing shoplifters.", "the chime of a cash register.",
    "a cash register ringing up a sale of invisible socks.",
};
// Chosen by rn2(3) + 2 * h: a sane hero gets entries 0 to 2, a hallucinating one 2 to 4.
constexpr const char *ora_msg[] = {
    "a strange wind.", "convulsive ravings.", "snoring snakes.",
    "someone say \"No more woodchucks!\"", "a loud ZOT!",
};
// clang-format on
static_assert(std::size(fountain_msg) == 4 && std::size(sink_msg) == 3 &&
              std::size(throne_msg) == 4 && std::size(swamp_msg) == 3 &&
              std::size(barracks_msg) == 4 && std::size(zoo_msg) == 3 &&
              std::size(shop_msg) == 3 && std::size(ora_msg) == 5);

// The index of the throne message that is shouted rather than heard.
constexpr int throne_shout = 2;

bool on_map(const monst *mon) { return !mon->deadmonster && isok_position(mon->mx, mon->my); }

int room_number(const mkroom *room) { return int(room - level->rooms) + room_number_base; }

// Whether the living monster stands in a room of the type (walls and doors included, as
// their squares carry the room's number).
bool mon_in_room(const monst *mon, int rtype)
{
    // Must come first: a dead or unplaced monster may have no valid coordinates with which to
    // index the map.
    if (!on_map(mon))
        return false;
    // A roomno below room_number_base gives a negative slot, which means no room; roomno 3 is slot
    // 0.
    const int slot = int(level->locations[mon->mx][mon->my].roomno) - room_number_base;
    return slot >= 0 && slot < room_slots && level->rooms[slot].rtype == rtype;
}

// The first monster of the level's list in a room of the type that passes the test.
template <typename Test>
const monst *first_in_room(int rtype, Test test)
{
    for (const monst *mon = level->monlist; mon; mon = mon->nmon)
        if (mon_in_room(mon, rtype) && test(mon))
            return mon;
    return nullptr;
}

bool has_flag1(const monst *mon, uint32_t bit) { return (mon->data->mflags1 & bit) != 0; }
bool has_flag2(const monst *mon, uint32_t bit) { return (mon->data->mflags2 & bit) != 0; }

void hear(const char *what) { You_hear(msgc_levelsound, "%s", what); }

// ---- One handler per kind of room, tried when the room exists and its chance came up; true
// ends the turn's sounds. h is 1 while the hero hallucinates.

bool throne_sound(const mkroom *, int h)
{
    // A court makes itself heard through any sleeper, or through a lord or prince awake or asleep,
    // as long as it is no animal.
    const monst *courtier = first_in_room(RTYPE_THRONE, [](const monst *m) {
        return (m->msleeping || has_flag2(m, FlLord | FlPrince)) && !has_flag1(m, FlAnimal);
    });
    if (!courtier)
        return false;
    // Gives 0 to 2, or 1 to 3 when hallucinating, so the shout at index 2 can come up either way.
    // It is a format for the ruler's pronoun and a full sentence, hence pline.
    const int w = rn2(3) + h;
    if (w == throne_shout)
        pline(msgc_levelsound, throne_msg[throne_shout], genders[u.ufemale ? 1 : 0].his);
    else
        hear(throne_msg[w]);
    return true;
}

bool swamp_sound(const mkroom *, int h)
{
    pline(msgc_levelsound, "%s", swamp_msg[rn2(2) + h]);
    return true;
}

bool vault_holds_gold(const mkroom *vault)
{
    for (int x = vault->lx; x <= vault->hx; x++)
        for (int y = vault->ly; y <= vault->hy; y++)
            if (gold_at(level, x, y))
                return true;
    return false;
}

bool vault_sound(const mkroom *vault, int h)
{
    // When gd_sound says no, the vault stays silent but still ends the turn's sounds, so the rooms
    // after it in the table get no try.
    if (!gd_sound())
        return true;
    switch (rn2(2) + h) {
    case 0:
        hear("the footsteps of a guard on patrol.");
        break;
    case 1: {
        const bool gold = vault_holds_gold(vault);
        // A hero inside this very vault hears the guard, whether or not there is gold.
        if (vault_occupied(u.urooms) == room_number(vault))
            hear("the footsteps of a guard on patrol.");
        else if (gold)
            hear(h ? "the quarterback calling the play." : "someone counting money.");
        else
            hear("someone searching.");
        break;
    }
    default:
        hear("Ebenezer Scrooge!");
    }
    return true;
}

bool beehive_sound(const mkroom *, int h)
{
    // Any flying monster of the ant class counts as a bee, awake or asleep.
    const monst *bee = first_in_room(RTYPE_BEEHIVE, [](const monst *m) {
        return m->data->mlet == McAnt && has_flag1(m, FlFly);
    });
    if (!bee)
        return false;
    switch (rn2(2) + h) {
    case 0: hear("a low buzzing."); break;
    case 1: hear("an angry drone."); break;
    default:
        You_hear(msgc_levelsound, "bees in your %sbonnet!",
                 which_armor(&youmonst, os_armh) ? "" : "(nonexistent) ");
    }
    return true;
}

// A dragon's presence felt rather than heard; false for other species.
bool dragon_sign(const monst *dragon, bool halluc)
{
    const bool blind = hero_blind();
    switch (monsndx(dragon->data)) {
    case PM_RED_DRAGON: {
        const char *sane[] = {"Sulfrous fumes are heavy on the air.", "You smell charred flesh.",
                              blind ? "You smell smoke." : "Black smoke drifts overhead."};
        // The turn number picks the line: turn 100 gives 100 % 3 = 1, the charred flesh. Only the
        // third line depends on sight.
        pline(msgc_levelsound, "%s", halluc ? "Someone is having a barbecue!" : sane[moves % 3]);
        return true;
    }
    case PM_GREEN_DRAGON:
        if (halluc)
            pline(msgc_levelsound, "Are you jealous?");
        else if (moves % 3 != 0)
            pline(msgc_levelsound, "The air seems toxic here.");
        else if (!blind)
            pline(msgc_levelsound,
                  "Out of the corner of your %s you spot a faint zephyr of strange fumes.",
                  body_part(PART_EYE));
        // Returned on each path, so a green dragon ends the search even on a turn when a blind
        // hero gets no line.
        return true;
    case PM_WHITE_DRAGON:
        if (halluc)
            pline(msgc_levelsound, "You see %s.", moves % 2 ? "penguins" : "a polar bear");
        else if (hero_has(COLD_RES))
            pline(msgc_levelsound, "You shiver.");
        else
            pline(msgc_levelsound, "You shiver violently, your %s chattering!", "teeth");
        return true;
    case PM_ORANGE_DRAGON:
        pline(msgc_levelsound, "%s",
              halluc                  ? "You hear someone reading actuarial tables."
              : hero_has(SLEEP_RES) ? "You yawn."
                                      : "You hear gentle snoring.");
        return true;
    case PM_BLUE_DRAGON:
        pline(msgc_levelsound, "You tingle all over.");
        return true;
    default:
        return false;
    }
}

bool dragonhall_sound(const mkroom *, int h)
{
    // Goes on past a dragon whose species has no sign, so the first one in list order that has a
    // sign decides the message.
    for (const monst *mon = level->monlist; mon; mon = mon->nmon)
        if (mon_in_room(mon, RTYPE_DRAGONHALL) && dragon_sign(mon, h))
            return true;
    return false;
}

bool morgue_sound(const mkroom *, int h)
{
    if (!first_in_room(RTYPE_MORGUE, [](const monst *m) { return has_flag2(m, FlUndead); }))
        return false;
    // Index 2 comes up only when hallucinating. A 0, or a body whose hair goes by another word,
    // gets the line about the quiet.
    const int w = rn2(2) + h;
    const char *hair = body_part(PART_HAIR);
    const bool real_hair = std::strcmp(hair, "hair") == 0;
    if (real_hair && w == 1)
        pline(msgc_levelsound, "The %s on the back of your %s stands up.", hair,
              body_part(PART_NECK));
    else if (real_hair && w == 2)
        pline(msgc_levelsound, "The %s on your %s seems to stand up.", hair,
              body_part(PART_HEAD));
    else
        pline(msgc_levelsound, "You suddenly realize it is unnaturally quiet.");
    return true;
}

// One sleeping soldier is heard, or else a crowd of six awake ones.
bool barracks_sound(const mkroom *, int h)
{
    int awake = 0;
    for (const monst *mon = level->monlist; mon; mon = mon->nmon) {
        if (!has_flag2(mon, FlMerc) || !mon_in_room(mon, RTYPE_BARRACKS))
            continue;
        // The count rises only for soldiers awake, as the sleeper test comes first. Five awake are
        // not enough and the sixth triggers the sound; with fewer and no sleeper the result is
        // false, and later rooms get their try.
        if (mon->msleeping || ++awake > 5) {
            hear(barracks_msg[rn2(3) + h]);
            return true;
        }
    }
    return false;
}

bool zoo_sound(const mkroom *, int h)
{
    // Any sleeper will do, or an animal awake.
    if (!first_in_room(RTYPE_ZOO,
                       [](const monst *m) { return m->msleeping || has_flag1(m, FlAnimal); }))
        return false;
    hear(zoo_msg[rn2(2) + h]);
    return true;
}

bool shop_sound(const mkroom *shop, int h)
{
    // No sound comes from an untended shop or from one the hero is in, yet the turn's sounds end
    // here. ushops is searched as a string of room numbers; these start at 3, so the terminating
    // zero cannot match.
    if (!tended_shop(shop) || std::strchr(u.ushops, room_number(shop)))
        return true;
    monst *keeper = shop->resident;
    // The name goes only into the first format; the others ignore the argument. A keeper whose
    // visitct is 0 stays "someone".
    You_hear(msgc_levelsound, shop_msg[rn2(2) + h],
             ESHK(keeper)->visitct ? shkname(keeper) : "someone");
    return true;
}

bool oracle_sound(const mkroom *, int h)
{
    const monst *oracle = level->monlist;
    // The Oracle is looked for by species over the whole level, not by room.
    while (oracle && (oracle->deadmonster || oracle->data != &mons[PM_ORACLE]))
        oracle = oracle->nmon;
    // A sane hero who can see her hears nothing, while a hallucinating one does. Either way the
    // turn's sounds are over.
    if (!oracle || (!h && (msensem(&youmonst, oracle) & seen_senses)))
        return true;
    hear(ora_msg[rn2(3) + 2 * h]);
    return true;
}

// One row of the table, whose order is the order of trial. The handler is called only for a room
// that exists, and its false passes the turn on to the next row.
struct room_sound {
    schar rtype;
    int chance;  // 1 in this many turns
    bool (*sound)(const mkroom *room, int h);
};

// clang-format off
//   rtype              chance  sound
constexpr room_sound room_sounds[] = {
    {RTYPE_THRONE,      200,    throne_sound},
    {RTYPE_SWAMP,       200,    swamp_sound},
    {RTYPE_VAULT,       200,    vault_sound},
    {RTYPE_BEEHIVE,     200,    beehive_sound},
    {RTYPE_DRAGONHALL,  200,    dragonhall_sound},
    {RTYPE_MORGUE,      200,    morgue_sound},
    {RTYPE_BARRACKS,    200,    barracks_sound},
    {RTYPE_ZOO,         200,    zoo_sound},
    {any_shop,          200,    shop_sound},
    {RTYPE_DELPHI,      400,    oracle_sound},
};
// clang-format on
static_assert(std::size(room_sounds) == 10);

}  // namespace

// The fountain and sink rolls are independent of the rooms and of each other, so a single turn can
// bring several lines. Among the rooms, the first handler to return true ends the turn, even if it
// printed nothing.
void dosounds()
{
    if (!canhear() || u.uswallow || u.uinwater)
        return;
    const int h = hero_has(HALLUC) ? 1 : 0;
    if (has_terrain(level, FOUNTAIN) && !rn2(400))
        hear(fountain_msg[rn2(3) + h]);
    if (has_terrain(level, SINK) && !rn2(300))
        hear(sink_msg[rn2(2) + h]);
    for (const room_sound &rs : room_sounds) {
        const mkroom *room = search_special(level, rs.rtype);
        // The order of the tests matters: the die is rolled only if the room exists, and the
        // handler, which may print, runs only once the roll has come up.
        if (room && !rn2(rs.chance) && rs.sound(room, h))
            return;
    }
}
