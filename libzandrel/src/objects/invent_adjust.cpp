// The letter-adjusting command: moving an object to another letter, swapping with the object
// there, or merging like stacks. It takes no time.

#include <string>

#include "gamestate.h"
#include "getobj.h"
#include "invent.h"
#include "messages.h"
#include "objclass.h"
#include "prompts.h"

namespace {

// Coins cannot be adjusted.
constexpr char organizable[] = {
    GETOBJ_COUNT,  OCLASS_SCROLL, OCLASS_POTION,      OCLASS_WAND,  OCLASS_RING,
    OCLASS_AMULET, OCLASS_GEM,    OCLASS_SPELLBOOK,   OCLASS_ARMOR, OCLASS_TOOL,
    OCLASS_WEAPON, OCLASS_LARGE_STONE, OCLASS_CHAIN, OCLASS_BALL,  OCLASS_FOOD, 0,
};

bool is_inventory_letter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The except argument lets a freshly split stack look past itself, since it still shares its
// letter with the remainder. Gives nullptr when no other object has the letter.
obj *holder_of(char letter, const obj *except)
{
    for (obj *o = invent; o; o = o->nobj)
        if (o != except && o->invlet == letter)
            return o;
    return nullptr;
}

// A stack the count split off goes back into whatever shares its letter.
void merge_back(obj *moving)
{
    // Matching is by letter, so moving must still carry the letter it was split under when this
    // runs. If nothing joins, it stays as it is.
    for (obj *o = invent; o; o = o->nobj)
        if (o != moving && o->invlet == moving->invlet && merged(&o, &moving))
            return;
}

// A letter is offered when it is free or held by a stack that moving can join. The object's own
// letter counts as free unless a split remainder holds it.
std::string offered_letters(obj *moving)
{
    std::string lets;
    for (char c : std::string("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ")) {
        obj *other = holder_of(c, moving);
        if (!other || mergable(other, moving))
            lets += c;
    }
    return lets;
}

obj *object_to_adjust(const zd_cmd_arg *arg)
{
    // A command argument that names an object skips the prompt but goes through the same class
    // check. The zeroobj answer from the prompt becomes nullptr, so the caller has one failure
    // value to test.
    if (arg && (arg->argtype & ARG_OBJ)) {
        obj *o = invent_with_letter(arg->invlet);
        return o && validate_object(o, organizable, "adjust") ? o : nullptr;
    }
    obj *o = getobj(organizable, "adjust", true);
    return o == &zeroobj ? nullptr : o;
}

// Merges every other stack that can join it into the moving object.
void merge_all_into(obj *moving)
{
    for (obj *o = invent, *next; o; o = next) {
        // The successor is read first because a successful merge takes o out of the list.
        next = o->nobj;
        obj *into = moving;
        if (o != moving && mergable(moving, o))
            merged(&into, &o);
    }
}

// Returns 0 on cancel. The bracketed letters are a hint, not a limit: a letter held by an unlike
// object is accepted too and leads to a swap.
char ask_letter(const std::string &lets)
{
    const char *shown = lets.size() > 5 ? compactify(lets.c_str()) : lets.c_str();
    const char *query = msgprintf("Adjust letter to what [%s]?", shown);
    for (;;) {
        char key = query_key(query, NQKF_LETTER_REASSIGNMENT, nullptr);
        if (!key || key == ' ' || key == '\r' || key == '\n' || key == 27)
            return 0;
        if (is_inventory_letter(key))
            return key;
        pline(msgc_uiprompt, "Select an inventory slot letter.");
    }
}

}  // namespace

int doorganize(const zd_cmd_arg *arg)
{
    obj *moving = object_to_adjust(arg);
    if (!moving)
        return 0;
    char chosen = ask_letter(offered_letters(moving));
    if (!chosen) {
        pline(msgc_cancelled, "Never mind.");
        // The player may have split off a count before cancelling, so the part has to rejoin its
        // stack.
        merge_back(moving);
        return 0;
    }
    const char *prefix = "Moving:";
    obj *partner = nullptr;
    obj *target = holder_of(chosen, moving);
    // Choosing the object's present letter means "gather": mergeable stacks from the whole pack
    // join it.
    if (chosen == moving->invlet) {
        merge_all_into(moving);
        prefix = "Merging:";
    } else if (target && mergable(target, moving)) {
        merged(&target, &moving);
        // After the merge the surviving stack is target, so the lines below must work on that and
        // not on the absorbed object.
        moving = target;
        prefix = "Merging:";
    } else if (target) {
        char old = moving->invlet;
        prefix = "Swapping:";
        // Say 3 of 10 objects at a go to b, which holds something unlike. The other 7 keep a, so
        // the 3 first get a free letter such as f; then b's object moves to f and the 3 take b.
        if (holder_of(old, moving)) {  // a split stack: it needs a letter of its own first
            assigninvlet(moving);
            if (moving->invlet == '#') {
                pline(msgc_cancelled, "There's nowhere to put that.");
                // The old letter is put back before merge_back, which finds the remainder by that
                // letter.
                moving->invlet = old;
                merge_back(moving);
                return 0;
            }
            prefix = "Displacing:";
        }
        // The target takes moving's letter before the line below overwrites it.
        target->invlet = moving->invlet;
        partner = target;
    }
    moving->invlet = chosen;
    reorder_invent();
    prinv(prefix, moving, 0);
    if (partner)
        prinv(nullptr, partner, 0);
    update_inventory();
    return 0;
}
