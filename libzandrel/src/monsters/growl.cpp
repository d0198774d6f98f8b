// Growls, yelps and whimpers, and a hungry pet's begging.

#include "growl.h"

#include <iterator>

#include "display.h"
#include "gamestate.h"
#include "messages.h"
#include "mon_names.h"
#include "mon_noise.h"
#include "mon_react.h"
#include "objnam.h"
#include "prop.h"
#include "rng.h"
#include "turnloop.h"

namespace {

// What a hallucinating hero hears in place of any noise.
constexpr const char *h_sounds[] = {"beep",   "boing",   "sing",    "belche", "creak",
                                    "cough",  "rattle",  "ululate", "pop",    "jingle",
                                    "sniffle", "tinkle", "eep"};
static_assert(std::size(h_sounds) == 13);

const char *yelp_sound(const monst *mtmp)
{
    switch (mtmp->data->msound) {
    case MsBark:
    case MsGrowl: return "yelp";
    case MsMew: return "yowl";
    case MsRoar: return "snarl";
    case MsSqueak: return "squeal";
    case MsSquawk: return "screak";
    case MsWail: return "wail";
    default: return nullptr;
    }
}

const char *whimper_sound(const monst *mtmp)
{
    switch (mtmp->data->msound) {
    case MsBark: return "whine";
    case MsMew:
    case MsGrowl: return "whimper";
    case MsSqueak: return "squeal";
    default: return nullptr;
    }
}

// The common course of the three noises: the species' verb (or a hallucinated one), the
// line ending in punct, and the wake-up radius of `range` squared distance per species level.
void make_noise(monst *mtmp, const char *(*verb_of)(const monst *), char punct, int range)
{
    if (!mon_can_respond(mtmp) || mtmp->data->msound == MsSilent || !canhear())
        return;
    const char *verb = hero_has(HALLUC) ? h_sounds[rn2(int(std::size(h_sounds)))] : verb_of(mtmp);
    if (!verb)
        return;
    pline(msgc_petwarning, "%s %s%c", Monnam(mtmp), vtense(nullptr, verb), punct);
    action_interrupted();
    // A level-0 creature's noise carries nowhere; wake_nearto would take 0 as the whole level.
    if (const int dist = mtmp->data->mlevel * range; dist > 0)
        wake_nearto(mtmp->mx, mtmp->my, dist);
}

}  // namespace

const char *growl_sound(const monst *mtmp)
{
    switch (mtmp->data->msound) {
    case MsSilent: return "commotion";
    case MsBark:
    case MsGrowl: return "growl";
    case MsMew:
    case MsHiss: return "hiss";
    case MsRoar: return "roar";
    case MsSqueak: return "squeal";
    case MsSquawk: return "screech";
    case MsBuzz: return "buzz";
    case MsNeigh: return "neigh";
    case MsWail: return "wail";
    default: return "scream";
    }
}

void growl(monst *mtmp) { make_noise(mtmp, growl_sound, '!', 18); }

void yelp(monst *mtmp) { make_noise(mtmp, yelp_sound, '!', 12); }

void whimper(monst *mtmp) { make_noise(mtmp, whimper_sound, '.', 6); }

void beg(monst *mtmp)
{
    if (!mon_can_respond(mtmp) || !(mtmp->data->mflags1 & FlOmnivore))
        return;
    const int sound = mtmp->data->msound;
    if (sound >= MsBark && sound <= MsBurble) {
        domonnoise(mtmp);
    } else if (sound >= MsHumanoid) {
        if (!(msensem(&youmonst, mtmp) & ordinary_senses))
            map_invisible(mtmp->mx, mtmp->my);
        verbalize(msgc_petwarning, "I'm hungry.");
    }
}
