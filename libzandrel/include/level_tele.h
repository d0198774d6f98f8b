#pragma once
// Level teleportation: the hero by magic, a trap or the debug command, and monsters by holes,
// trap doors, level teleporters and magic portals. The change itself is scheduled and carried
// out by the level change.

struct monst;
struct trap;

// A destination depth for an uncontrolled teleport from the hero's level; the current depth
// when the teleport fails.
int random_teleport_level();
// Teleports the hero to another level, asking where when controlled or with wizard power.
void level_tele_impl(bool wizard_tele);
void level_tele();
// The hero steps onto a level teleporter, which works once.
void level_tele_trap(trap *ttmp);
// A monster enters a hole, trap door, level teleporter or magic portal: 3 when it left the
// level, 0 when it stayed.
int mlevel_tele_trap(monst *mtmp, trap *ttmp, bool force_it, bool in_sight);
