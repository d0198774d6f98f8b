#pragma once
// The hero's change of form: choosing a new form, turning into a monster or
// into a new version of the own kind, returning to the own form, the hero's
// sex, and the few questions other units ask about the form (dragon armour that
// is the hero's skin, golem healing).

struct obj;

// A polymorph of the hero from any cause; forcecontrol (the debug command)
// grants control and accepts "new " for a new version of the own form.
void polyself(bool forcecontrol);
// Turns the hero into species mntmp: 1 done, 0 refused (a genocided species).
// noisy false keeps every message and the conduct quiet.
int polymon(int mntmp, bool noisy);
// The hero becomes a new version of the own form, with a level a little above
// or below.
void newman();
// Back to the own form when the monster form ran out or was killed (killer: the
// death reason when it was, else null).
void rehumanize(int how, const char *killer);
// The return to the own form that every way back shares; fmt with arg is its
// message.
void polyman(const char *fmt, const char *arg);
// The hero's sex changes (while in a form of fixed sex only the own form's sex
// does).
void change_sex();
// The grammatical gender of the hero's form: 0 male, 1 female, 2 neuter.
int poly_gender();
// The worn dragon armour whose dragon the hero now is (the armour is its skin),
// else null.
obj *uskin();
// Elemental damage dam of type damtype heals the flesh and iron golem forms.
void ugolemeffects(int damtype, int dam);
// youmonst takes the species record of the current form (the role's own record
// when unpolymorphed); called after every change of form or sex.
void set_uasmon();
// Lets go of wielded weapons the form cannot hold; with alone only a form
// without hands or of tiny size does.
void drop_weapon(int alone, bool noisy);
// The species of the hero's own race as the form code asks it: the race's
// female species for a female hero when there is one, else the male one.
int own_race_species();
// Nonzero when touching a creature of species mnum turns the hero to stone now;
// a form that turns to stone instead becomes a stone golem and gets 0.
int touched_monster(int mnum);
// The creature in the hero's clutches is let go.
void uunstick();
