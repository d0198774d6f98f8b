#pragma once
// Rubbing an object on a luckstone, loadstone, touchstone or flint (apply or rub).

#include "obj_types.h"

// 1 when time was used.
int use_stone(obj *tstone);
