// What eating a species does: cannibalism, stoning and sliming before the meal, and when it
// ends the species' own effects and the chance of gaining the intrinsics it carries.

#include "eat.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "artifact.h"
#include "attrib.h"
#include "display.h"
#include "dungeon.h"
#include "eat_internal.h"
#include "end.h"
#include "exper.h"
#include "gamestate.h"
#include "level_types.h"
#include "mathutil.h"
#include "messagechannel.h"
#include "messages.h"
#include "mondata.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "polyself.h"
#include "potion.h"
#include "prop.h"
#include "revive.h"
#include "ride.h"
#include "rng.h"
#include "role.h"
#include "spell.h"
#include "terrain.h"
#include "terrain_query.h"
#include "turnloop.h"
#include "worn.h"
#include "you.h"
#include "zandrel_types.h"

namespace {

// The reason under which a meal's lasting properties are recorded, from the table's intrinsics to
// speed and aggravation. give_intrinsic tests the same bit to tell a first gain from a repeat.
constexpr unsigned outside = reason_bit(os_outside);
// The sources that count as the hero's own. quantum_speed clears all four at once, and a property
// held for any other reason, or only on a timeout, doesn't match this mask.
constexpr unsigned intrinsic_reasons =
    reason_bit(os_polyform) | reason_bit(os_role) | reason_bit(os_race) | outside;

// A property's timeout shares one word with its reason bits, so the mask must strip those before
// the number can be used as turns. Zero means no timeout is running.
int32_t timeout_left(youprop p) { return int32_t(u.uintrinsic[p] & intrinsic_timeout_mask); }

bool is_caveman() { return urole.malenum == PM_CAVEMAN; }
bool is_orc_by_race() { return urace.malenum == PM_ORC; }

// ---- Intrinsics a corpse can give

struct intrinsic_row {
    youprop prop;
    enum rng stream;
    int base;  // 0: always given
    const char *gained, *gained_hallucinating;  // null: the same while hallucinating
};

// clang-format off
//   property          stream                base message, then while hallucinating
constexpr intrinsic_row intrinsic_rows[] = {
    {FIRE_RES,         rng_intrinsic_fire,   90, "You feel a momentary chill.",          "You be chillin'."},
    {COLD_RES,         rng_intrinsic_cold,   90, "You feel full of hot air.",            nullptr},
    {SLEEP_RES,        rng_intrinsic_sleep,  90, "You feel wide awake.",                 nullptr},
    {DISINT_RES,       rng_main,             0,  "You feel very firm.",
                                                 "You feel totally together, man."},
    {SHOCK_RES,        rng_intrinsic_shock,  90, "Your current health feels amplified!",
                                                 "You feel grounded in reality."},
    {POISON_RES,       rng_intrinsic_poison, 90, "You feel healthy.",                    nullptr},
    {TELEPORT,         rng_intrinsic_itis,   60, "You feel very jumpy.",                 "You feel diffuse."},
    {TELEPORT_CONTROL, rng_intrinsic_tc,     72, "You feel in control of yourself.",
                                                 "You feel centered in your personal space."},
    {TELEPAT,          rng_main,             0,  "You feel a strange mental acuity.",
                                                 "You feel in touch with the cosmos."},
};
// clang-format on
static_assert(std::size(intrinsic_rows) == 9);

// Null means the property has no row. gain_intrinsics dereferences the result unchecked, so a type
// that intrinsic_possible accepts must also have a row in the table.
const intrinsic_row *row_of(int type)
{
    for (const intrinsic_row &row : intrinsic_rows)
        if (row.prop == type)
            return &row;
    return nullptr;
}

// Rolls for one property the species can convey. count is how many it can convey in all, and must
// be at least 1 because it divides the chance; ptr must point into mons, since the species number
// is taken from its offset.
bool intrinsic_given(const intrinsic_row &row, const permonst *ptr, int count)
{
    if (!row.base)
        return true;
    // Higher levels raise the share and the row's base caps it, before it is split among the
    // candidates. A level 5 species with two candidates and base 90 gets min(30, 90) / 2 = 15.
    const int p = std::min(6 * int(ptr->mlevel), row.base) / count;
    if (p <= 0 || p >= row.base)
        return true;
    // The early return for p >= row.base keeps this divisor above zero. The shift keeps the
    // fraction of the ratio in integer arithmetic: base 90 with p 15 gives 90/75, or 1.2 times
    // 2^20, where plain division would give 1.
    int64_t x = (int64_t(row.base) << 20) / (row.base - p);
    const int pm = int(ptr - mons);
    if (row.prop == POISON_RES && (pm == PM_SCORPION || pm == PM_KILLER_BEE))
        x = 3 * x / 4;
    // A larger x means more draws, each with 1 chance in 296, and the first hit gives the
    // property. With n at zero or below the loop doesn't run and nothing is given.
    const int64_t n = (ilog2(x) - 20478) / 5;
    for (int64_t i = 0; i < n; i++)
        if (!rn2_on_rng(296, row.stream))
            return true;
    return false;
}

// The message appears only when the bit is new, while the bit is set either way, so a second
// helping is silent.
void give_intrinsic(int type)
{
    if (!row_of(type)) {
        impossible("Trying to confer unknown intrinsic %d", type);
        return;
    }
    const intrinsic_row &row = *row_of(type);
    if (!(u.uintrinsic[type] & outside)) {
        // Must be read before the bit is set below: it asks whether resistance already came from
        // some other source, which changes the wording.
        const bool again = type == POISON_RES && eat_hero_has(POISON_RES);
        const char *hallucinated = row.gained_hallucinating ? row.gained_hallucinating : row.gained;
        pline(msgc_intrgain, "%s", again               ? "You feel especially healthy."
                                   : eat_hallucinating() ? hallucinated
                                                         : row.gained);
    }
    u.uintrinsic[type] |= outside;
    if (type == TELEPORT)
        update_supernatural_abilities();
    // Telepathy shows a blind hero monsters at a distance, so the map is redrawn as soon as the
    // bit is in place.
    if (type == TELEPAT && eat_blind())
        see_monsters(false);
}

// Two passes are needed because each roll depends on the total number of candidates. Every
// candidate then rolls by itself, so one meal can give several intrinsics. Rows with base 0 are
// counted too and thereby lower the chances of the others.
void gain_intrinsics(const permonst *ptr)
{
    int count = 0;
    for (int type = 1; type <= LAST_PROP; type++)
        count += intrinsic_possible(type, ptr) ? 1 : 0;
    for (int type = 1; type <= LAST_PROP; type++)
        if (intrinsic_possible(type, ptr) && intrinsic_given(*row_of(type), ptr, count))
            give_intrinsic(type);
}

// The ordinary ending of a meal, reached from cpostfx by the species that don't return early
// there.
void default_effects(int pm)
{
    const permonst *ptr = &mons[pm];
    if (dmgtype(ptr, AdStun) || dmgtype(ptr, AdHallucination) || pm == PM_VIOLET_FUNGUS) {
        pline(msgc_statusbad, "Oh wow!  Great stuff!");
        // Adds to the hallucination still running: with 50 turns left the new value is 250.
        make_hallucinated(timeout_left(HALLUC) + 200, false);
    }
    if (ptr->mflags2 & FlGiant)
        gainstr(nullptr, 0);
    gain_intrinsics(ptr);
}

// ---- Species' own effects

void newt_energy()
{
    const int32_t before = u.uen;
    // The roll comes first in the condition, so it is drawn whatever the hero's energy. A hit ends
    // the effect only above both two thirds of the maximum and 14 points: 18 of 20 qualifies, 12
    // of 12 doesn't.
    if (!rn2_on_rng(3, rng_newt_pw_boost) && 3 * u.uen > 2 * u.uenmax && u.uen > 14)
        return;
    // Decides whether the maximum may rise, by a 1 in 3 roll or because energy and maximum
    // together are at most 34. It is settled before the gain, which would change that sum.
    const bool grow = !rn2_on_rng(3, rng_newt_pw_boost) || u.uen + u.uenmax <= 34;
    u.uen += rn2_on_rng(3, rng_newt_pw_boost) + 1;
    msg_channel msgc = msgc_statusheal;
    if (u.uen > u.uenmax) {
        // The maximum rises by one at most, and the surplus is cut. At 19 of 20 a gain of 3 makes
        // 22, which ends as 21 of 21 with growth and 20 of 20 without.
        if (grow)
            u.uenmax++;
        u.uen = u.uenmax;
        msgc = msgc_intrgain;
    }
    // A hero at full energy whose maximum didn't grow is back at the old value, so nothing is
    // said.
    if (u.uen != before)
        pline(msgc, "You feel a mild buzz.");
}

// The hallucination state is read once, so that the opening message, the closing message and the
// displayed object agree.
void mimic_gold(int turns)
{
    if (youmonst.data->mlet == McMimic || eat_hero_has(UNCHANGING))
        return;
    const bool hallu = eat_hallucinating();
    pline(msgc_statusgood, "You can't resist the temptation to mimic %s...",
          hallu ? "an orange" : "a pile of gold");
    if (u.usteed)
        dismount_steed(0);
    const char *form = hero_is_polymorphed() ? youmonst.data->mname : urace.noun;
    const char *endmsg = msgprintf(hallu ? "You suddenly dread being peeled and mimic %s again!"
                                         : "You now prefer mimicking %s again.",
                                   an(form));
    helpless(turns, hr_mimicking, "pretending to be a pile of gold", endmsg);
    // Both appearance fields have to be set before newsym redraws the square; the flush and pause
    // then let the player see the disguise.
    youmonst.m_ap_type = 2;  // shown as an object
    youmonst.mappearance = hallu ? ORANGE : GOLD_PIECE;
    newsym(u.ux, u.uy);
    flush_screen();
    windowprocs.win_pause(P_MAP);
}

// A toggle: a hero with speed of their own loses every intrinsic source, role and race included,
// and a hero without it gains the outside one. A second corpse therefore undoes the first.
void quantum_speed()
{
    const bool intrinsic = (u.uintrinsic[FAST] & intrinsic_reasons) != 0;
    pline_implied(intrinsic ? msgc_statusbad : msgc_statusgood,
                  "Your velocity suddenly seems very uncertain!");
    if (intrinsic) {
        u.uintrinsic[FAST] &= ~intrinsic_reasons;
        pline(msgc_intrloss, "You seem slower.");
    } else {
        u.uintrinsic[FAST] |= outside;
        pline(msgc_intrgain, "You seem faster.");
    }
}

// The first corpse hides the hero for 50 to 149 turns. Eating one while invisible makes that
// lasting and adds seeing invisible.
void stalker_invisibility()
{
    if (!eat_hero_has(INVIS)) {
        set_itimeout(&u.uintrinsic[INVIS], rn2_on_rng(100, rng_main) + 50);
        // Invisibility is tested again because setting the timeout alone doesn't prove that the
        // hero now counts as invisible.
        if (!eat_blind() && eat_hero_has(INVIS))
            self_invis_message();
    } else {
        // Has to precede the assignment to INVIS below, which would make this test fail every
        // time.
        if (!(u.uintrinsic[INVIS] & intrinsic_reasons))
            pline(msgc_intrgain, "You feel hidden!");
        u.uintrinsic[SEE_INVIS] |= outside;
        u.uintrinsic[INVIS] |= outside;
    }
    newsym(u.ux, u.uy);
}

// The timeout is read afresh on each pass, so the passes add up: two of them turn 10 remaining
// turns into 70.
void stun_for(int times)
{
    for (int i = 0; i < times; i++)
        make_stunned(timeout_left(STUNNED) + 30, false);
}

// The lycanthropy is recorded first, so the wielded items are touched again by a hero who already
// has it. The second weapon is included only while fighting with two.
void catch_lycanthropy(int animal)
{
    u.ulycn = animal;
    if (u.twoweap) {
        if (obj *alt = which_armor(&youmonst, os_swapwep))
            retouch_object(&alt, true);
    }
    if (obj *wep = which_armor(&youmonst, os_wep))
        retouch_object(&wep, true);
}

// Whether the brain food raised Intelligence, which ends the meal's effects.
bool brain_food()
{
    // The ceiling combines the race's and role's limits. At or above it the function returns
    // false, as it does on a failed coin toss, and cpostfx goes on to the default effects, where
    // telepathy is given.
    const int most = addattrib(A_INT, urace.attrmax[A_INT], urole.attrmaxm[A_INT] - 1);
    if (u.acurr.a[A_INT] >= most) {
        pline(msgc_noconsequence, "For some reason, that tasted bland.");
        return false;
    }
    if (rn2_on_rng(2, rng_50percent_a_int))
        return false;
    pline(msgc_intrgain, "Yum! That was real brain food!");
    adjattrib(A_INT, 1, false);
    return true;
}

bool is_fire_form()
{
    const int pm = u.umonnum;
    return pm == PM_FIRE_VORTEX || pm == PM_FLAMING_SPHERE || pm == PM_FIRE_ELEMENTAL ||
           pm == PM_SALAMANDER || pm == PM_GREEN_SLIME;
}

// A hero already turning to slime keeps the running countdown; without that guard another bite
// would reset it to 10.
void start_sliming()
{
    if (eat_hero_has(SLIMED) || eat_hero_has(UNCHANGING) || is_fire_form() ||
        (youmonst.data->mflags1 & FlUnSolid) || is_lava(level, u.ux, u.uy))
        return;
    pline(msgc_fatal, "You don't feel very well.");
    set_itimeout(&u.uintrinsic[SLIMED], 10);
}

void eat_rider(int pm)
{
    pline(msgc_fatal_predone, "Eating that is instantly fatal.");
    done(DIED, msgcat("unwisely ate the body of ", mons[pm].mname));
    // Reached only if done returns, as when the hero's life is saved. The tracked pointer is
    // dropped once the corpse has revived, since it is no longer food to go on eating.
    if (u.utracked[tos_food] && revive_corpse(u.utracked[tos_food]))
        u.utracked[tos_food] = nullptr;
}

bool is_pet_species(int pm)
{
    return pm == PM_PUPPY || pm == PM_DOG || pm == PM_LARGE_DOG || pm == PM_KITTEN ||
           pm == PM_HOUSECAT || pm == PM_LARGE_CAT;
}

}  // namespace

// Resistances come from the conveyed bits, teleport abilities from the species' flags, and
// telepathy from a fixed list. False for any other number lets gain_intrinsics pass the whole
// property range.
bool intrinsic_possible(int type, const permonst *ptr)
{
    const int pm = int(ptr - mons);
    switch (type) {
    case FIRE_RES: return (ptr->mconveys & MR_FIRE) != 0;
    case COLD_RES: return (ptr->mconveys & MR_COLD) != 0;
    case SLEEP_RES: return (ptr->mconveys & MR_SLEEP) != 0;
    case DISINT_RES: return (ptr->mconveys & MR_DISINT) != 0;
    case SHOCK_RES: return (ptr->mconveys & MR_ELEC) != 0;
    case POISON_RES: return (ptr->mconveys & MR_POISON) != 0;
    case TELEPORT: return (ptr->mflags1 & FlTeleport) != 0;
    case TELEPORT_CONTROL: return (ptr->mflags1 & FlTeleportControl) != 0;
    case TELEPAT: return pm == PM_FLOATING_EYE || pm == PM_MIND_FLAYER || pm == PM_MASTER_MIND_FLAYER;
    default: return false;
    }
}

// True only when the penalty was applied. allowmsg silences the cannibal messages but not the
// penalty, which lets eat_tainted work the accusation into its own line.
bool maybe_cannibal(int pm, bool allowmsg)
{
    const bool same_race = (urace.selfmask & mons[pm].mflagsr) != 0;
    if (is_caveman()) {
        if (same_race) {
            pline(msgc_aligngood, "You honor the dead.");
            // The nearer alignment is to zero, the likelier the reward: a record of 0 always earns
            // the point, and 9 or -9 earns it 1 time in 10.
            const int record = u.ualign.record < 0 ? -u.ualign.record : u.ualign.record;
            if (!rn2_on_rng(record + 1, rng_role_alignment))
                adjalign(1);
        }
        return false;
    }
    if (is_orc_by_race() || !same_race)
        return false;
    if (allowmsg) {
        if (hero_is_polymorphed())
            pline(msgc_intrloss, "You have a bad feeling deep inside.");
        pline(msgc_intrloss, "You cannibal!  You will regret this!");
    }
    u.uintrinsic[AGGRAVATE_MONSTER] |= outside;
    // Luck drops by 2 to 5.
    change_luck(schar(-(rn2_on_rng(4, rng_main) + 2)));
    return true;
}

void cprefx(int pm, bool resumed)
{
    // A resumed meal has already been judged at its first bite, so the penalty isn't applied twice
    // for one corpse.
    if (!resumed)
        maybe_cannibal(pm, true);
    if (stoning_corpse(pm) && !eat_hero_has(STONE_RES)) {
        // Turning into a stone golem replaces death and lets the rest of the function run. polymon
        // is tried only for forms that allow it, and if it fails the hero dies after all.
        if (!(poly_when_stoned(youmonst.data) && polymon(PM_STONE_GOLEM, true))) {
            pline(msgc_fatal_predone, "You turn to stone.");
            done(STONING, killer_msg(STONING, msgcat_many("tasting ", mons[pm].mname, " meat",
                                                          nullptr)));
            // If the hero survives done, the corpse's remaining effects are still skipped.
            return;
        }
    }
    if (is_pet_species(pm)) {
        if (!is_caveman() && !is_orc_by_race()) {
            pline(msgc_intrloss, "You feel that eating the %s was a bad idea.", mons[pm].mname);
            u.uintrinsic[AGGRAVATE_MONSTER] |= outside;
        }
    } else if (pm == PM_LIZARD) {
        if (eat_hero_has(STONED))
            fix_petrification();
    } else if (pm == PM_DEATH || pm == PM_PESTILENCE || pm == PM_FAMINE) {
        eat_rider(pm);
    } else {
        if (pm == PM_GREEN_SLIME)
            start_sliming();
        // Tested apart from the slime case, so one species can both start the sliming and cure
        // stoning.
        if ((mons[pm].mflags1 & FlAcid) && eat_hero_has(STONED))
            fix_petrification();
    }
}

// A return ends the meal's effects here, while a break goes on to default_effects. A species whose
// case returns thus never reaches the intrinsic rolls, whatever its data says it conveys.
void cpostfx(int pm)
{
    switch (pm) {
    case PM_NEWT: newt_energy(); return;
    case PM_WRAITH: pluslvl(false); return;
    case PM_HUMAN_WERERAT: catch_lycanthropy(PM_WERERAT); return;
    case PM_HUMAN_WEREJACKAL: catch_lycanthropy(PM_WEREJACKAL); return;
    case PM_HUMAN_WEREWOLF: catch_lycanthropy(PM_WEREWOLF); return;
    case PM_NURSE:
        if (hero_is_polymorphed())
            u.mh = u.mhmax;
        else
            u.uhp = u.uhpmax;
        return;
    case PM_STALKER:
        stalker_invisibility();
        stun_for(2);
        return;
    case PM_YELLOW_LIGHT:
    case PM_GIANT_BAT: stun_for(2); return;
    case PM_BAT: stun_for(1); return;
    case PM_SMALL_MIMIC: mimic_gold(20); return;
    case PM_LARGE_MIMIC: mimic_gold(40); return;
    case PM_GIANT_MIMIC: mimic_gold(50); return;
    case PM_QUANTUM_MECHANIC: quantum_speed(); return;
    case PM_LIZARD:
        // Shortens a long stun or confusion to 2 turns: 40 becomes 2, while 1 stays 1 and isn't
        // lengthened.
        if (timeout_left(STUNNED) > 2)
            make_stunned(2, false);
        if (timeout_left(CONFUSION) > 2)
            make_confused(2, false);
        return;
    case PM_CHAMELEON:
    case PM_DOPPELGANGER:
        if (!eat_hero_has(UNCHANGING)) {
            pline(msgc_statusbad, "You feel a change coming over you.");
            polyself(false);
        }
        return;
    case PM_MIND_FLAYER:
    case PM_MASTER_MIND_FLAYER:
        if (brain_food())
            return;
        break;
    default:
        break;
    }
    default_effects(pm);
}

// Clears the countdown and the recorded cause of death together, the pair that stone_from_egg
// sets.
void fix_petrification()
{
    set_itimeout(&u.uintrinsic[STONED], 0);
    set_delayed_killer(STONING, nullptr);
    if (eat_hallucinating())
        pline(msgc_statusheal, "What a pity - you just ruined a future piece of %sart!",
              acurr(A_CHA) > 15 ? "fine " : "");
    else
        pline(msgc_statusheal, "You feel limber!");
}
