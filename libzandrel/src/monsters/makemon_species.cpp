// The random species choice for a level, the level of a new monster, golem hit points, and
// the attitude rules: whether a new monster is peaceful and what killing it does to the
// hero's alignment.

#include "makemon.h"

#include "checkpoint.h"
#include "dungeon.h"
#include "gamestate.h"
#include "invent.h"
#include "mathutil.h"
#include "mondata.h"
#include "monst_types.h"
#include "obj_location.h"
#include "permonst.h"
#include "quest_text.h"
#include "rng.h"
#include "role.h"
#include "terrain.h"
#include "you.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

// Species 0..357 may be drawn; the long worm tail and the role species after it never are.
constexpr int drawable_species = PM_LONG_WORM_TAIL;
// Bounds the search in rndmonst_inner, which gives up with null after this many passes, and also
// times its switch from random draws to a walk through the range.
constexpr int max_species_tries = 999;
// The ignore bit that marks a class request (mkclass): no difficulty window, depth scaling.
constexpr int ignore_difficulty = 0x2000;

const dgn_topology &topology() { return gamestate.topology; }

bool dlev_is_elemental_plane(const d_level *dlev)
{
    // The Astral level is left out, so suits_plane puts no limit on species there.
    return In_endgame(dlev) && !on_level(dlev, &topology().d_astral_level);
}

bool species_gone(int mndx) { return mvitals[mndx].mvflags & (MV_EXTINCT | MV_GENOCIDED); }

// Whether a species other than an elemental suits the elemental plane dlev.
bool suits_plane(const d_level *dlev, const permonst *ptr)
{
    // Elementals are judged by home alone: a fire elemental on the Plane of Water is refused
    // before its swimming or resistances are looked at.
    if (ptr->mlet == McElemental)
        return is_home_elemental(dlev, ptr);
    if (on_level(dlev, &topology().d_water_level))
        return ptr->mflags1 & FlSwim;
    if (on_level(dlev, &topology().d_fire_level))
        return ptr->mresists & MR_FIRE;
    if (on_level(dlev, &topology().d_air_level))
        return ((ptr->mflags1 & FlFly) && ptr->mlet != McTrapper) || ptr->mlet == McEye ||
               ptr == &mons[PM_GHOST] || ptr == &mons[PM_SHADE] ||
               ptr == &mons[PM_AIR_ELEMENTAL] || ptr->mlet == McVortex ||
               (ptr->mflags1 & FlAmorphous);
    return true;  // the Plane of Earth accepts everything
}

unsigned level_alignment_mask(const d_level *dlev)
{
    // A special level's own alignment replaces that of its dungeon, even when it is zero.
    const s_level *special = Is_special(dlev);
    return special ? special->flags.align : gamestate.dungeons[dlev->dnum].flags.align;
}

int alignment_shift(unsigned mask, const permonst *ptr)
{
    // Each known mask adds up to 5 for alignments from -20 to 20. Under mask 4 a species at 20
    // gets 40 / 8 = 5, one at 0 gets 2 and one at -20 gets 0. Any other mask, zero included, adds
    // nothing.
    const int mal = ptr->maligntyp;
    switch (mask) {
    case 2: return (20 - std::abs(mal)) / 4;
    case 4: return (mal + 20) / 8;
    case 1: return (20 - mal) / 8;
    default: return 0;
    }
}

struct species_window {
    int minmlev, maxmlev;
};

species_window difficulty_window(const d_level *dlev)
{
    // At difficulty 12 the window is 2 to 7 while a level is being made; later, with a hero of
    // level 8, it is 2 to 10.
    const int zlevel = level_difficulty(dlev);
    species_window w{zlevel / 6, 0};
    if (in_mklev)
        w.maxmlev = zlevel > 10 ? zlevel - 5 : (zlevel + 1) / 2;
    else
        w.maxmlev = (zlevel + u.ulevel) / 2;
    if (flags.challenge) {
        w.maxmlev = w.maxmlev * 5 / 4;
        w.minmlev += 1;
        // Keeps the window from closing up. At difficulty 1 during level creation the bounds 0 and
        // 1 become 1 and 1, so the upper one is raised to 2.
        if (w.minmlev >= w.maxmlev)
            w.maxmlev = w.minmlev + 1;
    }
    return w;
}

// The out-of-depth scaling of a class request's frequency roll.
int scaled_maxgenprob(int distance)
{
    // The result roughly doubles every two steps: distances 1 to 6 give 15, 20, 30, 40, 60 and 80,
    // and anything above 14 gives 1280. Zero or a negative distance leaves 10, so shallow species
    // are not made rarer.
    constexpr int base = 10;
    if (distance > 14)
        return base * 128;
    if (distance == 1)
        return base * 3 / 2;
    if (distance >= 2 && distance % 2 == 0)
        return base << (distance / 2);
    if (distance >= 3)
        return base * 3 << ((distance - 1) / 2 - 1);
    return base;
}

// What one species request asks and what its level gives, worked out once: a request that
// cannot be met examines up to 999 candidates.
struct species_request {
    const d_level *dlev;
    char mclass;
    int ignoreflags;
    species_window window;
    unsigned alignment_mask;
    bool in_hell, rogue, elemental_plane;
};

species_request make_request(const d_level *dlev, char mclass, int ignoreflags)
{
    // The values go in by position, so they must keep the order of the fields; the three bools at
    // the end could be swapped without a compile error.
    return {dlev,
            mclass,
            ignoreflags,
            difficulty_window(dlev),
            level_alignment_mask(dlev),
            In_hell(dlev) != 0,
            dlev_is_rogue(dlev),
            dlev_is_elemental_plane(dlev)};
}

// Step 4.3: the checks on a freshly drawn species; false leaves no candidate.
bool passes_prefilter(const species_request &r, const permonst *ptr, rng stream)
{
    const species_window &w = r.window;
    if (!(r.ignoreflags & ignore_difficulty) &&
        (ptr->difficulty < w.minmlev || ptr->difficulty > w.maxmlev))
        return false;
    // Holds for class requests too: ignoring difficulty does not bring a species of positive
    // alignment into hell.
    if (r.in_hell && ptr->maligntyp > 0)
        return false;
    // A caller that ignores frequency skips the roll, so nothing is drawn from the stream here.
    if (r.ignoreflags & G_FREQ)
        return true;
    // A frequency of 2 with a shift of 3 gives 5, which passes half the time against the usual 10.
    int genprob = (ptr->geno & G_FREQ) + alignment_shift(r.alignment_mask, ptr);
    int maxgenprob = 10;
    if (r.ignoreflags & ignore_difficulty) {
        // Depth is measured from half the window's top. With a top of 10, a species of difficulty
        // 9 is 4 beyond it and rolls against 40, so a genprob of 5 passes one time in eight.
        if (genprob)
            maxgenprob = scaled_maxgenprob(ptr->difficulty - w.maxmlev / 2);
        // For a hero of level 1 this bars species above level 8. The roll below is still made, but
        // can never be less than zero.
        if (ptr->mlevel > 5 * u.ulevel + 3)
            genprob = 0;
    }
    return rn2_on_rng(maxgenprob, stream) < genprob;
}

bool capital_class(const permonst *ptr) { return ptr->mlet >= McAngel && ptr->mlet <= McZombie; }

// Step 4.1: whether an examined candidate is refused outright.
bool refused(const species_request &r, const permonst *ptr)
{
    // Needed for the quest's own candidate, which may be of another class than the one requested.
    if (r.mclass && ptr->mlet != r.mclass)
        return true;
    // Bits the caller ignores are cleared before the tests, so passing G_UNIQ lifts that refusal,
    // and the hell flags at the end can be lifted the same way.
    const int geno = ptr->geno & ~r.ignoreflags;
    if (geno & (G_NOGEN | G_UNIQ))
        return true;
    if (r.rogue && !r.mclass && !capital_class(ptr))
        return true;
    if (r.elemental_plane && !suits_plane(r.dlev, ptr))
        return true;
    return r.in_hell ? (geno & G_NOHELL) : (geno & G_HELL);
}

struct species_range {
    int lowest, end;
};

species_range class_range(char mclass)
{
    if (!mclass)
        return {0, drawable_species};
    // The search relies on the species of a class standing together in mons; a second, separate
    // run would never be found.
    int first = 0;
    while (first < drawable_species && mons[first].mlet != mclass)
        first++;
    if (first == drawable_species)
        panic("Tried to create monster of invalid class");
    int end = first + 1;
    // The run may go on past drawable_species, as that bound limits only where a class may start.
    while (end < num_species && mons[end].mlet == mclass)
        end++;
    return {first, end};
}

const permonst *rndmonst_inner(const d_level *dlev, char mclass, int ignoreflags, rng stream)
{
    const permonst *candidate = nullptr;
    // In the quest, six times in seven the first candidate comes from qt_montype. It skips the
    // difficulty window and the frequency roll, but must still get past refused.
    if (In_quest(dlev) && rn2_on_rng(7, stream))
        candidate = qt_montype(dlev, stream);
    const species_request request = make_request(dlev, mclass, ignoreflags);
    const species_range range = class_range(mclass);
    const int size = range.end - range.lowest;
    for (int tryct = max_species_tries; tryct >= 1; tryct--) {
        if (candidate && !refused(request, candidate)) {
            if (!species_gone(monsndx(candidate)))
                return candidate;
            // Once an extinct or genocided species turns up during level creation, the further
            // draws come from rng_main and no longer advance the caller's stream.
            if (in_mklev)
                stream = rng_main;
        }
        // When fewer tries remain than the range has species, random draws give way to a walk up
        // the table. With 358 species, try 357 takes index 0 and try 356 index 1. The prefilter
        // still applies to each.
        const int idx = size > tryct ? range.end - 1 - tryct
                                     : range.lowest + rn2_on_rng(size, stream);
        candidate = passes_prefilter(request, &mons[idx], stream) ? &mons[idx] : nullptr;
    }
    return nullptr;
}

}  // namespace

bool dlev_in_sokoban(const d_level *dlev) { return dlev->dnum == topology().d_sokoban_dnum; }

bool dlev_is_rogue(const d_level *dlev) { return on_level(dlev, &topology().d_rogue_level); }

int emitted_light_radius(const permonst *ptr)
{
    // The species flag word 2 bit 0x8000 gives a faint light; no row sets it today.
    constexpr uint32_t gives_light = 0x8000;
    if (ptr == &mons[PM_YELLOW_LIGHT])
        return 4;
    if (ptr == &mons[PM_FIRE_ELEMENTAL])
        return 2;
    return (ptr->mflags2 & gives_light) ? 1 : 0;
}

const permonst *rndmonst(const d_level *dlev, enum rng stream)
{
    // Null is a possible answer, when no candidate is accepted within the tries, so callers must
    // be ready for it.
    return rndmonst_inner(dlev, 0, 0, stream);
}

const permonst *mkclass(const d_level *dlev, char mclass, int ignoreflags, enum rng stream)
{
    return rndmonst_inner(dlev, mclass, ignoreflags | ignore_difficulty, stream);
}

// There is nothing to reset, as each request works out its window and range afresh.
void reset_rndmonst(int) {}

int adj_lev(const d_level *dlev, const permonst *ptr)
{
    if (ptr == &mons[PM_WIZARD_OF_ZADUZI]) {
        if (in_mklev)
            return 30;
        // Each recorded death adds a level: after 5 deaths the result is 35, and from 19 on it
        // stays at 49.
        return std::min(30 + int(mvitals[PM_WIZARD_OF_ZADUZI].died), 49);
    }
    const int mlevel = ptr->mlevel;
    if (mlevel >= 50)
        return 50;
    const int d = level_difficulty(dlev) - mlevel;
    // A level too easy for the species costs one level, however large the gap; a harder one adds a
    // level per five points. Species level 4 at difficulty 15 gives 4 + 11 / 5 = 6.
    int lvl = d < 0 ? mlevel - 1 : mlevel + d / 5;
    // Growth stops at one and a half times the species level, so level 4 never passes 6 and level
    // 1 stays at 1.
    lvl = std::min(lvl, std::min(3 * mlevel / 2, 49));
    return std::max(lvl, 0);
}

int golemhp(int mndx)
{
    // clang-format off
    //  species (table order)  hit points
    static constexpr struct { int16_t mndx; int16_t hp; } golems[] = {
        {PM_STRAW_GOLEM,   20}, {PM_PAPER_GOLEM,   20}, {PM_ROPE_GOLEM,   30},
        {PM_GOLD_GOLEM,    40}, {PM_LEATHER_GOLEM, 40}, {PM_WOOD_GOLEM,   50},
        {PM_FLESH_GOLEM,   40}, {PM_CLAY_GOLEM,    50}, {PM_STONE_GOLEM,  60},
        {PM_GLASS_GOLEM,   60}, {PM_IRON_GOLEM,    80},
    };
    // clang-format on
    static_assert(std::size(golems) == 11);
    for (const auto &g : golems)
        if (g.mndx == mndx)
            return g.hp;
    // Zero means the species is not in the table.
    return 0;
}

bool is_home_elemental(const d_level *dlev, const permonst *ptr)
{
    const dgn_topology &t = topology();
    if (ptr == &mons[PM_AIR_ELEMENTAL])
        return on_level(dlev, &t.d_air_level);
    if (ptr == &mons[PM_FIRE_ELEMENTAL])
        return on_level(dlev, &t.d_fire_level);
    if (ptr == &mons[PM_EARTH_ELEMENTAL])
        return on_level(dlev, &t.d_earth_level);
    if (ptr == &mons[PM_WATER_ELEMENTAL])
        return on_level(dlev, &t.d_water_level);
    return false;
}

bool peace_minded(const permonst *ptr)
{
    // The order of the tests decides: species flags outrank the quest roles, these outrank race,
    // and only then does the hero's alignment count.
    const int mal = ptr->maligntyp;
    if (ptr->mflags2 & FlPeaceful)
        return true;
    if (ptr->mflags2 & FlHostile)
        return false;
    if (ptr->msound == MsLeader || ptr->msound == MsGuardian)
        return true;
    if (ptr->msound == MsNemesis)
        return false;
    if (ptr->mflagsr & uint32_t(urace.lovemask))
        return true;
    if (ptr->mflagsr & uint32_t(urace.hatemask))
        return false;
    if (sgn(mal) != sgn(u.ualign.type))
        return false;
    if (mal < 0 && u_carries_amulet())
        return false;
    const int record = int(u.ualign.record) + carried_alignment();
    if (ptr->mflags2 & FlMinion)
        return record >= 0;
    if (ptr == &mons[PM_TITAN])
        return record > 7;
    // A record of -15 or lower gives n = 1, so the roll is surely 0 and the monster hostile; this
    // also keeps n positive. A record of 0 gives a 1 in 16 chance of hostility.
    const int n = record < -15 ? 1 : record + 16;
    if (rn2(n) == 0)
        return false;
    // Strongly aligned species are more reliable: alignment 0 is peaceful half the time, 10 eleven
    // times in twelve.
    return rn2(std::abs(mal) + 2) != 0;
}

void set_malign(monst *mtmp)
{
    int mal = mtmp->data->maligntyp;
    const epri *priest = mtmp->ispriest ? EPRI(mtmp) : nullptr;
    const emin *minion = mtmp->isminion ? EMIN(mtmp) : nullptr;
    if (priest || minion) {
        const aligntyp own = priest ? priest->shralign : minion->min_align;
        // A_NONE is kept unscaled, or the comparison with it below would fail.
        mal = own == A_NONE ? A_NONE : own * 5;
    }
    const bool coaligned = sgn(mal) == sgn(u.ualign.type);
    // The result depends on mpeaceful, so it has to be worked out again when that changes.
    const bool peaceful = mtmp->mpeaceful;
    const int absmal = std::abs(mal);
    int value;
    // The first matching case wins. A coaligned species of alignment 7 with neither attitude flag
    // gives 7 when hostile and -21 when peaceful.
    if (mtmp->data->msound == MsLeader)
        value = -20;
    else if (mal == A_NONE)
        value = peaceful ? 0 : 20;
    else if (mtmp->data->mflags2 & FlPeaceful)
        value = (peaceful ? -3 : 3) * std::max(5, absmal);
    else if (mtmp->data->mflags2 & FlHostile)
        value = coaligned ? 0 : std::max(5, absmal);
    else if (coaligned)
        value = peaceful ? -3 * std::max(3, absmal) : std::max(3, absmal);
    else
        value = absmal;
    // Tripling can leave the range of the field: -150 is stored as -128 instead of wrapping to a
    // positive value.
    mtmp->malign = schar(std::clamp(value, -128, 127));
}
