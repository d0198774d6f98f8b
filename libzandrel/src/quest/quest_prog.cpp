// The quest's progress record: the hero's purity, expulsion, the arrival texts of the quest's
// special levels, the permission to descend, and the quest's milestones.

#include "quest_prog.h"

#include "attrib.h"
#include "display.h"
#include "gamestate.h"
#include "golevel.h"
#include "god_names.h"
#include "history.h"
#include "invent.h"
#include "invent_identify.h"
#include "messages.h"
#include "mon.h"
#include "objclass.h"
#include "prompts.h"
#include "prop.h"
#include "quest_text.h"
#include "role.h"
#include "trap.h"

namespace {

// The alignment record (with what the hero carries) that the leader asks for.
constexpr int pure_record = 20;

// Role message numbers.
enum quest_msg : int {
    // These number the role's table and go through qt_pager. The constant below goes through
    // com_pager, so its 5 is a different text from role message 5.
    qt_first_time = 1, qt_next_time = 2, qt_other_time = 3,
    qt_first_locate = 35, qt_next_locate = 36,
    qt_first_goal = 40, qt_next_goal = 41,
    qt_got_it = 70, qt_killed_nemesis = 80,
    qt_offered_it = 81, qt_offered_it_again = 82, qt_has_amulet = 91,
};
// The common message for a hero without the Bell of Opening.
constexpr int qt_need_bell = 5;

// Runs with u.uz already set to the home level. The first arrival speaks whatever level the hero
// came from; later ones depend on orig_lev.
void arrive_home(const d_level *orig_lev)
{
    q_score &q = u.quest_status;
    if (!q.first_start) {
        qt_pager(qt_first_time);
        q.first_start = 1;
        return;
    }
    // Climbing from quest level 2 to home level 1 gives the same dnum and 2 >= 1, so nothing is
    // said. Arriving from another dungeon goes on to the greeting.
    if (orig_lev->dnum == u.uz.dnum && orig_lev->dlevel >= u.uz.dlevel)
        return;  // back up from the quest's own levels
    // not_ready is the number of refusals that judge_hero has counted: 0 to 2 give the ordinary
    // greeting, 3 or more the other one.
    qt_pager(q.not_ready <= 2 ? qt_next_time : qt_other_time);
}

// Only an arrival from a shallower depth has a text. Coming up from below still sets first_locate,
// so a later descent then gets the next-visit text.
void arrive_locate(const d_level *orig_lev)
{
    q_score &q = u.quest_status;
    const bool from_above = depth(orig_lev) < depth(&u.uz);
    if (!q.first_locate) {
        if (from_above)
            qt_pager(qt_first_locate);
        q.first_locate = 1;
    } else if (from_above) {
        qt_pager(qt_next_locate);
    }
}

void arrive_goal()
{
    q_score &q = u.quest_status;
    // made_goal is both flag and counter: the first arrival moves it from 0 to 1, and
    // nemesis_speaks relies on that 1 to recognise a first meeting.
    if (q.made_goal == 0) {
        qt_pager(qt_first_goal);
        q.made_goal = 1;
        return;
    }
    qt_pager(qt_next_goal);
    count_goal_visit();
}

// Takes away the first magic portal found on the current level. Finding none is reported unless an
// earlier expulsion explains it.
void remove_home_portal(bool was_expelled)
{
    for (trap *t = level->lev_traps; t; t = t->ntrap)
        if (t->ttyp == MAGIC_PORTAL) {
            // The position is copied out before deltrap, because t must not be read once the trap
            // is gone. The redraw follows the removal so that the square is shown without the
            // portal.
            const xchar x = t->tx, y = t->ty;
            deltrap(level, t);
            newsym(x, y);
            return;
        }
    if (!was_expelled)
        impossible("quest portal already gone?");
}

}  // namespace

void count_goal_visit()
{
    q_score &q = u.quest_status;
    // The count stays at 7 once there. Counting on would overflow the three bits to 0, and
    // arrive_goal would take the next visit for the first.
    if (q.made_goal < most_goal_visits)
        q.made_goal = q.made_goal + 1;
}

int is_pure(bool talk)
{
    // ualignbase[1] is the alignment the hero began with, ualignbase[0] the present base; they
    // differ after a conversion. u.ualign.type can differ from both.
    const aligntyp birth = u.ualignbase[1];
    const int record = u.ualign.record + carried_alignment();
    if (flags.debug && talk) {
        if (u.ualign.type != birth) {
            pline(msgc_debug, "You are currently %s instead of %s.", align_str(u.ualign.type),
                  align_str(birth));
        } else if (u.ualignbase[0] != birth) {
            pline(msgc_debug, "You have converted.");
        } else if (record < pure_record) {
            pline(msgc_debug, "You are currently %d and require %d.", record, pure_record);
            // A yes sets the bare record to 20. What the hero carries is still added in the final
            // test, so the sum need not be exactly 20.
            if (yn_function("adjust?", ynchars, 'y') == 'y')
                u.ualign.record = pure_record;
        }
    }
    // Conversion is tested first, as callers treat -1 as beyond repair. If just the current type
    // differs from birth, the result is 0, which judge_hero answers with a refusal instead of
    // banishment.
    if (u.ualignbase[0] != birth)
        return -1;
    // Read the record again: the debug question may have mended it.
    return u.ualign.record + carried_alignment() >= pure_record && u.ualign.type == birth ? 1 : 0;
}

void expulsion(bool seal)
{
    const branch *br = dungeon_branch("The Quest");
    // The branch has one end in the quest and one outside; the destination is the end whose
    // dungeon the hero is not in now.
    const d_level *dest = br->end1.dnum == u.uz.dnum ? &br->end2 : &br->end1;
    // Worked out before qexpelled is set below; afterwards a first sealing would yield 0 instead
    // of -1.
    const int portal = u.uevent.qexpelled ? 0 : seal ? -1 : 1;
    schedule_goto(dest, false, false, portal, nullptr, nullptr);
    if (!seal)
        return;
    // The old flag is kept so that remove_home_portal can tell a portal missing since an earlier
    // expulsion from one that should be there. The move is merely scheduled, so level is still the
    // level the hero stands on.
    const bool was_expelled = u.uevent.qexpelled;
    u.uevent.qexpelled = 1;
    historic_event(false, false, "were expelled from the quest.");
    remove_home_portal(was_expelled);
}

void onquest(const d_level *orig_lev)
{
    // A completed quest, an arrival on the level just left and an ordinary level are all silent.
    if (u.uevent.qcompleted || on_level(orig_lev, &u.uz) || !Is_special(&u.uz))
        return;
    const dgn_topology &top = gamestate.topology;
    // A dead nemesis silences the locate and goal levels, while the home level still speaks until
    // the quest is completed.
    const bool nemesis_alive = !u.quest_status.killed_nemesis;
    if (on_level(&u.uz, &top.d_qstart_level))
        arrive_home(orig_lev);
    else if (on_level(&u.uz, &top.d_qlocate_level) && nemesis_alive)
        arrive_locate(orig_lev);
    else if (on_level(&u.uz, &top.d_nemesis_level) && nemesis_alive)
        arrive_goal();
}

// Only a verbose check may talk: the quiet one serves falling objects and zaps, which must
// not explain anything (nor ask the debug question of is_pure).
bool ok_to_quest(bool verbose)
{
    const q_score &q = u.quest_status;
    const bool had_quest = q.got_quest || q.got_thanks;
    // The flags are tested first, so a hero without the quest is not asked is_pure's debug
    // question. Both 0 and -1 refuse.
    if (had_quest && is_pure(verbose) > 0)
        return true;
    if (!verbose)
        return false;
    const bool hallucinating = hero_has(HALLUC);
    const aligntyp birth = u.ualignbase[1];
    if (had_quest && hallucinating)
        You_hear(msgc_hint, "someone whining about how you should treat %s better.",
                 halu_gname(birth));
    else if (had_quest)
        You_hear(msgc_hint, "a mysterious voice say \"Only the faithful of %s may descend.\"",
                 align_gname(birth));
    else if (hallucinating)
        You_hear(msgc_hint, "the man telling you what you can and can't do.");
    else
        You_hear(msgc_hint, "a mysterious voice say \"You must have permission to descend.\"");
    pline(msgc_hint, hallucinating ? "This staircase is a lie, man!"
                                   : "A mysterious force prevents you from descending.");
    return false;
}

void nemdead()
{
    if (u.quest_status.killed_nemesis)
        return;
    u.quest_status.killed_nemesis = 1;
    qt_pager(qt_killed_nemesis);
}

void artitouch()
{
    if (u.quest_status.touched_artifact)
        return;
    u.quest_status.touched_artifact = 1;
    qt_pager(qt_got_it);
    exercise(A_WIS, true);
}

void finish_quest(obj *otmp)
{
    q_score &q = u.quest_status;
    // The Amulet takes precedence over the thanks for the artifact, and in that case no reminder
    // about the Bell is given.
    if (obj *amulet = carrying(AMULET_OF_ZADUZI)) {
        qt_pager(qt_has_amulet);
        fully_identify_obj(amulet);
    } else {
        qt_pager(q.got_thanks ? qt_offered_it_again : qt_offered_it);
        if (!carrying(BELL_OF_OPENING))
            com_pager(qt_need_bell);
    }
    q.got_thanks = 1;
    // Without an artifact the visit ends here, leaving qcompleted as it was; chat_with_leader
    // passes null when a thanked hero returns with the Amulet.
    if (!otmp)
        return;
    u.uevent.qcompleted = 1;
    historic_event(false, true, "completed the quest!");
    fully_identify_obj(otmp);
    update_inventory();
}

void quest_stat_check(monst *mtmp)
{
    if (mtmp->data->msound != MsNemesis)
        return;
    // Worked out afresh at every check, so it falls back to false when the nemesis sleeps, cannot
    // move or is no longer near. nemesis_speaks reads it to choose taunts over greetings.
    u.quest_status.in_battle =
        mtmp->mcanmove && !mtmp->msleeping && monnear(mtmp, u.ux, u.uy);
}
