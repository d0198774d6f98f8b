// The debug commands that the engine core implements: switches, hit points and experience
// level, wishes, mapping, the tests of the error paths and the rewind. The grids and the
// memory statistics are in debugcmd_grids.cpp; most others hand over to the subsystem that
// does the work.

#include "debugcmd.h"

#include "ascii.h"
#include "attrib.h"
#include "checkpoint.h"
#include "cmd.h"
#include "detect.h"
#include "display.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "exper.h"
#include "gamestate.h"
#include "invent_identify.h"
#include "level_tele.h"
#include "log.h"
#include "messagechannel.h"
#include "messages.h"
#include "overview.h"
#include "polyself.h"
#include "prop.h"
#include "read.h"
#include "teleport.h"
#include "zandrel_types.h"
#include "zap.h"

namespace {

// The top of the range that raise_level_to() accepts; the bottom, 1, is written out in
// lower_level_to().
constexpr int max_experience_level = 30;
constexpr int debug_wish_quality = 99;

void report_switch(const char *what, bool on)
{
    pline(msgc_actionok, "%s is %s.", what, on ? "on" : "off");
}

// The level the answer asks for; false when it names none.
bool parse_level(const char *answer, int &target)
{
    // An empty answer and one that begins with an escape character both count as no answer, and
    // target keeps the caller's value.
    if (!answer || !*answer || *answer == '\033')
        return false;
    const char *p = answer;
    // The pointer moves on only when a sign is there, and only '-' makes the value negative, so
    // "+5" and "5" read alike.
    bool negative = *p == '-' || *p == '+' ? *p++ == '-' : false;
    if (!ascii_isdigit(*p))
        return false;
    // Any value beyond the table's ends is clamped below, so bigger digits change nothing.
    long value = 0;
    // The test against 1000 comes before the multiplication, so value cannot pass 9999 and no run
    // of digits can overflow. "123456" goes 1, 12, 123, 1234 and stays there while the other
    // digits are skipped. Whatever follows the digits is ignored: "12abc" is 12.
    for (; ascii_isdigit(*p); p++)
        value = value < 1000 ? value * 10 + (*p - '0') : value;
    target = int(negative ? -value : value);
    return true;
}

void lower_level_to(int target)
{
    // At level 1 there is nothing to lose, so an answer such as "0" or "-3" is refused here before
    // the loop.
    if (u.ulevel == 1) {
        pline(msgc_cancelled, "You are already as inexperienced as you can get.");
        return;
    }
    if (target < 1)
        target = 1;
    // The level goes down one loss at a time through losexp(), so that each step's own effects
    // happen. The loop ends only because losexp() lowers u.ulevel.
    while (u.ulevel > target)
        losexp(nullptr, true);
    // The highest level reached is brought down as well, otherwise it would still record the level
    // from before the command.
    u.ulevelmax = u.ulevel;
}

void raise_level_to(int target)
{
    // Without this test an answer of "45" at level 30 would be clamped to 30 and end without a
    // message.
    if (u.ulevel >= max_experience_level) {
        pline(msgc_cancelled, "You are already as experienced as you can get.");
        return;
    }
    if (target > max_experience_level)
        target = max_experience_level;
    // Like the way down, this goes level by level: from 12, an answer of "45" is clamped to 30 and
    // calls pluslvl() until that level is reached.
    while (u.ulevel < target)
        pluslvl(false);
    u.ulevelmax = u.ulevel;
}

}  // namespace

int wiz_desync(const zd_cmd_arg *)
{
    flags.desync = true;
    return 0;
}

int wiz_detect(const zd_cmd_arg *)
{
    findit(12);
    return 0;
}

int wiz_genesis(const zd_cmd_arg *arg)
{
    create_particular(arg);
    return 0;
}

int wiz_hpset(const zd_cmd_arg *arg)
{
    // A reference, so that the assignments below change the hit points of the form the hero has
    // now. The maximum must come from the same form.
    int32_t &hp = hero_is_polymorphed() ? u.mh : u.uhp;
    int32_t maximum = hero_is_polymorphed() ? u.mhmax : u.uhpmax;
    // With no number given, the maximum is wanted, which leads to the full healing below.
    int32_t wanted = (arg->argtype & ARG_LIMIT) ? arg->limit : maximum;
    // Zero and negative numbers become 1, so the command cannot leave the hero without hit points.
    // With a maximum of 50, a limit of 0 sets 1, 20 sets 20, and 80 sets 50.
    if (wanted <= 0)
        wanted = 1;
    if (wanted < maximum) {
        hp = wanted;
        pline(msgc_actionok, "You feel very precisely wounded.");
    } else {
        hp = maximum;
        pline(msgc_actionok, "You feel entirely healed.");
    }
    return 0;
}

int wiz_identify(const zd_cmd_arg *)
{
    identify_pack(0);
    return 0;
}

int wiz_impossible(const zd_cmd_arg *)
{
    impossible("Testing impossible().");
    return 0;
}

int wiz_level_change(const zd_cmd_arg *arg)
{
    int target = u.ulevel;
    const char *answer =
        msgmungspaces(getarglin(arg, "To what experience level do you want to be set?"));
    if (!parse_level(answer, target)) {
        pline(msgc_cancelled, "Never mind.");
        return 0;
    }
    // Even when the level stays the same, the highest level reached is set to it, as on the other
    // two paths.
    if (target == u.ulevel) {
        pline(msgc_cancelled, "You are already that experienced.");
        u.ulevelmax = u.ulevel;
    } else if (target < u.ulevel) {
        lower_level_to(target);
    } else {
        raise_level_to(target);
    }
    return 0;
}

int wiz_levelcide(const zd_cmd_arg *)
{
    do_level_genocide();
    return 0;
}

int wiz_level_tele(const zd_cmd_arg *)
{
    level_tele_impl(true);
    return 0;
}

int wiz_map(const zd_cmd_arg *)
{
    // Both values are saved whole and put back after the mapping, so the hero is as confused and
    // as hallucinating as before.
    uint32_t confusion = u.uintrinsic[CONFUSION];
    uint32_t hallucination = u.uintrinsic[HALLUC];
    u.uintrinsic[CONFUSION] = 0;
    u.uintrinsic[HALLUC] = 0;
    do_mapping(true);
    u.uintrinsic[CONFUSION] = confusion;
    u.uintrinsic[HALLUC] = hallucination;
    // The map was drawn with clear sight: the dream comes back over the monsters in view.
    if (hallucination)
        see_monsters(false);
    return 0;
}

int wiz_mon_polycontrol(const zd_cmd_arg *)
{
    flags.mon_polycontrol = !flags.mon_polycontrol;
    report_switch("Monster polymorph control", flags.mon_polycontrol);
    return 0;
}

// There is no return statement because panic() does not come back.
int wiz_panic(const zd_cmd_arg *) { panic("Testing fatal error handling."); }

int wiz_polyself(const zd_cmd_arg *)
{
    polyself(true);
    return 0;
}

int wiz_rewind(const zd_cmd_arg *)
{
    // This has to be set before the call below, which does not return.
    program_state.followmode = FM_PLAY;
    log_recover_noreturn(program_state.end_of_gamestate_location, "Manual rewind requested",
                         __FILE__, __LINE__);
}

int wiz_teleport(const zd_cmd_arg *)
{
    tele_impl(true, false);
    return 0;
}

int wiz_togglegen(const zd_cmd_arg *)
{
    flags.mon_generation = !flags.mon_generation;
    report_switch("Monster generation", flags.mon_generation);
    return 0;
}

int wiz_where(const zd_cmd_arg *)
{
    print_dungeon(false, nullptr, nullptr);
    return 0;
}

int wiz_wish(const zd_cmd_arg *)
{
    // The flag is off only during the wish. It is put back before encumber_msg(), so that the
    // report about the new load follows the player's own setting.
    boolean verbose = flags.verbose;
    flags.verbose = false;
    makewish(debug_wish_quality);
    flags.verbose = verbose;
    encumber_msg();
    return 0;
}
