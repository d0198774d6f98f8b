#pragma once
// One monster against another: the attack sequence of a pet, of a monster under conflict or
// of a monster whose target square holds a creature; the damage of each landed attack, the
// defender's passive answer, and the small services other attacks share.

struct attack;
struct monst;
struct obj;
struct permonst;

// Result bits of mattackm, hitmm and mdamagem.
inline constexpr int mm_miss = 0x0;
inline constexpr int mm_hit = 0x1;
inline constexpr int mm_def_died = 0x2;
inline constexpr int mm_agr_died = 0x4;

// ---- The attack sequence (mhitm.cpp)
// All of magr's attacks on mdef (the hero: mattacku's); result bits.
int mattackm(monst *magr, monst *mdef);
// A landed attack: the hit message, then its effect; result bits.
int hitmm(monst *magr, monst *mdef, const attack *mattk);
// A monster under conflict attacks its first neighbour; 1 when it fought or died.
int fightm(monst *mtmp);
// The attacker's swing of its weapon, told when the hero sees it.
void mswingsm(monst *magr, monst *mdef, const obj *otemp);
// Whether the species has no attack at all.
bool noattacks(const permonst *ptr);
// A rusting or corroding defender erodes the weapon that hit it.
void mrustm(monst *magr, monst *mdef, obj *obj);
// The worn-item bits that keep the attacking body part off the defender's skin: -1 no
// contact, 0 nothing protects.
long attk_protection(int aatyp);

// ---- The effect of a landed attack (mhitm_damage.cpp)
// The weapon and the to-hit roll of the current slot of mattackm.
extern obj *mhitm_weapon;
extern int mhitm_dieroll;
// One landed attack of magr on mdef by its damage type; result bits.
int mdamagem(monst *magr, monst *mdef, const attack *mattk);

// ---- Shared kinds
// The flaming sphere, fire vortex, fire elemental and salamander.
bool fiery(const permonst *ptr);
// Species that never turn into green slime.
bool slime_proof(const permonst *ptr);
// The cloak, else the body armour, else the shirt the creature wears; null for none.
obj *outermost_garment(const monst *mon);
// How a creature that resisted disintegration is seen: "remains firm", "stands firm", ...
const char *disint_stance(const monst *mon);
