// Poisoning of the hero, and the golems' reactions to elemental damage (healing, slowing,
// turning to stone).

#include "mon_death.h"

#include "ascii.h"
#include "attrib.h"
#include "checkpoint.h"
#include "combat_msg.h"
#include "display_effects.h"
#include "end.h"
#include "exper.h"
#include "gamestate.h"
#include "level.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mhitu.h"
#include "mon_cham.h"
#include "mon_names.h"
#include "monst_types.h"
#include "move.h"
#include "objnam.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "vision.h"
#include "worn.h"
#include "you.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Settles what poison does to the hero and what elemental damage does to golems. poisoned makes
// one draw that picks a deadly effect, an attribute loss or a loss of hit points; the deadly case
// goes to deadly_poison, which may still spare the hero. Separately, golemeffects heals or slows
// flesh and iron golems, and mon_to_stone turns a golem of another kind into a stone one.
constexpr int poisoning = 2;  // the cause of death by poison
constexpr uint8_t slow_speed = 1;

// The attribute phrases after "You", in attribute order.
constexpr std::array<const char *, A_MAX> poison_effects = {
    " feel weaker",          "r brain is on fire",  "r judgement is impaired",
    "r muscles won't obey you", " feel very sick",   " break out in hives",
};

bool resists_poison() { return u_have_property(POISON_RES, any_reason, false); }

rng poison_stream(int denominator)
{
    // Each denominator has its own random stream. Any other value is reported and falls back to
    // the main one, so a new poison strength needs a case here.
    switch (denominator) {
    case 8: return rng_deadlypoison_8;
    case 10: return rng_deadlypoison_10;
    case 15: return rng_deadlypoison_15;
    case 30: return rng_deadlypoison_30;
    default:
        impossible("Unknown poison type %d", denominator);
        return rng_main;
    }
}

void announce_poison(const char *reason, bool resistant)
{
    // The length test keeps an empty reason from being read before its start. "spikes" gives "The
    // spikes were poisoned!", while a capital first letter drops the article.
    const size_t len = std::strlen(reason);
    const bool plural = len && reason[len - 1] == 's';
    // Even a deadly draw may be survived; a death that does follow announces itself.
    const msg_channel msgc = resistant ? msgc_playerimmune : msgc_fatalavoid;
    pline(msgc, "%s%s %s poisoned%s", ascii_isupper(reason[0]) ? "" : "The ", reason,
          plural ? "were" : "was", resistant ? ", but it doesn't affect you." : "!");
}

int halved_if_protected(int dam)
{
    return u_have_property(HALF_PHDAM, any_reason, false) ? (dam + 1) / 2 : dam;
}

bool hero_sees(const monst *mon)
{
    return mon->dlevel == level && isok_position(mon->mx, mon->my) && cansee(mon->mx, mon->my);
}

}  // namespace

void poisoned(const char *reason, int typ, const char *pkiller, int fatal)
{
    // A negative fatal marks weak poison and is turned round: -10 gives 30. Values that fit
    // poison_stream are 8, 10, 15, 30 and -10.
    const int denominator = fatal > 0 ? fatal : 20 - fatal;
    const rng stream = poison_stream(denominator);
    const bool weak = fatal < 0;
    const bool resistant = resists_poison();
    // A resistant hero makes no draw, so the stream does not advance.
    const int draw = resistant ? 0 : rn2_on_rng(denominator, stream);
    const bool blast = std::strcmp(reason, "blast") == 0;
    const bool announced = !blast && !weak;
    if (announced)
        announce_poison(reason, resistant);
    if (resistant) {
        shieldeff(u.ux, u.uy);
        if (!announced)
            pline(msgc_playerimmune, "You aren't poisoned.");
        return;
    }
    // With a denominator of 30, 1 draw in 30 is deadly, 5 cost an attribute and 24 cost hit
    // points. Against charisma a draw of 0 falls through to the attribute loss.
    if (draw == 0 && typ != A_CHA) {
        deadly_poison("The poison was deadly...", poisoning, pkiller, blast);
    } else if (draw < 6) {
        // Weak poison takes 1 point, other poison 3 to 5. The range test also guards the index
        // into poison_effects.
        const int loss = weak ? 1 : 3 + rn2(3);
        if (typ >= 0 && typ < A_MAX && adjattrib(typ, -loss, 1))
            pline(msgc_intrloss, "You%s!", poison_effects[size_t(typ)]);
    } else {
        // 1 to 6 for weak poison, 6 to 15 otherwise, before halving.
        const int dam = weak ? rnd(6) : 6 + rn2(10);
        losehp(halved_if_protected(dam), pkiller);
    }
    if (u.uhp <= 0) {
        impossible("Survived to the end of poisoned() with negative HP");
        done(poisoning, pkiller);
    }
}

void deadly_poison(const char *message, int how, const char *killer, bool showshield)
{
    // poisoned has already returned for a resistant hero; this test serves direct callers.
    if (resists_poison()) {
        if (showshield)
            shieldeff(u.ux, u.uy);
        pline(msgc_playerimmune, "The poison doesn't seem to affect you.");
        return;
    }
    // A negation of 0 gives no protection, 2 protects 2 times in 3.
    if (rn2(magic_negation(&youmonst) + 1)) {
        pline(msgc_fatalavoid, "You feel as if something is protecting you.");
    } else if (u.ulevel > 2) {
        losexp(killer, false);
    } else if (moves < 501) {
        pline(msgc_fatalavoid, "You feel drained for a moment, but the feeling passes.");
    } else {
        pline(msgc_fatal_predone, "%s", message);
        done(how, killer);
    }
}

void poisontell(int typ)
{
    if (typ >= 0 && typ < A_MAX)
        pline(msgc_intrloss, "You%s.", poison_effects[size_t(typ)]);
}

void golemeffects(monst *mon, int aatyp, int dam)
{
    int heal = 0;
    bool slow = false;
    if (mon->data == &mons[PM_FLESH_GOLEM]) {
        // Whole-number division: damage below 6 heals nothing, and the test on heal below then
        // skips the message.
        if (aatyp == AdElectricity)
            heal = dam / 6;
        else if (aatyp == AdFire || aatyp == AdCold)
            slow = true;
    } else if (mon->data == &mons[PM_IRON_GOLEM]) {
        if (aatyp == AdElectricity)
            slow = true;
        else if (aatyp == AdFire)
            heal = dam;
    } else {
        return;
    }
    // A golem that is already slow is not slowed again.
    if (slow && mon->mspeed != slow_speed)
        mon_adjust_speed(mon, -1, nullptr);
    if (heal > 0 && mon->mhp < mon->mhpmax) {
        mon->mhp = std::min(mon->mhp + heal, mon->mhpmax);
        if (hero_sees(mon))
            pline(combat_msgc(mon, nullptr, cr_hit), "%s seems healthier.", Monnam(mon));
    }
}

void mon_to_stone(monst *mtmp)
{
    if (mtmp->data->mlet != McGolem) {
        impossible("Can't polystone %s!", a_monnam(mtmp));
        return;
    }
    // Noted before the change, since the new form might be sensed differently, and the closing
    // messages must match the first.
    const bool spotted = msensem(&youmonst, mtmp) != 0;
    const msg_channel msgc = mtmp->mtame ? msgc_petneutral : msgc_monneutral;
    if (spotted)
        pline(msgc, "%s solidifies...", Monnam(mtmp));
    // On success mtmp->data is already the new form, so the message names the stone golem.
    if (newcham(mtmp, &mons[PM_STONE_GOLEM], false, false)) {
        if (spotted)
            pline(msgc, "Now it's %s.", an(mtmp->data->mname));
    } else if (spotted) {
        pline(msgc_noconsequence, "... and returns to normal.");
    }
}
