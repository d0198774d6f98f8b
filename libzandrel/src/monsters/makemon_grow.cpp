// Birth counts and automatic extinction, growth in hit points and level (into the adult
// species), and splitting a monster into two.

#include "makemon.h"

#include "checkpoint.h"
#include "display.h"
#include "do_name.h"
#include "dog.h"
#include "dungeon.h"
#include "gamestate.h"
#include "level.h"
#include "level_types.h"
#include "light.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mondata.h"
#include "monst_types.h"
#include "objchain.h"
#include "objnam.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "shk.h"
#include "teleport_pos.h"

#include <algorithm>
#include <cstring>

namespace {

// grow_up applies this cap to mhpmax first and then bounds mhp by the result, so mhp cannot end up
// above mhpmax.
constexpr int max_grown_hp = 400;
// The senses by which the hero notices a monster dying of its own growth.
constexpr unsigned growth_noticing_senses = 0x3e8;

// Relies on the player roles being numbered without a gap from PM_ARCHEOLOGIST to PM_WIZARD.
bool is_player_monster(int mndx) { return mndx >= PM_ARCHEOLOGIST && mndx <= PM_WIZARD; }

bool expires_rather_than_dies(const permonst *ptr)
{
    return ptr->mlet == McGolem || (ptr->mflags2 & FlUndead) || ptr->mlet == McVortex ||
           ptr == &mons[PM_MANES];
}

// One growth step: mhpmax and mhp rise by the two increases, and a level follows only if mhpmax
// then exceeds hp_threshold. lev_limit is still raw here; final_level_limit bounds it.
struct growth_plan {
    int max_increase, cur_increase, hp_threshold, lev_limit;
};

growth_plan plan_growth(const monst *mtmp, const monst *victim, const permonst *adult)
{
    // Without a victim the threshold is 0, so the gain of 1 to 8 carries mhpmax past it and a
    // level is tried at once.
    if (!victim) {
        const int gain = 1 + rn2(8);
        return {gain, gain, 0, 50};
    }
    const permonst *ptr = mtmp->data;
    // At level 3 the threshold is 24, or 72 for an elemental at home. A golem goes by its hit
    // points instead: with mhpmax 40 it gets 49, so it advances on reaching 50.
    growth_plan p{};
    if (mtmp->m_lev == 0)
        p.hp_threshold = 4;
    else if (ptr->mlet == McGolem)
        p.hp_threshold = (mtmp->mhpmax / 10 + 1) * 10 - 1;
    else if (is_home_elemental(&mtmp->dlevel->z, ptr))
        p.hp_threshold = 24 * mtmp->m_lev;
    else
        p.hp_threshold = 8 * mtmp->m_lev;
    // Integer division: species level 5 gives 7. The adult's level raises the limit where needed,
    // or the monster could never reach the level at which it changes species.
    p.lev_limit = 3 * ptr->mlevel / 2;
    if (adult != ptr)
        p.lev_limit = std::max<int>(p.lev_limit, adult->mlevel);
    p.max_increase = 1 + rn2(victim->m_lev + 1);
    // Stops mhpmax at one past the threshold, so a kill gives no more than one level. With
    // threshold 24 and mhpmax 22, a draw of 5 is cut to 3. The 0 covers a maximum that is already
    // further up.
    if (mtmp->mhpmax + p.max_increase > p.hp_threshold + 1)
        p.max_increase = std::max(p.hp_threshold + 1 - mtmp->mhpmax, 0);
    p.cur_increase = p.max_increase >= 2 ? rn2(p.max_increase) : 0;
    return p;
}

int final_level_limit(const permonst *ptr, int lev_limit)
{
    if (is_player_monster(monsndx(ptr)))
        return 30;
    if (lev_limit < 5)
        return 5;
    // A raw limit of 60 from species level 40 becomes 49; only species of level 50 or more may
    // reach 50.
    if (lev_limit > 49)
        return ptr->mlevel >= 50 ? 50 : 49;
    return lev_limit;
}

// Growing into a genocided adult is fatal.
void die_growing_up(monst *mtmp, const permonst *adult)
{
    // The message has to precede set_mon_data, while mtmp still has its young form to be named by.
    if (msensem(&youmonst, mtmp) & growth_noticing_senses)
        pline(mtmp->mtame ? msgc_petfatal : msgc_monneutral, "As %s grows up into %s, %s %s!",
              mon_nam(mtmp), an(adult->mname), genders[pronoun_gender(mtmp)].he,
              expires_rather_than_dies(adult) ? "expires" : "dies");
    set_mon_data(mtmp, adult, -1);
    mondied(mtmp);
}

int luck_now() { return u.uluck + u.moreluck; }

// The clone's attitude when the hero caused the split.
void clone_attitude(const monst *parent, monst *clone)
{
    // Luck 0 gives rn2(2), an even chance to keep the attitude; luck 5 gives 6 in 7. Bad luck is
    // held at 2, so the odds never drop below one half.
    const int chance = std::max(2, luck_now() + 2);
    if (parent->mtame)
        clone->mtame = rn2(chance) ? parent->mtame : 0;
    else if (parent->mpeaceful)
        clone->mpeaceful = rn2(chance) ? 1 : 0;
}

// x == 0 asks for a square near the parent. False means that the wanted position is off the map or
// that enexto found no place.
bool clone_square(const monst *mon, xchar x, xchar y, coord *cc)
{
    if (x == 0)
        return enexto(cc, level, mon->mx, mon->my, mon->data);
    if (!isok_position(x, y))
        return false;
    const monst *there = level->monsters[x][y];
    if (!there || there->mburied) {
        *cc = {x, y};
        return true;
    }
    // The wanted square is taken, so the search starts around it; a buried occupant does not count
    // as taking it.
    return enexto(cc, level, x, y, mon->data);
}

// A copy of the fixed part. Only a minion's clone keeps an extension, so the record is
// allocated with room for one only then, and the extension is copied into that room.
monst *copy_record(monst *mon, const coord &cc)
{
    const int kind = mon->isminion ? int(mon->mxtyp) : int(MX_NONE);
    monst *m2 = newmonst(kind, 0);
    // The structure copy overwrites these three fields with the parent's values, so those that
    // match this allocation are saved and put back.
    const uint8_t mxtyp = m2->mxtyp, mnamelth = m2->mnamelth;
    const int16_t mxlth = m2->mxlth;
    *m2 = *mon;
    m2->mxtyp = mxtyp;
    m2->mxlth = mxlth;
    m2->mnamelth = mnamelth;
    if (mxlth)
        std::memcpy(monst_extra(m2), monst_extra(mon), size_t(mxlth));
    m2->m_id = next_ident();
    m2->minvent = nullptr;
    m2->mw = nullptr;
    m2->misc_worn_check = 0;
    m2->mleashed = 0;
    m2->wormno = 0;  // the parent's segments stay the parent's
    // Integer halving leaves the odd point with the parent: 7 splits into 3 and 4. clone_mon
    // demands at least 2, so both halves are alive.
    m2->mhp = mon->mhp / 2;
    mon->mhp -= m2->mhp;
    m2->isshk = m2->isgd = m2->ispriest = 0;
    m2->dlevel = level;
    // The copy brought along the parent's list link, so it must be replaced before the clone
    // becomes the head of the list.
    m2->nmon = level->monlist;
    level->monlist = m2;
    place_monster(m2, cc.x, cc.y);
    return m2;
}

}  // namespace

int mbirth_limit(int mndx)
{
    if (mndx == PM_NAZGUL)
        return 9;
    if (mndx == PM_ERINYS)
        return 3;
    return 120;
}

bool propagate(int mndx, bool tally, bool ghostly)
{
    if (mndx < 0 || mndx >= num_species)
        return false;
    mvitals_entry &vitals = mvitals[mndx];
    const uint16_t geno = mons[mndx].geno;
    const int limit = mbirth_limit(mndx);
    // Decided before the marks below are set, so the birth that makes a species extinct still
    // succeeds. The ninth Nazgul returns true, the tenth false.
    const bool result = vitals.born < limit && !(vitals.mvflags & (MV_EXTINCT | MV_GENOCIDED));
    if (geno & G_UNIQ)
        vitals.mvflags |= MV_EXTINCT;
    if (tally && vitals.born < 255 && (!ghostly || result))
        vitals.born++;
    if (vitals.born >= limit && !(geno & G_NOGEN))
        vitals.mvflags |= MV_EXTINCT;
    return result;
}

// Returns the species after growth, or null if the monster was already dead or died by growing up.
const permonst *grow_up(monst *mtmp, monst *victim)
{
    if (mtmp->deadmonster)
        return nullptr;
    const int oldtype = monsndx(mtmp->data);
    int newtype = little_to_big(oldtype);
    if (newtype == PM_PRIEST && mtmp->female)
        newtype = PM_PRIESTESS;
    const permonst *adult = &mons[newtype];
    const growth_plan plan = plan_growth(mtmp, victim, adult);
    mtmp->mhpmax += plan.max_increase;
    mtmp->mhp += plan.cur_increase;
    if (mtmp->mhpmax <= plan.hp_threshold)
        return mtmp->data;
    const int lev_limit = final_level_limit(mtmp->data, plan.lev_limit);
    mtmp->m_lev++;
    if (mtmp->m_lev < adult->mlevel || newtype == oldtype) {
        // At the limit the level is taken back, and so is the point that crossed the threshold,
        // which leaves mhpmax at the threshold for the next attempt.
        if (mtmp->m_lev > lev_limit) {
            mtmp->m_lev--;
            if (mtmp->mhpmax == plan.hp_threshold + 1)
                mtmp->mhpmax--;
        }
    } else if (mvitals[newtype].mvflags & MV_GENOCIDED) {
        die_growing_up(mtmp, adult);
        return nullptr;
    } else {
        set_mon_data(mtmp, adult, 1);
        if (mtmp->dlevel == level && isok_position(mtmp->mx, mtmp->my))
            newsym(mtmp->mx, mtmp->my);
    }
    mtmp->mhpmax = std::min(mtmp->mhpmax, max_grown_hp);
    mtmp->mhp = std::min(mtmp->mhp, mtmp->mhpmax);
    return mtmp->data;
}

monst *clone_mon(monst *mon, xchar x, xchar y)
{
    if (mon->dlevel != level) {
        impossible("Cloning monster on another level?");
        return nullptr;
    }
    if (mon->mhp < 2 || (mvitals[monsndx(mon->data)].mvflags & MV_EXTINCT))
        return nullptr;
    coord cc;
    if (!clone_square(mon, x, y, &cc))
        return nullptr;
    const monst *there = level->monsters[cc.x][cc.y];
    if (there && !there->mburied)
        return nullptr;
    monst *m2 = copy_record(mon, cc);
    // The record copy registers no light, so a glowing clone needs a source of its own.
    if (const int radius = emitted_light_radius(m2->data))
        new_light_source(level, m2->mx, m2->my, radius, LS_MONSTER, m2);
    const char *name = mon->isshk ? shkname(mon) : monst_name(mon);
    if (name)
        m2 = christen_monst(m2, name);
    if (!flags.mon_moving)
        clone_attitude(mon, m2);
    newsym(m2->mx, m2->my);
    // mtame is cleared so that tamedog starts from an untamed monster; its result replaces m2, and
    // the parent's pet data is then copied over. A minion's extension was already copied in
    // copy_record.
    if (m2->mtame && !mon->isminion) {
        m2->mtame = 0;
        if (monst *pet = tamedog(m2, nullptr)) {
            m2 = pet;
            edog *to = EDOG(m2), *from = EDOG(mon);
            if (to && from)
                *to = *from;
        }
    }
    set_malign(m2);
    return m2;
}
