// The 3 x 3 explosion: who in the block resists its element, the display, the damage to the
// monsters, the hero and their items, the floor and shop damage; chains of explosions and
// burning oil. The rays and item destruction it calls are the zap family's.

#include "explode.h"

#include "attrib.h"
#include "checkpoint.h"
#include "detect.h"
#include "display.h"
#include "display_effects.h"
#include "end.h"
#include "erosion.h"
#include "exper.h"
#include "gamestate.h"
#include "level.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mon_react.h"
#include "mondata.h"
#include "monst_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "polyself.h"
#include "prop.h"
#include "rng.h"
#include "shk.h"
#include "sleep_mon.h"
#include "terrain.h"
#include "timeout_effects.h"
#include "turnloop.h"
#include "vision.h"
#include "you.h"
#include "zandrel_types.h"
#include "zap.h"
#include "zap_internal.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace {

// Builds one blast record, judges the nine squares of the block before anything is hurt, draws the
// blast from that judgement, then deals the damage. Each square is marked hit, resisted or
// excluded in a shared mask that the display and the damage pass both read. The damage pass
// handles floor and monsters square by square and only notes how the hero fared. The hero's own
// loss follows once the whole block is done, then the shop bill and the noise. Chains and burning
// oil are thin callers that choose the place and the numbers and leave the rest to explode.
enum blast_mask : int { blast_hit = 0, blast_resisted = 1, blast_excluded = 2 };

// The element's damage type: kind + 1, physical for a monster's own explosion.
int damage_type_of(int kind, char olet) { return olet == monster_explosion_source ? AdPhys : kind + 1; }

// The source only alters the texts for fire and death. The wording "burning oil" is compared again
// in hero_killer to leave out the article, so the two must change together.
const char *kind_description(int kind, char olet)
{
    switch (kind) {
    case 0: return "magical blast";
    case 1:
        return olet == burning_oil_source ? "burning oil"
               : olet == OCLASS_SCROLL    ? "tower of flame"
                                          : "fireball";
    case 2: return "ball of cold";
    case 3: return "sleeping gas";
    case 4: return olet == OCLASS_WAND ? "death field" : "disintegration field";
    case 5: return "ball of lightning";
    case 6: return "poison gas cloud";
    default: return "splash of acid";
    }
}

// What the explosion is called in messages, with its article.
struct shown_name {
    const char *article;
    const char *text;
};

shown_name shown_description(char olet, const char *descr)
{
    // Without hallucination the true name is kept; below, the name is random but the damage type
    // stays what it was.
    if (!hero_has(HALLUC))
        return {"the ", descr};
    if (olet == monster_explosion_source) {
        const int idx = rndmonidx();
        // A monster with a proper name takes no article, so the text starts directly with the
        // possessive.
        return {monnam_is_pname(idx) ? "" : "the ",
                msgcat(s_suffix(monnam_for_index(idx)), " explosion")};
    }
    int fake;
    // Draws 0 to 7 and rolls again on 3, so sleeping gas is never the imagined name. The real
    // source is still passed on, so a scroll that draws 1 reads "tower of flame".
    do
        fake = rn2_on_rng(8, rng_main);
    while (fake == 3);
    return {"the ", kind_description(fake, olet)};
}

// Death fields spare the deathless and the magic-resistant, but a strong field (raylevel
// 4 and up) only those who also resist level drain.
bool resists_death_field(const permonst *form, bool drain_res, bool magic_res, int raylevel)
{
    // Drain resistance alone is enough at level 1 only, and magic resistance counts from level 1
    // up. At level 4 a magic-resistant form without drain resistance is hit, and so is one with
    // drain resistance alone, since the first test fails for it.
    const bool resists = (raylevel == 1 && drain_res) || deathless_form(form) ||
                         (raylevel >= 1 && magic_res);
    return raylevel >= 4 ? resists && drain_res : resists;
}

bool hero_resists(int dtype, char olet, int raylevel)
{
    switch (dtype) {
    // Magic resistance spares the hero fully up to level 3. From level 4 the square counts as hit
    // and hero_damage halves the loss instead.
    case AdMagicMissile: return raylevel <= 3 && hero_has(ANTIMAGIC);
    case AdFire: return hero_has(FIRE_RES);
    case AdCold: return hero_has(COLD_RES);
    case AdSleep: return hero_has(SLEEP_RES);
    case AdDisintegrate:
        // Only a wand's blast is a death field; the same damage type from another source is
        // disintegration and asks for that resistance.
        if (olet == OCLASS_WAND)
            return resists_death_field(youmonst.data, hero_has(DRAIN_RES), hero_has(ANTIMAGIC),
                                       raylevel);
        return hero_has(DISINT_RES);
    case AdElectricity: return hero_has(SHOCK_RES);
    case AdStrDrain: return hero_has(POISON_RES);
    case AdAcid: return hero_has(ACID_RES);
    default: return false;
    }
}

// Mirrors hero_resists for monsters, mostly through the intrinsic bits. Physical damage falls to
// the default, so a monster's own explosion is resisted by nobody.
bool monster_resists(const monst *mon, int dtype, char olet, int raylevel)
{
    const uint16_t intr = mon->mintrinsics;
    switch (dtype) {
    case AdMagicMissile: return raylevel <= 3 && resists_magm(mon);
    case AdFire: return intr & MR_FIRE;
    case AdCold: return intr & MR_COLD;
    case AdSleep:
        // Mindless monsters and the two named demons count as resisting sleep even without the
        // intrinsic bit.
        return (intr & MR_SLEEP) || (mon->data->mflags1 & FlMindless) ||
               mon->data == &mons[PM_INCUBUS] || mon->data == &mons[PM_SUCCUBUS];
    case AdDisintegrate:
        if (olet == OCLASS_WAND)
            return resists_death_field(mon->data, resists_drli(mon), resists_magm(mon), raylevel);
        return intr & MR_DISINT;
    case AdElectricity: return intr & MR_ELEC;
    case AdStrDrain: return intr & MR_POISON;
    case AdAcid: return intr & MR_ACID;
    default: return false;
    }
}

// The creature a square of the block holds for the blast: its monster, or at the hero's
// square the steed when nobody else stands there.
monst *creature_at(int x, int y)
{
    // A buried monster counts as absent, so the blast passes over it.
    monst *mon = level->monsters[x][y];
    if (mon && mon->mburied)
        mon = nullptr;
    if (!mon && x == u.ux && y == u.uy)
        mon = u.usteed;
    return mon;
}

// Carries the arguments and findings of one explosion through all its passes. type keeps its sign,
// which tells whether the floor is affected and how a death is worded; kind is its last digit and
// dtype the resulting damage type.
struct blast {
    int x, y, type, dam;
    char olet;
    int expltype;
    int raylevel;
    int kind, dtype;
    const char *descr;  // the true description, for the hero's death
    shown_name shown;
    // Filled by mark_resistance before any damage and not changed afterwards, so the element's
    // resistance is judged on the state before the blast.
    int mask[3][3];  // [column][row]
    int hero_hurt = 0;  // 0 not in the blast, 1 resisted, 2 hurt
};

// Mask pass; whether any square is in sight, and whether any creature resisted.
void mark_resistance(blast &b, bool &visible, bool &any_resisted)
{
    visible = any_resisted = false;
    for (int i = 0; i < 3; i++) {
        for (int j = 0; j < 3; j++) {
            const int x = b.x + i - 1, y = b.y + j - 1;
            int &m = b.mask[i][j];
            if (!isok_position(x, y)) {
                m = blast_excluded;
                continue;
            }
            // Hero and steed share one entry: the hero's resistance sets the bit and the steed's
            // is or-ed in, so if either resists, the square is marked resisted for both.
            m = (x == u.ux && y == u.uy && hero_resists(b.dtype, b.olet, b.raylevel)) ? 1 : 0;
            if (monst *mon = creature_at(x, y)) {
                // A dead monster still on the map excludes its square, which is then neither drawn
                // nor damaged.
                if (mon->deadmonster)
                    m = blast_excluded;
                else if (monster_resists(mon, b.dtype, b.olet, b.raylevel))
                    m |= blast_resisted;
            }
            reveal_monster_at(x, y, true);
            visible = visible || cansee(x, y);
            any_resisted = any_resisted || m == blast_resisted;
        }
    }
}

// Each display family owns nine consecutive numbers. Family 5 at column 2, row 1 gives 5 * 9 + 3 +
// 2 = 50, packed below the effect kind, with 1 added to the whole.
int32_t blast_effect(int expltype, int i, int j)
{
    // The position number counts rows first: 0 top left to 8 bottom right.
    return 1 + (E_EXPLOSION << 16 | (expltype * 9 + j * 3 + i));
}

void show_blast(const blast &b, bool any_resisted)
{
    tmp_sym *display = tmpsym_init(DISP_BEAM, 0);
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            if (b.mask[i][j] != blast_excluded) {
                // Every square has its own picture, so the symbol is switched before each
                // placement.
                tmpsym_change(display, blast_effect(b.expltype, i, j));
                tmpsym_at(display, b.x + i - 1, b.y + j - 1);
            }
    flush_screen();
    // The shield animation takes the place of the two delays, so the blast stays on view for a
    // while either way.
    if (any_resisted && flags.sparkle) {
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++)
                if (b.mask[i][j] == blast_resisted) {
                    shieldeff(b.x + i - 1, b.y + j - 1);
                    // The shield effect has drawn over the square, so the blast's picture is put
                    // back.
                    dbuf_set_effect(b.x + i - 1, b.y + j - 1, blast_effect(b.expltype, i, j));
                }
    } else {
        windowprocs.win_delay();
        windowprocs.win_delay();
    }
    tmpsym_end(display);
}

// The words must fit two sentences: an animal "gets" the word, any other engulfer "gets slightly"
// the word. Acid thus gives "gets an upset stomach!" or "gets slightly burned!".
const char *engulfer_word(const blast &b, bool animal)
{
    switch (b.dtype) {
    case AdFire: return animal ? "heartburn" : "toasted";
    case AdCold: return "chilly";
    case AdDisintegrate:
        if (b.olet == OCLASS_WAND)
            return animal ? "irradiated by pure energy" : "overwhelmed by pure energy";
        return "perforated";
    case AdElectricity: return "shocked";
    case AdStrDrain: return animal ? "poisoned" : "intoxicated";
    case AdAcid: return animal ? "an upset stomach" : "burned";
    default: return "fried";
    }
}

void tell_monster_caught(const blast &b, monst *mon, int x, int y)
{
    // The hero inside an engulfer feels the effect on it, so this message doesn't depend on seeing
    // the square.
    if (u.uswallow && mon == u.ustuck) {
        const bool animal = mon->data->mflags1 & FlAnimal;
        pline(msgc_combatgood, animal ? "%s gets %s!" : "%s gets slightly %s!", Monnam(mon),
              engulfer_word(b, animal));
    } else if (cansee(x, y)) {
        // A disguised monster is revealed first, so that the message names it and not its
        // disguise.
        if (mon->m_ap_type)
            seemimic(mon);
        const msg_channel msgc = mon->mtame       ? msgc_petwarning
                                 : mon->mpeaceful ? msgc_moncombatbad
                                                  : msgc_monneutral;
        pline(msgc, "%s is caught in %s%s!", Monnam(mon), b.shown.article, b.shown.text);
    }
}

// The monster's loss of a full hit of the blast, its resistance roll made.
void monster_takes_blast(const blast &b, monst *mon, int x, int y)
{
    int mdam = b.dam;
    // resist is given no damage to deal; only its answer is used, and the halving is done here,
    // rounding down.
    if (resist(mon, b.olet, 0, false)) {
        mdam = b.dam / 2;
        if (cansee(x, y))
            pline(msgc_monneutral, "%s resists %s%s!", Monnam(mon), b.shown.article,
                  b.shown.text);
    }
    // Doublings stack: 21 damage, resisted, becomes 10, then 20 for the monster the hero is stuck
    // to, then 40 if its intrinsic is for the opposite element.
    if (mon == u.ustuck)
        mdam *= 2;
    if ((b.dtype == AdFire && (mon->mintrinsics & MR_COLD)) ||
        (b.dtype == AdCold && (mon->mintrinsics & MR_FIRE))) {
        mon->mhp -= mdam * 2;
    } else if (b.dtype == AdMagicMissile && b.raylevel >= 4) {
        // From level 4 magic resistance no longer marks the square as resisted, so it counts here,
        // halving with rounding up: 15 becomes 8.
        mon->mhp -= resists_magm(mon) ? (mdam + 1) / 2 : mdam;
    } else if (b.dtype == AdSleep && b.raylevel >= 1) {
        // From level 1 the damage number is the length of the sleep and no hit points are lost.
        // Sleeping gas of level 0 falls to the last branch and hurts instead.
        sleep_monst(mon, mdam, OCLASS_WAND);
    } else if (b.dtype == AdDisintegrate && b.raylevel >= 1) {
        // Those with some protection, and all at level 1, lose a level and 2 to 12 hit points (two
        // rolls of 0 to 5, plus 2). The others drop to 0 and are killed by the caller.
        if (deathless_form(mon->data) || resists_magm(mon) || b.raylevel == 1) {
            const int loss = rn2_on_rng(6, rng_main) + rn2_on_rng(6, rng_main) + 2;
            if (cansee(x, y))
                pline(mon->mtame ? msgc_petcombatbad : msgc_monneutral,
                      "%s suddenly seems weaker!", Monnam(mon));
            mon->mhpmax -= loss;
            // A monster at level 0 has no level left to lose, so the drain kills it.
            if (mon->m_lev > 0) {
                mon->m_lev--;
                mon->mhp -= loss;
            } else {
                mon->mhp = 0;
            }
        } else {
            mon->mhp = 0;
        }
    } else {
        mon->mhp -= mdam;
    }
}

void blast_monster(const blast &b, monst *mon, int x, int y, int mask)
{
    tell_monster_caught(b, mon, x, y);
    // Item losses are summed in two groups because a resisting monster is treated differently for
    // each: the scroll and spellbook part goes only to golemeffects, while the potion, wand and
    // ring part still costs hit points.
    const int idamres = destroy_mitem(mon, OCLASS_SCROLL, b.dtype) +
                        destroy_mitem(mon, OCLASS_SPELLBOOK, b.dtype);
    const int idamnonres = destroy_mitem(mon, OCLASS_POTION, b.dtype) +
                           destroy_mitem(mon, OCLASS_WAND, b.dtype) +
                           destroy_mitem(mon, OCLASS_RING, b.dtype);
    if (mask == blast_resisted) {
        golemeffects(mon, b.dtype, b.dam + idamres);
        mon->mhp -= idamnonres;
    } else {
        monster_takes_blast(b, mon, x, y);
        mon->mhp -= idamres + idamnonres;
    }
    // The one place where deaths from the blast and from destroyed items are settled.
    // flags.mon_moving picks the routine, so a kill on the hero's turn goes through killed.
    if (mon->mhp < 1) {
        if (flags.mon_moving)
            monkilled(nullptr, mon, "", b.dtype);
        else
            killed(mon);
    } else if (!flags.mon_moving) {
        // A survivor is angered on the hero's turn even if it resisted.
        setmangry(mon);
    }
}

// The damage the hero takes from a blast that did not spare it; the special elements deal
// theirs here and return 0.
int hero_damage(const blast &b)
{
    // Physical damage is halved with rounding up, so 15 becomes 8, and never reaches the level
    // rules below.
    if (b.dtype == AdPhys)
        return hero_has(HALF_PHDAM) ? (b.dam + 1) / 2 : b.dam;
    // A hero who resisted gets the full number back too. blast_hero does not subtract it then, but
    // still hands it to ugolemeffects.
    if (b.hero_hurt != 2 || b.raylevel < 1)
        return b.dam;
    switch (b.dtype) {
    case AdMagicMissile: return hero_has(ANTIMAGIC) ? (b.dam + 1) / 2 : b.dam;
    // The damage becomes the number of helpless turns, and 0 is returned so that it isn't also
    // taken as hit points.
    case AdSleep: helpless(b.dam, hr_asleep, "sleeping", nullptr); return 0;
    case AdDisintegrate:
        // Reached only by a hero the field did not spare. The protected, and everyone at level 1,
        // lose a level; the rest die outright. Should done return, the 0 keeps the blast from
        // costing hit points as well.
        if (deathless_form(youmonst.data) || hero_has(ANTIMAGIC) || b.raylevel == 1)
            losexp("drained by a death field", false);
        else
            done(DIED, killer_msg(DIED, "a death field"));
        return 0;
    default: return b.dam;
    }
}

// The tests run from the most specific source to the hero's own doing. Oil from
// splatter_burning_oil on the hero's turn passes them all and reads "caught himself in his own
// burning oil".
const char *hero_killer(const blast &b, int cause)
{
    if (b.olet == monster_explosion_source)
        return killer_msg(cause, an(b.descr));
    if (b.type < 0 || b.olet == OCLASS_SCROLL)
        return killer_msg(cause, std::string_view(b.descr) == "burning oil" ? b.descr
                                                                             : an(b.descr));
    if (flags.mon_moving)
        return msgprintf("killed by a %s", b.descr);
    const bool female = u.ufemale;
    return msgprintf("caught %sself in %s own %s", female ? "her" : "him", female ? "her" : "his",
                     b.descr);
}

void blast_hero(const blast &b)
{
    if (!((b.type < 0 && b.dtype != AdPhys) || b.olet == OCLASS_SCROLL))
        pline_implied(b.olet == monster_explosion_source ? msgc_moncombatbad : msgc_nonmonbad,
                      "You are caught in %s%s!", b.shown.article, b.shown.text);
    // Fire burns slime away even when the hero resists it or is invulnerable.
    if (b.dtype == AdFire)
        burn_away_slime();
    // Stays 0 for an invulnerable hero, whose armour, candles and items are still exposed below.
    int damage = 0;
    if (u.uinvulnerable)
        pline(msgc_playerimmune, "You are unharmed!");
    else
        damage = hero_damage(b);
    if (b.dtype == AdFire) {
        burnarmor(&youmonst);
        set_candles_afire();
    }
    // Not tied to hero_hurt: resisting the element doesn't exempt the items carried.
    for (int osym : {OCLASS_SCROLL, OCLASS_SPELLBOOK, OCLASS_POTION, OCLASS_RING, OCLASS_WAND})
        destroy_item(osym, b.dtype);
    ugolemeffects(b.dtype, damage);
    // In another form the hit points are in u.mh, so both the loss and the death test have to
    // choose the right counter.
    const bool polymorphed = u.umonnum != u.umonster;
    if (b.hero_hurt == 2) {
        if (polymorphed)
            u.mh -= damage;
        else
            u.uhp -= damage;
    }
    if (u.uhp < 1 || (polymorphed && u.mh < 1)) {
        const int cause = b.dtype == AdFire ? BURNING : DIED;
        const char *killer = hero_killer(b, cause);
        // Losing the last hit points of another form ends that form rather than going straight to
        // done.
        if (polymorphed)
            rehumanize(cause, killer);
        else
            done(cause, killer);
    }
    exercise(A_STR, false);
}

const char *shop_damage_verb(int dtype)
{
    switch (dtype) {
    case AdFire: return "burn away";
    case AdCold: return "shatter";
    case AdDisintegrate: return "disintegrate";
    default: return "destroy";
    }
}

void damage_pass(blast &b, bool &shopdamage)
{
    for (int i = 0; i < 3; i++) {
        for (int j = 0; j < 3; j++) {
            const int mask = b.mask[i][j];
            if (mask == blast_excluded)
                continue;
            const int x = b.x + i - 1, y = b.y + j - 1;
            // Only noted here; explode applies the hero's loss after the loop, so a fatal blast
            // has already dealt with every other square.
            if (x == u.ux && y == u.uy)
                b.hero_hurt = mask == blast_resisted ? 1 : 2;
            // A negative type leaves the floor alone, and so can never raise the shop bill here.
            if (b.type >= 0)
                zap_over_floor(x, y, b.type, &shopdamage);
            // The creature is looked up again after the floor effects, while the mask dates from
            // before any damage.
            if (monst *mon = creature_at(x, y))
                blast_monster(b, mon, x, y, mask);
        }
    }
}

}  // namespace

void explode(int x, int y, int type, int dam, char olet, int expltype, const char *descr,
             int raylevel)
{
    // The last digit is the element whatever the sign: -13 gives 3, and 11 gives 1.
    const int kind = std::abs(type) % 10;
    // Kinds 8 and 9 have no element here. A monster's own explosion is exempt because its damage
    // is always physical.
    if (olet != monster_explosion_source && kind >= 8) {
        impossible("explosion base type %d?", type);
        return;
    }
    blast b{.x = x, .y = y, .type = type, .dam = dam, .olet = olet, .expltype = expltype,
            .raylevel = raylevel, .kind = kind, .dtype = damage_type_of(kind, olet),
            .descr = olet == monster_explosion_source && descr ? descr
                                                               : kind_description(kind, olet),
            .shown = {}, .mask = {}};
    // Chosen once per blast, so a hallucinating hero reads the same imagined name in every
    // message.
    b.shown = shown_description(olet, b.descr);

    bool visible, any_resisted;
    mark_resistance(b, visible, any_resisted);
    if (visible) {
        show_blast(b, any_resisted);
    } else {
        You_hear(msgc_levelsound, "a blast.");
        // Unseen, the exploding monster is not named in the cause of death. The shown name was set
        // earlier and does not change.
        if (olet == monster_explosion_source)
            b.descr = "explosion";
    }

    bool shopdamage = false;
    // With 0 damage the blast is only shown or heard: creatures, items and floor are untouched.
    if (dam) {
        damage_pass(b, shopdamage);
        if (b.hero_hurt)
            blast_hero(b);
    }
    if (shopdamage)
        pay_for_damage(shop_damage_verb(b.dtype), false);
    // The waking range grows with the square of the damage but not below 50: 5 damage passes 50,
    // and 10 passes 100.
    wake_nearto(x, y, std::max(dam * dam, 50));
}

void chain_explode(int x, int y, int type, int dam, char olet, int expltype, const char *descr,
                   int raylevel, int amount)
{
    // An amount of 0 or less does nothing. Each spot is drawn around the original centre, so the
    // chain doesn't wander off.
    while (amount-- > 0) {
        const int dx = rn2_on_rng(3, rng_main) - 1;
        const int dy = rn2_on_rng(3, rng_main) - 1;
        const int ex = x + dx, ey = y + dy;
        // The position is checked first, as the terrain lookup would otherwise index outside the
        // map.
        const bool open = isok_position(ex, ey) && !is_solid_terrain(level->locations[ex][ey].typ);
        explode(open ? ex : x, open ? ey : y, type, dam, olet, expltype, descr, raylevel);
    }
}

void splatter_burning_oil(int x, int y)
{
    // Four rolls of 0 to 3 on top of 4 give 4 to 16.
    int dam = 4;
    for (int i = 0; i < 4; i++)
        dam += rn2_on_rng(4, rng_main);
    // Type 11 ends in 1, so it is fire, and being positive it affects the floor as well. Level 0
    // keeps the special ray rules out.
    explode(x, y, 11, dam, burning_oil_source, expl_fiery, nullptr, 0);
}
