// Erosion by fire, rust, rot and corrosion; grease; fire and acid on objects and chains.
// Water is in erosion_water. Callers learn from the results whether anything changed.

#include "erosion.h"

#include <iterator>

#include "combat_msg.h"
#include "gamestate.h"
#include "invent.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_names.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "prop.h"
#include "rng.h"
#include "shk.h"
#include "terrain.h"
#include "timer.h"
#include "vision.h"
#include "worn.h"

namespace {

// clang-format off
//                                         burn        rust      rot       corrode
constexpr const char *erode_action[] = {"smoulder", "rust",   "rot",    "corrode"};
// Both tables are indexed by erode_type, so their order must follow the enum; the assertion below
// checks only their length. erode_obj turns away other values before they can be used as an index.
constexpr const char *erode_msg[]    = {"burnt",    "rusted", "rotten", "corroded"};
// clang-format on
static_assert(std::size(erode_action) == 4 && std::size(erode_msg) == 4);

constexpr const char *grease_text = "protected by the layer of grease!";

bool is_candle_wax(const obj *o) { return o->otyp == TALLOW_CANDLE || o->otyp == WAX_CANDLE; }

int material_of(const obj *o) { return objects[o->otyp].oc_material; }

// Iron both rusts and corrodes, while copper only corrodes. Candles are named separately so that
// they burn whatever is_flammable says of them.
bool vulnerable(const obj *o, erode_type type)
{
    switch (type) {
    case ERODE_BURN: return is_flammable(o) || is_candle_wax(o);
    case ERODE_RUST: return material_of(o) == MAT_IRON;
    case ERODE_ROT: return is_rottable(o);
    case ERODE_CORRODE: return material_of(o) == MAT_IRON || material_of(o) == MAT_COPPER;
    }
    return false;
}

// Who an object's erosion is told about: the hero, a monster the hero sees, or the object
// itself lying in view.
struct erosion_view {
    monst *victim;  // &youmonst, the carrier, or null
    bool vismon;
    bool visobj;
};

erosion_view view_of(obj *o)
{
    erosion_view v{nullptr, false, false};
    if (o->where == OBJ_INVENT)
        v.victim = &youmonst;
    else if (o->where == OBJ_MINVENT)
        v.victim = o->ocarry;
    v.vismon = v.victim && v.victim != &youmonst && (msensem(&youmonst, v.victim) & 0x100017);
    // An object with no carrier is taken to lie at bhitpos, so callers working on loose objects
    // need that set to the right square. The bounds are checked before cansee is asked about it.
    v.visobj = !v.victim && bhitpos.x >= 0 && bhitpos.x < map_cols && bhitpos.y >= 0 &&
               bhitpos.y < map_rows && cansee(bhitpos.x, bhitpos.y);
    return v;
}

const char *plural_be(const obj *o) { return o->quan == 1 ? "is" : "are"; }

// Nothing is said for an object without a carrier, even in plain view; say_somehow, by contrast,
// has a line for that case.
void say_not_affected(obj *o, const char *ostr, const erosion_view &v)
{
    if (v.victim == &youmonst)
        pline_implied(combat_msgc(nullptr, &youmonst, cr_immune), "Your %s %s not affected.",
                      ostr, plural_be(o));
    else if (v.vismon)
        pline_implied(combat_msgc(nullptr, v.victim, cr_immune), "%s %s %s not affected.",
                      s_suffix(Monnam(v.victim)), ostr, plural_be(o));
}

void say_somehow(obj *o, const char *ostr, const erosion_view &v)
{
    if (v.victim == &youmonst)
        pline_implied(combat_msgc(nullptr, &youmonst, cr_miss), "Somehow, your %s %s not affected.",
                      ostr, plural_be(o));
    else if (v.vismon)
        pline_implied(combat_msgc(nullptr, v.victim, cr_miss), "Somehow, %s %s %s not affected.",
                      s_suffix(mon_nam(v.victim)), ostr, plural_be(o));
    else if (v.visobj)
        pline_implied(combat_msgc(nullptr, nullptr, cr_miss), "Somehow, the %s %s not affected.",
                      ostr, plural_be(o));
}

void say_completely(obj *o, const char *ostr, erode_type type, const erosion_view &v)
{
    const char *verb = otense(o, u_have_property(BLINDED, any_reason, false) ? "feel" : "look");
    if (v.victim == &youmonst)
        pline(combat_msgc(nullptr, &youmonst, cr_immune), "Your %s %s completely %s.", ostr,
              verb, erode_msg[type]);
    else if (v.vismon)
        pline(combat_msgc(nullptr, v.victim, cr_immune), "%s %s %s completely %s.",
              s_suffix(Monnam(v.victim)), ostr, otense(o, "look"), erode_msg[type]);
    else if (v.visobj)
        pline(combat_msgc(nullptr, nullptr, cr_immune), "The %s %s completely %s.", ostr,
              otense(o, "look"), erode_msg[type]);
}

void say_step(obj *o, const char *ostr, erode_type type, int level_now, const erosion_view &v)
{
    // level_now is the level before the step, so 0 gives "rusts", 1 "rusts further" and 2, about
    // to become 3, "rusts completely". It has to be called ahead of erode_one_step with the old
    // level.
    const char *adverb = level_now == 0 ? "" : level_now == 1 ? " further" : " completely";
    const char *verb = otense(o, erode_action[type]);
    if (v.victim == &youmonst)
        pline(msgc_itemloss, "Your %s %s%s!", ostr, verb, adverb);
    else if (v.vismon)
        pline(combat_msgc(nullptr, v.victim, cr_hit), "%s %s %s%s!", s_suffix(Monnam(v.victim)),
              ostr, verb, adverb);
    else if (v.visobj)
        pline(combat_msgc(nullptr, nullptr, cr_hit), "The %s %s%s!", ostr, verb, adverb);
}

int erosion_level(obj *o, erode_type type)
{
    // A candle's level follows from its remaining fuel and is written back here, so merely asking
    // changes the object. The clamp keeps a long candle, such as one with 400 left (-4 by the
    // formula), from storing a negative number in an unsigned field.
    if (type == ERODE_BURN && is_candle_wax(o)) {
        const int recomputed = candle_erosion_level(o->age);
        o->oeroded = uint32_t(recomputed < 0 ? 0 : recomputed > 3 ? 3 : recomputed);
    }
    // Burning and rusting share one counter, rotting and corroding the other, so damage of one
    // kind counts towards the limit of its partner.
    return type == ERODE_BURN || type == ERODE_RUST ? int(o->oeroded) : int(o->oeroded2);
}

// Does not check the limit itself: erode_obj calls it only while the level is below 3.
void erode_one_step(obj *o, erode_type type)
{
    if (type == ERODE_BURN || type == ERODE_RUST)
        o->oeroded++;
    else
        o->oeroded2++;
    if (o->unpaid)
        costly_damage_obj(o);
    if (type == ERODE_BURN && is_candle_wax(o) && !o->lamplit) {
        // Taking 50 off the fuel matches one step of candle_erosion_level: from 151 to 101 moves
        // the level from 0 to 1. At 51 or less the fuel becomes 1, never 0, before the candle is
        // lit.
        o->age = o->age > 51 ? o->age - 50 : 1;
        begin_burn(o, false);
    }
    update_inventory();
}

}  // namespace

// Division truncates towards zero: 151 gives 0, 101 gives 1, 51 gives 2 and 1 gives 3. More than
// 200 gives a negative result, so callers must clamp it.
int candle_erosion_level(int fuelremaining) { return (151 - fuelremaining) / 50; }

// The order of the tests matters: grease takes the hit before the material is looked at, then come
// known immunity, hidden proofing, the blessing's luck and the level limit. Returns 0 when the
// object was left alone, and 1 when it eroded, its grease was hit or an unpaid item was charged
// for.
int erode_obj(obj *otmp, const char *ostr, erode_type type, bool check_grease, bool print)
{
    if (!otmp)
        return 0;
    if (type < ERODE_BURN || type > ERODE_CORRODE) {
        impossible("Invalid erosion type in erode_obj");
        return 0;
    }
    const erosion_view v = view_of(otmp);
    if (!ostr)
        ostr = cxname(otmp);
    const int now = erosion_level(otmp, type);
    // Grease stops only rust and corrosion; fire and rot go on to the other tests. The result is 1
    // whether or not the grease wore off, because grease_protect's answer is not used.
    if (check_grease && otmp->greased && (type == ERODE_RUST || type == ERODE_CORRODE)) {
        grease_protect(otmp, ostr, v.victim);
        return 1;
    }
    if (!vulnerable(otmp, type) || (otmp->oerodeproof && otmp->rknown)) {
        if (print)
            say_not_affected(otmp, ostr, v);
        return 0;
    }
    // The proofing was not known until now. It is told even when print is false, because the hero
    // learns of it here; with rknown set, the next attempt ends in the test above.
    if (otmp->oerodeproof) {
        say_somehow(otmp, ostr, v);
        otmp->rknown = 1;
        return 0;
    }
    // rnl is adjusted by Luck; with neutral Luck a blessed object is spared one time in four.
    if (otmp->blessed && !rnl(4)) {
        if (print)
            say_somehow(otmp, ostr, v);
        return 0;
    }
    if (now >= 3) {
        if (print)
            say_completely(otmp, ostr, type, v);
        // A fully eroded object cannot get worse, but an unpaid one still goes through
        // costly_damage_obj and counts as affected.
        if (!otmp->unpaid)
            return 0;
        costly_damage_obj(otmp);
        return 1;
    }
    // A real step is reported whatever print says; that flag silences only outcomes in which
    // nothing erodes.
    say_step(otmp, ostr, type, now, v);
    erode_one_step(otmp, type);
    return 1;
}

// Returns true when the grease wore off, which happens half the time. The object is spared in both
// cases, so the result tells about the grease and not about damage.
bool grease_protect(obj *otmp, const char *ostr, monst *victim)
{
    const bool seen_monster =
        victim && victim != &youmonst && (msensem(&youmonst, victim) & 0x100017);
    const msg_channel channel = combat_msgc(nullptr, victim, cr_miss);
    if (victim == &youmonst) {
        // aobjnam supplies both the name and the verb when no name is given; a given name needs
        // its verb fitted by vtense.
        if (ostr)
            pline(channel, "Your %s %s %s", ostr, vtense(ostr, "are"), grease_text);
        else
            pline(channel, "Your %s %s", aobjnam(otmp, "are"), grease_text);
    } else if (seen_monster) {
        if (ostr)
            pline(channel, "%s's %s %s %s", Monnam(victim), ostr, vtense(ostr, "are"),
                  grease_text);
        else
            pline(channel, "%s's %s %s", Monnam(victim), aobjnam(otmp, "are"), grease_text);
    }
    if (!rn2(2))
        return false;
    otmp->greased = 0;
    if (otmp->where == OBJ_INVENT) {
        pline(msgc_itemloss, "The grease dissolves.");
        update_inventory();
    }
    return true;
}

// Greased objects are spared, written scrolls go blank and everything else is left to erode_obj as
// corrosion.
void acid_damage(obj *otmp)
{
    if (!otmp)
        return;
    const erosion_view v = view_of(otmp);
    if (otmp->greased) {
        grease_protect(otmp, nullptr, v.victim);
        return;
    }
    if (otmp->oclass == OCLASS_SCROLL && otmp->otyp != SCR_BLANK_PAPER) {
        // Blindness hides only the message; the scroll is blanked all the same. The text comes
        // before the type changes so that it names the scroll as it was.
        if (!u_have_property(BLINDED, any_reason, false)) {
            if (v.victim == &youmonst)
                pline(combat_msgc(nullptr, &youmonst, cr_hit), "Your %s.", aobjnam(otmp, "fade"));
            else if (v.vismon)
                pline(combat_msgc(nullptr, v.victim, cr_hit), "%s's %s.", Monnam(v.victim),
                      aobjnam(otmp, "fade"));
        }
        otmp->otyp = SCR_BLANK_PAPER;
        otmp->spe = 0;
        return;
    }
    // Grease was dealt with above, so its check is switched off here. Blank scrolls take this path
    // too.
    erode_obj(otmp, nullptr, ERODE_CORRODE, false, true);
}
