// The wish parser's creation: the wished object is made and adjusted within the limits of the
// wish (count, enchantment and charges, species, curse state, erosion, name), with the limits
// drawn on the wish streams.

#include <algorithm>

#include "artifact.h"
#include "attrib.h"
#include "body_part.h"
#include "checkpoint.h"
#include "do_name.h"
#include "gamestate.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_death.h"
#include "mon_eat.h"
#include "mondata.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "quest_text.h"
#include "readobjnam_internal.h"
#include "rng.h"
#include "shk.h"
#include "timer.h"
#include "turnloop.h"
#include "you.h"

namespace {

// A wish for 8000 gold yields 5000 outside debug mode.
constexpr int32_t max_gold_wish = 5000;

bool debug_mode() { return flags.debug; }

// Both parts of luck count together, and a sum of zero is not negative.
bool luck_is_negative() { return u.uluck + u.moreluck < 0; }

bool is_candle(int otyp) { return otyp == TALLOW_CANDLE || otyp == WAX_CANDLE; }

bool burns(int otyp)
{
    return otyp == OIL_LAMP || otyp == MAGIC_LAMP || otyp == BRASS_LANTERN || is_candle(otyp) ||
           otyp == POT_OIL;
}

// Arrows, bolts, darts, shuriken, boomerangs and rocks come by the score.
bool comes_by_the_score(int otyp) { return (otyp >= ARROW && otyp <= BOOMERANG) || otyp == ROCK; }

bool is_dragon(int mndx) { return mndx >= PM_GRAY_DRAGON && mndx <= PM_YELLOW_DRAGON; }

// The type a wish may really have; 0 when it may not be had.
int allowed_type(int otyp, int wishtype)
{
    // Debug mode skips both the substitutions and the oc_nowish test.
    if (debug_mode())
        return otyp;
    // Unique items turn into their ordinary counterparts, and a magic lamp stays one only for a
    // wish of type 3.
    switch (otyp) {
    case AMULET_OF_ZADUZI: otyp = FAKE_AMULET_OF_ZADUZI; break;
    case CANDELABRUM_OF_INVOCATION: otyp = rnd_class(TALLOW_CANDLE, WAX_CANDLE, rng_main); break;
    case BELL_OF_OPENING: otyp = BELL; break;
    case SPE_BOOK_OF_THE_DEAD: otyp = SPE_BLANK_PAPER; break;
    case MAGIC_LAMP:
        if (wishtype <= 2)
            otyp = OIL_LAMP;
        break;
    default: break;
    }
    // The test applies to the type after substitution, so it is the replacement that must be
    // allowed.
    return objects[otyp].oc_nowish ? 0 : otyp;
}

// Called only for a count above 0. When the count is refused, the object keeps the quantity it was
// created with.
void grant_count(obj *o, wish_request &w, int wishtype)
{
    if (!objects[o->otyp].oc_merge || o->oclass == OCLASS_SPELLBOOK || wishtype <= 0)
        return;
    if (o->otyp == SCR_WISHING && !debug_mode()) {
        impossible("Ixnay on the wishing for more wishes.");
        w.count = 1;
        change_luck(-1);
    }
    const int32_t c = w.count;
    // The draw is made only when the earlier conditions fail. For an ordinary wish it is 0 to 5,
    // so 2 is granted four times in six and 6 never; with wishtype 3 it is 0 to 9, and 2 succeeds
    // eight times in ten.
    const bool granted =
        debug_mode() || (is_candle(o->otyp) && c <= 7) ||
        (comes_by_the_score(o->otyp) && c <= 20) ||
        rn2_on_rng(wishtype == 3 ? 10 : 6, rng_wish_quantity) >= c;
    if (granted)
        o->quan = c;
}

bool takes_weapon_enchantment(const obj *o)
{
    return o->oclass == OCLASS_WEAPON || o->oclass == OCLASS_ARMOR ||
           (o->oclass == OCLASS_TOOL && objects[o->otyp].oc_subtyp) ||
           (o->oclass == OCLASS_RING && objects[o->otyp].oc_charged);
}

// The enchantment or charges the wish gives, before the per-type rules.
int wished_spe(const obj *o, const wish_request &w, int wishtype)
{
    // Without a sign the value from creation stays.
    if (!w.sign)
        return o->spe;
    int spe = w.spe;
    if (debug_mode())
        return w.sign * spe;
    if (takes_weapon_enchantment(o)) {
        // For an ordinary wish +3 needs a draw of at least 2, three chances in five, and +6 always
        // fails and gives 0. From wishtype 2 on, +3 always succeeds and +7 needs the top draw. The
        // draw comes before the wishtype test, so the weakest wish uses one as well.
        const int draw = rn2_on_rng(5, rng_wish_quality);
        if (wishtype == 0 || draw + (wishtype >= 2 ? 3 : 1) < spe)
            return 0;
        return ((spe >= 3 && luck_is_negative()) || w.sign < 0) ? -spe : spe;
    }
    const int created = o->spe;
    int result;
    if (o->oclass == OCLASS_WAND) {
        if (w.sign < 0 && spe > 1)
            spe = 1;
        // Up to wishtype 2 a wand gets no more charges than it was created with. Better wishes
        // multiply those by 1 to 5: created with 5 and asked for 12, a factor of 3 or more is
        // enough.
        if (wishtype <= 2 && created < spe)
            result = created;
        else
            result = created * (rn2_on_rng(5, rng_wish_quality) + 1) >= spe ? spe : created;
    } else {
        // Other objects cannot go below zero, and only wishtype 3 may exceed the created value.
        if (w.sign < 0)
            spe = 0;
        result = (wishtype <= 2 && created < spe) ? created : spe;
    }
    return w.sign < 0 ? -result : result;
}

// For several types spe is not an enchantment, so the wished number must not reach it: a slime
// mold keeps its fruit there and a tin its spinach mark. The boxes and the other types that return
// at once keep what creation gave them.
void store_spe(obj *o, const wish_request &w, int spe)
{
    switch (o->otyp) {
    case TIN:
        if (w.tin_contents) {
            o->corpsenm = NON_PM;
            o->spe = w.tin_contents == 2 ? 1 : 0;
        }
        return;
    case SLIME_MOLD: o->spe = int8_t(w.fruit_id ? w.fruit_id : gamestate.fruits.current); return;
    case LARGE_BOX:
    case CHEST:
    case SKELETON_KEY:
    case STATUE:
    case HEAVY_IRON_BALL:
    case IRON_CHAIN: return;
    case WAN_WISHING:
        if (!debug_mode()) {
            // Whatever was asked for, one wand in ten gets 0 and the others -1.
            o->spe = rn2(10) ? -1 : 0;
            return;
        }
        break;
    default: break;
    }
    o->spe = int8_t(std::clamp(spe, -127, 127));
}

void apply_corpse_species(obj *o, int m)
{
    const permonst &pm = mons[m];
    if ((pm.geno & G_UNIQ) || (pm.geno & G_NOCORPSE))
        return;
    // The timers were started for the species drawn at creation, so they are stopped before the
    // change and started again for the new one.
    obj_stop_timers(o);
    // An undead species leaves the corpse of its living kind, and that corpse counts as 100 turns
    // older.
    int species = undead_to_corpse(m);
    if (species != m)
        o->age -= 100;
    if (pm.msound == MsGuardian)
        species = genus(m, 1);
    o->corpsenm = species;
    start_corpse_timeout(o);
}

void apply_species(obj *o, int m)
{
    // Must come before the species data is read, so that the checks below see the whole worm and
    // not its tail.
    if (m == PM_LONG_WORM_TAIL)
        m = PM_LONG_WORM;
    const permonst &pm = mons[m];
    switch (o->otyp) {
    case FIGURINE:
        if (!(pm.geno & G_UNIQ) && !(pm.mflagsr & FlHuman))
            o->corpsenm = m;
        break;
    case CORPSE: apply_corpse_species(o, m); break;
    case EGG:
        // A species that does not hatch leaves the egg as created. If the hatchling's species is
        // dead the egg is killed; otherwise its hatching timer starts.
        if (const int hatchling = can_be_hatched(m); hatchling != NON_PM) {
            o->corpsenm = hatchling;
            if (dead_species(hatchling, true))
                kill_egg(o);
            else
                attach_egg_hatch_timeout(o);
        }
        break;
    case TIN:
        // Clears the spinach mark, since the tin now holds meat. A dead species leaves it empty,
        // and one that is unique or has no corpse or nutrition leaves the contents as created.
        o->spe = 0;
        if (dead_species(m, false))
            o->corpsenm = NON_PM;
        else if (!(pm.geno & G_UNIQ) && !(pm.geno & G_NOCORPSE) && pm.cnutrit > 0)
            o->corpsenm = m;
        break;
    case STATUE:
        o->corpsenm = m;
        if (pm.msize == 0)
            delete_contents(o);
        break;
    default: break;
    }
}

void apply_curse_state(obj *o, const wish_request &w, int wishtype)
{
    // Bad luck turns both "blessed" and "uncursed" into cursed. The blessing is removed first, so
    // the two states never meet.
    const bool unlucky = luck_is_negative() && !debug_mode();
    if (w.cursed) {
        curse(o);
    } else if (w.uncursed) {
        unbless(o);
        uncurse(o);
        if (unlucky)
            curse(o);
    } else if (w.blessed && wishtype > 0) {
        if (unlucky) {
            unbless(o);
            curse(o);
        } else {
            uncurse(o);
            bless(o);
        }
    } else if (w.sign < 0) {
        curse(o);
    }
}

void apply_erosion(obj *o, const wish_request &w)
{
    const int material = objects[o->otyp].oc_material;
    const bool iron = material == MAT_IRON, copper = material == MAT_COPPER;
    if (!iron && !copper && !is_flammable(o) && !is_rottable(o) && o->otyp != CRYSKNIFE)
        return;
    // The first kind of erosion takes on burnable things and iron, the second on iron, copper and
    // things that rot. Words that do not suit the material are dropped.
    if (w.erosion1 && (is_flammable(o) || iron))
        o->oeroded = unsigned(w.erosion1);
    if (w.erosion2 && (iron || copper || is_rottable(o)))
        o->oeroded2 = unsigned(w.erosion2);
    // Proofing is refused when erosion was also asked for. A crysknife passes the material test
    // above for the sake of this line.
    if (w.proof && !w.erosion1 && !w.erosion2 && (!luck_is_negative() || debug_mode()))
        o->oerodeproof = 1;
}

void apply_special_flags(obj *o, const wish_request &w, int wishtype)
{
    if (wishtype > 0) {
        if (w.poisoned) {
            // The same field marks a poisoned weapon and a trapped box or tin. Other food is given
            // a very early age instead.
            const int skill = objects[o->otyp].oc_subtyp;
            if (o->oclass == OCLASS_WEAPON && skill >= -26 && skill <= -22)
                o->otrapped = !luck_is_negative();
            else if (o->otyp == LARGE_BOX || o->otyp == CHEST || o->otyp == TIN)
                o->otrapped = 1;
            else if (o->oclass == OCLASS_FOOD)
                o->age = 1;
        }
        if (w.greased)
            o->greased = 1;
    }
    if (w.diluted && o->oclass == OCLASS_POTION && o->otyp != POT_WATER)
        o->oeroded = 1;  // a potion's first erosion bit marks it diluted
}

// Names the object; an artifact may not stay. &zeroobj when it vanished.
obj *apply_name(obj *o, const wish_request &w, int wishtype)
{
    if (w.name.empty())
        return o;
    std::string name = w.name;
    int16_t artifact_type = 0;
    // The artifact's own spelling is used only when its type matches the object's; otherwise the
    // text stands as the player typed it.
    if (const char *artifact = artifact_name(name.c_str(), &artifact_type);
        artifact && artifact_type == o->otyp)
        name = artifact;
    o = oname(o, name.c_str());
    if (!o->oartifact)
        return o;
    o->quan = 1;
    // The conduct is broken even when the artifact slips away below.
    break_conduct(conduct_artiwish);
    if (debug_mode())
        return o;
    const aligntyp alignment = artifact_alignment(o);
    int n = nartifact_exist();
    if (alignment != A_NONE && alignment != u.ualign.type)
        n += flags.challenge ? 2 : 1;
    // With n at 4 an ordinary wish keeps the artifact on a draw of 0 or 1, two chances in four,
    // and wishtype 3 has three. Up to n = 2 an ordinary wish always keeps it. A quest artifact is
    // refused without a draw.
    if (!is_quest_artifact(o) && rn2_on_rng(std::max(n, 1), rng_artifact_wish) <= (wishtype == 3 ? 2 : 1))
        return o;
    // Takes back the artifact's existence, and must precede the freeing because the name is read
    // from the object.
    mark_artifact_extant(o, obj_name(o), false);
    obfree(o, nullptr);
    pline(msgc_nospoil, "For a moment, you feel something in your %s, but it disappears!",
          makeplural(body_part(PART_HAND)));
    return &zeroobj;
}

obj *make_gold(wish_request &w)
{
    const int32_t amount = std::max<int32_t>(1, debug_mode() ? w.count : std::min(w.count, max_gold_wish));
    obj *o = mksobj(level, GOLD_PIECE, false, false, rng_main);
    o->quan = amount;
    o->owt = uint32_t(weight(o));
    return o;
}

obj *create(wish_request &w, int wishtype)
{
    // The species was parsed apart from "scale mail", so the two are joined here by the offset
    // from the gray dragon, which needs both lists in the same order.
    if (w.otyp == SCALE_MAIL && is_dragon(w.species)) {
        w.otyp = GRAY_DRAGON_SCALE_MAIL + (w.species - PM_GRAY_DRAGON);
        w.species = NON_PM;
    }
    if (w.otyp) {
        const int otyp = allowed_type(w.otyp, wishtype);
        // Venom is otherwise only ever made in flight, where it has nothing to initialise.
        const bool init = objects[otyp].oc_class != OCLASS_VENOM;
        return otyp ? mksobj(level, otyp, init, false, rng_main) : nullptr;
    }
    obj *o = mkobj(level, w.oclass, false, rng_main);
    if (!o)
        panic("Could not produce object of class in wish");
    return o;
}

void light_if_asked(obj *o, const wish_request &w)
{
    if (w.lit != 1 || !burns(o->otyp))
        return;
    // The object lies on the hero's square only while the burning starts, and is then taken off
    // again because the caller expects a free object.
    place_object(o, level, u.ux, u.uy);
    begin_burn(o, false);
    obj_extract_self(o);
}

void finish(obj *o, const wish_request &w)
{
    if (w.partly_eaten && o->oclass == OCLASS_FOOD) {
        // A corpse takes its nutrition from its species, other food from its type; a value of 800
        // leaves 400.
        const bool corpse = o->otyp == CORPSE && o->corpsenm >= 0 && o->corpsenm < num_species;
        o->oeaten = (corpse ? mons[o->corpsenm].cnutrit : objects[o->otyp].oc_nutrition) / 2u;
    }
    // Weighed last, after quantity, species, contents and eaten part are settled. The extra for a
    // "very heavy" ball has to follow, or weighing would overwrite it.
    o->owt = uint32_t(weight(o));
    if (w.very && o->otyp == HEAVY_IRON_BALL)
        o->owt += 160;
}

}  // namespace

// The order matters: the species step may reset what store_spe wrote, the curse state follows the
// enchantment's sign, and naming comes late because it may destroy the object.
obj *make_wished_object(wish_request &w, int wishtype)
{
    if (w.otyp == GOLD_PIECE)
        return make_gold(w);
    obj *o = create(w, wishtype);
    if (!o)
        return nullptr;
    if (w.letter)
        o->invlet = w.letter;
    light_if_asked(o, w);
    if (w.count > 0)
        grant_count(o, w, wishtype);
    store_spe(o, w, wished_spe(o, w, wishtype));
    if (w.species != NON_PM && w.species >= 0 && w.species < num_species) {
        apply_species(o, w.species);
        // A statue's spe holds the historic mark, which is set only when a species was asked for.
        if (o->otyp == STATUE)
            o->spe = w.historic;
    }
    apply_curse_state(o, w, wishtype);
    apply_erosion(o, w);
    // Outside debug mode a wand of wishing counts as recharged once already, whatever the text
    // said.
    if (o->oclass == OCLASS_WAND)
        o->recharged = unsigned(o->otyp == WAN_WISHING && !debug_mode() ? 1 : w.recharged);
    apply_special_flags(o, w, wishtype);
    o = apply_name(o, w, wishtype);
    // zeroobj is a shared marker and not a new object, so it must not reach finish(), which writes
    // to its argument.
    if (o == &zeroobj)
        return o;
    finish(o, w);
    return o;
}
