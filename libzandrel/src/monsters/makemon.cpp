// Monster creation: makemon's streams, square, species, record, hit points, per-class and
// per-species set-up, groups and gear. The species choice and the attitude rules live in
// makemon_species.cpp, the starting gear in makemon_inv.cpp.

#include "makemon.h"

#include "display.h"
#include "do_name.h"
#include "dungeon.h"
#include "gamestate.h"
#include "level.h"
#include "level_types.h"
#include "light.h"
#include "mathutil.h"
#include "messages.h"
#include "mkobj.h"
#include "mon.h"
#include "mon_cham.h"
#include "mon_goal.h"
#include "mondata.h"
#include "monmove.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"
#include "quest_text.h"
#include "rng.h"
#include "role.h"
#include "teleport_pos.h"
#include "terrain.h"
#include "terrain_query.h"
#include "vision.h"
#include "worm.h"
#include "worn.h"
#include "you.h"

#include <cstdint>

namespace {

// Both coordinates must match for a random square; if only one matches, choose_square treats the
// pair as a real position.
constexpr int random_square_x = mu_unknown_x;
constexpr int random_square_y = mu_unknown_y;
// Random squares drawn before the search falls back to a scan of the whole level.
constexpr int max_random_square_tries = 1000;
// Acceptable squares in the hero's view that are redrawn outside level creation.
constexpr int max_seen_redraws = 50;
// Species draws for a random monster; the last is used whatever the square says.
constexpr int max_species_draws = 51;
// Tries for each statue around a cockatrice, so that a nest without floor cannot hang.
constexpr int max_statue_spot_tries = 100;
constexpr int cockatrice_statues = 6;

// Bits that new_record presets in mtrapseen for Sokoban natives that are not mindless.
constexpr unsigned sokoban_trap_knowledge = 0x1400;  // pits and holes
constexpr unsigned portal_trap_knowledge = 0x20000;

// Which generator serves which draws: species is used only to pick a random species, stats for the
// square, hit points, sex, set-up and gear.
struct creation_streams {
    rng species;
    rng stats;
};

// The create-effect flag is tested first and keeps stats on rng_main whatever the other bits say.
// For example, MKMON_CREATE_EFFECT with MKMON_RNG_ALL_LEVEL (0x3000) gives rng_u_create_monster
// and rng_main, while MKMON_RNG_ALL_LEVEL alone (0x1000) puts both on the level's stream. With no
// bit set, both are rng_main.
creation_streams choose_streams(int mmflags, struct level *lev)
{
    const rng lev_stream = rng_for_level(&lev->z);
    const bool species_bit = mmflags & MKMON_RNG_SPECIES_LEVEL;
    const bool all_bit = mmflags & MKMON_RNG_ALL_LEVEL;
    if (mmflags & MKMON_CREATE_EFFECT) {
        rng species = rng_main;
        if (all_bit && species_bit)
            species = rng_t_create_monster;
        else if (all_bit)
            species = rng_u_create_monster;
        else if (species_bit)
            species = rng_m_create_monster;
        return {species, rng_main};
    }
    if (all_bit) {
        if (!in_mklev && !on_level(&lev->z, &gamestate.topology.d_astral_level))
            impossible("Using level gen RNG for monster stats but !in_mklev");
        return {lev_stream, lev_stream};
    }
    return {species_bit ? lev_stream : rng_main, rng_main};
}

// The level must be compared as well as the coordinates, because u.ux and u.uy describe a square
// of the current level only.
bool hero_square(const struct level *lev, int x, int y)
{
    return lev == level && x == u.ux && y == u.uy;
}

// The bounded random-square search: draws, then (rarely) a scan that picks uniformly among
// every acceptable square, so that a full level gives up instead of hanging.
bool random_square(struct level *lev, const permonst *ptr, int mmflags, rng stats, coord *cc)
{
    // goodpos takes its species from a monster record, so a zeroed scratch record carries ptr.
    // Without a species the probe stays null and the test covers the square alone.
    monst scratch{};
    scratch.data = ptr;
    monst *probe = ptr ? &scratch : nullptr;
    // Only the water bit is passed on; the other creation flags are masked out before the position
    // code sees them.
    const unsigned gpflags = unsigned(mmflags & MKMON_WATER_OK);
    // Without a species the position test cannot see the hero, so its square is refused here.
    auto acceptable = [&](int x, int y) {
        return goodpos(lev, x, y, probe, gpflags) && !hero_square(lev, x, y);
    };
    int seen_redraws = 0;
    for (int tries = 0; tries < max_random_square_tries; tries++) {
        const int x = rn2_on_rng(map_cols, stats), y = rn2_on_rng(map_rows, stats);
        if (!acceptable(x, y))
            continue;
        // A redraw also uses up one of the 1000 tries. Once 50 visible squares have been passed
        // over, the next acceptable one is taken even if the hero sees it.
        if (!in_mklev && lev == level && cansee(x, y) && seen_redraws < max_seen_redraws) {
            seen_redraws++;
            continue;
        }
        *cc = {xchar(x), xchar(y)};
        return true;
    }
    // The fallback counts the acceptable squares, draws an index below that count, then walks the
    // map in the same order to reach it. Visibility plays no part here.
    int count = 0;
    for (int x = 0; x < map_cols; x++)
        for (int y = 0; y < map_rows; y++)
            count += acceptable(x, y);
    if (!count)
        return false;
    // pick drops only on acceptable squares, because the && skips the decrement elsewhere. With
    // count 3 and pick 1, the first acceptable square lowers pick to 0 and the second is taken.
    int pick = rn2_on_rng(count, stats);
    for (int x = 0; x < map_cols; x++)
        for (int y = 0; y < map_rows; y++)
            if (acceptable(x, y) && pick-- == 0) {
                *cc = {xchar(x), xchar(y)};
                return true;
            }
    return false;
}

// Step 2: the square, or false when the creature cannot be placed.
bool choose_square(struct level *lev, const permonst *ptr, int mmflags, rng stats, coord *cc)
{
    const unsigned gpflags = unsigned(mmflags & MKMON_WATER_OK);
    if (cc->x == random_square_x && cc->y == random_square_y) {
        // On success cc holds the drawn square, so the checks below see real coordinates instead
        // of the random-square marker.
        if (!random_square(lev, ptr, mmflags, stats, cc))
            return false;
    } else if (hero_square(lev, cc->x, cc->y) && !in_mklev) {
        // Outside level creation a request for the hero's own square means a square near the hero.
        // During level creation the hero's position is ignored.
        if (!enexto_core(cc, lev, u.ux, u.uy, ptr, gpflags))
            return false;
    }
    // This has to come before the monster grid is indexed with cc.
    if (!isok_position(cc->x, cc->y)) {
        impossible("invalid location in makemon()");
        return false;
    }
    // A buried monster does not block the square. With any other occupant the creation fails,
    // unless MKMON_NEARBY_OK allows a neighbouring square.
    const monst *there = lev->monsters[cc->x][cc->y];
    if (there && !there->mburied) {
        if (!(mmflags & MKMON_NEARBY_OK))
            return false;
        if (!enexto_core(cc, lev, cc->x, cc->y, ptr, gpflags))
            return false;
    }
    return true;
}

// Step 3 for a random species: the Sokoban boulder-thrower rule and the square's fitness.
const permonst *random_species(struct level *lev, const coord &cc, int mmflags, rng stream)
{
    monst scratch{};
    for (int draw = 1;; draw++) {
        const permonst *ptr = rndmonst(&lev->z, stream);
        // The limit is tested before the square, so draw 51 is returned even if it does not fit. A
        // null from rndmonst ends the search at once.
        if (!ptr || draw == max_species_draws)
            return ptr;
        // Only the first draw can be refused for throwing boulders; a thrower that comes up on
        // draw 2 or later passes on to the square test.
        if (draw == 1 && dlev_in_sokoban(&u.uz) && (ptr->mflags2 & FlRockThrow))
            continue;
        scratch.data = ptr;
        // A random square was chosen before any species was known, so the species has to be
        // matched to the square here.
        if (goodpos(lev, cc.x, cc.y, &scratch, unsigned(mmflags & MKMON_WATER_OK)))
            return ptr;
    }
}

// The role's own copies of the quest species stand in for the shared rows.
const permonst *quest_substitute(const permonst *ptr, int mndx)
{
    // The result may point at a role record instead of the shared row, so the caller takes mndx
    // before calling this and keeps using that index.
    if (mndx == quest_info(MsLeader))
        return &pm_leader;
    if (mndx == quest_info(MsGuardian))
        return &pm_guardian;
    if (mndx == quest_info(MsNemesis))
        return &pm_nemesis;
    return ptr;
}

int extension_kind(const permonst *ptr, int mmflags)
{
    // The flags override the species' own extension type, and the pet flag wins when both are set.
    if (mmflags & MKMON_PET_EXT)
        return MX_EDOG;
    if (mmflags & MKMON_MINION_EXT)
        return MX_EMIN;
    return ptr->pxtyp;
}

bool is_rider_species(int mndx)
{
    return mndx == PM_DEATH || mndx == PM_PESTILENCE || mndx == PM_FAMINE;
}

// Step 6.
int32_t starting_hp(monst *mtmp, struct level *lev, int mndx, rng stats)
{
    const permonst *ptr = mtmp->data;
    if (ptr->mlet == McGolem) {
        const int hp = golemhp(mndx);
        // Removing this draw would shift every later result taken from the same stream.
        rn2_on_rng(30, stats);  // drawn and unused, as replay expects
        return hp;
    }
    // Gives 30 to 60.
    if (is_rider_species(mndx))
        return 30 + rn2_on_rng(31, stats);
    // Such species have fixed hit points and replace the level set by adj_lev: mlevel 50 gives 88
    // hit points and m_lev 22.
    if (ptr->mlevel > 49) {
        const int hp = 2 * ptr->mlevel - 12;
        mtmp->m_lev = uint8_t(hp / 4);
        return hp;
    }
    const int lvl = mtmp->m_lev;
    // Relies on the species order: dragons listed after PM_YOUNG_YELLOW_DRAGON take this branch.
    // At level 15 the result is 120 in the endgame and 90 to 105 elsewhere.
    if (ptr->mlet == McDragon && mndx > PM_YOUNG_YELLOW_DRAGON)
        return In_endgame(&lev->z) ? 8 * lvl : 6 * lvl + rn2_on_rng(lvl + 1, stats);
    // The general formula would give 0 at level 0, so these creatures get 1 to 4 instead.
    if (lvl == 0)
        return 1 + rn2_on_rng(4, stats);
    // Ranges from 3 to 6 times the level: level 5 gives 15 to 30, or 45 to 90 for an elemental on
    // its home plane.
    const int hp = 3 * lvl + rn2_on_rng(3 * lvl + 1, stats);
    return is_home_elemental(&lev->z, ptr) ? 3 * hp : hp;
}

bool resists_sleep_innately(const permonst *ptr) { return ptr->mresists & MR_SLEEP; }

bool is_foocubus(const permonst *ptr) { return ptr == &mons[PM_SUCCUBUS] || ptr == &mons[PM_INCUBUS]; }

// Whether a creature of the species may be put to sleep at creation.
bool may_sleep(const permonst *ptr)
{
    // Shared by the level-creation sleep and the group sleep, so both spare the same species.
    return !resists_sleep_innately(ptr) && !(ptr->mflags1 & FlMindless) && !is_foocubus(ptr);
}

// The room floor squares around a cockatrice get six statues (during level creation).
void cockatrice_statues_around(struct level *lev, int x, int y)
{
    // A statue that finds no square within its tries is skipped, and the next one starts with a
    // full set of tries.
    for (int n = 0; n < cockatrice_statues; n++)
        for (int tries = 0; tries < max_statue_spot_tries; tries++) {
            // The offsets run from -4 to 5 across and from -2 to 3 down, so the area is not
            // centred on the creature. These draws do not use the stats stream passed to
            // class_setup.
            const int dx = 5 - rn2(10), dy = 3 - rn2(6);
            const int sx = x + dx, sy = y + dy;
            // The creature's own square is excluded. Objects are not looked at, so two statues may
            // share a square.
            if ((dx || dy) && isok_position(sx, sy) && lev->locations[sx][sy].typ == ROOM) {
                mksobj_at(STATUE, lev, sx, sy, true, false, rng_main);
                break;
            }
        }
}

bool is_hider_under(const permonst *ptr) { return ptr->mflags1 & FlConceal; }

// Step 12.
void class_setup(monst *mtmp, struct level *lev, int x, int y, rng stats)
{
    const permonst *ptr = mtmp->data;
    const int mndx = monsndx(ptr);
    switch (ptr->mlet) {
    case McCockatrice:
        if (in_mklev && (mndx == PM_CHICKATRICE || mndx == PM_COCKATRICE))
            cockatrice_statues_around(lev, x, y);
        break;
    case McEye:
    case McElemental:
    case McWraith:
        // The three classes share one case, but only these three species become invisible; the
        // rest of each class is left as it is.
        if (mndx == PM_STALKER || mndx == PM_BLACK_LIGHT || mndx == PM_GHOST)
            mtmp->minvis = mtmp->perminvis = 1;
        break;
    case McImp:
        if (mndx == PM_LEPRECHAUN)
            mtmp->msleeping = 1;
        break;
    case McMimic:
        set_mimic_sym(mtmp, lev, stats);
        break;
    case McNymph:
    case McJabberwock:
        if (rn2_on_rng(5, stats))
            mtmp->msleeping = 1;
        break;
    case McOrc:
        // Overrides the attitude set in new_record, so orcs are hostile to an elven hero even when
        // peace_minded said otherwise.
        if (urace.malenum == PM_ELF)
            mtmp->mpeaceful = 0;
        break;
    case McSpider:
    case McSnake:
        // The object must be made before the hiding test below, since a hider needs something on
        // its square to start undetected.
        if (in_mklev && x && y)
            mkobj_at(RANDOM_CLASS, lev, x, y, true, stats);
        if (is_hider_under(ptr) && lev->objects[x][y] && !mtmp->mpeaceful)
            mtmp->mundetected = 1;
        break;
    case McUnicorn:
        // Runs after new_record has applied MKMON_HOSTILE, so a unicorn whose alignment sign
        // matches the hero's is peaceful despite that flag. Two zero alignments also match.
        if ((ptr->mflags2 & FlJewels) && sgn(ptr->maligntyp) == sgn(u.ualign.type))
            mtmp->mpeaceful = 1;
        break;
    case McBat:
        if (In_hell(&lev->z) &&
            (mndx == PM_BAT || mndx == PM_GIANT_BAT || mndx == PM_VAMPIRE_BAT))
            mon_adjust_speed(mtmp, 2, nullptr);
        break;
    case McEel:
        if (is_pool(lev, x, y))
            mtmp->mundetected = 1;
        break;
    default:
        break;
    }
}

// Step 14 for species that are not shape-changers; the record may move (naming).
monst *species_setup(monst *mtmp, struct level *lev, int mmflags, rng stats)
{
    // The gifts below honour this flag, but the counters and the ghost's name do not depend on it.
    const bool allow = !(mmflags & MKMON_EMPTY_HANDED);
    const permonst *ptr = mtmp->data;
    switch (monsndx(ptr)) {
    case PM_VLAD_THE_IMPALER:
        if (allow)
            mongets(mtmp, CANDELABRUM_OF_INVOCATION, stats);
        break;
    case PM_CROESUS:
        if (allow)
            mongets(mtmp, TWO_HANDED_SWORD, stats);
        break;
    case PM_WIZARD_OF_ZADUZI:
        mtmp->iswiz = 1;
        // Counted before the test below, so a count of 1 means this is the only one so far.
        flags.no_of_wizards++;
        if (flags.no_of_wizards == 1 && on_level(&lev->z, &gamestate.topology.d_earth_level) &&
            allow)
            mongets(mtmp, SPE_DIG, stats);
        break;
    case PM_DJINNI:
        flags.djinni_count++;
        break;
    case PM_GHOST:
        flags.ghost_count++;
        if (!(mmflags & MKMON_UNNAMED))
            mtmp = christen_monst(mtmp, rndghostname());
        break;
    case PM_PESTILENCE:
        if (allow)
            mongets(mtmp, POT_SICKNESS, stats);
        break;
    default:
        if (ptr->msound == MsNemesis && allow)
            mongets(mtmp, BELL_OF_OPENING, stats);
        break;
    }
    return mtmp;
}

// Step 14: a shape-changer takes a random form, anything else its species' set-up.
monst *shape_or_species_setup(monst *mtmp, struct level *lev, int mmflags, rng stats)
{
    // Zero means the species is not a shape-changer.
    const int cham = pm_to_cham(monsndx(mtmp->data));
    if (!cham)
        return species_setup(mtmp, lev, mmflags, stats);
    // Drawn before the protection test, so the stream advances equally whether or not the form is
    // used.
    const permonst *form = rndmonst(&lev->z, stats);
    if (u_have_property(PROT_FROM_SHAPE_CHANGERS, any_reason, false)) {
        mtmp->cham = 0;
    } else {
        // The true identity is recorded before the change of form. Under protection cham is 0 and
        // the creature keeps its own shape.
        mtmp->cham = unsigned(cham);
        newcham(mtmp, form, false, false);
    }
    return mtmp;
}

// Step 15 during level creation.
void mklev_sleep(monst *mtmp, rng stats)
{
    const permonst *ptr = mtmp->data;
    const bool common_demon = (ptr->mflags2 & FlDemon) && !(ptr->mflags2 & (FlLord | FlPrince));
    const int mndx = monsndx(ptr);
    if (!common_demon && mndx != PM_WUMPUS && mndx != PM_LONG_WORM && mndx != PM_GIANT_EEL)
        return;
    // The draw comes first in the condition, so it is used up even for a species that may not
    // sleep. Four in five of those that may are put to sleep.
    if (rn2_on_rng(5, stats) && may_sleep(ptr))
        mtmp->msleeping = 1;
}

// Step 16: bribing demon princes wait unseen, unless the hero wields Excalibur.
constexpr int excalibur_artifact = 1;

void bribing_prince_setup(monst *mtmp)
{
    const permonst *ptr = mtmp->data;
    if (!(ptr->mflags2 & FlPrince) || ptr->msound != MsBribe)
        return;
    mtmp->minvis = mtmp->perminvis = 1;
    mtmp->mpeaceful = 1;
    mtmp->mavenge = 0;
    const obj *wielded = which_armor(&youmonst, os_wep);
    // Excalibur undoes only the peaceful attitude; the prince stays invisible.
    if (wielded && wielded->oartifact == excalibur_artifact) {
        mtmp->mpeaceful = 0;
        mtmp->mtame = 0;
    }
}

// Step 17, for the species asked for: a shape-changer that took a long worm's form grew
// its body in the change, and a second one would leave the first on the level unowned.
void long_worm_setup(monst *mtmp, int mndx, struct level *lev, int x, int y, rng stats)
{
    // mndx is the index of the species requested, not of the form the creature may have taken
    // since.
    if (mndx != PM_LONG_WORM)
        return;
    mtmp->wormno = uint8_t(get_wormno(lev));
    // A worm number of 0 means none was available, and the worm then gets no body. Otherwise
    // initworm receives 0 to 4.
    if (mtmp->wormno) {
        initworm(mtmp, rn2_on_rng(5, stats));
        place_worm_tail_randomly(mtmp, xchar(x), xchar(y), stats);
    }
}

// Declared ahead because group_setup calls it, while its definition follows makemon.
void m_initgrp(monst *mtmp, struct level *lev, int x, int y, int n, int mmflags);

// Step 19: only a randomly chosen species brings its group.
void group_setup(monst *mtmp, struct level *lev, int x, int y, int mmflags, rng stats)
{
    const uint16_t geno = mtmp->data->geno;
    // The number passed is an upper bound, not the group size. A small group appears half the time
    // with bound 3; a large one always appears, with bound 10 two times in three and 3 otherwise.
    if (geno & G_SGROUP) {
        if (rn2_on_rng(2, stats))
            m_initgrp(mtmp, lev, x, y, 3, mmflags);
    } else if (geno & G_LGROUP) {
        m_initgrp(mtmp, lev, x, y, rn2_on_rng(3, stats) ? 10 : 3, mmflags);
    }
}

// Step 20; the record may move (naming a watchman).
monst *give_gear(monst *mtmp, struct level *lev, int mmflags, rng stats)
{
    // Clears whatever earlier steps put in the inventory and returns before any naming, weapons or
    // armour.
    if (mmflags & MKMON_EMPTY_HANDED) {
        discard_minvent(mtmp);
        mtmp->minvent = nullptr;
        return mtmp;
    }
    const int mndx = monsndx(mtmp->data);
    if (mndx == PM_WATCHMAN || mndx == PM_WATCH_CAPTAIN)
        mtmp = namewatchman(mtmp, lev);
    if (attacktype(mtmp->data, AtWeapon))
        m_initweap(lev, mtmp, stats);
    m_initinv(mtmp, stats);
    // Must follow both gear steps, so that the creature can put on what it has just been given.
    m_dowear(mtmp, true);
    return mtmp;
}

void waiting_setup(monst *mtmp, int mmflags)
{
    if (mmflags & MKMON_NO_WAIT)
        return;
    // The two bits are independent, so a species with both flags waits on both conditions.
    if (mtmp->data->mflags3 & FlWaitsForYou)
        mtmp->mstrategy |= MSTRAT_WAIT_HERO;
    if (mtmp->data->mflags3 & FlClose)
        mtmp->mstrategy |= MSTRAT_WAIT_CLOSE;
}

// Steps 5 to 11: the record, on lev's list and grid.
monst *new_record(const permonst *ptr, int mndx, struct level *lev, const coord &cc,
                  int mmflags, rng stats)
{
    monst *mtmp = newmonst(extension_kind(ptr, mmflags), 0);
    // The new record goes to the head of the level's list.
    mtmp->nmon = lev->monlist;
    lev->monlist = mtmp;
    mtmp->dlevel = lev;
    mtmp->m_id = next_ident();
    set_mon_data(mtmp, ptr, 0);
    // Remembers the leader by id rather than by pointer.
    if (ptr->msound == MsLeader)
        u.quest_status.leader_m_id = mtmp->m_id;
    mtmp->orig_mnum = int16_t(mndx);
    // Must precede starting_hp, which reads m_lev and may overwrite it.
    mtmp->m_lev = uint8_t(adj_lev(&lev->z, ptr));
    mtmp->mhp = mtmp->mhpmax = starting_hp(mtmp, lev, mndx, stats);
    // Drawn even for species of fixed sex, which keeps the number of draws independent of the
    // species; the flags below then override the result.
    mtmp->female = rn2_on_rng(2, stats);
    if (ptr->mflags2 & FlFemale)
        mtmp->female = 1;
    else if (ptr->mflags2 & FlMale)
        mtmp->female = 0;
    if (dlev_in_sokoban(&lev->z) && !(ptr->mflags1 & FlMindless)) {
        mtmp->mtrapseen = sokoban_trap_knowledge;
        if (ptr->msound == MsLeader)
            mtmp->mtrapseen |= portal_trap_knowledge;
    }
    place_monster(mtmp, cc.x, cc.y);
    mtmp->mcansee = mtmp->mcanmove = 1;
    // The explicit flag comes first. In Sokoban, species marked neither peaceful nor nasty are
    // hostile outright; the others are left to peace_minded. Later steps may still change the
    // result.
    if (mmflags & MKMON_HOSTILE)
        mtmp->mpeaceful = 0;
    else if (dlev_in_sokoban(&lev->z) && !(ptr->mflags2 & (FlPeaceful | FlNasty)))
        mtmp->mpeaceful = 0;
    else
        mtmp->mpeaceful = peace_minded(ptr);
    // Always drawn, although outside level creation the value is replaced below.
    mtmp->moveoffset = int16_t(rn2_on_rng(12, stats));
    if (!in_mklev) {
        // The 64-bit product avoids overflow on long games, and the correction keeps the offset
        // within 0 to 11. With moves 4 and mmove 9, 27 % 12 gives 3; with moves 0, -9 becomes 3.
        const int64_t phase = (int64_t(moves) - 1) * ptr->mmove % 12;
        mtmp->moveoffset = int16_t(phase < 0 ? phase + 12 : phase);
    }
    return mtmp;
}

}  // namespace

// Every refusal comes before propagate and new_record, so a null result leaves no record and no
// counted birth, though random draws may have been used. After that the order matters: later steps
// override attitude, sleep and visibility set by earlier ones, and mtmp must be reassigned
// wherever a step returns it.
monst *makemon(const permonst *ptr, struct level *lev, int x, int y, int mmflags)
{
    const creation_streams streams = choose_streams(mmflags, lev);
    // Noted now because choose_square may move cc off the hero's square.
    const bool at_hero = hero_square(lev, x, y);
    // Must be saved before ptr is filled in; it later decides whether a group comes along.
    const bool random_species_asked = !ptr;
    coord cc{xchar(x), xchar(y)};
    if (!choose_square(lev, ptr, mmflags, streams.stats, &cc))
        return nullptr;
    if (ptr) {
        if (mvitals[monsndx(ptr)].mvflags & MV_GENOCIDED)
            return nullptr;
    } else if (!(ptr = random_species(lev, cc, mmflags, streams.species))) {
        return nullptr;
    }
    // Taken before the substitution, so counting and set-up use the shared species index even when
    // the record uses the role's copy.
    const int mndx = monsndx(ptr);
    ptr = quest_substitute(ptr, mndx);
    propagate(mndx, !(mmflags & MKMON_UNCOUNTED), false);

    monst *mtmp = new_record(ptr, mndx, lev, cc, mmflags, streams.stats);
    class_setup(mtmp, lev, cc.x, cc.y, streams.stats);
    if (const int radius = emitted_light_radius(ptr))
        new_light_source(lev, cc.x, cc.y, radius, LS_MONSTER, mtmp);
    mtmp = shape_or_species_setup(mtmp, lev, mmflags, streams.stats);
    if (in_mklev) {
        mklev_sleep(mtmp, streams.stats);
    } else if (at_hero && lev == level) {
        newsym(mtmp->mx, mtmp->my);
        set_apparxy(mtmp);
    }
    bribing_prince_setup(mtmp);
    long_worm_setup(mtmp, mndx, lev, cc.x, cc.y, streams.stats);
    set_malign(mtmp);
    if (random_species_asked)
        group_setup(mtmp, lev, cc.x, cc.y, mmflags, streams.stats);
    mtmp = give_gear(mtmp, lev, mmflags, streams.stats);
    waiting_setup(mtmp, mmflags);
    // Redraws the square once all set-up that can change the creature's appearance is done.
    if (!in_mklev && lev == level)
        newsym(mtmp->mx, mtmp->my);
    return mtmp;
}

namespace {

// Companions of a group species around (x, y), each next to the one before.
void m_initgrp(monst *mtmp, struct level *lev, int x, int y, int n, int mmflags)
{
    const rng stream = (mmflags & MKMON_RNG_ALL_LEVEL) ? rng_for_level(&lev->z) : rng_main;
    // Gives 1 to n before scaling. With n 10 and a result of 8, difficulty 2 leaves 2 companions
    // and difficulty 4 leaves 4; a result of 3 at difficulty 2 becomes 0 and is raised to 1.
    // Difficulty 0 or below skips the scaling.
    int cnt = 1 + rn2_on_rng(n, stream);
    const int difficulty = level_difficulty(&lev->z);
    if (difficulty > 0) {
        if (difficulty <= 2)
            cnt /= 4;
        else if (difficulty <= 4)
            cnt /= 2;
        if (cnt < 1)
            cnt = 1;
    }
    const permonst *ptr = mtmp->data;
    const bool leader_sleeps = mtmp->msleeping;
    coord from{xchar(x), xchar(y)};
    for (int i = 0; i < cnt; i++) {
        coord cc;
        // When no square is found, from stays put and the next companion tries from the same
        // place.
        if (!enexto(&cc, lev, from.x, from.y, ptr))
            continue;
        from = cc;
        // The species is given explicitly, so this call brings no group of its own and the
        // recursion stops after one level.
        monst *member = makemon(ptr, lev, cc.x, cc.y, mmflags);
        if (!member)
            continue;
        // Companions fall asleep half the time beside a sleeping leader and a quarter of the time
        // otherwise. This never wakes one that makemon already put to sleep.
        if (rn2_on_rng(leader_sleeps ? 2 : 4, stream) == 0 && may_sleep(ptr))
            member->msleeping = 1;
    }
}

}  // namespace
