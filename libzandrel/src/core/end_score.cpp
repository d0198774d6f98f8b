// The final score: gold, experience, exploration, discoveries, variety of kills and the
// major goal reached, with the ascension bonuses for valuables, artifacts, speed and kept
// conducts, and the breakdown the player may see.

#include "end.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <iterator>

#include "dungeon.h"
#include "gamestate.h"
#include "history.h"
#include "menulist.h"
#include "o_init.h"
#include "obj_types.h"
#include "objclass.h"
#include "prompts.h"
#include "terrain.h"
#include "you.h"
#include "zandrel_types.h"

namespace {

// calc_score sums capped terms read from the live game globals, adds either the best major goal or
// the ascension terms, then multiplies and limits the sum. The goals come from text searches in
// the history and the conducts from counters in u, so the score has to be taken before the game
// data is freed. Each step also hands a row to one breakdown object, which drops it when nothing
// is to be shown; the points are the same either way.
constexpr int64_t term_cap = 2000;
constexpr int64_t artifact_cap = 4000;

struct goal_row {
    const char *label;  // as the breakdown names it
    int64_t points;
};

// The major goals from the highest down; the first that the history shows counts.
struct major_goal_rule {
    goal_row goal;
    // A plain function pointer, so the lambdas in the table can't capture anything and the table
    // can stay constexpr.
    bool (*reached)();
};

// historysearch returns the turn of the first match and 0 for none; the turn counter starts at 1,
// so a recorded event gives non-zero. The match is a case-sensitive substring, so rewording an
// event text without changing it here silently loses the goal.
bool history_has(const char *text) { return historysearch(text, true) != 0; }

bool killed_wizard() { return history_has("killed Wizard of Zaduzi"); }
bool killed_vlad() { return history_has("killed Vlad the Impaler"); }
bool finished_quest() { return history_has("completed the quest"); }
bool reached_mines_end() { return history_has("reached the bottom of the Mines"); }
bool finished_sokoban() { return history_has("entered the Sokoban zoo"); }

// clang-format off
constexpr major_goal_rule major_goals[] = {
//    label                        points  reached
    {{"found the Amulet",          4500}, [] { return history_has("gained the Amulet of Zaduzi"); }},
    {{"performed the invocation",  4000}, [] { return history_has("performed the invocation"); }},
    {{"ready for invocation",      3500}, [] { return killed_vlad() && killed_wizard() && finished_quest(); }},
    {{"killed Wizard of Zaduzi",   3000}, killed_wizard},
    {{"killed Vlad the Impaler",   2500}, killed_vlad},
    {{"finished the Quest",        2000}, finished_quest},
    {{"Sokoban/Mines",             1500}, [] { return reached_mines_end() && finished_sokoban(); }},
    {{"finished Sokoban",          1000}, finished_sokoban},
    {{"reached Mine's End",        1000}, reached_mines_end},
    {{"reached Minetown",           500}, [] { return history_has("entered the Minetown temple"); }},
};
// clang-format on
static_assert(std::size(major_goals) == 10);

// Combined goals have to stand above their parts in the table, or the part would win. Vlad and the
// quest without the Wizard give 2500, the row for Vlad, not a sum; with the Wizard as well the row
// for 3500 matches first.
goal_row major_goal()
{
    for (const major_goal_rule &rule : major_goals)
        if (rule.reached())
            return rule.goal;
    return {"(nothing yet)", 0};
}

// The counters count breaches and start at zero, so a conduct nobody has touched is kept.
bool kept(player_conduct c) { return u.uconduct[c] == 0; }

struct conduct_points {
    player_conduct conduct;
    int64_t points;
};

// clang-format off
constexpr conduct_points conduct_table[] = {
//   conduct                   points
    {conduct_food,             3000},
    {conduct_vegan,            2000},
    {conduct_vegetarian,       1000},
    {conduct_gnostic,          5000},
    {conduct_weaphit,          3000},
    {conduct_killer,           8000},
    {conduct_illiterate,       6000},
    {conduct_genocide,         1500},
    {conduct_polypile,         1000},
    {conduct_polyself,          500},
    {conduct_sokoban_guilt,     400},
    {conduct_wish,             1500},
    {conduct_artiwish,          500},
    {conduct_puddingsplit,      500},
    {conduct_viridira,         1000},
    {conduct_lostalign,         500},
    {conduct_clothing,         4000},
    {conduct_jewelry,          2000},
    {conduct_tools,            1000},
    {conduct_unihorns,         2000},
    {conduct_containers,       2000},
};
// clang-format on
constexpr int scored_conducts = 21;
// conduct_bonus compares its count with scored_conducts to detect a full set, so a new row needs
// the constant raised with it.
static_assert(std::size(conduct_table) == scored_conducts);

// The bonuses for combinations of kept conducts.
int64_t combination_bonus()
{
    bool foodless = kept(conduct_food), atheist = kept(conduct_gnostic);
    bool pacifist_illiterate = kept(conduct_killer) && kept(conduct_illiterate);
    bool atheist_nudist = atheist && kept(conduct_clothing);
    // This pair counts by itself, whichever branch follows.
    int64_t bonus = kept(conduct_polypile) && kept(conduct_wish) ? 3000 : 0;
    if (foodless && atheist) {
        // With every conduct kept this branch gives 4000 + 500 + 6000 + 3000, and the 3000 from
        // above makes 16500.
        bonus += kept(conduct_polyself) ? 4000 : 3500;
        if (kept(conduct_jewelry))
            bonus += 500;
        if (pacifist_illiterate)
            bonus += 6000;
        if (atheist_nudist)
            bonus += 3000;
    } else if (foodless) {
        // The atheist_nudist case isn't tested here because atheist is false in this branch.
        if (pacifist_illiterate)
            bonus += 6000;
    } else {
        // Without the food conduct the pacifist and illiterate pair is worth 5000 instead of 6000.
        if (pacifist_illiterate)
            bonus += 5000;
        if (atheist_nudist)
            bonus += 3000;
    }
    return bonus;
}

// The conduct bonus of an ascension; *count receives the number of kept conducts.
int64_t conduct_bonus(int *count)
{
    int n = 0;
    int64_t bonus = combination_bonus();
    for (const conduct_points &c : conduct_table)
        if (kept(c.conduct)) {
            n++;
            bonus += c.points;
        }
    // Each kept conduct adds 1000 up to ten and 2000 from the eleventh on. Subtracting 10000 makes
    // the two formulas meet: 10 gives 10000, 11 gives 12000 and 21 gives 32000.
    bonus += n < 11 ? n * int64_t(1000) : 2 * n * int64_t(1000) - 10000;
    if (n == scored_conducts)
        bonus += 5000;
    *count = n;
    return bonus;
}

int64_t valuables_worth(const obj *chain)
{
    // Zeroed first, so a slot that get_valuables leaves alone has count 0 and adds nothing to the
    // worth.
    valuables counts{};
    get_valuables(chain, counts);
    int64_t worth = 0;
    for (const valuable_data &v : counts.gems)
        worth += int64_t(v.count) * objects[v.typ].oc_cost;
    for (const valuable_data &v : counts.amulets)
        worth += int64_t(v.count) * objects[v.typ].oc_cost;
    return worth;
}

// Each level below the first earns 30 points, so a deepest level of 11 gives 300; reaching the
// sanctum's depth gives the full cap at once.
int64_t deepest_depth_points(int deepest)
{
    const d_level &sanctum = gamestate.topology.d_sanctum_level;
    // A sanctum of dungeon 0 and level 0 means that none is set; its depth is then not asked for.
    bool has_sanctum = sanctum.dnum || sanctum.dlevel;
    if (has_sanctum && deepest >= depth(&sanctum))
        return term_cap;
    return std::max(deepest - 1, 0) * int64_t(30);  // 0 before any level was entered
}

// The singular gives a space rather than an empty string, so the columns after it stay aligned.
const char *plural_slot(int64_t n) { return n == 1 ? " " : "s"; }

class breakdown {
public:
    // The menu is set up even when nothing will be shown, because the destructor releases it in
    // either case.
    explicit breakdown(bool show) : show_(show) { init_menulist(&menu_); }
    ~breakdown() { dealloc_menulist(&menu_); }
    // A copy would release the same menu a second time.
    breakdown(const breakdown &) = delete;
    breakdown &operator=(const breakdown &) = delete;

    // The attribute counts the hidden this as argument 1, hence 2 for the format and 3 for the
    // first value.
    void line(const char *fmt, ...) __attribute__((format(printf, 2, 3)))
    {
        if (!show_)
            return;
        char buf[256];
        va_list args;
        va_start(args, fmt);
        // A row longer than 255 characters is cut, not overrun.
        std::vsnprintf(buf, sizeof buf, fmt, args);
        va_end(args);
        add_menu_txt(&menu_, buf, MI_TEXT);
    }
    void show()
    {
        if (show_)
            display_menu(&menu_, "Score breakdown:", PICK_NONE, PLHINT_ANYWHERE, nullptr);
    }

private:
    bool show_;
    zd_menulist menu_;
};

// Negative values are tested first and read as "unknown"; calc_score still multiplies them by 3,
// as it does for quitting and dying.
const char *survival_word(int how)
{
    if (how < 0)
        return "unknown";
    if (how == ASCENDED)
        return "ascended";
    if (how == ESCAPED)
        return "escaped";
    return how == QUIT ? "quit" : "died";
}

// The ascension bonuses in place of the major goal.
int64_t ascension_terms(breakdown &lines)
{
    // Ascending has a fixed 5000, above the table's highest row of 4500, so major_goal isn't
    // consulted.
    lines.line("Major goal: %30s     (%5ld points)", "ascended", 5000L);
    lines.line("%s", "");
    lines.line("%s", "Ascension bonuses");
    int64_t worth = valuables_worth(invent);
    // A tenth of the worth counts, so 12345 gives 1234 and the cap is reached at 20000. The row
    // shows the whole worth beside the capped points.
    int64_t points = std::min(worth / 10, term_cap);
    lines.line("Valuables value: %10ld                    (%5ld points)", long(worth),
               long(points));
    int64_t total = 5000 + points;
    int artifacts = artifact_score(invent, nullptr);
    points = std::min(artifacts * int64_t(1000), artifact_cap);
    lines.line("Artifacts:       %10ld                    (%5ld points)", long(artifacts),
               long(points));
    total += points;
    // Widened to a signed type because moves is unsigned: past turn 20000 the subtraction below
    // would wrap instead of going negative.
    int64_t turns = moves;
    // The inner limit stops the first part at turn 20000, while the second runs on to turn 100000
    // and would then go negative without the outer limit. Turn 10000 gives 10000 + 4500 = 14500,
    // turn 50000 gives 2500 and turn 120000 gives 0.
    points = std::max<int64_t>(0, std::max<int64_t>(0, 20000 - turns) + (100000 - turns) / 20);
    lines.line("Speed bonus:     %10ld turn%s              (%5ld points)", long(turns),
               plural_slot(turns), long(points));
    total += points;
    int kept_count = 0;
    points = conduct_bonus(&kept_count);
    lines.line("Conduct bonus:   %10ld conduct%s           (%5ld points)", long(kept_count),
               plural_slot(kept_count), long(points));
    return total + points;
}

}  // namespace

int32_t calc_score(int how, bool show, int32_t gold)
{
    breakdown lines(show);
    // Only the gain over the starting money counts, and a loss gives 0 instead of lowering the
    // score. With 5500 gold and 500 at the start the points are 500, though the row shows 5500.
    int64_t points = std::clamp<int64_t>((int64_t(gold) - u.umoney0) / 10, 0, term_cap);
    lines.line("Gold:            %10ld                    (%5ld points)", long(gold), long(points));
    int64_t total = points;

    // Level 1 earns nothing and level 21 reaches the cap.
    points = std::min((u.ulevel - 1) * int64_t(100), term_cap);
    lines.line("Experience:      %10ld level%s             (%5ld points)", long(u.ulevel),
               plural_slot(u.ulevel), long(points));
    total += points;

    int deepest = deepest_lev_reached(false);
    points = deepest_depth_points(deepest);
    lines.line("Exploration:     %10ld level%s             (%5ld points)", long(deepest),
               plural_slot(deepest), long(points));
    total += points;

    // The call fills both counts, but only discovered enters the score.
    int discovered = 0, discoverable = 0;
    if (objects)  // without the game's object table nothing was discovered
        count_discovered_objects(&discovered, &discoverable);
    points = std::min(discovered * int64_t(50), term_cap);
    lines.line("Discoveries:     %10ld item%s              (%5ld points)", long(discovered),
               plural_slot(discovered), long(points));
    total += points;

    int kinds = num_vanquished();
    points = std::min(kinds * int64_t(50), term_cap);
    lines.line("Variety of kills:%10ld monster%s           (%5ld points)", long(kinds),
               plural_slot(kinds), long(points));
    total += points;

    int64_t multiplier;
    if (how == ASCENDED) {
        total += ascension_terms(lines);
        multiplier = 10;
    } else {
        goal_row goal = major_goal();
        lines.line("Major goal: %30s     (%5ld points)", goal.label, long(goal.points));
        total += goal.points;
        multiplier = how == ESCAPED ? 5 : 3;
    }
    // The challenge flag doubles whichever factor was chosen, giving 20, 10 or 6.
    if (flags.challenge)
        multiplier *= 2;
    // The product is formed in 64 bits and limited before the cast on return, so a large score
    // stops at INT32_MAX instead of wrapping.
    total = std::min<int64_t>(total * multiplier, INT32_MAX);
    lines.line("Survival:        %10s  (score multiplied by %3ld)", survival_word(how),
               long(multiplier));
    lines.line("%s", "");
    lines.line("Total score:                               %10ld", long(total));
    lines.show();
    return int32_t(total);
}
