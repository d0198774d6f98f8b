#pragma once
// Stand-ins for combat and weapon skills.

#include "combat_msg.h"  // the combat code that has landed, for the callers that still
#include "mhitu.h"       // reach it here
#include "uhitm.h"
#include "weapon.h"
#include "zap.h"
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

// ---- What the hero's weapon attacks call of the rest of combat.
// The defender's passive answer to an attack of type aatyp; whether the attacker lives.
int passive(monst *mon, bool mhit, int malive, int aatyp);
// The polymorphed hero's miss; the stand-in says "You miss <mon>.".
void missum(monst *mdef, const attack *mattk);
// Whether the species has no attack at all.
bool noattacks(const permonst *ptr);
// The polymorphed hero's attack sequence; whether the monster lives. The stand-in misses.
bool hmonas(monst *mon, int tmp);

// ---- What monster death uses of explosions
// A 3x3 explosion of ray type `type` centred on (x, y); the stand-in harms nothing and
// records the call, so a blast is seen to happen before explosions land.
void explode(int x, int y, int type, int dam, char olet, int expltype, const char *descr,
             int raylevel);
struct standin_explode_call {
    int x, y, type, dam;
    char olet;
    int expltype;
};
std::vector<standin_explode_call> &standin_explode_calls();

// Whether the attack could seduce the defender: 1 opposite sex, 2 same sex; the stand-in
// knows no seducers.
int could_seduce(const monst *magr, const monst *mdef, const attack *mattk);
// ---- What monster attacks on the hero call of the rest of combat.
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

// ---- What thrown objects use of passive defences and explosions
// The monster's passive defence acts on the object that struck it; the stand-in's never does.
void passive_obj(monst *mon, obj *otmp, const attack *mattk);
// Burning oil splashes over (x, y); the stand-in harms nothing.
void splatter_burning_oil(int x, int y);

// ---- What shattering potions use of sleep
// The monster falls asleep for amt turns unless it resists magic of class how; whether it
// did. The stand-in: unless it resists sleep, it cannot move for amt turns.
bool sleep_monst(monst *mon, int amt, int how);
// A monster put to sleep lets go of the hero; the stand-in does nothing.
void slept_monst(monst *mon);

// ---- What kicking uses of the polymorphed hero's attacks
// One of the hero form's attacks (mattk) lands on mdef: 0 a demon was summoned instead, 1 the
// target lives, 2 it died. The stand-in deals no damage: 1.
int damageum(monst *mdef, const attack *mattk);
