// Stand-ins for the hero's condition, vision and the map display.

#include "condition.h"

#include <iterator>

#include <algorithm>
#include <cstring>

#include "messages.h"
#include "objchain.h"
#include "rng.h"
#include "role.h"
#include "save.h"

