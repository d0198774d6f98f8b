// The hero's weapon skills: set-up from the role and the starting inventory, practice,
// the "enhance" command that spends advancement slots, losing and draining advances, the
// end-of-game list, and the to-hit and damage bonuses of each skill level.

#include "weapon.h"

#include <algorithm>
#include <iterator>

#include "checkpoint.h"
#include "gamestate.h"
#include "menulist.h"
#include "messages.h"
#include "objclass.h"
#include "prompts.h"
#include "rng.h"
#include "role.h"
#include "worn.h"

namespace {

// Keeps the hero's skill levels, practice and advancement slots in u, and turns the levels into
// combat bonuses. skill_init must run first, once the inventory and role are set; use_skill then
// adds practice and add_weapon_skill adds slots, and can_advance weighs the two. Advances made
// through the menu are appended to u.skill_record, which lose_weapon_skill unwinds from the end
// and drain_weapon_skill at random. The bonus functions only read the levels and the way the hero
// is fighting.
struct skill_range {
    int first, last;
    const char *name;
};
constexpr skill_range skill_ranges[] = {
    {P_BARE_HANDED_COMBAT, P_STEALTH, "Miscellaneous Skills"},
    {P_DAGGER, P_UNICORN_HORN, "Weapon Skills"},
    {P_ATTACK_SPELL, P_MATTER_SPELL, "Spellcasting Skills"},
};

skills &skill_of(int skill) { return u.weapon_skills[skill]; }
int level_of(int skill) { return skill_of(skill).skill; }
bool restricted(int skill) { return level_of(skill) == P_ISRESTRICTED; }

// Practice needed to leave the level: 20 from Unskilled (1), 80 from Basic (2), 180 from Skilled
// (3). It is a running total, not an amount for each step.
int practice_needed(int level) { return 20 * level * level; }

const char *level_name(int level)
{
    constexpr const char *names[] = {"Unskilled", "Basic", "Skilled", "Expert", "Master",
                                     "Grand Master"};
    return level >= P_UNSKILLED && level <= P_GRAND_MASTER ? names[level - 1] : "Unknown";
}

int slots_at(int skill, int level)
{
    const bool weapon = (skill >= P_DAGGER && skill <= P_UNICORN_HORN) ||
                        skill == P_TWO_WEAPON_COMBAT;
    // Weapon skills and two-weapon combat cost as many slots as the current level, the others half
    // of that rounded up. Leaving Basic (2) costs 2 slots for a dagger but 1 for a spell school;
    // leaving Skilled (3) costs 3 or 2.
    return weapon ? level : (level + 1) / 2;
}

bool enough_practice(int skill)
{
    // Practice alone is not enough: the number of advances is limited too, since each one takes an
    // entry in u.skill_record.
    return skill_of(skill).advance >= practice_needed(level_of(skill)) &&
           u.skills_advanced < max_skill_advances;
}

bool at_max(int skill) { return level_of(skill) >= skill_of(skill).max_skill; }

// Below the maximum with practice enough, but not advanceable for want of slots.
bool could_advance_eventually(int skill)
{
    return !restricted(skill) && !at_max(skill) && enough_practice(skill) &&
           !can_advance(skill, false);
}

int count_advanceable()
{
    int n = 0;
    for (int skill = 1; skill < num_skills; skill++)
        n += can_advance(skill, false);
    return n;
}

obj *hero_slot(objslot slot) { return which_armor(&youmonst, slot); }

void advance_skill(int skill)
{
    // The cost depends on the current level, so it is taken before the level goes up. Callers make
    // sure first that the skill can be advanced.
    u.weapon_slots -= slots_required(skill);
    skill_of(skill).skill++;
    // Recorded in order, so that losing a level can undo the latest advance first.
    u.skill_record[u.skills_advanced++] = xchar(skill);
    pline(msgc_intrgain, "You are now %s skilled in %s.",
          at_max(skill) ? "most" : "more", skill_name(skill));
}

struct menu_counts {
    int to_advance = 0, eventually = 0, maxxed = 0;
    bool any() const { return to_advance || eventually || maxxed; }
};

menu_counts count_for_menu(bool speedy)
{
    menu_counts c;
    for (int skill = 1; skill < num_skills; skill++) {
        if (restricted(skill))
            continue;
        // A skill lands in one group at most, and one that merely lacks practice lands in none.
        if (can_advance(skill, speedy))
            c.to_advance++;
        else if (at_max(skill))
            c.maxxed++;
        else if (could_advance_eventually(skill))
            c.eventually++;
    }
    return c;
}

void add_skill_line(zd_menulist *menu, int skill, bool speedy, const menu_counts &c)
{
    const bool now = can_advance(skill, speedy);
    const bool later = !now && could_advance_eventually(skill);
    // Lines that cannot be picked are indented by four columns, with the mark inside the indent,
    // to line up with those that can. When no skill falls in any group, the indent is left out.
    const char *prefix = now ? "" : later ? "  * " : at_max(skill) ? "  # " : c.any() ? "    " : "";
    const skills &sk = skill_of(skill);
    const char *line;
    if (flags.debug)
        line = msgprintf(" %s%s\t%s\t%5d(%4d)", prefix, skill_name(skill),
                         level_name(sk.skill), int(sk.advance), practice_needed(sk.skill));
    else if (at_max(skill))
        line = msgprintf(" %s%s\t[%s]", prefix, skill_name(skill), level_name(sk.skill));
    else
        line = msgprintf(" %s%s\t[%s / %s]", prefix, skill_name(skill), level_name(sk.skill),
                         level_name(sk.max_skill));
    if (now || later)
        line = msgprintf("%s (%d to advance)", line, slots_required(skill));
    // Only skills that can be advanced now become selectable items. The id is the skill plus one,
    // and enhance_menu takes the one off again.
    if (now)
        add_menu_item(menu, skill + 1, line, 0, false);
    else
        add_menu_txt(menu, line, MI_TEXT);
}

// One showing of the menu; the skill picked, or 0.
int enhance_menu(bool speedy)
{
    // Counted before any line is added, because the legend, the indents, the title and the pick
    // mode all depend on the totals.
    const menu_counts c = count_for_menu(speedy);
    zd_menulist menu;
    init_menulist(&menu);
    if (c.eventually || c.maxxed) {
        add_menu_txt(&menu,
                     msgprintf("(Skill%s flagged by \"*\" may be enhanced %s.)",
                               c.eventually > 1 ? "s" : "",
                               u.ulevel < 30 ? "when you're more experienced"
                                             : "if skill slots become available"),
                     MI_TEXT);
        add_menu_txt(&menu,
                     msgprintf("(Skill%s flagged by \"#\" cannot be enhanced any further.)",
                               c.maxxed > 1 ? "s" : ""),
                     MI_TEXT);
        add_menu_txt(&menu, "", MI_TEXT);
    }
    for (const skill_range &range : skill_ranges) {
        add_menu_txt(&menu, range.name, MI_HEADING);
        for (int skill = range.first; skill <= range.last; skill++)
            if (!restricted(skill))
                add_skill_line(&menu, skill, speedy, c);
    }
    const char *title = c.to_advance ? "Pick a skill to advance:" : "Current skills:";
    if (!speedy)
        title = msgprintf("%s  (%d slot%s available)", title, int(u.weapon_slots),
                          u.weapon_slots == 1 ? "" : "s");
    const int *picks = nullptr;
    const int n = display_menu(&menu, title, c.to_advance ? PICK_ONE : PICK_NONE,
                               PLHINT_ANYWHERE, &picks);
    // 0 can stand for "nothing picked" because real skills start at 1.
    return n > 0 ? picks[0] - 1 : 0;
}

// The bonus of the lower of the weapon's and the two-weapon skill levels, or none.
bool fights_two_weapon(const obj *weapon, int type)
{
    if (type == P_TWO_WEAPON_COMBAT)
        return true;
    // A launcher is excluded even when it is in one of the two hands.
    if (!u.twoweap || !weapon || (weapon->oclass == OCLASS_WEAPON && is_launcher(weapon)))
        return false;
    // Only the two weapons in hand count, so an object thrown while fighting with two weapons is
    // judged by its own skill.
    return weapon == hero_slot(os_wep) || weapon == hero_slot(os_swapwep);
}

int two_weapon_level(int type)
{
    // The weaker skill rules: dagger at Expert with two-weapon combat at Basic counts as Basic,
    // which gives -5 to hit and -1 damage.
    return std::min(level_of(type), level_of(P_TWO_WEAPON_COMBAT));
}

// A restricted skill counts as Unskilled here, so the formulas for bare hands never start from
// less than 1.
int bare_hands_level() { return std::max(level_of(P_BARE_HANDED_COMBAT), int(P_UNSKILLED)); }

}  // namespace

int slots_required(int skill) { return slots_at(skill, level_of(skill)); }

void skill_init(std::span<const def_skill> class_skill)
{
    // Wipes all levels and practice, so calling this later in a game would lose the hero's
    // progress.
    for (skills &sk : u.weapon_skills)
        sk = {P_ISRESTRICTED, P_ISRESTRICTED, 0};
    for (const obj *o = invent; o; o = o->nobj) {
        // These stones would otherwise count as gems and give Basic in the skill that gems train,
        // just for being carried.
        if (o->otyp == LUCKSTONE || o->otyp == TOUCHSTONE)
            continue;
        const bool shield = o->oclass == OCLASS_ARMOR && objects[o->otyp].oc_subtyp == arm_shield;
        // Shields and wands are picked out here because weapon_type gives 0 for armor and wands.
        const int skill = shield ? P_SHIELD : o->oclass == OCLASS_WAND ? P_WANDS : weapon_type(o);
        if (skill == P_NONE)
            continue;
        skill_of(skill).skill = P_BASIC;
        skill_of(skill).max_skill = std::max<xchar>(skill_of(skill).max_skill, P_BASIC);
    }
    const auto basic = [](int skill) { skill_of(skill).skill = P_BASIC; };
    const int role = urole.malenum;
    if (role == PM_HEALER || role == PM_MONK)
        basic(P_HEALING_SPELL);
    else if (role == PM_PRIEST)
        basic(P_CLERIC_SPELL);
    else if (role == PM_WIZARD) {
        basic(P_ATTACK_SPELL);
        basic(P_ENCHANTMENT_SPELL);
    }
    for (const def_skill &row : class_skill) {
        // The table ends at a P_NONE row or at the end of the span, whichever comes first.
        if (row.skill == P_NONE)
            break;
        skills &sk = skill_of(row.skill);
        // The role's table overrides the maximum set from the inventory. A level already raised to
        // Basic stays, and a restricted skill opens at Unskilled.
        sk.max_skill = row.skmax;
        if (sk.skill == P_ISRESTRICTED)
            sk.skill = P_UNSKILLED;
    }
    // A role that can get past Expert with bare hands starts them at Basic.
    if (skill_of(P_BARE_HANDED_COMBAT).max_skill > P_EXPERT)
        basic(P_BARE_HANDED_COMBAT);
    if (urole.petnum == PM_PONY)
        basic(P_RIDING);
    for (int skill = 1; skill < num_skills; skill++) {
        skills &sk = skill_of(skill);
        if (sk.skill == P_ISRESTRICTED)
            continue;
        // Basic may have been given to a skill whose table maximum is lower or which the table
        // does not list; the maximum is then raised so that a level never exceeds it.
        if (sk.skill > sk.max_skill) {
            impossible("skill_init: curr > max: %s", skill_name(skill));
            sk.max_skill = sk.skill;
        }
        // Starts with the practice that reaching this level would have taken: 0 at Unskilled, 20
        // at Basic, where the next advance needs 80.
        sk.advance = uint16_t(practice_needed(sk.skill - 1));
    }
}

bool can_advance(int skill, bool speedy)
{
    // Tested before the debug shortcut, so even a speedy advance cannot open a restricted skill or
    // pass its maximum.
    if (restricted(skill) || at_max(skill))
        return false;
    if (flags.debug && speedy)
        return true;
    return enough_practice(skill) && u.weapon_slots >= slots_required(skill);
}

void use_skill(int skill, int degree)
{
    if (skill <= P_NONE || skill >= num_skills || restricted(skill))
        return;
    const bool could = can_advance(skill, false);
    skills &sk = skill_of(skill);
    // Added as int and capped at 65535, because the 16-bit counter would otherwise wrap round to a
    // small value: 65530 plus 10 stays at 65535.
    sk.advance = uint16_t(std::min(int(sk.advance) + degree, 0xffff));
    // Compared with the state before the practice was added, so the message comes only at the
    // moment the skill becomes advanceable.
    if (!could && can_advance(skill, false))
        pline(msgc_intrgain, "You feel more confident in your %sskills.",
              skill < P_ATTACK_SPELL         ? "weapon "
              : skill <= P_MATTER_SPELL      ? "spell casting "
                                             : "fighting ");
}

void add_weapon_skill(int n)
{
    // Counted before and after, so new slots are announced only when they open up at least one
    // more skill.
    const int before = count_advanceable();
    u.weapon_slots += n;
    if (count_advanceable() > before)
        pline(msgc_intrgain, "You feel more confident in your %sskills.", "");
}

void lose_weapon_skill(int n)
{
    while (n-- > 0) {
        // Unspent slots go first. Once there are none, the latest advance is undone, and with
        // nothing left to undo the loop has no effect.
        if (u.weapon_slots) {
            u.weapon_slots--;
        } else if (u.skills_advanced) {
            const int skill = u.skill_record[--u.skills_advanced];
            if (level_of(skill) <= P_UNSKILLED)
                panic("lose_weapon_skill (%d)", skill);
            skill_of(skill).skill--;
            // The undone advance gives back its price less the slot being lost: a dagger going
            // from Skilled back to Basic returns 2 slots and leaves 1. The level must drop first,
            // since the price is that of the lower level. Practice is kept.
            u.weapon_slots = slots_required(skill) - 1;
        }
    }
}

void drain_weapon_skill(int n)
{
    while (n-- > 0 && u.skills_advanced > 0) {
        const int pick = rn2(u.skills_advanced);
        const int skill = u.skill_record[pick];
        // Closes the gap over the removed entry so the rest stay in order; the old count is still
        // needed as the end of the copy.
        std::copy(u.skill_record + pick + 1, u.skill_record + u.skills_advanced,
                  u.skill_record + pick);
        u.skills_advanced--;
        if (level_of(skill) <= P_UNSKILLED)
            panic("drain_weapon_skill (%d)", skill);
        skills &sk = skill_of(skill);
        sk.skill--;
        // Unlike lose_weapon_skill, the full price comes back as free slots; what is lost is the
        // level and part of the practice.
        u.weapon_slots += slots_required(skill);
        // rn2 needs a positive bound, so zero practice is left alone. Otherwise the new value is
        // always below the old one.
        if (sk.advance)
            sk.advance = uint16_t(rn2(sk.advance));
        pline(msgc_intrloss, "You forget %syour training in %s.",
              sk.skill > P_UNSKILLED ? "some of " : "", skill_name(skill));
    }
}

void unrestrict_weapon_skill(int skill)
{
    // Acts only on a restricted skill, so a repeated call does not reset progress or lower a
    // higher maximum.
    if (skill > P_NONE && skill < num_skills && restricted(skill))
        skill_of(skill) = {P_UNSKILLED, P_BASIC, 0};
}

int enhance_weapon_skill(const zd_cmd_arg *)
{
    const bool speedy =
        flags.debug && yn_function("Advance skills without practice?", ynchars, 'n') == 'y';
    for (;;) {
        const int skill = enhance_menu(speedy);
        if (!skill)
            return 0;
        advance_skill(skill);
        // Counted again because the advance has just spent slots and raised a level. In speedy
        // mode the menu comes back until nothing is picked or left; otherwise one command makes
        // one advance.
        if (!count_for_menu(speedy).to_advance)
            return 0;
        if (!speedy) {
            pline(msgc_intrgain, "You feel you could be more dangerous!");
            return 0;
        }
    }
}

int dump_skills()
{
    zd_menulist menu;
    init_menulist(&menu);
    for (const skill_range &range : skill_ranges) {
        add_menu_txt(&menu, range.name, MI_HEADING);
        for (int skill = range.first; skill <= range.last; skill++)
            if (level_of(skill) >= P_BASIC)
                add_menu_txt(&menu,
                             msgprintf(" %s\t[%s]", skill_name(skill), level_name(level_of(skill))),
                             MI_TEXT);
    }
    display_menu(&menu, "Your skills at the end:", PICK_NONE, PLHINT_ANYWHERE, nullptr);
    return 0;
}

int uwep_skill_type()
{
    return u.twoweap ? P_TWO_WEAPON_COMBAT : weapon_type(hero_slot(os_wep));
}

int weapon_hit_bonus(const obj *weapon)
{
    const int type = weapon_type(weapon);
    int bonus = 0;
    if (fights_two_weapon(weapon, type)) {
        const int level = two_weapon_level(type);
        if (level > P_EXPERT)
            impossible("weapon_hit_bonus: bad skill %d", level);
        // Anything outside Basic to Expert gets -7, which covers Unskilled and restricted.
        bonus = level == P_BASIC ? -5 : level == P_SKILLED ? -3 : level == P_EXPERT ? 0 : -7;
    } else if (type >= P_DAGGER && type <= P_UNICORN_HORN) {
        const int level = level_of(type);
        // Indexed by level, from restricted (0) to Master (5).
        constexpr int by_level[] = {-6, -3, 0, 2, 5, 7};
        if (level > P_MASTER)
            impossible("weapon_hit_bonus: bad skill %d", level);
        bonus = level > P_MASTER ? -6 : by_level[level];
        const int max = skill_of(type).max_skill;
        // The skill's maximum adds to the bonus of the present level: a dagger at Skilled with a
        // maximum of Expert gets 2 + 6 = 8, and one at Unskilled with a maximum of Basic gets -3 +
        // 2 = -1.
        bonus += max == P_BASIC ? 2 : max == P_SKILLED ? 4 : max >= P_EXPERT ? 6 : 0;
    } else if (type == P_BARE_HANDED_COMBAT) {
        const int S = bare_hands_level();
        // At Basic (2) martial arts give 3 and plain fists 1; at Unskilled (1) they give 2 and 1.
        bonus = martial_bonus() ? S + 1 : (S + 1) / 2;
    }
    if (u.usteed) {
        const int riding = level_of(P_RIDING);
        // Riding comes on top of whichever case applied above. An Unskilled rider loses 2, and 2
        // more when fighting with two weapons.
        bonus += riding <= P_UNSKILLED ? -2 : riding == P_BASIC ? -1 : 0;
        if (u.twoweap)
            bonus -= 2;
    }
    return bonus;
}

int weapon_dam_bonus(const obj *weapon)
{
    const int type = weapon_type(weapon);
    int bonus = 0;
    if (fights_two_weapon(weapon, type)) {
        const int level = two_weapon_level(type);
        bonus = level == P_BASIC ? -1 : level == P_SKILLED ? 0 : level == P_EXPERT || level == P_MASTER ? 1 : -3;
    } else if (type >= P_DAGGER && type <= P_UNICORN_HORN) {
        const int level = level_of(type);
        constexpr int by_level[] = {-2, -2, 0, 1, 2, 3};
        if (level > P_MASTER)
            impossible("weapon_dam_bonus: bad skill %d", level);
        bonus = level > P_MASTER ? -2 : by_level[level];
    } else if (type == P_BARE_HANDED_COMBAT) {
        const int S = bare_hands_level();
        // Multiplied before the division, so that halves are lost only once: at Skilled (3)
        // martial arts give 9 / 2 = 4 and plain fists 1.
        bonus = martial_bonus() ? 3 * S / 2 : S / 2;
    }
    if (u.usteed) {
        const int riding = level_of(P_RIDING);
        // Riding never lowers damage as it does to-hit; it adds 1 at Skilled and 2 at Expert.
        bonus += riding == P_SKILLED ? 1 : riding == P_EXPERT ? 2 : 0;
    }
    return bonus;
}
