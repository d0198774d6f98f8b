#pragma once
// Stand-ins for monsters: generation, the quest texts, pets.

#include <cstdint>
#include <functional>

#include "dog.h"      // pets and migration have landed; their callers still include this file
#include "god_anger.h"  // the temple god's lightning has landed; its callers still include this file
#include "makemon.h"
#include "migrate.h"
#include "mon.h"
#include "mon_death.h"
#include "mondata.h"
#include "mon_goal.h"  // goals, the monster turn and the movement step have landed;
#include "monmove.h"   // their callers still include this file
#include "mon_cham.h"   // monster reactions and long worms have landed;
#include "mon_eat.h"    // their callers still include this file
#include "mon_liquid.h"
#include "mon_react.h"
#include "worm.h"
#include "monst_types.h"
#include "shk.h"  // shops have landed; their callers still include this file
#include "obj_types.h"
#include "steal_inv.h"
#include "you.h"
#include "zandrel_types.h"
#include "mon_ability.h"  // aggravate has landed; its callers still include this file

struct newgame_options;



// Command handlers of monsters; until they land each takes no time and does nothing.
int dotalk(const zd_cmd_arg *arg);

struct obj;
struct level;
void restpriest(monst *priest, bool ghostly);

// ---- The monster turn and the once-per-turn monster tasks
// A vault guard's step; the stand-in guard stays where it is.
int gd_move(monst *guard);
void dosounds();
void invault();
void amulet();
void intervene();
// Whether a hostile monster stands next to the hero.
// The gold inside the containers the hero carries.
int32_t hidden_gold();

// ---- Monster creation, as level generation uses it
struct mkroom;
struct permonst;
enum rng : int;
inline constexpr int MM_NOTPEACEFUL = 0x10;
inline constexpr int MM_LEVEL_STREAM = 0x1000;
void priestini(struct level *lev, mkroom *sroom, int sx, int sy, bool sanctum);
int ndemon(const d_level *dlev, aligntyp atyp);

// ---- Species choice, shops and bills as object creation and names use them

// ---- Monster predicates and long worms as the senses and the display use them

// ---- Titles, names, positions and taming as creature names, timers and lights use them
// The title of a temple priest or minion, beginning with "the ".
const char *priestname(const monst *priest, bool override_hallu);
// The position of the hero or of a monster on the map and not buried; false otherwise.
bool get_mon_location(const monst *mon, xchar *x, xchar *y);

// ---- Shops and the quest as the inventory uses them
// The quest artifact's first-touch text; no quest yet.
void artitouch(obj *otmp);

// ---- Called by the special-level loader

// An aligned priest or Angel roaming at (x, y); the stand-in makes none (null).
monst *mk_roamer(const permonst *ptr, aligntyp alignment, struct level *lev, xchar x, xchar y,
                 bool peaceful, int mmflags);
// A player-monster of a role species; the stand-in makes an ordinary monster of it.
monst *mk_mplayer(const permonst *ptr, struct level *lev, xchar x, xchar y, bool special,
                  enum rng stream);

// ---- What the hero's movement uses of monsters

// ---- What the timed effects use of monsters


// ---- What the monster turn and movement step call of other monster services
// The quest's status check and the leader's or nemesis's words; no quest yet.
void quest_stat_check(monst *mon);
void quest_talk(monst *mon);
// A bribing demon's demand; true when it settled the meeting. The stand-in demands nothing.
bool demon_talk(monst *mon);
// The shopkeeper's and temple priest's own movers; they leave the step to the ordinary
// mover (-1).
int pri_move(monst *priest);
// Whether (x, y) lies in the hero's temple sanctuary against the monster; no temples yet.
bool in_your_sanctuary(monst *mon, xchar x, xchar y);
// The monster curses the hero; the stand-in is silent.
void cuss(monst *mon);

// ---- What traps and regions use of monster death and anger

// ---- What the hero's attacks call of the monster code.
// ---- Settling at the end of the game
// The vault guard settles, and temple priests are released; nothing to do in the stand-in.
void paygd();
void clearpriests();

// ---- What picking up, dropping and looting use of shops

// ---- What monster creation and death call of the quest, shape-changers, long worms, shops,
// vault guards, the Wizard, pets and monster item use
// Whether a vault guard's death goes ahead; the stand-in always agrees.
bool grddead(monst *guard);
void wizdead();
void nemdead();

// ---- What level teleportation uses of migration, pets and shops
// Arrival kinds of a migrating monster.
inline constexpr xchar MIGR_RANDOM = 0, MIGR_PORTAL = 8;
// ---- What monster attacks on the hero call of the monster code.
// A demon calls its kind; the stand-in calls none.
int msummon(monst *mon, const d_level *dlev);
// A lycanthrope calls its kind: the number that came, how many are seen and their word;
// The monster's growl word ("growl", "roar", ...).
const char *growl_sound(const monst *mtmp);

// ---- What the equipment process uses of shape-changers and bills
// ---- What teleportation uses of long worms, shopkeepers and pets
// The pet yelps; the stand-in makes no sound.
void yelp(monst *mtmp);

// ---- What bones levels use of shops and monsters
// The hero enters the temple of room number roomno; no temple has a priest yet.
void intemple(int roomno);
// ---- What pets use of monster sounds
// A pet growls, whimpers, or begs for food; the stand-ins make no sound.
void growl(monst *mtmp);
void whimper(monst *mtmp);
void beg(monst *mtmp);
// ---- What shopkeepers use of room-bound movement and the town watch
// A shopkeeper's or priest's step towards (ggx, ggy) (away with appr < 0, anywhere with 0),
// kept inside its room when in_his_room: 1 moved, 0 stayed. The stand-in takes the free
// neighbouring square nearest the goal.
int move_special(monst *mtmp, bool in_his_room, schar appr, bool uondoor, bool avoid, xchar omx,
                 xchar omy, xchar ggx, xchar ggy);
// ---- What fountains and sitting use of theft and eggs
// A random nasty species for a shape-changer to become; the stand-in has none (NON_PM).
int pick_nasty();
// ---- What objects falling down from the quest home use of the quest
// Whether the hero may go below the quest home level; the stand-in asks only that the
// quest was given or finished (its purity test and the refusal texts are the quest's).
bool ok_to_quest(bool verbose);
// ---- What prayer, sacrifice and angry gods use of minions, demons and temple priests
// A minion of the god appears next to the hero (hostile and announced when talk); the stand-in
// summons none.
void summon_minion(aligntyp alignment, bool talk);
// A random demon lord of the alignment; the stand-in knows none (NON_PM).
int dlord(aligntyp atyp);
// The word a god calls the creature; the stand-in says "mortal" of a human, else "creature".
const char *mortal_or_creature(const permonst *ptr, bool use_mortal);
// The temple priest of the hero's temple wakes angry; the stand-in has no temple priests.
void angry_priest();
// The first temple among the room numbers (0 for none), and the priest in a temple; the
// stand-ins look at the room type only and find no priest.
char temple_occupied(const char *rooms);
monst *findpriest(char roomno);
// Whether the priest's shrine is of the hero's alignment; false in the stand-in.
bool p_coaligned(const monst *priest);

// ---- What monster spells use of the Wizard
// Nasty monsters are summoned around the hero by summoner; how many came. The stand-in
// summons none: 0.
int nasty(monst *summoner);
// The Wizard's double appears next to the hero; the stand-in makes none.
void clonewiz();
