// The welcome of a special room the hero walks into, after which most such rooms become
// ordinary, and finding a monster of a species inside a room.

#include "hack_arrive_rooms.h"

#include "calendar.h"
#include "exper.h"
#include "gamestate.h"
#include "history.h"
#include "level.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mondata.h"
#include "monmove.h"
#include "monmove_internal.h"
#include "monst_types.h"
#include "move.h"
#include "permonst.h"
#include "priest.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "terrain.h"
#include "you.h"

namespace {

// The functions here take room indexes, while squares store the index plus this offset: index 0 is
// stored as 3.
constexpr int first_room = 3;
// Used both to record the event and to search for it, so the two uses must share exactly the same
// text.
constexpr const char *sokoban_zoo_event = "entered the Sokoban zoo.";

bool barracks_manned(int roomno)
{
    for (int pm : {PM_SOLDIER, PM_SERGEANT, PM_LIEUTENANT, PM_CAPTAIN})
        if (monstinroom(&mons[pm], roomno))
            return true;
    return false;
}

// The first visit to Sokoban's treasure zoo rewards a hero who never cheated there.
void sokoban_zoo_reward()
{
    // The recorded event makes this happen once: a later zoo finds it in the history and gives
    // nothing.
    if (!in_sokoban() || historysearch(sokoban_zoo_event, true))
        return;
    // Only the level gain depends on a record free of guilt. The event is written either way, so
    // the first visit settles the matter.
    if (u.uconduct[conduct_sokoban_guilt] == 0)
        pluslvl(false);
    historic_event(false, true, "%s", sokoban_zoo_event);
}

void greet_at_delphi(int roomno)
{
    // An absent or angry Oracle says nothing, but welcome still reports true, so the room becomes
    // ordinary without a greeting.
    monst *oracle = monstinroom(&mons[PM_ORACLE], roomno);
    if (oracle && oracle->mpeaceful)
        verbalize(msgc_npcvoice, "%s, %s, welcome to Delphi!", Hello(oracle), u.uplname);
}

void morgue_feeling()
{
    if (midnight()) {
        const char *run = locomotion(youmonst.data, "Run");
        pline(msgc_levelsound, "%s away!  %s away!", run, run);
    } else {
        pline(msgc_levelsound, "You have an uncanny feeling...");
    }
}

// The room's own message; false for a room that says nothing and stays what it is.
bool welcome(mkroom &room, int roomno)
{
    const bool blind = u_have_property(BLINDED, any_reason, false);
    // A true result lets enter_special_room turn the room into an ordinary one; a type not listed
    // here keeps its type and is tried again on the next entry.
    switch (room.rtype) {
    case RTYPE_THRONE: pline(msgc_levelsound, "You enter an opulent throne room!"); break;
    case RTYPE_SWAMP:
        pline(msgc_levelsound, "It %s rather %s down here.", blind ? "feels" : "looks",
              blind ? "humid" : "muddy");
        break;
    case RTYPE_BEEHIVE: pline(msgc_levelsound, "You enter a giant beehive!"); break;
    case RTYPE_MORGUE: morgue_feeling(); break;
    case RTYPE_BARRACKS:
        if (barracks_manned(roomno))
            pline(msgc_levelsound, "You enter a military barracks!");
        else
            pline(msgc_noconsequence, "You enter an abandoned barracks.");
        break;
    case RTYPE_ZOO:
        pline(msgc_levelsound, "You enter a hall heaped with gold and crowded with sleepers!");
        sokoban_zoo_reward();
        break;
    case RTYPE_DELPHI: greet_at_delphi(roomno); break;
    case RTYPE_LEPREHALL: pline(msgc_levelsound, "You enter a leprechaun hall!"); break;
    case RTYPE_COCKNEST: pline(msgc_levelsound, "You enter a disgusting nest!"); break;
    case RTYPE_ANTHOLE: pline(msgc_levelsound, "You enter an anthole!"); break;
    case RTYPE_DRAGONHALL: pline(msgc_levelsound, "You enter a dragon hall!"); break;
    default: return false;
    }
    return true;
}

// After the welcome, these four types also give the monsters of the level a chance to be
// disturbed.
bool disturbs_the_level(int rtype)
{
    return rtype == RTYPE_THRONE || rtype == RTYPE_SWAMP || rtype == RTYPE_MORGUE ||
           rtype == RTYPE_ZOO;
}

}  // namespace

// The position is checked before it indexes the map. The square must carry the room's own number,
// so a monster on a square shared between rooms is not found.
monst *monstinroom(const permonst *mdat, int roomno)
{
    for (monst *mon = level->monlist; mon; mon = mon->nmon)
        if (!mon->deadmonster && mon->data == mdat && isok_position(mon->mx, mon->my) &&
            level->locations[mon->mx][mon->my].roomno == roomno + first_room)
            return mon;
    return nullptr;
}

// Indexes outside 0 to nroom - 1 are ignored. A temple is handed to intemple on every entry and
// keeps its type.
void enter_special_room(int roomno)
{
    if (roomno < 0 || roomno >= level->nroom)
        return;
    mkroom &room = level->rooms[roomno];
    if (room.rtype == RTYPE_TEMPLE) {
        intemple(roomno + first_room);
        return;
    }
    // The type is saved because the room is overwritten below, while disturbs_the_level still
    // needs the old value.
    const int rtype = room.rtype;
    if (rtype > RTYPE_DRAGONHALL || !welcome(room, roomno))
        return;
    // This is what limits the welcome to the first entry.
    room.rtype = RTYPE_ORDINARY;
    if (!disturbs_the_level(rtype))
        return;
    // Walks the monsters of the whole level, not just those of the room; each living one has a one
    // in three chance of being disturbed.
    for (monst *mon = level->monlist; mon; mon = mon->nmon)
        if (!mon->deadmonster && !rn2(3))
            disturb(mon);
}
