// Studying a spellbook: the study time by level, the test of a difficult or cursed book and
// what a failed test does, the occupation "studying" that learns or refreshes the spell, and
// the mishaps of a confused reader.

#include "spell.h"

#include <optional>

#include "attrib.h"
#include "body_part.h"
#include "checkpoint.h"
#include "display_effects.h"
#include "do_name.h"
#include "dungeon.h"
#include "end.h"
#include "erosion.h"
#include "gamestate.h"
#include "invent.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_ability.h"
#include "move.h"
#include "o_init.h"
#include "obj_types.h"
#include "objclass.h"
#include "permonst.h"
#include "potion.h"
#include "prompts.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "shk.h"
#include "sit.h"
#include "teleport.h"
#include "turnloop.h"
#include "worn.h"
#include "you.h"
#include "zandrel_types.h"

namespace {

// The turns still to go, held as a negative number that learn() counts up towards zero. Both this
// and studied_book() return references into the hero's record, so assigning to the call changes
// the stored state.
int32_t &study_progress() { return u.uoccupation_progress[tos_book]; }
obj *&studied_book() { return u.utracked[tos_book]; }

void forget_study()
{
    study_progress() = 0;
    studied_book() = nullptr;
}

bool wears_lenses()
{
    const obj *eyewear = which_armor(&youmonst, os_tool);
    return eyewear && eyewear->otyp == LENSES;
}

// Keeps just the timeout bits of the property, so that a new duration can be added to what is left
// of the old one.
int32_t timeout_left(youprop p) { return int32_t(u.uintrinsic[p] & intrinsic_timeout_mask); }

void identify_type(int otyp) { discover_object(otyp, true, true, false); }

// A book that is no more: the player may name an unknown kind first.
void destroy_book(obj *book)
{
    if (!objects[book->otyp].oc_name_known && !objects[book->otyp].oc_uname)
        docall(book);
    // The pointer has to be dropped before useup, or a later learn() would go on with a book that
    // is gone. Study of a different book is left untouched.
    if (studied_book() == book)
        forget_study();
    useup(book);
}

// The turns a book of its level takes to learn, as a negative count; none for a bad level.
// A book of no delay (the Book of the Dead) is read at once.
std::optional<int> study_delay(const obj *book)
{
    // With a delay of 5, a level 2 book takes 5 turns, level 3 takes 10, level 4 takes 15, level 6
    // takes 30 and level 7 takes 40.
    const int level = objects[book->otyp].oc_oc2;
    const int delay = objects[book->otyp].oc_delay;
    switch (level) {
    case 1: case 2: return -delay;
    case 3: case 4: return -(level - 1) * delay;
    case 5: case 6: return -level * delay;
    case 7: return -8 * delay;
    default:
        impossible("Unknown spellbook level %d, book %d;", level, int(book->otyp));
        return std::nullopt;
    }
}

// What a book does to a reader who failed to understand it, by rn2(level); true when the
// book was destroyed by it.
bool book_strikes(obj *book, int level)
{
    // The level caps how bad it can get: a level 1 book can do no more than case 0, and the
    // explosion needs a roll of 6, so only level 7 reaches it. The level must be at least 1, which
    // study_delay has checked by then.
    switch (rn2(level)) {
    case 0:
        pline(msgc_nonmonbad, "You feel a wrenching sensation.");
        tele();
        return false;
    case 1:
        pline(msgc_statusbad, "You feel threatened.");
        aggravate();
        return false;
    // Adds 250 to 349 turns to any blindness already running.
    case 2: make_blinded(timeout_left(BLINDED) + rn2(100) + 250, true); return false;
    case 3: take_gold(); return false;
    case 4:
        pline(msgc_statusbad, "These runes were just too much to comprehend.");
        make_confused(timeout_left(CONFUSION) + rn2(7) + 16, false);
        return false;
    case 5:
        pline(msgc_nonmonbad, "The book was coated with contact poison!");
        // Gloves take the poison in the hero's place and are corroded; bare hands cost both
        // strength and hit points.
        if (obj *gloves = which_armor(&youmonst, os_armg)) {
            erode_obj(gloves, "gloves", ERODE_CORRODE, true, true);
        } else {
            constexpr const char *killer = "a contact-poisoned spellbook";
            const bool resistant = hero_has(POISON_RES);
            // The hero may die of it; the book must not be left marked in use.
            book->in_use = 0;
            losestr(resistant ? rn2(2) + 1 : rn2(4) + 3, DIED, killer, nullptr);
            losehp(resistant ? rn2(6) + 1 : rn2(10) + 1, killer);
            // The hero survived, and failed_study has yet to decide what becomes of the book, so
            // the mark goes back on.
            book->in_use = 1;
        }
        return false;
    default:
        constexpr const char *explodes = "radiates explosive energy";
        if (hero_has(ANTIMAGIC)) {
            shieldeff(u.ux, u.uy);
            pline(msgc_itemloss, "The book %s, but you are unharmed!", explodes);
        } else {
            pline(msgc_itemloss, "As you read the book, it %s in your %s!", explodes,
                  body_part(PART_FACE));
            // The damage is an odd number from 7 to 25.
            losehp(2 * rn2(10) + 7, "an exploding rune");
        }
        return true;
    }
}

// Whether the hero understands the book; a Wizard may first decline a hard one (false with
// *declined set).
bool passes_test(const obj *book, int level, bool *declined)
{
    *declined = false;
    // A cursed book fails without a roll, and a Wizard gets no warning of it.
    if (book->cursed)
        return false;
    // A level 10 hero with intelligence 16 and a level 5 book gets 5 + 16 - 10 + 4 = 15, which
    // succeeds on 15 of 20 rolls. At 20 or more success is certain; at 0 or less it is impossible.
    int r = u.ulevel / 2 + acurr(A_INT) - 2 * level + 4;
    if (wears_lenses())
        r += 2;
    // The question is asked when failure is possible, that is at 19 or less, and the book is
    // called very difficult below 12. A confused Wizard is not asked.
    if (urole.malenum == PM_WIZARD && r <= 19 && !hero_has(CONFUSION)) {
        const char *query = msgprintf("This spellbook is %sdifficult to comprehend. Continue?",
                                      r < 12 ? "very " : "");
        if (yn_function(query, ynchars, 'n') != 'y') {
            *declined = true;
            return false;
        }
    }
    return rn2(20) < r;
}

// A count of zero, as from a book without delay, must not make the hero helpless.
void absorbed_for(int32_t turns)
{
    if (turns > 0)
        helpless(turns, hr_busy, "absorbed in a spellbook",
                 "You're finally able to put the book down.");
}

int learn();

// The reader failed: the book strikes, the hero is frozen for the study time, and the book
// may not survive.
void failed_study(obj *book, int level, int delay)
{
    // The strike comes first, and the hero is then held for the full study time the book would
    // have taken.
    const bool exploded = book_strikes(book, level);
    helpless(-delay, hr_paralyzed, "frozen by a spellbook", nullptr);
    study_progress() = 0;
    // A book that did not explode survives two times in three. One that exploded skips the roll
    // and the crumbling message, but is destroyed just the same.
    if (!exploded && rn2(3)) {
        book->in_use = 0;
        return;
    }
    if (!exploded)
        pline(msgc_itemloss, "The spellbook crumbles to dust!");
    destroy_book(book);
}

const char *spell_title(int otyp)
{
    const char *name = obj_descr[objects[otyp].oc_name_idx].oc_name;
    return objects[otyp].oc_name_known ? msgprintf("\"%s\"", name)
                                       : msgprintf("the \"%s\" spell", name);
}

// Gives -1 when the spell is in no slot, which finish_study takes as a new spell.
int known_slot(int otyp)
{
    for (int i = 0; i < max_spells; i++)
        if (spl_book[i].sp_id == otyp)
            return i;
    return -1;
}

// Learning again a spell already known; false when the hero chose to stop.
bool refresh_known(obj *book, spell &sp, bool *faded)
{
    const char *title = spell_title(book->otyp);
    // The count goes up with each completed study, first learning included. A book starting at 0
    // can thus be finished four times, and the fifth attempt turns it into blank paper without
    // refreshing the spell.
    if (book->spestudied > 3) {
        pline(msgc_failcurse, "This spellbook is too faint to be read any more.");
        book->otyp = SPE_BLANK_PAPER;
        identify_type(SPE_BLANK_PAPER);
        *faded = true;
        return true;
    }
    if (sp.sp_know > 1000) {
        pline(msgc_hint, "You know %s quite well already.", title);
        if (yn_function("Do you want to read the book anyway?", ynchars, 'n') != 'y') {
            identify_type(book->otyp);
            // Stopping drops the book, and finish_study then returns at once, without the check
            // for an unpaid book. The memory and the wear on the book stay as they were.
            studied_book() = nullptr;
            return false;
        }
        pline(msgc_actionok, "You refresh your knowledge of %s.", title);
    } else {
        pline(msgc_actionok, "Your knowledge of %s is keener.", title);
        if (acurr(A_WIS) < 12)
            exercise(A_WIS, true);
    }
    sp.sp_know = spell_fresh_memory;
    book->spestudied++;
    return true;
}

void learn_new(obj *book)
{
    const int otyp = book->otyp;
    bool book_empty = true;
    int slot = -1;
    // One pass finds both whether the hero knows nothing yet, which decides the message, and the
    // first free slot.
    for (int i = 0; i < max_spells; i++) {
        if (spl_book[i].sp_id != 0)
            book_empty = false;
        else if (slot < 0)
            slot = i;
    }
    // The spell's own preferred letter wins over the first free slot, but only if it is valid and
    // unoccupied; nothing is moved to make room.
    const int preferred = spell_slot_of_letter(char(objects[otyp].oc_oc1));
    if (preferred >= 0 && spl_book[preferred].sp_id == 0)
        slot = preferred;
    if (slot < 0)
        panic("Too many spells memorized!");
    // The slot is overwritten as a whole, so the panic above has to catch a full list first.
    spl_book[slot] = {int16_t(otyp), schar(objects[otyp].oc_oc2), spell_fresh_memory};
    book->spestudied++;
    pline(msgc_actionok, book_empty ? "You learn %s." : "You add %s to your repertoire.",
          spell_title(otyp));
    if (urole.malenum == PM_WIZARD && objects[otyp].oc_oc2 > 2)
        adjalign(1);
}

// The studying is over: the spell is learnt or refreshed.
int finish_study(obj *book)
{
    if (acurr(A_WIS) < 12)
        exercise(A_WIS, true);
    bool faded = false;
    const int slot = known_slot(book->otyp);
    if (slot >= 0) {
        if (!refresh_known(book, spl_book[slot], &faded))
            return 0;
    } else {
        learn_new(book);
    }
    // A faded book has already become blank paper and been identified as such, so its type is not
    // announced again.
    if (!faded)
        identify_type(book->otyp);
    if (book->unpaid)
        check_unpaid(book);
    // Progress may be left at 1 here. Clearing the book is what keeps study_book from taking that
    // for a study to resume.
    studied_book() = nullptr;
    return 0;
}

// Runs once per turn of the occupation: 1 asks for another turn, 0 ends it. Confusion and curses
// are looked at each time, because either may have come about since the study began.
int learn()
{
    obj *book = studied_book();
    if (!book) {
        study_progress() = 0;
        return 0;
    }
    // Lenses give an extra step on about half the turns, so a study of 20 turns takes some 13 or
    // 14. A count of zero is left alone.
    if (study_progress() && wears_lenses() && rn2(2))
        study_progress()++;
    if (hero_has(CONFUSION)) {
        // The turns left are saved first, because the hero stays absorbed for that long even
        // though the study has failed.
        const int32_t left = -study_progress();
        studied_book() = nullptr;
        // A true result means the book was torn up, so it may be touched only when the result is
        // false.
        if (!confused_book(book))
            book->in_use = 0;
        absorbed_for(left);
        study_progress() = 0;
        return 0;
    }
    // This comes before the curse test, since deadbook has its own outcomes for a cursed Book of
    // the Dead.
    if (book->otyp == SPE_BOOK_OF_THE_DEAD) {
        deadbook(book, false);
        forget_study();
        return 0;
    }
    // study_book lets no cursed book through its test, so an ordinary book found cursed here
    // became so during the study.
    if (book->cursed) {
        pline(msgc_substitute, "This book isn't making sense any more.");
        helpless(rn2(5) + 5, hr_busy, "making sense of a spellbook",
                 "You give up trying to make sense of the spellbook.");
        forget_study();
        return 0;
    }
    // From -5, four calls return 1 and the fifth reaches 0 and finishes. A count that starts at 0
    // finishes on the first call.
    if (++study_progress() < 0)
        return 1;
    return finish_study(book);
}

}  // namespace

// Returns true when the book was destroyed, after which the caller must not use the pointer.
bool confused_book(obj *spellbook)
{
    // Two times in three the reader merely loses the place; the Book of the Dead cannot be torn at
    // all.
    if (rn2(3) || spellbook->otyp == SPE_BOOK_OF_THE_DEAD) {
        pline(msgc_yafm, "You find yourself reading the %s line over and over again.",
              spellbook == studied_book() ? "next" : "first");
        return false;
    }
    spellbook->in_use = 1;
    pline(msgc_substitute, "Being confused you have difficulties in controlling your actions.");
    windowprocs.win_pause(P_MESSAGE);
    pline(msgc_itemloss, "You accidentally tear the spellbook to pieces.");
    destroy_book(spellbook);
    return true;
}

int study_book(obj *spellbook, const zd_cmd_arg *)
{
    // Resuming skips the difficulty test and keeps the progress made. A confused hero, or one who
    // picks up another book, starts from the beginning.
    const bool resuming = study_progress() && !hero_has(CONFUSION) &&
                          spellbook == studied_book() && spellbook->otyp != SPE_BLANK_PAPER;
    if (resuming) {
        if (turnstate.continue_message)
            pline(msgc_occstart, "You continue your efforts to memorize the spell.");
    } else {
        if (spellbook->otyp == SPE_BLANK_PAPER) {
            pline(msgc_yafm, "This spellbook is all blank.");
            identify_type(SPE_BLANK_PAPER);
            return 1;
        }
        const std::optional<int> known_delay = study_delay(spellbook);
        if (!known_delay)
            return 0;
        const int delay = *known_delay;
        // Progress is set before the test, so each way out below that does not begin the study has
        // to reset it.
        study_progress() = delay;
        // The mark stays on while the book may be destroyed, and each path on which the book
        // survives takes it off again.
        spellbook->in_use = 1;
        const int level = objects[spellbook->otyp].oc_oc2;
        // A blessed book is never tested, nor is the Book of the Dead, whose dangers are dealt
        // with in deadbook.
        if (!spellbook->blessed && spellbook->otyp != SPE_BOOK_OF_THE_DEAD) {
            bool declined = false;
            if (!passes_test(spellbook, level, &declined)) {
                if (declined) {
                    spellbook->in_use = 0;
                    study_progress() = 0;
                } else {
                    failed_study(spellbook, level, delay);
                }
                // A turn is used even if the Wizard declined; 0 is returned only for a book with a
                // bad level.
                return 1;
            }
        }
        if (hero_has(CONFUSION)) {
            if (!confused_book(spellbook))
                spellbook->in_use = 0;
            // The hero loses the full study time whether or not the book was torn.
            absorbed_for(-delay);
            forget_study();
            return 1;
        }
        spellbook->in_use = 0;
        pline(msgc_occstart, "You begin to %s the runes.",
              spellbook->otyp == SPE_BOOK_OF_THE_DEAD ? "recite" : "memorize");
    }
    // learn() takes no argument and finds its book through this pointer, so it must be set before
    // the occupation starts.
    studied_book() = spellbook;
    one_occupation_turn(learn, "studying", occ_book);
    return 1;
}
