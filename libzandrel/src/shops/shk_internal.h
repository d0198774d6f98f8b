#pragma once
// What the files of the shop unit share: the unit's state, the keeper questions every file
// asks, and the bill and money operations that paying, selling and damage all use.

#include <cstdint>

#include "mondata.h"  // mhis
#include "prop.h"
#include "shk.h"

// State of the shop unit that outlives a call; reset with the game's dynamic data.
struct shk_state {
    coord repo_location;  // where a keeper lays out the dead hero's possessions
    int sell_how;         // 0 ordinary drop, 1 drop to sell, 2 drop that must not sell
    char sell_response;   // 0 ask, 'y', 'n' or 'a' for the rest of the drop series
    bool auto_credit;
};
extern shk_state shkstate;

// ---- Questions about keepers and the hero

inline eshk &shk_ext(monst *shk) { return *ESHK(shk); }
inline const eshk &shk_ext(const monst *shk) { return *ESHK(const_cast<monst *>(shk)); }
inline bool hero_has_prop(youprop p) { return u_have_property(p, any_reason, false) != 0; }
inline bool keeper_awake(const monst *shk) { return !shk->msleeping && shk->mcanmove; }
// The hero perceives the monster in any way, or by a sense that counts as seeing it.
bool hero_senses(const monst *mon);
// Whether room number rno (a room index plus 3) of lev is a shop.
bool room_is_shop(const struct level *lev, int rno);
bool hero_sees(const monst *mon);
inline int32_t dist2(int x0, int y0, int x1, int y1)
{
    return (x0 - x1) * (x0 - x1) + (y0 - y1) * (y0 - y1);
}
int32_t distu(int x, int y);
bool hero_role_is(int pm);
bool hero_in_demon_form();
// The hero counts as gullible: dunce cap, low-level Tourist, or a shirt shown off.
bool hero_gullible();
// The insult for the hero: "fiend" for a demon form first, else by the hero's gender.
const char *cad(bool demon_first);
// The keeper of the first shop the hero stands in, or null.
monst *current_shk();
// Whether the hero's first shop is this keeper's.
bool hero_in_shop_of(const monst *shk);
bool carrying_type(int otyp);
int32_t hero_gold();
bool partly_eaten_food(const obj *otmp);
bool short_candle(const obj *otmp);
bool is_container_obj(const obj *otmp);
inline bool has_contents(const obj *otmp) { return otmp->cobj != nullptr; }
// The keeper's possessive ("Asidonhopo's") and pronouns.
const char *shk_possessive(const monst *shk);
const char *mhe(const monst *mon);
const char *mhim(const monst *mon);

// ---- Residency and temper not exported

bool rob_shop(monst *shk);
// What the hero owes the keeper, less credit, becomes its grudge, and the bill is paid off.
void take_bill_as_robbery(monst *shk);
void set_repo_loc(monst *shk);
void call_kops(monst *shk, bool nearshop);
void kops_gone(bool silent);

// ---- Bills

bill_x *onbill(const obj *otmp, monst *shk, bool silent);
// The entry of an object on a bill, active or not.
bill_x *bill_entry(eshk &e, const obj *o);
// The keeper whose bill has the object, wherever it is, and the entry: goods carried out
// while their keeper was away stay on its bill, which may then stand on another level or be
// inactive. Null for an object on no bill.
monst *billing_keeper(const obj *otmp, bill_x **entry);
void add_one_tobill(obj *otmp, bool dummy, monst *shk);
void sub_one_frombill(obj *otmp, monst *shk);
// Empties a bill: what it names, on any level, loses its unpaid mark, and its used-up
// objects are freed. A keeper leaving the game takes its bill along so, since nobody could
// be paid for it.
void forget_bill(monst *shk);
// The bill paid off: forgotten as above, and credit, debit and loan cleared.
void setpaid(monst *shk);
int32_t addupbill(monst *shk);
int32_t shop_debt(monst *shk);
int32_t check_credit(int32_t tmp, monst *shk);
void pay(int32_t tmp, monst *shk);
int32_t money2mon(monst *mon, int32_t amount);
void money2u(monst *mon, int32_t amount);
void dropped_container(obj *container, monst *shk, bool sale);
void shk_names_obj(monst *shk, obj *otmp, const char *fmt, int32_t amt, const char *arg);
// The object of a bill entry, on any level (used-up ones on a bill-object list); null if lost.
obj *bill_object(const bill_x &entry);
// Removes one bill entry; the last entry moves into its place.
void remove_bill_entry(monst *shk, bill_x *bp);

// ---- Damage

void remove_damage(monst *shk, bool croaked);
