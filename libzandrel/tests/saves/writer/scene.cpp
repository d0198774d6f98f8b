// The scene of the kept games, played through the client's commands alone, so that the log
// replays: debug wishes, creatures made by genesis, debug teleports, and the ordinary
// commands that light, drop, read, engrave, eat and leash. Each step looks at the game only
// to choose its commands and to see whether play has made what it wants.

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "bones.h"
#include "cmd.h"
#include "dungeon.h"
#include "engrave.h"
#include "gamestate.h"
#include "kept_game.h"
#include "level.h"
#include "mkroom.h"
#include "monst_types.h"
#include "obj_types.h"
#include "permonst.h"
#include "script_client.h"
#include "shk.h"
#include "terrain.h"
#include "timer.h"
#include "trap.h"
#include "vision.h"
#include "zandrel.h"

namespace {

// The deepest level tried for the scene.
constexpr int deepest_scene_level = 12;
// How far from the fetching dog the first level's lights are dropped.
constexpr int away_from_the_dog = 8;
// The experience level the Knight is raised to, to fight off what comes; and how many
// fights the scene allows.
constexpr const char *knights_level = "20";
constexpr int most_fights = 300;
// The searches the hero waits for a lichen, which moves once in twelve turns, to stick to it.
constexpr int lichen_waits = 400;
// The searches the hero waits for a wandering jackal to walk into the web.
constexpr int jackal_waits = 200;
// The rounds that make again what play undid before the save.
constexpr int most_rounds = 4;
// The troll corpses wished for until one will rise; the turns the scene may take after.
constexpr uint32_t turns_left_after_the_troll = 30;
constexpr int troll_corpses = 30;

// One step of the scene: what it makes, whether play has made it, and the commands that try
// once more.
struct scene_step {
    std::string what;
    std::function<bool()> made;
    std::function<void(script_client &)> try_once;
    int tries = 1;
    // Whether what it made stays made, or play may undo it before the save: then it is made
    // again (scene_script::next).
    bool lasts = true;
};

// ---- What the game holds, looked at without changing it

struct object_kind {
    int otyp;
    int corpsenm = NON_PM;  // NON_PM: any

    bool matches(const obj *o) const
    {
        return o->otyp == otyp && (corpsenm == NON_PM || o->corpsenm == corpsenm);
    }
};

obj *carried(const object_kind &kind, bool lit_only = false)
{
    for (obj *o = invent; o; o = o->nobj)
        if (kind.matches(o) && (!lit_only || o->lamplit))
            return o;
    return nullptr;
}

bool lies_here(const object_kind &kind, bool lit_only)
{
    for (const obj *o = level->objects[u.ux][u.uy]; o; o = o->nexthere)
        if (kind.matches(o) && (!lit_only || o->lamplit))
            return true;
    return false;
}

// On the hero's level.
const monst *creature_where(const std::function<bool(const monst *)> &pred)
{
    return creature_on(level, pred);
}

coord hero_square() { return {xchar(u.ux), xchar(u.uy)}; }
coord square_of(const monst *m) { return {xchar(m->mx), xchar(m->my)}; }

// In moves, diagonal or straight.
int distance_to(const coord &at, int x, int y)
{
    return std::max(std::abs(at.x - x), std::abs(at.y - y));
}

bool beside_the_hero(const monst *m) { return distance_to(hero_square(), m->mx, m->my) <= 1; }

// A room's floor without a trap.
bool plain_floor(int x, int y)
{
    return isok_position(x, y) && level->locations[x][y].typ == ROOM && !t_at(level, x, y);
}

// Floor the hero can step or teleport onto.
bool open_floor(int x, int y)
{
    return plain_floor(x, y) && !level->monsters[x][y] && !(x == u.ux && y == u.uy);
}

bool free_floor(int x, int y) { return open_floor(x, y) && !level->objects[x][y]; }

// The first square of floor, free by default, from the map's top left, that pred accepts;
// {0, 0} when none.
coord floor_square(const std::function<bool(int x, int y)> &pred,
                   bool (*floor)(int x, int y) = free_floor)
{
    for (int x = 1; x < map_cols; x++)
        for (int y = 1; y < map_rows; y++)
            if (floor(x, y) && pred(x, y))
                return {xchar(x), xchar(y)};
    return {0, 0};
}

bool in_a_shop(int x, int y) { return inside_shop(level, xchar(x), xchar(y)) != 0; }

// A free square outside any shop whose eight neighbours are free floor too.
bool open_ground(int x, int y)
{
    if (in_a_shop(x, y))
        return false;
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++)
            if ((dx || dy) && !free_floor(x + dx, y + dy))
                return false;
    return true;
}

// A ware that is eaten in a turn or a few, with nothing to fear from it.
bool plain_food(const obj *o)
{
    return o->oclass == OCLASS_FOOD && o->otyp != CORPSE && o->otyp != TIN && o->otyp != EGG &&
           !o->unpaid;
}

// A shop square whose ware is plain food; false when the level has none.
bool food_for_sale(coord *at)
{
    for (int x = 1; x < map_cols; x++)
        for (int y = 1; y < map_rows; y++)
            if (in_a_shop(x, y) && !level->monsters[x][y] && level->objects[x][y] &&
                plain_food(level->objects[x][y]) && !level->objects[x][y]->nexthere) {
                *at = {xchar(x), xchar(y)};
                return true;
            }
    return false;
}

obj *unpaid_food()
{
    for (obj *o = invent; o; o = o->nobj)
        if (o->unpaid && o->oclass == OCLASS_FOOD)
            return o;
    return nullptr;
}

bool bill_names_a_used_up_ware() { return creature_where(bills_a_used_up_ware) != nullptr; }

// The creatures the scene needs as they are: the keeper, the pets, the caught and the holder.
bool needed_by_the_scene(const monst *m)
{
    return m->isshk || m->mtame || m->mtrapped || m == u.ustuck;
}

// Whether the hero or a creature the scene needs stands within `reach` moves of (x, y).
bool needed_within(int reach, int x, int y)
{
    const coord at{xchar(x), xchar(y)};
    return distance_to(at, u.ux, u.uy) <= reach || creature_where([&](const monst *m) {
               return needed_by_the_scene(m) && distance_to(at, m->mx, m->my) <= reach;
           });
}

bool worm_with_a_body(const monst *m)
{
    return m->wormno && m->dlevel->wtails[m->wormno] != m->dlevel->wheads[m->wormno];
}

// A creature the hero fights off before each step: any hostile one beside it but the lichens,
// one of which is to hold it, and the long worms with a body, which are part of the scene.
bool foe_beside_the_hero(const monst *m)
{
    return !m->mtame && !m->mpeaceful && m->data != &mons[PM_LICHEN] && !worm_with_a_body(m) &&
           beside_the_hero(m);
}

// A troll corpse will rise, but not before the scene's last turns have passed.
bool troll_rises_after_the_save()
{
    for (const timer_element *t = level->lev_timers; t; t = t->next)
        if (t->func_index == REVIVE_MON && t->timeout > moves + turns_left_after_the_troll)
            return true;
    return false;
}

// ---- The commands

zd_cmd_arg object_arg(char invlet)
{
    zd_cmd_arg arg{};
    arg.argtype = ARG_OBJ;
    arg.invlet = invlet;
    return arg;
}

zd_cmd_arg text_arg(const char *text)
{
    zd_cmd_arg arg{};
    arg.argtype = ARG_STR;
    arg.str = text;
    return arg;
}

zd_direction direction_to(int x, int y)
{
    return zd_direction(xytod(schar(x - u.ux), schar(y - u.uy)));
}

void wish(script_client &client, const char *text) { client.line(text).command("wish"); }

void genesis(script_client &client, const char *text) { client.command("genesis", text_arg(text)); }

void teleport_to(script_client &client, coord at)
{
    client.command("wizport").position(at.x, at.y);
}

// The steps that wish for an object, light it when asked and drop it on the hero's square
// when asked.
void add_wished(std::vector<scene_step> &steps, const char *text, object_kind kind, bool lit,
                bool dropped)
{
    steps.push_back({std::string("a wished ") + text,
                     [=] { return carried(kind) || lies_here(kind, lit); },
                     [=](script_client &c) { wish(c, text); }});
    if (lit)
        steps.push_back({std::string("the ") + text + " alight",
                         [=] { return carried(kind, true) || lies_here(kind, true); },
                         [=](script_client &c) {
                             if (const obj *o = carried(kind))
                                 c.command("apply", object_arg(o->invlet));
                         }});
    if (dropped)
        steps.push_back({std::string("the ") + text + " dropped",
                         [=] { return !carried(kind) && lies_here(kind, lit); },
                         [=](script_client &c) {
                             if (const obj *o = carried(kind))
                                 c.command("drop", object_arg(o->invlet));
                         }});
}

// Reads the wished scroll; `aim` chooses where a scroll that asks for a place points.
void add_read_scroll(std::vector<scene_step> &steps, const char *text, int otyp,
                     std::function<bool()> made, std::function<coord()> aim = nullptr)
{
    steps.push_back({std::string("a wished ") + text, [=] { return made() || carried({otyp}); },
                     [=](script_client &c) { wish(c, text); }});
    steps.push_back({std::string("the ") + text + " read", made, [=](script_client &c) {
                         if (const obj *o = carried({otyp})) {
                             c.command("read", object_arg(o->invlet));
                             if (aim)
                                 c.position(aim().x, aim().y);
                         }
                     }});
}

// Lamp, candle and oil alight on the hero's square.
void add_floor_lights(std::vector<scene_step> &steps)
{
    add_wished(steps, "uncursed oil lamp", {OIL_LAMP}, true, true);
    add_wished(steps, "uncursed wax candle", {WAX_CANDLE}, true, true);
    add_wished(steps, "uncursed potion of oil", {POT_OIL}, true, true);
}

// Where the scene's places are, once chosen.
struct places {
    coord pit, engraving, trap;
};

// The first level: the Knight mounts its pony, a dog fetches a lit candle, and lamp, candle
// and oil burn on the floor away from the dog.
void add_the_first_level(std::vector<scene_step> &steps)
{
    steps.push_back({"an experienced Knight", [] { return u.ulevel > 1; },
                     [](script_client &c) { c.command("levelchange").line(knights_level); }});
    steps.push_back({"the Knight on its pony", [] { return u.usteed != nullptr; },
                     [](script_client &c) {
                         if (const monst *pony = creature_where(
                                 [](const monst *m) { return m->mtame && beside_the_hero(m); }))
                             c.command_dir("ride", direction_to(pony->mx, pony->my));
                     },
                     20});
    steps.push_back({"a tame dog",
                     [] {
                         return creature_where([](const monst *m) {
                                    return m->mtame && m->data == &mons[PM_DOG];
                                }) != nullptr;
                     },
                     [](script_client &c) { genesis(c, "tame dog"); }});
    add_wished(steps, "uncursed tallow candle", {TALLOW_CANDLE}, true, true);
    steps.push_back({"the hero away from the candle, which the dog may fetch",
                     [] { return !lies_here({TALLOW_CANDLE}, true); },
                     [](script_client &c) {
                         teleport_to(c, floor_square([](int x, int y) {
                                         return distance_to(hero_square(), x, y) == 3 &&
                                                cansee(x, y);
                                     }));
                     }});
    steps.push_back({"the dog carrying a lit light",
                     [] { return creature_where(carries_a_light) != nullptr; },
                     [](script_client &c) { c.command("search"); }, 300});
    steps.push_back({"the hero away from the dog",
                     [] {
                         const monst *dog = creature_where(carries_a_light);
                         return dog && distance_to(square_of(dog), u.ux, u.uy) >= away_from_the_dog;
                     },
                     [](script_client &c) {
                         const monst *dog = creature_where(carries_a_light);
                         if (!dog)
                             return;
                         const coord from = square_of(dog);
                         teleport_to(c, floor_square([&](int x, int y) {
                                         return distance_to(from, x, y) >= away_from_the_dog + 2;
                                     }));
                     }});
    add_floor_lights(steps);
}

// Down to the first level that takes bones and has a shop with food for sale.
void add_the_way_down(std::vector<scene_step> &steps)
{
    steps.push_back(
        {"a level that takes bones with food for sale",
         [] {
             coord food;
             return u.uz.dlevel > 1 && !no_bones_level(&u.uz) && food_for_sale(&food);
         },
         [](script_client &c) { c.command("levelteleport").line(std::to_string(u.uz.dlevel + 1)); },
         deepest_scene_level});
}

// Outside the shop: the lance buried in a pit that a boulder fills, an engraving, and lights
// on the floor.
void add_the_level_outside_the_shop(std::vector<scene_step> &steps, places &at)
{
    steps.push_back({"a pit under the hero",
                     [&at] {
                         const trap *t = t_at(level, at.pit.x, at.pit.y);
                         return at.pit.x && t && t->ttyp == PIT;
                     },
                     [&at](script_client &c) {
                         at.pit = floor_square(open_ground);
                         teleport_to(c, at.pit);
                         wish(c, "pit");
                     }});
    steps.push_back({"the lance in the pit", [] { return !carried({LANCE}); },
                     [](script_client &c) {
                         if (const obj *lance = carried({LANCE}))
                             c.command("drop", object_arg(lance->invlet));
                     }});
    steps.push_back({"the hero beside the pit",
                     [&at] { return u.ux != at.pit.x || u.uy != at.pit.y; },
                     [](script_client &c) { c.command_dir("move", DIR_E); }});
    add_read_scroll(steps, "uncursed scroll of earth", SCR_EARTH,
                    [] { return level->buriedobjlist != nullptr; });
    steps.push_back(
        {"an engraving",
         [&at] { return at.engraving.x && engr_at(level, at.engraving.x, at.engraving.y); },
         [&at](script_client &c) {
             at.engraving = floor_square(open_ground);
             teleport_to(c, at.engraving);
             c.command("engrave", object_arg('-')).line("ad aerarium");
         }});
    add_floor_lights(steps);
}

// In the shop: a ware eaten, lights in the pack, a floating eye on a leash, a lichen that
// holds the hero, a jackal caught in a web, eggs and corpses on their timers, long worms and
// a gas cloud.
void add_the_shop(std::vector<scene_step> &steps, places &at)
{
    steps.push_back({"the hero on food for sale",
                     [] {
                         return in_a_shop(u.ux, u.uy) && level->objects[u.ux][u.uy] &&
                                plain_food(level->objects[u.ux][u.uy]);
                     },
                     [](script_client &c) {
                         coord food;
                         if (food_for_sale(&food))
                             teleport_to(c, food);
                     }});
    steps.push_back({"the ware picked up", [] { return unpaid_food() != nullptr; },
                     [](script_client &c) { c.command("pickup"); }});
    steps.push_back({"the ware eaten", bill_names_a_used_up_ware, [](script_client &c) {
                         if (const obj *food = unpaid_food())
                             c.command("eat", object_arg(food->invlet));
                     }});
    add_wished(steps, "uncursed brass lantern", {BRASS_LANTERN}, true, false);
    add_wished(steps, "uncursed tallow candle", {TALLOW_CANDLE}, true, false);
    steps.push_back({"a tame floating eye beside the hero",
                     [] {
                         return creature_where([](const monst *m) {
                                    return m->mtame && m->data == &mons[PM_FLOATING_EYE] &&
                                           beside_the_hero(m);
                                }) != nullptr;
                     },
                     [](script_client &c) { genesis(c, "tame floating eye"); }, 3});
    add_wished(steps, "uncursed leash", {LEASH}, false, false);
    steps.push_back({"the floating eye on the leash",
                     [] { return creature_where(leashed_to_the_hero) != nullptr; },
                     [](script_client &c) {
                         const monst *eye = creature_where([](const monst *m) {
                             return m->data == &mons[PM_FLOATING_EYE] && beside_the_hero(m);
                         });
                         const obj *leash = carried({LEASH});
                         if (!eye || !leash)
                             return;
                         zd_cmd_arg arg = object_arg(leash->invlet);
                         arg.argtype |= ARG_DIR;
                         arg.dir = direction_to(eye->mx, eye->my);
                         c.command("apply", arg);
                     },
                     3});
    // A trap that the hero sets in a shop is the keeper's to remove; a wished one stays.
    steps.push_back({"a web beside the hero",
                     [&at] {
                         const trap *t = t_at(level, at.trap.x, at.trap.y);
                         return at.trap.x && t && t->ttyp == WEB &&
                                (u.ux != at.trap.x || u.uy != at.trap.y);
                     },
                     [&at](script_client &c) {
                         if (!t_at(level, u.ux, u.uy)) {
                             at.trap = hero_square();
                             wish(c, "web");
                             return;
                         }
                         for (int x = u.ux - 1; x <= u.ux + 1; x++)
                             for (int y = u.uy - 1; y <= u.uy + 1; y++)
                                 if (open_floor(x, y) && in_a_shop(x, y)) {
                                     c.command_dir("move", direction_to(x, y));
                                     return;
                                 }
                     },
                     3});
    // What is left is made in the turns before the save, so that no timer falls due and no
    // cloud is gone before it; play may still undo it, as a pony that kicks the lichen dead.
    const size_t undone_by_play_from = steps.size();
    steps.push_back({"the hero held by a lichen", [] { return u.ustuck && !u.uswallow; },
                     [](script_client &c) {
                         if (!creature_where([](const monst *m) {
                                 return m->data == &mons[PM_LICHEN] && beside_the_hero(m);
                             }))
                             genesis(c, "lichen");
                         c.command("hpset").command("search");
                     },
                     lichen_waits});
    steps.push_back(
        {"a jackal in the web",
         [] { return creature_where([](const monst *m) { return bool(m->mtrapped); }) != nullptr; },
         [](script_client &c) {
             // Peaceful jackals wander beside the hero, as hostile ones would not.
             if (!creature_where([](const monst *m) {
                     return m->data == &mons[PM_JACKAL] && m->mpeaceful && beside_the_hero(m);
                 }))
                 genesis(c, "peaceful jackal");
             c.command("hpset").command("search");
         },
         jackal_waits});
    add_wished(steps, "uncursed killer bee egg", {EGG, PM_KILLER_BEE}, false, true);
    add_wished(steps, "uncursed jackal corpse", {CORPSE, PM_JACKAL}, false, true);
    // A troll's corpse rises again only most of the time: another is wished for until one
    // will.
    steps.push_back({"a troll corpse that will rise", troll_rises_after_the_save,
                     [](script_client &c) {
                         if (const obj *corpse = carried({CORPSE, PM_TROLL}))
                             c.command("drop", object_arg(corpse->invlet));
                         else
                             wish(c, "uncursed troll corpse");
                     },
                     troll_corpses});
    steps.push_back({"a long worm with a body", [] { return long_worm_with_a_body(level); },
                     [](script_client &c) { genesis(c, "long worm"); }, 8});
    // The cloud lasts a few turns, so it comes last; a cursed scroll's is five squares, put
    // where it touches neither the hero nor a creature the scene needs: on open floor, or
    // where a creature the scene can spare stands when there is none.
    add_read_scroll(steps, "cursed scroll of stinking cloud", SCR_STINKING_CLOUD,
                    [] { return level->n_regions > 0; },
                    [] {
                        const auto harmless = [](int x, int y) {
                            const int d = distance_to(hero_square(), x, y);
                            return d >= 2 && d <= 5 && cansee(x, y) && !needed_within(1, x, y);
                        };
                        const coord open = floor_square(harmless, open_floor);
                        return open.x ? open : floor_square(harmless, plain_floor);
                    });
    for (size_t i = undone_by_play_from; i < steps.size(); i++)
        steps[i].lasts = false;
}

// Takes the steps in turn, each once its predecessor is made.
class scene_script {
public:
    explicit scene_script(script_client &client) : client_(client)
    {
        add_the_first_level(steps_);
        add_the_way_down(steps_);
        add_the_level_outside_the_shop(steps_, places_);
        add_the_shop(steps_, places_);
    }

    void next()
    {
        for (;;) {
            while (at_ < steps_.size() && steps_[at_].made()) {
                at_++;
                tries_ = 0;
            }
            if (at_ < steps_.size())
                break;
            // All is made: what play has undone since is made again, a few rounds at most.
            const auto undone = std::find_if(steps_.begin(), steps_.end(), [](const scene_step &s) {
                return !s.lasts && !s.made();
            });
            if (undone == steps_.end() || rounds_++ == most_rounds)
                return;
            at_ = size_t(undone - steps_.begin());
        }
        const scene_step &step = steps_[at_];
        const monst *foe = creature_where(foe_beside_the_hero);
        if (foe && fights_++ < most_fights) {
            client_.command("hpset").command_dir("fight", direction_to(foe->mx, foe->my));
            client_.on_command_request([this] { next(); });
            return;
        }
        if (tries_++ == step.tries) {
            trouble_ = "the scene stopped before " + step.what;
            return;
        }
        step.try_once(client_);
        client_.on_command_request([this] { next(); });
    }

    const std::string &trouble() const { return trouble_; }

private:
    script_client &client_;
    places places_{};
    std::vector<scene_step> steps_;
    size_t at_ = 0;
    int tries_ = 0;
    int fights_ = 0;
    int rounds_ = 0;
    std::string trouble_;
};

}  // namespace

std::string play_the_scene(script_client &client, int fd)
{
    scene_script scene(client);
    client.repeat_unfinished(20);
    client.on_command_request([&scene] { scene.next(); });
    const zd_play_status status = zd_play_game(fd, FM_PLAY);
    if (!scene.trouble().empty())
        return scene.trouble();
    if (status != GAME_DETACHED)
        return "the scene's game ended with status " + std::to_string(status);
    return {};
}
