// Wishes: every wish of the game asks the player here, hands the text to the wish parser,
// records the wish and gives the hero what came of it.

#include "zap.h"

#include "dungeon.h"
#include "history.h"
#include "invent.h"
#include "messages.h"
#include "objnam.h"
#include "prompts.h"
#include "readobjnam.h"
#include "rng.h"
#include "terrain.h"
#include "turnloop.h"

#include <string>

namespace {

constexpr int max_wish_tries = 5;

// The message shown when the hero cannot hold the wished-for object.
std::string drop_message()
{
    const bool air = on_level(&u.uz, &gamestate.topology.d_air_level);
    const bool water = on_level(&u.uz, &gamestate.topology.d_water_level);
    const int typ = level->locations[u.ux][u.uy].typ;
    if (u.uswallow)
        return "Oops!  %s out of your reach!";
    if (air || water)
        return "Oops!  %s away from you!";
    if (typ >= IRONBARS && typ <= MAGIC_CHEST)
        return "Oops!  %s to the floor!";
    return "Oops!  %s away from you!";
}

// Asks until the parser gives something; the object, or null when the wish ends here.
obj *ask_wish(int wishquality)
{
    obj nothing = zeroobj;
    std::string text;
    for (int tries = 0; tries < max_wish_tries; tries++) {
        const char *answer = getlin("For what do you wish?", false);
        text = answer && answer[0] != '\033' ? answer : "";
        obj *made = readobjnam(text.c_str(), &nothing, true, wishquality);
        if (made == &nothing) {
            historic_event(false, true, "refused a wish.");
            return nullptr;
        }
        if (made) {
            historic_event(false, false, "wished for \"%s\".", text.c_str());
            livelog_wish(text.c_str());
            break_conduct(conduct_wish);
            return made == &zeroobj ? nullptr : made;
        }
        pline(msgc_cancelled, "Nothing fitting that description exists in the game.");
    }
    pline(msgc_itemloss, "That's enough tries!");
    obj *made = readobjnam(nullptr, nullptr, true, wishquality);
    livelog_flubbed_wish(text.c_str(), made);
    if (!made)
        return nullptr;
    break_conduct(conduct_wish);
    return made == &zeroobj ? nullptr : made;
}

}  // namespace

void makewish(int wishquality)
{
    pline(msgc_uiprompt, "You may wish for an object.");
    obj *made = ask_wish(wishquality);
    if (!made)
        return;
    examine_object(made);
    const bool slips = on_level(&u.uz, &gamestate.topology.d_air_level) || u.uinwater;
    const std::string name = The(aobjnam(made, slips ? "slip" : "drop"));
    const std::string message = drop_message();
    hold_another_object(made, message.c_str(), name.c_str(), nullptr);
    u.ublesscnt += rn2(100) + 50;
}
