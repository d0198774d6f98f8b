// The chat command: the reasons the hero cannot speak, the price of what lies underfoot in a
// shop, the steed, and whoever stands in the chosen direction.

#include "talk.h"

#include "cmd.h"
#include "display.h"
#include "drawing.h"
#include "gamestate.h"
#include "level.h"
#include "lock.h"
#include "messages.h"
#include "mon_goal.h"
#include "mon_names.h"
#include "mon_noise.h"
#include "mon_noise_internal.h"
#include "objnam.h"
#include "prop.h"
#include "prop_internal.h"
#include "shk.h"

namespace {

// Carries out the chat command by ruling out cases in a fixed order until one of them answers.
// dotalk asks for the direction, then tries speechlessness, goods underfoot, the steed, the other
// vertical directions, the hero itself and at last the neighbouring square. Refusals go through
// refuse, whose 0 means that no time passed; other results come from a price quote, domonnoise or
// doclose.
int refuse(const char *line)
{
    pline(msgc_cancelled, "%s", line);
    return 0;
}

// Why the hero cannot speak at all, or null.
const char *speechless_reason()
{
    // The first match wins, so a silent form is named even when the hero is also choking or
    // swallowed.
    if (youmonst.data->msound == MsSilent)
        return msgprintf("As %s, you cannot speak.", an(youmonst.data->mname));
    if (u.uintrinsic[STRANGLED] & intrinsic_timeout_mask)
        return "You can't speak.  You're choking!";
    if (u.uswallow)
        return "They won't hear you out there.";
    if (u.uinwater)
        return "Your speech is unintelligible underwater.";
    return nullptr;
}

int talk_to_steed()
{
    if (mon_can_respond(u.usteed))
        return domonnoise(u.usteed);
    return refuse("Your steed remains silent...");
}

bool can_be_addressed(const monst *mtmp)
{
    // A creature disguised as another monster can still be addressed. A hidden one, or one posing
    // as furniture or an object, is treated as absent, so chatting does not give it away.
    return !mtmp->mburied && !mtmp->mundetected && mtmp->m_ap_type != M_AP_FURNITURE &&
           mtmp->m_ap_type != M_AP_OBJECT;
}

int talk_to_monster(monst *mtmp)
{
    // Priests go on to domonnoise even when they cannot respond.
    if (!mon_can_respond(mtmp) && !mtmp->ispriest) {
        if (mon_noise::hero_senses(mtmp)) {
            pline(msgc_cancelled, "%s seems not to notice you.", Monnam(mtmp));
            return 0;
        }
        // The same words as for an empty square, so the hero learns nothing about a creature it
        // does not sense.
        return refuse("You start talking, but nobody seems to hear you.");
    }
    mtmp->mstrategy &= ~MSTRAT_WAIT_MASK;
    if (mtmp->mtame && mtmp->meating) {
        // The noise betrays an unsensed eater, so its square is marked.
        if (!mon_noise::hero_senses(mtmp))
            map_invisible(mtmp->mx, mtmp->my);
        pline(msgc_cancelled, "%s is eating noisily.", Monnam(mtmp));
        return 0;
    }
    return domonnoise(mtmp);
}

// The hero remembers a door or an empty doorway there, and no unseen creature.
bool remembered_door(int x, int y)
{
    const rm &loc = level->locations[x][y];
    // Tests what the hero remembers, not what is there. The range relies on the door symbols from
    // S_ndoor to S_hcdoor being consecutive.
    return loc.mem_bg >= S_ndoor && loc.mem_bg <= S_hcdoor && !loc.mem_invis;
}

}  // namespace

int dotalk(const zd_cmd_arg *arg)
{
    schar dx, dy, dz;
    if (!getargdir(arg, nullptr, &dx, &dy, &dz))
        return 0;
    if (const char *reason = speechless_reason())
        return refuse(reason);
    // Goods for sale underfoot win over every direction, even one that points at a creature; a
    // blind hero gets no quote.
    if (obj *forsale = hero_blind() ? nullptr : shop_object(u.ux, u.uy)) {
        price_quote(forsale);
        return 1;
    }
    // Down is positive dz, which means the steed when riding and empty ground otherwise.
    if (u.usteed && dz > 0)
        return talk_to_steed();
    if (dz)
        return refuse(dz < 0 ? "They won't hear you up there." : "They won't hear you down there.");
    if (!dx && !dy)
        return refuse(u.umonnum == PM_ETTIN ? "You discover that your other head makes boring conversation."
                                            : "Talking to yourself is a bad habit for a dungeoneer.");
    const int tx = u.ux + dx, ty = u.uy + dy;
    if (!isok_position(tx, ty))
        return refuse("You call out into the abyss, but nobody hears you.");
    monst *mtmp = level->monsters[tx][ty];
    if (mtmp && can_be_addressed(mtmp))
        return talk_to_monster(mtmp);
    if (remembered_door(tx, ty)) {
        // Passing the direction on keeps doclose from having to ask for it again.
        zd_cmd_arg toward;
        arg_from_delta(dx, dy, 0, &toward);
        return doclose(&toward);
    }
    return refuse("You start talking, but nobody seems to hear you.");
}
