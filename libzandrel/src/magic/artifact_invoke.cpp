// The "invoke" command and the artifacts' invoked powers: toggled properties and one-shot
// powers, each resting between uses; also turning a toggled power off when the artifact
// leaves use, the artifact that sheds light and the artifacts that whisper.

#include "artifact.h"

#include "attrib.h"
#include "body_part.h"
#include "breakwand.h"
#include "cmd.h"
#include "detect.h"
#include "display.h"
#include "dungeon.h"
#include "enlighten.h"
#include "gamestate.h"
#include "getobj.h"
#include "golevel.h"
#include "invent.h"
#include "level_tele.h"
#include "level_types.h"
#include "light_tool.h"
#include "menulist.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "move.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "potion.h"
#include "prompts.h"
#include "prop.h"
#include "read.h"
#include "rng.h"
#include "role.h"
#include "rumors.h"
#include "shk.h"
#include "spell.h"
#include "trap.h"
#include "trap_disarm.h"
#include "worn.h"
#include "you.h"
#include "zandrel_types.h"

namespace {

// Carries out the invoke command and switches invoked powers on and off. doinvoke picks an object
// and sends artifacts with a power to arti_invoke, while wands, lamps and a few other objects get
// their own action. arti_invoke splits powers into toggles, recorded in the invoked bit of
// owornmask, and one-shot powers. Both kinds keep their rest in otmp->age, the turn from which the
// artifact answers again. uninvoke_artifact takes the same toggle path to end a power that is
// still on.
constexpr char invoke_types[] = {GETOBJ_ANYCLASS, 0};
constexpr char recharge_type[] = {GETOBJ_COUNT, GETOBJ_ANYCLASS, 0};
constexpr int32_t invoked_bit = slot_bit(os_invoked);
// Clears every timeout bit and the special-source bit of the hero's levitation.
constexpr unsigned levitation_end_mask = 0x10ffffff;

int32_t hero_timeout(youprop property)
{
    return int32_t(u.uintrinsic[property] & intrinsic_timeout_mask);
}

// The rest ends on the turn equal to age, so setting age to 0 makes the artifact ready at once.
bool still_resting(const obj *otmp) { return int64_t(moves) < int64_t(otmp->age); }

// A resting artifact refuses, and repeated attempts push its rest back.
int refuse_invocation(obj *otmp)
{
    pline(msgc_failrandom, "You feel that %s %s ignoring you.", the(xname(otmp)),
          otense(otmp, "are"));
    // The penalty is 3 plus three rolls of 0 to 9, so 3 to 30 turns. It is added to age, so
    // repeated attempts pile up.
    int32_t delay = 3;
    for (int i = 0; i < 3; i++)
        delay += rn2(10);
    otmp->age += delay;
    return 1;
}

void start_rest(obj *otmp)
{
    // Counts from the current turn and overwrites age, so any earlier penalty is discarded.
    otmp->age = int32_t(moves) + rnz_on_rngs(100, rng_artifact_invoke, rng_main);
}

int nothing_special(const obj *otmp)
{
    // An artifact outside the inventory gives no message.
    if (otmp->where == OBJ_INVENT)
        pline(msgc_statusextend, "You feel a surge of power, but nothing seems to happen.");
    return 1;
}

int toggle_power(obj *otmp, int property)
{
    // Turning off is never refused and starts the rest; only turning on has to wait for it.
    // uninvoke_artifact relies on this.
    const bool on = otmp->owornmask & invoked_bit;
    if (on)
        start_rest(otmp);
    else if (still_resting(otmp))
        return refuse_invocation(otmp);
    // Worked out before the bit flips, with the invoked bit masked out so that this power does not
    // count as another source of itself. When redundant, the bit still flips but the visible
    // change is skipped.
    const bool redundant = u.uintrinsic[property] ||
                           (mworn_extrinsic(&youmonst, property) & ~uint32_t(invoked_bit));
    otmp->owornmask ^= invoked_bit;
    if (redundant)
        return nothing_special(otmp);
    switch (property) {
    case LEVITATION:
        if (on) {
            float_down(levitation_end_mask);
        } else {
            float_up();
            spoteffects(false);
        }
        break;
    case CONFLICT:
        if (on)
            pline(msgc_statusend, "You feel the tension decrease around you.");
        else
            pline(msgc_statusgood, "You feel like a rabble-rouser.");
        break;
    case INVIS:
        // Nothing visible changes while invisibility is blocked or the hero is blinded, though the
        // bit has already flipped.
        if (mworn_blocked(&youmonst, INVIS) || hero_has(BLINDED))
            return nothing_special(otmp);
        newsym(u.ux, u.uy);
        if (on)
            pline(msgc_statusend, "Your %s seems to unfade...", body_part(PART_BODY));
        else
            pline(msgc_statusgood, "Your %s takes on a %s transparency...", body_part(PART_BODY),
                  hero_has(HALLUC) ? "normal" : "strange");
        break;
    default:
        break;
    }
    return 1;
}

int heal_power(obj *otmp)
{
    // A reference, so the healing below goes to the form's hit points while polymorphed and to the
    // hero's own otherwise.
    int32_t &hp = hero_is_polymorphed() ? u.mh : u.uhp;
    const int32_t hpmax = hero_is_polymorphed() ? u.mhmax : u.uhpmax;
    // Half of the missing hit points, rounded up: at 10 of 25 this is 8, and at 24 of 25 it is 1.
    const int32_t healamt = (hpmax - hp + 1) / 2;
    const bool sick = hero_has(SICK), slimed = hero_has(SLIMED);
    // Blindness within the u.ucreamed count is not treated as an ailment; the cure below shortens
    // the timeout to that count instead of ending it.
    const bool overblind = uint32_t(hero_timeout(BLINDED)) > u.ucreamed;
    if (!healamt && !sick && !slimed && !overblind)
        return nothing_special(otmp);
    pline(msgc_statusheal, "You feel better.");
    if (healamt > 0)
        hp += healamt;
    if (sick)
        make_sick(0, nullptr, false, 3);
    if (slimed)
        set_itimeout(&u.uintrinsic[SLIMED], 0);
    if (overblind)
        make_blinded(int32_t(u.ucreamed), false);
    return 1;
}

int energy_power(obj *otmp)
{
    // Restores half of the missing energy, at most 240, but everything if that half is under 60.
    // Missing 200 gives 100, missing 80 gives all 80, and missing 1000 gives 240.
    int32_t boost = std::min<int32_t>((u.uenmax - u.uen + 1) / 2, 240);
    if (boost < 60)
        boost = u.uenmax - u.uen;
    if (boost <= 0)
        return nothing_special(otmp);
    pline(msgc_statusgood, "You feel re-energized.");
    u.uen += boost;
    return 1;
}

int charge_power(obj *otmp, const artifact *a)
{
    obj *target = getobj(recharge_type, "charge", false);
    // Backing out of the choice clears the rest that one_shot_power has already started, so the
    // artifact can be invoked again at once.
    if (!target || target == &zeroobj) {
        otmp->age = 0;
        return 0;
    }
    // A blessed artifact recharges at level 1 only for its own role; for others it counts as
    // uncursed. A cursed one gives -1.
    const int level = otmp->blessed && a->role == urole.malenum ? 1 : otmp->cursed ? -1 : 0;
    recharge(target, level);
    update_inventory();
    return 1;
}

int ammo_power(obj *otmp)
{
    obj *arrows = mksobj(level, ARROW, true, false, rng_main);
    if (!arrows)
        return nothing_special(otmp);
    arrows->blessed = otmp->blessed;
    arrows->cursed = otmp->cursed;
    arrows->bknown = otmp->bknown;
    // Blessed arrows have a negative enchantment raised to 0 and gain 1 to 10 more; cursed ones
    // have a positive enchantment cut to 0 and gain none; the rest gain 1 to 5.
    if (otmp->blessed) {
        if (arrows->spe < 0)
            arrows->spe = 0;
        arrows->quan += rn2(10) + 1;
    } else if (otmp->cursed) {
        if (arrows->spe > 0)
            arrows->spe = 0;
    } else {
        arrows->quan += rn2(5) + 1;
    }
    // The weight depends on the quantity, which may just have grown, so it is computed again
    // before the arrows are handed over.
    arrows->owt = weight(arrows);
    hold_another_object(arrows, "Suddenly %s out.", aobjnam(arrows, "fall"), nullptr);
    return 1;
}

// The dungeon the player picks for the portal, or -1.
int choose_portal_dungeon()
{
    int last = -1, candidates = 0;
    zd_menulist menu;
    init_menulist(&menu);
    for (int i = 0; i < n_dgns && i < max_dungeons; i++) {
        if (!gamestate.dungeons[i].dunlev_ureached)
            continue;
        last = i;
        candidates++;
        // Menu ids are the dungeon index plus one, which keeps 0 free; the pick is shifted back
        // below.
        add_menu_item(&menu, i + 1, gamestate.dungeons[i].dname, 0, false);
    }
    // With one dungeon reached there is nothing to ask, so it is returned directly; with none,
    // last is still -1.
    if (candidates < 2) {
        dealloc_menulist(&menu);
        return last;
    }
    const int *picks = nullptr;
    if (display_menu(&menu, "Open a portal to which dungeon?", PICK_ONE, PLHINT_ANYWHERE,
                     &picks) <= 0 || !picks)
        return -1;
    const int chosen = picks[0] - 1;
    return chosen >= 0 && chosen < n_dgns && chosen < max_dungeons ? chosen : -1;
}

int portal_power(obj *otmp)
{
    const int dnum = choose_portal_dungeon();
    if (dnum < 0)
        return nothing_special(otmp);
    const dungeon &dgn = gamestate.dungeons[dnum];
    // A dungeon that starts above the current depth is entered at the deepest level reached there,
    // any other at its entry level. From depth 12, one starting at 3 gives the former and one
    // starting at 20 the latter.
    d_level target{xchar(dnum), dgn.depth_start < depth(&u.uz) ? dgn.dunlev_ureached
                                                               : dgn.entry_lev};
    const int endgame = gamestate.topology.d_astral_level.dnum;
    // A refused journey still costs the rest, as does a cancelled menu.
    if (carrying(AMULET_OF_ZADUZI) || u.uz.dnum == endgame || dnum == endgame ||
        dnum == u.uz.dnum) {
        pline(msgc_cancelled1, "You feel very disoriented for a moment.");
        return 1;
    }
    pline_implied(msgc_branchchange, "%s",
                  hero_has(BLINDED) ? "You feel weightless for a moment."
                                    : "You are surrounded by a shimmering sphere!");
    goto_level(&target, false, false, false);
    return 1;
}

int one_shot_power(obj *otmp, const artifact *a)
{
    if (still_resting(otmp))
        return refuse_invocation(otmp);
    // The rest starts before the power runs, so powers that can be cancelled, such as charging and
    // untrapping, undo it by setting age to 0.
    start_rest(otmp);
    switch (a->inv_prop) {
    case TAMING: {
        obj *scroll = mktemp_sobj(level, SCR_TAMING);
        // Both flags are cleared so that the temporary scroll acts as an uncursed one whatever its
        // creation gave it.
        scroll->blessed = scroll->cursed = 0;
        bool known = false;
        seffects(scroll, &known);
        obfree(scroll, nullptr);
        return 1;
    }
    case HEALING:
        return heal_power(otmp);
    case ENERGY_BOOST:
        return energy_power(otmp);
    case UNTRAP: {
        const zd_cmd_arg none{};
        if (!untrap(&none, true)) {
            otmp->age = 0;
            return 0;
        }
        return 1;
    }
    case CHARGE_OBJ:
        return charge_power(otmp, a);
    case LEV_TELE:
        level_tele();
        return 1;
    case CREATE_PORTAL:
        return portal_power(otmp);
    case ENLIGHTENING:
        enlightenment(0);
        return 1;
    case CREATE_AMMO:
        return ammo_power(otmp);
    case REMOVE_CURSES:
        if (urole.malenum == PM_BARBARIAN)
            do_uncurse_effect(true, false);
        else
            do_uncurse_effect(false, true);
        update_inventory();
        return 1;
    default:
        return 1;
    }
}

bool is_lamp(const obj *otmp)
{
    return otmp->otyp == BRASS_LANTERN || otmp->otyp == OIL_LAMP || otmp->otyp == MAGIC_LAMP;
}

}  // namespace

int doinvoke(const zd_cmd_arg *arg)
{
    obj *otmp = getargobj(arg, invoke_types, "invoke, break, or rub");
    if (!otmp || otmp == &zeroobj)
        return 0;
    if (!retouch_object(&otmp, false))
        return 1;
    // Tested before the object kinds below, so an artifact with a power is invoked even if it is
    // also a wand or a lamp.
    if (const artifact *a = get_artifact(otmp); a && a->inv_prop)
        return arti_invoke(otmp);
    if (otmp->oclass == OCLASS_WAND) {
        do_break_wand(otmp, true);
        return 1;
    }
    if (is_lamp(otmp)) {
        // Passes the lamp on by its inventory letter, so dorub receives the object already chosen.
        zd_cmd_arg rub{};
        rub.argtype = ARG_OBJ;
        rub.invlet = otmp->invlet;
        return dorub(&rub);
    }
    if (otmp->otyp == CRYSTAL_BALL)
        use_crystal_ball(otmp);
    else if (otmp->otyp == SPE_BOOK_OF_THE_DEAD)
        deadbook(otmp, true);
    else
        pline(msgc_mispaste, "Nothing happens.");
    return 1;
}

int arti_invoke(obj *otmp)
{
    const artifact *a = get_artifact(otmp);
    if (!a) {
        impossible("invoking nothing?");
        return 0;
    }
    // The order of the constants matters: values below TAMING are properties that index
    // u.uintrinsic, the others are one-shot powers. An artifact with inv_prop 0 would be taken for
    // a toggle, so doinvoke filters it out first.
    if (a->inv_prop < TAMING)
        return toggle_power(otmp, a->inv_prop);
    return one_shot_power(otmp, a);
}

// Accepts null and does nothing unless the power is on. The invoked bit must still be set when
// this is called, as it is what marks the power as running.
void uninvoke_artifact(obj *otmp)
{
    if (otmp && (otmp->owornmask & invoked_bit))
        arti_invoke(otmp);
}

bool artifact_light(const obj *otmp)
{
    return get_artifact(otmp) && otmp->oartifact == ART_TROLLSBANE;
}

void arti_speak(obj *otmp)
{
    const artifact *a = get_artifact(otmp);
    if (!a || !(a->spfx & SPFX_SPEAK))
        return;
    int truth = 0;
    const char *line = getrumor(bcsign(otmp), true, &truth, rng_main);
    // Falls back to a fixed line when no rumor comes back, so the whisper is not left empty.
    if (!line || !*line)
        line = "Zandrel rumors file closed for renovation.";
    pline_implied(msgc_npcvoice, "%s:", Tobjnam(otmp, "whisper"));
    verbalize(msgc_rumor, "%s", line);
}

bool artifact_has_invprop(const obj *otmp, uint8_t inv_prop)
{
    const artifact *a = get_artifact(otmp);
    return a && a->inv_prop == inv_prop;
}
