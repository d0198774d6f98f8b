// Level teleportation of the hero and of monsters: the random destination, the controlled
// choice with its prompt loop, leaving the dungeon upwards, and the level teleporter trap.

#include "level_tele.h"

#include <algorithm>
#include <string_view>

#include "ascii.h"
#include "body_part.h"
#include "display.h"
#include "display_effects.h"
#include "dungeon.h"
#include "end.h"
#include "engrave.h"
#include "gamestate.h"
#include "golevel.h"
#include "invent.h"
#include "leash.h"
#include "level_types.h"
#include "makemon.h"
#include "messagechannel.h"
#include "messages.h"
#include "migrate.h"
#include "mkobj.h"
#include "mon_goal.h"
#include "mon_names.h"
#include "mondata.h"
#include "monst_types.h"
#include "objclass.h"
#include "overview.h"
#include "permonst.h"
#include "prompts.h"
#include "prop.h"
#include "rng.h"
#include "shk.h"
#include "teleport.h"
#include "trap.h"
#include "zandrel_types.h"

namespace {

// Moves the hero or a monster to another level. level_tele_impl settles a target, as a depth or as
// an exact level from the debug chooser, turns it into a d_level and hands that to schedule_goto.
// With control the target comes from the prompt in controlled_choice, otherwise from
// random_teleport_level. Depths run through the whole dungeon while dlevel counts inside one
// branch, so depth_start converts between them. Monsters go through mlevel_tele_trap, which shares
// the random depth but moves them with migrate_to_level.
constexpr int max_prompt_tries = 10;

bool on_knox() { return on_level(&u.uz, &gamestate.topology.d_knox_level); }
bool in_sokoban() { return u.uz.dnum == gamestate.topology.d_sokoban_dnum; }
bool levitating() { return u_have_property(LEVITATION, any_reason, false) != 0; }
bool flying() { return u_have_property(FLYING, any_reason, false) != 0; }

const dungeon &current_dungeon() { return gamestate.dungeons[u.uz.dnum]; }
int bottom_depth(const dungeon &d) { return d.depth_start + d.num_dunlevs - 1; }

// The depths an uncontrolled teleport may reach from the hero's dungeon.
void teleport_range(int &low, int &high)
{
    const dungeon &d = current_dungeon();
    if (In_quest(&u.uz)) {
        const xchar locate = gamestate.topology.d_qlocate_level.dlevel;
        // Until the hero has been as deep as the locate level, that level is the limit; afterwards
        // the whole branch is open. With depth_start 11, locate 5 and level 3 reached, the range
        // is 11 to 15.
        const int levels = d.dunlev_ureached < locate ? locate : d.num_dunlevs;
        low = d.depth_start;
        high = d.depth_start + levels - 1;
        return;
    }
    low = 1;
    high = bottom_depth(d);
    // Before the invocation the bottom level of hell is kept out of range.
    if (In_hell(&u.uz) && !u.uevent.invoked)
        high--;
}

// Where a typed answer leads: a level name or a number, read without overflow; false for
// text that names no depth.
bool typed_depth(const char *text, int &depth, bool &number)
{
    // A result of 0 counts as no name matched, and the text is then read as a number.
    if (schar named = lev_by_name(text)) {
        depth = named;
        number = false;
        return true;
    }
    const char *p = text + (*text == '-');
    if (!ascii_isdigit(*p))
        return false;
    int value = 0;
    // The cap is applied after each digit, so no step goes beyond 100009 however long the input
    // is. Text after the digits is ignored: "12abc" gives 12.
    for (; ascii_isdigit(*p); p++)
        value = std::min(value * 10 + (*p - '0'), 10000);
    depth = *text == '-' ? -value : value;
    number = true;
    return true;
}

// The hero types "0": a trip to nowhere, survived only by life saving.
void go_to_nowhere()
{
    const bool loud = youmonst.data && youmonst.data->msound != MsSilent;
    pline_implied(msgc_badidea, "You %s in agony as your %s begins to warp...",
                  loud ? "scream" : "writhe", body_part(PART_BODY));
    windowprocs.win_pause(P_MESSAGE);
    pline(msgc_fatal_predone, "You cease to exist.");
    if (invent)
        pline(msgc_consequence, "Your possessions land on the %s with a thud.",
              surface(u.ux, u.uy));
    done(DIED, "committed suicide");
    pline_implied(msgc_statusheal, "An energized cloud of dust begins to coalesce.");
    pline(msgc_statusheal, "Your %s rematerializes%s.", body_part(PART_BODY),
          invent ? ", and you gather up all your possessions" : "");
}

// The debug chooser: a level picked from the dungeon overview.
enum class choice { abandon, random, depth, fixed };

choice choose_from_overview(d_level &fixed)
{
    schar rlev = 0;
    xchar rdgn = 0;
    if (!print_dungeon(true, &rlev, &rdgn))
        return choice::abandon;
    fixed = {rdgn, rlev};
    // From outside the endgame, any endgame level chosen is turned into the earth level, and a
    // hero without the amulet is given one.
    if (In_endgame(&fixed) && !In_endgame(&u.uz)) {
        fixed = gamestate.topology.d_earth_level;
        const bool handed = !carrying(AMULET_OF_ZADUZI);
        if (handed)
            addinv(mksobj(level, AMULET_OF_ZADUZI, true, false, rng_main));
        pline(msgc_debug, "%s.",
              handed ? "Destination is earth level with the amulet" : "Destination is earth level");
    }
    return choice::fixed;
}

// The prompt loop of a controlled teleport.
choice controlled_choice(bool wizard_tele, int &depth, bool &number, d_level &fixed)
{
    const bool confused = u_have_property(CONFUSION, any_reason, false) != 0;
    for (int tries = 1;; tries++) {
        number = false;
        const char *prompt =
            tries == 1     ? "To what level do you want to teleport?"
            : wizard_tele ? "To what level do you want to teleport? [type a number or ? for a menu]"
                          : "To what level do you want to teleport? [type a number]";
        const char *answer = getlin(prompt, false);
        const bool escaped = answer[0] == '\033';
        // Confusion is tested before escape, so a confused hero can't reliably back out: a nonzero
        // rnl(5) turns the answer into a random trip. "*" is exempt, as it asks for a random trip
        // anyway.
        if ((escaped || std::string_view(answer) != "*") && confused && rnl(5)) {
            pline(msgc_substitute, "Oops...");
            return choice::random;
        }
        if (escaped)
            return choice::abandon;
        if (std::string_view(answer) == "*")
            return choice::random;
        if (wizard_tele && std::string_view(answer) == "?")
            return choose_from_overview(fixed);
        // A typed 0 is held back for the question below, while text that names no depth leaves
        // number false and goes round again.
        if (typed_depth(answer, depth, number) && (depth != 0 || !number))
            return choice::depth;
        // This comes before the question about 0, so a tenth failed answer, 0 included, ends in a
        // random trip.
        if (tries >= max_prompt_tries)
            return choice::random;
        if (number) {
            if (yn_function("Go to Nowhere.  Are you sure?", "ynq", 'q') != 'y')
                return choice::abandon;
            go_to_nowhere();
            return choice::abandon;
        }
    }
}

// A negative depth takes the hero out of the top of the dungeon.
[[noreturn]] void leave_dungeon_upwards(int depth)
{
    // The shop is left while u.uz still names the level it is on; the death branches below change
    // u.uz.
    if (*u.ushops)
        u_left_shop(u.ushops_left, true);
    u.ushops[0] = u.ushops0[0] = '\0';
    // The death branches set u.uz to a place outside the dungeon before calling done; this copy
    // puts the hero back if done returns.
    const d_level here = u.uz;
    bool died = false;
    const char *phrase = nullptr;
    // Heaven, at -10 and beyond, kills whatever the hero can do. From -1 to -9 a levitating or
    // flying hero lands unhurt.
    if (depth <= -10) {
        pline(msgc_outrobad, "You arrive in heaven.");
        verbalize(msgc_outrobad, "Thou art early, but we'll admit thee.");
        u.uz = {0, -10};
        done(DIED, "went to heaven prematurely");
        died = true;
    } else {
        if (depth == -9) {
            pline(msgc_outrobad, "You feel deliriously happy. ");
            pline(msgc_outrobad, "(In fact, you're on Cloud 9!) ");
            windowprocs.win_pause(P_MESSAGE);
        } else {
            pline(msgc_outrobad, "You are now high above the clouds...");
        }
        if (levitating()) {
            phrase = "float gently down to earth";
        } else if (flying()) {
            phrase = "fly down to the ground";
        } else {
            pline(msgc_outrobad, "Unfortunately, you don't know how to fly.");
            pline(msgc_outrobad, "You plummet a few thousand feet to your death.");
            u.uz = {0, 0};
            done(DIED, u.ufemale ? "teleported out of the dungeon and fell to her death"
                                 : "teleported out of the dungeon and fell to his death");
            died = true;
        }
    }
    // A hero who survives the death still leaves the game as escaped. The paths without a death
    // have set phrase already.
    if (died) {
        phrase = "find yourself back on the surface";
        u.uz = here;
    }
    pline(msgc_outrobad, "You %s.", phrase);
    done_noreturn(ESCAPED, "teleported to safety");
}

}  // namespace

// On d_knox_level, in the endgame and otherwise one time in five, the answer is the current depth,
// which the callers here take as a failed teleport.
int random_teleport_level()
{
    const int current = depth(&u.uz);
    if (on_knox() || !rn2_on_rng(5, rng_levport_results) || In_endgame(&u.uz))
        return current;
    int low, high;
    teleport_range(low, high);
    // Rolls evenly from low to three levels below the hero, leaving out the current depth. With
    // low 1 and current 5 the roll gives 1 to 7, and then 5, 6 and 7 move up to 6, 7 and 8.
    int d = low + rn2_on_rng(current - low + 3, rng_levport_results);
    if (d >= current)
        d++;
    if (d > high) {
        d = high;
        // Stopping at high would keep a hero on the bottom level in place, so the trip goes one to
        // three levels above high instead.
        if (Is_botlevel(&u.uz))
            d = high - (1 + rn2(3));
    }
    // Going up from the bottom of a short dungeon can pass its top: high 2 less 3 gives -1, which
    // is raised to low.
    if (d < low) {
        d = low;
        if (d == current)
            d = std::min(current + 1 + rn2(3), high);
    }
    return d;
}

// wizard_tele lifts the ban for the amulet, the endgame and Sokoban, and gives control even to a
// stunned hero.
void level_tele_impl(bool wizard_tele)
{
    if ((carrying(AMULET_OF_ZADUZI) || In_endgame(&u.uz) || in_sokoban()) && !wizard_tele) {
        pline(msgc_hint, "You feel very disoriented for a moment.");
        return;
    }
    const bool controlled = wizard_tele || (u_have_property(TELEPORT_CONTROL, any_reason, false) &&
                                            !u_have_property(STUNNED, any_reason, false));
    int d = 0;
    bool number = false;
    d_level fixed{};
    choice how = controlled ? controlled_choice(wizard_tele, d, number, fixed) : choice::random;
    if (how == choice::abandon)
        return;
    const int current = depth(&u.uz);
    if (how == choice::depth && d > 0) {
        if (on_knox()) {
            pline(msgc_hint, "You shudder for a moment.");
            return;
        }
        // Inside the quest a typed number counts from the top of that branch: 3 with depth_start
        // 11 becomes depth 13. A named level already gives a real depth and is not shifted.
        if (number && In_quest(&u.uz))
            d += current_dungeon().depth_start - 1;
    }
    if (how == choice::random) {
        d = random_teleport_level();
        if (d == current) {
            pline(msgc_failrandom, "You shudder for a moment.");
            return;
        }
    }
    if (!next_to_u()) {
        pline(msgc_failcurse, "You shudder for a moment.");
        return;
    }
    d_level dest{};
    if (how == choice::fixed) {
        dest = fixed;
    } else if (In_endgame(&u.uz)) {
        const int planes = current_dungeon().num_dunlevs;
        // Negative numbers count back from num_dunlevs here: with 6 levels, -1 leads to dlevel 5
        // and -5 to dlevel 1, while -6 and 0 are refused.
        if (d >= 0 || d <= -planes) {
            pline(msgc_debug, "You can't get there from here.");
            return;
        }
        dest = {u.uz.dnum, xchar(planes + d)};
    } else if (d < 0) {
        leave_dungeon_upwards(d);
    } else if (u.uz.dnum == gamestate.topology.d_medusa_level.dnum &&
               d > bottom_depth(current_dungeon())) {
        find_hell(&dest);
    } else {
        const dungeon &here = current_dungeon();
        // Applies to a chosen depth the limit that teleport_range sets for a random one.
        if (!wizard_tele && In_hell(&u.uz) && !u.uevent.invoked && d >= bottom_depth(here)) {
            d = bottom_depth(here) - 1;
            pline(msgc_yafm, "Sorry...");
        }
        if (In_quest(&u.uz) && d < here.depth_start)
            d = here.depth_start;
        get_level(&dest, d);
    }
    schedule_goto(&dest, false, false, 0, nullptr, nullptr);
    // While monsters are moving the trip is only scheduled, since the code that moves them is
    // still at work on this level.
    if (!flags.mon_moving)
        deferred_goto();
}

void level_tele() { level_tele_impl(false); }

void level_tele_trap(trap *ttmp)
{
    pline_implied(msgc_nonmonbad, "You %s onto a level teleport trap!",
                  levitating() ? "float" : locomotion(youmonst.data, "step"));
    if (u_have_property(ANTIMAGIC, any_reason, false) || In_endgame(&u.uz)) {
        if (u_have_property(ANTIMAGIC, any_reason, false))
            shieldeff(u.ux, u.uy);
        pline(msgc_nonmongood, "You feel a wrenching sensation.");
        return;
    }
    pline(msgc_nonmonbad, u_have_property(BLINDED, any_reason, false)
                              ? "You are momentarily disoriented."
                              : "You are momentarily blinded by a flash of light.");
    // The square is copied first because the trap is gone after deltrap. It is used up before
    // level_tele runs, so it stays gone even when the teleport then fails.
    const xchar x = ttmp->tx, y = ttmp->ty;
    deltrap(level, ttmp);
    newsym(x, y);
    level_tele();
}

// Returns 0 when the monster stays and 3 once it has been sent away; the trap itself is not
// removed. The level tests and the random depth use the hero's u.uz, so the monster has to be on
// the hero's level. force_it matters only for a leashed pet.
int mlevel_tele_trap(monst *mtmp, trap *ttmp, bool force_it, bool in_sight)
{
    if (mtmp == u.ustuck || mtmp == u.usteed)
        return 0;
    if (mtmp->mleashed && !teleport_pet(mtmp, force_it))
        return 0;
    const bool tame = mtmp->mtame;
    d_level dest{};
    xchar arrival = ARRIVE_RANDOM;
    switch (ttmp->ttyp) {
    case HOLE:
    case TRAPDOOR:
        // Tested before the bottom level, so that a hole in the stronghold leads to hell even if
        // no level lies below it in its own branch.
        if (on_level(&u.uz, &gamestate.topology.d_stronghold_level)) {
            find_hell(&dest);
        } else if (Is_botlevel(&u.uz)) {
            if (in_sight && ttmp->tseen)
                pline(tame ? msgc_petwarning : msgc_monneutral, "%s avoids the %s.",
                      Monnam(mtmp), ttmp->ttyp == HOLE ? "hole" : "trap");
            return 0;
        } else {
            dest = {u.uz.dnum, xchar(u.uz.dlevel + 1)};
        }
        break;
    case MAGIC_PORTAL:
        if (In_endgame(&u.uz) &&
            (mon_has_amulet(mtmp) || is_home_elemental(&u.uz, mtmp->data))) {
            // Elementals are held back without a message, and the portal is then not revealed.
            if (in_sight && mtmp->data->mlet != McElemental) {
                pline(ttmp->tseen ? msgc_monneutral : msgc_discoverportal,
                      "%s seems to shimmer for a moment.", Monnam(mtmp));
                seetrap(ttmp);
            }
            return 0;
        }
        dest = ttmp->dst;
        arrival = ARRIVE_PORTAL;
        break;
    case LEVEL_TELEPORTER: {
        if (mon_has_amulet(mtmp) || In_endgame(&u.uz)) {
            if (in_sight)
                pline(tame ? msgc_petneutral : msgc_monneutral,
                      "%s seems very disoriented for a moment.", Monnam(mtmp));
            return 0;
        }
        const int d = random_teleport_level();
        if (d == depth(&u.uz)) {
            if (in_sight)
                pline(tame ? msgc_petfatal : msgc_monneutral, "%s shudders for a moment.",
                      Monnam(mtmp));
            return 0;
        }
        get_level(&dest, d);
        break;
    }
    default:
        return 0;
    }
    if (in_sight) {
        // The message channel depends on whether the trap was known before, so tseen has to be
        // read ahead of seetrap.
        pline(tame ? msgc_petfatal : ttmp->tseen ? msgc_monneutral : msgc_youdiscover,
              "Suddenly, %s disappears out of sight.", mon_nam(mtmp));
        seetrap(ttmp);
    }
    migrate_to_level(mtmp, ledger_no(&dest), arrival, nullptr);
    return 3;
}
