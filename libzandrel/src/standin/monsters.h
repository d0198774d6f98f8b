#pragma once
// Stand-ins for monsters: generation, the quest texts, pets.

#include <cstdint>
#include <functional>

#include "makemon.h"
#include "mon.h"
#include "mon_death.h"
#include "mondata.h"
#include "mon_goal.h"  // goals, the monster turn and the movement step have landed;
#include "monmove.h"   // their callers still include this file
#include "monst_types.h"
#include "obj_types.h"
#include "steal_inv.h"
#include "you.h"
#include "zandrel_types.h"

struct newgame_options;

void makedog(const newgame_options *ngo);
// Moves the monster to the nearest square it may stand on (the steed onto the hero's).
void mnexto(monst *mtmp);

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

// ---- The monster turn and the once-per-turn monster tasks
// A vault guard's step; the stand-in guard stays where it is.
int gd_move(monst *guard);
// Changes the monster's form; 1 when it changed. The stand-in never changes it.
int newcham(monst *mon, const permonst *species, bool polyspot, bool msg);
// Whether the monster is a shopkeeper chasing the hero.
bool is_fshk(const monst *mon);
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
// The quest artifact's first-touch text; no quest yet.
void artitouch(obj *otmp);

// ---- Called by the special-level loader

// An aligned priest or Angel roaming at (x, y); the stand-in makes none (null).
monst *mk_roamer(const permonst *ptr, aligntyp alignment, struct level *lev, xchar x, xchar y,
                 bool peaceful, int mmflags);
// A player-monster of a role species; the stand-in makes an ordinary monster of it.
monst *mk_mplayer(const permonst *ptr, struct level *lev, xchar x, xchar y, bool special,
                  enum rng stream);
// The shop's usage fee for an unpaid object, and the charge for goods taken or used up
// outside the shop; no shop bills yet.
void check_unpaid(obj *otmp);
void stolen_value(obj *otmp, xchar x, xchar y, bool peaceful, bool silent);

// ---- What the hero's movement uses of monsters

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

// ---- What the monster turn and movement step call of other monster services
// The quest's status check and the leader's or nemesis's words; no quest yet.
void quest_stat_check(monst *mon);
void quest_talk(monst *mon);
// A bribing demon's demand; true when it settled the meeting. The stand-in demands nothing.
bool demon_talk(monst *mon);
// A shrieker's shriek or Medusa's gaze on sight; the stand-in does nothing.
void m_respond(monst *mon);
// Monsters within squared distance dist of (x, y) wake; the stand-in wakes them plainly.
void wake_nearto(int x, int y, int dist);
// The pet's, shopkeeper's and temple priest's own movers. The pet stands still (0); the
// keeper and priest leave the step to the ordinary mover (-1).
int dog_move(monst *pet, int after);
int shk_move(monst *shk);
void after_shk_move(monst *shk);
int pri_move(monst *priest);
// A long worm's body follows its head, or stays; its tail attacks (0: the worm lives).
void worm_move(monst *worm);
void worm_nomove(monst *worm);
int wormhitu(monst *worm);
// Eating metal or objects on the monster's square; 2 when it died. The stand-ins eat nothing.
int meatmetal(monst *mon);
int meatobj(monst *mon);
// Moves the monster next to (x, y); true when it got there. The stand-in leaves it.
bool mnearto(monst *mon, xchar x, xchar y, bool move_other);
// Records damage to a shop door or wall at (x, y); no shop keeps such records yet.
void add_damage(xchar x, xchar y, int32_t cost);
// The shopkeeper asks the hero to pay for the damage ("damage", "break"); no shop bills yet.
void pay_for_damage(const char *dmgstr, bool cant_mollify);
// Whether (x, y) lies in the hero's temple sanctuary against the monster; no temples yet.
bool in_your_sanctuary(monst *mon, xchar x, xchar y);
// The monster curses the hero; the stand-in is silent.
void cuss(monst *mon);
// The monster's item use of the defensive, miscellaneous and offensive kinds: find_* chooses
// (the stand-ins choose nothing), use_* uses the choice (0 nothing, 1 died, 2 used its move).
bool find_defensive(monst *mon);
int use_defensive(monst *mon);
bool find_misc(monst *mon);
int use_misc(monst *mon);
bool find_offensive(monst *mon);
int use_offensive(monst *mon);
// Whether the monster would use the object; the stand-in wants none.
bool searches_for_item(monst *mon, obj *otmp);

// ---- What traps and regions use of monster death and anger
// The monster turns hostile at the hero's doing; the stand-in clears its peacefulness.
void setmangry(monst *mtmp);

// ---- What the hero's attacks call of the monster code.
// The monster wakes; via_attack makes a peaceful one angry.
void wakeup(monst *mtmp, bool via_attack);
// A long worm hit at (x, y) by weapon may be cut there; the stand-in never cuts.
void cutworm(monst *worm, xchar x, xchar y, obj *weapon);
// The hero hurt a pet; the stand-in leaves it tame.
void abuse_dog(monst *mtmp);
// The god of the temple priest strikes the hero; the stand-in strikes nothing.
void ghod_hitsu(monst *priest);
// The town watch turns hostile.
void angry_guards(bool silent);
// Whether the monster cures its stoning; the stand-in never does.
bool munstone(monst *mon, bool by_you);
// Draws the long worm's tail segments into the display buffer; no worm has a tail yet.
void detect_wsegs(monst *worm, bool use_detection_glyph);
// A shop object (or one on a shop's floor) was damaged: the hero pays; no shop bills yet.
void costly_damage_obj(obj *otmp);
// ---- Settling at the end of the game
// Shopkeepers take what the hero owes (croaked: 0 quit, -1 escaped, 1 otherwise); true when a
// shopkeeper took the inventory. The stand-in has no shops.
bool paybill(int croaked);
// The vault guard settles, and temple priests are released; nothing to do in the stand-in.
void paygd();
void clearpriests();

// ---- What picking up, dropping and looting use of shops
// Goods taken from a shop the hero is not in; no shopkeeper notices in the stand-in.
void remote_burglary(xchar x, xchar y);
// 1 while the hero sells what is dropped, 0 after.
void sellobj_state(int deliberate);
// An object put down at (x, y) in a shop is offered for sale; no shop buys yet.
void sellobj(obj *otmp, xchar x, xchar y);
// Frees every object inside the container.
void delete_contents(obj *container);
// A digging tool taken out of a container in a shop; no shopkeeper minds yet.
void pick_pick_from_container(obj *otmp);
// The bill's used-up objects: mode 0 counts them, 1 shows them; none in the stand-in.
int doinvbill(int mode);
// The shop credit and debt report of "countgold"; no shop keeps accounts yet.
void shopper_financial_report();

// ---- What monster creation and death call of the quest, shape-changers, long worms, shops,
// vault guards, the Wizard, pets and monster item use
// The shape-changer kind of a species: 1 chameleon, 2 doppelganger, 3 sandestin, else 0.
int pm_to_cham(int mndx);
// A free long-worm number of the level; the stand-in has none (0).
int get_wormno(struct level *lev);
void initworm(monst *worm, int segments);
void place_worm_tail_randomly(monst *worm, xchar x, xchar y);
void wormgone(monst *worm);
// An object type (negated) a shop of that row stocks, or 0 for a class; the stand-in: 0.
int get_shop_item(int shop_row, enum rng stream);
// Whether a vault guard's death goes ahead; the stand-in always agrees.
bool grddead(monst *guard);
void wizdead();
void nemdead();
void shkgone(monst *shk);
void replshk(monst *oldshk, monst *newshk);
// A pet that was just mistreated becomes wary of the hero.
void wary_dog(monst *pet, bool was_dead);
// Whether a pet keeps the object when it drops its inventory; the stand-in keeps nothing.
bool pet_wants_object(const monst *pet, const obj *otmp);
// Random defensive, offensive and miscellaneous items for a new monster; 0 for none.
int rnd_defensive_item(monst *mon, enum rng stream);
int rnd_offensive_item(monst *mon, enum rng stream);
int rnd_misc_item(monst *mon, enum rng stream);
// The monster no longer wields its weapon; the stand-in clears its weapon pointer.
void mwepgone(monst *mon);
// The shopkeeper reacts to a hole dug in the shop floor; no shop keeps watch yet.
void shopdig(int fall);
// A disguised monster shows itself.
void seemimic(monst *mtmp);

// ---- What level teleportation uses of migration, pets and shops
// Arrival kinds of a migrating monster.
inline constexpr xchar MIGR_RANDOM = 0, MIGR_PORTAL = 8;
// Sends the monster to the level of ledger number tolev; the stand-in leaves it where it is.
void migrate_to_level(monst *mtmp, xchar tolev, xchar xyloc, const coord *cc);
// The hero leaves the shops of the list without their keepers' reaction; the stand-in
// keeps no shops.
void u_left_shop(char *shops_left, bool noisy);
// ---- What monster attacks on the hero call of the monster code.
// A demon calls its kind; the stand-in calls none.
int msummon(monst *mon, const d_level *dlev);
// A lycanthrope changes between its forms; the stand-in does not change.
void new_were(monst *mon);
// A lycanthrope calls its kind: the number that came, how many are seen and their word;
// the stand-in calls none.
int were_summon(const permonst *ptr, bool yours, int *visible, const char **genbuf);
// The monster's growl word ("growl", "roar", ...).
const char *growl_sound(const monst *mtmp);
// Theft from the hero; the stand-ins take nothing (steal: 0 nothing taken).
void stealgold(monst *mtmp);
int steal(monst *mtmp, const char **objnambuf);
void stealamulet(monst *mtmp);
// The monster becomes the hero's pet record.
void initedog(monst *mtmp);

// ---- What the equipment process uses of shape-changers and bills
// Shape-changers take their own form, or may change again; the stand-ins change nothing.
void resistcham();
void restartcham();
// A billed object's price is recomputed; the stand-in bills nothing.
void adjust_bill_val(obj *otmp);
// ---- What teleportation uses of long worms, shopkeepers and pets
// The long worm leaves the map, tail and all; no worm has segments yet, so the head goes.
void remove_worm(monst *worm);
// The shopkeeper, carried off from (oldx, oldy) inside its shop, is angered; no shop keeps
// watch yet.
void make_angry_shk(monst *shk, xchar oldx, xchar oldy);
// The pet yelps; the stand-in makes no sound.
void yelp(monst *mtmp);

// ---- What bones levels use of shops and monsters
// The shopkeeper takes the dead hero's possessions; no shop keeps them yet.
void finish_paybill();
// Stamps every living monster of the current level with the current turn as its last move.
void update_mlstmv();
// Restores shape-changing after a level was loaded; no monster changes shape yet.
void restore_cham(monst *mon);
// The hero enters the shops of the list; no shop keeps watch yet.
void u_entered_shop(char *enterstring);
// The hero enters the temple of room number roomno; no temple has a priest yet.
void intemple(int roomno);
