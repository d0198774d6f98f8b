// What a dead monster leaves: whether it leaves a corpse (exploding species explode instead),
// the corpse or special remains, and the statue of a monster turned to stone.

#include "mon_death.h"

#include "body_part.h"
#include "display.h"
#include "do_drop.h"
#include "do_name.h"
#include "erosion.h"
#include "explode.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "makemon.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_names.h"
#include "mondata.h"
#include "monst_types.h"
#include "move.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "steal_inv.h"
#include "terrain.h"
#include "terrain_change.h"
#include "terrain_query.h"
#include "timer.h"
#include "vision.h"
#include "worn.h"
#include "zap.h"

namespace {

// Works out what a dead monster leaves on its square. mondied calls mondead first and goes on when
// the record is really marked dead; corpse_chance then decides, and make_corpse makes golem pieces
// or, for other species, extra items and a corpse. All of these read the position and species from
// the record after its death. monstone runs the other way round: it builds the statue out of the
// monster's inventory first and calls mondead afterwards.
constexpr int revived_horn_keep_chance = 20;

bool on_map(const monst *mon) { return isok_position(mon->mx, mon->my); }

bool hero_sees_square_of(const monst *mon)
{
    // cansee takes bare coordinates, so the level is compared first; the same x and y on another
    // level would otherwise count as seen.
    return mon->dlevel == level && on_map(mon) && cansee(mon->mx, mon->my);
}

bool hero_spots(const monst *mon) { return msensem(&youmonst, mon) != 0; }

const permonst *table_row(const permonst *ptr) { return &mons[monsndx(ptr)]; }

bool is_rider(const permonst *ptr)
{
    return ptr == &mons[PM_DEATH] || ptr == &mons[PM_PESTILENCE] || ptr == &mons[PM_FAMINE];
}

// Whether the remains keep the monster itself, so that it can revive as what it was.
bool remains_keep_identity(const monst *mon)
{
    // The mkcorpstat calls in corpse_of and statue_of pass the monster itself when this holds and
    // null when it does not; the species is passed separately in both cases.
    const permonst *ptr = mon->data;
    return mon->isshk || mon->mtame || is_rider(ptr) || (ptr->geno & G_UNIQ) ||
           ptr->mlet == McTroll || ptr->msound == MsLeader || dmgtype(ptr, AdSeduce) ||
           dmgtype(ptr, AdSex);
}

// undead_to_corpse returns its argument for a species it does not list, so a changed index marks
// an undead with a living counterpart.
bool is_undead_with_living_corpse(int mndx) { return undead_to_corpse(mndx) != mndx; }

// An exploding species goes up instead of leaving a corpse.
void explode_on_death(monst *mon, monst *magr, bool was_swallowed, const attack &boom)
{
    const permonst *mdat = mon->data;
    // With damn at 0 the number of dice comes from the level: a level 3 species rolls 4 dice of
    // damd sides. With damd at 0 no dice are rolled and the damage is 0.
    const int n = boom.damn ? boom.damn : mdat->mlevel + 1;
    int dam = boom.damd ? dice(n, boom.damd) : 0;
    const char *what = msgcat(s_suffix(mdat->mname), " explosion");
    // The blast happens on the map unless an engulfer is known; inside one, only the engulfer
    // takes the damage.
    if (!was_swallowed || !magr) {
        explode(mon->mx, mon->my, -1, dam, monster_explosion_source, expl_noxious, what, 0);
    } else if (magr == &youmonst) {
        pline(msgc_moncombatbad, "There is an explosion in your %s!",
              mbodypart(&youmonst, PART_STOMACH));
        // Halving rounds up, so 7 becomes 4 and 1 stays 1.
        if (u_have_property(HALF_PHDAM, any_reason, false))
            dam = (dam + 1) / 2;
        losehp(dam, what);
    } else {
        You_hear(msgc_levelsound, "an explosion.");
        magr->mhp -= dam;
        // An engulfer brought to 0 or below goes through mondied, so it can leave remains of its
        // own.
        const bool died = magr->mhp <= 0;
        if (died)
            mondied(magr);
        if (hero_spots(magr))
            pline(msgc_monneutral, died ? "%s rips open!" : "%s seems to have indigestion.",
                  Monnam(magr));
    }
}

// A count of 2 plus two draws of 0 .. top - 1.
int golem_piece_count(int top) { return 2 + rn2(top) + rn2(top); }

obj *make_pieces(int otyp, int count, struct level *lev, int x, int y)
{
    // The last piece made is returned. Being non-null, it tells make_corpse that the golem is
    // dealt with and that no corpse is wanted.
    obj *last = nullptr;
    for (int i = 0; i < count; i++)
        last = mksobj_at(otyp, lev, x, y, true, false, rng_main);
    return last;
}

// The remains of a golem, none named after it; null for other species.
obj *golem_remains(monst *mtmp, struct level *lev, int x, int y)
{
    switch (monsndx(mtmp->data)) {
    case PM_PAPER_GOLEM: return make_pieces(SCR_BLANK_PAPER, 1 + rn2(4), lev, x, y);
    // golem_piece_count(4) gives 2 to 8 pieces, most often 5; the iron golem's count with 6 gives
    // 2 to 12.
    case PM_LEATHER_GOLEM: return make_pieces(LEATHER_ARMOR, golem_piece_count(4), lev, x, y);
    case PM_WOOD_GOLEM: return make_pieces(QUARTERSTAFF, golem_piece_count(4), lev, x, y);
    case PM_IRON_GOLEM: return make_pieces(IRON_CHAIN, golem_piece_count(6), lev, x, y);
    case PM_GLASS_GOLEM: {
        obj *last = nullptr;
        // Each piece draws its own kind out of nine consecutive item types, so those types must
        // stay together and in one run.
        for (int i = golem_piece_count(4); i > 0; i--)
            last = mksobj_at(WORTHLESS_WHITE_GLASS + rn2(9), lev, x, y, true, false, rng_main);
        return last;
    }
    case PM_CLAY_GOLEM: {
        obj *rocks = mksobj_at(ROCK, lev, x, y, false, false, rng_main);
        // The pile is set to 50 to 69 rocks by hand, which leaves the stored weight out of date
        // until it is recomputed.
        rocks->quan = 50 + rn2(20);
        rocks->owt = uint32_t(weight(rocks));
        return rocks;
    }
    case PM_GOLD_GOLEM: return mkgold(200 - rnl(101), lev, x, y, rng_main);
    case PM_STONE_GOLEM:
        return mkcorpstat(STATUE, nullptr, table_row(mtmp->data), lev, x, y, false, rng_main);
    default: return nullptr;
    }
}

// Remains that come before the corpse itself: a horn, a tooth, scales, a puddle.
void extra_remains(monst *mtmp, struct level *lev, int x, int y)
{
    const int mndx = monsndx(mtmp->data);
    if (mndx == PM_WHITE_UNICORN || mndx == PM_GRAY_UNICORN || mndx == PM_BLACK_UNICORN) {
        // rn2(20) is nonzero 19 times in 20, so a revived unicorn leaves a horn once in 20 deaths,
        // while one that was not revived leaves it every time.
        if (mtmp->mrevived && rn2(revived_horn_keep_chance)) {
            if (hero_spots(mtmp))
                pline(msgc_failrandom, "%s recently regrown horn crumbles to dust.",
                      s_suffix(Monnam(mtmp)));
        } else {
            mksobj_at(UNICORN_HORN, lev, x, y, true, false, rng_main);
        }
    } else if (mndx == PM_LONG_WORM) {
        mksobj_at(WORM_TOOTH, lev, x, y, true, false, rng_main);
    } else if (mndx >= PM_GRAY_DRAGON && mndx <= PM_YELLOW_DRAGON) {
        // The chance is 1 in 7 for a revived dragon and 1 in 3 otherwise, the second drawn from a
        // random stream of its own.
        const bool scales = mtmp->mrevived ? rn2(7) == 0 : rn2_on_rng(3, rng_dragonscales) == 0;
        if (scales) {
            // The offset from the gray dragon picks the scales, so the dragon species and the
            // scales types must be listed in the same order.
            obj *o = mksobj_at(GRAY_DRAGON_SCALES + (mndx - PM_GRAY_DRAGON), lev, x, y, true,
                               false, rng_main);
            // Removes any enchantment, blessing or curse given at creation.
            o->spe = 0;
            o->blessed = o->cursed = 0;
        }
    } else if (mndx == PM_WATER_ELEMENTAL && lev->locations[x][y].typ == ROOM) {
        // Objects already on the square get wet in the new puddle. The corpse does not, because
        // corpse_of runs after this.
        change_terrain(lev, x, y, PUDDLE);
        water_damage_chain(lev->objects[x][y], true);
    }
}

obj *corpse_of(monst *mtmp, struct level *lev, int x, int y)
{
    const int mndx = monsndx(mtmp->data);
    if (is_undead_with_living_corpse(mndx)) {
        // The body counts as 100 turns older than the death. No monster is passed on, so even a
        // tame zombie leaves a plain corpse.
        obj *o = mkcorpstat(CORPSE, nullptr, &mons[undead_to_corpse(mndx)], lev, x, y, true,
                            rng_main);
        o->age -= 100;
        return o;
    }
    return mkcorpstat(CORPSE, remains_keep_identity(mtmp) ? mtmp : nullptr,
                      table_row(mtmp->data), lev, x, y, true, rng_main);
}

void finish_remains(monst *mtmp, obj *otmp, int x, int y)
{
    // The marks are set before stackobj, which may merge the object with others on the square.
    if (flags.bypasses)
        bypass_obj(otmp);
    if (u_have_property(BLINDED, any_reason, false) && !hero_spots(mtmp))
        otmp->dknown = 0;
    stackobj(otmp);
    if (mtmp->dlevel == level)
        newsym(x, y);
}

bool always_leaves_corpse(const permonst *ptr)
{
    const int mndx = monsndx(ptr);
    return ptr->msize >= MzLarge || mndx == PM_LIZARD || ptr->mlet == McGolem ||
           (mndx >= PM_ARCHEOLOGIST && mndx <= PM_WIZARD) || is_rider(ptr);
}

// The statue of a monster turned to stone, holding what it carried that does not resist.
obj *statue_of(monst *mdef, struct level *lev, int x, int y)
{
    obj *statue = mkcorpstat(STATUE, remains_keep_identity(mdef) ? mdef : nullptr,
                             table_row(mdef->data), lev, x, y, false, rng_main);
    // Each pass takes the head of the inventory, so the loop ends when nothing is left. Worn items
    // are taken off as they leave.
    while (obj *o = mdef->minvent) {
        obj_extract_self(o);
        if (o->owornmask)
            mon_unwear(mdef, o);
        // Boulders and resisting objects go to the floor instead of into the statue. When
        // flooreffects returns true the object has been dealt with and must not be placed.
        if (o->otyp == BOULDER || obj_resists(o, 0, 0)) {
            if (!flooreffects(o, x, y, "fall"))
                place_object(o, lev, x, y);
            continue;
        }
        if (o->lamplit)
            end_burn(o, true);
        add_to_container(statue, o);
    }
    // oname returns the object to go on with, so the pointer is replaced.
    if (const char *name = monst_name(mdef))
        statue = oname(statue, name);
    if (mdef->data->geno & G_UNIQ)
        statue->spe = 1;  // historic
    // Weighed last, so that the contents count.
    statue->owt = uint32_t(weight(statue));
    return statue;
}

bool leaves_rocks_when_stoned(const permonst *ptr)
{
    if (ptr->msize != MzTiny)
        return false;
    // Rocks replace the statue of a tiny monster 2 times in 3 when its frequency is 3 or more, and
    // half the time when it is rarer.
    return (ptr->geno & G_FREQ) >= 3 ? rn2(3) != 0 : rn2(2) == 0;
}

}  // namespace

int undead_to_corpse(int mndx)
{
    switch (mndx) {
    case PM_KOBOLD_ZOMBIE: case PM_KOBOLD_MUMMY: return PM_KOBOLD;
    case PM_GNOME_ZOMBIE: case PM_GNOME_MUMMY: return PM_GNOME;
    case PM_ORC_ZOMBIE: case PM_ORC_MUMMY: return PM_ORC;
    case PM_DWARF_ZOMBIE: case PM_DWARF_MUMMY: return PM_DWARF;
    case PM_ELF_ZOMBIE: case PM_ELF_MUMMY: return PM_ELF;
    case PM_HUMAN_ZOMBIE: case PM_HUMAN_MUMMY: case PM_VAMPIRE: case PM_VAMPIRE_LORD:
        return PM_HUMAN;
    case PM_ETTIN_ZOMBIE: case PM_ETTIN_MUMMY: return PM_ETTIN;
    case PM_GIANT_ZOMBIE: case PM_GIANT_MUMMY: return PM_GIANT;
    default: return mndx;
    }
}

// Not a mere query: it draws random numbers, prints messages and can set off an explosion, so call
// it once per death and only when a corpse is really in question.
bool corpse_chance(monst *mon, monst *magr, bool was_swallowed)
{
    const permonst *mdat = mon->data;
    if (mdat == &mons[PM_VLAD_THE_IMPALER] || mdat->mlet == McLich) {
        if (hero_sees_square_of(mon) && !was_swallowed)
            pline(msgc_monneutral, "%s %s crumbles into dust.", s_suffix(Monnam(mon)),
                  mbodypart(mon, PART_BODY));
        return false;
    }
    if (const attack *boom = attacktype_fordmg(mdat, AtSuicideExplode, -1)) {
        explode_on_death(mon, magr, was_swallowed, *boom);
        return false;
    }
    if (dlev_is_rogue(&mon->dlevel->z))
        return false;
    // Two thirds of the undead in a graveyard stop here, large ones included, since this comes
    // before always_leaves_corpse.
    if (mon->dlevel->flags.graveyard && (mdat->mflags2 & FlUndead) && rn2(3))
        return false;
    if (always_leaves_corpse(mdat))
        return true;
    // One in 2 for an ordinary species, one in 3 if it is either tiny or rare (frequency below 2),
    // one in 4 if it is both.
    const int denominator = 2 + (mdat->msize == MzTiny) + ((mdat->geno & G_FREQ) < 2);
    return rn2(denominator) == 0;
}

// Makes no roll and no position check; callers must make sure that the monster is on the map,
// because mx and my index the level's grid directly.
obj *make_corpse(monst *mtmp)
{
    struct level *lev = mtmp->dlevel;
    const int x = mtmp->mx, y = mtmp->my;
    obj *otmp = golem_remains(mtmp, lev, x, y);
    if (!otmp) {
        extra_remains(mtmp, lev, x, y);
        otmp = corpse_of(mtmp, lev, x, y);
        if (const char *name = monst_name(mtmp))
            otmp = oname(otmp, name);
    }
    if (otmp)
        finish_remains(mtmp, otmp, x, y);
    return otmp;
}

void mondied(monst *mdef)
{
    mondead(mdef);
    // Life-saving or a refusing guard leaves the record alive, and then there must be no remains.
    if (!mdef->deadmonster || !on_map(mdef))
        return;
    const int typ = mdef->dlevel->locations[mdef->mx][mdef->my].typ;
    // corpse_chance is asked before the terrain, so an exploding species goes off even where no
    // corpse could lie. Terrain below DOOR takes no corpse unless it is a pool.
    if (corpse_chance(mdef, nullptr, false) &&
        (typ >= DOOR || is_pool(mdef->dlevel, mdef->mx, mdef->my)))
        make_corpse(mdef);
}

void monstone(monst *mdef)
{
    // Either uses up an amulet or marks the record dead, so the flag has to be tested before
    // anything is built.
    lifesaved_monster(mdef);
    if (!mdef->deadmonster)
        return;
    mdef->mtrapped = 0;
    struct level *lev = mdef->dlevel;
    const int x = mdef->mx, y = mdef->my;
    const permonst *mdat = mdef->data;
    obj *remains = nullptr;
    if (on_map(mdef)) {
        // The rock branch leaves the inventory with the monster; statue_of empties it.
        remains = leaves_rocks_when_stoned(mdat)
                      ? mksobj_at(ROCK, lev, x, y, true, false, rng_main)
                      : statue_of(mdef, lev, x, y);
        stackobj(remains);
        if (hero_sees_square_of(mdef) || hero_spots(mdef)) {
            // Drops the remembered object so that newsym shows the new remains.
            lev->locations[x][y].mem_obj = 0;
            newsym(x, y);
        }
    }
    // Noted before mondead, which may release the hero and clear this state.
    const bool was_inside = u.uswallow && u.ustuck == mdef;
    mondead(mdef);
    if (was_inside && remains && (mdat->mflags1 & FlAnimal))
        pline(msgc_nonmongood, "You %s through an opening in the new %s.",
              locomotion(youmonst.data, "jump"), xname(remains));
}
