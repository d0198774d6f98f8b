// Random curses on the hero's or a monster's possessions, the curse that takes an intrinsic
// away, and the throne's theft of the hero's gold.

#include "sit.h"

#include <array>

#include "artifact.h"
#include "combat_msg.h"
#include "display.h"
#include "display_effects.h"
#include "do_name.h"
#include "gamestate.h"
#include "invent.h"
#include "messagechannel.h"
#include "messages.h"
#include "mhitu.h"
#include "mkobj.h"
#include "mon_names.h"
#include "objclass.h"
#include "objnam.h"
#include "rng.h"
#include "sit_internal.h"
#include "spell.h"
#include "worn.h"
#include "zap.h"

namespace {

// Format for the messages of both curse functions: its single %s takes the blade's text, "you" or
// a monster's name.
constexpr const char *malignant_aura = "You feel a malignant aura surround %s.";
constexpr const char *magicbane_text = "the magic-absorbing blade";

bool wields_magicbane(const obj *weapon) { return weapon && weapon->oartifact == ART_MAGICBANE; }

// Adds one for each object that is not coins. The callers use the result both as the range of a
// draw and, when it is 0, as the sign that there is nothing to curse.
int count_non_coins(const obj *chain)
{
    int m = 0;
    for (const obj *o = chain; o; o = o->nobj)
        m += o->oclass != OCLASS_COIN;
    return m;
}

// k counts from 1 and is lowered only at non-coin objects, because the class test comes first.
// With coins, a sword and a ring, k = 2 gives the ring. Null means that k exceeded the count,
// which a draw of 1 to count_non_coins() rules out.
obj *nth_non_coin(obj *chain, int k)
{
    for (obj *o = chain; o; o = o->nobj)
        if (o->oclass != OCLASS_COIN && --k == 0)
            return o;
    return nullptr;
}

// picks random non-coin objects of the chain are cursed, or unblessed when blessed; an
// intelligent artifact often resists. The objects are counted for each pick: a cursed off-hand
// weapon slips out of the chain, and may have been its head. The number of objects that
// changed.
int curse_random_objects(obj *const &chain, int picks, msg_channel resist_msgc)
{
    int changed = 0;
    for (int i = 0; i < picks; i++) {
        const int m = count_non_coins(chain);
        if (!m)
            break;
        obj *otmp = nth_non_coin(chain, rn2(m) + 1);
        // An object that is already cursed uses up the pick; no other object is drawn in its
        // place.
        if (otmp->cursed)
            continue;
        // Eight of ten draws (0 to 7) let an intelligent artifact resist, and the pick is used up
        // here too.
        if (spec_ability(otmp, SPFX_INTEL) && rn2(10) < 8) {
            pline(resist_msgc, "%s!", Tobjnam(otmp, "resist"));
            continue;
        }
        // One pick moves an object one step down. A blessed object picked twice is first unblessed
        // and then cursed, and adds 2 to the result.
        if (otmp->blessed)
            unbless(otmp);
        else
            curse(otmp);
        changed++;
    }
    return changed;
}

void curse_saddle()
{
    // Without a steed there is no saddle to look up, so the null case covers both a hero on foot
    // and a steed without a saddle.
    obj *saddle = u.usteed ? which_armor(u.usteed, os_saddle) : nullptr;
    if (!saddle || saddle->cursed)
        return;
    if (saddle->blessed)
        unbless(saddle);
    else
        curse(saddle);
    if (hero_has(BLINDED))
        return;
    // The colour is chosen after the change: black when the saddle has just been cursed, brown
    // when it only lost its blessing. A blind hero has returned above and learns nothing, so
    // bknown stays as it was.
    pline(msgc_itemloss, "%s %s %s.", s_suffix(msgupcasefirst(y_monnam(u.usteed))),
          aobjnam(saddle, "glow"), hcolor(saddle->cursed ? "black" : "brown"));
    saddle->bknown = 1;
}

void lost_telepathy()
{
    // Expects the intrinsic bits to be cleared already. If the hero is blind and no other source
    // of telepathy remains, the monsters on the map must be drawn again.
    if (hero_has(BLINDED) && !hero_has(TELEPAT))
        see_monsters(false);
}

// The amount of divine protection is kept in u.ublessed, apart from the property bits, so clearing
// those bits alone would leave it in place.
void lost_protection() { u.ublessed = 0; }

struct stolen_intrinsic {
    youprop property;
    msg_channel msgc;
    const char *message;
    // Called without arguments once the bits are cleared and the message is given, so it sees the
    // hero's state after the loss.
    void (*after)();
};

// clang-format off
//   property           msgc           message                           after (null: none)
constexpr std::array<stolen_intrinsic, 11> stolen_intrinsics = {{
    {FIRE_RES,          msgc_intrloss, "You feel warmer.",               nullptr},
    {TELEPORT,          msgc_intrloss, "You feel less jumpy.",           update_supernatural_abilities},
    {POISON_RES,        msgc_intrloss, "You feel a little sick!",        nullptr},
    {TELEPAT,           msgc_intrloss, "Your senses fail!",              lost_telepathy},
    {COLD_RES,          msgc_intrloss, "You feel cooler.",               nullptr},
    {INVIS,             msgc_intrloss, "You feel paranoid.",             nullptr},
    {SEE_INVIS,         msgc_intrloss, "You thought you saw something!", nullptr},
    {FAST,              msgc_intrloss, "You feel slower.",               nullptr},
    {TELEPORT_CONTROL,  msgc_intrloss, "You feel out of control.",       nullptr},
    {PROTECTION,        msgc_intrloss, "You feel vulnerable.",           lost_protection},
    {AGGRAVATE_MONSTER, msgc_intrgain, "You feel less attractive.",      nullptr},
}};
// clang-format on

}  // namespace

void rndcurse()
{
    // Both values are drawn before Magicbane is considered, so a blocked curse takes the same
    // draws from this generator as one that goes through.
    const int n = rn2_on_rng(6, rng_rndcurse);
    const int s = rn2_on_rng(4, rng_rndcurse);
    // Magicbane blocks 19 of 20 curses. The draw stands before the wielding test, so it is made
    // whatever the hero wields.
    if (rn2_on_rng(20, rng_rndcurse) && wields_magicbane(which_armor(&youmonst, os_wep))) {
        pline(msgc_nonmongood, malignant_aura, magicbane_text);
        return;
    }
    const bool antimagic = hero_has(ANTIMAGIC);
    if (antimagic) {
        shieldeff(u.ux, u.uy);
        pline(msgc_notresisted, malignant_aura, "you");
    }
    // n is 0 to 5, and each of the two protections raises the divisor by one. For n = 5 that gives
    // 6 picks without protection, 3 with one and 2 with both; the final + 1 keeps at least one
    // pick.
    const int picks = n / (1 + antimagic + hero_has(HALF_SPDAM)) + 1;
    curse_random_objects(invent, picks, msgc_nonmongood);
    update_inventory();
    // One time in four the steed's saddle suffers as well, even if the hero carries nothing that
    // could be cursed.
    if (s == 0)
        curse_saddle();
}

int mrndcurse(monst *mtmp, monst *magr)
{
    // The resistance roll comes before the Magicbane test, though its result matters only when the
    // blade does not absorb the curse.
    const bool resisted = resist(mtmp, 0, 0, false);
    if (wields_magicbane(mtmp->mw) && rn2(20)) {
        pline(combat_msgc(magr, mtmp, cr_miss), malignant_aura, magicbane_text);
        return 0;
    }
    if (resisted) {
        shieldeff(mtmp->mx, mtmp->my);
        pline(combat_msgc(magr, mtmp, cr_resist), malignant_aura, mon_nam(mtmp));
    }
    if (!count_non_coins(mtmp->minvent))
        return 0;
    // Resistance only softens the curse: 1 to 3 picks instead of 1 to 6.
    const int picks = rn2(resisted ? 3 : 6) + 1;
    const int changed =
        curse_random_objects(mtmp->minvent, picks, combat_msgc(magr, mtmp, cr_miss));
    update_inventory();
    return changed;
}

void attrcurse()
{
    // A magic_negation() of 3 stops the draws 0, 1 and 2, so three curses in ten fail.
    if (rn2(10) < magic_negation(&youmonst)) {
        pline(msgc_playerimmune, "You feel as if something is protecting you.");
        return;
    }
    // Starts at a random row and takes the first intrinsic held from there on, without wrapping
    // round. A hero whose only one is in row 2 loses it for starts 0 to 2; later starts do nothing
    // and say nothing.
    for (size_t row = size_t(rn2(int(stolen_intrinsics.size()))); row < stolen_intrinsics.size();
         row++) {
        const stolen_intrinsic &s = stolen_intrinsics[row];
        if (!(u.uintrinsic[s.property] & held_intrinsically))
            continue;
        // Only the form, role, race and outside reasons are cleared; a property that also comes
        // from another source stays in effect.
        u.uintrinsic[s.property] &= ~held_intrinsically;
        const bool babytalk = s.property == SEE_INVIS && hero_has(HALLUC);
        pline(s.msgc, "%s", babytalk ? "You tawt you taw a puttie tat!" : s.message);
        if (s.after)
            s.after();
        return;
    }
}

void take_gold()
{
    bool lost = false;
    for (obj *o = invent, *next; o; o = next) {
        // The successor is read first because delobj() takes the coins out of the chain, after
        // which o must not be used.
        next = o->nobj;
        if (o->oclass == OCLASS_COIN) {
            lost = true;
            delobj(o);
        }
    }
    if (lost)
        pline(msgc_itemloss, "You notice you have no money!");
    else
        pline(msgc_noconsequence, "You feel a strange sensation.");
}
