// The "drink" command: the terrain and water underfoot, ghosts and djinn in bottles, one
// potion drunk and identified; also creatures that split in two and the words for a bottle.

#include "potion_internal.h"

#include <array>
#include <cstring>

#include "body_part.h"
#include "cmd.h"
#include "combat_msg.h"
#include "do_name.h"
#include "dog.h"
#include "exper.h"
#include "fountain.h"
#include "gamestate.h"
#include "getobj.h"
#include "invent.h"
#include "level_types.h"
#include "makemon.h"
#include "messagechannel.h"
#include "messages.h"
#include "mhitu.h"
#include "mkobj.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mon_react.h"
#include "monst_types.h"
#include "o_init.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "prompts.h"
#include "prop.h"
#include "rng.h"
#include "terrain.h"
#include "terrain_query.h"
#include "turnloop.h"
#include "wield.h"
#include "worn.h"
#include "you.h"
#include "zandrel_types.h"
#include "zap.h"

namespace {

// dodrink offers the water around the hero first, then asks for a potion or, at a fountain or
// sink, the terrain. A milky or smoky potion may release a creature instead of being drunk;
// otherwise dopotion applies the effect and uses the drink_outcome it filled in to decide between
// identifying the type and asking for a name. The potion is marked in_use before anything happens
// to it, and whoever finishes with it must use it up or clear the mark. djinni_from_bottle leaves
// its bottle to the caller.
constexpr char beverages[] = {OCLASS_POTION, 0};
constexpr char beverages_and_fountains[] = {GETOBJ_NONE, OCLASS_POTION, 0};
// Bottle creatures stop coming out once this many have.
constexpr int32_t bottle_creature_limit = 120;

// clang-format off
constexpr std::array<const char *, 7> bottlenames = {
    "bottle", "phial", "flagon", "carafe", "flask", "jar", "vial",
};
// clang-format on

enum class terrain_drink { none, fountain, sink };

terrain_drink terrain_drink_here()
{
    const int typ = level->locations[u.ux][u.uy].typ;
    // Levitation puts a fountain out of reach but not a sink; a swallowed hero reaches neither.
    if (typ == FOUNTAIN && !u.uswallow && !hero_has(LEVITATION))
        return terrain_drink::fountain;
    if (typ == SINK && !u.uswallow)
        return terrain_drink::sink;
    return terrain_drink::none;
}

void drink_terrain(terrain_drink which)
{
    if (which == terrain_drink::fountain)
        drinkfountain();
    else
        drinksink();
}

// Any answer but 'y' counts as no.
bool asked_yes(const char *query) { return yn_function(query, ynchars, 'n') == 'y'; }

// The water the hero stands in or is surrounded by; whether the question was answered yes.
bool drink_water_here()
{
    if (u.uswallow)
        return false;
    const bool puddle = is_puddle(level, u.ux, u.uy);
    const int size = youmonst.data->msize;
    // Shallow water lies at the feet of all but the smallest size, and deep water does so for a
    // hero who walks on it. Declining here skips the second question.
    if ((puddle && size > 0) || (is_pool(level, u.ux, u.uy) && hero_has(WWALKING))) {
        if (!asked_yes(msgprintf("Drink the water at your %s?",
                                 makeplural(body_part(PART_FOOT)))))
            return false;
        const int mlet = youmonst.data->mlet;
        pline(msgc_cancelled1, mlet == 10 || mlet == 42
                                   ? "If there's anything you could absorb that would make you "
                                     "any slimier, it's probably living in that water."
                                   : "Do you know what lives in that water?");
        // Nothing is drunk: a yes brings only the remark, but true makes dodrink spend the turn.
        return true;
    }
    // The smallest size is surrounded even by a puddle.
    if (u.uinwater || (puddle && size == 0)) {
        if (!asked_yes("Drink the water around you?"))
            return false;
        pline(msgc_cancelled1, "Do you know what lives in this water?");
        return true;
    }
    return false;
}

bool bottle_holds_creature(int32_t count, rng stream)
{
    // The odds fall with the count: 1 in 13 at 0, 1 in 33 at 10 and 1 in 251 at 119. At the limit
    // the first test fails and no number is drawn.
    return count < bottle_creature_limit && rn2_on_rng(2 * count + 13, stream) == 0;
}

const char *hallucinated_ghost()
{
    const int idx = rndmonidx();
    const char *name = monnam_for_index(idx);
    // A proper name takes no article.
    return monnam_is_pname(idx) ? name : an(name);
}

void ghost_from_bottle()
{
    // Creation can fail, and the caller uses the potion up even then.
    if (!makemon(&mons[PM_GHOST], level, u.ux, u.uy, 0)) {
        pline(msgc_failrandom, "This bottle turns out to be empty.");
        return;
    }
    // A hero who cannot see the ghost is not frightened and keeps the ability to move.
    if (hero_has(BLINDED) || !hero_has(SEE_INVIS)) {
        pline(msgc_substitute, "As you open the bottle, something emerges.");
        return;
    }
    if (hero_has(HALLUC))
        pline(msgc_statusbad, "As you open the bottle, %s emerges!", hallucinated_ghost());
    else
        pline(msgc_statusbad, "As you open the bottle, an enormous ghost emerges!");
    pline_implied(msgc_statusbad, "You are frightened to death, and unable to move.");
    helpless(3, hr_afraid, "being frightened to death", "You regain your composure.");
}

// A creature came out of the bottle in place of the potion.
int bottle_emptied(obj *potion)
{
    break_conduct(conduct_potions);
    useup(potion);
    return 1;
}

void djinni_answers(monst *djinni, const obj *bottle, int dieroll)
{
    // The remainder by 4 picks the mood: 0 hostile, 1 tame, 2 peaceful, 3 gone. A cursed bottle
    // makes every roll from 20 up hostile, so a roll of 25 tames the djinni from an uncursed
    // bottle but angers one from a cursed bottle, while 7 makes it vanish from either.
    if ((bottle->cursed && dieroll >= 20) || dieroll % 4 == 0) {
        verbalize(msgc_substitute, "You disturbed me, fool!");
        msethostility(djinni, true, true);
    } else if (dieroll % 4 == 1) {
        verbalize(msgc_actionok, "Thank you for freeing me!");
        tamedog(djinni, nullptr);
    } else if (dieroll % 4 == 2) {
        verbalize(msgc_actionok, "You freed me!");
        msethostility(djinni, false, true);
    } else {
        verbalize(msgc_monneutral, "It is about time!");
        pline(msgc_monneutral, "%s vanishes.", Monnam(djinni));
        mongone(djinni);
    }
}

}  // namespace

const char *bottlename() { return bottlenames[size_t(rn2(int(bottlenames.size())))]; }

void djinni_from_bottle(obj *otmp)
{
    monst *djinni = makemon(&mons[PM_DJINNI], level, u.ux, u.uy, 0);
    if (!djinni) {
        pline(msgc_noconsequence, "It turns out to be empty.");
        return;
    }
    if (hero_has(BLINDED)) {
        pline_implied(msgc_occstart, "You smell acrid fumes.");
        pline_implied(msgc_npcvoice, "Something speaks.");
    } else {
        pline_implied(msgc_occstart, "In a cloud of smoke, %s emerges!", a_monnam(djinni));
        pline_implied(msgc_npcvoice, "%s speaks.", Monnam(djinni));
    }
    // The bottle's blessing sets the chance of a wish. The roll that wish_available stores is
    // reused for the djinni's mood when no wish comes.
    const int chance = otmp->blessed ? 80 : otmp->cursed ? 5 : 20;
    int dieroll = 0;
    if (wish_available(chance, &dieroll)) {
        // The djinni is made peaceful before it grants the wish and removed once the wish is made.
        msethostility(djinni, false, true);
        verbalize(msgc_intrgain, "I am in your debt.  I will grant one wish!");
        makewish(true);
        mongone(djinni);
        return;
    }
    djinni_answers(djinni, otmp, dieroll);
}

monst *split_mon(monst *mon, monst *heater)
{
    const char *reason = "";
    // Without a heater the reason stays empty and the message ends at the verb.
    if (heater)
        reason = msgprintf(" from %s heat",
                           heater == &youmonst ? "your" : s_suffix(mon_nam(heater)));
    if (mon == &youmonst) {
        monst *clone = cloneu();
        if (clone) {
            // The maximum hit points are shared, not doubled: the copy gets half rounded down and
            // the original keeps the rest, so 15 become 7 and 8. When no copy could be made
            // nothing changes.
            clone->mhpmax = u.mhmax / 2;
            u.mhmax -= clone->mhpmax;
            pline(msgc_statusgood, "You multiply%s!", reason);
        }
        return clone;
    }
    monst *clone = clone_mon(mon, 0, 0);
    if (clone) {
        clone->mhpmax = mon->mhpmax / 2;
        mon->mhpmax -= clone->mhpmax;
        // The split happens regardless, but is reported only if the hero senses the creature.
        if (msensem(&youmonst, mon))
            pline(combat_msgc(mon, nullptr, cr_hit), "%s multiplies%s!", Monnam(mon), reason);
    }
    return clone;
}

int dopotion(obj *otmp)
{
    // A wielded potion must leave the hand first, or the weapon slot would still refer to it after
    // it is used up.
    if (otmp == which_armor(&youmonst, os_wep))
        setuwep(nullptr);
    // Saved because the type is needed for identification after the effect has run.
    const int otyp = otmp->otyp;
    if (objects[otyp].oc_magic)
        break_conduct(conduct_potions);
    otmp->in_use = 1;
    drink_outcome out;
    const int result = potion_effect(otmp, out);
    // A potion without an effect is kept, so its mark is cleared. A result of 1 means the potion
    // is already gone, and it must not be touched on the way out.
    if (result == 0)
        otmp->in_use = 0;
    if (result >= 0)
        return result;
    if (out.nothing) {
        // Counting the empty feeling as unknown leads below to the naming prompt instead of
        // identification.
        out.unkn++;
        pline(msgc_nospoil, "You have a %s feeling for a moment, then it passes.",
              hero_has(HALLUC) ? "normal" : "peculiar");
    }
    // A potion whose look was not seen teaches nothing. A recognised effect identifies the type
    // and earns experience; otherwise a name is asked for, unless the type has one.
    if (otmp->dknown && !objects[otyp].oc_name_known) {
        if (!out.unkn) {
            discover_object(otyp, true, true, false);
            more_experienced(0, 10);
        } else if (!objects[otyp].oc_uname) {
            docall(otmp);
        }
    }
    useup(otmp);
    return 1;
}

int dodrink(const zd_cmd_arg *arg)
{
    if (u.uintrinsic[STRANGLED]) {
        pline(msgc_cancelled, "If you can't breathe air, how can you drink liquid?");
        return 0;
    }
    const terrain_drink terrain = terrain_drink_here();
    // The water question comes before the potion prompt, and a no to it goes on to that prompt.
    if (drink_water_here())
        return 1;
    obj *potion = getargobj(
        arg, terrain != terrain_drink::none ? beverages_and_fountains : beverages, "drink");
    if (!potion)
        return 0;
    if (potion == &zeroobj) {
        // The answer for no object counts only at a fountain or sink; elsewhere it ends the
        // command without using time.
        if (terrain == terrain_drink::none)
            return 0;
        drink_terrain(terrain);
        return 1;
    }
    potion->in_use = 1;
    const char *look = appearance_of(potion->otyp);
    // The test goes by this game's appearance, not the type, so any kind of potion can hold the
    // creature. A bottle that fails the draw is drunk as usual.
    if (!strcmp(look, "milky") && bottle_holds_creature(flags.ghost_count, rng_main)) {
        ghost_from_bottle();
        return bottle_emptied(potion);
    }
    // Smoky bottles draw on a stream of their own, so these rolls leave the main stream where it
    // was.
    if (!strcmp(look, "smoky") && bottle_holds_creature(flags.djinni_count, rng_smoky_potion)) {
        djinni_from_bottle(potion);
        return bottle_emptied(potion);
    }
    return dopotion(potion);
}
