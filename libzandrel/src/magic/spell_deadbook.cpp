// The Book of the Dead: read or invoked, away from the vibrating square it calms or raises the
// dead; on it, with the Bell and the Candelabrum primed, it performs the invocation.

#include "spell.h"

#include "body_part.h"
#include "dog.h"
#include "dungeon.h"
#include "gamestate.h"
#include "history.h"
#include "invent.h"
#include "makemon.h"
#include "messages.h"
#include "mklev.h"
#include "mkroom.h"
#include "mon_react.h"
#include "monmove.h"
#include "move.h"
#include "o_init.h"
#include "obj_types.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "vision.h"
#include "you.h"
#include "zap.h"

namespace {

// Reduces any alignment value to -1, 0 or 1, so that two creatures of the same leaning compare
// equal however strong it is: -9 and -3 both give -1.
int sign(int v) { return (v > 0) - (v < 0); }

// Works on the squared distance, so the limit of 3 takes in the hero's own square and the eight
// around it: a diagonal neighbour gives 1 + 1 = 2, while two squares away in a straight line gives
// 4.
bool close_to_hero(const monst *mon)
{
    const int dx = mon->mx - u.ux, dy = mon->my - u.uy;
    return dx * dx + dy * dy <= 3;
}

bool at_invocation_square() { return invocation_pos(&u.uz, u.ux, u.uy) && !On_stairs(u.ux, u.uy); }

// Serves both the cursed book read elsewhere and an invocation tried with unprimed tools, so it
// must not assume that the hero stands anywhere special.
void raise_dead()
{
    if (hero_has(HALLUC))
        You_hear(msgc_substitute, "a drumroll and the dead demanding an encore!");
    else
        pline(msgc_substitute, "You raised the dead!");
    monst *lich = nullptr;
    // One time in three a master lich is tried first. The plain lich is the fallback both when
    // that roll fails and when makemon returns null, and since the second call can return null
    // too, the pointer is tested again before use.
    if (!rn2(3))
        lich = makemon(&mons[PM_MASTER_LICH], level, u.ux, u.uy, MKMON_EMPTY_HANDED);
    if (!lich)
        lich = makemon(&mons[PM_LICH], level, u.ux, u.uy, MKMON_EMPTY_HANDED);
    if (lich)
        msethostility(lich, true, false);
    unturn_dead(&youmonst);
    // mkundead takes a pointer to a coord, so the hero's position is copied into a local one.
    coord here{u.ux, u.uy};
    mkundead(level, &here, true, 0);
}

// A blessed book read away from the invocation: the undead in view make peace, and those of
// the hero's alignment close by join the hero; the rest flee. Taming replaces a monster's
// record, so the next one is taken before it.
void calm_the_dead()
{
    monst *next;
    for (monst *mon = level->monlist; mon; mon = next) {
        next = mon->nmon;
        if (mon->deadmonster || !(mon->data->mflags2 & FlUndead) || !cansee(mon->mx, mon->my))
            continue;
        // Peace is made before the alignment test, so undead that go on to flee are no longer
        // hostile either.
        msethostility(mon, false, false);
        if (sign(mon->data->maligntyp) == sign(u.ualign.type) && close_to_hero(mon)) {
            // A monster that is already tame is not tamed again; its tameness rises by one per
            // reading and stops at 20.
            if (!mon->mtame)
                tamedog(mon, nullptr);
            else if (mon->mtame < 20)
                mon->mtame++;
        } else {
            monflee(mon, 0, false, true);
        }
    }
}

// Whether an invocation tool counts as primed: the Candelabrum with all candles lit, the Bell
// rung within the last four turns.
bool primed(const obj *tool)
{
    if (tool->otyp == CANDELABRUM_OF_INVOCATION)
        return tool->spe == 7 && tool->lamplit;
    // A bell rung on move 100 counts through move 104 and no longer on move 105.
    return moves - tool->age <= 4;
}

// Called when at least one tool is absent; with both absent the hero gets a hint for each.
void missing_tools(const obj *bell, const obj *candelabrum)
{
    const bool halluc = hero_has(HALLUC);
    pline(msgc_yafm, "A chill runs down your %s.", body_part(PART_SPINE));
    if (!bell) {
        if (halluc)
            pline(msgc_hint, "You feel like a tuning fork!");
        else
            You_hear(msgc_hint, "a faint chime...");
    }
    if (!candelabrum) {
        if (halluc)
            pline(msgc_hint, "Nosferatu giggles.");
        else if (!(mvitals[PM_DOPPELGANGER].mvflags & MV_GENOCIDED))
            pline(msgc_hint, "Vlad's doppelganger is amused.");
        else if (bell)
            pline(msgc_noconsequence, "Nothing seems to happen.");
    }
}

// The checks run from worst to best: a tool not carried, a primed tool that is cursed, a tool not
// primed, then success. The book's own curse is not looked at here, so both callers must rule it
// out first.
void invocation()
{
    obj *bell = carrying(BELL_OF_OPENING);
    obj *candelabrum = carrying(CANDELABRUM_OF_INVOCATION);
    if (!bell || !candelabrum) {
        missing_tools(bell, candelabrum);
        return;
    }
    const bool bell_ready = primed(bell), candelabrum_ready = primed(candelabrum);
    // A curse matters here only on a tool that is primed. A cursed bell that was not rung in time,
    // beside a good Candelabrum, falls through to the next test and raises the dead instead.
    if ((bell_ready && bell->cursed) || (candelabrum_ready && candelabrum->cursed)) {
        pline(msgc_failcurse, "The invocation fails!");
        pline(msgc_hint, hero_has(HALLUC) ? "At least one of your heirlooms is in a tizzy!"
                                          : "At least one of your artifacts is cursed...");
        return;
    }
    if (!bell_ready || !candelabrum_ready) {
        pline(msgc_hint, "You have a feeling that something is amiss...");
        raise_dead();
        return;
    }
    // Both rolls are made before the area is built, each in its own initialiser, which fixes their
    // order in the random sequence.
    const uint32_t a = uint32_t(rn2(6)), b = uint32_t(rn2(6));
    mkinvokearea();
    u.uevent.invoked = 1;
    historic_event(false, true, "performed the invocation.");
    u.uevent.udemigod = 1;
    // The new value lies between 2 and 12 and may set or shorten the count but not lengthen it:
    // rolls of 3 and 4 give 9, which replaces 0 or 50 but leaves a 5 alone.
    if (!u.udg_cnt || u.udg_cnt > a + b + 2)
        u.udg_cnt = a + b + 2;
}

void read_dead(obj *book)
{
    pline(msgc_occstart, "You turn the pages of the Book of the Dead...");
    if (!at_invocation_square()) {
        if (book->cursed) {
            raise_dead();
        } else if (book->blessed) {
            calm_the_dead();
        } else {
            static constexpr const char *omens[] = {"Your ancestors are annoyed with you!",
                                                    "The headstones in the cemetery begin to move!",
                                                    "Oh my!  Your name appears in the book!"};
            pline(msgc_yafm, "%s", omens[rn2(3)]);
        }
        return;
    }
    // On the square a cursed book stops everything before the tools are examined, so no dead are
    // raised.
    if (book->cursed) {
        // The channel depends on whether the curse was already known, so it has to be chosen
        // before bknown is set below.
        pline(book->bknown ? msgc_yafm : msgc_failcurse,
              "The runes appear scrambled.  You can't read them!");
        book->bknown = 1;
        return;
    }
    invocation();
}

}  // namespace

// Entry point for both uses: learn() calls it with invoked false once the book is read. Either way
// the book is identified first, whatever comes of it.
void deadbook(obj *book, bool invoked)
{
    discover_object(SPE_BOOK_OF_THE_DEAD, true, true, false);
    book->known = 1;
    if (!invoked) {
        read_dead(book);
        return;
    }
    if (!at_invocation_square()) {
        pline(msgc_yafm, "Nothing happens.");
        return;
    }
    if (hero_has(BLINDED))
        You_hear(msgc_occstart, "a crisp flicker...");
    else
        pline(msgc_occstart, "The Book of the Dead opens of its own accord...");
    // The same curse test as in read_dead, needed again because this path goes straight to
    // invocation().
    if (book->cursed) {
        const msg_channel msgc = book->bknown ? msgc_yafm : msgc_failcurse;
        if (hero_has(HALLUC))
            You_hear(msgc, "gratuitous bleeping.");
        else
            You_hear(msgc, "a mumbled curse.");
        book->bknown = 1;
        return;
    }
    invocation();
}
