// What the hero's death leaves for a bones file: the level loses the monsters that stay with
// their own game; the hero's ghost, statue or risen form keeps the hero's possessions, mostly
// cursed; and the level forgets what this hero knew of it.

#include "end_bones.h"

#include <cstring>
#include <unistd.h>
#include "artifact.h"
#include "body_part.h"
#include "bones.h"
#include "display.h"
#include "do_drop.h"
#include "do_name.h"
#include "gamestate.h"
#include "leash.h"
#include "level_types.h"
#include "light.h"
#include "makemon.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mon.h"
#include "mon_death.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "ride.h"
#include "rng.h"
#include "shk.h"
#include "terrain.h"
#include "timer.h"
#include "trap.h"
#include "worn.h"
#include "zandrel_types.h"

namespace {

// Turns the level the hero died on, in place, into one another game can use. savebones sets the
// order: it checks that the slot is free, clears monsters out, places the remains, wipes the
// level's memory and writes the file. u.ugrave_arise picks the remains: a statue holding the
// inventory, a ghost with the items on the floor, or a risen monster carrying them.
// drop_upon_death empties the shared invent chain in each case and puts floor items at u.ux, u.uy,
// so those coordinates are zeroed only afterwards.
constexpr int grave_statue = -2;
constexpr int steed_dismount_bones = 5;
constexpr int body_part_body = 22;

// The monsters that stay with their own game: the Wizard, Medusa, quest leaders and nemeses,
// and Vlad.
bool leaves_with_the_game(const struct monst *m)
{
    const int mndx = int(m->data - mons);
    return m->iswiz || mndx == PM_MEDUSA || m->data->msound == MsLeader ||
           m->data->msound == MsNemesis || mndx == PM_VLAD_THE_IMPALER;
}

void clear_the_level()
{
    unleash_all();
    // The walk reads m->nmon after mongone, so a removed monster must stay on the chain until
    // dmonsfree below.
    for (struct monst *m = level->monlist; m; m = m->nmon)
        if (!m->deadmonster && leaves_with_the_game(m))
            mongone(m);
    if (u.usteed)
        dismount_steed(steed_dismount_bones);
    dmonsfree(level);
    level->levname[0] = '\0';
    // Every fruit id turns negative (3 becomes -3) before drop_upon_death calls keep_fruit for the
    // slime molds carried, so keep_fruit works on the negated chain.
    for (fruit *f = gamestate.fruits.chain; f; f = f->nextf)
        f->fid = -f->fid;
}

// A negative u.ugrave_arise means a ghost, and the items reach the floor before it is made. A
// risen monster gets them only after it exists; if it can't be made they go to the floor too. Null
// tells savebones to write no file.
struct monst *make_guardian(obj *&corpse)
{
    const bool ghost = u.ugrave_arise < 0;
    if (ghost)
        drop_upon_death(nullptr, nullptr);
    in_mklev = true;
    struct monst *m = makemon(&mons[ghost ? PM_GHOST : u.ugrave_arise], level, u.ux, u.uy,
                              ghost ? MKMON_UNNAMED : 0);
    // Cleared before the null check so that the flag is reset on the failure path too.
    in_mklev = false;
    if (!m) {
        if (!ghost)
            drop_upon_death(nullptr, nullptr);
        return nullptr;
    }
    m = christen_monst(m, u.uplname);
    if (ghost) {
        // corpse is a reference because obj_attach_mid returns the object to use from here on, and
        // forget_the_level needs that pointer.
        if (corpse)
            corpse = obj_attach_mid(corpse, m->m_id);
        return m;
    }
    newsym(u.ux, u.uy);
    pline(msgc_outrobad, "Your %s rises from the dead as %s...", body_part(body_part_body),
          an(m->data->mname));
    windowprocs.win_pause(P_MESSAGE);
    drop_upon_death(m, nullptr);
    m_dowear(m, true);
    return m;
}

void make_former_player(struct monst *m)
{
    m->m_lev = u.ulevel ? u.ulevel : 1;
    m->mhp = m->mhpmax = u.uhpmax;
    m->female = u.ufemale;
    const int mndx = int(m->data - mons);
    m->msleeping = !(m->mintrinsics & MR_SLEEP) && !(m->data->mflags1 & FlMindless) &&
                   mndx != PM_INCUBUS && mndx != PM_SUCCUBUS;
    // The four starting choices are packed above a low bit that keeps the value nonzero even when
    // all are 0. Gender 1, alignment 2, race 3 and role 4 give 1 + 2 + 16 + 96 + 1024 = 1139.
    m->former_player = int16_t(1 + 2 * u.initgend + 8 * u.initalign + 32 * u.initrace +
                               256 * u.initrole);
}

void forget_the_level(obj *corpse, obj *statue)
{
    for (struct monst *m = level->monlist; m; m = m->nmon) {
        resetobjs(m->minvent, false);
        m->mlstmv = 0;
        // Only pets lose their peacefulness here; a peaceful monster that was not tame keeps it.
        if (m->mtame)
            m->mtame = m->mpeaceful = 0;
    }
    for (trap *t = level->lev_traps; t; t = t->ntrap) {
        t->madeby_u = 0;
        t->tseen = t->ttyp == HOLE;
    }
    // The name lengths are saved around resetobjs and put back, so the hero's corpse and statue
    // come through with the lengths they had.
    const int32_t corpse_name = corpse ? corpse->onamelth : 0;
    const int32_t statue_name = statue ? statue->onamelth : 0;
    resetobjs(level->objlist, false);
    resetobjs(level->buriedobjlist, false);
    if (corpse)
        corpse->onamelth = corpse_name;
    if (statue)
        statue->onamelth = statue_name;
    u.ux = u.uy = 0;
    for (int x = 0; x < map_cols; x++)
        for (int y = 0; y < map_rows; y++) {
            level->locations[x][y].waslit = 0;
            level->locations[x][y].seenv = 0;
            clear_memory_glyph(x, y, 0);
        }
}

}  // namespace

void drop_upon_death(struct monst *mtmp, obj *cont)
{
    for (obj *o = invent; o; o = o->nobj)
        if (o->otyp == SLIME_MOLD)
            keep_fruit(o->spe);
    // Takes the head afresh on each pass, since the object has left invent by the end of it. mtmp
    // wins if both targets are given.
    while (obj *o = invent) {
        setnotworn(o);
        obj_extract_self(o);
        obj_no_longer_held(o);
        // Lights going to the floor or a monster keep burning unless they are artifact lights;
        // inside a container all are put out.
        if (obj_is_burning(o) && (cont || artifact_light(o)))
            end_burn(o, true);
        // Four objects in five are cursed: only a roll of 0 out of 0..4 spares one.
        if (rn2_on_rng(5, rng_main))
            curse(o);
        if (mtmp)
            add_to_minv(mtmp, o);
        else if (cont)
            add_to_container(cont, o);
        else
            place_object(o, level, u.ux, u.uy);
    }
    if (cont)
        cont->owt = uint32_t(weight(cont));
}

void savebones(obj *corpse, bool take_items)
{
    program_state.in_zero_time_command = false;
    turnstate.generating_bones = true;
    if (take_items)
        finish_paybill();
    clear_bypasses();
    char id[bones_id_size];
    make_bones_id(id, &u.uz);
    // Checked before anything on the level changes, so a taken slot leaves monsters and inventory
    // as they were.
    if (!bones_slot_free(id))
        return;
    clear_the_level();

    obj *statue = nullptr;
    if (u.ugrave_arise == grave_statue) {
        statue = mk_named_object(STATUE, &mons[u.umonnum], u.ux, u.uy, u.uplname);
        drop_upon_death(nullptr, statue);
        if (!statue)
            return;
    } else {
        struct monst *guardian = make_guardian(corpse);
        if (!guardian)
            return;
        make_former_player(guardian);
    }
    forget_the_level(corpse, statue);
    write_bones_file(id);
}
