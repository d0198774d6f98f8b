// The killer texts: the verb and preposition of each cause of the end, the killer phrases
// built from them, and the delayed killers that a death taking effect later remembers.

#include "end.h"

#include <cstdlib>
#include <cstring>
#include <iterator>

#include "gamestate.h"
#include "messages.h"
#include "mon_names.h"
#include "objnam.h"
#include "save_hero.h"

namespace {

struct end_cause_texts {
    int how;
    const char *ends;         // the tombstone and dump verb
    const char *verb;         // the default killer text
    const char *preposition;  // between the verb and a named killer
};

// clang-format off
constexpr end_cause_texts cause_texts[] = {
//   how            ends                   verb                    preposition
    {DIED,          "died",                "killed",               "by"},
    {CHOKING,       "choked",              "choked",               "on"},
    {POISONING,     "were poisoned",       "poisoned",             "by"},
    {STARVING,      "starved",             "died",                 "of"},
    {DROWNING,      "drowned",             "drowned",              "in"},
    {SUFFOCATION,   "suffocated",          "died",                 "of"},
    {BURNING,       "burned",              "burned",               "by"},
    {DISSOLVED,     "dissolved",           "dissolved",            "in"},
    {CRUSHING,      "were crushed",        "crushed to death",     "by"},
    {STONING,       "turned to stone",     "petrified",            "by"},
    {TURNED_SLIME,  "turned into slime",   "turned to slime",      "by"},
    {EXPLODED,      "exploded",            "exploded",             "by"},
    {DISINTEGRATED, "disintegrated",       "disintegrated",        "by"},
    {GENOCIDED,     "were wiped out",      "wiped out",            "by"},
    {TRICKED,       "were tricked",        "committed trickery",   ""},
    {QUIT,          "quit",                "quit",                 ""},
    {ESCAPED,       "escaped",             "escaped",              ""},
    {ASCENDED,      "ascended",            "ascended",             ""},
};
// clang-format on
static_assert(std::size(cause_texts) == num_end_causes);
consteval bool rows_follow_their_causes()
{
    for (int i = 0; i < num_end_causes; i++)
        if (cause_texts[i].how != i)
            return false;
    return true;
}
static_assert(rows_follow_their_causes());

const end_cause_texts &texts_of(int how)
{
    // An unknown cause reads as an ordinary death rather than outside the table.
    return cause_texts[how >= 0 && how < num_end_causes ? how : DIED];
}

// The hero record's storage for a cause's delayed killer, or null with an internal error.
char **delayed_killer_var(int how)
{
    delayed_killer_texts &k = u.delayed_killers;
    switch (how) {
    case STONING: return &k.stoning;
    case TURNED_SLIME: return &k.sliming;
    case POISONING: return &k.illness;
    case GENOCIDED: return &k.genocide;
    default: impossible("Illegal delayed killer type: %d", how); return nullptr;
    }
}

}  // namespace

const char *end_verb(int how) { return texts_of(how).ends; }

const char *default_killer(int how) { return texts_of(how).verb; }

const char *killer_msg(int how, const char *killer)
{
    const end_cause_texts &t = texts_of(how);
    if (!killer)
        return msg_from_string(t.verb);
    return msgcat_many(t.verb, " ", t.preposition, " ", killer, nullptr);
}

const char *killer_msg_mon(int how, const monst *mon) { return killer_msg(how, k_monnam(mon)); }

const char *killer_msg_obj(int how, const obj *otmp) { return killer_msg(how, killer_xname(otmp)); }

void set_delayed_killer(int how, const char *text)
{
    char **slot = delayed_killer_var(how);
    if (!slot)
        return;
    std::free(*slot);
    *slot = text ? strdup(text) : nullptr;
}

const char *delayed_killer(int how)
{
    char **slot = delayed_killer_var(how);
    return slot ? *slot : nullptr;
}

void clear_delayed_killers() { free_killer_texts(); }
