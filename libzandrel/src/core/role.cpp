// Character choices: the validity rules and name parsing over the role tables, the exported
// role information and selection prompts, and the game's copies of the chosen role and race.
// Indices reach these functions from options set by a client or the network, so every check
// validates each index itself before it reads a row.

#include "role.h"

#include <cstring>
#include <string>

#include "ascii.h"
#include "checkpoint.h"
#include "messages.h"
#include "gamestate.h"
#include "xmalloc.h"
#include "zandrel.h"

// Turns numbers and names picked by a client into a legal character, and puts the result where the
// game reads it. The str2* parsers map text to a table row, ROLE_NONE or ROLE_RANDOM; the valid*
// checks and ok_race AND the allow masks of the rows, and the prompt builders use them to tell
// which choices are still open. Once u.initrole, u.initrace and u.initalign are settled, role_init
// copies the rows here. pantheon_init must come after it, because it fills in god names the copy
// may lack; align_gname then reads them.
Role urole;
Race urace;
permonst pm_leader, pm_guardian, pm_nemesis, pm_you_male, pm_you_female;

namespace {

bool in_range(int index, int count) { return index >= 0 && index < count; }

int bit_count(int mask)
{
    int n = 0;
    // Clearing the lowest set bit on each pass makes the loop run once per bit: 12 becomes 8, then
    // 0, giving 2.
    for (; mask; mask &= mask - 1)
        n++;
    return n;
}

// Empty text would match any non-null name, which is why parse_choice turns it away first. A null
// name, such as the Healer's feminine form, matches nothing.
bool is_prefix_nocase(const char *text, const char *name)
{
    if (!name)
        return false;
    for (; *text; text++, name++)
        if (!*name || ascii_tolower(*text) != ascii_tolower(*name))
            return false;
    return true;
}

bool equals_nocase(const char *text, const char *name)
{
    return name && is_prefix_nocase(text, name) && std::strlen(text) == std::strlen(name);
}

// Steps 2 to 4 of every name parser, after the table walk found nothing.
int random_or_none(const char *text)
{
    if ((text[0] == '*' || text[0] == '@') && !text[1])
        return ROLE_RANDOM;
    // Even "r" is enough for random, but the rows are tried first: "ran" is Ranger, while "rand"
    // fits no role and ends here.
    return is_prefix_nocase(text, "random") ? ROLE_RANDOM : ROLE_NONE;
}

// The first matching row wins, so table order settles short text: "r" gives Rogue (7), not Ranger
// (8), and "g" gives gnome (3), not giant (4).
template <typename Matches>
int parse_choice(const char *text, int rows, Matches &&matches)
{
    if (!text || !*text)
        return ROLE_NONE;
    for (int i = 0; i < rows; i++)
        if (matches(i, text))
            return i;
    return random_or_none(text);
}

// ---- The selection prompts

// An index that names no row (other than "random") counts as not chosen.
int normalized(int index, int count)
{
    return in_range(index, count) || index == ROLE_RANDOM ? index : ROLE_NONE;
}

// Meaningful after normalized(), when a non-negative index is sure to name a row.
bool specified(int index) { return index >= 0; }

// The words array in zd_build_plselection_prompt is indexed by these values, so a new order here
// must be matched there.
enum prompt_mark { mark_race, mark_role, mark_gender, mark_alignment, num_marks };

struct root_prompt {
    std::string text;
    bool marked[num_marks] = {};
    int count = 0;
};

// Writes through a reference, so the target string must outlive the joiner.
class word_joiner {
public:
    explicit word_joiner(std::string &out) : out_(out) {}
    void add(const char *word)
    {
        if (!out_.empty())
            out_ += ' ';
        out_ += word;
    }

private:
    std::string &out_;
};

// Call it once per mark: a repeat would raise count without setting a new flag, and the countdown
// in the prompt would never reach the closing "and".
void mark(root_prompt &p, prompt_mark which)
{
    p.marked[which] = true;
    p.count++;
}

// With no gender chosen, a role with two forms shows both, as in "Caveman/Cavewoman". Gender 1 is
// the female row.
void add_role_name(word_joiner &words, const Role &role, int gend)
{
    if (gend == ROLE_NONE && role.name.f) {
        words.add((std::string(role.name.m) + "/" + role.name.f).c_str());
        return;
    }
    words.add(gend == 1 && role.name.f ? role.name.f : role.name.m);
}

// Builds the description and, in the same pass, marks what is still to be picked. Wizard with elf
// and nothing else gives "elven Wizard" with gender marked; alignment is not, since elves allow
// just one.
root_prompt build_root(int rolenum, int racenum, int gendnum, int alignnum)
{
    rolenum = normalized(rolenum, num_roles);
    racenum = normalized(racenum, num_races);
    gendnum = normalized(gendnum, num_genders);
    alignnum = normalized(alignnum, num_aligns);
    const bool role_ok = validrole(rolenum);
    const Role *role = role_ok ? &roles[rolenum] : nullptr;
    const bool race_fits = ok_race(rolenum, racenum, gendnum, alignnum);

    root_prompt p;
    word_joiner words(p.text);
    if (specified(alignnum))
        words.add(aligns[alignnum].adj);
    else if (!specified(racenum) ||
             (race_fits && bit_count(races[racenum].allow & ROLE_ALIGNMASK) != 1))
        mark(p, mark_alignment);

    // The adjective is left out where the role already tells the gender: "Priestess" needs none
    // and a Valkyrie has one gender, but an Archeologist gets "female".
    if (specified(gendnum)) {
        if (!role_ok || (bit_count(role->allow & ROLE_GENDMASK) > 1 && !role->name.f))
            words.add(genders[gendnum].adj);
    } else if (!role_ok || bit_count(role->allow & ROLE_GENDMASK) > 1) {
        mark(p, mark_gender);
    }

    // A race that clashes with the chosen role, gender or alignment goes back among the things to
    // pick.
    if (!specified(racenum))
        mark(p, mark_race);
    else if (!role_ok)
        words.add(races[racenum].noun);
    else if (race_fits)
        words.add(races[racenum].adj);
    else
        mark(p, mark_race);

    if (role_ok)
        add_role_name(words, *role, gendnum);
    else if (rolenum == ROLE_NONE)
        mark(p, mark_role);

    if (!specified(racenum) && !role_ok)
        words.add("character");
    return p;
}

// The separator before the next marked word: k words, this one included, are still to come.
void add_separator(std::string &out, int n, int k)
{
    // For n = 4 this yields "race, role, gender and alignment": k = 4 adds a space, 3 and 2 a
    // comma as well, 1 the "and".
    if (n >= 2 && 1 < k && k < n)
        out += ',';
    out += ' ';
    if (k == 1 && n >= 2)
        out += "and ";
}

void copy_cut(char *buf, int buflen, const std::string &text)
{
    // buflen must be at least 1; with 0 the cast would turn -1 into a huge size and the cut would
    // be lost.
    size_t len = std::min(text.size(), static_cast<size_t>(buflen - 1));
    std::memcpy(buf, text.data(), len);
    buf[len] = '\0';
}

const permonst zeroed_species{};

// The reference points into shared data, so role_init copies the record before changing it.
const permonst &species_or_zero(int mnum)
{
    return in_range(mnum, num_species) ? mons[mnum] : zeroed_species;
}

}  // namespace

// ---- Validity

bool validrole(int rolenum) { return in_range(rolenum, num_roles); }

bool validrace(int rolenum, int racenum)
{
    // Without ROLE_RACEMASK the gender bits that Knight and elf share would let that pair through,
    // though the Knight row has no elf bit.
    return validrole(rolenum) && in_range(racenum, num_races) &&
           (roles[rolenum].allow & races[racenum].allow & ROLE_RACEMASK);
}

bool validgend(int rolenum, int racenum, int gendnum)
{
    // validrace comes first so that both rows can be read. All three masks must share a bit: a
    // male sylph Healer fails because sylphs allow only female.
    return validrace(rolenum, racenum) && in_range(gendnum, num_genders) &&
           (roles[rolenum].allow & races[racenum].allow & genders[gendnum].allow &
            ROLE_GENDMASK);
}

bool validalign(int rolenum, int racenum, int alignnum)
{
    return validrace(rolenum, racenum) && in_range(alignnum, num_aligns) &&
           (roles[rolenum].allow & races[racenum].allow & aligns[alignnum].allow &
            ROLE_ALIGNMASK);
}

// Unlike the valid* checks, an index out of range here means "not chosen" and skips its test. The
// race is compared with each other choice in turn; role against gender or alignment is left to
// validgend and validalign.
bool ok_race(int rolenum, int racenum, int gendnum, int alignnum)
{
    if (!in_range(racenum, num_races)) {
        // No race given: true if at least one race fits the rest. The inner calls have a valid
        // race, so the recursion goes one level deep.
        for (int i = 0; i < num_races; i++)
            if (ok_race(rolenum, i, gendnum, alignnum))
                return true;
        return false;
    }
    const int16_t allow = races[racenum].allow;
    if (validrole(rolenum) && !(allow & roles[rolenum].allow & ROLE_RACEMASK))
        return false;
    if (in_range(gendnum, num_genders) && !(allow & genders[gendnum].allow & ROLE_GENDMASK))
        return false;
    if (in_range(alignnum, num_aligns) && !(allow & aligns[alignnum].allow & ROLE_ALIGNMASK))
        return false;
    return true;
}

int randrole(rng stream) { return rn2_on_rng(num_roles, stream); }

// ---- Names

int str2role(const char *text)
{
    return parse_choice(text, num_roles, [](int i, const char *t) {
        return is_prefix_nocase(t, roles[i].name.m) || is_prefix_nocase(t, roles[i].name.f) ||
               equals_nocase(t, roles[i].filecode);
    });
}

int str2race(const char *text)
{
    // Goes by noun, not adjective: "elf" is found, while "elven" gives ROLE_NONE.
    return parse_choice(text, num_races, [](int i, const char *t) {
        return is_prefix_nocase(t, races[i].noun) || equals_nocase(t, races[i].filecode);
    });
}

int str2gend(const char *text)
{
    return parse_choice(text, num_genders, [](int i, const char *t) {
        return is_prefix_nocase(t, genders[i].adj) || equals_nocase(t, genders[i].filecode);
    });
}

int str2align(const char *text)
{
    return parse_choice(text, num_aligns, [](int i, const char *t) {
        return is_prefix_nocase(t, aligns[i].adj) || equals_nocase(t, aligns[i].filecode);
    });
}

// ---- Exported role information and prompts

extern "C" zd_roles_info *zd_get_roles(void)
{
    xmalloc_cleanup(&api_blocklist);
    auto *info = static_cast<zd_roles_info *>(xmalloc(&api_blocklist, sizeof(zd_roles_info)));
    auto names = [](int count) {
        return static_cast<const char **>(xmalloc(&api_blocklist, sizeof(char *) * count));
    };
    const int cells = num_roles * num_races * num_genders * num_aligns;
    *info = {num_roles,         num_races,         num_genders,     num_aligns,
             names(num_roles),  names(num_roles),  names(num_races), names(num_genders),
             names(num_aligns), static_cast<zd_bool *>(xmalloc(&api_blocklist, cells))};
    for (int i = 0; i < num_roles; i++) {
        info->rolenames_m[i] = roles[i].name.m;
        // Null for roles with a single name, so a client must check before using it.
        info->rolenames_f[i] = roles[i].name.f;
    }
    for (int i = 0; i < num_races; i++)
        info->racenames[i] = races[i].noun;
    for (int i = 0; i < num_genders; i++)
        info->gendnames[i] = genders[i].adj;
    for (int i = 0; i < num_aligns; i++)
        info->alignnames[i] = aligns[i].adj;

    // Filled in loop order, so a combination sits at ((role * num_races + race) * num_genders +
    // gend) * num_aligns + align.
    zd_bool *cell = info->matrix;
    for (int role = 0; role < num_roles; role++)
        for (int race = 0; race < num_races; race++)
            for (int gend = 0; gend < num_genders; gend++)
                for (int align = 0; align < num_aligns; align++) {
                    const int16_t both = roles[role].allow & races[race].allow;
                    *cell++ = ok_race(role, race, ROLE_NONE, ROLE_NONE) &&
                              (both & genders[gend].allow) && (both & aligns[align].allow);
                }
    return info;
}

extern "C" const char *zd_root_plselection_prompt(char *buf, int buflen, int rolenum,
                                                  int racenum, int gendnum, int alignnum)
{
    xmalloc_cleanup(&api_blocklist);
    const std::string text = build_root(rolenum, racenum, gendnum, alignnum).text;
    // On this path the buffer is left unwritten, so callers must use the returned pointer and not
    // their own buffer.
    if (!buf || buflen < 1 || text.size() + 1 >= static_cast<size_t>(buflen))
        return " character's";
    std::memcpy(buf, text.c_str(), text.size() + 1);
    return buf;
}

extern "C" char *zd_build_plselection_prompt(char *buf, int buflen, int rolenum, int racenum,
                                             int gendnum, int alignnum)
{
    xmalloc_cleanup(&api_blocklist);
    // No buffer, or one without room even for the terminator: nothing can be written.
    if (!buf || buflen < 1)
        return buf;
    if (buflen < 128) {
        copy_cut(buf, buflen, "Shall I pick a character for you?");
        return buf;
    }
    const root_prompt root = build_root(rolenum, racenum, gendnum, alignnum);
    std::string text = "Shall I pick ";
    text += racenum == ROLE_NONE && !validrole(rolenum) ? "a " : "your ";
    text += root.text + "'s";
    static const prompt_mark order[] = {mark_race, mark_role, mark_gender, mark_alignment};
    static const char *const words[] = {"race", "role", "gender", "alignment"};
    int still_to_write = root.count;
    for (prompt_mark which : order) {
        if (!root.marked[which])
            continue;
        add_separator(text, root.count, still_to_write--);
        text += words[which];
    }
    text += " for you?";
    copy_cut(buf, buflen, text);
    return buf;
}

// ---- The game's role

void role_init()
{
    if (!validrole(u.initrole) || !validrace(u.initrole, u.initrace) ||
        !in_range(u.initalign, num_aligns))
        panic("role_init: bad character %d %d %d", u.initrole, u.initrace, u.initalign);
    // Copies, not pointers, so that pantheon_init can set the god names while the tables stay
    // constant.
    urole = roles[u.initrole];
    urace = races[u.initrace];
    const int8_t alignment = static_cast<int8_t>(3 * aligns[u.initalign].value);

    // A role without such a species gets a zeroed record rather than a read before the table.
    pm_leader = species_or_zero(urole.ldrnum);
    pm_leader.mflags2 |= FlPeaceful;
    pm_leader.msound = MsLeader;
    pm_leader.mflags3 |= FlClose;
    pm_leader.maligntyp = alignment;

    pm_guardian = species_or_zero(urole.guardnum);
    pm_guardian.mflags2 |= FlPeaceful;
    pm_guardian.maligntyp = alignment;

    pm_nemesis = species_or_zero(urole.neminum);
    pm_nemesis.msound = MsNemesis;
    pm_nemesis.mflags2 &= ~FlPeaceful;
    pm_nemesis.mflags2 |= FlHostile | FlStalk | FlNasty;
    pm_nemesis.mflags3 |= FlWantsArti | FlWaitsForYou;

    pm_you_male = species_or_zero(urole.malenum);
    // Roles with one species for both genders have NON_PM here; a Valkyrie, for example, uses
    // malenum for both records.
    pm_you_female = species_or_zero(urole.femalenum != NON_PM ? urole.femalenum : urole.malenum);
    if (species_or_zero(urace.malenum).mflags3 & FlInfravision) {
        pm_you_male.mflags3 |= FlInfravision;
        pm_you_female.mflags3 |= FlInfravision;
    }
}

void pantheon_init(bool newgame)
{
    if (newgame)
        u.upantheon = u.initrole;
    // On a restored game the pantheon comes from the save.
    if (!validrole(u.upantheon))
        panic("pantheon_init: bad pantheon %d", u.upantheon);
    // Of the roles, only Priest has no gods of its own, so only a new priest draws, repeating if
    // Priest comes up again. A restored game must not draw, or its gods would change.
    if (newgame)
        while (!roles[u.upantheon].lgod)
            u.upantheon = randrole(rng_charstats_role);
    if (!urole.lgod) {
        urole.lgod = roles[u.upantheon].lgod;
        urole.ngod = roles[u.upantheon].ngod;
        urole.cgod = roles[u.upantheon].cgod;
    }
}

// "_Ishtar" comes back as "Ishtar". A null name, as a priest has before pantheon_init, gives
// "someone".
const char *align_gname(int8_t alignment)
{
    const char *name = nullptr;
    switch (alignment) {
    case A_LAWFUL: name = urole.lgod; break;
    case A_NEUTRAL: name = urole.ngod; break;
    case A_CHAOTIC: name = urole.cgod; break;
    case A_NONE: return "Moloch";
    default:
        impossible("unknown alignment.");
        return "someone";
    }
    if (!name)
        return "someone";
    // A leading underscore marks a goddess.
    return name[0] == '_' ? name + 1 : name;
}

// The greeting follows malenum, which stays the same for a female hero. mtmp may be null; it
// matters only to a Samurai meeting a shopkeeper.
const char *Hello(const monst *mtmp)
{
    switch (urole.malenum) {
    case PM_KNIGHT:
        return "Salutations";
    case PM_SAMURAI:
        return mtmp && mtmp->isshk ? "Irasshaimase" : "Konnichi wa";
    case PM_TOURIST:
        return "Aloha";
    case PM_VALKYRIE:
        return "Velkommen";
    default:
        return "Hello";
    }
}

const char *Goodbye()
{
    switch (urole.malenum) {
    case PM_KNIGHT:
        return "Fare thee well";
    case PM_SAMURAI:
        return "Sayonara";
    case PM_TOURIST:
        return "Aloha";
    case PM_VALKYRIE:
        return "Farvel";
    default:
        return "Goodbye";
    }
}
