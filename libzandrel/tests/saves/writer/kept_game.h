#pragma once
// The program that writes the kept games of saves/: a debug Knight's game log and bones file
// holding every kind of record that a load must link again. The scene is played through the
// client's commands; the kinds are then looked for in what a load of each file gives back.

#include <functional>
#include <string>
#include <vector>

struct level;
struct monst;

// ---- The scene (scene.cpp)

class script_client;

// Plays the debug Knight's game just created in the log fd through client's commands, and
// saves: on the first level the Knight mounts its pony, and lamp, candle and oil burn on the
// floor and in a dog's mouth; on the first deeper level that takes bones and has a shop it
// buries a lance under a boulder, engraves, lights lamp, candle and oil on the floor, eats a
// ware in the shop, lights lights in its pack, leashes a floating eye, is held by a lichen,
// catches a jackal in a web, drops an egg and corpses on their timers, makes long worms and
// reads a stinking cloud. The trouble, or nothing.
std::string play_the_scene(script_client &client, int fd);

// ---- What the game holds, looked at without changing it (record_kinds.cpp)

// The first living creature of the level that pred accepts, or null.
const monst *creature_on(const struct level *lev, const std::function<bool(const monst *)> &pred);
bool carries_a_light(const monst *m);
// Whether m is a shopkeeper whose bill names a ware used up.
bool bills_a_used_up_ware(const monst *m);
bool leashed_to_the_hero(const monst *m);
// Whether an object's timer of that function is queued on the level.
bool timer_of(const struct level *lev, int func_index);
bool long_worm_with_a_body(const struct level *lev);

// ---- The kinds of record a load links (record_kinds.cpp)

// The kinds that the loaded game lacks: looked for on the first level, on the hero's level
// and in the hero's own state.
std::vector<std::string> kinds_missing_from_game();
// The kinds that a loaded bones level lacks, its ghost among them.
std::vector<std::string> kinds_missing_from_bones(const struct level *lev);
