#pragma once
// Shops and shopkeepers: the shop types and their stocking, the keeper's residency and
// temper, prices, the bill with credit and debt, selling, paying, the Kops, the keeper's
// move and the repair of shop damage. The monster turn, hero movement, object handling and
// the end of the game call in here.

#include <cstdint>

#include "monst_types.h"
#include "obj_types.h"
#include "zandrel_types.h"

struct level;
struct mkroom;
enum rng : int;

// Forgets the shop unit's state between games (with the rest of the dynamic data).
void reset_shk_state();

// ---- Shop types (room type RTYPE_SHOP + row)

inline constexpr int shop_stock_entries = 5;

// One stock entry: a percentage and an object class (0: any) or, negated, one object type.
struct shop_item_prob {
    int iprob;
    int itype;
};

struct shclass {
    const char *name;
    char symb;  // the class the shop is known for; 0 for the general store
    int prob;   // percent chance among random shops
    schar shdist;
    shop_item_prob iprobs[shop_stock_entries];
    const char *const *shknms;  // keeper names, ending with a null entry
};

inline constexpr int num_shop_types = 11;
// The rows and a terminating row with no name.
extern const shclass shtypes[num_shop_types + 1];

// Makes room sroom of lev a shop of row shp_indx: keeper, door and goods.
void stock_room(int shp_indx, struct level *lev, mkroom *sroom);
// Whether the keeper's shop deals in goods like the object.
bool saleable(monst *shk, const obj *otmp);
// A stock entry's itype for the row, drawn on stream.
int get_shop_item(int shop_row, enum rng stream);

// ---- Residency, lookups, temper

monst *shop_keeper(struct level *lev, char rmno);
monst *next_shkp(monst *mon, bool withbill);
// Brings the surcharge of every keeper of the level into line with its temper, as any lookup
// does; run after the world's turn, so that a command that takes no time finds nothing to mend.
void settle_keepers_tempers(struct level *lev);
bool inhishop(monst *shk);
char inside_shop(struct level *lev, xchar x, xchar y);
bool tended_shop(const mkroom *room);
const char *shkname(const monst *shk);
const char *shk_your(const obj *otmp);
const char *Shk_Your(const obj *otmp);
bool is_fshk(const monst *mon);
// Whether the hero is in a shop whose keeper is inside it.
bool in_attended_shop();
void set_residency(monst *shk, bool zero_out);
void replshk(monst *oldshk, monst *newshk);
void restshk(monst *shk, bool ghostly);
// Once a bones level is read: its bills name this game's objects, and an unpaid mark stays
// only on what a bill here names.
void bind_bones_bills(struct level *lev);
// A restored game: the shops the hero stands in are shops of the hero's level.
void check_hero_shops(const struct level *lev);
void shkgone(monst *shk);
void home_shk(monst *shk, bool killkops);
void rouse_shk(monst *shk, bool verbosely);
void pacify_shk(monst *shk);
void rile_shk(monst *shk);
void hot_pursuit(monst *shk);
void make_angry_shk(monst *shk, xchar ox, xchar oy);
void make_happy_shk(monst *shk, bool silentkops);
void u_entered_shop(char *enterstring);
void u_left_shop(char *leavestring, bool newlev);
void u_left_deserted_shops(const char *shops_now);
void remote_burglary(xchar x, xchar y);
bool block_door(xchar x, xchar y);
bool block_entry(xchar x, xchar y);

// ---- Prices

int32_t getprice(const obj *otmp, bool shk_buying);
int32_t get_cost(const obj *otmp, monst *shk);
int32_t set_cost(const obj *otmp, monst *shk);
int32_t shop_item_cost(const obj *otmp);
obj *shop_object(xchar x, xchar y);
void price_quote(obj *first);
void shk_chat(monst *shk);

// ---- Bills, credit and debt

void addtobill(obj *otmp, bool ininv, bool dummy, bool silent);
void subfrombill(obj *otmp, monst *shk);
void splitbill(obj *stack, obj *otmp);
bool same_price(const obj *a, const obj *b);
int32_t unpaid_cost(const obj *otmp);
// Whether a container holds goods priced on their own (unpaid, or shop goods).
bool has_priced_contents(const obj *otmp);
void adjust_bill_val(obj *otmp);
int32_t contained_cost(const obj *container, monst *shk, int32_t price, bool usell,
                       bool unpaid_only);
int32_t contained_gold(const obj *container);
void picked_container(obj *container);
void costly_gold(xchar x, xchar y, int32_t amount);
int32_t stolen_value(obj *otmp, xchar x, xchar y, bool peaceful, bool silent);
void costly_damage_obj(obj *otmp);
void check_unpaid_usage(obj *otmp, bool altusage);
void check_unpaid(obj *otmp);
void obfree(obj *otmp, obj *merge);
void delete_contents(obj *container);
int doinvbill(int mode);
void shopper_financial_report();

// ---- Selling, catching, Kops, the keeper's move

bool costly_spot(int x, int y);
void sellobj_state(int mode);
void sellobj(obj *otmp, xchar x, xchar y);
monst *shkcatch(obj *otmp, xchar x, xchar y);
void pick_pick_from_container(obj *otmp);
int shk_move(monst *shk);
void after_shk_move(monst *shk);

// ---- Paying and settling at the end

int dopay(const zd_cmd_arg *arg);
bool paybill(int croaked);
void finish_paybill();

// ---- Shop damage

void add_damage(xchar x, xchar y, int32_t cost);
void pay_for_damage(const char *dmgstr, bool cant_mollify);
void shopdig(int fall);
