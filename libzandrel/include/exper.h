#pragma once
// Experience points and levels: the points each level needs and each monster is worth,
// gaining and losing levels with their hit points, energy and abilities.

struct monst;

// The experience points at which level lev + 1 comes.
int newuexp(int lev);
// The points for killing mtmp.
int experience(const monst *mtmp);
// Adds exp to the hero's points (rexp is accepted and unused).
void more_experienced(int exp, int rexp);
// Gains a level when the points have reached the next one.
void newexplevel();
// Gains a level; incremental when it comes from experience points.
void pluslvl(bool incremental);
// Loses a level (unless the hero resists draining and override_res is false); at level 1
// a killer text kills the hero.
void losexp(const char *killer, bool override_res);
// A random point value within the current level's band (main stream).
int rndexp(bool gaining);
// The role's share of an energy gain.
int enermod(int en);
