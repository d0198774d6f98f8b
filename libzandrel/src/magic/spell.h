#pragma once
// The hero's spells: the book of 52 slots (spell_book.cpp), studying spellbooks
// (spell_study.cpp) and the Book of the Dead (spell_deadbook.cpp), the spell menu and the
// "spellbook" command (spell_menu.cpp), casting (spell_cast.cpp), the chance to cast
// (spell_chance.cpp) and what a cast spell does (spell_effects.cpp).

#include "zandrel_types.h"

struct obj;

// Turns of memory a freshly learnt spell has.
inline constexpr int32_t spell_fresh_memory = 20000;

// The supernatural abilities that sit in the book as negative spell ids.
inline constexpr int spid_pray = -1, spid_turn = -2, spid_teleport = -3, spid_jump = -4,
                     spid_monster = -5;

// ---- The book (spell_book.cpp)

// The letter of slot i: 'a'..'z', then 'A'..'Z'.
char spell_letter(int slot);
// The slot of a letter, or -1.
int spell_slot_of_letter(char letter);
// Once per turn every real spell loses a turn of memory, stopping at 0.
void age_spells();
// Amnesia: every real spell keeps a random part of its memory.
void losespells();
// The name of slot spell: the spell's object name or the ability's.
const char *spellname(int spell);
// A new character's spell of a starting book.
void initialspell(obj *book);
// Whether the ability (-1..-5) is usable now.
bool supernatural_ability_available(int spid);
// Empties the slots of abilities no longer available and adds the new ones.
void update_supernatural_abilities();
// The school (skill 30..36) of a spellbook type.
int spell_skilltype(int booktype);
// The hero's skill level in the school of a spellbook type.
int spell_skill_level(int booktype);

// ---- The menu (spell_menu.cpp)

// The spell menu. splaction < 0 picks a spell into *spell_no (false when none was picked);
// a slot number picks the slot to swap with it (true when it differs from splaction).
bool dospellmenu(const char *prompt, int splaction, int *spell_no);
// The command "spellbook": shows the spells and reorders them; never takes time.
int dovspell(const zd_cmd_arg *arg);
// The spells at the end of a game.
void dump_spells();

// ---- Studying (spell_study.cpp, spell_deadbook.cpp)

// Begins or resumes studying the book; 1 (time used) but for a book of an unknown level.
int study_book(obj *spellbook, const zd_cmd_arg *arg);
// A confused reader's mishap; true when the book was torn up.
bool confused_book(obj *spellbook);
// Reading or (invoked) invoking the Book of the Dead.
void deadbook(obj *book, bool invoked);

// ---- Casting (spell_cast.cpp, spell_chance.cpp, spell_effects.cpp)

// The command "cast"; 1 when game time was used.
int docast(const zd_cmd_arg *arg);
// Casts slot spell; with atme at the hero without asking a direction.
int spelleffects(int spell, bool atme, const zd_cmd_arg *arg);
// The chance, 0..100, to cast slot spell successfully.
int percent_success(int spell);
// The step test of the aimed area spells: on the map and not solid terrain.
bool spell_hurtle_step(void *arg, int x, int y);
