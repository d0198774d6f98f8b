// Musical instruments: improvising (with the magic of charged instruments), playing a tune at
// the castle's drawbridge, and the two ways music wakes monsters. The earthquake of the drum
// is in music_earthquake.cpp.

#include "music.h"

#include <cstring>
#include <string>

#include "attrib.h"
#include "cmd.h"
#include "dbridge.h"
#include "dog.h"
#include "dothrow_internal.h"
#include "dungeon.h"
#include "end.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "messages.h"
#include "mon_names.h"
#include "mon_react.h"
#include "monmove.h"
#include "move.h"
#include "o_init.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "prompts.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "sleep_mon.h"
#include "strutil.h"
#include "terrain.h"
#include "terrain_query.h"
#include "turnloop.h"
#include "zap.h"

namespace {

// Dead monsters can still be on the level's list, so the loops over it test this before acting.
bool living(const monst *mon) { return !mon->deadmonster; }

// The distance is squared: a monster 3 columns and 4 rows away is at 25. The limits passed to the
// functions below are squared as well.
int distance_to_hero(const monst *mon) { return dist2(mon->mx, mon->my, u.ux, u.uy); }

bool hero_senses(const monst *mon) { return msensem(&youmonst, mon) != 0; }

// What a confused hero's instrument plays as: none of its magic.
int plain_counterpart(int otyp)
{
    // Without this step a confused hero would spend charges, since the magic cases of improvise_as
    // are reached through the type.
    switch (otyp) {
    case MAGIC_FLUTE: return WOODEN_FLUTE;
    case MAGIC_HARP: return WOODEN_HARP;
    case FROST_HORN:
    case FIRE_HORN: return TOOLED_HORN;
    case DRUM_OF_EARTHQUAKE: return LEATHER_DRUM;
    default: return otyp;
    }
}

bool is_drum(int otyp) { return otyp == LEATHER_DRUM || otyp == DRUM_OF_EARTHQUAKE; }

bool is_blown(int otyp)
{
    return otyp == WOODEN_FLUTE || otyp == MAGIC_FLUTE || otyp == TOOLED_HORN ||
           otyp == FROST_HORN || otyp == FIRE_HORN || otyp == BUGLE;
}

// True only for a hero in a changed form that does not breathe and is also silent or makes only a
// bone sound; breathlessness alone is not enough.
bool form_cannot_blow()
{
    const permonst *form = youmonst.data;
    return u.umonnum != u.umonster && (form->mflags1 & FlBreathless) &&
           (form->msound == MsSilent || form->msound == MsBones);
}

// The limit is exclusive and squared: at experience level 10 the flute passes 50, which reaches 7
// squares in a straight line.
void put_monsters_to_sleep(int distance)
{
    // sleep_monst comes last in the condition because it does the work; monsters out of range must
    // not get that far. The duration is 10 to 100.
    for (monst *mon = level->monlist; mon; mon = mon->nmon)
        if (living(mon) && distance_to_hero(mon) < distance &&
            sleep_monst(mon, dice(10, 10), OCLASS_TOOL)) {
            mon->msleeping = 1;
            slept_monst(mon);
        }
}

void charm_snakes(int distance)
{
    for (monst *mon = level->monlist; mon; mon = mon->nmon) {
        if (!living(mon) || mon->data->mlet != McSnake || !mon->mcanmove ||
            distance_to_hero(mon) >= distance)
            continue;
        // Both facts are read before the monster is changed: the calls below make it peaceful and
        // bring it out of hiding, which would spoil the choice of message.
        const bool was_peaceful = mon->mpeaceful;
        const bool sensed_before = (msensem(&youmonst, mon) & ordinary_senses) != 0;
        mon->mavenge = 0;
        mon->mundetected = 0;
        msethostility(mon, false, false);
        // An unsensed snake is calmed all the same; only the message is left out.
        if (!hero_senses(mon))
            continue;
        if (sensed_before)
            pline(msgc_actionok, "%s freezes, then sways with the music%s.", Monnam(mon),
                  was_peaceful ? "" : ", and now seems quieter");
        else
            pline(msgc_youdiscover, "You notice %s, swaying with the music.", a_monnam(mon));
    }
}

void calm_nymphs(int distance)
{
    for (monst *mon = level->monlist; mon; mon = mon->nmon) {
        if (!living(mon) || mon->data->mlet != McNymph || !mon->mcanmove ||
            distance_to_hero(mon) >= distance)
            continue;
        // A sleeping nymph is woken, but in the same step she is made peaceful.
        mon->msleeping = 0;
        msethostility(mon, false, false);
        mon->mavenge = 0;
        if (hero_senses(mon))
            pline(msgc_actionok, "%s listens cheerfully to the music, then seems quieter.",
                  Monnam(mon));
    }
}

void charm_monsters(int distance)
{
    // From inside a monster the music reaches only that monster, whatever the distance.
    if (u.uswallow) {
        if (!resist(u.ustuck, OCLASS_TOOL, 0, 0))
            tamedog(u.ustuck, nullptr);
        return;
    }
    monst *next;
    for (monst *mon = level->monlist; mon; mon = next) {
        // The successor is read before tamedog, so the walk does not depend on what taming does to
        // this monster's link.
        next = mon->nmon;
        // Here a monster exactly at the limit is included, unlike in the other music effects.
        if (living(mon) && distance_to_hero(mon) <= distance &&
            !resist(mon, OCLASS_TOOL, 0, 0))
            tamedog(mon, nullptr);
    }
}

// A flute or harp without magic: whether the hero's skill makes music of it.
bool plays_well(bool confused) { return rn2(acurr(A_DEX)) + u.ulevel > 25 && !confused; }

// Plays a charged frost or fire horn: asks for a direction, then sends a ray or turns the magic on
// the hero.
void blow_magic_horn(obj *horn, const zd_cmd_arg *arg)
{
    // The charge is spent before the direction is asked, so cancelling wastes it and the horn
    // merely vibrates.
    consume_obj_charge(horn, true);
    schar dx, dy, dz;
    if (!getargdir(arg, nullptr, &dx, &dy, &dz)) {
        pline(msgc_yafm, "%s.", Tobjnam(horn, "vibrate"));
        return;
    }
    if (!dx && !dy && !dz) {
        // A result of 0 or less means no harm was done, and no cause of death needs to be made up.
        if (const int damage = zapyourself(horn, true); damage > 0)
            losehp(damage, killer_msg(DIED, msgprintf("using a magical horn on %sself",
                                                      genders[u.ufemale].him)));
    } else {
        // The strength of the ray is 6 to 11.
        buzz(horn->otyp == FROST_HORN ? 2 : 1, rn2(6) + 6, u.ux, u.uy, dx, dy, 0);
    }
    // Reached after a ray or a blast at oneself, but not after a cancelled direction, so a wasted
    // charge does not identify the horn.
    discover_object(horn->otyp, true, true, false);
}

// Plays instr as if it were of type otyp, which differs from its own type when the hero is
// confused. A magic instrument without charges falls through to its plain counterpart.
void improvise_as(obj *instr, int otyp, bool confused, const zd_cmd_arg *arg)
{
    const bool charged = instr->spe > 0;
    switch (otyp) {
    case MAGIC_FLUTE:
        if (charged) {
            consume_obj_charge(instr, true);
            pline(msgc_actionok, "You produce soft music.");
            put_monsters_to_sleep(u.ulevel * 5);
            exercise(A_DEX, true);
            return;
        }
        [[fallthrough]];
    case WOODEN_FLUTE:
        // With dexterity 18 at level 10 the roll must be 16 or 17, so 2 times in 18. From level 26
        // on it cannot fail, except when confused.
        if (plays_well(confused)) {
            pline(msgc_actionok, "%s.", Tobjnam(instr, "trill"));
            charm_snakes(u.ulevel * 3);
        } else {
            pline(msgc_failrandom, "%s.", Tobjnam(instr, "toot"));
        }
        exercise(A_DEX, true);
        return;
    case FROST_HORN:
    case FIRE_HORN:
        if (charged) {
            blow_magic_horn(instr, arg);
            return;
        }
        [[fallthrough]];
    case TOOLED_HORN:
        pline(msgc_actionok, "You produce a frightful, grave sound.");
        // At level 10 the limit is 300, about 17 squares; the drum below reaches 400, exactly 20.
        awaken_monsters(u.ulevel * 30);
        return;
    case MAGIC_HARP:
        if (charged) {
            consume_obj_charge(instr, true);
            pline(msgc_actionok, "%s very attractive music.", Tobjnam(instr, "produce"));
            // Levels 1 to 3 give 1 and level 10 gives 4; being squared, that is a reach of one or
            // two squares.
            charm_monsters((u.ulevel - 1) / 3 + 1);
            exercise(A_DEX, true);
            return;
        }
        [[fallthrough]];
    case WOODEN_HARP:
        if (plays_well(confused)) {
            pline(msgc_actionok, "%s %s.", The(xname(instr)), "produces a lilting melody");
            calm_nymphs(u.ulevel * 3);
        } else {
            pline(msgc_failrandom, "%s %s.", The(xname(instr)), "twangs");
        }
        exercise(A_DEX, true);
        return;
    case BUGLE:
        pline(msgc_actionok, "You extract a loud noise from %s.", the(xname(instr)));
        awaken_soldiers(&youmonst);
        return;
    case DRUM_OF_EARTHQUAKE:
        if (charged) {
            consume_obj_charge(instr, true);
            do_earthquake((u.ulevel - 1) / 3 + 1);
            // This limit is the area of the map and does not depend on the hero's level, unlike
            // that of the plain drum.
            awaken_monsters(map_rows * map_cols);
            discover_object(DRUM_OF_EARTHQUAKE, true, true, false);
            return;
        }
        [[fallthrough]];
    case LEATHER_DRUM:
        pline(msgc_actionok, "You beat a deafening row!");
        awaken_monsters(u.ulevel * 40);
        return;
    default: impossible("What a weird instrument (%d)!", int(instr->otyp)); return;
    }
}

// The confused case changes only the type played, not the object, so messages and charges still
// refer to the real instrument.
int improvise(obj *instr, const zd_cmd_arg *arg)
{
    const bool confused = hero_has(CONFUSION);
    int otyp = instr->otyp;
    if (confused) {
        pline(msgc_yafm, "What you produce is quite far from music...");
        otyp = plain_counterpart(otyp);
    } else {
        pline(msgc_occstart, "You start playing %s.", the(xname(instr)));
    }
    improvise_as(instr, otyp, confused, arg);
    // Improvising gives 2, a tune gives 1 and a refusal gives 0; do_play_instrument passes these
    // on unchanged.
    return 2;
}

char note_of(char c) { return char(highc_htob(c)); }

std::string tune_to_play()
{
    // The value 2 means the hero knows the right tune, so it is offered without typing.
    if (u.uevent.uheard_tune == 2 && yn_function("Play the passtune?", ynchars, 'n') == 'y')
        return gamestate.castle_tune;
    const char *line = getlin("What tune are you playing? [5 notes, A-G]", false);
    if (line[0] == '\033')
        return "";
    // Spaces are tidied and each letter is made upper case with H read as B, so that "h" and "B"
    // are the same note when compared.
    return msgcaseconv(msgmungspaces(line), note_of, note_of, note_of);
}

// Opens or closes the first drawbridge next to the hero; whether there was one.
bool work_drawbridge()
{
    // Goes through the hero's own square and the eight around it, and stops after the first bridge
    // so that one tune does not work it twice.
    for (int y = u.uy - 1; y <= u.uy + 1; y++)
        for (int x = u.ux - 1; x <= u.ux + 1; x++) {
            // Copies are passed because find_drawbridge can change them to the bridge's own
            // square; the loop counters must not move.
            int bx = x, by = y;
            if (!isok_position(x, y) || !find_drawbridge(&bx, &by))
                continue;
            // Having opened or closed the bridge proves the tune, so it is offered next time.
            u.uevent.uheard_tune = 2;
            if (level->locations[bx][by].typ == DRAWBRIDGE_DOWN)
                close_drawbridge(bx, by);
            else
                open_drawbridge(bx, by);
            return true;
        }
    return false;
}

// Only looks, without working the bridge: either state of the span counts, and so does a wall
// square belonging to a drawbridge.
bool drawbridge_nearby()
{
    for (int y = u.uy - 1; y <= u.uy + 1; y++)
        for (int x = u.ux - 1; x <= u.ux + 1; x++) {
            if (!isok_position(x, y))
                continue;
            const int typ = level->locations[x][y].typ;
            if (typ == DRAWBRIDGE_UP || typ == DRAWBRIDGE_DOWN ||
                drawbridge_wall_direction(x, y) >= 0)
                return true;
        }
    return false;
}

// A gear is a right note in the right place, a tumbler a right note in the wrong place. If the
// castle's tune were ABCDE, playing ABDCF would give 2 gears for A and B and 2 tumblers for D and
// C.
void answer_like_mastermind(const std::string &tune)
{
    const char *castle = gamestate.castle_tune;
    bool used[5] = {};
    int tumblers = 0, gears = 0;
    // Notes past the fifth are ignored, and a shorter tune is compared only as far as it goes.
    const int played = int(tune.size() < 5 ? tune.size() : 5);
    for (int i = 0; i < played; i++) {
        if (tune[size_t(i)] == castle[i]) {
            gears++;
            used[i] = true;
            continue;
        }
        for (int k = 0; k < 5; k++) {
            // A castle note that its own position matches is kept for that gear, even if the loop
            // has not got there yet. Against ACBDE, playing BFBFF gives one gear for the second B
            // and no tumbler for the first.
            const bool right_there = k < int(tune.size()) && tune[size_t(k)] == castle[k];
            // Each castle note answers once: against ABCDE, playing FAAFF turns one tumbler, not
            // two.
            if (!used[k] && tune[size_t(i)] == castle[k] && !right_there) {
                tumblers++;
                used[k] = true;
                break;
            }
        }
    }
    const auto s = [](int n) { return n == 1 ? "" : "s"; };
    if (tumblers && gears)
        You_hear(msgc_hint, "%d tumbler%s click and %d gear%s turn.", tumblers, s(tumblers),
                 gears, s(gears));
    else if (tumblers)
        You_hear(msgc_hint, "%d tumbler%s click.", tumblers, s(tumblers));
    else if (gears)
        You_hear(msgc_hint, "%d gear%s turn.", gears, s(gears));
    // An exact match never gets here, but a longer tune whose first five notes are right does, and
    // it teaches the tune without moving the bridge.
    if (gears == 5)
        u.uevent.uheard_tune = 2;
}

// Returns 1 in each case, even when the tune has no effect or its entry was cancelled.
int play_tune(obj *instr)
{
    const std::string tune = tune_to_play();
    pline(msgc_occstart, "You extract a strange sound from %s!", the(xname(instr)));
    if (!on_level(&u.uz, &gamestate.topology.d_stronghold_level))
        return 1;
    // The right tune is tested before hearing, so a deaf hero can still work the bridge and only
    // misses the clues.
    if (tune == gamestate.castle_tune) {
        work_drawbridge();
        return 1;
    }
    if (!canhear())
        return 1;
    // Raises only 0 to 1, so that a tune already known, marked by 2, is not forgotten.
    if (u.uevent.uheard_tune == 0)
        u.uevent.uheard_tune = 1;
    if (drawbridge_nearby())
        answer_like_mastermind(tune);
    return 1;
}

}  // namespace

// Upper case, with H turned into B, as in the German naming of notes.
int highc_htob(int c)
{
    const char up = highc(char(c));
    return up == 'H' ? 'B' : up;
}

// Wakes all living monsters closer than the squared limit, and may frighten the nearer ones.
void awaken_monsters(int distance)
{
    for (monst *mon = level->monlist; mon; mon = mon->nmon) {
        if (!living(mon))
            continue;
        const int d = distance_to_hero(mon);
        if (d >= distance)
            continue;
        // The frozen count is cleared together with setting mcanmove, so the two do not contradict
        // each other.
        mon->mfrozen = 0;
        mon->mcanmove = 1;
        mon->msleeping = 0;
        // Only the inner third of the squared range can flee: for a limit of 300 that means below
        // 100, so less than 10 squares away. A monster that resists is awake but stands its
        // ground.
        if (d < distance / 3 && !resist(mon, OCLASS_TOOL, 0, 0))
            monflee(mon, 0, false, true);
    }
}

// Has no distance limit: living mercenaries anywhere on the level are woken and turned hostile,
// except those marked isgd. The culprit only affects which message channel is used.
void awaken_soldiers(monst *culprit)
{
    for (monst *mon = level->monlist; mon; mon = mon->nmon) {
        if (!living(mon) || !(mon->data->mflags2 & FlMerc) || mon->isgd)
            continue;
        mon->mfrozen = 0;
        msethostility(mon, true, false);
        mon->mcanmove = 1;
        mon->msleeping = 0;
        if (msensem(&youmonst, mon) & seen_senses)
            pline(culprit == &youmonst ? msgc_actionok : msgc_moncombatbad,
                  "%s is now ready for battle!", Monnam(mon));
        else
            pline_once(msgc_levelsound, "You hear the rattle of battle gear being readied.");
    }
}

// Entry point for playing an instrument. Refusals return 0 before any question is asked.
int do_play_instrument(obj *instr, const zd_cmd_arg *arg)
{
    if (u.uinwater) {
        pline(msgc_cancelled, "You can't play music underwater!");
        return 0;
    }
    if (is_blown(instr->otyp) && form_cannot_blow()) {
        pline(msgc_cancelled, "You are incapable of playing %s in your current form!",
              the(xname(instr)));
        return 0;
    }
    // Drums cannot carry a tune, so they skip the question and are always improvised. For the rest
    // "no" is the default answer and leads to play_tune.
    if (!is_drum(instr->otyp) && yn_function("Improvise?", ynchars, 'n') == 'n')
        return play_tune(instr);
    return improvise(instr, arg);
}
