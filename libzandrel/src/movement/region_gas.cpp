// The poison gas cloud: its creation as a diamond of rectangles, what it does every turn to
// the breathing creatures inside, and how it thins out and fades. Also the callback table.

#include "region.h"

#include "body_part.h"
#include "display.h"
#include "dungeon.h"
#include "end.h"
#include "gamestate.h"
#include "invent.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mon_react.h"
#include "mondata.h"
#include "monst_types.h"
#include "move.h"
#include "objnam.h"
#include "permonst.h"
#include "potion.h"
#include "prop.h"
#include "region_internal.h"
#include "rng.h"
#include "vision.h"

namespace {

constexpr int part_lung = 16;
constexpr int monkilled_strength_drain = 7;

bool nonliving(const permonst *ptr)
{
    // Golems, vortices, the undead and manes are untouched by the gas: no blindness, cough or
    // damage.
    return ptr->mlet == McGolem || ptr->mlet == McVortex || (ptr->mflags2 & FlUndead) ||
           ptr == &mons[PM_MANES];
}

bool hero_breathes_without_air()
{
    return u_have_property(MAGICAL_BREATHING, any_reason, false) ||
           (youmonst.data->mflags1 & FlBreathless);
}

void gas_on_hero(int dam)
{
    if (nonliving(youmonst.data) || u.uinvulnerable)
        return;
    // Blindness comes before the breathing test, so a hero who needs no air is still blinded. A
    // timer at 1 is renewed to keep sight from returning inside the cloud; a longer blindness is
    // left alone.
    if (!u_have_property(BLINDED, any_reason, false) || u.uintrinsic[BLINDED] == 1)
        make_blinded(2, false);
    if (hero_breathes_without_air())
        return;
    if (u_have_property(POISON_RES, any_reason, false)) {
        pline(msgc_playerimmune, "You cough!");
        return;
    }
    pline(msgc_statusbad, "Something is burning your %s!", makeplural(body_part(part_lung)));
    pline_implied(msgc_statusbad, "You cough and spit blood!");
    // With dam 8 the loss is 6 to 13. dam must be at least 1, as it is the range given to rn2.
    losehp(6 + rn2(dam), killer_msg(0, "a gas cloud"));
}

bool gas_on_monster(region *reg, monst *mon)
{
    const permonst *ptr = mon->data;
    // Unlike the hero, a breathless monster escapes the blindness as well.
    if (nonliving(ptr) || (ptr->mflags1 & FlBreathless))
        return false;
    if (cansee(mon->mx, mon->my))
        pline(mon->mtame ? msgc_petfatal : msgc_levelsound, "%s coughs!", Monnam(mon));
    const bool by_hero = !(reg->player_flags & PF_NOT_BY_HERO);
    // Anger comes before the poison test, so even a resistant monster turns on a hero whose cloud
    // it is.
    if (by_hero)
        setmangry(mon);
    if (!(ptr->mflags1 & FlNoEyes) && mon->mcansee) {
        mon->mblinded = 1;
        mon->mcansee = 0;
    }
    if (mon->mintrinsics & MR_POISON)
        return false;
    mon->mhp -= 6 + rn2(reg->arg);
    if (mon->mhp <= 0) {
        if (by_hero)
            killed(mon);
        else
            monkilled(nullptr, mon, "gas cloud", monkilled_strength_drain);
    }
    // Reports deadmonster rather than the hit points, so a monster that survives its death stays
    // on the region's list.
    return mon->deadmonster;
}

bool inside_gas_cloud(region *reg, monst *creature)
{
    if (!creature) {
        gas_on_hero(reg->arg);
        return false;
    }
    return gas_on_monster(reg, creature);
}

bool expire_gas_cloud(region *reg, monst *)
{
    // A thinning cloud gets two more turns at half strength: damage 20 goes to 10, 5 and 2, and at
    // 2 the cloud is removed.
    if (reg->arg >= 5) {
        reg->arg >>= 1;
        reg->ttl = 2;
        return false;
    }
    return true;
}

}  // namespace

// Regions and saved records hold positions in this table, so the order must match the callback
// constants, and reordering would change what an old record calls.
const region_callback region_callbacks[region_callback_count] = {inside_gas_cloud,
                                                                 expire_gas_cloud};

region *create_gas_cloud(struct level *lev, xchar x, xchar y, int radius, int damage)
{
    region *reg = create_region(nullptr, 0);
    // Radius 3 gives half-widths 0, 1, 2 with half-heights 2, 1, 0. Together they cover the 13
    // squares at most two steps from the centre, counting dx plus dy. Radius 0 covers nothing.
    for (int i = 0; i < radius; i++) {
        const int reach = radius - 1 - i;
        const zdrect rect = {schar(x - i), schar(y - reach), schar(x + i), schar(y + reach)};
        add_rect_to_reg(reg, &rect);
    }
    // Four to six turns before the first call to expire_gas_cloud.
    reg->ttl = int16_t(4 + rn2_on_rng(3, rng_main));
    // create_region assumes the hero is not to blame; that is lifted only outside level creation
    // and outside the monsters' moves.
    if (!in_mklev && !flags.mon_moving)
        reg->player_flags &= ~PF_NOT_BY_HERO;
    reg->inside_f = inside_gas_cloud_callback;
    reg->expire_f = expire_gas_cloud_callback;
    reg->arg = damage;
    reg->visible = true;
    reg->effect_id = gas_cloud_effect;
    add_region(lev, reg);
    flush_screen();
    return reg;
}
