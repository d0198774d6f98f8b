// The hero's book of spells: slot letters, the decay of memory, names, the starting spells,
// and the supernatural abilities that occupy slots beside the learnt spells.

#include "spell.h"

#include "checkpoint.h"
#include "gamestate.h"
#include "messages.h"
#include "mon_ability.h"
#include "obj_types.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "you.h"

namespace {

// The letters the abilities prefer, indexed by -1 - id.
constexpr char ability_letters[] = "WXVYZ";
constexpr int first_ability_slot = 47;  // 'V'

bool in_book(int spid)
{
    for (int i = 0; i < max_spells; i++)
        if (spl_book[i].sp_id == spid)
            return true;
    return false;
}

// Where a newly available ability goes: its own letter's slot when free, else the highest
// free slot below the ability letters, else the first free one among them.
int ability_slot(int spid)
{
    // The ids run from -1 to -5, so -1 - spid gives 0 to 4: spid_pray maps to 'W' and spid_monster
    // to 'Z'.
    const int own = spell_slot_of_letter(ability_letters[-1 - spid]);
    if (spl_book[own].sp_id == 0)
        return own;
    // Searching downward from 'U' keeps the low letters free for learnt spells as long as
    // possible.
    for (int i = first_ability_slot - 1; i >= 0; i--)
        if (spl_book[i].sp_id == 0)
            return i;
    for (int i = first_ability_slot; i < max_spells; i++)
        if (spl_book[i].sp_id == 0)
            return i;
    panic("too many spells + supernatural abilities");
}

}  // namespace

// Expects a slot of 0..51: 25 gives 'z', 26 gives 'A'.
char spell_letter(int slot) { return slot < 26 ? char('a' + slot) : char('A' + slot - 26); }

int spell_slot_of_letter(char letter)
{
    if (letter >= 'a' && letter <= 'z')
        return letter - 'a';
    if (letter >= 'A' && letter <= 'Z')
        return letter - 'A' + 26;
    return -1;
}

void age_spells()
{
    for (int i = 0; i < max_spells; i++)
        if (spl_book[i].sp_id > 0 && spl_book[i].sp_know > 0)
            spl_book[i].sp_know--;
}

void losespells()
{
    // The + 1 lets a spell keep its whole memory and keeps the range of rn2 positive when the
    // memory is already 0.
    for (int i = 0; i < max_spells; i++)
        if (spl_book[i].sp_id > 0)
            spl_book[i].sp_know = rn2(spl_book[i].sp_know + 1);
}

const char *spellname(int spell)
{
    const int spid = spl_book[spell].sp_id;
    switch (spid) {
    case spid_pray: return "pray for help";
    case spid_turn: return "turn undead";
    case spid_teleport: return "teleportitis";
    case spid_jump: return "supernatural jump";
    case spid_monster: {
        // A slot left behind by a missed refresh must not end the game.
        const char *description = polyform_ability_description(monability_form());
        if (description)
            return description;
        impossible("SPID_MONS is in spellbook, but #monster is invalid");
        return "(unknown ability)";
    }
    default: break;
    }
    // Ability ids were answered above, so what fails here is an empty slot or a damaged id.
    // Callers must pass an occupied slot.
    if (spid <= 0 || spid >= num_object_types)
        panic("Unknown spell number %d", spid);
    return obj_descr[objects[spid].oc_name_idx].oc_name;
}

void initialspell(obj *book)
{
    const int otyp = book->otyp;
    const int preferred = spell_slot_of_letter(char(objects[otyp].oc_oc1));
    // Probe -1 stands for the letter the spell's type prefers; after it the slots are tried from 0
    // up. If 'c' is taken by another spell, the search goes on at 'a'. A type without a valid
    // letter has preferred at -1 and skips the first probe.
    for (int probe = -1; probe < max_spells; probe++) {
        const int slot = probe < 0 ? preferred : probe;
        if (slot < 0)
            continue;
        // Finds a duplicate in the slots visited before the first free one; the search does not go
        // beyond that.
        if (spl_book[slot].sp_id == otyp) {
            impossible("Error: Spell %s already known.", spellname(slot));
            return;
        }
        if (spl_book[slot].sp_id == 0) {
            spl_book[slot] = {int16_t(otyp), schar(objects[otyp].oc_oc2), spell_fresh_memory};
            return;
        }
    }
    impossible("Too many spells memorized!");
}

bool supernatural_ability_available(int spid)
{
    switch (spid) {
    case spid_pray: return true;
    case spid_turn: return urole.malenum == PM_KNIGHT || urole.malenum == PM_PRIEST;
    case spid_teleport:
        if (!hero_has(TELEPORT))
            return false;
        // With the teleport property a Wizard needs level 8 and others level 12; below that the
        // hero's present form must itself have FlTeleport.
        if (u.ulevel >= (urole.malenum == PM_WIZARD ? 8 : 12))
            return true;
        return (youmonst.data->mflags1 & FlTeleport) != 0;
    case spid_jump: return hero_has(JUMPING);
    case spid_monster: return polyform_ability_description(monability_form()) != nullptr;
    default: impossible("Unknown supernatural ability %d", spid); return false;
    }
}

void update_supernatural_abilities()
{
    // Clearing comes first so that the slots it frees can be used by the abilities added below.
    for (int i = 0; i < max_spells; i++)
        if (spl_book[i].sp_id < 0 && !supernatural_ability_available(spl_book[i].sp_id))
            spl_book[i] = {};
    // An ability already in the book stays where it is, even if the player moved it to another
    // letter. New entries get level 0 and memory 0, which does no harm as ageing and amnesia skip
    // negative ids.
    for (int spid = spid_pray; spid >= spid_monster; spid--)
        if (supernatural_ability_available(spid) && !in_book(spid))
            spl_book[ability_slot(spid)] = {int16_t(spid), 0, 0};
}

int spell_skilltype(int booktype) { return objects[booktype].oc_subtyp; }

int spell_skill_level(int booktype)
{
    const int skill = spell_skilltype(booktype);
    // Guards the index into u.weapon_skills; a type whose school is out of range counts as
    // restricted.
    if (skill <= 0 || skill >= num_skills)
        return P_ISRESTRICTED;
    return u.weapon_skills[skill].skill;
}
