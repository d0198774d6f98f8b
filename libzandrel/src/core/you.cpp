// The hero record's start-of-game values. Everything else about a new hero (attributes,
// hit points, inventory, skills) is set by the hero initialisation.

#include "you.h"

void init_you_defaults(you &hero)
{
    hero = you{};
    hero.umortality = 0;
    hero.ugrave_arise = -1;
    hero.ulevel = 1;
    hero.ulevelmax = 1;
    hero.urexp = -1;
    hero.ulycn = -1;
    hero.ublesscnt = 300;
    hero.nv_range = 1;
    hero.next_attr_check = 600;
    hero.lastinvnr = 51;
}
