// Pets come into being: the starting pet, familiars and taming; and they change their mind
// about the hero after abuse, death or a long absence. Food classes are in dog_food.cpp.

#include "dog.h"

#include <cstring>

#include "body_part.h"
#include "calendar.h"
#include "checkpoint.h"
#include "display.h"
#include "do_name.h"
#include "dungeon.h"
#include "gamestate.h"
#include "growl.h"
#include "leash.h"
#include "level.h"
#include "level_types.h"
#include "makemon.h"
#include "messagechannel.h"
#include "messages.h"
#include "mhitu.h"
#include "mkobj.h"
#include "mon.h"
#include "mon_death.h"
#include "mon_liquid.h"
#include "mon_names.h"
#include "mon_react.h"
#include "mondata.h"
#include "monmove_internal.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "options.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "steal_inv.h"
#include "terrain.h"
#include "terrain_query.h"
#include "vision.h"
#include "weapon_mon.h"
#include "worn.h"

namespace {

// weapon_check: the monster wants a hand-to-hand weapon.
constexpr xchar need_hth_weapon = 3;
constexpr int full_moon = 4;
// The eye in the body-part naming table.
constexpr int part_eye = 1;

bool on_map(const monst *mon) { return mon->mx < map_cols; }

void arm_if_it_fights_with_weapons(monst *mon)
{
    if (mon->mtame && attacktype(mon->data, AtWeapon)) {
        mon->weapon_check = need_hth_weapon;
        mon_wield_item(mon);
    }
}

// The knight's pony starts with its saddle on.
void saddle_pony(monst *pony)
{
    obj *saddle = mksobj(level, SADDLE, true, false, rng_charstats_role);
    if (!saddle)
        return;
    if (mpickobj(pony, saddle))
        panic("merged saddle?");
    pony->misc_worn_check |= 1 << os_saddle;
    saddle->owornmask = 1 << os_saddle;
    saddle->dknown = saddle->bknown = saddle->rknown = 1;
    saddle->leashmon = int32_t(pony->m_id);
    update_mon_intrinsics(pony, saddle, true, true);
}

const permonst *familiar_species_of_role(int draw)
{
    if (urole.petnum != NON_PM)
        return &mons[urole.petnum];
    return &mons[draw ? PM_KITTEN : PM_PUPPY];
}

monst *familiar_from_figurine(obj *figurine, xchar x, xchar y, bool quietly)
{
    const int pm = figurine->corpsenm;
    if (pm < 0 || pm >= num_species)
        return nullptr;
    if ((mvitals[pm].mvflags & MV_EXTINCT) && mbirth_limit(pm) != 120) {
        if (!quietly)
            pline(msgc_substitute, "... into a pile of dust.");
        return nullptr;
    }
    monst *mtmp = makemon(&mons[pm], level, x, y, MKMON_PET_EXT | MKMON_WATER_OK);
    if (!mtmp && !quietly)
        pline(msgc_substitute, "The figurine writhes and then shatters into pieces!");
    return mtmp;
}

monst *familiar_from_spell(xchar x, xchar y, bool quietly)
{
    constexpr int flags = MKMON_PET_EXT | MKMON_WATER_OK | MKMON_RNG_SPECIES_LEVEL |
                          MKMON_RNG_ALL_LEVEL | MKMON_CREATE_EFFECT;
    for (int attempt = 0; attempt < 100; attempt++) {
        const permonst *pm;
        if (rn2(3)) {
            pm = rndmonst(&u.uz, rng_t_create_monster);
            if (!pm) {
                if (!quietly)
                    pline(msgc_failcurse, "There seems to be nothing available for a familiar.");
                return nullptr;
            }
        } else {
            pm = familiar_species_of_role(rn2(2));
        }
        if (monst *mtmp = makemon(pm, level, x, y, flags))
            return mtmp;
    }
    return nullptr;
}

// A figurine's familiar may come out less than tame.
void figurine_temper(monst *mtmp, const obj *figurine, bool quietly)
{
    int c = rn2_on_rng(10, rng_figurine_effect);
    if (c > 2)
        c = figurine->blessed ? 0 : figurine->cursed ? 2 : 1;
    if (c == 1) {
        mtmp->mtame = 0;
    } else if (c == 2) {
        mtmp->mtame = 0;
        if (!quietly)
            pline(msgc_substitute, "You get a bad feeling about this.");
        msethostility(mtmp, true, true);
    }
}

bool covets_quest_items(const permonst *ptr) { return ptr->mflags3 & FlWantsAll; }

// Taming an already tame pet is feeding it; null when it does not take the food.
monst *feed_tame_pet(monst *mon, obj *food)
{
    if (!food || !mon->mcanmove || mon->mconf || mon->meating)
        return nullptr;
    const int k = dogfood(mon, food);
    const edog *e = EDOG(mon);
    const bool hungry = e && e->hungrytime <= moves;
    if (k > PETFOOD_ACCEPTABLE || (k >= PETFOOD_CARRION && !hungry))
        return nullptr;
    if (hero_spots(mon)) {
        const bool bigger = food->otyp == CORPSE && food->corpsenm >= 0 &&
                            food->corpsenm < num_species &&
                            mons[food->corpsenm].msize > mon->data->msize;
        pline(msgc_actionok, "%s catches %s%s", Monnam(mon), the(xname(food)),
              bigger ? ", or vice versa!" : ".");
    } else if (cansee(mon->mx, mon->my)) {
        pline(msgc_petneutral, "%s.", Tobjnam(food, "stop"));
    }
    place_object(food, level, mon->mx, mon->my);
    dog_eat(mon, food, mon->mx, mon->my, false);
    return mon;
}

bool refuses_taming(monst *mon, obj *food)
{
    const permonst *ptr = mon->data;
    if (!mon->mcanmove || mon->isshk || mon->isminion || mon->isgd || mon->ispriest)
        return true;
    if (covets_quest_items(ptr) || (ptr->mflagsr & FlHuman))
        return true;
    if ((ptr->mflags2 & FlDemon) && !(youmonst.data->mflags2 & FlDemon))
        return true;
    if (food && dogfood(mon, food) > PETFOOD_ACCEPTABLE)
        return true;
    return mon->m_id == u.quest_status.leader_m_id;
}

// A new record with an edog in place of the old one, which is freed.
monst *rebuild_as_pet(monst *mon)
{
    const char *name = monst_name(mon);
    const int namelen = mon->mnamelth;
    monst *pet = newmonst(MX_EDOG, namelen);
    std::memcpy(pet, mon, sizeof(monst));
    pet->mxtyp = MX_EDOG;
    pet->mxlth = mon_extension_size(MX_EDOG);
    pet->mnamelth = uint8_t(namelen);
    if (namelen)
        std::memcpy(monst_name(pet), name, size_t(namelen));
    initedog(pet);
    replmon(mon, pet);
    return pet;
}

// The pet turns on the hero, or keeps its peace, when the hero killed or abused it; the
// wary look it gives is shown unless it just came back from death.
void judge_the_abuser(monst *mtmp, const edog &e, bool was_dead)
{
    msethostility(mtmp, true, false);
    if (e.abuse <= 9 && rn2_on_rng(e.abuse + 1, rng_dog_untame) == 0)
        msethostility(mtmp, false, false);
    if (was_dead || !on_map(mtmp) || !cansee(mtmp->mx, mtmp->my) ||
        (youmonst.data->mflags1 & FlNoEyes))
        return;
    if (mtmp->data->mflags1 & FlNoEyes)
        pline(msgc_petwarning, "%s avoids your gaze.", Monnam(mtmp));
    else
        pline(msgc_petwarning, "%s %s to look you in the %s.", Monnam(mtmp),
              mtmp->mpeaceful ? "seems unable" : "refuses", body_part(part_eye));
}

void untamed_after_wariness(monst *mtmp)
{
    if (on_map(mtmp))
        newsym(mtmp->mx, mtmp->my);
    if (mtmp->mleashed)
        m_unleash(mtmp, true);
}

}  // namespace

const char *starting_pet_name(int pm, const newgame_options *ngo, char (&buf)[64])
{
    // The option fields hold up to 63 characters and need not end in a zero.
    auto option = [&buf](const char (&field)[63]) {
        const size_t len = strnlen(field, sizeof field);
        std::memcpy(buf, field, len);
        buf[len] = '\0';
        return len > 0;
    };
    if (pm == PM_PUPPY) {
        if (option(ngo->dogname))
            return buf;
        switch (urole.malenum) {
        case PM_BARBARIAN: return "Idefix";
        case PM_CAVEMAN: return "Slasher";
        case PM_RANGER: return "Sirius";
        case PM_SAMURAI: return "Hachi";
        default: return "Killer";
        }
    }
    if (pm == PM_PONY)
        return option(ngo->horsename) ? buf : "Fat Ninny";
    return option(ngo->catname) ? buf : "Tigger";
}

monst *makedog(const newgame_options *ngo)
{
    if (ngo->preferred_pet == 'n')
        return nullptr;
    const int draw = rn2(2);
    int pm = urole.petnum;
    if (pm == NON_PM)
        pm = ngo->preferred_pet == 'c'   ? PM_KITTEN
             : ngo->preferred_pet == 'd' ? PM_PUPPY
             : draw                      ? PM_KITTEN
                                         : PM_PUPPY;
    char buf[64];
    const char *name = starting_pet_name(pm, ngo, buf);
    monst *mtmp = makemon(&mons[pm], level, u.ux, u.uy, MKMON_PET_EXT);
    if (!mtmp)
        return nullptr;
    if (pm == PM_PONY)
        saddle_pony(mtmp);
    if (*name)
        mtmp = christen_monst(mtmp, name);
    initedog(mtmp);
    return mtmp;
}

monst *make_familiar(obj *figurine, xchar x, xchar y, bool quietly)
{
    monst *mtmp = figurine ? familiar_from_figurine(figurine, x, y, quietly)
                           : familiar_from_spell(x, y, quietly);
    if (!mtmp)
        return nullptr;
    if (is_pool(level, mtmp->mx, mtmp->my) && minliquid(mtmp))
        return nullptr;
    initedog(mtmp);
    mtmp->msleeping = 0;
    if (figurine) {
        figurine_temper(mtmp, figurine, quietly);
        if (figurine->onamelth)
            mtmp = christen_monst(mtmp, reinterpret_cast<const char *>(obj_extra(figurine) +
                                                                      figurine->oxlth));
    }
    set_malign(mtmp);
    newsym(mtmp->mx, mtmp->my);
    arm_if_it_fights_with_weapons(mtmp);
    return mtmp;
}

void initedog(monst *mtmp)
{
    mtmp->mtame = (mtmp->data->mflags2 & FlDomestic) ? 10 : 5;
    mtmp->mpeaceful = 1;
    mtmp->mavenge = 0;
    set_malign(mtmp);
    mtmp->meating = 0;
    mtmp->mleashed = 0;
    // A monster already drawn shows its pet mark at once; a new record that is still to
    // replace the one on the map is drawn once it has.
    if (mtmp->dlevel == level && isok_position(mtmp->mx, mtmp->my) &&
        level->monsters[mtmp->mx][mtmp->my] == mtmp)
        newsym(mtmp->mx, mtmp->my);
    edog *e = EDOG(mtmp);
    if (!e)
        return;
    *e = edog{};
    e->dropdist = 10000;
    e->apport = 10;
    e->hungrytime = moves + 1000;
    e->save_compat_bytes[0] = e->save_compat_bytes[1] = 255;
}

monst *tamedog(monst *mon, obj *food)
{
    if (mon->iswiz || mon->data == &mons[PM_MEDUSA] || (mon->data->mflags3 & FlWantsArti))
        return nullptr;
    if (!mon->mtame)
        msethostility(mon, false, true);
    if (flags.moonphase == full_moon && night() && rn2(6) && food && mon->data->mlet == McDog)
        return nullptr;
    mon->mfleetim = 0;
    mon->mflee = 0;
    if (u.ustuck == mon) {
        if (u.uswallow)
            expels(mon, mon->data, true);
        else if (!sticks(youmonst.data))
            unstuck(mon);
    }
    if (mon->mtame)
        return feed_tame_pet(mon, food);
    if (refuses_taming(mon, food))
        return nullptr;
    monst *pet = rebuild_as_pet(mon);
    if (food) {
        place_object(food, level, pet->mx, pet->my);
        if (dog_eat(pet, food, pet->mx, pet->my, true) == 2)
            return pet;
    }
    if (pet->dlevel == level && on_map(pet))
        newsym(pet->mx, pet->my);
    arm_if_it_fights_with_weapons(pet);
    return pet;
}

bool pet_starving(monst *mtmp)
{
    const edog *e = EDOG(mtmp);
    return mtmp->mtame && !mtmp->isminion && e && e->mhpmax_penalty;
}

void wary_dog(monst *mtmp, bool was_dead)
{
    mtmp->meating = 0;
    if (!mtmp->mtame)
        return;
    edog *e = EDOG(mtmp);
    if (!e) {
        // A minion: one chance in its tameness of turning on the hero.
        if (rn2_on_rng(mtmp->mtame, rng_dog_untame) == mtmp->mtame - 1)
            msethostility(mtmp, true, false);
        if (!mtmp->mtame)
            untamed_after_wariness(mtmp);
        return;
    }
    if (e->mhpmax_penalty) {
        mtmp->mhpmax += e->mhpmax_penalty;
        mtmp->mhp += e->mhpmax_penalty;
        e->mhpmax_penalty = 0;
    }
    if (e->killed_by_u || e->abuse > 2)
        judge_the_abuser(mtmp, *e, was_dead);
    else if (rn2_on_rng(mtmp->mtame, rng_dog_untame) == mtmp->mtame - 1)
        msethostility(mtmp, true, false);
    if (!mtmp->mtame) {
        untamed_after_wariness(mtmp);
        return;
    }
    e->abuse = 0;
    e->revivals++;
    e->killed_by_u = 0;
    if (was_dead) {
        e->hungrytime = moves + 500;
        e->droptime = 0;
        e->dropdist = 10000;
        e->apport = 5;
        e->whistletime = 0;
    } else if (e->hungrytime < moves + 500) {
        e->hungrytime = moves + 500;
    }
}

void abuse_dog(monst *mtmp)
{
    if (!mtmp->mtame)
        return;
    if (hero_has_property(AGGRAVATE_MONSTER) || conflict_in_force())
        mtmp->mtame /= 2;
    else
        mtmp->mtame--;
    if (mtmp->mtame) {
        if (edog *e = EDOG(mtmp); e && !mtmp->isminion)
            e->abuse++;
        if (on_map(mtmp)) {
            if (rn2(mtmp->mtame))
                yelp(mtmp);
            else
                growl(mtmp);
        }
        return;
    }
    if (mtmp->mleashed)
        m_unleash(mtmp, true);
    if (on_map(mtmp)) {
        growl(mtmp);
        if (mtmp->dlevel == level)
            newsym(mtmp->mx, mtmp->my);
    }
}
