// The quest's people speaking: the leader, who judges the hero on the home level, the
// nemesis, the guardians and the prisoner freed on the goal level.

#include "quest_talk.h"

#include "attrib.h"
#include "gamestate.h"
#include "history.h"
#include "invent.h"
#include "messages.h"
#include "mon_goal.h"
#include "mon_names.h"
#include "mon_react.h"
#include "objclass.h"
#include "prompts.h"
#include "prop.h"
#include "quest_prog.h"
#include "quest_text.h"
#include "rng.h"

namespace {

// The experience level the leader asks for, unless the hero starts early.
constexpr int quest_min_level = 14;
// After this many refusals for impurity the leader seals the quest.
constexpr unsigned most_refusals = 7;

// Role message numbers.
enum quest_msg : int {
    // Some numbers are the first of a run from which a random text is drawn: 5 to 9 and 10 to 14
    // for guardians, 25 to 34 for encouragement, 60 to 69 for taunts. Common message 60 below
    // belongs to the other table.
    qt_guardian_talk = 5, qt_guardian_talk_won = 10,
    qt_first_leader = 15, qt_next_leader = 16, qt_last_words = 18,
    qt_bad_level = 19, qt_bad_align = 20, qt_assign_quest = 21, qt_early_start = 22,
    qt_encourage = 25,
    qt_first_nemesis = 50, qt_next_nemesis = 51, qt_other_nemesis = 52, qt_nemesis_wants_it = 53,
    qt_discourage = 60,
    qt_after_thanks = 90,
};
// The common message for a hero banished for changing alignment.
constexpr int qt_banished = 60;

void assign_quest()
{
    u.quest_status.got_quest = 1;
    historic_event(false, true, "embarked upon an epic quest.");
}

// A hero who never went past the first experience level may start at once.
bool offered_early_start()
{
    // ulevelmax is the highest level reached, so a hero drained back to level 1 does not qualify.
    // In a challenge game any kill on the conduct count rules the offer out too.
    return is_pure(false) > 0 && u.ulevelmax <= 1 &&
           !(flags.challenge && u.uconduct[conduct_killer] != 0);
}

// The leader's decision on the home level.
void judge_hero()
{
    q_score &q = u.quest_status;
    if (offered_early_start()) {
        qt_pager(qt_early_start);
        // Anything but a yes sends the hero out unsealed and leaves not_ready alone, so the offer
        // can be made again.
        if (yn_function("Confirm your readiness and start the quest?", ynchars, 'n') != 'y') {
            qt_pager(qt_bad_level);
            expulsion(false);
            return;
        }
        pline(msgc_npcvoice, "\"Go on then.\"");
        assign_quest();
        return;
    }
    // Level is judged before alignment: a hero of level 13 is sent away here without adding to the
    // refusals that lead to sealing.
    if (u.ulevel < quest_min_level) {
        qt_pager(qt_bad_level);
        expulsion(false);
        return;
    }
    // This talking call may raise the record in debug mode, so purity is asked again quietly below
    // instead of reusing this answer.
    if (is_pure(true) < 0) {
        com_pager(qt_banished);
        expulsion(true);
        return;
    }
    if (is_pure(false) == 0) {
        qt_pager(qt_bad_align);
        // not_ready starts at 0, and seven refusals raise it to 7. The eighth finds it at 7, adds
        // the last words and seals the quest.
        if (q.not_ready == most_refusals) {
            qt_pager(qt_last_words);
            expulsion(true);
        } else {
            q.not_ready = q.not_ready + 1;
            expulsion(false);
        }
        return;
    }
    qt_pager(qt_assign_quest);
    assign_quest();
}

void leader_speaks(monst *leader)
{
    q_score &q = u.quest_status;
    // Anger is noted wherever the leader is, before the level test. Nothing here clears
    // pissed_off, so a leader made peaceful again still expels the hero on the home level.
    if (!leader->mpeaceful) {
        q.pissed_off = 1;
        leader->mstrategy &= ~MSTRAT_WAIT_MASK;
    }
    if (!on_level(&u.uz, &gamestate.topology.d_qstart_level))
        return;
    if (q.pissed_off) {
        qt_pager(qt_last_words);
        expulsion(true);
        return;
    }
    chat_with_leader();
}

void nemesis_taunts()
{
    if (!rn2(5))
        qt_pager(qt_discourage + rn2(10));
}

void nemesis_speaks()
{
    q_score &q = u.quest_status;
    // Taunts in battle return early: they neither count a visit nor mark the nemesis as met.
    if (q.in_battle) {
        nemesis_taunts();
        return;
    }
    // With made_goal at 1 on arrival, successive talks go 1 first greeting, 2 and 3 next, 4 to 6
    // other, 7 taunts. The count is raised after the choice, so each talk uses the value before
    // it.
    if (carrying_questart())
        qt_pager(qt_nemesis_wants_it);
    else if (q.made_goal == 1 || !q.met_nemesis)
        qt_pager(qt_first_nemesis);
    else if (q.made_goal <= 3)
        qt_pager(qt_next_nemesis);
    else if (q.made_goal == most_goal_visits)
        nemesis_taunts();
    else
        qt_pager(qt_other_nemesis);
    count_goal_visit();
    q.met_nemesis = 1;
}

void prisoner_speaks(monst *prisoner)
{
    // The waiting bits mark a prisoner not yet freed. They are cleared below, so the speech and
    // the alignment reward come once.
    if (!(prisoner->mstrategy & MSTRAT_WAIT_MASK))
        return;
    // The introduction needs the prisoner to be seen; the words themselves are spoken regardless.
    if (msensem(&youmonst, prisoner) & seen_senses)
        pline(msgc_npcvoice, "%s speaks:", Monnam(prisoner));
    verbalize(msgc_aligngood, "I'm finally free!");
    prisoner->mstrategy &= ~MSTRAT_WAIT_MASK;
    msethostility(prisoner, false, false);
    adjalign(3);
    angry_guards(false);
}

void chat_with_guardian()
{
    // Both conditions are needed: a hero who has the artifact while the nemesis lives still hears
    // the ordinary texts.
    const bool won = carrying_questart() && u.quest_status.killed_nemesis;
    qt_pager(won ? qt_guardian_talk_won + rn2(5) : qt_guardian_talk + rn2(5));
}

}  // namespace

void chat_with_leader()
{
    q_score &q = u.quest_status;
    obj *artifact = carrying_questart();
    // Checked ahead of every branch, since finish_quest may follow and the mark would otherwise be
    // missed.
    if (artifact && !q.met_nemesis)
        q.cheater = 1;
    // Earlier thanks are tested before the artifact, so a hero who still carries it does not
    // complete the quest a second time.
    if (q.got_thanks) {
        if (carrying(AMULET_OF_ZADUZI))
            finish_quest(nullptr);
        else
            qt_pager(qt_after_thanks);
        return;
    }
    if (artifact) {
        finish_quest(artifact);
        return;
    }
    if (q.got_quest) {
        qt_pager(qt_encourage + rn2(10));
        return;
    }
    if (q.met_leader) {
        qt_pager(qt_next_leader);
    } else {
        qt_pager(qt_first_leader);
        q.met_leader = 1;
        // The first meeting starts the count of refusals that judge_hero tests and arrive_home
        // reads.
        q.not_ready = 0;
    }
    // Away from the home level the leader greets but does not judge, so the quest is neither
    // assigned nor refused there.
    if (on_level(&u.uz, &gamestate.topology.d_qstart_level))
        judge_hero();
}

void quest_chat(monst *mtmp)
{
    // The chat command knows the leader by identity, whereas quest_talk goes by the species'
    // sound.
    if (mtmp->m_id == u.quest_status.leader_m_id) {
        chat_with_leader();
        return;
    }
    switch (mtmp->data->msound) {
    case MsNemesis:
        qt_pager(qt_discourage + rn2(10));
        // Chatting counts as meeting the nemesis, which keeps chat_with_leader from marking a
        // cheater, but it adds no goal visit.
        u.quest_status.met_nemesis = 1;
        break;
    case MsGuardian:
        chat_with_guardian();
        break;
    default:
        impossible("quest_chat: Unknown quest character %s.", mon_nam(mtmp));
    }
}

void quest_talk(monst *mtmp)
{
    if (mtmp->data->msound == MsLeader) {
        leader_speaks(mtmp);
        return;
    }
    if (mtmp->data->msound == MsNemesis)
        nemesis_speaks();
    else if (mtmp->data == &mons[PM_PRISONER])
        prisoner_speaks(mtmp);
}
