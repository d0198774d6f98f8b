// One item entering or leaving an equipment slot: the slot bits, the conduct, the
// announcement and the effects of the item's type. Game creation applies the effects of
// the starting armour through set_wear.

#include "do_wear.h"

#include <cstdio>

#include "artifact.h"
#include "attrib.h"
#include "ball.h"
#include "body_part.h"
#include "checkpoint.h"
#include "display.h"
#include "do_name.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "engrave.h"
#include "gamestate.h"
#include "invent.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_cham.h"
#include "mondata.h"
#include "move.h"
#include "o_init.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "terrain.h"
#include "terrain_query.h"
#include "trap.h"
#include "turnloop.h"
#include "vision.h"
#include "wield.h"
#include "worn.h"
#include "you.h"

namespace {

// This reads the present state, so the answer can change once a blindfold enters or leaves its
// slot; change_slot therefore keeps the earlier answer in was_blind.
bool blind() { return hero_has(BLINDED); }
bool hallucinating() { return hero_has(HALLUC); }

// These sources of a property do not depend on any worn item, so taking equipment off does not end
// them.
constexpr unsigned innate_reasons =
    reason_bit(os_polyform) | reason_bit(os_role) | reason_bit(os_race) | reason_bit(os_outside);

// What the per-type effect of one slot change knows.
struct effect {
    // This is never null, even when taking off: the item is looked up before its slot is emptied.
    obj *item;
    objslot slot;
    int sign;         // +1 putting on, -1 taking off
    bool redundant;   // something else grants the property as well
    bool quiet;       // a silent change prints none of the type's texts
    bool was_blind;
    bool left_pack = false;  // used up, burnt or dropped: the caller no longer has it

    bool on() const { return sign > 0; }

    msg_channel channel() const
    {
        // Redundancy is looked at first: a property the hero has anyway counts as extended,
        // neither gained nor lost.
        return redundant ? msgc_statusextend : on() ? msgc_statusgood : msgc_statusend;
    }

    __attribute__((format(printf, 3, 4))) void say(msg_channel msgc, const char *fmt, ...) const
    {
        // Silence concerns the text alone. Discoveries, attribute changes and timers go ahead,
        // which is what set_wear relies on.
        if (quiet)
            return;
        va_list args;
        va_start(args, fmt);
        pline_va(msgc, fmt, args);
        va_end(args);
    }

    void identify() const { discover_object(item->otyp, true, true, false); }
};

using effect_fn = void (*)(effect &);

bool carried_object(uint32_t o_id)
{
    // The search compares ids and not pointers, so it can be asked about an object that may no
    // longer exist.
    for (obj *o = invent; o; o = o->nobj)
        if (o->o_id == o_id)
            return true;
    return false;
}

// Whether a worn item in another slot, or the form, role, race or an outside reason, grants
// the property, so that this item's timer is not ours to change.
bool granted_elsewhere(const effect &e, youprop p)
{
    // The bit of the item's own slot is masked out, otherwise a worn item would count as a second
    // source for its own property.
    return (mworn_extrinsic(&youmonst, p) & ~slot_bit(e.slot)) ||
           u_have_property(p, innate_reasons, true);
}

void set_timeout(youprop p, uint32_t turns)
{
    // Only the timer bits are replaced; the other bits in the word, which record further sources,
    // survive. A number of turns too large for the timer field loses its upper bits.
    u.uintrinsic[p] = (u.uintrinsic[p] & ~intrinsic_timeout_mask) | (turns & intrinsic_timeout_mask);
}

uint32_t timeout_of(youprop p) { return u.uintrinsic[p] & intrinsic_timeout_mask; }

void no_effect(effect &) {}

void adjust_int_wis(int delta)
{
    u.abon.a[A_INT] = schar(u.abon.a[A_INT] + delta);
    u.abon.a[A_WIS] = schar(u.abon.a[A_WIS] + delta);
}

// A wizard gains a point of charisma by wearing it and anyone else loses one; taking it off
// reverses this through the sign. With spe 2, intelligence and wisdom also rise by 2 and later
// fall by 2.
void cornuthaum(effect &e)
{
    bool wizard = urole.malenum == PM_WIZARD;
    u.abon.a[A_CHA] = schar(u.abon.a[A_CHA] + (wizard ? e.sign : -e.sign));
    e.identify();
    adjust_int_wis(e.sign * e.item->spe);
}

// The bonus is not stored anywhere but taken from spe at each change, so putting on and taking off
// cancel out only if adj_abon is told of every change of spe in between.
void brilliance(effect &e) { adjust_int_wis(e.sign * e.item->spe); }

// Dunce caps and helms of opposite alignment curse themselves when put on.
void curses_itself(effect &e)
{
    // A helm that is already cursed gives no sign at all, and its bknown is not touched here.
    if (e.item->cursed)
        return;
    if (blind())
        e.say(msgc_statusbad, "%s for a moment.", Tobjnam(e.item, "vibrate"));
    else
        e.say(msgc_statusbad, "%s %s for a moment.", Tobjnam(e.item, "glow"), hcolor("black"));
    curse(e.item);
    e.item->bknown = 1;
}

void brain_hurts(const effect &e, msg_channel msgc)
{
    if (hallucinating())
        e.say(msgc, "My brain hurts!");
}

void dunce_cap(effect &e)
{
    if (e.on()) {
        curses_itself(e);
        if (hallucinating()) {
            e.say(msgc_statusbad, "My brain hurts!");
        } else {
            // The plain sum of the parts is compared with the effective intelligence, which
            // already includes the cap since the slot is filled by now. A sum of 4 with an
            // effective 6 means the cap raised it, hence "giddy"; a sum of 12 with an effective 6,
            // or equal values, gives the corner.
            int sum = u.abon.a[A_INT] + u.acurr.a[A_INT] + u.atemp.a[A_INT];
            e.say(msgc_statusbad, "You feel %s.",
                  sum < acurr(A_INT) ? "giddy" : "like sitting in a corner");
        }
    } else {
        brain_hurts(e, msgc_statusheal);
    }
    e.identify();
}

void alignment_lost()
{
    // The conduct breaks when the record falls from zero or above to -1. A record that is already
    // negative does not break it again.
    if (u.ualign.record >= 0)
        break_conduct(conduct_lostalign);
    u.ualign.record = -1;
    u.ublessed = 0;
}

void opposite_alignment(effect &e)
{
    if (e.on()) {
        // A change of sign turns law into chaos and back but would leave a neutral hero unchanged,
        // so that case draws one of the two at random from a generator of its own.
        if (u.ualign.type == A_NEUTRAL)
            u.ualign.type = rn2_on_rng(2, rng_helm_alignment) ? A_LAWFUL : A_CHAOTIC;
        else
            u.ualign.type = aligntyp(-u.ualign.type);
        alignment_lost();
        curses_itself(e);
        if (hallucinating())
            e.say(msgc_statusbad, "My brain hurts!");
        else
            e.say(msgc_statusbad, "Your mind oscillates briefly.");
    } else {
        // The old alignment is taken from ualignbase[0] and not by changing the sign again, since
        // that could not lead back to neutral. Taking the helm off costs the record and the
        // protection a second time.
        u.ualign.type = u.ualignbase[0];
        alignment_lost();
        brain_hurts(e, msgc_statusheal);
    }
    e.identify();
}

void mummy_wrapping(effect &e)
{
    // Without invisibility the wrapping hides nothing, and a blind hero cannot notice the
    // difference.
    if (!u_have_property(INVIS, any_reason, true) || blind())
        return;
    newsym(u.ux, u.uy);
    bool see_invis = hero_has(SEE_INVIS);
    // Wearing it ends the visible effect of invisibility, so putting it on is reported as a loss
    // and taking it off as a gain. A hero who sees invisible could see a faint self all along and
    // gets a different wording.
    if (e.on())
        e.say(msgc_statusend, "You can %s!",
              see_invis ? "no longer see through yourself" : "see yourself");
    else
        e.say(msgc_statusgood, "You can %s!",
              see_invis ? "see through yourself" : "no longer see yourself");
}

void identifies(effect &e) { e.identify(); }

void oilskin_cloak(effect &e)
{
    if (!e.on())
        return;
    e.say(e.channel(), "%s very tightly.", Tobjnam(e.item, "fit"));
    e.identify();
}

void cloak_of_invisibility(effect &e)
{
    // If another source keeps the hero invisible or the hero is blind, nothing can be noticed, and
    // so the cloak stays unidentified.
    if (e.redundant || blind())
        return;
    e.identify();
    newsym(u.ux, u.uy);
    bool see_invis = hero_has(SEE_INVIS);
    if (e.on())
        e.say(e.channel(), "Suddenly you can%s yourself.", see_invis ? " see through" : "not see");
    else
        e.say(e.channel(), "Suddenly you can%s yourself.",
              see_invis ? " no longer see through" : " see");
}

// Gauntlets of fumbling, fumble boots, the amulet of restful sleep: a timer of up to
// `longest` turns starts, or stops.
void timed_trouble(effect &e, youprop p, int longest)
{
    // Several items share one timer. With gauntlets of fumbling already on, fumble boots leave it
    // alone, and removing either of the two does not stop it; only the last source clears it.
    if (granted_elsewhere(e, p))
        return;
    if (e.on())
        set_timeout(p, timeout_of(p) + uint32_t(rnd(longest)));
    else
        set_timeout(p, 0);
}

void fumbling(effect &e) { timed_trouble(e, FUMBLING, 20); }
void restful_sleep(effect &e) { timed_trouble(e, SLEEPING, 100); }

void gauntlets_of_power(effect &e)
{
    e.identify();
    encumber_msg();
}

void gauntlets_of_dexterity(effect &e)
{
    // A +0 pair changes nothing the hero could notice, so it stays unidentified.
    if (e.item->spe)
        e.identify();
    u.abon.a[A_DEX] = schar(u.abon.a[A_DEX] + e.sign * e.item->spe);
}

void speed_boots(effect &e)
{
    // Speed from a timer, from os_special or from another worn item covers up the boots
    // completely: no message and no discovery. Other sources that make e.redundant true leave a
    // difference, which is reported as "slightly".
    bool own_speed = u.uintrinsic[FAST] & (intrinsic_timeout_mask | reason_bit(os_special));
    if ((mworn_extrinsic(&youmonst, FAST) & ~slot_bit(e.slot)) || own_speed)
        return;
    e.identify();
    e.say(e.channel(), "You feel yourself %s%s.", e.on() ? "speed up" : "slow down",
          e.redundant ? " slightly" : "");
}

void water_walking_boots(effect &e)
{
    bool airborne = hero_has(LEVITATION) || hero_has(FLYING) ||
                    (hero_form()->mflags1 & FlCling);
    // Only a hero standing on the water, not above or in it, sees the boots at work, so only this
    // case identifies them. spoteffects then settles what the square does to the hero after the
    // change.
    if (is_pool(level, u.ux, u.uy) && !airborne && !u.uinwater) {
        e.identify();
        spoteffects(true);
    } else if (u.uinwater) {
        // A hero already in the water is judged again as well, but learns nothing about the boots.
        spoteffects(true);
    }
}

void jumping_boots(effect &e)
{
    e.identify();
    e.say(e.channel(), "Your %s feel %s.", makeplural(body_part(PART_LEG)),
          e.on() ? "longer" : "shorter");
}

void elven_boots(effect &e)
{
    if (e.redundant)
        return;
    e.identify();
    e.say(e.channel(), "%s", e.on() ? "You walk very quietly." : "You sure are noisy.");
}

void levitation(effect &e)
{
    // While something else keeps the hero afloat there is neither a rise nor a landing, and so no
    // discovery.
    if (e.redundant)
        return;
    e.identify();
    if (e.on()) {
        float_up();
        spoteffects(true);
        return;
    }
    // Landing in lava burns the gear, the boots or ring coming off among it; crawling out of
    // water may leave them in the pool.
    const uint32_t id = e.item->o_id;
    // Landing can have consequences that remove the item itself, which is why its id was read
    // beforehand. The result in left_pack tells change_slot and its callers whether they may still
    // use the object.
    float_down(0);
    e.left_pack = !carried_object(id);
}

int attribute_of(int otyp)
{
    // Constitution is the fallback; the table sends only the three attribute rings here.
    return otyp == RIN_ADORNMENT ? A_CHA : otyp == RIN_GAIN_STRENGTH ? A_STR : A_CON;
}

void attribute_ring(effect &e)
{
    int attr = attribute_of(e.item->otyp);
    // The effective value is read before and after, because limits or other equipment can swallow
    // the change and only a visible change teaches the hero anything.
    int before = acurr(attr);
    u.abon.a[attr] = schar(u.abon.a[attr] + e.sign * e.item->spe);
    int after = acurr(attr);
    // At 3 or 25 part of the bonus may have been cut off, so its exact size cannot be told. A +3
    // ring at 24 shows 25 and reveals only its type, while a +2 ring going from 12 to 14 reveals
    // its enchantment too.
    bool at_limit = after == 3 || after == 25;
    if (after != before) {
        e.identify();
        if (!at_limit)
            e.item->known = 1;
        // No change with a type already known means a +0 ring, unless the value stands at a limit
        // that could hide a bonus.
        update_inventory();
    } else if (objects[e.item->otyp].oc_name_known && !at_limit) {
        e.item->known = 1;
        update_inventory();
    }
}

// Neither this bonus nor the damage bonus below shows itself, so these rings stay unidentified.
void increase_accuracy(effect &e) { u.uhitinc = schar(u.uhitinc + e.sign * e.item->spe); }
void increase_damage(effect &e) { u.udaminc = schar(u.udaminc + e.sign * e.item->spe); }

void ring_of_protection(effect &e)
{
    // A +0 ring of unknown type protects from nothing and gives no hint. Once the type is known,
    // even the missing effect tells that it is +0.
    if (!e.item->spe && !objects[e.item->otyp].oc_name_known)
        return;
    e.identify();
    e.item->known = 1;
    update_inventory();
}

// The monsters on the map are redrawn at putting on and taking off alike, because which of them
// the hero perceives has changed. The amulet of ESP uses the same function.
void warning(effect &) { see_monsters(false); }

void ring_of_invisibility(effect &e)
{
    // Another worn item that blocks invisibility hides the ring's effect, just as blindness does.
    if (e.redundant || mworn_blocked(&youmonst, INVIS) || blind())
        return;
    e.identify();
    newsym(u.ux, u.uy);
    // self_invis_message does not go through say, so quiet has to be tested here.
    if (e.quiet)
        return;
    if (e.on())
        self_invis_message();
    else
        e.say(e.channel(), "Your %s seems to unfade%s.", body_part(PART_BODY),
              hero_has(SEE_INVIS) ? " completely" : "..");
}

void ring_of_see_invisible(effect &e)
{
    if (e.redundant)
        return;
    // The display of mimics and monsters is brought up to date even if the hero is visible or
    // blind; only the message and the discovery depend on seeing oneself.
    set_mimic_blocking();
    see_monsters(false);
    bool innate = youmonst.data->mflags1 & FlSeeInvis;
    if (hero_has(INVIS) && !innate && !blind()) {
        newsym(u.ux, u.uy);
        e.say(e.channel(), "%s",
              e.on() ? "Suddenly you are transparent, but there!"
                     : "Suddenly you cannot see yourself.");
        // The ring gives itself away only through the hero's own invisible body. A visible hero
        // puts it on without learning what it is.
        e.identify();
    }
}

void shape_changers(effect &e)
{
    if (e.on())
        resistcham();
    else
        restartcham();
}

void breathe_easily(const effect &e)
{
    e.say(msgc_statusheal, "You can breathe more easily!");
    set_timeout(STRANGLED, 0);
}

void strangulation(effect &e)
{
    bool strangled = timeout_of(STRANGLED) != 0;
    if (!e.on()) {
        if (strangled)
            breathe_easily(e);
        return;
    }
    e.identify();
    if (strangled) {
        breathe_easily(e);
    } else {
        e.say(msgc_fatal, "It constricts your throat!");
        // This starts a countdown of six turns; taking the amulet off while it runs clears it
        // through breathe_easily.
        set_timeout(STRANGLED, 6);
    }
}

// 0 male, 1 female, 2 a neuter form.
int hero_gender()
{
    if (hero_form()->mflags2 & FlNeuter)
        return 2;
    return hero_is_polymorphed() ? u.mfemale : u.ufemale;
}

void amulet_of_change(effect &e)
{
    // Taking it off does nothing. A hero who is unchanging keeps the amulet on, unidentified and
    // not used up.
    if (!e.on() || hero_has(UNCHANGING))
        return;
    int before = hero_gender();
    // While polymorphed only the sex of the present form changes, and the hero's own in ufemale
    // stays for the return to the natural form.
    if (hero_is_polymorphed())
        u.mfemale = !u.mfemale;
    else
        u.ufemale = !u.ufemale;
    // youmonst keeps a copy of the sex now in force, which has to follow the change.
    youmonst.female = hero_is_polymorphed() ? u.mfemale : u.ufemale;
    // For a neuter form hero_gender gives 2 before and after, so the change cannot be seen and
    // gets the vaguer text.
    if (hero_gender() == before)
        e.say(msgc_intrloss, "You don't feel like yourself.");
    else
        e.say(msgc_intrloss, "You are suddenly very %s!",
              hero_gender() == 1 ? "feminine" : "masculine");
    e.say(msgc_consequence, "The amulet disintegrates!");
    e.identify();
    // The item must not be touched after this call. Its name and type are used before it, and
    // left_pack passes the warning on to the callers.
    useup(e.item);
    e.left_pack = true;
}

void amulet_of_unchanging(effect &e)
{
    // The amulet shows itself only by stopping a sliming that is under way; put on at other times
    // it stays unidentified.
    if (!e.on() || !timeout_of(SLIMED))
        return;
    e.identify();
    set_timeout(SLIMED, 0);
    e.say(msgc_statusheal, "Your transformation ceases.");
}

void amulet_of_flying(effect &e)
{
    // A levitating hero hangs in the air either way, so the change goes unnoticed.
    if (hero_has(LEVITATION))
        return;
    e.identify();
    if (e.on()) {
        e.say(e.channel(), "The %s recedes beneath you.", surface(u.ux, u.uy));
    } else {
        e.say(e.channel(), "You settle to the %s.", surface(u.ux, u.uy));
        // Having landed, the hero is exposed to whatever the square holds.
        spoteffects(true);
    }
}

void eyewear(effect &e)
{
    // The slot has already changed by now, so comparing with was_blind shows what this item did.
    // If the hero is blind for another reason as well, both values are true and no text appears.
    bool now_blind = blind();
    if (now_blind && !e.was_blind) {
        if (flags.verbose)
            e.say(msgc_statusbad, "You can't see any more.");
        set_bc(false);
    } else if (!now_blind && e.was_blind) {
        e.say(msgc_statusheal, "You can see!");
    }
    // Both senses depend on sight or the lack of it, so the monsters they show are drawn anew.
    if (hero_has(TELEPAT) || hero_has(INFRAVISION))
        see_monsters(false);
    // This is set at every change of eyewear, even if blindness stayed the same; the recalculation
    // itself happens later.
    turnstate.vision_full_recalc = true;
}

// One row ties an object type to its effect. Types that do nothing have a row with no_effect, so
// that a forgotten type can be told from a harmless one.
struct type_effect {
    int16_t otyp;
    effect_fn fn;
};

// clang-format off
constexpr type_effect type_effects[] = {
//   type                               effect
    {ELVEN_LEATHER_HELM,                no_effect},
    {ORCISH_HELM,                       no_effect},
    {DWARVISH_IRON_HELM,                no_effect},
    {FEDORA,                            no_effect},
    {DENTED_POT,                        no_effect},
    {HELMET,                            no_effect},
    {HELM_OF_TELEPATHY,                 no_effect},
    {ORCISH_CLOAK,                      no_effect},
    {DWARVISH_CLOAK,                    no_effect},
    {ROBE,                              no_effect},
    {ALCHEMY_SMOCK,                     no_effect},
    {LEATHER_CLOAK,                     no_effect},
    {CLOAK_OF_MAGIC_RESISTANCE,         no_effect},
    {CLOAK_OF_ENDURANCE,                no_effect},
    {LEATHER_GLOVES,                    no_effect},
    {LOW_BOOTS,                         no_effect},
    {IRON_SHOES,                        no_effect},
    {HIGH_BOOTS,                        no_effect},
    {KICKING_BOOTS,                     no_effect},
    {RIN_REGENERATION,                  no_effect},
    {RIN_SEARCHING,                     no_effect},
    {RIN_STEALTH,                       no_effect},
    {RIN_SUSTAIN_ABILITY,               no_effect},
    {RIN_HUNGER,                        no_effect},
    {RIN_AGGRAVATE_MONSTER,             no_effect},
    {RIN_CONFLICT,                      no_effect},
    {RIN_POISON_RESISTANCE,             no_effect},
    {RIN_FIRE_RESISTANCE,               no_effect},
    {RIN_COLD_RESISTANCE,               no_effect},
    {RIN_SHOCK_RESISTANCE,              no_effect},
    {RIN_FREE_ACTION,                   no_effect},
    {RIN_SLOW_DIGESTION,                no_effect},
    {RIN_TELEPORTATION,                 no_effect},
    {RIN_TELEPORT_CONTROL,              no_effect},
    {RIN_POLYMORPH,                     no_effect},
    {RIN_POLYMORPH_CONTROL,             no_effect},
    {AMULET_OF_LIFE_SAVING,             no_effect},
    {AMULET_VERSUS_POISON,              no_effect},
    {AMULET_OF_REFLECTION,              no_effect},
    {AMULET_OF_MAGICAL_BREATHING,       no_effect},
    {AMULET_OF_ZADUZI,                  no_effect},
    {FAKE_AMULET_OF_ZADUZI,             no_effect},
    {MEAT_RING,                         no_effect},
    {CORNUTHAUM,                        cornuthaum},
    {DUNCE_CAP,                         dunce_cap},
    {HELM_OF_BRILLIANCE,                brilliance},
    {HELM_OF_OPPOSITE_ALIGNMENT,        opposite_alignment},
    {MUMMY_WRAPPING,                    mummy_wrapping},
    {ELVEN_CLOAK,                       identifies},
    {CLOAK_OF_PROTECTION,               identifies},
    {CLOAK_OF_DISPLACEMENT,             identifies},
    {OILSKIN_CLOAK,                     oilskin_cloak},
    {CLOAK_OF_INVISIBILITY,             cloak_of_invisibility},
    {GAUNTLETS_OF_FUMBLING,             fumbling},
    {FUMBLE_BOOTS,                      fumbling},
    {GAUNTLETS_OF_POWER,                gauntlets_of_power},
    {GAUNTLETS_OF_DEXTERITY,            gauntlets_of_dexterity},
    {SPEED_BOOTS,                       speed_boots},
    {WATER_WALKING_BOOTS,               water_walking_boots},
    {JUMPING_BOOTS,                     jumping_boots},
    {ELVEN_BOOTS,                       elven_boots},
    {LEVITATION_BOOTS,                  levitation},
    {RIN_LEVITATION,                    levitation},
    {RIN_ADORNMENT,                     attribute_ring},
    {RIN_GAIN_STRENGTH,                 attribute_ring},
    {RIN_GAIN_CONSTITUTION,             attribute_ring},
    {RIN_INCREASE_ACCURACY,             increase_accuracy},
    {RIN_INCREASE_DAMAGE,               increase_damage},
    {RIN_PROTECTION,                    ring_of_protection},
    {RIN_WARNING,                       warning},
    {AMULET_OF_ESP,                     warning},
    {RIN_INVISIBILITY,                  ring_of_invisibility},
    {RIN_SEE_INVISIBLE,                 ring_of_see_invisible},
    {RIN_PROTECTION_FROM_SHAPE_CHANGERS, shape_changers},
    {AMULET_OF_STRANGULATION,           strangulation},
    {AMULET_OF_RESTFUL_SLEEP,           restful_sleep},
    {AMULET_OF_CHANGE,                  amulet_of_change},
    {AMULET_OF_UNCHANGING,              amulet_of_unchanging},
    {AMULET_OF_FLYING,                  amulet_of_flying},
    {BLINDFOLD,                         eyewear},
    {TOWEL,                             eyewear},
    {LENSES,                            eyewear},
};
// clang-format on
static_assert(std::size(type_effects) == 82);

void apply_type_effect(effect &e)
{
    for (const type_effect &row : type_effects) {
        if (row.otyp == e.item->otyp) {
            // The effect may use up the item, so nothing reads e.item after this call.
            row.fn(e);
            return;
        }
    }
    // The table holds no suits, shields or shirts, so a miss is normal in those slots. In any
    // other slot it means that a type lacks its row.
    if (e.slot != os_arm && e.slot != os_arms && e.slot != os_armu)
        impossible("otyp %d is missing equip code in setequip()", e.item->otyp);
}

bool property_redundant(objslot slot, int prop)
{
    // An item that grants no property cannot be redundant, and a blocked property is treated as
    // not held from elsewhere.
    if (!prop || mworn_blocked(&youmonst, prop))
        return false;
    youprop p = youprop(prop);
    // Unlike granted_elsewhere, this also counts anything in uintrinsic, running timers included.
    // The item's own slot is left out here too, so the answer does not depend on whether the item
    // is already in place.
    return (mworn_extrinsic(&youmonst, p) & ~slot_bit(slot)) || u.uintrinsic[p] ||
           u_have_property(p, reason_bit(os_polyform) | reason_bit(os_role) | reason_bit(os_race),
                           true);
}

const char *possessive(bool female) { return female ? "her" : "his"; }

bool cockatrice_corpse(const obj *o)
{
    return o && o->otyp == CORPSE &&
           (o->corpsenm == PM_COCKATRICE || o->corpsenm == PM_CHICKATRICE);
}

// Step 7: a cockatrice corpse held in a hand that no longer has a glove.
void bare_handed_corpse(objslot hand_slot, bool both_hands)
{
    obj *corpse = which_armor(&youmonst, hand_slot);
    // A null corpse is allowed, since cockatrice_corpse answers false for an empty hand. Gloves of
    // any kind are enough protection.
    if (!cockatrice_corpse(corpse) || which_armor(&youmonst, os_armg))
        return;
    const char *hand = body_part(PART_HAND);
    pline(msgc_badidea, "You wield the %s in your bare %s.", corpse_xname(corpse, true),
          both_hands ? makeplural(hand) : hand);
    char killer[160];
    std::snprintf(killer, sizeof killer, "removing %s gloves while wielding %s",
                  possessive(u.ufemale), an(corpse_xname(corpse, true)));
    // The message and the cause of death are ready before this call, because the hero may die in
    // it.
    instapetrify(killer);
    if (!hallucinating())
        setworn(nullptr, slot_bit(hand_slot));
}

void announce_put_on(obj *otmp, objslot slot)
{
    const char *name = obj_is_pname(otmp) ? the(xname(otmp)) : an(xname(otmp));
    char around[64] = "";
    if (otmp->otyp == TOWEL)
        std::snprintf(around, sizeof around, " around your %s", body_part(PART_HEAD));
    bool kinky = otmp->otyp == BLACK_DRAGON_SCALE_MAIL && hallucinating();
    pline(msgc_actionboring, "You are now %s %s%s.%s", slot == os_arms ? "holding" : "wearing",
          name, around, kinky ? " Kinky." : "");
}

void put_on(obj *otmp, objslot slot, equipmsg msgtype)
{
    // set_wear passes items that are already in their slots. For them setworn is skipped and only
    // the rest of the procedure runs.
    if (!(otmp->owornmask & slot_bit(slot)))
        setworn(otmp, slot_bit(slot));
    // Every slot beyond the armour counts towards the jewelry conduct, eyewear as well as rings
    // and amulets.
    break_conduct(slot <= os_last_armor ? conduct_clothing : conduct_jewelry);
    if (msgtype != em_silent && flags.verbose)
        announce_put_on(otmp, slot);
    // Wearing an item reveals its curse, even silently. A curse known beforehand brings no
    // surprise and no message.
    if (otmp->cursed && !otmp->bknown) {
        otmp->bknown = 1;
        if (msgtype != em_silent)
            pline(msgc_substitute, "Oops!  %s deathly cold.",
                  otmp->quan == 1 ? "That feels" : "They feel");
    }
}

void take_off(obj *otmp, objslot slot, equipmsg msgtype)
{
    // The slot is emptied before the effect of the type runs, so that the effect finds the hero
    // without the item.
    setworn(nullptr, slot_bit(slot));
    uninvoke_artifact(otmp);
    // A silent removal matches neither branch and prints nothing.
    if (msgtype == em_voluntary) {
        pline(msgc_actionboring, "You take off %s.", yname(otmp));
    } else if (msgtype == em_magicheal) {
        int part = slot == os_ringl || slot == os_ringr ? PART_FINGER
                   : slot == os_amul                    ? PART_NECK
                   : slot == os_tool                    ? PART_FACE
                                                        : PART_BODY;
        pline(msgc_statusheal, "%s falls off your %s!", Yname2(otmp), body_part(part));
    }
}

// Applies one change: otmp null empties the slot.
bool change_slot(objslot slot, obj *otmp, equipmsg msgtype)
{
    // When taking off, the item has to be fetched now, because take_off clears the slot it is
    // found through.
    obj *item = otmp ? otmp : which_armor(&youmonst, slot);
    // redundant and was_blind describe the hero before the change, so they are filled in before
    // put_on or take_off runs.
    effect e{.item = item,
             .slot = slot,
             .sign = otmp ? 1 : -1,
             .redundant = property_redundant(slot, objects[item->otyp].oc_oprop),
             .quiet = msgtype == em_silent,
             .was_blind = blind()};
    if (otmp)
        put_on(otmp, slot, msgtype);
    else
        take_off(item, slot, msgtype);
    // Armour shows its enchantment once it has been worn. This comes before the effect, after
    // which the item may be gone.
    if (slot <= os_last_armor)
        item->known = 1;
    apply_type_effect(e);
    if (!e.left_pack) {
        bare_handed_corpse(os_wep, true);
        // The second weapon slot counts only while fighting with two weapons; otherwise the item
        // there is not in the hand.
        if (u.twoweap)
            bare_handed_corpse(os_swapwep, false);
    }
    return e.left_pack;
}

}  // namespace

bool setequip(objslot slot, obj *otmp, equipmsg msgtype)
{
    // Both ways of saying "nothing" are merged here, so the rest has to test only for null.
    if (otmp == &zeroobj)
        otmp = nullptr;
    obj *current = which_armor(&youmonst, slot);
    // Naming the item already worn applies its put-on effects without a removal, which is the path
    // set_wear takes.
    if (otmp && current == otmp)
        return change_slot(slot, otmp, msgtype);
    if (otmp && current)
        setequip(slot, nullptr, msgtype);
    // Emptying an empty slot stops here, since change_slot would have no item to work on.
    if (!otmp && !current)
        return false;
    return change_slot(slot, otmp, msgtype);
}

bool setunequip(obj *otmp)
{
    // The object must really be worn: without a worn bit objslot_from_mask finds no slot and
    // panics.
    objslot slot = objslot_from_mask(otmp->owornmask & worn_item_mask);
    return setequip(slot, nullptr, em_silent);
}

objslot objslot_from_mask(int32_t wearmask)
{
    int32_t bits = wearmask & all_slots_mask;
    // The bits have to equal exactly one slot's bit. Zero or two slots at once match none and end
    // in the panic, so a ring mask naming both hands may not be passed.
    for (int s = 0; s <= os_last_maskable; s++)
        if (bits == slot_bit(objslot(s)))
            return objslot(s);
    panic("Could not find equipment slot for wear mask %d", int(wearmask));
}

// The starting armour is already in its slots: only its put-on effects apply, silently,
// so that paired bonuses do not cancel and no take-off text appears.
void set_wear()
{
    for (objslot slot : {os_armf, os_armh, os_armc, os_arm, os_armu, os_arms, os_armg})
        if (obj *item = which_armor(&youmonst, slot))
            setequip(slot, item, em_silent);
}

// Called when the enchantment of an item changes by delta, so that the bonus in u.abon follows
// spe. If worn gauntlets of dexterity go from +1 to +3, delta 2 is added here, and taking them off
// later removes the full 3.
void adj_abon(obj *otmp, int delta)
{
    if (!delta)
        return;
    // The item must be in its slot: one merely carried has given no bonus, and adjusting for it
    // would leave a lasting error.
    if (otmp->otyp == GAUNTLETS_OF_DEXTERITY && otmp == which_armor(&youmonst, os_armg)) {
        discover_object(otmp->otyp, true, true, false);
        u.abon.a[A_DEX] = schar(u.abon.a[A_DEX] + delta);
    } else if ((otmp->otyp == CORNUTHAUM || otmp->otyp == HELM_OF_BRILLIANCE) &&
               otmp == which_armor(&youmonst, os_armh)) {
        discover_object(otmp->otyp, true, true, false);
        adjust_int_wis(delta);
    }
}
