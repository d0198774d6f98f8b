#pragma once
// Stand-ins for monsters: generation, the quest texts, pets.

#include <cstdint>
#include <functional>

#include "mon.h"
#include "mondata.h"
#include "monst_types.h"
#include "obj_types.h"
#include "you.h"
#include "zandrel_types.h"

struct newgame_options;

void reset_rndmonst(int mndx);
void load_qtlist();
void makedog(const newgame_options *ngo);
void mnexto(monst *mtmp);
// Shows quest text message number msgnum.
void com_pager(int msgnum);

// Shops: whether the hero is in a shop whose keeper is inside it; the price owed for an
// unpaid object; whether a container holds goods with prices of their own.
bool in_attended_shop();
int32_t unpaid_cost(const obj *otmp);
bool has_priced_contents(const obj *otmp);

// Command handlers of monsters; until they land each takes no time and does nothing.
int dopay(const zd_cmd_arg *arg);
int dotalk(const zd_cmd_arg *arg);

struct obj;
struct level;
// Frees an object with its contents, clearing the hero's references to it.
void obfree(obj *otmp, obj *merge);
void restshk(monst *shk, bool ghostly);
void restpriest(monst *priest, bool ghostly);
void set_residency(monst *shk, bool zero_out);
void place_wsegs(monst *worm);
void unload_qtlist();

// ---- The monster turn and the once-per-turn monster tasks
// One monster's action (13.103); the stand-in monster does nothing and lives.
int dochugw(monst *mon);
// A vault guard's step; the stand-in guard stays where it is.
int gd_move(monst *guard);
void mon_regen(monst *mon, bool digest_meal);
// Changes the monster's form; 1 when it changed. The stand-in never changes it.
int newcham(monst *mon, const permonst *species, bool polyspot, bool msg);
// Whether the monster carries the Amulet; whether it is a shopkeeper chasing the hero.
bool mon_has_amulet(const monst *mon);
bool is_fshk(const monst *mon);
monst *makemon(const permonst *ptr, struct level *lev, int x, int y, int mmflags);
void dosounds();
void invault();
void amulet();
void intervene();
// Whether a hostile monster stands next to the hero.
bool monster_nearby();
// The gold inside the containers the hero carries.
int32_t hidden_gold();

// ---- Monster creation, as level generation uses it
struct mkroom;
struct permonst;
enum rng : int;
inline constexpr int MM_NOTPEACEFUL = 0x10;
inline constexpr int MM_LEVEL_STREAM = 0x1000;
// A random species of the class that is not gone, or null.
const permonst *mkclass(const d_level *dlev, char mclass, int mflags, enum rng stream);
void set_mimic_sym(monst *mtmp, struct level *lev, enum rng stream);
void msethostility(monst *mtmp, bool hostile, bool adjust_malign);
void priestini(struct level *lev, mkroom *sroom, int sx, int sy, bool sanctum);
// One row of the shop-type table as the room maker reads it.
struct shclass {
    const char *name;
    char symb;
    int prob;
};
extern const shclass shtypes[];
void stock_room(int shp_indx, struct level *lev, mkroom *sroom);
int ndemon(const d_level *dlev, aligntyp atyp);
int minliquid(monst *mtmp);

// ---- Species choice, shops and bills as object creation and names use them
// A random species for the level's difficulty, or NON_PM.
int rndmonst(const d_level *dlev, enum rng stream);
// The living species of a mummy or zombie (human for vampires); others unchanged.
int undead_to_corpse(int mndx);
// The species that hatches from such an egg, or NON_PM.
int can_be_hatched(int mndx);
// Whether the species is genocided (with egg, also when its young form is).
bool dead_species(int mndx, bool egg);
// The shopkeeper of the room numbered rmno on lev, or null.
monst *shop_keeper(struct level *lev, char rmno);
void splitbill(obj *src, obj *part);
void addtobill(obj *otmp, bool ininv, bool dummy, bool silent);
void subfrombill(obj *otmp, monst *shkp);
// "your", a shopkeeper's or carrier's possessive, or "the".
const char *shk_your(const obj *otmp);
// What a shop asks for one of its objects, times its quantity, with contents; else 0.
int32_t shop_item_cost(const obj *otmp);
// price plus the prices of the container's contents.
int32_t contained_cost(const obj *container, monst *shkp, int32_t price, bool usell,
                       bool unpaid_only);
bool costly_spot(int x, int y);

// ---- Monster predicates and long worms as the senses and the display use them
// Whether a covetous viewer senses the carrier of something it covets.
bool covetous_sense(const monst *viewer, const monst *viewee);
// Bits telling whether magr would attack mdef; 0x80000: it attacks.
uint32_t mm_aggression(const monst *magr, const monst *mdef);
// Calls fn at each tail segment of the worm, from the tail end; no worm has segments yet.
void walk_wsegs(const monst *worm, const std::function<void(xchar x, xchar y)> &fn);
// Redraws the worm's tail segments.
void see_wsegs(monst *worm);

// ---- Titles, names, positions and taming as creature names, timers and lights use them
// The title of a temple priest or minion, beginning with "the ".
const char *priestname(const monst *priest, bool override_hallu);
// The shopkeeper's personal name.
const char *shkname(const monst *shk);
// The position of the hero or of a monster on the map and not buried; false otherwise.
bool get_mon_location(const monst *mon, xchar *x, xchar *y);
// Tames the monster (feeding it obj when given); the tame record, or null.
monst *tamedog(monst *mon, obj *food);

// ---- Shops and the quest as the inventory uses them
// Whether two unpaid objects are billed at the same unit price.
bool same_price(const obj *a, const obj *b);
// The shop's rule for a container taken into the inventory; no shop bills contents yet.
void picked_container(obj *container);
// Whether the object is the hero's quest artifact, and its first-touch text; no quest yet.
bool is_quest_artifact(const obj *otmp);
void artitouch(obj *otmp);

// ---- Called by the special-level loader

// An aligned priest or Angel roaming at (x, y); the stand-in makes none (null).
monst *mk_roamer(const permonst *ptr, aligntyp alignment, struct level *lev, xchar x, xchar y,
                 bool peaceful, int mmflags);
// A player-monster of a role species; the stand-in makes an ordinary monster of it.
monst *mk_mplayer(const permonst *ptr, struct level *lev, xchar x, xchar y, bool special,
                  enum rng stream);
// Takes a monster off its level for good, as if it never was.
void mongone(monst *mdef);
// Recomputes a monster's alignment record after its peacefulness changed.
void set_malign(monst *mtmp);
// The shop's usage fee for an unpaid object, and the charge for goods taken or used up
// outside the shop; no shop bills yet.
void check_unpaid(obj *otmp);
void stolen_value(obj *otmp, xchar x, xchar y, bool peaceful, bool silent);

// ---- What the hero's movement uses of monsters
// The monster flees for fleetime turns (0 without limit); the stand-in sets the flag only.
void monflee(monst *mtmp, int fleetime, bool first, bool fleemsg);

// ---- What the timed effects use of monsters
// Monsters near the hero wake; the stand-in wakes none.
void wake_nearby();

// ---- Followers across a level change
// Gathers the monsters that follow the hero off the level; the stand-in gathers none.
void keepdogs(bool pets_only);
// Places the followers and migrating monsters on the hero's new level; none in the stand-in.
void losedogs();
// The monster catches up on the turns its level spent without the hero; the stand-in waits.
void mon_catchup_elapsed_time(monst *mon, int32_t elapsed);
