// A player-monster's kit: the defaults every role starts from, each role's own weapons,
// armour and missiles, and for the endgame champions the full set of armour, jewels, gold
// and loot. Every draw is on the stream handed in.

#include "mplayer.h"

#include "mplayer_internal.h"

#include "artifact.h"
#include "gamestate.h"
#include "makemon.h"
#include "mkobj.h"
#include "mondata.h"
#include "muse.h"
#include "objclass.h"
#include "steal_inv.h"
#include "worn.h"

namespace {

// Builds a player-monster's kit in three steps that share one mplayer_gear record. default_gear
// fills it with picks that suit no role in particular, role_gear overwrites some fields by species
// and fills the second item, and equip_mplayer turns the record into objects in the monster's
// inventory. role_gear has to follow default_gear, since it leaves many fields as they are and
// some roles look at the helm already drawn. Chances come from chained draws on the caller's
// stream, so adding, dropping or reordering a draw changes every later result on that stream.
int roll(int n, rng stream) { return rn2_on_rng(n, stream); }
// One chance in n, as roll gives 0..n-1 and 0 is the hit; a bare roll(n) used as a condition is
// the reverse, true n-1 times in n.
bool one_in(int n, rng stream) { return roll(n, stream) == 0; }
int body_armor(rng stream) { return rnd_class(CHAIN_MAIL, PLATE_MAIL, stream); }
int helm_of_the_mind(rng stream) { return roll(2, stream) ? HELM_OF_BRILLIANCE : HELM_OF_TELEPATHY; }

// A weapon of the rules "w1 when rn2(n1) != 0, else w2 when rn2(n2) != 0": whether one was
// chosen, so that the caller can tell the defaults apart.
bool pick_weapon(mplayer_gear &gear, int n1, int w1, int n2, int w2, rng stream)
{
    // The second draw is made only when the first one fails. With 3 and 2, as the rogue has it, w1
    // comes up 2/3 of the time, w2 1/6, and the default weapon stays 1/6.
    if (roll(n1, stream)) {
        gear.weapon = w1;
        return true;
    }
    if (roll(n2, stream)) {
        gear.weapon = w2;
        return true;
    }
    return false;
}

void barbarian(mplayer_gear &gear, rng stream)
{
    if (one_in(2, stream)) {
        gear.weapon = roll(2, stream) ? TWO_HANDED_SWORD : BATTLE_AXE;
        // Both weapons need two hands, so the shield from the defaults is dropped.
        gear.shield = STRANGE_OBJECT;
    }
    if (one_in(2, stream))
        gear.armor = body_armor(stream);
    // This tests the helm that default_gear drew, so a barbarian swaps the magical helm for a
    // plain one instead of going bareheaded.
    if (gear.helm == HELM_OF_BRILLIANCE)
        gear.helm = HELMET;
    gear.second = roll(3, stream) ? rnd_class(SPEAR, DWARVISH_SPEAR, stream) : DAGGER;
}

void healer(mplayer_gear &gear, rng stream)
{
    // Quarterstaff 3/4, unicorn horn and crysknife 1/16 each; the remaining 1/8 keeps the default
    // weapon.
    if (roll(4, stream))
        gear.weapon = QUARTERSTAFF;
    else if (roll(2, stream))
        gear.weapon = roll(2, stream) ? UNICORN_HORN : CRYSKNIFE;
    if (roll(4, stream))
        gear.helm = helm_of_the_mind(stream);
    if (roll(2, stream))
        gear.shield = STRANGE_OBJECT;
    gear.second = one_in(3, stream) ? DAGGER : STRANGE_OBJECT;
}

void monk(mplayer_gear &gear, rng stream)
{
    // Two monks in three fight bare-handed and the third keeps the default weapon. Body armour is
    // cleared below for every monk, whatever the defaults drew.
    if (roll(3, stream))
        gear.weapon = STRANGE_OBJECT;
    if (roll(2, stream))
        gear.shield = STRANGE_OBJECT;
    gear.second = one_in(3, stream) ? DAGGER : SHURIKEN;
    gear.cloak = ROBE;
    gear.armor = STRANGE_OBJECT;
}

void priest(mplayer_gear &gear, rng stream)
{
    if (one_in(2, stream))
        gear.weapon = one_in(3, stream) ? FLAIL : MACE;
    if (one_in(2, stream))
        gear.armor = body_armor(stream);
    if (roll(4, stream))
        gear.cloak = ROBE;
    if (roll(4, stream))
        gear.helm = helm_of_the_mind(stream);
    if (roll(2, stream))
        gear.shield = STRANGE_OBJECT;
    gear.second = one_in(4, stream) ? rnd_class(SPEAR, DWARVISH_SPEAR, stream) : DAGGER;
}

void ranger(mplayer_gear &gear, rng stream)
{
    if (roll(2, stream)) {
        gear.weapon = ELVEN_BOW;
        gear.second = ELVEN_ARROW;
        // The bow needs its arrows, so this pair is settled together and the dagger draws below
        // are skipped. Without the return the arrows would be overwritten.
        return;
    }
    gear.second = ELVEN_DAGGER;
    if (one_in(3, stream)) {
        gear.weapon = ELVEN_DAGGER;
        gear.second = DAGGER;
    }
}

void rogue(mplayer_gear &gear, rng stream)
{
    if (pick_weapon(gear, 3, DAGGER, 2, SHORT_SWORD, stream))
        gear.second = one_in(3, stream) ? DAGGER : ELVEN_DAGGER;
    else
        gear.second = roll(3, stream) ? ELVEN_DAGGER : DAGGER;
}

void samurai(mplayer_gear &gear, rng stream)
{
    if (roll(2, stream))
        gear.weapon = KATANA;
    else if (one_in(3, stream))
        gear.weapon = TSURUGI;
    gear.second = one_in(3, stream) ? YA : SHURIKEN;
}

void valkyrie(mplayer_gear &gear, rng stream)
{
    // Body armour replaces the default mail half the time on either path; the hammer decides only
    // the weapon.
    if (one_in(3, stream)) {
        gear.weapon = WAR_HAMMER;
        if (roll(2, stream))
            gear.armor = body_armor(stream);
    } else if (roll(2, stream)) {
        gear.armor = body_armor(stream);
    }
    gear.second = DAGGER;
}

void wizard(mplayer_gear &gear, rng stream)
{
    if (roll(4, stream))
        gear.weapon = roll(2, stream) ? QUARTERSTAFF : ATHAME;
    // One draw decides cloak and mail together: a wizard gets both of these or keeps both
    // defaults.
    if (roll(2, stream)) {
        gear.cloak = CLOAK_OF_MAGIC_RESISTANCE;
        gear.armor = roll(2, stream) ? BLACK_DRAGON_SCALE_MAIL : SILVER_DRAGON_SCALE_MAIL;
    }
    if (roll(4, stream))
        gear.helm = HELM_OF_BRILLIANCE;
    gear.shield = STRANGE_OBJECT;
    // Magic missile 2/3, cone of cold or fireball 1/9 together, finger of death 2/27, daggers
    // 4/27. The books are not weapons, so give_second hands them over without enchanting or
    // stacking them.
    if (roll(3, stream))
        gear.second = SPE_MAGIC_MISSILE;
    else if (one_in(3, stream))
        gear.second = roll(2, stream) ? SPE_CONE_OF_COLD : SPE_FIREBALL;
    else
        gear.second = one_in(3, stream) ? SPE_FINGER_OF_DEATH : DAGGER;
}

// The weapon in hand: well enchanted for a champion, perhaps an artifact.
void give_weapon(monst *mon, struct level *lev, int otyp, bool special, rng stream)
{
    obj *weapon = mksobj(lev, otyp, true, false, stream);
    // A champion's weapon gets +4 to +8, an ordinary one +0 to +3.
    weapon->spe = int8_t(special ? 4 + roll(5, stream) : roll(4, stream));
    if (one_in(3, stream))
        weapon->oerodeproof = 1;
    else if (one_in(2, stream))
        weapon->greased = 1;
    // mk_artifact's result replaces the pointer, so everything after this must work on the
    // returned object. It comes after the enchantment so that the check below can still correct
    // it.
    if (special && roll(2, stream))
        weapon = mk_artifact(lev, weapon, A_NONE, stream);
    // Magicbane is held to +1 to +4 in place of the champion's higher range.
    if (weapon->oartifact == ART_MAGICBANE)
        weapon->spe = int8_t(1 + roll(4, stream));
    mpickobj(mon, weapon);
}

// The second item; a missile stack grows by doubling-like steps of luck.
void give_second(monst *mon, struct level *lev, int otyp, bool special, rng stream)
{
    obj *second = mksobj(lev, otyp, true, false, stream);
    if (second->oclass == OCLASS_WEAPON) {
        second->spe = int8_t(special ? 3 + roll(4, stream) : roll(3, stream));
        // The stack is base (5..9) times k (2..11), so 10 to 99 pieces. k starts at 2 and rises
        // with one chance in three per step: base 7 with two lucky steps gives k = 4 and 28
        // pieces.
        const int base = 5 + roll(5, stream);
        int k = 2;
        while (k < 11 && one_in(3, stream))
            k++;
        second->quan = base * k;
        // The weight was set for the old quantity and has to be worked out again after quan
        // changes.
        second->owt = weight(second);
    }
    mpickobj(mon, second);
}

int boots_for(const monst *mon, rng stream)
{
    // Three Valkyries in four get speed boots. The fourth falls through to the common draw, where
    // one in eight gets no boots at all.
    if (monsndx(mon->data) == PM_VALKYRIE && roll(4, stream))
        return SPEED_BOOTS;
    return roll(8, stream) ? rnd_class(LOW_BOOTS, LEVITATION_BOOTS, stream) : STRANGE_OBJECT;
}

// A champion's armour, luck stone, jewels, gold and loot.
void champion_kit(monst *mon, struct level *lev, const mplayer_gear &gear, rng stream)
{
    if (one_in(10, stream))
        mongets(mon, one_in(4, stream) ? LOADSTONE : LUCKSTONE, stream);
    // Zero means no piece for that slot, and mk_mplayer_armor must not be asked to make object
    // type 0.
    for (int piece : {gear.armor, gear.cloak, gear.helm, gear.shield})
        if (piece)
            mk_mplayer_armor(mon, piece, stream);
    if (roll(8, stream))
        mk_mplayer_armor(mon, rnd_class(LEATHER_GLOVES, GAUNTLETS_OF_DEXTERITY, stream), stream);
    if (const int boots = boots_for(mon, stream))
        mk_mplayer_armor(mon, boots, stream);
    // Worn only after every piece has been handed over, so that the monster can choose from the
    // full set.
    m_dowear(mon, true);
    // Usually 0 to 2 stones, but one champion in three draws from 0 to 15.
    const int gems = one_in(3, stream) ? roll(16, stream) : roll(3, stream);
    for (int i = 0; i < gems; i++)
        mongets(mon, rnd_class(DILITHIUM_CRYSTAL, JADE, stream), stream);
    mkmonmoney(mon, roll(1000, stream), stream);
    // Up to nine random objects; mkobj may give null, and that one is then left out.
    for (int n = roll(10, stream); n > 0; n--)
        if (obj *loot = mkobj(lev, RANDOM_CLASS, false, stream))
            mpickobj(mon, loot);
}

void items_to_use(monst *mon, int (*kind)(monst *, rng), rng stream)
{
    for (int n = 1 + roll(3, stream); n > 0; n--)
        mongets(mon, kind(mon, stream), stream);
}

}  // namespace

mplayer_gear default_gear(rng stream)
{
    // Zeroing the record matters for second, which is not drawn here: a species without a case in
    // role_gear ends up with no second item.
    mplayer_gear gear{};
    gear.weapon = roll(2, stream) ? LONG_SWORD : rnd_class(SPEAR, BULLWHIP, stream);
    gear.armor = rnd_class(GRAY_DRAGON_SCALE_MAIL, YELLOW_DRAGON_SCALE_MAIL, stream);
    // Cloak, helm and shield are each missing one time in eight; weapon and body armour are drawn
    // every time.
    gear.cloak = roll(8, stream) ? rnd_class(OILSKIN_CLOAK, CLOAK_OF_DISPLACEMENT, stream) : 0;
    gear.helm = roll(8, stream) ? rnd_class(ELVEN_LEATHER_HELM, HELM_OF_TELEPATHY, stream) : 0;
    gear.shield = roll(8, stream) ? rnd_class(ELVEN_SHIELD, SHIELD_OF_REFLECTION, stream) : 0;
    gear.g = roll(16, stream);
    return gear;
}

void role_gear(int mndx, mplayer_gear &gear, rng stream)
{
    switch (mndx) {
    case PM_ARCHEOLOGIST:
        // Bullwhip, mattock and the default weapon each come up a third of the time.
        if (one_in(3, stream))
            gear.weapon = BULLWHIP;
        else if (roll(2, stream))
            gear.weapon = DWARVISH_MATTOCK;
        gear.second = DAGGER;
        break;
    case PM_BARBARIAN: barbarian(gear, stream); break;
    case PM_CAVEMAN:
    case PM_CAVEWOMAN:
        pick_weapon(gear, 4, MACE, 2, CLUB, stream);
        if (gear.helm == HELM_OF_BRILLIANCE)
            gear.helm = STRANGE_OBJECT;
        gear.second = DAGGER;
        break;
    case PM_HEALER: healer(gear, stream); break;
    case PM_KNIGHT:
        if (roll(4, stream))
            gear.weapon = LONG_SWORD;
        if (one_in(3, stream))
            gear.armor = body_armor(stream);
        gear.second = one_in(3, stream) ? DAGGER : STRANGE_OBJECT;
        break;
    case PM_MONK: monk(gear, stream); break;
    case PM_PRIEST:
    case PM_PRIESTESS: priest(gear, stream); break;
    case PM_RANGER: ranger(gear, stream); break;
    case PM_ROGUE: rogue(gear, stream); break;
    case PM_SAMURAI: samurai(gear, stream); break;
    case PM_TOURIST: gear.second = DART; break;
    case PM_VALKYRIE: valkyrie(gear, stream); break;
    case PM_WIZARD: wizard(gear, stream); break;
    default: break;
    }
}

void equip_mplayer(monst *mon, struct level *lev, const mplayer_gear &gear, bool special,
                   rng stream)
{
    if (gear.weapon)
        give_weapon(mon, lev, gear.weapon, special, stream);
    if (gear.second)
        give_second(mon, lev, gear.second, special, stream);
    // The armour fields are used only here. An ordinary player-monster gets its weapon and second
    // item, though the draws for its armour were made all the same.
    if (special)
        champion_kit(mon, lev, gear, stream);
    // One to three items of each kind, drawn after the champion's armour has been put on.
    items_to_use(mon, rnd_offensive_item, stream);
    items_to_use(mon, rnd_defensive_item, stream);
    items_to_use(mon, rnd_misc_item, stream);
}

void mk_mplayer_armor(monst *mon, int typ, rng stream)
{
    obj *piece = mksobj(mon->dlevel, typ, false, false, stream);
    if (one_in(3, stream))
        piece->oerodeproof = 1;
    // The two draws are independent, so a piece may get both calls, with bless applied last.
    if (one_in(3, stream))
        curse(piece);
    if (one_in(3, stream))
        bless(piece);
    // One piece in ten is -1 to -3, six in ten are +0 to +4, and three in ten are +4 to +7.
    if (one_in(10, stream))
        piece->spe = int8_t(-1 - roll(3, stream));
    else if (roll(3, stream))
        piece->spe = int8_t(roll(5, stream));
    else
        piece->spe = int8_t(4 + roll(4, stream));
    mpickobj(mon, piece);
}
