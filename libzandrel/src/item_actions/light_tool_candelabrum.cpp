// Candles applied (attached to a carried Candelabrum of Invocation, or lit), and the
// Candelabrum itself lit and snuffed, with its fast burning off the invocation position.

#include "light_tool.h"

#include <cstring>

#include "dungeon.h"
#include "gamestate.h"
#include "invent.h"
#include "light.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "move.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "pickup.h"
#include "prompts.h"
#include "timer.h"
#include "turnloop.h"
#include "you.h"

namespace {

constexpr int candelabrum_capacity = 7;

// Returns the first Candelabrum holding fewer than seven candles. A full one is passed over, so
// use_candle then treats the candles as plain lights without asking.
obj *carried_candelabrum_with_room()
{
    for (obj *o = invent; o; o = o->nobj)
        if (o->otyp == CANDELABRUM_OF_INVOCATION && o->spe < candelabrum_capacity)
            return o;
    return nullptr;
}

bool wants_to_attach(obj *candles, obj *candelabrum)
{
    const char *prompt = msgprintf("Attach %s", the(xname(candles)));
    // The size of " to ?" reserves room for the text that joins both names in the final question.
    // The full name is tried first, then the simple type name, then "it". The default answer is
    // no, which leads use_candle on to lighting the stack.
    const char *target = safe_qbuf(prompt, sizeof(" to ?"), the(xname(candelabrum)),
                                   the(simple_typename(candelabrum->otyp)), "it");
    return yn_function(msgprintf("%s to %s?", prompt, target), ynchars, 'n') == 'y';
}

// The caller must pass a Candelabrum with room, so had is below seven and at least one candle is
// attached. The stack is used up at the end and must not be touched afterwards.
void attach_candles(obj *candles, obj *candelabrum)
{
    const int had = candelabrum->spe;
    // With 5 candles attached and a stack of 4, the sum 9 exceeds 7, so left is 4 - (7 - 5) = 2.
    // Two candles are split off, two stay in the stack, and the new count is exactly 7.
    if (candles->quan + had > candelabrum_capacity) {
        // The split-off part stays behind; candles keeps exactly the room left.
        const int32_t left = candles->quan - (candelabrum_capacity - had);
        splitobj(candles, left);
    }
    const bool many = candles->quan > 1;
    const char *word = many ? "candles" : "candle";
    pline(msgc_actionok, "You attach %d%s %s to %s.", int(candles->quan), had ? " more" : "",
          word, the(xname(candelabrum)));
    // All attached candles share one age, and the shorter one wins: 200 joined by 150 gives 150.
    // An empty Candelabrum takes the age of the candles whatever its own age was.
    if (!had || candelabrum->age > candles->age)
        candelabrum->age = candles->age;
    candelabrum->spe = schar(had + candles->quan);
    const bool lit = candelabrum->lamplit;
    if (lit && !candles->lamplit)
        pline_implied(msgc_consequence, "The new %s magically %s!", word, vtense(word, "ignite"));
    else if (!lit && candles->lamplit)
        pline_implied(msgc_consequence, "%s out.", many ? "They go" : "It goes");
    if (candles->unpaid) {
        const char *pronoun = many ? "them" : "it";
        verbalize(msgc_unpaid, "You %s %s, you bought %s!", lit ? "burn" : "use", pronoun,
                  pronoun);
    }
    if (had < candelabrum_capacity && candelabrum->spe == candelabrum_capacity)
        pline_implied(msgc_hint, "%s now has seven%s candles attached.", The(xname(candelabrum)),
              lit ? " lit" : "");
    // This has to follow the change of spe, since the light depends on the new number of candles.
    if (lit)
        obj_merge_light_sources(candelabrum, candelabrum);
    // A burning stack is put out before it is used up, so that no burning stays tied to an object
    // that is gone. The messages above needed its lamplit flag and therefore come first.
    if (candles->lamplit)
        end_burn(candles, true);
    useupall(candles);
    candelabrum->owt = weight(candelabrum);
}

const char *candle_word(const obj *candelabrum)
{
    return candelabrum->spe == 1 ? "candle" : "candles";
}

int candelabrum_fails(obj *candelabrum)
{
    // When the hero is swallowed or already knows of the curse, the failure was foreseeable;
    // otherwise it is reported as one caused by an unknown curse. The choice precedes the setting
    // of bknown below.
    const msg_channel msgc =
        (u.uswallow || candelabrum->bknown) ? msgc_cancelled1 : msgc_failcurse;
    const char *word = candle_word(candelabrum);
    if (hero_cannot_see())
        pline(msgc, "The %s %s seem to have lit.", word,
              candelabrum->spe == 1 ? "doesn't" : "don't");
    else
        pline(msgc, "The %s %s for a moment, then %s.", word, vtense(word, "flicker"),
              vtense(word, "die"));
    candelabrum->bknown = 1;
    return 1;
}

void announce_candelabrum(obj *candelabrum)
{
    const bool blind = hero_cannot_see();
    const int count = candelabrum->spe;
    // Only a full set of seven burns brightly. With fewer, the hero is told the count, which is at
    // least one because use_candelabrum turns an empty Candelabrum away earlier.
    if (count == candelabrum_capacity) {
        pline(msgc_actionok, "%s's candles burn%s", The(xname(candelabrum)),
              blind ? "." : " brightly!");
        return;
    }
    pline(msgc_hint, "There %s only %d %s in %s.", count == 1 ? "is" : "are", count,
          candle_word(candelabrum), the(xname(candelabrum)));
    if (!blind)
        pline_implied(msgc_substitute, "%s lit.  %s dimly.", count == 1 ? "It is" : "They are",
              Tobjnam(candelabrum, "shine"));
}

void candelabrum_burn_rate(obj *candelabrum, bool at_invocation)
{
    // A staircase counts as being off the invocation position. On the position with fewer than
    // seven candles neither branch applies: nothing is halved and nothing is learned.
    if (!at_invocation || On_stairs(u.ux, u.uy)) {
        pline_implied(msgc_hint, "The %s %s being rapidly consumed!", candle_word(candelabrum),
              candelabrum->spe == 1 ? "is" : "are");
        // Half of the remaining time is lost at each lighting, rounded up: 401 becomes 201, and 1
        // stays 1, so this never uses up the last of it. Snuffing and relighting halves it again.
        // It has to happen before begin_burn, so that the burning starts from the reduced age.
        candelabrum->age = (candelabrum->age + 1) / 2;
    } else if (candelabrum->spe == candelabrum_capacity) {
        if (hero_cannot_see())
            pline_implied(msgc_hint, "%s a strange warmth!", Tobjnam(candelabrum, "radiate"));
        else
            pline_implied(msgc_hint, "%s with a strange light!", Tobjnam(candelabrum, "glow"));
        candelabrum->known = 1;
    }
}

}  // namespace

// Attaching is tried before the water check, so it works under water where lighting does not.
// Declining the offer falls through to use_lamp, which lights or snuffs the stack. Attaching
// leaves the tool conduct alone; going on to use_lamp breaks it.
int use_candle(obj *candles)
{
    if (u.uswallow) {
        pline(msgc_cancelled, "You don't have enough elbow-room to maneuver.");
        return 0;
    }
    obj *candelabrum = carried_candelabrum_with_room();
    if (candelabrum && wants_to_attach(candles, candelabrum)) {
        attach_candles(candles, candelabrum);
        return 1;
    }
    if (u.uinwater) {
        pline(msgc_cancelled, "Sorry, fire and water don't mix.");
        return 0;
    }
    if (candelabrum && !candles->lamplit)
        pline(msgc_occstart, "You try to light %s...", the(xname(candles)));
    break_conduct(conduct_tools);
    return use_lamp(candles);
}

int use_candelabrum(obj *candelabrum)
{
    const bool at_invocation = invocation_pos(&u.uz, u.ux, u.uy);
    if (!at_invocation)
        break_conduct(conduct_tools);
    if (u.uinwater) {
        pline(msgc_cancelled, "You cannot make fire under water.");
        return 0;
    }
    // Snuffing comes before the tests for candles, curse and being swallowed, so none of these can
    // keep a lit Candelabrum burning.
    if (candelabrum->lamplit) {
        pline(msgc_actionok, "You snuff the %s.", candle_word(candelabrum));
        end_burn(candelabrum, true);
        return 1;
    }
    if (candelabrum->spe <= 0) {
        pline(msgc_cancelled1, "This %s has no %s.", xname(candelabrum), "candles");
        return 1;
    }
    // A curse makes every attempt fail here, unlike the even chance that use_lamp gives a cursed
    // lamp.
    if (u.uswallow || candelabrum->cursed)
        return candelabrum_fails(candelabrum);
    announce_candelabrum(candelabrum);
    candelabrum_burn_rate(candelabrum, at_invocation);
    begin_burn(candelabrum, false);
    return 1;
}
