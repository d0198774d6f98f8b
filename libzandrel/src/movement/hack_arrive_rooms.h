#pragma once
// The special rooms the hero walks into.

struct monst;
struct permonst;

// The hero has just entered room index roomno: its welcome, and most special rooms
// become ordinary after it.
void enter_special_room(int roomno);
// The first living monster of the species standing in room index roomno, or null.
monst *monstinroom(const permonst *mdat, int roomno);
