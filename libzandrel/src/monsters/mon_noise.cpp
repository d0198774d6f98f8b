// A creature's answer by its species' sound: one handler per sound kind.

#include "mon_noise.h"

#include <cstdint>
#include <iterator>

#include "calendar.h"
#include "display.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "flag.h"
#include "messages.h"
#include "minion.h"
#include "mon_ability.h"
#include "mon_names.h"
#include "mon_noise_internal.h"
#include "mon_react.h"
#include "mondata.h"
#include "mplayer.h"
#include "permonst.h"
#include "priest.h"
#include "quest_talk.h"
#include "rng.h"
#include "role.h"
#include "rumors.h"
#include "shk.h"
#include "turnloop.h"
#include "wizard.h"

using namespace mon_noise;

namespace {

// Turns a request to hear a creature into one line of voice or one conversation. domonnoise
// filters out silence and deafness, settles which species the creature speaks as, and indexes the
// noises table by that species' sound. The handler found there delivers its line through narrate
// or speak, or hands over to a conversation kept elsewhere. Because the table is read by index,
// its rows must stay in the order of the sound constants, which is asserted at compile time.
// Handlers return 1 for an answer and 0 for silence, and some also wake monsters or hold the hero.
constexpr unsigned full_moon = 4;

constexpr const char *laugh_msg[] = {"giggles.", "chuckles.", "snickers.", "laughs."};
constexpr const char *arrest_msg[] = {"Anything you say can be used against you.",
                                      "You're under arrest!", "Stop in the name of the Law!"};
constexpr const char *soldier_foe_msg[] = {"Resistance is useless!", "You're dog meat!",
                                           "Surrender!"};
constexpr const char *soldier_pax_msg[] = {"What lousy pay we're getting here!",
                                           "The food's not fit for Orcs!",
                                           "My feet hurt, I've been on them all day!"};

template <std::size_t N> const char *pick(const char *const (&lines)[N])
{
    // N is deduced from the array, so a line added to a table joins the draw with no count to
    // update. rn2(N) gives 0 to N - 1: for the four laughs, a draw of 3 picks the last one.
    return lines[rn2(int(N))];
}

bool full_moon_night() { return flags.moonphase == full_moon && night(); }

// One of the three states is enough. In mew it is tested before hunger, in bark together with it.
bool distressed(const monst *m) { return m->mflee || m->mconf || m->mtrapped; }

// ---- Animal noises

int bark(monst *m, const permonst *ptr)
{
    const bool dingo = monsndx(ptr) == PM_DINGO;
    // The tests run in order of precedence and the first match wins, so on a full-moon night even
    // a tame, starving dog howls.
    if (full_moon_night())
        return narrate(m, "howls.");
    if (!m->mpeaceful)
        return narrate(m, "growls.");
    // The null phrase makes narrate print nothing and still return 1, so a dingo that would bark
    // counts as having answered.
    if (!m->mtame)
        return narrate(m, dingo ? nullptr : "barks.");
    // Take a pet of tameness 5, not a dingo and not distressed, at turn 5000: it whines with a
    // hungrytime of 4999, barks with 5500 and yips from 6001 on. At tameness 4 it whines however
    // well fed it is.
    if (distressed(m) || pet_hungry(m) || m->mtame <= 4)
        return narrate(m, "whines.");
    if (pet_well_fed(m))
        return narrate(m, "yips.");
    return narrate(m, dingo ? nullptr : "barks.");
}

int growl_or_snarl(monst *m, const permonst *) { return narrate(m, m->mpeaceful ? "snarls." : "growls!"); }

int mew(monst *m, const permonst *ptr)
{
    // Peaceful but untamed cats go this way too, so the pet states below are asked of tame ones
    // alone.
    if (!m->mtame)
        return growl_or_snarl(m, ptr);
    if (distressed(m) || m->mtame <= 4)
        return narrate(m, "yowls.");
    if (pet_hungry(m))
        return narrate(m, "meows.");
    return narrate(m, pet_well_fed(m) ? "purrs." : "mews.");
}

int roar(monst *m, const permonst *) { return narrate(m, m->mpeaceful ? "snarls." : "roars!"); }
int squeak(monst *m, const permonst *) { return narrate(m, "squeaks."); }

int squawk(monst *m, const permonst *ptr)
{
    if (monsndx(ptr) == PM_RAVEN && !m->mpeaceful)
        return speak("Nevermore!");
    return narrate(m, "squawks.");
}

// A peaceful hisser reports 0, meaning nothing happened, unlike the silent dingo, which reports 1.
int hiss(monst *m, const permonst *) { return m->mpeaceful ? 0 : narrate(m, "hisses!"); }
int buzz(monst *m, const permonst *) { return narrate(m, m->mpeaceful ? "drones." : "buzzes angrily."); }
int grunt(monst *m, const permonst *) { return narrate(m, "grunts."); }

int neigh(monst *m, const permonst *)
{
    // Tameness of 4 or less gives the same neigh as a wild horse, even when the pet is hungry.
    if (m->mtame > 4)
        return narrate(m, pet_hungry(m) ? "whinnies." : "whickers.");
    return narrate(m, "neighs.");
}

int wail(monst *m, const permonst *) { return narrate(m, "wails mournfully."); }
int gurgle(monst *m, const permonst *) { return narrate(m, "gurgles."); }
int burble(monst *m, const permonst *) { return narrate(m, "burbles."); }
// Differs from unheard in the result alone: the caller is told that the creature answered, though
// nothing is printed.
int quiet(monst *, const permonst *) { return 1; }
int unheard(monst *, const permonst *) { return 0; }

int shriek(monst *m, const permonst *)
{
    // The noise has its effect on the level whether or not the shrieker is peaceful.
    aggravate();
    return narrate(m, "shrieks.");
}

int rattle(monst *m, const permonst *)
{
    pline(msgc_npcvoice, "%s rattles noisily.", Monnam(m));
    pline(msgc_statusbad, "You freeze for a moment.");
    // The message comes first and the hero then loses two turns; talking to a peaceful rattler
    // costs the same.
    helpless(2, hr_afraid, "scared by rattling", nullptr);
    return 1;
}

int laugh(monst *m, const permonst *) { return narrate(m, pick(laugh_msg)); }
int mumble(monst *m, const permonst *) { return narrate(m, "mumbles incomprehensibly."); }
int imitate(monst *m, const permonst *) { return narrate(m, "imitates you."); }

// ---- Speech

int humanoid(monst *m, const permonst *ptr)
{
    if (m->mpeaceful)
        return humanoid_talk(m, ptr);
    const int pm = monsndx(ptr);
    // The range test relies on the role species being numbered without a gap from archeologist to
    // wizard. Hostile humanoids outside it, or met before the endgame, give no answer and 0.
    if (pm >= PM_ARCHEOLOGIST && pm <= PM_WIZARD && In_endgame(&u.uz)) {
        mplayer_talk(m);
        return 1;
    }
    return 0;
}

int arrest(monst *m, const permonst *)
{
    if (m->mpeaceful) {
        verbalize(msgc_npcvoice, "Just the facts, %s.", u.ufemale ? "Ma'am" : "Sir");
        return 1;
    }
    return speak(pick(arrest_msg));
}

int soldier(monst *m, const permonst *)
{
    return speak(m->mpeaceful ? pick(soldier_pax_msg) : pick(soldier_foe_msg));
}

int vault_guard(monst *, const permonst *)
{
    // The guard's own mood plays no part; the wording depends on whether the hero carries money.
    return speak(money_cnt(invent) > 0 ? "Please drop that gold and follow me." : "Please follow me.");
}

int djinni(monst *m, const permonst *ptr)
{
    // Tame is tested before hostile and peaceful, so the last two lines are left to a creature
    // that is peaceful but no pet.
    if (m->mtame)
        return speak("Sorry, I'm all out of wishes.");
    if (!m->mpeaceful)
        return speak("This will teach you not to disturb me!");
    if (monsndx(ptr) == PM_WATER_DEMON)
        return narrate(m, "gurgles.");
    return speak("I'm free!");
}

int nurse(monst *, const permonst *) { return nurse_talk(); }
int seduce(monst *m, const permonst *ptr) { return seduction_talk(m, ptr); }
int vampire(monst *m, const permonst *) { return vampire_talk(m); }

int bribe(monst *m, const permonst *)
{
    // Three moods, two conversations: a hostile one curses, a peaceful one talks business, and a
    // tame one says nothing. The result is 1 in all three cases.
    if (!m->mpeaceful)
        cuss(m);
    else if (!m->mtame)
        demon_talk(m);
    return 1;
}

int curse(monst *m, const permonst *)
{
    if (!m->mpeaceful)
        cuss(m);
    return 1;
}

int rider(monst *m, const permonst *ptr)
{
    // The species is tested before the draw, so the other Riders use up no random number here.
    if (monsndx(ptr) == PM_DEATH && !rn2(10))
        return narrate(m, "is busy reading a copy of Sandman #8.");
    return speak("Who do you think you are, War?");
}

int quest_character(monst *m, const permonst *)
{
    quest_chat(m);
    return 1;
}

int shopkeeper(monst *m, const permonst *)
{
    shk_chat(m);
    return 1;
}

int oracle(monst *m, const permonst *) { return doconsult(m); }

int priest(monst *m, const permonst *)
{
    priest_talk(m);
    return 1;
}

int spellcaster(monst *m, const permonst *) { return narrate(m, "seems to mutter a cantrip."); }

int lycanthrope(monst *m, const permonst *ptr)
{
    if (flags.moonphase == full_moon) {
        const bool dark = night();
        // Drawn by day as well as by night, true once in 13.
        const bool rare = !rn2(13);
        // Exactly one of the two must hold. At night the howl comes 12 times in 13, by day once in
        // 13; otherwise the creature falls through to its whisper.
        if (dark != rare) {
            pline(msgc_npcvoice, "%s throws back %s head and lets out a blood curdling %s!", Monnam(m),
                  mhis(m), monsndx(ptr) == PM_HUMAN_WERERAT ? "shriek" : "howl");
            // The reach is a squared distance and its edge is excluded: a sleeper 10 squares away
            // in a straight line (100) wakes, one 11 away (121) does not.
            wake_nearto(m->mx, m->my, 11 * 11);
            return 1;
        }
    }
    return narrate(m, "whispers inaudibly.  All you can make out is \"moon\".");
}

int boast(monst *m, const permonst *ptr)
{
    if (m->mpeaceful)
        return humanoid_talk(m, ptr);
    // Draws 2 and 3 share the default, so half of the hostile answers are the shout, which also
    // rouses monsters less than 7 squares away.
    switch (rn2(4)) {
    case 0:
        pline(msgc_npcvoice, "%s boasts about %s gem collection.", Monnam(m), mhis(m));
        return 1;
    case 1: return narrate(m, "complains about a diet of mutton.");
    default:
        wake_nearto(m->mx, m->my, 7 * 7);
        return narrate(m, "shouts \"Fee Fie Foe Foo!\" and guffaws.");
    }
}

int librarian(monst *m, const permonst *) { return librarian_talk(m); }

// clang-format off
struct noise_row {
    int sound;
    // ptr may differ from mtmp->data, since domonnoise swaps the species of a foreign quest
    // guardian. Handlers therefore judge the kind by ptr and the mood by mtmp.
    int (*answer)(monst *mtmp, const permonst *ptr);
};
constexpr noise_row noises[] = {
//   sound            answer
    {MsSilent,        unheard},
    {MsBark,          bark},
    {MsMew,           mew},
    {MsRoar,          roar},
    {MsGrowl,         growl_or_snarl},
    {MsSqueak,        squeak},
    {MsSquawk,        squawk},
    {MsHiss,          hiss},
    {MsBuzz,          buzz},
    {MsGrunt,         grunt},
    {MsNeigh,         neigh},
    {MsWail,          wail},
    {MsGurgle,        gurgle},
    {MsBurble,        burble},
    {MsUnusedSilent,  quiet},
    {MsShriek,        shriek},
    {MsBones,         rattle},
    {MsLaugh,         laugh},
    {MsMumble,        mumble},
    {MsImitate,       imitate},
    {MsHumanoid,      humanoid},
    {MsArrest,        arrest},
    {MsSoldier,       soldier},
    {MsGuard,         vault_guard},
    {MsDjinni,        djinni},
    {MsNurse,         nurse},
    {MsSeduce,        seduce},
    {MsVampire,       vampire},
    {MsBribe,         bribe},
    {MsCuss,          curse},
    {MsRider,         rider},
    {MsLeader,        quest_character},
    {MsNemesis,       quest_character},
    {MsGuardian,      quest_character},
    {MsSell,          shopkeeper},
    {MsOracle,        oracle},
    {MsPriest,        priest},
    {MsSpell,         spellcaster},
    {MsWere,          lycanthrope},
    {MsBoast,         boast},
    {MsLibrarian,     librarian},
};
// clang-format on
static_assert(std::size(noises) == MsLibrarian + 1);

// Checks that row i holds sound i. The size assertion alone would accept two swapped rows, and
// each of those species would then answer with the other's voice.
consteval bool rows_follow_sounds()
{
    for (std::size_t i = 0; i < std::size(noises); i++)
        if (noises[i].sound != int(i))
            return false;
    return true;
}
static_assert(rows_follow_sounds());

}  // namespace

namespace mon_noise {

int narrate(const monst *mtmp, const char *phrase)
{
    // The null test lets a handler choose silence inside one expression without losing the result
    // of 1.
    if (phrase)
        pline(msgc_npcvoice, "%s %s", Monnam(mtmp), phrase);
    return 1;
}

int speak(const char *line)
{
    // The line goes in as an argument rather than as the format, so a percent sign in it would be
    // printed as it stands.
    verbalize(msgc_npcvoice, "%s", line);
    return 1;
}

bool pet_hungry(monst *mtmp)
{
    // The record may be absent, and then the creature counts as neither hungry nor well fed.
    const edog *dog = EDOG(mtmp);
    return dog && dog->hungrytime < moves;
}

bool pet_well_fed(monst *mtmp)
{
    const edog *dog = EDOG(mtmp);
    // The sum is made in 64 bits so that adding 1000 cannot wrap in a narrower type. Exactly 1000
    // turns ahead is not yet well fed.
    return dog && uint64_t(dog->hungrytime) > uint64_t(moves) + 1000;
}

}  // namespace mon_noise

bool mon_can_respond(const monst *mtmp) { return mtmp->mcanmove && !mtmp->msleeping; }

int domonnoise(monst *mtmp)
{
    const permonst *ptr = mtmp->data;
    // Comes before anything that touches the map, so a deaf hero learns nothing of where an unseen
    // creature stands.
    if (!canhear() || ptr->msound == MsSilent)
        return 0;
    // Another role's guardian talks as the adventurer of that role it is.
    if (ptr->msound == MsGuardian && ptr != &pm_guardian)
        ptr = &mons[genus(monsndx(ptr), 1)];
    // An unseen speaker gives its place away: its square is marked before the answer, even if the
    // handler then stays silent.
    if (!hero_senses(mtmp))
        map_invisible(mtmp->mx, mtmp->my);
    // A leader or nemesis that has no part in the hero's quest (another role's, or a second
    // one made by a wish for monsters) has nothing of the quest to say: it talks as a humanoid.
    if ((ptr->msound == MsLeader && mtmp->m_id != u.quest_status.leader_m_id) ||
        (ptr->msound == MsNemesis && ptr != &pm_nemesis))
        return humanoid(mtmp, ptr);
    // Guards the index below. A sound past the end of the table prints nothing but counts as
    // answered.
    if (ptr->msound >= std::size(noises))
        return 1;
    return noises[ptr->msound].answer(mtmp, ptr);
}
