#pragma once
// Stand-ins for combat and weapon skills.

#include "combat_msg.h"  // the combat code that has landed, for the callers that still
#include "mhitu.h"       // reach it here
#include "uhitm.h"
#include "weapon.h"
#include "dungeon.h"
#include "zandrel_types.h"

#include <vector>

struct obj;

struct monst;
// Non-zero when the monster fought a neighbour under conflict; the stand-in never fights.
int fightm(monst *mon);


// ---- What the monster turn calls of combat. The attack stand-ins record every call, so an
// attack is seen to happen before the combat code lands; none of them deals damage.
struct obj;
struct attack;
struct permonst;
struct standin_attack_call {
    const monst *attacker;
    int x, y;  // the square attacked
};
std::vector<standin_attack_call> &standin_attack_calls();
// Result bits 0x1 hit, 0x2 defender died, 0x4 attacker died. The stand-in hands an attack
// on the hero to mattacku and misses every monster.
int mattackm(monst *magr, monst *mdef);
// A monster spell at the hero; the stand-in casts nothing: 0.
int castmu(monst *mon, const attack *mattk, bool thinks_it_foundyou, bool foundyou);
// Wields what weapon_check asks for; the stand-in wields nothing and keeps the move: 0.
int mon_wield_item(monst *mon);
// The missile the monster would use; the stand-in has none.
obj *select_rwep(monst *mon);
// The target of a ranged attack; the stand-in finds none.
monst *mfind_target(monst *mon, bool helpful);
bool lined_up(monst *mon);
// Whether the monster resists magic from a source of the object class; the stand-in never.
bool resist(monst *mon, char oclass, int damage, int tell);

// ---- What the hero's weapon attacks call of the rest of combat.
// The defender's passive answer to an attack of type aatyp; whether the attacker lives.
int passive(monst *mon, bool mhit, int malive, int aatyp);
// The polymorphed hero's miss; the stand-in says "You miss <mon>.".
void missum(monst *mdef, const attack *mattk);
// Whether the species has no attack at all.
bool noattacks(const permonst *ptr);
// The polymorphed hero's attack sequence; whether the monster lives. The stand-in misses.
bool hmonas(monst *mon, int tmp);
// The monster's weapon is no longer wielded.
void setmnotwielded(monst *mon, obj *otmp);
// One of the monster's objects is used up.
void m_useup(monst *mon, obj *otmp);

// ---- What monster death uses of explosions
// A 3x3 explosion of ray type `type` centred on (x, y); the stand-in harms nothing.
void explode(int x, int y, int type, int dam, char olet, int expltype, const char *descr,
             int raylevel);

// ---- What traps use of missiles against the hero
// A missile of level tlev against the hero: it hits when the hero's armour class plus tlev
// beats rnd(20), and then dam hit points are lost (killer name). True on a hit.
bool thitu(int tlev, int dam, struct obj *missile, const char *name);
// Whether the attack could seduce the defender: 1 opposite sex, 2 same sex; the stand-in
// knows no seducers.
int could_seduce(const monst *magr, const monst *mdef, const attack *mattk);
// A flying object hits (or misses) a monster; 1 when the object was used up. The stand-in
// object always misses.
int ohitmon(struct monst *mtmp, struct obj *otmp, struct obj *ostack, int range, bool verbose);
// ---- What monster attacks on the hero call of the rest of combat.
// Ranged attacks at a square; each returns the slot result (the stand-ins do nothing: 0).
int spitmq(monst *mtmp, int x, int y, const attack *mattk);
int breamq(monst *mtmp, int x, int y, const attack *mattk);
int thrwmq(monst *mtmp, int x, int y);
int buzzmu(monst *mtmp, const attack *mattk);
// A gaze at the hero; the stand-in has no effect: 0.
int gazemu(monst *mtmp, const attack *mattk);
// The monster's swing of its weapon is told; the stand-in tells nothing.
void mswingsm(monst *magr, monst *mdef, const obj *otmp);
// The polymorphed hero's passive answer to a hit; the stand-in answers nothing: 1.
int passiveum(const permonst *olduasmon, monst *mtmp, const attack *mattk);
// A seduction; the stand-in seduces nobody: 0.
int doseduce(monst *mon);
// A web spun at a creature; the stand-in spins none.
void do_web_attack(struct level *lev, monst *magr, monst *mdef, int dmg, bool ranged);
// A rusting or corroding defender damages the weapon that hit it; the stand-in harms none.
void mrustm(monst *magr, monst *mdef, obj *otmp);
