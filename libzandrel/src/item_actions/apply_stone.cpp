// Rubbing objects on gray stones: a touchstone tells gems apart, and every stone leaves
// streaks or scratches by the material rubbed on it.

#include "apply_stone.h"

#include "gamestate.h"
#include "getobj.h"
#include "invent.h"
#include "messages.h"
#include "o_init.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "prop.h"
#include "role.h"
#include "zap.h"

namespace {

constexpr const char *scritch = "\"scritch, scritch\"";

const char *stone_word(const obj *tstone) { return tstone->quan > 1 ? "stones" : "stone"; }

const char *colour_of(const obj *o) { return c_obj_colors[objects[o->otyp].oc_color]; }

// Relies on the gray stones being numbered in one unbroken run from LUCKSTONE to FLINT; an object
// type inserted between them would count as a gray stone.
bool is_gray_stone_type(int otyp) { return otyp >= LUCKSTONE && otyp <= FLINT; }

void scratch_marks(const obj *tstone, const char *colour)
{
    pline(msgc_actionok, "You make %s%sscratch marks on the %s.", colour ? colour : "",
          colour ? " " : "", stone_word(tstone));
}

void streaks(const obj *tstone, const char *colour)
{
    pline(msgc_actionok, "You see %s streaks on the %s.", colour, stone_word(tstone));
}

int shatter_gem(obj *gem)
{
    if (hero_blind())
        pline(msgc_substitute, "You feel something shatter.");
    else if (hero_has(HALLUC))
        pline(msgc_substitute, "Oh, wow, look at the pretty shards.");
    else
        pline(msgc_substitute, "A sharp crack shatters %s%s.", gem->quan > 1 ? "one of " : "",
              the(xname(gem)));
    // Must come after the message, which still reads the gem's name and quantity. A stack loses
    // one gem.
    useup(gem);
    return 1;
}

// A blessed stone works for anyone, an uncursed one for Archeologists and gnomes, and a cursed one
// for nobody.
bool touchstone_reads_gems(const obj *tstone)
{
    return tstone->blessed ||
           (!tstone->cursed && (urole.malenum == PM_ARCHEOLOGIST || urace.malenum == PM_GNOME));
}

// Takes rings as well as gems, but only a gem can be identified. When the stone can't be read,
// glass leaves plain scratches and other materials leave coloured streaks, which still hints at
// whether a gem is glass.
int rub_jewel(obj *tstone, obj *o)
{
    if (tstone->otyp != TOUCHSTONE) {
        scratch_marks(tstone, colour_of(o));
        return 1;
    }
    if (o->oclass == OCLASS_GEM && touchstone_reads_gems(tstone)) {
        discover_object(TOUCHSTONE, true, true, false);
        discover_object(o->otyp, true, true, false);
        prinv(nullptr, o, 0);
        return 1;
    }
    if (objects[o->otyp].oc_material == MAT_GLASS)
        scratch_marks(tstone, nullptr);
    else
        streaks(tstone, colour_of(o));
    return 1;
}

int rub_by_material(obj *tstone, obj *o)
{
    switch (objects[o->otyp].oc_material) {
    case MAT_LIQUID:
        if (o->known)
            pline(msgc_yafm, "%s a little wetter now.", Tobjnam(tstone, "are"));
        else
            pline(msgc_yafm, "You must think this is a wetstone, do you?");
        return 1;
    case MAT_WAX: streaks(tstone, "waxy"); return 1;
    case MAT_CLOTH:
        pline(msgc_yafm, "%s a little more polished now.", Tobjnam(tstone, "look"));
        return 1;
    case MAT_WOODEN: streaks(tstone, "wooden"); return 1;
    case MAT_SILVER: scratch_marks(tstone, "silvery"); return 1;
    case MAT_GOLD: scratch_marks(tstone, "golden"); return 1;
    case MAT_ORGANIC:
    case MAT_FLESH:
    case MAT_PAPER:
    case MAT_LEATHER: streaks(tstone, colour_of(o)); return 1;
    default: break;
    }
    // Reached only by materials the switch doesn't handle. The hose is picked out by type because
    // its streaks would otherwise be reported as scratches or a mere sound.
    if (o->otyp == RUBBER_HOSE)
        streaks(tstone, colour_of(o));
    else if (tstone->otyp == TOUCHSTONE)
        pline(msgc_actionok, "%s", scritch);
    else
        scratch_marks(tstone, nullptr);
    return 1;
}

}  // namespace

int use_stone(obj *tstone)
{
    if (!hero_blind())
        tstone->dknown = 1;
    // Gems are suggested first only when the hero has seen this stone and knows what touchstones
    // are. Otherwise the prompt itself would give away the stone's identity.
    const bool gems_first = tstone->otyp == TOUCHSTONE && tstone->dknown &&
                            objects[TOUCHSTONE].oc_name_known;
    static constexpr char gems[] = {GETOBJ_ANYCLASS, OCLASS_GEM, 0};
    static constexpr char anything[] = {GETOBJ_ANYCLASS, 0};
    const char *verb = tstone->quan > 1 ? "rub on the stones" : "rub on the stone";
    obj *o = getobj(gems_first ? gems : anything, verb, false);
    if (!o || o == &zeroobj)
        return 0;
    // A stack of two or more passes this test, since one stone can be rubbed on another.
    if (o == tstone && o->quan == 1) {
        pline(msgc_mispaste, "You can't rub %s on itself.", the(xname(o)));
        return 0;
    }
    // Tested before blindness and hallucination, so a gem can break even when the hero can't see
    // it; shatter_gem has a message for both states. Gray stones are exempt although they belong
    // to the gem class.
    if (tstone->otyp == TOUCHSTONE && tstone->cursed && o->oclass == OCLASS_GEM &&
        !is_gray_stone_type(o->otyp) && !obj_resists(o, 80, 100))
        return shatter_gem(o);
    // Blindness and hallucination end the attempt here with the turn spent, so neither streaks nor
    // gem identities are revealed.
    if (hero_blind()) {
        pline(msgc_yafm, "%s", scritch);
        return 1;
    }
    if (hero_has(HALLUC)) {
        pline(msgc_yafm, "Oh wow, man: Fractals!");
        return 1;
    }
    if (o->oclass == OCLASS_RING || o->oclass == OCLASS_GEM)
        return rub_jewel(tstone, o);
    return rub_by_material(tstone, o);
}
