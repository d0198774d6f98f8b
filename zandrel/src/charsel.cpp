// Character selection: presets relaxed until they fit, single choices taken, the rest picked
// at random or from menus.
#include "charsel.h"

#include <cstdio>
#include <random>

#include "ascii.h"
#include "dialog.h"
#include "menu.h"
#include "menulist.h"
#include "plat.h"
#include "zandrel_client.h"

namespace {

// Turns four preset indexes into a complete character that the engine's matrix allows.
// player_selection copies the role data, drops presets that fit nothing, fills in forced values,
// asks at most once whether to pick the rest at random, and then settles the axes in the order
// role, race, gender, alignment. Each open axis is offered only the values that is_valid_character
// accepts beside those already settled, so earlier picks narrow later ones. Negative values stand
// for open axes throughout.
constexpr int max_choices = 32;
// A preset of -2 is picked at random without a question, while -1 leaves the axis open to the
// prompt or a menu.
constexpr int random_preset = -2;

// A null list or a null entry becomes an empty string, so the result has exactly count names and
// its indexes match the engine's.
std::vector<std::string> copy_names(const char *const *names, int count)
{
    std::vector<std::string> out;
    for (int i = 0; i < count; i++)
        out.emplace_back(names && names[i] ? names[i] : "");
    return out;
}

// Position in the flattened four-dimensional matrix, with alignment varying fastest. With counts
// 2, 3, 2, 3 the character 1, 2, 0, 1 gives 1 * 3 + 2 = 5, then 5 * 2 + 0 = 10, then 10 * 3 + 1 =
// 31. All four values must be chosen and in range.
int matrix_index(const role_data &rd, const character &c)
{
    return ((c[AXIS_ROLE] * rd.counts[AXIS_RACE] + c[AXIS_RACE]) * rd.counts[AXIS_GENDER] +
            c[AXIS_GENDER]) * rd.counts[AXIS_ALIGN] + c[AXIS_ALIGN];
}

// The client's own random numbers: a game's draws are the engine's alone.
int random_below(int n)
{
    // Seeded once, on the first call. n must be at least 1, or the range would be empty.
    static std::minstd_rand rng = [] {
        uint32_t seed = 1;
        plat_entropy(&seed, sizeof seed);
        return std::minstd_rand(seed);
    }();
    return std::uniform_int_distribution<int>(0, n - 1)(rng);
}

std::string caption_of(const role_data &rd, charsel_axis axis, int index, const character &c)
{
    switch (axis) {
    case AXIS_ROLE: {
        const std::string &f = rd.role_f[index];
        if (f.empty())
            return rd.role_m[index];
        if (c[AXIS_GENDER] == 1)
            return f;
        return c[AXIS_GENDER] < 0 ? rd.role_m[index] + "/" + f : rd.role_m[index];
    }
    case AXIS_RACE:
        return rd.races[index];
    case AXIS_GENDER:
        return rd.genders[index];
    case AXIS_ALIGN:
        return rd.aligns[index];
    }
    return {};
}

// What the four lists share: the valid choices of one axis given the other values of c.
std::vector<plselect_listitem> valid_choices(const role_data &rd, charsel_axis axis,
                                             const character &c)
{
    std::vector<plselect_listitem> out;
    for (int i = 0; i < rd.counts[axis]; i++) {
        // The probe replaces only this axis, but the caption is made from c, so a role's name
        // follows the gender chosen so far.
        character probe = c;
        probe[axis] = i;
        if (is_valid_character(rd, probe))
            out.push_back({i, caption_of(rd, axis, i, c)});
    }
    return out;
}

// The lists by axis, for the steps that settle the axes in turn.
using choice_list = std::vector<plselect_listitem> (*)(const role_data &, const character &);
// Indexed by charsel_axis, so the order must be that of the enum.
constexpr std::array<choice_list, 4> valid_lists = {get_valid_roles, get_valid_races,
                                                    get_valid_genders, get_valid_aligns};

// Relaxes presets that fit no combination, telling the player which value went.
void relax_presets(const role_data &rd, character &c)
{
    if (is_valid_character(rd, c))
        return;
    auto without = [&](std::initializer_list<charsel_axis> axes) {
        character r = c;
        for (charsel_axis a : axes)
            r[a] = -1;
        return r;
    };
    const char *message;
    // One value at a time is left out, alignment first and race last, and the first omission that
    // gives a valid combination wins. If no single one helps, only the role stays; the role itself
    // is never dropped.
    if (is_valid_character(rd, without({AXIS_ALIGN}))) {
        message = "Incompatible alignment!", c = without({AXIS_ALIGN});
    } else if (is_valid_character(rd, without({AXIS_GENDER}))) {
        message = "Incompatible gender!", c = without({AXIS_GENDER});
    } else if (is_valid_character(rd, without({AXIS_RACE}))) {
        message = "Incompatible race!", c = without({AXIS_RACE});
    } else {
        message = "Incompatible character presets!";
        c = without({AXIS_RACE, AXIS_GENDER, AXIS_ALIGN});
    }
    curses_msgwin(message, krc_notification);
}

// A pick menu for one axis: the chosen index, or -1 when the player quit.
int pick_choice(charsel_axis axis, const std::vector<plselect_listitem> &choices,
                const char *description)
{
    static const char *const titles[] = {"Pick a role for your %s", "Pick the race of your %s",
                                         "Pick the gender of your %s",
                                         "Pick the alignment of your %s"};
    zd_menulist menu;
    init_menulist(&menu);
    char key = 0;
    for (const plselect_listitem &item : choices) {
        key = choice_key(axis, item.caption, key);
        add_menu_item(&menu, item.id + 1, item.caption.c_str(), key, false);
    }
    // The Random row carries the id of a choice drawn now, so picking it needs no special case
    // afterwards. choices must not be empty.
    const int random_id = choices[random_below(static_cast<int>(choices.size()))].id + 1;
    add_menu_item(&menu, random_id, "Random", '*', false);
    add_menu_item(&menu, -1, "Quit", 'q', false);
    char title[256];
    snprintf(title, sizeof title, titles[axis], description);
    int chosen = MENU_CANCELLED;
    curses_display_menu(&menu, title, PICK_ONE, PLHINT_ANYWHERE, &chosen, curses_menu_callback);
    return chosen >= 1 ? chosen - 1 : -1;
}

// Fills each open axis that has exactly one valid value. c is updated on the way, so a race forced
// by the role can in turn leave a single gender. A random preset is settled here too when only one
// value fits.
void take_single_choices(const role_data &rd, character &c)
{
    for (int a = AXIS_ROLE; a <= AXIS_ALIGN; a++) {
        if (c[a] >= 0)
            continue;
        character others = c;
        others[a] = -1;
        const auto choices = valid_lists[a](rd, others);
        if (choices.size() == 1)
            c[a] = choices[0].id;
    }
}

} // namespace

bool copy_role_data(const zd_roles_info *info, role_data &out)
{
    if (!info || !info->matrix || !info->rolenames_m)
        return false;
    out.counts = {info->num_roles, info->num_races, info->num_genders, info->num_aligns};
    // The counts are checked before any array is read with them. The limit of 32 also bounds the
    // matrix at 32 * 32 * 32 * 32 = 1048576 cells. On failure here, out already holds the new
    // counts.
    for (int n : out.counts)
        if (n < 1 || n > max_choices)
            return false;
    out.role_m = copy_names(info->rolenames_m, info->num_roles);
    out.role_f = copy_names(info->rolenames_f, info->num_roles);
    out.races = copy_names(info->racenames, info->num_races);
    out.genders = copy_names(info->gendnames, info->num_genders);
    out.aligns = copy_names(info->alignnames, info->num_aligns);
    const size_t cells = static_cast<size_t>(out.counts[0]) * out.counts[1] * out.counts[2] *
                         out.counts[3];
    out.matrix.assign(info->matrix, info->matrix + cells);
    return true;
}

// Walks the matrix and stops at the first allowed cell that agrees with c. With role 1 and three
// negative values, any allowed cell of role 1 is enough.
bool is_valid_character(const role_data &rd, const character &c)
{
    character probe{};
    for (probe[0] = 0; probe[0] < rd.counts[0]; probe[0]++)
        for (probe[1] = 0; probe[1] < rd.counts[1]; probe[1]++)
            for (probe[2] = 0; probe[2] < rd.counts[2]; probe[2]++)
                for (probe[3] = 0; probe[3] < rd.counts[3]; probe[3]++) {
                    bool matches = true;
                    for (int a = 0; a < 4; a++)
                        matches = matches && (c[a] < 0 || c[a] == probe[a]);
                    if (matches && rd.matrix[matrix_index(rd, probe)])
                        return true;
                }
    return false;
}

std::vector<plselect_listitem> get_valid_roles(const role_data &rd, const character &c)
{
    return valid_choices(rd, AXIS_ROLE, c);
}

std::vector<plselect_listitem> get_valid_races(const role_data &rd, const character &c)
{
    return valid_choices(rd, AXIS_RACE, c);
}

std::vector<plselect_listitem> get_valid_genders(const role_data &rd, const character &c)
{
    return valid_choices(rd, AXIS_GENDER, c);
}

std::vector<plselect_listitem> get_valid_aligns(const role_data &rd, const character &c)
{
    return valid_choices(rd, AXIS_ALIGN, c);
}

// For a role or race with previous_key 'r', the caption "Rogue" gives 'R'; after another key it
// gives 'r'. An empty caption gives '?'.
char choice_key(charsel_axis axis, const std::string &caption, char previous_key)
{
    const char first = caption.empty() ? '?' : caption[0];
    if (axis == AXIS_GENDER || axis == AXIS_ALIGN)
        return first;
    const char lower = static_cast<char>(ascii_tolower(first));
    return lower == previous_key && ascii_islower(lower) ? static_cast<char>(lower - 'a' + 'A')
                                                        : lower;
}

bool player_selection(int *role, int *race, int *gender, int *align, bool randomall)
{
    role_data rd;
    if (!copy_role_data(zdnet_get_roles(), rd))
        return false;
    character c = {*role, *race, *gender, *align};
    // Values below -2 or past the end of their axis become open, so later code can index with any
    // non-negative value.
    for (int a = 0; a < 4; a++)
        if (c[a] < random_preset || c[a] >= rd.counts[a])
            c[a] = -1;
    // Relaxing comes first: while the presets fit nothing, an open axis has no valid choice to
    // take.
    relax_presets(rd, c);
    take_single_choices(rd, c);
    bool pick_for_me = randomall;
    // Only -1 leads to the question; random presets alone are settled without it. 'n' goes on to
    // the menus, and an answer other than y or n ends the selection.
    if (!randomall && (c[0] == -1 || c[1] == -1 || c[2] == -1 || c[3] == -1)) {
        char prompt[128] = {};
        zdnet_build_plselection_prompt(prompt, sizeof prompt, c[0], c[1], c[2], c[3]);
        const char answer = curses_yn_function_internal(prompt, "ynq", 'y');
        if (answer != 'y' && answer != 'n')
            return false;
        pick_for_me = answer == 'y';
    }
    for (int a = 0; a < 4; a++) {
        if (c[a] >= 0)
            continue;
        const auto axis = static_cast<charsel_axis>(a);
        const auto choices = valid_lists[axis](rd, c);
        if (choices.empty())
            return false;
        if (c[a] == random_preset || pick_for_me) {
            c[a] = choices[random_below(static_cast<int>(choices.size()))].id;
        } else if (axis != AXIS_ROLE && choices.size() == 1) {
            c[a] = choices[0].id;
        } else {
            char description[127] = {};
            zdnet_root_plselection_prompt(description, sizeof description, c[0], c[1], c[2],
                                          c[3]);
            c[a] = pick_choice(axis, choices, description);
            if (c[a] < 0)
                return false;
        }
    }
    *role = c[0], *race = c[1], *gender = c[2], *align = c[3];
    // The caller's four values are written just before this, so a false return leaves them as they
    // were.
    return true;
}
