// The debug command that creates monsters by name or symbol with adjectives, and the
// substitution of species that cannot be created.

#include "read.h"

#include "read_internal.h"

#include "ascii.h"
#include "cmd.h"
#include "dog.h"
#include "drawing.h"
#include "dungeon.h"
#include "flag.h"
#include "level.h"
#include "level_types.h"
#include "makemon.h"
#include "messagechannel.h"
#include "mon_react.h"
#include "mondata.h"
#include "monst_types.h"
#include "permonst.h"
#include "rng.h"
#include "terrain.h"
#include "zandrel_types.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <iterator>

using namespace reading;

namespace {

constexpr int creation_tries = 5;

// One bit for each property, so that several adjectives can be combined in one request.
enum adjective_bit : unsigned {
    adj_tame = 1u << 0,
    adj_peaceful = 1u << 1,
    adj_hostile = 1u << 2,
    adj_cancelled = 1u << 3,
    adj_fast = 1u << 4,
    adj_slow = 1u << 5,
    adj_revived = 1u << 6,
    adj_fleeing = 1u << 7,
    adj_blind = 1u << 8,
    adj_paralyzed = 1u << 9,
    adj_sleeping = 1u << 10,
    adj_stunned = 1u << 11,
    adj_confused = 1u << 12,
    adj_suspicious = 1u << 13,
    adj_mavenge = 1u << 14,
};

// Each word ends in a space, so it matches only as a whole word with something after it. Two
// spellings may share a bit, as with "cancelled" and "canceled".
struct adjective {
    const char *word;
    unsigned bit;
};
// clang-format off
constexpr adjective adjectives[] = {
//   word            bit
    {"tame ",        adj_tame},
    {"peaceful ",    adj_peaceful},
    {"hostile ",     adj_hostile},
    {"cancelled ",   adj_cancelled},
    {"canceled ",    adj_cancelled},
    {"fast ",        adj_fast},
    {"slow ",        adj_slow},
    {"revived ",     adj_revived},
    {"fleeing ",     adj_fleeing},
    {"blind ",       adj_blind},
    {"paralyzed ",   adj_paralyzed},
    {"sleeping ",    adj_sleeping},
    {"stunned ",     adj_stunned},
    {"confused ",    adj_confused},
    {"suspicious ",  adj_suspicious},
    {"mavenge ",     adj_mavenge},
};
// clang-format on
static_assert(std::size(adjectives) == 16);

// When text is shorter than prefix, its terminating zero differs from the next prefix character
// and ends the loop, so nothing past the end is read.
bool starts_nocase(const char *text, const char *prefix)
{
    for (; *prefix; text++, prefix++)
        if (ascii_tolower(*text) != ascii_tolower(*prefix))
            return false;
    return true;
}

// Strips leading adjectives from text; their bits.
unsigned read_adjectives(const char *&text)
{
    unsigned bits = 0;
    // Passes repeat until one finds nothing, so the order typed is free. For "fast tame newt" the
    // first pass takes "fast ", because "tame " stands earlier in the table; the second takes
    // "tame " and the third stops at "newt".
    for (bool found = true; found;) {
        found = false;
        for (const adjective &a : adjectives)
            if (starts_nocase(text, a.word)) {
                bits |= a.bit;
                text += std::strlen(a.word);
                found = true;
            }
    }
    return bits;
}

// A leading number (not the answer "0") sets the quantity.
void read_quantity(const char *&text, int &quantity)
{
    // A lone "0" stays in the text so that it can be looked up as a monster symbol. "3 newt" gives
    // quantity 3 and leaves "newt", while "0 newt" asks for none at all.
    if (!ascii_isdigit(text[0]) || std::strcmp(text, "0") == 0)
        return;
    const char *end = text;
    while (ascii_isdigit(*end))
        end++;
    // A number too large for an int is refused by from_chars and leaves the quantity alone.
    std::from_chars(text, end, quantity);
    // The digits are skipped even when their value was refused, so the monster's name is still
    // read properly.
    text = end;
    while (*text == ' ')
        text++;
}

// Any one of the intrinsic, mindlessness or the two listed species is enough.
bool resists_sleep(const monst *m)
{
    return (m->mintrinsics & MR_SLEEP) || (m->data->mflags1 & FlMindless) ||
           m->data == &mons[PM_SUCCUBUS] || m->data == &mons[PM_INCUBUS];
}

// Sets the state flags on a monster that already exists. Tame, peaceful and hostile are left to
// create_one, since they need more than a flag.
void apply_adjectives(monst *m, unsigned bits)
{
    if (bits & adj_cancelled)
        m->mcan = 1;
    if (bits & adj_fast)
        m->mspeed = 2;
    // Tested after fast, so slow wins when both were typed.
    if (bits & adj_slow)
        m->mspeed = 1;
    if (bits & adj_revived)
        m->mrevived = 1;
    if (bits & adj_fleeing)
        m->mflee = 1;
    // Sight and movement are stored as abilities, so blind and paralyzed clear a flag where the
    // other adjectives set one.
    if (bits & adj_blind)
        m->mcansee = 0;
    if (bits & adj_paralyzed)
        m->mcanmove = 0;
    if ((bits & adj_sleeping) && !resists_sleep(m))
        m->msleeping = 1;
    if (bits & adj_stunned)
        m->mstun = 1;
    if (bits & adj_confused)
        m->mconf = 1;
    if (bits & adj_suspicious)
        m->msuspicious = 1;
    if (bits & adj_mavenge)
        m->mavenge = 1;
}

// The direction 0..7 from the hero to (x, y), or -1 when it lies on none of the eight lines.
int direction_to(int x, int y)
{
    const int dx = x - u.ux, dy = y - u.uy;
    // A diagonal needs equal distances both ways: (3, -3) lies on one, (3, 1) on none. If either
    // difference is zero, the square is on a straight line.
    if (dx && dy && std::abs(dx) != std::abs(dy))
        return -1;
    return xytod(schar(sign_of(dx)), schar(sign_of(dy)));
}

// What one answer asks for. While mclass is below McCount, create_one picks from that class; at
// McCount it takes the species in mndx.
struct creation_request {
    int mndx = NON_PM;
    int mclass = McCount;
    unsigned adjectives = 0;
    int quantity = 1;
};

// Asks up to five times; false when the player escaped or gave up.
bool ask_what_to_create(const zd_cmd_arg *arg, creation_request &req)
{
    for (int tries = 0; tries < creation_tries; tries++) {
        const char *answer =
            msgmungspaces(getarglin(arg, "Create what kind of monster? [type the name or symbol]"));
        // Escape ends the command at once, without using up the other tries.
        if (answer[0] == '\033')
            return false;
        // The number is read before the adjectives, so "3 tame newt" is understood but "tame 3
        // newt" is not. An answer without a number keeps the quantity set so far.
        read_quantity(answer, req.quantity);
        // Adjectives come from the first answer and stay in force if the name has to be asked for
        // again.
        if (tries == 0)
            req.adjectives = read_adjectives(answer);
        // A single character is looked up as a class symbol, anything else as a name.
        if (std::strlen(answer) == 1) {
            req.mclass = def_char_to_monclass(answer[0]);
            if (req.mclass < McCount && req.mclass != McNoClass)
                return true;
        } else if ((req.mndx = name_to_mon(answer)) != NON_PM) {
            // Forbidden species are exchanged here, so asking for a shopkeeper yields a human
            // zombie. The result is ignored because mndx can be used either way.
            cant_create(&req.mndx, false);
            return true;
        }
        pline(msgc_cancelled, "I've never heard of such monsters.");
    }
    pline(msgc_cancelled, "That's enough tries!");
    return false;
}

// Makes one monster near the hero, or returns null when no species was found or makemon failed.
monst *create_one(const creation_request &req)
{
    // A class is drawn from anew on each call, so a request for several monsters of one class can
    // give different species.
    const permonst *ptr = req.mclass < McCount ? mkclass(&u.uz, char(req.mclass), 0, rng_main)
                                               : &mons[req.mndx];
    if (!ptr)
        return nullptr;
    const bool tame = req.adjectives & adj_tame;
    monst *m = makemon(ptr, level, u.ux, u.uy, tame ? MKMON_PET_EXT : 0);
    if (!m)
        return nullptr;
    // Tame overrules the other two attitudes, and peaceful overrules hostile when both were typed.
    // With none of the three, the monster keeps the attitude makemon gave it.
    if (tame)
        initedog(m);
    else if (req.adjectives & (adj_hostile | adj_peaceful))
        msethostility(m, !(req.adjectives & adj_peaceful), true);
    apply_adjectives(m, req.adjectives);
    return m;
}

}  // namespace

int create_particular(const zd_cmd_arg *arg)
{
    if (!flags.debug)
        impossible("calling create_particular outside debug mode");
    creation_request req;
    // A count typed before the command becomes the default quantity; a number in the answer
    // replaces it.
    if ((arg->argtype & ARG_LIMIT) && arg->limit > 0)
        req.quantity = arg->limit;
    if (!ask_what_to_create(arg, req))
        return 0;
    monst *last = nullptr;
    // A full level refuses the rest: a huge count cannot keep the command busy.
    for (int i = 0; i < req.quantity; i++) {
        // The first failure ends the loop, but the monsters made before it stay and the command
        // still counts as done.
        monst *m = create_one(req);
        if (!m)
            break;
        last = m;
    }
    if (!last)
        return 0;
    // Only the last monster is reported, however many were made.
    pline(msgc_debug, "Created a monster at (%d, %d), direction %d", last->mx, last->my,
          direction_to(last->mx, last->my));
    return 1;
}

// Writes the substitute through mtype and returns true, or leaves mtype alone and returns false.
// Callers thus have a usable species either way.
bool cant_create(int *mtype, bool revival)
{
    // Shopkeepers may come back by revival; guards and aligned priests are replaced even then.
    if ((*mtype == PM_SHOPKEEPER && !revival) || *mtype == PM_GUARD ||
        *mtype == PM_ALIGNED_PRIEST) {
        *mtype = PM_HUMAN_ZOMBIE;
        return true;
    }
    // A tail segment can't stand on its own, so the whole worm takes its place.
    if (*mtype == PM_LONG_WORM_TAIL) {
        *mtype = PM_LONG_WORM;
        return true;
    }
    return false;
}
