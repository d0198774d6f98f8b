// The records of a level file that put things on the level: monsters, objects, traps,
// altars, gold, engravings and furniture, in a room or in the current map part.

#include <cstring>

#include "checkpoint.h"
#include "do_name.h"
#include "drawing.h"
#include "dungeon.h"
#include "engrave.h"
#include "gamestate.h"
#include "god_names.h"
#include "invent.h"
#include "level_types.h"
#include "makemon.h"
#include "messages.h"
#include "mklev.h"
#include "mkobj.h"
#include "mkroom.h"
#include "mon_death.h"
#include "mon_eat.h"
#include "monst_types.h"
#include "move.h"
#include "mplayer.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "priest.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "save.h"
#include "sp_lev.h"
#include "sp_lev_state.h"
#include "steal_inv.h"
#include "teleport_pos.h"
#include "terrain.h"
#include "timer.h"
#include "trap.h"
#include "vision.h"
#include "you.h"

namespace {

// Bits added to an altar square's flags above its alignment mask: the first for an attended temple
// altar, the second in addition when shrine is greater than 1.
constexpr unsigned temple_altar_bit = 8, sanctum_altar_bit = 16;
constexpr int m_ap_furniture = 1, m_ap_object = 2;

// The container later records put things into; every file starts without one.
obj *container = nullptr;

// One draw of "not the hero's alignment".
aligntyp noncoaligned(struct level *lev)
{
    const int k = mklev_rn2(2, lev);
    if (u.ualignbase[1] == A_NEUTRAL)
        return k == 0 ? A_LAWFUL : A_CHAOTIC;
    // Negating the hero's alignment gives the opposite one, so a lawful hero gets neutral or
    // chaotic. A neutral hero has no opposite and is handled above.
    return k == 0 ? A_NEUTRAL : aligntyp(-u.ualignbase[1]);
}

// Turns a record's alignment into an altar mask. Values from -1 to -3 pick from the three masks
// shuffled for this level, so records with different numbers get different alignments. A value
// matching no special case is taken as a mask already.
int align_mask(struct level *lev, int align)
{
    if (align >= -3 && align <= -1)
        return sp_state().ralign[-align - 1];
    if (align <= sp_lev::align_random)
        return induced_align(&lev->z, 80, rng_for_level(&lev->z)) & 0x1f;
    if (align == sp_lev::align_coaligned)
        return int(altar_mask(u.ualignbase[1]));
    if (align == sp_lev::align_noncoaligned) {
        // This result is dropped, but the call still takes a draw from the level's random numbers,
        // so removing it would change everything generated afterward.
        noncoaligned(lev);
        const aligntyp second = noncoaligned(lev);
        const aligntyp third = noncoaligned(lev);
        // The text's "third draw plus 2" would make a lawful third draw the 3 that names no
        // god: each draw gives its alignment's own mask.
        return int(altar_mask(second == A_LAWFUL ? A_LAWFUL : third));
    }
    return align;
}

// With a room, coordinates are relative to it and humidity isn't considered; without one, they
// refer to the current map part.
void place_thing(struct level *lev, schar *x, schar *y, mkroom *croom, int humidity)
{
    if (croom)
        get_room_loc(lev, x, y, croom);
    else
        get_location(lev, x, y, humidity);
}

// A null result has three meanings: with neither flag set the record asked for a random monster,
// with fallback the wanted kind isn't available and a random one takes its place, and with skip
// nothing is to be made.
const permonst *record_species(struct level *lev, const sp_lev::monster *m, bool *fallback,
                               bool *skip)
{
    if (m->class_sym <= sp_lev::class_random)
        return nullptr;
    // A negative class names a shuffled register: -1 reads rmonst[0]. All records using that
    // register get the same class on this level.
    const int sym = m->class_sym < 0 ? sp_state().rmonst[-m->class_sym - 1] : m->class_sym;
    const int mclass = def_char_to_monclass(char(sym));
    if (mclass == McCount)
        panic("create_monster: unknown monster class '%c'", sym);
    if (m->id < 0) {
        const int flags = (mclass == McKop || mclass == McEel) ? 0x200 : 0;
        const permonst *pm = mkclass(&lev->z, char(mclass), flags, rng_for_level(&lev->z));
        *fallback = !pm;
        return pm;
    }
    const unsigned vflags = mvitals[m->id].mvflags;
    // A unique monster that is already extinct must not come back, nor is it replaced. Other
    // extinct or genocided species fall through to the random substitute below.
    if ((mons[m->id].geno & G_UNIQ) && (vflags & MV_EXTINCT)) {
        *skip = true;
        return nullptr;
    }
    if (vflags & (MV_EXTINCT | MV_GENOCIDED)) {
        *fallback = true;
        return nullptr;
    }
    return &mons[m->id];
}

// Looks the record's text up by exact comparison and stores the index of the first match as the
// appearance. If nothing matches, the problem is reported and the mimic keeps the appearance it
// was made with.
void disguise_mimic(struct level *lev, monst *mtmp, const sp_lev::monster *m)
{
    const char *text = m->appear_as.c_str();
    if (m->appear == sp_lev::appear_feature) {
        for (size_t i = 0; i < defexplain.size(); i++)
            if (defexplain[i] && !std::strcmp(defexplain[i], text)) {
                mtmp->m_ap_type = m_ap_furniture;
                mtmp->mappearance = uint32_t(i);
                return;
            }
        impossible("create_monster: can't find feature \"%s\"", text);
    } else if (m->appear == sp_lev::appear_object) {
        for (int i = 0; i < num_object_types; i++)
            if (const char *name = obj_descr[size_t(i)].oc_name; name && !std::strcmp(name, text)) {
                mtmp->m_ap_type = m_ap_object;
                mtmp->mappearance = uint32_t(i);
                return;
            }
        impossible("create_monster: can't find object \"%s\"", text);
    } else if (m->appear == sp_lev::appear_none) {
        impossible("create_monster: mon has an appearance, \"%s\", but no type", text);
    } else {
        impossible("create_monster: unimplemented mon appear type [%d,\"%s\"]", m->appear, text);
    }
    (void)lev;
}

// Sokoban's prizes: one the hero already has the benefit of becomes another.
int sokoban_prize(int otyp, enum rng stream)
{
    switch (otyp) {
    case RIN_TELEPORT_CONTROL:
        if ((carrying(RIN_TELEPORT_CONTROL) || hero_has(TELEPORT_CONTROL)) &&
            !carrying(RIN_TELEPORTATION) && !hero_has(TELEPORT))
            return RIN_TELEPORTATION;
        break;
    case RIN_POLYMORPH_CONTROL:
        if ((carrying(RIN_POLYMORPH_CONTROL) || hero_has(POLYMORPH_CONTROL) ||
             hero_has(UNCHANGING)) &&
            !carrying(AMULET_OF_FLYING) && !hero_has(FLYING))
            return AMULET_OF_FLYING;
        break;
    case AMULET_OF_REFLECTION:
        if (hero_has(REFLECTING) && !carrying(BAG_OF_HOLDING) && !carrying(OILSKIN_SACK))
            return rn2_on_rng(3, stream) == 0 ? BAG_OF_HOLDING : OILSKIN_SACK;
        break;
    case BAG_OF_HOLDING:
        if (carrying(BAG_OF_HOLDING) && !hero_has(REFLECTING))
            return AMULET_OF_REFLECTION;
        break;
    default: break;
    }
    return otyp;
}

constexpr int petrified_victim_tries = 1000;

// A statue on Medusa's level is one of her victims: a creature that can be stoned, with what
// it carried inside. The statue stays as made when no such creature turns up.
void make_petrified_victim(struct level *lev, obj *statue)
{
    const enum rng stream = rng_for_level(&lev->z);
    // A species already set on the statue is tried first; later tries use random ones.
    int species = statue->corpsenm >= 0 ? statue->corpsenm : rndmonnum(&lev->z, stream);
    for (int tries = 0; tries < petrified_victim_tries; tries++) {
        // A species that resists stoning is never made: making one has side effects on the
        // level (a cockatrice brings statues of its own).
        monst *victim = mons[species].mresists & MR_STONE
            ? nullptr
            : makemon(&mons[species], lev, map_cols, map_rows, MKMON_RNG_ALL_LEVEL);
        if (victim && !m_has_property(victim, STONE_RES, any_reason, false)) {
            statue->corpsenm = species;
            // The inventory must be moved before mongone removes the victim. Worn items are taken
            // off first so that the victim's state matches what it still holds.
            while (obj *item = victim->minvent) {
                if (item->owornmask)
                    mon_unwear(victim, item);
                obj_extract_self(item);
                add_to_container(statue, item);
            }
            // The weight depends on both the species and the contents, so it is computed once both
            // are final.
            statue->owt = weight(statue);
            mongone(victim);
            return;
        }
        if (victim)
            mongone(victim);
        species = rndmonnum(&lev->z, stream);
    }
}

}  // namespace

// Only forgets the pointer, and frees nothing: the container itself belongs to the level it was
// placed on.
void sp_lev_clear_container() { container = nullptr; }

void create_monster(struct level *lev, const sp_lev::monster *m, mkroom *croom)
{
    // The draw is from 0 to 99, so a chance of 100 always passes and a chance of 0 never does.
    if (mklev_rn2(100, lev) >= m->chance)
        return;
    bool fallback = false, skip = false;
    const permonst *pm = record_species(lev, m, &fallback, &skip);
    // Done before the skip test, so any random draws it makes are taken whether or not the monster
    // is made.
    const int amask = align_mask(lev, m->align);
    if (skip)
        return;
    // For a dwarvish or gnomish hero in the Mines, two out of three monsters that share the hero's
    // race are replaced by random ones.
    if (In_mines(&lev->z) && mklev_rn2(3, lev) && pm && (pm->mflags2 & urace.selfmask) &&
        (urace.malenum == PM_DWARF || urace.malenum == PM_GNOME)) {
        pm = nullptr;
        fallback = true;
    }
    schar x = m->x, y = m->y;
    const bool swims = pm && (pm->mflags1 & FlSwim);
    // Eels need water, other swimmers accept land or water, and the rest, including a species not
    // yet chosen, need dry ground.
    const int humidity = !swims ? dry : pm->mlet == McEel ? wet : dry | wet;
    place_thing(lev, &x, &y, croom, humidity);
    // If another monster that isn't buried holds the square, the nearest suitable one is used.
    // Should enexto find none, the original position stands.
    if (monst *there = lev->monsters[x][y]; there && !there->mburied) {
        coord cc;
        if (enexto(&cc, lev, x, y, pm))
            x = cc.x, y = cc.y;
    }
    // A fallback depends on what has happened in this game, such as genocide, so it is made
    // without the level's random stream.
    const int mmflags = fallback ? 0 : MKMON_RNG_ALL_LEVEL;
    monst *mtmp;
    if (m->align == sp_lev::align_not_given) {
        const int mndx = pm ? int(pm - mons) : -1;
        if (mndx >= PM_ARCHEOLOGIST && mndx <= PM_WIZARD)
            mtmp = mk_mplayer(pm, lev, x, y, false,
                              fallback ? rng_main : rng_for_level(&lev->z));
        else
            mtmp = makemon(pm, lev, x, y, mmflags);
    } else {
        // Altar masks become alignments: 1 - 2 = -1 is chaotic and 2 - 2 = 0 is neutral. Lawful is
        // 4, where the subtraction would give 2, so it needs its own case.
        const aligntyp a = amask == 0 ? A_NONE : amask == 4 ? A_LAWFUL : aligntyp(amask - 2);
        mtmp = mk_roamer(pm, a, lev, x, y, m->peaceful > 0, mmflags);
    }
    if (!mtmp)
        return;
    if (!m->name.empty())
        mtmp = christen_monst(mtmp, m->name.c_str());
    // Tests the monster actually made rather than pm, which is null for a random one.
    if (!m->appear_as.empty() && mtmp->data->mlet == McMimic) {
        disguise_mimic(lev, mtmp, m);
        // A mimic posing as something opaque changes lines of sight, but vision data is kept only
        // for the level the hero is on.
        if (lev == level && does_block(lev, x, y))
            block_point(x, y);
    }
    // A negative value keeps what creation decided. After a change, set_malign must run because
    // the alignment effect of killing the monster depends on whether it is peaceful.
    if (m->peaceful >= 0) {
        mtmp->mpeaceful = m->peaceful & 1;
        set_malign(mtmp);
    }
    if (m->asleep >= 0)
        mtmp->msleeping = m->asleep & 1;
}

void create_object(struct level *lev, const sp_lev::object *o, mkroom *croom)
{
    if (mklev_rn2(100, lev) >= o->chance)
        return;
    schar x = o->x, y = o->y;
    place_thing(lev, &x, &y, croom, dry);
    const enum rng stream = rng_for_level(&lev->z);
    // An object that the file names itself must not also become a random artifact.
    const bool artif = o->name.empty();
    obj *otmp;
    if (o->class_sym <= sp_lev::class_random) {
        otmp = mkobj_at(RANDOM_CLASS, lev, x, y, artif, stream);
    } else if (o->id < 0) {
        const int sym = o->class_sym < 0 ? sp_state().robjects[-o->class_sym - 1] : o->class_sym;
        const int oclass = def_char_to_objclass(char(sym));
        if (oclass == OCLASS_COUNT)
            panic("create_object:  unexpected object class '%c'", sym);
        otmp = oclass == OCLASS_COIN ? mkgold(0, lev, x, y, stream)
                                     : mkobj_at(oclass, lev, x, y, artif, stream);
    } else {
        const bool in_sokoban = lev->z.dnum == gamestate.topology.d_sokoban_dnum;
        const int otyp = in_sokoban ? sokoban_prize(o->id, stream) : o->id;
        otmp = mksobj_at(otyp, lev, x, y, true, artif, stream);
    }
    if (!otmp)
        return;
    if (o->spe != sp_lev::spe_random)
        otmp->spe = schar(o->spe);
    switch (o->curse_state) {
    case sp_lev::blessed: bless(otmp); break;
    // Creation may have left the object blessed or cursed, so both are undone.
    case sp_lev::uncursed: unbless(otmp), uncurse(otmp); break;
    case sp_lev::cursed: curse(otmp); break;
    default: break;
    }
    if (o->corpsenm == sp_lev::corpsenm_unknown)
        otmp->corpsenm = rndmonnum(&lev->z, stream);
    else if (o->corpsenm != sp_lev::corpsenm_not_given)
        otmp->corpsenm = o->corpsenm;
    // The egg's species may just have been replaced, so whether it can hatch is decided again
    // here.
    if (otmp->otyp == EGG && otmp->corpsenm >= 0) {
        if (dead_species(otmp->corpsenm, true))
            kill_egg(otmp);
        else
            attach_egg_hatch_timeout(otmp);
    }
    if (!o->name.empty())
        otmp = oname(otmp, o->name.c_str());
    if (o->containment == sp_lev::in_container) {
        if (container) {
            // The object was made on the floor and must leave it before going into the container.
            // The early return then keeps it out of the floor stacking below.
            remove_object(otmp);
            add_to_container(container, otmp);
            container->owt = weight(container);
            return;
        }
        impossible("create_object: no container");
    } else if (o->containment == sp_lev::is_container) {
        // Contents generated along with the container are discarded, so it holds just what the
        // following records put in. It stays the current container until another takes its place
        // or a new level begins.
        free_objchn(otmp->cobj);
        container = otmp;
    } else if (o->containment) {
        impossible("containment type %d?", o->containment);
    }
    // Only a statue whose record names no species becomes a victim; one with a species given is
    // kept as the file describes it.
    if (o->id == STATUE && o->corpsenm == sp_lev::corpsenm_not_given &&
        on_level(&lev->z, &gamestate.topology.d_medusa_level))
        make_petrified_victim(lev, otmp);
    else if (otmp->otyp == STATUE || otmp->otyp == CORPSE)
        otmp->owt = weight(otmp);
    // Merging compares the objects' properties, so it comes last, after curse state, species, name
    // and weight are settled.
    stackobj(otmp);
}

// In a room the trap needs a plain ROOM square, which keeps it off stairs, altars and other
// furniture.
void create_trap(struct level *lev, const sp_lev::trap *t, mkroom *croom)
{
    schar x = t->x, y = t->y;
    if (croom)
        get_free_room_loc(lev, &x, &y, croom);
    else
        get_location(lev, &x, &y, dry);
    const coord tm = {xchar(x), xchar(y)};
    mktrap(lev, t->type < 0 ? 0 : t->type, 1, nullptr, &tm);
}

void create_gold(struct level *lev, const sp_lev::gold *g, mkroom *croom)
{
    schar x = g->x, y = g->y;
    place_thing(lev, &x, &y, croom, dry);
    // An amount of -1 stands for a random sum from 1 to 200.
    const int32_t amount = g->amount == -1 ? mklev_rn2(200, lev) + 1 : g->amount;
    mkgold(amount, lev, x, y, rng_for_level(&lev->z));
}

void create_engraving(struct level *lev, const sp_lev::engraving *e, mkroom *croom)
{
    schar x = e->x, y = e->y;
    place_thing(lev, &x, &y, croom, dry);
    make_engr_at(lev, x, y, e->engr.c_str(), 0, e->etype);
}

void create_feature(struct level *lev, int fx, int fy, mkroom *croom, int typ)
{
    schar x = schar(fx), y = schar(fy);
    if (!croom) {
        get_location(lev, &x, &y, dry);
    } else if (x < 0 && y < 0) {
        int tries = 0;
        do {
            x = -1, y = -1;
            get_room_loc(lev, &x, &y, croom);
        } while (occupied(lev, x, y) && ++tries < 200);
        // tries reaches 200 only when 200 drawn squares were all occupied; the feature is then
        // silently left out.
        if (tries >= 200)
            return;
    } else {
        get_room_loc(lev, &x, &y, croom);
    }
    const schar here = lev->locations[x][y].typ;
    // Existing furniture of another kind, such as stairs, is not overwritten.
    if (is_furniture_terrain(here) && here != typ)
        return;
    lev->locations[x][y].typ = schar(typ);
}

void create_altar(struct level *lev, const sp_lev::altar *a, mkroom *croom)
{
    schar x = a->x, y = a->y;
    bool temple = false;
    if (croom) {
        get_free_room_loc(lev, &x, &y, croom);
        temple = croom->rtype == RTYPE_TEMPLE;
    } else {
        get_location(lev, &x, &y, dry);
        if (const char *rooms = in_rooms(lev, x, y, RTYPE_TEMPLE); rooms && *rooms) {
            // in_rooms returns room numbers as characters, offset by 3, so a value of 5 means
            // rooms[2]. croom is set because priestini needs the room even though the record gave
            // none.
            croom = &lev->rooms[*rooms - 3];
            temple = true;
        }
    }
    const schar here = lev->locations[x][y].typ;
    // Replacing stairs or a ladder would cut off the way between levels, so no altar is made
    // there.
    if (here == STAIRS || here == LADDER)
        return;
    const int mask = align_mask(lev, a->align);
    rm &sq = lev->locations[x][y];
    sq.typ = ALTAR;
    sq.flags = unsigned(mask) & 31;
    // -1 leaves it to an even chance. The draw is made outside temples too, although the result
    // matters only inside one.
    const int shrine = a->shrine == -1 ? mklev_rn2(2, lev) : a->shrine;
    if (temple && shrine) {
        priestini(lev, croom, x, y, shrine > 1);
        // The bits are added after the flags were set from the mask above, which replaced whatever
        // the square held before.
        sq.flags |= temple_altar_bit | (shrine > 1 ? sanctum_altar_bit : 0);
    }
}
