#pragma once
// The interface options as the client defines them, at their defaults.

#include "zandrel_types.h"

// The 33 interface options that have a value, in table order, ended by an entry whose name
// is NULL. Constant: the client works on a copy.
extern const zd_option_desc interface_option_defaults[];
constexpr int interface_option_count = 33;
