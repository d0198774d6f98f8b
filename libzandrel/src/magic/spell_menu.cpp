// The spell menu with each slot's level, school, failure rate and memory; the "spellbook"
// command that swaps slots; and the list of spells at the end of a game.

#include "spell.h"

#include "gamestate.h"
#include "menulist.h"
#include "messages.h"
#include "objclass.h"
#include "prompts.h"
#include "u_init_kits.h"

#include <utility>

namespace {

const char *school_name(int booktype)
{
    switch (spell_skilltype(booktype)) {
    case P_ATTACK_SPELL: return "attack";
    case P_HEALING_SPELL: return "healing";
    case P_DIVINATION_SPELL: return "divination";
    case P_ENCHANTMENT_SPELL: return "enchantment";
    case P_CLERIC_SPELL: return "clerical";
    case P_ESCAPE_SPELL: return "escape";
    case P_MATTER_SPELL: return "matter";
    // The empty name lets the menu line still be built after the complaint.
    default: impossible("Unknown spell skill, %d;", spell_skilltype(booktype)); return "";
    }
}

// Memory left as a percentage, rounded up.
int memory_percent(int32_t know)
{
    // Adding one less than the divisor rounds up, so a spell with any memory left shows at least
    // 1%, and 0% means it is wholly forgotten.
    return (know * 100 + spell_fresh_memory - 1) / spell_fresh_memory;
}

const char *slot_line(int slot)
{
    const spell &sp = spl_book[slot];
    // Negative ids are abilities, not spells: they have no level, memory or failure rate to
    // compute, and must not reach school_name or percent_success. A star after a spell's level
    // marks one whose memory has run out.
    if (sp.sp_id < 0)
        return msgprintf("%s\t--\t%s\t?\t--", spellname(slot),
                         sp.sp_id == spid_pray || sp.sp_id == spid_turn ? "divine" : "ability");
    return msgprintf("%s\t%-d%s\t%s\t%-d%%\t%-d%%", spellname(slot), int(sp.sp_lev),
                     sp.sp_know > 0 ? " " : "*", school_name(sp.sp_id),
                     100 - percent_success(slot), memory_percent(sp.sp_know));
}

zd_menulist spell_list()
{
    zd_menulist menu;
    init_menulist(&menu);
    add_menu_txt(&menu, "Name\tLevel\tCategory\tFail\tMemory", MI_HEADING);
    for (int i = 0; i < max_spells; i++)
        if (spl_book[i].sp_id != 0)
            add_menu_item(&menu, i + 1, slot_line(i), spell_letter(i), false);
    return menu;
}

}  // namespace

// A negative splaction means a plain choice, false when nothing was picked. Otherwise it is the
// slot being moved, and the result tells whether the reordering goes on.
bool dospellmenu(const char *prompt, int splaction, int *spell_no)
{
    zd_menulist menu = spell_list();
    const int *picked = nullptr;
    const int n = display_menu(&menu, prompt, splaction < 0 ? PICK_ONE : PICK_LETTER,
                               PLHINT_ANYWHERE, &picked);
    if (splaction < 0) {
        if (n <= 0)
            return false;
        *spell_no = picked[0] - 1;
        return true;
    }
    // Picking nothing here names the slot itself and still returns true, so dovspell swaps it with
    // itself, which changes nothing, and returns to the first menu.
    if (n <= 0) {
        *spell_no = splaction;
        return true;
    }
    *spell_no = picked[0] - 1;
    // When the first of several picks is the slot being moved, the second is taken as the
    // destination. If the slot itself is all that was picked, the result is false and dovspell
    // stops.
    if (*spell_no == splaction && n > 1)
        *spell_no = picked[1] - 1;
    return *spell_no != splaction;
}

int dovspell(const zd_cmd_arg *)
{
    int first = 0;
    // The list is built anew for each menu, so every round shows the order left by the last swap.
    // Whole records change places, and a spell's letter follows from its slot.
    while (dospellmenu("Your magical abilities", -1, &first)) {
        int second = 0;
        if (!dospellmenu(msgprintf("Reordering magic: adjust '%c' to", spell_letter(first)),
                         first, &second))
            break;
        std::swap(spl_book[first], spl_book[second]);
    }
    return 0;
}

void dump_spells()
{
    zd_menulist menu = spell_list();
    display_menu(&menu, "Spells and supernatural/magical abilities:", PICK_NONE, PLHINT_ANYWHERE,
                 nullptr);
}
