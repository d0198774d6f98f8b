// The game-over sequence: the final killer text, the record in the game log, the remains the
// hero leaves, settling with shopkeepers, the disclosures, the final score, the dump, bones,
// the tombstone and the score files, and the unwind that leaves the engine.

#include "end.h"

#include <string>

#include "attrib.h"
#include "bones.h"
#include "checkpoint.h"
#include "dump.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "end_bones.h"
#include "engrave.h"
#include "enlighten.h"
#include "gamestate.h"
#include "history.h"
#include "invent.h"
#include "level_types.h"
#include "log.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "o_init.h"
#include "obj_types.h"
#include "objclass.h"
#include "overview.h"
#include "permonst.h"
#include "priest.h"
#include "prompts.h"
#include "prop.h"
#include "role.h"
#include "shk.h"
#include "spell.h"
#include "topten.h"
#include "vault.h"
#include "weapon.h"
#include "zandrel_types.h"

namespace {

bool writing_game()
{
    return program_state.followmode == FM_PLAY || program_state.followmode == FM_RECOVERQUIT;
}

void pause_for_pending_more()
{
    if (!turnstate.force_more_pending_until_done)
        return;
    windowprocs.win_pause(P_MESSAGE);
    turnstate.force_more_pending_until_done = 0;
}

// Objects that were being used up when the game ended go for good.
void destroy_objects_in_use()
{
    for (obj *o = invent, *next; o; o = next) {
        next = o->nobj;
        if (o->in_use)
            delobj(o);
    }
}

// The species of the hero's corpse.
int corpse_species()
{
    if (hero_is_polymorphed())
        return u.umonnum;
    return u.ufemale && urace.femalenum != NON_PM ? urace.femalenum : urace.malenum;
}

// What the dead hero leaves on bones-worthy ground; the corpse or statue, or null.
obj *leave_remains(int how, bool bones_ok, const std::string &killer)
{
    if (how == TURNED_SLIME) {
        u.ugrave_arise = PM_GREEN_SLIME;
        return nullptr;
    }
    if (!bones_ok || u.ugrave_arise != NON_PM || how == BURNING)
        return nullptr;
    if (how == STONING)
        return mk_named_object(STATUE, &mons[corpse_species()], u.ux, u.uy, u.uplname);
    if (mons[u.umonnum].geno & G_NOCORPSE)
        return nullptr;
    obj *corpse = mk_named_object(CORPSE, &mons[corpse_species()], u.ux, u.uy, u.uplname);
    make_grave(level, u.ux, u.uy, (std::string(u.uplname) + ", " + killer).c_str());
    return corpse;
}

// The suffixes that tell what the hero was doing, and what the hero carried.
void add_circumstances(int how, std::string &killer)
{
    bool first = true;
    for (int i = 0; i < num_helpless_reasons; i++)
        if (u_helpless(1 << i)) {
            killer += first ? ", while " : " and ";
            killer += turnstate.helpless_causes[i];
            first = false;
        }
    if (hero_is_polymorphed() && u_have_property(UNCHANGING, any_reason, false) && u.mh < 1)
        killer += ", while stuck in monster form";
    if (carrying(AMULET_OF_ZADUZI))
        killer += " (with the Amulet)";
    else if (how == ESCAPED && on_level(&u.uz, &gamestate.topology.d_astral_level))
        killer += " (in celestial disgrace)";
    else if (how == ESCAPED && carrying(FAKE_AMULET_OF_ZADUZI))
        killer += " (with a fake Amulet)";
}

// Enlightenment and conduct modes: 1 for a living hero, 2 for a dead one.
int final_mode(int how) { return how > GENOCIDED ? 1 : 2; }

void identify_invent()
{
    for (obj *o = invent; o; o = o->nobj)
        identify_for_disclosure(o);
}

// The end-of-game questions, in order; 'q' to any of them stops all further output.
class disclosure {
public:
    disclosure()
        : recovering_(program_state.followmode == FM_RECOVERQUIT),
          asking_(flags.end_disclose != '+'), defquery_(flags.end_disclose == 'n' ? 'n' : 'y')
    {
    }

    bool wanted(const char *question)
    {
        if (program_state.stopprint || recovering_)
            return false;
        char answer = asking_ ? yn_function(question, "ynq", defquery_) : defquery_;
        if (answer == 'q')
            program_state.stopprint = 1;
        return answer == 'y';
    }
    // The list functions ask their own question; only when this sequence would ask.
    void list(char (*lister)(char, bool))
    {
        if (!program_state.stopprint)
            lister(recovering_ ? 'n' : defquery_, asking_ && !recovering_);
    }

private:
    bool recovering_, asking_;
    char defquery_;
};

void disclose(int how, bool taken, int32_t gold)
{
    if (flags.end_disclose == '-')
        return;
    disclosure d;
    if (invent && d.wanted(taken ? msgprintf("Do you want to see what you had when you %s?",
                                             how == QUIT ? "quit" : "died")
                                 : "Do you want your possessions identified?")) {
        identify_invent();
        display_inventory(nullptr, false);
        container_contents(invent, true);
    }
    if (d.wanted("Do you want to see your attributes?"))
        enlightenment(final_mode(how));
    d.list(list_vanquished);
    d.list(list_genocided);
    if (d.wanted("Do you want to see your conduct?"))
        show_conduct(final_mode(how));
    if (d.wanted("Do you want to see a breakdown of your score?"))
        calc_score(how, true, gold);
}

// While the dump diverts the menus into its file, the lists the player could see.
void write_dump_lists(int how, int32_t gold)
{
    dump_catch_menus(true);
    identify_invent();
    display_inventory(nullptr, false);
    container_contents(invent, true);
    dump_spells();
    dump_skills();
    enlightenment(final_mode(how));
    list_vanquished('y', false);
    list_genocided('y', false);
    show_conduct(final_mode(how));
    zd_cmd_arg none{};
    dooverview(&none);
    dohistory(&none);
    calc_score(how, true, gold);
    dump_catch_menus(false);
}

void maybe_save_bones(bool bones_ok, obj *corpse, bool taken)
{
    if (!bones_ok || flags.explore)
        return;
    if (flags.debug && yn_function("Save bones?", ynchars, 'n') != 'y')
        return;
    savebones(corpse, taken);
}

}  // namespace

void identify_for_disclosure(obj *o)
{
    discover_object(o->otyp, true, false, true);
    o->known = o->dknown = o->bknown = o->rknown = 1;
}

void done_noreturn(int how, const char *killer)
{
    if (!writing_game()) {
        windowprocs.win_pause(P_MESSAGE);
        terminate(GAME_ALREADY_OVER);
    }
    log_record_input("Q");  // the last line: nothing is recorded once the game is over
    program_state.gameover = 1;
    destroy_objects_in_use();
    pause_for_pending_more();

    bool bones_ok = how < GENOCIDED && can_make_bones(level);
    if (moves <= 1 && how <= GENOCIDED)
        pline(msgc_outrobad, "Do not pass go.  Do not collect 200 %s.", currency(200));

    std::string killer_text = killer ? killer : default_killer(how);
    obj *corpse = leave_remains(how, bones_ok, killer_text);
    if (how == QUIT && u.uhp < 1)
        killer_text += " while already on Charon's boat";
    add_circumstances(how, killer_text);
    log_game_over(killer_text.c_str());

    bool taken = paybill(how == QUIT ? 0 : how == ESCAPED ? -1 : 1);
    paygd();
    clearpriests();

    int32_t gold = money_cnt(invent) + hidden_gold();
    disclose(how, taken, gold);
    u.urexp = calc_score(how, false, gold);

    const char *dumpname = begin_dump(how);
    if (dumpname)
        write_dump_lists(how, gold);
    maybe_save_bones(bones_ok, corpse, taken);
    if (dumpname)
        end_dump(how, gold, killer_text.c_str());
    display_rip(how, gold, killer_text.c_str());
    update_topten(how, killer_text.c_str(), encode_carried(), dumpname ? dumpname : "");
    terminate(GAME_OVER);
}
