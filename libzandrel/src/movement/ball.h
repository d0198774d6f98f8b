#pragma once
// The punished hero's iron ball and chain: keeping them on the map around moves, teleports and
// level changes, dragging, being dragged, and the map memory of a blind hero.

#include "dungeon.h"

// How the two lie when they share a square (you::bc_order).
inline constexpr int BC_ORDER_APART = 0;
inline constexpr int BC_ORDER_CHAIN_ON_TOP = 1;
inline constexpr int BC_ORDER_BALL_ON_TOP = 2;
// Bits of you::bc_felt and of the move_bc control word.
inline constexpr int BC_BALL = 0x1;
inline constexpr int BC_CHAIN = 0x2;

struct obj;

// Whether the hero is punished (a ball and chain are tracked).
bool is_punished();
// The chain, and the ball unless carried, are put at the hero's square.
void placebc();
// The ball (unless carried) and the chain leave the map.
void unplacebc();
// How the ball and chain lie: apart, chain on top or ball on top.
int bc_order();
// The hero has just gone blind: remember what lies under the ball and chain.
void set_bc(int already_blind);
// Lifts the objects (before) or lays them down at the new places (!before); control says
// which of them move (BC_BALL, BC_CHAIN).
void move_bc(int before, int control, xchar ballx, xchar bally, xchar chainx, xchar chainy);
// Whether the hero may step to (x, y) while punished; fills where the ball and chain go, what
// moves, and whether dragging slows the move.
bool drag_ball(xchar x, xchar y, int *bc_control, xchar *ballx, xchar *bally, xchar *chainx,
               xchar *chainy, bool *cause_delay, bool allow_drag);
// The ball has landed at (x, y), dropped (dx, dy 0) or thrown in direction (dx, dy).
void drop_ball(xchar x, xchar y, schar dx, schar dy);
// The ball falls with the hero through a trap door or hole.
void ballfall();
// The hero falls down stairs while punished.
void drag_down();
// Loose inventory follows the hero down the stairs.
void litter();
