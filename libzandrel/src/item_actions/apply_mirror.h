#pragma once
// The mirror and the expensive camera of the apply command; 1 when time was used.

#include "obj_types.h"
#include "zandrel_types.h"

int use_mirror(obj *mirror, const zd_cmd_arg *arg);
int use_camera(obj *camera, const zd_cmd_arg *arg);
