#pragma once
// Stand-ins for combat and weapon skills.

#include "zandrel_types.h"

// Command handler of "enhance"; until it lands it takes no time and does nothing.
int enhance_weapon_skill(const zd_cmd_arg *arg);
