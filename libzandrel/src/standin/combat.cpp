// Stand-ins for combat and weapon skills.

#include "combat.h"

int enhance_weapon_skill(const zd_cmd_arg *) { return 0; }
