// The status report: fills the status record from the hero record and sends it to the client;
// the status words, the location label and the rank titles. Showing the status never changes
// the game.

#include "botl.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "ascii.h"
#include "attrib.h"
#include "checkpoint.h"
#include "drawing.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "end.h"
#include "gamestate.h"
#include "level_types.h"
#include "obj_types.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"
#include "role.h"
#include "terrain.h"
#include "turnloop.h"
#include "vault.h"
#include "weapon.h"
#include "worn.h"
#include "you.h"
#include "zandrel_types.h"

// Collects the hero's state into one record that starts zeroed: identity first, then the status
// words, then the numbers, all inside one checkpointed call. Conditions are gathered into a plain
// struct before they are turned into words, so the wording depends on nothing but that struct and
// the word tables. The rank and location helpers can also be called on their own. The length of
// the longest rank title lives in a global, which is recomputed just before the record copies it.
const char *const hu_stat[7] = {"Bloated", nullptr, "Hungry", "Weak",
                                "Fainting", "Fainted", "Starved"};
// Indexed by the result of near_capacity; the null first slot gives an unburdened hero no word.
const char *const enc_stat[6] = {nullptr,     "Burdened",  "Stressed",
                                 "Strained", "Overtaxed", "Overloaded"};
// Indexed by u.utraptype, so the order must follow the trap type values: 1 gives "Pit".
const char *const trap_stat[6] = {"Beartrap", "Pit", "Web", "Lava", "Infloor", "IceB"};

int mrank_sz;

namespace {

// These are bits of u.usick_type, so both can be set: a value of 3 reports food poisoning and
// illness together.
constexpr int sick_food_poisoning = 1;
constexpr int sick_illness = 2;

// Bounds-checked table lookup. A null result means the index is outside the table, while a row
// found inside may itself hold a null word, so callers check both.
template <typename T, size_t N>
const T *row_or_null(const T (&table)[N], int index)
{
    // The sign test must come first, since a negative index cast to size_t would become a huge
    // number.
    return index >= 0 && static_cast<size_t>(index) < N ? &table[index] : nullptr;
}

// The words of lasting conditions read the entry itself; those of the senses and of motion ask
// the property query, which also sees what the form, items and blocks give or take.
bool has_entry(youprop prop) { return u.uintrinsic[prop] != 0; }

// The current form differs from the hero's own. Hit points, level and rank then come from the
// form's fields instead of the hero's.
bool polymorphed() { return u.umonnum != u.umonster; }

// The word about the wielded object.
wield_word wielded_word()
{
    constexpr int pick_axe_skill = 4, polearm_skill = 17;
    const obj *w = which_armor(&youmonst, os_wep);
    if (!w)
        return wield_unarmed;
    // Tested before the class check below, which would otherwise report these corpses as plain
    // non-weapons.
    if (w->otyp == CORPSE && (w->corpsenm == PM_COCKATRICE || w->corpsenm == PM_CHICKATRICE))
        return wield_trice;
    const bool weapon = w->oclass == OCLASS_WEAPON;
    // Tools that count as weapons pass on to the skill tests; without that exception a digging
    // tool could not reach wield_dig.
    if (!weapon && !is_weptool(w))
        return wield_nonweapon;
    const int skill = objects[w->otyp].oc_subtyp;
    if (skill == pick_axe_skill)
        return wield_dig;
    if (skill == polearm_skill)
        return wield_pole;
    if (is_launcher(w))
        return wield_ranged;
    // A negative skill counts as a non-weapon even when the object belongs to the weapon class.
    return skill < 0 ? wield_nonweapon : wield_weapon;
}

bool some_skill_can_advance()
{
    // Entry 0 is skipped, and the search ends at the first skill that can advance.
    for (int skill = 1; skill < num_skills; skill++)
        if (can_advance(skill, false))
            return true;
    return false;
}

status_conditions current_conditions()
{
    status_conditions c{};
    c.hunger = static_cast<int>(u.uhs);
    c.confused = hero_has(CONFUSION);
    // The type bits count only while the SICK entry is nonzero, so bits left over from an earlier
    // sickness show nothing.
    c.food_poisoned = has_entry(SICK) && (u.usick_type & sick_food_poisoning);
    c.ill = has_entry(SICK) && (u.usick_type & sick_illness);
    c.blind = hero_has(BLINDED);
    c.greasy = has_entry(GLIB);
    c.lame = has_entry(LWOUNDED_LEGS) || has_entry(RWOUNDED_LEGS);
    c.stunned = hero_has(STUNNED);
    c.hallucinating = hero_has(HALLUC);
    c.strangled = has_entry(STRANGLED);
    c.slimed = has_entry(SLIMED);
    c.stoned = has_entry(STONED);
    // Being swallowed also involves u.ustuck but is not shown as held; neither is a u.ustuck that
    // points at the hero.
    c.held = u.ustuck && !u.uswallow && u.ustuck != &youmonst;
    c.encumbrance = near_capacity();
    c.levitating = hero_has(LEVITATION);
    c.flying = hero_has(FLYING);
    c.wielded = wielded_word();
    c.slowed = youmonst.mslowed != 0;
    // The -1 falls outside trap_stat, so a hero who is not trapped gets no word. Without it, type
    // 0 would read as "Beartrap".
    c.trap = u.utrap ? static_cast<int>(u.utraptype) : -1;
    return c;
}

const char *wield_text(wield_word w)
{
    // The order must follow the wield_word values. Null slots and values past the end both return
    // null, which status_words drops.
    static const char *const words[] = {nullptr, "Dig", "Pole", "Ranged", "Trice", "Unarmed",
                                        "NonWeap"};
    const char *const *word = row_or_null(words, w);
    return word ? *word : nullptr;
}

bool on_level(const d_level &a, const d_level &b)
{
    return a.dnum == b.dnum && a.dlevel == b.dlevel;
}

int depth_of(const d_level &lev)
{
    // An index outside the dungeon array must not be used for the lookup, so the level number
    // itself stands in for the depth.
    if (lev.dnum < 0 || lev.dnum >= max_dungeons)
        return lev.dlevel;
    // Both numbers count from 1, hence the -1: level 2 of a dungeon that starts at depth 3 lies at
    // depth 4.
    return gamestate.dungeons[lev.dnum].depth_start + lev.dlevel - 1;
}

// Capitalises the first letter and each letter after a blank, so "gnome lord" becomes "Gnome
// Lord". Text too long for dest is cut, and size must be at least 1.
void title_case(char *dest, size_t size, const char *text)
{
    std::snprintf(dest, size, "%s", text);
    bool word_start = true;
    for (char *p = dest; *p; p++) {
        if (word_start)
            *p = ascii_toupper(*p);
        word_start = *p == ' ';
    }
}

// Adds up the coin stacks in the main inventory chain without looking inside containers. The sum
// is kept in 64 bits and capped, so a huge total cannot wrap to a negative number.
int gold_carried()
{
    int64_t gold = 0;
    for (const obj *otmp = invent; otmp; otmp = otmp->nobj)
        if (otmp->oclass == OCLASS_COIN)
            gold += otmp->quan;
    return static_cast<int>(std::min<int64_t>(gold, INT32_MAX));
}

void fill_identity(zd_player_info &info)
{
    info.x = u.ux;
    info.y = u.uy;
    info.z = u.uz.dlevel;
    // The range test guards the mons lookup; a form number outside it falls back to the hero's
    // rank title.
    if (polymorphed() && u.umonnum >= 0 && u.umonnum < num_species)
        title_case(info.rank, sizeof info.rank, mons[u.umonnum].mname);
    else
        std::snprintf(info.rank, sizeof info.rank, "%s", rank_of(u.ulevel, u.umonster, u.ufemale));
    const char *role = u.ufemale && urole.name.f ? urole.name.f : urole.name.m;
    std::snprintf(info.rolename, sizeof info.rolename, "%s", role ? role : "");
    std::snprintf(info.gendername, sizeof info.gendername, "%s", genders[u.ufemale].adj);
    std::snprintf(info.racename, sizeof info.racename, "%s", urace.noun ? urace.noun : "");
    describe_level(info.level_desc);
}

void fill_numbers(zd_player_info &info)
{
    info.xp = u.uexp;
    info.gold = gold_carried();
    info.score = calc_score(-1, false, money_cnt(invent) + hidden_gold());
    // Must run before mrank_sz is read, as it recomputes that global from the current role.
    max_rank_sz();
    info.max_rank_sz = mrank_sz;
    const int strength = acurr(A_STR);
    // Strength from 19 to 118 encodes 18 plus an extra part, and values above 118 stand for 19 and
    // up. So 68 is sent as 18 with 50 extra, and 120 as 20 with no extra.
    info.st = strength > 118 ? strength - 100 : std::min(strength, 18);
    info.st_extra = strength > 18 && strength <= 118 ? strength - 18 : 0;
    info.dx = acurr(A_DEX);
    info.co = acurr(A_CON);
    info.in = acurr(A_INT);
    info.wi = acurr(A_WIS);
    info.ch = acurr(A_CHA);
    // Hit points can fall below zero, but the client is shown 0 at the lowest.
    info.hp = std::max(polymorphed() ? u.mh : u.uhp, 0);
    info.hpmax = polymorphed() ? u.mhmax : u.uhpmax;
    info.en = u.uen;
    info.enmax = u.uenmax;
    info.ac = get_player_ac();
    info.can_enhance = some_skill_can_advance();
    info.level = polymorphed() && u.umonnum >= 0 && u.umonnum < num_species
                     ? mons[u.umonnum].mlevel
                     : u.ulevel;
    info.coinsym = def_oc_syms[OCLASS_COIN];
    info.monnum = u.umonster;
    info.cur_monnum = u.umonnum;
}

}  // namespace

// Writes the words in the order of the add calls and returns their number. The caller provides
// max_status_words rows; longer words are cut to the row size.
int status_words(const status_conditions &c, char (*out)[status_word_size])
{
    const char *words[max_status_words];
    int n = 0;
    // Words beyond the limit are dropped, so the later conditions are the ones lost when many hold
    // at once.
    auto add = [&](bool cond, const char *word) {
        if (cond && word && n < max_status_words)
            words[n++] = word;
    };
    const char *const *hunger = row_or_null(hu_stat, c.hunger);
    add(hunger, hunger ? *hunger : nullptr);
    add(c.confused, "Conf");
    add(c.food_poisoned, "FoodPois");
    add(c.ill, "Ill");
    add(c.blind, "Blind");
    add(c.greasy, "Greasy");
    add(c.lame, "Lame");
    add(c.stunned, "Stun");
    add(c.hallucinating, "Hallu");
    add(c.strangled, "Strangle");
    add(c.slimed, "Slime");
    add(c.stoned, "Petrify");
    add(c.held, "Held");
    const char *const *burden = row_or_null(enc_stat, c.encumbrance);
    add(burden, burden ? *burden : nullptr);
    add(c.levitating, "Lev");
    // Levitation hides flying, so the two words do not appear together.
    add(!c.levitating && c.flying, "Fly");
    add(true, wield_text(c.wielded));
    add(c.slowed, "Slow");
    const char *const *trap = row_or_null(trap_stat, c.trap);
    add(trap, trap ? *trap : nullptr);
    for (int i = 0; i < n; i++)
        std::snprintf(out[i], status_word_size, "%s", words[i]);
    return n;
}

// Finds the role by either of its monster numbers and uses the hero's own role when none matches.
// The title returned belongs to the role tables and must not be freed.
const char *rank_of(int lev, int monnum, bool female)
{
    const Role *role = &urole;
    for (const Role &r : roles)
        if (r.name.m && (r.malenum == monnum || (r.femalenum != NON_PM && r.femalenum == monnum))) {
            role = &r;
            break;
        }
    // Level 14 gives (14 + 2) / 4 = rank 4, and level 30 gives rank 8, the highest.
    int rank = lev < 3 ? 0 : lev > 30 ? 8 : (lev + 2) / 4;
    // A rank without a title falls back to the next lower one. At each rank a female hero's own
    // title is preferred to the male one.
    for (; rank >= 0; rank--) {
        if (female && role->rank[rank].f)
            return role->rank[rank].f;
        if (role->rank[rank].m)
            return role->rank[rank].m;
    }
    if (female && role->name.f)
        return role->name.f;
    return role->name.m ? role->name.m : "Player";
}

// Matches a rank title at the start of text, ignoring case, and returns the monster number of its
// role. The first match in table order wins; NON_PM means none, and then the outputs stay
// untouched.
int title_to_mon(const char *text, int *rank_index, int *title_length)
{
    auto begins_with = [text](const char *title) {
        if (!title)
            return false;
        size_t i = 0;
        // If text is shorter than the title, its terminating zero differs from the title's letter,
        // which ends the comparison before it reads past the text.
        for (; title[i]; i++)
            if (ascii_tolower(text[i]) != ascii_tolower(title[i]))
                return false;
        return true;
    };
    for (const Role &r : roles) {
        for (int rank = 0; r.name.m && rank < num_ranks; rank++) {
            const char *male = begins_with(r.rank[rank].m) ? r.rank[rank].m : nullptr;
            const char *female = begins_with(r.rank[rank].f) ? r.rank[rank].f : nullptr;
            if (!male && !female)
                continue;
            // A female title can extend the male one ("High Priestess"): the longer is meant.
            const bool is_female = female && (!male || std::strlen(female) > std::strlen(male));
            const char *title = is_female ? female : male;
            if (rank_index)
                *rank_index = rank;
            if (title_length)
                *title_length = static_cast<int>(std::strlen(title));
            return is_female && r.femalenum != NON_PM ? r.femalenum : r.malenum;
        }
    }
    return NON_PM;
}

void max_rank_sz()
{
    size_t longest = 0;
    for (const RoleName &rank : urole.rank) {
        longest = std::max(longest, rank.m ? std::strlen(rank.m) : 0);
        longest = std::max(longest, rank.f ? std::strlen(rank.f) : 0);
    }
    mrank_sz = static_cast<int>(longest);
}

// Writes the location label to buf, which must hold at least 79 bytes. Returns 0 for the ordinary
// "Dungeons" label and 1 for the special ones. The order of tests matters: a level that meets
// several gets the first label.
int describe_level(char *buf)
{
    constexpr size_t size = 79;
    const dgn_topology &top = gamestate.topology;
    const d_level &here = u.uz;
    const bool known_dungeon = here.dnum >= 0 && here.dnum < max_dungeons;
    const int depth = depth_of(here);
    if (known_dungeon && on_level(here, top.d_knox_level))
        std::snprintf(buf, size, "%.*s", static_cast<int>(sizeof gamestate.dungeons[0].dname),
                      gamestate.dungeons[here.dnum].dname);
    else if (here.dnum == top.d_quest_dnum)
        std::snprintf(buf, size, "Home:%d", here.dlevel);
    else if (here.dnum == top.d_astral_level.dnum)
        std::snprintf(buf, size, on_level(here, top.d_astral_level) ? "Astral Plane" : "End Game");
    else if (here.dnum == top.d_mines_dnum)
        std::snprintf(buf, size, "Mines:%d", depth);
    else if (here.dnum == top.d_sokoban_dnum)
        std::snprintf(buf, size, "Sokoban:%d", depth);
    else if (on_level(here, top.d_valley_level))
        std::snprintf(buf, size, "Valley:%d", depth);
    else if (known_dungeon && gamestate.dungeons[here.dnum].flags.hellish)
        std::snprintf(buf, size, "Zuvizade:%d", depth);
    else if (here.dnum == top.d_tower_dnum)
        std::snprintf(buf, size, "Tower:%d", depth);
    else {
        std::snprintf(buf, size, "Dungeons:%d", depth);
        return 0;
    }
    return 1;
}

// Name, turn count, alignment and speed are filled even without a level; the other fields then
// stay zeroed.
void make_player_info(zd_player_info *info)
{
    *info = zd_player_info{};
    info->moves = static_cast<int>(moves);
    std::snprintf(info->plname, sizeof info->plname, "%s", u.uplname);
    info->align = u.ualign.type;
    info->speed = you_speed(true);
    // Before the first level exists the hero has no form to describe.
    if (!level)
        return;
    // If the engine unwinds in here, the empty handler absorbs it and the record keeps the fields
    // filled so far.
    run_checkpointed(
        [&] {
            fill_identity(*info);
            info->nr_items = status_words(current_conditions(), info->statusitems);
            fill_numbers(*info);
        },
        [](int) {});
}

// The record lives on this function's stack, so the client must copy what it wants to keep before
// its callback returns. A client without the callback gets no report.
void bot()
{
    zd_player_info info;
    make_player_info(&info);
    if (windowprocs.win_update_status)
        windowprocs.win_update_status(&info);
}
