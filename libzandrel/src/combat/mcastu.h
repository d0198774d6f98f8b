#pragma once
// Spellcasting attacks: a monster casting at the hero, at another monster or at nothing, the
// polymorphed hero casting the form's spells, ray spells, and the effects of the mage and
// cleric spells on the hero and on monsters.

struct attack;
struct monst;

enum mage_spell : int {
    mgc_psi_bolt = 0,
    mgc_cure_self = 1,
    mgc_haste_self = 2,
    mgc_stun_you = 3,
    mgc_disappear = 4,
    mgc_weaken_you = 5,
    mgc_destry_armr = 6,
    mgc_curse_items = 7,
    mgc_aggravation = 8,
    mgc_summon_mons = 9,
    mgc_clone_wiz = 10,
    mgc_death_touch = 11,
    mgc_align_shift = 12,
};

enum cleric_spell : int {
    clc_open_wounds = 0,
    clc_cure_self = 1,
    clc_confuse_you = 2,
    clc_paralyze = 3,
    clc_blind_you = 4,
    clc_insects = 5,
    clc_curse_items = 6,
    clc_lightning = 7,
    clc_fire_pillar = 8,
    clc_geyser = 9,
};

// ---- Choosing and casting (mcastu.cpp)
// mtmp's spellcasting attack at the hero; allow_directed 0 allows undirected spells only,
// -1 marks a cast at a square where the hero is not. 1 when a spell took effect.
int castmu(monst *mtmp, const attack *mattk, int allow_directed);
// mtmp casts at mdef: 0 nothing happened, 1 it hit, 2 the target died.
int castmm(monst *mtmp, monst *mdef, const attack *mattk);
// The polymorphed hero casts the form's spell at mdef, or with a null mdef undirected;
// results as castmm.
int castum(monst *mdef, const attack *mattk);
// A ray spell at the hero; 0 when the attack cannot be a ray or the monster is cancelled.
int buzzmu(monst *mtmp, const attack *mattk);
// The mage spell of a level roll.
int choose_magic_spell(int spellval);
// Whether the spell of damage type adtyp would do nothing useful for magr (a monster or
// youmonst) against mdef (null: no target).
bool mmspell_would_be_useless(monst *magr, monst *mdef, unsigned adtyp, int spellnum);
// An elemental spell (magic missile, fire, cold) of magr at mdef (either may be youmonst);
// the damage it deals.
int castmm_calculations(monst *magr, monst *mdef, const attack *mattk, int dmg);
// The message of a monster that fails to cast at mdef (null: at nobody).
void cursetxt(monst *magr, monst *mdef);

// ---- Spell effects on the hero (mcastu_hero.cpp)
void cast_wizard_spell(monst *mtmp, int dmg, int spellnum);
void cast_cleric_spell(monst *mtmp, int dmg, int spellnum);

// ---- Spell effects on a monster (mcastu_mon.cpp); mattk is the caster, youmonst for the
// hero, mtmp the target (null for an undirected spell).
void ucast_wizard_spell(monst *mattk, monst *mtmp, int dmg, int spellnum);
void ucast_cleric_spell(monst *mattk, monst *mtmp, int dmg, int spellnum);
