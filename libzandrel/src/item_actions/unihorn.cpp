// The unicorn horn: the harm of a cursed horn, the list of troubles a horn can fix, how many
// it fixes, and what restoring attribute points costs the horn.

#include "unihorn.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "attrib.h"
#include "botl.h"
#include "checkpoint.h"
#include "do_name.h"
#include "gamestate.h"
#include "hunger.h"
#include "invent.h"
#include "messages.h"
#include "mkobj.h"
#include "objnam.h"
#include "potion.h"
#include "prop.h"
#include "rng.h"
#include "shk.h"
#include "turnloop.h"
#include "u_init_kits.h"
#include "wield.h"
#include "worn.h"

namespace {

// Trouble codes: 0..5 one point of that attribute, or a status property plus this offset.
constexpr int status_offset = 6;
// Keeps the codes fixed and well above the attribute codes, so that fix_trouble() can tell the two
// kinds apart by range alone.
static_assert(STUNNED + status_offset == 33 && CONFUSION + status_offset == 34 &&
              SICK + status_offset == 35 && BLINDED + status_offset == 36 &&
              HALLUC + status_offset == 42 && VOMITING + status_offset == 54);
// At most three points of each attribute are listed, beside the six status troubles.
constexpr int max_points_listed = 3;
// Room for the worst case, every status trouble plus three points of each attribute: 6 + 3 * 6 =
// 24 codes.
constexpr size_t max_troubles = 6 + max_points_listed * A_MAX;
// The kind of sickness a cursed horn gives and the kinds a horn cures.
constexpr int illness = 2, any_sickness = 3;

// Turns left of a timed property, without its reason bits; 0 when it does not run on a timer.
uint32_t timeout_of(youprop p) { return u.uintrinsic[p] & intrinsic_timeout_mask; }

// Only the first count codes are valid. An attribute code is repeated once for each point to
// restore. unfixable counts what stays out of the list and serves only to choose the closing
// message.
struct trouble_list {
    std::array<int, max_troubles> codes{};
    size_t count = 0;
    int unfixable = 0;
    // Has no bounds check: it relies on the two listing functions adding no more than max_troubles
    // codes between them.
    void add(int code) { codes[count++] = code; }
};

void cursed_horn_harm(obj *horn)
{
    // 1 to 100 further turns for the outcomes that prolong a status; sickness and attribute loss
    // do not use it.
    const int n = rn2(100) + 1;
    pline_once(msgc_substitute, "Something is wrong with your unicorn horn.");
    horn->bknown = 1;
    switch (rn2_on_rng(6, rng_cursed_unihorn)) {
    case 0: {
        const uint32_t sick = timeout_of(SICK);
        // Sickness that is already running is brought nearer its end: 30 turns left become 11. A
        // healthy hero gets 20 turns or more, up to 35 with a constitution of 16.
        make_sick(sick ? int32_t(sick / 3 + 1) : rn2(acurr(A_CON)) + 20, killer_xname(horn),
                  true, illness);
        break;
    }
    case 1:
        make_blinded(int32_t(timeout_of(BLINDED) + n), true);
        break;
    case 2:
        // Has to be tested before make_confused(), after which the hero would already count as
        // confused.
        if (!hero_has(CONFUSION))
            pline(msgc_statusbad, "You suddenly feel %s.",
                  hero_has(HALLUC) ? "trippy" : "confused");
        make_confused(int32_t(timeout_of(CONFUSION) + n), true);
        break;
    case 3:
        make_stunned(int32_t(timeout_of(STUNNED) + n), true);
        break;
    case 4:
        adjattrib(rn2(A_MAX), -1, false);
        break;
    default:
        make_hallucinated(int32_t(timeout_of(HALLUC) + n), true);
        break;
    }
}

void list_status_troubles(trouble_list &list)
{
    if (timeout_of(SICK))
        list.add(SICK + status_offset);
    // u.ucreamed is the share of blindness that the horn leaves alone. With 30 turns of blindness
    // and 10 of them creamed the trouble is listed, and the cure leaves 10; with 10 and 10 it is
    // not listed.
    if (timeout_of(BLINDED) > u.ucreamed)
        list.add(BLINDED + status_offset);
    // Only the timeout counts, so a status held for another reason alone is not a trouble here.
    for (youprop p : {HALLUC, VOMITING, CONFUSION, STUNNED})
        if (timeout_of(p))
            list.add(p + status_offset);
}

void list_attribute_troubles(trouble_list &list)
{
    const bool fixed = hero_has(FIXED_ABIL);
    for (int i = 0; i < A_MAX; i++) {
        const int true_gap = u.amax.a[i] - u.acurr.a[i];
        // One point of missing strength is put down to hunger while the hero is weak. If it is the
        // only point missing, it is neither listed nor counted.
        const int gap = i == A_STR && u.uhs >= hunger_weak ? true_gap - 1 : true_gap;
        if (gap <= 0)
            continue;
        // With fixed abilities no point can be restored, so the whole gap goes to the troubles
        // that remain.
        if (fixed) {
            list.unfixable += gap;
            continue;
        }
        const int listed = std::min(gap, max_points_listed);
        for (int point = 0; point < listed; point++)
            list.add(i);
        // Counts from the true gap, hunger's point included. A weak hero missing 3 strength has 2
        // points listed and 1 unfixable; a gap of 5 in another attribute gives 3 and 2.
        list.unfixable += true_gap - listed;
    }
}

// Swaps each place with a random one at or before it, which makes all orders equally likely. The
// list must not be empty, since count - 1 is unsigned and would wrap round; the caller returns
// before that.
void shuffle(trouble_list &list)
{
    for (size_t i = list.count - 1; i > 0; i--)
        std::swap(list.codes[i], list.codes[size_t(rn2(int(i + 1)))]);
}

// Ends one trouble; whether it was an attribute point.
bool fix_trouble(int code)
{
    // Needs no check against the maximum: a code is listed at most once for each point missing.
    if (code >= 0 && code < A_MAX) {
        u.acurr.a[code]++;
        return true;
    }
    switch (code - status_offset) {
    case STUNNED: make_stunned(0, true); break;
    case CONFUSION: make_confused(0, true); break;
    case HALLUC: make_hallucinated(0, true); break;
    case VOMITING: make_vomiting(0, true); break;
    case SICK: make_sick(0, nullptr, true, any_sickness); break;
    // Back to the creamed share rather than to 0, matching the test that listed the trouble.
    case BLINDED: make_blinded(int32_t(u.ucreamed), true); break;
    default: panic("use_unicorn_horn: bad trouble? (%d)", code);
    }
    return false;
}

// Restoring attribute points wears the horn down; false when it shattered.
bool horn_survives_restoring(obj *horn)
{
    // The price is one charge per use, however many points came back. A +0 horn goes down to -5 in
    // five such uses and shatters in the sixth, which has restored its points by then.
    if (horn->spe < -4) {
        pline(msgc_itemloss, "The %s vibrates for a moment, then shatters.", xname(horn));
        // The hand is emptied before useup() so that the hero does not go on wielding a horn that
        // is gone.
        if (horn->owornmask & slot_bit(os_wep))
            uwepgone();
        useup(horn);
        return false;
    }
    horn->spe--;
    if (!hero_has(BLINDED))
        pline(msgc_itemloss, "The %s emits a dim glow for a moment, then fades.", xname(horn));
    return true;
}

// A blessed horn that only cured ailments may lose its blessing, less often with skill.
void maybe_unbless(obj *horn)
{
    if (!horn->blessed)
        return;
    const int skill = u.weapon_skills[P_UNICORN_HORN].skill;
    // The blessing is lost one time in chance, so a larger number is better for the hero: 10 for
    // unskilled, 50 above skilled.
    const int chance = skill <= P_UNSKILLED ? 10 : skill == P_BASIC ? 20 : skill == P_SKILLED ? 30
                                                                                              : 50;
    if (rn2(chance))
        return;
    pline(msgc_itemloss, "%s %s %s.", Shk_Your(horn), aobjnam(horn, "glow"), hcolor("brown"));
    horn->bknown = 1;
    unbless(horn);
}

}  // namespace

int unfixable_trouble_count(bool is_horn)
{
    int count = 0;
    for (youprop p : {STONED, STRANGLED, SLIMED})
        count += u.uintrinsic[p] != 0;
    // Both legs together count as one trouble, and as none while the hero rides.
    if ((u.uintrinsic[LWOUNDED_LEGS] || u.uintrinsic[RWOUNDED_LEGS]) && !u.usteed)
        count++;
    if (!is_horn) {
        count += hero_has(CONFUSION);
        for (youprop p : {SICK, HALLUC, VOMITING, STUNNED})
            count += u.uintrinsic[p] != 0;
    }
    return count;
}

void use_unicorn_horn(obj *horn)
{
    // Comes before every early return, so a cursed horn or a use without effect breaks the conduct
    // too.
    break_conduct(conduct_unihorns);
    if (horn && horn->cursed) {
        cursed_horn_harm(horn);
        return;
    }
    trouble_list list;
    list_status_troubles(list);
    // This assignment has to precede list_attribute_troubles(), which adds to unfixable.
    list.unfixable = unfixable_trouble_count(true);
    list_attribute_troubles(list);
    if (list.count == 0) {
        pline(msgc_notarget, "Nothing happens.");
        return;
    }
    shuffle(list);
    const bool blessed = horn && horn->blessed;
    const int s = blessed ? 4 : 2;
    const int first = rn2(s), second = rn2(s);
    // Without a blessing first and second are 0 or 1, which gives 0 to 3 fixes. A blessed horn
    // draws each from 0 to 3 and adds one, which gives 1 to 8, so it cannot fail. The list length
    // is the limit.
    const size_t fixes = std::min(size_t(rn2(first + second + 2) + (blessed ? 1 : 0)), list.count);
    int attribute_points = 0;
    for (size_t i = 0; i < fixes; i++)
        attribute_points += fix_trouble(list.codes[i]);
    if (fixes == 0) {
        pline(msgc_failrandom, "Nothing seems to happen.");
        return;
    }
    bot();
    // A shattered horn ends the use here, without the closing message; horn must not be touched
    // after that.
    if (horn && attribute_points && !horn_survives_restoring(horn))
        return;
    if (horn && !attribute_points)
        maybe_unbless(horn);
    // "great" needs every listed trouble fixed and none left outside the list: 3 listed, 3 fixed
    // and 0 unfixable qualifies, while 1 unfixable makes it "better".
    pline(msgc_actionok, "This makes you feel %s!",
          list.count + size_t(list.unfixable) == fixes ? "great" : "better");
}
