// The first bite of a corpse or other food: staleness and food poisoning, acid, poison,
// rotten food, the taste messages, and what the last bite of food other than corpses does.

#include "eat.h"

#include "attrib.h"
#include "body_part.h"
#include "display.h"
#include "dungeon.h"
#include "eat_internal.h"
#include "end.h"
#include "engrave.h"
#include "erosion.h"
#include "exper.h"
#include "gamestate.h"
#include "hunger.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "move.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "polyself.h"
#include "potion.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "rumors.h"
#include "terrain.h"
#include "terrain_query.h"
#include "turnloop.h"
#include "vision.h"
#include "were.h"
#include "you.h"

namespace {

constexpr int part_light_headed = 10;  // body part: "light headed"
constexpr int food_poisoning = 1;      // sickness kinds
constexpr int all_sickness = 3;
// In turns since the egg's age stamp: at 400 it is still good, at 401 it is rotten.
constexpr int32_t rotten_egg_age = 401;

// Returns a reference, so callers can clear the tracked slot by assignment. The slot is null when
// no food is being eaten, and it is read again after steps that may have lost the food.
obj *&meal() { return u.utracked[tos_food]; }

int32_t timeout_left(youprop p) { return int32_t(u.uintrinsic[p] & intrinsic_timeout_mask); }

// These follow the hit points in use, the polymorphed form's or the hero's own, and as references
// let royal_jelly_effect change them in place.
int32_t &form_hp() { return hero_is_polymorphed() ? u.mh : u.uhp; }
int32_t &form_hpmax() { return hero_is_polymorphed() ? u.mhmax : u.uhpmax; }

// Uses up one item and always leaves the slot null, so no later step sees food that is gone.
// Harmless with no meal.
void meal_gone()
{
    if (meal())
        use_up_one(meal());
    meal() = nullptr;
}

// ---- Corpses

const char *tainted_word(int pm)
{
    // Fungi are picked out before the vegetarian test, so they are never called protoplasm.
    if (mons[pm].mlet == McFungus)
        return "fungoid vegetation";
    return vegetarian(&mons[pm]) ? "protoplasm" : "meat";
}

const char *poisoning_cause(obj *corpse)
{
    const permonst &pm = mons[corpse->corpsenm];
    // Unique species are named outright, with "the " added unless the name is a proper one; others
    // read as "a rotted" followed by the corpse's name.
    if (pm.geno & G_UNIQ)
        return msgprintf("the rotted corpse of %s%s", pm.mflags2 & FlProperName ? "" : "the ",
                         pm.mname);
    return msgprintf("a rotted %s", corpse_xname(corpse, true));
}

// start_corpse returns straight after this, so cprefx never runs for a tainted corpse and the
// cannibalism penalty has to be applied here.
int eat_tainted(obj *corpse)
{
    const int pm = corpse->corpsenm;
    const char *cannibal = maybe_cannibal(pm, false) ? ", you cannibal" : "";
    const bool resists = eat_hero_has(SICK_RES);
    pline(resists ? msgc_playerimmune : msgc_fatal, "Ulch!  That %s was so old, it was tainted%s!",
          tainted_word(pm), cannibal);
    if (resists) {
        pline(msgc_playerimmune, "It doesn't seem at all sickening, though...");
    } else {
        int32_t t = rn2_on_rng(10, rng_ddeath_d10p9) + 9;
        const int32_t left = timeout_left(SICK);
        // New poisoning lasts 9 to 18 turns but never prolongs an earlier one. With 5 turns left a
        // roll of 12 becomes 4, and with 1 left it stays at 1.
        if (left && left < t)
            t = left > 1 ? left - 1 : 1;
        make_sick(t, poisoning_cause(corpse), true, food_poisoning);
    }
    // The corpse is used up even when the hero resists.
    meal_gone();
    return 1;
}

// A rotten corpse; -1 when the meal goes on to its conduct step, else doeat's result.
int eat_rotten_corpse(int pm)
{
    touchfood();
    const int x = meal() ? rottenfood(meal()) : 0;
    // Checked again because the food may be lost while the hero suffers the mishap.
    if (!meal())
        return 1;
    // The mark makes corpse_harm report this corpse as rotten if it is started again.
    meal()->oeroded = 1;
    if (!mons[pm].cnutrit) {
        // x is nonzero when the hero passed out, and an unconscious hero doesn't see the corpse
        // vanish.
        if (!x)
            pline(msgc_itemloss, "The corpse rots away completely.");
        meal_gone();
        return 1;
    }
    if (x) {
        // A faint ends the action before the caller's conduct step, so the conduct is broken here
        // instead.
        break_conduct(conduct_food);
        touchfood();
        action_completed();
        return 1;
    }
    cprefx(pm, false);
    return bite_after_conduct;
}

// The harm of a bad corpse; true when the rotten-corpse steps take over.
bool corpse_harm(obj *corpse, int64_t rotted)
{
    // At most one branch applies. Acid hurts unless resisted; poison acts 4 times in 5, and when
    // it doesn't the corpse still has to pass the staleness test.
    const int pm = corpse->corpsenm;
    const permonst &ptr = mons[pm];
    if ((ptr.mflags1 & FlAcid) && !eat_hero_has(ACID_RES)) {
        pline(msgc_badidea, "You have a very bad case of stomach acid.");
        xlosehp(rn2_on_rng(15, rng_main) + 1, killer_msg(DIED, "an acidic corpse"), false);
    } else if ((ptr.mflags1 & FlPoisonous) && rn2_on_rng(5, rng_main)) {
        if (eat_hero_has(POISON_RES)) {
            pline(msgc_playerimmune, "It doesn't seem as poisonous as you thought...");
        } else {
            const char *killer = killer_msg(DIED, "a poisonous corpse");
            pline(msgc_intrloss, "Ecch - that must have been poisonous!");
            losestr(rn2(4) + 1, DIED, killer, nullptr);
            xlosehp(rn2(15) + 1, killer, false);
        }
    } else if ((rotted > 5 || (rotted > 3 && rn2_on_rng(5, rng_main))) && !eat_hero_has(SICK_RES)) {
        pline(msgc_statusbad, "You feel %ssick.", eat_hero_has(SICK) ? "very " : "");
        xlosehp(rn2(8) + 1, killer_msg(DIED, "a cadaver"), false);
    } else {
        // Reached only when nothing above happened, so a corpse that has just hurt the hero
        // doesn't also go through the rotten-food mishap.
        return !nonrotting_corpse(pm) && corpse->oeroded;
    }
    return false;
}

void corpse_taste(obj *corpse)
{
    const int pm = corpse->corpsenm;
    const permonst &ptr = mons[pm];
    if ((pm == PM_CHICKATRICE || pm == PM_COCKATRICE) &&
        (eat_hero_has(STONE_RES) || eat_hallucinating())) {
        pline(msgc_playerimmune, "This tastes just like chicken!");
        return;
    }
    if (pm == PM_FLOATING_EYE && u.umonnum == PM_RAVEN) {
        pline(msgc_actionok, "You peck the eyeball with delight!");
        return;
    }
    const bool carn = form_carnivorous(), herb = form_herbivorous();
    // Only a one-sided diet finds a corpse delicious: a form that eats both meat and plants fails
    // both tests and gets "tastes terrible".
    const bool delicious = vegan(&ptr) ? herb && !carn : carn && !herb;
    const char *article = !(ptr.geno & G_UNIQ) ? "This " : ptr.mflags2 & FlProperName ? "" : "The ";
    const char *verdict = !delicious              ? "tastes terrible"
                          : pm == PM_BROWN_PUDDING ? "tastes like chocolate"
                                                   : "is delicious";
    pline(msgc_actionok, "%s%s %s!", article, food_xname(corpse, false), verdict);
}

// ---- Other food

const char *tasty() { return eat_hallucinating() ? "gnarly!" : "delicious!"; }

void this_food_is(obj *food, const char *verdict)
{
    pline(msgc_actionok, "This %s is %s", food_xname(food, false), verdict);
}

// Goes by the current form while polymorphed and by race otherwise.
bool hero_is_orc()
{
    return hero_is_polymorphed() ? (youmonst.data->mflagsr & FlOrc) != 0 : urace.malenum == PM_ORC;
}

void eat_tripe(obj *food)
{
    const bool humanoid = (youmonst.data->mflags1 & FlHumanoid) != 0;
    if (form_carnivorous() && !humanoid) {
        pline(msgc_playerimmune, "That tripe ration was surprisingly good!");
    } else if (hero_is_orc()) {
        pline(msgc_playerimmune, eat_hallucinating() ? "Tastes great! Less filling!"
                                                     : "Mmm, tripe... not bad!");
    } else {
        pline(msgc_badidea, "Yak - dog food!");
        // Even a disgusting taste earns a point of experience, and newexplevel follows so that a
        // level gained by it counts at once.
        more_experienced(1, 0);
        newexplevel();
        // Looks at role and race and not at the form, so an orc polymorphed into something else
        // may dislike the taste but won't vomit.
        const bool tough = urole.malenum == PM_CAVEMAN || urace.malenum == PM_ORC;
        if (rn2_on_rng(2, rng_main) && !tough)
            make_vomiting(rn2(objects[food->otyp].oc_delay) + 14, false);
    }
}

void food_ration_message()
{
    // The thresholds split hunger into three: up to 200 the meal hits the spot, 201 to 700 it
    // satiates, and from 701 nothing is said.
    if (u.uhunger < 201)
        pline(msgc_statusheal, eat_hallucinating() ? "Oh wow, like, superior, man!"
                                                   : "That food really hit the spot!");
    else if (u.uhunger < 701)
        pline(msgc_statusbad, "That satiated your %s!", body_part(PART_STOMACH));
}

void food_message(obj *food)
{
    switch (food->otyp) {
    case FORTUNE_COOKIE:
        // Only the cookie needs a cursed wording, since start_other_food sends other cursed food
        // to eat_cursed_food.
        this_food_is(food, food->cursed ? (eat_hallucinating() ? "grody!" : "terrible!") : tasty());
        break;
    case TRIPE_RATION:
        eat_tripe(food);
        break;
    case CLOVE_OF_GARLIC:
        if (youmonst.data->mflags2 & FlUndead)
            make_vomiting(rn2(objects[food->otyp].oc_delay) + 5, false);
        else
            this_food_is(food, tasty());
        break;
    case SLIME_MOLD:
        if (food->spe == gamestate.fruits.current)
            pline(msgc_actionok, "My, that was a %s %s!", eat_hallucinating() ? "primo" : "yummy",
                  food_xname(food, false));
        else
            this_food_is(food, tasty());
        break;
    case FOOD_RATION:
        food_ration_message();
        break;
    case CRAM_RATION:
    case K_RATION:
    case C_RATION:
        this_food_is(food, "bland.");
        break;
    default:
        this_food_is(food, tasty());
        break;
    }
}

// Cursed food other than a fortune cookie: the rotten-food mishap instead of a taste.
int eat_cursed_food(obj *food)
{
    const int x = rottenfood(food);
    touchfood();
    if (meal())
        meal()->oeroded = 1;
    break_conduct(conduct_food);
    touchfood();
    // The conduct is already broken above, so a meal that goes on returns bite_now and not
    // bite_after_conduct. Passing out or losing the food ends the action.
    if (meal() && !x)
        return bite_now;
    action_completed();
    return 1;
}

int eat_egg(obj *egg)
{
    if (egg->cursed)
        return eat_cursed_food(egg);
    // A rotten egg adds 10 to 40 turns to the vomiting countdown but is still eaten, as both
    // outcomes return the same result.
    if (moves - egg->age >= rotten_egg_age) {
        pline(msgc_statusbad, "Ugh.  Rotten egg.");
        make_vomiting(timeout_left(VOMITING) + dice(10, 4), true);
    } else {
        this_food_is(egg, tasty());
    }
    return bite_after_conduct;
}

// Foods outside the flesh material that still end the vegan conduct. The vegetarian one survives
// them.
bool breaks_vegan(int otyp)
{
    return otyp == LUMP_OF_ROYAL_JELLY || otyp == CREAM_PIE || otyp == CANDY_BAR ||
           otyp == FORTUNE_COOKIE || otyp == PANCAKE;
}

// Moves hit points by 1 to 20, down if the jelly is cursed.
void royal_jelly_effect(obj *jelly)
{
    gainstr(jelly, 1);
    const int change = rn2_on_rng(20, rng_main) + 1;
    int32_t &hp = form_hp(), &hpmax = form_hpmax();
    hp += jelly->cursed ? -change : change;
    if (hp > hpmax) {
        // An overflow has 1 chance in 17 to raise the maximum before the cut. At 30 of 35 a roll
        // of 12 makes 42, which ends as 35 of 35 or, with luck, 36 of 36.
        if (!rn2_on_rng(17, rng_main))
            hpmax++;
        hp = hpmax;
    } else if (hp <= 0) {
        // A polymorphed hero who runs out only loses the form; otherwise this is death.
        if (hero_is_polymorphed())
            rehumanize(POISONING, killer_msg(POISONING, "a rotten lump of royal jelly"));
        else
            done(POISONING, killer_msg(POISONING, "a rotten lump of royal jelly"));
    }
    if (!jelly->cursed)
        heal_legs(0);
}

void stone_from_egg(obj *egg)
{
    // An egg with no species has a negative number and must be turned away before the species is
    // looked up. A hero already turning to stone keeps the current countdown.
    if (egg->corpsenm < 0 || !touched_monster(egg->corpsenm) || eat_hero_has(STONED))
        return;
    set_itimeout(&u.uintrinsic[STONED], 5);
    set_delayed_killer(STONING, killer_msg_obj(STONING, egg));
}

}  // namespace

// Picks between taint, lesser harm and an ordinary first bite. Species conducts are broken first,
// so they count even if the corpse then kills the hero.
int start_corpse(obj *corpse)
{
    const int pm = corpse->corpsenm;
    break_species_conducts(pm);
    int64_t rotted = 0;
    // Corpses that never rot keep a value of 0 and can't be tainted. The others get a random
    // number from 10 to 29, so equally old corpses can fare differently.
    if (!nonrotting_corpse(pm))
        rotted = corpse_rotted(corpse, 10 + rn2_on_rng(20, rng_main), true);
    // A corpse about to stone the hero skips the taint, so the meal gets as far as cprefx, where
    // stoning is handled.
    const bool stones = stoning_corpse(pm) && would_stone_hero(pm);
    if (!stones && pm != PM_ACID_BLOB && rotted > 5)
        return eat_tainted(corpse);
    if (corpse_harm(corpse, rotted))
        return eat_rotten_corpse(pm);
    // The harm just done may have ended the meal, and then there is nothing left to taste.
    if (!meal())
        return 1;
    corpse_taste(corpse);
    cprefx(pm, false);
    return bite_after_conduct;
}

int start_other_food(obj *food)
{
    if (objects[food->otyp].oc_material == MAT_FLESH) {
        break_conduct(conduct_vegan);
        // An egg leaves here with only the vegan conduct broken; other flesh breaks the vegetarian
        // one too.
        if (food->otyp == EGG)
            return eat_egg(food);
        break_conduct(conduct_vegetarian);
    } else if (breaks_vegan(food->otyp)) {
        break_conduct(conduct_vegan);
    }
    if (food->cursed && food->otyp != FORTUNE_COOKIE)
        return eat_cursed_food(food);
    food_message(food);
    return bite_after_conduct;
}

void finish_other_food(obj *food)
{
    switch (food->otyp) {
    case EGG:
        stone_from_egg(food);
        break;
    case EUCALYPTUS_LEAF:
        if (!food->cursed) {
            make_sick(0, nullptr, true, all_sickness);
            make_vomiting(0, true);
        }
        break;
    case CARROT:
        // Cures blindness only down to the part caused by cream on the face, which a carrot
        // doesn't wipe off.
        make_blinded(int32_t(u.ucreamed), true);
        break;
    case SPRIG_OF_WOLFSBANE:
        if (u.ulycn >= 0 || (youmonst.data->mflags2 & FlWere))
            you_unwere(true);
        break;
    case LUMP_OF_ROYAL_JELLY:
        royal_jelly_effect(food);
        break;
    case FORTUNE_COOKIE:
        outrumor(bcsign(food), 1);
        // A blind hero can't read the slip, so the illiterate conduct holds.
        if (!eat_blind())
            break_conduct(conduct_illiterate);
        break;
    default:
        break;
    }
}

// Returns 1 only when the hero passes out. For a sighted hero the odds are 1/4 confusion, 3/16
// blindness, 3/16 fainting and 3/8 nothing.
int rottenfood(obj *otmp)
{
    pline(msgc_substitute, "Blecch!  Rotten %s!", foodword(otmp));
    if (!rn2_on_rng(4, rng_main)) {
        if (eat_hallucinating())
            pline(msgc_statusbad, "You feel rather trippy.");
        else
            pline(msgc_statusbad, "You feel rather %s.", body_part(part_light_headed));
        make_confused(timeout_left(CONFUSION) + dice(2, 4), false);
        return 0;
    }
    if (!rn2_on_rng(4, rng_main) && !eat_blind()) {
        pline(msgc_statusbad, "Everything suddenly goes dark.");
        make_blinded(dice(2, 10), false);
        // Still being able to see here means that the blindness didn't take hold.
        if (!eat_blind())
            pline(msgc_statusheal, "Your vision quickly clears.");
        return 0;
    }
    if (rn2_on_rng(3, rng_main))
        return 0;
    // Affects only the wording for a blind hero, who has no ground to slap against when afloat.
    const bool airy = eat_hero_has(LEVITATION) ||
                      on_level(&u.uz, &gamestate.topology.d_air_level) ||
                      on_level(&u.uz, &gamestate.topology.d_water_level);
    if (!eat_blind())
        pline(msgc_statusbad, "The world spins and %s %s.", "goes", "dark");
    else if (airy)
        pline(msgc_statusbad, "The world spins and %s %s.", "you lose control of", "yourself");
    else
        pline(msgc_statusbad, "The world spins and %s %s.", "you slap against the",
              u.usteed ? "saddle" : surface(u.ux, u.uy));
    // A hero who collapses into water or a fountain gets the whole inventory wet, unless held
    // above it by levitation, flight or a steed.
    if (!eat_hero_has(LEVITATION) && !eat_hero_has(FLYING) && !u.usteed &&
        (is_pool(level, u.ux, u.uy) || level->locations[u.ux][u.uy].typ == FOUNTAIN))
        water_damage_chain(invent, false);
    // Out for 1 to 10 turns. The redraws come afterwards, so that they show what an unconscious
    // hero perceives.
    helpless(rn2_on_rng(10, rng_main) + 1, hr_fainted, "unconscious from rotten food", nullptr);
    see_monsters(false);
    see_objects(false);
    turnstate.vision_full_recalc = true;
    return 1;
}
