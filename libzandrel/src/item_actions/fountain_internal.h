#pragma once
// What the files of the fountain unit share.

#include "gamestate.h"
#include "prop.h"

// Genocided or extinct.
inline bool species_gone(int pm)
{
    return (mvitals[pm].mvflags & (MV_EXTINCT | MV_GENOCIDED)) != 0;
}
