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
#include "vault.h"  // vault guards have landed; their callers still include this file
#include "monst_types.h"
#include "shk.h"  // shops have landed; their callers still include this file
#include "obj_types.h"
#include "steal_inv.h"
#include "you.h"
#include "zandrel_types.h"
#include "mon_ability.h"  // aggravate has landed; its callers still include this file
#include "mplayer.h"  // player-monsters have landed; the chat command still includes this file
#include "wizard.h"  // the Wizard and cursing have landed; the chat command may include this file
#include "level_sounds.h"  // the quest and the level sounds have landed;
#include "quest_prog.h"    // their callers still include this file
#include "quest_talk.h"
#include "growl.h"  // creature noises and the chat command have landed;
#include "talk.h"   // their callers still include this file
#include "minion.h"  // minions, demons and temple priests have landed;
#include "priest.h"  // their callers still include this file

struct newgame_options;




struct obj;
struct level;

// ---- The monster turn and the once-per-turn monster tasks
// Whether a hostile monster stands next to the hero.

// ---- Monster creation, as level generation uses it
struct mkroom;
struct permonst;
enum rng : int;
inline constexpr int MM_NOTPEACEFUL = 0x10;
inline constexpr int MM_LEVEL_STREAM = 0x1000;

// ---- Species choice, shops and bills as object creation and names use them

// ---- Monster predicates and long worms as the senses and the display use them

// ---- Titles, names, positions and taming as creature names, timers and lights use them
// The position of the hero or of a monster on the map and not buried; false otherwise.
bool get_mon_location(const monst *mon, xchar *x, xchar *y);


// ---- Called by the special-level loader


// ---- What the hero's movement uses of monsters

// ---- What the timed effects use of monsters


// ---- What the monster turn and movement step call of other monster services

// ---- What traps and regions use of monster death and anger

// ---- What the hero's attacks call of the monster code.
// ---- Settling at the end of the game

// ---- What picking up, dropping and looting use of shops

// ---- What monster creation and death call of the quest, shape-changers, long worms, shops,
// vault guards, the Wizard, pets and monster item use

// ---- What level teleportation uses of migration, pets and shops
// Arrival kinds of a migrating monster.
inline constexpr xchar MIGR_RANDOM = 0, MIGR_PORTAL = 8;
// ---- What monster attacks on the hero call of the monster code.
// A lycanthrope calls its kind: the number that came, how many are seen and their word;

// ---- What the equipment process uses of shape-changers and bills
// ---- What teleportation uses of long worms, shopkeepers and pets

// ---- What bones levels use of shops and monsters
// ---- What shopkeepers use of room-bound movement and the town watch
// ---- What fountains and sitting use of theft and eggs

