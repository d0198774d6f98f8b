// Sacrifice: choosing the offering and judging its worth, the own-race offence, the Amulet and
// its imitation, and the burning of an accepted offering. What the altar's god then does is in
// sacrifice_altar, the gift it may give in sacrifice_gift.

#include "sacrifice.h"
#include "sacrifice_internal.h"

#include "attrib.h"
#include "body_part.h"
#include "cmd.h"
#include "display.h"
#include "do_name.h"
#include "do_wear.h"
#include "dungeon.h"
#include "eat.h"
#include "end.h"
#include "gamestate.h"
#include "god_anger.h"
#include "god_names.h"
#include "history.h"
#include "hunger.h"
#include "invent.h"
#include "invent_look.h"
#include "level_types.h"
#include "makemon.h"
#include "mathutil.h"
#include "messagechannel.h"
#include "messages.h"
#include "minion.h"
#include "mkobj.h"
#include "mon_names.h"
#include "mon_react.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "pray.h"
#include "priest.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "terrain.h"
#include "terrain_change.h"
#include "turnloop.h"
#include "worn.h"
#include "you.h"
#include "zandrel_types.h"

#include <optional>

namespace {

// A high altar is only offered food and amulets.
constexpr char sacrifice_types[] = {OCLASS_FOOD, OCLASS_AMULET, 0};

// The altar's god lives in the low three bits, the shrine mark above them.
constexpr unsigned altar_kind_bits = 15;
// The next bit above the four kind bits (values 1 to 8), so it can be tested without disturbing
// them.
constexpr unsigned high_altar_bit = 16;

// A corpse counts this many turns as fresh.
constexpr int32_t fresh_turns = 50;

bool hallucinating() { return hero_has(HALLUC); }

bool is_demon_form() { return (youmonst.data->mflags2 & FlDemon) != 0; }

// Only chooses the wording of the final gift, as immortality means little to a form that isn't
// alive.
bool form_is_nonliving()
{
    const permonst *f = youmonst.data;
    return (f->mflags2 & FlUndead) || f->mlet == McVortex || f->mlet == McGolem ||
           f == &mons[PM_MANES];
}

void use_up_offering(obj *otmp)
{
    // The offering may come from the pack or from the floor, and each has its own way of using up
    // a single item.
    if (otmp->where == OBJ_INVENT)
        useup(otmp);
    else
        useupf(otmp, 1);
}

// The blood of the hero's own race on a chaotic or unaligned altar calls up a demon lord.
void blood_calls_a_demon(aligntyp altaralign, bool high)
{
    rm &loc = level->locations[u.ux][u.uy];
    const char *closing;
    // Only an ordinary chaotic altar under a hero who isn't chaotic is destroyed; in the other
    // cases the altar stays and luck changes instead.
    if (altaralign == A_CHAOTIC && u.ualign.type != A_CHAOTIC && !high) {
        pline(msgc_badidea, "The blood floods the altar, which vanishes in %s cloud!",
              an(hcolor("black")));
        // The altar's kind bits are cleared because the square is now a room, while higher flags
        // survive: 41 becomes 32.
        change_terrain(level, u.ux, u.uy, ROOM, loc.flags & ~altar_kind_bits);
        angry_priest();
        closing = "cloud dissipates";
    } else {
        pline(msgc_actionok, "The blood covers the altar!");
        // Luck rises by 2 when the altar shares the hero's alignment and falls by 2 otherwise.
        change_luck(altaralign == u.ualign.type ? 2 : -2);
        closing = "blood coagulates";
    }
    // There may be no demon lord to call, or no room to make one; both cases end in the quiet
    // closing message.
    const int pm = dlord(altaralign);
    monst *demon = pm == NON_PM ? nullptr : makemon(&mons[pm], level, u.ux, u.uy, 0);
    if (!demon) {
        pline(msgc_noconsequence, "The %s.", closing);
        return;
    }
    pline(msgc_levelwarning, "You have summoned %s!", a_monnam(demon));
    // Only the signs are compared, so a demon of alignment 12 matches a hero of type 1 and isn't
    // made hostile.
    if (sgn(u.ualign.type) == sgn(demon->data->maligntyp))
        msethostility(demon, false, false);
    pline(msgc_statusbad, "You are terrified, and unable to move.");
    // The hero loses these turns only when a demon really came.
    helpless(3, hr_afraid, "being terrified of a demon", nullptr);
}

// Two separate judgements are made: the altar's alignment decides what happens at the altar, and
// the hero's own alignment decides reward or punishment. The offering is used up either way.
void own_race_sacrifice(obj *otmp, aligntyp altaralign, bool high)
{
    if (is_demon_form())
        pline(msgc_aligngood, "You find the idea very satisfying.");
    else if (u.ualign.type != A_CHAOTIC)
        pline(msgc_alignbad, "You'll regret this infamous offense!");
    if (altaralign == A_CHAOTIC || altaralign == A_NONE) {
        blood_calls_a_demon(altaralign, high);
    } else {
        pline(msgc_substitute, "The altar is stained with %s blood.", urace.adj);
        rm &loc = level->locations[u.ux][u.uy];
        // Only the god bits are exchanged, so a shrine mark stays. A high altar keeps its god.
        if (!high)
            loc.flags = (loc.flags & ~altar_god_bits) | altar_mask(A_CHAOTIC);
        angry_priest();
    }
    if (u.ualign.type == A_CHAOTIC) {
        adjalign(5);
    } else {
        adjalign(-5);
        u.ugangr += 3;
        adjattrib(A_WIS, -1, true);
        // In hell the hero's god sends no immediate punishment, but the losses in alignment,
        // wisdom and luck, and the added anger, still apply.
        if (!In_hell(&u.uz))
            angrygods(u.ualign.type);
        change_luck(-5);
    }
    use_up_offering(otmp);
}

bool former_pet(obj *otmp)
{
    // Only a corpse that stores a whole monster can tell whether it was tame.
    if (!otmp->oxlth || otmp->oattached != 1)
        return false;
    // No copy is asked for here, so the result is only looked at and not freed, unlike in
    // montraits.
    const monst *traits = get_mtraits(otmp, false);
    return traits && traits->mtame;
}

// Three alignments meet here: the unicorn's, the altar's and the hero's. The result replaces the
// corpse's worth, and a negative one makes dosacrifice treat the offering as an insult.
int unicorn_value(const permonst *ptr, aligntyp altaralign, int value)
{
    const aligntyp unicalign = aligntyp(sgn(ptr->maligntyp));
    if (unicalign == altaralign) {
        pline(msgc_alignbad, "Such an action is an insult to %s!",
              unicalign == A_CHAOTIC ? "chaos" : unicalign ? "law" : "balance");
        adjattrib(A_WIS, -1, true);
        return -5;
    }
    // Added even to a stale corpse, so a unicorn worth 0 still counts as 3.
    value += 3;
    if (altaralign == u.ualign.type) {
        if (alignment_standing() > 99)
            pline(msgc_alignbad, "You feel you are thoroughly on the right path.");
        else
            pline(msgc_aligngood, "You feel appropriately %s.", align_str(u.ualign.type));
        adjalign(5);
    } else if (unicalign == u.ualign.type) {
        // The conduct is broken once for each point lost on the way to -1: a record of 4 gives
        // five breaks, and a negative record gives none.
        for (int32_t i = 0; i <= u.ualign.record; i++)
            break_conduct(conduct_lostalign);
        u.ualign.record = -1;
        value = 1;
    }
    return value;
}

// The worth of a corpse; none when the offering of the hero's own race was judged at once.
std::optional<int> corpse_value(obj *otmp, aligntyp altaralign, bool high)
{
    const permonst *ptr = &mons[otmp->corpsenm];
    // Comes before the corpse is judged, so even a worthless one breaks this conduct.
    break_conduct(conduct_gnostic);
    feel_cockatrice(otmp, true, "sacrificing");
    int value = 0;
    // An acid blob is accepted at any age. Other corpses count up to 50 turns: one of age 1000 is
    // still good on turn 1050 and worth 0 from turn 1051. The sum is done in 64 bits so that it
    // can't overflow.
    if (otmp->corpsenm == PM_ACID_BLOB ||
        int64_t(peek_at_iced_corpse_age(otmp)) + fresh_turns >= int64_t(moves)) {
        // The extra 1 keeps a fresh corpse of difficulty 0 from counting as nothing; difficulty 9
        // gives 10 before any loss for eaten parts.
        value = ptr->difficulty + 1;
        if (otmp->oeaten)
            value = int(eaten_stat(value, otmp));
    }
    // Tested before the computed worth is used, so a stale corpse of the hero's own race is judged
    // just as hard.
    if (ptr->mflagsr & uint32_t(urace.selfmask)) {
        own_race_sacrifice(otmp, altaralign, high);
        return std::nullopt;
    }
    if (former_pet(otmp)) {
        pline(msgc_alignbad, "So this is how you repay loyalty?");
        adjalign(-3);
        // The mark is added under its own reason bit, so other sources of aggravation stay as they
        // are.
        u.uintrinsic[AGGRAVATE_MONSTER] |= reason_bit(os_outside);
        return -1;
    }
    // For a hero who isn't chaotic, the extra point gives even a stale undead corpse a worth of 1
    // instead of 0.
    if (ptr->mflags2 & FlUndead)
        return u.ualign.type != A_CHAOTIC ? value + 1 : value;
    // The class letter alone doesn't settle it; the species must also carry the jewels flag.
    if (ptr->mlet == McUnicorn && (ptr->mflags2 & FlJewels))
        return unicorn_value(ptr, altaralign, value);
    return value;
}

void ascend(aligntyp altaralign)
{
    adjalign(10);
    pline(msgc_outrogood, "An invisible choir sings, and you are bathed in radiance...");
    godvoice(msgc_outrogood, altaralign,
             msgcat_many("Congratulations, ", mortal_or_creature(youmonst.data, true), "!",
                         nullptr));
    // Holds the game after the god's words, so that the gift is announced as a separate step.
    windowprocs.win_pause(P_MESSAGE);
    verbalize(msgc_outrogood, "In return for thy service, I grant thee the gift of %s",
              form_is_nonliving() ? "Eternal Power!" : "Immortality!");
    const char *dess = u.ufemale ? "dess" : "";
    pline(msgc_outrogood, "You ascend to the status of Demigod%s...", dess);
    historic_event(false, false,
                   "offered the Amulet of Zaduzi to %s and ascended to the status of Demigod%s!",
                   u_gname(), dess);
    done(ASCENDED, nullptr);
}

// The losing counterpart of ascend: the Amulet went to a god who isn't the hero's, and the game
// ends as an escape.
void escape_to_another_god()
{
    adjalign(-99);
    pline(msgc_outrobad, "%s accepts your gift, and gains dominion over %s...", a_gname(),
          u_gname());
    pline(msgc_outrobad, "%s is enraged...", u_gname());
    pline(msgc_outrobad, "Fortunately, %s permits you to live...", a_gname());
    pline(msgc_outrobad, "A cloud of %s smoke surrounds you...", hcolor("orange"));
    done(ESCAPED, nullptr);
}

void offer_amulet(obj *otmp, aligntyp altaralign, bool high)
{
    // Only a high altar with a god takes the Amulet. Elsewhere it is kept and the hero just gets a
    // hint.
    if (!high || altaralign == A_NONE) {
        pline(msgc_hint, hallucinating() ? "You feel homesick."
                                         : "You feel an urge to return to the surface.");
        return;
    }
    // A worn Amulet must leave its slot before it is used up, or the slot would still refer to it.
    if (otmp->owornmask & slot_bit(os_amul))
        setequip(os_amul, nullptr, em_voluntary);
    // Set before the god is compared, so both endings carry this mark.
    u.uevent.ascended = 1;
    use_up_offering(otmp);
    pline(msgc_occstart, "You offer the Amulet of Zaduzi to %s...", a_gname_at(u.ux, u.uy));
    if (altaralign == u.ualign.type)
        ascend(altaralign);
    else
        escape_to_another_god();
}

void desecrate_high_altar(aligntyp altaralign)
{
    pline(msgc_levelwarning, "You feel the air around you grow charged...");
    pline(msgc_alignbad, "Suddenly, you realize that %s has noticed you...", a_gname());
    godvoice(msgc_alignbad, altaralign,
             msgcat_many("So, ", mortal_or_creature(youmonst.data, true),
                         "!  You dare desecrate my High Temple!", nullptr));
    god_zaps_you(altaralign);
}

// The imitation Amulet; false when the offering has been dealt with.
bool offer_imitation(obj *otmp, aligntyp altaralign, bool high)
{
    if (canhear())
        You_hear(msgc_alignbad, "a nearby thunderclap.");
    // The first offering of an unrecognised imitation costs 1 luck and identifies it. The item
    // isn't used up, so offering it again leads to the harsher part below.
    if (!otmp->known) {
        pline(msgc_hint, "You realize you have made a %s.",
              hallucinating() ? "boo-boo" : "mistake");
        otmp->known = 1;
        change_luck(-1);
        return false;
    }
    change_luck(-3);
    adjalign(-1);
    u.ugangr += 3;
    // An ordinary altar, or one of the hero's own god, is settled here; true remains only for
    // another god's high altar, which the caller then treats as desecrated.
    if (altaralign == u.ualign.type || !high) {
        gods_upset(altaralign);
        return false;
    }
    return true;
}

}  // namespace

// Returns 0 when nothing was offered and 1 once an offering was judged, whatever came of it.
int dosacrifice(const zd_cmd_arg *arg)
{
    const rm &loc = level->locations[u.ux][u.uy];
    if (loc.typ != ALTAR || u.uswallow) {
        pline(msgc_cancelled, "You are not standing on an altar.");
        return 0;
    }
    // Both values are read before the offering is judged, as a sacrifice can change the altar's
    // flags.
    const aligntyp altaralign = altar_alignment(loc.flags);
    const bool high = (loc.flags & high_altar_bit) != 0;
    obj *otmp = high && altaralign != A_NONE ? getargobj(arg, sacrifice_types, "sacrifice")
                                             : floorfood("sacrifice", arg);
    if (!otmp)
        return 0;
    // Stays 0 for whatever is neither a corpse nor one of the two amulets, which leads to "Nothing
    // happens."
    int value = 0;
    if (otmp->otyp == CORPSE) {
        const std::optional<int> worth = corpse_value(otmp, altaralign, high);
        // No worth means that the own-race offence has already used up the corpse, so otmp must
        // not be touched again.
        if (!worth)
            return 1;
        value = *worth;
    } else if (otmp->otyp == AMULET_OF_ZADUZI) {
        offer_amulet(otmp, altaralign, high);
        return 1;
    } else if (otmp->otyp == FAKE_AMULET_OF_ZADUZI) {
        if (offer_imitation(otmp, altaralign, high))
            desecrate_high_altar(altaralign);
        return 1;
    }
    // A worthless offering isn't used up, but the attempt still returns 1.
    if (value == 0) {
        pline(msgc_noconsequence, "Nothing happens.");
        return 1;
    }
    // The order matters: another god's high altar is desecrated by good and insulting offerings
    // alike, and only then does the sign of the worth count. With 10 at an ordinary altar, the
    // hero's own god gets the value, while another god's handling does not.
    if (altaralign != u.ualign.type && high)
        desecrate_high_altar(altaralign);
    else if (value < 0)
        gods_upset(altaralign);
    else if (altaralign == u.ualign.type)
        sacrifice_to_own_god(otmp, value);
    else
        sacrifice_to_other_god(otmp, altaralign);
    return 1;
}

void consume_offering(obj *otmp)
{
    static constexpr const char *hallucinated[] = {
        "Your sacrifice sprouts wings and a propeller and roars away!",
        "Your sacrifice puffs up, swelling bigger and bigger, and pops!",
        "Your sacrifice collapses into a cloud of dancing particles and fades away!",
    };
    const bool lawful = u.ualign.type == A_LAWFUL;
    // Hallucination is tested before blindness, so it sets the message even for a blind hero. The
    // range of rn2 must match the three texts above.
    if (hallucinating())
        pline(msgc_actionok, "%s", hallucinated[size_t(rn2(3))]);
    else if (hero_blind() && lawful)
        pline(msgc_actionok, "Your sacrifice disappears!");
    else
        pline(msgc_actionok, "Your sacrifice is consumed in a %s!",
              lawful ? "flash of light" : "burst of flame");
    // Follows the message, and spends only one of a stack.
    use_up_offering(otmp);
}

void at_your_feet(const char *str)
{
    const bool blind = hero_blind();
    // A blind hero can't tell what arrived, so the name is replaced before either message uses it.
    if (blind)
        str = "Something";
    // Inside a monster there is no floor at the hero's feet, so the item is told as dropping into
    // the stomach.
    if (u.uswallow)
        pline(msgc_youdiscover, "%s %s into %s %s.", str, vtense(str, "drop"),
              s_suffix(mon_nam(u.ustuck)), mbodypart(u.ustuck, PART_STOMACH));
    else
        pline(msgc_youdiscover, "%s %s %s your %s!", str, blind ? "lands" : vtense(str, "appear"),
              hero_has(LEVITATION) ? "beneath" : "at", makeplural(body_part(PART_FOOT)));
}
