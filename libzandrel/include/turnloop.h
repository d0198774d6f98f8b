#pragma once
// The turn loop: running a command and then the world until the hero can act again, the
// once-per-turn tasks, the hero's speed, helplessness, the bookkeeping of actions that span
// several turns, the turn-boundary checks and the refresh before the next command.

#include <cstdint>

#include "flag.h"
#include "gamestate.h"
#include "you.h"
#include "zandrel_types.h"

// ---- The loop

// Runs command cmdidx (an index into the command table) and the world after it. A helpless
// hero's command is not run and counts as having taken time.
void command_input(int cmdidx, zd_cmd_arg *arg);
// Refreshes everything the player sees before the next command; also run once after a game
// is created or loaded. welcomed: the command just run was "welcome", which shows the moon
// again; the last command stored for "repeat" stays "welcome" through an "interrupt" after it.
void pre_move_tasks(bool didmove, bool loading_game, bool welcomed);
// The turn boundary: reports and clears per-turn state left over from the turn, resets
// turnstate and writes the turn to the game log.
void neutral_turnstate_tasks();

// The hero's movement rate this turn before rounding. With infoonly (the status report)
// slowness is not counted down.
int you_speed(bool infoonly);
// The action points of one turn at speed: whole multiples of 4 plus, on rng_player_speed, a
// chance for the remainder; a hero slower than 4 gets 1 point on turns divisible by 12.
int moveamt_for_speed(int speed);

// ---- Helplessness

// Makes the hero helpless for reason for turns turns unless already so for at least as
// long; cause and endmsg are copied (a null endmsg gives the reason's default).
void helpless(int turns, helpless_reason reason, const char *cause, const char *endmsg);
// Ends every helplessness in mask; with a null msg each shows its own end message, else msg
// is shown once (nothing when it is empty).
void cancel_helplessness(int mask, const char *msg);
// Ends the hero's disguise; a null msg shows the stored end message, an empty one nothing.
void cancel_mimicking(const char *msg);
// Whether the hero can hear: neither asleep nor fainted.
bool canhear();

// ---- Actions that span several turns

// Marks the action as going on; reason is the gerund of "You stop %s.".
void action_incomplete(const char *reason, occupation ocode);
// Marks the action as finished: a zero-time command after it needs no "interrupt".
void action_completed();
// Stops the action, telling the player when it was still going on.
void action_interrupted();
// The same, telling the player what stopped it: "You stop <action>; <cause>."
void action_interrupted_because(const char *cause);
// The same for a threat the hero sees coming into view, which the stop names.
void action_interrupted_by(const monst *mon);
// Runs one turn of a multi-turn action; callback returns non-zero while the action goes on.
void one_occupation_turn(int (*callback)(), const char *gerund, occupation ocode);
// Forgets the tracked objects and places that multi-turn actions can no longer go on with.
void reset_occupations(bool u_changed_location);

// ---- Conduct and healing

void break_conduct(player_conduct conduct);
// Heals 1 hit point, or more with a high Constitution above experience level minlevel.
void constitution_based_healing(int minlevel);

// Whether terrain typ keeps a creature standing on it from feeling the ground beneath. The
// sylph rules of regeneration and its hint messages share this one set.
bool terrain_hides_ground(int typ);
