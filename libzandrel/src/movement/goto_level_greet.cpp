// What greets the hero on arriving at a level: the branch and special-level messages, the
// quest's calling, the advent calendar, Fort Knox's alarm, the Astral Plane's crowd and the
// milestones the history records.

#include "goto_level_internal.h"

#include "calendar.h"
#include "checkpoint.h"
#include "display.h"
#include "dungeon.h"
#include "gamestate.h"
#include "history.h"
#include "invent.h"
#include "level.h"
#include "makemon.h"
#include "messages.h"
#include "mkobj.h"
#include "mklev.h"
#include "mplayer.h"
#include "objclass.h"
#include "permonst.h"
#include "priest.h"
#include "prop.h"
#include "quest_prog.h"
#include "quest_text.h"
#include "rng.h"
#include "role.h"
#include "sp_lev.h"
#include "steal_inv.h"
#include "teleport_pos.h"
#include "wizard.h"
#include "worn.h"

namespace {

// Produces the messages and events of an arrival, after goto_level has placed the hero and redrawn
// the map. arrival_messages runs the checks in a fixed order, comparing the new level in u.uz with
// the departure saved in level_change, and uses made to tell a fresh level from a return. Some
// steps do more than talk: they create portals, wake sleepers, or on the Astral Plane bring in
// rival players and angels. Milestones pass through record_once, so repeated arrivals leave a
// single history entry.
const dgn_topology &topology() { return gamestate.topology; }

void forgotten_level_message()
{
    static const char *const sane[] = {"You have a sense of deja vu.",
                                       "You feel like you've been here before.",
                                       "This place %s familiar...", nullptr};
    static const char *const hallu[] = {"Whoa!  Everything %s different.",
                                        "You are surrounded by twisty little passages, all alike.",
                                        "Gee, this %s like uncle Conan's place...", nullptr};
    const bool hallucinating = u_have_property(HALLUC, any_reason, false);
    // Each table has three texts and a null, so one time in four nothing is said. The chosen text
    // serves as the format; those without %s ignore the verb passed along.
    const char *text = (hallucinating ? hallu : sane)[rn2(4)];
    if (text)
        pline(msgc_levelwarning, text, hero_blind() ? "seems" : "looks");
}

// Called only when the hero comes from outside, so moving between levels within does not repeat
// it.
void enter_zuvizade()
{
    if (on_level(&u.uz, &topology().d_valley_level)) {
        pline(msgc_branchchange, "You arrive at the Valley of the Dead...");
        pline_implied(msgc_branchchange, "The odor of burnt flesh and decay pervades the air.");
        You_hear(msgc_levelsound, "groans and moans everywhere.");
    } else {
        pline(msgc_branchchange, "It is hot here.  You smell smoke...");
    }
}

// The history records a milestone only the first time.
void record_once(const char *event)
{
    if (!historysearch(event, true))
        historic_event(false, false, "%s", event);
}

// The leader calls the hero to the quest from the level of its entrance.
void quest_calling(const level_change &change)
{
    // Silent when the hero is coming back out of the quest, away from its entrance level, or when
    // the quest is finished, barred or without its leader.
    if (In_quest(&change.from) || !at_dgn_entrance(&u.uz, "The Quest") ||
        u.uevent.qcompleted || u.uevent.qexpelled || u.quest_status.leader_is_dead)
        return;
    // The first visit gets text 2 and sets the flag; later visits get the reminder, which has a
    // separate text for rogues.
    if (!u.uevent.qcalled) {
        u.uevent.qcalled = 1;
        com_pager(2);
    } else {
        com_pager(urole.malenum == PM_ROGUE ? 4 : 3);
    }
}

void advent_calendar()
{
    // The date is tested first, so a portal is attempted only from the 1st to the 24th of
    // December, and the smell comes only if one was made.
    if (getmonth() == 12 && getmday() <= 24 && mk_advcal_portal(level))
        pline(msgc_levelsound, "You smell chocolate!");
    if (on_level(&u.uz, &topology().d_advcal_level))
        fill_advent_calendar(level, false);
}

void fort_knox_alarm(bool made)
{
    // A newly made level always raises the alarm. On later visits it sounds only while no death of
    // Croesus is recorded.
    if (!on_level(&u.uz, &topology().d_knox_level) || (!made && mvitals[PM_CROESUS].died))
        return;
    pline(msgc_branchchange, "You penetrated a high security area!");
    pline_implied(msgc_levelwarning, "An alarm sounds!");
    // The list can still hold dead monsters, hence the hit point test.
    for (monst *mon = level->monlist; mon; mon = mon->nmon)
        if (mon->mhp > 0 && mon->msleeping)
            mon->msleeping = 0;
}

// The Angel that answers a worthy hero is made strong enough to matter on the Astral Plane.
void arm_guardian_angel(monst *angel, int bonus)
{
    angel->mtame = 10;
    angel->mpeaceful = 1;
    newsym(angel->mx, angel->my);  // it was drawn as a peaceful stranger
    // A bonus of 0 to 7 gives levels 15 to 22. Hit points are one d10 per level plus 31 to 60, so
    // level 15 has 46 to 210 and level 22 has 53 to 280.
    const int lev = 15 + bonus;
    int hp = lev;
    for (int i = 0; i < lev; i++)
        hp += rn2(10);
    hp += rn2(30) + 31;
    angel->m_lev = uint8_t(lev);
    angel->mhp = angel->mhpmax = hp;
    obj *weapon = angel->mw;
    if (!weapon) {
        weapon = mksobj(level, SILVER_SABER, false, false, rng_main);
        // A merge would have absorbed the saber into another object and left this pointer stale,
        // so it is treated as fatal.
        if (mpickobj(angel, weapon))
            panic("merged weapon?");
    }
    bless(weapon);
    // Adds 1 to 4, so +0 becomes +1 to +4 and +3 becomes +4 to +7; a weapon already above +3 is
    // left as it is.
    if (weapon->spe <= 3)
        weapon->spe = schar(weapon->spe + 1 + rn2(4));
    // The angel must have reflection from one source: without the shield it gets the amulet, and
    // m_dowear makes it put on what it carries.
    const obj *shield = which_armor(angel, os_arms);
    if (!shield || shield->otyp != SHIELD_OF_REFLECTION) {
        mongets(angel, AMULET_OF_REFLECTION, rng_main);
        m_dowear(angel, true);
    }
}

void summon_angels(int count)
{
    // Being storm-prone decides the wording even when conflict is present too.
    const bool conflict = u_have_property(CONFLICT, any_reason, false) &&
                          !u_have_property(STORMPRONE, any_reason, false);
    pline(msgc_levelwarning, "A voice booms: \"Thy desire for %s shall be fulfilled!\"",
          conflict ? "conflict" : "stormy relationships");
    for (int i = 0; i < count; i++) {
        coord cc;
        // With no free square near the hero this angel is skipped, so fewer than count may appear.
        if (enexto(&cc, level, u.ux, u.uy, &mons[PM_ANGEL]))
            mk_roamer(&mons[PM_ANGEL], u.ualign.type, level, cc.x, cc.y, false,
                      i == 0 ? MKMON_RNG_ALL_LEVEL : 0);
    }
}

// The whisper comes before a square is sought, so it is heard even if no angel can be placed.
void send_guardian_angel(int bonus)
{
    pline(msgc_statusgood, "A voice whispers: \"Thou hast been worthy of me!\"");
    coord cc;
    monst *angel = enexto(&cc, level, u.ux, u.uy, &mons[PM_ANGEL])
                       ? mk_roamer(&mons[PM_ANGEL], u.ualign.type, level, cc.x, cc.y, true, 0)
                       : nullptr;
    if (!angel)
        return;
    pline_implied(msgc_statusgood, "%s", hero_blind()
                                             ? "You feel the presence of a friendly angel near you."
                                             : "An angel appears near you.");
    arm_guardian_angel(angel, bonus);
}

// Every player-monster and minion of the plane takes sides anew, and the hero's god answers.
void astral_crowd()
{
    for (monst *mon = level->monlist; mon; mon = mon->nmon)
        if (mon->mhp > 0)
            reset_hostility(mon);
    // The numbers come from this level's own random stream: 3 to 6 players, 1 to 4 hostile angels,
    // a bonus of 0 to 7. All three are drawn before the hero's state is looked at, so her state
    // does not shift the later draws; keep their order.
    const rng stream = rng_for_level(&u.uz);
    create_mplayers(rn2_on_rng(4, stream) + 3, true);
    const int angels = 1 + rn2_on_rng(4, stream);
    const int bonus = rn2_on_rng(8, stream);
    // Conflict or storminess outweighs merit. Without either, alignment plus the carried part must
    // exceed 8, and otherwise no angel comes.
    if (u_have_property(CONFLICT, any_reason, false) ||
        u_have_property(STORMPRONE, any_reason, false))
        summon_angels(angels);
    else if (u.ualign.record + carried_alignment() > 8)
        send_guardian_angel(bonus);
}

// The Mines end where their floor will not give way, wherever the branch's list stops.
bool on_mines_bottom() { return In_mines(&u.uz) && !can_dig_down(level); }

}  // namespace

void arrival_messages(const level_change &change, bool made, bool forgotten)
{
    if (In_hell(&u.uz) && !In_hell(&change.from))
        enter_zuvizade();
    if (forgotten)
        forgotten_level_message();
    // Tied to generation, so returning to the level does not repeat the message.
    if (made && on_level(&u.uz, &topology().d_rogue_level)) {
        pline(msgc_branchchange, "You enter what seems to be an older, more primitive world.");
        record_once("entered the Rogue tribute level.");
    }
    if (change.new_dungeon && In_endgame(&u.uz) && carrying(AMULET_OF_ZADUZI))
        resurrect();
    if (change.new_dungeon && In_V_tower(&u.uz) && In_hell(&change.from))
        pline(msgc_branchchange, "The heat and smoke are gone.");
    quest_calling(change);
    advent_calendar();
    fort_knox_alarm(made);
    // The three cases exclude each other: onquest is not called on the Astral Plane or anywhere in
    // the Mines.
    if (on_level(&u.uz, &topology().d_astral_level))
        astral_crowd();
    else if (on_mines_bottom())
        record_once("reached the bottom of the Mines.");
    else if (!In_mines(&u.uz))
        onquest(&change.from);
    // An empty name means that the player never named the level.
    if (level->levname[0])
        pline(msgc_info, "You named this level: %s.", level->levname);
}
