#pragma once
// What the units of the hero's change of form share: the light a form gives,
// what the old form had that the change may end, and the checks every change of
// form ends with.

#include "messagechannel.h"

struct permonst;

namespace polyself_detail {

// The light radius of a form: the yellow light and the fire elemental shine.
int form_light_radius(int mndx);
// The hero's light follows the form just taken from old_mndx, at the moment of the change, so
// that whatever the change sets off already finds the new form's light.
void follow_form_light(int old_mndx);

// The channel of a message that a quiet change of form keeps to itself.
inline msg_channel told(bool noisy, msg_channel msgc) { return noisy ? msgc : msgc_mute; }

// Whether the hero is in a monster form.
bool polymorphed();
// The dragon whose scales or scale mail the hero wears, or NON_PM.
int worn_dragon();

// What a change of form compares before and after.
struct old_form {
    bool held_sticky;  // the hero held a creature with a sticky form
    bool was_blind;
    bool was_hallucinating;
    bool had_phasing;
};
old_form remember_form();
// The hero who was blind and no longer is sees again.
void see_again_if_cured(const old_form &before);
// The monsters as the new form senses them, and every look on the screen again when the form
// began or ended a hallucination.
void show_new_form(const old_form &before);
// A wielded petrifying corpse in bare hands petrifies a form that no longer
// resists.
void touch_wielded_corpse();
// The worn armour the new form cannot wear breaks, falls or is shed.
void break_armor(const permonst *form, bool noisy);

}  // namespace polyself_detail
