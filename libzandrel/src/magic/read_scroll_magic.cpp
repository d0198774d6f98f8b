// The scrolls that act on the mind, on monsters and on the hero's place: confuse and scare
// monster, remove curse, create monster, taming, genocide, light, teleportation, detection,
// identify, magic mapping, punishment, charging, wishing and blank paper.

#include "read.h"

#include "invent_identify.h"
#include "read_internal.h"

#include "ball.h"
#include "body_part.h"
#include "cmd.h"
#include "detect.h"
#include "display.h"
#include "do_name.h"
#include "encumbrance.h"
#include "exper.h"
#include "flag.h"
#include "gamestate.h"
#include "getobj.h"
#include "invent.h"
#include "level.h"
#include "level_tele.h"
#include "level_types.h"
#include "makemon.h"
#include "messagechannel.h"
#include "mkobj.h"
#include "monmove.h"
#include "monst_types.h"
#include "o_init.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "potion.h"
#include "prompts.h"
#include "prop.h"
#include "rng.h"
#include "teleport.h"
#include "terrain.h"
#include "vision.h"
#include "you.h"
#include "zap.h"

#include <cstdio>

using namespace reading;

namespace {

constexpr char chargeable_classes[] = {OCLASS_RING, OCLASS_TOOL, OCLASS_WAND, 0};

// The intrinsic's word holds the remaining turns in its masked bits and other data in the rest, so
// it must be masked before it is used as a count.
int32_t confusion_timeout() { return int32_t(u.uintrinsic[CONFUSION] & intrinsic_timeout_mask); }

void set_confusion_timeout(uint32_t turns)
{
    uint32_t &word = u.uintrinsic[CONFUSION];
    // Keeps the bits outside the timeout and trims turns to the mask, so a large value cannot
    // spill into them.
    word = (word & ~intrinsic_timeout_mask) | (turns & intrinsic_timeout_mask);
}

const char *hands() { return makeplural(body_part(PART_HAND)); }

// The uncursed scroll's tingle or glow, or the blessed scroll's brilliant one.
void hands_learn_to_confuse(const obj *sobj)
{
    // Noted before the counter changes, since it decides whether the message says "even more".
    const bool again = u.umconf != 0;
    if (!sobj->blessed) {
        pline(msgc_statusgood, "Your %s%s %s%s.", hands(), hero_blind() ? "" : " begin to glow",
              hero_blind() ? "tingle" : hcolor("red"), again ? " even more" : "");
        u.umconf++;
        return;
    }
    if (hero_blind())
        pline(msgc_statusgood, "Your %s tingle %s sharply.", hands(), again ? "even more" : "very");
    else
        pline(msgc_statusgood, "Your %s glow a%s brilliant %s.", hands(),
              again ? "n even more" : "", hcolor("red"));
    // Below 40 stored touches a blessed scroll adds 2 to 9, from there on just 1: 39 can become 48
    // at most, while 40 becomes 41.
    u.umconf += u.umconf < 40 ? uint32_t(rn2(8) + 2) : 1;
}

void become_confused()
{
    // Adds 1 to 100 turns to what is left, so rereading prolongs confusion: 20 remaining turns
    // become 21 to 120.
    make_confused(confusion_timeout() + rn2(100) + 1, false);
}

// A mapping scroll or spell on a level that cannot be mapped.
int mapping_blocked(const char *first_line)
{
    // The line is passed as an argument and not as the format, so a percent sign in it would be
    // printed as it stands.
    pline(msgc_statusbad, "%s", first_line);
    make_confused(confusion_timeout() + rn2(30) + 1, false);
    return 0;
}

bool spell_skill_above_basic(int book_otyp)
{
    const int school = objects[book_otyp].oc_subtyp;
    // The range is checked before the skill table is indexed; a book whose school is 0 or out of
    // range counts as not above Basic.
    return school > 0 && school < num_skills && u.weapon_skills[school].skill > P_BASIC;
}

// A cursed scroll gives an unconfused hero a confused mapping by setting the timeout to one turn
// around do_mapping. Clearing it to 0 afterwards is right only because muddled requires that the
// hero was not confused before.
void map_the_level(const obj *sobj, bool from_scroll)
{
    pline(msgc_youdiscover, "A map coalesces in your mind!");
    const bool muddled = sobj->cursed && !hero_confused();
    if (muddled)
        set_confusion_timeout(1);
    // What blessing does for the scroll, a skill above Basic does for the spell.
    do_mapping(from_scroll ? bool(sobj->blessed) : spell_skill_above_basic(sobj->otyp));
    if (muddled) {
        set_confusion_timeout(0);
        pline(msgc_substitute, "Unfortunately, you can't grasp the details.");
    }
}

}  // namespace

// For effects that go on to prompt or act after the scroll is gone. The caller must have read
// everything it needs from sobj beforehand, as the object may be freed here.
void use_up_scroll_first(obj *sobj)
{
    const int otyp = sobj->otyp;
    // Has to be tested before discover_object, which makes the name known; the other way round the
    // experience would never be awarded.
    if (!objects[otyp].oc_name_known)
        more_experienced(0, 10);
    useup(sobj);
    discover_object(otyp, true, true, false);
}

int scroll_confuse_monster(obj *sobj, bool *)
{
    const bool confused = hero_confused();
    // A hero in a nonhuman form gets the cursed result whatever the scroll's state. Past this test
    // the scroll is uncursed or blessed, and confusion decides between charging the hands and
    // acting on the hero's head.
    if (youmonst.data->mlet != McHuman || sobj->cursed) {
        if (!confused)
            pline(msgc_statusbad, "You feel confused.");
        become_confused();
    } else if (!confused) {
        hands_learn_to_confuse(sobj);
    } else if (sobj->blessed) {
        pline(msgc_statusheal, "A %s%s surrounds your %s.", hero_blind() ? "" : hcolor("red"),
              hero_blind() ? "faint buzz" : " glow", body_part(PART_HEAD));
        make_confused(0, true);
    } else {
        pline(msgc_statusbad, "Your %s begin to %s%s.", hands(),
              hero_blind() ? "tingle" : "glow ", hero_blind() ? "" : hcolor("purple"));
        become_confused();
    }
    return 0;
}

int scroll_scare_monster(obj *sobj, bool *)
{
    // Confusion or a curse turns the scroll round: monsters in view are woken and freed to move
    // instead of being frightened.
    const bool wakes = hero_confused() || sobj->cursed;
    int count = 0;
    for (monst *m = level->monlist; m; m = m->nmon) {
        // Dead monsters can still be linked in the level's list, so they are passed over.
        if (m->deadmonster || !isok_position(m->mx, m->my) || !cansee(m->mx, m->my))
            continue;
        if (wakes) {
            m->mflee = 0;
            m->mfrozen = 0;
            m->msleeping = 0;
            m->mcanmove = 1;
        } else if (!resist(m, sobj->oclass, 0, false)) {
            monflee(m, 0, false, false);
        }
        // Counts each monster in view that is not tame, even one that resisted. Pets are affected
        // but do not count, so with only pets about the sound comes from the distance.
        if (!m->mtame)
            count++;
    }
    const char *sound = wakes ? "sad wailing" : "maniacal laughter";
    if (!count)
        You_hear(msgc_levelsound, "%s in the distance.", sound);
    else if (sobj->otyp == SCR_SCARE_MONSTER)
        You_hear(msgc_levelsound, "%s close by.", sound);
    return 0;
}

int scroll_remove_curse(obj *sobj, bool *known)
{
    if (sobj->otyp == SCR_REMOVE_CURSE)
        discover_object(sobj->otyp, true, true, false);
    const bool confused = hero_confused();
    if (confused)
        pline(msgc_itemloss, hero_hallucinating() ? "You feel the power of the Force against you!"
                                                  : "You feel like you need some help.");
    else
        pline(msgc_itemrepair, hero_hallucinating() ? "You feel in touch with the Universal Oneness."
                                                    : "You feel like someone is helping you.");
    if (sobj->cursed)
        pline(msgc_failcurse, "The scroll disintegrates.");
    else
        do_uncurse_effect(sobj->blessed, true);
    // Stands apart from the curse test above: even a cursed scroll that disintegrates frees a
    // punished hero, provided the hero is not confused.
    if (is_punished() && !confused) {
        unpunish();
        update_inventory();
    }
    *known = true;
    return 0;
}

void remove_curse_effect()
{
    // A template object: it is never placed, saved or freed.
    obj scroll = zeroobj;
    // Just the type and class are filled in; blessed and cursed keep their zero value, so this
    // acts as an uncursed scroll. The known flag is local and its result is dropped.
    scroll.otyp = SCR_REMOVE_CURSE;
    scroll.oclass = OCLASS_SCROLL;
    bool known = false;
    seffects(&scroll, &known);
}

int scroll_create_monster(obj *sobj, bool *known)
{
    const bool confused = hero_confused();
    int count = confused || sobj->cursed ? 13 : 1;
    // One time in 73 an unblessed scroll brings 1 to 4 more, turning 1 into 2 to 5 and 13 into 14
    // to 17.
    if (!sobj->blessed && !rn2(73))
        count += rn2(4) + 1;
    // The scroll becomes known only when create_critters reports success. A confused reading asks
    // for acid blobs; otherwise no species is given.
    if (create_critters(count, confused ? &mons[PM_ACID_BLOB] : nullptr))
        *known = true;
    return 0;
}

int scroll_taming(obj *sobj, bool *)
{
    // Inside an engulfer the neighbouring squares are out of reach, so only the engulfer can be
    // tamed.
    if (u.uswallow) {
        maybe_tame(u.ustuck, sobj);
        return 0;
    }
    // Covers a block of 3 by 3 squares, or 11 by 11 when confused.
    const int reach = hero_confused() ? 5 : 1;
    for (int x = u.ux - reach; x <= u.ux + reach; x++)
        for (int y = u.uy - reach; y <= u.uy + reach; y++) {
            if (!isok_position(x, y))
                continue;
            if (monst *m = level->monsters[x][y]; m && !m->mburied)
                maybe_tame(m, sobj);
        }
    return 0;
}

int scroll_genocide(obj *sobj, bool *known)
{
    pline(msgc_intrgain, "You have found a scroll of genocide!");
    *known = true;
    if (sobj->blessed)
        do_class_genocide();
    else
        do_genocide((sobj->cursed ? 0 : GENO_REAL) | (hero_confused() ? GENO_OWN_KIND : 0));
    return 0;
}

int scroll_light(obj *sobj, bool *known)
{
    if (!hero_blind())
        *known = true;
    litroom(!hero_confused() && !sobj->cursed, sobj);
    return 0;
}

int scroll_teleportation(obj *sobj, bool *known)
{
    // Returns without setting *known, and before the blessed scroll's question can be asked.
    if (hero_confused() || sobj->cursed) {
        level_tele();
        return 0;
    }
    const bool controlled = hero_has(TELEPORT_CONTROL);
    if (sobj->blessed && !controlled) {
        *known = true;
        if (yn_function("Do you wish to teleport?", ynchars, 'n') == 'n')
            return 0;
    }
    tele();
    // After tele() ux0 and uy0 hold the square left behind. A short uncontrolled hop within line
    // of sight does not give the scroll away: 3 across and 2 down gives 13 and goes unnoticed, 4
    // straight across gives 16 and is noticed.
    const int dx = u.ux0 - u.ux, dy = u.uy0 - u.uy;
    if (!controlled && isok_position(u.ux0, u.uy0) && couldsee(u.ux0, u.uy0) &&
        dx * dx + dy * dy <= 15)
        return 0;
    *known = true;
    return 0;
}

int scroll_gold_detection(obj *sobj, bool *known)
{
    // This path looks for traps instead and does not pass *known on.
    if (hero_confused() || sobj->cursed)
        return trap_detect(sobj);
    return gold_detect(sobj, known);
}

int scroll_detect_food(obj *sobj, bool *known) { return food_detect(sobj, known) ? 1 : 0; }

int scroll_identify(obj *sobj, bool *)
{
    // Drawn before any test, from a generator stream of its own, so that stream advances by one
    // draw whatever the scroll's state. Values run from 0 to 24, making the plain count 0 to 4.
    const int c = rn2_on_rng(25, rng_id_count);
    int count = c / 5;
    if (sobj->otyp == SCR_IDENTIFY) {
        if (sobj->cursed)
            count = 1;
        else if (sobj->blessed)
            count = c >= 5 && c <= 9 && u.uluck + u.moreluck > 0 ? 2 : c / 5;
        else
            count = c % 5 ? 1 : c / 5;
        if (hero_confused())
            pline(msgc_yafm, "You identify this as an identify scroll.");
        else
            pline_implied(msgc_uiprompt, "This is an identify scroll.");
        // Done after the count is settled, since that reads sobj, and before the pack is looked
        // at, so the spent scroll is not offered for identification.
        use_up_scroll_first(sobj);
    }
    if (flags.challenge && count > 1)
        count--;
    // The pack may be empty now that the scroll has gone. A confused hero learns the scroll type
    // and nothing more.
    if (invent && !hero_confused())
        identify_pack(count);
    return 1;
}

int scroll_magic_mapping(obj *sobj, bool *known)
{
    char line[96];
    // The spell shares this function but returns from its own branch, leaving *known alone.
    if (sobj->otyp == SPE_MAGIC_MAPPING) {
        if (level->flags.nommap) {
            std::snprintf(line, sizeof line, "Your %s spins as something blocks the spell!",
                          body_part(PART_HEAD));
            return mapping_blocked(line);
        }
        map_the_level(sobj, false);
        return 0;
    }
    if (level->flags.nommap) {
        pline(msgc_statusbad, "Your mind is filled with crazy lines!");
        if (hero_hallucinating())
            pline_implied(msgc_statusbad, "Wow!  Modern art.");
        else
            pline_implied(msgc_statusbad, "Your %s spins in bewilderment.",
                          body_part(PART_HEAD));
        make_confused(confusion_timeout() + rn2(30) + 1, false);
        return 0;
    }
    // A door in sight is seen as a door at once, as any later look at its square sees it: a
    // confused mapping may pass it over.
    if (sobj->blessed)
        for (int x = 0; x < map_cols; x++)
            for (int y = 0; y < map_rows; y++)
                if (level->locations[x][y].typ == SDOOR) {
                    cvt_sdoor_to_door(level, x, y);
                    newsym(x, y);
                }
    *known = true;
    map_the_level(sobj, true);
    return 0;
}

int scroll_punishment(obj *sobj, bool *known)
{
    *known = true;
    if (hero_confused() || sobj->blessed)
        pline(msgc_failcurse, "You feel guilty.");
    else
        punish(sobj);
    return 0;
}

int scroll_charging(obj *sobj, bool *)
{
    if (hero_confused()) {
        pline(msgc_statusheal, "You feel charged up!");
        // Missing energy is simply refilled; only a hero already at the maximum has it raised, by
        // 5 plus five draws of 0 to 3, so by 5 to 20.
        if (u.uen < u.uenmax) {
            u.uen = u.uenmax;
        } else {
            int gain = 5;
            for (int i = 0; i < 5; i++)
                gain += rn2(4);
            u.uenmax += gain;
            u.uen = u.uenmax;
        }
        return 0;
    }
    pline(msgc_uiprompt, "This is a charging scroll.");
    int charge_level = sobj->cursed ? -1 : sobj->blessed ? 1 : 0;
    // In challenge mode a blessed scroll keeps its better level one time in three and otherwise
    // works as an uncursed one.
    if (charge_level == 1 && flags.challenge)
        charge_level = rn2(3) == 0 ? 1 : 0;
    // Spent before the question is asked, so backing out of the choice does not save it. The
    // charge level had to be taken from sobj first.
    use_up_scroll_first(sobj);
    if (obj *target = getobj(chargeable_classes, "charge", false); target && target != &zeroobj)
        recharge(target, charge_level);
    return 1;
}

int scroll_wishing(obj *sobj, bool *known)
{
    *known = true;
    int luck = u.uluck + u.moreluck;
    // The bonus of 0 to 4 can rescue bad luck: at -3 a draw of 3 or 4 is enough, at -5 none is. In
    // challenge mode any negative luck fails.
    if (!flags.challenge)
        luck += rn2(5);
    if (luck < 0)
        pline(msgc_itemloss, "Unfortunately, nothing happens.");
    else if (sobj->cursed)
        pline(msgc_itemloss, "You finish reading the %s, but nothing happens.",
              hero_hallucinating() ? "horse" : "scroll");
    else
        makewish(sobj->blessed ? 3 : 2);
    return 0;
}

int scroll_blank_paper(obj *, bool *known)
{
    pline(msgc_yafm, hero_blind() ? "You don't remember there being any magic words on this scroll."
                                  : "This scroll seems to be blank.");
    *known = true;
    return 0;
}
