// Sinks: the fates of drinking from one, and a sink breaking into a fountain. Rings dropped
// into a sink are the drop code's; kicking one is the kick code's.

#include "fountain.h"

#include "attrib.h"
#include "display.h"
#include "do_name.h"
#include "exper.h"
#include "fountain_internal.h"
#include "gamestate.h"
#include "hunger.h"
#include "level.h"
#include "level_types.h"
#include "makemon.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_names.h"
#include "monst_types.h"
#include "move.h"
#include "obj_types.h"
#include "objclass.h"
#include "permonst.h"
#include "polyself.h"
#include "potion.h"
#include "prop.h"
#include "rng.h"
#include "shk.h"
#include "terrain.h"
#include "terrain_change.h"
#include "turnloop.h"
#include "vision.h"
#include "you.h"

namespace {

// Plays out a drink from the sink on the hero's square and turns a broken sink into a fountain.
// drinksink refuses a levitating hero, records the conduct and draws a number from 0 to 19, which
// sink_fate maps to a message or a helper. The one lasting mark is sink_ring_found in the square's
// flags, which limits a sink to one ring. breaksink serves both as fate 6 and as an entry point
// for other code, so it takes its own coordinates.
void scalding_water()
{
    if (hero_has(FIRE_RES)) {
        pline(msgc_playerimmune, "This scalding hot water is quite tasty!");
        return;
    }
    pline(msgc_nonmonbad, "You take a sip of scalding hot water.");
    losehp(rn2(6) + 1, "sipping boiling water");
}

void rat_in_sink()
{
    if (species_gone(PM_SEWER_RAT)) {
        pline(msgc_noconsequence, "The sink seems quite dirty.");
        return;
    }
    monst *rat = makemon(&mons[PM_SEWER_RAT], level, u.ux, u.uy, 0);
    // makemon can fail to place the rat, and then the sip passes without a message.
    if (!rat)
        return;
    const bool seen = !hero_has(BLINDED) && (msensem(&youmonst, rat) & ordinary_senses);
    pline(msgc_nonmonbad, "Eek!  There's %s in the sink!",
          seen ? a_monnam(rat) : "something squirmy");
}

// Some potion other than water flows from the faucet and is drunk at once.
void potion_from_faucet()
{
    obj *potion = mkobj(level, OCLASS_POTION, false, rng_sink_quaff);
    // Water is thrown back and another potion made until something else comes up. Each reject is
    // freed here because it was never put on the floor or in the pack.
    while (potion->otyp == POT_WATER) {
        obfree(potion, nullptr);
        potion = mkobj(level, OCLASS_POTION, false, rng_sink_quaff);
    }
    // Blessing and curse are both cleared, so the drink always has its uncursed effect.
    potion->blessed = potion->cursed = 0;
    const char *colour = obj_descr[objects[potion->otyp].oc_descr_idx].oc_descr;
    pline(msgc_substitute, "Some %s liquid flows from the faucet.",
          hero_has(BLINDED) ? "odd" : hcolor(colour));
    // The colour counts as seen only when the hero is neither blind nor hallucinating; otherwise
    // the message above gave no true description.
    potion->dknown = !(hero_has(BLINDED) || hero_has(HALLUC));
    potion->fromsink = 1;
    // The extra one keeps the object alive through dopotion, so the obfree below releases a valid
    // object. Without it the potion would be freed twice.
    potion->quan++;  // dopotion uses one up
    dopotion(potion);
    obfree(potion, nullptr);
}

void ring_in_sink()
{
    rm &loc = level->locations[u.ux][u.uy];
    // The mark lives on the square, so after the first ring this fate gives only dirty water,
    // whoever took the ring.
    if (loc.flags & sink_ring_found) {
        pline(msgc_noconsequence, "Some dirty water backs up in the drain.");
        return;
    }
    pline(msgc_youdiscover, "You find a ring in the sink!");
    mkobj_at(OCLASS_RING, level, u.ux, u.uy, true, rng_sink_ring);
    loc.flags |= sink_ring_found;
    newsym(u.ux, u.uy);
}

void water_elemental()
{
    pline(msgc_nonmonbad, "The water moves as though of its own will!");
    // An extinct species stops the test before makemon runs; a failed makemon leads to the same
    // quiet message.
    if (species_gone(PM_WATER_ELEMENTAL) ||
        !makemon(&mons[PM_WATER_ELEMENTAL], level, u.ux, u.uy, 0))
        pline(msgc_noconsequence, "But it quiets down.");
}

void sewage()
{
    pline(msgc_statusbad, "Gaggg... this tastes like sewage!  You vomit.");
    // A higher Constitution narrows the range: 10 gives rn2(20) + 11, or 11 to 30, and 18 gives 11
    // to 22. The bound stays positive only while Constitution is below 30.
    morehungry(rn2(30 - acurr(A_CON)) + 11);
    vomit();
}

void toxic_waste()
{
    // The potion conduct is broken even for a hero whose form cannot change.
    break_conduct(conduct_potions);
    pline(hero_has(UNCHANGING) ? msgc_playerimmune : msgc_statusbad,
          "This water contains toxic wastes!");
    if (hero_has(UNCHANGING))
        return;
    pline(msgc_statusbad, "You undergo a freakish metamorphosis!");
    polyself(false);
}

void plain_sip()
{
    // The nested draws make the three equally likely: hot one time in three, and the other two
    // thirds split evenly between cold and warm.
    const char *temperature = rn2(3) ? (rn2(2) ? "cold" : "warm") : "hot";
    pline(msgc_failrandom, "You take a sip of %s water.", temperature);
}

void sink_fate(int fate)
{
    switch (fate) {
    case 0: pline(msgc_failrandom, "You take a sip of very cold water."); break;
    case 1: pline(msgc_failrandom, "You take a sip of very warm water."); break;
    case 2: scalding_water(); break;
    case 3: rat_in_sink(); break;
    case 4: potion_from_faucet(); break;
    case 5: ring_in_sink(); break;
    case 6: breaksink(u.ux, u.uy); break;
    case 7: water_elemental(); break;
    case 8:
        pline(msgc_failrandom, "Yuk, this water tastes awful.");
        more_experienced(1, 0);
        // Has to follow the experience gain, since that one point may be enough for a new level.
        newexplevel();
        break;
    case 9: sewage(); break;
    case 10: toxic_waste(); break;
    case 11: You_hear(msgc_failrandom, "clanking from the pipes..."); break;
    case 12: You_hear(msgc_failrandom, "snatches of song from among the sewers..."); break;
    // Only a hallucinating hero sees the hand. Others get a plain sip, as do fates 13 to 18
    // through the default.
    case 19:
        if (hero_has(HALLUC)) {
            pline(msgc_failrandom, "From the murky drain, a hand reaches up... --oops--");
            break;
        }
        plain_sip();
        break;
    default: plain_sip(); break;
    }
}

}  // namespace

void drinksink()
{
    if (hero_has(LEVITATION)) {
        floating_above("sink");
        return;
    }
    break_conduct(conduct_sinks);
    // The draw comes after the levitation test, so a floating hero uses no number from the sink's
    // stream.
    sink_fate(rn2_on_rng(20, rng_sink_quaff));
}

void breaksink(int x, int y)
{
    break_conduct(conduct_sinks);
    // The hero's own square is tested separately so that a blind hero standing on the sink still
    // gets the message.
    if (cansee(x, y) || (x == u.ux && y == u.uy))
        pline(msgc_consequence, "The pipes break!  Water spurts out!");
    change_terrain(level, x, y, FOUNTAIN, 0);
}
