// How one creature perceives another (`msensem`): sight, infravision, x-ray, telepathy and
// the other senses, worm tails, and disguises seen only as what they pretend to be.

#include "prop.h"

#include "dungeon.h"
#include "encumbrance.h"
#include "gamestate.h"
#include "level_types.h"
#include "messages.h"
#include "mon_goal.h"
#include "monmove.h"
#include "monst_types.h"
#include "obj_types.h"
#include "permonst.h"
#include "prop_internal.h"
#include "terrain.h"
#include "vision.h"
#include "worm.h"
#include "worn.h"

namespace {

// Works out which senses let one creature perceive another and returns them as a bit mask. msensem
// turns away dead, off-map or separated creatures, then gather measures distance, line of effect,
// hiding and light once into a sensing record. The sense rules read that record independently and
// their bits are joined, so their order does not matter. Only then does msensem apply the two
// corrections that need the joined result: the known invisible creature and the disguise.
constexpr unsigned attacks_bit = 0x80000;  // mm_aggression: the first attacks the second

bool is_hero(const monst *mon) { return mon == &youmonst; }

// Where a creature stands, on which level, and how it hides.
struct party {
    const monst *mon;
    int x, y;
    struct level *lev;  // the level record the creature is on
    bool buried, underwater, hiding;
};

// The hero's position and state live in u, a monster's in its own record. A monster counts as
// underwater only when it is a McEel that is hiding, while the hero does so whenever u.uinwater is
// set.
party party_of(const monst *mon)
{
    if (is_hero(mon))
        return {mon, u.ux, u.uy, level, bool(u.uburied), bool(u.uinwater), bool(u.uundetected)};
    const bool sea_monster = mon->data->mlet == McEel;
    return {mon,          mon->mx,         mon->my, mon->dlevel, bool(mon->mburied),
            sea_monster && mon->mundetected, bool(mon->mundetected)};
}

bool off_map(int x, int y) { return x < 0 || y < 0 || x >= map_cols || y >= map_rows; }

// The distance stays squared, so every limit in the rules below is a square too: 9 is three
// squares in a straight line, 100 is ten and 144 is twelve.
int dist2(int x1, int y1, int x2, int y2)
{
    return (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
}

// One property of a creature, found out the first time a rule asks: each answer walks the
// creature's inventory, and most sightings are settled before most of them are needed.
class asked_property {
public:
    asked_property(const monst *mon, youprop property) : mon_(mon), property_(property) {}
    bool operator()() const
    {
        // -1 means not asked yet; afterwards the stored 0 or 1 is returned. The answer is never
        // refreshed, so the object must not outlive the sighting it was made for.
        if (answer_ < 0)
            answer_ = m_has_property(mon_, property_, any_reason, false) != 0;
        return answer_ != 0;
    }

private:
    const monst *mon_;
    youprop property_;
    mutable signed char answer_ = -1;
};

// What every sense rule below needs to know about one viewer and viewee.
struct sensing {
    sensing(const party &viewer, const party &viewee)
        : viewer(viewer), viewee(viewee), invisible(viewee.mon, INVIS),
          blind(viewer.mon, BLINDED), seeinv(viewer.mon, SEE_INVIS),
          has_infravision(viewer.mon, INFRAVISION), has_xray(viewer.mon, XRAY_VISION)
    {
    }
    bool infra() const
    {
        // The form's own flag is tried first, which spares the inventory walk behind
        // has_infravision.
        return (creature_form(viewee.mon)->mflags3 & FlInfravisible) &&
               ((creature_form(viewer.mon)->mflags3 & FlInfravision) || has_infravision());
    }
    bool xray_usable() const { return has_xray() && (!invisible() || seeinv()); }

    party viewer, viewee;
    char **vision = nullptr;  // the vision array for lines of effect, or null when engulfed
    int distance = 0;
    bool lineofsight = false, near = false, unhidden = false, lit = false;
    asked_property invisible, blind, seeinv;

private:
    asked_property has_infravision, has_xray;
};

bool square_lit(const sensing &s, int x, int y, int distance)
{
    // A squared distance of 2 is a diagonal neighbour (1 + 1), so a viewer makes out adjacent
    // squares even in the dark.
    if (distance <= 2)
        return true;
    // viz_array describes only the hero's current level, so temporary light counts only for a
    // viewer there. It is indexed by row first, whereas locations takes the column first.
    if (s.viewer.lev == level && viz_array && !off_map(x, y) && (viz_array[y][x] & TEMP_LIT))
        return true;
    return !off_map(x, y) && s.viewer.lev && s.viewer.lev->locations[x][y].lit;
}

sensing gather(const party &viewer, const party &viewee)
{
    sensing s(viewer, viewee);
    s.distance = dist2(viewer.x, viewer.y, viewee.x, viewee.y);
    // While the hero is engulfed, a sighting that involves the engulfer passes a null vision array
    // to clear_path.
    const bool engulfing = u.uswallow && (viewer.mon == u.ustuck || viewee.mon == u.ustuck);
    s.vision = engulfing ? nullptr : viz_array;
    const bool line_of_effect = clear_path(viewer.x, viewer.y, viewee.x, viewee.y, s.vision);
    // Burial of either one, a hiding viewee, or the water's surface between the two breaks sight.
    // Two creatures that are both underwater can still see each other.
    s.unhidden = !viewer.buried && !viewee.buried && viewer.underwater == viewee.underwater &&
                 !viewee.hiding;
    s.lineofsight = line_of_effect && s.unhidden;
    // A limit of 5 takes in a knight's move (4 + 1) but not two squares diagonally (4 + 4 = 8).
    s.near = s.lineofsight && s.distance <= 5;
    s.lit = square_lit(s, viewee.x, viewee.y, s.distance);
    return s;
}

unsigned sight_senses(const sensing &s)
{
    if (!s.lineofsight || s.blind())
        return 0;
    // The three cases exclude one another. A visible creature on a lit square gives sight, plus
    // infravision if that works too; in the dark infravision must do alone; an invisible one needs
    // see invisible as well as light or infravision.
    if (s.lit && !s.invisible())
        return SENSE_SIGHT | (s.infra() ? SENSE_INFRAVISION : 0);
    if (s.infra() && !s.invisible())
        return SENSE_INFRAVISION;
    if (s.invisible() && (s.lit || s.infra()) && s.seeinv())
        return SENSE_SEE_INVIS | SENSE_KNOWN_INVISIBLE;
    return 0;
}

unsigned telepathy_sense(const sensing &s)
{
    if ((creature_form(s.viewee.mon)->mflags1 & FlMindless) ||
        m_helpless(s.viewer.mon, hm_unconscious))
        return 0;
    // The reasons are kept, not just a yes or no, because a blind viewer may use telepathy from
    // any source at any distance, but a sighted one needs an item as the source and a viewee
    // within twelve squares.
    const unsigned t = m_has_property(s.viewer.mon, TELEPAT, any_reason, false);
    if ((t && s.blind()) || ((t & item_reasons) && s.distance <= 144))
        return SENSE_TELEPATHY;
    return 0;
}

unsigned xray_sense(const sensing &s)
{
    // Neither blindness nor a blocked line stops this sense, so it uses unhidden instead of
    // lineofsight. Three squares straight (9) are in reach, three across and one down (10) are
    // not.
    if (s.distance <= 9 && s.unhidden && s.xray_usable() && (s.lit || s.infra()))
        return SENSE_XRAY | (s.invisible() ? SENSE_KNOWN_INVISIBLE : 0);
    return 0;
}

unsigned other_senses(const sensing &s)
{
    const monst *viewer = s.viewer.mon, *viewee = s.viewee.mon;
    const permonst *viewer_form = creature_form(viewer), *viewee_form = creature_form(viewee);
    unsigned rv = 0;
    if (s.near && (viewer_form->mflags3 & FlScentTracker))
        rv |= SENSE_SCENT;
    if (m_has_property(viewer, DETECT_MONSTERS, any_reason, false))
        rv |= SENSE_DETECTION;
    if (mworn_warntype(viewer) & viewee_form->mflags2)
        rv |= SENSE_WARN_OF_MON;
    if (covetous_sense(viewer, viewee))
        rv |= SENSE_COVETOUS;
    const obj *viewee_inventory = is_hero(viewee) ? invent : viewee->minvent;
    if (viewer_form == &mons[PM_XORN] && money_cnt(viewee_inventory))
        rv |= SENSE_GOLD;
    return rv;
}

// The warning level test reads the hero's current form while it is polymorphed, else the
// viewee's species: only creatures above base level 3 are warned of.
bool warning_level_passes(const monst *viewee)
{
    const bool polymorphed = u.umonnum != u.umonster;
    const permonst *form = polymorphed ? creature_form(&youmonst) : creature_form(viewee);
    return form->mlevel > 3;
}

unsigned warning_sense(const sensing &s)
{
    // The cheap tests come first, before the property walk. The viewee is the first argument of
    // mm_aggression because the question is whether it would attack the viewer.
    if (s.distance <= 100 && warning_level_passes(s.viewee.mon) &&
        m_has_property(s.viewer.mon, WARNING, any_reason, false) &&
        (mm_aggression(s.viewee.mon, s.viewer.mon) & attacks_bit))
        return SENSE_WARNING;
    return 0;
}

unsigned worm_tail_sense(const sensing &s)
{
    const monst *worm = s.viewee.mon;
    // An invisible worm is ruled out only for a viewer who cannot see invisible.
    if (is_hero(worm) || !worm->wormno || !s.unhidden || !(!s.invisible() || s.seeinv()) ||
        s.blind())
        return 0;
    bool seen = false;
    // Distance and light are worked out anew for each segment, since s.distance and s.lit describe
    // only the square of the viewee itself. A segment counts if it is lit and has a clear path or
    // lies within x-ray range.
    walk_wsegs(worm, [&](xchar x, xchar y) {
        const int d = dist2(s.viewer.x, s.viewer.y, x, y);
        const bool reached = clear_path(s.viewer.x, s.viewer.y, x, y, s.vision) ||
                             (d <= 9 && s.xray_usable());
        seen = seen || (reached && square_lit(s, x, y, d));
    });
    return seen ? SENSE_WORM_TAIL : 0;
}

}  // namespace

unsigned msensem(const monst *viewer, const monst *viewee)
{
    // Must precede everything that uses the coordinates. The hero is exempt, as the position is
    // kept in u and not in the monster record.
    for (const monst *mon : {viewer, viewee})
        if (!is_hero(mon) && (mon->mx > map_cols - 1 || mon->my > map_rows - 1 ||
                              mon->mx < 0 || mon->my < 0 || mon->deadmonster))
            return 0;
    if (!level) {
        impossible("vision calculations during level creation");
        return 0;
    }
    // A monster on no level has a null identifier, which must not reach on_level.
    const d_level *viewer_at = creature_level_id(viewer), *viewee_at = creature_level_id(viewee);
    if (!viewer_at || !viewee_at || !on_level(viewer_at, viewee_at))
        return 0;

    const sensing s = gather(party_of(viewer), party_of(viewee));
    unsigned rv = sight_senses(s) | telepathy_sense(s) | xray_sense(s) | other_senses(s) |
                  warning_sense(s) | worm_tail_sense(s);
    // The viewer looks at a lit square in plain view and notices a creature there, yet not by a
    // visual sense or warning, so it must be invisible.
    if (s.lineofsight && rv && s.lit && !s.blind() && !(rv & (visual_senses | SENSE_WARNING)))
        rv |= SENSE_KNOWN_INVISIBLE;
    // A disguise replaces the visual senses with SENSE_DISGUISE and leaves the others, such as
    // telepathy, as they are. The protection asked about is the hero's, whoever the viewer is, and
    // counts only on the hero's current level.
    if (m_helpless(viewee, hm_mimicking) && (rv & visual_senses)) {
        const bool sees_through = s.viewer.lev == level &&
                                  u_have_property(PROT_FROM_SHAPE_CHANGERS, any_reason, false);
        if (!sees_through)
            rv = (rv & ~visual_senses) | SENSE_DISGUISE;
    }
    return rv;
}
