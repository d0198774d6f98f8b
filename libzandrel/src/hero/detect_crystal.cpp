// The crystal ball: its misfires when cursed, the visions of a hallucinating gazer, and the
// gaze that looks for a class of objects or monsters, for traps, or for a distant place.

#include "detect.h"

#include "detect_internal.h"
#include "do_name.h"
#include "drawing.h"
#include "dungeon.h"
#include "gamestate.h"
#include "invent.h"
#include "messagechannel.h"
#include "messages.h"
#include "mondata.h"
#include "move.h"
#include "o_init.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "potion.h"
#include "prompts.h"
#include "prop.h"
#include "rng.h"
#include "terrain.h"
#include "turnloop.h"
#include "you.h"
#include "zandrel_types.h"

#include <iterator>

namespace {

// Twenty draws over five kinds give each kind four chances. The spare range also lets
// use_crystal_ball find a second kind from the same draw, r / 5, which runs from 0 to 3 and so can
// never be the explosion.
constexpr int misfire_draws = 20, misfire_kinds = 5, explosion = 4;
constexpr int trouble_turns = 100, explosion_damage = 30, gaze_turns = 10;
constexpr int wizard_chance = 100;
constexpr char escape_key = '\033';

// Holds a pointer to a member of the topology rather than a level, so the table can be constant
// while the place is read from the current game at each gaze.
struct detectable_place {
    const char *name;
    d_level dgn_topology::*where;
};

// clang-format off
//   name                               where
constexpr detectable_place level_detects[] = {
    {"Delphi",                          &dgn_topology::d_oracle_level},
    {"Medusa's lair",                   &dgn_topology::d_medusa_level},
    {"a castle",                        &dgn_topology::d_stronghold_level},
    {"the Wizard of Zaduzi's tower",    &dgn_topology::d_wiz1_level},
};
// clang-format on
static_assert(std::size(level_detects) == 4);

uint32_t timeout_of(youprop property) { return u.uintrinsic[property] & intrinsic_timeout_mask; }

bool is_quit_key(char key) { return key == ' ' || key == '\r' || key == '\n' || key == escape_key; }

// A polymorphed hero's sex is kept apart from that of its own form, so the two cases read
// different fields.
bool female_form() { return u.umonnum == u.umonster ? u.ufemale : u.mfemale; }

// Where a place lies from the hero: the first words inside the hero's dungeon, the second
// outside it.
const char *level_distance(const d_level &where)
{
    // Depth grows downwards, so a negative difference means that the place is deeper than the
    // hero. From depth 5, a place at depth 12 gives -7, which is "below you" in the same dungeon.
    const int d = depth(&u.uz) - depth(&where);
    const bool here = u.uz.dnum == where.dnum;
    if (d < 0) {
        // The limit varies from 8 to 10 at each call. A place 9 levels down is "far below" one
        // time in three, 11 or more is so each time, and 8 never is.
        if (d < -(8 + rn2(3)))
            return here ? "far below" : "far away";
        if (d != -1)
            return here ? "below you" : "away below you";
        return here ? "just below" : "in the distance";
    }
    if (d == 0)
        return here ? "near you" : "in the distance";
    if (d > 8 + rn2(3))
        return here ? "far above" : "far away";
    if (d > 1)
        return here ? "above you" : "away above you";
    return here ? "just above" : "in the distance";
}

// A cursed ball with charges turns on the gazer.
void misfire(obj *ball, int kind)
{
    // Kinds 0 to 3 break out to the charge at the end; the explosion returns early because there
    // is no ball left to charge.
    switch (kind) {
    case 0: pline(msgc_failrandom, "%s too much to comprehend!", Tobjnam(ball, "are")); break;
    case 1:
        pline(msgc_statusbad, "%s you!", Tobjnam(ball, "confuse"));
        // The time still left is added to the new roll, so a second misfire lengthens the
        // confusion instead of replacing it. Blindness and hallucination below do the same.
        make_confused(int32_t(timeout_of(CONFUSION)) + rnd(trouble_turns), false);
        break;
    case 2:
        // Resistance spares the eyes but not the ball, which still loses its charge after the
        // break.
        if (resists_blnd(&youmonst)) {
            pline(msgc_playerimmune, "%s your vision.  You are unaffected!",
                  Tobjnam(ball, "assault"));
            break;
        }
        pline(msgc_statusbad, "%s your vision!", Tobjnam(ball, "damage"));
        make_blinded(int32_t(timeout_of(BLINDED)) + rnd(trouble_turns), false);
        // Asked after the blindness is set: a hero who can see in spite of it is told so at once.
        if (!hero_blind())
            pline(msgc_statusheal, "Your vision quickly clears.");
        break;
    case 3:
        pline(msgc_statusbad, "%s your mind!", Tobjnam(ball, "zap"));
        make_hallucinated(int32_t(timeout_of(HALLUC)) + rnd(trouble_turns), false);
        break;
    default:
        pline(msgc_substitute, "%s!", Tobjnam(ball, "explode"));
        // The name is printed before this call, while the ball still exists. The ball is gone
        // before the damage is dealt, so it does not outlast a fatal explosion.
        useup(ball);
        losehp(rnd(explosion_damage), "an exploding crystal ball");
        return;
    }
    consume_obj_charge(ball, true);
}

void hallucinated_vision(obj *ball)
{
    // With no charges there is no vision to pay for: the hero just learns the ball's state, and
    // the message class differs if that was known already.
    if (!ball->spe) {
        pline(ball->known ? msgc_cancelled1 : msgc_failcurse, "All you see is funky %s haze.",
              hcolor("black"));
        ball->known = 1;
        return;
    }
    // Six equally likely visions, none of which detects anything, yet each costs a charge.
    switch (rn2(6)) {
    case 0: pline(msgc_yafm, "You grok some groovy globs of incandescent lava."); break;
    case 1:
        pline(msgc_yafm, "Whoa!  Psychedelic colors, %s!", female_form() ? "babe" : "dude");
        break;
    case 2: pline(msgc_yafm, "The crystal pulses with sinister %s light!", hcolor("black")); break;
    case 3: pline(msgc_yafm, "You see goldfish swimming above fluorescent rocks."); break;
    case 4:
        pline(msgc_yafm, "You see tiny snowflakes spinning around a miniature farmhouse.");
        break;
    default: pline(msgc_yafm, "Oh wow... like a kaleidoscope!"); break;
    }
    consume_obj_charge(ball, true);
}

// Looks for what the symbol stands for; 1 when nothing was found.
int gaze_for(char symbol)
{
    // This symbol stands for a mimic posing as a strange object, so it is turned into the mimic
    // class's own symbol before the lookups.
    if (symbol == ']')
        symbol = def_monsyms[McMimic];
    // Objects are tried before monsters, so a symbol used by both kinds looks for objects. The
    // null item tells the detections that a crystal ball is asking.
    const int oclass = def_char_to_objclass(symbol);
    if (oclass != OCLASS_COUNT)
        return object_detect(nullptr, oclass);
    const int mclass = def_char_to_monclass(symbol);
    if (mclass != McCount)
        return monster_detect(nullptr, mclass);
    if (symbol == '^')
        return trap_detect(nullptr);
    // A symbol that means none of these shows one of the four places, each with one chance in
    // four. It counts as a success, so the caller adds no message about an unclear vision.
    const detectable_place &place = level_detects[rn2(int(std::size(level_detects)))];
    const d_level &where = gamestate.topology.*place.where;
    pline(msgc_youdiscover, "You see %s, %s.", place.name, level_distance(where));
    return 0;
}

}  // namespace

void use_crystal_ball(obj *ball)
{
    // Refused before the draw, the charge and the wait, so a blind hero loses nothing here.
    if (hero_blind()) {
        pline(msgc_cancelled1, "Too bad you can't see %s.", the(xname(ball)));
        return;
    }
    // Drawn for every gaze that gets this far, even when the ball cannot misfire, so this
    // generator advances by one draw whatever the ball's state.
    const int r = rn2_on_rng(misfire_draws, rng_crystal_ball);
    if (ball->cursed && ball->spe > 0) {
        // For an artifact, the draws 4, 9, 14 and 19 would all explode; dividing by 5 turns them
        // into kinds 0, 1, 2 and 3.
        int kind = r % misfire_kinds;
        // An artifact ball never explodes.
        if (kind == explosion && ball->oartifact)
            kind = r / misfire_kinds;
        misfire(ball, kind);
        return;
    }
    // Comes after the misfire test, so a cursed ball with charges misfires for a hallucinating
    // hero too.
    if (detection::hero_hallucinating()) {
        hallucinated_vision(ball);
        return;
    }

    pline(msgc_uiprompt, "You may look for an object or monster symbol.");
    const char symbol = query_key("What do you look for?", NQKF_SYMBOL, nullptr);
    // The last point at which the hero can back out; the turns and the charge are spent below.
    if (is_quit_key(symbol)) {
        pline(msgc_cancelled, "Never mind.");
        return;
    }
    pline(msgc_occstart, "You peer into %s...", the(xname(ball)));
    // The wait of 1 to 10 turns comes before the charges are looked at, so an empty ball costs the
    // time as well.
    helpless(rnd(gaze_turns), hr_busy, "gazing into a crystal ball",
             "You finish your crystal-gazing.");
    if (!ball->spe) {
        pline(ball->known ? msgc_cancelled1 : msgc_nospoil, "The vision is unclear.");
        return;
    }
    discover_object(CRYSTAL_BALL, true, true, false);
    // Paid before the search, so a gaze that finds nothing uses a charge all the same.
    consume_obj_charge(ball, true);
    if (!gaze_for(symbol))
        return;
    // Reached only when the search found nothing; one such failure in a hundred shows the Wizard
    // instead.
    if (!rn2(wizard_chance))
        pline(msgc_failrandom, "You see the Wizard of Zaduzi gazing out at you.");
    else
        pline(msgc_nospoil, "The vision is unclear.");
}
