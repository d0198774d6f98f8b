// The object prompt: which carried objects suit a verb, the prompt that offers them, counts
// and stack splits, and checking an object the command's argument already names.

#include "getobj.h"

#include <cstring>
#include <string>

#include "checkpoint.h"
#include "encumbrance.h"
#include "gamestate.h"
#include "invent.h"
#include "messages.h"
#include "mkobj.h"
#include "objclass.h"
#include "prompts.h"

namespace {

// The 26 lower-case and 26 upper-case letters.
constexpr int letter_count = 52;

// The decoded form of the let argument: option flags, then the object classes that the prompt
// accepts.
struct class_list {
    bool allow_count = false, allow_any = false, allow_none = false, allow_floor = false,
         allow_split = false;
    std::string classes;

    // An empty class list accepts every class.
    bool holds(char oclass) const
    {
        return classes.empty() || classes.find(oclass) != std::string::npos;
    }
    // The key that stands for "no object" is a comma when the floor may be chosen and a hyphen
    // otherwise.
    char none_letter() const { return allow_floor ? ',' : '-'; }
};

// Splits let into options and classes. Bytes above 18 are options and must come first; the first
// byte at or below 18, including the terminator, ends them, and the rest is kept as the class
// list. An option placed after a class would be stored as a class. An unknown option panics.
class_list read_class_list(const char *let)
{
    class_list parsed;
    const char *p = let;
    for (; *p > 18; p++) {
        switch (*p) {
        case GETOBJ_COUNT: parsed.allow_count = true; break;
        case GETOBJ_ANYCLASS: parsed.allow_any = true; break;
        case GETOBJ_NONE: parsed.allow_none = true; break;
        case GETOBJ_FLOOR: parsed.allow_floor = true; break;
        case GETOBJ_SPLIT: parsed.allow_split = true; break;
        default: panic("invalid class parameter to getobj(): %d", *p);
        }
    }
    parsed.classes = p;
    return parsed;
}

// The suggested letters appear in the question and behind '?', the acceptable ones behind '*'. The
// suggestions field counts objects and leaves out the "no object" key.
struct letter_lists {
    std::string suggested, acceptable;
    int suggestions = 0;
};

// Rates each carried object with the judge for the verb. An object of a listed class is suggested
// when usable and still acceptable when merely nonsensible. With allow_any, objects of other
// classes can become acceptable but are not suggested. The comparisons depend on the numeric order
// of the ratings.
letter_lists build_letter_lists(const class_list &cl, const char *word)
{
    letter_lists lists;
    if (cl.allow_none) {
        lists.suggested = lists.acceptable = {cl.none_letter(), ' '};
    }
    for (obj *o = invent; o; o = o->nobj) {
        obj_use_status rating = object_selection_checks(o, word);
        if (cl.holds(o->oclass)) {
            if (rating == OBJECT_USABLE) {
                lists.suggested += o->invlet;
                lists.suggestions++;
            }
            if (rating <= NONSENSIBLE_USE)
                lists.acceptable += o->invlet;
        } else if (cl.allow_any && rating < CURRENTLY_NOT_USABLE) {
            lists.acceptable += o->invlet;
        }
    }
    // The space separates the "no object" key from the letters after it. Without suggestions it is
    // removed, so the question shows "-" rather than "- ".
    if (!lists.suggestions && !lists.suggested.empty() && lists.suggested.back() == ' ')
        lists.suggested.pop_back();
    return lists;
}

bool quit_key(int key) { return key == 0 || key == ' ' || key == '\r' || key == '\n' || key == 27; }

// Repeating the command picks the same letter; a zero-time command records nothing.
void record_argument(char letter)
{
    if (program_state.in_zero_time_command)
        return;
    flags.last_arg.argtype |= ARG_OBJ;
    flags.last_arg.invlet = letter;
}

// The count part of step 9: the whole stack, a split-off part, or none (a refusal).
obj *apply_count(obj *o, int32_t count, const class_list &cl)
{
    if (count == 0)
        return nullptr;
    // Asking for the full quantity needs no split, so the stack keeps its letter.
    if (count == o->quan)
        return o;
    // Here the split-off part stays in the inventory as a stack of its own. Both refusals come
    // before splitobj, which leaves the original stack whole.
    if (cl.allow_split) {
        if (o->otyp == LOADSTONE && o->cursed) {
            pline(msgc_cancelled, "You can't seem to get them apart.");
            return nullptr;
        }
        if (inv_cnt(true) >= letter_count) {
            pline(msgc_cancelled, "You don't have room to handle those separately.");
            return nullptr;
        }
        obj *part = splitobj(o, count);
        // The part needs a letter that no other stack shows, and the chain is sorted by letter, so
        // the letter is assigned before reordering.
        assigninvlet(part);
        reorder_invent();
        update_inventory();
        return part;
    }
    // Without allow_split a cursed loadstone stack is not divided: the whole stack is returned and
    // the requested count travels in corpsenm.
    if (o->otyp == LOADSTONE && o->cursed) {
        o->corpsenm = count;
        return o;
    }
    return splitobj(o, count);
}

// The count typed at the prompt or in the menu. It lives outside the loop in getobj, so a count
// typed before '?' still holds after the menu closes.
struct prompt_state {
    int32_t count = 0;
    bool counted = false;
    bool zero_requested = false;

    // A negative value means that no count was typed: take(3) sets counted and count 3, take(-1)
    // clears both.
    void take(int typed)
    {
        counted = typed >= 0;
        count = counted ? typed : 0;
        zero_requested = zero_requested || typed == 0;
    }
};

enum class step { ask_again, give_none, chosen };

// '?' and '*': the list of letters as a menu (one letter: its line). Returns the chosen
// letter in *key, or how the prompt goes on.
step show_letters(const std::string &letters, const char *word, const class_list &cl,
                  prompt_state &ps, char *key)
{
    // The space and the "no object" key are not inventory letters, so the menu must not receive
    // them.
    std::string lets;
    for (char c : letters)
        if (c != ' ' && c != cl.none_letter())
            lets += c;
    // With a single letter a menu offers no choice: its line is printed and the question is asked
    // again, without selecting the object.
    if (lets.size() == 1) {
        if (obj *o = invent_with_letter(lets[0]))
            prinv(nullptr, o, 0);
        return step::ask_again;
    }
    int count = -1;
    // The menu asks the prompt's question, so that its title says what the pick is for.
    char picked = display_pickinv(lets.c_str(), true, cl.allow_count ? &count : nullptr,
                                  msgprintf("What do you want to %s?", word));
    if (picked == 27) {
        pline(msgc_cancelled, "Never mind.");
        return step::give_none;
    }
    if (!picked)
        return step::ask_again;
    // A count given in the menu replaces the one typed at the prompt. If the menu gives none, the
    // earlier count stays, so 3 followed by '?' still asks for 3.
    if (cl.allow_count && count >= 0)
        ps.take(count);
    *key = picked;
    return step::chosen;
}

}  // namespace

// Asks until an object is chosen or the prompt is given up. Returns null when given up or refused,
// the address of zeroobj when "no object" was chosen, and otherwise the object, which may be a
// part just split from a stack. Callers must tell null from &zeroobj. With isarg the chosen letter
// is recorded for repeating the command.
obj *getobj(const char *let, const char *word, bool isarg)
{
    // The old object argument is cleared first, so a prompt that ends without a choice leaves none
    // recorded.
    if (isarg && !program_state.in_zero_time_command)
        flags.last_arg.argtype &= ~unsigned(ARG_OBJ);
    class_list cl = read_class_list(let);
    letter_lists lists = build_letter_lists(cl, word);
    // More than five suggestions are shortened into ranges such as a-f; shorter lists are shown
    // letter by letter.
    const char *shown = lists.suggestions > 5 ? compactify(lists.suggested.c_str())
                                              : msg_from_string(lists.suggested.c_str());
    // When "no object" is allowed, its key is already in the acceptable list, so the prompt still
    // appears for an empty inventory.
    if (lists.acceptable.empty() && !cl.allow_any) {
        pline(msgc_cancelled, "You don't have anything to %s.", word);
        return nullptr;
    }
    const char *query = *shown ? msgprintf("What do you want to %s? [%s or ?*]", word, shown)
                               : msgprintf("What do you want to %s? [*]", word);
    // The floor takes precedence: a prompt that allows both floor and none uses the floor variant.
    zd_query_key_flags qkflags = cl.allow_floor  ? NQKF_INVENTORY_OR_FLOOR
                                 : cl.allow_none ? NQKF_INVENTORY_ITEM_NULLABLE
                                                 : NQKF_INVENTORY_ITEM;
    prompt_state ps;
    for (;;) {
        int typed = -1;
        char key = query_key(query, qkflags, cl.allow_count ? &typed : nullptr);
        // Every new answer replaces the earlier count, so a count from a rejected answer does not
        // carry over.
        ps.take(cl.allow_count ? typed : -1);
        if (quit_key(key)) {
            pline(msgc_cancelled, "Never mind.");
            return nullptr;
        }
        // Tested before the inventory lookup, since this key names no carried object.
        if (key == cl.none_letter()) {
            if (!cl.allow_none)
                return nullptr;
            if (isarg)
                record_argument(key);
            return &zeroobj;
        }
        if (key == '$' && ps.counted && ps.count < 0) {
            pline(msgc_cancelled, "The LRS would be very interested to know you have that much.");
            return nullptr;
        }
        if (key == '$' && ps.counted && !ps.count)
            return nullptr;
        if (key == '?' || key == '*') {
            step next = show_letters(key == '?' ? lists.suggested : lists.acceptable, word, cl, ps,
                                     &key);
            if (next == step::give_none)
                return nullptr;
            if (next == step::ask_again)
                continue;
        }
        // The key may have come from the menu by now; both paths share the checks below.
        obj *o = invent_with_letter(key);
        // Throwing treats counts specially. Zero gives up, and more than one asks again. A count
        // of 1 is dropped for anything but coins, where it stays and one coin is split off.
        if (ps.counted && !std::strcmp(word, "throw")) {
            if (!ps.count)
                return nullptr;
            if (ps.count > 1) {
                pline(msgc_hint, "You can only throw one item at a time.");
                continue;
            }
            if (!o || o->oclass != OCLASS_COIN)
                ps.counted = false;  // a thrown stack goes as a whole
        }
        if (!o) {
            pline(msgc_mispaste, "You don't have that object.");
            continue;
        }
        if (ps.counted && (ps.count < 0 || ps.count > o->quan)) {
            pline(msgc_cancelled, "You don't have that many!  You have only %ld.",
                  static_cast<long>(o->quan));
            continue;
        }
        // This test looks at the class alone. The judge's rating shapes the lists but does not
        // reject a letter typed by hand, so a caller can receive an object rated as nonsensible.
        if (!cl.allow_any && !cl.holds(o->oclass)) {
            silly_thing(word, o);
            return nullptr;
        }
        // Splitting comes after all other checks, so a rejected answer leaves the stack undivided.
        if (ps.counted && !(o = apply_count(o, ps.count, cl)))
            return nullptr;
        // Recorded after the split, so that a part with a new letter is remembered by that letter.
        if (isarg)
            record_argument(o->invlet);
        return o;
    }
}

// Checks an object that was named without the prompt, and prints the refusal itself. With no class
// list, or with any class allowed, only an impossible use is refused. Otherwise the class must be
// listed and the rating must lie below CURRENTLY_NOT_USABLE, which is stricter.
bool validate_object(obj *otmp, const char *let, const char *word)
{
    obj_use_status rating = object_selection_checks(otmp, word);
    bool acceptable;
    if (!let || std::strchr(let, GETOBJ_ANYCLASS)) {
        acceptable = rating != IMPOSSIBLE_USE;
    } else {
        class_list cl = read_class_list(let);
        acceptable = cl.holds(otmp->oclass) && rating < CURRENTLY_NOT_USABLE;
    }
    if (!acceptable)
        silly_thing(word, otmp);
    return acceptable;
}

void silly_thing(const char *word, const obj *)
{
    pline(msgc_mispaste, "That is a silly thing to %s.", word);
}

// Writes runs of three or more consecutive letters as a range and copies shorter runs: "abcdfg"
// becomes "a-dfg".
const char *compactify(const char *buf_orig)
{
    std::string out;
    size_t n = std::strlen(buf_orig);
    for (size_t i = 0; i < n;) {
        size_t j = i;
        // Tells whether the character after k continues the run. Repeated '#' counts as a run, so
        // "###" becomes "#-#". The letter test keeps other characters, such as '$', out of ranges.
        auto follows = [&](size_t k) {
            char a = buf_orig[k], b = buf_orig[k + 1];
            if (a == '#' && b == '#')
                return true;
            bool same_case = (a >= 'a' && a <= 'z' && b >= 'a' && b <= 'z') ||
                             (a >= 'A' && a <= 'Z' && b >= 'A' && b <= 'Z');
            return same_case && b == a + 1;
        };
        while (j + 1 < n && follows(j))
            j++;
        // Two neighbours, where j - i is 1, are copied as they are, because "a-b" would be longer
        // than "ab".
        if (j - i >= 2) {
            out += buf_orig[i];
            out += '-';
            out += buf_orig[j];
        } else {
            out.append(buf_orig + i, j - i + 1);
        }
        i = j + 1;
    }
    return msg_from_string(out.c_str());
}
